// wardbook/editors/editor_openers.h: how the shared pickers are opened on a
// slot, the same from a command link as from a button of a holder on
// screen. Pickers whose units come later are reached by name, so their
// steps are skipped until they are built (editor_protocol.h).
#pragma once

#include "platform/ui/ui.h"

namespace wardbook {

// TForm16, the diagnosis picker: the slot in its Tag; with caption also its
// ComboBox1 on the slot and its ActCaptionForm run; shown modally.
void OpenDiagnosisPicker(int slot, bool caption = true);
// TForm19, the personal templates: the tool band shown (unless showBand is
// false), template group and slot set, the group loaded; shown modally.
void OpenTemplatePicker(int slot, bool showBand = true);
// TForm12, the doctor picker, on its item slot; shown modally.
void OpenDoctorPicker(int slot);
// TForm21, the free-text editor, on the memo's text made one line.
void OpenTextEditor(int slot, const ui::TMemo& memo);
// TForm14 with only its page "Лечебные учреждения", that page's tree built
// (Action3); shown without waiting.
void OpenInstitutionPicker(int slot);

}  // namespace wardbook
