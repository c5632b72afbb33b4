// wardbook/editors/text_editor_form.h: TForm21, the large text editor of the
// free-text fields; it keeps the doctor's memo font in Chart\fnm.txt.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

class TForm21 : public ui::TForm {
public:
    TForm21();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton9{ToolBar1, "ToolButton9", "Очистить"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", "Выделить все"};
    ui::TToolButton ToolButton7{ToolBar1, "ToolButton7", "Копировать"};
    ui::TToolButton ToolButton8{ToolBar1, "ToolButton8", "Вставить из буфера"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Шрифт"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TMemo Memo1{this, "Memo1", ui::alClient};
    ui::TFontDialog FontDialog1{this, "FontDialog1"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActClose{ActionList1, "ActClose"};  // the insert; Tag is the slot (0..46)
    ui::TAction ActSaveFont{ActionList1, "ActSaveFont"};
    ui::TAction ActLoadFont{ActionList1, "ActLoadFont"};

    // Opening: the slot and the target's text as the memo's only line.
    void Open(int slot, const std::string& text);

    // Where slot n writes; a default row for a slot outside the table.
    static TInsertTarget Target(int slot);
    // The memo's lines as one line: each followed by a blank, blanks squeezed.
    std::string InsertedText() const;

private:
    void FormCreate();
    void ToolButton1Click();
    void ToolButton3Click();
    void ActCloseExecute();
    void ActSaveFontExecute();
    void ActLoadFontExecute();
};

extern TForm21* Form21;

// <ProgramFolder>\Chart\fnm.txt
std::string EditorFontPath();

}  // namespace wardbook
