/*
 * Implements the grid and navigator as views of a table reached through their data link. The grid
 * keeps only its column list; rows, the current row and cell texts are asked from the table on
 * each call, so they follow its cursor and state. Grid rows count from 0 while the table's record
 * numbers count from 1, and Row and SetRow convert between them. The navigator turns the table's
 * position and state into enabled buttons, and checks them again before it acts.
 */
#include "platform/db/grid.h"

#include <algorithm>

namespace db {
namespace {

// The class library sizes a default column by its text width; one average
// character is taken as 7 pixels plus a small margin.
int DefaultWidth(const TField& f) {
    // A display width of 10 with a 4-character label gives 10 * 7 + 4 = 74 pixels.
    int chars = std::max(f.DisplayWidth(), static_cast<int>(f.DisplayLabel().size()));
    return chars * 7 + 4;
}

}  // namespace

// ---- TDBGrid --------------------------------------------------------------

TDBGrid::TDBGrid(TDataSource* source) { SetDataSource(source); }

void TDBGrid::ActiveChanged() {
    // An explicit column list survives the table's closing and reopening.
    if (!custom_) RebuildColumns();
    Changed();
}

void TDBGrid::RebuildColumns() {
    custom_ = false;
    columns_.clear();
    TTable* t = DataSet();
    if (t) {
        for (int i = 0; i < t->FieldCount(); ++i) {
            const TField& f = t->Fields(i);
            if (!f.Visible()) continue;
            TColumn c;
            c.FieldName = f.FieldName();
            c.Width = DefaultWidth(f);
            columns_.push_back(c);
        }
    }
    Changed();
}

void TDBGrid::AddColumn(const std::string& fieldName) {
    // The first explicit column drops the automatic ones; later calls append. If the field is not
    // found, the column keeps its default width of 64.
    if (!custom_) columns_.clear();
    custom_ = true;
    TColumn c;
    c.FieldName = fieldName;
    if (TTable* t = DataSet())
        if (TField* f = t->FindField(fieldName)) c.Width = DefaultWidth(*f);
    columns_.push_back(c);
    Changed();
}

TColumn& TDBGrid::Column(int index) {
    if (index < 0 || index >= ColCount())
        throw sys::EListError("List index out of bounds (" + sys::IntToStr(index) + ")");
    return columns_[static_cast<size_t>(index)];
}

TField* TDBGrid::ColumnField(int col) const {
    TTable* t = DataSet();
    if (!t || col < 0 || col >= ColCount()) return nullptr;
    return t->FindField(columns_[static_cast<size_t>(col)].FieldName);
}

std::string TDBGrid::ColumnTitle(int col) const {
    if (col < 0 || col >= ColCount())
        throw sys::EListError("List index out of bounds (" + sys::IntToStr(col) + ")");
    const TColumn& c = columns_[static_cast<size_t>(col)];
    // The title falls back from the column's own text to the field's label, then to the bare field
    // name when the table lacks the field.
    if (!c.Title.empty()) return c.Title;
    TField* f = ColumnField(col);
    return f ? f->DisplayLabel() : c.FieldName;
}

int TDBGrid::RowCount() const {
    if (!LinkActive()) return 0;
    TTable* t = DataSet();
    return t->RecordCount() + (t->State() == dsInsert ? 1 : 0);
}

int TDBGrid::Row() const {
    if (!LinkActive()) return -1;
    TTable* t = DataSet();
    // The record being typed is not yet in RecordCount: with 5 records, an insert makes RowCount 6
    // and this row 5.
    if (t->State() == dsInsert) return t->RecordCount();
    int r = t->RecNo();
    return r < 0 ? -1 : r - 1;
}

void TDBGrid::SetRow(int row) {
    if (!LinkActive() || row == Row()) return;
    TTable* t = DataSet();
    // The row being inserted passes only through the early return above, when it is already
    // current; from any other row its index is out of bounds.
    if (row < 0 || row >= t->RecordCount())
        throw sys::EListError("List index out of bounds (" + sys::IntToStr(row) + ")");
    t->SetRecNo(row + 1);
}

std::string TDBGrid::Cells(int col, int row) const {
    TField* f = ColumnField(col);
    if (!f || !LinkActive()) return std::string();
    return DataSet()->DisplayTextAt(row, f->Index());
}

bool TDBGrid::CanEdit(int col) const {
    if (ReadOnly || !LinkActive() || col < 0 || col >= ColCount()) return false;
    TField* f = ColumnField(col);
    return f && !f->ReadOnly() && !columns_[static_cast<size_t>(col)].ReadOnly && DataSet()->CanModify();
}

bool TDBGrid::SetCellText(int col, int row, const std::string& text) {
    if (!CanEdit(col)) return false;
    TTable* t = DataSet();
    // The move comes before the state test because leaving a row posts its pending change, after
    // which the table may need Edit again. If AutoEdit is off, the result is false but the cursor
    // has already moved.
    if (row != Row()) SetRow(row);
    if (t->State() == dsBrowse) {
        if (!DataSource()->AutoEdit) return false;
        t->Edit();
    }
    ColumnField(col)->SetAsString(text);
    return true;
}

// ---- TDBNavigator ---------------------------------------------------------

TDBNavigator::TDBNavigator(TDataSource* source) { SetDataSource(source); }

void TDBNavigator::SetVisibleButtons(std::initializer_list<TNavigateBtn> buttons) {
    visible_ = 0;
    // Each button owns the bit of its enum value: nbFirst and nbInsert give 1 | 16 = 17.
    for (TNavigateBtn b : buttons) visible_ |= 1u << b;
    Changed();
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn b) const {
    if (!LinkActive()) return false;
    const TTable& t = *DataSet();
    const bool editing = t.State() == dsEdit || t.State() == dsInsert;
    const bool canModify = t.CanModify();
    switch (b) {
        case nbFirst:
        case nbPrior: return !t.Bof();
        case nbNext:
        case nbLast: return !t.Eof();
        case nbInsert: return canModify;
        // Bof and Eof together mean there is no record to delete.
        case nbDelete: return canModify && !(t.Bof() && t.Eof());
        case nbEdit: return canModify && !editing;
        case nbPost:
        case nbCancel: return canModify && editing;
        case nbRefresh: return true;
    }
    return false;
}

void TDBNavigator::BtnClick(TNavigateBtn b) {
    if (!ButtonVisible(b) || !ButtonEnabled(b)) return;
    // Runs before the delete question, so a handler sees the press even when the user then
    // declines.
    if (BeforeAction) BeforeAction(b);
    TTable& t = *DataSet();
    switch (b) {
        case nbFirst: t.First(); break;
        case nbPrior: t.Prior(); break;
        case nbNext: t.Next(); break;
        case nbLast: t.Last(); break;
        case nbInsert: t.Insert(); break;
        case nbDelete:
            // Declining returns at once, so OnClick is not called; an action that raises skips it
            // too.
            if (ConfirmDelete && OnConfirm && !OnConfirm("Удалить запись?")) return;
            t.Delete();
            break;
        case nbEdit: t.Edit(); break;
        case nbPost: t.Post(); break;
        case nbCancel: t.Cancel(); break;
        case nbRefresh: t.Refresh(); break;
    }
    if (OnClick) OnClick(b);
}

}  // namespace db
