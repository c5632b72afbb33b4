// The workstation's windows where failures and odd data reach them, on
// screen: a long name in the status bar, a card page that is not there, a
// window that cannot be shown from inside the workspace, pages no desktop
// handler opens, the busy window's title bar and the small popups.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>

#include <algorithm>
#include <string>
#include <vector>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/next_visit_popup.h"
#include "wardbook/forms.h"
#include "wardbook/shell/busy_window.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_form.h"

namespace {

using namespace wardbook;
using qthost::ToQt;

// A window whose unit is still to come.
class TFormNotYet : public ui::TForm {
public:
    TFormNotYet() : TForm("TFormNotYet") {}
};
TFormNotYet* FormNotYet = nullptr;

struct Card {
    std::string folder, name, number, begun;
};

class Screens : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        root.WriteFile("Base\\glob.txt", "0\r\n0\r\n");
        const std::vector<Card> cards = {
            {"0", "Константинопольская-Добровольская Анастасия-Виктория Вячеславовна ", "100234", "05.03.2007"},
            {"1", "Петрова Анна Сергеевна ", "102", "06.03.2007"},
        };
        std::vector<std::string> index;
        for (size_t i = 0; i < cards.size(); ++i) {
            const Card& c = cards[i];
            root.WriteLines("Client\\Patient\\" + c.folder + "\\database.txt",
                            {c.name, "  ", "  ", c.begun, "01.01.80", "&&&&&&&^&&&&&&&^", "", c.number, c.begun});
            index.push_back(std::to_string(i) + "|" + c.folder + "|" + c.begun + "|" + c.number + "|" + c.name + "|" +
                            c.begun + "|" + (i == 0 ? "1" : "0") + "|");
        }
        root.WriteLines("Client\\Patient\\bpa.txt", index);
        root.WriteLines("Basehtm\\database.txt", {cards[0].name});
        CreateForms();
        ui::Application->CreateForm(FormNotYet);
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }
    void ShowMain() {
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host->WindowOf(*Form1, false)));
        ASSERT_TRUE(Form1->ToolButton12.UserClick());  // the patients' "Открыть"
    }
    static QString TextOf(QWebEngineView* view) {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    }
    // Answers every message box that comes up, keeping its text.
    void AnswerMessages(std::vector<QString>& told) {
        auto* timer = new QTimer(host->WindowOf(*Form1));
        timer->setInterval(30);
        QObject::connect(timer, &QTimer::timeout, [&told] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                told.push_back(box->text());
                box->buttons().front()->click();
            }
        });
        timer->start();
    }
    QToolButton* ToolButtonOf(ui::TToolButton& b) { return qobject_cast<QToolButton*>(host->WidgetOf(b)); }

    testsupport::DataRoot root;
};

// The active card's panel shows the whole name, however long; the panel
// before it gives up its room. A card page that is not there is named in a
// short Russian page.
TEST_F(Screens, MainWindowShowsTheWholeActiveCardAndNamesAMissingCardPage) {
    ShowMain();
    ASSERT_TRUE(Form1->CheckListBox1.UserClickItem(1));
    auto* status = WidgetOf<QStatusBar>(Form1->StatusBar1);
    ASSERT_NE(status, nullptr);
    QList<QLabel*> labels = status->findChildren<QLabel*>();
    ASSERT_GE(labels.size(), 2);
    QLabel* active = labels[1];
    ASSERT_TRUE(WaitFor([&] { return active->text() == ToQt(Form1->StatusBar1.Panels(1).Text()); }));
    ASSERT_TRUE(active->text().contains(ToQt("Константинопольская-Добровольская")));
    Settle(300);
    EXPECT_GE(active->contentsRect().width(), active->fontMetrics().horizontalAdvance(active->text()))
        << active->text().toStdString();

    auto* view = WidgetOf<QWebEngineView>(Form1->WebBrowser1);
    ASSERT_NE(view, nullptr);
    std::string page = common::ShownPath(sys::NativePath(root.PathOf("Client\\Patient\\1\\index_main.htm")));
    EXPECT_TRUE(WaitFor([&] {
        return TextOf(view) == ToQt("Страница не найдена\n\nФайл ") + ToQt(sys::ProgramPathOf(page)) + ToQt(" не найден.");
    })) << TextOf(view).toStdString();
    Settle(300);
    EXPECT_TRUE(qthost::Grab(*Form1, "wardbook_long_name.png"));
    Form1->Hide();
}

// A window that cannot be shown, asked for from inside the workspace: the
// doctor is told in Russian, every time, and the workspace still closes with
// "Закрыть". Pages without a desktop handler open in the program's own
// browser; the maker's site is explained.
TEST_F(Screens, TheWorkspaceNeverStaysStuckAndItsPagesStillOpen) {
    root.WriteFile("Basehtm\\index_main.htm",
                   "<html><head><title>Карточка</title></head><body>Карточка пациента</body></html>");
    std::vector<QUrl> offered;
    host->ExternalOpener = [&](const QUrl& u) {
        offered.push_back(u);
        return false;
    };
    ShowMain();
    ASSERT_TRUE(Form1->CheckListBox1.UserClickItem(0));
    Form4->ToolButton15.OnClick = [] { FormNotYet->ShowModal(); };  // "Планы", as if not built yet
    std::vector<QString> told;
    AnswerMessages(told);
    int windowsOpened = 0;
    QTimer::singleShot(300, [&] {
        ASSERT_TRUE(Form4->InModal());
        QWidget* workspace = host->WindowOf(*Form4, false);
        EXPECT_FALSE(workspace->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        QTest::mouseClick(ToolButtonOf(Form4->ToolButton15), Qt::LeftButton);
        QTest::mouseClick(ToolButtonOf(Form4->ToolButton15), Qt::LeftButton);
        QTest::mouseClick(ToolButtonOf(Form4->ToolButton4), Qt::LeftButton);  // "АК"
        windowsOpened = static_cast<int>(host->PageWindows().size());
        Settle(500);
        qthost::Grab(*Form4, "wardbook_workspace_after_failures.png");
        QTest::mouseClick(ToolButtonOf(Form4->ToolButton1), Qt::LeftButton);  // "Закрыть"
    });
    QTimer::singleShot(60000, [] {
        if (Form4->InModal()) {
            ADD_FAILURE() << "the workspace's run did not end";
            Form4->AbandonModalRun();
        }
    });
    Form1->ToolButton2.UserClick();  // "Редактировать": the workspace's modal run
    EXPECT_FALSE(Form4->InModal());
    EXPECT_EQ(windowsOpened, 1);
    ASSERT_EQ(host->PageWindows().size(), 1u);
    auto* card = host->PageWindows().front()->findChild<QWebEngineView*>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(WaitFor([&] { return TextOf(card) == ToQt("Карточка пациента"); }));

    Form1->ToolButton23.UserClick();  // "Сайт", the maker's address
    EXPECT_TRUE(WaitFor([&] { return told.size() == 3; }));
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0], ToQt("Это окно программы ещё не готово."));
    EXPECT_EQ(told[1], told[0]);
    EXPECT_TRUE(told[2].startsWith(ToQt("Не удалось открыть адрес http://"))) << told[2].toStdString();
    for (const QString& t : told) EXPECT_FALSE(t.contains(QStringLiteral("Cannot"))) << t.toStdString();
    EXPECT_EQ(offered.size(), 2u);
    Form1->Hide();
}

// The busy window has the close box alone; the small popups open wide enough
// for their texts and every check box says what it is.
TEST_F(Screens, BusyWindowAndPopupsAreNeitherBareNorCramped) {
    Form9->Show();
    const Qt::WindowFlags busy = host->WindowOf(*Form9, false)->windowFlags();
    EXPECT_FALSE(busy.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(busy.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(busy.testFlag(Qt::WindowCloseButtonHint));
    Form9->Hide();

    Form36->ComboBox1.Items().Add("Заключительный диагноз");
    Form36->ComboBox1.SetItemIndex(0);
    for (ui::TForm* popup : std::vector<ui::TForm*>{Form36, Form51}) {
        SCOPED_TRACE(popup->ClassName());
        popup->Show();
        QWidget* window = host->WindowOf(*popup, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        Settle(200);
        EXPECT_GE(window->width(), 320);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
            if (auto* box = qobject_cast<QCheckBox*>(w)) EXPECT_FALSE(box->text().isEmpty());
        }
        EXPECT_TRUE(qthost::Grab(*popup, popup->ClassName() + ".png"));
        popup->Hide();
    }
}

}  // namespace
