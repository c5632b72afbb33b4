/*
 * Produces a physician's work diary: 25 text columns for each day and a row of totals, written
 * both as an HTML page and into a form table. TDiaryCounter holds one TDiaryPeriod per report
 * period; Prepare creates its cells and Count fills them patient by patient. DiaryColumns then
 * turns the cells into texts, and DiaryColumnsOfDays adds the totals. BuildDiaryPage and
 * WriteDiaryTable take the same TDiaryColumns, so page and table show the same figures. Prepare
 * must run before Count, and a period's columns are made only after its patients have been
 * counted.
 */
#include "tallyscope/reports/diary_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/page_fragments.h"
#include "platform/db/table.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/reports/table_archives.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

namespace {

// The calls here on the live table and on its archive all pass this code, so they concern the same
// table.
const char* const kTable = "39";

// Positions in the 25 columns (column c at c - 1).
constexpr int kDate1 = 0, kAmbulatoryHours = 1, kAmbulatoryVisits = 2, kAdults = 3, kChildren = 4, kHomeHours = 5,
              kDispensaryHours = 9, kDate2 = 13, kOtherHours = 23, kDayHours = 24;
// The columns that hold texts such as "1:05". This list decides how a column is totalled and which
// type its table field is written as. The day's total hours are not in it, as DiaryColumnsOfDays
// handles them apart and the table does not store them.
constexpr int kHoursColumns[] = {kAmbulatoryHours, kHomeHours, kDispensaryHours, kOtherHours};

bool IsHoursColumn(int c) {
    for (int h : kHoursColumns)
        if (c == h) return true;
    return false;
}

// Indexed by column position. Part 1 prints positions 0 to 12 and part 2 positions 13 to 24, so
// the date stands twice, at the head of each part.
const char* const kCaptions[kDiaryColumns] = {"Число месяца",
                                              "Прора- ботано часов на амбула- торном приеме",
                                              "Число посеще- ний на амбула- торном приеме (всего)",
                                              "В том числе по поводу заболев. Взрослые",
                                              "В том числе по поводу заболев. Дети",
                                              "Прора- ботано часов по помощи на дому",
                                              "Сделано посеще- ний по помощи на дому",
                                              "По поводу заболе- ваний. Дети",
                                              "Профи- лакти- ческих и патро- нажных. Дети",
                                              "Прора- ботано часов по профи- лактике",
                                              "По поводу острых заболев.",
                                              "При обостр. хрон. заболев.",
                                              "Профи- лакти- ческих",
                                              "Число месяца",
                                              "Опера- ций",
                                              "Манипу- ляций",
                                              "Наблю- дений",
                                              "несчаст. случаев, травм, отравле- ний",
                                              "внезап- ных заболев. и состояний",
                                              "Родов и пато- логии бере- менности",
                                              "прочие",
                                              "по гигие- нич. воспит. населе- ния",
                                              "реаби- лита- ционные",
                                              "Прора- ботано часов на прочих работах",
                                              "Всего прора- ботано часов за день"};

// Hours and minutes of an hours text ("1:05", "12:5"); "0" and others give none.
bool SplitHours(const std::string& text, long long& hours, long long& minutes) {
    if (text == "0") return false;
    // Minutes above 59 pass: "1:75" gives 1 and 75, and the callers carry the excess into the
    // hours. Negative numbers are not refused here either.
    const size_t colon = text.find(':');
    int h = 0, m = 0;
    if (colon == std::string::npos || !sys::TryStrToInt(text.substr(0, colon), h) ||
        !sys::TryStrToInt(text.substr(colon + 1), m))
        return false;
    // Written only once both numbers have been read, so a refused text leaves the caller's values
    // as they were.
    hours = h;
    minutes = m;
    return true;
}

// Sum of the four visit kinds' cells of a list on a day.
int AllKinds(const TDiaryPeriod& p, TCountCellList TDiaryDayCells::*list, int day) {
    // Fits only lists that CreateDiaryCells fills for each kind, such as Manipulations; Adults,
    // for one, has cells for ambulatory visits alone.
    int n = 0;
    for (const TDiaryDayCells& kind : p.kinds) n += (kind.*list).Value(day);
    return n;
}

// The content goes in unescaped, because the callers pass markup.
void AddCell(sys::TStringList& page, const std::string& content) {
    page.Add("<td width=\"7%\" valign=\"top\">");
    page.Add(content);
    page.Add("</td>");
}

std::string Centred(const std::string& value) { return "<div align=\"center\"><b>" + value + "</b></div>"; }

// One part's table: columns First to Last (0-based) of the days and totals.
void AddDiaryTable(sys::TStringList& page, const std::vector<std::vector<std::string>>& days,
                   const std::vector<std::string>& totals, int first, int last) {
    page.Add("<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">");
    page.Add("<tr >");
    for (int c = first; c <= last; ++c) AddCell(page, std::string("<b>") + kCaptions[c] + "</b>");
    page.Add("</tr>");
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    // Numbers are positions plus one, so the second part goes on with 14 where the first ended
    // with 13.
    for (int c = first; c <= last; ++c) AddCell(page, Centred(sys::IntToStr(c + 1)));
    page.Add("</tr>");
    // Each row must reach position last, as [] checks no bounds. Without days only the two heading
    // rows and the totals remain.
    for (const std::vector<std::string>& day : days) {
        page.Add("<tr >");
        for (int c = first; c <= last; ++c) AddCell(page, Centred(day[static_cast<size_t>(c)]));
        page.Add("</tr>");
    }
    page.Add("<tr bgcolor=\"#EEEEEE\">");
    for (int c = first; c <= last; ++c) AddCell(page, Centred(totals[static_cast<size_t>(c)]));
    page.Add("</tr>");
    page.Add("</table>");
}

// The table keeps a day without hours as "0:0".
std::string TableHours(const std::string& text) { return text == "0" ? "0:0" : text; }

}  // namespace

bool IsDiaryHoursColumn(int c) { return IsHoursColumn(c); }

void TDiaryCounter::Prepare(const std::vector<TWalkPeriod>& periods) {
    // Drops the counts of an earlier run. Count finds a period by its index, so the index must be
    // the period's place in this vector.
    periods_.clear();
    for (const TWalkPeriod& p : periods) {
        auto period = std::make_unique<TDiaryPeriod>(p.begin, p.end);
        // Each kind gets its cells even if no patient had such a visit, because DiaryDayColumns
        // reads all four.
        for (int k = 0; k < kVisitKinds; ++k) CreateDiaryCells(k, period->days, period->kinds[static_cast<size_t>(k)]);
        period->operations.AddCells(period->days.Count());
        periods_.push_back(std::move(period));
    }
}

void TDiaryCounter::Count(TPatient& patient, const TWalkPeriod& period) {
    TDiaryPeriod& p = *periods_.at(static_cast<size_t>(period.index));
    // A period whose end lies before its beginning has no days and no cells to count into.
    if (p.days.Count() == 0) return;
    // The period filter's lists: a kind's visits are read for the patients
    // who had one in the period, operations for those with an ambulatory one.
    const unsigned kinds = VisitKindsInPeriod(patient, period.begin, period.end);
    // A card whose birth date lies after the period's end: not yet born
    // then, and the period counts nothing of his. One whose date does not
    // read counts as before (the age readers tell of the date).
    if (kinds == 0 || patient.NotBornBy(period.end)) return;
    // Mask 3, for example, reads the records of kinds 0 and 1 and leaves the others unopened.
    for (int k = 0; k < kVisitKinds; ++k)
        if (kinds & (1u << k)) ReadDiaryDaysOf(patient, k, p.days, today_, p.kinds[static_cast<size_t>(k)]);
    if (kinds & (1u << dtAmbulatory)) ReadOperationDaysOf(patient, p.days, p.operations);
}

// Visits of 20 and 45 minutes add up to 65 / 1440 of a day, which gives "1:05".
std::string DiaryHoursText(const TCountCellList& durations, int day) {
    double sum = 0;
    for (const std::string& entry : durations.Entries(day)) {
        const double d = DiaryDuration(entry);
        // A visit whose end is not after its start adds no time and takes none from the others.
        if (d > 0) sum += d;
    }
    // Rounded once, after the sum. Fractions such as 20 / 1440 have no exact binary form, so
    // cutting off the remainder could lose a minute.
    const long long minutes = std::llround(sum * 1440.0);
    // "0" without a colon is the mark of a day without hours that SplitHours and TableHours look
    // for.
    if (minutes <= 0) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes / 60, minutes % 60);
    return text;
}

// Adds hours and minutes apart and carries at the end: "1:40", "0" and "2:35" give 3 hours and 75
// minutes, thus "4:15". If no text holds hours, the result is "0:00", not "0".
std::string DiaryHoursSum(const std::vector<std::string>& texts) {
    long long hours = 0, minutes = 0;
    for (const std::string& text : texts) {
        long long h = 0, m = 0;
        if (!SplitHours(text, h, m)) continue;
        hours += h;
        minutes += m;
    }
    // Two-digit minutes, as the day cells print them (1:05).
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld", hours + minutes / 60, minutes % 60);
    return text;
}

// Differs from DiaryHoursSum only for an empty list, that is for a period without days.
std::string DiaryHoursTotal(const std::vector<std::string>& texts) {
    return texts.empty() ? "0" : DiaryHoursSum(texts);
}

// Needs the cells of all four kinds and of the operations. Positions are those of the captions,
// and the hours columns must be set before the day's total is formed from them.
std::vector<std::string> DiaryDayColumns(const TDiaryPeriod& p, int day) {
    const TDiaryDayCells& a = p.kinds[dtAmbulatory];
    const TDiaryDayCells& h = p.kinds[dtHomeVisit];
    const TDiaryDayCells& d = p.kinds[dtDispensaryVisit];
    const TDiaryDayCells& q = p.kinds[dtPreventive];
    auto n = [](int v) { return sys::IntToStr(v); };
    const std::string date = sys::DateToStr(p.days.Begin() + day);
    std::vector<std::string> c(kDiaryColumns);
    c[0] = date;
    c[1] = DiaryHoursText(a.Durations, day);
    // Each counted visit left one entry in Durations, so the number of entries is the number of
    // visits.
    c[2] = n(a.Durations.Value(day));
    c[3] = n(a.Adults.Value(day));
    // The rest after the adults, so this column and the one before it add up to the ambulatory
    // visits.
    c[4] = n(a.Durations.Value(day) - a.Adults.Value(day));
    c[5] = DiaryHoursText(h.Durations, day);
    c[6] = n(h.Durations.Value(day));
    c[7] = n(h.ChildIllness.Value(day));
    c[8] = n(h.ChildPrevention.Value(day));
    c[9] = DiaryHoursText(d.Durations, day);
    // Only ambulatory and home visits enter here; the other two kinds have no cells in these
    // lists.
    c[10] = n(a.AcuteCases.Value(day) + h.AcuteCases.Value(day));
    c[11] = n(a.ChronicCases.Value(day) + h.ChronicCases.Value(day));
    c[12] = n(d.Durations.Value(day));
    c[13] = date;
    c[14] = n(p.operations.Value(day));
    c[15] = n(AllKinds(p, &TDiaryDayCells::Manipulations, day));
    c[16] = n(AllKinds(p, &TDiaryDayCells::Observations, day));
    c[17] = n(AllKinds(p, &TDiaryDayCells::Accidents, day));
    c[18] = n(AllKinds(p, &TDiaryDayCells::SuddenIllness, day));
    c[19] = n(AllKinds(p, &TDiaryDayCells::Childbirth, day));
    c[20] = n(AllKinds(p, &TDiaryDayCells::OtherEmergencies, day));
    c[21] = n(AllKinds(p, &TDiaryDayCells::HygieneEducation, day));
    c[22] = n(AllKinds(p, &TDiaryDayCells::Rehabilitation, day));
    // Hours on other work: the preventive visits, which no other column holds.
    c[23] = DiaryHoursText(q.Durations, day);
    // "1:05", "0:40", "0" and "0" give "1:45". A day without hours shows "0:00" here, though its
    // single columns show "0".
    c[24] = DiaryHoursSum({c[1], c[5], c[9], c[23]});
    return c;
}

TDiaryColumns DiaryColumns(const TDiaryPeriod& p) {
    std::vector<std::vector<std::string>> days;
    for (int i = 0; i < p.days.Count(); ++i) days.push_back(DiaryDayColumns(p, i));
    return DiaryColumnsOfDays(std::move(days));
}

// Brings an hours text into the form of DiaryHoursText: "1:75" is 135 minutes and becomes "2:15",
// while "0:0", as the table keeps a day without hours, becomes "0" again.
std::string DiaryHoursOfText(const std::string& text) {
    long long h = 0, m = 0;
    // The order matters: the signs can be tested only after SplitHours has filled both numbers. A
    // text without exactly one colon, such as "1:2:3", gives "0".
    if (std::count(text.begin(), text.end(), ':') != 1 || !SplitHours(text, h, m) || h < 0 || m < 0) return "0";
    const long long minutes = h * 60 + m;
    if (minutes == 0) return "0";
    char out[48];
    std::snprintf(out, sizeof out, "%lld:%02lld", minutes / 60, minutes % 60);
    return out;
}

// Each row must hold kDiaryColumns texts, since the columns are read by position without a check.
TDiaryColumns DiaryColumnsOfDays(std::vector<std::vector<std::string>> dayColumns) {
    TDiaryColumns columns;
    columns.days = std::move(dayColumns);
    // The rows were moved out of the parameter, so from here on they are read through the result.
    const std::vector<std::vector<std::string>>& days = columns.days;
    std::vector<std::string>& totals = columns.totals;
    totals.resize(kDiaryColumns);
    for (int c = 0; c < kDiaryColumns; ++c) {
        if (c == kDate1 || c == kDate2) {
            totals[static_cast<size_t>(c)] = "Итого";
            continue;
        }
        std::vector<std::string> column;
        for (const std::vector<std::string>& day : days) column.push_back(day[static_cast<size_t>(c)]);
        // Stands before the integer branch on purpose: this column is not among kHoursColumns and
        // would otherwise reach StrToInt with a text such as "7:30".
        if (c == kDayHours) {
            totals[static_cast<size_t>(c)] = DiaryHoursSum(column);
        } else if (IsHoursColumn(c)) {
            totals[static_cast<size_t>(c)] = DiaryHoursTotal(column);
        } else {
            long long sum = 0;
            for (const std::string& v : column) sum += sys::StrToInt(v);
            totals[static_cast<size_t>(c)] = std::to_string(sum);
        }
    }
    return columns;
}

void BuildDiaryPage(sys::TStringList& page, const TDiaryColumns& columns, int n) {
    common::AddHtmlHead(page);
    AddReportPageHeader(page, "ik", n, "Отчет по работе врача общей практики за период ",
                        "Дата состовления дневника ");
    page.Add("<b>Содержание</b>");
    page.Add("<ul>");
    // The links point to cont1 and cont2, the anchors that the loop over the parts builds from its
    // number.
    for (const char* item :
         {"<a href=\"#cont1\"><b>Дневник работы 0/39у-ВОП. 1 часть</b></a> - Количественные характеристики работы "
          "врача общей практики.",
          "<a href=\"#cont2\"><b>Дневник работы 0/39у-ВОП. 2 часть</b></a> - Количественные характеристики работы "
          "врача общей практики."}) {
        page.Add("<li>");
        page.Add(item);
        page.Add("</li>");
    }
    page.Add("</ul>");
    for (int part = 1; part <= 2; ++part) {
        const std::string k = sys::IntToStr(part);
        page.Add("<a name=\"cont" + k + "\"><a href=\"#cont0\"><h1>Дневник работы 0/39у-ВОП " + k +
                 " часть</h1></a>");
        page.Add("<b>Дневник работы 0/39у-ВОП. " + k +
                 " часть</b><br>  Данные в таблице берутся из дневниковых записей, входящих в каждую амбулаторную "
                 "карту. В данной таблице отражаются только количественные характеристики");
        if (part == 1)
            AddDiaryTable(page, columns.days, columns.totals, 0, 12);
        else
            AddDiaryTable(page, columns.days, columns.totals, 13, 24);
    }
    AddReportPageFooter(page);
}

bool WriteDiaryTable(const TDiaryColumns& columns) {
    // Without the live table nothing is written, and the false result keeps the caller from
    // archiving.
    if (!sys::FileExists(LiveTablePath(kTable))) return false;
    RewriteFormTable(kTable, [&](db::TTable& table) {
        // Emptied whole, so that the rows of earlier periods leave nothing behind.
        table.EmptyTable();
        for (const std::vector<std::string>& c : columns.days) {
            table.Append();
            table.FieldByName("DATE").SetAsString(c[kDate1]);
            // N2 .. N13 are columns 2 to 13, N14 .. N23 columns 15 to 24.
            for (int f = 2; f <= 23; ++f) {
                // N13 takes position 12 and N14 position 14, which skips the repeated date at 13.
                // N23 takes position 23, so the day's total hours are not stored.
                const int column = (f <= 13 ? f : f + 1) - 1;
                db::TField& field = table.FieldByName("N" + sys::IntToStr(f));
                if (IsHoursColumn(column))
                    field.SetAsString(TableHours(c[static_cast<size_t>(column)]));
                else
                    field.SetAsInteger(sys::StrToInt(c[static_cast<size_t>(column)]));
            }
            table.Post();
        }
        ForgetLivePeriod(kTable);  // unknown from here until it is archived
    });
    return true;
}

void Act_vyborka_ikExecute() {
    // One date for the whole run, at which the counter has every patient's age worked out.
    TDiaryCounter counter(sys::Date());
    TWalkedReport report;
    report.frame.code = "ik";
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) {
        // Both checks come before the cells are made, so that a run that cannot be finished stops
        // before patients are counted.
        PhysicianLine();  // without the doctor line no page is written
        RequireFormTablesFree({kTable});
        counter.Prepare(periods);
    };
    report.counter = &counter;
    report.finish = [&](const TWalkPeriod& period) {
        const TDiaryColumns columns = DiaryColumns(counter.Period(period.index));
        sys::TStringList page;
        BuildDiaryPage(page, columns, period.row);
        // The page is saved before the table is touched, so it exists even when there is no live
        // table.
        page.SaveToFile(PeriodReportPagePath("ik", period.row));
        sys::TSyncGroup once;  // the table, its archive and its period reach the disk together
        // The archive is labelled from PeriodBegin and PeriodEnd, not from the period passed in,
        // so the two must hold this period's dates while finish runs.
        if (WriteDiaryTable(columns)) ArchiveFormTable(kTable, PeriodBegin, PeriodEnd);
        once.Sync();
    };
    RunWalkedReport(report);
}

}  // namespace tallyscope
