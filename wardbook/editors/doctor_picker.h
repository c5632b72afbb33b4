// wardbook/editors/doctor_picker.h: TForm12, the doctor picker that fills the
// doctor fields of the documents from Base\doc.txt, and TForm200, the editor
// of that list.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

// <ProgramFolder>\Base\doc.txt: one doctor per line, surname, first name and
// patronymic separated by blanks.
std::string DoctorListPath();
// The first three words of a doctor line (a missing word is empty).
void DoctorWords(const std::string& line, std::string& surname, std::string& name,
                 std::string& patronymic);

class TForm12 : public ui::TForm {
public:
    TForm12();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Редактор"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    // "Куда вставить": the role of the doctor picked, its position the slot.
    ui::TCoolBar CoolBar1{this, "CoolBar1", ui::alTop, 30};
    ui::TComboBox ComboBox1{CoolBar1, "ComboBox1"};
    ui::TListBox ListBox1{this, "ListBox1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActIniCaption{ActionList1, "ActIniCaption"};
    ui::TAction ActInsert{ActionList1, "ActInsert"};

private:
    void FormCreate();
    void ActIniCaptionExecute();
    void ActInsertExecute();
};

extern TForm12* Form12;

class TForm200 : public ui::TForm {
public:
    TForm200();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Добавить"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Обновить"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Удалить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPanel Panel1{this, "Panel1", ui::alTop, 92};
    ui::TLabel Label1{Panel1, "Label1", "Фамилия"};
    ui::TEdit Edit1{Panel1, "Edit1"};
    ui::TLabel Label2{Panel1, "Label2", "Имя"};
    ui::TEdit Edit2{Panel1, "Edit2"};
    ui::TLabel Label3{Panel1, "Label3", "Отчество"};
    ui::TEdit Edit3{Panel1, "Edit3"};
    ui::TCheckListBox CheckListBox1{this, "CheckListBox1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActAdddoc{ActionList1, "ActAdddoc"};
    ui::TAction ActInvert{ActionList1, "ActInvert"};
    ui::TAction Actdelete{ActionList1, "Actdelete"};  // run by the confirmation

    void CheckListBox1Click();

private:
    void FormCreate();
    void ActAdddocExecute();
    void ActInvertExecute();
    void ActdeleteExecute();
    void ToolButton1Click();
    std::string TypedLine() const;
};

extern TForm200* Form200;

}  // namespace wardbook
