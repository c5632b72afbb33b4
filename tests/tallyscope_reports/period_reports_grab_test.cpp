// The period reports of the doctor's work on a real screen (offscreen
// platform): each kind run from the selection editor as the doctor runs it,
// then its index page shown by the kind's node and the second period's page
// opened from its link; the editor, both pages and a lower part of each page
// grabbed as pictures.
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "period_reports_fixture.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/selection_editor.h"
#include "report_grab_test.h"
#include "tests/platform_qt/qt_test_support.h"

using PeriodReportsGrab = ReportGrabTest;

TEST_F(PeriodReportsGrab, EachKindIsRunFromTheEditorAndItsPagesOpenedFromTheIndexPage) {
    testsupport::DataRoot root;
    fixture::WritePeriodReportsDistrict(root);
    for (const char* code : {"nl", "cd", "pa", "pl", "ll", "nz"}) {
        root.WriteLines(std::string("stat_all\\tallyscope\\Base\\") + code + "\\0.txt", {"01.01.07", "01.02.07"});
        root.WriteLines(std::string("stat_all\\tallyscope\\Base\\") + code + "\\1.txt", {"31.01.07", "28.02.07"});
    }
    root.WriteLines("stat_all\\tallyscope\\Base\\nz\\3.txt", fixture::kNosologies);
    sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    tallyscope::CreateForms();
    tallyscope::TForm1& main = *tallyscope::Form1;
    main.Show();
    main.TreeView1.FullExpand();
    Settle(1000);
    auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
    ASSERT_NE(view, nullptr);
    auto clickNode = [&](const std::string& text) {
        for (int i = 0; i < main.TreeView1.Items().Count(); ++i)
            if (main.TreeView1.Items()[i]->Text() == text) main.TreeView1.UserClickNode(main.TreeView1.Items()[i]);
    };

    struct Kind {
        const char* node;
        const char* code;
        const char* indexWords;
        const char* pageWords;
        const char* lowerWords;  // a table further down the page
        int lowerTable;          // the table scrolled to
    };
    const Kind kinds[] = {
        {"Диагностика", "nl", "по \"Диагностике\"", "Из них диспансерных осмотров", "Поставленные клинические диагнозы.", 0},
        {"Дневники заполнения документации", "cd", "по заполнению документации", "Количество обрабатываемых карточек",
         "Таблица незаполненных диспансерных осмотров.", 3},
        {"Дневники работы с пациентами", "pa", "Дневникам работы с пациентами", "Характеристика участка",
         "Таблица проведенных амбулаторных осмотров.", 1},
        {"Дневники планирования работы", "pl", "Дневникам планирования работы с пациентами", "Характеристика участка",
         "Таблица планируемых амбулаторных осмотров.", 2},
        {"Льготные лекарства", "ll", "по \"Льготным лекарствам\"", "Кол-во упаковок", "Будесонид", 0},
        {"Нозологии", "nz", "по различным нозологиям", "Таблица пациентов по выбранным нозологиям",
         "IV. Таблица пациентов по выбранным нозологиям. Льготники", 0},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.code);
        const std::string code = kind.code;
        // The kind's editor as "Выборка" opens it, both periods ticked on
        // the screen, then its "Создать документы".
        clickNode(kind.node);
        tallyscope::Form2->PrepareFor(kind.node);
        tallyscope::Form2->Show();
        ASSERT_TRUE(WaitFor([&] { return host->WindowOf(*tallyscope::Form2)->isVisible(); }));
        for (int i = 0; i < tallyscope::Form2->CheckListBox1.Count(); ++i) tallyscope::Form2->CheckListBox1.UserToggle(i);
        Settle(300);
        ASSERT_TRUE(qthost::Grab(*tallyscope::Form2, "tallyscope_editor_" + code + ".png"));
        ExpectDrawn("tallyscope_editor_" + code + ".png");
        tallyscope::Form2->ToolButton1.UserClick();
        EXPECT_TRUE(root.FileExists("Base\\report_" + code + "_0_.htm"));
        ASSERT_TRUE(root.FileExists("Base\\report_" + code + "_1_.htm"));
        tallyscope::Form2->Hide();

        // The node shows the index page, rewritten by the run.
        clickNode(kind.node);
        const QString index = WaitForText(view->page(), qthost::ToQt(kind.indexWords));
        EXPECT_TRUE(index.contains(qthost::ToQt(kind.indexWords))) << index.toStdString();
        EXPECT_TRUE(index.contains(QStringLiteral("01.02.07 - 28.02.07"))) << index.toStdString();
        const std::string indexPicture = "tallyscope_index_" + code + ".png";
        ASSERT_TRUE(qthost::Grab(main, indexPicture));
        ExpectDrawn(indexPicture);

        // The second period's link, clicked in the page.
        const std::string page = "report_" + code + "_1_.htm";
        RunJs(view->page(), QString::fromStdString("document.querySelector('a[href=\"" + page + "\"]').click()"));
        const QString text = WaitForText(view->page(), qthost::ToQt(kind.pageWords));
        EXPECT_TRUE(text.contains(qthost::ToQt(kind.pageWords))) << text.toStdString();
        EXPECT_TRUE(text.contains(qthost::ToQt(kind.lowerWords))) << text.toStdString();
        EXPECT_TRUE(web::SameUrl(web::UrlToPath(main.WebBrowser1.LocationURL()), root.PathOf("Base\\" + page)))
            << main.WebBrowser1.LocationURL();
        Settle(500);
        const std::string picture = "tallyscope_page_" + code + ".png";
        ASSERT_TRUE(qthost::Grab(main, picture));
        ExpectDrawn(picture);

        // Further down, with the list hidden as the doctor reads a wide table.
        main.ToolButton1.UserClick();
        RunJs(view->page(), QString::fromStdString("document.querySelectorAll('table')[" +
                                                   std::to_string(kind.lowerTable) + "].scrollIntoView()"));
        Settle(500);
        const std::string lower = "tallyscope_page_" + code + "_table.png";
        ASSERT_TRUE(qthost::Grab(main, lower));
        ExpectDrawn(lower);
        main.ToolButton1.UserClick();
    }
    sys::ClearTestClock();
}
