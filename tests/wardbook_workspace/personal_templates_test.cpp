// The personal template library: the node names of a group, the templates
// of a subgroup kept and inserted into the field of every slot (holders
// stood in for), copies between subgroups, the import from another doctor's
// library with its addresses, and the names for all groups.
#include "workspace_fixture.h"

#include <algorithm>

#include "platform/files/files.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/network_addresses.h"
#include "wardbook/editors/personal_templates.h"

namespace wstest {
namespace {

using namespace wardbook;

Lines ItemsOf(const ui::TCustomListControl& list) { return list.Items().List().Items(); }

class PersonalTemplatesTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        ui::Application->CreateForm(Form4);
        ui::Application->CreateForm(Form19);
        ui::Application->CreateForm(Form73);
    }
    TForm19& T() { return *Form19; }
    // What an opener does: the group and the slot, the group change.
    void OpenGroup(int group) {
        T().ComboBox1.SetItemIndex(group);
        T().ComboBox1.Tag = group;
        T().ComboBox1Click();
    }
    void ClickNode(ui::TTreeView& tree, int n) { tree.UserClickNode(tree.Items().Item(n)); }
    // A template added through the window on node n of the current group.
    void Add(int node, const std::string& name, const std::string& text) {
        ClickNode(T().TreeView1, node);
        T().Edit1.UserSetText(name);
        T().Memo1.UserSetText(text);
        T().ToolButton14.UserClick();
    }
    std::string Node(int group, int node) { return "Base\\sh\\" + std::to_string(group) + "\\" + std::to_string(node); }
    Lines Names(int group, int node) { return root.ReadLines(Node(group, node) + "\\base_name.txt"); }
    // The delete confirmation stood in for: confirming runs the delete of its slot.
    void Confirm(bool yes = true) {
        ui::TAction& del = StandIn::Of("TForm20").Action("Actdel");
        del.OnExecute = [&del] {
            StandIn::Log().push_back("Actdel " + std::to_string(del.Tag));
            const char* action = del.Tag == 0 ? "Actdelete" : del.Tag == 10 ? "Actdelete_2" : "Actdelete_3";
            RunAction("TForm19", action);
        };
        host.OnModal("TForm20", [&del, yes](ui::TForm& f) {
            if (yes) del.Execute();
            f.Close();
        });
    }
};

TEST_F(PersonalTemplatesTest, AGroupOpenedFirstTakesTheNamesOfGroupZero) {
    EXPECT_EQ(T().ComboBox1.Count(), 46 + 401);
    EXPECT_EQ(T().ComboBox1.Items()[1], "Жалобы");
    const Lines group0 = root.ReadLines("Base\\sh\\0\\tv.txt");
    ASSERT_EQ(group0.size(), 109u);
    EXPECT_EQ(group0[31], "Подгруппа 10") << "the third group has no ninth subgroup";
    root.WriteLines("Base\\sh\\0\\tv.txt", [&] {
        Lines l = group0;
        l[1] = "Ангина";
        return l;
    }());
    OpenGroup(7);
    EXPECT_TRUE(root.DirectoryExists("Base\\sh\\7\\1"));
    EXPECT_EQ(root.ReadLines("Base\\sh\\7\\tv.txt")[1], "Ангина");
    EXPECT_EQ(T().TreeView1.Items().Item(1)->Text(), "Ангина");
    EXPECT_EQ(T().TreeView1.Selected(), T().TreeView1.Items().Item(0));
    EXPECT_TRUE(T().WebBrowser1.Visible() && !T().Panel3.Visible()) << "a group shows the help";
    EXPECT_EQ(T().Caption(), "Редактор шаблонов");

    // A names file of another length changes no name.
    for (size_t count : {108u, 110u}) {
        Lines other(count, "Другое");
        root.WriteLines("Base\\sh\\7\\tv.txt", other);
        OpenGroup(7);
        EXPECT_EQ(T().TreeView1.Items().Item(1)->Text(), "Ангина") << count;
    }

    // A group without names while group 0 has none either: said, nothing made.
    sys::DeleteFile(root.PathOf("Base\\sh\\0\\tv.txt"));
    ui::Dispatch([this] { OpenGroup(8); });
    EXPECT_FALSE(root.DirectoryExists("Base\\sh\\8"));
    std::string shown = root.PathOf("Base\\sh\\0\\tv.txt");
    std::replace(shown.begin(), shown.end(), '/', '\\');
    EXPECT_EQ(host.Errors(), Lines{"Нет файла " + shown});
}

TEST_F(PersonalTemplatesTest, TemplatesAreAddedUpdatedMovedAndDeleted) {
    OpenGroup(1);
    // On a group node "Добавить" only makes the group's folder.
    T().ToolButton12.UserClick();
    ASSERT_TRUE(T().ToolButton14.Enabled());
    T().Edit1.SetText("Ничего");
    T().ToolButton14.UserClick();
    EXPECT_FALSE(root.DirectoryExists(Node(1, 0)));

    Add(1, "", "текст");
    EXPECT_EQ(host.LastMessage(), "Введите данные в поля \"название\" и \"описание\"");
    Add(1, "Ангина", "Боль в горле при глотании\r\nТемпература 38");
    EXPECT_EQ(Names(1, 1), Lines{"Ангина"});
    EXPECT_EQ(root.ReadLines(Node(1, 1) + "\\Ангина.txt"), (Lines{"Боль в горле при глотании", "Температура 38"}));
    EXPECT_EQ(T().CheckListBox1.ItemIndex(), 0);
    EXPECT_EQ(T().Edit1.Text(), "Ангина");

    // Names the folder cannot take, each said why; nothing is written.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"Ангина", "Такое название есть, назовите по другому"},
        {"АНГИНА", "Такое название есть, назовите по другому"},
        {"..\\..\\doc", "В названии шаблона не должно быть знаков \\ / :"},
        {"a/b", "В названии шаблона не должно быть знаков \\ / :"},
        {"..", "Название шаблона не может состоять из одних точек"},
        {"Base_Name", "Название \"base_name\" занято списком шаблонов, назовите по другому"},
    };
    for (const auto& [name, why] : refused) {
        Add(1, name, "x");
        EXPECT_EQ(host.LastMessage(), why) << name;
    }
    EXPECT_EQ(Names(1, 1), Lines{"Ангина"});
    EXPECT_EQ(root.ReadLines(Node(1, 1) + "\\Ангина.txt").size(), 2u);
    EXPECT_TRUE(root.FileExists("Base\\doc.txt"));

    Add(1, "Бронхит", "Кашель");
    Add(1, "Грипп", "Озноб");
    EXPECT_EQ(ItemsOf(T().CheckListBox1), (Lines{"Ангина", "Бронхит", "Грипп"}));
    // Up from the top goes to the end; down from the end to the top.
    T().CheckListBox1.UserClickItem(0);
    T().ToolButton17.UserClick();
    EXPECT_EQ(Names(1, 1), (Lines{"Бронхит", "Грипп", "Ангина"}));
    EXPECT_EQ(T().CheckListBox1.ItemIndex(), 2);
    EXPECT_EQ(T().Memo1.Text(), "Боль в горле при глотании\r\nТемпература 38");
    T().ToolButton18.UserClick();
    EXPECT_EQ(Names(1, 1), (Lines{"Ангина", "Бронхит", "Грипп"}));

    // "Обновить" keeps the text under the selected name.
    T().CheckListBox1.UserClickItem(1);
    T().Memo1.UserSetText("Кашель влажный");
    T().Edit1.UserSetText("Другое имя");
    T().ToolButton16.UserClick();
    EXPECT_EQ(root.ReadLines(Node(1, 1) + "\\Бронхит.txt"), Lines{"Кашель влажный"});
    EXPECT_EQ(Names(1, 1), (Lines{"Ангина", "Бронхит", "Грипп"}));

    // Deleting asks first; without a tick it says so.
    T().ToolButton19.UserClick();
    EXPECT_EQ(host.LastMessage(), "Выберите, что-нибудь");
    T().CheckListBox1.UserToggle(0);
    T().CheckListBox1.UserToggle(2);
    Confirm(false);
    T().ToolButton19.UserClick();
    EXPECT_EQ(Names(1, 1).size(), 3u);
    Confirm();
    T().ToolButton19.UserClick();
    EXPECT_EQ(StandIn::Log(), Lines{"Actdel 0"});
    EXPECT_EQ(Names(1, 1), Lines{"Бронхит"});
    EXPECT_FALSE(root.FileExists(Node(1, 1) + "\\Ангина.txt"));
    EXPECT_EQ(ItemsOf(T().CheckListBox1), Lines{"Бронхит"});
    T().ToolButton27.UserClick();
    Confirm();
    T().ToolButton19.UserClick();
    EXPECT_FALSE(root.FileExists(Node(1, 1) + "\\base_name.txt")) << "an emptied node keeps no list";
    EXPECT_EQ(T().CheckListBox1.Count(), 0);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

struct TemplateSlot {
    int slot;
    const char* form;
    const char* control;
    const char* trigger;
    const char* writer;
    int anchor;
};

TEST_F(PersonalTemplatesTest, TheInsertJoinsTheLinesIntoTheFieldOfItsSlot) {
    const char* V = "TForm110";
    const char* E = "TForm10";
    const char* none = nullptr;
    std::vector<TemplateSlot> slots = {
        {0, V, "Memo8", "ToolButton159", none, 2},  {1, V, "Memo9", "ToolButton159", none, 3},
        {2, V, "Memo10", "ToolButton159", none, 4}, {3, V, "Memo11", "ToolButton159", none, 5},
        {4, V, "Memo12", "ToolButton159", none, 6}, {5, V, "Memo80", "ToolButton159", none, 17},
        {6, "TForm13", "Memo1", none, none, -1},   {7, "TForm15", "Memo2", "ToolButton2", none, 1},
        {8, "TForm22", "Edit3", none, none, -1},
    };
    const char* const dispensary[] = {"Memo2", "Memo1", "Memo3", "Memo4", "Memo5", "Memo6", "Memo7", "Memo8", "Memo9"};
    for (int i = 0; i < 9; ++i) slots.push_back({9 + i, "TForm27", dispensary[i], none, none, -1});
    for (int i = 0; i < 8; ++i) slots.push_back({18 + i, "TForm30", dispensary[i], none, none, -1});
    const int expert[] = {1, 1, 1, 1, 1, 1, 1, 7, 7, 8, 8, 10, 10, 10};
    const char* const memos[] = {"Memo40", "Memo41", "Memo42", "Memo43", "Memo44", "Memo45", "Memo46",
                                 "Memo47", "Memo48", "Memo49", "Memo50", "Memo51", "Memo55", "Memo56"};
    for (int i = 0; i < 14; ++i) slots.push_back({26 + i, E, memos[i], "ToolButton159", none, expert[i]});
    const char* const operation[] = {"Memo73", "Memo74", "Memo75", "Memo76", "Memo77", "Memo78"};
    for (int i = 0; i < 6; ++i)
        slots.push_back({40 + i, "TForm65", operation[i], "ToolButton1", none, i == 0 ? 1 : 2});
    slots.push_back({46, none, none, none, none, -1});

    const std::string away = root.PathOf("help\\help_2.htm");
    for (const bool shown : {true, false}) {
        W().SetVisible(shown);
        for (const TemplateSlot& s : slots) {
            SCOPED_TRACE("slot " + std::to_string(s.slot) + (shown ? "" : ", workspace hidden"));
            ui::TComponent* target = nullptr;
            if (s.form) {
                StandIn& holder = StandIn::Of(s.form);
                if (std::string(s.control).rfind("Edit", 0) == 0) {
                    target = &holder.Control<ui::TEdit>(s.control);
                } else {
                    auto& memo = holder.Control<ui::TMemo>(s.control);
                    memo.SetText("прежний\r\nтекст");
                    target = &memo;
                }
                if (s.trigger) holder.Button(s.trigger);
            }
            W().WebBrowser1.Navigate(away);
            StandIn::Log().clear();
            OpenGroup(s.slot);
            host.OnModal("TForm19", [](ui::TForm&) {
                Form19->TreeView1.UserClickNode(Form19->TreeView1.Items().Item(1));
                Form19->Memo1.UserSetText("a \r\nb");
                Form19->ToolButton3.UserClick();
            });
            T().ShowModal();
            if (target) EXPECT_EQ(TextOf(*target), s.slot == 8 ? "a  b " : "a b ");
            // The operation's fields are saved either way, the others only
            // with the workspace on screen.
            const bool saved = s.trigger && (shown || s.slot >= 40);
            Lines log;
            if (saved) log.push_back(std::string(s.form) + "." + s.trigger);
            if (saved && s.writer) log.push_back(s.writer);
            EXPECT_EQ(StandIn::Log(), log);
            EXPECT_EQ(Location(), saved ? EditUrl(s.anchor) : away);
        }
    }
    // Nothing to insert: said, and the window stays.
    host.OnModal("TForm19", [](ui::TForm& f) {
        Form19->Memo1.Clear();
        Form19->ToolButton3.UserClick();
        EXPECT_TRUE(f.InModal());
        Form19->ToolButton1.UserClick();
    });
    T().ShowModal();
    EXPECT_EQ(host.LastMessage(), "Выберите, что-нибудь");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(PersonalTemplatesTest, CopiesBetweenSubgroupsListANameAgainAndLeaveTheSource) {
    OpenGroup(2);
    T().ToolButton12.UserClick();
    Add(1, "Ангина", "горло");
    Add(1, "Грипп", "озноб");
    Add(2, "Ангина", "другое горло");
    T().PageControl1.UserSelectPage(1);
    EXPECT_EQ(T().TreeView2.Items().Item(1)->Text(), T().TreeView1.Items().Item(1)->Text());
    ClickNode(T().TreeView2, 1);
    EXPECT_EQ(T().Label3.Caption(), "Исходные схемы шаблонов: Подгруппа 1");
    EXPECT_EQ(ItemsOf(T().CheckListBox2), (Lines{"Ангина", "Грипп"}));
    EXPECT_EQ(T().Memo2.Text(), "горло");
    T().CheckListBox2.UserClickItem(1);
    EXPECT_EQ(T().Memo2.Text(), "озноб");
    ClickNode(T().TreeView3, 2);
    EXPECT_EQ(ItemsOf(T().CheckListBox3), Lines{"Ангина"});
    T().ToolButton21.UserClick();  // tick all on the source side
    T().ToolButton23.UserClick();
    EXPECT_EQ(Names(2, 2), (Lines{"Ангина", "Ангина", "Грипп"})) << "a name the target has is listed again";
    EXPECT_EQ(root.ReadLines(Node(2, 2) + "\\Ангина.txt"), Lines{"горло"}) << "and its file replaced";
    EXPECT_EQ(ItemsOf(T().CheckListBox3), (Lines{"Ангина", "Ангина", "Грипп"}));
    EXPECT_EQ(Names(2, 1), (Lines{"Ангина", "Грипп"})) << "the source keeps its templates";

    // The target side's delete asks first.
    T().ToolButton28.UserClick();
    EXPECT_EQ(host.LastMessage(), "Выберите, что-нибудь");
    T().CheckListBox3.UserToggle(2);
    Confirm();
    T().ToolButton28.UserClick();
    EXPECT_EQ(StandIn::Log(), Lines{"Actdel 10"});
    EXPECT_EQ(Names(2, 2), (Lines{"Ангина", "Ангина"}));
    EXPECT_EQ(ItemsOf(T().CheckListBox3), (Lines{"Ангина", "Ангина"}));
}

TEST_F(PersonalTemplatesTest, TheImportTakesAnotherLibrarysTemplatesByItsAddress) {
    // Another doctor's library: group 3, a list naming a name the folder
    // cannot take and one whose file is missing.
    testsupport::DataRoot other{testsupport::kBare};
    other.WriteLines("3\\tv.txt", Lines(109, "Чужая подгруппа"));
    other.WriteLines("3\\1\\base_name.txt", {"Отит", "..\\..\\doc", "Нет файла"});
    other.WriteLines("3\\1\\Отит.txt", {"Боль в ухе"});
    other.WriteLines("3\\1\\Синусит.txt", {"Заложенность носа"});
    other.WriteLines("5\\tv.txt", Lines(109, "Пятая"));
    other.WriteLines("5\\4\\base_name.txt", {"Мигрень"});
    other.WriteLines("5\\4\\Мигрень.txt", {"Головная боль"});
    sys::SetExecutableFolderForTests(root.Path());

    OpenGroup(3);
    T().ToolButton12.UserClick();
    Add(1, "Отит", "свой отит");
    T().PageControl1.UserSelectPage(2);
    EXPECT_TRUE(T().ToolButton40.Enabled());
    T().Edit3.UserSetText(root.PathOf("нет такой"));
    T().ToolButton2.UserClick();
    EXPECT_EQ(host.LastMessage(), "Соединение не установлено, укажите правильный адрес");

    // The address from the colleagues' list.
    root.WriteLines("Base\\spec_3.txt", {"Сломанная строка", "Петрова А.С.*" + other.Path() + "*"});
    host.OnModal("TForm73", [](ui::TForm&) {
        EXPECT_EQ(ItemsOf(Form73->CheckListBox1), Lines{"Петрова А.С."});
        Form73->ListBox1.UserDblClickItem(0);
    });
    T().ToolButton24.UserClick();
    EXPECT_EQ(T().Edit3.Text(), other.Path());
    T().ToolButton2.UserClick();
    EXPECT_EQ(T().TreeView4.Items().Item(1)->Text(), "Чужая подгруппа");

    ClickNode(T().TreeView4, 1);
    EXPECT_EQ(ItemsOf(T().CheckListBox4), (Lines{"Отит", "..\\..\\doc", "Нет файла"}));
    EXPECT_EQ(T().Memo4.Text(), "Боль в ухе");
    ClickNode(T().TreeView5, 1);
    T().ToolButton6.UserClick();
    T().ToolButton8.UserClick();
    EXPECT_EQ(host.LastMessage(), "Шаблоны с недопустимым названием не скопированы: ..\\..\\doc");
    EXPECT_EQ(Names(3, 1), Lines{"Отит"}) << "a name the library has is passed over, a missing file too";
    EXPECT_EQ(root.ReadLines(Node(3, 1) + "\\Отит.txt"), Lines{"свой отит"});

    // The whole group and every group need the other library's mark.
    T().ToolButton33.UserClick();
    T().ToolButton35.UserClick();
    EXPECT_FALSE(root.DirectoryExists("Base\\sh\\5"));
    other.WriteLines("exists.txt", {});
    T().ToolButton35.UserClick();
    EXPECT_EQ(root.ReadLines("Base\\sh\\5\\tv.txt")[0], "Пятая");
    EXPECT_EQ(Names(5, 4), Lines{"Мигрень"});
    EXPECT_EQ(Names(3, 1), (Lines{"Отит", "Синусит"})) << "files the other list does not name come too";
    EXPECT_EQ(root.ReadLines(Node(3, 1) + "\\Синусит.txt"), Lines{"Заложенность носа"});
    EXPECT_EQ(root.ReadLines(Node(3, 1) + "\\Отит.txt"), Lines{"свой отит"});

    // The local side's delete; a lost connection empties the remote tree.
    ClickNode(T().TreeView5, 1);
    T().CheckListBox5.UserToggle(1);
    Confirm();
    T().ToolButton31.UserClick();
    EXPECT_EQ(StandIn::Log(), Lines{"Actdel 19"});
    EXPECT_EQ(Names(3, 1), Lines{"Отит"});
    sys::DeleteFile(other.PathOf("3\\tv.txt"));
    ClickNode(T().TreeView4, 2);
    EXPECT_EQ(host.LastMessage(), "Соединение прервано, попробуйте его восстановить");
    EXPECT_EQ(T().TreeView4.Items().Count(), 0);
    T().PageControl1.UserSelectPage(0);
    EXPECT_FALSE(T().ToolButton40.Enabled());
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(PersonalTemplatesTest, TheAddressListIsUpdatedInItsOwnLine) {
    root.WriteLines("Base\\spec_3.txt", {"Иванов*\\\\server\\ivanov*", "комментарий", "Петрова*\\\\server\\petrova*"});
    Form73->Tag = 0;
    Form73->ActLoadBox.Execute();
    EXPECT_EQ(ItemsOf(Form73->ListBox1), (Lines{"\\\\server\\ivanov", "\\\\server\\petrova"}));
    Form73->ToolButton5.UserClick();
    EXPECT_EQ(host.LastMessage(), "Выберите адрес в списке");
    Form73->CheckListBox1.UserClickItem(1);
    EXPECT_EQ(Form73->ListBox1.ItemIndex(), 1);
    EXPECT_EQ(Form73->Edit2.Text(), "\\\\server\\petrova");
    Form73->Edit2.UserSetText("\\\\server2\\petrova");
    Form73->ToolButton5.UserClick();
    EXPECT_EQ(root.ReadLines("Base\\spec_3.txt"),
              (Lines{"Иванов*\\\\server\\ivanov*", "комментарий", "Петрова*\\\\server2\\petrova*"}));
    EXPECT_EQ(Form73->ListBox1.Items()[1], "\\\\server2\\petrova");
    EXPECT_FALSE(Form73->ToolButton4.Enabled() || Form73->ToolButton2.Enabled());
}

TEST_F(PersonalTemplatesTest, NamesSavedForAllGroupsReachEveryGroupWithAFolder) {
    OpenGroup(4);
    T().PageControl1.UserSelectPage(3);
    ClickNode(T().TreeView6, 12);
    EXPECT_EQ(T().Edit4.Text(), "Подгруппа 1");
    T().Edit4.UserSetText("Кардиология");
    T().ToolButton36.UserClick();
    EXPECT_EQ(root.ReadLines("Base\\sh\\4\\tv.txt")[12], "Кардиология");
    EXPECT_EQ(root.ReadLines("Base\\sh\\0\\tv.txt")[12], "Подгруппа 1") << "one group's names alone";
    EXPECT_EQ(root.ReadLines("Base\\sh_all\\0\\tv.txt")[12], "Подгруппа 1");
    T().ToolButton39.UserClick();
    for (const char* names : {"Base\\sh\\0\\tv.txt", "Base\\sh\\4\\tv.txt", "Base\\sh_all\\0\\tv.txt"})
        EXPECT_EQ(root.ReadLines(names)[12], "Кардиология") << names;
    EXPECT_FALSE(root.FileExists("Base\\sh\\9\\tv.txt")) << "a group never opened has no folder";
    EXPECT_EQ(T().TreeView1.Items().Item(12)->Text(), "Кардиология");
    EXPECT_EQ(T().TreeView1.Selected(), T().TreeView1.Items().Item(0));
}

}  // namespace
}  // namespace wstest
