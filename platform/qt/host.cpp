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
#include "platform/text/text.h"
#include "platform/web/page_reader.h"

namespace qthost {

// ---------------------------------------------------------------- start-up

std::vector<std::string> EngineArguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    if (args.empty()) args.emplace_back("wardbook");
    // The engine's own texts (its error pages, its dialogs) in Russian.
    if (std::none_of(args.begin(), args.end(), [](const std::string& a) { return a.rfind("--lang=", 0) == 0; }))
        args.emplace_back("--lang=ru");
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
    // Before the browser engine starts, which takes its language from it.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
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

// The title-bar buttons of a border style: tool windows and dialogs have the
// close box alone, a window without border none at all.
Qt::WindowFlags FlagsOf(ui::TFormBorderStyle style) {
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (style) {
        case ui::bsNone: return Qt::Window | Qt::FramelessWindowHint;
        case ui::bsToolWindow:
        case ui::bsSizeToolWin: return Qt::Tool | titled;
        case ui::bsDialog: return Qt::Dialog | titled;
        default: return Qt::Window | titled | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
    }
}

FormWindow::FormWindow(QtHost& host, ui::TForm& f) : QDialog(nullptr), form(f), host_(host) {
    setWindowFlags(FlagsOf(form.BorderStyle));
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

void CentreOver(QWidget& window, const QWidget* opener) {
    QScreen* screen = opener != nullptr && opener->screen() != nullptr ? opener->screen()
                                                                       : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect frame(QPoint(0, 0), window.frameGeometry().size().expandedTo(window.size()));
    frame.moveCenter(opener != nullptr && opener->isVisible() ? opener->frameGeometry().center() : avail.center());
    // Never off the screen: the title bar stays within reach.
    frame.moveLeft(std::max(avail.left(), std::min(frame.left(), avail.right() - frame.width() + 1)));
    frame.moveTop(std::max(avail.top(), std::min(frame.top(), avail.bottom() - frame.height() + 1)));
    window.move(frame.topLeft());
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
        case ui::poMainFormCenter: {
            ui::TForm* main = ui::Application->MainForm();
            CentreOver(*this, main && main != &form ? host_.WindowOf(*main, false) : nullptr);
            break;
        }
        default:
            if (form.Left() != 0 || form.Top() != 0)
                move(form.Left(), form.Top());
            else if (&form != ui::Application->MainForm())
                // A popup or picker without a place of its own stands over the
                // window it was opened from, not in the screen's corner.
                CentreOver(*this, host_.FrontWindow(this));
    }
}

void FormWindow::MakeReachable() {
    // A form that gives no size of its own (an auto-sized popup) opens at
    // the size of its contents the first time, never narrower than a popup
    // needs to show its texts and title at ease.
    if (!sized_ && (form.Width() <= 0 || form.Height() <= 0)) {
        sized_ = true;
        adjustSize();
        resize(std::max(width(), 320), height());
    }
    // A window of (nearly) no size cannot be seen, moved or closed.
    if (width() >= 60 && height() >= 20) return;
    adjustSize();
    resize(std::max(width(), 240), std::max(height(), 80));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides (OnCloseQuery, OnClose) and hides the window itself.
    event->ignore();
    Binding* b = BindingOf(form);
    if (b && !b->detached) host_.User(b, [this] { form.UserCloseBox(); });
}

void FormWindow::reject() {
    // Escape presses the form's Cancel button, if it has one, else closes
    // the window as its close box does (a window manager may give none).
    for (auto& b : bindings) {
        if (b->detached || b->control.Kind() != ui::ControlKind::Button) continue;
        auto& button = static_cast<ui::TButton&>(b->control);
        if (button.Cancel && button.Reachable()) {
            host_.User(b.get(), [&button] { button.UserClick(); });
            return;
        }
    }
    if (&form == ui::Application->MainForm()) return;  // the program ends by its own buttons
    Binding* b = BindingOf(form);
    if (b && !b->detached) host_.User(b, [this] { form.UserCloseBox(); });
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
    for (const QPointer<QWidget>& w : pageWindows_)
        if (w) delete w.data();
    pageWindows_.clear();
    const auto& alive = ui::Application->Forms();
    // An owned window would die with its owner and then once more here.
    for (auto& [form, window] : windows_)
        if (window->parentWidget() != nullptr) window->setParent(nullptr, window->windowFlags());
    for (auto& [form, window] : windows_) {
        if (std::find(alive.begin(), alive.end(), form) == alive.end()) window->Detach();
        window->hide();
        // Each window is deleted once, by its own entry, never by a parent.
        if (window->parentWidget() != nullptr) window->setParent(nullptr);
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

namespace {

// A form with nothing on it is one whose unit is still to come: its window
// would be an empty box, too small to find and to close.
bool HasSomethingToShow(const ui::TForm& form) {
    for (const ui::TControl* c : form.Controls())
        if (c->Visible()) return true;
    return false;
}

}  // namespace

QWidget* QtHost::FrontWindow(const QWidget* except) {
    // The modal window in front, else the active one, else the main window.
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr || front == except) front = QApplication::activeWindow();
    if ((front == nullptr || front == except) && ui::Application->MainForm() != nullptr)
        front = WindowOf(*ui::Application->MainForm(), false);
    return front == except ? nullptr : front;
}

QWidget* QtHost::OwnerFor(const ui::TForm& form) {
    ui::TForm* modal = ui::ActiveModalForm();
    return modal != nullptr && modal != &form ? WindowOf(*modal, false) : nullptr;
}

void QtHost::Rehome(FormWindow& window, QWidget* owner) {
    if (window.parentWidget() == owner) return;
    const bool shown = window.isVisible();
    const QPoint at = window.pos();
    window.setParent(owner, window.windowFlags());  // still a window of its own; hidden by the change
    window.move(at);
    if (shown) window.show();
}

void QtHost::FormShown(ui::TForm& form) {
    FormWindow* w = WindowOf(form);
    Flush();
    if (!w->isVisible()) {
        Rehome(*w, OwnerFor(form));
        w->MakeReachable();
        w->Place();
    }
    w->show();
    w->MakeReachable();
    w->raise();
    w->activateWindow();
}

void QtHost::FormHidden(ui::TForm& form) {
    FormWindow* w = WindowOf(form, false);
    if (w == nullptr) return;
    // The windows it owns stay on screen: owned by the modal run still
    // open, or standing alone.
    for (auto& [owned, window] : windows_)
        if (window.get() != w && window->parentWidget() == w) Rehome(*window, OwnerFor(*owned));
    w->hide();
}

void QtHost::RunModal(ui::TForm& form) {
    if (!HasSomethingToShow(form)) {
        // No run is entered that the doctor could not end.
        ui::MessageRequest r;
        r.type = ui::mtInformation;
        r.caption = ui::Application->Title;
        r.text = form.Caption().empty() ? std::string("Это окно программы ещё не готово.")
                                        : "Окно «" + form.Caption() + "» ещё не готово.";
        MessageBox(r);
        form.AbandonModalRun();
        return;
    }
    FormWindow* w = WindowOf(form);
    Flush();
    if (!form.InModal()) return;
    w->MakeReachable();
    w->Place();
    // The run stands over the window that opened it (the modal window in
    // front, else the active one, else the main window) as its child, so the
    // window manager keeps it on top; a link's editor is opened from a posted
    // event, when no window may be active yet. A sizeable form keeps its
    // title-bar buttons.
    QWidget* over = FrontWindow(w);
    if (over != nullptr && w->parentWidget() != over) {
        Qt::WindowFlags flags = w->windowFlags();
        if ((flags & Qt::WindowType_Mask) == Qt::Window && !(flags & Qt::FramelessWindowHint))
            flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
        const QRect placed = w->geometry();
        w->setParent(over, flags);
        w->setGeometry(placed);
    }
    w->setWindowModality(Qt::ApplicationModal);
    // Returns when the model ends the run (ModalEnded) or the program quits.
    w->exec();
}

void QtHost::ActivateForm(ui::TForm& form) {
    if (FormWindow* w = WindowOf(form, false); w && w->isVisible()) {
        w->raise();
        w->activateWindow();
    }
}

void QtHost::ModalEnded(ui::TForm& form) {
    if (FormWindow* w = WindowOf(form, false)) {
        w->done(form.ModalResult);
        w->hide();
        // Back to a window of its own: its opener may be gone or shown alone.
        if (w->parentWidget() != nullptr) w->setParent(nullptr, w->windowFlags());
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

namespace {

// What the program's own browser can show when the desktop cannot.
bool ShowsInOwnBrowser(const QUrl& url) {
    static const QStringList kinds = {QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("txt"),
                                      QStringLiteral("gif"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                      QStringLiteral("png"), QStringLiteral("bmp")};
    return url.isLocalFile() && kinds.contains(QFileInfo(url.toLocalFile()).suffix().toLower());
}

// A file as the doctor is shown it: a program path with "\\" throughout.
std::string ShownFile(const QUrl& url) {
    std::string path = sys::ProgramPathOf(url.toLocalFile().toStdString());
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

}  // namespace

void QtHost::Tell(const std::string& text) {
    ui::MessageRequest r;
    r.type = ui::mtWarning;
    r.caption = ui::Application->Title;
    r.text = text;
    MessageBox(r);
}

bool QtHost::OpenOutside(const QUrl& url) {
    // A page from outside, or a page that leads to one (a card's pages with
    // its imported discharge papers), goes only to the program's own
    // browser, where such a page runs no script: never to the desktop's.
    if (ShowsInOwnBrowser(url) && web::LeadsToForeignPage(ModelUrl(url))) {
        pageWindows_.push_back(OpenPageWindow(*this, url, FrontWindow(nullptr)));
        return true;
    }
    if (OpenExternal(url)) return true;
    // No desktop handler took it (a machine without a desktop).
    if (ShowsInOwnBrowser(url)) {
        pageWindows_.push_back(OpenPageWindow(*this, url, FrontWindow(nullptr)));
        return true;
    }
    if (url.isLocalFile())
        Tell("Не удалось открыть файл " + ShownFile(url) +
             ": на этом компьютере нет программы, которая открывает такие файлы.");
    else
        Tell("Не удалось открыть адрес " + FromQt(url.toString()) +
             ": на этом компьютере нет браузера для страниц Интернета.");
    return false;
}

std::vector<QWidget*> QtHost::PageWindows() const {
    std::vector<QWidget*> open;
    for (const QPointer<QWidget>& w : pageWindows_)
        if (w) open.push_back(w);
    return open;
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
        if (!info.exists()) {
            Tell("Файл " + ShownFile(url) + " не найден.");
            return false;
        }
        // Documents from a Windows disk often carry the execute bit: only real programs run.
        if (info.isFile() && shell::IsProgramFile(target)) return StartProgram(target, {});
    }
    return OpenOutside(url);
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

namespace {

std::string g_programName;  // UTF-8, for the line said without a display
std::vector<std::pair<QtMsgType, std::string>> g_startMessages;

// Without a display the program says so in one Russian line and ends with
// status 1, instead of Qt's English advice and an abort.
[[noreturn]] void NoDisplay(const std::string& why) {
    const std::string line =
        g_programName + ": " +
        sys::Cp1251ToUtf8(why + ". Запустите программу в графическом сеансе рабочего стола или укажите экран, "
                                "например: DISPLAY=:0 ") +
        g_programName + "\n";
    const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    (void)written;
    std::_Exit(1);
}

bool Empty(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr || *value == '\0';
}

// While the application starts, Qt's own words wait: they are said after a
// start that succeeded and dropped when no display could be reached.
void StartMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        NoDisplay(Empty("DISPLAY") ? std::string("нет графического экрана")
                                   : "нет графического экрана: экран " + sys::Utf8ToCp1251(display) +
                                         " не отвечает");
    }
    g_startMessages.emplace_back(type, text.toStdString());
}

void CheckDisplayBeforeStart(int argc, char** argv) {
    const std::string path = argc > 0 && argv[0] ? argv[0] : "wardbook";
    const size_t slash = path.rfind('/');
    g_programName = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string platform = Empty("QT_QPA_PLATFORM") ? std::string() : std::getenv("QT_QPA_PLATFORM");
    const bool desktop = platform.empty() || platform.rfind("xcb", 0) == 0 || platform.rfind("wayland", 0) == 0;
    if (desktop && Empty("DISPLAY") && Empty("WAYLAND_DISPLAY")) NoDisplay("нет графического экрана (DISPLAY не задан)");
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& createForms) {
    CheckDisplayBeforeStart(argc, argv);
    std::vector<std::string> args = EngineArguments(argc, argv);
    std::vector<char*> av;
    for (std::string& s : args) av.push_back(s.data());
    av.push_back(nullptr);
    int ac = static_cast<int>(args.size());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    RegisterOutsidePageScheme();
    const QtMessageHandler previous = qInstallMessageHandler(StartMessages);
    QApplication app(ac, av.data());
    qInstallMessageHandler(previous);
    for (const auto& [type, text] : g_startMessages) {
        const std::string line = text + "\n";
        const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
        (void)written;
    }
    g_startMessages.clear();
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
