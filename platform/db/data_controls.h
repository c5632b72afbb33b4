// The grid and the navigator as controls on a form: the models of grid.h
// with a parent, a place and a view. A form declares them as members like
// any control; the host recognises them and shows a table and its buttons.
// The user's clicks and typing come in through the User* methods, which run
// through the dispatcher, so a bad value becomes a message, not a crash.
#pragma once

#include <string>

#include "platform/db/grid.h"
#include "platform/ui/ui.h"

namespace db {

//   db::TDBGridControl DBGrid1{this, "DBGrid1", &DataSource1, ui::alClient};
//   DBGrid1.Column(0).ReadOnly = true;
class TDBGridControl : public ui::TCustomControl, public TDBGrid {
public:
    TDBGridControl(ui::ParentRef parent, const char* name, TDataSource* source = nullptr,
                   ui::TAlign align = ui::alNone, int size = 0);

    // Tells the view to show the model again (after columns were changed in place).
    using ui::TControl::Changed;

    // A click on a row: the cursor goes there (a pending change is posted).
    bool UserSelectRow(int row);
    // A cell typed in and left: false when the cell cannot be edited or the
    // text was refused (the dispatcher has shown why).
    bool UserSetCellText(int col, int row, const std::string& text);
};

//   db::TDBNavigatorControl DBNavigator1{this, "DBNavigator1", &DataSource1, ui::alTop, 25};
// Delete asks "Удалить запись?" in a message box unless the form sets its own OnConfirm.
class TDBNavigatorControl : public ui::TCustomControl, public TDBNavigator {
public:
    TDBNavigatorControl(ui::ParentRef parent, const char* name, TDataSource* source = nullptr,
                        ui::TAlign align = ui::alNone, int size = 0);

    using ui::TControl::Changed;
    // The navigator's own click event (the button pressed), not the control's.
    using TDBNavigator::OnClick;

    // A press on a button; false when it is hidden or disabled.
    bool UserClickButton(TNavigateBtn button);
};

}  // namespace db
