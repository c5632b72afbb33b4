// Files and folders with Windows semantics: "\" or "/" separators,
// case-insensitive resolution of components, Windows-1251 names inside and
// UTF-8 names on disk, whole-file reads and durable whole-file writes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sys {

// The native (UTF-8, "/"-separated) path of a program path. Each component
// that does not exist with its exact case is matched case-insensitively
// (Windows-1251 rules) against the entries of its folder; components that
// match nothing are kept as written, so new files can be created.
std::string NativePath(const std::string& path);
// Program path (Windows-1251) of a native path.
std::string ProgramPathOf(const std::string& native);

bool FileExists(const std::string& path);       // false for folders
bool DirectoryExists(const std::string& path);
bool CreateDir(const std::string& path);        // true when made or already there
bool ForceDirectories(const std::string& path); // every missing level
bool DeleteFile(const std::string& path);
bool RemoveDir(const std::string& path);        // empty folders only
bool RenameFile(const std::string& from, const std::string& to);
bool IsExecutableFile(const std::string& path); // regular file with an execute bit

// Whole-file bytes. ReadFileBytes raises EFOpenError when the file cannot be
// read; TryReadFileBytes returns false when there is no such file (and
// raises when there is one it cannot read). WriteFileBytes writes a
// temporary file in the same folder, syncs it, renames it over the target
// and syncs the folder, so neither a failed write, a killed program nor a
// power cut leaves a half-written file; it raises EFCreateError when the
// file cannot be written.
// A scratch file (the program makes it again whenever it is shown, so that
// nothing in it can be lost) is written the same way but not synced.
enum TWriteKind { wkDurable, wkScratch };
std::string ReadFileBytes(const std::string& path);
bool TryReadFileBytes(const std::string& path, std::string& bytes);
void WriteFileBytes(const std::string& path, const std::string& bytes, TWriteKind kind = wkDurable);
// Several whole files replaced as one step: every file is first written and
// synced beside its target, and only when all are written do they take
// their places. The step is journalled (see journal.h): a program killed
// between the renames has the rest made at the next start, and
// FinishedText is what the doctor is then told (by default the files are
// named). A failed write changes none of them. Raises EFCreateError.
void ReplaceFilesTogether(const std::vector<std::pair<std::string, std::string>>& files,
                          const std::string& finishedText = std::string());
// Whole files below one folder, each opened relative to it: a walk over
// many cards' files does not resolve the folder's path again for each one.
// TryRead is TryReadFileBytes of <folder>\<relative>: a name that is not
// there as written is resolved as any path is.
class TFolderFiles {
public:
    explicit TFolderFiles(const std::string& folder);
    ~TFolderFiles();
    TFolderFiles(const TFolderFiles&) = delete;
    TFolderFiles& operator=(const TFolderFiles&) = delete;
    bool TryRead(const std::string& relative, std::string& bytes);

private:
    std::string folder_;
    int fd_ = -1;
    int reads_ = 0;
};
// Read whole and write whole; raises as above.
void CopyFileWhole(const std::string& from, const std::string& to);

// A step that writes many files makes them durable together: while a group
// lives on this thread, each whole-file write is synced and renamed into
// place at once, but the folders it changed (and the files a tree copy
// writes in place) are synced only by the group's Sync, every one of them
// and nothing else, many at a time. Its end syncs too. Groups nest; the
// outermost one syncs.
class TSyncGroup {
public:
    TSyncGroup();
    ~TSyncGroup();
    TSyncGroup(const TSyncGroup&) = delete;
    TSyncGroup& operator=(const TSyncGroup&) = delete;
    // Raises EInOutError when the disk reports a lost write.
    void Sync();
};

// Copies every file and folder of Source at every depth into the new folder
// Target, which must not exist yet (its parent must). The files are written
// straight into place, without temporaries and without syncing: the step
// that copies journals the new folder and syncs every file and folder it
// made once at its end (the copy's own end when no sync group is open). A
// scratch copy (a by-product nothing reads back) is not synced at all.
// Links are copied as the files they point to; a link to a folder is not
// followed.
// A missing Source makes Target empty. Raises EFCreateError when a folder
// or file cannot be made and EFOpenError when a source file cannot be read.
void CopyTreeToNewFolder(const std::string& source, const std::string& target, TWriteKind kind = wkDurable);
// Removes Path and everything in it at every depth; a link is removed, never
// followed. True when nothing is left.
bool RemoveTree(const std::string& path);

// Splits file text into lines: CR LF, LF or CR end a line; a last line
// without an end still counts; an empty text has no lines.
std::vector<std::string> SplitLines(const std::string& bytes);
// Every line followed by CR LF; no lines give the empty text.
std::string JoinLines(const std::vector<std::string>& lines);

// One folder's entries, "." and ".." left out, in the fixed order:
// case-insensitive byte order of the Windows-1251 names.
struct DirEntry {
    std::string name;  // Windows-1251
    bool isDir = false;
    bool dangling = false;  // a link to nothing: neither a file nor a folder
};
std::vector<DirEntry> ListDir(const std::string& folder);

// Name parts, "\" and "/" both separators.
std::string ExtractFileName(const std::string& path);
std::string ExtractFilePath(const std::string& path);  // with its trailing separator
std::string ExtractFileDir(const std::string& path);   // without it
std::string ExtractFileExt(const std::string& path);   // with the dot, "" when none
std::string ChangeFileExt(const std::string& path, const std::string& ext);
std::string IncludeTrailingBackslash(const std::string& path);
std::string ExcludeTrailingBackslash(const std::string& path);

// The folder of the running executable (from /proc/self/exe) as a program
// path without a trailing separator, unless a test has set another.
std::string ExecutableFolder();
void SetExecutableFolderForTests(const std::string& folder);  // "" restores

// Test hooks. FailWritesAfter: after n more successful file writes (whole
// files, the files of a tree copy, journal records), every later one fails
// as a full disk would (part of the data written, then EFCreateError),
// until ClearWriteFaults. SetFileStepHook: called before each change the
// layer makes on disk, naming it: "write", "write-half" (half the data
// written), "sync", "rename", "mkdir", "remove"; the kill trials end the
// program in one of them. Nullptr removes it. SetFileStepTrace: the same
// announcements with the native path of the file or folder concerned (a
// rename names the file it moves), for tests of their order.
namespace testing {
void FailWritesAfter(int n);
void ClearWriteFaults();
using FileStepHook = void (*)(const char* step);
void SetFileStepHook(FileStepHook hook);
using FileStepTrace = void (*)(const char* step, const std::string& native);
void SetFileStepTrace(FileStepTrace trace);
// The syncs are still announced to the step hook but not made: a test, which
// kills programs but never cuts the power, then does not wait for the disk.
void SetSyncsSkipped(bool skipped);
}  // namespace testing

}  // namespace sys
