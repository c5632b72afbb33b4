// TForm49: the day, month and year of an expert-commission date.
#include "wardbook/editors/signature_date_popup.h"

#include "wardbook/documents/expert_commission_form.h"

namespace wardbook {

TForm49* Form49 = nullptr;

TForm49::TForm49() : TForm("TForm49", "Дата подписи") {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    sys::TStringList months;
    AddGenitiveMonthNames(months);
    ComboBox41.SetStyle(ui::csDropDownList);
    ComboBox41.Items().Assign(months);
    ComboBox41.SetItemIndex(0);
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { Close(); };
}

TForm49::TDateFields TForm49::FieldsOf(int slot) {
    switch (slot) {
        case 0: return {"Edit72", "ComboBox41", "Edit73", 5};
        case 1: return {"Edit74", "ComboBox42", "Edit75", -1};
        case 2: return {"Edit84", "ComboBox45", "Edit85", -1};
        default: return {};
    }
}

void TForm49::ToolButton1Click() {
    const TDateFields f = FieldsOf(Tag);
    if (f.day != nullptr) {
        if (auto* day = Named<ui::TEdit>("TForm10", f.day)) day->SetText(Edit72.Text());
        // The month by its place among the twelve names; the holder stores the name.
        if (auto* month = Named<ui::TComboBox>("TForm10", f.month)) month->SetItemIndex(ComboBox41.ItemIndex());
        if (auto* year = Named<ui::TEdit>("TForm10", f.year)) year->SetText(Edit73.Text());
        FinishInsert({"TForm10", f.day, "ToolButton159", TEditWriter::None, f.anchor});
    }
    Close();
}

}  // namespace wardbook
