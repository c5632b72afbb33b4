// tallyscope/forms/form1_db_window.h: the database window of form No. 1:
// its five tables "1_1" to "1_5" on five tabs, each as a grid and one
// record at a time, a period's archives restored, figures corrected in
// place, and the form printed from the tables.
#pragma once

#include <array>

#include "platform/db/data_controls.h"
#include "platform/ui/ui.h"
#include "tallyscope/forms/db_window_parts.h"

namespace tallyscope {

// Each tab repeats one arrangement: a table, its data source, a record page with navigator and
// edits, and a grid panel and a help panel over the remaining space. Edits(), Labels(), Tables(),
// Grids() and Parts() gather these members in tab order so that the code can loop over tabs; a
// control added to a tab has to be entered there as well. Members are constructed as declared, so
// a table or parent must stand above whatever takes it.
class TForm10 : public ui::TForm {
public:
    // Sets the look and the handlers; opening the tables is left to Action1.
    TForm10();

    // The number is the tab's number and the place of the table's name in the list: Table3 is
    // opened from the third name, "1_3".
    db::TTable Table1, Table2, Table3, Table4, Table5;  // tables "1_1" to "1_5", through their aliases
    // One source for each table: navigator, edits and grid of a tab share a current record, and a
    // move on one tab leaves the others where they are.
    db::TDataSource DataSource1{&Table1};
    db::TDataSource DataSource2{&Table2};
    db::TDataSource DataSource3{&Table3};
    db::TDataSource DataSource4{&Table4};
    db::TDataSource DataSource5{&Table5};

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 54};
    // Goes through Act_print and not straight to the method.
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Печать"};
    // Turns all five tabs to their grids at once, not only the tab in view.
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Таблица базы"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Экспорт базы"};
    // The reverse of ToolButton2: all five tabs turn to their help pages.
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Справка"};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    ui::TGroupBox GroupBox1{this, "GroupBox1", "Все формы", ui::alTop, 50};
    // The position of the chosen line, not its text, is what ComboBox1Click passes on, so the
    // lines must stay in the order of the periods behind them.
    ui::TComboBox ComboBox1{GroupBox1, "ComboBox1", ui::alClient};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Контигент"};
    // The record, on a page of its own that scrolls when its edits do not fit.
    ui::TPageControl PageControl2{TabSheet1, "PageControl2", ui::alLeft, 273};
    ui::TTabSheet RecordSheet1{PageControl2, "RecordSheet1", "Запись"};
    // Like those of the other tabs, it is left with the four moves and refresh. Records are
    // neither added nor removed with it, which matters because the print knows a row by its
    // position.
    db::TDBNavigatorControl DBNavigator1{RecordSheet1, "DBNavigator1", &DataSource1, ui::alTop, 25};
    // The captions on this tab are final; Action1 sets those of tabs 2 to 5 only.
    ui::TLabel Label1{RecordSheet1, "Label1", "NUM Номер"};
    // Made read-only in the constructor, as is the grid's first column.
    db::TDBEdit DBEdit1{RecordSheet1, "DBEdit1", &DataSource1, "NUM"};
    ui::TLabel Label2{RecordSheet1, "Label2", "CONT Категория контингента"};
    // Open to editing but not read by the print, which takes the meaning of a row from its
    // position.
    db::TDBEdit DBEdit2{RecordSheet1, "DBEdit2", &DataSource1, "CONT"};
    ui::TLabel Label3{RecordSheet1, "Label3", "1_YEAR_ до 1 года"};
    // The first of the eight age fields, DBEdit3 to DBEdit10, that the print reads. Their names
    // also stand in kContingentFields in the source file, so a renamed field has to be changed in
    // both places.
    db::TDBEdit DBEdit3{RecordSheet1, "DBEdit3", &DataSource1, "1_YEAR_"};
    ui::TLabel Label4{RecordSheet1, "Label4", "2_6_YEAR_ 2-6 лет "};
    db::TDBEdit DBEdit4{RecordSheet1, "DBEdit4", &DataSource1, "2_6_YEAR_"};
    ui::TLabel Label5{RecordSheet1, "Label5", "7_14_YEAR_ 7-14 лет"};
    db::TDBEdit DBEdit5{RecordSheet1, "DBEdit5", &DataSource1, "7_14_YEAR_"};
    ui::TLabel Label6{RecordSheet1, "Label6", "15_17_YEAR 15-17 лет "};
    db::TDBEdit DBEdit6{RecordSheet1, "DBEdit6", &DataSource1, "15_17_YEAR"};
    ui::TLabel Label7{RecordSheet1, "Label7", "18_59_YEAR мужчины 18-59 лет "};
    // The field name does not tell the sex: 18_59_YEAR counts men, and 18_54_YEAR below counts
    // women.
    db::TDBEdit DBEdit7{RecordSheet1, "DBEdit7", &DataSource1, "18_59_YEAR"};
    ui::TLabel Label8{RecordSheet1, "Label8", "18_54_YEAR женщины 18-54 лет "};
    db::TDBEdit DBEdit8{RecordSheet1, "DBEdit8", &DataSource1, "18_54_YEAR"};
    ui::TLabel Label9{RecordSheet1, "Label9", "60_H мужчины 60 лет и выше "};
    db::TDBEdit DBEdit9{RecordSheet1, "DBEdit9", &DataSource1, "60_H"};
    ui::TLabel Label10{RecordSheet1, "Label10", "55_F женщины 55 лет и выше "};
    db::TDBEdit DBEdit10{RecordSheet1, "DBEdit10", &DataSource1, "55_F"};
    ui::TLabel Label11{RecordSheet1, "Label11", "ALL Итого"};
    // The row's stored total. The print does not read it, so changing this figure alone leaves the
    // printed counts as they were, and a corrected age field does not change it from here.
    db::TDBEdit DBEdit11{RecordSheet1, "DBEdit11", &DataSource1, "ALL"};
    // Takes the same space as Panel63, so the two are shown in turn. The other tabs have such a
    // pair each.
    ui::TPanel Panel62{TabSheet1, "Panel62", ui::alClient};
    // Column 1, the category, keeps its own width; the others are set to 40.
    db::TDBGridControl DBGrid1{Panel62, "DBGrid1", &DataSource1, ui::alClient};
    ui::TPanel Panel63{TabSheet1, "Panel63", ui::alClient};
    // Loads help_4.htm; the browsers of the next tabs take the following numbers, up to help_8.htm
    // on the fifth.
    ui::TWebBrowser WebBrowser1{Panel63, "WebBrowser1", ui::alClient};
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Здоровье"};
    // The record, on a page of its own that scrolls when its edits do not fit.
    ui::TPageControl PageControl3{TabSheet2, "PageControl3", ui::alLeft, 273};
    ui::TTabSheet RecordSheet2{PageControl3, "RecordSheet2", "Запись"};
    db::TDBNavigatorControl DBNavigator2{RecordSheet2, "DBNavigator2", &DataSource2, ui::alTop, 25};
    // Stands only until Action1 sets the full caption, here "N1 Номер". The same goes for the
    // labels down to Label36.
    ui::TLabel Label12{RecordSheet2, "Label12", "N1"};
    // On this tab an edit's number is the field's number plus 11: DBEdit14 is bound to N3 and
    // DBEdit36 to N25.
    db::TDBEdit DBEdit12{RecordSheet2, "DBEdit12", &DataSource2, "N1"};
    ui::TLabel Label13{RecordSheet2, "Label13", "N2"};
    db::TDBEdit DBEdit13{RecordSheet2, "DBEdit13", &DataSource2, "N2"};
    ui::TLabel Label14{RecordSheet2, "Label14", "N3"};
    // The print reads this table from N3 on; N1 and N2 only describe the row.
    db::TDBEdit DBEdit14{RecordSheet2, "DBEdit14", &DataSource2, "N3"};
    ui::TLabel Label15{RecordSheet2, "Label15", "N4"};
    db::TDBEdit DBEdit15{RecordSheet2, "DBEdit15", &DataSource2, "N4"};
    ui::TLabel Label16{RecordSheet2, "Label16", "N5"};
    // N5 to N9 and N10 to N14 get the same five caption texts in the same order, so the field
    // number in front is what tells N5 from N10.
    db::TDBEdit DBEdit16{RecordSheet2, "DBEdit16", &DataSource2, "N5"};
    ui::TLabel Label17{RecordSheet2, "Label17", "N6"};
    db::TDBEdit DBEdit17{RecordSheet2, "DBEdit17", &DataSource2, "N6"};
    ui::TLabel Label18{RecordSheet2, "Label18", "N7"};
    db::TDBEdit DBEdit18{RecordSheet2, "DBEdit18", &DataSource2, "N7"};
    ui::TLabel Label19{RecordSheet2, "Label19", "N8"};
    db::TDBEdit DBEdit19{RecordSheet2, "DBEdit19", &DataSource2, "N8"};
    ui::TLabel Label20{RecordSheet2, "Label20", "N9"};
    db::TDBEdit DBEdit20{RecordSheet2, "DBEdit20", &DataSource2, "N9"};
    ui::TLabel Label21{RecordSheet2, "Label21", "N10"};
    db::TDBEdit DBEdit21{RecordSheet2, "DBEdit21", &DataSource2, "N10"};
    ui::TLabel Label22{RecordSheet2, "Label22", "N11"};
    db::TDBEdit DBEdit22{RecordSheet2, "DBEdit22", &DataSource2, "N11"};
    ui::TLabel Label23{RecordSheet2, "Label23", "N12"};
    db::TDBEdit DBEdit23{RecordSheet2, "DBEdit23", &DataSource2, "N12"};
    ui::TLabel Label24{RecordSheet2, "Label24", "N13"};
    db::TDBEdit DBEdit24{RecordSheet2, "DBEdit24", &DataSource2, "N13"};
    ui::TLabel Label25{RecordSheet2, "Label25", "N14"};
    db::TDBEdit DBEdit25{RecordSheet2, "DBEdit25", &DataSource2, "N14"};
    ui::TLabel Label26{RecordSheet2, "Label26", "N15"};
    db::TDBEdit DBEdit26{RecordSheet2, "DBEdit26", &DataSource2, "N15"};
    ui::TLabel Label27{RecordSheet2, "Label27", "N16"};
    db::TDBEdit DBEdit27{RecordSheet2, "DBEdit27", &DataSource2, "N16"};
    ui::TLabel Label28{RecordSheet2, "Label28", "N17"};
    db::TDBEdit DBEdit28{RecordSheet2, "DBEdit28", &DataSource2, "N17"};
    ui::TLabel Label29{RecordSheet2, "Label29", "N18"};
    db::TDBEdit DBEdit29{RecordSheet2, "DBEdit29", &DataSource2, "N18"};
    ui::TLabel Label30{RecordSheet2, "Label30", "N19"};
    db::TDBEdit DBEdit30{RecordSheet2, "DBEdit30", &DataSource2, "N19"};
    ui::TLabel Label31{RecordSheet2, "Label31", "N20"};
    db::TDBEdit DBEdit31{RecordSheet2, "DBEdit31", &DataSource2, "N20"};
    ui::TLabel Label32{RecordSheet2, "Label32", "N21"};
    db::TDBEdit DBEdit32{RecordSheet2, "DBEdit32", &DataSource2, "N21"};
    ui::TLabel Label33{RecordSheet2, "Label33", "N22"};
    db::TDBEdit DBEdit33{RecordSheet2, "DBEdit33", &DataSource2, "N22"};
    ui::TLabel Label34{RecordSheet2, "Label34", "N23"};
    db::TDBEdit DBEdit34{RecordSheet2, "DBEdit34", &DataSource2, "N23"};
    ui::TLabel Label35{RecordSheet2, "Label35", "N24"};
    db::TDBEdit DBEdit35{RecordSheet2, "DBEdit35", &DataSource2, "N24"};
    ui::TLabel Label36{RecordSheet2, "Label36", "N25"};
    db::TDBEdit DBEdit36{RecordSheet2, "DBEdit36", &DataSource2, "N25"};
    ui::TPanel Panel64{TabSheet2, "Panel64", ui::alClient};
    // Only the first column gets a set width, 50; the rest keep theirs.
    db::TDBGridControl DBGrid2{Panel64, "DBGrid2", &DataSource2, ui::alClient};
    ui::TPanel Panel65{TabSheet2, "Panel65", ui::alClient};
    ui::TWebBrowser WebBrowser2{Panel65, "WebBrowser2", ui::alClient};
    // The first of three tabs built alike, with fields N1 to N10. The first record of their tables
    // holds totals, which the print passes over and works out again from the classes, so a
    // correction made in that record does not reach the page.
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "Медицинская помощь заболевания"};
    // The record, on a page of its own that scrolls when its edits do not fit.
    ui::TPageControl PageControl4{TabSheet3, "PageControl4", ui::alLeft, 273};
    ui::TTabSheet RecordSheet3{PageControl4, "RecordSheet3", "Запись"};
    db::TDBNavigatorControl DBNavigator3{RecordSheet3, "DBNavigator3", &DataSource3, ui::alTop, 25};
    // Keeps its bare name, as does Label38: the caption texts for tabs 3 to 5 begin at N3.
    ui::TLabel Label37{RecordSheet3, "Label37", "N1"};
    // Read-only, as are DBEdit47 and DBEdit57. On this tab the edit's number is the field's number
    // plus 36, so DBEdit39 is bound to N3.
    db::TDBEdit DBEdit37{RecordSheet3, "DBEdit37", &DataSource3, "N1"};
    ui::TLabel Label38{RecordSheet3, "Label38", "N2"};
    db::TDBEdit DBEdit38{RecordSheet3, "DBEdit38", &DataSource3, "N2"};
    // From N3 to N10 the fields hold the age and sex groups, with one set of captions for tabs 3,
    // 4 and 5.
    ui::TLabel Label39{RecordSheet3, "Label39", "N3"};
    db::TDBEdit DBEdit39{RecordSheet3, "DBEdit39", &DataSource3, "N3"};
    ui::TLabel Label40{RecordSheet3, "Label40", "N4"};
    db::TDBEdit DBEdit40{RecordSheet3, "DBEdit40", &DataSource3, "N4"};
    ui::TLabel Label41{RecordSheet3, "Label41", "N5"};
    db::TDBEdit DBEdit41{RecordSheet3, "DBEdit41", &DataSource3, "N5"};
    ui::TLabel Label42{RecordSheet3, "Label42", "N6"};
    db::TDBEdit DBEdit42{RecordSheet3, "DBEdit42", &DataSource3, "N6"};
    ui::TLabel Label43{RecordSheet3, "Label43", "N7"};
    db::TDBEdit DBEdit43{RecordSheet3, "DBEdit43", &DataSource3, "N7"};
    ui::TLabel Label44{RecordSheet3, "Label44", "N8"};
    db::TDBEdit DBEdit44{RecordSheet3, "DBEdit44", &DataSource3, "N8"};
    ui::TLabel Label45{RecordSheet3, "Label45", "N9"};
    db::TDBEdit DBEdit45{RecordSheet3, "DBEdit45", &DataSource3, "N9"};
    ui::TLabel Label46{RecordSheet3, "Label46", "N10"};
    db::TDBEdit DBEdit46{RecordSheet3, "DBEdit46", &DataSource3, "N10"};
    ui::TPanel Panel66{TabSheet3, "Panel66", ui::alClient};
    // The one grid whose column titles Action1 replaces; the others keep the titles they have.
    db::TDBGridControl DBGrid3{Panel66, "DBGrid3", &DataSource3, ui::alClient};
    ui::TPanel Panel67{TabSheet3, "Panel67", ui::alClient};
    ui::TWebBrowser WebBrowser3{Panel67, "WebBrowser3", ui::alClient};
    // The figures of this tab are counted into Prevention, while those of the tab before go to
    // Diseases.
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4", "Медицинская помощь профилактика"};
    // The record, on a page of its own that scrolls when its edits do not fit.
    ui::TPageControl PageControl5{TabSheet4, "PageControl5", ui::alLeft, 273};
    ui::TTabSheet RecordSheet4{PageControl5, "RecordSheet4", "Запись"};
    db::TDBNavigatorControl DBNavigator4{RecordSheet4, "DBNavigator4", &DataSource4, ui::alTop, 25};
    ui::TLabel Label47{RecordSheet4, "Label47", "N1"};
    // Here the edit's number is the field's number plus 46: DBEdit49 is bound to N3 and DBEdit56
    // to N10.
    db::TDBEdit DBEdit47{RecordSheet4, "DBEdit47", &DataSource4, "N1"};
    ui::TLabel Label48{RecordSheet4, "Label48", "N2"};
    db::TDBEdit DBEdit48{RecordSheet4, "DBEdit48", &DataSource4, "N2"};
    ui::TLabel Label49{RecordSheet4, "Label49", "N3"};
    db::TDBEdit DBEdit49{RecordSheet4, "DBEdit49", &DataSource4, "N3"};
    ui::TLabel Label50{RecordSheet4, "Label50", "N4"};
    db::TDBEdit DBEdit50{RecordSheet4, "DBEdit50", &DataSource4, "N4"};
    ui::TLabel Label51{RecordSheet4, "Label51", "N5"};
    db::TDBEdit DBEdit51{RecordSheet4, "DBEdit51", &DataSource4, "N5"};
    ui::TLabel Label52{RecordSheet4, "Label52", "N6"};
    db::TDBEdit DBEdit52{RecordSheet4, "DBEdit52", &DataSource4, "N6"};
    ui::TLabel Label53{RecordSheet4, "Label53", "N7"};
    db::TDBEdit DBEdit53{RecordSheet4, "DBEdit53", &DataSource4, "N7"};
    ui::TLabel Label54{RecordSheet4, "Label54", "N8"};
    db::TDBEdit DBEdit54{RecordSheet4, "DBEdit54", &DataSource4, "N8"};
    ui::TLabel Label55{RecordSheet4, "Label55", "N9"};
    db::TDBEdit DBEdit55{RecordSheet4, "DBEdit55", &DataSource4, "N9"};
    ui::TLabel Label56{RecordSheet4, "Label56", "N10"};
    db::TDBEdit DBEdit56{RecordSheet4, "DBEdit56", &DataSource4, "N10"};
    ui::TPanel Panel68{TabSheet4, "Panel68", ui::alClient};
    // Column 0 is read-only and shaded; all but column 1 are set to a width of 50, as in the grids
    // of tabs 3 and 5.
    db::TDBGridControl DBGrid4{Panel68, "DBGrid4", &DataSource4, ui::alClient};
    ui::TPanel Panel69{TabSheet4, "Panel69", ui::alClient};
    ui::TWebBrowser WebBrowser4{Panel69, "WebBrowser4", ui::alClient};
    // The figures of this tab are counted into Operations.
    ui::TTabSheet TabSheet5{PageControl1, "TabSheet5", "Медицинская помощь операции"};
    // The record, on a page of its own that scrolls when its edits do not fit.
    ui::TPageControl PageControl6{TabSheet5, "PageControl6", ui::alLeft, 273};
    ui::TTabSheet RecordSheet5{PageControl6, "RecordSheet5", "Запись"};
    db::TDBNavigatorControl DBNavigator5{RecordSheet5, "DBNavigator5", &DataSource5, ui::alTop, 25};
    ui::TLabel Label57{RecordSheet5, "Label57", "N1"};
    // Here the edit's number is the field's number plus 56: DBEdit59 is bound to N3 and DBEdit66
    // to N10.
    db::TDBEdit DBEdit57{RecordSheet5, "DBEdit57", &DataSource5, "N1"};
    ui::TLabel Label58{RecordSheet5, "Label58", "N2"};
    db::TDBEdit DBEdit58{RecordSheet5, "DBEdit58", &DataSource5, "N2"};
    ui::TLabel Label59{RecordSheet5, "Label59", "N3"};
    db::TDBEdit DBEdit59{RecordSheet5, "DBEdit59", &DataSource5, "N3"};
    ui::TLabel Label60{RecordSheet5, "Label60", "N4"};
    db::TDBEdit DBEdit60{RecordSheet5, "DBEdit60", &DataSource5, "N4"};
    ui::TLabel Label61{RecordSheet5, "Label61", "N5"};
    db::TDBEdit DBEdit61{RecordSheet5, "DBEdit61", &DataSource5, "N5"};
    ui::TLabel Label62{RecordSheet5, "Label62", "N6"};
    db::TDBEdit DBEdit62{RecordSheet5, "DBEdit62", &DataSource5, "N6"};
    ui::TLabel Label63{RecordSheet5, "Label63", "N7"};
    db::TDBEdit DBEdit63{RecordSheet5, "DBEdit63", &DataSource5, "N7"};
    ui::TLabel Label64{RecordSheet5, "Label64", "N8"};
    db::TDBEdit DBEdit64{RecordSheet5, "DBEdit64", &DataSource5, "N8"};
    ui::TLabel Label65{RecordSheet5, "Label65", "N9"};
    db::TDBEdit DBEdit65{RecordSheet5, "DBEdit65", &DataSource5, "N9"};
    ui::TLabel Label66{RecordSheet5, "Label66", "N10"};
    db::TDBEdit DBEdit66{RecordSheet5, "DBEdit66", &DataSource5, "N10"};
    ui::TPanel Panel70{TabSheet5, "Panel70", ui::alClient};
    db::TDBGridControl DBGrid5{Panel70, "DBGrid5", &DataSource5, ui::alClient};
    ui::TPanel Panel71{TabSheet5, "Panel71", ui::alClient};
    // The last of the five browsers that FormCreate fills; a sixth tab would need an entry in its
    // list and a help page name.
    ui::TWebBrowser WebBrowser5{Panel71, "WebBrowser5", ui::alClient};
    // Hidden by the constructor, so the user does not see these lists. They have to stay all the
    // same, since Lists() hands them over together with ComboBox1.
    ui::TTabSheet TabSheet6{PageControl1, "TabSheet6", "Все формы"};
    ui::TGroupBox GroupBox2{TabSheet6, "GroupBox2", "Номер", ui::alLeft, 60};
    // This list, ListBox1 and ListBox2 are parallel: one row is one period's number, beginning and
    // end. None of them has a click handler in this window.
    ui::TCheckListBox CheckListBox1{GroupBox2, "CheckListBox1", ui::alClient};
    ui::TGroupBox GroupBox3{TabSheet6, "GroupBox3", "Дата начала", ui::alLeft, 100};
    ui::TListBox ListBox1{GroupBox3, "ListBox1", ui::alClient};
    ui::TGroupBox GroupBox4{TabSheet6, "GroupBox4", "Дата конца", ui::alClient};
    ui::TListBox ListBox2{GroupBox4, "ListBox2", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    // Changes nothing unless the files of all five tables exist. The print runs it each time.
    ui::TAction Action1{ActionList1, "Action1"};          // opens the tables, sets columns and captions
    // Reads the tables and not the archives, so corrections made in the window are printed.
    ui::TAction Act_print{ActionList1, "Act_print"};      // the form printed from the tables
    // Works through Parts(), which covers all five tables, so a period is restored as a whole.
    ui::TAction ActLoadBase{ActionList1, "ActLoadBase"};  // the chosen period's archives restored

    void ComboBox1Click();
    void Action1Execute();
    void ActLoadBaseExecute();
    // Ends quietly without a period or when a table stays closed, and raises when a table's file
    // is absent.
    void Act_printExecute();
    void ToolButton2Click();
    void ToolButton3Click();

    // The edits of a tab (1 to 5), in field order.
    std::vector<db::TDBEdit*> Edits(int tab);
    // Runs parallel to Edits(tab): entry i is the label of edit i. Both give an empty list for a
    // tab outside 1 to 5.
    std::vector<ui::TLabel*> Labels(int tab);

private:
    // Called through OnCreate: shows the help panels and loads their pages.
    void FormCreate();
    // The fourth entry is the combo box in which this window's user picks the period; the diary
    // window passes the three lists alone.
    TPeriodLists Lists() { return {CheckListBox1, ListBox1, ListBox2, &ComboBox1}; }
    // The order must be that of the table names, because Action1 opens them in pairs by index.
    std::array<db::TTable*, 5> Tables() { return {&Table1, &Table2, &Table3, &Table4, &Table5}; }
    // Indexes run from 0 while tabs count from 1: entry 2 is the grid of tab 3.
    std::array<db::TDBGridControl*, 5> Grids() { return {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4, &DBGrid5}; }
    // The list of what belongs to which tab, used for restoring, choosing a period and switching
    // panels.
    TFormWindowParts Parts();
};
extern TForm10* Form10;

// The caption Action1 gives the edit of Field on tab Tab (2 to 5).
std::string Form1FieldCaption(int tab, const std::string& field);

// ProgramFolder\tmp_htm\tmp_2.htm, the print of form No. 1.
std::string Form1PrintPath();

}  // namespace tallyscope
