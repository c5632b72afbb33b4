// The doctor's diary 0/39у-ВОП of a period: per day of the period the
// hours and visits of the four visit kinds and the patients operated on,
// counted from the visits of the patients who had that kind of visit in the
// period; its report page in two parts, table "39" (one row per day) and the
// period's archive copy, and the generator of report code ik.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/diary_days.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

inline constexpr int kDiaryColumns = 25;

// The cells of one period: the days, the day cells of the four visit kinds
// (ambulatory, home, dispensary, preventive) and the operation days.
struct TDiaryPeriod {
    TDiaryPeriod(sys::TDateTime begin, sys::TDateTime end) : days(begin, end) {}
    TDiaryDays days;
    std::array<TDiaryDayCells, 4> kinds;
    TCountCellList operations;
};

// The count of one run: a patient with a visit of a kind in a period gives
// that period its visits of the kind, and one with an ambulatory visit its
// operations; Today is the reference date of the ages.
class TDiaryCounter : public TPatientCounter {
public:
    explicit TDiaryCounter(sys::TDateTime today) : today_(today) {}
    void Prepare(const std::vector<TWalkPeriod>& periods);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TDiaryPeriod& Period(int index) const { return *periods_.at(static_cast<size_t>(index)); }

private:
    sys::TDateTime today_;
    std::vector<std::unique_ptr<TDiaryPeriod>> periods_;
};

// Hours of the visits of a Durations cell: "0" for none, else hours without
// a leading zero and two-digit minutes (1:05). A visit that ends before it
// starts adds no time.
std::string DiaryHoursText(const TCountCellList& durations, int day);
// Hours texts added up, hours and minutes apart: hours without a leading
// zero and two-digit minutes (12:05), as the day cells print them; "0"
// texts count nothing. Sum gives "0:00" for no text, Total "0" (a column of
// a period without days).
std::string DiaryHoursSum(const std::vector<std::string>& texts);
std::string DiaryHoursTotal(const std::vector<std::string>& texts);

// The 25 columns of day Day (index c - 1 holds column c), as the page
// prints them.
std::vector<std::string> DiaryDayColumns(const TDiaryPeriod& period, int day);

// A period's columns: one row per day, then the totals row ("Итого" in
// columns 1 and 14).
struct TDiaryColumns {
    std::vector<std::vector<std::string>> days;
    std::vector<std::string> totals;
};
TDiaryColumns DiaryColumns(const TDiaryPeriod& period);
// The same from the day rows alone (the print of the diary window, from
// table "39"): the totals row added up from them.
TDiaryColumns DiaryColumnsOfDays(std::vector<std::vector<std::string>> days);
// An hours text of the table as a day cell prints it: exactly one ":"
// between hours and minutes, else no hours ("0"); "0" for none, otherwise
// hours and two-digit minutes (1:05).
std::string DiaryHoursOfText(const std::string& text);
// Column C (0-based) of the 25 holds hours.
bool IsDiaryHoursColumn(int c);

// The page report_ik_<n>_.htm of the period PeriodBegin - PeriodEnd.
void BuildDiaryPage(sys::TStringList& page, const TDiaryColumns& columns, int n);
// Empties the live table "39" and writes one row per day of the period.
// False, with nothing touched, without the file.
bool WriteDiaryTable(const TDiaryColumns& columns);

// "Создать документы" for code ik: the index page, then for every ticked
// period the count, the page, table "39" and its archive.
void Act_vyborka_ikExecute();

}  // namespace tallyscope
