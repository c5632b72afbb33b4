// wardbook/editors/disability_table_editor.h: TForm50, the table editor of
// the referral's periods of temporary incapacity ("с", "по", the disease).
// Its first column is itself the check-list box: the marks sit on the "с"
// dates and there are no row numbers.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/table_editor.h"

namespace wardbook {

class TForm50 : public TTableEditor {
public:
    TForm50();

    ui::TGroupBox GroupBox1{this, "GroupBox1", "12. Частота и длительность временной нетрудоспособности",
                            ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 20};
    ui::TLabel Label1{Panel1, "Label1", "с", ui::alLeft, 90};
    ui::TLabel Label2{Panel1, "Label2", "по", ui::alLeft, 90};
    ui::TLabel Label3{Panel1, "Label3", "Наименование болезни", ui::alClient};
    ui::TGroupBox GroupBox2{GroupBox1, "GroupBox2", "Ввод записи", ui::alBottom, 76};
    ui::TPanel Panel3{GroupBox2, "Panel3", ui::alTop, 20};
    ui::TLabel Label4{Panel3, "Label4", "с", ui::alLeft, 180};
    ui::TLabel Label5{Panel3, "Label5", "по", ui::alLeft, 180};
    ui::TLabel Label6{Panel3, "Label6", "Наименование болезни", ui::alClient};
    ui::TPanel Panel4{GroupBox2, "Panel4", ui::alClient};
    ui::TMaskEdit MaskEdit23{Panel4, "MaskEdit23", "!99/99/00;1;_", ui::alLeft, 90};
    ui::TToolBar ToolBar2{Panel4, "ToolBar2", ui::alLeft, 90};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TMaskEdit MaskEdit24{Panel4, "MaskEdit24", "!99/99/00;1;_", ui::alLeft, 90};
    ui::TToolBar ToolBar3{Panel4, "ToolBar3", ui::alLeft, 90};
    ui::TToolButton ToolButton2{ToolBar3, "ToolButton2", "Календарь"};
    ui::TToolBar ToolBar4{Panel4, "ToolBar4", ui::alRight, 150};
    ui::TToolButton ToolButton3{ToolBar4, "ToolButton3", "Диагноз по МКБ 10"};
    ui::TEdit Edit86{Panel4, "Edit86", ui::alClient};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alClient};
    ui::TCheckListBox CheckListBox13{Panel2, "CheckListBox13", ui::alLeft, 90};
    ui::TListBox ListBox21{Panel2, "ListBox21", ui::alLeft, 90};
    ui::TListBox ListBox24{Panel2, "ListBox24", ui::alClient};
};

extern TForm50* Form50;

}  // namespace wardbook
