// wardbook/editors/visit_tables.h: the two table editors of the visit
// record: the privileged prescriptions TForm52 and the concomitant
// diagnoses TForm64.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/table_editor.h"

namespace wardbook {

// TForm52: series, number, drug and packages of each privileged
// prescription; its rows are numbered from 1.
class TForm52 : public TTableEditor {
public:
    TForm52();

    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Номер", ui::alLeft, 70};
    ui::TCheckListBox CheckListBox1{GroupBox1, "CheckListBox1", ui::alClient};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Серия", ui::alLeft, 110};
    ui::TListBox ListBox4{GroupBox2, "ListBox4", ui::alClient};
    ui::TEdit Edit6{GroupBox2, "Edit6", ui::alBottom, 24};
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3", "Номер", ui::alLeft, 110};
    ui::TListBox ListBox6{GroupBox3, "ListBox6", ui::alClient};
    ui::TEdit Edit12{GroupBox3, "Edit12", ui::alBottom, 24};
    ui::TGroupBox GroupBox4{Panel1, "GroupBox4", "Препарат", ui::alClient};
    ui::TListBox ListBox7{GroupBox4, "ListBox7", ui::alClient};
    ui::TToolBar ToolBar2{GroupBox4, "ToolBar2", ui::alBottom, 30};
    ui::TToolButton ToolButton31{ToolBar2, "ToolButton31", "Выбрать препарат"};
    ui::TEdit Edit11{GroupBox4, "Edit11", ui::alBottom, 24};
    ui::TGroupBox GroupBox5{Panel1, "GroupBox5", "Количество упаковок", ui::alRight, 150};
    ui::TListBox ListBox2{GroupBox5, "ListBox2", ui::alClient};
    ui::TEdit Edit4{GroupBox5, "Edit4", ui::alBottom, 24};

    // The prescription picker, slot 2, fills the drug entry.
    void ToolButton31Click();
};

// TForm64: ICD-10 code and diagnosis of each concomitant diagnosis.
class TForm64 : public TTableEditor {
public:
    TForm64();

    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Номер", ui::alLeft, 70};
    ui::TCheckListBox CheckListBox7{GroupBox1, "CheckListBox7", ui::alClient};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Код МКБ", ui::alLeft, 110};
    ui::TListBox ListBox3{GroupBox2, "ListBox3", ui::alClient};
    ui::TEdit Edit7{GroupBox2, "Edit7", ui::alBottom, 24};
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3", "Диагноз", ui::alClient};
    ui::TListBox ListBox5{GroupBox3, "ListBox5", ui::alClient};
    ui::TToolBar ToolBar2{GroupBox3, "ToolBar2", ui::alBottom, 30};
    ui::TToolButton ToolButton37{ToolBar2, "ToolButton37", "Выбрать диагноз по МКБ-10"};
    ui::TEdit Edit8{GroupBox3, "Edit8", ui::alBottom, 24};

    // The ICD-10 picker, slot 18, fills the code and the diagnosis.
    void ToolButton37Click();
};

extern TForm52* Form52;
extern TForm64* Form64;

}  // namespace wardbook
