// The Qt host inside: the ui::Host that shows model forms as Qt windows,
// the per-control bindings that keep widgets and model in step, and the
// window of a form. Used by the host's own sources and its tests.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

class QApplication;
class QEventLoop;
class QWebEngineProfile;
class QSplitter;

namespace qthost {

class QtHost;
class FormWindow;

// Applies the sandbox rule (QTWEBENGINE_DISABLE_SANDBOX=1 and --no-sandbox
// only for the root user) to an argument vector, before the application
// exists, and starts the engine in Russian (--lang=ru). Returns the
// arguments to give QApplication.
std::vector<std::string> EngineArguments(int argc, char** argv);

// Tests: creates the application once per process with the same rules.
QApplication& TestApplication();

// One control's widget and its two-way link with the model.
class Binding : public ui::ControlView {
public:
    Binding(QtHost& host, ui::TControl& control, QWidget* widget);
    ~Binding() override;

    // Model -> widget: the whole state of the control, read afresh.
    void Refresh();
    void Changed(ui::TControl& control) override;

    ui::TControl& control;
    QWidget* widget;
    QtHost& host;
    // A caption label placed beside the widget, kept visible with it.
    QPointer<QWidget> caption;
    // A progress bar repaints while a long run steps it.
    bool immediate = false;
    bool dirty = false;
    // Set when the model's control is gone: the binding no longer touches it.
    bool detached = false;
    // Where a docked control sits: its splitter and index, for size changes.
    QPointer<QSplitter> splitter;
    int splitterIndex = -1;
    int dockedSize = 0;
    enum class Dock { None, Horizontal, Vertical } dock = Dock::None;
    // A tool bar grows from its designed height when its buttons wrap.
    bool flexibleHeight = false;
    // Told when the control is shown or hidden, so the block it sits in can
    // give up its room when nothing in it is visible.
    std::function<void()> visibilityChanged;

protected:
    virtual void RefreshContent() {}

private:
    void RefreshCommon();
    ui::TFont appliedFont_;
    bool fontApplied_ = false;
};

class FormWindow : public QDialog {
public:
    FormWindow(QtHost& host, ui::TForm& form);
    ~FormWindow() override;

    ui::TForm& form;
    // Every binding of the form's controls, the form's own first.
    std::vector<std::unique_ptr<Binding>> bindings;
    Binding* BindingOf(const ui::TControl& control) const;
    // Control -> binding for lookups from tests and dialogs.
    std::map<const ui::TControl*, Binding*> index;
    // Leaves the model alone on destruction (its forms are gone already).
    void Detach();
    void Place();
    // Sizes a form without a designed size to its contents (at least a
    // popup's width) and gives a window of (nearly) no size one that can be
    // seen and closed.
    void MakeReachable();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QtHost& host_;
    bool sized_ = false;
};

class QtHost : public ui::Host {
public:
    // Installs itself; the destructor closes every window and puts back the
    // host that was installed before.
    QtHost();
    ~QtHost() override;

    // ---- ui::Host
    int MessageBox(const ui::MessageRequest& request) override;
    void FormShown(ui::TForm& form) override;
    void FormHidden(ui::TForm& form) override;
    void RunModal(ui::TForm& form) override;
    void ModalEnded(ui::TForm& form) override;
    void ActivateForm(ui::TForm& form) override;
    bool RunDialog(ui::TCommonDialog& dialog) override;
    void Navigated(ui::TWebBrowser& browser) override;
    void PrintPage(ui::TWebBrowser& browser) override;
    bool ShellOpen(const std::string& target, const std::string& verb) override;
    bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
    void RunMainLoop(ui::TApplication& app) override;
    void MainFormClosed() override;
    void ProcessMessages() override;
    void EventDone() override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

    // ---- windows and widgets
    // The form's window, built on first need; nullptr when build is false and
    // it does not exist yet.
    FormWindow* WindowOf(ui::TForm& form, bool build = true);
    // The widget that shows a control, nullptr before its form was built.
    QWidget* WidgetOf(const ui::TControl& control) const;
    Binding* BindingOf(const ui::TControl& control) const;
    // Closes and destroys every window, leaving the model's controls without
    // a view (tests call it before they free the forms).
    void CloseAll();

    // ---- the link between bindings and the model
    // Runs a user's action on the model from a widget's signal: the widget
    // counts as busy until it returns, so its items are not rebuilt under it.
    void User(Binding* binding, const std::function<void()>& action);
    void MarkDirty(Binding* binding);
    void Forget(Binding* binding);
    // Model -> widgets for every control changed since the last flush,
    // except widgets busy in a signal.
    void Flush();
    void ScheduleFlush();
    // Runs work from the event loop after the current engine callback has
    // returned; while a handler pumps messages it waits for the handler.
    void Post(QObject* context, std::function<void()> work);
    // Keeps windows painted during a long run: repaint now, handle pending
    // non-input events now and then.
    void Pump(QWidget* widget);

    QWebEngineProfile* Profile();
    // Where pages with target="_blank" and the shell's opens go: the
    // desktop's default handler unless a test replaces it.
    std::function<bool(const QUrl&)> ExternalOpener;
    bool OpenExternal(const QUrl& url);
    // The desktop's handler, else a window of the program's own browser for
    // a page, else the doctor is told in Russian why it cannot be opened.
    bool OpenOutside(const QUrl& url);
    // The own browser's windows still open.
    std::vector<QWidget*> PageWindows() const;
    // The window a new one opens over: the modal window in front, else the
    // active one, else the main window (nullptr: none, or only except).
    QWidget* FrontWindow(const QWidget* except);
    // A warning box with a Russian text.
    void Tell(const std::string& text);
    QObject& Context() { return context_; }

    // Ends the main loop when the main form closes.
    bool MainLoopRunning() const { return mainLoop_ != nullptr; }

private:
    friend class FormWindow;
    // A form shown without waiting during another form's modal run is
    // owned by that run's window, so Qt does not block it (the class
    // library left a window shown after the modal one usable); owner is
    // nullptr for a window of its own.
    void Rehome(FormWindow& window, QWidget* owner);
    QWidget* OwnerFor(const ui::TForm& form);
    ui::Host* previous_;
    QObject context_;
    std::map<const ui::TForm*, std::unique_ptr<FormWindow>> windows_;
    std::vector<Binding*> dirty_;
    std::multiset<QWidget*> busy_;
    bool flushScheduled_ = false;
    bool flushing_ = false;
    int pumping_ = 0;
    QElapsedTimer pumpClock_;
    QEventLoop* mainLoop_ = nullptr;
    QWebEngineProfile* profile_ = nullptr;
    std::vector<QPointer<QWidget>> pageWindows_;
};

// The installed Qt host, nullptr when another host is installed.
QtHost* CurrentQtHost();

}  // namespace qthost
