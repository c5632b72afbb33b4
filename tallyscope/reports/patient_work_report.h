// The doctor's diary of work with patients (report code pa): per period the
// visits of the patients seen in it, kind by kind, counted by age and sex
// band and for the privileged, beside the district profile.
#pragma once

#include <utility>
#include <vector>

#include "tallyscope/reports/visit_diaries.h"

namespace tallyscope {

// The visits of the period of the patients seen in it.
class TPatientWorkCounter : public TVisitDiaryCounter {
public:
    using TVisitDiaryCounter::TVisitDiaryCounter;

protected:
    void Gather(TPatient& patient, const TWalkPeriod& period, std::vector<std::pair<int, TVisitRow>>& rows) override;
};

// The texts of its page.
const TVisitDiaryTexts& PatientWorkTexts();

// "Создать документы" for code pa.
void Act_vyborka_paExecute();

}  // namespace tallyscope
