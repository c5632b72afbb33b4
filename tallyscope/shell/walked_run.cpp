#include "tallyscope/shell/walked_run.h"

#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"

namespace tallyscope {

std::vector<std::string> SkippedNoteLines(const TWalkTally& tally) {
    if (tally.Clean()) return {};
    std::vector<std::string> lines;
    lines.push_back("<br><b>При последнем расчете не прочитаны и не учтены: карточек пациентов - " +
                    sys::IntToStr(tally.skippedPatients) + ", записей - " + sys::IntToStr(tally.skippedRecords) +
                    ".</b> Исправьте их в рабочем месте врача и создайте документы заново.");
    lines.push_back("<ul>");
    for (const std::string& note : tally.notes) lines.push_back("<li>" + common::HtmlText(note) + "</li>");
    const int noted = static_cast<int>(tally.notes.size());
    if (tally.skippedPatients + tally.skippedRecords > noted)
        lines.push_back("<li>и другие (" + sys::IntToStr(tally.skippedPatients + tally.skippedRecords - noted) + ")</li>");
    lines.push_back("</ul>");
    return lines;
}

void AddSkippedNote(const std::string& code, const TWalkTally& tally) {
    const std::vector<std::string> note = SkippedNoteLines(tally);
    const std::string path = ReportIndexPagePath(code);
    if (note.empty() || !sys::FileExists(path)) return;
    sys::TStringList page;
    page.LoadFromFile(path);
    int at = page.Count();
    for (int i = page.Count() - 1; i >= 0; --i) {
        if (page[i] == "</table>") {
            at = i + 1;
            break;
        }
    }
    for (const std::string& line : note) page.Insert(at++, line);
    page.SaveToFile(path);
}

TWalkTally RunWalkedReport(const TWalkedReport& report) {
    const TRunFrame& frame = report.frame;
    if (frame.index == TIndexTiming::BeforeEmptyCheck) Form2->WriteIndexPage(frame.code);
    if (Form2->ListBox1.Count() == 0) {
        ui::ShowMessage("Вставьте даты в список");
        return {};
    }
    TWalkTally tally;
    try {
        if (frame.busy == TBusyTiming::BeforeIndex) BusyShow();
        if (frame.index == TIndexTiming::AfterEmptyCheck) Form2->WriteIndexPage(frame.code);
        if (frame.busy == TBusyTiming::AfterIndex) BusyShow();
        std::vector<TWalkPeriod> periods;
        for (int n = 0; n < Form2->CheckListBox1.Count(); ++n) {
            if (!Form2->CheckListBox1.Checked(n)) continue;
            TWalkPeriod period;
            period.index = static_cast<int>(periods.size());
            period.row = n;
            period.beginText = PeriodBegin = Form2->ListBox1.Items()[n];
            period.endText = PeriodEnd = Form2->ListBox2.Items()[n];
            if (frame.convertDates) {
                period.begin = PeriodRowDate(frame.code, n, false, period.beginText);
                period.end = PeriodRowDate(frame.code, n, true, period.endText);
            }
            periods.push_back(period);
        }
        if (!periods.empty()) {
            if (report.prepare) report.prepare(periods);
            TPatientWalk walk;
            if (report.counter) walk.Ask(*report.counter, periods);
            tally = walk.Run(PatientRegistryFolder(), BusyStep);
            for (const TWalkPeriod& period : periods) {
                BusyStep();
                PeriodBegin = period.beginText;
                PeriodEnd = period.endText;
                if (report.finish) report.finish(period);
            }
            AddSkippedNote(frame.code, tally);
        }
        BusyClose();
    } catch (...) {
        BusyClose();
        throw;
    }
    return tally;
}

}  // namespace tallyscope
