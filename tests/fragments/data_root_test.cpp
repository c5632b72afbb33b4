// The installed data folder, as a test's fresh data root holds it: every
// file the programs read at start without asking, in Windows-1251, and
// consistent with the layouts its readers expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tests/support/data_root.h"

namespace {

using Lines = std::vector<std::string>;

// Built without arguments, the root holds a copy of the installed data rather than the bare folder
// of the caption tests. The helpers take paths relative to it, and each test works on its own
// copy.
class InstalledData : public ::testing::Test {
protected:
    // The list is new on each call because SplitString appends to what it is given.
    sys::TStringList Fields(const std::string& sep, const std::string& text) {
        sys::TStringList f;
        common::SplitString(sep, text, f);
        return f;
    }
    int LineCount(const std::string& relative) { return static_cast<int>(root_.ReadLines(relative).size()); }
    // Returns bare folder names, skipping plain files, so callers put the parent path back in
    // front.
    Lines Subfolders(const std::string& relative) {
        Lines names;
        for (const sys::DirEntry& e : sys::ListDir(root_.PathOf(relative))) {
            if (e.isDir) names.push_back(e.name);
        }
        return names;
    }
    testsupport::DataRoot root_;
};

TEST_F(InstalledData, HoldsEveryFolderAndFileReadAtStart) {
    const char* const folders[] = {
        "Client\\Patient", "Client\\Archives", "recicl", "Box", "new_ak\\0", "Basehtm", "Base", "help", "Chart",
        "Tmp", "Tmp_1", "stat_all", "Base\\status\\0", "Base\\sh", "Base\\sh_all", "Base\\mkb", "operation",
    };
    // EXPECT rather than ASSERT, so one run reports all missing entries, each by its path.
    for (const char* f : folders) EXPECT_TRUE(root_.DirectoryExists(f)) << f;

    std::vector<std::string> files = {
        // settings and installation data read without a test
        "Base\\settings.txt", "Base\\glob.txt", "Base\\ld.txt", "Base\\controld.txt", "Base\\control.txt",
        "Base\\doc.txt", "Base\\i_i_.txt", "Base\\spec_1.txt", "Base\\manipul.txt", "Base\\nabl.txt",
        "Base\\priv.txt", "Base\\proc.txt",
        // templates of a new operation
        "Base\\operation.txt", "Base\\epi_operation.txt", "Base\\oslog_all.txt", "Base\\oslog_epi_all_hy.txt",
        // style sheets the writers copy or link
        "Base\\main.css", "Base\\menu.css", "Base\\top.css", "Base\\sh_all\\main.css",
        // reference books and template trees
        "Base\\Anal\\lb.txt", "Base\\Ii\\lb.txt", "Base\\mdk\\base\\0.txt", "Base\\mdk\\base\\1.txt",
        "Base\\mdk\\base\\2.txt", "Base\\mkb_2\\0.txt", "Base\\sh\\0\\tv.txt", "Base\\sh_all\\0\\tv.txt",
        "prof_lpu\\1.txt",
        // registries, the new-card template and the working copy
        "Client\\Patient\\bpa.txt", "Client\\Archives\\bpa.txt", "recicl\\bpa.txt", "new_ak\\0\\ambcart.txt",
        "new_ak\\0\\ambcart1.txt", "Basehtm\\ambcart.txt", "Basehtm\\ambcart1.txt",
        // start, help and template help pages
        "Chart\\index_1.htm", "Chart\\index_5.htm", "Base\\sh_all\\help.htm", "Base\\sh_all\\help_4.htm",
        // hover icons of the edit page
        "Chart\\image\\detail.gif", "Chart\\image\\detail5.gif", "Chart\\image\\detail_0.gif",
        "Chart\\image\\choose.gif",
    };
    // Numbered files are added by range: help pages 0 to 13 and operation lists 0 to 9. A page
    // added beyond the range is not checked until the bound is raised.
    for (int i = 0; i <= 13; ++i) files.push_back("help\\help_" + sys::IntToStr(i) + ".htm");
    for (int k = 0; k <= 9; ++k) files.push_back("operation\\" + sys::IntToStr(k) + ".txt");
    // The pictures of the menus and top bars, wherever pages name "../image/"
    // or the writers copy them from.
    for (const char* folder : {"Image", "Base\\image\\image", "Client\\Patient\\image", "Client\\Archives\\image",
                               "recicl\\image"}) {
        // Five folders times four pictures gives twenty paths, because pages look for pictures
        // relative to their own folder.
        for (const char* picture : {"top.gif", "topbg.gif", "menubg.jpg", "mailto.gif"}) {
            files.push_back(std::string(folder) + "\\" + picture);
        }
    }
    for (const std::string& f : files) EXPECT_TRUE(root_.FileExists(f)) << f;
}

// The analytics program's own folder: the help pages its windows load when
// they are created, the style sheet its prints copy, the period-list folder
// of every report kind (the selection editor never makes one) and the
// folders of its tables.
TEST_F(InstalledData, AnalyticsProgramFolderHoldsWhatItReadsAtStart) {
    // The prefix ends with a backslash, so names are appended to it directly.
    const std::string program = "stat_all\\tallyscope\\";
    std::vector<std::string> files = {program + "Base\\help_1.htm", program + "Base\\main.css"};
    // The numbering continues from the page in the program's Base folder: page 1 is there and
    // pages 2 to 8 are in help.
    for (int i = 2; i <= 8; ++i) files.push_back(program + "help\\help_" + sys::IntToStr(i) + ".htm");
    for (const std::string& f : files) EXPECT_TRUE(root_.FileExists(f)) << f;
    for (const char* code : {"ik", "cd", "nl", "pa", "po", "vp", "do", "ao", "de", "dp", "gr", "ii", "im", "in",
                             "lg", "ll", "nz", "pf", "pl"}) {
        EXPECT_TRUE(root_.DirectoryExists(program + "Base\\" + code)) << code;
    }
    EXPECT_TRUE(root_.DirectoryExists(program + "db"));
    EXPECT_NE(root_.ReadFile(program + "help\\help_2.htm").find("charset=windows-1251"), std::string::npos);
}

TEST_F(InstalledData, TextFilesAreWindows1251) {
    // Comparing Cyrillic text with a literal also tests the encoding: bytes saved in another one
    // would not read back as the same letters.
    EXPECT_EQ(root_.ReadLines("Base\\status\\0\\Text_Insert_3.txt")[0], "Анамнез");
    // The analytics program reads the study types by these exact texts.
    EXPECT_EQ(root_.ReadLines("Base\\i_i_.txt"),
              (Lines{"Гистология", "Цитология", "Цитохимия", "Рентгенологически", "Эндоскопически", "УЗИ", "КТ",
                     "Клинические", "Флюорография", "Колоноскопия", "Бронхоскопия", "Эзофагогастродуоденоскопия",
                     "Доплеровское исследование сосудов"}));
    // The installed settings and the built-in defaults agree.
    const common::TInstallationSettings s = common::InstallationSettings();
    // InstallationSettings takes no path and reads from the program folder, which the data root
    // has set. The institution name is compared with a literal and the other six values with the
    // built-in defaults, so changing one of those defaults means changing the installed settings
    // too.
    const common::TInstallationSettings d = common::DefaultInstallationSettings();
    EXPECT_EQ(s.InstitutionName, "Лечебно-профилактическое учреждение");
    EXPECT_EQ(s.InstitutionAddress, d.InstitutionAddress);
    EXPECT_EQ(s.FooterText1, d.FooterText1);
    EXPECT_EQ(s.FooterText2, d.FooterText2);
    EXPECT_EQ(s.MakerWebAddress, d.MakerWebAddress);
    EXPECT_EQ(s.District, d.District);
    EXPECT_EQ(s.Locality, d.Locality);
    // A page declares the charset it is written in.
    EXPECT_NE(root_.ReadFile("help\\help_0.htm").find("charset=windows-1251"), std::string::npos);
}

// Check-out only moves the active flag, so the registry starts with one
// flagged card whose working copy is Basehtm.
TEST_F(InstalledData, RegistryStartsWithOneFlaggedCardAndItsWorkingCopy) {
    // A registry row has seven fields ended by "|". Field 1 names the card's folder, field 6 is
    // the active flag, and fields 2 to 5 repeat values from the card's own summary.
    const Lines registry = root_.ReadLines("Client\\Patient\\bpa.txt");
    int flagged = 0;
    for (const std::string& line : registry) {
        const sys::TStringList f = Fields("|", line);
        // Asserted before the flag is read, since a shorter row has no field 6.
        ASSERT_EQ(f.Count(), 7) << line;
        // Cards without the flag are passed over; just their field count is checked.
        if (f[6] != "1") continue;
        ++flagged;
        const std::string card = "Client\\Patient\\" + f[1];
        const Lines summary = root_.ReadLines(card + "\\database.txt");
        // The copied values come from lines as far as index 8, so all nine must be there before
        // any is read.
        ASSERT_EQ(summary.size(), 9u);
        EXPECT_EQ(f[2], summary[8]);
        EXPECT_EQ(f[3], summary[7]);
        EXPECT_EQ(f[4], summary[0]);
        EXPECT_EQ(f[5], summary[3]);
        EXPECT_EQ(Fields("^", root_.ReadLines(card + "\\ambcart.txt")[0]).Count(), 45);
        // Whole contents are compared, so a difference in a line ending counts as well as one in a
        // field.
        EXPECT_EQ(root_.ReadFile("Basehtm\\ambcart.txt"), root_.ReadFile(card + "\\ambcart.txt"));
        EXPECT_EQ(root_.ReadFile("Basehtm\\database.txt"), root_.ReadFile(card + "\\database.txt"));
    }
    // Checked after the loop, because with no flagged row the comparisons above would be skipped
    // and the test would pass without looking at a card.
    EXPECT_EQ(flagged, 1);
    EXPECT_EQ(Fields("^", root_.ReadLines("new_ak\\0\\ambcart.txt")[0]).Count(), 45);
}

// The installed card's own pages are what the page routines write.
TEST_F(InstalledData, CardPagesMatchThePageRoutines) {
    // The expected pages are built in memory by the same routines the programs use and compared
    // line by line. A change to a routine's output therefore needs the installed pages rewritten
    // in both folders, and the top page in the new-card template as well.
    sys::TStringList frameset, menu, top;
    common::AddFramesetPage("menu.htm", "main.htm", frameset);
    common::AddPatientMenuPage(menu);
    common::AddTopPage(top);
    for (const char* folder : {"Client\\Patient\\0", "Basehtm"}) {
        const std::string f(folder);
        EXPECT_EQ(root_.ReadLines(f + "\\index_main.htm"), frameset.Items()) << f;
        EXPECT_EQ(root_.ReadLines(f + "\\menu.htm"), menu.Items()) << f;
        EXPECT_EQ(root_.ReadLines(f + "\\top.htm"), top.Items()) << f;
    }
    EXPECT_EQ(root_.ReadLines("new_ak\\0\\top.htm"), top.Items());
}

TEST_F(InstalledData, CaptionSetsAndTheirChoice) {
    const Lines sets = Subfolders("Base\\status");
    // Without this, an empty folder would make the loop below pass with nothing checked.
    ASSERT_FALSE(sets.empty());
    for (const std::string& n : sets) {
        const std::string folder = "Base\\status\\" + n + "\\";
        // The first and third files must have five lines because the pages take captions by
        // position, and another count shifts what follows. For the second file only its presence
        // is checked.
        EXPECT_EQ(LineCount(folder + "Text_Insert_1.txt"), 5) << n;
        EXPECT_TRUE(root_.FileExists(folder + "Text_Insert_2.txt")) << n;
        EXPECT_EQ(LineCount(folder + "Text_Insert_3.txt"), 5) << n;
    }
    const Lines glob = root_.ReadLines("Base\\glob.txt");
    ASSERT_EQ(glob.size(), 2u);
    for (const std::string& line : glob) {
        // Each of the two lines is a set number, and its folder must exist: "0" needs
        // Base\status\0. Text that is not a number raises in StrToInt and fails the test.
        EXPECT_TRUE(root_.DirectoryExists("Base\\status\\" + sys::IntToStr(sys::StrToInt(line)))) << line;
    }
}

// The field counts are part of the format, as readers take fields by position.
TEST_F(InstalledData, RecordTemplatesHaveTheirFieldCounts) {
    const struct {
        const char* file;
        std::string sep;
        int fields;
    } cases[] = {
        {"Base\\operation.txt", "^", 25},      {"Base\\epi_operation.txt", "^", 38},
        {"Base\\oslog_all.txt", "^", 22},      {"Base\\oslog_epi_all_hy.txt", "^", 16},
        {"new_ak\\0\\ambcart.txt", "^", 45},
    };
    for (const auto& c : cases) {
        const std::string line = root_.ReadLines(c.file)[0];
        // The count alone would miss a lost final separator: "a^b" gives two fields just as "a^b^"
        // does, but the second loses its last character. So the ending is checked on its own.
        EXPECT_EQ(line.back(), c.sep[0]) << c.file;
        EXPECT_EQ(Fields(c.sep, line).Count(), c.fields) << c.file;
    }
    EXPECT_EQ(LineCount("Base\\control.txt"), 3);
    // Both template trees must keep the same number of lines, 109.
    EXPECT_EQ(LineCount("Base\\sh\\0\\tv.txt"), 109);
    EXPECT_EQ(LineCount("Base\\sh_all\\0\\tv.txt"), 109);
}

// Every file a reference tree names from another is there, with the lines
// its partner files have.
TEST_F(InstalledData, ReferenceTreesAreComplete) {
    // The three files of a letter run in parallel: line i of 0.txt is the level of entry i, of
    // 1.txt its parent, and of 2.txt its text. Inserting an entry means changing all three.
    for (const std::string& letter : Subfolders("Base\\mkb")) {
        const std::string f = "Base\\mkb\\" + letter + "\\";
        const Lines levels = root_.ReadLines(f + "0.txt");
        const Lines parents = root_.ReadLines(f + "1.txt");
        const Lines texts = root_.ReadLines(f + "2.txt");
        // Equal sizes are asserted first because the loop uses one index for all three lists.
        ASSERT_EQ(parents.size(), levels.size()) << letter;
        ASSERT_EQ(texts.size(), levels.size()) << letter;
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_NE(texts[i].find('|'), std::string::npos) << letter << i;
            if (levels[i] == "1") {
                // The parent is a line index into the same letter's files: if entry 3 has level
                // "1" and parent "0", then entry 0 must have level "0". at() throws for an index
                // outside the list, a negative one included, so a bad reference fails the test
                // instead of reading past the end.
                EXPECT_EQ(levels.at(sys::StrToInt(parents[i])), "0") << letter << i;
            }
        }
    }
    const Lines groups = root_.ReadLines("Base\\mkb_2\\0.txt");
    for (size_t i = 0; i < groups.size(); ++i) {
        // File names carry the path through the tree. For group 2 the prefix ends in "0_2_", its
        // subgroups are listed in "0_2_.txt", and subgroup 1 has "0_2_1_.txt".
        const std::string g = "Base\\mkb_2\\0_" + sys::IntToStr(i) + "_";
        const int subgroups = LineCount(g + ".txt");
        for (int j = 0; j < subgroups; ++j) {
            EXPECT_TRUE(root_.FileExists(g + sys::IntToStr(j) + "_.txt")) << g << j;
        }
    }
    // Three parallel files again, so the line counts must agree.
    EXPECT_EQ(LineCount("Base\\mdk\\base\\1.txt"), LineCount("Base\\mdk\\base\\0.txt"));
    EXPECT_EQ(LineCount("Base\\mdk\\base\\2.txt"), LineCount("Base\\mdk\\base\\0.txt"));
    for (int k = 0; k <= 9; ++k) {
        // Line i of "5.txt" is a subgroup whose operations stand in "5_i_.txt". The count must be
        // above zero, or the inner loop would check nothing.
        const int subgroups = LineCount("operation\\" + sys::IntToStr(k) + ".txt");
        EXPECT_GT(subgroups, 0) << k;
        for (int i = 0; i < subgroups; ++i) {
            const std::string stem = sys::IntToStr(k) + "_" + sys::IntToStr(i) + "_.txt";
            const int operations = LineCount("operation\\" + stem);
            // From section 5 on, each operation list has partners of the same name in folders 0
            // and 1, matched line by line; for sections 0 to 4 no partners are expected.
            if (k >= 5) {
                EXPECT_EQ(LineCount("operation\\0\\" + stem), operations) << stem;
                EXPECT_EQ(LineCount("operation\\1\\" + stem), operations) << stem;
            }
        }
    }
    const int districts = LineCount("prof_lpu\\1.txt");
    for (int k = 0; k < districts; ++k) {
        const std::string n = sys::IntToStr(k);
        // A district may have no list of its own and is then skipped. Where the first file exists,
        // the second must have as many lines.
        if (!root_.FileExists("prof_lpu\\1_" + n + "_.txt")) continue;
        EXPECT_EQ(LineCount("prof_lpu\\2_" + n + "_.txt"), LineCount("prof_lpu\\1_" + n + "_.txt")) << k;
    }
    EXPECT_GT(LineCount("Base\\Anal\\lb.txt"), 0);
    EXPECT_GT(LineCount("Base\\Ii\\lb.txt"), 0);
}

TEST_F(InstalledData, PicturesAreImages) {
    for (const char* gif : {"image\\top.gif", "image\\topbg.gif", "image\\mailto.gif", "Chart\\image\\detail.gif",
                            "Chart\\image\\detail5.gif", "Chart\\image\\detail_0.gif", "Chart\\image\\choose.gif"}) {
        // The first six bytes are the format's signature, so an empty file or one with just the
        // right extension fails.
        EXPECT_EQ(root_.ReadFile(gif).substr(0, 6), "GIF89a") << gif;
    }
    // JPEG data starts with these three bytes.
    EXPECT_EQ(root_.ReadFile("image\\menubg.jpg").substr(0, 3), "\xFF\xD8\xFF");
}

// The fixture: a root of its own, set as the program folder, gone after.
TEST(InstalledDataFixture, FreshRootPerTestRemovedAfter) {
    std::string path;
    {
        testsupport::DataRoot root;
        path = root.Path();
        // Constructing a root points the program folder at it, which is how code that takes no
        // path comes to read the test's files.
        EXPECT_EQ(common::ProgramFolder(), path);
        // Changes one root before the second is made; the second must still show the installed
        // name, which proves that writes go to a private copy and not to the shared source.
        root.WriteFile("Base\\ld.txt", "Другой врач\r\n");
        testsupport::DataRoot other;
        EXPECT_NE(other.Path(), path);
        EXPECT_EQ(other.ReadLines("Base\\ld.txt"), (Lines{"Фамилия Имя Отчество"}));
    }
    // Both roots are destroyed at the end of the scope; the path was copied out beforehand so that
    // it can still be looked up here.
    EXPECT_FALSE(std::filesystem::exists(path));
    // A source folder that does not exist stops the constructor with an exception, so a test
    // cannot go on with an empty root.
    EXPECT_THROW(testsupport::DataRoot("/nonexistent/folder"), std::runtime_error);
}

}  // namespace
