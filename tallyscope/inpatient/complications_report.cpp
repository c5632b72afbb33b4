#include "tallyscope/inpatient/complications_report.h"

#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/inpatient/inpatient_pages.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

namespace {

using common::HtmlText;
using namespace complication_row;

// An empty text gives an empty list without reaching SplitString, so a caller's loop over the
// items simply does not run.
sys::TStringList Split(const std::string& sep, const std::string& text) {
    sys::TStringList items;
    if (!text.empty()) common::SplitString(sep, text, items);
    return items;
}

// The fields one complication type is tested and described by, in a real
// (oslog_all.txt) or an expected (oslog_epi_all_hy.txt) line.
struct TTypeFields {
    int flags[3];     // "1" flags, -1 unused
    int items;        // an "@"-list, -1 unused
    // Read for type 0 alone, and there only when its third flag is "1".
    int dischargeKind;  // the kind written after "Отделяемое "
};

// These strings are markup and recognition key at once: Lines() finds a heading by comparing an
// item plus "&" with them, the blank before "&" included. Each needs exactly one "&", at its end,
// or the heading would be split and then escaped like ordinary text.
const char* const kTypeHeadings[6] = {"<b>Нагноение послеоперационных ран</b> &",
                                      "<b>Осложнения со стороны мочевыводящих путей</b> &",
                                      "<b>Бронхо-легочные осложнения</b> &",
                                      "<b>Тромбоэмболические осложнения</b> &",
                                      "<b>Осложнения со стороны сердечно сосудистой системы</b> &",
                                      "<b>Другие виды осложнений</b>&"};
// Same order as the headings, the field tables and the kType1 lines. The first name must also
// stand word for word in kTypeCaption, where WritePage replaces it with the name of the type being
// shown.
const char* const kTypeNames[6] = {"Нагноение послеоперационных ран",
                                   "Осложнения со стороны мочевыводящих путей",
                                   "Бронхо-легочные осложнения",
                                   "Тромбоэмболические осложнения",
                                   "Осложнения со стороны сердечно сосудистой системы",
                                   "Другие виды осложнений"};

// Indexed by type, 0 to 5. Details knows types 0 and 3 by number, so the rows cannot be reordered
// on their own.
const TTypeFields kReal[6] = {{{4, 6, 8}, -1, 9},   {{-1, -1, -1}, 10, -1}, {{-1, -1, -1}, 11, -1},
                              {{12, 13, -1}, -1, -1}, {{-1, -1, -1}, 19, -1}, {{20, -1, -1}, -1, -1}};
// The expected line has the same types at other positions: types 0 to 3 stand two fields earlier
// (flag 4 becomes 2, list 10 becomes 8), types 4 and 5 six fields earlier (19 becomes 13, 20
// becomes 14).
const TTypeFields kExpected[6] = {{{2, 4, 6}, -1, 7},   {{-1, -1, -1}, 8, -1}, {{-1, -1, -1}, 9, -1},
                                  {{10, 11, -1}, -1, -1}, {{-1, -1, -1}, 13, -1}, {{14, -1, -1}, -1, -1}};

// These two limits decide only whether a short line is noted. What the line does hold is still
// read, through Field.
constexpr int kComplicationFields = 21;  // field 20, read when field 0 is "1"
constexpr int kExpectedFields = 15;      // field 14, read when field 0 is "1"

// A field past the end of the line reads as an empty text, so it counts neither as a "1" flag nor
// as a filled list. The result refers into the line, or to one shared empty string, and must not
// outlive the line.
const std::string& Field(const sys::TStringList& line, int i) {
    static const std::string none;
    return i >= 0 && i < line.Count() ? line[i] : none;
}

// A type is present when one of its flags is exactly "1", or when its list field holds any text at
// all.
bool Present(const sys::TStringList& line, const TTypeFields& t) {
    for (int f : t.flags)
        if (f >= 0 && Field(line, f) == "1") return true;
    return t.items >= 0 && !Field(line, t.items).empty();
}

// The details of type Type, each followed by "&".
std::string Details(const sys::TStringList& line, int type, const TTypeFields& t) {
    // Type 5 has neither details nor a list and gives an empty text, so its heading stands alone.
    // Case texts go through RecordValue because the result is later split at "&" and stored inside
    // "@" and "^" records.
    std::string text;
    if (type == 0) {
        if (Field(line, t.flags[0]) == "1") text += "инфильтрация&";
        if (Field(line, t.flags[1]) == "1") text += "Гиперемия кожи&";
        if (Field(line, t.flags[2]) == "1") text += "Отделяемое " + RecordValue(Field(line, t.dischargeKind)) + "&";
    } else if (type == 3) {
        if (Field(line, t.flags[0]) == "1") text += "Тэла&";
        if (Field(line, t.flags[1]) == "1") text += "тромбофлебит&";
    } else if (t.items >= 0) {
        for (const std::string& item : Split("@", Field(line, t.items))) text += RecordValue(item) + "&";
    }
    return text;
}

// With the real table, a line whose only filled type field is field 4 = "1" gives "<b>Нагноение
// послеоперационных ран</b> &инфильтрация&", which Lines() later shows as two lines. When no type
// is present the result is empty, and the builder puts its own phrase there.
std::string Description(const sys::TStringList& line, const TTypeFields (&types)[6]) {
    std::string text;
    for (int type = 0; type < 6; ++type)
        if (Present(line, types[type])) text += kTypeHeadings[type] + Details(line, type, types[type]);
    return text;
}

// Counters are kept as decimal text among the rows, so "7" becomes "8". Row is the absolute index,
// already shifted by at(). It must be a line that started as "0", since stoll throws on an empty
// text.
void Raise(sys::TStringList& rows, int row) { rows.SetString(row, sys::IntToStr(std::stoll(rows[row]) + 1)); }

// The attending doctor of the records: line 0 of DataRoot\Client\ld.txt
// when the data root has that file with a line, else the program's doctor
// line, Base\ld.txt, which the page's header shows as well. Neither
// program writes Client\ld.txt: the data root may bring it with the cases.
std::string AttendingDoctor() {
    const std::string path = DataRoot() + "\\Client\\ld.txt";
    std::string text;
    // An exception while reading is swallowed on purpose of the fallback below: a missing,
    // unreadable or empty file, or one with an empty first line, all end at PhysicianLine().
    try {
        if (sys::TryReadFileBytes(path, text)) {
            const std::vector<std::string> lines = sys::SplitLines(text);
            if (!lines.empty() && !lines[0].empty()) return lines[0];
        }
    } catch (const std::exception&) {
    }
    return PhysicianLine();
}

// ---------------------------------------------------------------- the page

const char* const kRowsCaption =
    "<b>Таблица операций без осложнений (Архив).</b><br> Таблица составляется только на базе архива.  Данные в "
    "таблице берутся из документов \"Послеоперационные осложнения\", \"Описание операции\", входящих в каждую "
    "историю болезни. В данной таблице дается раскладка операций без осложнений. Как обычно, подчеркнутый текст "
    "внутри таблицы - доступ к истории болезни";
// WritePage derives the caption of the opposite comparison from this one by replacing its title
// and its sentence on the selection. Both have to match the search texts there letter for letter,
// the spelling "сопостовляются" included.
const char* const kRelationCaption =
    "<b>Таблица связи реальных и ожидаемых осложнений (Архив).</b><br> Таблица составляется только на базе архива. "
    "Выборка делается по реальным осложнениям, им сопостовляются операция и ожидаемые осложнения. Данные в таблице "
    "берутся из документов \"Послеоперационные осложнения\", \"Описание операции\", \"Предоперационный эпикриз\", "
    "входящих в каждую историю болезни. В данной таблице дается раскладка операций с случаями  послеоперационных "
    "осложнений и связи с ожидаемыми осложнениями. Как обычно, подчеркнутый текст внутри таблицы - доступ к истории "
    "болезни";
// The name of type 0 occurs twice in this text, in the title and in the first sentence, and both
// are replaced for the other types.
const char* const kTypeCaption =
    "<b>\"Нагноение послеоперационных ран\" (Архив).</b><br> Таблица связи между послеоперационным осложнением "
    "\"Нагноение послеоперационных ран\" и операциями приведщих к его появлению.  Таблица составляется только на "
    "базе архива. Выборка делается по реальным осложнениям, им сопостовляются операция и ожидаемые осложнения. "
    "Данные в таблице берутся из документов \"Послеоперационные осложнения\", \"Описание операции\", "
    "\"Предоперационный эпикриз\", входящих в каждую историю болезни.  Как обычно, подчеркнутый текст внутри "
    "таблицы - доступ к истории болезни";

// The patients' form of an archive caption.
std::string ForPatients(const std::string& caption) {
    // Only the exact forms "(Архив)" and "архива" are replaced, so a caption that uses the word in
    // another form would keep it on the patients' table.
    return sys::ReplaceAll(sys::ReplaceAll(caption, "(Архив)", "(Пациенты)"), "архива", "пациентов");
}

// Link is the case folder's relative address, such as ../Client/Archives/12, and the page opened
// is operation.htm inside it. Both arguments are escaped here, so callers pass plain text.
std::string OperationLink(const std::string& link, const std::string& text) {
    return "<a href=\"" + HtmlText(link) + "/operation.htm\" target=\"_blank\"><b>" + HtmlText(text) + "</b></a>";
}

// One line per item of a description; the type headings are the page's own
// markup, every other item a text of the case history.
std::vector<std::string> Lines(const std::string& description) {
    // The "&" that ended each item is gone after the split and is put back for the comparison with
    // the headings. An item that matches none of them is escaped before it enters the page.
    std::vector<std::string> lines;
    sys::TStringList items;
    common::SplitString("&", description, items);
    for (const std::string& item : items) {
        bool heading = false;
        for (const char* h : kTypeHeadings) heading = heading || item + "&" == h;
        lines.push_back((heading ? item : HtmlText(item)) + "<br>");
    }
    return lines;
}

// Only "0" reads as not expected; any other value, an empty one too, gives the second text. The
// builder writes "0" for an operation that has no line in the expected file.
std::string Expected(const std::string& flag) {
    return flag == "0" ? "Осложнений не ожидалось" : "<b>Осложнения ожидались</b>";
}

// One table row: the record's "@"-fields and the address of its case. In the records by type the
// address is a field of the record itself and link stays empty.
struct TRecord {
    sys::TStringList fields;
    std::string link;
};

// Text i and link i belong together because the builder's append extends both lines in the same
// step. An empty line gives no records, and the table then has its header only.
std::vector<TRecord> Records(const sys::TStringList& rows, const sys::TStringList& links, int line) {
    std::vector<TRecord> records;
    if (rows[line].empty()) return records;
    const sys::TStringList texts = Split("^", rows[line]), linked = Split("^", links[line]);
    for (int i = 0; i < texts.Count(); ++i) {
        TRecord r;
        r.fields = Split("@", texts[i]);
        r.link = i < linked.Count() ? linked[i] : "";
        records.push_back(std::move(r));
    }
    return records;
}

std::string F(const TRecord& r, int i) { return Field(r.fields, i); }

// All shares are taken of kAll, those of planned and emergency operations too, so the two add up
// to the share of kWith only if every complicated operation has its kind.
void AddCountTable(sys::TStringList& page, const std::string& caption, const long long (&counters)[6],
                   const char* close) {
    page.Add(caption);
    page.Add(FramedTable(true));
    AddHeaderRow(page, {{"20%", "Всего операций"},
                        {"20%", "Случаи послеоперационных осложнений"},
                        {"20%", "Случаи послеоперационных осложнений (плановые операции)"},
                        {"20%", "Случаи послеоперационных осложнений (экстренные операции)"},
                        {"20%", "Операции без осложнений"}});
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    for (int c : {kAll, kWith, kWithPlanned, kWithEmergency, kWithout})
        AddCell(page, "20%", Centred(Bold(sys::IntToStr(counters[c]))));
    page.Add("</tr>");
    const long long total = counters[kAll];
    // Without any operation the percent row is left out, as there is no total to divide by.
    if (total != 0) {
        page.Add("<tr bgcolor=\"#EEEEEE\">");
        AddCell(page, "20%", Centred(Bold("Процент")));
        for (int c : {kWith, kWithPlanned, kWithEmergency, kWithout})
            AddCell(page, "20%", Centred(Bold(CeilingPercent(counters[c], total) + " %")));
        page.Add("</tr>");
    }
    page.Add(close);
}

void Counters(const sys::TStringList& rows, long long (&out)[6]) {
    // The counters and kWithoutRecords share the first six lines. That one line holds record text,
    // or nothing, where stoll would throw, so its slot is set to 0 and stays unused.
    for (int c = 0; c < 6; ++c) out[c] = c == kWithoutRecords ? 0 : std::stoll(rows[c]);
}

// Reads the seven fields of the builder's operation text: 0 date, 1 name, 2 kind, 3 diagnosis, 4
// expected flag, 5 first surgeon, 6 attending doctor.
void AddWithoutTable(sys::TStringList& page, const std::string& caption, const std::vector<TRecord>& records,
                     const char* close) {
    page.Add(caption);
    page.Add(FramedTable(true));
    AddHeaderRow(page, {{"4%", "Дата"}, {"20%", "Операции"}, {"6%", "Тип"}, {"20%", "Диагноз до операции"},
                        {"10%", "Ожидаемые осложнения"}, {"20%", "Оперирующий врач"}, {"20%", "Лечащий врач"}});
    for (const TRecord& r : records) {
        page.Add("<tr>");
        AddCell(page, "4%", OperationLink(r.link, F(r, 0)), kDark);
        AddCell(page, "20%", Bold(HtmlText(F(r, 1))));
        AddCell(page, "6%", Bold(HtmlText(F(r, 2))));
        AddCell(page, "20%", HtmlText(F(r, 3)), kShaded);
        AddCell(page, "10%", Expected(F(r, 4)), kShaded);
        AddCell(page, "20%", HtmlText(F(r, 5)), kShaded);
        AddCell(page, "20%", HtmlText(F(r, 6)), kShaded);
        page.Add("</tr>");
    }
    page.Add(close);
}

// The records are the seven operation fields followed by 7, the complication's date, 8, the birth
// date, and 9, the headings of the types found. Patients selects the wider table, the only one
// that shows field 9.
void AddComplicatedTable(sys::TStringList& page, const std::string& caption, const std::vector<TRecord>& records,
                         bool patients) {
    page.Add(caption);
    page.Add(FramedTable(patients));
    std::vector<std::pair<std::string, std::string>> header = {
        {"4%", "Дата опер"}, {"4%", "Дата осл"}, {"4%", "Возраст"}, {patients ? "21%" : "16%", "Операции"},
        {"6%", "Тип"}, {patients ? "21%" : "16%", "Диагноз до операции"}, {"10%", "Ожидаемые осложнения"}};
    // This column and the cell for field 9 below depend on the same flag; one without the other
    // would shift the columns that follow.
    if (patients) header.emplace_back("10%", "Реальные осложнения");
    header.emplace_back(patients ? "10%" : "20%", "Оперирующий врач");
    header.emplace_back(patients ? "10%" : "20%", "Лечащий врач");
    AddHeaderRow(page, header);
    for (const TRecord& r : records) {
        page.Add("<tr>");
        AddCellLines(page, "4%", {OperationLink(r.link, F(r, 0))}, kDark, patients ? "" : " class=\"tableh1\"");
        AddCell(page, "4%", Bold(HtmlText(F(r, 7))));
        AddCell(page, "4%", Bold(HtmlText(F(r, 8))));
        AddCell(page, patients ? "21%" : "16%", Bold(HtmlText(F(r, 1))));
        AddCell(page, "6%", Bold(HtmlText(F(r, 2))));
        AddCell(page, patients ? "21%" : "16%", Bold(HtmlText(F(r, 3))), kShaded);
        AddCell(page, "10%", Expected(F(r, 4)), kShaded);
        if (patients) AddCellLines(page, "10%", Lines(F(r, 9)), kShaded);
        AddCell(page, "20%", Bold(HtmlText(F(r, 5))), kShaded);
        AddCell(page, "20%", Bold(HtmlText(F(r, 6))), kShaded);
        page.Add("</tr>");
    }
    page.Add(patients ? "</table><br>" : "</table>");
}

// Serves both directions of the comparison. The operation's name is field 1 in either, while the
// two descriptions trade places between fields 0 and 2, so the caller says which is which; the
// columns on the page stay the same.
void AddRelationTable(sys::TStringList& page, const std::string& caption, const std::vector<TRecord>& records,
                      bool patients, int expectedField, int realField, const char* colour) {
    page.Add(caption);
    page.Add(FramedTable(patients));
    AddHeaderRow(page, {{"35%", "Ожидаемые осложнения"}, {"30%", "Операции"}, {"35%", "Реальные осложнения"}});
    for (const TRecord& r : records) {
        page.Add("<tr>");
        AddCellLines(page, "35%", Lines(F(r, expectedField)), colour);
        AddCell(page, "30%", OperationLink(r.link, F(r, 1)));
        AddCellLines(page, "35%", Lines(F(r, realField)), colour);
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

// Fields: 0 operation date, 1 complication date, 2 birth date, 3 operation name, 4 address of the
// case. The address comes from the record, not from TRecord::link, which is empty for these lines.
void AddTypeTable(sys::TStringList& page, const std::string& caption, const std::vector<TRecord>& records) {
    page.Add(caption);
    page.Add(FramedTable(true));
    AddHeaderRow(page, {{"10%", "Дата операции"}, {"10%", "Дата осложнения"}, {"10%", "Дата рождения"},
                        {"70%", "Операция"}});
    for (const TRecord& r : records) {
        page.Add("<tr>");
        AddCell(page, "10%", OperationLink(F(r, 4), F(r, 0)), kShaded);
        AddCell(page, "10%", Bold(HtmlText(F(r, 1))), kShaded);
        AddCell(page, "10%", Bold(HtmlText(F(r, 2))), kShaded);
        AddCell(page, "70%", Bold(HtmlText(F(r, 3))));
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

// P stands for the registry's patients, A for the archive. Both pairs of lists must hold a
// complete block from the builder, as the lines are read by number without a check.
void WritePage(int n, const sys::TStringList& rowsP, const sys::TStringList& linksP, const sys::TStringList& rowsA,
               const sys::TStringList& linksA) {
    sys::TStringList page;
    common::AddHtmlHead(page);
    AddReportPageHeader(page, kComplicationsCode, n, "Отчет по послеоперационным осложнениям за период ",
                        "Дата состовления отчета ");
    page.Add("Отчет не является нормативным документом, а составляется программой для анализа деятельности врача по "
             "различным параметрам за отчетный период. Отчет предназначен как для самоконтроля врача за свой "
             "деятельностью, так и для контроля заведующим отделением. Данные для анализа берутся как из "
             "нормативных документов (Медкарта и т.п.), так и из внутренних (Дневник, Описание операций, Индикаторы "
             "качества и т.п.). Результаты анализа представлены в виде таблиц. Описание заполнения полей таблицы "
             "приведено рядом с самой таблицей. Условно анализ разбит на следующие группы:");
    page.Add("<ul>");
    // Each "#cont" target here needs the SectionHeading with the same name further down.
    for (const char* entry :
         {"<a href=\"#cont1\"><b>Количество послеоперационных осложнений</b></a> - Количественные характеристики "
          "послеоперационных осложнений. Таблицы разбиты на анализ архива и  историй болезней пациентов",
          "<a href=\"#cont2\"><b>Операции без осложнений - качественные параметры</b></a> - качественные "
          "характеристики операций и ожидаемых осложнений",
          "<a href=\"#cont3\"><b>Послеоперационные осложнения - качественные параметры</b></a> - Качественные "
          "характеристики операций и ожидаемых осложнений. Таблицы разбиты на анализ архива и  историй болезней "
          "пациентов",
          "<a href=\"#cont4\"><b>Сравнение реальных и ожидаемых осложнений</b></a> - Качественные характеристики "
          "послеоперационных осложнений",
          "<a href=\"#cont5\"><b>Сравнение ожидаемых и реальных осложнений</b></a> - Качественные характеристики "
          "послеоперационных осложнений",
          "<a href=\"#cont6\"><b>Связь между типом осложнения и операцией</b></a> - качественные параметры"}) {
        page.Add("<li>");
        page.Add(entry);
        page.Add("</li>");
    }
    page.Add("</ul>");

    page.Add(SectionHeading("cont1", "Количество послеоперационных осложнений"));
    long long p[6], a[6], both[6];
    Counters(rowsP, p);
    Counters(rowsA, a);
    // The joint table is a plain sum of the two sources: 3 operations in one and 5 in the other
    // show as 8. Its percentages are then computed from the sums, not from the two tables.
    for (int c = 0; c < 6; ++c) both[c] = p[c] + a[c];
    const std::string tail =
        "  Данные в таблице берутся из документов \"Послеоперационные осложнения\", \"Описание операции\", входящих в "
        "каждую историю болезни. В данной таблице отражаются только количественные характеристики";
    AddCountTable(page,
                  "<b>Таблица послеоперационных осложнений.</b><br> Таблица составляется как на базе архива, так и "
                  "пациентов." + tail,
                  both, "</table>");
    AddCountTable(page,
                  "<br><b>Таблица послеоперационных осложнений. Пвциенты</b><br> Таблица составляется как на базе "
                  "пациентов." + tail,
                  p, "</table>");
    AddCountTable(page,
                  "<br><b>Таблица послеоперационных осложнений (Архив).</b><br> Таблица составляется только на базе "
                  "архива." + tail,
                  a, "</table><br>");

    page.Add(SectionHeading("cont2", "Операции без осложнений - качественные параметры"));
    AddWithoutTable(page, kRowsCaption, Records(rowsA, linksA, kWithoutRecords), "</table>");
    AddWithoutTable(page, "<br>" + ForPatients(kRowsCaption), Records(rowsP, linksP, kWithoutRecords), "</table><br>");

    page.Add(SectionHeading("cont3", "Послеоперационные осложнения - качественные параметры"));
    // The first replacement changes only the title, because the later sentence has "раскладка" and
    // not "Таблица" before the same words. The second one can therefore still find that sentence
    // whole and remove it.
    const std::string with = sys::ReplaceAll(
        sys::ReplaceAll(kRowsCaption, "Таблица операций без осложнений", "Таблица операций с осложнениями"),
        "В данной таблице дается раскладка операций без осложнений. ", "");
    AddComplicatedTable(page, "<br>" + with, Records(rowsA, linksA, kComplicated), false);
    AddComplicatedTable(page, "<br>" + ForPatients(with), Records(rowsP, linksP, kComplicated), true);

    page.Add(SectionHeading("cont4", "Сравнение реальных и ожидаемых осложнений - качественные параметры"));
    // In these records the expected complications come first, so expectedField is 0 and realField
    // 2; the kExpectedFirst tables below pass 2 and 0.
    AddRelationTable(page, kRelationCaption, Records(rowsA, linksA, kRealFirst), false, 0, 2, kShaded);
    AddRelationTable(page, "<br>" + ForPatients(kRelationCaption), Records(rowsP, linksP, kRealFirst), true, 0, 2,
                     kShaded);
    const std::string expectedCaption = sys::ReplaceAll(
        sys::ReplaceAll(kRelationCaption, "Таблица связи реальных и ожидаемых осложнений",
                        "Таблица связи ожидаемых и реальных осложнений"),
        "Выборка делается по реальным осложнениям, им сопостовляются операция и ожидаемые осложнения.",
        "Выборка делается по ожидаемым осложнениям, им сопостовляются операция и реальные осложнения.");
    page.Add(SectionHeading("cont5", "Сравнение ожидаемых и реальных осложнений - качественные параметры"));
    AddRelationTable(page, expectedCaption, Records(rowsA, linksA, kExpectedFirst), false, 2, 0, kShaded);
    AddRelationTable(page, "<br>" + ForPatients(expectedCaption), Records(rowsP, linksP, kExpectedFirst), true, 2, 0,
                     kDark);

    page.Add(SectionHeading("cont6", "Связь между типом осложнения и операцией - качественные параметры"));
    for (int type = 0; type < 6; ++type) {
        // For type 0 the name is replaced by itself and the caption stays as it is.
        const std::string caption = sys::ReplaceAll(kTypeCaption, kTypeNames[0], kTypeNames[type]);
        AddTypeTable(page, (type > 0 ? "<br>" : "") + caption, Records(rowsA, linksA, kType1 + type));
        AddTypeTable(page, ForPatients(caption), Records(rowsP, linksP, kType1 + type));
    }
    AddReportPageFooter(page);
    page.SaveToFile(PeriodReportPagePath(kComplicationsCode, n));
}

}  // namespace

void BuildComplicationsTable(const TCaseList& cases, const std::string& doctor, sys::TStringList& rows,
                             sys::TStringList& links, TSkipNotes& notes) {
    // The block is appended after whatever the lists already hold, and at() turns a line of the
    // block into its place in them.
    const int first = rows.Count();
    for (int i = 0; i < kRows; ++i) {
        // Lines that Raise counts up start as "0", text lines as empty. The range test needs kWith
        // and kWithPlanned to lie between kAll and kWithEmergency. Every row gets a link line,
        // used or not, so that one index serves both lists.
        rows.Add(i == kWithout || (i >= kAll && i <= kWithEmergency) ? "0" : "");
        links.Add("");
    }
    auto at = [&](int line) { return first + line; };
    // The record and its link are closed with "^" together, which keeps entry i of one line
    // matched to entry i of the other. Neither may contain "^" itself, hence RecordValue on every
    // case text and on the link.
    auto append = [&](int line, const std::string& record, const std::string& link) {
        rows.SetString(at(line), rows[at(line)] + record + "^");
        links.SetString(at(line), links[at(line)] + link + "^");
    };
    // Records by type, gathered over all cases and stored in the rows after the loop.
    std::string types[6];
    for (const TInpatientCase* c : cases) {
        // Of ik_hy.txt, kekv.txt, kekd.txt and epi_hy.txt only the presence counts.
        if (!c->Has(cfOutcome | cfFinal | cfClinical | cfEpicrisis) || !c->card || !c->operations || !c->complications)
            continue;
        // Checked after the files above, so a case left out for one of those adds no note about
        // this one. Skipping the case keeps its operations out of every count, kAll included.
        if (!c->expected) {
            notes.Record(ShownCaseFile(*c, "oslog_epi_all_hy.txt") +
                         ": нет файла ожидаемых осложнений; операции не учтены");
            continue;
        }
        const std::string link = RecordValue(c->link);
        // The birth date only where a record shows it: a card that ends
        // before it leaves that cell empty.
        auto birth = [&] {
            const std::string* date = CardLine(*c, inpatient_card::kBirthDate, notes);
            return date ? RecordValue(*date) : std::string();
        };
        const std::vector<sys::TStringList>& ops = *c->operations;
        for (size_t i = 0; i < ops.size(); ++i) {
            const sys::TStringList& z = ops[i];
            if (!Performed(z)) continue;
            // Stands in for a missing line: Field gives empty flags from it, so the operation
            // still counts in kAll but neither as complicated nor as free of complications.
            static const sys::TStringList kNone;
            const bool hasX = i < c->complications->size();
            const bool hasY = i < c->expected->size();
            if (!hasX)
                notes.Record(ShownCaseFile(*c, "oslog_all.txt") + ": нет строки " + sys::IntToStr(static_cast<long long>(i) + 1) +
                             " для операции; осложнения не учтены");
            if (!hasY)
                notes.Record(ShownCaseFile(*c, "oslog_epi_all_hy.txt") + ": нет строки " +
                             sys::IntToStr(static_cast<long long>(i) + 1) + " для операции");
            const sys::TStringList& x = hasX ? (*c->complications)[i] : kNone;
            const sys::TStringList& y = hasY ? (*c->expected)[i] : kNone;
            // The flags are compared with "0" and "1" only. Three operations with the real flags
            // "0", "1" and an empty one give kAll 3, kWith 1 and kWithout 1, so the parts may add
            // up to less than the whole.
            const std::string xFlag = Field(x, 0), yFlag = Field(y, 0);
            // A line that ends before the fields its flag calls for gives the
            // complications it holds; the kinds it lacks are noted.
            if (xFlag == "1" && x.Count() < kComplicationFields)
                notes.Record(ShownCaseFile(*c, "oslog_all.txt") + ", строка " + sys::IntToStr(static_cast<long long>(i) + 1) +
                             ": полей " + sys::IntToStr(x.Count()) + " вместо " + sys::IntToStr(kComplicationFields));
            if (yFlag == "1" && y.Count() < kExpectedFields)
                notes.Record(ShownCaseFile(*c, "oslog_epi_all_hy.txt") + ", строка " +
                             sys::IntToStr(static_cast<long long>(i) + 1) + ": полей " + sys::IntToStr(y.Count()) +
                             " вместо " + sys::IntToStr(kExpectedFields));
            // Only the first name of the "%"-separated list goes into the record. Performed has
            // made sure that the field is there and not empty.
            sys::TStringList surgeons;
            common::SplitString("%", z[operationline::kSurgeons], surgeons);
            // Without its kind (noted as it was read) an operation is neither planned nor emergency.
            const std::string* kind = FieldAt(z, operationline::kKind);
            // The seven fields of AddWithoutTable, each closed by "@", so that the complicated
            // record can be made by adding its three fields at the end. Any kind other than
            // kPlannedOperation counts as emergency; a missing one leaves the field empty.
            const std::string operation =
                RecordValue(z[operationline::kDate]) + "@" + RecordValue(z[operationline::kName]) + "@" +
                (!kind ? "" : *kind == kPlannedOperation ? "Плановая" : "Экстренная") + "@" +
                RecordValue(z[operationline::kDiagnosisText] + " " + z[operationline::kDiagnosisCode]) + "@" +
                (hasY ? RecordValue(yFlag) : std::string("0")) + "@" + RecordValue(surgeons[0]) + "@" +
                RecordValue(doctor) + "@";
            if (xFlag == "0") {
                Raise(rows, at(kWithout));
                append(kWithoutRecords, operation, link);
            }
            Raise(rows, at(kAll));
            if (xFlag == "1") {
                Raise(rows, at(kWith));
                if (kind) Raise(rows, at(*kind == kPlannedOperation ? kWithPlanned : kWithEmergency));
                // The phrase stands in both when nothing was expected and when the flag is "1" but
                // no type is filled in. It ends in "&" like any other item, so Lines() can split
                // it.
                std::string expected = yFlag == "1" ? Description(y, kExpected) : std::string();
                if (expected.empty()) expected = "Осложнений не ожидалось&";
                const std::string real = Description(x, kReal);
                // Collects the headings alone, for the list of operations, while real above also
                // carries the details for the comparison.
                std::string kinds;
                for (int type = 0; type < 6; ++type) {
                    if (!Present(x, kReal[type])) continue;
                    kinds += kTypeHeadings[type];
                    // An operation with complications of two types gets a record in both type
                    // tables. The address is written as the last field because these records go
                    // past append and leave their link lines empty.
                    types[type] += RecordValue(z[operationline::kDate]) + "@" + RecordValue(Field(x, 1)) + "@" +
                                   birth() + "@" + RecordValue(z[operationline::kName]) + "@" + link + "@^";
                }
                if (kinds.empty()) kinds = "Осложнения есть, но конкретно не указаны&";
                append(kRealFirst, expected + "@" + RecordValue(z[operationline::kName]) + "@" + real + "@", link);
                append(kComplicated, operation + RecordValue(Field(x, 1)) + "@" + birth() + "@" + kinds + "@", link);
            }
            // Independent of the real flag: an operation expected to have complications is listed
            // here whether or not any occurred. One with both flags "1" therefore appears in both
            // comparisons.
            if (yFlag == "1") {
                const std::string expected = Description(y, kExpected);
                std::string real = xFlag == "1" ? Description(x, kReal) : std::string();
                if (real.empty()) real = "Осложнений не случилось&";
                append(kExpectedFirst, real + "@" + RecordValue(z[operationline::kName]) + "@" + expected + "@", link);
            }
        }
    }
    for (int type = 0; type < 6; ++type) rows.SetString(at(kType1 + type), types[type]);
}

TWalkTally RunComplications(std::vector<std::string>* readLog) {
    // The four files tested only for presence are not among these: the loader marks in
    // TInpatientCase::present what the folder holds without reading it.
    constexpr unsigned kFiles = cfCard | cfOperations | cfComplications | cfExpected;
    std::optional<std::string> doctor;
    TInpatientRun run;
    run.frame.code = kComplicationsCode;
    run.frame.index = TIndexTiming::BeforeEmptyCheck;
    run.frame.everyRow = true;
    run.registryFiles = run.archiveFiles = kFiles;
    run.readLog = readLog;
    run.write = [&](const TInpatientPeriod& p) {
        // Looked up when the first period is written and kept for the rest of the run, so the
        // doctor's file is read at most once and every page names the same doctor.
        if (!doctor) doctor = AttendingDoctor();
        sys::TStringList rowsP, linksP, rowsA, linksA;
        // Fresh lists for each period, as WritePage counts lines from 0. The cases come from the
        // run's library, so a folder already loaded for an earlier period is not read again.
        BuildComplicationsTable(p.registry.Cases(RegistryPatientIds), *doctor, rowsP, linksP, p.notes);
        BusyStep();
        BuildComplicationsTable(p.archive.Cases(ArchivePatientIds), *doctor, rowsA, linksA, p.notes);
        BusyStep();
        WritePage(p.period.row, rowsP, linksP, rowsA, linksA);
    };
    return RunInpatientReport(run);
}

// Runs the report without a read log and ignores the returned tally.
void Act_vyborka_poExecute() { RunComplications(); }

}  // namespace tallyscope
