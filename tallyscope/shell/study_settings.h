// tallyscope/shell/study_settings.h: "Инструментальные исследования", the
// study types the study reports look at and, per type, a number of days
// related to the chosen period. The reports read these controls.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace tallyscope {

class TForm6 : public ui::TForm {
public:
    TForm6();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Сохранить"};
    ui::TToolButton ToolSeparator1{ToolBar1, "ToolSeparator1", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TPanel Panel1{this, "Panel1", ui::alTop, 56};
    ui::TLabel Label1{Panel1, "Label1", "Число дней, по отношению к выбраному периоду"};
    ui::TEdit Edit1{Panel1, "Edit1"};
    ui::TToolBar ToolBar2{this, "ToolBar2", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar2, "ToolButton4", "Обновить"};
    ui::TToolButton ToolSeparator2{ToolBar2, "ToolSeparator2", ui::tbsSeparator};
    ui::TToolButton ToolButton6{ToolBar2, "ToolButton6", "Выделить"};
    ui::TToolButton ToolButton9{ToolBar2, "ToolButton9", "Инвертировать"};
    ui::TPanel Panel3{this, "Panel3", ui::alRight, 42};
    ui::TLabel Label3{Panel3, "Label3", "Дни", ui::alTop, 16};
    ui::TListBox ListBox1{Panel3, "ListBox1", ui::alClient};
    ui::TPanel Panel2{this, "Panel2", ui::alClient};
    ui::TLabel Label2{Panel2, "Label2", "Тип исследования", ui::alTop, 16};
    ui::TCheckListBox CheckListBox1{Panel2, "CheckListBox1", ui::alClient};

    void CheckListBox1Click();
    void ListBox1Click();
    void ToolButton4Click();
    void ToolButton6Click();
    void ToolButton9Click();
    void ToolButton2Click();
    void ToolButton46Click();

private:
    void FormCreate();
};
extern TForm6* Form6;

// DataRoot\Base\i_i_.txt, the workstation's study types.
std::string StudyTypeListPath();
// ProgramFolder\Base\i_i_.txt (flags) and i_i_1.txt (days).
std::string StudyFlagsPath();
std::string StudyDaysPath();

}  // namespace tallyscope
