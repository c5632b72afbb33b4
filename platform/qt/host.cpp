// The Qt host: form windows, modal runs, the message loop, the shell and the
// program entry.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWebEngineProfile>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/files/files.h"
#include "platform/qt/bindings.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_host.h"
#include "platform/shell/shell.h"

namespace qthost {

// ---------------------------------------------------------------- start-up

std::vector<std::string> EngineArguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    if (args.empty()) args.emplace_back("wardbook");
    // The engine's sandbox cannot run as root; a normal user keeps it.
    if (::geteuid() == 0) {
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
        if (std::find(args.begin(), args.end(), "--no-sandbox") == args.end()) args.emplace_back("--no-sandbox");
    }
    return args;
}

namespace {

// The forms were designed around an 8-point system font; the same size keeps
// their captions inside the widths they give.
void StyleApplication(QApplication& app) {
    QFont font = QApplication::font();
    font.setPointSize(8);
    app.setFont(font);
    app.setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (the file and folder dialogs, their buttons and
    // context menus) speak Russian like every other window.
    static QTranslator qtbase;
    if (qtbase.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtbase);
}

}  // namespace

QApplication& TestApplication() {
    static std::vector<std::string> args;
    static std::vector<char*> argv;
    static int argc = 0;
    static QApplication* app = nullptr;
    if (!app) {
        char name[] = "qt-host-tests";
        char* a[] = {name};
        args = EngineArguments(1, a);
        for (std::string& s : args) argv.push_back(s.data());
        argv.push_back(nullptr);
        argc = static_cast<int>(args.size());
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        RegisterOutsidePageScheme();
        app = new QApplication(argc, argv.data());
        StyleApplication(*app);
    }
    return *app;
}

QtHost* CurrentQtHost() {
    return dynamic_cast<QtHost*>(ui::InstalledHost());
}

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(QtHost& host, ui::TForm& f) : QDialog(nullptr), form(f), host_(host) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    BuildFormContents(host, *this);
}

FormWindow::~FormWindow() {
    // The widgets go first, silently, while their bindings still exist.
    for (QObject* o : findChildren<QObject*>()) o->blockSignals(true);
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    bindings.clear();
}

Binding* FormWindow::BindingOf(const ui::TControl& control) const {
    auto it = index.find(&control);
    return it == index.end() ? nullptr : it->second;
}

void FormWindow::Detach() {
    for (auto& b : bindings) b->detached = true;
}

void FormWindow::Place() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect frame(QPoint(0, 0), size());
    switch (form.Position) {
        case ui::poScreenCenter:
        case ui::poDesktopCenter:
            frame.moveCenter(avail.center());
            move(frame.topLeft());
            break;
        case ui::poMainFormCenter:
        case ui::poOwnerFormCenter: {
            ui::TForm* main = ui::Application->MainForm();
            FormWindow* mw = main && main != &form ? host_.WindowOf(*main, false) : nullptr;
            frame.moveCenter(mw && mw->isVisible() ? mw->geometry().center() : avail.center());
            move(frame.topLeft());
            break;
        }
        default:
            if (form.Left() != 0 || form.Top() != 0) move(form.Left(), form.Top());
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides (OnCloseQuery, OnClose) and hides the window itself.
    event->ignore();
    Binding* b = BindingOf(form);
    if (b && !b->detached) host_.User(b, [this] { form.UserCloseBox(); });
}

void FormWindow::reject() {
    // Escape presses the form's Cancel button, if it has one.
    for (auto& b : bindings) {
        if (b->detached || b->control.Kind() != ui::ControlKind::Button) continue;
        auto& button = static_cast<ui::TButton&>(b->control);
        if (button.Cancel && button.Reachable()) {
            host_.User(b.get(), [&button] { button.UserClick(); });
            return;
        }
    }
}

// ---------------------------------------------------------------- QtHost

QtHost::QtHost() : previous_(ui::InstallHost(this)) {
    pumpClock_.start();
    if (qApp) qApp->setQuitOnLastWindowClosed(false);
}

QtHost::~QtHost() {
    CloseAll();
    delete profile_;
    profile_ = nullptr;
    if (ui::InstalledHost() == this) ui::InstallHost(previous_);
}

void QtHost::CloseAll() {
    const auto& alive = ui::Application->Forms();
    for (auto& [form, window] : windows_) {
        if (std::find(alive.begin(), alive.end(), form) == alive.end()) window->Detach();
        window->hide();
    }
    dirty_.clear();
    windows_.clear();
}

FormWindow* QtHost::WindowOf(ui::TForm& form, bool build) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) return it->second.get();
    if (!build) return nullptr;
    auto window = std::make_unique<FormWindow>(*this, form);
    FormWindow* raw = window.get();
    windows_[&form] = std::move(window);
    return raw;
}

Binding* QtHost::BindingOf(const ui::TControl& control) const {
    const ui::TForm* form = control.ParentForm();
    if (!form) return nullptr;
    auto it = windows_.find(form);
    return it == windows_.end() ? nullptr : it->second->BindingOf(control);
}

QWidget* QtHost::WidgetOf(const ui::TControl& control) const {
    Binding* b = BindingOf(control);
    return b ? b->widget : nullptr;
}

void QtHost::FormShown(ui::TForm& form) {
    FormWindow* w = WindowOf(form);
    Flush();
    if (!w->isVisible()) w->Place();
    w->show();
    w->raise();
    w->activateWindow();
}

void QtHost::FormHidden(ui::TForm& form) {
    if (FormWindow* w = WindowOf(form, false)) w->hide();
}

void QtHost::RunModal(ui::TForm& form) {
    FormWindow* w = WindowOf(form);
    Flush();
    if (!form.InModal()) return;
    w->Place();
    w->setWindowModality(Qt::ApplicationModal);
    if (QWidget* active = QApplication::activeWindow(); active && active != w) {
        w->winId();
        if (w->windowHandle() && active->windowHandle()) w->windowHandle()->setTransientParent(active->windowHandle());
    }
    // Returns when the model ends the run (ModalEnded) or the program quits.
    w->exec();
}

void QtHost::ModalEnded(ui::TForm& form) {
    if (FormWindow* w = WindowOf(form, false)) {
        w->done(form.ModalResult);
        w->hide();
    }
}

void QtHost::Navigated(ui::TWebBrowser& browser) {
    if (Binding* b = BindingOf(browser)) ShowBrowserPage(*b);
}

void QtHost::PrintPage(ui::TWebBrowser& browser) {
    if (Binding* b = BindingOf(browser)) PrintBrowserPage(*b);
}

bool QtHost::OpenExternal(const QUrl& url) {
    if (ExternalOpener) return ExternalOpener(url);
    return QDesktopServices::openUrl(url);
}

bool QtHost::ShellOpen(const std::string& target, const std::string& verb) {
    const QUrl url = EngineUrl(target);
    if (verb == "print") {
        // The desktop's print spooler takes documents by file name.
        if (!url.isLocalFile() || !QFileInfo::exists(url.toLocalFile())) return false;
        return QProcess::startDetached(QStringLiteral("lp"), {url.toLocalFile()});
    }
    if (url.isLocalFile()) {
        const QFileInfo info(url.toLocalFile());
        if (!info.exists()) return false;
        // Documents from a Windows disk often carry the execute bit: only real programs run.
        if (info.isFile() && shell::IsProgramFile(target)) return StartProgram(target, {});
    }
    return OpenExternal(url);
}

bool QtHost::StartProgram(const std::string& path, const std::vector<std::string>& args) {
    const std::string native = sys::NativePath(path);
    const QString program = QString::fromUtf8(native.data(), static_cast<qsizetype>(native.size()));
    QStringList list;
    for (const std::string& a : args) list << ToQt(a);
    return QProcess::startDetached(program, list, QFileInfo(program).absolutePath());
}

void QtHost::RunMainLoop(ui::TApplication& app) {
    if (app.Terminated()) return;
    QEventLoop loop;
    mainLoop_ = &loop;
    loop.exec();
    mainLoop_ = nullptr;
}

void QtHost::MainFormClosed() {
    if (mainLoop_) mainLoop_->quit();
}

void QtHost::ProcessMessages() {
    Flush();
    ++pumping_;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --pumping_;
}

void QtHost::EventDone() {
    Flush();
}

std::string QtHost::ClipboardText() {
    return FromQt(QGuiApplication::clipboard()->text());
}

void QtHost::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

// ---------------------------------------------------------------- model <-> widgets

void QtHost::User(Binding* binding, const std::function<void()>& action) {
    QWidget* w = binding ? binding->widget : nullptr;
    auto busy = busy_.insert(w);
    try {
        action();
    } catch (const std::exception& e) {
        // The dispatcher shows every fault of a handler; this is a last guard
        // so that nothing escapes into Qt's event loop.
        try {
            ui::Application->ShowException(e);
        } catch (...) {
        }
    } catch (...) {
    }
    busy_.erase(busy);
    if (binding && !binding->detached) MarkDirty(binding);
    ScheduleFlush();
}

void QtHost::MarkDirty(Binding* binding) {
    if (!binding->dirty) {
        binding->dirty = true;
        dirty_.push_back(binding);
    }
    ScheduleFlush();
}

void QtHost::Forget(Binding* binding) {
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), binding), dirty_.end());
}

void QtHost::Flush() {
    if (flushing_) return;
    flushing_ = true;
    std::vector<Binding*> list;
    list.swap(dirty_);
    for (Binding* b : list) {
        if (busy_.count(b->widget)) {
            dirty_.push_back(b);  // refreshed when its signal has returned
            continue;
        }
        b->dirty = false;
        b->Refresh();
    }
    flushing_ = false;
}

void QtHost::ScheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    QTimer::singleShot(0, &context_, [this] {
        flushScheduled_ = false;
        Flush();
    });
}

void QtHost::Post(QObject* context, std::function<void()> work) {
    QTimer::singleShot(0, context, [this, context, work = std::move(work)]() mutable {
        if (pumping_ > 0) {
            // A handler is pumping messages: its run comes first.
            QTimer::singleShot(10, context, [this, context, work = std::move(work)]() mutable {
                Post(context, std::move(work));
            });
            return;
        }
        work();
    });
}

void QtHost::Pump(QWidget* widget) {
    if (!widget || !widget->isVisible()) return;
    widget->repaint();
    if (pumpClock_.elapsed() < 50) return;
    pumpClock_.restart();
    ++pumping_;
    Flush();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --pumping_;
}

QWebEngineProfile* QtHost::Profile() {
    if (!profile_) profile_ = MakeProfile(nullptr);
    return profile_;
}

// ---------------------------------------------------------------- entry

int RunProgram(int argc, char** argv, const std::function<void()>& createForms) {
    std::vector<std::string> args = EngineArguments(argc, argv);
    std::vector<char*> av;
    for (std::string& s : args) av.push_back(s.data());
    av.push_back(nullptr);
    int ac = static_cast<int>(args.size());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RegisterOutsidePageScheme();
    QApplication app(ac, av.data());
    StyleApplication(app);
    int code = 0;
    {
        QtHost host;
        try {
            createForms();
            ui::Application->Run();
        } catch (const std::exception& e) {
            ui::Application->ShowException(e);
            code = 1;
        }
    }
    return code;
}

bool Grab(ui::TForm& form, const std::string& path) {
    QtHost* host = CurrentQtHost();
    if (!host) return false;
    FormWindow* w = host->WindowOf(form, false);
    if (!w || !w->isVisible()) return false;
    host->Flush();
    QCoreApplication::processEvents();
    const QPixmap picture = w->grab();
    return !picture.isNull() && picture.save(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), "PNG");
}

}  // namespace qthost
