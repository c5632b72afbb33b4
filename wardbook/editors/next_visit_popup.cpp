// TForm51: the date of the next appointment on the visit record.
#include "wardbook/editors/next_visit_popup.h"

#include "wardbook/documents/visit_record_form.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

TForm51* Form51 = nullptr;

namespace {
constexpr int kCalendarSlot = 40;
constexpr int kNextVisitAnchor = 16;
}  // namespace

TForm51::TForm51() : TForm("TForm51", "Дата приема") {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { Close(); };
    ToolButton21.OnClick = [this] { ToolButton21Click(); };
}

void TForm51::ToolButton21Click() { Form29->Open(kCalendarSlot); }

void TForm51::ToolButton1Click() {
    Form110->CheckBox1.SetChecked(CheckBox3.Checked());
    Form110->MaskEdit3.SetText(MaskEdit6.Text());
    FinishInsert({"TForm110", "MaskEdit3", "ToolButton159", TEditWriter::Visit, kNextVisitAnchor});
    Close();
}

}  // namespace wardbook
