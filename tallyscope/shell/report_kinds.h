// The fixed tree of report kinds and the table that ties a tree text to its
// two-letter code and its generator.
#pragma once

#include <string>
#include <vector>

namespace tallyscope {

// One node of the main window's tree; code is empty for groups, "Справка"
// and the leaves that have no report.
struct TReportTreeNode {
    int level;
    const char* text;
    const char* code;
};

// The 37 nodes in the order they are added: each group followed by its
// children, "Справка" last.
const std::vector<TReportTreeNode>& ReportTreeNodes();

// A report's generator, as it is built; nullptr while the kind has none yet.
using TReportGenerator = void (*)();

struct TReportKind {
    const char* code;
    const char* treeText;
    TReportGenerator generator;
};

// One row per code, in tree order.
const std::vector<TReportKind>& ReportKindTable();

// The row whose tree text is exactly Text / whose code is Code; nullptr when none.
const TReportKind* FindKindByTreeText(const std::string& text);
const TReportKind* FindKindByCode(const std::string& code);

}  // namespace tallyscope
