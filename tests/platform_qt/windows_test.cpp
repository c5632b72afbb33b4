// Model forms as Qt windows: every control kind has its widget, the layout
// follows Align and sizes, user input reaches the model and its events, code
// changes show at once, modal runs and message boxes answer as the model expects.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/demo_form/demo_form.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using qthost::ToQt;
using ui::ControlKind;

// A small question window of the kind the programs show modally.
class TFormAsk : public ui::TForm {
public:
    TFormAsk() : TForm("TFormAsk", "Удаление записи", 320, 120) {
        Position = ui::poScreenCenter;
        ButtonOk.ModalResult = ui::mrOk;
        ButtonOk.Default = true;
        ButtonCancel.ModalResult = ui::mrCancel;
        ButtonCancel.Cancel = true;
    }
    ui::TLabel Label1{this, "Label1", "Удалить запись от 12.03.07?"};
    ui::TButton ButtonOk{this, "ButtonOk", "Удалить"};
    ui::TButton ButtonCancel{this, "ButtonCancel", "Отмена"};
};
TFormAsk* FormAsk = nullptr;

class QtWindows : public qttest::QtHostTest {
protected:
    void ShowDemo() {
        ui::Application->CreateForm(demo::FormDemo);
        demo::FormDemo->Show();
        window = host->WindowOf(*demo::FormDemo, false);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Types text as the keyboard would, Cyrillic included.
    static void Type(QWidget* w, const QString& text) {
        for (QChar ch : text) {
            const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }
    QStatusBar* Status() { return WidgetOf<QStatusBar>(demo::FormDemo->StatusBar1); }
    QString PanelText(int i) {
        QList<QLabel*> labels = Status()->findChildren<QLabel*>();
        return i < labels.size() ? labels[i]->text() : QString();
    }
    static void ForEachControl(ui::TWinControl& c, const std::function<void(ui::TControl&)>& fn) {
        for (ui::TControl* child : c.Controls()) {
            fn(*child);
            if (auto* w = dynamic_cast<ui::TWinControl*>(child)) ForEachControl(*w, fn);
        }
    }

    qthost::FormWindow* window = nullptr;
};

TEST_F(QtWindows, EveryControlKindHasItsWidgetAndTheWindowIsLaidOutByAlign) {
    QTemporaryDir dir;
    QFile page(dir.filePath("start.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"></head>"
               "<body><h3>Выберите в списке слева</h3><p>Пациенты, документы и справка.</p></body></html>");
    page.close();
    ui::Application->CreateForm(demo::FormDemo);
    demo::FormDemo->WebBrowser1.Navigate(sys::ProgramPathOf(dir.filePath("start.htm").toStdString()));
    demo::FormDemo->Show();
    window = host->WindowOf(*demo::FormDemo, false);
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));

    const std::map<ControlKind, const char*> expected = {
        {ControlKind::Edit, "QLineEdit"},         {ControlKind::MaskEdit, "QLineEdit"},
        {ControlKind::Memo, "QPlainTextEdit"},    {ControlKind::Label, "QLabel"},
        {ControlKind::Button, "QPushButton"},     {ControlKind::SpeedButton, "QToolButton"},
        {ControlKind::CheckBox, "QCheckBox"},     {ControlKind::RadioButton, "QRadioButton"},
        {ControlKind::RadioGroup, "QGroupBox"},   {ControlKind::GroupBox, "QGroupBox"},
        {ControlKind::Panel, "QFrame"},           {ControlKind::CoolBar, "QFrame"},
        {ControlKind::ComboBox, "QComboBox"},     {ControlKind::ListBox, "QListWidget"},
        {ControlKind::CheckListBox, "QListWidget"}, {ControlKind::FileListBox, "QListWidget"},
        {ControlKind::DirectoryListBox, "QListWidget"}, {ControlKind::TreeView, "QTreeWidget"},
        {ControlKind::PageControl, "QTabWidget"}, {ControlKind::TabSheet, "QWidget"},
        {ControlKind::ToolBar, "QWidget"},         {ControlKind::MonthCalendar, "QCalendarWidget"},
        {ControlKind::ProgressBar, "QProgressBar"}, {ControlKind::StringGrid, "QTableWidget"},
        {ControlKind::StatusBar, "QStatusBar"},   {ControlKind::WebBrowser, "QWebEngineView"},
    };
    std::set<ControlKind> seen;
    ForEachControl(*demo::FormDemo, [&](ui::TControl& c) {
        seen.insert(c.Kind());
        if (c.Kind() == ControlKind::Splitter || c.Kind() == ControlKind::ToolButton) return;
        QWidget* w = host->WidgetOf(c);
        ASSERT_NE(w, nullptr) << c.Name;
        EXPECT_STREQ(w->metaObject()->className(), expected.at(c.Kind())) << c.Name;
    });
    for (const auto& [kind, name] : expected) EXPECT_TRUE(seen.count(kind)) << ui::KindName(kind);

    // What the model holds is what the widgets show.
    auto& f = *demo::FormDemo;
    EXPECT_EQ(window->windowTitle(), ToQt("Демонстрация"));
    EXPECT_FALSE(WidgetOf<QLineEdit>(f.MaskEdit1)->inputMask().isEmpty());
    EXPECT_EQ(WidgetOf<QLineEdit>(f.MaskEdit1)->displayText(), QStringLiteral("__.__.__"));
    EXPECT_EQ(WidgetOf<QComboBox>(f.ComboBox1)->currentText(), ToQt("Паспорт"));
    EXPECT_FALSE(WidgetOf<QComboBox>(f.ComboBox1)->isEditable());
    EXPECT_EQ(WidgetOf<QListWidget>(f.ListBox1)->item(2)->text(), ToQt("Сидоров"));
    EXPECT_TRUE(WidgetOf<QListWidget>(f.CheckListBox1)->item(0)->data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(WidgetOf<QListWidget>(f.CheckListBox1)->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(WidgetOf<QTreeWidget>(f.TreeView1)->topLevelItem(0)->child(0)->text(0), ToQt("Амбулаторные осмотры"));
    EXPECT_EQ(WidgetOf<QPlainTextEdit>(f.Memo1)->toPlainText(), ToQt("Первая строка"));
    EXPECT_EQ(WidgetOf<QGroupBox>(f.RadioGroup1)->findChildren<QRadioButton*>().size(), 3);
    EXPECT_TRUE(WidgetOf<QRadioButton>(f.RadioButton1)->isChecked());
    EXPECT_EQ(WidgetOf<QTabWidget>(f.PageControl1)->tabText(1), ToQt("Прочее"));
    EXPECT_EQ(Status()->findChildren<QLabel*>().size(), 2);

    // Toolbar on top 36 high, status bar at the bottom, the panel 320 wide on
    // the left with a splitter, the browser filling the rest.
    auto at = [&](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    const QRect bar = at(host->WidgetOf(f.ToolBar1));
    const QRect status = at(Status());
    const QRect panel = at(host->WidgetOf(f.Panel1));
    const QRect browser = at(host->WidgetOf(f.WebBrowser1));
    EXPECT_EQ(window->size(), QSize(900, 600));
    EXPECT_EQ(bar.top(), 0);
    EXPECT_EQ(bar.height(), 36);
    EXPECT_EQ(bar.width(), window->width());
    EXPECT_EQ(status.bottom(), window->height() - 1);
    EXPECT_EQ(panel.width(), 320);
    EXPECT_GT(panel.top(), bar.bottom());
    EXPECT_LT(panel.bottom(), status.top());
    EXPECT_GT(browser.left(), panel.right());
    EXPECT_LE(window->width() - browser.right(), 2);
    EXPECT_GT(browser.width(), 450);
    EXPECT_NE(qobject_cast<QSplitter*>(host->WidgetOf(f.Panel1)->parentWidget()), nullptr);

    // The grab shows the page and the controls, not an empty window.
    QWebEngineView* view = WidgetOf<QWebEngineView>(f.WebBrowser1);
    ASSERT_TRUE(WaitFor([&] {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString().contains(
            ToQt("Выберите в списке слева"));
    }));
    Settle(300);
    for (int tab : {0, 1}) {
        WidgetOf<QTabWidget>(f.PageControl1)->setCurrentIndex(tab);
        EXPECT_EQ(f.PageControl1.ActivePageIndex(), tab);
        Settle(200);
        const std::string path = "h6_demo_form_" + std::to_string(tab) + ".png";
        ASSERT_TRUE(qthost::Grab(f, path));
        QImage img(QString::fromStdString(path));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), window->size());
        std::set<QRgb> colours;
        int dark = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QRgb p = img.pixel(x, y);
                colours.insert(p);
                dark += qGray(p) < 100;
            }
        EXPECT_GT(colours.size(), 20u);
        EXPECT_GT(dark, 500);  // text and frames drawn
    }
}

TEST_F(QtWindows, UserInputReachesTheModelAndRaisesItsEvents) {
    ShowDemo();
    auto& f = *demo::FormDemo;
    int changes = 0, keyUps = 0;
    f.Edit1.OnChange = [&] { ++changes; };
    f.Edit1.OnKeyUp = [&](int) { ++keyUps; };

    Type(WidgetOf<QLineEdit>(f.Edit1), ToQt("Петров"));
    EXPECT_EQ(f.Edit1.Text(), "Петров");
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(keyUps, 6);

    QLineEdit* date = WidgetOf<QLineEdit>(f.MaskEdit1);
    date->setFocus();
    date->setCursorPosition(0);
    QTest::keyClicks(date, QStringLiteral("120307"));
    EXPECT_EQ(f.MaskEdit1.Text(), "12.03.07");

    // The button's handler reads both edits and writes the status bar.
    QTest::mouseClick(WidgetOf<QPushButton>(f.Button1), Qt::LeftButton);
    EXPECT_EQ(f.StatusBar1.Panels(0).Text(), "Петров 12.03.07");
    EXPECT_TRUE(WaitFor([&] { return PanelText(0) == ToQt("Петров 12.03.07"); }));

    // A check mark set in the list reaches the model and its OnClickCheck.
    WidgetOf<QListWidget>(f.CheckListBox1)->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(f.CheckListBox1.Checked(1));
    EXPECT_EQ(f.StatusBar1.Panels(1).Text(), "Отмечено: 1");

    // A click in a list selects the row in the model.
    QListWidget* names = WidgetOf<QListWidget>(f.ListBox1);
    int clicks = 0;
    f.ListBox1.OnClick = [&] { ++clicks; };
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(1)).center());
    EXPECT_EQ(f.ListBox1.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);

    // A pick in the combo box.
    emit WidgetOf<QComboBox>(f.ComboBox1)->activated(2);
    EXPECT_EQ(f.ComboBox1.ItemIndex(), 2);
    EXPECT_EQ(f.ComboBox1.Text(), "Свидетельство о рождении");

    // The other tab, then a click on a tree node: selection and OnClick.
    WidgetOf<QTabWidget>(f.PageControl1)->setCurrentIndex(1);
    EXPECT_EQ(f.PageControl1.ActivePageIndex(), 1);
    QTreeWidget* tree = WidgetOf<QTreeWidget>(f.TreeView1);
    ASSERT_TRUE(WaitFor([&] { return tree->isVisible(); }));
    QTreeWidgetItem* help = tree->topLevelItem(1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(help).center());
    ASSERT_NE(f.TreeView1.Selected(), nullptr);
    EXPECT_EQ(f.TreeView1.Selected()->Text(), "Справка");
    EXPECT_EQ(f.StatusBar1.Panels(0).Text(), "Справка");

    // A right-button release reaches OnMouseUp without selecting.
    ui::TMouseButton released = ui::mbLeft;
    f.TreeView1.OnMouseUp = [&](ui::TMouseButton b, int, int) { released = b; };
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(tree->topLevelItem(0)).center());
    EXPECT_EQ(released, ui::mbRight);
    EXPECT_EQ(f.TreeView1.Selected()->Text(), "Справка");

    // A day picked in the calendar.
    QCalendarWidget* cal = WidgetOf<QCalendarWidget>(f.MonthCalendar1);
    emit cal->clicked(QDate(2007, 3, 12));
    EXPECT_EQ(f.MonthCalendar1.Date(), sys::EncodeDate(2007, 3, 12));
}

// What the keyboard moves, and what code set before the window existed, is
// what the model holds: no event the user did not cause, no stale value.
TEST_F(QtWindows, KeyboardMovesAndStateSetBeforeShowingStayInStep) {
    ui::Application->CreateForm(demo::FormDemo);
    auto& f = *demo::FormDemo;
    int pageChanges = 0, calendarClicks = 0, gridClicks = 0;
    f.PageControl1.OnChange = [&] { ++pageChanges; };
    f.MonthCalendar1.OnClick = [&] { ++calendarClicks; };
    f.StringGrid1.OnClick = [&] { ++gridClicks; };
    f.PageControl1.SetActivePageIndex(1);
    f.MonthCalendar1.SetDate(sys::EncodeDate(2007, 3, 12));
    f.MaskEdit1.SetText(" 5.03.07");
    f.Show();
    window = host->WindowOf(f, false);
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));

    // The page chosen in code is the page shown; building the tabs is no change.
    EXPECT_EQ(f.PageControl1.ActivePageIndex(), 1);
    EXPECT_EQ(WidgetOf<QTabWidget>(f.PageControl1)->currentIndex(), 1);
    EXPECT_EQ(pageChanges, 0);

    // The calendar's arrow keys move its date: the model reads the day the
    // doctor sees (an "Insert" button takes it), and no click is reported.
    auto* cal = WidgetOf<QCalendarWidget>(f.MonthCalendar1);
    ASSERT_TRUE(WaitFor([&] { return cal->isVisible(); }));
    auto* days = cal->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Down);
    EXPECT_EQ(cal->selectedDate(), QDate(2007, 3, 20));
    EXPECT_EQ(f.MonthCalendar1.Date(), sys::EncodeDate(2007, 3, 20));
    EXPECT_EQ(calendarClicks, 0);
    Settle(50);
    EXPECT_EQ(cal->selectedDate(), QDate(2007, 3, 20));
    // A click is the click, once.
    emit cal->clicked(QDate(2007, 3, 21));
    EXPECT_EQ(f.MonthCalendar1.Date(), sys::EncodeDate(2007, 3, 21));
    EXPECT_EQ(calendarClicks, 1);

    // The grid's arrow keys move its cell as a click does.
    auto* grid = WidgetOf<QTableWidget>(f.StringGrid1);
    grid->setFocus();
    ASSERT_EQ(f.StringGrid1.Row(), 1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(f.StringGrid1.Row(), 2);
    EXPECT_EQ(f.StringGrid1.Col(), grid->currentColumn());
    EXPECT_EQ(gridClicks, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 2)).center());
    EXPECT_EQ(f.StringGrid1.Row(), 1);
    EXPECT_EQ(f.StringGrid1.Col(), 2);
    EXPECT_EQ(gridClicks, 2);

    // A date whose day has one digit keeps it in the second place, and the
    // next key the doctor types does not move it.
    f.PageControl1.SetActivePageIndex(0);
    QLineEdit* date = WidgetOf<QLineEdit>(f.MaskEdit1);
    ASSERT_TRUE(WaitFor([&] { return date->isVisible(); }));
    EXPECT_EQ(date->displayText(), QStringLiteral("_5.03.07"));
    date->setFocus();
    date->setCursorPosition(7);
    QTest::keyClick(date, Qt::Key_8);
    EXPECT_EQ(f.MaskEdit1.Text(), " 5.03.08");
    EXPECT_EQ(date->displayText(), QStringLiteral("_5.03.08"));
}

// A double click in a list or a tree is one click and one double click, as
// the class library reported it: the row's page is not loaded twice.
TEST_F(QtWindows, ADoubleClickIsOneClickThenTheDoubleClick) {
    ShowDemo();
    auto& f = *demo::FormDemo;
    std::vector<std::string> events;
    f.ListBox1.OnClick = [&] { events.push_back("click " + f.ListBox1.Items()[f.ListBox1.ItemIndex()]); };
    f.ListBox1.OnDblClick = [&] { events.push_back("double"); };
    f.TreeView1.OnClick = [&] { events.push_back("click " + f.TreeView1.Selected()->Text()); };
    f.TreeView1.OnDblClick = [&] { events.push_back("double"); };
    // The handlers hold this test's list: none may run once it is gone, when
    // the window still delivers late events while the forms are freed.
    struct Unhook {
        demo::TFormDemo& f;
        ~Unhook() { f.ListBox1.OnClick = f.ListBox1.OnDblClick = f.TreeView1.OnClick = f.TreeView1.OnDblClick = nullptr; }
    } unhook{f};
    // As the windowing system delivers it: press, release, double-click press, release.
    auto doubleClick = [](QWidget* viewport, QPoint at) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    };
    QListWidget* names = WidgetOf<QListWidget>(f.ListBox1);
    doubleClick(names->viewport(), names->visualItemRect(names->item(2)).center());
    EXPECT_EQ(events, (std::vector<std::string>{"click Сидоров", "double"}));

    events.clear();
    f.PageControl1.SetActivePageIndex(1);
    QTreeWidget* tree = WidgetOf<QTreeWidget>(f.TreeView1);
    ASSERT_TRUE(WaitFor([&] { return tree->isVisible(); }));
    doubleClick(tree->viewport(), tree->visualItemRect(tree->topLevelItem(0)).center());
    EXPECT_EQ(events, (std::vector<std::string>{"click Дневниковые записи", "double"}));
    // The tree's own answer to the double click: the branch opens.
    EXPECT_TRUE(f.TreeView1.Items().GetFirstNode()->Expanded());
}

TEST_F(QtWindows, PropertiesSetInCodeShowAtOnce) {
    ShowDemo();
    auto& f = *demo::FormDemo;
    f.ListBox1.Items().Add("Кузнецов");
    f.ListBox1.SetItemIndex(3);
    f.Memo1.Lines().Add("Вторая строка");
    f.Label1.SetCaption("Имя");
    f.CheckBox1.SetChecked(true);
    f.CheckListBox1.SetChecked(2, true);
    ui::TTreeNode* year = f.TreeView1.FindPath({"Дневниковые записи", "Амбулаторные осмотры", "2007"});
    ASSERT_NE(year, nullptr);
    f.TreeView1.Items().AddChild(year, "Запись от 12.03.07");
    f.TreeView1.SetSelected(year->getFirstChild());
    f.Button1.SetEnabled(false);
    f.SpeedButton1.SetVisible(false);
    f.StatusBar1.Panels(0).SetText("Готово");
    f.SetCaption("Демонстрация: Петров");

    QListWidget* names = WidgetOf<QListWidget>(f.ListBox1);
    QTreeWidget* tree = WidgetOf<QTreeWidget>(f.TreeView1);
    ASSERT_TRUE(WaitFor([&] { return names->count() == 4; }));
    EXPECT_EQ(names->item(3)->text(), ToQt("Кузнецов"));
    EXPECT_EQ(names->currentRow(), 3);
    EXPECT_EQ(WidgetOf<QPlainTextEdit>(f.Memo1)->toPlainText(), ToQt("Первая строка\nВторая строка"));
    EXPECT_EQ(WidgetOf<QLabel>(f.Label1)->text(), ToQt("Имя"));
    EXPECT_TRUE(WidgetOf<QCheckBox>(f.CheckBox1)->isChecked());
    EXPECT_EQ(WidgetOf<QListWidget>(f.CheckListBox1)->item(2)->checkState(), Qt::Checked);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), ToQt("Запись от 12.03.07"));
    EXPECT_FALSE(WidgetOf<QPushButton>(f.Button1)->isEnabled());
    EXPECT_TRUE(host->WidgetOf(f.SpeedButton1)->isHidden());
    EXPECT_EQ(PanelText(0), ToQt("Готово"));
    EXPECT_EQ(window->windowTitle(), ToQt("Демонстрация: Петров"));

    // Deleting nodes under the widget leaves it showing what the model has.
    f.TreeView1.Items().Clear();
    f.TreeView1.Items().Add(nullptr, "Медицинская карта");
    ASSERT_TRUE(WaitFor([&] { return tree->topLevelItemCount() == 1; }));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), ToQt("Медицинская карта"));
    EXPECT_EQ(tree->currentItem(), nullptr);

    // Hiding the left panel and its splitter gives the browser the room;
    // showing them brings the panel back at its width.
    QWidget* panel = host->WidgetOf(f.Panel1);
    QWidget* browser = host->WidgetOf(f.WebBrowser1);
    f.Panel1.Hide();
    f.Splitter1.Hide();
    ASSERT_TRUE(WaitFor([&] { return panel->isHidden() && browser->width() > 850; }));
    f.Splitter1.Show();
    f.Panel1.Show();
    ASSERT_TRUE(WaitFor([&] { return !panel->isHidden() && panel->width() == 320; }));
    // Dragging the handle tells the model the panel's new width.
    auto* splitter = qobject_cast<QSplitter*>(panel->parentWidget());
    ASSERT_NE(splitter, nullptr);
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(60, 0)), handle->mapToGlobal(QPointF(from + QPoint(60, 0))),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(60, 0));
    EXPECT_EQ(f.Panel1.Width(), 380);
    EXPECT_EQ(panel->width(), 380);

    // A long run steps the bar: the widget follows each step before the
    // handler returns to the event loop.
    QProgressBar* bar = WidgetOf<QProgressBar>(f.ProgressBar1);
    f.ProgressBar1.SetPosition(0);
    std::vector<int> seen;
    f.Button1.SetEnabled(true);
    f.Button1.OnClick = [&] {
        for (int i = 0; i < 3; ++i) {
            f.ProgressBar1.StepIt();
            seen.push_back(bar->value());
        }
    };
    ASSERT_TRUE(WaitFor([&] { return WidgetOf<QPushButton>(f.Button1)->isEnabled(); }));
    QTest::mouseClick(WidgetOf<QPushButton>(f.Button1), Qt::LeftButton);
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30}));
    // The toolbar's button runs its action.
    QWidget* toolbar = host->WidgetOf(f.ToolBar1);
    QList<QToolButton*> buttons = toolbar->findChildren<QToolButton*>();
    auto step = std::find_if(buttons.begin(), buttons.end(), [](QToolButton* b) { return b->text() == ToQt("Шаг"); });
    ASSERT_NE(step, buttons.end());
    QTest::mouseClick(*step, Qt::LeftButton);
    EXPECT_EQ(f.ProgressBar1.Position(), 40);
    EXPECT_EQ(bar->value(), 40);
}

TEST_F(QtWindows, MessageBoxesAndModalFormsAnswerAsTheUserChose) {
    ShowDemo();
    auto& f = *demo::FormDemo;
    // The handler's message box, with its Russian text.
    QString shown;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->buttons().front()->click();
    });
    QTest::mouseClick(WidgetOf<QPushButton>(f.Button1), Qt::LeftButton);
    EXPECT_EQ(shown, ToQt("Введите фамилию"));

    // A fault in a handler is shown by the dispatcher and the program goes on.
    f.Edit1.SetText("Петров");
    f.MaskEdit1.SetText("31.02.07");
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->buttons().front()->click();
    });
    QTest::mouseClick(WidgetOf<QPushButton>(f.Button1), Qt::LeftButton);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, ToQt("Введите фамилию"));

    // A question with Yes and No answers with the button pressed.
    int answer = -1;
    WhenModal([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == ToQt("Нет")) b->click();
    });
    answer = ui::MessageDlg("Сохранить изменения?", ui::mtConfirmation, ui::mbYesNo);
    EXPECT_EQ(answer, ui::mrNo);

    // A modal form: the default button, Escape (its Cancel button) and the close box.
    ui::Application->CreateForm(FormAsk);
    struct Play {
        const char* how;
        int result;
    } plays[] = {{"ok", ui::mrOk}, {"escape", ui::mrCancel}, {"close", ui::mrCancel}};
    for (const Play& p : plays) {
        SCOPED_TRACE(p.how);
        const std::string how = p.how;
        WhenModal([this, how](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), ToQt("Удаление записи"));
            if (how == "ok") QTest::mouseClick(WidgetOf<QPushButton>(FormAsk->ButtonOk), Qt::LeftButton);
            else if (how == "escape") QTest::keyClick(w, Qt::Key_Escape);
            else w->close();
        });
        EXPECT_EQ(FormAsk->ShowModal(), p.result);
        EXPECT_FALSE(FormAsk->Visible());
        EXPECT_FALSE(host->WindowOf(*FormAsk, false)->isVisible());
    }
}

TEST_F(QtWindows, CommonDialogsSpeakInProgramPathsAndApplyFonts) {
    ShowDemo();
    auto& f = *demo::FormDemo;
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringView(u"Справка.htm").toString());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    f.OpenDialog1.InitialDir = sys::ProgramPathOf(dir.path().toStdString());
    f.OpenDialog1.Filter = "Страницы|*.htm;*.html|Все файлы|*.*";
    QStringList filters;
    WhenModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) {
            ADD_FAILURE() << "not a file dialog";
            w->close();
            return;
        }
        filters = d->nameFilters();
        // The user types the name into the dialog's name field; the dialog is
        // always ended, so a failed check cannot leave it blocking the run.
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringView(u"Справка.htm").toString());
        else
            ADD_FAILURE() << "no name field";
        EXPECT_EQ(d->selectedFiles(), QStringList{page});
        static_cast<QDialog*>(d)->done(QDialog::Accepted);
    });
    ASSERT_TRUE(f.OpenDialog1.Execute());
    EXPECT_EQ(f.OpenDialog1.FileName, sys::ProgramPathOf(page.toStdString()));
    EXPECT_EQ(filters, (QStringList{ToQt("Страницы (*.htm *.html)"), ToQt("Все файлы (*.*)")}));

    // The font dialog's Apply runs OnApply with the font chosen so far.
    WhenModal([](QWidget* w) {
        auto* d = qobject_cast<QFontDialog*>(w);
        ASSERT_NE(d, nullptr);
        QFont font = d->currentFont();
        font.setPointSize(14);
        d->setCurrentFont(font);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == ToQt("Применить")) b->click();
        d->reject();
    });
    QWidget* toolbar = host->WidgetOf(f.ToolBar1);
    for (QToolButton* b : toolbar->findChildren<QToolButton*>())
        if (b->text() == ToQt("Шрифт")) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(f.Memo1.GetFont().Size, 14);
    EXPECT_TRUE(WaitFor([&] { return WidgetOf<QPlainTextEdit>(f.Memo1)->font().pointSize() == 14; }));
}

TEST_F(QtWindows, ClosingTheMainFormEndsTheLoopAndTheShellStartsPrograms) {
    ShowDemo();
    auto& f = *demo::FormDemo;
    // The main loop runs until the main form's close button.
    QTimer::singleShot(100, [&] {
        QWidget* toolbar = host->WidgetOf(f.ToolBar1);
        for (QToolButton* b : toolbar->findChildren<QToolButton*>())
            if (b->text() == ToQt("Закрыть")) b->click();
    });
    QElapsedTimer clock;
    clock.start();
    host->RunMainLoop(*ui::Application);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(window->isVisible());

    // A program starts detached with its arguments; opening a file goes to
    // the desktop's handler, a missing one to nobody.
    QTemporaryDir dir;
    const QString script = dir.filePath("program.sh");
    QFile s(script);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
    s.close();
    s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::string program = sys::ProgramPathOf(script.toStdString());
    ASSERT_TRUE(host->StartProgram(program, {"Иванов И.И.", "a b"}));
    QFile args(dir.filePath("args.txt"));
    ASSERT_TRUE(WaitFor([&] { return args.exists() && args.size() > 0; }));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), ToQt("Иванов И.И.|a b|"));

    std::vector<QUrl> opened;
    host->ExternalOpener = [&](const QUrl& u) {
        opened.push_back(u);
        return true;
    };
    QFile doc(dir.filePath("index.htm"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("<html></html>");
    doc.close();
    // A page copied from a Windows disk carries the execute bit; it is still a page.
    doc.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(host->ShellOpen(sys::ProgramPathOf(dir.filePath("index.htm").toStdString()), "open"));
    QString told;
    WhenModal([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) told = box->text();
        w->close();
    });
    EXPECT_FALSE(host->ShellOpen(sys::ProgramPathOf(dir.filePath("missing.htm").toStdString()), "open"));
    EXPECT_TRUE(told.startsWith(ToQt("Файл "))) << told.toStdString();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(dir.filePath("index.htm")));
}

// The browser engine's sandbox cannot run as root; every other user keeps it.
TEST(QtStartUp, TheEngineSandboxIsSwitchedOffOnlyForRoot) {
    // Run in a child, which may give up root, so this process keeps its environment.
    auto startAs = [](bool giveUpRoot) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::unsetenv("QTWEBENGINE_DISABLE_SANDBOX");
            if (giveUpRoot && ::setresuid(65534, 65534, 65534) != 0) ::_exit(64);
            char name[] = "wardbook";
            char* argv[] = {name, nullptr};
            const std::vector<std::string> args = qthost::EngineArguments(1, argv);
            const bool off = std::getenv("QTWEBENGINE_DISABLE_SANDBOX") != nullptr;
            const bool flag = std::find(args.begin(), args.end(), "--no-sandbox") != args.end();
            ::_exit((args[0] == "wardbook" ? 0 : 32) | (off ? 1 : 0) | (flag ? 2 : 0) | (::geteuid() == 0 ? 4 : 0));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const int self = startAs(false);
    EXPECT_EQ(self, ::geteuid() == 0 ? 4 | 2 | 1 : 0);
    if (::geteuid() == 0) {
        EXPECT_EQ(startAs(true), 0);
    }
}

}  // namespace
