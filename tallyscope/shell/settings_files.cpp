#include "tallyscope/shell/settings_files.h"

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

void SaveSettingsFile(const sys::TStringList& lines, const std::string& path) {
    try {
        lines.SaveToFile(path);
    } catch (const std::exception&) {
        throw sys::Exception("Не удалось записать файл настроек " + DataRootPath(path) +
                             ". Проверьте, что папка существует и доступна для записи.");
    }
}

bool LoadSettingsFile(const std::string& path, sys::TStringList& lines) {
    if (!sys::FileExists(path)) return false;
    try {
        lines.LoadFromFile(path);
    } catch (const std::exception&) {
        throw sys::Exception("Не удалось прочитать файл настроек " + DataRootPath(path) + ".");
    }
    return true;
}

sys::TStringList EnsureOnesFile(const std::string& path, int count) {
    sys::TStringList lines;
    const bool existed = LoadSettingsFile(path, lines);
    if (existed && lines.Count() >= count) return lines;
    while (lines.Count() < count) lines.Add("1");
    SaveSettingsFile(lines, path);
    return lines;
}

}  // namespace tallyscope
