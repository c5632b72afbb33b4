// The small non-modal window that long runs show while they work.
#include "wardbook/shell/busy_window.h"

#include <algorithm>

namespace wardbook {

TForm9* Form9 = nullptr;

TForm9::TForm9() : TForm("TForm9", "Не мешать, я думаю", 243, 68) {
    Position = ui::poDesktopCenter;
    BorderStyle = ui::bsToolWindow;
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(100);
}

TBusyRun::TBusyRun(int steps) {
    if (Form9 == nullptr) return;
    ui::TProgressBar& bar = Form9->ProgressBar1;
    bar.SetMin(0);
    bar.SetPosition(0);
    bar.SetMax(std::max(steps, 1));
    bar.SetStep(1);
    Form9->Show();
    ui::Application->ProcessMessages();
}

TBusyRun::~TBusyRun() {
    try {
        if (Form9) Form9->Hide();
    } catch (...) {
        // Hiding never stops the unwinding of a failed run.
    }
}

void TBusyRun::SetSteps(int steps) {
    if (Form9) Form9->ProgressBar1.SetMax(std::max(steps, 1));
}

void TBusyRun::Step() {
    if (Form9) Form9->ProgressBar1.StepIt();
}

void TBusyRun::Restart() {
    if (Form9) Form9->ProgressBar1.SetPosition(0);
}

}  // namespace wardbook
