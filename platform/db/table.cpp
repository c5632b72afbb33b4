/*
 * Gives record-by-record access to DBF tables through shapelib and tells attached controls what
 * changed. TTable keeps a list of the undeleted records' physical numbers and a cursor into it; a
 * TField turns the fixed-width bytes of one field into typed values and back. While editing or
 * inserting, fields read and write a record buffer, which reaches the file only in Post; otherwise
 * they read the file. Changes travel from TTable to its TDataSource objects and on to their
 * TDataLink objects. Opening must load the structure before scanning records, since field offsets
 * and the record length come from it.
 */
#include "platform/db/table.h"

#include <shapefil.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/db/aliases.h"
#include "platform/files/files.h"

namespace db {
namespace {

// ---- shapelib I/O hooks -------------------------------------------------
// shapelib reports write faults only through its error hook, if at all, so
// every write, flush and close is watched here and checked after each
// operation. The open hook also hands shapelib our exact file: it otherwise
// rebuilds the name with ".dbf" or ".DBF" of its own.

struct IoState {
    bool failed = false;
    std::string message;
};
// State is kept per thread, so a fault in one thread's shapelib call does not show up in another's
// check.
thread_local IoState g_io;
thread_local std::string g_redirect;
SAHooks g_plain;

SAFile HookOpen(const char* name, const char* access) {
    size_t n = std::strlen(name);
    // Only names ending in .dbf, in either case, are redirected. A .cpg name that shapelib asks
    // for during the same open still goes to its own file.
    if (!g_redirect.empty() && n >= 4 && strcasecmp(name + n - 4, ".dbf") == 0)
        return g_plain.FOpen(g_redirect.c_str(), access);
    return g_plain.FOpen(name, access);
}
SAOffset HookWrite(void* p, SAOffset size, SAOffset count, SAFile f) {
    SAOffset r = g_plain.FWrite(p, size, count, f);
    // SAHooks writes count items, not bytes, so a short write shows as a result below count. The
    // result is still passed on, and the flag outlives it when shapelib drops it.
    if (r != count) g_io.failed = true;
    return r;
}
int HookFlush(SAFile f) {
    int r = g_plain.FFlush(f);
    if (r != 0) g_io.failed = true;
    return r;
}
int HookClose(SAFile f) {
    int r = g_plain.FClose(f);
    if (r != 0) g_io.failed = true;
    return r;
}
void HookError(const char* message) {
    g_io.failed = true;
    // The text is copied because the pointer belongs to shapelib, and a null message becomes an
    // empty string.
    g_io.message = message ? message : "";
}

SAHooks* Hooks() {
    // The defaults go into g_plain before the replacements are installed, because each replacement
    // forwards to g_plain. The static initialiser runs once, so later callers get the same table
    // with its originals intact.
    static SAHooks hooks = [] {
        SASetupDefaultHooks(&g_plain);
        SAHooks h = g_plain;
        h.FOpen = HookOpen;
        h.FWrite = HookWrite;
        h.FFlush = HookFlush;
        h.FClose = HookClose;
        h.Error = HookError;
        return h;
    }();
    return &hooks;
}

// Starts watching a group of shapelib calls.
struct IoWatch {
    // A new watch wipes what the thread's previous one recorded. Failed must therefore be read
    // before another watch starts, for instance inside a called method such as ReadRecord or
    // CloseHandle.
    IoWatch() { g_io = IoState{}; }
    bool Failed() const { return g_io.failed; }
};

DBFHandle H(void* p) { return static_cast<DBFHandle>(p); }

// A path in a message, with "\\" throughout as the doctor knows paths.
std::string Shown(const std::string& path) { return sys::ReplaceAll(path, "/", "\\"); }

// Sets the date held in the handle, which later header updates write out. The header has one byte
// for the year, counted from 1900, so 2024 becomes 124 and anything past 2155 stays at 255.
void StampToday(DBFHandle h) {
    sys::DateParts d = sys::DecodeDate(sys::Date());
    DBFSetLastModifiedDate(h, std::clamp(d.year - 1900, 0, 255), d.month, d.day);
}

// ---- values ----------------------------------------------------------------

std::string TrimBlanks(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// A number as written in the file or typed: blanks around, "," or "." for
// the decimal point, an optional sign.
std::optional<double> ParseNumber(const std::string& text) {
    std::string s = sys::Trim(text);
    // std::from_chars accepts a minus sign but not a plus, so the plus is taken off first. A lone
    // "+" then becomes empty and is refused.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    if (s.empty()) return std::nullopt;
    std::replace(s.begin(), s.end(), ',', '.');
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The whole text has to be consumed. "1,5" gives 1.5, but "1,234.5" becomes "1.234.5", where
    // parsing stops at the second point, so the result is no value. The finite check keeps out
    // "inf" and "nan", which from_chars would accept.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Gives no value for a blank field, for one filled with asterisks and for text that is no number.
// Callers decide what that means: IsNull says true, AsFloat and AsInteger give 0.
std::optional<double> StoredNumber(const std::string& raw) {
    std::string s = TrimBlanks(raw);
    if (s.find_first_not_of('*') == std::string::npos) return std::nullopt;  // blank or "***"
    return ParseNumber(s);
}

// The class library's FloatToStr: 15 significant digits, the decimal comma.
std::string FloatText(double v) {
    // Catches negative zero too, which would otherwise come out as "-0".
    if (v == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    size_t e = s.find('e');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e), ex = s.substr(e + 1);
        bool neg = !ex.empty() && ex[0] == '-';
        if (!ex.empty() && (ex[0] == '-' || ex[0] == '+')) ex.erase(0, 1);
        // Drops leading zeros of the exponent but keeps its last digit. 0.00001 is first "1e-05"
        // and ends as "1E-5"; 1e20 goes from "1e+20" to "1E20".
        ex.erase(0, std::min(ex.find_first_not_of('0'), ex.size() - 1));
        s = mant + "E" + (neg ? "-" : "") + ex;
    }
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Expects exactly eight digits, year first: "20240131" is 31 January 2024. Blanks fail the digit
// test, so an empty date has no value, and the same test keeps std::stoi from ever throwing here.
std::optional<sys::TDateTime> StoredDate(const std::string& raw) {
    if (raw.size() != 8) return std::nullopt;
    for (char c : raw)
        if (c < '0' || c > '9') return std::nullopt;
    int y = std::stoi(raw.substr(0, 4)), m = std::stoi(raw.substr(4, 2)), d = std::stoi(raw.substr(6, 2));
    if (!sys::IsValidDate(y, m, d)) return std::nullopt;
    return sys::EncodeDate(y, m, d);
}

std::optional<bool> StoredLogical(const std::string& raw) {
    if (raw.empty()) return std::nullopt;
    switch (raw[0]) {
        case 'T': case 't': case 'Y': case 'y': return true;
        case 'F': case 'f': case 'N': case 'n': return false;
        // A blank, "?" or another letter means the value is not set, which is different from
        // false.
        default: return std::nullopt;
    }
}

bool IsNumeric(TFieldType t) { return t == ftNumeric || t == ftFloat; }

// Shared by TField::AsString and TTable::DisplayTextAt, so a value reads the same from the edit
// buffer and from the file. Numbers are parsed and formatted anew rather than copied: a stored "
// 12.50" shows as "12,5". Unset values of the typed fields give empty text.
std::string TextOf(const TFieldDef& def, const std::string& raw) {
    switch (def.DataType) {
        case ftNumeric:
        case ftFloat: {
            auto v = StoredNumber(raw);
            return v ? FloatText(*v) : std::string();
        }
        case ftDate: {
            auto d = StoredDate(raw);
            return d ? sys::DateToStr(*d) : std::string();
        }
        case ftBoolean: {
            auto b = StoredLogical(raw);
            return b ? (*b ? "True" : "False") : std::string();
        }
        // Only the right side is trimmed, since the blanks there are padding; leading blanks are
        // part of the text.
        default:
            return sys::TrimRight(raw);
    }
}

// ---- file structure -----------------------------------------------------

bool ValidFieldName(const std::string& name) {
    if (name.empty() || name.size() > 10) return false;
    // The unsigned char matters: std::isalnum is undefined for negative values. The 0x80 test
    // refuses national letters even where the current locale counts them as letters.
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_') || c >= 0x80) return false;
    return true;
}

// Checks the definitions before a file is created from them and throws at the first one that does
// not fit. Reading an existing table does not pass through here, so definitions taken from a file
// can still be refused when EmptyTable rebuilds it.
void ValidateDefs(const std::vector<TFieldDef>& defs) {
    if (defs.empty()) throw EDatabaseError("Нет описаний полей таблицы");
    for (size_t i = 0; i < defs.size(); ++i) {
        const TFieldDef& d = defs[i];
        if (!ValidFieldName(d.Name))
            throw EDatabaseError("Недопустимое имя поля '" + d.Name +
                                 "': нужны от 1 до 10 латинских букв, цифр или знаков _");
        for (size_t j = 0; j < i; ++j)
            if (sys::AnsiSameText(defs[j].Name, d.Name))
                throw EDatabaseError("Поле '" + d.Name + "' описано дважды");
        bool ok = true;
        switch (d.DataType) {
            case ftString: ok = d.Size >= 1 && d.Size <= 254 && d.Precision == 0; break;
            case ftNumeric:
            case ftFloat:
                // Decimals need room for the point and at least one digit before it. A width of 5
                // allows 3 decimals, as in "9.999", but not 4.
                ok = d.Size >= 1 && d.Size <= 20 && d.Precision >= 0 && d.Precision <= 15 &&
                     (d.Precision == 0 || d.Precision <= d.Size - 2);
                break;
            case ftDate: ok = d.Size == 8 && d.Precision == 0; break;
            case ftBoolean: ok = d.Size == 1 && d.Precision == 0; break;
            default: ok = false;
        }
        if (!ok)
            throw EDatabaseError("Недопустимый размер или тип поля '" + d.Name + "'");
    }
}

// Reads the field definitions of an open file.
std::vector<TFieldDef> ReadDefs(DBFHandle h) {
    std::vector<TFieldDef> defs;
    int n = DBFGetFieldCount(h);
    for (int i = 0; i < n; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        DBFGetFieldInfo(h, i, name, &width, &decimals);
        TFieldDef d;
        d.Name = name;
        // The native type is the letter stored in the header. It is cast without a check, so a
        // letter outside the listed types can appear as DataType; the switches in TextOf and the
        // TField setters handle it in their default branches.
        d.DataType = static_cast<TFieldType>(DBFGetNativeFieldType(h, i));
        d.Size = width;
        d.Precision = decimals;
        defs.push_back(d);
    }
    return defs;
}

std::string CodePageOf(DBFHandle h) {
    const char* cp = DBFGetCodePage(h);
    return cp ? cp : "";
}

// Writes an empty table through a temporary file in the same folder that is
// then renamed over the target, so a failure leaves the old file as it was.
void WriteEmptyFile(const std::string& native, const std::string& shown,
                    const std::vector<TFieldDef>& defs, const std::string& codePage, bool durable) {
    // Comes first so that bad definitions throw before anything is created on disk.
    ValidateDefs(defs);
    std::string dir, base = native;
    size_t slash = native.rfind('/');
    if (slash != std::string::npos) {
        dir = native.substr(0, slash + 1);
        base = native.substr(slash + 1);
    }
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec))
        throw EDatabaseError("Папка таблицы не найдена: " + sys::ExtractFileDir(shown));
    // shapelib names the file it creates "<stem>.dbf", so the temporary name ends so too.
    static unsigned counter = 0;
    char suffix[48];
    // The process id keeps two programs apart and the counter keeps apart successive calls in one
    // program. For "people.dbf", process 4711 and the first call, the name is
    // ".people.dbf.4711.1.tmp.dbf".
    std::snprintf(suffix, sizeof suffix, ".%d.%u.tmp.dbf", static_cast<int>(::getpid()), ++counter);
    const std::string tmp = dir + "." + base + suffix;

    // The watch spans creation, the added fields and the close, because shapelib may hold back
    // header writes until DBFClose, which reports nothing itself. The verdict is taken only after
    // the file has been read back and removed.
    IoWatch io;
    DBFHandle h = DBFCreateLL(tmp.c_str(), codePage.empty() ? nullptr : codePage.c_str(), Hooks());
    if (!h) {
        std::remove(tmp.c_str());
        throw EDatabaseError("Не удалось создать таблицу " + Shown(shown));
    }
    bool ok = true;
    // A refused field only clears the flag, so the handle is still closed and the temporary file
    // still removed before the error is thrown.
    for (const TFieldDef& d : defs)
        if (DBFAddNativeFieldType(h, d.Name.c_str(), static_cast<char>(d.DataType), d.Size, d.Precision) < 0)
            ok = false;
    StampToday(h);
    DBFClose(h);
    // A code page that is no language driver makes shapelib write a .cpg
    // file beside the temporary one: the table's own .cpg stays as it was.
    std::remove((tmp.substr(0, tmp.size() - 4) + ".cpg").c_str());
    std::string bytes;
    std::ifstream in(tmp, std::ios::binary);
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const bool read = in.good() || in.eof();
    in.close();
    std::remove(tmp.c_str());
    if (!ok || io.Failed() || !read || bytes.empty()) throw EDatabaseError("Не удалось записать таблицу " + Shown(shown));
    // In place the way every whole file is: synced, then renamed over it
    // (unsynced for a writer that makes the file durable itself).
    try {
        sys::WriteFileBytes(shown, bytes, durable ? sys::wkDurable : sys::wkScratch);
    } catch (const std::exception&) {
        throw EDatabaseError("Не удалось записать таблицу " + Shown(shown));
    }
}

// True when no table object holds the file open for writing.
bool NoOtherWriter(const std::string& native) {
    // Tries for an exclusive lock on a descriptor of its own. flock belongs to the open file, so a
    // shared lock held by another table object in this same process also gets in the way, and the
    // caller must have closed its own handle first. A file that cannot be opened counts as having
    // no writer. Closing the descriptor drops the lock, so the answer holds only for that moment.
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// The code page a table's copy is written with: its language driver when
// the header has one, so the copy's header says the same.
std::string CodePageForCopy(DBFHandle h) {
    // A language driver number of 201 gives "LDID/201", the form in which DBFCreateLL takes a
    // driver for the header. Without one, the code page name that shapelib reports is used, and it
    // may be empty.
    if (h->iLanguageDriver > 0) return "LDID/" + std::to_string(h->iLanguageDriver);
    return CodePageOf(h);
}

}  // namespace

// ---- TFieldDefs ---------------------------------------------------------

void TFieldDefs::Add(const std::string& name, TFieldType type, int size, int precision) {
    // Dates and logical fields have one valid width, so 0 stands for it. Another size is kept as
    // given and fails later in ValidateDefs.
    if (type == ftDate && size == 0) size = 8;
    if (type == ftBoolean && size == 0) size = 1;
    items_.push_back({name, type, size, precision});
}

// ---- TField -------------------------------------------------------------

int TField::DisplayWidth() const {
    // A width set by hand wins. Otherwise a logical field needs 5 for its longest text, "False",
    // and text and numbers take their width in the file.
    if (displayWidth_ > 0) return displayWidth_;
    switch (def_.DataType) {
        case ftDate: return 10;
        case ftBoolean: return 5;
        default: return def_.Size;
    }
}

std::string TField::Raw() const { return table_->FieldRaw(index_); }

// The one way from the typed setters into the record buffer. It demands an open table in edit or
// insert state and a writable field, and expects raw to be already padded to the field's width.
void TField::Store(const std::string& raw) {
    table_->CheckActive();
    if (table_->state_ != dsEdit && table_->state_ != dsInsert)
        throw EDatabaseError("Таблица " + table_->Ident() + " не в режиме правки или вставки");
    if (readOnly_) throw EDatabaseError("Поле " + def_.Name + " только для чтения");
    table_->SetFieldRaw(index_, raw);
}

void TField::CannotRead(const char* as) const {
    throw EDatabaseError("Поле " + def_.Name + " нельзя прочитать как " + as);
}
void TField::CannotWrite(const char* as) const {
    throw EDatabaseError("В поле " + def_.Name + " нельзя записать " + as);
}

// A field is null when its bytes hold no readable value, so damaged content such as letters in a
// date counts as null as well.
bool TField::IsNull() const {
    const std::string raw = Raw();
    switch (def_.DataType) {
        case ftNumeric:
        case ftFloat: return !StoredNumber(raw);
        case ftDate: return !StoredDate(raw);
        case ftBoolean: return !StoredLogical(raw);
        default: return sys::TrimRight(raw).empty();
    }
}

std::string TField::AsString() const { return TextOf(def_, Raw()); }

void TField::SetAsString(const std::string& s) {
    switch (def_.DataType) {
        case ftString: {
            // Longer text is cut to the field's width, as the class library does.
            std::string raw = s.substr(0, static_cast<size_t>(def_.Size));
            // Pads to the full width, so shorter text also overwrites the tail of the old value.
            raw.resize(static_cast<size_t>(def_.Size), ' ');
            Store(raw);
            return;
        }
        case ftNumeric:
        case ftFloat: {
            if (sys::Trim(s).empty()) return Clear();
            auto v = ParseNumber(s);
            if (!v) throw sys::EConvertError("'" + s + "' - недопустимое число для поля " + def_.Name);
            return SetAsFloat(*v);
        }
        case ftDate: {
            if (sys::Trim(s).empty()) return Clear();
            sys::TDateTime d = 0;
            if (!sys::TryStrToDate(s, d)) throw sys::EConvertError("'" + s + "' - недопустимая дата для поля " + def_.Name);
            return SetAsDateTime(d);
        }
        case ftBoolean: {
            const std::string t = sys::Trim(s);
            // Empty text must be handled before the comparisons below: it is a beginning of both
            // words and would match "False".
            if (t.empty()) return Clear();
            const std::string no = "False", yes = "True";
            // A beginning of the word is enough, so "F" and "Fal" both mean false. The length test
            // comes first so that longer text is not compared with a cut word.
            if (t.size() <= no.size() && sys::AnsiSameText(t, no.substr(0, t.size()))) return SetAsBoolean(false);
            if (t.size() <= yes.size() && sys::AnsiSameText(t, yes.substr(0, t.size()))) return SetAsBoolean(true);
            throw sys::EConvertError("'" + s + "' - недопустимое логическое значение для поля " + def_.Name);
        }
        default:
            CannotWrite("текст");
    }
}

// Text fields must hold a whole number or the call throws, while an unset numeric field quietly
// gives 0.
int TField::AsInteger() const {
    if (def_.DataType == ftString) {
        const std::string s = AsString();
        int v = 0;
        if (!sys::TryStrToInt(s, v)) throw sys::EConvertError("'" + s + "' - недопустимое целое число");
        return v;
    }
    if (!IsNumeric(def_.DataType)) CannotRead("целое число");
    auto v = StoredNumber(Raw());
    if (!v) return 0;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested on the
    // double, because converting a value that does not fit into int is undefined.
    double r = std::nearbyint(*v);  // the class library rounds half to even
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        throw sys::EConvertError("Значение поля " + def_.Name + " не помещается в целое число");
    return static_cast<int>(r);
}

void TField::SetAsInteger(int v) {
    if (def_.DataType == ftString) return SetAsString(sys::IntToStr(v));
    if (!IsNumeric(def_.DataType)) CannotWrite("целое число");
    SetAsFloat(v);
}

double TField::AsFloat() const {
    switch (def_.DataType) {
        case ftNumeric:
        case ftFloat: return StoredNumber(Raw()).value_or(0.0);
        case ftDate: return StoredDate(Raw()).value_or(0.0);
        case ftString: {
            // An empty text field throws here, unlike an empty numeric or date field, which gives
            // 0.
            const std::string s = AsString();
            auto v = ParseNumber(s);
            if (!v) throw sys::EConvertError("'" + s + "' - недопустимое число");
            return *v;
        }
        default: CannotRead("число");
    }
}

void TField::SetAsFloat(double v) {
    switch (def_.DataType) {
        case ftString: return SetAsString(FloatText(v));
        case ftDate: return SetAsDateTime(v);
        case ftNumeric:
        case ftFloat: break;
        default: CannotWrite("число");
    }
    if (!std::isfinite(v)) throw EDatabaseError("Недопустимое число для поля " + def_.Name);
    // Right-aligned with the field's decimals, as shapelib writes numbers;
    // a value that does not fit is refused rather than cut.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, def_.Precision);
    std::string text = r.ec == std::errc() ? std::string(buf, r.ptr) : std::string(401, '9');
    // Rounding can leave a sign on zero: -0.004 with 2 decimals gives "-0.00", stored as "0.00".
    // This has to precede the width test, as the sign would take up a place.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0"
    if (static_cast<int>(text.size()) > def_.Size)
        throw EDatabaseError("Значение " + FloatText(v) + " не помещается в поле " + def_.Name +
                             " (ширина " + sys::IntToStr(def_.Size) + ")");
    // With width 6 and 2 decimals, 12.5 is stored as " 12.50", while 1234.5 needs the seven
    // characters of "1234.50" and was refused above.
    Store(std::string(static_cast<size_t>(def_.Size) - text.size(), ' ') + text);
}

sys::TDateTime TField::AsDateTime() const {
    if (def_.DataType == ftDate) return StoredDate(Raw()).value_or(0.0);
    if (def_.DataType == ftString) {
        const std::string s = AsString();
        sys::TDateTime d = 0;
        if (!sys::TryStrToDate(s, d)) throw sys::EConvertError("'" + s + "' - недопустимая дата");
        return d;
    }
    CannotRead("дату");
}

void TField::SetAsDateTime(sys::TDateTime d) {
    if (def_.DataType == ftString) return SetAsString(sys::DateToStr(d));
    if (def_.DataType != ftDate) CannotWrite("дату");
    sys::DateParts p = sys::DecodeDate(d);
    // Keeps the year to four digits, so the text below is exactly the eight characters that
    // StoredDate expects.
    if (p.year < 1 || p.year > 9999) throw EDatabaseError("Недопустимая дата для поля " + def_.Name);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", p.year, p.month, p.day);
    Store(buf);
}

bool TField::AsBoolean() const {
    if (def_.DataType == ftBoolean) return StoredLogical(Raw()).value_or(false);
    if (def_.DataType == ftString) {
        const std::string s = AsString();
        // The empty test is needed because std::strchr also finds the terminating zero, so an
        // empty string would read as true.
        return !s.empty() && std::strchr("TtYy1", s[0]) != nullptr;
    }
    CannotRead("логическое значение");
}

void TField::SetAsBoolean(bool v) {
    if (def_.DataType == ftBoolean) return Store(v ? "T" : "F");
    if (def_.DataType == ftString) return SetAsString(v ? "T" : "F");
    CannotWrite("логическое значение");
}

// Blanks mean "no value" to each stored format: StoredNumber, StoredDate and StoredLogical give
// nothing for them, and text trims to empty.
void TField::Clear() { Store(std::string(static_cast<size_t>(def_.Size), ' ')); }

// ---- TTable: files --------------------------------------------------------

TTable::~TTable() {
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; Close has already given up the file.
    }
    CloseHandle();
    // Data sources can outlive the table, so their pointers are cleared. Otherwise their own
    // destructors would reach into a table that is gone.
    for (TDataSource* s : sources_) s->table_ = nullptr;
}

std::string TTable::FileName() const {
    std::string folder;
    // DatabaseName is looked up as an alias first, and a name that is no alias is taken as the
    // folder itself. With no DatabaseName the file name stands alone.
    if (!DatabaseName.empty() && !Aliases().Find(DatabaseName, folder)) folder = DatabaseName;
    std::string name = TableName;
    if (sys::ExtractFileExt(name).empty()) name += ".dbf";
    if (folder.empty()) return name;
    return sys::IncludeTrailingBackslash(folder) + name;
}

std::string TTable::NativeFile() const { return sys::NativePath(FileName()); }

std::string TTable::Ident() const { return TableName.empty() ? std::string("без имени") : TableName; }

namespace {

// The records that the file can hold after its header. A header that claims
// more (a damaged or cut-off file) is not believed: the walk would read past
// the end hundreds of millions of times, and an append would land far beyond it.
int RecordsTheFileHolds(const std::string& native, int headerLength, int recordLength) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(native, ec);
    if (ec || recordLength <= 0 || headerLength < 0) return 0;
    const long long body = static_cast<long long>(size) - headerLength;
    if (body <= 0) return 0;
    // Division drops a partial last record and the end mark. With a 97-byte header, 20-byte
    // records and a 1000-byte file, 903 bytes remain and 45 records fit.
    return static_cast<int>(std::min<long long>(body / recordLength, std::numeric_limits<int>::max()));
}

}  // namespace

void TTable::OpenHandle(bool forWrite, bool mustLock) {
    const std::string native = NativeFile();
    IoWatch io;
    // HookOpen sends the .dbf open to this exact path, whatever extension or letter case shapelib
    // tries. It has to be cleared right after the open, or later opens on this thread would land
    // on this file too.
    g_redirect = native;
    DBFHandle h = DBFOpenLL(native.c_str(), forWrite ? "rb+" : "rb", Hooks());
    bool readOnly = !forWrite;
    // A file that cannot be opened for writing is opened for reading instead. The table then works
    // as read-only, as fileReadOnly_ records, and takes no lock.
    if (!h && forWrite) {
        h = DBFOpenLL(native.c_str(), "rb", Hooks());
        readOnly = true;
    }
    g_redirect.clear();
    if (!h) throw EDatabaseError("Не удалось открыть таблицу " + Shown(FileName()));
    // Everything that walks or appends uses nRecords, so it is cut down once here, before anyone
    // reads it.
    h->nRecords = std::clamp(h->nRecords, 0, RecordsTheFileHolds(native, h->nHeaderLength, h->nRecordLength));
    handle_ = h;
    fileReadOnly_ = readOnly;
    openedNative_ = native;
    // LockFile reads handle_, fileReadOnly_ and Exclusive, so the members are set before the call.
    // When the lock is refused and mustLock is false, the handle stays open without it.
    if (!LockFile() && mustLock) {
        DBFClose(h);
        handle_ = nullptr;
        throw ETableLocked("Таблица " + Shown(FileName()) +
                           " открыта в другом окне или в другой программе: закройте ее там и повторите");
    }
    if (!readOnly) StampToday(h);
}

// Writers hold a shared lock on the file, an exclusive table the only one;
// the system drops it with the file, so a killed program leaves none.
bool TTable::LockFile() {
    if (fileReadOnly_ || !handle_) return true;
    // The default shapelib hooks keep a stdio FILE behind fp, and HookOpen returns their result
    // unchanged, which is what makes this cast valid. LOCK_NB makes a held lock fail at once
    // instead of blocking the program.
    const int fd = ::fileno(reinterpret_cast<FILE*>(H(handle_)->fp));
    return ::flock(fd, (Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

void TTable::CloseHandle() {
    if (!handle_) return;
    IoWatch io;
    DBFClose(H(handle_));
    // Cleared before the throw, so a repeated call after a failure does nothing instead of closing
    // the handle twice. Faults on a read-only file are ignored, as nothing was to be written.
    handle_ = nullptr;
    if (io.Failed() && !fileReadOnly_) throw EDatabaseError("Не удалось записать таблицу " + Shown(FileName()));
}

namespace {

unsigned Le32At(const std::string& b, size_t at) {
    // Least significant byte first: the bytes 2C 01 00 00 give 300. The top byte becomes unsigned
    // before its shift, since a value of 128 or more would not fit a signed int.
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
           static_cast<unsigned char>(b[at + 2]) << 16 | static_cast<unsigned>(static_cast<unsigned char>(b[at + 3])) << 24;
}

void PutLe32(std::string& b, size_t at, unsigned v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// The file as it is on disk now (another table object may have written it
// since), with Record at Physical or, for -1, appended; written whole in
// place of the old one, synced. Returns the record's number.
int TTable::WriteWhole(int physical, const std::string& record) {
    const std::string path = FileName();
    std::string bytes;
    try {
        bytes = sys::ReadFileBytes(path);
    } catch (const std::exception&) {
        throw EDatabaseError("Не удалось прочитать таблицу " + Shown(path));
    }
    const size_t header = static_cast<size_t>(H(handle_)->nHeaderLength);
    const size_t length = static_cast<size_t>(recordLength_);
    // Bytes 10 and 11 of a DBF header hold the record length. If it differs from the open
    // structure, the positions computed below would fall inside other records, so nothing is
    // written.
    if (bytes.size() < header || bytes.size() < 32 || static_cast<unsigned char>(bytes[10]) +
                                                           static_cast<size_t>(static_cast<unsigned char>(bytes[11])) * 256 != length)
        throw EDatabaseError("Таблица " + Shown(path) + " повреждена: длина записи не совпадает с полями");
    // A header that claims more records than the file holds is not believed.
    const size_t holds = (bytes.size() - header) / length;
    // Bytes 4 to 7 hold the record count. In a 178-byte file with a 97-byte header and 20-byte
    // records, 81 bytes hold 4 records, so a header claiming 6 is taken as 4.
    size_t count = std::min<size_t>(Le32At(bytes, 4), holds);
    if (physical < 0) {
        physical = static_cast<int>(count);
        // Cuts off the end mark and any partial record, so that the new record starts exactly at
        // its computed place. The record must be recordLength_ bytes long, or later records would
        // shift.
        bytes.resize(header + count * length);
        bytes += record;
        bytes += '\x1A';
        PutLe32(bytes, 4, static_cast<unsigned>(++count));
    } else {
        // Another table object may have replaced the file with a shorter one since this object
        // scanned it, and then the position no longer exists.
        if (static_cast<size_t>(physical) >= count)
            throw EDatabaseError("Не удалось записать запись в таблицу " + Shown(path) + ": записи нет в файле");
        bytes.replace(header + static_cast<size_t>(physical) * length, length, record);
    }
    const sys::DateParts d = sys::DecodeDate(sys::Date());
    // Bytes 1 to 3 of the header are the date of the last change: year since 1900, month, day.
    // Nothing goes through shapelib here, so they are set by hand.
    bytes[1] = static_cast<char>(std::clamp(d.year - 1900, 0, 255));
    bytes[2] = static_cast<char>(d.month);
    bytes[3] = static_cast<char>(d.day);
    try {
        sys::WriteFileBytes(path, bytes);
    } catch (const std::exception&) {
        throw EDatabaseError("Не удалось записать запись в таблицу " + Shown(path));
    }
    // The handle is on the file that was replaced: it follows the new one.
    H(handle_)->bUpdated = 0;
    CloseHandle();
    // The record is already on disk at this point, so a lock held elsewhere must not turn the
    // finished write into an error; hence mustLock is false.
    OpenHandle(!ReadOnly, false);
    return physical;
}

void TTable::LoadStructure() {
    std::vector<TFieldDef> defs = ReadDefs(H(handle_));
    std::vector<std::unique_ptr<TField>> fields;
    offsets_.clear();
    int offset = 1;  // byte 0 of a record is the deletion mark
    for (size_t i = 0; i < defs.size(); ++i) {
        std::unique_ptr<TField> f;
        // Fields are matched by name and the existing TField objects are moved over, so references
        // handed out by FieldByName stay valid across Refresh and EmptyTable, along with the
        // display width and read-only mark set on them. Fields missing from the new structure are
        // destroyed when the list is replaced.
        for (auto& old : fields_)
            if (old && sys::AnsiSameText(old->def_.Name, defs[i].Name)) f = std::move(old);
        if (f) {
            f->def_ = defs[i];
            f->index_ = static_cast<int>(i);
        } else {
            f.reset(new TField(this, static_cast<int>(i), defs[i]));
        }
        fields.push_back(std::move(f));
        // Fields of 10, 8 and 1 bytes start at offsets 1, 11 and 19, which makes a record of 20
        // bytes.
        offsets_.push_back(offset);
        offset += defs[i].Size;
    }
    fields_ = std::move(fields);
    recordLength_ = offset;
    FieldDefs.Assign(defs);
    // FieldRaw and ReadRecord cut bytes by these sums, so a header that states another record
    // length is refused before any record is read.
    if (recordLength_ != H(handle_)->nRecordLength) {
        CloseHandle();
        throw EDatabaseError("Таблица " + Shown(FileName()) + " повреждена: длина записи не совпадает с полями");
    }
}

void TTable::ScanRecords() {
    IoWatch io;
    visible_.clear();
    const int n = DBFGetRecordCount(H(handle_));
    // Maps cursor positions to physical record numbers, leaving out deleted records. The numbers
    // are collected in ascending order, which the binary search in Refresh depends on.
    for (int i = 0; i < n; ++i)
        if (!DBFIsRecordDeleted(H(handle_), i)) visible_.push_back(i);
    if (io.Failed()) throw EDatabaseError("Не удалось прочитать таблицу " + Shown(FileName()));
}

std::string TTable::ReadRecord(int physical) const {
    IoWatch io;
    const char* t = DBFReadTuple(H(handle_), physical);
    if (!t || io.Failed()) throw EDatabaseError("Не удалось прочитать запись таблицы " + Shown(FileName()));
    // The tuple lies in a buffer owned by shapelib that later reads reuse, so it is copied at
    // once.
    return std::string(t, static_cast<size_t>(recordLength_));
}

std::string TTable::CurrentRecord() const {
    // With no current record a blank one is returned, so fields read as null instead of failing.
    if (!handle_ || current_ < 0) return std::string(static_cast<size_t>(recordLength_), ' ');
    return ReadRecord(visible_[static_cast<size_t>(current_)]);
}

std::string TTable::FieldRaw(int index) const {
    // at() throws for an index outside the structure, which also covers the unchecked access to
    // fields_ on the next line.
    const size_t off = static_cast<size_t>(offsets_.at(static_cast<size_t>(index)));
    const size_t size = static_cast<size_t>(fields_[static_cast<size_t>(index)]->def_.Size);
    // In edit and insert state the buffer is the truth, so a value just set is read back before it
    // is posted.
    if (state_ == dsEdit || state_ == dsInsert) return buffer_.substr(off, size);
    if (!handle_ || current_ < 0) return std::string(size, ' ');
    return CurrentRecord().substr(off, size);
}

void TTable::SetFieldRaw(int index, const std::string& raw) {
    const size_t off = static_cast<size_t>(offsets_.at(static_cast<size_t>(index)));
    // Replaces as many bytes as raw has, so the record keeps its length. Raw must match the
    // field's width: a longer value would run into the next field and a shorter one leave old
    // bytes behind.
    buffer_.replace(off, raw.size(), raw);
    modified_ = true;
    NotifyRecord(fields_[static_cast<size_t>(index)].get());
}

// shapelib keeps the record count it read at open and writes it back into
// the header. Another table object on the same file may have appended since;
// new records go after those, not over them.
void TTable::AdoptFileRecordCount() {
    FILE* f = std::fopen(openedNative_.c_str(), "rb");
    if (!f) return;
    unsigned char b[8];
    const size_t n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    if (n < sizeof b) return;
    const long long count = b[4] | b[5] << 8 | b[6] << 16 | static_cast<long long>(b[7]) << 24;
    const int holds = RecordsTheFileHolds(openedNative_, H(handle_)->nHeaderLength, H(handle_)->nRecordLength);
    // The count is only raised, and only as far as the file really holds. If this handle saw 10
    // records and another object has added 2, nRecords becomes 12 and the next record takes number
    // 12 instead of overwriting number 10. The other object's records do not enter visible_ until
    // Refresh.
    if (count > H(handle_)->nRecords && count <= holds) H(handle_)->nRecords = static_cast<int>(count);
}

// ---- TTable: open and close -----------------------------------------------

void TTable::Open() {
    if (Active()) return;
    if (TableName.empty()) throw EDatabaseError("Не указано имя таблицы");
    const std::string path = FileName();
    if (!sys::FileExists(path)) {
        // A missing file may really be a mistyped database, so this case gets a message of its
        // own.
        if (!DatabaseName.empty() && !Aliases().Contains(DatabaseName) && !sys::DirectoryExists(DatabaseName))
            throw EDatabaseError("Не найден псевдоним или папка базы данных: " + DatabaseName);
        throw EDatabaseError("Таблица не найдена: " + Shown(path));
    }
    OpenHandle(!ReadOnly);
    try {
        LoadStructure();
        ScanRecords();
    } catch (...) {
        CloseHandle();
        throw;
    }
    // The state changes only after the structure and records are loaded, so a failed open leaves
    // the table inactive. The cursor starts on the first record with bof_ set; eof_ is set as well
    // only for an empty table.
    state_ = dsBrowse;
    modified_ = false;
    current_ = visible_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = visible_.empty();
    NotifyActive();
}

void TTable::Close() {
    if (!Active()) return;
    if (state_ == dsEdit || state_ == dsInsert) {
        std::exception_ptr refused;  // told once the table is closed all the same
        try {
            NotifyUpdateData();  // typed text counts as a change
        } catch (...) {
            refused = std::current_exception();
        }
        if (modified_ || refused) {
            try {
                if (refused) std::rethrow_exception(std::current_exception());
                Post();
            } catch (...) {
                // When Post fails the unsaved record is given up. Cancel requires an open table,
                // so it runs before the state turns inactive, and an error from CloseHandle is
                // swallowed so that it cannot replace the one being passed on.
                Cancel();
                state_ = dsInactive;
                visible_.clear();
                current_ = -1;
                try { CloseHandle(); } catch (...) {}
                NotifyActive();
                throw;
            }
        } else {
            Cancel();
        }
    }
    state_ = dsInactive;
    visible_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    try {
        CloseHandle();
    } catch (...) {
        // Controls are told that the table is inactive even if the last write failed, since the
        // handle is gone in either case.
        NotifyActive();
        throw;
    }
    NotifyActive();
}

// ---- TTable: cursor -------------------------------------------------------

void TTable::CheckActive() const {
    if (!Active()) throw EDatabaseError("Таблица " + Ident() + " не открыта");
}

// Called before the cursor moves or the file is reread. A changed record is posted and an
// untouched edit dropped; if Post throws, the caller's move does not happen and the user stays on
// the record.
void TTable::CheckBrowseMode() {
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        NotifyUpdateData();  // typed text counts as a change
        if (modified_) Post();
        else Cancel();
    }
}

void TTable::CheckCanModify() const {
    CheckActive();
    if (!CanModify()) throw EDatabaseError("Таблица " + Ident() + " открыта только для чтения");
}

void TTable::MoveTo(int index, bool bof, bool eof) {
    // The flags are set before the notification so that handlers see the final position. A call
    // that stays on the same record updates them silently.
    bool moved = index != current_;
    current_ = index;
    bof_ = bof;
    eof_ = eof;
    if (moved) NotifyScroll();
}

void TTable::First() {
    CheckBrowseMode();
    MoveTo(visible_.empty() ? -1 : 0, true, visible_.empty());
}

void TTable::Last() {
    CheckBrowseMode();
    // eof_ is set although the cursor stands on the last record, and on an empty table the index
    // comes out as -1.
    MoveTo(static_cast<int>(visible_.size()) - 1, visible_.empty(), true);
}

void TTable::Next() {
    CheckBrowseMode();
    // On the last record the cursor stays and only eof_ turns on. With 3 records, a loop that runs
    // until Eof sees indexes 0, 1 and 2, and the third Next ends it.
    if (current_ + 1 >= static_cast<int>(visible_.size())) {
        eof_ = true;
        if (visible_.empty()) bof_ = true;
        return;
    }
    MoveTo(current_ + 1, false, false);
}

void TTable::Prior() {
    CheckBrowseMode();
    if (current_ <= 0) {
        bof_ = true;
        if (visible_.empty()) eof_ = true;
        return;
    }
    MoveTo(current_ - 1, false, false);
}

bool TTable::Eof() const { return !Active() || eof_; }
bool TTable::Bof() const { return !Active() || bof_; }

int TTable::RecNo() const {
    CheckActive();
    if (state_ == dsInsert || current_ < 0) return -1;
    // Numbers count from 1 and skip deleted records, so they are not physical positions in the
    // file. A record being inserted has no number yet and gives -1.
    return current_ + 1;
}

void TTable::SetRecNo(int recNo) {
    CheckBrowseMode();
    if (visible_.empty()) return;
    // Numbers out of range go to the nearest end: with 3 records, 0 selects the first and 7 the
    // third.
    int i = std::clamp(recNo, 1, static_cast<int>(visible_.size())) - 1;
    MoveTo(i, false, false);
}

int TTable::RecordCount() const {
    CheckActive();
    return static_cast<int>(visible_.size());
}

TField& TTable::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        throw sys::EListError("List index out of bounds (" + sys::IntToStr(index) + ")");
    return *fields_[static_cast<size_t>(index)];
}

TField* TTable::FindField(const std::string& name) const {
    for (const auto& f : fields_)
        if (sys::AnsiSameText(f->def_.Name, name)) return f.get();
    return nullptr;
}

TField& TTable::FieldByName(const std::string& name) const {
    TField* f = FindField(name);
    if (!f) throw EDatabaseError("Поле '" + name + "' не найдено в таблице " + Ident());
    return *f;
}

std::string TTable::DisplayTextAt(int row, int fieldIndex) const {
    CheckActive();
    const TField& f = Fields(fieldIndex);
    const int count = static_cast<int>(visible_.size());
    // While inserting, the unsaved record is shown as an extra row after the last one. RecordCount
    // does not include it.
    const bool newRow = state_ == dsInsert && row == count;
    if ((row < 0 || row >= count) && !newRow)
        throw sys::EListError("List index out of bounds (" + sys::IntToStr(row) + ")");
    // The row being edited comes from the buffer through the field; the others are read from the
    // file without moving the cursor.
    if (newRow || (state_ == dsEdit && row == current_)) return f.AsString();
    const std::string rec = ReadRecord(visible_[static_cast<size_t>(row)]);
    return TextOf(f.def_, rec.substr(static_cast<size_t>(offsets_[static_cast<size_t>(fieldIndex)]),
                                      static_cast<size_t>(f.def_.Size)));
}

// ---- TTable: changes ------------------------------------------------------

void TTable::SetState(TDataSetState s) {
    if (state_ == s) return;
    state_ = s;
    NotifyState();
}

void TTable::Append() {
    CheckBrowseMode();
    CheckCanModify();
    // Remembers where Cancel should return. The cursor index itself stays as it was during the
    // insert, which is why RecNo and FieldRaw test the state first.
    insertReturn_ = current_;
    buffer_.assign(static_cast<size_t>(recordLength_), ' ');
    modified_ = false;
    bof_ = false;
    eof_ = true;
    SetState(dsInsert);
    NotifyDataSet();
}

// Records are added only at the end of the file, so inserting in the middle is the same as
// appending.
void TTable::Insert() { Append(); }

void TTable::Edit() {
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    CheckCanModify();
    // With no record to edit, editing starts a new one, and the state becomes dsInsert rather than
    // dsEdit.
    if (visible_.empty()) return Append();
    // The buffer is filled before the state changes, because SetState notifies controls and their
    // reads then come from the buffer.
    buffer_ = CurrentRecord();
    modified_ = false;
    SetState(dsEdit);
}

void TTable::Post() {
    CheckActive();
    if (state_ != dsEdit && state_ != dsInsert) return;
    // Controls holding typed text put it into the record first.
    NotifyUpdateData();
    // Checked again because a control's handler may have posted or cancelled the record in the
    // meantime.
    if (state_ != dsEdit && state_ != dsInsert) return;
    const bool inserting = state_ == dsInsert;
    // Byte 0 is the deletion mark, and a blank there means the record is in use.
    buffer_[0] = ' ';
    int physical = inserting ? -1 : visible_[static_cast<size_t>(current_)];
    if (Durable) {
        physical = WriteWhole(physical, buffer_);
    } else {
        IoWatch io;
        if (inserting) {
            AdoptFileRecordCount();
            // Writing at the number equal to the record count makes shapelib append, so the count
            // has to be brought up to date first.
            physical = DBFGetRecordCount(H(handle_));
        }
        const int ok = DBFWriteTuple(H(handle_), physical, buffer_.data());
        DBFUpdateHeader(H(handle_));  // also writes the record out now
        H(handle_)->bUpdated = 0;     // written: closing must not rewrite the header later
        // Thrown before the state and buffer change, so the typed record is still there to be
        // posted again or cancelled.
        if (!ok || io.Failed()) throw EDatabaseError("Не удалось записать запись в таблицу " + Shown(FileName()));
    }
    if (inserting) {
        visible_.push_back(physical);
        current_ = static_cast<int>(visible_.size()) - 1;
    }
    modified_ = false;
    bof_ = eof_ = false;
    SetState(dsBrowse);
    NotifyDataSet();
    // Runs last, when the table is back in browse state and controls are up to date, so the
    // callback may move the cursor or start another edit.
    if (AfterPost) AfterPost();
}

void TTable::Cancel() {
    CheckActive();
    if (state_ == dsInsert) {
        // Returns to the record that was current before the insert, kept within the list. If there
        // was none but records exist, the first one is taken.
        current_ = std::min(insertReturn_, static_cast<int>(visible_.size()) - 1);
        if (current_ < 0 && !visible_.empty()) current_ = 0;
        bof_ = eof_ = visible_.empty();
    } else if (state_ != dsEdit) {
        return;
    }
    modified_ = false;
    buffer_.clear();
    SetState(dsBrowse);
    NotifyDataSet();
}

void TTable::Delete() {
    CheckActive();
    // A record being inserted is not in the file yet, so deleting it just means dropping it.
    if (state_ == dsInsert) return Cancel();
    if (visible_.empty() || current_ < 0) throw EDatabaseError("Таблица " + Ident() + " пуста: удалять нечего");
    CheckCanModify();
    // Unsaved changes to the record are discarded, not posted, as the record is about to go.
    if (state_ == dsEdit) {
        modified_ = false;
        buffer_.clear();
        SetState(dsBrowse);
    }
    const int physical = visible_[static_cast<size_t>(current_)];
    if (Durable) {
        std::string record = ReadRecord(physical);
        // Deleting only sets the mark in byte 0. The record stays in the file, so the physical
        // numbers held in visible_ for the others remain valid.
        record[0] = '*';
        WriteWhole(physical, record);
    } else {
        IoWatch io;
        const int ok = DBFMarkRecordDeleted(H(handle_), physical, 1);
        DBFUpdateHeader(H(handle_));
        H(handle_)->bUpdated = 0;
        if (!ok || io.Failed()) throw EDatabaseError("Не удалось удалить запись таблицы " + Shown(FileName()));
    }
    visible_.erase(visible_.begin() + current_);
    // The cursor index now stands on the record that followed. If the deleted one was last it
    // steps back, and after the only record it becomes -1.
    if (current_ >= static_cast<int>(visible_.size())) current_ = static_cast<int>(visible_.size()) - 1;
    bof_ = eof_ = visible_.empty();
    NotifyDataSet();
}

void TTable::Refresh() {
    CheckBrowseMode();
    // The position is remembered as a physical number, since cursor indexes shift when other
    // objects add or delete records.
    const int physical = current_ >= 0 ? visible_[static_cast<size_t>(current_)] : -1;
    try {
        CloseHandle();
        OpenHandle(!ReadOnly);
        LoadStructure();
        ScanRecords();
    } catch (...) {
        try { CloseHandle(); } catch (...) {}
        state_ = dsInactive;
        visible_.clear();
        current_ = -1;
        NotifyActive();
        throw;
    }
    // Finds the same record or, if it has been deleted, the next one. Coming from record 2, a new
    // list of 0 and 5 gives index 1, which is record 5. Past the end the last record is taken.
    auto it = std::lower_bound(visible_.begin(), visible_.end(), physical);
    if (visible_.empty()) current_ = -1;
    else if (it == visible_.end()) current_ = static_cast<int>(visible_.size()) - 1;
    else current_ = static_cast<int>(it - visible_.begin());
    bof_ = eof_ = visible_.empty();
    NotifyDataSet();
}

void TTable::EmptyTable() {
    const std::string path = FileName();
    const bool wasActive = Active();
    std::vector<TFieldDef> defs;
    std::string codePage;
    if (wasActive) {
        CheckCanModify();
        if (state_ == dsEdit || state_ == dsInsert) Cancel();
        // The definitions and the code page are copied while the handle is open, because the new
        // file is built from them after it closes. The handle must close before the lock test, as
        // its own shared lock would look like another writer.
        defs = FieldDefs.Items();
        codePage = CodePageForCopy(H(handle_));
        CloseHandle();
    } else {
        if (!sys::FileExists(path)) throw EDatabaseError("Таблица не найдена: " + Shown(path));
        const std::string native = NativeFile();
        IoWatch io;
        g_redirect = native;
        DBFHandle h = DBFOpenLL(native.c_str(), "rb", Hooks());
        g_redirect.clear();
        if (!h) throw EDatabaseError("Не удалось открыть таблицу " + Shown(path));
        defs = ReadDefs(h);
        codePage = CodePageForCopy(h);
        DBFClose(h);
    }
    std::exception_ptr failure;
    try {
        // Another table object writing the file would lose its records.
        if (!NoOtherWriter(NativeFile()))
            throw ETableLocked("Таблица " + Shown(path) + " открыта в другом окне или в другой программе: закройте ее там и "
                               "повторите");
        WriteEmptyFile(NativeFile(), path, defs, codePage, Durable);
    } catch (...) {
        // The error is held back so that a table that was open is reopened first, then thrown at
        // the end.
        failure = std::current_exception();
    }
    if (wasActive) {
        OpenHandle(!ReadOnly);
        LoadStructure();
        ScanRecords();
        if (failure) {
            // After a failure the cursor keeps its place as far as the reloaded list allows, while
            // success starts afresh on the empty table.
            current_ = std::min(current_, static_cast<int>(visible_.size()) - 1);
        } else {
            current_ = visible_.empty() ? -1 : 0;
            bof_ = eof_ = visible_.empty();
        }
        NotifyDataSet();
    }
    if (failure) std::rethrow_exception(failure);
}

void TTable::CreateTable() {
    if (Active()) throw EDatabaseError("Таблица " + Ident() + " открыта: создать её заново нельзя");
    if (TableName.empty()) throw EDatabaseError("Не указано имя таблицы");
    // A file already at this path is replaced by the empty table; its existence is not checked.
    WriteEmptyFile(NativeFile(), FileName(), FieldDefs.Items(), "LDID/201", Durable);
}

// ---- notifications -------------------------------------------------------

void TTable::NotifyActive() {
    // Goes through a copy of the list, as a handler may attach or detach data sources during the
    // loop. The other notifications do the same.
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->Dispatch(TDataSource::Event::Active, nullptr);
}
void TTable::NotifyDataSet() {
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->Dispatch(TDataSource::Event::DataSet, nullptr);
}
void TTable::NotifyScroll() {
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->Dispatch(TDataSource::Event::Scroll, nullptr);
}
void TTable::NotifyRecord(TField* field) {
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->Dispatch(TDataSource::Event::Record, field);
}
void TTable::NotifyState() {
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->Dispatch(TDataSource::Event::State, nullptr);
}
void TTable::NotifyUpdateData() {
    for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->Dispatch(TDataSource::Event::UpdateData, nullptr);
}

// ---- TDataSource and TDataLink ---------------------------------------------

TDataSource::~TDataSource() {
    // Links are told that the table is gone while they are still attached. Only then are their
    // pointers cleared, so that their destructors do not reach into this object.
    SetDataSet(nullptr);
    for (TDataLink* l : links_) l->source_ = nullptr;
}

void TDataSource::SetDataSet(TTable* table) {
    if (table_ == table) return;
    if (table_) {
        auto& v = table_->sources_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    table_ = table;
    if (table_) table_->sources_.push_back(this);
    // Sent after both lists and pointers are in order, so handlers that ask for DataSet get the
    // new table.
    Dispatch(Event::Active, nullptr);
}

void TDataSource::Dispatch(Event e, TField* field) {
    for (TDataLink* l : std::vector<TDataLink*>(links_)) {
        // A handler may destroy or detach other links, which removes them from links_. The copy
        // still holds their pointers, so each is looked up in the live list before it is called.
        // Links added meanwhile wait for the next event.
        if (std::find(links_.begin(), links_.end(), l) == links_.end()) continue;
        switch (e) {
            case Event::Active: l->ActiveChanged(); break;
            case Event::DataSet: l->DataSetChanged(); break;
            case Event::Scroll: l->DataSetScrolled(); break;
            case Event::Record: l->RecordChanged(field); break;
            case Event::State: l->EditingChanged(); break;
            case Event::UpdateData: l->UpdateData(); break;
        }
    }
}

TDataLink::~TDataLink() {
    if (source_) {
        auto& v = source_->links_;
        // Removes itself directly instead of calling SetDataSource(nullptr), which would call
        // ActiveChanged when the derived part of the object is already destroyed.
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void TDataLink::SetDataSource(TDataSource* ds) {
    if (source_ == ds) return;
    if (source_) {
        auto& v = source_->links_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    source_ = ds;
    if (source_) source_->links_.push_back(this);
    // Calls this link alone rather than dispatching through the source, whose other links have
    // seen no change.
    ActiveChanged();
}

TTable* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

bool TDataLink::LinkActive() const {
    TTable* t = DataSet();
    return t && t->Active();
}

}  // namespace db
