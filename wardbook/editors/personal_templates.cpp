// TForm19: the personal library of text templates.
#include "wardbook/editors/personal_templates.h"

#include <array>

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/editors/deletion_request.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/network_addresses.h"
#include "wardbook/editors/template_store.h"

namespace wardbook {

TForm19* Form19 = nullptr;

namespace {

using W = TEditWriter;

// Slot -> the field the text goes to and what follows. The visit, control
// card and expert-commission fields are saved only while the workspace is
// on screen; the operation's always.
struct TSlotRow {
    const char* form;
    const char* control;
    const char* trigger = nullptr;
    W writer = W::None;
    int anchor = -1;
};

const std::array<TSlotRow, 46> kSlots = {{
    {"TForm110", "Memo8", "ToolButton159", W::Visit, 2},
    {"TForm110", "Memo9", "ToolButton159", W::Visit, 3},
    {"TForm110", "Memo10", "ToolButton159", W::Visit, 4},
    {"TForm110", "Memo11", "ToolButton159", W::Visit, 5},
    {"TForm110", "Memo12", "ToolButton159", W::Visit, 6},
    {"TForm110", "Memo80", "ToolButton159", W::Visit, 17},
    {"TForm13", "Memo1"},
    {"TForm15", "Memo2", "ToolButton2", W::None, 1},
    {"TForm22", "Edit3"},
    {"TForm27", "Memo2"},
    {"TForm27", "Memo1"},
    {"TForm27", "Memo3"},
    {"TForm27", "Memo4"},
    {"TForm27", "Memo5"},
    {"TForm27", "Memo6"},
    {"TForm27", "Memo7"},
    {"TForm27", "Memo8"},
    {"TForm27", "Memo9"},
    {"TForm30", "Memo2"},
    {"TForm30", "Memo1"},
    {"TForm30", "Memo3"},
    {"TForm30", "Memo4"},
    {"TForm30", "Memo5"},
    {"TForm30", "Memo6"},
    {"TForm30", "Memo7"},
    {"TForm30", "Memo8"},
    {"TForm10", "Memo40", "ToolButton159", W::None, 1},
    {"TForm10", "Memo41", "ToolButton159", W::None, 1},
    {"TForm10", "Memo42", "ToolButton159", W::None, 1},
    {"TForm10", "Memo43", "ToolButton159", W::None, 1},
    {"TForm10", "Memo44", "ToolButton159", W::None, 1},
    {"TForm10", "Memo45", "ToolButton159", W::None, 1},
    {"TForm10", "Memo46", "ToolButton159", W::None, 1},
    {"TForm10", "Memo47", "ToolButton159", W::None, 7},
    {"TForm10", "Memo48", "ToolButton159", W::None, 7},
    {"TForm10", "Memo49", "ToolButton159", W::None, 8},
    {"TForm10", "Memo50", "ToolButton159", W::None, 8},
    {"TForm10", "Memo51", "ToolButton159", W::None, 10},
    {"TForm10", "Memo55", "ToolButton159", W::None, 10},
    {"TForm10", "Memo56", "ToolButton159", W::None, 10},
    {"TForm65", "Memo73", "ToolButton1", W::Operation, 1},
    {"TForm65", "Memo74", "ToolButton1", W::Operation, 2},
    {"TForm65", "Memo75", "ToolButton1", W::Operation, 2},
    {"TForm65", "Memo76", "ToolButton1", W::Operation, 2},
    {"TForm65", "Memo77", "ToolButton1", W::Operation, 2},
    {"TForm65", "Memo78", "ToolButton1", W::Operation, 2},
}};

// The fields of the groups, when Base\spec_2.txt is missing.
const char* const kGroupCaptions[] = {
    "Анамнез", "Жалобы", "Объективные данные", "Органы и системы", "Другое", "Рекомендации",
    "Обоснование направления", "Причина снятия с учета", "Проводимые мероприятия",
    "Эпикриз. Анамнез", "Эпикриз. Жалобы", "Эпикриз. Объективные данные", "Эпикриз. Системы",
    "Эпикриз. Другое", "Эпикриз. Обследован", "Эпикриз. Диспансерное наблюдение",
    "Эпикриз. Обследования", "Эпикриз. Другое плана", "Годовой эпикриз. Проводились исследования",
    "Годовой эпикриз. Санация полости рта", "Годовой эпикриз. Характер лечения",
    "Годовой эпикриз. Пребывание в стационаре", "Годовой эпикриз. Санитарно-курортное лечение",
    "Годовой эпикриз. Диетпитание", "Годовой эпикриз. Трудоустройство",
    "Годовой эпикриз. Эффективность диспансеризации", "Обратный талон. Нарушение функций организма",
    "Обратный талон. Степень нарушения жизнедеятельности", "Обратный талон. Заключение МСЭ",
    "Обратный талон. Социальная и профессиональная реабилитация",
    "Обратный талон. Медицинская реабилитация", "Направление на МСЭ. История заболевания",
    "Направление на МСЭ. Результаты реабилитационных мероприятий",
    "Направление на МСЭ. Профессия и условия работы", "Направление на МСЭ. Состояние больного",
    "Направление на МСЭ. Рентгенологические исследования",
    "Направление на МСЭ. Лабораторные исследования",
    "Направление на МСЭ. Дополнительные методы исследования",
    "Направление на МСЭ. Нарушение основных функций организма",
    "Направление на МСЭ. Признаки ограниченной жизнедеятельности", "Наименование операции",
    "Анестезиологическое пособие", "Доступ", "Ход операции", "Дополнительные замечания",
    "Описание препарата"};

// The memo's lines, each followed by a blank.
std::string RawText(const ui::TMemo& memo) {
    std::string raw;
    for (const std::string& line : memo.Lines()) raw += line + " ";
    return raw;
}

}  // namespace

TTemplateSlot PersonalTemplateSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kSlots.size())) return {};
    return {kSlots[static_cast<size_t>(slot)].form, kSlots[static_cast<size_t>(slot)].control};
}

TForm19::TForm19() : TForm("TForm19", "Редактор шаблонов", 940, 620) {
    Position = ui::poDesktopCenter;
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox1.Hide();
    CoolBar4.Hide();
    for (ui::TTreeView* t : {&TreeView1, &TreeView2, &TreeView3, &TreeView4, &TreeView5, &TreeView6})
        BuildTemplateTree(*t);
    for (ui::TToolButton* b : {&ToolButton14, &ToolButton19, &ToolButton16, &ToolButton17, &ToolButton18,
                               &ToolButton27, &ToolButton29})
        b->SetEnabled(false);
    for (ui::TToolButton* b : {&ToolButton40, &ToolButton41, &ToolButton42}) {
        b->SetVisible(false);
        b->SetEnabled(false);
    }
    Memo2.ReadOnly = true;
    Memo3.ReadOnly = true;
    Memo4.ReadOnly = true;
    Memo5.ReadOnly = true;
    WebBrowser1.Hide();
    PageControl1.SetActivePageIndex(0);

    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ToolButton3.OnClick = [this] { ActInsert.Execute(); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton40.OnClick = [] { OpenNetworkAddresses(0); };
    ToolButton41.OnClick = [this] { ImportGroup(); };
    ToolButton42.OnClick = [this] { ImportAllGroups(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };

    TreeView1.OnClick = [this] { TreeView1Click(); };
    TreeView1.OnMouseUp = [this](ui::TMouseButton b, int, int) {
        if (b != ui::mbRight) return;
        ResetTemplateTree(TreeView1);
        TreeView1Click();
    };
    CheckListBox1.OnClick = [this] { ActLoadChBox.Execute(); };
    ToolButton20.OnClick = [this] { ToolButton20Click(); };
    ToolButton12.OnClick = [this] {
        FlipEnabled({&ToolButton14, &ToolButton19, &ToolButton16, &ToolButton17, &ToolButton18, &ToolButton27,
                     &ToolButton29});
    };
    ToolButton14.OnClick = [this] { ActAdd.Execute(); };
    ToolButton19.OnClick = [this] {
        if (!AnyTicked(CheckListBox1)) return ui::ShowMessage("Выберите, что-нибудь");
        ConfirmDeletion(kDeletePersonalTemplates);
    };
    ToolButton16.OnClick = [this] { ActNov.Execute(); };
    ToolButton17.OnClick = [this] { ActTop.Execute(); };
    ToolButton18.OnClick = [this] { ActBot.Execute(); };
    ToolButton27.OnClick = [this] { TickAll(CheckListBox1); };
    ToolButton29.OnClick = [this] { InvertTicks(CheckListBox1); };

    TreeView2.OnClick = [this] { TreeView2Click(); };
    TreeView3.OnClick = [this] { TreeView3Click(); };
    CheckListBox2.OnClick = [this] { ShowText(CheckListBox2, NodeFolder(TemplateNodeNumber(TreeView2.Selected())), Memo2); };
    CheckListBox3.OnClick = [this] { ShowText(CheckListBox3, NodeFolder(TemplateNodeNumber(TreeView3.Selected())), Memo3); };
    ToolButton21.OnClick = [this] { TickAll(CheckListBox2); };
    ToolButton22.OnClick = [this] { InvertTicks(CheckListBox2); };
    ToolButton25.OnClick = [this] { TickAll(CheckListBox3); };
    ToolButton26.OnClick = [this] { InvertTicks(CheckListBox3); };
    ToolButton23.OnClick = [this] { ToolButton23Click(); };
    ToolButton28.OnClick = [this] {
        if (!AnyTicked(CheckListBox3)) return ui::ShowMessage("Выберите, что-нибудь");
        ConfirmDeletion(kDeletePersonalCopyTarget);
    };

    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    TreeView4.OnClick = [this] { TreeView4Click(); };
    TreeView5.OnClick = [this] { TreeView5Click(); };
    CheckListBox4.OnClick = [this] { ShowText(CheckListBox4, RemoteFolder(TemplateNodeNumber(TreeView4.Selected())), Memo4); };
    CheckListBox5.OnClick = [this] { ShowText(CheckListBox5, NodeFolder(TemplateNodeNumber(TreeView5.Selected())), Memo5); };
    ToolButton6.OnClick = [this] { TickAll(CheckListBox4); };
    ToolButton7.OnClick = [this] { InvertTicks(CheckListBox4); };
    ToolButton10.OnClick = [this] { TickAll(CheckListBox5); };
    ToolButton15.OnClick = [this] { InvertTicks(CheckListBox5); };
    ToolButton8.OnClick = [this] { ToolButton8Click(); };
    ToolButton31.OnClick = [this] {
        if (!AnyTicked(CheckListBox5)) return ui::ShowMessage("Выберите, что-нибудь");
        ConfirmDeletion(kDeletePersonalImportLocal);
    };
    ToolButton24.OnClick = [this] { ToolButton40.Click(); };
    ToolButton33.OnClick = [this] { ToolButton41.Click(); };
    ToolButton35.OnClick = [this] { ToolButton42.Click(); };

    TreeView6.OnClick = [this] {
        if (ui::TTreeNode* n = TreeView6.Selected()) Edit4.SetText(n->Text());
    };
    ToolButton36.OnClick = [this] { ToolButton36Click(); };
    ToolButton39.OnClick = [this] { ToolButton39Click(); };

    Action1.OnExecute = [this] { Action1Execute(); };
    Action2.OnExecute = [this] { Action2Execute(); };
    ActInsert.OnExecute = [this] { ActInsertExecute(); };
    ActLoadTV.OnExecute = [this] { ActLoadTVExecute(); };
    ActLoadChBox.OnExecute = [this] { ActLoadChBoxExecute(); };
    ActAdd.OnExecute = [this] { ActAddExecute(); };
    ActNov.OnExecute = [this] { ActNovExecute(); };
    ActTop.OnExecute = [this] { Move(true); };
    ActBot.OnExecute = [this] { Move(false); };
    Actdelete.OnExecute = [this] { ActdeleteExecute(); };
    Actdelete_2.OnExecute = [this] { Actdelete2Execute(); };
    Actdelete_3.OnExecute = [this] { Actdelete3Execute(); };
    OnCreate = [this] { FormCreate(); };
}

std::string TForm19::NodeFolder(int node) const {
    return TemplateNodeFolder(PersonalTemplateRoot(), Group(), node);
}

std::string TForm19::RemoteFolder(int node) const {
    return Edit3.Text() + "\\" + sys::IntToStr(Group()) + "\\" + sys::IntToStr(node);
}

void TForm19::FormCreate() {
    const std::string captions = common::ProgramFolder() + "\\Base\\spec_2.txt";
    sys::TStringList groups;
    if (sys::FileExists(captions)) {
        groups.LoadFromFile(captions);
    } else {
        for (const char* c : kGroupCaptions) groups.Add(c);
    }
    // Every group an opener names is a position of the list.
    for (int i = 0; i < 401; ++i) groups.Add("");
    ComboBox1.Items().Assign(groups);
    ComboBox1.SetItemIndex(0);
    WebBrowser1.Navigate(CommonTemplateRoot() + "\\help_4.htm");
    Action1.Execute();
}

// ---------------------------------------------------------------- tab 1

void TForm19::ComboBox1Click() {
    CheckListBox1.Items().Clear();
    Memo1.Clear();
    Edit1.Clear();
    Label7.SetCaption(ComboBox1.Text().empty() ? std::string() : "Шаблоны поля \"" + ComboBox1.Text() + "\"");
    Action1.Execute();
    if (!Visible()) SetCaption("Редактор шаблонов");
}

void TForm19::Action1Execute() {
    LoadSeededNodeNames(PersonalTemplateRoot(), Group(), TreeView1);
    ResetTemplateTree(TreeView1);
    TreeView1Click();
}

void TForm19::TreeView1Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr) return;
    Edit2.SetText(node->Text());
    ActLoadTV.Execute();
    const bool subgroup = node->Level() == 1;
    Panel3.SetVisible(subgroup);
    WebBrowser1.SetVisible(!subgroup);
}

void TForm19::ActLoadTVExecute() {
    CheckListBox1.Items().Clear();
    Memo1.Clear();
    Edit1.Clear();
    const int n = TemplateNodeNumber(TreeView1.Selected());
    if (n >= 0 && ListTemplates(NodeFolder(n), CheckListBox1)) ActLoadChBox.Execute();
}

void TForm19::ActLoadChBoxExecute() {
    Memo1.Clear();
    Edit1.Clear();
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return;
    const std::string name = CheckListBox1.Items()[i];
    Edit1.SetText(name);
    sys::TStringList text;
    ReadRequired(TemplateFile(NodeFolder(TemplateNodeNumber(TreeView1.Selected())), name), text);
    Memo1.Lines().Assign(text);
}

void TForm19::ActInsertExecute() {
    if (Memo1.Lines().Count() == 0) return ui::ShowMessage("Выберите, что-нибудь");
    const std::string raw = RawText(Memo1);
    const int slot = ComboBox1.Tag;
    if (slot >= 0 && slot < static_cast<int>(kSlots.size())) {
        const TSlotRow& row = kSlots[static_cast<size_t>(slot)];
        if (ui::TComponent* c = NamedComponent(row.form, row.control)) {
            if (auto* memo = dynamic_cast<ui::TMemo*>(c)) {
                memo->Lines().Clear();
                memo->Lines().Add(common::SqueezeDoubleBlanks(raw));
            } else {
                // The table editor's edit takes the text as typed.
                SetTextOf(*c, raw);
            }
        }
        if (slot >= 40 || WorkspaceVisible()) FinishInsert({row.form, row.control, row.trigger, row.writer, row.anchor});
    }
    Close();
}

void TForm19::ActAddExecute() {
    sys::ForceDirectories(PersonalTemplateRoot() + "\\" + sys::IntToStr(Group()));
    ui::TTreeNode* node = TreeView1.Selected();
    if (!IsTemplateSubgroup(node)) return;
    // A template's name is a line of the list of names: no line break splits it.
    const std::string name = common::CleanFieldText(Edit1.Text());
    if (name.empty() || Memo1.Lines().Count() == 0)
        return ui::ShowMessage("Введите данные в поля \"название\" и \"описание\"");
    std::string why;
    if (!TemplateNameAllowed(name, why)) return ui::ShowMessage(why);
    const std::string folder = NodeFolder(TemplateNodeNumber(node));
    sys::ForceDirectories(folder);
    if (TemplateFileTaken(folder, name)) return ui::ShowMessage("Такое название есть, назовите по другому");
    // The text first: a listed name always has its file.
    Memo1.Lines().SaveToFile(TemplateFile(folder, name));
    sys::TStringList names;
    ReadTemplateNames(folder, names);
    names.Add(name);
    WriteTemplateNames(folder, names);
    ActLoadTV.Execute();
    CheckListBox1.SetItemIndex(CheckListBox1.Count() - 1);
    ActLoadChBox.Execute();
}

void TForm19::ActNovExecute() {
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return ui::ShowMessage("Выберите, что-нибудь");
    Memo1.Lines().SaveToFile(
        TemplateFile(NodeFolder(TemplateNodeNumber(TreeView1.Selected())), CheckListBox1.Items()[i]));
}

void TForm19::Move(bool up) {
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return ui::ShowMessage("Выберите, что-нибудь");
    const int at = MoveTemplate(NodeFolder(TemplateNodeNumber(TreeView1.Selected())), CheckListBox1.Items()[i], up, true);
    if (at < 0) return;
    ActLoadTV.Execute();
    CheckListBox1.SetItemIndex(at);
    ActLoadChBox.Execute();
}

void TForm19::ActdeleteExecute() {
    const int n = TemplateNodeNumber(TreeView1.Selected());
    if (n < 0) return;
    DeleteTickedTemplates(NodeFolder(n), CheckListBox1);
    ActLoadTV.Execute();
}

void TForm19::ToolButton20Click() {
    if (RenameSelectedNode(TreeView1, Edit2.Text(), PersonalTemplateRoot(), Group())) Action1.Execute();
}

void TForm19::PageControl1Change() {
    const int tab = PageControl1.ActivePageIndex();
    if (tab == 1) {
        CopyTemplateNodeNames(TreeView1, TreeView2);
        CopyTemplateNodeNames(TreeView1, TreeView3);
    } else if (tab == 2) {
        CopyTemplateNodeNames(TreeView1, TreeView5);
    } else if (tab == 3) {
        Action2.Execute();
    }
    if (tab <= 2)
        for (ui::TToolButton* b : {&ToolButton40, &ToolButton41, &ToolButton42}) b->SetEnabled(tab == 2);
}

// ---------------------------------------------------------------- tab 2

void TForm19::ShowText(const ui::TCheckListBox& list, const std::string& folder, ui::TMemo& memo) {
    memo.Clear();
    const int i = list.ItemIndex();
    if (i < 0) return;
    sys::TStringList text;
    ReadRequired(TemplateFile(folder, list.Items()[i]), text);
    memo.Lines().Assign(text);
}

void TForm19::TreeView2Click() {
    ui::TTreeNode* node = TreeView2.Selected();
    if (node == nullptr) return;
    Label3.SetCaption("Исходные схемы шаблонов: " + node->Text());
    CheckListBox2.Items().Clear();
    Memo2.Clear();
    const std::string folder = NodeFolder(TemplateNodeNumber(node));
    if (ListTemplates(folder, CheckListBox2)) ShowText(CheckListBox2, folder, Memo2);
}

void TForm19::TreeView3Click() {
    ui::TTreeNode* node = TreeView3.Selected();
    if (node == nullptr) return;
    Label4.SetCaption("Формируемые схемы шаблонов: " + node->Text());
    CheckListBox3.Items().Clear();
    Memo3.Clear();
    const std::string folder = NodeFolder(TemplateNodeNumber(node));
    if (ListTemplates(folder, CheckListBox3)) ShowText(CheckListBox3, folder, Memo3);
}

void TForm19::ToolButton23Click() {
    ui::TTreeNode* from = TreeView2.Selected();
    ui::TTreeNode* to = TreeView3.Selected();
    if (from == nullptr || to == nullptr) return;
    SayRefusedTemplates(CopyTickedTemplates(NodeFolder(TemplateNodeNumber(from)), CheckListBox2,
                                            NodeFolder(TemplateNodeNumber(to)), CheckListBox3, false));
}

void TForm19::Actdelete2Execute() {
    const int n = TemplateNodeNumber(TreeView3.Selected());
    if (n < 0) return;
    DeleteTickedTemplates(NodeFolder(n), CheckListBox3);
    TreeView3Click();
}

// ---------------------------------------------------------------- tab 3

void TForm19::ToolButton2Click() {
    CheckListBox4.Items().Clear();
    Memo4.Clear();
    const std::string names = Edit3.Text() + "\\" + sys::IntToStr(Group()) + "\\tv.txt";
    if (!sys::FileExists(names)) return ui::ShowMessage("Соединение не установлено, укажите правильный адрес");
    sys::TStringList lines;
    lines.LoadFromFile(names);
    // Nodes the other library names no further keep the built-in names.
    BuildTemplateTree(TreeView4);
    NameNodesFrom(TreeView4, lines);
}

void TForm19::TreeView4Click() {
    ui::TTreeNode* node = TreeView4.Selected();
    if (node == nullptr) return;
    CheckListBox4.Items().Clear();
    Memo4.Clear();
    const std::string folder = RemoteFolder(TemplateNodeNumber(node));
    if (ListTemplates(folder, CheckListBox4)) {
        ShowText(CheckListBox4, folder, Memo4);
    } else if (!sys::FileExists(Edit3.Text() + "\\" + sys::IntToStr(Group()) + "\\tv.txt")) {
        TreeView4.Items().Clear();
        ui::ShowMessage("Соединение прервано, попробуйте его восстановить");
    }
}

void TForm19::TreeView5Click() {
    ui::TTreeNode* node = TreeView5.Selected();
    if (node == nullptr) return;
    CheckListBox5.Items().Clear();
    Memo5.Clear();
    const std::string folder = NodeFolder(TemplateNodeNumber(node));
    if (ListTemplates(folder, CheckListBox5)) ShowText(CheckListBox5, folder, Memo5);
}

void TForm19::ToolButton8Click() {
    ui::TTreeNode* from = TreeView4.Selected();
    ui::TTreeNode* to = TreeView5.Selected();
    if (from == nullptr || to == nullptr) return;
    SayRefusedTemplates(CopyTickedTemplates(RemoteFolder(TemplateNodeNumber(from)), CheckListBox4,
                                            NodeFolder(TemplateNodeNumber(to)), CheckListBox5, true));
}

void TForm19::Actdelete3Execute() {
    const int n = TemplateNodeNumber(TreeView5.Selected());
    if (n < 0) return;
    DeleteTickedTemplates(NodeFolder(n), CheckListBox5);
    TreeView5Click();
}

void TForm19::ImportGroup() {
    if (!sys::FileExists(Edit3.Text() + "\\exists.txt")) return;
    for (int i = 0; i < TreeView4.Items().Count(); ++i) {
        ui::TTreeNode* remote = TemplateNodeAt(TreeView4, i);
        if (!IsTemplateSubgroup(remote)) continue;
        TreeView4.SetSelected(remote);
        TreeView4Click();
        TickAll(CheckListBox4);
        TreeView5.SetSelected(TemplateNodeAt(TreeView5, i));
        TreeView5Click();
        ToolButton8Click();
    }
    for (ui::TTreeView* t : {&TreeView4, &TreeView5}) ResetTemplateTree(*t);
    TreeView4Click();
    TreeView5Click();
}

void TForm19::ImportAllGroups() {
    const std::string p = Edit3.Text();
    if (!sys::FileExists(p + "\\exists.txt")) return;
    std::vector<std::string> refused;
    sys::TStringList groups;
    common::ListSubfolders(p, groups);
    for (const std::string& remoteGroup : groups) {
        const std::string local = PersonalTemplateRoot() + "\\" + sys::ExtractFileName(remoteGroup);
        sys::ForceDirectories(local);
        if (!sys::FileExists(local + "\\tv.txt")) {
            sys::TStringList names;
            ReadRequired(remoteGroup + "\\tv.txt", names);
            names.SaveToFile(local + "\\tv.txt");
        }
        sys::TStringList nodes;
        common::ListSubfolders(remoteGroup, nodes);
        for (const std::string& remoteNode : nodes) {
            if (!sys::FileExists(remoteNode + "\\base_name.txt")) continue;
            const std::string target = local + "\\" + sys::ExtractFileName(remoteNode);
            sys::ForceDirectories(target);
            sys::TStringList names, files;
            ReadTemplateNames(target, names);
            common::ListFilesByExt(remoteNode, "txt", files);
            for (const std::string& file : files) {
                const std::string fileName = sys::ExtractFileName(file);
                const std::string name = fileName.substr(0, fileName.size() - 4);
                std::string why;
                if (sys::AnsiSameText(name, "base_name") || IndexOfTemplate(names, name) >= 0) continue;
                if (!TemplateNameAllowed(name, why)) {
                    refused.push_back(name);
                    continue;
                }
                sys::TStringList text;
                text.LoadFromFile(file);
                text.SaveToFile(target + "\\" + fileName);
                names.Add(name);
            }
            WriteTemplateNames(target, names);
        }
    }
    SayRefusedTemplates(refused);
}

// ---------------------------------------------------------------- tab 4

void TForm19::Action2Execute() { LoadSeededNodeNames(PersonalTemplateRoot(), Group(), TreeView6); }

void TForm19::ToolButton36Click() {
    if (RenameSelectedNode(TreeView6, Edit4.Text(), PersonalTemplateRoot(), Group())) Action2.Execute();
}

void TForm19::ToolButton39Click() {
    SaveNodeNamesEverywhere(TreeView6, {&TreeView1, &TreeView2, &TreeView3, &TreeView5});
}

}  // namespace wardbook
