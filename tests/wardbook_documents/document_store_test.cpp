// The per-year store: entry order, add, delete with renumbering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/document_store.h"

namespace {

using Lines = std::vector<std::string>;
using wardbook::EntryNumbers;

class StoreTest : public ::testing::Test {
protected:
    testsupport::DataRoot root{testsupport::kBare};

    static std::string Dir(int type, int n) {
        return "Basehtm\\2024\\" + std::to_string(type) + "\\" + std::to_string(n);
    }
    static std::string DateOf(int i) { return (i < 9 ? "0" : "") + std::to_string(i + 1) + ".01.24"; }

    // Entries 0..count-1: date i+1 January, d.txt holding "record <i>".
    void MakeEntries(int type, int count, bool withRecord = true) {
        // Made from the highest down, so creation order says nothing.
        for (int i = count - 1; i >= 0; --i) {
            root.WriteLines(Dir(type, i) + "\\date.txt", {DateOf(i)});
            if (withRecord) root.WriteLines(Dir(type, i) + "\\d.txt", {"record " + std::to_string(i)});
        }
    }
    Lines Dates(int type) {
        sys::TStringList list;
        wardbook::ListEntryDates("2024", type, list);
        return Lines(list.begin(), list.end());
    }
};

TEST_F(StoreTest, EntriesAreTakenInNumberOrderAndOnlyNumberedFoldersCount) {
    MakeEntries(0, 11);
    root.WriteFile("Basehtm\\2024\\0\\image\\x.txt", "x");
    root.WriteFile("Basehtm\\2024\\0\\dnevnic_0_.htm", "<htm>");

    EXPECT_EQ(EntryNumbers("2024", 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Lines expected;
    for (int i = 0; i < 11; ++i) expected.push_back(DateOf(i));
    EXPECT_EQ(Dates(0), expected);
    EXPECT_EQ(wardbook::EntryCount("2024", 5), 0);  // a type with no folder lists nothing
}

TEST_F(StoreTest, AnEntryWithoutDateKeepsItsPlaceInTheList) {
    MakeEntries(8, 3);
    sys::DeleteFile(root.PathOf(Dir(8, 1) + "\\date.txt"));
    EXPECT_EQ(Dates(8), (Lines{"01.01.24", wardbook::kNoDateText, "03.01.24"}));
}

TEST_F(StoreTest, AddMakesMissingFoldersAndTheNextNumberWithTheDateAsGiven) {
    EXPECT_EQ(wardbook::AddEntry("2024", 3, "05.03.24"), 0);
    EXPECT_EQ(wardbook::AddEntry("2024", 3, "  .  .  "), 1);
    EXPECT_EQ(root.ReadFile(Dir(3, 0) + "\\date.txt"), "05.03.24\r\n");
    EXPECT_EQ(root.ReadFile(Dir(3, 1) + "\\date.txt"), "  .  .  \r\n");
    EXPECT_FALSE(root.FileExists(Dir(3, 1) + "\\d.txt"));
    EXPECT_EQ(Dates(3), (Lines{"05.03.24", "  .  .  "}));
}

TEST_F(StoreTest, AddNeverReusesAnExistingEntryFolder) {
    MakeEntries(0, 3);
    root.WriteLines(Dir(0, 5) + "\\date.txt", {"09.09.24"});  // a gap left by hand
    EXPECT_EQ(wardbook::AddEntry("2024", 0, "10.10.24"), 6);
    EXPECT_EQ(root.ReadLines(Dir(0, 5) + "\\date.txt"), Lines{"09.09.24"});
}

struct DeleteCase {
    int count;
    int k;
};

class StoreDeleteTest : public StoreTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(StoreDeleteTest, RenumbersTheRestAndDropsTheTypesPages) {
    const auto [count, k] = GetParam();
    MakeEntries(2, count);
    root.WriteFile("Basehtm\\2024\\2\\dnevnic_0_.htm", "<htm>");
    root.WriteFile("Basehtm\\2024\\2\\main.css", "css");

    wardbook::DeleteEntry("2024", 2, k);

    ASSERT_EQ(wardbook::EntryCount("2024", 2), count - 1);
    for (int m = 0; m < count - 1; ++m) {
        const int former = m < k ? m : m + 1;
        EXPECT_EQ(root.ReadLines(Dir(2, m) + "\\date.txt"), Lines{DateOf(former)}) << m;
        EXPECT_EQ(root.ReadLines(Dir(2, m) + "\\d.txt"), Lines{"record " + std::to_string(former)});
    }
    EXPECT_FALSE(root.DirectoryExists(Dir(2, count - 1)));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\2\\dnevnic_0_.htm"));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\2\\main.css"));
    EXPECT_FALSE(root.DirectoryExists("Tmp_1"));
}

INSTANTIATE_TEST_SUITE_P(Positions, StoreDeleteTest,
                         ::testing::Values(DeleteCase{4, 1}, DeleteCase{11, 0}, DeleteCase{11, 9},
                                           DeleteCase{11, 10}));

TEST_F(StoreTest, DeletingTheOnlyEntryRemovesTheTypeFolder) {
    MakeEntries(9, 1);
    wardbook::DeleteEntry("2024", 9, 0);
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\9"));
    EXPECT_TRUE(root.DirectoryExists("Basehtm\\2024"));
}

TEST_F(StoreTest, DateOnlyEntriesAreRenumberedWithTheirDateAlone) {
    MakeEntries(4, 3, false);
    wardbook::DeleteEntry("2024", 4, 0);
    EXPECT_EQ(Dates(4), (Lines{"02.01.24", "03.01.24"}));
    EXPECT_FALSE(root.FileExists(Dir(4, 0) + "\\d.txt"));
}

TEST_F(StoreTest, DeleteOutsideTheEntriesChangesNothing) {
    MakeEntries(0, 2);
    wardbook::DeleteEntry("2024", 0, -1);
    wardbook::DeleteEntry("2024", 0, 2);
    wardbook::DeleteEntry("2024", 7, 0);
    EXPECT_EQ(Dates(0), (Lines{"01.01.24", "02.01.24"}));
}

TEST_F(StoreTest, YearListRunsFromTheFirstYearToNow) {
    sys::SetTestClock(sys::EncodeDate(2026, 6, 1));
    sys::TStringList years;
    const int selected = wardbook::AddYearTexts(years);
    sys::ClearTestClock();
    ASSERT_EQ(years.Count(), 22);
    EXPECT_EQ(years[0], "2005");
    EXPECT_EQ(years[21], "2026");
    EXPECT_EQ(selected, 21);
}

TEST_F(StoreTest, LineFormsOfHolderFields) {
    EXPECT_EQ(wardbook::MemoLine(sys::TStringList{}), "");
    EXPECT_EQ(wardbook::MemoLine(sys::TStringList{""}), " ");
    EXPECT_EQ(wardbook::MemoLine(sys::TStringList{"a", "b  c"}), "a b  c ");
    EXPECT_TRUE(wardbook::FlagOn("1"));
    EXPECT_FALSE(wardbook::FlagOn("1 "));
    EXPECT_FALSE(wardbook::FlagOn(""));
    const sys::TStringList items{"Первичный диагноз", "Клинический диагноз"};
    EXPECT_EQ(wardbook::ChoiceIndex(items, "КЛИНИЧЕСКИЙ диагноз"), 1);
    EXPECT_EQ(wardbook::ChoiceIndex(items, "иной"), -1);
}

}  // namespace
