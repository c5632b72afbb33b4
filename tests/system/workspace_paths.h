// The workspace's document tree as the doctor goes through it: the nodes
// whose pages a walk over every kind of document reads, and a node chosen
// from the top down. Shared by the walk over the controls and the tool
// that grabs the manual's pictures.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace systemtest {

// Chooses the node as the doctor reaches it, from the top: a year lists its
// entries when chosen.
void ChoosePath(ui::TTreeView& tree, const std::vector<std::string>& path);

// Chooses the last entry of the latest year that has one under the kind
// node at Path of the workspace's tree; false when there is none.
bool ChooseLastEntry(const std::vector<std::string>& path);

// The workspace's tree nodes a walk reads the pages of: every group and
// kind, and under each kind its latest entry (or, for an operation, its
// pages). Chooses nodes as it goes.
std::vector<std::vector<std::string>> WorkspacePaths();

}  // namespace systemtest
