// TForm5: the nosology picker.
#include "tallyscope/shell/nosology_picker.h"

#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/icd_codes.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/check_lists.h"
#include "tallyscope/shell/settings_files.h"

namespace tallyscope {

TForm5* Form5 = nullptr;

std::string NosologySelectionPath() { return ProgramFolder() + "\\Base\\nz\\3.txt"; }

TForm5::TForm5() : TForm("TForm5", "Нозоологии", 793, 573) {
    Position = ui::poScreenCenter;
    TreeView2.ReadOnly = true;
    Action1.OnExecute = [this] { Action1Execute(); };
    TreeView2.OnClick = [this] { TreeView2Click(); };
    TreeView2.OnDblClick = [this] { TreeView2DblClick(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ToolButton5.OnClick = [this] { ToolButton5Click(); };
    ToolButton10.OnClick = [this] { ToolButton10Click(); };
    ToolButton11.OnClick = [this] { ToolButton11Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton46.OnClick = [this] { ToolButton46Click(); };
}

void TForm5::Action1Execute() {
    // Built once per run.
    if (TreeView2.Items().Count() > 0) return;
    // Every list is read before the tree changes: a missing file leaves the
    // tree empty, so the next opening tries again.
    sys::TStringList classes;
    if (!LoadSettingsFile(IcdClassListPath(), classes))
        throw sys::Exception("Не найден список классов МКБ-10 " + DataRootPath(IcdClassListPath()) + ".");
    std::vector<std::pair<std::string, sys::TStringList>> tree;
    for (int i = 0; i < classes.Count(); ++i) {
        sys::TStringList blocks;
        if (!LoadSettingsFile(IcdBlockListPath(i), blocks)) {
            // The surgery groups of the surgical parameters stand in the
            // class list too, each with a folder of items beside it in place
            // of a block list: no class of the tree.
            if (!classes[i].empty() && sys::FileExists(IcdTableFolder() + "\\" + classes[i] + "\\0.txt")) continue;
            throw sys::Exception("Не найден список блоков МКБ-10 " + DataRootPath(IcdBlockListPath(i)) + ".");
        }
        tree.emplace_back(classes[i], std::move(blocks));
    }
    for (const auto& [title, blocks] : tree) {
        ui::TTreeNode* node = TreeView2.Items().Add(nullptr, title);
        for (const std::string& block : blocks) TreeView2.Items().AddChild(node, block);
    }
}

void TForm5::TreeView2Click() {
    if (ui::TTreeNode* node = TreeView2.Selected()) StatusBar1.Panels(0).SetText(node->Text());
}

void TForm5::AddSelectedBlock() {
    ui::TTreeNode* node = TreeView2.Selected();
    // Classes add nothing; a block may be added twice.
    if (node && node->Level() == 1) CheckListBox1.Items().Add(node->Text());
}

void TForm5::TreeView2DblClick() { AddSelectedBlock(); }
void TForm5::ToolButton4Click() { AddSelectedBlock(); }

void TForm5::CheckListBox1Click() {
    const int i = CheckListBox1.ItemIndex();
    if (i >= 0) StatusBar1.Panels(0).SetText(CheckListBox1.Items()[i]);
}

void TForm5::ToolButton5Click() {
    for (int i = CheckListBox1.Count() - 1; i >= 0; --i)
        if (CheckListBox1.Checked(i)) CheckListBox1.Items().Delete(i);
}

void TForm5::ToolButton10Click() { TickAll(CheckListBox1); }

void TForm5::ToolButton11Click() { InvertTicks(CheckListBox1); }

void TForm5::ToolButton2Click() {
    sys::TStringList lines;
    lines.Assign(CheckListBox1.Items());
    SaveSettingsFile(lines, NosologySelectionPath());
}

void TForm5::ToolButton46Click() { Close(); }

}  // namespace tallyscope
