// The site export through "Экспорт узла" and its window, and the card
// export window.
#include "shell_fixture.h"
#include "wardbook/shell/busy_window.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/shell/site_export.h"

namespace shelltest {
namespace {

using wardbook::Form1;
using wardbook::Form32;
using wardbook::Form60;

class ExportTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LayOutPatients(kThreeCards, 0);
        // Deeper than the three-level copy carries, and directly in a year
        // folder: neither is exported.
        root.WriteFile("Client\\Patient\\1\\2007\\0\\0\\x\\deep.txt", "deep");
        root.WriteFile("Client\\Patient\\1\\2007\\note.txt", "note");
        RemoveTree("Client\\Archives");
        WriteSummary("Client\\Archives\\0", {"0", "Архипов Аркадий Львович ", "201", "1.1.06"});
        root.WriteFile("Base\\image\\image\\top.gif", "GIF");
        root.WriteFile("recicl\\5\\database.txt", "bin");
        Start();
        Form1->ActSaveFilePatiennt();
    }
};

TEST_F(ExportTest, TheSiteGoesWithBothRegistriesIntoExport) {
    host.OnModal("TForm60", [](ui::TForm&) {
        EXPECT_FALSE(Form60->Panel1.Visible());
        EXPECT_FALSE(Form60->Panel2.Visible());
        Form60->ToolButton1.UserClick();
        Form60->ToolButton4.UserClick();
    });
    ASSERT_TRUE(Form1->ToolButton8.UserClick());
    EXPECT_EQ(Form60->Caption(), "Экспорт  Web узла доктора");
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"Узел скопирован в папку " + common::ShownPath(root.PathOf("Export_web\\Export")) + "."});

    const Tree tree = Snapshot("Export_web\\Export");
    for (const char* path : {"Base/ld.txt", "Base/main.css", "Base/glob.txt", "Image/top.gif", "ld.txt",
                             "Client/Patient/bpa.txt", "Client/Patient/0/database.txt", "Client/Patient/1/2007/0/0/d.txt",
                             "Client/Patient/image/top.gif", "Client/Archives/0/database.txt",
                             "Client/Archives/bpa.txt", "Client/Archives/image/top.gif"})
        EXPECT_EQ(tree.count(path), 1u) << path;
    // What the three-level copy leaves, the subfolders of Base, the bin, the
    // box and the working copy stay out.
    for (const char* path : {"Client/Patient/1/2007/0/0/x/deep.txt", "Client/Patient/1/2007/note.txt", "Base/status/",
                             "recicl/", "Box/", "Basehtm/"})
        EXPECT_EQ(tree.count(path), 0u) << path;
    EXPECT_EQ(tree.at("Client/Patient/2/2007/0/0/d.txt"), "stored 2\r\n");
    EXPECT_FALSE(wardbook::Form9->Visible());

    // A second export overwrites what it writes and keeps the rest.
    root.WriteFile("Export_web\\Export\\Base\\extra.txt", "kept");
    root.WriteFile("Base\\ld.txt", "Другой Врач Иванович\r\n");
    host.OnModal("TForm60", [](ui::TForm&) {
        Form60->ToolButton2.UserClick();  // "Тип экспорта": the second band
        EXPECT_TRUE(Form60->Panel2.Visible());
        Form60->Button1.UserClick();
    });
    ASSERT_TRUE(Form1->ToolButton8.UserClick());
    EXPECT_EQ(root.ReadFile("Export_web\\Export\\Base\\extra.txt"), "kept");
    EXPECT_EQ(root.ReadFile("Export_web\\Export\\ld.txt"), "Другой Врач Иванович\r\n");
}

TEST_F(ExportTest, TheFolderPanelPicksAnotherFolderAndADriveRootTakesExportDirectly) {
    const std::string usb = root.PathOf("usb");
    sys::ForceDirectories(usb + "\\stick");
    host.OnModal("TForm60", [&](ui::TForm&) {
        Form60->ToolButton3.UserClick();  // "Список каталогов"
        EXPECT_TRUE(Form60->Panel1.Visible());
        Form60->DirectoryListBox1.SetDirectory(usb);
        Form60->DirectoryListBox1.UserOpen("stick");
        EXPECT_EQ(Form60->StatusBar1.Panels(0).Text(), wardbook::ShownPath(usb + "\\stick"));
        // A folder ending with a separator, as a drive root does.
        Form60->StatusBar1.Panels(0).SetText(usb + "\\stick\\");
        Form60->ToolButton1.UserClick();
        Form60->ToolButton4.UserClick();
    });
    ASSERT_TRUE(Form1->ToolButton8.UserClick());
    EXPECT_TRUE(root.FileExists("usb\\stick\\Export\\ld.txt"));
    EXPECT_EQ(wardbook::ExportTarget("/media/stick/", "Export"), "/media/stick/Export");
    EXPECT_EQ(wardbook::ExportTarget("/media/stick", "Export"), "/media/stick\\Export");

    // No folder is refused.
    host.OnModal("TForm60", [&](ui::TForm&) {
        Form60->StatusBar1.Panels(0).SetText("");
        Form60->ToolButton1.UserClick();
        Form60->ToolButton4.UserClick();
    });
    ASSERT_TRUE(Form1->ToolButton8.UserClick());
    EXPECT_EQ(host.LastMessage(), "Выберите каталог, куда Вы хотите копировать амбулаторную карту");
}

TEST_F(ExportTest, NeitherExportGoesIntoTheDataFoldersOfTheProgram) {
    sys::ForceDirectories(root.PathOf("Basehtm\\2024"));
    sys::ForceDirectories(root.PathOf("Box\\0"));
    sys::ForceDirectories(root.PathOf("stat_all\\x"));
    struct Case {
        const char* chosen;  // under the data root
        const char* folder;  // the data folder named
    };
    const Case cases[] = {{"Client\\Patient\\0", "Client"}, {"Basehtm", "Basehtm"},
                          {"basehtm\\2024", "Basehtm"},     {"recicl\\5", "recicl"},
                          {"Box\\0", "Box"},                {"Base", "Base"},
                          {"stat_all\\x", "stat_all"}};
    OpenPatients();
    ASSERT_TRUE(Form1->ListBox2.UserClickItem(1));
    sys::ForceDirectories(root.PathOf("Export_web"));
    const Tree before = Snapshot("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const std::string chosen = wardbook::ShownPath(root.PathOf(c.chosen));
        const std::string refusal = "Выберите каталог вне папки " +
                                    wardbook::ShownPath(root.PathOf(c.folder)) + ": в папки данных программы ";
        host.OnModal("TForm60", [&](ui::TForm&) {
            Form60->StatusBar1.Panels(0).SetText(chosen);
            Form60->ToolButton1.UserClick();
            Form60->ToolButton4.UserClick();
        });
        ASSERT_TRUE(Form1->ToolButton8.UserClick());
        EXPECT_EQ(host.LastMessage(), refusal + "узел не копируется");
        Form32->Panel1.Show();  // the folder the doctor picked, not the default
        Form32->StatusBar1.Panels(0).SetText(chosen);
        ASSERT_TRUE(Form32->ToolButton1.UserClick());
        EXPECT_EQ(host.LastMessage(), refusal + "карточка не копируется");
    }
    EXPECT_EQ(Snapshot(""), before) << "nothing written anywhere";
}

TEST_F(ExportTest, TheCardExportCopiesTheChosenStoredCardAlone) {
    OpenPatients();
    ASSERT_TRUE(Form1->ListBox2.UserClickItem(1));
    ASSERT_TRUE(Form32->ToolButton1.UserClick());
    EXPECT_EQ(root.ReadFile("Export_ak\\Export_ak\\2007\\0\\0\\d.txt"), "stored 1\r\n");
    EXPECT_FALSE(root.FileExists("Export_ak\\Export_ak\\2007\\0\\0\\x\\deep.txt"));
    ASSERT_TRUE(Form32->ToolButton5.UserClick());  // "АК": the exported card's page
    EXPECT_EQ(Form32->WebBrowser1.LocationURL(), wardbook::ShownPath(root.PathOf("Export_ak\\Export_ak\\index_main.htm")));

    // Another card next time: the folder is emptied only when the doctor
    // agrees, and then nothing of the first card stays beside it.
    root.WriteFile("Client\\Patient\\2\\only2.txt", "2");
    ASSERT_TRUE(Form1->ListBox2.UserClickItem(0));
    host.Answer(ui::mrNo);
    ASSERT_TRUE(Form32->ToolButton1.UserClick());
    EXPECT_EQ(host.Messages().back().buttons, ui::mbYesNo);
    EXPECT_EQ(host.LastMessage(), "В папке " + wardbook::ShownPath(root.PathOf("Export_ak\\Export_ak")) +
                                      " уже есть файлы. Удалить их и скопировать туда эту карточку?");
    EXPECT_EQ(root.ReadFile("Export_ak\\Export_ak\\2007\\0\\0\\d.txt"), "stored 1\r\n") << "refused: kept";
    host.Answer(ui::mrYes);
    ASSERT_TRUE(Form32->ToolButton1.UserClick());
    EXPECT_EQ(root.ReadFile("Export_ak\\Export_ak\\2007\\0\\0\\d.txt"), "stored 0\r\n");
    EXPECT_FALSE(root.FileExists("Export_ak\\Export_ak\\only2.txt"));
    // An empty folder there is taken without a question.
    RemoveTree("Export_ak\\Export_ak");
    sys::ForceDirectories(root.PathOf("Export_ak\\Export_ak"));
    const size_t asked = host.Messages().size();
    ASSERT_TRUE(Form32->ToolButton1.UserClick());
    EXPECT_EQ(host.Messages().size(), asked);
    EXPECT_EQ(root.ReadFile("Export_ak\\Export_ak\\2007\\0\\0\\d.txt"), "stored 0\r\n");

    Form1->CheckListBox1.SetItemIndex(-1);
    ASSERT_TRUE(Form32->ToolButton1.UserClick());
    EXPECT_EQ(host.LastMessage(), "Выберите карточку в списке пациентов");
}

}  // namespace
}  // namespace shelltest
