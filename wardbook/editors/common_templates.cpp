// TForm72: the common library of whole visit records.
#include "wardbook/editors/common_templates.h"

#include "common/captions.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/editors/deletion_request.h"
#include "wardbook/editors/network_addresses.h"
#include "wardbook/editors/template_preview.h"
#include "wardbook/editors/template_store.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

TForm72* Form72 = nullptr;

namespace {

// The visit entry the window works on: the one whose edit page opened it.
struct TVisitEntry {
    std::string year;
    int type = 0;
    int entry = -1;
    bool Valid() const { return !year.empty() && entry >= 0; }
    std::string RecordPath() const { return EntryRecordPath(year, type, EntryAt(year, type, entry)); }
    std::string ViewPage() const { return ViewPagePath(year, type, EntryAt(year, type, entry)); }
};

// The year is the entry node's parent for the insert, the workspace's
// selection otherwise; the kind is named by the node above the year.
TVisitEntry SelectedVisit(bool yearOfTheTree) {
    TVisitEntry v;
    ui::TTreeNode* node = Form4 ? Form4->TreeView1.Selected() : nullptr;
    if (node == nullptr || node->Parent() == nullptr || node->Parent()->Parent() == nullptr) return v;
    const std::string kind = node->Parent()->Parent()->Text();
    v.type = kind == "Домашние осмотры" ? 1 : kind == "Диспансерные осмотры" ? 2 : kind == "Профилактические осмотры" ? 3 : 0;
    v.year = yearOfTheTree ? node->Parent()->Text() : SelectedYearText;
    v.entry = Form110 ? Form110->ListBox1.ItemIndex() : -1;
    return v;
}

std::string HelpPage() { return CommonTemplateRoot() + "\\help.htm"; }

}  // namespace

TForm72::TForm72() : TForm("TForm72", "Редактор общих шаблонов", 980, 640) {
    Position = ui::poDesktopCenter;
    sys::TStringList windows;
    common::AddTemplateWindows(windows);
    ComboBox1.Items().Assign(windows);
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox1.SetItemIndex(0);
    ComboBox1.Hide();
    for (ui::TTreeView* t : {&TreeView1, &TreeView2, &TreeView3, &TreeView5, &TreeView6}) BuildTemplateTree(*t);
    for (ui::TToolButton* b : {&ToolButton14, &ToolButton19, &ToolButton16, &ToolButton17, &ToolButton18,
                               &ToolButton27, &ToolButton29})
        b->SetEnabled(false);
    for (ui::TToolButton* b : {&ToolButton13, &ToolButton24}) {
        b->SetVisible(false);
        b->SetEnabled(false);
    }
    PageControl1.SetActivePageIndex(0);

    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton11.OnClick = [this] { ToolButton11Click(); };
    ToolButton5.OnClick = [this] { WebBrowser1.Navigate(HelpPage()); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton13.OnClick = [] { OpenNetworkAddresses(1); };
    ToolButton24.OnClick = [this] { ImportGroup(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };

    TreeView1.OnClick = [this] { TreeView1Click(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ToolButton20.OnClick = [this] { ToolButton20Click(); };
    ToolButton12.OnClick = [this] {
        FlipEnabled({&ToolButton14, &ToolButton19, &ToolButton16, &ToolButton17, &ToolButton18, &ToolButton27,
                     &ToolButton29});
    };
    ToolButton14.OnClick = [this] { ActAdd.Execute(); };
    ToolButton19.OnClick = [this] {
        if (!AnyTicked(CheckListBox1)) return ui::ShowMessage("Выберите, что-нибудь");
        ConfirmDeletion(kDeleteCommonTemplates);
    };
    ToolButton16.OnClick = [this] { ActNov.Execute(); };
    ToolButton17.OnClick = [this] { ActTop.Execute(); };
    ToolButton18.OnClick = [this] { ActBot.Execute(); };
    ToolButton27.OnClick = [this] { TickAll(CheckListBox1); };
    ToolButton29.OnClick = [this] { InvertTicks(CheckListBox1); };

    TreeView2.OnClick = [this] { SideClick(TreeView2, CheckListBox2, Label8, false); };
    TreeView3.OnClick = [this] { SideClick(TreeView3, CheckListBox3, Label10, false); };
    CheckListBox2.OnClick = [this] { SideTemplateClick(TreeView2, CheckListBox2, WebBrowser2, true); };
    CheckListBox3.OnClick = [this] { SideTemplateClick(TreeView3, CheckListBox3, WebBrowser3, false); };
    ToolButton21.OnClick = [this] { TickAll(CheckListBox2); };
    ToolButton22.OnClick = [this] { InvertTicks(CheckListBox2); };
    ToolButton25.OnClick = [this] { TickAll(CheckListBox3); };
    ToolButton26.OnClick = [this] { InvertTicks(CheckListBox3); };
    ToolButton23.OnClick = [this] { ToolButton23Click(); };
    ToolButton28.OnClick = [this] {
        if (!AnyTicked(CheckListBox3)) return ui::ShowMessage("Выберите, что-нибудь");
        ConfirmDeletion(kDeleteCommonCopyTarget);
    };

    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton9.OnClick = [this] { ToolButton13.Click(); };
    ToolButton33.OnClick = [this] { ToolButton24.Click(); };
    TreeView4.OnClick = [this] { SideClick(TreeView4, CheckListBox4, Label15, true); };
    TreeView5.OnClick = [this] { SideClick(TreeView5, CheckListBox5, Label16, false); };
    ToolButton6.OnClick = [this] { TickAll(CheckListBox4); };
    ToolButton7.OnClick = [this] { InvertTicks(CheckListBox4); };
    ToolButton10.OnClick = [this] { TickAll(CheckListBox5); };
    ToolButton15.OnClick = [this] { InvertTicks(CheckListBox5); };
    ToolButton8.OnClick = [this] { ToolButton8Click(); };

    TreeView6.OnClick = [this] {
        if (ui::TTreeNode* n = TreeView6.Selected()) Edit4.SetText(n->Text());
    };
    ToolButton36.OnClick = [this] { ToolButton36Click(); };
    ToolButton39.OnClick = [this] { ToolButton39Click(); };

    // A right click on any tree takes it back to its first node.
    for (ui::TTreeView* t : {&TreeView1, &TreeView2, &TreeView3, &TreeView4, &TreeView5, &TreeView6}) {
        t->OnMouseUp = [t](ui::TMouseButton b, int, int) {
            if (b != ui::mbRight || t->Items().Count() == 0) return;
            ResetTemplateTree(*t);
            if (t->OnClick) t->OnClick();
        };
    }

    Action1.OnExecute = [this] { Action1Execute(); };
    Action2.OnExecute = [this] { Action2Execute(); };
    Action3.OnExecute = [this] { WriteTemplatePreview(previewFile_); };
    ActLoadTV.OnExecute = [this] { ActLoadTVExecute(); };
    ActAdd.OnExecute = [this] { ActAddExecute(); };
    ActNov.OnExecute = [this] { ActNovExecute(); };
    ActTop.OnExecute = [this] { Move(true); };
    ActBot.OnExecute = [this] { Move(false); };
    Actdelete.OnExecute = [this] { ActdeleteExecute(); };
    Actdelete_2.OnExecute = [this] { Actdelete2Execute(); };
}

std::string TForm72::NodeFolder(int node) const {
    return TemplateNodeFolder(CommonTemplateRoot(), Window(), node);
}

std::string TForm72::RemoteFolder(int node) const {
    return Edit3.Text() + "\\" + sys::IntToStr(Window()) + "\\" + sys::IntToStr(node);
}

// ---------------------------------------------------------------- tab 1

void TForm72::ComboBox1Click() {
    CheckListBox1.Items().Clear();
    Edit1.Clear();
    Action1.Execute();
}

void TForm72::Action1Execute() {
    const std::string path = CommonTemplateRoot() + "\\" + sys::IntToStr(Window()) + "\\tv.txt";
    if (!sys::FileExists(path)) return;
    sys::TStringList names;
    names.LoadFromFile(path);
    ApplyTemplateNodeNames(TreeView1, names);
    ApplyTemplateNodeNames(TreeView5, names);
}

void TForm72::TreeView1Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr) return;
    Edit2.SetText(node->Text());
    WebBrowser1.Navigate(HelpPage());
    ActLoadTV.Execute();
}

void TForm72::ActLoadTVExecute() {
    CheckListBox1.Items().Clear();
    Edit1.Clear();
    const int n = TemplateNodeNumber(TreeView1.Selected());
    if (n >= 0) ListTemplates(NodeFolder(n), CheckListBox1);
}

void TForm72::ShowPreview(ui::TWebBrowser& browser) {
    if (ComboBox1.Tag != 0) return;
    Action3.Execute();
    browser.Navigate(TemplatePreviewPath());
}

void TForm72::CheckListBox1Click() {
    Edit1.Clear();
    const std::string folder = NodeFolder(TemplateNodeNumber(TreeView1.Selected()));
    previewFile_ = folder + "\\";
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return;
    const std::string name = CheckListBox1.Items()[i];
    Edit1.SetText(name);
    previewFile_ = TemplateFile(folder, name);
    ShowPreview(WebBrowser1);
}

void TForm72::ToolButton3Click() {
    const TVisitEntry visit = SelectedVisit(true);
    const int i = CheckListBox1.ItemIndex();
    if (!visit.Valid() || i < 0) return;
    const std::string file = TemplateFile(NodeFolder(TemplateNodeNumber(TreeView1.Selected())), CheckListBox1.Items()[i]);
    // Only an entry that is there takes a template.
    if (!sys::FileExists(file) || !sys::FileExists(visit.RecordPath())) return;
    sys::TStringList record;
    record.LoadFromFile(file);
    record.SaveToFile(visit.RecordPath());
    if (Form4 != nullptr) Form4->TreeView1Click();
    Close();
}

void TForm72::ToolButton11Click() {
    const TVisitEntry visit = SelectedVisit(false);
    if (visit.Valid() && sys::FileExists(visit.ViewPage())) WebBrowser1.Navigate(visit.ViewPage());
}

void TForm72::ActAddExecute() {
    sys::ForceDirectories(CommonTemplateRoot() + "\\" + sys::IntToStr(Window()));
    ui::TTreeNode* node = TreeView1.Selected();
    if (!IsTemplateSubgroup(node)) return;
    // A template's name is a line of the list of names: no line break splits it.
    const std::string name = common::CleanFieldText(Edit1.Text());
    if (name.empty()) return ui::ShowMessage("Введите данные в поля \"название\" и \"описание\"");
    std::string why;
    if (!TemplateNameAllowed(name, why)) return ui::ShowMessage(why);
    const std::string folder = NodeFolder(TemplateNodeNumber(node));
    sys::ForceDirectories(folder);
    if (TemplateFileTaken(folder, name)) return ui::ShowMessage("Такое название есть, назовите по другому");
    const TVisitEntry visit = SelectedVisit(false);
    if (!visit.Valid() || !sys::FileExists(visit.RecordPath())) return;
    sys::TStringList record;
    record.LoadFromFile(visit.RecordPath());
    record.SaveToFile(TemplateFile(folder, name));
    sys::TStringList names;
    ReadTemplateNames(folder, names);
    names.Add(name);
    WriteTemplateNames(folder, names);
    ActLoadTV.Execute();
    CheckListBox1.SetItemIndex(CheckListBox1.Count() - 1);
    CheckListBox1Click();
}

void TForm72::ActNovExecute() {
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return ui::ShowMessage("Выберите, что-нибудь");
    const std::string folder = NodeFolder(TemplateNodeNumber(TreeView1.Selected()));
    const std::string old = CheckListBox1.Items()[i];
    // A template's name is a line of the list of names: no line break splits it.
    const std::string name = common::CleanFieldText(Edit1.Text());
    sys::TStringList names;
    ReadRequired(folder + "\\base_name.txt", names);
    // A name the folder has a file for, in whatever letter case, is taken.
    if (IndexOfTemplate(names, name) >= 0 || TemplateFileTaken(folder, name))
        return ui::ShowMessage("Выберите другое имя, такое уже есть");
    std::string why;
    if (name.empty() || !TemplateNameAllowed(name, why))
        return ui::ShowMessage(name.empty() ? "Введите данные в поля \"название\" и \"описание\"" : why);
    const int at = IndexOfTemplate(names, old);
    if (at < 0) return;
    sys::TStringList text;
    ReadRequired(TemplateFile(folder, old), text);
    text.SaveToFile(TemplateFile(folder, name));
    names.SetString(at, name);
    WriteTemplateNames(folder, names);
    sys::DeleteFile(TemplateFile(folder, old));
    TreeView1Click();
    CheckListBox1.SetItemIndex(IndexOfTemplate(CheckListBox1.Items(), name));
    CheckListBox1Click();
}

void TForm72::Move(bool up) {
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return ui::ShowMessage("Выберите, что-нибудь");
    const int at = MoveTemplate(NodeFolder(TemplateNodeNumber(TreeView1.Selected())), CheckListBox1.Items()[i], up, false);
    if (at < 0) return;
    ActLoadTV.Execute();
    CheckListBox1.SetItemIndex(at);
    CheckListBox1Click();
}

void TForm72::ActdeleteExecute() {
    const int n = TemplateNodeNumber(TreeView1.Selected());
    if (n < 0) return;
    DeleteTickedTemplates(NodeFolder(n), CheckListBox1);
    ActLoadTV.Execute();
}

void TForm72::ToolButton20Click() {
    if (RenameSelectedNode(TreeView1, Edit2.Text(), CommonTemplateRoot(), Window())) Action1.Execute();
}

void TForm72::PageControl1Change() {
    const int tab = PageControl1.ActivePageIndex();
    if (tab == 1) {
        CopyTemplateNodeNames(TreeView1, TreeView2);
        CopyTemplateNodeNames(TreeView1, TreeView3);
        CheckListBox2.Items().Clear();
        CheckListBox3.Items().Clear();
    } else if (tab == 3) {
        Action2.Execute();
    }
    if (tab <= 2)
        for (ui::TToolButton* b : {&ToolButton13, &ToolButton24}) b->SetEnabled(tab == 2);
}

// ---------------------------------------------------------------- tabs 2 and 3

void TForm72::SideClick(ui::TTreeView& tree, ui::TCheckListBox& list, ui::TLabel& label, bool remote) {
    ui::TTreeNode* node = tree.Selected();
    if (node == nullptr) return;
    list.Items().Clear();
    const int n = TemplateNodeNumber(node);
    ListTemplates(remote ? RemoteFolder(n) : NodeFolder(n), list);
    label.SetCaption("Описание шаблона: " + TemplateNodeTitle(*node));
}

void TForm72::SideTemplateClick(ui::TTreeView& tree, ui::TCheckListBox& list, ui::TWebBrowser& browser,
                                bool setName) {
    const std::string folder = NodeFolder(TemplateNodeNumber(tree.Selected()));
    if (setName) Edit1.Clear();
    previewFile_ = folder + "\\";
    const int i = list.ItemIndex();
    if (i < 0) return;
    if (setName) Edit1.SetText(list.Items()[i]);
    previewFile_ = TemplateFile(folder, list.Items()[i]);
    ShowPreview(browser);
}

void TForm72::ToolButton23Click() {
    ui::TTreeNode* from = TreeView2.Selected();
    ui::TTreeNode* to = TreeView3.Selected();
    if (!IsTemplateSubgroup(from) || !IsTemplateSubgroup(to))
        return ui::ShowMessage("Выберите в списках подгруппы откуда и куда Вы копируете");
    SayRefusedTemplates(CopyTickedTemplates(NodeFolder(TemplateNodeNumber(from)), CheckListBox2,
                                            NodeFolder(TemplateNodeNumber(to)), CheckListBox3, false));
}

void TForm72::Actdelete2Execute() {
    const int n = TemplateNodeNumber(TreeView3.Selected());
    if (n < 0) return;
    DeleteTickedTemplates(NodeFolder(n), CheckListBox3);
    SideClick(TreeView3, CheckListBox3, Label10, false);
}

void TForm72::ToolButton2Click() {
    CheckListBox4.Items().Clear();
    TreeView4.Items().Clear();
    WebBrowser4.Navigate("about:blank");
    const std::string names = Edit3.Text() + "\\" + sys::IntToStr(Window()) + "\\tv.txt";
    if (!sys::FileExists(names)) return ui::ShowMessage("Соединение не установлено, укажите правильный адрес");
    sys::TStringList lines;
    lines.LoadFromFile(names);
    // The local names stand for the nodes the other library names no further.
    BuildTemplateTree(TreeView4);
    CopyTemplateNodeNames(TreeView5, TreeView4);
    NameNodesFrom(TreeView4, lines);
}

void TForm72::ToolButton8Click() {
    ui::TTreeNode* from = TreeView4.Selected();
    ui::TTreeNode* to = TreeView5.Selected();
    if (from == nullptr || to == nullptr) return;
    SayRefusedTemplates(CopyTickedTemplates(RemoteFolder(TemplateNodeNumber(from)), CheckListBox4,
                                            NodeFolder(TemplateNodeNumber(to)), CheckListBox5, true));
}

void TForm72::ImportGroup() {
    if (!sys::FileExists(Edit3.Text() + "\\exists.txt")) return;
    for (int i = 0; i < TreeView4.Items().Count(); ++i) {
        ui::TTreeNode* remote = TemplateNodeAt(TreeView4, i);
        if (!IsTemplateSubgroup(remote)) continue;
        TreeView4.SetSelected(remote);
        SideClick(TreeView4, CheckListBox4, Label15, true);
        TickAll(CheckListBox4);
        TreeView5.SetSelected(TemplateNodeAt(TreeView5, i));
        SideClick(TreeView5, CheckListBox5, Label16, false);
        ToolButton8Click();
    }
    for (ui::TTreeView* t : {&TreeView4, &TreeView5}) ResetTemplateTree(*t);
    SideClick(TreeView4, CheckListBox4, Label15, true);
    SideClick(TreeView5, CheckListBox5, Label16, false);
}

// ---------------------------------------------------------------- tab 4

void TForm72::Action2Execute() { LoadSeededNodeNames(CommonTemplateRoot(), Window(), TreeView6); }

void TForm72::ToolButton36Click() {
    if (RenameSelectedNode(TreeView6, Edit4.Text(), CommonTemplateRoot(), Window())) Action2.Execute();
}

void TForm72::ToolButton39Click() {
    SaveNodeNamesEverywhere(TreeView6, {&TreeView1, &TreeView2, &TreeView3, &TreeView5});
}

}  // namespace wardbook
