// wardbook/editors/compilation_date_popup.h: TForm23, the date of
// compilation of the control card and whether its pages print it.
#pragma once

#include "platform/ui/ui.h"

namespace wardbook {

class TForm23 : public ui::TForm {
public:
    TForm23();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Дата составления", ui::alClient};
    ui::TMaskEdit MaskEdit6{GroupBox1, "MaskEdit6", "!99/99/00;1;_"};
    ui::TSpeedButton SpeedButton1{GroupBox1, "SpeedButton1", "Календарь"};
    ui::TCheckBox CheckBox3{GroupBox1, "CheckBox3", "Печатать дату заполнения"};

    void ToolButton1Click();   // "Вставить"
    void SpeedButton1Click();  // calendar for MaskEdit6
};

extern TForm23* Form23;

}  // namespace wardbook
