// Report kinds made on a real screen (offscreen platform) as the doctor makes
// them: the kind's node, "Выборка", every period ticked, "Создать
// документы"; then the kind's index page and a period's page through its
// link, and further down the page, each grabbed as a picture and looked at.
#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/qt/convert.h"
#include "platform/web/page_reader.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"

class ReportGrabTest : public qttest::QtHostTest {
protected:
    // Codes' period lists of the two periods, the clock at 5 March 2007, the
    // program's folder in Root, its forms made and its main window shown.
    void StartProgram(const testsupport::DataRoot& root, std::initializer_list<const char*> codes) {
        for (const char* code : codes) {
            root.WriteLines("stat_all\\tallyscope\\Base\\" + std::string(code) + "\\0.txt", {"01.01.06", "01.04.06"});
            root.WriteLines("stat_all\\tallyscope\\Base\\" + std::string(code) + "\\1.txt", {"31.03.06", "30.06.06"});
        }
        sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
        sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
        tallyscope::CreateForms();
        tallyscope::Form1->Show();
        tallyscope::Form1->TreeView1.FullExpand();
        Settle(1000);
    }
    void StopProgram() {
        host->CloseAll();
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }

    static void Grab(ui::TForm& form, const std::string& picture) {
        ASSERT_TRUE(qthost::Grab(form, picture));
        ExpectDrawn(picture);
    }

    // What one kind shows: the words its period page holds, further words
    // of it, a script's expression of an element further down to scroll to,
    // and the words its index page holds besides the periods ("" for none).
    struct TKindPages {
        std::string node, code, pageWords, lowerWords, lowerElement, indexWords;
        int page = 0;  // the period page opened
    };

    // Makes Kind from the editor (both periods 01.01.06 - 31.03.06 and
    // 01.04.06 - 30.06.06 ticked), then opens its index page and its page
    // and grabs them: tallyscope_{editor,index,page}_<code>.png, the page
    // scrolled to the element and to its end, with the list hidden.
    void MakeAndOpen(const testsupport::DataRoot& root, const TKindPages& kind) {
        SCOPED_TRACE(kind.code);
        tallyscope::TForm1& main = *tallyscope::Form1;
        auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);
        const std::string& code = kind.code;
        ui::TTreeNode* node = nullptr;
        for (int i = 0; i < main.TreeView1.Items().Count(); ++i)
            if (main.TreeView1.Items()[i]->Text() == kind.node) node = main.TreeView1.Items()[i];
        ASSERT_NE(node, nullptr);
        main.TreeView1.UserClickNode(node);

        // "Выборка": the editor, both periods ticked, "Создать документы", "Закрыть".
        bool done = false;
        WhenModal([&](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), qthost::ToQt("Редактор выборок - " + kind.node));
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
        const QString index = WaitForPageText(view->page(), QStringLiteral("01.04.06 - 30.06.06"));
        EXPECT_TRUE(index.contains(QStringLiteral("01.01.06 - 31.03.06"))) << index.toStdString();
        if (!kind.indexWords.empty()) {
            EXPECT_TRUE(index.contains(qthost::ToQt(kind.indexWords))) << index.toStdString();
        }
        Settle(500);
        Grab(main, "tallyscope_index_" + code + ".png");

        // The period's link, clicked in the page.
        const std::string page = "report_" + code + "_" + std::to_string(kind.page) + "_.htm";
        RunJs(view->page(), QString::fromStdString("document.querySelector('a[href=\"" + page + "\"]').click()"));
        const QString text = WaitForPageText(view->page(), qthost::ToQt(kind.pageWords));
        EXPECT_TRUE(text.contains(qthost::ToQt(kind.lowerWords))) << text.toStdString();
        EXPECT_TRUE(web::SameUrl(web::UrlToPath(main.WebBrowser1.LocationURL()), root.PathOf("Base\\" + page)))
            << main.WebBrowser1.LocationURL();
        Settle(500);
        Grab(main, "tallyscope_page_" + code + ".png");

        // Further down with the list hidden, then the page's end.
        main.ToolButton1.UserClick();
        RunJs(view->page(), QString::fromStdString(kind.lowerElement + ".scrollIntoView()"));
        Settle(500);
        Grab(main, "tallyscope_page_" + code + "_lower.png");
        RunJs(view->page(), QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
        Settle(500);
        Grab(main, "tallyscope_page_" + code + "_end.png");
        main.ToolButton1.UserClick();
    }
};
