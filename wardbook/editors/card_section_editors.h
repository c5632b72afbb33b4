// wardbook/editors/card_section_editors.h: two section editors of the open
// card: TForm6, the drug intolerance (field 41 of ambcart.txt), and TForm7,
// the blood group and rhesus factor (fields 42 and 43). The card editor
// fills and reads their lists and choices as well.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "wardbook/editors/row_lists.h"

namespace wardbook {

class TForm6 : public ui::TForm {
public:
    TForm6();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Вставить"};
    ui::TToolButton ToolButton17{ToolBar1, "ToolButton17", "Справка"};
    ui::TToolButton ToolButton18{ToolBar1, "ToolButton18", "Закрыть"};

    ui::TGroupBox GroupBox1{this, "GroupBox1", "Побочное действие лекарств", ui::alLeft, 560};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton1{ToolBar2, "ToolButton1", "Добавить в списки"};
    ui::TToolButton ToolButton2{ToolBar2, "ToolButton2", "Обновить строки"};
    ui::TToolButton ToolButton3{ToolBar2, "ToolButton3", "Удалить строки"};
    ui::TToolButton ToolButton5{ToolBar2, "ToolButton5", "Выделить все"};
    ui::TToolButton ToolButton6{ToolBar2, "ToolButton6", "Инвертировать"};
    ui::TLabel Label1{GroupBox1, "Label1", "Препарат"};
    ui::TEdit Edit1{GroupBox1, "Edit1"};
    ui::TLabel Label2{GroupBox1, "Label2", "Побочное действие"};
    ui::TComboBox ComboBox1{GroupBox1, "ComboBox1"};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alClient};
    ui::TPanel Panel3{Panel2, "Panel3", ui::alLeft, 270};
    ui::TLabel Label3{Panel3, "Label3", "Препарат", ui::alTop, 16};
    ui::TCheckListBox CheckListBox9{Panel3, "CheckListBox9", ui::alClient};
    ui::TPanel Panel4{Panel2, "Panel4", ui::alClient};
    ui::TLabel Label4{Panel4, "Label4", "Побочное действие", ui::alTop, 16};
    ui::TListBox ListBox6{Panel4, "ListBox6", ui::alClient};

    // The help panel beside the group, hidden when the window opens.
    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TWebBrowser WebBrowser1{Panel1, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};

    // The lists from field 41 / field 41 from the lists.
    void FillIntolerance(const std::string& field);
    std::string IntoleranceField() const;

    void ToolButton4Click();   // "Вставить": field 41 of the open card
    void ToolButton17Click();  // "Справка"
    void ToolButton1Click();   // add
    void ToolButton2Click();   // update
    void RowClick(int row);

private:
    void FormCreate();
    void ActLoadExecute();
    std::string TypedDrug() const;
    std::string TypedReaction() const;
    // The drugs are the ticked list's own items.
    TRowLists rows_{CheckListBox9, {&ListBox6}};
};

class TForm7 : public ui::TForm {
public:
    TForm7();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Вставить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Группа крови, Rh", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "Группа крови"};
    ui::TComboBox ComboBox5{GroupBox1, "ComboBox5"};
    ui::TLabel Label2{GroupBox1, "Label2", "Резус"};
    ui::TComboBox ComboBox6{GroupBox1, "ComboBox6"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};

    // The items equal to the two values, letter case aside; none for a
    // value that is no item.
    void SelectValues(const std::string& group, const std::string& rhesus);
    // Fields 42 and 43 of the open card rewritten in place; false, with
    // nothing written, when a card file is missing.
    bool SaveValues();
    void ToolButton4Click();

private:
    void ActLoadExecute();
};

extern TForm6* Form6;
extern TForm7* Form7;

}  // namespace wardbook
