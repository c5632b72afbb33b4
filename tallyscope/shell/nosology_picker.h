// tallyscope/shell/nosology_picker.h: the nosology picker.
#pragma once

#include "platform/ui/ui.h"

namespace tallyscope {

// Filled in with its own dialog; until then it holds what the selection
// editor reaches.
class TForm5 : public ui::TForm {
public:
    TForm5();
    ui::TCheckListBox CheckListBox1{this, "CheckListBox1", ui::alClient};
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Action1{ActionList1, "Action1"};  // builds the tree of ICD-10 classes and blocks
};
extern TForm5* Form5;

}  // namespace tallyscope
