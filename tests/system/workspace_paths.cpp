/*
 * Clicks through the workspace's document tree and names its nodes by their texts from the root
 * down. Paths are used rather than kept node pointers because a click on a year fills in its
 * entries. The walk lists groups and kinds, lets ChooseLastEntry pick an entry where a kind is
 * split by years, and reads the result from the tree's selection. Form4 must exist before the walk
 * starts.
 */
#include "tests/system/workspace_paths.h"

#include <cctype>

#include "wardbook/shell/workspace_form.h"

namespace systemtest {

void ChoosePath(ui::TTreeView& tree, const std::vector<std::string>& path) {
    // Each prefix is looked up only after the shorter one was clicked; one that is not found is
    // skipped and the longer ones are still tried.
    for (size_t n = 1; n <= path.size(); ++n)
        if (ui::TTreeNode* node = tree.FindPath({path.begin(), path.begin() + n})) tree.UserClickNode(node);
}

bool ChooseLastEntry(const std::vector<std::string>& path) {
    ui::TTreeView& tree = wardbook::Form4->TreeView1;
    const ui::TTreeNode* kind = tree.FindPath(path);
    // Runs from the last child back, so 2025 is tried before 2024; an unknown path starts at -1
    // and gives false.
    for (int y = kind ? kind->Count() - 1 : -1; y >= 0; --y) {
        std::vector<std::string> year = path;
        year.push_back(kind->Item(y)->Text());
        // A click on a year lists its entries under it.
        tree.UserClickNode(tree.FindPath(year));
        const ui::TTreeNode* node = tree.FindPath(year);
        if (node && node->Count() > 0) {
            tree.UserClickNode(node->Item(node->Count() - 1));
            return true;
        }
        // The click may have changed the nodes, so the kind is found afresh before the next year
        // back.
        kind = tree.FindPath(path);
    }
    return false;
}

std::vector<std::vector<std::string>> WorkspacePaths() {
    ui::TTreeView& tree = wardbook::Form4->TreeView1;
    std::vector<std::vector<std::string>> paths;
    for (ui::TTreeNode* group = tree.Items().GetFirstNode(); group; group = group->getNextSibling()) {
        paths.push_back({group->Text()});
        for (int i = 0; i < group->Count(); ++i) {
            const std::vector<std::string> kind = {group->Text(), group->Item(i)->Text()};
            paths.push_back(kind);
            const ui::TTreeNode* k = tree.FindPath(kind);
            // A first child such as "2024" marks a kind split by years; a childless kind counts as
            // not split and adds nothing further.
            const bool years = k->Count() > 0 && !k->Item(0)->Text().empty() &&
                               std::isdigit(static_cast<unsigned char>(k->Item(0)->Text()[0]));
            if (!years) {
                for (int j = 0; j < k->Count(); ++j) paths.push_back({kind[0], kind[1], k->Item(j)->Text()});
                continue;
            }
            // On success the entry is left selected and its parent is the year; if no year has
            // entries, only the kind's own path stays.
            if (ChooseLastEntry(kind)) {
                const ui::TTreeNode* entry = tree.Selected();
                paths.push_back({kind[0], kind[1], entry->Parent()->Text(), entry->Text()});
            }
        }
    }
    return paths;
}

}  // namespace systemtest
