// wardbook/editors/medicines_book.h: TForm800, the medicines reference book
// "Медикаменты": the medicines of each prescription scheme of Base\mdk
// (edit tab), copies between two schemes of the book, copies from another
// installation's book, and the renaming of a tree node. Opened only by the
// prescription picker's "Редактор" with a copy of its tree.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

class TForm800 : public ui::TForm {
public:
    TForm800();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};

    // ---- "Редактирование схем"
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Редактирование схем"};
    ui::TGroupBox GroupBox1{TabSheet1, "GroupBox1", "Схемы медикаментов", ui::alLeft, 320};
    ui::TTreeView TreeView1{GroupBox1, "TreeView1", ui::alClient};
    ui::TToolBar ToolBar2{TabSheet1, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton11{ToolBar2, "ToolButton11", "Добавить"};
    ui::TToolButton ToolButton12{ToolBar2, "ToolButton12", "Обновить"};
    ui::TToolButton ToolButton13{ToolBar2, "ToolButton13", "Вверх"};
    ui::TToolButton ToolButton14{ToolBar2, "ToolButton14", "Вниз"};
    ui::TToolButton ToolButton16{ToolBar2, "ToolButton16", "Выделить все"};
    ui::TToolButton ToolButton17{ToolBar2, "ToolButton17", "Инвертировать"};
    ui::TToolButton ToolButton15{ToolBar2, "ToolButton15", "Удалить"};
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alBottom, 80};
    ui::TLabel Label1{Panel1, "Label1", "Препарат"};
    ui::TEdit Edit1{Panel1, "Edit1"};
    ui::TLabel Label2{Panel1, "Label2", "Дозировка"};
    ui::TEdit Edit3{Panel1, "Edit3"};
    ui::TLabel Label3{Panel1, "Label3", "Кратность"};
    ui::TEdit Edit4{Panel1, "Edit4"};
    ui::TGroupBox GroupBox2{TabSheet1, "GroupBox2", "Медикаменты схемы", ui::alClient};
    ui::TCheckListBox CheckListBox1{GroupBox2, "CheckListBox1", ui::alClient};

    // ---- "Перемещение схем"
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Перемещение схем"};
    ui::TToolBar ToolBar3{TabSheet2, "ToolBar3", ui::alTop, 30};
    ui::TToolButton ToolButton21{ToolBar3, "ToolButton21", "Загрузить схемы"};
    ui::TPanel Panel2{TabSheet2, "Panel2", ui::alLeft, 600};
    ui::TLabel Label4{Panel2, "Label4", "Исходная схема медикаментов", ui::alTop, 18};
    ui::TGroupBox GroupBox3{Panel2, "GroupBox3", "Список исходных схем медикаментов", ui::alLeft, 270};
    ui::TTreeView TreeView2{GroupBox3, "TreeView2", ui::alClient};
    ui::TPanel Panel3{Panel2, "Panel3", ui::alClient};
    ui::TToolBar ToolBar4{Panel3, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton22{ToolBar4, "ToolButton22", "Выделить"};
    ui::TToolButton ToolButton23{ToolBar4, "ToolButton23", "Инвертировать"};
    ui::TToolButton ToolButton24{ToolBar4, "ToolButton24", "Отправить"};
    ui::TPanel Panel4{Panel3, "Panel4", ui::alBottom, 56};
    ui::TLabel Label10{Panel4, "Label10", "Дозировка"};
    ui::TEdit Edit7{Panel4, "Edit7"};
    ui::TLabel Label11{Panel4, "Label11", "Кратность"};
    ui::TEdit Edit8{Panel4, "Edit8"};
    ui::TCheckListBox CheckListBox2{Panel3, "CheckListBox2", ui::alClient};
    ui::TPanel Panel5{TabSheet2, "Panel5", ui::alClient};
    ui::TLabel Label5{Panel5, "Label5", "Формируемая схема  медикаментов", ui::alTop, 18};
    ui::TGroupBox GroupBox4{Panel5, "GroupBox4", "Список редактируемых схем меликаментов", ui::alLeft, 270};
    ui::TTreeView TreeView4{GroupBox4, "TreeView4", ui::alClient};
    ui::TPanel Panel6{Panel5, "Panel6", ui::alClient};
    ui::TToolBar ToolBar5{Panel6, "ToolBar5", ui::alTop, 30};
    ui::TToolButton ToolButton25{ToolBar5, "ToolButton25", "Сохранить"};
    ui::TToolButton ToolButton26{ToolBar5, "ToolButton26", "Выделить"};
    ui::TToolButton ToolButton27{ToolBar5, "ToolButton27", "Инвертировать"};
    ui::TToolButton ToolButton28{ToolBar5, "ToolButton28", "Удалить"};
    ui::TPanel Panel7{Panel6, "Panel7", ui::alBottom, 56};
    ui::TLabel Label12{Panel7, "Label12", "Дозировка"};
    ui::TEdit Edit6{Panel7, "Edit6"};
    ui::TLabel Label13{Panel7, "Label13", "Кратность"};
    ui::TEdit Edit9{Panel7, "Edit9"};
    ui::TCheckListBox CheckListBox3{Panel6, "CheckListBox3", ui::alClient};

    // ---- "Импорт схем"
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "Импорт схем"};
    ui::TPanel Panel8{TabSheet3, "Panel8", ui::alTop, 30};
    ui::TLabel Label7{Panel8, "Label7",
                      "Внимание! Адрес должен заканчиваться так: Корневой каталог\\Base\\mdk. Адрес базы"};
    ui::TEdit Edit5{Panel8, "Edit5"};
    ui::TToolBar ToolBar6{TabSheet3, "ToolBar6", ui::alTop, 30};
    ui::TToolButton ToolButton31{ToolBar6, "ToolButton31", "Соединение"};
    ui::TToolButton ToolButton36{ToolBar6, "ToolButton36", "Загрузить"};
    ui::TPanel Panel9{TabSheet3, "Panel9", ui::alLeft, 600};
    ui::TLabel Label6{Panel9, "Label6", "Исходная схема медикаментов: ", ui::alTop, 18};
    ui::TGroupBox GroupBox5{Panel9, "GroupBox5", "Список исходных схем медикаментов", ui::alLeft, 270};
    ui::TTreeView TreeView5{GroupBox5, "TreeView5", ui::alClient};
    ui::TPanel Panel10{Panel9, "Panel10", ui::alClient};
    ui::TToolBar ToolBar7{Panel10, "ToolBar7", ui::alTop, 30};
    ui::TToolButton ToolButton32{ToolBar7, "ToolButton32", "Выделить"};
    ui::TToolButton ToolButton33{ToolBar7, "ToolButton33", "Инвертировать"};
    ui::TToolButton ToolButton34{ToolBar7, "ToolButton34", "Отправить"};
    ui::TPanel Panel11{Panel10, "Panel11", ui::alBottom, 56};
    ui::TLabel Label14{Panel11, "Label14", "Дозировка"};
    ui::TEdit Edit10{Panel11, "Edit10"};
    ui::TLabel Label15{Panel11, "Label15", "Кратность"};
    ui::TEdit Edit11{Panel11, "Edit11"};
    ui::TCheckListBox CheckListBox4{Panel10, "CheckListBox4", ui::alClient};
    ui::TPanel Panel12{TabSheet3, "Panel12", ui::alClient};
    ui::TLabel Label8{Panel12, "Label8", "Формируемая схема  медикаментов: ", ui::alTop, 18};
    ui::TGroupBox GroupBox6{Panel12, "GroupBox6", "Список редактируемых схем меликаментов", ui::alLeft, 270};
    ui::TTreeView TreeView6{GroupBox6, "TreeView6", ui::alClient};
    ui::TPanel Panel13{Panel12, "Panel13", ui::alClient};
    ui::TToolBar ToolBar8{Panel13, "ToolBar8", ui::alTop, 30};
    ui::TToolButton ToolButton37{ToolBar8, "ToolButton37", "Выделить"};
    ui::TToolButton ToolButton38{ToolBar8, "ToolButton38", "Инвертировать"};
    ui::TToolButton ToolButton39{ToolBar8, "ToolButton39", "Удалить"};
    ui::TPanel Panel14{Panel13, "Panel14", ui::alBottom, 56};
    ui::TLabel Label16{Panel14, "Label16", "Дозировка"};
    ui::TEdit Edit12{Panel14, "Edit12"};
    ui::TLabel Label17{Panel14, "Label17", "Кратность"};
    ui::TEdit Edit13{Panel14, "Edit13"};
    ui::TCheckListBox CheckListBox5{Panel13, "CheckListBox5", ui::alClient};

    // ---- "Переименование схем"
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4", "Переименование схем"};
    ui::TToolBar ToolBar9{TabSheet4, "ToolBar9", ui::alTop, 30};
    ui::TToolButton ToolButton41{ToolBar9, "ToolButton41", "Загрузить схемы"};
    ui::TToolButton ToolButton42{ToolBar9, "ToolButton42", "Переименовать схему"};
    ui::TGroupBox GroupBox7{TabSheet4, "GroupBox7", "Схемы медикаментов", ui::alLeft, 320};
    ui::TTreeView TreeView3{GroupBox7, "TreeView3", ui::alClient};
    ui::TPanel Panel15{TabSheet4, "Panel15", ui::alClient};
    ui::TLabel Label9{Panel15, "Label9", "Название схемы"};
    ui::TEdit Edit2{Panel15, "Edit2"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActAdd{ActionList1, "ActAdd"};
    ui::TAction ActTop{ActionList1, "ActTop"};
    ui::TAction ActBot{ActionList1, "ActBot"};
    ui::TAction Actdelete{ActionList1, "Actdelete"};  // run by the delete confirmation

    // The full scheme lines behind the move and import lists, item for item.
    sys::TStringList MoveSourceLines;
    sys::TStringList MoveTargetLines;
    sys::TStringList ImportSourceLines;
    sys::TStringList ImportTargetLines;

    void TreeView1Click();
    void CheckListBox1Click();
    void UpdateClick();
    void TreeView2Click();
    void TreeView4Click();
    void CheckListBox2Click();
    void CheckListBox3Click();
    void ConnectClick();
    void TreeView5Click();
    void CheckListBox4Click();
    void TreeView6Click();
    void CheckListBox5Click();
    void TreeView3Click();
    void RenameClick();

    // <Edit5>\base, the tree folder of the other installation's book.
    std::string ImportTreeFolder() const;

private:
    void ActAddExecute();
    void Move(bool up);
    void ActdeleteExecute();
    void ShowMedicine(int position);
    void ClearEdits();
    void SendMoved();
    void SaveMoved();
    void SendImported();
    void LoadTrees(std::initializer_list<ui::TTreeView*> trees);
    void ImportLost();
};

extern TForm800* Form800;

}  // namespace wardbook
