// Files with Windows semantics on Linux: separators, case-insensitive
// components, UTF-8 names on disk, and whole-file writes through a temp file.
#include "platform/files/files.h"

#include <dirent.h>
#include <sys/types.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/files/file_steps.h"
#include "platform/text/text.h"

namespace sys {
namespace {

bool IsSep(char c) { return c == '\\' || c == '/'; }

std::mutex g_exeMutex;
std::string g_exeOverride;

// Longest part of the target name kept in a temporary name: "." + stem +
// "." + 12 hex digits + ".tmp" stays within the 255-byte name limit.
constexpr size_t kTempStemMax = 255 - 18;

// Write faults for tests: -1 is off, otherwise the number of writes that still succeed.
std::atomic<int> g_writesLeft{-1};
std::atomic<testing::FileStepHook> g_stepHook{nullptr};
std::atomic<bool> g_syncsSkipped{false};

std::atomic<testing::FileStepTrace> g_stepTrace{nullptr};

// The open sync groups of this thread and what their writes left to sync:
// the files a tree copy wrote in place and the folders whose names changed,
// each once, in the order they were written.
struct PendingSyncs {
    int depth = 0;
    std::vector<std::string> files, folders;
    std::unordered_set<std::string> knownFolders;
    void Clear() {
        files.clear();
        folders.clear();
        knownFolders.clear();
    }
};
thread_local PendingSyncs g_pending;

// Syncs at the same time: a sync waits for the disk, and the disk takes
// many requests at once about as fast as one.
constexpr size_t kSyncThreads = 16;

bool StatNative(const std::string& native, struct stat& st) {
    return !native.empty() && ::stat(native.c_str(), &st) == 0;
}

bool ExistsNative(const std::string& native) {
    struct stat st;
    return ::lstat(native.c_str(), &st) == 0;
}

// The entry of `dir` (native, "" for the current folder) whose Windows-1251
// name equals `name` case-insensitively; "" when there is none. The first in
// listing order wins, so the choice does not depend on the file system.
std::string MatchEntry(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return std::string();
    std::string best, bestName;
    while (dirent* e = ::readdir(d)) {
        std::string onDisk = e->d_name;
        if (onDisk == "." || onDisk == "..") continue;
        std::string asProgram = Utf8ToCp1251(onDisk);
        if (!AnsiSameText(asProgram, name)) continue;
        if (best.empty() || asProgram < bestName || (asProgram == bestName && onDisk < best)) {
            best = onDisk;
            bestName = asProgram;
        }
    }
    ::closedir(d);
    return best;
}

std::string TempSuffix() {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long seed = [] {
        std::random_device rd;
        return (static_cast<unsigned long long>(rd()) << 32) ^ rd();
    }();
    unsigned long long v = seed ^ (static_cast<unsigned long long>(::getpid()) << 20) ^
                           counter.fetch_add(1) ^
                           static_cast<unsigned long long>(
                               std::chrono::steady_clock::now().time_since_epoch().count());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%012llx", v & 0xFFFFFFFFFFFFull);
    return buf;
}

[[noreturn]] void CannotCreate(const std::string& path) {
    throw EFCreateError("Cannot create file \"" + path + "\"");
}

bool WritePlain(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t w = ::write(fd, data, size);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        size -= static_cast<size_t>(w);
    }
    return true;
}

// A native path without the "/" a folder's name may end in.
std::string ExcludeTrailingSlash(const std::string& native) {
    return native.size() > 1 && native.back() == '/' ? native.substr(0, native.size() - 1) : native;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

namespace testing {
void FailWritesAfter(int n) { g_writesLeft.store(n < 0 ? 0 : n); }
void ClearWriteFaults() { g_writesLeft.store(-1); }
void SetFileStepHook(FileStepHook hook) { g_stepHook.store(hook); }
void SetFileStepTrace(FileStepTrace trace) { g_stepTrace.store(trace); }
void SetSyncsSkipped(bool skipped) { g_syncsSkipped.store(skipped); }
}  // namespace testing

namespace detail {

void Step(const char* what, const std::string& native) {
    if (testing::FileStepHook hook = g_stepHook.load()) hook(what);
    if (testing::FileStepTrace trace = g_stepTrace.load()) trace(what, native);
}

bool WriteFaults() {
    int left = g_writesLeft.load();
    if (left == 0) return true;
    if (left > 0) g_writesLeft.fetch_sub(1);
    return false;
}

bool WriteAll(int fd, const char* data, size_t size) {
    Step("write");
    if (g_stepHook.load() == nullptr || size < 2) return WritePlain(fd, data, size);
    const size_t half = size / 2;
    if (!WritePlain(fd, data, half)) return false;
    Step("write-half");
    return WritePlain(fd, data + half, size - half);
}

bool SyncFile(int fd, const std::string& native) {
    Step("sync", native);
    if (g_syncsSkipped.load()) return true;
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR) return errno == EINVAL || errno == EROFS;  // nothing to sync there
    }
    return true;
}

namespace {

// Syncs one native file or folder; false when the disk reports a lost
// write of a file. A file gone meanwhile needs no sync; some file systems
// cannot sync a folder, whose names are then as safe as they can be made.
bool SyncNative(const std::string& native, bool folder) {
    const char* const path = native.empty() ? "." : native.c_str();
    int fd = ::open(path, (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    // A file that keeps permissions without reading is synced all the same.
    if (fd < 0 && errno == EACCES && !folder) fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return true;
    int rc;
    while ((rc = folder ? ::fsync(fd) : ::fdatasync(fd)) != 0 && errno == EINTR) {
    }
    const int error = rc == 0 ? 0 : errno;
    ::close(fd);
    return folder || error == 0 || error == EINVAL || error == EROFS;
}

void SyncNatives(const std::vector<std::string>& natives, bool folders) {
    for (const std::string& native : natives) Step("sync", native);
    if (natives.empty() || g_syncsSkipped.load()) return;
    std::atomic<size_t> next{0};
    std::atomic<size_t> lost{natives.size()};
    const auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < natives.size();)
            if (!SyncNative(natives[i], folders)) lost.store(i);
    };
    // A few syncs go one by one; more go on helper threads as well.
    std::vector<std::thread> helpers;
    const size_t wanted = std::min(kSyncThreads - 1, natives.size() / 4);
    try {
        while (helpers.size() < wanted) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: those there are do the work.
    }
    work();
    for (std::thread& t : helpers) t.join();
    if (lost.load() < natives.size()) throw EInOutError("Cannot sync \"" + ProgramPathOf(natives[lost.load()]) + "\"");
}

void NoteFolder(const std::string& nativeFolder) {
    if (g_pending.knownFolders.insert(nativeFolder).second) g_pending.folders.push_back(nativeFolder);
}

}  // namespace

void SyncFolder(const std::string& nativeFolder) {
    Step("sync", nativeFolder);
    if (!g_syncsSkipped.load()) SyncNative(nativeFolder, true);
}

void SyncFiles(const std::vector<std::string>& natives) { SyncNatives(natives, false); }
void SyncFolders(const std::vector<std::string>& natives) { SyncNatives(natives, true); }

void SyncPending(const std::vector<std::string>& files, const std::vector<std::string>& folders) {
    std::vector<std::string> allFiles, allFolders;
    allFiles.swap(g_pending.files);
    allFolders.swap(g_pending.folders);
    g_pending.knownFolders.clear();
    allFiles.insert(allFiles.end(), files.begin(), files.end());
    std::unordered_set<std::string> known(allFolders.begin(), allFolders.end());
    for (const std::string& f : folders)
        if (known.insert(f).second) allFolders.push_back(f);
    SyncFiles(allFiles);
    SyncFolders(allFolders);
}

std::string NativeFolderOf(const std::string& native) {
    const size_t slash = native.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return native.substr(0, slash);
}

bool IsTemporaryName(const std::string& name) {
    // "." + stem + "." + 12 hex digits + ".tmp"
    const size_t n = name.size();
    if (n < 19 || name[0] != '.' || name.compare(n - 4, 4, ".tmp") != 0 || name[n - 17] != '.') return false;
    for (size_t i = n - 16; i < n - 4; ++i)
        if (!IsHex(name[i])) return false;
    return true;
}

bool NoteInSyncGroup(const std::string& nativeFolder) {
    if (g_pending.depth == 0) return false;
    NoteFolder(nativeFolder);
    return true;
}

void NoteWrittenFile(const std::string& native) {
    if (g_pending.depth == 0) {
        SyncFiles({native});
        return;
    }
    g_pending.files.push_back(native);
}

}  // namespace detail

// ---- sync groups

TSyncGroup::TSyncGroup() { ++g_pending.depth; }

TSyncGroup::~TSyncGroup() {
    try {
        Sync();
    } catch (...) {
        // The files are in place; a sync that failed at the end of a scope
        // cannot be reported from a destructor.
    }
    if (--g_pending.depth == 0) g_pending.Clear();
}

void TSyncGroup::Sync() {
    if (g_pending.depth > 1) return;  // the outermost group syncs
    detail::SyncPending({}, {});
}

// The path with "/" separators, runs of separators as one, in UTF-8.
std::string PlainNative(const std::string& path) {
    std::string out;
    out.reserve(path.size() + path.size() / 2);
    bool lastSep = false, ascii = true;
    for (char c : path) {
        if (IsSep(c)) {
            if (!lastSep) out += '/';
            lastSep = true;
        } else {
            lastSep = false;
            out += c;
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        }
    }
    return ascii ? out : Cp1251ToUtf8(out);
}

std::string NativePath(const std::string& path) {
    if (path.empty()) return std::string();
    // Most paths are written with the right case: one lstat settles them.
    std::string plain = PlainNative(path);
    if (ExistsNative(plain)) return plain;
    std::string out;
    size_t i = 0;
    const size_t n = path.size();
    if (IsSep(path[0])) {
        out = "/";
        while (i < n && IsSep(path[i])) ++i;
    }
    bool resolving = true;  // stops once a component is missing: nothing below it exists
    while (i < n) {
        size_t j = i;
        while (j < n && !IsSep(path[j])) ++j;
        std::string comp = path.substr(i, j - i);
        while (j < n && IsSep(path[j])) ++j;
        bool trailing = j >= n && IsSep(path[n - 1]);
        std::string parent = out;
        std::string candidate = parent + Cp1251ToUtf8(comp);
        if (resolving && comp != "." && comp != ".." && !ExistsNative(candidate)) {
            std::string found = MatchEntry(parent, comp);
            if (!found.empty()) candidate = parent + found;
            else resolving = false;
        }
        out = candidate;
        if (j < n || trailing) out += '/';
        i = j;
    }
    return out;
}

std::string ProgramPathOf(const std::string& native) { return Utf8ToCp1251(native); }

bool FileExists(const std::string& path) {
    struct stat st;
    return StatNative(NativePath(path), st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return StatNative(NativePath(path), st) && S_ISDIR(st.st_mode);
}

bool CreateDir(const std::string& path) {
    std::string native = NativePath(path);
    if (native.empty()) return false;
    detail::Step("mkdir", native);
    if (::mkdir(native.c_str(), 0777) == 0) {
        // The new name is durable with the group, or at once.
        const std::string parent = detail::NativeFolderOf(ExcludeTrailingSlash(native));
        if (!detail::NoteInSyncGroup(parent)) detail::SyncFolder(parent);
        return true;
    }
    struct stat st;
    return errno == EEXIST && StatNative(native, st) && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path) {
    std::string p = ExcludeTrailingBackslash(path);
    if (p.empty()) return false;
    if (DirectoryExists(p)) return true;
    std::string parent = ExtractFileDir(p);
    if (!parent.empty() && parent != p && !ForceDirectories(parent)) return false;
    return CreateDir(p);
}

bool DeleteFile(const std::string& path) {
    std::string native = NativePath(path);
    struct stat st;
    if (native.empty() || ::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    detail::Step("remove", native);
    if (::unlink(native.c_str()) != 0) return false;
    detail::NoteInSyncGroup(detail::NativeFolderOf(native));
    return true;
}

bool RemoveDir(const std::string& path) {
    std::string native = NativePath(path);
    if (native.empty()) return false;
    detail::Step("remove", native);
    if (::rmdir(native.c_str()) != 0) return false;
    detail::NoteInSyncGroup(detail::NativeFolderOf(ExcludeTrailingSlash(native)));
    return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
    std::string src = NativePath(from);
    std::string dst = NativePath(to);
    struct stat s1, s2;
    if (src.empty() || dst.empty() || ::lstat(src.c_str(), &s1) != 0) return false;
    if (::lstat(dst.c_str(), &s2) == 0) {
        if (s1.st_dev != s2.st_dev || s1.st_ino != s2.st_ino) return false;  // no overwrite
        // Only the case differs: take the new name as written.
        std::string t = ExcludeTrailingBackslash(to);
        std::string dir = ExtractFilePath(t);
        dst = (dir.empty() ? std::string() : NativePath(dir)) + Cp1251ToUtf8(ExtractFileName(t));
        if (dst == src) return true;
    }
    detail::Step("rename", src);
    if (::rename(src.c_str(), dst.c_str()) != 0) return false;
    detail::NoteInSyncGroup(detail::NativeFolderOf(ExcludeTrailingSlash(src)));
    detail::NoteInSyncGroup(detail::NativeFolderOf(ExcludeTrailingSlash(dst)));
    return true;
}

bool IsExecutableFile(const std::string& path) {
    struct stat st;
    return StatNative(NativePath(path), st) && S_ISREG(st.st_mode) &&
           (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

std::string ReadFileBytes(const std::string& path) {
    std::string data;
    if (!TryReadFileBytes(path, data)) throw EFOpenError("Cannot open file \"" + path + "\"");
    return data;
}

std::string detail::TemporaryNameFor(const std::string& native) {
    const size_t slash = native.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
    std::string stem = slash == std::string::npos ? native : native.substr(slash + 1);
    // The temporary name adds 18 bytes; a long target name is cut (at a
    // character boundary) so the temporary still fits the name limit.
    if (stem.size() > kTempStemMax) {
        size_t cut = kTempStemMax;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
    }
    return dir + "." + stem + "." + TempSuffix() + ".tmp";
}

namespace {

enum class TempResult { written, nameTaken };

// Writes bytes into the new file Temp (native) beside Path's target; raises
// EFCreateError (the temporary removed) when it cannot be written.
TempResult WriteTemporaryFile(const std::string& path, const std::string& native, const std::string& temp,
                              const std::string& bytes, bool sync) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return TempResult::nameTaken;
        CannotCreate(path);
    }
    // A rewritten file keeps its permissions.
    struct stat old;
    if (::stat(native.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    bool ok;
    if (detail::WriteFaults()) {
        // Injected fault: part of the data reaches the disk, then it is full.
        WritePlain(fd, bytes.data(), bytes.size() / 2);
        ok = false;
    } else {
        ok = detail::WriteAll(fd, bytes.data(), bytes.size());
        if (ok && sync) ok = detail::SyncFile(fd, temp);
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        CannotCreate(path);
    }
    return TempResult::written;
}

std::string TargetOf(const std::string& path) {
    std::string native = NativePath(path);
    if (native.empty() || native.back() == '/') CannotCreate(path);
    return native;
}

}  // namespace

detail::TWrittenTemporary detail::WriteTemporary(const std::string& path, const std::string& bytes, bool sync) {
    const std::string native = TargetOf(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string temp = TemporaryNameFor(native);
        if (WriteTemporaryFile(path, native, temp, bytes, sync) == TempResult::written) return {temp, native};
    }
    CannotCreate(path);
}

void detail::WriteTemporaryAs(const std::string& path, const std::string& temp, const std::string& bytes) {
    if (WriteTemporaryFile(path, TargetOf(path), temp, bytes, false) != TempResult::written) CannotCreate(path);
}

void WriteFileBytes(const std::string& path, const std::string& bytes, TWriteKind kind) {
    const bool durable = kind == wkDurable;
    // A durable file is synced before its rename, so that the name never
    // stands for data the disk does not hold yet; its folder waits for the
    // sync group, when one is open.
    const detail::TWrittenTemporary written = detail::WriteTemporary(path, bytes, durable);
    detail::Step("rename", written.temp);
    if (::rename(written.temp.c_str(), written.target.c_str()) != 0) {
        ::unlink(written.temp.c_str());
        CannotCreate(path);
    }
    const std::string folder = detail::NativeFolderOf(written.target);
    if (durable && !detail::NoteInSyncGroup(folder)) detail::SyncFolder(folder);
}

namespace {

// The rest of TryReadFileBytes once the file is open: read whole, closed.
bool ReadOpenFile(int fd, const std::string& path, std::string& bytes) {
    // Read straight into the string, which keeps its room from the last read.
    size_t size = 0;
    for (;;) {
        if (bytes.size() < size + 4096) bytes.resize(std::max<size_t>(size + 4096, bytes.size() * 2));
        const ssize_t r = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (r < 0) {
            if (errno == EINTR) continue;
            const bool folder = errno == EISDIR;
            ::close(fd);
            bytes.clear();
            if (folder) return false;  // a folder is no file
            throw EFOpenError("Cannot open file \"" + path + "\"");
        }
        if (r == 0) break;
        size += static_cast<size_t>(r);
    }
    ::close(fd);
    bytes.resize(size);
    return true;
}

}  // namespace

bool TryReadFileBytes(const std::string& path, std::string& bytes) {
    if (path.empty()) return false;
    // Most paths are written with the right case: the open settles them, and
    // only a missing one is resolved component by component.
    const std::string plain = PlainNative(path);
    int fd = ::open(plain.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        const std::string native = NativePath(path);
        if (native != plain) fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
        else errno = ENOENT;
    }
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw EFOpenError("Cannot open file \"" + path + "\"");
    }
    return ReadOpenFile(fd, path, bytes);
}

TFolderFiles::TFolderFiles(const std::string& folder) : folder_(folder) {}

TFolderFiles::~TFolderFiles() {
    if (fd_ >= 0) ::close(fd_);
}

bool TFolderFiles::TryRead(const std::string& relative, std::string& bytes) {
    const std::string path = folder_ + "\\" + relative;
    // One file is read by its path; the folder is opened for the second.
    if (++reads_ == 2) {
        const std::string native = NativePath(folder_);
        if (!native.empty()) fd_ = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd_ < 0 || relative.empty() || IsSep(relative[0])) return TryReadFileBytes(path, bytes);
    const int fd = ::openat(fd_, PlainNative(relative).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Not there as written: resolved, letter case and all, as any read is.
        if (errno == ENOENT || errno == ENOTDIR) return TryReadFileBytes(path, bytes);
        throw EFOpenError("Cannot open file \"" + path + "\"");
    }
    return ReadOpenFile(fd, path, bytes);
}

void CopyFileWhole(const std::string& from, const std::string& to) {
    WriteFileBytes(to, ReadFileBytes(from));
}

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    // CR LF, LF or CR end a line; each line is found with two memchr scans.
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    size_t count = 1;
    for (const char* q = p; (q = static_cast<const char*>(std::memchr(q, '\n', static_cast<size_t>(end - q))));
         ++q)
        ++count;
    lines.reserve(count);
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* limit = nl ? nl : end;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(limit - p)));
        if (cr) {
            lines.emplace_back(p, cr);
            p = cr + 1;
            if (p < end && *p == '\n') ++p;
        } else {
            lines.emplace_back(p, limit);
            p = nl ? nl + 1 : end;
        }
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    size_t total = 0;
    for (const auto& l : lines) total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::vector<DirEntry> ListDir(const std::string& folder) {
    std::vector<DirEntry> entries;
    std::string native = NativePath(folder);
    if (native.empty()) native = ".";
    DIR* d = ::opendir(native.c_str());
    if (!d) return entries;
    std::string base = native.back() == '/' ? native : native + "/";
    while (dirent* e = ::readdir(d)) {
        std::string onDisk = e->d_name;
        if (onDisk == "." || onDisk == "..") continue;
        DirEntry entry;
        entry.name = Utf8ToCp1251(onDisk);
        if (e->d_type == DT_DIR) {
            entry.isDir = true;
        } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st;
            const bool there = ::stat((base + onDisk).c_str(), &st) == 0;
            entry.isDir = there && S_ISDIR(st.st_mode);
            entry.dangling = !there;
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(d);
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        int c = AnsiCompareText(a.name, b.name);
        if (c != 0) return c < 0;
        return a.name < b.name;
    });
    return entries;
}

std::string ExtractFileName(const std::string& path) {
    size_t i = path.size();
    while (i > 0 && !IsSep(path[i - 1])) --i;
    return path.substr(i);
}

std::string ExtractFilePath(const std::string& path) {
    size_t i = path.size();
    while (i > 0 && !IsSep(path[i - 1])) --i;
    return path.substr(0, i);
}

std::string ExtractFileDir(const std::string& path) {
    size_t i = path.size();
    while (i > 0 && !IsSep(path[i - 1])) --i;
    if (i == 0) return std::string();
    if (i == 1) return path.substr(0, 1);  // the root keeps its separator
    return path.substr(0, i - 1);
}

std::string ExtractFileExt(const std::string& path) {
    size_t i = path.size();
    while (i > 0 && !IsSep(path[i - 1]) && path[i - 1] != '.') --i;
    if (i == 0 || path[i - 1] != '.') return std::string();
    return path.substr(i - 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    std::string cur = ExtractFileExt(path);
    return path.substr(0, path.size() - cur.size()) + ext;
}

std::string IncludeTrailingBackslash(const std::string& path) {
    if (!path.empty() && IsSep(path.back())) return path;
    // Keep the separator the path already uses.
    size_t back = path.rfind('\\');
    size_t fwd = path.rfind('/');
    bool slash = fwd != std::string::npos && (back == std::string::npos || fwd > back);
    return path + (slash ? '/' : '\\');
}

std::string ExcludeTrailingBackslash(const std::string& path) {
    if (path.size() > 1 && IsSep(path.back())) return path.substr(0, path.size() - 1);
    return path;
}

std::string ExecutableFolder() {
    {
        std::lock_guard<std::mutex> lock(g_exeMutex);
        if (!g_exeOverride.empty()) return g_exeOverride;
    }
    std::string exe(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
    if (n <= 0) return std::string();
    exe.resize(static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : exe.substr(0, slash);
    if (dir.empty()) dir = "/";
    return ProgramPathOf(dir);
}

void SetExecutableFolderForTests(const std::string& folder) {
    std::lock_guard<std::mutex> lock(g_exeMutex);
    g_exeOverride = ExcludeTrailingBackslash(folder);
}

}  // namespace sys
