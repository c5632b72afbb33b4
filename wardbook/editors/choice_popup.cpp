// TForm36: the one-choice popup.
#include "wardbook/editors/choice_popup.h"

#include <array>

namespace wardbook {

TForm36* Form36 = nullptr;

namespace {

using W = TEditWriter;

const std::array<TInsertTarget, 26> kTargets = {{
    {"TForm110", "ComboBox3", "ToolButton159", W::Visit, 7},
    {"TForm15", "ComboBox3", "ToolButton2", W::None, -1},
    {"TForm15", "ComboBox10", "ToolButton2", W::None, -1},
    {"TForm24", "ComboBox16", "ToolButton2", W::None, -1},
    {},
    {"TForm24", "ComboBox3", "ToolButton2", W::None, -1},
    {"TForm24", "ComboBox4", "ToolButton2", W::None, 7},
    {"TForm24", "ComboBox5", "ToolButton2", W::None, 7},
    {"TForm24", "ComboBox6", "ToolButton2", W::None, 7},
    {"TForm24", "ComboBox7", "ToolButton2", W::None, 7},
    {"TForm24", "ComboBox13", "ToolButton2", W::None, 10},
    {"TForm24", "ComboBox14", "ToolButton2", W::None, 10},
    {"TForm25", "ComboBox16", "ToolButton2", W::None, -1},
    {"TForm25", "ComboBox3", "ToolButton2", W::None, 3},
    {"TForm25", "ComboBox1000", "ToolButton2", W::None, 3},
    {"TForm25", "ComboBox2", "ToolButton2", W::None, 3},
    {"TForm25", "ComboBox4", "ToolButton2", W::None, 8},
    {"TForm25", "ComboBox5", "ToolButton2", W::None, 8},
    {"TForm25", "ComboBox18", "ToolButton2", W::None, 8},
    {"TForm25", "ComboBox11", "ToolButton2", W::None, 14},
    {"TForm25", "ComboBox6", "ToolButton2", W::None, 14},
    {"TForm25", "ComboBox14", "ToolButton2", W::None, 14},
    {"TForm25", "ComboBox15", "ToolButton2", W::None, 14},
    {"TForm25", "ComboBox17", "ToolButton2", W::None, 14},
    {"TForm10", "ComboBox44", "ToolButton159", W::None, -1},
    {"TForm10", "ComboBox46", "ToolButton159", W::None, 11},
}};

}  // namespace

TForm36::TForm36() : TForm("TForm36", "Выбор") {
    AutoSize = true;
    BorderStyle = ui::bsDialog;
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton46.OnClick = [this] { Close(); };
}

TInsertTarget TForm36::Target(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kTargets.size())) return {};
    return kTargets[static_cast<size_t>(slot)];
}

void TForm36::ToolButton1Click() {
    const int index = ComboBox1.ItemIndex();
    const TInsertTarget target = Target(ComboBox1.Tag);
    if (target.form != nullptr) {
        if (auto* combo = Named<ui::TComboBox>(target.form, target.control))
            combo->SetItemIndex(index);
        FinishInsert(target);
    }
    Close();
}

}  // namespace wardbook
