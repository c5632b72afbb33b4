#include "tallyscope/reports/needs_reports.h"

#include <array>
#include <map>

#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/page_cells.h"
#include "tallyscope/reports/visit_kind_sections.h"
#include "tallyscope/reports/visit_needs.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

namespace {

using namespace cells;

// Every report of the walk gathers a patient once, at the first period it
// is handed him for: true when Patient is that one.
bool FirstOfPatient(TPatient& patient, unsigned long long& current) {
    if (patient.Serial() == current) return false;
    current = patient.Serial();
    return true;
}

// ---------------------------------------------------------------- page parts

const char* const kRule100 = "<hr align=\"left\" width=\"100%\" size=\"1\" noshade>";

// The summary of a needs page: per watched item its three counts, each
// linking to its table ("#pont", "#tont", "#sont" + the item's index).
struct TSummaryRow {
    size_t item;
    std::string name;
    std::array<size_t, 3> counts;
};
void AddSummary(TPageText& page, const std::string& itemCaption, const std::array<std::string, 3>& captions,
                const std::vector<TSummaryRow>& rows) {
    page.Add(std::string("<br>") + kVisitTableOpen);
    HeadRow(page, {{5, "№"}, {25, itemCaption}, {23, captions[0]}, {23, captions[1]}, {23, captions[2]}});
    int number = 0;
    for (const TSummaryRow& row : rows) {
        page.Add("<tr >");
        NumberCell(page, Shaded(5), ++number);
        TextCell(page, Shaded(25), row.name);
        const char* const anchors[3] = {"pont", "tont", "sont"};
        for (size_t k = 0; k < 3; ++k)
            NumberCell(page, Td(23), static_cast<long long>(row.counts[k]), anchors[k] + std::to_string(row.item));
        page.Add("</tr>");
    }
    page.Add("</table><br>");
}

// The line that opens an item's table: its anchor, its name linking to the
// top of the page, then Tail.
void AddItemHeading(TPageText& page, const std::string& anchor, bool brokenLine, const std::string& name,
                    const std::string& tail) {
    page.Put("<a name=\"").Put(anchor).Put(brokenLine ? "\"><br><a href=\"#cont0\"><b>" : "\"><a href=\"#cont0\"><b>");
    page.PutText(name).Put("</b></a>").Put(tail).End();
}

TNeedPatient NeedPatient(const TVisitPatient& p) {
    TPageText cell;
    cell.Put("<a href=\"").PutText(p.link).Put("\" target=\"_blank\"><b>").PutText(p.name).Put("</b></a>");
    return {cell.Text()};
}

const TNeedPatient& Who(const TNeedPatient* row) { return *row; }
const TNeedPatient& Who(const TDatedNeed& row) { return *row.who; }
const TNeedPatient& Who(const TVaccinatedEntry& row) { return *row.patient->who; }

// "<br>", a bordered table under Head, one row per patient: his number
// (linking to Anchor when given), his name in a cell opened by NameOpen, then
// the cells Tail writes of the row; the caller closes the table.
template <class Row, class Tail>
void AddPatientTable(TPageText& page, const std::vector<std::pair<int, std::string>>& head,
                     const std::vector<Row>& rows, const std::string& anchor, std::string_view nameOpen, Tail tail) {
    page.Add(std::string("<br>") + kVisitTableOpen);
    HeadRow(page, head);
    int i = 0;
    for (const Row& row : rows) {
        page.Add("<tr >");
        NumberCell(page, Shaded(5), ++i, anchor);
        Cell(page, nameOpen, Who(row).nameLink);
        tail(row);
        page.Add("</tr>");
    }
}

void AddNoDataTable(TPageText& page, const std::vector<const TNeedPatient*>& rows, const std::string& anchor) {
    AddPatientTable(page, {{5, "№"}, {90, "ФИО"}}, rows, anchor, "<td width=\"90%\" valign=\"top\" >",
                    [](const TNeedPatient*) {});
}
// The patients due for a study, or done with it, with the date shown.
void AddStudyTable(TPageText& page, const std::vector<TDatedNeed>& rows) {
    AddPatientTable(page, {{5, "№"}, {90, "ФИО"}, {5, "Дата исследования"}}, rows, {}, Shaded(90),
                    [&](const TDatedNeed& row) { TextCell(page, Td(5), row.date); });
}

}  // namespace

// ---------------------------------------------------------------- studies

void TStudyNeedsCounter::Prepare(const std::vector<TStudySetting>& studies, const std::vector<TWalkPeriod>& periods) {
    studies_ = studies;
    periods_ = periods;
    TStudyNeedsTables empty;
    empty.needs.resize(studies.size());
    empty.noData.resize(studies.size());
    empty.done.resize(studies.size());
    tables_.assign(periods.size(), empty);
    patients_.clear();
    current_ = 0;
}

void TStudyNeedsCounter::Count(TPatient& patient, const TWalkPeriod&) {
    if (!FirstOfPatient(patient, current_)) return;
    TVisitPatient p;
    // The study needs take no age: his birth date is not asked for.
    if (!ReadVisitPatient(patient, periods_, p, {0, false})) return;
    const TNeedPatient& who = patients_.emplace_back(NeedPatient(p));
    const std::map<int, sys::TStringList>& files = patient.StudyDates();
    for (const auto& file : files) KnownStudyType(patient, file.first, studies_);
    for (size_t i = 0; i < periods_.size(); ++i) {
        if (!p.counted[i]) continue;  // not yet born
        TStudyNeedsTables& t = tables_[i];
        for (size_t s = 0; s < studies_.size(); ++s) {
            const TStudySetting& study = studies_[s];
            if (!study.ticked) continue;
            // A man is neither due for a women's study nor lacking it.
            const bool listed = !(p.sex == kMan && study.name == kWomenOnlyStudy);
            const auto file = files.find(static_cast<int>(s));
            const TStudyCheck check =
                file == files.end() ? TStudyCheck{false}
                                    : CheckStudy(patient, static_cast<int>(s), file->second, study.days,
                                                 periods_[i].begin, periods_[i].end);
            if (!check.recorded) {
                if (listed) t.noData[s].push_back(&who);
                continue;
            }
            if (check.done)
                t.done[s].push_back({check.shown, &who});
            else if (listed)
                t.needs[s].push_back({check.shown, &who});
        }
    }
}

void BuildStudyNeedsPage(const std::vector<TStudySetting>& studies, const TStudyNeedsTables& tables, int n,
                         sys::TDateTime begin, TPageText& page) {
    AddPeriodPageHead(page, "ii", n, "Отчет по \"Инструментальным исследованиям\" ");
    page.Add(kRule100);
    std::vector<TSummaryRow> rows;
    for (size_t t = 0; t < studies.size(); ++t)
        if (studies[t].ticked)
            rows.push_back({t, studies[t].name, {tables.needs[t].size(), tables.noData[t].size(), tables.done[t].size()}});
    AddSummary(page, "Тип исследования",
               {"Пациенты нуждающиеся в исследованиях", "Пациенты с отсутствием данных об исследованиях",
                "Пациенты прошедщие исследования"},
               rows);
    auto earlier = [&](const TStudySetting& s) {
        return " - Все пациенты прошедшие последнее исследование ранее " + CutOffDate(begin, s.days) + "<br>";
    };
    page.Add("<h1>Таблицы пациентов нуждающихся в инструментальных исследований</h1>");
    for (const TSummaryRow& row : rows) {
        AddItemHeading(page, "pont" + std::to_string(row.item), true, row.name, earlier(studies[row.item]));
        AddStudyTable(page, tables.needs[row.item]);
        page.Add("</table>");
    }
    page.Add("<br><h1>Таблицы пациентов с отсутствием данных об инструментальных исследований</h1>");
    for (const TSummaryRow& row : rows) {
        AddItemHeading(page, "tont" + std::to_string(row.item), false, row.name, earlier(studies[row.item]));
        AddNoDataTable(page, tables.noData[row.item], {});
        page.Add("</table>");
    }
    // The patients whose study is recent enough, which the summary's third
    // count links to.
    page.Add("<br><h1>Таблицы пациентов прошедших инструментальные исследования</h1>");
    for (const TSummaryRow& row : rows) {
        AddItemHeading(page, "sont" + std::to_string(row.item), false, row.name,
                       " - Все пациенты прошедшие исследование не ранее " + CutOffDate(begin, studies[row.item].days) +
                           "<br>");
        AddStudyTable(page, tables.done[row.item]);
        page.Add("</table>");
    }
    AddPeriodPageFooter(page);
}

// ---------------------------------------------------------------- vaccinations

void TImmunizationCounter::Prepare(const std::vector<TVaccineSetting>& vaccines,
                                   const std::vector<TWalkPeriod>& periods) {
    vaccines_ = vaccines;
    periods_ = periods;
    TImmunizationTables empty;
    empty.needs.resize(vaccines.size());
    empty.noData.resize(vaccines.size());
    empty.ever.resize(vaccines.size());
    tables_.assign(periods.size(), empty);
    patients_.clear();
    vaccinated_.clear();
    current_ = 0;
}

void TImmunizationCounter::Count(TPatient& patient, const TWalkPeriod&) {
    if (!FirstOfPatient(patient, current_)) return;
    TVisitPatient p;
    if (!ReadVisitPatient(patient, periods_, p, {})) return;
    const TNeedPatient& who = patients_.emplace_back(NeedPatient(p));
    if (!patient.HasFile("im_1.txt") || !patient.HasFile("im_2.txt") || !patient.HasFile("im_3.txt")) {
        for (size_t i = 0; i < periods_.size(); ++i) {
            if (!p.counted[i]) continue;
            for (size_t v = 0; v < vaccines_.size(); ++v)
                if (vaccines_[v].ticked) tables_[i].noData[v].push_back(&who);
        }
        return;
    }
    const std::optional<std::vector<TVaccinationRow>> rows = ReadVaccinations(patient, vaccines_);
    if (!rows) return;  // told by the reader
    const int lines = patient.FileLines("im_3.txt")->Count();
    // Vaccinated by a period's end: under the vaccine of his first row of a
    // watched vaccine dated by then, with every date of that vaccine up to
    // then, its name matched as it was for that row (letter case ignored),
    // so the row's own date is never left out. Periods that see the same
    // rows share one entry.
    const TVaccinatedPatient* ever = nullptr;
    int everVaccine = -1;
    size_t everRows = 0;  // the rows dated by the end the entry was made for
    for (size_t i = 0; i < periods_.size(); ++i) {
        if (!p.counted[i]) continue;
        TImmunizationTables& t = tables_[i];
        const sys::TDateTime end = periods_[i].end;
        if (!VaccinationsRecordedBy(*rows, lines, end)) {
            for (size_t v = 0; v < vaccines_.size(); ++v)
                if (vaccines_[v].ticked) t.noData[v].push_back(&who);
            continue;
        }
        const int age = p.ages[i];
        // Due or not by the interval of his age group: without an age he is
        // among the vaccinated only.
        if (age != kUnknownAge)
            if (const std::optional<TVaccinationDue> due =
                    FirstDueVaccination(*rows, vaccines_, age, periods_[i].begin, end))
                t.needs[static_cast<size_t>(due->vaccine)].push_back({due->dateText, &who, age});
        size_t byEnd = 0;
        for (const TVaccinationRow& r : *rows) byEnd += r.date <= end;
        if (!ever || everRows != byEnd) {
            ever = nullptr;
            everRows = byEnd;
            for (const TVaccinationRow& r : *rows) {
                if (r.vaccine < 0 || r.date > end || !vaccines_[static_cast<size_t>(r.vaccine)].ticked) continue;
                everVaccine = r.vaccine;
                TVaccinatedPatient vaccinated{&who, {}};
                for (const TVaccinationRow& same : *rows)
                    if (same.vaccine == everVaccine && same.date <= end) vaccinated.dates.push_back(same.dateText);
                ever = &vaccinated_.emplace_back(std::move(vaccinated));
                break;
            }
        }
        if (ever) t.ever[static_cast<size_t>(everVaccine)].push_back({ever, age});
    }
}

void BuildImmunizationPage(const std::vector<TVaccineSetting>& vaccines, const TImmunizationTables& tables, int n,
                           sys::TDateTime begin, TPageText& page) {
    AddPeriodPageHead(page, "im", n, "Отчет по \"Иммунизации\" ");
    page.Add(kRule100);
    std::vector<TSummaryRow> rows;
    for (size_t v = 0; v < vaccines.size(); ++v)
        if (vaccines[v].ticked)
            rows.push_back({v, vaccines[v].name, {tables.needs[v].size(), tables.noData[v].size(), tables.ever[v].size()}});
    AddSummary(page, "Вакцинация",
               {"Пациенты нуждающиеся в иммунизация", "Пациенты с отсутствием данных об иммунизации",
                "Пациенты прошедщие иммунизацию когда-либо"},
               rows);
    auto earlier = [&](const TVaccineSetting& s) {
        return " - Все взрослые(дети) пациенты прошедшие последнию иммунизацию ранее " + CutOffDate(begin, s.adultDays) +
               "(" + CutOffDate(begin, s.childDays) + ")<br>";
    };
    page.Add("<h1>Таблицы пациентов нуждающихся в иммунизации</h1>");
    for (const TSummaryRow& row : rows) {
        AddItemHeading(page, "pont" + std::to_string(row.item), true, row.name, earlier(vaccines[row.item]));
        AddPatientTable(page, {{5, "№"}, {75, "ФИО"}, {10, "Возраст"}, {10, "Дата вакцинации"}}, tables.needs[row.item],
                        {}, Shaded(75), [&](const TDatedNeed& need) {
                            NumberCell(page, Td(10), need.age);
                            TextCell(page, Td(10), need.date);
                        });
        page.Add("</table>");
    }
    page.Add("<br><h1>Таблицы пациентов с отсутствием данных об иммунизации</h1>");
    for (const TSummaryRow& row : rows) {
        const std::string anchor = "tont" + std::to_string(row.item);
        AddItemHeading(page, anchor, false, row.name, earlier(vaccines[row.item]));
        AddNoDataTable(page, tables.noData[row.item], anchor);
        page.Add("</table><br>");
    }
    page.Add("<br><h1>Таблицы пациентов с данными об иммунизации</h1>");
    for (const TSummaryRow& row : rows) {
        const std::string anchor = "sont" + std::to_string(row.item);
        AddItemHeading(page, anchor, false, row.name, " - Все пациенты прошедшие иммунизацию когда-либо<br>");
        AddPatientTable(page, {{5, "№"}, {75, "ФИО"}, {10, "Возраст"}, {10, "Даты"}}, tables.ever[row.item], anchor,
                        Shaded(75), [&](const TVaccinatedEntry& entry) {
                            AgeCell(page, Td(10), entry.age);
                            page.Add(Td(10));
                            page.Add("<b>");
                            for (const std::string& date : entry.patient->dates) page.PutText(date).Put("<br>").End();
                            page.Add("</b>");
                            page.Add("</td>");
                        });
        page.Add("</table><br>");
    }
    AddPeriodPageFooter(page);
}

// ---------------------------------------------------------------- the runs

namespace {

// A needs report of Code over the ticked periods: the settings as the
// dialogs hold them (SettingsNow), one walk counting every period (Counter),
// each period's page (Build).
template <class Counter, class Setting, class Build>
TWalkTally RunNeedsReport(const std::string& code, std::vector<Setting> (*settingsNow)(), Build build) {
    std::vector<Setting> settings;
    Counter counter;
    TWalkedReport report;
    report.frame.code = code;
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) {
        settings = settingsNow();
        counter.Prepare(settings, periods);
    };
    report.counter = &counter;
    report.finish = [&](const TWalkPeriod& period) {
        TPageText page;
        build(settings, counter.Tables(period.index), period.row, period.begin, page);
        page.SaveToFile(PeriodReportPagePath(code, period.row));
    };
    return RunWalkedReport(report);
}

}  // namespace

TWalkTally RunStudyNeedsReport() {
    return RunNeedsReport<TStudyNeedsCounter>("ii", &StudySettingsNow, &BuildStudyNeedsPage);
}
TWalkTally RunImmunizationReport() {
    return RunNeedsReport<TImmunizationCounter>("im", &VaccineSettingsNow, &BuildImmunizationPage);
}

void Act_Vyborka_iiExecute() { RunStudyNeedsReport(); }
void Act_vyborka_imExecute() { RunImmunizationReport(); }

}  // namespace tallyscope
