#include "tallyscope/reports/planning_report.h"

#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/reports/record_lines.h"

namespace tallyscope {

namespace {

// The headings that spell "планиремых", by kind and band.
bool Misspelt(int kind, int band) {
    static const std::pair<int, int> misspelt[] = {{3, 6}, {3, 7}, {0, 8}, {1, 8}, {2, 7}, {2, 8}, {3, 8}};
    for (const auto& [k, b] : misspelt)
        if (k == kind && b == band) return true;
    return false;
}

void AdjustHeading(int kind, int band, std::string& title, std::string& separator, std::string& label) {
    if (Misspelt(kind, band)) {
        title = sys::ReplaceAll(title, "планируемых", "планиремых");
        label = sys::ReplaceAll(label, "планируемых", "планиремых");
    }
    if (kind == dtHomeVisit && band == 5) separator = "  ";
}

}  // namespace

void TPlanningCounter::Gather(TPatient& patient, const TWalkPeriod& period,
                              std::vector<std::pair<int, TVisitRow>>& rows) {
    for (int k = 0; k < kVisitKinds; ++k) {
        const std::vector<TIndexEntry>* plans = patient.NextVisits(k);
        if (!plans) continue;
        for (const TIndexEntry& plan : *plans) {
            if (plan.date < period.begin || plan.date > period.end) continue;
            const TRecordLines* record = patient.EntryLines(plan.path, visitline::kNextVisit + 1);
            if (!record) continue;
            // The day of the visit that made the appointment, from the date
            // index; an entry it does not list was saved without a date.
            // A visit after the period's end made no appointment of it.
            std::string visitDate = "  .  .  ";
            bool later = false;
            if (const std::vector<TIndexEntry>* visits = patient.Index(k))
                for (const TIndexEntry& v : *visits)
                    if (v.path == plan.path) {
                        visitDate = v.dateText;
                        later = v.date > period.end;
                        break;
                    }
            if (!later) rows.emplace_back(k, ReadVisitRow(patient, *record, visitDate));
        }
    }
}

const TVisitDiaryTexts& PlanningTexts() {
    static const TVisitDiaryTexts texts = {
        "pl",
        "Дневник планирования работы с пациентами ",
        {"Таблица планируемых амбулаторных осмотров.", "Таблица планируемых домашних осмотров.",
         "Таблица планируемых диспансерных осмотров.", "Таблица планируемых профилактических осмотров."},
        {"Всего планируемых амбулаторных осмтров ", "Всего планируемых домашних осмотров ",
         "Всего планируемых диспансерных осмтров ", "Всего планируемых профилактических осмтров "},
        &AdjustHeading};
    return texts;
}

void Act_vyborka_planExecute() {
    TPlanningCounter counter(sys::Date());
    RunVisitDiary(PlanningTexts(), counter);
}

}  // namespace tallyscope
