/*
 * Counts the attached population of each period into the cells of a form, by sex, age, occupation,
 * habits, disease, benefit and disability. The constructor prepares the map from form row and
 * column to cell, and Prepare makes an empty cell list per period, which must exist before the
 * first Count. Count reads a patient's files when his serial number first appears and keeps the
 * values for his other periods. For each period it then sets the age and the diseases listed by
 * that time, gets the rows from PassportRows, and adds one to each crossing with the patient's
 * columns.
 */
#include "tallyscope/reports/passport_count.h"

#include "common/card_files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

// A group of three form lines from First (1-based): everyone, then men or women.
void AddThree(std::vector<int>& rows, int firstLine, int sex) {
    rows.push_back(firstLine - 1);
    rows.push_back(sex == kMan ? firstLine : firstLine + 1);
}

// Only the exact text "1" is on; an empty line, or a 1 with a blank beside it, is off.
bool On(const sys::TStringList& lines, int line) { return lines[line] == "1"; }

}  // namespace

// The titles are compared whole with the block titles of the code table, letter case aside.
// Spacing, commas and brackets therefore count: a title tidied here alone would no longer match,
// and its diseases would drop out of the oncology lines.
const std::vector<std::string>& OncologyBlocks() {
    static const std::vector<std::string> titles = {
        "Доброкачественные новообразования",
        "Злокачественное новообразование молочной железы)",
        "Злокачественное новообразование щитовидной железы и др.эндокринных желез",
        "Злокачественные новообразования глаза, головного мозга и других отделов ЦНС",
        "Злокачественные новообразования губы, полости рта и глотки",
        "Злокачественные новообразования женских половых органов",
        "Злокачественные новообразования костей и суставных хрящей",
        "Злокачественные новообразования лимфоидной,кроветворной и родственных им тканей",
        "Злокачественные новообразования мезотелиальных и мягких тканей",
        "Злокачественные новообразования мочевых путей",
        "Злокачественные новообразования мужских половых органов",
        "Злокачественные новообразования неточно обозначенных,вторичных и неуточненных локализаций",
        "Злокачественные новообразования органов дыхания и грудной клетки",
        "Злокачественные новообразования органов пищеварения",
        "Злокачественные новообразования самостоятельных(первичных)множественных локализаций",
        "Меланома и другие злокачественные новообразования кожи",
        "Новообразования in situ",
        "Новообразования неопределенного или неизвестного характера"};
    return titles;
}

// Returns every row the person belongs to, as groups overlap. A working man of 45 with no other
// mark gets rows 0 and 1 for the total, 18 and 19 for adults, 21 and 22 for working age, 27 and 28
// for workers.
std::vector<int> PassportRows(const TPassportPerson& p) {
    std::vector<int> rows;
    const bool man = p.sex == kMan;
    const int age = p.age;
    const bool child = age >= 0 && age <= 17;  // an age not known is in no age group
    rows.push_back(0);
    rows.push_back(man ? 1 : 2);
    // The six age groups from here to 18 and over do not overlap, so a known age falls in exactly
    // one of them.
    if (age == 0) AddThree(rows, 4, p.sex);
    if (age >= 1 && age <= 2) AddThree(rows, 7, p.sex);
    if (age >= 3 && age <= 6) AddThree(rows, 10, p.sex);
    if (age >= 7 && age <= 14) AddThree(rows, 13, p.sex);
    if (age >= 15 && age <= 17) AddThree(rows, 16, p.sex);
    if (age >= 18) AddThree(rows, 19, p.sex);
    // This group and the next divide the adults between them: a man moves to the older one at 60,
    // a woman at 55.
    if (age >= 18 && ((man && age <= 59) || (!man && age <= 54))) AddThree(rows, 22, p.sex);
    if ((man && age >= 60) || (!man && age >= 55)) {
        rows.push_back(24);           // line 25, everyone of the group
        rows.push_back(man ? 25 : 26);  // line 26 men of 60, line 27 women of 55
    }
    // Adults only, so a child with a workplace is in neither group, and neither is a person of
    // unknown age.
    if (age >= 18 && p.worker) AddThree(rows, 28, p.sex);
    if (age >= 18 && !p.worker) AddThree(rows, 31, p.sex);
    if (p.pensioner) AddThree(rows, 34, p.sex);
    if (p.hazard) AddThree(rows, 37, p.sex);
    if (p.risk) rows.push_back(39);
    if (p.alcohol) AddThree(rows, 41, p.sex);
    // The child group comes on top of the group for all ages, here and in the pairs below. A boy
    // of 16 who smokes gets rows 46 and 47 and also 49 and 50.
    if (p.alcohol && child) AddThree(rows, 44, p.sex);
    if (p.smoking) AddThree(rows, 47, p.sex);
    if (p.smoking && child) AddThree(rows, 50, p.sex);
    if (p.drugs) AddThree(rows, 53, p.sex);
    if (p.drugs && child) AddThree(rows, 56, p.sex);
    if (p.tuberculosis) AddThree(rows, 59, p.sex);
    if (p.tuberculosis && child) AddThree(rows, 62, p.sex);
    if (p.oncology) AddThree(rows, 65, p.sex);
    if (p.oncology && child) AddThree(rows, 68, p.sex);
    if (p.diabetes) AddThree(rows, 71, p.sex);
    if (p.diabetes && child) AddThree(rows, 74, p.sex);
    return rows;
}

std::vector<int> PassportColumns(const std::string& benefitFlag, const std::string& benefitLevel,
                                 const std::string& disabledFlag, const std::string& disabilityGroup) {
    // Column 0 takes everyone. A flag of "1" with "Федеральный" and a disabled flag of "1" with
    // group "IIa" give columns 0, 1, 4 and 6.
    std::vector<int> columns{0};
    if (benefitFlag == "1") {
        // The level must match exactly; another text adds no benefit column, though the person
        // still counts in column 0.
        if (benefitLevel == "Федеральный") columns.push_back(1);
        if (benefitLevel == "Региональный") columns.push_back(2);
        if (benefitLevel == "Муниципальный") columns.push_back(3);
    }
    if (disabledFlag == "1") {
        // Every disabled person is in this column, even if his group is none of those tested
        // below.
        columns.push_back(4);
        if (disabilityGroup == "I") columns.push_back(5);
        if (disabilityGroup == "II" || disabilityGroup == "IIa") columns.push_back(6);
        if (disabilityGroup == "III" || disabilityGroup == "IV") columns.push_back(7);
    }
    return columns;
}

TPassportCounter::TPassportCounter(const TIcdCodeTable& icd) : icd_(icd) {
    // Stored in upper case because ReadCards upper-cases a block before looking it up here.
    for (const std::string& title : OncologyBlocks()) oncology_.insert(sys::AnsiUpperCase(title));
    for (int r = 0; r < kForm30Rows; ++r) {
        bool found = false;
        MapForm30Row(r, map_[static_cast<size_t>(r)], found);
    }
}

void TPassportCounter::Prepare(int periods) {
    // Replaces the counts of an earlier run. Each period gets its full set of cells at once, so
    // Count can add without checking for them.
    cells_.assign(static_cast<size_t>(periods), TCountCellList());
    for (TCountCellList& cells : cells_) cells.AddCells(kForm30CountCells);
}

// Collects what does not depend on the period; the age and whether a disease is already listed are
// left to Count.
void TPassportCounter::ReadCards(TPatient& patient, TCardValues& v) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    // The same object served the patient before. Resetting it clears his values and the counted
    // mark, so every early return below leaves this patient uncounted.
    v = TCardValues();
    // A folder without both card files (the registry's images, a card not
    // finished) is no patient of the district.
    if (!patient.HasFile("ambcart2.txt") || !patient.HasFile("ambcart.txt")) return;
    const sys::TStringList* card = patient.Medcart();
    // The form reads ambcart2.txt to its line 26: an older, shorter file
    // leaves the patient out of it.
    const sys::TStringList* stat = patient.StatExtra(se::kLoadedLines);
    if (!card || !stat) return;  // told by the readers
    trace_ = patient.Folder() + "   " + (*card)[mc::kSurname];

    // Counted only when attached to the district by a period's begin.
    const std::string& attachedText = (*stat)[se::kAttached];
    // An empty date or the placeholder means not attached and is passed over silently. Any other
    // text that is not a date is reported as a skipped patient.
    if (sys::Trim(attachedText).empty() || attachedText == common::kNoShortDate) return;
    if (!sys::TryStrToDate(attachedText, v.attached)) {
        patient.SkipPatient("дата прикрепления к участку \"" + attachedText + "\" не читается");
        return;
    }
    // Without a birth date he counts in the lines that need no age.
    v.aged = patient.BirthDate(v.birth);
    TPassportPerson& person = v.person;
    person.sex = patient.Sex();
    person.worker = !(*card)[mc::kWorkplace].empty();
    person.alcohol = On(*stat, se::kAlcohol);
    person.smoking = On(*stat, se::kSmoking);
    person.drugs = On(*stat, se::kDrugs);
    person.pensioner = On(*stat, se::kPensioner);
    person.hazard = On(*stat, se::kHazard);
    person.risk = !(*stat)[se::kRiskGroups].empty();
    for (const sys::TStringList& disease : patient.DispensaryDiseases()) {
        const std::string& block = icd_.BlockOf(disease[common::dispensary::kCode]);
        // A disease whose code leads to no block cannot belong to the groups below.
        if (block.empty()) continue;
        // A disease taken on after a period's end is not yet on its list.
        sys::TDateTime since = 0;
        // An unreadable date becomes zero, earlier than the periods, so the disease counts as
        // listed from the start instead of being lost.
        if (!ParseRecordDate(disease[common::dispensary::kTakenOn], since)) since = 0;
        // Keeps the earliest date among the diseases of one group. If they were taken on on days
        // 100 and 40, the group counts from day 40, whatever their order in the file.
        auto from = [&](std::optional<sys::TDateTime>& first) {
            if (!first || since < *first) first = since;
        };
        if (block == kTuberculosisBlock) from(v.tuberculosis);
        if (block == kDiabetesBlock) from(v.diabetes);
        if (oncology_.count(sys::AnsiUpperCase(block))) from(v.oncology);
    }
    v.columns = PassportColumns((*stat)[se::kBenefitFlag], (*stat)[se::kBenefitLevel], (*card)[mc::kDisabled],
                                (*card)[mc::kDisabilityGroup]);
    // Set last, once everything Count needs has been filled in.
    v.counted = true;
}

void TPassportCounter::Count(TPatient& patient, const TWalkPeriod& period) {
    // The serial number tells whether the kept values are this patient's. His further periods
    // reuse them, so the files are not read again for each.
    if (patient.Serial() != current_) {
        ReadCards(patient, values_);
        current_ = patient.Serial();
    }
    const TCardValues& v = values_;
    // A patient attached on the first day of a period counts in it; one attached a day later does
    // not count until a period that begins on or after that day.
    if (!v.counted || v.attached > period.begin || v.attached > period.end) return;
    // Not yet born at the period's end: no part of that period's population.
    if (v.aged && !BornBy(v.birth, period.end)) return;
    // A copy, because the age and the disease marks below hold for this period only and must not
    // alter the values kept for the next one.
    TPassportPerson person = v.person;
    person.age = v.aged ? CountingAge(v.birth, period.end) : kUnknownAge;
    // A disease counts when taken on by the period's end, the last day included, unlike the
    // attachment, which is judged at its beginning.
    auto listed = [&](const std::optional<sys::TDateTime>& since) { return since && *since <= period.end; };
    person.tuberculosis = listed(v.tuberculosis);
    person.diabetes = listed(v.diabetes);
    person.oncology = listed(v.oncology);
    TCountCellList& cells = cells_.at(static_cast<size_t>(period.index));
    const std::vector<int> rows = PassportRows(person);
    // Every row is crossed with every column. The working man of 45 with eight rows, and with
    // columns 0 and 1 for a federal benefit, adds to the cells of 16 crossings.
    for (int k : v.columns)
        for (int r : rows) cells.Add(map_[static_cast<size_t>(r)][static_cast<size_t>(k)]);
}

std::string PassportTracePath() { return ProgramFolder() + "\\rep.txt"; }

}  // namespace tallyscope
