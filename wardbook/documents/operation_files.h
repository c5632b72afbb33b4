// wardbook/documents/operation_files.h: the four operation files of the open
// card (Basehtm\operation.txt, epi_operation.txt, oslog_all.txt,
// oslog_epi_all_hy.txt), one "^"-record per operation, line i of every file
// belonging to operation i; their templates under Base; the fields the pages
// read; and the one way they are rewritten: all four together.
#pragma once

#include <array>
#include <string>

#include "platform/files/string_list.h"

namespace wardbook {

enum TOperationFile {
    ofDescription = 0,            // operation.txt, TOperationLine
    ofPreopEpicrisis = 1,         // epi_operation.txt, TPreopEpicrisisLine
    ofComplications = 2,          // oslog_all.txt, TComplicationLine
    ofExpectedComplications = 3,  // oslog_epi_all_hy.txt, TExpectedComplicationsLine
};
inline constexpr int kOperationFileCount = 4;

// "operation.txt" and so on.
const char* OperationFileName(TOperationFile file);
// Basehtm\<name> and the template <ProgramFolder>\Base\<name>.
std::string OperationFilePath(TOperationFile file);
std::string OperationTemplatePath(TOperationFile file);
// Fields per record.
int OperationFieldCount(TOperationFile file);

// The lines of the four working files, by TOperationFile.
using TOperationLines = std::array<sys::TStringList, kOperationFileCount>;

// Writes the four working files as one step: each is written beside its
// file first and they take their places only when all four are written, so
// a failed write leaves all four as they were. Raises sys::EFCreateError
// with a Russian message then.
void WriteOperationFiles(const TOperationLines& lines);

// The fields of a record line split at "^", padded with empty texts to
// at least `fields` (a line of an older or damaged file shows its missing
// fields empty).
sys::TStringList OperationFields(const std::string& line, int fields);

// Field positions the pages and the analytics read.
namespace opline {
inline constexpr int kDate = 0;
inline constexpr int kName = 1;
inline constexpr int kRefinement = 2;
inline constexpr int kDiagnosisBefore = 3;
inline constexpr int kDiagnosisBeforeCode = 4;
inline constexpr int kDiagnosisAfter = 5;
inline constexpr int kDiagnosisAfterCode = 6;
inline constexpr int kAnaesthesia = 7;
inline constexpr int kAccess = 8;
inline constexpr int kCourse = 9;
inline constexpr int kRemarks = 10;
inline constexpr int kSpecimen = 11;
inline constexpr int kBloodAmount = 12;
inline constexpr int kBloodGroup = 13;
inline constexpr int kRhesus = 14;
inline constexpr int kSurgeons = 15;  // 15..18: surgeons, assistants, anaesthetists, nurses
inline constexpr int kStart = 19;
inline constexpr int kEnd = 20;
inline constexpr int kDaysBefore = 21;
inline constexpr int kKind = 22;
inline constexpr int kDeath = 23;
inline constexpr int kDeathService = 24;
}  // namespace opline

}  // namespace wardbook
