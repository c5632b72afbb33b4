// wardbook/editors/medicine_schemes.h: the tree of the medicines book, three
// parallel line files of one folder (0.txt the levels: "0" group, "1"
// subgroup, "2" scheme; 1.txt a subgroup's group line; 2.txt the node
// texts), and the scheme files <n>.txt beside that folder, n being the
// node's line in 2.txt, one "<name>|<dose>|<intakes>|" per medicine.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

// <ProgramFolder>\Base\mdk\base and <ProgramFolder>\Base\mdk\<n>.txt.
std::string LocalSchemeTreeFolder();
std::string SchemeFilePath(int line);

// Whether 0.txt, 1.txt and 2.txt are all in the folder.
bool SchemeTreeFilesExist(const std::string& folder);

// Clears the tree and adds the groups and their subgroups (schemes come with
// ExpandSchemeGroup), then selects the first node. A line whose level is no
// number is skipped; its line number (from 0) is returned, so the caller can
// say which.
std::vector<int> BuildSchemeTree(const std::string& folder, ui::TTreeView& tree);

// Adds the schemes of a group node once per tree: a group's lines run to the
// next group line, its level-2 lines go under the group's k-th subgroup
// after the k-th level-1 line (before the first one, under the group
// itself). Nothing for a node that is no group or was expanded already.
void ExpandSchemeGroup(const std::string& folder, ui::TTreeNode* node);

// The node's line: the first line of 2.txt equal to its text, letter case
// ignored; -1 when none.
int SchemeLineOf(const std::string& folder, const std::string& text);

// The tree's nodes into another (texts, expanded groups, open branches);
// the node at the display position of from's selection, or the first node,
// is selected there.
void CopySchemeTree(const ui::TTreeView& from, ui::TTreeView& to);

}  // namespace wardbook
