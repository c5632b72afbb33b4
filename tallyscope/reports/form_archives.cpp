/*
 * Copies a form table's live file to a file named after a period, and back. Both directions get
 * the name from PeriodArchivePath, so the same two date texts lead to the same file. An unknown
 * table or a text that is no date gives an empty path, on which archiving does nothing and
 * restoring returns false.
 */
#include "tallyscope/reports/form_archives.h"

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

struct TArchivePlace {
    const char* table;
    const char* folders[2];  // made in this order; the last holds the archives
    const char* prefix;
};

// Table names are matched exactly, so the third care table's siblings go without an extension
// while "1_3.dbf" needs it.
const TArchivePlace kPlaces[] = {
    {"30", {"\\db\\30", nullptr}, "30_"},
    {"39", {"\\db\\39", "\\db\\39\\39"}, "39_"},
    {"1_1", {"\\db\\1_1", "\\db\\1_1\\1_1"}, "11_"},
    {"1_2", {"\\db\\1_2", "\\db\\1_2\\1_2"}, "12_"},
    {"1_3.dbf", {"\\db\\1_3", "\\db\\1_3\\1_3"}, "13_"},
    {"1_4", {"\\db\\1_4", "\\db\\1_4\\1_4"}, "14_"},
    {"1_5", {"\\db\\1_5", "\\db\\1_5\\1_5"}, "15_"},
};

const TArchivePlace* FindPlace(const std::string& table) {
    for (const TArchivePlace& p : kPlaces)
        if (table == p.table) return &p;
    return nullptr;
}

// A null second folder means that the first one holds the archives itself.
const char* ArchiveFolder(const TArchivePlace& place) { return place.folders[1] ? place.folders[1] : place.folders[0]; }

// The outer folder comes first, because the inner one is created inside it. A folder that cannot
// be made raises before any copy starts.
void MakeArchiveFolders(const TArchivePlace& place) {
    for (const char* folder : place.folders) {
        if (!folder) continue;
        const std::string path = ProgramFolder() + folder;
        if (!sys::DirectoryExists(path) && !sys::CreateDir(path))
            throw sys::EFCreateError("Не удалось создать папку " + common::ShownPath(path));
    }
}

// Day, month and year of a date text as typed. The parts become a file name,
// so only digits (blanks allowed) name a period: a text from a period list
// can never lead the copy out of the archive folder.
bool DateParts(const std::string& text, sys::TStringList& parts) {
    parts.Clear();
    // The added dot closes the last part: "01.04.05" becomes "01.04.05." and splits into 01, 04
    // and 05.
    common::SplitString(".", text + ".", parts);
    if (parts.Count() != 3) return false;
    for (const std::string& part : parts) {
        bool digit = false;
        for (char c : part) {
            if (c >= '0' && c <= '9')
                digit = true;
            else if (c != ' ')
                return false;
        }
        // A part of blanks alone is refused. Only the shape is tested, not the calendar:
        // "31.02.05" passes.
        if (!digit) return false;
    }
    return true;
}

}  // namespace

std::string LiveTablePath(const std::string& table) {
    const TFormTable* t = FindFormTable(table);
    return t ? ProgramFolder() + t->liveFile : std::string();
}

bool LiveTableExists(const std::string& table) {
    const std::string path = LiveTablePath(table);
    return !path.empty() && sys::FileExists(path);
}

// For "1_2" from 01.04.05 to 30.06.05 the name is 12_01_04_05_30_06_05_.dbf in \db\1_2\1_2. Blanks
// inside a part are kept, so "1.04.05" and "01.04.05" name different archives.
std::string PeriodArchivePath(const std::string& table, const std::string& beginText, const std::string& endText) {
    const TArchivePlace* place = FindPlace(table);
    sys::TStringList begin, end;
    if (!place || !DateParts(beginText, begin) || !DateParts(endText, end)) return {};
    std::string name = place->prefix;
    for (const sys::TStringList* parts : {&begin, &end})
        for (const std::string& part : *parts) name += part + "_";
    return ProgramFolder() + ArchiveFolder(*place) + "\\" + name + ".dbf";
}

void ArchiveLiveTable(const std::string& table, const std::string& beginText, const std::string& endText) {
    const TArchivePlace* place = FindPlace(table);
    const std::string archive = PeriodArchivePath(table, beginText, endText);
    // Left before the folders are made, so a period that cannot be named creates nothing.
    if (!place || archive.empty()) return;
    MakeArchiveFolders(*place);
    sys::CopyFileWhole(LiveTablePath(table), archive);
}

bool RestorePeriodArchive(const std::string& table, const std::string& beginText, const std::string& endText) {
    const TArchivePlace* place = FindPlace(table);
    const std::string archive = PeriodArchivePath(table, beginText, endText);
    if (!place || archive.empty()) return false;
    MakeArchiveFolders(*place);
    // Tested before the copy, so the live file is not touched when there is nothing to restore.
    if (!sys::FileExists(archive)) return false;
    sys::CopyFileWhole(archive, LiveTablePath(table));
    return true;
}

}  // namespace tallyscope
