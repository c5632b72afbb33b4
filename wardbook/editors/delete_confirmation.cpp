// TForm20: the delete confirmation.
#include "wardbook/editors/delete_confirmation.h"

#include "wardbook/editors/deletion_request.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/shell/main_window.h"

namespace wardbook {

TForm20* Form20 = nullptr;

namespace {

// The delete that each slot runs: the form and its action.
struct DeleteSlot {
    int slot;
    const char* form;
    const char* action;
};

const DeleteSlot kDeleteSlots[] = {
    {kDeletePersonalTemplates, "TForm19", "Actdelete"},
    {1, "TForm600", "Actdelete"},  // analyses
    {2, "TForm700", "Actdelete"},  // instrumental studies
    {3, "TForm800", "Actdelete"},  // medicines
    {kDeleteDoctors, "TForm200", "Actdelete"},
    {kDeletePersonalCopyTarget, "TForm19", "Actdelete_2"},
    {kDeleteRecycledCards, "TForm1", "Actdeleterecicled"},
    {kDeleteCommonTemplates, "TForm72", "Actdelete"},
    {kDeletePersonalImportLocal, "TForm19", "Actdelete_3"},
    {kDeleteCommonCopyTarget, "TForm72", "Actdelete_2"},
};

}  // namespace

TForm20::TForm20() : TForm("TForm20", "Удаление", 330, 160) {
    Position = ui::poScreenCenter;
    Label1.Font().Style = ui::fsBold;
    Label1.Font().Size = 12;
    Label2.WordWrap = true;
    Label1.Alignment = ui::taCenter;
    Label2.Alignment = ui::taCenter;
    Actdel.OnExecute = [this] { ActdelExecute(); };
    // The action runs while the confirmation is shown; it closes after.
    SpeedButton1.OnClick = [this] {
        Actdel.Execute();
        Close();
    };
    SpeedButton2.OnClick = [this] { Close(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm20::FormCreate() {
    if (Form1 == nullptr) return;
    SpeedButton1.Glyph.Image = Form1->ImageList2.Image(21);  // "delete"
    SpeedButton2.Glyph.Image = Form1->ImageList2.Image(11);  // "close"
}

void TForm20::ActdelExecute() {
    // A slot whose form is not built yet, or any other value, does nothing.
    for (const DeleteSlot& s : kDeleteSlots)
        if (s.slot == Actdel.Tag) RunAction(s.form, s.action);
}

}  // namespace wardbook
