// wardbook/editors/choice_popup.h: TForm36, the popup that picks one item of
// a fixed list for a document's choice field.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

class TForm36 : public ui::TForm {
public:
    TForm36();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TComboBox ComboBox1{this, "ComboBox1", ui::alClient};  // Tag is the slot (0..25)

    // Where slot n writes (a combo box whose item index is set); a default
    // row for a slot outside the table (slot 4 is none).
    static TInsertTarget Target(int slot);
    void ToolButton1Click();
};

extern TForm36* Form36;

}  // namespace wardbook
