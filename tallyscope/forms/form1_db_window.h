// tallyscope/forms/form1_db_window.h: the database window of form No. 1.
#pragma once

#include "platform/ui/ui.h"

namespace tallyscope {

// Filled in with its own dialog; until then it holds what the selection
// editor reaches.
class TForm10 : public ui::TForm {
public:
    TForm10();
    ui::TComboBox ComboBox1{this, "ComboBox1", ui::alTop};
    ui::TCheckListBox CheckListBox1{this, "CheckListBox1", ui::alLeft, 60};
    ui::TListBox ListBox1{this, "ListBox1", ui::alLeft, 100};
    ui::TListBox ListBox2{this, "ListBox2", ui::alLeft, 100};
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Action1{ActionList1, "Action1"};  // opens the tables
};
extern TForm10* Form10;

}  // namespace tallyscope
