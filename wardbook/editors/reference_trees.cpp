// TForm14: the reference trees of operations and institutions.
#include "wardbook/editors/reference_trees.h"

#include <algorithm>
#include <array>

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/template_store.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

TForm14* Form14 = nullptr;

namespace {

// The fixed groups of the catalogue, group k reading <k>.txt; the first five
// under "Онкология", the rest under "Общая хирургия".
const std::array<const char*, 10> kOperationGroups = {
    "А. СПИСОК ОСНОВНЫХ ТИПОВЫХ ХИРУРГИЧЕСКИХ ВМЕШАТЕЛЬСТВ",
    "Б. СПИСОК ПОВТОРНЫХ И ПРОЧИХ ХИРУРГИЧЕСКИХ ВМЕШАТЕЛЬСТВ",
    "В. ЭКСТРЕННЫЕ ОПЕРАЦИИ",
    "Г. ПЛАСТИЧЕСКИЕ ОПЕРАЦИИ",
    "Д. ФИЗИЧЕСКИЕ ФАКТОРЫ  ВОЗДЕЙСТВИЯ",
    "Кожа, подкожная клетчатка, лимфатические узлы",
    "Грудная клетка",
    "Сердечно-сосудистая система",
    "Брюшная полость",
    "Урология, грыжи и прочие",
};
constexpr int kFirstCodedGroup = 5;  // groups from here keep their codes in files of their own
constexpr int kOperationLevel = 3;
constexpr int kInstitutionLevel = 2;

std::string OperationFolder() { return common::ProgramFolder() + "\\operation"; }
std::string InstitutionFolder() { return common::ProgramFolder() + "\\prof_lpu"; }

std::string LineOf(const sys::TStringList& lines, int i) {
    return i >= 0 && i < lines.Count() ? lines[i] : std::string();
}

// A catalogue group read whole before any node is added, so a missing file
// leaves the tree empty and the next opening tries again.
struct TCatalogGroup {
    sys::TStringList subgroups;
    std::vector<sys::TStringList> items;
};

int LineCount(const std::vector<TCatalogGroup>& groups) {
    int n = 0;
    for (const TCatalogGroup& g : groups) {
        n += g.subgroups.Count();
        for (const sys::TStringList& items : g.items) n += items.Count();
    }
    return n;
}

}  // namespace

TForm14::TForm14() : TForm("TForm14", "Справочники", 640, 600) {
    Position = ui::poDesktopCenter;
    TreeView1.ReadOnly = true;
    TreeView3.ReadOnly = true;
    TreeView4.SetVisible(false);
    Edit6.ReadOnly = true;
    Edit10.ReadOnly = true;
    Edit9.ReadOnly = true;
    ToolButton1.OnClick = [this] { InsertClick(); };
    ToolButton2.OnClick = [this] { Close(); };
    TreeView1.OnClick = [this] { TreeView1Click(); };
    TreeView1.OnMouseUp = [this](ui::TMouseButton button, int, int) { OperationsMouseUp(button); };
    TreeView3.OnClick = [this] { TreeView3Click(); };
    Action1.OnExecute = [this] {
        if (TreeView1.Items().Count() == 0) BuildOperations();
    };
    Action3.OnExecute = [this] {
        if (TreeView3.Items().Count() == 0) BuildInstitutions();
    };
}

// ---------------------------------------------------------------- operations

void TForm14::BuildOperations() {
    const std::string folder = OperationFolder();
    std::vector<TCatalogGroup> groups(kOperationGroups.size());
    for (size_t k = 0; k < groups.size(); ++k) {
        const std::string stem = folder + "\\" + std::to_string(k);
        ReadRequired(stem + ".txt", groups[k].subgroups);
        groups[k].items.resize(static_cast<size_t>(groups[k].subgroups.Count()));
        for (int i = 0; i < groups[k].subgroups.Count(); ++i)
            ReadRequired(stem + "_" + sys::IntToStr(i) + "_.txt", groups[k].items[static_cast<size_t>(i)]);
    }

    TBusyRun busy(LineCount(groups));
    TreeView1.Items().Clear();
    codePositions_.clear();
    codeLines_.Clear();
    ui::TTreeNode* top = TreeView1.Items().AddChild(nullptr, "Онкология");
    int position = 0;  // display position of the node added last
    for (size_t k = 0; k < groups.size(); ++k) {
        if (k == kFirstCodedGroup) {
            top = TreeView1.Items().AddChild(nullptr, "Общая хирургия");
            ++position;
        }
        ui::TTreeNode* group = TreeView1.Items().AddChild(top, kOperationGroups[k]);
        ++position;
        const TCatalogGroup& g = groups[k];
        for (int i = 0; i < g.subgroups.Count(); ++i) {
            ui::TTreeNode* subgroup = TreeView1.Items().AddChild(group, g.subgroups[i]);
            ++position;
            busy.Step();
            const sys::TStringList& operations = g.items[static_cast<size_t>(i)];
            for (int j = 0; j < operations.Count(); ++j) {
                TreeView1.Items().AddChild(subgroup, operations[j]);
                ++position;
                busy.Step();
                if (k < kFirstCodedGroup) continue;
                codePositions_.push_back(position);
                codeLines_.Add(std::to_string(k) + "_" + sys::IntToStr(i) + "_|" + sys::IntToStr(j) + "|");
            }
        }
    }
    sys::TStringList positions;
    for (int p : codePositions_) positions.Add(sys::IntToStr(p));
    positions.SaveToFile(folder + "\\n.txt");
    codeLines_.SaveToFile(folder + "\\v.txt");
}

void TForm14::ClearOperation() {
    for (ui::TEdit* e : {&Edit1, &Edit6, &Edit10}) e->SetText("");
}

void TForm14::TreeView1Click() {
    Edit10.SetText("1");
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr || node->Level() != kOperationLevel) return ClearOperation();
    const std::string name = node->Text();
    Edit1.SetText(name);
    const auto at = std::find(codePositions_.begin(), codePositions_.end(), node->AbsoluteIndex());
    if (at == codePositions_.end()) {
        // The oncology operations carry their code in their first six characters.
        Edit6.SetText(name.substr(0, 6));
        return;
    }
    sys::TStringList fields;
    common::SplitString("|", codeLines_[static_cast<int>(at - codePositions_.begin())], fields);
    const std::string stem = fields[0];
    const int j = sys::StrToIntDef(LineOf(fields, 1), -1);
    sys::TStringList codes, categories;
    ReadRequired(OperationFolder() + "\\0\\" + stem + ".txt", codes);
    ReadRequired(OperationFolder() + "\\1\\" + stem + ".txt", categories);
    const std::string code = LineOf(codes, j);
    Edit10.SetText(LineOf(categories, j));
    Edit6.SetText(code);
    Edit1.SetText(code + " " + name);
}

void TForm14::OperationsMouseUp(ui::TMouseButton button) {
    if (button != ui::mbRight) return;
    TreeView1.FullCollapse();
    ClearOperation();
}

// ---------------------------------------------------------------- institutions

void TForm14::BuildInstitutions() {
    const std::string folder = InstitutionFolder();
    TCatalogGroup districts;
    ReadRequired(folder + "\\1.txt", districts.subgroups);
    std::vector<sys::TStringList> addresses(static_cast<size_t>(districts.subgroups.Count()));
    districts.items.resize(addresses.size());
    for (int k = 0; k < districts.subgroups.Count(); ++k) {
        const std::string n = sys::IntToStr(k);
        const std::string institutions = folder + "\\1_" + n + "_.txt";
        if (!sys::FileExists(institutions)) continue;  // a district without institutions yet
        districts.items[static_cast<size_t>(k)].LoadFromFile(institutions);
        ReadRequired(folder + "\\2_" + n + "_.txt", addresses[static_cast<size_t>(k)]);
    }

    TBusyRun busy(LineCount({districts}));
    TreeView3.Items().Clear();
    TreeView4.Items().Clear();
    ui::TTreeNode* top = TreeView3.Items().AddChild(nullptr, "Ленинградская область");
    ui::TTreeNode* addressTop = TreeView4.Items().AddChild(nullptr, "Ленинградская область");
    for (int k = 0; k < districts.subgroups.Count(); ++k) {
        ui::TTreeNode* district = TreeView3.Items().AddChild(top, districts.subgroups[k]);
        ui::TTreeNode* addressDistrict = TreeView4.Items().AddChild(addressTop, districts.subgroups[k]);
        busy.Step();
        const sys::TStringList& names = districts.items[static_cast<size_t>(k)];
        // One address node per institution, so that every later district's
        // institutions still find their own address at their position.
        for (int j = 0; j < names.Count(); ++j) {
            TreeView3.Items().AddChild(district, names[j]);
            TreeView4.Items().AddChild(addressDistrict, LineOf(addresses[static_cast<size_t>(k)], j));
            busy.Step();
        }
    }
}

void TForm14::TreeView3Click() {
    ui::TTreeNode* node = TreeView3.Selected();
    if (node == nullptr || node->Level() != kInstitutionLevel) {
        Edit3.SetText("");
        Edit9.SetText("");
        return;
    }
    ui::TTreeNode* address = TreeView4.Items().Item(node->AbsoluteIndex());
    Edit3.SetText(node->Text());
    Edit9.SetText(address != nullptr ? address->Text() : std::string());
}

// ---------------------------------------------------------------- insert

void TForm14::InsertClick() {
    // Nothing picked: nothing to write, and the picker stays for a pick.
    switch (Tag) {
        case 0:
            if (Edit3.Text().empty()) return;
            if (ui::TComponent* name = NamedComponent("TForm13", "Edit41")) SetTextOf(*name, Edit3.Text());
            if (ui::TComponent* address = NamedComponent("TForm13", "Edit190")) SetTextOf(*address, Edit9.Text());
            break;
        case 1:
            if (Edit3.Text().empty()) return;
            if (ui::TComponent* name = NamedComponent("TForm30", "Edit120")) SetTextOf(*name, Edit3.Text());
            break;
        case 2:
            if (Edit1.Text().empty()) return;
            if (ui::TComponent* operation = NamedComponent("TForm65", "Edit89")) {
                SetTextOf(*operation, Edit1.Text());
                FinishInsert({"TForm65", "Edit89", "ToolButton1", TEditWriter::Operation, -1});
            }
            break;
        default:
            break;
    }
    Close();
}

}  // namespace wardbook
