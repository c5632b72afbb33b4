// The tree of the medicines book.
#include "wardbook/editors/medicine_schemes.h"

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

namespace wardbook {

namespace {

// Marks a group node whose schemes this tree holds already; copied with the
// node, so a tree that takes a copy takes the expansion over.
int g_expanded = 0;
void* const kExpanded = &g_expanded;

sys::TStringList Read(const std::string& folder, const char* name) {
    sys::TStringList lines;
    lines.LoadFromFile(folder + "\\" + name);
    return lines;
}

int LevelOf(const sys::TStringList& levels, int i) {
    int level = -1;
    return i < levels.Count() && sys::TryStrToInt(levels[i], level) ? level : -1;
}

ui::TTreeNode* FindNode(const ui::TTreeView& tree, const std::string& text) {
    for (int i = 0; i < tree.Items().Count(); ++i) {
        ui::TTreeNode* node = tree.Items().Item(i);
        if (sys::AnsiSameText(node->Text(), text)) return node;
    }
    return nullptr;
}

void CopyChildren(const ui::TTreeNode* from, ui::TTreeView& tree, ui::TTreeNode* to) {
    for (int i = 0; i < from->Count(); ++i) {
        const ui::TTreeNode* child = from->Item(i);
        ui::TTreeNode* copy = tree.Items().AddChild(to, child->Text());
        copy->Data = child->Data;
        CopyChildren(child, tree, copy);
        copy->SetExpanded(child->Expanded());
    }
}

}  // namespace

std::string LocalSchemeTreeFolder() { return common::ProgramFolder() + "\\Base\\mdk\\base"; }

std::string SchemeFilePath(int line) {
    return common::ProgramFolder() + "\\Base\\mdk\\" + sys::IntToStr(line) + ".txt";
}

bool SchemeTreeFilesExist(const std::string& folder) {
    for (const char* name : {"0.txt", "1.txt", "2.txt"})
        if (!sys::FileExists(folder + "\\" + name)) return false;
    return true;
}

std::vector<int> BuildSchemeTree(const std::string& folder, ui::TTreeView& tree) {
    tree.Items().Clear();
    const sys::TStringList levels = Read(folder, "0.txt");
    const sys::TStringList parents = Read(folder, "1.txt");
    const sys::TStringList texts = Read(folder, "2.txt");
    std::vector<int> skipped;
    for (int i = 0; i < levels.Count() && i < texts.Count(); ++i) {
        if (levels[i] == "0") tree.Items().Add(nullptr, texts[i]);
        if (LevelOf(levels, i) < 0) skipped.push_back(i);
    }
    for (int j = 0; j < levels.Count() && j < texts.Count(); ++j) {
        if (LevelOf(levels, j) != 1) continue;
        int p = -1;
        if (j >= parents.Count() || !sys::TryStrToInt(parents[j], p) || p < 0 || p >= texts.Count()) continue;
        if (ui::TTreeNode* group = FindNode(tree, texts[p])) tree.Items().AddChild(group, texts[j]);
    }
    tree.SetSelected(tree.Items().GetFirstNode());
    return skipped;
}

void ExpandSchemeGroup(const std::string& folder, ui::TTreeNode* node) {
    if (node == nullptr || node->Level() != 0 || node->Data == kExpanded) return;
    const sys::TStringList levels = Read(folder, "0.txt");
    const sys::TStringList texts = Read(folder, "2.txt");
    node->Data = kExpanded;
    int a = -1;
    for (int i = 0; i < texts.Count() && a < 0; ++i)
        if (sys::AnsiSameText(texts[i], node->Text())) a = i;
    if (a < 0) return;
    std::vector<ui::TTreeNode*> subgroups;
    for (int i = 0; i < node->Count(); ++i) subgroups.push_back(node->Item(i));
    ui::TTreeView& tree = *node->TreeView();
    ui::TTreeNode* parent = node;
    int subgroup = 0;
    for (int i = a + 1; i < levels.Count() && i < texts.Count() && levels[i] != "0"; ++i) {
        const int level = LevelOf(levels, i);
        if (level == 1) {
            const size_t k = static_cast<size_t>(subgroup++);
            parent = k < subgroups.size() ? subgroups[k] : nullptr;
        } else if (level == 2 && parent != nullptr) {
            tree.Items().AddChild(parent, texts[i]);
        }
    }
}

int SchemeLineOf(const std::string& folder, const std::string& text) {
    const sys::TStringList texts = Read(folder, "2.txt");
    for (int i = 0; i < texts.Count(); ++i)
        if (sys::AnsiSameText(texts[i], text)) return i;
    return -1;
}

void CopySchemeTree(const ui::TTreeView& from, ui::TTreeView& to) {
    const int at = from.Selected() ? from.Selected()->AbsoluteIndex() : 0;
    to.Items().Clear();
    for (const auto& root : from.Items().Roots()) {
        ui::TTreeNode* copy = to.Items().Add(nullptr, root->Text());
        copy->Data = root->Data;
        CopyChildren(root.get(), to, copy);
        copy->SetExpanded(root->Expanded());
    }
    ui::TTreeNode* selected = to.Items().Item(at);
    to.SetSelected(selected ? selected : to.Items().GetFirstNode());
}

}  // namespace wardbook
