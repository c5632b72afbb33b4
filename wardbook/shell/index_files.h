// wardbook/shell/index_files.h: what the workspace's close leaves for the
// walks over all patients (the analytics program, the selections and the
// plans): the 44 index files of the card's per-year store, and the day's
// list of the cards worked on with its page Base\aujour.htm. The index
// files' layout is read byte for byte by those walks.
#pragma once

#include <array>
#include <string>
#include <string_view>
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

// The store of one card folder as a close reads it: its year folders, the
// entry folders of their type folders and the entries' date.txt and d.txt,
// each listed or read from disk once, when first asked for, and then kept,
// so that the summary pages and the index files of one close are made from
// one reading of the store. What the close writes (pages beside the
// entries) changes nothing it holds.
enum TEntryFile { efDate, efRecord };  // date.txt, d.txt
class TCardStoreReads {
public:
    explicit TCardStoreReads(const std::string& cardFolder);
    TCardStoreReads(const TCardStoreReads&) = delete;
    TCardStoreReads& operator=(const TCardStoreReads&) = delete;
    const std::string& Folder() const { return folder_; }
    // ListYearFolders of the card folder.
    const std::vector<TYearFolder>& Years();
    // EntryFolderNames of type folder t of year y (an index into Years);
    // none when the year has no such folder.
    const std::vector<std::string>& Entries(size_t y, int t, bool* anySubfolder = nullptr);
    // A file of entry e (an index into Entries): false when there is none;
    // raises sys::EFOpenError, each time it is asked for, when it is there
    // but cannot be read.
    bool EntryFile(size_t y, int t, size_t e, TEntryFile file, const std::string*& bytes);
    // The path of entry e: "<year>\<t>\<entry>" under the card folder.
    std::string EntryPath(size_t y, int t, size_t e);

    // Whether the pages' frame (with its top bar) was written in this close:
    // each page writes the same files again.
    bool frameWritten = false, topWritten = false;

private:
    enum class TState : unsigned char { unread, missing, present, unreadable };
    struct TFile {
        TState state = TState::unread;
        std::string bytes;
    };
    struct TType {
        bool listed = false, anySubfolder = false;
        std::vector<std::string> entries;
        std::vector<std::array<TFile, 2>> files;
    };
    struct TYear {
        std::array<TType, 18> types;
    };
    TType& Type(size_t y, int t);

    std::string folder_;
    bool listed_ = false;
    std::vector<TYearFolder> years_;
    std::vector<TYear> store_;
};

// A file's bytes; false when there is no such file. Raises sys::EFOpenError
// when it is there but cannot be read.
bool ReadFileIfPresent(const std::string& path, std::string& bytes);

// Line n of a file's text (lines end at CR LF, LF or CR); false past the end.
bool LineOfText(const std::string& text, int n, std::string& line);
// The line of a file's text that starts at Pos, Pos then at the next one;
// false at the end of the text. Lines end as for LineOfText.
bool NextLineOfText(std::string_view text, size_t& pos, std::string_view& line);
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
// The same from the reads of one close.
void WriteDocumentIndexFiles(TCardStoreReads& card, sys::TStringList* skipped = nullptr);

// The folder name of the card that carries the active flag of
// Client\Patient\bpa.txt (the card in Basehtm); "" when there is none.
std::string ActiveCardFolderName();
// The day's list Base\aujour.txt: the folder name appended (nothing when it
// is "") and the page Base\aujour.htm rewritten; nothing at all when the list
// does not exist.
void RecordWorkedCard(const std::string& folderName);

}  // namespace wardbook
