// The index page of a report kind, anal_report_<code>_.htm: the intro, the
// date of the run and one link per period row of the selection editor.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace tallyscope {

// The literals in which the index pages of the kinds differ.
struct TIndexPageLayout {
    const char* code;
    int dateWidths[2];   // date row
    int emptyWidths[2];  // the row of an empty table
    int rowWidths[2];    // period rows
    const char* dateLabel;
    const char* rowCaption;
    const char* emptyCaption;
    const char* subject;   // words of the intro
    const char* nodeName;  // words of the intro, not always the tree text
    int tail;              // 0 none, 1 to 3
};

// nullptr for a code without an index page.
const TIndexPageLayout* FindIndexPageLayout(const std::string& code);

// The intro line of a kind.
std::string IndexPageIntro(const TIndexPageLayout& layout);

// The lines of the page for the periods Begins[i] - Ends[i], every row
// linked whether or not its page was made. Ends shorter than Begins raises
// the list's index error.
void BuildReportIndexPage(const TIndexPageLayout& layout, const sys::TStringList& begins,
                          const sys::TStringList& ends, sys::TStringList& page);

// DataRoot\Base\anal_report_<code>_.htm, written whole.
std::string ReportIndexPagePath(const std::string& code);
void WriteReportIndexPage(const std::string& code, const sys::TStringList& begins,
                          const sys::TStringList& ends);

}  // namespace tallyscope
