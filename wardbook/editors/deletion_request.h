// wardbook/editors/deletion_request.h: how the lists of the reference books
// and template libraries ask the delete confirmation (TForm20) to run their
// delete: its action Actdel gets the slot of the delete, then it is shown.
#pragma once

namespace wardbook {

// Nothing happens while the confirmation's unit is not built.
void ConfirmDeletion(int slot);

// The slots of Actdel that the template libraries, the reference books, the
// doctor list and the recycle bin use.
constexpr int kDeletePersonalTemplates = 0;
constexpr int kDeleteAnalyses = 1;
constexpr int kDeleteStudies = 2;
constexpr int kDeleteMedicines = 3;
constexpr int kDeleteDoctors = 4;
constexpr int kDeletePersonalCopyTarget = 10;
constexpr int kDeleteRecycledCards = 11;
constexpr int kDeleteCommonTemplates = 14;
constexpr int kDeletePersonalImportLocal = 19;
constexpr int kDeleteCommonCopyTarget = 20;

}  // namespace wardbook
