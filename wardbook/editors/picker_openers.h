// The pickers that an editor on screen opens for one of its own fields: the
// picker fills that editor only, which does the rest on its own insert. A
// picker whose form is not built yet is not shown.
#pragma once

namespace wardbook {

// The ICD-10 diagnosis picker TForm16 on the slot, captioned for it.
void OpenDiagnosisPicker(int slot);
// The doctor picker TForm12 on the role of the slot.
void OpenDoctorPicker(int slot);

}  // namespace wardbook
