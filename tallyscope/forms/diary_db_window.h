// tallyscope/forms/diary_db_window.h: the database window of the doctor's
// diary: table "39", a row per day of the period made or restored last, as a
// grid and one record at a time, a period's archive restored, figures
// corrected in place, and the diary printed from the table.
#pragma once

#include "platform/db/data_controls.h"
#include "platform/ui/ui.h"
#include "tallyscope/forms/db_window_parts.h"

namespace tallyscope {

// The grid, the navigator and the edits are bound to DataSource1, so they share one current
// record: a move in one shows in the others. Members are constructed in the order they are
// declared, which is why the table stands above its source and each parent above the controls
// placed on it; keep to that when adding a member.
class TForm9 : public ui::TForm {
public:
    // Sets properties and handlers only; the table is opened later, by Action1.
    TForm9();

    db::TTable Table1;  // table "39", through its alias
    // Takes the table's address, so it cannot outlive Table1 in use; being declared after it, it
    // is also destroyed before it.
    db::TDataSource DataSource1{&Table1};

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 54};
    // Hides and shows PageControl1 by turns; its own caption stays as it is.
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Скрыть"};
    // Goes through Act_print and not straight to the method.
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Печать"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Таблица базы"};
    ui::TToolButton ToolSeparator1{ToolBar1, "ToolSeparator1", ui::tbsSeparator};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Справка"};
    ui::TToolButton ToolSeparator2{ToolBar1, "ToolSeparator2", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    // ToolButton4 hides this whole control, so the record and the list of periods disappear
    // together.
    ui::TPageControl PageControl1{this, "PageControl1", ui::alLeft, 273};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Форма 39"};
    db::TDBNavigatorControl DBNavigator1{TabSheet1, "DBNavigator1", &DataSource1, ui::alTop, 25};
    ui::TLabel Label1{TabSheet1, "Label1", "Дата"};
    db::TDBEdit DBEdit1{TabSheet1, "DBEdit1", &DataSource1, "DATE"};
    // This text stays: Action1 replaces the captions from Label3 on.
    ui::TLabel Label2{TabSheet1, "Label2", "N2  Часы на амбула- торном приеме "};
    db::TDBEdit DBEdit2{TabSheet1, "DBEdit2", &DataSource1, "N2"};
    // The bare field names from here to Label23 stand only until Action1 puts in the full
    // captions.
    ui::TLabel Label3{TabSheet1, "Label3", "N3"};
    db::TDBEdit DBEdit3{TabSheet1, "DBEdit3", &DataSource1, "N3"};
    ui::TLabel Label4{TabSheet1, "Label4", "N4"};
    db::TDBEdit DBEdit4{TabSheet1, "DBEdit4", &DataSource1, "N4"};
    ui::TLabel Label5{TabSheet1, "Label5", "N5"};
    db::TDBEdit DBEdit5{TabSheet1, "DBEdit5", &DataSource1, "N5"};
    ui::TLabel Label6{TabSheet1, "Label6", "N6"};
    db::TDBEdit DBEdit6{TabSheet1, "DBEdit6", &DataSource1, "N6"};
    ui::TLabel Label7{TabSheet1, "Label7", "N7"};
    db::TDBEdit DBEdit7{TabSheet1, "DBEdit7", &DataSource1, "N7"};
    ui::TLabel Label8{TabSheet1, "Label8", "N8"};
    db::TDBEdit DBEdit8{TabSheet1, "DBEdit8", &DataSource1, "N8"};
    ui::TLabel Label9{TabSheet1, "Label9", "N9"};
    db::TDBEdit DBEdit9{TabSheet1, "DBEdit9", &DataSource1, "N9"};
    ui::TLabel Label10{TabSheet1, "Label10", "N10"};
    db::TDBEdit DBEdit10{TabSheet1, "DBEdit10", &DataSource1, "N10"};
    ui::TLabel Label11{TabSheet1, "Label11", "N11"};
    db::TDBEdit DBEdit11{TabSheet1, "DBEdit11", &DataSource1, "N11"};
    ui::TLabel Label12{TabSheet1, "Label12", "N12"};
    db::TDBEdit DBEdit12{TabSheet1, "DBEdit12", &DataSource1, "N12"};
    ui::TLabel Label13{TabSheet1, "Label13", "N13"};
    db::TDBEdit DBEdit13{TabSheet1, "DBEdit13", &DataSource1, "N13"};
    ui::TLabel Label14{TabSheet1, "Label14", "N14"};
    db::TDBEdit DBEdit14{TabSheet1, "DBEdit14", &DataSource1, "N14"};
    ui::TLabel Label15{TabSheet1, "Label15", "N15"};
    db::TDBEdit DBEdit15{TabSheet1, "DBEdit15", &DataSource1, "N15"};
    ui::TLabel Label16{TabSheet1, "Label16", "N16"};
    db::TDBEdit DBEdit16{TabSheet1, "DBEdit16", &DataSource1, "N16"};
    ui::TLabel Label17{TabSheet1, "Label17", "N17"};
    db::TDBEdit DBEdit17{TabSheet1, "DBEdit17", &DataSource1, "N17"};
    ui::TLabel Label18{TabSheet1, "Label18", "N18"};
    db::TDBEdit DBEdit18{TabSheet1, "DBEdit18", &DataSource1, "N18"};
    ui::TLabel Label19{TabSheet1, "Label19", "N19"};
    db::TDBEdit DBEdit19{TabSheet1, "DBEdit19", &DataSource1, "N19"};
    ui::TLabel Label20{TabSheet1, "Label20", "N20"};
    db::TDBEdit DBEdit20{TabSheet1, "DBEdit20", &DataSource1, "N20"};
    ui::TLabel Label21{TabSheet1, "Label21", "N21"};
    db::TDBEdit DBEdit21{TabSheet1, "DBEdit21", &DataSource1, "N21"};
    ui::TLabel Label22{TabSheet1, "Label22", "N22"};
    db::TDBEdit DBEdit22{TabSheet1, "DBEdit22", &DataSource1, "N22"};
    ui::TLabel Label23{TabSheet1, "Label23", "N23"};
    db::TDBEdit DBEdit23{TabSheet1, "DBEdit23", &DataSource1, "N23"};

    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Все формы"};
    ui::TGroupBox GroupBox1{TabSheet2, "GroupBox1", "Номер", ui::alLeft, 60};
    // The three lists run in parallel. Row 2 here, in ListBox1 and in ListBox2 gives the number,
    // the beginning and the end of the same period, so a click in one of them is enough to choose
    // it.
    ui::TCheckListBox CheckListBox1{GroupBox1, "CheckListBox1", ui::alClient};
    ui::TGroupBox GroupBox2{TabSheet2, "GroupBox2", "Дата начала", ui::alLeft, 100};
    ui::TListBox ListBox1{GroupBox2, "ListBox1", ui::alClient};
    ui::TGroupBox GroupBox3{TabSheet2, "GroupBox3", "Дата конца", ui::alClient};
    ui::TListBox ListBox2{GroupBox3, "ListBox2", ui::alClient};

    // Panel3 and Panel4 both fill the space left over, so they are shown in turn and not side by
    // side.
    ui::TPanel Panel3{this, "Panel3", ui::alClient};
    db::TDBGridControl DBGrid1{Panel3, "DBGrid1", &DataSource1, ui::alClient};
    ui::TPanel Panel4{this, "Panel4", ui::alClient};
    // Its page is loaded once, in FormCreate; switching to the help later only shows the panel
    // again.
    ui::TWebBrowser WebBrowser1{Panel4, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    // Also run by the print when the table is not active.
    ui::TAction Action1{ActionList1, "Action1"};          // opens the table, sets columns and labels
    ui::TAction Act_print{ActionList1, "Act_print"};      // the diary printed from the table
    // Restoring is left to the helper from Parts(), which gets this action and Action1 together.
    ui::TAction ActloadBase{ActionList1, "ActloadBase"};  // the chosen period's archive restored

    void CheckListBox1Click();
    void ListBox1Click();
    void ListBox2Click();
    void Action1Execute();
    void ActloadBaseExecute();
    // Ends quietly when there is no period or the table does not open, and raises when a date of
    // the period cannot be read.
    void Act_printExecute();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();

private:
    void FormCreate();
    // Keeps the order number, beginning, end; the print and Action1 use the same grouping.
    TPeriodLists Lists() { return {CheckListBox1, ListBox1, ListBox2}; }
    // The one place that says which tables, lists, panels and actions belong together; a new panel
    // or table has to be entered there.
    TFormWindowParts Parts();
    // Null for another k, N2's label included.
    ui::TLabel* FieldLabel(int k);  // Label3 .. Label23
};
extern TForm9* Form9;

// The caption Action1 gives the label of field N<k> (k = 3 to 23).
std::string DiaryFieldLabel(int k);

}  // namespace tallyscope
