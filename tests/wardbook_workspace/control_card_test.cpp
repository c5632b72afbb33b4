// The dispensary control card end to end: a card added through its
// navigator, every field filled through its link and editor, the record and
// both pages whole, the reload; the pages' blocks, rows of unequal length,
// the delete, and the table editors' own steps.
#include "official_forms_fixture.h"

#include "wardbook/pages/page_frame.h"

#include "wardbook/pages/control_card_pages.h"

namespace wstest {
namespace {

using namespace wardbook;
namespace mk = markup;

// Passed to the banner of the edit page only; the view page has no banner.
const char* const kBannerHint =
    "Щелкнув на кнопке слева, Вы можете вызвать для просмотра и последующей вставки все талоны этого пациента.";
// Compared as one whole page line, tags included, so a change of spacing or markup here fails the
// page tests. The edit page wraps this same line in a link.
const char* const kMeasuresHeading =
    "<br><b>15. проводимые мероприятия (лечебно-профилактические, направление на консультацию, в дневной "
    "стационар, госпитализацию, санитарно-курортное лечение, трудоустройство, перевод на инвалидность</b></br>";
const char* const kChangesLabel = "14. Сведения об изменении диагноза, сопутствующих заболеваниях, осложнениях";

// A card has 20 lines, indexes 0 to 19. An empty date is stored as the mask "  .  .  ", not as an
// empty string, and the position at index 17 is the one text a new card already has.
Lines EmptyCardRecord(const std::string& position = "Врач общей практики") {
    Lines r = {"  .  .  ", "0", "", "0", "  .  .  ", "  .  .  "};
    for (int i = 6; i <= 16; ++i) r.push_back("");
    r.push_back(position);
    r.push_back("0");
    r.push_back("  .  .  ");
    return r;
}

// A control card page as the markup of the form gives it; the texts as a
// page shows them (an empty date blank).
Lines ExpectedPage(const Lines& stored, const Lines& card, bool edit, int entry) {
    const auto shown = [](const std::string& text) { return wardbook::PageText(text); };
    Lines L = stored, f = card;
    for (size_t i = 0; i < L.size(); ++i)
        if (i != 12 && i != 13) L[i] = shown(L[i]);
    for (std::string& field : f) field = shown(field);
    const char* code = "аг";
    const std::string doctor = L[14] + " " + L[15] + " " + L[16];
    // n is the number in the link and k the number of the row. They are equal up to row 5, whose
    // icon row uses two links, 5 and 6; from there the link is one ahead, as with row 6 and link
    // 7.
    const auto row = [&](Lines& p, const std::string& label, const std::string& value, int k, int n) {
        mk::Append(p, edit ? mk::EditRow(code, n, k, label, value) : mk::ViewRow(label, value));
    };
    // Without k and n the row is plain text on the edit page too. This serves values that have no
    // link here, such as the card number and the ICD code.
    const auto half = [&](Lines& p, const std::string& label, const std::string& value, int k = -1, int n = -1) {
        mk::Append(p, edit && n >= 0 ? mk::EditRow(code, n, k, label, value, "50%", "50%")
                                     : mk::ViewRow(label, value, "50%", "50%"));
    };
    Lines p = HeadLines();
    // Only the view page carries its own file name in this line, for example dnevnic_0_.htm for
    // entry 0.
    p.push_back(mk::InstitutionLine(edit ? "" : "dnevnic_" + std::to_string(entry) + "_.htm"));
    p.push_back(kRuleLine);
    if (edit) mk::Append(p, mk::Banner(code, 0, kBannerHint));
    mk::Append(p, mk::OfficialHeader(false, kInstitution, kInstitutionAddress, f[3]));
    // The two titles differ in their last word, so the pages cannot share one heading.
    mk::Append(p, mk::Title(edit ? "КОНТРОЛЬНАЯ КАРТА ДИСПАСЕРНОГО НАБЛЮДЕНИЯ" : "КОНТРОЛЬНАЯ КАРТА ДИСПАСЕРНОГО УЧЕТА"));
    // Block A.
    mk::Append(p, {"<table width=\"100%\">", "<tr>", "<td width=\"50%\" valign=\"top\">", "<table width=\"100%\">"});
    row(p, "Фамилия врача", doctor, 1, 1);
    row(p, "Должность", L[17], 2, 2);
    row(p, "Дата взятия на учет", L[0], 3, 3);
    row(p, "Дата снятия с учета", L[5], 4, 4);
    if (edit) {
        // The icon row goes into a table of its own on the edit page, so the first table is closed
        // here and the new one is closed by the common lines after the branch.
        mk::Append(p, {"</table>", "<table width=\"100%\">"});
        mk::Append(p, mk::IconRow(code, 5, 5, 6, "90", "Причина снятия с учета", L[11]));
    } else {
        mk::Append(p, mk::ViewRow("Причина снятия с учета", L[11]));
    }
    mk::Append(p, {"</table>", "</td>", "<td width=\"50%\" valign=\"top\">", "<table width=\"100%\">"});
    half(p, "Номер амбулаторной карты", f[2]);
    half(p, "1. Заболевание, по поводу которого взят под диспансерное наблюдение", L[6], 6, 7);
    half(p, "2. Диагноз установлен впервые в жизни", L[4], 7, 8);
    half(p, "3. Код по МКБ", L[7]);
    // The joining space stays even when both parts are empty, so the cell then holds a single
    // space and not an empty line.
    half(p, "4. Сопутствующие заболевания", L[8] + " " + L[9], 8, 9);
    half(p, "5. Заболевание выявлено", L[2], 9, 10);
    half(p, "6. Код льготы", f[7]);
    mk::Append(p, {"</table>", "</td>", "</tr>", "</table>"});
    // Block B.
    p.push_back("<table width=\"100%\">");
    mk::Append(p, mk::ViewRow("7. Фамилия, имя, отчество", f[22] + " " + f[23] + " " + f[24] + " "));
    mk::Append(p, mk::ViewRow("8. Пол", f[25]));
    mk::Append(p, mk::ViewRow("9. Дата рождения", f[26]));
    mk::Append(p, mk::ViewRow("10. Адрес проживания", mk::Address(f)));
    mk::Append(p, mk::ViewRow("11. Место работы", f[32]));
    mk::Append(p, mk::ViewRow("12. Профессия", f[37]));
    p.push_back("</table>");
    // Block C: the visits across, two rows.
    if (edit) mk::Append(p, {"<a name=\"cont10\">", "<a href=\"аг^11^\" target=\"_parent\">"});
    p.push_back("<b>13. Контроль посещения</b>");
    if (edit) p.push_back("</a>");
    std::vector<Lines> visits;
    // Each visit is stored as "date&date&@". For the item "01.02.24&03.02.24&" the size is 18 and
    // the first & is at 8, so the second part has 18 - 8 - 2 = 8 characters and the last & is
    // dropped. Every row must end with @, since the next one starts right after it.
    for (size_t at = 0; at < L[12].size();) {
        const size_t end = L[12].find('@', at);
        const std::string item = L[12].substr(at, end - at);
        const size_t amp = item.find('&');
        visits.push_back({item.substr(0, amp), item.substr(amp + 1, item.size() - amp - 2)});
        at = end + 1;
    }
    // With no visits there is no table at all, only the heading. The measures table below differs:
    // its header row is printed even when it has no rows.
    if (!visits.empty()) {
        p.push_back("<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">");
        // The table lies on its side: each visit is a column, row 0 takes the first date of every
        // visit and row 1 the second.
        for (int r = 0; r < 2; ++r) {
            mk::Append(p, {"<tr>", "<td width=\"10%\" valign=\"top\">", r == 0 ? "Назначенно явится" : "Явился", "</td>"});
            for (const Lines& v : visits) mk::Append(p, {"<td width=\"10%\" valign=\"top\">", shown(v[r]), "</td>"});
            p.push_back("</tr>");
        }
        p.push_back("</table>");
    }
    // Block D.
    if (edit) {
        p.push_back("<table width=\"100%\">");
        mk::Append(p, mk::IconRow(code, 16, 17, 18, "91", kChangesLabel, L[10]));
        p.push_back("</table>");
    } else {
        mk::Append(p, {std::string("<br><b>") + kChangesLabel + "</b></br>", L[10]});
    }
    // Block E.
    if (edit) mk::Append(p, {"<br><a name=\"cont11\">", "<a href=\"аг^12^\" target=\"_parent\">"});
    p.push_back(kMeasuresHeading);
    if (edit) p.push_back("</a>");
    const auto cell = [&](const char* width, const std::string& text) {
        mk::Append(p, {std::string("<td width=\"") + width + "\" valign=\"top\">", text, "</td>"});
    };
    mk::Append(p, {"<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">", "<tr>"});
    cell("3%", "<b>№</b>");
    cell("10%", "<b>Дата начала</b>");
    cell("10%", "<b>Дата окончания</b>");
    cell("77%", "<b>Мероприятие</b>");
    p.push_back("</tr>");
    int number = 0;
    // A measure is "start&end&text&@". With dates of eight characters the separators are at 8 and
    // 17, so the end date has 17 - 8 - 1 = 8 characters and the text runs from 18 to just before
    // the last &. The number in the first column is counted here from 1 and is not stored.
    for (size_t at = 0; at < L[13].size();) {
        const size_t end = L[13].find('@', at);
        const std::string item = L[13].substr(at, end - at);
        const size_t a1 = item.find('&'), a2 = item.find('&', a1 + 1);
        p.push_back("<tr>");
        cell("3%", std::to_string(++number));
        cell("10%", shown(item.substr(0, a1)));
        cell("10%", shown(item.substr(a1 + 1, a2 - a1 - 1)));
        cell("77%", shown(item.substr(a2 + 1, item.size() - a2 - 2)));
        p.push_back("</tr>");
        at = end + 1;
    }
    p.push_back("</table>");
    // Block F.
    mk::Append(p, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">"});
    if (edit) mk::Append(p, {"<a name=\"cont12\">", "<a href=\"аг^13^\" target=\"_parent\">"});
    p.push_back("<b>Подпись врача</b>");
    if (edit) p.push_back("</a>");
    mk::Append(p, {"</td>", "<td width=\"30%\" valign=\"top\">", "</td>", "<td width=\"40%\" valign=\"top\">",
                   doctor, "</td>", "</tr>", "</table>"});
    // Block G.
    if (edit)
        mk::Append(p, {"<a name=\"cont13\">", "<a href=\"аг^14^\" target=\"_parent\">", "<b>Вставить дату заполнения</b>", "</a>"});
    if (L[18] == "1") {
        p.push_back("<table width=\"100%\">");
        mk::Append(p, mk::ViewRow("Дата заполнения", L[19]));
        p.push_back("</table>");
    }
    mk::Append(p, FooterLines());
    return p;
}

class ControlCardTest : public OfficialFormsTest {
protected:
    // "Карты и талон" with a card added on the calendar day.
    void AddThroughNavigator(int day) {
        // The handler is set before the button is pressed, because the navigator form runs inside
        // that click. The day is captured by value; year and month are fixed at March 2024.
        host.OnModal("TForm17", [day](ui::TForm&) {
            Form17->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, day));
            Form17->ToolButton2.UserClick();  // "Добавить"
            Form17->ToolButton1.UserClick();
        });
        W().ToolButton9.UserClick();
    }
    Lines Items(const ui::TCustomListControl& list) { return Lines(list.Items().begin(), list.Items().end()); }
};

TEST_F(ControlCardTest, AddedThroughTheNavigatorItStartsAsAWholeEmptyRecordWithItsPages) {
    AddThroughNavigator(12);
    EXPECT_EQ(root.ReadLines(EntryDir(8, 0) + "\\date.txt"), Lines{"12.03.24"});
    EXPECT_EQ(Record(8, 0), EmptyCardRecord());
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\8\\main.css"));
    EXPECT_TRUE(SamePage(ViewPageLines(8, 0), ExpectedPage(EmptyCardRecord(), CardFields(), false, 0)));

    // The tree shows it; choosing it puts the holder on it and writes its edit page.
    ShowEntry(CardYear(), 0);
    EXPECT_EQ(Card().YearText(), kYear);
    EXPECT_EQ(Card().SelectedEntry(), 0);
    EXPECT_EQ(Card().MaskEdit7.Text(), "12.03.24");
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_TRUE(SamePage(EditPageLines(), ExpectedPage(EmptyCardRecord(), CardFields(), true, 0)));

    // "Документ": the views written and the entry's page opened.
    sys::DeleteFile(root.PathOf("Basehtm\\2024\\8\\dnevnic_0_.htm"));
    W().ToolButton507.UserClick();
    ASSERT_FALSE(host.OpenedFiles().empty());
    EXPECT_EQ(host.OpenedFiles().back(), root.PathOf("Basehtm\\2024\\8\\dnevnic_0_.htm"));
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\8\\dnevnic_0_.htm"));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(ControlCardTest, EveryFieldFilledThroughItsLinkReachesTheRecordAndBothPages) {
    // The editors still to come, as stand-ins that report how they were
    // opened and write what their pick would.
    const Pickers pickers = StandInPickers();
    ui::TComboBox& role = pickers.role;
    ui::TComboBox& icdList = pickers.diagnoses;
    ui::TComboBox& groups = pickers.groups;
    ui::TPanel& band = pickers.band;
    StandIn& earlier = StandIn::Of("TForm48");
    earlier.Action("ActIniForm");

    AddThroughNavigator(12);
    ShowEntry(CardYear(), 0);
    web::PageReader page(W().WebBrowser1);
    // ClickHref returning false means the browser did not go to the address: the workspace took
    // the link as a command and cancelled the navigation.
    const auto follow = [&](int n) {
        SCOPED_TRACE("аг^" + std::to_string(n) + "^");
        EXPECT_FALSE(page.ClickHref("аг^" + std::to_string(n) + "^"));
    };

    // The doctor: the picker on role 3, from the name and the signature.
    for (int n : {1, 13}) {
        host.OnModal("TForm12", [&](ui::TForm&) {
            EXPECT_EQ(role.ItemIndex(), 3);
            Card().Edit59.SetText("Петров");
            Card().Edit60.SetText("Иван");
            Card().Edit61.SetText("Сергеевич");
            FinishInsert({"TForm15", "Edit59", "ToolButton2", TEditWriter::None, 1});
        });
        follow(n);
    }
    // Answers for a dialog are lined up before the link is followed, since the dialog opens and
    // closes within the click. The same holds for PickDate and TypeText below.
    Choose(0);
    follow(2);
    EXPECT_EQ(Location(), EditPagePath());
    PickDate(1, 2, 2024);
    follow(3);
    EXPECT_EQ(Location(), EditUrl(1));
    PickDate(28, 2, 2024);
    follow(4);
    PickDate(15, 1, 2024);
    follow(8);
    TypeText("Выздоровление");
    follow(5);
    // The templates on group 7 with their band shown.
    host.OnModal("TForm19", [&](ui::TForm&) {
        EXPECT_TRUE(band.Visible());
        EXPECT_EQ(groups.Tag, 7);
    });
    follow(6);
    EXPECT_EQ(StandIn::Log(), Lines{"groups 7"});
    // The diagnoses: the picker on slots 4 and 5.
    const std::pair<int, int> diagnoses[] = {{7, 4}, {9, 5}};
    for (const auto& [n, slot] : diagnoses) {
        // The slot is copied into a capture of its own, because a structured binding cannot be
        // captured by reference in C++17.
        host.OnModal("TForm16", [&, slot = slot](ui::TForm& f) {
            EXPECT_EQ(f.Tag, slot);
            EXPECT_EQ(icdList.ItemIndex(), slot);
            if (slot == 4) {
                Card().Edit118.SetText("Гипертоническая болезнь II ст.");
                Card().Edit119.SetText("I11.9");
            } else {
                Card().Edit1.SetText("Сахарный диабет");
                Card().Edit2.SetText("E11");
            }
            FinishInsert({"TForm15", "Edit118", "ToolButton2", TEditWriter::None, 6});
        });
        follow(n);
    }
    Choose(0);
    follow(10);

    // The visit control table, its dates from the calendar.
    host.OnModal("TForm18", [&](ui::TForm&) {
        EXPECT_EQ(Form18->RowCount(), 0);
        PickDate(1, 2, 2024);
        Form18->SpeedButton1.UserClick();
        PickDate(3, 2, 2024);
        Form18->SpeedButton2.UserClick();
        Form18->ToolButtonAdd.UserClick();
        PickDate(1, 3, 2024);
        Form18->SpeedButton1.UserClick();
        Form18->MaskEdit38.UserSetText("");
        Form18->ToolButtonAdd.UserClick();
        Form18->ToolButtonInsert.UserClick();
    });
    follow(11);
    EXPECT_EQ(Location(), EditUrl(1));
    // The activities: a kind from the list, worded in the text editor.
    host.OnModal("TForm22", [&](ui::TForm&) {
        PickDate(1, 2, 2024);
        Form22->SpeedButton1.UserClick();
        PickDate(10, 2, 2024);
        Form22->SpeedButton2.UserClick();
        Form22->ComboBox2.UserSelect(3);
        EXPECT_EQ(Form22->Edit3.Text(), "направление на госпитализацию");
        std::string received;
        // The double space is typed on purpose: the record must hold it as one. The variable takes
        // the text the editor was opened with, so it can be checked only after the button has been
        // clicked.
        TypeText("направление  на госпитализацию в кардиологию", &received);
        Form22->SpeedButton3.UserClick();
        EXPECT_EQ(received, "направление на госпитализацию");
        Form22->ToolButtonAdd.UserClick();
        Form22->ToolButtonInsert.UserClick();
    });
    follow(12);
    EXPECT_EQ(Location(), EditUrl(16));
    // The date of compilation, printed.
    host.OnModal("TForm23", [&](ui::TForm&) {
        EXPECT_FALSE(Form23->CheckBox3.Checked());
        EXPECT_EQ(Form23->MaskEdit6.Text(), "  .  .  ");
        Form23->CheckBox3.UserClick();
        PickDate(20, 3, 2024);
        Form23->SpeedButton1.UserClick();
        Form23->ToolButton1.UserClick();
    });
    follow(14);
    EXPECT_EQ(Location(), EditUrl(16));
    TypeText("Диагноз  уточнён");
    follow(17);
    // The earlier cards, and the links that only cancel.
    host.OnModal("TForm48", [](ui::TForm& f) { EXPECT_EQ(f.Tag, 2); });
    follow(0);
    EXPECT_EQ(StandIn::Log().back(), "TForm48.ActIniForm");
    // The count is taken before the four links are followed, so an unchanged count proves that
    // none of them opened a form.
    const size_t shown = host.ModalForms().size();
    for (int n : {15, 16, 18, 19}) EXPECT_FALSE(Follow("аг^" + std::to_string(n) + "^")) << n;
    EXPECT_EQ(host.ModalForms().size(), shown);

    const Lines filled = {"01.02.24", "0", "5.1 при обращении за лечением", "0", "15.01.24", "28.02.24",
                          "Гипертоническая болезнь II ст.", "I11.9", "Сахарный диабет", "E11",
                          "Диагноз уточнён ", "Выздоровление ", "01.02.24&03.02.24&@01.03.24&  .  .  &@",
                          "01.02.24&10.02.24&направление на госпитализацию в кардиологию &@", "Петров", "Иван",
                          "Сергеевич", "Врач общей практики", "1", "20.03.24"};
    EXPECT_EQ(Record(8, 0), filled);
    EXPECT_TRUE(SamePage(EditPageLines(), ExpectedPage(filled, CardFields(), true, 0)));
    EXPECT_TRUE(SamePage(ViewPageLines(8, 0), ExpectedPage(filled, CardFields(), false, 0)));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    // Reloaded from the file, the holder shows the same card, and saving it
    // again changes nothing.
    Card().ActClear.Execute();
    ShowEntry(CardYear(), 0);
    EXPECT_EQ(Card().MaskEdit1.Text(), "01.02.24");
    EXPECT_EQ(Card().ComboBox10.Text(), "5.1 при обращении за лечением");
    EXPECT_EQ(Card().Memo1.Text(), "Диагноз уточнён ");
    // This list holds the row numbers as text, counted from 0; the dates themselves are in
    // separate lists running alongside it.
    EXPECT_EQ(Items(Card().CheckListBox4), (Lines{"0", "1"}));
    EXPECT_EQ(Items(Card().ListBox35), (Lines{"03.02.24", "  .  .  "}));
    EXPECT_EQ(Items(Card().ListBox3), Lines{"направление на госпитализацию в кардиологию "});
    EXPECT_TRUE(Card().CheckBox3.Checked());
    EXPECT_EQ(Card().MaskEdit6.Text(), "20.03.24");
    // Choosing the same position again forces a save. The trailing spaces must not grow with it,
    // which the comparison with the first record shows.
    Choose(0);
    follow(2);
    EXPECT_EQ(Record(8, 0), filled);
    EXPECT_TRUE(SamePage(EditPageLines(), ExpectedPage(filled, CardFields(), true, 0)));
}

TEST_F(ControlCardTest, PageBlocksFollowTheirLines) {
    struct Case {
        const char* what;
        int line;
        std::string value;
        Lines shown;     // a block the edit page must hold
        Lines notShown;  // lines it must not hold
    };
    const std::string border =
        "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
    const std::vector<Case> cases = {
        {"fill date given but empty", 18, "1", {"<b>Дата заполнения</b>", "</td>", "<td width=\"70%\" valign=\"top\">", ""}, {}},
        {"three visits", 12, "01.01.24&02.01.24&@03.01.24&&@05.01.24&06.01.24&@",
         {"<b>13. Контроль посещения</b>", "</a>", border, "<tr>", "<td width=\"10%\" valign=\"top\">",
          "Назначенно явится", "</td>", "<td width=\"10%\" valign=\"top\">", "01.01.24", "</td>",
          "<td width=\"10%\" valign=\"top\">", "03.01.24", "</td>", "<td width=\"10%\" valign=\"top\">", "05.01.24",
          "</td>", "</tr>", "<tr>", "<td width=\"10%\" valign=\"top\">", "Явился", "</td>",
          "<td width=\"10%\" valign=\"top\">", "02.01.24", "</td>", "<td width=\"10%\" valign=\"top\">", "", "</td>",
          "<td width=\"10%\" valign=\"top\">", "06.01.24", "</td>", "</tr>", "</table>"},
         {}},
        {"no visits", 12, "", {"<b>13. Контроль посещения</b>", "</a>", "<table width=\"100%\">"}, {"Назначенно явится"}},
        {"no measures", 13, "", {"<td width=\"77%\" valign=\"top\">", "<b>Мероприятие</b>", "</td>", "</tr>", "</table>"}, {}},
        {"no concomitant disease", 8, "",
         {"<b>4. Сопутствующие заболевания</b>", "</a>", "</td>", "<td width=\"50%\" valign=\"top\">", " ", "</td>"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines r = EmptyCardRecord();
        r[19] = "20.03.24";
        r[c.line] = c.value;
        if (c.line == 18) r[19] = "  .  .  ";
        PutEntry(8, 0, "01.03.24", r);
        // The page is written straight from the stored entry, without choosing it in the tree
        // first.
        WriteControlCardEditPageOf(kYear, 0);
        const Lines page = EditPageLines();
        // The expected lines must stand together and in order. For "no visits" this proves that
        // the next table follows the heading's link directly, with nothing between.
        EXPECT_NE(std::search(page.begin(), page.end(), c.shown.begin(), c.shown.end()), page.end());
        for (const std::string& line : c.notShown) EXPECT_EQ(std::find(page.begin(), page.end(), line), page.end());
        // The link of the fill date is there whatever line 18 holds; the
        // row only with "1".
        EXPECT_NE(std::find(page.begin(), page.end(), "<b>Вставить дату заполнения</b>"), page.end());
        const bool row = std::find(page.begin(), page.end(), "<b>Дата заполнения</b>") != page.end();
        EXPECT_EQ(row, r[18] == "1");
    }
}

TEST_F(ControlCardTest, RowsOfUnequalLengthLoadWhatCanBeReadAndSaveWholeRows) {
    Lines r = EmptyCardRecord();
    // The first row lacks its second date and the second has a field too many. Loading gives an
    // empty date for the one and drops the extra field of the other, so the lists stay of equal
    // length.
    r[12] = "01.02.24&@03.02.24&04.02.24&лишнее&@";
    r[13] = "05.02.24&@";
    PutEntry(8, 0, "01.03.24", r);
    PutEntry(8, 1, "02.03.24", {"10.03.24", "0"});  // a record cut short
    ShowEntry(CardYear(), 0);
    EXPECT_EQ(Items(Card().CheckListBox4), (Lines{"0", "1"}));
    EXPECT_EQ(Items(Card().ListBox4), (Lines{"01.02.24", "03.02.24"}));
    EXPECT_EQ(Items(Card().ListBox35), (Lines{"", "04.02.24"}));
    EXPECT_EQ(Items(Card().ListBox3), Lines{""});
    const Lines page = EditPageLines();
    EXPECT_NE(std::find(page.begin(), page.end(), "04.02.24"), page.end());

    // A table editor's row index beyond its table does nothing.
    host.OnModal("TForm18", [](ui::TForm&) {
        Form18->MaskEdit37.SetText("09.09.24");
        // The table has two rows, so index 5 must leave both the date typed in and the selection
        // as they were.
        Form18->RowClick(5);
        EXPECT_EQ(Form18->MaskEdit37.Text(), "09.09.24");
        EXPECT_EQ(Form18->ListBox4.ItemIndex(), -1);
        Form18->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(web::PageReader(W().WebBrowser1).ClickHref("аг^11^"));
    EXPECT_EQ(Record(8, 0)[12], "01.02.24&&@03.02.24&04.02.24&@");
    // Only the visit editor was used, yet the measures line is rewritten too: an insert saves the
    // whole card. The short row "05.02.24&@" comes back with its three fields, two of them empty.
    EXPECT_EQ(Record(8, 0)[13], "05.02.24&&&@");

    // Lists the holder was left with unequal still give whole rows.
    Card().ListBox35.Items().Delete(1);
    Card().ToolButton2Click();
    EXPECT_EQ(Record(8, 0)[12], "01.02.24&&@03.02.24&&@");

    // The short record reads its missing lines as empty and is saved whole.
    ShowEntry(CardYear(), 1);
    EXPECT_EQ(Card().MaskEdit1.Text(), "10.03.24");
    EXPECT_EQ(Card().Edit118.Text(), "");
    // A missing date line is read as the empty mask, while a missing text line, as just above, is
    // read as an empty string.
    EXPECT_EQ(Card().MaskEdit6.Text(), "  .  .  ");
    Card().ToolButton2Click();
    EXPECT_EQ(Record(8, 1).size(), 20u);
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\8\\dnevnic_1_.htm"));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(ControlCardTest, MemosAreStoredAsOneSqueezedLineAndWithoutACardNothingIsWritten) {
    PutEntry(8, 0, "01.03.24", EmptyCardRecord());
    ShowEntry(CardYear(), 0);
    Card().Memo2.SetText("снят  с учета\r\nвыздоровление");
    Card().ToolButton2Click();
    // The line break becomes a space, the double space becomes one, and a space closes the text,
    // so the memo fits in one line of the record.
    EXPECT_EQ(Record(8, 0)[11], "снят с учета выздоровление ");

    const Lines before = Record(8, 0);
    sys::DeleteFile(root.PathOf("Basehtm\\2024\\8\\dnevnic_0_.htm"));
    // With this file gone there is no patient card. The view page was removed beforehand, so its
    // absence after the save proves that the pages are not written either, while the record keeps
    // its old text.
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart.txt"));
    Card().Memo2.SetText("другое");
    Card().ToolButton2Click();
    EXPECT_EQ(Record(8, 0), before);
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\8\\dnevnic_0_.htm"));
}

TEST_F(ControlCardTest, DeletingTheMiddleCardRenumbersTheRest) {
    for (int n = 0; n < 3; ++n) {
        Lines r = EmptyCardRecord();
        // Each card gets its old number in the diagnosis, so the text tells which card has moved
        // after the numbers change.
        r[6] = "диагноз " + std::to_string(n);
        PutEntry(8, n, "0" + std::to_string(n + 1) + ".03.24", r);
    }
    host.OnModal("TForm17", [](ui::TForm&) {
        EXPECT_EQ(Form17->ListBox1.Count(), 3);
        Form17->ListBox1.UserClickItem(1);
        Form17->ToolButton4.UserClick();  // "Удалить"
        EXPECT_EQ(Form17->ListBox1.Items().List().Items(), (Lines{"01.03.24", "03.03.24"}));
        Form17->ToolButton1.UserClick();
    });
    W().ToolButton9.UserClick();
    // Entry 2 moves down into folder 1 with its record and its date, so the folders stay numbered
    // without a gap and the last one disappears.
    EXPECT_FALSE(root.DirectoryExists(EntryDir(8, 2)));
    EXPECT_EQ(Record(8, 0)[6], "диагноз 0");
    EXPECT_EQ(Record(8, 1)[6], "диагноз 2");
    EXPECT_EQ(root.ReadLines(EntryDir(8, 1) + "\\date.txt"), Lines{"03.03.24"});
    // The holder loaded the new last card.
    EXPECT_EQ(Card().Edit118.Text(), "диагноз 2");
}

TEST_F(ControlCardTest, TableEditorsWorkOnTheHoldersListsUntilTheirInsert) {
    Lines r = EmptyCardRecord();
    r[13] = "01.02.24&02.02.24&санитарно-курортное лечение&@";
    PutEntry(8, 0, "01.03.24", r);
    ShowEntry(CardYear(), 0);
    web::PageReader page(W().WebBrowser1);

    // "Закрыть" gives nothing back; a row added to the loaded numbering
    // takes the row count as its number.
    host.OnModal("TForm22", [](ui::TForm&) {
        EXPECT_EQ(Form22->ListBox3.Items().List().Items(), Lines{"санитарно-курортное лечение"});
        EXPECT_EQ(Form22->CheckListBox1.Items().List().Items(), Lines{"0"});
        Form22->MaskEdit4.SetText("03.02.24");
        Form22->MaskEdit5.SetText("04.02.24");
        Form22->ComboBox2.UserSelect(5);
        Form22->ToolButtonAdd.UserClick();
        // One row was loaded, so the new row takes the number 1.
        EXPECT_EQ(Form22->CheckListBox1.Items().List().Items(), (Lines{"0", "1"}));
        Form22->ToolButtonClose.UserClick();
    });
    EXPECT_FALSE(page.ClickHref("аг^12^"));
    EXPECT_EQ(Record(8, 0), r);
    // The added row stayed in the editor: neither the holder's list nor the file has it. The next
    // opening therefore starts with one row again.
    EXPECT_EQ(Card().ListBox3.Count(), 1);

    // An emptied table is an empty line.
    host.OnModal("TForm22", [](ui::TForm&) {
        EXPECT_EQ(Form22->RowCount(), 1);
        Form22->ToolButtonCheckAll.UserClick();
        Form22->ToolButtonDelete.UserClick();
        EXPECT_EQ(Form22->Edit3.Text(), "");
        Form22->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(page.ClickHref("аг^12^"));
    // With every row deleted the line is an empty string, not a row of empty fields such as
    // "&&&@", which would load as one blank measure.
    EXPECT_EQ(Record(8, 0)[13], "");
    EXPECT_EQ(Location(), EditUrl(16));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
