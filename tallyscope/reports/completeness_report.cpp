/*
 * Finds visits whose records are not properly filled in and writes, for each period, a page with
 * the district profile and one table per visit kind. The walk calls the counter for a patient and
 * a period, and the counter stores rows under the period's index. When a period is finished, its
 * stored data is turned into a page and saved. Prepare must size the periods before the first
 * count. The counter also collects the visited folders, which are saved as a trace at the end of
 * the run.
 */
#include "tallyscope/reports/completeness_report.h"

#include "common/page_fragments.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/reports/record_lines.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

namespace {

const char* const kRule = "<hr align=\"left\" width=\"40%\" size=\"1\" noshade>";

const char* const kPurpose =
    "Назначение данного отчета проанализировать заполнение Вашей документации.Цель отчета помочь Вам не потонуть в "
    "море информации генереруемой программами. В данном отчете контролируется заполнение документов, необходимых для "
    "генерации отчетов по всем основным документам. Если в данном отчете все таблицы пустые, то в отчетах объективная "
    "количественная информация. На качественные таблицы, заполненость исходных документов влияет только в смысле "
    "пропуска некоторых, незаполненных карточек.";

// Table titles and count labels by TVisitCaption.
const char* const kTitles[4] = {"Таблица незаполненных амбулаторных осмотров.", "Таблица незаполненных домашних осмотров.",
                                "Таблица незаполненных диспансерных осмотров.",
                                "Таблица незаполненных профилактических осмотров."};
// Each text ends with a space because the count is appended to it directly.
const char* const kLabels[4] = {"Всего неправильно оформленных амбулаторных осмтров ",
                                "Всего неправильно оформленных домашних осмотров ",
                                "Всего неправильно оформленных диспансерных осмтров ",
                                "Всего неправильно оформленных профилактических осмтров "};

}  // namespace

// Works on one period per call, so the same patient is read again for his other periods. The
// profile is counted before any early return, which keeps patients without visits in the district
// figures.
void TCompletenessCounter::Count(TPatient& patient, const TWalkPeriod& period) {
    TCompletenessPeriod& p = periods_.at(static_cast<size_t>(period.index));
    p.profile.Count(patient, today_, period.end);
    // Recorded ahead of the checks below, so a folder is traced even when it adds no visit. With
    // three periods it can appear three times.
    trace_.push_back(patient.Folder());
    const unsigned kinds = VisitKindsInPeriod(patient, period.begin, period.end);
    // The visit tables need no age: a birth date that does not read leaves
    // the patient's visits in.
    if (!kinds || patient.NotBornBy(period.end)) return;
    // A record too old to hold line 28 is never listed.
    ForEachVisitInPeriod(
        patient, period, kinds, visitline::kNextVisit + 1,
        [&](int kind, const TIndexEntry& e, const TRecordLines& record) {
            // The kind is used as an unchecked index into the four lists, so it must be 0 to 3.
            // The date comes from the index entry, not from the record being tested.
            if (IsIncompleteVisit(record, e.dateText))
                p.incomplete[static_cast<size_t>(kind)].push_back(ReadVisitRow(patient, record, e.dateText));
        },
        TShortRecord::silent);
}

void BuildCompletenessPage(sys::TStringList& page, const TCompletenessPeriod& period, int n) {
    common::AddHtmlHead(page);
    AddReportPageHead(page, "cd", n, {"Текущий отчет " + TodayText() + " <br>", PhysicianLine()});
    page.Add(kPurpose);
    page.Add(kNavigationNote);
    page.Add(kRule);
    page.Add("<h1>Количество обрабатываемых карточек</h1>");
    page.Add("<table width=\"100%\" >");
    AddProfileRows(page, period.profile);
    // The total is summed in advance because its row stands above the tables. Lists of 2, 0, 1 and
    // 0 visits give 3.
    int incomplete = 0;
    for (const std::vector<TVisitRow>& rows : period.incomplete) incomplete += static_cast<int>(rows.size());
    AddProfileRow(page, "<b>Всего не правильно оформленных документов за период</b>", incomplete);
    page.Add("</table>");
    page.Add(kRule);
    page.Add("<a name=\"cont1\"><h1>Содержание</h1>");
    page.Add(kContentsNote);
    page.Add("<ul>");
    for (int k = 0; k < kVisitKinds; ++k) {
        page.Add("<li>");
        // The anchor number is the kind itself, while the title is picked through VisitCaption.
        // The tables below use the same pair, so link, title and table agree.
        page.Add("<a href=\"#pont" + sys::IntToStr(k) + "\"><b>" + kTitles[VisitCaption(k)] + "</b></a>");
        page.Add("</li>");
    }
    page.Add("</ul>");
    for (int k = 0; k < kVisitKinds; ++k) {
        const std::vector<TVisitRow>& rows = period.incomplete[static_cast<size_t>(k)];
        page.Add("<a name=\"pont" + sys::IntToStr(k) + "\"><a href=\"#cont1\"><b>" + kTitles[VisitCaption(k)] +
                 "</b></a><br> " + kLabels[VisitCaption(k)] + sys::IntToStr(static_cast<long long>(rows.size())));
        std::vector<std::string> cells;
        for (const TVisitRow& row : rows) cells.push_back(VisitRowCells(row));
        // Pointers are taken only once cells is complete. Taking them while it grows could leave
        // them dangling, as a vector may move its strings on push_back.
        std::vector<const std::string*> list;
        for (const std::string& row : cells) list.push_back(&row);
        VisitTable(page, list, k == dtAmbulatory ? 0 : 1, kVisitTableLine);
        // The closing tag is written here, with a line break after each table but the last.
        page.Add(k + 1 < kVisitKinds ? "</table><br>" : "</table>");
    }
    AddReportPageFooter(page);
}

std::string CompletenessTracePath() { return ProgramFolder() + "\\0.txt"; }

void Act_vyborka_courrantExecute() {
    // The date is read once, so a run that passes midnight keeps one reference date for the ages.
    TCompletenessCounter counter(sys::Date());
    TWalkedReport report;
    report.frame.code = "cd";
    report.frame.busy = TBusyTiming::BeforeIndex;
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) { counter.Prepare(static_cast<int>(periods.size())); };
    report.counter = &counter;
    report.finish = [&](const TWalkPeriod& period) {
        sys::TStringList page;
        // The data is found by index, but the page and its file name are numbered by row.
        BuildCompletenessPage(page, counter.Period(period.index), period.row);
        page.SaveToFile(PeriodReportPagePath("cd", period.row));
    };
    // The trace names the folders visited, the last the one a run stopped
    // at; written once when the run ends rather than once per folder.
    report.done = [&] {
        // With nothing visited the function returns before saving, so a trace file from an earlier
        // run stays as it was.
        if (counter.Trace().empty()) return;
        sys::TStringList lines;
        for (const std::string& folder : counter.Trace()) lines.Add(folder);
        lines.SaveToFile(CompletenessTracePath());
    };
    RunWalkedReport(report);
}

}  // namespace tallyscope
