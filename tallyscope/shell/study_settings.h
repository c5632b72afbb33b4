// tallyscope/shell/study_settings.h: the settings of instrumental studies.
#pragma once

#include "platform/ui/ui.h"

namespace tallyscope {

// Filled in with its own dialog; until then it holds what the selection
// editor reaches.
class TForm6 : public ui::TForm {
public:
    TForm6();
};
extern TForm6* Form6;

}  // namespace tallyscope
