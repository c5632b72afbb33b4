// The diagnostics summary (report code nl): per period the number of
// patients seen by visit kind, the introduction and list of the diagnostics
// analyses and the header of the table of clinical diagnoses.
#pragma once

#include <array>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

// Per period, the patients with a visit of each kind in it.
class TDiagnosticsCounter : public TPatientCounter {
public:
    void Prepare(int periods) { counts_.assign(static_cast<size_t>(periods), {}); }
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const std::array<int, 4>& Patients(int period) const { return counts_.at(static_cast<size_t>(period)); }

private:
    std::vector<std::array<int, 4>> counts_;
};

// The page report_nl_<n>_.htm of the period PeriodBegin - PeriodEnd.
void BuildDiagnosticsPage(sys::TStringList& page, const std::array<int, 4>& patients, int n);

// "Создать документы" for code nl.
void Act_vyborka_nl_1Execute();

}  // namespace tallyscope
