// The embedded browser: a QWebEngineView whose every navigation goes to the
// model first, with local pages only. Pages run no script of their own (the
// program writes none, and a page from outside must not act): the host's own
// scripts run in the application's world, apart from the page's.
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QAction>
#include <QKeySequence>
#include <QPageSize>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <algorithm>
#include <set>

#include "platform/files/files.h"
#include "platform/qt/bindings.h"
#include "platform/qt/convert.h"

namespace qthost {

namespace {

// Pages from outside (web::IsForeignPage) are shown under a scheme of their
// own: not a local one, so they reach no file, with a policy that runs no
// script and loads nothing but the page and its folder's main.css.
const char* const kOutsideScheme = "wbforeign";

bool IsOutsideUrl(const QUrl& url) { return url.scheme().compare(QLatin1String(kOutsideScheme), Qt::CaseInsensitive) == 0; }

QUrl OutsideUrl(const QUrl& fileUrl) {
    QUrl u(QString::fromLatin1(kOutsideScheme) + QStringLiteral("://paper") + fileUrl.path(QUrl::FullyEncoded));
    if (fileUrl.hasFragment()) u.setFragment(fileUrl.fragment());
    return u;
}

QUrl FileUrlOf(const QUrl& outsideUrl) {
    QUrl u;
    u.setScheme(QStringLiteral("file"));
    u.setPath(outsideUrl.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    return u;
}

bool IsOutsideFile(const QUrl& fileUrl) { return fileUrl.isLocalFile() && web::IsForeignPage(ModelUrl(fileUrl)); }

bool LocalScheme(const QString& scheme) {
    static const QStringList local = {QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob"),
                                      QStringLiteral("qrc"), QStringLiteral("about"), QStringLiteral("chrome-error"),
                                      QString::fromLatin1(kOutsideScheme)};
    return local.contains(scheme.toLower());
}

// Pages are local files: anything they ask of the network is refused. A
// page from outside is never read as a file: the browser shows it under its
// own scheme (the main frame's load, a link of a frame), anything else that
// asks for it gets nothing.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        if (!LocalScheme(url.scheme()) || IsOutsideFile(url)) info.block(true);
    }
};

// The bytes of a page from outside with the policy put right after its
// <head ...> (else first), before any script of the page: no script runs
// and nothing loads but inline styles, data: pictures and, through the
// page's own scheme, its folder's main.css. Base names that folder, so the
// page's relative links stay under its scheme, where they lead nowhere.
QByteArray OutsidePage(const QUrl& fileUrl) {
    QFile f(fileUrl.toLocalFile());
    QByteArray page = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const QByteArray folder = OutsideUrl(fileUrl).adjusted(QUrl::RemoveFilename).toEncoded();
    const QByteArray policy = QByteArray("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                                         "style-src 'unsafe-inline' ") +
                              kOutsideScheme + ":; img-src data:; font-src data:; form-action 'none'; base-uri " +
                              kOutsideScheme + ":\"><base href=\"" + folder + "\">";
    const int head = page.toLower().indexOf("<head");
    const int end = head < 0 ? -1 : page.indexOf('>', head);
    page.insert(end < 0 ? 0 : end + 1, policy);
    return page;
}

// Serves a page from outside (a main frame's load) and its folder's
// main.css; nothing else.
class OutsidePages : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QUrl file = FileUrlOf(job->requestUrl());
        const QFileInfo info(file.toLocalFile());
        QByteArray type;
        QByteArray bytes;
        if (IsOutsideFile(file)) {
            bytes = OutsidePage(file);
            type = "text/html";
            folders_.insert(info.absolutePath());
        } else if (info.fileName().compare(QLatin1String("main.css"), Qt::CaseInsensitive) == 0 &&
                   folders_.count(info.absolutePath()) != 0) {
            QFile f(info.absoluteFilePath());
            if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
            type = "text/css";
        } else {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        job->reply(type, buffer);
    }

private:
    std::set<QString> folders_;
};

QUrl WithoutFragment(const QUrl& url) {
    QUrl u = url;
    u.setFragment(QString());
    return u;
}

bool IsMissingLocalFile(const QUrl& url) {
    return url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile();
}

// The page of a link with target="_blank": its address goes to the desktop's
// default handler and the page goes away.
class ExternalPage : public QWebEnginePage {
public:
    ExternalPage(QWebEngineProfile* profile, QtHost& host) : QWebEnginePage(profile, nullptr), host_(host) {}
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        if (!done_) {
            done_ = true;
            // Posted: the fallback may tell the doctor why, in a message box.
            // A link of a page from outside leads nowhere, a new window neither.
            if (!IsOutsideUrl(url) && !IsOutsideFile(url))
                QTimer::singleShot(0, &host_.Context(), [host = &host_, url] { host->OpenOutside(url); });
            deleteLater();
        }
        return false;
    }

private:
    QtHost& host_;
    bool done_ = false;
};

class BrowserBinding;

class BrowserPage : public QWebEnginePage {
public:
    BrowserPage(QWebEngineProfile* profile, BrowserBinding& binding, QObject* parent)
        : QWebEnginePage(profile, parent), binding_(binding) {}
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    BrowserBinding& binding_;
};

class BrowserBinding : public Binding {
public:
    BrowserBinding(QtHost& h, ui::TWebBrowser& b, QWidget* parent)
        : Binding(h, b, new QWebEngineView(parent)), browser(b), view(static_cast<QWebEngineView*>(widget)) {
        page = new BrowserPage(h.Profile(), *this, view);
        page->setBackgroundColor(Qt::white);
        // The engine would put a page loaded again back where it was
        // scrolled to: the program decides (an anchor, else the top).
        QWebEngineScript manualScroll;
        manualScroll.setName(QStringLiteral("wb-scroll"));
        manualScroll.setInjectionPoint(QWebEngineScript::DocumentCreation);
        manualScroll.setWorldId(QWebEngineScript::ApplicationWorld);
        manualScroll.setSourceCode(QStringLiteral("history.scrollRestoration = 'manual';"));
        page->scripts().insert(manualScroll);
        view->setPage(page);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(view, &QWidget::customContextMenuRequested, view, [this](const QPoint& pos) { Menu(pos); });
        QObject::connect(page, &QWebEnginePage::loadFinished, view, [this](bool) {
            ScrollToAnchor();
            NameMissingFrames();
        });
        // The engine's own error page is written by scripts, which pages do
        // not run: a load that fails says so in Russian instead.
        QObject::connect(page, &QWebEnginePage::loadingChanged, view, [this](const QWebEngineLoadingInfo& info) {
            if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && !info.url().isEmpty() &&
                info.url().scheme() != QLatin1String("data"))
                page->setHtml(FailedPageHtml(WithoutFragment(info.url())));
        });
        if (!browser.LocationURL().empty()) Show();
    }

    // Loads the model's page. The engine reloads it even when only the
    // anchor differs, since the program rewrites pages under the same name.
    void Show() {
        const QUrl url = EngineUrl(browser.LocationURL());
        anchor_ = url.fragment();
        const QUrl file = WithoutFragment(url);
        // A page the program expected and cannot find: a short Russian
        // page naming it, not the engine's own error page.
        if (IsMissingLocalFile(file)) {
            page->setHtml(MissingPageHtml(file));
            return;
        }
        page->load(IsOutsideFile(file) ? OutsideUrl(file) : file);
    }

    bool Accept(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        if (detached) return false;
        // A page from outside: the host's own load passes; its links and
        // anything else it starts lead nowhere.
        if (IsOutsideUrl(url))
            return isMainFrame &&
                   (type == QWebEnginePage::NavigationTypeTyped || type == QWebEnginePage::NavigationTypeReload);
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("about") || scheme == QLatin1String("data") ||
            scheme == QLatin1String("chrome-error") || scheme == QLatin1String("blob"))
            return true;
        if (isMainFrame) {
            // The host's own loads (there is no address bar) and reloads
            // were the model's decision already.
            if (type == QWebEnginePage::NavigationTypeTyped || type == QWebEnginePage::NavigationTypeReload)
                return true;
            // What the doctor did not start (a page's refresh or redirect)
            // goes nowhere: only the doctor's clicks reach the model.
            if (type != QWebEnginePage::NavigationTypeLinkClicked &&
                type != QWebEnginePage::NavigationTypeFormSubmitted &&
                type != QWebEnginePage::NavigationTypeBackForward)
                return false;
            // The model decides, after the engine has its answer: a handler
            // may open a modal editor, which must not run inside this call.
            const std::string target = ModelUrl(url);
            host.Post(view, [this, target] {
                host.User(this, [this, target] { browser.UserNavigate(target); });
            });
            return false;
        }
        // Inside a frame: the frameset's own loads pass; a link goes to the
        // program's handler first and is clicked again when it lets it go.
        if (type != QWebEnginePage::NavigationTypeLinkClicked) return true;
        if (passFrame_.isValid() && url == passFrame_) {
            passFrame_ = QUrl();
            return true;
        }
        if (!browser.OnBeforeNavigate2) return true;
        host.Post(view, [this, url] { OfferFrameLink(url); });
        return false;
    }

    void OfferFrameLink(const QUrl& url) {
        bool cancel = false;
        const std::string target = web::ProgramUrl(ModelUrl(url));
        host.User(this, [this, &cancel, target] {
            if (!browser.Reachable()) {
                cancel = true;
                return;
            }
            ui::Dispatch([this, &cancel, target] {
                if (browser.OnBeforeNavigate2) browser.OnBeforeNavigate2(target, cancel);
            });
        });
        if (cancel || detached) return;
        // A page from outside opens in the frame as a page of its own
        // (data:, so no file is within its reach), with its policy: the link
        // is pointed there before it is clicked again.
        const bool outside = IsOutsideFile(url);
        QString replaced = QStringLiteral("''");
        if (outside)
            replaced = JsString(QStringLiteral("data:text/html;base64,") +
                                QString::fromLatin1(OutsidePage(WithoutFragment(url)).toBase64()));
        else
            passFrame_ = url;
        const QString js = QStringLiteral(
                               "(function(u,n){function same(a){try{return decodeURI(a)===decodeURI(u);}catch(e){return a===u;}}"
                               "function walk(w){try{var l=w.document.links;for(var i=0;i<l.length;i++)"
                               "if(same(l[i].href)){if(n)l[i].href=n;l[i].click();return true;}}catch(e){}"
                               "for(var j=0;j<w.frames.length;j++)if(walk(w.frames[j]))return true;return false;}"
                               "return walk(window);})(%1,%2)")
                               .arg(JsString(url.toString(QUrl::FullyEncoded)),
                                    replaced);
        page->runJavaScript(js, QWebEngineScript::ApplicationWorld);
    }

    ui::TWebBrowser& browser;
    QWebEngineView* view;
    BrowserPage* page;

private:
    static QString JsString(const QString& s) {
        QString out = QStringLiteral("\"");
        for (QChar c : s) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
            out += c;
        }
        return out + QLatin1Char('"');
    }

    void ScrollToAnchor() {
        // The program rewrites its edit page under one name: a page shown
        // without an anchor opens at its top, not where the last one was.
        if (anchor_.isEmpty()) {
            page->runJavaScript(QStringLiteral("window.scrollTo(0, 0)"), QWebEngineScript::ApplicationWorld);
            return;
        }
        const QString js = QStringLiteral(
                               "(function(a){var e=document.getElementById(a)||document.getElementsByName(a)[0];"
                               "if(e)e.scrollIntoView();})(%1)")
                               .arg(JsString(anchor_));
        anchor_.clear();
        page->runJavaScript(js, QWebEngineScript::ApplicationWorld);
    }

    // A frame of the page whose file is not there shows the same Russian
    // page as a missing page, in place of the engine's error.
    void NameMissingFrames() {
        const QString frames = QStringLiteral("document.querySelectorAll('frame,iframe')");
        page->runJavaScript(QStringLiteral("Array.prototype.map.call(%1, function(f){return f.src;})").arg(frames),
                            QWebEngineScript::ApplicationWorld, [this, frames](const QVariant& result) {
                                const QStringList sources = result.toStringList();
                                for (int i = 0; i < sources.size(); ++i) {
                                    const QUrl file = WithoutFragment(QUrl(sources[i]));
                                    QString data;
                                    // A frame that names a page from outside shows it as a
                                    // page of its own, with its policy.
                                    if (IsOutsideFile(file))
                                        data = QStringLiteral("data:text/html;base64,") +
                                               QString::fromLatin1(OutsidePage(file).toBase64());
                                    else if (IsMissingLocalFile(file))
                                        data = QStringLiteral("data:text/html;charset=utf-8;base64,") +
                                               QString::fromLatin1(MissingPageHtml(file).toUtf8().toBase64());
                                    else
                                        continue;
                                    page->runJavaScript(
                                        QStringLiteral("%1[%2].src=%3").arg(frames).arg(i).arg(JsString(data)),
                                        QWebEngineScript::ApplicationWorld);
                                }
                            });
    }

    // Only what stays on the page: copying and selecting.
    void Menu(const QPoint& pos) {
        QMenu menu(view);
        for (QWebEnginePage::WebAction a : {QWebEnginePage::Copy, QWebEnginePage::SelectAll}) {
            QAction* act = view->pageAction(a);
            if (a == QWebEnginePage::Copy) act->setText(ToQt("Копировать"));
            else act->setText(ToQt("Выделить всё"));
            menu.addAction(act);
        }
        menu.exec(view->mapToGlobal(pos));
    }

    QString anchor_;
    QUrl passFrame_;
};

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    return binding_.Accept(url, type, isMainFrame);
}

QWebEnginePage* BrowserPage::createWindow(WebWindowType) {
    if (web::IsForeignPage(binding_.browser.LocationURL())) return nullptr;
    return new ExternalPage(profile(), binding_.host);
}

// A window of the program's own browser: a page the desktop has no handler
// for. Its links are the engine's own; pages it cannot find say so.
class PageWindowPage : public QWebEnginePage {
public:
    PageWindowPage(QWebEngineProfile* profile, QtHost& host, QObject* parent)
        : QWebEnginePage(profile, parent), host_(host) {}
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        // A page from outside: its own load passes, its links lead nowhere;
        // a link to one opens it under its own scheme.
        if (IsOutsideUrl(url)) return isMainFrame && (type == NavigationTypeTyped || type == NavigationTypeReload);
        if (isMainFrame && IsOutsideFile(WithoutFragment(url))) {
            QTimer::singleShot(0, this, [this, url] { load(OutsideUrl(url)); });
            return false;
        }
        if (isMainFrame && IsMissingLocalFile(WithoutFragment(url))) {
            const QUrl file = WithoutFragment(url);
            QTimer::singleShot(0, this, [this, file] { setHtml(MissingPageHtml(file)); });
            return false;
        }
        return true;
    }
    QWebEnginePage* createWindow(WebWindowType) override {
        if (IsOutsideUrl(url())) return nullptr;
        return new ExternalPage(profile(), host_);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    QtHost& host_;
};

}  // namespace

void RegisterOutsidePageScheme() {
    static bool done = false;
    if (done) return;
    done = true;
    QWebEngineUrlScheme scheme(kOutsideScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QString MissingPageHtml(const QUrl& file) {
    std::string shown = sys::ProgramPathOf(file.toLocalFile().toStdString());
    for (char& c : shown)
        if (c == '/') c = '\\';
    const QString path = ToQt(shown).toHtmlEscaped();
    return ToQt("<html><head><title>Страница не найдена</title></head><body><h3>Страница не найдена</h3><p>Файл ") +
           path + ToQt(" не найден.</p></body></html>");
}

QString FailedPageHtml(const QUrl& url) {
    if (url.isLocalFile()) return MissingPageHtml(url);
    const QString address = url.toDisplayString().toHtmlEscaped();
    return ToQt("<html><head><title>Страница не открыта</title></head><body><h3>Страница не открыта</h3><p>Адрес ") +
           address + ToQt(" не открыт: программа показывает только страницы этого компьютера.</p></body></html>");
}

// The print dialog (A4 first) and the engine's print of the view's page.
void PrintView(QWebEngineView* view);

QWidget* OpenPageWindow(QtHost& host, const QUrl& url, QWidget* opener) {
    // Owned by its opener, a modal run's window included: in front of it,
    // and taking input while that run goes on.
    auto* window = new QWidget(opener, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // An A4 page's width and more, within the screen.
    const QScreen* screen = opener != nullptr && opener->screen() ? opener->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    window->resize(std::min(900, avail.width() * 9 / 10), std::min(680, avail.height() * 9 / 10));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(window);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* print = bar->addAction(ToQt("Печать"));
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    QAction* close = bar->addAction(ToQt("Закрыть"));
    layout->addWidget(bar);
    auto* view = new QWebEngineView(window);
    auto* page = new PageWindowPage(host.Profile(), host, view);
    view->setPage(page);
    layout->addWidget(view);
    QObject::connect(print, &QAction::triggered, view, [view] { PrintView(view); });
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    QObject::connect(page, &QWebEnginePage::titleChanged, window, [window](const QString& title) {
        if (!title.isEmpty()) window->setWindowTitle(title);
    });
    window->setWindowTitle(url.fileName());
    if (IsMissingLocalFile(WithoutFragment(url)))
        page->setHtml(MissingPageHtml(WithoutFragment(url)));
    else
        page->load(IsOutsideFile(url) ? OutsideUrl(url) : url);
    CentreOver(*window, opener);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QWebEngineProfile* MakeProfile(QObject* parent) {
    // Off the record: nothing of the pages is kept on disk.
    auto* profile = new QWebEngineProfile(parent);
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setUrlRequestInterceptor(new LocalOnly(profile));
    profile->installUrlSchemeHandler(kOutsideScheme, new OutsidePages(profile));
    QWebEngineSettings* s = profile->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    s->setDefaultTextEncoding(QStringLiteral("windows-1251"));
    profile->setHttpAcceptLanguage(QStringLiteral("ru-RU,ru"));
    return profile;
}

std::unique_ptr<Binding> MakeBrowserBinding(QtHost& host, ui::TWebBrowser& browser, QWidget* parent) {
    return std::make_unique<BrowserBinding>(host, browser, parent);
}

void ShowBrowserPage(Binding& binding) {
    if (auto* b = dynamic_cast<BrowserBinding*>(&binding)) b->Show();
}

void PrintView(QWebEngineView* view) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    // The official forms are laid out for an A4 sheet.
    printer->setPageSize(QPageSize(QPageSize::A4));
    // Printed to a file, the sheet is named after the page, not left without a name.
    QString name = view->title().isEmpty() ? view->url().fileName() : view->title();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    printer->setDocName(name.isEmpty() ? ToQt("Страница") : name);
    QPrintDialog dialog(printer, view->window());
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return;
    }
    // The engine draws every sheet as a picture at the printer's
    // resolution: 300 dpi prints text sharp, where the 1200 of a PDF file
    // takes a minute and hundreds of megabytes a sheet.
    if (printer->resolution() > 300) printer->setResolution(300);
    QObject::connect(view, &QWebEngineView::printFinished, view, [printer](bool) { delete printer; },
                     Qt::SingleShotConnection);
    view->print(printer);
}

void PrintBrowserPage(Binding& binding) {
    if (auto* b = dynamic_cast<BrowserBinding*>(&binding)) PrintView(b->view);
}

}  // namespace qthost
