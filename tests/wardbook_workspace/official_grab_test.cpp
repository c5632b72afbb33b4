// The expert-commission documents and the epicrises as real windows: their
// edit pages in the workspace's browser engine, the navigators "КЭК, МСЭ"
// and "Эпикризы", and the dialogs their links open, each grabbed.
#include <QImage>
#include <QWebEngineView>

#include <set>

#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/dispensary_epicrisis_form.h"
#include "wardbook/documents/expert_commission_form.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/year_epicrisis_form.h"
#include "wardbook/editors/disability_table_editor.h"
#include "wardbook/editors/signature_date_popup.h"
#include "wardbook/forms.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/workspace_selection.h"
#include "official_fixture.h"

namespace {

using qthost::ToQt;
using namespace wardbook;
using wstest::Lines;

class OfficialWindows : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        SelectedYearText.clear();
        SelectedEntryIndex = -1;
        root.WriteLines("Base\\settings.txt", {std::string("institution_name=") + wstest::kInstitution, std::string("institution_address=") + wstest::kInstitutionAddress});
        root.WriteLines("Basehtm\\ambcart.txt", {wstest::Joined(wstest::CardFields(), "^")});
        Put(6, {"05", "марта", "24", "2", "ул. Заводская, 1", "", "", "01", "января", "19", "Болеет с 2019 года ",
                "Без улучшения ", "01.02.24@10.02.24@ОРВИ@^", "Слесарь, вредные условия ", "Удовлетворительное ",
                "Без патологии ", "ОАК в норме ", "ЭКГ: ритм синусовый ", "Ишемическая болезнь сердца ", "", "",
                "Одышка при нагрузке ", "Ограничение передвижения ", "наличие признаков инвалидности",
                "Сидоров С.С.", "Кузнецов К.К.", "Васильев В.В.", "Петров П.П.", "I25.1", "", ""});
        Put(7, {"14.03.24", "128", "Петров", "Петр", "Петрович", "20", "апреля", "24", "Гипертоническая болезнь ",
                "I11", "Умеренные ", "Первая степень ", "Инвалид III группы ", "Трудоустройство ", "Санаторий "});
        Lines dispensary(39, "0");
        dispensary[0] = "I10";
        dispensary[1] = "Гипертоническая болезнь";
        dispensary[4] = "1";
        dispensary[5] = "Болеет 5 лет ";
        dispensary[16] = "1";
        dispensary[17] = "2 раза в год ";
        dispensary[21] = "Эналаприл@";
        dispensary[26] = "10.03.24";
        dispensary[27] = "Петров";
        Put(14, dispensary);
        Lines year(35, "0");
        year[0] = "I10";
        year[1] = "Гипертоническая болезнь";
        year[4] = "1";
        year[5] = "ЭКГ, ОАК ";
        year[20] = "12.01.24&Кардиолог&Поликлиника №2&@";
        year[21] = "14.03.24";
        year[22] = "Петров";
        year[25] = "01.02.20";
        Put(15, year);
        CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }
    void Put(int type, const Lines& record) {
        const std::string dir = "Basehtm\\2024\\" + std::to_string(type) + "\\0\\";
        root.WriteLines(dir + "date.txt", {"10.03.24"});
        root.WriteLines(dir + "d.txt", record);
    }
    QString PageText() {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    }
    void Choose(const std::vector<std::string>& typeNode) {
        TForm4& w = *Form4;
        auto year = typeNode;
        year.push_back("2024");
        w.TreeView1.UserClickNode(w.TreeView1.FindPath(year));
        year.push_back("Запись от 10.03.24");
        w.TreeView1.UserClickNode(w.TreeView1.FindPath(year));
    }
    // Clicks a link of the page as the doctor does; the modal window it
    // opens is grabbed, then the steps close it.
    void ClickAndGrab(const std::string& href, ui::TForm& form, const std::string& grab,
                      const std::function<void()>& steps) {
        bool done = false;
        WhenModal([&](QWidget*) {
            Settle(300);
            EXPECT_TRUE(qthost::Grab(form, grab));
            ExpectDrawn(grab);
            steps();
            done = true;
        });
        RunJs(view->page(), ToQt("document.querySelector('a[href=\"" + href + "\"]').click()"));
        ASSERT_TRUE(WaitFor([&] { return done; })) << href;
        ASSERT_TRUE(WaitFor([&] { return !form.Visible(); })) << href;
    }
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
        EXPECT_GT(dark, 200) << path;
    }
    void ShowPage(const std::vector<std::string>& node, const char* text, const std::string& grab) {
        Choose(node);
        view = WidgetOf<QWebEngineView>(Form4->WebBrowser1);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt(text)); })) << grab;
        Settle(300);
        ASSERT_TRUE(qthost::Grab(*Form4, grab));
        ExpectDrawn(grab);
    }

    testsupport::DataRoot root;
    QWebEngineView* view = nullptr;
};

TEST_F(OfficialWindows, CommissionPagesTheirPopupsAndTheNavigator) {
    TForm4& w = *Form4;
    w.ActLoadTW();
    w.Show();
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(w)->isVisible(); }));

    ShowPage({"Дневниковые записи", "Направление на МСЭ"}, "НАПРАВЛЕНИЕ НА МЕДИКО-СОЦИАЛЬНУЮ ЭКСПЕРТИЗУ",
             "official_referral_edit_page.png");
    ClickAndGrab("аб^32^", *Form49, "official_signature_date.png", [] {
        Form49->Edit72.UserSetText("07");
        Form49->ToolButton1.UserClick();
    });
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("\"07\" марта 24 г.")); }));
    ClickAndGrab("аб^9^", *Form50, "official_incapacity_table.png", [] {
        Form50->CheckListBox13.UserClickItem(0);
        Form50->ToolButtonClose.UserClick();
    });

    ShowPage({"Дневниковые записи", "МСЭ"}, "ИЗВЕЩЕНИЕ ЛЕЧЕБНО-ПРОФИЛАКТИЧЕСКОГО", "official_notice_edit_page.png");

    bool grabbed = false;
    WhenModal([&](QWidget*) {
        Form11->ComboBox2.UserSelect(2);
        Settle(300);
        EXPECT_TRUE(qthost::Grab(*Form11, "official_commission_navigator.png"));
        ExpectDrawn("official_commission_navigator.png");
        grabbed = true;
        Form11->ToolButton1.UserClick();
    });
    w.ToolButton7.UserClick();
    EXPECT_TRUE(grabbed);
    w.Hide();
}

TEST_F(OfficialWindows, EpicrisisPagesTheirDialogsAndTheNavigator) {
    TForm4& w = *Form4;
    w.ActLoadTW();
    w.Show();
    ASSERT_TRUE(WaitFor([&] { return host->WindowOf(w)->isVisible(); }));

    ShowPage({"Эпикризы", "Эпикриз на диспансерный учет"}, "ЭПИКРИЗ ВЗЯТИЯ НА ДИСПАНСЕРНЫЙ УЧЕТ",
             "official_dispensary_edit_page.png");
    ClickAndGrab("ад^0^", *Form27, "official_dispensary_dialog.png", [] {
        for (ui::TTabSheet* sheet : {&Form27->TabSheet2, &Form27->TabSheet3}) {
            Form27->PageControl1.UserSelectPage(sheet->PageIndex());
            Settle(200);
            const std::string grab = "official_dispensary_dialog_" + std::to_string(sheet->PageIndex()) + ".png";
            EXPECT_TRUE(qthost::Grab(*Form27, grab));
        }
        Form27->Memo9.UserSetText("Наблюдение у кардиолога");
        Form27->CheckBox13.UserClick();
        Form27->ToolButton2.UserClick();  // "Вставить"
    });
    ASSERT_TRUE(WaitFor([&] { return PageText().contains(ToQt("Наблюдение у кардиолога")); }));

    ShowPage({"Эпикризы", "Эпикриз за год"}, "ЭПИКРИЗ ЗА 2024 ГОД", "official_year_edit_page.png");
    ClickAndGrab("ае^0^", *Form30, "official_year_dialog.png", [] {
        for (ui::TTabSheet* sheet : {&Form30->TabSheet2, &Form30->TabSheet3, &Form30->TabSheet4}) {
            Form30->PageControl1.UserSelectPage(sheet->PageIndex());
            Settle(200);
            const std::string grab = "official_year_dialog_" + std::to_string(sheet->PageIndex()) + ".png";
            EXPECT_TRUE(qthost::Grab(*Form30, grab));
        }
        Form30->ToolButton1.UserClick();  // "Закрыть"
    });

    bool grabbed = false;
    WhenModal([&](QWidget*) {
        Settle(300);
        EXPECT_TRUE(qthost::Grab(*Form28, "official_epicrisis_navigator.png"));
        ExpectDrawn("official_epicrisis_navigator.png");
        grabbed = true;
        Form28->ToolButton1.UserClick();
    });
    w.ToolButton8.UserClick();
    EXPECT_TRUE(grabbed);
    w.Hide();
}

}  // namespace
