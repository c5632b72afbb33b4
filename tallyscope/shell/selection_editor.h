// tallyscope/shell/selection_editor.h: the selection editor "Редактор
// выборок": the period table of one report kind, the settings buttons of
// the kind and the start of its generator.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui.h"

namespace tallyscope {

class TForm2 : public ui::TForm {
public:
    TForm2();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 54};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Создать документы"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Web узел"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Данные об участке"};
    ui::TToolButton ToolButton8{ToolBar1, "ToolButton8", "Нозологии"};
    ui::TToolButton ToolButton9{ToolBar1, "ToolButton9", "Исследования"};
    ui::TToolButton ToolButton14{ToolBar1, "ToolButton14", "Иммунизация"};
    ui::TToolButton ToolButton18{ToolBar1, "ToolButton18", "База данных"};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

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
    ui::TToolButton ToolButton3{ToolBar3, "ToolButton3", "Вставить"};

    ui::TToolBar ToolBar4{Panel1, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton15{ToolBar4, "ToolButton15", "Добавить"};
    ui::TToolButton ToolButton16{ToolBar4, "ToolButton16", "Удалить"};

    ui::TToolBar ToolBar5{Panel1, "ToolBar5", ui::alBottom, 30};
    ui::TToolButton ToolButton6{ToolBar5, "ToolButton6", "Выделить"};
    ui::TToolButton ToolButton7{ToolBar5, "ToolButton7", "Инвертировать"};
    ui::TToolButton ToolButton12{ToolBar5, "ToolButton12", "Вверх"};
    ui::TToolButton ToolButton13{ToolBar5, "ToolButton13", "Вниз"};

    // The period table: three lists side by side, row n of each is period n.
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

    ui::TMonthCalendar MonthCalendar1{TabSheet1, "MonthCalendar1", ui::alClient};

    // Generators, one per report kind; "Создать документы" runs the chosen one.
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Act_vyborka_courrant{ActionList1, "Act_vyborka_courrant"};
    ui::TAction Act_vyborka_pa{ActionList1, "Act_vyborka_pa"};
    ui::TAction Act_vyborka_plan{ActionList1, "Act_vyborka_plan"};
    ui::TAction Act_vyborka_ik{ActionList1, "Act_vyborka_ik"};
    ui::TAction Act_vyborka_po_1{ActionList1, "Act_vyborka_po_1"};
    ui::TAction Act_vyborka_vp{ActionList1, "Act_vyborka_vp"};
    ui::TAction Act_vyborka_nl_1{ActionList1, "Act_vyborka_nl_1"};
    ui::TAction Act_vyborka_ll{ActionList1, "Act_vyborka_ll"};
    ui::TAction Act_vyborka_nz_1{ActionList1, "Act_vyborka_nz_1"};
    ui::TAction Act_Vyborka_ii{ActionList1, "Act_Vyborka_ii"};
    ui::TAction Act_vyborka_im{ActionList1, "Act_vyborka_im"};
    ui::TAction Act_vyborka_dp{ActionList1, "Act_vyborka_dp"};
    ui::TAction Act_vyborka_pf{ActionList1, "Act_vyborka_pf"};
    ui::TAction Act_vyborka_ao{ActionList1, "Act_vyborka_ao"};
    ui::TAction Act_vyborka_do{ActionList1, "Act_vyborka_do"};
    ui::TAction Act_vyborka_in{ActionList1, "Act_vyborka_in"};
    ui::TAction Act_vyborka_lg{ActionList1, "Act_vyborka_lg"};
    ui::TAction Act_vyborka_de{ActionList1, "Act_vyborka_de"};
    ui::TAction Act_Vyborka_gr{ActionList1, "Act_Vyborka_gr"};
    // The inpatient reports: diagnostics (st), postoperative complications
    // (os), surgical parameters (hp).
    ui::TAction Act_vyborka_nl{ActionList1, "Act_vyborka_nl"};
    ui::TAction Act_vyborka_po{ActionList1, "Act_vyborka_po"};
    ui::TAction Act_vyborka_hp{ActionList1, "Act_vyborka_hp"};

    // Index writers: each rewrites its kind's anal_report_<code>_.htm.
    ui::TAction Act_report_courrant{ActionList1, "Act_report_courrant"};
    ui::TAction Act_report_pa{ActionList1, "Act_report_pa"};
    ui::TAction Act_report_plan{ActionList1, "Act_report_plan"};
    ui::TAction Actreport_po{ActionList1, "Actreport_po"};
    ui::TAction Act_report_vp{ActionList1, "Act_report_vp"};
    ui::TAction Act_report_nl{ActionList1, "Act_report_nl"};
    ui::TAction Act_report_ll{ActionList1, "Act_report_ll"};
    ui::TAction Act_report_nz{ActionList1, "Act_report_nz"};
    ui::TAction Act_report_ii{ActionList1, "Act_report_ii"};
    ui::TAction Act_report_im{ActionList1, "Act_report_im"};
    ui::TAction Act_report_dp{ActionList1, "Act_report_dp"};
    ui::TAction Act_report_pf{ActionList1, "Act_report_pf"};
    ui::TAction Act_report_ao{ActionList1, "Act_report_ao"};
    ui::TAction Act_report_do{ActionList1, "Act_report_do"};
    ui::TAction Act_report_in{ActionList1, "Act_report_in"};
    ui::TAction Act_report_lg{ActionList1, "Act_report_lg"};
    ui::TAction Act_report_de{ActionList1, "Act_report_de"};
    ui::TAction Act_report_gr{ActionList1, "Act_report_gr"};

    // The period filter by visit kind (RunPeriodFilter).
    ui::TAction Act_Vyborka_date_1{ActionList1, "Act_Vyborka_date_1"};

    // The set-up of "Выборка" for the kind of NodeText (ReportCode already
    // set): settings buttons, the kind's period list, the caption.
    void PrepareFor(const std::string& nodeText);
    // Both files of the kind's period list, whole, from the two date lists.
    void SavePeriodList();
    // The index writer of Code; ik has no action and writes the same layout.
    void WriteIndexPage(const std::string& code);

    void ToolButton1Click();   // "Создать документы"
    void ToolButton8Click();   // "Нозологии" (the nz generator runs it too)
    void CheckListBox1Click();
    void ListBox1Click();
    void ListBox2Click();

private:
    void FormCreate();
    void RowClicked(int row);
    void InsertCalendarDate(ui::TMaskEdit& edit);
    void ToolButton59Click();
    void ToolButton3Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void ToolButton15Click();
    void ToolButton16Click();
    void ToolButton12Click();
    void ToolButton13Click();
    void MoveSelected(bool up);
    // The pages and the index page follow a change of the rows (Order and
    // OldCount as for MovePeriodPages).
    void RowsMoved(const std::vector<int>& order, int oldCount);
    void ToolButton4Click();
    void ToolButton2Click();
    void ToolButton9Click();
    void ToolButton14Click();
    void ToolButton18Click();
    void ToolButton46Click();
    void Act_report_nlExecute();

    // Code -> action, in the order "Создать документы" compares them.
    std::vector<std::pair<std::string, ui::TAction*>> generators_;
    std::vector<std::pair<std::string, ui::TAction*>> indexWriters_;
};
extern TForm2* Form2;

// ProgramFolder\Base\<code>, the folder of a kind's period list.
std::string PeriodListFolder(const std::string& code);

}  // namespace tallyscope
