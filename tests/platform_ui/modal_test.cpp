// Modal runs scripted by the test, unscripted ones failing the test, and the
// message boxes.
#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

// A one-line popup: "Вставить" writes back to its opener, "Закрыть" closes.
class TFormPopup : public ui::TForm {
public:
    TFormPopup() : TForm("TFormPopup", "Строка") {
        ToolButton1.OnClick = [this] {
            sys::StrToInt(Edit1.Text());  // only numbers are accepted
            inserted = Edit1.Text();
            ModalResult = ui::mrOk;
        };
        ToolButton2.OnClick = [this] { Close(); };
        OnClose = [this](ui::TCloseAction&) { ++closes; };
    }
    std::string inserted;
    int closes = 0;
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TEdit Edit1{this, "Edit1"};
};

class TFormOpener : public ui::TForm {
public:
    TFormOpener() : TForm("TFormOpener") {
        Button1.OnClick = [this] {
            popup.Edit1.SetText(Edit1.Text());
            result = popup.ShowModal();
            if (result == ui::mrOk) Edit1.SetText(popup.inserted);
        };
    }
    TFormPopup popup;
    int result = -1;
    ui::TEdit Edit1{this, "Edit1"};
    ui::TButton Button1{this, "Button1", "..."};
};

TEST(UiModal, ScriptedFormIsFilledAndItsButtonEndsTheRun) {
    ui::HeadlessHost host;
    TFormOpener f;
    f.Edit1.SetText("5");
    host.OnModal("TFormPopup", [](ui::TForm& form) {
        auto& p = static_cast<TFormPopup&>(form);
        EXPECT_TRUE(p.Visible());
        EXPECT_EQ(p.Edit1.Text(), "5");
        p.Edit1.UserSetText("42");
        p.ToolButton1.UserClick();
        EXPECT_FALSE(p.InModal());  // the run ended right after that event
    });
    f.Button1.UserClick();
    EXPECT_EQ(f.result, ui::mrOk);
    EXPECT_EQ(f.Edit1.Text(), "42");
    EXPECT_EQ(f.popup.closes, 1);
    EXPECT_FALSE(f.popup.Visible());
    EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"TFormPopup"});
    EXPECT_TRUE(host.UnusedScripts().empty());
}

TEST(UiModal, AnEventRaisedByTheCloseHandlerClosesNothingTwice) {
    ui::HeadlessHost host;
    TFormOpener f;
    // What a popup that saves when it closes does: its save raises an event.
    f.popup.OnClose = [&f](ui::TCloseAction&) {
        ++f.popup.closes;
        ui::Dispatch([] {});
    };
    host.OnModal("TFormPopup", [](ui::TForm&) {});
    f.Button1.UserClick();
    host.OnModal("TFormPopup", [](ui::TForm& form) { static_cast<TFormPopup&>(form).ToolButton2.UserClick(); });
    f.popup.ShowModal();
    EXPECT_EQ(f.popup.closes, 2) << "one close handler run for each of the two runs";
    EXPECT_FALSE(f.popup.InModal());
}

TEST(UiModal, FaultInsideTheRunKeepsTheFormOpenUntilClosed) {
    ui::HeadlessHost host;
    TFormOpener f;
    host.OnModal("TFormPopup", [](ui::TForm& form) {
        auto& p = static_cast<TFormPopup&>(form);
        p.Edit1.UserSetText("abc");
        p.ToolButton1.UserClick();  // conversion error: shown, the popup stays
        EXPECT_TRUE(p.InModal());
        EXPECT_EQ(p.ModalResult, ui::mrNone);
        p.ToolButton2.UserClick();  // "Закрыть"
    });
    f.Button1.UserClick();
    EXPECT_EQ(f.result, ui::mrCancel);
    EXPECT_EQ(f.Edit1.Text(), "");
    EXPECT_EQ(host.Errors(), std::vector<std::string>{"'abc' is not a valid integer value"});
    EXPECT_EQ(f.popup.closes, 1);
}

TEST(UiModal, ScriptThatLeavesTheFormClosesItAsItsCloseBox) {
    ui::HeadlessHost host;
    TFormOpener f;
    host.OnModal("TFormPopup", [](ui::TForm&) {});
    f.Button1.UserClick();
    EXPECT_EQ(f.result, ui::mrCancel);
    EXPECT_EQ(f.popup.closes, 1);  // close handlers run however the window is closed
    EXPECT_FALSE(f.popup.Visible());
}

TEST(UiModal, UnscriptedFormFailsTheTestAndLeavesNothingHalfOpen) {
    ui::HeadlessHost host;
    TFormOpener f;
    try {
        f.Button1.UserClick();
        ADD_FAILURE() << "an unscripted modal form must not pass";
    } catch (const ui::ETestScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("TFormPopup"), std::string::npos);
    }
    EXPECT_TRUE(host.Errors().empty());  // not swallowed as a program fault
    EXPECT_FALSE(f.popup.Visible());
    EXPECT_FALSE(f.popup.InModal());
    EXPECT_EQ(ui::ActiveModalForm(), nullptr);

    host.OnModal("TFormPopup", [](ui::TForm& form) { form.ModalResult = ui::mrOk; });
    f.Button1.UserClick();
    EXPECT_EQ(f.result, ui::mrOk);
}

TEST(UiModal, FaultOfTheScriptItselfFailsTheTest) {
    ui::HeadlessHost host;
    TFormOpener f;
    // The script calls the handler directly (no user would): its fault is the
    // test's, never a message of the program.
    host.OnModal("TFormPopup", [](ui::TForm& form) {
        auto& p = static_cast<TFormPopup&>(form);
        p.Edit1.SetText("abc");
        p.ToolButton1.Click();
    });
    try {
        f.Button1.UserClick();
        ADD_FAILURE() << "a failing script must not pass";
    } catch (const ui::ETestScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("TFormPopup"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("'abc' is not a valid integer value"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(host.Errors().empty());
    EXPECT_FALSE(f.popup.InModal());
    EXPECT_EQ(ui::ActiveModalForm(), nullptr);

    ui::TOpenDialog open{&f, "OpenDialog1"};
    host.OnDialog([](ui::TCommonDialog&) -> bool { throw sys::EListError("List index out of bounds (3)"); });
    EXPECT_THROW(open.Execute(), ui::ETestScriptError);
}

// A fault in OnShow was shown by the class library's own guard: the form
// still opened and the code that opened it went on.
TEST(UiModal, FaultInOnShowIsShownAndTheFormOpensAllTheSame) {
    ui::HeadlessHost host;
    TFormOpener f;
    int hides = 0;
    f.popup.OnShow = [] { sys::StrToInt("x"); };
    f.popup.OnHide = [&] {
        ++hides;
        sys::StrToInt("y");
    };
    bool scripted = false;
    host.OnModal("TFormPopup", [&](ui::TForm& form) {
        scripted = true;
        form.ModalResult = ui::mrCancel;
    });
    f.Button1.UserClick();
    EXPECT_TRUE(scripted);
    EXPECT_EQ(f.result, ui::mrCancel);  // the opener's handler ran to its end
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(f.popup.Visible());
    EXPECT_EQ(host.Errors(), (std::vector<std::string>{"'x' is not a valid integer value", "'y' is not a valid integer value"}));
}

TEST(UiModal, NestedRunsAndAVisibleFormThatCannotBeModal) {
    ui::HeadlessHost host;
    TFormOpener outer;
    TFormOpener inner;
    outer.popup.ToolButton2.OnClick = [&] { inner.Button1.Click(); };
    host.OnModal("TFormPopup", [](ui::TForm& form) {
        static_cast<TFormPopup&>(form).ToolButton2.UserClick();  // opens the inner popup
        EXPECT_TRUE(form.InModal());
        form.ModalResult = ui::mrOk;
    });
    host.OnModal("TFormPopup", [](ui::TForm& form) {
        EXPECT_EQ(ui::ActiveModalForm(), &form);
        form.Close();
    });
    outer.Button1.UserClick();
    EXPECT_EQ(outer.result, ui::mrOk);
    EXPECT_EQ(inner.result, ui::mrCancel);
    EXPECT_EQ(host.ModalForms().size(), 2u);

    // A form already on screen starts no second run: the call ends at once
    // as if cancelled, nothing is said, and the form stays as it was.
    host.ClearMessages();
    outer.popup.Show();
    outer.Button1.UserClick();
    EXPECT_EQ(outer.result, ui::mrCancel);
    EXPECT_TRUE(outer.popup.Visible());
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    EXPECT_EQ(host.ModalForms().size(), 2u);
    outer.popup.Hide();

    // Nor does one already in its run: opened again from inside it.
    int again = -1;
    outer.popup.ToolButton2.OnClick = [&] { again = outer.popup.ShowModal(); };
    host.OnModal("TFormPopup", [](ui::TForm& form) {
        static_cast<TFormPopup&>(form).ToolButton2.UserClick();
        EXPECT_TRUE(form.InModal());
        form.ModalResult = ui::mrOk;
    });
    outer.Button1.UserClick();
    EXPECT_EQ(again, ui::mrCancel);
    EXPECT_EQ(outer.result, ui::mrOk);
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    EXPECT_FALSE(ui::ActiveModalForm());
}

// A run the host cannot show is ended whatever the form's handlers say.
TEST(UiModal, AnAbandonedRunEndsEvenWhenTheFormRefusesToClose) {
    ui::HeadlessHost host;
    TFormPopup popup;
    popup.OnCloseQuery = [](bool& canClose) { canClose = false; };
    host.OnModal("TFormPopup", [](ui::TForm& form) {
        form.AbandonModalRun();
        EXPECT_FALSE(form.InModal());
    });
    EXPECT_EQ(popup.ShowModal(), ui::mrCancel);
    EXPECT_FALSE(popup.Visible());
    EXPECT_FALSE(ui::ActiveModalForm());
}

TEST(UiMessageBoxes, QuestionsTakeTheScriptedAnswer) {
    ui::HeadlessHost host;
    ui::ShowMessage("Выберите в списке слева");
    host.Answer(ui::mrNo);
    EXPECT_EQ(ui::MessageDlg("Удалить?", ui::mtConfirmation, ui::mbYesNo), ui::mrNo);
    host.Answer(ui::mrYes);
    EXPECT_EQ(ui::Application->MessageBox("Заменить?", "Вопрос", ui::MB_YESNO | ui::MB_ICONQUESTION),
              ui::IDYES);
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"Выберите в списке слева", "Удалить?", "Заменить?"}));
    EXPECT_EQ(host.Messages()[2].caption, "Вопрос");
    EXPECT_EQ(host.Messages()[2].type, ui::mtConfirmation);

    EXPECT_THROW(ui::MessageDlg("Сохранить?", ui::mtConfirmation, ui::mbYesNoCancel), ui::ETestScriptError);
    host.Answer(ui::mrRetry);  // no such button on the box
    EXPECT_THROW(ui::MessageDlg("Удалить?", ui::mtConfirmation, ui::mbYesNo), ui::ETestScriptError);

    host.Answer(ui::mrYes);
    host.OnModal("TFormNever", [](ui::TForm&) {});
    EXPECT_EQ(host.UnusedScripts(), (std::vector<std::string>{"OnModal(TFormNever)", "Answer(6)"}));
}

}  // namespace
