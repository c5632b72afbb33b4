// The period filter by visit kind: the patients who had at least one visit of
// each of the four visit kinds in a period, from their date index files.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

inline constexpr int kVisitKinds = 4;  // document types 0 to 3

// Bit k is set when Patient has a dated line of db_<k>_.txt from Begin to End
// (both days included), k = 0 to 3. A patient without all four db files has
// no kind at all.
unsigned VisitKindsInPeriod(TPatient& patient, sys::TDateTime begin, sys::TDateTime end);

// The filter over a walk of several periods: per period, the folder names of
// each visit kind, in the walk's order.
class TVisitKindFilter : public TPatientCounter {
public:
    explicit TVisitKindFilter(int periods) : lists_(static_cast<size_t>(periods)) {}
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const sys::TStringList& Patients(int period, int kind) const {
        return lists_.at(static_cast<size_t>(period))[static_cast<size_t>(kind)];
    }

private:
    std::vector<std::array<sys::TStringList, kVisitKinds>> lists_;
};

// PeriodBegin to PeriodEnd into the run state's four visit-kind lists
// (Ambulatory, HomeVisit, Dispensary, Preventive); the registry and archive
// lists are emptied. Step runs as the busy window's bar is stepped. A period
// text that is no date raises the conversion error before any list changes.
TWalkTally RunPeriodFilter(const std::function<void()>& step = {});

// What the last RunPeriodFilter skipped.
extern TWalkTally PeriodFilterTally;

}  // namespace tallyscope
