// The inpatient diagnostics report (tree node "Диагностика в стационаре",
// code st): per period the ward analysis of the patients in treatment and of
// the discharged, one page report_st_<n>_.htm with its nine sections and
// seven full table pages report_st_<n>_<k>_.htm, and the index page
// anal_report_st_.htm. Its pages are its own: no page of the diagnostics
// summary (nl) is touched.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "tallyscope/inpatient/case_collectors.h"
#include "tallyscope/inpatient/inpatient_run.h"

namespace tallyscope {

inline const char* const kInpatientDiagnosticsCode = "st";

// "Создать документы" of the kind.
void Act_vyborka_nlExecute();

// The run of the kind as "Создать документы" makes it (the benchmark's
// entry); ReadLog, when given, gets every case file read.
TWalkTally RunInpatientDiagnostics(std::vector<std::string>* readLog = nullptr);

// The patients of the consilium and severe-case tables.
struct TPatientRows {
    sys::TStringList names, cardNumbers, links, dates;
};
// Cases with a dated consilium (consillium.txt field 1 neither empty nor
// "00.00.00" nor "01.01.00") whose card is no placeholder; a case without
// its card, or whose card or consilium ends before what the table shows, is
// noted and left out.
void CollectConsiliumPatients(const TCaseList& cases, TPatientRows& rows, TSkipNotes& notes);
// Of those, the cases whose diary holds a remark (line 11 not blank).
void CollectSevereCases(const TCaseList& cases, TPatientRows& rows, TSkipNotes& notes);

// A framed table of three columns: the names of row RowIndex of NameRows,
// their totals in ValueRows, and each total over Divisor patients (the total
// itself when Divisor is 0), the totals read in 64 bits.
void WriteThreeColumnTable(sys::TStringList& lines, const std::string& caption1, const std::string& caption2,
                           const std::string& caption3, const sys::TStringList& nameRows,
                           const sys::TStringList& valueRows, int rowIndex, long long divisor);

}  // namespace tallyscope
