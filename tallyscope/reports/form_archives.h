// The period archives of the official forms' tables: after a period is
// generated its live table file is copied whole under a name made of the
// period's two dates, and a database window copies a period's archive back
// over the live file.
#pragma once

#include <string>

namespace tallyscope {

// ProgramFolder + the table's live file ("\db\30.dbf"); "" for a table the
// program does not know.
std::string LiveTablePath(const std::string& table);
// Whether the live file of Table is there (a generator writes only then).
bool LiveTableExists(const std::string& table);

// The archive of Table ("30", "39", "1_1" .. "1_5", "1_3.dbf") for the period
// Begin - End as the period table holds them: the archive folder, "\", the
// table's prefix, the three parts of each date each followed by "_", then
// ".dbf" (30_01_01_05_31_03_05_.dbf). "" when a text is not three parts of
// digits (no period to name) or the table is unknown.
std::string PeriodArchivePath(const std::string& table, const std::string& beginText, const std::string& endText);

// Copies the live file whole over the period's archive, after making the
// archive folders; the table must be closed. Raises the file error when the
// copy cannot be written; a live file that is missing raises too.
void ArchiveLiveTable(const std::string& table, const std::string& beginText, const std::string& endText);

// Copies the period's archive whole over the live file, after making the
// archive folders; the table must be closed. False, with the live file left
// as it was, when the period has no archive.
bool RestorePeriodArchive(const std::string& table, const std::string& beginText, const std::string& endText);

}  // namespace tallyscope
