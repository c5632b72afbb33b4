/*
 * Keeps a list of counting cells, each holding text entries and a plain number, and sorts patients
 * into them by age and sex. AddByAgeGroup uses AgeSexBand to choose a cell next to the total at a
 * given base. Access by index is range-checked and throws on a bad cell.
 */
#include "tallyscope/reports/count_cells.h"

#include <cmath>

#include "platform/text/text.h"

namespace tallyscope {

// Both vectors grow together, so one index is valid in each.
void TCountCellList::AddCells(int count) {
    if (count <= 0) return;
    cells_.resize(cells_.size() + static_cast<size_t>(count));
    counts_.resize(cells_.size());
}

void TCountCellList::Check(int cell) const {
    if (cell < 0 || cell >= Count())
        throw sys::EListError("List index out of bounds (" + sys::IntToStr(cell) + ")");
}

void TCountCellList::Add(int cell, const std::string& text) {
    Check(cell);
    cells_[static_cast<size_t>(cell)].push_back(text);
}

// Zero and negative counts are ignored, but a bad cell still throws.
void TCountCellList::AddCount(int cell, int count) {
    Check(cell);
    if (count > 0) counts_[static_cast<size_t>(cell)] += count;
}

// Entries and plain counts add up: two texts plus a count of 3 give 5.
int TCountCellList::Value(int cell) const {
    Check(cell);
    return static_cast<int>(cells_[static_cast<size_t>(cell)].size()) + counts_[static_cast<size_t>(cell)];
}

const std::vector<std::string>& TCountCellList::Entries(int cell) const {
    Check(cell);
    return cells_[static_cast<size_t>(cell)];
}

// Sex matters only from 18 on. At 57 a man is still in the 18 to 59 band, while a woman is already
// in the 55 and over band. A negative age gives -1.
int AgeSexBand(int age, int sex) {
    if (age == 0) return bandUnderOne;
    if (age >= 1 && age <= 6) return bandOneToSix;
    if (age >= 7 && age <= 14) return bandSevenTo14;
    if (age >= 15 && age <= 17) return bandFifteenTo17;
    if (age >= 18 && age <= 59 && sex == kMan) return bandMen18To59;
    if (age >= 18 && age <= 54 && sex == kWoman) return bandWomen18To54;
    if (age >= 60 && sex == kMan) return bandMen60Up;
    if (age >= 55 && sex == kWoman) return bandWomen55Up;
    return -1;
}

void AddByAgeGroup(const std::string& text, TCountCellList& cells, int base, int age, int sex) {
    // The band's cell is checked first so that a short list adds nothing.
    const int band = AgeSexBand(age, sex);
    // Called only for its range check; the value is not used.
    if (band >= 0) cells.Value(base + band);
    cells.Add(base + bandTotal, text);
    if (band >= 0) cells.Add(base + band, text);
}

// The blank text still counts, since Value counts entries and not their contents.
void CountByAgeGroup(TCountCellList& cells, int base, int age, int sex) {
    AddByAgeGroup(std::string(), cells, base, age, sex);
}

// Any text but an exact "Мужской", a blank one included, counts as a woman.
int CardSex(const std::string& sexField) { return sexField == "Мужской" ? kMan : kWoman; }

// Years are 365 days with no leap days: 6569 days give 17 and 6570 give 18, a few days before the
// birthday. A birth 100 days after the reference gives 0, so BornBy is needed to tell it from a
// real age 0.
int DiaryAge(sys::TDateTime birth, sys::TDateTime reference) {
    const long long days = static_cast<long long>(std::floor(reference - birth));
    return static_cast<int>(days / 365);  // truncated towards zero
}

bool BornBy(sys::TDateTime birth, sys::TDateTime reference) { return std::floor(birth) <= std::floor(reference); }

int CountingAge(sys::TDateTime birth, sys::TDateTime reference) { return DiaryAge(birth, reference); }

}  // namespace tallyscope
