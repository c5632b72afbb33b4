#include "tallyscope/shell/district_data_dialog.h"

namespace tallyscope {

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm("TForm4", "Данные об участке", 600, 450) {
    Position = ui::poScreenCenter;
}

}  // namespace tallyscope
