// The studies and immunization windows on screen, opened from the workspace
// tree on a card with dates and vaccinations, and the study summary page in
// the browser engine, grabbed for a person to look at.
#include <QImage>
#include <QWebEngineView>

#include <set>

#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/immunization_form.h"
#include "wardbook/documents/studies_form.h"
#include "wardbook/forms.h"
#include "wardbook/shell/workspace_form.h"

namespace {

using qthost::ToQt;
using namespace wardbook;

class StudiesWindows : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        root.WriteLines("Basehtm\\ii_5_.txt", {"12.03.24", "14.03.24"});
        root.WriteLines("Basehtm\\ii_8_.txt", {"10.01.24"});
        root.WriteLines("Basehtm\\im_1.txt", {"05.10.23", "01.06.23"});
        root.WriteLines("Basehtm\\im_2.txt", {"I вакцинация", "ревакцинация"});
        root.WriteLines("Basehtm\\im_3.txt", {"грипп", "столбняк"});
        CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }
    // Many colours and enough dark pixels of text.
    static void ExpectDrawn(const std::string& path) {
        QImage img(QString::fromStdString(path));
        ASSERT_FALSE(img.isNull()) << path;
        std::set<QRgb> colours;
        int dark = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                colours.insert(img.pixel(x, y));
                dark += qGray(img.pixel(x, y)) < 100;
            }
        EXPECT_GT(colours.size(), 10u) << path;
        EXPECT_GT(dark, 300) << path;
    }
    void ClickNode(const std::string& text) {
        Form4->TreeView1.UserClickNode(Form4->TreeView1.FindPath({text}));
    }
    testsupport::DataRoot root;
};

TEST_F(StudiesWindows, StudiesAndImmunizationComeUpFromTheTree) {
    TForm4& w = *Form4;
    w.ActLoadTW();
    w.Show();
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(w)->isVisible(); }));

    bool studiesShown = false;
    WhenModal([&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), ToQt("Исследования"));
        Form77->ListBox1.UserClickItem(5);
        Settle(300);
        studiesShown = qthost::Grab(*Form77, "studies_form.png");
        Form77->ToolButton1.UserClick();
    });
    ClickNode("Исследования");
    ASSERT_TRUE(WaitFor([&] { return studiesShown; }));
    EXPECT_EQ(Form77->CheckListBox1.Count(), 2);
    ExpectDrawn("studies_form.png");

    bool immunizationShown = false;
    WhenModal([&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), ToQt("Иммунизация"));
        Form78->ListBox4.UserClickItem(1);
        Settle(300);
        immunizationShown = qthost::Grab(*Form78, "immunization_form.png");
        Form78->ToolButton1.UserClick();
    });
    ClickNode("Иммунизация");
    ASSERT_TRUE(WaitFor([&] { return immunizationShown; }));
    EXPECT_EQ(Form78->Edit3.Text(), "столбняк");
    ExpectDrawn("immunization_form.png");
    w.Hide();
}

TEST_F(StudiesWindows, TheSummaryOfStudiesShowsItsPage) {
    bool grabbed = false;
    WhenModal([&](QWidget*) {
        Form76->ToolButton2.UserClick();  // "Найти"
        auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(Form76->WebBrowser1));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitFor([&] {
            return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''"))
                .toString()
                .contains(ToQt("Количественная таблица"));
        }));
        Settle(300);
        grabbed = qthost::Grab(*Form76, "studies_summary.png");
        Form76->ToolButton1.UserClick();
    });
    Form4->ToolButton17.UserClick();
    ASSERT_TRUE(WaitFor([&] { return grabbed; }));
    ExpectDrawn("studies_summary.png");
}

}  // namespace
