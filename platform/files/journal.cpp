// Journalled steps: each change recorded (appended and synced) before it is
// made, so that the next start can put back or finish what a killed program
// left halfway.
#include "platform/files/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/files/file_steps.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "platform/text/text.h"

namespace sys {

namespace {

using Record = TJournalledStep::Record;

const char* const kJournalName = "journal.txt";

std::string StepsFolder() { return ExecutableFolder() + "\\Tmp_keep"; }

// The data root, native: the journal names every path relative to it, so
// that a folder moved or copied between a kill and the next start is put
// back where it now lies, and recovery never acts outside it.
std::string DataRoot() { return NativePath(ExcludeTrailingBackslash(ExecutableFolder())); }

std::string Shown(const std::string& programPath) { return ReplaceAll(programPath, "/", "\\"); }

bool Exists(const std::string& native) {
    struct stat st;
    return ::lstat(native.c_str(), &st) == 0;
}

// Journal fields are "|"-terminated; a field may hold any byte.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '|': out += "\\p"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out + "|";
}

// The fields of one complete line; false when it is not one the journal
// wrote (a line cut off by a power failure is never complete).
bool ParseLine(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    std::string field;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '|') {
            fields.push_back(field);
            field.clear();
        } else if (c == '\\') {
            if (++i >= line.size()) return false;
            const char e = line[i];
            field += e == 'p' ? '|' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
        } else {
            field += c;
        }
    }
    return field.empty() && !fields.empty();
}

// No line of a journal comes near this; a longer one is none of the
// program's, and is not read further.
constexpr size_t kLongestLine = kLongestStoredLine;
// No path the program journals comes near these (the system's own limits).
constexpr size_t kLongestPath = 4095, kLongestName = 255;

// Folder names as they stand on disk, "/"-separated, none empty, "." or
// "..", no leading "/": a path that cannot leave the folder it starts in.
bool IsPlainRelative(const std::string& path) {
    if (path.empty() || path.size() > kLongestPath || path.find('\0') != std::string::npos) return false;
    for (size_t start = 0;;) {
        const size_t end = path.find('/', start);
        const size_t size = (end == std::string::npos ? path.size() : end) - start;
        if (size == 0 || size > kLongestName || (size == 1 && path[start] == '.') ||
            (size == 2 && path[start] == '.' && path[start + 1] == '.'))
            return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// Whether Relative (a plain relative path) leads from the native folder Root
// through no link, its last part included. Each part is looked at without
// following it, from the folder before it, so the walk is linear in the
// path's length; below a part that is missing nothing can be a link.
bool ThroughNoLink(const std::string& root, const std::string& relative) {
    int folder = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    bool ok = true;
    for (size_t start = 0;;) {
        const size_t end = relative.find('/', start);
        const std::string part = relative.substr(start, end == std::string::npos ? std::string::npos : end - start);
        struct stat st;
        if (::fstatat(folder, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = errno == ENOENT || errno == ENOTDIR;
            break;
        }
        if (S_ISLNK(st.st_mode)) {
            ok = false;
            break;
        }
        if (end == std::string::npos || !S_ISDIR(st.st_mode)) break;
        const int next = ::openat(folder, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
        if (folder < 0) {
            ok = false;
            break;
        }
        start = end + 1;
    }
    if (folder >= 0) ::close(folder);
    return ok;
}

// ---- where the steps may change anything

std::mutex g_areasMutex;
TStepAreas g_areas;
bool g_areasSet = false;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether Relative is Folder itself (when Itself) or lies below it; letter
// case aside, as a folder brought over from Windows may spell it.
bool InFolder(const std::string& relative, const std::string& folder, bool itself) {
    if (relative.size() < folder.size()) return false;
    for (size_t i = 0; i < folder.size(); ++i)
        if (LowerAscii(relative[i]) != LowerAscii(folder[i])) return false;
    if (relative.size() == folder.size()) return itself;
    return relative[folder.size()] == '/';
}

// Whether a step whose folder is Step (relative to the data root) may record
// Relative: below the step's own folder, nowhere else in Tmp_keep, and
// elsewhere only in the areas the program named.
bool MayChange(const std::string& relative, const std::string& step) {
    if (InFolder(relative, step, false)) return true;
    if (InFolder(relative, "Tmp_keep", true)) return false;
    std::lock_guard<std::mutex> lock(g_areasMutex);
    if (!g_areasSet) return true;
    for (const std::string& folder : g_areas.workingFolders)
        if (InFolder(relative, folder, true)) return true;
    for (const std::string& registry : g_areas.registries)
        if (InFolder(relative, registry, false)) return true;
    return false;
}

// Native, a path a step of the folder Step (native) may change: a plain
// relative path below the data root Root that the step may record, through
// no link (which could lead out of the root, or into another of its folders).
bool IsChangeable(const std::string& root, const std::string& step, const std::string& native) {
    if (native.size() <= root.size() + 1 || native.compare(0, root.size(), root) != 0 || native[root.size()] != '/')
        return false;
    const std::string relative = native.substr(root.size() + 1);
    return IsPlainRelative(relative) && MayChange(relative, step.substr(root.size() + 1)) &&
           ThroughNoLink(root, relative);
}

// A path of a record relative to the data root; a step never records one
// outside it (it could not be put back in a moved folder), nor one outside
// what it may change.
std::string RelativeInRoot(const std::string& root, const std::string& step, const std::string& native) {
    if (native.size() <= root.size() + 1 || native.compare(0, root.size(), root) != 0 || native[root.size()] != '/' ||
        !IsPlainRelative(native.substr(root.size() + 1)) ||
        !MayChange(native.substr(root.size() + 1), step.substr(root.size() + 1)))
        throw EInOutError("Cannot move \"" + ProgramPathOf(native) + "\"");
    return native.substr(root.size() + 1);
}

std::string RecordLine(const std::string& root, const std::string& step, const Record& r) {
    std::string line = Escape(std::string(1, r.kind));
    if (r.kind != 'D') line += Escape(RelativeInRoot(root, step, r.path));
    if (r.kind != 'D' && r.kind != 'M' && r.kind != 'X') line += Escape(RelativeInRoot(root, step, r.other));
    return line + "\n";
}

// Whether Native is what SetAside and KeepCopy make: an entry of the step's
// folder Step named by its number.
bool IsKeptInStep(const std::string& step, const std::string& native) {
    if (native.size() <= step.size() + 1 || native.compare(0, step.size(), step) != 0 || native[step.size()] != '/')
        return false;
    const std::string name = native.substr(step.size() + 1);
    return name.size() < 10 && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One record line of a journal read back into Records (or Done); false when
// it is not a line the journal writes or a path of it is not one the step
// of the folder Step (native) may change.
bool ReadRecord(const std::string& line, const std::string& root, const std::string& step,
                std::vector<Record>& records, bool& done) {
    std::vector<std::string> fields;
    if (!ParseLine(line, fields) || fields[0].size() != 1) return false;
    const char kind = fields[0][0];
    if (kind == 'D') {
        done = true;
        return fields.size() == 1;
    }
    const bool one = kind == 'M' || kind == 'X', two = std::string("AVCRX").find(kind) != std::string::npos;
    if (!((one && fields.size() == 2) || (two && fields.size() == 3))) return false;
    Record r{kind, root + "/" + fields[1], {}};
    if (!IsChangeable(root, step, r.path)) return false;
    if (kind != 'X' && fields.size() == 3) {
        r.other = root + "/" + fields[2];
        if (!IsChangeable(root, step, r.other)) return false;
        // What is set aside or copied lies in the step's own folder.
        if ((kind == 'A' || kind == 'C') && !IsKeptInStep(step, r.other)) return false;
    }
    records.push_back(r);
    return true;
}

// Writes Text at the end of the open journal and syncs it; raises
// EFCreateError naming the journal when the disk takes it not.
void AppendSynced(int fd, const std::string& text, const std::string& journalShown) {
    bool ok;
    if (detail::WriteFaults()) {
        detail::WriteAll(fd, text.data(), text.size() / 2);  // a full disk: the line is cut off
        ok = false;
    } else {
        ok = detail::WriteAll(fd, text.data(), text.size()) && detail::SyncFile(fd);
    }
    if (!ok) throw EFCreateError("Cannot create file \"" + journalShown + "\"");
}

bool Rename(const std::string& from, const std::string& to) {
    detail::Step("rename", from);
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// The folders whose names the records change, in the journal's order (both
// ends of a move); Temps, when given, gets the temporaries of 'R' records.
std::vector<std::string> FoldersOf(const std::vector<Record>& records, std::vector<std::string>* temps = nullptr) {
    std::vector<std::string> folders;
    for (const Record& r : records) {
        if (r.kind == 'D' || r.kind == 'X') continue;
        folders.push_back(detail::NativeFolderOf(r.path));
        if (r.kind == 'A' || r.kind == 'V' || r.kind == 'C') folders.push_back(detail::NativeFolderOf(r.other));
        if (r.kind == 'R' && temps) temps->push_back(r.path);
    }
    return folders;
}

// Puts back what the records of the step in Folder changed, the newest
// first; false when something could not be put back.
bool UndoRecords(const std::vector<Record>& records, const std::string& folder) {
    const std::string root = DataRoot();
    bool ok = true;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const Record& r = *it;
        // What an earlier change put in place could lead out of the root now.
        if (!IsChangeable(root, folder, r.path) ||
            (r.kind != 'M' && r.kind != 'X' && !IsChangeable(root, folder, r.other))) {
            ok = false;
            continue;
        }
        switch (r.kind) {
            case 'M':
                ok = detail::RemoveNativeTree(r.path) && ok;
                break;
            case 'A':
                // No aside means the move never happened: Path is the original.
                if (Exists(r.other)) {
                    ok = detail::RemoveNativeTree(r.path) && ok;
                    ok = Rename(r.other, r.path) && ok;
                }
                break;
            case 'V':
                if (Exists(r.other) && !Exists(r.path)) ok = Rename(r.other, r.path) && ok;
                break;
            case 'C':
                if (Exists(r.other)) ok = Rename(r.other, r.path) && ok;
                break;
            case 'R':
                if (Exists(r.path)) {
                    detail::Step("remove");
                    ok = ::unlink(r.path.c_str()) == 0 && ok;
                }
                break;
            default:
                break;
        }
    }
    return ok;
}

// The rest of a step recorded done: the temporaries take their places and
// what goes once it is done is moved into the step's Folder (removed in
// place when it cannot be moved). False when something could not be put in
// place or removed (the journal must then stay).
bool FinishRecords(const std::vector<Record>& records, const std::string& folder) {
    const std::string root = DataRoot();
    bool ok = true;
    std::set<std::string> folders;
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if ((r.kind == 'X' || r.kind == 'R') &&
            (!IsChangeable(root, folder, r.path) || (r.kind == 'R' && !IsChangeable(root, folder, r.other)))) {
            ok = false;
            continue;
        }
        if (r.kind == 'X' && Exists(r.path)) {
            // A rename is quick whatever the size: the tree goes with the step's folder.
            if (!Rename(r.path, folder + "/x" + std::to_string(i))) ok = detail::RemoveNativeTree(r.path) && ok;
            folders.insert(detail::NativeFolderOf(r.path));
        }
        if (r.kind != 'R' || !Exists(r.path)) continue;  // a temporary already in place is gone
        ok = Rename(r.path, r.other) && ok;
        folders.insert(detail::NativeFolderOf(r.other));
    }
    for (const std::string& f : folders) detail::SyncFolder(f);
    return ok;
}

// The step's folder goes: what it set aside or copied first, its journal
// last, so that a removal cut off is finished by the next start; then
// Tmp_keep when empty.
void RemoveStepFolder(const std::string& folder) {
    const std::string journal = folder + "/" + kJournalName;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        std::vector<std::string> names;
        if (DIR* d = ::fdopendir(fd)) {
            while (dirent* e = ::readdir(d)) {
                const std::string name = e->d_name;
                if (name != "." && name != ".." && name != kJournalName) names.push_back(name);
            }
            ::closedir(d);
        } else {
            ::close(fd);
        }
        for (const std::string& name : names) detail::RemoveNativeTree(folder + "/" + name);
    }
    detail::Step("remove");
    ::unlink(journal.c_str());
    detail::RemoveNativeTree(folder);
    ::rmdir(detail::NativeFolderOf(folder).c_str());
}

// What a done step set aside can be large (whole cards): it is removed on a
// thread of its own, so that the doctor does not wait for the disk.
class TRemover {
public:
    static TRemover& Instance() {
        // Never destroyed: the thread may outlive main. A forked child has
        // no thread of its parent's: it starts one of its own.
        static TRemover* remover = nullptr;
        static pid_t owner = 0;
        if (remover == nullptr || owner != ::getpid()) {
            remover = new TRemover;
            owner = ::getpid();
        }
        return *remover;
    }
    void Add(const std::string& folder) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!started_) {
            std::thread([this] { Run(); }).detach();
            started_ = true;
        }
        queue_.push_back(folder);
        wake_.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            const std::string folder = queue_.front();
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            RemoveStepFolder(folder);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::string> queue_;
    bool busy_ = false, started_ = false;
};

bool IsNumber(const std::string& name) {
    return !name.empty() && name.size() < 10 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The entries of the native folder Folder, "." and ".." left out, each with
// whether it is a plain folder or a link (looked at without following it);
// false when Folder cannot be opened as a plain folder.
struct TEntry {
    std::string name;
    bool folder = false, link = false;
};
bool ListPlainFolder(const std::string& folder, std::vector<TEntry>& entries) {
    entries.clear();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return false;
    }
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        entries.push_back({name, S_ISDIR(st.st_mode), S_ISLNK(st.st_mode)});
    }
    ::closedir(d);
    return true;
}

// The numbers of the step folders in Tmp_keep (native), ascending; Links,
// when given, gets the numbered entries that are links (no step of the
// program's: a step folder is always a folder of its own).
std::vector<int> StepNumbers(const std::string& steps, std::vector<int>* links = nullptr) {
    std::vector<int> numbers;
    std::vector<TEntry> entries;
    ListPlainFolder(steps, entries);
    for (const TEntry& e : entries) {
        if (!IsNumber(e.name)) continue;
        if (e.folder) numbers.push_back(std::stoi(e.name));
        else if (e.link && links) links->push_back(std::stoi(e.name));
    }
    std::sort(numbers.begin(), numbers.end());
    if (links) std::sort(links->begin(), links->end());
    return numbers;
}

bool IsLink(const std::string& native) {
    struct stat st;
    return ::lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A text for the doctor's eyes, cut short: the journal's heading must stay
// well within a line's length whatever a card's name holds.
std::string Shortened(const std::string& text) {
    constexpr size_t kLongest = 4096;
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

// The journal of the step folder Folder (native) read whole, never through
// a link.
enum class TJournalRead { read, none, unreadable };
TJournalRead ReadJournal(const std::string& folder, std::string& bytes) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return TJournalRead::unreadable;
    const int fd = ::openat(dir, kJournalName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const int error = errno;
    ::close(dir);
    if (fd < 0) return error == ENOENT ? TJournalRead::none : TJournalRead::unreadable;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return TJournalRead::unreadable;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return TJournalRead::read;
}

}  // namespace

// ---- a step

TJournalledStep::TJournalledStep(const std::string& what, const std::string& undone, const std::string& finished,
                                 const std::string& kind) {
    const std::string stepsShown = StepsFolder();
    const std::string steps = NativePath(stepsShown);
    // Steps are kept in a folder of the data root's own, never through a link.
    if (IsLink(steps)) throw EFCreateError("Cannot create folder \"" + stepsShown + "\"");
    if (!Exists(steps)) {
        detail::Step("mkdir");
        if (::mkdir(steps.c_str(), 0777) != 0 && errno != EEXIST)
            throw EFCreateError("Cannot create folder \"" + stepsShown + "\"");
        detail::SyncFolder(detail::NativeFolderOf(steps));
    }
    const std::vector<int> used = StepNumbers(steps);
    for (int n = used.empty() ? 1 : used.back() + 1;; ++n) {
        folder_ = steps + "/" + std::to_string(n);
        detail::Step("mkdir");
        if (::mkdir(folder_.c_str(), 0777) == 0) {
            folderShown_ = stepsShown + "\\" + std::to_string(n);
            break;
        }
        // Tmp_keep may just have been removed with the last step before it.
        if (errno == ENOENT && ::mkdir(steps.c_str(), 0777) == 0) {
            --n;
            continue;
        }
        if (errno != EEXIST) throw EFCreateError("Cannot create folder \"" + stepsShown + "\"");
    }
    detail::SyncFolder(steps);
    const std::string journalShown = folderShown_ + "\\" + kJournalName;
    journal_ = ::open((folder_ + "/" + kJournalName).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    try {
        if (journal_ < 0) throw EFCreateError("Cannot create file \"" + journalShown + "\"");
        AppendSynced(journal_,
                     Escape("T") + Escape(Shortened(what)) + Escape(Shortened(undone)) + Escape(Shortened(finished)) +
                         Escape(Shortened(kind)) + "\n",
                     journalShown);
    } catch (...) {
        if (journal_ >= 0) ::close(journal_);
        journal_ = -1;
        closed_ = true;
        RemoveStepFolder(folder_);
        throw;
    }
    detail::SyncFolder(folder_);
}

TJournalledStep::~TJournalledStep() {
    if (!closed_) Undo();
    if (journal_ >= 0) ::close(journal_);
}

void TJournalledStep::Append(const std::vector<Record>& records) {
    const std::string journalShown = folderShown_ + "\\" + kJournalName;
    // After a line cut off by a full disk, a line appended would be read as
    // one with it: nothing more is recorded, and the step can only be undone.
    if (cutOff_) throw EFCreateError("Cannot create file \"" + journalShown + "\"");
    std::string text;
    const std::string root = DataRoot();
    for (const Record& r : records) text += RecordLine(root, folder_, r);
    try {
        AppendSynced(journal_, text, journalShown);
    } catch (...) {
        cutOff_ = true;
        throw;
    }
    records_.insert(records_.end(), records.begin(), records.end());
}

std::string TJournalledStep::SetAside(const std::string& path) {
    const std::string native = NativePath(ExcludeTrailingBackslash(path));
    if (!Exists(native)) {
        Append({{'M', native, {}}});
        return {};
    }
    const std::string aside = folder_ + "/" + std::to_string(++kept_);
    Append({{'A', native, aside}});
    if (!Rename(native, aside)) throw EInOutError("Cannot move \"" + path + "\"");
    return ProgramPathOf(aside);
}

void TJournalledStep::WillMake(const std::string& path) {
    Append({{'M', NativePath(ExcludeTrailingBackslash(path)), {}}});
}

void TJournalledStep::Move(const std::string& from, const std::string& to) {
    const std::string source = NativePath(ExcludeTrailingBackslash(from));
    const std::string target = NativePath(ExcludeTrailingBackslash(to));
    if (Exists(target)) throw EInOutError("Cannot move \"" + from + "\"");
    Append({{'V', source, target}});
    if (!Rename(source, target)) throw EInOutError("Cannot move \"" + from + "\"");
}

void TJournalledStep::KeepCopy(const std::string& file) {
    const std::string native = NativePath(file);
    RelativeInRoot(DataRoot(), folder_, native);  // refused before its copy is made
    std::string bytes;
    if (!TryReadFileBytes(file, bytes)) {
        Append({{'M', native, {}}});
        return;
    }
    const std::string copy = folder_ + "/" + std::to_string(++kept_);
    const std::string copyShown = folderShown_ + "\\" + std::to_string(kept_);
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw EFCreateError("Cannot create file \"" + copyShown + "\"");
    bool ok;
    if (detail::WriteFaults()) {
        detail::WriteAll(fd, bytes.data(), bytes.size() / 2);
        ok = false;
    } else {
        ok = detail::WriteAll(fd, bytes.data(), bytes.size()) && detail::SyncFile(fd);
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) throw EFCreateError("Cannot create file \"" + copyShown + "\"");
    Append({{'C', native, copy}});
}

void TJournalledStep::RemoveWhenDone(const std::string& path) {
    Append({{'X', NativePath(ExcludeTrailingBackslash(path)), {}}});
}

void TJournalledStep::Done() {
    if (closed_) return;
    // What the step wrote is on the disk before it is recorded done: its
    // files (each temporary before it takes its place), then the folders.
    std::vector<std::string> temps;
    const std::vector<std::string> folders = FoldersOf(records_, &temps);
    detail::SyncPending(temps, folders);
    Append({{'D', {}, {}}});
    closed_ = true;
    ::close(journal_);
    journal_ = -1;
    if (!FinishRecords(records_, folder_)) {
        // The journal stays: the next start puts the rest in place or
        // removes what is left of it.
        for (const Record& r : records_)
            if (r.kind == 'R' && Exists(r.path))
                throw EFCreateError("Cannot create file \"" + ProgramPathOf(r.other) + "\"");
        return;
    }
    TRemover::Instance().Add(folder_);
}

bool TJournalledStep::Undo() {
    if (closed_) return true;
    closed_ = true;
    if (journal_ >= 0) ::close(journal_);
    journal_ = -1;
    if (!UndoRecords(records_, folder_)) return false;
    // Put back as far as the disk allows; the journal goes all the same, as
    // nothing more could be done with it.
    detail::SyncFolders(FoldersOf(records_));
    RemoveStepFolder(folder_);
    return true;
}

// ---- the next start

void SetStepAreas(const TStepAreas& areas) {
    std::lock_guard<std::mutex> lock(g_areasMutex);
    g_areas = areas;
    g_areasSet = true;
}

void WaitForRemovals() { TRemover::Instance().Wait(); }

std::vector<std::string> RecoverUnfinishedSteps() {
    std::vector<std::string> texts;
    for (const TRecoveredStep& step : RecoverSteps()) texts.push_back(step.text);
    return texts;
}

namespace {

// What the doctor is told of a link where the program keeps its steps.
std::string LinkText(const std::string& shown) {
    return "Вместо папки " + shown +
           " в папке данных лежит ссылка на другое место диска. По ней ничего не изменено: ссылка оставлена как "
           "есть, покажите её специалисту.";
}

}  // namespace

std::vector<TRecoveredStep> RecoverSteps() {
    WaitForRemovals();
    std::vector<TRecoveredStep> told;
    const std::string stepsShown = StepsFolder();
    const std::string steps = NativePath(stepsShown);
    const std::string root = DataRoot();
    struct stat st;
    if (::lstat(steps.c_str(), &st) != 0) return told;
    // Nothing is followed through a link: what lies at its end is no step
    // of this data folder's, and removing it would reach outside.
    if (S_ISLNK(st.st_mode)) {
        told.push_back({LinkText(Shown(stepsShown)), {}, false});
        return told;
    }
    std::vector<int> links;
    const std::vector<int> numbers = StepNumbers(steps, &links);
    for (int n : links) told.push_back({LinkText(Shown(stepsShown + "\\" + std::to_string(n))), {}, false});
    for (int n : numbers) {
        const std::string folder = steps + "/" + std::to_string(n);
        const std::string shown = Shown(stepsShown + "\\" + std::to_string(n));
        const auto keep = [&](const std::string& text) { told.push_back({text, {}, false}); };
        const std::string unreadable = "В папке " + shown +
                                       " остался журнал незаконченного изменения файлов, который не удалось "
                                       "прочитать. Папка оставлена как есть.";
        // A link among what the step set aside would be followed by its undo.
        std::vector<TEntry> entries;
        if (!ListPlainFolder(folder, entries)) {
            keep(unreadable);
            continue;
        }
        const auto link = std::find_if(entries.begin(), entries.end(), [](const TEntry& e) { return e.link; });
        if (link != entries.end()) {
            keep("В папке " + shown + " лежит ссылка " + shown + "\\" + ProgramPathOf(link->name) +
                 " на другое место диска. По журналу этой папки ничего не изменено: папка оставлена как есть, "
                 "покажите её специалисту.");
            continue;
        }
        std::string bytes;
        const TJournalRead read = ReadJournal(folder, bytes);
        if (read == TJournalRead::unreadable) {
            keep(unreadable);
            continue;
        }
        if (read == TJournalRead::none) {
            // No journal: the step never recorded a change.
            RemoveStepFolder(folder);
            continue;
        }
        std::vector<std::string> header;
        std::vector<Record> records;
        bool readable = true, inside = true, done = false;
        size_t start = 0;
        // Only whole lines count: the last one may have been cut off by a
        // full disk or a power failure before its change was made. No line
        // the journal writes is longer than kLongestLine.
        for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
            const bool overlong = end - start > kLongestLine;
            if (header.empty()) {
                // A journal of an older program has no kind.
                if (overlong || !ParseLine(bytes.substr(start, end - start), header) || header.size() < 4 ||
                    header.size() > 5 || header[0] != "T")
                    readable = false;
                if (!readable) break;
                continue;
            }
            // A line the journal does not write, or a path leading out of
            // what the step may change: the step is not one of the
            // program's, and nothing of it is acted on.
            if (overlong || !ReadRecord(bytes.substr(start, end - start), root, folder, records, done)) {
                inside = false;
                break;
            }
        }
        if (readable && header.empty()) {
            // Cut off before its first line was whole: nothing was changed yet.
            RemoveStepFolder(folder);
            continue;
        }
        if (!readable) {
            keep(unreadable);
            continue;
        }
        if (!inside) {
            keep("В папке " + shown +
                 " остался журнал незаконченного изменения файлов с записями, которые не удалось "
                 "прочитать или которые указывают не на файлы папки данных. По нему ничего не "
                 "изменено: папка оставлена как есть, покажите её специалисту.");
            continue;
        }
        const std::string kind = header.size() > 4 ? header[4] : std::string();
        const bool ok = done ? FinishRecords(records, folder) : UndoRecords(records, folder);
        if (ok) {
            if (!done) detail::SyncFolders(FoldersOf(records));
            RemoveStepFolder(folder);
            told.push_back({header[1] + " " + (done ? header[3] : header[2]), kind, done});
        } else {
            told.push_back({header[1] + (done ? " Закончить изменение не удалось" : " Вернуть всё как было не удалось") +
                                ": отложенные файлы и папки лежат в папке " + shown + ".",
                            kind, false});
        }
    }
    ::rmdir(steps.c_str());  // when nothing is left in it
    return told;
}

void RemoveStrayTemporaries(const std::string& folder, int depth) {
    const std::string native = NativePath(folder);
    DIR* d = native.empty() ? nullptr : ::opendir(native.c_str());
    if (!d) return;
    std::vector<std::string> stray, subfolders;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (e->d_type == DT_DIR) subfolders.push_back(name);
        else if (detail::IsTemporaryName(name)) stray.push_back(name);
    }
    ::closedir(d);
    for (const std::string& name : stray) {
        detail::Step("remove");
        ::unlink((native + "/" + name).c_str());
    }
    if (depth > 0)
        for (const std::string& name : subfolders) RemoveStrayTemporaries(ProgramPathOf(native + "/" + name), depth - 1);
}

// ---- files replaced together

void ReplaceFilesTogether(const std::vector<std::pair<std::string, std::string>>& files, const std::string& what) {
    if (files.empty()) return;
    std::vector<Record> renames;
    std::string names;
    const std::string root = DataRoot();
    // A file that would hold a line no reader takes keeps every file as it is.
    for (const auto& [path, bytes] : files) RefuseOverlongLine(path, bytes);
    for (const auto& [path, bytes] : files) {
        const std::string native = NativePath(path);
        // Only a file of the data root can be journalled (by its path in it).
        if (native.empty() || native.back() == '/' || native.compare(0, root.size() + 1, root + "/") != 0)
            throw EFCreateError("Cannot create file \"" + path + "\"");
        renames.push_back({'R', detail::TemporaryNameFor(native), native});
        names += (names.empty() ? "" : ", ") + Shown(path);
    }
    TJournalledStep step(what.empty() ? "Работа программы была прервана, когда записывались файлы " + names + "."
                                      : what,
                         "Файлы остались как были до этой записи.", "Запись файлов закончена.");
    step.Append(renames);
    for (size_t i = 0; i < files.size(); ++i)
        detail::WriteTemporaryAs(files[i].first, renames[i].path, files[i].second);
    step.Done();
}

}  // namespace sys
