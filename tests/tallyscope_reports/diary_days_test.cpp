// The diary day readers on a fixture diary: the first visit of a day only,
// both times needed, the check lists, adults and children by age, older
// records and damaged times skipped and told, operations with surgeons.
#include <cmath>

#include "district_fixture.h"
#include "tallyscope/reports/diary_days.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

std::vector<int> Values(const TCountCellList& cells) {
    std::vector<int> v;
    for (int i = 0; i < cells.Count(); ++i) v.push_back(cells.Value(i));
    return v;
}

std::map<int, std::string> Times(const char* start, const char* end) {
    return {{visitline::kStart, start}, {visitline::kEnd, end}};
}

std::map<int, std::string> With(std::map<int, std::string> lines, int line, const std::string& text) {
    lines[line] = text;
    return lines;
}

// The clock is at 5 March 2007; the diary covers 1 to 3 February 2007.
class DiaryDaysTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        using namespace fixture;
        // 1: an adult with ambulatory visits every day, one of them twice.
        WriteCard(root, "1", "Мужской", "01.01.80");
        WriteIndex(root, "1", 0,
                   {{"01.02.07", "2007\\0\\0"}, {"01.02.07", "2007\\0\\1"}, {"02.02.07", "2007\\0\\2"},
                    {"03.02.07", "2007\\0\\3"}, {"04.02.07", "2007\\0\\4"}});
        auto first = Times("09:00", "09:20");
        first[visitline::kDiseaseKind] = "По поводу острых заболеваний&";
        first[visitline::kManipulations] = "Инъекция&Перевязка&";
        first[visitline::kMeasures] = "Гигиеническое воспитание&Реабилитация&";
        first[visitline::kEmergency] = "Внезапное заболевание&прочие&Другое&";
        WriteVisit(root, "1", "2007\\0\\0", first);
        WriteVisit(root, "1", "2007\\0\\1", With(Times("10:00", "10:30"), visitline::kManipulations, "Инъекция&"));
        WriteVisit(root, "1", "2007\\0\\2", With(Times("09:00", "  :  "), visitline::kManipulations, "Инъекция&"));
        auto third = Times("11:00", "11:45");
        third[visitline::kDiseaseKind] = "По поводу острых заболеваний&По поводу обострений хронических&";
        third[visitline::kObservations] = "Давление&";
        WriteVisit(root, "1", "2007\\0\\3", third);
        WriteVisit(root, "1", "2007\\0\\4", Times("08:00", "08:10"));
        WriteIndex(root, "1", 1, {{"02.02.07", "2007\\1\\0"}});
        WriteVisit(root, "1", "2007\\1\\0",
                   With(Times("12:00", "12:40"), visitline::kDiseaseKind, "По поводу обострений хронических&"));
        WriteIndex(root, "1", 2, {{"01.02.07", "2007\\2\\0"}});
        WriteVisit(root, "1", "2007\\2\\0", Times("13:00", "13:15"), 36);
        root.WriteLines(PatientPath("1", "operation.txt"),
                        {"02.02.07^Аппендэктомия^^K35.8^^^^^^^^^^^^Хирургов Х.Х.%^^",
                         "02.02.07^Грыжесечение^^K40^^^^^^^^^^^^Хирургов Х.Х.%^^",
                         "03.02.07^Грыжесечение^^K40^^^^^^^^^^^^^^", "03.02.07^короткая^"});

        // 2: 17 by 365-day years, home visits for prevention and for illness.
        WriteCard(root, "2", "Женский", "10.03.89");
        WriteIndex(root, "2", 1, {{"01.02.07", "2007\\1\\0"}, {"03.02.07", "2007\\1\\1"}});
        WriteVisit(root, "2", "2007\\1\\0", Times("14:00", "14:30"));
        WriteVisit(root, "2", "2007\\1\\1",
                   With(Times("14:00", "14:30"), visitline::kHomeVisitPurpose, "По поводу заболевания&"));
        // 3: 18 already, a home visit: no child list.
        WriteCard(root, "3", "Мужской", "01.03.89");
        WriteIndex(root, "3", 1, {{"02.02.07", "2007\\1\\0"}});
        WriteVisit(root, "3", "2007\\1\\0", Times("15:00", "15:20"));
        // 4: no card: counted, but not as an adult.
        WriteIndex(root, "4", 0, {{"01.02.07", "2007\\0\\0"}});
        WriteVisit(root, "4", "2007\\0\\0", Times("16:00", "16:05"));
        // 5: an older 31-line record and a time that is no time.
        WriteCard(root, "5", "Женский", "01.01.70");
        WriteIndex(root, "5", 0, {{"01.02.07", "2005\\0\\0"}, {"02.02.07", "2007\\0\\0"}});
        WriteVisit(root, "5", "2005\\0\\0", Times("09:00", "09:10"), 31);
        WriteVisit(root, "5", "2007\\0\\0", Times("9x:00", "10:00"));
    }
    sys::TDateTime begin = sys::EncodeDate(2007, 2, 1), end = sys::EncodeDate(2007, 2, 3);
};

}  // namespace

TEST_F(DiaryDaysTest, AmbulatoryVisitsCountTheFirstVisitOfADayWithBothTimes) {
    TDiaryDayCells cells;
    TWalkTally tally;
    int steps = 0;
    ReadDiaryDays(dtAmbulatory, sys::TStringList{"1", "4", "5"}, begin, end, cells, &tally, [&] { ++steps; });
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Values(cells.Durations), (std::vector<int>{2, 0, 1}));
    EXPECT_NEAR(DiaryDuration(cells.Durations.Entries(0)[0]), 20.0 / 1440, 1e-9);
    EXPECT_NEAR(DiaryDuration(cells.Durations.Entries(2)[0]), 45.0 / 1440, 1e-9);
    EXPECT_EQ(Values(cells.Adults), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(Values(cells.AcuteCases), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(Values(cells.ChronicCases), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Values(cells.Manipulations), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(Values(cells.Observations), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Values(cells.HygieneEducation), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Values(cells.Rehabilitation), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Values(cells.SuddenIllness), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Values(cells.OtherEmergencies), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Values(cells.Accidents), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Values(cells.Childbirth), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(cells.ChildIllness.Count(), 0);  // lists of other kinds stay uncreated
    EXPECT_EQ(tally.skippedRecords, 2);
    EXPECT_EQ(tally.notes, (Lines{"Client\\Patient\\5\\2005\\0\\0\\d.txt: строк 31 (старый формат)",
                                  "Client\\Patient\\5\\2007\\0\\0\\d.txt: время приема \"9x:00\" - \"10:00\" не читается"}));
}

TEST_F(DiaryDaysTest, HomeVisitsOfChildrenGoByPurposeAndAdultsByDiseaseKind) {
    TDiaryDayCells cells;
    ReadDiaryDays(dtHomeVisit, sys::TStringList{"1", "2", "3"}, begin, end, cells);
    EXPECT_EQ(Values(cells.Durations), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(Values(cells.ChildPrevention), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Values(cells.ChildIllness), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Values(cells.ChronicCases), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Values(cells.AcuteCases), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(cells.Adults.Count(), 0);
}

TEST_F(DiaryDaysTest, DispensaryRecordsNeedFewerLinesAndOtherPeriodsMakeTheirCells) {
    TDiaryDayCells dispensary;
    ReadDiaryDays(dtDispensaryVisit, sys::TStringList{"1"}, begin, end, dispensary);
    EXPECT_EQ(Values(dispensary.Durations), (std::vector<int>{1, 0, 0}));

    TDiaryDayCells oneDay;
    ReadDiaryDays(dtAmbulatory, sys::TStringList{"1"}, begin, begin, oneDay);
    EXPECT_EQ(Values(oneDay.Durations), (std::vector<int>{1}));

    TDiaryDayCells none;
    TWalkTally tally;
    ReadDiaryDays(dtAmbulatory, sys::TStringList{"1", "5"}, end, begin, none, &tally);
    EXPECT_EQ(none.Durations.Count(), 0);
    EXPECT_TRUE(tally.Clean());  // nothing of the visits was read
}

TEST_F(DiaryDaysTest, OperationsWithSurgeonsCountOncePerPatientAndDay) {
    TCountCellList cells;
    TWalkTally tally;
    ReadOperationDays(sys::TStringList{"1", "4"}, begin, end, cells, &tally);
    EXPECT_EQ(Values(cells), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(tally.notes, (Lines{"Client\\Patient\\1\\operation.txt, строка 4: полей 2 вместо 16"}));
}

TEST(DiaryDayKeys, AreTheShortDatesTheIndexesHold) {
    EXPECT_EQ(DiaryDayKey(sys::EncodeDate(2007, 3, 5)), "05.03.07");
    EXPECT_EQ(DiaryDayKey(sys::EncodeDate(1999, 12, 31)), "31.12.99");
    const TDiaryDays days(sys::EncodeDate(2007, 2, 27), sys::EncodeDate(2007, 3, 1));
    ASSERT_EQ(days.Count(), 3);
    EXPECT_EQ(days.Key(2), "01.03.07");
    EXPECT_EQ(days.DayOf("28.02.07"), 1);
    EXPECT_EQ(days.DayOf("1.3.07"), -1);  // keys are compared as texts
    double t = 0;
    EXPECT_TRUE(TryVisitTime(" 9:05", t));
    EXPECT_NEAR(t, 545.0 / 1440, 1e-12);
    EXPECT_FALSE(TryVisitTime("24:00", t));
    EXPECT_FALSE(TryVisitTime("  :  ", t));
}
