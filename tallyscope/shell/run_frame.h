// The run shared by every report generator: the empty-table answer, the
// index page, the busy window and one pass per ticked period row.
#pragma once

#include <functional>
#include <string>

#include "platform/text/dates.h"

namespace tallyscope {

// When the kind's index page is rewritten: before the test for an empty
// table (po, vp, nz) or only once it has passed.
enum class TIndexTiming { BeforeEmptyCheck, AfterEmptyCheck };
// When the busy window opens: before the index page (cd, nl, pa, pl) or after it.
enum class TBusyTiming { BeforeIndex, AfterIndex };

struct TRunFrame {
    std::string code;
    TIndexTiming index = TIndexTiming::AfterEmptyCheck;
    TBusyTiming busy = TBusyTiming::AfterIndex;
    // nl leaves the dates to its period filter.
    bool convertDates = true;
    // Every row is processed, ticked or not (the postoperative complications
    // and the surgical parameters).
    bool everyRow = false;
};

// One ticked row, with PeriodBegin and PeriodEnd already set to its texts.
struct TReportPeriod {
    int row = 0;
    sys::TDateTime begin = 0;  // 0 when the frame does not convert
    sys::TDateTime end = 0;
};

// The date of period row Row of kind Code's list, its begin or its end as
// the list holds it; a text that is no date raises sys::EConvertError, in
// Russian, naming the row and the line of the list file it stands in.
sys::TDateTime PeriodRowDate(const std::string& code, int row, bool end, const std::string& text);

// Runs the generator of Frame.code over the selection editor's table.
// Work counts one period and writes its page. A fault ends the run: the busy
// window is closed and the fault goes on to the handler that shows it; pages
// written for earlier rows stay.
void RunReportFrame(const TRunFrame& frame, const std::function<void(const TReportPeriod&)>& work);

}  // namespace tallyscope
