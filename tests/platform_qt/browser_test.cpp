// The real browser engine under the model: Windows-1251 pages and framesets
// render, every link goes to OnBeforeNavigate2 decoded to Windows-1251, a
// cancelled one leaves the page, a modal editor can run inside the handler,
// anchors scroll, _blank goes to the desktop and nothing reaches the network.
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/demo_form/demo_form.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using qthost::ToQt;

class TFormEditor : public ui::TForm {
public:
    TFormEditor() : TForm("TFormEditor", "Жалобы", 360, 160) {
        Position = ui::poScreenCenter;
        ButtonOk.ModalResult = ui::mrOk;
    }
    ui::TMemo Memo1{this, "Memo1", ui::alClient};
    ui::TButton ButtonOk{this, "ButtonOk", "Вставить", ui::alBottom, 30};
};
TFormEditor* FormEditor = nullptr;

const char* kHead =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">";

class QtBrowser : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Write("index_main.htm", std::string(kHead) +
                                    "<title>Карта</title></head><frameset cols=\"30%,*\">"
                                    "<frame name=\"menu\" src=\"menu.htm\"><frame name=\"main\" src=\"main.htm\"></frameset></html>");
        Write("menu.htm", std::string(kHead) +
                              "</head><body><a id=\"cmd\" href=\"я^5^\">Жалобы</a><br>"
                              "<a id=\"go\" href=\"main2.htm\" target=\"main\">Осмотр</a></body></html>");
        Write("main.htm", std::string(kHead) + "</head><body>Содержимое карты</body></html>");
        Write("main2.htm", std::string(kHead) + "</head><body>Второй осмотр</body></html>");
        std::string filler;
        for (int i = 0; i < 200; ++i) filler += "<p>Строка " + std::to_string(i) + "</p>";
        Write("plain.htm", std::string(kHead) +
                               "<title>Приём</title></head><body><a id=\"cmd\" href=\"я^7^\">Диагноз</a> "
                               "<a id=\"next\" href=\"second.htm\">Дальше</a> "
                               "<a id=\"ext\" href=\"second.htm\" target=\"_blank\">Окно</a>" +
                               filler + "<a name=\"cont3\"></a><p>Конец</p></body></html>");
        Write("second.htm", std::string(kHead) + "<title>Второй</title></head><body>Второй</body></html>");

        ui::Application->CreateForm(demo::FormDemo);
        ui::Application->CreateForm(FormEditor);
        demo::FormDemo->WebBrowser1.OnBeforeNavigate2 = [this](const std::string& url, bool& cancel) {
            seen.push_back(url);
            if (url.find('^') != std::string::npos) {
                if (openEditor) results.push_back(FormEditor->ShowModal());
                cancel = true;
            }
        };
        demo::FormDemo->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host->WindowOf(*demo::FormDemo, false)));
        view = WidgetOf<QWebEngineView>(demo::FormDemo->WebBrowser1);
        ASSERT_NE(view, nullptr);
    }

    void Write(const char* name, const std::string& cp1251) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp1251.data(), static_cast<qint64>(cp1251.size()));
    }
    // The program path of a file of the page folder, as the programs write it.
    std::string Path(const char* name) const {
        return sys::ProgramPathOf(dir.path().toStdString()) + "\\" + name;
    }
    // What a click on a link to `name` hands to the handler.
    std::string Clicked(const std::string& name) const {
        return web::ProgramUrl(sys::ProgramPathOf(dir.path().toStdString()) + "/" + name);
    }
    QVariant Js(const char* js) { return RunJs(view->page(), QString::fromLatin1(js)); }
    bool Shows(const char* js, const QString& text) {
        return WaitFor([&] { return Js(js).toString().contains(text); });
    }
    void Open(const std::string& path) {
        ASSERT_TRUE(demo::FormDemo->WebBrowser1.Navigate(path));
    }

    QTemporaryDir dir;
    QWebEngineView* view = nullptr;
    std::vector<std::string> seen;
    std::vector<int> results;
    bool openEditor = false;
};

TEST_F(QtBrowser, FramesetRendersAndACommandLinkInAFrameIsCancelledWithThePageKept) {
    Open(Path("index_main.htm"));
    EXPECT_EQ(seen, std::vector<std::string>{Path("index_main.htm")});
    // Both frames are there and their Windows-1251 text reads right.
    ASSERT_TRUE(Shows("frames.length == 2 && frames[1].document.body ? frames[1].document.body.innerText : ''",
                      ToQt("Содержимое карты")));
    ASSERT_TRUE(Shows("frames[0].document.body ? frames[0].document.body.innerText : ''", ToQt("Жалобы")));
    seen.clear();

    Js("frames[0].document.getElementById('cmd').click()");
    ASSERT_TRUE(WaitFor([&] { return !seen.empty(); }));
    // Decoded (no %5E, no UTF-8 escapes) and in Windows-1251, as the page wrote it.
    EXPECT_EQ(seen.front(), Clicked("я^5^"));
    Settle(500);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(Js("frames[0].location.href").toString().endsWith(QStringLiteral("/menu.htm")));
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(dir.filePath("index_main.htm")));
    EXPECT_EQ(demo::FormDemo->WebBrowser1.LocationURL(), Path("index_main.htm"));

    // A link the handler lets go opens in its target frame; the frameset stays.
    seen.clear();
    Js("frames[0].document.getElementById('go').click()");
    ASSERT_TRUE(Shows("frames[1].document.body ? frames[1].document.body.innerText : ''", ToQt("Второй осмотр")));
    EXPECT_EQ(seen, std::vector<std::string>{Clicked("main2.htm")});
    EXPECT_EQ(demo::FormDemo->WebBrowser1.LocationURL(), Path("index_main.htm"));
}

TEST_F(QtBrowser, AModalEditorRunsInsideTheHandlerOfALinkClick) {
    Open(Path("plain.htm"));
    ASSERT_TRUE(Shows("document.title", ToQt("Приём")));
    seen.clear();
    openEditor = true;
    WhenModal([this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), ToQt("Жалобы"));
        QTest::mouseClick(WidgetOf<QPushButton>(FormEditor->ButtonOk), Qt::LeftButton);
    });
    Js("document.getElementById('cmd').click()");
    ASSERT_TRUE(WaitFor([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<int>{ui::mrOk});
    EXPECT_EQ(seen, std::vector<std::string>{Clicked("я^7^")});
    Settle(300);
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(dir.filePath("plain.htm")));
    EXPECT_EQ(demo::FormDemo->WebBrowser1.LocationURL(), Path("plain.htm"));

    // A plain link goes through the handler and becomes the page.
    seen.clear();
    Js("document.getElementById('next').click()");
    ASSERT_TRUE(Shows("document.title", ToQt("Второй")));
    EXPECT_EQ(seen, std::vector<std::string>{Clicked("second.htm")});
    EXPECT_EQ(demo::FormDemo->WebBrowser1.LocationURL(), Clicked("second.htm"));
}

TEST_F(QtBrowser, AnchorsScrollBlankLinksGoToTheDesktopAndNothingReachesTheNetwork) {
    // The program's navigation to an anchor of a rewritten page.
    Open(Path("plain.htm") + "#cont3");
    ASSERT_TRUE(WaitFor([&] { return Js("window.scrollY").toDouble() > 100; }));

    std::vector<QUrl> opened;
    host->ExternalOpener = [&](const QUrl& u) {
        opened.push_back(u);
        return true;
    };
    seen.clear();
    // A real click (a script's click may not open a window).
    Js("document.getElementById('ext').scrollIntoView()");
    const QVariantList box = Js("(function(){var r=document.getElementById('ext').getBoundingClientRect();"
                                "return [r.left + r.width / 2, r.top + r.height / 2];})()")
                                 .toList();
    ASSERT_EQ(box.size(), 2);
    QWidget* surface = view->focusProxy();
    ASSERT_NE(surface, nullptr);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
    ASSERT_TRUE(WaitFor([&] { return !opened.empty(); }));
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(dir.filePath("second.htm")));
    EXPECT_TRUE(seen.empty());
    // Scripts may not open windows.
    EXPECT_TRUE(Js("window.open('second.htm') === null").toBool());
    Settle(300);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(dir.filePath("plain.htm")));

    // A page asking a server for anything gets nothing through.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] { ++connections; });
    const std::string remote = "http://127.0.0.1:" + std::to_string(server.serverPort());
    Write("remote.htm", std::string(kHead) + "<title>Внешнее</title></head><body><img src=\"" + remote +
                            "/a.png\"><iframe src=\"" + remote + "/b.htm\"></iframe><script>fetch('" + remote +
                            "/c').catch(function(){});</script></body></html>");
    Open(Path("remote.htm"));
    ASSERT_TRUE(Shows("document.title", ToQt("Внешнее")));
    Settle(1500);
    EXPECT_EQ(connections, 0);
}

// A page from outside (a paper filed from a hospital) shows its text and
// nothing else: no script runs, no other file is read, no link leads
// anywhere, a new window neither, in the main frame or in a frame.
TEST_F(QtBrowser, APageFromOutsideRunsNoScriptReachesNoFileAndLeadsNowhere) {
    QImage pixel(4, 4, QImage::Format_RGB32);
    pixel.fill(Qt::green);
    ASSERT_TRUE(pixel.save(dir.filePath("pixel.png")));
    Write("red.css", "body { background: rgb(255, 0, 0); }");
    const std::string fileLink = QUrl::fromLocalFile(dir.filePath("second.htm")).toString().toStdString();
    Write("paper.htm", std::string(kHead) +
                           "<title>" + "Выписка" + "</title><script>document.title='ran';</script>"
                           "<link rel=\"stylesheet\" href=\"red.css\"></head>"
                           "<body onload=\"document.title='onload'\">Выписка из стационара"
                           "<img id=\"img\" src=\"pixel.png\"><img id=\"img2\" src=\"" +
                           QUrl::fromLocalFile(dir.filePath("pixel.png")).toString().toStdString() +
                           "\"><a id=\"cmd\" href=\"я^7^\">Диагноз</a> <a id=\"file\" href=\"" + fileLink +
                           "\">Файл</a> <a id=\"blank\" href=\"second.htm\" target=\"_blank\">Окно</a>"
                           "<meta http-equiv=\"refresh\" content=\"1;url=" + fileLink + "\"></body></html>");
    // The card's pages: a menu whose link opens the paper in the main frame,
    // and a frame that names the paper itself.
    Write("paper_menu.htm", std::string(kHead) +
                                "</head><body><a id=\"p\" href=\"paper.htm\" target=\"main\">Стационар</a></body></html>");
    Write("paper_frames.htm", std::string(kHead) +
                                  "<title>Рамки</title></head><frameset cols=\"20%,40%,*\"><frame name=\"menu\" "
                                  "src=\"paper_menu.htm\"><frame name=\"main\" src=\"main.htm\">"
                                  "<frame name=\"direct\" src=\"paper.htm\"></frameset></html>");
    web::SetForeignPageRule([](const std::string& path) {
        return path.size() >= 9 && path.compare(path.size() - 9, 9, "paper.htm") == 0;
    });
    std::vector<QUrl> opened;
    host->ExternalOpener = [&](const QUrl& u) {
        opened.push_back(u);
        return true;
    };

    Open(Path("paper.htm"));
    ASSERT_TRUE(Shows("document.body ? document.body.innerText : ''", ToQt("Выписка из стационара")));
    Settle(1500);  // past the page's refresh
    EXPECT_EQ(Js("document.title").toString(), ToQt("Выписка")) << "no script of the page ran";
    EXPECT_NE(Js("getComputedStyle(document.body).backgroundColor").toString(), QStringLiteral("rgb(255, 0, 0)"));
    EXPECT_EQ(Js("document.getElementById('img').naturalWidth").toInt(), 0);
    EXPECT_EQ(Js("document.getElementById('img2').naturalWidth").toInt(), 0);
    seen.clear();
    Js("document.getElementById('cmd').click()");
    Js("document.getElementById('file').click()");
    Js("document.getElementById('blank').scrollIntoView()");
    const QVariantList box = Js("(function(){var r=document.getElementById('blank').getBoundingClientRect();"
                                "return [r.left + r.width / 2, r.top + r.height / 2];})()")
                                 .toList();
    ASSERT_EQ(box.size(), 2);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
    Settle(1000);
    EXPECT_TRUE(seen.empty()) << seen.front();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(demo::FormDemo->WebBrowser1.LocationURL(), Path("paper.htm"));
    EXPECT_TRUE(Js("document.body.innerText").toString().contains(ToQt("Выписка из стационара")));

    // In a frame of the program's own frameset the paper opens by its link
    // the same way: its text is shown, out of the frameset's reach; a frame
    // that names it reads nothing.
    Open(Path("paper_frames.htm"));
    ASSERT_TRUE(Shows("document.title", ToQt("Рамки")));
    ASSERT_TRUE(Shows("frames.length == 3 && frames[0].document.body ? frames[0].document.body.innerText : ''",
                      ToQt("Стационар")));
    seen.clear();
    Js("frames[0].document.getElementById('p').click()");
    ASSERT_TRUE(WaitFor([&] {
        return Js("(function(){try{return frames[1].document.body.innerText;}catch(e){return 'closed';}})()")
                   .toString() == QStringLiteral("closed");
    })) << "the paper is no page of the program's own";
    EXPECT_EQ(seen, std::vector<std::string>{Clicked("paper.htm")});
    Settle(1500);
    EXPECT_EQ(demo::FormDemo->WebBrowser1.LocationURL(), Path("paper_frames.htm"));
    EXPECT_TRUE(opened.empty());
    qthost::Grab(*demo::FormDemo, "wardbook_outside_paper_in_frame.png");
    web::SetForeignPageRule(nullptr);
}

}  // namespace
