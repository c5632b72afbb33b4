// tallyscope/shell/nosology_picker.h: "Нозоологии", the blocks of ICD-10
// diseases that the nosology sections of the reports cover, picked from the
// tree of classes and blocks and kept in Base\nz\3.txt.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace tallyscope {

class TForm5 : public ui::TForm {
public:
    TForm5();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Сохранить"};
    ui::TToolButton ToolSeparator1{ToolBar1, "ToolSeparator1", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TStatusBar StatusBar1{this, "StatusBar1", 1};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alLeft, 369};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Выбор нозоологии"};
    ui::TTreeView TreeView2{TabSheet1, "TreeView2", ui::alClient};
    ui::TSplitter Splitter1{this, "Splitter1", ui::alLeft};

    ui::TPanel Panel1{this, "Panel1", ui::alClient};
    ui::TToolBar ToolBar2{Panel1, "ToolBar2", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar2, "ToolButton4", "Добавить"};
    ui::TToolButton ToolButton5{ToolBar2, "ToolButton5", "Удалить"};
    ui::TToolButton ToolSeparator2{ToolBar2, "ToolSeparator2", ui::tbsSeparator};
    ui::TToolButton ToolButton10{ToolBar2, "ToolButton10", "Выделить"};
    ui::TToolButton ToolButton11{ToolBar2, "ToolButton11", "Инвертировать"};
    ui::TCheckListBox CheckListBox1{Panel1, "CheckListBox1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Action1{ActionList1, "Action1"};  // builds the tree of ICD-10 classes and blocks

    void Action1Execute();
    void TreeView2Click();
    void TreeView2DblClick();
    void ToolButton4Click();
    void CheckListBox1Click();
    void ToolButton5Click();
    void ToolButton10Click();
    void ToolButton11Click();
    void ToolButton2Click();
    void ToolButton46Click();

private:
    void AddSelectedBlock();
};
extern TForm5* Form5;

// ProgramFolder\Base\nz\3.txt, the chosen block titles.
std::string NosologySelectionPath();

}  // namespace tallyscope
