// wardbook/editors/team_editor.h: TForm69, the operating team editor: the
// one-column member of the table editors. It edits one team of the
// operation (slot in Tag: 0 surgeons, 1 assistants, 2 anaesthetists,
// 3 nurses), a list of names typed into three inputs or picked from the
// doctors, and gives the list back to the operations form.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/table_editor.h"

namespace wardbook {

class TForm69 : public TTableEditor {
public:
    TForm69();

    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TToolBar ToolBar2{Panel1, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton320{ToolBar2, "ToolButton320", "Добавить"};
    ui::TToolButton ToolButton321{ToolBar2, "ToolButton321", "Удалить"};
    ui::TListBox ListBox25{Panel1, "ListBox25", ui::alClient};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Ввод", ui::alBottom, 96};
    ui::TPanel Panel2{GroupBox1, "Panel2", ui::alTop, 20};
    ui::TLabel Label1{Panel2, "Label1", "Фамилия", ui::alLeft, 150};
    ui::TLabel Label2{Panel2, "Label2", "Имя", ui::alLeft, 130};
    ui::TLabel Label3{Panel2, "Label3", "Отчество", ui::alClient};
    ui::TPanel Panel3{GroupBox1, "Panel3", ui::alTop, 26};
    ui::TEdit Edit93{Panel3, "Edit93", ui::alLeft, 150};
    ui::TEdit Edit94{Panel3, "Edit94", ui::alLeft, 130};
    ui::TEdit Edit95{Panel3, "Edit95", ui::alClient};
    ui::TToolBar ToolBar3{GroupBox1, "ToolBar3", ui::alTop, 30};
    ui::TToolButton ToolButton322{ToolBar3, "ToolButton322", "Выбрать из списка врачей"};

    // "Заполните поля" unless all three inputs have text; else the name,
    // each part followed by a blank, as the new last and selected item.
    void ToolButton320Click();
    // The selected name goes; the first one is selected after.
    void ToolButton321Click();
    // The doctor picker on its role 13, which fills the inputs and adds.
    void ToolButton322Click();
    // The list, also an empty one, into the team of the slot, the
    // operations form's "Вставить", the description page written again,
    // the browser at the team.
    void Insert();
};

extern TForm69* Form69;

}  // namespace wardbook
