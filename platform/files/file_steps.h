// Inside the file layer: the single changes it makes on disk, each announced
// to the test hooks, and the syncs that make them durable. Not for callers
// outside platform/files.
#pragma once

#include <string>

namespace sys::detail {

// Announces a change about to be made ("write", "sync", "rename", ...).
void Step(const char* what);
// True when the test hook says this file write is to fail (a full disk);
// counts the write otherwise.
bool WriteFaults();

// Writes all bytes to fd; false on an error. When a step hook is set the
// data goes in two halves with "write-half" between, so a kill can leave a
// half-written file.
bool WriteAll(int fd, const char* data, size_t size);
// fdatasync of an open file; false on an error.
bool SyncFile(int fd);
// fsync of a native folder, so the names made or renamed in it are on disk.
void SyncFolder(const std::string& nativeFolder);
// syncfs of the file system holding a native path; raises EInOutError when
// a write there was lost.
void SyncFileSystem(const std::string& native);
// The same, and the folders of this thread's open sync group that lie on
// that file system need no sync of their own any more.
void SyncFileSystemAndGroup(const std::string& native);
// Removes a native file or folder tree, links never followed; true when
// nothing is left (also when there was nothing).
bool RemoveNativeTree(const std::string& native);
// The native folder part of a native path ("." for a bare name).
std::string NativeFolderOf(const std::string& native);

// A whole file written beside its target under a temporary name, synced
// unless a sync group is open on this thread, not yet in place.
struct TWrittenTemporary {
    std::string temp, target;  // native
};
// Raises EFCreateError (the temporary removed) when it cannot be written;
// Sync false leaves the syncing to the caller.
TWrittenTemporary WriteTemporary(const std::string& path, const std::string& bytes, bool sync);
// Writes bytes into the temporary Temp (native, a name from
// TemporaryNameFor) of Path's target, not synced; raises EFCreateError as
// above.
void WriteTemporaryAs(const std::string& path, const std::string& temp, const std::string& bytes);
// The temporary name WriteTemporary would use beside a native target.
std::string TemporaryNameFor(const std::string& nativeTarget);
// Whether a native file name is one of the layer's temporaries.
bool IsTemporaryName(const std::string& name);

// Records a native folder written in the open sync group of this thread;
// false when no group is open (the caller syncs at once).
bool NoteInSyncGroup(const std::string& nativeFolder);

}  // namespace sys::detail
