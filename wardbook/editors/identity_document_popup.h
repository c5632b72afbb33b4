// wardbook/editors/identity_document_popup.h: TForm34, the patient's identity
// document (kind, series, number) on the two outpatient coupons.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

class TForm34 : public ui::TForm {
public:
    TForm34();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Документ удостоверяющий личность", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "Название"};
    ui::TComboBox ComboBox100{GroupBox1, "ComboBox100"};
    ui::TLabel Label2{GroupBox1, "Label2", "серия"};
    ui::TEdit Edit102{GroupBox1, "Edit102"};
    ui::TLabel Label3{GroupBox1, "Label3", "номер"};
    ui::TEdit Edit103{GroupBox1, "Edit103"};

    // The coupon holder of slot n (0 TForm24, 1 TForm25); nullptr outside.
    static const char* HolderOf(int slot);
    void ToolButton1Click();
};

extern TForm34* Form34;

}  // namespace wardbook
