// The period archives of the official forms' tables: per table and pair of
// period dates, a whole copy of the live file in the table's archive folder,
// named by the two dates as typed.
#pragma once

#include <string>

namespace tallyscope {

// The archive of table Name ("30", "39", "1_1" .. "1_5", "1_3.dbf" as
// "1_3") for the period Begin to End, as a program path:
// ProgramFolder\db\1_1\1_1\11_01_01_05_31_03_05_.dbf. A table that has no
// archive, or a date text without its three parts, raises sys::Exception.
std::string PeriodArchivePath(const std::string& table, const std::string& begin, const std::string& end);

// Copies the live file of Table whole into the period's archive, making its
// archive folders first and replacing an archive of the same dates.
void ArchiveFormTable(const std::string& table, const std::string& begin, const std::string& end);

}  // namespace tallyscope
