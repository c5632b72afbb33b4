// The analysis and study direction pickers.
#include "wardbook/editors/direction_pickers.h"

#include "common/folders.h"
#include "platform/files/files.h"
#include "wardbook/editors/visit_popups.h"

namespace wardbook {

TForm56* Form56 = nullptr;
TForm57* Form57 = nullptr;

namespace {

const TDirectionBook kAnalyses = {
    "TForm56", "Назначения на анализы", "Anal", "ListBox22", "CheckListBox3", "CheckListBox25",
    "Edit101", "Список анализов", "Записи назначений на анализы", "CheckListBox25", 8, "TForm600",
};

const TDirectionBook kStudies = {
    "TForm57", "Назначения на исследования", "Ii", "ListBox5", "CheckListBox7", "CheckListBox8",
    "Edit62", "Список исследований", "Записи назначений на исследования", "CheckListBox14", 9,
    "TForm700",
};

}  // namespace

TDirectionPicker::TDirectionPicker(const TDirectionBook& book)
    : TForm(book.className, book.caption, 920, 500),
      GroupList(GroupBoxGroups, book.groupList, ui::alClient),
      ItemList(GroupBoxItems, book.itemList),
      EntryList(GroupBoxEntries, book.entryList),
      EntryEdit(GroupBoxEntries, book.entryEdit),
      book_(book) {
    BorderStyle = ui::bsDialog;
    GroupBoxItems.SetCaption(book.itemsCaption);
    GroupBoxEntries.SetCaption(book.entriesCaption);
    ToolButtonInsert.OnClick = [this] { InsertClick(); };
    ToolButtonEditor.OnClick = [this] { EditorClick(); };
    ToolButtonClose.OnClick = [this] { Close(); };
    GroupList.OnClick = [this] { GroupClick(); };
    GroupList.OnDblClick = [this] { AddAllClick(); };
    ItemList.OnDblClick = [this] { ItemDblClick(); };
    EntryList.OnClick = [this] { EntryClick(); };
    SpeedButtonItemsAll.OnClick = [this] { CheckAllItems(ItemList); };
    SpeedButtonItemsInvert.OnClick = [this] { InvertItems(ItemList); };
    SpeedButtonEntriesAll.OnClick = [this] { CheckAllItems(EntryList); };
    SpeedButtonEntriesInvert.OnClick = [this] { InvertItems(EntryList); };
    ButtonAddAll.OnClick = [this] { AddAllClick(); };
    ButtonAdd.OnClick = [this] { AddClick(); };
    ButtonUpdate.OnClick = [this] { UpdateClick(); };
    ButtonDelete.OnClick = [this] { DeleteClick(); };
}

std::string TDirectionPicker::BookFolder() const {
    return common::ProgramFolder() + "\\Base\\" + book_.folder;
}

void TDirectionPicker::LoadGroups() {
    const std::string list = BookFolder() + "\\lb.txt";
    if (!sys::FileExists(list)) {
        ui::ShowMessage("Не найден список групп справочника: " + common::ShownPath(list));
        return;
    }
    GroupList.Items().LoadFromFile(list);
    GroupList.SetItemIndex(0);
}

void TDirectionPicker::GroupClick() {
    const int i = GroupList.ItemIndex();
    if (i < 0) return;
    const std::string file = BookFolder() + "\\" + sys::IntToStr(i) + ".txt";
    if (!sys::FileExists(file)) return;  // the item list keeps what it showed
    ItemList.Items().LoadFromFile(file);
    ItemList.SetItemIndex(0);
    CheckAllItems(ItemList);
}

void TDirectionPicker::SelectEntry(int i) {
    EntryList.SetItemIndex(i);
    if (i >= 0 && i < EntryList.Count()) EntryEdit.SetText(EntryList.Items()[i]);
}

void TDirectionPicker::AddAllClick() {
    if (ItemList.Count() == 0) return;
    for (int i = 0; i < ItemList.Count(); ++i)
        if (ItemList.Checked(i)) EntryList.Items().Add(ItemList.Items()[i]);
    if (EntryList.Count() > 0) SelectEntry(EntryList.Count() - 1);
}

void TDirectionPicker::ItemDblClick() {
    const int i = ItemList.ItemIndex();
    if (i < 0) return;
    EntryEdit.SetText(ItemList.Items()[i]);
    AddClick();
}

void TDirectionPicker::AddClick() {
    if (EntryEdit.Text().empty()) return;
    EntryList.Items().Add(EntryEdit.Text());
    SelectEntry(EntryList.Count() - 1);
}

void TDirectionPicker::UpdateClick() {
    const int i = EntryList.ItemIndex();
    if (EntryList.Count() == 0 || i < 0 || EntryEdit.Text().empty()) return;
    EntryList.Items().SetString(i, EntryEdit.Text());
    EntryList.SetItemIndex(i);
}

void TDirectionPicker::DeleteClick() {
    for (int i = EntryList.Count() - 1; i >= 0; --i)
        if (EntryList.Checked(i)) EntryList.Items().Delete(i);
    if (EntryList.Count() == 0) {
        EntryEdit.SetText("");
        return;
    }
    SelectEntry(EntryList.Count() - 1);
}

void TDirectionPicker::EntryClick() { SelectEntry(EntryList.ItemIndex()); }

void TDirectionPicker::EditorClick() {
    ui::TForm* window = ProgramForm(book_.bookForm);
    if (window == nullptr || !FormBuilt(*window)) return;  // the book's unit is not there yet
    if (GroupList.ItemIndex() < 0) GroupList.SetItemIndex(0);
    HandGroupToBook();
    RunClick(book_.bookForm, "ListBox22");
    window->ShowModal();
}

void TDirectionPicker::InsertClick() {
    if (Tag != 1) return;
    CopyItems("TForm110", book_.holderList, ClassName(), EntryList.Name, false, false);
    FinishInsert({"TForm110", book_.holderList, "ToolButton159", TEditWriter::Visit, book_.anchor});
    Close();
}

// ---------------------------------------------------------------- the two books

TForm56::TForm56() : TDirectionPicker(kAnalyses) {
    OnCreate = [this] { FormCreate(); };
}

void TForm56::FormCreate() {
    sys::ForceDirectories(BookFolder());
    LoadGroups();
    GroupClick();
}

void TForm56::HandGroupToBook() { CopyItems(book_.bookForm, "ListBox22", ClassName(), "ListBox22", true, false); }

TForm57::TForm57() : TDirectionPicker(kStudies) {
    OnCreate = [this] { LoadGroups(); };
}

void TForm57::HandGroupToBook() {
    if (auto* groups = Named<ui::TListBox>(book_.bookForm, "ListBox22")) groups->SetItemIndex(GroupList.ItemIndex());
}

}  // namespace wardbook
