// The workstation in the Qt host on one ambulatory visit of 12.03.24 (the
// clock on 15.03.2024), with the workspace shown on that visit's edit page.
#pragma once

#include <QWebEngineView>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/forms.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/workspace_selection.h"
#include "workspace_fixture.h"

namespace wstest {

class WorkspaceWindowTest : public qttest::QtHostTest {
protected:
    using Lines = std::vector<std::string>;

    // The visit's record: the complaints only, unless a test gives more.
    virtual Lines VisitLines() const { return VisitRecord("боль в горле"); }

    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        wardbook::SelectedYearText.clear();
        wardbook::SelectedEntryIndex = -1;
        root.WriteLines("Basehtm\\2024\\0\\0\\date.txt", {"12.03.24"});
        root.WriteLines("Basehtm\\2024\\0\\0\\d.txt", VisitLines());
        wardbook::CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }

    // The workspace on screen, the visit chosen in its tree; view is the
    // browser engine that shows the edit page.
    QWidget* ShowVisitPage() {
        wardbook::TForm4& w = *wardbook::Form4;
        w.ActLoadTW();
        w.Show();
        QWidget* window = host->WindowOf(w);
        EXPECT_TRUE(WaitFor([&] { return window->isVisible(); }));
        w.TreeView1.UserClickNode(w.TreeView1.FindPath({"Дневниковые записи", "Амбулаторные осмотры", "2024"}));
        w.TreeView1.UserClickNode(
            w.TreeView1.FindPath({"Дневниковые записи", "Амбулаторные осмотры", "2024", "Запись от 12.03.24"}));
        view = WidgetOf<QWebEngineView>(w.WebBrowser1);
        EXPECT_NE(view, nullptr);
        return window;
    }
    QString PageText() {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    }
    // Clicks a link of the page as the doctor does; the modal window it
    // opens is grabbed, then the steps close it.
    void ClickAndGrab(const std::string& href, ui::TForm& form, const std::string& grab,
                      const std::function<void()>& steps) {
        bool done = false;
        WhenModal([&](QWidget*) {
            Settle(300);
            EXPECT_TRUE(qthost::Grab(form, grab));
            ExpectDrawn(grab);
            steps();
            done = true;
        });
        RunJs(view->page(), qthost::ToQt("document.querySelector('a[href=\"" + href + "\"]').click()"));
        ASSERT_TRUE(WaitFor([&] { return done; })) << href;
        ASSERT_TRUE(WaitFor([&] { return !form.Visible(); })) << href;
    }
    bool PageHas(const std::string& href) {
        return RunJs(view->page(), qthost::ToQt("!!document.querySelector('a[href=\"" + href + "\"]')")).toBool();
    }
    void ClickLink(const std::string& href) {
        ASSERT_TRUE(WaitFor([&] { return PageHas(href); })) << href;
        RunJs(view->page(), qthost::ToQt("document.querySelector('a[href=\"" + href + "\"]').click()"));
    }
    // The editor of the link grabbed once it is up, then played by `play`;
    // returns when it has closed and the page it wrote is loaded.
    void Open(const std::string& href, ui::TForm& form, const std::function<void()>& play) {
        bool done = false;
        WhenModal([&](QWidget* shown) {
            Settle(300);
            EXPECT_EQ(shown->windowTitle(), qthost::ToQt(form.Caption()));
            play();
            done = true;
        });
        ClickLink(href);
        ASSERT_TRUE(WaitFor([&] { return done; })) << href;
        ASSERT_TRUE(WaitFor([&] { return !form.InModal(); })) << href;
        ASSERT_TRUE(WaitFor([&] {
            return RunJs(view->page(), QStringLiteral("document.readyState")).toString() == "complete";
        }));
        Settle(200);
    }

    testsupport::DataRoot root;
    QWebEngineView* view = nullptr;
};

}  // namespace wstest
