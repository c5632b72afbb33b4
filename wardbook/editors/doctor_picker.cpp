// TForm12, the doctor picker, and TForm200, the editor of the doctor list.
#include "wardbook/editors/doctor_picker.h"

#include <array>

#include "common/captions.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/editors/deletion_request.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/shell/main_window.h"

namespace wardbook {

TForm12* Form12 = nullptr;
TForm200* Form200 = nullptr;

namespace {

using W = TEditWriter;

// Slot -> the holder fields the doctor goes to: the whole line into one
// field, or the three words into three.
struct TDoctorTarget {
    const char* form = nullptr;
    std::array<const char*, 3> fields{};  // one field: the whole line
    const char* trigger = nullptr;
    W writer = W::None;
    int anchor = -1;
    bool onlyWithWorkspace = false;
};

const std::array<TDoctorTarget, 14> kTargets = {{
    {"TForm110", {"Edit113"}, "ToolButton159", W::Visit, 17, true},
    {"TForm13", {"Edit59", "Edit60", "Edit61"}},
    {"TForm13", {"Edit1", "Edit2", "Edit3"}},
    {"TForm15", {"Edit59", "Edit60", "Edit61"}, "ToolButton2"},
    {"TForm27", {"Edit59", "Edit60", "Edit61"}},
    {"TForm30", {"Edit59", "Edit60", "Edit61"}},
    {"TForm38", {"Edit59", "Edit60", "Edit61"}},
    {"TForm25", {"Edit59", "Edit60", "Edit61"}, "ToolButton2", W::None, 16},
    {"TForm10", {"Edit65", "Edit70", "Edit71"}, "ToolButton159", W::None, 5},
    {"TForm10", {"Edit90"}, "ToolButton159", W::None, 10},
    {"TForm10", {"Edit91"}, "ToolButton159", W::None, 10},
    {"TForm10", {"Edit92"}, "ToolButton159", W::None, 10},
    {"TForm10", {"Edit93"}, "ToolButton159", W::None, 10},
    {"TForm69", {"Edit93", "Edit94", "Edit95"}},
}};

void LoadDoctors(ui::TStrings& list) {
    sys::TStringList lines;
    if (sys::FileExists(DoctorListPath())) lines.LoadFromFile(DoctorListPath());
    list.Assign(lines);
}

void SetField(const char* form, const char* field, const std::string& value) {
    if (ui::TComponent* c = NamedComponent(form, field)) SetTextOf(*c, value);
}

}  // namespace

std::string DoctorListPath() { return common::ProgramFolder() + "\\Base\\doc.txt"; }

void DoctorWords(const std::string& line, std::string& surname, std::string& name,
                 std::string& patronymic) {
    sys::TStringList words;
    common::SplitString(" ", line + " ", words);
    surname = words.Count() > 0 ? words[0] : std::string();
    name = words.Count() > 1 ? words[1] : std::string();
    patronymic = words.Count() > 2 ? words[2] : std::string();
}

// ---------------------------------------------------------------- the picker

TForm12::TForm12() : TForm("TForm12", "Список врачей", 420, 460) {
    Position = ui::poDesktopCenter;
    CoolBar1.Hide();
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox1.SetWidth(260);
    ToolButton2.OnClick = [this] {
        ActInsert.Execute();
        Close();
    };
    ListBox1.OnDblClick = [this] {
        ActInsert.Execute();
        Close();
    };
    ToolButton4.OnClick = [] {
        if (Form200 != nullptr) Form200->ShowModal();
    };
    ToolButton1.OnClick = [this] { Close(); };
    ActIniCaption.OnExecute = [this] { ActIniCaptionExecute(); };
    ActInsert.OnExecute = [this] { ActInsertExecute(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm12::FormCreate() { ActIniCaption.Execute(); }

void TForm12::ActIniCaptionExecute() {
    // The caption is a fixed item of the table: a caption set that is not
    // installed leaves the designed one.
    const std::string set = common::CaptionFilePath(StaffCaptionSetIndex, "Text_Insert_2.txt");
    if (sys::FileExists(set)) {
        sys::TStringList captions;
        common::AddConsentCaptions(StaffCaptionSetIndex, captions);
        SetCaption(captions[11]);
    }
    sys::TStringList roles;
    common::AddInpatientPages(roles);
    roles.Add("Лечащий врач. Экспертная комиссия");
    roles.Add("Врач хирург");
    for (int i = 0; i < 8; ++i) roles.Add("Лечащий врач");
    ComboBox1.Items().Assign(roles);
    ComboBox1.SetItemIndex(0);
    LoadDoctors(ListBox1.Items());
}

void TForm12::ActInsertExecute() {
    const int picked = ListBox1.ItemIndex();
    if (picked < 0) return;
    const std::string line = ListBox1.Items()[picked];
    const int slot = ComboBox1.ItemIndex();
    if (slot < 0 || slot >= static_cast<int>(kTargets.size())) return;
    const TDoctorTarget& t = kTargets[static_cast<size_t>(slot)];
    if (t.fields[1] == nullptr) {
        SetField(t.form, t.fields[0], line);
    } else {
        std::string words[3];
        DoctorWords(line, words[0], words[1], words[2]);
        for (int i = 0; i < 3; ++i) SetField(t.form, t.fields[static_cast<size_t>(i)], words[i]);
    }
    // The team editor adds the doctor to its list on its own button.
    if (slot == 13) RunClick("TForm69", "ToolButton320");
    if (t.onlyWithWorkspace && !WorkspaceVisible()) return;
    FinishInsert({t.form, t.fields[0], t.trigger, t.writer, t.anchor});
}

// ---------------------------------------------------------------- the list editor

TForm200::TForm200() : TForm("TForm200", "Редактор списка врачей", 460, 480) {
    Position = ui::poDesktopCenter;
    ToolButton2.OnClick = [this] { ActAdddoc.Execute(); };
    ToolButton4.OnClick = [this] { ActInvert.Execute(); };
    ToolButton3.OnClick = [] { ConfirmDeletion(kDeleteDoctors); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ActAdddoc.OnExecute = [this] { ActAdddocExecute(); };
    ActInvert.OnExecute = [this] { ActInvertExecute(); };
    Actdelete.OnExecute = [this] { ActdeleteExecute(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm200::FormCreate() { LoadDoctors(CheckListBox1.Items()); }

std::string TForm200::TypedLine() const {
    return common::CleanFieldText(Edit1.Text()) + " " + common::CleanFieldText(Edit2.Text()) + " " +
           common::CleanFieldText(Edit3.Text());
}

void TForm200::ActAdddocExecute() {
    if (Edit1.Text().empty() || Edit2.Text().empty() || Edit3.Text().empty()) return;
    sys::TStringList lines;
    if (sys::FileExists(DoctorListPath())) lines.LoadFromFile(DoctorListPath());
    lines.Add(TypedLine());
    lines.SaveToFile(DoctorListPath());
    CheckListBox1.Items().Assign(lines);
    Edit1.Clear();
    Edit2.Clear();
    Edit3.Clear();
    if (Form12 != nullptr) Form12->ListBox1.Items().Assign(lines);
}

void TForm200::CheckListBox1Click() {
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return;
    sys::TStringList words;
    common::SplitString(" ", CheckListBox1.Items()[i] + " ", words);
    Edit1.SetText(words[0]);
    if (words.Count() > 1) Edit2.SetText(words[1]);
    if (words.Count() > 2) Edit3.SetText(words[2]);
}

void TForm200::ActInvertExecute() {
    const int i = CheckListBox1.ItemIndex();
    if (Edit1.Text().empty() || i < 0 || !sys::FileExists(DoctorListPath())) return;
    sys::TStringList lines;
    lines.LoadFromFile(DoctorListPath());
    if (i >= lines.Count()) {
        // The file was changed beside the program: its lines are shown again.
        CheckListBox1.Items().Assign(lines);
        throw sys::Exception("Строка " + sys::IntToStr(i + 1) + " списка врачей не обновлена: в файле " +
                             common::ShownPath(DoctorListPath()) + " строк только " + sys::IntToStr(lines.Count()) +
                             ". Список показан заново из файла");
    }
    lines.SetString(i, TypedLine());
    lines.SaveToFile(DoctorListPath());
    CheckListBox1.Items().Assign(lines);
    CheckListBox1.SetItemIndex(i);
}

void TForm200::ActdeleteExecute() {
    if (!sys::FileExists(DoctorListPath())) return;
    sys::TStringList lines;
    lines.LoadFromFile(DoctorListPath());
    for (int i = CheckListBox1.Count() - 1; i >= 0; --i)
        if (CheckListBox1.Checked(i) && i < lines.Count()) lines.Delete(i);
    lines.SaveToFile(DoctorListPath());
    CheckListBox1.Items().Assign(lines);
    if (lines.Count() > 0) {
        CheckListBox1.SetItemIndex(lines.Count() - 1);
        CheckListBox1Click();
    }
}

void TForm200::ToolButton1Click() {
    if (Form12 != nullptr) Form12->ListBox1.Items().Assign(CheckListBox1.Items());
    Close();
}

}  // namespace wardbook
