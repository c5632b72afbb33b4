// The small non-modal window that long runs show while they work.
#pragma once

#include "platform/ui/ui.h"

namespace wardbook {

class TForm9 : public ui::TForm {
public:
    TForm9();
    ui::TProgressBar ProgressBar1{this, "ProgressBar1", ui::alClient};
};

extern TForm9* Form9;

}  // namespace wardbook
