#include "tallyscope/reports/census_report.h"

#include "common/card_files.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/page_cells.h"
#include "tallyscope/reports/visit_kind_sections.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

namespace {

TCensusProfile MakeDisabled() {
    TCensusProfile p;
    p.code = "in";
    p.title = "Отчет по \"Инвалидам\" ";
    p.columnHeads = {"I группа", "II группа", "III группа"};
    p.column6Head = "Тип льгот";
    p.censusText = "Количество инвалидов по возрастам и группам инвалидности";
    p.classesText = "Распределение инвалидов по нозологиям";
    p.prescriptionsHeading = "Льготные лекарства выписанные инвалидам";
    return p;
}

TCensusProfile MakePrivileged() {
    TCensusProfile p;
    p.code = "lg";
    p.title = "Отчет по \"Льготникам\" ";
    p.privileged = true;
    p.columnHeads = {"Федеральные", "Региональные", "Муниципальные"};
    p.column6Head = "Группа инвалидности";
    p.censusText = "Количество льготников по возрастам и типам льгот";
    p.classesText = "Распределение льготников по нозологиям";
    p.contentsCounts = true;
    p.prescriptionsHeading = "Льготные лекарства выписанные льготникам";
    return p;
}

// The kinds of the visits, as section 2 names them.
const std::vector<std::string>& VisitKindTexts() {
    static const std::vector<std::string> texts = {"Амбулаторный осмотр", "Домашний осмотр", "Диспансерный осмотр",
                                                   "Профилактический осмотр"};
    return texts;
}

}  // namespace

const TCensusProfile& DisabledCensusProfile() {
    static const TCensusProfile profile = MakeDisabled();
    return profile;
}
const TCensusProfile& PrivilegedCensusProfile() {
    static const TCensusProfile profile = MakePrivileged();
    return profile;
}

const char* const kCensusRowTexts[kCensusRows] = {
    "Всего",
    "Всего. Мужчины",
    "Всего. Женщины",
    "До 1 года",
    "До 1 года. Мужчины",
    "До 1 года. Женщины",
    "Дети 2-6 лет",
    "Дети 2-6 лет. Мужчины",
    "Дети 2-6 лет. Женщины",
    "Дети 7-14 лет",
    "Дети 7-14 лет. Мужчины",
    "Дети 7-14 лет. Женщины",
    "Дети 15-17 лет",
    "Дети 15-17 лет. Мужчины",
    "Дети 15-17 лет. Женщины",
    "Трудоспособные",
    "Трудоспособные 18-59 лет. Мужчины",
    "Трудоспособные 18-54 лет. Женщины",
    "Не трудоспособные",
    "Не трудоспособные старше 60 лет. Мужчины",
    "Не трудоспособные старше 55 лет. Женщины",
};

std::array<int, 4> CensusRows(int age, int sex) {
    const int sexRow = sex == kMan ? 1 : 2;
    const int band = AgeSexBand(age, sex);
    // The children's bands by age alone, three rows each; the adults' by
    // working age, whose two bands (men's and women's) share a row.
    int bandRow = -1;
    if (band >= bandUnderOne && band <= bandFifteenTo17)
        bandRow = 3 * band;
    else if (band == bandMen18To59 || band == bandWomen18To54)
        bandRow = 15;
    else if (band == bandMen60Up || band == bandWomen55Up)
        bandRow = 18;
    if (bandRow < 0) return {0, sexRow, -1, -1};
    return {0, sexRow, bandRow, bandRow + sexRow};
}

int DisabilityGroupColumn(const std::string& group) {
    if (group == "I") return 1;
    if (group == "II" || group == "IIa") return 2;
    if (group == "III" || group == "IV") return 3;
    return 0;
}

int BenefitLevelColumn(const std::string& level) {
    if (level == "Федеральный") return 1;
    if (level == "Региональный") return 2;
    if (level == "Муниципальный") return 3;
    return 0;
}

// ---------------------------------------------------------------- counting

TCensusCounter::TCensusCounter(const TCensusProfile& profile, const TVisitKindReferences& refs)
    : profile_(profile), refs_(refs) {}

void TCensusCounter::Prepare(const std::vector<TWalkPeriod>& periods) {
    periods_ = periods;
    census_.assign(periods.size(), TCensusCells());
    tables_.assign(periods.size(), TVisitKindTables(refs_));
    gatherer_ = std::make_unique<TVisitKindGatherer>(refs_, tables_, periods_);
    members_.clear();
    current_ = 0;
}

void TCensusCounter::Count(TPatient& patient, const TWalkPeriod&) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    // The walk hands a patient once per period: all of them are gathered at
    // the first, in one pass over his files.
    if (patient.Serial() == current_) return;
    current_ = patient.Serial();
    TVisitPatient p;
    // His card's other file as far as the disability diagnosis (line 24).
    if (!ReadVisitPatient(patient, periods_, p, {se::kDisabilityName + 1})) return;
    const sys::TStringList& card = *patient.Medcart();
    const sys::TStringList& stat = *patient.StatExtra();
    const bool disabled = card[mc::kDisabled] == "1";
    const bool benefits = stat[se::kBenefitFlag] == "1";
    if (!(profile_.privileged ? benefits : disabled)) return;

    TCensusMember m;
    m.name = p.name;
    m.link = p.link;
    m.code = stat[se::kDisabilityCode];
    m.diagnosis = stat[se::kDisabilityName];
    m.since = stat[se::kDisablement];
    int column = 0;
    if (profile_.privileged) {
        column = BenefitLevelColumn(stat[se::kBenefitLevel]);
        m.column6 = disabled ? card[mc::kDisabilityGroup] : "Нет";
        m.column7 = stat[se::kBenefitCategory];
    } else {
        column = DisabilityGroupColumn(card[mc::kDisabilityGroup]);
        m.column6 = benefits ? stat[se::kBenefitLevel] : "Нет льгот";
        m.column7 = benefits ? stat[se::kBenefitCategory] : "нет";
    }
    const TCensusMember& member = members_.emplace_back(std::move(m));
    const int classIndex = refs_.ClassOf(member.code);
    const TClassItem* classItem =
        classIndex >= 0 ? gatherer_->Keep({member.name, member.link, member.code + " " + member.diagnosis}) : nullptr;
    for (size_t i = 0; i < periods_.size(); ++i) {
        if (!p.counted[i]) continue;  // not yet born
        const int age = p.ages[i];
        for (int row : CensusRows(age, p.sex)) {
            if (row < 0) continue;
            census_[i][0][static_cast<size_t>(row)].push_back({&member, age});
            if (column > 0) census_[i][static_cast<size_t>(column)][static_cast<size_t>(row)].push_back({&member, age});
        }
        if (classItem) tables_[i].classes[static_cast<size_t>(classIndex)].push_back(classItem);
    }
    // The visits of the four kinds, then their planned visits, kind by kind.
    TVisitKindGatherer::TSteps steps;
    steps.classes = false;
    steps.nosologies = false;
    std::vector<char> seen;
    for (int kind = dtAmbulatory; kind <= dtPreventive; ++kind) gatherer_->SelectVisits(patient, p, kind, steps, seen);
    for (int kind = dtAmbulatory; kind <= dtPreventive; ++kind) gatherer_->PlannedVisits(patient, p, kind);
}

// ---------------------------------------------------------------- the page

namespace {

using namespace cells;

const char* const kRule40 = "<hr align=\"left\" width=\"40%\" size=\"1\" noshade>";

void AddContents(TPageText& page, const TCensusProfile& profile, const TCensusCells& census,
                 const TVisitKindTables& t) {
    const std::string links[5] = {
        "<a href=\"#cont1\"><b>" + profile.censusText + "</b></a>",
        "<a href=\"#cont2\"><b>Пользованных за отчетный период</b></a>",
        "<a href=\"#cont3\"><b>Планируемых на прием в отчетном периоде</b></a>",
        "<a href=\"#cont4\"><b>Льготные рецепты выписанные за период</b></a>",
        "<a href=\"#cont5\"><b>" + profile.classesText + "</b></a>",
    };
    const size_t counts[4] = {census[0][0].size(), t.visits.size(), t.planned.size(), t.prescriptions.size()};
    page.Add("<table width=\"100%\" >");
    for (int row = 0; row < 5; ++row) {
        page.Add("<tr>");
        if (!profile.contentsCounts) {
            Cell(page, Td(50), links[row]);
        } else if (row < 4) {
            Cell(page, Td(70), links[row]);
            NumberCell(page, Td(30), static_cast<long long>(counts[row]));
        } else {
            Cell(page, Td(50), links[row]);
            Cell(page, Td(30), "<b></b>");
        }
        page.Add("</tr>");
    }
    page.Add("</table>");
}

std::string PersonifiedAnchor(int row, int column) {
    return "pont" + std::to_string(row) + "_" + std::to_string(column);
}

void AddCensusCounts(TPageText& page, const TCensusProfile& profile, const TCensusCells& census) {
    page.Add(kVisitTableOpen);
    HeadRow(page, {{5, "№"},
                   {35, "Возрастные группы"},
                   {15, "Все"},
                   {15, profile.columnHeads[0]},
                   {15, profile.columnHeads[1]},
                   {15, profile.columnHeads[2]}});
    for (int r = 1; r <= kCensusRows; ++r) {
        page.Add("<tr >");
        NumberCell(page, Shaded(5), r);
        Cell(page, Shaded(35), Bold(r == 1 ? "Итого" : kCensusRowTexts[r - 1]));
        for (int c = 0; c < kCensusColumns; ++c)
            NumberCell(page, Td(15), static_cast<long long>(census[static_cast<size_t>(c)][static_cast<size_t>(r - 1)].size()),
                       PersonifiedAnchor(r, c));
        page.Add("</tr>");
    }
    page.Add("</table></br>");
}

void AddPersonifiedTables(TPageText& page, const TCensusProfile& profile, const TCensusCells& census) {
    for (int c = 0; c < kCensusColumns; ++c) {
        for (int r = 1; r <= kCensusRows; ++r) {
            const std::string anchor = PersonifiedAnchor(r, c);
            page.Put("<a name=\"").Put(anchor).Put("\"><a href=\"#cont0\"><b>Персонифицированная таблица: ");
            page.Put(kCensusRowTexts[r - 1]).Put("</b></a><br><br>").End();
            page.Add(kVisitTableOpen);
            HeadRow(page, {{5, "№"},
                           {25, "ФИО"},
                           {5, "Возраст"},
                           {35, "Диагноз по инвалидности"},
                           {10, "Дата постановки на инвалидность"},
                           {10, profile.column6Head},
                           {10, "Категория льгот"}});
            int i = 0;
            for (const TCensusEntry& entry : census[static_cast<size_t>(c)][static_cast<size_t>(r - 1)]) {
                const TCensusMember& m = *entry.member;
                page.Add("<tr >");
                NumberCell(page, Shaded(5), ++i, anchor);
                LinkCell(page, Shaded(25), m.link, m.name);
                AgeCell(page, Td(5), entry.age);
                if (m.tail.empty()) {
                    TPageText cells;
                    cells.Add(Td(35));
                    cells.Put("<b>").PutText(m.code).Put(" ").PutText(m.diagnosis).Put("</b>").End();
                    cells.Add("</td>");
                    TextCell(cells, Td(10), m.since);
                    TextCell(cells, Shaded(10), m.column6);
                    TextCell(cells, Shaded(10), m.column7);
                    m.tail = cells.Text();
                }
                page.Put(m.tail);
                page.Add("</tr>");
            }
            page.Add("</table></br>");
        }
    }
}

}  // namespace

void BuildCensusPage(const TCensusProfile& profile, const TVisitKindReferences& refs, const TCensusCells& census,
                     const TVisitKindTables& tables, int n, TPageText& page) {
    AddPeriodPageHead(page, profile.code, n, profile.title);
    page.Add(kRule40);
    page.Add("<h1>Характеристика участка</h1>");
    AddContents(page, profile, census, tables);
    page.Add(kRule40);
    page.Add("<a name=\"cont1\"><a href=\"#cont0\"><b>" + profile.censusText + "</b></a><br><br>");
    AddCensusCounts(page, profile, census);
    AddPersonifiedTables(page, profile, census);

    TVisitTableStyle visits;
    visits.anchor = "cont2";
    visits.kindColumn = true;
    visits.kindLabels = VisitKindTexts();
    AddVisitTable(page, "<a name=\"cont2\"><a href=\"#cont0\"><b>Осмотры проведенные за отчетный период</b><br></a><br>",
                  tables.visits, visits);
    TVisitTableStyle planned;
    planned.first = 0;
    planned.anchor = "cont3";
    AddVisitTable(page, "<a name=\"cont3\"><a href=\"#cont0\"><b>Планируемые осмотры</b></a><br><br>", tables.planned,
                  planned);
    page.Add("<a name=\"cont4\"><a href=\"#cont0\"><b>" + profile.prescriptionsHeading + "</b></a><br><br>");
    TPrescriptionTableStyle prescriptions;
    prescriptions.numberLink = "#cont4";
    prescriptions.closing = "</table><br>";
    sys::TStringList prescriptionRows;  // the shared table is written as a line list
    PrescriptionTable(prescriptionRows, tables.prescriptions, prescriptions);
    page.Add(prescriptionRows);
    AddClassSection(page, "<a name=\"cont5\"><a href=\"#cont0\"><b>Распределение по нозологиям</b></a><br><br>",
                    refs.classTitles, tables.classes, "Нозология");
    AddPeriodPageFooter(page);
}

// ---------------------------------------------------------------- the run

TWalkTally RunCensusReport(const TCensusProfile& profile) {
    TVisitKindReferences refs;
    TCensusCounter counter(profile, refs);
    TWalkedReport report;
    report.frame.code = profile.code;
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) {
        refs.LoadClasses();
        counter.Prepare(periods);
    };
    report.counter = &counter;
    report.finish = [&](const TWalkPeriod& period) {
        TPageText page;
        BuildCensusPage(profile, refs, counter.Census(period.index), counter.Tables(period.index), period.row, page);
        page.SaveToFile(PeriodReportPagePath(profile.code, period.row));
    };
    return RunWalkedReport(report);
}

void Act_vyborka_inExecute() { RunCensusReport(DisabledCensusProfile()); }
void Act_vyborka_lgExecute() { RunCensusReport(PrivilegedCensusProfile()); }

}  // namespace tallyscope
