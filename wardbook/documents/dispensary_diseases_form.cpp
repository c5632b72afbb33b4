// TForm5: the diseases under dispensary observation of the open card.
#include "wardbook/documents/dispensary_diseases_form.h"

#include "common/card_files.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/card_section.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

TForm5* Form5 = nullptr;

namespace {

namespace dd = common::dispensary;

const char* const kGeneralPractitioner = "Врач общей практики";

// The three name parts, each followed by one blank.
std::string NameField(const ui::TEdit& a, const ui::TEdit& b, const ui::TEdit& c) {
    return a.Text() + " " + b.Text() + " " + c.Text() + " ";
}

// The first three blank-ended words of a name field, "" for those it lacks.
void ShowName(const std::string& field, ui::TEdit& a, ui::TEdit& b, ui::TEdit& c) {
    sys::TStringList words;
    common::SplitString(" ", field, words);
    ui::TEdit* edits[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) edits[i]->SetText(i < words.Count() ? words[i] : std::string());
}

}  // namespace

TForm5::TForm5()
    : TForm("TForm5",
            "Медицинская карта амбулаторного  больного. Заболевания, подлежащие диспансерному наблюдению",
            1100, 506) {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    Edit9.ReadOnly = true;
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton13.OnClick = [this] { ToolButton13Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton151.OnClick = [this] { ToolButton151Click(); };
    ToolButton153.OnClick = [this] { ToolButton153Click(); };
    ToolButton154.OnClick = [this] { rows_.TickAll(); };
    ToolButton155.OnClick = [this] { rows_.InvertTicks(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton156.OnClick = [] { Form29->Open(3); };
    ToolButton6.OnClick = [] { Form29->Open(4); };
    ToolButton3.OnClick = [this] { Edit1.SetText(kGeneralPractitioner); };
    ToolButton7.OnClick = [this] { Edit5.SetText(kGeneralPractitioner); };
    ToolButton5.OnClick = [this] { FillDoctor(Edit2, Edit3, Edit4); };
    ToolButton8.OnClick = [this] { FillDoctor(Edit6, Edit7, Edit8); };
    rows_.OnRowClick([this](int row) { RowClick(row); });
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    ActSave.OnExecute = [this] { SaveDiseases(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm5::FormCreate() {
    Panel1.Hide();
    WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_3.htm");
}

void TForm5::FillDiseases(const sys::TStringList& lines) {
    rows_.Clear();
    for (int i = 0; i < lines.Count(); ++i) {
        sys::TStringList f;
        common::SplitDispensaryLine(lines[i], f);
        rows_.Add(sys::IntToStr(i + 1),
                  {f[dd::kTakenOn], f[dd::kDisease], f[dd::kCode], f[dd::kOnPosition], f[dd::kOnDoctor],
                   f[dd::kTakenOff], f[dd::kDisease], f[dd::kCode], f[dd::kOffPosition], f[dd::kOffDoctor]});
    }
}

void TForm5::DiseaseLines(sys::TStringList& lines) const {
    lines.Clear();
    for (int row = 0; row < rows_.Count(); ++row) {
        const std::vector<std::string> v = rows_.Values(row);
        sys::TStringList f;
        for (int i = 0; i < dd::kFieldCount; ++i) f.Add("");
        f[dd::kTakenOn] = v[0];
        f[dd::kDisease] = v[1];
        f[dd::kCode] = v[2];
        f[dd::kOnPosition] = v[3];
        f[dd::kOnDoctor] = v[4];
        f[dd::kTakenOff] = v[5];
        f[dd::kOffPosition] = v[8];
        f[dd::kOffDoctor] = v[9];
        lines.Add(common::JoinDispensaryLine(f));
    }
}

void TForm5::ActLoadExecute() {
    sys::TStringList lines;
    if (MissingWorkingCardFile().empty()) lines.LoadFromFile(WorkingDiseasesFile());
    FillDiseases(lines);
}

void TForm5::SaveDiseases() {
    sys::TStringList lines;
    DiseaseLines(lines);
    lines.SaveToFile(WorkingDiseasesFile());
}

void TForm5::ToolButton4Click() {
    // Without the card record there is no card to add the list to.
    if (!sys::FileExists(WorkingCardFile())) {
        SayNotSaved(WorkingCardFile());
        return;
    }
    SaveDiseases();
    RefreshCardPages(3);
    Close();
}

void TForm5::ToolButton13Click() {
    const bool show = !Panel1.Visible();
    Panel1.SetVisible(show);
    if (show) Panel1.SetHeight(200);
    SetClientHeight(ToolBar1.Height() + Panel2.Height() + (show ? 200 : 0));
}

void TForm5::ToolButton2Click() {
    // The ICD-10 picker fills Edit120 and Edit34 through its slot 22.
    OpenPicker("TForm16", 22);
}

void TForm5::ToolButton151Click() {
    rows_.Add(sys::IntToStr(rows_.Count() + 1),
              {MaskEdit37.Text(), Edit34.Text(), Edit120.Text(), Edit1.Text(), NameField(Edit2, Edit3, Edit4),
               MaskEdit1.Text(), Edit34.Text(), Edit120.Text(), Edit5.Text(), NameField(Edit6, Edit7, Edit8)});
    rows_.Select(rows_.Count() - 1);
}

void TForm5::ToolButton153Click() { rows_.DeleteTicked(); }

void TForm5::RowClick(int row) {
    if (row < 0 || row >= rows_.Count()) return;
    rows_.Select(row);
    const std::vector<std::string> v = rows_.Values(row);
    Edit9.SetText(CheckListBox4.Items()[row]);
    MaskEdit37.SetText(v[0]);
    Edit34.SetText(v[1]);
    Edit120.SetText(v[2]);
    Edit1.SetText(v[3]);
    ShowName(v[4], Edit2, Edit3, Edit4);
    MaskEdit1.SetText(v[5]);
    Edit5.SetText(v[8]);
    ShowName(v[9], Edit6, Edit7, Edit8);
}

void TForm5::FillDoctor(ui::TEdit& surname, ui::TEdit& name, ui::TEdit& patronymic) {
    const std::string file = common::ProgramFolder() + "\\Base\\ld.txt";
    if (!sys::FileExists(file)) return;
    sys::TStringList lines;
    lines.LoadFromFile(file);
    if (lines.Count() == 0) return;
    sys::TStringList parts, words;
    common::SplitString(" ", lines[0] + " ", parts);
    for (const std::string& part : parts)
        if (!part.empty()) words.Add(part);
    // A field without a word of its own keeps its text.
    ui::TEdit* edits[] = {&surname, &name, &patronymic};
    for (int i = 0; i < 3 && i < words.Count(); ++i) edits[i]->SetText(words[i]);
}

}  // namespace wardbook
