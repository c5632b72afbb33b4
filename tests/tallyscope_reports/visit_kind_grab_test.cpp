// The reports on the visit-kind engine made on the fixture districts from
// the selection editor on a real screen (offscreen platform), as the doctor
// makes them: the kind's node, "Выборка", the periods ticked, "Создать
// документы"; then the kind's index page and the period's page through its
// link, each grabbed as a picture; for the children and risk groups also a
// count of the census followed to its personified table.
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/platform_qt/qt_test_support.h"
#include "children_risk_fixture.h"
#include "visit_kind_fixture.h"

namespace {

struct Kind {
    const char* node;
    const char* code;
    const char* pageWords;
    const char* sectionWords;
};

class VisitKindGrab : public qttest::QtHostTest {
protected:
    void TearDown() override {
        qttest::QtHostTest::TearDown();
        sys::ClearTestClock();
    }

    static QString WaitForText(QWebEnginePage* page, const QString& words) {
        QString text;
        WaitFor(
            [&] {
                text = RunJs(page, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
                if (!text.contains(words)) Settle(100);
                return text.contains(words);
            },
            15000);
        return text;
    }

    // The district Write makes, two period rows of each of Codes, and the
    // program started on it with the fixture's settings.
    void Start(const std::function<void(const testsupport::DataRoot&)>& write, std::initializer_list<const char*> codes) {
        write(root);
        for (const char* code : codes) {
            root.WriteLines("stat_all\\tallyscope\\Base\\" + std::string(code) + "\\0.txt", {"01.01.06", "01.04.06"});
            root.WriteLines("stat_all\\tallyscope\\Base\\" + std::string(code) + "\\1.txt", {"31.03.06", "30.06.06"});
        }
        sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
        sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
        tallyscope::CreateForms();
        fixture::SetVisitKindSettings(root);
        tallyscope::TForm1& main = *tallyscope::Form1;
        main.Show();
        main.TreeView1.FullExpand();
        Settle(1000);
        view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);
    }

    // The kind made from its node and the editor, its index page shown and
    // its first period's page opened through the link, each grabbed; the
    // page stays shown.
    void MakeAndOpen(const Kind& kind) {
        tallyscope::TForm1& main = *tallyscope::Form1;
        SCOPED_TRACE(kind.code);
        const std::string code = kind.code;
        ui::TTreeNode* node = nullptr;
        for (int i = 0; i < main.TreeView1.Items().Count(); ++i)
            if (main.TreeView1.Items()[i]->Text() == kind.node) node = main.TreeView1.Items()[i];
        ASSERT_NE(node, nullptr);
        main.TreeView1.UserClickNode(node);

        // "Выборка": the editor, both periods ticked, "Создать документы", "Закрыть".
        bool done = false;
        WhenModal([&](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), qthost::ToQt("Редактор выборок - " + std::string(kind.node)));
            tallyscope::TForm2& editor = *tallyscope::Form2;
            for (int i = 0; i < editor.CheckListBox1.Count(); ++i) editor.CheckListBox1.UserToggle(i);
            Settle(300);
            EXPECT_TRUE(qthost::Grab(editor, "tallyscope_editor_" + code + ".png"));
            editor.ToolButton1.UserClick();
            editor.ToolButton46.UserClick();
            done = true;
        });
        main.ToolButton2.UserClick();
        ASSERT_TRUE(WaitFor([&] { return done; }));
        ExpectDrawn("tallyscope_editor_" + code + ".png");
        ASSERT_TRUE(root.FileExists("Base\\report_" + code + "_0_.htm"));
        ASSERT_TRUE(root.FileExists("Base\\report_" + code + "_1_.htm"));

        // The node again shows the index page written by the run.
        main.TreeView1.UserClickNode(node);
        const QString index = WaitForText(view->page(), QStringLiteral("01.04.06 - 30.06.06"));
        EXPECT_TRUE(index.contains(QStringLiteral("01.01.06 - 31.03.06"))) << index.toStdString();
        Settle(500);  // the first page the view shows is painted a little after it is read
        ASSERT_TRUE(qthost::Grab(main, "tallyscope_index_" + code + ".png"));
        ExpectDrawn("tallyscope_index_" + code + ".png");

        // The first period's link, clicked in the page.
        const std::string page = "report_" + code + "_0_.htm";
        RunJs(view->page(), QString::fromStdString("document.querySelector('a[href=\"" + page + "\"]').click()"));
        const QString text = WaitForText(view->page(), qthost::ToQt(kind.pageWords));
        EXPECT_TRUE(text.contains(qthost::ToQt(kind.sectionWords))) << text.toStdString();
        EXPECT_TRUE(web::SameUrl(web::UrlToPath(main.WebBrowser1.LocationURL()), root.PathOf("Base\\" + page)))
            << main.WebBrowser1.LocationURL();
        Settle(500);
        ASSERT_TRUE(qthost::Grab(main, "tallyscope_page_" + code + ".png"));
        ExpectDrawn("tallyscope_page_" + code + ".png");

        // Further down with the list hidden: the census table, and the
        // last sections (the needs, the dispensary report's cards).
        main.ToolButton1.UserClick();
        RunJs(view->page(), QStringLiteral("document.querySelectorAll('table')[1].scrollIntoView()"));
        Settle(500);
        ASSERT_TRUE(qthost::Grab(main, "tallyscope_page_" + code + "_census.png"));
        ExpectDrawn("tallyscope_page_" + code + "_census.png");
        RunJs(view->page(), QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
        Settle(500);
        ASSERT_TRUE(qthost::Grab(main, "tallyscope_page_" + code + "_end.png"));
        ExpectDrawn("tallyscope_page_" + code + "_end.png");
        main.ToolButton1.UserClick();
    }

    testsupport::DataRoot root;
    QWebEngineView* view = nullptr;
};

}  // namespace

TEST_F(VisitKindGrab, EachKindMadeFromTheSelectionEditorAndItsPagesOpened) {
    Start(fixture::WriteVisitKindDistrict, {"pf", "dp", "ao", "do"});
    ASSERT_NE(view, nullptr);
    for (const Kind& kind :
         {Kind{"Профилактика", "pf", "Характеристика участка по профилактике", "Осмотры по профилактике"},
          Kind{"Диспансеризация", "dp", "Характеристика участка по диспансеризации",
               "Таблица по картам диспансерного учета"},
          Kind{"Амбулаторные осмотры", "ao", "Характеристика участка амбулаторным осмотрам", "Амбулаторные осмотры"},
          Kind{"Домашние осмотры", "do", "Характеристика участка домашним осмотрам", "Домашние осмотры"}})
        MakeAndOpen(kind);
}

TEST_F(VisitKindGrab, ChildrenAndRiskGroupsMadeAndACensusCountFollowedToItsTable) {
    Start(fixture::WriteChildrenRiskDistrict, {"de", "gr"});
    ASSERT_NE(view, nullptr);
    tallyscope::TForm1& main = *tallyscope::Form1;
    for (const Kind& kind : {Kind{"Дети", "de", "Характеристика участка по детям", "Осмотры проведенные за отчетный период"},
                             Kind{"Группы риска", "gr", "Характеристика участка по группам риска",
                                  "Количество пациентов из групп риска по возрастам и типам"}}) {
        SCOPED_TRACE(kind.code);
        MakeAndOpen(kind);
        // The census's first count, clicked, with the list hidden: the table
        // of everybody of the report.
        main.ToolButton1.UserClick();
        RunJs(view->page(), QStringLiteral("document.querySelector('a[href=\"#pont1_0\"]').click()"));
        ASSERT_TRUE(WaitFor([&] {
            Settle(100);
            const double at = RunJs(view->page(), QStringLiteral(
                "Math.abs(document.getElementsByName('pont1_0')[0].getBoundingClientRect().top)")).toDouble();
            return at < 50;
        }, 15000));
        ASSERT_TRUE(qthost::Grab(main, "tallyscope_page_" + std::string(kind.code) + "_personified.png"));
        ExpectDrawn("tallyscope_page_" + std::string(kind.code) + "_personified.png");
        main.ToolButton1.UserClick();
    }
}
