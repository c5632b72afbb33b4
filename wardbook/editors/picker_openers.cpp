#include "wardbook/editors/picker_openers.h"

#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

namespace {

void ShowIfBuilt(const char* className) {
    ui::TForm* form = ProgramForm(className);
    if (form != nullptr && FormBuilt(*form)) form->ShowModal();
}

}  // namespace

void OpenDiagnosisPicker(int slot) {
    ui::TForm* picker = ProgramForm("TForm16");
    if (picker == nullptr || !FormBuilt(*picker)) return;
    picker->Tag = slot;
    if (auto* groups = Named<ui::TComboBox>("TForm16", "ComboBox1")) groups->SetItemIndex(slot);
    RunAction("TForm16", "ActCaptionForm");
    ShowIfBuilt("TForm16");
}

void OpenDoctorPicker(int slot) {
    if (auto* roles = Named<ui::TComboBox>("TForm12", "ComboBox1")) roles->SetItemIndex(slot);
    ShowIfBuilt("TForm12");
}

}  // namespace wardbook
