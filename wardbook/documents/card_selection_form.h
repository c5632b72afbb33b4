// wardbook/documents/card_selection_form.h: TForm59, the selection window
// "Выборки по амбулаторной карте": the period list of one report kind of the
// open card, kept in Base\Base\<key>, and the report run that writes one
// page per period and the kind's report list.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "wardbook/documents/walk_dates.h"

namespace wardbook {

struct TCardReportKind;

class TForm59 : public ui::TForm {
public:
    TForm59();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Создать отчет по выборкам"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TStatusBar StatusBar1{this, "StatusBar1", 1};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Выборки по дате"};
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alLeft, 330};

    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Дата начала и конца выборки", ui::alTop, 84};
    ui::TPanel Panel6{GroupBox1, "Panel6", ui::alTop, 30};
    ui::TMaskEdit MaskEdit29{Panel6, "MaskEdit29", "!99/99/00;1;_", ui::alLeft, 90};
    ui::TToolBar ToolBar2{Panel6, "ToolBar2", ui::alClient};
    ui::TToolButton ToolButton59{ToolBar2, "ToolButton59", "Вставить"};
    ui::TPanel Panel7{GroupBox1, "Panel7", ui::alTop, 30};
    ui::TMaskEdit MaskEdit1{Panel7, "MaskEdit1", "!99/99/00;1;_", ui::alLeft, 90};
    ui::TToolBar ToolBar3{Panel7, "ToolBar3", ui::alClient};
    ui::TToolButton ToolButton4{ToolBar3, "ToolButton4", "Вставить"};

    ui::TToolBar ToolBar4{Panel1, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton15{ToolBar4, "ToolButton15", "Добавить"};
    ui::TToolButton ToolButton16{ToolBar4, "ToolButton16", "Удалить"};

    ui::TToolBar ToolBar5{Panel1, "ToolBar5", ui::alBottom, 30};
    ui::TToolButton ToolButton6{ToolBar5, "ToolButton6", "Выделить"};
    ui::TToolButton ToolButton7{ToolBar5, "ToolButton7", "Инвертировать"};
    ui::TToolButton ToolButton12{ToolBar5, "ToolButton12", "Вверх"};
    ui::TToolButton ToolButton13{ToolBar5, "ToolButton13", "Вниз"};

    // The period list: row i of the three lists is period i.
    ui::TPanel Panel2{Panel1, "Panel2", ui::alClient};
    ui::TPanel Panel3{Panel2, "Panel3", ui::alLeft, 60};
    ui::TLabel Label1{Panel3, "Label1", "Номер", ui::alTop, 16};
    ui::TCheckListBox CheckListBox1{Panel3, "CheckListBox1", ui::alClient};
    ui::TPanel Panel4{Panel2, "Panel4", ui::alLeft, 130};
    ui::TLabel Label2{Panel4, "Label2", "Дата начала", ui::alTop, 16};
    ui::TListBox ListBox1{Panel4, "ListBox1", ui::alClient};
    ui::TPanel Panel5{Panel2, "Panel5", ui::alClient};
    ui::TLabel Label3{Panel5, "Label3", "Дата конца", ui::alTop, 16};
    ui::TListBox ListBox2{Panel5, "ListBox2", ui::alClient};

    ui::TPanel Panel8{TabSheet1, "Panel8", ui::alRight, 80};
    ui::TLabel Label4{Panel8, "Label4", "Год", ui::alTop, 16};
    ui::TListBox ListBox3{Panel8, "ListBox3", ui::alClient};
    ui::TMonthCalendar MonthCalendar1{TabSheet1, "MonthCalendar1", ui::alClient};

    // The report runs, one per kind; the report button runs the one whose
    // kind title stands in status panel 0.
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Act_Vyborka_diagnose{ActionList1, "Act_Vyborka_diagnose"};
    ui::TAction Act_vyborka_preparate{ActionList1, "Act_vyborka_preparate"};
    ui::TAction Act_vyborka_preparate_l{ActionList1, "Act_vyborka_preparate_l"};
    ui::TAction Act_vyborka_an{ActionList1, "Act_vyborka_an"};
    ui::TAction Act_vyborka_ii{ActionList1, "Act_vyborka_ii"};

    // The key of the kind whose period list is open (the opener sets it).
    std::string SelectionKindKey;
    // The period being selected and the visits found in it.
    std::string SelectionBegin, SelectionEnd;
    std::vector<std::string> PeriodVisitPaths;

    // What the opener does: the kind's key and title, and its period list
    // in the three lists (empty when either file is missing).
    void OpenKind(const TCardReportKind& kind);
    // The report run of a kind over every period row; false (after "Выберите
    // диапазон") when there is none. Passed-by lines are added to skipped.
    bool RunReport(const TCardReportKind& kind, TSkippedLines& skipped);

    void ToolButton5Click();   // "Создать отчет по выборкам"
    void ToolButton15Click();  // "Добавить"
    void ToolButton16Click();  // "Удалить"
    void ToolButton6Click();   // "Выделить"
    void ToolButton7Click();   // "Инвертировать"
    void ToolButton12Click();  // "Вверх"
    void ToolButton13Click();  // "Вниз"
    void ToolButton59Click();  // calendar into the begin date
    void ToolButton4Click();   // calendar into the end date
    void CheckListBox1Click();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();

private:
    void FormCreate();
    void RunReportOf(const TCardReportKind& kind);
    void RowClicked(int row);
    void MoveSelected(bool up);
    void SavePeriodList();
};

extern TForm59* Form59;

}  // namespace wardbook
