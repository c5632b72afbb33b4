// TForm23: the date of compilation of the control card.
#include "wardbook/editors/compilation_date_popup.h"

#include "wardbook/documents/control_card_form.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

TForm23* Form23 = nullptr;

namespace {
constexpr int kCalendarSlot = 15;
constexpr int kReturnAnchor = 16;
}  // namespace

TForm23::TForm23() : TForm("TForm23", "Дата составления") {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { Close(); };
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
}

void TForm23::SpeedButton1Click() {
    if (Form29) Form29->Open(kCalendarSlot);
}

void TForm23::ToolButton1Click() {
    if (Form15 != nullptr) {
        Form15->CheckBox3.SetChecked(CheckBox3.Checked());
        Form15->MaskEdit6.SetText(MaskEdit6.Text());
        FinishInsert({"TForm15", "MaskEdit6", "ToolButton2", TEditWriter::None, kReturnAnchor});
    }
    Close();
}

}  // namespace wardbook
