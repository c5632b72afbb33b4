// The control card and a direction in the real windows: their edit pages in
// the workspace's browser engine, the control card's table editors and date
// of compilation, and the direction form opened from its page's link; each
// grabbed to a picture.
#include <QImage>
#include <QWebEngineView>

#include <set>

#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/control_card_form.h"
#include "wardbook/documents/direction_form.h"
#include "wardbook/editors/compilation_date_popup.h"
#include "wardbook/editors/control_card_tables.h"
#include "wardbook/forms.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/workspace_selection.h"

namespace {

using qthost::ToQt;
using namespace wardbook;
using Lines = std::vector<std::string>;

std::string Joined(const Lines& fields) {
    std::string out;
    for (const std::string& f : fields) out += f + "^";
    return out;
}

class OfficialFormsWindow : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        SelectedYearText.clear();
        SelectedEntryIndex = -1;
        root.WriteLines("Base\\settings.txt", {"institution_name=Поликлиника №3",
                                               "institution_address=г. Луга, ул. Мира, 5"});
        Lines card(45);
        card[2] = "1234";
        card[3] = "1027700132195";
        card[22] = "Иванов";
        card[23] = "Пётр";
        card[24] = "Сидорович";
        card[25] = "Мужской";
        card[26] = "12.04.56";
        root.WriteLines("Basehtm\\ambcart.txt", {Joined(card)});
        root.WriteLines("Basehtm\\2024\\8\\0\\date.txt", {"12.03.24"});
        root.WriteLines("Basehtm\\2024\\8\\0\\d.txt",
                        {"01.02.24", "0", "5.1 при обращении за лечением", "0", "15.01.24", "  .  .  ",
                         "Гипертоническая болезнь II ст.", "I11.9", "Сахарный диабет", "E11", "Диагноз уточнён ", "",
                         "01.02.24&03.02.24&@01.03.24&  .  .  &@",
                         "01.02.24&10.02.24&лечебно-профилактические&@", "Петров", "Иван", "Сергеевич",
                         "Врач общей практики", "0", "  .  .  "});
        root.WriteLines("Basehtm\\2024\\12\\0\\date.txt", {"13.03.24"});
        root.WriteLines("Basehtm\\2024\\12\\0\\d.txt",
                        {"НА ОБСЛЕДОВАНИЕ", "13", "марта", "2024", "Поликлиника №3", "г. Луга, ул. Мира, 5",
                         "Областная больница", "г. Гатчина, ул. Рощинская, 15", "Стенокардия напряжения", "I20.8",
                         "Нарастание одышки при нагрузке ", "Петров", "Иван", "Сергеевич", "1", "Кузнецова", "Анна",
                         "Павловна"});
        CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }

    QString PageText() {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    }
    // Non-blank: many colours and enough dark pixels of text.
    static void ExpectDrawn(const std::string& path) {
        QImage img(QString::fromStdString(path));
        ASSERT_FALSE(img.isNull()) << path;
        std::set<QRgb> colours;
        int dark = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                colours.insert(img.pixel(x, y));
                dark += qGray(img.pixel(x, y)) < 100;
            }
        EXPECT_GT(colours.size(), 10u) << path;
        EXPECT_GT(dark, 50) << path;
    }
    // The workspace on screen with the entry chosen in the tree.
    void ShowEntry(const std::vector<std::string>& year, const std::string& entry, const std::string& text) {
        TForm4& w = *Form4;
        w.ActLoadTW();
        w.Show();
        ASSERT_TRUE(WaitFor([&] { return host->WindowOf(w)->isVisible(); }));
        w.TreeView1.UserClickNode(w.TreeView1.FindPath(year));
        std::vector<std::string> path = year;
        path.push_back(entry);
        w.TreeView1.UserClickNode(w.TreeView1.FindPath(path));
        view = WidgetOf<QWebEngineView>(w.WebBrowser1);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt(text)); }));
        Settle(300);
    }
    // A link of the page clicked in the engine; act plays the modal window
    // it opens, which is grabbed first.
    void ClickLink(const std::string& href, ui::TForm& form, const std::string& grab,
                   const std::function<void()>& act) {
        bool done = false;
        WhenModal([&](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), ToQt(form.Caption()));
            Settle(300);
            EXPECT_TRUE(qthost::Grab(form, grab));
            act();
            done = true;
        });
        RunJs(view->page(), ToQt("document.querySelector('a[href=\"" + href + "\"]').click()"));
        ASSERT_TRUE(WaitFor([&] { return done; }));
        ExpectDrawn(grab);
    }

    testsupport::DataRoot root;
    QWebEngineView* view = nullptr;
};

TEST_F(OfficialFormsWindow, ControlCardEditPageAndItsTablesOnScreen) {
    ShowEntry({"Карты и талоны", "Диспансерного наблюдения", "2024"}, "Запись от 12.03.24",
              "КОНТРОЛЬНАЯ КАРТА ДИСПАСЕРНОГО НАБЛЮДЕНИЯ");
    ASSERT_TRUE(qthost::Grab(*Form4, "control_card_edit_page.png"));
    ExpectDrawn("control_card_edit_page.png");
    EXPECT_TRUE(PageText().contains(ToQt("Гипертоническая болезнь II ст.")));
    // Its lower half: the visit control, the activities and the signature.
    RunJs(view->page(), QStringLiteral("window.scrollTo(0, document.body.scrollHeight)"));
    Settle(300);
    ASSERT_TRUE(qthost::Grab(*Form4, "control_card_edit_page_end.png"));
    ExpectDrawn("control_card_edit_page_end.png");
    RunJs(view->page(), QStringLiteral("window.scrollTo(0, 0)"));

    ClickLink("аг^11^", *Form18, "control_card_visits_table.png", [] {
        EXPECT_EQ(Form18->RowCount(), 2);
        Form18->ListBox4.UserClickItem(1);
        Form18->ToolButtonClose.UserClick();
    });
    ClickLink("аг^12^", *Form22, "control_card_activities_table.png", [] {
        Form22->ListBox3.UserClickItem(0);
        Form22->ToolButtonClose.UserClick();
    });
    ClickLink("аг^14^", *Form23, "control_card_compilation_date.png", [] {
        Form23->MaskEdit6.UserSetText("14.03.24");
        Form23->CheckBox3.UserClick();
        Form23->ToolButton1.UserClick();
    });
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("Дата заполнения")); }));
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\8\\0\\d.txt")[19], "14.03.24");
    Form4->Hide();
}

TEST_F(OfficialFormsWindow, DirectionEditPageAndTheDirectionFormOnScreen) {
    ShowEntry({"Направления", "Направление на обследование", "2024"}, "Запись от 13.03.24",
              "НАПРАВЛЕНИЕ НА ОБСЛЕДОВАНИЕ");
    ASSERT_TRUE(qthost::Grab(*Form4, "direction_edit_page.png"));
    ExpectDrawn("direction_edit_page.png");
    EXPECT_TRUE(PageText().contains(ToQt("Кузнецова Анна Павловна")));

    ClickLink("ва^0^", *Form13, "direction_form.png", [] {
        EXPECT_EQ(Form13->Edit41.Text(), "Областная больница");
        Form13->Edit41.UserSetText("Областная клиническая больница");
        Form13->ToolButton2.UserClick();  // "Вставить"
    });
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("Областная клиническая больница")); }));
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\12\\0\\d.txt")[6], "Областная клиническая больница");
    Form4->Hide();
}

}  // namespace
