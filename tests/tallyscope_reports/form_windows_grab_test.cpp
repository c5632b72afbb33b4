// The three database windows on a real screen (offscreen platform), over
// periods made by the runs: each window with its navigator, bound edits and
// grid, every tab shown and grabbed as a picture for a person to look at.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include "form1_district.h"
#include "official_forms_fixture.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "tallyscope/forms/diary_db_window.h"
#include "tallyscope/forms/form1_db_window.h"
#include "tallyscope/forms/passport_db_window.h"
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
        Grab(form, "tallyscope_db_form1_tab" + std::to_string(t + 1) + ".png");
    }
    form.Close();
}
