// TForm34: the identity document of the outpatient coupons.
#include "wardbook/editors/identity_document_popup.h"

namespace wardbook {

TForm34* Form34 = nullptr;

TForm34::TForm34() : TForm("TForm34", "Документ удостоверяющий личность") {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    sys::TStringList kinds{"Паспорт", "Военный билет", "Свидетельство о рождении"};
    ComboBox100.SetStyle(ui::csDropDownList);
    ComboBox100.Items().Assign(kinds);
    ComboBox100.SetItemIndex(0);
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton46.OnClick = [this] { Close(); };
}

const char* TForm34::HolderOf(int slot) {
    if (slot == 0) return "TForm24";
    if (slot == 1) return "TForm25";
    return nullptr;
}

void TForm34::ToolButton1Click() {
    if (const char* holder = HolderOf(Tag)) {
        if (auto* kind = Named<ui::TComboBox>(holder, "ComboBox100"))
            kind->SetItemIndex(ComboBox100.ItemIndex());
        if (auto* series = Named<ui::TEdit>(holder, "Edit102")) series->SetText(Edit102.Text());
        if (auto* number = Named<ui::TEdit>(holder, "Edit103")) number->SetText(Edit103.Text());
        FinishInsert({holder, nullptr, "ToolButton2", TEditWriter::None, Tag == 1 ? 6 : -1});
    }
    Close();
}

}  // namespace wardbook
