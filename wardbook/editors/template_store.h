// wardbook/editors/template_store.h: what the two template libraries share:
// their fixed tree of 10 groups and 99 subgroups (nodes numbered depth first
// 0 to 108), the node-name files tv.txt, the node folders with base_name.txt
// (the names of the node's templates in list order) and one <name>.txt per
// template, and the list commands both windows run on them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

constexpr int kTemplateNodes = 109;

// <ProgramFolder>\Base\sh (personal texts) and \Base\sh_all (whole visits).
std::string PersonalTemplateRoot();
std::string CommonTemplateRoot();

// The built-in tree with its built-in names; nothing selected.
void BuildTemplateTree(ui::TTreeView& tree);
// The node names in tree order.
void TemplateNodeNames(const ui::TTreeView& tree, sys::TStringList& names);
// Node i takes line i, only when the count equals the number of nodes.
bool ApplyTemplateNodeNames(ui::TTreeView& tree, const sys::TStringList& names);
void CopyTemplateNodeNames(const ui::TTreeView& from, ui::TTreeView& to);
// The node's number (its position in the tree), -1 for none.
int TemplateNodeNumber(const ui::TTreeNode* node);
ui::TTreeNode* TemplateNodeAt(const ui::TTreeView& tree, int number);
// Collapses the tree and selects node 0.
void ResetTemplateTree(ui::TTreeView& tree);
// "<parent name> <name>", a group's name alone.
std::string TemplateNodeTitle(const ui::TTreeNode& node);

// <root>\<group>\<node>
std::string TemplateNodeFolder(const std::string& root, int group, int node);
bool IsTemplateSubgroup(const ui::TTreeNode* node);

// The node names of group (window) `index` of a library: its tv.txt where
// it has one; otherwise group 0's, which are then written as its own (its
// folder and its folder "1" made).
void LoadSeededNodeNames(const std::string& root, int index, ui::TTreeView& tree);
// The tree's names as the tv.txt of group (window) `index`.
void SaveNodeNames(const std::string& root, int index, const ui::TTreeView& tree);
// The selected node takes the name and the tree's names are saved so; false
// without a selected node.
bool RenameSelectedNode(ui::TTreeView& tree, const std::string& name, const std::string& root, int index);
// The tree's names as the tv.txt of every group of both libraries, and in
// the trees given, each back on its node 0.
void SaveNodeNamesEverywhere(const ui::TTreeView& from, std::initializer_list<ui::TTreeView*> trees);
// The nodes named from the lines of another library's tv.txt, as far as it goes.
void NameNodesFrom(ui::TTreeView& tree, const sys::TStringList& names);

// A template's name becomes its file name in the node folder: refused are
// names with a path separator, "." and "..", and the name of the node's list
// file; `why` says so in Russian.
bool TemplateNameAllowed(const std::string& name, std::string& why);
// <folder>\<name>.txt; raises sys::Exception with the reason for a refused name.
std::string TemplateFile(const std::string& folder, const std::string& name);
// Whether the folder has <name>.txt in any letter case (the file system
// would take one for the other).
bool TemplateFileTaken(const std::string& folder, const std::string& name);
// The lines of a file a command must read; raises sys::Exception naming it.
void ReadRequired(const std::string& path, sys::TStringList& lines);

// base_name.txt of the node folder, empty when missing.
void ReadTemplateNames(const std::string& folder, sys::TStringList& names);
void WriteTemplateNames(const std::string& folder, const sys::TStringList& names);
// The first name equal to `name`, letter case counted unless ignoreCase.
int IndexOfTemplate(const sys::TStringList& names, const std::string& name, bool ignoreCase = false);
// The list := the node's names with item 0 selected; false when it has none.
bool ListTemplates(const std::string& folder, ui::TCheckListBox& list);

// The ticked templates of the list out of the node: their names leave
// base_name.txt (which goes when none is left) and their files are deleted.
void DeleteTickedTemplates(const std::string& folder, const ui::TCheckListBox& list);
// A name one place up (the first to the end) or down (the last to the
// front) in base_name.txt; its new position, -1 when it is not listed.
int MoveTemplate(const std::string& folder, const std::string& name, bool up, bool ignoreCase);
// Copies the ticked templates of `from` (files of folder `source`) into the
// node folder `target`, adding their names to its list and to `to`. A
// template whose file is missing is passed over; with skipExisting also one
// whose file the target has. Refused names are passed over and returned.
std::vector<std::string> CopyTickedTemplates(const std::string& source, const ui::TCheckListBox& from,
                                             const std::string& target, ui::TCheckListBox& to,
                                             bool skipExisting);
// "Шаблоны ... пропущены: <names>" when any was refused.
void SayRefusedTemplates(const std::vector<std::string>& refused);

// "Редактировать": the list commands of a library on or off.
void FlipEnabled(std::initializer_list<ui::TToolButton*> buttons);

void TickAll(ui::TCheckListBox& list);
void InvertTicks(ui::TCheckListBox& list);
bool AnyTicked(const ui::TCheckListBox& list);

// The subfolders of a library root that are numbered (groups or windows).
void NumberedSubfolders(const std::string& root, sys::TStringList& folders);

}  // namespace wardbook
