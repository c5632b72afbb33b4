/*
 * Builds the HTML pieces the inpatient report pages are put together from. Functions that take a
 * page append whole lines to it; the others return text for the caller to place. Nothing here
 * closes a table, so whoever adds the line from FramedTable also adds its rows and the closing
 * tag. Titles and cell contents go in as markup, so data has to be escaped before it is passed;
 * CaseLink escapes the link but not the text.
 */
#include "tallyscope/inpatient/inpatient_pages.h"

#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/text/text.h"

namespace tallyscope {

std::string FramedTable(bool lineBreak) {
    return std::string(lineBreak ? "<br>" : "") +
           "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
}

void AddHeaderRow(sys::TStringList& page, const std::vector<std::pair<std::string, std::string>>& columns) {
    page.Add("<tr bgcolor=\"#567DA8\" class=\"tableh1\">");
    for (const auto& [width, title] : columns) {
        page.Add("<td width=\"" + width + "\" valign=\"top\">");
        page.Add("<b>" + title + "</b>");
        page.Add("</td>");
    }
    page.Add("</tr>");
}

void AddCell(sys::TStringList& page, const std::string& width, const std::string& content,
             const std::string& colour) {
    AddCellLines(page, width, {content}, colour);
}

// More is put inside the opening tag as it stands, so a non-empty value must begin with a space.
void AddCellLines(sys::TStringList& page, const std::string& width, const std::vector<std::string>& lines,
                  const std::string& colour, const std::string& more) {
    page.Add("<td width=\"" + width + "\" valign=\"top\"" + (colour.empty() ? "" : " bgcolor=\"" + colour + "\"") +
             more + ">");
    for (const std::string& line : lines) page.Add(line);
    page.Add("</td>");
}

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

std::string Centred(const std::string& text) { return "<div align=\"center\">" + text + "</div>"; }

std::string CaseLink(const std::string& link, const std::string& text) {
    return "<a href=\"" + common::HtmlText(link) + "/index_main.htm\" target=\"_blank\">" + text + "</a>";
}

std::string CaseLinkList(const std::string& links) {
    if (links.empty()) return {};
    sys::TStringList items;
    // With "a@b@" the split gives two links, shown as 1 and 2.
    common::SplitString("@", links, items);
    std::string text;
    for (int j = 0; j < items.Count(); ++j) text += CaseLink(items[j], Bold(sys::IntToStr(j + 1))) + "; ";
    return text;
}

std::string SectionHeading(const std::string& anchor, const std::string& title) {
    return "<a name=\"" + anchor + "\"><a href=\"#cont0\"><h1>" + title + "</h1></a>";
}

}  // namespace tallyscope
