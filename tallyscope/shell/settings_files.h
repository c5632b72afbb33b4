// The settings line files of the analytics program's dialogs: a flag list
// (one "1" or "0" per item) and a list of numbers of days per item, and the
// Russian message of a settings file that cannot be written.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace tallyscope {

// Writes Lines whole as Path; a file that cannot be written raises a
// message naming it.
void SaveSettingsFile(const sys::TStringList& lines, const std::string& path);
// Lines of Path, or false when it does not exist; a file that cannot be read
// raises a message naming it.
bool LoadSettingsFile(const std::string& path, sys::TStringList& lines);
// A settings file of at least Count lines: a missing file is written with
// Count lines "1", a shorter one gets "1" lines appended and is written
// back; longer ones keep their extra lines. Returns its lines.
sys::TStringList EnsureOnesFile(const std::string& path, int count);

}  // namespace tallyscope
