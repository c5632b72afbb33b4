// The elements the inpatient report pages are built of: the framed table
// with its header row, data cells, links to a patient's pages.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/files/string_list.h"

namespace tallyscope {

inline const char* const kShaded = "#EEEEEE";
inline const char* const kDark = "#CCCCCC";

// The opening line of a framed table, "<br>" before it when LineBreak.
std::string FramedTable(bool lineBreak);
// The header row: per column (width such as "10%", title) three lines.
void AddHeaderRow(sys::TStringList& page, const std::vector<std::pair<std::string, std::string>>& columns);
// One data cell: the opening tag (with Colour when given), Content, "</td>".
void AddCell(sys::TStringList& page, const std::string& width, const std::string& content,
             const std::string& colour = {});
// The same with several content lines.
void AddCellLines(sys::TStringList& page, const std::string& width, const std::vector<std::string>& lines,
                  const std::string& colour = {}, const std::string& more = {});
std::string Bold(const std::string& text);
std::string Centred(const std::string& text);
// A link to the patient's start page (Link/index_main.htm) in a new window.
std::string CaseLink(const std::string& link, const std::string& text);
// "<b>j</b>" case links, each followed by "; ", for the "@"-terminated links.
std::string CaseLinkList(const std::string& links);
// The section heading: the anchor, a link to the top around the h1.
std::string SectionHeading(const std::string& anchor, const std::string& title);

}  // namespace tallyscope
