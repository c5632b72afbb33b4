// wardbook/editors/coupon_table_editors.h: the table editors of the two
// outpatient coupons: the changes of diagnosis (TForm40) and prescription
// forms (TForm41) of the coupon 025-12/у; the diseases (TForm43), medical
// services (TForm45) and immunizations (TForm47) of the regional coupon.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/table_editor.h"

namespace wardbook {

class TForm40 : public TTableEditor {
public:
    TForm40();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Изменение диагноза", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 160};
    ui::TCheckListBox CheckListBox2{Panel1, "CheckListBox2", ui::alLeft, 60};  // "Номер"
    ui::TListBox ListBox4{Panel1, "ListBox4", ui::alLeft, 80};
    ui::TListBox ListBox6{Panel1, "ListBox6", ui::alLeft, 80};
    ui::TListBox ListBox7{Panel1, "ListBox7", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "Дата"};
    ui::TMaskEdit MaskEdit1{GroupBox1, "MaskEdit1", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TToolButton ToolButton6{ToolBar2, "ToolButton6", "МКБ-10"};
    ui::TLabel Label2{GroupBox1, "Label2", "Код МКБ"};
    ui::TEdit Edit12{GroupBox1, "Edit12"};
    ui::TLabel Label3{GroupBox1, "Label3", "Диагноз"};
    ui::TEdit Edit11{GroupBox1, "Edit11"};
};

class TForm41 : public TTableEditor {
public:
    TForm41();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Рецептурный бланк", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 160};
    ui::TCheckListBox CheckListBox2{Panel1, "CheckListBox2", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel1, "ListBox4", ui::alLeft, 80};
    ui::TListBox ListBox6{Panel1, "ListBox6", ui::alLeft, 120};
    ui::TListBox ListBox7{Panel1, "ListBox7", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "Дата"};
    ui::TMaskEdit MaskEdit1{GroupBox1, "MaskEdit1", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TLabel Label2{GroupBox1, "Label2", "Номер рецепта"};
    ui::TEdit Edit12{GroupBox1, "Edit12"};
    ui::TLabel Label3{GroupBox1, "Label3", "Серия рецепта"};
    ui::TEdit Edit11{GroupBox1, "Edit11"};
};

class TForm43 : public TTableEditor {
public:
    TForm43();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Группа здоровья", ui::alClient};
    // The ten columns in two rows of lists.
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 110};
    ui::TCheckListBox CheckListBox3{Panel1, "CheckListBox3", ui::alLeft, 60};  // "Номер"
    ui::TListBox ListBox8{Panel1, "ListBox8", ui::alLeft, 70};
    ui::TListBox ListBox9{Panel1, "ListBox9", ui::alLeft, 240};
    ui::TListBox ListBox10{Panel1, "ListBox10", ui::alLeft, 70};
    ui::TListBox ListBox11{Panel1, "ListBox11", ui::alLeft, 70};
    ui::TListBox ListBox12{Panel1, "ListBox12", ui::alClient};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alTop, 110};
    ui::TListBox ListBox13{Panel2, "ListBox13", ui::alLeft, 100};
    ui::TListBox ListBox14{Panel2, "ListBox14", ui::alLeft, 100};
    ui::TListBox ListBox15{Panel2, "ListBox15", ui::alLeft, 100};
    ui::TListBox ListBox16{Panel2, "ListBox16", ui::alLeft, 160};
    ui::TListBox ListBox17{Panel2, "ListBox17", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "МКБ"};
    ui::TEdit Edit12{GroupBox1, "Edit12"};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton4{ToolBar2, "ToolButton4", "МКБ-10"};
    ui::TLabel Label2{GroupBox1, "Label2", "Диагноз"};
    ui::TEdit Edit1{GroupBox1, "Edit1"};
    ui::TLabel Label3{GroupBox1, "Label3", "Код спец"};
    ui::TEdit Edit2{GroupBox1, "Edit2"};
    ui::TComboBox ComboBox1{GroupBox1, "ComboBox1"};
    ui::TLabel Label4{GroupBox1, "Label4", "Характер заболевания"};
    ui::TEdit Edit3{GroupBox1, "Edit3"};
    ui::TComboBox ComboBox2{GroupBox1, "ComboBox2"};
    ui::TLabel Label5{GroupBox1, "Label5", "Диспансерный учет"};
    ui::TEdit Edit4{GroupBox1, "Edit4"};
    ui::TComboBox ComboBox3{GroupBox1, "ComboBox3"};
    ui::TLabel Label6{GroupBox1, "Label6", "Причина снятия"};
    ui::TEdit Edit5{GroupBox1, "Edit5"};
    ui::TComboBox ComboBox4{GroupBox1, "ComboBox4"};
    ui::TLabel Label7{GroupBox1, "Label7", "Направление на стац лечение"};
    ui::TEdit Edit6{GroupBox1, "Edit6"};
    ui::TComboBox ComboBox5{GroupBox1, "ComboBox5"};
    ui::TLabel Label8{GroupBox1, "Label8", "Сан курортное лечение"};
    ui::TEdit Edit7{GroupBox1, "Edit7"};
    ui::TComboBox ComboBox6{GroupBox1, "ComboBox6"};
    ui::TLabel Label9{GroupBox1, "Label9", "Лист ВН"};
    ui::TEdit Edit8{GroupBox1, "Edit8"};
    ui::TLabel Label10{GroupBox1, "Label10", "Причина ВН"};
    ui::TEdit Edit9{GroupBox1, "Edit9"};
};

class TForm45 : public TTableEditor {
public:
    TForm45();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Рецептурный бланк", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 160};
    ui::TCheckListBox CheckListBox2{Panel1, "CheckListBox2", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel1, "ListBox4", ui::alLeft, 80};
    ui::TListBox ListBox6{Panel1, "ListBox6", ui::alLeft, 220};
    ui::TListBox ListBox7{Panel1, "ListBox7", ui::alLeft, 100};
    ui::TListBox ListBox1{Panel1, "ListBox1", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "Дата"};
    ui::TMaskEdit MaskEdit1{GroupBox1, "MaskEdit1", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TLabel Label2{GroupBox1, "Label2", "Наименование услуги"};
    ui::TEdit Edit12{GroupBox1, "Edit12"};
    ui::TLabel Label3{GroupBox1, "Label3", "Код специалиста"};
    ui::TEdit Edit11{GroupBox1, "Edit11"};
    ui::TLabel Label4{GroupBox1, "Label4", "Код врача"};
    ui::TEdit Edit1{GroupBox1, "Edit1"};
};

class TForm47 : public TTableEditor {
public:
    TForm47();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Выполнена иммунизация", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 160};
    ui::TCheckListBox CheckListBox2{Panel1, "CheckListBox2", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel1, "ListBox4", ui::alLeft, 120};
    ui::TListBox ListBox1000{Panel1, "ListBox1000", ui::alLeft, 80};
    ui::TListBox ListBox2{Panel1, "ListBox2", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "Вакцинация"};
    ui::TComboBox ComboBox12{GroupBox1, "ComboBox12"};
    ui::TLabel Label2{GroupBox1, "Label2", "Дата"};
    ui::TMaskEdit MaskEdit4{GroupBox1, "MaskEdit4", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TLabel Label3{GroupBox1, "Label3", "Заболевание"};
    ui::TComboBox ComboBox13{GroupBox1, "ComboBox13"};
};

extern TForm40* Form40;
extern TForm41* Form41;
extern TForm43* Form43;
extern TForm45* Form45;
extern TForm47* Form47;

}  // namespace wardbook
