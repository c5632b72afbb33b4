// tallyscope/forms/passport_db_window.h: the database window of the district
// passport: table "30" as a grid and one record at a time, a period's
// archive restored, figures corrected in place, and the form printed from
// the table.
#pragma once

#include "platform/db/data_controls.h"
#include "platform/ui/ui.h"
#include "tallyscope/forms/db_window_parts.h"

namespace tallyscope {

// The controls are members built by their initialisers in declaration order, so an owner must be
// declared above whatever is placed on it, and Table1 above DataSource1. Destruction runs the
// other way, which takes the controls down before the table they show. The constructor then wires
// the events to the handlers declared below.
class TForm8 : public ui::TForm {
public:
    TForm8();

    db::TTable Table1;  // table "30", through its alias
    // Links the navigator, the edits and the grid to one current record, so a move in one of them
    // shows in the others.
    db::TDataSource DataSource1{&Table1};

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 54};
    // Its click runs Act_print, so the button and the action share one path.
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Печать"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Таблица базы"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Данные об участке"};
    ui::TToolButton ToolSeparator1{ToolBar1, "ToolSeparator1", ui::tbsSeparator};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Справка"};
    ui::TToolButton ToolSeparator2{ToolBar1, "ToolSeparator2", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alLeft, 273};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Паспорт участка Форма 30"};
    db::TDBNavigatorControl DBNavigator1{TabSheet1, "DBNavigator1", &DataSource1, ui::alTop, 25};
    ui::TLabel Label1{TabSheet1, "Label1", "Номер"};
    // Made read-only by the constructor, as is the grid's first column, so the row number cannot
    // be changed in either place.
    db::TDBEdit DBEdit1{TabSheet1, "DBEdit1", &DataSource1, "NUM"};
    ui::TLabel Label2{TabSheet1, "Label2", "Название строки"};
    // Hidden by the constructor together with its label, as are the two date edits at the end of
    // the sheet.
    db::TDBEdit DBEdit2{TabSheet1, "DBEdit2", &DataSource1, "NAME"};
    ui::TLabel Label3{TabSheet1, "Label3", "Всего"};
    // From here to DBEdit10 the edits are bound to the same eight fields, in the same order, that
    // the print reads, so a saved correction appears on the printed form.
    db::TDBEdit DBEdit3{TabSheet1, "DBEdit3", &DataSource1, "ALL"};
    ui::TLabel Label4{TabSheet1, "Label4", "Федеральных льготников"};
    db::TDBEdit DBEdit4{TabSheet1, "DBEdit4", &DataSource1, "F_L"};
    ui::TLabel Label5{TabSheet1, "Label5", "Региональных льготников"};
    db::TDBEdit DBEdit5{TabSheet1, "DBEdit5", &DataSource1, "R_L"};
    ui::TLabel Label6{TabSheet1, "Label6", "Муниципальных льготников"};
    db::TDBEdit DBEdit6{TabSheet1, "DBEdit6", &DataSource1, "M_L_"};
    ui::TLabel Label7{TabSheet1, "Label7", "Инвалидов всего"};
    db::TDBEdit DBEdit7{TabSheet1, "DBEdit7", &DataSource1, "I_ALL"};
    ui::TLabel Label8{TabSheet1, "Label8", "Инвалидов I группы"};
    db::TDBEdit DBEdit8{TabSheet1, "DBEdit8", &DataSource1, "I_1"};
    ui::TLabel Label9{TabSheet1, "Label9", "Инвалидов II группы"};
    db::TDBEdit DBEdit9{TabSheet1, "DBEdit9", &DataSource1, "I_2_"};
    ui::TLabel Label10{TabSheet1, "Label10", "Инвалидов III группы"};
    db::TDBEdit DBEdit10{TabSheet1, "DBEdit10", &DataSource1, "I_3"};
    ui::TLabel Label11{TabSheet1, "Label11", "Дата начала"};
    db::TDBEdit DBEdit11{TabSheet1, "DBEdit11", &DataSource1, "DATE_BEG"};
    ui::TLabel Label12{TabSheet1, "Label12", "Дата конца"};
    db::TDBEdit DBEdit12{TabSheet1, "DBEdit12", &DataSource1, "DATE_END"};

    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Все формы"};
    ui::TGroupBox GroupBox1{TabSheet2, "GroupBox1", "Номер", ui::alLeft, 60};
    // This list and the two date lists are read side by side: row i of each belongs to the same
    // entry, and a click in one is handled by its index alone.
    ui::TCheckListBox CheckListBox1{GroupBox1, "CheckListBox1", ui::alClient};
    ui::TGroupBox GroupBox2{TabSheet2, "GroupBox2", "Дата начала", ui::alLeft, 100};
    ui::TListBox ListBox1{GroupBox2, "ListBox1", ui::alClient};
    ui::TGroupBox GroupBox3{TabSheet2, "GroupBox3", "Дата конца", ui::alClient};
    ui::TListBox ListBox2{GroupBox3, "ListBox2", ui::alClient};

    // Panel3 and Panel4 both fill the client area, so they take turns: ShowGrid(true) is for the
    // grid, ShowGrid(false) for the help page.
    ui::TPanel Panel3{this, "Panel3", ui::alClient};
    db::TDBGridControl DBGrid1{Panel3, "DBGrid1", &DataSource1, ui::alClient};
    ui::TPanel Panel4{this, "Panel4", ui::alClient};
    ui::TWebBrowser WebBrowser1{Panel4, "WebBrowser1", ui::alClient};

    // Action1 and ActloadBase are handed to TFormWindowParts, which can therefore run them without
    // knowing this class. Act_print stays with the window and runs Action1 itself when the table
    // is closed.
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Action1{ActionList1, "Action1"};          // opens the table, sets the grid's columns
    ui::TAction Act_print{ActionList1, "Act_print"};      // the form printed from the table
    ui::TAction ActloadBase{ActionList1, "ActloadBase"};  // the chosen period's archive restored

    void CheckListBox1Click();
    void ListBox1Click();
    void ListBox2Click();
    void Action1Execute();
    void ActloadBaseExecute();
    void Act_printExecute();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();

private:
    // Called through OnCreate, which the constructor assigns last, so the controls and the other
    // handlers are in place by then.
    void FormCreate();
    // The order is number, start date, end date; swapping the two date lists would still compile,
    // as both are TListBox.
    TPeriodLists Lists() { return {CheckListBox1, ListBox1, ListBox2}; }
    TFormWindowParts Parts();
};
// Null until it is assigned; the constructor does not set it.
extern TForm8* Form8;

// ProgramFolder\tmp_htm\tmp_1.htm, the print of the passport and the diary.
std::string PassportDiaryPrintPath();

}  // namespace tallyscope
