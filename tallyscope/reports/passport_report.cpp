/*
 * Turns the passport's counted cells into a report page and into table "30", and drives the run
 * that counts them. Act_vyborka_po_1Execute hands RunWalkedReport a counter and two callbacks:
 * prepare loads the code tables and the district lines and sizes the counter, finish writes one
 * period's page, table and archive. The callbacks share the icd table, the counter and the
 * district lines as locals of that function. Page and table look their numbers up through the same
 * CellValue, so they agree except in row 24, where the page prints a sum.
 */
#include "tallyscope/reports/passport_report.h"

#include <array>

#include "common/page_fragments.h"
#include "platform/db/table.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/cell_maps.h"
#include "tallyscope/reports/form_heading.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/icd_codes.h"
#include "tallyscope/reports/passport_count.h"
#include "tallyscope/reports/table_archives.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/settings_files.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

namespace {

const char* const kTable = "30";
const char* const kRule = "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>";
// Field k here, heading k below and value column k of a mapped row belong together, since the same
// index picks all three. A change of order in one list alone would put counts under the wrong
// heading or into the wrong field.
const char* const kValueFields[kForm30Columns] = {"ALL", "F_L", "R_L", "M_L_", "I_ALL", "I_1", "I_2_", "I_3"};
const char* const kHeadings[kForm30Columns] = {"Всего",          "Федеральные льготы", "Региона- льные льготы",
                                                "Муници- пальные льготы", "Инвалиды всего", "Инвалиды I группа",
                                                "Инвалиды II группа",     "Инвалиды III группа"};
const char* const kPrompt = "Нажмите кнопку \"Данные об участке\" и введите данные";
// The prompt lines are returned without the padding a short file gets, so this number has to stay
// above the highest district line index that AddPassportForm reads.
constexpr int kPromptLines = 11;

// Gives the cell number of each of the row's eight columns. The array starts at zeros and found at
// false before the map is asked, so a row the map leaves alone comes back as not found instead of
// with random numbers.
std::array<int, kForm30Columns> RowCells(int row, bool& found) {
    std::array<int, kForm30Columns> cells{};
    found = false;
    MapForm30Row(row, cells, found);
    return cells;
}

// Goes from form position to count in two steps: the row's map gives a cell number, and the list
// gives that cell's count. A row without a map counts 0. The column indexes the array unchecked,
// so it must be 0..7.
int CellValue(const TCountCellList& cells, int row, int column) {
    bool found = false;
    const std::array<int, kForm30Columns> map = RowCells(row, found);
    return found ? cells.Value(map[static_cast<size_t>(column)]) : 0;
}

// The caller passes the complete opening tag, because the width and colour differ from cell to
// cell; only the closing tag is fixed here. The content goes out as it stands, so it may carry
// markup such as <b>.
void AddCell(sys::TStringList& page, const std::string& open, const std::string& content) {
    page.Add(open);
    page.Add(content);
    page.Add("</td>");
}

// All the values share the one right-hand cell, a page line each. A line of the page source is no
// line break in HTML, so a value meant to start a new line brings its own <br>, as the second one
// of the working areas does.
void AddDistrictRow(sys::TStringList& page, const std::string& label, const std::vector<std::string>& values) {
    page.Add("<tr>");
    AddCell(page, "<td width=\"30%\" valign=\"top\">", label);
    page.Add("<td width=\"70%\" valign=\"top\">");
    for (const std::string& v : values) page.Add(v);
    page.Add("</td>");
    page.Add("</tr>");
}

}  // namespace

const std::vector<std::string>& PassportRowLabels() {
    static const std::vector<std::string> labels = {
        "Всего",
        "Мужчины",
        "Женщины",
        "Дети до одного года",
        "Дети до одного года мужчины",
        "Дети до одного года женщины",
        "Дети 1-2 года",
        "Дети 1-2 года мужчины",
        "Дети 1-2 года женщины",
        "Дети 3-6 лет",
        "Дети 3-6 лет мужчины",
        "Дети 3-6 лет женщины",
        "Дети 7-14 лет",
        "Дети 7-14 лет мужчины",
        "Дети 7-14 лет женщины",
        "Дети 15-17 лет",
        "Дети 15-17 лет мужчины",
        "Дети 15-17 лет женщины",
        "Взрослое население (18 и старше) всего",
        "Взрослое население (18 и старше) всего (мужчины)",
        "Взрослое население (18 и старше) всего (женщины)",
        "Трудоспособного возраста. всего",
        "Трудоспособного возраста. (мужчины)",
        "Трудоспособного возраста. (женщины)",
        "60 лет и старше. всего",
        "60 лет и старше. (мужчины)",
        "55-лет и старше. (женщины)",
        "Работающие. всего",
        "Работающие. (мужчины)",
        "Работающие. (женщины)",
        "Неработающие. всего",
        "Неработающие. (мужчины)",
        "Неработающие. (женщины)",
        "Пенсионеры. всего",
        "Пенсионеры. (мужчины)",
        "Пенсионеры. (женщины)",
        "Производственная вредность. (всего)",
        "Производственная вредность. (Мужчины)",
        "Производственная вредность. (Женщины)",
        "Группы риска",
        "Злоупотребление алкоголем. всего",
        "Злоупотребление алкоголем. (мужчины)",
        "Злоупотребление алкоголем. (женщины)",
        "Злоупотребление алкоголем. Дети до 18 лет. всего",
        "Злоупотребление алкоголем. Дети до 18 лет. (мужчины)",
        "Злоупотребление алкоголем. Дети до 18 лет. (женщины)",
        "Злоупотребление курением. всего",
        "Злоупотребление курением. (мужчины)",
        "Злоупотребление курением. (женщины)",
        "Злоупотребление курением. Дети до 18 лет. всего",
        "Злоупотребление курением. Дети до 18 лет. (мужчины)",
        "Злоупотребление курением. Дети до 18 лет. (женщины)",
        "Злоупотребление наркотиками. всего",
        "Злоупотребление наркотиками. (мужчины)",
        "Злоупотребление наркотиками. (женщины)",
        "Злоупотребление наркотиками. Дети до 18 лет. всего",
        "Злоупотребление наркотиками. Дети до 18 лет. (мужчины)",
        "Злоупотребление наркотиками. Дети до 18 лет. (женщины)",
        "Туберкулез. всего",
        "Туберкулез. (мужчины)",
        "Туберкулез. (женщины)",
        "Туберкулез. Дети до 18 лет. всего",
        "Туберкулез. Дети до 18 лет. (мужчины)",
        "Туберкулез. Дети до 18 лет. (женщины)",
        "Онкологические заболевания. всего",
        "Онкологические заболевания. (мужчины)",
        "Онкологические заболевания. (женщины)",
        "Онкологические заболевания. Дети до 18 лет. всего",
        "Онкологические заболевания. Дети до 18 лет. (мужчины)",
        "Онкологические заболевания. Дети до 18 лет. (женщины)",
        "Сахарный диабет. всего",
        "Сахарный диабет. (мужчины)",
        "Сахарный диабет. (женщины)",
        "Сахарный диабет. Дети до 18 лет. всего",
        "Сахарный диабет. Дети до 18 лет. (мужчины)",
        "Сахарный диабет. Дети до 18 лет. (женщины)"};
    return labels;
}

sys::TStringList PassportDistrictData() {
    sys::TStringList lines;
    if (!LoadSettingsFile(DistrictDataPath(), lines)) {
        // The same prompt stands in every field. As it is not "1", the row of the day hospital is
        // left out of the page in this case.
        for (int i = 0; i < kPromptLines; ++i) lines.Add(kPrompt);
        return lines;
    }
    // A file cut short prints what it has; part I never stops the passport.
    while (lines.Count() < districtdata::kLineCount) lines.Add("");
    return lines;
}

int PassportPageValue(const TCountCellList& cells, int row, int column) {
    // Row 24 adds up the two rows printed below it, men from 60 and women from 55: with 12 and 30
    // there, the page shows 42. WritePassportTable calls CellValue directly, so the table's record
    // for this row gets the row's own cell.
    if (row == 24) return CellValue(cells, 25, column) + CellValue(cells, 26, column);
    return CellValue(cells, row, column);
}

void AddPassportForm(sys::TStringList& page, const TCountCellList& cells, const sys::TStringList& district,
                     bool print) {
    namespace dd = districtdata;
    page.Add(kRule);
    AddOfficialFormHeading(page, "Форма № 030/у - ВОП<br>");

    page.Add("<div align=\"center\"><h1>");
    page.Add(print ? "ПАСПОРТ ВРАЧЕБНОГО УЧАСТКА ОБЩЕЙ (СЕМЕЙНОЙ) ВРАЧЕБНОЙ ПРАКТИКЕ"
                   : "ПАСПОРТ ВРАЧЕБНОГО УЧАСТКА ОБЩЕЙ (СЕМЕЙНОЙ) ВРАЧЕБНОЙ ПРАКТИКИ");
    page.Add("</h1></div>");

    page.Add("<b>I. Характеристика врачебного участка</b>");
    page.Add("<table width=\"100%\">");
    // The district lines are picked by fixed index, so the list must be long enough for each index
    // used here. PassportDistrictData sees to that by padding; a caller with a list of its own has
    // to do the same.
    AddDistrictRow(page, "<b>Местонахождение</b>", {district[dd::kAreaType] + " " + district[dd::kAddress]});
    AddDistrictRow(page, "<b>Наличие транспорта</b>", {district[dd::kTransport]});
    AddDistrictRow(page, "<b>Рабочие площади</b>",
                   {"кабинет: " + district[dd::kOffice], "<br>другие помещения: " + district[dd::kOtherRooms]});
    AddDistrictRow(page, "<b>Оснащенность</b>", {district[dd::kEquipment]});
    // The places of the day hospital, for a district that has one.
    if (district[dd::kDayHospital] == "1") AddDistrictRow(page, "<b>Дневной стационар</b>", {district[dd::kPlaces]});
    page.Add("</table><br>");

    page.Add("<b>II. Характеристика прикрепившегося контингента</b>");
    page.Add("<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">");
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    AddCell(page, "<td width=\"3%\" valign=\"top\">", "<b>№</b>");
    AddCell(page, "<td width=\"17%\" valign=\"top\">", "<b>Численность населения по возрасту и полу</b>");
    AddCell(page, "<td width=\"5%\" valign=\"top\">", std::string("<b>") + kHeadings[0] + "</b>");
    for (int k = 1; k < kForm30Columns; ++k)
        AddCell(page, "<td width=\"10%\" valign=\"top\">", std::string("<b>") + kHeadings[k] + "</b>");
    page.Add("</tr>");
    const std::vector<std::string>& labels = PassportRowLabels();
    for (int r = 0; r < kForm30Rows; ++r) {
        page.Add(r == 0 ? "<tr>" : "<tr >");
        AddCell(page, "<td width=\"3%\" valign=\"top\" bgcolor=\"#EEEEEE\">", "<b>" + sys::IntToStr(r + 1) + "</b>");
        AddCell(page, "<td width=\"17%\" valign=\"top\" bgcolor=\"#EEEEEE\">",
                "<b>" + labels[static_cast<size_t>(r)] + "</b>");
        // The values come through PassportPageValue and not CellValue, or row 24 would lose its
        // sum. Column 0 repeats the narrow width its heading has.
        for (int k = 0; k < kForm30Columns; ++k)
            AddCell(page, k == 0 ? "<td width=\"5%\" valign=\"top\">" : "<td width=\"10%\" valign=\"top\">",
                    "<b>" + sys::IntToStr(PassportPageValue(cells, r, k)) + "</b>");
        page.Add("</tr>");
    }
    page.Add("</table>");
}

void BuildPassportPage(sys::TStringList& page, const TCountCellList& cells, const sys::TStringList& district, int n) {
    common::AddHtmlHead(page);
    AddReportPageHeader(page, "po", n,
                        "Отчет по \"Паспорт участка (форма 0/30у - ВОП)\" ", "Дата состовления отчета: ");
    AddPassportForm(page, cells, district);
    AddReportPageFooter(page);
}

bool WritePassportTable(const TCountCellList& cells) {
    if (!sys::FileExists(LiveTablePath(kTable))) return false;
    // The pointer is used without a test, so kTable must be a code the form tables know. Its rows
    // supply the number and name of records that have to be added.
    const TFormTable& form = *FindFormTable(kTable);
    RewriteFormTable(kTable, [&](db::TTable& table) {
        table.First();
        // Records are matched to rows by position, not by their NUM field, so the table must stand
        // in row order. With 70 records, rows 0..69 are edited in place, and row 70 meets the end
        // and is appended.
        for (int r = 0; r < kForm30Rows; ++r) {
            if (table.Eof()) {
                // The installed table has every row; a damaged one gets them back.
                table.Append();
                table.FieldByName("NUM").SetAsInteger(form.rows[static_cast<size_t>(r)].number);
                table.FieldByName("NAME").SetAsString(form.rows[static_cast<size_t>(r)].name);
            } else {
                table.Edit();
            }
            for (int k = 0; k < kForm30Columns; ++k)
                table.FieldByName(kValueFields[k]).SetAsInteger(CellValue(cells, r, k));
            table.Post();
            table.Next();
        }
        ForgetLivePeriod(kTable);  // unknown from here until it is archived
    });
    return true;
}

void Act_vyborka_po_1Execute() {
    // The counter keeps a reference to icd, so icd is declared first and destroyed last. It is
    // still empty when the counter is built; prepare fills it. The callbacks hold these locals by
    // reference, which works because RunWalkedReport returns before they go out of scope.
    TIcdCodeTable icd;
    TPassportCounter counter(icd);
    sys::TStringList district;
    TWalkedReport report;
    report.frame.code = "po";
    report.frame.index = TIndexTiming::BeforeEmptyCheck;
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) {
        // The doctor line and the code tables are a must: without them the
        // run ends here, before any page or table is written.
        PhysicianLine();
        icd.Load(IcdTableFolder(), TIcdCodeTable::ptBlocks);
        RequireFormTablesFree({kTable});
        district = PassportDistrictData();
        // Gives the counter one cell list per period. Cells checks its index, so a period whose
        // index is not below this number would throw in finish.
        counter.Prepare(static_cast<int>(periods.size()));
    };
    report.counter = &counter;
    // The period carries two numbers: index picks the counter's cell list, row names the page. A
    // period with index 0 and row 3 writes the first list to page 3.
    report.finish = [&](const TWalkPeriod& period) {
        BusyStep();
        sys::TStringList page;
        BuildPassportPage(page, counter.Cells(period.index), district, period.row);
        page.SaveToFile(PeriodReportPagePath("po", period.row));
        sys::TSyncGroup once;  // the table, its archive and its period reach the disk together
        // The archive is made only when the live table was written. PeriodBegin and PeriodEnd are
        // not taken from the period argument, so they must already stand at this period when
        // finish is called.
        if (WritePassportTable(counter.Cells(period.index))) ArchiveFormTable(kTable, PeriodBegin, PeriodEnd);
        once.Sync();
    };
    // The trace names the last patient read; written once, when the run has
    // ended or stopped, rather than once per patient.
    auto trace = [&] {
        // An empty trace means that no patient's cards were read; the file is then left as it was.
        if (!counter.TraceLine().empty()) sys::TStringList{counter.TraceLine()}.SaveToFile(PassportTracePath());
    };
    try {
        RunWalkedReport(report);
    } catch (...) {
        // A failure to write the trace is dropped here, so that the caller gets the exception that
        // stopped the run and not a second one that hides it. After a run that ended normally,
        // such a failure does reach the caller.
        try {
            trace();
        } catch (...) {
        }
        throw;
    }
    trace();
}

}  // namespace tallyscope
