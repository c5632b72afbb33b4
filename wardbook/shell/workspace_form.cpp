// TForm4: the document workspace of the open card.
#include "wardbook/shell/workspace_form.h"

#include <algorithm>

#include "common/folders.h"
#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "platform/shell/shell.h"
#include "platform/text/dates.h"
#include "platform/web/page_reader.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/pages/control_card_pages.h"
#include "wardbook/pages/direction_pages.h"
#include "wardbook/pages/epicrisis_pages.h"
#include "wardbook/pages/expert_commission_pages.h"
#include "wardbook/pages/complication_pages.h"
#include "wardbook/pages/operation_pages.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/pages/preop_epicrisis_pages.h"
#include "wardbook/pages/regional_talon_pages.h"
#include "wardbook/pages/talon_pages.h"
#include "wardbook/pages/visit_pages.h"
#include "wardbook/shell/command_links.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/summary_pages.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

// Builds the document tree of the open card and turns clicks on it into pages in the embedded
// browser. A chosen entry or operation first loads the form that holds its record, then its edit
// page is written and shown, and shown_ remembers what is on screen. Command links in that page
// come back through WebBrowser1BeforeNavigate2, which puts the holder back on the shown document
// before the command runs. The toolbar opens navigators and view pages, and the closing button
// writes the card's pages and indexes from one reading of the store before the window closes.
TForm4* Form4 = nullptr;

namespace {

// These texts are both the captions of the tree nodes and the keys by which clicks recognise them,
// so a caption must stay the same where the tree is built and where it is compared.
// "Исследования", "Иммунизация" and "Справка" have no constant: ActLoadTW and TreeView1Click each
// spell them out.
const char* const kCardRoot = "Медицинская карта";
const char* const kVisitsGroup = "Дневниковые записи";
const char* const kOperationsRoot = "Операции";
const char* const kDirectionsGroup = "Направления";
const char* const kEpicrisesGroup = "Эпикризы";
const char* const kCardsGroup = "Карты и талоны";
// The order is fixed by ChooseOperationPart, which picks the edit page from the node's position: 0
// the epicrisis, 1 the description, anything later the complications.
const char* const kOperationParts[] = {"Предоперационный эпикриз", "Описание операции",
                                       "Послеоперационные осложнения"};

// Ties a document type number to its node text, its group text and the class name of the form that
// holds its record. The tree is built from these rows and clicks are looked up in them, so a
// changed caption stays consistent on both sides. Row order is tree order, not number order: types
// 8 to 10 come last.
struct TypeRow {
    int type;
    const char* node;
    const char* group;
    const char* holder;
};

// The sixteen type nodes in tree order.
const TypeRow kTypes[] = {
    {0, "Амбулаторные осмотры", kVisitsGroup, "TForm110"},
    {1, "Домашние осмотры", kVisitsGroup, "TForm110"},
    {2, "Диспансерные осмотры", kVisitsGroup, "TForm110"},
    {3, "Профилактические осмотры", kVisitsGroup, "TForm110"},
    {4, "справка КЭК", kVisitsGroup, "TForm10"},
    {5, "ЦКЭК", kVisitsGroup, "TForm10"},
    {6, "Направление на МСЭ", kVisitsGroup, "TForm10"},
    {7, "МСЭ", kVisitsGroup, "TForm10"},
    {11, "Направление на госпитализацию", kDirectionsGroup, "TForm13"},
    {12, "Направление на обследование", kDirectionsGroup, "TForm13"},
    {13, "Направление на консультацию", kDirectionsGroup, "TForm13"},
    {14, "Эпикриз на диспансерный учет", kEpicrisesGroup, "TForm27"},
    {15, "Эпикриз за год", kEpicrisesGroup, "TForm30"},
    {8, "Диспансерного наблюдения", kCardsGroup, "TForm15"},
    {9, "Талон амбулаторного больного", kCardsGroup, "TForm24"},
    {10, "Талон амбулаторного больного Лен. обл", kCardsGroup, "TForm25"},
};

// Adds the group as a root node and under it its types in table order. The group is compared as
// std::string, so the text decides and not the pointer.
void AddGroup(ui::TTreeView& tree, const char* group) {
    ui::TTreeNode* node = tree.Items().AddChild(nullptr, group);
    for (const TypeRow& row : kTypes)
        if (std::string(row.group) == group) tree.Items().AddChild(node, row.node);
}

// The kind a holder's kind combo shows for type t; -1 for holders of one type.
int KindIndex(int type) {
    // Each range counts from zero within its own combo: type 5 gives 5 - 4 = 1, type 12 gives 12 -
    // 11 = 1, and type 9 falls through to -1.
    if (type <= 3) return type;
    if (type <= 7) return type - 4;
    if (type >= 11 && type <= 13) return type - 11;
    return -1;
}

// Must name a combo for exactly the types where KindIndex gives a row; null tells
// KeepHolderOnShownDocument that there is no kind to compare.
const char* KindCombo(int type) {
    if (type <= 7) return "ComboBox2";
    if (type >= 11 && type <= 13) return "ComboBox3";
    return nullptr;
}

// The edit page of an entry. The page of no document is written first, so a
// writer that writes nothing (a missing file, a type without an edit page)
// never leaves another document's page, and its live links, on screen.
void WriteEntryEditPage(int type) {
    WriteNoDocumentEditPage();
    // Types 4 and 5 have no case here: choosing such an entry still loads its holder, but the page
    // of no document stays on screen.
    switch (type) {
        case 0: case 1: case 2: case 3: WriteVisitEditPage(); break;
        case 6: WriteMseReferralEditPage(); break;
        case 7: WriteMseNoticeEditPage(); break;
        case 8: WriteControlCardEditPage(); break;
        case 9: WriteTalonEditPage(); break;
        case 10: WriteRegionalTalonEditPage(); break;
        case 11: case 12: case 13: WriteDirectionEditPage(); break;
        case 14: WriteDispensaryEpicrisisEditPage(); break;
        case 15: WriteYearEpicrisisEditPage(); break;
        default: break;
    }
}

// The view pages of a type and year; returns the entries left without one.
std::vector<int> WriteEntryViews(int type, const std::string& year) {
    // The visit writer alone is given the year and type and hands back the entries it left out.
    // The other writers take no arguments, and the result for them is an empty list.
    switch (type) {
        case 0: case 1: case 2: case 3:
            if (Form110) return WriteVisitViewsOf(year, type, Form110->CheckListBox15.Items(), CaptionSetIndex);
            break;
        case 6: WriteMseReferralViews(); break;
        case 7: WriteMseNoticeViews(); break;
        case 8: WriteControlCardViews(); break;
        case 9: WriteTalonViews(); break;
        case 10: WriteRegionalTalonViews(); break;
        case 11: case 12: case 13: WriteDirectionViews(); break;
        case 14: WriteDispensaryEpicrisisViews(); break;
        case 15: WriteYearEpicrisisViews(); break;
        default: break;
    }
    return {};
}

// The edit page of an entry that could not be opened: it says which one and
// carries no command link, so nothing can be written into another entry.
void WriteEntryNotOpenedPage(const std::string& entryText, const std::string& typeText, const std::string& year,
                             int type, int place, const std::string& reason) {
    // Written over the ordinary edit page path, so ShowEditPage shows it like any other edit page.
    // place is the position in the year's list; EntryAt turns it into the entry number that the
    // file path needs. An empty reason leaves out the second paragraph.
    sys::TStringList page;
    common::AddHtmlHead(page);
    page.Add(kRuleLine);
    page.Add("<h1><div align=\"center\">");
    page.Add("Запись не открыта");
    page.Add("</div></h1>");
    page.Add("<p>" + entryText + " (" + typeText + ", " + year + ") не открыта: её файл " +
             common::RootPath(EntryRecordPath(year, type, EntryAt(year, type, place))) +
             " не прочитан или повреждён.</p>");
    if (!reason.empty()) page.Add("<p>" + reason + ".</p>");
    common::AddPageFooter(page);
    WritePage(EditPagePath(), page);
}

// The type of an entry node (level 3) from its type and group nodes.
int TypeOfEntry(const ui::TTreeNode* entry) {
    // The path upwards is entry, year, type, group, so the node must be of level 3; a higher one
    // would run out of parents. The result is -1 when the two texts match no row.
    const ui::TTreeNode* typeNode = entry->Parent()->Parent();
    return TypeOfNode(typeNode->Text(), typeNode->Parent()->Text());
}

// The row is set before the click is run, so the click handler of the operation form finds the new
// operation chosen. A negative index changes nothing.
void SelectOperation(int index) {
    if (index < 0) return;
    if (auto* list = Named<ui::TListBox>("TForm65", "ListBox36")) {
        list->SetItemIndex(index);
        RunClick("TForm65", "ListBox36");
    }
}

std::string HelpPage(const std::string& name) {
    return common::ProgramFolder() + "\\help\\" + name;
}

}  // namespace

// Both texts have to match the same row. Nodes outside the table, such as the parts of an
// operation, give -1, and callers test for that before using the type.
int TypeOfNode(const std::string& typeText, const std::string& groupText) {
    for (const TypeRow& row : kTypes)
        if (typeText == row.node && groupText == row.group) return row.type;
    return -1;
}

// Several types share one holder, for instance 0 to 3 in TForm110, so the class name alone does
// not tell the type; the kind combo does. Null is returned for a type without a row.
const char* HolderOfType(int type) {
    for (const TypeRow& row : kTypes)
        if (row.type == type) return row.holder;
    return nullptr;
}

TForm4::TForm4() : TForm("TForm4", "Врач общей практики. Разработка документов", 1100, 720) {
    Position = ui::poScreenCenter;
    TreeView1.ReadOnly = true;
    TreeView1.ShowHint = false;
    ListBox1.Hide();
    TreeView1.OnClick = [this] { TreeView1Click(); };
    TreeView1.OnMouseUp = [this](ui::TMouseButton button, int, int) { TreeView1MouseUp(button); };
    WebBrowser1.OnBeforeNavigate2 = [this](const std::string& url, bool& cancel) {
        WebBrowser1BeforeNavigate2(url, cancel);
    };
    ToolButton159.OnClick = [this] { ToolButton159Click(); };
    ToolButton15.OnClick = [this] { ToolButton15Click(); };
    ToolButton17.OnClick = [this] { ToolButton17Click(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton507.OnClick = [this] { ToolButton507Click(); };
    ToolButton13.OnClick = [this] { ToolButton13Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton7.OnClick = [this] { ToolButton7Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton8.OnClick = [this] { ToolButton8Click(); };
    ToolButton9.OnClick = [this] { ToolButton9Click(); };
    ToolButton12.OnClick = [this] { ToolButton12Click(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    unreadable_.SetSorted(true);
    // Five page actions and the index action add to the same unreadable_ list, which
    // WriteClosingFiles empties before the run and reports after it. Each asks ClosingReads when
    // it executes, not here, so the store is read at the time of the action.
    Actdn_all_htm.OnExecute = [this] { WriteVisitsSummaryPage(ClosingReads(), &unreadable_); };
    Act_talon_htm.OnExecute = [this] { WriteCardsSummaryPage(ClosingReads(), &unreadable_); };
    Act_napr_all.OnExecute = [this] { WriteDirectionsSummaryPage(ClosingReads(), &unreadable_); };
    Actepi_all.OnExecute = [this] { WriteEpicrisesSummaryPage(ClosingReads(), &unreadable_); };
    Actstac_all.OnExecute = [this] { WriteDischargesSummaryPage(ClosingReads(), &unreadable_); };
    ActAnalitic_all.OnExecute = [this] { WriteAnalyticsSummaryPage(ClosingReads()); };
    ActIndex_File.OnExecute = [this] { WriteDocumentIndexFiles(ClosingReads(), &unreadable_); };
    // The card worked on is the active one, whatever registry row is chosen now.
    Act_aujour.OnExecute = [] { RecordWorkedCard(ActiveCardFolderName()); };
    OnCreate = [this] { FormCreate(); };
}

// The global hook holds a lambda that captured this form; left set, a later reload would call into
// a destroyed object.
TForm4::~TForm4() { ReloadDocumentTree = nullptr; }

void TForm4::FormCreate() {
    for (sys::TStringList& years : TypeYearLists) years.Clear();
    // Has to be set before ActIniForm, which counts the year nodes from it.
    FirstDocumentYear = 2005;
    if (Form1) TreeView1.Images = &Form1->ImageList2;
    ReloadDocumentTree = [this] { ActLoadTW(); };
    ActIniForm();
}

// Clearing shown_ switches the command links off and makes KeepHolderOnShownDocument do nothing
// until an edit page is shown again.
void TForm4::ShowHelpPage() {
    shown_ = {};
    WebBrowser1.Navigate(HelpPage("help_2.htm"));
}

void TForm4::ShowEditPage() { WebBrowser1.Navigate(EditPagePath()); }

// ---------------------------------------------------------------- the tree

void TForm4::ActIniForm() {
    // Each type node gets one child for each year from FirstDocumentYear to the current one
    // inclusive: 2005 to 2008 makes four nodes. Nothing is cleared here, so a second run on the
    // same tree would add the years twice; ActLoadTW empties the tree first. A type node not in
    // the tree is passed over.
    const int current = sys::DecodeDate(sys::Date()).year;
    for (const TypeRow& row : kTypes) {
        ui::TTreeNode* node = TreeView1.FindPath({row.group, row.node});
        if (node == nullptr) continue;
        for (int y = FirstDocumentYear; y <= current; ++y)
            TreeView1.Items().AddChild(node, sys::IntToStr(y));
    }
}

// Rebuilds the whole tree, so node pointers taken before the call are dead after it, and shown_ is
// dropped together with the old nodes.
void TForm4::ActLoadTW() {
    TreeView1.Items().Clear();
    shown_ = {};
    TreeView1.Items().AddChild(nullptr, kCardRoot);
    AddGroup(TreeView1, kVisitsGroup);
    ui::TTreeNode* operations = TreeView1.Items().AddChild(nullptr, kOperationsRoot);

    // ListBox1 is hidden and repeats the operation captions in file order, so IndexOf on a node's
    // text gives the zero-based operation index: "Операция №3" is row 2.
    ListBox1.Items().Clear();
    const std::string operationFile = WorkingFolder() + "\\operation.txt";
    if (sys::FileExists(operationFile)) {
        RunAction("TForm65", "ActLoadBoxOperation");
        sys::TStringList lines;
        lines.LoadFromFile(operationFile);
        // Only the number of lines counts here: one line of operation.txt is one operation,
        // numbered from 1. Without the file the operations root stays empty.
        for (int n = 1; n <= lines.Count(); ++n) {
            const std::string text = "Операция №" + sys::IntToStr(n);
            ui::TTreeNode* node = TreeView1.Items().AddChild(operations, text);
            ListBox1.Items().Add(text);
            for (const char* part : kOperationParts) TreeView1.Items().AddChild(node, part);
        }
    }

    AddGroup(TreeView1, kDirectionsGroup);
    TreeView1.Items().AddChild(nullptr, "Исследования");
    TreeView1.Items().AddChild(nullptr, "Иммунизация");
    AddGroup(TreeView1, kEpicrisesGroup);
    AddGroup(TreeView1, kCardsGroup);
    TreeView1.Items().AddChild(nullptr, "Справка");
    // The years go in once every group is in place, because they are hung on type nodes found by
    // path. The undated entries are told last, when the tree is already complete behind the
    // message.
    ActIniForm();
    ShowHelpPage();
    TellUndatedEntries();
}

void TForm4::TellUndatedEntries() {
    // An entry folder without date.txt has no node and no index line: the
    // doctor hears which, once for each card taken into work.
    const std::string card = OfWorkingCard();
    if (undatedToldFor_ == card) return;
    // Marked as told before the scan, so reloading the tree for the same card neither scans nor
    // speaks again, even when nothing was found.
    undatedToldFor_ = card;
    std::vector<std::string> undated;
    for (const sys::DirEntry& year : sys::ListDir(WorkingFolder())) {
        // Only folders whose names are all digits count as years: "2006" is scanned, "2006a" is
        // not.
        if (!year.isDir || year.name.empty() || year.name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        for (int type = 0; type < kIndexedTypes; ++type)
            for (int n : EntryNumbers(year.name, type))
                if (!sys::FileExists(EntryDatePath(year.name, type, n)))
                    undated.push_back(common::RootPath(EntryFolder(year.name, type, n)));
    }
    if (undated.empty()) return;
    // At most 20 folders are named and the rest are counted: 23 undated entries give 20 paths and
    // "и другие (3)", while exactly 20 give no tail.
    const size_t named = std::min<size_t>(undated.size(), 20);
    std::string list;
    for (size_t i = 0; i < named; ++i) list += (i ? ", " : "") + undated[i];
    if (undated.size() > named) list += " и другие (" + sys::IntToStr(static_cast<long long>(undated.size() - named)) + ")";
    ui::ShowMessage("Записи" + card + " без файла даты date.txt не показаны в дереве документов и не войдут в "
                    "индексы документов: " + list + ".");
}

// The right button is a way home: the tree folds up, its first node is selected, and the usual
// click handling runs for it. In a tree built by ActLoadTW that node is the card root, so the
// card's edit page opens.
void TForm4::TreeView1MouseUp(ui::TMouseButton button) {
    if (button != ui::mbRight) return;
    TreeView1.FullCollapse();
    TreeView1.SetSelected(TreeView1.Items().GetFirstNode());
    TreeView1Click();
}

void TForm4::TreeView1Click() {
    // Every step that matches runs, each reading the selection afresh: a
    // window opened by one step may have rebuilt the tree.
    const auto selected = [this] { return TreeView1.Selected(); };
    ui::TTreeNode* node = selected();

    if (node && node->Level() == 0 && node->Text() == kCardRoot) {
        // Written first for the same reason as in WriteEntryEditPage: the former document's page
        // must not remain if the card page is not written.
        WriteNoDocumentEditPage();
        WriteCardEditPage();
        shown_ = {TShownDocument::Card, -1, {}, -1};
        ShowEditPage();
    }
    node = selected();
    if (node && node->Text() == "Исследования") {
        ShowHelpPage();
        if (auto* studies = Named<ui::TListBox>("TForm77", "ListBox1")) studies->SetItemIndex(0);
        RequireForm("TForm77").ShowModal();
    }
    node = selected();
    if (node && node->Text() == "Иммунизация") {
        ShowHelpPage();
        RunAction("TForm78", "ActLoad");
        RequireForm("TForm78").ShowModal();
    }
    node = selected();
    if (node) {
        static const char* const kHelpTexts[] = {
            "Справка", kVisitsGroup, "Амбулаторные осмотры", "Домашние осмотры",
            "Диспансерные осмотры", "Профилактические осмотры", "2006", "2005"};
        for (const char* text : kHelpTexts)
            if (node->Text() == text) {
                ShowHelpPage();
                break;
            }
    }
    node = selected();
    if (node && node->Level() == 1) ShowHelpPage();

    node = selected();
    if (node && node->Level() == 1 && node->Parent()->Text() == kOperationsRoot) {
        // The help page shown just before has cleared shown_, so choosing the operation itself
        // loads its holder but leaves no page that takes commands; that comes with one of its
        // parts.
        SelectedOperationIndex = ListBox1.Items().IndexOf(node->Text());
        SelectOperation(SelectedOperationIndex);
    }
    node = selected();
    if (node && node->Level() == 2 && node->Parent()->Parent()->Text() == kOperationsRoot)
        ChooseOperationPart(node);

    node = selected();
    // Entries are listed when a year is first clicked. A filled year is not read again until the
    // tree is rebuilt, while an empty one is read at each click. The parts of an operation are
    // also childless at level 2, but TypeOfNode gives -1 for them.
    if (node && node->Level() == 2 && !node->HasChildren()) {
        const int type = TypeOfNode(node->Parent()->Text(), node->Parent()->Parent()->Text());
        if (type >= 0) ListYearEntries(node, type);
    }
    node = selected();
    if (node && node->Level() == 3) {
        const int type = TypeOfEntry(node);
        if (type >= 0) ChooseEntry(node, type);
    }
}

void TForm4::ListYearEntries(ui::TTreeNode* yearNode, int type) {
    // The same entries as the holders list (a folder without date.txt has no
    // node); a node's position maps to its entry number as theirs does.
    sys::TStringList dates;
    ListEntryDates(yearNode->Text(), type, dates);
    for (const std::string& date : dates) TreeView1.Items().AddChild(yearNode, "Запись от " + date);
}

void TForm4::ChooseOperationPart(ui::TTreeNode* node) {
    SelectedOperationIndex = ListBox1.Items().IndexOf(node->Parent()->Text());
    // SelectedOperationIndex is set before the edit page is written, and an operation missing from
    // ListBox1 stops here with the current page left as it was.
    if (SelectedOperationIndex < 0) return;
    SelectOperation(SelectedOperationIndex);
    WriteNoDocumentEditPage();
    switch (node->Index()) {
        case 0: WritePreopEpicrisisEditPage(); break;
        case 1: WriteOperationEditPage(); break;
        default: WriteComplicationEditPage(); break;
    }
    shown_ = {TShownDocument::Operation, -1, {}, -1};
    ShowEditPage();
}

// Brings the type's holder form onto one entry by working its controls as a user would: kind and
// year first, then the year's click, then the row and its click, which thus runs with all three
// chosen. For type 12 ComboBox3 gets row 1 and ComboBox100 repeats the year's row. entry is a list
// position, not an entry number.
void TForm4::PutHolderOnEntry(int type, const std::string& year, int entry) {
    const char* holder = HolderOfType(type);
    if (holder == nullptr) return;
    if (type >= 11 && type <= 13) {
        if (auto* box = Named<ui::TControl>(holder, "GroupBox2")) box->SetEnabled(false);
        if (auto* kind = Named<ui::TComboBox>(holder, "ComboBox3")) kind->SetItemIndex(type - 11);
    }
    auto* years = Named<ui::TComboBox>(holder, "ComboBox1");
    if (years == nullptr) return;  // a holder still to be built
    years->SetItemIndex(years->Items().IndexOf(year));
    if (type <= 7)
        if (auto* kind = Named<ui::TComboBox>(holder, "ComboBox2")) kind->SetItemIndex(KindIndex(type));
    if (type >= 11 && type <= 13)
        if (auto* mirror = Named<ui::TComboBox>(holder, "ComboBox100"))
            mirror->SetItemIndex(years->ItemIndex());
    RunClick(holder, "ComboBox1");
    if (auto* entries = Named<ui::TListBox>(holder, "ListBox1")) entries->SetItemIndex(entry);
    RunClick(holder, "ListBox1");
}

void TForm4::ChooseEntry(ui::TTreeNode* entryNode, int type) {
    const std::string year = entryNode->Parent()->Text();
    const int entry = entryNode->Index();
    // The edit writers read the selection; it stays on the new entry only
    // once that entry has been loaded and its page written.
    const std::string formerYear = SelectedYearText;
    const int formerEntry = SelectedEntryIndex;
    SelectedYearText = year;
    SelectedEntryIndex = entry;
    try {
        PutHolderOnEntry(type, year, entry);
        WriteEntryEditPage(type);
    } catch (const ui::ETestScriptError&) {
        // Caught ahead of the general handler so that a test script's failure passes on instead of
        // becoming a page about an unreadable record.
        throw;
    } catch (const std::exception& e) {
        // The selection returns to the former entry, but shown_ is cleared: the holder may have
        // been left part way, and no command may run until a document is opened again.
        SelectedYearText = formerYear;
        SelectedEntryIndex = formerEntry;
        shown_ = {};
        // What is wrong with the record, when its reader could say it in Russian.
        const auto* damaged = dynamic_cast<const EDamagedRecord*>(&e);
        const auto* damagedFile = dynamic_cast<const sys::EDamagedFile*>(&e);
        WriteEntryNotOpenedPage(entryNode->Text(), entryNode->Parent()->Parent()->Text(), year, type, entry,
                                damaged ? damaged->Message() : damagedFile ? damagedFile->Message() : std::string());
        ShowEditPage();
        return;
    }
    shown_ = {TShownDocument::Entry, type, year, entry};
    ShowEditPage();
}

// Puts the holder back on the document whose edit page is on screen. Without reload it first
// compares and leaves a matching holder alone, so a command does not load the record anew each
// time; with reload it always loads. For the card page, or when no document is shown, there is
// nothing to do.
void TForm4::KeepHolderOnShownDocument(bool reload) {
    if (shown_.kind == TShownDocument::Operation) {
        auto* list = Named<ui::TListBox>("TForm65", "ListBox36");
        if (list && (reload || list->ItemIndex() != SelectedOperationIndex))
            SelectOperation(SelectedOperationIndex);
        return;
    }
    if (shown_.kind != TShownDocument::Entry) return;
    if (reload) {
        PutHolderOnEntry(shown_.type, shown_.year, shown_.entry);
        return;
    }
    const char* holder = HolderOfType(shown_.type);
    auto* years = holder ? Named<ui::TComboBox>(holder, "ComboBox1") : nullptr;
    auto* entries = holder ? Named<ui::TListBox>(holder, "ListBox1") : nullptr;
    if (years == nullptr || entries == nullptr) return;
    // Year and row alone are not enough where types share a holder: row 0 of 2006 exists for type
    // 0 and for type 2 alike, and only the kind combo, 0 against 2, tells them apart.
    bool same = years->Text() == shown_.year && entries->ItemIndex() == shown_.entry;
    if (const char* kindName = KindCombo(shown_.type))
        if (auto* kind = Named<ui::TComboBox>(holder, kindName))
            same = same && kind->ItemIndex() == KindIndex(shown_.type);
    if (!same) PutHolderOnEntry(shown_.type, shown_.year, shown_.entry);
}

// ---------------------------------------------------------------- the dispatcher

void TForm4::WebBrowser1BeforeNavigate2(const std::string& url, bool& cancel) {
    // A return before cancel is set lets the browser follow the address as an ordinary link. A
    // command is cancelled as navigation first, then the holder is put on the shown document, and
    // only then does the command run, so it works on the entry the doctor sees.
    const TCommandLink link = ParseCommandLink(url);
    if (!link.valid || !IsListedCommand(link.code, link.number)) return;
    // Only the edit page the tree put on screen carries commands: the same
    // text on a help page or an imported paper is an ordinary link.
    if (shown_.kind == TShownDocument::None) return;
    if (!web::SameUrl(web::UrlToPath(WebBrowser1.LocationURL()), EditPagePath())) return;
    cancel = true;
    KeepHolderOnShownDocument();
    PerformCommand(link.code, link.number);
}

// ---------------------------------------------------------------- the toolbar

void TForm4::ToolButton159Click() {
    const bool show = !TreeView1.Visible();
    TreeView1.SetVisible(show);
    Splitter1.SetVisible(show);
}

void TForm4::ToolButton15Click() { RequireForm("TForm75").ShowModal(); }

void TForm4::ToolButton17Click() {
    if (auto* browser = Named<ui::TWebBrowser>("TForm76", "WebBrowser1"))
        browser->Navigate(HelpPage("help_13.htm"));
    RequireForm("TForm76").ShowModal();
}

void TForm4::ToolButton4Click() {
    // This page is written together with the summary pages at the close, so for a card not yet
    // closed it may be absent, and the button then does nothing.
    const std::string page = WorkingFolder() + "\\index_main.htm";
    if (sys::FileExists(page)) shell::ShellOpen(page);
}

void TForm4::ToolButton507Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr) return;
    if (node->Level() == 0 && node->Text() == kCardRoot) {
        WriteCardView();
        return;
    }
    if (node->Level() != 3) return;
    const int type = TypeOfEntry(node);
    // Types 4 and 5 have no view writer, so there is no page to open for them.
    if (type < 0 || type == 4 || type == 5) return;
    const std::string year = node->Parent()->Text();
    // The node's position has to become an entry number, since undated folders have no node: with
    // entries 1, 2 and 3, where 2 lacks date.txt, position 1 stands for number 3.
    const int entry = EntryAt(year, type, node->Index());
    const std::vector<int> skipped = WriteEntryViews(type, year);
    // A record the view run could not read has no page of its own to open
    // (the doctor has been told which); an old one would show stale text.
    if (std::find(skipped.begin(), skipped.end(), entry) != skipped.end()) return;
    shell::ShellOpen(ViewPagePath(year, type, entry));
}

void TForm4::ToolButton13Click() {
    RunAction("TForm53", "ActLoadTW");
    if (auto* browser = Named<ui::TWebBrowser>("TForm53", "WebBrowser1"))
        browser->Navigate(HelpPage("help_7.htm"));
    RequireForm("TForm53").ShowModal();
}

void TForm4::ShowNavigator(const std::string& className) {
    RequireForm(className).ShowModal();
    // The navigator may have left its holder on another entry than the one
    // the edit page shows; the next edit must land in the one shown. Its
    // year choice may also have loaded another entry into a holder whose
    // list it then moved back, so the holder is reloaded whatever its list
    // shows.
    KeepHolderOnShownDocument(true);
}

void TForm4::ToolButton2Click() {
    // The navigator's kind and year combos are filled from the holder before its year click is
    // run, so the click works on the current choice. Form8 is used directly and must exist by now.
    CopyItems("TForm8", "ComboBox2", "TForm110", "ComboBox2", true, false);
    CopyItems("TForm8", "ComboBox1", "TForm110", "ComboBox1", true, false);
    Form8->ComboBox1Click();
    ShowNavigator("TForm8");
}

void TForm4::ToolButton7Click() {
    CopyItems("TForm11", "ComboBox2", "TForm10", "ComboBox2", true, false);
    CopyItems("TForm11", "ComboBox1", "TForm10", "ComboBox1", true, false);
    Form11->ComboBox1Click();
    ShowNavigator("TForm11");
}

void TForm4::ToolButton3Click() {
    CopyItems("TForm66", "ListBox1", "TForm65", "ListBox36", true, false);
    // With no operation chosen the index is -1; the click is then left out and the navigator opens
    // without a loaded operation.
    if (Form66->ListBox1.ItemIndex() >= 0) Form66->ListBox1Click();
    ShowNavigator("TForm66");
}

void TForm4::ToolButton6Click() {
    Form26->ComboBox3.SetItemIndex(0);
    // This moves the direction holder to its first kind even if the edit page shows type 12 or 13.
    // ShowNavigator's reload afterwards sets it back, to row 1 for type 12.
    if (auto* kind = Named<ui::TComboBox>("TForm13", "ComboBox3")) kind->SetItemIndex(0);
    CopyItems("TForm26", "ComboBox1", "TForm13", "ComboBox1", true, false);
    Form26->ComboBox1Click();
    ShowNavigator("TForm26");
}

void TForm4::ToolButton8Click() {
    Form28->ComboBox2.SetItemIndex(0);
    CopyItemIndex("TForm28", "ComboBox1", "TForm27", "ComboBox1");
    Form28->ComboBox1Click();
    ShowNavigator("TForm28");
}

void TForm4::ToolButton9Click() {
    Form17->ComboBox2.SetItemIndex(0);
    CopyItemIndex("TForm17", "ComboBox1", "TForm15", "ComboBox1");
    Form17->ComboBox1Click();
    ShowNavigator("TForm17");
}

void TForm4::ToolButton12Click() {
    if (auto* browser = Named<ui::TWebBrowser>("TForm31", "WebBrowser1"))
        browser->Navigate(HelpPage("help_8.htm"));
    RunAction("TForm31", "ActLoadTW");
    RequireForm("TForm31").ShowModal();
}

void TForm4::ToolButton1Click() {
    // Close is reached only when every closing file went through; an exception leaves the window
    // open. Only messages that begin with "Cannot " are reworded below, the others pass on
    // unchanged.
    try {
        WriteClosingFiles();
    } catch (const sys::Exception& e) {
        // The file layer's faults speak English (a missing program file is
        // told in Russian where it is found). On a full disk the index pairs
        // are whole, all old or all new, and the card stays open.
        if (std::string(e.what()).rfind("Cannot ", 0) != 0) throw;
        throw sys::Exception("Карта не закрыта: " + common::FaultText(e) +
                             ". Индексы документов остались целыми; закройте карту ещё раз, когда место на диске "
                             "освободится.");
    }
    Close();
}

// During a close the first action creates the reads and the later ones share them. The reference
// points into closing_, so it must not be kept: the next call outside a close, or the end of the
// close, destroys the object.
TCardStoreReads& TForm4::ClosingReads() {
    // An action run on its own reads the store afresh.
    if (!closing_ || !inClose_) closing_ = std::make_unique<TCardStoreReads>(WorkingFolder());
    return *closing_;
}

void TForm4::WriteClosingFiles() {
    sys::TSyncGroup once;  // the pages are many files: their folders synced together at the end
    unreadable_.Clear();
    // One reading of the store for every page and index of this close; the
    // next close reads it afresh.
    closing_.reset();
    // Set before the first action, since without it ClosingReads would build new reads for each
    // one. Forget undoes it on every way out, exceptions included, so a failed close does not
    // leave old reads for the next attempt.
    inClose_ = true;
    struct Forget {
        TForm4& form;
        ~Forget() {
            form.inClose_ = false;
            form.closing_.reset();
        }
    } forget{*this};
    Actdn_all_htm.Execute();
    Act_talon_htm.Execute();
    Act_napr_all.Execute();
    Actepi_all.Execute();
    Actstac_all.Execute();
    ActAnalitic_all.Execute();
    WriteOperationListPage();
    WriteComplicationViews();
    WriteOperationViews();
    WritePreopEpicrisisViews();
    ActIndex_File.Execute();
    // Runs last, so the card is recorded as worked on only when no page or index before it has
    // thrown.
    Act_aujour.Execute();
    // Unreadable entries do not stop the close: the files are written without them, and the doctor
    // is told once, with all paths in one message, before the window closes.
    if (unreadable_.Count() > 0) {
        std::string entries;
        for (const std::string& entry : unreadable_) entries += (entries.empty() ? "" : ", ") + entry;
        ui::ShowMessage("Не прочитаны записи карты " + entries +
                        ": они не вошли в страницы карты и индексы документов.");
    }
}

}  // namespace wardbook
