#include "platform/db/data_controls.h"

namespace db {

// ---- TDBGridControl -------------------------------------------------------

TDBGridControl::TDBGridControl(ui::ParentRef parent, const char* name, TDataSource* source, ui::TAlign align,
                               int size)
    : ui::TCustomControl(parent, name, "TDBGrid", align, size), TDBGrid(source) {
    // Column lists rebuilt or added to report through OnChange only.
    TDBGrid::OnChange = [this] { ui::TControl::Changed(); };
}

bool TDBGridControl::UserSelectRow(int row) {
    if (!Reachable() || row < 0 || row >= RowCount()) return false;
    ui::Dispatch([this, row] {
        // The new record being typed is the last row; leaving it for another posts it.
        if (row != Row()) SetRow(row);
    });
    return Row() == row;
}

bool TDBGridControl::UserSetCellText(int col, int row, const std::string& text) {
    if (!Reachable() || !CanEdit(col) || row < 0 || row >= RowCount()) return false;
    bool done = false;
    ui::Dispatch([&] { done = SetCellText(col, row, text); });
    ui::TControl::Changed();  // a refused value shows the stored one again
    return done;
}

void TDBGridControl::ActiveChanged() {
    TDBGrid::ActiveChanged();
    ui::TControl::Changed();
}
void TDBGridControl::DataSetChanged() {
    TDBGrid::DataSetChanged();
    ui::TControl::Changed();
}
void TDBGridControl::DataSetScrolled() {
    TDBGrid::DataSetScrolled();
    ui::TControl::Changed();
}
void TDBGridControl::RecordChanged(TField* field) {
    TDBGrid::RecordChanged(field);
    ui::TControl::Changed();
}
void TDBGridControl::EditingChanged() {
    TDBGrid::EditingChanged();
    ui::TControl::Changed();
}

// ---- TDBNavigatorControl --------------------------------------------------

TDBNavigatorControl::TDBNavigatorControl(ui::ParentRef parent, const char* name, TDataSource* source,
                                         ui::TAlign align, int size)
    : ui::TCustomControl(parent, name, "TDBNavigator", align, size), TDBNavigator(source) {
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

void TDBNavigatorControl::ActiveChanged() {
    TDBNavigator::ActiveChanged();
    ui::TControl::Changed();
}
void TDBNavigatorControl::DataSetChanged() {
    TDBNavigator::DataSetChanged();
    ui::TControl::Changed();
}
void TDBNavigatorControl::DataSetScrolled() {
    TDBNavigator::DataSetScrolled();
    ui::TControl::Changed();
}
void TDBNavigatorControl::EditingChanged() {
    TDBNavigator::EditingChanged();
    ui::TControl::Changed();
}

}  // namespace db
