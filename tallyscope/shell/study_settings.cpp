#include "tallyscope/shell/study_settings.h"

namespace tallyscope {

TForm6* Form6 = nullptr;

TForm6::TForm6() : TForm("TForm6", "Инструментальные исследования", 600, 450) {
    Position = ui::poScreenCenter;
}

}  // namespace tallyscope
