// Discharge papers through the workspace's "Стационар": filed from a file
// picked in the window's lists, shown, deleted with renumbering; a filed
// paper's links lead nowhere.
#include "platform/web/page_reader.h"
#include "shell_fixture.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/shell/discharge_import.h"

namespace shelltest {
namespace {

using wardbook::Form31;
using Lines = std::vector<std::string>;

// Holds one link of each kind the link test clicks by its text: a command, a relative path to
// another file, and an anchor inside the page itself. The script and the odd markup also make a
// good byte-for-byte check, since a copy that rewrote the page would no longer equal this string.
const std::string kPaper =
    "<html><head><script>document.title='ran'</script></head><body>Выписка"
    "<a href=\"я^30^\">врач</a> <a href=\"../../../Base/glob.txt\">файл</a> <a href=\"#s\">ниже</a>"
    "<a name=\"s\"></a></body></html>";

// Lays out three cards with card 0 in work and a folder of candidate papers apart from the working
// copy. The tests then either drive Form31 through InWindow or call the filing functions directly.
class DischargeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LayOutPatients(kThreeCards, 0);
        // These files must exist before a test lists the folder. The .txt file is there to be left
        // out of the list, and the folder "empty" gives the first check a list with nothing in it.
        root.WriteFile("outside\\vypiska.htm", kPaper);
        root.WriteFile("outside\\epikriz.html", "<html><body>Эпикриз</body></html>");
        root.WriteFile("outside\\notes.txt", "not a page");
        sys::ForceDirectories(root.PathOf("empty"));
        Start();
    }
    // Opens the window as the workspace does and plays Script in it.
    void InWindow(const std::function<void()>& script) {
        // The handler has to be registered before the click below, which opens the window and so
        // runs the script. It keeps its own copy of the script, but whatever the script captured
        // by reference must still be alive then.
        host.OnModal("TForm31", [script](ui::TForm&) {
            script();
            Form31->ToolButton1.UserClick();
        });
        // A failed ASSERT here or inside a script leaves only that function, so the test body goes
        // on after InWindow.
        ASSERT_TRUE(wardbook::Form4->ToolButton12.UserClick());
    }
    // Returns null for a path that is not in the tree, after recording the failure: an ASSERT
    // cannot be used in a function that returns a value. Pass a path that exists, as callers use
    // the node at once.
    static ui::TTreeNode* Node(const std::vector<std::string>& path) {
        ui::TTreeNode* node = Form31->TreeView1.FindPath(path);
        EXPECT_NE(node, nullptr) << path.back();
        return node;
    }
    // Goes through the window as a user would: file, year, date, then the copy button. The file
    // must be in the folder the list shows at that moment. The parameter root is a top node of the
    // tree, not the fixture's data root.
    static void Import(const char* file, const char* root, const char* year, const char* date) {
        Form31->FileListBox1.UserClickItem(Form31->FileListBox1.Items().IndexOf(file));
        Form31->TreeView1.UserClickNode(Node({root, year}));
        Form31->MaskEdit1.UserSetText(date);
        Form31->ToolButton2.UserClick();
    }
    std::string Last() const { return host.LastMessage(); }
};

TEST_F(DischargeTest, PapersAreFiledShownAndDeletedWithRenumbering) {
    InWindow([&] {
        EXPECT_EQ(Form31->WebBrowser1.LocationURL(), root.PathOf("help\\help_8.htm"));
        ASSERT_EQ(Form31->TreeView1.Items().Roots().size(), 3u);
        EXPECT_EQ(Form31->TreeView1.Items().Roots()[2]->Text(), "Справка");
        // One node for each year from 2005 to 2024 with both ends counted, which makes 20.
        EXPECT_EQ(Node({"Выписки"})->Count(), 2024 - 2005 + 1);

        // The checks, in their order.
        Form31->DirectoryListBox1.SetDirectory(root.PathOf("empty"));
        // Each click from here on supplies one thing more than the click before, so the message
        // has to name the first thing still missing.
        Form31->ToolButton2.UserClick();
        EXPECT_EQ(Last(), "Откройте список файлов, левая панель управления");
        Form31->DirectoryListBox1.SetDirectory(root.PathOf("outside"));
        // The order matters below: item 1 is vypiska.htm.
        EXPECT_EQ(Form31->FileListBox1.Items().List().Items(), (Lines{"epikriz.html", "vypiska.htm"}));
        Form31->ToolButton2.UserClick();
        EXPECT_EQ(Last(), "Укажите файл, который Вы хотите копировать. Левая панель управления список внизу");
        Form31->FileListBox1.UserClickItem(1);
        EXPECT_EQ(Form31->WebBrowser1.LocationURL(), root.PathOf("outside") + "\\vypiska.htm");
        Form31->ToolButton2.UserClick();
        EXPECT_EQ(Last(), "Укажите, куда Вы хотите копировать. Список справа, первый уровень(год)");
        // A top node without a year is no target yet, so the message stays the same.
        Form31->TreeView1.UserClickNode(Node({"Выписки"}));
        Form31->ToolButton2.UserClick();
        EXPECT_EQ(Last(), "Укажите, куда Вы хотите копировать. Список справа, первый уровень(год)");
        Form31->TreeView1.UserClickNode(Node({"Выписки", "2024"}));
        Form31->ToolButton2.UserClick();
        EXPECT_EQ(Last(), "Выберите дату, панель справа");
        const size_t told = host.Messages().size();

        // The first three become entries 0, 1 and 2 of folder 16. The two files alternate so that
        // entry 1 differs from its neighbours, and a wrong renumbering shows in the page as well
        // as in the date. The fourth goes to folder 17 of another year.
        Import("vypiska.htm", "Выписки", "2024", "01.03.24");
        Import("epikriz.html", "Выписки", "2024", "02.03.24");
        Import("vypiska.htm", "Выписки", "2024", "03.03.24");
        Import("epikriz.html", "Выписные эпикризы", "2023", "04.12.23");
        // Each copy says it is done.
        EXPECT_EQ(host.Messages().size(), told + 4) << Last();
        EXPECT_EQ(Last(), "Выписка скопирована: запись от 04.12.23.");
        // The new entry shows at once, chosen under its opened year.
        ASSERT_NE(Form31->TreeView1.Selected(), nullptr);
        EXPECT_EQ(Form31->TreeView1.Selected()->Text(), "Запись от 04.12.23");
        EXPECT_TRUE(Form31->TreeView1.Selected()->Parent()->Expanded());

        // Entries appear under a year once it is clicked, each opening its page.
        ui::TTreeNode* year = Node({"Выписки", "2024"});
        // The click fills in the children, so Item() can be used only after it.
        Form31->TreeView1.UserClickNode(year);
        ASSERT_EQ(year->Count(), 3);
        EXPECT_EQ(year->Item(1)->Text(), "Запись от 02.03.24");
        Form31->TreeView1.UserClickNode(year);
        EXPECT_EQ(year->Count(), 3) << "a second click adds nothing";
        Form31->TreeView1.UserClickNode(year->Item(1));
        EXPECT_EQ(Form31->WebBrowser1.LocationURL(), root.PathOf("Basehtm\\2024\\16\\dnevnic_1_.htm"));
    });

    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\16\\dnevnic_0_.htm"), kPaper) << "a byte-for-byte copy";
    // An entry's date lies in its numbered folder, while its page lies one level up with the same
    // number in its name.
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\16\\1\\date.txt"), Lines{"02.03.24"});
    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\16\\main.css"), root.ReadFile("Base\\main.css"));
    EXPECT_EQ(root.ReadLines("Basehtm\\2023\\17\\0\\date.txt"), Lines{"04.12.23"});
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\16\\0\\d.txt"));

    InWindow([&] {
        // The window has just been opened again with nothing chosen, so the delete button may only
        // explain itself.
        Form31->ToolButton3.UserClick();
        EXPECT_EQ(Last(), "Укажите, что Вы хотите удалить. Список справа, второй уровень(дата)");
        // Entry 1 of three: the former entry 2 takes its number, date and page.
        ui::TTreeNode* year = Node({"Выписки", "2024"});
        Form31->TreeView1.UserClickNode(year);
        Form31->TreeView1.UserClickNode(year->Item(1));
        Form31->ToolButton3.UserClick();
        // The only entry of 2023: its type folder goes, the year stays.
        year = Node({"Выписные эпикризы", "2023"});
        Form31->TreeView1.UserClickNode(year);
        Form31->TreeView1.UserClickNode(year->Item(0));
        Form31->ToolButton3.UserClick();
    });
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\16\\1\\date.txt"), Lines{"03.03.24"});
    // Entry 1 held the other file before, so this content can only have come from the former entry
    // 2.
    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\16\\dnevnic_1_.htm"), kPaper);
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\16\\2"));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\16\\dnevnic_2_.htm"));
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\16\\main.css"));
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2023\\17"));
    EXPECT_TRUE(root.DirectoryExists("Basehtm\\2023"));
    EXPECT_FALSE(root.DirectoryExists("Tmp_1"));
}

// Twelve entries bring in two-digit numbers. Sorted as text they would run 0, 1, 10, 11, 2 and so
// on, and the item at position 10 would be entry 8, dated 09.01.24, instead of entry 10, dated
// 11.01.24.
TEST_F(DischargeTest, ElevenAndMoreEntriesFollowTheirNumbers) {
    for (int i = 0; i < 12; ++i) {
        root.WriteFile("outside\\p" + std::to_string(i) + ".htm", "paper " + std::to_string(i));
        // Entry i gets day i + 1, padded to two digits: i = 8 gives 09.01.24 and i = 9 gives
        // 10.01.24.
        wardbook::FileDischargePaper(root.PathOf("outside\\p" + std::to_string(i) + ".htm"), "2024", 17,
                                     (i < 9 ? "0" : "") + std::to_string(i + 1) + ".01.24");
    }
    InWindow([&] {
        ui::TTreeNode* year = Node({"Выписные эпикризы", "2024"});
        Form31->TreeView1.UserClickNode(year);
        ASSERT_EQ(year->Count(), 12);
        EXPECT_EQ(year->Item(10)->Text(), "Запись от 11.01.24");
        Form31->TreeView1.UserClickNode(year->Item(10));
        EXPECT_EQ(Form31->WebBrowser1.LocationURL(), root.PathOf("Basehtm\\2024\\17\\dnevnic_10_.htm"));
        Form31->ToolButton3.UserClick();
    });
    // With entry 10 deleted, entry 11 moves down into its number along with its date, and entry 9
    // below the gap stays as it was.
    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\17\\dnevnic_10_.htm"), "paper 11");
    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\17\\dnevnic_9_.htm"), "paper 9");
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\17\\10\\date.txt"), Lines{"12.01.24"});
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\17\\11"));
}

TEST_F(DischargeTest, NothingIsFiledWhenTheFileOrTheStyleSheetIsMissing) {
    EXPECT_THROW(wardbook::FileDischargePaper(root.PathOf("outside\\gone.htm"), "2024", 16, "01.03.24"),
                 sys::Exception);
    // Removed only after the first call, so that each call fails for one reason: there the paper
    // is missing, here the style sheet.
    sys::DeleteFile(root.PathOf("Base\\main.css"));
    EXPECT_THROW(wardbook::FileDischargePaper(root.PathOf("outside\\vypiska.htm"), "2024", 16, "01.03.24"),
                 sys::Exception);
    // A failed filing must leave neither a counted entry nor a page behind.
    EXPECT_EQ(wardbook::EntryCount("2024", 16), 0);
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\16\\dnevnic_0_.htm"));
}

TEST_F(DischargeTest, AFiledPaperLeadsNowhereInAnyBrowser) {
    wardbook::FileDischargePaper(root.PathOf("outside\\vypiska.htm"), "2024", 16, "01.03.24");
    const std::string page = root.PathOf("Basehtm\\2024\\16\\dnevnic_0_.htm");
    EXPECT_TRUE(wardbook::IsOutsidePage(page));
    // This test files nothing at that path, so the answer has to come from the path itself:
    // folders 16 and 17 count as outside, in a stored card as in the working copy, and folder 0
    // does not.
    EXPECT_TRUE(wardbook::IsOutsidePage(root.PathOf("Client\\Patient\\4\\2019\\17\\dnevnic_12_.htm")));
    EXPECT_FALSE(wardbook::IsOutsidePage(root.PathOf("Basehtm\\2024\\0\\dnevnic_0_.htm")));
    EXPECT_FALSE(wardbook::IsOutsidePage(root.PathOf("Basehtm\\stacionar.htm")));

    // In the workspace's browser, whose links are edit commands, and in the
    // main window's: the command link, the link to another file and the
    // anchor of the page; only the anchor goes anywhere.
    for (ui::TWebBrowser* browser : {&wardbook::Form4->WebBrowser1, &wardbook::Form1->WebBrowser1}) {
        browser->Navigate(page);
        web::PageReader reader(*browser);
        EXPECT_FALSE(reader.ClickText("врач"));
        EXPECT_FALSE(reader.ClickText("файл"));
        // Compared before the anchor is clicked, as that click is the one allowed to move the
        // browser.
        EXPECT_EQ(browser->LocationURL(), page);
        EXPECT_TRUE(reader.ClickText("ниже"));
    }
    // A command link that got through could have opened a window or a message.
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_TRUE(host.Messages().empty()) << Last();

    // A file shown from the window's list is as much from outside.
    InWindow([&] {
        // This paper is shown from where it lies, not from folder 16 or 17, and its links must be
        // dead all the same.
        Form31->DirectoryListBox1.SetDirectory(root.PathOf("outside"));
        Form31->FileListBox1.UserClickItem(1);
        EXPECT_FALSE(web::PageReader(Form31->WebBrowser1).ClickText("врач"));
        // The program's own pages keep their links.
        Form31->ToolButton4.UserClick();
        // The same browser now shows another page, so being foreign must go with the page and not
        // stay with the browser.
        EXPECT_FALSE(web::IsForeignPage(Form31->WebBrowser1.LocationURL()));
    });
}

}  // namespace
}  // namespace shelltest
