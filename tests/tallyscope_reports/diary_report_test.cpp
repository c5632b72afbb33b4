// The doctor's diary 039 over the fixture district of two periods: every
// day row and total of both parts on the pages, table "39" and its archives
// (read back through the table layer and by an independent reader), the
// hours arithmetic, and a period that ends before it begins.
#include "official_forms_fixture.h"
#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/reports/diary_report.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

// Columns 1 to 25 of each day, then the totals row (see the fixture's table).
const std::vector<Lines> kFirst = {
    {"01.02.07", "0:50", "2", "1", "1", "0:50", "1", "1", "0", "0:15", "3", "0", "1",
     "01.02.07", "0", "2", "0", "1", "1", "0", "1", "1", "1", "0", "1:55"},
    {"02.02.07", "0", "0", "0", "0", "0:40", "1", "0", "0", "0", "0", "1", "0",
     "02.02.07", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0:40"},
    {"03.02.07", "0:55", "2", "1", "1", "0", "0", "0", "0", "0", "1", "1", "0",
     "03.02.07", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0:30", "1:25"},
    {"Итого", "1:45", "4", "2", "2", "1:30", "2", "1", "0", "0:15", "4", "2", "1",
     "Итого", "1", "2", "1", "1", "1", "0", "1", "1", "1", "0:30", "4:00"},
};
const std::vector<Lines> kSecond = {
    {"01.03.07", "1:05", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0",
     "01.03.07", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1:05"},
    {"02.03.07", "0", "0", "0", "0", "0:20", "1", "0", "1", "1:50", "0", "0", "1",
     "02.03.07", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0:40", "2:50"},
    // 65 minutes of ambulatory visits in all: 1:05, as the day prints them.
    {"Итого", "1:05", "1", "1", "0", "0:20", "1", "0", "1", "1:50", "0", "0", "1",
     "Итого", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0:40", "3:55"},
};

// Table "39" as the page's columns: DATE, N2..N13 are columns 1 to 13 and
// N14..N23 columns 15 to 24; the hours fields keep "0:0" for none.
Lines TableRow(const Lines& day) {
    Lines row;
    for (int c = 1; c <= 24; ++c) {
        if (c == 14) continue;
        std::string v = day[static_cast<size_t>(c - 1)];
        if ((c == 2 || c == 6 || c == 10 || c == 24) && v == "0") v = "0:0";
        row.push_back(v);
    }
    return row;
}

class DiaryTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        fixture::WriteDiaryDistrict(root);
        WritePeriods("ik", {"01.02.07", "01.03.07", "05.02.07"}, {"03.02.07", "02.03.07", "01.02.07"});
    }
    void Run(std::initializer_list<int> ticked) {
        InEditor("Дневник работы 0/39у-ВОП", [&] {
            for (int row : ticked) Form2->CheckListBox1.UserToggle(row);
            Form2->ToolButton1.UserClick();
        });
    }
    std::string Live() const { return root.PathOf(Own("db\\39\\39.dbf")); }
};

}  // namespace

TEST_F(DiaryTest, EveryDayAndTotalOfTwoPeriodsOnThePagesInTheTableAndItsArchives) {
    Run({0, 1});
    EXPECT_TRUE(host.Errors().empty());
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(fixture::DiaryPageRows(root.ReadLines("Base\\report_ik_0_.htm")), kFirst);
    EXPECT_EQ(fixture::DiaryPageRows(root.ReadLines("Base\\report_ik_1_.htm")), kSecond);

    const std::string first = root.PathOf(Own("db\\39\\39\\39_01_02_07_03_02_07_.dbf"));
    const std::string second = root.PathOf(Own("db\\39\\39\\39_01_03_07_02_03_07_.dbf"));
    EXPECT_EQ(sys::ReadFileBytes(second), sys::ReadFileBytes(Live()));
    for (const auto& [path, expected] : {std::pair{Live(), &kSecond}, std::pair{first, &kFirst}}) {
        SCOPED_TRACE(path);
        std::vector<Lines> want;
        for (size_t d = 0; d + 1 < expected->size(); ++d) want.push_back(TableRow((*expected)[d]));
        std::vector<Lines> got;
        for (const std::string& record : fixture::TableRecords(path)) {
            sys::TStringList fields;
            common::SplitString("|", record + "|", fields);
            got.push_back(fields.Items());
        }
        EXPECT_EQ(got, want);
        // The independent reader: the fields as installed, and the same rows.
        const Lines read = fixture::DbfreadLines(path);
        ASSERT_EQ(read.size(), want.size() + 2) << (read.empty() ? "" : read.back());
        EXPECT_EQ(read[0], "ldid 201");
        EXPECT_EQ(read[1].substr(0, 24), "DATE:C:8:0 N2:C:8:0 N3:F");
        for (size_t d = 0; d < want.size(); ++d) {
            sys::TStringList fields;
            common::SplitString("|", read[d + 2] + "|", fields);
            Lines values = fields.Items();
            for (std::string& v : values)
                if (v.size() > 2 && v.compare(v.size() - 2, 2, ".0") == 0) v.resize(v.size() - 2);
            EXPECT_EQ(values, want[d]);
        }
    }
    const std::string index = root.ReadFile("Base\\anal_report_ik_.htm");
    for (const char* link : {"report_ik_0_.htm", "report_ik_1_.htm", "report_ik_2_.htm"})
        EXPECT_NE(index.find(link), std::string::npos) << link;
    EXPECT_FALSE(Form3->Visible());
}

TEST_F(DiaryTest, PageHeadContentsAndSections) {
    Run({1});
    const Lines page = root.ReadLines("Base\\report_ik_1_.htm");
    ASSERT_GT(page.size(), 30u);
    EXPECT_EQ(page[12], "Отчет по работе врача общей практики за период 01.03.07 - 02.03.07 <br>");
    EXPECT_EQ(page[14], "Дата состовления дневника 5.3.2007");
    const Lines contents(page.begin() + 16, page.begin() + 26);
    EXPECT_EQ(contents,
              (Lines{"<b>Содержание</b>", "<ul>", "<li>",
                     "<a href=\"#cont1\"><b>Дневник работы 0/39у-ВОП. 1 часть</b></a> - Количественные характеристики "
                     "работы врача общей практики.",
                     "</li>", "<li>",
                     "<a href=\"#cont2\"><b>Дневник работы 0/39у-ВОП. 2 часть</b></a> - Количественные характеристики "
                     "работы врача общей практики.",
                     "</li>", "</ul>", "<a name=\"cont1\"><a href=\"#cont0\"><h1>Дневник работы 0/39у-ВОП 1 часть</h1></a>"}));
    EXPECT_EQ(page[27], "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">");
    EXPECT_EQ(Lines(page.begin() + 28, page.begin() + 32),
              (Lines{"<tr >", "<td width=\"7%\" valign=\"top\">", "<b>Число месяца</b>", "</td>"}));
    const auto second = std::find(page.begin(), page.end(),
                                  "<a name=\"cont2\"><a href=\"#cont0\"><h1>Дневник работы 0/39у-ВОП 2 часть</h1></a>");
    ASSERT_NE(second, page.end());
    EXPECT_EQ((second + 1)->substr(0, 46), "<b>Дневник работы 0/39у-ВОП. 2 часть</b><br>  ");
    EXPECT_EQ(page.back(), "</htm>");
}

TEST_F(DiaryTest, APeriodEndingBeforeItBeginsGivesEmptyTablesAndEmptiesTable39) {
    Run({0});
    ASSERT_EQ(fixture::TableRecords(Live()).size(), 3u);
    Run({2});
    EXPECT_TRUE(host.Errors().empty());
    const std::vector<Lines> rows = fixture::DiaryPageRows(root.ReadLines("Base\\report_ik_2_.htm"));
    EXPECT_EQ(rows, (std::vector<Lines>{{"Итого", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "Итого",
                                         "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0:00"}}));
    EXPECT_TRUE(fixture::TableRecords(Live()).empty());
    EXPECT_TRUE(root.FileExists(Own("db\\39\\39\\39_05_02_07_01_02_07_.dbf")));
}

TEST_F(DiaryTest, WithoutTheTableFileOnlyThePageIsWritten) {
    sys::DeleteFile(Live());
    Run({1});
    EXPECT_TRUE(host.Errors().empty());
    EXPECT_EQ(fixture::DiaryPageRows(root.ReadLines("Base\\report_ik_1_.htm")), kSecond);
    EXPECT_FALSE(root.FileExists(Own("db\\39\\39.dbf")));
    EXPECT_FALSE(root.DirectoryExists(Own("db\\39\\39")));
}

TEST(DiaryHours, DayTextsAndTotals) {
    EXPECT_EQ(DiaryHoursSum({"1:40", "2:35"}), "4:15");
    EXPECT_EQ(DiaryHoursSum({"0:30", "0:35"}), "1:05");  // two-digit minutes, as the days
    EXPECT_EQ(DiaryHoursSum({"1:05"}), "1:05");
    EXPECT_EQ(DiaryHoursSum({"12:5", "0:55"}), "13:00");
    EXPECT_EQ(DiaryHoursSum({"0", "0", "0", "0"}), "0:00");
    EXPECT_EQ(DiaryHoursTotal({}), "0");
    EXPECT_EQ(DiaryHoursTotal({"0", "0"}), "0:00");
    EXPECT_EQ(DiaryHoursTotal({"10:50", "3:05", "0"}), "13:55");

    TCountCellList durations;
    durations.AddCells(3);
    double from = 0, to = 0;
    auto add = [&](int day, const char* start, const char* end) {
        ASSERT_TRUE(TryVisitTime(start, from));
        ASSERT_TRUE(TryVisitTime(end, to));
        durations.Add(day, std::to_string(to - from));
    };
    add(0, "09:00", "09:30");
    add(0, "10:00", "10:45");
    add(1, "23:00", "23:59");
    add(1, "08:00", "22:30");
    add(2, "12:00", "11:00");  // ends before it starts: no time
    EXPECT_EQ(DiaryHoursText(durations, 0), "1:15");
    EXPECT_EQ(DiaryHoursText(durations, 1), "15:29");
    EXPECT_EQ(DiaryHoursText(durations, 2), "0");
}

// Index lines are matched to the days by their text; a line's date may pass
// a day over only where the text could not have matched it either.
TEST_F(TallyscopeTest, DiaryDaysPassOverOnlyLinesThatCannotMatch) {
    const TDiaryDays days(sys::EncodeDate(2007, 2, 1), sys::EncodeDate(2007, 2, 3));
    EXPECT_TRUE(days.MayHold(sys::EncodeDate(2007, 2, 1)));
    EXPECT_TRUE(days.MayHold(sys::EncodeDate(2007, 2, 3)));
    EXPECT_FALSE(days.MayHold(sys::EncodeDate(2007, 2, 4)));
    EXPECT_FALSE(days.MayHold(sys::EncodeDate(2007, 1, 31)));
    // In 1950 the key 01.02.50 is the text of a date the rule reads as 2050.
    const TDiaryDays old(sys::EncodeDate(1950, 2, 1), sys::EncodeDate(1950, 2, 2));
    EXPECT_EQ(old.DayOf("01.02.50"), 0);
    EXPECT_TRUE(old.MayHold(sys::EncodeDate(2050, 2, 1)));
}

// The diary takes the paths of the visits it reads by line; the paths file
// is read once whether a report asks for its lines or for the whole index.
TEST_F(TallyscopeTest, AnIndexPathAndTheWholeIndexReadThePathsOnce) {
    fixture::WriteIndex(root, "5", 0, {{"01.02.07", "2007\\0\\0"}, {"02.02.07", "..\\..\\1\\2007\\0\\0"}});
    std::vector<std::string> reads;
    TWalkTally tally;
    TPatient patient(PatientRegistryFolder(), "5", &tally);
    patient.readLog = &reads;
    EXPECT_EQ(patient.IndexPath(0, 0), "2007\\0\\0");
    EXPECT_EQ(patient.IndexPath(0, 1), "");  // leads out of the folder
    EXPECT_EQ(patient.IndexPath(0, 2), "");  // no such line
    EXPECT_EQ(patient.IndexPath(1, 0), "");  // no such file
    ASSERT_NE(patient.Index(0), nullptr);
    EXPECT_EQ(patient.Index(0)->size(), 1u);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), PatientRegistryFolder() + "\\5\\d_b_0_.txt"), 1);
    // Both faults are of one file: told once, with the number of the others.
    EXPECT_EQ(tally.skippedRecords, 1);
    EXPECT_EQ(tally.notes, (std::vector<std::string>{
                               "Client\\Patient\\5\\d_b_0_.txt, строка 2: нет пути записи (и ещё в этом файле: 1)"}));
}
