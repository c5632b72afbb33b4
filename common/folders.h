// The program folder, folder listings, tree delete and copies, the first
// free folder number of a registry and the Cyrillic capitals.
// Paths are Windows-1251 with "\" separators.
#pragma once

#include <exception>
#include <string>

#include "platform/files/string_list.h"

namespace common {

// Folder of the running executable, without a trailing "\".
std::string ProgramFolder();
// A path as the doctor is shown it: every separator a "\" (the program
// folder itself comes from the system with "/").
std::string ShownPath(const std::string& path);
// A file of the data root as a message names it: from the program folder,
// every separator a "\" ("Client\Patient\12\database.txt"); a path outside
// the program folder is shown whole.
std::string RootPath(const std::string& path);

// The path a file layer's fault names (between its quotes), shown with "\";
// "" when it names none.
std::string FaultPath(const std::exception& e);
// What a file layer's fault could not do, for the doctor: "нельзя записать
// файл <path>" (or read it, make the folder, move it).
std::string FaultText(const std::exception& e);

// Appends <folder>\<name> for every entry that is not a file (one level).
void ListSubfolders(const std::string& folder, sys::TStringList& list);
// Appends <folder>\<name> for every file whose extension is Ext (compared
// without regard to case); "*" takes every file. One level.
void ListFilesByExt(const std::string& folder, const std::string& ext, sys::TStringList& list);
// Fills List with Folder\ and the folders of the tree: every level-1 entry
// that is not a file, and below it every entry whose name has no extension.
// The list is left sorted, ignoring duplicates.
void ListFolderTree(const std::string& folder, sys::TStringList& list);
// Deletes the files of every listed folder, then the folders deepest first.
// What cannot be deleted stays, silently.
void DeleteFolderTree(const std::string& folder);
// Copies into the existing Target: the files of Source, the level-1 folders
// (without their files), the level-2 and level-3 folders with their files.
// Nothing else is carried.
void CopyFolderTree(const std::string& source, const std::string& target);
// Copies every file and folder of Source at every depth into Target, made
// when missing; target files without a source file stay. A missing Source
// copies nothing. Raises sys::EFCreateError when a folder or file cannot be
// made and sys::EFOpenError when a source file cannot be read.
void CopyWholeTree(const std::string& source, const std::string& target);

// The smallest non-negative number that no path's last part holds; the parts
// must be integers (sys::EConvertError otherwise).
int FirstFreeNumber(const sys::TStringList& paths);

// Appends А..Я without Ё, with Ь before Ы before Ъ (32 items).
void AddCyrillicCapitals(sys::TStringList& list);

}  // namespace common
