// The district passport and the doctor's diary made on the fixture district,
// then opened on a real screen (offscreen platform) as the doctor opens
// them: the kind's node shows its index page, whose link shows the period's
// page; each is grabbed as a picture.
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "official_forms_fixture.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"
#include "report_grab_test.h"
#include "tests/platform_qt/qt_test_support.h"

using TallyscopeFormsGrab = ReportGrabTest;

// Each kind goes through the whole path in one window: the editor writes the pages, the tree node
// opens the index, and a script click follows the link. A break in an early step therefore shows
// up in the later ones too.
TEST_F(TallyscopeFormsGrab, WrittenPagesAreShownFromTheIndexPages) {
    testsupport::DataRoot root;
    fixture::WritePassportDistrict(root);
    fixture::WriteDiaryDistrict(root);
    root.WriteLines("Base\\vop_part.txt", {"городская местность", "г. Всеволожск, ул. Центральная, д. 1", "да",
                                           "кабинет 12, 18 кв. м", "процедурная, перевязочная",
                                           "Электрокардиограф, тонометр, глюкометр", "0", "6"});
    root.WriteLines("stat_all\\tallyscope\\Base\\po\\0.txt", {"01.01.06", "01.04.06"});
    root.WriteLines("stat_all\\tallyscope\\Base\\po\\1.txt", {"31.03.06", "30.06.06"});
    root.WriteLines("stat_all\\tallyscope\\Base\\ik\\0.txt", {"01.02.07", "01.03.07"});
    root.WriteLines("stat_all\\tallyscope\\Base\\ik\\1.txt", {"03.02.07", "02.03.07"});
    // The clock is fixed before the forms exist, so whatever is dated by it comes out the same on
    // every run.
    sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    {
        tallyscope::CreateForms();
        // This reference is good only until FreeForms at the end of the block.
        tallyscope::TForm1& main = *tallyscope::Form1;
        main.Show();
        main.TreeView1.FullExpand();
        Settle(1000);
        // The cast gives null when the control is backed by another widget type; the check below
        // stops the test before the view is used.
        auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);

        struct Kind {
            // The node text serves twice, to prepare the editor and to find the tree node, so it
            // must match the tree exactly. The code is the part that goes into file names, as in
            // report_po_1_.htm.
            const char* node;
            const char* code;
            const char* indexWords;
            const char* pageWords;
        };
        for (const Kind& kind : {Kind{"Паспорт участка 0/30у - ВОП", "po", "Паспорт участка (форма 030/у-ВОП)",
                                      "ПАСПОРТ ВРАЧЕБНОГО УЧАСТКА"},
                                 Kind{"Дневник работы 0/39у-ВОП", "ik", "Дневник работы врача общей практики",
                                      "Дневник работы 0/39у-ВОП 1 часть"}}) {
            SCOPED_TRACE(kind.code);
            // "Создать документы" over both periods, as the selection editor runs it.
            tallyscope::ReportCode = kind.code;
            tallyscope::Form2->PrepareFor(kind.node);
            for (int i = 0; i < tallyscope::Form2->CheckListBox1.Count(); ++i)
                tallyscope::Form2->CheckListBox1.SetChecked(i, true);
            ui::Dispatch([&] { tallyscope::Form2->ToolButton1Click(); });
            // Periods are numbered from 0 in file names, so _1_ is the second one. Without this
            // page the link clicked below would lead nowhere, hence the hard stop.
            ASSERT_TRUE(root.FileExists("Base\\report_" + std::string(kind.code) + "_1_.htm"));

            for (int i = 0; i < main.TreeView1.Items().Count(); ++i)
                if (main.TreeView1.Items()[i]->Text() == kind.node) main.TreeView1.UserClickNode(main.TreeView1.Items()[i]);
            // The page loads asynchronously, so its text is waited for and not read straight after
            // the click.
            const QString index = WaitForText(view->page(), qthost::ToQt(kind.indexWords));
            EXPECT_TRUE(index.contains(qthost::ToQt(kind.indexWords))) << index.toStdString();
            // One check serves both kinds: the first dates belong to the passport, the second to
            // the diary.
            EXPECT_TRUE(index.contains(QStringLiteral("01.01.06 - 31.03.06")) ||
                        index.contains(QStringLiteral("01.02.07 - 03.02.07")))
                << index.toStdString();
            const std::string indexPicture = std::string("tallyscope_index_") + kind.code + ".png";
            ASSERT_TRUE(qthost::Grab(main, indexPicture));
            ExpectDrawn(indexPicture);

            // The second period's link, clicked in the page.
            const std::string page = "report_" + std::string(kind.code) + "_1_.htm";
            // The selector compares the href as written in the page, so the link must be the bare
            // file name. If none matches, the script fails inside the page and the wait below does
            // not see the new text.
            RunJs(view->page(), QString::fromStdString("document.querySelector('a[href=\"" + page + "\"]').click()"));
            const QString text = WaitForText(view->page(), qthost::ToQt(kind.pageWords));
            EXPECT_TRUE(text.contains(qthost::ToQt(kind.pageWords))) << text.toStdString();
            // The diary's hours as counted under the host's locale: 3:55 in all.
            if (std::string(kind.code) == "ik") {
                EXPECT_TRUE(text.contains(QStringLiteral("3:55"))) << text.toStdString();
            }
            // The words checked above name no period, so the address is what proves that the
            // second period's page was opened.
            EXPECT_TRUE(web::SameUrl(web::UrlToPath(main.WebBrowser1.LocationURL()),
                                     root.PathOf("Base\\" + page)))
                << main.WebBrowser1.LocationURL();
            // Text can be present before it is painted, so the view gets time to draw before the
            // grab.
            Settle(500);
            const std::string picture = std::string("tallyscope_page_") + kind.code + ".png";
            ASSERT_TRUE(qthost::Grab(main, picture));
            ExpectDrawn(picture);

            // Further down, with the list hidden as the doctor reads a wide
            // table: part II of the passport, part 2 of the diary.
            main.ToolButton1.UserClick();
            // The index counts tables from 0 in document order: [2] is the passport's third table,
            // [1] the diary's second.
            RunJs(view->page(), QString::fromStdString(std::string("document.querySelectorAll('table')[") +
                                                       (std::string(kind.code) == "po" ? "2" : "1") +
                                                       "].scrollIntoView()"));
            Settle(500);
            const std::string lower = std::string("tallyscope_page_") + kind.code + "_table.png";
            ASSERT_TRUE(qthost::Grab(main, lower));
            ExpectDrawn(lower);
            // The second click brings the list back, so the next kind starts from the same layout.
            main.ToolButton1.UserClick();
        }
        host->CloseAll();
        ui::Application->FreeForms();
    }
    // The test clock outlives the forms, so it is cleared here to keep the fixed date out of later
    // tests.
    sys::ClearTestClock();
}
