// The sections of the visit-kind pages, each appending its lines to the
// page: the contents table, the census of services by age band, the visit
// and planned-visit tables, the service lists, the classes, the study and
// vaccination needs and the control cards. Headings, anchors' owners and the
// variants in which the reports differ are the caller's; every value taken
// from a patient's files or the settings passes through common::HtmlText.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tallyscope/reports/page_text.h"
#include "tallyscope/reports/visit_kind_engine.h"

namespace tallyscope {

// "<table width="100%" border="1" ...>", and the same with two blanks
// before "border" that some tables open with.
extern const char* const kVisitTableOpen;
extern const char* const kVisitTableOpenWide;

// One row of a contents table: the link line and its count (-1: the empty
// "<b></b>"). SpacedRow opens it "<tr >", SpacedCell its first cell with a
// blank before the bracket.
struct TContentsRow {
    std::string link;
    int count = -1;
    bool spacedRow = false;
    bool spacedCell = false;
};
// "<table width="100%" >", the rows, "</table>".
void AddContentsTable(TPageText& page, const std::vector<TContentsRow>& rows);

// The row labels of the census table, bands 0 to 8.
const std::vector<std::string>& CensusBandLabels();
// Heading, the census of visits and services for bands 0 to Rows - 1 (row
// r = band + 1, numbered "01" to "09") under Labels, and Closing.
void AddCensusTable(TPageText& page, const std::string& heading, const TVisitKindTables& tables, int rows,
                    const std::vector<std::string>& labels, const std::string& closing);

// How a visit table numbers its rows and what it shows.
struct TVisitTableStyle {
    int first = 1;                    // the first row's number
    std::string anchor;               // its number links "#" + anchor; none when empty
    bool kindColumn = false;          // a sixth column: the visit's kind, linked to its page
    std::vector<std::string> kindLabels;  // by kind, for that column
};
// Heading and the visits (or planned visits): number, name, diagnosis, the
// index date under "Дата осмотра" and line 28 under "Дата явки".
void AddVisitTable(TPageText& page, const std::string& heading, const std::vector<TVisitRowLine>& rows,
                   const TVisitTableStyle& style);

// The headings of the six service lists (III to VIII), anchors cont301 to
// cont306.
const std::array<std::string, kListedServices>& ServiceListHeadings();
// Each service list under its heading, one row per item of the period.
void AddServiceLists(TPageText& page, const TVisitKindTables& tables,
                     const std::array<std::string, kListedServices>& headings);

// Heading, the summary of the classes that hold a patient (second column
// captioned Caption) and a table per such class, anchored "tont" + its
// number and linking back to "#cont5".
void AddClassSection(TPageText& page, const std::string& heading, const std::vector<std::string>& titles,
                     const std::vector<std::vector<const TClassItem*>>& classes, const std::string& caption);

// Heading and, per ticked study type, its cut-off line and the patients due
// (anchors "lont" + type, back to "#cont201").
void AddStudyNeedSection(TPageText& page, const std::string& heading,
                         const std::vector<TStudySetting>& studies, const TVisitKindTables& tables,
                         sys::TDateTime begin);
// Heading and, per ticked vaccine, its cut-off line and the patients due
// (anchors "jont" + vaccine, back to "#cont202").
void AddVaccinationNeedSection(TPageText& page, const std::string& heading,
                               const std::vector<TVaccineSetting>& vaccines, const TVisitKindTables& tables,
                               sys::TDateTime begin);

// The table of the control cards (anchor cont1), numbered from 0.
void AddControlCardSection(TPageText& page, const std::vector<const TControlCardRow*>& cards);

// The cells the sections are made of, for the tables a report adds of its
// own (the population reports' census): each cell its opening line, its
// content and "</td>". A cell's content is written as it stands; the texts
// and links of the other cells are escaped.
const std::string& SectionCellOpening(int width, bool shaded);
void SectionCell(TPageText& page, std::string_view open, std::string_view content);
void SectionTextCell(TPageText& page, std::string_view open, std::string_view text);  // in bold
// A number in bold, linking "#" + Anchor when one is given.
void SectionNumberCell(TPageText& page, std::string_view open, long long n, std::string_view anchor = {});
// An age in bold, empty when not known.
void SectionAgeCell(TPageText& page, std::string_view open, int age);
// A name in bold linked to Link, opened in a new window.
void SectionLinkCell(TPageText& page, std::string_view open, std::string_view link, std::string_view name);
// The shaded header row of bold captions at their widths.
void SectionHeadRow(TPageText& page, const std::vector<std::pair<int, std::string>>& cells);

}  // namespace tallyscope
