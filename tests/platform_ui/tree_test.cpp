// The tree view: structure, the events of left and right clicks, collapse,
// and nodes removed under the selection.
#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

// The small tree all the tests start from. Its handlers only write to log, so a test can compare
// the exact order of events after a click.
class TFormTree : public ui::TForm {
public:
    // Add puts a node at the level of the one it is given, AddChild below it, and Insert before
    // it. So diary stands beside card, not under it, and the top level reads card, diary, ops,
    // help. The year 2005 is made after 2006 but comes first, through AddChildFirst.
    TFormTree() : TForm("TFormTree") {
        auto& items = TreeView1.Items();
        card = items.Add(nullptr, "Медицинская карта");
        diary = items.Add(card, "Дневниковые записи");
        visits = items.AddChild(diary, "Амбулаторные осмотры");
        y2006 = items.AddChild(visits, "2006");
        y2005 = items.AddChildFirst(visits, "2005");
        help = items.Add(nullptr, "Справка");
        ops = items.Insert(help, "Операции");
        // A click can leave nothing selected, and the log then gets "-" in place of a node's text.
        TreeView1.OnClick = [this] {
            log.push_back("click " + (TreeView1.Selected() ? TreeView1.Selected()->Text() : "-"));
        };
        TreeView1.OnDblClick = [this] { log.push_back("dbl"); };
        TreeView1.OnMouseUp = [this](ui::TMouseButton b, int, int) {
            log.push_back(b == ui::mbRight ? "up right" : "up left");
        };
    }
    std::vector<std::string> log;
    // Plain pointers to nodes held by the tree; this form never frees them. Once a node or its
    // ancestor is deleted, a test must not use its pointer again.
    ui::TTreeNode *card, *diary, *visits, *y2005, *y2006, *help, *ops;
    ui::TTreeView TreeView1{this, "TreeView1", ui::alLeft, 200};
};

TEST(UiTree, NodesKnowTheirPlace) {
    TFormTree f;
    auto& items = f.TreeView1.Items();
    // Items are numbered from top to bottom with each node's children directly after it, whatever
    // the order in which they were added.
    std::vector<std::string> order;
    for (int i = 0; i < items.Count(); ++i) order.push_back(items[i]->Text());
    EXPECT_EQ(order, (std::vector<std::string>{"Медицинская карта", "Дневниковые записи", "Амбулаторные осмотры",
                                               "2005", "2006", "Операции", "Справка"}));
    // Levels count from 0: diary is 0, visits 1, the years 2.
    EXPECT_EQ(f.y2006->Level(), 2);
    EXPECT_EQ(f.y2006->Index(), 1);
    EXPECT_EQ(f.y2006->Parent()->Parent(), f.diary);
    // Index counts among siblings, AbsoluteIndex over the whole tree: card 0, diary 1, visits 2,
    // 2005 3, 2006 4.
    EXPECT_EQ(f.y2006->AbsoluteIndex(), 4);
    EXPECT_EQ(f.diary->Index(), 1);
    EXPECT_EQ(f.visits->Count(), 2);
    EXPECT_EQ(f.visits->getFirstChild(), f.y2005);
    EXPECT_EQ(f.y2005->getNextSibling(), f.y2006);
    EXPECT_EQ(f.y2006->getNextSibling(), nullptr);
    // A path starts at the top level, so the name of a nested node alone finds nothing.
    EXPECT_EQ(f.TreeView1.FindPath({"Дневниковые записи", "Амбулаторные осмотры", "2006"}), f.y2006);
    EXPECT_EQ(f.TreeView1.FindPath({"Амбулаторные осмотры"}), nullptr);
    // The two children have places 0 and 1, which makes 2 the first place out of range.
    EXPECT_THROW(f.visits->Item(2), sys::EListError);
}

TEST(UiTree, PlacesFollowInsertsAndDeletes) {
    TFormTree f;
    auto& items = f.TreeView1.Items();
    // Writes every node as text:index:absolute index, so one comparison catches a stale number
    // anywhere in the tree.
    auto places = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < items.Count(); ++i) {
            ui::TTreeNode* n = items[i];
            out.push_back(n->Text() + ":" + std::to_string(n->Index()) + ":" + std::to_string(n->AbsoluteIndex()));
        }
        return out;
    };
    // The given node only names the level: the new one goes before card, the first there, not
    // directly before help.
    ui::TTreeNode* first = items.AddFirst(f.help, "Первый");
    items.AddChildFirst(f.visits, "2004");
    // The children were 2004, 2005, 2006; taking out the middle one moves 2006 from place 2 to 1.
    f.y2005->Delete();
    items.Insert(f.ops, "Исследования");
    EXPECT_EQ(first->getNextSibling(), f.card);
    EXPECT_EQ(f.help->getPrevSibling(), f.ops);
    EXPECT_EQ(places(), (std::vector<std::string>{"Первый:0:0", "Медицинская карта:1:1", "Дневниковые записи:2:2",
                                                  "Амбулаторные осмотры:0:3", "2004:0:4", "2006:1:5",
                                                  "Исследования:3:6", "Операции:4:7", "Справка:5:8"}));
    // Three nodes go, visits and the two years left under it. With first removed as well, nine
    // become five, numbered from 0 again.
    f.diary->DeleteChildren();
    first->Delete();
    EXPECT_EQ(places(), (std::vector<std::string>{"Медицинская карта:0:0", "Дневниковые записи:1:1",
                                                  "Исследования:2:2", "Операции:3:3", "Справка:4:4"}));
}

TEST(UiTree, LeftClickSelectsRightClickOnlyReportsTheButton) {
    ui::HeadlessHost host;
    TFormTree f;
    // A left click moves the selection, then reports the click, then the button's release.
    f.TreeView1.UserClickNode(f.y2006);
    EXPECT_EQ(f.TreeView1.Selected(), f.y2006);
    EXPECT_TRUE(f.visits->Expanded());  // a selected node is shown
    f.TreeView1.UserClickNode(f.help, ui::mbRight);
    EXPECT_EQ(f.TreeView1.Selected(), f.y2006);
    EXPECT_EQ(f.log, (std::vector<std::string>{"click 2006", "up left", "up right"}));

    f.log.clear();
    f.TreeView1.UserDblClickNode(f.visits);  // the click first, then the double click
    EXPECT_EQ(f.log, (std::vector<std::string>{"click Амбулаторные осмотры", "up left", "dbl", "up left"}));
    EXPECT_FALSE(f.visits->Expanded());  // it was open: the double click closed it

    // Everything is opened first, or the collapse would have nothing to prove.
    f.TreeView1.FullExpand();
    f.TreeView1.FullCollapse();
    for (int i = 0; i < f.TreeView1.Items().Count(); ++i) EXPECT_FALSE(f.TreeView1.Items()[i]->Expanded());
}

TEST(UiTree, RemovingNodesUnderTheSelectionClearsIt) {
    ui::HeadlessHost host;
    TFormTree f;
    f.TreeView1.SetSelected(f.y2005);
    // Deleting a sibling must leave the selection alone.
    f.y2006->Delete();
    EXPECT_EQ(f.TreeView1.Selected(), f.y2005);
    f.diary->Delete();  // an ancestor of the selection
    EXPECT_EQ(f.TreeView1.Selected(), nullptr);
    EXPECT_EQ(f.TreeView1.Items().Count(), 3);

    // A click handler that rebuilds the whole tree, as the document tree does.
    f.TreeView1.OnClick = [&] {
        // Runs while a click on one of these nodes is still being handled, so the tree view must
        // not touch the clicked node afterwards. The inner Add comes first and gives the parent of
        // "child", which makes two nodes.
        f.TreeView1.Items().Clear();
        f.TreeView1.Items().AddChild(f.TreeView1.Items().Add(nullptr, "new"), "child");
    };
    // The click part of the double click already replaces the tree. Neither new node was selected,
    // so the selection ends empty.
    f.TreeView1.UserDblClickNode(f.help);
    EXPECT_EQ(f.TreeView1.Items().Count(), 2);
    EXPECT_EQ(f.TreeView1.Selected(), nullptr);
}

}  // namespace
