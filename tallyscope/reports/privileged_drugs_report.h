// The privileged-medicines report (report code ll): per period every
// prescription of a privileged drug written at a visit of the period, one
// row each, with the patient's benefit code, insurance and СНИЛС.
#pragma once

#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/reports/prescription_table.h"

namespace tallyscope {

// The rows of each period, patient by patient, kinds 0 to 3, index order.
class TPrivilegedDrugsCounter : public TPatientCounter {
public:
    void Prepare(int periods) { rows_.assign(static_cast<size_t>(periods), {}); }
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const std::vector<TPrescriptionRowLine>& Rows(int period) const { return rows_.at(static_cast<size_t>(period)); }

private:
    std::vector<std::vector<TPrescriptionRowLine>> rows_;
};

// The page report_ll_<n>_.htm of the period PeriodBegin - PeriodEnd.
void BuildPrivilegedDrugsPage(sys::TStringList& page, const std::vector<TPrescriptionRowLine>& rows, int n);

// "Создать документы" for code ll.
void Act_vyborka_llExecute();

}  // namespace tallyscope
