// The small popups of the visit record's fields.
#include "wardbook/editors/visit_popups.h"

#include <array>

#include "common/visit_blocks.h"
#include "wardbook/documents/visit_record_form.h"

namespace wardbook {

TForm61* Form61 = nullptr;
TForm54* Form54 = nullptr;
TForm55* Form55 = nullptr;
TForm71* Form71 = nullptr;
TForm62* Form62 = nullptr;
TForm35* Form35 = nullptr;
TForm70* Form70 = nullptr;

namespace {

using W = TEditWriter;
const char* const V = "TForm110";
const char* const kVisitSave = "ToolButton159";

void SetItems(ui::TCustomListControl& list, std::initializer_list<const char*> items) {
    sys::TStringList l;
    for (const char* item : items) l.Add(item);
    list.Items().Assign(l);
}

void WireChecks(ui::TSpeedButton& all, ui::TSpeedButton& invert, ui::TCheckListBox& list) {
    all.OnClick = [&list] { CheckAllItems(list); };
    invert.OnClick = [&list] { InvertItems(list); };
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An indicator as the doctor may type it: digits, and where decimals are
// allowed one decimal comma or point between digits ("36,6", "36.6").
bool IsNumberText(const std::string& text, bool decimals) {
    int separators = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) continue;
        if (!decimals || (c != ',' && c != '.') || ++separators > 1) return false;
        if (i == 0 || i + 1 == text.size()) return false;
    }
    return !text.empty();
}

// The time of a "!90:00;1;_" mask: empty when no digit was typed; otherwise
// hours 0 to 23 and two digits of minutes 0 to 59.
enum class TimeText { Empty, Valid, Invalid };

TimeText ReadTime(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return sys::Trim(text).empty() ? TimeText::Empty : TimeText::Invalid;
    const std::string hours = sys::Trim(text.substr(0, colon));
    const std::string minutes = sys::Trim(text.substr(colon + 1));
    if (hours.empty() && minutes.empty()) return TimeText::Empty;
    const auto digits = [](const std::string& s) {
        for (char c : s)
            if (!IsDigit(c)) return false;
        return true;
    };
    if (hours.empty() || hours.size() > 2 || !digits(hours)) return TimeText::Invalid;
    if (minutes.size() != 2 || !digits(minutes)) return TimeText::Invalid;
    if (sys::StrToInt(hours) > 23 || sys::StrToInt(minutes) > 59) return TimeText::Invalid;
    return TimeText::Valid;
}

// Slot -> the mask edit the time goes to.
const std::array<TInsertTarget, 6> kTimeTargets = {{
    {},
    {},
    {V, "MaskEdit30", kVisitSave, W::Visit, -1},
    {V, "MaskEdit2", kVisitSave, W::Visit, -1},
    {"TForm65", "MaskEdit62", "ToolButton1", W::Operation, -1},
    {"TForm65", "MaskEdit63", "ToolButton1", W::Operation, -1},
}};

}  // namespace

void CheckAllItems(ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, true);
}

void InvertItems(ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, !list.Checked(i));
}

// ---------------------------------------------------------------- TForm61

TForm61::TForm61() : TForm("TForm61", "Мед. показатели") {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    for (ui::TEdit* e : {&Edit103, &Edit104, &Edit105, &Edit106}) e->SetWidth(80);
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { Close(); };
}

void TForm61::ToolButton1Click() {
    struct Field {
        ui::TEdit* edit;
        ui::TLabel* label;
        bool decimals;
    };
    const Field fields[] = {{&Edit103, &Label1, true}, {&Edit104, &Label2, false},
                            {&Edit105, &Label3, false}, {&Edit106, &Label4, false}};
    // A value that is no number would reach the diary and the pages as it
    // stands (a separator in it would even shift the diet line's fields).
    for (const Field& f : fields) {
        const std::string text = sys::Trim(f.edit->Text());
        if (!text.empty() && !IsNumberText(text, f.decimals)) {
            ui::ShowMessage("Поле «" + f.label->Caption() + "»: «" + text +
                            "» не число. Введите число или оставьте поле пустым.");
            return;
        }
    }
    for (const Field& f : fields)
        if (auto* to = Named<ui::TEdit>(V, f.edit->Name)) to->SetText(sys::Trim(f.edit->Text()));
    FinishInsert({V, "Edit103", kVisitSave, W::Visit, -1});
    Close();
}

// ---------------------------------------------------------------- TForm54

TForm54::TForm54() : TForm("TForm54", "Надзор", 640, 470) {
    BorderStyle = ui::bsDialog;
    sys::TStringList regimes;
    common::AddRegimeNames(regimes);
    RadioGroup5.Items().Assign(regimes);
    SetItems(CheckListBox4, {"артериального давления", "пульса", "температуры"});
    SetItems(CheckListBox5, {"Питанием", "Стулом", "Диурезом"});
    SetItems(CheckListBox6, {"Индивидуальный уход", "Постоянное наблюдение", "Кормление"});
    Edit56.SetWidth(80);
    Edit57.SetWidth(80);
    WireChecks(SpeedButton1, SpeedButton2, CheckListBox4);
    WireChecks(SpeedButton3, SpeedButton4, CheckListBox5);
    WireChecks(SpeedButton5, SpeedButton6, CheckListBox6);
    RadioGroup5.OnClick = [this] { RadioGroup5Click(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { Close(); };
}

void TForm54::RadioGroup5Click() { FillRegimeRefinements(RadioGroup5.ItemIndex(), RadioGroup6); }

void TForm54::ToolButton1Click() {
    if (Tag != 1) return;
    TForm110& h = *Form110;
    h.RadioGroup5.SetItemIndex(RadioGroup5.ItemIndex());
    h.RadioGroup5Click();
    if (h.RadioGroup6.Count() > 0) h.RadioGroup6.SetItemIndex(RadioGroup6.ItemIndex());
    for (const char* list : {"CheckListBox4", "CheckListBox6", "CheckListBox5"})
        CopyChecks(V, list, ClassName(), list);
    h.Edit24.SetText(Edit56.Text());
    h.Edit25.SetText(Edit57.Text());
    FinishInsert({V, "RadioGroup5", kVisitSave, W::Visit, 7});
    Close();
}

// ---------------------------------------------------------------- TForm55

TForm55::TForm55() : TForm("TForm55", "Диета", 560, 330) {
    BorderStyle = ui::bsDialog;
    sys::TStringList groups;
    AddDietGroupNames(groups);
    RadioGroup8.Items().Assign(groups);
    RadioGroup8.OnClick = [this] { RadioGroup8Click(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { Close(); };
}

void TForm55::RadioGroup8Click() { FillDietTables(RadioGroup8, RadioGroup3); }

void TForm55::ToolButton1Click() {
    if (Tag != 1) return;
    TForm110& h = *Form110;
    h.RadioGroup8.SetItemIndex(RadioGroup8.ItemIndex());
    h.RadioGroup8Click();
    if (RadioGroup3.ItemIndex() >= 0) h.RadioGroup3.SetItemIndex(RadioGroup3.ItemIndex());
    FinishInsert({V, "RadioGroup8", kVisitSave, W::Visit, 8});
    Close();
}

// ---------------------------------------------------------------- TForm71

TForm71::TForm71() : TForm("TForm71", "", 340, 110) {
    // Not sized to the first caption: the opener changes it.
    BorderStyle = ui::bsDialog;
    ToolButton1.OnClick = [this] { Close(); };
    OnClose = [this](ui::TCloseAction&) { FormClose(); };
}

void TForm71::FormClose() {
    const char* flag = Tag == 0 ? "CheckBox34" : Tag == 1 ? "CheckBox37" : nullptr;
    if (flag == nullptr) return;
    CopyChecked(V, flag, ClassName(), "CheckBox1");
    FinishInsert({V, flag, kVisitSave, W::Visit, Tag == 1 ? 10 : -1});
}

// ---------------------------------------------------------------- TForm62

TForm62::TForm62() : TForm("TForm62", "Врачи специалисты", 360, 420) {
    BorderStyle = ui::bsDialog;
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { CheckAllItems(CheckListBox15); };
    ToolButton3.OnClick = [this] { InvertItems(CheckListBox15); };
    ToolButton4.OnClick = [this] { Close(); };
}

void TForm62::OpenForYearEpicrisis() {
    Tag = 1;
    CheckListBox15.Items().Assign(Form110->CheckListBox15.Items());
    for (int i = 0; i < CheckListBox15.Count(); ++i) CheckListBox15.SetChecked(i, false);
    ShowModal();
}

void TForm62::ToolButton1Click() {
    if (Tag == 0) {
        CopyChecks(V, "CheckListBox15", ClassName(), "CheckListBox15");
        FinishInsert({V, "CheckListBox15", kVisitSave, W::Visit, 13});
    } else if (Tag == 1) {
        // The first ticked specialist; none ticked empties the entry.
        std::string first;
        for (int i = 0; i < CheckListBox15.Count() && first.empty(); ++i)
            if (CheckListBox15.Checked(i)) first = CheckListBox15.Items()[i];
        if (ui::TComponent* entry = NamedComponent("TForm30", "Edit34")) SetTextOf(*entry, first);
    }
    Close();
}

// ---------------------------------------------------------------- TForm35

TForm35::TForm35() : TForm("TForm35", "Время") {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    OnClose = [this](ui::TCloseAction&) { FormClose(); };
}

TInsertTarget TForm35::Target(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kTimeTargets.size())) return {};
    return kTimeTargets[static_cast<size_t>(slot)];
}

void TForm35::FormClose() {
    const TInsertTarget target = Target(Tag);
    if (target.form == nullptr) return;
    // The diary counts a visit's minutes from these two times: a half-typed
    // or impossible time is refused, and the stored one stays.
    if (ReadTime(MaskEdit2.Text()) == TimeText::Invalid) {
        ui::ShowMessage("Время «" + MaskEdit2.Text() +
                        "» введено неверно: часы от 0 до 23, минуты от 00 до 59. Время не записано.");
        return;
    }
    ui::TComponent* to = NamedComponent(target.form, target.control);
    if (to == nullptr) return;  // the operations form is not there yet
    SetTextOf(*to, MaskEdit2.Text());
    FinishInsert(target);
}

// ---------------------------------------------------------------- TForm70

TForm70::TForm70() : TForm("TForm70", "Данные для дневника", 980, 620) {
    BorderStyle = ui::bsDialog;
    WireChecks(SpeedButton1, SpeedButton2, CheckListBox8);
    WireChecks(SpeedButton3, SpeedButton4, CheckListBox9);
    WireChecks(SpeedButton5, SpeedButton6, CheckListBox13);
    WireChecks(SpeedButton7, SpeedButton8, CheckListBox10);
    WireChecks(SpeedButton9, SpeedButton10, CheckListBox16);
    WireChecks(SpeedButton11, SpeedButton12, CheckListBox17);
    WireChecks(SpeedButton13, SpeedButton14, CheckListBox18);
    WireChecks(SpeedButton15, SpeedButton16, CheckListBox19);
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { Close(); };
}

ui::TCheckListBox* TForm70::DiaryList(int k) {
    ui::TCheckListBox* lists[] = {&CheckListBox8,  &CheckListBox9,  &CheckListBox13,
                                  &CheckListBox10, &CheckListBox16, &CheckListBox17,
                                  &CheckListBox18, &CheckListBox19};
    return k >= 0 && k < 8 ? lists[k] : nullptr;
}

void TForm70::ToolButton1Click() {
    CopyChecked(V, "CheckBox2", ClassName(), "CheckBox2");
    CopyChecked(V, "CheckBox34", ClassName(), "CheckBox34");
    for (int k = 0; k < 8; ++k) CopyChecks(V, DiaryList(k)->Name, ClassName(), DiaryList(k)->Name);
    FinishInsert({V, "CheckBox2", kVisitSave, W::Visit, 10});
    Close();
}

}  // namespace wardbook
