// wardbook/editors/icd_picker.h: TForm16, the ICD-10 diagnosis picker: the
// tree by code (one per letter, Base\mkb\<letter>\) and the tree by clinic
// (Base\mkb_2\), the page of a code's symptoms or prescriptions, the
// correction of a code's name, and the insert of code and name into the two
// fields of its slot.
#pragma once

#include <set>
#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

// The by-code reference of one letter: line i of the three files is entry i.
struct TIcdLetter {
    std::string letter;
    sys::TStringList levels;   // 0.txt
    sys::TStringList parents;  // 1.txt
    sys::TStringList texts;    // 2.txt
    int Level(int entry) const;
};

// <ProgramFolder>\Base\mkb\<letter>
std::string IcdLetterFolder(const std::string& letter);
// Reads the three files; false (and nothing read) when one is missing.
bool ReadIcdLetter(const std::string& letter, TIcdLetter& data);

// "<code>|<name>" split into its two parts (a missing name is empty).
void SplitDiagnosis(const std::string& nodeText, std::string& code, std::string& name);

// The by-code tree: every node carries the line of its entry, so what is
// found or written for a node is its entry's whatever has been loaded.
int EntryOfNode(const ui::TTreeNode* node);
// Roots for the level-0 entries, level-1 entries under their parents.
void BuildIcdLetterTree(const TIcdLetter& data, ui::TTreeView& tree);
// The deeper levels under a level-0 node (level 2 under its children) or a
// level-1 node (level 3 under its children whose level 2 is loaded); each
// node's are loaded once, recorded in `loaded`. True when nodes were added.
bool LoadDeeperIcdLevels(const TIcdLetter& data, ui::TTreeNode& node, std::set<int>& loaded);
// Every node of the letter under it, all levels loaded.
void LoadWholeIcdLetter(const TIcdLetter& data, ui::TTreeView& tree, std::set<int>& loaded);
// The first node in tree order whose code equals `code` (letter case
// ignored); nullptr when none is loaded.
ui::TTreeNode* FindIcdCode(const ui::TTreeView& tree, const std::string& code);

class TForm16 : public ui::TForm {
public:
    TForm16();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 30};
    ui::TLabel Label1{ToolBar1, "Label1", "Поиск по шифру"};
    ui::TEdit Edit1{ToolBar1, "Edit1", ui::alNone, 80};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", "Показать"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Диагностика"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Назначение"};
    ui::TToolButton ToolButton9{ToolBar1, "ToolButton9", "Редактировать"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};

    // The name correction, hidden until "Редактировать".
    ui::TPanel Panel2{this, "Panel2", ui::alTop, 86};
    ui::TToolBar ToolBar2{Panel2, "ToolBar2", ui::alTop, 30};
    ui::TToolButton ToolButton10{ToolBar2, "ToolButton10", "Заменить"};
    ui::TMemo Memo1{Panel2, "Memo1", ui::alClient};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alClient};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "По коду"};
    ui::TListBox ListBox1{TabSheet1, "ListBox1", ui::alLeft, 40};
    ui::TPanel Panel3{TabSheet1, "Panel3", ui::alRight, 380};  // the diagnosis page
    ui::TWebBrowser WebBrowser1{Panel3, "WebBrowser1", ui::alClient};
    ui::TSplitter Splitter1{TabSheet1, "Splitter1", ui::alRight};
    ui::TTreeView TreeView1{TabSheet1, "TreeView1", ui::alClient};
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "По клинике"};
    ui::TStatusBar StatusBar1{TabSheet2, "StatusBar1", 1};
    ui::TEdit Edit2{TabSheet2, "Edit2", ui::alBottom, 24};
    ui::TTreeView TreeView2{TabSheet2, "TreeView2", ui::alClient};

    // Its item index follows the slot, for the caption only.
    ui::TComboBox ComboBox1{this, "ComboBox1"};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActCaptionForm{ActionList1, "ActCaptionForm"};

    void ListBox1Click();
    void TreeView1Click();
    void Edit1KeyUp();
    void TreeView2Click();
    void ToolButton2Click();   // "Вставить"
    void ToolButton6Click();   // "Показать" / "Скрыть"
    void ToolButton9Click();   // "Редактировать"
    void ToolButton10Click();  // "Заменить"
    void ToolButton1Click();   // "Закрыть"

    // The letter whose tree is shown ("" before the first).
    const std::string& Letter() const { return letter_.letter; }
    // The file of the symptoms ("Диагностика" down) or the prescriptions of
    // the node: <letter folder>\1\<entry>.txt or \2\<entry>.txt.
    std::string TextsFileOf(const ui::TTreeNode& node) const;
    // <ProgramFolder>\Basehtm\tmp.htm
    static std::string DiagnosisPagePath();

private:
    void FormShow();
    void ActCaptionFormExecute();
    void PageControl1Change();
    void WriteDiagnosisPage();
    void ShowPagePanel(bool on);
    void LoadClinicTree();

    TIcdLetter letter_;
    std::set<int> loaded_;  // entries whose deeper levels are in the tree
};

extern TForm16* Form16;

}  // namespace wardbook
