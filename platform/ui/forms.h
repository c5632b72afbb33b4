// Forms, the application object that creates them and runs the message
// loop, the dispatcher every event goes through, and the message boxes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/host.h"

namespace ui {

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter,
                 poOwnerFormCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

class TForm : public TWinControl {
public:
    // The class name is the system's (`TForm29`); Name becomes `Form29`.
    explicit TForm(const std::string& className, const std::string& caption = {}, int width = 0,
                   int height = 0);
    ~TForm() override;

    const std::string& ClassName() const { return className_; }

    // Setting a non-zero value while the form is modal ends its run after
    // the current event.
    int ModalResult = mrNone;
    TPosition Position = poDesigned;
    TFormBorderStyle BorderStyle = bsSizeable;
    bool AutoSize = false;
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientWidth(int w) { SetWidth(w); }
    void SetClientHeight(int h) { SetHeight(h); }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    std::function<void(TCloseAction& action)> OnClose;
    std::function<void(bool& canClose)> OnCloseQuery;

    // Shown without blocking; OnShow runs each time the form becomes visible
    // (OnHide when it is hidden), a fault in either shown as a message.
    void SetVisible(bool on) override;
    // Blocks until the form's run ends; returns ModalResult. A form already
    // in its run or on screen is brought to the front and the call returns
    // mrCancel at once: no second run is stacked on it (the class library
    // refused in English with "Cannot make a visible window modal").
    int ShowModal();
    // A modal form gets ModalResult mrCancel and ends its run; another form
    // asks OnCloseQuery and OnClose and hides (the main form ends the program).
    void Close();
    bool InModal() const { return inModal_; }

    // Host side. Ends a modal run whose ModalResult is set (asking
    // OnCloseQuery and OnClose; a refusal clears ModalResult).
    void CheckModalEnd();
    // The title-bar close box, through the dispatcher.
    bool UserCloseBox();
    // Ends a modal run after a test script returned: a set ModalResult is
    // taken, otherwise the form is closed as by its close box. Raises
    // ETestScriptError when the form refuses to close.
    void FinishModalRun();
    // Ends a modal run the host cannot show: closed as by its close box, and
    // ended even when the form's handlers refuse, so no run is left behind.
    void AbandonModalRun();
    // Runs OnCreate through the dispatcher (the application does, right
    // after constructing the form).
    void DoCreate();

private:
    bool CloseModal();
    // CloseModal with mrCancel unless a result is set; a fault of the close
    // handlers is shown (and ended the run). False when they kept it open.
    bool CloseModalAsByBox();
    void EndModal();
    std::string className_;
    bool inModal_ = false;
    bool closing_ = false;  // inside CloseModal's close handlers
    int modalDepth_ = 0;
    friend void Dispatch(const std::function<void()>& handler);
};

// The innermost form in a modal run, nullptr outside any.
TForm* ActiveModalForm();

class TApplication {
public:
    TApplication();
    ~TApplication();

    // Creates a form, sets the program's global pointer to it and runs its
    // OnCreate through the dispatcher. The first form created is the main
    // form.
    template <class F>
    F* CreateForm(F*& global) {
        auto form = std::make_unique<F>();
        F* raw = form.get();
        global = raw;
        AddForm(std::move(form), [&global] { global = nullptr; });
        return raw;
    }
    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return order_; }
    // A form by its class name, nullptr when absent.
    TForm* FindForm(const std::string& className) const;

    // Shows the main form and runs the host's message loop until the main
    // form closes.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);
    // The default exception handler: the message in an error box.
    void ShowException(const std::exception& e);

    std::string Title;

    // Destroys every form in reverse creation order and clears the global
    // pointers (tests start each program afresh).
    void FreeForms();

private:
    void AddForm(std::unique_ptr<TForm> form, std::function<void()> clearGlobal);
    struct Owned {
        std::unique_ptr<TForm> form;
        std::function<void()> clearGlobal;
    };
    std::vector<Owned> forms_;
    std::vector<TForm*> order_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    friend class TForm;
};

// Always valid.
extern TApplication* Application;

// Message boxes. ShowMessage has only OK; MessageDlg returns the modal result
// of the button pressed.
void ShowMessage(const std::string& text);
int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx = 0);

}  // namespace ui
