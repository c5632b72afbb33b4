// The shared operations of the table editors, on a small member of three
// columns (a date, an edit, a combo box) over a holder of the same lists.
#include "workspace_fixture.h"

#include "wardbook/editors/table_editor.h"

namespace wstest {
namespace {

struct DemoHolder : ui::TForm {
    DemoHolder() : TForm("TFormDemoHolder") {
        ToolButton2.OnClick = [this] { saves++; };
    }
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};
    ui::TCheckListBox CheckListBox1{this, "CheckListBox1"};
    ui::TListBox ListBox1{this, "ListBox1"};
    ui::TListBox ListBox2{this, "ListBox2"};
    ui::TListBox ListBox3{this, "ListBox3"};
    int saves = 0;
};

struct DemoTable : wardbook::TTableEditor {
    DemoTable() : TTableEditor("TFormDemoTable", "Таблица") {
        ComboBox1.Items().Assign(sys::TStringList{"первый", "второй"});
        DefineTable(&CheckListBox2, "CheckListBox1",
                    {{&ListBox4, &MaskEdit1, "ListBox1"}, {&ListBox6, &Edit1, "ListBox2"},
                     {&ListBox7, &ComboBox1, "ListBox3"}},
                    {"TFormDemoHolder", "ListBox1", "ToolButton2", wardbook::TEditWriter::None, 5});
    }
    ui::TCheckListBox CheckListBox2{this, "CheckListBox2"};
    ui::TListBox ListBox4{this, "ListBox4"};
    ui::TListBox ListBox6{this, "ListBox6"};
    ui::TListBox ListBox7{this, "ListBox7"};
    ui::TMaskEdit MaskEdit1{this, "MaskEdit1", "!99/99/00;1;_"};
    ui::TEdit Edit1{this, "Edit1"};
    ui::TComboBox ComboBox1{this, "ComboBox1"};
    using TTableEditor::FirstRowNumber;
};

Lines ItemsOf(const ui::TCustomListControl& list) {
    Lines out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.Items()[i]);
    return out;
}

class TableEditorTest : public WorkspaceTest {
protected:
    DemoHolder* holder = nullptr;
    DemoTable* table = nullptr;
    void SetUp() override {
        WorkspaceTest::SetUp();
        ui::Application->CreateForm(holder);
        ui::Application->CreateForm(table);
    }
    void AddRow(const std::string& date, const std::string& text, int choice) {
        table->MaskEdit1.SetText(date);
        table->Edit1.SetText(text);
        table->ComboBox1.SetItemIndex(choice);
        table->ToolButtonAdd.UserClick();
    }
};

TEST_F(TableEditorTest, AddRefusesAnEmptyInputAndAnUntouchedDateIsAValue) {
    AddRow("", "", 0);
    EXPECT_EQ(host.LastMessage(), "Заполните поля");
    EXPECT_EQ(table->RowCount(), 0);
    AddRow("", "текст", 1);
    EXPECT_EQ(ItemsOf(table->ListBox4), (Lines{"  .  .  "}));
    EXPECT_EQ(ItemsOf(table->CheckListBox2), (Lines{"0"}));
    EXPECT_EQ(table->ListBox7.ItemIndex(), 0);
}

TEST_F(TableEditorTest, DeleteOfCheckedRowsRenumbersAndLoadsTheLastRow) {
    for (int i = 0; i < 4; ++i) AddRow("0" + std::to_string(i + 1) + ".02.24", "r" + std::to_string(i), i % 2);
    table->CheckListBox2.SetChecked(1, true);
    table->CheckListBox2.SetChecked(2, true);
    table->ToolButtonDelete.UserClick();
    EXPECT_EQ(ItemsOf(table->ListBox6), (Lines{"r0", "r3"}));
    EXPECT_EQ(ItemsOf(table->CheckListBox2), (Lines{"0", "1"}));
    EXPECT_EQ(table->ListBox6.ItemIndex(), 1);
    EXPECT_EQ(table->Edit1.Text(), "r3");
    EXPECT_EQ(table->MaskEdit1.Text(), "04.02.24");
    EXPECT_EQ(table->ComboBox1.Text(), "второй");

    // Nothing checked: nothing goes, the rows are numbered again.
    table->FirstRowNumber = 1;
    table->ToolButtonDelete.UserClick();
    EXPECT_EQ(ItemsOf(table->CheckListBox2), (Lines{"1", "2"}));

    // The last rows gone: the inputs are cleared.
    table->ToolButtonCheckAll.UserClick();
    table->ToolButtonDelete.UserClick();
    EXPECT_EQ(table->RowCount(), 0);
    EXPECT_EQ(table->Edit1.Text(), "");
    EXPECT_EQ(table->ComboBox1.ItemIndex(), -1);
}

TEST_F(TableEditorTest, UpdateNeedsARowAndRewritesTheSelectedOne) {
    table->ToolButtonUpdate.UserClick();
    EXPECT_EQ(host.LastMessage(), "В списке ничего нет, нечего обновлять");
    AddRow("01.02.24", "a", 0);
    AddRow("02.02.24", "b", 0);
    for (ui::TListBox* l : std::initializer_list<ui::TListBox*>{&table->CheckListBox2, &table->ListBox4,
                                                               &table->ListBox6, &table->ListBox7})
        l->SetItemIndex(-1);
    table->ToolButtonUpdate.UserClick();
    EXPECT_EQ(host.LastMessage(), "В списке ничего не выделено, непонятно что обновлять");

    table->ListBox6.UserClickItem(0);
    EXPECT_EQ(table->Edit1.Text(), "a");
    table->CheckListBox2.SetChecked(0, true);
    table->Edit1.SetText("изменено");
    table->ToolButtonUpdate.UserClick();
    EXPECT_EQ(ItemsOf(table->ListBox6), (Lines{"изменено", "b"}));
    EXPECT_FALSE(table->CheckListBox2.Checked(0));
    table->ToolButtonInvert.UserClick();
    EXPECT_TRUE(table->CheckListBox2.Checked(0) && table->CheckListBox2.Checked(1));
}

TEST_F(TableEditorTest, InsertGivesTheWholeListsToTheHolderAndSavesIt) {
    holder->ListBox2.Items().Add("старое");
    AddRow("01.02.24", "новое", 1);
    AddRow("02.02.24", "ещё", 0);
    table->Edit1.SetText("не добавлено");
    host.OnModal("TFormDemoTable", [this](ui::TForm&) { table->ToolButtonInsert.UserClick(); });
    table->ShowModal();
    EXPECT_EQ(ItemsOf(holder->ListBox2), (Lines{"новое", "ещё"}));
    EXPECT_EQ(ItemsOf(holder->ListBox3), (Lines{"второй", "первый"}));
    EXPECT_EQ(ItemsOf(holder->CheckListBox1), (Lines{"0", "1"}));
    EXPECT_EQ(holder->saves, 1);

    // "Закрыть" gives nothing back.
    AddRow("03.02.24", "третье", 0);
    host.OnModal("TFormDemoTable", [this](ui::TForm&) { table->ToolButtonClose.UserClick(); });
    table->ShowModal();
    EXPECT_EQ(holder->ListBox2.Count(), 2);
    EXPECT_EQ(holder->saves, 1);
}

}  // namespace
}  // namespace wstest
