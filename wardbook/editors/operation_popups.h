// wardbook/editors/operation_popups.h: the field popups of the operation
// description: the kind of operation with the fields the report needs but
// no page shows (TForm67) and the blood transfused (TForm68). Each writes
// into the operations form, fires its "Вставить", has the description's
// edit page written again and returns the workspace browser to it.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/coupon_popups.h"

namespace wardbook {

// Days before the operation, its kind, and death during it with the
// service the death is attributed to (fields 21 to 24).
class TForm67 : public TCouponPopup {
public:
    TForm67();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Кол-во дней до операции"};
    ui::TEdit Edit86{GroupBox1, "Edit86"};
    ui::TGroupBox GroupBox2{this, "GroupBox2", "Тип операции"};
    ui::TComboBox ComboBox101{GroupBox2, "ComboBox101"};
    ui::TGroupBox GroupBox3{this, "GroupBox3", "Летальный исход во время операции"};
    ui::TCheckBox CheckBox77{GroupBox3, "CheckBox77", "Летальный исход"};
    ui::TComboBox ComboBox104{GroupBox3, "ComboBox104"};
    void ToolButton1Click() override;
};

// The amount, group and rhesus of the blood transfused (fields 12 to 14);
// it writes under Tag 1, the slot its opener sets, and only closes under
// another. The opener sets the caption, the amount's label and the items.
class TForm68 : public TCouponPopup {
public:
    TForm68();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "", ui::alClient};
    ui::TLabel Label14{GroupBox1, "Label14", "Количество"};
    ui::TEdit Edit13{GroupBox1, "Edit13"};
    ui::TLabel Label15{GroupBox1, "Label15", "Группа"};
    ui::TComboBox ComboBox22{GroupBox1, "ComboBox22"};
    ui::TLabel Label16{GroupBox1, "Label16", "Резус"};
    ui::TComboBox ComboBox23{GroupBox1, "ComboBox23"};
    void ToolButton1Click() override;
};

extern TForm67* Form67;
extern TForm68* Form68;

}  // namespace wardbook
