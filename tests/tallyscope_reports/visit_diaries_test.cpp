// What the diaries of the doctor's visits decide one visit at a time: an
// incomplete record, the band of a patient, and the appointments of the
// next-visit index.
#include <gtest/gtest.h>

#include "period_reports_fixture.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/planning_report.h"
#include "tallyscope/reports/visit_diaries.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

TRecordLines Record(const std::map<int, std::string>& set, int count = 41) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const auto it = set.find(i);
        text += (it == set.end() ? std::string() : it->second) + "\n";
    }
    return TRecordLines(text);
}

}  // namespace

TEST(VisitDiaries, AnIncompleteRecordLacksAFieldUnlessTheNextVisitIsItsOwnDay) {
    const auto complete = fixture::Record("I10", "Гипертензия", "09:00", "09:20", "Эналаприл", "15.02.07");
    struct Case {
        const char* what;
        int line;
        std::string value;
        bool incomplete;
    } cases[] = {
        {"complete", -1, "", false},
        {"no next visit", 28, "  .  .  ", true},
        {"an empty next visit", 28, "", true},
        {"next visit on the visit's day", 28, "10.01.07", false},
        {"no code", 13, "", true},
        {"a code of blanks", 13, "   ", false},
        {"no start", 24, "  :  ", true},
        {"no end", 27, "  :  ", true},
        {"an end half typed", 27, "1 :  ", false},
        {"no medicines", 17, "", true},
    };
    for (const Case& c : cases) {
        std::map<int, std::string> lines = complete;
        if (c.line >= 0) lines[c.line] = c.value;
        EXPECT_EQ(IsIncompleteVisit(Record(lines), "10.01.07"), c.incomplete) << c.what;
    }
    // Next visit on its own day: never listed, whatever else it lacks.
    std::map<int, std::string> bare = {{28, "10.01.07"}};
    EXPECT_FALSE(IsIncompleteVisit(Record(bare), "10.01.07"));
    // A record of 28 lines (an older layout) is never one.
    EXPECT_FALSE(IsIncompleteVisit(Record({}, 28), "10.01.07"));
    EXPECT_TRUE(IsIncompleteVisit(Record({}, 29), "10.01.07"));
}

TEST(VisitDiaries, BandsByAgeAndSex) {
    struct Case {
        int age, sex, band;
    } cases[] = {{-1, kWoman, -1}, {0, kMan, 0},    {1, kWoman, 1},  {6, kMan, 1},    {7, kMan, 2},
                 {14, kWoman, 2},  {15, kMan, 3},   {17, kWoman, 3}, {18, kMan, 4},   {59, kMan, 4},
                 {60, kMan, 6},    {18, kWoman, 5}, {54, kWoman, 5}, {55, kWoman, 7}, {90, kWoman, 7}};
    for (const Case& c : cases) EXPECT_EQ(VisitBand(c.age, c.sex), c.band) << c.age << " " << c.sex;

    TVisitBandRows rows;
    rows.Add(0, 70, kWoman, true, TVisitRow{});
    rows.Add(0, 70, kWoman, true, TVisitRow{});
    rows.Add(0, 40, kMan, false, TVisitRow{});
    EXPECT_EQ(rows.kinds[0].size(), 3u);
    EXPECT_EQ(rows.bands[0][7], (std::vector<int>{0, 1}));
    EXPECT_EQ(rows.bands[0][8], (std::vector<int>{0, 1}));
    EXPECT_EQ(rows.bands[0][4], (std::vector<int>{2}));
}

// The next-visit index: an empty line or "  .  .  " is no appointment, a
// text that is no date and a line without a path are noted; a kind without
// either file has none.
TEST_F(TallyscopeTest, NextVisitsOfTheIndexWithTheirPaths) {
    fixture::WriteNextVisits(root, "5", 0,
                             {{"01.02.07", "2007\\0\\0"}, {"", "2007\\0\\1"}, {"  .  .  ", "2007\\0\\2"},
                              {"00.00.00", "2007\\0\\3"}, {"28.02.07", "..\\0"}, {"15.02.07", "2007\\0\\5"}});
    root.WriteLines(fixture::PatientPath("5", "b_d_1_.txt"), {"2007\\1\\0"});
    TWalkTally tally;
    TPatient patient(PatientRegistryFolder(), "5", &tally);
    const std::vector<TIndexEntry>* plans = patient.NextVisits(0);
    ASSERT_NE(plans, nullptr);
    ASSERT_EQ(plans->size(), 2u);
    EXPECT_EQ((*plans)[0].path, "2007\\0\\0");
    EXPECT_EQ((*plans)[0].date, sys::EncodeDate(2007, 2, 1));
    EXPECT_EQ((*plans)[1].line, 5);
    EXPECT_EQ(tally.skippedRecords, 2);
    EXPECT_EQ(patient.NextVisits(1), nullptr);
    EXPECT_EQ(patient.NextVisits(2), nullptr);
}

// An appointment on the first or the last day of the period is due in it;
// one a day outside is not.
TEST_F(TallyscopeTest, AppointmentsOnThePeriodsBoundsAreDueInIt) {
    fixture::WriteCard(root, "5", "Женский", "01.01.80");
    fixture::WriteStatExtra(root, "5");
    fixture::WriteVisitIndexes(root, "5", {{3, {{"01.01.07", "2007\\3\\0"}, {"02.01.07", "2007\\3\\1"},
                                                {"03.01.07", "2007\\3\\2"}, {"04.01.07", "2007\\3\\3"}}}});
    for (int e = 0; e < 4; ++e) fixture::WriteVisit(root, "5", "2007\\3\\" + std::to_string(e), {});
    fixture::WriteNextVisits(root, "5", 3,
                             {{"31.01.07", "2007\\3\\0"}, {"01.02.07", "2007\\3\\1"}, {"28.02.07", "2007\\3\\2"},
                              {"01.03.07", "2007\\3\\3"}});
    class Planning : public TPlanningCounter {
    public:
        using TPlanningCounter::TPlanningCounter;
        using TPlanningCounter::Gather;
    } counter(sys::Date());
    TWalkPeriod period;
    period.begin = sys::EncodeDate(2007, 2, 1);
    period.end = sys::EncodeDate(2007, 2, 28);
    TPatient patient(PatientRegistryFolder(), "5", nullptr);
    std::vector<std::pair<int, TVisitRow>> rows;
    counter.Gather(patient, period, rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, 3);
    EXPECT_EQ(rows[0].second.visitDate, "02.01.07");
    EXPECT_EQ(rows[1].second.visitDate, "03.01.07");
}
