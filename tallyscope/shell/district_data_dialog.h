// tallyscope/shell/district_data_dialog.h: the district data dialog.
#pragma once

#include "platform/ui/ui.h"

namespace tallyscope {

// Filled in with its own dialog; until then it holds what the selection
// editor reaches.
class TForm4 : public ui::TForm {
public:
    TForm4();
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};  // loads the district data
};
extern TForm4* Form4;

}  // namespace tallyscope
