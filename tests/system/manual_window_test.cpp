// "Руководство" under the real host on a machine whose desktop opens
// nothing: the manual comes up in a window of the program's own browser,
// its first page drawn with its pictures, and is grabbed for a person to
// look at (manual_first_page.png, manual_main_window_chapter.png).
#include <QImage>
#include <QWebEngineView>

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/forms.h"
#include "wardbook/shell/main_window.h"

namespace {

using qthost::ToQt;

class ManualWindow : public qttest::QtHostTest {
protected:
    testsupport::DataRoot root;
};

TEST_F(ManualWindow, TheManualButtonShowsTheManualsFirstPageWithItsPictures) {
    std::vector<QUrl> offered;
    host->ExternalOpener = [&](const QUrl& url) {
        offered.push_back(url);
        return false;
    };
    wardbook::CreateForms();
    wardbook::Form1->Show();
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(*wardbook::Form1)->isVisible(); }));
    wardbook::Form1->ToolButton11.UserClick();

    // The desktop was asked first, with the installed manual.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(offered[0].toLocalFile().endsWith(ToQt("/help/Руководство ВОП.htm")))
        << offered[0].toString().toStdString();
    ASSERT_TRUE(WaitFor([&] { return host->PageWindows().size() == 1; }));
    QWidget* window = host->PageWindows().front();
    auto* view = window->findChild<QWebEngineView*>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitFor([&] { return window->windowTitle() == ToQt("Руководство врача общей практики"); }))
        << window->windowTitle().toStdString();
    // Every picture of the page loaded, the first one (the main window) at its size.
    const QString pictures = QStringLiteral(
        "(() => { const all = Array.from(document.images);"
        " return document.readyState === 'complete' && all.length > 90 &&"
        " all.every(i => i.complete && i.naturalWidth > 0) ? all[0].naturalWidth : 0; })()");
    ASSERT_TRUE(WaitFor([&] { return RunJs(view->page(), pictures).toInt() > 0; }));
    const QImage mainWindow(QString::fromStdString(sys::NativePath(root.PathOf("help\\manual\\wardbook_TForm1.png"))));
    EXPECT_EQ(RunJs(view->page(), pictures).toInt(), mainWindow.width());
    const QString text = RunJs(view->page(), QStringLiteral("document.body.innerText")).toString();
    EXPECT_TRUE(text.startsWith(ToQt("Руководство врача общей практики"))) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains(ToQt("Главное окно \"Врач общей практики\""))) << text.left(400).toStdString();

    Settle(300);
    const std::string grab = "manual_first_page.png";
    ASSERT_TRUE(window->grab().save(QString::fromStdString(grab), "PNG"));
    ExpectDrawn(grab);
    // And the main window's chapter, its picture on screen.
    RunJs(view->page(), QStringLiteral("document.getElementsByName('wardbook_TForm1')[0].scrollIntoView()"));
    Settle(300);
    const std::string chapter = "manual_main_window_chapter.png";
    ASSERT_TRUE(window->grab().save(QString::fromStdString(chapter), "PNG"));
    ExpectDrawn(chapter);
}

}  // namespace
