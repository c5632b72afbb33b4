/*
 * Builds the diagnostics report of an inpatient period: one long page of nine numbered sections,
 * plus seven full-table pages that section 2 links to. RunInpatientDiagnostics hands the run a
 * write callback, which calls WritePages for a period. WritePages first has BuildWardAnalysis turn
 * the registry cases and the archive cases into two lists of rows, and the section functions then
 * pick counters or packed text out of them by the ward_row positions. Packed text is cut with
 * Split, whose separators differ from row to row. Sections 8 and 9 skip the analysis and read the
 * cases themselves through Collect.
 */
#include "tallyscope/inpatient/diagnostics_report.h"

#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/inpatient/inpatient_pages.h"
#include "tallyscope/inpatient/ward_analysis.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

namespace {

using common::HtmlText;
using namespace ward_row;

const char* const kRule40 = "<hr align=\"left\" width=\"40%\" size=\"1\" noshade>";

// Empty text gives an empty list without calling SplitString, so a loop over the result runs zero
// times. It also means that item 0 exists only for non-empty text, which is why callers skip empty
// records before they read f[0].
sys::TStringList Split(const std::string& sep, const std::string& text) {
    sys::TStringList items;
    if (!text.empty()) common::SplitString(sep, text, items);
    return items;
}

// For counter rows only: std::stoll throws when the text does not start with a number, so a packed
// or empty row must not be read through here.
long long Number(const sys::TStringList& rows, int row) { return std::stoll(rows[row]); }

// Section 1: a base of 0 shows the value itself followed by "%".
std::string PercentOrValue(long long value, long long base) {
    // The test for 0 keeps a zero base away from CeilingPercent. With a value of 3 and a base of 0
    // the cell reads "3%".
    return (base == 0 ? sys::IntToStr(value) : CeilingPercent(value, base)) + "%";
}

// Sections 2 and 3: a base of 0 shows "0%".
std::string PercentOrZero(long long value, long long base) {
    // Any base below 1 is caught here, negative ones too, while PercentOrValue tests for exactly
    // 0. A value of 3 with a base of 0 gives "0%".
    return base < 1 ? std::string("0%") : CeilingPercent(value, base) + "%";
}

// The number is bold on a dark cell in both cases; the patient tables of sections 8 and 9 are the
// ones that pass centred as false.
void AddNumberCell(sys::TStringList& page, const std::string& width, int number, bool centred = true) {
    const std::string text = Bold(sys::IntToStr(number));
    AddCell(page, width, centred ? Centred(text) : text, kDark);
}

// Entry 0 is a filler so that the index equals the section number. The same number makes the
// "cont" anchor, so moving a title means changing the number passed to AddSectionHeading as well.
const char* const kSectionTitles[10] = {"",
                                        "Общие сведения о пациентах",
                                        "Диагностика",
                                        "Оперативное лечение",
                                        "Медикаменты",
                                        "Анализы",
                                        "Инструментальные исследования",
                                        "Консультанты",
                                        "Консилиумы",
                                        "Тяжелые случаи"};

// Runs parallel to kSectionTitles: entry k describes section k, and the introduction prints the
// two side by side for 1 to 9.
const char* const kSectionDescriptions[10] = {
    "",
    "Характеристики результатов лечения и количества пациентов, вылеченных (залеченных) врачом",
    "Характеристики диагностической деятельности. В этом разделе анализируется поставленные диагнозы (при "
    "поступлении, клинический, заключительный) и различные параметры проведенного лечения. Таким образом, может "
    "быть проверенно, например, по всем историям болезни, соответствие диагнозу проведенного медикаметозного "
    "лечения. Принцип построения таблиц следующий - есть диагноз, ему сопоставляются Ваши предшествующие или "
    "последующие действия. И в каждой таблице, есть доступ к конкретным историям болезни, в которых это "
    "соответсвие существует",
    "Характеристики проведенного оперативного лечения",
    "Применяемые препараты, и их расход за отчетный период. Кроме того приведена таблица связи медикамент - "
    "множество диагнозов и историй болезни где этот препарат применялся",
    "Назначаемые анализы за отчетный период",
    "Назначаемые инструментальные исследования за отчетный период",
    "Назначаемые к врачам консультантам за отчетный период",
    "Проведенные консилиумы",
    "Случаи больных с нестандартным течением заболевания"};

// Writes the anchor "cont" plus k that the introduction's list jumps to; for section 2 it is also
// the target of the links back from its subheadings. Sections after the first get a line break in
// front.
void AddSectionHeading(sys::TStringList& page, int k) {
    page.Add(std::string(k > 1 ? "<br>" : "") + SectionHeading("cont" + sys::IntToStr(k), kSectionTitles[k]));
}

// ---------------------------------------------------------------- section 0

void AddIntroduction(sys::TStringList& page, int inTreatment, int discharged) {
    page.Add(
        "Отчет не является нормативным документом, а составляется программой для анализа деятельности врача по "
        "различным параметрам за отчетный период. Параметры этого отчета в основном направлены на <b>анализ "
        "лечебного процесса проводимого врачом, и соответствия его стандартам лечения</b>. С этой целью анализу "
        "подвергаются все дневниковые записи,  сделанные за отчетный период, поэтому создание отчета требует "
        "некоторых временных затрат, что, впрочем, зависит от мощности используемого компьтера Отчет предназначен "
        "как для самоконтроля врача за свой деятельностью, так и для контроля заведующим отделением. Данные для "
        "анализа берутся как из нормативных документов (Медкарта и т.п.), так и из внутренних (Дневник, Описание "
        "операций, Индикаторы качества и т.п.). Результаты анализа представлены в виде таблиц. Описание заполнения "
        "полей таблицы приведено рядом с самой таблицей. ");
    page.Add(kRule40);
    page.Add("<br><b>В отчете обрабатывались данные по следующему количеству электронных историй болезни</b>");
    page.Add("<br><table width=\"100%\">");
    // The total is worked out here from the two counts: 12 in treatment and 30 discharged give
    // rows of 42, 30 and 12.
    const std::pair<const char*, int> counts[] = {{"Общее количество больных за период", inTreatment + discharged},
                                                  {"Из них в выписанных", discharged},
                                                  {"Из них находятся на лечение", inTreatment}};
    for (const auto& [label, count] : counts) {
        page.Add("<tr>");
        AddCell(page, "70%", Bold(label));
        AddCell(page, "30%", Bold(sys::IntToStr(count)));
        page.Add("</tr>");
    }
    page.Add("</table>");
    page.Add(kRule40);
    page.Add("<b>В отчете рассматривались следующие аналитические группы</b>");
    page.Add("<ul>");
    // These links work only if sections 1 to 9 are each written later on the same page through
    // AddSectionHeading, which sets the matching anchors.
    for (int k = 1; k <= 9; ++k)
        page.Add("<li><a href=\"#cont" + sys::IntToStr(k) + "\"><b>" + kSectionTitles[k] + "</b></a> - " +
                 kSectionDescriptions[k] + "</li>");
    page.Add("</ul>");
}

// ---------------------------------------------------------------- section 1

void AddPatientsSection(sys::TStringList& page, const sys::TStringList& rowsA, long long discharged) {
    // The titles and the counters meet by position: title k belongs to row kOutcome0 + k of rowsA.
    // The order in AddDischargeOutcomes must therefore match the order in which the analysis
    // counts the outcomes.
    sys::TStringList outcomes;
    AddDischargeOutcomes(outcomes);
    AddSectionHeading(page, 1);
    page.Add("Более подробные данные можно найти в отчете по хирургическим параметрам.");
    page.Add("<br><b>Cведения о выписанных больных (результат лечения)</b>");
    page.Add("<br>Данная таблица заполнена на основании сведений из медицинской карты, пункт \"17. Результат "
             "лечения\". Из-за большого количества возможных результатов в таблице сделан перенос");
    // Outcomes 0 to 4 with the total first, then 5 to the last.
    for (int part = 0; part < 2; ++part) {
        // The first table takes outcomes 0 to 4, so the list must hold at least five titles; the
        // second takes whatever follows. With 11 titles the second table would show outcomes 5 to
        // 10.
        const int from = part == 0 ? 0 : 5, to = part == 0 ? 5 : outcomes.Count();
        page.Add(FramedTable(part == 0));
        std::vector<std::pair<std::string, std::string>> header;
        // The total column belongs to the first table only. The header, the count row and the
        // percent row test the same condition, and all three must agree or the cells shift against
        // their captions.
        if (part == 0) header.emplace_back("10%", "Всего");
        for (int k = from; k < to; ++k) header.emplace_back("10%", outcomes[k]);
        AddHeaderRow(page, header);
        page.Add("<tr>");
        if (part == 0) AddCell(page, "10%", Centred(sys::IntToStr(discharged)));
        for (int k = from; k < to; ++k) AddCell(page, "10%", Centred(rowsA[kOutcome0 + k]));
        page.Add("</tr>");
        page.Add("<tr>");
        if (part == 0) AddCell(page, "10%", Bold("Процент"));
        for (int k = from; k < to; ++k)
            AddCell(page, "10%", Centred(PercentOrValue(Number(rowsA, kOutcome0 + k), discharged)));
        page.Add("</tr>");
        page.Add("</table>");
    }
    page.Add("<br><b>Cведения о выписанных больных (летальность)</b>");
    page.Add("<br>Данные в таблице взяты следующим образом. \"Всего летальных\" - суммирование умерщих из "
             "предыдущей таблицы. \"Ожидаемые/Неожидаемые\" - из документа \"Консилиум\". То есть, если Вы хотите "
             "заполнять этот пункт и ждете от больного неприятностей, прежде всего для него самого, то проводите "
             "\"Консилиум\". Может быть коллеги помогут откачать беднягу. \"В течении 30 суток после выписки\" - из "
             "документа \"Индикаторы качества\". Процентовка по первому полю рассчитывается к общему количеству "
             "пациентов, в остальных случаях к числу умерщих");
    // Deaths are not a counter of their own but the sum of the outcome rows from
    // kFirstLethalOutcome up to the last one. A new lethal outcome is counted here only if it lies
    // in that range.
    long long deaths = 0;
    for (int k = kFirstLethalOutcome; k < kOutcomes; ++k) deaths += Number(rowsA, kOutcome0 + k);
    // Only the expected deaths have a row; the unexpected ones are the difference. With 5 deaths
    // of which 2 were expected, the table shows 5, 2, 3 and then the deaths after discharge.
    const long long expected = Number(rowsA, kExpectedDeaths), after = Number(rowsA, kDeathsAfterDischarge);
    page.Add(FramedTable(true));
    AddHeaderRow(page, {{"25%", "Всего летальных"},
                        {"25%", "Ожидаемые"},
                        {"25%", "Неожидаемые"},
                        {"25%", "В течении 30 суток после выписки"}});
    page.Add("<tr>");
    for (long long v : {deaths, expected, deaths - expected, after}) AddCell(page, "25%", Centred(sys::IntToStr(v)));
    page.Add("</tr>");
    page.Add("<tr>");
    AddCell(page, "25%", Bold("Процент"));
    // Three percentages follow, because the label takes the place under the total. Their base is
    // the number of deaths, and in a period without deaths PercentOrValue shows the plain value
    // with a percent sign.
    for (long long v : {expected, deaths - expected, after}) AddCell(page, "25%", Centred(PercentOrValue(v, deaths)));
    page.Add("</tr>");
    page.Add("</table>");
}

// ---------------------------------------------------------------- section 2

struct TGroupRow {
    // The key and the name are shown joined together. The links go to CaseLinkList, and the notes
    // hold the items of the group separated by "&"; they stay empty for a group without items.
    std::string key, name, links, notes;
    long long count = 0;
};

// Cuts one packed row into groups: "%" stands between groups and "^" between the fields key, name,
// count, links and notes. "A^ B^2^x^p&q" gives key "A", name " B", count 2, links "x" and notes
// "p&q". Trailing fields may be absent. The other packed rows use "^" between records instead, so
// they must not be passed here.
std::vector<TGroupRow> GroupRows(const std::string& text) {
    std::vector<TGroupRow> groups;
    for (const std::string& row : Split("%", text)) {
        // Skips the empty pieces that a leading, trailing or doubled "%" leaves; without this f[0]
        // below would read from an empty list.
        if (row.empty()) continue;
        const sys::TStringList f = Split("^", row);
        TGroupRow g;
        g.key = f[0];
        g.name = f.Count() > 1 ? f[1] : "";
        // The result of the conversion is ignored on purpose of the loop going on: a malformed
        // count does not stop the report, unlike the counters read through Number.
        if (f.Count() > 2) sys::TryStrToInt64(f[2], g.count);
        g.links = f.Count() > 3 ? f[3] : "";
        g.notes = f.Count() > 4 ? f[4] : "";
        groups.push_back(std::move(g));
    }
    return groups;
}

// Line N of the specialty list for a consultation's number, the number as
// it stands (noted) when the list has no such line.
std::string Specialty(const std::string& number, const sys::TStringList& specialties, TSkipNotes& notes) {
    // The number is a position counted from 0, so "0" gives the first line of the list. Text that
    // is not a number, a negative number and one past the end all fall through to the note.
    int n = -1;
    if (sys::TryStrToInt(number, n) && n >= 0 && n < specialties.Count()) return specialties[n];
    notes.Record("Base\\spec_1.txt: нет специальности с номером \"" + number + "\"");
    return number;
}

// Sets the anchor "pont" plus k for the contents list of section 2, and makes the title itself a
// link back to the head of that section.
std::string SubHeading(int k, const std::string& title) {
    return "<a name=\"pont" + sys::IntToStr(k) + "\"><a href=\"#cont2\">" + Bold(title) + "</a>";
}

// The index is the subsection number and entry 0 is a filler. The contents list prints entries 1
// to 14, but only 8 to 14 serve again as headings; tables 1 to 7 carry their own title texts in
// AddDiagnosticsSection, so a changed wording there has to be made in both places.
const char* const kSubTitles[15] = {"",
                                    "Поставленные клинические диагнозы пациентам.",
                                    "Поставленные клинические диагнозы. Архив.",
                                    "Поставленные заключительные диагнозы. Архив.",
                                    "Рассхождения между заключительным и клиническим диагнозами.",
                                    "Рассхождения между диагнозом при поступлении и клиническим диагнозом. Пациенты.",
                                    "Рассхождения между диагнозом при поступлении и клиническим диагнозом. Архив.",
                                    "Рассхождения между диагнозом при поступлении и заключительным диагнозом.",
                                    "Стандарты качества - медикаментозное лечение.",
                                    "Стандарты качества - назначения на анализы.",
                                    "Стандарты качества - инструментальные исследования.",
                                    "Стандарты качества - консультации специалистов.",
                                    "Стандарты качества - оперативное лечение.",
                                    "Стандарты качества - оперативное лечение.(Клинический диагноз. Пациент)",
                                    "Стандарты качества - оперативное лечение.(Клинический диагноз. Архив)"};

// Describes one full-table page, where each case has its own line. The number k goes into the file
// name, row is the position of the ungrouped records, archive picks the discharged cases instead
// of those in treatment, and none is the text for a case without items.
struct TFullTable {
    int k;
    const char* caption;
    int row;
    bool archive;
    const char* diagnosisColumn;
    const char* itemColumn;
    const char* none;
};

// Looked up by TStandardTable::k, so the entry at position i must have k equal to i. The row and
// archive values must also agree with the summary table that links here, or the two would show
// different cases.
const TFullTable kFullTables[7] = {
    {0, "Полная таблица диагнозы-медикаменты<br>", kFinalMedicines, true, "Диагноз заключительный", "Медикаменты",
     "Медикаменты не применялись"},
    {1, "Полная таблица заключительные диагнозы-операции<br>", kFinalOperations, true, "Диагноз заключительный",
     "Операции", "Операции не проводились"},
    {2, "Полная таблица клинические диагнозы-операции. Пациенты<br>", kClinicalOperations, false,
     "Диагноз клинический", "Операции", "Операции не проводились"},
    {3, "Полная таблица клинические диагнозы-операции. Архив<br>", kClinicalOperations, true, "Диагноз клинический",
     "Операции", "Операции не проводились"},
    {4, "Полная таблица диагнозы-анализы<br>", kFinalAnalyses, true, "Диагноз заключительный", "Анализы",
     "Анализы не назначались"},
    {5, "Полная таблица диагнозы-исследования<br>", kFinalStudies, true, "Диагноз заключительный", "Исследования",
     "Исследования не проводились"},
    {6, "Полная таблица диагнозы-консультации<br>", kFinalConsultations, true, "Диагноз заключительный",
     "Консультации", "Консультации не проводились"},
};

// Both the link on the main page and the saved file take their name from here, which keeps them in
// step. For period row 2 and table 6 the name ends in "_2_6_.htm".
std::string FullTableName(int n, int k) {
    return "report_" + std::string(kInpatientDiagnosticsCode) + "_" + sys::IntToStr(n) + "_" + sys::IntToStr(k) +
           "_.htm";
}

// Writes one page from records separated by "^", each with the fields link, diagnosis and items
// separated by "@"; the items are separated by "&". A record "x@D@p&q" becomes one line with the
// number linked to x, the diagnosis D, and p and q below each other.
void WriteFullTablePage(int n, const TFullTable& t, const std::string& records, const sys::TStringList& specialties,
                        TSkipNotes& notes) {
    sys::TStringList page;
    common::AddHtmlHead(page);
    page.Add("<div align=\"center\"><a href=\"" + FullTableName(n, t.k) + "\" target=\"_blank\"><b>" +
             InstitutionNameLine() + "</b></a></div>");
    page.Add("<hr align=\"center\" width=\"100%\" size=\"1\" noshade>");
    page.Add("<div align=\"center\"><h1>" + std::string(t.caption) + "</h1></div>");
    page.Add(FramedTable(false));
    AddHeaderRow(page, {{"4%", "Номер"}, {"48%", t.diagnosisColumn}, {"48%", t.itemColumn}});
    int number = 0;
    for (const std::string& record : Split("^", records)) {
        // An empty piece is dropped before the counter moves, so the line numbers on the page have
        // no gaps.
        if (record.empty()) continue;
        const sys::TStringList f = Split("@", record);
        // The first field is certain to exist once the record is not empty; the later two may be
        // missing and then count as empty.
        const std::string link = f[0], diagnosis = f.Count() > 1 ? f[1] : "", items = f.Count() > 2 ? f[2] : "";
        page.Add("<tr>");
        AddCell(page, "4%", Centred(CaseLink(link, Bold(sys::IntToStr(++number))) + " "), kDark);
        AddCell(page, "48%", HtmlText(diagnosis));
        std::string cell;
        if (items.empty()) {
            cell = Bold(t.none);
        } else {
            // Items appear in stored order with repeats kept, while the summary table sorts them
            // and drops repeats. In table 6 the items are specialty numbers and have to be looked
            // up first.
            for (const std::string& item : Split("&", items))
                cell += HtmlText(t.k == 6 ? Specialty(item, specialties, notes) : item) + "<br>";
        }
        AddCell(page, "48%", cell, kShaded);
        page.Add("</tr>");
    }
    page.Add("</table>");
    AddReportPageFooter(page);
    // The main page links to this file by its bare name, so both pages have to end up in the same
    // folder.
    page.SaveToFile(ReportFolder() + "\\" + FullTableName(n, t.k));
}

// One line per diagnosis group, with its share of base, the number of patients on that side. The
// three callers pass the count that they also print in the heading.
void AddDiagnosisTable(sys::TStringList& page, const std::string& groups, long long base) {
    page.Add(FramedTable(false));
    AddHeaderRow(page, {{"3%", "Номер"}, {"60%", "Диагноз"}, {"5%", "Количество"}, {"5%", "Процент"},
                        {"27%", "Просмотр ИБ"}});
    int number = 0;
    for (const TGroupRow& g : GroupRows(groups)) {
        page.Add("<tr>");
        AddNumberCell(page, "3%", ++number);
        // The key and the name are joined without a separator, so a space between them has to be
        // part of the stored text.
        AddCell(page, "60%", HtmlText(g.key + g.name));
        AddCell(page, "5%", Centred(Bold(sys::IntToStr(g.count))), kShaded);
        // PercentOrZero already covers a base below 1; the separate test only leaves that "0%"
        // uncentred.
        AddCell(page, "5%", base < 1 ? std::string("0%") : Centred(PercentOrZero(g.count, base)), kShaded);
        AddCell(page, "27%", CaseLinkList(g.links), kShaded);
        page.Add("</tr>");
    }
    page.Add("</table>");
}

// Each record holds two diagnoses and a case link, separated by "@". The swap flag exchanges the
// diagnoses but not the captions, so the captions must be given in the order they are shown: with
// swap, "A@B@x" puts B under firstCaption and A under secondCaption.
void AddPairTable(sys::TStringList& page, const std::string& records, const char* firstCaption,
                  const char* secondCaption, bool swap) {
    page.Add(FramedTable(false));
    AddHeaderRow(page, {{"4%", "Номер"}, {"48%", firstCaption}, {"48%", secondCaption}});
    int number = 0;
    for (const std::string& record : Split("^", records)) {
        if (record.empty()) continue;
        const sys::TStringList f = Split("@", record);
        const std::string first = f[0], second = f.Count() > 1 ? f[1] : "", link = f.Count() > 2 ? f[2] : "";
        page.Add("<tr>");
        AddCell(page, "4%", Centred(CaseLink(link, Bold(sys::IntToStr(++number)))), kDark);
        AddCell(page, "48%", HtmlText(swap ? second : first));
        AddCell(page, "48%", Centred(HtmlText(swap ? first : second)), kShaded);
        page.Add("</tr>");
    }
    page.Add("</table>");
}

// Describes one summary table of section 2: sub is the subsection number for the anchor and title,
// row the position of the grouped text for GroupRows, and k the full-table page that goes with it.
// The explanation lines are printed in order above the link.
struct TStandardTable {
    int sub;
    int row;
    bool archive;
    const char* diagnosisColumn;
    const char* itemColumn;
    const char* none;
    int k;
    std::vector<const char*> explanation;
    const char* linkText;
};

// Shared by the three operation tables, 12 to 14; a change here shows in all of them.
const char* const kOperationsLink =
    " Доступ к полной таблице(1 диагноз - операция) Вы можете получить щелкнув по этой строке";
// Opens a paragraph that the next explanation line closes, so in the list it must stand directly
// before that line.
const char* const kOperationsFirst =
    "<p> Таблица соответствия между диагнозом и оперативным лечением. Сводная таблица (данные по одному и тому же "
    "диагнозу объеденены";
// Used by both clinical diagnosis tables, 13 and 14, and closes the paragraph opened by
// kOperationsFirst.
const char* const kOperationsClinical =
    "Таблица связи между клиническими диагнозами и оперативным лечением. Пациенты. Отношение один диагноз к "
    "множеству операций. Данные взяты из медицинской карты и описанием операции</p>";

// The order of the entries is the order on the page. In each entry the grouped row is the one
// right after the ungrouped row of the matching full table, for example kFinalMedicines + 1 here
// and kFinalMedicines in kFullTables. Inserting a ward_row position between such a pair would
// break the link. The list is built at the first call and then reused.
const std::vector<TStandardTable>& StandardTables() {
    static const std::vector<TStandardTable> tables = {
        {8, kFinalMedicines + 1, true, "Диагноз заключительный", "Медикаменты", "Медикаменты не применялись", 0,
         {"<br> Таблица соответствия между диагнозом и применяемыми препаратами. Сводная таблица (данные по одному и "
          "тому же диагнозу объеденены).<br> Так как общая таблица, для разных выборок может быть очень большой, то "
          "она вынесена в отдельный файл.<br><b>Внимание!</b><br>"},
         " Доступ к полной таблице(1 диагноз - медикаменты) Вы можете получить щелкнув по этой строке"},
        {9, kFinalAnalyses + 1, true, "Диагноз заключительный", "Анализы", "Анализы не назначались", 4,
         {"<br> Таблица соответствия между диагнозом и назначениями на анализ. Так как таблица, для разных выборок "
          "может быть очень большой, то она вынесена в отдельный файл.<br><b>Внимание!</b><br>"},
         " Доступ к полной таблице(1 диагноз - анализыы) Вы можете получить щелкнув по этой строке"},
        {10, kFinalStudies + 1, true, "Диагноз заключительный", "Исследования", "Исследования не проводились", 5,
         {"<p> Таблица соответствия между диагнозом и назначениями на инструментальные исследования. Так как "
          "таблица, для разных выборок может быть очень большой, то она вынесена в отдельный "
          "файл.</p><br><b>Внимание!</b><br>"},
         " Доступ к полной таблице(1 диагноз - исследования) Вы можете получить щелкнув по этой строке"},
        {11, kFinalConsultations + 1, true, "Диагноз заключительный", "Консультации", "Консультации не проводились",
         6,
         {"<p> Таблица соответствия между диагнозом и назначениями на консультацию. Так как таблица, для разных "
          "выборок может быть очень большой, то она вынесена в отдельный файл.</p><br><b>Внимание!</b><br>"},
         " Доступ к полной таблице(1 диагноз - консультация) Вы можете получить щелкнув по этой строке"},
        {12, kFinalOperations + 1, true, "Диагноз заключительный", "Операции", "Операции не проводились", 1,
         {kOperationsFirst,
          " Таблица связи между заключительными диагнозами и оперативным лечением. Отношение один диагноз к "
          "множеству операций. Данные взяты из медицинской карты и описанием операции</p>",
          "<br><b>Внимание!</b><br>"},
         kOperationsLink},
        {13, kClinicalOperations + 1, false, "Диагноз клинический", "Операции", "Операции не проводились", 2,
         {kOperationsFirst, kOperationsClinical, "<b>Внимание!</b><br>"}, kOperationsLink},
        {14, kClinicalOperations + 1, true, "Диагноз клинический", "Операции", "Операции не проводились", 3,
         {kOperationsFirst, kOperationsClinical, "<b>Внимание!</b><br>"}, kOperationsLink},
    };
    return tables;
}

// Writes the contents list, three tables of diagnoses, four tables of differing diagnoses and
// seven summary tables. It does more than fill the page: for each summary table it also saves a
// separate full-table file, so the report folder must be ready before the call.
void AddDiagnosticsSection(sys::TStringList& page, int n, const sys::TStringList& rowsP, const sys::TStringList& rowsA,
                           long long inTreatment, long long discharged, const sys::TStringList& specialties,
                           TSkipNotes& notes) {
    AddSectionHeading(page, 2);
    page.Add("<ul>");
    for (int k = 1; k <= 14; ++k)
        page.Add("<li><a href=\"#pont" + sys::IntToStr(k) + "\"><b>" + kSubTitles[k] + "</b></a></li>");
    page.Add("</ul>");

    // Ties a heading to its data: rows points at the registry or the archive list and row picks
    // the text in it. The base is printed after the title and also divides the counts, so it has
    // to belong to the same side as rows.
    struct TDiagnoses {
        int sub;
        const char* title;
        const sys::TStringList* rows;
        int row;
        long long base;
    };
    const TDiagnoses diagnoses[] = {
        {1, "Поставленные клинические диагнозы пациентам. Количество пациентов=", &rowsP, kClinicalGroups, inTreatment},
        {2, "Поставленные клинические диагнозы. Архив. Количество выписанных пациентов=", &rowsA, kClinicalGroups,
         discharged},
        {3, "Поставленные заключительные диагнозы. Архив. Количество выписанных пациентов=", &rowsA, kFinalGroups,
         discharged}};
    for (const TDiagnoses& d : diagnoses) {
        page.Add(std::string(d.sub > 1 ? "<br>" : "") + SubHeading(d.sub, d.title + sys::IntToStr(d.base)));
        page.Add("<br> Данные взяты из медицинской карты");
        AddDiagnosisTable(page, (*d.rows)[d.row], d.base);
    }

    // The same pairing of list and row for the tables of two diagnoses; swap is passed on to
    // AddPairTable.
    struct TPairs {
        int sub;
        const char* title;
        const sys::TStringList* rows;
        int row;
        const char* first;
        const char* second;
        bool swap;
    };
    // The three tables with the admission diagnosis are stored with the later diagnosis first, as
    // swap and the order of their captions show; only the clinical and final pair is printed as
    // stored.
    const TPairs pairs[] = {
        {4, "Рассхождения между заключительным и клиническим диагнозами.", &rowsA, kClinicalFinal,
         "Диагноз клинический", "Диагноз заключительный", false},
        {5, "Рассхождения между диагнозом при поступлении и клиническим диагнозом. Пациенты. ", &rowsP,
         kAdmissionClinical, "Диагноз при поступлении", "Диагноз клинический", true},
        {6, "Рассхождения между диагнозом при поступлении и клиническим диагнозом. Архив. ", &rowsA, kAdmissionClinical,
         "Диагноз при поступлении", "Диагноз клинический", true},
        {7, "Рассхождения между диагнозом при поступлении и заключительным диагнозом. ", &rowsA, kAdmissionFinal,
         "Диагноз при поступлении", "Диагноз заключительный", true}};
    for (const TPairs& p : pairs) {
        page.Add("<br>" + SubHeading(p.sub, p.title));
        page.Add(p.sub == 4 ? "<br> Данные взяты из медицинской карты" : "<br>Данные взяты из медицинской карты");
        AddPairTable(page, (*p.rows)[p.row], p.first, p.second, p.swap);
    }

    page.Add("<br>Ниже расположены таблицы, точнее ссылки на таблицы, позволяющие проверить проводимое Вами лечение "
             "на стандарты качества. Все данные беруться из дневниковых записей.Таблицы охватывают только выписанных "
             "больных. Все таблицы соотнесены с заключительным диагнозом. Данные по пациентам находящимися на "
             "лечении Вы можете найти в текущем отчете.");

    for (const TStandardTable& t : StandardTables()) {
        // Only table 13 reads the cases still in treatment; the other six read the archive.
        const sys::TStringList& rows = t.archive ? rowsA : rowsP;
        page.Add(std::string(t.sub == 11 ? "<br>" : "<br><br>") + SubHeading(t.sub, kSubTitles[t.sub]));
        for (const char* line : t.explanation) page.Add(line);
        // The target page does not exist yet at this point; it is written at the end of the same
        // pass of the loop.
        page.Add("<a href=\"" + FullTableName(n, t.k) + "\" target=\"_blank\">" + t.linkText + "</a>");
        page.Add("<br><br>" + FramedTable(false));
        AddHeaderRow(page, {{"4%", "Номер"}, {"40%", t.diagnosisColumn}, {"25%", t.itemColumn},
                            {"4%", "Количество"}, {"27%", "Просмотр ИБ"}});
        int number = 0;
        for (const TGroupRow& g : GroupRows(rows[t.row])) {
            page.Add("<tr>");
            AddNumberCell(page, "4%", ++number);
            AddCell(page, "40%", HtmlText(g.key + g.name), kShaded);
            std::string cell;
            // A group without items gets the "none" text. This tests the whole field, so notes
            // holding only separators take the other branch.
            if (g.notes.empty()) {
                cell = Bold(t.none);
            } else {
                // Each item once, letter case ignored, in sorted order.
                sys::TStringList set;
                // Both settings have to come before the first Add, so that every item goes to its
                // sorted place and a repeat is dropped there. The notes "q&p&q" give p and then q.
                set.SetSorted(true);
                set.SetDuplicates(sys::dupIgnore);
                // The medicines table keeps an empty item, which sorts to the front and shows as
                // one blank line; the other tables drop it. So "p&&q" gives three lines in table 8
                // and two elsewhere.
                for (const std::string& item : Split("&", g.notes))
                    if (t.sub == 8 || !item.empty()) set.Add(item);
                // For consultations the set holds specialty numbers, sorted as text before they
                // are looked up: "10" comes before "2", and the names on the page are not in
                // alphabetical order.
                for (const std::string& item : set)
                    cell += HtmlText(t.sub == 11 ? Specialty(item, specialties, notes) : item) + "<br>";
            }
            AddCell(page, "25%", cell);
            const std::string count = Bold(sys::IntToStr(g.count));
            AddCell(page, "4%", t.sub == 13 ? count : Centred(count), kShaded);
            AddCell(page, "27%", CaseLinkList(g.links), kShaded);
            page.Add("</tr>");
        }
        page.Add("</table>");
        // The full page is written from the same side as the summary above it, using the ungrouped
        // row of its own entry.
        const TFullTable& full = kFullTables[t.k];
        WriteFullTablePage(n, full, (full.archive ? rowsA : rowsP)[full.row], specialties, notes);
    }
}

// ---------------------------------------------------------------- section 3

void AddOperationsSection(sys::TStringList& page, const sys::TStringList& rowsP, const sys::TStringList& rowsA,
                          long long patients) {
    // Section 3 covers both sides, so its counters are the registry value plus the archive value:
    // 4 and 9 give 13.
    auto sum = [&](int row) { return Number(rowsP, row) + Number(rowsA, row); };
    AddSectionHeading(page, 3);
    page.Add("<b>Внимание!</b><p> Более подробный анализ об оперативном лечении, связанный с осложнениями и "
             "летальностью, проведен в разделах \"Индикаторы качества\", \"Послеоперационные осложнения\", "
             "\"Хирургические параметры\"");
    page.Add("<br><br>Данные в таблице взяты из \"Описаний операций\". Наличие разделения (Врач/Другие хирурги) "
             "связано со случаями экстренных операций. Идентификация врача производится по первой подписи в графе "
             "\"Хирурги\" в документе \"Описанияе операции\". То есть, если Вы оперировали с коллегами и хотите, "
             "чтобы программа записала эту операцию на Вас, то ставьте свою подпись первой.</p>");
    page.Add(FramedTable(false));
    AddHeaderRow(page, {{"16%", "Всего больных"}, {"16%", "Проведенно операций"}, {"16%", "Врачом"},
                        {"16%", "Другими хирургами"}, {"16%", "Плановых"}, {"16%", "Экстренных"}});
    const long long operations = sum(kOperations);
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, "16%", Centred(sys::IntToStr(patients)));
    // The rows must stay in the order of the captions above, since nothing else ties a number to
    // its column.
    for (int row : {kOperations, kByDoctor, kByOthers, kPlannedOperations, kEmergencyOperations})
        AddCell(page, "16%", Centred(sys::IntToStr(sum(row))));
    page.Add("</tr>");
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, "16%", Centred(Bold("Процент")));
    // This base is the number of patients, and the result may pass 100: 15 operations on 10
    // patients are 150 percent. The four cells after it use the number of operations as the base.
    AddCell(page, "16%", Centred(PercentOrZero(operations, patients)));
    for (int row : {kByDoctor, kByOthers, kPlannedOperations, kEmergencyOperations})
        AddCell(page, "16%", Centred(PercentOrZero(sum(row), operations)));
    page.Add("</tr>");
    page.Add("</table>");

    page.Add("<br><b>Категории операций</b>");
    page.Add("<p> Цифры в таблицах основаны на анализе документа \"Описание операции\". Идентификация \"операция - "
             "категория\", проводится по коду операции. Разделение (Врач/Другие хирурги) связано со случаями "
             "экстренных операций. Идентификация врача производится по первой подписи в графе \"Хирурги\" в "
             "документе \"Описаниях операций\". То есть, если Вы оперировали с коллегами и хотите, чтобы программа "
             "записала эту операцию на Вас, то ставьте свою подпись первой.</p>");
    page.Add(FramedTable(true));
    AddHeaderRow(page, {{"20%", "Кем проведена"}, {"20%", "1 категория"}, {"20%", "2 категория"},
                        {"20%", "3 категория"}, {"20%", "4 категория"}});
    // The four categories lie in consecutive rows from the given start, so category 3 of the
    // doctor is row kDoctorCategory1 + 2. The loop over c relies on that layout for both surgeons'
    // groups.
    for (const auto& [label, base] : {std::pair{"Врачом", kDoctorCategory1}, std::pair{"Другими хирургами",
                                                                                       kOthersCategory1}}) {
        page.Add("<tr bgcolor=\"#EEEEEE\">");
        AddCell(page, "20%", Bold(label));
        for (int c = 0; c < 4; ++c) AddCell(page, "20%", Centred(sys::IntToStr(sum(base + c))));
        page.Add("</tr>");
    }
    page.Add("</table>");

    page.Add("<br><b>Список операций</b>");
    page.Add("<p> В данной таблице приведены все операции проведенные врачом, или другими хирургами, над больными "
             "находящимися на лечении у данного доктора. Идентификация \"операция - категория\", проводится по коду "
             "операции. Все данные взяты из документов \"Описание операции\". Поле \"Показать\" дает доступ к "
             "документу \"Описание операции\". Операции отсортированы по больным находящимся на лечение и выписанным "
             "больным, внутри этой сортировки сортировка по хирургам проводящим операцию. Сначала идут операции "
             "выполненые над пациентами стационара врачом, затем другими хирургами. Вторая группа аналогично над "
             "выписанными больными</p>");
    page.Add(FramedTable(true));
    AddHeaderRow(page, {{"3%", "Номер"}, {"5%", "Дата"}, {"37%", "Название операции"}, {"5%", "Категория"},
                        {"25%", "Хирург"}, {"5%", "Показать"}});
    // One counter runs through all four lists, so the numbering goes on from the patients in
    // treatment to the discharged ones.
    int number = 0;
    // This order is what the text above the table promises: first the patients in treatment, then
    // the discharged, and within each the doctor's own operations before those of others.
    for (const auto& [rows, row] : {std::pair{&rowsP, kDoctorRecords}, std::pair{&rowsP, kOthersRecords},
                                    std::pair{&rowsA, kDoctorRecords}, std::pair{&rowsA, kOthersRecords}}) {
        for (const std::string& record : Split("^", (*rows)[row])) {
            if (record.empty()) continue;
            const sys::TStringList f = Split("@", record);
            // All five fields are needed: date, name, category, surgeon and the link to the
            // description. A shorter record is left out before the counter moves, so it leaves no
            // gap in the numbers.
            if (f.Count() < 5) continue;
            page.Add("<tr>");
            AddNumberCell(page, "3%", ++number);
            AddCell(page, "5%", Centred(HtmlText(f[0])), kShaded);
            AddCell(page, "37%", Centred(HtmlText(f[1])));
            AddCell(page, "5%", Centred(HtmlText(f[2])), kShaded);
            AddCell(page, "25%", Centred(HtmlText(f[3])));
            AddCell(page, "5%", "<a href=\"" + HtmlText(f[4]) + "\" target=\"_blank\"><b>Описание</b></a>", kShaded);
            page.Add("</tr>");
        }
    }
    page.Add("</table>");
}

// ---------------------------------------------------------------- sections 4 to 9

void AddMedicineDiagnoses(sys::TStringList& page, const sys::TStringList& rowsA) {
    // The reverse of summary table 8: one line per medicine with the diagnoses it was used for.
    // The fields of a record are the links, the diagnoses and last the name of the medicine.
    page.Add("<br><b>Стандарты качества - таблица связи медикаментов с диагнозами</b>");
    page.Add("<p>В таблице связываются медикаменты используемые врачом и заключительные диагнозы. В некотором смысле "
             "таблица является обратной к таблице диагноз-медикаменты из раздела Диагностика");
    page.Add("<br>Данные взяты из дневниковых записей</p>");
    page.Add(FramedTable(false));
    AddHeaderRow(page, {{"4%", "Номер"}, {"28%", "Медикаменты"}, {"68%", "Диагноз заключительный"}});
    int number = 0;
    for (const std::string& record : Split("^", rowsA[kMedicineDiagnoses])) {
        if (record.empty()) continue;
        const sys::TStringList f = Split("@", record);
        // The links and the diagnoses are parallel lists: link i opens the case of diagnosis i.
        const sys::TStringList links = Split("&", f[0]);
        const sys::TStringList diagnoses = Split("&", f.Count() > 1 ? f[1] : "");
        page.Add("<tr>");
        AddNumberCell(page, "4%", ++number);
        AddCell(page, "28%", HtmlText(f.Count() > 2 ? f[2] : ""), kShaded);
        std::string cell;
        if (diagnoses.Count() == 0) {
            cell = Bold("Диагноз не поставлен");
        } else {
            // The diagnoses decide the number of lines. With the links "x" and the diagnoses
            // "D&E", D gets x and E gets an empty link instead of a read past the end.
            for (int i = 0; i < diagnoses.Count(); ++i)
                cell += CaseLink(i < links.Count() ? links[i] : "", HtmlText(diagnoses[i])) + "<br>";
        }
        AddCell(page, "68%", cell);
        page.Add("</tr>");
    }
    page.Add("</table>");
}

// The four lists of TPatientRows are read by one index and the names set the length, so dates,
// links and card numbers must be at least as long. Collect keeps them equal by adding to all four
// together.
void AddPatientTable(sys::TStringList& page, const TPatientRows& rows) {
    page.Add(FramedTable(true));
    AddHeaderRow(page, {{"4%", "Номер"}, {"10%", "Дата"}, {"10%", "Медкарта"}, {"74%", "ФИО"}});
    for (int i = 0; i < rows.names.Count(); ++i) {
        page.Add("<tr>");
        AddNumberCell(page, "4%", i + 1, false);
        AddCell(page, "10%", CaseLink(rows.links[i], Bold(HtmlText(rows.dates[i]))), kShaded);
        AddCell(page, "10%", Bold(HtmlText(rows.cardNumbers[i])), kShaded);
        AddCell(page, "74%", Bold(HtmlText(rows.names[i])));
        page.Add("</tr>");
    }
    page.Add("</table>");
}

// The consilium's date (field 1) is all the tables read of it.
bool DatedConsilium(const TInpatientCase& c, TSkipNotes& notes) {
    // A field that could not be read, an empty one and the two dates "00.00.00" and "01.01.00" all
    // count as undated, which keeps the case out of the tables of sections 8 and 9.
    const std::string* date = ConsiliumField(c, 1, notes);
    return date && !date->empty() && *date != "00.00.00" && *date != "01.01.00";
}

// Appends one row per case that passes every test; rows already present are kept. A case needs a
// consilium in both modes, and severe asks for a diary remark on top of that, so the severe cases
// are a subset of the consilium patients.
void Collect(const TCaseList& cases, TPatientRows& rows, TSkipNotes& notes, bool severe) {
    using namespace inpatient_card;
    for (const TInpatientCase* c : cases) {
        if (!c->consilium) continue;
        if (severe) {
            // One diary entry with a remark is enough and ends the search. Blanks are removed
            // first, so a remark of spaces alone does not count.
            bool remark = false;
            for (const TDiaryEntry& e : c->diary) {
                if (!common::RemoveBlanks(e.remarks).empty()) {
                    remark = true;
                    break;
                }
            }
            if (!remark) continue;
        }
        if (!DatedConsilium(*c, notes)) continue;
        // A missing card is recorded, not passed over in silence, since the patient would
        // otherwise have been listed. The check has to come before the CardLine calls below.
        if (!c->card) {
            notes.Record(ShownCaseFile(*c, "medcart.txt") + ": нет медицинской карты; консилиум не показан");
            continue;
        }
        const std::string* surname = CardLine(*c, kSurname, notes);
        // The surname "XXX" leaves the case out without a note from here.
        if (!surname || *surname == "XXX") continue;
        // All four lines are fetched before any is tested, so one missing line does not keep
        // CardLine from looking at the others.
        const std::string *first = CardLine(*c, kFirstName, notes), *patronymic = CardLine(*c, kPatronymic, notes),
                          *number = CardLine(*c, kCardNumber, notes), *admission = CardLine(*c, kAdmission, notes);
        if (!first || !patronymic || !number || !admission) continue;
        // Nothing is added until every field is known; adding earlier and then skipping the case
        // would shift the parallel lists against each other.
        rows.names.Add(*surname + " " + *first + " " + *patronymic);
        rows.cardNumbers.Add(*number);
        rows.links.Add(c->link);
        rows.dates.Add(*admission);
    }
}

// Writes all pages of one period. The patient lists RegistryPatientIds and ArchivePatientIds are
// shared state that must already hold this period's patients when the function is called.
void WritePages(const TInpatientPeriod& p, const TWardReference& reference) {
    const int n = p.period.row;
    const TCaseList inTreatment = p.registry.Cases(RegistryPatientIds);
    const TCaseList discharged = p.archive.Cases(ArchivePatientIds);
    // The counts come from the id lists, not from the lists of cases. They are the bases of the
    // percentages and averages, so a patient whose case is not among those returned would still be
    // counted.
    const long long registryCount = RegistryPatientIds.Count(), archiveCount = ArchivePatientIds.Count();

    sys::TStringList page;
    common::AddHtmlHead(page);
    AddReportPageHeader(page, kInpatientDiagnosticsCode, n, "Отчет за период ", "Дата составления отчета: ");
    // The rows hold the counters and packed names; the totals hold the amounts that belong to the
    // names at the same position. The letter P marks the registry and A the archive.
    sys::TStringList rowsP, totalsP, rowsA, totalsA;
    // Both analyses must be finished before the sections start: section 1 already reads the
    // archive, and sections 2 and 3 mix the two sides.
    BuildWardAnalysis(inTreatment, reference, rowsP, totalsP, p.notes);
    BusyStep();
    BuildWardAnalysis(discharged, reference, rowsA, totalsA, p.notes);
    BusyStep();

    AddIntroduction(page, static_cast<int>(registryCount), static_cast<int>(archiveCount));
    AddPatientsSection(page, rowsA, archiveCount);
    AddDiagnosticsSection(page, n, rowsP, rowsA, registryCount, archiveCount, reference.specialties, p.notes);
    AddOperationsSection(page, rowsP, rowsA, registryCount + archiveCount);

    // Describes one of sections 4 to 7. The single row value is used for the names in the rows and
    // for the amounts in the totals, so both lists must use the same position for it.
    struct TConsumption {
        int k;
        const char* before;
        const char* after;
        const char* caption1;
        const char* caption2;
        int row;
    };
    const TConsumption consumption[] = {
        {4, "Общий расход медикаментов на пациентов находящихся на лечении. Данные взяты из дневниковых записей",
         "Общий расход медикаментов на пациентов выписанных с отделения. Данные взяты из дневниковых записей",
         "Название препарата", "Суммарная доза", kMedicines},
        {5, "Общее количество назначенных анализов на пациентов находящихся на лечении. Данные взяты из дневниковых "
            "записей",
         "Общее количество назначенных анализов на пациентов выписанных с отделения. Данные взяты из дневниковых "
         "записей",
         "Название анализа", "Количество", kAnalyses},
        {6, "Общее количество назначенных инструментальных исследований на пациентов находящихся на лечении. Данные "
            "взяты из дневниковых записей",
         "Общее количество назначенных инструментальных исследований на пациентов выписанных с отделения. Данные "
         "взяты из дневниковых записей",
         "Название исследования", "Количество", kStudies},
        {7, "Общее количество назначенных консультаций на пациентов находящихся на лечении. Данные взяты из "
            "дневниковых записей",
         "Общее количество назначенных консультаций на пациентов выписанных с отделения. Данные взяты из "
         "дневниковых записей",
         "Название специальности", "Количество", kSpecialties}};
    for (const TConsumption& c : consumption) {
        AddSectionHeading(page, c.k);
        page.Add(c.before);
        BusyStep();
        // Each side is divided by its own number of patients, so the averages of the two tables
        // are independent of each other.
        WriteThreeColumnTable(page, c.caption1, c.caption2, "Среднее кол-во на пациента", rowsP, totalsP, c.row,
                              registryCount);
        page.Add("<br>" + std::string(c.after));
        WriteThreeColumnTable(page, c.caption1, c.caption2, "Среднее кол-во на пациента", rowsA, totalsA, c.row,
                              archiveCount);
        // The archive rows are passed because the table pairs medicines with final diagnoses, and
        // it follows only the medicines section.
        if (c.k == 4) AddMedicineDiagnoses(page, rowsA);
    }

    struct TPatientSection {
        int k;
        bool severe;
        const char* before;
        const char* after;
    };
    const TPatientSection patients[] = {
        {8, false, "Таблица пациентов прощедщих консилиум. Данные взяты из документа \"Консилиум\"",
         "Таблица пациентов прощедщих консилиум. Архив. Данные взяты из документа \"Консилиум\""},
        {9, true,
         "Таблица тяжелых случаев. Пациенты. Данные взяты из дневниковых записей, поле \"дополнительные замечание\"",
         "Таблица тяжелых случаев. Архив. Данные взяты из дневниковых записей, поле \"дополнительные замечание\""}};
    for (const TPatientSection& s : patients) {
        AddSectionHeading(page, s.k);
        page.Add(s.before);
        // Fresh lists for each section, because Collect appends: reusing them would repeat the
        // consilium patients in the table of severe cases.
        TPatientRows registry, archive;
        Collect(inTreatment, registry, p.notes, s.severe);
        AddPatientTable(page, registry);
        page.Add("<br>" + std::string(s.after));
        Collect(discharged, archive, p.notes, s.severe);
        AddPatientTable(page, archive);
    }
    AddReportPageFooter(page);
    // The main page is saved last, when the full-table pages it links to have been written.
    page.SaveToFile(PeriodReportPagePath(kInpatientDiagnosticsCode, n));
}

}  // namespace

// Gives other code the selection used for section 8; the rows are appended to what the caller
// passes in.
void CollectConsiliumPatients(const TCaseList& cases, TPatientRows& rows, TSkipNotes& notes) {
    Collect(cases, rows, notes, false);
}

// The selection of section 9: the consilium patients narrowed to those with a remark in the diary.
void CollectSevereCases(const TCaseList& cases, TPatientRows& rows, TSkipNotes& notes) {
    Collect(cases, rows, notes, true);
}

// Prints names with their amounts and the amount per patient. Names and amounts are "^" lists at
// the same rowIndex of two string lists and are paired by position. An amount of 15 with a divisor
// of 6 gives 2.5 in the last column.
void WriteThreeColumnTable(sys::TStringList& lines, const std::string& caption1, const std::string& caption2,
                           const std::string& caption3, const sys::TStringList& nameRows,
                           const sys::TStringList& valueRows, int rowIndex, long long divisor) {
    lines.Add(FramedTable(true));
    AddHeaderRow(lines, {{"33%", caption1}, {"33%", caption2}, {"33%", caption3}});
    // Without names only the header row is written, and valueRows is not read at all.
    if (!nameRows[rowIndex].empty()) {
        const sys::TStringList names = Split("^", nameRows[rowIndex]);
        const sys::TStringList values = Split("^", valueRows[rowIndex]);
        for (int i = 0; i < names.Count(); ++i) {
            // A missing amount counts as "0", so a short value list still gives a line for every
            // name.
            const std::string value = i < values.Count() ? values[i] : "0";
            long long total = 0;
            sys::TryStrToInt64(value, total);
            lines.Add("<tr>");
            AddCell(lines, "33%", Bold(HtmlText(names[i])), kDark);
            AddCell(lines, "33%", Centred(HtmlText(value)));
            // A divisor of 0, a side without patients, would mean dividing by zero; the amount
            // itself is repeated instead.
            AddCell(lines, "33%",
                    Centred(divisor > 0 ? GeneralNumber(static_cast<double>(total) / static_cast<double>(divisor))
                                        : HtmlText(value)),
                    kShaded);
            lines.Add("</tr>");
        }
    }
    lines.Add("</table>");
}

// Sets up the run and leaves the walk over the periods to RunInpatientReport. The callback holds
// references to local variables of this function, so it must not be kept or called after the
// return.
TWalkTally RunInpatientDiagnostics(std::vector<std::string>* readLog) {
    // The case files that the analysis and the Collect functions need, the same set for both
    // registries. A section that starts using another file needs its flag added here.
    constexpr unsigned kFiles = cfCard | cfSupplement | cfClinical | cfFinal | cfAdmission | cfConsilium |
                                cfOutcome | cfOperations | cfDiary;
    std::optional<TWardReference> reference;
    TInpatientRun run;
    run.frame.code = kInpatientDiagnosticsCode;
    run.frame.busy = TBusyTiming::BeforeIndex;
    run.registryFiles = run.archiveFiles = kFiles;
    run.readLog = readLog;
    run.write = [&](const TInpatientPeriod& p) {
        // The reference lists are loaded with the first period written and kept for the later
        // ones. Notes made while loading therefore go to that first period only.
        if (!reference) reference = TWardReference::Load(p.notes);
        WritePages(p, *reference);
    };
    return RunInpatientReport(run);
}

// The action behind the menu or button: it runs the report without a read log and drops the tally.
void Act_vyborka_nlExecute() { RunInpatientDiagnostics(); }

}  // namespace tallyscope
