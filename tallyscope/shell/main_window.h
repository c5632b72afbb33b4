// tallyscope/shell/main_window.h: the analytics program's main window, the
// tree of report kinds beside the browser that shows a kind's index page.
#pragma once

#include "platform/ui/ui.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

class TForm1 : public ui::TForm {
public:
    TForm1();

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoadTW{ActionList1, "ActLoadTW"};
    ui::TImageList ImageList1{this, "ImageList1", 32, 32};

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 54};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Скрыть список"};
    ui::TToolButton ToolSeparator1{ToolBar1, "ToolSeparator1", ui::tbsSeparator};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Выборка"};
    ui::TToolButton ToolSeparator2{ToolBar1, "ToolSeparator2", ui::tbsSeparator};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Web узел"};
    ui::TToolButton ToolSeparator3{ToolBar1, "ToolSeparator3", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    ui::TStatusBar StatusBar1{this, "StatusBar1", 1};
    ui::TTreeView TreeView1{this, "TreeView1", ui::alLeft, 257};
    ui::TSplitter Splitter1{this, "Splitter1", ui::alLeft};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    void ActLoadTWExecute();     // builds the tree of report kinds
    void ToolButton2Click();     // "Выборка": the selection editor for the chosen kind

private:
    void FormCreate();
    void TreeView1Click();
    void TreeView1DblClick();
    void TreeView1MouseUp(ui::TMouseButton button);
    void ToolButton1Click();
    void ToolButton3Click();
    void ToolButton46Click();
    void ShowHelpPage();
};
extern TForm1* Form1;

// ProgramFolder\Base\help_1.htm
std::string HelpPagePath();
// ProgramFolder\Base\no_report.htm: what a leaf without a report kind shows.
std::string NoReportPagePath();

}  // namespace tallyscope
