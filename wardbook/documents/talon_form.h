// wardbook/documents/talon_form.h: TForm24, the hidden holder of the
// outpatient coupon 025-12/у (type 9) whose controls the coupon's popups fill.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/documents/coupon_holder.h"

namespace wardbook {

class TForm24 : public TCouponHolder {
public:
    TForm24();

    int DocumentType() const override { return 9; }

    ui::TGroupBox GroupBox20{this, "GroupBox20", "Дата"};
    ui::TMaskEdit MaskEdit2{GroupBox20, "MaskEdit2", "!99/99/00;1;_"};  // line 40
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Код пациента"};
    ui::TEdit Edit100{GroupBox1, "Edit100"};  // 0
    ui::TGroupBox GroupBox4{this, "GroupBox4", "Документ удостоверяющий личность"};
    ui::TComboBox ComboBox100{GroupBox4, "ComboBox100"};  // 1
    ui::TEdit Edit102{GroupBox4, "Edit102"};              // 2
    ui::TEdit Edit103{GroupBox4, "Edit103"};              // 3
    ui::TGroupBox GroupBox22{this, "GroupBox22", "Житель"};
    ui::TComboBox ComboBox16{GroupBox22, "ComboBox16"};  // 39
    ui::TGroupBox GroupBox2{this, "GroupBox2", "Социальный статус"};
    ui::TComboBox ComboBox2{GroupBox2, "ComboBox2"};  // 4
    ui::TEdit Edit1{GroupBox2, "Edit1"};              // 5
    ui::TGroupBox GroupBox3{this, "GroupBox3", "Инвалидность"};
    ui::TComboBox ComboBox3{GroupBox3, "ComboBox3"};  // 6
    ui::TGroupBox GroupBox9{this, "GroupBox9", "Специалист"};
    ui::TEdit Edit59{GroupBox9, "Edit59"};  // 7 to 9
    ui::TEdit Edit60{GroupBox9, "Edit60"};
    ui::TEdit Edit61{GroupBox9, "Edit61"};
    ui::TEdit Edit3{GroupBox9, "Edit3"};  // 10
    ui::TGroupBox GroupBox10{this, "GroupBox10", "Специалист (медсестра)"};
    ui::TCheckBox CheckBox1{GroupBox10, "CheckBox1", "медсестра"};  // 11
    ui::TEdit Edit2{GroupBox10, "Edit2"};  // 12 to 14
    ui::TEdit Edit4{GroupBox10, "Edit4"};
    ui::TEdit Edit5{GroupBox10, "Edit5"};
    ui::TEdit Edit6{GroupBox10, "Edit6"};  // 15
    ui::TGroupBox GroupBox5{this, "GroupBox5", "Вид оплаты"};
    ui::TComboBox ComboBox4{GroupBox5, "ComboBox4"};  // 16
    ui::TGroupBox GroupBox6{this, "GroupBox6", "Место обслуживания"};
    ui::TComboBox ComboBox5{GroupBox6, "ComboBox5"};  // 17
    ui::TGroupBox GroupBox7{this, "GroupBox7", "Цель посещения"};
    ui::TComboBox ComboBox6{GroupBox7, "ComboBox6"};  // 18
    ui::TGroupBox GroupBox8{this, "GroupBox8", "Результат посещения"};
    ui::TComboBox ComboBox7{GroupBox8, "ComboBox7"};  // 19

    ui::TGroupBox GroupBox11{this, "GroupBox11", "Диагноз основного заболевания"};
    ui::TEdit Edit118{GroupBox11, "Edit118"};  // 20
    ui::TEdit Edit119{GroupBox11, "Edit119"};  // 21
    ui::TLabel Label1{GroupBox11, "Label1", "Код медицинской услуги"};
    ui::TEdit Edit7{GroupBox11, "Edit7"};  // 22
    ui::TLabel Label2{GroupBox11, "Label2", "Характер заболевания"};
    ui::TComboBox ComboBox8{GroupBox11, "ComboBox8"};  // 23
    ui::TLabel Label3{GroupBox11, "Label3", "Диспансерный учет"};
    ui::TComboBox ComboBox9{GroupBox11, "ComboBox9"};  // 24
    ui::TCheckBox CheckBox5{GroupBox11, "CheckBox5", "Травма"};  // 25
    ui::TComboBox ComboBox10{GroupBox11, "ComboBox10"};          // 26

    ui::TGroupBox GroupBox12{this, "GroupBox12", "Диагноз сопутствующего заболевания"};
    ui::TCheckBox CheckBox4{GroupBox12, "CheckBox4", "Диагноз сопутствующего заболевания"};  // 27
    ui::TEdit Edit8{GroupBox12, "Edit8"};  // 28
    ui::TEdit Edit9{GroupBox12, "Edit9"};  // 29
    ui::TEdit Edit10{GroupBox12, "Edit10"};  // 30
    ui::TComboBox ComboBox11{GroupBox12, "ComboBox11"};  // 31
    ui::TComboBox ComboBox12{GroupBox12, "ComboBox12"};  // 32

    // Changes of diagnosis (33): row numbers, date, ICD-10 code, diagnosis.
    ui::TGroupBox GroupBox13{this, "GroupBox13", "Изменение диагноза"};
    ui::TCheckListBox CheckListBox2{GroupBox13, "CheckListBox2"};
    ui::TListBox ListBox4{GroupBox13, "ListBox4"};
    ui::TListBox ListBox6{GroupBox13, "ListBox6"};
    ui::TListBox ListBox7{GroupBox13, "ListBox7"};

    ui::TGroupBox GroupBox19{this, "GroupBox19", "Документ времменой нетруд"};
    ui::TComboBox ComboBox13{GroupBox19, "ComboBox13"};  // 34
    ui::TLabel Label7{GroupBox19, "Label7", "Причина выдачи"};
    ui::TComboBox ComboBox14{GroupBox19, "ComboBox14"};  // 35
    ui::TComboBox ComboBox15{GroupBox19, "ComboBox15"};  // 36
    ui::TEdit Edit13{GroupBox19, "Edit13"};              // 37

    // Prescription forms (38): row numbers, series, number, date of issue.
    ui::TGroupBox GroupBox14{this, "GroupBox14", "Рецептурный бланк"};
    ui::TCheckListBox CheckListBox1{GroupBox14, "CheckListBox1"};
    ui::TListBox ListBox5{GroupBox14, "ListBox5"};
    ui::TListBox ListBox2{GroupBox14, "ListBox2"};
    ui::TListBox ListBox3{GroupBox14, "ListBox3"};

protected:
    sys::TStringList ValueLines() override;
    void LoadLines(const sys::TStringList& rec) override;
    void Clear() override;
    void WriteViews() override;
    void WriteEditPage() override;
};

extern TForm24* Form24;

}  // namespace wardbook
