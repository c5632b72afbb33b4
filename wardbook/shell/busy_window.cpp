// The small non-modal window that long runs show while they work.
#include "wardbook/shell/busy_window.h"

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
    Form9->ProgressBar1.SetMin(0);
    Form9->ProgressBar1.SetMax(steps);
    Form9->ProgressBar1.SetStep(1);
    Form9->ProgressBar1.SetPosition(0);
    Form9->Show();
}

TBusyRun::~TBusyRun() {
    if (Form9) Form9->Hide();
}

void TBusyRun::Step() {
    if (Form9) Form9->ProgressBar1.StepIt();
}

}  // namespace wardbook
