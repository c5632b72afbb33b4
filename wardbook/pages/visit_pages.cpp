/*
 * Makes the HTML pages of dated visit entries: a view page for each listed entry of a year and
 * type, or the edit page of one entry. ReadEntry loads a record, upgrades it on disk, escapes its
 * texts and adds the captions; one of two page builders lays the result out through shared block
 * helpers; BuildEntryPage joins these steps and puts the entry's name into their errors. On
 * failure the writers differ: the views skip the entry and go on, while the edit page is replaced
 * by the page for no document and the error goes up. A set kept for the whole run stops the views
 * from reporting the same record twice.
 */
#include "wardbook/pages/visit_pages.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "common/captions.h"
#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "common/visit_blocks.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/documents/visit_record.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

namespace {

const char* const kCode = "я";

// The lines of the record that keep "&"-ended cells: the two tables and the
// ticked texts of the diary data.
const std::vector<int> kAmpersandLines = {visitline::kPrescriptions, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// What one entry's pages are built from.
struct VisitInput {
    int entry = 0;
    // Counted from 0. The edit page offers to insert the data of the previous date only when this
    // is above 0.
    int position = 0;  // its place in the entry list
    std::string date;
    // Already upgraded and of full length. Its texts are escaped, except for the lines in
    // kAmpersandLines, which must go through PageText when shown.
    sys::TStringList rec;
    // Borrowed, not owned: the list given to ReadEntry has to outlive this input.
    const sys::TStringList* specialists = nullptr;
    // Both caption lists are read by fixed position, so a caption inserted in the middle of a set
    // would shift the headings of the pages.
    sys::TStringList inpatient;
    sys::TStringList diary;
};

void Add(sys::TStringList& list, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) list.Add(line);
}

// A row with fewer sub-fields than the table has columns gets empty cells instead of a read past
// its end. Only the upper bound is checked, so i must not be negative.
std::string At(const sys::TStringList& fields, int i) {
    return i < fields.Count() ? fields[i] : std::string();
}

// Brings the record up to date from every older layout, as the holder's
// load does (written back at once), and reads the entry. A record that is
// still shorter than its layout cannot be shown and raises.
VisitInput ReadEntry(const std::string& year, int type, int entry, int position,
                     const sys::TStringList& specialists, int captionSet) {
    VisitInput in;
    in.entry = entry;
    in.position = position;
    in.specialists = &specialists;
    const std::string recordPath = EntryRecordPath(year, type, entry);
    in.rec.LoadFromFile(recordPath);
    // Has to come before the length check, since an older and shorter record may reach its full
    // length only here. The save goes back to the path just read and happens before the escaping
    // below, so page markup does not get into the stored record.
    UpgradeVisitRecord(in.rec, true, [&](const sys::TStringList& l) { l.SaveToFile(recordPath); });
    if (in.rec.Count() < kVisitRecordLines)
        throw EDamagedRecord(common::RootPath(recordPath) + ", строка " + sys::IntToStr(in.rec.Count() + 1) +
                             ": запись обрывается (строк " + sys::IntToStr(in.rec.Count()) + " вместо " +
                             sys::IntToStr(kVisitRecordLines) + ")");
    // Texts from the record stand as text on the page; the lines of "&"-ended
    // cells are made safe cell by cell where they are shown.
    EscapeRecordLines(in.rec, kAmpersandLines);
    // An empty date file is no error; the heading then simply has no date.
    sys::TStringList date;
    date.LoadFromFile(EntryDatePath(year, type, entry));
    in.date = date.Count() > 0 ? PageText(date[0]) : std::string();
    common::AddInpatientCaptions(captionSet, in.inpatient);
    common::AddDiaryCaptions(captionSet, in.diary);
    return in;
}

// A bordered table of an "@"-list whose items hold "&"-ended sub-fields;
// the first column numbers the items from 1.
void AddListTable(sys::TStringList& page, const std::string& line,
                  const std::vector<std::pair<const char*, const char*>>& columns) {
    // Headings and cells take their widths from the same columns list, and the number of cells in
    // a row follows that list and not the data, so surplus sub-fields are not shown.
    page.Add(kBorderedTable);
    page.Add("<tr>");
    for (const auto& [width, heading] : columns) {
        page.Add(std::string("<td width=\"") + width + "\" valign=\"top\">");
        page.Add(std::string("<b>") + heading + "</b>");
        page.Add("</td>");
    }
    page.Add("</tr>");
    int number = 0;
    for (const sys::TStringList& fields : TableLineRows(line)) {
        ++number;
        page.Add("<tr>");
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Column 0 holds the running number, so column c shows sub-field c - 1: the third
            // column, c = 2, shows sub-field 1. PageText is applied here, after the split, because
            // ReadEntry leaves these lines unescaped.
            const std::string text =
                c == 0 ? sys::IntToStr(number) : PageText(At(fields, static_cast<int>(c) - 1));
            page.Add(std::string("<td width=\"") + columns[c].first + "\" valign=\"top\">");
            page.Add("<b>" + text + "</b>");
            page.Add("</td>");
        }
        page.Add("</tr>");
    }
    page.Add("</table>");
}

void AddConcomitantTable(sys::TStringList& page, const std::string& line) {
    AddListTable(page, line, {{"3%", "№"}, {"17%", "Код МКБ"}, {"80%", "Диагноз"}});
}

void AddPrescriptionTable(sys::TStringList& page, const std::string& line) {
    // The headings after "№" must keep the order of the sub-fields in the record: series, number,
    // medicine, packs.
    AddListTable(page, line,
                 {{"3%", "№"}, {"17%", "Серия"}, {"15%", "Номер"}, {"50%", "Препарат"},
                  {"15%", "Количество упаковок"}});
}

void AddSpecialistsTable(sys::TStringList& page, const VisitInput& in) {
    page.Add(kRuleLine);
    Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"40%\" valign=\"top\"><b>",
               "Врачи специалисты", "</b></td>", "<td valign=\"top\">"});
    sys::TStringList items;
    common::SplitString("^", in.rec[19], items);
    for (const std::string& item : items) {
        // A position the list no longer has (a shorter spec_1.txt) names nobody.
        int at = -1;
        // A part that is no number, is negative or lies beyond the list is passed over silently,
        // and the rest of the line is still shown.
        if (!sys::TryStrToInt(item, at) || at < 0 || at >= in.specialists->Count()) continue;
        page.Add((*in.specialists)[at] + "<br>");
    }
    Add(page, {"</td>", "</tr>", "</table>"});
}

void AddTimesTable(sys::TStringList& page, const VisitInput& in, bool edit) {
    page.Add("<table width=\"100%\">");
    const std::pair<const char*, int> rows[] = {{"Время начала осмотра", 24},
                                                {"Время окончания осмотра", 27}};
    // The first row gets link 200, and the assignment at the end of the loop gives 300 to the
    // second. A third row would get 300 again, so it would need a number of its own.
    int link = 200;
    for (const auto& [label, line] : rows) {
        Add(page, {"<tr>", "<td width=\"30%\">"});
        if (edit) {
            page.Add(CommandLink(kCode, link));
            page.Add(std::string("<b>") + label + "</b></a> ");
        } else {
            page.Add(std::string("<b>") + label + "</b> ");
        }
        Add(page, {"</td>", "<td width=\"70%\">", in.rec[line], "</td>", "</tr>"});
        link = 300;
    }
    page.Add("</table>");
}

void AddIndicators(sys::TStringList& page, const VisitInput& in, bool edit) {
    page.Add("<br><div align=\"center\">");
    page.Add(SectionAnchor(1));
    if (edit) page.Add(CommandLink(kCode, 2));
    page.Add("<b>" + in.diary[19] + "</b>");
    if (edit) page.Add("</a>");
    page.Add("</div>");
    sys::TStringList ind;
    common::SplitIndicators(in.rec[15], ind);
    Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\">", in.diary[11], "</td>",
               "<td width=\"40%\">", in.diary[10], "</td>", "<td width=\"30%\">", "Пульс", "</td>",
               "</tr>", "<tr>", "<td width=\"30%\">", ind[0], "</td>", "<td width=\"40%\">",
               ind[1] + "/" + ind[2], "</td>", "<td width=\"30%\">", ind[3], "</td>", "</tr>",
               "</table>"});
}

void AddCentredHeading(sys::TStringList& page, const std::string& heading) {
    Add(page, {kRuleLine, "<div align=\"center\"><b>", heading, "</b></div>"});
}

// A simple row; with link >= 0 the label lines stand inside that command link.
void AddSimpleRow(sys::TStringList& page, const std::string& label, const std::string& value,
                  int link = -1) {
    // Writes a row only, so the caller must have a table open; AddOneRowTable below supplies one
    // for a single row.
    Add(page, {"<tr>", "<td width=\"30%\" valign=\"top\">"});
    if (link >= 0) page.Add(CommandLink(kCode, link));
    Add(page, {"<b>", label, "</b>"});
    if (link >= 0) page.Add("</a>");
    Add(page, {"</td>", "<td>", value, "</td>", "</tr>"});
}

void AddOneRowTable(sys::TStringList& page, const std::string& label, const std::string& value,
                    int link = -1) {
    page.Add("<table width=\"100%\">");
    AddSimpleRow(page, label, value, link);
    page.Add("</table>");
}

// The four prescription rows: diet, analyses, studies, medicines.
void AddPrescriptions(sys::TStringList& page, const VisitInput& in, bool edit) {
    AddCentredHeading(page, "<b>Назначения</b>");
    page.Add("<table width=\"100%\">");
    struct Row { int caption; int anchor; int link; };
    // The caption number does two jobs: it finds the label in in.diary and selects the case in the
    // switch below. A caption changed here without its case would fall to the default and show the
    // medicines. Anchors and links matter on the edit page only.
    const Row rows[] = {{16, 8, 23}, {17, 9, 25}, {14, 10, 27}, {18, 11, 29}};
    for (const Row& row : rows) {
        Add(page, {"<tr>", "<td width=\"30%\" valign=\"top\">"});
        if (edit) {
            page.Add(SectionAnchor(row.anchor));
            page.Add("<a href=\"" + CommandHref(kCode, row.link) + "\" target=\"_parent\"><b>");
            page.Add("<b>" + in.diary[row.caption] + "</b>");
            page.Add("</b></a>");
        } else {
            page.Add("<b>" + in.diary[row.caption] + "</b>");
        }
        Add(page, {"</td>", "<td>"});
        switch (row.caption) {
        case 16:
            page.Add(kRuleLine);
            common::AddDietBlock(in.rec[15], page);
            page.Add(kRuleLine);
            break;
        case 17:
            common::AddAnalysesBlock(in.rec[16], page);
            page.Add(kRuleLine);
            break;
        case 14:
            common::AddStudiesBlock(in.rec[18], page);
            page.Add(kRuleLine);
            break;
        default:
            if (edit || !in.rec[17].empty()) common::AddMedicinesBlock(in.rec[17], page);
            break;
        }
        Add(page, {"</td>", "</tr>"});
    }
    page.Add("</table>");
}

void AddStatusRows(sys::TStringList& page, const VisitInput& in, bool edit) {
    AddCentredHeading(page, "<b>Статусы</b>");
    page.Add("<table width=\"100%\">");
    const int captions[] = {1, 2, 3, 4, 22};
    const IconRowForm form{true, true, true};
    for (int s = 0; s < 5; ++s) {
        const std::string& label = in.diary[captions[s]];
        const std::string& value = in.rec[7 + s];
        if (edit) {
            AddIconPairRow(page, form, 2 + s, kCode, 3 + 3 * s, 4 + 3 * s, sys::IntToStr(90 + s),
                           label, value);
        } else {
            Add(page, {"<tr>", "<td width=\"30%\" valign=\"top\">", "<b>", label, "</b>", "</td>",
                       "<td>", value, "</td>", "</tr>"});
        }
    }
    page.Add("</table>");
}

void AddDiagnosis(sys::TStringList& page, const VisitInput& in, bool edit) {
    AddCentredHeading(page, in.inpatient[67]);
    AddOneRowTable(page, in.inpatient[67], in.rec[12], edit ? 19 : -1);
    AddOneRowTable(page, in.diary[24], in.rec[13]);
    if (edit) AddOneRowTable(page, "Тип диагноза", in.rec[26], 390);
}

void AddDiaryData(sys::TStringList& page, const VisitInput& in) {
    // Each pair ties a record line to its label; the pairs are shown in this order.
    const std::pair<int, const char*> rows[] = {
        {32, "<b>Манипуляции</b> "},       {33, "<b>Наблюдения</b> "},
        {34, "<b>Мероприятия</b> "},       {35, "<b>Скорая помощь</b> "},
        {36, "<b>Домашние осмотры</b> "}, {37, "<b>Профилактические осмотры</b> "}};
    for (const auto& [line, label] : rows) {
        // A line without ticked texts leaves out its whole row, label included. As only rows are
        // written here, the caller has to open and close the table.
        if (in.rec[line].empty()) continue;
        Add(page, {"<tr>", "<td width=\"30%\" valign=\"top\">", label, "</td>",
                   "<td width=\"70%\" valign=\"top\">"});
        // Split first, escape afterwards: escaped text can itself contain "&", and splitting it
        // would cut one item into pieces.
        sys::TStringList items;
        common::SplitString("&", in.rec[line], items);
        for (const std::string& item : items) page.Add(PageText(item) + "<br> ");
        Add(page, {"</td>", "</tr>"});
    }
}

void AddSignature(sys::TStringList& page, const VisitInput& in, bool edit) {
    Add(page, {kRuleLine, "<table width=\"100%\">", "<tr>", "<td width=\"20%\">"});
    if (edit) {
        page.Add("<a href=\"" + CommandHref(kCode, 30) + "\" target=\"_parent\"><b>");
        page.Add("<b>" + in.inpatient[59] + "</b>");
        page.Add("</b></a>");
    } else {
        page.Add("<b>" + in.inpatient[59] + "</b>");
    }
    Add(page, {"</td>", "<td width=\"20%\">", "______________________", "</td>", "<td>",
               "/" + in.rec[20] + "/", "</td>", "</tr>", "</table>"});
}

// Empty optional parts mostly disappear from this page together with their headings, while
// BuildEditPage keeps those headings because they carry the command links.
sys::TStringList BuildViewPage(const VisitInput& in) {
    sys::TStringList page;
    const sys::TStringList& rec = in.rec;
    common::AddHtmlHead(page);
    Add(page, {"<div align=\"center\"><b>",
               "<a href=\"" + ViewPageName(in.entry) + "\" target=\"_blank\">",
               InstitutionNameLine(), "</a></b></div>", kRuleLine});

    page.Add("<h1><div align=\"center\">");
    page.Add(in.inpatient[74] + " " + in.date);
    // Compared with the whole text, so any other diagnosis type adds nothing to the title.
    if (rec[26] == "Заключительный диагноз") page.Add("<br>(Заключительный диагноз)");
    page.Add("</div></h1>");

    AddTimesTable(page, in, false);
    AddIndicators(page, in, false);
    AddStatusRows(page, in, false);
    AddDiagnosis(page, in, false);
    // Unlike the specialists further down, whose heading is printed even with no table below it,
    // this heading appears only together with its table.
    if (!rec[31].empty()) {
        Add(page, {"<b>", "Сопутствующие диагнозы", "</b>"});
        AddConcomitantTable(page, rec[31]);
    }
    AddPrescriptions(page, in, false);
    if (!rec[29].empty()) {
        page.Add("<b>Льготные рецепты</b>");
        AddPrescriptionTable(page, rec[29]);
    }
    page.Add("<b>Назначение на осмотр врачей специалистов</b>");
    if (!rec[19].empty()) AddSpecialistsTable(page, in);

    Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">",
               "<b>Рекомендации</b>", "</td>", "<td valign=\"top\">"});
    if (FlagOn(rec[22])) page.Add(rec[25]);
    Add(page, {"</td>", "</tr>", "</table>"});

    if (FlagOn(rec[30])) {
        Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\">", "<b>Дата явки</b> ",
                   "</td>", "<td width=\"70%\">", rec[28], "</td>", "</tr>", "</table>"});
    }
    if (FlagOn(rec[40])) {
        page.Add("<b>Мероприятия и типы осмотров</b>");
        page.Add("<br><table width=\"100%\">");
        AddDiaryData(page, in);
        page.Add("</table>");
    }
    AddSignature(page, in, false);
    Add(page, {"</body>", "</htm>"});
    return page;
}

// Follows the sections of BuildViewPage, adding the command links. A new record line meant for
// both pages has to be added to both builders, since only the Add... helpers are shared.
sys::TStringList BuildEditPage(const VisitInput& in) {
    sys::TStringList page;
    const sys::TStringList& rec = in.rec;
    common::AddHtmlHead(page);
    page.Add(kRuleLine);
    Add(page, {CommandLink(kCode, 0), "<b>Щелкнув здесь, Вы можете открыть редактор общих шаблонов</b>",
               "</a><br><br>"});
    // The first listed entry has no earlier one to copy from, so it gets no such link.
    if (in.position > 0) {
        Add(page, {SectionAnchor(1), CommandLink(kCode, 1),
                   "<b>Щелкнув здесь, Вы можете вставить данные за предыдущую дату</b>",
                   "</a><br><br>"});
    }
    Add(page, {"<h1><div align=\"center\">", in.inpatient[74] + " " + in.date, "</div></h1>"});

    AddTimesTable(page, in, true);
    AddIndicators(page, in, true);
    AddStatusRows(page, in, true);
    AddDiagnosis(page, in, true);

    Add(page, {CommandLink(kCode, 391), "<b>", "Сопутствующие диагнозы", "</b>", "</a>"});
    // The link above is written in any case, so a first diagnosis can be added while the table is
    // still absent.
    if (!rec[31].empty()) AddConcomitantTable(page, rec[31]);

    AddPrescriptions(page, in, true);

    Add(page, {"<a href=\"" + CommandHref(kCode, 500) + "\" target=\"_parent\"><b>",
               "<b>Льготные рецепты</b>", "</b></a>"});
    if (!rec[29].empty()) AddPrescriptionTable(page, rec[29]);

    Add(page, {kRuleLine, SectionAnchor(16),
               "<a href=\"" + CommandHref(kCode, 31) + "\" target=\"_parent\"><b>",
               "<b>Назначение на осмотр врачей специалистов</b>", "</b></a>"});
    if (!rec[19].empty()) AddSpecialistsTable(page, in);

    // Read once because it decides two places: the icon cell before the caption and the text after
    // it. The row has three cells when it is on and two when it is off.
    const bool plan = FlagOn(rec[22]);
    Add(page, {"<table width=\"100%\">", "<tr>"});
    if (plan) {
        page.Add("<td width=\"24\" valign=\"top\">");
        AddIconPairLinks(page, kCode, 302, 301, "img8_8_90_1", "img8_9_990_1");
        page.Add("</td>");
    }
    Add(page, {"<td width=\"30%\" valign=\"top\">", SectionAnchor(17), CommandLink(kCode, 202),
               "<b>Рекомендации</b>", "</a>", "</td>", "<td valign=\"top\">"});
    if (plan) page.Add(rec[25]);
    Add(page, {"</td>", "</tr>", "</table>"});

    Add(page, {CommandLink(kCode, 401),
               "<b>Данные, необходимые для заполнения дневника (Форма 39/у-Воп)</b></a> "});
    // The command link stays when the flag is off; only the table of data depends on it.
    if (FlagOn(rec[40])) {
        page.Add("<table width=\"100%\">");
        AddDiaryData(page, in);
        page.Add("</table>");
    }

    Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\">", CommandLink(kCode, 400),
               "<b>Дата явки</b></a> ", "</td>", "<td width=\"70%\">"});
    // The view page drops this row when the flag is off; here the caption with link 400 remains
    // and just the value cell is empty.
    if (FlagOn(rec[30])) page.Add(rec[28]);
    Add(page, {"</td>", "</tr>", "</table>"});

    AddSignature(page, in, true);
    common::AddPageFooter(page);
    return page;
}

// The patient's card is checked along with the entry's own two files, so without ambcart.txt the
// edit page falls back to the page for no document.
bool EntryFilesExist(const std::string& year, int type, int entry) {
    return sys::FileExists(EntryRecordPath(year, type, entry)) &&
           sys::FileExists(EntryDatePath(year, type, entry)) &&
           sys::FileExists(WorkingFolder() + "\\ambcart.txt");
}

// Records whose pages could not be made, each told once in a run.
std::set<std::string>& ReportedRecords() {
    // Made at the first call and kept until the program ends. The keys are record paths, so
    // entries with the same number in different years do not hide one another.
    static std::set<std::string> reported;
    return reported;
}

// Used while an error is being reported, so it reads the date file itself instead of relying on a
// VisitInput that may never have been filled. A missing or empty date file leaves the date blank,
// and the path still identifies the entry.
std::string EntryName(const std::string& year, int type, int entry) {
    std::string date;
    if (sys::FileExists(EntryDatePath(year, type, entry))) {
        sys::TStringList lines;
        lines.LoadFromFile(EntryDatePath(year, type, entry));
        if (lines.Count() > 0) date = lines[0];
    }
    return "Запись от " + date + " (" + common::RootPath(EntryRecordPath(year, type, entry)) + ")";
}

// The entry's page, built from a record that is damaged or of an unknown
// layout, raises in Russian, naming the entry.
template <class Build>
sys::TStringList BuildEntryPage(const std::string& year, int type, int entry, int position,
                                const sys::TStringList& specialists, int captionSet, Build build) {
    const std::string unknown = " не показана: запись повреждена или записана в неизвестном виде";
    try {
        // Reading and building share one try block, so a fault found only while laying out the
        // page is named in the same way as a damaged file.
        return build(ReadEntry(year, type, entry, position, specialists, captionSet));
    } catch (const EDamagedRecord& e) {
        // Placed before the general handler so that the detail about the broken line is kept in
        // brackets; the general one gives only the name of the entry.
        throw EDamagedRecord(EntryName(year, type, entry) + unknown + " (" + e.Message() + ")");
    } catch (const std::exception&) {
        // Other standard exceptions are turned into sys::Exception, the type that the loop in
        // WriteVisitViewsOf catches. Without this, such a fault in one record would end the loop
        // for the remaining ones.
        throw sys::Exception(EntryName(year, type, entry) + unknown);
    }
}

}  // namespace

// Returns the numbers of the entries whose pages could not be built, in list order. An empty
// result means that every listed entry was written or that none was listed.
std::vector<int> WriteVisitViewsOf(const std::string& year, int type, const sys::TStringList& specialists,
                                   int captionSet) {
    std::vector<int> skipped;
    const std::vector<int> entries = ListedEntries(year, type);
    // Leaves before the style sheet is copied, so a year without entries gets no files.
    if (entries.empty()) return skipped;
    sys::TSyncGroup once;  // a year's pages: synced together at the end
    CopyStyleSheet(year, type);
    sys::TStringList card;
    card.LoadFromFile(WorkingFolder() + "\\ambcart.txt");
    std::string told;
    // The index is passed on as the entry's position, while the file names use the entry number n;
    // the two need not be equal.
    for (std::size_t place = 0; place < entries.size(); ++place) {
        const int n = entries[place];
        sys::TStringList page;
        try {
            page = BuildEntryPage(year, type, n, static_cast<int>(place), specialists, captionSet, BuildViewPage);
        } catch (const sys::Exception& e) {
            // One damaged record never stops the pages of the others.
            skipped.push_back(n);
            // The insert succeeds only the first time a path is seen. On a later call the entry is
            // still returned as skipped, but the message is not repeated.
            if (ReportedRecords().insert(EntryRecordPath(year, type, n)).second) told += e.Message() + ".\n";
            continue;
        }
        // Stands outside the try block, so a failed write is not taken for a damaged record and
        // goes to the caller.
        WritePage(ViewPagePath(year, type, n), page);
    }
    // One dialog after the loop gathers all the new messages, instead of stopping the user at each
    // bad entry.
    if (!told.empty()) ui::MessageDlg(told + "Страницы остальных записей составлены.", ui::mtWarning, ui::mbOK);
    return skipped;
}

void WriteVisitEditPageOf(const std::string& year, int type, int entry,
                          const sys::TStringList& specialists, int captionSet) {
    // Serves two purposes: a negative value means that the entry is not listed, and any other
    // value becomes the position that decides on the link to the previous date.
    const int place = PositionOf(year, type, entry);
    if (place < 0 || !EntryFilesExist(year, type, entry)) {
        WriteNoDocumentEditPage();
        return;
    }
    try {
        // The page is built in full before WritePage is called, so a record that cannot be read
        // does not leave a half-written edit page.
        WritePage(EditPagePath(), BuildEntryPage(year, type, entry, place, specialists, captionSet, BuildEditPage));
    } catch (...) {
        // The fault is shown by the caller's handler; the browser must not
        // keep showing the document that was there before.
        WriteNoDocumentEditPage();
        // A bare throw passes on the same exception, with its type and message unchanged.
        throw;
    }
}

std::vector<int> WriteVisitViews() {
    // Without the form there is no type and no specialist list to work from; the empty result then
    // looks the same as a run with nothing skipped.
    if (Form110 == nullptr) return {};
    return WriteVisitViewsOf(SelectedYearText, Form110->ComboBox2.ItemIndex(), Form110->CheckListBox15.Items(),
                             CaptionSetIndex);
}

void WriteVisitEditPage() {
    if (Form110 == nullptr) return;
    // Read once and used twice, so the entry looked up and the page written belong to the same
    // type. SelectedEntryIndex is a place in the list, which EntryAt turns into an entry number.
    const int type = Form110->ComboBox2.ItemIndex();
    WriteVisitEditPageOf(SelectedYearText, type, EntryAt(SelectedYearText, type, SelectedEntryIndex),
                         Form110->CheckListBox15.Items(), CaptionSetIndex);
}

}  // namespace wardbook
