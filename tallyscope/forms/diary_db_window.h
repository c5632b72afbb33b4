// tallyscope/forms/diary_db_window.h: the database window of the doctor's diary.
#pragma once

#include "platform/ui/ui.h"

namespace tallyscope {

// Filled in with its own dialog; until then it holds what the selection
// editor reaches.
class TForm9 : public ui::TForm {
public:
    TForm9();
    ui::TCheckListBox CheckListBox1{this, "CheckListBox1", ui::alLeft, 60};
    ui::TListBox ListBox1{this, "ListBox1", ui::alLeft, 100};
    ui::TListBox ListBox2{this, "ListBox2", ui::alLeft, 100};
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Action1{ActionList1, "Action1"};  // opens the table
    void CheckListBox1Click() {}
};
extern TForm9* Form9;

}  // namespace tallyscope
