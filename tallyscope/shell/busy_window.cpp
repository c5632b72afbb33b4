#include "tallyscope/shell/busy_window.h"

namespace tallyscope {

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm("TForm3", "Не мешать, я думаю", 196, 37) {
    BorderStyle = ui::bsToolWindow;
    Position = ui::poDesktopCenter;
    ProgressBar1.SetBounds(14, 10, 169, 17);
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(100);
    ProgressBar1.SetStep(10);
}

void BusyShow() {
    Form3->ProgressBar1.SetPosition(0);
    Form3->Show();
    ui::Application->ProcessMessages();
}

void BusyStep() {
    Form3->ProgressBar1.StepIt();
    ui::Application->ProcessMessages();
}

void BusyClose() { Form3->Close(); }

}  // namespace tallyscope
