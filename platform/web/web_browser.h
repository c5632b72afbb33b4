// The embedded browser's model: every navigation, the program's own and the
// user's link clicks alike, is first offered to OnBeforeNavigate2, which may
// cancel it; an accepted one becomes LocationURL and the host shows it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace ui {

class TWebBrowser : public TWinControl {
public:
    TWebBrowser(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);

    // Offers the URL, as given, to OnBeforeNavigate2 (through the dispatcher,
    // as the browser's notifications were); unless cancelled, it becomes
    // LocationURL and the host is told. True when not cancelled. A cancel set
    // before the handler failed still holds.
    bool Navigate(const std::string& url);
    // A navigation the user started (a link in the page, an address from the
    // real browser): the URL is brought to program form first (see
    // web::ProgramUrl), so the handler sees a Windows-1251 path with "\"
    // separators whose file part is the link's text.
    bool UserNavigate(const std::string& url);
    const std::string& LocationURL() const { return location_; }
    // Counts accepted navigations, so a host reloads a page navigated to
    // again under the same URL.
    int NavigationCount() const { return navigations_; }

    std::function<void(const std::string& url, bool& cancel)> OnBeforeNavigate2;

    // Back to the page before the current one (through OnBeforeNavigate2 too).
    bool CanGoBack() const { return history_.size() > 1; }
    bool GoBack();
    const std::vector<std::string>& History() const { return history_; }
    // Prints the page shown, through the host.
    void Print();

private:
    bool Offer(const std::string& url, bool back);
    std::string location_;
    std::vector<std::string> history_;
    int navigations_ = 0;
};

}  // namespace ui

namespace web {

// Program form of a URL: "file:" and the slashes after it dropped, %XX
// escapes decoded to bytes, and for a local path every "/" after a leading
// one turned into "\". Addresses with another scheme (http:, mailto:) are
// returned unchanged.
std::string ProgramUrl(const std::string& url);
// A path or a "file:" URL (not http:, mailto: ...).
bool IsLocalUrl(const std::string& url);
// %XX escapes decoded to bytes.
std::string PercentDecode(const std::string& s);

// Pages that came from outside the program, such as papers filed from a
// hospital. The program sets the rule once (it gets the page's file path).
// Nothing on such a page leads anywhere: a user navigation from it is
// refused before the program hears of it, save a jump within the page. The
// Qt host shows such a page without scripts and without reach to any other
// file.
void SetForeignPageRule(std::function<bool(const std::string& path)> rule);
// True when the rule takes the URL's file for a page from outside.
bool IsForeignPage(const std::string& url);

}  // namespace web
