/*
 * Produces two population reports, one for children and one for patients with risk factors, from
 * the same counting class and page builder, steered by a profile. A run goes through
 * RunEngineReport: Prepare sizes the tables for the run's periods, Count fills them from the
 * patients' files, and BuildPopulationPage reads one period back into a page. Prepare has to come
 * before Count, which uses the gatherer created there. The census keeps pointers into the
 * counter's own member list, so pages must be built while the counter is alive.
 */
#include "tallyscope/reports/children_and_risk_report.h"

#include <functional>

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/visit_kind_report.h"
#include "tallyscope/reports/visit_kind_sections.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

// The position is the visit kind: Count indexes this array from dtAmbulatory to dtPreventive, and
// the page hands the same order to the visit table. Reordering the texts would label visits with
// the wrong kind.
const std::array<std::string, 4> kVisitKindLabels = {"Амбулаторный осмотр", "Домашний осмотр",
                                                     "Диспансерный осмотр", "Профилактический осмотр"};

namespace {

// The factors in the order they are tested, with their census columns.
struct TRiskFactor {
    const char* word;
    // Index into the captions set in MakeRiskGroups; 0 is left out because it is the column for
    // everyone in the report.
    int column;
};
// The row order fixes the order of the words in the result, while the numbers fix the census
// column, so the two may differ. Each number must match the caption of the same word in
// MakeRiskGroups: "Курение" is caption 2 and "Алкоголь" caption 1. Moving a caption without
// changing its number here would count patients under another factor.
constexpr TRiskFactor kRiskFactors[] = {
    {"Курение", 2}, {"Наркозависимость", 3}, {"Алкоголь", 1}, {"Ожирение", 5}, {"Гиподинамия", 4}};

TPopulationReportProfile MakeChildren() {
    TPopulationReportProfile p;
    p.code = "de";
    p.title = "Отчет по \"Детям\" ";
    p.districtHeading = "<h1>Характеристика участка по детям</h1>";
    p.contentsI = "<a href=\"#cont1\"><b>I. Количество детей по возрастам, инвалидности и типам льгот</b></a>";
    p.headingXI = "<a name=\"cont4\"><a href=\"#cont0\"><b>XI. Льготные лекарства выписанные детям</b></a><br><br>";
    const std::vector<std::string>& bands = CensusBandLabels();
    // Copies the first five band labels, so the shared list must hold at least five. The length
    // matters too: BuildPopulationPage passes serviceLabels.size() as the number of bands to show
    // in the section.
    p.serviceLabels.assign(bands.begin(), bands.begin() + 5);
    p.census.heading =
        "<a name=\"cont1\"><a href=\"#cont0\"><b>Количество льготников по возрастам и типам льгот</b></a><br><br>";
    // The caption index is the value returned by DisabilityGroupOf, with 0 for all children, so
    // "II группы" has to stay at index 2.
    p.census.captions = {"Все", "I группы", "II группы", "III группы"};
    p.census.countWidth = 15;
    p.census.rows = kChildCensusRows;
    p.census.totalLabel = true;
    return p;
}

TPopulationReportProfile MakeRiskGroups() {
    TPopulationReportProfile p;
    p.code = "gr";
    p.riskGroups = true;
    p.title = "Отчет по \"Группам риска\" ";
    p.districtHeading = "<h1>Характеристика участка по группам риска</h1>";
    p.contentsI =
        "<a href=\"#cont1\"><b>I. Количество пациентов из групп риска по возрастам, инвалидности и типам "
        "льгот</b></a>";
    p.headingXI =
        "<a name=\"cont4\"><a href=\"#cont0\"><b>XI. Льготные лекарства выписанные пациентам группы "
        "риска</b></a><br><br>";
    const std::vector<std::string>& bands = CensusBandLabels();
    p.serviceLabels.assign(bands.begin(), bands.begin() + 5);
    // Four adult labels follow the five copied above, which makes nine bands for this report,
    // since its patients can be of any age.
    for (const char* label : {"Взрослые трудоспособные. Мужчины", "Взрослые трудоспособные. Женщины",
                              "Пенсионного возраста. Мужчины", "Пенсионного возраста. Женщины"})
        p.serviceLabels.push_back(label);
    p.breakBeforeTables = true;
    p.census.heading =
        "<a name=\"cont1\"><a href=\"#cont0\"><b>Количество пациентов из групп риска по возрастам и "
        "типам</b></a><br><br>";
    // Indexes 1 to 5 are the column numbers in kRiskFactors; change the two together.
    p.census.captions = {"Все", "Алкоголь", "Курение", "Наркозависимость", "Гиподинамия", "Ожирение"};
    p.census.countWidth = 10;
    p.census.rows = kMemberCensusRows;
    p.census.factorsColumn = 1;
    return p;
}

// The contents rows: the report's first, then those of the engine's
// sections in this report's numbering.
std::vector<TContentsRow> ContentsRows(const TPopulationReportProfile& profile, const TVisitKindTables& t,
                                       const TMemberCensus& census) {
    // The "#cont" targets must match the anchors written by the headings in the profile, in
    // ServiceHeadings and in BuildPopulationPage, or a contents link leads nowhere. Sections II,
    // XII, XIII and XIV pass -1 where the others pass a count, as no single number is taken for
    // them.
    std::vector<TContentsRow> rows = {
        {profile.contentsI, census.Count(0, 0)},
        {"<a href=\"#cont300\"><b>II. Количественная таблица состояния здоровья и результаты лечения по домашним "
         "осмотрам прикрепившегося контингента</b></a>",
         -1, true, true},
        {"<a href=\"#cont2\"><b>III. Пользованных за отчетный период</b></a>", static_cast<int>(t.visits.size()), false,
         true},
        {"<a href=\"#cont301\"><b>IV. Прививки</b></a>", t.Census(sbVaccinations)},
        {"<a href=\"#cont302\"><b>V. Анализы</b></a>", t.Census(sbAnalyses)},
        {"<a href=\"#cont303\"><b>VI. Исследования</b></a>", t.Census(sbStudies)},
        {"<a href=\"#cont304\"><b>VII. Процедуры</b></a>", t.Census(sbProcedures)},
        {"<a href=\"#cont305\"><b>VIII. Консультации</b></a>", t.Census(sbConsultations)},
        {"<a href=\"#cont306\"><b>IX. Скорая помощь</b></a>", t.Census(sbAmbulance)},
        {"<a href=\"#cont3\"><b>X. Планируемых на прием в отчетном периоде</b></a>", static_cast<int>(t.planned.size())},
        {"<a href=\"#cont4\"><b>XI. Льготные рецепты выписанные за период</b></a>",
         static_cast<int>(t.prescriptions.size())},
        {"<a href=\"#cont5\"><b>XII. Распределение  больных по классам заболеваний(МКБ 10)</b></a>", -1},
        {"<a href=\"#cont10\"><b>XIII. Количественная таблица по выбранным нозологиям, для пациентов прошедщих "
         "домашние приемы</b></a><br>",
         -1},
        {"<a href=\"#cont20\"><b>XIV. Таблица пациентов по выбранным нозологиям</b></a><br>", -1},
        {"<a href=\"#cont201\"><b>XV. Пациенты, нуждающиеся в выбранных группах инструментальных "
         "исследованиях</b></a><br>",
         t.StudyNeedCount()},
        {"<a href=\"#cont202\"><b>XVI. Пациенты, нуждающиеся в выбранных группах прививок</b></a><br>",
         t.VaccinationNeedCount()},
    };
    return rows;
}

// The headings run from vaccinations to ambulance calls, in the same order as rows IV to IX of the
// contents. Each carries the anchor, cont301 to cont306, that its contents row links to.
const std::array<std::string, kListedServices>& ServiceHeadings() {
    static const std::array<std::string, kListedServices> headings = {
        "<a name=\"cont301\"><a href=\"#cont0\"><b>IV. Прививки</b></a><br>",
        "<a name=\"cont302\"><a href=\"#cont0\"><b>V. Анализы</b></a><br>",
        "<a name=\"cont303\"><a href=\"#cont0\"><b>VI. Исследования</b></a><br>",
        "<a name=\"cont304\"><a href=\"#cont0\"><b>VII. Процедуры</b></a><br>",
        "<a name=\"cont305\"><a href=\"#cont0\"><b>VIII. Консультации</b></a><br>",
        "<a name=\"cont306\"><a href=\"#cont0\"><b>IX. Скорая помощь</b></a><br>"};
    return headings;
}

}  // namespace

// The profile is built on the first call and lives until the program ends. The counter stores only
// a reference to its profile, so that lifetime is what keeps the reference valid.
const TPopulationReportProfile& ChildrenReportProfile() {
    static const TPopulationReportProfile profile = MakeChildren();
    return profile;
}
const TPopulationReportProfile& RiskGroupReportProfile() {
    static const TPopulationReportProfile profile = MakeRiskGroups();
    return profile;
}

// The code is compared exactly, letter case included. The pointer returned refers to one of the
// two static profiles and must not be freed.
const TPopulationReportProfile* FindPopulationReportProfile(const std::string& code) {
    for (const TPopulationReportProfile* p : {&ChildrenReportProfile(), &RiskGroupReportProfile()})
        if (p->code == code) return p;
    return nullptr;
}

// The result doubles as a census column in the children's report, where 0 means no group column.
// For example "IIa" gives 2, while "iia" or "II " with a trailing space gives 0.
int DisabilityGroupOf(const std::string& text) {
    if (text == "I") return 1;
    if (text == "II" || text == "IIa") return 2;
    if (text == "III" || text == "IV") return 3;
    return 0;
}

// Looks each known factor up among the items of the line rather than the reverse, so the order on
// the card has no effect. "Алкоголь&Курение" gives columns {2, 1} and the words "Курение;
// Алкоголь", because "Курение" is tested first. Items that match no factor are dropped, and the
// result may be empty.
TRiskFactors RiskFactorsOf(const std::string& line) {
    std::vector<std::string> names;
    ForEachItem(line, '&', [&](std::string_view name) { names.emplace_back(name); });
    TRiskFactors found;
    for (const TRiskFactor& factor : kRiskFactors) {
        for (const std::string& name : names) {
            if (!sys::AnsiSameText(name, factor.word)) continue;
            found.columns.push_back(factor.column);
            if (!found.words.empty()) found.words += "; ";
            found.words += factor.word;
            // Stops at the first match, so a factor written twice on the line adds its column and
            // word only once.
            break;
        }
    }
    return found;
}

// ---------------------------------------------------------------- counting

TPopulationCounter::TPopulationCounter(const TPopulationReportProfile& profile, const TVisitKindReferences& refs)
    : profile_(profile), refs_(refs) {}

// Resets everything a former run left. The tables are sized before the gatherer is made, since it
// is constructed over them and the periods. The census is replaced before members_ is cleared,
// because its entries point at those members.
void TPopulationCounter::Prepare(const std::vector<TWalkPeriod>& periods) {
    periods_ = periods;
    tables_.assign(periods.size(), TVisitKindTables(refs_));
    census_.assign(periods.size(), TMemberCensus(profile_.census.Columns(), profile_.census.rows));
    gatherer_ = std::make_unique<TVisitKindGatherer>(refs_, tables_, periods_);
    members_.clear();
    current_ = 0;
}

void TPopulationCounter::Count(TPatient& patient, const TWalkPeriod&) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    // The walk hands a patient once per period: all of them are counted at
    // the first, in one pass over his files.
    if (patient.Serial() == current_) return;
    // Set before the files are read, so a patient who cannot be read or is not of the report is
    // not tried again for his other periods.
    current_ = patient.Serial();
    TVisitPatient p;
    // His card's other file as far as the report reads it: the risk factors
    // (line 26), or the disability diagnosis (line 24).
    const int statLines = profile_.riskGroups ? se::kRiskGroups + 1 : se::kDisabilityName + 1;
    if (!ReadVisitPatient(patient, periods_, p, {statLines})) return;
    const sys::TStringList& card = *patient.Medcart();
    const sys::TStringList& stat = *patient.StatExtra();

    // Who is of the report, and in which columns besides the first.
    std::vector<int> columns = {0};
    // Stays empty in the children's report; in the other it becomes the text of the member's
    // factors.
    std::string factors;
    if (profile_.riskGroups) {
        const std::string& line = stat[se::kRiskGroups];
        // A blank line keeps the patient out of every period. A line with text but no known factor
        // still leaves him in the report, in column 0 alone.
        if (line.empty() || line == " ") return;
        TRiskFactors found = RiskFactorsOf(line);
        columns.insert(columns.end(), found.columns.begin(), found.columns.end());
        factors = std::move(found.words);
    } else {
        // A child only by his age: without one he is of no period.
        for (size_t i = 0; i < periods_.size(); ++i)
            if (p.ages[i] > 17 || p.ages[i] == kUnknownAge) p.counted[i] = 0;
        // The group column needs both the disabled flag and a recognised group text. A disabled
        // child with "IIa" gets columns {0, 2}; with an unrecognised text he stays in column 0
        // only.
        const int group = DisabilityGroupOf(card[mc::kDisabilityGroup]);
        if (card[mc::kDisabled] == "1" && group > 0) columns.push_back(group);
    }
    // Ages are judged per period, so a child of 17 at one period's end and 18 at the next remains
    // in the first only. The patient is dropped here when no period is left.
    bool any = false;
    for (char c : p.counted) any = any || c;
    if (!any) return;

    // The census, and the class of his disability diagnosis.
    const bool privileged = stat[se::kBenefitFlag] == "1";
    // Age is a placeholder 0 here and is filled in per period below. The benefit level and
    // category are taken from the file only when the benefit flag is "1"; otherwise fixed texts
    // stand for them.
    TListedMember member{p.name,
                         p.link,
                         stat[se::kDisabilityCode],
                         stat[se::kDisabilityName],
                         stat[se::kDisablement],
                         0,
                         privileged ? stat[se::kBenefitLevel] : "Нет льгот",
                         privileged ? stat[se::kBenefitCategory] : "нет",
                         factors};
    // A negative index means the diagnosis code falls in no class; the patient is then still in
    // the census but in no class table. Otherwise the kept item is made once and its pointer
    // shared by the periods.
    const int classIndex = refs_.ClassOf(member.disabilityCode);
    const TClassItem* classItem =
        classIndex >= 0
            ? gatherer_->Keep({p.name, p.link, member.disabilityCode + " " + member.disabilityText})
            : nullptr;
    const TListedMember* kept = nullptr;
    for (size_t i = 0; i < periods_.size(); ++i) {
        if (!p.counted[i]) continue;
        // One member for the periods that find him at the same age, so that
        // his rows are made once for all their pages.
        if (!kept || kept->age != p.ages[i]) {
            member.age = p.ages[i];
            // Ages 9, 9 and 10 over three periods make two members, the first shared by two
            // periods. members_ is a deque because adding at its end leaves earlier elements where
            // they are; a vector could move them and break the pointers held by the census.
            kept = &members_.emplace_back(member);
        }
        // Adds him to column 0 and to each of his own columns. Someone with two factors appears in
        // three columns, so the factor columns can sum to more than column 0.
        for (int column : columns) census_[i].Add(column, kept, p.sex);
        if (classItem) tables_[i].classes[static_cast<size_t>(classIndex)].push_back(classItem);
    }

    // His visits of the four kinds, in one set of tables.
    TVisitKindGatherer::TSteps steps;
    steps.classes = false;  // the classes are those of the disability diagnoses
    std::vector<char> visited(periods_.size(), 0), seen;
    for (int kind = dtAmbulatory; kind <= dtPreventive; ++kind) {
        steps.visitType = kVisitKindLabels[static_cast<size_t>(kind)];
        seen.assign(periods_.size(), 0);
        gatherer_->SelectVisits(patient, p, kind, steps, seen);
        // seen is cleared for each kind, while visited gathers the result over the four kinds and
        // decides below which periods get the needs.
        for (size_t i = 0; i < periods_.size(); ++i) visited[i] = visited[i] || seen[i];
    }
    // The needs once per period, however many kinds he was seen in: a
    // patient is listed once in a table of needs.
    for (size_t i = 0; i < periods_.size(); ++i) {
        if (!visited[i]) continue;
        gatherer_->StudyNeeds(patient, p, static_cast<int>(i));
        gatherer_->VaccinationNeeds(patient, p, static_cast<int>(i));
    }
    // Runs whether or not a visit was found, since visited guards only the needs.
    for (int kind = dtAmbulatory; kind <= dtPreventive; ++kind) gatherer_->PlannedVisits(patient, p, kind);
}

// ---------------------------------------------------------------- the page

void BuildPopulationPage(const TPopulationReportProfile& profile, const TVisitKindReferences& refs,
                         const TPopulationCounter& counter, int period, int n, sys::TDateTime begin,
                         TPageText& page) {
    // Both lookups use a checked index, so a period outside those given to Prepare throws instead
    // of reading past the tables.
    const TVisitKindTables& tables = counter.Tables(period);
    const TMemberCensus& census = counter.Census(period);
    // The fixed parts and the shared tables are written as line lists.
    auto lines = [&](const std::function<void(sys::TStringList&)>& add) {
        // A new list for each part, appended to the page at once, keeps the parts in the order of
        // the calls and lets TStringList writers mix with direct page.Add calls.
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
    AddContentsTable(page, ContentsRows(profile, tables, census));
    page.Add("<hr align=\"left\" width=\"100%\" size=\"1\" noshade>");
    AddCensusSection(page, profile.census, census);

    AddCensusTable(page,
                   "<a name=\"cont300\"><a href=\"#cont0\"><b>I. Количественная таблица состояния здоровья и "
                   "результаты лечения прикрепившегося контингента</b></a><br><br>",
                   tables, static_cast<int>(profile.serviceLabels.size()), profile.serviceLabels, "</table></br>");
    TVisitTableStyle visits;
    visits.anchor = "cont2";
    visits.kindColumn = true;
    visits.kindLabels.assign(kVisitKindLabels.begin(), kVisitKindLabels.end());
    AddVisitTable(page,
                  "<a name=\"cont2\"><a href=\"#cont0\"><b>III. Осмотры проведенные за отчетный период</b><br></a><br>",
                  tables.visits, visits);
    AddServiceLists(page, tables, ServiceHeadings());
    TVisitTableStyle planned;
    planned.first = 0;
    planned.anchor = "cont3";
    AddVisitTable(page, "<a name=\"cont3\"><a href=\"#cont0\"><b>X. Планируемые осмотры</b></a><br><br>",
                  tables.planned, planned);
    page.Add(profile.headingXI);
    TPrescriptionTableStyle prescriptions;
    prescriptions.numberLink = "#cont4";
    prescriptions.closing = "</table><br>";
    lines([&](sys::TStringList& l) { PrescriptionTable(l, tables.prescriptions, prescriptions); });
    AddClassSection(page, "<a name=\"cont5\"><a href=\"#cont0\"><b>XII. Распределение по заболеваниям</b></a><br><br>",
                    refs.classTitles, tables.classes, "Нозология");
    page.Add("<a name=\"cont10\"><a href=\"#cont0\"><b>XIII. Количественная таблица по выбранным "
             "нозологиям</b></a><br><br>");
    lines([&](sys::TStringList& l) { NosologyCountTable(l, tables.nosologies); });
    page.Add("<a name=\"cont20\"><a href=\"#cont0\"><b>XIV. Таблица пациентов по выбранным нозологиям</b></a><br><br>");
    lines([&](sys::TStringList& l) { NosologyPatientTable(l, tables.nosologies); });
    AddStudyNeedSection(page,
                        "<a name=\"cont201\"><a href=\"#cont0\"><b>XV. Таблицы пациентов нуждающихся в "
                        "инструментальных исследований</b></a>",
                        refs.studies, tables, begin);
    AddVaccinationNeedSection(page,
                              "<a name=\"cont202\"><a href=\"#cont0\"><b>XVI. Таблицы пациентов нуждающихся в "
                              "иммунизации</b></a>",
                              refs.vaccines, tables, begin);
    if (profile.breakBeforeTables) page.Add("<br>");
    AddPersonifiedTables(page, profile.census, census);
    lines([](sys::TStringList& l) { AddReportPageFooter(l); });
}

// ---------------------------------------------------------------- the run

TWalkTally RunPopulationReport(const TPopulationReportProfile& profile) {
    // Declared before the counter, which holds a reference to it, and therefore destroyed after
    // it.
    TVisitKindReferences refs;
    TPopulationCounter counter(profile, refs);
    return RunEngineReport(
        profile.code, refs, counter, [&](const std::vector<TWalkPeriod>& periods) { counter.Prepare(periods); },
        [&](const TWalkPeriod& period, TPageText& page) {
            // The index selects the counter's tables, while the row becomes n, the number handed
            // to the page header. They are separate values and must not be swapped.
            BuildPopulationPage(profile, refs, counter, period.index, period.row, period.begin, page);
        });
}

// Both actions discard the returned tally; a caller that wants to know what was skipped calls
// RunPopulationReport itself.
void Act_vyborka_deExecute() { RunPopulationReport(ChildrenReportProfile()); }
void Act_Vyborka_grExecute() { RunPopulationReport(RiskGroupReportProfile()); }

}  // namespace tallyscope
