// The four visit-kind reports made on the fixture district from the
// selection editor on a real screen (offscreen platform), as the doctor
// makes them: the kind's node, "Выборка", the periods ticked, "Создать
// документы"; then the kind's index page and the period's page through its
// link, each grabbed as a picture.
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/platform_qt/qt_test_support.h"
#include "visit_kind_fixture.h"

namespace {

class VisitKindGrab : public qttest::QtHostTest {
protected:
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
};

}  // namespace

TEST_F(VisitKindGrab, EachKindMadeFromTheSelectionEditorAndItsPagesOpened) {
    testsupport::DataRoot root;
    fixture::WriteVisitKindDistrict(root);
    for (const char* code : {"pf", "dp", "ao", "do"}) {
        root.WriteLines("stat_all\\tallyscope\\Base\\" + std::string(code) + "\\0.txt", {"01.01.06", "01.04.06"});
        root.WriteLines("stat_all\\tallyscope\\Base\\" + std::string(code) + "\\1.txt", {"31.03.06", "30.06.06"});
    }
    sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    {
        tallyscope::CreateForms();
        fixture::SetVisitKindSettings(root);
        tallyscope::TForm1& main = *tallyscope::Form1;
        main.Show();
        main.TreeView1.FullExpand();
        Settle(1000);
        auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);

        struct Kind {
            const char* node;
            const char* code;
            const char* pageWords;
            const char* sectionWords;
        };
        for (const Kind& kind :
             {Kind{"Профилактика", "pf", "Характеристика участка по профилактике", "Осмотры по профилактике"},
              Kind{"Диспансеризация", "dp", "Характеристика участка по диспансеризации",
                   "Таблица по картам диспансерного учета"},
              Kind{"Амбулаторные осмотры", "ao", "Характеристика участка амбулаторным осмотрам",
                   "Амбулаторные осмотры"},
              Kind{"Домашние осмотры", "do", "Характеристика участка домашним осмотрам", "Домашние осмотры"}}) {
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
        host->CloseAll();
        ui::Application->FreeForms();
    }
    sys::ClearTestClock();
}
