// The selections and the plan on a generated district, each checked against
// a count made straight from the district's files: the period reports of
// the open card, the search over all patients by document kind and period,
// and a day's plan. WB_SELECTIONS_CARDS sets the district's size (a few
// hundred cards by hand; a small one by default).
#include "selections_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bench/district.h"
#include "common/folders.h"
#include "common/settings.h"
#include "wardbook/documents/appointment_plan.h"
#include "wardbook/documents/patient_search.h"
#include "wardbook/pages/card_report_pages.h"

namespace seltest {
namespace {

namespace fs = std::filesystem;
using namespace wardbook;

// Read on each call, so the district and the printed counts agree while the variable stays as it
// is. A text that is no number reads as 0, and 0, 1 and 2 all fall back to 24; "300" gives 300.
int DistrictCards() {
    const char* text = std::getenv("WB_SELECTIONS_CARDS");
    return text && std::atoi(text) > 2 ? std::atoi(text) : 24;
}

// Opened as binary so that the bytes reach the caller unchanged. A file that can't be opened gives
// an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}
Lines FileLines(const fs::path& path) { return sys::SplitLines(Bytes(path)); }
// `n` counts from 0. A record shorter than that gives an empty line, which the callers take as a
// field not filled in.
std::string LineOf(const fs::path& path, size_t n) {
    const Lines lines = FileLines(path);
    return n < lines.size() ? lines[n] : std::string();
}

// Both ends are included, as in the reports. A text that doesn't read as a date is in no period.
bool InPeriod(const std::string& text, sys::TDateTime begin, sys::TDateTime end) {
    sys::TDateTime d = 0;
    return sys::TryStrToDate(text, d) && begin <= d && d <= end;
}

// Searching backwards from position 0 can match only at the start of the line, so this is a test
// for a prefix. Its result adds 0 or 1.
size_t CountLines(const Lines& page, const std::string& prefix) {
    size_t n = 0;
    for (const std::string& line : page) n += line.rfind(prefix, 0) == 0;
    return n;
}

// One district for the whole suite: writing and removing it is most of the
// time.
class DistrictSelectionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Half a day added to the date sets the clock to noon. The day is the one the district
        // ends on below, so its newest visits are those of today.
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        district_ = new testsupport::DataRoot();
        bench::DistrictOptions o;
        o.cards = DistrictCards();
        // A fixed seed and size give the same district again, so that a failing count can be
        // repeated.
        o.seed = 5;
        o.endYear = 2024;
        o.endMonth = 3;
        o.endDay = 15;
        o.clear = true;
        bench::MakeDistrict(sys::NativePath(district_->Path()), o);
    }
    // The district outlives the single tests and is freed here once, after the last of them.
    static void TearDownTestSuite() {
        delete district_;
        district_ = nullptr;
        sys::ClearTestClock();
    }
    // Runs for each test: the forms are made anew, but over the files shared by the suite. The
    // program is pointed at the district's folder before the forms are created.
    void SetUp() override {
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        sys::SetExecutableFolderForTests(root.Path());
        common::SetInstallationDataRoot("");
        wardbook::CreateForms();
        Form1->ToolButton12.UserClick();  // the patients list
    }
    // Only the forms go. Period lists and reports written by one test stay on disk for the next,
    // so a test has to write the lists it needs.
    void TearDown() override { ui::Application->FreeForms(); }
    void PeriodList(int key, const Lines& begins, const Lines& ends) {
        root.WriteLines("Base\\Base\\" + std::to_string(key) + "\\0.txt", begins);
        root.WriteLines("Base\\Base\\" + std::to_string(key) + "\\1.txt", ends);
    }
    Lines FoundFolders() { return Form1->ListBox11.Items().List().Items(); }

    static testsupport::DataRoot* district_;
    // Bound when a test object is made, which happens after SetUpTestSuite; before that the
    // pointer is null. It must stay declared above `native`, because members are initialised in
    // the order of declaration and `native` reads it.
    testsupport::DataRoot& root = *district_;
    ui::HeadlessHost host;
    fs::path native = fs::path(sys::NativePath(root.Path()));
    sys::TDateTime end = sys::EncodeDate(2024, 3, 15);
};
testsupport::DataRoot* DistrictSelectionsTest::district_ = nullptr;

TEST_F(DistrictSelectionsTest, PeriodReportsOfTheOpenCardSelectTheVisitsOfTheirPeriods) {
    // The periods adjoin without a gap or an overlap, 30.06.23 and then 01.07.23, and the last
    // ends on the clock's day. A visit on such an edge counted twice or not at all would show.
    const Lines begins = {"01.01.23", "01.07.23", "01.01.24"}, ends = {"30.06.23", "31.12.23", "15.03.24"};
    PeriodList(0, begins, ends);
    PeriodList(1, begins, ends);
    Form53->ActLoadTW.Execute();
    Form53->ToolButton7.UserClick();  // "Все отчеты"
    // Also says that no line was skipped on the way; a skipped visit could make the counts below
    // differ.
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    ASSERT_EQ(root.ReadLines("Basehtm\\report_diagnose.txt").size(), 3u);
    ASSERT_EQ(root.ReadLines("Basehtm\\report_preparate.txt").size(), 3u);

    for (size_t n = 0; n < begins.size(); ++n) {
        const sys::TDateTime b = sys::StrToDate(begins[n]), e = sys::StrToDate(ends[n]);
        // The visits of the period with a diagnosis kind and with medicines.
        size_t diagnosed = 0, medicated = 0;
        // The count goes over the visit folders themselves and uses none of the report code. The
        // pages lying beside the year folders are files and are passed by.
        for (const auto& year : fs::directory_iterator(native / "Basehtm")) {
            if (!year.is_directory()) continue;
            for (int t = 0; t < 4; ++t) {
                const fs::path typeFolder = year.path() / std::to_string(t);
                if (!fs::is_directory(typeFolder)) continue;
                for (const auto& entry : fs::directory_iterator(typeFolder)) {
                    if (!entry.is_directory() || !InPeriod(LineOf(entry.path() / "date.txt", 0), b, e)) continue;
                    // Lines of the record are counted from 0. Only the three kinds that have a
                    // table in the report are counted; a visit of another kind gets no row there.
                    const std::string kind = LineOf(entry.path() / "d.txt", 26);
                    diagnosed += kind == "Заключительный диагноз" || kind == "Первичный диагноз" ||
                                 kind == "Клинический диагноз";
                    std::string medicines = LineOf(entry.path() / "d.txt", 17);
                    // A field of blanks alone means nothing was prescribed, and the report keeps
                    // no row for it, so the blanks are removed before the field is tested.
                    medicines.erase(std::remove(medicines.begin(), medicines.end(), ' '), medicines.end());
                    medicated += !medicines.empty();
                }
            }
        }
        const std::string suffix = "_" + std::to_string(n) + "_.htm";
        const Lines diagnoses = root.ReadLines("Basehtm\\report_diagnose" + suffix);
        // Every row opens with its number cell, once per row.
        EXPECT_EQ(CountLines(diagnoses, "<td width=\"3%\" bgcolor"), diagnosed) << begins[n];
        EXPECT_EQ(CountLines(root.ReadLines("Basehtm\\report_preparate" + suffix), "<td width=\"3%\" bgcolor"), medicated);
        // Without this, a district with no visits in the period would pass with 0 equal to 0.
        EXPECT_GT(diagnosed, 0u) << begins[n];
        std::printf("district of %d cards: period %s - %s, %zu diagnosed and %zu medicated visits\n",
                    DistrictCards(), begins[n].c_str(), ends[n].c_str(), diagnosed, medicated);
    }
}

TEST_F(DistrictSelectionsTest, TheSearchByDocumentKindAndPeriodFindsThePatientsOfTheIndexFiles) {
    // Patients with a direction or an epicrisis in the last quarter.
    const sys::TDateTime b = sys::EncodeDate(2023, 12, 15);
    // Places in the table of search rows and, further down, in the window's check list: the two
    // must be in the same order.
    const int rows[] = {6, 7, 8, 9, 10};
    std::set<std::string> expected;
    for (const auto& card : fs::directory_iterator(native / "Client/Patient")) {
        if (!card.is_directory()) continue;
        for (int row : rows) {
            // The row isn't the document's type: the type is looked up in the table and names the
            // index file, db_<type>_.txt.
            const int t = DocumentSearchRows()[static_cast<size_t>(row)].type;
            // A patient with several matching documents goes into the set once, as the search
            // should list a card once.
            for (const std::string& line : FileLines(card.path() / ("db_" + std::to_string(t) + "_.txt")))
                if (InPeriod(line, b, end)) expected.insert(card.path().filename().string());
        }
    }
    ASSERT_FALSE(expected.empty());

    Form1->ToolButton18.UserClick();  // "Выборки по ..."
    TForm63& s = *Form63;
    // The calendar serves both ends: the date is picked and then taken over by a button, the begin
    // by one and the end by another, so the clicks must keep this order.
    s.ComboBox1.UserSelect(1);
    s.MonthCalendar1.UserSelectDate(b);
    s.ToolButton59.UserClick();
    s.MonthCalendar1.UserSelectDate(end);
    s.ToolButton2.UserClick();
    for (int row : rows) s.CheckListBox1.UserToggle(row);
    s.ToolButton1.UserClick();  // "Найти"

    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    const Lines folders = FoundFolders();
    EXPECT_EQ(std::set<std::string>(folders.begin(), folders.end()), expected);
    // The sets being equal, equal sizes mean that no patient was listed twice.
    EXPECT_EQ(folders.size(), expected.size());
    // Each row is a copy of the patient's row of the patients tab.
    for (size_t i = 0; i < folders.size(); ++i) {
        // The lists of the form go by row: the folder found gives the row `f`, and the name lists
        // are compared at that row. A folder not found must stop the test here, before its index
        // is used.
        const int f = Form1->ListBox10.Items().IndexOf(folders[i]);
        ASSERT_GE(f, 0);
        EXPECT_EQ(Form1->ListBox9.Items()[static_cast<int>(i)], Form1->ListBox2.Items()[f]);
        EXPECT_EQ(Form1->ListBox7.Items()[static_cast<int>(i)], Form1->ListBox1.Items()[f]);
    }
    EXPECT_FALSE(s.Visible());
    std::printf("district of %d cards: %zu of %d patients found\n", DistrictCards(), folders.size(),
                Form1->ListBox10.Count());
}

TEST_F(DistrictSelectionsTest, TheDaysPlanCountsTheVisitsPlannedOnIt) {
    // The visits planned on each day, by type; the plan is made for the
    // busiest day.
    std::map<sys::TDateTime, std::map<int, int>> plannedOn;
    for (const auto& card : fs::directory_iterator(native / "Client/Patient")) {
        // Cards without this file are left out of the count.
        if (!card.is_directory() || !fs::exists(card.path() / "ambcart2.txt")) continue;
        for (int t = 0; t < 4; ++t) {
            for (std::string path : FileLines(card.path() / ("b_d_" + std::to_string(t) + "_.txt"))) {
                // The index holds paths with backslashes; they are turned for the file system,
                // which is why the loop takes a copy of the line.
                std::replace(path.begin(), path.end(), '\\', '/');
                sys::TDateTime d = 0;
                // A visit whose record is lost or has no readable date in this line is simply not
                // planned, since LineOf then gives an empty text.
                if (sys::TryStrToDate(LineOf(card.path() / path / "d.txt", 28), d)) ++plannedOn[d][t];
            }
        }
    }
    sys::TDateTime day = 0;
    int most = 0;
    for (auto& [d, types] : plannedOn) {
        // Reading a type that the day doesn't have adds it with 0, hence the reference that isn't
        // const. With the strict comparison below, the earliest of equally busy days is taken.
        const int n = types[0] + types[1] + types[2] + types[3];
        if (n > most) {
            most = n;
            day = d;
        }
    }
    // With more than one visit the sums below are really tested.
    ASSERT_GT(most, 1);
    std::map<int, int>& planned = plannedOn[day];

    // Set before the click that opens the window, as the click doesn't return until the window is
    // closed.
    host.OnModal("TForm75", [&](ui::TForm&) {
        Form75->MonthCalendar1.UserSelectDate(day);
        Form75->ToolButton2.UserClick();
    });
    Form1->ToolButton19.UserClick();  // "Планирование"
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    const Lines page = root.ReadLines("help\\help_tmp.htm");
    EXPECT_NE(std::find(page.begin(), page.end(), "Запланированные приемы на " + sys::DateToStr(day) + "<br>"),
              page.end());
    // One name cell per planned visit.
    EXPECT_EQ(static_cast<int>(CountLines(page, "<a href=\"../Client/Patient/")) / 2,
              planned[0] + planned[1] + planned[2] + planned[3]);
    const int total = planned[0] + planned[1] + planned[2] + planned[3];
    // A visit of type 1 takes 30 minutes and one of the others 20: three of type 0 and two of type
    // 1 make 60 + 60 = 120.
    const int minutes = 20 * (planned[0] + planned[2] + planned[3]) + 30 * planned[1];
    EXPECT_NE(std::find(page.begin(), page.end(), "<b>" + std::to_string(total) + "</b>"), page.end());
    EXPECT_NE(std::find(page.begin(), page.end(), "<b>" + PlanTimeText(minutes) + "</b>"), page.end());
    std::printf("district of %d cards: plan of %s, %d visits (%d, %d, %d, %d by type), %s\n", DistrictCards(),
                sys::DateToStr(day).c_str(), total, planned[0], planned[1], planned[2], planned[3],
                PlanTimeText(minutes).c_str());
}

// The plan read by the next-visit dates of the index is the plan read from
// every visit record the index lists, page for page, on the days most
// visits are planned for, on days with one and on a day with none: the
// district's index files are those its records were indexed into.
TEST_F(DistrictSelectionsTest, TheDaysPlanByTheIndexDatesIsThePlanOfEveryRecord) {
    std::map<sys::TDateTime, int> plannedOn;
    for (const auto& card : fs::directory_iterator(native / "Client/Patient"))
        for (int t = 0; t < 4; ++t)
            for (const std::string& date : FileLines(card.path() / ("bd_" + std::to_string(t) + "_.txt"))) {
                sys::TDateTime d = 0;
                if (sys::TryStrToDate(date, d)) ++plannedOn[d];
            }
    std::vector<std::pair<int, sys::TDateTime>> busiest;
    // The count goes first in the pair so that sorting from the back puts the busiest days first;
    // of equal counts the later day leads.
    for (const auto& [d, n] : plannedOn) busiest.emplace_back(n, d);
    std::sort(busiest.rbegin(), busiest.rend());
    // More than 20 days keep the first ten and the last five apart and keep size() - 5 from
    // wrapping.
    ASSERT_GT(busiest.size(), 20u);
    // A day 1000 days after the district's end stands for one with nothing planned.
    std::set<sys::TDateTime> days{end + 1000};
    for (size_t i = 0; i < 10; ++i) days.insert(busiest[i].second);
    for (size_t i = busiest.size() - 5; i < busiest.size(); ++i) days.insert(busiest[i].second);
    size_t planned = 0;
    for (const sys::TDateTime day : days) {
        SCOPED_TRACE(sys::DateToStr(day));
        TProgress steps;
        // Each way of reading gets its own list of skipped lines, so that their counts can be
        // compared after the pages.
        TSkippedLines byIndex, byRecords;
        const TAppointmentPlan indexed = CollectAppointmentPlan(day, byIndex, steps, TPlanRead::indexDates);
        const TAppointmentPlan read = CollectAppointmentPlan(day, byRecords, steps, TPlanRead::everyRecord);
        sys::TStringList indexedPage, readPage;
        AddAppointmentPlanPage(indexedPage, day, indexed);
        AddAppointmentPlanPage(readPage, day, read);
        // Stops at the first day that differs; the trace above names it.
        ASSERT_EQ(indexedPage.Text(), readPage.Text());
        EXPECT_EQ(byIndex.Count(), byRecords.Count());
        for (const auto& rows : indexed) planned += rows.size();
    }
    // Empty plans would be equal too, so the days together must hold more visits than there are
    // days.
    EXPECT_GT(planned, days.size()) << "days with several visits planned";
}

}  // namespace
}  // namespace seltest
