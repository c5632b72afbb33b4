// Day numbers, the two-digit-year rule, short dates and the test clock.
#include "platform/text/dates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/text.h"

namespace {

class DatesTest : public ::testing::Test {
protected:
    void SetClock(int y, int m, int d) { sys::SetTestClock(sys::EncodeDate(y, m, d) + 0.5); }
    void TearDown() override { sys::ClearTestClock(); }
};

TEST_F(DatesTest, DayNumbersMatchTheClassLibrary) {
    EXPECT_EQ(sys::EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(sys::EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(sys::EncodeDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(sys::EncodeDate(1899, 12, 29), -1.0);
    EXPECT_EQ(sys::DayOfWeek(sys::EncodeDate(1899, 12, 30)), 7);  // Saturday
    EXPECT_EQ(sys::DayOfWeek(sys::EncodeDate(2007, 12, 21)), 6);  // Friday
    EXPECT_EQ(sys::DayOfWeek(sys::EncodeDate(2024, 3, 3)), 1);    // Sunday
    EXPECT_EQ(sys::DayOfWeek(sys::EncodeDate(1899, 12, 24)), 1);
}

TEST_F(DatesTest, EncodeDecodeRoundTripOverTwoCenturies) {
    int expected = static_cast<int>(sys::EncodeDate(1890, 1, 1));
    for (int y = 1890; y <= 2110; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= sys::DaysInMonth(y, m); ++d) {
                sys::TDateTime t = sys::EncodeDate(y, m, d);
                ASSERT_EQ(t, expected++) << d << "." << m << "." << y;  // consecutive days
                // Before 30.12.1899 the fraction counts away from zero, as the class library kept it.
                sys::DateParts p = sys::DecodeDate(t >= 0 ? t + 0.75 : t - 0.75);
                ASSERT_EQ(p.year, y);
                ASSERT_EQ(p.month, m);
                ASSERT_EQ(p.day, d);
                ASSERT_EQ(sys::StrToDate(sys::DateToStr4(t)), t);
            }
}

TEST_F(DatesTest, ImpossibleDatesAreRejected) {
    EXPECT_TRUE(sys::IsValidDate(2000, 2, 29));
    EXPECT_FALSE(sys::IsValidDate(1900, 2, 29));
    EXPECT_FALSE(sys::IsValidDate(2007, 4, 31));
    EXPECT_FALSE(sys::IsValidDate(2007, 13, 1));
    EXPECT_FALSE(sys::IsValidDate(0, 1, 1));
    EXPECT_THROW(sys::EncodeDate(2007, 2, 29), sys::EConvertError);
    EXPECT_THROW(sys::EncodeTime(24, 0, 0, 0), sys::EConvertError);
}

TEST_F(DatesTest, TwoDigitYearWindowAroundThePivot) {
    struct Case { int now, yy, year; };
    const Case cases[] = {
        {2007, 57, 1957}, {2007, 56, 2056}, {2007, 0, 2000}, {2007, 7, 2007}, {2007, 99, 1999},
        {2050, 0, 2000},  {2050, 99, 2099}, {2049, 99, 1999}, {1999, 49, 1949}, {1999, 48, 2048},
        {1999, 50, 1950}, {2000, 50, 1950}, {2000, 49, 2049},
    };
    for (const auto& c : cases) {
        SetClock(c.now, 6, 1);
        EXPECT_EQ(sys::ExpandTwoDigitYear(c.yy), c.year) << "in " << c.now << ": " << c.yy;
    }
}

TEST_F(DatesTest, BirthDatesNeverLieInTheFuture) {
    SetClock(2026, 12, 26);
    struct Case { const char* text; int year; };
    const Case cases[] = {
        {"15.03.50", 1950}, {"03.07.24", 2024}, {"01.01.25", 2025}, {"26.12.26", 2026},
        {"27.12.26", 1926}, {"31.12.99", 1999}, {"29.02.24", 2024}, {"05.05.1930", 1930},
    };
    for (const auto& c : cases) {
        sys::TDateTime d;
        ASSERT_TRUE(sys::TryStrToBirthDate(c.text, d)) << c.text;
        EXPECT_EQ(sys::DecodeDate(d).year, c.year) << c.text;
    }
    sys::TDateTime d;
    EXPECT_FALSE(sys::TryStrToBirthDate("  .  .  ", d));
    EXPECT_FALSE(sys::TryStrToBirthDate("30.02.50", d));
    EXPECT_THROW(sys::StrToBirthDate("00.00.00"), sys::EConvertError);
}

TEST_F(DatesTest, AgeCountsWholeYearsUpToTheBirthday) {
    const auto on = [](int y, int m, int d) { return sys::EncodeDate(y, m, d); };
    EXPECT_EQ(sys::AgeOn(on(1950, 3, 15), on(2026, 3, 14)), 75);
    EXPECT_EQ(sys::AgeOn(on(1950, 3, 15), on(2026, 3, 15)), 76);
    EXPECT_EQ(sys::AgeOn(on(2024, 2, 29), on(2025, 2, 28)), 0);
    EXPECT_EQ(sys::AgeOn(on(2024, 2, 29), on(2025, 3, 1)), 1);
    EXPECT_EQ(sys::AgeOn(on(2026, 12, 26), on(2026, 12, 26)), 0);
}

TEST_F(DatesTest, StrToDateReadsDayMonthYear) {
    SetClock(2007, 12, 21);
    struct Case { const char* text; int y, m, d; };
    const Case cases[] = {
        {"21.12.07", 2007, 12, 21}, {"01.01.57", 1957, 1, 1}, {"01.01.56", 2056, 1, 1},
        {"1.2.1956", 1956, 2, 1},   {"29.02.2000", 2000, 2, 29}, {" 5 . 6 . 7 ", 2007, 6, 5},
        {"05.06.0007", 7, 6, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::StrToDate(c.text), sys::EncodeDate(c.y, c.m, c.d)) << c.text;
}

TEST_F(DatesTest, StrToDateRejectsWithTheMessage) {
    SetClock(2007, 12, 21);
    const char* bad[] = {"  .  .  ", "", "21.12", "21.12.07.", "1.2.3.4", "21-12-07", "31.02.07",
                         "00.01.07", "1.13.07", "1.2.123", "1.2.20071", "a.b.c", "1 2.3.07",
                         "-1.2.07", "+1.2.07", "123.1.2007"};
    for (const char* text : bad) {
        sys::TDateTime d = 42;
        EXPECT_FALSE(sys::TryStrToDate(text, d)) << text;
        EXPECT_EQ(d, 42) << text;
        try {
            sys::StrToDate(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const sys::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid date");
        }
    }
}

TEST_F(DatesTest, ShortFormsAndFormatPatterns) {
    sys::TDateTime t = sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(9, 4, 7, 0);
    EXPECT_EQ(sys::DateToStr(t), "05.03.07");
    EXPECT_EQ(sys::DateToStr4(t), "05.03.2007");
    EXPECT_EQ(sys::DateToStrNoZeros(t), "5.3.2007");
    EXPECT_EQ(sys::TimeToStr(t), "09:04");
    EXPECT_EQ(sys::DateToStr(sys::EncodeDate(2000, 11, 30)), "30.11.00");
    struct Case { const char* format; const char* text; };
    const Case cases[] = {
        {"dd.mm.yyyy", "05.03.2007"}, {"d.m.yy", "5.3.07"}, {"hh:nn:ss", "09:04:07"},
        {"h:n", "9:4"}, {"hh:mm", "09:04"}, {"dd.mm.yy hh:mm", "05.03.07 09:04"},
        {"yyyy\"г.\" d", "2007г. 5"}, {"'dd' dd", "dd 05"}, {"Дата: dd/mm", "Дата: 05/03"},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::FormatDateTime(c.format, t), c.text) << c.format;
}

TEST_F(DatesTest, TimeRoundsToTheMillisecondAndCarriesIntoTheDay) {
    sys::TDateTime almost = sys::EncodeDate(2007, 12, 31) + 0.9999999999;
    int h, m, s, ms;
    sys::DecodeTime(almost, h, m, s, ms);
    EXPECT_EQ(h * 10000000 + m * 100000 + s * 1000 + ms, 0);
    EXPECT_EQ(sys::DateToStr4(almost), "01.01.2008");
    sys::DecodeTime(sys::EncodeTime(23, 59, 59, 999), h, m, s, ms);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(m, 59);
    EXPECT_EQ(s, 59);
    EXPECT_EQ(ms, 999);
}

TEST_F(DatesTest, TheClockIsFixedByTestsAndOtherwiseReal) {
    sys::TDateTime moment = sys::EncodeDate(2007, 12, 21) + sys::EncodeTime(14, 30, 0, 0);
    sys::SetTestClock(moment);
    EXPECT_EQ(sys::Now(), moment);
    EXPECT_EQ(sys::Date(), sys::EncodeDate(2007, 12, 21));
    sys::ClearTestClock();
    sys::TDateTime now = sys::Now();
    EXPECT_GT(now, sys::EncodeDate(2020, 1, 1));
    EXPECT_LT(now, sys::EncodeDate(2200, 1, 1));
    EXPECT_EQ(sys::Date(), std::floor(sys::Now()));
}

}  // namespace
