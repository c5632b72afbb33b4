#include "wardbook/editors/editor_openers.h"

#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

namespace {

ui::TForm* Ready(const char* form) {
    ui::TForm* f = ProgramForm(form);
    return f != nullptr && FormBuilt(*f) ? f : nullptr;
}

void SetListIndex(const char* form, const char* name, int index) {
    if (auto* list = Named<ui::TCustomListControl>(form, name)) list->SetItemIndex(index);
}

}  // namespace

void OpenTemplates(int slot) {
    ui::TForm* templates = Ready("TForm19");
    if (templates == nullptr) return;
    if (auto* band = Named<ui::TControl>("TForm19", "CoolBar4")) band->Show();
    SetListIndex("TForm19", "ComboBox1", slot);
    if (ui::TComponent* groups = NamedComponent("TForm19", "ComboBox1")) groups->Tag = slot;
    RunClick("TForm19", "ComboBox1");
    templates->ShowModal();
}

void OpenDiagnosisPicker(int slot) {
    ui::TForm* picker = Ready("TForm16");
    if (picker == nullptr) return;
    picker->Tag = slot;
    SetListIndex("TForm16", "ComboBox1", slot);
    RunAction("TForm16", "ActCaptionForm");
    picker->ShowModal();
}

void OpenDoctorPicker(int slot) {
    ui::TForm* picker = Ready("TForm12");
    if (picker == nullptr) return;
    SetListIndex("TForm12", "ComboBox1", slot);
    picker->ShowModal();
}

namespace {

// TForm14 with Tag `slot` on its tab of that caption alone, the tab's tree
// built by its action, shown without waiting.
void OpenReferenceTreeTab(int slot, const std::string& caption, const char* build) {
    ui::TForm* books = Ready("TForm14");
    if (books == nullptr) return;
    books->Tag = slot;
    if (auto* pages = Named<ui::TPageControl>("TForm14", "PageControl1")) {
        for (int i = 0; i < pages->PageCount(); ++i) {
            ui::TTabSheet* sheet = pages->Pages(i);
            const bool shown = sheet->Caption() == caption;
            sheet->SetTabVisible(shown);
            if (shown) pages->SetActivePage(sheet);
        }
    }
    RunAction("TForm14", build);
    books->Show();
}

}  // namespace

void OpenInstitutionsBook(int slot) { OpenReferenceTreeTab(slot, "Лечебные учреждения", "Action3"); }

void OpenOperationsBook(int slot) { OpenReferenceTreeTab(slot, "Операции", "Action1"); }

}  // namespace wardbook
