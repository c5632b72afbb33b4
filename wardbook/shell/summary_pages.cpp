// The summary pages of the open card and the frame they sit in.
#include "wardbook/shell/summary_pages.h"

#include <initializer_list>
#include <vector>

#include "common/folders.h"
#include "common/card_files.h"
#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/index_files.h"

namespace wardbook {

namespace {

// The entry text of a section: ". <first> <second>", then ". <third>" where
// there is one, then the suffix and "<br>"; lines of the entry's d.txt.
struct EntryText {
    int first = -1, second = -1, third = -1;
    const char* suffix = "";
};

struct Section {
    int type;
    const char* contents;  // caption in the contents list
    const char* caption;   // caption of the section heading
    const char* column;    // caption of the table's second column
    bool withRecord;       // the entry needs d.txt and shows the entry text
    EntryText text;
    bool closedRows;       // "нет" in an empty year, "</tr>" after every row
};

const EntryText kVisitText{13, 12, 26, ""};  // ICD-10 code, diagnosis, kind of diagnosis
const EntryText kCardText{7, 6, -1, ""};     // control card: code, diagnosis; coupons: see below
const char* const kDatesDiagnosisKind = "Даты, диагноз и тип осмотра";
const char* const kDatesDiagnosis = "Даты, диагноз";

const Section kVisitSections[] = {
    {0, "Амбулаторные осмотры", "Амбулаторные осмотры", kDatesDiagnosisKind, true, kVisitText, true},
    {1, "Домашние осмотры", "Домашние осмотры", kDatesDiagnosis, true, kVisitText, false},
    {2, "Диспансерные осмотры", "Диспансерные осмотры", kDatesDiagnosis, true, kVisitText, false},
    {3, "Профилактические осмотры", "Профилактические осмотры", kDatesDiagnosis, true, kVisitText, false},
    {4, "справка КЭК", "справка КЭК", kDatesDiagnosis, true, kVisitText, false},
    {5, "ЦКЭК", "ЦКЭК", kDatesDiagnosis, true, kVisitText, false},
    // Referral: code and text of the main disease; notice: of the commission's diagnosis.
    {6, "Направление на МСЭ", "Направление на МСЭ", kDatesDiagnosis, true, {28, 18, -1, ". Основной диагноз"}, false},
    {7, "МСЭ", "МСЭ", kDatesDiagnosis, true, {9, 8, -1, ". Основной диагноз"}, false},
};
// Lines 7 and 6: the control card's code and diagnosis, the coupon's first
// name part of the specialist and the disability, the regional coupon's
// policy end and start.
const Section kCardSections[] = {
    {8, "Контрольные талон диспансерного наблюдения", "Контрольные талоны диспансерного наблюдения",
     kDatesDiagnosisKind, true, kCardText, true},
    {9, "Талоны амбулаторного пациента. Минздрав", "Талон амбулаторного пациента. Минздрав", kDatesDiagnosisKind,
     true, kCardText, true},
    {10, "Талон амбулаторного пациента. Лен. область", "Талон амбулаторного пациента. Лен. область",
     kDatesDiagnosisKind, true, kCardText, true},
};
// Justification of the direction and its ICD-10 code.
const Section kDirectionSections[] = {
    {11, "Направления на госпитализацию", "Направления на госпитализацию", kDatesDiagnosisKind, true,
     {10, 9, -1, ""}, true},
    {12, "Направления на обследование", "Направления на обследования", kDatesDiagnosisKind, true, {10, 9, -1, ""},
     true},
    {13, "Направления на консультации", "Направления на консультацию", kDatesDiagnosisKind, true, {10, 9, -1, ""},
     true},
};
// ICD-10 code and name of the main diagnosis.
const Section kEpicrisisSections[] = {
    {14, "Эпикризы на диспансерный учет", "Эпикризы на диспансерный учет", kDatesDiagnosisKind, true,
     {0, 1, -1, ""}, true},
    {15, "Эпикризы за год", "Эпикризы за год", kDatesDiagnosisKind, true, {0, 1, -1, ""}, true},
};
// Imported papers have no record: their dates only.
const Section kDischargeSections[] = {
    {16, "Выписки", "Выписки", "Даты", false, {}, true},
    {17, "Выписные эпикризы", "Выписные эпикризы", "Даты", false, {}, true},
};

struct Report {
    const char* caption;
    const char* list;
};
const Report kReports[] = {
    {"Заболевания (диагнозы)", "report_diagnose.txt"},
    {"Препараты", "report_preparate.txt"},
    {"Льготные лекарства", "report_preparate_l.txt"},
    {"Анализы", "report_an.txt"},
    {"Инструментальные исследования", "report_ii.txt"},
};

void AddLines(sys::TStringList& page, std::initializer_list<const char*> lines) {
    for (const char* line : lines) page.Add(line);
}

// An installed file whole; a missing one stops the close with a message the
// doctor can act on.
std::string InstalledFile(const std::string& relative) {
    std::string bytes;
    if (!ReadFileIfPresent(common::ProgramFolder() + "\\" + relative, bytes))
        throw sys::EFOpenError("Не найден файл программы \\" + relative +
                               ": страницы карты, индексы документов и список дня не записаны");
    return bytes;
}

// main.css beside the pages, the left menu and the frame page; the visits
// page also the top bar and its two pictures. Written once in a close.
void WriteFrame(TCardStoreReads& card, bool withTop) {
    if (card.topWritten || (card.frameWritten && !withTop)) return;
    const std::string& folder = card.Folder();
    const std::string css = InstalledFile("Base\\main.css");
    std::string top, topBackground;
    if (withTop) {
        top = InstalledFile("Image\\top.gif");
        topBackground = InstalledFile("Image\\topbg.gif");
    }
    WriteIfChanged(folder + "\\main.css", css);
    if (withTop) {
        WriteIfChanged(folder + "\\top.gif", top);
        WriteIfChanged(folder + "\\topbg.gif", topBackground);
    }
    sys::TStringList menu;
    common::AddPatientMenuPage(menu);
    WriteIfChanged(folder + "\\menu.htm", menu.Text());
    sys::TStringList frames;
    common::AddFramesetPage("menu.htm", "main.htm", frames);
    WriteIfChanged(folder + "\\index_main.htm", frames.Text());
    if (withTop) {
        sys::TStringList bar;
        common::AddTopPage(bar);
        WriteIfChanged(folder + "\\top.htm", bar.Text());
    }
    card.frameWritten = true;
    card.topWritten = card.topWritten || withTop;
}

void AddContentsItem(sys::TStringList& page, int k, const std::string& caption) {
    page.Add("<li>");
    page.Add("<a href=\"#cont" + sys::IntToStr(k) + "\"><b>" + caption + "</b></a>");
    page.Add("</li>");
}

void AddSectionHeading(sys::TStringList& page, int k, const std::string& caption) {
    page.Add("<a name=\"cont" + sys::IntToStr(k) + "\"><a href=\"#cont0\"><b>" + caption + "</b></a>");
}

// An entry's date and, where the section shows one, its text; false when the
// entry lacks a file the section needs.
bool ReadEntry(TCardStoreReads& card, size_t y, const Section& s, size_t e, std::string& date, std::string& text) {
    const std::string *bytes = nullptr, *record = nullptr;
    if (!card.EntryFile(y, s.type, e, efDate, bytes)) return false;
    if (s.withRecord && !card.EntryFile(y, s.type, e, efRecord, record)) return false;
    // A date file without a line, or a record shorter than the lines shown,
    // shows empty values.
    // The texts stand as text on the page, an empty date as none.
    if (!LineOfText(*bytes, 0, date)) date.clear();
    date = PageText(date);
    if (!s.withRecord) return true;
    auto line = [record](int n) {
        std::string value;
        if (!LineOfText(*record, n, value)) value.clear();
        return PageText(value);
    };
    text = ". " + line(s.text.first) + " " + line(s.text.second);
    if (s.text.third >= 0) text += ". " + line(s.text.third);
    text += s.text.suffix;
    text += "<br>";
    return true;
}

void AddSection(sys::TStringList& page, int k, const Section& s, TCardStoreReads& card, sys::TStringList* skipped) {
    AddSectionHeading(page, k, s.caption);
    page.Add("<table width=\"100%\">");
    AddLines(page, {"<tr bgcolor=\"#567DA8\" class=\"tableh1\">", "<td width=\"10%\">", "<b>Год</b>", "</td>",
                    "<td width=\"90%\">"});
    page.Add(std::string("<b>") + s.column + "</b>");
    AddLines(page, {"</td>", "</tr>"});
    const std::string type = sys::IntToStr(s.type);
    const std::vector<TYearFolder>& years = card.Years();
    for (size_t y = 0; y < years.size(); ++y) {
        const std::string& year = years[y].name;
        page.Add("<tr>");
        page.Add("<td width=\"10%\" valign=\"top\" bgcolor=\"#CCCCCC\">");
        page.Add("<b>" + year + "</b>");
        page.Add("</td>");
        bool anySubfolder = false;
        const std::vector<std::string>& entries = card.Entries(y, s.type, &anySubfolder);
        if (!anySubfolder) {
            if (s.closedRows)
                AddLines(page, {"<td width=\"90%\" valign=\"top\">", "<div align=\"center\"><b>нет</b></div>",
                                "</td>"});
        } else {
            page.Add("<td width=\"90%\" valign=\"top\">");
            for (size_t e = 0; e < entries.size(); ++e) {
                std::string date, text;
                try {
                    if (!ReadEntry(card, y, s, e, date, text)) continue;
                } catch (const sys::Exception&) {
                    if (skipped) skipped->Add(year + "\\" + type + "\\" + entries[e]);
                    continue;
                }
                page.Add("<a href=\"" + year + "/" + type + "/dnevnic_" + entries[e] + "_.htm\" >");
                page.Add("<b>" + date + "</b>");
                page.Add("</a>");
                if (s.withRecord) page.Add(text);
            }
            page.Add("</td>");
        }
        if (s.closedRows) page.Add("</tr>");
    }
    page.Add("</table>");
}

template <size_t N>
void WriteDocumentPage(TCardStoreReads& card, const char* pageName, const Section (&sections)[N], bool withTop,
                       sys::TStringList* skipped) {
    WriteFrame(card, withTop);
    sys::TStringList page;
    AddSummaryPageTop(page, {"Лечащий врач"});
    page.Add("<b>Содержание</b>");
    page.Add("<ul>");
    for (size_t i = 0; i < N; ++i) AddContentsItem(page, static_cast<int>(i) + 1, sections[i].contents);
    page.Add("</ul>");
    for (size_t i = 0; i < N; ++i) AddSection(page, static_cast<int>(i) + 1, sections[i], card, skipped);
    common::AddPageFooter(page);
    WriteIfChanged(card.Folder() + "\\" + pageName, page.Text());
}

}  // namespace

void AddSummaryPageTop(sys::TStringList& page, std::initializer_list<std::string> title) {
    common::AddHtmlHead(page);
    page.Add("<div align=\"center\"><b>");
    page.Add("<a name=\"cont0\">");
    page.Add(InstitutionNameLine());
    page.Add("</b></div>");
    page.Add(kRuleLine);
    page.Add("<h1><div align=\"center\">");
    for (const std::string& line : title) page.Add(line);
    page.Add("</div></h1>");
}

void WriteVisitsSummaryPage(TCardStoreReads& card, sys::TStringList* skipped) {
    WriteDocumentPage(card, "Dnevnic.htm", kVisitSections, true, skipped);
}

void WriteCardsSummaryPage(TCardStoreReads& card, sys::TStringList* skipped) {
    WriteDocumentPage(card, "talon.htm", kCardSections, false, skipped);
}

void WriteDirectionsSummaryPage(TCardStoreReads& card, sys::TStringList* skipped) {
    WriteDocumentPage(card, "napr_all.htm", kDirectionSections, false, skipped);
}

void WriteEpicrisesSummaryPage(TCardStoreReads& card, sys::TStringList* skipped) {
    WriteDocumentPage(card, "epi_all.htm", kEpicrisisSections, false, skipped);
}

void WriteDischargesSummaryPage(TCardStoreReads& card, sys::TStringList* skipped) {
    WriteDocumentPage(card, "stacionar.htm", kDischargeSections, false, skipped);
}

void WriteVisitsSummaryPage(const std::string& cardFolder, sys::TStringList* skipped) {
    TCardStoreReads card(cardFolder);
    WriteVisitsSummaryPage(card, skipped);
}

void WriteCardsSummaryPage(const std::string& cardFolder, sys::TStringList* skipped) {
    TCardStoreReads card(cardFolder);
    WriteCardsSummaryPage(card, skipped);
}

void WriteDirectionsSummaryPage(const std::string& cardFolder, sys::TStringList* skipped) {
    TCardStoreReads card(cardFolder);
    WriteDirectionsSummaryPage(card, skipped);
}

void WriteEpicrisesSummaryPage(const std::string& cardFolder, sys::TStringList* skipped) {
    TCardStoreReads card(cardFolder);
    WriteEpicrisesSummaryPage(card, skipped);
}

void WriteDischargesSummaryPage(const std::string& cardFolder, sys::TStringList* skipped) {
    TCardStoreReads card(cardFolder);
    WriteDischargesSummaryPage(card, skipped);
}

void WriteAnalyticsSummaryPage(const std::string& cardFolder) {
    TCardStoreReads card(cardFolder);
    WriteAnalyticsSummaryPage(card);
}

void WriteAnalyticsSummaryPage(TCardStoreReads& card) {
    WriteFrame(card, false);
    const std::string& cardFolder = card.Folder();
    sys::TStringList page;
    AddSummaryPageTop(page, {"Аналитические отчеты"});
    page.Add("<b>Содержание</b>");
    page.Add("<ul>");
    int k = 0;
    for (const Report& r : kReports) AddContentsItem(page, ++k, r.caption);
    AddContentsItem(page, ++k, "Диспансеризация");  // no section carries it
    page.Add("</ul>");
    k = 0;
    for (const Report& r : kReports) {
        AddSectionHeading(page, ++k, r.caption);
        page.Add("<table width=\"100%\">");
        AddLines(page, {"<tr bgcolor=\"#567DA8\" class=\"tableh1\">", "<td width=\"10%\">", "<b>№</b>", "</td>",
                        "<td width=\"90%\">", "<b>Даты отчета</b>", "</td>", "</tr>"});
        const std::string list = cardFolder + "\\" + r.list;
        if (sys::FileExists(list)) {
            sys::TStringList lines;
            lines.LoadFromFile(list);
            int i = 0;
            for (const std::string& line : lines) {
                // page name, period start, period end; a short line shows empty parts
                sys::TStringList fields;
                common::SplitPadded("^", line, 3, fields);
                page.Add("<tr>");
                page.Add("<td width=\"10%\" valign=\"top\" bgcolor=\"#CCCCCC\">");
                page.Add("<b>" + sys::IntToStr(++i) + "</b>");
                page.Add("</td>");
                page.Add("<td width=\"90%\" valign=\"top\">");
                page.Add("<a href=\"" + fields[0] + "\">");
                page.Add("<b>Отчет за период: " + PageText(fields[1]) + " - " + PageText(fields[2]) + "</b>");
                page.Add("</a>");
                page.Add("</td>");
                page.Add("</tr>");
            }
        } else {
            AddLines(page, {"<tr>", "<td width=\"10%\" valign=\"top\" bgcolor=\"#CCCCCC\">", "<b>№</b>", "</td>",
                            "<td width=\"90%\" valign=\"top\">", "<b>Отчетов нет</b>", "</td>", "</tr>"});
        }
        page.Add("</table>");
    }
    common::AddPageFooter(page);
    WriteIfChanged(cardFolder + "\\analitic.htm", page.Text());
}

}  // namespace wardbook
