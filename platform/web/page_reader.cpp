// Pages as a test reads them: the file behind the URL, its links, its text.
#include "platform/web/page_reader.h"

#include <cctype>
#include <set>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/host.h"

namespace web {

namespace {

// Both separators count, since paths here arrive in Windows form as well as in URL form.
bool IsSep(char c) { return c == '\\' || c == '/'; }

// The cast matters: std::tolower is undefined for negative values, and Windows-1251 Cyrillic
// letters are negative where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Only the text is lower-cased, so word must be given in lower case. Running past the end of s is
// a mismatch, so pos may lie at or beyond the end.
bool MatchAt(const std::string& s, size_t pos, const char* word) {
    for (size_t i = 0; word[i]; ++i)
        if (pos + i >= s.size() || Lower(s[pos + i]) != word[i]) return false;
    return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// "#1025" or "#x401": the character's Windows-1251 byte, "" when the
// number is bad or the character has none.
std::string CodePointByte(const std::string& name) {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const size_t first = hex ? 2 : 1;
    // One to six digits are accepted, which keeps code at 0xFFFFFF or below, so the sum cannot
    // overflow before the range test.
    if (name.size() <= first || name.size() > first + 6) return {};
    unsigned long code = 0;
    for (size_t k = first; k < name.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(name[k]);
        if (!(hex ? std::isxdigit(c) : std::isdigit(c))) return {};
        // "#x401" gives 4, then 4 * 16 + 0 = 64, then 64 * 16 + 1 = 1025, the same code as
        // "#1025".
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    if (code == 0 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    const char byte = sys::CodePointToCp1251(static_cast<char32_t>(code));
    // '?' is also the answer for a character the code page lacks, so it counts as a real one only
    // when the code itself is 63.
    return byte == '?' && code != '?' ? std::string() : std::string(1, byte);
}

// One pass, with the output not scanned again: "&amp;lt;" becomes "&lt;", not "<". An '&' that
// begins no known entity is copied alone, and the loop then takes what follows it as ordinary
// text.
std::string DecodeEntities(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        size_t semi = s.find(';', i);
        // Names of up to seven characters pass. A ';' farther away belongs to the sentence, not to
        // an entity.
        if (semi == std::string::npos || semi - i > 8) {
            out += s[i];
            continue;
        }
        std::string name = s.substr(i + 1, semi - i - 1);
        std::string lower;
        for (char c : name) lower += Lower(c);
        std::string rep;
        if (lower == "amp") rep = "&";
        else if (lower == "lt") rep = "<";
        else if (lower == "gt") rep = ">";
        else if (lower == "quot") rep = "\"";
        else if (lower == "apos") rep = "'";
        else if (lower == "nbsp") rep = " ";
        else if (!name.empty() && name[0] == '#') {
            rep = CodePointByte(name);
            if (rep.empty()) {
                out += s[i];
                continue;
            }
        } else {
            out += s[i];
            continue;
        }
        out += rep;
        i = semi;
    }
    return out;
}

// A blank is only remembered, and written just before the next visible character. Leading and
// trailing runs therefore vanish: "  a \n b " becomes "a b".
std::string Squeeze(const std::string& s) {
    std::string out;
    bool blank = false;
    for (char c : s) {
        if (IsSpace(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// Removes tags and comments, leaving the text between them.
std::string StripTags(const std::string& html) {
    std::string out;
    size_t i = 0;
    while (i < html.size()) {
        if (html.compare(i, 4, "<!--") == 0) {
            size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            // The space keeps the words around a removed piece apart: "<td>a</td><td>b</td>" comes
            // out as " a  b ", which Squeeze then tidies.
            out += ' ';
        } else if (html[i] == '<') {
            bool block = MatchAt(html, i, "<script") || MatchAt(html, i, "<style");
            size_t end = html.find('>', i);
            // The body of a script or style goes with its tags, as it is not text of the page. The
            // '>' is looked for from the closing tag on; when there is no closing tag, the rest of
            // the page is dropped.
            if (block) {
                const char* close = MatchAt(html, i, "<script") ? "</script" : "</style";
                size_t c = i;
                while (c < html.size() && !MatchAt(html, c, close)) ++c;
                end = html.find('>', c);
            }
            i = end == std::string::npos ? html.size() : end + 1;
            out += ' ';
        } else {
            out += html[i++];
        }
    }
    return out;
}

// The attributes of a tag, from just after its name to its '>'; names lower-cased.
std::vector<std::pair<std::string, std::string>> Attributes(const std::string& s, size_t& pos) {
    // Each pass consumes at least one character, either into the name or as the '=', so the loop
    // ends on malformed tags too. Repeated names are all kept, in order.
    std::vector<std::pair<std::string, std::string>> attrs;
    while (pos < s.size() && s[pos] != '>') {
        if (IsSpace(s[pos]) || s[pos] == '/') {
            ++pos;
            continue;
        }
        std::string name;
        while (pos < s.size() && !IsSpace(s[pos]) && s[pos] != '=' && s[pos] != '>') name += Lower(s[pos++]);
        while (pos < s.size() && IsSpace(s[pos])) ++pos;
        std::string value;
        if (pos < s.size() && s[pos] == '=') {
            ++pos;
            while (pos < s.size() && IsSpace(s[pos])) ++pos;
            if (pos < s.size() && (s[pos] == '"' || s[pos] == '\'')) {
                char q = s[pos++];
                // A quoted value is skipped as a whole, so a '>' inside it does not end the tag. A
                // quote never closed takes the rest of the text.
                size_t end = s.find(q, pos);
                if (end == std::string::npos) end = s.size();
                value = s.substr(pos, end - pos);
                pos = end < s.size() ? end + 1 : end;
            } else {
                while (pos < s.size() && !IsSpace(s[pos]) && s[pos] != '>') value += s[pos++];
            }
        }
        if (!name.empty()) attrs.emplace_back(name, DecodeEntities(value));
    }
    // The caller's pos ends on the first character after the tag, or at the end of the text when
    // the tag is not closed.
    if (pos < s.size()) ++pos;  // past '>'
    return attrs;
}

std::string Readable(const std::string& s) { return sys::Cp1251ToUtf8(s); }

}  // namespace

std::string UrlToPath(const std::string& url) {
    // The empty result is how callers learn that an address has no file behind it.
    if (!IsLocalUrl(url)) return {};
    std::string u = ProgramUrl(url);
    size_t hash = u.find('#');
    if (hash != std::string::npos) u.resize(hash);
    return u;
}

std::string UrlAnchor(const std::string& url) {
    // Cut from the URL as given, not from its program form, so escapes in the anchor stay
    // undecoded.
    size_t hash = url.find('#');
    return hash == std::string::npos ? std::string() : url.substr(hash + 1);
}

std::string ResolveHref(const std::string& pageUrl, const std::string& rawHref) {
    std::string href = sys::Trim(rawHref);
    std::string page = ProgramUrl(pageUrl);
    size_t hash = page.find('#');
    std::string pageFile = hash == std::string::npos ? page : page.substr(0, hash);
    if (href.empty()) return pageFile;
    if (href[0] == '#') return pageFile + href;
    if (!IsLocalUrl(href)) return href;
    std::string h = ProgramUrl(href);
    bool absolute = IsSep(h[0]) || (h.size() >= 2 && h[1] == ':');
    std::string combined = absolute ? h : sys::ExtractFilePath(pageFile) + h;
    // Fold "." and ".." as a browser does; the root (leading separator or
    // drive) stays.
    std::string anchor;
    size_t ah = combined.find('#');
    if (ah != std::string::npos) {
        // The anchor is kept out of the folding, or a separator or ".." inside it would be treated
        // as part of the path.
        anchor = combined.substr(ah);
        combined.resize(ah);
    }
    std::string root;
    size_t start = 0;
    if (!combined.empty() && IsSep(combined[0])) {
        root = combined.substr(0, 1);
        start = 1;
    } else if (combined.size() >= 2 && combined[1] == ':') {
        root = combined.substr(0, 2) + "\\";
        start = combined.size() > 2 && IsSep(combined[2]) ? 3 : 2;
    }
    std::vector<std::string> parts;
    std::string cur;
    // The loop runs one step past the last character so that the final part is stored too. Empty
    // parts in the middle are dropped, but an empty last part is kept, which preserves a trailing
    // separator: "C:\a\" stays "C:\a\".
    for (size_t i = start; i <= combined.size(); ++i) {
        if (i == combined.size() || IsSep(combined[i])) {
            if (cur == "..") {
                // With no folder left to remove, ".." is ignored, so the path cannot climb above
                // its root.
                if (!parts.empty()) parts.pop_back();
            } else if (cur != "." && !(cur.empty() && i < combined.size())) {
                parts.push_back(cur);
            }
            cur.clear();
        } else {
            cur += combined[i];
        }
    }
    std::string out = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '\\';
        out += parts[i];
    }
    return out + anchor;
}

bool SameUrl(const std::string& a, const std::string& b) {
    auto norm = [](const std::string& u) {
        std::string p = IsLocalUrl(u) ? ProgramUrl(u) : u;
        // ProgramUrl leaves a leading '/' as it is, so it is levelled here: "/a/b" and "\a\b"
        // compare equal.
        for (char& c : p)
            if (c == '/') c = '\\';
        return p;
    };
    return sys::AnsiSameText(norm(a), norm(b));
}

std::vector<Link> ParseLinks(const std::string& html) {
    std::vector<Link> links;
    size_t i = 0;
    while (i < html.size()) {
        if (html.compare(i, 4, "<!--") == 0) {
            size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        // The character after the "a" must be a blank or '>', otherwise <abbr> or <area> would
        // pass for a link.
        if (html[i] != '<' || !MatchAt(html, i + 1, "a") || i + 2 >= html.size() ||
            !(IsSpace(html[i + 2]) || html[i + 2] == '>')) {
            ++i;
            continue;
        }
        size_t pos = i + 2;
        auto attrs = Attributes(html, pos);
        bool hasHref = false;
        Link link;
        // If an attribute is repeated, the last one wins.
        for (const auto& [name, value] : attrs) {
            if (name == "href") {
                hasHref = true;
                link.href = value;
            } else if (name == "target") {
                link.target = value;
            }
        }
        // Without a closing tag the link's content runs to the end of the text.
        size_t close = pos;
        while (close < html.size() && !MatchAt(html, close, "</a")) ++close;
        if (hasHref) {
            const std::string inner = html.substr(pos, close - pos);
            // The order matters: decoding first would turn "&lt;b&gt;" into a tag to be stripped,
            // and squeezing first would miss the blanks that tags and "&nbsp;" leave behind.
            link.text = Squeeze(DecodeEntities(StripTags(inner)));
            // Tries each '<' of the content in turn and stops at the first one that starts an img
            // tag.
            for (size_t img = inner.find('<'); img != std::string::npos && !link.image; img = inner.find('<', img + 1))
                link.image = MatchAt(inner, img + 1, "img");
            links.push_back(link);
        }
        // A named anchor may hold the linked heading: look inside it too.
        i = hasHref ? close : pos;
    }
    return links;
}

std::vector<std::string> ParseFrameSources(const std::string& html) {
    std::vector<std::string> sources;
    size_t i = 0;
    while ((i = html.find('<', i)) != std::string::npos) {
        if (html.compare(i, 4, "<!--") == 0) {
            const size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        // Holds the position just after the tag's name, 0 when it is neither kind: '<' plus
        // "frame" is 6 characters, '<' plus "iframe" is 7. The test below refuses <frameset>,
        // whose next character is 's'.
        size_t after = 0;
        if (MatchAt(html, i + 1, "frame")) after = i + 6;
        else if (MatchAt(html, i + 1, "iframe")) after = i + 7;
        if (after == 0 || after >= html.size() || !(IsSpace(html[after]) || html[after] == '>')) {
            ++i;
            continue;
        }
        size_t pos = after;
        for (const auto& [name, value] : Attributes(html, pos))
            if (name == "src") sources.push_back(value);
        i = pos;
    }
    return sources;
}

bool LeadsToForeignPage(const std::string& url, int pageLimit) {
    const std::string start = UrlToPath(url);
    if (start.empty()) return false;
    // Every page reached through links and frames, each read once.
    std::vector<std::string> work = {start};
    // Paths are upper-cased as keys, so the same file linked in different case is visited once. A
    // path is entered before it is queued, which is what ends the walk when pages link to each
    // other.
    std::set<std::string> seen = {sys::AnsiUpperCase(start)};
    int read = 0;
    while (!work.empty()) {
        const std::string path = work.back();
        work.pop_back();
        // Asked before the extension is looked at, so a linked file of another type counts as well
        // when the rule names it.
        if (IsForeignPage(path)) return true;
        const std::string ext = sys::AnsiLowerCase(sys::ExtractFileExt(path));
        if (ext != ".htm" && ext != ".html") continue;
        std::string html;
        // A page that cannot be read is passed over and does not count towards the limit.
        if (!sys::TryReadFileBytes(path, html)) continue;
        // More pages than a card or a site holds: taken as leading there.
        if (++read > pageLimit) return true;
        std::vector<std::string> targets = ParseFrameSources(html);
        for (const Link& l : ParseLinks(html)) targets.push_back(l.href);
        for (const std::string& href : targets) {
            const std::string next = UrlToPath(ResolveHref(path, href));
            // Skips addresses without a local file and paths met before, among them the page
            // itself reached by a "#x" link.
            if (next.empty() || !seen.insert(sys::AnsiUpperCase(next)).second) continue;
            work.push_back(next);
        }
    }
    return false;
}

std::string PlainText(const std::string& html) {
    return Squeeze(DecodeEntities(StripTags(html)));
}

// Nothing is cached: each call reads the file of the page the browser shows at that moment, so one
// reader serves across navigations.
std::string PageReader::Html() const {
    return sys::ReadFileBytes(Path());
}

std::vector<Link> PageReader::Links() const {
    return ParseLinks(Html());
}

bool PageReader::HasHref(const std::string& href) const {
    for (const Link& l : Links())
        if (l.href == href) return true;
    return false;
}

namespace {
// Page texts are Windows-1251 and are converted to UTF-8 for the message. Being noreturn, it lets
// FindHref and FindText end without a return value.
[[noreturn]] void NoLink(const std::string& path, const std::string& what, const std::vector<Link>& links) {
    std::string msg = "the page " + Readable(path) + " has no link " + Readable(what) + "; its links:";
    for (const Link& l : links) msg += " [" + Readable(l.href) + " \"" + Readable(l.text) + "\"]";
    throw ui::ETestScriptError(msg);
}
}  // namespace

// The first match in page order wins. The comparison is exact and uses the href with its entities
// decoded but not resolved against the page.
Link PageReader::FindHref(const std::string& href) const {
    auto links = Links();
    for (const Link& l : links)
        if (l.href == href) return l;
    NoLink(Path(), "href \"" + href + "\"", links);
}

Link PageReader::FindText(const std::string& text) const {
    auto links = Links();
    for (const Link& l : links)
        if (l.text == text) return l;
    NoLink(Path(), "text \"" + text + "\"", links);
}

// The href is resolved against the page shown now, so a Link should be clicked before the browser
// moves on. The link's target plays no part.
bool PageReader::Click(const Link& link) {
    return browser_.UserNavigate(ResolveHref(browser_.LocationURL(), link.href));
}

}  // namespace web
