// The counting structure of the report generators and the age and sex bands
// that form No. 1 and the visit-kind and population-group reports count in.
#pragma once

#include <string>
#include <vector>

#include "platform/text/dates.h"

namespace tallyscope {

// Cells addressed by number; a cell's value is its number of entries, one
// entry per counted event. An entry may carry a text (a line naming the
// patient) so that a cell can also be listed.
class TCountCellList {
public:
    // Appends Count empty cells.
    void AddCells(int count);
    int Count() const { return static_cast<int>(cells_.size()); }
    // One entry in Cell; a cell the list does not hold raises sys::EListError.
    void Add(int cell, const std::string& text = {});
    // Count entries without texts at once (a figure read back from a table);
    // a count of 0 or less adds nothing.
    void AddCount(int cell, int count);
    int Value(int cell) const;
    // The entries that carry texts (those of Add).
    const std::vector<std::string>& Entries(int cell) const;

private:
    void Check(int cell) const;
    std::vector<std::vector<std::string>> cells_;
    std::vector<int> counts_;  // entries added by AddCount, per cell
};

// The nine groups, as offsets from a base cell the caller chooses.
enum TAgeSexBand {
    bandTotal = 0,
    bandUnderOne = 1,      // age 0
    bandOneToSix = 2,      // 1 to 6
    bandSevenTo14 = 3,     // 7 to 14
    bandFifteenTo17 = 4,   // 15 to 17
    bandMen18To59 = 5,
    bandWomen18To54 = 6,
    bandMen60Up = 7,
    bandWomen55Up = 8,
};
inline constexpr int kBandCount = 9;
// The rows of the band tables of form No. 1 and of the visit-kind reports.
inline constexpr const char* kAgeSexBandLabels[kBandCount] = {
    "Итого",
    "До 1 года",
    "2-6 лет",
    "7-14 лет",
    "15-17 лет",
    "Взрослое трудоспособное население. Мужчины",
    "Взрослое трудоспособное население. Женщины",
    "Взрослое нетрудоспособное население. Мужчины",
    "Взрослое нетрудоспособное население. Женщины",
};

// Sex values of the bands.
inline constexpr int kMan = 0;
inline constexpr int kWoman = 1;

// The band of Age and Sex other than the total, or -1 when none holds (a
// negative age, an adult of another sex value).
int AgeSexBand(int age, int sex);

// Text into cell Base and into Base + the band of Age and Sex (total first).
void AddByAgeGroup(const std::string& text, TCountCellList& cells, int base, int age, int sex);
// The same with an empty text.
void CountByAgeGroup(TCountCellList& cells, int base, int age, int sex);

// Sex of a card's sex field (ambcart.txt field 25): a man only for the exact
// text "Мужской", a woman for any other text, an empty one included.
int CardSex(const std::string& sexField);

// Age in the reports' sense: whole days from Birth to Reference divided by
// 365, the remainder dropped (towards zero). A negative age stays negative:
// birth dates are read so that none lies after today, and a patient born
// after a period's end is left out of that period (BornBy), never aged
// into another band.
int CountingAge(sys::TDateTime birth, sys::TDateTime reference);
// The age of a patient whose birth date does not read: in no band, so that
// only the figures that need no age count him.
inline constexpr int kUnknownAge = -1;
// The diary's age: the same quotient.
int DiaryAge(sys::TDateTime birth, sys::TDateTime reference);
// False when Birth lies after Reference (a period's end): the patient is not
// yet born then, and no report counts him in that period.
bool BornBy(sys::TDateTime birth, sys::TDateTime reference);

}  // namespace tallyscope
