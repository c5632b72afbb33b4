/*
 * Walks the patient registry folder by folder and offers every patient to the counters, once per
 * period they asked for. TPatientWalk::Run builds a TPatient per folder, whose getters read a card
 * file at the first request, mostly through ReadText, and keep the outcome, failures included, so
 * that many counters and periods share one read. A damaged record does not stop the walk:
 * SkipRecord and SkipPatient turn it into notes and counts in the common TWalkTally. What the
 * getters return by pointer, reference or view belongs to the patient and ends with it.
 */
#include "tallyscope/reports/patient_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/record_items.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

// A relative path read from an index file is used only when every part of
// it is a plain name, so that no line leads out of the patient folder.
bool IsPlainRelativePath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    // The loop runs one step past the last character, so that the final part is tested like the
    // others. In "a\..\b" the second part is ".." and the path is refused; a leading, doubled or
    // trailing separator gives a part of length 0 and is refused too.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\' && path[i] != '/') continue;
        const size_t n = i - start;
        if (n == 0 || (n == 1 && path[start] == '.') || (n == 2 && path[start] == '.' && path[start + 1] == '.'))
            return false;
        start = i + 1;
    }
    return true;
}

// The whole file at Path, relative to the folder Dir is open on (or a whole
// path with AT_FDCWD); false when it cannot be opened or read. The walk
// opens each patient folder once and names its files from there, so that
// no read resolves the whole path again.
bool ReadNative(int dir, const char* path, std::string& out, int& error) {
    const int fd = ::openat(dir, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    out.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read broken off by a signal is no fault of the file and is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The reason is saved before the file is closed, because close may set errno itself.
            // ReadText decides by this value whether a second try makes sense.
            error = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

// Raised before use, so the first patient has serial 1 and 0 can mean "none yet" for a counter
// that remembers the last patient. Each thread counts for itself, so serials may be compared only
// within one thread.
thread_local unsigned long long g_patientSerial = 0;

// The two-digit rule as a table, brought up to date once per patient (the
// clock is read once, not once per date).
thread_local double g_yearsDay = -1;
// The full year for each two-digit one. It holds zeros until RefreshYearTable has run on this
// thread, and ParseIndexDate does not check that, so a refresh must come before the first date.
thread_local int g_years[100];

void RefreshYearTable() {
    const double today = sys::Date();
    // The table is rebuilt only when the day has changed since this thread last filled it; the
    // starting value -1 makes the first call fill it.
    if (today == g_yearsDay) return;
    for (int yy = 0; yy < 100; ++yy) g_years[yy] = sys::ExpandTwoDigitYear(yy);
    g_yearsDay = today;
}

// Index dates are short dates "dd.mm.yy" as a rule: those are read here
// through the table, others by the general conversion.
bool ParseIndexDate(const std::string& text, sys::TDateTime& out) {
    auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // For "05.03.24" this gives day 5, month 3 and entry 24 of the year table. A text of this
    // shape with an impossible day, such as "31.02.24", is refused at once and does not go on to
    // the general conversion.
    if (text.size() == 8 && text[2] == '.' && text[5] == '.' && digit(0) && digit(1) && digit(3) && digit(4) &&
        digit(6) && digit(7)) {
        const int d = (text[0] - '0') * 10 + (text[1] - '0');
        const int m = (text[3] - '0') * 10 + (text[4] - '0');
        const int y = g_years[(text[6] - '0') * 10 + (text[7] - '0')];
        if (!sys::IsValidDate(y, m, d)) return false;
        out = sys::EncodeDate(y, m, d);
        return true;
    }
    return sys::TryStrToDate(text, out);
}

// "ii_<digits>_.txt": the study type number, or -1.
int StudyFileNumber(const std::string& upperName) {
    const std::string head = "II_", tail = "_.TXT";
    // Expects the name already in upper case. "II_12_.TXT" gives 12, while "II__.TXT" has nothing
    // between head and tail and gives -1. At most four digits are taken, so the conversion cannot
    // overflow.
    if (upperName.size() <= head.size() + tail.size()) return -1;
    if (upperName.compare(0, head.size(), head) != 0) return -1;
    if (upperName.compare(upperName.size() - tail.size(), tail.size(), tail) != 0) return -1;
    const std::string digits = upperName.substr(head.size(), upperName.size() - head.size() - tail.size());
    if (digits.empty() || digits.size() > 4) return -1;
    for (char c : digits)
        if (c < '0' || c > '9') return -1;
    return sys::StrToInt(digits);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

bool ReadFileAt(int dir, const char* path, std::string& out, int& error) { return ReadNative(dir, path, out, error); }

void TWalkTally::Add(const TWalkTally& other) {
    // The counts are added in full, but notes only up to the limit, so the totals can exceed the
    // notes listed. Add a tally once its patients are finished: a note they extend later is not
    // changed in the copy made here.
    folders += other.folders;
    patients += other.patients;
    skippedPatients += other.skippedPatients;
    skippedRecords += other.skippedRecords;
    for (const std::string& note : other.notes)
        if (static_cast<int>(notes.size()) < kMaxNotes) notes.push_back(note);
}

namespace {

// The first CR or LF from P on, or End: sixteen bytes at a time where the
// processor compares them so.
const char* FindLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    // Blocks are loaded only while sixteen whole bytes remain, so nothing is read beyond the end;
    // the plain loop below does the rest. Bit i of hits stands for byte i: a CR at byte 5 and an
    // LF at byte 6 set bits 5 and 6, and counting the trailing zeros gives 5. That count is
    // undefined for 0, hence the test.
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (hits) return p + __builtin_ctz(static_cast<unsigned>(hits));
        p += 16;
    }
#endif
    while (p < end && *p != '\n' && *p != '\r') ++p;
    return p;
}

}  // namespace

TRecordLines::TRecordLines(std::string text) : text_(std::move(text)) {
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* p = begin;
    while (p < end) {
        const char* q = FindLineEnd(p, end);
        // Lines are kept as offset and length, which stay right when the text moves in memory, as
        // pointers would not. "a\r\nb" gives (0,1) and (3,1), and a break at the very end of the
        // text adds no empty last line.
        lines_.emplace_back(static_cast<size_t>(p - begin), static_cast<size_t>(q - p));
        // CR LF is one break. Taken as two, it would add an empty line after each real one and
        // upset the line numbers by which the date and path files are matched.
        if (q < end && *q == '\r' && q + 1 < end && q[1] == '\n') ++q;
        p = q + 1;
    }
}

// ---------------------------------------------------------------- the patient

TPatient::TPatient(const std::string& registry, const std::string& name, TWalkTally* tally)
    : registry_(registry), name_(name), folder_(registry + "\\" + name), serial_(++g_patientSerial), tally_(tally) {
    // Must run before any getter parses a date, since ParseIndexDate uses the year table as it
    // finds it.
    RefreshYearTable();
}

std::string TPatient::Shown(const std::string& relative) const {
    // Shortens the path for the notes by cutting off the data root, compared without regard to
    // letter case. A folder outside the root is shown whole.
    std::string where = folder_;
    const std::string root = DataRoot() + "\\";
    if (where.size() > root.size() && sys::AnsiSameText(where.substr(0, root.size()), root))
        where = where.substr(root.size());
    where = sys::ReplaceAll(where, "/", "\\");
    return relative.empty() ? where : where + "\\" + relative;
}

void TPatient::ListFolder() {
    if (listed_) return;
    // Set before the attempt, so a folder that cannot be opened is tried only once per patient.
    // Its file list then stays empty and HasFile answers false for every name.
    listed_ = true;
    // The walk names the folder on disk from its listing; a folder made
    // otherwise, or one that name does not open, is looked up.
    int fd = native_.empty() ? -1 : ::open(native_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        native_ = sys::NativePath(folder_);
        fd = native_.empty() ? -1 : ::open(native_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) return;
    dirFd_ = fd;  // kept open for the reads, closed with the patient
    files_.reserve(64);  // a card folder holds some 50 files
    // The entries in batches into one buffer of the walk's own, without the
    // allocation a directory stream makes for every folder.
    thread_local std::vector<char> buffer(32768);
    for (;;) {
        const ssize_t n = ::getdents64(fd, buffer.data(), buffer.size());
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer.data() + at);
            // The position moves on before any of the continues below; otherwise a skipped entry
            // would be looked at for ever. Entries differ in length, so the step is the one the
            // entry itself names.
            at += e->d_reclen;
            unsigned char type = e->d_type;
            // Some file systems do not report the type in the listing, and the file itself is
            // asked then. Links are not followed, so a link is not taken for a regular file and
            // stays out of the list like a subfolder.
            if (type == DT_UNKNOWN) {
                struct stat st;
                if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
                type = S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            if (type != DT_REG) continue;
            // Most names are plain ASCII, the same in both encodings.
            const char* raw = e->d_name;
            bool ascii = true;
            for (const char* c = raw; *c && ascii; ++c) ascii = static_cast<unsigned char>(*c) < 0x80;
            // Each pair holds the upper-cased name in the program's encoding, for lookups, and the
            // raw name on disk, for opening the file.
            files_.emplace_back(sys::AnsiUpperCase(ascii ? std::string(raw) : sys::Utf8ToCp1251(raw)), raw);
        }
    }
}

const std::string* TPatient::OnDisk(const std::string& fileName) const {
    // A folder's few dozen names are looked at in turn: cheaper than sorting
    // them for every patient, when most lookups are settled by the length.
    const std::string key = sys::AnsiUpperCase(fileName);
    // Two names may differ only in letter case. The smaller in byte order wins, "D.TXT" before
    // "d.txt", so the choice does not depend on the order in which the folder lists them. The
    // result points into the file list and needs ListFolder to have run.
    const std::string* found = nullptr;
    for (const auto& [upper, onDisk] : files_)
        if (upper.size() == key.size() && upper == key && (!found || onDisk < *found)) found = &onDisk;
    return found;
}

TPatient::~TPatient() {
    if (dirFd_ >= 0) ::close(dirFd_);
}

bool TPatient::HasFile(const std::string& fileName) {
    ListFolder();
    return OnDisk(fileName) != nullptr;
}

std::optional<std::string> TPatient::ReadText(const std::string& relative, bool noteFault, bool noteMissing) {
    ListFolder();
    // Logged before the attempt, so the log also has the files that could not be read.
    if (readLog) readLog->push_back(folder_ + "\\" + relative);
    std::string text;
    int error = 0;
    // A file of the folder by its name on disk; an entry's record by its
    // path, resolved as written only when that fails (letter case).
    const bool inFolder = relative.find_first_of("\\/") == std::string::npos;
    const std::string* own = inFolder ? OnDisk(relative) : nullptr;
    std::string native;
    if (own) {
        native = *own;
    } else {
        native = sys::Cp1251ToUtf8(relative);
        for (char& c : native)
            if (c == '\\') c = '/';
    }
    // Without an open folder the name is made a whole path, which needs no folder to start from.
    if (dirFd_ < 0 && !native_.empty()) native = native_ + "/" + native;
    const int at = dirFd_ >= 0 ? dirFd_ : AT_FDCWD;
    bool read = !native_.empty() && ReadNative(at, native.c_str(), text, error);
    bool missing = false;
    // The slower lookup is tried only for a path that was not found as written and did not come
    // from the listing. If that fails as well, the file's existence tells a missing one from one
    // that is there but unreadable.
    if (!read && !own && error == ENOENT) {
        try {
            text = sys::ReadFileBytes(folder_ + "\\" + relative);
            read = true;
        } catch (const std::exception&) {
            missing = !sys::FileExists(folder_ + "\\" + relative);
        }
    }
    if (!read) {
        // A missing file is told only if the caller wants it. EntryLines does not, so an entry
        // without d.txt passes in silence, while one that exists and fails to read is noted.
        if (noteFault && (noteMissing || !missing)) SkipRecord(Shown(relative) + ": файл не читается");
        return std::nullopt;
    }
    // A line longer than any the workstation writes is damage: the file is
    // skipped whole rather than read slowly and counted wrong.
    if (const size_t line = sys::FirstOverlongLine(text)) {
        // This note does not depend on noteFault: damage of this kind is told to every caller.
        SkipRecord(Shown(relative) + ", строка " + sys::IntToStr(static_cast<long long>(line)) +
                   ": длиннее 1 МБ, файл повреждён");
        return std::nullopt;
    }
    return text;
}

namespace {

// The file a note names: its text before the line number or the reason.
std::string NotedFile(const std::string& what) {
    size_t at = what.find(", строка ");
    // The name ends at whichever mark comes first. A mark that is not there gives npos, the
    // largest value, so the smaller of the two is the one found: "db_1_.txt, строка 3: ..." yields
    // "db_1_.txt".
    at = std::min(at, what.find(": "));
    return at == std::string::npos ? what : what.substr(0, at);
}

}  // namespace

void TPatient::SkipRecord(const std::string& what) {
    // Several counters and periods can run into the same fault. A text already seen is dropped
    // here, or it would be counted again as a further fault of the file.
    if (!noted_.insert(what).second) return;
    // One note per file: the doctor mends a file, and the first fault
    // leads him to it; the rest are counted on its note.
    TFileNote& file = filesNoted_[NotedFile(what)];
    // Three different faults in one file leave one note, the first fault's text followed by a 2
    // for the others, and raise skippedRecords by 1. The index is tested because the note list may
    // have been full when the first fault came; the file is then counted but has no note to
    // extend.
    if (!file.text.empty()) {
        ++file.more;
        if (tally_ && file.index >= 0)
            tally_->notes[static_cast<size_t>(file.index)] =
                file.text + " (и ещё в этом файле: " + sys::IntToStr(file.more) + ")";
        return;
    }
    file.text = what;
    if (!tally_) return;
    ++tally_->skippedRecords;
    if (static_cast<int>(tally_->notes.size()) < TWalkTally::kMaxNotes) {
        file.index = static_cast<int>(tally_->notes.size());
        tally_->notes.push_back(what);
    }
}

void TPatient::SkipPatient(const std::string& why) {
    // Only the first reason is kept, so a patient is counted as skipped once however many counters
    // give him up.
    if (skipped_) return;
    skipped_ = true;
    if (!tally_) return;
    ++tally_->skippedPatients;
    const std::string note = Shown("") + ": " + why;
    if (static_cast<int>(tally_->notes.size()) < TWalkTally::kMaxNotes) tally_->notes.push_back(note);
}

const sys::TStringList* TPatient::Medcart() {
    if (!medcartRead_) {
        // Marked as read before the attempt: a card that is missing, unreadable or empty gives
        // null from then on, without another read or another note.
        medcartRead_ = true;
        if (HasFile("ambcart.txt")) {
            if (std::optional<std::string> text = ReadText("ambcart.txt", true)) {
                sys::TStringList lines;
                lines.SetText(*text);
                if (lines.Count() == 0 || lines[0].empty()) {
                    SkipRecord(Shown("ambcart.txt") + ": файл пуст");
                } else {
                    medcart_ = std::make_unique<sys::TStringList>();
                    common::SplitMedcart(lines, *medcart_);
                }
            }
        }
    }
    return medcart_.get();
}

void TPatient::ReadBirth() {
    if (birthRead_) return;
    birthRead_ = true;
    const sys::TStringList* card = Medcart();
    // The fault is only remembered here. BirthDate tells it, once, when a counter really needs the
    // date; NotBornBy uses the same result and stays silent.
    if (!card) return;  // no card, or one its reader told of
    const std::string& text = (*card)[common::medcart::kBirthDate];
    if (sys::Trim(text).empty() || text == common::kNoShortDate)
        birthFault_ = "в карте не указана дата рождения";
    else if (!sys::TryStrToBirthDate(text, birth_))
        birthFault_ = "дата рождения " + Quoted(text) + " не читается";
    else
        birthOk_ = true;
}

bool TPatient::BirthDate(sys::TDateTime& out) {
    ReadBirth();
    if (!birthOk_ && !birthFault_.empty() && !birthNoted_) {
        birthNoted_ = true;
        SkipRecord(Shown("ambcart.txt") + ": " + birthFault_);
    }
    // The output is set even when the result is false, so the caller must test the result before
    // using the date.
    out = birth_;
    return birthOk_;
}

bool TPatient::NotBornBy(sys::TDateTime day) {
    ReadBirth();
    // True only for a birth date that was read and lies too late. A patient whose date is missing
    // or unreadable gets false and is not ruled out by this test.
    return birthOk_ && !BornBy(birth_, day);
}

int TPatient::Sex() {
    const sys::TStringList* card = Medcart();
    return CardSex(card ? (*card)[common::medcart::kSex] : std::string());
}

const sys::TStringList* TPatient::StatExtra(int minLines) {
    if (!statRead_) {
        statRead_ = true;
        if (HasFile("ambcart2.txt")) {
            if (std::optional<std::string> text = ReadText("ambcart2.txt", true)) {
                auto lines = std::make_unique<sys::TStringList>();
                lines->SetText(*text);
                // The real number of lines is kept before the padding, because the minimum is
                // tested against it on every call. A file of 10 lines gives null and a note to a
                // caller that needs 12, and the padded list to one that needs 8.
                statLines_ = lines->Count();
                while (lines->Count() < common::statextra::kLineCount) lines->Add("");
                stat_ = std::move(lines);
            }
        }
    }
    if (stat_ && statLines_ < minLines) {
        SkipRecord(Shown("ambcart2.txt") + ": строк " + sys::IntToStr(statLines_) + " вместо " +
                   sys::IntToStr(minLines) + " (старый формат)");
        return nullptr;
    }
    return stat_.get();
}

const std::vector<sys::TStringList>& TPatient::DispensaryDiseases() {
    if (!dispensaryRead_) {
        dispensaryRead_ = true;
        if (HasFile("ambcart1.txt")) {
            if (std::optional<std::string> text = ReadText("ambcart1.txt", true)) {
                const std::vector<std::string> lines = sys::SplitLines(*text);
                for (size_t i = 0; i < lines.size(); ++i) {
                    if (lines[i].empty()) continue;
                    sys::TStringList fields;
                    common::SplitString("&", lines[i], fields);
                    // The line must reach at least the diagnosis code. Fields missing after it are
                    // filled with empty ones, so every field index below kFieldCount can be read.
                    // The number in the note counts empty lines too, to match the file.
                    if (fields.Count() <= common::dispensary::kCode) {
                        SkipRecord(Shown("ambcart1.txt") + ", строка " + sys::IntToStr(static_cast<long long>(i) + 1) +
                                   ": нет кода диагноза");
                        continue;
                    }
                    while (fields.Count() < common::dispensary::kFieldCount) fields.Add("");
                    dispensary_.push_back(std::move(fields));
                }
            }
        }
    }
    return dispensary_;
}

const std::vector<TIndexEntry>* TPatient::IndexDates(int type) {
    auto found = dates_.find(type);
    if (found != dates_.end()) return found->second ? &*found->second : nullptr;
    // The empty slot is made before the checks, so each early return leaves a remembered null and
    // the next call does not touch the disk.
    std::optional<std::vector<TIndexEntry>>& slot = dates_[type];
    const std::string name = "db_" + sys::IntToStr(type) + "_.txt";
    if (!HasFile(name)) return nullptr;
    std::optional<std::string> text = ReadText(name, true);
    if (!text) return nullptr;
    const TRecordLines lines(std::move(*text));
    std::vector<TIndexEntry> entries;
    entries.reserve(static_cast<size_t>(lines.Count()));
    for (int j = 0; j < lines.Count(); ++j) {
        TIndexEntry e;
        e.line = j;
        e.dateText = lines[j];
        const std::string& line = e.dateText;
        // An entry saved without a date: no visit of any day, nothing to mend.
        if (line == "00.00.00" || line == common::kNoShortDate || BlankText(line)) continue;
        if (!ParseIndexDate(line, e.date)) {
            SkipRecord(Shown(name) + ", строка " + sys::IntToStr(e.line + 1) + ": " + Quoted(line) + " не дата");
            continue;
        }
        entries.push_back(std::move(e));
    }
    slot = std::move(entries);
    return &*slot;
}

const std::vector<TIndexEntry>* TPatient::Index(int type) {
    auto found = indexes_.find(type);
    if (found != indexes_.end()) return found->second ? &*found->second : nullptr;
    std::optional<std::vector<TIndexEntry>>& slot = indexes_[type];
    const std::string name = "d_b_" + sys::IntToStr(type) + "_.txt";
    if (!HasFile(name)) return nullptr;
    // The dates lead and the path file is looked up by line, so a path whose line has no usable
    // date is never reached here. Both files are needed; without either there is no index.
    const std::vector<TIndexEntry>* dated = IndexDates(type);
    if (!dated) return nullptr;
    const TRecordLines* paths = PathLines(type);
    if (!paths) return nullptr;
    std::vector<TIndexEntry> entries;
    entries.reserve(dated->size());
    for (const TIndexEntry& d : *dated) {
        const std::string_view path = (*paths)[d.line];
        if (d.line >= paths->Count() || !IsPlainRelativePath(path)) {
            SkipRecord(Shown(name) + ", строка " + sys::IntToStr(d.line + 1) + ": нет пути записи");
            continue;
        }
        TIndexEntry e = d;
        e.path = path;
        entries.push_back(std::move(e));
    }
    slot = std::move(entries);
    return &*slot;
}

const std::vector<TIndexEntry>* TPatient::NextVisits(int kind) {
    auto found = nextVisits_.find(kind);
    if (found != nextVisits_.end()) return found->second ? &*found->second : nullptr;
    std::optional<std::vector<TIndexEntry>>& slot = nextVisits_[kind];
    // Takes the lines already matched with their paths and keeps those with a readable date. The
    // line number is carried over, so a note points to the line in the date file.
    const std::vector<TNextVisitEntry>* lines = NextVisitLines(kind);
    if (!lines) return nullptr;
    const std::string dateName = "bd_" + sys::IntToStr(kind) + "_.txt";
    std::vector<TIndexEntry> entries;
    for (const TNextVisitEntry& line : *lines) {
        if (line.dateText.empty() || line.dateText == "  .  .  ") continue;  // no appointment made
        TIndexEntry e;
        e.line = line.line;
        e.dateText = line.dateText;
        if (!ParseIndexDate(e.dateText, e.date)) {
            SkipRecord(Shown(dateName) + ", строка " + sys::IntToStr(e.line + 1) + ": " + Quoted(e.dateText) + " не дата");
            continue;
        }
        e.path = line.path;
        entries.push_back(std::move(e));
    }
    slot = std::move(entries);
    return &*slot;
}

const TRecordLines* TPatient::PathLines(int type) {
    auto found = paths_.find(type);
    if (found == paths_.end()) {
        std::unique_ptr<TRecordLines> lines;
        const std::string name = "d_b_" + sys::IntToStr(type) + "_.txt";
        if (HasFile(name))
            if (std::optional<std::string> text = ReadText(name, true))
                lines = std::make_unique<TRecordLines>(std::move(*text));
        // A missing or unreadable file is stored as null. Index, IndexPath and IndexPathCount
        // share this one read.
        found = paths_.emplace(type, std::move(lines)).first;
    }
    return found->second.get();
}

std::string_view TPatient::IndexPath(int type, int line) {
    // Every failure gives an empty view, so a caller has one thing to test. A view that is not
    // empty points into the text kept by the patient and must not outlive him.
    const TRecordLines* paths = PathLines(type);
    if (!paths) return {};
    const std::string_view path = (*paths)[line];
    // A line that names no entry (an empty one among the cards' paths) is
    // passed over; a dated entry without its path, or a path leading out of
    // the folder, is told.
    if (line >= 0 && line < paths->Count() && BlankText(path)) return {};
    if (line < 0 || line >= paths->Count() || !IsPlainRelativePath(path)) {
        SkipRecord(Shown("d_b_" + sys::IntToStr(type) + "_.txt") + ", строка " + sys::IntToStr(line + 1) +
                   ": нет пути записи");
        return {};
    }
    return path;
}

int TPatient::IndexPathCount(int type) {
    const TRecordLines* paths = PathLines(type);
    return paths ? paths->Count() : 0;
}

sys::TDateTime TPatient::IndexLineDate(int type, int line) {
    // Reads the plain lines, not the entries of IndexDates, so the line number applies directly. A
    // missing file, a line out of range and a text that is no date all give 0; the bad date is not
    // noted here.
    const TRecordLines* dates = FileLines("db_" + sys::IntToStr(type) + "_.txt");
    sys::TDateTime day = 0;
    if (!dates || line < 0 || line >= dates->Count() || !ParseRecordDate(std::string((*dates)[line]), day)) return 0;
    return day;
}

const TRecordLines* TPatient::EntryLines(const std::string& path, int minLines, TShortRecord shortRecord) {
    auto found = texts_.find(path);
    if (found == texts_.end()) {
        std::unique_ptr<TRecordLines> lines;
        // An entry without d.txt was added and never saved: no record yet.
        if (std::optional<std::string> text = ReadText(path + "\\d.txt", true, false))
            lines = std::make_unique<TRecordLines>(std::move(*text));
        found = texts_.emplace(path, std::move(lines)).first;
    }
    const TRecordLines* lines = found->second.get();
    // The length is tested on every call and not stored, so one kept record can serve a caller
    // that needs few lines and be refused to one that needs more.
    if (lines && lines->Count() < minLines) {
        if (shortRecord == TShortRecord::noted)
            SkipRecord(Shown(path + "\\d.txt") + ": строк " + sys::IntToStr(lines->Count()) + " (старый формат)");
        return nullptr;
    }
    return lines;
}

const sys::TStringList* TPatient::EntryRecord(const std::string& path, int minLines, TShortRecord shortRecord) {
    const TRecordLines* lines = EntryLines(path, minLines, shortRecord);
    if (!lines) return nullptr;
    std::unique_ptr<sys::TStringList>& list = records_[path];
    // Built from the kept lines at the first request that passes the length test; later callers
    // get the same list.
    if (!list) {
        list = std::make_unique<sys::TStringList>();
        for (int i = 0; i < lines->Count(); ++i) list->Add(std::string((*lines)[i]));
    }
    return list.get();
}

const std::vector<sys::TStringList>& TPatient::Operations(int minFields) {
    // There is one result list for all callers. A call with another minimum clears and refills it,
    // so a reference from an earlier call then shows the new content; use it before asking with a
    // different number.
    if (operationsMinFields_ && *operationsMinFields_ == minFields) return operations_;
    operationsMinFields_ = minFields;
    operations_.clear();
    if (!HasFile("operation.txt")) return operations_;
    // Read once; a second minimum re-splits the same text.
    static const std::string kName = "operation.txt";
    // The text sits in the same map as the entry records. The leading control character keeps its
    // key apart from any entry path.
    auto cached = records_.find("\x01" + kName);
    if (cached == records_.end()) {
        std::unique_ptr<sys::TStringList> lines;
        if (std::optional<std::string> text = ReadText(kName, true)) {
            lines = std::make_unique<sys::TStringList>();
            lines->SetText(*text);
        }
        cached = records_.emplace("\x01" + kName, std::move(lines)).first;
    }
    if (!cached->second) return operations_;
    const sys::TStringList& lines = *cached->second;
    for (int i = 0; i < lines.Count(); ++i) {
        if (lines[i].empty()) continue;
        sys::TStringList fields;
        common::SplitString("^", lines[i], fields);
        if (fields.Count() < minFields) {
            SkipRecord(Shown(kName) + ", строка " + sys::IntToStr(i + 1) + ": полей " + sys::IntToStr(fields.Count()) + " вместо " +
                       sys::IntToStr(minFields));
            continue;
        }
        operations_.push_back(std::move(fields));
    }
    return operations_;
}

const TRecordLines* TPatient::FileLines(const std::string& fileName) {
    // The key is upper-cased like the file list, so two spellings of a name share one read.
    const std::string key = sys::AnsiUpperCase(fileName);
    auto found = fileLines_.find(key);
    if (found == fileLines_.end()) {
        std::unique_ptr<TRecordLines> lines;
        if (HasFile(fileName))
            if (std::optional<std::string> text = ReadText(fileName, true))
                lines = std::make_unique<TRecordLines>(std::move(*text));
        found = fileLines_.emplace(key, std::move(lines)).first;
    }
    return found->second.get();
}

const std::vector<TNextVisitEntry>* TPatient::NextVisitLines(int type) {
    auto found = nextVisitLines_.find(type);
    if (found != nextVisitLines_.end()) return found->second ? &*found->second : nullptr;
    std::optional<std::vector<TNextVisitEntry>>& slot = nextVisitLines_[type];
    const std::string pathsName = "b_d_" + sys::IntToStr(type) + "_.txt";
    const std::string datesName = "bd_" + sys::IntToStr(type) + "_.txt";
    if (!HasFile(pathsName) || !HasFile(datesName)) return nullptr;
    const TRecordLines* paths = FileLines(pathsName);
    const TRecordLines* dates = FileLines(datesName);
    if (!paths || !dates) return nullptr;
    std::vector<TNextVisitEntry> entries;
    entries.reserve(static_cast<size_t>(paths->Count()));
    for (int j = 0; j < paths->Count(); ++j) {
        const std::string_view path = (*paths)[j];
        if (!IsPlainRelativePath(path)) {
            SkipRecord(Shown(pathsName) + ", строка " + sys::IntToStr(j + 1) + ": нет пути записи");
            continue;
        }
        if (j >= dates->Count()) {
            SkipRecord(Shown(datesName) + ", строка " + sys::IntToStr(j + 1) + ": нет даты следующего посещения");
            continue;
        }
        entries.push_back({j, std::string((*dates)[j]), std::string(path)});
    }
    slot = std::move(entries);
    return &*slot;
}

const std::map<int, sys::TStringList>& TPatient::StudyDates() {
    if (studiesRead_) return studies_;
    studiesRead_ = true;
    ListFolder();
    // In the fixed order of the upper-cased names, so that stray files are
    // told the same way each run.
    std::vector<const std::pair<std::string, std::string>*> family;
    for (const auto& entry : files_)
        if (entry.first.compare(0, 3, "II_") == 0 && sys::ExtractFileExt(entry.first) == ".TXT") family.push_back(&entry);
    std::sort(family.begin(), family.end(), [](const auto* a, const auto* b) { return *a < *b; });
    for (const auto* entry : family) {
        const auto& [upper, onDisk] = *entry;
        // ReadText and the notes expect the program's encoding, so the raw name is converted back
        // first.
        const std::string name = sys::Utf8ToCp1251(onDisk);
        const int k = StudyFileNumber(upper);
        if (k < 0) {
            SkipRecord(Shown(name) + ": посторонний файл");
            continue;
        }
        if (std::optional<std::string> text = ReadText(name, true)) {
            sys::TStringList lines;
            lines.SetText(*text);
            // Names that give the same number share a slot and the later in order replaces the
            // earlier: "II_007_.TXT" sorts before "II_7_.TXT", so the second one stays.
            studies_[k] = std::move(lines);
        }
    }
    return studies_;
}

// ---------------------------------------------------------------- the walk

void TPatientWalk::Ask(TPatientCounter& counter, const std::vector<TWalkPeriod>& periods) {
    // Only the counter's address is kept, so the counter must live until Run has returned.
    asks_.push_back({&counter, periods});
}

TWalkTally TPatientWalk::Run(const std::string& registry, const std::function<void()>& step) {
    TWalkTally tally;
    const std::string native = sys::NativePath(registry);
    for (const sys::DirEntry& entry : sys::ListDir(registry)) {
        if (!entry.isDir) continue;
        // Called before the folder is opened, so an exception thrown by it ends the walk between
        // two patients. The tally gathered so far is lost with it.
        if (step) step();
        ++tally.folders;
        // Lives for one turn of the loop: its cached texts and the open folder are released before
        // the next patient, so the walk's memory does not grow with the registry. A counter must
        // copy whatever it wants to keep.
        TPatient patient(registry, entry.name, &tally);
        if (!native.empty()) patient.native_ = native + "/" + sys::Cp1251ToUtf8(entry.name);
        patient.readLog = readLog;
        // Every folder goes to the reports, which test for the files they
        // need; one without the card (the registry's images) is no patient.
        if (patient.HasFile("ambcart.txt")) ++tally.patients;
        // All counters and periods get the same object with the same serial, which lets a counter
        // work a card out once. Two counters with 12 periods and 1 period make 13 calls per
        // folder.
        for (const TAsk& ask : asks_)
            for (const TWalkPeriod& period : ask.periods) ask.counter->Count(patient, period);
    }
    return tally;
}

std::string PatientRegistryFolder() { return DataRoot() + "\\Client\\Patient"; }

bool ParseRecordDate(const std::string& text, sys::TDateTime& out) {
    // Each patient of a walk brings the table up to date; outside one it is
    // made at the first use.
    if (g_yearsDay < 0) RefreshYearTable();
    return ParseIndexDate(text, out);
}

}  // namespace tallyscope
