// TForm33: the one-line text popup.
#include "wardbook/editors/one_line_popup.h"

#include <array>

namespace wardbook {

TForm33* Form33 = nullptr;

namespace {

using W = TEditWriter;

const std::array<TInsertTarget, 7> kTargets = {{
    {"TForm24", "Edit100", "ToolButton2", W::None, -1},
    {"TForm25", "Edit100", "ToolButton2", W::None, -1},
    {"TForm10", "Edit63", "ToolButton159", W::None, -1},
    {"TForm10", "Edit81", "ToolButton159", W::None, -1},
    {"TForm65", "Edit89", "ToolButton1", W::Operation, -1},
    {"TForm65", "Edit90", "ToolButton1", W::Operation, 1},
    {"TForm65", "Edit91", "ToolButton1", W::Operation, 1},
}};

// Slots 5 and 6 show the diagnosis behind its code (the edit under it) but
// store the diagnosis alone: the code the opener put in front is taken off
// again, so an unchanged insert does not stack codes in front of the text.
const char* CodeShownBefore(int slot) {
    if (slot == 5) return "Edit133";
    if (slot == 6) return "Edit134";
    return nullptr;
}

}  // namespace

TForm33::TForm33() : TForm("TForm33", "Строка") {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton46.OnClick = [this] { Close(); };
}

TInsertTarget TForm33::Target(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kTargets.size())) return {};
    return kTargets[static_cast<size_t>(slot)];
}

void TForm33::Open(int slot, const std::string& text) {
    Tag = slot;
    Edit1.SetText(text);
    ShowModal();
}

void TForm33::ToolButton1Click() {
    std::string text = Edit1.Text();
    const TInsertTarget target = Target(Tag);
    if (target.form != nullptr) {
        if (const char* codeEdit = CodeShownBefore(Tag)) {
            if (auto* code = Named<ui::TEdit>(target.form, codeEdit)) {
                const std::string prefix = code->Text() + " ";
                if (text.compare(0, prefix.size(), prefix) == 0) text.erase(0, prefix.size());
            }
        }
        if (auto* edit = Named<ui::TEdit>(target.form, target.control)) edit->SetText(text);
        FinishInsert(target);
    }
    Close();
}

}  // namespace wardbook
