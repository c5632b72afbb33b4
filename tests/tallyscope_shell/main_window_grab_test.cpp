// The analytics main window on a real screen (offscreen platform): shown
// with its tree, tool bar and help page, and grabbed as a picture.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_host_impl.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/support/data_root.h"

namespace {

void Pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

TEST(TallyscopeWindow, MainWindowIsShownAndGrabbed) {
    qthost::TestApplication();
    testsupport::DataRoot root;
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    {
        qthost::QtHost host;
        tallyscope::CreateForms();
        tallyscope::Form1->Show();
        tallyscope::Form1->TreeView1.FullExpand();
        Pump(2500);  // the help page loads in the browser engine

        const std::string picture = "tallyscope_main_window.png";  // in the build tree only
        ASSERT_TRUE(qthost::Grab(*tallyscope::Form1, picture));
        QImage image(QString::fromLocal8Bit(picture.c_str()));
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 600);
        EXPECT_GE(image.height(), 400);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 10);  // not a blank window

        // Every node of the tree shows its whole text, the longest included.
        auto* tree = qobject_cast<QTreeWidget*>(host.WidgetOf(tallyscope::Form1->TreeView1));
        ASSERT_NE(tree, nullptr);
        const QFontMetrics fm(tree->font());
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QRect rect = tree->visualItemRect(*it);
            EXPECT_LE(rect.left() + fm.horizontalAdvance((*it)->text(0)), tree->viewport()->width())
                << (*it)->text(0).toStdString();
        }

        // Every button of the tool bar shows its caption under an icon.
        for (ui::TToolButton* button : {&tallyscope::Form1->ToolButton1, &tallyscope::Form1->ToolButton2,
                                        &tallyscope::Form1->ToolButton3, &tallyscope::Form1->ToolButton46}) {
            auto* widget = qobject_cast<QToolButton*>(host.WidgetOf(*button));
            ASSERT_NE(widget, nullptr) << button->Name;
            EXPECT_FALSE(widget->icon().isNull()) << button->Name;
            EXPECT_EQ(widget->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << button->Name;
        }

        // The selection editor with a period list, as "Выборка" leaves it.
        root.WriteLines("stat_all\\tallyscope\\Base\\de\\0.txt", {"01.01.07", "01.04.07"});
        root.WriteLines("stat_all\\tallyscope\\Base\\de\\1.txt", {"31.03.07", "30.06.07"});
        tallyscope::ReportCode = "de";
        tallyscope::Form2->PrepareFor("Дети");
        tallyscope::Form2->CheckListBox1.SetChecked(1, true);
        tallyscope::Form2->Show();
        Pump(500);
        const std::string editor = "tallyscope_selection_editor.png";
        ASSERT_TRUE(qthost::Grab(*tallyscope::Form2, editor));
        EXPECT_FALSE(QImage(QString::fromLocal8Bit(editor.c_str())).isNull());

        // A kind never run has no index page yet: the browser names the
        // page in Russian instead of the engine's error page.
        tallyscope::TForm1& main = *tallyscope::Form1;
        for (int i = 0; i < main.TreeView1.Items().Count(); ++i)
            if (main.TreeView1.Items()[i]->Text() == "Дети") main.TreeView1.UserClickNode(main.TreeView1.Items()[i]);
        auto* view = qobject_cast<QWebEngineView*>(host.WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);
        QString text;
        QElapsedTimer clock;
        clock.start();
        while (!text.startsWith(qthost::ToQt("Страница не найдена")) && clock.elapsed() < 120000) {
            bool done = false;
            view->page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                        QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
                                            text = v.toString();
                                            done = true;
                                        });
            while (!done && clock.elapsed() < 120000) Pump(50);
        }
        EXPECT_TRUE(text.startsWith(qthost::ToQt("Страница не найдена"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("anal_report_de_.htm"))) << text.toStdString();

        // The busy window is a tool window: its title bar has the close box alone.
        tallyscope::BusyShow();
        qthost::FormWindow* busy = host.WindowOf(*tallyscope::Form3, false);
        ASSERT_NE(busy, nullptr);
        EXPECT_FALSE(busy->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(busy->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(busy->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        tallyscope::BusyClose();

        host.CloseAll();
        ui::Application->FreeForms();
    }
}
