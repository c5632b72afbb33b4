// TForm60, the export of the doctor's site with the stored patients and
// archive registries into <folder>\Export, and TForm32, the export of one
// stored card into <folder>\Export_ak.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace wardbook {

// <Folder>\<Name>, or <Folder><Name> when the folder ends with a separator
// (a drive root).
std::string ExportTarget(const std::string& folder, const std::string& name);

class TForm60 : public ui::TForm {
public:
    TForm60();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Экспортировать"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Тип экспорта"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Список каталогов"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Закрыть"};
    // The second band: a period that changes nothing in the export.
    ui::TPanel Panel2{this, "Panel2", ui::alTop, 32};
    ui::TLabel Label1{Panel2, "Label1", "Начало периода"};
    ui::TMaskEdit MaskEdit1{Panel2, "MaskEdit1", "!99/99/00;1;_"};
    ui::TLabel Label2{Panel2, "Label2", "Конец периода"};
    ui::TMaskEdit MaskEdit2{Panel2, "MaskEdit2", "!99/99/00;1;_"};
    ui::TButton Button1{Panel2, "Button1", "Экспортировать"};
    ui::TStatusBar StatusBar1{this, "StatusBar1", 1};
    // The folder panel: drives above the folder list.
    ui::TPanel Panel1{this, "Panel1", ui::alRight, 280};
    ui::TDriveComboBox DriveComboBox1{Panel1, "DriveComboBox1", ui::alTop, 24};
    ui::TDirectoryListBox DirectoryListBox1{Panel1, "DirectoryListBox1", ui::alClient};
    ui::TSplitter Splitter1{this, "Splitter1", ui::alRight};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Action1{ActionList1, "Action1"};  // the export

    void DirectoryListBox1Click();
    void ToolButton3Click();  // "Список каталогов"

private:
    void Action1Execute();
};

class TForm32 : public ui::TForm {
public:
    TForm32();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Копировать"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Список каталогов"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "АК"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Справка"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TStatusBar StatusBar1{this, "StatusBar1", 1};
    ui::TPanel Panel1{this, "Panel1", ui::alRight, 280};
    ui::TDriveComboBox DriveComboBox1{Panel1, "DriveComboBox1", ui::alTop, 24};
    ui::TDirectoryListBox DirectoryListBox1{Panel1, "DirectoryListBox1", ui::alClient};
    ui::TSplitter Splitter1{this, "Splitter1", ui::alRight};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Act_Export_AK{ActionList1, "Act_Export_AK"};

    void DirectoryListBox1Click();
    void ToolButton3Click();

private:
    void ActExportAKExecute();
};

extern TForm60* Form60;
extern TForm32* Form32;

}  // namespace wardbook
