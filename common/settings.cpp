/*
 * Supplies the installation's settings by laying the lines of a text file over built-in defaults.
 * InstallationSettings finds the path, reads the bytes and hands them to the parser, which starts
 * from the defaults and overwrites the fields it finds keys for. The data root is the one piece of
 * shared state, so it has to be set before the first read that depends on it.
 */
#include "common/settings.h"

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

namespace common {

TInstallationSettings DefaultInstallationSettings() {
    TInstallationSettings s;
    s.InstitutionName = "Лечебно-профилактическое учреждение";
    s.InstitutionAddress = "";
    s.FooterText1 = "Quendra";
    s.FooterText2 = "Рабочее место врача общей практики";
    s.MakerWebAddress = "http://www.quendra.example";
    // Left empty: a guessed district would be written into every imported card.
    s.District = "";
    s.Locality = "";
    return s;
}

namespace {
std::string g_dataRoot;
}

void SetInstallationDataRoot(const std::string& dataRoot) {
    // The path adds its own backslash after the root, so "D:\data\" is stored as "D:\data".
    g_dataRoot = sys::ExcludeTrailingBackslash(dataRoot);
}

std::string InstallationSettingsPath() {
    return (g_dataRoot.empty() ? ProgramFolder() : g_dataRoot) + "\\Base\\settings.txt";
}

TInstallationSettings ParseInstallationSettings(const std::string& fileBytes) {
    TInstallationSettings s = DefaultInstallationSettings();
    struct Key {
        const char* name;
        std::string TInstallationSettings::*field;
    };
    // A new setting needs a row here as well as a field and a default; a key without a row is
    // ignored.
    static const Key keys[] = {
        {"institution_name", &TInstallationSettings::InstitutionName},
        {"institution_address", &TInstallationSettings::InstitutionAddress},
        {"footer_1", &TInstallationSettings::FooterText1},
        {"footer_2", &TInstallationSettings::FooterText2},
        {"maker_web_address", &TInstallationSettings::MakerWebAddress},
        {"district", &TInstallationSettings::District},
        {"locality", &TInstallationSettings::Locality},
    };
    for (const std::string& raw : sys::SplitLines(fileBytes)) {
        // Trimming first lets an indented "#" or ";" still mark a comment, and turns a line of
        // blanks into an empty one.
        const std::string line = sys::TrimLeft(raw);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        // The first "=" divides the line, so a value may contain more of them: "footer_1=a=b" sets
        // "a=b".
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = sys::Trim(line.substr(0, eq));
        const std::string value = sys::Trim(line.substr(eq + 1));
        for (const Key& k : keys) {
            if (sys::AnsiSameText(key, k.name)) s.*(k.field) = value;
        }
    }
    return s;
}

TInstallationSettings InstallationSettings() {
    const std::string path = InstallationSettingsPath();
    if (!sys::FileExists(path)) return DefaultInstallationSettings();
    return ParseInstallationSettings(sys::ReadFileBytes(path));
}

}  // namespace common
