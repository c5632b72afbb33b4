// wardbook/editors/network_addresses.h: TForm73, the colleagues' library
// addresses (Base\spec_3.txt, one "<name>*<address>*" per line) from which
// both template libraries take the folder they import from.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace wardbook {

class TForm73 : public ui::TForm {
public:
    TForm73();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Вставить"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Добавить"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Обновить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Удалить"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPanel Panel1{this, "Panel1", ui::alBottom, 96};
    ui::TLabel Label3{Panel1, "Label3", "Имя"};
    ui::TEdit Edit1{Panel1, "Edit1"};
    ui::TLabel Label4{Panel1, "Label4", "Адрес"};
    ui::TEdit Edit2{Panel1, "Edit2"};
    ui::TPanel Panel2{this, "Panel2", ui::alLeft, 220};
    ui::TLabel Label1{Panel2, "Label1", "Имя сетевого адреса", ui::alTop, 18};
    ui::TCheckListBox CheckListBox1{Panel2, "CheckListBox1", ui::alClient};
    ui::TPanel Panel3{this, "Panel3", ui::alClient};
    ui::TLabel Label2{Panel3, "Label2", "Сетевой адрес", ui::alTop, 18};
    ui::TListBox ListBox1{Panel3, "ListBox1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoadBox{ActionList1, "ActLoadBox"};
    ui::TAction ActInsert{ActionList1, "ActInsert"};

private:
    void ActLoadBoxExecute();
    void ActInsertExecute();
    void Pick(int index);
    void ToolButton5Click();
};

extern TForm73* Form73;

// <ProgramFolder>\Base\spec_3.txt
std::string NetworkAddressesPath();
// The window for the personal library (tag 0) or the common one (tag 1).
void OpenNetworkAddresses(int tag);

}  // namespace wardbook
