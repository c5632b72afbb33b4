// The nosology report (report code nz): per period the ambulatory visits
// whose diagnosis lies in one of the nosologies the doctor chose, counted
// by age band and listed, for all patients and for the privileged.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/icd_codes.h"
#include "tallyscope/reports/nosology_tables.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

// Both sets of each period: the entries of all patients and the privileged
// copies.
struct TNosologyPeriod {
    TNosologyBandLists all, privileged;
};

class TNosologyCounter : public TPatientCounter {
public:
    // Icd (its block titles) must stay loaded while the walk runs.
    explicit TNosologyCounter(const TIcdCodeTable& icd) : icd_(icd) {}
    void Prepare(int periods, const sys::TStringList& selection);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TNosologyPeriod& Period(int index) const { return periods_.at(static_cast<size_t>(index)); }

private:
    const TIcdCodeTable& icd_;
    std::vector<TNosologyPeriod> periods_;
};

// The page report_nz_<n>_.htm of the period PeriodBegin - PeriodEnd.
void BuildNosologyPage(sys::TStringList& page, const TNosologyPeriod& period, int n);

// "Создать документы" for code nz; without a chosen nosology it opens the
// nosology picker instead.
void Act_vyborka_nz_1Execute();

}  // namespace tallyscope
