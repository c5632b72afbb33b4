// The period archives of the official forms' tables: per table and pair of
// period dates, a whole copy of the live file in the table's archive folder,
// named by the two dates as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tallyscope {

// The archive of table Name ("30", "39", "1_1" .. "1_5", "1_3.dbf" as
// "1_3") for the period Begin to End, as a program path:
// ProgramFolder\db\1_1\1_1\11_01_01_05_31_03_05_.dbf. A table that has no
// archive, or a date text without its three parts, raises sys::Exception.
std::string PeriodArchivePath(const std::string& table, const std::string& begin, const std::string& end);

// Copies the live file of Table whole into the period's archive, making its
// archive folders first and replacing an archive of the same dates. The
// live file is then known to hold that period (LivePeriod).
void ArchiveFormTable(const std::string& table, const std::string& begin, const std::string& end);

// A correction posted into the live file of Table: copied whole into the
// archive of the period the live file holds as well, so that restoring
// that period (as every opening of its window does) brings it back.
// Nothing when that period is unknown.
void ArchiveCorrection(const std::string& table);

bool PeriodArchiveExists(const std::string& table, const std::string& begin, const std::string& end);
// Copies the period's archive whole over the live file of Table (its
// archive folders made first), which then holds that period. False, with
// nothing changed, when there is no archive. The table's objects must be
// closed.
bool RestoreFormTable(const std::string& table, const std::string& begin, const std::string& end);

// Which period the live file of a table holds: written beside it when a run
// archives it or a window restores it, and forgotten as soon as a run begins
// to write it, so that figures are never shown or printed under another
// period's dates. Nothing when unknown (the installed table, a run that
// stopped halfway).
struct TLivePeriod {
    std::string begin, end;  // as the period list holds them
    bool operator==(const TLivePeriod&) const = default;
};
std::optional<TLivePeriod> LivePeriod(const std::string& table);
void ForgetLivePeriod(const std::string& table);
// The one period all of Tables hold; nothing when one is unknown or they differ.
std::optional<TLivePeriod> LivePeriodOfAll(const std::vector<std::string>& tables);

}  // namespace tallyscope
