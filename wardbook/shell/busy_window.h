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

// What a long walk reports as it goes. The walks take one so that they never
// touch a window; this base reports to no one (the bench, the tests).
class TProgress {
public:
    virtual ~TProgress() = default;
    // The number of steps the run will take, once it is known.
    virtual void SetSteps(int steps) { (void)steps; }
    virtual void Step() {}
    // The bar back to 0 (a run of several parts).
    virtual void Restart() {}
};

// The busy window for the length of a run: shown with its bar at 0 and
// hidden again when the run ends, also when it stops on an error, so that no
// run leaves it on screen. Steps past the end start the bar again.
class TBusyRun : public TProgress {
public:
    explicit TBusyRun(int steps = 100);
    ~TBusyRun() override;
    TBusyRun(const TBusyRun&) = delete;
    TBusyRun& operator=(const TBusyRun&) = delete;
    void SetSteps(int steps) override;
    void Step() override;
    void Restart() override;
};

}  // namespace wardbook
