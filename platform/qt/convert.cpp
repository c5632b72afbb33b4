// Text, masks, keys and addresses at the border between the model and Qt.
#include "platform/qt/convert.h"

#include <QByteArray>

#include "platform/files/files.h"
#include "platform/text/text.h"

namespace qthost {

// Goes by way of UTF-8, and the length is passed explicitly, so a zero byte inside the text does
// not cut it short.
QString ToQt(const std::string& cp1251) {
    const std::string utf8 = sys::Cp1251ToUtf8(cp1251);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return sys::Utf8ToCp1251(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// ---------------------------------------------------------------- masks

QtMask ToQtMask(const std::string& editMask) {
    // Splits off the trailing fields first, then rewrites the body character by character and
    // appends Qt's own ";blank" part. An empty mask returns a default QtMask.
    QtMask out;
    if (editMask.empty()) return out;
    std::string body = editMask;
    char blank = '_';
    // "mask;save-literals;blank" or "mask;save-literals".
    const size_t n = body.size();
    // Fields are found from the end, so a ';' earlier in the body stays a literal.
    // "00/00/0000;1;_" has 14 characters with ';' at 10 and 12: the blank is '_' and the body
    // keeps its first 10. The save-literals digit is dropped.
    if (n >= 4 && body[n - 4] == ';' && body[n - 2] == ';') {
        blank = body[n - 1];
        body.resize(n - 4);
    } else if (n >= 2 && body[n - 2] == ';') {
        body.resize(n - 2);
    }
    QString mask;
    // A literal that Qt would read as a mask character gets a backslash; without it a plain 'N' or
    // '#' would become an input position.
    auto literal = [&mask](QChar c) {
        static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}");
        if (special.contains(c)) mask += QLatin1Char('\\');
        mask += c;
    };
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        switch (c) {
            case '!': break;  // blanks-first input: Qt keeps the typed order anyway
            case '>': mask += QLatin1Char('>'); break;
            case '<':
                // "<>" ends case conversion, which Qt writes as '!'. The '>' is consumed here, or
                // the next round would switch upper case on.
                if (i + 1 < body.size() && body[i + 1] == '>') {
                    mask += QLatin1Char('!');
                    ++i;
                } else {
                    mask += QLatin1Char('<');
                }
                break;
            case '\\':
                // The character after a backslash is taken as it stands; a backslash that ends the
                // mask is dropped.
                if (i + 1 < body.size()) literal(ToQt(std::string(1, body[++i])).at(0));
                break;
            // The class library's required digit is Qt's 9 and its optional
            // digit Qt's 0; letters stay open to Cyrillic, so any character.
            case '0': mask += QLatin1Char('9'); break;
            case '9': mask += QLatin1Char('0'); break;
            case '#': mask += QLatin1Char('#'); break;
            case 'L': case 'A': case 'C': mask += QLatin1Char('X'); break;
            case 'l': case 'a': case 'c': mask += QLatin1Char('x'); break;
            // The date separator is fixed as a dot: "00/00/0000" becomes "99.99.9999".
            case '/': literal(QLatin1Char('.')); break;
            case ':': literal(QLatin1Char(':')); break;
            case '_': literal(QLatin1Char(' ')); break;
            default: literal(ToQt(std::string(1, c)).at(0));
        }
    }
    out.blank = ToQt(std::string(1, blank)).at(0);
    // The blank must differ from a space, since MaskInput and MaskedText convert between the two
    // to tell an unfilled position from text.
    if (out.blank == QLatin1Char(' ')) out.blank = QLatin1Char('_');
    mask += QLatin1Char(';');
    mask += out.blank;
    out.mask = mask;
    return out;
}

// Walks the mask and the text together, with place counting displayed positions, and puts the
// blank where an input position holds a space. With mask "99.99;_" the text " 1.02" becomes
// "_1.02"; spaces at literal positions stay.
QString MaskInput(const QtMask& mask, const std::string& text) {
    QString out = ToQt(text);
    static const QString placeholders = QStringLiteral("AaNnXx90Dd#HhBb");
    int place = 0;
    for (qsizetype i = 0; i < mask.mask.size() && place < out.size(); ++i) {
        const QChar m = mask.mask[i];
        // A bare ';' starts the blank's field; an escaped one never gets here, because the
        // backslash branch steps over it.
        if (m == QLatin1Char(';')) break;
        // Case switches take no room on the display, so place must not advance for them.
        if (m == QLatin1Char('>') || m == QLatin1Char('<') || m == QLatin1Char('!')) continue;
        if (m == QLatin1Char('\\')) {
            ++i;  // an escaped literal
        } else if (placeholders.contains(m) && out[place] == QLatin1Char(' ')) {
            out[place] = mask.blank;
        }
        ++place;
    }
    return out;
}

// The reverse of MaskInput: "_1.02" gives " 1.02". The replacement is one for one, so positions
// keep their places, and it covers every occurrence of the blank, typed ones too.
std::string MaskedText(const QString& displayText, QChar blank) {
    QString t = displayText;
    t.replace(blank, QLatin1Char(' '));
    return FromQt(t);
}

// ---------------------------------------------------------------- keys

int VirtualKey(int qtKey) {
    // The results are Windows virtual-key codes, where letters and digits equal their ASCII
    // capitals and digits; F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return: case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        // Zero stands for a key that has no code here.
        default: return 0;
    }
}

// ---------------------------------------------------------------- addresses

namespace {

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// "x:" with one letter is a drive; a longer run before ':' is a scheme.
bool HasScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon < 2) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // A character that no scheme may hold makes it a path: "dir/x:1" fails at the slash.
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.')) return false;
    }
    return true;
}

bool IsUtf8(const QByteArray& bytes) {
    const QString s = QString::fromUtf8(bytes);
    // Decoding puts U+FFFD in place of bad bytes; comparing the bytes again catches input that
    // decoding altered without one.
    return !s.contains(QChar(QChar::ReplacementCharacter)) && s.toUtf8() == bytes;
}

// Percent escapes of an engine URL part to Windows-1251. The engine writes a
// path in UTF-8; a part that is not valid UTF-8 is taken as Windows-1251 bytes.
std::string DecodePart(const QString& encoded) {
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded.toLatin1());
    // "%D0%9F" is valid UTF-8 and becomes the single byte CF; a lone "%CF" is not, and its byte is
    // kept.
    std::string text = IsUtf8(bytes) ? FromQt(QString::fromUtf8(bytes))
                                     : std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A literal percent sign is escaped again, because EngineUrl decodes file: addresses once
        // more; "100%25.htm" survives the round trip.
        if (c == '%') out += "%25";
        else out += c;
    }
    return out;
}

}  // namespace

QUrl EngineUrl(const std::string& location) {
    if (location.empty()) return QUrl(QStringLiteral("about:blank"));
    std::string path = location;
    if (StartsWithNoCase(path, "file:")) {
        path = path.substr(5);
        while (path.size() >= 2 && (path[0] == '/' || path[0] == '\\') && (path[1] == '/' || path[1] == '\\'))
            path = path.substr(1);
        // Only file: addresses are decoded; in a plain path a percent sign is an ordinary
        // character.
        const QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray::fromStdString(path));
        path.assign(decoded.constData(), static_cast<size_t>(decoded.size()));
    } else if (HasScheme(path)) {
        return QUrl(ToQt(location));
    }
    std::string anchor;
    const size_t hash = path.find('#');
    if (hash != std::string::npos) {
        anchor = path.substr(hash + 1);
        path.resize(hash);
    }
    const std::string native = sys::NativePath(path);
    // fromLocalFile takes '#' as part of the file name, so the anchor is cut off beforehand and
    // set separately.
    QUrl url = QUrl::fromLocalFile(QString::fromUtf8(native.data(), static_cast<qsizetype>(native.size())));
    if (hash != std::string::npos) url.setFragment(ToQt(anchor));
    return url;
}

std::string ModelUrl(const QUrl& url) {
    // Addresses of other schemes stay percent-encoded; only file: ones are decoded into the
    // model's text.
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return FromQt(url.toString(QUrl::FullyEncoded));
    std::string out = "file://" + DecodePart(url.path(QUrl::FullyEncoded));
    if (url.hasQuery()) out += "?" + DecodePart(url.query(QUrl::FullyEncoded));
    if (url.hasFragment()) out += "#" + DecodePart(url.fragment(QUrl::FullyEncoded));
    return out;
}

}  // namespace qthost
