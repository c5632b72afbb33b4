// The postoperative complications report (tree node "Послеоперационные
// осложнения", code os): the operations of both registries' case folders
// with and without complications, set against the expected ones, one page
// report_os_<n>_.htm per period row (every row, ticked or not) after the
// index page anal_report_os_.htm. No page of the district passport (po) is
// touched, and no case file is written: an old outcome record is read as
// upgraded.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "tallyscope/inpatient/case_collectors.h"
#include "tallyscope/inpatient/inpatient_run.h"

namespace tallyscope {

inline const char* const kComplicationsCode = "os";

// Positions of ComplicationRows (and of ComplicationLinks for the record lines).
namespace complication_row {
inline constexpr int kWithout = 0;           // counter
inline constexpr int kWithoutRecords = 1;    // OperationRecords
inline constexpr int kAll = 2;               // counter
inline constexpr int kWith = 3;              // counter
inline constexpr int kWithPlanned = 4;       // counter
inline constexpr int kWithEmergency = 5;     // counter
inline constexpr int kComplicated = 6;       // ComplicatedOperationRecords
inline constexpr int kRealFirst = 7;         // expected, operation, real
inline constexpr int kExpectedFirst = 8;     // real, operation, expected
inline constexpr int kType1 = 10;            // 10 to 15, ComplicationTypeRecords
inline constexpr int kRows = 18;
}  // namespace complication_row

void Act_vyborka_poExecute();
TWalkTally RunComplications(std::vector<std::string>* readLog = nullptr);

// Appends the 18 lines of ComplicationRows and of ComplicationLinks for the
// cases of one registry. Doctor is the "Лечащий врач" of the records.
void BuildComplicationsTable(const TCaseList& cases, const std::string& doctor, sys::TStringList& rows,
                             sys::TStringList& links, TSkipNotes& notes);

}  // namespace tallyscope
