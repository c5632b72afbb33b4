// wardbook/documents/control_card_form.h: TForm15, the hidden holder of the
// dispensary control card 030/у-04 (type 8) whose controls the card's
// editors fill.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/documents/holder_form.h"

namespace wardbook {

class TForm15 : public TDocumentHolder {
public:
    TForm15();

    int DocumentType() const override;

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};  // SaveTrigger
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Контрольная карта"};
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Записи"};  // the hidden second page

    // Lines 0 to 5.
    ui::TGroupBox GroupBox1{TabSheet1, "GroupBox1", "Дата взятия на учет"};
    ui::TMaskEdit MaskEdit1{GroupBox1, "MaskEdit1", "!99/99/00;1;_"};
    ui::TGroupBox GroupBox2{TabSheet1, "GroupBox2", "Заболевание выявленно"};
    ui::TCheckBox CheckBox2{GroupBox2, "CheckBox2"};
    ui::TComboBox ComboBox10{GroupBox2, "ComboBox10"};
    ui::TGroupBox GroupBox3{TabSheet1, "GroupBox3", "Диагноз установлен впервые в жизни"};
    ui::TCheckBox CheckBox1{GroupBox3, "CheckBox1"};
    ui::TMaskEdit MaskEdit3{GroupBox3, "MaskEdit3", "!99/99/00;1;_"};
    ui::TGroupBox GroupBox4{TabSheet1, "GroupBox4", "Дата снятия с учета"};
    ui::TMaskEdit MaskEdit2{GroupBox4, "MaskEdit2", "!99/99/00;1;_"};
    // Lines 6 to 11.
    ui::TGroupBox GroupBox5{TabSheet1, "GroupBox5", "Диагноз основного заболевания"};
    ui::TEdit Edit118{GroupBox5, "Edit118"};
    ui::TEdit Edit119{GroupBox5, "Edit119"};
    ui::TGroupBox GroupBox6{TabSheet1, "GroupBox6", "Диагноз сопутствующего заболевания"};
    ui::TEdit Edit1{GroupBox6, "Edit1"};
    ui::TEdit Edit2{GroupBox6, "Edit2"};
    ui::TGroupBox GroupBox7{TabSheet1, "GroupBox7",
                            "Сведения об изменении диагноза, сопутствующих заболеваниях, осложнениях"};
    ui::TMemo Memo1{GroupBox7, "Memo1"};
    ui::TGroupBox GroupBox8{TabSheet1, "GroupBox8", "Причина снятия с учета"};
    ui::TMemo Memo2{GroupBox8, "Memo2"};
    // Line 12: visit control rows (number, appointed, attended).
    ui::TGroupBox GroupBox9{TabSheet1, "GroupBox9", "Контроль посещения"};
    ui::TCheckListBox CheckListBox4{GroupBox9, "CheckListBox4"};
    ui::TListBox ListBox4{GroupBox9, "ListBox4"};
    ui::TListBox ListBox35{GroupBox9, "ListBox35"};
    // Line 13: activity rows (number, start, end, activity).
    ui::TGroupBox GroupBox10{TabSheet1, "GroupBox10", "Проводимые мероприятия"};
    ui::TCheckListBox CheckListBox1{GroupBox10, "CheckListBox1"};
    ui::TListBox ListBox5{GroupBox10, "ListBox5"};
    ui::TListBox ListBox2{GroupBox10, "ListBox2"};
    ui::TListBox ListBox3{GroupBox10, "ListBox3"};
    // Lines 14 to 19.
    ui::TGroupBox GroupBox11{TabSheet1, "GroupBox11", "Врач"};
    ui::TEdit Edit59{GroupBox11, "Edit59"};
    ui::TEdit Edit60{GroupBox11, "Edit60"};
    ui::TEdit Edit61{GroupBox11, "Edit61"};
    ui::TGroupBox GroupBox12{TabSheet1, "GroupBox12", "Должность"};
    ui::TComboBox ComboBox3{GroupBox12, "ComboBox3"};
    ui::TGroupBox GroupBox13{TabSheet1, "GroupBox13", "Дата составления"};
    ui::TCheckBox CheckBox3{GroupBox13, "CheckBox3"};
    ui::TMaskEdit MaskEdit6{GroupBox13, "MaskEdit6", "!99/99/00;1;_"};

    // The second page: the date of a new entry, add and delete.
    ui::TMaskEdit MaskEdit7{TabSheet2, "MaskEdit7", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{TabSheet2, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton22{ToolBar2, "ToolButton22", "Календарь"};
    ui::TButton Button1{TabSheet2, "Button1", "Добавить"};
    ui::TButton Button2{TabSheet2, "Button2", "Удалить"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActIniForm{ActionList1, "ActIniForm"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};
    ui::TAction Act_Add{ActionList1, "Act_Add"};
    ui::TAction Actdelete_record{ActionList1, "Actdelete_record"};
    ui::TAction ActClear{ActionList1, "ActClear"};

    void ComboBox1Click();
    void ListBox1Click();
    void ToolButton2Click();
    void ToolButton22Click();

protected:
    bool SaveRecord() override;
    void WriteViews() override;
    void WriteEditPage() override;
    void ClearFields() override;
    void PressSaveTrigger() override { ToolButton2.Click(); }
    void YearChoice() override { ComboBox1Click(); }

private:
    void FormCreate();
    void IniForm();
    void Load();
    bool Save();
    void Clear();
};

extern TForm15* Form15;

}  // namespace wardbook
