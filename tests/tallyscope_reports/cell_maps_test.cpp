// The fixed cell maps of the district passport (76 rows by 8 columns) and of
// form No. 1's tables "1_1" and "1_2": examples, and every map covers its
// cells exactly once.
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "tallyscope/reports/cell_maps.h"

using namespace tallyscope;

namespace {

std::array<int, 8> Row30(int row) {
    std::array<int, 8> cells{};
    bool found = false;
    MapForm30Row(row, cells, found);
    EXPECT_TRUE(found) << row;
    return cells;
}

}  // namespace

TEST(CellMaps, PassportRowsFollowTheirBlocks) {
    struct Case {
        int row;
        std::array<int, 8> cells;
    };
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {1, {8, 10, 12, 14, 16, 18, 20, 22}},
        {2, {9, 11, 13, 15, 17, 19, 21, 23}},
        {6, {48, 51, 54, 57, 60, 63, 66, 69}},
        {24, {600, 601, 602, 603, 604, 605, 606, 607}},
        {25, {192, 194, 196, 198, 200, 202, 204, 206}},
        {26, {193, 195, 197, 199, 201, 203, 205, 207}},
        {36, {568, 571, 574, 577, 580, 583, 586, 589}},
        {38, {570, 573, 576, 579, 582, 585, 588, 591}},
        {39, {592, 593, 594, 595, 596, 597, 598, 599}},
        {40, {328, 331, 334, 337, 340, 343, 346, 349}},
        {46, {280, 283, 286, 289, 292, 295, 298, 301}},
        {75, {546, 549, 552, 555, 558, 561, 564, 567}},
    };
    for (const Case& c : cases) EXPECT_EQ(Row30(c.row), c.cells) << "row " << c.row;

    // The eight-argument form gives the same.
    int a = -1, b = -1, c = -1, d = -1, e = -1, f = -1, g = -1, h = -1;
    bool found = false;
    MapForm30Row(75, a, b, c, d, e, f, g, h, found);
    EXPECT_TRUE(found);
    EXPECT_EQ((std::array<int, 8>{a, b, c, d, e, f, g, h}), Row30(75));
}

TEST(CellMaps, PassportRowsOutsideTheFormWriteNothing) {
    for (int row : {76, 1000, -1}) {
        std::array<int, 8> cells;
        cells.fill(-7);
        bool found = false;
        MapForm30Row(row, cells, found);
        EXPECT_FALSE(found) << row;
        for (int cell : cells) EXPECT_EQ(cell, -7) << row;
        found = true;
        MapForm30Row(row, cells, found);
        EXPECT_TRUE(found) << "Found keeps the caller's value";
    }
}

TEST(CellMaps, PassportMapCoversCells0To607ExactlyOnce) {
    std::multiset<int> seen;
    for (int row = 0; row < kForm30Rows; ++row)
        for (int cell : Row30(row)) seen.insert(cell);
    ASSERT_EQ(seen.size(), static_cast<size_t>(kForm30MappedCells));
    for (int cell = 0; cell < kForm30MappedCells; ++cell) EXPECT_EQ(seen.count(cell), 1u) << cell;
    EXPECT_LT(*seen.rbegin(), kForm30CountCells);
}

TEST(CellMaps, Form1TablesMapTheirRecords) {
    std::array<int, kForm1Table1Fields> t1{};
    bool found = false;
    MapForm1Table1Row(2, t1, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(t1, (std::array<int, 8>{3, 6, 9, 12, 15, 18, 21, 24}));

    std::array<int, kForm1Table2Fields> t2{};
    found = false;
    MapForm1Table2Row(8, t2, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(t2, (std::array<int, 23>{8, 18, 38, 58, 68, 78, 88, 98, 108, 118, 128, 138,  // dispensary
                                       8, 18, 28, 38, 48, 58, 68, 78, 88, 98, 108}));      // care events

    for (int row : {-1, 3, 100}) {
        std::array<int, kForm1Table1Fields> cells;
        cells.fill(-7);
        bool f = false;
        MapForm1Table1Row(row, cells, f);
        EXPECT_FALSE(f);
        for (int c : cells) EXPECT_EQ(c, -7);
    }
    for (int row : {-1, 9, 100}) {
        std::array<int, kForm1Table2Fields> cells;
        cells.fill(-7);
        bool f = false;
        MapForm1Table2Row(row, cells, f);
        EXPECT_FALSE(f);
        for (int c : cells) EXPECT_EQ(c, -7);
    }
}

TEST(CellMaps, Form1MapsCoverTheirCellsExactlyOnce) {
    std::multiset<int> contingent, dispensary, care;
    for (int row = 0; row < kForm1Table1Rows; ++row) {
        std::array<int, kForm1Table1Fields> cells{};
        bool found = false;
        MapForm1Table1Row(row, cells, found);
        contingent.insert(cells.begin(), cells.end());
    }
    for (int row = 0; row < kForm1Table2Rows; ++row) {
        std::array<int, kForm1Table2Fields> cells{};
        bool found = false;
        MapForm1Table2Row(row, cells, found);
        dispensary.insert(cells.begin(), cells.begin() + kForm1Table2DispensaryFields);
        care.insert(cells.begin() + kForm1Table2DispensaryFields, cells.end());
    }
    // Contingent: 1..24; never 0 nor 25..30.
    for (int cell = 0; cell < kContingentCells; ++cell)
        EXPECT_EQ(contingent.count(cell), cell >= 1 && cell <= 24 ? 1u : 0u) << cell;
    // Dispensary: the twelve columns of nine bands; bases 20 and 40 unused.
    for (int cell = 0; cell < kDispensaryCells; ++cell) {
        const int base = cell / 10 * 10, band = cell % 10;
        const bool used = band < 9 && base != 20 && base != 40 && base <= 130;
        EXPECT_EQ(dispensary.count(cell), used ? 1u : 0u) << cell;
    }
    // Care events: eleven columns of nine bands.
    for (int cell = 0; cell < kCareEventCells; ++cell)
        EXPECT_EQ(care.count(cell), cell % 10 < 9 && cell <= 108 ? 1u : 0u) << cell;
}
