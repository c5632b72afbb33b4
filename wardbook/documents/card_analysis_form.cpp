// TForm53: the card analysis window.
#include "wardbook/documents/card_analysis_form.h"

#include <vector>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/card_selection_form.h"
#include "wardbook/pages/card_report_pages.h"

namespace wardbook {

// Shows the reports of the open card as a tree, with a root per report kind and a child per
// period, and the chosen report's page in the browser. The children come from the two date files
// of each kind, and a child's position under its root is the period number that picks the page.
// The selection window Form59 does the actual reporting: it is opened here for one kind, or driven
// from here over the kinds in turn. After a report run started in that window, it executes
// ActLoadTW so that the tree follows the period lists.
TForm53* Form53 = nullptr;

namespace {

// These texts are more than captions: CardReportKindOfTitle finds the report kind by the root's
// text. A root whose text matches no kind title gets no periods and no reports, so a title changed
// here must change in the kind table too.
const char* const kFixedNodes[] = {"Заболевания (диагнозы)", "Препараты", "Льготные лекарства", "Анализы",
                                   "Инструментальные исследования", "Диспансеризация", "Консультации",
                                   "Справка"};

std::string HelpPage() { return common::ProgramFolder() + "\\help\\help_7.htm"; }

// Both files are asked for because a period takes its begin from line n of 0.txt and its end from
// line n of 1.txt.
bool HasPeriodList(const std::string& key) {
    const std::string folder = PeriodListFolder(key);
    return sys::FileExists(folder + "\\0.txt") && sys::FileExists(folder + "\\1.txt");
}

}  // namespace

TForm53::TForm53() : TForm("TForm53", "Аналитическая обработка информации амбулаторной карты", 1000, 680) {
    Position = ui::poScreenCenter;
    TreeView1.ReadOnly = true;
    for (const char* text : kFixedNodes) TreeView1.Items().AddChild(nullptr, text);
    ActLoadTW.OnExecute = [this] { ActLoadTWExecute(); };
    TreeView1.OnClick = [this] { TreeView1Click(); };
    TreeView1.OnMouseUp = [this](ui::TMouseButton button, int, int) { TreeView1MouseUp(button); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton7.OnClick = [this] { ToolButton7Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton46.OnClick = [this] { ToolButton46Click(); };
}

void TForm53::ActLoadTWExecute() {
    const auto& roots = TreeView1.Items().Roots();
    // Children go from every root first, also from those skipped below, so a kind whose lists have
    // vanished shows no old periods and a second run does not double the nodes.
    for (int i = static_cast<int>(roots.size()) - 1; i >= 0; --i) roots[static_cast<size_t>(i)]->DeleteChildren();
    for (int i = static_cast<int>(roots.size()) - 1; i >= 0; --i) {
        ui::TTreeNode* node = roots[static_cast<size_t>(i)].get();
        const TCardReportKind* kind = CardReportKindOfTitle(node->Text());
        if (kind == nullptr) continue;
        const std::string key = sys::IntToStr(kind->key);
        if (!HasPeriodList(key)) continue;
        sys::TStringList begins, ends;
        begins.LoadFromFile(PeriodListFolder(key) + "\\0.txt");
        ends.LoadFromFile(PeriodListFolder(key) + "\\1.txt");
        // Every begin date gets a node, even without an end date, because ShowNode uses the node's
        // index as the period number. Leaving one out would make the later nodes open the wrong
        // pages.
        for (int n = 0; n < begins.Count(); ++n)
            TreeView1.Items().AddChild(node, "Отчет" + begins[n] + " - " + (n < ends.Count() ? ends[n] : ""));
    }
}

// A root leads to the help page. A child takes its kind from the parent's text and its period from
// its own index, so the third child opens the page of period 2.
void TForm53::ShowNode(ui::TTreeNode* node, bool quiet) {
    if (node == nullptr) return;
    if (node->Level() == 0) {
        WebBrowser1.Navigate(HelpPage());
        return;
    }
    const TCardReportKind* kind = CardReportKindOfTitle(node->Parent()->Text());
    if (kind == nullptr) return;
    const std::string page = CardReportPagePath(*kind, node->Index());
    // The browser would show its own error page for a report never made.
    if (!sys::FileExists(page)) {
        WebBrowser1.Navigate(HelpPage());
        if (!quiet)
            ui::ShowMessage("Отчет за этот период еще не создан: нажмите \"Выборка\" и \"Создать отчет по "
                            "выборкам\" или \"Все отчеты\".");
        return;
    }
    WebBrowser1.Navigate(page);
}

void TForm53::TreeView1Click() { ShowNode(TreeView1.Selected(), false); }

void TForm53::TreeView1MouseUp(ui::TMouseButton button) {
    if (button == ui::mbRight) TreeView1.FullCollapse();
}

void TForm53::ToolButton1Click() {
    const bool show = !TreeView1.Visible();
    TreeView1.SetVisible(show);
    Splitter1.SetVisible(show);
}

void TForm53::ToolButton2Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr || node->Text() == "Справка") return;
    sys::ForceDirectories(PeriodListsFolder());
    // Reports are selected per kind, so a chosen period gives way to its root. ShowNode then gets
    // a root and puts the help page in the browser.
    if (node->Level() > 0) {
        node = node->Parent();
        TreeView1.SetSelected(node);
        ShowNode(node, true);
    }
    const TCardReportKind* kind = CardReportKindOfTitle(node->Text());
    if (kind == nullptr) return;  // "Диспансеризация", "Консультации"
    sys::ForceDirectories(PeriodListFolder(sys::IntToStr(kind->key)));
    Form59->OpenKind(*kind);
    Form59->ShowModal();
}

void TForm53::ToolButton7Click() {
    // The node pointers are gathered before the loop and must stay valid through it. That is why
    // the loop calls RunReport and not the kind's action: the action ends in ActLoadTW, which
    // deletes the period nodes still held here.
    std::vector<ui::TTreeNode*> nodes;
    for (int i = 0; i < TreeView1.Items().Count(); ++i) nodes.push_back(TreeView1.Items()[i]);
    TSkippedLines skipped;
    std::string unreadable;
    for (ui::TTreeNode* node : nodes) {
        TreeView1.SetSelected(node);
        ShowNode(node, true);
        if (node->Level() != 0) continue;
        const TCardReportKind* kind = CardReportKindOfTitle(node->Text());
        if (kind == nullptr) continue;
        const std::string folder = PeriodListFolder(sys::IntToStr(kind->key));
        if (!sys::FileExists(folder + "\\0.txt")) continue;
        // Begin dates without their end dates: this kind is passed by, the
        // others are reported.
        if (!sys::FileExists(folder + "\\1.txt")) {
            unreadable += std::string(unreadable.empty() ? "" : ", ") + "\"" + kind->title + "\"";
            continue;
        }
        // OpenKind must come first, since RunReport takes its periods from the lists that OpenKind
        // fills. Its result is not needed: a kind with an empty list has already told the user,
        // and the loop goes on to the next.
        Form59->OpenKind(*kind);
        Form59->ToolButton6Click();
        Form59->RunReport(*kind, skipped);
    }
    Form59->Close();
    std::string message;
    if (!unreadable.empty())
        message = "Нет файла дат конца периодов (1.txt): отчеты " + unreadable + " не созданы.";
    // Passed-by lines of all kinds were gathered in one object, so the user gets a single message
    // at the end, with the missing-file notice on top when there is one.
    if (!skipped.Empty()) message += (message.empty() ? "" : "\r\n") + skipped.Message(kSkippedDatesText);
    if (!message.empty()) ui::ShowMessage(message);
}

void TForm53::ToolButton3Click() { WebBrowser1.Navigate(HelpPage()); }

void TForm53::ToolButton46Click() {
    ActLoadTW.Execute();
    Close();
}

}  // namespace wardbook
