// wardbook/documents/patient_search_form.h: TForm63, "Выборки по ...", the
// search over all patients of the registry (by document kinds and period,
// or by category); the patients found fill the main window's tab
// "Выборки".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "wardbook/documents/walk_dates.h"

namespace wardbook {

class TForm63 : public ui::TForm {
public:
    TForm63();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Найти"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Справка"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    // The search panel: the two tabs and the calendar both fill from.
    ui::TPanel Panel2{this, "Panel2", ui::alTop, 340};
    ui::TMonthCalendar MonthCalendar1{Panel2, "MonthCalendar1", ui::alRight, 250};
    ui::TPageControl PageControl1{Panel2, "PageControl1", ui::alClient};

    // By documents.
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "По документам"};
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alLeft, 250};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Выборка за период:", ui::alTop, 118};
    ui::TPanel Panel4{GroupBox1, "Panel4", ui::alTop, 30};
    ui::TLabel Label1{Panel4, "Label1", "Начало", ui::alLeft, 60};
    ui::TMaskEdit MaskEdit29{Panel4, "MaskEdit29", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar2{Panel4, "ToolBar2", ui::alClient};
    ui::TToolButton ToolButton59{ToolBar2, "ToolButton59", "Вставить"};
    ui::TPanel Panel5{GroupBox1, "Panel5", ui::alTop, 30};
    ui::TLabel Label2{Panel5, "Label2", "Конец ", ui::alLeft, 60};
    ui::TMaskEdit MaskEdit1{Panel5, "MaskEdit1", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar3{Panel5, "ToolBar3", ui::alClient};
    ui::TToolButton ToolButton2{ToolBar3, "ToolButton2", "Вставить"};
    ui::TPanel Panel6{GroupBox1, "Panel6", ui::alTop, 30};
    ui::TLabel Label3{Panel6, "Label3", "Дата", ui::alLeft, 140};
    ui::TToolBar ToolBar4{Panel6, "ToolBar4", ui::alClient};
    ui::TToolButton ToolButton12{ToolBar4, "ToolButton12", "Вставить"};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Тип поиска", ui::alTop, 54};
    ui::TComboBox ComboBox1{GroupBox2, "ComboBox1", ui::alTop};
    ui::TPanel Panel7{TabSheet1, "Panel7", ui::alClient};
    ui::TLabel Label4{Panel7, "Label4", "Типы документов", ui::alTop, 16};
    ui::TToolBar ToolBar5{Panel7, "ToolBar5", ui::alBottom, 30};
    ui::TToolButton ToolButton6{ToolBar5, "ToolButton6", "Выделить"};
    ui::TToolButton ToolButton7{ToolBar5, "ToolButton7", "Инвертировать"};
    ui::TCheckListBox CheckListBox1{Panel7, "CheckListBox1", ui::alClient};

    // By categories.
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "По категориям"};
    ui::TPanel Panel8{TabSheet2, "Panel8", ui::alLeft, 250};
    ui::TGroupBox GroupBox3{Panel8, "GroupBox3", "Выборка за период:", ui::alTop, 118};
    ui::TPanel Panel9{GroupBox3, "Panel9", ui::alTop, 30};
    ui::TLabel Label5{Panel9, "Label5", "Начало", ui::alLeft, 60};
    ui::TMaskEdit MaskEdit2{Panel9, "MaskEdit2", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar6{Panel9, "ToolBar6", ui::alClient};
    ui::TToolButton ToolButton8{ToolBar6, "ToolButton8", "Вставить"};
    ui::TPanel Panel10{GroupBox3, "Panel10", ui::alTop, 30};
    ui::TLabel Label6{Panel10, "Label6", "Конец ", ui::alLeft, 60};
    ui::TMaskEdit MaskEdit3{Panel10, "MaskEdit3", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar7{Panel10, "ToolBar7", ui::alClient};
    ui::TToolButton ToolButton9{ToolBar7, "ToolButton9", "Вставить"};
    ui::TPanel Panel11{GroupBox3, "Panel11", ui::alTop, 30};
    ui::TLabel Label7{Panel11, "Label7", "Дата", ui::alLeft, 140};
    ui::TToolBar ToolBar8{Panel11, "ToolBar8", ui::alClient};
    ui::TToolButton ToolButton10{ToolBar8, "ToolButton10", "Вставить"};
    ui::TGroupBox GroupBox4{Panel8, "GroupBox4", "Тип поиска", ui::alTop, 54};
    ui::TComboBox ComboBox2{GroupBox4, "ComboBox2", ui::alTop};
    ui::TLabel Label8{Panel8, "Label8", "Осмотры", ui::alTop, 16};
    ui::TCheckListBox CheckListBox3{Panel8, "CheckListBox3", ui::alClient};
    ui::TPanel Panel12{TabSheet2, "Panel12", ui::alClient};
    ui::TLabel Label9{Panel12, "Label9", "Категории", ui::alTop, 16};
    ui::TToolBar ToolBar9{Panel12, "ToolBar9", ui::alBottom, 30};
    ui::TToolButton ToolButton11{ToolBar9, "ToolButton11", "Выделить"};
    ui::TToolButton ToolButton13{ToolBar9, "ToolButton13", "Инвертировать"};
    ui::TCheckListBox CheckListBox2{Panel12, "CheckListBox2", ui::alClient};

    // The help below the search panel, hidden at start.
    ui::TPanel Panel3{this, "Panel3", ui::alClient};
    ui::TWebBrowser WebBrowser1{Panel3, "WebBrowser1", ui::alClient};

    void ToolButton1Click();   // "Найти"
    void ToolButton3Click();   // "Справка"
    void ComboBox1Click();     // the search kind: its document list, every tick cleared
    void ComboBox2Click();     // the category: its sub-categories

private:
    void FormCreate();
    void SearchByDocuments();
    void SearchByCategories();
    // The period of two date fields; false (the doctor told) when it is none.
    bool ReadPeriod(const ui::TMaskEdit& from, const ui::TMaskEdit& to, double& begin, double& end);
    // Runs a search with the busy window up, tells what it passed by and
    // puts the patients found into the main window's tab "Выборки"; the
    // window closes when some could be listed there.
    void RunSearch(const std::function<std::vector<std::string>(TSkippedLines&, TProgress&)>& search);
    bool ShowFound(const std::vector<std::string>& folders);
    void FitHeight();
};

extern TForm63* Form63;

}  // namespace wardbook
