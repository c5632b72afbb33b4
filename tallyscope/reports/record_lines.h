// Positions the analytics program reads in the workstation's document
// records: the visit record (d.txt of types 0 to 3), the dispensary control
// card (d.txt of type 8) and the lines of operation.txt. (The four card files
// have theirs in common/card_files.h.)
#pragma once

namespace tallyscope {

namespace visitline {
inline constexpr int kDiagnosisText = 12;
inline constexpr int kDiagnosisCode = 13;
inline constexpr int kAnalyses = 16;      // items each followed by "@", then a blank
inline constexpr int kPrescribed = 17;    // the medicines prescribed, empty when none
inline constexpr int kStudies = 18;       // as kAnalyses
inline constexpr int kSpecialists = 19;   // numbers each followed by "^"
inline constexpr int kToHospital = 21;    // "1" / "0"
inline constexpr int kStart = 24;         // "hh:mm", "  :  " when empty
inline constexpr int kEnd = 27;
inline constexpr int kNextVisit = 28;     // the next attendance, a short date
inline constexpr int kPrivilegedDrugs = 29;  // series&number&drug&packages&@ ...
inline constexpr int kManipulations = 32; // check lists: items each followed by "&"
inline constexpr int kObservations = 33;
inline constexpr int kMeasures = 34;
inline constexpr int kEmergency = 35;
inline constexpr int kHomeVisitPurpose = 36;
inline constexpr int kDiseaseKind = 37;
inline constexpr int kVaccinations = 38;
inline constexpr int kProcedures = 39;
}  // namespace visitline

namespace controlcard {
inline constexpr int kTakenOn = 0;
inline constexpr int kTakenOff = 5;
inline constexpr int kActivities = 13;  // start&end&kind&@ ...
}  // namespace controlcard

namespace operationline {
inline constexpr int kDate = 0;
inline constexpr int kName = 1;
inline constexpr int kRefinement = 2;      // the one-line refinement of the description
inline constexpr int kDiagnosisCode = 3;
inline constexpr int kDiagnosisText = 4;
inline constexpr int kSurgeons = 15;    // names each followed by "%"
inline constexpr int kFieldCount = 16;  // fields a reader needs
inline constexpr int kKind = 22;        // "Плановая" for a planned operation
}  // namespace operationline

}  // namespace tallyscope
