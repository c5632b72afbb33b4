#include "tallyscope/reports/diary_days.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/records.h"
#include "platform/text/text.h"

namespace tallyscope {

namespace {

const char* const kNoTime = "  :  ";

// Items of a check-list line, each followed by "&".
sys::TStringList Items(const std::string& line) {
    sys::TStringList items;
    common::SplitString("&", line, items);
    return items;
}

bool IsTimeless(const std::string& text) { return text.empty() || text == kNoTime; }

}  // namespace

std::string DiaryDayKey(sys::TDateTime day) {
    const sys::DateParts p = sys::DecodeDate(day);
    char key[16];
    std::snprintf(key, sizeof key, "%02d.%02d.%02d", p.day, p.month, p.year % 100);
    return key;
}

TDiaryDays::TDiaryDays(sys::TDateTime begin, sys::TDateTime end) : begin_(std::floor(begin)) {
    if (end < begin) return;
    const int last = static_cast<int>(std::ceil(end - begin));
    keys_.reserve(static_cast<size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        keys_.push_back(DiaryDayKey(begin_ + i));
        days_.emplace(keys_.back(), i);  // the first day of a key wins
    }
}

int TDiaryDays::DayOf(const std::string& text) const {
    const auto it = days_.find(text);
    return it == days_.end() ? -1 : it->second;
}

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
    out = (hours * 60 + minutes) / 1440.0;
    return true;
}

double DiaryDuration(const std::string& entry) { return std::strtod(entry.c_str(), nullptr); }

void ReadDiaryDaysOf(TPatient& patient, int kind, const TDiaryDays& days, sys::TDateTime today,
                     TDiaryDayCells& cells) {
    const std::vector<TIndexEntry>* index = patient.Index(kind);
    if (!index || days.Count() == 0) return;
    // Records of kinds 0 and 1 reach line 37, those of 2 and 3 line 35.
    const int needed = (kind == dtAmbulatory || kind == dtHomeVisit) ? visitline::kDiseaseKind + 1
                                                                     : visitline::kEmergency + 1;
    std::vector<bool> seen(static_cast<size_t>(days.Count()), false);
    for (const TIndexEntry& entry : *index) {
        const int day = days.DayOf(entry.dateText);
        if (day < 0 || seen[static_cast<size_t>(day)]) continue;
        // Only the first visit of the day is read, as the index lists them.
        seen[static_cast<size_t>(day)] = true;
        const sys::TStringList* record = patient.EntryRecord(entry.path, needed);
        if (!record) continue;
        const sys::TStringList& r = *record;
        const std::string& start = r[visitline::kStart];
        const std::string& end = r[visitline::kEnd];
        if (IsTimeless(start) || IsTimeless(end)) continue;
        double from = 0, to = 0;
        if (!TryVisitTime(start, from) || !TryVisitTime(end, to)) {
            patient.SkipRecord(patient.Shown(entry.path + "\\d.txt") + ": время приема \"" + start + "\" - \"" +
                               end + "\" не читается");
            continue;
        }
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.10g", to - from);
        cells.Durations.Add(day, duration);

        if (kind == dtAmbulatory || kind == dtHomeVisit) {
            const std::string& diseaseKind = r[visitline::kDiseaseKind];
            if (!diseaseKind.empty()) {
                const sys::TStringList items = Items(diseaseKind);
                if (items.Count() == 2) {
                    cells.AcuteCases.Add(day);
                    cells.ChronicCases.Add(day);
                } else if (items[0] == "По поводу острых заболеваний") {
                    cells.AcuteCases.Add(day);
                } else {
                    cells.ChronicCases.Add(day);
                }
            }
        }
        if (!r[visitline::kManipulations].empty())
            for (int i = 0, n = Items(r[visitline::kManipulations]).Count(); i < n; ++i) cells.Manipulations.Add(day);
        if (!r[visitline::kObservations].empty())
            for (int i = 0, n = Items(r[visitline::kObservations]).Count(); i < n; ++i) cells.Observations.Add(day);
        if (!r[visitline::kMeasures].empty()) {
            for (const std::string& item : Items(r[visitline::kMeasures])) {
                if (item == "Гигиеническое воспитание") cells.HygieneEducation.Add(day);
                if (item == "Реабилитация") cells.Rehabilitation.Add(day);
            }
        }
        if (!r[visitline::kEmergency].empty()) {
            for (const std::string& item : Items(r[visitline::kEmergency])) {
                if (item == "Несчастный случай, травма, отравление") cells.Accidents.Add(day);
                if (item == "Внезапное заболевание") cells.SuddenIllness.Add(day);
                if (item == "Роды и патология береммености") cells.Childbirth.Add(day);
                if (item == "прочие") cells.OtherEmergencies.Add(day);
            }
        }

        if ((kind == dtAmbulatory || kind == dtHomeVisit) && patient.HasFile("ambcart.txt")) {
            sys::TDateTime birth;
            if (!patient.BirthDate(birth)) continue;
            const int age = DiaryAge(birth, today);
            if (kind == dtAmbulatory && age >= 18) cells.Adults.Add(day);
            if (kind == dtHomeVisit && age < 18) {
                const std::string& purpose = r[visitline::kHomeVisitPurpose];
                if (purpose.empty()) {
                    cells.ChildPrevention.Add(day);
                } else {
                    const sys::TStringList items = Items(purpose);
                    if (items.Count() == 2) {
                        cells.ChildIllness.Add(day);
                        cells.ChildPrevention.Add(day);
                    } else if (items[0] == "По поводу заболевания") {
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
        if (step) step();
        TPatient patient(registry, name, tally);
        ReadOperationDaysOf(patient, days, cells);
    }
}

}  // namespace tallyscope
