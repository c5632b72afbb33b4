// The census and needs reports made on the fixture district from the
// selection editor on a real screen (offscreen platform), as the doctor
// makes them: the kind's node, "Выборка", the periods ticked, "Создать
// документы"; then the kind's index page and the second period's page
// through its link, each grabbed as a picture, and further down the page.
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/web/page_reader.h"
#include "population_fixture.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

class PopulationGrab : public qttest::QtHostTest {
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

TEST_F(PopulationGrab, EachKindMadeFromTheSelectionEditorAndItsPagesOpened) {
    testsupport::DataRoot root;
    fixture::WritePopulationDistrict(root);
    for (const char* code : {"in", "lg", "ii", "im"}) {
        root.WriteLines("stat_all\\tallyscope\\Base\\" + std::string(code) + "\\0.txt", {"01.01.06", "01.04.06"});
        root.WriteLines("stat_all\\tallyscope\\Base\\" + std::string(code) + "\\1.txt", {"31.03.06", "30.06.06"});
    }
    sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    {
        tallyscope::CreateForms();
        fixture::SetPopulationSettings();
        tallyscope::TForm1& main = *tallyscope::Form1;
        main.Show();
        main.TreeView1.FullExpand();
        Settle(1000);
        auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);

        struct Kind {
            const char* node;
            const char* code;
            const char* pageWords;   // on the page
            const char* lowerWords;  // further down
            const char* lowerTable;  // the element scrolled to
        };
        for (const Kind& kind :
             {Kind{"Инвалиды", "in", "Количество инвалидов по возрастам и группам инвалидности",
                   "Осмотры проведенные за отчетный период", "a[name=\"cont2\"]"},
              Kind{"Льготники", "lg", "Количество льготников по возрастам и типам льгот", "Льготные лекарства выписанные льготникам",
                   "a[name=\"pont1_0\"]"},
              Kind{"Инструментальные исследования", "ii", "Пациенты нуждающиеся в исследованиях",
                   "Таблицы пациентов прошедших инструментальные исследования", "a[name=\"tont0\"]"},
              Kind{"Иммунизация", "im", "Пациенты нуждающиеся в иммунизация", "Таблицы пациентов с данными об иммунизации",
                   "a[name=\"tont2\"]"}}) {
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

            // The node again shows the index page written by the run, with
            // what it could not read.
            main.TreeView1.UserClickNode(node);
            const QString index = WaitForText(view->page(), QStringLiteral("01.04.06 - 30.06.06"));
            EXPECT_TRUE(index.contains(QStringLiteral("01.01.06 - 31.03.06"))) << index.toStdString();
            EXPECT_TRUE(index.contains(qthost::ToQt("в карте не указана дата рождения"))) << index.toStdString();
            Settle(500);
            ASSERT_TRUE(qthost::Grab(main, "tallyscope_index_" + code + ".png"));
            ExpectDrawn("tallyscope_index_" + code + ".png");

            // The second period's link, clicked in the page.
            const std::string page = "report_" + code + "_1_.htm";
            RunJs(view->page(), QString::fromStdString("document.querySelector('a[href=\"" + page + "\"]').click()"));
            const QString text = WaitForText(view->page(), qthost::ToQt(kind.pageWords));
            EXPECT_TRUE(text.contains(qthost::ToQt(kind.lowerWords))) << text.toStdString();
            EXPECT_TRUE(web::SameUrl(web::UrlToPath(main.WebBrowser1.LocationURL()), root.PathOf("Base\\" + page)))
                << main.WebBrowser1.LocationURL();
            Settle(500);
            ASSERT_TRUE(qthost::Grab(main, "tallyscope_page_" + code + ".png"));
            ExpectDrawn("tallyscope_page_" + code + ".png");

            // Further down with the list hidden, then the page's end.
            main.ToolButton1.UserClick();
            RunJs(view->page(), QString::fromStdString(std::string("document.querySelector('") + kind.lowerTable +
                                                       "').scrollIntoView()"));
            Settle(500);
            ASSERT_TRUE(qthost::Grab(main, "tallyscope_page_" + code + "_lower.png"));
            ExpectDrawn("tallyscope_page_" + code + "_lower.png");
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
