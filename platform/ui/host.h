// The one interface through which the programs reach the user and the
// desktop: message boxes, modal runs, dialogs, pages, the shell, printing and
// the clipboard. The headless host (tests) and the Qt host implement it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

class TForm;
class TCommonDialog;
class TWebBrowser;
class TApplication;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
    mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9, mbHelp = 1u << 10
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Flags and results of Application->MessageBox, as the system API had them;
// the results equal the modal results (IDYES == mrYes ...).
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
              MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5;
constexpr int MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
              MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

struct MessageRequest {
    TMsgDlgType type = mtInformation;
    std::string text;
    std::string caption;
    TMsgDlgButtons buttons = mbOK;
    bool fromException = false;     // shown by the dispatcher for an exception
    std::string exceptionMessage;   // its message as raised
    bool unforeseen = false;        // it had no Russian form (RussianFaultText)
};

// Raised when a test did not script what the program asked of the user (a
// modal form, a question, a dialog). The dispatcher never swallows it, so the
// test fails with its message.
class ETestScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Host {
public:
    virtual ~Host() = default;

    // Shows a message box; returns the modal result of the button pressed.
    virtual int MessageBox(const MessageRequest& request) = 0;

    // A form became visible or hidden outside a modal run.
    virtual void FormShown(TForm&) {}
    virtual void FormHidden(TForm&) {}
    // Runs the modal loop of a form whose ShowModal has begun and returns
    // when form.InModal() has become false. The form ends its run itself
    // (TForm::CheckModalEnd, after each dispatched event) and then calls
    // ModalEnded.
    virtual void RunModal(TForm& form) = 0;
    virtual void ModalEnded(TForm&) {}
    // Brings a form that is already up to the front (ShowModal of a form in
    // its run or on screen already).
    virtual void ActivateForm(TForm&) {}

    // Shows a common dialog; true when the user confirmed it.
    virtual bool RunDialog(TCommonDialog& dialog) = 0;

    // A browser accepted a navigation (its LocationURL is the new page).
    virtual void Navigated(TWebBrowser&) {}
    virtual void PrintPage(TWebBrowser&) {}

    // Opens a file or address with its default handler ("open"), or prints
    // a document ("print"). Paths are Windows-1251 program paths.
    virtual bool ShellOpen(const std::string& target, const std::string& verb) = 0;
    // Starts a program with an argument vector (never a shell command line).
    virtual bool StartProgram(const std::string& path, const std::vector<std::string>& args) = 0;

    // The application's message loop: shows nothing itself (the main form is
    // already visible) and returns when the main form has closed.
    virtual void RunMainLoop(TApplication& app) = 0;
    virtual void MainFormClosed() {}
    virtual void ProcessMessages() {}
    // Called by the dispatcher after every event it ran.
    virtual void EventDone() {}

    virtual std::string ClipboardText() { return clipboard_; }
    virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }

private:
    std::string clipboard_;
};

// The installed host; raises std::logic_error when none is installed.
Host& CurrentHost();
Host* InstalledHost();
// Installs a host (nullptr uninstalls); returns the previous one.
Host* InstallHost(Host* host);

}  // namespace ui
