// The delete confirmation, the site and card export windows and the
// discharge papers' window as real windows, grabbed to pictures for a
// person to look at; Qt's own dialogs speak Russian.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <set>

#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/forms.h"
#include "wardbook/all_forms.h"
#include "wardbook/shell/main_window.h"

namespace {

using namespace wardbook;

class ExchangeWindows : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        root.WriteFile("outside\\vypiska.htm",
                       "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
                       "<script>document.write('СКРИПТ')</script></head><body><h2>Выписной эпикриз</h2>"
                       "<p>Пациент находился на лечении в терапевтическом отделении.</p></body></html>");
        root.WriteFile("outside\\other.html", "<html><body>other</body></html>");
        CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }
    testsupport::DataRoot root;
};

TEST_F(ExchangeWindows, TheWindowsAreDrawn) {
    ShowAndGrab(*Form20, "delete_confirmation.png");

    sys::ForceDirectories(root.PathOf("Export_web"));
    Form60->DirectoryListBox1.SetDirectory(root.PathOf("Export_web"));
    Form60->DirectoryListBox1Click();
    Form60->WebBrowser1.Navigate(root.PathOf("help\\help_9.htm"));
    ShowAndGrab(*Form60, "site_export.png", 1500);
    Form60->ToolButton2.Click();  // the second band
    Form60->ToolButton3Click();   // the folder panel
    ShowAndGrab(*Form60, "site_export_folders.png", 1500);

    Form32->DirectoryListBox1.SetDirectory(root.Path());
    Form32->ToolButton3Click();
    Form32->WebBrowser1.Navigate(root.PathOf("help\\help_11.htm"));
    ShowAndGrab(*Form32, "card_export.png", 1500);

    Form31->ActLoadTW.Execute();
    Form31->DirectoryListBox1.SetDirectory(root.PathOf("outside"));
    Form31->FileListBox1.SetItemIndex(Form31->FileListBox1.Items().IndexOf("vypiska.htm"));
    Form31->MaskEdit1.SetText("01.03.24");
    FileDischargePaper(root.PathOf("outside\\vypiska.htm"), "2024", 17, "01.03.24");
    Form31->TreeView1.Items().Roots()[1]->Expand(false);
    ui::TTreeNode* year = Form31->TreeView1.FindPath({"Выписные эпикризы", "2024"});
    ASSERT_NE(year, nullptr);
    Form31->TreeView1.SetSelected(year);
    Form31->TreeView1Click();
    Form31->TreeView1.SetSelected(year->Item(0));
    Form31->TreeView1Click();
    ShowAndGrab(*Form31, "discharge_papers.png", 2500);
}

TEST_F(ExchangeWindows, QtsOwnDialogsSpeakRussian) {
    QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), qthost::ToQt("Отмена"));
    QFileDialog dialog(nullptr, qthost::ToQt("Выберите файл"), QString::fromStdString(sys::NativePath(root.Path())));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.isVisible(); }));
    Settle(300);
    EXPECT_TRUE(dialog.grab().save(QStringLiteral("file_dialog.png")));
    bool russian = false;
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) russian = russian || b->text() == qthost::ToQt("Отмена");
    EXPECT_TRUE(russian);
    dialog.close();
}

}  // namespace
