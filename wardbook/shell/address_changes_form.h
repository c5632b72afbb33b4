// wardbook/shell/address_changes_form.h: TForm3, the open card's list of
// changes of address and workplace (field 40 of ambcart.txt); the card
// editor fills and reads the same lists.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "wardbook/editors/row_lists.h"

namespace wardbook {

class TForm3 : public ui::TForm {
public:
    TForm3();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Справка"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};

    // The entry group: the fields of one change beside the list of changes.
    ui::TPanel Panel2{this, "Panel2", ui::alTop, 250};
    ui::TGroupBox GroupBox2{Panel2, "GroupBox2", "Перемена адреса и места работы", ui::alLeft, 330};
    ui::TToolBar ToolBar2{GroupBox2, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton151{ToolBar2, "ToolButton151", "Добавить"};
    ui::TToolButton ToolButton152{ToolBar2, "ToolButton152", "Обновить"};
    ui::TToolButton ToolButton153{ToolBar2, "ToolButton153", "Удалить"};
    ui::TToolButton ToolButton156{ToolBar2, "ToolButton156", "Календарь"};
    ui::TLabel Label1{GroupBox2, "Label1", "Дата"};
    ui::TMaskEdit MaskEdit37{GroupBox2, "MaskEdit37", "!99/99/00;1;_"};
    ui::TLabel Label2{GroupBox2, "Label2", "Новый адрес"};
    ui::TEdit Edit34{GroupBox2, "Edit34"};
    ui::TLabel Label3{GroupBox2, "Label3", "Новое место работы"};
    ui::TEdit Edit120{GroupBox2, "Edit120"};

    ui::TGroupBox GroupBox3{Panel2, "GroupBox3", "Список перемен", ui::alClient};
    ui::TToolBar ToolBar3{GroupBox3, "ToolBar3", ui::alTop, 30};
    ui::TToolButton ToolButton154{ToolBar3, "ToolButton154", "Выделить все"};
    ui::TToolButton ToolButton155{ToolBar3, "ToolButton155", "Инвертировать"};
    ui::TPanel Panel3{GroupBox3, "Panel3", ui::alLeft, 44};
    ui::TLabel Label4{Panel3, "Label4", "№", ui::alTop, 16};
    ui::TCheckListBox CheckListBox4{Panel3, "CheckListBox4", ui::alClient};
    ui::TPanel Panel4{GroupBox3, "Panel4", ui::alLeft, 70};
    ui::TLabel Label5{Panel4, "Label5", "Дата", ui::alTop, 16};
    ui::TListBox ListBox4{Panel4, "ListBox4", ui::alClient};
    ui::TPanel Panel5{GroupBox3, "Panel5", ui::alLeft, 150};
    ui::TLabel Label6{Panel5, "Label6", "Новый адрес", ui::alTop, 16};
    ui::TListBox ListBox6{Panel5, "ListBox6", ui::alClient};
    ui::TPanel Panel6{GroupBox3, "Panel6", ui::alClient};
    ui::TLabel Label7{Panel6, "Label7", "Новое место работы", ui::alTop, 16};
    ui::TListBox ListBox31{Panel6, "ListBox31", ui::alClient};

    // The help panel, hidden until "Справка".
    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TWebBrowser WebBrowser1{Panel1, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};

    // The lists from field 40, rows labelled 1, 2, ...
    void FillChanges(const std::string& field);
    // Field 40 from the rows.
    std::string ChangesField() const;
    // ActSave: field 40 of the open card rewritten in place; false, with
    // nothing written, when a card file is missing.
    bool SaveChanges();

    void ToolButton4Click();    // "Вставить"
    void ToolButton2Click();    // "Справка"
    void ToolButton151Click();  // add
    void ToolButton152Click();  // update
    void ToolButton153Click();  // delete ticked
    void RowClick(int row);

private:
    void FormCreate();
    void ActLoadExecute();
    void ShowRow(int row);
    void ClearEntry();
    TRowLists rows_{CheckListBox4, {&ListBox4, &ListBox6, &ListBox31}};
};

extern TForm3* Form3;

}  // namespace wardbook
