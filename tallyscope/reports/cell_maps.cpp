#include "tallyscope/reports/cell_maps.h"

#include <cstddef>

namespace tallyscope {

namespace {

// A block of consecutive passport rows laid out column by column from Base.
struct TForm30Block {
    int firstRow, rows, base;
};

// In row order; the cell list does not follow it (rows 24 and 36-39 lie at
// its end, the alcohol rows after the smoking rows).
constexpr TForm30Block kForm30Blocks[] = {
    {0, 1, 0},    {1, 2, 8},    {3, 1, 24},   {4, 2, 32},   {6, 3, 48},   {9, 3, 72},
    {12, 3, 96},  {15, 3, 120}, {18, 3, 144}, {21, 3, 168}, {24, 1, 600}, {25, 2, 192},
    {27, 3, 208}, {30, 3, 232}, {33, 3, 256}, {36, 3, 568}, {39, 1, 592}, {40, 3, 328},
    {43, 3, 352}, {46, 3, 280}, {49, 3, 304}, {52, 3, 376}, {55, 3, 400}, {58, 3, 424},
    {61, 3, 448}, {64, 3, 472}, {67, 3, 496}, {70, 3, 520}, {73, 3, 544},
};

constexpr int kDispensaryBases[kForm1Table2DispensaryFields] = {0,  10, 30, 50,  60,  70,
                                                                80, 90, 100, 110, 120, 130};
constexpr int kCareEventBases[kForm1Table2Fields - kForm1Table2DispensaryFields] = {0,  10, 20, 30, 40, 50,
                                                                                    60, 70, 80, 90, 100};

}  // namespace

void MapForm30Row(int row, std::array<int, kForm30Columns>& cells, bool& found) {
    // Tested as an unsigned number, so a negative row is any other row too.
    if (static_cast<unsigned>(row) > static_cast<unsigned>(kForm30Rows - 1)) return;
    for (const TForm30Block& b : kForm30Blocks) {
        if (row < b.firstRow || row >= b.firstRow + b.rows) continue;
        for (int k = 0; k < kForm30Columns; ++k) cells[static_cast<std::size_t>(k)] = b.base + (row - b.firstRow) + k * b.rows;
        found = true;
        return;
    }
}

void MapForm30Row(int row, int& cell0, int& cell1, int& cell2, int& cell3, int& cell4, int& cell5,
                  int& cell6, int& cell7, bool& found) {
    std::array<int, kForm30Columns> cells{cell0, cell1, cell2, cell3, cell4, cell5, cell6, cell7};
    MapForm30Row(row, cells, found);
    cell0 = cells[0];
    cell1 = cells[1];
    cell2 = cells[2];
    cell3 = cells[3];
    cell4 = cells[4];
    cell5 = cells[5];
    cell6 = cells[6];
    cell7 = cells[7];
}

void MapForm1Table1Row(int row, std::array<int, kForm1Table1Fields>& cells, bool& found) {
    if (row < 0 || row >= kForm1Table1Rows) return;
    // Band b (1..8) and line r use cell 1 + 3 (b - 1) + r.
    for (int b = 0; b < kForm1Table1Fields; ++b) cells[static_cast<std::size_t>(b)] = 1 + 3 * b + row;
    found = true;
}

void MapForm1Table2Row(int row, std::array<int, kForm1Table2Fields>& cells, bool& found) {
    if (row < 0 || row >= kForm1Table2Rows) return;
    int field = 0;
    for (int base : kDispensaryBases) cells[static_cast<std::size_t>(field++)] = base + row;
    for (int base : kCareEventBases) cells[static_cast<std::size_t>(field++)] = base + row;
    found = true;
}

}  // namespace tallyscope
