// The four settings dialogs on a real screen (offscreen platform), each with
// its controls filled as the selection editor opens it, grabbed as pictures.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_host_impl.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/study_settings.h"
#include "tests/support/data_root.h"

namespace {

void Pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Shown, grabbed into the build tree, and not blank.
void ShowAndGrab(ui::TForm& form, const std::string& picture, int minWidth, int minHeight) {
    form.Show();
    Pump(400);
    ASSERT_TRUE(qthost::Grab(form, picture)) << picture;
    QImage image(QString::fromLocal8Bit(picture.c_str()));
    ASSERT_FALSE(image.isNull()) << picture;
    EXPECT_GE(image.width(), minWidth) << picture;
    EXPECT_GE(image.height(), minHeight) << picture;
    QSet<QRgb> colours;
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
            dark += qGray(image.pixel(x, y)) < 100;
        }
    EXPECT_GT(colours.size(), 10) << picture;
    EXPECT_GT(dark, 200) << picture;  // captions and texts drawn
    form.Close();
}

}  // namespace

TEST(TallyscopeDialogs, SettingsDialogsAreShownAndGrabbed) {
    qthost::TestApplication();
    testsupport::DataRoot root;
    root.WriteLines("Base\\vop_part.txt", {"городская местность", "г. Всеволожск, ул. Центральная, д. 1", "да",
                                           "кабинет 12, 18 кв. м", "процедурная, перевязочная",
                                           "Электрокардиограф, тонометр, глюкометр, весы медицинские", "1", "6"});
    root.WriteLines("stat_all\\tallyscope\\Base\\nz\\3.txt", {"Туберкулез", "Сахарный диабет"});
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    {
        qthost::QtHost host;
        tallyscope::CreateForms();
        using namespace tallyscope;

        Form4->ActLoad.Execute();
        ShowAndGrab(*Form4, "tallyscope_district_data.png", 400, 280);

        Form5->Action1.Execute();
        Form5->CheckListBox1.Items().LoadFromFile(NosologySelectionPath());
        Form5->TreeView2.Items().Roots()[1]->Expand(false);
        Form5->TreeView2.SetSelected(Form5->TreeView2.Items().Roots()[1]->Item(1));
        ShowAndGrab(*Form5, "tallyscope_nosology_picker.png", 700, 500);

        Form6->CheckListBox1.SetChecked(2, false);
        ShowAndGrab(*Form6, "tallyscope_study_settings.png", 280, 400);

        Form7->ActLoad.Execute();
        Form7->CheckListBox1.SetChecked(6, false);
        Form7->CheckListBox1.SetItemIndex(5);
        Form7->CheckListBox1Click();
        ShowAndGrab(*Form7, "tallyscope_immunization_settings.png", 280, 300);

        host.CloseAll();
        ui::Application->FreeForms();
    }
}
