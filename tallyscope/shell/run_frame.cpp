#include "tallyscope/shell/run_frame.h"

#include "platform/text/text.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"

namespace tallyscope {

sys::TDateTime PeriodRowDate(const std::string& code, int row, bool end, const std::string& text) {
    sys::TDateTime date = 0;
    if (!sys::TryStrToDate(text, date))
        throw sys::EConvertError("Период " + sys::IntToStr(row + 1) + ": дата " + (end ? "конца" : "начала") + " \"" +
                                 text + "\" не является датой (" +
                                 DataRootPath(PeriodListFolder(code) + (end ? "\\1.txt" : "\\0.txt")) +
                                 ", строка " + sys::IntToStr(row + 1) + ")");
    return date;
}

void RunReportFrame(const TRunFrame& frame, const std::function<void(const TReportPeriod&)>& work) {
    if (frame.index == TIndexTiming::BeforeEmptyCheck) Form2->WriteIndexPage(frame.code);
    if (Form2->ListBox1.Count() == 0) {
        ui::ShowMessage("Вставьте даты в список");
        return;
    }
    try {
        if (frame.busy == TBusyTiming::BeforeIndex) BusyShow();
        if (frame.index == TIndexTiming::AfterEmptyCheck) Form2->WriteIndexPage(frame.code);
        if (frame.busy == TBusyTiming::AfterIndex) BusyShow();
        for (int n = 0; n < Form2->CheckListBox1.Count(); ++n) {
            if (!frame.everyRow && !Form2->CheckListBox1.Checked(n)) continue;
            BusyStep();
            PeriodBegin = Form2->ListBox1.Items()[n];
            PeriodEnd = Form2->ListBox2.Items()[n];
            TReportPeriod period;
            period.row = n;
            if (frame.convertDates) {
                period.begin = PeriodRowDate(frame.code, n, false, PeriodBegin);
                period.end = PeriodRowDate(frame.code, n, true, PeriodEnd);
            }
            if (work) work(period);
        }
        BusyClose();
    } catch (...) {
        // The doctor must not be left with a window that never goes away.
        BusyClose();
        throw;
    }
}

}  // namespace tallyscope
