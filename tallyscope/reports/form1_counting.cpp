#include "tallyscope/reports/form1_counting.h"

#include <string_view>

#include "common/card_files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/record_items.h"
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

bool NoDate(std::string_view text) { return BlankText(text) || text == "  .  .  " || text == "00.00.00"; }

// A date of a record, read once: none, a day, or a text that is no date
// (noted when a period would have counted it).
struct TRecordDate {
    enum TState { none, day, bad } state = none;
    sys::TDateTime value = 0;
    std::string note;

    TRecordDate() = default;
    TRecordDate(TPatient& patient, const std::string& text, const std::string& record) {
        if (NoDate(text)) return;
        if (ParseRecordDate(text, value)) {
            state = day;
        } else {
            state = bad;
            note = patient.Shown(record) + ": дата \"" + text + "\" не читается";
        }
    }
    // In the period from Begin to End, both days included.
    bool In(TPatient& patient, const TWalkPeriod& period) const {
        if (state == bad) patient.SkipRecord(note);
        return state == day && value >= period.begin && value <= period.end;
    }
};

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

int ContingentBand(int age, int sex) { return age == 1 ? -1 : AgeSexBand(age, sex); }

TClassColumns::TClassColumns() {
    for (TCountCellList& column : columns) column.AddCells(kForm1Classes);
}

int TClassColumns::Total(int column) const {
    int sum = 0;
    for (int i = 0; i < kForm1Classes; ++i)
        if (i != kForm1DentalItem) sum += Value(column, i);
    return sum;
}

TForm1Counts::TForm1Counts() {
    Contingent.AddCells(kContingentCells);
    Dispensary.AddCells(kDispensaryCells);
    CareEvents.AddCells(kCareEventCells);
}

void TForm1ClassLookup::Build(const TIcdCodeTable& table) {
    std::unordered_map<std::string, TLines> items;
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
        // Dental codes keep their digestive class in the tables; the dental
        // line counts them once more, as a part of the digestive one.
        const bool dental = item == kForm1DigestiveItem && sys::AnsiSameText(table.BlockOf(code), kDentalBlockTitle);
        items.emplace(std::move(key), TLines{item, dental});
    }
    items_ = std::move(items);
}

const TForm1ClassLookup::TLines* TForm1ClassLookup::Find(const std::string& code) const {
    const auto it = items_.find(sys::AnsiUpperCase(code));
    return it == items_.end() ? nullptr : &it->second;
}

int TForm1ClassLookup::ItemOf(const std::string& code) const {
    const TLines* lines = Find(code);
    return lines ? lines->item : -1;
}

bool TForm1ClassLookup::Dental(const std::string& code) const {
    const TLines* lines = Find(code);
    return lines && lines->dental;
}

int CountListItems(std::string_view line, char sep) {
    int count = 0;
    ForEachItem(line, sep, [&](std::string_view item) {
        if (!BlankText(item)) ++count;
    });
    return count;
}

// What one patient's files hold for the form, whatever the period.
struct TForm1Counter::TFacts {
    std::string folder;  // the patient these are of
    bool counted = false;
    bool aged = false;  // the birth date read
    sys::TDateTime birth = 0;
    int sex = kWoman;
    bool working = false, disabled = false, diedAtHome = false;
    TRecordDate disablement, death;

    // The care events of one visit, by the bases 0 to 60 of the care cells.
    struct TVisitEvents {
        sys::TDateTime date;
        std::array<int, 7> counts;
    };
    std::vector<TVisitEvents> events;
    struct TClassVisit {
        int kind;
        sys::TDateTime date;
        int item;
        bool dental;  // counts in the dental line too
    };
    std::vector<TClassVisit> classVisits;
    struct TActivity {
        TRecordDate start, end;
        int kind;  // 0 to 4, -1 for the kinds the form does not count
    };
    struct TCard {
        sys::TDateTime entered;  // the entry's date in db_8_.txt; 0 when it has none
        bool observed;  // taken under observation, not removed by an unreadable date
        TRecordDate takenOn, takenOff;
        std::vector<TActivity> activities;
        // Under observation at the period's end: taken on by then, not yet
        // removed. What is dated after the end is not known to the period.
        bool OpenAt(sys::TDateTime end) const {
            return observed && !(takenOn.state == TRecordDate::day && takenOn.value > end) &&
                   !(takenOff.state == TRecordDate::day && takenOff.value <= end);
        }
    };
    std::vector<TCard> cards;
    struct TOperation {
        TRecordDate date;
        int item;
        bool dental;
    };
    std::vector<TOperation> operations;
};

TForm1Counter::TForm1Counter(const TForm1ClassLookup& lookup) : lookup_(lookup) {}
TForm1Counter::~TForm1Counter() = default;

void TForm1Counter::Prepare(const std::vector<TWalkPeriod>& periods) {
    periods_ = periods;
    counts_.clear();
    counts_.resize(periods.size());
    facts_.reset();
}

bool TForm1Counter::InAnyPeriod(sys::TDateTime day) const {
    for (const TWalkPeriod& p : periods_)
        if (day >= p.begin && day <= p.end) return true;
    return false;
}

void TForm1Counter::Read(TPatient& patient) {
    facts_ = std::make_unique<TFacts>();
    TFacts& f = *facts_;
    f.folder = patient.Folder();
    for (const char* name : kRequiredFiles)
        if (!patient.HasFile(name)) return;
    // Without a birth date he counts in the totals, in no age band or column.
    f.aged = patient.BirthDate(f.birth);
    f.counted = true;
    const sys::TStringList& card = *patient.Medcart();
    f.sex = patient.Sex();
    f.working = !card[common::medcart::kWorkplace].empty();
    f.disabled = card[common::medcart::kDisabled] == "1";
    // A damaged ambcart2.txt is noted by its reader and only its own counts
    // go; of an older, shorter one the lines it lacks read as not set.
    if (const sys::TStringList* stat = patient.StatExtra()) {
        f.disablement = TRecordDate(patient, (*stat)[common::statextra::kDisablement], "ambcart2.txt");
        f.death = TRecordDate(patient, (*stat)[common::statextra::kDeath], "ambcart2.txt");
        f.diedAtHome = (*stat)[common::statextra::kDiedAtHome] == "1";
    }

    // Care events of the visits of every kind, only with the index of the
    // preventive visits present too.
    if (patient.HasFile("db_3_.txt") && patient.HasFile("d_b_3_.txt")) {
        for (int kind : {dtPreventive, dtAmbulatory, dtHomeVisit, dtDispensaryVisit}) {
            const std::vector<TIndexEntry>* index = patient.Index(kind);
            if (!index) continue;
            for (const TIndexEntry& e : *index) {
                if (!InAnyPeriod(e.date)) continue;
                const TRecordLines* visit = patient.EntryLines(e.path, kVisitEventLines);
                if (!visit) continue;
                const TRecordLines& v = *visit;
                const int calls = CountListItems(v[visitline::kEmergency], '&');
                f.events.push_back({e.date,
                                    {CountListItems(v[visitline::kVaccinations], '&'),
                                     // Order lines end with a blank: only the items count.
                                     CountListItems(v[visitline::kAnalyses], '@'),
                                     CountListItems(v[visitline::kStudies], '@'),
                                     CountListItems(v[visitline::kProcedures], '&'),
                                     // One consultation per ticked specialist.
                                     CountListItems(v[visitline::kSpecialists], '^'), calls,
                                     v[visitline::kToHospital] == "1" ? calls : 0}});
            }
        }
    }

    // Control cards: every path of d_b_8_.txt, whatever db_8_.txt says of
    // its date (an empty line or "00.00.00" there drops no card); a card
    // dated there is not yet in a period that ends before it.
    if (patient.HasFile("db_8_.txt") && patient.HasFile("d_b_8_.txt")) {
        const auto& kinds = ActivityKinds();
        for (int line = 0, n = patient.IndexPathCount(dtControlCard); line < n; ++line) {
            const std::string path(patient.IndexPath(dtControlCard, line));
            if (path.empty()) continue;  // noted
            const TRecordLines* record = patient.EntryLines(path, kControlCardLines);
            if (!record) continue;
            const TRecordLines& r = *record;
            const std::string where = path + "\\d.txt";
            TFacts::TCard c;
            // An entry date that is none, or no date, holds the card in every period.
            c.entered = patient.IndexLineDate(dtControlCard, line);
            c.takenOn = TRecordDate(patient, std::string(r[controlcard::kTakenOn]), where);
            c.takenOff = TRecordDate(patient, std::string(r[controlcard::kTakenOff]), where);
            c.observed = c.takenOn.state != TRecordDate::none && c.takenOff.state != TRecordDate::bad;
            const std::string_view activities = r[controlcard::kActivities];
            if (!activities.empty()) {
                ForEachItem(activities, '@', [&](std::string_view item) {
                    if (BlankText(item)) return;
                    std::string_view parts[3];
                    int n = 0;
                    ForEachItem(item, '&', [&](std::string_view part) {
                        if (n < 3) parts[n] = part;
                        ++n;
                    });
                    if (n < 3) {
                        patient.SkipRecord(patient.Shown(where) + ": мероприятие \"" + std::string(item) +
                                           "\" не читается");
                        return;
                    }
                    TFacts::TActivity activity{TRecordDate(patient, std::string(parts[0]), where), {}, -1};
                    if (activity.start.state == TRecordDate::none) return;
                    activity.end = TRecordDate(patient, std::string(parts[1]), where);
                    const std::string kind(parts[2]);
                    for (int k = 0; k < 5; ++k)
                        if (sys::AnsiSameText(kind, kinds[static_cast<size_t>(k)])) activity.kind = k;
                    c.activities.push_back(std::move(activity));
                });
            }
            f.cards.push_back(std::move(c));
        }
    }

    // Operations with their surgeons entered.
    if (patient.HasFile("operation.txt")) {
        for (const sys::TStringList& op : patient.Operations(operationline::kFieldCount)) {
            if (op[operationline::kSurgeons].empty() || op[operationline::kDate].empty()) continue;
            const std::string& code = op[operationline::kDiagnosisCode];
            f.operations.push_back(
                {TRecordDate(patient, op[operationline::kDate], "operation.txt"), lookup_.ItemOf(code), lookup_.Dental(code)});
        }
    }

    // Visits by the class of their diagnosis: ambulatory and home visits for
    // the diseases, dispensary visits for prevention.
    for (int kind : {dtAmbulatory, dtHomeVisit, dtDispensaryVisit}) {
        const std::vector<TIndexEntry>* index = patient.Index(kind);
        if (!index) continue;
        for (const TIndexEntry& e : *index) {
            if (!InAnyPeriod(e.date)) continue;
            const TRecordLines* visit = patient.EntryLines(e.path, kVisitCodeLines);
            if (!visit) continue;
            const std::string code((*visit)[visitline::kDiagnosisCode]);
            const int item = lookup_.ItemOf(code);
            if (item >= 0) f.classVisits.push_back({kind, e.date, item, lookup_.Dental(code)});
        }
    }
}

void TForm1Counter::Count(TPatient& patient, const TWalkPeriod& period) {
    // The walk hands a patient to every period in turn: its files are read
    // at the first.
    if (!facts_ || facts_->folder != patient.Folder()) Read(patient);
    const TFacts& f = *facts_;
    // Not yet born at the period's end: nothing of the patient counts in it.
    if (!f.counted || (f.aged && !BornBy(f.birth, period.end))) return;
    TForm1Counts& c = counts_.at(static_cast<size_t>(period.index));
    const int age = f.aged ? CountingAge(f.birth, period.end) : kUnknownAge;
    const int sex = f.sex;
    auto in = [&](sys::TDateTime day) { return day >= period.begin && day <= period.end; };

    // Disability, and a death in the period of its date.
    if (f.disabled) {
        CountByAgeGroup(c.CareEvents, carebase::kDisabled, age, sex);
        if (f.disablement.In(patient, period)) CountByAgeGroup(c.CareEvents, carebase::kDisabledInPeriod, age, sex);
    }
    if (f.death.In(patient, period)) {
        CountByAgeGroup(c.CareEvents, carebase::kDied, age, sex);
        if (f.diedAtHome) CountByAgeGroup(c.CareEvents, carebase::kDiedAtHome, age, sex);
    }

    static const int kEventBases[7] = {carebase::kVaccinations, carebase::kAnalyses, carebase::kStudies,
                                       carebase::kProcedures,   carebase::kConsultations, carebase::kAmbulance,
                                       carebase::kAmbulanceToHospital};
    for (const TFacts::TVisitEvents& v : f.events) {
        if (!in(v.date)) continue;
        for (int k = 0; k < 7; ++k)
            for (int n = 0; n < v.counts[static_cast<size_t>(k)]; ++n)
                CountByAgeGroup(c.CareEvents, kEventBases[k], age, sex);
    }

    for (const TFacts::TCard& card : f.cards) {
        if (card.entered > period.end) continue;
        for (const TFacts::TActivity& a : card.activities) {
            if (!a.start.In(patient, period) || a.kind < 0) continue;
            CountByAgeGroup(c.Dispensary, dispensarybase::kStarted[a.kind], age, sex);
            if (a.end.In(patient, period))
                CountByAgeGroup(c.Dispensary, dispensarybase::kStartedAndEnded[a.kind], age, sex);
        }
        if (card.OpenAt(period.end)) {
            CountByAgeGroup(c.Dispensary, dispensarybase::kOpen, age, sex);
            if (card.takenOn.In(patient, period)) CountByAgeGroup(c.Dispensary, dispensarybase::kTakenInPeriod, age, sex);
        }
    }

    const int column = Form1Column(age, sex);
    if (column >= 0) {
        for (const TFacts::TOperation& op : f.operations) {
            if (!op.date.In(patient, period) || op.item < 0) continue;
            TCountCellList& list = c.Operations.columns[static_cast<size_t>(column)];
            list.Add(op.item);
            if (op.dental) list.Add(kForm1DentalItem);
        }
        // Home visits count in the at-home columns of adults only.
        const int atHome = column == colWorking ? colWorkingAtHome : column == colRetired ? colRetiredAtHome : -1;
        for (const TFacts::TClassVisit& v : f.classVisits) {
            if (!in(v.date)) continue;
            const int into = v.kind == dtHomeVisit ? atHome : column;
            if (into < 0) continue;
            TClassColumns& set = v.kind == dtDispensaryVisit ? c.Prevention : c.Diseases;
            TCountCellList& list = set.columns[static_cast<size_t>(into)];
            list.Add(v.item);
            if (v.dental) list.Add(kForm1DentalItem);
        }
    }

    // The contingent: every counted patient in the band of the period's end.
    const int band = ContingentBand(age, sex);
    if (band >= bandUnderOne) {
        c.Contingent.Add(ContingentCell(band, 0));
        c.Contingent.Add(ContingentCell(band, f.working ? 1 : 2));
    }
}

}  // namespace tallyscope
