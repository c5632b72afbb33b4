// wardbook/editors/common_templates.h: TForm72, the library of whole visit
// records (Base\sh_all\<window>\<node>\): it saves the selected visit as a
// template, puts a template over the selected visit's record, shows a
// template as a visit page, and keeps, copies and imports the templates.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace wardbook {

class TForm72 : public ui::TForm {
public:
    TForm72();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Вставить"};
    ui::TToolButton ToolButton11{ToolBar1, "ToolButton11", "Текущая раскладка"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Справка"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    // Run by the import tab's buttons; enabled while that tab is shown.
    ui::TToolButton ToolButton13{ToolBar1, "ToolButton13", "Сетевые адреса врачей"};
    ui::TToolButton ToolButton24{ToolBar1, "ToolButton24", "Копировать все шаблоны данной группы"};
    // The window (ItemIndex) and the slot (Tag); never shown.
    ui::TComboBox ComboBox1{this, "ComboBox1"};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};

    // ---- tab 1: the templates of the window
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Редактирование шаблонов"};
    ui::TToolBar ToolBar2{TabSheet1, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton20{ToolBar2, "ToolButton20", "Переименовать"};
    ui::TToolButton ToolButton12{ToolBar2, "ToolButton12", "Редактировать"};
    ui::TToolButton ToolButton14{ToolBar2, "ToolButton14", "Добавить"};
    ui::TToolButton ToolButton19{ToolBar2, "ToolButton19", "Удалить"};
    ui::TToolButton ToolButton16{ToolBar2, "ToolButton16", "Переименовать"};
    ui::TToolButton ToolButton17{ToolBar2, "ToolButton17", "Вверх"};
    ui::TToolButton ToolButton18{ToolBar2, "ToolButton18", "Вниз"};
    ui::TToolButton ToolButton27{ToolBar2, "ToolButton27", "Выделить"};
    ui::TToolButton ToolButton29{ToolBar2, "ToolButton29", "Инвертировать"};
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alLeft, 240};
    ui::TLabel Label1{Panel1, "Label1", "Список групп шаблонов", ui::alTop, 18};
    ui::TTreeView TreeView1{Panel1, "TreeView1", ui::alClient};
    ui::TPanel Panel2{Panel1, "Panel2", ui::alBottom, 44};
    ui::TLabel Label2{Panel2, "Label2", "Название групп"};
    ui::TEdit Edit2{Panel2, "Edit2"};
    ui::TPanel Panel3{TabSheet1, "Panel3", ui::alLeft, 220};
    ui::TLabel Label3{Panel3, "Label3", "Список шаблонов", ui::alTop, 18};
    ui::TCheckListBox CheckListBox1{Panel3, "CheckListBox1", ui::alClient};
    ui::TPanel Panel4{Panel3, "Panel4", ui::alBottom, 44};
    ui::TLabel Label4{Panel4, "Label4", "Название шаблона"};
    ui::TEdit Edit1{Panel4, "Edit1"};
    ui::TPanel Panel15{TabSheet1, "Panel15", ui::alClient};
    ui::TLabel Label5{Panel15, "Label5", "Описание шаблона", ui::alTop, 18};
    ui::TWebBrowser WebBrowser1{Panel15, "WebBrowser1", ui::alClient};

    // ---- tab 2: copies between subgroups
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Перемещение шаблонов"};
    ui::TPanel Panel5{TabSheet2, "Panel5", ui::alLeft, 480};
    ui::TLabel Label8{Panel5, "Label8", "Описание шаблона", ui::alTop, 18};
    ui::TTreeView TreeView2{Panel5, "TreeView2", ui::alLeft, 190};
    ui::TPanel Panel11{Panel5, "Panel11", ui::alClient};
    ui::TToolBar ToolBar3{Panel11, "ToolBar3", ui::alTop, 30};
    ui::TToolButton ToolButton21{ToolBar3, "ToolButton21", "Выделить"};
    ui::TToolButton ToolButton22{ToolBar3, "ToolButton22", "Инвертировать"};
    ui::TToolButton ToolButton23{ToolBar3, "ToolButton23", "Отправить"};
    ui::TCheckListBox CheckListBox2{Panel11, "CheckListBox2", ui::alTop, 140};
    ui::TWebBrowser WebBrowser2{Panel11, "WebBrowser2", ui::alClient};
    ui::TPanel Panel6{TabSheet2, "Panel6", ui::alClient};
    ui::TLabel Label10{Panel6, "Label10", "Описание шаблона", ui::alTop, 18};
    ui::TTreeView TreeView3{Panel6, "TreeView3", ui::alLeft, 190};
    ui::TPanel Panel12{Panel6, "Panel12", ui::alClient};
    ui::TToolBar ToolBar6{Panel12, "ToolBar6", ui::alTop, 30};
    ui::TToolButton ToolButton25{ToolBar6, "ToolButton25", "Выделить"};
    ui::TToolButton ToolButton26{ToolBar6, "ToolButton26", "Инвертировать"};
    ui::TToolButton ToolButton28{ToolBar6, "ToolButton28", "Удалить"};
    ui::TCheckListBox CheckListBox3{Panel12, "CheckListBox3", ui::alTop, 140};
    ui::TWebBrowser WebBrowser3{Panel12, "WebBrowser3", ui::alClient};

    // ---- tab 3: import from another doctor's library
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "Импорт шаблонов"};
    ui::TPanel Panel7{TabSheet3, "Panel7", ui::alTop, 52};
    ui::TLabel Label6{Panel7, "Label6", " Адрес импортируемой базы"};
    ui::TEdit Edit3{Panel7, "Edit3"};
    ui::TToolBar ToolBar4{TabSheet3, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton2{ToolBar4, "ToolButton2", "Соединение"};
    ui::TToolButton ToolButton9{ToolBar4, "ToolButton9", "Сетевые адреса врачей"};
    ui::TToolButton ToolButton33{ToolBar4, "ToolButton33", "Копировать все шаблоны данной группы"};
    ui::TPanel Panel8{TabSheet3, "Panel8", ui::alLeft, 480};
    ui::TLabel Label15{Panel8, "Label15", "Импортируемая база", ui::alTop, 18};
    ui::TTreeView TreeView4{Panel8, "TreeView4", ui::alLeft, 190};
    ui::TPanel Panel13{Panel8, "Panel13", ui::alClient};
    ui::TToolBar ToolBar7{Panel13, "ToolBar7", ui::alTop, 30};
    ui::TToolButton ToolButton6{ToolBar7, "ToolButton6", "Выделить"};
    ui::TToolButton ToolButton7{ToolBar7, "ToolButton7", "Инвертировать"};
    ui::TToolButton ToolButton8{ToolBar7, "ToolButton8", "Отправить"};
    ui::TCheckListBox CheckListBox4{Panel13, "CheckListBox4", ui::alTop, 140};
    ui::TWebBrowser WebBrowser4{Panel13, "WebBrowser4", ui::alClient};
    ui::TPanel Panel9{TabSheet3, "Panel9", ui::alClient};
    ui::TLabel Label16{Panel9, "Label16", "Ваша база", ui::alTop, 18};
    ui::TTreeView TreeView5{Panel9, "TreeView5", ui::alLeft, 190};
    ui::TPanel Panel14{Panel9, "Panel14", ui::alClient};
    ui::TToolBar ToolBar8{Panel14, "ToolBar8", ui::alTop, 30};
    ui::TToolButton ToolButton10{ToolBar8, "ToolButton10", "Выделить"};
    ui::TToolButton ToolButton15{ToolBar8, "ToolButton15", "Инвертировать"};
    ui::TCheckListBox CheckListBox5{Panel14, "CheckListBox5", ui::alTop, 140};
    ui::TWebBrowser WebBrowser5{Panel14, "WebBrowser5", ui::alClient};

    // ---- tab 4: node names of every window
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4", "Переименование всех шаблонов"};
    ui::TTreeView TreeView6{TabSheet4, "TreeView6", ui::alLeft, 300};
    ui::TPanel Panel10{TabSheet4, "Panel10", ui::alClient};
    ui::TLabel Label7{Panel10, "Label7", "Имя группы"};
    ui::TEdit Edit4{Panel10, "Edit4"};
    ui::TToolBar ToolBar9{Panel10, "ToolBar9", ui::alTop, 30};
    ui::TToolButton ToolButton36{ToolBar9, "ToolButton36", "Переименовать"};
    ui::TToolButton ToolButton39{ToolBar9, "ToolButton39", "Сохранить название для всех групп шаблонов"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Action1{ActionList1, "Action1"};  // node names of the window
    ui::TAction Action2{ActionList1, "Action2"};  // node names of tab 4
    ui::TAction Action3{ActionList1, "Action3"};  // the preview page
    ui::TAction ActLoadTV{ActionList1, "ActLoadTV"};
    ui::TAction ActAdd{ActionList1, "ActAdd"};
    ui::TAction ActNov{ActionList1, "ActNov"};
    ui::TAction ActTop{ActionList1, "ActTop"};
    ui::TAction ActBot{ActionList1, "ActBot"};
    // The deletes the confirmation runs: tab 1 and the copy target.
    ui::TAction Actdelete{ActionList1, "Actdelete"};
    ui::TAction Actdelete_2{ActionList1, "Actdelete_2"};

    void ComboBox1Click();  // the window change
    void TreeView1Click();
    void CheckListBox1Click();  // the template click

    int Window() const { return ComboBox1.ItemIndex(); }
    std::string NodeFolder(int node) const;
    std::string RemoteFolder(int node) const;
    // The template last clicked (a node folder when none was picked there).
    const std::string& PreviewFile() const { return previewFile_; }

private:
    void Action1Execute();
    void Action2Execute();
    void ActLoadTVExecute();
    void ActAddExecute();
    void ActNovExecute();
    void Move(bool up);
    void ActdeleteExecute();
    void Actdelete2Execute();
    void ToolButton3Click();
    void ToolButton11Click();
    void ToolButton20Click();
    void PageControl1Change();
    void SideClick(ui::TTreeView& tree, ui::TCheckListBox& list, ui::TLabel& label, bool remote);
    void SideTemplateClick(ui::TTreeView& tree, ui::TCheckListBox& list, ui::TWebBrowser& browser, bool setName);
    void ToolButton23Click();
    void ToolButton2Click();
    void ToolButton8Click();
    void ImportGroup();
    void ToolButton36Click();
    void ToolButton39Click();
    void ShowPreview(ui::TWebBrowser& browser);
    std::string previewFile_;
};

extern TForm72* Form72;

}  // namespace wardbook
