// The census of the children and risk-group reports: the patients of the
// report counted by age and sex in columns (all of them, then one column
// per disability group or risk factor), each count linking to its
// personified table, which lists the patients behind it.
//
//   TMemberCensus census(layout.Columns(), layout.rows);   // one per period
//   census.Add(0, &member, sex);                           // and his group's column
//   AddCensusSection(page, layout, census);                // section I
//   AddPersonifiedTables(page, layout, census);            // at the page's end
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tallyscope/reports/page_text.h"

namespace tallyscope {

// The rows of the census: the children's fifteen, then the adults'.
inline constexpr int kChildCensusRows = 15;
inline constexpr int kMemberCensusRows = 21;
extern const std::array<const char*, kMemberCensusRows> kMemberCensusRowTexts;

// The rows a patient of Age and Sex counts in: "Всего", his sex's, his age
// group's and that group's of his sex (the first two only for an age no
// group holds).
std::vector<int> CensusRowsOf(int age, int sex);

// A patient of the census in one period, as its tables show him.
struct TListedMember {
    std::string name;  // surname, first name, patronymic, each followed by a blank
    std::string link;  // his card page
    std::string disabilityCode, disabilityText;  // ambcart2.txt lines 23 and 24
    std::string disabledOn;                      // line 14, as stored
    int age = 0;                                 // at the period's end
    std::string benefitLevel;     // line 1 of a privileged patient, else "Нет льгот"
    std::string benefitCategory;  // line 3 of a privileged patient, else "нет"
    std::string riskFactors;      // the risk factors found, "; " between them
    // His rows' cells after the number, per kind of table, made at the
    // first table that lists him and taken again by the others.
    mutable std::array<std::string, 3> cells = {};
};

// The members counted in each cell of each column, in the order they were met.
class TMemberCensus {
public:
    TMemberCensus(int columns, int rows);
    // Member into the cells of Column that his age and Sex take.
    void Add(int column, const TListedMember* member, int sex);
    int Columns() const { return static_cast<int>(cells_.size()); }
    int Rows() const { return rows_; }
    const std::vector<const TListedMember*>& Members(int column, int row) const {
        return cells_.at(static_cast<size_t>(column)).at(static_cast<size_t>(row));
    }
    int Count(int column, int row) const { return static_cast<int>(Members(column, row).size()); }

private:
    int rows_;
    std::vector<std::vector<std::vector<const TListedMember*>>> cells_;  // [column][row]
};

// What the two reports' census tables differ in.
struct TCensusLayout {
    std::string heading;                // the line that opens section I
    std::vector<std::string> captions;  // of the count columns, "Все" first
    int countWidth = 15;                // each count column's width
    int rows = kMemberCensusRows;
    bool totalLabel = false;            // row 1 labelled "Итого" rather than by its text
    // The column whose personified tables show the risk factors under
    // "Группы риска" in place of the disability diagnosis; -1 for none.
    int factorsColumn = -1;
    int Columns() const { return static_cast<int>(captions.size()); }
};

// Section I: the rule, the heading and the census table, every count linking
// to "#pont<row>_<column>".
void AddCensusSection(TPageText& page, const TCensusLayout& layout, const TMemberCensus& census);
// The personified tables, column by column and row by row, anchored
// "pont<row>_<column>": all patients with their age in column 0, with their
// disability, benefits and category in the others.
void AddPersonifiedTables(TPageText& page, const TCensusLayout& layout, const TMemberCensus& census);

}  // namespace tallyscope
