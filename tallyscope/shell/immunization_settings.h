// tallyscope/shell/immunization_settings.h: "Иммунизация", the vaccination
// kinds the immunization reports look at and, per kind, a number of days for
// adults and one for children. The reports read these controls.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace tallyscope {

inline constexpr int kVaccinationKinds = 12;

class TForm7 : public ui::TForm {
public:
    TForm7();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Сохранить"};
    ui::TToolButton ToolSeparator1{ToolBar1, "ToolSeparator1", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TPanel Panel1{this, "Panel1", ui::alTop, 88};
    ui::TLabel Label1{Panel1, "Label1", "Число дней, по отношению к выбраному периоду. Взрослые"};
    ui::TEdit Edit1{Panel1, "Edit1"};
    ui::TLabel Label2{Panel1, "Label2", "Число дней, по отношению к выбраному периоду. Дети        "};
    ui::TEdit Edit2{Panel1, "Edit2"};
    ui::TToolBar ToolBar2{this, "ToolBar2", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar2, "ToolButton4", "Обновить"};
    ui::TToolButton ToolSeparator2{ToolBar2, "ToolSeparator2", ui::tbsSeparator};
    ui::TToolButton ToolButton6{ToolBar2, "ToolButton6", "Выделить"};
    ui::TToolButton ToolButton9{ToolBar2, "ToolButton9", "Инвертировать"};
    // Wider than the designed 52 pixels so that its caption is not cut.
    ui::TPanel Panel4{this, "Panel4", ui::alRight, 64};
    ui::TLabel Label5{Panel4, "Label5", "Взрослые", ui::alTop, 16};
    ui::TListBox ListBox2{Panel4, "ListBox2", ui::alClient};
    ui::TPanel Panel3{this, "Panel3", ui::alRight, 46};
    ui::TLabel Label4{Panel3, "Label4", "Дети", ui::alTop, 16};
    ui::TListBox ListBox1{Panel3, "ListBox1", ui::alClient};
    ui::TPanel Panel2{this, "Panel2", ui::alClient};
    ui::TLabel Label3{Panel2, "Label3", "Тип исследования", ui::alTop, 16};
    ui::TCheckListBox CheckListBox1{Panel2, "CheckListBox1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};  // loads the settings

    void ActLoadExecute();
    void CheckListBox1Click();
    void ListBox1Click();
    void ListBox2Click();
    void ToolButton4Click();
    void ToolButton6Click();
    void ToolButton9Click();
    void ToolButton2Click();
    void ToolButton46Click();

private:
    void RowClicked(int row);
};
extern TForm7* Form7;

// ProgramFolder\Base\im.txt (flags), im_0.txt (adults' days), im_1.txt (children's).
std::string ImmunizationFlagsPath();
std::string ImmunizationAdultDaysPath();
std::string ImmunizationChildDaysPath();

}  // namespace tallyscope
