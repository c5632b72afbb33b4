/*
 * Reads the code list and its title lists into parallel vectors and looks titles up by code. Load
 * also builds a hash from upper-cased code to line number; Find returns that line, and ClassOf and
 * BlockOf index their own vector with it. Before the first Load every lookup misses.
 */
#include "tallyscope/reports/icd_codes.h"

#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

// A missing or unreadable table stops the run that needs it, named as the
// doctor finds it under the data folder.
std::vector<std::string> LoadLines(const std::string& path) {
    const std::string shown = DataRootPath(path);
    if (!sys::FileExists(path))
        throw sys::EFOpenError("Не найдена таблица МКБ-10 " + shown + ": отчет не составлен.");
    sys::TStringList lines;
    try {
        lines.LoadFromFile(path);
    } catch (const std::exception&) {
        throw sys::EFOpenError("Не удалось прочитать таблицу МКБ-10 " + shown + ": отчет не составлен.");
    }
    return lines.Items();
}

// ClassOf and BlockOf return references, so their miss value must outlive the call.
const std::string kNone;

}  // namespace

void TIcdCodeTable::Load(const std::string& folder, int parts) {
    // All reading goes into locals, so a throw here or below leaves the members untouched.
    std::vector<std::string> codes = LoadLines(folder + "\\" + kIcdCodesFile);
    std::vector<std::string> classes, blocks;
    // A part not asked for replaces the earlier titles with none: after ptClasses alone, BlockOf
    // gives kNone.
    if (parts & ptClasses) classes = LoadLines(folder + "\\" + kIcdClassesFile);
    if (parts & ptBlocks) blocks = LoadLines(folder + "\\" + kIcdBlocksFile);
    std::unordered_map<std::string, int> index;
    index.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) index.emplace(sys::AnsiUpperCase(codes[i]), static_cast<int>(i));
    codes_ = std::move(codes);
    classes_ = std::move(classes);
    blocks_ = std::move(blocks);
    index_ = std::move(index);
}

int TIcdCodeTable::Find(const std::string& code) const {
    const auto it = index_.find(sys::AnsiUpperCase(code));
    return it == index_.end() ? -1 : it->second;
}

const std::string& TIcdCodeTable::ClassOf(const std::string& code) const {
    const int line = Find(code);
    return line >= 0 && line < static_cast<int>(classes_.size()) ? classes_[static_cast<size_t>(line)] : kNone;
}

const std::string& TIcdCodeTable::BlockOf(const std::string& code) const {
    const int line = Find(code);
    return line >= 0 && line < static_cast<int>(blocks_.size()) ? blocks_[static_cast<size_t>(line)] : kNone;
}

std::string IcdTableFolder() { return ProgramFolder() + "\\Base"; }
std::string IcdClassListPath() { return IcdTableFolder() + "\\0.txt"; }
std::string IcdBlockListPath(int classIndex) {
    return IcdTableFolder() + "\\0_" + sys::IntToStr(classIndex) + "_.txt";
}

}  // namespace tallyscope
