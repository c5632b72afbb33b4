// wardbook/documents/dispensary_diseases_form.h: TForm5, section 17 of the
// open card: the diseases under dispensary observation (ambcart1.txt), when
// and by whom the patient was taken on and off for each.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"
#include "wardbook/editors/row_lists.h"

namespace wardbook {

class TForm5 : public ui::TForm {
public:
    TForm5();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Вставить"};
    ui::TToolButton ToolButton13{ToolBar1, "ToolButton13", "Справка"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};

    // The field group: the fields of one disease above the lists.
    ui::TPanel Panel2{this, "Panel2", ui::alTop, 470};
    ui::TPanel Panel3{Panel2, "Panel3", ui::alTop, 270};
    ui::TGroupBox GroupBox1{Panel3, "GroupBox1", "Постановка на диспансерное наблюдение", ui::alLeft, 400};
    ui::TToolBar ToolBar2{GroupBox1, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton156{ToolBar2, "ToolButton156", "Календарь"};
    ui::TToolButton ToolButton2{ToolBar2, "ToolButton2", "МКБ-10"};
    ui::TToolButton ToolButton3{ToolBar2, "ToolButton3", "Врач общей практики"};
    ui::TToolButton ToolButton5{ToolBar2, "ToolButton5", "Лечащий врач"};
    ui::TLabel Label1{GroupBox1, "Label1", "Дата постановки"};
    ui::TMaskEdit MaskEdit37{GroupBox1, "MaskEdit37", "!99/99/00;1;_"};
    ui::TLabel Label2{GroupBox1, "Label2", "Наименование заболевания"};
    ui::TEdit Edit34{GroupBox1, "Edit34"};
    ui::TLabel Label3{GroupBox1, "Label3", "код МКБ"};
    ui::TEdit Edit120{GroupBox1, "Edit120"};
    ui::TLabel Label4{GroupBox1, "Label4", "Врач должность"};
    ui::TEdit Edit1{GroupBox1, "Edit1"};
    ui::TLabel Label5{GroupBox1, "Label5", "Фамилия"};
    ui::TEdit Edit2{GroupBox1, "Edit2"};
    ui::TLabel Label6{GroupBox1, "Label6", "Имя"};
    ui::TEdit Edit3{GroupBox1, "Edit3"};
    ui::TLabel Label7{GroupBox1, "Label7", "Отчество"};
    ui::TEdit Edit4{GroupBox1, "Edit4"};

    ui::TGroupBox GroupBox2{Panel3, "GroupBox2", "Снятие с диспансерного наблюдения", ui::alLeft, 400};
    ui::TToolBar ToolBar3{GroupBox2, "ToolBar3", ui::alTop, 30};
    ui::TToolButton ToolButton6{ToolBar3, "ToolButton6", "Календарь"};
    ui::TToolButton ToolButton7{ToolBar3, "ToolButton7", "Врач общей практики"};
    ui::TToolButton ToolButton8{ToolBar3, "ToolButton8", "Лечащий врач"};
    ui::TLabel Label8{GroupBox2, "Label8", "Дата снятия"};
    ui::TMaskEdit MaskEdit1{GroupBox2, "MaskEdit1", "!99/99/00;1;_"};
    ui::TLabel Label9{GroupBox2, "Label9", "Врач должность"};
    ui::TEdit Edit5{GroupBox2, "Edit5"};
    ui::TLabel Label10{GroupBox2, "Label10", "Фамилия"};
    ui::TEdit Edit6{GroupBox2, "Edit6"};
    ui::TLabel Label11{GroupBox2, "Label11", "Имя"};
    ui::TEdit Edit7{GroupBox2, "Edit7"};
    ui::TLabel Label12{GroupBox2, "Label12", "Отчество"};
    ui::TEdit Edit8{GroupBox2, "Edit8"};

    ui::TGroupBox GroupBox3{Panel3, "GroupBox3", "Строки списка", ui::alClient};
    ui::TToolBar ToolBar4{GroupBox3, "ToolBar4", ui::alTop, 30};
    ui::TToolButton ToolButton151{ToolBar4, "ToolButton151", "Добавить"};
    ui::TToolButton ToolButton153{ToolBar4, "ToolButton153", "Удалить"};
    ui::TToolButton ToolButton154{ToolBar4, "ToolButton154", "Выделить все"};
    ui::TToolButton ToolButton155{ToolBar4, "ToolButton155", "Инвертировать"};
    ui::TLabel Label13{GroupBox3, "Label13", "№ строки"};
    ui::TEdit Edit9{GroupBox3, "Edit9"};

    // The eleven lists, row i of each being disease i.
    ui::TPanel Panel4{Panel2, "Panel4", ui::alClient};
    ui::TPanel Panel10{Panel4, "Panel10", ui::alLeft, 36};
    ui::TLabel Label20{Panel10, "Label20", "№", ui::alTop, 16};
    ui::TCheckListBox CheckListBox4{Panel10, "CheckListBox4", ui::alClient};
    ui::TPanel Panel11{Panel4, "Panel11", ui::alLeft, 70};
    ui::TLabel Label21{Panel11, "Label21", "Поставлен", ui::alTop, 16};
    ui::TListBox ListBox4{Panel11, "ListBox4", ui::alClient};
    ui::TPanel Panel12{Panel4, "Panel12", ui::alLeft, 150};
    ui::TLabel Label22{Panel12, "Label22", "Заболевание", ui::alTop, 16};
    ui::TListBox ListBox6{Panel12, "ListBox6", ui::alClient};
    ui::TPanel Panel13{Panel4, "Panel13", ui::alLeft, 60};
    ui::TLabel Label23{Panel13, "Label23", "Код МКБ", ui::alTop, 16};
    ui::TListBox ListBox31{Panel13, "ListBox31", ui::alClient};
    ui::TPanel Panel14{Panel4, "Panel14", ui::alLeft, 130};
    ui::TLabel Label24{Panel14, "Label24", "Должность", ui::alTop, 16};
    ui::TListBox ListBox2{Panel14, "ListBox2", ui::alClient};
    ui::TPanel Panel15{Panel4, "Panel15", ui::alLeft, 140};
    ui::TLabel Label25{Panel15, "Label25", "Врач", ui::alTop, 16};
    ui::TListBox ListBox1{Panel15, "ListBox1", ui::alClient};
    ui::TPanel Panel16{Panel4, "Panel16", ui::alLeft, 70};
    ui::TLabel Label26{Panel16, "Label26", "Снят", ui::alTop, 16};
    ui::TListBox ListBox3{Panel16, "ListBox3", ui::alClient};
    ui::TPanel Panel17{Panel4, "Panel17", ui::alLeft, 110};
    ui::TLabel Label27{Panel17, "Label27", "Заболевание", ui::alTop, 16};
    ui::TListBox ListBox5{Panel17, "ListBox5", ui::alClient};
    ui::TPanel Panel18{Panel4, "Panel18", ui::alLeft, 60};
    ui::TLabel Label28{Panel18, "Label28", "Код МКБ", ui::alTop, 16};
    ui::TListBox ListBox7{Panel18, "ListBox7", ui::alClient};
    ui::TPanel Panel19{Panel4, "Panel19", ui::alLeft, 130};
    ui::TLabel Label29{Panel19, "Label29", "Должность", ui::alTop, 16};
    ui::TListBox ListBox8{Panel19, "ListBox8", ui::alClient};
    ui::TPanel Panel20{Panel4, "Panel20", ui::alClient};
    ui::TLabel Label30{Panel20, "Label30", "Врач", ui::alTop, 16};
    ui::TListBox ListBox9{Panel20, "ListBox9", ui::alClient};

    // The help panel, hidden until "Справка".
    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TWebBrowser WebBrowser1{Panel1, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};

    // The lists from the lines of an ambcart1.txt, rows numbered 1, 2, ...;
    // a short line reads its missing fields as empty.
    void FillDiseases(const sys::TStringList& lines);
    // One line per row, the eight fields each followed by "&".
    void DiseaseLines(sys::TStringList& lines) const;
    // ActSave: ambcart1.txt of the open card written from the rows.
    void SaveDiseases();

    void ToolButton4Click();    // "Вставить"
    void ToolButton13Click();   // "Справка"
    void ToolButton151Click();  // add
    void ToolButton153Click();  // delete ticked
    void ToolButton2Click();    // ICD-10 picker
    void RowClick(int row);
    // The attending doctor's name from Base\ld.txt into three name fields.
    void FillDoctor(ui::TEdit& surname, ui::TEdit& name, ui::TEdit& patronymic);

private:
    void FormCreate();
    void ActLoadExecute();
    TRowLists rows_{CheckListBox4,
                    {&ListBox4, &ListBox6, &ListBox31, &ListBox2, &ListBox1, &ListBox3, &ListBox5, &ListBox7,
                     &ListBox8, &ListBox9}};
};

extern TForm5* Form5;

}  // namespace wardbook
