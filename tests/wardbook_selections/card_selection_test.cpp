// The selections over the visits of the open card: the report pages line by
// line, the periods they select, the period list kept by the selection
// window, the card analysis window's tree and its "Все отчеты", and the
// whole flow from the workspace's "Аналитика" to the card's analytics page.
#include "selections_fixture.h"

#include "common/page_fragments.h"
#include "wardbook/pages/card_report_pages.h"
#include "wardbook/shell/workspace_form.h"

namespace seltest {
namespace {

using namespace wardbook;

// Takes the head from the product's own AddHtmlHead, so an expected page follows a change of the
// shared head: the tests check that the head stands in its place, not what it says.
Lines Head() {
    sys::TStringList l;
    common::AddHtmlHead(l);
    return l.Items();
}
Lines Foot() {
    sys::TStringList l;
    common::AddPageFooter(l);
    return l.Items();
}

// `more` must be another list than `to`: inserting a vector's own range into itself is undefined.
void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// The rows of one section's table as the report writes them.
Lines HeaderRow(std::initializer_list<std::pair<const char*, const char*>> columns) {
    // A column is a pair of width and caption and makes three lines, so two columns give 1 + 3 * 2
    // + 1 = 8 lines. The captions are compared with the page byte for byte.
    Lines l{"<tr bgcolor=\"#567DA8\" class=\"tableh1\">"};
    for (const auto& c : columns) Append(l, {std::string("<td width=\"") + c.first + "%\">",
                                             std::string("<b>") + c.second + "</b>", "</td>"});
    l.push_back("</tr>");
    return l;
}

// Whether the lines of `part` stand in `whole` in this order, each right
// after the one before.
bool HasRun(const Lines& whole, const Lines& part) {
    // The sum is kept on the left because the sizes are unsigned: for a `part` of 3 lines and a
    // `whole` of 2, the difference would wrap, while 0 + 3 <= 2 just ends the loop. An empty
    // `part` is found in any list, so it proves nothing.
    for (size_t i = 0; i + part.size() <= whole.size(); ++i)
        if (std::equal(part.begin(), part.end(), whole.begin() + static_cast<long>(i))) return true;
    return false;
}

class CardSelectionTest : public SelectionsTest {
protected:
    // An override replaces the base set-up, so the fixture's own one has to be called here, ahead
    // of Start().
    void SetUp() override {
        SelectionsTest::SetUp();
        Start();
    }
    TForm59& W() { return *Form59; }
    // The selection window on a kind as the analysis window opens it.
    void Open(int key) { W().OpenKind(CardReportKinds()[static_cast<size_t>(key)]); }
    // Works on the kind and the periods that the last Open loaded, so a list written with
    // PeriodList needs an Open before it can be run.
    void Run() { W().ToolButton5.UserClick(); }
    // `n` is the row of the period in its list, counted from 0, and not a number of the visit: the
    // second period of the analyses is report_an_1_.htm. The number stays with the row even when
    // an earlier period gives no page.
    Lines ReportPage(const std::string& word, int n) {
        return root.ReadLines("Basehtm\\report_" + word + "_" + std::to_string(n) + "_.htm");
    }
};

TEST_F(CardSelectionTest, TheDiagnosisReportOfAPeriodIsWrittenLineByLine) {
    Visit final;
    final.kind = "Заключительный диагноз";
    // The space at the end is meant: the expected cell below is "<b>наблюдение </b>", so the
    // report must not trim the text.
    final.recommendations = "наблюдение ";
    Visit clinical;
    clinical.kind = "Клинический диагноз";
    clinical.code = "I10";
    clinical.diagnosis = "Гипертензия";
    Visit primary;
    // The arguments after the year are the type of the visit and its number within that type. They
    // show up in the link of the row: type 0, number 0 gives 2024/0/dnevnic_0_.htm, and type 0 is
    // told as "Амбулаторный осмотр".
    PutVisit("2024", 0, 0, "01.03.24", final);
    PutVisit("2024", 0, 1, "11.03.24", primary);  // after the period
    // This visit falls on the period's last day and is expected in the report, so the end is
    // included. Its type 1 becomes "Домашний осмотр".
    PutVisit("2024", 1, 0, "10.03.24", clinical);
    PeriodList(0, {"01.03.24"}, {"10.03.24"});
    Open(0);
    Run();

    // The list is built in the order of the page and compared whole at the end, so an extra, lost
    // or moved line fails the test, not just a wrong one.
    Lines want = Head();
    // The title links to the page itself. The contents name three sections although the period has
    // no primary diagnosis: they don't depend on what was found.
    Append(want, {"<div align=\"center\"><a href=\"report_diagnose_0_.htm\" target=\"_blank\"><b>"
                  "Лечебно-профилактическое учреждение</b></a></div>",
                  "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>", "<div align=\"center\">", "<h1>",
                  "Отчет по диагностике за период 01.03.24 - 10.03.24", "</h1></div>",
                  "<a name=\"cont0\"><b>Содержание</b>", "<ul>",
                  "<li>", "<a href=\"#cont1\"><b>Заключительные диагнозы</b></a>", "</li>",
                  "<li>", "<a href=\"#cont2\"><b>Первичные диагнозы</b></a>", "</li>",
                  "<li>", "<a href=\"#cont3\"><b>Клинические диагнозы</b></a>", "</li>", "</ul>"});
    const std::string table =
        "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
    // The sections differ in the fourth column only: "Рекомендации" for the final and primary
    // diagnoses, "Препараты" for the clinical ones.
    const auto header = [](const char* fourth) {
        return HeaderRow({{"3", "№"}, {"17", "Даты заболеваний"}, {"30", "Диагноз"}, {"30", fourth},
                          {"20", "Тип осмотра"}});
    };
    // A section's title is both the target of its line in the contents (cont1) and the link back
    // to them (cont0).
    Append(want, {"<a name=\"cont1\"><a href=\"#cont0\"><b>Заключительные диагнозы</b></a>", table});
    Append(want, header("Рекомендации"));
    // The code and the name of the diagnosis come from the defaults of Visit, as `final` sets
    // neither. The two spaces before valign in the diagnosis cell belong to this section's row;
    // the clinical row has one, and the comparison sees the difference.
    Append(want, {"<tr >", "<td width=\"3%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>1</b>", "</td>",
                  "<td width=\"17%\" valign=\"top\">", "<a href=\"2024/0/dnevnic_0_.htm\" target=\"_blank\">",
                  "<b>01.03.24</b>", "</a>", "</td>", "<td width=\"30%\"  valign=\"top\">", "<b>J06.9 ОРВИ</b>",
                  "</td>", "<td width=\"30%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>наблюдение </b>", "</td>",
                  "<td width=\"20%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>Амбулаторный осмотр</b>", "</td>",
                  "</tr>", "</table><br>"});
    Append(want, {"<a name=\"cont2\"><a href=\"#cont0\"><b>Первичные диагнозы</b></a>", table});
    Append(want, header("Рекомендации"));
    // The primary visit of 11.03.24 lies one day past the end, so its section keeps its title and
    // header but has no rows.
    Append(want, {"</table><br>"});
    Append(want, {"<a name=\"cont3\"><a href=\"#cont0\"><b>Клинические диагнозы</b></a>", table});
    // `clinical` sets no medicines, which its row tells as "не назначались". This last table
    // closes without the <br> that follows the two before it.
    Append(want, header("Препараты"));
    // The clinical visit is the second place of the period: numbers are places.
    Append(want, {"<tr >", "<td width=\"3%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>2</b>", "</td>",
                  "<td width=\"17%\" valign=\"top\">", "<a href=\"2024/1/dnevnic_0_.htm\" target=\"_blank\">",
                  "<b>10.03.24</b>", "</a>", "</td>", "<td width=\"30%\" valign=\"top\">", "<b>I10 Гипертензия</b>",
                  "</td>", "<td width=\"30%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>не назначались</b>", "</td>",
                  "<td width=\"20%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>Домашний осмотр</b>", "</td>",
                  "</tr>", "</table>"});
    Append(want, Foot());
    EXPECT_EQ(ReportPage("diagnose", 0), want);
    // The list of the reports has one line per page: the page's file name, then the begin and the
    // end of its period, each closed by "^".
    EXPECT_EQ(root.ReadLines("Basehtm\\report_diagnose.txt"), Lines{"report_diagnose_0_.htm^01.03.24^10.03.24^"});
    EXPECT_FALSE(Form9->Visible());
}

TEST_F(CardSelectionTest, EachKindShowsItsOwnColumnsOfTheVisitsItKeeps) {
    Visit v;
    // An entry ends with "^" and its fields with "@": name, dosage, times. The blank after the
    // last "^" is no entry, so the cells expected below hold two lines and not three.
    v.medicines = "Аспирин@1 таб@2@^Но-шпа@40 мг@3@^ ";
    // Here an entry ends with "@" and its sub-fields with "&". The first entry has four of them
    // and the second only two, to show what becomes of a missing one.
    v.prescriptions = "АБ&123&Эналаприл&1&@ВГ&456&@";
    // Unlike the medicines, the blank after the last "@" does make a line: "ОАК@ОАМ@ " is expected
    // as three lines, the third one empty.
    v.analyses = "ОАК@ОАМ@ ";
    v.studies = "ЭКГ@ ";
    Visit none;  // nothing prescribed: kept by no table but the diagnoses
    PutVisit("2024", 0, 0, "02.03.24", none);
    PutVisit("2024", 0, 1, "03.03.24", v);
    // The keys 1 to 4 are the kinds whose pages are named preparate, preparate_l, an and ii; key
    // 0, the diagnoses, is left out as it filters by other rules.
    for (int key = 1; key <= 4; ++key) PeriodList(key, {"01.03.24"}, {"31.03.24"});
    for (int key = 1; key <= 4; ++key) {
        Open(key);
        Run();
    }
    // The visit with nothing prescribed takes place 1 of the period although these tables pass it
    // by, so the visit that is kept shows the number 2.
    const Lines number2 = {"<td width=\"3%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>2</b>", "</td>"};

    const Lines preparate = ReportPage("preparate", 0);
    EXPECT_TRUE(HasRun(preparate, HeaderRow({{"3", "№"}, {"17", "Даты заболеваний"}, {"30", "Диагноз"},
                                              {"10", "Препарат"}, {"5", "Дозировка"}, {"5", "Кратность"},
                                              {"10", "Тип осмотра"}})));
    EXPECT_TRUE(HasRun(preparate, number2));
    // Only a number cell can give the line <b>1</b>: values of the other cells end with <br>, and
    // HasRun compares whole lines. A "1" among the prescribed values therefore can't be taken for
    // a row number.
    EXPECT_FALSE(HasRun(preparate, {"<b>1</b>"}));
    EXPECT_TRUE(HasRun(preparate, {"<td width=\"30%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>Аспирин</b><br>",
                                   "<b>Но-шпа</b><br>", "</td>", "<td width=\"5%\" bgcolor=\"#CCCCCC\" valign=\"top\">",
                                   "<b>1 таб</b><br>", "<b>40 мг</b><br>", "</td>",
                                   "<td width=\"5%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>2</b><br>",
                                   "<b>3</b><br>", "</td>", "<td width=\"10%\" bgcolor=\"#CCCCCC\" valign=\"top\">"}));

    // A prescription of two sub-fields shows an empty third one.
    EXPECT_TRUE(HasRun(ReportPage("preparate_l", 0),
                       {"<td width=\"10%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>АБ</b><br>", "<b>ВГ</b><br>",
                        "</td>", "<td width=\"10%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>123</b><br>",
                        "<b>456</b><br>", "</td>", "<td width=\"10%\" bgcolor=\"#CCCCCC\" valign=\"top\">",
                        "<b>Эналаприл</b><br>", "<b></b><br>", "</td>"}));
    EXPECT_TRUE(HasRun(ReportPage("an", 0), {"<td width=\"30%\" bgcolor=\"#CCCCCC\" valign=\"top\">",
                                             "<b>ОАК</b><br>", "<b>ОАМ</b><br>", "<b></b><br>", "</td>"}));
    const Lines ii = ReportPage("ii", 0);
    EXPECT_TRUE(HasRun(ii, {"<td width=\"30%\" bgcolor=\"#CCCCCC\" valign=\"top\">", "<b>ЭКГ</b><br>"}));
    EXPECT_TRUE(HasRun(ii, {"<b>Исследования</b>"}));
    EXPECT_TRUE(HasRun(ReportPage("an", 0), {"<b>Анализы</b>"}));
    for (const char* word : {"preparate", "preparate_l", "an", "ii"})
        EXPECT_FALSE(HasRun(ReportPage(word, 0), {"<b>1</b>"})) << word;
}

TEST_F(CardSelectionTest, PeriodsSelectTheirDaysAndEveryRowIsReportedTickedOrNot) {
    PutVisit("2024", 0, 0, "01.03.24", Visit{});
    PutVisit("2024", 0, 1, "10.03.24", Visit{});
    // This visit and the next have no date filled in. The filter in `dates` would let both texts
    // through, as they have the length and the dot of a date, so their absence from its result
    // means that no period selected them.
    PutVisit("2024", 0, 2, "00.00.00", Visit{});
    PutVisit("2024", 3, 0, "  .  .  ", Visit{});
    PutVisit("2023", 2, 0, "05.03.24", Visit{});  // any year folder, the date decides
    // Both ends included; a begin after its end selects nothing.
    PeriodList(3, {"01.03.24", "10.03.24", "10.03.24"}, {"10.03.24", "10.03.24", "01.03.24"});
    Open(3);
    // The tick must make no difference to the run: three pages are expected, not one. Ticks choose
    // the rows for deleting.
    W().CheckListBox1.SetChecked(1, true);
    Run();
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(root.FileExists("Basehtm\\report_an_" + std::to_string(n) + "_.htm"));
    // With nothing prescribed the analyses table keeps no visit; the
    // diagnosis report of the same periods shows which were selected.
    PeriodList(0, {"01.03.24", "10.03.24", "10.03.24"}, {"10.03.24", "10.03.24", "01.03.24"});
    Open(0);
    Run();
    const auto dates = [&](int n) {
        Lines found;
        // A date line is "<b>" + 8 characters + "</b>" = 15 long, and its first dot stands at 3 +
        // 2 = 5. The number cells and the captions don't fit this.
        for (const std::string& line : ReportPage("diagnose", n))
            if (line.size() == 15 && line.compare(0, 3, "<b>") == 0 && line[5] == '.') found.push_back(line);
        return found;
    };
    // The visits come in the order of their folders, 2023 before 2024, and not by date: 05.03.24
    // stands ahead of 01.03.24.
    EXPECT_EQ(dates(0), (Lines{"<b>05.03.24</b>", "<b>01.03.24</b>", "<b>10.03.24</b>"}));
    EXPECT_EQ(dates(1), Lines{"<b>10.03.24</b>"});
    // The period that begins after its end still gets a page and a line in the list; only its rows
    // are missing.
    EXPECT_TRUE(dates(2).empty());
    EXPECT_EQ(root.ReadLines("Basehtm\\report_diagnose.txt"),
              (Lines{"report_diagnose_0_.htm^01.03.24^10.03.24^", "report_diagnose_1_.htm^10.03.24^10.03.24^",
                     "report_diagnose_2_.htm^10.03.24^01.03.24^"}));

    // The last of three deleted: its page stays, the list names two.
    W().CheckListBox1.SetChecked(2, true);
    // Deletes the ticked row from the period list. The run after it writes the list of the reports
    // anew from two periods but removes no page left by an earlier run.
    W().ToolButton16.UserClick();
    Run();
    EXPECT_EQ(root.ReadLines("Basehtm\\report_diagnose.txt").size(), 2u);
    EXPECT_TRUE(root.FileExists("Basehtm\\report_diagnose_2_.htm"));

    // No period at all: nothing is run.
    PeriodList(4, {}, {});
    // The two files exist but hold no lines, so the window opens with an empty list. The run stops
    // at its message before it writes a list of reports.
    Open(4);
    Run();
    EXPECT_EQ(host.LastMessage(), "Выберите диапазон");
    EXPECT_FALSE(root.FileExists("Basehtm\\report_ii.txt"));
}

TEST_F(CardSelectionTest, DatesThatDoNotReadArePassedByAndTheRunGoesOn) {
    PutVisit("2024", 0, 0, "01.03.24", Visit{});
    // A letter stands in place of the digit 1, so the text has the shape of a date but can't be
    // read as one.
    PutVisit("2024", 0, 1, "3l.03.24", Visit{});
    // The first period begins on a day that February doesn't have. The second is good and must be
    // reported all the same.
    PeriodList(0, {"31.02.24", "01.03.24"}, {"10.03.24", "31.03.24"});
    Open(0);
    Run();
    EXPECT_FALSE(Form9->Visible());
    const Lines told = host.MessageTexts();
    // Guards the index below: with fewer than two messages, size() - 2 would wrap around.
    ASSERT_GE(told.size(), 2u);
    // One bad line in the period list and one in a visit make 2. The lines are named counting from
    // 1, and this message comes before the one about the finished report.
    EXPECT_EQ(told[told.size() - 2],
              "Пропущены строки с неверной датой или непрочитанные файлы: 2 (Base\\Base\\0\\0.txt строка 1, "
              "Basehtm\\2024\\0\\1\\date.txt строка 1).");
    EXPECT_EQ(told.back(), "Отчет по выборкам создан: Заболевания (диагнозы).");
    // The bad period gives no page and no line in the list, but its number isn't passed on: the
    // good period stays report_diagnose_1_.htm, matching its row in the window.
    EXPECT_FALSE(root.FileExists("Basehtm\\report_diagnose_0_.htm"));
    EXPECT_TRUE(HasRun(ReportPage("diagnose", 1), {"<b>01.03.24</b>"}));
    EXPECT_EQ(root.ReadLines("Basehtm\\report_diagnose.txt"), Lines{"report_diagnose_1_.htm^01.03.24^31.03.24^"});
}

TEST_F(CardSelectionTest, ThePeriodListIsKeptAsTheDoctorEditsIt) {
    Open(1);
    TForm59& w = W();
    // Adding before both dates are set is refused, and nothing is written, not even the folder of
    // the kind.
    w.ToolButton15.UserClick();
    EXPECT_EQ(host.LastMessage(), "Вставьте даты");
    EXPECT_FALSE(root.DirectoryExists("Base\\Base\\1"));

    // Counted from the end, so the row doesn't depend on the year the list starts with. Choosing a
    // year moves the calendar to its 1 January.
    w.ListBox3.UserClickItem(w.ListBox3.Count() - 2);  // 2023
    EXPECT_EQ(sys::DateToStr(w.MonthCalendar1.Date()), "01.01.23");
    // Naming std::pair once is enough: the other braces take the type deduced from the first. Each
    // pass picks the begin, picks the end and adds the row; the begin has to be taken over before
    // the calendar moves to the end.
    for (const auto& [begin, end] : {std::pair{"01.01.24", "31.01.24"}, {"01.02.24", "29.02.24"},
                                     {"01.03.24", "31.03.24"}}) {
        w.MonthCalendar1.UserSelectDate(sys::StrToDate(begin));
        w.ToolButton59.UserClick();
        w.MonthCalendar1.UserSelectDate(sys::StrToDate(end));
        w.ToolButton4.UserClick();
        w.ToolButton15.UserClick();
    }
    // The list is kept in two files that go by line number: line n of 0.txt is the begin and line
    // n of 1.txt the end of the same period. An edit has to change both alike, or the periods get
    // mixed.
    EXPECT_EQ(root.ReadLines("Base\\Base\\1\\0.txt"), (Lines{"01.01.24", "01.02.24", "01.03.24"}));
    EXPECT_EQ(root.ReadLines("Base\\Base\\1\\1.txt"), (Lines{"31.01.24", "29.02.24", "31.03.24"}));

    // "Вверх" on the first row moves it to the end; the numbers stay.
    w.CheckListBox1.UserClickItem(0);
    w.ToolButton12.UserClick();
    EXPECT_EQ(root.ReadLines("Base\\Base\\1\\0.txt"), (Lines{"01.02.24", "01.03.24", "01.01.24"}));
    // The selection went along with the moved row, from 0 to 2. That is why "Вниз", pressed next
    // without another click, moves the same row back.
    EXPECT_EQ(w.ListBox2.ItemIndex(), 2);
    // "Вниз" on the last row moves it to the top.
    w.ToolButton13.UserClick();
    EXPECT_EQ(root.ReadLines("Base\\Base\\1\\0.txt"), (Lines{"01.01.24", "01.02.24", "01.03.24"}));
    EXPECT_EQ(root.ReadLines("Base\\Base\\1\\1.txt"), (Lines{"31.01.24", "29.02.24", "31.03.24"}));

    // The ticked rows go without a question; the numbers are not renumbered.
    w.CheckListBox1.SetChecked(1, true);
    // Rows 1, 2 and 3 lose the middle one and keep the captions 1 and 3. The row that slid into
    // the freed place, 01.03.24, becomes the selected one, and its begin shows in the edit field.
    w.ToolButton16.UserClick();
    EXPECT_EQ(w.CheckListBox1.Items().List().Items(), (Lines{"1", "3"}));
    EXPECT_EQ(w.ListBox1.ItemIndex(), 1);
    EXPECT_EQ(w.MaskEdit29.Text(), "01.03.24");
    EXPECT_EQ(root.ReadLines("Base\\Base\\1\\0.txt"), (Lines{"01.01.24", "01.03.24"}));
    // Selecting everything and then inverting leaves no row ticked, so the tick set next is the
    // only one when the row is deleted.
    w.ToolButton6.UserClick();  // "Выделить"
    w.ToolButton7.UserClick();  // "Инвертировать"
    EXPECT_FALSE(w.CheckListBox1.Checked(0));
    w.CheckListBox1.SetChecked(0, true);
    w.ToolButton16.UserClick();
    // One period is left, but none is chosen after this deletion, so the move asks for a choice.
    w.ToolButton12.UserClick();
    EXPECT_EQ(host.LastMessage(), "Выберите, что-нибудь");
    Open(1);  // loaded again: numbered afresh
    EXPECT_EQ(w.CheckListBox1.Items().List().Items(), Lines{"1"});
}

class CardAnalysisTest : public CardSelectionTest {
protected:
    TForm53& A() { return *Form53; }
    // Looked up by the texts of the path on each call, so the tests hold no node across a reload
    // of the tree.
    ui::TTreeNode* Node(const Lines& path) { return A().TreeView1.FindPath(path); }
    // The result is empty both for a kind without periods and for a kind that isn't in the tree,
    // so an empty result alone doesn't prove that the node exists.
    Lines Children(const std::string& kind) {
        Lines texts;
        ui::TTreeNode* node = Node({kind});
        for (int i = 0; node && i < node->Count(); ++i) texts.push_back(node->Item(i)->Text());
        return texts;
    }
};

TEST_F(CardAnalysisTest, TheTreeShowsTheKindsWithTheirPeriodsAndOpensTheirPages) {
    EXPECT_FALSE(root.DirectoryExists("Base\\Base"));
    A().ActLoadTW.Execute();
    ASSERT_EQ(A().TreeView1.Items().Count(), 8);
    // "Выборка" on "Препараты" in a fresh installation.
    host.OnModal("TForm59", [&](ui::TForm&) {
        EXPECT_EQ(W().StatusBar1.Panels(0).Text(), "Препараты");
        EXPECT_EQ(W().ListBox1.Count(), 0);
    });
    A().TreeView1.UserClickNode(Node({"Препараты"}));
    A().ToolButton2.UserClick();
    // The folder of the kind wasn't there when the test began; opening the window on it made it.
    EXPECT_TRUE(root.DirectoryExists("Base\\Base\\1"));
    EXPECT_EQ(host.ModalForms(), Lines{"TForm59"});

    PutVisit("2024", 0, 0, "01.03.24", Visit{});
    // The periods are written past the window, straight to the files, so the tree shows them only
    // after it is loaded again.
    PeriodList(3, {"01.01.24", "01.02.24", "01.03.24"}, {"31.01.24", "29.02.24", "31.03.24"});
    A().ActLoadTW.Execute();
    EXPECT_EQ(Children("Анализы"), (Lines{"Отчет01.01.24 - 31.01.24", "Отчет01.02.24 - 29.02.24",
                                           "Отчет01.03.24 - 31.03.24"}));
    EXPECT_TRUE(Children("Препараты").empty());

    // A period never reported: the help page, and the doctor is told.
    A().TreeView1.UserClickNode(Node({"Анализы", "Отчет01.02.24 - 29.02.24"}));
    EXPECT_EQ(A().WebBrowser1.LocationURL(), root.PathOf("help\\help_7.htm"));
    EXPECT_NE(host.LastMessage().find("еще не создан"), std::string::npos);

    // "Выборка" on a period works on its kind.
    host.OnModal("TForm59", [&](ui::TForm&) {
        // The node clicked last is a period, yet the window must open on its parent kind with the
        // three periods of that kind.
        EXPECT_EQ(W().StatusBar1.Panels(0).Text(), "Анализы");
        EXPECT_EQ(W().ListBox1.Count(), 3);
        W().ToolButton5.UserClick();
        W().ToolButton46.UserClick();
    });
    A().ToolButton2.UserClick();
    // Coming back from the window leaves the kind selected and not the period, so the period is
    // clicked again. It is the second row, hence the page report_an_1_.htm.
    EXPECT_EQ(A().TreeView1.Selected(), Node({"Анализы"}));
    A().TreeView1.UserClickNode(Node({"Анализы", "Отчет01.02.24 - 29.02.24"}));
    EXPECT_EQ(A().WebBrowser1.LocationURL(), root.PathOf("Basehtm\\report_an_1_.htm"));
    A().TreeView1.UserClickNode(Node({"Анализы"}));
    EXPECT_EQ(A().WebBrowser1.LocationURL(), root.PathOf("help\\help_7.htm"));

    // Nothing opens for the nodes without a kind.
    for (const char* node : {"Консультации", "Справка"}) {
        A().TreeView1.UserClickNode(Node({node}));
        A().ToolButton2.UserClick();
    }
    // The two openings are those made above for "Препараты" and "Анализы"; the clicks in the loop
    // added none.
    EXPECT_EQ(host.ModalForms().size(), 2u);

    // The right button collapses the whole tree.
    Node({"Анализы"})->Expand(true);
    A().TreeView1.UserClickNode(Node({"Справка"}), ui::mbRight);
    EXPECT_FALSE(Node({"Анализы"})->Expanded());
    A().ToolButton1.UserClick();
    EXPECT_FALSE(A().TreeView1.Visible());
    EXPECT_FALSE(A().Splitter1.Visible());
}

TEST_F(CardAnalysisTest, AllReportsRewriteTheKindsWithPeriodsAndPassByABrokenOne) {
    PutVisit("2024", 0, 0, "01.03.24", Visit{});
    PeriodList(0, {"01.03.24"}, {"31.03.24"});
    PeriodList(3, {"01.01.24", "01.03.24"}, {"31.01.24", "31.03.24"});
    // Only the begins are written. A kind with no list at all is passed by silently, while this
    // half of one has to be reported.
    root.WriteLines("Base\\Base\\4\\0.txt", {"01.03.24"});  // its end dates are lost
    A().ActLoadTW.Execute();
    A().ToolButton7.UserClick();  // "Все отчеты"

    EXPECT_TRUE(root.FileExists("Basehtm\\report_diagnose_0_.htm"));
    EXPECT_TRUE(root.FileExists("Basehtm\\report_an_1_.htm"));
    // Both periods are listed, the one of January too, although the only visit is in March.
    EXPECT_EQ(root.ReadLines("Basehtm\\report_an.txt").size(), 2u);
    for (const char* word : {"preparate", "preparate_l", "ii"})
        EXPECT_FALSE(root.FileExists(std::string("Basehtm\\report_") + word + ".txt")) << word;
    // Being the last message, it also shows that no word of success follows for the broken kind.
    EXPECT_EQ(host.LastMessage(),
              "Нет файла дат конца периодов (1.txt): отчеты \"Инструментальные исследования\" не созданы.");
    EXPECT_EQ(A().WebBrowser1.LocationURL(), root.PathOf("help\\help_7.htm"));
    EXPECT_FALSE(W().Visible());
    EXPECT_FALSE(Form9->Visible());
    EXPECT_TRUE(host.ModalForms().empty());
}

// The doctor's way: the workspace's "Аналитика", a period added in the
// selection window, its report, and the card's analytics page after the
// workspace's close linking it.
TEST_F(CardAnalysisTest, AReportMadeFromTheWorkspaceIsLinkedByTheCardsAnalyticsPage) {
    PutVisit("2024", 0, 0, "05.03.24", Visit{});
    Form4->ActLoadTW();
    // This reads from the inside out: the handler runs only when the click on "Аналитика" opens
    // the window, and it sets the next handler before the click that opens the selection window. A
    // handler set after its click would come too late.
    host.OnModal("TForm53", [&](ui::TForm&) {
        EXPECT_EQ(A().WebBrowser1.LocationURL(), root.PathOf("help\\help_7.htm"));
        host.OnModal("TForm59", [&](ui::TForm&) {
            W().MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 1));
            W().ToolButton59.UserClick();
            W().MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 31));
            W().ToolButton4.UserClick();
            W().ToolButton15.UserClick();
            // The period is added by the click before, so the run finds it in the list; the last
            // click closes the window and lets the analysis window go on.
            W().ToolButton5.UserClick();
            W().ToolButton46.UserClick();
        });
        A().TreeView1.UserClickNode(Node({"Заболевания (диагнозы)"}));
        A().ToolButton2.UserClick();
        // The new report's node shows at once.
        EXPECT_EQ(Children("Заболевания (диагнозы)"), Lines{"Отчет01.03.24 - 31.03.24"});
        A().ToolButton46.UserClick();
    });
    Form4->ToolButton13.UserClick();  // "Аналитика"
    // Checked again outside the handlers: had they never run, their own checks would have been
    // passed over in silence.
    EXPECT_EQ(Children("Заболевания (диагнозы)"), Lines{"Отчет01.03.24 - 31.03.24"});
    EXPECT_TRUE(HasRun(ReportPage("diagnose", 0), {"<b>05.03.24</b>"}));

    // The analytics page is written by this close, so it must come after the report's run for the
    // link to be there.
    Form4->ToolButton1.UserClick();  // the workspace's close writes the summary pages
    const Lines analytics = root.ReadLines("Basehtm\\analitic.htm");
    EXPECT_TRUE(HasRun(analytics, {"<a href=\"report_diagnose_0_.htm\">",
                                   "<b>Отчет за период: 01.03.24 - 31.03.24</b>"}));
}

}  // namespace
}  // namespace seltest
