// Popups over their openers in the Qt host: each kind opened as the doctor
// opens it (a link of the edit page, a button of the form on screen, a
// button of the main window), closed, and its opener grabbed again: where
// the popup stood the opener shows what it showed before, and no window of
// the program is left over it. How long each took to come up is printed.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <map>
#include <set>

#include "platform/qt/bindings.h"
#include "wardbook/documents/direction_form.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/editors/icd_picker.h"
#include "wardbook/editors/visit_tables.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/site_export.h"
#include "workspace_window.h"

namespace {

using qthost::ToQt;
using namespace wardbook;

class PopupWindows : public wstest::WorkspaceWindowTest {
protected:
    void SetUp() override {
        WorkspaceWindowTest::SetUp();
        root.WriteLines("Basehtm\\2024\\12\\0\\date.txt", {"13.03.24"});
        root.WriteLines("Basehtm\\2024\\12\\0\\d.txt",
                        {"НА ОБСЛЕДОВАНИЕ", "13", "марта", "2024", "Поликлиника №3", "г. Луга, ул. Мира, 5",
                         "Областная больница", "г. Гатчина, ул. Рощинская, 15", "Стенокардия напряжения", "I20.8",
                         "Нарастание одышки при нагрузке ", "Петров", "Иван", "Сергеевич", "1", "Кузнецова",
                         "Анна", "Павловна"});
        root.WriteLines("Base\\doc.txt", {"Петров Иван Сергеевич", "Кузнецова Анна Павловна"});
        Form12->ActIniCaption.Execute();  // the list read again
    }

    struct Shown {
        long long ms;   // from the click to the popup's first paint
        QRect place;    // the popup's frame, in the opener's coordinates
    };

    // The opener's picture once it stands still (the browser engine paints
    // a page it has loaded in its own time).
    static QImage Picture(QWidget* opener) {
        QImage last = opener->grab().toImage();
        WaitFor([&] {
            Settle(150);
            QImage now = opener->grab().toImage();
            const bool same = now == last;
            last = std::move(now);
            return same;
        });
        return last;
    }

    // The share of the pixels of the place that differ in the two pictures.
    static double Changed(const QImage& before, const QImage& after, const QRect& place) {
        const QRect r = place.intersected(before.rect()).intersected(after.rect());
        if (r.isEmpty()) return 1;
        long long differ = 0, all = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x, ++all) differ += before.pixel(x, y) != after.pixel(x, y);
        return static_cast<double>(differ) / static_cast<double>(all);
    }

    // The windows of the program on screen, in no order of stacking
    // (topLevelWidgets() lists them in whatever order Qt keeps).
    static std::set<QWidget*> ShownWindows() {
        std::set<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow()) shown.insert(w);
        return shown;
    }

    // Opens a popup with `open` (which returns at once or when the popup has
    // closed), grabs it once it is up, closes it with `close`; then the
    // opener must show where the popup stood what it showed before.
    void OpenAndClose(const std::string& name, QWidget* opener, ui::TForm& popup, const std::function<void()>& open,
                      const std::function<void()>& close) {
        SCOPED_TRACE(name);
        Settle(300);
        const QImage before = Picture(opener);
        const std::set<QWidget*> windowsBefore = ShownWindows();
        QElapsedTimer clock;
        Shown shown{-1};
        // The first time the popup's window is painted.
        qthost::EventFilter painted(nullptr, [&](QObject* watched, QEvent* e) {
            if (shown.ms < 0 && e->type() == QEvent::Paint && watched == host->WindowOf(popup, false))
                shown.ms = clock.elapsed();
            return false;
        });
        qApp->installEventFilter(&painted);
        bool done = false;
        WhenUp(popup, [&](QWidget* w) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            EXPECT_EQ(w->windowTitle(), ToQt(popup.Caption()));
            Settle(300);
            shown.place = QRect(opener->mapFromGlobal(w->frameGeometry().topLeft()), w->frameGeometry().size());
            EXPECT_TRUE(qthost::Grab(popup, "popup_" + name + ".png"));  // in the build tree
            close();
            done = true;
        });
        clock.start();
        open();
        ASSERT_TRUE(WaitFor([&] { return done; })) << name;
        qApp->removeEventFilter(&painted);
        ASSERT_TRUE(WaitFor([&] { return !popup.Visible(); })) << name;
        QWidget* popupWindow = host->WindowOf(popup);
        ASSERT_TRUE(WaitFor([&] { return !popupWindow->isVisible(); })) << name << ": the popup's window stays";
        Settle(500);
        EXPECT_EQ(ShownWindows(), windowsBefore) << name << ": a window stays on screen";
        const QImage after = Picture(opener);
        after.save(QString::fromStdString("popup_" + name + "_opener_after.png"));
        EXPECT_LT(Changed(before, after, shown.place), 0.005) << name << ": the opener is not as it was where the popup stood";
        std::printf("%s: painted %lld ms after the click\n", name.c_str(), shown.ms);
        RecordProperty(name + "_ms", static_cast<int>(shown.ms));
        times[name] = shown.ms;
    }

    // Once the form's own window is up (another modal run may be in front
    // of the program already), plays the user in it.
    void WhenUp(ui::TForm& form, std::function<void(QWidget*)> act) {
        QTimer* timer = Watcher();
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, &form, act] {
            QWidget* w = host->WindowOf(form, false);
            if (w == nullptr || !w->isVisible() || QApplication::activeModalWidget() != w) return;
            timer->stop();
            act(w);
        });
        timer->start();
    }

    // A link of the page clicked in the browser engine.
    std::function<void()> Link(const std::string& href) {
        return [this, href] { ClickLink(href); };
    }
    // A button of a form on screen clicked with the mouse.
    std::function<void()> Press(const ui::TControl& button) {
        return [this, &button] {
            QWidget* b = host->WidgetOf(button);
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        };
    }
    void ShowDirection() {
        TForm4& w = *Form4;
        w.TreeView1.UserClickNode(w.TreeView1.FindPath({"Направления", "Направление на обследование", "2024"}));
        w.TreeView1.UserClickNode(
            w.TreeView1.FindPath({"Направления", "Направление на обследование", "2024", "Запись от 13.03.24"}));
        ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("НАПРАВЛЕНИЕ НА ОБСЛЕДОВАНИЕ")); }));
    }

    std::map<std::string, long long> times;
};

TEST_F(PopupWindows, EveryKindOfPopupLeavesNothingOfItselfOnItsOpener) {
    QWidget* workspace = ShowVisitPage();
    ASSERT_TRUE(WaitFor([&] { return PageHas("я^391^"); }));

    // A table editor over the workspace: the concomitant diagnoses.
    OpenAndClose("concomitant_diagnoses", workspace, *Form64, Link("я^391^"), [] { Form64->ToolButtonClose.UserClick(); });

    // The direction form over the workspace, and the doctor list and the
    // diagnosis picker over the direction form.
    ShowDirection();
    QWidget* direction = nullptr;
    bool directionDone = false;
    WhenUp(*Form13, [&](QWidget* w) {
        direction = w;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        for (int round = 0; round < 2; ++round) {  // the first opening builds the window
            const std::string n = round == 0 ? "" : "_again";
            OpenAndClose("doctor_list" + n, direction, *Form12, Press(Form13->ToolButton254),
                         [this] { QTest::mouseClick(host->WidgetOf(Form12->ToolButton1), Qt::LeftButton); });
            OpenAndClose("icd_picker" + n, direction, *Form16, Press(Form13->ToolButton148),
                         [this] { QTest::mouseClick(host->WidgetOf(Form16->ToolButton1), Qt::LeftButton); });
        }
        Form13->ToolButton1.UserClick();  // "Закрыть"
        directionDone = true;
    });
    const QImage beforeDirection = Picture(workspace);
    ClickLink("ва^0^");
    ASSERT_TRUE(WaitFor([&] { return directionDone; }));
    ASSERT_TRUE(WaitFor([&] { return !Form13->Visible(); }));
    Settle(500);
    EXPECT_LT(Changed(beforeDirection, Picture(workspace), workspace->rect()), 0.005)
        << "the direction form left on the workspace";
    Form4->Hide();

    // The export window over the main window.
    Form1->Show();
    QWidget* main = host->WindowOf(*Form1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    OpenAndClose("site_export", main, *Form60, Press(Form1->ToolButton8),
                 [this] { QTest::mouseClick(host->WidgetOf(Form60->ToolButton4), Qt::LeftButton); });

    // The doctor list is up as soon as the popups of its kind.
    std::printf("doctor list %lld ms (again %lld ms), diagnosis picker %lld ms (again %lld ms)\n",
                times["doctor_list"], times["doctor_list_again"], times["icd_picker"], times["icd_picker_again"]);
    Form1->Hide();
}

}  // namespace
