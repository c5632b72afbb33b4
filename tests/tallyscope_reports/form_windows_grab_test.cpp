// The three database windows on a real screen (offscreen platform), over
// periods made by the runs: each window with its navigator, bound edits and
// grid, every column wide enough for its title and figures, every tab shown
// and kept in sight, and grabbed as a picture for a person to look at; and a
// correction typed into a grid kept for the next opening.
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "form1_district.h"
#include "official_forms_fixture.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "tallyscope/forms/diary_db_window.h"
#include "tallyscope/forms/form1_db_window.h"
#include "tallyscope/forms/passport_db_window.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/table_archives.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/platform_qt/qt_test_support.h"

using namespace tallyscope;

namespace {

class FormWindowsGrab : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2007, 3, 5) + sys::EncodeTime(10, 30, 0, 0));
        sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }

    // "Создать документы" of Code over every period, as the editor runs it.
    void Generate(const char* code, const char* node) {
        ReportCode = code;
        Form2->PrepareFor(node);
        for (int i = 0; i < Form2->CheckListBox1.Count(); ++i) Form2->CheckListBox1.SetChecked(i, true);
        ui::Dispatch([] { Form2->ToolButton1Click(); });
        ASSERT_TRUE(root.FileExists("Base\\report_" + std::string(code) + "_1_.htm"));
    }
    // The window's lists as the editor gives them, its row chosen.
    template <class W>
    static void TakeLists(W& window, int row) {
        window.CheckListBox1.Items().Assign(Form2->CheckListBox1.Items());
        window.ListBox1.Items().Assign(Form2->ListBox1.Items());
        window.ListBox2.Items().Assign(Form2->ListBox2.Items());
        window.CheckListBox1.SetItemIndex(row);
    }
    void Grab(ui::TForm& form, const std::string& picture) {
        Settle(400);
        ASSERT_TRUE(qthost::Grab(form, picture)) << picture;
        ExpectDrawn(picture);
    }
    // The grid's view shows Rows records and Cell in its first row.
    void ExpectGrid(const db::TDBGridControl& grid, int rows, int col, const std::string& cell) {
        auto* view = WidgetOf<QTableView>(grid);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitFor([&] { return view->model() && view->model()->rowCount() == rows; }))
            << (view->model() ? view->model()->rowCount() : -1);
        EXPECT_EQ(view->model()->data(view->model()->index(0, col)).toString(), qthost::ToQt(cell));
        EXPECT_TRUE(view->isVisible());
    }

    // Every shown column of Grid is as wide as its title and each of its
    // texts need at the font in use, as the view itself measures them, and
    // no narrower than the window sets it.
    void ExpectColumnsFit(const db::TDBGridControl& grid) {
        auto* view = WidgetOf<QTableView>(grid);
        ASSERT_NE(view, nullptr);
        QHeaderView* header = view->horizontalHeader();
        ASSERT_TRUE(WaitFor([&] { return view->model()->columnCount() == grid.ColCount(); }));
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (header->isSectionHidden(c)) continue;
            SCOPED_TRACE(grid.ColumnTitle(c));
            const int width = header->sectionSize(c);
            EXPECT_GE(width, grid.Columns()[static_cast<size_t>(c)].Width);
            EXPECT_GE(width, header->sectionSizeHint(c));
            EXPECT_GE(width, static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c));
        }
    }
    // Every tab of Pages that is shown stands whole in its bar, in the window.
    void ExpectTabsInSight(const ui::TPageControl& pages) {
        auto* tabs = WidgetOf<QTabWidget>(pages);
        ASSERT_NE(tabs, nullptr);
        QTabBar* bar = tabs->tabBar();
        ASSERT_TRUE(bar->isVisible());
        const QRect window = bar->window()->rect();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            const QRect tab(bar->mapTo(bar->window(), bar->tabRect(i).topLeft()), bar->tabRect(i).size());
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << i;
            EXPECT_TRUE(window.contains(tab)) << i;
        }
    }

    testsupport::DataRoot root;
};

}  // namespace

TEST_F(FormWindowsGrab, PassportAndDiaryWindowsWithTheirGridsAndTabs) {
    fixture::WritePassportDistrict(root);
    fixture::WriteDiaryDistrict(root);
    root.WriteLines("stat_all\\tallyscope\\Base\\po\\0.txt", {"01.01.06", "01.04.06"});
    root.WriteLines("stat_all\\tallyscope\\Base\\po\\1.txt", {"31.03.06", "30.06.06"});
    root.WriteLines("stat_all\\tallyscope\\Base\\ik\\0.txt", {"01.02.07", "01.03.07"});
    root.WriteLines("stat_all\\tallyscope\\Base\\ik\\1.txt", {"03.02.07", "02.03.07"});
    CreateForms();

    Generate("po", "Паспорт участка 0/30у - ВОП");
    TForm8& passport = *Form8;
    TakeLists(passport, 1);
    passport.CheckListBox1Click();
    passport.Action1.Execute();
    passport.Show();
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(passport)->isVisible(); }));
    auto* edit = WidgetOf<QLineEdit>(passport.DBEdit3);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(WaitFor([&] { return edit->text() == QStringLiteral("9"); })) << edit->text().toStdString();
    EXPECT_TRUE(WidgetOf<QLineEdit>(passport.DBEdit1)->isReadOnly());
    Grab(passport, "tallyscope_db_passport_help.png");
    passport.ToolButton2.UserClick();
    ExpectGrid(passport.DBGrid1, 76, 1, "Всего");
    ExpectColumnsFit(passport.DBGrid1);
    ExpectTabsInSight(passport.PageControl1);
    Grab(passport, "tallyscope_db_passport_grid.png");
    passport.DBNavigator1.UserClickButton(db::nbNext);
    EXPECT_TRUE(WaitFor([&] { return WidgetOf<QLineEdit>(passport.DBEdit1)->text() == QStringLiteral("2"); }));
    passport.PageControl1.UserSelectPage(1);
    Grab(passport, "tallyscope_db_passport_periods.png");
    passport.Close();

    Generate("ik", "Дневник работы 0/39у-ВОП");
    TForm9& diary = *Form9;
    TakeLists(diary, 0);
    diary.CheckListBox1Click();
    diary.Action1.Execute();
    diary.Show();
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(diary)->isVisible(); }));
    Grab(diary, "tallyscope_db_diary_help.png");
    diary.ToolButton2.UserClick();
    ExpectGrid(diary.DBGrid1, 3, 1, "0:50");
    ExpectColumnsFit(diary.DBGrid1);
    ExpectTabsInSight(diary.PageControl1);
    Grab(diary, "tallyscope_db_diary_grid.png");
    diary.PageControl1.UserSelectPage(1);
    Grab(diary, "tallyscope_db_diary_periods.png");
    diary.ToolButton4.UserClick();  // "Скрыть": the grid alone
    Grab(diary, "tallyscope_db_diary_hidden.png");
    diary.Close();
}

TEST_F(FormWindowsGrab, FormOneWindowWithEveryTab) {
    std::filesystem::remove_all(sys::NativePath(root.PathOf(fixture::PatientPath("0"))));
    fixture::WriteForm1District(root);
    root.WriteLines("stat_all\\tallyscope\\Base\\vp\\0.txt", {"01.01.07", "01.04.07"});
    root.WriteLines("stat_all\\tallyscope\\Base\\vp\\1.txt", {"31.03.07", "30.06.07"});
    CreateForms();
    Generate("vp", "Форма №1 - ВОП");
    TForm10& form = *Form10;
    TakeLists(form, 0);
    for (int i = 0; i < Form2->ListBox1.Count(); ++i)
        form.ComboBox1.Items().Add("База формы 1-ВОП за период: " + Form2->ListBox1.Items()[i] + " - " +
                                   Form2->ListBox2.Items()[i]);
    form.Action1.Execute();
    form.Show();
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(form)->isVisible(); }));
    ASSERT_TRUE(form.ComboBox1.UserSelect(0));  // the first quarter restored
    Grab(form, "tallyscope_db_form1_help.png");
    form.ToolButton2.UserClick();
    const struct {
        db::TDBGridControl* grid;
        int rows, col;
        const char* cell;
    } tabs[] = {{&form.DBGrid1, 3, 1, "Итого"},   {&form.DBGrid2, 9, 1, "Всего"}, {&form.DBGrid3, 18, 1, "Итого"},
                {&form.DBGrid4, 18, 1, "Итого"}, {&form.DBGrid5, 18, 1, "Итого"}};
    auto* pages = WidgetOf<QTabWidget>(form.PageControl1);
    ASSERT_NE(pages, nullptr);
    int shownTabs = 0;
    for (int i = 0; i < pages->count(); ++i) shownTabs += pages->isTabVisible(i);
    EXPECT_EQ(shownTabs, 5);  // "Все формы" is kept off the tabs
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t + 1);
        form.PageControl1.UserSelectPage(t);
        ExpectGrid(*tabs[t].grid, tabs[t].rows, tabs[t].col, tabs[t].cell);
        ExpectColumnsFit(*tabs[t].grid);
        ExpectTabsInSight(form.PageControl1);
        Grab(form, "tallyscope_db_form1_tab" + std::to_string(t + 1) + ".png");
    }
    form.Close();
}

// A figure typed into the passport's grid with the keys and the row left:
// the window closed and opened again on the period (which restores its
// archive) shows it, and another dBase reader finds it in the live table
// and in the archive.
TEST_F(FormWindowsGrab, AFigureTypedIntoThePassportGridIsThereAtTheNextOpening) {
    fixture::WritePassportDistrict(root);
    root.WriteLines("stat_all\\tallyscope\\Base\\po\\0.txt", {"01.01.06", "01.04.06"});
    root.WriteLines("stat_all\\tallyscope\\Base\\po\\1.txt", {"31.03.06", "30.06.06"});
    CreateForms();
    Generate("po", "Паспорт участка 0/30у - ВОП");
    TForm8& passport = *Form8;
    auto open = [&] {
        TakeLists(passport, 0);
        passport.CheckListBox1Click();
        passport.Action1.Execute();
        passport.Show();
        ASSERT_TRUE(WaitFor([&] { return host->WindowOf(passport)->isVisible(); }));
        passport.ToolButton2.UserClick();
    };
    open();
    auto* view = WidgetOf<QTableView>(passport.DBGrid1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitFor([&] { return view->isVisible() && view->model()->rowCount() == 76; }));
    QAbstractItemModel* model = view->model();
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), QStringLiteral("7"));
    view->setFocus();
    view->setCurrentIndex(model->index(0, 2));
    QTest::keyClick(view, Qt::Key_5);  // typing opens the cell's editor
    QPointer<QLineEdit> editor;
    ASSERT_TRUE(WaitFor([&] { return (editor = view->viewport()->findChild<QLineEdit*>()) != nullptr; }));
    QTest::keyClicks(editor, QStringLiteral("55"));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return editor.isNull(); }));
    QTest::keyClick(view, Qt::Key_Down);  // the row left: posted
    ASSERT_TRUE(WaitFor([&] { return passport.Table1.State() == db::dsBrowse && passport.Table1.RecNo() == 2; }));
    passport.Close();
    ASSERT_TRUE(WaitFor([&] { return !host->WindowOf(passport)->isVisible(); }));

    open();
    EXPECT_TRUE(WaitFor([&] { return model->data(model->index(0, 2)).toString() == QStringLiteral("555"); }))
        << model->data(model->index(0, 2)).toString().toStdString();
    passport.DBNavigator1.UserClickButton(db::nbFirst);
    EXPECT_TRUE(WaitFor([&] { return WidgetOf<QLineEdit>(passport.DBEdit3)->text() == QStringLiteral("555"); }));
    Grab(passport, "tallyscope_db_passport_corrected.png");
    passport.Close();
    for (const std::string& table : {LiveTablePath("30"), PeriodArchivePath("30", "01.01.06", "31.03.06")})
        EXPECT_EQ(fixture::DbfreadLines(table).at(2).substr(0, 16), "1.0|Всего|555.0|") << table;
}
