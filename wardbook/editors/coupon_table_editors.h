// wardbook/editors/coupon_table_editors.h: the table editors of the two
// outpatient coupons: the changes of diagnosis (TForm40) and prescription
// forms (TForm41) of the coupon 025-12/у; the diseases (TForm43), medical
// services (TForm45) and immunizations (TForm47) of the regional coupon.
// Each shows its columns side by side under their headings, and below them
// the inputs of a row with the buttons of their pickers.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/table_editor.h"

namespace wardbook {

class TForm40 : public TTableEditor {
public:
    TForm40();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Изменение диагноза", ui::alClient};
    ui::TPanel Panel4{GroupBox1, "Panel4", ui::alTop, 20};
    ui::TLabel Label4{Panel4, "Label4", "Номер", ui::alLeft, 60};
    ui::TLabel Label5{Panel4, "Label5", "Дата", ui::alLeft, 80};
    ui::TLabel Label6{Panel4, "Label6", "Код МКБ", ui::alLeft, 80};
    ui::TLabel Label7{Panel4, "Label7", "Диагноз", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 140};
    ui::TCheckListBox CheckListBox2{Panel1, "CheckListBox2", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel1, "ListBox4", ui::alLeft, 80};
    ui::TListBox ListBox6{Panel1, "ListBox6", ui::alLeft, 80};
    ui::TListBox ListBox7{Panel1, "ListBox7", ui::alClient};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alTop, 30};
    ui::TLabel Label1{Panel2, "Label1", "Дата", ui::alLeft, 100};
    ui::TMaskEdit MaskEdit1{Panel2, "MaskEdit1", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar2{Panel2, "ToolBar2", ui::alLeft, 100};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TPanel Panel3{GroupBox1, "Panel3", ui::alTop, 30};
    ui::TLabel Label2{Panel3, "Label2", "Код МКБ", ui::alLeft, 100};
    ui::TEdit Edit12{Panel3, "Edit12", ui::alLeft, 80};
    ui::TToolBar ToolBar3{Panel3, "ToolBar3", ui::alLeft, 100};
    ui::TToolButton ToolButton6{ToolBar3, "ToolButton6", "МКБ-10"};
    ui::TLabel Label3{GroupBox1, "Label3", "Диагноз"};
    ui::TEdit Edit11{GroupBox1, "Edit11"};
};

class TForm41 : public TTableEditor {
public:
    TForm41();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Рецептурный бланк", ui::alClient};
    ui::TPanel Panel4{GroupBox1, "Panel4", ui::alTop, 20};
    ui::TLabel Label4{Panel4, "Label4", "Номер", ui::alLeft, 60};
    ui::TLabel Label5{Panel4, "Label5", "Дата", ui::alLeft, 80};
    ui::TLabel Label6{Panel4, "Label6", "Номер рецепта", ui::alLeft, 120};
    ui::TLabel Label7{Panel4, "Label7", "Серия рецепта", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 140};
    ui::TCheckListBox CheckListBox2{Panel1, "CheckListBox2", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel1, "ListBox4", ui::alLeft, 80};
    ui::TListBox ListBox6{Panel1, "ListBox6", ui::alLeft, 120};
    ui::TListBox ListBox7{Panel1, "ListBox7", ui::alClient};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alTop, 30};
    ui::TLabel Label1{Panel2, "Label1", "Дата", ui::alLeft, 120};
    ui::TMaskEdit MaskEdit1{Panel2, "MaskEdit1", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar2{Panel2, "ToolBar2", ui::alLeft, 100};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TLabel Label2{GroupBox1, "Label2", "Номер рецепта"};
    ui::TEdit Edit12{GroupBox1, "Edit12"};
    ui::TLabel Label3{GroupBox1, "Label3", "Серия рецепта"};
    ui::TEdit Edit11{GroupBox1, "Edit11"};
};

// The diseases: ten columns in two rows of lists; six inputs take a code
// from the list beside them.
class TForm43 : public TTableEditor {
public:
    TForm43();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Группа здоровья", ui::alClient};
    ui::TPanel Panel4{GroupBox1, "Panel4", ui::alTop, 20};
    ui::TLabel Label11{Panel4, "Label11", "Номер", ui::alLeft, 60};
    ui::TLabel Label12{Panel4, "Label12", "МКБ", ui::alLeft, 70};
    ui::TLabel Label13{Panel4, "Label13", "Диагноз", ui::alLeft, 240};
    ui::TLabel Label14{Panel4, "Label14", "Код спец", ui::alLeft, 70};
    ui::TLabel Label15{Panel4, "Label15", "Характер", ui::alLeft, 70};
    ui::TLabel Label16{Panel4, "Label16", "Диспансерный учет", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 100};
    ui::TCheckListBox CheckListBox3{Panel1, "CheckListBox3", ui::alLeft, 60};
    ui::TListBox ListBox8{Panel1, "ListBox8", ui::alLeft, 70};
    ui::TListBox ListBox9{Panel1, "ListBox9", ui::alLeft, 240};
    ui::TListBox ListBox10{Panel1, "ListBox10", ui::alLeft, 70};
    ui::TListBox ListBox11{Panel1, "ListBox11", ui::alLeft, 70};
    ui::TListBox ListBox12{Panel1, "ListBox12", ui::alClient};
    ui::TPanel Panel5{GroupBox1, "Panel5", ui::alTop, 20};
    ui::TLabel Label17{Panel5, "Label17", "Причина снятия", ui::alLeft, 130};
    ui::TLabel Label18{Panel5, "Label18", "Стац лечение", ui::alLeft, 130};
    ui::TLabel Label19{Panel5, "Label19", "Сан курортное", ui::alLeft, 130};
    ui::TLabel Label20{Panel5, "Label20", "Лист ВН", ui::alLeft, 170};
    ui::TLabel Label21{Panel5, "Label21", "Причина ВН", ui::alClient};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alTop, 100};
    ui::TListBox ListBox13{Panel2, "ListBox13", ui::alLeft, 130};
    ui::TListBox ListBox14{Panel2, "ListBox14", ui::alLeft, 130};
    ui::TListBox ListBox15{Panel2, "ListBox15", ui::alLeft, 130};
    ui::TListBox ListBox16{Panel2, "ListBox16", ui::alLeft, 170};
    ui::TListBox ListBox17{Panel2, "ListBox17", ui::alClient};

    ui::TPanel Panel3{GroupBox1, "Panel3", ui::alTop, 30};
    ui::TLabel Label1{Panel3, "Label1", "МКБ", ui::alLeft, 200};
    ui::TEdit Edit12{Panel3, "Edit12", ui::alLeft, 80};
    ui::TToolBar ToolBar2{Panel3, "ToolBar2", ui::alLeft, 100};
    ui::TToolButton ToolButton4{ToolBar2, "ToolButton4", "МКБ-10"};
    ui::TPanel Panel6{GroupBox1, "Panel6", ui::alTop, 30};
    ui::TLabel Label2{Panel6, "Label2", "Диагноз", ui::alLeft, 200};
    ui::TEdit Edit1{Panel6, "Edit1", ui::alClient};
    ui::TPanel Panel7{GroupBox1, "Panel7", ui::alTop, 30};
    ui::TLabel Label3{Panel7, "Label3", "Код спец", ui::alLeft, 200};
    ui::TEdit Edit2{Panel7, "Edit2", ui::alLeft, 80};
    ui::TComboBox ComboBox1{Panel7, "ComboBox1", ui::alLeft, 60};
    ui::TPanel Panel8{GroupBox1, "Panel8", ui::alTop, 30};
    ui::TLabel Label4{Panel8, "Label4", "Характер заболевания", ui::alLeft, 200};
    ui::TEdit Edit3{Panel8, "Edit3", ui::alLeft, 80};
    ui::TComboBox ComboBox2{Panel8, "ComboBox2", ui::alLeft, 60};
    ui::TPanel Panel9{GroupBox1, "Panel9", ui::alTop, 30};
    ui::TLabel Label5{Panel9, "Label5", "Диспансерный учет", ui::alLeft, 200};
    ui::TEdit Edit4{Panel9, "Edit4", ui::alLeft, 80};
    ui::TComboBox ComboBox3{Panel9, "ComboBox3", ui::alLeft, 60};
    ui::TPanel Panel10{GroupBox1, "Panel10", ui::alTop, 30};
    ui::TLabel Label6{Panel10, "Label6", "Причина снятия", ui::alLeft, 200};
    ui::TEdit Edit5{Panel10, "Edit5", ui::alLeft, 80};
    ui::TComboBox ComboBox4{Panel10, "ComboBox4", ui::alLeft, 60};
    ui::TPanel Panel11{GroupBox1, "Panel11", ui::alTop, 30};
    ui::TLabel Label7{Panel11, "Label7", "Направление на стац лечение", ui::alLeft, 200};
    ui::TEdit Edit6{Panel11, "Edit6", ui::alLeft, 80};
    ui::TComboBox ComboBox5{Panel11, "ComboBox5", ui::alLeft, 60};
    ui::TPanel Panel12{GroupBox1, "Panel12", ui::alTop, 30};
    ui::TLabel Label8{Panel12, "Label8", "Сан курортное лечение", ui::alLeft, 200};
    ui::TEdit Edit7{Panel12, "Edit7", ui::alLeft, 80};
    ui::TComboBox ComboBox6{Panel12, "ComboBox6", ui::alLeft, 60};
    ui::TPanel Panel13{GroupBox1, "Panel13", ui::alTop, 30};
    ui::TLabel Label9{Panel13, "Label9", "Лист ВН", ui::alLeft, 200};
    ui::TEdit Edit8{Panel13, "Edit8", ui::alClient};
    ui::TPanel Panel14{GroupBox1, "Panel14", ui::alTop, 30};
    ui::TLabel Label10{Panel14, "Label10", "Причина ВН", ui::alLeft, 200};
    ui::TEdit Edit9{Panel14, "Edit9", ui::alClient};
};

class TForm45 : public TTableEditor {
public:
    TForm45();
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Рецептурный бланк", ui::alClient};
    ui::TPanel Panel4{GroupBox1, "Panel4", ui::alTop, 20};
    ui::TLabel Label5{Panel4, "Label5", "Номер", ui::alLeft, 60};
    ui::TLabel Label6{Panel4, "Label6", "Дата", ui::alLeft, 80};
    ui::TLabel Label7{Panel4, "Label7", "Наименование услуги", ui::alLeft, 220};
    ui::TLabel Label8{Panel4, "Label8", "Код специалиста", ui::alLeft, 120};
    ui::TLabel Label9{Panel4, "Label9", "Код врача", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 140};
    ui::TCheckListBox CheckListBox2{Panel1, "CheckListBox2", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel1, "ListBox4", ui::alLeft, 80};
    ui::TListBox ListBox6{Panel1, "ListBox6", ui::alLeft, 220};
    ui::TListBox ListBox7{Panel1, "ListBox7", ui::alLeft, 120};
    ui::TListBox ListBox1{Panel1, "ListBox1", ui::alClient};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alTop, 30};
    ui::TLabel Label1{Panel2, "Label1", "Дата", ui::alLeft, 150};
    ui::TMaskEdit MaskEdit1{Panel2, "MaskEdit1", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar2{Panel2, "ToolBar2", ui::alLeft, 100};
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
    ui::TPanel Panel4{GroupBox1, "Panel4", ui::alTop, 20};
    ui::TLabel Label4{Panel4, "Label4", "Номер", ui::alLeft, 60};
    ui::TLabel Label5{Panel4, "Label5", "Вакцинация", ui::alLeft, 120};
    ui::TLabel Label6{Panel4, "Label6", "Дата", ui::alLeft, 80};
    ui::TLabel Label7{Panel4, "Label7", "Заболевание", ui::alClient};
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alTop, 140};
    ui::TCheckListBox CheckListBox2{Panel1, "CheckListBox2", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel1, "ListBox4", ui::alLeft, 120};
    ui::TListBox ListBox1000{Panel1, "ListBox1000", ui::alLeft, 80};
    ui::TListBox ListBox2{Panel1, "ListBox2", ui::alClient};
    ui::TPanel Panel3{GroupBox1, "Panel3", ui::alTop, 30};
    ui::TLabel Label1{Panel3, "Label1", "Вакцинация", ui::alLeft, 120};
    ui::TComboBox ComboBox12{Panel3, "ComboBox12", ui::alLeft, 160};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alTop, 30};
    ui::TLabel Label2{Panel2, "Label2", "Дата", ui::alLeft, 120};
    ui::TMaskEdit MaskEdit4{Panel2, "MaskEdit4", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar2{Panel2, "ToolBar2", ui::alLeft, 100};
    ui::TToolButton ToolButton21{ToolBar2, "ToolButton21", "Календарь"};
    ui::TPanel Panel5{GroupBox1, "Panel5", ui::alTop, 30};
    ui::TLabel Label3{Panel5, "Label3", "Заболевание", ui::alLeft, 120};
    ui::TComboBox ComboBox13{Panel5, "ComboBox13", ui::alLeft, 160};
};

extern TForm40* Form40;
extern TForm41* Form41;
extern TForm43* Form43;
extern TForm45* Form45;
extern TForm47* Form47;

}  // namespace wardbook
