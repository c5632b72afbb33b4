// The searches over all patients of the registry Client\Patient: the
// patients with a document of chosen kinds dated in a period, or a visit
// planned in it, read from the index files each patient folder carries
// (db_<t>_.txt, bd_<t>_.txt) and never from the documents; and the same
// over visits for the patients of chosen categories (age, sex, disability,
// benefits, abuses, risk groups) read from the card files.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/dates.h"
#include "wardbook/documents/walk_dates.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

// A row of the document list of a search kind and the document type it reads.
struct TSearchKindRow {
    const char* text;
    int type;
};
// "Назначения": the four visit kinds (planned next visits).
const std::vector<TSearchKindRow>& NextVisitSearchRows();
// "Документы": the fourteen document kinds (entry dates).
const std::vector<TSearchKindRow>& DocumentSearchRows();

struct TPatientSearch {
    bool nextVisits = false;  // bd_<t>_.txt, else db_<t>_.txt
    std::vector<int> types;   // in the order they are read
    sys::TDateTime begin = 0, end = 0;  // both ends included
};

// The patient folders (their names) holding a line of one of the types'
// index files dated in the period, each once, in listing order. Lines
// without a date are passed by; a line that is no date, or a file that
// cannot be read, is passed by and added to skipped. Steps before and after
// the listing and once per patient folder.
std::vector<std::string> SearchPatients(const TPatientSearch& search, TSkippedLines& skipped, TProgress& progress);

// The categories of the tab "По категориям" and their sub-categories;
// "Категории льгот" lists the benefit categories given.
const sys::TStringList& PatientCategories();
sys::TStringList CategorySubcategories(int category, const sys::TStringList& benefitCategories);

// A visit search (the entry dates of the visit types) kept to the patients
// of at least one of the chosen sub-categories of a category; ages are
// counted at the end of the period.
struct TCategorySearch {
    int category = -1;
    sys::TStringList subcategories;  // the chosen ones, by their text
    TPatientSearch visits;
};
std::vector<std::string> SearchPatientsByCategory(const TCategorySearch& search, TSkippedLines& skipped,
                                                  TProgress& progress);

// Whether a card belongs to a sub-category: medcart is ambcart.txt split at
// "^" (45 fields at least), extra the lines of ambcart2.txt (empty when it
// is missing), age the full years at the period's end (-1 when the birth
// date does not read).
bool InSubcategory(int category, const std::string& subcategory, const sys::TStringList& medcart,
                   const sys::TStringList& extra, int age);

}  // namespace wardbook
