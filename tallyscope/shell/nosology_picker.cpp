#include "tallyscope/shell/nosology_picker.h"

namespace tallyscope {

TForm5* Form5 = nullptr;

TForm5::TForm5() : TForm("TForm5", "Нозоологии", 600, 450) {
    Position = ui::poScreenCenter;
}

}  // namespace tallyscope
