// The period reports over the visits of the open card: the five report
// kinds, their pages Basehtm\report_<kind>_<n>_.htm, the report lists
// Basehtm\report_<kind>.txt that the card's analytics page links, and the
// workstation's period lists Base\Base\<key>\0.txt and 1.txt.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "wardbook/documents/visit_selection.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

struct TCardReportSection {
    int anchor;         // cont<anchor>
    const char* title;
    int filter;         // of BuildVisitSelection
};

struct TCardReportKind {
    int key;                  // 0 to 4, the folder of its period list
    const char* title;        // tree node and status text
    const char* word;         // report_<word>...
    const char* action;       // the selection window's action
    const char* pageTitle;    // followed by the period
    std::vector<TCardReportSection> sections;
};

// The five kinds in key order.
const std::vector<TCardReportKind>& CardReportKinds();
// The kind of that title or key; nullptr for none.
const TCardReportKind* CardReportKindOfTitle(const std::string& title);
const TCardReportKind* CardReportKindOfKey(const std::string& key);

// <ProgramFolder>\Basehtm\report_<word>_<n>_.htm and report_<word>.txt.
std::string CardReportPagePath(const TCardReportKind& kind, int row);
std::string CardReportListPath(const TCardReportKind& kind);

// <ProgramFolder>\Base\Base and <ProgramFolder>\Base\Base\<key>.
std::string PeriodListsFolder();
std::string PeriodListFolder(const std::string& key);

// The page of one period, one selection per section of the kind.
void AddCardReportPage(sys::TStringList& page, const TCardReportKind& kind, int row, const std::string& begin,
                       const std::string& end, const std::vector<TVisitSelection>& sections);

// Builds the selections of every section of the kind over the visit paths
// of one period and writes its page (row n of the period list).
void WriteCardReportPage(const TCardReportKind& kind, int row, const std::string& begin, const std::string& end,
                         const std::vector<std::string>& paths, TSkippedLines& skipped, TProgress& progress);
// The report list line of that page: "report_<word>_<n>_.htm^<begin>^<end>^".
std::string CardReportListLine(const TCardReportKind& kind, int row, const std::string& begin,
                               const std::string& end);

}  // namespace wardbook
