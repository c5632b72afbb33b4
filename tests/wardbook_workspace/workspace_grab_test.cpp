// The workspace as a real window: the tree beside a visit's edit page, and a
// click on a field link in the browser engine opening that field's editor.
#include <QImage>
#include <QWebEngineView>

#include <set>

#include "platform/qt/qt_host.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/editors/text_editor_form.h"
#include "workspace_window.h"

namespace {

using qthost::ToQt;
using namespace wardbook;

class WorkspaceWindow : public wstest::WorkspaceWindowTest {
protected:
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
};

TEST_F(WorkspaceWindow, ShowsAVisitEditPageAndAFieldLinkOpensItsEditor) {
    TForm4& w = *Form4;
    QWidget* window = ShowVisitPage();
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
