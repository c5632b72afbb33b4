// The field popups of the two outpatient coupons.
#include "wardbook/editors/coupon_popups.h"

#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_openers.h"

namespace wardbook {

TForm37* Form37 = nullptr;
TForm38* Form38 = nullptr;
TForm39* Form39 = nullptr;
TForm42* Form42 = nullptr;
TForm44* Form44 = nullptr;
TForm46* Form46 = nullptr;

namespace {

const char* const kTalon = "TForm24";
const char* const kRegionalTalon = "TForm25";

// The holder's save button and the section the browser returns to.
TInsertTarget Finish(const char* holder, int anchor) {
    return {holder, nullptr, "ToolButton2", TEditWriter::None, anchor};
}

void PutText(const char* holder, const char* name, const std::string& text) {
    if (ui::TComponent* c = NamedComponent(holder, name)) SetTextOf(*c, text);
}

void PutIndex(const char* holder, const char* name, int index) {
    if (auto* combo = Named<ui::TComboBox>(holder, name)) combo->SetItemIndex(index);
}

void PutCheck(const char* holder, const char* name, bool on) {
    if (auto* box = Named<ui::TCheckBox>(holder, name)) box->SetChecked(on);
}

// The slot's entry of a table, nullptr outside it.
template <class T, size_t N>
const T* SlotRow(const T (&rows)[N], int slot) {
    return slot >= 0 && slot < static_cast<int>(N) ? &rows[slot] : nullptr;
}

}  // namespace

TCouponPopup::TCouponPopup(const std::string& className, const std::string& caption)
    : TForm(className, caption) {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton46.OnClick = [this] { Close(); };
}

// ---------------------------------------------------------------- TForm37

namespace {
struct ChoiceWithText {
    const char* combo;
    const char* edit;
    const char* editLabel;
    int anchor;
};
const ChoiceWithText kChoicesWithText[] = {
    {"ComboBox2", "Edit1", "Код", -1},
    {"ComboBox15", "Edit13", "Возраст", 10},
};
}  // namespace

TForm37::TForm37() : TCouponPopup("TForm37", "") {
    ComboBox1.SetStyle(ui::csDropDownList);
    // The opener sets the slot and the caption; the choice and the edit are
    // labelled for them.
    OnShow = [this] {
        GroupBox1.SetCaption(Caption());
        if (const ChoiceWithText* row = SlotRow(kChoicesWithText, ComboBox1.Tag))
            Label1.SetCaption(row->editLabel);
    };
}

void TForm37::ToolButton1Click() {
    if (const ChoiceWithText* row = SlotRow(kChoicesWithText, ComboBox1.Tag)) {
        PutIndex(kTalon, row->combo, ComboBox1.ItemIndex());
        PutText(kTalon, row->edit, Edit1.Text());
        FinishInsert(Finish(kTalon, row->anchor));
    }
    Close();
}

// ---------------------------------------------------------------- TForm38

namespace {
// The holder's name parts and code of each slot.
const char* const kSpecialistEdits[2][4] = {{"Edit59", "Edit60", "Edit61", "Edit3"},
                                            {"Edit2", "Edit4", "Edit5", "Edit6"}};
constexpr int kSpecialistDoctorRole = 6;
}  // namespace

TForm38::TForm38() : TCouponPopup("TForm38", "Специалист") {
    AutoSize = false;
    SetWidth(360);
    SetHeight(260);
    ToolButton254.OnClick = [this] { ToolButton254Click(); };
}

void TForm38::ToolButton254Click() { OpenDoctorPicker(kSpecialistDoctorRole); }

void TForm38::ToolButton1Click() {
    if (Tag == 0 || Tag == 1) {
        const char* const* edits = kSpecialistEdits[Tag];
        // Only the nurse's slot has the check: the specialist's never writes it.
        if (Tag == 1) PutCheck(kTalon, "CheckBox1", CheckBox1.Checked());
        const ui::TEdit* own[] = {&Edit59, &Edit60, &Edit61, &Edit3};
        for (int i = 0; i < 4; ++i) PutText(kTalon, edits[i], own[i]->Text());
        FinishInsert(Finish(kTalon, -1));
    }
    Close();
}

// ---------------------------------------------------------------- TForm39

namespace {
constexpr int kDiagnosisPickerSlot = 10;
const char* const kDiagnosisCaptions[] = {"Диагноз основного заболевания",
                                          "Диагноз сопутствующего заболевания"};
}  // namespace

TForm39::TForm39() : TCouponPopup("TForm39", "") {
    AutoSize = false;
    SetWidth(460);
    SetHeight(470);
    ComboBox8.SetStyle(ui::csDropDownList);
    ComboBox9.SetStyle(ui::csDropDownList);
    ComboBox10.SetStyle(ui::csDropDownList);
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    OnShow = [this] {
        if (Tag == 0 || Tag == 1) SetCaption(kDiagnosisCaptions[Tag]);
    };
}

void TForm39::ToolButton4Click() { OpenDiagnosisPicker(kDiagnosisPickerSlot); }

void TForm39::ToolButton1Click() {
    if (Tag == 0) {
        PutText(kTalon, "Edit118", Edit118.Text());
        PutText(kTalon, "Edit119", Edit119.Text());
        PutText(kTalon, "Edit7", Edit7.Text());
        PutIndex(kTalon, "ComboBox8", ComboBox8.ItemIndex());
        PutIndex(kTalon, "ComboBox9", ComboBox9.ItemIndex());
        PutCheck(kTalon, "CheckBox5", CheckBox5.Checked());
        PutIndex(kTalon, "ComboBox10", ComboBox10.ItemIndex());
        FinishInsert(Finish(kTalon, 7));
    } else if (Tag == 1) {
        // The injury controls are hidden here and written by slot 0 alone.
        PutCheck(kTalon, "CheckBox4", CheckBox4.Checked());
        PutText(kTalon, "Edit8", Edit118.Text());
        PutText(kTalon, "Edit9", Edit119.Text());
        PutText(kTalon, "Edit10", Edit7.Text());
        PutIndex(kTalon, "ComboBox11", ComboBox8.ItemIndex());
        PutIndex(kTalon, "ComboBox12", ComboBox9.ItemIndex());
        FinishInsert(Finish(kTalon, 7));
    }
    Close();
}

// ---------------------------------------------------------------- TForm42

namespace {
constexpr int kPolicyStartSlot = 29;
constexpr int kPolicyEndSlot = 30;
}  // namespace

TForm42::TForm42() : TCouponPopup("TForm42", "Страховой полис") {
    AutoSize = false;
    SetWidth(360);
    SetHeight(190);
    ToolButton3.OnClick = [] {
        if (Form29) Form29->Open(kPolicyStartSlot);
    };
    ToolButton4.OnClick = [] {
        if (Form29) Form29->Open(kPolicyEndSlot);
    };
}

void TForm42::ToolButton1Click() {
    PutText(kRegionalTalon, "Edit1", Edit1.Text());
    PutText(kRegionalTalon, "MaskEdit1", MaskEdit1.Text());
    PutText(kRegionalTalon, "MaskEdit3", MaskEdit3.Text());
    FinishInsert(Finish(kRegionalTalon, 5));
    Close();
}

// ---------------------------------------------------------------- TForm44

namespace {
struct FlaggedChoice {
    const char* combo;
    const char* check;
    const char* caption;
    int anchor;
};
const FlaggedChoice kFlaggedChoices[] = {
    {"ComboBox10", "CheckBox5", "Травма", 12},
    {"ComboBox7", "CheckBox1", "Алкоголь", 13},
    {"ComboBox8", "CheckBox2", "Курение", 13},
    {"ComboBox9", "CheckBox3", "Наркотики", 14},
};
}  // namespace

TForm44::TForm44() : TCouponPopup("TForm44", "") {
    ComboBox1.SetStyle(ui::csDropDownList);
    OnShow = [this] {
        if (const FlaggedChoice* row = SlotRow(kFlaggedChoices, Tag)) {
            SetCaption(row->caption);
            GroupBox1.SetCaption(row->caption);
        }
    };
}

void TForm44::ToolButton1Click() {
    if (const FlaggedChoice* row = SlotRow(kFlaggedChoices, Tag)) {
        PutIndex(kRegionalTalon, row->combo, ComboBox1.ItemIndex());
        PutCheck(kRegionalTalon, row->check, CheckBox1.Checked());
        FinishInsert(Finish(kRegionalTalon, row->anchor));
    }
    Close();
}

// ---------------------------------------------------------------- TForm46

TForm46::TForm46() : TCouponPopup("TForm46", "Число посещений по основным группам") {}

void TForm46::ToolButton1Click() {
    PutText(kRegionalTalon, "Edit2", Edit2.Text());
    PutText(kRegionalTalon, "Edit3", Edit3.Text());
    PutText(kRegionalTalon, "Edit4", Edit4.Text());
    FinishInsert(Finish(kRegionalTalon, 14));
    Close();
}

}  // namespace wardbook
