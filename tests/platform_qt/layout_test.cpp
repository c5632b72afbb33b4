// How bars and hidden controls take their room: caption tool bars fit the
// widths their forms give them and wrap rather than hide a command, the last
// status panel reaches the right edge, and a hidden control takes no room.
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <set>

#include "platform/qt/convert.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using qthost::ToQt;

// The workstation's home screen in outline: the main bar of eleven captions
// in seven groups, the patients tab with its own six, two status panels.
class TFormBars : public ui::TForm {
public:
    // The members are built before this body runs, so both panels of StatusBar1 exist when their
    // widths are set. 350 + 50 leaves most of the 899-pixel form uncovered, which is the room the
    // last panel has to stretch into.
    TFormBars() : TForm("TFormBars", "Врач общей практики", 899, 671) {
        StatusBar1.Panels(0).SetWidth(350);
        StatusBar1.Panels(1).SetWidth(50);
    }
    // Members are built in the order declared and each button is handed its bar, so a bar must
    // stay above its buttons, and a page above the controls on it.
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Создать Web узел"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Открыть Web узел"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", "АК"};
    ui::TToolButton ToolButton7{ToolBar1, "ToolButton7", ui::tbsSeparator};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Редактировать"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Новая АК"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", ui::tbsSeparator};
    ui::TToolButton ToolButton8{ToolBar1, "ToolButton8", "Экспорт узла"};
    ui::TToolButton ToolButton9{ToolBar1, "ToolButton9", "Обработка данных"};
    ui::TToolButton ToolButton10{ToolBar1, "ToolButton10", ui::tbsSeparator};
    ui::TToolButton ToolButton11{ToolBar1, "ToolButton11", "Руководство"};
    ui::TToolButton ToolButton20{ToolBar1, "ToolButton20", ui::tbsSeparator};
    ui::TToolButton ToolButton21{ToolBar1, "ToolButton21", "Справка"};
    ui::TToolButton ToolButton22{ToolBar1, "ToolButton22", ui::tbsSeparator};
    ui::TToolButton ToolButton23{ToolBar1, "ToolButton23", "Сайт"};
    ui::TToolButton ToolButton24{ToolBar1, "ToolButton24", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TStatusBar StatusBar1{this, "StatusBar1", 2};
    // The 401-pixel column is the tight case: all six captions of ToolBar2 must fit one row within
    // it.
    ui::TPageControl PageControl1{this, "PageControl1", ui::alLeft, 401};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Пациенты"};
    ui::TToolBar ToolBar2{TabSheet1, "ToolBar2", ui::alTop, 36};
    ui::TToolButton ToolButton12{ToolBar2, "ToolButton12", "Открыть"};
    ui::TToolButton ToolButton13{ToolBar2, "ToolButton13", "Обновить"};
    ui::TToolButton ToolButton14{ToolBar2, "ToolButton14", "Выделить"};
    ui::TToolButton ToolButton15{ToolBar2, "ToolButton15", "Инвертировать"};
    ui::TToolButton ToolButton16{ToolBar2, "ToolButton16", "В архив"};
    ui::TToolButton ToolButton17{ToolBar2, "ToolButton17", "В корзину"};
    ui::TListBox ListBox2{TabSheet1, "ListBox2", ui::alClient};
    ui::TSplitter Splitter1{this, "Splitter1", ui::alLeft};
    ui::TMemo Memo1{this, "Memo1", ui::alClient};
};
// Null until a test passes it to CreateForm, which must come before any use of the form.
TFormBars* FormBars = nullptr;

// A window whose unplaced list is hidden, as the workspace keeps its helper list.
class TFormHidden : public ui::TForm {
public:
    // Hidden before the window exists, so the very first layout already has to leave the list out.
    TFormHidden() : TForm("TFormHidden", "Рабочее место", 600, 400) { ListBox1.Hide(); }
    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
    ui::TMemo Memo1{this, "Memo1", ui::alClient};
    // Given neither an alignment nor a size, so the room it gets once shown is the host's choice.
    ui::TListBox ListBox1{this, "ListBox1"};
};
TFormHidden* FormHidden = nullptr;

// The analytics busy window: one bar placed by its bounds in a small window.
class TFormBusy : public ui::TForm {
public:
    // The bar ends at 14 + 169 = 183 across and 10 + 17 = 27 down, inside 196 by 37, so nothing
    // calls for a larger window or for scrolling.
    TFormBusy() : TForm("TFormBusy", "Не мешать, я думаю", 196, 37) {
        Position = ui::poDesktopCenter;
        ProgressBar1.SetBounds(14, 10, 169, 17);
    }
    ui::TProgressBar ProgressBar1{this, "ProgressBar1"};
};
TFormBusy* FormBusy = nullptr;

class QtLayout : public qttest::QtHostTest {
protected:
    // Shows the form, waits until its window is exposed, then runs the event loop for another 100
    // ms so that pending layout is done before a test measures. The check is an EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    QWidget* ShowForm(ui::TForm& form) {
        form.Show();
        QWidget* w = host->WindowOf(form, false);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w));
        Settle(100);
        return w;
    }
    // The rectangle of w in the coordinates of top, which must be an ancestor of w. QRect's
    // right() and bottom() are the last pixels inside: a widget 36 high at 0 has bottom() 35.
    static QRect In(QWidget* w, QWidget* top) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); }

    struct Rows {
        std::set<int> tops;  // distinct row positions
        // Stays true for a bar with no buttons, so it means something only together with the
        // count.
        bool inside = true;  // every button within the bar, caption whole
        int buttons = 0;
    };
    // Measures the bar's buttons as they stand now; call it again after a resize. Separators must
    // not show up as visible QToolButtons, or the counts the test expects would be off.
    static Rows Buttons(QWidget* bar) {
        Rows r;
        for (QToolButton* b : bar->findChildren<QToolButton*>()) {
            // isHidden() asks about the button itself, while isVisible() would also be false when
            // a parent is not shown.
            if (b->isHidden()) continue;
            ++r.buttons;
            // Buttons of one row share their y, so the size of the set is the number of rows.
            r.tops.insert(b->y());
            // One failing button turns the result false for good. A button's geometry is relative
            // to its parent, so comparing it with the bar's rect takes the buttons to be direct
            // children of the bar.
            r.inside = r.inside && bar->rect().contains(b->geometry()) &&
                       b->width() >= b->fontMetrics().horizontalAdvance(b->text());
        }
        return r;
    }
};

TEST_F(QtLayout, CaptionBarsFitTheirDesignedWidthsAndWrapWhenNarrower) {
    ui::Application->CreateForm(FormBars);
    QWidget* window = ShowForm(*FormBars);
    // The one-row checks below hold for this width only, so the test stops here if the window came
    // up at another.
    ASSERT_EQ(window->width(), 899);
    QWidget* main = host->WidgetOf(FormBars->ToolBar1);
    QWidget* patients = host->WidgetOf(FormBars->ToolBar2);

    struct Case {
        const char* bar;
        QWidget* widget;
        int buttons;
    } cases[] = {{"main", main, 11}, {"patients", patients, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        const Rows r = Buttons(c.widget);
        EXPECT_EQ(r.buttons, c.buttons);
        EXPECT_EQ(r.tops.size(), 1u);
        EXPECT_TRUE(r.inside);
        EXPECT_EQ(c.widget->height(), 36);
    }
    EXPECT_EQ(In(patients, window).right(), In(host->WidgetOf(FormBars->ListBox2), window).right());

    // Too narrow for one row: the bar wraps, grows, and pushes the rest down.
    window->resize(560, 671);
    // The new width arrives first; the settling after it lets the rows and the bar's height
    // follow.
    ASSERT_TRUE(WaitFor([&] { return main->width() == 560; }));
    Settle(100);
    Rows r = Buttons(main);
    EXPECT_EQ(r.buttons, 11);
    // The number of rows depends on the font, so only the wrapping itself is checked.
    EXPECT_GE(r.tops.size(), 2u);
    EXPECT_TRUE(r.inside);
    EXPECT_GT(main->height(), 36);
    EXPECT_GT(In(host->WidgetOf(FormBars->PageControl1), window).top(), In(main, window).bottom());

    // Wide again: one row of the designed height.
    window->resize(899, 671);
    ASSERT_TRUE(WaitFor([&] { return main->width() == 899; }));
    Settle(100);
    r = Buttons(main);
    EXPECT_EQ(r.tops.size(), 1u);
    EXPECT_EQ(main->height(), 36);

    // A hidden button takes no room in its row.
    const int helpLeft = host->WidgetOf(FormBars->ToolButton21)->x();
    FormBars->ToolButton11.Hide();
    ASSERT_TRUE(WaitFor([&] { return host->WidgetOf(FormBars->ToolButton21)->x() < helpLeft; }));
}

TEST_F(QtLayout, TheLastStatusPanelReachesTheRightEdge) {
    ui::Application->CreateForm(FormBars);
    QWidget* window = ShowForm(*FormBars);
    auto* status = qobject_cast<QStatusBar*>(host->WidgetOf(FormBars->StatusBar1));
    ASSERT_NE(status, nullptr);
    FormBars->StatusBar1.Panels(0).SetText("Пациенты. История болезни: Петрова Анна Сергеевна ");
    FormBars->StatusBar1.Panels(1).SetText("В работе: Петрова Анна Сергеевна");
    // Used by index below, so the labels are expected in panel order.
    QList<QLabel*> panels = status->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 2);
    ASSERT_TRUE(WaitFor([&] { return panels[1]->text() == ToQt("В работе: Петрова Анна Сергеевна"); }));
    EXPECT_EQ(panels[0]->width(), 350);
    EXPECT_GT(panels[1]->width(), 50);
    EXPECT_GE(panels[1]->width(), panels[1]->fontMetrics().horizontalAdvance(panels[1]->text()));
    // A panel flush with the edge gives 1 here, because right() is its last pixel; up to 3 pixels
    // of frame are allowed.
    EXPECT_LE(status->width() - In(panels[1], status).right(), 4);

    // A third panel becomes the stretching one; the second keeps its width.
    FormBars->StatusBar1.AddPanel(60);
    ASSERT_TRUE(WaitFor([&] { return status->findChildren<QLabel*>().size() == 3; }));
    Settle(100);
    // The earlier list is a snapshot without the new label, so it is fetched again.
    panels = status->findChildren<QLabel*>();
    // Its text is still wider than 50, yet a panel that is no longer last goes back to its set
    // width.
    EXPECT_EQ(panels[1]->width(), 50);
    EXPECT_LE(status->width() - In(panels[2], status).right(), 4);
    // The long texts and the added panel must not have widened the window.
    EXPECT_EQ(window->width(), 899);
}

TEST_F(QtLayout, AHiddenControlTakesNoRoom) {
    ui::Application->CreateForm(FormHidden);
    QWidget* window = ShowForm(*FormHidden);
    QWidget* bar = host->WidgetOf(FormHidden->ToolBar1);
    QWidget* memo = host->WidgetOf(FormHidden->Memo1);
    // Reads the geometry afresh on each call, so it serves as a wait condition too. With a bar 36
    // high in a window 400 high, the memo must run from 36 to 399.
    auto fillsBelowBar = [&] {
        const QRect m = In(memo, window);
        return m.top() == In(bar, window).bottom() + 1 && m.bottom() == window->height() - 1;
    };
    EXPECT_TRUE(fillsBelowBar());

    FormHidden->ListBox1.Show();
    // Where the list goes is left open; it is enough that the memo gives up some room.
    ASSERT_TRUE(WaitFor([&] { return !fillsBelowBar(); }));
    EXPECT_GT(host->WidgetOf(FormHidden->ListBox1)->height(), 20);

    FormHidden->ListBox1.Hide();
    ASSERT_TRUE(WaitFor(fillsBelowBar));
}

TEST_F(QtLayout, ASmallWindowKeepsItsDesignedSize) {
    ui::Application->CreateForm(FormBusy);
    QWidget* window = ShowForm(*FormBusy);
    EXPECT_EQ(window->size(), QSize(196, 37));
    QWidget* bar = host->WidgetOf(FormBusy->ProgressBar1);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(window->rect().contains(In(bar, window)));
    // Scroll bars may exist inside the window as long as none is shown.
    for (QScrollBar* s : window->findChildren<QScrollBar*>()) EXPECT_FALSE(s->isVisible());
}

}  // namespace
