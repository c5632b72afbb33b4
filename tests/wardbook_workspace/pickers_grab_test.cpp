// The ICD-10 picker, the doctor picker with its list editor and the two
// template libraries as real windows: each opened from its link on the
// visit's edit page in the browser engine, grabbed on its tabs, and played
// to its insert.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/qt/qt_host.h"
#include "platform/text/text.h"
#include "wardbook/editors/common_templates.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/editors/icd_picker.h"
#include "wardbook/editors/network_addresses.h"
#include "wardbook/editors/personal_templates.h"
#include "wardbook/editors/text_editor_form.h"
#include "workspace_window.h"

namespace {

using qthost::ToQt;
using namespace wardbook;

class PickerWindows : public wstest::WorkspaceWindowTest {
protected:
    void SetUp() override {
        root.WriteLines("Base\\doc.txt", {"Петрова Анна Сергеевна", "Сидоров Олег Иванович"});
        root.WriteLines("Base\\spec_3.txt", {"Петрова А.С., участок 3*\\\\server\\uchastok3\\Base\\sh*"});
        WorkspaceWindowTest::SetUp();
    }
    static void GrabAs(ui::TForm& form, const std::string& name) {
        Settle(300);
        EXPECT_TRUE(qthost::Grab(form, name + ".png")) << name;
    }
};

TEST_F(PickerWindows, EachPickerOpensFromItsLinkOnScreenAndInserts) {
    ShowVisitPage();
    ASSERT_NE(view, nullptr);

    Open("я^19^", *Form16, [] {
        TForm16& p = *Form16;
        p.ListBox1.UserClickItem(p.ListBox1.Items().IndexOf("I"));
        p.TreeView1.UserClickNode(p.TreeView1.FindPath({"I10-I15|Болезни, характеризующиеся повышенным кровяным давлением"}));
        p.Edit1.UserSetText("I1");
        p.Edit1.UserType("1.9");
        p.ToolButton6.UserClick();  // the page of the code
        GrabAs(p, "icd_picker_by_code");
        p.PageControl1.UserSelectPage(1);
        ui::TTreeNode* group = p.TreeView2.FindPath({"Болезни органов дыхания"});
        p.TreeView2.UserClickNode(group);
        p.TreeView2.UserClickNode(group->Item(0));
        p.TreeView2.UserClickNode(group->Item(0)->Item(1));
        GrabAs(p, "icd_picker_by_clinic");
        p.PageControl1.UserSelectPage(0);
        p.ToolButton2.UserClick();
    });
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[13], "I11.9");

    Open("я^30^", *Form12, [] {
        GrabAs(*Form12, "doctor_picker");
        bool edited = false;
        WhenModal([&edited](QWidget*) {
            Form200->CheckListBox1.UserClickItem(1);
            GrabAs(*Form200, "doctor_list");
            Form200->ToolButton1.UserClick();
            edited = true;
        });
        Form12->ToolButton4.UserClick();
        EXPECT_TRUE(edited);
        Form12->ListBox1.UserDblClickItem(0);
    });
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[20], "Петрова Анна Сергеевна");

    Open("я^7^", *Form19, [] {
        TForm19& t = *Form19;
        t.TreeView1.UserClickNode(t.TreeView1.Items().Item(1));
        t.ToolButton12.UserClick();
        t.Edit1.UserSetText("Кашель");
        t.Memo1.UserSetText("Кашель сухой, по ночам");
        t.ToolButton14.UserClick();
        GrabAs(t, "personal_templates");
        t.PageControl1.UserSelectPage(1);
        t.TreeView2.UserClickNode(t.TreeView2.Items().Item(1));
        GrabAs(t, "personal_templates_copy");
        t.PageControl1.UserSelectPage(2);
        bool picked = false;
        WhenModal([&picked](QWidget*) {
            Form73->CheckListBox1.UserClickItem(0);
            GrabAs(*Form73, "network_addresses");
            Form73->ToolButton3.UserClick();
            picked = true;
        });
        t.ToolButton24.UserClick();
        EXPECT_TRUE(picked);
        GrabAs(t, "personal_templates_import");
        t.PageControl1.UserSelectPage(3);
        GrabAs(t, "personal_templates_names");
        t.PageControl1.UserSelectPage(0);
        t.CheckListBox1.UserClickItem(0);
        t.ToolButton3.UserClick();
    });
    EXPECT_EQ(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[8], "Кашель сухой, по ночам  ");

    Open("я^0^", *Form72, [] {
        TForm72& c = *Form72;
        c.TreeView1.UserClickNode(c.TreeView1.Items().Item(1));
        c.ToolButton12.UserClick();
        c.Edit1.UserSetText("ОРВИ с кашлем");
        c.ToolButton14.UserClick();
        GrabAs(c, "common_templates");
        c.PageControl1.UserSelectPage(1);
        c.TreeView2.UserClickNode(c.TreeView2.Items().Item(1));
        c.CheckListBox2.UserClickItem(0);
        GrabAs(c, "common_templates_copy");
        c.PageControl1.UserSelectPage(2);
        GrabAs(c, "common_templates_import");
        c.PageControl1.UserSelectPage(3);
        GrabAs(c, "common_templates_names");
        c.PageControl1.UserSelectPage(0);
        c.ToolButton1.UserClick();
    });
    EXPECT_TRUE(root.FileExists("Base\\sh_all\\0\\1\\ОРВИ с кашлем.txt"));
    Form4->Hide();
}

// Typing as a keyboard does, letter by letter (Cyrillic included).
void TypeInto(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

TEST_F(PickerWindows, ReturnInTheTextEditorStartsANewLineThatTheRecordJoinsWithABlank) {
    ShowVisitPage();
    ASSERT_NE(view, nullptr);
    Open("я^6^", *Form21, [this] {
        auto* edit = WidgetOf<QPlainTextEdit>(Form21->Memo1);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->clear();
        TypeInto(edit, ToQt("Заболел после переохлаждения."));
        QTest::keyClick(edit, Qt::Key_Return);
        TypeInto(edit, ToQt("Хронические заболевания отрицает"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(Form21->InModal()) << "Return closed the editor";
        EXPECT_EQ(Form21->Memo1.Lines().Count(), 2) << "Return started a new line";
        GrabAs(*Form21, "text_editor_two_lines");
        Form21->ToolButton1.UserClick();  // "Закрыть": the text goes into the field
    });
    EXPECT_EQ(sys::Trim(root.ReadLines("Basehtm\\2024\\0\\0\\d.txt")[8]),
              "Заболел после переохлаждения. Хронические заболевания отрицает");
    EXPECT_TRUE(PageText().contains(ToQt("переохлаждения. Хронические")));
}

}  // namespace
