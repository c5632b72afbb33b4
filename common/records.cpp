/*
 * Packs lists of values into single lines in which a separator ends each field, and takes such
 * lines apart again. JoinStrings and SplitString are the pair the record code builds on: SplitRows
 * splits twice, and the font line nests a "$"-list inside an "@"-list. Since a separator ends a
 * field rather than standing between two, a text without a further separator loses its last
 * character when split. Cleaning has to come before joining, because a separator inside a value is
 * replaced or dropped, not escaped, and cannot be restored afterwards.
 */
#include "common/records.h"

#include "platform/text/text.h"

namespace common {

namespace {

// Only a one-character separator can match; a longer one never does.
std::string::size_type FindSeparator(const std::string& sep, const std::string& text) {
    if (sep.size() != 1) return std::string::npos;
    return text.find(sep[0]);
}

// Every memo line followed by one blank, then squeezed.
std::string MemoText(const sys::TStringList& memo) {
    // A memo that has lines ends in one blank after squeezing, while a memo of nothing but empty
    // lines comes out as "".
    std::string joined;
    for (const std::string& line : memo) {
        joined += line;
        joined += ' ';
    }
    return SqueezeDoubleBlanks(joined);
}

}  // namespace

std::string JoinStrings(const std::string& sep, const sys::TStringList& list) {
    std::string out;
    for (const std::string& item : list) {
        out += item;
        out += sep;
    }
    return out;
}

std::string SplitFirst(const std::string& sep, const std::string& text) {
    if (text.empty()) return "";
    const auto p = FindSeparator(sep, text);
    if (p == std::string::npos) return text.substr(0, text.size() - 1);
    return text.substr(0, p);
}

std::string SplitRest(const std::string& sep, const std::string& text) {
    const std::size_t len = text.size();
    if (len == 0) return "";
    // An empty first field ends here: "@b@" gives "b@". Otherwise the rest starts one past the
    // first field, so "a@b@" also gives "b@".
    if (sep.size() == 1 && text[0] == sep[0]) return text.substr(1);
    if (len == 1) return "";
    const std::size_t first = SplitFirst(sep, text).size();
    if (len == first + 1) return "";
    return text.substr(first + 1);
}

void SplitString(const std::string& sep, const std::string& text, sys::TStringList& list) {
    // As SplitFirst and SplitRest taken in turn, in one pass over the text
    // (cards and records are split by the thousand).
    const std::size_t n = text.size();
    std::size_t start = 0;
    // The body runs once even for an empty text, which is how "" yields one empty field. With
    // "a@b@" the loop adds "a" and "b", then start is 4 and equals n, so no third field appears.
    do {
        const std::size_t p = sep.size() == 1 ? text.find(sep[0], start) : std::string::npos;
        if (p == std::string::npos) {
            // The remainder less its last character is the last field: "a@bc" gives "a" and "b".
            // The test on n keeps the unsigned subtraction from wrapping when the text is empty.
            list.Add(text.substr(start, n > start ? n - start - 1 : 0));
            return;
        }
        list.Add(text.substr(start, p - start));
        start = p + 1;
    } while (start < n);
}

std::vector<sys::TStringList> SplitRows(const std::string& line, const std::string& rowSep,
                                        const std::string& fieldSep, int minFields) {
    std::vector<sys::TStringList> rows;
    if (line.empty()) return rows;
    sys::TStringList items;
    SplitString(rowSep, line, items);
    for (const std::string& item : items) {
        if (item.empty()) continue;
        // The reference stays valid because rows does not grow again until the next item. With
        // minFields 2, "a&b&@c&@" gives the rows a, b and c, "".
        sys::TStringList& fields = rows.emplace_back();
        SplitString(fieldSep, item, fields);
        while (fields.Count() < minFields) fields.Add("");
    }
    return rows;
}

std::string RemoveChar(const std::string& text, const std::string& ch) {
    if (ch.size() != 1) return text;
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ch[0]) out += c;
    return out;
}

std::string RemoveSeparators(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '^' && c != '|' && c != '%') out += c;
    return out;
}

std::string CleanFieldText(const std::string& text, const std::string& extra) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // one blank for CR LF
        const bool separator = c == '^' || c == '&' || c == '@' || c == '|' || c == '\r' || c == '\n' ||
                               extra.find(c) != std::string::npos;
        out += separator ? ' ' : c;
    }
    return out;
}

// Signs and decimal points go too, so "-1.5" gives "15". The result is never empty.
std::string DigitsOnly(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out.empty() ? "1" : out;
}

std::string SqueezeDoubleBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The look back is at the source, so the first blank of a run is kept and the others go.
    // Blanks at either end shrink to one but are not trimmed.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == ' ' && i > 0 && text[i - 1] == ' ')) out += text[i];
    return out == " " ? "" : out;
}

std::string RemoveBlanks(const std::string& text) {
    return RemoveChar(text, " ");
}

void MemoToOneLine(const sys::TStringList& source, sys::TStringList& target) {
    // Built before clearing, so a memo may be joined onto itself.
    const std::string line = MemoText(source);
    target.Clear();
    target.Add(line);
}

void AppendMemoField(std::string& record, const sys::TStringList& memo) {
    // Cleaning can put new blanks beside old ones, hence the second squeeze: "a ^b" becomes "a  b"
    // and then "a b". The closing "^" is added last, or the cleaning would turn it into a blank.
    record += SqueezeDoubleBlanks(CleanFieldText(MemoText(memo))) + "^";
}

// Style code 5 has bits 1 and 4 set, so the line starts "1$0$1$0$@" and goes on with the name and
// the colour.
std::string EncodeFontLine(int styleCode, const std::string& fontName, int colour) {
    bool b0, b1, b2, b3;
    StyleCodeToFlags(styleCode, b0, b1, b2, b3);
    sys::TStringList flags;
    for (bool b : {b0, b1, b2, b3}) flags.Add(sys::IntToStr(FlagToInt(b)));
    return JoinStrings("@", {JoinStrings("$", flags), fontName, sys::IntToStr(colour)});
}

void DecodeFontLine(const std::string& line, int& styleCode, std::string& fontName, int& colour) {
    sys::TStringList parts;
    SplitString("@", line, parts);
    const std::string flagsText = parts[0];
    const std::string name = parts[1];
    // Each value goes into a local first, and the outputs are assigned only after the last
    // conversion, so an exception part way leaves them as they were.
    const int col = sys::StrToInt(parts[2]);
    sys::TStringList flags;
    SplitString("$", flagsText, flags);
    bool b[4];
    for (int i = 0; i < 4; ++i) b[i] = IntToFlag(sys::StrToInt(flags[i]));
    styleCode = FlagsToStyleCode(b[0], b[1], b[2], b[3]);
    fontName = name;
    colour = col;
}

void StyleCodeToFlags(int styleCode, bool& b0, bool& b1, bool& b2, bool& b3) {
    // Only the four low bits are looked at, so 21 (16 + 4 + 1) comes back from FlagsToStyleCode as
    // 5.
    b0 = (styleCode & 1) != 0;
    b1 = (styleCode & 2) != 0;
    b2 = (styleCode & 4) != 0;
    b3 = (styleCode & 8) != 0;
}

int FlagsToStyleCode(bool b0, bool b1, bool b2, bool b3) {
    return FlagToInt(b0) + 2 * FlagToInt(b1) + 4 * FlagToInt(b2) + 8 * FlagToInt(b3);
}

bool IntToFlag(int value) { return value != 0; }

int FlagToInt(bool flag) { return flag ? 1 : 0; }

}  // namespace common
