#include "tallyscope/reports/form1_counting.h"

#include "common/card_files.h"
#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/reports/record_lines.h"

namespace tallyscope {

namespace {

// A patient is counted only with all of these (card, statistics and the
// indexes of the three visit kinds that section IV reads).
const char* const kRequiredFiles[] = {"ambcart2.txt", "ambcart.txt", "db_0_.txt", "d_b_0_.txt",
                                      "db_1_.txt",    "d_b_1_.txt",  "db_2_.txt", "d_b_2_.txt"};

// Lines of a visit record that the care events read (the last is line 39),
// and of a control card (the activities are line 13).
constexpr int kVisitEventLines = visitline::kProcedures + 1;
constexpr int kVisitCodeLines = visitline::kDiagnosisCode + 1;
constexpr int kControlCardLines = controlcard::kActivities + 1;

bool NoDate(const std::string& text) { return sys::Trim(text).empty() || text == "  .  .  " || text == "00.00.00"; }

// A date of a record is in the period when it is a date from Begin to End,
// both days included. A text that is no date counts nowhere and is noted.
bool InPeriod(TPatient& patient, const std::string& text, const TWalkPeriod& period, const std::string& record) {
    if (NoDate(text)) return false;
    sys::TDateTime day;
    if (!sys::TryStrToDate(text, day)) {
        patient.SkipRecord(patient.Shown(record) + ": дата \"" + text + "\" не читается");
        return false;
    }
    return day >= period.begin && day <= period.end;
}

bool Blank(const std::string& text, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (static_cast<unsigned char>(text[i]) > ' ') return false;
    return true;
}

}  // namespace

const char* const kDentalBlockTitle = "Болезни полости рта, слюнных желез и челюстей";

const std::array<std::string, kForm1Classes>& Form1ClassTitles() {
    static const std::array<std::string, kForm1Classes> titles = {
        "Некоторые инфекционные и паразитарные болезни",
        "Новообразования",
        "Болезни эндокринной системы, расстройства питания и нарушения обмена веществ",
        "Болезни крови, кроветворных органов и отдельные нарушения, вовлекающие иммунный механизм",
        "Психические расстройства и расстройства поведения",
        "Болезни нервной системы",
        "Болезни глаза и его придаточного аппарата",
        "Болезни уха и сосцевидного отростка",
        "Болезни системы кровообращения",
        "Болезни органов дыхания",
        "Болезни органов пищеварения",
        "в том числе стоматалогических",
        "Болезни костно-мышечной системы и соединительной ткани",
        "Болезни мочеполовой системы",
        "Болезни кожи и подкожной клетчатки",
        "Врожденные аномалии [пороки крови], деформации и хромосомные нарушения",
        "Травмы, отравления и некоторые другие последствия воздействия внешних причин",
    };
    return titles;
}

const std::array<std::string, kActivityKinds>& ActivityKinds() {
    static const std::array<std::string, kActivityKinds> kinds = {
        "лечебно-профилактические",  "направление на консультацию", "направление в дневной стационар",
        "направление на госпитализацию", "санитарно-курортное лечение", "трудоустройство",
        "перевод на инвалидность",
    };
    return kinds;
}

int Form1Column(int age, int sex) {
    switch (AgeSexBand(age, sex)) {
        case bandUnderOne: return colUnderOne;
        case bandOneToSix: return colOneToSix;
        case bandSevenTo14: return colSevenTo14;
        case bandFifteenTo17: return colFifteenTo17;
        case bandMen18To59:
        case bandWomen18To54: return colWorking;
        case bandMen60Up:
        case bandWomen55Up: return colRetired;
        default: return -1;
    }
}

TClassColumns::TClassColumns() {
    for (TCountCellList& column : columns) column.AddCells(kForm1Classes);
}

int TClassColumns::Total(int column) const {
    int sum = 0;
    for (int i = 0; i < kForm1Classes; ++i) sum += Value(column, i);
    return sum;
}

TForm1Counts::TForm1Counts() {
    Contingent.AddCells(kContingentCells);
    Dispensary.AddCells(kDispensaryCells);
    CareEvents.AddCells(kCareEventCells);
}

void TForm1ClassLookup::Build(const TIcdCodeTable& table) {
    std::unordered_map<std::string, int> items;
    items.reserve(static_cast<size_t>(table.Count()));
    const auto& titles = Form1ClassTitles();
    for (int line = 0; line < table.Count(); ++line) {
        const std::string& code = table.Code(line);
        std::string key = sys::AnsiUpperCase(code);
        if (items.count(key)) continue;  // the first line of a code holds
        const std::string& title = table.ClassOf(code);
        int item = -1;
        for (int i = 0; i < kForm1Classes; ++i) {
            if (sys::AnsiSameText(title, titles[static_cast<size_t>(i)])) {
                item = i;
                break;
            }
        }
        // Dental codes keep their digestive class in the tables; the form
        // counts them in its dental line, so each visit stays in one line.
        if (item == kForm1DigestiveItem && sys::AnsiSameText(table.BlockOf(code), kDentalBlockTitle))
            item = kForm1DentalItem;
        items.emplace(std::move(key), item);
    }
    items_ = std::move(items);
}

int TForm1ClassLookup::ItemOf(const std::string& code) const {
    const auto it = items_.find(sys::AnsiUpperCase(code));
    return it == items_.end() ? -1 : it->second;
}

int CountListItems(const std::string& line, char sep) {
    // As SplitString splits: items up to each separator; a last item without
    // one loses its last character; nothing after a closing separator.
    int count = 0;
    size_t start = 0;
    while (true) {
        const size_t at = line.find(sep, start);
        if (at == std::string::npos) {
            const size_t end = line.size() > start ? line.size() - 1 : start;
            if (!Blank(line, start, end)) ++count;
            break;
        }
        if (!Blank(line, start, at)) ++count;
        start = at + 1;
        if (start >= line.size()) break;
    }
    return count;
}

void TForm1Counter::Prepare(int periods) {
    counts_.clear();
    counts_.resize(static_cast<size_t>(periods));
}

void TForm1Counter::Count(TPatient& patient, const TWalkPeriod& period) {
    for (const char* name : kRequiredFiles)
        if (!patient.HasFile(name)) return;
    sys::TDateTime birth;
    if (!patient.BirthDate(birth)) return;  // noted by the walk
    const sys::TStringList& card = *patient.Medcart();
    TForm1Counts& c = counts_.at(static_cast<size_t>(period.index));
    const int age = CountingAge(birth, period.end);
    const int sex = patient.Sex();

    // Disability and death. A damaged ambcart2.txt is noted by its reader
    // and only its own counts go.
    const bool disabled = card[common::medcart::kDisabled] == "1";
    if (disabled) CountByAgeGroup(c.CareEvents, carebase::kDisabled, age, sex);
    if (const sys::TStringList* stat = patient.StatExtra()) {
        if (disabled && InPeriod(patient, (*stat)[common::statextra::kDisablement], period, "ambcart2.txt"))
            CountByAgeGroup(c.CareEvents, carebase::kDisabledInPeriod, age, sex);
        // A death counts in the period of its date.
        if (InPeriod(patient, (*stat)[common::statextra::kDeath], period, "ambcart2.txt")) {
            CountByAgeGroup(c.CareEvents, carebase::kDied, age, sex);
            if ((*stat)[common::statextra::kDiedAtHome] == "1")
                CountByAgeGroup(c.CareEvents, carebase::kDiedAtHome, age, sex);
        }
    }

    auto inPeriod = [&](const TIndexEntry& e) { return e.date >= period.begin && e.date <= period.end; };

    // Care events of the visits of every kind, only with the index of the
    // preventive visits present too.
    if (patient.HasFile("db_3_.txt") && patient.HasFile("d_b_3_.txt")) {
        for (int kind : {dtPreventive, dtAmbulatory, dtHomeVisit, dtDispensaryVisit}) {
            const std::vector<TIndexEntry>* index = patient.Index(kind);
            if (!index) continue;
            for (const TIndexEntry& e : *index) {
                if (!inPeriod(e)) continue;
                const sys::TStringList* visit = patient.EntryRecord(e.path, kVisitEventLines);
                if (!visit) continue;
                const sys::TStringList& v = *visit;
                auto add = [&](int base, int n) {
                    for (int i = 0; i < n; ++i) CountByAgeGroup(c.CareEvents, base, age, sex);
                };
                add(carebase::kVaccinations, CountListItems(v[visitline::kVaccinations], '&'));
                // Order lines end with a blank: only the items count.
                add(carebase::kAnalyses, CountListItems(v[visitline::kAnalyses], '@'));
                add(carebase::kStudies, CountListItems(v[visitline::kStudies], '@'));
                add(carebase::kProcedures, CountListItems(v[visitline::kProcedures], '&'));
                // One consultation per ticked specialist.
                add(carebase::kConsultations, CountListItems(v[visitline::kSpecialists], '^'));
                const int calls = CountListItems(v[visitline::kEmergency], '&');
                add(carebase::kAmbulance, calls);
                if (v[visitline::kToHospital] == "1") add(carebase::kAmbulanceToHospital, calls);
            }
        }
    }

    // Control cards: their activities by kind, and the open cards.
    if (const std::vector<TIndexEntry>* cards = patient.Index(dtControlCard)) {
        const auto& kinds = ActivityKinds();
        for (const TIndexEntry& e : *cards) {
            const sys::TStringList* record = patient.EntryRecord(e.path, kControlCardLines);
            if (!record) continue;
            const sys::TStringList& r = *record;
            const std::string where = e.path + "\\d.txt";
            const std::string& activities = r[controlcard::kActivities];
            if (!activities.empty()) {
                sys::TStringList items;
                common::SplitString("@", activities, items);
                for (int a = 0; a < items.Count(); ++a) {
                    if (sys::Trim(items[a]).empty()) continue;
                    sys::TStringList f;
                    common::SplitString("&", items[a], f);
                    if (f.Count() < 3) {
                        patient.SkipRecord(patient.Shown(where) + ": мероприятие \"" + items[a] + "\" не читается");
                        continue;
                    }
                    if (!InPeriod(patient, f[0], period, where)) continue;
                    int kind = -1;
                    for (int k = 0; k < 5; ++k)
                        if (sys::AnsiSameText(f[2], kinds[static_cast<size_t>(k)])) kind = k;
                    if (kind < 0) continue;
                    CountByAgeGroup(c.Dispensary, dispensarybase::kStarted[kind], age, sex);
                    if (InPeriod(patient, f[1], period, where))
                        CountByAgeGroup(c.Dispensary, dispensarybase::kStartedAndEnded[kind], age, sex);
                }
            }
            if (!NoDate(r[controlcard::kTakenOn]) && NoDate(r[controlcard::kTakenOff])) {
                CountByAgeGroup(c.Dispensary, dispensarybase::kOpen, age, sex);
                if (InPeriod(patient, r[controlcard::kTakenOn], period, where))
                    CountByAgeGroup(c.Dispensary, dispensarybase::kTakenInPeriod, age, sex);
            }
        }
    }

    const int column = Form1Column(age, sex);

    // Operations with their surgeons entered, by the class of the diagnosis.
    if (column >= 0 && patient.HasFile("operation.txt")) {
        for (const sys::TStringList& op : patient.Operations(operationline::kFieldCount)) {
            if (op[operationline::kSurgeons].empty() || op[operationline::kDate].empty()) continue;
            if (!InPeriod(patient, op[operationline::kDate], period, "operation.txt")) continue;
            const int item = lookup_.ItemOf(op[operationline::kDiagnosisCode]);
            if (item >= 0) c.Operations.columns[static_cast<size_t>(column)].Add(item);
        }
    }

    // Diseases (ambulatory and home visits) and prevention (dispensary
    // visits) by the class of the visit's diagnosis.
    for (int kind : {dtAmbulatory, dtHomeVisit, dtDispensaryVisit}) {
        int into = column;
        if (kind == dtHomeVisit)
            into = column == colWorking ? colWorkingAtHome : column == colRetired ? colRetiredAtHome : -1;
        if (into < 0) continue;
        TClassColumns& set = kind == dtDispensaryVisit ? c.Prevention : c.Diseases;
        const std::vector<TIndexEntry>* index = patient.Index(kind);
        if (!index) continue;
        for (const TIndexEntry& e : *index) {
            if (!inPeriod(e)) continue;
            const sys::TStringList* visit = patient.EntryRecord(e.path, kVisitCodeLines);
            if (!visit) continue;
            const int item = lookup_.ItemOf((*visit)[visitline::kDiagnosisCode]);
            if (item >= 0) set.columns[static_cast<size_t>(into)].Add(item);
        }
    }

    // The contingent: every counted patient in the band of the period's end.
    const int band = AgeSexBand(age, sex);
    if (band >= bandUnderOne) {
        const bool working = !card[common::medcart::kWorkplace].empty();
        c.Contingent.Add(ContingentCell(band, 0));
        c.Contingent.Add(ContingentCell(band, working ? 1 : 2));
    }
}

}  // namespace tallyscope
