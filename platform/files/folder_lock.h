// One program at a time on a folder: an exclusive lock held until the
// process ends. The system releases it when the process dies however it
// ends, so a killed program leaves no stale lock; a program it starts does
// not inherit it.
#pragma once

#include <string>

namespace sys {

enum class TFolderLock {
    taken,      // this process holds it now (or held it already)
    busy,       // another process holds it
    unlocked,   // the lock file cannot be made (a read-only folder): nothing can be written there either
    failed,     // the folder could not be locked (see the error number)
};

// Takes the lock of the lock file File (a program path; made when missing,
// opened for reading, so that any user who can read it takes its lock) for
// the rest of this process's run.
TFolderLock LockForRun(const std::string& file);

// Takes the lock of Folder itself (a program path) for the rest of this
// process's run: every user of the folder can open it for reading, and no
// one can delete it from under the program as one could a lock file. Error,
// when given, gets the system's error number of a lock that failed.
TFolderLock LockFolderForRun(const std::string& folder, int* error = nullptr);

// Whether this process cannot write in Folder (a read-only disk, or a
// folder of another user's that it may only read).
bool IsReadOnlyFolder(const std::string& folder);

}  // namespace sys
