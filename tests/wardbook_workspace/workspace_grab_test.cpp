// The workspace as a real window: the tree beside a visit's edit page, and a
// click on a field link in the browser engine opening that field's editor.
#include <QImage>
#include <QWebEngineView>

#include <set>

#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/forms.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/workspace_selection.h"
#include "workspace_fixture.h"

namespace {

using qthost::ToQt;
using namespace wardbook;

class WorkspaceWindow : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        SelectedYearText.clear();
        SelectedEntryIndex = -1;
        Lines record = wstest::VisitRecord("боль в горле");
        root.WriteLines("Basehtm\\2024\\0\\0\\date.txt", {"12.03.24"});
        root.WriteLines("Basehtm\\2024\\0\\0\\d.txt", record);
        CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }
    using Lines = std::vector<std::string>;

    QString PageText() {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    }
    // Non-blank: many colours and enough dark pixels of text.
    static void ExpectDrawn(const std::string& path, const QSize& size) {
        QImage img(QString::fromStdString(path));
        ASSERT_FALSE(img.isNull()) << path;
        EXPECT_EQ(img.size(), size);
        std::set<QRgb> colours;
        int dark = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                colours.insert(img.pixel(x, y));
                dark += qGray(img.pixel(x, y)) < 100;
            }
        EXPECT_GT(colours.size(), 20u) << path;
        EXPECT_GT(dark, 500) << path;
    }

    testsupport::DataRoot root;
    QWebEngineView* view = nullptr;
};

TEST_F(WorkspaceWindow, ShowsAVisitEditPageAndAFieldLinkOpensItsEditor) {
    TForm4& w = *Form4;
    w.ActLoadTW();
    w.Show();
    QWidget* window = host->WindowOf(w);
    ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
    w.TreeView1.UserClickNode(w.TreeView1.FindPath({"Дневниковые записи", "Амбулаторные осмотры", "2024"}));
    w.TreeView1.UserClickNode(
        w.TreeView1.FindPath({"Дневниковые записи", "Амбулаторные осмотры", "2024", "Запись от 12.03.24"}));
    view = WidgetOf<QWebEngineView>(w.WebBrowser1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("боль в горле")); }));
    Settle(300);
    const std::string grab = "workspace_edit_page.png";
    ASSERT_TRUE(qthost::Grab(w, grab));
    ExpectDrawn(grab, window->size());

    // The complaints' link clicked in the page: the text editor comes up
    // with the field's text, and its insert reaches the record.
    std::string received;
    WhenModal([&](QWidget* editor) {
        EXPECT_EQ(editor->windowTitle(), ToQt(Form21->Caption()));
        received = Form21->Memo1.Text();
        Settle(200);
        qthost::Grab(*Form21, "workspace_text_editor.png");
        Form21->Memo1.SetText("боль в горле, кашель");
        Form21->ToolButton1.UserClick();
    });
    RunJs(view->page(), ToQt("document.querySelector('a[href=\"я^6^\"]').click()"));
    ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
    EXPECT_EQ(received, "боль в горле ");
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("боль в горле, кашель")); }));
    EXPECT_EQ(w.WebBrowser1.LocationURL(), root.PathOf("Base\\sh_all\\tmp_1.htm") + "#cont3");
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[8].substr(0, 20), "боль в горле, кашель");
    w.Hide();
}

}  // namespace
