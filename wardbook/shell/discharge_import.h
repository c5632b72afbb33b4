// TForm31 "Связь с данными из стационара": hospital discharge papers (HTML
// files from outside) filed into the open card as entries of type 16 or 17,
// shown and deleted. A filed paper is a page from outside: the browsers
// show it without scripts and follow none of its links.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace wardbook {

// True for the page of a filed discharge paper, <year>\16\dnevnic_<n>_.htm
// or <year>\17\dnevnic_<n>_.htm in any card folder, and for a file TForm31
// has shown from its file list.
bool IsOutsidePage(const std::string& path);

// Files the page as the next entry of the type in the year with the date
// text as given, as one journalled step; nothing is written when the file
// cannot be read or Base\main.css is missing, and nothing is left of a
// failed step (raised with a Russian message). Returns the entry number.
int FileDischargePaper(const std::string& file, const std::string& year, int type, const std::string& dateText);
// Deletes entry K (an entry number) and its page, the later entries and
// pages taking the numbers one lower, as one journalled step (the store's
// delete with renumbering). Raises sys::Exception with a Russian message,
// every file as it was, when it cannot be made.
void DeleteDischargePaper(const std::string& year, int type, int k);

class TForm31 : public ui::TForm {
public:
    TForm31();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Копировать"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Удалить"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Справка"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TPanel Panel1{this, "Panel1", ui::alLeft, 240};
    ui::TDriveComboBox DriveComboBox1{Panel1, "DriveComboBox1", ui::alTop, 24};
    ui::TDirectoryListBox DirectoryListBox1{Panel1, "DirectoryListBox1", ui::alTop, 220};
    ui::TFileListBox FileListBox1{Panel1, "FileListBox1", ui::alClient};
    ui::TPanel Panel2{this, "Panel2", ui::alRight, 240};
    ui::TPanel Panel3{Panel2, "Panel3", ui::alTop, 64};
    ui::TLabel Label1{Panel3, "Label1", "Дата"};
    ui::TMaskEdit MaskEdit1{Panel3, "MaskEdit1", "!99/99/00;1;_"};
    ui::TToolBar ToolBar2{Panel3, "ToolBar2", ui::alBottom, 28};
    ui::TToolButton ToolButton6{ToolBar2, "ToolButton6", "Календарь"};
    ui::TTreeView TreeView1{Panel2, "TreeView1", ui::alClient};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActLoadTW{ActionList1, "ActLoadTW"};
    ui::TAction ActIniForm{ActionList1, "ActIniForm"};
    ui::TAction Actdelete{ActionList1, "Actdelete"};

    void TreeView1Click();
    void FileListBox1Click();
    void ToolButton2Click();  // "Копировать"

private:
    void ActLoadTWExecute();
    void ActIniFormExecute();
    void ActdeleteExecute();
};

extern TForm31* Form31;

}  // namespace wardbook
