// Inside the file layer: the single changes it makes on disk, each announced
// to the test hooks, and the syncs that make them durable. Not for callers
// outside platform/files.
#pragma once

#include <string>
#include <vector>

namespace sys::detail {

// Announces a change about to be made ("write", "sync", "rename", ...);
// Native names the file or folder concerned, when the caller has it.
void Step(const char* what, const std::string& native = std::string());
// True when the test hook says this file write is to fail (a full disk);
// counts the write otherwise.
bool WriteFaults();

// Writes all bytes to fd; false on an error. When a step hook is set the
// data goes in two halves with "write-half" between, so a kill can leave a
// half-written file.
bool WriteAll(int fd, const char* data, size_t size);
// fdatasync of an open file (Native names it for the trace); false on an
// error.
bool SyncFile(int fd, const std::string& native = std::string());
// fsync of a native folder, so the names made or renamed in it are on disk.
void SyncFolder(const std::string& nativeFolder);
// Syncs native files (fdatasync) or folders (fsync), each announced first
// in the order given, then many at a time: every sync waits for the disk
// on its own. A file gone meanwhile needs none. Raises EInOutError when the
// disk reports a file's write lost; a folder that cannot be synced is as
// safe as it can be made.
void SyncFiles(const std::vector<std::string>& natives);
void SyncFolders(const std::vector<std::string>& natives);
// Syncs what this thread's writes left to the open sync group, the files
// and then the folders, and after them the given files and folders (a
// journalled step's temporaries and the folders its records change); the
// group then has nothing left to sync.
void SyncPending(const std::vector<std::string>& files, const std::vector<std::string>& folders);
// Removes a native file or folder tree, links never followed; true when
// nothing is left (also when there was nothing).
bool RemoveNativeTree(const std::string& native);
// The native folder part of a native path ("." for a bare name).
std::string NativeFolderOf(const std::string& native);

// A whole file written beside its target under a temporary name, synced
// when asked, not yet in place.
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

// Records a native folder whose names changed in the open sync group of
// this thread; false when no group is open (the caller syncs at once).
bool NoteInSyncGroup(const std::string& nativeFolder);
// Records a native file written in place, not yet synced, in the open sync
// group; synced at once when no group is open.
void NoteWrittenFile(const std::string& native);

}  // namespace sys::detail
