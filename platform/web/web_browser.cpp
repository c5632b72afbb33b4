// The browser's navigation model.
#include "platform/web/web_browser.h"

#include <cctype>
#include <utility>

#include "platform/text/text.h"
#include "platform/ui/forms.h"
#include "platform/web/page_reader.h"

namespace ui {

TWebBrowser::TWebBrowser(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::WebBrowser, parent, name, align, size) {}

// The one place where the current URL, the count and the history change, so a cancelled navigation
// leaves all three untouched.
bool TWebBrowser::Offer(const std::string& url, bool back) {
    bool cancel = false;
    // The browser's notifications reached the program through the event
    // sink, whose faults the default handler showed.
    Dispatch([&] {
        // Without a handler cancel stays false and the navigation is accepted.
        if (OnBeforeNavigate2) OnBeforeNavigate2(url, cancel);
    });
    if (cancel) return false;
    location_ = url;
    ++navigations_;
    // Going back from C in A, B, C offers B and drops C, so the last entry is again the page
    // shown.
    if (back && !history_.empty())
        history_.pop_back();
    else
        history_.push_back(url);
    Changed();
    // The host is told after the state is updated, so it can read the new URL and count. Without a
    // host the navigation still stands.
    if (Host* h = InstalledHost()) h->Navigated(*this);
    return true;
}

bool TWebBrowser::Navigate(const std::string& url) {
    return Offer(url, false);
}

// Expects a URL already resolved against the page, as PageReader::Click passes it; relative parts
// are not folded here.
bool TWebBrowser::UserNavigate(const std::string& url) {
    if (!Reachable()) return false;
    const std::string target = web::ProgramUrl(url);
    // A page from outside may carry anything, command links too: only a
    // jump to an anchor of the same page passes.
    if (web::IsForeignPage(location_) && !sys::AnsiSameText(web::UrlToPath(target), web::UrlToPath(location_)))
        return false;
    return Offer(target, false);
}

bool TWebBrowser::GoBack() {
    // The last entry is the current page, so going back takes at least two.
    if (history_.size() < 2) return false;
    return Offer(history_[history_.size() - 2], true);
}

void TWebBrowser::Print() {
    CurrentHost().PrintPage(*this);
}

}  // namespace ui

namespace web {

namespace {

// Only s is lower-cased, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

namespace {
// "x:" with one letter is a drive; a longer run of letters before ':' is a scheme.
bool HasScheme(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    // A separator before the colon fails this test, so "docs\a:b" remains a path.
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.')) return false;
    }
    return std::isalpha(static_cast<unsigned char>(url[0])) != 0;
}

}  // namespace

// Whatever has no scheme counts as local: drive paths, relative paths and the empty string.
bool IsLocalUrl(const std::string& url) {
    return StartsWithNoCase(url, "file:") || !HasScheme(url);
}

std::string PercentDecode(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // An escape needs two hex digits: "%41" gives 4 * 16 + 1 = 65, 'A'. An incomplete or
        // malformed one is copied as it stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::string ProgramUrl(const std::string& url) {
    std::string u = url;
    if (StartsWithNoCase(u, "file:")) {
        u = u.substr(5);
        if (u.size() >= 2 && (u[0] == '/' || u[0] == '\\') && (u[1] == '/' || u[1] == '\\'))
            u = u.substr(2);
        // "file:///C:/..." names a drive path.
        if (u.size() >= 3 && (u[0] == '/' || u[0] == '\\') && std::isalpha(static_cast<unsigned char>(u[1])) &&
            u[2] == ':')
            u = u.substr(1);
    } else if (HasScheme(u)) {
        return url;
    }
    // Decoding comes before the separators are turned, so a slash written as "%2F" becomes "\"
    // too.
    u = PercentDecode(u);
    for (size_t i = 1; i < u.size(); ++i)
        if (u[i] == '/') u[i] = '\\';
    return u;
}

namespace {
// A function-local static is built on first use, so the rule can be set even during the start-up
// of other static objects.
std::function<bool(const std::string&)>& ForeignRule() {
    static std::function<bool(const std::string&)> rule;
    return rule;
}
}  // namespace

// A later call replaces the rule, and an empty function removes it.
void SetForeignPageRule(std::function<bool(const std::string& path)> rule) { ForeignRule() = std::move(rule); }

bool IsForeignPage(const std::string& url) {
    // Until a rule is set no page counts as foreign, and addresses with another scheme never do.
    if (!ForeignRule() || url.empty() || !IsLocalUrl(url)) return false;
    const std::string path = UrlToPath(ProgramUrl(url));
    return !path.empty() && ForeignRule()(path);
}

}  // namespace web
