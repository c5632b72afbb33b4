// wardbook/editors/prescription_picker.h: TForm58, the medicine prescription
// picker: rows of name, dose and intakes composed from the schemes of the
// medicines book or typed, handed to the visit (slot 0), to the permanent
// medicines of the dispensary epicrisis (slot 1) or to the drug entry of the
// privileged prescriptions (slot 2).
#pragma once

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

class TForm58 : public ui::TForm {
public:
    TForm58();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Редактор"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Назначение медикаментов", ui::alClient};

    // The schemes of the book.
    ui::TPanel Panel1{GroupBox1, "Panel1", ui::alLeft, 300};
    ui::TPanel Panel4{Panel1, "Panel4", ui::alTop, 24};
    ui::TLabel Label186{Panel4, "Label186", "Группы:", ui::alLeft, 60};
    ui::TLabel Label187{Panel4, "Label187", "", ui::alClient};
    ui::TTreeView TreeView1{Panel1, "TreeView1", ui::alClient};
    ui::TPanel Panel5{Panel1, "Panel5", ui::alBottom, 200};
    ui::TCheckListBox CheckListBox11{Panel5, "CheckListBox11"};
    ui::TSpeedButton SpeedButton3{Panel5, "SpeedButton3", "Выделить все"};
    ui::TSpeedButton SpeedButton4{Panel5, "SpeedButton4", "Инвертировать"};
    ui::TButton Button4{Panel5, "Button4", "Добавить все"};

    // The prescription list and its entry.
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alClient};
    ui::TPanel Panel3{Panel2, "Panel3", ui::alClient};
    ui::TGroupBox GroupBox2{Panel3, "GroupBox2", "Препарат", ui::alClient};
    ui::TCheckListBox CheckListBox12{GroupBox2, "CheckListBox12"};
    ui::TSpeedButton SpeedButton1{GroupBox2, "SpeedButton1", "Выделить все"};
    ui::TSpeedButton SpeedButton2{GroupBox2, "SpeedButton2", "Инвертировать"};
    // Docked right, the first lies outermost: the intakes, then the dose.
    ui::TGroupBox GroupBox4{Panel3, "GroupBox4", "Кратность", ui::alRight, 100};
    ui::TListBox ListBox20{GroupBox4, "ListBox20", ui::alClient};
    ui::TGroupBox GroupBox3{Panel3, "GroupBox3", "Дозировка", ui::alRight, 100};
    ui::TListBox ListBox19{GroupBox3, "ListBox19", ui::alClient};
    ui::TGroupBox GroupBox5{Panel2, "GroupBox5", "Ввод записи", ui::alBottom, 150};
    ui::TLabel Label1{GroupBox5, "Label1", "Препарат"};
    ui::TEdit Edit67{GroupBox5, "Edit67"};
    ui::TLabel Label2{GroupBox5, "Label2", "Дозировка"};
    ui::TEdit Edit68{GroupBox5, "Edit68"};
    ui::TLabel Label3{GroupBox5, "Label3", "Кратность"};
    ui::TEdit Edit69{GroupBox5, "Edit69"};
    ui::TButton Button1{GroupBox5, "Button1", "Добавить"};
    ui::TButton Button2{GroupBox5, "Button2", "Обновить"};
    ui::TButton Button3{GroupBox5, "Button3", "Удалить"};

    // What the buttons of the dispensary epicrisis and of the privileged
    // prescriptions do: the slot, its lists, shown modally.
    void OpenForDispensaryEpicrisis();
    void OpenForPrivilegedDrug();

    void TreeView1Click();
    void SchemeMedicineClick();
    void AddAllClick();
    void AddClick();
    void UpdateClick();
    void DeleteClick();
    void RowClick(int row);
    void EditorClick();
    void InsertClick();

private:
    void FormCreate();
    void SelectRow(int row);
    void ShowRow(int row);
    void ClearEntries();
    void TakeSchemeLine(int position);

    // The scheme lines behind the scheme list, item for item: a scheme file
    // with an empty line lists one medicine fewer, and a click still reads
    // the medicine it shows.
    sys::TStringList schemeLines_;
};

extern TForm58* Form58;

}  // namespace wardbook
