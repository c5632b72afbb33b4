#include "tallyscope/reports/privileged_drugs_report.h"

#include <optional>

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/reports/record_lines.h"
#include "tallyscope/reports/visit_diaries.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

void TPrivilegedDrugsCounter::Count(TPatient& patient, const TWalkPeriod& period) {
    if (!patient.HasFile("ambcart2.txt") || !patient.HasFile("ambcart.txt")) return;
    const sys::TStringList* card = patient.Medcart();
    if (!card) return;
    std::vector<TPrescriptionRowLine>& rows = rows_.at(static_cast<size_t>(period.index));
    // Only a patient with prescriptions in the period needs his card's other
    // file, as far as the policy series (line 5), and his birth date: one not
    // yet born at its end gives none.
    std::optional<TPrescriptionPatient> who;
    bool counted = true;
    ForEachVisitInPeriod(patient, period, 0xF, visitline::kPrivilegedDrugs + 1,
                         [&](int, const TIndexEntry& e, const TRecordLines& record) {
                             if (!counted || record[visitline::kPrivilegedDrugs].empty()) return;
                             if (!who) {
                                 const sys::TStringList* stat = patient.StatExtra(common::statextra::kPolicySeries + 1);
                                 counted = stat && !patient.NotBornBy(period.end);
                                 if (!counted) return;
                                 who = PrescriptionPatient(*card, stat, patient.Name());
                             }
                             if (AddVisitPrescriptions(*who, record, rows) > 0)
                                 patient.SkipRecord(patient.Shown(e.path + "\\d.txt") +
                                                    ": рецепт без серии, номера, препарата или количества упаковок");
                         });
}

void BuildPrivilegedDrugsPage(sys::TStringList& page, const std::vector<TPrescriptionRowLine>& rows, int n) {
    common::AddHtmlHead(page);
    AddReportPageHeader(page, "ll", n, "Отчет по \"Льготным лекарствам\" ", "Дата состовления отчета: ");
    PrescriptionTable(page, rows);
    AddReportPageFooter(page);
}

void Act_vyborka_llExecute() {
    TPrivilegedDrugsCounter counter;
    TWalkedReport report;
    report.frame.code = "ll";
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) { counter.Prepare(static_cast<int>(periods.size())); };
    report.counter = &counter;
    report.finish = [&](const TWalkPeriod& period) {
        sys::TStringList page;
        BuildPrivilegedDrugsPage(page, counter.Rows(period.index), period.row);
        page.SaveToFile(PeriodReportPagePath("ll", period.row));
    };
    RunWalkedReport(report);
}

}  // namespace tallyscope
