// The shared editors: the free-text editor's text and font, the calendar's
// start stamps and year list, and the popups' inserts into holders that are
// stood in for here by small forms of the same names.
#include "workspace_fixture.h"

#include "platform/files/files.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/identity_document_popup.h"
#include "wardbook/editors/one_line_popup.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/command_links.h"

namespace wstest {
namespace {

using wardbook::Form21;
using wardbook::Form29;

// Has no SetUp of its own: most tests call Start themselves, while the stamp test has to prepare
// its files before it creates the calendar alone.
class EditorTest : public WorkspaceTest {};

// Each memo line is followed by a blank and runs of blanks shrink to one, so "a  " and "b" give "a
// b ". A memo with nothing but blanks gives an empty text, not a single blank.
TEST_F(EditorTest, TextEditorInsertsItsLinesAsOneLineWithSingleBlanks) {
    Start();
    const std::vector<std::pair<Lines, std::string>> cases = {
        {{"a", "b"}, "a b "},
        {{"a  ", "b"}, "a b "},
        {{"   ", ""}, ""},
        {{}, ""},
    };
    for (const auto& [lines, text] : cases) {
        Form21->Memo1.Lines().Clear();
        for (const std::string& line : lines) Form21->Memo1.Lines().Add(line);
        EXPECT_EQ(Form21->InsertedText(), text) << lines.size();
    }
}

// Goes through three program starts: the first stores a font, the second must restore it, and the
// third finds a damaged file and must fall back to the designed font.
TEST_F(EditorTest, TextEditorFontIsStoredByCloseAndRestoredAtTheNextStart) {
    Start();
    // Kept by value before anything changes the memo, because the last check compares the whole
    // font with it.
    const ui::TFont designed = Form21->Memo1.GetFont();
    EXPECT_EQ(designed.Name, "Arial");
    EXPECT_EQ(designed.Charset, ui::RUSSIAN_CHARSET);
    // Plays the user in the font dialog; returning true stands for its OK button.
    host.OnDialog([](ui::TCommonDialog& d) {
        auto& dialog = static_cast<ui::TFontDialog&>(d);
        dialog.Font.Name = "Courier New";
        dialog.Font.Size = 12;
        dialog.Font.Style = ui::fsBold | ui::fsStrikeOut;
        dialog.Font.Color = 255;
        return true;
    });
    Form21->ActClose.Tag = 99;  // no field: only the font is kept
    host.OnModal("TForm21", [](ui::TForm&) {
        Form21->ToolButton3.UserClick();
        Form21->ToolButton1.UserClick();
    });
    Form21->ShowModal();
    // Bold and strikeout are the two flags set to 1 among the four. The name and the colour follow
    // them, and the second line holds the character set 204 and the size 12.
    EXPECT_EQ(root.ReadLines("Chart\\fnm.txt"), (Lines{"1$0$0$1$@Courier New@255@", "204@12@"}));

    // A font chosen and left by the title-bar box is not stored.
    host.OnDialog([](ui::TCommonDialog& d) {
        static_cast<ui::TFontDialog&>(d).Font.Name = "Times New Roman";
        return true;
    });
    host.OnModal("TForm21", [](ui::TForm& f) {
        Form21->ToolButton3.UserClick();
        f.UserCloseBox();
    });
    Form21->ShowModal();
    // The memo does take the new font for this run. That it was not stored shows after the restart
    // below, which brings back Courier New.
    EXPECT_EQ(Form21->Memo1.GetFont().Name, "Times New Roman");

    // Freeing the forms and starting again acts as a new program run, so the font can come only
    // from the file.
    ui::Application->FreeForms();
    Start();
    const ui::TFont restored = Form21->Memo1.GetFont();
    EXPECT_EQ(restored.Name, "Courier New");
    EXPECT_EQ(restored.Size, 12);
    EXPECT_EQ(restored.Style, ui::fsBold | ui::fsStrikeOut);
    EXPECT_EQ(restored.Color, 255);

    // A broken size line is reported and nothing of the stored font is used.
    root.WriteLines("Chart\\fnm.txt", {"1$0$0$1$@Courier New@255@", "204@крупный@"});
    ui::Application->FreeForms();
    Start();
    EXPECT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(Form21->Memo1.GetFont(), designed);
}

TEST_F(EditorTest, CalendarStampsTheStartInDateAndLineZeroOfTheDayList) {
    struct Case {
        bool exists;
        std::string bytes;
        Lines after;
    };
    const std::vector<Case> cases = {
        {false, "", {"15.03.24"}},
        {true, "01.03.24\r\n5\r\n7\r\n9\r\n11\r\n", {"15.03.24", "5", "7", "9", "11"}},
        {true, "", {"15.03.24"}},
    };
    for (const Case& c : cases) {
        // The case before leaves a stamped file behind. Without the delete, the case of an absent
        // file would not be tested.
        sys::DeleteFile(root.PathOf("Base\\aujour.txt"));
        if (c.exists) root.WriteFile("Base\\aujour.txt", c.bytes);
        ui::Application->CreateForm(Form29);
        EXPECT_EQ(root.ReadLines("Base\\aujour.txt"), c.after) << c.bytes;
        EXPECT_EQ(root.ReadLines("Base\\date.txt"), Lines{"15.03.24"});
        ui::Application->FreeForms();
    }
}

TEST_F(EditorTest, CalendarYearListAndInsertIntoAHolderOnScreen) {
    Start();
    // The list runs from a century back up to the current year, 1924 to 2024, which makes 101
    // lines with the current year at index 100.
    ASSERT_EQ(Form29->ListBox1.Count(), 101);
    EXPECT_EQ(Form29->ListBox1.Items()[0], "1924");
    EXPECT_EQ(Form29->ListBox1.ItemIndex(), 100);
    EXPECT_EQ(Form29->DateText(), "15.03.24");

    Visits().MaskEdit1.SetText("01.03.24");
    // Slot 5 is a holder that is only filled, so the number of navigations must be the same after
    // both openings.
    const size_t navigations = host.Navigations().size();
    host.OnModal("TForm29", [](ui::TForm&) {
        Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 2, 9));
        Form29->ToolButton1.UserClick();  // "Закрыть" writes nothing
    });
    Form29->Open(5);
    EXPECT_EQ(Visits().MaskEdit1.Text(), "01.03.24");

    host.OnModal("TForm29", [](ui::TForm&) {
        EXPECT_EQ(Form29->DateText(), "09.02.24") << "the calendar keeps the last date";
        // Choosing a year moves the date to its first of January, here 01.01.1924, whatever day
        // was set before.
        Form29->ListBox1.UserClickItem(0);
        Form29->ToolButton2.UserClick();
    });
    Form29->Open(5);
    // A century back has the same short date as its day a hundred years on.
    EXPECT_EQ(Visits().MaskEdit1.Text(), "01.01.24");
    EXPECT_EQ(host.Navigations().size(), navigations) << "a holder on screen is only filled";
}

// ---------------------------------------------------------------- the slot tables

// One slot of an editor as its table gives it: the holder control, the
// holder's SaveTrigger (nullptr: the form is on screen and is only filled),
// the edit page the editor writes itself, and the anchor of the return.
struct SlotRow {
    int slot;
    const char* form;  // nullptr: a slot the editor does not list
    const char* control;
    // Decides more than the log: with a trigger the editor is expected to return to the edit page,
    // without one the browser must stay where it was.
    const char* trigger;
    // Compared with what OperationEditPageShown() reports after the insert; nullptr stands for an
    // empty report.
    const char* writer;  // "operation page", "preop page" or nullptr
    int anchor;          // -1: the page's top
};

// Checks an editor's slot table row by row against StandIn holders. Check does the common work,
// and each test supplies its rows, a way to make the target control and a way to play the user.
class SlotTableTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        auto& app = *ui::Application;
        app.CreateForm(wardbook::Form4);
        app.CreateForm(wardbook::Form21);
        app.CreateForm(wardbook::Form29);
        app.CreateForm(wardbook::Form33);
        app.CreateForm(wardbook::Form36);
        // What the operation inserts read besides their target.
        StandIn& operations = StandIn::Of("TForm65");
        operations.Control<ui::TListBox>("ListBox36");
        operations.Control<ui::TEdit>("Edit133").SetText("I10");
        operations.Control<ui::TEdit>("Edit134").SetText("I11");
        // What the operation edit pages are written from.
        PutOperationFiles();
        // This index is a global of the program, so it is set here and does not depend on what an
        // earlier test left in it.
        wardbook::SelectedOperationIndex = 0;
    }

    // Each row through the editor: make(holder, control) makes the target,
    // insert(slot) plays the editor, and the target must then hold value.
    void Check(const std::vector<SlotRow>& rows,
               const std::function<ui::TComponent&(StandIn&, const SlotRow&)>& make,
               const std::function<void(int)>& insert, const std::string& value) {
        // A page other than the edit page, so that the final address tells a return from no
        // navigation at all.
        const std::string away = root.PathOf("help\\help_2.htm");
        for (const SlotRow& row : rows) {
            SCOPED_TRACE("slot " + std::to_string(row.slot));
            ui::TComponent* target = nullptr;
            // A row without a form is a slot the editor does not list. No holder is made, and the
            // insert must leave the log, the operation page and the address alone.
            if (row.form) {
                StandIn& holder = StandIn::Of(row.form);
                // current_ has to point at this row's control before the insert. Several rows
                // share one holder button, and its handler reads current_ at the click, so it
                // reports the control of the row being run.
                target = current_ = &make(holder, row);
                if (row.trigger) holder.Button(row.trigger, [this] { return wardbook::TextOf(*current_); });
            }
            W().WebBrowser1.Navigate(away);
            StandIn::Log().clear();
            // Puts a neutral page in place, so that a page written for an earlier row cannot pass
            // for one written by this insert.
            wardbook::WriteNoDocumentEditPage();
            insert(row.slot);
            Lines log;
            // The entry ends with the text the control held at the save, for example
            // "TForm110.ToolButton159 кашель насморк ". A save that ran before the write would log
            // the old text.
            if (row.form && row.trigger) log.push_back(std::string(row.form) + "." + row.trigger + " " + value);
            EXPECT_EQ(StandIn::Log(), log);
            EXPECT_EQ(OperationEditPageShown(), row.writer ? row.writer : "");
            if (target) {
                EXPECT_EQ(wardbook::TextOf(*target), value);
            }
            EXPECT_EQ(Location(), row.form && row.trigger ? EditUrl(row.anchor) : away);
        }
    }

private:
    // Not owned; it points into the holder of the row being run and is null before the first row
    // that has one.
    ui::TComponent* current_ = nullptr;  // what the trigger buttons report as saved
};

// Covers the slots 0 to 47 without a gap: the table gives 0 to 9 and 27 to 47, and the two loops
// below add 10 to 26. Slot 47 is one past the last listed slot.
TEST_F(SlotTableTest, TextEditorWritesTheMemoOfItsSlotSavesAndReturnsToTheSection) {
    const char* V = "TForm110";
    const char* E = "TForm10";
    const char* O = "TForm65";
    const char* op = "operation page";
    std::vector<SlotRow> rows = {
        {0, V, "Memo8", "ToolButton159", nullptr, 2},   {1, V, "Memo9", "ToolButton159", nullptr, 3},
        {2, V, "Memo10", "ToolButton159", nullptr, 4},  {3, V, "Memo11", "ToolButton159", nullptr, 5},
        {4, V, "Memo12", "ToolButton159", nullptr, 6},  {5, V, "Memo80", "ToolButton159", nullptr, 6},
        {6, "TForm13", "Memo1", nullptr, nullptr, -1},
        {7, "TForm15", "Memo2", "ToolButton2", nullptr, 1},
        {8, "TForm15", "Memo1", "ToolButton2", nullptr, 1},
        {9, "TForm22", "Edit3", nullptr, nullptr, -1},
        {27, E, "Memo40", "ToolButton159", nullptr, 1}, {28, E, "Memo41", "ToolButton159", nullptr, 1},
        {29, E, "Memo42", "ToolButton159", nullptr, 1}, {30, E, "Memo43", "ToolButton159", nullptr, 1},
        {31, E, "Memo44", "ToolButton159", nullptr, 1}, {32, E, "Memo45", "ToolButton159", nullptr, 1},
        {33, E, "Memo46", "ToolButton159", nullptr, 1}, {34, E, "Memo47", "ToolButton159", nullptr, 7},
        {35, E, "Memo48", "ToolButton159", nullptr, 7}, {36, E, "Memo49", "ToolButton159", nullptr, 8},
        {37, E, "Memo50", "ToolButton159", nullptr, 8}, {38, E, "Memo51", "ToolButton159", nullptr, 8},
        {39, E, "Memo55", "ToolButton159", nullptr, 10}, {40, E, "Memo56", "ToolButton159", nullptr, 10},
        {41, O, "Memo73", "ToolButton1", op, 1},        {42, O, "Memo74", "ToolButton1", op, 2},
        {43, O, "Memo75", "ToolButton1", op, 2},        {44, O, "Memo76", "ToolButton1", op, 2},
        {45, O, "Memo77", "ToolButton1", op, 2},        {46, O, "Memo78", "ToolButton1", op, 2},
        {47, nullptr, nullptr, nullptr, nullptr, -1},
    };
    const char* const epicrisis[] = {"Memo2", "Memo1", "Memo3", "Memo4", "Memo5",
                                     "Memo6", "Memo7", "Memo8", "Memo9"};
    // The array gives the order of the slots, which is not the order of the names: slot 10 goes to
    // Memo2 and slot 11 to Memo1. The second form uses the first eight names, so its slots run
    // from 19 to 26 and Memo9 has none.
    for (int i = 0; i < 9; ++i) rows.push_back({10 + i, "TForm27", epicrisis[i], nullptr, nullptr, -1});
    for (int i = 0; i < 8; ++i) rows.push_back({19 + i, "TForm30", epicrisis[i], nullptr, nullptr, -1});

    Check(
        rows,
        [](StandIn& holder, const SlotRow& row) -> ui::TComponent& {
            // Tests for the prefix "Edit", because slot 9 writes to a one-line edit while the
            // other listed slots write to memos.
            if (std::string(row.control).rfind("Edit", 0) == 0) return holder.Control<ui::TEdit>(row.control);
            ui::TMemo& memo = holder.Control<ui::TMemo>(row.control);
            // Two old lines, so that an insert which appended or replaced just one of them would
            // be noticed.
            memo.SetText("прежний\r\nтекст");
            return memo;
        },
        [this](int slot) {
            host.OnModal("TForm21", [](ui::TForm&) {
                // The two blanks before the line break and the break itself shrink to one blank,
                // and one more closes the text: "кашель насморк ".
                Form21->Memo1.SetText("кашель  \r\nнасморк");
                Form21->ToolButton1.UserClick();
            });
            // The text passed in is replaced in the handler before the insert, so "старый" must
            // not show up in the holder.
            Form21->Open(slot, "старый");
        },
        "кашель насморк ");
}

TEST_F(SlotTableTest, CalendarWritesTheShortDateIntoTheDateBoxOfItsSlot) {
    const char* none = nullptr;
    // Slots 41 and 42 share MaskEdit40 of TForm65, but only 42 saves and writes the operation
    // page; 41 just fills the box. Slot 43 is the one row that expects the preop page.
    std::vector<SlotRow> rows = {
        {0, "TForm2", "MaskEdit1", none, none, -1},    {1, "TForm2", "MaskEdit2", none, none, -1},
        {2, "TForm3", "MaskEdit37", none, none, -1},   {3, "TForm5", "MaskEdit37", none, none, -1},
        {4, "TForm5", "MaskEdit1", none, none, -1},    {5, "TForm110", "MaskEdit1", none, none, -1},
        {6, "TForm10", "MaskEdit1", none, none, -1},   {7, "TForm15", "MaskEdit7", none, none, -1},
        {8, "TForm15", "MaskEdit1", "ToolButton2", none, 1},
        {9, "TForm15", "MaskEdit2", "ToolButton2", none, 1},
        {10, "TForm15", "MaskEdit3", "ToolButton2", none, 1},
        {11, "TForm18", "MaskEdit37", none, none, -1}, {12, "TForm18", "MaskEdit38", none, none, -1},
        {13, "TForm22", "MaskEdit4", none, none, -1},  {14, "TForm22", "MaskEdit5", none, none, -1},
        {15, "TForm23", "MaskEdit6", none, none, -1},  {16, "TForm24", "MaskEdit7", none, none, -1},
        {17, "TForm25", "MaskEdit7", none, none, -1},  {18, "TForm13", "MaskEdit7", none, none, -1},
        {19, "TForm27", "MaskEdit7", none, none, -1},  {20, "TForm30", "MaskEdit7", none, none, -1},
        {21, "TForm27", "MaskEdit1", none, none, -1},  {22, "TForm30", "MaskEdit1", none, none, -1},
        {23, "TForm30", "MaskEdit2", none, none, -1},  {24, "TForm30", "MaskEdit37", none, none, -1},
        {25, "TForm24", "MaskEdit2", "ToolButton2", none, -1},
        {26, "TForm40", "MaskEdit1", none, none, -1},  {27, "TForm41", "MaskEdit1", none, none, -1},
        {28, "TForm25", "MaskEdit2", "ToolButton2", none, -1},
        {29, "TForm42", "MaskEdit1", none, none, -1},  {30, "TForm42", "MaskEdit3", none, none, -1},
        {31, "TForm45", "MaskEdit1", none, none, -1},  {32, "TForm47", "MaskEdit4", none, none, -1},
        {33, "TForm25", "MaskEdit6", "ToolButton2", none, 14},
        {34, "TForm25", "MaskEdit8", "ToolButton2", none, 14},
        {35, "TForm25", "MaskEdit5", "ToolButton2", none, 14},
        {36, "TForm10", "MaskEdit21", "ToolButton159", none, -1},
        {37, "TForm50", "MaskEdit23", none, none, -1}, {38, "TForm50", "MaskEdit24", none, none, -1},
        {39, "TForm31", "MaskEdit1", none, none, -1},  {40, "TForm51", "MaskEdit6", none, none, -1},
        {41, "TForm65", "MaskEdit40", none, none, -1},
        {42, "TForm65", "MaskEdit40", "ToolButton1", "operation page", -1},
        {43, "TForm65", "MaskEdit36", "ToolButton1", "preop page", -1},
        {44, "TForm74", "MaskEdit1", none, none, -1},  {45, "TForm74", "MaskEdit3", none, none, -1},
        {46, "TForm74", "MaskEdit6", none, none, -1},  {47, "TForm74", "MaskEdit5", none, none, -1},
        {48, "TForm74", "MaskEdit2", none, none, -1},  {49, "TForm74", "MaskEdit4", none, none, -1},
        {50, "TForm77", "MaskEdit1", none, none, -1},  {51, "TForm78", "MaskEdit4", none, none, -1},
        {52, none, none, none, none, -1},
    };
    Check(
        rows,
        [](StandIn& holder, const SlotRow& row) -> ui::TComponent& {
            // The box starts with another valid date, so a slot that points at the wrong control
            // leaves "01.01.20" behind and fails.
            ui::TMaskEdit& box = holder.Control<ui::TMaskEdit>(row.control, "!99/99/00;1;_");
            box.SetText("01.01.20");
            return box;
        },
        [this](int slot) {
            host.OnModal("TForm29", [](ui::TForm&) {
                Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 2, 5));
                Form29->ToolButton2.UserClick();  // "Вставить"
            });
            Form29->Open(slot);
        },
        "05.02.24");
}

// Unlike the free-text editor, this popup must store the line as typed, with the blank before and
// after " 12-А ". Slots 5 and 6 belong to diagnoses whose codes I10 and I11 are set in SetUp; the
// typed text has no code in front and must arrive whole.
TEST_F(SlotTableTest, OneLinePopupWritesTheEditOfItsSlot) {
    const std::vector<SlotRow> rows = {
        {0, "TForm24", "Edit100", "ToolButton2", nullptr, -1},
        {1, "TForm25", "Edit100", "ToolButton2", nullptr, -1},
        {2, "TForm10", "Edit63", "ToolButton159", nullptr, -1},
        {3, "TForm10", "Edit81", "ToolButton159", nullptr, -1},
        {4, "TForm65", "Edit89", "ToolButton1", "operation page", -1},
        {5, "TForm65", "Edit90", "ToolButton1", "operation page", 1},
        {6, "TForm65", "Edit91", "ToolButton1", "operation page", 1},
        {7, nullptr, nullptr, nullptr, nullptr, -1},
    };
    Check(
        rows,
        [](StandIn& holder, const SlotRow& row) -> ui::TComponent& {
            return holder.Control<ui::TEdit>(row.control);
        },
        [this](int slot) {
            host.OnModal("TForm33", [](ui::TForm&) {
                wardbook::Form33->Edit1.UserSetText(" 12-А ");
                wardbook::Form33->ToolButton1.UserClick();  // "Вставить"
            });
            wardbook::Form33->Open(slot, "прежнее");
        },
        " 12-А ");
}

// The table has a hole: slot 4 lies among the listed ones but has no holder, just like 26 past the
// end. Both must leave everything untouched.
TEST_F(SlotTableTest, ChoicePopupSetsTheComboOfItsSlotToTheItemPicked) {
    const char* T = "TForm24";
    const char* R = "TForm25";
    const std::vector<SlotRow> rows = {
        {0, "TForm110", "ComboBox3", "ToolButton159", nullptr, 7},
        {1, "TForm15", "ComboBox3", "ToolButton2", nullptr, -1},
        {2, "TForm15", "ComboBox10", "ToolButton2", nullptr, -1},
        {3, T, "ComboBox16", "ToolButton2", nullptr, -1},
        {4, nullptr, nullptr, nullptr, nullptr, -1},
        {5, T, "ComboBox3", "ToolButton2", nullptr, -1},
        {6, T, "ComboBox4", "ToolButton2", nullptr, 7},
        {7, T, "ComboBox5", "ToolButton2", nullptr, 7},
        {8, T, "ComboBox6", "ToolButton2", nullptr, 7},
        {9, T, "ComboBox7", "ToolButton2", nullptr, 7},
        {10, T, "ComboBox13", "ToolButton2", nullptr, 10},
        {11, T, "ComboBox14", "ToolButton2", nullptr, 10},
        {12, R, "ComboBox16", "ToolButton2", nullptr, -1},
        {13, R, "ComboBox3", "ToolButton2", nullptr, 3},
        {14, R, "ComboBox1000", "ToolButton2", nullptr, 3},
        {15, R, "ComboBox2", "ToolButton2", nullptr, 3},
        {16, R, "ComboBox4", "ToolButton2", nullptr, 8},
        {17, R, "ComboBox5", "ToolButton2", nullptr, 8},
        {18, R, "ComboBox18", "ToolButton2", nullptr, 8},
        {19, R, "ComboBox11", "ToolButton2", nullptr, 14},
        {20, R, "ComboBox6", "ToolButton2", nullptr, 14},
        {21, R, "ComboBox14", "ToolButton2", nullptr, 14},
        {22, R, "ComboBox15", "ToolButton2", nullptr, 14},
        {23, R, "ComboBox17", "ToolButton2", nullptr, 14},
        {24, "TForm10", "ComboBox44", "ToolButton159", nullptr, -1},
        {25, "TForm10", "ComboBox46", "ToolButton159", nullptr, 11},
        {26, nullptr, nullptr, nullptr, nullptr, -1},
    };
    const sys::TStringList items{"первый", "второй", "третий"};
    Check(
        rows,
        [&items](StandIn& holder, const SlotRow& row) -> ui::TComponent& {
            ui::TComboBox& combo = holder.Control<ui::TComboBox>(row.control);
            // The holder and the popup get the same three items and both start on the first, so
            // "третий" in the holder can come only from the insert.
            combo.Items().Assign(items);
            combo.SetItemIndex(0);
            return combo;
        },
        [this, &items](int slot) {
            auto* popup = wardbook::Form36;
            // The popup learns its slot from this Tag. It has to be set before each showing, or
            // the insert would go to the holder of the row before.
            popup->ComboBox1.Tag = slot;
            popup->ComboBox1.Items().Assign(items);
            popup->ComboBox1.SetItemIndex(0);
            host.OnModal("TForm36", [popup](ui::TForm&) {
                popup->ComboBox1.UserSelect(2);
                popup->ToolButton1.UserClick();  // "Вставить"
            });
            popup->ShowModal();
        },
        "третий");
}

// ---------------------------------------------------------------- holders stood in for

struct FakeOperations : ui::TForm {
    // The members below are constructed before this body runs, so the handlers can be attached to
    // them here.
    FakeOperations() : TForm("TForm65") {
        // Logs two of the fields at the moment of the save, which lets a test see that the new
        // value was in place by then. An empty date box logs as "  .  .  ".
        ToolButton1.OnClick = [this] { log.push_back("save " + Edit90.Text() + " " + MaskEdit40.Text()); };
        Act_delete.OnExecute = [this] {
            // The last remaining operation is never deleted: with fewer than two dates the action
            // does nothing and leaves the ticks as they are.
            if (ListBox36.Count() < 2) return;
            // Runs from the end so that a removal does not shift the rows still to be visited. The
            // two lists are parallel, row for row, so the same index is deleted from both.
            for (int i = CheckListBox14.Count() - 1; i >= 0; --i)
                if (CheckListBox14.Checked(i)) {
                    CheckListBox14.Items().Delete(i);
                    ListBox36.Items().Delete(i);
                }
        };
    }
    // Declared before its button, because members are constructed in this order and the button
    // takes the toolbar as its parent.
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TEdit Edit89{this, "Edit89"};
    ui::TEdit Edit90{this, "Edit90"};
    ui::TEdit Edit91{this, "Edit91"};
    ui::TEdit Edit133{this, "Edit133"};
    ui::TEdit Edit134{this, "Edit134"};
    ui::TMaskEdit MaskEdit40{this, "MaskEdit40", "!99/99/00;1;_"};
    ui::TMaskEdit MaskEdit36{this, "MaskEdit36", "!99/99/00;1;_"};
    ui::TListBox ListBox36{this, "ListBox36"};
    ui::TListBox ListBox25{this, "ListBox25"};  // the four operating teams
    ui::TListBox ListBox26{this, "ListBox26"};
    ui::TListBox ListBox27{this, "ListBox27"};
    ui::TListBox ListBox28{this, "ListBox28"};
    ui::TCheckListBox CheckListBox14{this, "CheckListBox14"};
    ui::TAction Act_delete{this, "Act_delete"};
    Lines log;
};

// The form's name is a template argument, which makes two separate form types with the same
// controls, one for each coupon.
template <const char* Holder>
struct FakeCoupon : ui::TForm {
    FakeCoupon() : TForm(Holder) {
        ComboBox100.Items().Assign(sys::TStringList{"Паспорт", "Военный билет", "Свидетельство о рождении"});
        ComboBox100.SetItemIndex(0);
        // Together with the load handler below this records the order of calls, so a test can tell
        // a load before the save from a save alone.
        ToolButton2.OnClick = [this] { log.push_back("save"); };
        ActLoad.OnExecute = [this] { log.push_back("load"); };
    }
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};
    ui::TComboBox ComboBox100{this, "ComboBox100"};
    ui::TEdit Edit102{this, "Edit102"};
    ui::TEdit Edit103{this, "Edit103"};
    ui::TAction ActLoad{this, "ActLoad"};
    Lines log;
};
// The operating-team editor: one list of names.
struct FakeTeam : ui::TForm {
    FakeTeam() : TForm("TForm69") {}
    ui::TListBox ListBox25{this, "ListBox25"};
};

// Named arrays are needed because a string literal cannot itself be a template argument.
constexpr char kCoupon[] = "TForm24";
constexpr char kRegionalCoupon[] = "TForm25";
// Filled by CreateForm in SetUp and null before that, so they can be used only within tests built
// on StandInTest.
FakeOperations* Operations = nullptr;
FakeTeam* Team = nullptr;
FakeCoupon<kCoupon>* Coupon = nullptr;
FakeCoupon<kRegionalCoupon>* RegionalCoupon = nullptr;

// Enters through PerformCommand with a link's code and number, so the path from the link to the
// editor's slot is tested as well. The holders here are small typed forms that carry out part of
// the real work, such as deleting an operation.
class StandInTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        auto& app = *ui::Application;
        app.CreateForm(wardbook::Form4);
        app.CreateForm(wardbook::Form29);
        app.CreateForm(wardbook::Form33);
        app.CreateForm(wardbook::Form34);
        app.CreateForm(wardbook::Form66);
        app.CreateForm(Operations);
        app.CreateForm(Team);
        app.CreateForm(Coupon);
        app.CreateForm(RegionalCoupon);
        PutOperationFiles(2);
        wardbook::SelectedOperationIndex = 0;
        // Starts from a page that is not an operation page, so the operation page reported later
        // must have been written by the command.
        wardbook::WriteNoDocumentEditPage();
    }
};

// The popup shows the diagnosis with its code in front, but the holder keeps the code in Edit133
// and the text in Edit90. The code therefore has to come off at the insert, or each opening would
// add another one.
TEST_F(StandInTest, OneLineDiagnosisIsStoredWithoutTheCodeShownBeforeIt) {
    Operations->Edit133.SetText("I10");
    Operations->Edit90.SetText("Гипертензия");
    std::string shown;
    // Answers any showing without changing the text. The single handler queued further down takes
    // its place for the second command.
    host.OnEveryModal("TForm33", [&](ui::TForm&) {
        shown = wardbook::Form33->Edit1.Text();
        wardbook::Form33->ToolButton1.UserClick();
    });
    wardbook::PerformCommand("y", 6);
    EXPECT_EQ(shown, "I10 Гипертензия");
    EXPECT_EQ(Operations->Edit90.Text(), "Гипертензия") << "an unchanged insert stacks no code";
    // The text after the name is the empty date box, which the save handler logs as well.
    EXPECT_EQ(Operations->log, (Lines{"save Гипертензия   .  .  "}));
    EXPECT_EQ(OperationEditPageShown(), "operation page");
    EXPECT_EQ(Location(), EditUrl(1));

    host.OnModal("TForm33", [](ui::TForm&) {
        // The code typed in front equals the one in Edit133, so just "Гипертоническая болезнь" is
        // stored.
        wardbook::Form33->Edit1.UserSetText("I10 Гипертоническая болезнь");
        wardbook::Form33->ToolButton1.UserClick();
    });
    wardbook::PerformCommand("y", 6);
    EXPECT_EQ(Operations->Edit90.Text(), "Гипертоническая болезнь");
}

TEST_F(StandInTest, OperationDateLinkStoresThePickedDateInTheDateList) {
    Operations->ListBox36.Items().Assign(sys::TStringList{"01.02.24", "03.02.24"});
    // The selected row is the one to change: "03.02.24" at index 1 becomes "05.02.24", while row 0
    // and the selection stay.
    Operations->ListBox36.SetItemIndex(1);
    host.OnModal("TForm29", [](ui::TForm&) {
        Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 2, 5));
        Form29->ToolButton2.UserClick();
    });
    wardbook::PerformCommand("y", 1);
    EXPECT_EQ(Operations->MaskEdit40.Text(), "05.02.24");
    EXPECT_EQ(Operations->ListBox36.Items().List().Items(), (Lines{"01.02.24", "05.02.24"}));
    EXPECT_EQ(Operations->ListBox36.ItemIndex(), 1);
    // There are two blanks after "save" because Edit90 is empty.
    EXPECT_EQ(Operations->log, (Lines{"save  05.02.24"}));
    EXPECT_EQ(OperationEditPageShown(), "operation page");
    EXPECT_EQ(Location(), EditUrl(-1));
}

// Each team has its own list in the operations form, while the team editor has one list for all
// four. The editor must therefore be filled anew from the right list at every opening.
TEST_F(StandInTest, EachOperatingTeamLinkOpensTheTeamEditorOnItsOwnTeam) {
    Operations->ListBox25.Items().Assign(sys::TStringList{"Хирург А. А. "});
    Operations->ListBox26.Items().Assign(sys::TStringList{"Ассистент Б. Б. "});
    Operations->ListBox27.Items().Assign(sys::TStringList{"Анестезиолог В. В. "});
    // Two names here and one in the other lists, so a leftover from another team would show in the
    // length as well.
    Operations->ListBox28.Items().Assign(sys::TStringList{"Сестра Г. Г. ", "Сестра Д. Д. "});
    const std::vector<std::pair<std::string, Lines>> teams = {
        {"Хирурги", {"Хирург А. А. "}},
        {"Ассистенты", {"Ассистент Б. Б. "}},
        {"Анестезиологи", {"Анестезиолог В. В. "}},
        {"Медсестры", {"Сестра Г. Г. ", "Сестра Д. Д. "}},
    };
    for (int slot = 0; slot < 4; ++slot) {
        Lines shown;
        host.OnModal("TForm69", [&](ui::TForm& f) {
            EXPECT_EQ(f.Tag, slot);
            EXPECT_EQ(f.Caption(), teams[slot].first);
            // Copied while the editor is open, since what it shows at that moment is what counts.
            shown = Team->ListBox25.Items().List().Items();
        });
        // The links 21 to 24 belong to the slots 0 to 3; link 23, for example, opens slot 2 with
        // the name from ListBox27.
        wardbook::PerformCommand("y", 21 + slot);
        EXPECT_EQ(shown, teams[slot].second) << teams[slot].first;
    }
}

// The navigator has to turn its selected row into the one ticked row of the operations form. If
// the old tick on row 0 were kept, "01.02.24" would be deleted together with the chosen
// "05.02.24".
TEST_F(StandInTest, OperationNavigatorDeletesOnlyTheChosenOperation) {
    Operations->ListBox36.Items().Assign(sys::TStringList{"01.02.24", "03.02.24", "05.02.24"});
    Operations->CheckListBox14.Items().Assign(sys::TStringList{"0", "1", "2"});
    Operations->CheckListBox14.SetChecked(0, true);  // left from a delete that was refused
    // Fills the navigator's own list from ListBox36; the click on row 2 below needs it to have
    // three rows.
    wardbook::Form66->CopyOperations();
    wardbook::Form66->ListBox1.UserClickItem(2);
    wardbook::Form66->ToolButton4.UserClick();
    EXPECT_EQ(Operations->ListBox36.Items().List().Items(), (Lines{"01.02.24", "03.02.24"}));
    EXPECT_EQ(wardbook::Form66->ListBox1.Items().List().Items(), (Lines{"01.02.24", "03.02.24"}));
    // The deleted row was the last, so the selection moves to the new last one, index 1.
    EXPECT_EQ(wardbook::Form66->ListBox1.ItemIndex(), 1);
}

TEST_F(StandInTest, IdentityDocumentGoesToItsCouponAndBackToTheSection) {
    struct Case {
        const char* code;
        int number;
        // The two coupons are different template types, so the table holds them by their common
        // base and finds their controls by name.
        ui::TForm* holder;
        Lines* log;
        Lines expectedLog;
        int anchor;
    };
    // The first coupon is loaded before it is saved and the page returns to its top. The second is
    // saved without a load and returns to section 6.
    const std::vector<Case> cases = {
        {"аж", 3, Coupon, &Coupon->log, {"load", "save"}, -1},
        {"аз", 8, RegionalCoupon, &RegionalCoupon->log, {"save"}, 6},
    };
    for (const Case& c : cases) {
        auto* kind = static_cast<ui::TComboBox*>(c.holder->FindComponent("ComboBox100"));
        auto* series = static_cast<ui::TEdit*>(c.holder->FindComponent("Edit102"));
        auto* number = static_cast<ui::TEdit*>(c.holder->FindComponent("Edit103"));
        // Set before the command so that the popup can be seen to start from the holder's present
        // values and not from blank fields.
        series->SetText("II-АК");
        host.OnModal("TForm34", [](ui::TForm&) {
            auto* popup = wardbook::Form34;
            EXPECT_EQ(popup->ComboBox100.ItemIndex(), 0);
            EXPECT_EQ(popup->Edit102.Text(), "II-АК");
            popup->ComboBox100.UserSelect(1);
            popup->Edit102.UserSetText("АБ");
            popup->Edit103.UserSetText("123456");
            popup->ToolButton1.UserClick();
        });
        wardbook::PerformCommand(c.code, c.number);
        EXPECT_EQ(kind->Text(), "Военный билет") << c.code;
        EXPECT_EQ(series->Text(), "АБ");
        EXPECT_EQ(number->Text(), "123456");
        // Checks the order as well as the calls: a load after the save would give the same two
        // words the other way round.
        EXPECT_EQ(*c.log, c.expectedLog) << c.code;
        EXPECT_EQ(Location(), EditUrl(c.anchor)) << c.code;
    }
}

}  // namespace
}  // namespace wstest
