// The main window under the real host: started on a data folder with three
// cards, the patients tab opened and a row chosen, then grabbed to a picture
// for a person to look at.
#include <gtest/gtest.h>

#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "platform/ui/ui.h"
#include "tests/support/data_root.h"
#include "wardbook/forms.h"
#include "wardbook/shell/main_window.h"

namespace {

namespace fs = std::filesystem;

TEST(MainWindowOnScreen, ShowsTheRegistryListBesideTheBrowser) {
    testsupport::DataRoot root;
    const std::vector<std::vector<std::string>> cards = {
        {"0", "Иванов Иван Иванович ", "101", "5.3.07"},
        {"1", "Петрова Анна Сергеевна ", "102", "6.3.07"},
        {"2", "Сидоров Сидор Сидорович ", "103", "7.3.07"},
    };
    const fs::path patients = sys::NativePath(root.PathOf("Client\\Patient"));
    std::vector<std::string> index;
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& c = cards[i];
        if (c[0] != "0") fs::copy(patients / "0", patients / c[0], fs::copy_options::recursive);
        root.WriteLines("Client\\Patient\\" + c[0] + "\\database.txt",
                        {c[1], "  ", "  ", c[3], "01.01.80", "&&&&&&&^&&&&&&&^", "", c[2], c[3]});
        root.WriteFile("Client\\Patient\\" + c[0] + "\\main.htm",
                       "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
                       "</head><body><h2>" + c[1] + "</h2><p>Карта № " + c[2] + "</p></body></html>\r\n");
        index.push_back(std::to_string(i) + "|" + c[0] + "|" + c[3] + "|" + c[2] + "|" + c[1] + "|" + c[3] + "|" +
                        (i == 0 ? "1" : "0") + "|");
    }
    root.WriteLines("Client\\Patient\\bpa.txt", index);

    const std::string picture = "wardbook_main_window.png";  // in the build tree
    fs::remove(picture);
    bool grabbed = false;
    std::string panel0;
    char arg0[] = "wardbook";
    char* argv[] = {arg0, nullptr};
    int argc = 1;
    const int rc = qthost::RunProgram(argc, argv, [&] {
        wardbook::CreateForms();
        QTimer::singleShot(500, [&] {
            wardbook::Form1->ToolButton12.UserClick();
            wardbook::Form1->CheckListBox1.UserClickItem(1);
            panel0 = wardbook::Form1->StatusBar1.Panels(0).Text();
        });
        // The browser engine loads the card's frames in its own time.
        QTimer::singleShot(6000, [&] {
            grabbed = qthost::Grab(*wardbook::Form1, picture);
            wardbook::Form1->Close();
        });
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(panel0, "Пациенты. История болезни: Петрова Анна Сергеевна ");
    ASSERT_TRUE(grabbed);
    EXPECT_GT(fs::file_size(picture), 20000u);
    ui::Application->FreeForms();
}

}  // namespace
