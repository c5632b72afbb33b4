// wardbook/editors/one_line_popup.h: TForm33, the popup that edits one line
// of text of a document.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

class TForm33 : public ui::TForm {
public:
    TForm33();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TEdit Edit1{this, "Edit1", ui::alClient};

    // Opening: the slot (the form's Tag) and the line to edit.
    void Open(int slot, const std::string& text);
    // Where slot n writes; a default row for a slot outside the table.
    static TInsertTarget Target(int slot);
    void ToolButton1Click();
};

extern TForm33* Form33;

}  // namespace wardbook
