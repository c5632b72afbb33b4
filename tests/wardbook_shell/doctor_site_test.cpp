// The doctor's site: "Создать Web узел" over the stored registries, the
// pages and their links, the letter pages and the alphabet; "Открыть Web
// узел".
#include "platform/web/page_reader.h"
#include "shell_fixture.h"
#include "wardbook/shell/busy_window.h"

namespace shelltest {
namespace {

using wardbook::Form1;
using Lines = std::vector<std::string>;

class SiteTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* r : {"Client\\Patient", "Client\\Archives", "Basehtm"}) RemoveTree(r);
        std::filesystem::create_directories(Native("Client\\Patient\\image"));
        std::filesystem::create_directories(Native("Client\\Archives"));
    }
    void Build() {
        Start();
        Form1->ActSaveFilePatiennt();
        ASSERT_TRUE(Form1->ToolButton4.UserClick());
    }
    std::string Page(const std::string& name) const { return root.ReadFile("Base\\" + name); }
    std::string Text(const std::string& name) const { return web::PlainText(Page(name)); }
    std::vector<web::Link> Links(const std::string& name) const { return web::ParseLinks(Page(name)); }
};

TEST_F(SiteTest, TheSiteListsTheRegistriesAndLinksEachCardsOwnPage) {
    WriteSummary("Client\\Patient\\0", {"0", "Борисов Борис Борисович ", "11", "1.2.07"});
    std::filesystem::create_directories(Native("Client\\Patient\\1"));  // no database.txt
    WriteSummary("Client\\Patient\\2", {"2", "Аверин Антон Андреевич ", "12", "2.2.07"});
    WriteSummary("Client\\Patient\\3", {"3", "аверин антон ", "13", "3.2.07"});     // lower case
    WriteSummary("Client\\Patient\\4", {"4", "Ёлкин Егор Ильич ", "14", "4.2.07"});  // Ё
    WriteSummary("Client\\Patient\\5", {"5", "Adams John ", "15", "5.2.07"});       // Latin
    WriteSummary("Client\\Patient\\6", {"6", "Аверин Антон Андреевич ", "16", "6.2.07"});
    WriteSummary("Client\\Archives\\0", {"0", "Яковлев Яков Яковлевич ", "21", "1.1.06"});
    Build();

    // The frameset, its bars and the pages of the menu.
    const Lines index = root.ReadLines("Base\\index.htm");
    ASSERT_EQ(index.size(), 19u);
    EXPECT_EQ(index[4], "\"windows-1251\">");
    EXPECT_EQ(index[10], "<frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"menu.htm\">");
    EXPECT_EQ(index[11], "<frame name=\"mainFrame\" src=\"main.htm\">");
    for (const char* target : {"main.htm", "archives.htm", "ab_table.htm", "analitic.htm", "aujour.htm"}) {
        bool found = false;
        for (const web::Link& l : Links("menu.htm")) found = found || l.href == target;
        EXPECT_TRUE(found) << target;
    }
    EXPECT_TRUE(root.FileExists("Base\\top.htm"));

    // Rows numbered by listing place: folder 1 leaves a gap.
    const std::string main = Text("main.htm");
    EXPECT_NE(main.find("Пациенты врача общей практики Врач общей практики Фамилия Имя Отчество Дата обновления: 5.3.2024"),
              std::string::npos);
    EXPECT_NE(main.find("1. Борисов Борис Борисович 11 01.01.80 1.2.07 1.2.07"), std::string::npos) << main;
    EXPECT_NE(main.find("3. Аверин Антон Андреевич 12"), std::string::npos);
    EXPECT_EQ(main.find("2. "), std::string::npos);
    const std::vector<web::Link> rows = Links("main.htm");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(sys::Trim(rows[0].href), "../Client/Patient/0/index_main.htm");
    EXPECT_EQ(rows[0].target, "_blank");
    const std::string archives = Text("archives.htm");
    EXPECT_NE(archives.find("Архив стационара Лечащий врач Фамилия Имя Отчество"), std::string::npos);
    EXPECT_NE(archives.find("Дата выписки"), std::string::npos);
    EXPECT_EQ(sys::Trim(Links("archives.htm").at(0).href), "../Client/Archives/0/index_main.htm");

    // 19 report index pages in five groups.
    const std::vector<web::Link> reports = Links("analitic.htm");
    ASSERT_EQ(reports.size(), 19u);
    EXPECT_EQ(reports[0].href, "anal_report_cd_.htm");
    EXPECT_EQ(reports[18].text, "Льготные лекарства");

    // Letter pages: only names whose first letter is the capital itself.
    const std::string a0 = Page("a_0.htm");
    const std::vector<web::Link> a = Links("a_0.htm");
    ASSERT_EQ(a.size(), 2u) << a0;
    EXPECT_EQ(a[0].href, "../Client/Patient/2/index_main.htm");
    EXPECT_EQ(a[1].href, "../Client/Patient/6/index_main.htm");
    EXPECT_NE(web::PlainText(a0).find("Поиск по алфавиту Буква А"), std::string::npos);
    EXPECT_NE(Text("a_1.htm").find("Борисов"), std::string::npos);
    EXPECT_NE(Text("a_5.htm").find("Больных нет"), std::string::npos) << "Е has no patient; Ё is on no page";
    EXPECT_EQ(Links("b_31.htm").at(0).href, "../Client/Archives/0/index_main.htm");
    for (int k = 0; k < 32; ++k) {
        EXPECT_TRUE(root.FileExists("Base\\a_" + std::to_string(k) + ".htm")) << k;
        EXPECT_TRUE(root.FileExists("Base\\b_" + std::to_string(k) + ".htm")) << k;
    }
    // The alphabet links every letter page of both registries.
    const std::vector<web::Link> letters = Links("ab_table.htm");
    ASSERT_EQ(letters.size(), 64u);
    EXPECT_EQ(letters[0].href, "a_0.htm");
    EXPECT_EQ(letters[0].text, "А");
    EXPECT_EQ(letters[26].text, "Ь");
    EXPECT_EQ(letters[63].href, "b_31.htm");
    EXPECT_FALSE(wardbook::Form9->Visible());
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();

    // Opened with the shell.
    ASSERT_TRUE(Form1->ToolButton5.UserClick());
    EXPECT_EQ(host.OpenedFiles().back(), root.PathOf("Base\\index.htm"));
}

TEST_F(SiteTest, EmptyRegistriesAndAMissingArchiveFile) {
    Start();
    Form1->ActSaveFilePatiennt();
    sys::DeleteFile(root.PathOf("Client\\Archives\\bpa.txt"));
    for (int k : {0, 31}) sys::DeleteFile(root.PathOf("Base\\a_" + std::to_string(k) + ".htm"));
    ASSERT_TRUE(Form1->ToolButton4.UserClick());
    EXPECT_NE(Text("main.htm").find("Больных нет"), std::string::npos) << "an image folder is no card";
    EXPECT_FALSE(root.FileExists("Base\\a_0.htm")) << "no letter page without both registry files";
    EXPECT_TRUE(root.FileExists("Base\\ab_table.htm"));
    EXPECT_FALSE(wardbook::Form9->Visible());
}

TEST_F(SiteTest, ADamagedCardIsLeftOutAndNamedAndAMissingDoctorLineIsSaid) {
    WriteSummary("Client\\Patient\\0", kThreeCards[0]);
    root.WriteLines("Client\\Patient\\1\\database.txt", {"Петров Петр ", "", ""});
    WriteSummary("Client\\Patient\\2", kThreeCards[2]);
    // The registry's own rebuild stops at the short file, so its list is as
    // it was written before the damage.
    root.WriteLines("Client\\Patient\\bpa.txt", {IndexLine(0, kThreeCards[0], false), IndexLine(1, kThreeCards[2], false)});
    root.WriteLines("Client\\Archives\\bpa.txt", {});
    Start();
    ASSERT_TRUE(Form1->ToolButton4.UserClick());
    const std::string main = Text("main.htm");
    EXPECT_NE(main.find("1. Иванов"), std::string::npos);
    EXPECT_NE(main.find("3. Сидоров"), std::string::npos);
    EXPECT_EQ(main.find("Петров"), std::string::npos);
    EXPECT_NE(host.LastMessage().find("\nClient\\Patient\\1\\database.txt"), std::string::npos)
        << "named from the data root: " << host.LastMessage();

    sys::DeleteFile(root.PathOf("Base\\ld.txt"));
    ASSERT_TRUE(Form1->ToolButton4.UserClick());
    EXPECT_NE(host.LastMessage().find("Base\\ld.txt"), std::string::npos) << host.LastMessage();
    EXPECT_FALSE(wardbook::Form9->Visible()) << "the busy window closes on the error too";
}

TEST_F(SiteTest, OpeningTheSiteBeforeItIsBuiltSaysSo) {
    sys::DeleteFile(root.PathOf("Base\\index.htm"));
    Start();
    ASSERT_TRUE(Form1->ToolButton5.UserClick());
    EXPECT_TRUE(host.OpenedFiles().empty());
    EXPECT_NE(host.LastMessage().find("Создать Web узел"), std::string::npos);
}

}  // namespace
}  // namespace shelltest
