// The ward analysis of one registry's case folders: admissions, results of
// treatment, operations, diagnoses and their mismatches, the diagnosis
// tables of medicines, analyses, studies, consultations and operations, and
// the totals of the diary's orders, as the two parallel row lists
// (WardAnalysisRows and WardAnalysisTotals) that the diagnostics report
// reads by position.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/inpatient/case_collectors.h"

namespace tallyscope {

// Positions of WardAnalysisRows.
namespace ward_row {
inline constexpr int kEmergency = 0;
inline constexpr int kPlanned = 1;
inline constexpr int kEmergencyEarly = 2;  // within 24 hours of the onset
inline constexpr int kEmergencyLate = 3;
inline constexpr int kBedDaysFilled = 4;
inline constexpr int kOutcome0 = 5;         // outcome k in row 5 + k
inline constexpr int kExpectedDeaths = 16;
inline constexpr int kDeathsAfterDischarge = 17;
inline constexpr int kOperations = 18;
inline constexpr int kByDoctor = 19;
inline constexpr int kByOthers = 20;
inline constexpr int kPlannedOperations = 21;
inline constexpr int kEmergencyOperations = 22;
inline constexpr int kDoctorCategory1 = 23;  // 23-26
inline constexpr int kOthersCategory1 = 27;  // 27-30
inline constexpr int kDoctorRecords = 31;
inline constexpr int kOthersRecords = 32;
inline constexpr int kMedicines = 33;
inline constexpr int kAnalyses = 34;
inline constexpr int kStudies = 35;
inline constexpr int kSpecialties = 36;
inline constexpr int kClinicalGroups = 37;
inline constexpr int kFinalGroups = 38;
inline constexpr int kClinicalFinal = 39;
inline constexpr int kAdmissionClinical = 40;
inline constexpr int kAdmissionFinal = 41;
inline constexpr int kFinalMedicines = 42;   // 43 its groups
inline constexpr int kFinalOperations = 44;  // 45
inline constexpr int kClinicalOperations = 46;  // 47
inline constexpr int kFinalAnalyses = 48;    // 49
inline constexpr int kFinalStudies = 50;     // 51
inline constexpr int kFinalConsultations = 52;  // 53
inline constexpr int kMedicineDiagnoses = 54;
inline constexpr int kRows = 57;
}  // namespace ward_row

// The eleven results of treatment; outcome k counts in row 5 + k, outcomes 6
// to 10 are the ward's deaths.
void AddDischargeOutcomes(sys::TStringList& list);
inline constexpr int kOutcomes = 11;
inline constexpr int kFirstLethalOutcome = 6;

// The reference lists of the ward analysis, read once per run. A missing
// file raises the file error; a category line that is no number gives
// category 0 and a note.
struct TWardReference {
    sys::TStringList operationNames;  // ProgramFolder\Base\operation\0.txt
    std::vector<int> categories;      // ...\1.txt, line for line
    sys::TStringList specialties;     // DataRoot\Base\spec_1.txt
    std::string doctor;               // line 0 of DataRoot\Base\ld.txt
    static TWardReference Load(TSkipNotes& notes);
    // 1 to 4, 0 for a name the table does not hold (letter case ignored).
    int Category(const std::string& operationName) const;
};

// Appends the 57 rows and the 57 totals of Cases (one registry's cases in
// the order of its patient list). Step runs once per case.
void BuildWardAnalysis(const TCaseList& cases, const TWardReference& reference, sys::TStringList& rows,
                       sys::TStringList& totals, TSkipNotes& notes, const std::function<void()>& step = {});

}  // namespace tallyscope
