// wardbook/shell/workspace_form.h: TForm4, the document workspace: the tree of
// the open card's documents, the browser on their edit pages (whose command
// links it dispatches) and the toolbar of navigators and summaries.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"
#include "wardbook/shell/index_files.h"

namespace wardbook {

// The document the edit page shows, as the tree last chose it. Command links
// are honoured only while there is one, and the holder is put back on it
// before a link acts (a navigator may have moved the holder meanwhile).
struct TShownDocument {
    enum Kind { None, Card, Entry, Operation } kind = None;
    int type = -1;     // Entry: the document type
    std::string year;  // Entry: the year text
    int entry = -1;    // Entry: the entry number
};

class TForm4 : public ui::TForm {
public:
    TForm4();
    ~TForm4() override;

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton159{ToolBar1, "ToolButton159", "Скрыть"};
    ui::TToolButton ToolButton15{ToolBar1, "ToolButton15", "Планы"};
    ui::TToolButton ToolButton17{ToolBar1, "ToolButton17", "Исследования"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "АК"};
    ui::TToolButton ToolButton507{ToolBar1, "ToolButton507", "Документ"};
    ui::TToolButton ToolButton13{ToolBar1, "ToolButton13", "Аналитика"};
    ui::TToolButton ToolButton10{ToolBar1, "ToolButton10", ui::tbsSeparator};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Дневники"};
    ui::TToolButton ToolButton7{ToolBar1, "ToolButton7", "КЭК и МСЭ"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Операции"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", "Направления"};
    ui::TToolButton ToolButton8{ToolBar1, "ToolButton8", "Эпикризы"};
    ui::TToolButton ToolButton9{ToolBar1, "ToolButton9", "Карты и талон"};
    ui::TToolButton ToolButton12{ToolBar1, "ToolButton12", "Стационар"};
    ui::TToolButton ToolButton11{ToolBar1, "ToolButton11", ui::tbsSeparator};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};

    ui::TTreeView TreeView1{this, "TreeView1", ui::alLeft, 280};
    ui::TSplitter Splitter1{this, "Splitter1", ui::alLeft};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};
    ui::TListBox ListBox1{this, "ListBox1", ui::alRight};  // "Операция №<n>" per operation node, never shown

    // The close's summary pages, index files and day list (bound to their
    // writers at creation).
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Actdn_all_htm{ActionList1, "Actdn_all_htm"};
    ui::TAction Act_talon_htm{ActionList1, "Act_talon_htm"};
    ui::TAction Act_napr_all{ActionList1, "Act_napr_all"};
    ui::TAction Actepi_all{ActionList1, "Actepi_all"};
    ui::TAction Actstac_all{ActionList1, "Actstac_all"};
    ui::TAction ActAnalitic_all{ActionList1, "ActAnalitic_all"};
    ui::TAction ActIndex_File{ActionList1, "ActIndex_File"};
    ui::TAction Act_aujour{ActionList1, "Act_aujour"};

    // Year lists per document type; the discharge import keeps types 16, 17.
    std::array<sys::TStringList, 18> TypeYearLists;

    // Year nodes under the 16 type nodes.
    void ActIniForm();
    // Rebuilds the tree, adds the year nodes, browser to help_2.htm.
    void ActLoadTW();
    void TreeView1Click();
    void TreeView1MouseUp(ui::TMouseButton button);
    // The command-link dispatcher.
    void WebBrowser1BeforeNavigate2(const std::string& url, bool& cancel);

    void ToolButton159Click();  // "Скрыть"
    void ToolButton15Click();   // "Планы"
    void ToolButton17Click();   // "Исследования"
    void ToolButton4Click();    // "АК"
    void ToolButton507Click();  // "Документ"
    void ToolButton13Click();   // "Аналитика"
    void ToolButton2Click();    // "Дневники"
    void ToolButton7Click();    // "КЭК и МСЭ"
    void ToolButton3Click();    // "Операции"
    void ToolButton6Click();    // "Направления"
    void ToolButton8Click();    // "Эпикризы"
    void ToolButton9Click();    // "Карты и талон"
    void ToolButton12Click();   // "Стационар"
    void ToolButton1Click();    // "Закрыть"
    void WriteClosingFiles();   // its pages, index files and day list

    const TShownDocument& ShownDocument() const { return shown_; }
    // Puts the holder of the shown document back on its entry (or the
    // operations form on its operation) when something moved it; with
    // reload the holder's entry is loaded again even where its lists agree.
    void KeepHolderOnShownDocument(bool reload = false);

    // Step 9.2 of a tree choice: the holder of type t on entry p of year y.
    static void PutHolderOnEntry(int type, const std::string& year, int entry);

private:
    void FormCreate();
    void ShowHelpPage();
    void ShowEditPage();
    void ListYearEntries(ui::TTreeNode* yearNode, int type);
    void ChooseEntry(ui::TTreeNode* entryNode, int type);
    void ChooseOperationPart(ui::TTreeNode* node);
    void ShowNavigator(const std::string& className);
    void TellUndatedEntries();
    TShownDocument shown_;
    sys::TStringList unreadable_;  // entries the close's writers could not read
    std::optional<std::string> undatedToldFor_;  // the card whose undated entries were told
    // The card's store as the close reads it, once for all its pages and
    // indexes; none outside the close.
    std::unique_ptr<TCardStoreReads> closing_;
    bool inClose_ = false;
    TCardStoreReads& ClosingReads();
};

extern TForm4* Form4;

// The document type of a type node by its text and its group node's text;
// -1 when the pair is none of the sixteen.
int TypeOfNode(const std::string& typeText, const std::string& groupText);
// The holder form class of a document type 0 to 15.
const char* HolderOfType(int type);

}  // namespace wardbook
