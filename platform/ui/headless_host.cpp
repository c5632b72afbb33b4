// The tests' host: plays the user from scripts and keeps what was shown.
#include "platform/ui/headless_host.h"

#include <bit>

#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/russian_texts.h"
#include "platform/web/web_browser.h"

namespace ui {

namespace {

int ResultOfButton(TMsgDlgButtons b) {
    switch (b) {
        case mbYes: return mrYes;
        case mbNo: return mrNo;
        case mbOK: return mrOk;
        case mbCancel: return mrCancel;
        case mbAbort: return mrAbort;
        case mbRetry: return mrRetry;
        case mbIgnore: return mrIgnore;
        case mbAll: return mrAll;
        case mbNoToAll: return mrNoToAll;
        case mbYesToAll: return mrYesToAll;
        default: return mrOk;
    }
}

TMsgDlgButtons ButtonOfResult(int r) {
    switch (r) {
        case mrYes: return mbYes;
        case mrNo: return mbNo;
        case mrOk: return mbOK;
        case mrCancel: return mbCancel;
        case mrAbort: return mbAbort;
        case mrRetry: return mbRetry;
        case mrIgnore: return mbIgnore;
        case mrAll: return mbAll;
        case mrNoToAll: return mbNoToAll;
        case mrYesToAll: return mbYesToAll;
        default: return 0;
    }
}

// Failure texts go to the test log, which reads UTF-8.
std::string Readable(const std::string& cp1251) { return sys::Cp1251ToUtf8(cp1251); }

// A fault of the test's own script (a handler it called directly, a bad index)
// fails the test: shown as the program's message it would pass unnoticed.
template <class F>
void RunScript(const std::string& what, F&& script) {
    try {
        script();
    } catch (const ETestScriptError&) {
        throw;
    } catch (const std::exception& e) {
        throw ETestScriptError(what + " raised: " + Readable(e.what()));
    }
}

}  // namespace

HeadlessHost::HeadlessHost() : previous_(InstallHost(this)) {}

HeadlessHost::~HeadlessHost() {
    if (InstalledHost() == this) InstallHost(previous_);
}

// ---------------------------------------------------------------- scripting

void HeadlessHost::OnModal(const std::string& formClass, ModalScript script) {
    once_[formClass].push_back(std::move(script));
}

void HeadlessHost::OnEveryModal(const std::string& formClass, ModalScript script) {
    every_[formClass] = std::move(script);
}

void HeadlessHost::Answer(int modalResult) {
    answers_.push_back(modalResult);
}

void HeadlessHost::OnDialog(std::function<bool(TCommonDialog&)> script) {
    dialogs_.push_back(std::move(script));
}

void HeadlessHost::PickFile(const std::string& path) {
    dialogs_.push_back([path](TCommonDialog& d) {
        switch (d.DialogKind()) {
            case TCommonDialog::Kind::Open:
            case TCommonDialog::Kind::Save: {
                auto& od = static_cast<TOpenDialog&>(d);
                od.FileName = path;
                od.Files = {path};
                break;
            }
            case TCommonDialog::Kind::Folder:
                static_cast<TFolderDialog&>(d).Directory = path;
                break;
            default:
                break;
        }
        return true;
    });
}

void HeadlessHost::CancelDialog() {
    dialogs_.push_back([](TCommonDialog&) { return false; });
}

void HeadlessHost::OnMainLoop(std::function<void()> script) {
    mainLoop_ = std::move(script);
}

// ---------------------------------------------------------------- reading

std::vector<std::string> HeadlessHost::MessageTexts() const {
    std::vector<std::string> out;
    for (const Message& m : messages_) out.push_back(m.text);
    return out;
}

std::vector<std::string> HeadlessHost::Errors() const {
    std::vector<std::string> out;
    for (const Message& m : messages_)
        if (m.fromException) out.push_back(m.exceptionMessage);
    return out;
}

std::string HeadlessHost::LastMessage() const {
    return messages_.empty() ? std::string() : messages_.back().text;
}

void HeadlessHost::ClearMessages() {
    messages_.clear();
}

std::vector<std::string> HeadlessHost::OpenedFiles() const {
    std::vector<std::string> out;
    for (const ShellCall& c : shellCalls_)
        if (c.verb == "open") out.push_back(c.target);
    return out;
}

std::vector<std::string> HeadlessHost::UnusedScripts() const {
    std::vector<std::string> out;
    for (const auto& [cls, scripts] : once_)
        for (size_t i = 0; i < scripts.size(); ++i) out.push_back("OnModal(" + cls + ")");
    for (int a : answers_) out.push_back("Answer(" + std::to_string(a) + ")");
    for (size_t i = 0; i < dialogs_.size(); ++i) out.push_back("dialog script");
    return out;
}

// ---------------------------------------------------------------- Host

int HeadlessHost::MessageBox(const MessageRequest& request) {
    Message m{request.type,  request.text,          request.caption,
              request.buttons, request.fromException, request.exceptionMessage, mrOk, request.unforeseen};
    // No English reaches the doctor: a test that shows any fails here,
    // whichever path it took.
    if (request.unforeseen && !AllowUnforeseenFaults) {
        messages_.push_back(m);
        throw ETestScriptError("an exception's text has no Russian form (ui::RussianFaultText): \"" +
                               Readable(request.exceptionMessage) + "\"");
    }
    if (const std::string word = GuardEnglish ? EnglishWordIn(request.text) : std::string(); !word.empty()) {
        messages_.push_back(m);
        throw ETestScriptError("a message box showed the English word \"" + Readable(word) + "\": \"" +
                               Readable(request.text) + "\"");
    }
    TMsgDlgButtons buttons = request.buttons ? request.buttons : mbOK;
    if (std::popcount(buttons) == 1) {
        m.answer = ResultOfButton(buttons);
    } else {
        if (answers_.empty()) {
            messages_.push_back(m);
            throw ETestScriptError("a message box asked \"" + Readable(request.text) +
                                   "\" but the test gave no answer (host.Answer)");
        }
        int a = answers_.front();
        answers_.pop_front();
        if (!(ButtonOfResult(a) & buttons)) {
            messages_.push_back(m);
            throw ETestScriptError("the test answered " + std::to_string(a) + " to \"" +
                                   Readable(request.text) + "\", which has no such button");
        }
        m.answer = a;
    }
    messages_.push_back(m);
    return m.answer;
}

void HeadlessHost::FormShown(TForm& form) {
    shownForms_.push_back(form.ClassName());
}

void HeadlessHost::RunModal(TForm& form) {
    const std::string& cls = form.ClassName();
    modalForms_.push_back(cls);
    ModalScript script;
    auto once = once_.find(cls);
    if (once != once_.end() && !once->second.empty()) {
        script = std::move(once->second.front());
        once->second.pop_front();
        if (once->second.empty()) once_.erase(once);
    } else if (auto every = every_.find(cls); every != every_.end()) {
        script = every->second;
    } else {
        throw ETestScriptError("modal form " + cls + " (\"" + Readable(form.Caption()) +
                               "\") was shown but the test did not script it: host.OnModal(\"" +
                               cls + "\", ...)");
    }
    RunScript("the script of modal form " + cls, [&] { script(form); });
    form.FinishModalRun();
}

bool HeadlessHost::RunDialog(TCommonDialog& dialog) {
    if (dialogs_.empty())
        throw ETestScriptError("a dialog \"" + Readable(dialog.Name) + "\" (\"" +
                               Readable(dialog.Title) +
                               "\") was shown but the test did not script it (host.PickFile, "
                               "host.CancelDialog or host.OnDialog)");
    auto script = std::move(dialogs_.front());
    dialogs_.pop_front();
    bool confirmed = false;
    RunScript("the script of dialog " + Readable(dialog.Name), [&] { confirmed = script(dialog); });
    return confirmed;
}

void HeadlessHost::Navigated(TWebBrowser& browser) {
    TForm* form = browser.ParentForm();
    std::string name = (form ? form->Name + "." : std::string()) + browser.Name;
    navigations_.push_back(Navigation{name, browser.LocationURL()});
}

void HeadlessHost::PrintPage(TWebBrowser& browser) {
    shellCalls_.push_back(ShellCall{browser.LocationURL(), "print", {}});
}

bool HeadlessHost::ShellOpen(const std::string& target, const std::string& verb) {
    shellCalls_.push_back(ShellCall{target, verb.empty() ? "open" : verb, {}});
    return ShellResult;
}

bool HeadlessHost::StartProgram(const std::string& path, const std::vector<std::string>& args) {
    shellCalls_.push_back(ShellCall{path, "run", args});
    return ShellResult;
}

void HeadlessHost::RunMainLoop(TApplication&) {
    if (mainLoop_) {
        auto script = mainLoop_;
        script();
    }
}

}  // namespace ui
