// The per-year store: entry order, add, delete with renumbering; and the
// navigators adding and deleting through holders built on the shared piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/text/text.h"
#include "platform/text/dates.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/holder_form.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/shell/workspace_selection.h"

namespace {

using Lines = std::vector<std::string>;
using wardbook::EntryNumbers;

// Calls the store functions directly, without forms, on folders laid out as
// Basehtm\year\type\number. The helpers fix the year at 2024 and take type and entry number.
class StoreTest : public ::testing::Test {
protected:
    testsupport::DataRoot root{testsupport::kBare};

    static std::string Dir(int type, int n) {
        return "Basehtm\\2024\\" + std::to_string(type) + "\\" + std::to_string(n);
    }
    // Entry 8 gets 09.01.24 and entry 9 gets 10.01.24. The scheme gives real dates up to entry 30,
    // and a distinct one per entry, so a date identifies the entry it came from after renumbering.
    static std::string DateOf(int i) { return (i < 9 ? "0" : "") + std::to_string(i + 1) + ".01.24"; }

    // Entries 0..count-1: date i+1 January, d.txt holding "record <i>".
    void MakeEntries(int type, int count, bool withRecord = true) {
        // Made from the highest down, so creation order says nothing.
        for (int i = count - 1; i >= 0; --i) {
            root.WriteLines(Dir(type, i) + "\\date.txt", {DateOf(i)});
            // The text names the original number, so after a delete the tests can see which record
            // has moved into which folder.
            if (withRecord) root.WriteLines(Dir(type, i) + "\\d.txt", {"record " + std::to_string(i)});
        }
    }
    Lines Dates(int type) {
        sys::TStringList list;
        wardbook::ListEntryDates("2024", type, list);
        return Lines(list.begin(), list.end());
    }
};

// Eleven entries are the smallest set where number order and text order part: by text, 10 would
// come right after 1. The image folder and the page lying beside the entries must not be taken for
// entries.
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

// An entry folder without date.txt is never written by the program: the
// lists leave it out, places map to the entry numbers after it, and a delete
// renumbers it with the others, its record kept.
TEST_F(StoreTest, AnEntryWithoutDateIsLeftOutAndPlacesMapPastIt) {
    MakeEntries(8, 4);
    sys::DeleteFile(root.PathOf(Dir(8, 1) + "\\date.txt"));
    EXPECT_EQ(Dates(8), (Lines{"01.01.24", "03.01.24", "04.01.24"}));
    EXPECT_EQ(wardbook::ListedEntries("2024", 8), (std::vector<int>{0, 2, 3}));
    // A place is a row of the visible list, an entry is a folder number. With entry 1 undated, row
    // 1 is entry 2 and row 2 is entry 3; both directions of the mapping are checked.
    struct Place {
        int place, entry;
    } places[] = {{0, 0}, {1, 2}, {2, 3}};
    for (const Place& p : places) {
        EXPECT_EQ(wardbook::EntryAt("2024", 8, p.place), p.entry);
        EXPECT_EQ(wardbook::PositionOf("2024", 8, p.entry), p.place);
    }
    EXPECT_EQ(wardbook::PositionOf("2024", 8, 1), -1);

    // DeleteEntry takes a place, not an entry number. Entries 0, 1 and 3 remain and become 0, 1
    // and 2, so folder 2 now holds "record 3", while the undated entry 1 keeps its number and its
    // record.
    wardbook::DeleteEntry("2024", 8, 1);  // the second item: entry 2
    EXPECT_EQ(EntryNumbers("2024", 8), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(root.ReadLines(Dir(8, 1) + "\\d.txt"), Lines{"record 1"});
    EXPECT_FALSE(root.FileExists(Dir(8, 1) + "\\date.txt"));
    EXPECT_EQ(root.ReadLines(Dir(8, 2) + "\\d.txt"), Lines{"record 3"});
    EXPECT_EQ(Dates(8), (Lines{"01.01.24", "04.01.24"}));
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
    // The new number is the highest one plus one, 5 + 1 = 6. Counting the four entries would give
    // 4, which would still be free here but could collide with a folder further on.
    EXPECT_EQ(wardbook::AddEntry("2024", 0, "10.10.24"), 6);
    EXPECT_EQ(root.ReadLines(Dir(0, 5) + "\\date.txt"), Lines{"09.09.24"});
}

// How many entries to make and which place to delete. They are all dated, so place and entry
// number are the same.
struct DeleteCase {
    int count;
    int k;
};

class StoreDeleteTest : public StoreTest, public ::testing::WithParamInterface<DeleteCase> {};

// Besides the renumbering, this checks that generated pages and the style sheet directly in the
// type folder go away, since the rebuild brings back the entries alone.
TEST_P(StoreDeleteTest, RenumbersTheRestAndDropsTheTypesPages) {
    const auto [count, k] = GetParam();
    MakeEntries(2, count);
    root.WriteFile("Basehtm\\2024\\2\\dnevnic_0_.htm", "<htm>");
    root.WriteFile("Basehtm\\2024\\2\\main.css", "css");

    wardbook::DeleteEntry("2024", 2, k);

    ASSERT_EQ(wardbook::EntryCount("2024", 2), count - 1);
    for (int m = 0; m < count - 1; ++m) {
        // Entries before the deleted one keep their number, later ones move down by one. For four
        // entries with place 1 deleted, new 0, 1 and 2 come from former 0, 2 and 3.
        const int former = m < k ? m : m + 1;
        EXPECT_EQ(root.ReadLines(Dir(2, m) + "\\date.txt"), Lines{DateOf(former)}) << m;
        EXPECT_EQ(root.ReadLines(Dir(2, m) + "\\d.txt"), Lines{"record " + std::to_string(former)});
    }
    EXPECT_FALSE(root.DirectoryExists(Dir(2, count - 1)));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\2\\dnevnic_0_.htm"));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\2\\main.css"));
    EXPECT_FALSE(root.DirectoryExists("Tmp_1"));
}

// A middle place, then the first, the last but one and the last of eleven. With eleven entries the
// renumbering crosses from two digits to one: former 10 must become 9 when place 9 is deleted.
INSTANTIATE_TEST_SUITE_P(Positions, StoreDeleteTest,
                         ::testing::Values(DeleteCase{4, 1}, DeleteCase{11, 0}, DeleteCase{11, 9},
                                           DeleteCase{11, 10}));

// Whatever is in the way at Tmp_1 (here a file) is set aside with the step
// and goes with its clean-up; the delete loses no entry.
TEST_F(StoreTest, WhatLiesAtTheStagingFolderDoesNotStopTheDelete) {
    MakeEntries(2, 3);
    root.WriteFile("Tmp_1", "not a folder");

    wardbook::DeleteEntry("2024", 2, 1);

    ASSERT_EQ(wardbook::EntryCount("2024", 2), 2);
    for (int m = 0; m < 2; ++m)
        EXPECT_EQ(root.ReadLines(Dir(2, m) + "\\d.txt"), Lines{"record " + std::to_string(m == 0 ? 0 : 2)});
    // The clean-up may still be under way when the delete returns, so the test waits for it before
    // looking for leftovers.
    sys::WaitForRemovals();
    EXPECT_FALSE(root.FileExists("Tmp_1"));
    EXPECT_FALSE(root.DirectoryExists("Tmp_keep"));
}

// A full disk at any write of the delete (the journal's, the staging's, the
// rebuild's): the type folder with its pages stays as it was; once no write
// fails, the delete goes through.
TEST_F(StoreTest, ADeleteFailingAtAnyWriteKeepsTheTypeFolder) {
    MakeEntries(2, 4);
    root.WriteFile("Basehtm\\2024\\2\\dnevnic_0_.htm", "<htm>");
    int failures = 0;
    // One more write succeeds in each round before the fault strikes, until a round goes through.
    // Up to then the same delete is repeated on the same folder, which works because a failed one
    // must change nothing.
    for (int n = 0; n < 100; ++n) {
        SCOPED_TRACE(n);
        sys::testing::FailWritesAfter(n);
        bool failed = false;
        try {
            wardbook::DeleteEntry("2024", 2, 1);
        } catch (const sys::Exception&) {
            failed = true;
        }
        sys::testing::ClearWriteFaults();
        if (!failed) break;
        ++failures;
        // The next round depends on this count, hence the fatal check.
        ASSERT_EQ(wardbook::EntryCount("2024", 2), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(root.ReadLines(Dir(2, i) + "\\d.txt"), Lines{"record " + std::to_string(i)});
        EXPECT_TRUE(root.FileExists("Basehtm\\2024\\2\\dnevnic_0_.htm"));
        EXPECT_FALSE(root.DirectoryExists("Tmp_keep"));
    }
    // Three entries are left after the delete, each with date.txt and d.txt: six files written to
    // the staging folder and six on the way back. Since a failing round stands for one write, at
    // least twelve must fail.
    EXPECT_GE(failures, 6 + 6) << "the staging's and the rebuild's six files each";
    ASSERT_EQ(wardbook::EntryCount("2024", 2), 3);
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(root.ReadLines(Dir(2, m) + "\\d.txt"), Lines{"record " + std::to_string(m < 1 ? m : m + 1)});
}

// With nothing left to rebuild, the type folder itself goes, while the year folder above it stays.
TEST_F(StoreTest, DeletingTheOnlyEntryRemovesTheTypeFolder) {
    MakeEntries(9, 1);
    wardbook::DeleteEntry("2024", 9, 0);
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\9"));
    EXPECT_TRUE(root.DirectoryExists("Basehtm\\2024"));
}

TEST_F(StoreTest, DateOnlyEntriesAreRenumberedWithTheirDateAlone) {
    MakeEntries(4, 3, false);
    // Former 1 and 2 become 0 and 1. An entry that had no d.txt must not gain one by being moved.
    wardbook::DeleteEntry("2024", 4, 0);
    EXPECT_EQ(Dates(4), (Lines{"02.01.24", "03.01.24"}));
    EXPECT_FALSE(root.FileExists(Dir(4, 0) + "\\d.txt"));
}

// One below the range, one just past its end, and a type that has no folder: the calls return
// without an exception and leave the entries alone.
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
    // From 2005 to the clock's 2026, both included, makes 2026 - 2005 + 1 = 22 texts. The returned
    // index points to the current year, the last one.
    const int selected = wardbook::AddYearTexts(years);
    sys::ClearTestClock();
    ASSERT_EQ(years.Count(), 22);
    EXPECT_EQ(years[0], "2005");
    EXPECT_EQ(years[21], "2026");
    EXPECT_EQ(selected, 21);
}

TEST_F(StoreTest, LineFormsOfHolderFields) {
    // MemoLine puts a space after each line, the last included, so an empty memo and a memo with
    // one empty line differ. Spaces inside a line are kept.
    EXPECT_EQ(wardbook::MemoLine(sys::TStringList{}), "");
    EXPECT_EQ(wardbook::MemoLine(sys::TStringList{""}), " ");
    EXPECT_EQ(wardbook::MemoLine(sys::TStringList{"a", "b  c"}), "a b  c ");
    // FlagOn wants exactly "1"; a trailing space already turns it off. ChoiceIndex, by contrast,
    // ignores letter case, Cyrillic too, and gives -1 for a text that is not in the list.
    EXPECT_TRUE(wardbook::FlagOn("1"));
    EXPECT_FALSE(wardbook::FlagOn("1 "));
    EXPECT_FALSE(wardbook::FlagOn(""));
    const sys::TStringList items{"Первичный диагноз", "Клинический диагноз"};
    EXPECT_EQ(wardbook::ChoiceIndex(items, "КЛИНИЧЕСКИЙ диагноз"), 1);
    EXPECT_EQ(wardbook::ChoiceIndex(items, "иной"), -1);
}

// ---------------------------------------------------------------- navigators

// A dated-entry holder with the names a navigator reaches: the shape of the
// holders of the later document forms. Its year choice lists and loads the
// last entry; its record is the one line of Edit1, which the clear sets to
// "новый".
class FakeHolder : public wardbook::TDocumentHolder {
public:
    // The control names are parameters because the holders differ in them and the navigators reach
    // the controls by name. firstType is the type of kind 0; kinds is 0 for a holder of a single
    // type, which then has no kind selected.
    FakeHolder(const char* cls, int firstType, int kinds, const char* kindName,
               const char* dateName, const char* saveName, const char* deleteName)
        : TDocumentHolder(cls), Kind(this, kindName), Date(this, dateName, "!99/99/00;1;_"),
          SaveButton(ToolBar1, saveName), Delete(ActionList1, deleteName), firstType_(firstType) {
        FillYearList();
        for (int k = 0; k < kinds; ++k) Kind.Items().Add("вид " + std::to_string(k));
        Kind.SetItemIndex(kinds > 0 ? 0 : -1);
        // Year and kind share one handler, as a change of either one means another folder and so
        // another list.
        ComboBox1.OnClick = [this] { YearChoice(); };
        Kind.OnClick = [this] { YearChoice(); };
        ListBox1.OnClick = [this] { EntryChoice(); };
        SaveButton.OnClick = [this] { SaveTriggerClick(); };
        // The new entry takes its date from this field, so a navigator that adds an entry has to
        // put the chosen day here first.
        Act_Add.OnExecute = [this] { AddEntryDated(Date.Text()); };
        Delete.OnExecute = [this] { DeleteSelectedEntry(); };
    }

    // Declaration order matters: the save button and the delete action are built on ToolBar1 and
    // ActionList1, which must therefore be declared ahead of them.
    ui::TEdit Edit1{this, "Edit1"};
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Act_Add{ActionList1, "Act_Add"};
    ui::TComboBox Kind;
    ui::TMaskEdit Date;
    ui::TToolButton SaveButton;
    ui::TAction Delete;

    // With first type 4 and kind 2 the type is 4 + 2 = 6. A holder without kinds has index -1,
    // which the max turns into 0, leaving the first type itself.
    int DocumentType() const override { return firstType_ + std::max(0, Kind.ItemIndex()); }

protected:
    bool SaveRecord() override {
        sys::TStringList record;
        record.Add(Edit1.Text());
        return WriteRecord(record);
    }
    // A recognisable text: finding it in d.txt proves that adding cleared the fields and then
    // saved the record.
    void ClearFields() override { Edit1.SetText("новый"); }
    void PressSaveTrigger() override { SaveButton.Click(); }
    // Returns early for an empty list and so leaves date and text as they were. Otherwise the last
    // entry is selected and loaded by the direct call to EntryChoice.
    void YearChoice() override {
        ListEntries();
        if (ListBox1.Count() == 0) return;
        ListBox1.SetItemIndex(ListBox1.Count() - 1);
        EntryChoice();
    }

private:
    void EntryChoice() {
        // Without a selection there is no row to read the date from, so the fields stay untouched.
        if (!HasSelectedEntry()) return;
        Date.SetText(ListBox1.Items()[SelectedEntry()]);
        sys::TStringList record;
        // The first line is used just when ReadRecord reports success; otherwise Edit1 keeps its
        // former text, because the list may be empty.
        if (ReadRecord(1, record)) Edit1.SetText(record[0]);
    }
    int firstType_;
};

// The holders by the class names the navigators look up.
struct Form10 : FakeHolder {
    // Four kinds from type 4 on, so types 4 to 7; Form13 covers 11 to 13 in the same way. The
    // remaining holders serve one type each.
    Form10() : FakeHolder("TForm10", 4, 4, "ComboBox2", "MaskEdit1", "ToolButton159", "Act_delete_record") {}
};
Form10* theForm10 = nullptr;
struct Form13 : FakeHolder {
    Form13() : FakeHolder("TForm13", 11, 3, "ComboBox3", "MaskEdit7", "ToolButton2", "Actdelete_record") {}
};
Form13* theForm13 = nullptr;
struct Form15 : FakeHolder {
    Form15() : FakeHolder("TForm15", 8, 0, "Kind", "MaskEdit7", "ToolButton2", "Actdelete_record") {}
};
Form15* theForm15 = nullptr;
struct Form24 : FakeHolder {
    Form24() : FakeHolder("TForm24", 9, 0, "Kind", "MaskEdit7", "ToolButton2", "Actdelete_record") {}
};
Form24* theForm24 = nullptr;
struct Form25 : FakeHolder {
    Form25() : FakeHolder("TForm25", 10, 0, "Kind", "MaskEdit7", "ToolButton2", "Actdelete_record") {}
};
Form25* theForm25 = nullptr;
struct Form27 : FakeHolder {
    Form27() : FakeHolder("TForm27", 14, 0, "Kind", "MaskEdit7", "ToolButton2", "Actdelete_record") {}
};
Form27* theForm27 = nullptr;
struct Form30 : FakeHolder {
    Form30() : FakeHolder("TForm30", 15, 0, "Kind", "MaskEdit7", "ToolButton2", "Actdelete_record") {}
};
Form30* theForm30 = nullptr;

// Stands up the fake holders together with the real navigators. Tests put entries on disk, set the
// navigator's choices, run ComboBox1Click to load the lists, and then act as the user inside Show.
class HolderNavigatorTest : public StoreTest {
protected:
    ui::HeadlessHost host;
    int reloads = 0;

    void SetUp() override {
        // Puts 2026 at the end of the year lists, which makes it the current year for the entries
        // laid out below.
        sys::SetTestClock(sys::EncodeDate(2026, 3, 20));
        // Counts the requests to reload the document tree: the tests expect one per add or delete.
        wardbook::ReloadDocumentTree = [this] { ++reloads; };
        auto& app = *ui::Application;
        app.CreateForm(theForm10);
        app.CreateForm(theForm13);
        app.CreateForm(theForm15);
        app.CreateForm(theForm24);
        app.CreateForm(theForm25);
        app.CreateForm(theForm27);
        app.CreateForm(theForm30);
        app.CreateForm(wardbook::Form11);
        app.CreateForm(wardbook::Form26);
        app.CreateForm(wardbook::Form17);
        app.CreateForm(wardbook::Form28);
    }
    void TearDown() override {
        ui::Application->FreeForms();
        // The hook holds a pointer to this test object, so it must be dropped before the object
        // dies.
        wardbook::ReloadDocumentTree = nullptr;
        sys::ClearTestClock();
    }
    void Put(const std::string& year, int type, int n, const std::string& date,
             const std::string& record) {
        const std::string dir = "Basehtm\\" + year + "\\" + std::to_string(type) + "\\" +
                                std::to_string(n);
        root.WriteLines(dir + "\\date.txt", {date});
        root.WriteLines(dir + "\\d.txt", {record});
    }
    Lines Read(const std::string& year, int type, int n, const char* file) {
        return root.ReadLines("Basehtm\\" + year + "\\" + std::to_string(type) + "\\" +
                              std::to_string(n) + "\\" + file);
    }
    // Copies the visible rows, so that a whole list can be compared in one check.
    static Lines Items(const ui::TListBox& list) {
        return Lines(list.Items().begin(), list.Items().end());
    }
    // The navigator shown modally with the doctor's steps, then closed.
    void Show(wardbook::TRecordNavigator& navigator, const std::function<void()>& steps) {
        // The steps run while the navigator is modal, and ToolButton1 then ends it. They may refer
        // to locals of the test, since ShowModal does not return before they have run.
        host.OnModal(navigator.ClassName(), [&](ui::TForm&) {
            steps();
            navigator.ToolButton1.UserClick();
        });
        navigator.ShowModal();
    }
};

// The chosen year and the picked day disagree on purpose: the entry must be filed under 2025, the
// navigator's year, and yet carry the 2026 date from the calendar.
TEST_F(HolderNavigatorTest, ControlCardAddedWithTheCalendarDayInTheNavigatorsYear) {
    Put("2025", 8, 0, "10.01.25", "карта");
    auto& nav = *wardbook::Form17;
    nav.ComboBox2.SetItemIndex(0);
    nav.ComboBox1.SetItemIndex(nav.ComboBox1.Items().IndexOf("2025"));
    // The choices above are set by code, so the handler is run by hand to list the entries and
    // have the holder load its last one.
    nav.ComboBox1Click();
    ASSERT_EQ(theForm15->Edit1.Text(), "карта");  // the holder loaded its last entry

    Show(nav, [&] {
        nav.MonthCalendar1.UserSelectDate(sys::EncodeDate(2026, 3, 15));
        // Typed after the calendar choice: if typing did reach the holder, the new entry would be
        // dated 01.01.24 instead of 15.03.26.
        nav.MaskEdit1.UserSetText("01.01.24");  // typing reaches no holder
        nav.ToolButton2.UserClick();
        EXPECT_EQ(Items(nav.ListBox1), (Lines{"10.01.25", "15.03.26"}));
        EXPECT_EQ(nav.ListBox1.ItemIndex(), 1);
    });

    EXPECT_EQ(Read("2025", 8, 1, "date.txt"), Lines{"15.03.26"});
    EXPECT_EQ(Read("2025", 8, 1, "d.txt"), Lines{"новый"});
    EXPECT_EQ(Read("2025", 8, 0, "d.txt"), Lines{"карта"});
    EXPECT_EQ(reloads, 1);
    // The calendar day goes to the other holders of this navigator as well, although nothing was
    // added to them.
    for (FakeHolder* h : std::vector<FakeHolder*>{theForm24, theForm25})
        EXPECT_EQ(h->Date.Text(), "15.03.26");
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(HolderNavigatorTest, CouponKindChosenAndClickedSelectsTheCouponHoldersEntry) {
    for (int n = 0; n < 3; ++n)
        Put("2026", 9, n, "0" + std::to_string(n + 1) + ".02.26", "т" + std::to_string(n));
    Put("2026", 8, 0, "01.01.26", "карта");
    auto& nav = *wardbook::Form17;
    nav.ComboBox2.SetItemIndex(0);
    nav.ComboBox1Click();

    Show(nav, [&] {
        EXPECT_EQ(Items(nav.ListBox1), Lines{"01.01.26"});
        // Kind 1 switches from type 8 to the holder of type 9, which loads its last entry, so its
        // text is "т2" before a row is clicked.
        nav.ComboBox2.UserSelect(1);
        EXPECT_EQ(Items(nav.ListBox1), (Lines{"01.02.26", "02.02.26", "03.02.26"}));
        EXPECT_EQ(theForm24->Edit1.Text(), "т2");
        nav.ListBox1.UserClickItem(1);
        EXPECT_EQ(theForm24->ListBox1.ItemIndex(), 1);
        // The click moves the holder's selection to row 1 and shows that row's date, but the text
        // is still the one loaded with the list. The delete that follows goes by the selection and
        // not by the loaded text.
        EXPECT_EQ(theForm24->Edit1.Text(), "т2");  // the entry choice does not load
        EXPECT_EQ(nav.MaskEdit1.Text(), "02.02.26");
        nav.ToolButton4.UserClick();
        EXPECT_EQ(Items(nav.ListBox1), (Lines{"01.02.26", "03.02.26"}));
    });

    // Former entry 2 has moved down into folder 1, and the entry of type 8 is unaffected.
    EXPECT_EQ(Read("2026", 9, 1, "d.txt"), Lines{"т2"});
    EXPECT_EQ(wardbook::EntryCount("2026", 9), 2);
    EXPECT_EQ(wardbook::EntryCount("2026", 8), 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(host.Errors().empty());
}

// Both kinds of this navigator have entries, so a delete that went to type 14 instead of 15 would
// show.
TEST_F(HolderNavigatorTest, YearEpicrisisDeletedLeavesTheRemainingYearEpicrises) {
    Put("2026", 14, 0, "05.01.26", "взятие");
    for (int n = 0; n < 3; ++n)
        Put("2026", 15, n, "1" + std::to_string(n) + ".01.26", "год " + std::to_string(n));
    auto& nav = *wardbook::Form28;
    nav.ComboBox2.SetItemIndex(0);
    nav.ComboBox1Click();

    Show(nav, [&] {
        nav.ComboBox2.UserSelect(1);
        nav.ListBox1.UserClickItem(0);
        nav.ToolButton4.UserClick();
        EXPECT_EQ(Items(nav.ListBox1), (Lines{"11.01.26", "12.01.26"}));
        // After the delete the last of the two remaining rows is selected, although row 0 was the
        // one deleted; the holder has loaded that last entry, "год 2".
        EXPECT_EQ(nav.ListBox1.ItemIndex(), 1);
    });

    EXPECT_EQ(Read("2026", 15, 0, "d.txt"), Lines{"год 1"});
    EXPECT_EQ(Read("2026", 15, 1, "d.txt"), Lines{"год 2"});
    EXPECT_EQ(Read("2026", 14, 0, "d.txt"), Lines{"взятие"});
    EXPECT_EQ(theForm30->Edit1.Text(), "год 2");
    EXPECT_TRUE(host.Errors().empty());
}

// The expert-commission and direction navigators drive one holder of
// several kinds: the type is the kind plus the holder's first type.
struct KindCase {
    int kind;
    int type;
};

class KindHolderNavigatorTest : public HolderNavigatorTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindHolderNavigatorTest, AddAndDeleteLandInTheTypeOfTheChosenKind) {
    const auto [kind, type] = GetParam();
    // Types from 11 up belong to Form26 and its holder, the lower ones to Form11.
    const bool directions = type >= 11;
    Put("2026", type, 0, "02.03.26", "прежний");
    // An entry in the holder's first type. The cases leave kind 0 out, so this one must survive;
    // it would be hit if the kind were not added to the first type.
    Put("2026", directions ? 11 : 4, 0, "01.03.26", "иной вид");
    wardbook::TRecordNavigator& nav =
        directions ? static_cast<wardbook::TRecordNavigator&>(*wardbook::Form26) : *wardbook::Form11;
    ui::TComboBox& kinds = directions ? wardbook::Form26->ComboBox3 : wardbook::Form11->ComboBox2;
    ui::TComboBox& years = directions ? wardbook::Form26->ComboBox1 : wardbook::Form11->ComboBox1;
    // The two holders are unrelated struct types, so one branch is cast to the common base to give
    // the conditional a single type.
    FakeHolder& holder = directions ? *static_cast<FakeHolder*>(theForm13) : *theForm10;
    // What opening does: the holder's kinds and years.
    if (!directions) kinds.Items().Assign(holder.Kind.Items());
    // Starts on kind 0 in navigator and holder alike, so that the choice made inside Show is a
    // real change of kind.
    kinds.SetItemIndex(0);
    holder.Kind.SetItemIndex(0);
    years.Items().Assign(holder.ComboBox1.Items());
    years.SetItemIndex(holder.ComboBox1.ItemIndex());
    nav.ComboBox1Click();

    Show(nav, [&] {
        kinds.UserSelect(kind);
        EXPECT_EQ(Items(nav.ListBox1), Lines{"02.03.26"});
        nav.MonthCalendar1.UserSelectDate(sys::EncodeDate(2026, 3, 15));
        nav.ToolButton2.UserClick();
        EXPECT_EQ(Items(nav.ListBox1), (Lines{"02.03.26", "15.03.26"}));
        // The add has selected the new row, so the older one is clicked first. Deleting it moves
        // the new entry from folder 1 to 0, where the checks below look for it.
        nav.ListBox1.UserClickItem(0);
        nav.ToolButton4.UserClick();
        EXPECT_EQ(Items(nav.ListBox1), Lines{"15.03.26"});
    });

    EXPECT_EQ(holder.Date.Text(), "15.03.26");
    EXPECT_EQ(Read("2026", type, 0, "date.txt"), Lines{"15.03.26"});
    EXPECT_EQ(Read("2026", type, 0, "d.txt"), Lines{"новый"});
    EXPECT_EQ(wardbook::EntryCount("2026", type), 1);
    EXPECT_EQ(Read("2026", directions ? 11 : 4, 0, "d.txt"), Lines{"иной вид"});
    // One reload for the add and one for the delete.
    EXPECT_EQ(reloads, 2);
    EXPECT_TRUE(host.Errors().empty());
}

// The types follow from the first types 4 and 11: 4 + 2 = 6, 4 + 3 = 7, 11 + 1 = 12 and 11 + 2 =
// 13. The lambda names a case by its type, such as Type12.
INSTANTIATE_TEST_SUITE_P(Kinds, KindHolderNavigatorTest,
                         ::testing::Values(KindCase{2, 6}, KindCase{3, 7}, KindCase{1, 12},
                                           KindCase{2, 13}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

}  // namespace
