// Data-aware grid and navigator models. They hold no widgets: the Qt host
// shows them and forwards the user's clicks and typing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace db {

// The class library's colour values for the two colours the grids use.
using TColor = std::int32_t;
constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);

struct TColumn {
    std::string FieldName;
    std::string Title;  // empty: the field's DisplayLabel
    int Width = 64;     // pixels
    bool ReadOnly = false;
    bool Visible = true;
    TColor Color = clWindow;
};

// Columns are the table's fields (rebuilt whenever the table opens, unless
// columns were added explicitly), rows are its records, and the current row
// is the cursor's record.
class TDBGrid : public TDataLink {
public:
    explicit TDBGrid(TDataSource* source = nullptr);

    bool ReadOnly = false;
    std::function<void()> OnChange;  // anything shown changed

    std::vector<TColumn>& Columns() { return columns_; }
    const std::vector<TColumn>& Columns() const { return columns_; }
    TColumn& Column(int index);
    int ColCount() const { return static_cast<int>(columns_.size()); }
    void AddColumn(const std::string& fieldName);  // the grid keeps its own column list from now on
    void RebuildColumns();                         // back to one column per field
    bool CustomColumns() const { return custom_; }
    std::string ColumnTitle(int col) const;
    TField* ColumnField(int col) const;  // nullptr when the table lacks it

    int RowCount() const;  // a record being appended counts as the last row
    int Row() const;       // -1 without a current record
    void SetRow(int row);  // moves the cursor, posting a pending change
    std::string Cells(int col, int row) const;

    bool CanEdit(int col) const;
    // Typing into a cell: moves to its row, puts the table into edit mode and
    // sets the field's text. The change is posted when the row is left.
    // Returns false for a read-only cell; bad text raises and changes nothing.
    bool SetCellText(int col, int row, const std::string& text);

protected:
    void ActiveChanged() override;
    void DataSetChanged() override { Changed(); }
    void DataSetScrolled() override { Changed(); }
    void RecordChanged(TField*) override { Changed(); }
    void EditingChanged() override { Changed(); }

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    std::vector<TColumn> columns_;
    bool custom_ = false;
};

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

class TDBNavigator : public TDataLink {
public:
    explicit TDBNavigator(TDataSource* source = nullptr);

    void SetVisibleButtons(std::initializer_list<TNavigateBtn> buttons);
    bool ButtonVisible(TNavigateBtn b) const { return (visible_ >> b) & 1u; }
    bool ButtonEnabled(TNavigateBtn b) const;

    // Asks before Delete with "Удалить запись?"; the host answers through
    // OnConfirm (no handler: yes).
    bool ConfirmDelete = true;
    std::function<bool(const std::string& question)> OnConfirm;
    std::function<void(TNavigateBtn)> BeforeAction;
    std::function<void(TNavigateBtn)> OnClick;
    std::function<void()> OnChange;  // enabled buttons may have changed

    // A press on a visible, enabled button.
    void BtnClick(TNavigateBtn b);

protected:
    void ActiveChanged() override { Changed(); }
    void DataSetChanged() override { Changed(); }
    void DataSetScrolled() override { Changed(); }
    void EditingChanged() override { Changed(); }

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    unsigned visible_ = 0x3FF;
};

}  // namespace db
