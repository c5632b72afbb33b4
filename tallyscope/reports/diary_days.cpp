/*
 * Turns the visit records and operation lines of patients into counts per day of a period. A
 * TDiaryDays maps each date text to a day number, and that number is the cell used in every result
 * list. The lists must therefore get their cells from the same TDiaryDays before a patient is
 * read, since adding to a cell that a list does not hold raises an error. ReadDiaryDaysOf and
 * ReadOperationDaysOf handle one patient; ReadDiaryDays and ReadOperationDays build the days and
 * cells and then run them over a list of patients.
 */
#include "tallyscope/reports/diary_days.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/text/text.h"

namespace tallyscope {

namespace {

const char* const kNoTime = "  :  ";

// The items of a check-list line, each followed by "&", handed to Visit in
// order, as common::SplitString splits them (a last item without its "&"
// loses its last character); returns their number. Every visit's lists are
// read, so no list of items is built.
template <class Visit>
int ForEachItem(std::string_view text, Visit visit) {
    // An empty text counts as one empty item, not as none, which is why the callers test a line
    // for emptiness before they count its items.
    if (text.empty()) {
        visit(std::string_view());
        return 1;
    }
    int count = 0;
    size_t pos = 0;
    // "a&b&" gives "a" and "b" and ends there, as pos has reached the end; no empty item follows
    // the last "&".
    do {
        const size_t at = text.find('&', pos);
        ++count;
        if (at == std::string_view::npos) {
            // "a&bc" gives "a" and "b". Here pos is always below the size, so the length cannot
            // wrap below zero.
            visit(text.substr(pos, text.size() - pos - 1));
            break;
        }
        visit(text.substr(pos, at - pos));
        pos = at + 1;
    } while (pos < text.size());
    return count;
}

int ItemCount(std::string_view line) {
    return ForEachItem(line, [](std::string_view) {});
}

// The first item and the number of items.
std::string_view FirstItem(std::string_view line, int& count) {
    // A view into the line, valid only as long as the line's text. The flag is needed because the
    // first item may itself be empty.
    std::string_view first;
    bool seen = false;
    count = ForEachItem(line, [&](std::string_view item) {
        if (!seen) first = item;
        seen = true;
    });
    return first;
}

// A half-filled time is not timeless; it goes on to TryVisitTime.
bool IsTimeless(std::string_view text) { return text.empty() || text == kNoTime; }

}  // namespace

// 5 March 2007 gives "05.03.07", and so does 5 March 1907: the century is lost, which TDiaryDays
// has to allow for.
std::string DiaryDayKey(sys::TDateTime day) {
    const sys::DateParts p = sys::DecodeDate(day);
    char key[16];
    std::snprintf(key, sizeof key, "%02d.%02d.%02d", p.day, p.month, p.year % 100);
    return key;
}

namespace {

// A key's eight characters as one number: every index line is looked up
// in every period, and a number hashes faster than a text.
std::uint64_t PackedKey(const std::string& text) {
    std::uint64_t packed = 0;
    // Copies eight bytes whatever the text's length, so a shorter text must never get here. The
    // number depends on the machine's byte order and serves only for lookups within the run.
    std::memcpy(&packed, text.data(), sizeof packed);
    return packed;
}

}  // namespace

TDiaryDays::TDiaryDays(sys::TDateTime begin, sys::TDateTime end) : begin_(std::floor(begin)) {
    // Leaves no keys, so Count is 0 and DayOf finds nothing; the readers return at once on such a
    // period.
    if (end < begin) return;
    // The end day belongs to the period: a difference of 30 gives days 0 to 30, thus 31 keys, and
    // one of 30.5 gives 32.
    const int last = static_cast<int>(std::ceil(end - begin));
    keys_.reserve(static_cast<size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        keys_.push_back(DiaryDayKey(begin_ + i));
        days_.emplace(PackedKey(keys_.back()), i);  // the first day of a key wins
    }
    last_ = begin_ + last;
    // True when the year survives the cut to two digits: 2007 becomes 7, and the rule must turn 7
    // back into 2007. Otherwise MayHold may not reject by date, because a key could match a day of
    // another century.
    auto inWindow = [](sys::TDateTime day) {
        const int year = sys::DecodeDate(day).year;
        return year >= 0 && sys::ExpandTwoDigitYear(year % 100) == year;
    };
    inWindow_ = inWindow(begin_) && inWindow(last_);
}

int TDiaryDays::DayOf(const std::string& text) const {
    // Has to precede PackedKey, which reads eight bytes unchecked. A date written "5.3.07" is thus
    // not found.
    if (text.size() != kDiaryKeyLength) return -1;  // every key is dd.mm.yy
    const auto it = days_.find(PackedKey(text));
    return it == days_.end() ? -1 : it->second;
}

// AddCells appends, so this runs once on fresh lists. The conditions on the kind must agree with
// those under which ReadDiaryDaysOf adds to the same lists.
void CreateDiaryCells(int kind, const TDiaryDays& days, TDiaryDayCells& cells) {
    const int n = days.Count();
    for (TCountCellList* list : {&cells.Durations, &cells.Manipulations, &cells.Observations,
                                 &cells.HygieneEducation, &cells.Rehabilitation, &cells.Accidents,
                                 &cells.SuddenIllness, &cells.Childbirth, &cells.OtherEmergencies})
        list->AddCells(n);
    if (kind == dtAmbulatory) cells.Adults.AddCells(n);
    if (kind == dtAmbulatory || kind == dtHomeVisit) {
        cells.AcuteCases.AddCells(n);
        cells.ChronicCases.AddCells(n);
    }
    if (kind == dtHomeVisit) {
        cells.ChildIllness.AddCells(n);
        cells.ChildPrevention.AddCells(n);
    }
}

bool TryVisitTime(const std::string& text, double& out) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    int hours = 0, minutes = 0;
    if (!sys::TryStrToInt(sys::Trim(text.substr(0, colon)), hours) ||
        !sys::TryStrToInt(sys::Trim(text.substr(colon + 1)), minutes))
        return false;
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return false;
    // "9:30" gives 570 / 1440, about 0.396. The result is written only on success; "24:00" is
    // refused.
    out = (hours * 60 + minutes) / 1440.0;
    return true;
}

// Written and read back without the locale, whose decimal sign may differ.
double DiaryDuration(const std::string& entry) {
    // from_chars leaves the value alone when it finds no number, so such an entry has length 0.
    double value = 0;
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return value;
}

void ReadDiaryDaysOf(TPatient& patient, int kind, const TDiaryDays& days, sys::TDateTime today,
                     TDiaryDayCells& cells) {
    // The dates, and the paths of only the visits taken.
    if (days.Count() == 0 || !patient.HasFile("d_b_" + std::to_string(kind) + "_.txt")) return;
    const std::vector<TIndexEntry>* index = patient.IndexDates(kind);
    if (!index) return;
    // Records of kinds 0 and 1 reach line 37, those of 2 and 3 line 35.
    const int needed = (kind == dtAmbulatory || kind == dtHomeVisit) ? visitline::kDiseaseKind + 1
                                                                     : visitline::kEmergency + 1;
    // Local to one patient and kind, so the same day still counts for other patients.
    std::vector<bool> seen(static_cast<size_t>(days.Count()), false);
    for (const TIndexEntry& entry : *index) {
        if (!days.MayHold(entry.date)) continue;
        const int day = days.DayOf(entry.dateText);
        if (day < 0 || seen[static_cast<size_t>(day)]) continue;
        // Only the first visit of the day is read, as the index lists them.
        seen[static_cast<size_t>(day)] = true;
        // The day is already taken at this point: if this visit proves unreadable or has no times,
        // a later one of the same day is not tried.
        const std::string* path = patient.IndexPath(kind, entry.line);
        if (!path) continue;
        const TRecordLines* record = patient.EntryLines(*path, needed);
        if (!record) continue;
        const TRecordLines& r = *record;
        const std::string start(r[visitline::kStart]);
        const std::string end(r[visitline::kEnd]);
        // Times not filled in are passed over silently; times filled in but unreadable are noted
        // below.
        if (IsTimeless(start) || IsTimeless(end)) continue;
        double from = 0, to = 0;
        if (!TryVisitTime(start, from) || !TryVisitTime(end, to)) {
            patient.SkipRecord(patient.Shown(*path + "\\d.txt") + ": время приема \"" + start + "\" - \"" +
                               end + "\" не читается");
            continue;
        }
        // The shortest text that reads back as the same length.
        char duration[32];
        // 9:00 to 9:15 gives 15 / 1440. An end before the start gives a negative length, which
        // still counts as a visit but is left out of the hours by DiaryHoursText. The shortest
        // form of a double has at most 24 characters, so the buffer suffices.
        const auto written = std::to_chars(duration, duration + sizeof duration, to - from);
        cells.Durations.Add(day, std::string(duration, written.ptr));

        if (kind == dtAmbulatory || kind == dtHomeVisit) {
            const std::string_view diseaseKind = r[visitline::kDiseaseKind];
            if (!diseaseKind.empty()) {
                // Exactly two items count as both kinds, whatever their texts; otherwise the first
                // item decides, and a text other than the acute one counts as chronic.
                int count = 0;
                const std::string_view first = FirstItem(diseaseKind, count);
                if (count == 2) {
                    cells.AcuteCases.Add(day);
                    cells.ChronicCases.Add(day);
                } else if (first == "По поводу острых заболеваний") {
                    cells.AcuteCases.Add(day);
                } else {
                    cells.ChronicCases.Add(day);
                }
            }
        }
        if (!r[visitline::kManipulations].empty())
            for (int i = 0, n = ItemCount(r[visitline::kManipulations]); i < n; ++i) cells.Manipulations.Add(day);
        if (!r[visitline::kObservations].empty())
            for (int i = 0, n = ItemCount(r[visitline::kObservations]); i < n; ++i) cells.Observations.Add(day);
        if (!r[visitline::kMeasures].empty()) {
            ForEachItem(r[visitline::kMeasures], [&](std::string_view item) {
                if (item == "Гигиеническое воспитание") cells.HygieneEducation.Add(day);
                if (item == "Реабилитация") cells.Rehabilitation.Add(day);
            });
        }
        if (!r[visitline::kEmergency].empty()) {
            // The texts are compared byte for byte with the stored ones, so changing a single
            // letter here ends the match. An item that occurs twice counts twice.
            ForEachItem(r[visitline::kEmergency], [&](std::string_view item) {
                if (item == "Несчастный случай, травма, отравление") cells.Accidents.Add(day);
                if (item == "Внезапное заболевание") cells.SuddenIllness.Add(day);
                if (item == "Роды и патология береммености") cells.Childbirth.Add(day);
                if (item == "прочие") cells.OtherEmergencies.Add(day);
            });
        }

        if ((kind == dtAmbulatory || kind == dtHomeVisit) && patient.HasFile("ambcart.txt")) {
            sys::TDateTime birth;
            // Leaves only the age figures out; what was added above stays. A step added after this
            // block would be skipped too.
            if (!patient.BirthDate(birth)) continue;
            // 6569 days give 17 and 6570 give 18, the first age taken as adult.
            const int age = DiaryAge(birth, today);
            if (kind == dtAmbulatory && age >= 18) cells.Adults.Add(day);
            if (kind == dtHomeVisit && age < 18) {
                const std::string_view purpose = r[visitline::kHomeVisitPurpose];
                if (purpose.empty()) {
                    cells.ChildPrevention.Add(day);
                } else {
                    int count = 0;
                    const std::string_view first = FirstItem(purpose, count);
                    if (count == 2) {
                        cells.ChildIllness.Add(day);
                        cells.ChildPrevention.Add(day);
                    } else if (first == "По поводу заболевания") {
                        cells.ChildIllness.Add(day);
                    } else {
                        cells.ChildPrevention.Add(day);
                    }
                }
            }
        }
    }
}

void ReadOperationDaysOf(TPatient& patient, const TDiaryDays& days, TCountCellList& cells) {
    if (days.Count() == 0) return;
    // Flags first and cells afterwards, so that several operations of one patient on a day give
    // one entry.
    std::vector<bool> operated(static_cast<size_t>(days.Count()), false);
    for (const sys::TStringList& fields : patient.Operations(operationline::kFieldCount)) {
        if (fields[operationline::kSurgeons].empty()) continue;
        const int day = days.DayOf(fields[operationline::kDate]);
        if (day >= 0) operated[static_cast<size_t>(day)] = true;
    }
    for (int i = 0; i < days.Count(); ++i)
        if (operated[static_cast<size_t>(i)]) cells.Add(i);
}

void ReadDiaryDays(int kind, const sys::TStringList& patients, sys::TDateTime begin, sys::TDateTime end,
                   TDiaryDayCells& cells, TWalkTally* tally, const std::function<void()>& step) {
    const TDiaryDays days(begin, end);
    CreateDiaryCells(kind, days, cells);
    // Taken once before the loop, so that a run across midnight ages every patient at the same
    // date.
    const sys::TDateTime today = sys::Date();
    const std::string registry = PatientRegistryFolder();
    for (const std::string& name : patients) {
        if (step) step();
        TPatient patient(registry, name, tally);
        ReadDiaryDaysOf(patient, kind, days, today, cells);
    }
}

void ReadOperationDays(const sys::TStringList& patients, sys::TDateTime begin, sys::TDateTime end,
                       TCountCellList& cells, TWalkTally* tally, const std::function<void()>& step) {
    const TDiaryDays days(begin, end);
    cells.AddCells(days.Count());
    const std::string registry = PatientRegistryFolder();
    for (const std::string& name : patients) {
        // An empty std::function throws when called, hence the test.
        if (step) step();
        TPatient patient(registry, name, tally);
        ReadOperationDaysOf(patient, days, cells);
    }
}

}  // namespace tallyscope
