// The form No. 1 page on a real screen (offscreen platform): made by
// "Создать документы", reached from the kind's index page in the main
// window's browser by its link, and grabbed at its top and at section IV.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <filesystem>

#include "form1_district.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_host_impl.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"

namespace {

void Pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Runs Script in the page and waits for its result.
QString Evaluate(QWebEngineView* view, const QString& script) {
    QString result;
    bool done = false;
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
        result = v.toString();
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 120000) Pump(50);
    return result;
}

// Waits until the shown page's text holds Text.
bool WaitForText(QWebEngineView* view, const QString& text) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        if (Evaluate(view, QStringLiteral("document.body ? document.body.innerText : ''")).contains(text)) return true;
        Pump(200);
    }
    return false;
}

void GrabAndLook(ui::TForm& form, const std::string& picture) {
    ASSERT_TRUE(qthost::Grab(form, picture));
    QImage image(QString::fromLocal8Bit(picture.c_str()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 600);
}

}  // namespace

TEST(Form1PageWindow, ThePageIsShownFromTheIndexPageAndGrabbed) {
    qthost::TestApplication();
    testsupport::DataRoot root;
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    std::filesystem::remove_all(sys::NativePath(root.PathOf(fixture::PatientPath("0"))));
    fixture::WriteForm1District(root);
    root.WriteLines("stat_all\\tallyscope\\Base\\vp\\0.txt", {"01.01.07"});
    root.WriteLines("stat_all\\tallyscope\\Base\\vp\\1.txt", {"31.03.07"});
    {
        qthost::QtHost host;
        tallyscope::CreateForms();
        tallyscope::TForm1& main = *tallyscope::Form1;
        main.Show();
        main.TreeView1.FullExpand();
        Pump(500);

        // The run as "Создать документы" makes it for the ticked period.
        tallyscope::ReportCode = "vp";
        tallyscope::Form2->PrepareFor("Форма №1 - ВОП");
        tallyscope::Form2->CheckListBox1.SetChecked(0, true);
        tallyscope::Form2->ToolButton1Click();
        ASSERT_TRUE(root.FileExists("Base\\report_vp_0_.htm"));

        for (int i = 0; i < main.TreeView1.Items().Count(); ++i)
            if (main.TreeView1.Items()[i]->Text() == "Форма №1 - ВОП")
                main.TreeView1.UserClickNode(main.TreeView1.Items()[i]);
        auto* view = qobject_cast<QWebEngineView*>(host.WidgetOf(main.WebBrowser1));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitForText(view, QStringLiteral("01.01.07 - 31.03.07")));

        // The doctor's click on the period's link.
        Evaluate(view, QStringLiteral("document.querySelector('a[href=\"report_vp_0_.htm\"]').click(); 'ok'"));
        ASSERT_TRUE(WaitForText(view, qthost::ToQt("СВЕДЕНИЯ О ДЕЯТЕЛЬНОСТИ ВРАЧА ОБЩЕЙ (СЕМЕЙНОЙ) ПРАКТИКИ")));
        EXPECT_TRUE(main.WebBrowser1.LocationURL().find("report_vp_0_.htm") != std::string::npos)
            << main.WebBrowser1.LocationURL();
        Pump(1000);
        GrabAndLook(main, "tallyscope_form1_page_top.png");  // in the build tree only

        for (const char* section : {"cont1", "cont2", "cont3", "cont4", "cont6"}) {
            Evaluate(view, QStringLiteral("document.getElementsByName('%1')[0].scrollIntoView(); 'ok'").arg(section));
            Pump(800);
            GrabAndLook(main, std::string("tallyscope_form1_page_") + section + ".png");
        }

        host.CloseAll();
        ui::Application->FreeForms();
    }
    sys::SetExecutableFolderForTests("");
}
