// wardbook/documents/appointment_plan_form.h: TForm75, "Планы приемов": the
// plan of one day's planned visits over every patient of the registry,
// written to help\help_tmp.htm and shown in its browser.
#pragma once

#include "platform/ui/ui.h"

namespace wardbook {

class TForm75 : public ui::TForm {
public:
    TForm75();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Найти"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", "Документ"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Справка"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", ui::tbsSeparator};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};

    ui::TPanel Panel1{this, "Panel1", ui::alLeft, 250};
    ui::TLabel Label1{Panel1, "Label1", "Год", ui::alTop, 16};
    ui::TComboBox ComboBox1{Panel1, "ComboBox1", ui::alTop};
    ui::TMonthCalendar MonthCalendar1{Panel1, "MonthCalendar1", ui::alTop, 200};
    ui::TSplitter Splitter1{this, "Splitter1", ui::alLeft};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    void ToolButton2Click();  // "Найти": the plan of the calendar's day
    void ToolButton6Click();  // "Документ": the plan written last
    void ToolButton3Click();  // "Справка"
    void ComboBox1Click();    // the year: the calendar to its 1 January

private:
    void FormCreate();
};

extern TForm75* Form75;

}  // namespace wardbook
