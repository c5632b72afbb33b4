// Both coupons' edit pages in the real browser engine, as the doctor sees
// and prints them: the page grabbed at the width of an A4 sheet, printed to
// a PDF file through the host's printing path, and the coupons' popups as
// real windows.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineView>

#include <set>

#include "coupon_fixture.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "wardbook/editors/coupon_popups.h"
#include "wardbook/editors/coupon_table_editors.h"
#include "wardbook/forms.h"

namespace {

using qthost::ToQt;
using namespace wardbook;
using Lines = std::vector<std::string>;

// A browser window of an A4 sheet's width at 96 dpi, tall enough for a
// whole coupon.
class SheetForm : public ui::TForm {
public:
    SheetForm() : ui::TForm("TSheetProbe", "Талон", 794, 2400) {}
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};
};

Lines Talon() {
    Lines r = {"П-000123", "Паспорт", "4005", "123456", "пенсионер", "7", "II гр", "Петров", "Петр",
               "Петрович", "1234", "1", "Сидорова", "Анна", "Ивановна", "5678", "ДМС", "на дому",
               "патронаж", "динамическое наблюдение", "Гипертоническая болезнь", "I10", "B01.047.01",
               "хроническое", "взят", "1", "бытовая", "1", "Сахарный диабет", "E11", "B01.047.02", "острое",
               "состоит", "01.03.24&I11&Гипертензия&@10.03.24&I20&Стенокардия&@", "открыт", "по уходу",
               "Женский", "7 лет", "78-ЛП&000123&05.03.24&@", "Города", "14.03.24"};
    r.resize(48);
    r.push_back("0");
    return r;
}

Lines Regional() {
    Lines r = {"000457", "13.03.24", "Села", "Санкт-Петербург", "есть", "ЛО-12", "01.01.24", "31.12.24",
               "Паспорт", "4005", "123456", "ветеран труда", "подтверждена", "3",
               "I10&Гипертоническая болезнь&27&1&3&1&4&2&открыт&заболевание&@J06&ОРВИ&27&1&2&&&&закрыт&заболевание&@",
               "1", "транспортная ", "1", "злоупотребление", "0", "группа риска", "1", "группа риска",
               "диспансерное наблюдение", "11.03.24&Прием терапевта&27&1043&@12.03.24&ЭКГ&31&2001&@", "бюджет",
               "3", "2", "1", "ревакцинация&10.03.24&грипп&@", "01.03.24", "04.03.24", "не законченный",
               "улучшение", "переезд", "14.03.24", "Смирнов", "Олег", "Ильич", "нет"};
    r.resize(46);
    r.push_back("0");
    return r;
}

class CouponWindow : public qttest::QtHostTest {
protected:
    testsupport::DataRoot root;

    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        SelectedYearText.clear();
        SelectedEntryIndex = -1;
        root.WriteLines("Basehtm\\ambcart.txt", wstest::CouponCard());
        for (const auto& [type, record] : {std::pair<int, Lines>{9, Talon()}, {10, Regional()}}) {
            const std::string dir = "Basehtm\\2024\\" + std::to_string(type) + "\\0\\";
            root.WriteLines(dir + "date.txt", {"14.03.24"});
            root.WriteLines(dir + "d.txt", record);
        }
        CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }

    // The coupon's entry chosen in the workspace tree, which writes its edit page.
    void Choose(const char* typeNode) {
        Form4->ActLoadTW();
        const std::vector<std::string> year = {"Карты и талоны", typeNode, "2024"};
        Form4->TreeView1.UserClickNode(Form4->TreeView1.FindPath(year));
        std::vector<std::string> entry = year;
        entry.push_back("Запись от 14.03.24");
        Form4->TreeView1.UserClickNode(Form4->TreeView1.FindPath(entry));
        ASSERT_EQ(Form4->WebBrowser1.LocationURL(), root.PathOf("Base\\sh_all\\tmp_1.htm"));
    }
    QString PageText(QWebEngineView* view) {
        return RunJs(view->page(), QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    }
    static void ExpectDrawn(const std::string& path) {
        QImage img(QString::fromStdString(path));
        ASSERT_FALSE(img.isNull()) << path;
        std::set<QRgb> colours;
        int dark = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                colours.insert(img.pixel(x, y));
                dark += qGray(img.pixel(x, y)) < 140;
            }
        EXPECT_GT(colours.size(), 20u) << path;
        EXPECT_GT(dark, 2000) << path;
    }

    // The edit page on an A4-wide sheet: grabbed, then printed as the
    // doctor prints it, the print dialog answered with an A4 PDF file.
    void GrabAndPrint(const char* typeNode, const char* shown, const std::string& name) {
        Choose(typeNode);
        SheetForm sheet;
        sheet.Show();
        auto* view = WidgetOf<QWebEngineView>(sheet.WebBrowser1);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(sheet.WebBrowser1.Navigate(root.PathOf("Base\\sh_all\\tmp_1.htm")));
        ASSERT_TRUE(WaitFor([&] { return PageText(view).contains(ToQt(shown)); })) << name;
        Settle(500);
        // No cell of a table breaks a code, a number or a date across lines,
        // and the page keeps to the sheet's width.
        const QString broken = RunJs(view->page(), QStringLiteral(R"((() => {
            const bad = [];
            for (const td of document.querySelectorAll('table[border] td')) {
                const t = td.innerText.trim();
                if (!t || /\s/.test(t)) continue;
                const r = document.createRange();
                r.selectNodeContents(td);
                const lines = new Set(Array.from(r.getClientRects()).filter(x => x.width > 0).map(x => Math.round(x.top)));
                if (lines.size > 1) bad.push(t);
            }
            const e = document.documentElement;
            if (e.scrollWidth > e.clientWidth) bad.push('wider than the sheet: ' + e.scrollWidth);
            return bad.join(' | ');
        })())")).toString();
        EXPECT_TRUE(broken.isEmpty()) << name << ": " << broken.toStdString();
        const std::string png = "wb-" + name + ".png";  // in the build tree
        ASSERT_TRUE(qthost::Grab(sheet, png));
        ExpectDrawn(png);

        // Named for this run: other test runs on the machine print too.
        const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("wb-%1-%2.pdf"))
                                .arg(QString::fromStdString(name))
                                .arg(QCoreApplication::applicationPid());
        QFile::remove(pdf);
        bool printed = false;
        QObject::connect(view, &QWebEngineView::printFinished, view, [&](bool ok) { printed = ok; },
                         Qt::SingleShotConnection);
        WhenModal([pdf](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(dialog, nullptr) << "the print dialog did not come up";
            QPrinter* printer = dialog->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPageSize(QPageSize(QPageSize::A4));
            dialog->done(QDialog::Accepted);
        });
        sheet.WebBrowser1.Print();
        // However slow the machine: the event, not a time, ends the wait.
        ASSERT_TRUE(WaitFor([&] { return printed; }, kNoLimit)) << "nothing was printed";
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF")) << name;
        EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595")) << name << ": not an A4 sheet";
        file.close();
        QFile::remove(pdf);
        sheet.Hide();
    }
};

TEST_F(CouponWindow, BothEditPagesOnAnA4SheetGrabbedAndPrinted) {
    GrabAndPrint("Талон амбулаторного больного", "Номер медицинской карты", "talon-edit-page");
    GrabAndPrint("Талон амбулаторного больного Лен. обл", "ТАЛОН АМБУЛАТОРНОГО ПАЦИЕНТА № 000457",
                 "regional-talon-edit-page");
}

TEST_F(CouponWindow, PopupsAsWindows) {
    // Each popup filled as its link fills it, shown and grabbed.
    Form4->ActLoadTW();
    Choose("Талон амбулаторного больного Лен. обл");
    Choose("Талон амбулаторного больного");
    std::vector<std::pair<ui::TForm*, std::string>> popups = {
        {Form37, "talon-choice-with-text"}, {Form38, "talon-specialist"}, {Form39, "talon-diagnosis"},
        {Form40, "talon-diagnosis-changes"}, {Form41, "talon-prescriptions"}, {Form42, "regional-policy"},
        {Form43, "regional-diseases"}, {Form44, "regional-flagged"}, {Form45, "regional-services"},
        {Form46, "regional-visits"}, {Form47, "regional-immunization"}};
    Form37->ComboBox1.Tag = 0;
    Form37->SetCaption("Социальный статус");
    Form37->ComboBox1.Items().Assign(Form24->ComboBox2.Items());
    Form37->ComboBox1.SetItemIndex(4);
    Form39->Tag = 0;
    Form39->ComboBox8.Items().Assign(Form24->ComboBox8.Items());
    Form39->ComboBox10.Items().Assign(Form24->ComboBox10.Items());
    Form44->Tag = 0;
    Form44->ComboBox1.Items().Assign(Form25->ComboBox10.Items());
    Form44->ComboBox1.SetItemIndex(6);
    Form43->CheckListBox3.Items().Assign(Form25->CheckListBox3.Items());
    for (const char* l : {"ListBox8", "ListBox9", "ListBox10", "ListBox11", "ListBox12", "ListBox13", "ListBox14",
                          "ListBox15", "ListBox16", "ListBox17"})
        static_cast<ui::TListBox*>(Form43->FindComponent(l))
            ->Items()
            .Assign(static_cast<ui::TListBox*>(Form25->FindComponent(l))->Items());
    for (const auto& [form, name] : popups) {
        WhenModal([form = form, name = name](QWidget* w) {
            Settle(200);
            EXPECT_TRUE(qthost::Grab(*form, "wb-" + name + ".png")) << name;
            EXPECT_GT(w->width(), 150) << name;
            // "Закрыть", as the doctor closes it.
            ui::TComponent* close = form->FindComponent("ToolButton46");
            if (close == nullptr) close = form->FindComponent("ToolButtonClose");
            ASSERT_NE(close, nullptr) << name;
            static_cast<ui::TToolButton*>(close)->UserClick();
        });
        form->ShowModal();
    }
}

}  // namespace
