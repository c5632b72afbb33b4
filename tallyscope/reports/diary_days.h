// The diary day readers: per day of a period, the visits of one visit kind
// (their durations and what was done in them) and the patients operated on,
// counted into one cell per day.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/reports/record_lines.h"

namespace tallyscope {

// The days of a period, day i being Begin + i for i from 0 to D (D = End -
// Begin in days, rounded up); none when End is before Begin.
class TDiaryDays {
public:
    TDiaryDays(sys::TDateTime begin, sys::TDateTime end);
    int Count() const { return static_cast<int>(keys_.size()); }
    sys::TDateTime Begin() const { return begin_; }
    // Whether Date may be a day of the period: false only for a date outside
    // it when every day's key reads back as that day (its two-digit year in
    // the window of the two-digit rule), so that no key can match.
    bool MayHold(sys::TDateTime date) const { return !inWindow_ || (date >= begin_ && date <= last_); }
    // dd.mm.yy of day i, as the index files and operation lines hold dates.
    const std::string& Key(int day) const { return keys_.at(static_cast<size_t>(day)); }
    // The day whose key is exactly Text, or -1.
    int DayOf(const std::string& text) const;

private:
    static constexpr size_t kDiaryKeyLength = 8;
    sys::TDateTime begin_, last_ = 0;
    bool inWindow_ = false;
    std::vector<std::string> keys_;
    std::unordered_map<std::uint64_t, int> days_;  // a key's eight bytes -> its day
};

// The key of a day: day, month and the last two digits of the year, joined by ".".
std::string DiaryDayKey(sys::TDateTime day);

// The result lists of one visit kind; a kind fills only its own lists.
struct TDiaryDayCells {
    TCountCellList Durations;  // entries: the visit's length, see DiaryDuration
    TCountCellList Adults;
    TCountCellList AcuteCases, ChronicCases;
    TCountCellList ChildIllness, ChildPrevention;
    TCountCellList Manipulations, Observations;
    TCountCellList HygieneEducation, Rehabilitation;
    TCountCellList Accidents, SuddenIllness, Childbirth, OtherEmergencies;
};

// Cells 0 to D in every list that Kind fills.
void CreateDiaryCells(int kind, const TDiaryDays& days, TDiaryDayCells& cells);

// One patient's visits of Kind (0 to 3) on the days: the first visit of each
// day in the index, counted when both its times are filled in. Today is the
// reference date of the age. A record that cannot be read is skipped and
// noted; the cells must have been created.
void ReadDiaryDaysOf(TPatient& patient, int kind, const TDiaryDays& days, sys::TDateTime today,
                     TDiaryDayCells& cells);
// One patient's operations with surgeons entered: one entry per day.
void ReadOperationDaysOf(TPatient& patient, const TDiaryDays& days, TCountCellList& cells);

// The readers over a list of patient folder names of the registry (the
// period filter's list of the kind): the cells are created, then each
// patient is read, Step running once per patient.
void ReadDiaryDays(int kind, const sys::TStringList& patients, sys::TDateTime begin, sys::TDateTime end,
                   TDiaryDayCells& cells, TWalkTally* tally = nullptr, const std::function<void()>& step = {});
void ReadOperationDays(const sys::TStringList& patients, sys::TDateTime begin, sys::TDateTime end,
                       TCountCellList& cells, TWalkTally* tally = nullptr, const std::function<void()>& step = {});

// The length of a visit held by an entry of Durations, as a fraction of a day.
double DiaryDuration(const std::string& entry);
// "hh:mm" (blanks allowed) as a fraction of a day; false for any other text.
bool TryVisitTime(const std::string& text, double& out);

}  // namespace tallyscope
