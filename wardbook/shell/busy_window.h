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

// The busy window on screen for the length of a run, its bar stepped once per
// step of the run; nothing while the window is not created.
class TBusyRun {
public:
    explicit TBusyRun(int steps);
    ~TBusyRun();
    TBusyRun(const TBusyRun&) = delete;
    TBusyRun& operator=(const TBusyRun&) = delete;
    void Step();
};

}  // namespace wardbook
