// wardbook/documents/direction_form.h: TForm13, the holder and editor of the
// directions 057/у-04 (to hospitalisation, examination or consultation,
// types 11 to 13). The command link of a direction's edit page shows it
// modally; its "Вставить" saves, rewrites the pages and closes.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/documents/holder_form.h"

namespace wardbook {

class TForm13 : public TDocumentHolder {
public:
    TForm13();

    // 11 + the kind chosen in ComboBox3.
    int DocumentType() const override;

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};  // SaveTrigger
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Редактирование документа"};
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Документы"};  // the hidden second page

    // The fields in two columns: where from and where to on the left, why
    // and who on the right.
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alLeft, 470};
    ui::TPanel Panel2{TabSheet1, "Panel2", ui::alClient};
    // Lines 1 to 3: the date of issue.
    ui::TGroupBox GroupBox1{Panel1, "GroupBox1", "Дата выдачи"};
    ui::TLabel Label1{GroupBox1, "Label1", "Число"};
    ui::TComboBox ComboBox2{GroupBox1, "ComboBox2"};
    ui::TLabel Label2{GroupBox1, "Label2", "Месяц"};
    ui::TComboBox ComboBox42{GroupBox1, "ComboBox42"};
    ui::TLabel Label3{GroupBox1, "Label3", "Год"};
    ui::TComboBox ComboBox100{GroupBox1, "ComboBox100"};
    // Lines 4 and 5.
    ui::TGroupBox GroupBox3{Panel1, "GroupBox3",
                            "Наименование медицинского учреждения, выдавшего направление"};
    ui::TToolBar ToolBar3{GroupBox3, "ToolBar3", ui::alNone};
    ui::TToolButton ToolButton211{ToolBar3, "ToolButton211", "Своё учреждение"};
    ui::TLabel Label4{GroupBox3, "Label4", "Название"};
    ui::TEdit Edit128{GroupBox3, "Edit128"};
    ui::TLabel Label5{GroupBox3, "Label5", "Адрес"};
    ui::TEdit Edit129{GroupBox3, "Edit129"};
    // Lines 6 and 7; the group's caption is the label of the pages' first row.
    ui::TGroupBox GroupBox150{Panel1, "GroupBox150",
                              "Наименование медицинского учреждения, куда направлен пациент "};
    ui::TToolBar ToolBar4{GroupBox150, "ToolBar4", ui::alNone};
    ui::TToolButton ToolButton430{ToolBar4, "ToolButton430", "Справочник учреждений"};
    ui::TLabel Label6{GroupBox150, "Label6", "Название"};
    ui::TEdit Edit41{GroupBox150, "Edit41"};
    ui::TLabel Label7{GroupBox150, "Label7", "Адрес"};
    ui::TEdit Edit190{GroupBox150, "Edit190"};
    // Lines 8 and 9.
    ui::TGroupBox GroupBox4{Panel1, "GroupBox4", "Диагноз"};
    ui::TToolBar ToolBar5{GroupBox4, "ToolBar5", ui::alNone};
    ui::TToolButton ToolButton148{ToolBar5, "ToolButton148", "МКБ 10"};
    ui::TLabel Label8{GroupBox4, "Label8", "Диагноз"};
    ui::TEdit Edit118{GroupBox4, "Edit118"};
    ui::TLabel Label9{GroupBox4, "Label9", "МКБ 10"};
    ui::TEdit Edit119{GroupBox4, "Edit119"};
    // Line 10.
    ui::TGroupBox GroupBox5{Panel2, "GroupBox5", "Обоснование направления"};
    ui::TToolBar ToolBar6{GroupBox5, "ToolBar6", ui::alNone};
    ui::TToolButton ToolButton9{ToolBar6, "ToolButton9", "Редактор"};
    ui::TToolButton ToolButton10{ToolBar6, "ToolButton10", "Шаблоны"};
    ui::TMemo Memo1{GroupBox5, "Memo1", ui::alClient};
    // Lines 11 to 13.
    ui::TGroupBox GroupBox6{Panel2, "GroupBox6", "Врач"};
    ui::TToolBar ToolBar7{GroupBox6, "ToolBar7", ui::alNone};
    ui::TToolButton ToolButton254{ToolBar7, "ToolButton254", "Список врачей"};
    ui::TLabel Label10{GroupBox6, "Label10", "Фамилия"};
    ui::TEdit Edit59{GroupBox6, "Edit59"};
    ui::TLabel Label11{GroupBox6, "Label11", "Имя"};
    ui::TEdit Edit60{GroupBox6, "Edit60"};
    ui::TLabel Label12{GroupBox6, "Label12", "Отчество"};
    ui::TEdit Edit61{GroupBox6, "Edit61"};
    // Lines 14 to 17.
    ui::TGroupBox GroupBox7{Panel2, "GroupBox7", "Заведующий отделением"};
    ui::TToolBar ToolBar8{GroupBox7, "ToolBar8", ui::alNone};
    ui::TToolButton ToolButton5{ToolBar8, "ToolButton5", "Список врачей"};
    ui::TCheckBox CheckBox1{GroupBox7, "CheckBox1", "Заведующий отделением"};
    ui::TLabel Label13{GroupBox7, "Label13", "Фамилия"};
    ui::TEdit Edit1{GroupBox7, "Edit1"};
    ui::TLabel Label14{GroupBox7, "Label14", "Имя"};
    ui::TEdit Edit2{GroupBox7, "Edit2"};
    ui::TLabel Label15{GroupBox7, "Label15", "Отчество"};
    ui::TEdit Edit3{GroupBox7, "Edit3"};

    // The second page: kind, the date of a new entry, add.
    ui::TGroupBox GroupBox2{TabSheet2, "GroupBox2", "Тип документа"};
    ui::TComboBox ComboBox3{GroupBox2, "ComboBox3"};
    ui::TMaskEdit MaskEdit7{TabSheet2, "MaskEdit7", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{TabSheet2, "ToolBar2", ui::alNone};
    ui::TToolButton ToolButton22{ToolBar2, "ToolButton22", "Календарь"};
    ui::TButton Button1{TabSheet2, "Button1", "Добавить"};
    ui::TButton Button2{TabSheet2, "Button2", "Удалить"};  // bound to nothing

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActIniForm{ActionList1, "ActIniForm"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};
    ui::TAction ActSave{ActionList1, "ActSave"};
    ui::TAction Act_Add{ActionList1, "Act_Add"};
    ui::TAction Actdelete_record{ActionList1, "Actdelete_record"};
    ui::TAction ActClear{ActionList1, "ActClear"};

    void ComboBox1Click();
    void ComboBox3Click();
    void ComboBox100Click();
    void ListBox1Click();
    void ToolButton2Click();   // "Вставить"
    void ToolButton211Click();  // the institution of the installation
    void ToolButton430Click();  // the institutions' reference tree
    void ToolButton148Click();  // ICD-10 diagnosis
    void ToolButton9Click();    // text editor of the justification
    void ToolButton10Click();   // templates of the justification
    void ToolButton254Click();  // doctor
    void ToolButton5Click();    // head of department
    void ToolButton22Click();   // calendar of MaskEdit7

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
    // The year of issue follows the document year.
    void IssueYearFromDocumentYear();
    // A new direction is issued on its entry's date (MaskEdit7): day, month
    // and year of issue from it; without a date the date shown stays.
    void IssueDateFromEntryDate();
};

extern TForm13* Form13;

}  // namespace wardbook
