// Pieces shared by the host's sources: event filters from lambdas, fonts,
// the builder of a form's widgets and the browser's binding.
#pragma once

#include <QFont>
#include <QObject>

#include <functional>
#include <memory>

#include "platform/qt/qt_host_impl.h"

class QWebEngineProfile;

namespace qthost {

// An event filter that runs a function; true from it eats the event.
class EventFilter : public QObject {
public:
    EventFilter(QObject* parent, std::function<bool(QObject*, QEvent*)> fn)
        : QObject(parent), fn_(std::move(fn)) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return fn_(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> fn_;
};

QFont ToQFont(const ui::TFont& font, const QFont& base);
ui::TFont FromQFont(const QFont& font, const ui::TFont& base);

// Builds the widgets of a form into its window (the form's binding first).
void BuildFormContents(QtHost& host, FormWindow& window);

// The embedded browser: its profile (local pages only) and binding.
// The scheme under which pages from outside are shown; registered before
// the application is created.
void RegisterOutsidePageScheme();
QWebEngineProfile* MakeProfile(QObject* parent);
std::unique_ptr<Binding> MakeBrowserBinding(QtHost& host, ui::TWebBrowser& browser, QWidget* parent);
// The widgets of the database grid and navigator; nullptr for other custom controls.
std::unique_ptr<Binding> MakeDataBinding(QtHost& host, ui::TCustomControl& control, QWidget* parent);
// Loads the browser's LocationURL (after the model accepted a navigation).
void ShowBrowserPage(Binding& binding);
// The short Russian page shown for a local page that is not there.
QString MissingPageHtml(const QUrl& file);
// The page shown for a load that failed: a local file as MissingPageHtml,
// any other address named as one that is not opened.
QString FailedPageHtml(const QUrl& url);
// A window of the program's own browser on a page (no desktop handler),
// owned by and centred over its opener (nullptr: the screen), with
// "Печать" (also Ctrl+P) and "Закрыть".
QWidget* OpenPageWindow(QtHost& host, const QUrl& url, QWidget* opener);
void PrintBrowserPage(Binding& binding);
// Moves a window so that it stands centred over the opener's window, or
// over the screen without one; kept on the screen.
void CentreOver(QWidget& window, const QWidget* opener);

}  // namespace qthost
