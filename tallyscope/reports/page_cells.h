// The cells of the report tables built as one text (page_text.h), and the
// head and footer of a period page: a cell is its opening line, its content
// and "</td>"; record texts are escaped, numbers and fixed texts written as
// they stand.
//
//   cells::HeadRow(page, {{5, "№"}, {90, "ФИО"}});
//   cells::NumberCell(page, cells::Shaded(5), n, "pont3");   // <a href="#pont3"><b>n</b></a>
//   cells::LinkCell(page, cells::Shaded(90), link, name);
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/page_fragments.h"
#include "tallyscope/reports/page_text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope::cells {

inline const char* const kHeadRow = "<tr bgcolor=\"#EEEEEE\">";

// A cell's opening line of a width, plain or shaded, made once per width.
inline const std::string& Opening(int width, bool shaded) {
    static const auto lines = [] {
        std::array<std::array<std::string, 2>, 101> made;
        for (int w = 0; w <= 100; ++w) {
            made[static_cast<size_t>(w)][0] = "<td width=\"" + std::to_string(w) + "%\" valign=\"top\">";
            made[static_cast<size_t>(w)][1] =
                "<td width=\"" + std::to_string(w) + "%\" valign=\"top\" bgcolor=\"#EEEEEE\">";
        }
        return made;
    }();
    return lines.at(static_cast<size_t>(width))[shaded ? 1 : 0];
}
inline const std::string& Td(int width) { return Opening(width, false); }
inline const std::string& Shaded(int width) { return Opening(width, true); }
inline std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

inline void Cell(TPageText& page, std::string_view open, std::string_view content) {
    page.Add(open);
    page.Add(content);
    page.Add("</td>");
}

// Cells whose content is a record's text or a number in bold; a number may
// link to an anchor of the page.
inline void TextCell(TPageText& page, std::string_view open, std::string_view text) {
    page.Add(open);
    page.Put("<b>").PutText(text).Put("</b>").End();
    page.Add("</td>");
}
inline void NumberCell(TPageText& page, std::string_view open, long long n, std::string_view anchor = {}) {
    page.Add(open);
    if (!anchor.empty()) page.Put("<a href=\"#").Put(anchor).Put("\">");
    page.Put("<b>").PutNumber(n).Put("</b>");
    if (!anchor.empty()) page.Put("</a>");
    page.End();
    page.Add("</td>");
}
// A patient's age in whole years; empty when his birth date does not read.
inline void AgeCell(TPageText& page, std::string_view open, int age) {
    if (age >= 0) {
        NumberCell(page, open, age);
        return;
    }
    page.Add(open);
    page.Add("<b></b>");
    page.Add("</td>");
}
// A cell of a name linked to Link (a new window).
inline void LinkCell(TPageText& page, std::string_view open, std::string_view link, std::string_view name) {
    page.Add(open);
    page.Put("<a href=\"").PutText(link).Put("\" target=\"_blank\"><b>").PutText(name).Put("</b></a>").End();
    page.Add("</td>");
}
// The same linked to the patient's card page.
inline void CardCell(TPageText& page, std::string_view open, std::string_view folder, std::string_view name) {
    page.Add(open);
    page.Put("<a href=\"../Client/Patient/")
        .PutText(folder)
        .Put("/index_main.htm\" target=\"_blank\"><b>")
        .PutText(name)
        .Put("</b></a>")
        .End();
    page.Add("</td>");
}

// A header row of bold captions at their widths.
inline void HeadRow(TPageText& page, const std::vector<std::pair<int, std::string>>& cells) {
    page.Add(kHeadRow);
    for (const auto& [width, caption] : cells) Cell(page, Td(width), Bold(caption));
    page.Add("</tr>");
}

// The head of period page N of Code (its title line Title + the period)
// and the footer, as every report page has them.
inline void AddPeriodPageHead(TPageText& page, const std::string& code, int n, const std::string& title) {
    sys::TStringList lines;
    common::AddHtmlHead(lines);
    AddReportPageHeader(lines, code, n, title, "Дата состовления отчета: ");
    page.Add(lines);
}
inline void AddPeriodPageFooter(TPageText& page) {
    sys::TStringList lines;
    AddReportPageFooter(lines);
    page.Add(lines);
}

}  // namespace tallyscope::cells
