#include "tallyscope/reports/visit_kind_sections.h"

#include <iterator>

#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"

namespace tallyscope {

const char* const kVisitTableOpen =
    "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
const char* const kVisitTableOpenWide =
    "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

namespace {

using common::HtmlText;

const char* const kHeadRow = "<tr bgcolor=\"#EEEEEE\">";

std::string Td(int width) { return "<td width=\"" + sys::IntToStr(width) + "%\" valign=\"top\">"; }
std::string Shaded(int width) {
    return "<td width=\"" + sys::IntToStr(width) + "%\" valign=\"top\" bgcolor=\"#EEEEEE\">";
}
std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }
std::string Number(int n) { return Bold(sys::IntToStr(n)); }

void Cell(sys::TStringList& page, const std::string& open, const std::string& content) {
    page.Add(open);
    page.Add(content);
    page.Add("</td>");
}

// A header row of bold captions at their widths.
void HeadRow(sys::TStringList& page, const std::vector<std::pair<int, std::string>>& cells) {
    page.Add(kHeadRow);
    for (const auto& [width, caption] : cells) Cell(page, Td(width), Bold(caption));
    page.Add("</tr>");
}

std::string NameLink(const std::string& link, const std::string& name) {
    return "<a href=\"" + HtmlText(link) + "\" target=\"_blank\"><b>" + HtmlText(name) + "</b></a>";
}

// The workstation's page of a visit entry "<year>\<kind>\<entry>".
std::string VisitPageLink(const std::string& folder, const std::string& path) {
    sys::TStringList parts;
    common::SplitString("\\", path + "\\", parts);
    while (parts.Count() < 3) parts.Add("");
    return "../Client/Patient/" + folder + "/" + parts[0] + "/" + parts[1] + "/dnevnic_" + parts[2] + "_.htm";
}

}  // namespace

void AddContentsTable(sys::TStringList& page, const std::vector<TContentsRow>& rows) {
    page.Add("<table width=\"100%\" >");
    for (const TContentsRow& row : rows) {
        page.Add(row.spacedRow ? "<tr >" : "<tr>");
        Cell(page, row.spacedCell ? "<td width=\"70%\" valign=\"top\" >" : "<td width=\"70%\" valign=\"top\">",
             row.link);
        Cell(page, Td(30), row.count < 0 ? "<b></b>" : Number(row.count));
        page.Add("</tr>");
    }
    page.Add("</table>");
}

const std::vector<std::string>& CensusBandLabels() {
    static const std::vector<std::string> labels(std::begin(kAgeSexBandLabels), std::end(kAgeSexBandLabels));
    return labels;
}

void AddCensusTable(sys::TStringList& page, const std::string& heading, const TVisitKindTables& tables, int rows,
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
        Cell(page, Shaded(3), Bold("0" + sys::IntToStr(band + 1)));
        Cell(page, Shaded(10), Bold(labels[static_cast<size_t>(band)]));
        Cell(page, Td(5), Number(tables.Census(sbVisits, band)));
        for (int base : {sbVaccinations, sbAnalyses, sbStudies, sbProcedures, sbConsultations})
            Cell(page, Td(5), Number(tables.Census(base, band)));
        Cell(page, Shaded(5), Number(tables.Census(sbAmbulance, band)));
        Cell(page, Shaded(5), Number(tables.Census(sbAmbulanceToHospital, band)));
        page.Add("</tr>");
    }
    page.Add(closing);
}

void AddVisitTable(sys::TStringList& page, const std::string& heading, const std::vector<TVisitRow>& rows,
                   const TVisitTableStyle& style) {
    page.Add(heading);
    page.Add(kVisitTableOpen);
    const int nameWidth = style.kindColumn ? 30 : 35, diagnosisWidth = style.kindColumn ? 35 : 40;
    std::vector<std::pair<int, std::string>> head = {
        {5, "№"}, {nameWidth, "ФИО"}, {diagnosisWidth, "Диагноз"}, {10, "Дата осмотра"}, {10, "Дата явки"}};
    if (style.kindColumn) head.push_back({10, "Тип осмотра"});
    HeadRow(page, head);
    int n = style.first;
    for (const TVisitRow& row : rows) {
        page.Add("<tr >");
        const std::string number = sys::IntToStr(n++);
        Cell(page, Shaded(5),
             style.anchor.empty() ? Bold(number) : "<a href=\"#" + style.anchor + "\">" + Bold(number) + "</a>");
        Cell(page, Shaded(nameWidth), NameLink(PatientCardLink(row.folder), row.name));
        Cell(page, Td(diagnosisWidth), Bold(HtmlText(row.diagnosis)));
        Cell(page, Td(10), Bold(HtmlText(row.date)));
        Cell(page, Td(10), Bold(HtmlText(row.nextVisit)));
        if (style.kindColumn) {
            const std::string label = row.kind >= 0 && row.kind < static_cast<int>(style.kindLabels.size())
                                          ? style.kindLabels[static_cast<size_t>(row.kind)]
                                          : std::string();
            Cell(page, Shaded(10), NameLink(VisitPageLink(row.folder, row.path), label));
        }
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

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

void AddServiceLists(sys::TStringList& page, const TVisitKindTables& tables,
                     const std::array<std::string, kListedServices>& headings) {
    for (int s = 0; s < kListedServices; ++s) {
        const std::string anchor = "cont30" + sys::IntToStr(s + 1);
        page.Add(headings[static_cast<size_t>(s)]);
        page.Add(kVisitTableOpen);
        HeadRow(page, {{5, "№"}, {35, "ФИО"}, {10, "Возраст"}, {50, "Диагноз"}});
        int n = 0;
        for (int index : tables.services[static_cast<size_t>(s)]) {
            const TServiceRow& row = tables.serviceRows[static_cast<size_t>(index)];
            page.Add("<tr >");
            Cell(page, Shaded(5), "<a href=\"#" + anchor + "\">" + Number(++n) + "</a>");
            Cell(page, Shaded(35), NameLink(PatientCardLink(row.folder), row.name));
            // The birth date, under the caption "Возраст".
            Cell(page, Td(10), Bold(HtmlText(row.birthText)));
            Cell(page, Td(50), Bold(HtmlText(row.diagnosis)));
            page.Add("</tr>");
        }
        page.Add("</table><br>");
    }
}

void AddClassSection(sys::TStringList& page, const std::string& heading, const std::vector<std::string>& titles,
                     const std::vector<std::vector<TClassItem>>& classes, const std::string& caption) {
    page.Add(heading);
    page.Add(kVisitTableOpen);
    HeadRow(page, {{5, "№"}, {50, caption}, {45, "Количество"}});
    int m = 0;
    for (size_t c = 0; c < classes.size(); ++c) {
        if (classes[c].empty()) continue;
        page.Add("<tr >");
        Cell(page, Shaded(5), Number(++m));
        Cell(page, Shaded(50), Bold(HtmlText(titles[c])));
        page.Add(Td(45));
        page.Add("<div align=\"center\">");
        page.Add("<a href=\"#tont" + sys::IntToStr(m) + "\">" + Number(static_cast<int>(classes[c].size())) + "</a>");
        page.Add("</div>");
        page.Add("</td>");
        page.Add("</tr>");
    }
    page.Add("</table><br>");
    m = 0;
    for (size_t c = 0; c < classes.size(); ++c) {
        if (classes[c].empty()) continue;
        page.Add("<a name=\"tont" + sys::IntToStr(++m) + "\"><a href=\"#cont5\">" + Bold(HtmlText(titles[c])) +
                 "</a><br><br>");
        page.Add(kVisitTableOpen);
        HeadRow(page, {{5, "№"}, {50, "ФИО"}, {45, "Диагноз"}});
        int j = 0;
        for (const TClassItem& item : classes[c]) {
            page.Add("<tr >");
            Cell(page, Shaded(5), Number(++j));
            Cell(page, Shaded(50), NameLink(item.link, item.name));
            Cell(page, Td(45), Bold(HtmlText(item.diagnosis)));
            page.Add("</tr>");
        }
        page.Add("</table><br>");
    }
}

void AddStudyNeedSection(sys::TStringList& page, const std::string& heading,
                         const std::vector<TStudySetting>& studies, const TVisitKindTables& tables,
                         sys::TDateTime begin) {
    page.Add(heading);
    for (size_t t = 0; t < studies.size(); ++t) {
        const TStudySetting& s = studies[t];
        if (!s.ticked) continue;
        page.Add("<a name=\"lont" + sys::IntToStr(static_cast<int>(t)) + "\"><br><a href=\"#cont201\">" +
                 Bold(HtmlText(s.name)) + "</a>" + " - Все пациенты прошедшие последнее исследование ранее " +
                 CutOffDate(begin, s.days) + "<br>");
        page.Add(std::string("<br>") + kVisitTableOpen);
        HeadRow(page, {{5, "№"}, {90, "ФИО"}, {5, "Дата исследования"}});
        int j = 0;
        for (const TStudyNeedRow& row : tables.studyNeeds[t]) {
            page.Add("<tr >");
            Cell(page, Shaded(5), Number(++j));
            Cell(page, Shaded(90), NameLink(row.link, row.name));
            Cell(page, Td(5), Bold(HtmlText(row.shown)));
            page.Add("</tr>");
        }
        page.Add("</table><br>");
    }
}

void AddVaccinationNeedSection(sys::TStringList& page, const std::string& heading,
                               const std::vector<TVaccineSetting>& vaccines, const TVisitKindTables& tables,
                               sys::TDateTime begin) {
    page.Add(heading);
    for (size_t v = 0; v < vaccines.size(); ++v) {
        const TVaccineSetting& s = vaccines[v];
        if (!s.ticked) continue;
        page.Add("<a name=\"jont" + sys::IntToStr(static_cast<int>(v)) + "\"><br><a href=\"#cont202\">" +
                 Bold(HtmlText(s.name)) + "</a>" +
                 " - Все взрослые(дети) пациенты прошедшие последнию иммунизацию ранее " +
                 CutOffDate(begin, s.adultDays) + "(" + CutOffDate(begin, s.childDays) + ")<br>");
        page.Add(std::string("<br>") + kVisitTableOpen);
        HeadRow(page, {{5, "№"}, {75, "ФИО"}, {10, "Возраст"}, {10, "Дата вакцинации"}});
        int j = 0;
        for (const TVaccinationNeedRow& row : tables.vaccinationNeeds[v]) {
            page.Add("<tr >");
            Cell(page, Shaded(5), Number(++j));
            Cell(page, Shaded(75), NameLink(row.link, row.name));
            Cell(page, Td(10), Number(row.age));
            Cell(page, Td(10), Bold(HtmlText(row.date)));
            page.Add("</tr>");
        }
        page.Add("</table>");
    }
}

void AddControlCardSection(sys::TStringList& page, const std::vector<TControlCardRow>& cards) {
    page.Add("<a name=\"cont1\"><a href=\"#cont0\"><b>XVI. Таблица по картам диспансерного учета</b></a><br><br>");
    page.Add(kVisitTableOpen);
    HeadRow(page, {{5, "№"},
                   {20, "ФИО"},
                   {25, "Диагноз"},
                   {5, "Дата постановки на учет"},
                   {20, "Контроль посещений"},
                   {20, "Проводимые мероприятия"}});
    int i = 0;
    for (const TControlCardRow& card : cards) {
        page.Add("<tr >");
        Cell(page, Shaded(5), Number(i++));
        Cell(page, Shaded(20), NameLink(card.link, card.name));
        Cell(page, Td(25), Bold(HtmlText(card.code + " " + card.diagnosis)));
        Cell(page, Td(10), Bold(HtmlText(card.takenOn)));
        page.Add(Td(20));
        if (card.visits.empty()) page.Add("<b>Посещений не было</b>");
        for (const auto& v : card.visits) page.Add(Bold(HtmlText(v[0]) + " - " + HtmlText(v[1])) + "<br>");
        page.Add("</td>");
        page.Add(Td(20));
        if (card.activities.empty()) page.Add("<b>мероприятий не было</b>");
        for (const auto& a : card.activities)
            page.Add(Bold(HtmlText(a[0]) + " - " + HtmlText(a[1]) + ":" + HtmlText(a[2])) + "<br>");
        page.Add("</td>");
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

}  // namespace tallyscope
