// What a doctor sees of the host's windows: popups stand over the window
// they were opened from and answer Escape and Return; the program's own page
// window prints and closes, also while a modal run is open; a page from
// outside, or one that leads to it, never goes to the desktop's handler.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWebEngineView>

#include <algorithm>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "platform/web/page_reader.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using qthost::ToQt;

class TFormOpener : public ui::TForm {
public:
    TFormOpener() : TForm("TFormOpener", "Рабочая область", 600, 400) {}
    ui::TLabel Label1{this, "Label1", "Внимание!!!", ui::alTop, 30};
    ui::TButton Button1{this, "Button1", "Открыть"};
};
// "Время": a popup with no button at all.
class TFormTime : public ui::TForm {
public:
    TFormTime() : TForm("TFormTime", "Время", 260, 120) {}
    ui::TEdit Edit1{this, "Edit1"};
};
class TFormAnswer : public ui::TForm {
public:
    TFormAnswer() : TForm("TFormAnswer", "Вопрос", 300, 140) {
        ButtonOk.ModalResult = ui::mrOk;
        ButtonOk.Default = true;
    }
    ui::TLabel Label1{this, "Label1", "Сохранить?"};
    ui::TButton ButtonOk{this, "ButtonOk", "Да"};
};
class TFormBrowser : public ui::TForm {
public:
    TFormBrowser() : TForm("TFormBrowser", "Рабочая область", 600, 400) {}
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};
};
TFormOpener* FormOpener = nullptr;
TFormTime* FormTime = nullptr;
TFormAnswer* FormAnswer = nullptr;

class DoctorView : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        ui::Application->CreateForm(FormOpener);
        ui::Application->CreateForm(FormTime);
        ui::Application->CreateForm(FormAnswer);
        FormOpener->Show();
        opener = host->WindowOf(*FormOpener, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opener));
        opener->move(100, 80);  // not the screen's middle
    }
    std::string ProgramPath(const QString& name) const { return sys::ProgramPathOf(dir.filePath(name).toStdString()); }
    void Write(const QString& name, const std::string& text) const {
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    // The centre of one window lies on the other's.
    static void ExpectCentredOver(const QWidget* window, const QWidget* under) {
        const QPoint d = window->frameGeometry().center() - under->frameGeometry().center();
        EXPECT_LE(std::abs(d.x()), 2) << window->windowTitle().toStdString();
        EXPECT_LE(std::abs(d.y()), 2) << window->windowTitle().toStdString();
    }
    QTemporaryDir dir;
    QWidget* opener = nullptr;
};

TEST_F(DoctorView, PopupsStandOverTheirOpenerAndAnswerEscapeAndReturn) {
    // "Время" has no button: Escape closes it as its close box does.
    WhenModal([this](QWidget* w) {
        ExpectCentredOver(w, opener);
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    });
    EXPECT_EQ(FormTime->ShowModal(), ui::mrCancel);
    EXPECT_FALSE(host->WindowOf(*FormTime, false)->isVisible());
    // Return presses the default button.
    WhenModal([this](QWidget* w) {
        ExpectCentredOver(w, opener);
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    });
    EXPECT_EQ(FormAnswer->ShowModal(), ui::mrOk);
    // A label centred as its form says.
    FormOpener->Label1.Alignment = ui::taCenter;
    FormOpener->Label1.SetCaption("Внимание!!!");
    host->Flush();
    EXPECT_TRUE(WidgetOf<QLabel>(FormOpener->Label1)->alignment().testFlag(Qt::AlignHCenter));
}

// Without a desktop handler a page opens in the program's own window: in
// front of and centred over the modal run that opened it, taking input
// while that run goes on, and it prints (Ctrl+P or "Печать") and closes.
TEST_F(DoctorView, ThePageWindowPrintsAndClosesWhileAModalRunIsOpen) {
    Write(QStringLiteral("dnevnic_0_.htm"),
          "<html><head><meta charset=\"windows-1251\"><title>Запись</title></head><body>"
          "<h2>Осмотр врача общей практики</h2><p>Жалобы на головную боль.</p></body></html>");
    host->ExternalOpener = [](const QUrl&) { return false; };
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("wb-page-window-%1.pdf").arg(QCoreApplication::applicationPid()));
    QFile::remove(pdf);
    // The opener in the screen's middle: the page window, larger than the
    // modal run's, has room to stand centred over it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    opener->move(screen.center() - opener->rect().center());
    QWidget* window = nullptr;
    bool printed = false;
    bool dialogCame = false;
    WhenModal([&](QWidget* modal) {
        EXPECT_TRUE(host->ShellOpen(ProgramPath(QStringLiteral("dnevnic_0_.htm")), "open"));
        ASSERT_EQ(host->PageWindows().size(), 1u);
        window = host->PageWindows().front();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ExpectCentredOver(window, modal);
        auto* view = window->findChild<QWebEngineView*>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitFor([&] {
            return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''"))
                .toString()
                .contains(ToQt("Жалобы"));
        }));
        QStringList buttons;
        for (QAction* a : window->findChild<QToolBar*>()->actions()) buttons << a->text();
        EXPECT_EQ(buttons, (QStringList{ToQt("Печать"), ToQt("Закрыть")}));
        QObject::connect(view, &QWebEngineView::printFinished, view, [&](bool ok) { printed = ok; },
                         Qt::SingleShotConnection);
        // Ctrl+P through the window system, as a blocked window would not get it.
        QTimer::singleShot(0, [&, window] {
            WhenModalOf<QPrintDialog>([&](QPrintDialog* dialog) {
                dialogCame = true;
                EXPECT_EQ(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A4);
                if (QScreen* s = QGuiApplication::primaryScreen()) s->grabWindow(0).save("wb-page-window-printing.png");
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setOutputFileName(pdf);
                dialog->done(QDialog::Accepted);
            });
            QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        });
        ASSERT_TRUE(WaitFor([&] { return printed; }, kNoLimit)) << "nothing was printed";
        window->grab().save("wb-page-window.png");  // in the build tree
        // "Закрыть".
        window->findChild<QToolBar*>()->actions().back()->trigger();
        EXPECT_TRUE(WaitFor([&] { return host->PageWindows().empty(); }));
        modal->close();
    });
    FormTime->ShowModal();
    EXPECT_TRUE(dialogCame);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595")) << "not an A4 sheet";
    file.close();
    QFile::remove(QStringLiteral("wb-page-window.pdf"));
    QFile::copy(pdf, QStringLiteral("wb-page-window.pdf"));
    QFile::remove(pdf);
}

// A card's pages lead to its imported discharge papers: they open in the
// program's own browser, never with the desktop's handler, where the papers'
// scripts would run; a paper itself likewise. Other pages still go to the desktop.
TEST_F(DoctorView, PagesThatLeadToPagesFromOutsideStayInTheProgramsBrowser) {
    Write(QStringLiteral("card/index_main.htm"),
          "<html><frameset cols=\"30%,*\"><frame src=\"menu.htm\"><frame src=\"top.htm\"></frameset></html>");
    Write(QStringLiteral("card/menu.htm"),
          "<html><body><a href=\"a^1^\">cmd</a><a href=\"#x\">x</a><a href=\"2024/16/dnevnic_0_.htm\" "
          "target=\"main\">paper</a></body></html>");
    Write(QStringLiteral("card/top.htm"), "<html><body>top</body></html>");
    Write(QStringLiteral("card/2024/16/dnevnic_0_.htm"),
          "<html><body><script>document.title='ran'</script>paper</body></html>");
    Write(QStringLiteral("card/plain.htm"), "<html><body><a href=\"top.htm\">top</a></body></html>");
    web::SetForeignPageRule([](const std::string& path) { return path.find("\\16\\dnevnic_") != std::string::npos; });
    std::vector<QUrl> offered;
    host->ExternalOpener = [&](const QUrl& u) {
        offered.push_back(u);
        return true;
    };
    EXPECT_TRUE(web::LeadsToForeignPage(ProgramPath(QStringLiteral("card/index_main.htm"))));
    EXPECT_FALSE(web::LeadsToForeignPage(ProgramPath(QStringLiteral("card/plain.htm"))));
    EXPECT_TRUE(web::LeadsToForeignPage(ProgramPath(QStringLiteral("card/plain.htm")), 0));

    EXPECT_TRUE(host->ShellOpen(ProgramPath(QStringLiteral("card/index_main.htm")), "open"));
    EXPECT_TRUE(host->ShellOpen(ProgramPath(QStringLiteral("card/2024/16/dnevnic_0_.htm")), "open"));
    EXPECT_TRUE(offered.empty());
    ASSERT_EQ(host->PageWindows().size(), 2u);
    auto* paper = host->PageWindows().back()->findChild<QWebEngineView*>();
    EXPECT_TRUE(WaitFor([&] {
        return RunJs(paper->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString() ==
               QStringLiteral("paper");
    }));
    EXPECT_NE(RunJs(paper->page(), QStringLiteral("document.title")).toString(), QStringLiteral("ran"));
    EXPECT_TRUE(host->ShellOpen(ProgramPath(QStringLiteral("card/plain.htm")), "open"));
    EXPECT_EQ(offered.size(), 1u);
    web::SetForeignPageRule(nullptr);
}

// The edit page is written again under one name for every document: a
// page shown without an anchor opens at its top, not where the last was.
TEST_F(DoctorView, APageShownWithoutAnAnchorOpensAtItsTop) {
    std::string tall = "<html><body>";
    for (int i = 0; i < 200; ++i) tall += "<p>Строка " + std::to_string(i) + "</p>";
    Write(QStringLiteral("tmp_1.htm"), tall + "<a name=\"cont3\">Раздел</a></body></html>");
    TFormBrowser form;
    form.Show();
    auto* view = WidgetOf<QWebEngineView>(form.WebBrowser1);
    ASSERT_NE(view, nullptr);
    const auto scrolled = [&] { return RunJs(view->page(), QStringLiteral("window.scrollY")).toInt(); };
    const auto shown = [&](const std::string& url) {
        bool loaded = false;
        QObject::connect(view->page(), &QWebEnginePage::loadFinished, view, [&](bool) { loaded = true; },
                         Qt::SingleShotConnection);
        form.WebBrowser1.Navigate(url);
        ASSERT_TRUE(WaitFor([&] { return loaded; }, kNoLimit));
    };
    const std::string page = ProgramPath(QStringLiteral("tmp_1.htm"));
    shown(page + "#cont3");
    ASSERT_TRUE(WaitFor([&] { return scrolled() > 1000; }, kNoLimit)) << "the anchor scrolls";
    shown(page);
    EXPECT_TRUE(WaitFor([&] { return scrolled() == 0; })) << scrolled();
    form.Hide();
}

}  // namespace
