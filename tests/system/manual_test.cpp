// The doctor's manual as installed: a chapter with its picture for every
// window either program creates, every picture and chapter it points to
// there, and "Руководство" opening it, also in a folder brought over from
// Windows with the old document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tests/support/data_root.h"
#include "tests/system/system_checks.h"
#include "wardbook/forms.h"
#include "wardbook/shell/main_window.h"

namespace {

const char* const kManual = "help\\Руководство ВОП.htm";

// The values of one attribute (name, src) throughout the page.
std::set<std::string> Values(const std::string& html, const std::string& attribute) {
    const std::regex re("\\b" + attribute + "=\"([^\"]*)\"", std::regex::icase);
    std::set<std::string> values;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it)
        values.insert((*it)[1]);
    return values;
}

// "<program>_<form class>" of every form the program creates.
std::vector<std::string> WindowsOf(const std::string& program, void (*createForms)()) {
    createForms();
    std::vector<std::string> names;
    for (const ui::TForm* form : ui::Application->Forms()) names.push_back(program + "_" + form->ClassName());
    ui::Application->FreeForms();
    return names;
}

class ManualTest : public ::testing::Test {
protected:
    void TearDown() override { ui::Application->FreeForms(); }
    ui::HeadlessHost host;
    testsupport::DataRoot root;
};

TEST_F(ManualTest, EveryWindowOfBothProgramsHasAChapterWithItsPicture) {
    ASSERT_TRUE(root.FileExists(kManual));
    const std::string html = root.ReadFile(kManual);
    EXPECT_NE(html.find("charset=windows-1251"), std::string::npos);
    const std::set<std::string> chapters = Values(html, "name");
    const std::set<std::string> pictures = Values(html, "src");

    std::vector<std::string> windows = WindowsOf("wardbook", wardbook::CreateForms);
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    const std::vector<std::string> analytics = WindowsOf("tallyscope", tallyscope::CreateForms);
    sys::SetExecutableFolderForTests(root.Path());
    windows.insert(windows.end(), analytics.begin(), analytics.end());
    ASSERT_GT(windows.size(), 90u);
    for (const std::string& w : windows) {
        EXPECT_EQ(chapters.count(w), 1u) << "no chapter for the window " << w;
        EXPECT_EQ(pictures.count("manual/" + w + ".png"), 1u) << "no picture in the chapter of " << w;
    }

    // Every picture is installed beside the manual, as a PNG.
    for (const std::string& src : pictures) {
        SCOPED_TRACE(src);
        const std::string picture = root.ReadFile("help\\" + sys::ReplaceAll(src, "/", "\\"));
        ASSERT_GT(picture.size(), 100u);
        EXPECT_EQ(picture.substr(1, 3), "PNG");
    }
    // Every link of the contents and the chapters leads to a chapter.
    for (const web::Link& link : web::ParseLinks(html)) {
        ASSERT_EQ(link.href.rfind('#', 0), 0u) << link.href;
        EXPECT_EQ(chapters.count(link.href.substr(1)), 1u) << link.href;
    }
}

TEST_F(ManualTest, TheManualButtonOpensTheInstalledManualOrTheOldDocument) {
    wardbook::CreateForms();
    // The manual as installed; a folder brought over from Windows with the
    // old document alone; neither.
    wardbook::Form1->ToolButton11.UserClick();
    root.WriteFile("Help\\Руководство ВОП.doc", "\xD0\xCF\x11\xE0");
    sys::DeleteFile(root.PathOf(kManual));
    wardbook::Form1->ToolButton11.UserClick();
    sys::DeleteFile(root.PathOf("Help\\Руководство ВОП.doc"));
    wardbook::Form1->ToolButton11.UserClick();
    const std::string folder = common::ProgramFolder() + "\\Help\\";
    EXPECT_EQ(host.OpenedFiles(),
              (std::vector<std::string>{folder + "Руководство ВОП.htm", folder + "Руководство ВОП.doc"}));
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ManualTest, AFolderBroughtFromWindowsGetsTheManualBesideItsOldDocument) {
    // A doctor's folder as it came from Windows: its folders in their own
    // letter case, the old document, the doctor's own name.
    testsupport::DataRoot windows{testsupport::kBare};
    windows.WriteFile("HELP\\Руководство ВОП.doc", "\xD0\xCF\x11\xE0");
    windows.WriteFile("BASE\\ld.txt", "Иванова Анна Петровна\r\n");
    ASSERT_EQ(systemtest::LayOutInstallationInto(sys::NativePath(windows.Path())), "");
    // Laid out into the folders that are there, keeping what they held.
    std::vector<std::string> top;
    for (const auto& entry : std::filesystem::directory_iterator(sys::NativePath(windows.Path())))
        top.push_back(entry.path().filename().string());
    EXPECT_EQ(std::count(top.begin(), top.end(), "help"), 0);
    EXPECT_EQ(std::count(top.begin(), top.end(), "Base"), 0);
    EXPECT_EQ(windows.ReadFile("BASE\\ld.txt"), "Иванова Анна Петровна\r\n");
    EXPECT_TRUE(windows.FileExists("HELP\\help_0.htm"));
    EXPECT_TRUE(windows.FileExists("HELP\\Руководство ВОП.doc"));

    sys::SetExecutableFolderForTests(windows.Path());
    wardbook::CreateForms();
    wardbook::Form1->ToolButton11.UserClick();
    ASSERT_EQ(host.OpenedFiles().size(), 1u);
    EXPECT_EQ(sys::NativePath(host.OpenedFiles()[0]), sys::NativePath(windows.PathOf("HELP\\Руководство ВОП.htm")));
    EXPECT_TRUE(windows.FileExists("HELP\\Руководство ВОП.htm"));
    ui::Application->FreeForms();
    sys::SetExecutableFolderForTests(root.Path());
}

}  // namespace
