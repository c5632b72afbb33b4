// The visit holder TForm110: its record line by line, loads, older layouts,
// add, delete and the refusals without a chosen entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "platform/files/files.h"
#include "tests/wardbook_documents/visit_fixture.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/pages/visit_pages.h"

namespace {

using visittest::FilledVisit;
using visittest::L;
using visittest::Lines;
using visittest::VisitFixture;

// The head comes by value, so the caller's lines stay as they were. With a 19-line head and the 22
// lines of kUpgradeTail the result has the 41 lines of a full record.
Lines WithTail(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Lines 19 .. 40 that the upgrades append to a 19-line record.
const Lines kUpgradeTail = {"", "", "0", "0", "", "00.00", "", "", "", "", "", "0",
                            "", "", "", "", "", "", "", "", "", "0"};

TEST_F(VisitFixture, SaveWritesEveryLineFromItsControls) {
    // The date has to stand in MaskEdit1 before the add, because the add writes it to the new
    // entry's date.txt; the record itself has no line for it.
    F().MaskEdit1.SetText("05.03.24");
    F().SpeedButton207Click();  // add: entry 0, cleared and saved
    ASSERT_EQ(F().ListBox1.ItemIndex(), 0);
    // The add alone already leaves a full 41-line record on disk, so the later save rewrites an
    // existing entry instead of making one.
    ASSERT_EQ(Record(0, 0).size(), 41u);

    F().Edit1.SetText("Контролёр И.И.");
    F().Memo8.Lines().Add("Анамнез");
    F().Memo8.Lines().Add("текст");
    F().Memo1.Lines().Add("ОРВИ");
    F().Edit5.SetText("J06.9");
    F().RadioGroup5.SetItemIndex(0);
    F().RadioGroup5Click();
    F().RadioGroup6.SetItemIndex(3);
    F().CheckListBox4.SetChecked(0, true);
    F().Edit24.SetText("8:00");
    F().RadioGroup8.SetItemIndex(2);
    F().RadioGroup8Click();
    F().RadioGroup3.SetItemIndex(1);
    F().Edit103.SetText("36,6");
    F().Edit104.SetText("120");
    F().Edit105.SetText("80");
    F().Edit106.SetText("72");
    F().CheckListBox25.Items().Add("ОАК");
    F().CheckListBox25.Items().Add("ОАМ");
    // The three lists are parallel: row i of each belongs to one prescription. A save walks them
    // together and closes each field with "@" and each row with "^", so the first row becomes
    // "Парацетамол@500 мг@3@^". Lists of unequal length would break that pairing.
    for (auto [drug, dose, times] : {std::tuple{"Парацетамол", "500 мг", "3"},
                                     std::tuple{"Ибупрофен", "200 мг", "2"}}) {
        F().CheckListBox12.Items().Add(drug);
        F().ListBox19.Items().Add(dose);
        F().ListBox20.Items().Add(times);
    }
    F().CheckListBox15.SetChecked(2, true);
    F().CheckListBox15.SetChecked(0, true);
    F().Edit113.SetText("Петров П.П.");
    F().CheckBox37.SetChecked(true);
    F().Edit144.SetText("Сидоров С.С.");
    F().MaskEdit30.SetText("09:30");
    F().Memo80.Lines().Add("Постельный режим");
    F().ComboBox3.SetItemIndex(1);
    F().MaskEdit2.SetText("09:50");
    F().MaskEdit3.SetText("22.03.24");
    F().CheckListBox1.Items().Add("1");
    F().ListBox4.Items().Add("АБ");
    F().ListBox6.Items().Add("123");
    F().ListBox7.Items().Add("Эналаприл");
    F().ListBox2.Items().Add("2");
    F().CheckBox1.SetChecked(true);
    F().CheckListBox7.Items().Add("1");
    F().ListBox3.Items().Add("I10");
    F().ListBox5.Items().Add("Гипертензия");
    // Unlike CheckListBox15, these lists are saved by item text: item 1 of CheckListBox8 is stored
    // as "Перевязка&". Such a line survives a reordered list but not a renamed item.
    F().CheckListBox8.SetChecked(1, true);
    F().CheckListBox13.SetChecked(0, true);
    F().CheckBox2.SetChecked(true);

    F().ToolButton159.Click();

    const Lines expected = {
        "Контролёр И.И.", "", "", "", "", "", "",
        "Анамнез текст ", "", "", "", "", "ОРВИ ", "J06.9",
        "0@3@1@0@0@8:00@ @0@0@0@0@0@0@ ",
        "2@1@36,6@120@80@72@ ",
        "ОАК@ОАМ@ ",
        "Парацетамол@500 мг@3@^Ибупрофен@200 мг@2@^ ",
        " ",
        "0^2^",
        "Петров П.П.", "0", "1", "Сидоров С.С.", "09:30", "Постельный режим ",
        "Клинический диагноз", "09:50", "22.03.24",
        "АБ&123&Эналаприл&2&@", "1", "I10&Гипертензия&@",
        "Перевязка&", "", "Гигиеническое воспитание&", "", "", "", "", "",
        "1",
    };
    EXPECT_EQ(Record(0, 0), expected);
    // A save also leaves files outside the record: the date in the entry's own folder, and the
    // text of Edit1 in ld.txt, which lies above the year folders.
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\0\\0\\date.txt"), Lines{"05.03.24"});
    EXPECT_EQ(root.ReadLines("Basehtm\\ld.txt"), Lines{"Контролёр И.И."});
    EXPECT_TRUE(host.Errors().empty());
}

// Checks the way back, from file to controls, and then that load and save together are stable. The
// record comes from FilledVisit, so the controls can only show what the load put there.
TEST_F(VisitFixture, LoadFillsTheControlsAndRepeatedSavesKeepTheRecord) {
    PutEntry(2, 0, "15.03.24", FilledVisit());
    ChooseVisit(2, 0);

    EXPECT_EQ(F().MaskEdit1.Text(), "15.03.24");
    EXPECT_EQ(L(F().Memo9.Lines()), (Lines{"Жалобы <b>сильные</b> "}));
    EXPECT_EQ(F().Edit2.Text(), "Заголовок 1");
    // Edit9 is not read from the record. The same text appears for an entry that has no record and
    // even when no entry is chosen.
    EXPECT_EQ(F().Edit9.Text(), "Заголовок 0");
    EXPECT_EQ(F().RadioGroup5.ItemIndex(), 2);
    // The stored regime 2 has no refinements, so the load must leave this list empty and not keep
    // that of another regime.
    EXPECT_EQ(F().RadioGroup6.Count(), 0);
    EXPECT_TRUE(F().CheckListBox4.Checked(0));
    EXPECT_FALSE(F().CheckListBox4.Checked(1));
    // The text proves that the load rebuilt the tables of the diet variant before it chose the
    // stored index; an index alone could point into another variant's tables.
    EXPECT_EQ(F().RadioGroup3.Items()[F().RadioGroup3.ItemIndex()], "Низкокалорийная диета. Стол 9");
    EXPECT_EQ(F().Edit103.Text(), "36,6");
    EXPECT_EQ(L(F().CheckListBox25.Items()), (Lines{"ОАК", "ОАМ"}));
    // After a load the last row stays chosen: the edit field shows the second of two analyses, and
    // the prescription lists below stand on index 1.
    EXPECT_EQ(F().Edit101.Text(), "ОАМ");
    EXPECT_EQ(L(F().ListBox20.Items()), (Lines{"3", "2"}));
    EXPECT_EQ(F().ListBox20.ItemIndex(), 1);
    EXPECT_EQ(L(F().CheckListBox14.Items()), (Lines{"ЭКГ"}));
    EXPECT_TRUE(F().CheckListBox15.Checked(0));
    EXPECT_FALSE(F().CheckListBox15.Checked(1));
    EXPECT_TRUE(F().CheckListBox15.Checked(2));
    EXPECT_EQ(F().ComboBox3.ItemIndex(), 2);
    EXPECT_EQ(L(F().CheckListBox1.Items()), (Lines{"1"}));
    EXPECT_EQ(L(F().ListBox5.Items()), (Lines{"Гипертензия", "Диабет"}));
    // The rows in the file hold only a code and a name, so the numbers "1" and "2" are made anew
    // at the load.
    EXPECT_EQ(L(F().CheckListBox7.Items()), (Lines{"1", "2"}));
    EXPECT_TRUE(F().CheckListBox8.Checked(0));
    EXPECT_TRUE(F().CheckListBox9.Checked(1));
    EXPECT_TRUE(F().CheckBox1.Checked());
    EXPECT_TRUE(F().CheckBox2.Checked());

    // A loaded text gets one more blank on save; the next load squeezes it again.
    F().ToolButton159.Click();
    Lines once = FilledVisit();
    // These seven lines are the ones filled from memos; a save joins memo lines with a blank after
    // each. All other lines must come back byte for byte.
    for (int i : {7, 8, 9, 10, 11, 12, 25}) once[i] += " ";
    EXPECT_EQ(Record(2, 0), once);
    // Choosing the entry again reads the record just written. The second save must give the same
    // bytes, which shows that the added blank does not grow with every round.
    F().ListBox1Click();
    F().ToolButton159.Click();
    EXPECT_EQ(Record(2, 0), once);
    EXPECT_TRUE(host.Errors().empty());
}

// The number of lines in the stored record before the load. Only lengths that the load knows as an
// older layout belong here; a record of another length is not rewritten.
struct LayoutCase {
    int length;
};

class OlderLayoutTest : public VisitFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Builds the expected 41 lines first and cuts the old file from their start, so input and
// expectation cannot drift apart. No save is pressed: the load itself has to write the upgraded
// record.
TEST_P(OlderLayoutTest, FirstLoadWritesTheRecordBackInFortyOneLines) {
    const int length = GetParam().length;
    const Lines filled = FilledVisit();
    Lines full = WithTail(Lines(filled.begin(), filled.begin() + 19), kUpgradeTail);
    if (length >= 21) std::copy(filled.begin() + 19, filled.begin() + length, full.begin() + 19);
    PutEntry(0, 0, "01.03.24", Lines(full.begin(), full.begin() + length));

    ChooseVisit(0, 0);

    EXPECT_EQ(Record(0, 0), full);
    EXPECT_EQ(F().Edit5.Text(), "J06.9");
    EXPECT_TRUE(host.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, OlderLayoutTest,
                         ::testing::Values(LayoutCase{19}, LayoutCase{21}, LayoutCase{31}));

// A record of ten lines is none of the known layouts. It loads without an error, and whatever lies
// beyond its end counts as empty.
TEST_F(VisitFixture, ShortRecordReadsItsMissingLinesAsEmpty) {
    const Lines filled = FilledVisit();
    // The full visit is shown first, so every control checked below held a value that the short
    // record must clear.
    PutEntry(0, 0, "01.03.24", filled);
    PutEntry(0, 1, "02.03.24", Lines(filled.begin(), filled.begin() + 10));
    ChooseVisit(0, 0);
    ASSERT_EQ(F().Edit5.Text(), "J06.9");

    ChooseVisit(0, 1);

    EXPECT_TRUE(host.Errors().empty());
    EXPECT_EQ(L(F().Memo10.Lines()), (Lines{"Объективно норма "}));
    EXPECT_EQ(L(F().Memo11.Lines()), (Lines{""}));
    EXPECT_EQ(L(F().Memo1.Lines()), (Lines{""}));
    EXPECT_EQ(F().Edit5.Text(), "");
    EXPECT_EQ(F().CheckListBox25.Count(), 0);
    EXPECT_FALSE(F().CheckBox2.Checked());
    EXPECT_EQ(Record(0, 1).size(), 10u);  // only the known older layouts are rewritten
}

TEST_F(VisitFixture, AnEntryWithoutRecordLoadsEmptyFieldsNotThoseShownBefore) {
    // The entry has a date and no d.txt. The date is enough for it to stand in the list, so a user
    // can choose it.
    root.WriteLines(EntryDir(0, 0) + "\\date.txt", {"01.03.24"});
    PutEntry(0, 1, "02.03.24", FilledVisit());
    // The neighbour with a full record is loaded first; otherwise empty fields would prove
    // nothing.
    ChooseVisit(0, 1);
    ASSERT_FALSE(F().Memo9.Text().empty());

    ChooseVisit(0, 0);

    EXPECT_EQ(F().MaskEdit1.Text(), "01.03.24");
    for (const ui::TMemo* m : {&F().Memo8, &F().Memo9, &F().Memo1}) EXPECT_EQ(sys::Trim(m->Text()), "");
    EXPECT_EQ(F().Edit5.Text(), "");
    EXPECT_EQ(F().Edit9.Text(), "Заголовок 0") << "the control header as at every load";
    // An absent record is no reason for a message; it is treated as an empty visit.
    EXPECT_TRUE(host.MessageTexts().empty());
    // A save now writes this entry's own (empty) record, none of the other visit.
    F().ToolButton159Click();
    const Lines saved = root.ReadLines(EntryDir(0, 0) + "\\d.txt");
    ASSERT_EQ(saved.size(), 41u);
    EXPECT_EQ(sys::Trim(saved[8]), "");
}

// Load, save and print each have to ask for a date and leave both controls and files alone while
// ListBox1 has no choice.
TEST_F(VisitFixture, WithoutAChosenEntryNothingIsLoadedOrWritten) {
    PutEntry(0, 0, "01.03.24", FilledVisit());
    F().ComboBox1Click();  // lists only
    ASSERT_EQ(F().ListBox1.Count(), 1);
    ASSERT_EQ(F().ListBox1.ItemIndex(), -1);
    // A marker that no record holds: if a load went through, it would be replaced by "J06.9".
    F().Edit5.SetText("X");

    F().ActLoad.Execute();
    EXPECT_EQ(F().Edit5.Text(), "X");
    EXPECT_EQ(F().Edit9.Text(), "Заголовок 0");  // the control header still refreshes

    // These globals now name entry 0, which does exist. The save must go by the choice in ListBox1
    // and not by them, or it would overwrite that entry with the fields on the screen.
    wardbook::SelectedYearText = visittest::kYear;
    wardbook::SelectedEntryIndex = 0;
    F().ToolButton159.Click();
    F().ActSave_dn.Execute();

    // One message for each refused command, in the order they were given: ActLoad, ToolButton159
    // and ActSave_dn.
    EXPECT_EQ(host.MessageTexts(),
              (std::vector<std::string>{"Выберите дату в списке", "Выберите дату в списке",
                                        "Выберите дату в списке"}));
    EXPECT_EQ(Record(0, 0), FilledVisit());
    // The refusal has to come before any writing, so neither the record nor the files beside it
    // may appear.
    EXPECT_FALSE(root.FileExists("Basehtm\\ld.txt"));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\0\\dnevnic_0_.htm"));
    EXPECT_FALSE(root.FileExists("Base\\sh_all\\tmp_1.htm"));
}

// A masked field the doctor did not touch is saved as it was stored, byte
// for byte: an upgraded record's "00.00" start time is not made "00:00" by
// the mask; a field an editor changed is saved as the mask shows it.
TEST_F(VisitFixture, UntouchedMaskedFieldsKeepTheirStoredText) {
    // One row of the table: the record line to prepare, its stored text, the control that shows
    // it, the text typed there and the text expected after a save. The lambdas capture nothing,
    // which is what lets them convert to the plain function pointer.
    struct Case {
        const char* what;
        int line;
        const char* stored;
        ui::TMaskEdit* (*edit)(wardbook::TForm110&);
        const char* typed;  // nullptr: untouched
        const char* saved;
    } cases[] = {
        {"upgraded start time", 24, "00.00", [](wardbook::TForm110& f) { return &f.MaskEdit30; }, nullptr, "00.00"},
        {"start time without its zero", 24, "9:30", [](wardbook::TForm110& f) { return &f.MaskEdit30; }, nullptr,
         "9:30"},
        {"end time left empty", 27, "", [](wardbook::TForm110& f) { return &f.MaskEdit2; }, nullptr, ""},
        {"next visit of another form", 28, "1.4.24", [](wardbook::TForm110& f) { return &f.MaskEdit3; }, nullptr,
         "1.4.24"},
        {"start time set by its editor", 24, "00.00", [](wardbook::TForm110& f) { return &f.MaskEdit30; }, "10:15",
         "10:15"},
        {"next visit set by its editor", 28, "1.4.24", [](wardbook::TForm110& f) { return &f.MaskEdit3; },
         "05.04.24", "05.04.24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh filled record and loads it again, so a field changed in
        // one case cannot count as changed in the next.
        Lines record = FilledVisit();
        record[static_cast<size_t>(c.line)] = c.stored;
        PutEntry(0, 0, "01.03.24", record);
        ChooseVisit(0, 0);
        if (c.typed) c.edit(F())->SetText(c.typed);
        F().ToolButton159.Click();
        EXPECT_EQ(Record(0, 0)[static_cast<size_t>(c.line)], c.saved);
        // The diagnosis code is checked as well, to show that the save wrote a whole record and
        // not the masked field alone.
        EXPECT_EQ(Record(0, 0)[13], "J06.9");
    }
    // The 21-line layout's upgrade writes "00.00"; a load and a save keep it.
    const Lines filled = FilledVisit();
    PutEntry(0, 1, "02.03.24", Lines(filled.begin(), filled.begin() + 21));
    ChooseVisit(0, 1);
    F().ToolButton159.Click();
    EXPECT_EQ(Record(0, 1)[24], "00.00");
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(VisitFixture, PrintFlagIsTheLoadedVisitsOwn) {
    Lines printed = FilledVisit();
    Lines notPrinted = FilledVisit();
    notPrinted[40] = "0";
    PutEntry(1, 0, "01.03.24", printed);
    PutEntry(1, 1, "02.03.24", notPrinted);

    ChooseVisit(1, 0);
    ChooseVisit(1, 1);
    F().ToolButton159.Click();
    EXPECT_EQ(Record(1, 1)[40], "0");

    ChooseVisit(1, 0);
    F().ToolButton159.Click();
    EXPECT_EQ(Record(1, 0)[40], "1");
}

// Values that do not fit their lists must load as no choice, without an error. The next save then
// writes what the controls show, so the odd values leave the record while the valid parts beside
// them stay.
TEST_F(VisitFixture, OddFieldsLoadAsNoChoiceAndNeverBreakTheSave) {
    Lines odd = FilledVisit();
    odd[14] = "x@-1@0@0@0@ @ @0@0@0@0@0@0@ ";  // regime not a number
    odd[15] = "9@0@36,6@120@80@72@ ";          // a diet group the list has not
    // The list has three items, 0 to 2. Index 1 is kept, 7 lies outside and "z" is no number, so
    // the save writes "1^".
    odd[19] = "1^7^z^";                        // index outside the list, not a number
    // The case differs from the list's text. The lookup ignores case and the save writes the
    // list's own spelling, "Клинический диагноз".
    odd[26] = "клинический ДИАГНОЗ";
    odd[32] = "Инъекция&Нет такой&";
    PutEntry(0, 0, "01.03.24", odd);
    // Both groups get a choice beforehand, so that -1 after the load proves it was cleared and not
    // merely never set.
    F().RadioGroup5.SetItemIndex(4);  // left from the visit shown before
    F().RadioGroup8.SetItemIndex(1);

    ChooseVisit(0, 0);

    EXPECT_TRUE(host.Errors().empty());
    EXPECT_EQ(F().RadioGroup5.ItemIndex(), -1) << "no other visit's regime";
    EXPECT_EQ(F().RadioGroup6.Count(), 0);
    EXPECT_EQ(F().RadioGroup8.ItemIndex(), -1);
    EXPECT_EQ(F().RadioGroup3.Count(), 0);
    EXPECT_FALSE(F().CheckListBox15.Checked(0));
    EXPECT_TRUE(F().CheckListBox15.Checked(1));
    EXPECT_EQ(F().ComboBox3.Text(), "Клинический диагноз");
    EXPECT_TRUE(F().CheckListBox8.Checked(0));
    EXPECT_FALSE(F().CheckListBox8.Checked(1));

    F().ToolButton159.Click();
    EXPECT_TRUE(host.Errors().empty());
    EXPECT_EQ(Record(0, 0)[14].substr(0, 6), "-1@-1@");
    // Only the diet falls back to -1, for the group and for its table. The four indicators on the
    // same line are kept.
    EXPECT_EQ(Record(0, 0)[15], "-1@-1@36,6@120@80@72@ ");
    EXPECT_EQ(Record(0, 0)[19], "1^");
    EXPECT_EQ(Record(0, 0)[26], "Клинический диагноз");
    EXPECT_EQ(Record(0, 0)[32], "Инъекция&");

    // A kind of diagnosis that matches no item even without regard to case leaves the combo box
    // without index and text; it does not fall back to the first item.
    odd[26] = "иной";
    PutEntry(0, 0, "01.03.24", odd);
    F().ListBox1Click();
    EXPECT_EQ(F().ComboBox3.ItemIndex(), -1);
    EXPECT_EQ(F().ComboBox3.Text(), "");
}

// The add takes the visit on the screen as its pattern, keeps the diagnosis and the appointments,
// and clears what belongs to one examination. The source has every kind of field filled, so each
// line shows whether it is carried or cleared.
TEST_F(VisitFixture, AddedVisitCarriesTheDiagnosisAndStartsAFreshExamination) {
    Lines source = FilledVisit();
    source[14] = "0@3@1@1@1@8@20@1@1@1@1@1@1@ ";  // strict supervision, reason 3, every check
    source[21] = "1";
    source[35] = "прочие&";
    source[38] = "Внезапное заболевание&";  // priv.txt and proc.txt are missing here
    source[39] = "прочие&";
    PutEntry(3, 0, "01.03.24", source);
    ChooseVisit(3, 0);
    int reloads = 0;
    // The hook is global and the lambda refers to the local counter, so it has to be reset before
    // the test ends; a later add would otherwise call into a variable that is gone.
    wardbook::ReloadDocumentTree = [&] { ++reloads; };
    F().MaskEdit1.SetText("16.03.24");

    F().ActAdd_dn.Execute();
    wardbook::ReloadDocumentTree = nullptr;

    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(L(F().ListBox1.Items()), (Lines{"01.03.24", "16.03.24"}));
    // The add leaves its new entry chosen, so a save that follows goes to it and not to the visit
    // it was copied from.
    EXPECT_EQ(F().ListBox1.ItemIndex(), 1);
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\3\\1\\date.txt"), Lines{"16.03.24"});
    // Cleared: 7-11, the regime checks and measuring times, the indicators,
    // the four lists, 29, 31 and the checks of 32-37. The rest is carried;
    // loaded texts come back with one more blank.
    const Lines expected = {
        "Контролёр И.И.", "Заголовок 1", "Заголовок 2", "r3", "r4", "r5", "",
        "", "", "", "", "", "ОРВИ  ", "J06.9",
        "0@3@0@0@0@ @ @0@0@0@0@0@0@ ",
        "2@1@@@@@ ",
        " ", " ", " ",
        "0^2^",
        "Петров П.П.", "1", "1", "Сидоров С.С.", "09:30", "Постельный режим  ",
        "Заключительный диагноз", "09:50", "22.03.24",
        "", "1", "",
        "", "", "", "", "", "",
        "Внезапное заболевание&", "прочие&",
        "1",
    };
    EXPECT_EQ(Record(3, 1), expected);
    // The source must stay as it was: adding changes only the new folder.
    EXPECT_EQ(Record(3, 0), source);
    EXPECT_TRUE(host.Errors().empty());
}

// Folder 3 is absent while folder 4 exists, so position in the list and number of the folder
// differ from there on. Loading, the edit page and the add must all go from one to the other in
// the same way.
TEST_F(VisitFixture, AFolderMissingByHandNeitherHidesNorOverwritesAnEntry) {
    for (int n : {0, 1, 2, 4}) {
        Lines r = FilledVisit();
        // The code carries the folder's number, so it tells later which record was really read.
        r[13] = "K" + std::to_string(n);
        PutEntry(0, n, "0" + std::to_string(n + 1) + ".03.24", r);
    }
    const Lines fourth = Record(0, 4);
    F().ComboBox1Click();
    ASSERT_EQ(L(F().ListBox1.Items()), (Lines{"01.03.24", "02.03.24", "03.03.24", "05.03.24"}));

    F().ListBox1.SetItemIndex(3);
    F().ListBox1Click();
    EXPECT_EQ(F().Edit5.Text(), "K4");  // the record of the date shown
    // The edit page of the fourth item is the same entry's.
    wardbook::SelectedYearText = visittest::kYear;
    // The index is a position in the list: 3 means the fourth date shown, which is folder 4.
    wardbook::SelectedEntryIndex = 3;
    wardbook::WriteVisitEditPage();
    const std::string page = sys::ReadFileBytes(wardbook::EditPagePath());
    EXPECT_NE(page.find("05.03.24"), std::string::npos);
    EXPECT_NE(page.find("K4"), std::string::npos);

    F().MaskEdit1.SetText("20.03.24");
    F().ActAdd_dn.Execute();

    EXPECT_EQ(F().ListBox1.ItemIndex(), 4);
    // The new number is one above the highest, 5. Counting the four entries would give 4 and
    // overwrite a visit, and the gap at 3 is not filled either.
    EXPECT_EQ(root.ReadLines(EntryDir(0, 5) + "\\date.txt"), Lines{"20.03.24"});
    ASSERT_EQ(Record(0, 5).size(), 41u);
    // "K4" shows that the copy was made from the chosen visit, again through its position in the
    // list.
    EXPECT_EQ(Record(0, 5)[13], "K4");
    EXPECT_EQ(Record(0, 4), fourth);
    EXPECT_FALSE(root.DirectoryExists(EntryDir(0, 3)));
}

TEST_F(VisitFixture, AFailedViewRunStillRewritesTheEditPageOfTheSavedVisit) {
    // A missing stylesheet makes the view run raise; the edit page must
    // still show the visit just saved, not the one before.
    const Lines filled = FilledVisit();
    PutEntry(0, 0, "01.03.24", filled);
    PutEntry(0, 1, "02.03.24", filled);
    sys::DeleteFile(root.PathOf("Base\\main.css"));
    sys::ForceDirectories(sys::ExtractFilePath(wardbook::EditPagePath()));
    // A page of some other content is put in place first, so finding the visit's texts afterwards
    // proves that the page was rewritten.
    sys::WriteFileBytes(wardbook::EditPagePath(), "<html>another visit</html>");
    F().ComboBox1Click();
    F().ListBox1.SetItemIndex(1);
    F().ListBox1Click();
    wardbook::SelectedYearText = visittest::kYear;
    wardbook::SelectedEntryIndex = 1;
    F().Edit5.SetText("J06.9");

    // The error still reaches the caller; the record and the edit page are checked after it.
    EXPECT_ANY_THROW(F().ToolButton159Click());
    EXPECT_EQ(Record(0, 1)[13], "J06.9");
    const std::string page = sys::ReadFileBytes(wardbook::EditPagePath());
    EXPECT_NE(page.find("J06.9"), std::string::npos);
    // Both entries hold the same filled record, so only the date tells that the page belongs to
    // entry 1.
    EXPECT_NE(page.find("02.03.24"), std::string::npos);
}

TEST_F(VisitFixture, HolderListsAreTheInstalledFilesAndTheFixedTexts) {
    const auto& f = F();
    EXPECT_EQ(L(f.ComboBox2.Items()), (Lines{"Амбулаторный осмотр", "Домашний осмотр",
                                             "Диспансерный осмотр", "Профилактический осмотр"}));
    EXPECT_EQ(f.ComboBox2.ItemIndex(), 0);
    EXPECT_EQ(f.ComboBox1.Text(), "2024");
    EXPECT_EQ(L(f.ComboBox3.Items()),
              (Lines{"Первичный диагноз", "Клинический диагноз", "Заключительный диагноз"}));
    EXPECT_EQ(L(f.CheckListBox15.Items()), (Lines{"Кардиолог", "Невролог", "Окулист"}));
    EXPECT_EQ(L(f.CheckListBox8.Items()), (Lines{"Инъекция", "Перевязка"}));
    EXPECT_EQ(L(f.CheckListBox9.Items()), (Lines{"Наблюдение 1", "Наблюдение 2"}));
    const Lines emergency = {"Несчастный случай, травма, отравление", "Внезапное заболевание",
                             "Роды и патология береммености", "прочие"};
    EXPECT_EQ(L(f.CheckListBox10.Items()), emergency);
    EXPECT_EQ(L(f.CheckListBox13.Items()), (Lines{"Гигиеническое воспитание", "Реабилитация"}));
    EXPECT_EQ(L(f.CheckListBox16.Items()), (Lines{"По поводу заболевания", "По профилактике"}));
    EXPECT_EQ(L(f.CheckListBox17.Items()),
              (Lines{"По поводу острых заболеваний", "По поводу обострений хронических"}));
    EXPECT_EQ(L(f.CheckListBox18.Items()), emergency);  // no priv.txt
    EXPECT_EQ(L(f.CheckListBox19.Items()), emergency);  // no proc.txt
    EXPECT_EQ(L(f.RadioGroup5.Items()),
              (Lines{"Строгий надзор", "Усиленное наблюдение", "Свободный режим внутри отделения",
                     "Свободный выход за пределы отделения", "Трудовое участие внутри отделения",
                     "Трудовое участие за пределами отделения", "Постельный режим"}));

    root.WriteLines("Base\\priv.txt", {"Грипп", "Корь"});
    root.WriteLines("Base\\proc.txt", {"Массаж"});
    // The lists are read when the form is created, so files written later take effect only with a
    // new form. The reference f belongs to the freed one and must not be used from here on; F() is
    // asked again.
    ui::Application->FreeForms();
    ui::Application->CreateForm(wardbook::Form110);
    EXPECT_EQ(L(F().CheckListBox18.Items()), (Lines{"Грипп", "Корь"}));
    EXPECT_EQ(L(F().CheckListBox19.Items()), (Lines{"Массаж"}));
}

TEST_F(VisitFixture, RefinementAndTableListsFollowTheirChoice) {
    // Pairs of regime and number of refinements. Regimes 2 and 6 have none, and then no index may
    // stay chosen; otherwise the first one is preselected.
    const std::vector<std::tuple<int, int>> refinements = {{0, 7}, {1, 6}, {2, 0}, {6, 0}};
    for (auto [regime, count] : refinements) {
        F().RadioGroup5.SetItemIndex(regime);
        F().RadioGroup5Click();
        EXPECT_EQ(F().RadioGroup6.Count(), count) << regime;
        EXPECT_EQ(F().RadioGroup6.ItemIndex(), count ? 0 : -1) << regime;
    }
    const std::vector<std::tuple<int, std::string, Lines>> diets = {
        {0, "Основной вариант", {"2", "3", "4", "5", "6", "7", "12", "13", "14", "15"}},
        {1, "Щадящая диета", {"1", "4"}},
        {2, "Низкокалорийная диета", {"8", "9", "10"}},
        {3, "Низкобелковая диета", {"7"}},
        {4, "Высокобелковая диета", {"5п(Iвар)"}},
    };
    // Each table's text is the variant's name, ". Стол " and the number, so variant 2 with tables
    // 8, 9 and 10 gives "Низкокалорийная диета. Стол 9" at index 1.
    for (const auto& [variant, name, tables] : diets) {
        F().RadioGroup8.SetItemIndex(variant);
        F().RadioGroup8Click();
        EXPECT_EQ(F().RadioGroup8.Items()[variant], name);
        Lines expected;
        for (const std::string& t : tables) expected.push_back(name + ". Стол " + t);
        EXPECT_EQ(L(F().RadioGroup3.Items()), expected) << variant;
        EXPECT_EQ(F().RadioGroup3.ItemIndex(), 0) << variant;
    }
}

// Eleven entries are the fewest that show the order: sorted as text, folder "10" would stand
// before "2". The date and the code of each entry carry its number, so that lists and records can
// be matched.
TEST_F(VisitFixture, ElevenEntriesListInNumberOrderAndDeleteRenumbers) {
    for (int n = 0; n < 11; ++n) {
        Lines r = FilledVisit();
        r[13] = "K" + std::to_string(n);
        PutEntry(0, n, std::to_string(n + 10) + ".01.24", r);
    }
    F().ComboBox1Click();
    ASSERT_EQ(F().ListBox1.Count(), 11);
    for (int n = 0; n < 11; ++n) EXPECT_EQ(F().ListBox1.Items()[n], std::to_string(n + 10) + ".01.24");

    F().ListBox1.SetItemIndex(10);
    F().ListBox1Click();
    EXPECT_EQ(F().Edit5.Text(), "K10");

    F().ListBox1.SetItemIndex(3);
    // Deleting entry 3 moves folders 4 to 10 down by one, so numbers stay without a gap: "K4" is
    // then in folder 3, "K10" in folder 9, and folder 10 is gone. Nothing stays chosen, so a
    // second delete cannot hit the entry that moved up.
    F().Act_delete_record_dn.Execute();
    ASSERT_EQ(F().ListBox1.Count(), 10);
    EXPECT_EQ(F().ListBox1.ItemIndex(), -1);
    EXPECT_EQ(F().ListBox1.Items()[3], "14.01.24");
    EXPECT_EQ(Record(0, 3)[13], "K4");
    EXPECT_EQ(Record(0, 9)[13], "K10");
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\0\\10"));

    F().ListBox1.SetItemIndex(-1);
    F().Act_delete_record_dn.Execute();  // nothing chosen: nothing deleted
    EXPECT_EQ(F().ListBox1.Count(), 10);
}

}  // namespace
