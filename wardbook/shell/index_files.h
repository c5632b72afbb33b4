// wardbook/shell/index_files.h: what the workspace's close leaves for the
// walks over all patients (the analytics program, the selections and the
// plans): the 44 index files of the card's per-year store, and the day's
// list of the cards worked on with its page Base\aujour.htm. The index
// files' layout is read byte for byte by those walks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace wardbook {

inline constexpr int kIndexedTypes = 18;    // date index: every document type
inline constexpr int kNextVisitTypes = 4;   // next-visit index: the visit types
inline constexpr int kIndexFileCount = 2 * kIndexedTypes + 2 * kNextVisitTypes;  // 44
// Line of the visit record that holds the next visit's date.
inline constexpr int kVisitNextVisitLine = 28;

// db_<t>_.txt and d_b_<t>_.txt (entry dates and paths), bd_<t>_.txt and
// b_d_<t>_.txt (next-visit dates and paths of the visit types).
std::string DateIndexName(int type);
std::string DatePathIndexName(int type);
std::string NextVisitIndexName(int type);
std::string NextVisitPathIndexName(int type);

// The entry folders of a type folder: its subfolders named by a decimal
// number, ascending by that number ("10" after "2"), each by its own name.
// A missing folder has none; anySubfolder (when given) tells whether the
// folder has any subfolder at all.
std::vector<std::string> EntryFolderNames(const std::string& typeFolder, bool* anySubfolder = nullptr);

// The year folders of a card folder: every subfolder, in listing order, with
// the type folders it holds (subfolders named by a type number 0 to 17).
struct TYearFolder {
    std::string name, path;
    std::array<bool, kIndexedTypes> hasType{};
};
std::vector<TYearFolder> ListYearFolders(const std::string& cardFolder);

// A file's bytes; false when there is no such file. Raises sys::EFOpenError
// when it is there but cannot be read.
bool ReadFileIfPresent(const std::string& path, std::string& bytes);

// Line n of a file's text (lines end at CR LF, LF or CR); false past the end.
bool LineOfText(const std::string& text, int n, std::string& line);
// Writes a file whole unless it holds these bytes already (the close writes
// the same pages and indexes again and again; an unchanged file is left).
void WriteIfChanged(const std::string& path, const std::string& bytes);

// Rewrites the 44 index files of a card folder from its year folders (every
// subfolder counts as one, in listing order) and their entries (ascending
// number). A card folder without subfolders keeps the files it has. An entry
// whose file cannot be read is left out and its path (<year>\<t>\<entry>)
// added to skipped. When
// a file cannot be written, both files of its pair are removed (a reader
// never pairs new dates with old paths) and the error is raised.
void WriteDocumentIndexFiles(const std::string& cardFolder, sys::TStringList* skipped = nullptr);

// The folder name of the card that carries the active flag of
// Client\Patient\bpa.txt (the card in Basehtm); "" when there is none.
std::string ActiveCardFolderName();
// The day's list Base\aujour.txt: the folder name appended (nothing when it
// is "") and the page Base\aujour.htm rewritten; nothing at all when the list
// does not exist.
void RecordWorkedCard(const std::string& folderName);

}  // namespace wardbook
