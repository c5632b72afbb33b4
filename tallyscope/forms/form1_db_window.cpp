#include "tallyscope/forms/form1_db_window.h"

namespace tallyscope {

TForm10* Form10 = nullptr;

TForm10::TForm10() : TForm("TForm10", "Форма 1 Воп. База данных", 600, 450) {
    Position = ui::poScreenCenter;
}

}  // namespace tallyscope
