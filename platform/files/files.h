// Files and folders with Windows semantics: "\" or "/" separators,
// case-insensitive resolution of components, Windows-1251 names inside and
// UTF-8 names on disk, whole-file reads and safe whole-file writes.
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
// read. WriteFileBytes writes a temporary file in the same folder and renames
// it over the target, so a failed write leaves the old file; it raises
// EFCreateError when the file cannot be written.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Several whole files replaced as one step: every file is first written
// beside its target, and only when all are written do they take their
// places, so a failed write changes none of them. Raises EFCreateError.
void ReplaceFilesTogether(const std::vector<std::pair<std::string, std::string>>& files);
// Read whole and write whole; raises as above.
void CopyFileWhole(const std::string& from, const std::string& to);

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

// Test hook: after n more successful WriteFileBytes calls, every later one
// fails as a full disk would (part of the temporary file written, then
// EFCreateError), leaving the target untouched, until ClearWriteFaults.
namespace testing {
void FailWritesAfter(int n);
void ClearWriteFaults();
}  // namespace testing

}  // namespace sys
