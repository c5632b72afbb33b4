// Forms and their modal runs, the application object, the dispatcher and
// the message boxes.
#include "platform/ui/forms.h"

#include <algorithm>
#include <new>

#include "platform/text/text.h"
#include "platform/ui/russian_texts.h"

namespace ui {

namespace {

Host* g_host = nullptr;
std::vector<TForm*> g_modal;  // forms in a modal run, innermost last
int g_depth = 0;              // dispatched events running now, nested ones included
TApplication g_application;

// The class library's guard around every event: a fault is shown as a
// message and the program goes on (OnShow and OnHide included, so the form
// is shown or hidden all the same).
void RunGuarded(const TNotifyEvent& event) {
    if (!event) return;
    try {
        event();
    } catch (const ETestScriptError&) {
        throw;
    } catch (const std::exception& e) {
        Application->ShowException(e);
    } catch (...) {
        Application->ShowException(std::runtime_error("Unknown exception"));
    }
}

void Unstack(TForm* form) {
    g_modal.erase(std::remove(g_modal.begin(), g_modal.end(), form), g_modal.end());
}

std::string NameOf(const std::string& className) {
    if (className.size() > 1 && className[0] == 'T') return className.substr(1);
    return className;
}

}  // namespace

TApplication* Application = &g_application;

// ---------------------------------------------------------------- host

Host* InstalledHost() { return g_host; }

Host& CurrentHost() {
    if (!g_host) throw std::logic_error("no user-interface host is installed (tests create a ui::HeadlessHost)");
    return *g_host;
}

Host* InstallHost(Host* host) {
    Host* previous = g_host;
    g_host = host;
    return previous;
}

// ---------------------------------------------------------------- dispatcher

void Dispatch(const std::function<void()>& handler) {
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() { --g_depth; }
    } depth;
    RunGuarded(handler);
    // The modal loop looks at its form after every message it handled; an
    // event raised from inside a handler (a browser notification) is part of
    // that message.
    TForm* modal = ActiveModalForm();
    if (modal && g_depth == modal->modalDepth_ + 1) {
        try {
            modal->CheckModalEnd();
        } catch (const ETestScriptError&) {
            throw;
        } catch (const std::exception& e) {
            Application->ShowException(e);
        }
    }
    if (Host* h = InstalledHost()) h->EventDone();
}

TForm* ActiveModalForm() {
    for (auto it = g_modal.rbegin(); it != g_modal.rend(); ++it)
        if ((*it)->InModal()) return *it;
    return nullptr;
}

// ---------------------------------------------------------------- TForm

TForm::TForm(const std::string& className, const std::string& caption, int width, int height)
    : TWinControl(ControlKind::Form, nullptr, nullptr), className_(className) {
    Name = NameOf(className);
    caption_ = caption;
    visible_ = false;
    width_ = width;
    height_ = height;
}

TForm::~TForm() {
    Unstack(this);
}

void TForm::SetVisible(bool on) {
    if (on == Visible()) return;
    TControl::SetVisible(on);
    Host* host = InstalledHost();
    if (on) {
        if (host && !inModal_) host->FormShown(*this);
        RunGuarded(OnShow);
    } else {
        RunGuarded(OnHide);
        if (host && !inModal_) host->FormHidden(*this);
    }
}

int TForm::ShowModal() {
    Host& host = CurrentHost();
    if (Visible() || inModal_) {
        host.ActivateForm(*this);
        return mrCancel;
    }
    ModalResult = mrNone;
    inModal_ = true;
    modalDepth_ = g_depth;
    g_modal.push_back(this);
    try {
        SetVisible(true);
        host.RunModal(*this);
    } catch (...) {
        inModal_ = false;
        Unstack(this);
        TControl::SetVisible(false);
        throw;
    }
    if (inModal_) EndModal();  // the host's loop ended without the form (program end)
    Unstack(this);
    return ModalResult;
}

void TForm::EndModal() {
    inModal_ = false;
    Unstack(this);
    SetVisible(false);
    if (Host* h = InstalledHost()) h->ModalEnded(*this);
}

bool TForm::CloseModal() {
    // A close handler that raises an event (a save that sends the browser
    // back) would have the dispatcher's check close the form once more.
    if (closing_) return false;
    closing_ = true;
    struct Closing {
        bool& flag;
        ~Closing() { flag = false; }
    } closing{closing_};
    try {
        bool canClose = true;
        if (OnCloseQuery) OnCloseQuery(canClose);
        if (canClose) {
            TCloseAction action = caHide;
            if (OnClose) OnClose(action);
            if (action == caNone) canClose = false;
        }
        if (!canClose) {
            ModalResult = mrNone;
            return false;
        }
    } catch (...) {
        // A failing close handler still ends the run; the fault is shown by the caller.
        EndModal();
        throw;
    }
    EndModal();
    return true;
}

void TForm::CheckModalEnd() {
    if (inModal_ && ModalResult != mrNone) CloseModal();
}

void TForm::Close() {
    if (inModal_) {
        ModalResult = mrCancel;
        return;
    }
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return;
    TCloseAction action = caHide;
    if (OnClose) OnClose(action);
    if (action == caNone) return;
    SetVisible(false);
    if (Application->MainForm() == this) Application->Terminate();
}

bool TForm::UserCloseBox() {
    if (!Visible()) return false;
    Dispatch([this] { Close(); });
    return true;
}

bool TForm::CloseModalAsByBox() {
    if (ModalResult == mrNone) ModalResult = mrCancel;  // as by the close box
    try {
        return CloseModal();
    } catch (const ETestScriptError&) {
        throw;
    } catch (const std::exception& e) {
        Application->ShowException(e);  // the failing handler ended the run
        return true;
    }
}

void TForm::FinishModalRun() {
    if (!inModal_) return;
    if (!CloseModalAsByBox()) {
        EndModal();
        throw ETestScriptError(className_ +
                               " refused to close after its test script (OnCloseQuery or OnClose kept it open)");
    }
}

void TForm::AbandonModalRun() {
    if (!inModal_) return;
    if (ModalResult == mrNone) ModalResult = mrCancel;
    const int result = ModalResult;
    if (!CloseModalAsByBox() && inModal_) {
        ModalResult = result;  // the refusal cleared it
        EndModal();
    }
}

void TForm::DoCreate() {
    Dispatch([this] {
        if (OnCreate) OnCreate();
    });
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication() = default;

TApplication::~TApplication() {
    FreeForms();
}

void TApplication::AddForm(std::unique_ptr<TForm> form, std::function<void()> clearGlobal) {
    TForm* raw = form.get();
    forms_.push_back(Owned{std::move(form), std::move(clearGlobal)});
    order_.push_back(raw);
    if (!mainForm_) mainForm_ = raw;
    raw->DoCreate();
}

TForm* TApplication::FindForm(const std::string& className) const {
    for (TForm* f : order_)
        if (f->ClassName() == className) return f;
    return nullptr;
}

void TApplication::Run() {
    if (!mainForm_) return;
    terminated_ = false;
    mainForm_->Show();
    if (!terminated_) CurrentHost().RunMainLoop(*this);
}

void TApplication::Terminate() {
    terminated_ = true;
    if (Host* h = InstalledHost()) h->MainFormClosed();
}

void TApplication::ProcessMessages() {
    if (Host* h = InstalledHost()) h->ProcessMessages();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    MessageRequest r;
    r.text = text;
    r.caption = caption;
    switch (flags & 0xF) {
        case MB_OKCANCEL: r.buttons = mbOK | mbCancel; break;
        case MB_ABORTRETRYIGNORE: r.buttons = mbAbort | mbRetry | mbIgnore; break;
        case MB_YESNOCANCEL: r.buttons = mbYes | mbNo | mbCancel; break;
        case MB_YESNO: r.buttons = mbYes | mbNo; break;
        case MB_RETRYCANCEL: r.buttons = mbRetry | mbCancel; break;
        default: r.buttons = mbOK;
    }
    switch (flags & 0xF0) {
        case MB_ICONERROR: r.type = mtError; break;
        case MB_ICONQUESTION: r.type = mtConfirmation; break;
        case MB_ICONWARNING: r.type = mtWarning; break;
        case MB_ICONINFORMATION: r.type = mtInformation; break;
        default: r.type = mtCustom;
    }
    return CurrentHost().MessageBox(r);
}

namespace {

// The program folder comes from the system with "/": a quoted path of a
// message is shown with "\\" throughout, as the doctor knows paths.
std::string BackslashedPaths(std::string text) {
    size_t open = 0;
    while ((open = text.find('"', open)) != std::string::npos) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        if (close > open + 1 && text[open + 1] == '/')
            for (size_t i = open + 1; i < close; ++i)
                if (text[i] == '/') text[i] = '\\';
        open = close + 1;
    }
    return text;
}

}  // namespace

void TApplication::ShowException(const std::exception& e) {
    MessageRequest r;
    r.type = mtError;
    r.exceptionMessage = e.what();
    // The one border where the class library's English becomes Russian.
    r.text = dynamic_cast<const std::bad_alloc*>(&e) != nullptr
                 ? std::string("Не хватает памяти")
                 : BackslashedPaths(RussianFaultText(r.exceptionMessage, &r.unforeseen));
    // The class library's handler ended the message with a full stop.
    if (!r.text.empty() && static_cast<unsigned char>(r.text.back()) > '.') r.text += '.';
    r.caption = Title;
    r.buttons = mbOK;
    r.fromException = true;
    CurrentHost().MessageBox(r);
}

void TApplication::FreeForms() {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        if (it->clearGlobal) it->clearGlobal();
        it->form.reset();
    }
    forms_.clear();
    order_.clear();
    mainForm_ = nullptr;
    terminated_ = false;
}

// ---------------------------------------------------------------- message boxes

void ShowMessage(const std::string& text) {
    MessageRequest r;
    r.type = mtCustom;
    r.text = text;
    r.caption = Application->Title;
    r.buttons = mbOK;
    CurrentHost().MessageBox(r);
}

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    MessageRequest r;
    r.type = type;
    r.text = text;
    switch (type) {
        case mtWarning: r.caption = "Предупреждение"; break;
        case mtError: r.caption = "Ошибка"; break;
        case mtInformation: r.caption = "Информация"; break;
        case mtConfirmation: r.caption = "Подтверждение"; break;
        default: r.caption = Application->Title;
    }
    r.buttons = buttons ? buttons : mbOK;
    return CurrentHost().MessageBox(r);
}

}  // namespace ui
