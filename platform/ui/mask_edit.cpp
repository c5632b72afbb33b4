// Mask edits: the class library's edit masks, as the date and time boxes use them.
#include <cctype>

#include "platform/text/text.h"
#include "platform/ui/controls.h"

namespace ui {

namespace {

// Turns an edit mask into a list of places, then lays text out over them. Parse does the reading,
// and FormatMaskText and Typed both walk its result, so the two agree on which position of the
// text belongs to which placeholder. The box keeps its text in the laid-out form, with a blank for
// each position not yet filled. Typed relies on those blanks to find where the next character
// goes.
struct MaskPlace {
    bool literal;
    char ch;    // the literal, or the placeholder letter
    int caseMode;  // 0 as typed, 1 upper, -1 lower
};

struct ParsedMask {
    std::vector<MaskPlace> places;
    bool saveLiterals = true;
};

// For "99/99/0000;1;_" the body is "99/99/0000", literals are saved, and ten places result. A
// single semicolon leaves just the save flag after it. Any flag but "0", an empty one too, saves
// the literals.
ParsedMask Parse(const std::string& editMask) {
    ParsedMask m;
    std::string body = editMask;
    // "mask;save;blank": the last two fields, when present, are the flags.
    size_t last = body.rfind(';');
    if (last != std::string::npos) {
        // With the semicolon at 0, last - 1 would wrap round and rfind would find the same one
        // again.
        size_t prev = last > 0 ? body.rfind(';', last - 1) : std::string::npos;
        if (prev != std::string::npos) {
            std::string save = body.substr(prev + 1, last - prev - 1);
            m.saveLiterals = save != "0";
            body = body.substr(0, prev);
        } else {
            std::string save = body.substr(last + 1);
            m.saveLiterals = save != "0";
            body = body.substr(0, last);
        }
    }
    int caseMode = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        switch (c) {
            case '!':
                break;
            case '>':
                if (i + 1 < body.size() && body[i + 1] == '<') {
                    caseMode = 0;
                    ++i;
                } else {
                    caseMode = 1;
                }
                break;
            case '<':
                caseMode = -1;
                break;
            case '\\':
                if (i + 1 < body.size()) m.places.push_back({true, body[++i], 0});
                break;
            case '/':
                m.places.push_back({true, '.', 0});  // the date separator
                break;
            case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C':
            case 'c':
                m.places.push_back({false, c, caseMode});
                break;
            default:
                m.places.push_back({true, c, 0});
        }
    }
    return m;
}

bool IsLetter(char c) {
    // Plain char may be signed: without the cast the Cyrillic bytes of Windows-1251 would be
    // negative, fail the comparisons and be invalid for isalpha.
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalpha(u) || u >= 0xC0 || u == 0xA8 || u == 0xB8;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Fits(char c, char placeholder) {
    switch (placeholder) {
        case '0': case '9': return IsDigit(c);
        case '#': return IsDigit(c) || c == '+' || c == '-';
        case 'L': case 'l': return IsLetter(c);
        case 'A': case 'a': return IsLetter(c) || IsDigit(c);
        default: return true;
    }
}

// A character that can only be meant as a separator between the parts.
bool IsSeparator(char c) {
    return c != ' ' && !IsLetter(c) && !IsDigit(c);
}

char NextLiteral(const ParsedMask& m, size_t from) {
    for (size_t k = from; k < m.places.size(); ++k)
        if (m.places[k].literal) return m.places[k].ch;
    return 0;
}

}  // namespace

// Under "99/99/0000" the text "1.2.2024" becomes "1 .2 .2024", "01022024" becomes "01.02.2024",
// and "" becomes blanks around two dots. Text beyond the last place is dropped.
std::string FormatMaskText(const std::string& editMask, const std::string& text) {
    ParsedMask m = Parse(editMask);
    if (m.places.empty()) return text;
    std::string out;
    size_t i = 0;
    const size_t n = text.size();
    for (size_t k = 0; k < m.places.size(); ++k) {
        const MaskPlace& p = m.places[k];
        if (p.literal) {
            if (m.saveLiterals) {
                out += p.ch;
                // Another separator is used up as well, so "5/3/2024" fits a mask with dots; a
                // digit stays for the next placeholder.
                if (i < n && (text[i] == p.ch || IsSeparator(text[i]))) ++i;
            }
            continue;
        }
        if (i >= n) {
            out += ' ';
            continue;
        }
        char c = text[i];
        // The text index stays put here, so the literal's own turn consumes the separator. The
        // Fits test lets '#' take a sign.
        if (m.saveLiterals && (c == NextLiteral(m, k) || IsSeparator(c)) && !Fits(c, p.ch)) {
            out += ' ';  // a short part: the separator belongs to the literal ahead
            continue;
        }
        ++i;
        // A misfit is used up but shown as a blank, which keeps the characters after it in their
        // places.
        if (c != ' ' && !Fits(c, p.ch)) c = ' ';
        if (p.caseMode > 0) c = sys::AnsiUpperChar(c);
        if (p.caseMode < 0) c = sys::AnsiLowerChar(c);
        out += c;
    }
    return out;
}

TMaskEdit::TMaskEdit(ParentRef parent, const char* name, const std::string& editMask, TAlign align,
                     int size)
    : TEdit(ControlKind::MaskEdit, parent, name, align, size), mask_(editMask) {
    if (IsMasked()) text_ = FormatMaskText(mask_, "");
}

void TMaskEdit::SetEditMask(const std::string& mask) {
    mask_ = mask;
    // The text already held is laid out again by the new mask; without a mask it stays as the old
    // one left it.
    StoreText(IsMasked() ? FormatMaskText(mask_, text_) : text_);
}

void TMaskEdit::SetText(const std::string& text) {
    TEdit::SetText(IsMasked() ? FormatMaskText(mask_, text) : text);
}

// Fills the first blank placeholder: '5' typed into "1 .2 .2024" gives "15.2 .2024". A character
// that does not fit, or a full text, returns the text unchanged. Nothing is stored here.
std::string TMaskEdit::Typed(char c) const {
    if (!IsMasked()) return text_ + c;
    ParsedMask m = Parse(mask_);
    std::string t = text_;
    size_t pos = 0;
    for (const MaskPlace& p : m.places) {
        // Unsaved literals take no position in the text, so pos must not advance for them.
        if (p.literal && !m.saveLiterals) continue;
        if (!p.literal && pos < t.size() && t[pos] == ' ') {
            if (Fits(c, p.ch)) t[pos] = c;
            return t;
        }
        ++pos;
    }
    return t;
}

}  // namespace ui
