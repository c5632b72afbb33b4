// Dates as the class library kept them (days since 30.12.1899), the short
// date "dd.mm.yy", and one clock that tests set.
#pragma once

#include <string>

namespace sys {

using TDateTime = double;  // whole part: days since 30.12.1899; fraction: time of day

struct DateParts {
    int year = 0, month = 0, day = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
// Raises EConvertError on an impossible date.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
DateParts DecodeDate(TDateTime d);
void DecodeTime(TDateTime t, int& hour, int& min, int& sec, int& msec);
int DayOfWeek(TDateTime d);  // 1 Sunday .. 7 Saturday

// The clock. Now() and Date() read the real local time unless a test has set
// a fixed moment.
TDateTime Now();
TDateTime Date();
void SetTestClock(TDateTime moment);
void ClearTestClock();

// Two-digit year rule: the year ending in yy from 50 years before to 49
// years after the current year (in 2007, 57 -> 1957 and 56 -> 2056).
int ExpandTwoDigitYear(int yy);

// "dd.mm.yy", the short date of the mask edits.
std::string DateToStr(TDateTime d);
// "dd.mm.yyyy".
std::string DateToStr4(TDateTime d);
// "d.m.yyyy" without leading zeros (TodayText of the analytics program).
std::string DateToStrNoZeros(TDateTime d);
// "hh:nn".
std::string TimeToStr(TDateTime t);

// Day, month and year separated by "." (blanks around parts allowed); a year
// of one or two digits follows the two-digit rule. Raises EConvertError
// "'<text>' is not a valid date" otherwise.
TDateTime StrToDate(const std::string& s);
bool TryStrToDate(const std::string& s, TDateTime& out);

// Birth dates read their one- or two-digit year as the latest year ending
// in it whose date is not after today ("15.03.50" is 1950, "03.07.24" is
// 2024 in 2026), so a birth date never lies in the future. Four-digit years
// stand as written. Every age and band reads birth dates through these.
TDateTime StrToBirthDate(const std::string& s);
bool TryStrToBirthDate(const std::string& s, TDateTime& out);
// Full years of age on the given day of someone born on birth.
int AgeOn(TDateTime birth, TDateTime day);

// A few FormatDateTime patterns: d dd m mm yy yyyy h hh n nn s ss and literal
// text; enough for the formats the pages write.
std::string FormatDateTime(const std::string& format, TDateTime d);

}  // namespace sys
