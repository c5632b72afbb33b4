// Whole trees copied into a new folder and removed, on the native names,
// each folder opened once: the check-out's copies go at the speed of plain
// reads and writes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/files/file_steps.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

namespace sys {

namespace {

struct Entry {
    std::string name;  // native
    unsigned char type;
};

// The entries of an open folder, "." and ".." left out; the folder's own
// descriptor stays open.
std::vector<Entry> EntriesOf(int folder) {
    std::vector<Entry> entries;
    const int fd = ::dup(folder);
    if (fd < 0) return entries;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return entries;
    }
    ::rewinddir(d);
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0))) continue;
        entries.push_back({e->d_name, e->d_type});
    }
    ::closedir(d);
    return entries;
}

class TTreeCopy {
public:
    TTreeCopy(const std::string& source, const std::string& target, bool durable)
        : source_(source), target_(target), durable_(durable) {}

    void Run() {
        // Every file and folder made is synced once, with the step that
        // copies or at the copy's end.
        TSyncGroup once;
        const std::string from = NativePath(source_);
        std::string to = NativePath(target_);
        while (to.size() > 1 && to.back() == '/') to.pop_back();
        detail::Step("mkdir", to);
        if (to.empty() || ::mkdir(to.c_str(), 0777) != 0) CannotMakeFolder(target_);
        Made(detail::NativeFolderOf(to));
        Made(to);
        const int out = ::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (out < 0) CannotMakeFolder(target_);
        struct stat made;
        if (::fstat(out, &made) == 0) {
            madeDevice_ = made.st_dev;
            madeInode_ = made.st_ino;
        }
        const int in = from.empty() ? -1 : ::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        try {
            if (in >= 0) CopyFolder(in, out, "", to);
        } catch (...) {
            ::close(in);
            ::close(out);
            throw;
        }
        if (in >= 0) ::close(in);
        ::close(out);
    }

private:
    // A folder whose names the copy changed, synced with the copy.
    void Made(const std::string& folder) const {
        if (durable_) detail::NoteInSyncGroup(folder);
    }
    [[noreturn]] static void CannotMakeFolder(const std::string& path) {
        throw EFCreateError("Cannot create folder \"" + path + "\"");
    }
    std::string ProgramPath(const std::string& root, const std::string& relative) const {
        return relative.empty() ? root : root + "\\" + relative;
    }

    // Made: the native path of Out.
    void CopyFolder(int in, int out, const std::string& relative, const std::string& made) {
        // The whole level is listed before anything is made in it.
        for (const Entry& e : EntriesOf(in)) {
            if (detail::IsTemporaryName(e.name)) continue;  // left by a write that was cut off
            const std::string rel = (relative.empty() ? "" : relative + "\\") + Utf8ToCp1251(e.name);
            struct stat st;
            bool folder = e.type == DT_DIR, file = e.type == DT_REG;
            if (!folder && !file) {
                if (::fstatat(in, e.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
                folder = S_ISDIR(st.st_mode);
                // A link is copied as the file it points to, never followed into a folder.
                if (S_ISLNK(st.st_mode)) file = ::fstatat(in, e.name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
                else file = S_ISREG(st.st_mode);
            }
            if (folder) {
                if (::fstatat(in, e.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == madeDevice_ &&
                    st.st_ino == madeInode_)
                    continue;  // the new folder itself, made inside the source
                CopySubfolder(in, out, e.name, rel, made + "/" + e.name);
            } else if (file) {
                CopyFile(in, out, e.name, rel, made + "/" + e.name);
            }
        }
    }

    void CopySubfolder(int in, int out, const std::string& name, const std::string& rel, const std::string& made) {
        detail::Step("mkdir", made);
        if (::mkdirat(out, name.c_str(), 0777) != 0) CannotMakeFolder(ProgramPath(target_, rel));
        Made(made);
        const int sub = ::openat(in, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) return;  // gone meanwhile: the made folder stays empty
        const int folder = ::openat(out, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) {
            ::close(sub);
            CannotMakeFolder(ProgramPath(target_, rel));
        }
        try {
            CopyFolder(sub, folder, rel, made);
        } catch (...) {
            ::close(sub);
            ::close(folder);
            throw;
        }
        ::close(sub);
        ::close(folder);
    }

    void CopyFile(int in, int out, const std::string& name, const std::string& rel, const std::string& made) {
        const int from = ::openat(in, name.c_str(), O_RDONLY | O_CLOEXEC);
        if (from < 0) throw EFOpenError("Cannot open file \"" + ProgramPath(source_, rel) + "\"");
        const int to = ::openat(out, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        bool ok = to >= 0, readable = true;
        bool fault = ok && detail::WriteFaults();
        for (ssize_t n; ok && readable;) {
            n = ::read(from, buffer_, sizeof buffer_);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) readable = false;
            if (n <= 0) break;
            if (fault) {
                // Injected fault: part of the data reaches the disk, then it is full.
                detail::WriteAll(to, buffer_, static_cast<size_t>(n) / 2);
                ok = false;
            } else {
                ok = detail::WriteAll(to, buffer_, static_cast<size_t>(n));
            }
        }
        if (fault) ok = false;
        if (to >= 0 && ::close(to) != 0) ok = false;
        ::close(from);
        if (!readable) throw EFOpenError("Cannot open file \"" + ProgramPath(source_, rel) + "\"");
        if (!ok) throw EFCreateError("Cannot create file \"" + ProgramPath(target_, rel) + "\"");
        if (durable_) detail::NoteWrittenFile(made);
    }

    std::string source_, target_;
    bool durable_;
    dev_t madeDevice_ = 0;
    ino_t madeInode_ = 0;
    char buffer_[65536];
};

// Empties an open folder at every depth; false when something stays.
bool EmptyFolder(int folder) {
    bool ok = true;
    for (const Entry& e : EntriesOf(folder)) {
        bool isFolder = e.type == DT_DIR;
        if (e.type == DT_UNKNOWN) {
            struct stat st;
            isFolder = ::fstatat(folder, e.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        detail::Step("remove");
        if (!isFolder) {
            ok = ::unlinkat(folder, e.name.c_str(), 0) == 0 && ok;
            continue;
        }
        const int sub = ::openat(folder, e.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) {
            ok = EmptyFolder(sub) && ok;
            ::close(sub);
        }
        detail::Step("remove");
        ok = ::unlinkat(folder, e.name.c_str(), AT_REMOVEDIR) == 0 && ok;
    }
    return ok;
}

}  // namespace

void CopyTreeToNewFolder(const std::string& source, const std::string& target, TWriteKind kind) {
    TTreeCopy copy(source, target, kind == wkDurable);
    copy.Run();
}

bool RemoveTree(const std::string& path) { return detail::RemoveNativeTree(NativePath(ExcludeTrailingBackslash(path))); }

bool detail::RemoveNativeTree(const std::string& native) {
    struct stat st;
    if (native.empty() || ::lstat(native.c_str(), &st) != 0) return true;
    detail::Step("remove");
    if (!S_ISDIR(st.st_mode)) return ::unlink(native.c_str()) == 0;
    const int folder = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        EmptyFolder(folder);
        ::close(folder);
    }
    detail::Step("remove");
    return ::rmdir(native.c_str()) == 0;
}

}  // namespace sys
