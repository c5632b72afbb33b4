// The common templates (whole visit records) kept in their window: the
// preview of a template as a visit page, renaming, ordering and deleting
// (the confirmation stood in for), copies between subgroups and the import
// from another doctor's common library.
#include "workspace_fixture.h"

#include <algorithm>

#include "platform/files/files.h"
#include "wardbook/editors/common_templates.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/network_addresses.h"
#include "wardbook/editors/template_preview.h"
#include "wardbook/editors/template_store.h"

namespace wstest {
namespace {

using namespace wardbook;

Lines ItemsOf(const ui::TCustomListControl& list) { return list.Items().List().Items(); }

// Forms 4, 72 and 73 are created on top of the base workspace, and the tests drive them by clicks
// while reading the result from the files under the data root. A usual run puts template files,
// calls Open, clicks a tree node to load its names, then clicks a list row. Files may also be put
// after Open, because the node click is what brings the names in.
class CommonTemplatesTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        ui::Application->CreateForm(Form4);
        ui::Application->CreateForm(Form72);
        ui::Application->CreateForm(Form73);
        // The visit form's specialists, which the preview names.
        auto& specialists = StandIn::Of("TForm110").Control<ui::TCheckListBox>("CheckListBox15");
        // The order matters: a visit record names specialists by index. The first test stores
        // "0^2^", which picks Хирург and Окулист and must leave out Невролог at index 1.
        specialists.Items().Assign(sys::TStringList{"Хирург", "Невролог", "Окулист"});
    }
    TForm72& C() { return *Form72; }
    // The number counts through the whole tree, headings included. In window 0 node 0 is the
    // heading "Группа 1" and node 1 its first subgroup, so n is also the folder number that
    // PutTemplates and Names use.
    void ClickNode(ui::TTreeView& tree, int n) { tree.UserClickNode(tree.Items().Item(n)); }
    // Templates of subgroup `node` of window 0, as files.
    void PutTemplates(int node, const Lines& names, const Lines& record) {
        const std::string folder = "Base\\sh_all\\0\\" + std::to_string(node);
        // base_name.txt holds the names in their display order, and each name has its record in a
        // separate text file beside it. A test that changes names should therefore check both the
        // list and the files.
        root.WriteLines(folder + "\\base_name.txt", names);
        for (const std::string& n : names) root.WriteLines(folder + "\\" + n + ".txt", record);
    }
    Lines Names(int node) { return root.ReadLines("Base\\sh_all\\0\\" + std::to_string(node) + "\\base_name.txt"); }
    void Open() {
        // Index and tag are both set to 0 before the handler is called directly, so the window
        // opened is the one whose folder PutTemplates fills.
        C().ComboBox1.SetItemIndex(0);
        C().ComboBox1.Tag = 0;
        C().ComboBox1Click();
    }
    void Confirm() {
        ui::TAction& del = StandIn::Of("TForm20").Action("Actdel");
        del.OnExecute = [&del] {
            StandIn::Log().push_back("Actdel " + std::to_string(del.Tag));
            RunAction("TForm72", del.Tag == 14 ? "Actdelete" : "Actdelete_2");
        };
        host.OnModal("TForm20", [&del](ui::TForm& f) {
            del.Execute();
            f.Close();
        });
    }
};

TEST_F(CommonTemplatesTest, APreviewShowsTheTemplateAsAVisitAndBringsAnOldOneToThirtyOneLines) {
    // All 21 lines start empty, so only those set below carry content. This length is still
    // accepted and gets ten more lines when the template is previewed.
    Lines old(21);
    old[7] = "Анамнез ОРВИ";
    old[8] = "Кашель";
    old[12] = "ОРВИ";
    old[13] = "J06.9";
    old[14] = "2@-1@0@0@0@ @ @0@0@0@0@0@0@";
    old[15] = "0@0@36,6@120@80@72@";
    old[19] = "0^2^";
    old[20] = "Петрова А.С.";
    PutTemplates(1, {"Старый"}, old);
    Open();
    ClickNode(C().TreeView1, 1);
    EXPECT_EQ(C().WebBrowser1.LocationURL(), CommonTemplateRoot() + "\\help.htm");
    EXPECT_EQ(ItemsOf(C().CheckListBox1), Lines{"Старый"});
    EXPECT_FALSE(root.FileExists("Base\\sh_all\\tmp.htm")) << "no preview before a click";
    C().CheckListBox1.UserClickItem(0);
    EXPECT_EQ(C().Edit1.Text(), "Старый");
    const Lines upgraded = root.ReadLines("Base\\sh_all\\0\\1\\Старый.txt");
    ASSERT_EQ(upgraded.size(), 31u);
    // The ten added lines take indexes 21 to 30. The time "00.00" lands at index 24, and the page
    // check further down makes sure that it is not printed.
    EXPECT_EQ((Lines(upgraded.begin() + 21, upgraded.end())), (Lines{"0", "0", "", "00.00", "", "", "", "", "", "0"}));
    const std::string page = web::PlainText(root.ReadFile("Base\\sh_all\\tmp.htm"));
    for (const char* text : {"Время осмотра", "Анамнез ОРВИ", "ОРВИ", "J06.9", "Хирург", "Окулист", "/Петрова А.С./"})
        EXPECT_NE(page.find(text), std::string::npos) << text;
    EXPECT_EQ(page.find("00.00"), std::string::npos) << "the upgraded record's empty time prints blank";
    EXPECT_EQ(page.find("Невролог"), std::string::npos);
    EXPECT_EQ(page.find("Обход заведующего"), std::string::npos);
    EXPECT_EQ(C().WebBrowser1.LocationURL(), TemplatePreviewPath());
    // The browser shows the temporary page, while PreviewFile keeps the path of the template it
    // was made from.
    EXPECT_EQ(C().PreviewFile(), root.PathOf("Base\\sh_all\\0\\1\\Старый.txt"));

    // A template too short to show is named; the page stays.
    const std::string before = root.ReadFile("Base\\sh_all\\tmp.htm");
    PutTemplates(2, {"Короткий"}, Lines(12, "x"));
    ClickNode(C().TreeView1, 2);
    C().CheckListBox1.UserClickItem(0);
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_NE(host.Errors()[0].find("нельзя показать: в нем 12 строк"), std::string::npos) << host.Errors()[0];
    EXPECT_EQ(root.ReadFile("Base\\sh_all\\tmp.htm"), before);
    // Length alone is not enough. These 31 lines are long enough, but the sixteenth, index 15,
    // holds "1" instead of a row of values divided by @ such as "0@0@36,6@120@80@72@", so the
    // preview is refused and the page of the first template stays.
    PutTemplates(3, {"Без показателей"}, Lines(31, "1"));
    ClickNode(C().TreeView1, 3);
    C().CheckListBox1.UserClickItem(0);
    ASSERT_EQ(host.Errors().size(), 2u);
    EXPECT_NE(host.Errors()[1].find("нельзя показать: не читается строка 16"), std::string::npos) << host.Errors()[1];
    EXPECT_EQ(root.ReadFile("Base\\sh_all\\tmp.htm"), before);
}

TEST_F(CommonTemplatesTest, TemplatesAreRenamedOrderedAndDeleted) {
    PutTemplates(1, {"Ангина", "Бронхит", "Грипп"}, Lines(41, "0"));
    Open();
    ClickNode(C().TreeView1, 1);
    EXPECT_FALSE(C().ToolButton16.Enabled());
    // ToolButton16, which does the renaming below, starts disabled, so this button is pressed
    // before it is needed.
    C().ToolButton12.UserClick();
    C().CheckListBox1.UserClickItem(2);
    C().ToolButton18.UserClick();  // the last goes first
    EXPECT_EQ(Names(1), (Lines{"Грипп", "Ангина", "Бронхит"}));
    // The selection travels with the moved template, from row 2 to row 0. That is why the next
    // button can act on "Грипп" again without another click on the list.
    EXPECT_EQ(C().CheckListBox1.ItemIndex(), 0);
    C().ToolButton17.UserClick();  // the first goes last
    EXPECT_EQ(Names(1), (Lines{"Ангина", "Бронхит", "Грипп"}));

    // Renaming: a name listed, or a file of it in any letter case, is taken.
    C().CheckListBox1.UserClickItem(1);
    // The selected row is "Бронхит" itself, so its own name is refused as well, and so is a change
    // of letter case alone.
    for (const char* taken : {"Бронхит", "Грипп", "ГРИПП", "бронхит"}) {
        C().Edit1.UserSetText(taken);
        C().ToolButton16.UserClick();
        EXPECT_EQ(host.LastMessage(), "Выберите другое имя, такое уже есть") << taken;
    }
    C().Edit1.UserSetText("..");
    C().ToolButton16.UserClick();
    EXPECT_EQ(host.LastMessage(), "Название шаблона не может состоять из одних точек");
    EXPECT_EQ(Names(1), (Lines{"Ангина", "Бронхит", "Грипп"}));
    EXPECT_TRUE(root.FileExists("Base\\sh_all\\0\\1\\Бронхит.txt"));
    C().Edit1.UserSetText("Трахеит");
    C().ToolButton16.UserClick();
    EXPECT_EQ(Names(1), (Lines{"Ангина", "Трахеит", "Грипп"}));
    EXPECT_FALSE(root.FileExists("Base\\sh_all\\0\\1\\Бронхит.txt"));
    EXPECT_EQ(root.ReadLines("Base\\sh_all\\0\\1\\Трахеит.txt"), Lines(41, "0"));
    EXPECT_EQ(C().CheckListBox1.Items()[C().CheckListBox1.ItemIndex()], "Трахеит");

    // Row 1 is still selected here, yet nothing is deleted: deletion goes by the ticks, not by the
    // selection.
    C().ToolButton19.UserClick();
    EXPECT_EQ(host.LastMessage(), "Выберите, что-нибудь");
    C().ToolButton27.UserClick();  // tick all
    // With all three ticked, this takes the tick off row 1, so rows 0 and 2 go and "Трахеит"
    // stays.
    C().CheckListBox1.UserToggle(1);
    Confirm();
    C().ToolButton19.UserClick();
    EXPECT_EQ(StandIn::Log(), Lines{"Actdel 14"});
    EXPECT_EQ(Names(1), Lines{"Трахеит"});
    EXPECT_FALSE(root.FileExists("Base\\sh_all\\0\\1\\Грипп.txt"));

    // The node names of the window.
    ClickNode(C().TreeView1, 0);
    C().Edit2.UserSetText("Терапия");
    C().ToolButton20.UserClick();
    EXPECT_EQ(root.ReadLines("Base\\sh_all\\0\\tv.txt")[0], "Терапия");
    EXPECT_EQ(C().TreeView5.Items().Item(0)->Text(), "Терапия");
    EXPECT_EQ(root.ReadLines("Base\\sh\\0\\tv.txt")[0], "Группа 1") << "the personal library keeps its own";
}

TEST_F(CommonTemplatesTest, CopiesGoBetweenSubgroupsAndTheImportSkipsNamesTaken) {
    // "Грипп" is in both subgroups with different records, so the text of the file shows later
    // which copy won.
    PutTemplates(1, {"Ангина", "Грипп"}, VisitRecord("первая"));
    PutTemplates(3, {"Грипп"}, VisitRecord("третья"));
    Open();
    C().PageControl1.UserSelectPage(1);
    // TreeView2 gives the source and TreeView3 the target. A group heading as the source is
    // refused, even with a valid target.
    ClickNode(C().TreeView2, 0);
    ClickNode(C().TreeView3, 3);
    C().ToolButton23.UserClick();
    EXPECT_EQ(host.LastMessage(), "Выберите в списках подгруппы откуда и куда Вы копируете");
    ClickNode(C().TreeView2, 1);
    EXPECT_EQ(C().Label8.Caption(), "Описание шаблона: Группа 1 Подгруппа 1");
    C().CheckListBox2.UserClickItem(1);
    EXPECT_EQ(C().Edit1.Text(), "Грипп");
    EXPECT_EQ(C().WebBrowser2.LocationURL(), TemplatePreviewPath());
    C().ToolButton21.UserClick();
    C().ToolButton23.UserClick();
    // A copy within the library does not skip a name already there: it is listed a second time,
    // and the single file of that name takes the source's record.
    EXPECT_EQ(Names(3), (Lines{"Грипп", "Ангина", "Грипп"}));
    EXPECT_EQ(root.ReadLines("Base\\sh_all\\0\\3\\Грипп.txt"), VisitRecord("первая"));
    C().CheckListBox3.UserToggle(0);
    Confirm();
    C().ToolButton28.UserClick();
    EXPECT_EQ(StandIn::Log(), Lines{"Actdel 20"});
    EXPECT_EQ(Names(3), (Lines{"Ангина", "Грипп"})) << "the first of the names goes";

    // Another doctor's common library, found beside the personal one.
    testsupport::DataRoot other{testsupport::kBare};
    other.WriteLines("sh_all\\0\\tv.txt", Lines(109, "Чужая"));
    other.WriteLines("sh_all\\0\\5\\base_name.txt", {"Ангина", "Пневмония"});
    other.WriteLines("sh_all\\0\\5\\Ангина.txt", Lines(41, "чужая ангина"));
    other.WriteLines("sh_all\\0\\5\\Пневмония.txt", Lines(41, "чужая пневмония"));
    sys::SetExecutableFolderForTests(root.Path());
    // The entry is a doctor's name and a path, each closed by *. The path ends in "sh", the
    // personal library, and the window turns it into "sh_all" beside it.
    root.WriteLines("Base\\spec_3.txt", {"Петрова*" + other.Path() + "\\sh*"});
    C().PageControl1.UserSelectPage(2);
    EXPECT_EQ(C().TreeView4.Items().Count(), 0);
    C().TreeView4.UserMouseUp(ui::mbRight);  // nothing to fold before the connection
    host.OnModal("TForm73", [](ui::TForm&) {
        Form73->CheckListBox1.UserClickItem(0);
        Form73->ToolButton3.UserClick();
    });
    C().ToolButton9.UserClick();
    EXPECT_EQ(C().Edit3.Text(), other.Path() + "\\sh_all");
    C().ToolButton2.UserClick();
    ASSERT_EQ(C().TreeView4.Items().Count(), 109);
    EXPECT_EQ(C().TreeView4.Items().Item(5)->Text(), "Чужая");
    ClickNode(C().TreeView4, 5);
    EXPECT_EQ(ItemsOf(C().CheckListBox4), (Lines{"Ангина", "Пневмония"}));
    // Group and subgroup read the same because all 109 nodes of the other library were given one
    // name.
    EXPECT_EQ(C().Label15.Caption(), "Описание шаблона: Чужая Чужая");
    ClickNode(C().TreeView5, 3);
    C().ToolButton6.UserClick();
    C().ToolButton8.UserClick();
    // Unlike the copy above, the import leaves out "Ангина", which is already listed, and adds
    // only "Пневмония".
    EXPECT_EQ(Names(3), (Lines{"Ангина", "Грипп", "Пневмония"}));
    EXPECT_EQ(root.ReadLines("Base\\sh_all\\0\\3\\Ангина.txt"), VisitRecord("первая")) << "a name taken is passed over";

    // The whole group needs the other library's mark.
    C().ToolButton33.UserClick();
    EXPECT_FALSE(root.FileExists("Base\\sh_all\\0\\5\\base_name.txt"));
    // The mark is an empty file, so its presence is what counts. With it the group import fills
    // subgroup 5 from the other library's subgroup 5, where the same button did nothing before.
    other.WriteLines("sh_all\\exists.txt", {});
    C().ToolButton33.UserClick();
    EXPECT_EQ(Names(5), (Lines{"Ангина", "Пневмония"}));
    EXPECT_EQ(C().TreeView4.Selected(), C().TreeView4.Items().Item(0));

    C().Edit3.UserSetText(root.PathOf("нет"));
    C().ToolButton2.UserClick();
    EXPECT_EQ(host.LastMessage(), "Соединение не установлено, укажите правильный адрес");
    // A failed connection also empties the tree, so nodes of the earlier library cannot be taken
    // for the new address.
    EXPECT_EQ(C().TreeView4.Items().Count(), 0);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
