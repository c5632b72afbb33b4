// wardbook/editors/table_editor.h: what every table editor shares. A table
// editor is a modal popup over a small table of a document (parallel lists,
// row i being item i of each): the opener copies the holder's lists in, the
// doctor adds, updates and deletes rows through the inputs below the lists,
// and "Вставить" gives the whole lists back to the holder, fires its save
// button and returns the workspace browser to the edit page.
//
// A member declares its own lists and inputs under their names and hands
// them to DefineTable in its constructor; the operations are here, in
// TRowTable, which a holder editing a table on screen uses as well.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

// One column: the popup's list, the input that shows and supplies its value
// (an edit, a mask edit or a combo box), and the holder's list of the pair.
struct TTableColumn {
    ui::TListBox* list = nullptr;
    ui::TWinControl* input = nullptr;
    const char* holderList = nullptr;
};

// The parallel lists of a small table, their inputs and the row operations
// on them: a table editor's, or those of a holder on screen that edits a
// table of its own.
class TRowTable {
public:
    int RowCount() const;
    // A click on row i of any list: row i selected in every list, the inputs
    // loaded from it. Nothing for an index outside the table.
    void RowClick(int index);
    // "Заполните поля" when a required input is empty; else a new last row.
    void AddRow();
    // The selected row takes the inputs' texts.
    void UpdateRow();
    // Every checked row goes; the rest are numbered again.
    void DeleteCheckedRows();
    void CheckAll();
    void InvertChecks();

protected:
    TRowTable() = default;
    ~TRowTable() = default;

    // numbers: the row-number list (nullptr when the first column's own
    // check-list box carries the marks and there are no numbers).
    void DefineRows(ui::TCheckListBox* numbers, std::vector<TTableColumn> columns);

    // Row numbers start here (most members 0).
    int FirstRowNumber = 0;
    // Column positions whose inputs add tests for emptiness; empty: all.
    std::vector<int> RequiredInputs;
    // Column positions whose inputs are cleared when the table becomes
    // empty; empty: all.
    std::vector<int> ClearedInputs;
    // Add takes a date input as empty while it holds no date (its blank
    // "  .  .  " too); otherwise that blank is a value like any other.
    bool BlankDateIsEmpty = false;

    // The list that carries the check marks.
    ui::TCheckListBox* Marks() const;
    // The selected row, -1 with none.
    int SelectedRow() const;
    ui::TCheckListBox* Numbers() const { return numbers_; }
    const std::vector<TTableColumn>& Columns() const { return columns_; }

private:
    void SelectRow(int index);
    void Renumber();
    bool Empty(ui::TWinControl* input) const;
    static std::string InputText(ui::TWinControl* input);
    static void SetInputText(ui::TWinControl* input, const std::string& text);
    static bool Listed(const std::vector<int>& positions, int i);

    ui::TCheckListBox* numbers_ = nullptr;
    std::vector<TTableColumn> columns_;
};

class TTableEditor : public ui::TForm, public TRowTable {
public:
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButtonInsert{ToolBar1, "ToolButtonInsert", "Вставить"};
    ui::TToolButton ToolButtonClose{ToolBar1, "ToolButtonClose", "Закрыть"};
    ui::TToolBar RowBar{this, "RowBar", ui::alTop, 30};
    ui::TToolButton ToolButtonAdd{RowBar, "ToolButtonAdd", "Добавить"};
    ui::TToolButton ToolButtonUpdate{RowBar, "ToolButtonUpdate", "Обновить"};
    ui::TToolButton ToolButtonDelete{RowBar, "ToolButtonDelete", "Удалить"};
    ui::TToolButton ToolButtonCheckAll{RowBar, "ToolButtonCheckAll", "Выделить все"};
    ui::TToolButton ToolButtonInvert{RowBar, "ToolButtonInvert", "Инвертировать"};

    // The lists back into the holder, its save button, the edit page, close.
    void InsertIntoHolder();

protected:
    TTableEditor(const std::string& className, const std::string& caption);

    // The rows (DefineRows), the holder's row-number list and the end of the
    // insert.
    void DefineTable(ui::TCheckListBox* numbers, const char* holderNumbers,
                     std::vector<TTableColumn> columns, TInsertTarget target);

private:
    const char* holderNumbers_ = nullptr;
    TInsertTarget target_;
};

}  // namespace wardbook
