/*
 * Turns one registry's cases into two row lists that match line for line, where a figure's place
 * in the list is its only label. BuildWardAnalysis first lays out the whole block, filling the
 * diagnosis rows from the collectors as it goes. It then walks the cases, raising the counters in
 * place and gathering operation records and named totals in local accumulators. These accumulators
 * are written into their reserved rows after the last case. The reference lists must be loaded
 * beforehand, since operation categories, the doctor's name and the specialty names come from
 * them. Data that cannot be used goes to the notes, and the run carries on.
 */
#include "tallyscope/inpatient/ward_analysis.h"

#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

using namespace ward_row;

// Names with their accumulated numbers, in the order first met.
struct TNameTotals {
    // The two lists run in parallel: totals[i] belongs to names[i], so a name and its number are
    // always added together.
    sys::TStringList names;
    std::vector<long long> totals;
    // False, and nothing added, when the total would pass what 64 bits hold.
    bool Merge(const std::string& name, long long value) {
        const int at = names.IndexOf(name);
        if (at >= 0) {
            long long& total = totals[static_cast<size_t>(at)];
            // The sum goes to a separate variable so that an overflow leaves the stored total
            // untouched.
            long long sum = 0;
            if (__builtin_add_overflow(total, value, &sum)) return false;
            total = sum;
            return true;
        }
        names.Add(name);
        totals.push_back(value);
        return true;
    }
    // Each name with its number (a decimal text); a total that would pass
    // 64 bits is noted for the case (Shown) and left as it was.
    void MergeAll(const sys::TStringList& more, const sys::TStringList& values, TSkipNotes& notes,
                  const std::string& shown) {
        // One index reads both lists, so values needs a line for each name. A text that
        // TryStrToInt64 refuses gets the same note as an overflow and adds nothing.
        for (int i = 0; i < more.Count(); ++i) {
            long long value = 0;
            if (!sys::TryStrToInt64(values[i], value) || !Merge(more[i], value))
                notes.Record(shown + ": итог по \"" + more[i] + "\" больше, чем можно учесть");
        }
    }
};

// Every item, the last included, ends with "^": "a" and "b" give "a^b^", and an empty list gives
// an empty text. An empty name still keeps its place as a bare "^", so names and totals written
// this way can be matched by position.
std::string Terminated(const sys::TStringList& items) {
    std::string text;
    for (const std::string& item : items) text += item + "^";
    return text;
}

std::string Terminated(const std::vector<long long>& values) {
    std::string text;
    for (long long v : values) text += sys::IntToStr(v) + "^";
    return text;
}

// One record per pair, in the form "code1 text1@code2 text2@link@^". The count comes from texts1,
// and the other lists are read at the same index.
std::string PairRecords(const TDiagnosisPairs& p) {
    std::string text;
    for (int i = 0; i < p.texts1.Count(); ++i)
        text += p.codes1[i] + " " + p.texts1[i] + "@" + p.codes2[i] + " " + p.texts2[i] + "@" + p.links1[i] + "@^";
    return text;
}

// Here the link comes first, "link@code text@item@^", unlike the pair records, where it comes
// last.
std::string ItemRecords(const TDiagnosisItems& d) {
    std::string text;
    for (int i = 0; i < d.texts.Count(); ++i)
        text += d.links[i] + "@" + d.codes[i] + " " + d.texts[i] + "@" + d.items[i] + "@^";
    return text;
}

// The counter is kept as decimal text and parsed on each call. std::stoll throws on an empty text,
// so this may be used only on rows that were started with "0".
void Raise(sys::TStringList& rows, int row) { rows.SetString(row, sys::IntToStr(std::stoll(rows[row]) + 1)); }

}  // namespace

// The order is part of the row layout: a result's index is added to kOutcome0, so the first text
// counts in row 5 and the last in row 15. Death in the admission department has index 5, just
// below kFirstLethalOutcome, and so is not among the ward's deaths.
void AddDischargeOutcomes(sys::TStringList& list) {
    for (const char* text : {"Выписан с выздоровлением", "Выписан с улучшением", "Выписан без перемен",
                             "Выписан с ухудшением", "Переведен в другое учреждение", "Умер в приемном отделении",
                             "Умерла беременная до 28 недель беременности",
                             "Умерла беременная после 28 недель беременности", "Умерла роженица", "Умерла родильница",
                             "Умер на отделении"})
        list.Add(text);
}

TWardReference TWardReference::Load(TSkipNotes& notes) {
    TWardReference r;
    const std::string folder = ProgramFolder() + "\\Base\\operation";
    sys::TStringList categories;
    r.operationNames.LoadFromFile(folder + "\\0.txt");
    categories.LoadFromFile(folder + "\\1.txt");
    for (int i = 0; i < categories.Count(); ++i) {
        int category = 0;
        if (!sys::TryStrToInt(categories[i], category)) {
            notes.Record(DataRootPath(folder + "\\1.txt") + ", строка " + sys::IntToStr(i + 1) + ": категория \"" +
                         categories[i] + "\" не число");
            // A zero is still stored for the unreadable line. Skipping it would shift every later
            // category onto the wrong operation name.
            category = 0;
        }
        r.categories.push_back(category);
    }
    r.specialties.LoadFromFile(DataRoot() + "\\Base\\spec_1.txt");
    r.doctor = PhysicianLine();
    return r;
}

int TWardReference::Category(const std::string& operationName) const {
    const int at = operationNames.IndexOf(operationName);
    // The category file may be shorter than the name file; names beyond its end get 0, like
    // unknown names.
    if (at < 0 || at >= static_cast<int>(categories.size())) return 0;
    return categories[static_cast<size_t>(at)];
}

// Rows and totals must have the same number of lines on entry, because one starting offset, taken
// from rows, addresses both. The lists are appended to, never cleared, so a second call puts its
// block after the first.
void BuildWardAnalysis(const TCaseList& cases, const TWardReference& reference, sys::TStringList& rows,
                       sys::TStringList& totals, TSkipNotes& notes, const std::function<void()>& step) {
    sys::TStringList outcomes;
    AddDischargeOutcomes(outcomes);
    const int first = rows.Count();
    auto row = [&](int r) { return first + r; };
    // Rows 0 to 30 are counters and start at "0", as Raise requires. Rows 31 and 32 will hold
    // operation records and start empty.
    for (int i = 0; i < kMedicines; ++i) {
        rows.Add(i < kDoctorRecords ? "0" : "");
        totals.Add(i < kDoctorRecords ? "0" : "");
    }
    // Rows 33 to 36 are reserved empty, because their totals are known only after all cases have
    // been read.
    for (int i = kMedicines; i <= kSpecialties; ++i) {
        rows.Add("");
        totals.Add("");
    }
    // From here each call takes the next position, starting at row 37, so the order of the calls
    // below must follow the ward_row constants. The empty total keeps the two lists the same
    // length.
    auto append = [&](const std::string& text) {
        rows.Add(text);
        totals.Add("");
    };

    {
        sys::TStringList texts, codes, links;
        CollectClinicalDiagnoses(cases, texts, codes, links);
        append(GroupAndCount(texts, codes, links));
    }
    {
        sys::TStringList texts, codes, links;
        CollectFinalDiagnoses(cases, texts, codes, links);
        append(GroupAndCount(texts, codes, links));
    }
    // The order of the collectors fixes the rows: 39, 40 and 41.
    for (void (*collect)(const TCaseList&, TDiagnosisPairs&) :
         {CollectClinicalFinalMismatches, CollectAdmissionClinicalMismatches, CollectAdmissionFinalMismatches}) {
        TDiagnosisPairs pairs;
        collect(cases, pairs);
        append(PairRecords(pairs));
    }
    // Each collector fills two rows, the single records and then the same data grouped: medicines
    // take 42 and 43, consultations 52 and 53. Reordering the list would move the tables under
    // other constants.
    for (void (*collect)(const TCaseList&, TDiagnosisItems&) :
         {CollectDiagnosisMedicines, CollectFinalDiagnosisOperations, CollectClinicalDiagnosisOperations,
          CollectDiagnosisAnalyses, CollectDiagnosisStudies, CollectDiagnosisConsultations}) {
        TDiagnosisItems items;
        collect(cases, items);
        append(ItemRecords(items));
        append(GroupAndCountWithNotes(items.texts, items.codes, items.links, items.items));
    }
    {
        sys::TStringList diagnoses, links, medicines;
        CollectMedicineDiagnoses(cases, diagnoses, links, medicines);
        std::string text;
        for (int i = 0; i < medicines.Count(); ++i) text += links[i] + "@" + diagnoses[i] + "@" + medicines[i] + "@^";
        append(text);
    }
    // Rows 55 and 56 stay empty and bring the block to kRows, 57 lines.
    append("");
    append("");

    TNameTotals medicines, analyses, studies, specialties;
    std::string doctorRecords, otherRecords;
    for (const TInpatientCase* c : cases) {
        if (step) step();
        // Without both the card and the supplement, the case adds nothing to the counters or
        // operation records, but its diary orders are still totalled below.
        if (c->card && c->supplement) {
            // Each figure takes the lines it needs: a line the card lacks, or
            // a number that cannot be read, leaves out only the figures that
            // need it.
            const std::string medcart = ShownCaseFile(*c, "medcart.txt");
            if (const std::string* arrival = CardLine(*c, inpatient_card::kArrival, notes)) {
                if (*arrival == kEmergencyArrival) {
                    Raise(rows, row(kEmergency));
                    long long hours = 0;
                    if (const std::string* onset = CardLine(*c, inpatient_card::kOnsetHours, notes)) {
                        // Exactly 24 hours counts as early, 25 as late. The emergency row is
                        // already raised, so with unreadable hours the two parts add up to less
                        // than the emergency admissions.
                        if (sys::TryStrToInt64(*onset, hours))
                            Raise(rows, row(hours > 24 ? kEmergencyLate : kEmergencyEarly));
                        else
                            notes.Record(medcart + ", строка 35: часы от начала заболевания \"" + *onset +
                                         "\" не число");
                    }
                } else {
                    Raise(rows, row(kPlanned));
                }
            }
            // This counts the cases with a readable number of bed-days, not the days themselves.
            // An empty line is passed over without a note.
            if (const std::string* bedLine = CardLine(*c, inpatient_card::kBedDays, notes); bedLine && !bedLine->empty()) {
                long long bedDays = 0;
                if (sys::TryStrToInt64(*bedLine, bedDays))
                    Raise(rows, row(kBedDaysFilled));
                else
                    notes.Record(medcart + ", строка 13: койко-дни \"" + *bedLine + "\" не число");
            }
            const std::string* result = SupplementLine(*c, 6, notes);
            // A missing, empty or unlisted result gives -1, which raises no outcome row and also
            // fails the lethal test below.
            const int outcome = !result || result->empty() ? -1 : outcomes.IndexOf(*result);
            if (outcome >= 0) Raise(rows, row(kOutcome0 + outcome));
            if (const std::string* flag = ConsiliumField(*c, 0, notes);
                flag && *flag == "1" && outcome >= kFirstLethalOutcome) {
                const std::string* expected = ConsiliumField(*c, 22, notes);
                if (expected && *expected != "нет") Raise(rows, row(kExpectedDeaths));
            }
            if (c->outcome && c->outcome->Count() > 3 && (*c->outcome)[3] == "после выписки")
                Raise(rows, row(kDeathsAfterDischarge));
            if (c->operations) {
                for (const sys::TStringList& op : *c->operations) {
                    if (!Performed(op)) continue;
                    sys::TStringList surgeons;
                    common::SplitString("%", op[operationline::kSurgeons], surgeons);
                    Raise(rows, row(kOperations));
                    const int category = reference.Category(op[operationline::kName]);
                    const std::string record = RecordValue(op[operationline::kDate]) + "@" +
                                               RecordValue(op[operationline::kName]) + "@" +
                                               sys::IntToStr(category) + "@" + RecordValue(surgeons[0]) + "@" +
                                               RecordValue(c->link) + "/operation.htm@^";
                    // Only the first surgeon decides whose operation it is. The comparison is
                    // exact and expects a space after the name in the operation line, which the
                    // doctor's line does not carry.
                    const bool doctor = surgeons[0] == reference.doctor + " ";
                    (doctor ? doctorRecords : otherRecords) += record;
                    Raise(rows, row(doctor ? kByDoctor : kByOthers));
                    // The range check protects neighbouring rows: category 0 for the doctor would
                    // land in row 22, the emergency operations, and category 5 in row 27, the
                    // others' first category.
                    if (category >= 1 && category <= 4)
                        Raise(rows, row((doctor ? kDoctorCategory1 : kOthersCategory1) + category - 1));
                    // A line without its kind (noted as it was read) is
                    // neither planned nor emergency.
                    if (const std::string* kind = FieldAt(op, operationline::kKind))
                        Raise(rows, row(*kind == kPlannedOperation ? kPlannedOperations : kEmergencyOperations));
                }
            }
        }
        // What was counted above for this case stays; only the diary orders are skipped. A note is
        // made only when the case folder itself exists.
        if (!c->subfolders) {
            if (c->exists)
                notes.Record(DataRootPath(c->folder) + ": в папке истории болезни нет папки дневника; назначения не учтены");
            continue;
        }
        sys::TStringList names, values;
        const std::string shown = DataRootPath(c->folder);
        SumCaseMedicines(*c, names, values, &notes, shown);
        medicines.MergeAll(names, values, notes, shown);
        // The two lists are reused for the next count. MergeAll adds every line it is given, so
        // leftover medicines would be counted as analyses.
        names.Clear();
        values.Clear();
        CountCaseAnalyses(*c, names, values);
        analyses.MergeAll(names, values, notes, shown);
        names.Clear();
        values.Clear();
        CountCaseStudies(*c, names, values);
        studies.MergeAll(names, values, notes, shown);
        names.Clear();
        values.Clear();
        CountCaseConsultations(*c, names, values);
        for (int i = 0; i < names.Count(); ++i) {
            int n = -1;
            // The collected name is a zero-based line number in the specialty list: "0" means its
            // first line. It is replaced by that line's text, so numbers leading to the same
            // specialty name share one total.
            if (!sys::TryStrToInt(names[i], n) || n < 0 || n >= reference.specialties.Count()) {
                notes.Record(DataRootPath(c->folder) + ": консультация \"" + names[i] +
                             "\" не найдена в списке специальностей Base\\spec_1.txt");
                continue;
            }
            long long value = 0;
            if (!sys::TryStrToInt64(values[i], value) || !specialties.Merge(reference.specialties[n], value))
                notes.Record(shown + ": итог по \"" + reference.specialties[n] + "\" больше, чем можно учесть");
        }
    }
    rows.SetString(row(kDoctorRecords), doctorRecords);
    rows.SetString(row(kOthersRecords), otherRecords);
    // The order must match rows 33 to 36. Names go to rows and their numbers to the same position
    // in totals; these four are the only totals filled with accumulated values.
    const TNameTotals* lists[] = {&medicines, &analyses, &studies, &specialties};
    for (int k = 0; k < 4; ++k) {
        rows.SetString(row(kMedicines + k), Terminated(lists[k]->names));
        totals.SetString(row(kMedicines + k), Terminated(lists[k]->totals));
    }
}

}  // namespace tallyscope
