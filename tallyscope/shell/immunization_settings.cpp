#include "tallyscope/shell/immunization_settings.h"

namespace tallyscope {

TForm7* Form7 = nullptr;

TForm7::TForm7() : TForm("TForm7", "Иммунизация", 600, 450) {
    Position = ui::poScreenCenter;
}

}  // namespace tallyscope
