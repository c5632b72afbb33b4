#include "tallyscope/reports/patient_work_report.h"

#include "platform/text/dates.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/reports/record_lines.h"

namespace tallyscope {

void TPatientWorkCounter::Gather(TPatient& patient, const TWalkPeriod& period,
                                 std::vector<std::pair<int, TVisitRow>>& rows) {
    // The patients of the period filter, and of their visits those of the
    // period only; a record too old to hold line 28 gives no row.
    ForEachVisitInPeriod(
        patient, period, VisitKindsInPeriod(patient, period.begin, period.end), visitline::kNextVisit + 1,
        [&](int kind, const TIndexEntry& e, const TRecordLines& record) {
            rows.emplace_back(kind, ReadVisitRow(patient, record, e.dateText));
        },
        TShortRecord::silent);
}

const TVisitDiaryTexts& PatientWorkTexts() {
    static const TVisitDiaryTexts texts = {
        "pa",
        "Дневник работы с пациентами ",
        {"Таблица проведенных амбулаторных осмотров.", "Таблица проведенных домашних осмотров.",
         "Таблица проведенных диспансерных осмотров.", "Таблица проведенно профилактических осмотров."},
        {"Всего проведенных амбулаторных осмтров ", "Всего проведенно домашних осмотров ",
         "Всего проведенных диспансерных осмтров ", "Всего проведенно профилактических осмтров "},
        nullptr};
    return texts;
}

void Act_vyborka_paExecute() {
    TPatientWorkCounter counter(sys::Date());
    RunVisitDiary(PatientWorkTexts(), counter);
}

}  // namespace tallyscope
