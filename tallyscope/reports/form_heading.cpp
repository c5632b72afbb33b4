/*
 * Adds a table of one row with two halves to the page: ministry and institution on the left, form
 * line and approval on the right. The tags are opened and closed across several groups of lines,
 * so the groups must keep their order.
 */
#include "tallyscope/reports/form_heading.h"

#include "common/page_fragments.h"

namespace tallyscope {

void AddOfficialFormHeading(sys::TStringList& page, const std::string& formLine) {
    sys::TStringList institution;
    common::AddInstitutionHeader(institution);
    for (const char* line : {"<table width=\"100%\">", "<tr>", "<td width=\"50%\" valign=\"top\">",
                             "<div align=\"center\">", "Министерство здравоохранения <br>",
                             "и социального развития РФ<br>", "</div>"})
        page.Add(line);
    // The institution's header was built in a list of its own because only its first two lines are
    // used here, each given its own line break; it must hold at least two.
    page.Add(institution[0] + "<br>");
    page.Add(institution[1] + "<br>");
    for (const char* line : {"</td>", "<td width=\"50%\" valign=\"top\">", "<div align=\"center\">",
                             "Медицинская документация<br>"})
        page.Add(line);
    page.Add(formLine);
    for (const char* line : {"утверждена<br>", "приказом Минздравсоцразвития России<br>", "от 17.01.2005 № 84<br>",
                             "</div>", "</td>", "</tr>", "</table>"})
        page.Add(line);
}

}  // namespace tallyscope
