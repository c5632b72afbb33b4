// The operations as real windows: the three edit pages of an operation in
// the workspace's browser engine, the windows their links open, the
// navigator, and the copy of an earlier coupon, each grabbed.
#include <QWebEngineView>

#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/earlier_document_form.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/operation_form.h"
#include "wardbook/editors/operation_popups.h"
#include "wardbook/editors/team_editor.h"
#include "wardbook/forms.h"
#include "wardbook/pages/talon_pages.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/workspace_selection.h"
#include "coupon_fixture.h"
#include "workspace_window.h"

namespace {

using qthost::ToQt;
using namespace wardbook;
using wstest::Lines;

class OperationWindows : public wstest::WorkspaceWindowTest {
protected:
    void SetUp() override {
        WorkspaceWindowTest::SetUp();
        SelectedOperationIndex = -1;
        root.WriteLines("Basehtm\\ambcart.txt", wstest::CouponCard());
        root.WriteLines("Basehtm\\operation.txt",
                        {"05.02.24^Аппендэктомия^лапароскопически ^Острый аппендицит^K35.8^Флегмонозный аппендицит^"
                         "K35.3^Эндотрахеальный наркоз ^Доступ по Мак-Бурнею ^Червеобразный отросток удалён, культя "
                         "погружена кисетным швом ^Без особенностей ^Отросток направлен на гистологию ^250^A2^Rh(+)^"
                         "Хирургов Хирург Хирургович %Резников Р.Р. %^Ассистентов А.А. %^Наркозов Н.Н. %^"
                         "Сестрина С.С. %^09:15^10:20^1^Экстренная^0^хирургия^"});
        Lines e(38);
        e[0] = "Острый аппендицит";
        e[1] = "K35.8";
        e[4] = "I10 Гипертоническая болезнь&";
        e[5] = "Клинически ";
        e[6] = "УЗИ ";
        e[9] = "Утолщение стенки отростка ";
        e[22] = "проведенна";
        e[23] = "полученно";
        e[24] = "Показано ";
        e[25] = "Аппендэктомия ";
        e[29] = "A2";
        e[30] = "Rh(+)";
        e[31] = "04.02.24";
        e[32] = "Заведующий";
        e[35] = "Хирургов";
        std::string epicrisis;
        for (const std::string& f : e) epicrisis += f + "^";
        root.WriteLines("Basehtm\\epi_operation.txt", {epicrisis});
        root.WriteLines("Basehtm\\oslog_all.txt",
                        {"1^08.02.24^1^не ожидаемые^0^^1^Покраснение краёв раны ^0^гнойное^^пневмония@^0^0^^Хирургов^"
                         "Хирург^Хирургович^12.02.24^^0^^"});
        root.WriteLines("Basehtm\\oslog_epi_all_hy.txt", {"1^0^1^Возможна ^0^^0^^задержка мочи@^^0^0^^^0^^"});
        Lines coupon(49);
        coupon[0] = "П-2023";
        coupon[48] = "0";
        for (const char* year : {"2023", "2024"}) {
            const std::string dir = std::string("Basehtm\\") + year + "\\9\\0\\";
            root.WriteLines(dir + "date.txt", {std::string("10.03.") + (year[3] == '3' ? "23" : "24")});
            root.WriteLines(dir + "d.txt", coupon);
        }
    }
    void ShowNode(const std::vector<std::string>& path, const char* text, const std::string& grab) {
        Form4->TreeView1.UserClickNode(Form4->TreeView1.FindPath(path));
        view = WidgetOf<QWebEngineView>(Form4->WebBrowser1);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt(text)); })) << grab;
        Settle(300);
        ASSERT_TRUE(qthost::Grab(*Form4, grab));
        ExpectDrawn(grab);
        // The rest of a long page.
        RunJs(view->page(), QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
        Settle(300);
        ASSERT_TRUE(qthost::Grab(*Form4, "end_of_" + grab));
    }
};

TEST_F(OperationWindows, TheThreePagesOfAnOperationAndTheirWindows) {
    TForm4& w = *Form4;
    w.ActLoadTW();
    w.Show();
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(w)->isVisible(); }));
    const std::vector<std::string> operation = {"Операции", "Операция №1"};
    auto part = [&](const char* name) {
        auto p = operation;
        p.push_back(name);
        return p;
    };

    ShowNode(part("Описание операции"), "Операционная бригада", "operation_description_edit_page.png");
    ClickAndGrab("y^27^", *Form67, "operation_kind_popup.png", [] { Form67->ToolButton46.UserClick(); });
    ClickAndGrab("y^20^", *Form68, "operation_blood_popup.png", [] {
        Form68->Edit13.UserSetText("300");
        Form68->ToolButton1.UserClick();
    });
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("300")); }));
    ClickAndGrab("y^22^", *Form69, "operation_team_editor.png", [] {
        Form69->Edit93.UserSetText("Петров");
        Form69->Edit94.UserSetText("Пётр");
        Form69->Edit95.UserSetText("Петрович");
        Form69->ToolButton320.UserClick();
        Form69->ToolButtonInsert.UserClick();
    });
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("Петров Пётр Петрович")); }));

    ShowNode(part("Предоперационный эпикриз"), "Ожидаемые послеоперационные осложнения",
             "operation_epicrisis_edit_page.png");
    ShowNode(part("Послеоперационные осложнения"), "Осложнения есть", "operation_complications_edit_page.png");
    ClickAndGrab("п^4^", *Form65, "operation_complications_editor.png", [] {
        Form65->CheckBox81.UserClick();
        Form65->Memo165.UserSetText("Плотный инфильтрат");
        Form65->ToolButton1.UserClick();
    });
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("Плотный инфильтрат")); }));

    bool grabbed = false;
    WhenModal([&](QWidget*) {
        Settle(300);
        EXPECT_TRUE(qthost::Grab(*Form66, "operation_navigator.png"));
        ExpectDrawn("operation_navigator.png");
        grabbed = true;
        Form66->ToolButton1.UserClick();
    });
    w.ToolButton3.UserClick();
    EXPECT_TRUE(grabbed);

    // The coupon of 2023 with its view page, then the one of 2024 shown.
    const std::vector<std::string> coupons = {"Карты и талоны", "Талон амбулаторного больного"};
    for (const char* year : {"2023", "2024"}) {
        auto node = coupons;
        node.push_back(year);
        w.TreeView1.UserClickNode(w.TreeView1.FindPath(node));
        node.push_back(std::string("Запись от 10.03.") + (year[3] == '3' ? "23" : "24"));
        if (year[3] == '3') {
            w.TreeView1.UserClickNode(w.TreeView1.FindPath(node));
            WriteTalonViews();
        } else {
            ShowNode(node, "ТАЛОН АМБУЛАТОРНОГО ПАЦИЕНТА", "coupon_for_earlier_copy.png");
        }
    }
    ClickAndGrab("аж^0^", *Form48, "earlier_document_copy.png", [] {
        Form48->ComboBox1.UserSelect(Form48->ComboBox1.Items().IndexOf("2023"));
        Settle(500);
        EXPECT_TRUE(qthost::Grab(*Form48, "earlier_document_copy_2023.png"));
        Form48->ToolButton1.UserClick();
    });
    w.Hide();
}

}  // namespace
