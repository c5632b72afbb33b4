// The grid, the navigator and the bound edit as controls on a form: the
// models of grid.h with a parent, a place and a view. A form declares them as members like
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

//   db::TDBEdit DBEdit1{TabSheet1, "DBEdit1", &DataSource1, "ALL"};
// An edit bound to one field: it shows the field of the current record, and
// what the user types puts the table into edit mode and goes into the field
// when the record is posted (leaving it, or closing the table). A text the
// field refuses (not a number in a numeric field) refuses the post with the
// reason; the field keeps its value and the edit shows it again. The host
// shows it as any edit.
class TDBEdit : public ui::TEdit, public TDataLink {
public:
    TDBEdit(ui::ParentRef parent, const char* name, TDataSource* source, const std::string& field,
            ui::TAlign align = ui::alNone, int size = 0);

    std::string DataField;
    TField* Field() const;  // nullptr while the table is closed or lacks it
    // Typing (or a program setting the text): the table goes into edit mode;
    // a field that cannot be edited keeps the edit as it was.
    void SetText(const std::string& text) override;
    bool Modified() const { return modified_; }

protected:
    void ActiveChanged() override { Reload(); }
    void DataSetChanged() override { Reload(); }
    void DataSetScrolled() override { Reload(); }
    void RecordChanged(TField* field) override;
    void EditingChanged() override;
    void UpdateData() override;

private:
    void Reload();
    bool modified_ = false;
    bool busy_ = false;  // putting the table into edit mode or the text into the field
};

}  // namespace db
