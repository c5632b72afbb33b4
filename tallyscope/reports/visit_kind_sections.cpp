/*
 * Turns the gathered tables of one period into the HTML sections of a report page. Each Add...
 * function appends to the caller's TPageText, so the order of the calls is the order of the
 * sections on the page. The functions take counts and rows as already gathered and do no selecting
 * of patients beyond skipping empty classes and unticked settings. Service rows, class items and
 * control cards keep their rendered cells in the row itself, so a row that turns up in several
 * lists or pages is formatted once. The Section... functions at the end hand the same cell helpers
 * to other reports.
 */
#include "tallyscope/reports/visit_kind_sections.h"

#include <array>
#include <iterator>

#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/page_cells.h"

namespace tallyscope {

// External linkage comes from the extern declarations in the header, since a namespace-scope const
// is otherwise private to its source file. Keep the header included here, or users elsewhere will
// not link.
const char* const kVisitTableOpen =
    "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
const char* const kVisitTableOpenWide =
    "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

namespace {

using namespace cells;

// The workstation's page of a visit entry "<year>\<kind>\<entry>".
std::string VisitPageLink(const std::string& folder, const std::string& path) {
    sys::TStringList parts;
    // The parts are read by fixed index below, so a path with fewer than three is padded with
    // empty ones. An entry "2020\1\5" of folder F gives
    // "../Client/Patient/F/2020/1/dnevnic_5_.htm".
    common::SplitString("\\", path + "\\", parts);
    while (parts.Count() < 3) parts.Add("");
    return "../Client/Patient/" + folder + "/" + parts[0] + "/" + parts[1] + "/dnevnic_" + parts[2] + "_.htm";
}

}  // namespace

// The link of a row is written as it stands, so it must already be finished HTML with its texts
// escaped by the caller.
void AddContentsTable(TPageText& page, const std::vector<TContentsRow>& rows) {
    page.Add("<table width=\"100%\" >");
    for (const TContentsRow& row : rows) {
        page.Add(row.spacedRow ? "<tr >" : "<tr>");
        Cell(page, row.spacedCell ? "<td width=\"70%\" valign=\"top\" >" : "<td width=\"70%\" valign=\"top\">",
             row.link);
        // Any negative count leaves the cell empty, while 0 is printed as a number: an empty
        // section still shows its zero.
        if (row.count < 0)
            Cell(page, Td(30), "<b></b>");
        else
            NumberCell(page, Td(30), row.count);
        page.Add("</tr>");
    }
    page.Add("</table>");
}

// Built on the first call and kept for the life of the program, so callers may hold the reference.
const std::vector<std::string>& CensusBandLabels() {
    static const std::vector<std::string> labels(std::begin(kAgeSexBandLabels), std::end(kAgeSexBandLabels));
    return labels;
}

// Labels must have at least Rows entries, as they are indexed without a check. The table is opened
// here but its end tag is not written, so Closing has to contain it, along with whatever spacing
// should follow.
void AddCensusTable(TPageText& page, const std::string& heading, const TVisitKindTables& tables, int rows,
                    const std::vector<std::string>& labels, const std::string& closing) {
    page.Add(heading);
    page.Add(kVisitTableOpenWide);
    HeadRow(page, {{3, "№"},
                   {10, "Возраст"},
                   {5, "Осмотры"},
                   {5, "Прививок"},
                   {5, "Анализов"},
                   {5, "Исследований"},
                   {5, "Процедур"},
                   {5, "Консультаций"},
                   {5, "Скорая помощь"},
                   {5, "В том числе направленно в стационар"}});
    for (int band = 0; band < rows; ++band) {
        page.Add("<tr >");
        // The fixed "0" suits one-digit numbers: band 0 gives "01" and band 8 gives "09". A tenth
        // band would come out as "010".
        Cell(page, Shaded(3), Bold("0" + sys::IntToStr(band + 1)));
        Cell(page, Shaded(10), Bold(labels[static_cast<size_t>(band)]));
        NumberCell(page, Td(5), tables.Census(sbVisits, band));
        // The order of this list is the order of the five captions from "Прививок" to
        // "Консультаций"; change the two together.
        for (int base : {sbVaccinations, sbAnalyses, sbStudies, sbProcedures, sbConsultations})
            NumberCell(page, Td(5), tables.Census(base, band));
        NumberCell(page, Shaded(5), tables.Census(sbAmbulance, band));
        NumberCell(page, Shaded(5), tables.Census(sbAmbulanceToHospital, band));
        page.Add("</tr>");
    }
    page.Add(closing);
}

void AddVisitTable(TPageText& page, const std::string& heading, const std::vector<TVisitRowLine>& rows,
                   const TVisitTableStyle& style) {
    page.Add(heading);
    page.Add(kVisitTableOpen);
    // The sixth column takes its 10 percent from the name and the diagnosis, 5 from each, so the
    // widths add up to 100 either way: 5+35+40+10+10, or 5+30+35+10+10+10.
    const int nameWidth = style.kindColumn ? 30 : 35, diagnosisWidth = style.kindColumn ? 35 : 40;
    std::vector<std::pair<int, std::string>> head = {
        {5, "№"}, {nameWidth, "ФИО"}, {diagnosisWidth, "Диагноз"}, {10, "Дата осмотра"}, {10, "Дата явки"}};
    if (style.kindColumn) head.push_back({10, "Тип осмотра"});
    HeadRow(page, head);
    int n = style.first;
    for (const TVisitRowLine& row : rows) {
        page.Add("<tr >");
        // Every row number links to the same anchor, that of the style, and not to a target of its
        // own. With first = 0 the rows run 0, 1, 2.
        NumberCell(page, Shaded(5), n++, style.anchor);
        CardCell(page, Shaded(nameWidth), row.folder, row.name);
        TextCell(page, Td(diagnosisWidth), row.diagnosis);
        TextCell(page, Td(10), row.date);
        TextCell(page, Td(10), row.nextVisit);
        if (style.kindColumn) {
            // A kind outside the label list gets an empty label instead of an index past the end;
            // the cell and its link are still written.
            const std::string label = row.kind >= 0 && row.kind < static_cast<int>(style.kindLabels.size())
                                          ? style.kindLabels[static_cast<size_t>(row.kind)]
                                          : std::string();
            LinkCell(page, Shaded(10), VisitPageLink(row.folder, row.path), label);
        }
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

// The position in the array is the service index that AddServiceLists uses for tables.services, so
// the order must follow that index.
const std::array<std::string, kListedServices>& ServiceListHeadings() {
    static const std::array<std::string, kListedServices> headings = {
        "<a name=\"cont301\"><a href=\"#cont0\"><b>III. Прививки</b></a><br>",
        "<a name=\"cont302\"><a href=\"#cont0\"><b>IV. Анализы</b></a><br>",
        "<a name=\"cont303\"><a href=\"#cont0\"><b>V. Исследования</b></a><br>",
        "<a name=\"cont304\"><a href=\"#cont0\"><b>VI. Процедуры</b></a><br>",
        "<a name=\"cont305\"><a href=\"#cont0\"><b>VII. Консультации</b></a><br>",
        "<a name=\"cont306\"><a href=\"#cont0\"><b>VIII. Скорая помощь</b></a><br>"};
    return headings;
}

void AddServiceLists(TPageText& page, const TVisitKindTables& tables,
                     const std::array<std::string, kListedServices>& headings) {
    for (int s = 0; s < kListedServices; ++s) {
        // Must agree with the anchor name inside headings[s], because the row numbers link back to
        // it: s = 0 gives "cont301", s = 5 gives "cont306". Headings supplied by another report
        // need the same names.
        const std::string anchor = "cont30" + sys::IntToStr(s + 1);
        page.Add(headings[static_cast<size_t>(s)]);
        page.Add(kVisitTableOpen);
        HeadRow(page, {{5, "№"}, {35, "ФИО"}, {10, "Возраст"}, {50, "Диагноз"}});
        int n = 0;
        // The lists hold positions in the shared serviceRows, not rows, so several lists can refer
        // to one row and its rendered cells.
        for (int index : tables.services[static_cast<size_t>(s)]) {
            const TServiceRow& row = tables.serviceRows[static_cast<size_t>(index)];
            page.Add("<tr >");
            NumberCell(page, Shaded(5), ++n, anchor);
            // Rendered on first use and kept in the row. The row number is left out of the kept
            // text because it depends on the list being written. Changing the row's fields after
            // this point has no effect on the page.
            if (row.cells.empty()) {
                TPageText cells;
                CardCell(cells, Shaded(35), row.folder, row.name);
                // The birth date, under the caption "Возраст".
                TextCell(cells, Td(10), row.birthText);
                TextCell(cells, Td(50), row.diagnosis);
                row.cells = cells.Text();
            }
            page.Put(row.cells);
            page.Add("</tr>");
        }
        page.Add("</table><br>");
    }
}

// Titles run parallel to Classes and must be at least as long. The item pointers must be valid and
// not null; the items belong to the caller.
void AddClassSection(TPageText& page, const std::string& heading, const std::vector<std::string>& titles,
                     const std::vector<std::vector<const TClassItem*>>& classes, const std::string& caption) {
    page.Add(heading);
    page.Add(kVisitTableOpen);
    HeadRow(page, {{5, "№"}, {50, caption}, {45, "Количество"}});
    // Numbers count the classes that hold a patient, not positions in the vector. With sizes 2, 0
    // and 3 the summary shows rows 1 and 2, and the third class is linked as "#tont2".
    int m = 0;
    for (size_t c = 0; c < classes.size(); ++c) {
        if (classes[c].empty()) continue;
        page.Add("<tr >");
        NumberCell(page, Shaded(5), ++m);
        TextCell(page, Shaded(50), titles[c]);
        page.Add(Td(45));
        page.Add("<div align=\"center\">");
        page.Put("<a href=\"#tont").PutNumber(m).Put("\"><b>").PutNumber(static_cast<long long>(classes[c].size()));
        page.Put("</b></a>").End();
        page.Add("</div>");
        page.Add("</td>");
        page.Add("</tr>");
    }
    page.Add("</table><br>");
    // The second pass starts the numbering again and must skip the same classes as the first, or
    // the summary's links would lead to the wrong tables.
    m = 0;
    for (size_t c = 0; c < classes.size(); ++c) {
        if (classes[c].empty()) continue;
        page.Put("<a name=\"tont").PutNumber(++m).Put("\"><a href=\"#cont5\"><b>").PutText(titles[c]);
        page.Put("</b></a><br><br>").End();
        page.Add(kVisitTableOpen);
        HeadRow(page, {{5, "№"}, {50, "ФИО"}, {45, "Диагноз"}});
        int j = 0;
        for (const TClassItem* item : classes[c]) {
            page.Add("<tr >");
            NumberCell(page, Shaded(5), ++j);
            // Kept in the item that the pointer leads to, so another list pointing to the same
            // item reuses the text. The number stays outside, as it differs from list to list.
            if (item->cells.empty()) {
                TPageText cells;
                LinkCell(cells, Shaded(50), item->link, item->name);
                TextCell(cells, Td(45), item->diagnosis);
                item->cells = cells.Text();
            }
            page.Put(item->cells);
            page.Add("</tr>");
        }
        page.Add("</table><br>");
    }
}

// tables.studyNeeds is indexed by position in Studies, so both must come from the same settings in
// the same order.
void AddStudyNeedSection(TPageText& page, const std::string& heading,
                         const std::vector<TStudySetting>& studies, const TVisitKindTables& tables,
                         sys::TDateTime begin) {
    page.Add(heading);
    for (size_t t = 0; t < studies.size(); ++t) {
        const TStudySetting& s = studies[t];
        if (!s.ticked) continue;
        // The anchor carries the type's position in the settings, so unticked types leave gaps:
        // with types 0 and 2 ticked the anchors are "lont0" and "lont2". Links to them must use
        // that position, not a running count.
        page.Put("<a name=\"lont").PutNumber(static_cast<long long>(t)).Put("\"><br><a href=\"#cont201\"><b>");
        page.PutText(s.name).Put("</b></a> - Все пациенты прошедшие последнее исследование ранее ");
        page.Put(CutOffDate(begin, s.days)).Put("<br>").End();
        page.Add(std::string("<br>") + kVisitTableOpen);
        HeadRow(page, {{5, "№"}, {90, "ФИО"}, {5, "Дата исследования"}});
        int j = 0;
        for (const TStudyNeedRow& row : tables.studyNeeds[t]) {
            page.Add("<tr >");
            NumberCell(page, Shaded(5), ++j);
            LinkCell(page, Shaded(90), row.link, row.name);
            TextCell(page, Td(5), row.shown);
            page.Add("</tr>");
        }
        page.Add("</table><br>");
    }
}

// Works as the study section does: vaccinationNeeds runs parallel to Vaccines, and the anchor
// number is the position in the settings, gaps included.
void AddVaccinationNeedSection(TPageText& page, const std::string& heading,
                               const std::vector<TVaccineSetting>& vaccines, const TVisitKindTables& tables,
                               sys::TDateTime begin) {
    page.Add(heading);
    for (size_t v = 0; v < vaccines.size(); ++v) {
        const TVaccineSetting& s = vaccines[v];
        if (!s.ticked) continue;
        page.Put("<a name=\"jont").PutNumber(static_cast<long long>(v)).Put("\"><br><a href=\"#cont202\"><b>");
        page.PutText(s.name).Put("</b></a> - Все взрослые(дети) пациенты прошедшие последнию иммунизацию ранее ");
        // Adults and children have separate intervals, so two cut-off dates are worked out from
        // the same first day: the adult one first, the child one in brackets.
        page.Put(CutOffDate(begin, s.adultDays)).Put("(").Put(CutOffDate(begin, s.childDays)).Put(")<br>").End();
        page.Add(std::string("<br>") + kVisitTableOpen);
        HeadRow(page, {{5, "№"}, {75, "ФИО"}, {10, "Возраст"}, {10, "Дата вакцинации"}});
        int j = 0;
        for (const TVaccinationNeedRow& row : tables.vaccinationNeeds[v]) {
            page.Add("<tr >");
            NumberCell(page, Shaded(5), ++j);
            LinkCell(page, Shaded(75), row.link, row.name);
            NumberCell(page, Td(10), row.age);
            TextCell(page, Td(10), row.date);
            page.Add("</tr>");
        }
        // No break follows the table here; the next vaccine's heading line brings its own.
        page.Add("</table>");
    }
}

// The pointers must not be null. Cards appear in the order the caller gives them.
void AddControlCardSection(TPageText& page, const std::vector<const TControlCardRow*>& cards) {
    page.Add("<a name=\"cont1\"><a href=\"#cont0\"><b>XVI. Таблица по картам диспансерного учета</b></a><br><br>");
    page.Add(kVisitTableOpen);
    HeadRow(page, {{5, "№"},
                   {20, "ФИО"},
                   {25, "Диагноз"},
                   {5, "Дата постановки на учет"},
                   {20, "Контроль посещений"},
                   {20, "Проводимые мероприятия"}});
    int i = 0;
    for (const TControlCardRow* each : cards) {
        const TControlCardRow& card = *each;
        page.Add("<tr >");
        NumberCell(page, Shaded(5), i++);
        // The kept text covers the lists of visits and activities too, so those are walked once
        // per card however many pages show it.
        if (card.cells.empty()) {
            TPageText cells;
            LinkCell(cells, Shaded(20), card.link, card.name);
            cells.Add(Td(25));
            cells.Put("<b>").PutText(card.code).Put(" ").PutText(card.diagnosis).Put("</b>").End();
            cells.Add("</td>");
            TextCell(cells, Td(10), card.takenOn);
            cells.Add(Td(20));
            // Counts the items the callback receives, so that a card without visits gets the
            // placeholder line instead of a blank cell.
            int visits = 0;
            ForEachListItem<2>(card.visits, [&](const auto& v) {
                cells.Put("<b>").PutText(v[0]).Put(" - ").PutText(v[1]).Put("</b><br>").End();
                ++visits;
            });
            if (visits == 0) cells.Add("<b>Посещений не было</b>");
            cells.Add("</td>");
            cells.Add(Td(20));
            int activities = 0;
            // An activity has three fields, shown as "first - second:third"; the count serves the
            // placeholder as it does for visits.
            ForEachListItem<3>(card.activities, [&](const auto& a) {
                cells.Put("<b>").PutText(a[0]).Put(" - ").PutText(a[1]).Put(":").PutText(a[2]).Put("</b><br>").End();
                ++activities;
            });
            if (activities == 0) cells.Add("<b>мероприятий не было</b>");
            cells.Add("</td>");
            card.cells = cells.Text();
        }
        page.Put(card.cells);
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

// These forwarders give other reports the cell helpers through this header, without including
// page_cells.h, so their tables keep the same markup as the sections above.
const std::string& SectionCellOpening(int width, bool shaded) { return Opening(width, shaded); }
void SectionCell(TPageText& page, std::string_view open, std::string_view content) { Cell(page, open, content); }
void SectionTextCell(TPageText& page, std::string_view open, std::string_view text) { TextCell(page, open, text); }
void SectionNumberCell(TPageText& page, std::string_view open, long long n, std::string_view anchor) {
    NumberCell(page, open, n, anchor);
}
void SectionAgeCell(TPageText& page, std::string_view open, int age) { AgeCell(page, open, age); }
void SectionLinkCell(TPageText& page, std::string_view open, std::string_view link, std::string_view name) {
    LinkCell(page, open, link, name);
}
void SectionHeadRow(TPageText& page, const std::vector<std::pair<int, std::string>>& cells) { HeadRow(page, cells); }

}  // namespace tallyscope
