/*
 * Joins the data-aware models to visible controls. Notices from the table travel through the
 * model's OnChange to the control's Changed, which refreshes the view; the user's actions travel
 * the other way, through checks and then ui::Dispatch. The bound edit has no model between: it
 * holds typed text itself, marked by modified_, until the table asks for it through UpdateData.
 * While it changes the table, busy_ keeps the resulting notices from overwriting that text.
 */
#include "platform/db/data_controls.h"

#include "platform/text/text.h"

namespace db {

// ---- TDBGridControl -------------------------------------------------------

TDBGridControl::TDBGridControl(ui::ParentRef parent, const char* name, TDataSource* source, ui::TAlign align,
                               int size)
    : ui::TCustomControl(parent, name, "TDBGrid", align, size), TDBGrid(source) {
    // Every change the table reports, and column lists rebuilt, reach the view here.
    TDBGrid::OnChange = [this] { ui::TControl::Changed(); };
}

bool TDBGridControl::UserSelectRow(int row) {
    if (!Reachable() || row < 0 || row >= RowCount()) return false;
    ui::Dispatch([this, row] {
        // The new record being typed is the last row; leaving it for another posts it.
        if (row != Row()) SetRow(row);
    });
    // The cursor is checked afterwards because a refused post can leave it on the old row.
    return Row() == row;
}

bool TDBGridControl::UserSetCellText(int col, int row, const std::string& text) {
    if (!Reachable() || !CanEdit(col) || row < 0 || row >= RowCount()) return false;
    // Stays false when SetCellText raises inside the dispatcher and so never assigns it.
    bool done = false;
    ui::Dispatch([&] { done = SetCellText(col, row, text); });
    ui::TControl::Changed();  // a refused value shows the stored one again
    return done;
}

// ---- TDBNavigatorControl --------------------------------------------------

TDBNavigatorControl::TDBNavigatorControl(ui::ParentRef parent, const char* name, TDataSource* source,
                                         ui::TAlign align, int size)
    : ui::TCustomControl(parent, name, "TDBNavigator", align, size), TDBNavigator(source) {
    // Both bases have a Changed, so the control's one is named in full.
    TDBNavigator::OnChange = [this] { ui::TControl::Changed(); };
    OnConfirm = [](const std::string& question) {
        return ui::MessageDlg(question, ui::mtConfirmation, ui::mbOKCancel) == ui::mrOk;
    };
}

bool TDBNavigatorControl::UserClickButton(TNavigateBtn button) {
    if (!Reachable() || !ButtonVisible(button) || !ButtonEnabled(button)) return false;
    ui::Dispatch([this, button] { BtnClick(button); });
    ui::TControl::Changed();
    return true;
}

// ---- TDBEdit ----------------------------------------------------------------

TDBEdit::TDBEdit(ui::ParentRef parent, const char* name, TDataSource* source, const std::string& field,
                 ui::TAlign align, int size)
    : ui::TEdit(ui::ControlKind::Edit, parent, name, align, size), DataField(field) {
    // Attached in the body, when DataField is already set, since Reload finds the field by that
    // name.
    SetDataSource(source);
}

TField* TDBEdit::Field() const {
    TTable* t = DataSet();
    return t && t->Active() ? t->FindField(DataField) : nullptr;
}

void TDBEdit::Reload() {
    // Reloading now would replace the typed text with the stored value before it reached the
    // field.
    if (busy_) return;
    modified_ = false;
    const TField* f = Field();
    StoreText(f ? f->DisplayText() : std::string());
}

void TDBEdit::RecordChanged(TField* field) {
    // Another field of the record changing leaves what is typed here.
    if (!field || field == Field()) Reload();
}

void TDBEdit::EditingChanged() {
    // A cancelled change shows the stored value again.
    TTable* t = DataSet();
    // Entering edit or insert state keeps the text; only a return to browse or a closed table
    // restores the stored value.
    if (!t || t->State() == dsBrowse || t->State() == dsInactive) Reload();
}

void TDBEdit::SetText(const std::string& text) {
    if (text == Text()) return;
    TTable* t = DataSet();
    TField* f = Field();
    if (ReadOnly || !f || f->ReadOnly() || !t->CanModify() ||
        (t->State() == dsBrowse && !(DataSource() && DataSource()->AutoEdit))) {
        StoreText(Text());  // the view shows the field's text again
        return;
    }
    if (t->State() == dsBrowse) {
        busy_ = true;
        try {
            // Edit comes before the text is stored, so if it raises, the edit keeps its old text
            // and modified_ is unchanged.
            t->Edit();
        } catch (...) {
            busy_ = false;
            throw;
        }
        busy_ = false;
    }
    modified_ = true;
    StoreText(text);
    if (OnChange) OnChange();
}

void TDBEdit::UpdateData() {
    if (!modified_) return;
    TField* f = Field();
    if (!f) return;
    busy_ = true;
    try {
        f->SetAsString(Text());
    } catch (const std::exception& e) {
        // Must be cleared before Reload, which does nothing while it is set. Reload then also
        // clears modified_, so the refused text is not offered again at the next post.
        busy_ = false;
        Reload();
        throw sys::EConvertError(std::string(e.what()) + ": в поле оставлено прежнее значение");
    }
    busy_ = false;
    modified_ = false;
}

}  // namespace db
