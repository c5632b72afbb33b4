// The card editor and its section windows as real windows, filled from the
// fixture card and grabbed to pictures for a person to look at.
#include <QImage>
#include <QWebEngineView>
#include <QWidget>

#include <set>

#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "tests/wardbook_card/card_fixture.h"
#include "wardbook/forms.h"
#include "wardbook/all_forms.h"

namespace {

using namespace wardbook;

class CardWindows : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        root.WriteLines("Basehtm\\ambcart.txt", {cardtest::CardLine()});
        root.WriteLines("Basehtm\\ambcart1.txt", cardtest::Diseases());
        CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }
    testsupport::DataRoot root;
};

TEST_F(CardWindows, TheCardEditorAndItsSectionWindowsAreDrawn) {
    Form2->ActLoadMedcart.Execute();
    ShowAndGrab(*Form2, "card_editor.png");
    Form3->ActLoad.Execute();
    ShowAndGrab(*Form3, "card_address_changes.png");
    // "Справка" opens the help panel under the entry group.
    Form3->ToolButton2.UserClick();
    EXPECT_EQ(Form3->ClientHeight(), 36 + 250 + 200);
    ShowAndGrab(*Form3, "card_address_changes_help.png");
    Form3->ToolButton2.UserClick();
    Form5->ActLoad.Execute();
    ShowAndGrab(*Form5, "card_dispensary_diseases.png");
    Form6->ActLoad.Execute();
    ShowAndGrab(*Form6, "card_drug_intolerance.png");
    Form6->ToolButton17.UserClick();
    ShowAndGrab(*Form6, "card_drug_intolerance_help.png");
    Form6->ToolButton17.UserClick();
    Form7->ActLoad.Execute();
    ShowAndGrab(*Form7, "card_blood_group.png");
    Form74->ActLoad.Execute();
    ShowAndGrab(*Form74, "card_statistics.png");
}

TEST_F(CardWindows, TheCardEditPageShowsInTheWorkspace) {
    TForm4& w = *Form4;
    w.ActLoadTW();
    w.Show();
    QWidget* window = host->WindowOf(w);
    ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
    w.TreeView1.UserClickNode(w.TreeView1.FindPath({"Медицинская карта"}));
    auto* view = WidgetOf<QWebEngineView>(w.WebBrowser1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitFor([&] {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''"))
            .toString()
            .contains(qthost::ToQt("Петрова"));
    }));
    Settle(300);
    ASSERT_TRUE(qthost::Grab(w, "card_edit_page.png"));
    w.Hide();
}

}  // namespace
