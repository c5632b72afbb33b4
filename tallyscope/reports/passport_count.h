// The counting of the district passport 030: every attached patient of a
// period into the cells of the population rows and columns he or she
// belongs to (sex, age groups, workers, pensioners, risks, tuberculosis,
// oncology, diabetes; all, the three benefit levels, the disabled by group).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "tallyscope/reports/cell_maps.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/icd_codes.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

// What the rows of a patient depend on.
struct TPassportPerson {
    int age = 0;  // CountingAge at the period's end
    int sex = kWoman;
    bool worker = false, pensioner = false, hazard = false, risk = false;
    bool alcohol = false, smoking = false, drugs = false;
    bool tuberculosis = false, oncology = false, diabetes = false;
};

// The rows (0..75, form line - 1) the person is counted in, in row order.
std::vector<int> PassportRows(const TPassportPerson& person);

// The columns (0..7) of a card: all; the benefit level's column for a
// benefit holder; the disabled and their group's column.
std::vector<int> PassportColumns(const std::string& benefitFlag, const std::string& benefitLevel,
                                 const std::string& disabledFlag, const std::string& disabilityGroup);

// The block titles that set the disease flags.
inline constexpr const char* kTuberculosisBlock = "Туберкулез";
inline constexpr const char* kDiabetesBlock = "Сахарный диабет";
// The 18 oncology block titles, compared with letter case ignored.
const std::vector<std::string>& OncologyBlocks();

// The count of one run over its periods: a list of 612 cells per period.
class TPassportCounter : public TPatientCounter {
public:
    // Icd must stay loaded (its block titles) while the walk runs.
    explicit TPassportCounter(const TIcdCodeTable& icd);
    void Prepare(int periods);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TCountCellList& Cells(int period) const { return cells_.at(static_cast<size_t>(period)); }
    // The trace line of the last patient whose two card files were read:
    // the folder, three blanks and the surname; "" before the first.
    const std::string& TraceLine() const { return trace_; }

private:
    // What a patient's cards say whatever the period, worked out once for
    // all the periods the walk hands the same patient in.
    struct TCardValues {
        bool counted = false;  // both card files read, attached
        bool aged = false;     // the birth date read
        sys::TDateTime attached = 0, birth = 0;
        TPassportPerson person;  // all but the age and the three diseases
        // The first day each of tuberculosis, diabetes and oncology is on the
        // dispensary list (0 for a line without a date taken on); none when
        // no line has it.
        std::optional<sys::TDateTime> tuberculosis, diabetes, oncology;
        std::vector<int> columns;
    };
    void ReadCards(TPatient& patient, TCardValues& values);

    unsigned long long current_ = 0;  // the patient's serial; 0 before the first
    TCardValues values_;
    const TIcdCodeTable& icd_;
    std::unordered_set<std::string> oncology_;  // upper-cased titles
    std::vector<TCountCellList> cells_;
    std::array<std::array<int, kForm30Columns>, kForm30Rows> map_{};
    std::string trace_;
};

// ProgramFolder\rep.txt, where the run leaves the trace line.
std::string PassportTracePath();

}  // namespace tallyscope
