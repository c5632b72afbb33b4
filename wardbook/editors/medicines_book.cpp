// TForm800: the medicines reference book.
#include "wardbook/editors/medicines_book.h"

#include <vector>

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/editors/deletion_request.h"
#include "wardbook/editors/medicine_schemes.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/visit_popups.h"

namespace wardbook {

TForm800* Form800 = nullptr;

namespace {

const char* const kSourceCaption = "Исходная схема медикаментов: ";
const char* const kTargetCaption = "Формируемая схема  медикаментов: ";

std::string Field(const std::string& line, int i) {
    sys::TStringList fields;
    common::SplitString("|", line, fields);
    return i < fields.Count() ? fields[i] : std::string();
}

// The dose and the intakes as typed ("1/2 таб", "0,5-1 г", "2-3"): a figure
// taken apart would print another dose. A separator typed in any of the
// three would end its field early, so it becomes a blank.
std::string MedicineLine(const std::string& name, const std::string& dose, const std::string& intakes) {
    return common::CleanFieldText(name) + "|" + common::CleanFieldText(dose) + "|" +
           common::CleanFieldText(intakes) + "|";
}

// The local book's tree files the node lookups read; a missing one is told
// by its path.
void RequireLocalTree() {
    const std::string folder = LocalSchemeTreeFolder();
    for (const char* name : {"0.txt", "2.txt"})
        if (!sys::FileExists(folder + "\\" + name))
            throw sys::Exception("Нет файла " + common::ShownPath(folder + "\\" + name));
}

// The scheme file of the local node, "" for no node or a node the book does
// not list.
std::string LocalSchemeOf(const ui::TTreeNode* node) {
    if (node == nullptr) return {};
    RequireLocalTree();
    const int line = SchemeLineOf(LocalSchemeTreeFolder(), node->Text());
    return line < 0 ? std::string() : SchemeFilePath(line);
}

void ReadScheme(const std::string& path, sys::TStringList& lines) {
    lines.Clear();
    if (!path.empty() && sys::FileExists(path)) lines.LoadFromFile(path);
}

// One side of the move and import tabs: a tree, the medicines of its node
// with their whole lines behind them, the label naming the node and the two
// read-only edits of the clicked medicine.
struct Side {
    ui::TTreeView& tree;
    ui::TCheckListBox& list;
    sys::TStringList& lines;
    ui::TLabel& label;
    const char* caption;
    ui::TEdit& dose;
    ui::TEdit& intakes;
};

Side MoveSource(TForm800& f) {
    return {f.TreeView2, f.CheckListBox2, f.MoveSourceLines, f.Label4, kSourceCaption, f.Edit7, f.Edit8};
}
Side MoveTarget(TForm800& f) {
    return {f.TreeView4, f.CheckListBox3, f.MoveTargetLines, f.Label5, kTargetCaption, f.Edit6, f.Edit9};
}
Side ImportSource(TForm800& f) {
    return {f.TreeView5, f.CheckListBox4, f.ImportSourceLines, f.Label6, kSourceCaption, f.Edit10, f.Edit11};
}
Side ImportTarget(TForm800& f) {
    return {f.TreeView6, f.CheckListBox5, f.ImportTargetLines, f.Label8, kTargetCaption, f.Edit12, f.Edit13};
}

void ClearShown(Side& s) {
    s.dose.SetText("");
    s.intakes.SetText("");
}

// The side's list and lines := the scheme file's (empty when missing), the
// first medicine selected, the label naming the node.
void FillSide(Side& s, const std::string& schemePath) {
    sys::TStringList scheme;
    ReadScheme(schemePath, scheme);
    sys::TStringList names;
    for (const std::string& line : scheme) names.Add(Field(line, 0));
    s.lines.Assign(scheme);
    s.list.Items().Assign(names);
    s.list.SetItemIndex(0);
    s.label.SetCaption(s.caption + s.tree.Selected()->Text());
}

// A click on a node of a local tree of the move and import tabs.
void LoadLocalSide(Side s) {
    ClearShown(s);
    s.lines.Clear();
    s.list.Items().Clear();
    if (s.tree.Selected() == nullptr) return;
    RequireLocalTree();
    ExpandSchemeGroup(LocalSchemeTreeFolder(), s.tree.Selected());
    FillSide(s, LocalSchemeOf(s.tree.Selected()));
}

void ShowSideLine(Side& s) {
    const int i = s.list.ItemIndex();
    if (i < 0 || i >= s.lines.Count()) return;
    s.dose.SetText(Field(s.lines[i], 1));
    s.intakes.SetText(Field(s.lines[i], 2));
}

void Append(Side& from, int i, Side& to) {
    if (i < 0 || i >= from.list.Count() || i >= from.lines.Count()) return;
    to.list.Items().Add(from.list.Items()[i]);
    to.lines.Add(from.lines[i]);
}

void SendTicked(Side& from, Side& to) {
    for (int i = 0; i < from.list.Count(); ++i)
        if (from.list.Checked(i)) Append(from, i, to);
}

void RemoveTicked(Side& s) {
    for (int i = s.list.Count() - 1; i >= 0; --i) {
        if (!s.list.Checked(i)) continue;
        s.list.Items().Delete(i);
        if (i < s.lines.Count()) s.lines.Delete(i);
    }
}

// The side's lines as the scheme of its selected local node.
void SaveSide(Side& s) {
    const std::string path = LocalSchemeOf(s.tree.Selected());
    if (path.empty()) return;
    s.lines.SaveToFile(path);
}

void Collapse(ui::TTreeView& tree) {
    tree.OnMouseUp = [&tree](ui::TMouseButton button, int, int) {
        if (button == ui::mbRight) tree.FullCollapse();
    };
}

// The texts from the root to the node.
std::vector<std::string> PathOf(const ui::TTreeNode* node) {
    std::vector<std::string> path;
    for (; node != nullptr; node = node->Parent()) path.insert(path.begin(), node->Text());
    return path;
}

// The renamed tree into another one whose list shows the medicines of its
// own selected node: that node stays selected (under its new name when it
// is the renamed one), so the list and the node it was read from stay
// together and no save writes one node's list into another's scheme.
void CopyKeepingSelection(const ui::TTreeView& from, ui::TTreeView& to, const std::string& oldText,
                          const std::string& newText) {
    std::vector<std::string> path = PathOf(to.Selected());
    CopySchemeTree(from, to);
    if (path.empty()) return;
    for (std::string& part : path)
        if (sys::AnsiSameText(part, oldText)) part = newText;
    // The node may stand under a group the renamed tree had not opened yet.
    for (const auto& root : to.Items().Roots())
        if (sys::AnsiSameText(root->Text(), path.front())) ExpandSchemeGroup(LocalSchemeTreeFolder(), root.get());
    to.SetSelected(to.FindPath(path));
}

}  // namespace

TForm800::TForm800() : TForm("TForm800", "Медикаменты", 1220, 620) {
    Position = ui::poDesktopCenter;
    for (ui::TTreeView* tree : {&TreeView1, &TreeView2, &TreeView3, &TreeView4, &TreeView5, &TreeView6})
        tree->ReadOnly = true;
    for (ui::TEdit* e : {&Edit7, &Edit8, &Edit6, &Edit9, &Edit10, &Edit11, &Edit12, &Edit13}) e->ReadOnly = true;
    for (ui::TTreeView* tree : {&TreeView1, &TreeView3, &TreeView5, &TreeView6}) Collapse(*tree);
    ToolButton1.OnClick = [this] { Close(); };

    TreeView1.OnClick = [this] { TreeView1Click(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ToolButton11.OnClick = [this] { ActAdd.Execute(); };
    ToolButton12.OnClick = [this] { UpdateClick(); };
    ToolButton13.OnClick = [this] { ActTop.Execute(); };
    ToolButton14.OnClick = [this] { ActBot.Execute(); };
    ToolButton16.OnClick = [this] { CheckAllItems(CheckListBox1); };
    ToolButton17.OnClick = [this] { InvertItems(CheckListBox1); };
    ToolButton15.OnClick = [] { ConfirmDeletion(kDeleteMedicines); };
    ActAdd.OnExecute = [this] { ActAddExecute(); };
    ActTop.OnExecute = [this] { Move(true); };
    ActBot.OnExecute = [this] { Move(false); };
    Actdelete.OnExecute = [this] { ActdeleteExecute(); };

    ToolButton21.OnClick = [this] { LoadTrees({&TreeView2, &TreeView4}); };
    TreeView2.OnClick = [this] { TreeView2Click(); };
    TreeView4.OnClick = [this] { TreeView4Click(); };
    CheckListBox2.OnClick = [this] { CheckListBox2Click(); };
    CheckListBox3.OnClick = [this] { CheckListBox3Click(); };
    CheckListBox2.OnDblClick = [this] {
        Side from = MoveSource(*this), to = MoveTarget(*this);
        Append(from, CheckListBox2.ItemIndex(), to);
    };
    ToolButton22.OnClick = [this] { CheckAllItems(CheckListBox2); };
    ToolButton23.OnClick = [this] { InvertItems(CheckListBox2); };
    ToolButton24.OnClick = [this] { SendMoved(); };
    ToolButton25.OnClick = [this] { SaveMoved(); };
    ToolButton26.OnClick = [this] { CheckAllItems(CheckListBox3); };
    ToolButton27.OnClick = [this] { InvertItems(CheckListBox3); };
    ToolButton28.OnClick = [this] {
        Side target = MoveTarget(*this);
        RemoveTicked(target);
    };

    ToolButton31.OnClick = [this] { ConnectClick(); };
    ToolButton36.OnClick = [this] { LoadTrees({&TreeView6}); };
    TreeView5.OnClick = [this] { TreeView5Click(); };
    CheckListBox4.OnClick = [this] { CheckListBox4Click(); };
    CheckListBox4.OnDblClick = [this] {
        Side from = ImportSource(*this), to = ImportTarget(*this);
        Append(from, CheckListBox4.ItemIndex(), to);
    };
    ToolButton32.OnClick = [this] { CheckAllItems(CheckListBox4); };
    ToolButton33.OnClick = [this] { InvertItems(CheckListBox4); };
    ToolButton34.OnClick = [this] { SendImported(); };
    TreeView6.OnClick = [this] { TreeView6Click(); };
    CheckListBox5.OnClick = [this] { CheckListBox5Click(); };
    ToolButton37.OnClick = [this] { CheckAllItems(CheckListBox5); };
    ToolButton38.OnClick = [this] { InvertItems(CheckListBox5); };
    ToolButton39.OnClick = [this] {
        Side target = ImportTarget(*this);
        RemoveTicked(target);
    };

    ToolButton41.OnClick = [this] { LoadTrees({&TreeView3}); };
    TreeView3.OnClick = [this] { TreeView3Click(); };
    ToolButton42.OnClick = [this] { RenameClick(); };
}

std::string TForm800::ImportTreeFolder() const { return Edit5.Text() + "\\base"; }

// ---------------------------------------------------------------- "Редактирование схем"

void TForm800::ClearEdits() {
    for (ui::TEdit* e : {&Edit1, &Edit3, &Edit4}) e->SetText("");
}

void TForm800::ShowMedicine(int position) {
    sys::TStringList lines;
    ReadScheme(LocalSchemeOf(TreeView1.Selected()), lines);
    if (position < 0 || position >= lines.Count()) return;
    Edit1.SetText(Field(lines[position], 0));
    Edit3.SetText(Field(lines[position], 1));
    Edit4.SetText(Field(lines[position], 2));
}

void TForm800::TreeView1Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr) return;
    RequireLocalTree();
    ExpandSchemeGroup(LocalSchemeTreeFolder(), node);
    Edit2.SetText(node->Text());
    ClearEdits();
    CheckListBox1.Items().Clear();
    sys::TStringList lines;
    ReadScheme(LocalSchemeOf(node), lines);
    sys::TStringList names;
    for (const std::string& line : lines) names.Add(Field(line, 0));
    CheckListBox1.Items().Assign(names);
    if (names.Count() == 0) return;
    CheckListBox1.SetItemIndex(0);
    ShowMedicine(0);
}

void TForm800::CheckListBox1Click() { ShowMedicine(CheckListBox1.ItemIndex()); }

void TForm800::ActAddExecute() {
    const std::string path = LocalSchemeOf(TreeView1.Selected());
    if (path.empty()) return;
    sys::TStringList lines;
    ReadScheme(path, lines);
    lines.Add(MedicineLine(Edit1.Text(), Edit3.Text(), Edit4.Text()));
    lines.SaveToFile(path);
    CheckListBox1.Items().Add(common::CleanFieldText(Edit1.Text()));
    CheckListBox1.SetItemIndex(CheckListBox1.Count() - 1);
}

void TForm800::UpdateClick() {
    const int i = CheckListBox1.ItemIndex();
    const std::string path = LocalSchemeOf(TreeView1.Selected());
    if (path.empty() || i < 0 || Edit1.Text().empty() || !sys::FileExists(path)) return;
    sys::TStringList lines;
    lines.LoadFromFile(path);
    if (i >= lines.Count()) return;
    lines.SetString(i, MedicineLine(Edit1.Text(), Edit3.Text(), Edit4.Text()));
    lines.SaveToFile(path);
    CheckListBox1.Items().SetString(i, common::CleanFieldText(Edit1.Text()));
    CheckListBox1.SetItemIndex(i);
    ShowMedicine(i);
}

void TForm800::Move(bool up) {
    const int i = CheckListBox1.ItemIndex();
    const int count = CheckListBox1.Count();
    const std::string path = LocalSchemeOf(TreeView1.Selected());
    if (path.empty() || count < 2 || i < 0 || !sys::FileExists(path)) return;
    sys::TStringList lines;
    lines.LoadFromFile(path);
    if (lines.Count() != count) return;  // the file changed under the list: positions would not match
    const int last = count - 1;
    // The first goes round to the end and the last to the front.
    const int to = up ? (i > 0 ? i - 1 : last) : (i < last ? i + 1 : 0);
    const bool round = up ? i == 0 : i == last;
    if (round) {
        lines.Move(i, to);
    } else {
        lines.Exchange(i, to);
    }
    lines.SaveToFile(path);
    if (round) {
        CheckListBox1.Items().Move(i, to);
    } else {
        CheckListBox1.Items().Exchange(i, to);
    }
    CheckListBox1.SetItemIndex(to);
    CheckListBox1Click();
}

void TForm800::ActdeleteExecute() {
    const std::string path = LocalSchemeOf(TreeView1.Selected());
    if (path.empty() || CheckListBox1.Count() == 0 || !sys::FileExists(path)) return;
    sys::TStringList lines;
    lines.LoadFromFile(path);
    if (lines.Count() == 0) return;
    ClearEdits();
    std::vector<int> ticked;
    for (int i = CheckListBox1.Count() - 1; i >= 0; --i)
        if (CheckListBox1.Checked(i)) ticked.push_back(i);
    for (int i : ticked)
        if (i < lines.Count()) lines.Delete(i);
    lines.SaveToFile(path);
    for (int i : ticked) CheckListBox1.Items().Delete(i);
    if (CheckListBox1.Count() == 0) return;
    CheckListBox1.SetItemIndex(CheckListBox1.Count() - 1);
    CheckListBox1Click();
}

// ---------------------------------------------------------------- "Перемещение схем"

void TForm800::LoadTrees(std::initializer_list<ui::TTreeView*> trees) {
    for (ui::TTreeView* tree : trees) {
        CopySchemeTree(TreeView1, *tree);
        tree->SetSelected(tree->Items().GetFirstNode());
        tree->Click();
    }
}

void TForm800::TreeView2Click() { LoadLocalSide(MoveSource(*this)); }

void TForm800::TreeView4Click() { LoadLocalSide(MoveTarget(*this)); }

void TForm800::CheckListBox2Click() {
    Side s = MoveSource(*this);
    ShowSideLine(s);
}

void TForm800::CheckListBox3Click() {
    Side s = MoveTarget(*this);
    ShowSideLine(s);
}

void TForm800::SendMoved() {
    Side from = MoveSource(*this), to = MoveTarget(*this);
    SendTicked(from, to);
}

void TForm800::SaveMoved() {
    Side target = MoveTarget(*this);
    SaveSide(target);
}

// ---------------------------------------------------------------- "Импорт схем"

void TForm800::ConnectClick() {
    if (!SchemeTreeFilesExist(ImportTreeFolder())) {
        ui::ShowMessage("Соединение не установлено, укажите правильный адрес");
        return;
    }
    const std::vector<int> skipped = BuildSchemeTree(ImportTreeFolder(), TreeView5);
    if (!skipped.empty())
        ui::ShowMessage("В файле " + common::ShownPath(ImportTreeFolder() + "\\0.txt") + " строка " +
                        sys::IntToStr(skipped.front() + 1) + " не число уровня, она пропущена");
}

void TForm800::ImportLost() {
    ui::ShowMessage("Соединение прервано, попробуйте его восстановить");
    Label6.SetCaption(kSourceCaption);
    TreeView5.Items().Clear();
    ImportSourceLines.Clear();
    CheckListBox4.Items().Clear();
}

void TForm800::TreeView5Click() {
    Side s = ImportSource(*this);
    ClearShown(s);
    ui::TTreeNode* node = TreeView5.Selected();
    if (node == nullptr) return;
    const std::string folder = ImportTreeFolder();
    if (!SchemeTreeFilesExist(folder)) return ImportLost();
    ExpandSchemeGroup(folder, node);
    ImportSourceLines.Clear();
    CheckListBox4.Items().Clear();
    const int line = SchemeLineOf(folder, node->Text());
    const std::string path = Edit5.Text() + "\\" + sys::IntToStr(line) + ".txt";
    if (line < 0 || !sys::FileExists(path)) {
        ui::ShowMessage("Схема в базе импортера отсутствует");
        Label6.SetCaption(kSourceCaption + node->Text());
        return;
    }
    FillSide(s, path);
}

void TForm800::CheckListBox4Click() {
    Side s = ImportSource(*this);
    ClearShown(s);
    if (!sys::FileExists(ImportTreeFolder() + "\\2.txt")) return ImportLost();
    ShowSideLine(s);
}

void TForm800::SendImported() {
    Side from = ImportSource(*this), to = ImportTarget(*this);
    SendTicked(from, to);
    SaveSide(to);
}

void TForm800::TreeView6Click() { LoadLocalSide(ImportTarget(*this)); }

void TForm800::CheckListBox5Click() {
    Side s = ImportTarget(*this);
    ShowSideLine(s);
}

// ---------------------------------------------------------------- "Переименование схем"

void TForm800::TreeView3Click() {
    ui::TTreeNode* node = TreeView3.Selected();
    if (node == nullptr) return;
    RequireLocalTree();
    ExpandSchemeGroup(LocalSchemeTreeFolder(), node);
    Edit2.SetText(node->Text());
}

void TForm800::RenameClick() {
    ui::TTreeNode* node = TreeView3.Selected();
    if (node == nullptr) return;
    RequireLocalTree();
    const std::string file = LocalSchemeTreeFolder() + "\\2.txt";
    sys::TStringList texts;
    texts.LoadFromFile(file);
    const int line = SchemeLineOf(LocalSchemeTreeFolder(), node->Text());
    if (line < 0) return;
    // A line break would split the tree file and shift every node after it.
    const std::string name = common::CleanFieldText(Edit2.Text());
    // Nodes are found by their text: a second node of that name would open
    // the first one's scheme, and the medicines added to it would go there.
    for (int i = 0; i < texts.Count(); ++i) {
        if (i == line || !sys::AnsiSameText(texts[i], name)) continue;
        ui::ShowMessage("Название \"" + name +
                        "\" уже есть в справочнике. Две схемы с одним названием делили бы одни медикаменты, "
                        "введите другое название");
        return;
    }
    texts.SetString(line, name);
    texts.SaveToFile(file);
    const std::string old = node->Text();
    node->SetText(name);
    CopyKeepingSelection(TreeView3, TreeView1, old, name);
    for (ui::TTreeView* tree : {&TreeView2, &TreeView4, &TreeView6})
        if (tree->Items().Count() > 0) CopyKeepingSelection(TreeView3, *tree, old, name);
    if (Form58 != nullptr) CopyKeepingSelection(TreeView3, Form58->TreeView1, old, name);
}

}  // namespace wardbook
