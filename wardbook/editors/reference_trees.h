// wardbook/editors/reference_trees.h: TForm14 "Справочники", the picker of an
// operation from the installed catalogue <ProgramFolder>\operation and of a
// medical institution from <ProgramFolder>\prof_lpu. The one editor shown
// without waiting: each opener leaves one tab, builds its tree once per run
// and shows it; "Вставить" writes the pick into the field of the slot.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

class TForm14 : public ui::TForm {
public:
    TForm14();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};

    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Операции"};
    ui::TTreeView TreeView1{TabSheet1, "TreeView1", ui::alClient};
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alBottom, 80};
    ui::TLabel Label1{Panel1, "Label1", "Наименование операции"};
    ui::TEdit Edit1{Panel1, "Edit1"};
    ui::TLabel Label2{Panel1, "Label2", "Код операции"};
    ui::TEdit Edit6{Panel1, "Edit6"};
    ui::TLabel Label3{Panel1, "Label3", "Категория операции"};
    ui::TEdit Edit10{Panel1, "Edit10"};

    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Лечебные учреждения"};
    ui::TTreeView TreeView3{TabSheet2, "TreeView3", ui::alClient};
    // The addresses, a tree of the same shape that is never shown.
    ui::TTreeView TreeView4{TabSheet2, "TreeView4", ui::alRight, 10};
    ui::TPanel Panel2{TabSheet2, "Panel2", ui::alBottom, 56};
    ui::TLabel Label4{Panel2, "Label4", "Лечебное учреждение"};
    ui::TEdit Edit3{Panel2, "Edit3"};
    ui::TLabel Label5{Panel2, "Label5", "Адрес"};
    ui::TEdit Edit9{Panel2, "Edit9"};

    ui::TActionList ActionList1{this, "ActionList1"};
    // The trees, each built at the first opening that shows it.
    ui::TAction Action1{ActionList1, "Action1"};  // operations
    ui::TAction Action3{ActionList1, "Action3"};  // institutions

    void TreeView1Click();
    void TreeView3Click();
    void InsertClick();

private:
    void BuildOperations();
    void BuildInstitutions();
    void OperationsMouseUp(ui::TMouseButton button);
    void ClearOperation();

    // Built with the tree, as n.txt and v.txt: the display position of each
    // operation of groups 5 to 9, and the stem of its code and category
    // files with its line in them.
    std::vector<int> codePositions_;
    sys::TStringList codeLines_;
};

extern TForm14* Form14;

}  // namespace wardbook
