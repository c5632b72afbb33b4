// The layout facts of the visit record (d.txt of the four visit types) that
// the holder form and the visit pages share.
#pragma once

#include "platform/files/string_list.h"

namespace wardbook {

inline constexpr int kVisitRecordLines = 41;

// Lines of the record that the selections and the appointment plan read.
namespace visitline {
inline constexpr int kDiagnosis = 12;
inline constexpr int kIcdCode = 13;
inline constexpr int kAnalyses = 16;        // items, each followed by "@"
inline constexpr int kMedicines = 17;       // drug@dose@times@ items, each followed by "^"
inline constexpr int kStudies = 18;         // items, each followed by "@"
inline constexpr int kSpecialists = 19;
inline constexpr int kStartTime = 24;
inline constexpr int kRecommendations = 25;
inline constexpr int kDiagnosisKind = 26;
inline constexpr int kEndTime = 27;
inline constexpr int kNextVisit = 28;
inline constexpr int kPrescriptions = 29;   // series&number&medicine&..& items, each followed by "@"
inline constexpr int kNextVisitFlag = 30;
}  // namespace visitline

// Brings a record of an older layout up to 41 lines in the steps the layouts
// grew by: 19 lines (only when fromNineteen) get two empty lines, 21 lines
// get "0", "0", "", "00.00", five empty lines and "0", 31 lines get nine
// empty lines and "0". Each step that applies calls save with the lines as
// they then stand, so a record is written back at once. Other lengths stay.
template <class Save>
void UpgradeVisitRecord(sys::TStringList& lines, bool fromNineteen, Save save) {
    if (fromNineteen && lines.Count() == 19) {
        lines.Add("");
        lines.Add("");
        save(lines);
    }
    if (lines.Count() == 21) {
        for (const char* line : {"0", "0", "", "00.00", "", "", "", "", "", "0"}) lines.Add(line);
        save(lines);
    }
    if (lines.Count() == 31) {
        for (int i = 0; i < 9; ++i) lines.Add("");
        lines.Add("0");
        save(lines);
    }
}

}  // namespace wardbook
