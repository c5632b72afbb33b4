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
    ui::TMaskEdit MaskEdit6{GroupBox1, "MaskEdit6", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TCheckBox CheckBox3{GroupBox1, "CheckBox3"};

    void ToolButton1Click();
    void ToolButton21Click();
};

extern TForm51* Form51;

}  // namespace wardbook
