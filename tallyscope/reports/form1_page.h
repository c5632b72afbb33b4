// The report page of form No. 1 for one period: sections II to IV of the
// official form as HTML tables, report_vp_<n>_.htm in the report folder.
#pragma once

#include <functional>

#include "platform/files/string_list.h"
#include "tallyscope/reports/form1_counting.h"

namespace tallyscope {

// The page of period row N from its counts, with PeriodBegin and PeriodEnd
// as set by the run. Step runs once, after the form's header table.
void BuildForm1ReportPage(int n, const TForm1Counts& counts, sys::TStringList& page,
                          const std::function<void()>& step = {});
// Builds the page and writes it whole over report_vp_<n>_.htm.
void WriteForm1ReportPage(int n, const TForm1Counts& counts, const std::function<void()>& step = {});

}  // namespace tallyscope
