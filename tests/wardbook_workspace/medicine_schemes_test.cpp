// The tree of the medicines book: groups and subgroups at once, the schemes
// of a group on its first click only, and copies of the tree that keep what
// was expanded.
#include "workspace_fixture.h"

#include <array>

#include "wardbook/editors/medicine_schemes.h"
#include "wardbook/editors/prescription_picker.h"

namespace wstest {
namespace {

struct TreeForm : ui::TForm {
    TreeForm() : TForm("TFormTrees") {}
    ui::TTreeView TreeView1{this, "TreeView1"};
    ui::TTreeView TreeView2{this, "TreeView2"};
};

Lines Children(const ui::TTreeNode* node) {
    Lines out;
    for (int i = 0; i < node->Count(); ++i) out.push_back(node->Item(i)->Text());
    return out;
}

class MedicineSchemesTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // level, group line of a subgroup, text
        const std::vector<std::array<const char*, 3>> lines = {
            {"0", "", "Группа А"},
            {"2", "", "Схема до подгрупп"},
            {"1", "0", "Подгруппа А1"},
            {"1", "0", "Подгруппа А2"},
            {"2", "", "Схема А2-1"},
            {"x", "", "Испорченная"},
            {"0", "", "Группа Б"},
            {"1", "6", "Подгруппа Б1"},
            {"2", "", "Схема Б1-1"},
            {"2", "", "Схема Б1-2"},
        };
        Lines files[3];
        for (const auto& l : lines)
            for (int f = 0; f < 3; ++f) files[f].push_back(l[static_cast<size_t>(f)]);
        for (int f = 0; f < 3; ++f) root.WriteLines("Base\\mdk\\base\\" + std::to_string(f) + ".txt", files[f]);
        folder = root.PathOf("Base\\mdk\\base");
        ui::Application->CreateForm(trees);
    }
    std::string folder;
    TreeForm* trees = nullptr;
};

TEST_F(MedicineSchemesTest, GroupsExpandOnceAndACopyKeepsWhatWasExpanded) {
    ui::TTreeView& tree = trees->TreeView1;
    EXPECT_EQ(wardbook::BuildSchemeTree(folder, tree), std::vector<int>{5}) << "the damaged level line";
    ui::TTreeNode* a = tree.FindPath({"Группа А"});
    ui::TTreeNode* b = tree.FindPath({"Группа Б"});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(tree.Selected(), a);
    EXPECT_EQ(Children(a), (Lines{"Подгруппа А1", "Подгруппа А2"}));
    EXPECT_EQ(b->Item(0)->Count(), 0) << "schemes wait for the group's click";

    wardbook::ExpandSchemeGroup(folder, a);
    wardbook::ExpandSchemeGroup(folder, a);
    EXPECT_EQ(Children(a), (Lines{"Подгруппа А1", "Подгруппа А2", "Схема до подгрупп"}));
    EXPECT_EQ(Children(a->Item(0)), Lines{}) << "a subgroup without schemes";
    EXPECT_EQ(Children(a->Item(1)), Lines{"Схема А2-1"});
    wardbook::ExpandSchemeGroup(folder, a->Item(1));  // no group: nothing
    EXPECT_EQ(a->Item(1)->Count(), 1);

    tree.SetSelected(a->Item(1));
    ui::TTreeView& copy = trees->TreeView2;
    wardbook::CopySchemeTree(tree, copy);
    ASSERT_NE(copy.Selected(), nullptr);
    EXPECT_EQ(copy.Selected()->Text(), "Подгруппа А2");
    ui::TTreeNode* copiedA = copy.FindPath({"Группа А"});
    wardbook::ExpandSchemeGroup(folder, copiedA);
    EXPECT_EQ(copiedA->Item(1)->Count(), 1) << "the copy took the expansion over";
    ui::TTreeNode* copiedB = copy.FindPath({"Группа Б"});
    wardbook::ExpandSchemeGroup(folder, copiedB);
    EXPECT_EQ(Children(copiedB->Item(0)), (Lines{"Схема Б1-1", "Схема Б1-2"})) << "up to the file's last line";
    EXPECT_EQ(b->Item(0)->Count(), 0) << "the first tree is its own";

    EXPECT_EQ(wardbook::SchemeLineOf(folder, "схема б1-2"), 9);
    EXPECT_EQ(wardbook::SchemeLineOf(folder, "Нет такой"), -1);
}

}  // namespace
}  // namespace wstest

namespace wstest {
namespace {

// The picker's group opened by its arrow, not clicked, shows its schemes.
TEST_F(MedicineSchemesTest, APickersGroupOpenedByItsArrowShowsItsSchemes) {
    Start();
    ui::TTreeView& tree = wardbook::Form58->TreeView1;
    wardbook::BuildSchemeTree(folder, tree);
    ui::TTreeNode* b = tree.FindPath({"Группа Б"});
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(tree.UserExpand(b, true));
    EXPECT_EQ(Children(b->Item(0)), (Lines{"Схема Б1-1", "Схема Б1-2"}));
}

}  // namespace
}  // namespace wstest
