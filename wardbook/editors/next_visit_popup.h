// wardbook/editors/next_visit_popup.h: TForm51, the date of the patient's
// next appointment on the visit record, with its calendar button.
#pragma once

#include "platform/ui/ui.h"

namespace wardbook {

class TForm51 : public ui::TForm {
public:
    TForm51();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Дата приема", ui::alClient};
    // The date with its calendar button beside it, the switch below.
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 30};
    ui::TMaskEdit MaskEdit6{Panel1, "MaskEdit6", "!99/99/00;1;_", ui::alLeft, 90};
    ui::TToolBar ToolBar2{Panel1, "ToolBar2", ui::alClient};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TCheckBox CheckBox3{GroupBox1, "CheckBox3", "Дата явки назначена"};

    void ToolButton1Click();
    void ToolButton21Click();
};

extern TForm51* Form51;

}  // namespace wardbook
