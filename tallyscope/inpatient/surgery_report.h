// The surgical parameters report (tree node "Хирургические параметры",
// code hp): from the archive's case folders per period the admissions,
// discharges, deaths and operations (children apart), bed-days,
// postoperative deaths and complications, and the patients of the five
// surgery groups item by item; one page report_hp_<n>_.htm per period row
// (every row, ticked or not) after the index page anal_report_hp_.htm.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/dates.h"
#include "tallyscope/inpatient/case_collectors.h"
#include "tallyscope/inpatient/inpatient_run.h"

namespace tallyscope {

inline const char* const kSurgeryCode = "hp";

void Act_vyborka_hpExecute();
TWalkTally RunSurgeryParams(std::vector<std::string>* readLog = nullptr);

// A diagnosis code matches an item line when the line is not empty and the
// shorter of the two is the beginning of the other (letter case counts).
bool CodePrefixMatch(const std::string& code, const std::string& line);

// The five surgery groups, their items and item files, read once per run
// from ProgramFolder\Base (a missing Base\0.txt raises the file error). A
// group whose name is not a line of Base\0.txt, or whose folder has no
// 0.txt, has no items; an item without its list of operations (planned
// group) or diagnoses (the others) matches nothing. Either is a gap of the
// installation, which the group's section of the page tells.
struct TSurgeryGroups {
    struct TGroup {
        std::string name;
        std::vector<std::string> items;
        std::vector<std::vector<std::string>> lines;  // per item: operations or diagnosis prefixes
        std::vector<std::string> gaps;                // what could not be used, for the page
    };
    TGroup planned, emergency, urgent, purulent, vascular;
    static TSurgeryGroups Load();
};

// The 100 lines of SurgeryParamsRows for Cases (the archive's, in the order
// of its patient list) in the period ending on PeriodEnd: a patient born
// after it is not counted.
void BuildSurgeryParamsTable(const TCaseList& cases, const TSurgeryGroups& groups, sys::TDateTime periodEnd,
                             sys::TStringList& rows, TSkipNotes& notes);

}  // namespace tallyscope
