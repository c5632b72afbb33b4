// wardbook/editors/card_statistics_form.h: TForm74, the statistical data of
// the open card that the card form has no place for (ambcart2.txt): benefit,
// policy, identity document, attachment to the district, death, disability,
// habits and risk groups.
#pragma once

#include <array>
#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"
#include "wardbook/editors/row_lists.h"

namespace wardbook {

class TForm74 : public ui::TForm {
public:
    TForm74();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};

    // Benefit, the patient, the identity document.
    ui::TPanel Panel1{this, "Panel1", ui::alLeft, 270};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Льготы", ui::alTop};
    ui::TCheckBox CheckBox1{GroupBox1, "CheckBox1", "Тип льгот"};
    ui::TLabel Label1{GroupBox1, "Label1", "Уровень"};
    ui::TComboBox ComboBox1{GroupBox1, "ComboBox1"};
    ui::TLabel Label2{GroupBox1, "Label2", "Категория льготы"};
    ui::TComboBox ComboBox4{GroupBox1, "ComboBox4"};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Пациент", ui::alTop};
    ui::TLabel Label3{GroupBox2, "Label3", "Код пациента"};
    ui::TEdit Edit100{GroupBox2, "Edit100"};
    ui::TLabel Label4{GroupBox2, "Label4", "Житель"};
    ui::TComboBox ComboBox2{GroupBox2, "ComboBox2"};
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3", "Документ удостоверяющий личность", ui::alTop};
    ui::TLabel Label10{GroupBox3, "Label10", "вид"};
    ui::TComboBox ComboBox100{GroupBox3, "ComboBox100"};
    ui::TLabel Label5{GroupBox3, "Label5", "серия"};
    ui::TEdit Edit102{GroupBox3, "Edit102"};
    ui::TLabel Label6{GroupBox3, "Label6", "номер"};
    ui::TEdit Edit103{GroupBox3, "Edit103"};

    // The policy and the attachment to the district.
    ui::TPanel Panel2{this, "Panel2", ui::alLeft, 250};
    ui::TGroupBox GroupBox4{Panel2, "GroupBox4", "Страховой полис", ui::alTop};
    ui::TPanel Panel5{GroupBox4, "Panel5", ui::alTop};
    ui::TLabel Label7{Panel5, "Label7", "серия"};
    ui::TEdit Edit1{Panel5, "Edit1"};
    ui::TGroupBox GroupBox5{GroupBox4, "GroupBox5", "Дата постановки", ui::alTop};
    ui::TToolBar ToolBar2{GroupBox5, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton3{ToolBar2, "ToolButton3", "Календарь"};
    ui::TMaskEdit MaskEdit1{GroupBox5, "MaskEdit1", "!99/99/00;1;_"};
    ui::TGroupBox GroupBox6{GroupBox4, "GroupBox6", "Дата снятия", ui::alTop};
    ui::TToolBar ToolBar3{GroupBox6, "ToolBar3", ui::alTop, 30};
    ui::TToolButton ToolButton4{ToolBar3, "ToolButton4", "Календарь"};
    ui::TMaskEdit MaskEdit3{GroupBox6, "MaskEdit3", "!99/99/00;1;_"};
    ui::TGroupBox GroupBox7{Panel2, "GroupBox7", "Прикрепление к участку", ui::alTop};
    ui::TGroupBox GroupBox8{GroupBox7, "GroupBox8", "Дата постановки на учет", ui::alTop};
    ui::TToolBar ToolBar4{GroupBox8, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton5{ToolBar4, "ToolButton5", "Календарь"};
    ui::TMaskEdit MaskEdit2{GroupBox8, "MaskEdit2", "!99/99/00;1;_"};
    ui::TGroupBox GroupBox9{GroupBox7, "GroupBox9", "Дата снятия с учета", ui::alTop};
    ui::TToolBar ToolBar5{GroupBox9, "ToolBar5", ui::alTop, 30};
    ui::TToolButton ToolButton6{ToolBar5, "ToolButton6", "Календарь"};
    ui::TMaskEdit MaskEdit4{GroupBox9, "MaskEdit4", "!99/99/00;1;_"};

    // Disability and death.
    ui::TPanel Panel3{this, "Panel3", ui::alLeft, 270};
    ui::TGroupBox GroupBox10{Panel3, "GroupBox10", "Дата постановки на инвалидность", ui::alTop};
    ui::TToolBar ToolBar6{GroupBox10, "ToolBar6", ui::alTop, 30};
    ui::TToolButton ToolButton7{ToolBar6, "ToolButton7", "Календарь"};
    ui::TMaskEdit MaskEdit5{GroupBox10, "MaskEdit5", "!99/99/00;1;_"};
    ui::TGroupBox GroupBox11{Panel3, "GroupBox11", "Диагноз по инвалидности", ui::alTop};
    ui::TToolBar ToolBar7{GroupBox11, "ToolBar7", ui::alTop, 30};
    ui::TToolButton ToolButton9{ToolBar7, "ToolButton9", "МКБ-10"};
    ui::TLabel Label8{GroupBox11, "Label8", "код"};
    ui::TEdit Edit2{GroupBox11, "Edit2"};
    ui::TLabel Label9{GroupBox11, "Label9", "диагноз"};
    ui::TEdit Edit3{GroupBox11, "Edit3"};
    ui::TGroupBox GroupBox12{Panel3, "GroupBox12", "Дата смерти", ui::alTop};
    ui::TToolBar ToolBar8{GroupBox12, "ToolBar8", ui::alTop, 30};
    ui::TToolButton ToolButton8{ToolBar8, "ToolButton8", "Календарь"};
    ui::TMaskEdit MaskEdit6{GroupBox12, "MaskEdit6", "!99/99/00;1;_"};
    ui::TCheckBox CheckBox5{GroupBox12, "CheckBox5", "Умер на дому"};
    ui::TGroupBox GroupBox13{Panel3, "GroupBox13", "Прочее", ui::alTop};
    ui::TCheckBox CheckBox6{GroupBox13, "CheckBox6", "Пенсионер"};
    ui::TCheckBox CheckBox7{GroupBox13, "CheckBox7", "Произв. вредность"};

    // Habits and risk groups.
    ui::TPanel Panel4{this, "Panel4", ui::alClient};
    ui::TGroupBox GroupBox14{Panel4, "GroupBox14", "Алкоголь", ui::alTop};
    ui::TCheckBox CheckBox2{GroupBox14, "CheckBox2", "Употребляет"};
    ui::TLabel Label11{GroupBox14, "Label11", "группа"};
    ui::TComboBox ComboBox7{GroupBox14, "ComboBox7"};
    ui::TGroupBox GroupBox15{Panel4, "GroupBox15", "Курение", ui::alTop};
    ui::TCheckBox CheckBox3{GroupBox15, "CheckBox3", "Курит"};
    ui::TLabel Label12{GroupBox15, "Label12", "группа"};
    ui::TComboBox ComboBox8{GroupBox15, "ComboBox8"};
    ui::TGroupBox GroupBox16{Panel4, "GroupBox16", "Наркотики", ui::alTop};
    ui::TCheckBox CheckBox4{GroupBox16, "CheckBox4", "Зависит"};
    ui::TLabel Label13{GroupBox16, "Label13", "группа"};
    ui::TComboBox ComboBox9{GroupBox16, "ComboBox9"};
    ui::TGroupBox GroupBox17{Panel4, "GroupBox17", "Группа риска", ui::alClient};
    ui::TCheckListBox CheckListBox1{GroupBox17, "CheckListBox1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};

    // The controls from the lines of an ambcart2.txt (missing lines read as
    // empty) / the 31 lines from the controls.
    void ShowLines(const sys::TStringList& lines);
    void StoredLines(sys::TStringList& lines) const;
    // The controls at the values of a new file.
    void ResetToDefaults();

    void ToolButton2Click();  // "Вставить"
    void ToolButton9Click();  // ICD-10 picker, slot 21

private:
    void ActLoadExecute();
    void ActSaveExecute();
    // The six date boxes in the order of their stored lines 6, 7, 11, 12, 13, 14.
    std::array<TStoredMaskText, 6> dates_;
    std::array<ui::TMaskEdit*, 6> DateBoxes();
};

extern TForm74* Form74;

// <ProgramFolder>\Basehtm\ambcart2.txt.
std::string WorkingStatExtraFile();

}  // namespace wardbook
