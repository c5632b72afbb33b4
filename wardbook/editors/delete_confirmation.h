// TForm20: the delete confirmation "Удаление" of every delete button; its
// confirm runs the delete action of the form that opened it (the slot in
// Actdel.Tag).
#pragma once

#include "platform/ui/ui.h"

namespace wardbook {

class TForm20 : public ui::TForm {
public:
    TForm20();

    ui::TLabel Label1{this, "Label1", "Внимание!!!", ui::alTop, 24};
    ui::TLabel Label2{this, "Label2",
                      "При нажатии кнопки \"Удалить\" информация будет навсегда удалена с Вашего компьютера",
                      ui::alClient};
    ui::TPanel Panel1{this, "Panel1", ui::alBottom, 34};
    ui::TSpeedButton SpeedButton1{Panel1, "SpeedButton1", "Удалить", ui::alLeft, 120};
    ui::TSpeedButton SpeedButton2{Panel1, "SpeedButton2", "Закрыть", ui::alRight, 120};

    ui::TActionList ActionList1{this, "ActionList1"};
    // Tag: the slot, which delete runs on confirmation.
    ui::TAction Actdel{ActionList1, "Actdel"};

private:
    void FormCreate();
    void ActdelExecute();
};

extern TForm20* Form20;

}  // namespace wardbook
