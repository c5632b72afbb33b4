#include "platform/db/data_controls.h"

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
    return Row() == row;
}

bool TDBGridControl::UserSetCellText(int col, int row, const std::string& text) {
    if (!Reachable() || !CanEdit(col) || row < 0 || row >= RowCount()) return false;
    bool done = false;
    ui::Dispatch([&] { done = SetCellText(col, row, text); });
    ui::TControl::Changed();  // a refused value shows the stored one again
    return done;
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

}  // namespace db
