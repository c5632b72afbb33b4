// The doctor's diary of planned work (report code pl): per period the
// appointments that fall due in it, that is the visit records whose next
// visit lies inside the period, kind by kind, counted by age and sex band
// and for the privileged, beside the district profile.
#pragma once

#include <utility>
#include <vector>

#include "tallyscope/reports/visit_diaries.h"

namespace tallyscope {

// The appointments of the period from the next-visit indexes.
class TPlanningCounter : public TVisitDiaryCounter {
public:
    using TVisitDiaryCounter::TVisitDiaryCounter;

protected:
    void Gather(TPatient& patient, const TWalkPeriod& period, std::vector<std::pair<int, TVisitRow>>& rows) override;
};

// The texts of its page.
const TVisitDiaryTexts& PlanningTexts();

// "Создать документы" for code pl.
void Act_vyborka_planExecute();

}  // namespace tallyscope
