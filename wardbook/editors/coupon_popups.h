// wardbook/editors/coupon_popups.h: the field popups of the two outpatient
// coupons: a choice with its text (TForm37), the specialist (TForm38) and
// the diagnoses (TForm39) of the coupon 025-12/у; the insurance policy
// (TForm42), the flagged choices (TForm44) and the visits by groups
// (TForm46) of the regional coupon. Each writes into its coupon holder,
// fires its save button and returns the workspace browser to the section.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

// What every one of these popups has on top.
class TCouponPopup : public ui::TForm {
public:
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    virtual void ToolButton1Click() = 0;

protected:
    TCouponPopup(const std::string& className, const std::string& caption);
};

// A choice and the text that goes with it; the slot in ComboBox1's Tag
// (0 social status and its code, 1 sex and age of the person cared for).
class TForm37 : public TCouponPopup {
public:
    TForm37();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "", ui::alClient};
    ui::TComboBox ComboBox1{GroupBox1, "ComboBox1"};
    ui::TLabel Label1{GroupBox1, "Label1"};
    ui::TEdit Edit1{GroupBox1, "Edit1"};
    void ToolButton1Click() override;
};

// The specialist (Tag 0) or the nurse (Tag 1) of the coupon.
class TForm38 : public TCouponPopup {
public:
    TForm38();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Специалист", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 30};
    ui::TToolBar ToolBar2{Panel1, "ToolBar2", ui::alLeft, 100};
    ui::TToolButton ToolButton254{ToolBar2, "ToolButton254", "Врачи"};
    ui::TCheckBox CheckBox1{GroupBox1, "CheckBox1", "медсестра"};
    ui::TLabel Label1{GroupBox1, "Label1", "Фамилия"};
    ui::TEdit Edit59{GroupBox1, "Edit59"};
    ui::TLabel Label2{GroupBox1, "Label2", "Имя"};
    ui::TEdit Edit60{GroupBox1, "Edit60"};
    ui::TLabel Label3{GroupBox1, "Label3", "Отчество"};
    ui::TEdit Edit61{GroupBox1, "Edit61"};
    ui::TLabel Label4{GroupBox1, "Label4", "Код"};
    ui::TEdit Edit3{GroupBox1, "Edit3"};
    void ToolButton1Click() override;
    void ToolButton254Click();  // the doctor picker, its role 6
};

// The main diagnosis with the injury (Tag 0) or the concomitant one (Tag 1).
class TForm39 : public TCouponPopup {
public:
    TForm39();
    ui::TCheckBox CheckBox4{this, "CheckBox4", "Наличие сопутствующего заболевания"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Диагноз"};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 30};
    ui::TLabel Label2{Panel1, "Label2", "Код МКБ", ui::alLeft, 100};
    ui::TEdit Edit119{Panel1, "Edit119", ui::alLeft, 80};
    ui::TToolBar ToolBar2{Panel1, "ToolBar2", ui::alLeft, 100};
    ui::TToolButton ToolButton4{ToolBar2, "ToolButton4", "МКБ-10"};
    ui::TLabel Label1{GroupBox1, "Label1", "Наименование"};
    ui::TEdit Edit118{GroupBox1, "Edit118"};
    ui::TGroupBox GroupBox2{this, "GroupBox2", "Код медицинской услуги"};
    ui::TEdit Edit7{GroupBox2, "Edit7"};
    ui::TGroupBox GroupBox3{this, "GroupBox3", "Характер заболевания"};
    ui::TComboBox ComboBox8{GroupBox3, "ComboBox8"};
    ui::TGroupBox GroupBox4{this, "GroupBox4", "Диспансерный учет"};
    ui::TComboBox ComboBox9{GroupBox4, "ComboBox9"};
    ui::TGroupBox GroupBox13{this, "GroupBox13", "Травма"};
    ui::TCheckBox CheckBox5{GroupBox13, "CheckBox5", "Наличие травмы"};
    ui::TComboBox ComboBox10{GroupBox13, "ComboBox10"};
    void ToolButton1Click() override;
    void ToolButton4Click();  // the diagnosis picker, slot 10
};

// The insurance policy of the regional coupon.
class TForm42 : public TCouponPopup {
public:
    TForm42();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Страховой полис", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 30};
    ui::TLabel Label1{Panel1, "Label1", "серия", ui::alLeft, 100};
    ui::TEdit Edit1{Panel1, "Edit1", ui::alLeft, 120};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alTop, 30};
    ui::TLabel Label2{Panel2, "Label2", "Дата начала", ui::alLeft, 100};
    ui::TMaskEdit MaskEdit1{Panel2, "MaskEdit1", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar2{Panel2, "ToolBar2", ui::alLeft, 100};
    ui::TToolButton ToolButton3{ToolBar2, "ToolButton3", "Календарь"};
    ui::TPanel Panel3{GroupBox1, "Panel3", ui::alTop, 30};
    ui::TLabel Label3{Panel3, "Label3", "Дата конца", ui::alLeft, 100};
    ui::TMaskEdit MaskEdit3{Panel3, "MaskEdit3", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar3{Panel3, "ToolBar3", ui::alLeft, 100};
    ui::TToolButton ToolButton4{ToolBar3, "ToolButton4", "Календарь"};
    void ToolButton1Click() override;
};

// A kind and whether it is filled in (Tag 0 injury, 1 alcohol, 2 smoking,
// 3 drugs) on the regional coupon.
class TForm44 : public TCouponPopup {
public:
    TForm44();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "", ui::alClient};
    ui::TComboBox ComboBox1{GroupBox1, "ComboBox1"};
    ui::TCheckBox CheckBox1{GroupBox1, "CheckBox1", "Заполнять, не заполнять"};
    void ToolButton1Click() override;
};

// The numbers of visits by the main groups of the regional coupon.
class TForm46 : public TCouponPopup {
public:
    TForm46();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Число посещений по основным группам", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "А"};
    ui::TEdit Edit2{GroupBox1, "Edit2"};
    ui::TLabel Label2{GroupBox1, "Label2", "Б"};
    ui::TEdit Edit3{GroupBox1, "Edit3"};
    ui::TLabel Label3{GroupBox1, "Label3", "В"};
    ui::TEdit Edit4{GroupBox1, "Edit4"};
    void ToolButton1Click() override;
};

extern TForm37* Form37;
extern TForm38* Form38;
extern TForm39* Form39;
extern TForm42* Form42;
extern TForm44* Form44;
extern TForm46* Form46;

}  // namespace wardbook
