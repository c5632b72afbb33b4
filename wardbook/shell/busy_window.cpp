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

}  // namespace wardbook
