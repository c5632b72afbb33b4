/*
 * Counts the archived cases of a period into a table of 100 text rows and writes a page of seven
 * tables from it. RunSurgeryParams gives RunInpatientReport a callback that loads the disease
 * groups once, has BuildSurgeryParamsTable fill the rows and passes them to WritePage. The row
 * numbers bind the two halves: counting raises rows through the constants and layouts below, and
 * the section writers read them back the same way. A group row holds one "^"-terminated field per
 * item, so a field's position means the same item in the name row, the counter rows and the
 * group's lists.
 */
#include "tallyscope/inpatient/surgery_report.h"

#include <array>

#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/inpatient/inpatient_pages.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

namespace {

using common::HtmlText;

// Rows 0 to 64 belong to the five groups and rows 65 to 99 hold single values, so moving one block
// means moving its neighbours.
constexpr int kRowCount = 100;

// Where each group's rows stand: its name row, its counter rows and the
// reserved rows up to the next group.
struct TGroupLayout {
    int names, firstCounter, lastCounter, lastReserved;
};
// Rows 1 to 4 count the operated, the operated children, the died and the died children; rows 5 to
// 8 are reserved. Layouts must not overlap, because each group's text is written over its whole
// range from names to lastReserved.
constexpr TGroupLayout kPlanned{0, 1, 4, 8};
// In this layout and the next, even offsets from firstCounter count all the delivered and odd ones
// those later than 24 hours: 0 and 1 delivered, 2 and 3 operated, 4 and 5 operated and died, 6 and
// 7 not operated, 8 and 9 not operated and died.
constexpr TGroupLayout kEmergencyRows{9, 10, 19, 29};
constexpr TGroupLayout kUrgentRows{30, 31, 40, 50};
// Here and in the vascular layout, offset 0 counts patients, 1 the operated among them and 2 adds
// up their bed-days.
constexpr TGroupLayout kPurulentRows{51, 52, 54, 57};
constexpr TGroupLayout kVascularRows{58, 59, 61, 64};

// kAlive, kDied and kOperated each open three rows: total, planned, emergency, so deaths stand in
// 71, 72 and 73. kChildren is a distance, not a row: it carries rows 65 to 76 to 77 to 88, which
// end right before kBedDays.
constexpr int kAdmitted = 65, kPlannedAdmissions = 66, kEmergencyAdmissions = 67, kAlive = 68, kDied = 71,
              kOperated = 74, kChildren = 12, kBedDays = 89, kPostoperativeDeaths = 94, kComplicated = 95,
              kDaysToOperation = 96;

// The blank forms of a date. Testing for them before parsing keeps an undated record from being
// noted as unreadable.
bool NoDate(const std::string& text) { return text.empty() || text == "00.00.00" || text == "01.01.00"; }

// A file that raises an error on reading is treated like an absent one: found stays false and the
// list is empty.
std::vector<std::string> LinesOf(const std::string& path, bool& found) {
    std::string text;
    found = false;
    try {
        found = sys::TryReadFileBytes(path, text);
    } catch (const std::exception&) {
    }
    return found ? sys::SplitLines(text) : std::vector<std::string>{};
}

// The counts of one build, by row: a group row holds one number per item,
// the other rows one number.
struct TCounts {
    // Reserved group rows keep an empty vector, so they must not be passed to AddItem, which does
    // not check its indexes.
    std::array<std::vector<long long>, kRowCount> rows;
    std::string days;  // row 96
};

void AddItem(TCounts& counts, int row, size_t item, long long by = 1) {
    counts.rows[static_cast<size_t>(row)][item] += by;
}

// The name row gets numbers too, but they are not used: GroupRowText takes the names from the
// group itself.
void Layout(const TGroupLayout& l, size_t items, TCounts& counts) {
    for (int row = l.names; row <= l.lastCounter; ++row) counts.rows[static_cast<size_t>(row)].assign(items, 0);
}

// Three items counted 3, 0 and 5 give "3^0^5^", and a reserved row of the same group gives "^^^".
// A group without items gives an empty text. An item name must not contain "^", or the later
// fields would shift against the counters.
std::string GroupRowText(const TCounts& counts, const TSurgeryGroups::TGroup& group, const TGroupLayout& l, int row) {
    std::string text;
    for (size_t m = 0; m < group.items.size(); ++m) {
        if (row == l.names)
            text += group.items[m];
        else if (row <= l.lastCounter)
            text += sys::IntToStr(counts.rows[static_cast<size_t>(row)][m]);
        text += "^";
    }
    return text;
}

bool Matches(const std::vector<std::string>& lines, const std::string& code) {
    for (const std::string& line : lines)
        if (CodePrefixMatch(code, line)) return true;
    return false;
}

// ---------------------------------------------------------------- the page

std::string Value(const std::string& text) { return Centred(Bold(text)); }

void AddNumber(sys::TStringList& page, int number, bool coloured = true) {
    AddCell(page, "4%", Bold(sys::IntToStr(number)), coloured ? kDark : "");
}

// Leaves the table open: the caller adds the header row, the data rows and the closing tag.
// SentenceA chooses the wording that also names the quality indicators as a source.
void AddSectionStart(sys::TStringList& page, const std::string& anchor, const std::string& heading,
                     const std::string& title, bool sentenceA, const TSurgeryGroups::TGroup* group = nullptr) {
    page.Add(SectionHeading(anchor, heading));
    page.Add("<b>" + title + ".</b><br>" +
             (sentenceA ? " Таблица составляется только на базе архива.  Данные в таблице берутся из документов "
                          "\"Медицинская карта\", \"Описание операций\", \"Индикаторы качества\", входящего в каждую "
                          "историю болезни. В данной таблице отражаются только количественные характеристики"
                        : " Таблица составляется только на базе архива.  Данные в таблице берутся из документов "
                          "\"Медицинская карта\", \"Описание операций\", входящих в каждую историю болезни. В данной "
                          "таблице отражаются только количественные характеристики"));
    // What of the group's installed lists could not be used, said where its table stands.
    if (group)
        for (const std::string& gap : group->gaps) page.Add("<br><b>" + HtmlText(gap) + "</b>");
    page.Add(FramedTable(false));
}

// An empty row is not split at all, so a group without items yields no fields and its table gets
// no item rows.
sys::TStringList Fields(const sys::TStringList& rows, int row) {
    sys::TStringList fields;
    if (!rows[row].empty()) common::SplitString("^", rows[row], fields);
    return fields;
}

// A position past the end counts as 0. The field itself must be a number, since std::stoll throws
// on empty text; this is for counter rows, not for name or reserved rows.
long long FieldNumber(const sys::TStringList& fields, int m) {
    return m < fields.Count() ? std::stoll(fields[m]) : 0;
}

void AddWorkSection(sys::TStringList& page, const sys::TStringList& rows) {
    AddSectionStart(page, "cont6", "Работа врача", "Работа врача", true);
    AddHeaderRow(page, {{"4%", "№"}, {"36%", "Наименование"}, {"30%", "Общее количество"}, {"30%", "Дети"}});
    // The captions follow the order of rows 65 to 76, so caption and row number have to change
    // together. Caption 7, for instance, reads row 71 for all patients and row 83 for children.
    const char* const captions[12] = {"Поступило",
                                      "Поступило в плановом порядке",
                                      "Поступило в экстренном порядке",
                                      "Выписанно",
                                      "Выписанно из планово поступивших",
                                      "Выписанно из экстренно поступивших",
                                      "Летальность",
                                      "Летальность из планово поступивших",
                                      "Летальность из экстренно поступивших",
                                      "Оперировано",
                                      "Оперировано из планово поступивших",
                                      "Оперировано из экстренно поступивших"};
    for (int i = 0; i < 12; ++i) {
        page.Add("<tr>");
        AddNumber(page, i + 1);
        AddCell(page, "36%", Bold(captions[i]), kShaded);
        AddCell(page, "30%", Value(rows[kAdmitted + i]));
        AddCell(page, "30%", Value(rows[kAdmitted + kChildren + i]));
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

void AddMainSection(sys::TStringList& page, const sys::TStringList& rows) {
    AddSectionStart(page, "cont7", "Основные показатели работы врача", "Основные показатели работы врача", true);
    AddHeaderRow(page, {{"4%", "№"}, {"56%", "Наименование"}, {"40%", "Значение"}});
    // The divisor of the mean stay and of the operative activity, so both show "нет данных" when
    // it is 0. With 20 admitted, 250 bed-days give 12,5 and 5 operated give 25.
    const long long admitted = std::stoll(rows[kAdmitted]);
    const std::string none = "нет данных";
    // Bed-days per patient, not per hundred; the operative activity is a share in per cent.
    const std::string meanStay =
        admitted == 0 ? none : GeneralNumber(static_cast<double>(std::stoll(rows[kBedDays])) / admitted);
    const std::string activity =
        admitted == 0 ? none : GeneralNumber(static_cast<double>(std::stoll(rows[kOperated])) * 100 / admitted);
    std::string beforeOperation = none;
    // The row holds one field per patient whose days could be worked out, not one per admission.
    // "3^5^" gives 8 / 2 = 4; the check for an empty row also keeps the divisor above 0.
    if (!rows[kDaysToOperation].empty()) {
        sys::TStringList days;
        common::SplitString("^", rows[kDaysToOperation], days);
        long long sum = 0;
        for (const std::string& d : days)
            if (!d.empty()) sum += std::stoll(d);
        beforeOperation = GeneralNumber(static_cast<double>(sum) / days.Count());
    }
    const std::pair<const char*, std::string> values[10] = {{"Поступило", rows[kAdmitted]},
                                                             {"Выписанно", rows[kAlive]},
                                                             {"Проведено койко-дней", rows[kBedDays]},
                                                             {"Средний койко-день", meanStay},
                                                             {"Общая летальность", rows[kDied]},
                                                             {"Оперативная активность", activity},
                                                             {"После оперативная летальность", rows[kPostoperativeDeaths]},
                                                             {"Послеоперационные осложнения", rows[kComplicated]},
                                                             {"Койко-день до операции", beforeOperation},
                                                             {"Общая летальность", rows[kDied]}};
    for (int i = 0; i < 10; ++i) {
        page.Add("<tr>");
        AddNumber(page, i + 1, i != 7);
        AddCell(page, "56%", Bold(values[i].first), i != 7 ? kShaded : "");
        AddCell(page, "40%", Value(values[i].second));
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

// Reads counter rows 1 to 4 as the four number columns, in that order, and adds up each column for
// the closing line. The closing line is numbered one past the last item.
void AddPlannedSection(sys::TStringList& page, const sys::TStringList& rows, const TSurgeryGroups::TGroup& group) {
    AddSectionStart(page, "cont1", "Плановая хирургическая помощь", "Плановая хирургическая помощь", true, &group);
    AddHeaderRow(page, {{"4%", "Номер"}, {"34%", "Заболевания"}, {"15%", "Всего оперировано"},
                        {"15%", "Оперировано детей"}, {"15%", "Всего умерло"}, {"15%", "Умерло детей"}});
    const sys::TStringList names = Fields(rows, kPlanned.names);
    long long sums[4] = {0, 0, 0, 0};
    for (int m = 0; m < names.Count(); ++m) {
        page.Add("<tr>");
        AddNumber(page, m + 1);
        AddCell(page, "34%", Bold(HtmlText(names[m])));
        for (int k = 0; k < 4; ++k) {
            const long long v = FieldNumber(Fields(rows, kPlanned.firstCounter + k), m);
            sums[k] += v;
            AddCell(page, "15%", Value(sys::IntToStr(v)), k % 2 == 1 ? kShaded : "");
        }
        page.Add("</tr>");
    }
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, "4%", Bold(sys::IntToStr(names.Count() + 1)));
    AddCell(page, "34%", Centred(Bold("Итого")));
    for (long long s : sums) AddCell(page, "15%", Value(sys::IntToStr(s)));
    page.Add("</tr>");
    page.Add("</table></br>");
}

// Serves both delivery groups, which share one layout of ten counters and differ in captions and
// starting row. Each number cell shows two counts: all cases above, those later than 24 hours
// below.
void AddDeliverySection(sys::TStringList& page, const sys::TStringList& rows, const TGroupLayout& l, bool urgent,
                        const TSurgeryGroups::TGroup& group) {
    if (urgent)
        AddSectionStart(page, "cont3", "Ургентная хирургическая помощь - 14 основных групп заболеваний",
                        "Ургентная хирургическая помощь", true, &group);
    else
        AddSectionStart(page, "cont2", "Экстренная хирургическая помощь - 7 основных групп заболеваний",
                        "Экстренная хирургическая помощь", true, &group);
    AddHeaderRow(page, {{"4%", "Номер"},
                        {"24%", "Диагноз"},
                        {"12%", "Сроки доставки"},
                        {"12%", "Всего доставленно"},
                        {"12%", urgent ? "Не Оперировано" : "Не оперировано"},
                        {"12%", urgent ? "Не Оперировано (летальность)" : "Не оперировано (летальность)"},
                        {"12%", "Оперировано"},
                        {"12%", "Оперировано (летальность)"}});
    const sys::TStringList names = Fields(rows, l.names);
    const int base = l.firstCounter;  // the delivered, as row 10 of the emergency group
    // upper / lower rows, as offsets from the group's first counter
    const std::pair<int, int> pairs[5] = {{0, 1}, {6, 7}, {8, 9}, {2, 3}, {4, 5}};
    // The pairs follow the column order, not the row order: the not operated come before the
    // operated on the page but after them in the table. For the emergency group, column two reads
    // rows 16 and 17 and column four rows 12 and 13.
    for (int m = 0; m < names.Count(); ++m) {
        page.Add("<tr>");
        AddNumber(page, m + 1);
        AddCell(page, "24%", Bold(HtmlText(names[m])));
        AddCell(page, "12%", "Всего доставленно<br>Позже 24 часов", kShaded);
        for (int k = 0; k < 5; ++k) {
            const long long upper = FieldNumber(Fields(rows, base + pairs[k].first), m);
            const long long lower = FieldNumber(Fields(rows, base + pairs[k].second), m);
            // The div and b tags open in the first line and close in the second, so the two lines
            // must stay together.
            AddCellLines(page, "12%",
                         {"<div align=\"center\"><b>" + sys::IntToStr(upper), "<br>" + sys::IntToStr(lower) + "</b></div>"},
                         k % 2 == 0 ? kShaded : "");
        }
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

// Shows patients, operated and mean stay per item for the two groups counted by bed-days. An item
// without patients shows 0 as its mean, which avoids dividing by 0.
void AddStaySection(sys::TStringList& page, const sys::TStringList& rows, const TGroupLayout& l, bool vascular,
                    const TSurgeryGroups::TGroup& group) {
    if (vascular)
        AddSectionStart(page, "cont5", "Патология сосудов", "Патология сосудов", false, &group);
    else
        AddSectionStart(page, "cont4", "Гнойная хирургия", "Гнойная хирургия", false, &group);
    AddHeaderRow(page, {{"4%", "Номер"}, {"36%", "Наименование"}, {"20%", "Всего"}, {"20%", "Оперировано"},
                        {"20%", "Средние сроки лечения"}});
    const sys::TStringList names = Fields(rows, l.names);
    const sys::TStringList patients = Fields(rows, l.firstCounter), operated = Fields(rows, l.firstCounter + 1),
                           days = Fields(rows, l.firstCounter + 2);
    // Days and patients are summed separately for the closing line. Items with 2 patients and 10
    // days, and 8 patients and 16 days, have means 5 and 2, while the total is 26 / 10 = 2,6.
    long long allPatients = 0, allOperated = 0, allDays = 0;
    for (int m = 0; m < names.Count(); ++m) {
        const long long n = FieldNumber(patients, m), o = FieldNumber(operated, m), d = FieldNumber(days, m);
        allPatients += n;
        allOperated += o;
        allDays += d;
        page.Add("<tr>");
        AddNumber(page, m + 1);
        AddCell(page, "36%", Bold(HtmlText(names[m])));
        AddCell(page, "20%", Value(sys::IntToStr(n)), kShaded);
        AddCell(page, "20%", Value(sys::IntToStr(o)), kShaded);
        AddCell(page, "20%", Value(n == 0 ? "0" : GeneralNumber(static_cast<double>(d) / n)), kShaded);
        page.Add("</tr>");
    }
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, "4%", Bold(sys::IntToStr(names.Count() + 1)));
    AddCell(page, "36%", Centred(Bold("Итого")));
    AddCell(page, "20%", Value(sys::IntToStr(allPatients)));
    AddCell(page, "20%", Value(sys::IntToStr(allOperated)));
    // The mean stay of all the items' patients, not a sum of the items' means.
    AddCell(page, "20%", Value(allPatients == 0 ? "0" : GeneralNumber(static_cast<double>(allDays) / allPatients)));
    page.Add("</tr>");
    page.Add("</table></br>");
}

// Needs the complete table, because the sections index rows by absolute number and convert several
// with std::stoll, which fails on an empty text.
void WritePage(int n, const sys::TStringList& rows, const TSurgeryGroups& groups) {
    sys::TStringList page;
    common::AddHtmlHead(page);
    AddReportPageHeader(page, kSurgeryCode, n, "Отчет по хирургическим параметрам за период ",
                        "Дата состовления отчета ");
    page.Add("Отчет не является нормативным документом, а составляется программой для анализа деятельности врача по "
             "различным параметрам за отчетный период. Параметры данного отчета соответствуют параметрам годового "
             "отчета заведующего и могут быть основой для составления годового отчета врача, если такой необходим.  "
             "Отчет предназначен как для самоконтроля врача за свой деятельностью, так и для контроля заведующим "
             "отделением. Данные для анализа берутся как из нормативных документов (Медкарта и т.п.), так и из "
             "внутренних (Дневник, Описание операций, Индикаторы качества и т.п.). Результаты анализа представлены в "
             "виде таблиц. Описание заполнения полей таблицы приведено рядом с самой таблицей. Условно анализ разбит "
             "на следующие группы:");
    page.Add("<ul>");
    // Each anchor must equal the one its section passes to AddSectionStart, or the contents link
    // leads nowhere. The order is that of the sections on the page, not of the anchor numbers. The
    // texts close the link tag that the loop opens.
    const std::pair<const char*, const char*> contents[7] = {
        {"cont6", "<b>Работа врача</b></a> - Количественные характеристики"},
        {"cont7", "<b>Основные показатели работы врача</b></a> - Количественные характеристики"},
        {"cont1", "<b>Плановая хирургическая помощь</b></a> - Количественные параметры плановой хирургической помощи."},
        {"cont2",
         "<b>Экстренная хирургическая помощь</b></a> - Количественные характеристики по 7 основным группам "
         "заболеваний"},
        {"cont3", "<b>Ургентная хирургическая помощь</b></a> - Количественные характеристики по 14 группам заболеваний."},
        {"cont4", "<b>Гнойная хирургия</b></a> - Количественные характеристики"},
        {"cont5", "<b>Патология сосудов</b></a> - Количественные характеристики"}};
    for (const auto& [anchor, text] : contents) {
        page.Add("<li>");
        page.Add("<a href=\"#" + std::string(anchor) + "\">" + text);
        page.Add("</li>");
    }
    page.Add("</ul>");
    AddWorkSection(page, rows);
    AddMainSection(page, rows);
    AddPlannedSection(page, rows, groups.planned);
    AddDeliverySection(page, rows, kEmergencyRows, false, groups.emergency);
    AddDeliverySection(page, rows, kUrgentRows, true, groups.urgent);
    AddStaySection(page, rows, kPurulentRows, false, groups.purulent);
    AddStaySection(page, rows, kVascularRows, true, groups.vascular);
    AddReportPageFooter(page);
    page.SaveToFile(PeriodReportPagePath(kSurgeryCode, n));
}

}  // namespace

// Compares over the shorter of the two texts, so either may be the beginning of the other: code
// "K35.1" matches line "K35", and code "K35" matches line "K35.1", but "K36" does not. A blank
// line matches nothing, so blank lines in a list do no harm. An empty code would match any
// non-empty line, which is why callers test the code first.
bool CodePrefixMatch(const std::string& code, const std::string& line) {
    if (line.empty()) return false;
    const size_t n = std::min(code.size(), line.size());
    return code.compare(0, n, line, 0, n) == 0;
}

// Builds the five groups from the installed lists. What is missing does not stop the load: it
// becomes a gap text that the group's section prints above its table, and the group or item
// concerned counts nothing.
TSurgeryGroups TSurgeryGroups::Load() {
    TSurgeryGroups groups;
    const std::string base = ProgramFolder() + "\\Base";
    sys::TStringList names;
    names.LoadFromFile(base + "\\0.txt");
    auto load = [&](TGroup& group, const char* name, bool operations) {
        group.name = name;
        // The name is both the entry looked up in the list and the folder opened below, so the
        // spellings passed at the end must agree with what is installed, odd ones included.
        if (names.IndexOf(name) < 0) {
            group.gaps.push_back("Группа \"" + std::string(name) + "\" не найдена в списке " +
                                 DataRootPath(base + "\\0.txt") + ": таблица группы пуста");
            return;
        }
        const std::string folder = base + "\\" + name;
        bool found = false;
        group.items = LinesOf(folder + "\\0.txt", found);
        if (!found) {
            group.gaps.push_back("Нет списка группы " + DataRootPath(folder + "\\0.txt") + ": таблица группы пуста");
            return;
        }
        for (size_t m = 0; m < group.items.size(); ++m) {
            // Files are numbered from 0 by the item's place in the list, so reordering the list
            // means renaming them. The planned group compares operation names from the "1_" files;
            // the others compare codes from the "3_" files.
            const std::string file = folder + "\\" + (operations ? "1_" : "3_") + sys::IntToStr(static_cast<long long>(m)) + ".txt";
            // A list is added even when its file is missing, then an empty one, so that lines[m]
            // always belongs to items[m].
            group.lines.push_back(LinesOf(file, found));
            if (!found)
                group.gaps.push_back("Нет файла " + DataRootPath(file) + ": пункт \"" + group.items[m] + "\" не учтен");
        }
    };
    load(groups.planned, "Плановая хирургическая помощь", true);
    load(groups.emergency, "Зкстренная хирургическая помощь", false);
    load(groups.urgent, "Уренгентная хиругия", false);
    load(groups.purulent, "Гнойная хирургия", false);
    load(groups.vascular, "Патология сосудов", false);
    return groups;
}

// Goes through the cases once, raising numeric counters, and turns them into text at the end. The
// 100 rows are appended, so Rows must come in empty for row numbers and indexes to agree.
void BuildSurgeryParamsTable(const TCaseList& cases, const TSurgeryGroups& groups, sys::TDateTime periodEnd,
                             sys::TStringList& rows, TSkipNotes& notes) {
    TCounts counts;
    for (int row = kAdmitted; row < kRowCount; ++row) counts.rows[static_cast<size_t>(row)].assign(1, 0);
    Layout(kPlanned, groups.planned.items.size(), counts);
    Layout(kEmergencyRows, groups.emergency.items.size(), counts);
    Layout(kUrgentRows, groups.urgent.items.size(), counts);
    Layout(kPurulentRows, groups.purulent.items.size(), counts);
    Layout(kVascularRows, groups.vascular.items.size(), counts);
    auto raise = [&](int row, long long by = 1) { counts.rows[static_cast<size_t>(row)][0] += by; };

    // A case counts only if it has all six files and its card, operations and complications were
    // read. The outcome and final records may still be null here, so each use of them below is
    // guarded.
    for (const TInpatientCase* c : cases) {
        BusyStep();
        // Of kekd.txt only the presence counts.
        if (!c->Has(cfOutcome | cfCard | cfFinal | cfClinical | cfOperations | cfComplications) || !c->card ||
            !c->operations || !c->complications)
            continue;
        // Each figure takes the lines and fields it needs: one the case's
        // files lack, or cannot read, leaves out only the figures that need
        // it, and the case counts everywhere else.
        const std::string medcart = ShownCaseFile(*c, "medcart.txt");
        // Gives an empty text when CardLine returns null, so the tests below treat a missing line
        // like a blank one.
        auto line = [&](int i) {
            const std::string* text = CardLine(*c, i, notes);
            return text ? *text : std::string();
        };
        // Fields 20 (alive or not) and 3 (a postoperative death) of the outcome record.
        const std::string* alive = c->outcome ? FieldAt(*c->outcome, 20) : nullptr;
        if (c->outcome && !alive)
            notes.Record(ShownCaseFile(*c, "ik_hy.txt") + ": полей " + sys::IntToStr(c->outcome->Count()) + " вместо 24");
        // Null when the record was not read or ends too early; such a case is left out of the
        // postoperative deaths and still counts elsewhere.
        const std::string* death = c->outcome ? FieldAt(*c->outcome, 3) : nullptr;
        const std::string admissionText = line(inpatient_card::kAdmission);
        const std::string birthText = line(inpatient_card::kBirthDate);
        sys::TDateTime admission = 0, birth = 0;
        // These flags say whether a date can be used, and a failed conversion clears them. A blank
        // date is simply unknown and gets no note.
        bool admitted = !NoDate(admissionText), born = !birthText.empty();
        if (admitted && !ParseRecordDate(admissionText, admission)) {
            notes.Record(medcart + ", строка 14: дата поступления \"" + admissionText + "\" не читается");
            admitted = false;
        }
        if (born && !sys::TryStrToBirthDate(birthText, birth)) {
            notes.Record(medcart + ", строка 30: дата рождения \"" + birthText + "\" не читается");
            born = false;
        }
        // A patient born after the period's end is left out entirely, so this has to stand before
        // the first counter is raised. An unknown birth date does not exclude the case.
        if (born && !BornBy(birth, periodEnd)) continue;
        // A child only when both dates are read; else the case counts as an adult.
        bool child = false;
        if (born && admitted) {
            if (BornBy(birth, admission))
                child = CountingAge(birth, admission) < 18;
            else
                notes.Record(medcart + ": дата рождения позже даты поступления");
        }
        // A bed-day line that is no number counts as none.
        const std::string bedText = line(inpatient_card::kBedDays);
        long long bedDays = 0;
        // Remains true only for a usable number. The bed-day total and the purulent and vascular
        // groups both depend on it, so a case without bed-days is missing from those groups
        // altogether.
        bool bedDaysKnown = !bedText.empty();
        if (bedDaysKnown && !sys::TryStrToInt64(bedText, bedDays)) {
            notes.Record(medcart + ", строка 13: койко-дни \"" + bedText + "\" не число");
            bedDaysKnown = false;
        }
        // The way of admission, unknown when the card ends before it.
        const std::string* arrival = CardLine(*c, inpatient_card::kArrival, notes);
        const bool emergency = arrival && *arrival == kEmergencyArrival;
        const std::string hoursText = line(inpatient_card::kOnsetHours);
        // Empty when the final record was not read, which keeps the case out of the four groups
        // chosen by code.
        const std::string code = c->final ? (*c->final)[7] : std::string();
        long long hours = 0;
        bool hoursKnown = true;
        // The same condition as for the delivery groups below, so hours that would not be used are
        // neither converted nor noted.
        if (emergency && !code.empty() && !hoursText.empty() && !sys::TryStrToInt64(hoursText, hours)) {
            notes.Record(medcart + ", строка 35: часы от начала заболевания \"" + hoursText + "\" не число");
            hoursKnown = false;
        }
        // With no outcome field the case is neither alive nor died, so the two rows may add up to
        // less than the admitted.
        const bool died = alive && *alive != "Живой";
        bool operated = false;
        std::string firstOperation;
        for (const sys::TStringList& op : *c->operations) {
            if (!Performed(op)) continue;
            operated = true;
            // Takes the first performed operation that has a date, in the order of the file; the
            // dates are not compared with each other.
            if (firstOperation.empty() && !NoDate(op[operationline::kDate])) firstOperation = op[operationline::kDate];
        }

        // The first pass counts the patient, the second repeats the same rows 12 further on for a
        // child. An operated child who arrived as an emergency and died raises 65, 67, 71, 73, 74
        // and 76, then 77, 79, 83, 85, 86 and 88.
        for (int shift : {0, kChildren}) {
            if (shift && !child) continue;
            raise(kAdmitted + shift);
            // An unknown way of admission raises the totals but neither part, so planned and
            // emergency need not add up to the total. A known one that is not the emergency text
            // counts as planned.
            if (arrival) raise((emergency ? kEmergencyAdmissions : kPlannedAdmissions) + shift);
            if (alive) {
                const int status = died ? kDied : kAlive;
                raise(status + shift);
                if (arrival) raise(status + (emergency ? 2 : 1) + shift);
            }
            if (operated) {
                raise(kOperated + shift);
                if (arrival) raise(kOperated + (emergency ? 2 : 1) + shift);
            }
        }
        // The sum is tested before it is stored, so an oversized value leaves the total as it was.
        // Clearing the flag also keeps the value out of the group sums further down, so this step
        // must stay ahead of them.
        if (long long sum = 0; bedDaysKnown && __builtin_add_overflow(counts.rows[kBedDays][0], bedDays, &sum)) {
            notes.Record(medcart + ", строка 13: койко-дни \"" + bedText + "\" больше, чем можно учесть");
            bedDaysKnown = false;
        } else if (bedDaysKnown) {
            counts.rows[kBedDays][0] = sum;
        }
        if (death && *death != "нет") raise(kPostoperativeDeaths);
        // One marked entry is enough and the loop stops there, so the row counts patients, not
        // complications.
        for (const sys::TStringList& x : *c->complications) {
            if (x.Count() > 0 && x[0] == "1") {
                raise(kComplicated);
                break;
            }
        }
        // Needs both dates. An admission on the 1st with the operation on the 4th of the same
        // month adds "3^"; the page later averages these fields.
        if (!firstOperation.empty() && admitted) {
            sys::TDateTime day = 0;
            if (ParseRecordDate(firstOperation, day))
                counts.days += sys::IntToStr(static_cast<long long>(day - admission)) + "^";
            else
                notes.Record(ShownCaseFile(*c, "operation.txt") + ": дата операции \"" + firstOperation +
                             "\" не читается; койко-день до операции не учтен");
        }

        // The planned group: each planned operation whose refinement is one
        // of the item's operations.
        const TSurgeryGroups::TGroup& planned = groups.planned;
        // Counts operations rather than patients: two listed operations of one patient raise the
        // item twice, and an operation named in the lists of two items counts in both.
        for (size_t m = 0; m < planned.items.size(); ++m) {
            for (const sys::TStringList& op : *c->operations) {
                const std::string* kind = FieldAt(op, operationline::kKind);
                if (!Performed(op) || !kind || *kind != kPlannedOperation) continue;
                bool listed = false;
                // AnsiSameText compares whole names without regard to case; unlike the codes, a
                // beginning is not enough.
                for (const std::string& line : planned.lines[m]) listed = listed || sys::AnsiSameText(line, op[operationline::kRefinement]);
                if (!listed) continue;
                AddItem(counts, 1, m);
                if (child) AddItem(counts, 2, m);
                if (died) AddItem(counts, 3, m);
                if (died && child) AddItem(counts, 4, m);
            }
        }
        // Emergency cases need a code and a non-blank onset time even for the figures that do not
        // depend on the hours.
        if (!code.empty() && emergency && !hoursText.empty()) {
            // Hours that are no number leave out the later-than-24-hours figures alone.
            for (const auto& [group, l] : {std::pair{&groups.emergency, kEmergencyRows}, std::pair{&groups.urgent, kUrgentRows}}) {
                for (size_t m = 0; m < group->items.size(); ++m) {
                    if (!Matches(group->lines[m], code)) continue;
                    const int b = l.firstCounter;  // 10: delivered
                    // The first pass counts the case, the second counts it again one row further
                    // on when it came later than 24 hours; exactly 24 is not late. In the
                    // emergency group, 30 hours, operated and alive raises rows 10 to 13; not
                    // operated and died raises 10, 11 and 16 to 19.
                    for (int late : {0, 1}) {
                        if (late && (!hoursKnown || hours <= 24)) continue;
                        AddItem(counts, b + late, m);
                        if (operated) {
                            AddItem(counts, b + 2 + late, m);
                            if (died) AddItem(counts, b + 4 + late, m);
                        } else {
                            AddItem(counts, b + 6 + late, m);
                            if (died) AddItem(counts, b + 8 + late, m);
                        }
                    }
                }
            }
        }
        // Patients and bed-days are raised together so that the page's mean divides days by the
        // very patients they belong to. The way of admission plays no part here.
        if (!code.empty() && bedDaysKnown) {
            for (const auto& [group, l] : {std::pair{&groups.purulent, kPurulentRows}, std::pair{&groups.vascular, kVascularRows}}) {
                for (size_t m = 0; m < group->items.size(); ++m) {
                    if (!Matches(group->lines[m], code)) continue;
                    AddItem(counts, l.firstCounter, m);
                    AddItem(counts, l.firstCounter + 2, m, bedDays);
                    if (operated) AddItem(counts, l.firstCounter + 1, m);
                }
            }
        }
    }

    // From here the counters become text, and a row's index in this vector is its final row
    // number.
    std::vector<std::string> text(kRowCount);
    for (const auto& [group, l] : {std::pair{&groups.planned, kPlanned}, std::pair{&groups.emergency, kEmergencyRows},
                                   std::pair{&groups.urgent, kUrgentRows}, std::pair{&groups.purulent, kPurulentRows},
                                   std::pair{&groups.vascular, kVascularRows}})
        for (int row = l.names; row <= l.lastReserved; ++row) text[static_cast<size_t>(row)] = GroupRowText(counts, *group, l, row);
    for (int row = kAdmitted; row < kRowCount; ++row) text[static_cast<size_t>(row)] = sys::IntToStr(counts.rows[static_cast<size_t>(row)][0]);
    // Replaces the 0 that the loop above wrote into row 96, so it has to follow that loop. When no
    // case had usable dates the text stays empty, and the page shows "нет данных".
    text[kDaysToOperation] = counts.days;
    text[98] = text[99] = "";
    for (const std::string& line : text) rows.Add(line);
}

// The registry's files stay at 0, so only archived cases are read and counted. Clinical files are
// not requested here, since the count needs just their presence.
TWalkTally RunSurgeryParams(std::vector<std::string>* readLog) {
    constexpr unsigned kFiles = cfCard | cfFinal | cfOutcome | cfOperations | cfComplications;
    std::optional<TSurgeryGroups> groups;
    TInpatientRun run;
    run.frame.code = kSurgeryCode;
    run.frame.index = TIndexTiming::BeforeEmptyCheck;
    run.frame.busy = TBusyTiming::BeforeIndex;
    run.frame.everyRow = true;
    run.archiveFiles = kFiles;
    run.readLog = readLog;
    run.write = [&](const TInpatientPeriod& p) {
        // Loaded when the first page is written and kept for the remaining periods, so all pages
        // of a run use the same lists.
        if (!groups) groups = TSurgeryGroups::Load();
        sys::TStringList rows;
        // ArchivePatientIds already holds this period's patients, because RunInpatientReport sets
        // it right before calling the writer.
        BuildSurgeryParamsTable(p.archive.Cases(ArchivePatientIds), *groups, p.period.end, rows, p.notes);
        BusyStep();
        WritePage(p.period.row, rows, *groups);
    };
    return RunInpatientReport(run);
}

void Act_vyborka_hpExecute() { RunSurgeryParams(); }

}  // namespace tallyscope
