// TForm600 and TForm700: the analyses and the instrumental studies books.
#include "wardbook/editors/grouped_item_books.h"

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "wardbook/editors/deletion_request.h"
#include "wardbook/editors/visit_popups.h"

namespace wardbook {

TForm600* Form600 = nullptr;
TForm700* Form700 = nullptr;

namespace {

const TGroupedBookKind kAnalyses = {"TForm600", "Анализы", "Anal", kDeleteAnalyses, true, "анализов"};
const TGroupedBookKind kStudies = {"TForm700", "Инструментальные исследования", "Ii", kDeleteStudies, false,
                                   "инструментальных исследований"};

void AppendTicked(const ui::TCheckListBox& from, ui::TCheckListBox& to) {
    for (int i = 0; i < from.Count(); ++i)
        if (from.Checked(i)) to.Items().Add(from.Items()[i]);
}

void AppendOne(const ui::TCheckListBox& from, ui::TCheckListBox& to) {
    const int i = from.ItemIndex();
    if (i >= 0 && i < from.Count()) to.Items().Add(from.Items()[i]);
}

void RemoveTicked(ui::TCheckListBox& list) {
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list.Checked(i)) list.Items().Delete(i);
}

}  // namespace

TGroupedItemBook::TGroupedItemBook(const TGroupedBookKind& kind)
    : TForm(kind.className, kind.caption, 1000, 600), kind_(kind) {
    Position = ui::poDesktopCenter;
    const std::string noun = kind.noun;
    GroupBox2.SetCaption("Список " + noun);
    GroupBox3.SetCaption("Список исходных схем " + noun);
    GroupBox4.SetCaption("Исходная схема " + noun);
    GroupBox5.SetCaption("Список редактируемых схем " + noun);
    GroupBox6.SetCaption("Формируемая схема  " + noun);
    GroupBox7.SetCaption("Список исходных схем " + noun);
    GroupBox8.SetCaption("Исходная схема " + noun);
    GroupBox9.SetCaption("Список редактируемых схем " + noun);
    GroupBox10.SetCaption("Формируемая схема  " + noun);

    ToolButton1.OnClick = [this] { Close(); };
    ListBox22.OnClick = [this] { ListBox22Click(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ToolButton10.OnClick = [this] { ActAdd.Execute(); };
    ToolButton11.OnClick = [this] { UpdateClick(); };
    ToolButton13.OnClick = [this] { CheckAllItems(CheckListBox1); };
    ToolButton14.OnClick = [this] { InvertItems(CheckListBox1); };
    ToolButton12.OnClick = [this] { ConfirmDeletion(kind_.deleteSlot); };
    ActLoadListBox.OnExecute = [this] { ActLoadListBoxExecute(); };
    ActAdd.OnExecute = [this] { ActAddExecute(); };
    Actdelete.OnExecute = [this] { ActdeleteExecute(); };

    ListBox1.OnClick = [this] { LoadGroup(ListBox1, CheckListBox2); };
    ListBox2.OnClick = [this] { LoadGroup(ListBox2, CheckListBox3); };
    if (kind.copyOnDoubleClick) CheckListBox2.OnDblClick = [this] { AppendOne(CheckListBox2, CheckListBox3); };
    ToolButton20.OnClick = [this] { CheckAllItems(CheckListBox2); };
    ToolButton21.OnClick = [this] { InvertItems(CheckListBox2); };
    ToolButton22.OnClick = [this] { AppendTicked(CheckListBox2, CheckListBox3); };
    ToolButton23.OnClick = [this] { SaveGroup(ListBox2, CheckListBox3); };
    ToolButton24.OnClick = [this] { CheckAllItems(CheckListBox3); };
    ToolButton25.OnClick = [this] { InvertItems(CheckListBox3); };
    ToolButton26.OnClick = [this] { RemoveTicked(CheckListBox3); };

    ToolButton30.OnClick = [this] { ConnectClick(); };
    ListBox3.OnClick = [this] { ListBox3Click(); };
    CheckListBox4.OnDblClick = [this] { AppendOne(CheckListBox4, CheckListBox5); };
    ToolButton31.OnClick = [this] { CheckAllItems(CheckListBox4); };
    ToolButton32.OnClick = [this] { InvertItems(CheckListBox4); };
    ToolButton33.OnClick = [this] { AppendTicked(CheckListBox4, CheckListBox5); };
    ListBox4.OnClick = [this] { LoadGroup(ListBox4, CheckListBox5); };
    ToolButton34.OnClick = [this] { SaveGroup(ListBox4, CheckListBox5); };
    ToolButton35.OnClick = [this] { CheckAllItems(CheckListBox5); };
    ToolButton36.OnClick = [this] { InvertItems(CheckListBox5); };
    ToolButton37.OnClick = [this] { RemoveTicked(CheckListBox5); };

    ListBox5.OnClick = [this] { ListBox5Click(); };
    ToolButton40.OnClick = [this] { RenameClick(); };
    OnCreate = [this] { ActLoadListBox.Execute(); };
}

TForm600::TForm600() : TGroupedItemBook(kAnalyses) {}
TForm700::TForm700() : TGroupedItemBook(kStudies) {}

std::string TGroupedItemBook::BookFolder() const {
    return common::ProgramFolder() + "\\Base\\" + kind_.folder;
}

std::string TGroupedItemBook::GroupFile(int i) const { return BookFolder() + "\\" + sys::IntToStr(i) + ".txt"; }

void TGroupedItemBook::ActLoadListBoxExecute() {
    const std::string list = BookFolder() + "\\lb.txt";
    if (!sys::FileExists(list)) {
        ui::ShowMessage("Не найден список групп справочника: " + common::ShownPath(list));
        return;
    }
    sys::TStringList groups;
    groups.LoadFromFile(list);
    for (ui::TListBox* l : {&ListBox22, &ListBox1, &ListBox2, &ListBox4, &ListBox5}) {
        l->Items().Assign(groups);
        l->SetItemIndex(0);
    }
}

void TGroupedItemBook::LoadGroup(const ui::TListBox& groups, ui::TCheckListBox& items) {
    const int i = groups.ItemIndex();
    sys::TStringList lines;
    if (i >= 0 && sys::FileExists(GroupFile(i))) lines.LoadFromFile(GroupFile(i));
    items.Items().Assign(lines);
    items.SetItemIndex(0);
}

void TGroupedItemBook::SaveGroup(const ui::TListBox& groups, const ui::TCheckListBox& items) {
    if (items.Count() == 0 || groups.ItemIndex() < 0) return;
    items.Items().SaveToFile(GroupFile(groups.ItemIndex()));
}

// ---------------------------------------------------------------- "Редактирование схем"

void TGroupedItemBook::ListBox22Click() {
    Edit1.SetText("");
    LoadGroup(ListBox22, CheckListBox1);
    if (CheckListBox1.Count() > 0) CheckListBox1Click();
}

void TGroupedItemBook::CheckListBox1Click() {
    const int i = CheckListBox1.ItemIndex();
    if (i >= 0 && i < CheckListBox1.Count()) Edit1.SetText(CheckListBox1.Items()[i]);
}

void TGroupedItemBook::ActAddExecute() {
    const int group = ListBox22.ItemIndex();
    if (Edit1.Text().empty() || ListBox22.Count() == 0 || group < 0) {
        ui::ShowMessage("Введите название анализа");
        return;
    }
    // One item per line: a line break would make it two.
    const std::string item = common::CleanFieldText(Edit1.Text());
    sys::TStringList items;
    items.Assign(CheckListBox1.Items());
    items.Add(item);
    items.SaveToFile(GroupFile(group));
    CheckListBox1.Items().Add(item);
    CheckListBox1.SetItemIndex(CheckListBox1.Count() - 1);
}

void TGroupedItemBook::UpdateClick() {
    const int group = ListBox22.ItemIndex();
    const int i = CheckListBox1.ItemIndex();
    if (group < 0 || i < 0 || Edit1.Text().empty() || !sys::FileExists(GroupFile(group))) return;
    sys::TStringList lines;
    lines.LoadFromFile(GroupFile(group));
    if (i >= lines.Count()) return;
    const std::string item = common::CleanFieldText(Edit1.Text());
    lines.SetString(i, item);
    lines.SaveToFile(GroupFile(group));
    CheckListBox1.Items().SetString(i, item);
    CheckListBox1.SetItemIndex(i);
}

void TGroupedItemBook::ActdeleteExecute() {
    const int group = ListBox22.ItemIndex();
    if (CheckListBox1.Count() == 0 || group < 0 || !sys::FileExists(GroupFile(group))) return;
    Edit1.SetText("");
    sys::TStringList lines;
    lines.LoadFromFile(GroupFile(group));
    for (int i = CheckListBox1.Count() - 1; i >= 0; --i)
        if (CheckListBox1.Checked(i) && i < lines.Count()) lines.Delete(i);
    lines.SaveToFile(GroupFile(group));
    RemoveTicked(CheckListBox1);
    if (CheckListBox1.Count() == 0) return;
    CheckListBox1.SetItemIndex(CheckListBox1.Count() - 1);
    CheckListBox1Click();
}

// ---------------------------------------------------------------- "Импорт схем"

void TGroupedItemBook::ConnectClick() {
    const std::string list = Edit3.Text() + "\\lb.txt";
    if (!sys::FileExists(list)) {
        ui::ShowMessage("Соединение не установлено, укажите правильный адрес");
        ListBox3.Items().Clear();
        CheckListBox4.Items().Clear();
        return;
    }
    ListBox3.Items().LoadFromFile(list);
}

void TGroupedItemBook::ListBox3Click() {
    const int i = ListBox3.ItemIndex();
    if (i < 0) return;
    if (!sys::FileExists(Edit3.Text() + "\\lb.txt")) {
        // The other book is gone: its side is emptied; the local target
        // list, not saved yet, stays.
        ui::ShowMessage("Соединение прервано, попробуйте его восстановить");
        ListBox3.Items().Clear();
        CheckListBox4.Items().Clear();
        return;
    }
    const std::string file = Edit3.Text() + "\\" + sys::IntToStr(i) + ".txt";
    sys::TStringList lines;
    const bool present = sys::FileExists(file);
    if (present) lines.LoadFromFile(file);
    CheckListBox4.Items().Assign(lines);
    CheckListBox4.SetItemIndex(0);
    // A group of the other book that has no items yet.
    if (!present) ui::ShowMessage("Схема в базе импортера отсутствует");
}

// ---------------------------------------------------------------- "Переименование схем"

void TGroupedItemBook::ListBox5Click() {
    const int i = ListBox5.ItemIndex();
    if (i >= 0 && i < ListBox5.Count()) Edit2.SetText(ListBox5.Items()[i]);
}

void TGroupedItemBook::RenameClick() {
    const std::string list = BookFolder() + "\\lb.txt";
    const int i = ListBox5.ItemIndex();
    if (!sys::FileExists(list) || i < 0) return;
    sys::TStringList groups;
    groups.LoadFromFile(list);
    if (i >= groups.Count()) return;
    groups.SetString(i, common::CleanFieldText(Edit2.Text()));
    groups.SaveToFile(list);
    // Each list keeps the group it shows the items of, so a later save
    // writes those items into their own group's file.
    for (ui::TListBox* l : {&ListBox22, &ListBox1, &ListBox2, &ListBox4, &ListBox5}) {
        const int selected = l->ItemIndex();
        l->Items().Assign(groups);
        l->SetItemIndex(selected);
    }
}

}  // namespace wardbook
