// Settings of the installation that pages and the card editor print: the
// institution header, the page footer, the maker's web address and the
// district and locality that the bulk card import puts into new cards.
// They live in one plain file, <ProgramFolder>\Base\settings.txt, that the
// doctor edits by hand; nothing in the programs writes it.
//
// File format (Windows-1251, one setting per line):
//   key=value
// Keys are ASCII and compared without regard to case; blanks around the key
// and the value are dropped. Lines that start with "#" or ";", blank lines
// and lines without "=" are comments. A key given twice takes its last line.
// A key that is missing (or the whole file) takes its default below; a key
// given with an empty value stays empty.
#pragma once

#include <string>

namespace common {

struct TInstallationSettings {
    std::string InstitutionName;     // institution_name
    std::string InstitutionAddress;  // institution_address
    std::string FooterText1;         // footer_1
    std::string FooterText2;         // footer_2
    std::string MakerWebAddress;     // maker_web_address
    std::string District;            // district (bulk card import)
    std::string Locality;            // locality (bulk card import)
};

// The values used when the file or a key is missing.
TInstallationSettings DefaultInstallationSettings();

// The file lies in the data root's Base folder. The workstation's data root
// is its ProgramFolder; the analytics program, installed two levels below,
// names its data root here once at start so that both programs read one
// file. An empty root (the default) means ProgramFolder.
void SetInstallationDataRoot(const std::string& dataRoot);

// <data root>\Base\settings.txt
std::string InstallationSettingsPath();

// Reads the settings file afresh on every call, so an edit reaches the next
// page written; every page of a run reads the same file.
TInstallationSettings InstallationSettings();

// Parses the lines of a settings file over the defaults.
TInstallationSettings ParseInstallationSettings(const std::string& fileBytes);

}  // namespace common
