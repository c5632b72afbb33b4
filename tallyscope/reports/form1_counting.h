// The counting of form No. 1 (the general practitioner's statement): per
// period, the attached contingent, dispensary observation and care events by
// age and sex band, and the care given by ICD-10 class in eight age columns,
// counted from the shared patient walk.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tallyscope/reports/cell_maps.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/icd_codes.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

// The 17 class lines of section IV, in form order (rows 1 to 17 of the
// tables "1_3", "1_4" and "1_5").
inline constexpr int kForm1Classes = 17;
const std::array<std::string, kForm1Classes>& Form1ClassTitles();
// The line "в том числе стоматалогических" and the block its codes come from.
inline constexpr int kForm1DentalItem = 11;
inline constexpr int kForm1DigestiveItem = 10;
extern const char* const kDentalBlockTitle;

// The seven activity kinds of a control card, in the card's own order; the
// first five feed section III.
inline constexpr int kActivityKinds = 7;
const std::array<std::string, kActivityKinds>& ActivityKinds();

// The eight age columns of section IV.
enum TForm1Column {
    colUnderOne = 0,       // age 0
    colOneToSix = 1,       // 1 to 6
    colSevenTo14 = 2,
    colFifteenTo17 = 3,
    colWorking = 4,        // women 18 to 54, men 18 to 59
    colWorkingAtHome = 5,
    colRetired = 6,        // women 55 and older, men 60 and older
    colRetiredAtHome = 7,
};
inline constexpr int kForm1Columns = 8;

// The column of a visit or operation outside the home by age and sex (0, 1,
// 2, 3, 4 or 6); -1 when none holds.
int Form1Column(int age, int sex);

// The band of section II and table "1_1" (1 to 8), or -1: the bands of
// AgeSexBand, but a patient aged exactly 1 is in none, the form's columns
// being "до 1 года" and "2-6 лет".
int ContingentBand(int age, int sex);

// Eight class column lists: columns[j] holds the 17 classes of column j.
struct TClassColumns {
    std::array<TCountCellList, kForm1Columns> columns;
    TClassColumns();
    int Value(int column, int item) const { return columns[static_cast<size_t>(column)].Value(item); }
    // The sum over the class lines of Column. The dental line is a part of
    // the digestive one ("в том числе"), so it is not added again.
    int Total(int column) const;
};

// Bases of the dispensary cells (section III part I, columns 3 to 14).
namespace dispensarybase {
inline constexpr int kOpen = 0, kTakenInPeriod = 10;
// Started in the period, by activity kind 0 to 4; then started and ended.
inline constexpr int kStarted[5] = {30, 60, 70, 50, 80};
inline constexpr int kStartedAndEnded[5] = {90, 110, 120, 100, 130};
}  // namespace dispensarybase

// Bases of the care-event cells (section III part II, columns 15 to 25).
namespace carebase {
inline constexpr int kVaccinations = 0, kAnalyses = 10, kStudies = 20, kProcedures = 30, kConsultations = 40;
inline constexpr int kAmbulance = 50, kAmbulanceToHospital = 60, kDisabled = 70, kDisabledInPeriod = 80;
inline constexpr int kDied = 90, kDiedAtHome = 100;
}  // namespace carebase

// The counts of one period.
struct TForm1Counts {
    TCountCellList Contingent;  // 31 cells: 1 + 3 (b - 1) + r
    TCountCellList Dispensary;  // 141 cells: base + band
    TCountCellList CareEvents;  // 111 cells: base + band
    TClassColumns Diseases, Prevention, Operations;
    TForm1Counts();
};

// The cell of section II band B (1 to 8) and line R (0 all, 1 working, 2 not).
inline int ContingentCell(int band, int line) { return 1 + 3 * (band - 1) + line; }

// ICD-10 code to class line of section IV, from the code tables: the first
// line of the code (letter case ignored), its class title matched against
// the 17 lines (letter case ignored). The codes of the block of the mouth,
// salivary glands and jaws count in their digestive class line and also in
// the dental line under it ("в том числе стоматалогических"), which no
// installed class title names.
class TForm1ClassLookup {
public:
    void Build(const TIcdCodeTable& table);
    // The class line of Code, or -1 when it counts nowhere.
    int ItemOf(const std::string& code) const;
    // True when Code counts in the dental line as well.
    bool Dental(const std::string& code) const;

private:
    struct TLines {
        int item;
        bool dental;
    };
    const TLines* Find(const std::string& code) const;
    std::unordered_map<std::string, TLines> items_;  // upper-cased code -> lines
};

// Number of items of a check list or order line split at Sep as the
// records are split, counting only items that are not blank.
int CountListItems(std::string_view line, char sep);

// The counting over the walk: one TForm1Counts per period asked for. What a
// patient's files say is read once, at the first period; each period then
// counts from it.
class TForm1Counter : public TPatientCounter {
public:
    explicit TForm1Counter(const TForm1ClassLookup& lookup);
    ~TForm1Counter() override;
    // Fresh counts for Periods, the periods the walk is asked for.
    void Prepare(const std::vector<TWalkPeriod>& periods);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TForm1Counts& Counts(int period) const { return counts_.at(static_cast<size_t>(period)); }

private:
    struct TFacts;
    void Read(TPatient& patient);
    bool InAnyPeriod(sys::TDateTime day) const;

    const TForm1ClassLookup& lookup_;
    std::vector<TWalkPeriod> periods_;
    std::vector<TForm1Counts> counts_;
    std::unique_ptr<TFacts> facts_;  // of the patient in hand
};

}  // namespace tallyscope
