// TForm69: the operating team editor.
#include "wardbook/editors/team_editor.h"

#include <iterator>

#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/editor_openers.h"

namespace wardbook {

TForm69* Form69 = nullptr;

namespace {

const char* const kOperations = "TForm65";
// The team list of each slot and the anchor the browser returns to.
struct Team {
    const char* list;
    int anchor;
};
constexpr Team kTeams[] = {{"ListBox25", 8}, {"ListBox26", 9}, {"ListBox27", 10}, {"ListBox28", 10}};
constexpr int kDoctorRole = 13;

}  // namespace

TForm69::TForm69() : TTableEditor("TForm69", "") {
    SetWidth(460);
    SetHeight(340);
    Position = ui::poScreenCenter;
    // One column, no row numbers: the add and delete beside the list.
    RowBar.Hide();
    DefineTable(nullptr, nullptr, {{&ListBox25, nullptr, "ListBox25"}}, {});
    ToolButtonInsert.OnClick = [this] { Insert(); };
    ToolButton320.OnClick = [this] { ToolButton320Click(); };
    ToolButton321.OnClick = [this] { ToolButton321Click(); };
    ToolButton322.OnClick = [this] { ToolButton322Click(); };
}

void TForm69::ToolButton320Click() {
    if (Edit93.Text().empty() || Edit94.Text().empty() || Edit95.Text().empty()) {
        ui::ShowMessage("Заполните поля");
        return;
    }
    ListBox25.Items().Add(Edit93.Text() + " " + Edit94.Text() + " " + Edit95.Text() + " ");
    ListBox25.SetItemIndex(ListBox25.Count() - 1);
}

void TForm69::ToolButton321Click() {
    const int i = ListBox25.ItemIndex();
    if (i < 0) return;
    ListBox25.Items().Delete(i);
    ListBox25.SetItemIndex(ListBox25.Count() > 0 ? 0 : -1);
}

void TForm69::ToolButton322Click() { OpenDoctorPicker(kDoctorRole); }

void TForm69::Insert() {
    // An emptied list empties the team: refusing it would keep the old team
    // with no way to remove it.
    if (Tag >= 0 && Tag < static_cast<int>(std::size(kTeams))) {
        const Team& team = kTeams[Tag];
        CopyItems(kOperations, team.list, ClassName(), "ListBox25", false, false);
        FinishInsert({kOperations, nullptr, "ToolButton1", TEditWriter::Operation, team.anchor});
    }
    Close();
}

}  // namespace wardbook
