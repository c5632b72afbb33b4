// Reading the page a browser shows and clicking its links as the user would:
// tests go from the page that carries a command link to what the link does.
#pragma once

#include <string>
#include <vector>

#include "platform/web/web_browser.h"

namespace web {

struct Link {
    std::string href;    // as written in the page (entities decoded)
    std::string text;    // the link's text without tags, blanks squeezed
    std::string target;  // "_parent", "_blank" or ""
    bool image = false;  // the link holds a picture (an icon link without text)
};

// The file of a local URL: "file:" prefix, percent escapes and "#anchor"
// taken off. "" for addresses with another scheme.
std::string UrlToPath(const std::string& url);
// The anchor after "#", "" without one.
std::string UrlAnchor(const std::string& url);
// A href resolved against the page's URL as a browser would: relative paths
// (with "." and "..") against the page's folder, "#x" against the page
// itself; the result is in program form (ProgramUrl).
std::string ResolveHref(const std::string& pageUrl, const std::string& href);
// True when the two URLs name the same file and anchor (separators, case
// and the "file:" prefix aside).
bool SameUrl(const std::string& a, const std::string& b);

// Every <a href="..."> of the text, in order; tag and attribute names are
// matched case-insensitively, values may be quoted with " or ' or bare.
std::vector<Link> ParseLinks(const std::string& html);
// The src of every <frame> and <iframe> of the text, in order.
std::vector<std::string> ParseFrameSources(const std::string& html);
// True when a page from outside (IsForeignPage) is the page itself or is
// reached from it through its links and frames, local pages followed; a
// walk that would read more than pageLimit pages counts as true.
bool LeadsToForeignPage(const std::string& url, int pageLimit = 2000);
// The text without tags and comments, the common entities decoded, runs of
// blanks squeezed to one.
std::string PlainText(const std::string& html);

class PageReader {
public:
    explicit PageReader(ui::TWebBrowser& browser) : browser_(browser) {}

    // The file of the page shown; its Windows-1251 text (raises
    // sys::EFOpenError when the file is missing).
    std::string Path() const { return UrlToPath(browser_.LocationURL()); }
    std::string Html() const;
    std::string Text() const { return PlainText(Html()); }
    std::vector<Link> Links() const;

    // Finds a link by its href exactly or by its text exactly; raises
    // ui::ETestScriptError when the page has none (the message lists the
    // page and what was looked for).
    Link FindHref(const std::string& href) const;
    Link FindText(const std::string& text) const;
    bool HasHref(const std::string& href) const;

    // Clicks the link: its href, resolved against the page, goes through the
    // browser's UserNavigate. True when the navigation was not cancelled.
    bool Click(const Link& link);
    bool ClickHref(const std::string& href) { return Click(FindHref(href)); }
    bool ClickText(const std::string& text) { return Click(FindText(text)); }

private:
    ui::TWebBrowser& browser_;
};

}  // namespace web
