// The appointment plan of one day: every visit of every patient of the
// registry whose planned next visit falls on the day, found through the
// next-visit index files of the patient folders (b_d_<t>_.txt) and read from
// the visit records themselves, grouped by visit type, and its page
// help\help_tmp.htm.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/dates.h"
#include "wardbook/documents/walk_dates.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

struct TPlannedVisitRow {
    std::string name;       // surname, first name, patronymic
    std::string diagnosis;  // ICD-10 code and diagnosis
    std::string date;       // the visit's own date
    std::string indexLink;  // the patient's index page, relative to help
    std::string viewLink;   // the visit's view page, relative to help
};

// One list per visit type 0 to 3.
using TAppointmentPlan = std::array<std::vector<TPlannedVisitRow>, 4>;

// How the plan finds the visits planned on the day among those the
// next-visit index lists: by the index's own dates (bd_<t>_.txt), opening
// only the records of the visits it dates on the day (or with a date that
// does not read), or by opening the record of every visit listed.
enum class TPlanRead { indexDates, everyRecord };

// The plan of the day (midnight): patient folders holding ambcart.txt and
// ambcart2.txt, their types with both next-visit files, and every visit
// listed whose line 28 is the day. A listed visit that is gone, has no date
// or whose planned date does not read is passed by and added to skipped.
// Where the index's dates are those of the records (as every close of the
// card writes them), both reads give the same plan. Steps before and after
// the listing and once per patient folder.
TAppointmentPlan CollectAppointmentPlan(sys::TDateTime day, TSkippedLines& skipped, TProgress& progress,
                                        TPlanRead read = TPlanRead::indexDates);

// Minutes as whole hours, ":" and the rest, without leading zeros (80: "1:20").
std::string PlanTimeText(int minutes);

// <ProgramFolder>\help\help_tmp.htm.
std::string AppointmentPlanPagePath();
void AddAppointmentPlanPage(sys::TStringList& page, sys::TDateTime day, const TAppointmentPlan& plan);
// The page written whole, with the stylesheet beside it.
void WriteAppointmentPlanPage(sys::TDateTime day, const TAppointmentPlan& plan);

}  // namespace wardbook
