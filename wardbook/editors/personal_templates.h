// wardbook/editors/personal_templates.h: TForm19, the doctor's own library of
// text templates (Base\sh\<group>\<node>\), one group per long text field of
// the documents: it inserts a template into its field, keeps the templates,
// renames the tree's nodes, copies templates between subgroups and imports
// them from another doctor's library.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace wardbook {

class TForm19 : public ui::TForm {
public:
    TForm19();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Вставить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    // Run by the import tab's buttons; enabled while that tab is shown.
    ui::TToolButton ToolButton40{ToolBar1, "ToolButton40", "Сетевые адреса врачей"};
    ui::TToolButton ToolButton41{ToolBar1, "ToolButton41", "Копировать все шаблоны данной группы"};
    ui::TToolButton ToolButton42{ToolBar1, "ToolButton42", "Копировать все шаблоны всех групп"};
    // The band the openers show (all but the operation page's): the field
    // of the group.
    ui::TCoolBar CoolBar4{this, "CoolBar4", ui::alTop, 24};
    ui::TLabel Label7{CoolBar4, "Label7"};
    // The group (ItemIndex) and the slot (Tag); never shown.
    ui::TComboBox ComboBox1{this, "ComboBox1"};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};

    // ---- tab 1: the templates of the current group
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Редактирование шаблонов"};
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alLeft, 250};
    ui::TTreeView TreeView1{Panel1, "TreeView1", ui::alClient};
    ui::TPanel Panel2{Panel1, "Panel2", ui::alBottom, 56};
    ui::TLabel Label1{Panel2, "Label1", "Имя группы"};
    ui::TEdit Edit2{Panel2, "Edit2"};
    ui::TToolBar ToolBar3{Panel2, "ToolBar3", ui::alBottom, 26};
    ui::TToolButton ToolButton20{ToolBar3, "ToolButton20", "Переименовать"};
    ui::TToolBar ToolBar2{TabSheet1, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton12{ToolBar2, "ToolButton12", "Редактировать"};
    ui::TToolButton ToolButton14{ToolBar2, "ToolButton14", "Добавить"};
    ui::TToolButton ToolButton19{ToolBar2, "ToolButton19", "Удалить"};
    ui::TToolButton ToolButton16{ToolBar2, "ToolButton16", "Обновить"};
    ui::TToolButton ToolButton17{ToolBar2, "ToolButton17", "Вверх"};
    ui::TToolButton ToolButton18{ToolBar2, "ToolButton18", "Вниз"};
    ui::TToolButton ToolButton27{ToolBar2, "ToolButton27", "Выделить"};
    ui::TToolButton ToolButton29{ToolBar2, "ToolButton29", "Инвертировать"};
    ui::TPanel Panel3{TabSheet1, "Panel3", ui::alClient};  // list and text of a subgroup
    ui::TCheckListBox CheckListBox1{Panel3, "CheckListBox1", ui::alLeft, 230};
    ui::TPanel Panel4{Panel3, "Panel4", ui::alTop, 50};
    ui::TLabel Label2{Panel4, "Label2", "Название шаблона"};
    ui::TEdit Edit1{Panel4, "Edit1"};
    ui::TMemo Memo1{Panel3, "Memo1", ui::alClient};
    ui::TWebBrowser WebBrowser1{TabSheet1, "WebBrowser1", ui::alClient};  // help, for a group

    // ---- tab 2: copies between subgroups
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Перемещение шаблонов"};
    ui::TPanel Panel5{TabSheet2, "Panel5", ui::alLeft, 460};
    ui::TLabel Label3{Panel5, "Label3", "Исходные схемы шаблонов", ui::alTop, 18};
    ui::TTreeView TreeView2{Panel5, "TreeView2", ui::alLeft, 200};
    ui::TPanel Panel11{Panel5, "Panel11", ui::alClient};
    ui::TToolBar ToolBar4{Panel11, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton21{ToolBar4, "ToolButton21", "Выделить"};
    ui::TToolButton ToolButton22{ToolBar4, "ToolButton22", "Инвертировать"};
    ui::TToolButton ToolButton23{ToolBar4, "ToolButton23", "Отправить"};
    ui::TCheckListBox CheckListBox2{Panel11, "CheckListBox2", ui::alTop, 180};
    ui::TMemo Memo2{Panel11, "Memo2", ui::alClient};
    ui::TPanel Panel6{TabSheet2, "Panel6", ui::alClient};
    ui::TLabel Label4{Panel6, "Label4", "Формируемые схемы шаблонов", ui::alTop, 18};
    ui::TTreeView TreeView3{Panel6, "TreeView3", ui::alLeft, 200};
    ui::TPanel Panel12{Panel6, "Panel12", ui::alClient};
    ui::TToolBar ToolBar8{Panel12, "ToolBar8", ui::alTop, 30};
    ui::TToolButton ToolButton25{ToolBar8, "ToolButton25", "Выделить"};
    ui::TToolButton ToolButton26{ToolBar8, "ToolButton26", "Инвертировать"};
    ui::TToolButton ToolButton28{ToolBar8, "ToolButton28", "Удалить"};
    ui::TCheckListBox CheckListBox3{Panel12, "CheckListBox3", ui::alTop, 180};
    ui::TMemo Memo3{Panel12, "Memo3", ui::alClient};

    // ---- tab 3: import from another doctor's library
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "Импорт шаблонов"};
    ui::TPanel Panel7{TabSheet3, "Panel7", ui::alTop, 52};
    ui::TLabel Label5{Panel7, "Label5", " Адрес импортируемой базы"};
    ui::TEdit Edit3{Panel7, "Edit3"};
    ui::TToolBar ToolBar5{TabSheet3, "ToolBar5", ui::alTop, 30};
    ui::TToolButton ToolButton2{ToolBar5, "ToolButton2", "Соединение"};
    ui::TToolButton ToolButton24{ToolBar5, "ToolButton24", "Сетевые адреса врачей"};
    ui::TToolButton ToolButton33{ToolBar5, "ToolButton33", "Копировать все шаблоны данной группы"};
    ui::TToolButton ToolButton35{ToolBar5, "ToolButton35", "Копировать все шаблоны всех групп"};
    ui::TPanel Panel8{TabSheet3, "Panel8", ui::alLeft, 460};
    ui::TLabel Label15{Panel8, "Label15", "Импортируемая база", ui::alTop, 18};
    ui::TTreeView TreeView4{Panel8, "TreeView4", ui::alLeft, 200};
    ui::TPanel Panel13{Panel8, "Panel13", ui::alClient};
    ui::TToolBar ToolBar6{Panel13, "ToolBar6", ui::alTop, 30};
    ui::TToolButton ToolButton6{ToolBar6, "ToolButton6", "Выделить"};
    ui::TToolButton ToolButton7{ToolBar6, "ToolButton7", "Инвертировать"};
    ui::TToolButton ToolButton8{ToolBar6, "ToolButton8", "Отправить"};
    ui::TCheckListBox CheckListBox4{Panel13, "CheckListBox4", ui::alTop, 180};
    ui::TMemo Memo4{Panel13, "Memo4", ui::alClient};
    ui::TPanel Panel9{TabSheet3, "Panel9", ui::alClient};
    ui::TLabel Label16{Panel9, "Label16", "Ваша база", ui::alTop, 18};
    ui::TTreeView TreeView5{Panel9, "TreeView5", ui::alLeft, 200};
    ui::TPanel Panel14{Panel9, "Panel14", ui::alClient};
    ui::TToolBar ToolBar9{Panel14, "ToolBar9", ui::alTop, 30};
    ui::TToolButton ToolButton10{ToolBar9, "ToolButton10", "Выделить"};
    ui::TToolButton ToolButton15{ToolBar9, "ToolButton15", "Инвертировать"};
    ui::TToolButton ToolButton31{ToolBar9, "ToolButton31", "Удалить"};
    ui::TCheckListBox CheckListBox5{Panel14, "CheckListBox5", ui::alTop, 180};
    ui::TMemo Memo5{Panel14, "Memo5", ui::alClient};

    // ---- tab 4: node names of every group
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4", "Переименование всех шаблонов"};
    ui::TTreeView TreeView6{TabSheet4, "TreeView6", ui::alLeft, 300};
    ui::TPanel Panel10{TabSheet4, "Panel10", ui::alClient};
    ui::TLabel Label6{Panel10, "Label6", "Имя группы"};
    ui::TEdit Edit4{Panel10, "Edit4"};
    ui::TToolBar ToolBar7{Panel10, "ToolBar7", ui::alTop, 30};
    ui::TToolButton ToolButton36{ToolBar7, "ToolButton36", "Переименовать"};
    ui::TToolButton ToolButton39{ToolBar7, "ToolButton39", "Сохранить название для всех групп шаблонов"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Action1{ActionList1, "Action1"};  // node names of the group
    ui::TAction Action2{ActionList1, "Action2"};  // node names of tab 4
    ui::TAction ActInsert{ActionList1, "ActInsert"};
    ui::TAction ActLoadTV{ActionList1, "ActLoadTV"};
    ui::TAction ActLoadChBox{ActionList1, "ActLoadChBox"};
    ui::TAction ActAdd{ActionList1, "ActAdd"};
    ui::TAction ActNov{ActionList1, "ActNov"};
    ui::TAction ActTop{ActionList1, "ActTop"};
    ui::TAction ActBot{ActionList1, "ActBot"};
    // The deletes the confirmation runs: tab 1, the copy target, the import's local list.
    ui::TAction Actdelete{ActionList1, "Actdelete"};
    ui::TAction Actdelete_2{ActionList1, "Actdelete_2"};
    ui::TAction Actdelete_3{ActionList1, "Actdelete_3"};

    void ComboBox1Click();  // the group change
    void TreeView1Click();

    // The current group, the folder of node n of it, the folder of the
    // other library at Edit3.
    int Group() const { return ComboBox1.ItemIndex(); }
    std::string NodeFolder(int node) const;
    std::string RemoteFolder(int node) const;

private:
    void FormCreate();
    void Action1Execute();
    void Action2Execute();
    void ActInsertExecute();
    void ActLoadTVExecute();
    void ActLoadChBoxExecute();
    void ActAddExecute();
    void ActNovExecute();
    void Move(bool up);
    void ActdeleteExecute();
    void Actdelete2Execute();
    void Actdelete3Execute();
    void ToolButton20Click();
    void PageControl1Change();
    void TreeView2Click();
    void TreeView3Click();
    void ShowText(const ui::TCheckListBox& list, const std::string& folder, ui::TMemo& memo);
    void ToolButton23Click();
    void ToolButton2Click();
    void TreeView4Click();
    void TreeView5Click();
    void ToolButton8Click();
    void ImportGroup();
    void ImportAllGroups();
    void ToolButton36Click();
    void ToolButton39Click();
};

extern TForm19* Form19;

// The target of an insert slot of the personal library.
struct TTemplateSlot {
    const char* form = nullptr;
    const char* control = nullptr;
};
TTemplateSlot PersonalTemplateSlot(int slot);

}  // namespace wardbook
