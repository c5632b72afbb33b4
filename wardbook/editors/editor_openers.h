// Openers of shared editors whose units come later (templates, ICD-10
// picker, doctor picker), as the buttons of forms on screen use them: the
// slot set, the editor shown modally. A form not built yet is skipped
// rather than shown as an empty window.
#pragma once

namespace wardbook {

// TForm19 on template group `slot` (its band shown, its group click run).
void OpenTemplates(int slot);
// TForm16 with its Tag and list at `slot` and its caption action run.
void OpenDiagnosisPicker(int slot);
// TForm12 with its role list at `slot`.
void OpenDoctorPicker(int slot);
// TForm14 with Tag `slot` on its institutions tab alone (its Action3 run),
// shown without waiting, the one editor that is not modal.
void OpenInstitutionsBook(int slot);
// The same on its operations tab (its Action1 run).
void OpenOperationsBook(int slot);

}  // namespace wardbook
