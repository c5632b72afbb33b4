#include "tallyscope/forms/passport_db_window.h"

namespace tallyscope {

TForm8* Form8 = nullptr;

TForm8::TForm8() : TForm("TForm8", "Паспорт участка. База данных", 600, 450) {
    Position = ui::poScreenCenter;
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
}

}  // namespace tallyscope
