// The field popups of the operation description.
#include "wardbook/editors/operation_popups.h"

#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

TForm67* Form67 = nullptr;
TForm68* Form68 = nullptr;

namespace {

const char* const kOperations = "TForm65";
constexpr int kBloodSlot = 1;
constexpr int kBloodAnchor = 6;

// The operations form's save, the description page written again, the
// browser at the anchor.
TInsertTarget Finish(int anchor) { return {kOperations, nullptr, "ToolButton1", TEditWriter::Operation, anchor}; }

}  // namespace

TForm67::TForm67() : TCouponPopup("TForm67", "") {
    AutoSize = false;
    SetWidth(380);
    SetHeight(290);
    ComboBox101.SetStyle(ui::csDropDownList);
    ComboBox104.SetStyle(ui::csDropDownList);
    ComboBox101.Items().Assign(
        sys::TStringList{"Плановая", "Экстренная", "Незапланированный возврат", "Запланированный возврат"});
    ComboBox104.Items().Assign(sys::TStringList{"хирургия", "анестозиология"});
}

void TForm67::ToolButton1Click() {
    const std::string self = ClassName();
    CopyText(kOperations, "Edit86", self, "Edit86");
    CopyChoice(kOperations, "ComboBox101", self, "ComboBox101");
    CopyChoice(kOperations, "ComboBox104", self, "ComboBox104");
    CopyChecked(kOperations, "CheckBox77", self, "CheckBox77");
    FinishInsert(Finish(-1));
    Close();
}

TForm68::TForm68() : TCouponPopup("TForm68", "") {
    ComboBox22.SetStyle(ui::csDropDownList);
    ComboBox23.SetStyle(ui::csDropDownList);
    OnShow = [this] { GroupBox1.SetCaption(Caption()); };
}

void TForm68::ToolButton1Click() {
    if (Tag == kBloodSlot) {
        const std::string self = ClassName();
        CopyChoice(kOperations, "ComboBox70", self, "ComboBox22");
        CopyText(kOperations, "Edit92", self, "Edit13");
        CopyChoice(kOperations, "ComboBox69", self, "ComboBox23");
        FinishInsert(Finish(kBloodAnchor));
    }
    Close();
}

}  // namespace wardbook
