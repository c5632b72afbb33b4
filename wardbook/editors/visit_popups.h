// wardbook/editors/visit_popups.h: the small popups of the visit record's
// fields: indicators TForm61, regime TForm54, diet TForm55, the two
// signature flags TForm71, specialists TForm62, the examination times
// TForm35 (also the operation's times) and the diary data TForm70.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

// Check-all and invert of a check list; nothing on an empty list.
void CheckAllItems(ui::TCheckListBox& list);
void InvertItems(ui::TCheckListBox& list);

// TForm61: temperature, blood pressure and pulse.
class TForm61 : public ui::TForm {
public:
    TForm61();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Медицинские показатели больного", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "Температура"};
    ui::TEdit Edit103{GroupBox1, "Edit103"};
    ui::TLabel Label2{GroupBox1, "Label2", "Артериальное давление, верхнее"};
    ui::TEdit Edit104{GroupBox1, "Edit104"};
    ui::TLabel Label3{GroupBox1, "Label3", "Артериальное давление, нижнее"};
    ui::TEdit Edit105{GroupBox1, "Edit105"};
    ui::TLabel Label4{GroupBox1, "Label4", "Пульс"};
    ui::TEdit Edit106{GroupBox1, "Edit106"};

    // A value that is no number is refused with a message naming its field.
    void ToolButton1Click();
};

// TForm54: the observation regime.
class TForm54 : public ui::TForm {
public:
    TForm54();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TPanel Panel1{this, "Panel1", ui::alLeft, 330};
    ui::TRadioGroup RadioGroup5{Panel1, "RadioGroup5", "Режим наблюдения", ui::alTop, 180};
    ui::TRadioGroup RadioGroup6{Panel1, "RadioGroup6", "Режим наблюдения (уточнение)", ui::alClient};
    ui::TPanel Panel2{this, "Panel2", ui::alClient};
    ui::TGroupBox GroupBox1{Panel2, "GroupBox1", "Измерение", ui::alTop, 150};
    ui::TCheckListBox CheckListBox4{GroupBox1, "CheckListBox4"};
    ui::TSpeedButton SpeedButton1{GroupBox1, "SpeedButton1", "Выделить все"};
    ui::TSpeedButton SpeedButton2{GroupBox1, "SpeedButton2", "Инвертировать"};
    ui::TLabel Label1{GroupBox1, "Label1", "с"};
    ui::TEdit Edit56{GroupBox1, "Edit56"};
    ui::TLabel Label2{GroupBox1, "Label2", "до"};
    ui::TEdit Edit57{GroupBox1, "Edit57"};
    ui::TGroupBox GroupBox2{Panel2, "GroupBox2", "Наблюдение за", ui::alTop, 110};
    ui::TCheckListBox CheckListBox5{GroupBox2, "CheckListBox5"};
    ui::TSpeedButton SpeedButton3{GroupBox2, "SpeedButton3", "Выделить все"};
    ui::TSpeedButton SpeedButton4{GroupBox2, "SpeedButton4", "Инвертировать"};
    ui::TGroupBox GroupBox3{Panel2, "GroupBox3", "Наблюдение за", ui::alClient};
    ui::TCheckListBox CheckListBox6{GroupBox3, "CheckListBox6"};
    ui::TSpeedButton SpeedButton5{GroupBox3, "SpeedButton5", "Выделить все"};
    ui::TSpeedButton SpeedButton6{GroupBox3, "SpeedButton6", "Инвертировать"};

    // The refinement list of the chosen regime.
    void RadioGroup5Click();
    // Only under slot 1; with another Tag nothing happens and it stays open.
    void ToolButton1Click();
};

// TForm55: the diet group and its table.
class TForm55 : public ui::TForm {
public:
    TForm55();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TRadioGroup RadioGroup8{this, "RadioGroup8", "Группа", ui::alLeft, 220};
    ui::TRadioGroup RadioGroup3{this, "RadioGroup3", "Стол", ui::alClient};

    // The tables of the chosen group.
    void RadioGroup8Click();
    // Only under slot 1; with another Tag nothing happens and it stays open.
    void ToolButton1Click();
};

// TForm71: one flag of the visit (slot 1 the plan of patient management,
// slot 0 the flag the visit labels "Отправлен в стационар"); it writes
// whenever it closes.
class TForm71 : public ui::TForm {
public:
    TForm71();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TCheckBox CheckBox1{this, "CheckBox1"};

private:
    void FormClose();
};

// TForm62: the specialists to be consulted (slot 0 the visit, slot 1 the
// specialist entry of the year epicrisis' consultations).
class TForm62 : public ui::TForm {
public:
    TForm62();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Выделить все"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Инвертировать"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Закрыть"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Специалисты", ui::alClient};
    ui::TCheckListBox CheckListBox15{GroupBox1, "CheckListBox15", ui::alClient};

    // What the year epicrisis' button does: slot 1, the visit's specialist
    // list with nothing ticked, shown modally.
    void OpenForYearEpicrisis();
    void ToolButton1Click();
};

// TForm35: a time ("!90:00;1;_"), written back whenever it closes.
class TForm35 : public ui::TForm {
public:
    TForm35();

    ui::TLabel Label1{this, "Label1", "Время"};
    ui::TMaskEdit MaskEdit2{this, "MaskEdit2", "!90:00;1;_"};

    // Where slot n writes; a default row for a slot it does not list.
    static TInsertTarget Target(int slot);

private:
    void FormClose();
};

// TForm70: the data of the doctor's diary 039.
class TForm70 : public ui::TForm {
public:
    TForm70();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TCheckBox CheckBox2{ToolBar1, "CheckBox2", "Печатать/не печатать"};

    // Three rows of groups, so long items show whole on a small screen.
    ui::TPanel Panel1{this, "Panel1", ui::alTop, 180};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Манипуляции", ui::alLeft, 320};
    ui::TCheckListBox CheckListBox8{GroupBox1, "CheckListBox8"};
    ui::TSpeedButton SpeedButton1{GroupBox1, "SpeedButton1", "Выделить все"};
    ui::TSpeedButton SpeedButton2{GroupBox1, "SpeedButton2", "Инвертировать"};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Наблюдения", ui::alLeft, 320};
    ui::TCheckListBox CheckListBox9{GroupBox2, "CheckListBox9"};
    ui::TSpeedButton SpeedButton3{GroupBox2, "SpeedButton3", "Выделить все"};
    ui::TSpeedButton SpeedButton4{GroupBox2, "SpeedButton4", "Инвертировать"};
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3", "Мероприятия", ui::alClient};
    ui::TCheckListBox CheckListBox13{GroupBox3, "CheckListBox13"};
    ui::TSpeedButton SpeedButton5{GroupBox3, "SpeedButton5", "Выделить все"};
    ui::TSpeedButton SpeedButton6{GroupBox3, "SpeedButton6", "Инвертировать"};

    ui::TPanel Panel2{this, "Panel2", ui::alTop, 200};
    ui::TGroupBox GroupBox4{Panel2, "GroupBox4", "Скорая помощь", ui::alLeft, 320};
    ui::TCheckListBox CheckListBox10{GroupBox4, "CheckListBox10"};
    ui::TSpeedButton SpeedButton7{GroupBox4, "SpeedButton7", "Выделить все"};
    ui::TSpeedButton SpeedButton8{GroupBox4, "SpeedButton8", "Инвертировать"};
    ui::TCheckBox CheckBox34{GroupBox4, "CheckBox34", "Отправлен в стационар"};
    ui::TGroupBox GroupBox5{Panel2, "GroupBox5", "Домашние осмотры", ui::alLeft, 320};
    ui::TCheckListBox CheckListBox16{GroupBox5, "CheckListBox16"};
    ui::TSpeedButton SpeedButton9{GroupBox5, "SpeedButton9", "Выделить все"};
    ui::TSpeedButton SpeedButton10{GroupBox5, "SpeedButton10", "Инвертировать"};
    ui::TGroupBox GroupBox6{Panel2, "GroupBox6", "Вид заболевания", ui::alClient};
    ui::TCheckListBox CheckListBox17{GroupBox6, "CheckListBox17"};
    ui::TSpeedButton SpeedButton11{GroupBox6, "SpeedButton11", "Выделить все"};
    ui::TSpeedButton SpeedButton12{GroupBox6, "SpeedButton12", "Инвертировать"};

    ui::TPanel Panel3{this, "Panel3", ui::alClient};
    ui::TGroupBox GroupBox7{Panel3, "GroupBox7", "Прививки", ui::alLeft, 320};
    ui::TCheckListBox CheckListBox18{GroupBox7, "CheckListBox18"};
    ui::TSpeedButton SpeedButton13{GroupBox7, "SpeedButton13", "Выделить все"};
    ui::TSpeedButton SpeedButton14{GroupBox7, "SpeedButton14", "Инвертировать"};
    ui::TGroupBox GroupBox8{Panel3, "GroupBox8", "Процедуры", ui::alLeft, 320};
    ui::TCheckListBox CheckListBox19{GroupBox8, "CheckListBox19"};
    ui::TSpeedButton SpeedButton15{GroupBox8, "SpeedButton15", "Выделить все"};
    ui::TSpeedButton SpeedButton16{GroupBox8, "SpeedButton16", "Инвертировать"};

    // The eight lists in the order of the record's lines 32 to 39.
    ui::TCheckListBox* DiaryList(int k);
    void ToolButton1Click();
};

extern TForm61* Form61;
extern TForm54* Form54;
extern TForm55* Form55;
extern TForm71* Form71;
extern TForm62* Form62;
extern TForm35* Form35;
extern TForm70* Form70;

}  // namespace wardbook
