// The inpatient record collectors: the diagnoses, operations and diary
// orders of a list of case folders turned into parallel lists, the grouping
// of those lists by diagnosis code, and the per-case counts of the diary.
// Every routine appends to the lists it is given, in the order of the cases.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/inpatient/case_files.h"

namespace tallyscope {

using TCaseList = std::vector<const TInpatientCase*>;

// A value as it may stand inside the reports' record texts: the separators
// of those records ("^", "@", "&", "%") become blanks, so that no text of a
// case history shifts the fields of a page.
std::string RecordValue(const std::string& text);

// key "^" name "^" count "^" items "^" "%" per distinct key (letter case
// ignored; a group keeps the key and name of its first record), in
// ascending order of the keys; each item followed by "@".
std::string GroupAndCount(const sys::TStringList& names, const sys::TStringList& keys,
                          const sys::TStringList& items);
// The same with a fifth field: the group's non-empty notes run together.
std::string GroupAndCountWithNotes(const sys::TStringList& names, const sys::TStringList& keys,
                                   const sys::TStringList& items, const sys::TStringList& notes);

// Lines 6 (text) and 7 (code) of kekd.txt / kekv.txt, with the case's link.
void CollectClinicalDiagnoses(const TCaseList& cases, sys::TStringList& texts, sys::TStringList& codes,
                              sys::TStringList& links);
void CollectFinalDiagnoses(const TCaseList& cases, sys::TStringList& texts, sys::TStringList& codes,
                           sys::TStringList& links);

// Two diagnoses whose codes differ (letter case counts), one entry per case.
struct TDiagnosisPairs {
    sys::TStringList texts1, codes1, links1, texts2, codes2, links2;
};
void CollectClinicalFinalMismatches(const TCaseList& cases, TDiagnosisPairs& pairs);
void CollectAdmissionClinicalMismatches(const TCaseList& cases, TDiagnosisPairs& pairs);
void CollectAdmissionFinalMismatches(const TCaseList& cases, TDiagnosisPairs& pairs);

// A diagnosis with the items of its case ("&"-terminated).
struct TDiagnosisItems {
    sys::TStringList texts, codes, links, items;
};
// The names of the performed operations; a case without one is left out.
void CollectClinicalDiagnosisOperations(const TCaseList& cases, TDiagnosisItems& out);
void CollectFinalDiagnosisOperations(const TCaseList& cases, TDiagnosisItems& out);
// The final diagnosis with the diary's medicines (line 17), analyses (16),
// studies (18) or consultations (19), each once, in sorted order; every case
// with kekv.txt gives an entry.
void CollectDiagnosisMedicines(const TCaseList& cases, TDiagnosisItems& out);
void CollectDiagnosisAnalyses(const TCaseList& cases, TDiagnosisItems& out);
void CollectDiagnosisStudies(const TCaseList& cases, TDiagnosisItems& out);
void CollectDiagnosisConsultations(const TCaseList& cases, TDiagnosisItems& out);

// Every medicine name of the cases' diaries (sorted, once), each with the
// final diagnoses it was given under ("&"-terminated, each once) and the
// link of the first case of each pair.
void CollectMedicineDiagnoses(const TCaseList& cases, sys::TStringList& diagnoses, sys::TStringList& links,
                              sys::TStringList& medicines);
// The medicine names of the case's diary, merged into Accumulated;
// Accumulated and Copy both end as the sorted set.
void CollectMedicineNames(const TInpatientCase& c, sys::TStringList& accumulated, sys::TStringList& copy);

// Per case, over its diary entries: each name once
// (letter case ignored, the first form kept) with the number of items of
// exactly that form / the summed amounts (dose digits times doses digits).
void CountCaseAnalyses(const TInpatientCase& c, sys::TStringList& names, sys::TStringList& counts);
void CountCaseStudies(const TInpatientCase& c, sys::TStringList& names, sys::TStringList& counts);
void CountCaseConsultations(const TInpatientCase& c, sys::TStringList& names, sys::TStringList& counts);
// Amounts and sums in 64 bits. An item without its dose and number fields,
// or whose amount passes what 64 bits hold, is noted (when Notes is given)
// and left out; so is a medicine whose sum passes it.
void SumCaseMedicines(const TInpatientCase& c, sys::TStringList& names, sys::TStringList& amounts,
                      TSkipNotes* notes = nullptr, const std::string& shown = {});

}  // namespace tallyscope
