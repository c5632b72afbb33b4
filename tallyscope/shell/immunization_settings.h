// tallyscope/shell/immunization_settings.h: the immunization settings.
#pragma once

#include "platform/ui/ui.h"

namespace tallyscope {

// Filled in with its own dialog; until then it holds what the selection
// editor reaches.
class TForm7 : public ui::TForm {
public:
    TForm7();
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoad{ActionList1, "ActLoad"};  // loads the settings
};
extern TForm7* Form7;

}  // namespace tallyscope
