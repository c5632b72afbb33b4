// wardbook/documents/regional_talon_form.h: TForm25, the hidden holder of the
// regional outpatient coupon (type 10) whose controls its popups fill.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/documents/coupon_holder.h"

namespace wardbook {

class TForm25 : public TCouponHolder {
public:
    TForm25();

    int DocumentType() const override { return 10; }

    ui::TGroupBox GroupBox4{this, "GroupBox4", "номер талона"};
    ui::TEdit Edit100{GroupBox4, "Edit100"};  // 0
    ui::TGroupBox GroupBox5{this, "GroupBox5", "Дата"};
    ui::TMaskEdit MaskEdit2{GroupBox5, "MaskEdit2", "!99/99/00;1;_"};  // 1
    ui::TGroupBox GroupBox22{this, "GroupBox22", "Житель"};
    ui::TComboBox ComboBox16{GroupBox22, "ComboBox16"};  // 2
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Место работы"};
    ui::TComboBox ComboBox1000{GroupBox1, "ComboBox1000"};  // 3
    ui::TGroupBox GroupBox2{this, "GroupBox2", "Профессиональная вредность"};
    ui::TComboBox ComboBox2{GroupBox2, "ComboBox2"};  // 4
    ui::TGroupBox GroupBox6{this, "GroupBox6", "Страховой полис"};
    ui::TLabel Label1{GroupBox6, "Label1", "серия"};
    ui::TEdit Edit1{GroupBox6, "Edit1"};  // 5
    ui::TLabel Label2{GroupBox6, "Label2", "Дата начала"};
    ui::TMaskEdit MaskEdit1{GroupBox6, "MaskEdit1", "!99/99/00;1;_"};  // 6
    ui::TLabel Label3{GroupBox6, "Label3", "Дата конца"};
    ui::TMaskEdit MaskEdit3{GroupBox6, "MaskEdit3", "!99/99/00;1;_"};  // 7
    ui::TGroupBox GroupBox7{this, "GroupBox7", "Документ удостоверяющий личность"};
    ui::TComboBox ComboBox100{GroupBox7, "ComboBox100"};  // 8
    ui::TEdit Edit102{GroupBox7, "Edit102"};              // 9
    ui::TEdit Edit103{GroupBox7, "Edit103"};              // 10
    ui::TGroupBox GroupBox8{this, "GroupBox8", "Категория льготы"};
    ui::TComboBox ComboBox4{GroupBox8, "ComboBox4"};  // 11
    ui::TGroupBox GroupBox9{this, "GroupBox9", "Группа инвалидности"};
    ui::TComboBox ComboBox5{GroupBox9, "ComboBox5"};  // 12
    ui::TGroupBox GroupBox26{this, "GroupBox26", "Группа здоровья по допол. дисп."};
    ui::TComboBox ComboBox18{GroupBox26, "ComboBox18"};  // 13

    // Diseases of the visit (14): row numbers and the ten columns.
    ui::TGroupBox GroupBox24{this, "GroupBox24", "Диагнозы"};
    ui::TCheckListBox CheckListBox3{GroupBox24, "CheckListBox3"};
    ui::TListBox ListBox8{GroupBox24, "ListBox8"};    // ICD-10 code
    ui::TListBox ListBox9{GroupBox24, "ListBox9"};    // diagnosis
    ui::TListBox ListBox10{GroupBox24, "ListBox10"};  // specialist's code
    ui::TListBox ListBox11{GroupBox24, "ListBox11"};  // character of the disease
    ui::TListBox ListBox12{GroupBox24, "ListBox12"};  // dispensary registration
    ui::TListBox ListBox13{GroupBox24, "ListBox13"};  // reason of removal
    ui::TListBox ListBox14{GroupBox24, "ListBox14"};  // to inpatient treatment
    ui::TListBox ListBox15{GroupBox24, "ListBox15"};  // spa treatment
    ui::TListBox ListBox16{GroupBox24, "ListBox16"};  // sheet of incapacity
    ui::TListBox ListBox17{GroupBox24, "ListBox17"};  // reason of incapacity

    ui::TGroupBox GroupBox11{this, "GroupBox11", "Факторы"};
    ui::TCheckBox CheckBox5{GroupBox11, "CheckBox5", "Травма"};  // 15
    ui::TComboBox ComboBox10{GroupBox11, "ComboBox10"};          // 16
    ui::TCheckBox CheckBox1{GroupBox11, "CheckBox1", "Алкоголь"};  // 17
    ui::TComboBox ComboBox7{GroupBox11, "ComboBox7"};              // 18
    ui::TCheckBox CheckBox2{GroupBox11, "CheckBox2", "Курение"};  // 19
    ui::TComboBox ComboBox8{GroupBox11, "ComboBox8"};             // 20
    ui::TCheckBox CheckBox3{GroupBox11, "CheckBox3", "Наркотики"};  // 21
    ui::TComboBox ComboBox9{GroupBox11, "ComboBox9"};               // 22
    ui::TGroupBox GroupBox15{this, "GroupBox15", "Повод обращения"};
    ui::TComboBox ComboBox11{GroupBox15, "ComboBox11"};  // 23

    // Medical services (24): row numbers, date, service, specialist's and
    // doctor's codes.
    ui::TGroupBox GroupBox25{this, "GroupBox25", "Медицинские услуги"};
    ui::TCheckListBox CheckListBox1{GroupBox25, "CheckListBox1"};
    ui::TListBox ListBox3{GroupBox25, "ListBox3"};
    ui::TListBox ListBox5{GroupBox25, "ListBox5"};
    ui::TListBox ListBox6{GroupBox25, "ListBox6"};
    ui::TListBox ListBox7{GroupBox25, "ListBox7"};

    ui::TGroupBox GroupBox10{this, "GroupBox10", "Вид оплаты"};
    ui::TComboBox ComboBox6{GroupBox10, "ComboBox6"};  // 25
    ui::TGroupBox GroupBox16{this, "GroupBox16", "Число посещений по основным группам"};
    ui::TEdit Edit2{GroupBox16, "Edit2"};  // 26
    ui::TEdit Edit3{GroupBox16, "Edit3"};  // 27
    ui::TEdit Edit4{GroupBox16, "Edit4"};  // 28

    // Immunizations (29): row numbers, vaccination, date, disease; MaskEdit4
    // is the date input of the designed form.
    ui::TGroupBox GroupBox27{this, "GroupBox27", "Выполнена иммунизация"};
    ui::TCheckListBox CheckListBox2{GroupBox27, "CheckListBox2"};
    ui::TListBox ListBox4{GroupBox27, "ListBox4"};
    ui::TListBox ListBox1000{GroupBox27, "ListBox1000"};
    ui::TListBox ListBox2{GroupBox27, "ListBox2"};
    ui::TMaskEdit MaskEdit4{GroupBox27, "MaskEdit4", "!99/99/00;1;_"};

    ui::TGroupBox GroupBox17{this, "GroupBox17", "Дата ФЛГ"};
    ui::TMaskEdit MaskEdit6{GroupBox17, "MaskEdit6", "!99/99/00;1;_"};  // 30
    ui::TGroupBox GroupBox21{this, "GroupBox21", "Дата цитология"};
    ui::TMaskEdit MaskEdit8{GroupBox21, "MaskEdit8", "!99/99/00;1;_"};  // 31
    ui::TGroupBox GroupBox18{this, "GroupBox18", "Законченность случая"};
    ui::TComboBox ComboBox14{GroupBox18, "ComboBox14"};  // 32
    ui::TGroupBox GroupBox19{this, "GroupBox19", "Результат законченного случая"};
    ui::TComboBox ComboBox15{GroupBox19, "ComboBox15"};  // 33
    ui::TGroupBox GroupBox20{this, "GroupBox20", "Причина не законченности"};
    ui::TComboBox ComboBox17{GroupBox20, "ComboBox17"};  // 34
    ui::TGroupBox GroupBox28{this, "GroupBox28", "Дата"};
    ui::TMaskEdit MaskEdit5{GroupBox28, "MaskEdit5", "!99/99/00;1;_"};  // 35
    ui::TGroupBox GroupBox23{this, "GroupBox23", "Врач"};
    ui::TEdit Edit59{GroupBox23, "Edit59"};  // 36 to 38
    ui::TEdit Edit60{GroupBox23, "Edit60"};
    ui::TEdit Edit61{GroupBox23, "Edit61"};
    ui::TGroupBox GroupBox3{this, "GroupBox3", "Прикреплен к МУЗ"};
    ui::TComboBox ComboBox3{GroupBox3, "ComboBox3"};  // 39

protected:
    sys::TStringList ValueLines() override;
    void LoadLines(const sys::TStringList& rec) override;
    void Clear() override;
    void WriteViews() override;
    void WriteEditPage() override;

private:
    std::vector<ui::TListBox*> DiagnosisColumns();
    std::vector<ui::TListBox*> ServiceColumns();
    std::vector<ui::TListBox*> ImmunizationColumns();
};

extern TForm25* Form25;

}  // namespace wardbook
