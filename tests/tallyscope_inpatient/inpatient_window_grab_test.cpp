// The three inpatient reports on a real screen (offscreen platform): the
// tree's group "Стационарная помощь", each kind made from the selection
// editor over the fixture ward, its index page shown by its node and its
// period page (and for the diagnostics a full table page) opened by the
// page's link; each grabbed as a picture. Then the surgical parameters and
// the complications over a generated district on a fresh installation: the
// tables of the five surgery groups and the attending doctor's column.
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/qt/convert.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/platform_qt/qt_test_support.h"
#include "district_fixture.h"
#include "ward_fixture.h"

namespace {

// Runs the inpatient reports through the real windows and checks what the reader would see. Both
// tests take the same path: a data root is filled with patients and report periods, the clock and
// the executable folder are set, the forms are created, and a report is made by Form2's button
// handler. The written pages are then shown in the main form's web view, where their text is
// waited for before it is checked and the window grabbed. The forms are freed before the test
// clock is cleared. The fixture class adds nothing to its base.
class InpatientWindowGrab : public qttest::QtHostTest {};

}  // namespace

TEST_F(InpatientWindowGrab, EachKindIsMadeAndItsPagesShown) {
    testsupport::DataRoot root;
    ward::WriteWard(root);
    ward::WriteSurgeryGroups(root);
    for (const char* code : {"st", "os", "hp"}) {
        root.WriteLines(std::string("stat_all\\tallyscope\\Base\\") + code + "\\0.txt", {"01.01.07", "01.04.07"});
        root.WriteLines(std::string("stat_all\\tallyscope\\Base\\") + code + "\\1.txt", {"31.03.07", "30.06.07"});
    }
    sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    {
        tallyscope::CreateForms();
        tallyscope::TForm1& main = *tallyscope::Form1;
        main.Show();
        main.TreeView1.FullExpand();
        Settle(1000);
        ASSERT_TRUE(qthost::Grab(main, "tallyscope_inpatient_tree.png"));
        ExpectDrawn("tallyscope_inpatient_tree.png");
        // The cast gives null when the control's widget is no web view, so the assertion must come
        // before the first view->page().
        auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);

        struct Kind {
            // Used twice, as the text given to PrepareFor and as the text of the tree node to
            // click, so it must equal the node's text exactly.
            const char* node;
            const char* code;
            const char* pageWords;
            // Part of an h1 heading on the period page; the lower picture is taken there.
            const char* tableWords;
        };
        for (const Kind& kind :
             {Kind{"Диагностика в стационаре", "st", "Общие сведения о пациентах", "Оперативное лечение"},
              Kind{"Послеоперационные осложнения", "os", "Количество послеоперационных осложнений",
                   "Послеоперационные осложнения - качественные параметры"},
              Kind{"Хирургические параметры", "hp", "Основные показатели работы врача", "Гнойная хирургия"}}) {
            SCOPED_TRACE(kind.code);
            tallyscope::ReportCode = kind.code;
            tallyscope::Form2->PrepareFor(kind.node);
            // Ticks every period. The index check below needs both of them, while only the page of
            // row 0 is opened.
            for (int i = 0; i < tallyscope::Form2->CheckListBox1.Count(); ++i)
                tallyscope::Form2->CheckListBox1.SetChecked(i, true);
            // The editor is grabbed for one kind only, as its picture's name carries no code. The
            // std::string makes this a comparison of text, not of pointers.
            if (std::string(kind.code) == "hp") {
                tallyscope::Form2->Show();
                Settle(400);
                ASSERT_TRUE(qthost::Grab(*tallyscope::Form2, "tallyscope_inpatient_editor.png"));
                ExpectDrawn("tallyscope_inpatient_editor.png");
                tallyscope::Form2->Close();
            }
            ui::Dispatch([&] { tallyscope::Form2->ToolButton1Click(); });
            // Looked for without a wait, so the run must be over when Dispatch returns. The pages
            // go to Base directly under the root, not to the stat_all\tallyscope\Base that holds
            // the periods.
            ASSERT_TRUE(root.FileExists("Base\\report_" + std::string(kind.code) + "_0_.htm"));

            for (int i = 0; i < main.TreeView1.Items().Count(); ++i)
                if (main.TreeView1.Items()[i]->Text() == kind.node) main.TreeView1.UserClickNode(main.TreeView1.Items()[i]);
            const QString index = WaitForPageText(view->page(), QStringLiteral("01.04.07 - 30.06.07"));
            EXPECT_TRUE(index.contains(QStringLiteral("01.01.07 - 31.03.07"))) << index.toStdString();
            const std::string indexPicture = std::string("tallyscope_inpatient_index_") + kind.code + ".png";
            ASSERT_TRUE(qthost::Grab(main, indexPicture));
            ExpectDrawn(indexPicture);

            const std::string page = "report_" + std::string(kind.code) + "_0_.htm";
            // The click happens inside the page, so the link itself is tested. The href must match
            // in full; without such a link querySelector gives null and the script throws.
            RunJs(view->page(), QString::fromStdString("document.querySelector('a[href=\"" + page + "\"]').click()"));
            const QString text = WaitForPageText(view->page(), qthost::ToQt(kind.pageWords));
            EXPECT_TRUE(text.contains(qthost::ToQt(kind.pageWords))) << text.toStdString();
            // The control's own address must follow a link clicked inside the page, not only a
            // call of Navigate.
            EXPECT_TRUE(web::SameUrl(web::UrlToPath(main.WebBrowser1.LocationURL()), root.PathOf("Base\\" + page)))
                << main.WebBrowser1.LocationURL();
            Settle(500);
            const std::string picture = std::string("tallyscope_inpatient_page_") + kind.code + ".png";
            ASSERT_TRUE(qthost::Grab(main, picture));
            ExpectDrawn(picture);

            // Further down, the list hidden, at a table of the page.
            main.ToolButton1.UserClick();
            // The Cyrillic literals are Windows-1251 and fromStdString reads UTF-8, hence the
            // conversion; unconverted words would match no heading.
            RunJs(view->page(), QString::fromStdString("Array.from(document.querySelectorAll('h1')).find(h => "
                                                       "h.innerText.includes('" +
                                                       sys::Cp1251ToUtf8(kind.tableWords) + "')).scrollIntoView()"));
            Settle(500);
            const std::string lower = std::string("tallyscope_inpatient_page_") + kind.code + "_table.png";
            ASSERT_TRUE(qthost::Grab(main, lower));
            ExpectDrawn(lower);
            // The second press brings the list back, as the next kind is opened from its tree.
            main.ToolButton1.UserClick();

            if (std::string(kind.code) == "st") {
                // A full table page, from its link in the diagnostics section.
                main.WebBrowser1.Navigate(root.PathOf("Base\\report_st_0_0_.htm"));
                const QString full = WaitForPageText(view->page(), qthost::ToQt("Полная таблица диагнозы-медикаменты"));
                // In the fixture ward this medicine belongs to archive case 11, who falls in the
                // first period.
                EXPECT_TRUE(full.contains(qthost::ToQt("Гепарин"))) << full.toStdString();
                Settle(500);
                ASSERT_TRUE(qthost::Grab(main, "tallyscope_inpatient_full_table.png"));
                ExpectDrawn("tallyscope_inpatient_full_table.png");
            }
        }
        host->CloseAll();
        // main and view refer to objects that end here, so the block closes straight after.
        ui::Application->FreeForms();
    }
    // A clock left set would carry the 2007 date into later tests of the same process.
    sys::ClearTestClock();
}

TEST_F(InpatientWindowGrab, TheSurgeryGroupsAndTheAttendingDoctorOverAGeneratedDistrict) {
    testsupport::DataRoot root;
    ward::MakeDistrict(root, 200);
    for (const char* code : {"os", "hp"}) {
        // A single period, ending on the day the test clock shows, so each kind has just the page
        // numbered 0.
        root.WriteLines(std::string("stat_all\\tallyscope\\Base\\") + code + "\\0.txt", {"01.01.05"});
        root.WriteLines(std::string("stat_all\\tallyscope\\Base\\") + code + "\\1.txt", {"15.03.24"});
    }
    sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + sys::EncodeTime(10, 30, 0, 0));
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    {
        tallyscope::CreateForms();
        tallyscope::TForm1& main = *tallyscope::Form1;
        main.Show();
        auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);
        // Both reports are written before either is opened, so the table loop below only reads
        // finished pages.
        for (const auto& [node, code] : {std::pair{"Послеоперационные осложнения", "os"},
                                         std::pair{"Хирургические параметры", "hp"}}) {
            tallyscope::ReportCode = code;
            tallyscope::Form2->PrepareFor(node);
            // No row is ticked here, which makes the pages of every row.
            ui::Dispatch([&] { tallyscope::Form2->ToolButton1Click(); });
            ASSERT_TRUE(root.FileExists("Base\\report_" + std::string(code) + "_0_.htm")) << code;
        }
        main.ToolButton1.UserClick();  // the list hidden: the page at its width

        // Each table at the top of the window, grabbed: the page's anchor,
        // words the table must show, the picture.
        struct Table {
            const char* page;
            const char* anchor;
            const char* words;
            const char* picture;
        };
        // Starts empty, so the first table always opens its page. The five hp tables stand before
        // the two os ones, so seven pictures need only two navigations.
        std::string shown;
        for (const Table& t :
             {Table{"report_hp_0_.htm", "cont1", "Желчнокаменная болезнь", "tallyscope_surgery_planned.png"},
              Table{"report_hp_0_.htm", "cont2", "Желудочно-кишечное кровотечение", "tallyscope_surgery_emergency.png"},
              Table{"report_hp_0_.htm", "cont3", "Травма груди", "tallyscope_surgery_urgent.png"},
              Table{"report_hp_0_.htm", "cont4", "Гнойный мастит", "tallyscope_surgery_purulent.png"},
              Table{"report_hp_0_.htm", "cont5", "Синдром диабетической стопы", "tallyscope_surgery_vascular.png"},
              Table{"report_os_0_.htm", "cont2", "Лечащий врач", "tallyscope_complications_doctor.png"},
              Table{"report_os_0_.htm", "cont3", "Реальные осложнения", "tallyscope_complications_complicated.png"}}) {
            SCOPED_TRACE(t.picture);
            // Each page opened once: its tables are scrolled to in turn.
            if (t.page != shown) {
                main.WebBrowser1.Navigate(root.PathOf(std::string("Base\\") + t.page));
                shown = t.page;
            }
            const QString text = WaitForPageText(view->page(), qthost::ToQt(t.words));
            EXPECT_TRUE(text.contains(qthost::ToQt(t.words)));
            // The surgery report writes these words in the section of a group missing from the
            // class list; here every group must be found.
            EXPECT_FALSE(text.contains(qthost::ToQt("не найдена в списке")));
            // The table's heading scrolled to the top (or the page to its end).
            const int y = RunJs(view->page(), QString::fromStdString(
                                                  std::string("window.scrollTo(0, document.getElementsByName('") +
                                                  t.anchor + "')[0].getBoundingClientRect().top + window.scrollY); "
                                                  "Math.round(window.scrollY)"))
                              .toInt();
            // Zero would mean the page never moved and the picture shows its beginning instead of
            // the table.
            EXPECT_GT(y, 0);
            Settle(300);
            ASSERT_TRUE(qthost::Grab(main, t.picture));
            ExpectDrawn(t.picture);
        }
        host->CloseAll();
        ui::Application->FreeForms();
    }
    sys::ClearTestClock();
}
