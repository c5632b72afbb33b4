// "Выборка" and the selection editor: the settings buttons of each kind,
// the period table and its two files.
#include <vector>

#include "shell_fixture.h"
#include "tallyscope/forms/diary_db_window.h"
#include "tallyscope/forms/form1_db_window.h"
#include "tallyscope/forms/passport_db_window.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/run_state.h"

using namespace tallyscope;

namespace {

std::vector<std::string> Items(const ui::TStrings& items) {
    return std::vector<std::string>(items.begin(), items.end());
}

std::vector<bool> Ticks(const ui::TCheckListBox& list) {
    std::vector<bool> ticks;
    for (int i = 0; i < list.Count(); ++i) ticks.push_back(list.Checked(i));
    return ticks;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TallyscopeTest, SelectionWithoutANodeAsksForOne) {
    Form1->TreeView1.SetSelected(nullptr);
    Form1->ToolButton2.UserClick();
    EXPECT_EQ(host.MessageTexts(), Lines{"Выберите в списке слева"});
    EXPECT_TRUE(host.ModalForms().empty());
}

TEST_F(TallyscopeTest, SelectionOnAGroupOrAnUncodedLeafDoesNothing) {
    ClickNode("Дети");
    for (const char* text : {"Медикаменты", "Группы населения", "Справка"}) {
        ASSERT_TRUE(Form1->TreeView1.UserSelectNode(Node(text)));
        Form1->ToolButton2.UserClick();
    }
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_EQ(ReportCode, "de");
}

// The four settings buttons follow the kind; "База данных" starts disabled.
TEST_F(TallyscopeTest, SelectionEnablesTheSettingsButtonsOfTheKind) {
    struct Case {
        const char* node;
        bool district, nosology, studies, immunization;
    };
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
        bool seen = false;
        InEditor(c.node, [&] {
            seen = true;
            EXPECT_EQ(Form2->ToolButton2.Enabled(), c.district) << c.node;
            EXPECT_EQ(Form2->ToolButton8.Enabled(), c.nosology) << c.node;
            EXPECT_EQ(Form2->ToolButton9.Enabled(), c.studies) << c.node;
            EXPECT_EQ(Form2->ToolButton14.Enabled(), c.immunization) << c.node;
            EXPECT_FALSE(Form2->ToolButton18.Enabled()) << c.node;
            EXPECT_EQ(Form2->Caption(), std::string("Редактор выборок - ") + c.node);
        });
        EXPECT_TRUE(seen) << c.node;
    }
}

TEST_F(TallyscopeTest, SelectionLoadsTheKindsPeriodsUnticked) {
    WritePeriods("de", {"01.01.07", "01.04.07", "01.07.07"}, {"31.03.07", "30.06.07", "30.09.07"});
    InEditor("Дети", [] {
        EXPECT_EQ(ReportCode, "de");
        EXPECT_EQ(Items(Form2->CheckListBox1.Items()), (Lines{"1", "2", "3"}));
        EXPECT_EQ(Items(Form2->ListBox1.Items()), (Lines{"01.01.07", "01.04.07", "01.07.07"}));
        EXPECT_EQ(Items(Form2->ListBox2.Items()), (Lines{"31.03.07", "30.06.07", "30.09.07"}));
        EXPECT_EQ(Ticks(Form2->CheckListBox1), (std::vector<bool>{false, false, false}));
        Form2->ToolButton6.UserClick();  // ticks do not outlive a reload
    });
    InEditor("Дети", [] { EXPECT_EQ(Ticks(Form2->CheckListBox1), (std::vector<bool>{false, false, false})); });
    // A kind never used opens empty, whatever the last one held.
    InEditor("Льготники", [] {
        EXPECT_EQ(Form2->CheckListBox1.Count(), 0);
        EXPECT_EQ(Form2->ListBox1.Count(), 0);
        EXPECT_EQ(Form2->ListBox2.Count(), 0);
    });
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(TallyscopeTest, SelectionWithoutTheEndFileReportsAndKeepsTheEditorShut) {
    root.WriteLines(Own("Base\\de\\0.txt"), {"01.01.07"});
    ClickNode("Дети");
    Form1->ToolButton2.UserClick();
    EXPECT_EQ(host.Errors().size(), 1u);
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_EQ(Items(Form2->ListBox1.Items()), Lines{"01.01.07"});
    EXPECT_EQ(Form2->ListBox2.Count(), 0);
    EXPECT_EQ(Form2->CheckListBox1.Count(), 0);
}

TEST_F(TallyscopeTest, SelectionWorksOnAKeyboardSelectedNode) {
    WritePeriods("im", {"A"}, {"a"});
    ClickNode("Дети");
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
        Form2->MaskEdit1.UserSetText("31.03.07");
        Form2->ToolButton15.UserClick();  // begin never typed
        Form2->MaskEdit29.UserSetText("01.01.07");
        Form2->MaskEdit1.UserSetText("");
        Form2->ToolButton15.UserClick();  // end cleared
        EXPECT_EQ(host.MessageTexts(), (Lines{"Вставьте даты", "Вставьте даты"}));
        EXPECT_EQ(Form2->CheckListBox1.Count(), 0);
        EXPECT_FALSE(root.FileExists(Own("Base\\de\\0.txt")));

        Form2->MaskEdit1.UserSetText("31.03.07");
        Form2->ToolButton15.UserClick();
        // A half-typed date is the doctor's business until a run reads it.
        Form2->MaskEdit29.UserSetText("12.  .07");
        Form2->ToolButton15.UserClick();
    });
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\0.txt")), "01.01.07\r\n12.  .07\r\n");
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\1.txt")), "31.03.07\r\n31.03.07\r\n");
    EXPECT_EQ(Items(Form2->CheckListBox1.Items()), (Lines{"1", "2"}));
    EXPECT_EQ(host.MessageTexts().size(), 2u);
}

TEST_F(TallyscopeTest, DeleteRemovesTickedRowsAndRenumbers) {
    WritePeriods("de", {"01.01.07", "01.02.07", "01.03.07"}, {"31.01.07", "28.02.07", "31.03.07"});
    InEditor("Дети", [] {
        Form2->CheckListBox1.UserToggle(1);
        Form2->CheckListBox1.UserToggle(2);
        Form2->ToolButton16.UserClick();
        EXPECT_EQ(Items(Form2->CheckListBox1.Items()), Lines{"1"});
        EXPECT_EQ(Items(Form2->ListBox1.Items()), Lines{"01.01.07"});
        EXPECT_EQ(Form2->CheckListBox1.ItemIndex(), 0);
        EXPECT_EQ(Form2->ListBox1.ItemIndex(), 0);
        EXPECT_EQ(Form2->ListBox2.ItemIndex(), 0);
        EXPECT_EQ(Form2->MaskEdit29.Text(), "01.01.07");
        EXPECT_EQ(Form2->MaskEdit1.Text(), "31.01.07");

        Form2->MaskEdit29.UserSetText("01.01.08");
        Form2->MaskEdit1.UserSetText("31.01.08");
        Form2->ToolButton15.UserClick();
        EXPECT_EQ(Items(Form2->CheckListBox1.Items()), (Lines{"1", "2"}));
    });
    EXPECT_EQ(root.ReadLines(Own("Base\\de\\0.txt")), (Lines{"01.01.07", "01.01.08"}));
    EXPECT_EQ(root.ReadLines(Own("Base\\de\\1.txt")), (Lines{"31.01.07", "31.01.08"}));
}

TEST_F(TallyscopeTest, DeleteWithNothingTickedStillSaves) {
    WritePeriods("de", {"A1"}, {"A2"});
    root.WriteFile(Own("Base\\de\\0.txt"), "A1");  // no line end: rewritten whole
    InEditor("Дети", [] { Form2->ToolButton16.UserClick(); });
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\0.txt")), "A1\r\n");
}

// Moving carries the dates; numbers and ticks stay with the positions.
TEST_F(TallyscopeTest, UpAndDownRotateAtTheEnds) {
    struct Case {
        bool up;
        int row;
        Lines begins;
        int target;
    };
    const Case cases[] = {
        {true, 0, {"B", "C", "A"}, 2},
        {false, 2, {"C", "A", "B"}, 0},
        {true, 2, {"A", "C", "B"}, 1},
        {false, 0, {"B", "A", "C"}, 1},
    };
    for (const Case& c : cases) {
        WritePeriods("de", {"A", "B", "C"}, {"a", "b", "c"});
        InEditor("Дети", [&] {
            Form2->CheckListBox1.UserToggle(0);
            Form2->ListBox1.UserClickItem(c.row);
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
        for (const std::string& b : c.begins) ends.push_back(std::string(1, b[0] - 'A' + 'a'));
        EXPECT_EQ(root.ReadLines(Own("Base\\de\\1.txt")), ends);
    }
}

TEST_F(TallyscopeTest, MovingNeedsTwoRowsAndASelection) {
    WritePeriods("de", {"A"}, {"a"});
    InEditor("Дети", [] {
        Form2->ListBox1.UserClickItem(0);
        Form2->ToolButton12.UserClick();
    });
    WritePeriods("de", {"A", "B"}, {"a", "b"});
    InEditor("Дети", [] { Form2->ToolButton13.UserClick(); });
    EXPECT_EQ(host.MessageTexts(), (Lines{"Выберите, что-нибудь", "Выберите, что-нибудь"}));
    EXPECT_EQ(root.ReadLines(Own("Base\\de\\0.txt")), (Lines{"A", "B"}));
}

TEST_F(TallyscopeTest, InsertTakesTheCalendarsDate) {
    InEditor("Дети", [] {
        Form2->ToolButton59.UserClick();
        Form2->MonthCalendar1.SetDate(sys::EncodeDate(2010, 1, 1));
        Form2->ToolButton3.UserClick();
        EXPECT_EQ(Form2->MaskEdit29.Text(), "05.03.07");
        EXPECT_EQ(Form2->MaskEdit1.Text(), "01.01.10");
    });
}

TEST_F(TallyscopeTest, SelectAllAndInvert) {
    WritePeriods("de", {"A", "B", "C"}, {"a", "b", "c"});
    InEditor("Дети", [] {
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
    ASSERT_TRUE(sys::RemoveDir(root.PathOf(Own("Base\\de"))));
    InEditor("Дети", [] {
        Form2->MaskEdit29.UserSetText("01.01.07");
        Form2->MaskEdit1.UserSetText("31.03.07");
        Form2->ToolButton15.UserClick();
        EXPECT_EQ(Form2->ListBox1.Count(), 1);
    });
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
    std::vector<std::string> offered;
    int chosen = -2;
    host.OnModal("TForm10", [&](ui::TForm&) {
        offered = Items(Form10->ComboBox1.Items());
        chosen = Form10->ComboBox1.ItemIndex();
    });
    InEditor("Форма №1 - ВОП", [] {
        Form2->CheckListBox1.UserClickItem(1);
        Form2->ToolButton18.UserClick();
    });
    EXPECT_EQ(offered, (Lines{"База формы 1-ВОП за период: 01.01.07 - 31.03.07",
                              "База формы 1-ВОП за период: 01.04.07 - 30.06.07"}));
    EXPECT_EQ(chosen, 1);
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
    for (ui::TAction* action : Form2->ActionList1.Actions())
        action->OnExecute = [&ran, action] { ran.push_back(action->Name); };
    for (const Case& c : cases) {
        ran.clear();
        InEditor(c.node, [] { Form2->ToolButton1.UserClick(); });
        EXPECT_EQ(ran, Lines{c.action}) << c.node;
    }
    for (const char* code : {"", "zz"}) {
        ran.clear();
        InEditor("Дети", [code] {
            ReportCode = code;
            Form2->ToolButton1.UserClick();
        });
        EXPECT_TRUE(ran.empty()) << code;
    }
    EXPECT_TRUE(host.Messages().empty());
}

// Each settings button loads its dialog first, then shows it modally.
TEST_F(TallyscopeTest, SettingsButtonsLoadAndShowTheirDialogs) {
    root.WriteLines(Own("Base\\nz\\3.txt"), {"A00-B99"});
    Lines loaded;
    Form4->ActLoad.OnExecute = [&] { loaded.push_back("district"); };
    Form5->Action1.OnExecute = [&] {
        EXPECT_EQ(Form5->CheckListBox1.Count(), 0);  // cleared before the tree is built
        loaded.push_back("nosology tree");
    };
    Form7->ActLoad.OnExecute = [&] { loaded.push_back("immunization"); };
    Lines nosologies;
    host.OnModal("TForm5", [&](ui::TForm&) { nosologies = Items(Form5->CheckListBox1.Items()); });
    for (const char* dialog : {"TForm4", "TForm6", "TForm7"}) host.OnModal(dialog, [](ui::TForm&) {});
    InEditor("Профилактика", [] {
        Form5->CheckListBox1.Items().Add("left from before");
        Form2->ToolButton8.UserClick();
        Form2->ToolButton9.UserClick();
        Form2->ToolButton14.UserClick();
    });
    InEditor("Паспорт участка 0/30у - ВОП", [] { Form2->ToolButton2.UserClick(); });
    EXPECT_EQ(loaded, (Lines{"nosology tree", "immunization", "district"}));
    EXPECT_EQ(nosologies, Lines{"A00-B99"});
    EXPECT_EQ(host.ModalForms(), (Lines{"TForm2", "TForm5", "TForm6", "TForm7", "TForm2", "TForm4"}));
}

// The passport and diary windows get the table's texts and its selected row.
TEST_F(TallyscopeTest, DatabaseOfPassportAndDiaryTakesTheTable) {
    struct Case {
        const char* node;
        const char* code;
        const char* window;
    };
    for (const Case& c : {Case{"Паспорт участка 0/30у - ВОП", "po", "TForm8"},
                          Case{"Дневник работы 0/39у-ВОП", "ik", "TForm9"}}) {
        WritePeriods(c.code, {"01.01.07", "01.04.07"}, {"31.03.07", "30.06.07"});
        bool opened = false;
        ui::TAction& open = std::string(c.code) == "po" ? Form8->Action1 : Form9->Action1;
        open.OnExecute = [&] { opened = true; };
        Lines numbers, begins, ends;
        int row = -2;
        host.OnModal(c.window, [&](ui::TForm&) {
            const bool po = std::string(c.code) == "po";
            ui::TCheckListBox& n = po ? Form8->CheckListBox1 : Form9->CheckListBox1;
            numbers = Items(n.Items());
            begins = Items((po ? Form8->ListBox1 : Form9->ListBox1).Items());
            ends = Items((po ? Form8->ListBox2 : Form9->ListBox2).Items());
            row = n.ItemIndex();
        });
        InEditor(c.node, [] {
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
        EXPECT_EQ(Form2->MaskEdit29.Text(), "  .  .  ");
        Form2->MaskEdit1.UserSetText("31.12.07");
        Form2->ToolButton15.UserClick();
        EXPECT_EQ(Form2->ListBox1.Count(), 1);
    });
    EXPECT_EQ(host.MessageTexts(), Lines{"Вставьте даты"});
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\0.txt")), begins);
    EXPECT_EQ(root.ReadFile(Own("Base\\de\\1.txt")), ends);
}
