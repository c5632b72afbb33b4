// flock on an open description that is never closed: the lock lasts as long
// as the process (and the children it forks without exec, which share it).
#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "platform/files/files.h"

namespace sys {

namespace {

std::mutex g_mutex;
std::map<std::string, int> g_held;  // native path -> its open descriptor

// Locks the open Fd for the run (kept in g_held under Native) or closes it.
TFolderLock Hold(const std::string& native, int fd, int* error) {
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) return TFolderLock::busy;
        if (error) *error = e;
        return TFolderLock::failed;
    }
    g_held[native] = fd;
    return TFolderLock::taken;
}

}  // namespace

TFolderLock LockForRun(const std::string& file) {
    const std::string native = NativePath(file);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_held.count(native)) return TFolderLock::taken;
    // Opened for reading: a lock file made by another user is still locked.
    const int fd = ::open(native.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return TFolderLock::unlocked;
    const TFolderLock taken = Hold(native, fd, nullptr);
    return taken == TFolderLock::failed ? TFolderLock::unlocked : taken;
}

TFolderLock LockFolderForRun(const std::string& folder, int* error) {
    std::string native = NativePath(ExcludeTrailingBackslash(folder));
    if (native.empty()) native = ".";
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_held.count(native)) return TFolderLock::taken;
    const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return TFolderLock::failed;
    }
    return Hold(native, fd, error);
}

bool IsReadOnlyFolder(const std::string& folder) {
    std::string native = NativePath(ExcludeTrailingBackslash(folder));
    if (native.empty()) native = ".";
    if (::faccessat(AT_FDCWD, native.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return false;
    return errno == EROFS || errno == EACCES || errno == EPERM;
}

}  // namespace sys
