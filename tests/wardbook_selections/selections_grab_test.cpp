// The selection windows, the analysis window, the search, the plan and the
// main window's tab "Выборки" on screen, with their pages in the browser
// engine, grabbed for a person to look at; and the busy window's bar caught
// moving while the search and the plan run.
#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QWebEngineView>

#include <filesystem>
#include <fstream>
#include <set>

#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/appointment_plan_form.h"
#include "wardbook/documents/card_analysis_form.h"
#include "wardbook/documents/card_selection_form.h"
#include "wardbook/documents/patient_search_form.h"
#include "wardbook/forms.h"
#include "wardbook/shell/busy_window.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/registry.h"
#include "wardbook/shell/workspace_form.h"

namespace {

namespace fs = std::filesystem;
using qthost::ToQt;
using namespace wardbook;

// A file written without the program's safe write: the fixture is large.
void Put(const fs::path& path, const std::string& bytes) {
    // The stream does not make folders itself, so the patient or visit folder has to exist before
    // the file is opened.
    fs::create_directories(path.parent_path());
    // Binary mode keeps the "\r\n" that callers put in as it stands. The unnamed stream is closed
    // at the end of this statement, so the whole file can be read as soon as Put returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The tests write their data under root first, then create the forms and drive them through the
// UserClick calls. Pictures grabbed on the way are read back from their files by ExpectDrawn.
class SelectionWindows : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        // Noon of 15 March 2024. The dates in the fixtures are fixed, so the program's today must
        // not follow the machine's clock.
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }
    // Patients 1..n, each with visits planning the 20th of March and index
    // files of the other dates, in the registry and the patients tab.
    void MakePatients(int n, int visitsEach, bool withVisits) {
        static const char* const surnames[] = {"Антонов", "Борисова", "Васильев", "Григорьева", "Дмитриев",
                                               "Егорова", "Жуков", "Зайцева"};
        const fs::path patients = sys::NativePath(root.PathOf("Client\\Patient"));
        // Counting from 1 matters for the sums below: folder 1 gets surnames[1], "Борисова", and
        // folder 8 wraps round to "Антонов".
        for (int i = 1; i <= n; ++i) {
            const fs::path folder = patients / std::to_string(i);
            sys::TStringList f;
            // Every field has to exist before the assignments by index below.
            for (int k = 0; k < common::medcart::kFieldCount; ++k) f.Add("");
            // The card number differs from the folder name on purpose of the data: folder 7 holds
            // card 107.
            f[common::medcart::kCardNumber] = std::to_string(100 + i);
            f[common::medcart::kSurname] = surnames[i % 8];
            f[common::medcart::kFirstName] = i % 2 ? "Анна" : "Иван";
            f[common::medcart::kPatronymic] = "Петрович";
            f[common::medcart::kSex] = i % 2 ? "Женский" : "Мужской";
            f[common::medcart::kBirthDate] = "12.04.6" + std::to_string(i % 10);
            Put(folder / "ambcart.txt", common::JoinMedcart(f) + "\r\n");
            sys::TStringList summary;
            common::BuildPatientSummary(f, "1.1.24", summary);
            Put(folder / "database.txt", summary.Text());
            Put(folder / "ambcart2.txt", std::string(31 * 3, '0'));
            Put(folder / "index_main.htm",
                "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
                "</head><body><h2>" + f[common::medcart::kSurname] + " " + f[common::medcart::kFirstName] +
                    "</h2></body></html>\r\n");
            std::string dates, paths, planned;
            // Visit v belongs to type v % 4 and is entry v / 4 of that type, so v = 9 is
            // "2024\1\2". The entries of a type run from 0 without gaps.
            for (int v = 0; v < visitsEach; ++v) {
                const std::string path = "2024\\" + std::to_string(v % 4) + "\\" + std::to_string(v / 4);
                // Days run from 01 to 28 and start again, so each one is a real day of February: v
                // = 8 gives "09.02.24", v = 9 gives "10.02.24" and v = 28 gives "01.02.24" again.
                const std::string date = (v % 28 < 9 ? "0" : "") + std::to_string(v % 28 + 1) + ".02.24";
                std::vector<std::string> rec(41);
                rec[12] = "Гипертоническая болезнь";
                rec[13] = "I1" + std::to_string(v % 10);
                // Every fifth visit plans the 20th, the day the plan test asks for, and the rest
                // the 21st. With 32 visits these are v = 0, 5, 10, 15, 20, 25 and 30, seven for
                // each patient.
                rec[28] = v % 5 == 0 ? "20.03.24" : "21.03.24";
                std::string record;
                for (const std::string& line : rec) record += line + "\r\n";
                // The search test needs index files only, so the many small visit files are left
                // out there.
                if (withVisits) {
                    const fs::path entry = folder / "2024" / std::to_string(v % 4) / std::to_string(v / 4);
                    Put(entry / "date.txt", date + "\r\n");
                    Put(entry / "d.txt", record);
                }
                dates += date + "\r\n";
                paths += path + "\r\n";
                planned += rec[28] + "\r\n";
            }
            // Every document kind has the February dates; every tenth
            // patient also a regional coupon of the 25th of March.
            for (int t = 0; t < (withVisits ? 4 : 16); ++t)
                Put(folder / ("db_" + std::to_string(t) + "_.txt"), dates + (t == 10 && i % 10 == 0 ? "25.03.24\r\n" : ""));
            for (int t = 0; t < 4; ++t) Put(folder / ("bd_" + std::to_string(t) + "_.txt"), planned);
            // Every path once, each under its own type.
            std::string byType[4];
            // With 24 visits each type gets six paths; type 1 gets those of v = 1, 5, 9, 13, 17
            // and 21, which are entries 0 to 5.
            for (int v = 0; v < visitsEach; ++v)
                byType[v % 4] += "2024\\" + std::to_string(v % 4) + "\\" + std::to_string(v / 4) + "\r\n";
            for (int t = 0; t < 4; ++t) Put(folder / ("b_d_" + std::to_string(t) + "_.txt"), byType[t]);
        }
        // The registry is built from the folders, so this comes after the last patient is written.
        RebuildRegistry(PatientRegistry(), false);
    }
    // Many colours and enough dark pixels of text.
    static void ExpectDrawn(const std::string& path, int dark = 300) {
        // A picture that was not saved or cannot be read gives a null image. The ASSERT leaves
        // only this helper, and the calling test runs on.
        QImage img(QString::fromStdString(path));
        ASSERT_FALSE(img.isNull()) << path;
        std::set<QRgb> colours;
        int n = 0;
        // Every second pixel of every second row is looked at, so n counts about a quarter of the
        // picture: the default of 300 stands for some 1200 dark pixels.
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                colours.insert(img.pixel(x, y));
                n += qGray(img.pixel(x, y)) < 100;
            }
        EXPECT_GT(colours.size(), 10u) << path;
        // The comparison is strict, so even with dark = 0 at least one dark sample is needed.
        EXPECT_GT(n, dark) << path;
    }
    // The browser loads its page asynchronously, so the text is asked for again and again until it
    // appears or the wait gives up. A browser without a web engine view fails at once.
    bool PageShows(const ui::TWebBrowser& browser, const std::string& text) {
        auto* view = qobject_cast<QWebEngineView*>(host->WidgetOf(browser));
        if (view == nullptr) return false;
        return WaitFor([&] {
            return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''"))
                .toString()
                .contains(ToQt(text));
        });
    }
    // Samples the busy window's bar while a run goes on.
    struct BarWatch : QObject {
        std::vector<int> values;   // sampled between steps
        std::vector<int> painted;  // every value the bar was painted with
        bool grabbed = false;
        // The value is noted before the bar handles the event. Returning false passes the event
        // on; true would swallow it and the bar would not be painted.
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                if (auto* bar = qobject_cast<QProgressBar*>(object)) painted.push_back(bar->value());
            return false;
        }
    };
    // Call this before the click that starts the run. The timer keeps a reference to watch, so
    // watch must live until the bar has been shown and hidden again; the picture's name is copied.
    void WatchBar(BarWatch& watch, const std::string& picture) {
        host->WindowOf(*Form9);  // its widgets made, to be watched
        if (QWidget* bar = host->WidgetOf(Form9->ProgressBar1)) bar->installEventFilter(&watch);
        auto* timer = new QTimer();
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, &watch, picture] {
            auto* bar = qobject_cast<QProgressBar*>(host->WidgetOf(Form9->ProgressBar1));
            if (bar && bar->isVisible()) {
                watch.values.push_back(bar->value());
                // One picture, taken past a third of the way: with a maximum of 300, at the first
                // sample above 100. If the grab fails, grabbed stays false and the next tick tries
                // again.
                if (!watch.grabbed && bar->value() > bar->maximum() / 3)
                    watch.grabbed = qthost::Grab(*Form9, picture);
            } else if (!watch.values.empty()) {
                // Reached only after the bar has been seen at least once, so the timer does not
                // stop while the run has yet to start. deleteLater is used because the timer is
                // still inside its own signal.
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
    }
    testsupport::DataRoot root;
};

TEST_F(SelectionWindows, TheCardsReportsComeUpInTheAnalysisAndSelectionWindows) {
    // Line n of 0.txt begins a period and line n of 1.txt ends it, so both lists must keep the
    // same length and order.
    root.WriteLines("Base\\Base\\0\\0.txt", {"01.01.24", "01.02.24", "01.03.24"});
    root.WriteLines("Base\\Base\\0\\1.txt", {"31.01.24", "29.02.24", "31.03.24"});
    std::vector<std::string> rec(41);
    rec[12] = "Острый бронхит";
    rec[13] = "J20.9";
    rec[25] = "Обильное питье, ингаляции ";
    rec[26] = "Заключительный диагноз";
    rec[17] = "Амброксол@30 мг@3@^ ";
    for (int n = 0; n < 3; ++n) {
        // The visits fall on 02.03.24, 03.03.24 and 04.03.24, all in the third period, which is
        // why the March report is opened below.
        root.WriteLines("Basehtm\\2024\\0\\" + std::to_string(n) + "\\date.txt", {"0" + std::to_string(n + 2) + ".03.24"});
        // rec is carried from one turn to the next, so visit 0 has the final diagnosis and visits
        // 1 and 2 both have the clinical one.
        if (n == 1) rec[26] = "Клинический диагноз";
        root.WriteLines("Basehtm\\2024\\0\\" + std::to_string(n) + "\\d.txt", rec);
    }
    CreateForms();
    TForm53& a = *Form53;
    // Set inside the handlers and checked at the end, so a window that never opened fails the test
    // too.
    bool selectionShown = false, analysisShown = false;
    // A click that opens a modal window does not return until it closes. Each handler is therefore
    // set up before its click, and the inner ones are nested in the same way.
    WhenModal([&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), ToQt("Аналитическая обработка информации амбулаторной карты"));
        a.TreeView1.UserClickNode(a.TreeView1.FindPath({"Заболевания (диагнозы)"}));
        WhenModal([&](QWidget* inner) {
            EXPECT_EQ(inner->windowTitle(), ToQt("Выборки по амбулаторной карте"));
            Form59->CheckListBox1.UserClickItem(1);
            // "Отчет по выборкам создан": the doctor reads it and goes on.
            WhenModalOf<QMessageBox>([](QMessageBox* b) {
                EXPECT_TRUE(b->text().startsWith(ToQt("Отчет по выборкам создан"))) << b->text().toStdString();
                b->buttons().front()->click();
            });
            Form59->ToolButton5.UserClick();  // the reports of the three periods
            Settle(300);
            selectionShown = qthost::Grab(*Form59, "selections_card_selection.png");
            // Closes the selection window, which lets the click on "Выборка" below return.
            Form59->ToolButton46.UserClick();
        });
        a.ToolButton2.UserClick();  // "Выборка"
        // The reports were written while this window was open, so the tree is loaded again and
        // expanded before the path of a report is looked up.
        a.ActLoadTW.Execute();
        a.TreeView1.FullExpand();
        a.TreeView1.UserClickNode(a.TreeView1.FindPath({"Заболевания (диагнозы)", "Отчет01.03.24 - 31.03.24"}));
        EXPECT_TRUE(PageShows(a.WebBrowser1, "Клинические диагнозы"));
        Settle(500);
        analysisShown = qthost::Grab(a, "selections_card_analysis.png");
        a.ToolButton46.UserClick();
    });
    Form4->ToolButton13.UserClick();  // "Аналитика"
    ASSERT_TRUE(WaitFor([&] { return analysisShown; }));
    EXPECT_TRUE(selectionShown);
    ExpectDrawn("selections_card_selection.png");
    ExpectDrawn("selections_card_analysis.png");
}

TEST_F(SelectionWindows, TheSearchFillsTheSelectionsTabWhileItsBarMoves) {
    // 400 patients with 16 index files of document dates each make the run long enough for the bar
    // to be seen moving.
    MakePatients(400, 24, false);
    CreateForms();
    TForm1& main = *Form1;
    main.Show();
    main.ToolButton12.UserClick();  // the patients list
    main.PageControl1.UserSelectPage(1);
    main.ToolButton18.UserClick();  // "Выборки по ..."
    TForm63& s = *Form63;
    // This window is not modal: the click has returned, and the test goes on in a straight line.
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(s)->isVisible(); }));
    s.ComboBox1.UserSelect(1);
    s.MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 2, 3));
    s.ToolButton12.UserClick();  // both dates
    for (int row : {0, 1, 2}) s.CheckListBox1.UserToggle(row);
    Settle(300);
    ASSERT_TRUE(qthost::Grab(s, "selections_search_documents.png"));
    s.PageControl1.UserSelectPage(1);
    s.ComboBox2.UserSelect(3);
    s.CheckListBox3.UserToggle(0);
    s.CheckListBox2.UserToggle(3);
    s.ToolButton3.UserClick();  // "Справка": the help below
    // The help is a page in the browser engine and needs longer to appear than plain widgets do.
    Settle(1500);
    ASSERT_TRUE(qthost::Grab(s, "selections_search_categories.png"));
    s.ToolButton3.UserClick();
    // "Найти" uses the settings of the tab that is open, so the documents tab has to be back in
    // front before the search.
    s.PageControl1.UserSelectPage(0);

    // A day that every patient's every index file has to be read through
    // for: only every tenth patient has a document on it.
    BarWatch watch;
    WatchBar(watch, "selections_busy_search.png");
    s.ToolButton6.UserClick();  // every kind
    s.MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 25));
    s.ToolButton12.UserClick();
    s.ToolButton1.UserClick();  // "Найти"
    Settle(200);
    EXPECT_FALSE(host->WindowOf(*Form9)->isVisible());
    // Patients 10, 20, and so on up to 400 have the document of 25 March: 400 / 10 = 40.
    EXPECT_EQ(main.ListBox9.Count(), 40);
    // Repaints of an unchanged value are dropped here, so a bar that was redrawn often but stood
    // still would fail.
    std::set<int> distinct(watch.painted.begin(), watch.painted.end());
    EXPECT_GE(distinct.size(), 100u) << "the bar did not move";
    main.ListBox9.UserClickItem(2);
    Settle(800);
    ASSERT_TRUE(qthost::Grab(main, "selections_main_window_tab.png"));
    ExpectDrawn("selections_search_documents.png");
    ExpectDrawn("selections_search_categories.png");
    ExpectDrawn("selections_main_window_tab.png");
    if (watch.grabbed) ExpectDrawn("selections_busy_search.png", 0);
    main.Hide();
}

TEST_F(SelectionWindows, TheDaysPlanIsWrittenWhileItsBarMovesAndShown) {
    // 150 patients with 32 visits make 4800 visit folders, eight entries for each of the four
    // types.
    MakePatients(150, 32, true);
    CreateForms();
    // Declared outside the handler, so that it outlives the timer's use of it and can be checked
    // after the window has closed.
    BarWatch watch;
    bool planShown = false;
    WhenModal([&](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), ToQt("Планы приемов"));
        // Set up inside the handler but before "Найти", as the run goes on within that click.
        WatchBar(watch, "selections_busy_plan.png");
        Form75->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 20));
        Form75->ToolButton2.UserClick();  // "Найти"
        EXPECT_TRUE(PageShows(Form75->WebBrowser1, "Пациенты на диспансерный осмотр"));
        Settle(1000);
        planShown = qthost::Grab(*Form75, "selections_plan.png");
        // Closes the plan window, so that the click on "Планирование" can return.
        Form75->ToolButton1.UserClick();
    });
    Form1->ToolButton19.UserClick();  // "Планирование"
    ASSERT_TRUE(WaitFor([&] { return planShown; }));
    std::set<int> distinct(watch.painted.begin(), watch.painted.end());
    EXPECT_GE(distinct.size(), 100u) << "the bar did not move";
    ExpectDrawn("selections_plan.png");
    // The timer's samples depend on the machine's load; the painted values
    // above are what shows the bar moving.
    if (watch.grabbed) ExpectDrawn("selections_busy_plan.png", 0);
}

}  // namespace
