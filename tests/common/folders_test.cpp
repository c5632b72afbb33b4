#include "common/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;
using Tree = std::map<std::string, std::string>;  // relative path -> content, "/" for a folder

Items ItemsOf(const sys::TStringList& list) { return Items(list.begin(), list.end()); }

class FolderTrees : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/wb_common_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root_ = name;
    }
    void TearDown() override {
        sys::SetExecutableFolderForTests("");
        fs::remove_all(root_);
    }

    // Program path of a relative path written with "/".
    std::string P(const std::string& rel) const {
        std::string path = root_ + "\\" + rel;
        for (std::size_t i = root_.size(); i < path.size(); ++i)
            if (path[i] == '/') path[i] = '\\';
        return path;
    }
    void File(const std::string& rel, const std::string& content = "x") const {
        fs::create_directories((fs::path(root_) / rel).parent_path());
        std::ofstream(fs::path(root_) / rel, std::ios::binary) << content;
    }
    void Dir(const std::string& rel) const { fs::create_directories(fs::path(root_) / rel); }
    bool Exists(const std::string& rel) const { return fs::exists(fs::path(root_) / rel); }

    Tree Snapshot(const std::string& rel) const {
        Tree tree;
        const fs::path base = fs::path(root_) / rel;
        for (const auto& e : fs::recursive_directory_iterator(base)) {
            const std::string r = fs::relative(e.path(), base).generic_string();
            if (e.is_directory()) {
                tree[r] = "/";
            } else {
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream ss;
                ss << in.rdbuf();
                tree[r] = ss.str();
            }
        }
        return tree;
    }

    // A card-shaped tree with a file at every depth from 0 to 5.
    void MakeDeepTree(const std::string& rel) const {
        File(rel + "/card.txt", "root");
        File(rel + "/A/x.txt", "level1");
        File(rel + "/A/B/y.txt", "level2");
        File(rel + "/A/B/C/z.txt", "level3");
        File(rel + "/A/B/C/D/w.txt", "level4");
        File(rel + "/A/B/C/D/E/v.txt", "level5");
        Dir(rel + "/A/empty");
    }

    std::string root_;
};

TEST_F(FolderTrees, ListingsAppendInCaseInsensitiveOrder) {
    File("f/b.txt");
    File("f/A.TXT");
    File("f/c.htm");
    File("f/noext");
    Dir("f/Zeta");
    Dir("f/alpha");
    Dir("f/d.txt");  // a folder is never a file, whatever its name

    sys::TStringList list;
    list.Add("keep");
    common::ListSubfolders(P("f"), list);
    EXPECT_EQ(ItemsOf(list), (Items{"keep", P("f/alpha"), P("f/d.txt"), P("f/Zeta")}));

    list.Clear();
    list.Add("keep");
    common::ListFilesByExt(P("f"), "txt", list);
    EXPECT_EQ(ItemsOf(list), (Items{"keep", P("f/A.TXT"), P("f/b.txt")}));

    list.Clear();
    common::ListFilesByExt(P("f"), "*", list);
    EXPECT_EQ(ItemsOf(list), (Items{P("f/A.TXT"), P("f/b.txt"), P("f/c.htm"), P("f/noext")}));

    list.Clear();
    common::ListSubfolders(P("missing"), list);
    common::ListFilesByExt(P("missing"), "*", list);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(FolderTrees, ExeListingTakesProgramsByTheirExecuteBit) {
    File("s/tallyscope", "#!");
    File("s/readme.txt");
    File("s/setup.exe");
    fs::permissions(fs::path(root_) / "s/tallyscope", fs::perms::owner_exec, fs::perm_options::add);
    sys::TStringList list;
    common::ListFilesByExt(P("s"), "exe", list);
    EXPECT_EQ(ItemsOf(list), (Items{P("s/setup.exe"), P("s/tallyscope")}));
}

TEST_F(FolderTrees, TreeListingSkipsDottedNamesBelowTheFirstLevel) {
    Dir("t/2007/0/3");
    Dir("t/2007/a.b/inner");  // level 2 with an extension: skipped with its content
    Dir("t/x.y/deep");        // level 1 takes every folder
    File("t/2007/0/page.htm");
    File("t/card.txt");

    sys::TStringList list;
    common::ListFolderTree(P("t"), list);
    EXPECT_EQ(ItemsOf(list), (Items{P("t") + "\\", P("t/2007"), P("t/2007/0"), P("t/2007/0/3"),
                                    P("t/x.y"), P("t/x.y/deep")}));
}

TEST_F(FolderTrees, DeleteFolderTree) {
    MakeDeepTree("card");
    Dir("card/2007/0/3");
    common::DeleteFolderTree(P("card"));
    EXPECT_FALSE(Exists("card"));

    // A dotted folder at level 2 is not listed: its content and parents stay.
    File("dotted/2007/a.b/keep.txt");
    File("dotted/2007/0/d.txt");
    File("dotted/top.txt");
    common::DeleteFolderTree(P("dotted"));
    EXPECT_EQ(Snapshot("dotted"), (Tree{{"2007", "/"}, {"2007/a.b", "/"}, {"2007/a.b/keep.txt", "x"}}));

    common::DeleteFolderTree(P("never-made"));  // nothing to do, nothing raised
}

TEST_F(FolderTrees, CopyFolderTreeCarriesThreeLevels) {
    MakeDeepTree("src");
    File("dst/only-here.txt", "stays");
    File("dst/card.txt", "old");
    common::CopyFolderTree(P("src"), P("dst"));
    EXPECT_EQ(Snapshot("dst"), (Tree{{"card.txt", "root"},
                                     {"only-here.txt", "stays"},
                                     {"A", "/"},
                                     {"A/empty", "/"},
                                     {"A/B", "/"},
                                     {"A/B/y.txt", "level2"},
                                     {"A/B/C", "/"},
                                     {"A/B/C/z.txt", "level3"}}));

    EXPECT_THROW(common::CopyFolderTree(P("src"), P("no-target")), sys::EFCreateError);
}

TEST_F(FolderTrees, CopyWholeTreeCarriesEverything) {
    MakeDeepTree("src");
    File("dst/deeper/than/needed/only-here.txt", "stays");
    File("dst/A/x.txt", "old");
    common::CopyWholeTree(P("src"), P("dst"));
    Tree expected = Snapshot("src");
    expected["deeper"] = expected["deeper/than"] = expected["deeper/than/needed"] = "/";
    expected["deeper/than/needed/only-here.txt"] = "stays";
    EXPECT_EQ(Snapshot("dst"), expected);

    // A missing target is made, with every missing level.
    common::CopyWholeTree(P("src"), P("new/inner"));
    EXPECT_EQ(Snapshot("new/inner"), Snapshot("src"));

    // A target inside the source is copied once, not fed by its own output.
    common::CopyWholeTree(P("src"), P("src/A/B/C/D/E/copy"));
    EXPECT_TRUE(Exists("src/A/B/C/D/E/copy/A/B/C/D/E/v.txt"));
    EXPECT_FALSE(Exists("src/A/B/C/D/E/copy/A/B/C/D/E/copy"));

    // A missing source copies nothing.
    common::CopyWholeTree(P("no-source"), P("made"));
    EXPECT_TRUE(Snapshot("made").empty());
}

TEST_F(FolderTrees, CopyWholeTreeRaisesWhenAFolderCannotBeMade) {
    MakeDeepTree("src");
    File("dst/A", "a file where a folder should go");
    EXPECT_THROW(common::CopyWholeTree(P("src"), P("dst")), sys::EFCreateError);
    File("blocker", "file");
    EXPECT_THROW(common::CopyWholeTree(P("src"), P("blocker/dst")), sys::EFCreateError);
}

TEST_F(FolderTrees, ProgramFolderFollowsTheExecutableFolder) {
    sys::SetExecutableFolderForTests(root_);
    EXPECT_EQ(common::ProgramFolder(), root_);
}

TEST(FirstFreeNumber, Cases) {
    const struct {
        Items paths;
        int expected;
    } cases[] = {
        {{"R\\0", "R\\1", "R\\3"}, 2},
        {{"R\\0", "R\\1", "R\\2"}, 3},
        {{"R\\5"}, 0},
        {{}, 0},
        {{"R\\2", "R\\0", "R\\2", "R\\1"}, 3},
        {{"C:\\Client\\Patient\\10", "C:\\Client\\Patient\\0"}, 1},
    };
    for (const auto& c : cases) {
        sys::TStringList list;
        for (const auto& p : c.paths) list.Add(p);
        EXPECT_EQ(common::FirstFreeNumber(list), c.expected) << common::JoinStrings(",", list);
    }
    EXPECT_THROW(common::FirstFreeNumber(sys::TStringList{"R\\0", "R\\image"}), sys::EConvertError);
}

TEST(AddCyrillicCapitals, AppendsThirtyTwoLetters) {
    sys::TStringList list{"x"};
    common::AddCyrillicCapitals(list);
    ASSERT_EQ(list.Count(), 33);
    EXPECT_EQ(common::JoinStrings("", list), "xАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЬЫЪЭЮЯ");
}

}  // namespace
