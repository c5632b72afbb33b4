// TForm74: the additional statistical data of the open card.
#include "wardbook/editors/card_statistics_form.h"

#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/card_section.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

TForm74* Form74 = nullptr;

namespace {

namespace sx = common::statextra;

// What the attachment date shows while the file holds none.
const char* const kAttachmentShown = "01.01.06";

void Choose(ui::TComboBox& box, const std::string& text) {
    box.SetItemIndex(-1);
    box.SetText(text);
}

void Choices(ui::TComboBox& box, const sys::TStringList& items) {
    box.SetStyle(ui::csDropDownList);
    box.Items().Assign(items);
}

const char* Flag(const ui::TCheckBox& box) { return box.Checked() ? "1" : "0"; }

}  // namespace

std::string WorkingStatExtraFile() { return WorkingFolder() + "\\ambcart2.txt"; }

TForm74::TForm74()
    : TForm("TForm74", "Дополнительные данные статистического характера не входящие в АК", 1060, 560) {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    Choices(ComboBox1, {"Федеральный", "Региональный", "Муниципальный"});
    Choices(ComboBox2, {"Города", "Села"});
    Choices(ComboBox4, {"ИОВ", "УВОВ", "интернац", "военнослужащий во время ВОВ", "ЖБЛ", "работ ВОВ",
                        "члены семьи погибщ", "инвалиды", "инвалиды с детства", "дети инвалиды",
                        "Чернобыль", "труженю тыла", "реабилит.", "ветеран труда", "нет"});
    Choices(ComboBox100, {"Паспорт", "Военный билет", "Свидетельство о рождении"});
    for (ui::TComboBox* box : {&ComboBox7, &ComboBox8, &ComboBox9})
        Choices(*box, {"группа риска", "злоупотребление"});
    CheckListBox1.Items().Assign(
        sys::TStringList{"Курение", "Алкоголь", "Наркозависимость", "Ожирение", "Гиподинамия"});
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton3.OnClick = [] { Form29->Open(44); };
    ToolButton4.OnClick = [] { Form29->Open(45); };
    ToolButton8.OnClick = [] { Form29->Open(46); };
    ToolButton7.OnClick = [] { Form29->Open(47); };
    ToolButton5.OnClick = [] { Form29->Open(48); };
    ToolButton6.OnClick = [] { Form29->Open(49); };
    ToolButton9.OnClick = [this] { ToolButton9Click(); };
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    ActSave.OnExecute = [this] { ActSaveExecute(); };
    ResetToDefaults();
}

std::array<ui::TMaskEdit*, 6> TForm74::DateBoxes() {
    return {&MaskEdit1, &MaskEdit3, &MaskEdit2, &MaskEdit4, &MaskEdit6, &MaskEdit5};
}

namespace {
constexpr int kDateLines[6] = {sx::kPolicyStart, sx::kPolicyEnd, sx::kAttached,
                               sx::kDetached,    sx::kDeath,     sx::kDisablement};
}

void TForm74::ResetToDefaults() {
    for (ui::TCheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6,
                               &CheckBox7})
        box->SetChecked(false);
    Choose(ComboBox1, "Федеральный");
    Choose(ComboBox2, "Города");
    Choose(ComboBox4, "нет");
    Choose(ComboBox100, "Паспорт");
    for (ui::TComboBox* box : {&ComboBox7, &ComboBox8, &ComboBox9}) Choose(*box, "группа риска");
    for (ui::TEdit* edit : {&Edit100, &Edit1, &Edit102, &Edit103, &Edit2, &Edit3}) edit->SetText("");
    const auto boxes = DateBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) dates_[i].Load(*boxes[i], common::kNoShortDate);
    for (int i = 0; i < CheckListBox1.Count(); ++i) CheckListBox1.SetChecked(i, false);
}

void TForm74::ShowLines(const sys::TStringList& stored) {
    sys::TStringList lines(stored);
    while (lines.Count() < sx::kLineCount) lines.Add("");
    CheckBox1.SetChecked(lines[sx::kBenefitFlag] == "1");
    Choose(ComboBox1, lines[sx::kBenefitLevel]);
    Choose(ComboBox2, lines[sx::kInhabitant]);
    Choose(ComboBox4, lines[sx::kBenefitCategory]);
    Edit100.SetText(lines[sx::kPatientCode]);
    Edit1.SetText(lines[sx::kPolicySeries]);
    Choose(ComboBox100, lines[sx::kIdentityKind]);
    Edit102.SetText(lines[sx::kIdentitySeries]);
    Edit103.SetText(lines[sx::kIdentityNumber]);
    const auto boxes = DateBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        std::string text = lines[kDateLines[i]];
        if (kDateLines[i] == sx::kAttached && (text.empty() || text == common::kNoShortDate))
            text = kAttachmentShown;
        dates_[i].Load(*boxes[i], text);
    }
    CheckBox2.SetChecked(lines[sx::kAlcohol] == "1");
    Choose(ComboBox7, lines[sx::kAlcoholGroup]);
    CheckBox3.SetChecked(lines[sx::kSmoking] == "1");
    Choose(ComboBox8, lines[sx::kSmokingGroup]);
    CheckBox4.SetChecked(lines[sx::kDrugs] == "1");
    Choose(ComboBox9, lines[sx::kDrugsGroup]);
    CheckBox5.SetChecked(lines[sx::kDiedAtHome] == "1");
    CheckBox6.SetChecked(lines[sx::kPensioner] == "1");
    Edit2.SetText(lines[sx::kDisabilityCode]);
    Edit3.SetText(lines[sx::kDisabilityName]);
    CheckBox7.SetChecked(lines[sx::kHazard] == "1");
    for (int i = 0; i < CheckListBox1.Count(); ++i) CheckListBox1.SetChecked(i, false);
    sys::TStringList risks;
    common::SplitString("&", lines[sx::kRiskGroups], risks);
    for (const std::string& risk : risks) {
        const int i = CheckListBox1.Items().IndexOf(risk);
        if (!risk.empty() && i >= 0) CheckListBox1.SetChecked(i, true);
    }
}

void TForm74::StoredLines(sys::TStringList& lines) const {
    lines.Clear();
    for (int i = 0; i < sx::kLineCount; ++i) lines.Add("");
    lines[sx::kBenefitFlag] = Flag(CheckBox1);
    lines[sx::kBenefitLevel] = ComboBox1.Text();
    lines[sx::kInhabitant] = ComboBox2.Text();
    lines[sx::kBenefitCategory] = ComboBox4.Text();
    lines[sx::kPatientCode] = common::CleanFieldText(Edit100.Text());
    lines[sx::kPolicySeries] = common::CleanFieldText(Edit1.Text());
    lines[sx::kIdentityKind] = ComboBox100.Text();
    lines[sx::kIdentitySeries] = common::CleanFieldText(Edit102.Text());
    lines[sx::kIdentityNumber] = common::CleanFieldText(Edit103.Text());
    const std::array<const ui::TMaskEdit*, 6> boxes = {&MaskEdit1, &MaskEdit3, &MaskEdit2,
                                                       &MaskEdit4, &MaskEdit6, &MaskEdit5};
    for (size_t i = 0; i < boxes.size(); ++i) lines[kDateLines[i]] = dates_[i].Value(*boxes[i]);
    lines[sx::kAlcohol] = Flag(CheckBox2);
    lines[sx::kAlcoholGroup] = ComboBox7.Text();
    lines[sx::kSmoking] = Flag(CheckBox3);
    lines[sx::kSmokingGroup] = ComboBox8.Text();
    lines[sx::kDrugs] = Flag(CheckBox4);
    lines[sx::kDrugsGroup] = ComboBox9.Text();
    lines[sx::kDiedAtHome] = Flag(CheckBox5);
    lines[sx::kPensioner] = Flag(CheckBox6);
    lines[sx::kDisabilityCode] = common::CleanFieldText(Edit2.Text());
    lines[sx::kDisabilityName] = common::CleanFieldText(Edit3.Text());
    lines[sx::kHazard] = Flag(CheckBox7);
    std::string risks;
    for (int i = 0; i < CheckListBox1.Count(); ++i)
        if (CheckListBox1.Checked(i)) risks += CheckListBox1.Items()[i] + "&";
    lines[sx::kRiskGroups] = risks;
}

void TForm74::ActSaveExecute() {
    sys::TStringList lines;
    StoredLines(lines);
    lines.SaveToFile(WorkingStatExtraFile());
}

void TForm74::ActLoadExecute() {
    if (!sys::FileExists(WorkingStatExtraFile())) {
        // A card without the file gets one of defaults, never the values
        // the window still holds from another card.
        ResetToDefaults();
        ActSaveExecute();
    }
    sys::TStringList lines;
    lines.LoadFromFile(WorkingStatExtraFile());
    ShowLines(lines);
}

void TForm74::ToolButton2Click() {
    ActSaveExecute();
    Close();
}

void TForm74::ToolButton9Click() {
    // The ICD-10 picker fills Edit2 and Edit3 through its slot 21.
    OpenPicker("TForm16", 21);
}

}  // namespace wardbook
