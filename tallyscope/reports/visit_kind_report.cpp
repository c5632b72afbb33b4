/*
 * Produces the visit reports pf, dp, ao and do through one code path, told apart by a profile of
 * texts and switches. A run loads the reference data, sizes one set of tables per period, lets the
 * counter fill them from each patient, then writes one page per period from those tables. That
 * order matters: the tables take their cells from the loaded references, and the pages follow
 * pointers into the gatherer, so counter and references must live until the last page is saved.
 * Building a page only reads what was gathered.
 */
#include "tallyscope/reports/visit_kind_report.h"

#include <functional>

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/visit_kind_sections.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

namespace {

// Also the starting point of MakeDispensary, so a text changed here changes the dispensary page
// too wherever that function does not assign its own.
TVisitReportProfile MakePreventive() {
    TVisitReportProfile p;
    p.code = "pf";
    p.kind = dtPreventive;
    p.title = "Отчет по \"Профилактике\" ";
    p.districtHeading = "<h1>Характеристика участка по профилактике</h1>";
    // The href of a contents line must equal the anchor name in the heading of its section
    // (cont300 here and in headingI). The two are separate literals, so renaming one alone leaves
    // a dead link.
    p.contentsI =
        "<a href=\"#cont300\"><b>I. Количественная таблица состояния здоровья и результаты лечения по профилактике "
        "прикрепившегося контингента</b></a>";
    p.contentsXI = "<a href=\"#cont5\"><b>XI. Распределение профилактических больных по классам заболеваний(МКБ 10)</b></a>";
    p.contentsXII =
        "<a href=\"#cont10\"><b>XII. Количественная таблица по выбранным нозологиям, для пациентов прошедщих "
        "профилактику</b></a><br>";
    p.contentsXIV =
        "<a href=\"#cont201\"><b>XIV. Пациенты по профилактике, нуждающиеся в выбранных группах инструментальных "
        "исследованиях</b></a><br>";
    p.contentsXV =
        "<a href=\"#cont202\"><b>XV. Пациенты по профилактике, нуждающиеся в выбранных группах прививок</b></a><br>";
    p.spacedContentsCells = 2;
    p.headingI =
        "<a name=\"cont300\"><a href=\"#cont0\"><b>I. Количественная таблица состояния здоровья и результаты лечения "
        "по профилактике прикрепившегося контингента</b></a><br><br>";
    p.headingII = "<a name=\"cont2\"><a href=\"#cont0\"><b>II. Осмотры по профилактике</b><br></a><br>";
    p.headingIX = "<a name=\"cont3\"><a href=\"#cont0\"><b>IX. Планируемые осмотры по профилактике</b></a><br><br>";
    p.headingX = "<a name=\"cont4\"><a href=\"#cont0\"><b>X. Льготные лекарства выписанные по профилактике</b></a><br><br>";
    p.headingXI =
        "<a name=\"cont5\"><a href=\"#cont0\"><b>XI. Распределение профилактических больных по классам "
        "заболеваний(МКБ 10)</b></a><br><br>";
    p.headingXII =
        "<a name=\"cont10\"><a href=\"#cont0\"><b>XII. Количественная таблица по выбранным нозологиям, для пациентов "
        "прошедщих профилактику</b></a><br><br>";
    p.visitType = "Профилактический осмотр";
    p.classCaption = "Классы заболеваний";
    return p;
}

// Starts from a full copy, so contents lines I, XI, XII, XIV and XV, headingI and the spacing keep
// the preventive values.
TVisitReportProfile MakeDispensary() {
    // The preventive report's texts but where the dispensary report has its own.
    TVisitReportProfile p = MakePreventive();
    p.code = "dp";
    p.kind = dtDispensaryVisit;
    // Turns on all that sets this report apart in counting and layout: control cards are gathered
    // and supply the classes, and the page gains a second rule, contents row XVI and the control
    // card section.
    p.dispensary = true;
    p.title = "Отчет по \"Диспансеризации\" ";
    p.districtHeading = "<h1>Характеристика участка по диспансеризации</h1>";
    p.headingII = "<a name=\"cont2\"><a href=\"#cont0\"><b>II. Осмотры по диспансеризации</b><br></a><br>";
    p.headingIX = "<a name=\"cont3\"><a href=\"#cont0\"><b>IX. Планируемых на прием в отчетном периоде</b></a><br><br>";
    p.headingX =
        "<a name=\"cont4\"><a href=\"#cont0\"><b>X. Льготные рецепты по диспансеризации выписанные за период "
        "</b></a><br><br>";
    p.headingXI =
        "<a name=\"cont5\"><a href=\"#cont0\"><b>XI. Распределение профилактических больных по классам "
        "заболеваний(МКБ 10) </b></a><br><br>";
    p.headingXII = "<a name=\"cont10\"><a href=\"#cont0\"><b>XII. Количественная таблица по выбранным нозологиям</b></a><br><br>";
    p.visitType = "Диспансерный осмотр";
    p.classCaption = "Нозология";
    p.visitsFromZero = true;
    return p;
}

// The ambulatory and the home visit reports, which differ in their words only.
TVisitReportProfile MakeVisits(bool home) {
    // Serves the texts where this phrase fits unchanged. The others need another case or noun, so
    // they choose their own word by home.
    const std::string ofVisits = home ? "домашним осмотрам" : "амбулаторным осмотрам";
    TVisitReportProfile p;
    p.code = home ? "do" : "ao";
    p.kind = home ? dtHomeVisit : dtAmbulatory;
    p.title = home ? "Отчет по \"Домашним осмотрам\" " : "Отчет по \"Амбулаторным приемам\" ";
    p.districtHeading = "<h1>Характеристика участка " + ofVisits + "</h1>";
    p.contentsI = "<a href=\"#cont300\"><b>I. Количественная таблица состояния здоровья и результаты лечения по " +
                  ofVisits + " прикрепившегося контингента</b></a>";
    // The first literal is wrapped in std::string because two character pointers cannot be added;
    // the same holds for the other texts assembled this way.
    p.contentsXI = std::string("<a href=\"#cont5\"><b>XI. Распределение ") + (home ? " " : "амбулаторных ") +
                   "больных по классам заболеваний(МКБ 10)</b></a>";
    p.contentsXII =
        std::string("<a href=\"#cont10\"><b>XII. Количественная таблица по выбранным нозологиям, для пациентов "
                    "прошедщих ") +
        (home ? "домашние" : "амбулаторные") + " приемы</b></a><br>";
    p.contentsXIV = std::string("<a href=\"#cont201\"><b>XIV. Пациенты по ") +
                    (home ? "домашним" : "амбулаторным") +
                    " приемам, нуждающиеся в выбранных группах инструментальных исследованиях</b></a><br>";
    p.contentsXV = "<a href=\"#cont202\"><b>XV. Пациенты по " + ofVisits +
                   ", нуждающиеся в выбранных группах прививок</b></a><br>";
    p.spacedContentsCells = 1;
    p.headingI =
        "<a name=\"cont300\"><a href=\"#cont0\"><b>I. Количественная таблица состояния здоровья и результаты лечения "
        "прикрепившегося контингента</b></a><br><br>";
    p.headingII = std::string("<a name=\"cont2\"><a href=\"#cont0\"><b>II. ") +
                  (home ? "Домашние" : "Амбулаторные") + " осмотры </b><br></a><br>";
    p.headingIX = home ? "<a name=\"cont3\"><a href=\"#cont0\"><b>IX. Планируемые посещения по домашним "
                         "осмотрам</b></a><br><br>"
                       : "<a name=\"cont3\"><a href=\"#cont0\"><b>IX. Планируемые осмотры по амбулаторным "
                         "приемам</b></a><br><br>";
    p.headingX = std::string("<a name=\"cont4\"><a href=\"#cont0\"><b>X. Льготные лекарства выписанные на ") +
                 (home ? "домашних осмотрах" : "амбулаторных приемах") + "</b></a><br><br>";
    p.headingXI =
        "<a name=\"cont5\"><a href=\"#cont0\"><b>XI. Распределение больных по классам заболеваний(МКБ 10)</b></a><br><br>";
    p.headingXII = "<a name=\"cont10\"><a href=\"#cont0\"><b>XII. Количественная таблица по выбранным нозологиям</b></a><br><br>";
    p.visitType = home ? "Домашний осмотр" : "Амбулаторный осмотр";
    p.classCaption = "Классы заболеваний";
    return p;
}

// Headings XIII to XV read the same in all four reports, so they are kept out of the profile.
// Their anchors cont20, cont201 and cont202 are the targets of contents rows XIII to XV.
const char* const kHeadingXIII =
    "<a name=\"cont20\"><a href=\"#cont0\"><b>XIII. Таблица пациентов по выбранным нозологиям</b></a><br><br>";
const char* const kHeadingXIV =
    "<a name=\"cont201\"><a href=\"#cont0\"><b>XIV. Таблицы пациентов нуждающихся в инструментальных "
    "исследований</b></a>";
const char* const kHeadingXV =
    "<a name=\"cont202\"><a href=\"#cont0\"><b>XV. Таблицы пациентов нуждающихся в иммунизации</b></a>";

// Rows with a figure take it from the same tables the sections are written from, so Count must be
// done with the period. Service figures are band 0 of their base: studies, for example, read
// census cell 20 + 0. Rows without a single figure pass -1.
std::vector<TContentsRow> ContentsRows(const TVisitReportProfile& profile, const TVisitKindTables& t) {
    std::vector<TContentsRow> rows = {
        {profile.contentsI, -1},
        {"<a href=\"#cont2\"><b>II. Пользованных за отчетный период</b></a>", static_cast<int>(t.visits.size())},
        {"<a href=\"#cont301\"><b>III. Прививки</b></a>", t.Census(sbVaccinations)},
        {"<a href=\"#cont302\"><b>IV. Анализы</b></a>", t.Census(sbAnalyses)},
        {"<a href=\"#cont303\"><b>V. Исследования</b></a>", t.Census(sbStudies)},
        {"<a href=\"#cont304\"><b>VI. Процедуры</b></a>", t.Census(sbProcedures)},
        {"<a href=\"#cont305\"><b>VII. Консультации</b></a>", t.Census(sbConsultations)},
        {"<a href=\"#cont306\"><b>VIII. Скорая помощь</b></a>", t.Census(sbAmbulance)},
        {"<a href=\"#cont3\"><b>IX. Планируемых на прием в отчетном периоде</b></a>", static_cast<int>(t.planned.size())},
        {"<a href=\"#cont4\"><b>X. Льготные рецепты выписанные за период</b></a>",
         static_cast<int>(t.prescriptions.size())},
        {profile.contentsXI, -1},
        {profile.contentsXII, -1},
        {"<a href=\"#cont20\"><b>XIII. Таблица пациентов по выбранным нозологиям</b></a><br>", -1},
        {profile.contentsXIV, t.StudyNeedCount()},
        {profile.contentsXV, t.VaccinationNeedCount()},
    };
    // Appended last, so the row positions used for the spacing below are the same in every report.
    if (profile.dispensary)
        rows.push_back({"<a href=\"#cont1\"><b>XVI. Общее количество состоящих на диспансерном учете</b></a>",
                        static_cast<int>(t.controlCards.size())});
    rows[0].spacedRow = true;
    // The index is not checked against the row count; the profiles' values 1 and 2 stay well
    // inside the fifteen rows that are always present.
    for (int i = 0; i < profile.spacedContentsCells; ++i) rows[static_cast<size_t>(i)].spacedCell = true;
    return rows;
}

}  // namespace

// Built at the first call and kept until the program ends, as are the three below, so references
// and pointers to a profile stay valid across runs.
const TVisitReportProfile& PreventiveReportProfile() {
    static const TVisitReportProfile profile = MakePreventive();
    return profile;
}
const TVisitReportProfile& DispensaryReportProfile() {
    static const TVisitReportProfile profile = MakeDispensary();
    return profile;
}
const TVisitReportProfile& AmbulatoryReportProfile() {
    static const TVisitReportProfile profile = MakeVisits(false);
    return profile;
}
const TVisitReportProfile& HomeVisitReportProfile() {
    static const TVisitReportProfile profile = MakeVisits(true);
    return profile;
}

// The code is compared exactly, letter case included: "dp" finds the dispensary profile, "DP"
// gives nullptr, which the caller must test for. The pointer is to a static profile and is not to
// be deleted.
const TVisitReportProfile* FindVisitReportProfile(const std::string& code) {
    for (const TVisitReportProfile* p : {&PreventiveReportProfile(), &DispensaryReportProfile(),
                                         &AmbulatoryReportProfile(), &HomeVisitReportProfile()})
        if (p->code == code) return p;
    return nullptr;
}

// ---------------------------------------------------------------- counting

TVisitKindCounter::TVisitKindCounter(const TVisitReportProfile& profile, const TVisitKindReferences& refs)
    : profile_(profile), refs_(refs) {}

// Must run after the references are loaded, since each table gets a cell per class, nosology,
// study type and vaccine from them. Calling it again starts a new run with empty tables.
void TVisitKindCounter::Prepare(const std::vector<TWalkPeriod>& periods) {
    periods_ = periods;
    tables_.assign(periods.size(), TVisitKindTables(refs_));
    // The gatherer keeps references to tables_ and periods_, so both are filled first and must not
    // be replaced while it is in use. The tables in turn point at class items and control cards it
    // owns, so it has to outlive their last page.
    gatherer_ = std::make_unique<TVisitKindGatherer>(refs_, tables_, periods_);
    // Forgets the last patient of an earlier run. Zero works as "none yet" only as long as no
    // patient has serial 0, for he would be skipped as already counted.
    current_ = 0;
}

// With three periods a patient arrives three times: the first call fills all three tables, the
// other two return at once. Only the last serial is remembered, so a patient's calls must follow
// one another; if he came back after another patient, he would be counted twice.
void TVisitKindCounter::Count(TPatient& patient, const TWalkPeriod&) {
    // The walk hands a patient once per period: all of them are gathered at
    // the first, in one pass over his files.
    if (patient.Serial() == current_) return;
    // Noted before the cards are read, so a patient who cannot be read is not tried again for each
    // further period.
    current_ = patient.Serial();
    // The needs passed below set only the number of card lines, one more than the index of the
    // last line wanted. Ages keep their default of true, so his age at each period's end is worked
    // out as well.
    TVisitPatient p;
    // His card's other file as far as the policy series his prescriptions show.
    if (!ReadVisitPatient(patient, periods_, p, {common::statextra::kPolicySeries + 1})) return;
    // Done before and apart from the visits: a patient on the register is listed in every period
    // his card belongs to, even where he had no visit.
    if (profile_.dispensary) gatherer_->ControlCards(patient, p);
    TVisitKindGatherer::TSteps steps;
    // The dispensary report's classes are those of the control cards.
    steps.classes = !profile_.dispensary;
    // Labels his rows in the nosology tables. The nosology step itself stays on by default in all
    // four reports.
    steps.visitType = profile_.visitType;
    // Has to be new for each patient: SelectVisits sets flags but never clears them, so a shared
    // vector would carry one patient's visits over to the next.
    std::vector<char> seen;
    gatherer_->SelectVisits(patient, p, profile_.kind, steps, seen);
    // Needs are listed only for periods in which he had a visit of this kind. If he came only in
    // the second of three periods, seen is 0, 1, 0 and only i = 1 is worked on.
    for (size_t i = 0; i < periods_.size(); ++i) {
        if (!seen[i]) continue;
        gatherer_->StudyNeeds(patient, p, static_cast<int>(i));
        gatherer_->VaccinationNeeds(patient, p, static_cast<int>(i));
    }
    // Outside the loop on purpose: a next visit can fall into a period in which he had no visit,
    // so seen must not limit it.
    gatherer_->PlannedVisits(patient, p, profile_.kind);
}

// ---------------------------------------------------------------- the page

void BuildVisitKindPage(const TVisitReportProfile& profile, const TVisitKindReferences& refs,
                        const TVisitKindTables& tables, int n, sys::TDateTime begin, TPageText& page) {
    const char* const rule = "<hr align=\"left\" width=\"100%\" size=\"1\" noshade>";
    // The fixed parts and the shared tables are written as line lists.
    auto lines = [&](const std::function<void(sys::TStringList&)>& add) {
        // Each call fills a list of its own and hands it to the page at once, so these parts stay
        // in sequence with the text added directly.
        sys::TStringList list;
        add(list);
        page.Add(list);
    };
    lines([&](sys::TStringList& l) {
        common::AddHtmlHead(l);
        AddReportPageHeader(l, profile.code, n, profile.title, "Дата состовления отчета: ");
    });
    page.Add("<hr align=\"left\" width=\"40%\" size=\"1\" noshade>");
    page.Add(profile.districtHeading);
    AddContentsTable(page, ContentsRows(profile, tables));
    page.Add(rule);
    if (profile.dispensary) page.Add(rule);

    AddCensusTable(page, profile.headingI, tables, kBandCount, CensusBandLabels(), "</table><br>");
    TVisitTableStyle visits;
    // Either the numbering or the anchor is set, never both; the field left alone keeps the
    // style's default.
    if (profile.visitsFromZero) {
        visits.first = 0;
    } else {
        visits.anchor = "cont2";
    }
    AddVisitTable(page, profile.headingII, tables.visits, visits);
    AddServiceLists(page, tables, ServiceListHeadings());
    TVisitTableStyle planned;
    // Planned visits are numbered from 0 in all four reports, whatever visitsFromZero says.
    planned.first = 0;
    AddVisitTable(page, profile.headingIX, tables.planned, planned);
    page.Add(profile.headingX);
    TPrescriptionTableStyle prescriptions;
    prescriptions.closing = "</table><br>";
    lines([&](sys::TStringList& l) { PrescriptionTable(l, tables.prescriptions, prescriptions); });
    // Titles and class cells are matched by position, line i with cell i, so refs must be the
    // object the tables were built from. The study and vaccine sections below pair up in the same
    // way.
    AddClassSection(page, profile.headingXI, refs.classTitles, tables.classes, profile.classCaption);
    page.Add(profile.headingXII);
    lines([&](sys::TStringList& l) { NosologyCountTable(l, tables.nosologies); });
    page.Add(kHeadingXIII);
    lines([&](sys::TStringList& l) { NosologyPatientTable(l, tables.nosologies); });
    // The period's beginning goes along because the needs were judged as of that day, not of its
    // end.
    AddStudyNeedSection(page, kHeadingXIV, refs.studies, tables, begin);
    AddVaccinationNeedSection(page, kHeadingXV, refs.vaccines, tables, begin);
    if (profile.dispensary) AddControlCardSection(page, tables.controlCards);
    lines([](sys::TStringList& l) { AddReportPageFooter(l); });
}

// ---------------------------------------------------------------- the run

TWalkTally RunEngineReport(const std::string& code, TVisitKindReferences& refs, TPatientCounter& counter,
                           const std::function<void(const std::vector<TWalkPeriod>&)>& prepare,
                           const std::function<void(const TWalkPeriod&, TPageText&)>& build) {
    // The callbacks capture this function's parameters by reference, so the report must not be
    // kept beyond this call.
    TWalkedReport report;
    report.frame.code = code;
    // Loading comes first because prepare sizes its tables by the references. A missing installed
    // table raises an exception here that is not caught, so prepare is not reached.
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) {
        refs.Load();
        prepare(periods);
    };
    report.counter = &counter;
    // Each period gets a fresh page, saved under the report's code and the period's row. Two
    // periods with the same row would overwrite each other's file.
    report.finish = [&](const TWalkPeriod& period) {
        TPageText page;
        build(period, page);
        page.SaveToFile(PeriodReportPagePath(code, period.row));
    };
    return RunWalkedReport(report);
}

TWalkTally RunVisitKindReport(const TVisitReportProfile& profile) {
    // Still empty when the counter is made and filled only once the run prepares. Declared first
    // so that it is destroyed after the counter that uses it.
    TVisitKindReferences refs;
    TVisitKindCounter counter(profile, refs);
    return RunEngineReport(
        profile.code, refs, counter, [&](const std::vector<TWalkPeriod>& periods) { counter.Prepare(periods); },
        [&](const TWalkPeriod& period, TPageText& page) {
            // The index finds the period's tables within this run, while the row is the report
            // number on the page and in its path; the two are not interchangeable.
            BuildVisitKindPage(profile, refs, counter.Tables(period.index), period.row, period.begin, page);
        });
}

// These four entry points differ only in the profile they pass, and they drop the tally the run
// returns.
void Act_vyborka_pfExecute() { RunVisitKindReport(PreventiveReportProfile()); }
void Act_vyborka_dpExecute() { RunVisitKindReport(DispensaryReportProfile()); }
void Act_vyborka_aoExecute() { RunVisitKindReport(AmbulatoryReportProfile()); }
void Act_vyborka_doExecute() { RunVisitKindReport(HomeVisitReportProfile()); }

}  // namespace tallyscope
