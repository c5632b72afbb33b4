// The four settings dialogs of the selection editor: district data, the
// nosology picker, the study and the immunization settings, played through
// the buttons that open them.
#include "district_fixture.h"
#include "platform/files/files.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/study_settings.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

const char* const kPassport = "Паспорт участка 0/30у - ВОП";

class SettingsDialogsTest : public TallyscopeTest {
protected:
    // Opens Dialog through the editor of NodeText with Button and plays Script in it.
    void InDialog(const char* node, ui::TToolButton& (*button)(), const char* dialog, std::function<void()> script) {
        InEditor(node, [&] {
            host.OnModal(dialog, [script](ui::TForm&) { script(); });
            button().UserClick();
        });
    }
    static ui::TToolButton& DistrictButton() { return Form2->ToolButton2; }
    static ui::TToolButton& NosologyButton() { return Form2->ToolButton8; }
    static ui::TToolButton& StudyButton() { return Form2->ToolButton9; }
    static ui::TToolButton& ImmunizationButton() { return Form2->ToolButton14; }

    void Restart() {
        ui::Application->FreeForms();
        CreateForms();
    }
    Lines Own(const std::string& file) const { return root.ReadLines("stat_all\\tallyscope\\Base\\" + file); }
    void WriteOwn(const std::string& file, const Lines& lines) const {
        root.WriteLines("stat_all\\tallyscope\\Base\\" + file, lines);
    }
    static std::vector<bool> Ticks(const ui::TCheckListBox& list) {
        std::vector<bool> t;
        for (int i = 0; i < list.Count(); ++i) t.push_back(list.Checked(i));
        return t;
    }
};

}  // namespace

// ---------------------------------------------------------------- district data

TEST_F(SettingsDialogsTest, DistrictDataLoadsAndSavesItsEightLines) {
    root.WriteLines("Base\\vop_part.txt", {"городская местность", "ул. Ленина, 5", "нет", "12", "процедурная",
                                           "ЭКГ тонометр", "0", ""});
    InDialog(kPassport, DistrictButton, "TForm4", [] {
        TForm4& f = *Form4;
        EXPECT_EQ(f.ComboBox1.Text(), "городская местность");
        EXPECT_EQ(f.ComboBox2.Text(), "нет");
        EXPECT_EQ(f.Edit1.Text(), "ул. Ленина, 5");
        EXPECT_EQ(f.Edit3.Text(), "процедурная");
        EXPECT_EQ(f.Memo1.Text(), "ЭКГ тонометр");
        EXPECT_FALSE(f.CheckBox1.Checked());
        f.Memo1.UserSetText("ЭКГ\r\n  тонометр   глюкометр");
        f.CheckBox1.UserClick();
        f.Edit4.UserSetText("10");
        f.ToolButton1.UserClick();
        EXPECT_TRUE(f.Visible());  // "Сохранить" keeps the dialog open
        f.ToolButton46.UserClick();
    });
    EXPECT_EQ(root.ReadLines("Base\\vop_part.txt"),
              (Lines{"городская местность", "ул. Ленина, 5", "нет", "12", "процедурная", "ЭКГ тонометр глюкометр ", "1",
                     "10"}));
}

TEST_F(SettingsDialogsTest, DistrictDataEdgeCases) {
    // An area type that is neither item loads as an empty box and saves empty;
    // an empty memo saves an empty line and loads as one empty line.
    root.WriteLines("Base\\vop_part.txt", {"пригород", "", "да", "", "", "", "1", "3"});
    InDialog(kPassport, DistrictButton, "TForm4", [] {
        EXPECT_EQ(Form4->ComboBox1.ItemIndex(), -1);
        EXPECT_EQ(Form4->ComboBox1.Text(), "");
        EXPECT_EQ(Form4->Memo1.Lines().Count(), 1);
        EXPECT_TRUE(Form4->CheckBox1.Checked());
        Form4->Memo1.UserSetText("");
        Form4->ToolButton1.UserClick();
    });
    EXPECT_EQ(root.ReadLines("Base\\vop_part.txt"), (Lines{"", "", "да", "", "", "", "1", "3"}));

    // Without the file, what was typed and not saved is shown again.
    sys::DeleteFile(root.PathOf("Base\\vop_part.txt"));
    InDialog(kPassport, DistrictButton, "TForm4", [] { Form4->Edit1.UserSetText("набрано"); });
    InDialog(kPassport, DistrictButton, "TForm4", [] { EXPECT_EQ(Form4->Edit1.Text(), "набрано"); });
    EXPECT_FALSE(root.FileExists("Base\\vop_part.txt"));

    // A short file fills what it has and says the rest is empty.
    root.WriteLines("Base\\vop_part.txt", {"сельская местность", "д. Агалатово"});
    InDialog(kPassport, DistrictButton, "TForm4", [] {
        EXPECT_EQ(Form4->Edit1.Text(), "д. Агалатово");
        EXPECT_EQ(Form4->Edit4.Text(), "");
    });
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_EQ(host.MessageTexts()[0], "В файле Base\\vop_part.txt"
                                          " заполнено строк: 2 из 8; недостающие данные об участке оставлены пустыми.");
}

// ---------------------------------------------------------------- nosology picker

TEST_F(SettingsDialogsTest, NosologyTreeHoldsEveryClassWithItsBlocks) {
    // The installed class list names the five surgery groups after the 22
    // classes; they have folders of items, no block lists, and the tree
    // passes them by.
    const Lines classes = Own("0.txt");
    ASSERT_EQ(classes.size(), 27u);
    EXPECT_EQ(Lines(classes.begin() + 22, classes.end()),
              (Lines{"Плановая хирургическая помощь", "Зкстренная хирургическая помощь", "Уренгентная хиругия",
                     "Гнойная хирургия", "Патология сосудов"}));
    InDialog("Нозологии", NosologyButton, "TForm5", [this] {
        const auto& roots = Form5->TreeView2.Items().Roots();
        ASSERT_EQ(roots.size(), 22u);
        EXPECT_EQ(roots[0]->Text(), "Некоторые инфекционные и паразитарные болезни");
        EXPECT_EQ(roots[21]->Text(), "Коды для особых целей");
        for (size_t i = 0; i < roots.size(); ++i)
            EXPECT_EQ(static_cast<size_t>(roots[i]->Count()), Own("0_" + std::to_string(i) + "_.txt").size()) << i;
        EXPECT_EQ(roots[1]->Item(6)->Text(), "Злокачественное новообразование молочной железы)");
        // A block is picked and saved as ever.
        Form5->TreeView2.UserDblClickNode(roots[10]->Item(2));
        Form5->ToolButton2.UserClick();
    });
    EXPECT_EQ(Own("nz\\3.txt"), Lines{Own("0_10_.txt").at(2)});
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(SettingsDialogsTest, NosologyPickerAddsBlocksDeletesTickedAndSaves) {
    WriteOwn("0.txt", {"Класс А", "Класс Б", "Класс В"});
    WriteOwn("0_0_.txt", {"а1", "а2", "а3", "а4", "а5"});
    WriteOwn("0_1_.txt", {"б1", "б2", "б3", "б4"});
    WriteOwn("0_2_.txt", {"в1", "в2", "в3", "в4", "в5", "в6"});
    WriteOwn("nz\\3.txt", {"сохраненный"});
    InDialog("Нозологии", NosologyButton, "TForm5", [] {
        TForm5& f = *Form5;
        const auto& roots = f.TreeView2.Items().Roots();
        ASSERT_EQ(roots.size(), 3u);
        EXPECT_EQ((std::vector<int>{roots[0]->Count(), roots[1]->Count(), roots[2]->Count()}),
                  (std::vector<int>{5, 4, 6}));
        EXPECT_EQ(f.CheckListBox1.Items().List().Items(), (Lines{"сохраненный"}));
        f.TreeView2.UserDblClickNode(roots[1]->Item(2));
        f.TreeView2.UserDblClickNode(roots[1]->Item(2));
        f.TreeView2.UserDblClickNode(roots[0].get());  // a class adds nothing
        f.TreeView2.UserClickNode(roots[2]->Item(0));
        EXPECT_EQ(f.StatusBar1.Panels(0).Text(), "в1");
        f.ToolButton4.UserClick();
        EXPECT_EQ(f.CheckListBox1.Items().List().Items(), (Lines{"сохраненный", "б3", "б3", "в1"}));
        f.CheckListBox1.UserToggle(1);
        f.CheckListBox1.UserToggle(3);
        f.ToolButton11.UserClick();
        f.ToolButton11.UserClick();  // twice: as before
        f.ToolButton5.UserClick();
        EXPECT_EQ(f.CheckListBox1.Items().List().Items(), (Lines{"сохраненный", "б3"}));
        f.ToolButton2.UserClick();
        f.ToolButton10.UserClick();
        f.ToolButton5.UserClick();
        EXPECT_EQ(f.CheckListBox1.Count(), 0);
        f.ToolButton46.UserClick();  // closes without saving the empty list
    });
    EXPECT_EQ(Own("nz\\3.txt"), (Lines{"сохраненный", "б3"}));
    InDialog("Нозологии", NosologyButton, "TForm5", [] {
        EXPECT_EQ(Form5->CheckListBox1.Count(), 2);  // refilled from the file
        Form5->CheckListBox1.Items().Clear();
        Form5->ToolButton2.UserClick();
    });
    EXPECT_EQ(Own("nz\\3.txt"), Lines{});
}

TEST_F(SettingsDialogsTest, AMissingBlockListLeavesTheTreeToBeBuiltAgain) {
    // A line without a block list is passed by only when it names a folder of
    // items (a surgery group); a class that lost its block list is told.
    WriteOwn("0.txt", {"Класс А", "Класс Б", "Гнойная хирургия"});
    WriteOwn("0_0_.txt", {"а1"});
    for (const char* gone : {"0_1_.txt", "0_2_.txt"}) sys::DeleteFile(root.PathOf(std::string("stat_all\\tallyscope\\Base\\") + gone));
    InEditor("Нозологии", [] { Form2->ToolButton8.UserClick(); });
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0], "Не найден список блоков МКБ-10 stat_all\\tallyscope\\Base\\0_1_.txt.");
    EXPECT_EQ(Form5->TreeView2.Items().Count(), 0);
    WriteOwn("0_1_.txt", {"б1", "б2"});
    InDialog("Нозологии", NosologyButton, "TForm5", [] { EXPECT_EQ(Form5->TreeView2.Items().Count(), 5); });
}

// ---------------------------------------------------------------- study settings

TEST_F(SettingsDialogsTest, StudySettingsAreMadeAtFirstStartAndEdited) {
    EXPECT_EQ(Own("i_i_.txt"), Lines(13, "1"));
    EXPECT_EQ(Own("i_i_1.txt"), Lines(13, "1"));
    InDialog("Инструментальные исследования", StudyButton, "TForm6", [] {
        TForm6& f = *Form6;
        ASSERT_EQ(f.CheckListBox1.Count(), 13);
        EXPECT_EQ(f.CheckListBox1.Items()[3], "Рентгенологически");
        EXPECT_EQ(Ticks(f.CheckListBox1), std::vector<bool>(13, true));
        f.CheckListBox1.UserClickItem(3);
        EXPECT_EQ(f.ListBox1.ItemIndex(), 3);
        f.Edit1.UserSetText("30");
        f.ToolButton4.UserClick();
        EXPECT_EQ(f.ListBox1.Items()[3], "30");
        f.CheckListBox1.UserToggle(0);
        f.ToolButton9.UserClick();
        f.ToolButton9.UserClick();
        f.ToolButton2.UserClick();
        f.ToolButton46.UserClick();
    });
    Lines days(13, "1"), flags(13, "1");
    days[3] = "30";
    flags[0] = "0";
    EXPECT_EQ(Own("i_i_1.txt"), days);
    EXPECT_EQ(Own("i_i_.txt"), flags);
}

TEST_F(SettingsDialogsTest, StudySettingsFilesOfOtherLengths) {
    Lines flags(11, "1");
    flags[1] = "0";
    flags[2] = "";
    flags[4] = "да";
    WriteOwn("i_i_.txt", flags);
    Lines days(15, "7");
    WriteOwn("i_i_1.txt", days);
    Restart();
    std::vector<bool> ticks(13, true);
    ticks[1] = ticks[2] = ticks[4] = false;
    EXPECT_EQ(Ticks(Form6->CheckListBox1), ticks);
    flags.push_back("1");
    flags.push_back("1");
    EXPECT_EQ(Own("i_i_.txt"), flags);               // two kinds more, ticked
    EXPECT_EQ(Form6->ListBox1.Items().List().Items(), days);  // rows past the list stay
    EXPECT_EQ(Own("i_i_1.txt"), days);

    // Without the workstation's list nothing is read or made, and the doctor is told.
    sys::DeleteFile(root.PathOf("Base\\i_i_.txt"));
    sys::DeleteFile(root.PathOf("stat_all\\tallyscope\\Base\\i_i_1.txt"));
    Restart();
    EXPECT_EQ(Form6->CheckListBox1.Count(), 0);
    EXPECT_FALSE(root.FileExists("stat_all\\tallyscope\\Base\\i_i_1.txt"));
    ASSERT_FALSE(host.Errors().empty());
    EXPECT_EQ(host.Errors().back().rfind("Не найден список исследований Base\\i_i_.txt.", 0), 0u);
}

// ---------------------------------------------------------------- immunization settings

TEST_F(SettingsDialogsTest, ImmunizationSettingsAreMadeAtFirstStartAndEdited) {
    for (const char* file : {"im.txt", "im_0.txt", "im_1.txt"}) EXPECT_EQ(Own(file), Lines(12, "1")) << file;
    InDialog("Иммунизация", ImmunizationButton, "TForm7", [] {
        TForm7& f = *Form7;
        EXPECT_EQ(f.CheckListBox1.Items()[5], "корь");
        f.CheckListBox1.UserClickItem(5);
        EXPECT_EQ(f.ListBox1.ItemIndex(), 5);
        EXPECT_EQ(f.ListBox2.ItemIndex(), 5);
        f.Edit1.UserSetText("30");
        f.Edit2.UserSetText("60");
        f.ToolButton4.UserClick();
        f.CheckListBox1.UserToggle(11);
        f.ToolButton2.UserClick();
        f.ToolButton46.UserClick();
    });
    Lines adults(12, "1"), children(12, "1"), flags(12, "1");
    adults[5] = "30";
    children[5] = "60";
    flags[11] = "0";
    EXPECT_EQ(Own("im_0.txt"), adults);
    EXPECT_EQ(Own("im_1.txt"), children);
    EXPECT_EQ(Own("im.txt"), flags);

    // One missing file is made alone: the other two keep what was saved.
    sys::DeleteFile(root.PathOf("stat_all\\tallyscope\\Base\\im_0.txt"));
    InDialog("Иммунизация", ImmunizationButton, "TForm7", [&] {
        EXPECT_FALSE(Form7->CheckListBox1.Checked(11));
        EXPECT_EQ(Form7->ListBox1.Items()[5], "60");
        EXPECT_EQ(Form7->ListBox2.Items()[5], "1");
    });
    EXPECT_EQ(Own("im_0.txt"), Lines(12, "1"));
    EXPECT_EQ(Own("im_1.txt"), children);
    EXPECT_EQ(Own("im.txt"), flags);
}

TEST_F(SettingsDialogsTest, ImmunizationFlagFilesOfOtherLengths) {
    InDialog("Иммунизация", ImmunizationButton, "TForm7", [] {
        Form7->ToolButton9.UserClick();  // all unticked, not saved
        EXPECT_EQ(Ticks(Form7->CheckListBox1), std::vector<bool>(12, false));
    });
    WriteOwn("im.txt", Lines(11, "1"));
    InDialog("Иммунизация", ImmunizationButton, "TForm7", [] {
        std::vector<bool> ticks(12, true);
        ticks[11] = false;  // the twelfth kind stays as it was
        EXPECT_EQ(Ticks(Form7->CheckListBox1), ticks);
    });
    Lines thirteen(13, "0");
    WriteOwn("im.txt", thirteen);
    InDialog("Иммунизация", ImmunizationButton, "TForm7", [] {
        EXPECT_EQ(Ticks(Form7->CheckListBox1), std::vector<bool>(12, false));
        EXPECT_EQ(Form7->ListBox1.Count(), 12);  // the day lists load too
    });
    EXPECT_TRUE(host.Errors().empty());
}
