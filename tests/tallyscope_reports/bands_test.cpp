// Age and sex bands: every boundary of the nine groups, the reports' age of
// 365-day years on birth dates read by the birth-date rule, and the sex of a
// card's field.
#include <gtest/gtest.h>

#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"

using namespace tallyscope;

namespace {

sys::TDateTime Day(int y, int m, int d) { return sys::EncodeDate(y, m, d); }

struct BandCase {
    int age, sex, band;  // band -1: the total alone
};

}  // namespace

TEST(AgeSexBands, EveryBoundaryReachesTheTotalAndOneBand) {
    const BandCase cases[] = {
        {0, kMan, bandUnderOne},         {0, kWoman, bandUnderOne},       {1, kWoman, bandOneToSix},
        {6, kMan, bandOneToSix},         {7, kMan, bandSevenTo14},        {14, kWoman, bandSevenTo14},
        {15, kWoman, bandFifteenTo17},   {17, kMan, bandFifteenTo17},     {18, kMan, bandMen18To59},
        {18, kWoman, bandWomen18To54},   {59, kMan, bandMen18To59},       {60, kMan, bandMen60Up},
        {54, kWoman, bandWomen18To54},   {55, kWoman, bandWomen55Up},     {99, kWoman, bandWomen55Up},
        {-1, kMan, -1},                  {40, 2, -1},                     {10, 2, bandSevenTo14},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.age) + ", sex " + std::to_string(c.sex));
        TCountCellList cells;
        cells.AddCells(30);
        AddByAgeGroup("Иванов", cells, 10, c.age, c.sex);
        EXPECT_EQ(AgeSexBand(c.age, c.sex), c.band);
        for (int cell = 0; cell < 30; ++cell) {
            const bool hit = cell == 10 || (c.band >= 0 && cell == 10 + c.band);
            EXPECT_EQ(cells.Value(cell), hit ? 1 : 0) << "cell " << cell;
        }
        EXPECT_EQ(cells.Entries(10), std::vector<std::string>{"Иванов"});
    }
}

TEST(AgeSexBands, CellsCountEventsAndAShortListAddsNothing) {
    TCountCellList cells;
    cells.AddCells(9);
    CountByAgeGroup(cells, 0, 30, kWoman);
    CountByAgeGroup(cells, 0, 30, kWoman);
    EXPECT_EQ(cells.Value(0), 2);
    EXPECT_EQ(cells.Value(bandWomen18To54), 2);
    EXPECT_EQ(cells.Entries(0), (std::vector<std::string>{"", ""}));

    TCountCellList shortList;
    shortList.AddCells(5);  // cells 0..4: the band of a man of 70 is cell 7
    EXPECT_THROW(CountByAgeGroup(shortList, 0, 70, kMan), sys::EListError);
    EXPECT_EQ(shortList.Value(0), 0);
    EXPECT_THROW(shortList.Value(5), sys::EListError);
}

TEST(AgeSexBands, AgeCountsYearsOf365DaysAndBirthsAfterTheReferenceAreNotYetBorn) {
    const sys::TDateTime end = Day(2018, 3, 6);
    struct AgeCase {
        sys::TDateTime birth;
        int counting, diary;
    };
    const AgeCase cases[] = {
        {Day(2000, 3, 10), 18, 18},   // 6570 days: 18 before the birthday
        {Day(2000, 3, 11), 17, 17},
        {end - 365, 1, 1},           {end - 364, 0, 0},   {end, 0, 0},
        {end + 1, 0, 0},             {end + 364, 0, 0},   // up to 364 days after: 0
        {end + 365, -1, -1},         {end + 30 * 365 + 8, -30, -30},  // no 100 added
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(sys::DateToStr4(c.birth));
        EXPECT_EQ(CountingAge(c.birth, end), c.counting);
        EXPECT_EQ(DiaryAge(c.birth, end), c.diary);
        EXPECT_EQ(BornBy(c.birth, end), c.birth <= end);
        // A negative age reaches no band: only the total, were it counted.
        if (c.counting < 0) EXPECT_EQ(AgeSexBand(c.counting, kWoman), -1);
    }
    EXPECT_TRUE(BornBy(end + 0.75, end));  // later that day: born by its end
}

TEST(AgeSexBands, BirthDatesOfTwoDigitYearsNeverLieInTheFuture) {
    sys::SetTestClock(Day(2026, 6, 1) + 0.5);
    const sys::TDateTime today = sys::Date();
    struct BirthCase {
        const char* text;
        int year, band;
    };
    const BirthCase cases[] = {
        {"15.03.25", 2025, bandOneToSix},   // a toddler, not a man of 101
        {"15.03.50", 1950, bandMen60Up},
        {"01.06.26", 2026, bandUnderOne},   // born today
        {"02.06.26", 1926, bandMen60Up},    // tomorrow would be the future
        {"29.02.24", 2024, bandOneToSix},
        {"29.02.00", 2000, bandMen18To59},
    };
    for (const BirthCase& c : cases) {
        SCOPED_TRACE(c.text);
        sys::TDateTime birth = 0;
        ASSERT_TRUE(sys::TryStrToBirthDate(c.text, birth));
        EXPECT_EQ(sys::DecodeDate(birth).year, c.year);
        EXPECT_EQ(AgeSexBand(CountingAge(birth, today), CardSex("Мужской")), c.band);
    }
    sys::TDateTime none;
    EXPECT_FALSE(sys::TryStrToBirthDate("29.02.25", none));  // no such day
    sys::ClearTestClock();
}

TEST(AgeSexBands, ALeapDayBirthTurns18By365DayYearsBeforeItsBirthday) {
    const sys::TDateTime birth = Day(2000, 2, 29);
    EXPECT_EQ(CountingAge(birth, birth + 18 * 365 - 1), 17);
    EXPECT_EQ(CountingAge(birth, birth + 18 * 365), 18);
    EXPECT_LT(birth + 18 * 365, Day(2018, 2, 28));
    EXPECT_EQ(CountingAge(birth, Day(2001, 2, 28)), 1);  // 365 days later
}

TEST(AgeSexBands, OnlyTheExactMaleTextIsAMan) {
    EXPECT_EQ(CardSex("Мужской"), kMan);
    for (const char* other : {"Женский", "", "мужской", "Мужской ", "М"}) EXPECT_EQ(CardSex(other), kWoman) << other;
}
