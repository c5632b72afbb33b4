// What the Qt host's tests share: the application, a fresh host per test,
// waiting for the event loop, and playing the user in a modal window.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_host_impl.h"

namespace qttest {

class QtHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        qthost::TestApplication();
        host = std::make_unique<qthost::QtHost>();
    }
    void TearDown() override {
        host->CloseAll();
        ui::Application->FreeForms();
        host.reset();
        QCoreApplication::processEvents();
    }

    // A wait that only the awaited event ends (ctest's own timeout ends a hung run).
    static constexpr int kNoLimit = std::numeric_limits<int>::max();
    // Runs the event loop until the condition holds; false on timeout.
    static bool WaitFor(const std::function<bool()>& condition, int ms = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    static void Settle(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Once a modal window is up (a form's modal run, a message box), plays
    // the user in it.
    static void WhenModal(std::function<void(QWidget*)> act) {
        auto* timer = new QTimer();
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
                timer->stop();
                timer->deleteLater();
                // Each showing is told apart, so that a window shown again
                // (the same form's next modal run) is not taken for this one.
                static int showings = 0;
                const int showing = ++showings;
                w->setProperty("qttestShowing", showing);
                act(w);
                // A test that failed inside must not leave the window blocking the run.
                QPointer<QWidget> left(w);
                QTimer::singleShot(60000, [left, showing] {
                    if (left && left->isVisible() && left->property("qttestShowing").toInt() == showing) {
                        ADD_FAILURE() << "a modal window stayed open after its test script";
                        left->close();
                    }
                });
            }
        });
        timer->start();
    }

    // Once a modal window of the kind W is up (a message box, the print
    // dialog), plays the user in it; other modal windows before it are passed by.
    template <class W>
    static void WhenModalOf(std::function<void(W*)> act) {
        auto* timer = new QTimer();
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(w);
            }
        });
        timer->start();
    }

    // Shows the form, grabs it to Picture (for a person to look at) and
    // checks it is drawn: many colours and enough dark pixels of text.
    void ShowAndGrab(ui::TForm& form, const std::string& picture, int settleMs = 400) {
        form.Show();
        QWidget* window = host->WindowOf(form);
        ASSERT_TRUE(WaitFor([&] { return window->isVisible(); })) << picture;
        Settle(settleMs);
        ASSERT_TRUE(qthost::Grab(form, picture)) << picture;
        QImage img(QString::fromStdString(picture));
        ASSERT_FALSE(img.isNull()) << picture;
        std::set<QRgb> colours;
        int dark = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                colours.insert(img.pixel(x, y));
                dark += qGray(img.pixel(x, y)) < 100;
            }
        EXPECT_GT(colours.size(), 10u) << picture;
        EXPECT_GT(dark, 100) << picture;
        form.Hide();
    }

    template <class W>
    W* WidgetOf(const ui::TControl& c) {
        return qobject_cast<W*>(host->WidgetOf(c));
    }

    // A grabbed picture that shows something: many colours and dark text.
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
        EXPECT_GT(dark, 200) << path;
    }

    static QVariant RunJs(QWebEnginePage* page, const QString& js) {
        struct State {
            QVariant result;
            bool done = false;
        };
        auto state = std::make_shared<State>();
        // Pages run no script of their own: the test's run beside them.
        page->runJavaScript(js, QWebEngineScript::ApplicationWorld, [state](const QVariant& v) {
            state->result = v;
            state->done = true;
        });
        WaitFor([&] { return state->done; });
        return state->result;
    }

    std::unique_ptr<qthost::QtHost> host;
};

}  // namespace qttest
