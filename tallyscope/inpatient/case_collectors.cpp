/*
 * Turns inpatient cases into parallel string lists for reports, where entry i of each list belongs
 * to the same row. Diagnoses come from the clinical, final or admission part of a case, and items
 * from its operations or from one line of its diary entries, split by that line's separator.
 * RecordValue blanks the separator characters inside values, so that the joined strings can be
 * split again. Sorted sets remove repeats without regard to letter case. Most collectors append to
 * the lists they are given, while CollectMedicineNames and CollectMedicineDiagnoses rewrite
 * theirs.
 */
#include "tallyscope/inpatient/case_collectors.h"

#include <unordered_map>
#include <unordered_set>

#include "common/records.h"
#include "platform/text/text.h"

namespace tallyscope {

namespace {

// Zero-based positions in a case's clinical and final lists. Neither is checked against the list's
// length, so a diagnosis that is present must have at least eight entries.
constexpr int kDiagnosisText = 6;
constexpr int kDiagnosisCode = 7;

// A sorted set in the list lookup's sense: letter case ignored, the first
// form added kept.
sys::TStringList SortedSet() {
    sys::TStringList set;
    set.SetSorted(true);
    set.SetDuplicates(sys::dupIgnore);
    return set;
}

sys::TStringList Split(const std::string& sep, const std::string& text) {
    sys::TStringList items;
    common::SplitString(sep, text, items);
    return items;
}

// The separator follows each item, the last one too: "A" and "B" with "&" give "A&B&", and an
// empty list gives an empty string.
std::string Terminated(const sys::TStringList& items, const char* sep) {
    std::string text;
    for (const std::string& item : items) {
        text += item;
        text += sep;
    }
    return text;
}

// The groups of the records by key, in ascending key order.
struct TGroup {
    // The items are each closed by "@"; the notes are joined exactly as they came.
    std::string key, name, items, notes;
    // Zero also marks a group that has not yet met its first record.
    int count = 0;
};

// The lists are parallel and keys sets the length, so the others must be at least as long. Keys
// "B02", "A01", "b02" with items x, y, z give two groups: A01 with "y@", then B02 with "x@z@" and
// a count of 2.
std::vector<TGroup> Groups(const sys::TStringList& names, const sys::TStringList& keys, const sys::TStringList& items,
                           const sys::TStringList* notes) {
    // The keys in the lookup's order, each as its first record wrote it.
    sys::TStringList order = SortedSet();
    for (const std::string& key : keys) order.Add(key);
    std::vector<TGroup> groups(static_cast<size_t>(order.Count()));
    for (int i = 0; i < keys.Count(); ++i) {
        int at = 0;
        // The result is not needed: every key was added to the set above, so the search finds it,
        // in whatever letter case. The set must be complete before this loop, since a later
        // insertion would shift the positions used as group indexes.
        order.Find(keys[i], at);
        TGroup& group = groups[static_cast<size_t>(at)];
        if (group.count == 0) {
            group.key = RecordValue(order[at]);
            // The name comes from the group's first record; other names under the same key are
            // dropped.
            group.name = RecordValue(names[i]);
        }
        group.items += RecordValue(items[i]) + "@";
        ++group.count;
        // Notes skip RecordValue and get no separator here, so any separators they carry reach the
        // result unchanged.
        if (notes && !(*notes)[i].empty()) group.notes += (*notes)[i];
    }
    return groups;
}

// Adds one entry to each of the three lists, which keeps them aligned.
void AddDiagnosis(const sys::TStringList& file, const TInpatientCase& c, sys::TStringList& texts,
                  sys::TStringList& codes, sys::TStringList& links) {
    texts.Add(RecordValue(file[kDiagnosisText]));
    codes.Add(RecordValue(file[kDiagnosisCode]));
    links.Add(RecordValue(c.link));
}

// One pair per case whose first and second codes differ.
template <class First, class Second>
void Mismatches(const TCaseList& cases, TDiagnosisPairs& pairs, First first, Second second) {
    for (const TInpatientCase* c : cases) {
        std::string t1, c1, t2, c2;
        // A case lacking either diagnosis cannot be compared and is passed over.
        if (!first(*c, t1, c1) || !second(*c, t2, c2)) continue;
        // The codes are compared exactly as stored, before RecordValue. Different texts under one
        // code are no mismatch, while an empty code against a filled one is.
        if (c1 == c2) continue;
        pairs.texts1.Add(RecordValue(t1));
        pairs.codes1.Add(RecordValue(c1));
        // The link is stored on both sides, so each half of the pair can be used as a complete
        // row.
        pairs.links1.Add(RecordValue(c->link));
        pairs.texts2.Add(RecordValue(t2));
        pairs.codes2.Add(RecordValue(c2));
        pairs.links2.Add(RecordValue(c->link));
    }
}

// This function and the two after it share one signature so that Mismatches can take any two of
// them. False means that the case has no such diagnosis and that text and code were left
// untouched.
bool Clinical(const TInpatientCase& c, std::string& text, std::string& code) {
    if (!c.clinical) return false;
    text = (*c.clinical)[kDiagnosisText];
    code = (*c.clinical)[kDiagnosisCode];
    return true;
}

bool Final(const TInpatientCase& c, std::string& text, std::string& code) {
    if (!c.final) return false;
    text = (*c.final)[kDiagnosisText];
    code = (*c.final)[kDiagnosisCode];
    return true;
}

bool Admission(const TInpatientCase& c, std::string& text, std::string& code) {
    if (!c.admission) return false;
    text = c.admission->first;
    code = c.admission->second;
    return true;
}

// Gives one row per case that has the chosen diagnosis and at least one performed operation.
// Repeated operations stay repeated, in the order of the case.
void Operations(const TCaseList& cases, bool clinical, TDiagnosisItems& out) {
    for (const TInpatientCase* c : cases) {
        // Binds to the chosen field itself, so the diagnosis list is not copied.
        const std::optional<sys::TStringList>& diagnosis = clinical ? c->clinical : c->final;
        if (!diagnosis || !c->operations) continue;
        std::string names;
        for (const sys::TStringList& op : *c->operations)
            if (Performed(op)) names += RecordValue(op[operationline::kName]) + "&";
        // A performed operation with a blank name still adds "&", so only a case with no performed
        // operation is dropped here.
        if (names.empty()) continue;
        AddDiagnosis(*diagnosis, *c, out.texts, out.codes, out.links);
        out.items.Add(names);
    }
}

enum TDiaryLine { dlAnalyses, dlMedicines, dlStudies, dlConsultations };

const std::string& LineOf(const TDiaryEntry& e, TDiaryLine line) {
    switch (line) {
        case dlAnalyses: return e.analyses;
        case dlMedicines: return e.medicines;
        case dlStudies: return e.studies;
        // Consultations take the default branch so that every path returns a reference. The
        // reference points into the entry and is valid only as long as the entry is.
        default: return e.consultations;
    }
}

// Medicines cannot be split on "@", because "@" separates the fields inside one prescription, such
// as its name and dose.
const char* SeparatorOf(TDiaryLine line) { return line == dlMedicines || line == dlConsultations ? "^" : "@"; }

// Gives one row per case with a final diagnosis, even when the diary holds nothing for this line;
// the items are then an empty string. Operations, by contrast, drops such a case.
void DiaryItems(const TCaseList& cases, TDiaryLine line, TDiagnosisItems& out) {
    for (const TInpatientCase* c : cases) {
        if (!c->final) continue;
        out.texts.Add(RecordValue((*c->final)[kDiagnosisText]));
        out.codes.Add(RecordValue((*c->final)[kDiagnosisCode]));
        sys::TStringList set = SortedSet();
        for (const TDiaryEntry& e : c->diary) {
            const std::string& text = LineOf(e, line);
            if (text.empty()) continue;
            for (const std::string& item : Split(SeparatorOf(line), text)) {
                if (line == dlMedicines) {
                    // Only the name before the first "@" is kept. The added "@" lets a
                    // prescription that is a bare name go through the same split.
                    if (!item.empty()) set.Add(RecordValue(common::SplitFirst("@", item + "@")));
                } else if (line == dlStudies || !item.empty()) {
                    // A study line keeps its empty items, as it was counted.
                    set.Add(RecordValue(item));
                }
            }
        }
        out.items.Add(Terminated(set, "&"));
        out.links.Add(RecordValue(c->link));
    }
}

// The items of one diary line over the case's diary entries.
void CaseItems(const TInpatientCase& c, TDiaryLine line, sys::TStringList& all, sys::TStringList& set) {
    for (const TDiaryEntry& e : c.diary) {
        const std::string& text = LineOf(e, line);
        if (text.empty()) continue;
        for (const std::string& item : Split(SeparatorOf(line), text)) {
            if (item.empty()) continue;
            all.Add(RecordValue(item));
            set.Add(RecordValue(item));
        }
    }
}

// Appends one name and one count per distinct item: a diary with X, Y and X gives X with 2 and Y
// with 1. Neither list is cleared, so results of several cases can follow one another.
void CountCase(const TInpatientCase& c, TDiaryLine line, sys::TStringList& names, sys::TStringList& counts) {
    sys::TStringList all, set = SortedSet();
    CaseItems(c, line, all, set);
    for (const std::string& s : set) {
        int n = 0;
        for (const std::string& a : all) n += a == s;
        names.Add(s);
        counts.Add(sys::IntToStr(n));
    }
}

}  // namespace

// Each separator becomes one space, so the length is unchanged: "a^b" gives "a b".
std::string RecordValue(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '^' || c == '@' || c == '&' || c == '%') c = ' ';
    return out;
}

// A group is written as key, name, count and items, each closed by "^", and then "%". Two records
// under A01 named N with items x and z give "A01^N^2^x@z@^%". No keys give an empty string.
std::string GroupAndCount(const sys::TStringList& names, const sys::TStringList& keys,
                          const sys::TStringList& items) {
    std::string result;
    for (const TGroup& g : Groups(names, keys, items, nullptr))
        result += g.key + "^" + g.name + "^" + sys::IntToStr(g.count) + "^" + g.items + "^%";
    return result;
}

// Same record as GroupAndCount with the joined notes as a fifth field before "%", so a reader must
// know which of the two wrote the string.
std::string GroupAndCountWithNotes(const sys::TStringList& names, const sys::TStringList& keys,
                                   const sys::TStringList& items, const sys::TStringList& notes) {
    std::string result;
    for (const TGroup& g : Groups(names, keys, items, &notes))
        result += g.key + "^" + g.name + "^" + sys::IntToStr(g.count) + "^" + g.items + "^" + g.notes + "^%";
    return result;
}

void CollectClinicalDiagnoses(const TCaseList& cases, sys::TStringList& texts, sys::TStringList& codes,
                              sys::TStringList& links) {
    for (const TInpatientCase* c : cases)
        if (c->clinical) AddDiagnosis(*c->clinical, *c, texts, codes, links);
}

void CollectFinalDiagnoses(const TCaseList& cases, sys::TStringList& texts, sys::TStringList& codes,
                           sys::TStringList& links) {
    for (const TInpatientCase* c : cases)
        if (c->final) AddDiagnosis(*c->final, *c, texts, codes, links);
}

void CollectClinicalFinalMismatches(const TCaseList& cases, TDiagnosisPairs& pairs) {
    Mismatches(cases, pairs, Clinical, Final);
}

// Despite the order in the name, the clinical diagnosis fills the first half of each pair and the
// admission diagnosis the second.
void CollectAdmissionClinicalMismatches(const TCaseList& cases, TDiagnosisPairs& pairs) {
    Mismatches(cases, pairs, Clinical, Admission);
}

// Here too the admission diagnosis is the second half; the final one comes first.
void CollectAdmissionFinalMismatches(const TCaseList& cases, TDiagnosisPairs& pairs) {
    Mismatches(cases, pairs, Final, Admission);
}

void CollectClinicalDiagnosisOperations(const TCaseList& cases, TDiagnosisItems& out) { Operations(cases, true, out); }
void CollectFinalDiagnosisOperations(const TCaseList& cases, TDiagnosisItems& out) { Operations(cases, false, out); }
void CollectDiagnosisMedicines(const TCaseList& cases, TDiagnosisItems& out) { DiaryItems(cases, dlMedicines, out); }
void CollectDiagnosisAnalyses(const TCaseList& cases, TDiagnosisItems& out) { DiaryItems(cases, dlAnalyses, out); }
void CollectDiagnosisStudies(const TCaseList& cases, TDiagnosisItems& out) { DiaryItems(cases, dlStudies, out); }
void CollectDiagnosisConsultations(const TCaseList& cases, TDiagnosisItems& out) {
    DiaryItems(cases, dlConsultations, out);
}

// Merges the case's medicine names into accumulated and leaves the same sorted list in copy. The
// two must be different lists, or each name would be added twice.
void CollectMedicineNames(const TInpatientCase& c, sys::TStringList& accumulated, sys::TStringList& copy) {
    sys::TStringList set = SortedSet();
    for (const TDiaryEntry& e : c.diary) {
        if (e.medicines.empty()) continue;
        for (const std::string& item : Split("^", e.medicines))
            if (!item.empty()) set.Add(RecordValue(common::SplitFirst("@", item + "@")));
    }
    // The earlier names go in after those of this case. As the set keeps the first form added,
    // this case's spelling replaces an earlier one that differs only in letter case.
    for (const std::string& name : accumulated) set.Add(name);
    accumulated.Clear();
    copy.Clear();
    for (const std::string& name : set) {
        accumulated.Add(name);
        copy.Add(name);
    }
}

// Works in two passes: the first gathers the names from all cases, which fixes the row of each
// medicine, and the second hangs the diagnoses on those rows. A medicine given only in cases
// without a final diagnosis keeps its row, with empty diagnoses and links.
void CollectMedicineDiagnoses(const TCaseList& cases, sys::TStringList& diagnoses, sys::TStringList& links,
                              sys::TStringList& medicines) {
    sys::TStringList names, scratch;
    for (const TInpatientCase* c : cases) CollectMedicineNames(*c, names, scratch);
    std::vector<std::string> given(static_cast<size_t>(names.Count())), where(static_cast<size_t>(names.Count()));
    // The diagnoses already given each medicine, in any letter case: a
    // district has hundreds per medicine, so the joined text is not split
    // again for every prescription.
    std::vector<std::unordered_set<std::string>> seen(static_cast<size_t>(names.Count()));
    std::unordered_map<std::string, int> index;
    // Upper-cased keys make the lookup ignore letter case, as the sorted name list does.
    for (int i = 0; i < names.Count(); ++i) index.emplace(sys::AnsiUpperCase(names[i]), i);
    for (const TInpatientCase* c : cases) {
        if (!c->final) continue;
        const std::string d = RecordValue((*c->final)[kDiagnosisCode] + " " + (*c->final)[kDiagnosisText]);
        for (const TDiaryEntry& e : c->diary) {
            if (e.medicines.empty()) continue;
            for (const std::string& item : Split("^", e.medicines)) {
                if (item.empty()) continue;
                // The name must be cut and cleaned just as CollectMedicineNames does it, or it
                // would not match the index.
                const auto found = index.find(sys::AnsiUpperCase(RecordValue(common::SplitFirst("@", item + "@"))));
                if (found == index.end()) continue;
                const int at = found->second;
                // Only the first case with a given diagnosis is recorded for a medicine, and its
                // link goes in with it. Links 12 and 15 under the same diagnosis D give "D&" and
                // "12&", so the two strings hold the same number of entries.
                if (!seen[static_cast<size_t>(at)].insert(sys::AnsiUpperCase(d)).second) continue;
                given[static_cast<size_t>(at)] += d + "&";
                where[static_cast<size_t>(at)] += RecordValue(c->link) + "&";
            }
        }
    }
    diagnoses.Clear();
    links.Clear();
    medicines.Clear();
    for (int i = 0; i < names.Count(); ++i) {
        diagnoses.Add(given[static_cast<size_t>(i)]);
        links.Add(where[static_cast<size_t>(i)]);
        medicines.Add(names[i]);
    }
}

void CountCaseAnalyses(const TInpatientCase& c, sys::TStringList& names, sys::TStringList& counts) {
    CountCase(c, dlAnalyses, names, counts);
}

void CountCaseStudies(const TInpatientCase& c, sys::TStringList& names, sys::TStringList& counts) {
    CountCase(c, dlStudies, names, counts);
}

void CountCaseConsultations(const TInpatientCase& c, sys::TStringList& names, sys::TStringList& counts) {
    CountCase(c, dlConsultations, names, counts);
}

// Adds up dose times number of doses for each medicine of the case. "X@500@3" and "X@250@2" give
// 1500 + 500, so X gets 2000. Prescriptions that cannot be counted are left out, with a message
// when notes is not null; shown is the prefix of that message.
void SumCaseMedicines(const TInpatientCase& c, sys::TStringList& names, sys::TStringList& amounts,
                      TSkipNotes* notes, const std::string& shown) {
    sys::TStringList set = SortedSet();
    std::vector<std::pair<std::string, long long>> items;
    for (const TDiaryEntry& e : c.diary) {
        if (e.medicines.empty()) continue;
        for (const std::string& item : Split("^", e.medicines)) {
            if (item.empty()) continue;
            const sys::TStringList fields = Split("@", item);
            // Name, dose and number of doses are the first three fields; any further ones are
            // ignored.
            if (fields.Count() < 3) {
                if (notes) notes->Record(shown + ": назначение \"" + item + "\" без дозы или числа приемов");
                continue;
            }
            long long dose = 0, doses = 0, amount = 0;
            if (!sys::TryStrToInt64(common::DigitsOnly(fields[1]), dose) ||
                !sys::TryStrToInt64(common::DigitsOnly(fields[2]), doses) ||
                __builtin_mul_overflow(dose, doses, &amount)) {
                if (notes) notes->Record(shown + ": назначение \"" + item + "\": доза больше, чем можно учесть");
                continue;
            }
            const std::string name = RecordValue(fields[0]);
            items.emplace_back(name, amount);
            set.Add(name);
        }
    }
    for (const std::string& s : set) {
        long long sum = 0;
        bool past = false;
        for (const auto& [name, amount] : items)
            if (name == s) past = past || __builtin_add_overflow(sum, amount, &sum);
        // The whole medicine is left out rather than listed with a partial sum. Skipping before
        // both Add calls keeps names and amounts aligned.
        if (past) {
            if (notes) notes->Record(shown + ": сумма препарата \"" + s + "\" больше, чем можно учесть");
            continue;
        }
        names.Add(s);
        amounts.Add(sys::IntToStr(sum));
    }
}

}  // namespace tallyscope
