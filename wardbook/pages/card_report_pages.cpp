// The period reports over the visits of the open card.
#include "wardbook/pages/card_report_pages.h"

#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

const std::string kTableLine =
    "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

struct Column {
    const char* width;
    const char* caption;
};

void AddHeaderRow(sys::TStringList& page, std::initializer_list<Column> columns) {
    page.Add("<tr bgcolor=\"#567DA8\" class=\"tableh1\">");
    for (const Column& c : columns) {
        page.Add(std::string("<td width=\"") + c.width + "%\">");
        page.Add(std::string("<b>") + c.caption + "</b>");
        page.Add("</td>");
    }
    page.Add("</tr>");
}

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

std::string VisitTypeName(const std::string& type) {
    if (type == "0") return "Амбулаторный осмотр";
    if (type == "1") return "Домашний осмотр";
    if (type == "2") return "Диспансерный осмотр";
    if (type == "3") return "Профилактический осмотр";
    return {};
}

sys::TStringList Fields(const std::string& sep, const std::string& text) {
    sys::TStringList fields;
    common::SplitString(sep, text, fields);
    return fields;
}

std::string FieldOr(const sys::TStringList& fields, int k) { return k < fields.Count() ? fields[k] : std::string(); }

// The cells between the diagnosis and the visit type.
enum class KindCells { Recommendations, Drugs, Prescriptions, Studies, Analyses, Medicines };

const char* const kShadedCell30 = "<td width=\"30%\" bgcolor=\"#CCCCCC\" valign=\"top\">";

void AddKindCells(sys::TStringList& page, KindCells kind, const TVisitSelectionRecord& r) {
    switch (kind) {
        case KindCells::Recommendations:
            page.Add(kShadedCell30);
            page.Add(Bold(PageText(r.recommendations)));
            page.Add("</td>");
            break;
        case KindCells::Drugs:
            page.Add(kShadedCell30);
            if (r.medicines.empty()) {
                page.Add(Bold("не назначались"));
            } else {
                for (const std::string& item : Fields("^", r.medicines))
                    if (!item.empty()) page.Add(Bold(PageText(FieldOr(Fields("@", item), 0)) + "<br>"));
            }
            page.Add("</td>");
            break;
        case KindCells::Prescriptions: {
            const sys::TStringList items = Fields("@", r.prescriptions);
            for (int k = 0; k < 3; ++k) {
                page.Add("<td width=\"10%\" bgcolor=\"#CCCCCC\" valign=\"top\">");
                // An item of fewer sub-fields shows empty ones.
                for (const std::string& item : items) page.Add(Bold(PageText(FieldOr(Fields("&", item), k))) + "<br>");
                page.Add("</td>");
            }
            break;
        }
        case KindCells::Studies:
        case KindCells::Analyses:
            page.Add(kShadedCell30);
            for (const std::string& item : Fields("@", kind == KindCells::Studies ? r.studies : r.analyses))
                page.Add(Bold(PageText(item)) + "<br>");
            page.Add("</td>");
            break;
        case KindCells::Medicines: {
            const sys::TStringList items = Fields("^", r.medicines);
            for (int k = 0; k < 3; ++k) {
                page.Add(k == 0 ? kShadedCell30 : "<td width=\"5%\" bgcolor=\"#CCCCCC\" valign=\"top\">");
                for (const std::string& item : items)
                    if (!item.empty()) page.Add(Bold(PageText(FieldOr(Fields("@", item), k))) + "<br>");
                page.Add("</td>");
            }
            break;
        }
    }
}

struct SectionForm {
    KindCells cells;
    bool oneBlank;      // "<td width="30%" valign="top">" in the diagnosis cell
    bool lastOfPage;    // "</table>" without "<br>"
};

void AddSectionTable(sys::TStringList& page, const TCardReportKind& kind, const SectionForm& form,
                     const TVisitSelection& selection) {
    const std::string word = kind.word;
    if (word == "diagnose")
        AddHeaderRow(page, {{"3", "№"}, {"17", "Даты заболеваний"}, {"30", "Диагноз"},
                            {"30", form.cells == KindCells::Drugs ? "Препараты" : "Рекомендации"},
                            {"20", "Тип осмотра"}});
    else if (word == "preparate_l")
        AddHeaderRow(page, {{"3", "№"}, {"17", "Даты заболеваний"}, {"30", "Диагноз"}, {"10", "Серия"},
                            {"10", "Номер"}, {"10", "Препарат"}, {"20", "Тип осмотра"}});
    else if (word == "preparate")
        AddHeaderRow(page, {{"3", "№"}, {"17", "Даты заболеваний"}, {"30", "Диагноз"}, {"10", "Препарат"},
                            {"5", "Дозировка"}, {"5", "Кратность"}, {"10", "Тип осмотра"}});
    else
        AddHeaderRow(page, {{"3", "№"}, {"17", "Даты заболеваний"}, {"30", "Диагноз"},
                            {"30", word == "ii" ? "Исследования" : "Анализы"}, {"20", "Тип осмотра"}});

    for (size_t place = 0; place < selection.size(); ++place) {
        if (!selection[place]) continue;
        const TVisitSelectionRecord& r = *selection[place];
        page.Add("<tr >");
        page.Add("<td width=\"3%\" bgcolor=\"#CCCCCC\" valign=\"top\">");
        page.Add(Bold(sys::IntToStr(static_cast<int>(place) + 1)));
        page.Add("</td>");
        page.Add("<td width=\"17%\" valign=\"top\">");
        page.Add("<a href=\"" + r.year + "/" + r.type + "/dnevnic_" + r.entry + "_.htm\" target=\"_blank\">");
        page.Add(Bold(PageText(r.date)));
        page.Add("</a>");
        page.Add("</td>");
        page.Add(form.oneBlank ? "<td width=\"30%\" valign=\"top\">" : "<td width=\"30%\"  valign=\"top\">");
        page.Add(Bold(PageText(r.icdCode) + " " + PageText(r.diagnosis)));
        page.Add("</td>");
        AddKindCells(page, form.cells, r);
        page.Add(word == "preparate" ? "<td width=\"10%\" bgcolor=\"#CCCCCC\" valign=\"top\">"
                                     : "<td width=\"20%\" bgcolor=\"#CCCCCC\" valign=\"top\">");
        page.Add(Bold(VisitTypeName(r.type)));
        page.Add("</td>");
        page.Add("</tr>");
    }
    page.Add(form.lastOfPage ? "</table>" : "</table><br>");
}

SectionForm FormOf(const TCardReportKind& kind, size_t section) {
    const std::string word = kind.word;
    if (word == "diagnose")
        return {section == 2 ? KindCells::Drugs : KindCells::Recommendations, section > 0, section == 2};
    if (word == "preparate_l") return {KindCells::Prescriptions, false, false};
    if (word == "preparate") return {KindCells::Medicines, false, false};
    if (word == "ii") return {KindCells::Studies, false, false};
    return {KindCells::Analyses, false, false};
}

}  // namespace

const std::vector<TCardReportKind>& CardReportKinds() {
    static const std::vector<TCardReportKind> kinds = {
        {0, "Заболевания (диагнозы)", "diagnose", "Act_Vyborka_diagnose", "Отчет по диагностике за период ",
         {{1, "Заключительные диагнозы", 0}, {2, "Первичные диагнозы", 1}, {3, "Клинические диагнозы", 2}}},
        {1, "Препараты", "preparate", "Act_vyborka_preparate", "Отчет по назначениям препаратов за период ",
         {{1, "Таблица назначений препаратов", 6}}},
        {2, "Льготные лекарства", "preparate_l", "Act_vyborka_preparate_l", "Отчет по льготным рецептам за период ",
         {{1, "Таблица льготных рецептов", 3}}},
        {3, "Анализы", "an", "Act_vyborka_an", "Отчет по назначениям на анализы за период ",
         {{1, "Таблица назначений на анализы", 5}}},
        {4, "Инструментальные исследования", "ii", "Act_vyborka_ii",
         "Отчет по инструментальным исследованиям за период ", {{1, "Таблица инструментальных исследований", 4}}},
    };
    return kinds;
}

const TCardReportKind* CardReportKindOfTitle(const std::string& title) {
    for (const TCardReportKind& kind : CardReportKinds())
        if (title == kind.title) return &kind;
    return nullptr;
}

const TCardReportKind* CardReportKindOfKey(const std::string& key) {
    for (const TCardReportKind& kind : CardReportKinds())
        if (key == sys::IntToStr(kind.key)) return &kind;
    return nullptr;
}

std::string CardReportPagePath(const TCardReportKind& kind, int row) {
    return WorkingFolder() + "\\report_" + kind.word + "_" + sys::IntToStr(row) + "_.htm";
}

std::string CardReportListPath(const TCardReportKind& kind) {
    return WorkingFolder() + "\\report_" + kind.word + ".txt";
}

std::string PeriodListsFolder() { return common::ProgramFolder() + "\\Base\\Base"; }

std::string PeriodListFolder(const std::string& key) { return PeriodListsFolder() + "\\" + key; }

void AddCardReportPage(sys::TStringList& page, const TCardReportKind& kind, int row, const std::string& begin,
                       const std::string& end, const std::vector<TVisitSelection>& sections) {
    const std::string self = sys::ExtractFileName(CardReportPagePath(kind, row));
    common::AddHtmlHead(page);
    page.Add("<div align=\"center\"><a href=\"" + self + "\" target=\"_blank\">" + Bold(InstitutionNameLine()) +
             "</a></div>");
    page.Add(kRuleLine);
    page.Add("<div align=\"center\">");
    page.Add("<h1>");
    page.Add(kind.pageTitle + PageText(begin) + " - " + PageText(end));
    page.Add("</h1></div>");
    page.Add("<a name=\"cont0\"><b>Содержание</b>");
    page.Add("<ul>");
    for (const TCardReportSection& s : kind.sections) {
        page.Add("<li>");
        page.Add("<a href=\"#cont" + sys::IntToStr(s.anchor) + "\"><b>" + s.title + "</b></a>");
        page.Add("</li>");
    }
    page.Add("</ul>");
    for (size_t k = 0; k < kind.sections.size(); ++k) {
        const TCardReportSection& s = kind.sections[k];
        page.Add("<a name=\"cont" + sys::IntToStr(s.anchor) + "\"><a href=\"#cont0\"><b>" + s.title + "</b></a>");
        page.Add(kTableLine);
        static const TVisitSelection kNone;
        AddSectionTable(page, kind, FormOf(kind, k), k < sections.size() ? sections[k] : kNone);
    }
    common::AddPageFooter(page);
}

void WriteCardReportPage(const TCardReportKind& kind, int row, const std::string& begin, const std::string& end,
                         const std::vector<std::string>& paths, TSkippedLines& skipped, TProgress& progress) {
    std::vector<TVisitSelection> sections;
    for (const TCardReportSection& s : kind.sections) {
        sections.emplace_back();
        BuildVisitSelection(s.filter, paths, sections.back(), skipped, progress);
    }
    sys::TStringList page;
    AddCardReportPage(page, kind, row, begin, end, sections);
    WritePage(CardReportPagePath(kind, row), page);
}

std::string CardReportListLine(const TCardReportKind& kind, int row, const std::string& begin,
                               const std::string& end) {
    return std::string("report_") + kind.word + "_" + sys::IntToStr(row) + "_.htm^" + begin + "^" + end + "^";
}

}  // namespace wardbook
