// TForm16: the ICD-10 diagnosis picker.
#include "wardbook/editors/icd_picker.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/pages/card_pages.h"

namespace wardbook {

TForm16* Form16 = nullptr;

namespace {

using W = TEditWriter;

// Where slot n puts the code and the name, and what follows (slot 14 gets
// both in one edit).
struct TDiagnosisTarget {
    const char* form = nullptr;
    const char* code = nullptr;
    const char* name = nullptr;
    const char* trigger = nullptr;
    W writer = W::None;
    int anchor = -1;
    const char* field = "";  // the end of the window caption
};

const std::array<TDiagnosisTarget, 23> kTargets = {{
    {},
    {},
    {"TForm110", "Edit5", "Memo1", "ToolButton159", W::Visit, 7, "Диагноз"},
    {"TForm13", "Edit119", "Edit118", nullptr, W::None, -1, "Диагноз направления"},
    {"TForm15", "Edit119", "Edit118", "ToolButton2", W::None, 1, "Диагноз основного заболевания"},
    {"TForm15", "Edit2", "Edit1", "ToolButton2", W::None, 1, "Диагноз сопутствующего заболевания"},
    {"TForm27", "Edit5", "Edit4", nullptr, W::None, -1, "Диагноз"},
    {"TForm27", "Edit2", "Edit1", nullptr, W::None, -1, "Диагноз сопутствующий"},
    {"TForm30", "Edit5", "Edit4", nullptr, W::None, -1, "Диагноз"},
    {"TForm30", "Edit2", "Edit1", nullptr, W::None, -1, "Диагноз сопутствующий"},
    {"TForm39", "Edit119", "Edit118", nullptr, W::None, -1, "Диагноз"},
    {"TForm40", "Edit12", "Edit11", nullptr, W::None, -1, "Изменение диагноза"},
    {"TForm43", "Edit12", "Edit1", nullptr, W::None, -1, "Диагноз"},
    {"TForm10", "Edit64", "Memo39", "ToolButton159", W::None, 1, "Диагноз службы МСЭ"},
    {"TForm50", "Edit86", nullptr, nullptr, W::None, -1, "Диагноз"},
    {"TForm10", "Edit87", "Memo52", "ToolButton159", W::None, 10, "Диагноз (1 основной)"},
    {"TForm10", "Edit88", "Memo53", "ToolButton159", W::None, 10, "Диагноз (2 сопутствующий)"},
    {"TForm10", "Edit89", "Memo54", "ToolButton159", W::None, 10, "Диагноз (3 осложнения)"},
    {"TForm64", "Edit7", "Edit8", nullptr, W::None, -1, "Сопутствующие диагнозы"},
    {"TForm65", "Edit133", "Edit90", "ToolButton1", W::Operation, 1, "Диагноз до операции"},
    {"TForm65", "Edit134", "Edit91", "ToolButton1", W::Operation, 1, "Диагноз после операции"},
    {"TForm74", "Edit2", "Edit3", nullptr, W::None, -1, "Диагноз по инвалидности"},
    {"TForm5", "Edit120", "Edit34", nullptr, W::None, -1, "Диагноз диспансерного наблюдения"},
}};

const char* const kCaption = "Диагноз (МКБ10) - ";

void* DataOf(int entry) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(entry) + 1); }

ui::TTreeNode* AddEntry(ui::TTreeView& tree, ui::TTreeNode* parent, const TIcdLetter& data, int entry) {
    ui::TTreeNode* node = tree.Items().AddChild(parent, data.texts[entry]);
    node->Data = DataOf(entry);
    return node;
}

// A value the holder keeps: an edit's text, or a memo's only line.
void PutValue(const char* form, const char* control, const std::string& value) {
    ui::TComponent* c = NamedComponent(form, control);
    if (c == nullptr) return;
    if (auto* memo = dynamic_cast<ui::TMemo*>(c)) {
        memo->Lines().Clear();
        memo->Lines().Add(value);
    } else {
        SetTextOf(*c, value);
    }
}

// The lines of a reference file that must be there, the doctor told which.
void LoadReference(const std::string& path, sys::TStringList& lines) {
    if (!sys::FileExists(path)) throw sys::Exception("Нет файла справочника " + ShownPath(path));
    lines.LoadFromFile(path);
}

std::string ClinicFolder() { return common::ProgramFolder() + "\\Base\\mkb_2"; }

}  // namespace

// ---------------------------------------------------------------- the by-code tree

int TIcdLetter::Level(int entry) const {
    if (entry < 0 || entry >= levels.Count()) return -1;
    int level = -1;
    return sys::TryStrToInt(levels[entry], level) && level >= 0 && level <= 3 ? level : -1;
}

std::string IcdLetterFolder(const std::string& letter) {
    return common::ProgramFolder() + "\\Base\\mkb\\" + letter;
}

bool ReadIcdLetter(const std::string& letter, TIcdLetter& data) {
    const std::string folder = IcdLetterFolder(letter);
    for (const char* f : {"\\0.txt", "\\1.txt", "\\2.txt"})
        if (!sys::FileExists(folder + f)) return false;
    TIcdLetter read;
    read.letter = letter;
    read.levels.LoadFromFile(folder + "\\0.txt");
    read.parents.LoadFromFile(folder + "\\1.txt");
    read.texts.LoadFromFile(folder + "\\2.txt");
    data = std::move(read);
    return true;
}

void SplitDiagnosis(const std::string& nodeText, std::string& code, std::string& name) {
    sys::TStringList parts;
    common::SplitString("|", nodeText + "|", parts);
    code = parts.Count() > 0 ? parts[0] : std::string();
    name = parts.Count() > 1 ? parts[1] : std::string();
}

int EntryOfNode(const ui::TTreeNode* node) {
    if (node == nullptr) return -1;
    return static_cast<int>(reinterpret_cast<std::intptr_t>(node->Data)) - 1;
}

void BuildIcdLetterTree(const TIcdLetter& data, ui::TTreeView& tree) {
    tree.Items().BeginUpdate();
    std::map<int, ui::TTreeNode*> roots;
    const int n = data.texts.Count();
    for (int e = 0; e < n; ++e)
        if (data.Level(e) == 0) roots[e] = AddEntry(tree, nullptr, data, e);
    // A line whose parent is no group of the letter is left out.
    for (int e = 0; e < n; ++e) {
        if (data.Level(e) != 1 || e >= data.parents.Count()) continue;
        const auto parent = roots.find(sys::StrToIntDef(data.parents[e], -1));
        if (parent != roots.end()) AddEntry(tree, parent->second, data, e);
    }
    tree.Items().EndUpdate();
}

bool LoadDeeperIcdLevels(const TIcdLetter& data, ui::TTreeNode& node, std::set<int>& loaded) {
    const int e = EntryOfNode(&node);
    const int level = node.Level();
    if (e < 0 || level > 1 || loaded.count(e)) return false;
    // A category's codes hang under its subcategories, which its group loads.
    if (level == 1 && !loaded.count(EntryOfNode(node.Parent()))) return false;
    std::map<int, ui::TTreeNode*> children;
    for (int i = 0; i < node.Count(); ++i) children[EntryOfNode(node.Item(i))] = node.Item(i);
    ui::TTreeView& tree = *node.TreeView();
    ui::TTreeNode* parent = &node;
    bool added = false;
    for (int x = e + 1; x < data.texts.Count(); ++x) {
        const int lx = data.Level(x);
        if (lx >= 0 && lx <= level) break;
        if (lx == level + 1) {
            const auto child = children.find(x);
            parent = child == children.end() ? nullptr : child->second;
        } else if (lx == level + 2 && parent != nullptr) {
            AddEntry(tree, parent, data, x);
            added = true;
        }
    }
    loaded.insert(e);
    return added;
}

void LoadWholeIcdLetter(const TIcdLetter& data, ui::TTreeView& tree, std::set<int>& loaded) {
    tree.Items().Clear();
    loaded.clear();
    BuildIcdLetterTree(data, tree);
    for (const auto& root : tree.Items().Roots()) LoadDeeperIcdLevels(data, *root, loaded);
    for (const auto& root : tree.Items().Roots())
        for (int i = 0; i < root->Count(); ++i) LoadDeeperIcdLevels(data, *root->Item(i), loaded);
}

ui::TTreeNode* FindIcdCode(const ui::TTreeView& tree, const std::string& code) {
    std::string c, name;
    for (ui::TTreeNode* n = tree.Items().GetFirstNode(); n; n = n->GetNext()) {
        SplitDiagnosis(n->Text(), c, name);
        if (sys::AnsiSameText(c, code)) return n;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the form

TForm16::TForm16() : TForm("TForm16", kCaption, 980, 580) {
    Position = ui::poDesktopCenter;
    Edit1.SetWidth(90);
    Edit1.SetText("F");
    for (ui::TToolButton* b : {&ToolButton4, &ToolButton5}) {
        b->SetStyle(ui::tbsCheck);
        b->Grouped = true;
        b->AllowAllUp = true;
        b->SetEnabled(false);
    }
    ToolButton4.SetDown(true);
    Panel2.Hide();
    Panel3.Hide();
    Splitter1.Hide();
    for (char c = 'A'; c <= 'Z'; ++c) ListBox1.Items().Add(std::string(1, c));
    for (const TDiagnosisTarget& t : kTargets) ComboBox1.Items().Add(t.field);
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox1.Hide();
    PageControl1.SetActivePageIndex(0);

    ListBox1.OnClick = [this] { ListBox1Click(); };
    TreeView1.OnClick = [this] { TreeView1Click(); };
    TreeView1.OnMouseUp = [this](ui::TMouseButton b, int, int) {
        if (b == ui::mbRight) TreeView1.FullCollapse();
    };
    Edit1.OnKeyUp = [this](int) { Edit1KeyUp(); };
    TreeView2.OnClick = [this] { TreeView2Click(); };
    TreeView2.OnMouseUp = [this](ui::TMouseButton b, int, int) {
        if (b != ui::mbRight) return;
        TreeView2.FullCollapse();
        Edit1.Clear();
        Edit2.Clear();
        StatusBar1.Panels(0).SetText("");
    };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton4.OnClick = [this] { WriteDiagnosisPage(); };
    ToolButton5.OnClick = [this] { WriteDiagnosisPage(); };
    ToolButton9.OnClick = [this] { ToolButton9Click(); };
    ToolButton10.OnClick = [this] { ToolButton10Click(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ActCaptionForm.OnExecute = [this] { ActCaptionFormExecute(); };
    OnShow = [this] { FormShow(); };
}

std::string TForm16::DiagnosisPagePath() { return common::ProgramFolder() + "\\Basehtm\\tmp.htm"; }

void TForm16::ActCaptionFormExecute() { SetCaption(kCaption + ComboBox1.Text()); }

void TForm16::FormShow() {
    // Every opener sets the slot; the caption follows it whoever opened.
    ComboBox1.SetItemIndex(Tag);
    ActCaptionFormExecute();
}

void TForm16::ListBox1Click() {
    Panel2.Hide();
    Memo1.Clear();
    ShowPagePanel(false);
    TreeView1.Items().Clear();
    loaded_.clear();
    letter_ = {};
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    const std::string letter = ListBox1.Items()[i];
    Edit1.SetText(letter);
    TIcdLetter data;
    if (!ReadIcdLetter(letter, data)) return;
    letter_ = std::move(data);
    BuildIcdLetterTree(letter_, TreeView1);
    if (ui::TTreeNode* first = TreeView1.Items().GetFirstNode()) {
        TreeView1.SetSelected(first);
        WriteDiagnosisPage();
    }
}

void TForm16::TreeView1Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr) return;
    std::string code, name;
    SplitDiagnosis(node->Text(), code, name);
    Edit1.SetText(code);
    LoadDeeperIcdLevels(letter_, *node, loaded_);
    WriteDiagnosisPage();
}

void TForm16::Edit1KeyUp() {
    if (TreeView1.Items().Count() == 0) return;
    ui::TTreeNode* found = FindIcdCode(TreeView1, Edit1.Text());
    if (found == nullptr) return;
    TreeView1.FullCollapse();
    // The found node is shown: its groups open.
    for (ui::TTreeNode* p = found->Parent(); p; p = p->Parent()) p->SetExpanded(true);
    TreeView1.SetSelected(found);
    TreeView1Click();
}

std::string TForm16::TextsFileOf(const ui::TTreeNode& node) const {
    return IcdLetterFolder(letter_.letter) + (ToolButton4.Down() ? "\\1\\" : "\\2\\") +
           sys::IntToStr(EntryOfNode(&node)) + ".txt";
}

void TForm16::WriteDiagnosisPage() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr || letter_.letter.empty()) {
        ShowPagePanel(false);
        return;
    }
    std::string code, name;
    SplitDiagnosis(node->Text(), code, name);
    Memo1.Clear();
    Memo1.Lines().Add(name);
    const std::string texts = TextsFileOf(*node);
    const std::string rule = "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>";
    sys::TStringList page, header;
    common::AddHtmlHead(page);
    common::AddInstitutionHeader(header);
    page.Add("<div align=\"center\"><b>");
    page.Add(header[0]);
    page.Add("</b></div>");
    page.Add(rule);
    page.Add("<h1><div align=\"center\">");
    page.Add(name + "<br>");
    page.Add("Шифр диагноза: " + code);
    page.Add("</div></h1>");
    page.Add(rule);
    page.Add(std::string("<div align=\"center\"><b>") +
             (ToolButton4.Down() ? "Симптомокомплекс" : "Стандарты назначений") +
             "</b><br><hr align=\"center\" width=\"30%\" size=\"1\" noshade></div>");
    if (sys::FileExists(texts)) {
        sys::TStringList lines;
        lines.LoadFromFile(texts);
        for (const std::string& line : lines) page.Add("<p>" + line + "</p>");
    } else {
        page.Add("<div align=\"center\"><h3>Извините, информация готовится</h3></div>");
    }
    common::AddPageFooter(page);
    page.SaveToFile(DiagnosisPagePath());
    WebBrowser1.Navigate(DiagnosisPagePath());
}

void TForm16::ShowPagePanel(bool on) {
    Panel3.SetVisible(on);
    Splitter1.SetVisible(on);
    ToolButton4.SetEnabled(on);
    ToolButton5.SetEnabled(on);
    ToolButton6.SetCaption(on ? "Скрыть" : "Показать");
}

void TForm16::ToolButton6Click() {
    if (TreeView1.Selected() == nullptr) {
        ShowPagePanel(false);
        return;
    }
    ShowPagePanel(!Panel3.Visible());
}

void TForm16::ToolButton9Click() {
    Panel2.SetVisible(!Panel2.Visible() && TreeView1.Items().Count() > 0);
}

void TForm16::ToolButton10Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr || letter_.letter.empty()) return;
    // The selected code keeps its code: only its name is corrected, in its
    // own line of the letter's file.
    std::string code, old;
    SplitDiagnosis(node->Text(), code, old);
    std::string joined;
    for (const std::string& line : Memo1.Lines()) joined += line + " ";
    const std::string name = common::SqueezeDoubleBlanks(common::CleanFieldText(joined));
    if (sys::Trim(name).empty()) {
        ui::ShowMessage("Введите название диагноза");
        return;
    }
    const std::string path = IcdLetterFolder(letter_.letter) + "\\2.txt";
    sys::TStringList texts;
    LoadReference(path, texts);
    int line = EntryOfNode(node);
    const auto codeAt = [&texts](int i) {
        std::string c, n;
        SplitDiagnosis(texts[i], c, n);
        return c;
    };
    if (line < 0 || line >= texts.Count() || !sys::AnsiSameText(codeAt(line), code)) {
        line = -1;
        for (int i = 0; i < texts.Count() && line < 0; ++i)
            if (sys::AnsiSameText(codeAt(i), code)) line = i;
    }
    if (line < 0) return;
    const std::string text = code + "|" + name;
    texts.SetString(line, text);
    texts.SaveToFile(path);
    if (line < letter_.texts.Count()) letter_.texts.SetString(line, text);
    node->SetText(text);
    TreeView1Click();
}

void TForm16::PageControl1Change() {
    if (PageControl1.ActivePage() == &TabSheet2 && TreeView2.Items().Count() == 0) LoadClinicTree();
}

void TForm16::LoadClinicTree() {
    const std::string folder = ClinicFolder();
    sys::TStringList groups;
    LoadReference(folder + "\\0.txt", groups);
    std::vector<sys::TStringList> subgroups(static_cast<size_t>(groups.Count()));
    for (int i = 0; i < groups.Count(); ++i)
        LoadReference(folder + "\\0_" + sys::IntToStr(i) + "_.txt", subgroups[static_cast<size_t>(i)]);
    TreeView2.Items().Clear();
    for (int i = 0; i < groups.Count(); ++i) {
        ui::TTreeNode* group = TreeView2.Items().AddChild(nullptr, groups[i]);
        for (const std::string& sub : subgroups[static_cast<size_t>(i)]) TreeView2.Items().AddChild(group, sub);
    }
}

void TForm16::TreeView2Click() {
    ui::TTreeNode* node = TreeView2.Selected();
    if (node == nullptr) return;
    if (node->Level() == 1 && !node->HasChildren()) {
        sys::TStringList codes;
        LoadReference(ClinicFolder() + "\\0_" + sys::IntToStr(node->Parent()->Index()) + "_" +
                          sys::IntToStr(node->Index()) + "_.txt",
                      codes);
        for (const std::string& c : codes) TreeView2.Items().AddChild(node, c);
    }
    if (node->Level() == 2) {
        std::string code, name;
        SplitDiagnosis(node->Text(), code, name);
        Edit1.SetText(code);
        Edit2.SetText(name);
    } else {
        Edit1.Clear();
        Edit2.Clear();
        StatusBar1.Panels(0).SetText(node->Text());
    }
}

void TForm16::ToolButton2Click() {
    std::string code, name;
    if (PageControl1.ActivePage() == &TabSheet2) {
        ui::TTreeNode* node = TreeView2.Selected();
        if (node != nullptr && node->Level() == 2) SplitDiagnosis(node->Text(), code, name);
    } else if (ui::TTreeNode* node = TreeView1.Selected()) {
        SplitDiagnosis(node->Text(), code, name);
    }
    if (code.empty() || name.empty()) {
        ui::ShowMessage("Выберите диагноз");
        return;
    }
    if (Tag >= 0 && Tag < static_cast<int>(kTargets.size()) && kTargets[static_cast<size_t>(Tag)].form) {
        const TDiagnosisTarget& t = kTargets[static_cast<size_t>(Tag)];
        if (t.name == nullptr) {
            PutValue(t.form, t.code, code + " " + name);
        } else {
            PutValue(t.form, t.code, code);
            PutValue(t.form, t.name, name);
        }
        FinishInsert({t.form, t.code, t.trigger, t.writer, t.anchor});
    }
    Close();
}

void TForm16::ToolButton1Click() {
    Memo1.Clear();
    Panel2.Hide();
    Close();
}

}  // namespace wardbook
