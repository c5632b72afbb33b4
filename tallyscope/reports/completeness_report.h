// The documentation-completeness report (report code cd): per period the
// district profile and, by visit kind, the visits of the period whose
// records lack what the other reports need.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/reports/visit_diaries.h"

namespace tallyscope {

struct TCompletenessPeriod {
    TDistrictProfile profile;
    std::array<std::vector<TVisitRow>, 4> incomplete;  // by visit kind
};

// The count of one run; Today is the reference date of the profile's ages.
class TCompletenessCounter : public TPatientCounter {
public:
    explicit TCompletenessCounter(sys::TDateTime today) : today_(today) {}
    void Prepare(int periods) { periods_.assign(static_cast<size_t>(periods), {}); }
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TCompletenessPeriod& Period(int index) const { return periods_.at(static_cast<size_t>(index)); }
    // The folders visited, one line per folder and period (the trace).
    const std::vector<std::string>& Trace() const { return trace_; }

private:
    sys::TDateTime today_;
    std::vector<TCompletenessPeriod> periods_;
    std::vector<std::string> trace_;
};

// The page report_cd_<n>_.htm.
void BuildCompletenessPage(sys::TStringList& page, const TCompletenessPeriod& period, int n);

// ProgramFolder\0.txt, the folders the last run visited.
std::string CompletenessTracePath();

// "Создать документы" for code cd.
void Act_vyborka_courrantExecute();

}  // namespace tallyscope
