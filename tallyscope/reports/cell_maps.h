// The fixed maps between the official forms' count cells and their dBase
// table rows: the 76 population rows of the district passport (table "30")
// and the records of form No. 1's tables "1_1" and "1_2".
#pragma once

#include <array>

namespace tallyscope {

inline constexpr int kForm30Rows = 76;
inline constexpr int kForm30Columns = 8;
inline constexpr int kForm30MappedCells = 608;  // 0..607
inline constexpr int kForm30CountCells = 612;   // what the passport's count list holds

// The eight cells (columns ALL .. I_3) of passport row Row (0..75). For any
// other row nothing is written: the cells and Found keep what the caller had.
void MapForm30Row(int row, int& cell0, int& cell1, int& cell2, int& cell3, int& cell4, int& cell5,
                  int& cell6, int& cell7, bool& found);
// The same as an array, for callers that loop over the columns.
void MapForm30Row(int row, std::array<int, kForm30Columns>& cells, bool& found);

inline constexpr int kForm1Table1Rows = 3;
inline constexpr int kForm1Table1Fields = 8;   // 1_YEAR_ .. 55_F
inline constexpr int kForm1Table2Rows = 9;
inline constexpr int kForm1Table2Fields = 23;  // N3 .. N25
inline constexpr int kContingentCells = 31;
inline constexpr int kDispensaryCells = 141;
inline constexpr int kCareEventCells = 111;

// Record Row (0..2) of table "1_1": its eight cells of the contingent list.
void MapForm1Table1Row(int row, std::array<int, kForm1Table1Fields>& cells, bool& found);
// Record Row (0..8) of table "1_2": N3..N14 are cells of the dispensary list,
// N15..N25 cells of the care-event list.
void MapForm1Table2Row(int row, std::array<int, kForm1Table2Fields>& cells, bool& found);
// N3 + Field (0..22) of table "1_2" lies in the dispensary list when below 12.
inline constexpr int kForm1Table2DispensaryFields = 12;

}  // namespace tallyscope
