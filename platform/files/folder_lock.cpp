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

TFolderLock LockForRun(const std::string& file) {
    static std::mutex mutex;
    static std::map<std::string, int> held;  // native path -> its open lock file
    const std::string native = NativePath(file);
    std::lock_guard<std::mutex> lock(mutex);
    if (held.count(native)) return TFolderLock::taken;
    const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return TFolderLock::unlocked;
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? TFolderLock::busy : TFolderLock::unlocked;
    }
    held[native] = fd;
    return TFolderLock::taken;
}

}  // namespace sys
