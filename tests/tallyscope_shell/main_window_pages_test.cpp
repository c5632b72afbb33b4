// The analytics main window under the Qt host, played with the mouse: the
// page each node of the tree shows, and "Web узел" before and after the
// workstation has built the doctor's site.
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>

#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/run_state.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"

namespace {

using qthost::ToQt;
using tallyscope::Form1;

class AnalyticsWindow : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
        tallyscope::CreateForms();
        Form1->Show();
        ASSERT_TRUE(WaitFor([&] { return host->WindowOf(*Form1)->isVisible(); }));
        Form1->TreeView1.FullExpand();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::SetExecutableFolderForTests(root.Path());
    }

    // A click of the mouse on the node of that text.
    void ClickNode(const char* text) {
        auto* tree = WidgetOf<QTreeWidget>(Form1->TreeView1);
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == ToQt(text)) item = *it;
        ASSERT_NE(item, nullptr) << text;
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        ASSERT_TRUE(WaitFor([&] { return Form1->StatusBar1.Panels(0).Text() == text; })) << text;
    }

    QString PageText(const QString& words) {
        auto* view = WidgetOf<QWebEngineView>(Form1->WebBrowser1);
        return view ? WaitForPageText(view->page(), words) : QString();
    }

    testsupport::DataRoot root;
};

TEST_F(AnalyticsWindow, EachNodeShowsItsOwnPage) {
    const QString missing = ToQt("Страница не найдена");
    const QString noReport = ToQt("Отчеты этого вида не составляются");
    // A kind never run names its own index page; a leaf that makes no
    // report says so, not what the kind before it showed; the next kind
    // shows its own page again.
    ClickNode("Дети");
    EXPECT_TRUE(PageText(QStringLiteral("anal_report_de_.htm")).startsWith(missing));
    ClickNode("Группы здоровья");
    const QString own = PageText(noReport);
    EXPECT_TRUE(own.startsWith(noReport)) << own.toStdString();
    EXPECT_FALSE(own.contains(QStringLiteral("anal_report_de_"))) << own.toStdString();
    EXPECT_EQ(tallyscope::ReportCode, "de");
    ClickNode("Группы риска");
    EXPECT_TRUE(PageText(QStringLiteral("anal_report_gr_.htm")).startsWith(missing));

    // A kind with its index page shows it; the leaf after it still says it makes no report.
    root.WriteFile("Base\\anal_report_nz_.htm", "<html><body><p>nz index</p></body></html>");
    ClickNode("Нозологии");
    EXPECT_TRUE(PageText(QStringLiteral("nz index")).startsWith(QStringLiteral("nz index")));
    ClickNode("Медикаменты");
    EXPECT_TRUE(PageText(noReport).startsWith(noReport));
    EXPECT_EQ(tallyscope::ReportCode, "nz");
}

TEST_F(AnalyticsWindow, WebSiteBeforeTheSiteIsBuiltSaysWhereToBuildIt) {
    std::vector<QUrl> opened;
    host->ExternalOpener = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    auto* button = WidgetOf<QToolButton>(Form1->ToolButton3);
    ASSERT_NE(button, nullptr);
    QString told;
    WhenModalOf<QMessageBox>([&](QMessageBox* box) {
        told = box->text();
        box->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, ToQt("Файл Base\\index.htm не найден: Web узел еще не создан. Создайте его кнопкой "
                         "\"Создать Web узел\" в рабочем месте врача, затем нажмите \"Web узел\" снова."));
    EXPECT_TRUE(opened.empty());

    // Once the workstation has built it, the site opens.
    root.WriteFile("Base\\index.htm", "<html><body>site</body></html>");
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !opened.empty(); }));
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/Base/index.htm"))) << opened[0].toString().toStdString();
}

}  // namespace
