#include "tallyscope/reports/table_archives.h"

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

struct TArchiveFolder {
    const char* table;
    const char* folders[2];  // made in this order; the last holds the archives
    const char* prefix;
};

const TArchiveFolder kArchives[] = {
    {"30", {"\\db\\30", nullptr}, "30_"},
    {"39", {"\\db\\39", "\\db\\39\\39"}, "39_"},
    {"1_1", {"\\db\\1_1", "\\db\\1_1\\1_1"}, "11_"},
    {"1_2", {"\\db\\1_2", "\\db\\1_2\\1_2"}, "12_"},
    {"1_3.dbf", {"\\db\\1_3", "\\db\\1_3\\1_3"}, "13_"},
    {"1_4", {"\\db\\1_4", "\\db\\1_4\\1_4"}, "14_"},
    {"1_5", {"\\db\\1_5", "\\db\\1_5\\1_5"}, "15_"},
};

const TArchiveFolder& ArchiveOf(const std::string& table) {
    for (const TArchiveFolder& a : kArchives)
        if (table == a.table || table + ".dbf" == a.table) return a;
    throw sys::Exception("У таблицы " + table + " нет архива периодов");
}

// Day, month and year of a date text as typed, each followed by "_". Only
// digits go into the name, so no text makes it lead elsewhere.
std::string DateParts(const std::string& text) {
    sys::TStringList parts;
    common::SplitString(".", text + ".", parts);
    std::string name;
    for (int i = 0; i < 3; ++i) {
        const std::string part = i < parts.Count() ? parts[i] : std::string();
        bool digits = !part.empty();
        for (char ch : part) digits = digits && ch >= '0' && ch <= '9';
        if (!digits) throw sys::Exception("Дата периода \"" + text + "\" не годится для имени архива");
        name += part + "_";
    }
    return name;
}

const char* LastFolder(const TArchiveFolder& a) { return a.folders[1] ? a.folders[1] : a.folders[0]; }

}  // namespace

std::string PeriodArchivePath(const std::string& table, const std::string& begin, const std::string& end) {
    const TArchiveFolder& a = ArchiveOf(table);
    return ProgramFolder() + LastFolder(a) + "\\" + a.prefix + DateParts(begin) + DateParts(end) + ".dbf";
}

namespace {

const TFormTable& LiveOf(const TArchiveFolder& a) {
    const TFormTable* live = FindFormTable(a.table);
    if (!live) throw sys::Exception(std::string("Неизвестная таблица ") + a.table);
    return *live;
}

void MakeArchiveFolders(const TArchiveFolder& a) {
    for (const char* folder : a.folders)
        if (folder) sys::CreateDir(ProgramFolder() + folder);
}

// Beside the live file: \db\30.dbf has \db\30_period.txt, two lines.
std::string LivePeriodPath(const std::string& table) {
    const std::string live = ProgramFolder() + LiveOf(ArchiveOf(table)).liveFile;
    return live.substr(0, live.size() - 4) + "_period.txt";
}

void RecordLivePeriod(const std::string& table, const std::string& begin, const std::string& end) {
    sys::TStringList{begin, end}.SaveToFile(LivePeriodPath(table));
}

}  // namespace

void ArchiveFormTable(const std::string& table, const std::string& begin, const std::string& end) {
    const TArchiveFolder& a = ArchiveOf(table);
    const TFormTable& live = LiveOf(a);
    const std::string path = PeriodArchivePath(table, begin, end);
    MakeArchiveFolders(a);
    sys::CopyFileWhole(ProgramFolder() + live.liveFile, path);
    RecordLivePeriod(table, begin, end);
}

void ArchiveCorrection(const std::string& table) {
    const std::optional<TLivePeriod> held = LivePeriod(table);
    if (!held) return;
    const TArchiveFolder& a = ArchiveOf(table);
    const std::string path = PeriodArchivePath(table, held->begin, held->end);
    MakeArchiveFolders(a);
    sys::CopyFileWhole(ProgramFolder() + LiveOf(a).liveFile, path);
}

bool PeriodArchiveExists(const std::string& table, const std::string& begin, const std::string& end) {
    return sys::FileExists(PeriodArchivePath(table, begin, end));
}

bool RestoreFormTable(const std::string& table, const std::string& begin, const std::string& end) {
    const TArchiveFolder& a = ArchiveOf(table);
    const TFormTable& live = LiveOf(a);
    const std::string path = PeriodArchivePath(table, begin, end);
    MakeArchiveFolders(a);
    if (!sys::FileExists(path)) return false;
    const std::string bytes = sys::ReadFileBytes(path);
    // Unknown while the copy is made: a stop halfway leaves no wrong title.
    ForgetLivePeriod(table);
    sys::WriteFileBytes(ProgramFolder() + live.liveFile, bytes);
    RecordLivePeriod(table, begin, end);
    return true;
}

std::optional<TLivePeriod> LivePeriod(const std::string& table) {
    const std::string path = LivePeriodPath(table);
    sys::TStringList lines;
    std::string bytes;
    if (!sys::TryReadFileBytes(path, bytes)) return std::nullopt;
    lines.SetText(bytes);
    if (lines.Count() < 2) return std::nullopt;
    return TLivePeriod{lines[0], lines[1]};
}

void ForgetLivePeriod(const std::string& table) {
    const std::string path = LivePeriodPath(table);
    if (sys::FileExists(path) && !sys::DeleteFile(path))
        throw sys::EInOutError("Не удалось удалить файл " + DataRootPath(path));
}

std::optional<TLivePeriod> LivePeriodOfAll(const std::vector<std::string>& tables) {
    std::optional<TLivePeriod> common;
    for (const std::string& table : tables) {
        const std::optional<TLivePeriod> p = LivePeriod(table);
        if (!p || (common && !(*common == *p))) return std::nullopt;
        common = p;
    }
    return common;
}

}  // namespace tallyscope
