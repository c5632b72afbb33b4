#include "tallyscope/forms/diary_db_window.h"

namespace tallyscope {

TForm9* Form9 = nullptr;

TForm9::TForm9() : TForm("TForm9", "Дневник врача общей практики. База данных", 600, 450) {
    Position = ui::poScreenCenter;
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
}

}  // namespace tallyscope
