// tallyscope/shell/busy_window.h: the busy window "Не мешать, я думаю" that
// a report run shows and steps while it works.
#pragma once

#include "platform/ui/ui.h"

namespace tallyscope {

class TForm3 : public ui::TForm {
public:
    TForm3();
    ui::TProgressBar ProgressBar1{this, "ProgressBar1"};
};
extern TForm3* Form3;

// What a run does with the window: bar to 0 and shown, one step, closed.
// Walks call BusyStep once per patient folder.
void BusyShow();
void BusyStep();
void BusyClose();

}  // namespace tallyscope
