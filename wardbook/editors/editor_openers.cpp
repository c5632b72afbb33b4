// The openers of the shared pickers.
#include "wardbook/editors/editor_openers.h"

#include "common/records.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/text_editor_form.h"

namespace wardbook {

namespace {

void SetIndex(const char* form, const char* name, int index) {
    if (auto* list = Named<ui::TCustomListControl>(form, name)) list->SetItemIndex(index);
}

}  // namespace

void OpenDiagnosisPicker(int slot, bool caption) {
    RequireForm("TForm16").Tag = slot;
    if (caption) {
        SetIndex("TForm16", "ComboBox1", slot);
        RunAction("TForm16", "ActCaptionForm");
    }
    RequireForm("TForm16").ShowModal();
}

void OpenTemplatePicker(int slot, bool showBand) {
    if (showBand)
        if (auto* band = Named<ui::TControl>("TForm19", "CoolBar4")) band->SetVisible(true);
    SetIndex("TForm19", "ComboBox1", slot);
    if (ui::TComponent* groups = NamedComponent("TForm19", "ComboBox1")) groups->Tag = slot;
    RunClick("TForm19", "ComboBox1");
    RequireForm("TForm19").ShowModal();
}

void OpenDoctorPicker(int slot) {
    SetIndex("TForm12", "ComboBox1", slot);
    RequireForm("TForm12").ShowModal();
}

void OpenTextEditor(int slot, const ui::TMemo& memo) {
    sys::TStringList line;
    common::MemoToOneLine(memo.Lines(), line);
    if (Form21) Form21->Open(slot, line.Count() ? line[0] : std::string());
}

void OpenInstitutionPicker(int slot) {
    ui::TForm& books = RequireForm("TForm14");
    books.Tag = slot;
    // The page is found by its caption: each opener leaves only its own page.
    if (auto* pages = Named<ui::TPageControl>("TForm14", "PageControl1")) {
        for (int i = 0; i < pages->PageCount(); ++i) {
            ui::TTabSheet* sheet = pages->Pages(i);
            const bool ours = sheet->Caption() == "Лечебные учреждения";
            sheet->SetTabVisible(ours);
            if (ours) pages->SetActivePage(sheet);
        }
    }
    RunAction("TForm14", "Action3");
    books.Show();
}

}  // namespace wardbook
