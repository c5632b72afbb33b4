// The embedded browser: a QWebEngineView whose every navigation goes to the
// model first, with local pages only. Pages run no script of their own (the
// program writes none, and a page from outside must not act): the host's own
// scripts run in the application's world, apart from the page's.
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "platform/files/files.h"
#include "platform/qt/bindings.h"
#include "platform/qt/convert.h"

namespace qthost {

namespace {

bool LocalScheme(const QString& scheme) {
    static const QStringList local = {QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob"),
                                      QStringLiteral("qrc"), QStringLiteral("about"), QStringLiteral("chrome-error")};
    return local.contains(scheme.toLower());
}

// Pages are local files: anything they ask of the network is refused.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!LocalScheme(info.requestUrl().scheme())) info.block(true);
    }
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
        page->load(file);
    }

    bool Accept(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        if (detached) return false;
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
        passFrame_ = url;
        const QString js = QStringLiteral(
                               "(function(u){function same(a){try{return decodeURI(a)===decodeURI(u);}catch(e){return a===u;}}"
                               "function walk(w){try{var l=w.document.links;for(var i=0;i<l.length;i++)"
                               "if(same(l[i].href)){l[i].click();return true;}}catch(e){}"
                               "for(var j=0;j<w.frames.length;j++)if(walk(w.frames[j]))return true;return false;}"
                               "return walk(window);})(%1)")
                               .arg(JsString(url.toString(QUrl::FullyEncoded)));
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
        if (anchor_.isEmpty()) return;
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
                                    if (!IsMissingLocalFile(file)) continue;
                                    const QString data = QStringLiteral("data:text/html;charset=utf-8;base64,") +
                                                         QString::fromLatin1(MissingPageHtml(file).toUtf8().toBase64());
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
    return new ExternalPage(profile(), binding_.host);
}

// A window of the program's own browser: a page the desktop has no handler
// for. Its links are the engine's own; pages it cannot find say so.
class PageWindowPage : public QWebEnginePage {
public:
    PageWindowPage(QWebEngineProfile* profile, QtHost& host, QObject* parent)
        : QWebEnginePage(profile, parent), host_(host) {}
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (isMainFrame && IsMissingLocalFile(WithoutFragment(url))) {
            const QUrl file = WithoutFragment(url);
            QTimer::singleShot(0, this, [this, file] { setHtml(MissingPageHtml(file)); });
            return false;
        }
        return true;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return new ExternalPage(profile(), host_); }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    QtHost& host_;
};

}  // namespace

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

QWidget* OpenPageWindow(QtHost& host, const QUrl& url) {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(900, 680);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QWebEngineView(window);
    auto* page = new PageWindowPage(host.Profile(), host, view);
    view->setPage(page);
    layout->addWidget(view);
    QObject::connect(page, &QWebEnginePage::titleChanged, window, [window](const QString& title) {
        if (!title.isEmpty()) window->setWindowTitle(title);
    });
    window->setWindowTitle(url.fileName());
    if (IsMissingLocalFile(WithoutFragment(url)))
        page->setHtml(MissingPageHtml(WithoutFragment(url)));
    else
        page->load(url);
    window->show();
    return window;
}

QWebEngineProfile* MakeProfile(QObject* parent) {
    // Off the record: nothing of the pages is kept on disk.
    auto* profile = new QWebEngineProfile(parent);
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setUrlRequestInterceptor(new LocalOnly(profile));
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

void PrintBrowserPage(Binding& binding) {
    auto* b = dynamic_cast<BrowserBinding*>(&binding);
    if (!b) return;
    auto* printer = new QPrinter(QPrinter::HighResolution);
    QPrintDialog dialog(printer, b->view->window());
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return;
    }
    QWebEngineView* view = b->view;
    QObject::connect(view, &QWebEngineView::printFinished, view, [printer](bool) { delete printer; },
                     Qt::SingleShotConnection);
    view->print(printer);
}

}  // namespace qthost
