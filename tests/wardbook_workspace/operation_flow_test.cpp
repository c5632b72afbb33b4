// Two operations from the navigator to the files and pages: the
// description filled through every kind of its links, the epicrisis date,
// the complications through their page, one operation deleted and the
// workspace closed; the four files stay line for line throughout.
#include "operation_fixture.h"

#include "platform/files/files.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/one_line_popup.h"
#include "wardbook/editors/operation_popups.h"
#include "wardbook/editors/team_editor.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/editors/visit_popups.h"

namespace wstest {
namespace {

using namespace wardbook;

class OperationFlowTest : public OperationTest {
protected:
    void ExpectParallel(int lines) {
        for (int f = 0; f < 4; ++f) EXPECT_EQ(File(f).size(), static_cast<size_t>(lines)) << kOperationFiles[f];
    }
    void PickDate(const std::string& href, int month, int day) {
        host.OnModal("TForm29", [=](ui::TForm&) {
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, month, day));
            Form29->ToolButton2.UserClick();
        });
        EXPECT_FALSE(Link(href)) << href;
    }
};

TEST_F(OperationFlowTest, AddFillEveryPartDeleteOneAndClose) {
    AddOperation(1);
    AddOperation(2);
    ExpectParallel(2);
    EXPECT_EQ(W().ListBox1.Items().List().Items(), (Lines{"Операция №1", "Операция №2"}));

    // The description, through its links.
    ShowPart(1, "Описание операции");
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_EQ(OperationEditPageShown(), "operation page");
    host.OnModal("TForm33", [](ui::TForm&) {
        Form33->Edit1.UserSetText("Аппендэктомия");
        Form33->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("y^2^"));
    EXPECT_EQ(Field(0, 0, 1), "Аппендэктомия");
    EXPECT_EQ(Location(), EditUrl(-1));
    EXPECT_TRUE(Has(EditPageText(), "Аппендэктомия"));

    host.OnModal("TForm21", [](ui::TForm&) {
        Form21->Memo1.SetText("Лапароскопически");
        Form21->ToolButton1.UserClick();  // "Закрыть" inserts
    });
    EXPECT_FALSE(Link("y^4^"));
    EXPECT_EQ(Field(0, 0, 2), "Лапароскопически ");
    EXPECT_EQ(Location(), EditUrl(1));

    // The date picked in the calendar is the operation's date in the file.
    PickDate("y^1^", 2, 5);
    EXPECT_EQ(Field(0, 0, 0), "05.02.24");
    EXPECT_EQ(ItemsOf(Ops().ListBox36), (Lines{"05.02.24", "02.02.24"}));
    EXPECT_TRUE(Has(EditPageText(), "Дата 05.02.24"));

    host.OnModal("TForm69", [](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Хирурги");
        Form69->Edit93.UserSetText("Хирургов");
        Form69->Edit94.UserSetText("Хирург");
        Form69->Edit95.UserSetText("Хирургович");
        Form69->ToolButton320.UserClick();
        Form69->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Link("y^21^"));
    EXPECT_EQ(Field(0, 0, 15), "Хирургов Хирург Хирургович %");
    EXPECT_EQ(Location(), EditUrl(8));

    host.OnModal("TForm67", [](ui::TForm&) {
        EXPECT_EQ(Form67->ComboBox101.ItemIndex(), -1) << "the template has no kind";
        Form67->Edit86.UserSetText("2");
        Form67->ComboBox101.UserSelect(1);
        Form67->ComboBox104.UserSelect(1);
        Form67->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("y^27^"));
    EXPECT_EQ(Field(0, 0, 21), "2");
    EXPECT_EQ(Field(0, 0, 22), "Экстренная");
    EXPECT_EQ(Field(0, 0, 23), "0") << "no death, the service is stored all the same";
    EXPECT_EQ(Field(0, 0, 24), "анестозиология");
    EXPECT_EQ(Location(), EditUrl(-1));

    host.OnModal("TForm68", [](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Количество переливаемой крови");
        EXPECT_EQ(Form68->Label14.Caption(), "Количество");
        EXPECT_EQ(ItemsOf(Form68->ComboBox22), (Lines{"0", "A", "A2", "B", "AB"}));
        Form68->Edit13.UserSetText("250");
        Form68->ComboBox22.UserSelect(2);
        Form68->ComboBox23.UserSelect(0);
        Form68->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("y^20^"));
    EXPECT_EQ(Field(0, 0, 12), "250");
    EXPECT_EQ(Field(0, 0, 13), "A2");
    EXPECT_EQ(Field(0, 0, 14), "Rh(+)");
    EXPECT_EQ(Location(), EditUrl(6));

    host.OnModal("TForm35", [](ui::TForm&) { Form35->MaskEdit2.UserSetText("09:15"); });
    EXPECT_FALSE(Link("y^25^"));
    EXPECT_EQ(Field(0, 0, 19), "09:15");
    ExpectParallel(2);
    EXPECT_TRUE(Has(web::PlainText(Page("operation_0.htm")), "1. хирург"));

    // The preoperative epicrisis: its date is its one working link.
    ShowPart(1, "Предоперационный эпикриз");
    EXPECT_EQ(OperationEditPageShown(), "preop page");
    PickDate("z^1^", 1, 30);
    EXPECT_EQ(Field(1, 0, 31), "30.01.24");
    EXPECT_EQ(Location(), EditUrl(-1));
    EXPECT_TRUE(Has(EditPageText(), "30.01.24"));
    const size_t modals = host.ModalForms().size();
    EXPECT_FALSE(Link("z^2^"));
    EXPECT_EQ(host.ModalForms().size(), modals) << "the other links of the page open nothing";

    // The complications: their page's links show the form on them.
    ShowPart(1, "Послеоперационные осложнения");
    EXPECT_EQ(OperationEditPageShown(), "complication page");
    host.OnModal("TForm65", [](ui::TForm& f) {
        auto& o = *Form65;
        EXPECT_EQ(o.PageControl1.ActivePage(), &o.TabSheet20);
        EXPECT_FALSE(o.TabSheet18.TabVisible());
        EXPECT_FALSE(o.TabSheet19.TabVisible());
        EXPECT_FALSE(o.Panel1.Visible());
        o.CheckBox79.UserClick();
        o.MaskEdit74.UserSetText("08.02.24");
        o.CheckListBox31.UserToggle(1);
        o.CheckBox82.UserClick();
        o.Memo166.UserSetText("Покраснение краёв");
        o.ToolButton1.UserClick();  // "Вставить"
        EXPECT_FALSE(f.InModal());
    });
    EXPECT_FALSE(Link("п^5^"));
    EXPECT_EQ(Field(2, 0, 0), "1");
    EXPECT_EQ(Field(2, 0, 1), "08.02.24");
    EXPECT_EQ(Field(2, 0, 7), "Покраснение краёв ");
    EXPECT_EQ(Field(2, 0, 11), "пневмония@");
    EXPECT_EQ(Location(), EditUrl(3));
    EXPECT_TRUE(Has(EditPageText(), "Осложнения есть"));
    EXPECT_TRUE(Has(web::PlainText(Page("oslog_all_0.htm")), "Покраснение краёв"));

    // Closed without its insert, the form forgets what was changed in it:
    // a later edit of the description saves none of it.
    host.OnModal("TForm65", [](ui::TForm&) {
        Form65->CheckBox94.UserClick();
        Form65->ToolButton2.UserClick();  // "Закрыть"
    });
    EXPECT_FALSE(Link("п^9^"));
    EXPECT_FALSE(Ops().CheckBox94.Checked());
    ShowPart(1, "Описание операции");
    host.OnModal("TForm33", [](ui::TForm&) {
        Form33->Edit1.UserSetText("Аппендэктомия лапароскопическая");
        Form33->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("y^2^"));
    EXPECT_EQ(Field(2, 0, 20), "0");
    EXPECT_EQ(Field(2, 0, 0), "1");

    // The second operation's lines are untouched by all of this.
    EXPECT_EQ(Field(0, 1, 0), "02.02.24");
    EXPECT_EQ(Field(0, 1, 1), "");
    const OperationFiles before = Files();
    DeleteOperation(2);
    ExpectParallel(1);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(File(f)[0], before[f][0]) << kOperationFiles[f];
    EXPECT_EQ(W().ListBox1.Items().List().Items(), Lines{"Операция №1"});

    // The close writes the list page and the views; a deleted operation's
    // old view stays on disk, unlinked.
    host.OnModal("TForm4", [](ui::TForm&) { Form4->ToolButton1.UserClick(); });
    W().ShowModal();
    const std::string list = web::PlainText(Page("operation.htm"));
    EXPECT_TRUE(Has(list, "05.02.24") && Has(list, "Аппендэктомия лапароскопическая"));
    EXPECT_FALSE(Has(Page("operation.htm"), "operation_1.htm"));
    EXPECT_TRUE(sys::FileExists(root.PathOf("Basehtm\\operation_1.htm")));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(OperationFlowTest, ThePopupsKeepAStoredValueThatIsNoItemOfTheirLists) {
    AddOperation(1);
    OperationFiles files = Files();
    sys::TStringList f;
    common::SplitString("^", files[0][0], f);
    f.SetString(13, "A(II)");
    f.SetString(14, "Rh+");
    f.SetString(22, "плановая по показаниям");
    f.SetString(24, "реанимация");
    files[0][0] = common::JoinStrings("^", f);
    PutFiles(files);
    ShowPart(1, "Описание операции");

    host.OnModal("TForm67", [](ui::TForm&) {
        EXPECT_EQ(Form67->ComboBox101.ItemIndex(), -1);
        Form67->Edit86.UserSetText("3");
        Form67->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("y^27^"));
    EXPECT_EQ(Field(0, 0, 21), "3");
    EXPECT_EQ(Field(0, 0, 22), "плановая по показаниям");
    EXPECT_EQ(Field(0, 0, 24), "реанимация");

    host.OnModal("TForm68", [](ui::TForm&) {
        EXPECT_EQ(Form68->ComboBox22.ItemIndex(), -1);
        Form68->Edit13.UserSetText("300");
        Form68->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("y^20^"));
    EXPECT_EQ(Field(0, 0, 12), "300");
    EXPECT_EQ(Field(0, 0, 13), "A(II)");
    EXPECT_EQ(Field(0, 0, 14), "Rh+");

    // A choice made in the popup is stored as before.
    host.OnModal("TForm68", [](ui::TForm&) {
        Form68->ComboBox22.UserSelect(4);
        Form68->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("y^20^"));
    EXPECT_EQ(Field(0, 0, 13), "AB");
    EXPECT_EQ(Field(0, 0, 14), "Rh+");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
