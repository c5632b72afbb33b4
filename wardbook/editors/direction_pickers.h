// wardbook/editors/direction_pickers.h: the analysis and study direction
// pickers of the visit record, TForm56 and TForm57: the groups and items of
// their reference book, and the visit's direction entries collected from
// them or typed.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

// What the two pickers differ in.
struct TDirectionBook {
    const char* className;
    const char* caption;
    const char* folder;  // under <ProgramFolder>\Base
    const char* groupList;
    const char* itemList;
    const char* entryList;
    const char* entryEdit;
    const char* itemsCaption;
    const char* entriesCaption;
    const char* holderList;  // the visit's list of the entries
    int anchor;
    const char* bookForm;    // the book's own window
};

class TDirectionPicker : public ui::TForm {
public:
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButtonInsert{ToolBar1, "ToolButtonInsert", "Вставить"};
    ui::TToolButton ToolButtonEditor{ToolBar1, "ToolButtonEditor", "Редактор"};
    ui::TToolButton ToolButtonClose{ToolBar1, "ToolButtonClose", "Закрыть"};

    ui::TGroupBox GroupBoxGroups{this, "GroupBoxGroups", "Группы", ui::alLeft, 220};
    ui::TListBox GroupList;
    ui::TGroupBox GroupBoxItems{this, "GroupBoxItems", "", ui::alLeft, 340};
    ui::TCheckListBox ItemList;
    ui::TSpeedButton SpeedButtonItemsAll{GroupBoxItems, "SpeedButtonItemsAll", "Выделить все"};
    ui::TSpeedButton SpeedButtonItemsInvert{GroupBoxItems, "SpeedButtonItemsInvert", "Инвертировать"};
    ui::TButton ButtonAddAll{GroupBoxItems, "ButtonAddAll", "Добавить все"};
    ui::TGroupBox GroupBoxEntries{this, "GroupBoxEntries", "", ui::alClient};
    ui::TCheckListBox EntryList;
    ui::TSpeedButton SpeedButtonEntriesAll{GroupBoxEntries, "SpeedButtonEntriesAll", "Выделить все"};
    ui::TSpeedButton SpeedButtonEntriesInvert{GroupBoxEntries, "SpeedButtonEntriesInvert", "Инвертировать"};
    ui::TLabel LabelEntry{GroupBoxEntries, "LabelEntry", "Ввод записи"};
    ui::TEdit EntryEdit;
    ui::TButton ButtonAdd{GroupBoxEntries, "ButtonAdd", "Добавить"};
    ui::TButton ButtonUpdate{GroupBoxEntries, "ButtonUpdate", "Обновить"};
    ui::TButton ButtonDelete{GroupBoxEntries, "ButtonDelete", "Удалить"};

    void GroupClick();
    void AddAllClick();
    void ItemDblClick();
    void AddClick();
    void UpdateClick();
    void DeleteClick();
    void EntryClick();
    void EditorClick();
    // Only under slot 1; with another Tag nothing happens and it stays open.
    void InsertClick();

protected:
    explicit TDirectionPicker(const TDirectionBook& book);
    // Reads the book's group list and selects the first group.
    void LoadGroups();
    // How the book's window takes the group when "Редактор" opens it.
    virtual void HandGroupToBook() = 0;
    std::string BookFolder() const;
    const TDirectionBook& book_;

private:
    void SelectEntry(int i);
};

// TForm56: directions to analyses, over \Base\Anal.
class TForm56 : public TDirectionPicker {
public:
    TForm56();
    ui::TListBox& ListBox22 = GroupList;
    ui::TCheckListBox& CheckListBox3 = ItemList;
    ui::TCheckListBox& CheckListBox25 = EntryList;
    ui::TEdit& Edit101 = EntryEdit;

protected:
    void HandGroupToBook() override;

private:
    void FormCreate();
};

// TForm57: directions to instrumental studies, over \Base\Ii.
class TForm57 : public TDirectionPicker {
public:
    TForm57();
    ui::TListBox& ListBox5 = GroupList;
    ui::TCheckListBox& CheckListBox7 = ItemList;
    ui::TCheckListBox& CheckListBox8 = EntryList;
    ui::TEdit& Edit62 = EntryEdit;

protected:
    void HandGroupToBook() override;
};

extern TForm56* Form56;
extern TForm57* Form57;

}  // namespace wardbook
