// "Выборка" and the selection editor: the settings buttons of each kind,
// the period table and its two files.
#include <vector>

#include "common/folders.h"
#include "shell_fixture.h"
#include "tallyscope/forms/diary_db_window.h"
#include "tallyscope/forms/form1_db_window.h"
#include "tallyscope/forms/passport_db_window.h"
#include "tallyscope/reports/form1_tables.h"
#include "tallyscope/reports/table_archives.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/run_state.h"

using namespace tallyscope;

namespace {

// Copies the strings into a vector, so that a whole list can be compared at once and the result
// can be kept after the editor is closed or reloaded.
std::vector<std::string> Items(const ui::TStrings& items) {
    return std::vector<std::string>(items.begin(), items.end());
}

// One flag per row in row order, which lets a test see that ticks stay with their places while the
// dates move.
std::vector<bool> Ticks(const ui::TCheckListBox& list) {
    std::vector<bool> ticks;
    for (int i = 0; i < list.Count(); ++i) ticks.push_back(list.Checked(i));
    return ticks;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TallyscopeTest, SelectionWithoutANodeAsksForOne) {
    // The program starts with its first node selected, so the selection has to be taken away by
    // hand.
    Form1->TreeView1.SetSelected(nullptr);
    Form1->ToolButton2.UserClick();
    EXPECT_EQ(host.MessageTexts(), Lines{"Выберите в списке слева"});
    EXPECT_TRUE(host.ModalForms().empty());
}

TEST_F(TallyscopeTest, SelectionOnAGroupOrAnUncodedLeafDoesNothing) {
    // Leaves de as the current code, against which the last check is made.
    ClickNode("Дети");
    for (const char* text : {"Медикаменты", "Группы населения", "Справка"}) {
        // Selecting moves the highlight without a mouse click. A click on a group would clear the
        // code; selecting it and pressing the button leaves de standing.
        ASSERT_TRUE(Form1->TreeView1.UserSelectNode(Node(text)));
        Form1->ToolButton2.UserClick();
    }
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_EQ(ReportCode, "de");
}

// The four settings buttons follow the kind; "База данных" starts disabled.
TEST_F(TallyscopeTest, SelectionEnablesTheSettingsButtonsOfTheKind) {
    // The flags match ToolButton2, ToolButton8, ToolButton9 and ToolButton14 of the editor, in
    // that order.
    struct Case {
        const char* node;
        bool district, nosology, studies, immunization;
    };
    // The order is of use: "Профилактика" enables three buttons and "Паспорт участка 0/30у - ВОП"
    // right after it must have them off again, so a state left over from the kind before is
    // noticed.
    const Case cases[] = {
        {"Профилактика", false, true, true, true},
        {"Паспорт участка 0/30у - ВОП", true, false, false, false},
        {"Дети", false, false, false, false},
        {"Диспансеризация", false, true, true, true},
        {"Нозологии", false, true, false, false},
        {"Инструментальные исследования", false, false, true, false},
        {"Иммунизация", false, false, false, true},
        {"Форма №1 - ВОП", false, false, false, false},
    };
    for (const Case& c : cases) {
        // The checks sit inside the callback and would be skipped without a trace if the editor
        // never opened; this flag makes that a failure.
        bool seen = false;
        InEditor(c.node, [&] {
            seen = true;
            EXPECT_EQ(Form2->ToolButton2.Enabled(), c.district) << c.node;
            EXPECT_EQ(Form2->ToolButton8.Enabled(), c.nosology) << c.node;
            EXPECT_EQ(Form2->ToolButton9.Enabled(), c.studies) << c.node;
            EXPECT_EQ(Form2->ToolButton14.Enabled(), c.immunization) << c.node;
            // Disabled here even for the passport and Form 1: it takes a click on a row to enable
            // it.
            EXPECT_FALSE(Form2->ToolButton18.Enabled()) << c.node;
            EXPECT_EQ(Form2->Caption(), std::string("Редактор выборок - ") + c.node);
        });
        EXPECT_TRUE(seen) << c.node;
    }
}

TEST_F(TallyscopeTest, SelectionLoadsTheKindsPeriodsUnticked) {
    // Three rows, so that the kind opened last, which has none, would show any that were left
    // behind.
    WritePeriods("de", {"01.01.07", "01.04.07", "01.07.07"}, {"31.03.07", "30.06.07", "30.09.07"});
    InEditor("Дети", [] {
        EXPECT_EQ(ReportCode, "de");
        // The numbers are not stored in the two files; they are made from the row count, starting
        // at 1.
        EXPECT_EQ(Items(Form2->CheckListBox1.Items()), (Lines{"1", "2", "3"}));
        EXPECT_EQ(Items(Form2->ListBox1.Items()), (Lines{"01.01.07", "01.04.07", "01.07.07"}));
        EXPECT_EQ(Items(Form2->ListBox2.Items()), (Lines{"31.03.07", "30.06.07", "30.09.07"}));
        EXPECT_EQ(Ticks(Form2->CheckListBox1), (std::vector<bool>{false, false, false}));
        Form2->ToolButton6.UserClick();  // ticks do not outlive a reload
    });
    InEditor("Дети", [] { EXPECT_EQ(Ticks(Form2->CheckListBox1), (std::vector<bool>{false, false, false})); });
    // A kind never used opens empty, whatever the last one held.
    InEditor("Льготники", [] {
        // The same form object serves every kind, so its three lists have to be emptied when a
        // kind has no files.
        EXPECT_EQ(Form2->CheckListBox1.Count(), 0);
        EXPECT_EQ(Form2->ListBox1.Count(), 0);
        EXPECT_EQ(Form2->ListBox2.Count(), 0);
    });
    EXPECT_TRUE(host.Errors().empty());
}

// A period list whose end file is missing or of another length opens all the
// same: the lists are made as long as each other, the missing dates empty,
// and the doctor is told; the files are rewritten only by his next change.
TEST_F(TallyscopeTest, SelectionMakesUnevenPeriodListsEvenAndSaysSo) {
    // The shown lists are what the editor must display; endFile tells a missing 1.txt from one
    // that is merely shorter.
    struct Case {
        const char* what;
        Lines begins;
        bool endFile;
        Lines ends;
        Lines shownBegins, shownEnds;
    } cases[] = {
        {"no end file", {"01.01.07", "01.04.07"}, false, {}, {"01.01.07", "01.04.07"}, {"", ""}},
        {"fewer ends", {"01.01.07", "01.04.07"}, true, {"31.03.07"}, {"01.01.07", "01.04.07"}, {"31.03.07", ""}},
        {"more ends", {"01.01.07"}, true, {"31.03.07", "30.06.07"}, {"01.01.07", ""}, {"31.03.07", "30.06.07"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root.WriteLines(Own("Base\\de\\0.txt"), c.begins);
        // The cases share one folder, so the file written by an earlier case has to go before a
        // case without it.
        sys::DeleteFile(root.PathOf(Own("Base\\de\\1.txt")));
        if (c.endFile) root.WriteLines(Own("Base\\de\\1.txt"), c.ends);
        host.ClearMessages();
        Lines begins, ends, numbers;
        InEditor("Дети", [&] {
            begins = Items(Form2->ListBox1.Items());
            ends = Items(Form2->ListBox2.Items());
            numbers = Items(Form2->CheckListBox1.Items());
        });
        EXPECT_EQ(begins, c.shownBegins);
        EXPECT_EQ(ends, c.shownEnds);
        // In each case the longer list has two dates, and the table takes its length from that
        // one.
        EXPECT_EQ(numbers, (Lines{"1", "2"}));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].type, ui::mtWarning);
        // The counts are those of the files, before the lists are evened out: "fewer ends" reports
        // 2 and 1, and a missing end file counts as 0.
        EXPECT_EQ(host.Messages()[0].text,
                  "В списке периодов " + common::ShownPath(root.PathOf(Own("Base\\de"))) + " дат начала " +
                      std::to_string(c.begins.size()) + ", а дат конца " + std::to_string(c.ends.size()) +
                      ". Недостающие даты оставлены пустыми: исправьте такие периоды или удалите их.");
        EXPECT_TRUE(host.Errors().empty());
        // Opening alone repairs nothing on disk: the begin file keeps its lines and an absent end
        // file stays absent.
        EXPECT_EQ(root.ReadLines(Own("Base\\de\\0.txt")), c.begins);
        EXPECT_EQ(root.FileExists(Own("Base\\de\\1.txt")), c.endFile);
    }
}

TEST_F(TallyscopeTest, SelectionWorksOnAKeyboardSelectedNode) {
    // Letters stand in for dates here, which works because loading shows the lines as they are and
    // does not read them as dates.
    WritePeriods("im", {"A"}, {"a"});
    ClickNode("Дети");
    // The code is still de after this; the button has to take im from the selected node, not from
    // the last click.
    ASSERT_TRUE(Form1->TreeView1.UserSelectNode(Node("Иммунизация")));
    std::string caption;
    Lines begins;
    host.OnModal("TForm2", [&](ui::TForm& f) {
        caption = f.Caption();
        begins = Items(Form2->ListBox1.Items());
    });
    Form1->ToolButton2.UserClick();
    EXPECT_EQ(ReportCode, "im");
    EXPECT_EQ(caption, "Редактор выборок - Иммунизация");
    EXPECT_EQ(begins, Lines{"A"});
}

TEST_F(TallyscopeTest, AddRejectsMissingDatesAndSavesBothFiles) {
    InEditor("Дети", [this] {
        // MaskEdit1 holds the end of the period and MaskEdit29 the begin, the reverse of what
        // their numbers suggest.
        Form2->MaskEdit1.UserSetText("31.03.07");
        Form2->ToolButton15.UserClick();  // begin never typed
        Form2->MaskEdit29.UserSetText("01.01.07");
        Form2->MaskEdit1.UserSetText("");
        Form2->ToolButton15.UserClick();  // end cleared
        EXPECT_EQ(host.MessageTexts(), (Lines{"Вставьте даты", "Вставьте даты"}));
        EXPECT_EQ(Form2->CheckListBox1.Count(), 0);
        // A refused period must not even create the file.
        EXPECT_FALSE(root.FileExists(Own("Base\\de\\0.txt")));

        // The begin typed for the second try is still in its field, so giving the end again
        // completes the period.
        Form2->MaskEdit1.UserSetText("31.03.07");
        Form2->ToolButton15.UserClick();
    });
    // Read raw to fix the format: one date per line, each closed by CR LF, with line n of 0.txt
    // and line n of 1.txt making up one period.
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\0.txt")), "01.01.07\r\n");
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\1.txt")), "31.03.07\r\n");
    EXPECT_EQ(Items(Form2->CheckListBox1.Items()), (Lines{"1"}));
    // Still the two refusals from before: a period that is stored brings no message.
    EXPECT_EQ(host.MessageTexts().size(), 2u);
}

// A half-typed or impossible date, or an end before the begin, would stop
// every later run of the kind: such a period is refused in Russian and
// nothing is stored. A period of one day is a period.
TEST_F(TallyscopeTest, AddRefusesAPeriodThatIsNoPeriod) {
    // The texts cover three faults: a blank left in the mask, a day that does not exist such as
    // 31.02.07, and an end before its begin. The pair 31.12.06 - 01.01.07 is valid but would fail
    // if compared as text, since "31" sorts after "01".
    struct Case {
        const char* begin;
        const char* end;
        const char* said;  // "" when the period is stored
    } cases[] = {
        {"12.  .07", "31.03.07", "Дата начала периода введена не полностью или неверно: 12.  .07"},
        {"01.01.07", "31.03. 7", "Дата конца периода введена не полностью или неверно: 31.03. 7"},
        {"31.02.07", "31.03.07", "Дата начала периода введена не полностью или неверно: 31.02.07"},
        {"01.04.07", "31.03.07", "Конец периода 31.03.07 раньше его начала 01.04.07"},
        {"31.12.06", "01.01.07", ""},
        {"05.03.07", "05.03.07", ""},
    };
    // One good period is there first, so that a refusal can be seen to leave existing rows alone.
    WritePeriods("de", {"01.01.07"}, {"31.01.07"});
    // These lists model the expected table and grow just when a case is to be stored.
    Lines begins{"01.01.07"}, ends{"31.01.07"};
    InEditor("Дети", [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.begin + std::string(" - ") + c.end);
            host.ClearMessages();
            Form2->MaskEdit29.UserSetText(c.begin);
            Form2->MaskEdit1.UserSetText(c.end);
            Form2->ToolButton15.UserClick();
            if (*c.said) {
                EXPECT_EQ(host.MessageTexts(), Lines{c.said});
            } else {
                EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
                begins.push_back(c.begin);
                ends.push_back(c.end);
            }
            // Table and files are compared after each case, refused or not, so a change left by a
            // refusal shows up at once.
            EXPECT_EQ(Items(Form2->ListBox1.Items()), begins);
            EXPECT_EQ(root.ReadLines(Own("Base\\de\\0.txt")), begins);
            EXPECT_EQ(root.ReadLines(Own("Base\\de\\1.txt")), ends);
        }
    });
    // One period from the start and the two that were accepted.
    EXPECT_EQ(Form2->CheckListBox1.Count(), 3);
}

TEST_F(TallyscopeTest, DeleteRemovesTickedRowsAndRenumbers) {
    WritePeriods("de", {"01.01.07", "01.02.07", "01.03.07"}, {"31.01.07", "28.02.07", "31.03.07"});
    InEditor("Дети", [] {
        // Two neighbouring rows are ticked on purpose: a deletion going upwards without adjusting
        // its index would skip the second.
        Form2->CheckListBox1.UserToggle(1);
        Form2->CheckListBox1.UserToggle(2);
        Form2->ToolButton16.UserClick();
        EXPECT_EQ(Items(Form2->CheckListBox1.Items()), Lines{"1"});
        EXPECT_EQ(Items(Form2->ListBox1.Items()), Lines{"01.01.07"});
        // The row that is left becomes the selected one in all three lists, and its dates are put
        // into the fields.
        EXPECT_EQ(Form2->CheckListBox1.ItemIndex(), 0);
        EXPECT_EQ(Form2->ListBox1.ItemIndex(), 0);
        EXPECT_EQ(Form2->ListBox2.ItemIndex(), 0);
        EXPECT_EQ(Form2->MaskEdit29.Text(), "01.01.07");
        EXPECT_EQ(Form2->MaskEdit1.Text(), "31.01.07");

        Form2->MaskEdit29.UserSetText("01.01.08");
        Form2->MaskEdit1.UserSetText("31.01.08");
        Form2->ToolButton15.UserClick();
        // The new row gets number 2, as numbering follows the present row count and not the three
        // rows there were before.
        EXPECT_EQ(Items(Form2->CheckListBox1.Items()), (Lines{"1", "2"}));
    });
    EXPECT_EQ(root.ReadLines(Own("Base\\de\\0.txt")), (Lines{"01.01.07", "01.01.08"}));
    EXPECT_EQ(root.ReadLines(Own("Base\\de\\1.txt")), (Lines{"31.01.07", "31.01.08"}));
}

TEST_F(TallyscopeTest, DeleteWithNothingTickedStillSaves) {
    WritePeriods("de", {"A1"}, {"A2"});
    root.WriteFile(Own("Base\\de\\0.txt"), "A1");  // no line end: rewritten whole
    InEditor("Дети", [] { Form2->ToolButton16.UserClick(); });
    // The added line end is the proof that the file was written, because the table itself did not
    // change.
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\0.txt")), "A1\r\n");
}

// Moving carries the dates; numbers and ticks stay with the positions.
TEST_F(TallyscopeTest, UpAndDownRotateAtTheEnds) {
    // The fields give the button, the row it acts on, the begins expected afterwards and the row
    // where the selection must end up.
    struct Case {
        bool up;
        int row;
        Lines begins;
        int target;
    };
    // From A, B, C, moving row 0 up takes A to the end and selects row 2, while moving row 2 down
    // takes C to the top and selects row 0. Away from the ends two neighbours change places: row 2
    // up gives A, C, B.
    const Case cases[] = {
        {true, 0, {"B", "C", "A"}, 2},
        {false, 2, {"C", "A", "B"}, 0},
        {true, 2, {"A", "C", "B"}, 1},
        {false, 0, {"B", "A", "C"}, 1},
    };
    for (const Case& c : cases) {
        WritePeriods("de", {"A", "B", "C"}, {"a", "b", "c"});
        InEditor("Дети", [&] {
            // The tick is on row 0 whichever row moves, and must still be on row 0 afterwards,
            // even if another period has come there.
            Form2->CheckListBox1.UserToggle(0);
            Form2->ListBox1.UserClickItem(c.row);
            // Read after the row click, which fills the fields; the move must leave them as they
            // are.
            const std::string editBegin = Form2->MaskEdit29.Text();
            (c.up ? Form2->ToolButton12 : Form2->ToolButton13).UserClick();
            EXPECT_EQ(Items(Form2->ListBox1.Items()), c.begins);
            EXPECT_EQ(Items(Form2->CheckListBox1.Items()), (Lines{"1", "2", "3"}));
            EXPECT_EQ(Ticks(Form2->CheckListBox1), (std::vector<bool>{true, false, false}));
            EXPECT_EQ(Form2->CheckListBox1.ItemIndex(), c.target);
            EXPECT_EQ(Form2->ListBox1.ItemIndex(), c.target);
            EXPECT_EQ(Form2->ListBox2.ItemIndex(), c.target);
            EXPECT_EQ(Form2->MaskEdit29.Text(), editBegin);
        });
        EXPECT_EQ(root.ReadLines(Own("Base\\de\\0.txt")), c.begins);
        Lines ends;
        // The expected end is worked out from the begin, 'B' giving 'b', so the check fails if a
        // begin and its end are ever parted.
        for (const std::string& b : c.begins) ends.push_back(std::string(1, b[0] - 'A' + 'a'));
        EXPECT_EQ(root.ReadLines(Own("Base\\de\\1.txt")), ends);
    }
}

// The two conditions are tried apart, first a selected row with nothing to change places with,
// then two rows with none selected. Both give the same message.
TEST_F(TallyscopeTest, MovingNeedsTwoRowsAndASelection) {
    WritePeriods("de", {"A"}, {"a"});
    InEditor("Дети", [] {
        Form2->ListBox1.UserClickItem(0);
        Form2->ToolButton12.UserClick();
    });
    // Written between two openings, as the editor reads the files when it is opened for the kind.
    WritePeriods("de", {"A", "B"}, {"a", "b"});
    InEditor("Дети", [] { Form2->ToolButton13.UserClick(); });
    EXPECT_EQ(host.MessageTexts(), (Lines{"Выберите, что-нибудь", "Выберите, что-нибудь"}));
    EXPECT_EQ(root.ReadLines(Own("Base\\de\\0.txt")), (Lines{"A", "B"}));
}

TEST_F(TallyscopeTest, InsertTakesTheCalendarsDate) {
    InEditor("Дети", [] {
        Form2->ToolButton59.UserClick();
        // The calendar is changed after the begin was inserted, so the two fields show that each
        // button copies the date of its own moment.
        Form2->MonthCalendar1.SetDate(sys::EncodeDate(2010, 1, 1));
        Form2->ToolButton3.UserClick();
        // Inserted dates have two digits for day, month and year, the form the mask and the period
        // files use.
        EXPECT_EQ(Form2->MaskEdit29.Text(), "05.03.07");
        EXPECT_EQ(Form2->MaskEdit1.Text(), "01.01.10");
    });
}

TEST_F(TallyscopeTest, SelectAllAndInvert) {
    WritePeriods("de", {"A", "B", "C"}, {"a", "b", "c"});
    InEditor("Дети", [] {
        // A single tick in the middle makes inverting differ from ticking all: the outer rows come
        // on and this one goes off.
        Form2->CheckListBox1.UserToggle(1);
        Form2->ToolButton7.UserClick();
        EXPECT_EQ(Ticks(Form2->CheckListBox1), (std::vector<bool>{true, false, true}));
        Form2->ToolButton6.UserClick();
        EXPECT_EQ(Ticks(Form2->CheckListBox1), (std::vector<bool>{true, true, true}));
    });
}

// The editor never makes a kind's folder: the save fails visibly and the
// row stays in the table only.
TEST_F(TallyscopeTest, AddWithoutTheKindsFolderReportsTheFailedSave) {
    // Asserted, because with the folder still in place the save would succeed and the test would
    // show nothing.
    ASSERT_TRUE(sys::RemoveDir(root.PathOf(Own("Base\\de"))));
    InEditor("Дети", [] {
        Form2->MaskEdit29.UserSetText("01.01.07");
        Form2->MaskEdit1.UserSetText("31.03.07");
        Form2->ToolButton15.UserClick();
        EXPECT_EQ(Form2->ListBox1.Count(), 1);
    });
    // The failed save shows up as one error, while the row is already in the list: the table is
    // changed before the files are written.
    EXPECT_EQ(host.Errors().size(), 1u);
    EXPECT_FALSE(root.DirectoryExists(Own("Base\\de")));
}

TEST_F(TallyscopeTest, RowClickEnablesTheDatabaseOnlyForTheOfficialForms) {
    struct Case {
        const char* node;
        const char* code;
        bool database;
    };
    for (const Case& c : {Case{"Дети", "de", false}, Case{"Паспорт участка 0/30у - ВОП", "po", true},
                          Case{"Дневник работы 0/39у-ВОП", "ik", true}}) {
        WritePeriods(c.code, {"01.01.07"}, {"31.03.07"});
        InEditor(c.node, [c] {
            // The click goes to the list of ends, yet the tick list must follow to the same row
            // and both date fields must be filled, so the three lists act as one table.
            Form2->ListBox2.UserClickItem(0);
            EXPECT_EQ(Form2->ToolButton18.Enabled(), c.database) << c.code;
            EXPECT_EQ(Form2->MaskEdit29.Text(), "01.01.07");
            EXPECT_EQ(Form2->MaskEdit1.Text(), "31.03.07");
            EXPECT_EQ(Form2->CheckListBox1.ItemIndex(), 0);
        });
    }
}

TEST_F(TallyscopeTest, DatabaseOfFormOneOffersEveryPeriod) {
    WritePeriods("vp", {"01.01.07", "01.04.07"}, {"31.03.07", "30.06.07"});
    // The tables hold the second period, as its run left them.
    for (const char* table : kForm1Tables) ArchiveFormTable(table, "01.04.07", "30.06.07");
    std::vector<std::string> offered;
    // Starts at a value that is neither a row nor the -1 of an empty selection, so a script that
    // never ran cannot pass for a result.
    int chosen = -2;
    host.OnModal("TForm10", [&](ui::TForm&) {
        offered = Items(Form10->ComboBox1.Items());
        chosen = Form10->ComboBox1.ItemIndex();
    });
    InEditor("Форма №1 - ВОП", [] {
        // Clicking the row both enables the database button and decides which period the window
        // opens on.
        Form2->CheckListBox1.UserClickItem(1);
        Form2->ToolButton18.UserClick();
    });
    // Each entry joins line n of both files into one text, and all periods are offered, not just
    // the clicked one.
    EXPECT_EQ(offered, (Lines{"База формы 1-ВОП за период: 01.01.07 - 31.03.07",
                              "База формы 1-ВОП за период: 01.04.07 - 30.06.07"}));
    EXPECT_EQ(chosen, 1);
    // The window's own list has to stand on the same row as its combo box, or the period named and
    // the period selected would differ.
    EXPECT_EQ(Form10->ListBox1.ItemIndex(), 1);
    EXPECT_EQ(Items(Form10->ListBox2.Items()), (Lines{"31.03.07", "30.06.07"}));
}

// "Создать документы" runs the generator action of the editor's kind and no
// other; a code the table does not hold runs nothing.
TEST_F(TallyscopeTest, CreateDocumentsRunsTheKindsGeneratorAction) {
    struct Case {
        const char* node;
        const char* action;
    };
    const Case cases[] = {
        {"Дневники заполнения документации", "Act_vyborka_courrant"},
        {"Дневники работы с пациентами", "Act_vyborka_pa"},
        {"Дневники планирования работы", "Act_vyborka_plan"},
        {"Дневник работы 0/39у-ВОП", "Act_vyborka_ik"},
        {"Паспорт участка 0/30у - ВОП", "Act_vyborka_po_1"},
        {"Форма №1 - ВОП", "Act_vyborka_vp"},
        {"Диагностика", "Act_vyborka_nl_1"},
        {"Льготные лекарства", "Act_vyborka_ll"},
        {"Нозологии", "Act_vyborka_nz_1"},
        {"Инструментальные исследования", "Act_Vyborka_ii"},
        {"Иммунизация", "Act_vyborka_im"},
        {"Диспансеризация", "Act_vyborka_dp"},
        {"Профилактика", "Act_vyborka_pf"},
        {"Амбулаторные осмотры", "Act_vyborka_ao"},
        {"Домашние осмотры", "Act_vyborka_do"},
        {"Инвалиды", "Act_vyborka_in"},
        {"Льготники", "Act_vyborka_lg"},
        {"Дети", "Act_vyborka_de"},
        {"Группы риска", "Act_Vyborka_gr"},
    };
    Lines ran;
    // Each action's handler is replaced by one that notes the action's name, so no real generator
    // runs. The pointer is captured by value, since the loop variable is gone by the time the
    // handler is called.
    for (ui::TAction* action : Form2->ActionList1.Actions())
        action->OnExecute = [&ran, action] { ran.push_back(action->Name); };
    for (const Case& c : cases) {
        ran.clear();
        InEditor(c.node, [] { Form2->ToolButton1.UserClick(); });
        // The whole list is compared, so a second action fired by the same click fails as well.
        EXPECT_EQ(ran, Lines{c.action}) << c.node;
    }
    for (const char* code : {"", "zz"}) {
        ran.clear();
        InEditor("Дети", [code] {
            // The code is changed while the editor is already open, so the button is seen to read
            // it when clicked and not when the editor was loaded.
            ReportCode = code;
            Form2->ToolButton1.UserClick();
        });
        EXPECT_TRUE(ran.empty()) << code;
    }
    EXPECT_TRUE(host.Messages().empty());
}

// Each settings button loads its dialog first, then shows it modally.
TEST_F(TallyscopeTest, SettingsButtonsLoadAndShowTheirDialogs) {
    // The line that must turn up in the nosology window, replacing what its list held before.
    root.WriteLines(Own("Base\\nz\\3.txt"), {"A00-B99"});
    Lines loaded;
    // The load actions are replaced by notes of their names, which gives the order of loading
    // without the real work.
    Form4->ActLoad.OnExecute = [&] { loaded.push_back("district"); };
    Form5->Action1.OnExecute = [&] {
        EXPECT_EQ(Form5->CheckListBox1.Count(), 0);  // cleared before the tree is built
        loaded.push_back("nosology tree");
    };
    Form7->ActLoad.OnExecute = [&] { loaded.push_back("immunization"); };
    Lines nosologies;
    // Read when the window is shown, so the list must already be filled by then.
    host.OnModal("TForm5", [&](ui::TForm&) { nosologies = Items(Form5->CheckListBox1.Items()); });
    // These dialogs need no steps of their own, but a modal form without a script fails the test.
    for (const char* dialog : {"TForm4", "TForm6", "TForm7"}) host.OnModal(dialog, [](ui::TForm&) {});
    InEditor("Профилактика", [] {
        Form5->CheckListBox1.Items().Add("left from before");
        Form2->ToolButton8.UserClick();
        Form2->ToolButton9.UserClick();
        Form2->ToolButton14.UserClick();
    });
    // The district button is enabled for the passport and not for "Профилактика", so it needs a
    // second opening of the editor.
    InEditor("Паспорт участка 0/30у - ВОП", [] { Form2->ToolButton2.UserClick(); });
    EXPECT_EQ(loaded, (Lines{"nosology tree", "immunization", "district"}));
    EXPECT_EQ(nosologies, Lines{"A00-B99"});
    // The editor is logged before the dialogs opened from it. TForm6 is here but not among the
    // loads, because no note was hooked to it.
    EXPECT_EQ(host.ModalForms(), (Lines{"TForm2", "TForm5", "TForm6", "TForm7", "TForm2", "TForm4"}));
}

// The passport and diary windows get the table's texts and its selected row.
TEST_F(TallyscopeTest, DatabaseOfPassportAndDiaryTakesTheTable) {
    // Code and window class go together: po opens TForm8 and ik opens TForm9.
    struct Case {
        const char* node;
        const char* code;
        const char* window;
    };
    for (const Case& c : {Case{"Паспорт участка 0/30у - ВОП", "po", "TForm8"},
                          Case{"Дневник работы 0/39у-ВОП", "ik", "TForm9"}}) {
        WritePeriods(c.code, {"01.01.07", "01.04.07"}, {"31.03.07", "30.06.07"});
        // The chosen period was made: opening restores it.
        ArchiveFormTable(std::string(c.code) == "po" ? "30" : "39", "01.04.07", "30.06.07");
        bool opened = false;
        // The action is replaced by a flag, so the test sees that it was run without depending on
        // what it does.
        ui::TAction& open = std::string(c.code) == "po" ? Form8->Action1 : Form9->Action1;
        open.OnExecute = [&] { opened = true; };
        Lines numbers, begins, ends;
        int row = -2;
        // Both windows have lists of the same names, so one script reads either, choosing by the
        // code.
        host.OnModal(c.window, [&](ui::TForm&) {
            const bool po = std::string(c.code) == "po";
            ui::TCheckListBox& n = po ? Form8->CheckListBox1 : Form9->CheckListBox1;
            numbers = Items(n.Items());
            begins = Items((po ? Form8->ListBox1 : Form9->ListBox1).Items());
            ends = Items((po ? Form8->ListBox2 : Form9->ListBox2).Items());
            row = n.ItemIndex();
        });
        InEditor(c.node, [] {
            // The second row is clicked, because row 0 could also be a mere default.
            Form2->ListBox1.UserClickItem(1);
            Form2->ToolButton18.UserClick();
        });
        EXPECT_TRUE(opened) << c.code;
        EXPECT_EQ(numbers, (Lines{"1", "2"})) << c.code;
        EXPECT_EQ(begins, (Lines{"01.01.07", "01.04.07"})) << c.code;
        EXPECT_EQ(ends, (Lines{"31.03.07", "30.06.07"})) << c.code;
        EXPECT_EQ(row, 1) << c.code;
    }
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(TallyscopeTest, AddWithTheMasksEmptyTextChangesNoFile) {
    WritePeriods("de", {"01.01.07"}, {"31.03.07"});
    const std::string begins = root.ReadFile(Own("Base\\de\\0.txt"));
    const std::string ends = root.ReadFile(Own("Base\\de\\1.txt"));
    InEditor("Дети", [] {
        // An untouched field is not an empty string but the blanks and dots of its mask, so a
        // check for an empty text alone would let it through.
        EXPECT_EQ(Form2->MaskEdit29.Text(), "  .  .  ");
        Form2->MaskEdit1.UserSetText("31.12.07");
        Form2->ToolButton15.UserClick();
        EXPECT_EQ(Form2->ListBox1.Count(), 1);
    });
    EXPECT_EQ(host.MessageTexts(), Lines{"Вставьте даты"});
    // Compared byte for byte with the earlier content, so that even a change of line ends would be
    // seen.
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\0.txt")), begins);
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\1.txt")), ends);
}

// Every written period page moves, goes or stays with its row, its link to
// itself following; the index page is rewritten at once, so each link opens
// the page of the period it names. A stale page at a new row's number goes.
TEST_F(TallyscopeTest, PeriodPagesFollowTheirRows) {
    // The letter is a short name by which the cases below spell the order of rows.
    struct Period {
        char letter;
        const char* begin;
        const char* end;
    };
    const std::vector<Period> periods = {
        {'A', "01.01.07", "31.01.07"}, {'B', "01.02.07", "28.02.07"}, {'C', "01.03.07", "31.03.07"}};
    // Builds a page whose link names its own number n while the body names the period. When a page
    // moves from row 1 to row 0 its link must change from report_de_1_.htm to report_de_0_.htm and
    // the body must not.
    auto page = [](int n, char letter) {
        return Lines{"<div align=\"center\"><a href=\"report_de_" + std::to_string(n) + "_.htm\" target=\"_blank\"><b>",
                     std::string("period ") + letter};
    };
    // A letter outside the table stands for D, the period that the last case adds.
    auto periodOf = [&](char letter) {
        for (const Period& p : periods)
            if (p.letter == letter) return p;
        return Period{'D', "01.04.07", "30.04.07"};
    };
    // In "after" the place of a letter is its new row: "BAC" means B is at row 0 and its page, if
    // it had one, now carries number 0.
    struct Case {
        const char* what;
        std::string withPages;  // the periods whose pages were written
        std::function<void()> act;
        std::string after;      // the periods in row order afterwards
    } cases[] = {
        {"up", "ABC", [] { Form2->CheckListBox1.UserClickItem(1); Form2->ToolButton12.UserClick(); }, "BAC"},
        {"up from the top", "ABC", [] { Form2->CheckListBox1.UserClickItem(0); Form2->ToolButton12.UserClick(); },
         "BCA"},
        {"down from the bottom", "ABC",
         [] { Form2->CheckListBox1.UserClickItem(2); Form2->ToolButton13.UserClick(); }, "CAB"},
        {"down, a period without its page", "AC",
         [] { Form2->CheckListBox1.UserClickItem(0); Form2->ToolButton13.UserClick(); }, "BAC"},
        {"delete one", "ABC", [] { Form2->CheckListBox1.UserToggle(1); Form2->ToolButton16.UserClick(); }, "AC"},
        {"delete two", "ABC",
         [] {
             // B is left alone and goes from row 1 to row 0, so its page has to take a name that a
             // deleted period has just given up.
             Form2->CheckListBox1.UserToggle(0);
             Form2->CheckListBox1.UserToggle(2);
             Form2->ToolButton16.UserClick();
         },
         "B"},
        {"add over a stale page", "ABC",
         [this] {
             // Number 3 is the row D will get. D has no page of its own, so the check below wants
             // no file there; otherwise the index would link D to this old text.
             root.WriteLines("Base\\report_de_3_.htm", {"a page left by an older table"});
             Form2->MaskEdit29.UserSetText("01.04.07");
             Form2->MaskEdit1.UserSetText("30.04.07");
             Form2->ToolButton15.UserClick();
         },
         "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines begins, ends;
        for (const Period& p : periods) {
            begins.push_back(p.begin);
            ends.push_back(p.end);
        }
        WritePeriods("de", begins, ends);
        // Clears numbers 0 to 3, the most rows any case reaches, so nothing from the case before
        // is left.
        for (int n = 0; n < 4; ++n) sys::DeleteFile(root.PathOf("Base\\report_de_" + std::to_string(n) + "_.htm"));
        for (size_t n = 0; n < periods.size(); ++n)
            if (c.withPages.find(periods[n].letter) != std::string::npos)
                root.WriteLines("Base\\report_de_" + std::to_string(n) + "_.htm", page(static_cast<int>(n), periods[n].letter));
        // The index has to exist beforehand: a change of the table rewrites it but does not create
        // it, as the end of this test shows.
        root.WriteLines("Base\\anal_report_de_.htm", {"as the last run left it"});
        host.ClearMessages();

        InEditor("Дети", c.act);

        EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
        const std::string index = root.ReadFile("Base\\anal_report_de_.htm");
        // Row by row the table, the page and the index link must agree. With "AC" and A moved
        // down, B comes to row 0 without a page, so number 0 must be gone while A's page is at 1
        // and C's stays at 2.
        for (size_t m = 0; m < c.after.size(); ++m) {
            const Period p = periodOf(c.after[m]);
            const std::string name = "Base\\report_de_" + std::to_string(m) + "_.htm";
            EXPECT_EQ(Form2->ListBox1.Items()[static_cast<int>(m)], p.begin);
            if (c.withPages.find(p.letter) != std::string::npos)
                EXPECT_EQ(root.ReadLines(name), page(static_cast<int>(m), p.letter)) << m;
            else
                EXPECT_FALSE(root.FileExists(name)) << m;
            EXPECT_NE(index.find("<a href=\"report_de_" + std::to_string(m) + "_.htm\" ><b>" + p.begin + " - " +
                                 p.end + " </b></a>"),
                      std::string::npos)
                << m;
        }
        // Numbers beyond the last row must be free: with "AC" left after a deletion, 2 and 3 may
        // not exist.
        for (size_t n = c.after.size(); n < 4; ++n)
            EXPECT_FALSE(root.FileExists("Base\\report_de_" + std::to_string(n) + "_.htm")) << n;
        // No page may be left under its passing .moving name.
        for (size_t n = 0; n < 4; ++n)
            EXPECT_FALSE(root.FileExists("Base\\report_de_" + std::to_string(n) + "_.htm.moving")) << n;
    }
    // A kind that never ran gets no index page from a change of its table.
    sys::DeleteFile(root.PathOf("Base\\anal_report_de_.htm"));
    // The table still has the four rows of the last case, so the move really happens and only the
    // missing index page is different.
    InEditor("Дети", [] { Form2->CheckListBox1.UserClickItem(0); Form2->ToolButton13.UserClick(); });
    EXPECT_FALSE(root.FileExists("Base\\anal_report_de_.htm"));
}
