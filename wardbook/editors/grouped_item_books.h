// wardbook/editors/grouped_item_books.h: the analyses book TForm600
// ("Анализы", Base\Anal) and the instrumental studies book TForm700
// ("Инструментальные исследования", Base\Ii). Each book is lb.txt, the
// group names, and <i>.txt, the items of group i, bound by position: the
// windows edit the items of a group, copy items between groups and from
// another installation's book, and rename a group.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace wardbook {

// What the two windows differ in.
struct TGroupedBookKind {
    const char* className;
    const char* caption;
    const char* folder;  // under <ProgramFolder>\Base
    int deleteSlot;      // of the delete confirmation
    bool copyOnDoubleClick;  // a double click on a source item of the group-copy tab
    const char* noun;        // "анализов", "инструментальных исследований"
};

class TGroupedItemBook : public ui::TForm {
public:
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};

    // ---- "Редактирование схем"
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Редактирование схем"};
    ui::TGroupBox GroupBox1{TabSheet1, "GroupBox1", "Группы", ui::alLeft, 260};
    ui::TListBox ListBox22{GroupBox1, "ListBox22", ui::alClient};
    ui::TToolBar ToolBar2{TabSheet1, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton10{ToolBar2, "ToolButton10", "Добавить"};
    ui::TToolButton ToolButton11{ToolBar2, "ToolButton11", "Обновить"};
    ui::TToolButton ToolButton13{ToolBar2, "ToolButton13", "Выделить все"};
    ui::TToolButton ToolButton14{ToolBar2, "ToolButton14", "Инвертировать"};
    ui::TToolButton ToolButton12{ToolBar2, "ToolButton12", "Удалить"};
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alBottom, 50};
    ui::TLabel Label1{Panel1, "Label1", "Название анализа"};
    ui::TEdit Edit1{Panel1, "Edit1"};
    ui::TGroupBox GroupBox2{TabSheet1, "GroupBox2", "", ui::alClient};
    ui::TCheckListBox CheckListBox1{GroupBox2, "CheckListBox1", ui::alClient};

    // ---- "Групповое редактирование схем"
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Групповое редактирование схем"};
    ui::TPanel Panel2{TabSheet2, "Panel2", ui::alLeft, 490};
    ui::TGroupBox GroupBox3{Panel2, "GroupBox3", "", ui::alTop, 170};
    ui::TListBox ListBox1{GroupBox3, "ListBox1", ui::alClient};
    ui::TGroupBox GroupBox4{Panel2, "GroupBox4", "", ui::alClient};
    ui::TToolBar ToolBar3{GroupBox4, "ToolBar3", ui::alTop, 30};
    ui::TToolButton ToolButton20{ToolBar3, "ToolButton20", "Выделить"};
    ui::TToolButton ToolButton21{ToolBar3, "ToolButton21", "Инвертировать"};
    ui::TToolButton ToolButton22{ToolBar3, "ToolButton22", "Отправить"};
    ui::TCheckListBox CheckListBox2{GroupBox4, "CheckListBox2", ui::alClient};
    ui::TPanel Panel3{TabSheet2, "Panel3", ui::alClient};
    ui::TGroupBox GroupBox5{Panel3, "GroupBox5", "", ui::alTop, 170};
    ui::TListBox ListBox2{GroupBox5, "ListBox2", ui::alClient};
    ui::TGroupBox GroupBox6{Panel3, "GroupBox6", "", ui::alClient};
    ui::TToolBar ToolBar4{GroupBox6, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton23{ToolBar4, "ToolButton23", "Сохранить"};
    ui::TToolButton ToolButton24{ToolBar4, "ToolButton24", "Выделить"};
    ui::TToolButton ToolButton25{ToolBar4, "ToolButton25", "Инвертировать"};
    ui::TToolButton ToolButton26{ToolBar4, "ToolButton26", "Удалить"};
    ui::TCheckListBox CheckListBox3{GroupBox6, "CheckListBox3", ui::alClient};

    // ---- "Импорт схем"
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "Импорт схем"};
    ui::TPanel Panel4{TabSheet3, "Panel4", ui::alTop, 30};
    ui::TLabel Label3{Panel4, "Label3", "Адрес базы"};
    ui::TEdit Edit3{Panel4, "Edit3"};
    ui::TToolBar ToolBar5{TabSheet3, "ToolBar5", ui::alTop, 30};
    ui::TToolButton ToolButton30{ToolBar5, "ToolButton30", "Соединение"};
    ui::TPanel Panel5{TabSheet3, "Panel5", ui::alLeft, 490};
    ui::TGroupBox GroupBox7{Panel5, "GroupBox7", "", ui::alTop, 170};
    ui::TListBox ListBox3{GroupBox7, "ListBox3", ui::alClient};
    ui::TGroupBox GroupBox8{Panel5, "GroupBox8", "", ui::alClient};
    ui::TToolBar ToolBar6{GroupBox8, "ToolBar6", ui::alTop, 30};
    ui::TToolButton ToolButton31{ToolBar6, "ToolButton31", "Выделить"};
    ui::TToolButton ToolButton32{ToolBar6, "ToolButton32", "Инвертировать"};
    ui::TToolButton ToolButton33{ToolBar6, "ToolButton33", "Отправить"};
    ui::TCheckListBox CheckListBox4{GroupBox8, "CheckListBox4", ui::alClient};
    ui::TPanel Panel6{TabSheet3, "Panel6", ui::alClient};
    ui::TGroupBox GroupBox9{Panel6, "GroupBox9", "", ui::alTop, 170};
    ui::TListBox ListBox4{GroupBox9, "ListBox4", ui::alClient};
    ui::TGroupBox GroupBox10{Panel6, "GroupBox10", "", ui::alClient};
    ui::TToolBar ToolBar7{GroupBox10, "ToolBar7", ui::alTop, 30};
    ui::TToolButton ToolButton34{ToolBar7, "ToolButton34", "Сохранить"};
    ui::TToolButton ToolButton35{ToolBar7, "ToolButton35", "Выделить"};
    ui::TToolButton ToolButton36{ToolBar7, "ToolButton36", "Инвертировать"};
    ui::TToolButton ToolButton37{ToolBar7, "ToolButton37", "Удалить"};
    ui::TCheckListBox CheckListBox5{GroupBox10, "CheckListBox5", ui::alClient};

    // ---- "Переименование схем"
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4", "Переименование схем"};
    ui::TToolBar ToolBar8{TabSheet4, "ToolBar8", ui::alTop, 30};
    ui::TToolButton ToolButton40{ToolBar8, "ToolButton40", "Переименовать схему"};
    ui::TGroupBox GroupBox11{TabSheet4, "GroupBox11", "Группы", ui::alLeft, 320};
    ui::TListBox ListBox5{GroupBox11, "ListBox5", ui::alClient};
    ui::TPanel Panel7{TabSheet4, "Panel7", ui::alClient};
    ui::TLabel Label2{Panel7, "Label2", "Название схемы"};
    ui::TEdit Edit2{Panel7, "Edit2"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoadListBox{ActionList1, "ActLoadListBox"};
    ui::TAction ActAdd{ActionList1, "ActAdd"};
    ui::TAction Actdelete{ActionList1, "Actdelete"};  // run by the delete confirmation

    void ListBox22Click();
    void CheckListBox1Click();
    void UpdateClick();
    void ConnectClick();
    void ListBox3Click();
    void ListBox5Click();
    void RenameClick();

    // <ProgramFolder>\Base\<folder>, and the item file of group i in it.
    std::string BookFolder() const;
    std::string GroupFile(int i) const;

protected:
    explicit TGroupedItemBook(const TGroupedBookKind& kind);

private:
    void ActLoadListBoxExecute();
    void ActAddExecute();
    void ActdeleteExecute();
    // The items of the group selected in `groups` into `items`, the first
    // selected; emptied when the group has no file.
    void LoadGroup(const ui::TListBox& groups, ui::TCheckListBox& items);
    // `items` as the item file of the group selected in `groups`, when it
    // has items.
    void SaveGroup(const ui::TListBox& groups, const ui::TCheckListBox& items);
    const TGroupedBookKind& kind_;
};

class TForm600 : public TGroupedItemBook {
public:
    TForm600();
};

class TForm700 : public TGroupedItemBook {
public:
    TForm700();
};

extern TForm600* Form600;
extern TForm700* Form700;

}  // namespace wardbook
