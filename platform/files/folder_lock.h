// One program at a time on a folder: an exclusive lock on a lock file in it,
// held until the process ends. The system releases it when the process dies
// however it ends, so a killed program leaves no stale lock; a program it
// starts does not inherit it.
#pragma once

#include <string>

namespace sys {

enum class TFolderLock {
    taken,      // this process holds it now (or held it already)
    busy,       // another process holds it
    unlocked,   // the lock file cannot be made (a read-only folder): nothing can be written there either
};

// Takes the lock of the lock file File (a program path; made when missing)
// for the rest of this process's run.
TFolderLock LockForRun(const std::string& file);

}  // namespace sys
