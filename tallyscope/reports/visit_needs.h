// Who is due for an instrumental study or a vaccination at the start of a
// period: the rules of the visit-kind reports' last two sections, which the
// study and immunization reports apply to every patient as well. The
// settings are taken from the two settings dialogs as they stand when a run
// starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text/dates.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

// One study type of the study settings (type t is item t).
struct TStudySetting {
    std::string name;
    bool ticked = false;
    int days = 0;  // read only for a ticked type
};
// One vaccine of the immunization settings (vaccine v is item v).
struct TVaccineSetting {
    std::string name;
    bool ticked = false;
    int childDays = 0, adultDays = 0;  // read only for a ticked vaccine
};

// The study dialog's list, ticks and days. A ticked type whose days are no
// whole number raises sys::EConvertError in Russian, naming the type.
std::vector<TStudySetting> StudySettingsNow();
// The immunization dialog's twelve vaccines, ticks and days (the same).
std::vector<TVaccineSetting> VaccineSettingsNow();

// False, with the file noted, for a study file ii_<Type>_.txt of a type the
// settings do not list.
bool KnownStudyType(TPatient& patient, int type, const std::vector<TStudySetting>& studies);

// The text a study check shows for a patient without any date of the type.
inline constexpr const char* kNoStudies = "нет исследований";

// One study type of one patient in the period Begin to End: done when a
// dated line plus Days is not before Begin. A line dated after End is a
// study the period did not have yet: it is passed over, and a file of such
// lines only is no record of the period (Recorded false), as if it were not
// there. Shown is the last line read (the line that made it done, or the
// file's last line by End, or kNoStudies for an empty file). A line that is
// no date counts as no study and is noted.
struct TStudyCheck {
    bool recorded = true;
    bool done = false;
    std::string shown = kNoStudies;
};
TStudyCheck CheckStudy(TPatient& patient, int type, const sys::TStringList& dates, int days, sys::TDateTime begin,
                       sys::TDateTime end);

// A usable vaccination row of a patient (im_1.txt date, im_3.txt disease).
struct TVaccinationRow {
    int row = 0;              // line of the three files
    std::string dateText;     // as stored
    sys::TDateTime date = 0;
    std::string disease;      // as stored
    int vaccine = -1;         // its vaccine, letter case ignored; -1 for none of the twelve
};
// The patient's vaccination rows with a date, in file order; nullopt when any
// of im_1.txt, im_2.txt and im_3.txt is missing. A row without its date line
// or with a date that is no date is noted and left out.
std::optional<std::vector<TVaccinationRow>> ReadVaccinations(TPatient& patient,
                                                             const std::vector<TVaccineSetting>& vaccines);

// False when each of the Lines lines of im_3.txt is a row of Rows dated
// after End: the files hold nothing of the period yet, as if they were not
// there. Files without a line, or with a line that is no dated row, hold
// something whatever the period.
bool VaccinationsRecordedBy(const std::vector<TVaccinationRow>& rows, int lines, sys::TDateTime end);

// The vaccination a patient of Age is due for at Begin, in the period that
// ends at End: only the rows dated by End count, taken in file order. A row
// of a ticked vaccine is due when the last vaccination of that vaccine by
// End plus its interval (adults' above 17, else children's; a negative
// interval never) is not after Begin. A later vaccination of the same
// vaccine thus answers an earlier row, one after the period's end never.
// Date is that last vaccination's.
struct TVaccinationDue {
    int vaccine = -1;
    std::string dateText;
};
std::optional<TVaccinationDue> FirstDueVaccination(const std::vector<TVaccinationRow>& rows,
                                                   const std::vector<TVaccineSetting>& vaccines, int age,
                                                   sys::TDateTime begin, sys::TDateTime end);

// Begin less Days as the short date text of the pages' cut-off lines.
std::string CutOffDate(sys::TDateTime begin, int days);

}  // namespace tallyscope
