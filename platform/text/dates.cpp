// Dates as day numbers from 30.12.1899, the clock tests set, and the short
// date forms the pages and mask edits use.
#include "platform/text/dates.h"

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/text/text.h"

namespace sys {
namespace {

constexpr long long kMSecsPerDay = 86400000LL;

// Days from 01.01.0001 (day 1) to 30.12.1899, the class library's DateDelta.
constexpr long long kDateDelta = 693594;

std::atomic<bool> g_testClockSet{false};
std::atomic<double> g_testClock{0.0};

// Days since 1.1.1 (day 1 is that date) for the proleptic Gregorian calendar.
long long DayNumber(int y, int m, int d) {
    static const int kBefore[2][13] = {
        {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
        {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};
    long long py = y - 1;
    return py * 365 + py / 4 - py / 100 + py / 400 + kBefore[IsLeapYear(y) ? 1 : 0][m] + d;
}

// Whole days and milliseconds of the day, rounded to the millisecond as the
// class library did (so 23:59:59.9996 carries into the next day).
void Split(TDateTime t, long long& days, long long& msOfDay) {
    long long ms = std::llround(t * static_cast<double>(kMSecsPerDay));
    days = ms / kMSecsPerDay;  // toward zero: negative values keep their time positive
    msOfDay = ms % kMSecsPerDay;
    if (msOfDay < 0) msOfDay = -msOfDay;
}

std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
std::string Four(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", v);
    return buf;
}

bool IsDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string StripSpaces(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) throw EConvertError("Invalid argument to date encode");
    return static_cast<TDateTime>(DayNumber(year, month, day) - kDateDelta);
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 ||
        msec > 999)
        throw EConvertError("Invalid argument to time encode");
    long long ms = ((hour * 60LL + min) * 60 + sec) * 1000 + msec;
    return static_cast<TDateTime>(ms) / static_cast<double>(kMSecsPerDay);
}

DateParts DecodeDate(TDateTime d) {
    long long days, ms;
    Split(d, days, ms);
    long long n = days + kDateDelta;  // day number from 1.1.1
    DateParts p;
    if (n < 1) return p;              // before the calendar: all zero
    // Civil-from-days (Gregorian), counting from 1.3.0000.
    long long z = n - 1 + 306;        // days since 1.3.0000 (1.1.1 is day 306)
    long long era = z / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    p.year = static_cast<int>(y + (p.month <= 2 ? 1 : 0));
    return p;
}

void DecodeTime(TDateTime t, int& hour, int& min, int& sec, int& msec) {
    long long days, ms;
    Split(t, days, ms);
    hour = static_cast<int>(ms / 3600000);
    min = static_cast<int>(ms / 60000 % 60);
    sec = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime d) {
    long long days, ms;
    Split(d, days, ms);
    long long n = (days + kDateDelta) % 7;
    if (n < 0) n += 7;
    return static_cast<int>(n) + 1;
}

TDateTime Now() {
    if (g_testClockSet.load()) return g_testClock.load();
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm lt;
    time_t secs = ts.tv_sec;
    localtime_r(&secs, &lt);
    TDateTime date = EncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday);
    int sec = lt.tm_sec > 59 ? 59 : lt.tm_sec;  // a leap second stays inside the minute
    return date + EncodeTime(lt.tm_hour, lt.tm_min, sec, static_cast<int>(ts.tv_nsec / 1000000));
}

TDateTime Date() {
    return std::trunc(Now());
}

void SetTestClock(TDateTime moment) {
    g_testClock.store(moment);
    g_testClockSet.store(true);
}

void ClearTestClock() { g_testClockSet.store(false); }

int ExpandTwoDigitYear(int yy) {
    if (yy < 0 || yy > 99) return yy;
    int current = DecodeDate(Now()).year;
    int lowest = current - 50;
    int y = lowest - ((lowest % 100) + 100) % 100 + yy;
    if (y < lowest) y += 100;
    return y;
}

std::string DateToStr(TDateTime d) {
    DateParts p = DecodeDate(d);
    return Two(p.day) + "." + Two(p.month) + "." + Two(p.year % 100);
}

std::string DateToStr4(TDateTime d) {
    DateParts p = DecodeDate(d);
    return Two(p.day) + "." + Two(p.month) + "." + Four(p.year);
}

std::string DateToStrNoZeros(TDateTime d) {
    DateParts p = DecodeDate(d);
    return std::to_string(p.day) + "." + std::to_string(p.month) + "." + std::to_string(p.year);
}

std::string TimeToStr(TDateTime t) {
    int h, m, s, ms;
    DecodeTime(t, h, m, s, ms);
    return Two(h) + ":" + Two(m);
}

namespace {

enum class YearRule { TwoDigit, Birth };

bool ParseDate(const std::string& s, YearRule rule, TDateTime& out) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = s.find('.', start);
        parts.push_back(StripSpaces(s.substr(start, dot == std::string::npos ? std::string::npos
                                                                               : dot - start)));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 3) return false;
    for (const auto& p : parts)
        if (!IsDigits(p)) return false;
    const std::string& ys = parts[2];
    if (parts[0].size() > 2 || parts[1].size() > 2) return false;
    if (ys.size() != 1 && ys.size() != 2 && ys.size() != 4) return false;
    int day = std::stoi(parts[0]);
    int month = std::stoi(parts[1]);
    int year = std::stoi(ys);
    if (ys.size() <= 2) {
        if (rule == YearRule::TwoDigit) {
            year = ExpandTwoDigitYear(year);
        } else {
            const DateParts today = DecodeDate(Date());
            year = today.year - ((today.year - year) % 100 + 100) % 100;
            if (month > today.month || (month == today.month && day > today.day)) {
                if (year == today.year) year -= 100;
            }
        }
    }
    if (!IsValidDate(year, month, day)) return false;
    out = EncodeDate(year, month, day);
    return true;
}

}  // namespace

bool TryStrToDate(const std::string& s, TDateTime& out) { return ParseDate(s, YearRule::TwoDigit, out); }

bool TryStrToBirthDate(const std::string& s, TDateTime& out) { return ParseDate(s, YearRule::Birth, out); }

TDateTime StrToBirthDate(const std::string& s) {
    TDateTime d;
    if (!TryStrToBirthDate(s, d)) throw EConvertError("'" + s + "' is not a valid date");
    return d;
}

int AgeOn(TDateTime birth, TDateTime day) {
    const DateParts b = DecodeDate(birth);
    const DateParts d = DecodeDate(day);
    int age = d.year - b.year;
    if (d.month < b.month || (d.month == b.month && d.day < b.day)) --age;
    return age;
}

TDateTime StrToDate(const std::string& s) {
    TDateTime d;
    if (!TryStrToDate(s, d)) throw EConvertError("'" + s + "' is not a valid date");
    return d;
}

std::string FormatDateTime(const std::string& format, TDateTime d) {
    DateParts p = DecodeDate(d);
    int hh, nn, ss, ms;
    DecodeTime(d, hh, nn, ss, ms);
    std::string out;
    bool afterHour = false;  // "m" right after an hour means minutes, as in the class library
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '"' || c == '\'') {
            size_t close = format.find(c, i + 1);
            if (close == std::string::npos) close = n;
            out.append(format, i + 1, close - i - 1);
            i = close < n ? close + 1 : n;
            continue;
        }
        char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lc != 'd' && lc != 'm' && lc != 'y' && lc != 'h' && lc != 'n' && lc != 's') {
            out += c;
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < n &&
               std::tolower(static_cast<unsigned char>(format[i + run])) == lc)
            ++run;
        i += run;
        bool two = run >= 2;
        switch (lc) {
            case 'd': out += two ? Two(p.day) : std::to_string(p.day); break;
            case 'm':
                if (afterHour) out += two ? Two(nn) : std::to_string(nn);
                else out += two ? Two(p.month) : std::to_string(p.month);
                break;
            case 'y': out += run <= 2 ? Two(p.year % 100) : Four(p.year); break;
            case 'h': out += two ? Two(hh) : std::to_string(hh); break;
            case 'n': out += two ? Two(nn) : std::to_string(nn); break;
            case 's': out += two ? Two(ss) : std::to_string(ss); break;
        }
        afterHour = lc == 'h';
    }
    return out;
}

}  // namespace sys
