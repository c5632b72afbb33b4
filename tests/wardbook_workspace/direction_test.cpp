// The directions end to end: one of each kind added through the navigator,
// the holder shown by its page's link and every field filled on it and
// through its buttons, the record and both pages whole, the reload; the
// year of issue kept as stored and never reloading, the head of department
// by its flag, and a record naming another kind.
#include "official_forms_fixture.h"

#include "wardbook/documents/document_store.h"
#include "wardbook/pages/direction_pages.h"

namespace wstest {
namespace {

using namespace wardbook;
namespace mk = markup;

const char* const kKinds[] = {"НА ГОСПИТАЛИЗАЦИЮ", "НА ОБСЛЕДОВАНИЕ", "НА КОНСУЛЬТАЦИЮ"};
const char* const kRecipient = "Наименование медицинского учреждения, куда направлен пациент ";

// A direction just added on the day of March 2024: issued on that date.
Lines NewDirection(int type, int day) {
    Lines r = {kKinds[type - 11], std::to_string(day), "марта", kYear};
    for (int i = 4; i <= 13; ++i) r.push_back("");
    r.push_back("0");
    for (int i = 15; i <= 17; ++i) r.push_back("");
    return r;
}

Lines FilledDirection(int type) {
    return {kKinds[type - 11], "15", "марта", "2024", "ГБУЗ Поликлиника №3", "г. Луга, ул. Мира, 5",
            "Областная больница", "г. Гатчина, ул. Рощинская, 15", "Стенокардия напряжения", "I20.8",
            "Нарастание одышки при нагрузке ", "Петров", "Иван", "Сергеевич", "1", "Кузнецова", "Анна",
            "Павловна"};
}

// A direction page as the markup of the form gives it.
Lines ExpectedPage(const Lines& L, const Lines& f, bool edit, int entry) {
    Lines p = HeadLines();
    p.push_back(mk::InstitutionLine(edit ? "" : "dnevnic_" + std::to_string(entry) + "_.htm"));
    p.push_back(kRuleLine);
    if (edit)
        mk::Append(p, mk::Banner("ва", 0,
                                 "Щелкнув на кнопке слева, Вы можете вызвать редактор заполнения всех полей "
                                 "направления."));
    mk::Append(p, mk::OfficialHeader(true, L[4], L[5], f[3]));
    mk::Append(p, mk::Title("НАПРАВЛЕНИЕ " + L[0]));
    p.push_back("<table width=\"100%\">");
    mk::Append(p, {"<tr>", "<td width=\"30%\" valign=\"top\">", std::string("<b>") + kRecipient + "</b>", "</td>",
                   "<td width=\"70%\" valign=\"top\">", L[6] + "<br>", L[7], "</td>", "</tr>"});
    mk::Append(p, mk::ViewRow("1. Номер страхового полиса", f[6]));
    mk::Append(p, mk::ViewRow("2. Код льготы", f[7]));
    mk::Append(p, mk::ViewRow("3. Фамилия, имя, отчество", f[22] + " " + f[23] + " " + f[24]));
    mk::Append(p, mk::ViewRow("4. Дата рождения", f[26]));
    mk::Append(p, mk::ViewRow("5. Адрес постоянного места жительства", mk::Address(f)));
    mk::Append(p, mk::ViewRow("6. Место работы, должность", f[32] + "; должность " + f[38]));
    mk::Append(p, mk::ViewRow("7. Код диагноза", L[9] + " " + L[8]));
    mk::Append(p, mk::ViewRow("8. Обоснование направления", L[10]));
    mk::Append(p, mk::ViewRow("Врач", L[11] + " " + L[12] + " " + L[13]));
    if (L[14] == "1") mk::Append(p, mk::ViewRow("Заведующий отделением", L[15] + " " + L[16] + " " + L[17]));
    mk::Append(p, mk::ViewRow("Дата", L[1] + " " + L[2] + " " + L[3]));
    p.push_back("</table>");
    mk::Append(p, FooterLines());
    return p;
}

class DirectionTest : public OfficialFormsTest {
protected:
    // "Направления" with a direction of the kind added on the calendar day.
    void AddThroughNavigator(int kind, int day) {
        host.OnModal("TForm26", [=](ui::TForm&) {
            EXPECT_EQ(Form26->ComboBox3.ItemIndex(), 0);  // opening starts at the first kind
            Form26->ComboBox3.UserSelect(kind);
            Form26->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, day));
            Form26->ToolButton2.UserClick();  // "Добавить"
            Form26->ToolButton1.UserClick();
        });
        W().ToolButton6.UserClick();
    }
    // "ва^0^" of the edit page shown, with the doctor's steps in the holder.
    void EditOnHolder(const std::function<void()>& steps) {
        host.OnModal("TForm13", [=](ui::TForm&) { steps(); });
        EXPECT_FALSE(web::PageReader(W().WebBrowser1).ClickHref("ва^0^"));
    }
};

TEST_F(DirectionTest, EachKindAddedThroughTheNavigatorLandsInItsOwnFolder) {
    // The navigator's years, FirstDocumentYear to now, as the holder's.
    Lines years;
    for (int y = 2005; y <= 2024; ++y) years.push_back(std::to_string(y));
    EXPECT_EQ(Form26->ComboBox1.Items().List().Items(), years);
    EXPECT_EQ(Form26->ComboBox1.Text(), "2024");
    EXPECT_EQ(Direction().ComboBox1.Items().List().Items(), years);

    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kKinds[kind]);
        const int type = 11 + kind;
        AddThroughNavigator(kind, 10 + kind);
        EXPECT_EQ(root.ReadLines(EntryDir(type, 0) + "\\date.txt"), Lines{"1" + std::to_string(kind) + ".03.24"});
        EXPECT_EQ(Record(type, 0), NewDirection(type, 10 + kind));
        EXPECT_TRUE(
            SamePage(ViewPageLines(type, 0), ExpectedPage(NewDirection(type, 10 + kind), CardFields(), false, 0)));
        // The tree puts the holder on the kind, year and entry, and the
        // kind's group is locked while the tree chose it.
        ShowEntry(DirectionYear(type), 0);
        EXPECT_EQ(Direction().ComboBox3.ItemIndex(), kind);
        EXPECT_EQ(Direction().DocumentType(), type);
        EXPECT_FALSE(Direction().GroupBox2.Enabled());
        EXPECT_EQ(Direction().SelectedEntry(), 0);
        EXPECT_TRUE(SamePage(EditPageLines(), ExpectedPage(NewDirection(type, 10 + kind), CardFields(), true, 0)));
        W().ToolButton507.UserClick();  // "Документ"
        ASSERT_FALSE(host.OpenedFiles().empty());
        EXPECT_EQ(host.OpenedFiles().back(),
                  root.PathOf("Basehtm\\2024\\" + std::to_string(type) + "\\dnevnic_0_.htm"));
    }
    for (int type : {11, 12, 13}) EXPECT_EQ(EntryCount(kYear, type), 1);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(DirectionTest, TheHolderFillsEveryFieldAndItsInsertSavesRewritesThePagesAndCloses) {
    // The editors still to come.
    const Pickers pickers = StandInPickers();
    ui::TComboBox& role = pickers.role;
    ui::TComboBox& icdList = pickers.diagnoses;
    ui::TComboBox& groups = pickers.groups;
    StandIn& books = StandIn::Of("TForm14");
    ui::TPageControl& tabs = books.Control<ui::TPageControl>("PageControl1");
    ui::TTabSheet operations(tabs, "TabSheet1", "Операции");
    ui::TTabSheet institutions(tabs, "TabSheet3", "Лечебные учреждения");
    books.Action("Action3");

    AddThroughNavigator(1, 12);
    ShowEntry(DirectionYear(12), 0);
    const Lines filled = FilledDirection(12);
    std::string received;
    EditOnHolder([&] {
        TForm13& d = Direction();
        EXPECT_EQ(d.ComboBox100.Text(), "2024");
        EXPECT_EQ(d.PageControl1.ActivePageIndex(), 0);
        EXPECT_FALSE(d.TabSheet2.TabVisible());
        d.ComboBox2.UserSelect(14);
        d.ComboBox42.UserSelect(2);
        d.ToolButton211.UserClick();  // the installation's institution
        d.Edit128.UserSetText("ГБУЗ " + d.Edit128.Text());
        EXPECT_EQ(d.Edit129.Text(), kInstitutionAddress);
        // The reference book, shown without waiting on its institutions tab alone.
        d.ToolButton430.UserClick();
        EXPECT_EQ(books.Tag, 0);
        EXPECT_TRUE(books.Visible());
        EXPECT_FALSE(operations.TabVisible());
        EXPECT_TRUE(institutions.TabVisible());
        EXPECT_EQ(tabs.ActivePage(), &institutions);
        books.Hide();
        d.Edit41.UserSetText(filled[6]);
        d.Edit190.UserSetText(filled[7]);
        host.OnModal("TForm16", [&](ui::TForm& f) {
            EXPECT_EQ(f.Tag, 3);
            EXPECT_EQ(icdList.ItemIndex(), 3);
            d.Edit118.SetText(filled[8]);
            d.Edit119.SetText(filled[9]);
        });
        d.ToolButton148.UserClick();
        TypeText("Нарастание  одышки при нагрузке", &received);
        d.ToolButton9.UserClick();
        host.OnModal("TForm19", [&](ui::TForm&) { EXPECT_EQ(groups.Tag, 6); });
        d.ToolButton10.UserClick();
        EXPECT_EQ(groups.ItemIndex(), 6);
        EXPECT_TRUE(pickers.band.Visible());
        const auto pick = [&](int slot, ui::TEdit& a, ui::TEdit& b, ui::TEdit& c, int from) {
            host.OnModal("TForm12", [&, slot, from](ui::TForm&) {
                EXPECT_EQ(role.ItemIndex(), slot);
                a.SetText(filled[from]);
                b.SetText(filled[from + 1]);
                c.SetText(filled[from + 2]);
            });
        };
        pick(1, d.Edit59, d.Edit60, d.Edit61, 11);
        d.ToolButton254.UserClick();
        pick(2, d.Edit1, d.Edit2, d.Edit3, 15);
        d.ToolButton5.UserClick();
        d.CheckBox1.UserClick();
        // Nothing is written before "Вставить".
        EXPECT_EQ(Record(12, 0), NewDirection(12, 12));
        d.ToolButton2.UserClick();
    });
    EXPECT_EQ(received, "");
    EXPECT_FALSE(Direction().InModal());
    EXPECT_EQ(Record(12, 0), filled);
    EXPECT_EQ(Location(), EditUrl(-1));
    EXPECT_TRUE(SamePage(EditPageLines(), ExpectedPage(filled, CardFields(), true, 0)));
    EXPECT_TRUE(SamePage(ViewPageLines(12, 0), ExpectedPage(filled, CardFields(), false, 0)));

    // Reloaded from the file the holder shows the same; "Закрыть" after a
    // change writes nothing.
    Direction().ActClear.Execute();
    ShowEntry(DirectionYear(12), 0);
    EditOnHolder([&] {
        TForm13& d = Direction();
        EXPECT_EQ(d.ComboBox2.Text(), "15");
        EXPECT_EQ(d.ComboBox42.Text(), "марта");
        EXPECT_EQ(d.Edit190.Text(), filled[7]);
        EXPECT_EQ(d.Memo1.Text(), filled[10]);
        EXPECT_TRUE(d.CheckBox1.Checked());
        EXPECT_EQ(d.Edit3.Text(), "Павловна");
        d.Edit41.UserSetText("Другая больница");
        d.ToolButton1.UserClick();  // "Закрыть"
    });
    EXPECT_EQ(Record(12, 0), filled);
    // The same saved again is the same record.
    EditOnHolder([] { Form13->ToolButton2.UserClick(); });
    EXPECT_EQ(Record(12, 0), filled);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(DirectionTest, AStoredYearOfIssueIsKeptThroughTheRefreshAndTheSave) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"10.01.23", ""}, {"11.01.23", "2004"} /* before the lists' first year */, {"12.01.23", "2021"}};
    for (int n = 0; n < 3; ++n) {
        Lines r = FilledDirection(11);
        r[3] = entries[n].second;
        root.WriteLines("Basehtm\\2023\\11\\" + std::to_string(n) + "\\date.txt", {entries[n].first});
        root.WriteLines("Basehtm\\2023\\11\\" + std::to_string(n) + "\\d.txt", r);
    }
    const auto stored = [this](int n) { return root.ReadLines("Basehtm\\2023\\11\\" + std::to_string(n) + "\\d.txt")[3]; };

    // The year list's refresh loads the last direction, issued in 2021.
    Direction().ComboBox1.SetItemIndex(Direction().ComboBox1.Items().IndexOf("2023"));
    Direction().ComboBox1Click();
    EXPECT_EQ(Direction().ComboBox100.Text(), "2021");
    Direction().ToolButton2Click();
    EXPECT_EQ(stored(2), "2021");
    // The same through the navigator's year choice, then its insert.
    host.OnModal("TForm26", [](ui::TForm&) {
        Form26->ComboBox1.UserSelect(Form26->ComboBox1.Items().IndexOf("2023"));
        Form26->ToolButton1.UserClick();
    });
    W().ToolButton6.UserClick();
    EXPECT_EQ(Direction().ComboBox100.Text(), "2021");

    // Through the tree: a year outside the list is kept too; a direction
    // without one takes the document year.
    const std::vector<std::pair<int, std::string>> shown = {{1, "2004"}, {0, "2023"}, {2, "2021"}};
    for (const auto& [n, year] : shown) {
        SCOPED_TRACE(year);
        ShowEntry(DirectionYear(11, "2023"), n);
        EXPECT_EQ(Direction().ComboBox100.Text(), year);
        EditOnHolder([] { Form13->ToolButton2.UserClick(); });
        EXPECT_EQ(stored(n), year);
    }
    // A direction added is issued on its entry's date, whatever year it is
    // filed under and whatever was shown before.
    host.OnModal("TForm26", [](ui::TForm&) {
        Form26->ComboBox1.UserSelect(Form26->ComboBox1.Items().IndexOf("2023"));
        Form26->MonthCalendar1.UserSelectDate(sys::EncodeDate(2023, 11, 9));
        Form26->ToolButton2.UserClick();
        Form26->ToolButton1.UserClick();
    });
    W().ToolButton6.UserClick();
    const Lines added = root.ReadLines("Basehtm\\2023\\11\\3\\d.txt");
    EXPECT_EQ(added[1] + " " + added[2] + " " + added[3], "9 ноября 2023");
    // An entry without a date keeps the date of issue shown before, the
    // year included: it is not reset to the year the entry is filed under.
    ShowEntry(DirectionYear(11, "2023"), 2);
    ASSERT_EQ(Direction().ComboBox100.Text(), "2021");
    Direction().MaskEdit7.SetText("  .  .  ");
    Direction().Act_Add.Execute();
    const Lines undated = root.ReadLines("Basehtm\\2023\\11\\4\\d.txt");
    EXPECT_EQ(undated[1] + " " + undated[2] + " " + undated[3], "15 марта 2021");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(DirectionTest, ChoosingTheYearOfIssueKeepsTheEditsNotYetSaved) {
    PutEntry(11, 0, "01.03.24", FilledDirection(11));
    Lines last = FilledDirection(11);
    last[6] = "Последняя";
    PutEntry(11, 1, "02.03.24", last);
    ShowEntry(DirectionYear(11), 0);
    EditOnHolder([] {
        TForm13& d = *Form13;
        d.Edit41.UserSetText("Новая больница");
        d.ComboBox100.UserSelect(d.ComboBox100.Items().IndexOf("2023"));
        EXPECT_EQ(d.Edit41.Text(), "Новая больница");
        EXPECT_EQ(d.SelectedEntry(), 0);
        EXPECT_EQ(d.ComboBox100.Text(), "2023");
        d.ToolButton2.UserClick();
    });
    EXPECT_EQ(Record(11, 0)[3], "2023");
    EXPECT_EQ(Record(11, 0)[6], "Новая больница");
    EXPECT_EQ(Record(11, 1), last);
}

TEST_F(DirectionTest, TheHeadOfDepartmentIsShownOnlyWithItsFlagAndEmptyNamesLeaveTheirBlanks) {
    for (const std::string flag : {"0", "", "да", "1"}) {
        SCOPED_TRACE("flag \"" + flag + "\"");
        Lines r = FilledDirection(13);
        r[14] = flag;
        for (int i : {11, 12, 13}) r[i] = "";
        PutEntry(13, 0, "01.03.24", r);
        WriteDirectionEditPageOf(kYear, 13, 0, kRecipient);
        const Lines page = EditPageLines();
        EXPECT_TRUE(SamePage(page, ExpectedPage(r, CardFields(), true, 0)));
        const bool head = std::find(page.begin(), page.end(), "<b>Заведующий отделением</b>") != page.end();
        EXPECT_EQ(head, flag == "1");
        EXPECT_NE(std::find(page.begin(), page.end(), "  "), page.end());  // the doctor's empty name
    }
    // No entry chosen: the edit page says there is none.
    WriteDirectionEditPageOf(kYear, 13, -1, kRecipient);
    EXPECT_NE(web::PlainText(root.ReadFile("Base\\sh_all\\tmp_1.htm")).find(kNoDocumentText), std::string::npos);
}

TEST_F(DirectionTest, WithoutACardTheSaveStillWritesTheRecord) {
    PutEntry(11, 0, "01.03.24", NewDirection(11, 1));
    ShowEntry(DirectionYear(11), 0);
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart.txt"));
    EditOnHolder([] {
        Form13->Edit41.UserSetText("Областная больница");
        Form13->ToolButton2.UserClick();
    });
    EXPECT_EQ(Record(11, 0)[6], "Областная больница");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(DirectionTest, ARecordNamingAnotherKindOrNoneIsSavedInTheFolderItWasChosenIn) {
    Lines r = FilledDirection(12);
    r[0] = "";  // a record cut short of its kind
    PutEntry(12, 0, "01.03.24", r);
    Lines other = FilledDirection(11);
    PutEntry(12, 1, "02.03.24", other);
    for (int n : {0, 1}) {
        ShowEntry(DirectionYear(12), n);
        EXPECT_EQ(Direction().DocumentType(), 12);
        EditOnHolder([] { Form13->ToolButton2.UserClick(); });
        EXPECT_EQ(Record(12, n)[0], "НА ОБСЛЕДОВАНИЕ");
    }
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\11"));
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\10"));
}


// The whole program as it starts: the navigators find their holders' years,
// the direction's pickers fill it on screen (the institutions' book beside
// it, without waiting) and its own insert saves what they put in.
TEST_F(WorkspaceTest, InTheWholeProgramBothDocumentsAreAddedEditedAndSaved) {
    root.WriteLines("Base\\doc.txt", {"Петрова Анна Сергеевна", "Сидоров Олег Иванович"});
    Start();
    Lines years;
    for (int y = 2005; y <= 2024; ++y) years.push_back(std::to_string(y));
    host.OnModal("TForm26", [&](ui::TForm&) {
        EXPECT_EQ(Form26->ComboBox1.Items().List().Items(), years);
        EXPECT_EQ(Form26->ComboBox1.Text(), "2024");
        Form26->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 11));
        Form26->ToolButton2.UserClick();
        Form26->ToolButton1.UserClick();
    });
    W().ToolButton6.UserClick();
    W().ActLoadTW();
    Click({"Направления", "Направление на госпитализацию", kYear});
    Click({"Направления", "Направление на госпитализацию", kYear, "Запись от 11.03.24"});
    // A diagnosis of the clinic tree: the class, its block, the block's code.
    host.OnModal("TForm16", [](ui::TForm&) {
        TForm16& p = *Form16;
        p.PageControl1.UserSelectPage(1);
        ui::TTreeNode* circulation = p.TreeView2.FindPath({"Болезни системы кровообращения"});
        ASSERT_NE(circulation, nullptr);
        p.TreeView2.UserClickNode(circulation);
        ui::TTreeNode* ischaemic = p.TreeView2.FindPath({"Болезни системы кровообращения", "Ишемическая болезнь сердца"});
        ASSERT_NE(ischaemic, nullptr);
        p.TreeView2.UserClickNode(ischaemic);
        p.TreeView2.UserClickNode(p.TreeView2.FindPath({"Болезни системы кровообращения", "Ишемическая болезнь сердца",
                                                        "I20.8|Другие формы стенокардии"}));
        EXPECT_EQ(p.Edit2.Text(), "Другие формы стенокардии");
        p.ToolButton2.UserClick();
    });
    host.OnModal("TForm19", [](ui::TForm&) {
        Form19->TreeView1.UserClickNode(Form19->TreeView1.Items().Item(1));  // a subgroup shows the text
        Form19->Memo1.UserSetText("Нарастание одышки  при нагрузке");
        Form19->ToolButton3.UserClick();
    });
    for (const int doctor : {1, 0}) {
        host.OnModal("TForm12", [doctor](ui::TForm&) { Form12->ListBox1.UserDblClickItem(doctor); });
    }
    host.OnModal("TForm13", [](ui::TForm&) {
        for (ui::TToolButton* b : {&Form13->ToolButton148, &Form13->ToolButton10, &Form13->ToolButton254,
                                   &Form13->ToolButton5, &Form13->ToolButton430})
            b->UserClick();
        ASSERT_TRUE(Form14->Visible());
        Form14->TreeView3.UserClickNode(Form14->TreeView3.FindPath(
            {"Ленинградская область", "Гатчинский район", "Гатчинская клиническая межрайонная больница"}));
        Form14->ToolButton1.UserClick();
        EXPECT_FALSE(Form14->Visible());
        Form13->ToolButton211.UserClick();
        Form13->ToolButton2.UserClick();
    });
    EXPECT_FALSE(web::PageReader(W().WebBrowser1).ClickHref("ва^0^"));
    EXPECT_EQ(host.ModalForms(), (Lines{"TForm26", "TForm13", "TForm16", "TForm19", "TForm12", "TForm12"}));
    const Lines direction = Record(11, 0);
    EXPECT_EQ(direction[4], "Лечебно-профилактическое учреждение");
    EXPECT_EQ(direction[6], "Гатчинская клиническая межрайонная больница");
    EXPECT_EQ(direction[7], "г. Гатчина");
    EXPECT_EQ((Lines(direction.begin() + 8, direction.begin() + 14)),
              (Lines{"Другие формы стенокардии", "I20.8", "Нарастание одышки при нагрузке ", "Сидоров", "Олег", "Иванович"}));
    EXPECT_EQ((Lines(direction.begin() + 15, direction.begin() + 18)), (Lines{"Петрова", "Анна", "Сергеевна"}));
    EXPECT_NE(EditPageText().find("НАПРАВЛЕНИЕ НА ГОСПИТАЛИЗАЦИЮ"), std::string::npos);

    host.OnModal("TForm17", [](ui::TForm&) {
        Form17->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 12));
        Form17->ToolButton2.UserClick();
        Form17->ToolButton1.UserClick();
    });
    W().ToolButton9.UserClick();
    W().ActLoadTW();
    Click({"Карты и талоны", "Диспансерного наблюдения", kYear});
    Click({"Карты и талоны", "Диспансерного наблюдения", kYear, "Запись от 12.03.24"});
    host.OnModal("TForm23", [](ui::TForm&) {
        Form23->MaskEdit6.UserSetText("14.03.24");
        Form23->CheckBox3.UserClick();
        Form23->ToolButton1.UserClick();
    });
    EXPECT_FALSE(web::PageReader(W().WebBrowser1).ClickHref("аг^14^"));
    EXPECT_EQ(Record(8, 0)[18], "1");
    EXPECT_EQ(Record(8, 0)[19], "14.03.24");
    EXPECT_NE(EditPageText().find("Дата заполнения 14.03.24"), std::string::npos);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
