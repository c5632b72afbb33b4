/*
 * Gathers, patient by patient, the rows and counts for tables of visits, classes, nosologies,
 * needs and control cards, with one TVisitKindTables per period. The references are loaded first,
 * because the tables are sized from their lists and positions in those lists serve as indexes.
 * ReadVisitPatient settles for each period whether the patient counts and at what age, and the
 * gatherer's steps file his data by that. The periods, the tables and his counted and ages lists
 * run in parallel, one place per period. The tables point to class items and control cards held in
 * classItems_ and cards_, which must outlive them.
 */
#include "tallyscope/reports/visit_kind_engine.h"

#include <initializer_list>

#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/record_lines.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/settings_files.h"

namespace tallyscope {

namespace {

constexpr int kNextVisitLine = 28;
constexpr int kPrescriptionsLine = 29;
constexpr int kDiagnosisTextLine = 12;
// The control card's lines read, and the lines it must have.
constexpr int kCardTakenOn = 0, kCardDiagnosis = 6, kCardCode = 7, kCardVisits = 12, kCardActivities = 13;
// The activities are the last line read, so a card needs 14 lines, 0 to 13.
constexpr int kControlCardLines = kCardActivities + 1;

// What is joined straight to the message and so begins with its own blank. A list that does not
// load ends the work with an exception.
std::vector<std::string> InstalledLines(const std::string& path, const std::string& what) {
    sys::TStringList lines;
    if (!LoadSettingsFile(path, lines))
        throw sys::EFOpenError("Не найден" + what + " " + path + ". Он устанавливается вместе с программой.");
    return lines.Items();
}

// Asked before the code table is loaded, so that the message can name the file; the first one
// missing ends the check.
void RequireIcdTables(const std::string& folder, std::initializer_list<const char*> files) {
    for (const char* file : files)
        if (!sys::FileExists(folder + "\\" + file))
            throw sys::EFOpenError("Не найдена таблица кодов МКБ-10 " + folder + "\\" + file +
                                   ". Она устанавливается вместе с программой.");
}

// Upper-cased line -> its first line number.
std::unordered_map<std::string, int> FirstLines(const std::vector<std::string>& lines) {
    std::unordered_map<std::string, int> index;
    index.reserve(lines.size());
    // An entry already there is left alone, so of equal lines the first keeps its number: the
    // lines A, B, a give A 0 and B 1.
    for (size_t i = 0; i < lines.size(); ++i) index.emplace(sys::AnsiUpperCase(lines[i]), static_cast<int>(i));
    return index;
}

// Text is upper-cased just as the keys were, so letter case does not matter, but blanks do.
// Callers must test for -1 before using the result as an index.
int Lookup(const std::unordered_map<std::string, int>& index, const std::string& text) {
    const auto it = index.find(sys::AnsiUpperCase(text));
    return it == index.end() ? -1 : it->second;
}

}  // namespace

// ---------------------------------------------------------------- reference data

void TVisitKindReferences::Load() {
    const std::string folder = IcdTableFolder();
    RequireIcdTables(folder, {kIcdCodesFile, kIcdClassesFile, kIcdBlocksFile});
    codes.Load(folder, TIcdCodeTable::ptBoth);
    classTitles = InstalledLines(IcdClassListPath(), " список классов МКБ-10");
    // Nosologies are chosen by the doctor; until the first choice is saved
    // there are none, and the nosology sections hold their totals only.
    sys::TStringList chosen;
    LoadSettingsFile(NosologySelectionPath(), chosen);
    nosologies = TNosologyBandLists(chosen);
    studies = StudySettingsNow();
    vaccines = VaccineSettingsNow();
    // Comes after classTitles is filled, as the index holds positions in it; a later change of the
    // titles needs the index made anew.
    classIndex_ = FirstLines(classTitles);
}

// Loads what the class lookups need and no more: the blocks file is not required, and the
// nosologies, studies and vaccines stay as they were.
void TVisitKindReferences::LoadClasses() {
    const std::string folder = IcdTableFolder();
    RequireIcdTables(folder, {kIcdCodesFile, kIcdClassesFile});
    codes.Load(folder, TIcdCodeTable::ptClasses);
    classTitles = InstalledLines(IcdClassListPath(), " список классов МКБ-10");
    classIndex_ = FirstLines(classTitles);
}

int TVisitKindReferences::ClassOfTitle(const std::string& title) const { return Lookup(classIndex_, title); }

// Goes in two steps, from the code to its class title and from the title to its position in
// classTitles. The result is -1 when either step finds nothing.
int TVisitKindReferences::ClassOf(const std::string& code) const {
    if (codes.Find(code) < 0) return -1;
    return Lookup(classIndex_, codes.ClassOf(code));
}

// ---------------------------------------------------------------- the patient

std::string PatientCardLink(const std::string& folder) { return "../Client/Patient/" + folder + "/index_main.htm"; }

// Out is reset first, so nothing of the patient before stays in it when this returns false. True
// does not mean that he counts anywhere: counted may be 0 for each period.
bool ReadVisitPatient(TPatient& patient, const std::vector<TWalkPeriod>& periods, TVisitPatient& out,
                      const TVisitPatientNeeds& needs) {
    namespace mc = common::medcart;
    out = TVisitPatient();
    // A folder without both card files (the registry's images) is no patient.
    if (!patient.HasFile("ambcart2.txt") || !patient.HasFile("ambcart.txt")) return false;
    const sys::TStringList* card = patient.Medcart();
    const sys::TStringList* stat = patient.StatExtra(needs.statLines);
    if (!card || !stat) return false;  // told by the readers
    const sys::TStringList& c = *card;
    out.folder = patient.Name();
    out.name = c[mc::kSurname] + " " + c[mc::kFirstName] + " " + c[mc::kPatronymic] + " ";
    out.link = PatientCardLink(out.folder);
    out.birthText = c[mc::kBirthDate];
    out.sex = patient.Sex();
    out.prescriptions = PrescriptionPatient(c, stat, out.folder);
    // Both lists get a place for each period, since the gathering steps index them unchecked. For
    // a child born in May and periods ending in March and June, counted becomes 0, 1, and the
    // first age stays unknown.
    out.counted.assign(periods.size(), 0);
    out.ages.assign(periods.size(), kUnknownAge);
    // A birth date that does not read leaves him out of what needs his age
    // only (noted where an age is asked for).
    const bool aged = needs.ages && patient.BirthDate(out.birth);
    for (size_t i = 0; i < periods.size(); ++i) {
        // Not yet born at a period's end: not in that period.
        if (patient.NotBornBy(periods[i].end)) continue;
        out.counted[i] = 1;
        if (aged) out.ages[i] = CountingAge(out.birth, periods[i].end);
    }
    return true;
}

// ---------------------------------------------------------------- tables

TVisitKindTables::TVisitKindTables(const TVisitKindReferences& refs)
    : classes(refs.classTitles.size()),
      nosologies(refs.nosologies),
      studyNeeds(refs.studies.size()),
      vaccinationNeeds(refs.vaccines.size()) {}

// Counts needs and not patients: one who lacks two studies is counted twice.
int TVisitKindTables::StudyNeedCount() const {
    int n = 0;
    for (const auto& cell : studyNeeds) n += static_cast<int>(cell.size());
    return n;
}

// VaccinationNeeds files only the first vaccination due, so each of its calls adds one at most.
int TVisitKindTables::VaccinationNeedCount() const {
    int n = 0;
    for (const auto& cell : vaccinationNeeds) n += static_cast<int>(cell.size());
    return n;
}

// ---------------------------------------------------------------- gathering

int CountServiceItems(std::string_view line, char sep) {
    // Uses the same walk as ServiceItems, so the count and the list cannot disagree for one line
    // and separator.
    int n = 0;
    ForEachServiceItem(line, sep, [&](std::string_view) { ++n; });
    return n;
}

std::vector<std::string> ServiceItems(std::string_view line, char sep) {
    std::vector<std::string> items;
    ForEachServiceItem(line, sep, [&](std::string_view item) { items.emplace_back(item); });
    return items;
}

TVisitKindGatherer::TVisitKindGatherer(const TVisitKindReferences& refs, std::vector<TVisitKindTables>& tables,
                                       const std::vector<TWalkPeriod>& periods)
    : refs_(refs), tables_(tables), periods_(periods) {}

namespace {

// The lines of a visit record whose items are counted, by base.
struct TServiceLine {
    // The census cell of the total over all ages; a band's own cell lies that many places after
    // it.
    int base;
    int line;
    char sep;
};
// The position here is also the position in counts and in a table's services. The ambulance must
// stay last, because SelectVisits takes the number of calls from the last place.
constexpr TServiceLine kServiceLines[kListedServices] = {
    {sbVaccinations, visitline::kVaccinations, '&'}, {sbAnalyses, visitline::kAnalyses, '@'},
    {sbStudies, visitline::kStudies, '@'},           {sbProcedures, visitline::kProcedures, '&'},
    // The specialists are numbers each followed by "^": split at "@" they
    // are one item, so a visit counts one consultation however many.
    {sbConsultations, visitline::kSpecialists, '@'}, {sbAmbulance, visitline::kEmergency, '&'},
};

// The total grows even when the band is negative, so the bands may add up to less than the total.
void CountService(TVisitKindTables& t, int base, int band, int items) {
    t.census[static_cast<size_t>(base)] += items;
    if (band >= 0) t.census[static_cast<size_t>(base + band)] += items;
}

}  // namespace

// For each visit the periods it falls in are found first, and its record is read only when there
// is one. What does not hang on the period is then made once and filed in each of them: with the
// periods January to March and January to June, a visit of 10 March goes into both.
void TVisitKindGatherer::SelectVisits(TPatient& patient, const TVisitPatient& p, int kind, const TSteps& steps,
                                      std::vector<char>& seen) {
    // Only missing places are filled with 0, so marks left by an earlier call for another kind
    // stay.
    seen.resize(periods_.size(), 0);
    const std::vector<TIndexEntry>* index = patient.Index(kind);
    if (!index) return;
    std::vector<size_t> in;
    for (const TIndexEntry& e : *index) {
        in.clear();
        for (size_t i = 0; i < periods_.size(); ++i)
            if (p.counted[i] && periods_[i].begin <= e.date && e.date <= periods_[i].end) in.push_back(i);
        if (in.empty()) continue;
        const TRecordLines* record = patient.EntryLines(e.path, kVisitRecordLines);
        if (!record) continue;  // told by the reader
        const TRecordLines& r = *record;
        const std::string code(r[visitline::kDiagnosisCode]);
        const std::string text(r[kDiagnosisTextLine]);
        const std::string next(r[kNextVisitLine]);

        // The visit row puts the code before the text, the service row the text before the code.
        TVisitRowLine row{code + " " + text, p.birthText, next, e.dateText, p.name, p.folder, e.path, kind};
        const TServiceRow service{p.name, p.birthText, text + " " + code, p.folder};
        std::array<int, kListedServices> counts{};
        for (int s = 0; s < kListedServices; ++s)
            counts[static_cast<size_t>(s)] = CountServiceItems(r[kServiceLines[s].line], kServiceLines[s].sep);
        const int calls = counts[kListedServices - 1];
        const bool toHospital = r[visitline::kToHospital] == "1";

        std::vector<TPrescriptionRowLine> prescriptions;
        // Told before the loop over the periods, so a visit that falls in two of them is noted
        // once.
        if (const int shortItems = AddVisitPrescriptions(p.prescriptions, r, prescriptions))
            patient.SkipRecord(patient.Shown(e.path + "\\d.txt") + ", строка " + sys::IntToStr(kPrescriptionsLine + 1) +
                               ": неполных рецептов " + sys::IntToStr(shortItems));
        // A step that is switched off leaves -1, which the loop below takes as nothing to file,
        // just like an unknown code.
        const int classIndex = steps.classes ? refs_.ClassOf(code) : -1;
        const TClassItem* classItem = classIndex >= 0 ? Keep({p.name, p.link, row.diagnosis}) : nullptr;
        const int nosology = steps.nosologies ? refs_.NosologyOf(code) : -1;

        for (size_t i : in) {
            seen[i] = 1;
            TVisitKindTables& t = tables_[i];
            const int age = p.ages[i];
            const int band = AgeSexBand(age, p.sex);
            t.visits.push_back(row);
            // Taken before the row is added, so it is that row's position; the service lists refer
            // to it instead of copying the row.
            const int serviceRow = static_cast<int>(t.serviceRows.size());
            t.serviceRows.push_back(service);
            for (int s = 0; s < kListedServices; ++s) {
                const int n = counts[static_cast<size_t>(s)];
                CountService(t, kServiceLines[s].base, band, n);
                // The position goes in once per item: three analyses on service row 5 add 5, 5, 5.
                // The list thus grows by as much as the census total.
                t.services[static_cast<size_t>(s)].insert(t.services[static_cast<size_t>(s)].end(),
                                                          static_cast<size_t>(n), serviceRow);
            }
            // Counts the same calls a second time under their own base: two calls with the
            // hospital mark add 2 to both.
            if (toHospital) CountService(t, sbAmbulanceToHospital, band, calls);
            CountService(t, sbVisits, band, 1);
            t.prescriptions.insert(t.prescriptions.end(), prescriptions.begin(), prescriptions.end());
            if (classItem) t.classes[static_cast<size_t>(classIndex)].push_back(classItem);
            if (nosology >= 0) {
                TNosologyEntry entry;
                entry.name = p.name;
                entry.birthDate = p.birthText;
                entry.diagnosis = text + " " + code;  // text first, unlike the nosology report
                entry.date = next;
                entry.visitType = steps.visitType;
                entry.folder = p.folder;
                t.nosologies.Add(nosology, age, p.sex, std::move(entry));
            }
        }
    }
}

// Files a need for a ticked study that is on record but not done by the check. The patient's
// counted list is not looked at here, so the caller chooses which periods to ask for.
void TVisitKindGatherer::StudyNeeds(TPatient& patient, const TVisitPatient& p, int period) {
    const TWalkPeriod& when = periods_[static_cast<size_t>(period)];
    TVisitKindTables& t = tables_[static_cast<size_t>(period)];
    for (const auto& [type, dates] : patient.StudyDates()) {
        // Has to come first, as the type is then used unchecked as a position in the studies and
        // in studyNeeds.
        if (!KnownStudyType(patient, type, refs_.studies)) continue;
        const TStudySetting& s = refs_.studies[static_cast<size_t>(type)];
        if (!s.ticked) continue;
        const TStudyCheck check = CheckStudy(patient, type, dates, s.days, when.begin, when.end);
        if (check.recorded && !check.done) t.studyNeeds[static_cast<size_t>(type)].push_back({check.shown, p.name, p.link});
    }
}

void TVisitKindGatherer::VaccinationNeeds(TPatient& patient, const TVisitPatient& p, int period) {
    // Whether a vaccination is due hangs on the interval of his age group.
    const int age = p.ages[static_cast<size_t>(period)];
    // The age is also unknown for a period he does not count in and when ages were not asked for,
    // so nothing is filed then either.
    if (age == kUnknownAge) return;
    const std::optional<std::vector<TVaccinationRow>> rows = ReadVaccinations(patient, refs_.vaccines);
    if (!rows) return;
    const TWalkPeriod& when = periods_[static_cast<size_t>(period)];
    const std::optional<TVaccinationDue> due = FirstDueVaccination(*rows, refs_.vaccines, age, when.begin, when.end);
    if (due)
        tables_[static_cast<size_t>(period)].vaccinationNeeds[static_cast<size_t>(due->vaccine)].push_back(
            {due->dateText, p.name, p.link, age});
}

namespace {

// A date of a control card's lists, when it is one.
bool ListDate(std::string_view text, sys::TDateTime& day) {
    // Day means something only after a true result, so callers compare it behind the && that
    // follows the call.
    return !BlankText(text) && text != common::kNoShortDate && ParseRecordDate(std::string(text), day);
}

}  // namespace

// Gives the card as it stood at End. The first pass only looks for a date after End; without one
// the lists return exactly as stored, which ControlCards relies on to know an unchanged card.
// Otherwise both lists are written anew without what came later.
TControlCardRow CardByEnd(const TControlCardRow& card, sys::TDateTime end) {
    TControlCardRow row = card;
    row.cells.clear();
    sys::TDateTime day = 0;
    bool later = false;
    ForEachListItem<2>(card.visits, [&](const auto& v) {
        later = later || (ListDate(v[0], day) && day > end) || (ListDate(v[1], day) && day > end);
    });
    ForEachListItem<3>(card.activities, [&](const auto& a) { later = later || (ListDate(a[0], day) && day > end); });
    if (!later) return row;
    // Only the items the lists show, each as the workstation writes it.
    row.visits.clear();
    ForEachListItem<2>(card.visits, [&](const auto& v) {
        // With End at 31 March, an item first dated 2 April goes whole, while one dated 20 March
        // and 2 April keeps its first date and loses the second. A first field that is no date
        // keeps the item.
        if (ListDate(v[0], day) && day > end) return;
        const bool attended = !(ListDate(v[1], day) && day > end);
        row.visits.append(v[0]).append("&").append(attended ? v[1] : std::string_view()).append("&@");
    });
    row.activities.clear();
    ForEachListItem<3>(card.activities, [&](const auto& a) {
        // An activity stays or goes whole, by its first field alone.
        if (ListDate(a[0], day) && day > end) return;
        row.activities.append(a[0]).append("&").append(a[1]).append("&").append(a[2]).append("&@");
    });
    return row;
}

// The address is filed in the tables of several periods, so classItems_ must be a container that
// does not move its elements as it grows.
const TClassItem* TVisitKindGatherer::Keep(TClassItem item) { return &classItems_.emplace_back(std::move(item)); }

// Each card is kept whole once, and each period gets a pointer either to it or to a copy cut down
// to that period's end.
void TVisitKindGatherer::ControlCards(TPatient& patient, const TVisitPatient& p) {
    // Every entry path of d_b_8_.txt, so that what db_8_.txt says of their
    // dates (a line that is no date, or none) loses no card; a card dated
    // there is not yet on the register of a period that ends before it.
    if (!patient.HasFile("db_8_.txt") || !patient.HasFile("d_b_8_.txt")) return;
    for (int line = 0, n = patient.IndexPathCount(dtControlCard); line < n; ++line) {
        const std::string path(patient.IndexPath(dtControlCard, line));
        if (path.empty()) continue;  // no entry on that line (or told by the reader)
        const TRecordLines* record = patient.EntryLines(path, kControlCardLines);
        if (!record) continue;  // not saved yet, or told by the reader
        const TRecordLines& r = *record;
        // Tables and the variable shown keep pointers into cards_, and more copies are added
        // further down, so its elements must not move either.
        TControlCardRow& card = cards_.emplace_back(TControlCardRow{
            p.name, p.link, std::string(r[kCardTakenOn]), std::string(r[kCardDiagnosis]), std::string(r[kCardCode]),
            std::string(r[kCardVisits]), std::string(r[kCardActivities])});
        // Items short of their fields are left out of the page: told here.
        const auto none = [](const auto&) {};
        // The walks run only for the number of short items they return. They use the full card,
        // since the lists CardByEnd writes anew no longer hold such items.
        for (const auto& [cardLine, shortItems] : {std::pair{kCardVisits, ForEachListItem<2>(card.visits, none)},
                                                   std::pair{kCardActivities, ForEachListItem<3>(card.activities, none)}})
            if (shortItems > 0)
                patient.SkipRecord(patient.Shown(path + "\\d.txt") + ", строка " + sys::IntToStr(cardLine + 1) +
                                   ": неполных пунктов " + sys::IntToStr(shortItems));
        const int classIndex = refs_.ClassOf(card.code);
        const TClassItem* classItem = classIndex >= 0 ? Keep({p.name, p.link, card.code + " " + card.diagnosis}) : nullptr;
        const sys::TDateTime entered = patient.IndexLineDate(dtControlCard, line);
        const TControlCardRow* shown = &card;  // the card as the last period saw it
        for (size_t i = 0; i < periods_.size(); ++i) {
            // A card entered after a period's end is not on that period's register.
            if (!p.counted[i] || entered > periods_[i].end) continue;
            TControlCardRow byEnd = CardByEnd(card, periods_[i].end);
            // A copy is kept only when it differs from the one shown last, and full lists lead
            // back to the card itself. With one date in April and periods ending in January,
            // February and June, the first two share one copy and the third gets the card.
            if (byEnd.visits != shown->visits || byEnd.activities != shown->activities)
                shown = byEnd.visits == card.visits && byEnd.activities == card.activities
                            ? &card
                            : &cards_.emplace_back(std::move(byEnd));
            TVisitKindTables& t = tables_[i];
            t.controlCards.push_back(shown);
            if (classItem) t.classes[static_cast<size_t>(classIndex)].push_back(classItem);
        }
    }
}

// Files an appointment by its planned day and not by the day of the visit that made it, so a visit
// before the period can still add to it.
void TVisitKindGatherer::PlannedVisits(TPatient& patient, const TVisitPatient& p, int kind) {
    bool any = false;
    for (char c : p.counted) any = any || c;
    if (!any) return;
    const std::vector<TNextVisitEntry>* next = patient.NextVisitLines(kind);
    if (!next) return;
    // The days of the visits that made the appointments: one after a
    // period's end made none of it.
    std::unordered_map<std::string_view, sys::TDateTime> madeOn;
    // The keys view the paths in the index instead of copying them, so the index must stay in
    // place while madeOn is used. Of equal paths the first date is kept.
    if (const std::vector<TIndexEntry>* visits = patient.Index(kind))
        for (const TIndexEntry& v : *visits) madeOn.emplace(v.path, v.date);
    for (const TNextVisitEntry& e : *next) {
        const TRecordLines* record = patient.EntryLines(e.path, kVisitRecordLines);
        if (!record) continue;  // told by the reader
        const TRecordLines& r = *record;
        const std::string planned(r[kNextVisitLine]);
        // No next visit was set, which is no fault and is passed over without a note, unlike a
        // text that does not read as a date.
        if (BlankText(planned) || planned == common::kNoShortDate) continue;
        sys::TDateTime day = 0;
        if (!ParseRecordDate(planned, day)) {
            patient.SkipRecord(patient.Shown(e.path + "\\d.txt") + ", строка " + sys::IntToStr(kNextVisitLine + 1) +
                               ": \"" + planned + "\" не дата");
            continue;
        }
        const auto made = madeOn.find(e.path);
        for (size_t i = 0; i < periods_.size(); ++i) {
            if (!p.counted[i] || day < periods_[i].begin || day > periods_[i].end) continue;
            // A visit of 5 April whose next day reads 20 March stays out of a period ending 31
            // March. A path missing from the index is judged by the planned day alone.
            if (made != madeOn.end() && made->second > periods_[i].end) continue;
            tables_[i].planned.push_back({std::string(r[visitline::kDiagnosisCode]) + " " +
                                              std::string(r[kDiagnosisTextLine]),
                                          p.birthText, planned, e.dateText, p.name, p.folder, e.path, kind});
        }
    }
}

}  // namespace tallyscope
