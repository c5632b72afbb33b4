// Mask edits, the progress bar, memos, pages, status panels, dialogs and the
// host's view notifications.
#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

TEST(UiMaskEdit, TextsFitTheMask) {
    struct Case {
        const char* mask;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"!99/99/00;1;_", "", "  .  .  "},
        {"!99/99/00;1;_", "12.03.07", "12.03.07"},
        {"!99/99/00;1;_", "00.00.00", "00.00.00"},
        {"!99/99/00;1;_", "1203", "12.03.  "},
        {"!99/99/00;1;_", "  .  .  ", "  .  .  "},
        {"!99/99/00;1;_", "12.03.2007", "12.03.20"},
        {"!99/99/00;1;_", "ab.cd.ef", "  .  .  "},
        {"!90:00;1;_", "", "  :  "},
        {"!90:00;1;_", "09:30", "09:30"},
        {"!90:00;1;_", "00.00", "00:00"},  // an empty start time of older records
        {"!90:00;1;_", "9:30", "9 :30"},
        {"!99/99/00;0;_", "120307", "120307"},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::FormatMaskText(c.mask, c.in), c.out) << c.mask << " <- " << c.in;

    ui::HeadlessHost host;
    ui::TForm f("TFormMask");
    ui::TMaskEdit date{&f, "MaskEdit1", "!99/99/00;1;_"};
    ui::TMaskEdit time{&f, "MaskEdit2", "!90:00;1;_"};
    EXPECT_EQ(date.Text(), "  .  .  ");
    EXPECT_EQ(time.Text(), "  :  ");
    date.UserType("0103");
    EXPECT_EQ(date.Text(), "01.03.  ");
    date.Clear();
    EXPECT_EQ(date.Text(), "  .  .  ");
}

TEST(UiProgressBar, StepPastTheEndStartsAgainFromTheBeginning) {
    ui::TForm f("TFormBusy");
    ui::TProgressBar bar{&f, "ProgressBar1"};
    EXPECT_EQ(bar.Step(), 10);
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        bar.StepIt();
        seen.push_back(bar.Position());
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10}));
    bar.SetMin(5);
    bar.SetMax(20);
    bar.SetStep(7);
    bar.SetPosition(19);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 5);
    bar.SetPosition(500);
    EXPECT_EQ(bar.Position(), 20);
    bar.StepBy(-4);  // a move by a delta stops at the ends: no wrap
    bar.StepBy(9);
    EXPECT_EQ(bar.Position(), 20);
    bar.StepBy(-99);
    EXPECT_EQ(bar.Position(), 5);
}

TEST(UiMemo, LinesAndTextAreOneContent) {
    ui::HeadlessHost host;
    ui::TForm f("TFormMemo");
    ui::TMemo memo{&f, "Memo1"};
    int changes = 0;
    memo.OnChange = [&] { ++changes; };
    memo.SetText("a\r\nb\nc\r\n");
    EXPECT_EQ(memo.Lines().Count(), 3);
    // The break at the end stays in the text (the caret's new line), not in the lines.
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc\r\n");
    memo.SetText("a\r\nb\r\nc");  // the same lines, the break taken away again
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc");
    memo.SetText("a\r\nb\r\nc\n");
    memo.Lines().Add("d");
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc\r\nd");
    memo.Lines().Clear();
    memo.Lines().Add("");  // one empty line is a line
    EXPECT_EQ(memo.Lines().Count(), 1);
    EXPECT_EQ(changes, 6);

    memo.SetText("Жалобы на боль");
    memo.SetSelStart(7);
    memo.SetSelLength(7);
    memo.CopyToClipboard();
    EXPECT_EQ(host.ClipboardText(), "на боль");
    memo.SetSelStart(0);
    memo.PasteFromClipboard();
    EXPECT_EQ(memo.Text(), "на больЖалобы на боль");
    memo.SelectAll();
    memo.ClearSelection();
    EXPECT_EQ(memo.Text(), "");
}

TEST(UiPagesAndPanels, TabsAndStatusPanels) {
    ui::HeadlessHost host;
    ui::TForm f("TFormPages");
    ui::TPageControl pages{&f, "PageControl1", ui::alLeft, 401};
    ui::TTabSheet t1{pages, "TabSheet1", "Пациенты"};
    ui::TTabSheet t2{pages, "TabSheet2", "Архив"};
    EXPECT_EQ(pages.PageCount(), 2);
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    EXPECT_EQ(pages.Width(), 401);
    EXPECT_EQ(t2.PageIndex(), 1);
    t2.SetTabVisible(false);
    EXPECT_FALSE(pages.UserSelectPage(1));  // a hidden tab cannot be chosen
    pages.SetActivePage(&t2);
    EXPECT_EQ(pages.ActivePage(), &t2);

    ui::TStatusBar status{&f, "StatusBar1", 2};
    status.Panels(0).SetText("Пациенты");
    EXPECT_EQ(status.Panels(0).Text(), "Пациенты");
    EXPECT_EQ(status.Panels(1).Text(), "");
    EXPECT_THROW(status.Panels(2), sys::EListError);
}

struct RecordingView : ui::ControlView {
    std::vector<std::string> changed;
    void Changed(ui::TControl& c) override { changed.push_back(c.Name); }
};

TEST(UiHost, ViewsHearOfEveryChange) {
    ui::HeadlessHost host;
    ui::TForm f("TFormView");
    ui::TListBox list{&f, "ListBox1"};
    ui::TTreeView tree{&f, "TreeView1"};
    ui::TStatusBar status{&f, "StatusBar1", 1};
    RecordingView view;
    list.View = tree.View = status.View = &view;
    list.Items().Add("a");
    tree.Items().Add(nullptr, "root");
    status.Panels(0).SetText("x");
    list.SetCaption("c");
    EXPECT_EQ(view.changed, (std::vector<std::string>{"ListBox1", "TreeView1", "StatusBar1", "ListBox1"}));
    // Children in creation order, with their kinds.
    ASSERT_EQ(f.ControlCount(), 3);
    EXPECT_EQ(f.Controls()[1]->Kind(), ui::ControlKind::TreeView);
    EXPECT_EQ(list.ParentForm(), &f);
    EXPECT_EQ(f.FindComponent("treeview1"), &tree);
}

TEST(UiDialogs, PickedCancelledAppliedAndUnscripted) {
    ui::HeadlessHost host;
    ui::TForm f("TFormDialogs");
    ui::TSaveDialog save{&f, "SaveDialog1"};
    ui::TFontDialog font{&f, "FontDialog1"};
    ui::TMemo memo{&f, "Memo1"};
    host.PickFile("/tmp/отчет.htm");
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/отчет.htm");
    host.CancelDialog();
    EXPECT_FALSE(save.Execute());

    std::string dir;
    host.PickFile("/tmp/Export_web");
    EXPECT_TRUE(ui::SelectDirectory("Каталог", "/tmp", dir));
    EXPECT_EQ(dir, "/tmp/Export_web");

    font.OnApply = [&] { memo.SetFont(font.Font); };
    host.OnDialog([](ui::TCommonDialog& d) {
        auto& fd = static_cast<ui::TFontDialog&>(d);
        fd.Font.Name = "Times New Roman";
        fd.UserApply();  // Apply gives the memo the font at once
        return false;    // then Cancel
    });
    EXPECT_FALSE(font.Execute());
    EXPECT_EQ(memo.GetFont().Name, "Times New Roman");

    EXPECT_THROW(save.Execute(), ui::ETestScriptError);
}

}  // namespace
