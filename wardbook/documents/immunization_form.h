// wardbook/documents/immunization_form.h: TForm78, the vaccinations of the
// open card: three parallel files in Basehtm (im_1.txt dates, im_2.txt
// kinds, im_3.txt diseases, line i of each one vaccination, which the
// analytics program reads) and the card's page im.htm.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace wardbook {

class TForm78 : public ui::TForm {
public:
    TForm78();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton151{ToolBar1, "ToolButton151", "Добавить"};
    ui::TToolButton ToolButton152{ToolBar1, "ToolButton152", "Обновить"};
    ui::TToolButton ToolButton153{ToolBar1, "ToolButton153", "Удалить"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", ui::tbsSeparator};
    ui::TToolButton ToolButton154{ToolBar1, "ToolButton154", "Выделить все"};
    ui::TToolButton ToolButton155{ToolBar1, "ToolButton155", "Инвертировать"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", ui::tbsSeparator};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Сохранить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};

    // The row in edit: date, kind, disease; the combo boxes fill the edits.
    ui::TPanel Panel1{this, "Panel1", ui::alTop, 96};
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Выполнена иммунизация", ui::alLeft, 150};
    ui::TMaskEdit MaskEdit4{GroupBox1, "MaskEdit4", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton26{ToolBar2, "ToolButton26", "Календарь"};
    ui::TGroupBox GroupBox2{Panel1, "GroupBox2", "Тип вакцинации", ui::alLeft, 220};
    ui::TComboBox ComboBox12{GroupBox2, "ComboBox12"};
    ui::TEdit Edit2{GroupBox2, "Edit2"};
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3", "Заболевание", ui::alClient};
    ui::TComboBox ComboBox13{GroupBox3, "ComboBox13"};
    ui::TEdit Edit3{GroupBox3, "Edit3"};

    // The rows, row i of each list being vaccination i.
    ui::TPanel Panel2{this, "Panel2", ui::alLeft, 50};
    ui::TLabel Label1{Panel2, "Label1", "№", ui::alTop, 16};
    ui::TCheckListBox CheckListBox2{Panel2, "CheckListBox2", ui::alClient};
    ui::TPanel Panel3{this, "Panel3", ui::alLeft, 90};
    ui::TLabel Label2{Panel3, "Label2", "Дата", ui::alTop, 16};
    ui::TListBox ListBox1000{Panel3, "ListBox1000", ui::alClient};
    ui::TPanel Panel4{this, "Panel4", ui::alLeft, 200};
    ui::TLabel Label3{Panel4, "Label3", "Тип вакцинации", ui::alTop, 16};
    ui::TListBox ListBox4{Panel4, "ListBox4", ui::alClient};
    ui::TPanel Panel5{this, "Panel5", ui::alClient};
    ui::TLabel Label4{Panel5, "Label4", "Заболевание", ui::alTop, 16};
    ui::TListBox ListBox2{Panel5, "ListBox2", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};
    ui::TAction Act_htm{ActionList1, "Act_htm"};

    void RowClick(ui::TCustomListControl& list);  // the four lists' clicks
    void ToolButton151Click();  // add
    void ToolButton152Click();  // update
    void ToolButton153Click();  // delete the ticked rows
    void ToolButton154Click();  // tick all
    void ToolButton155Click();  // invert the ticks
    void ToolButton2Click();    // "Сохранить"
    void ToolButton26Click();   // the calendar

    // Whether ActSave writes: false while rows loaded from files of unequal
    // length still lack a date, a kind or a disease.
    bool CanSave() const;

private:
    void ActLoadExecute();
    void ActSaveExecute();
    void Act_htmExecute();
    void AddRow(const std::string& number, const std::string& date, const std::string& kind,
                const std::string& disease);
    void SelectRow(int row);
    void ClearLists();
    int RowCount() const { return CheckListBox2.Count(); }
    bool unequalFiles_ = false;  // the files loaded last were of unequal length
    bool saved_ = false;         // the last ActSave wrote
};

extern TForm78* Form78;

}  // namespace wardbook
