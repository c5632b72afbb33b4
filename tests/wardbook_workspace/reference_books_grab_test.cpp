// The reference books and their pickers as real windows: each picker opened
// from its link on the visit's edit page in the browser engine, its book
// opened by "Редактор" and grabbed on every tab, the pick inserted; and the
// reference trees, shown without waiting over a modal window and usable
// there by the mouse.
#include <QTest>
#include <QTreeWidget>

#include "platform/qt/qt_host.h"
#include "wardbook/editors/direction_pickers.h"
#include "wardbook/editors/editor_openers.h"
#include "wardbook/editors/grouped_item_books.h"
#include "wardbook/editors/medicines_book.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/reference_trees.h"
#include "workspace_window.h"

namespace {

using qthost::ToQt;
using namespace wardbook;

class BookWindows : public wstest::WorkspaceWindowTest {
protected:
    // The book a picker's "Редактор" opens, grabbed on each of its tabs.
    static void OpenBook(ui::TToolButton& editor, ui::TForm& book, ui::TPageControl& tabs, ui::TToolButton& close,
                         const std::string& name, const std::function<void(int)>& onTab = {}) {
        bool edited = false;
        WhenModal([&](QWidget* shown) {
            Settle(300);
            EXPECT_EQ(shown->windowTitle(), ToQt(book.Caption()));
            for (int i = 0; i < tabs.PageCount(); ++i) {
                tabs.UserSelectPage(i);
                if (onTab) onTab(i);
                GrabAs(book, name + "_" + std::to_string(i));
            }
            tabs.UserSelectPage(0);
            close.UserClick();
            edited = true;
        });
        editor.UserClick();
        EXPECT_TRUE(edited) << name;
    }
    static void GrabAs(ui::TForm& form, const std::string& name) {
        Settle(300);
        EXPECT_TRUE(qthost::Grab(form, name + ".png")) << name;
    }
    static ui::TTreeNode* Scheme(ui::TTreeView& tree, const std::vector<std::string>& path) {
        for (size_t depth = 1; depth <= path.size(); ++depth) {
            ui::TTreeNode* node = tree.FindPath(std::vector<std::string>(path.begin(), path.begin() + depth));
            if (node == nullptr) return nullptr;
            tree.UserClickNode(node);
        }
        return tree.Selected();
    }
};

const std::vector<std::string> kScheme = {"Сердечно-сосудистые заболевания", "Артериальная гипертензия",
                                          "Гипертензия II степени"};

TEST_F(BookWindows, EachBookOpensFromItsPickerOnScreenAndThePicksReachTheVisit) {
    ShowVisitPage();
    ASSERT_NE(view, nullptr);

    Open("я^29^", *Form58, [] {
        TForm58& p = *Form58;
        ASSERT_NE(Scheme(p.TreeView1, kScheme), nullptr);
        GrabAs(p, "prescription_picker");
        OpenBook(p.ToolButton3, *Form800, Form800->PageControl1, Form800->ToolButton1, "medicines_book", [](int tab) {
            TForm800& b = *Form800;
            if (tab == 1) {
                b.ToolButton21.UserClick();
                Scheme(b.TreeView2, kScheme);
                b.CheckListBox2.UserToggle(0);
                b.ToolButton24.UserClick();
            } else if (tab == 2) {
                b.Edit5.UserSetText("\\\\server\\uchastok3\\Base\\mdk");
                b.ToolButton36.UserClick();
            } else if (tab == 3) {
                b.ToolButton41.UserClick();
                Scheme(b.TreeView3, kScheme);
            }
        });
        p.Button4.UserClick();
        p.ToolButton1.UserClick();
    });
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[17],
              "Лизиноприл@10@1@^Амлодипин@5@1@^Индапамид@2,5@1@^Бисопролол@5@1@^ ");

    Open("я^25^", *Form56, [] {
        TForm56& p = *Form56;
        p.ListBox22.UserClickItem(1);
        GrabAs(p, "analyses_picker");
        OpenBook(p.ToolButtonEditor, *Form600, Form600->PageControl1, Form600->ToolButton1, "analyses_book", [](int tab) {
            TForm600& b = *Form600;
            if (tab == 1) {
                b.ListBox1.UserClickItem(0);
                b.ListBox2.UserClickItem(1);
            } else if (tab == 3) {
                b.ListBox5.UserClickItem(1);
            }
        });
        p.CheckListBox3.UserDblClickItem(0);
        p.ToolButtonInsert.UserClick();
    });
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[16], "Глюкоза крови@ ");

    Open("я^27^", *Form57, [] {
        TForm57& p = *Form57;
        p.ListBox5.UserClickItem(1);
        GrabAs(p, "studies_picker");
        OpenBook(p.ToolButtonEditor, *Form700, Form700->PageControl1, Form700->ToolButton1, "studies_book");
        p.CheckListBox7.UserDblClickItem(0);
        p.ToolButtonInsert.UserClick();
    });
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[18], "ЭКГ@ ");
    Form4->Hide();
}

TEST_F(BookWindows, TheReferenceTreesAreShownWithoutWaitingAndTakeTheMouseOverAModalWindow) {
    ShowVisitPage();
    ASSERT_NE(view, nullptr);
    // Over the prescription picker's modal run, as over the direction form
    // and the epicrisis that open the institutions.
    Open("я^29^", *Form58, [] {
        OpenOperationsBook(2);
        TForm14& t = *Form14;
        ASSERT_TRUE(WaitFor([] { return Form14->Visible(); }));
        t.TreeView1.UserClickNode(t.TreeView1.FindPath(
            {"Общая хирургия", "Брюшная полость", "Червеобразный отросток", "Аппендэктомия"}));
        GrabAs(t, "reference_trees_operations");

        OpenInstitutionsBook(0);
        auto* tree = qobject_cast<QTreeWidget*>(qthost::CurrentQtHost()->WidgetOf(t.TreeView3));
        ASSERT_NE(tree, nullptr);
        t.TreeView3.UserClickNode(t.TreeView3.FindPath({"Ленинградская область", "Гатчинский район"}));
        Settle(300);
        // A real click of the mouse on the first institution of the district.
        QTreeWidgetItem* district = tree->currentItem();
        ASSERT_NE(district, nullptr);
        district->setExpanded(true);
        Settle(200);
        QTreeWidgetItem* hospital = district->child(0);
        ASSERT_NE(hospital, nullptr);
        const QRect place = tree->visualItemRect(hospital);
        QWindow* window = tree->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint at = tree->viewport()->mapTo(tree->window(), place.center());
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        Settle(300);
        EXPECT_EQ(t.Edit3.Text(), "Гатчинская клиническая межрайонная больница") << "the click reached the picker";
        EXPECT_EQ(t.Edit9.Text(), "г. Гатчина");
        GrabAs(t, "reference_trees_institutions");
        Form58->ToolButton2.UserClick();
    });
    // The modal window it stood over is gone; the picker stays on screen.
    QWidget* books = qthost::CurrentQtHost()->WidgetOf(Form14->TreeView3)->window();
    Settle(300);
    EXPECT_TRUE(books->isVisible());
    Form14->ToolButton2.UserClick();
    Settle(200);
    EXPECT_FALSE(books->isVisible());
    Form4->Hide();
}

}  // namespace
