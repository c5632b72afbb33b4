// wardbook/documents/card_analysis_form.h: TForm53, the card analysis window
// "Аналитическая обработка информации амбулаторной карты": the report kinds
// with their periods in a tree, the chosen period's report page in the
// browser, the selection window on a kind and every kind's reports at once.
#pragma once

#include "platform/ui/ui.h"

namespace wardbook {

class TForm53 : public ui::TForm {
public:
    TForm53();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Скрыть список"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", ui::tbsSeparator};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Выборка"};
    ui::TToolButton ToolButton7{ToolBar1, "ToolButton7", "Все отчеты"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", ui::tbsSeparator};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Справка"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    ui::TTreeView TreeView1{this, "TreeView1", ui::alLeft, 260};
    ui::TSplitter Splitter1{this, "Splitter1", ui::alLeft};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoadTW{ActionList1, "ActLoadTW"};  // the period nodes from the period lists

    void TreeView1Click();
    void TreeView1MouseUp(ui::TMouseButton button);
    void ToolButton1Click();   // "Скрыть список"
    void ToolButton2Click();   // "Выборка"
    void ToolButton7Click();   // "Все отчеты"
    void ToolButton3Click();   // "Справка"
    void ToolButton46Click();  // "Закрыть"

private:
    void ActLoadTWExecute();
    // The browser to the page of a node; a period whose page was never
    // written is told about unless quiet.
    void ShowNode(ui::TTreeNode* node, bool quiet);
};

extern TForm53* Form53;

}  // namespace wardbook
