// The edit page of a filled visit in the real browser engine: it loads,
// shows the record and grabs to a picture that is not blank.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <filesystem>
#include <memory>
#include <set>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_host_impl.h"
#include "platform/text/text.h"
#include "tests/wardbook_documents/visit_fixture.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/pages/visit_pages.h"

namespace {

class BrowserForm : public ui::TForm {
public:
    BrowserForm() : ui::TForm("TPageProbe", "Запись", 900, 700) {}
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};
};

std::unique_ptr<testsupport::DataRoot> MakeRoot() {
    // The installed folder gives the real stylesheet and icons when it is laid out.
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::path(WB_DIST_DIR) / "Base", ec))
        return std::make_unique<testsupport::DataRoot>();
    return std::make_unique<testsupport::DataRoot>(testsupport::kBare);
}

// Runs the event loop until the condition holds or the time (by default far
// beyond what a slow machine needs) is up.
bool WaitFor(const std::function<bool()>& done, int ms = 120000) {
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    tick.start(50);
    loop.exec();
    return done();
}

TEST(VisitEditPageOnScreen, ShowsTheFilledRecord) {
    qthost::TestApplication();
    auto root = MakeRoot();
    visittest::WriteVisitData(*root);
    root->WriteFile("Base\\sh_all\\main.css", root->ReadFile("Base\\main.css"));
    root->WriteLines("Basehtm\\2024\\0\\0\\date.txt", {"15.03.24"});
    root->WriteLines("Basehtm\\2024\\0\\0\\d.txt", visittest::FilledVisit());
    sys::SetTestClock(sys::EncodeDate(2024, 3, 15));

    {
        qthost::QtHost host;
        ui::Application->CreateForm(wardbook::Form110);
        wardbook::CaptionSetIndex = 0;
        wardbook::SelectedYearText = visittest::kYear;
        wardbook::SelectedEntryIndex = 0;
        wardbook::Form110->ComboBox2.SetItemIndex(0);
        wardbook::WriteVisitEditPage();

        BrowserForm form;
        form.Show();
        auto* view = qobject_cast<QWebEngineView*>(host.WidgetOf(form.WebBrowser1));
        ASSERT_NE(view, nullptr);
        bool loaded = false;
        QObject::connect(view, &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
        ASSERT_TRUE(form.WebBrowser1.Navigate(wardbook::EditPagePath()));
        ASSERT_TRUE(WaitFor([&] { return loaded; })) << "the page did not load";

        QString text;
        bool haveText = false;
        view->page()->toPlainText([&](const QString& t) {
            text = t;
            haveText = true;
        });
        ASSERT_TRUE(WaitFor([&] { return haveText; }));
        for (const char* shown : {"Запись от", "15.03.24", "Жалобы <b>сильные</b>", "Петров П.П.", "ОРВИ"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(sys::Cp1251ToUtf8(shown).c_str())))
                << sys::Cp1251ToUtf8(shown);
        }

        WaitFor([] { return false; }, 500);  // let the engine paint
        const std::string png = "wb-visit-edit-page.png";  // in the build tree
        ASSERT_TRUE(qthost::Grab(form, png));
        QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 20u) << "the grab looks blank";

        host.CloseAll();
        ui::Application->FreeForms();
    }
    sys::ClearTestClock();
}

}  // namespace
