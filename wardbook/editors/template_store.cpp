#include "wardbook/editors/template_store.h"

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/pages/card_pages.h"

namespace wardbook {

namespace {

const char* const kListFile = "base_name";

bool IsDecimal(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string PersonalTemplateRoot() { return common::ProgramFolder() + "\\Base\\sh"; }
std::string CommonTemplateRoot() { return common::ProgramFolder() + "\\Base\\sh_all"; }

void BuildTemplateTree(ui::TTreeView& tree) {
    tree.Items().Clear();
    for (int g = 1; g <= 10; ++g) {
        ui::TTreeNode* group = tree.Items().AddChild(nullptr, "Группа " + sys::IntToStr(g));
        for (int s = 1; s <= 10; ++s) {
            // The third group has no ninth subgroup.
            if (g == 3 && s == 9) continue;
            tree.Items().AddChild(group, "Подгруппа " + sys::IntToStr(s));
        }
    }
}

void TemplateNodeNames(const ui::TTreeView& tree, sys::TStringList& names) {
    names.Clear();
    for (ui::TTreeNode* n = tree.Items().GetFirstNode(); n; n = n->GetNext()) names.Add(n->Text());
}

bool ApplyTemplateNodeNames(ui::TTreeView& tree, const sys::TStringList& names) {
    if (names.Count() != tree.Items().Count()) return false;
    int i = 0;
    for (ui::TTreeNode* n = tree.Items().GetFirstNode(); n; n = n->GetNext()) n->SetText(names[i++]);
    return true;
}

void CopyTemplateNodeNames(const ui::TTreeView& from, ui::TTreeView& to) {
    sys::TStringList names;
    TemplateNodeNames(from, names);
    ApplyTemplateNodeNames(to, names);
}

int TemplateNodeNumber(const ui::TTreeNode* node) { return node ? node->AbsoluteIndex() : -1; }

ui::TTreeNode* TemplateNodeAt(const ui::TTreeView& tree, int number) { return tree.Items().Item(number); }

void ResetTemplateTree(ui::TTreeView& tree) {
    tree.FullCollapse();
    tree.SetSelected(tree.Items().GetFirstNode());
}

std::string TemplateNodeTitle(const ui::TTreeNode& node) {
    return node.Parent() ? node.Parent()->Text() + " " + node.Text() : node.Text();
}

std::string TemplateNodeFolder(const std::string& root, int group, int node) {
    return root + "\\" + sys::IntToStr(group) + "\\" + sys::IntToStr(node);
}

bool IsTemplateSubgroup(const ui::TTreeNode* node) { return node != nullptr && node->Level() == 1; }

void LoadSeededNodeNames(const std::string& root, int index, ui::TTreeView& tree) {
    if (index < 0) return;
    const std::string own = root + "\\" + sys::IntToStr(index);
    sys::TStringList names;
    if (sys::FileExists(own + "\\tv.txt")) {
        names.LoadFromFile(own + "\\tv.txt");
        ApplyTemplateNodeNames(tree, names);
        return;
    }
    ReadRequired(root + "\\0\\tv.txt", names);
    ApplyTemplateNodeNames(tree, names);
    sys::ForceDirectories(own + "\\1");
    names.SaveToFile(own + "\\tv.txt");
}

void SaveNodeNames(const std::string& root, int index, const ui::TTreeView& tree) {
    const std::string own = root + "\\" + sys::IntToStr(index);
    sys::ForceDirectories(own);
    sys::TStringList names;
    TemplateNodeNames(tree, names);
    names.SaveToFile(own + "\\tv.txt");
}

bool RenameSelectedNode(ui::TTreeView& tree, const std::string& name, const std::string& root, int index) {
    ui::TTreeNode* node = tree.Selected();
    if (node == nullptr) return false;
    // One name per line of tv.txt: a line break would shift every name after it.
    node->SetText(common::CleanFieldText(name));
    SaveNodeNames(root, index, tree);
    return true;
}

void SaveNodeNamesEverywhere(const ui::TTreeView& from, std::initializer_list<ui::TTreeView*> trees) {
    sys::TStringList names, folders;
    TemplateNodeNames(from, names);
    NumberedSubfolders(PersonalTemplateRoot(), folders);
    NumberedSubfolders(CommonTemplateRoot(), folders);
    for (const std::string& f : folders) names.SaveToFile(f + "\\tv.txt");
    for (ui::TTreeView* t : trees) {
        ApplyTemplateNodeNames(*t, names);
        t->SetSelected(t->Items().GetFirstNode());
    }
}

void NameNodesFrom(ui::TTreeView& tree, const sys::TStringList& names) {
    int i = 0;
    for (ui::TTreeNode* n = tree.Items().GetFirstNode(); n && i < names.Count(); n = n->GetNext())
        n->SetText(names[i++]);
}

bool TemplateNameAllowed(const std::string& name, std::string& why) {
    if (name.find_first_of("\\/:") != std::string::npos) {
        why = "В названии шаблона не должно быть знаков \\ / :";
        return false;
    }
    if (name == "." || name == "..") {
        why = "Название шаблона не может состоять из одних точек";
        return false;
    }
    if (sys::AnsiSameText(name, kListFile)) {
        why = "Название \"base_name\" занято списком шаблонов, назовите по другому";
        return false;
    }
    return true;
}

std::string TemplateFile(const std::string& folder, const std::string& name) {
    std::string why;
    if (!TemplateNameAllowed(name, why)) throw sys::Exception(why);
    return folder + "\\" + name + ".txt";
}

bool TemplateFileTaken(const std::string& folder, const std::string& name) {
    sys::TStringList files;
    common::ListFilesByExt(folder, "txt", files);
    for (const std::string& f : files)
        if (sys::AnsiSameText(sys::ExtractFileName(f), name + ".txt")) return true;
    return false;
}

void ReadRequired(const std::string& path, sys::TStringList& lines) {
    if (!sys::FileExists(path)) throw sys::Exception("Нет файла " + ShownPath(path));
    lines.LoadFromFile(path);
}

void ReadTemplateNames(const std::string& folder, sys::TStringList& names) {
    names.Clear();
    const std::string path = folder + "\\base_name.txt";
    if (sys::FileExists(path)) names.LoadFromFile(path);
}

void WriteTemplateNames(const std::string& folder, const sys::TStringList& names) {
    names.SaveToFile(folder + "\\base_name.txt");
}

int IndexOfTemplate(const sys::TStringList& names, const std::string& name, bool ignoreCase) {
    for (int i = 0; i < names.Count(); ++i)
        if (ignoreCase ? sys::AnsiSameText(names[i], name) : names[i] == name) return i;
    return -1;
}

bool ListTemplates(const std::string& folder, ui::TCheckListBox& list) {
    list.Items().Clear();
    if (!sys::FileExists(folder + "\\base_name.txt")) return false;
    sys::TStringList names;
    ReadTemplateNames(folder, names);
    list.Items().Assign(names);
    list.SetItemIndex(0);
    return list.Count() > 0;
}

void DeleteTickedTemplates(const std::string& folder, const ui::TCheckListBox& list) {
    sys::TStringList names;
    ReadRequired(folder + "\\base_name.txt", names);
    std::vector<std::string> files;
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.Checked(i)) continue;
        const std::string& name = list.Items()[i];
        const int at = IndexOfTemplate(names, name);
        if (at >= 0) names.Delete(at);
        std::string why;
        if (TemplateNameAllowed(name, why)) files.push_back(folder + "\\" + name + ".txt");
    }
    // The list goes first: a fault after it leaves a file unlisted, never a
    // name without its file.
    if (names.Count() > 0)
        WriteTemplateNames(folder, names);
    else
        sys::DeleteFile(folder + "\\base_name.txt");
    for (const std::string& f : files) sys::DeleteFile(f);
}

int MoveTemplate(const std::string& folder, const std::string& name, bool up, bool ignoreCase) {
    sys::TStringList names;
    ReadRequired(folder + "\\base_name.txt", names);
    const int k = IndexOfTemplate(names, name, ignoreCase);
    if (k < 0) return -1;
    const int last = names.Count() - 1;
    const int to = up ? (k > 0 ? k - 1 : last) : (k < last ? k + 1 : 0);
    names.Move(k, to);
    WriteTemplateNames(folder, names);
    return to;
}

std::vector<std::string> CopyTickedTemplates(const std::string& source, const ui::TCheckListBox& from,
                                             const std::string& target, ui::TCheckListBox& to,
                                             bool skipExisting) {
    std::vector<std::string> refused;
    sys::ForceDirectories(target);
    sys::TStringList names;
    ReadTemplateNames(target, names);
    for (int i = 0; i < from.Count(); ++i) {
        if (!from.Checked(i)) continue;
        const std::string& name = from.Items()[i];
        std::string why;
        if (!TemplateNameAllowed(name, why)) {
            refused.push_back(name);
            continue;
        }
        const std::string file = source + "\\" + name + ".txt";
        const std::string copy = target + "\\" + name + ".txt";
        if (!sys::FileExists(file) || (skipExisting && sys::FileExists(copy))) continue;
        sys::CopyFileWhole(file, copy);
        to.Items().Add(name);
        names.Add(name);
    }
    WriteTemplateNames(target, names);
    return refused;
}

void SayRefusedTemplates(const std::vector<std::string>& refused) {
    if (refused.empty()) return;
    std::string list;
    for (const std::string& name : refused) list += (list.empty() ? "" : ", ") + name;
    ui::ShowMessage("Шаблоны с недопустимым названием не скопированы: " + list);
}

void FlipEnabled(std::initializer_list<ui::TToolButton*> buttons) {
    for (ui::TToolButton* b : buttons) b->SetEnabled(!b->Enabled());
}

void TickAll(ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, true);
}

void InvertTicks(ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, !list.Checked(i));
}

bool AnyTicked(const ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i)
        if (list.Checked(i)) return true;
    return false;
}

void NumberedSubfolders(const std::string& root, sys::TStringList& folders) {
    sys::TStringList all;
    common::ListSubfolders(root, all);
    for (const std::string& f : all)
        if (IsDecimal(sys::ExtractFileName(f))) folders.Add(f);
}

}  // namespace wardbook
