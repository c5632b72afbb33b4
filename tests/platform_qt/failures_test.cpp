// The host when something cannot be done as asked: a modal run of a form
// with nothing to show, a form opened again while it is up, the title-bar
// buttons of each border style, a page the program expected that is not
// there, a page or document no desktop handler takes.
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using qthost::ToQt;

// A form whose unit is still to come: no control at all.
class TFormEmpty : public ui::TForm {
public:
    TFormEmpty() : TForm("TFormEmpty") {}
};
TFormEmpty* FormEmpty = nullptr;

// A window that opens the empty form, and itself again, from its buttons.
class TFormOpens : public ui::TForm {
public:
    TFormOpens() : TForm("TFormOpens", "Разработка документов", 420, 200) {
        Button1.OnClick = [this] { results.push_back(FormEmpty->ShowModal()); };
        Button2.OnClick = [this] { results.push_back(ShowModal()); };
    }
    ui::TButton Button1{this, "Button1", "Планы"};
    ui::TButton Button2{this, "Button2", "Ещё раз"};
    std::vector<int> results;
};
TFormOpens* FormOpens = nullptr;

class TFormPage : public ui::TForm {
public:
    TFormPage() : TForm("TFormPage", "Карточка", 640, 420) {}
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};
};
TFormPage* FormPage = nullptr;

// A sizeable window opened modally from the buttons of another.
class TFormPopup : public ui::TForm {
public:
    TFormPopup() : TForm("TFormPopup", "Диагноз", 300, 160) {}
    ui::TButton Button1{this, "Button1", "Вставить"};
};
TFormPopup* FormPopup = nullptr;

class QtFailures : public qttest::QtHostTest {
protected:
    // Program path and shown path ("\\" throughout) of a file of the folder.
    std::string ProgramPath(const QString& name) const { return sys::ProgramPathOf(dir.filePath(name).toStdString()); }
    QString Shown(const QString& name) const {
        std::string p = ProgramPath(name);
        std::replace(p.begin(), p.end(), '/', '\\');
        return ToQt(p);
    }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The text of the next message box, which is then closed.
    void CatchMessage(QString& text) {
        WhenModal([&text](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) text = box->text();
            w->close();
        });
    }
    static QString TextOf(QWebEngineView* view) {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    }
    QTemporaryDir dir;
};

// A run of a form that has nothing to show is never entered: the doctor is
// told in Russian and the window under it stays usable, however often he
// asks; the same window asked for again while it is up starts no second run
// and says nothing; its title-bar close box then ends its run.
TEST_F(QtFailures, AModalRunAlwaysEnds) {
    ui::Application->CreateForm(FormEmpty);
    ui::Application->CreateForm(FormOpens);
    std::vector<QString> told;
    auto answer = [&] {
        WhenModal([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                told.push_back(box->text());
                box->buttons().front()->click();
            }
        });
    };
    QTimer::singleShot(200, [&] {
        answer();
        QTest::mouseClick(WidgetOf<QPushButton>(FormOpens->Button1), Qt::LeftButton);
        answer();
        QTest::mouseClick(WidgetOf<QPushButton>(FormOpens->Button1), Qt::LeftButton);
        QTest::mouseClick(WidgetOf<QPushButton>(FormOpens->Button2), Qt::LeftButton);
        host->WindowOf(*FormOpens, false)->close();  // the title-bar close box
    });
    QTimer::singleShot(60000, [] {
        if (FormOpens->InModal()) {
            ADD_FAILURE() << "the modal run did not end";
            FormOpens->AbandonModalRun();
        }
    });
    EXPECT_EQ(FormOpens->ShowModal(), ui::mrCancel);
    EXPECT_EQ(told, (std::vector<QString>{ToQt("Это окно программы ещё не готово."),
                                          ToQt("Это окно программы ещё не готово.")}));
    EXPECT_EQ(FormOpens->results, (std::vector<int>{ui::mrCancel, ui::mrCancel, ui::mrCancel}));
    EXPECT_FALSE(FormEmpty->InModal());
    EXPECT_FALSE(FormEmpty->Visible());
    EXPECT_EQ(ui::ActiveModalForm(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A modal run stands over the window that opened it, as a dialog of that
// window, so a window manager keeps it on top of its opener (a link's editor
// over the workspace); the run over, it is a window of its own again with its
// title-bar buttons, and the host frees every window once.
TEST_F(QtFailures, AModalRunStandsOverItsOpener) {
    ui::Application->CreateForm(FormOpens);
    ui::Application->CreateForm(FormPopup);
    FormOpens->Button1.OnClick = [] { FormPopup->ShowModal(); };
    qthost::FormWindow* opener = nullptr;
    bool checked = false;
    QTimer::singleShot(200, [&] {
        opener = host->WindowOf(*FormOpens, false);
        WhenModal([&](QWidget* w) {
            qthost::FormWindow* popup = host->WindowOf(*FormPopup, false);
            if (w != popup) return;
            EXPECT_EQ(popup->parentWidget(), opener);
            EXPECT_TRUE(popup->isWindow());
            EXPECT_EQ(popup->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
            EXPECT_TRUE(popup->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            ASSERT_NE(popup->windowHandle(), nullptr);
            EXPECT_EQ(popup->windowHandle()->transientParent(), opener->windowHandle());
            checked = true;
            popup->close();
        });
        QTest::mouseClick(WidgetOf<QPushButton>(FormOpens->Button1), Qt::LeftButton);
        EXPECT_TRUE(checked);
        EXPECT_EQ(host->WindowOf(*FormPopup, false)->parentWidget(), nullptr);
        opener->close();
    });
    QTimer::singleShot(60000, [] {
        if (FormOpens->InModal()) {
            ADD_FAILURE() << "the modal run did not end";
            FormOpens->AbandonModalRun();
        }
    });
    FormOpens->ShowModal();
    EXPECT_TRUE(checked);
    host->CloseAll();
}

// Tool windows and dialogs have the close box alone; other windows also
// minimise and maximise.
TEST_F(QtFailures, TitleBarButtonsFollowTheBorderStyle) {
    struct Case {
        ui::TFormBorderStyle style;
        bool minMax;
        bool close;
    } cases[] = {{ui::bsToolWindow, false, true}, {ui::bsSizeToolWin, false, true}, {ui::bsDialog, false, true},
                 {ui::bsSizeable, true, true},    {ui::bsSingle, true, true},       {ui::bsNone, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        TFormOpens form;
        form.BorderStyle = c.style;
        form.Show();
        qthost::FormWindow* w = host->WindowOf(form, false);
        ASSERT_NE(w, nullptr);
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minMax);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.minMax);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
        form.Hide();
        host->CloseAll();
    }
}

// A page the program expected and cannot find shows a short Russian page
// naming the file; the engine itself speaks Russian.
TEST_F(QtFailures, AMissingPageIsNamedInRussian) {
    ui::Application->CreateForm(FormPage);
    Write(QStringLiteral("main.htm"), "<html><body>page</body></html>");
    FormPage->WebBrowser1.Navigate(ProgramPath(QStringLiteral("main.htm")));
    FormPage->Show();
    auto* view = WidgetOf<QWebEngineView>(FormPage->WebBrowser1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitFor([&] { return TextOf(view) == QStringLiteral("page"); }));
    EXPECT_TRUE(RunJs(view->page(), QStringLiteral("navigator.language")).toString().startsWith(QStringLiteral("ru")));

    FormPage->WebBrowser1.Navigate(ProgramPath(QStringLiteral("index_main.htm")));
    const QString expected = ToQt("Страница не найдена\n\nФайл ") + Shown(QStringLiteral("index_main.htm")) +
                             ToQt(" не найден.");
    EXPECT_TRUE(WaitFor([&] { return TextOf(view) == expected; })) << TextOf(view).toStdString();
    Settle(200);
    EXPECT_TRUE(qthost::Grab(*FormPage, "missing_page.png"));
    // A frame of a card's frameset that is not there: the engine's own page, in Russian.
    Write(QStringLiteral("frames.htm"),
          "<html><frameset cols=\"30%,70%\"><frame src=\"main.htm\"><frame src=\"main_1.htm\"></frameset></html>");
    FormPage->WebBrowser1.Navigate(ProgramPath(QStringLiteral("frames.htm")));
    EXPECT_TRUE(WaitFor([&] {
        return RunJs(view->page(), QStringLiteral("document.querySelectorAll('frame')[1].src.indexOf('data:') == 0"))
            .toBool();
    }));
    EXPECT_FALSE(RunJs(view->page(), QStringLiteral("document.querySelectorAll('frame')[0].src.indexOf('data:') == 0"))
                     .toBool());
    Settle(300);
    EXPECT_TRUE(qthost::Grab(*FormPage, "missing_frame.png"));
    // A page loaded past the program that fails shows the same Russian page
    // (the engine's own error page is written by scripts, which pages do not run).
    view->load(QUrl::fromLocalFile(dir.filePath(QStringLiteral("nowhere.htm"))));
    EXPECT_TRUE(WaitFor([&] { return TextOf(view).contains(ToQt("Страница не найдена")); }))
        << TextOf(view).toStdString();
    EXPECT_TRUE(TextOf(view).contains(QStringLiteral("nowhere.htm"))) << TextOf(view).toStdString();
    FormPage->Hide();
}

// Without a desktop handler a page opens in a window of the program's own
// browser; anything else, and a file that is not there, is explained.
TEST_F(QtFailures, WhatNoDesktopHandlerOpensIsShownOrExplained) {
    std::vector<QUrl> offered;
    host->ExternalOpener = [&](const QUrl& u) {
        offered.push_back(u);
        return false;
    };
    Write(QStringLiteral("dnevnic_0_.htm"),
          ToQt("<html><head><title>Запись</title></head><body>Запись от 12.03.24 <a id=\"l\" "
               "href=\"gone.htm\">дальше</a></body></html>")
              .toLocal8Bit());
    Write(QStringLiteral("Руководство ВОП.doc"), "doc");

    EXPECT_TRUE(host->ShellOpen(ProgramPath(QStringLiteral("dnevnic_0_.htm")), "open"));
    ASSERT_EQ(host->PageWindows().size(), 1u);
    QWidget* window = host->PageWindows().front();
    auto* view = window->findChild<QWebEngineView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(WaitFor([&] { return TextOf(view).startsWith(ToQt("Запись от 12.03.24")); }));
    EXPECT_TRUE(WaitFor([&] { return window->windowTitle() == ToQt("Запись"); }));
    // Its links are its own; one to a page that is not there says so.
    RunJs(view->page(), QStringLiteral("document.getElementById('l').click()"));
    EXPECT_TRUE(WaitFor([&] { return TextOf(view).endsWith(ToQt(" не найден.")); })) << TextOf(view).toStdString();
    EXPECT_TRUE(TextOf(view).contains(Shown(QStringLiteral("gone.htm"))));

    struct Case {
        std::string target;
        QString said;
    } cases[] = {
        {ProgramPath(QStringLiteral("Руководство ВОП.doc")),
         ToQt("Не удалось открыть файл ") + Shown(QStringLiteral("Руководство ВОП.doc")) +
             ToQt(": на этом компьютере нет программы, которая открывает такие файлы.")},
        {"http://www.quendra.example",
         ToQt("Не удалось открыть адрес http://www.quendra.example: на этом компьютере нет браузера для страниц "
              "Интернета.")},
        {ProgramPath(QStringLiteral("index_main.htm")),
         ToQt("Файл ") + Shown(QStringLiteral("index_main.htm")) + ToQt(" не найден.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        QString told;
        CatchMessage(told);
        EXPECT_FALSE(host->ShellOpen(c.target, "open"));
        EXPECT_EQ(told, c.said);
    }
    EXPECT_EQ(host->PageWindows().size(), 1u);
    EXPECT_EQ(offered.size(), 3u) << "the desktop was asked first";
}

}  // namespace
