// The host when something cannot be done as asked: a modal run of a form
// with nothing to show, a form opened again while it is up, the title-bar
// buttons of each border style.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using qthost::ToQt;

// A form whose unit is still to come: no control at all.
class TFormEmpty : public ui::TForm {
public:
    TFormEmpty() : TForm("TFormEmpty") {}
};
TFormEmpty* FormEmpty = nullptr;

// A window that opens the empty form, and itself again, from its buttons.
class TFormOpens : public ui::TForm {
public:
    TFormOpens() : TForm("TFormOpens", "Разработка документов", 420, 200) {
        Button1.OnClick = [this] { results.push_back(FormEmpty->ShowModal()); };
        Button2.OnClick = [this] { results.push_back(ShowModal()); };
    }
    ui::TButton Button1{this, "Button1", "Планы"};
    ui::TButton Button2{this, "Button2", "Ещё раз"};
    std::vector<int> results;
};
TFormOpens* FormOpens = nullptr;

class QtFailures : public qttest::QtHostTest {
protected:
};

// A run of a form that has nothing to show is never entered: the doctor is
// told in Russian and the window under it stays usable, however often he
// asks; the same window asked for again while it is up starts no second run
// and says nothing; its title-bar close box then ends its run.
TEST_F(QtFailures, AModalRunAlwaysEnds) {
    ui::Application->CreateForm(FormEmpty);
    ui::Application->CreateForm(FormOpens);
    std::vector<QString> told;
    auto answer = [&] {
        WhenModal([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                told.push_back(box->text());
                box->buttons().front()->click();
            }
        });
    };
    QTimer::singleShot(200, [&] {
        answer();
        QTest::mouseClick(WidgetOf<QPushButton>(FormOpens->Button1), Qt::LeftButton);
        answer();
        QTest::mouseClick(WidgetOf<QPushButton>(FormOpens->Button1), Qt::LeftButton);
        QTest::mouseClick(WidgetOf<QPushButton>(FormOpens->Button2), Qt::LeftButton);
        host->WindowOf(*FormOpens, false)->close();  // the title-bar close box
    });
    QTimer::singleShot(15000, [] {
        if (FormOpens->InModal()) {
            ADD_FAILURE() << "the modal run did not end";
            FormOpens->AbandonModalRun();
        }
    });
    EXPECT_EQ(FormOpens->ShowModal(), ui::mrCancel);
    EXPECT_EQ(told, (std::vector<QString>{ToQt("Это окно программы ещё не готово."),
                                          ToQt("Это окно программы ещё не готово.")}));
    EXPECT_EQ(FormOpens->results, (std::vector<int>{ui::mrCancel, ui::mrCancel, ui::mrCancel}));
    EXPECT_FALSE(FormEmpty->InModal());
    EXPECT_FALSE(FormEmpty->Visible());
    EXPECT_EQ(ui::ActiveModalForm(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Tool windows and dialogs have the close box alone; other windows also
// minimise and maximise.
TEST_F(QtFailures, TitleBarButtonsFollowTheBorderStyle) {
    struct Case {
        ui::TFormBorderStyle style;
        bool minMax;
        bool close;
    } cases[] = {{ui::bsToolWindow, false, true}, {ui::bsSizeToolWin, false, true}, {ui::bsDialog, false, true},
                 {ui::bsSizeable, true, true},    {ui::bsSingle, true, true},       {ui::bsNone, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        TFormOpens form;
        form.BorderStyle = c.style;
        form.Show();
        qthost::FormWindow* w = host->WindowOf(form, false);
        ASSERT_NE(w, nullptr);
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minMax);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.minMax);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
        form.Hide();
        host->CloseAll();
    }
}

}  // namespace
