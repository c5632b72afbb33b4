// The host of the tests: the test plays the user (answers questions, fills
// modal forms and presses their buttons, picks files) and reads what the
// program showed. Anything the program asks that the test did not script
// raises ETestScriptError, so the test fails instead of hanging.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/host.h"

namespace ui {

class TForm;

class HeadlessHost : public Host {
public:
    // Installs itself as the current host; the destructor puts back the one
    // that was installed before.
    HeadlessHost();
    ~HeadlessHost() override;

    // ---- scripting the user
    using ModalScript = std::function<void(TForm& form)>;
    // The next modal showing of the form class runs the script. The script
    // ends the run by setting ModalResult, pressing a button that closes the
    // form, or by doing neither (the form is then closed as by its close box).
    void OnModal(const std::string& formClass, ModalScript script);
    // Every modal showing of the form class (after any one-time scripts).
    void OnEveryModal(const std::string& formClass, ModalScript script);
    // The answer to the next message box with more than one button.
    void Answer(int modalResult);
    // The next common dialog: the function fills it and returns whether the
    // user confirmed.
    void OnDialog(std::function<bool(TCommonDialog&)> script);
    // The next open, save or folder dialog picks this path.
    void PickFile(const std::string& path);
    void CancelDialog();
    // What the user does while the main form is up (Application->Run); without
    // one, Run returns at once.
    void OnMainLoop(std::function<void()> script);

    // ---- what the program showed
    struct Message {
        TMsgDlgType type;
        std::string text;
        std::string caption;
        TMsgDlgButtons buttons;
        bool fromException;
        std::string exceptionMessage;
        int answer;
        bool unforeseen;  // an exception's text with no Russian form
    };
    const std::vector<Message>& Messages() const { return messages_; }
    std::vector<std::string> MessageTexts() const;
    // The texts of the exceptions the dispatcher showed, as raised.
    std::vector<std::string> Errors() const;
    std::string LastMessage() const;  // "" with none
    void ClearMessages();

    // Class names, in order: forms shown modally, forms shown without a modal run.
    const std::vector<std::string>& ModalForms() const { return modalForms_; }
    const std::vector<std::string>& ShownForms() const { return shownForms_; }

    struct Navigation {
        std::string browser;  // "<form name>.<browser name>"
        std::string url;
    };
    const std::vector<Navigation>& Navigations() const { return navigations_; }

    struct ShellCall {
        std::string target;
        std::string verb;  // "open", "print" or "run"
        std::vector<std::string> args;
    };
    const std::vector<ShellCall>& ShellCalls() const { return shellCalls_; }
    // Targets of "open", in order.
    std::vector<std::string> OpenedFiles() const;
    // What ShellOpen and StartProgram report (true: the handler started).
    bool ShellResult = true;
    // A fault whose text has no Russian form fails the test unless the test
    // raises one on purpose.
    bool AllowUnforeseenFaults = false;
    // A message with English words fails the test; off only where another
    // check reads the texts (the fuzz targets', which allow echoed input).
    bool GuardEnglish = true;

    // Scripts and answers given but never used, described for a failure message.
    std::vector<std::string> UnusedScripts() const;

    // ---- Host
    int MessageBox(const MessageRequest& request) override;
    void FormShown(TForm& form) override;
    void RunModal(TForm& form) override;
    bool RunDialog(TCommonDialog& dialog) override;
    void Navigated(TWebBrowser& browser) override;
    void PrintPage(TWebBrowser& browser) override;
    bool ShellOpen(const std::string& target, const std::string& verb) override;
    bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
    void RunMainLoop(TApplication& app) override;

private:
    Host* previous_;
    std::map<std::string, std::deque<ModalScript>> once_;
    std::map<std::string, ModalScript> every_;
    std::deque<int> answers_;
    std::deque<std::function<bool(TCommonDialog&)>> dialogs_;
    std::function<void()> mainLoop_;
    std::vector<Message> messages_;
    std::vector<std::string> modalForms_;
    std::vector<std::string> shownForms_;
    std::vector<Navigation> navigations_;
    std::vector<ShellCall> shellCalls_;
};

}  // namespace ui
