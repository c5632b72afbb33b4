// The dispatcher: a fault in a handler is shown and the program goes on; the
// application creates the forms in order and runs each OnCreate.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/russian_texts.h"
#include "platform/ui/ui.h"

namespace {

class TFormFaulty : public ui::TForm {
public:
    TFormFaulty() : TForm("TFormFaulty") {
        Button1.OnClick = [this] {
            ++clicks;
            sys::StrToInt(Edit1.Text());  // the class library's conversion error on bad input
            Edit1.SetText("ok");
        };
        Button2.OnClick = [] { throw std::out_of_range("vector"); };
    }
    int clicks = 0;
    ui::TEdit Edit1{this, "Edit1"};
    ui::TButton Button1{this, "Button1", "Go"};
    ui::TButton Button2{this, "Button2", "Bug"};
};

TEST(UiDispatcher, FaultInHandlerIsShownAndTheProgramGoesOn) {
    ui::HeadlessHost host;
    ui::Application->Title = "Врач общей практики";
    TFormFaulty f;
    f.Edit1.SetText("12а");
    EXPECT_TRUE(f.Button1.UserClick());
    ASSERT_EQ(host.Messages().size(), 1u);
    const auto& m = host.Messages()[0];
    EXPECT_TRUE(m.fromException);
    EXPECT_EQ(m.type, ui::mtError);
    EXPECT_EQ(m.caption, "Врач общей практики");
    // Shown with the full stop the default handler added; kept as raised too.
    EXPECT_EQ(m.text, "«12а» — не целое число.");
    EXPECT_EQ(host.Errors(), std::vector<std::string>{"'12а' is not a valid integer value"});
    EXPECT_EQ(f.Edit1.Text(), "12а");  // the rest of the handler did not run

    f.Edit1.SetText("12");
    f.Button1.UserClick();
    EXPECT_EQ(f.clicks, 2);
    EXPECT_EQ(f.Edit1.Text(), "ok");

    // Not only the class library's own exceptions: a bug's English is never shown.
    host.AllowUnforeseenFaults = true;
    f.Button2.UserClick();
    EXPECT_EQ(host.Errors().back(), "vector");
    EXPECT_EQ(host.Messages().back().text, ui::kUnforeseenFault);
    ui::Application->Title.clear();
}

// A file's path in a fault is shown with "\\" throughout, the program
// folder's "/" included; the fault is kept as raised.
TEST(UiDispatcher, PathsInAFaultAreShownWithBackslashes) {
    ui::HeadlessHost host;
    const std::string raised = "Cannot open file \"/home/doc/wardbook\\Base\\ld.txt\"";
    ui::Dispatch([&] { throw sys::EFOpenError(raised); });
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Не удаётся открыть файл \"\\home\\doc\\wardbook\\Base\\ld.txt\"");
    EXPECT_EQ(host.Errors(), std::vector<std::string>{raised});
}

TEST(UiDispatcher, CodeThatCallsAHandlerDirectlyGetsTheException) {
    ui::HeadlessHost host;
    TFormFaulty f;
    f.Edit1.SetText("x");
    EXPECT_THROW(f.Button1.Click(), sys::EConvertError);
    // Inside another event the fault reaches the outer handler, which stops there.
    bool after = false;
    ui::Dispatch([&] {
        f.Button1.Click();
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(host.Errors().size(), 1u);
}

// Three forms as a program creates them; the second reads the first in its OnCreate.
class TForm1 : public ui::TForm {
public:
    TForm1() : TForm("TForm1", "Главное") {
        OnCreate = [this] { Label1.SetCaption("создано"); };
        ToolButton1.OnClick = [this] { Close(); };
    }
    ui::TLabel Label1{this, "Label1"};
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Закрыть"};
};
class TForm2 : public ui::TForm {
public:
    TForm2();
    std::string seen;
};
class TForm3 : public ui::TForm {
public:
    TForm3() : TForm("TForm3") { OnCreate = [] { sys::StrToInt("x"); }; }
};
TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm2::TForm2() : TForm("TForm2") {
    OnCreate = [this] { seen = Form1->Label1.Caption(); };
}

TEST(UiApplication, CreatesFormsInOrderAndTheMainFormEndsTheRun) {
    ui::HeadlessHost host;
    ui::Application->CreateForm(Form1);
    ui::Application->CreateForm(Form3);  // its OnCreate fails: shown, the start goes on
    ui::Application->CreateForm(Form2);
    EXPECT_EQ(ui::Application->MainForm(), Form1);
    EXPECT_EQ(ui::Application->FindForm("TForm2"), Form2);
    EXPECT_EQ(Form2->seen, "создано");
    EXPECT_EQ(host.Errors(), std::vector<std::string>{"'x' is not a valid integer value"});

    bool ranLoop = false;
    host.OnMainLoop([&] {
        ranLoop = true;
        EXPECT_TRUE(Form1->Visible());
        Form1->ToolButton1.UserClick();
    });
    ui::Application->Run();
    EXPECT_TRUE(ranLoop);
    EXPECT_TRUE(ui::Application->Terminated());
    EXPECT_FALSE(Form1->Visible());

    ui::Application->FreeForms();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(ui::Application->MainForm(), nullptr);
}

}  // namespace
