// The appointment plan of a day: the visits planned on it in every patient
// folder, counted and timed by kind, the page line by line, the visits the
// index names but the folder no longer holds, and the window's buttons.
#include "selections_fixture.h"

#include "common/page_fragments.h"
#include "wardbook/documents/appointment_plan.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/workspace_form.h"

namespace seltest {
namespace {

using namespace wardbook;

// Puts cards, visits and their indexes into patient folders, runs the plan through the window as a
// user would, and reads the written page back from disk. The tests therefore cover collecting,
// counting and writing together.
class AppointmentPlanTest : public SelectionsTest {
protected:
    void SetUp() override {
        SelectionsTest::SetUp();
        Start();
    }
    TForm75& P() { return *Form75; }
    // Visits of a patient of one type, each planning its next visit, listed
    // in the folder's next-visit index.
    void PutPlanned(const std::string& folder, int type, const std::vector<std::pair<std::string, std::string>>& visits) {
        // The two index files are parallel: line i of the dates and line i of the paths describe
        // the same visit, so both lists grow together.
        Lines dates, paths;
        for (size_t i = 0; i < visits.size(); ++i) {
            // The number is the position in the given list and starts at 0 on each call, so all
            // visits of one patient and type have to come in a single call.
            const std::string path = "2024\\" + std::to_string(type) + "\\" + std::to_string(i);
            Visit v;
            v.code = "I10";
            v.diagnosis = "Гипертензия " + std::to_string(i);
            // The same planned date goes into the record and into the index. Tests that need the
            // two to disagree change one of them afterwards.
            v.nextVisit = visits[i].second;
            PutPatientVisit(folder, path, visits[i].first, v);
            dates.push_back(visits[i].second);
            paths.push_back(path);
        }
        PutIndex(folder, NextVisitIndexName(type), NextVisitPathIndexName(type), dates, paths);
    }
    // The calendar only holds the day; the plan is collected and its page written when the button
    // is pressed, so both steps are needed for each new day.
    void PlanFor(int year, int month, int day) {
        P().MonthCalendar1.UserSelectDate(sys::EncodeDate(year, month, day));
        P().ToolButton2.UserClick();  // "Найти"
    }
    // Every run writes to this same file, so the page has to be read after the run it is meant to
    // check.
    Lines PlanPage() { return root.ReadLines("help\\help_tmp.htm"); }
    // The summary row k (1 to 5): kind, count, time.
    Lines SummaryRow(int k) {
        // Each cell takes three lines (opening tag, text, closing tag), so from the number at i
        // the kind is at i + 3, the count at i + 6 and the time at i + 9. The patient tables
        // number their rows with "<b>1</b>" too, but in cells 4% wide; the 10% cell on the line
        // before singles out the summary.
        const Lines page = PlanPage();
        const std::string number = "<b>" + std::to_string(k) + "</b>";
        for (size_t i = 0; i + 10 < page.size(); ++i)
            if (page[i] == number && page[i - 1].find("width=\"10%\"") != std::string::npos)
                return {page[i + 3], page[i + 6], page[i + 9]};
        // With no such row the result is empty, so a comparison with three texts fails instead of
        // reading past the page.
        return {};
    }
};

// Five visits fall on the day: three of type 0, one of type 1 and one of type 2. At 20 minutes
// each, and 30 for the visit at home, that gives 60 + 30 + 20 = 110 minutes, shown as "1:50".
TEST_F(AppointmentPlanTest, TheDaysVisitsAreCountedAndTimedByKind) {
    Card a;
    a.surname = "Антонов";
    PutCard("1", a);
    Card b;
    b.surname = "Борисова";
    PutCard("2", b);
    PutPlanned("1", 0, {{"01.03.24", "20.03.24"}, {"05.03.24", "20.03.24"}, {"06.03.24", "21.03.24"}});
    PutPlanned("2", 0, {{"07.03.24", "20.03.24"}});
    PutPlanned("2", 1, {{"08.03.24", "20.03.24"}});
    // Type 2 is counted in row 4 of the summary and type 3 in row 3, so the page does not follow
    // the order of the types. The second visit holds an empty date mask: it plans nothing and is
    // not reported as a bad date.
    PutPlanned("2", 2, {{"09.03.24", "20.03.24"}, {"09.03.24", "  .  .  "}});
    // Without the statistics file a card takes no part.
    Card c;
    c.surname = "Васильев";
    PutCard("3", c);
    // The card, the index and the record of this patient all speak for the day, so only the absent
    // statistics file can keep the visit out of the count.
    sys::DeleteFile(root.PathOf(Folder("3") + "\\ambcart2.txt"));
    PutPlanned("3", 0, {{"01.03.24", "20.03.24"}});

    PlanFor(2024, 3, 20);
    EXPECT_EQ(P().WebBrowser1.LocationURL(), root.PathOf("help\\help_tmp.htm"));
    EXPECT_FALSE(Form9->Visible());
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(SummaryRow(1), (Lines{"<b>Амбулаторный прием</b>", "<b>3</b>", "<b>1:0</b>"}));
    EXPECT_EQ(SummaryRow(2), (Lines{"<b>Домашний осмотр</b>", "<b>1</b>", "<b>0:30</b>"}));
    EXPECT_EQ(SummaryRow(3), (Lines{"<b>Профилактический осмотр</b>", "<b>0</b>", "<b>0:0</b>"}));
    EXPECT_EQ(SummaryRow(4), (Lines{"<b>Диспансерный осмотр</b>", "<b>1</b>", "<b>0:20</b>"}));
    EXPECT_EQ(SummaryRow(5), (Lines{"<b>Итого</b>", "<b>5</b>", "<b>1:50</b>"}));

    // A patient with two visits planned for the day stands twice.
    const Lines page = PlanPage();
    // Compares whole lines, so a link counts only if its address, target and text all match.
    const auto count = [&page](const std::string& line) { return std::count(page.begin(), page.end(), line); };
    EXPECT_EQ(count("<a href=\"../Client/Patient/1/index_main.htm\" target=\"_blank\"><b>Антонов Иван Иванович</b></a>"), 2);
    EXPECT_EQ(count("<a href=\"../Client/Patient/1/2024/0/dnevnic_1_.htm\" target=\"_blank\"><b>05.03.24</b></a>"), 1);
    // PutPlanned numbers the diagnoses from 0 on each call, so the first visits of its four calls
    // for patients 1 and 2 share this text, and all four are planned for the day.
    EXPECT_EQ(count("<b>I10 Гипертензия 0</b>"), 4);
    // This visit stands in the same index but is planned for the 21st.
    EXPECT_EQ(count("<a href=\"../Client/Patient/1/2024/0/dnevnic_2_.htm\" target=\"_blank\"><b>06.03.24</b></a>"), 0);
    EXPECT_EQ(count("<a href=\"../Client/Patient/3/index_main.htm\" target=\"_blank\"><b>Васильев Иван Иванович</b></a>"), 0);
    EXPECT_TRUE(root.FileExists("help\\main.css"));

    // "Документ" shows the plan written last, also after another page.
    P().ToolButton3.UserClick();
    EXPECT_EQ(P().WebBrowser1.LocationURL(), root.PathOf("help\\help_12.htm"));
    P().ToolButton6.UserClick();
    EXPECT_EQ(P().WebBrowser1.LocationURL(), root.PathOf("help\\help_tmp.htm"));

    // The day after: patient 1's third visit only.
    PlanFor(2024, 3, 21);
    EXPECT_EQ(SummaryRow(5), (Lines{"<b>Итого</b>", "<b>1</b>", "<b>0:20</b>"}));
}

// Compares the complete page with one built here, for a single visit at home. Tables without
// visits are compared too, since they are written all the same.
TEST_F(AppointmentPlanTest, ThePageIsWrittenLineByLine) {
    Card a;
    a.surname = "Антонов";
    PutCard("12", a);
    root.WriteLines(Folder("12") + "\\" + NextVisitIndexName(1), {"22.03.24"});
    // The visit's folder is from 2007 while the plan is for 2024: the year in the link must come
    // from the path in the index, not from the chosen day.
    root.WriteLines(Folder("12") + "\\" + NextVisitPathIndexName(1), {"2007\\1\\3"});
    Visit v;
    // Only the planned date is set; code and diagnosis stay at the fixture's defaults, which the
    // page shows as "J06.9 ОРВИ".
    v.nextVisit = "22.03.24";
    PutPatientVisit("12", "2007\\1\\3", "01.03.07", v);
    PlanFor(2024, 3, 22);

    sys::TStringList head, foot;
    // Head and footer come from the same shared helpers that other pages can use, so this test
    // pins only the lines between them.
    common::AddHtmlHead(head);
    common::AddPageFooter(foot);
    Lines want = head.Items();
    const std::string table =
        "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
    for (const std::string& l : Lines{
             "<div align=\"center\"><a href=\"../help/help_tmp.htm\" target=\"_blank\"><b>Лечебно-профилактическое "
             "учреждение</b></a></div>",
             "<a name=\"cont0\"><hr align=\"center\" width=\"100%\" size=\"1\" noshade>", "<div align=\"center\">",
             "<h1>", "Запланированные приемы на 22.03.24<br>", "</h1></div>", "<b>Содержание</b>", "<ul>",
             "<li>", "<a href=\"#cont100\"><b>Все осмотры</b></a>", "</li>",
             "<li>", "<a href=\"#cont1\"><b>Пациенты на амбулаторный прием</b></a>", "</li>",
             "<li>", "<a href=\"#cont2\"><b>Пациенты на домашний осмотр</b></a>", "</li>",
             "<li>", "<a href=\"#cont3\"><b>Пациенты на профилактический осмотр</b></a>", "</li>",
             "<li>", "<a href=\"#cont4\"><b>Пациенты на диспансерный осмотр</b></a>", "</li>", "</ul>",
             "<a name=\"cont100\"><a href=\"#cont0\"><b>Все осмотры</b></a>", table,
             "<tr bgcolor=\"#EEEEEE\">", "<td width=\"10%\" valign=\"top\">", "<b>№</b>", "</td>",
             "<td width=\"30%\" valign=\"top\">", "<b>Тип приема</b>", "</td>",
             "<td width=\"30%\" valign=\"top\">", "<b>Количество человек</b>", "</td>",
             "<td width=\"30%\" valign=\"top\">", "<b>Общее время приемов</b>", "</td>", "</tr>"})
        want.push_back(l);
    const char* kinds[] = {"Амбулаторный прием", "Домашний осмотр", "Профилактический осмотр", "Диспансерный осмотр"};
    // All four kinds get a row, also those with a count of 0, whose time is "0:0". Only k = 1, the
    // visit at home, has one visit of 30 minutes.
    for (int k = 0; k < 4; ++k) {
        for (const std::string& l : Lines{"<tr >", "<td width=\"10%\" valign=\"top\" bgcolor=\"#EEEEEE\">",
                                          "<b>" + std::to_string(k + 1) + "</b>", "</td>",
                                          "<td width=\"30%\" valign=\"top\">", std::string("<b>") + kinds[k] + "</b>",
                                          "</td>", "<td width=\"30%\" valign=\"top\">", k == 1 ? "<b>1</b>" : "<b>0</b>",
                                          "</td>", "<td width=\"30%\" valign=\"top\">",
                                          k == 1 ? "<b>0:30</b>" : "<b>0:0</b>", "</td>", "</tr>"})
            want.push_back(l);
    }
    // The total row differs from those above in its markup: the whole row is coloured, not just
    // the number's cell, and that cell's tag has a blank before its end. The comparison is exact,
    // so both matter.
    for (const std::string& l : Lines{"<tr bgcolor=\"#EEEEEE\">", "<td width=\"10%\" valign=\"top\" >", "<b>5</b>",
                                      "</td>", "<td width=\"30%\" valign=\"top\">", "<b>Итого</b>", "</td>",
                                      "<td width=\"30%\" valign=\"top\">", "<b>1</b>", "</td>",
                                      "<td width=\"30%\" valign=\"top\">", "<b>0:30</b>", "</td>", "</tr>",
                                      "</table><br>"})
        want.push_back(l);
    const char* sections[] = {"Пациенты на амбулаторный прием", "Пациенты на домашний осмотр",
                              "Пациенты на профилактический осмотр", "Пациенты на диспансерный осмотр"};
    // Each section's anchor cont1 to cont4 is the target of a link in the contents, and its
    // heading leads back to cont0.
    for (int k = 0; k < 4; ++k) {
        for (const std::string& l :
             Lines{"<a name=\"cont" + std::to_string(k + 1) + "\"><a href=\"#cont0\"><b>" + sections[k] + "</b></a><br>",
                   "<br>" + table, "<tr bgcolor=\"#EEEEEE\">", "<td width=\"4%\" valign=\"top\">", "<b>№</b>", "</td>",
                   "<td width=\"43%\" valign=\"top\">", "<b>ФИО</b>", "</td>", "<td width=\"43%\" valign=\"top\">",
                   "<b>Диагноз</b>", "</td>", "<td width=\"10%\" valign=\"top\">", "<b>Дата осмотра</b>", "</td>",
                   "</tr>"})
            want.push_back(l);
        // Only the section of visits at home has a patient row. It links to the patient's page
        // and, by the path 2007\1\3, to the view page dnevnic_3_ in folder 2007/1.
        if (k == 1) {
            for (const std::string& l :
                 Lines{"<tr >", "<td width=\"4%\" valign=\"top\" bgcolor=\"#EEEEEE\">", "<b>1</b>", "</td>",
                       "<td width=\"43%\" valign=\"top\" bgcolor=\"#EEEEEE\">",
                       "<a href=\"../Client/Patient/12/index_main.htm\" target=\"_blank\"><b>Антонов Иван Иванович</b></a>",
                       "</td>", "<td width=\"43%\" valign=\"top\">", "<b>J06.9 ОРВИ</b>", "</td>",
                       "<td width=\"10%\" valign=\"top\">",
                       "<a href=\"../Client/Patient/12/2007/1/dnevnic_3_.htm\" target=\"_blank\"><b>01.03.07</b></a>",
                       "</td>", "</tr>"})
                want.push_back(l);
        }
        want.push_back("</table><br>");
    }
    for (const std::string& l : foot.Items()) want.push_back(l);
    EXPECT_EQ(PlanPage(), want);
}

// An indexed visit that is gone, has lost its date or plans a date that does
// not read is passed by; the plan of the others is written all the same.
TEST_F(AppointmentPlanTest, VisitsTheIndexNamesWronglyArePassedBy) {
    Card a;
    a.surname = "Антонов";
    PutCard("1", a);
    // Visits 0 and 4 are in order. Visit 1 has no date of its own, visit 2 plans a date with a
    // letter in place of a digit, and visit 3 loses its record on the next line.
    PutPlanned("1", 0, {{"01.03.24", "20.03.24"}, {"", "20.03.24"}, {"03.03.24", "3l.03.24"},
                        {"04.03.24", "20.03.24"}, {"05.03.24", "20.03.24"}});
    sys::DeleteFile(root.PathOf(Folder("1") + "\\2024\\0\\3\\d.txt"));
    // The path list gets a sixth line that the date list does not have, and it leads out of the
    // patient's folder. It is reported by its line in the index file.
    root.WriteLines(Folder("1") + "\\" + NextVisitPathIndexName(0),
                    {"2024\\0\\0", "2024\\0\\1", "2024\\0\\2", "2024\\0\\3", "2024\\0\\4", "..\\..\\2\\0"});
    Card b;
    b.surname = "Борисова";
    PutCard("2", b);
    // A second patient follows the one with the skipped visits, to show that the run goes on to
    // the next folder. Its type 3 is the preventive examination in row 3.
    PutPlanned("2", 3, {{"06.03.24", "20.03.24"}});

    PlanFor(2024, 3, 20);
    EXPECT_FALSE(Form9->Visible());
    EXPECT_EQ(SummaryRow(1), (Lines{"<b>Амбулаторный прием</b>", "<b>2</b>", "<b>0:40</b>"}));
    EXPECT_EQ(SummaryRow(3), (Lines{"<b>Профилактический осмотр</b>", "<b>1</b>", "<b>0:20</b>"}));
    EXPECT_EQ(host.LastMessage(),
              "Пропущены осмотры без записи, без даты или с неверной датой: 4 (Client\\Patient\\1\\2024\\0\\1\\date.txt, "
              "Client\\Patient\\1\\2024\\0\\2\\d.txt строка 29, Client\\Patient\\1\\2024\\0\\3\\d.txt, "
              "Client\\Patient\\1\\b_d_0_.txt строка 6).");
}

// The index's own dates pick the records that are read: a visit the index
// dates on another day is never opened (an unreadable record of it goes
// unnoticed), and of the visits it dates on the day the record's own date
// decides. Reading every record finds what a record planned after the index
// was written, as well.
TEST_F(AppointmentPlanTest, OnlyTheRecordsTheIndexDatesOnTheDayAreRead) {
    Card a;
    a.surname = "Антонов";
    PutCard("1", a);
    // In the index, visits 0 and 2 are dated on the 20th, visit 1 on the 21st and visit 3 on the
    // 22nd. The records are then changed so that each disagrees in its own way.
    PutPlanned("1", 0, {{"01.03.24", "20.03.24"}, {"02.03.24", "21.03.24"}, {"03.03.24", "20.03.24"},
                        {"04.03.24", "22.03.24"}});
    // Visit 1 can no longer be read; visits 2 and 3 planned anew since the
    // index was written.
    sys::DeleteFile(root.PathOf(Folder("1") + "\\2024\\0\\1\\d.txt"));
    // A folder with the record's name makes any attempt to read it fail. The file has to be
    // deleted first, since the two cannot share a name.
    sys::CreateDir(root.PathOf(Folder("1") + "\\2024\\0\\1\\d.txt"));
    Visit moved;
    // Visit 2: the index says the 20th, so the record is opened, but its own date is now the 25th
    // and keeps it off the plan.
    moved.nextVisit = "25.03.24";
    PutPatientVisit("1", "2024\\0\\2", "03.03.24", moved);
    // Visit 3 is the reverse case: its record now says the 20th while the index still says the
    // 22nd, so a normal run does not open it.
    moved.nextVisit = "20.03.24";
    PutPatientVisit("1", "2024\\0\\3", "04.03.24", moved);

    PlanFor(2024, 3, 20);
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    // Only visit 0 is left, where index and record agree.
    EXPECT_EQ(SummaryRow(1), (Lines{"<b>Амбулаторный прием</b>", "<b>1</b>", "<b>0:20</b>"}));

    TProgress steps;
    TSkippedLines skipped;
    // The same day is collected again without relying on the index's dates. Visit 3 is now found,
    // visit 2 still stays out by its own date, and visit 1 is opened and counted as skipped.
    const TAppointmentPlan every =
        CollectAppointmentPlan(sys::EncodeDate(2024, 3, 20), skipped, steps, TPlanRead::everyRecord);
    // The size is asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(every[0].size(), 2u);
    EXPECT_EQ(every[0][0].date, "01.03.24");
    EXPECT_EQ(every[0][1].date, "04.03.24");
    EXPECT_EQ(skipped.Count(), 1) << "the record that cannot be read";
}

// The card's and the record's texts stand on the page as text.
TEST_F(AppointmentPlanTest, RecordTextsStandAsTextOnThePage) {
    Card a;
    // The angle brackets would read as a tag if they went to the page as they are; there they must
    // appear as "&lt;" and "&gt;", while the page's own markup around the name stays.
    a.surname = "<Антонов>";
    PutCard("1", a);
    PutPlanned("1", 0, {{"01.03.24", "20.03.24"}});
    PlanFor(2024, 3, 20);
    const Lines page = PlanPage();
    EXPECT_EQ(std::count(page.begin(), page.end(),
                         "<a href=\"../Client/Patient/1/index_main.htm\" target=\"_blank\"><b>&lt;Антонов&gt; Иван "
                         "Иванович</b></a>"),
              1);
}

TEST_F(AppointmentPlanTest, TheWindowOpensFromBothButtonsAndKeepsItsYearList) {
    ASSERT_EQ(P().ComboBox1.Count(), 101);
    EXPECT_EQ(P().ComboBox1.Text(), "2024");
    EXPECT_EQ(P().WebBrowser1.LocationURL(), root.PathOf("help\\help_12.htm"));
    // The first item stands for 1924, a hundred years before the preset 2024, and choosing it has
    // to move the calendar as well as the list.
    P().ComboBox1.UserSelect(0);
    EXPECT_EQ(sys::DateToStr4(P().MonthCalendar1.Date()), "01.01.1924");
    // The handler does nothing; it only answers each modal opening of the window, so that both
    // buttons can be pressed in turn and the openings counted.
    host.OnEveryModal("TForm75", [](ui::TForm&) {});
    Form1->ToolButton19.UserClick();  // "Планирование"
    Form4->ToolButton15.UserClick();  // "Планы"
    EXPECT_EQ(host.ModalForms(), (Lines{"TForm75", "TForm75"}));
    // Hours and minutes are not padded: 80 minutes give "1:20" and 60 give "1:0", the form the
    // summary rows show.
    EXPECT_EQ(PlanTimeText(80), "1:20");
    EXPECT_EQ(PlanTimeText(60), "1:0");
}

}  // namespace
}  // namespace seltest
