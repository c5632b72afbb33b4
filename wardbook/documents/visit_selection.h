// The selection routines over the visits of the open card (Basehtm): the
// entry folders of the visits dated in a period, and the records a filter
// keeps of them, one place per visit, for the card's period reports.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text/dates.h"
#include "wardbook/documents/walk_dates.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

// One visit as the reports read it.
struct TVisitSelectionRecord {
    std::string date;             // date.txt line 0
    std::string diagnosisKind;    // "Первичный диагноз", "Клинический диагноз", "Заключительный диагноз"
    std::string icdCode;
    std::string diagnosis;
    std::string startTime, endTime;
    std::string analyses;         // items, each followed by "@"
    std::string medicines;        // drug@dose@times@ items, each followed by "^"
    std::string studies;          // items, each followed by "@"
    std::string specialists;
    std::string nextVisit;
    std::string prescriptions;    // series&number&medicine&.. items, each followed by "@"
    std::string nextVisitFlag;
    std::string recommendations;
    std::string benefitCode;      // the card's, ambcart.txt field 7
    std::string type, entry, year;  // from the entry folder
};

// One place per visit path, in path order: the record, or none where the
// filter dropped the visit. Report rows are numbered by these places.
using TVisitSelection = std::vector<std::optional<TVisitSelectionRecord>>;

// The filters: 0 final, 1 primary, 2 clinical diagnosis; 3 privileged
// prescriptions; 4 studies, 5 analyses, 6 medicines (not blank); any other
// number keeps every visit.
bool SelectionKeeps(int filter, const TVisitSelectionRecord& record);

// The entry folders <Basehtm>\<year>\<t>\<entry> of the types 0 to
// typeCount-1 whose date lies from begin to end (both included): every
// subfolder of Basehtm, then the type folders, then their entries, each in
// listing order. Entries without date.txt and entries without a date are
// not found; a date that does not read is passed by and added to skipped.
// Steps once per date.txt read.
void CollectPeriodVisits(sys::TDateTime begin, sys::TDateTime end, int typeCount, std::vector<std::string>& paths,
                         TSkippedLines& skipped, TProgress& progress);

// Appends one place per path; nothing at all when Basehtm\ambcart.txt is
// missing. A visit whose files cannot be read gets an empty place and is
// added to skipped. Steps once per path.
void BuildVisitSelection(int filter, const std::vector<std::string>& paths, TVisitSelection& selection,
                         TSkippedLines& skipped, TProgress& progress);

// The last three folder names of an entry folder: year, type and entry.
void SplitEntryPath(const std::string& path, std::string& year, std::string& type, std::string& entry);

}  // namespace wardbook
