// Folders of the analytics program and the fixed parts of every report
// page: the header with the period and the physician, and the footer.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace tallyscope {

// The program's own folder, without a trailing separator.
std::string ProgramFolder();
// The workstation's folder: ProgramFolder less its last two components.
std::string DataRoot();
// A path as the doctor is shown it: from the data root, "\" separated.
std::string DataRootPath(const std::string& path);
// DataRoot\Base, where every report page is written.
std::string ReportFolder();

// "Web узел": the workstation's site start page, DataRoot\Base\index.htm,
// opened with the shell; before the workstation has built the site, a
// message says where the site is made.
void OpenDoctorSite();

// Today as day.month.four-digit year, without leading zeros (5.3.2007).
std::string TodayText();

// report_<code>_<n>_.htm and its full path under ReportFolder.
std::string PeriodReportPageName(const std::string& code, int n);
std::string PeriodReportPagePath(const std::string& code, int n);

// Line 0 of DataRoot\Base\ld.txt. A file that is missing, unreadable or
// empty raises the file error in Russian, naming it (Base\ld.txt).
std::string PhysicianLine();
// Line 0 of the institution header (a setting).
std::string InstitutionNameLine();

// The header of period page n of Code: a self link with the institution
// name, the top anchor, Title + PeriodBegin + " - " + PeriodEnd, the
// physician and DateLabel + TodayText. Seven lines.
void AddReportPageHeader(sys::TStringList& page, const std::string& code, int n,
                         const std::string& title, const std::string& dateLabel);
// The same head with other lines between the top anchor and "</h1></div>"
// (the title, physician and date lines some reports shape their own way).
void AddReportPageHead(sys::TStringList& page, const std::string& code, int n,
                       const std::vector<std::string>& lines);
// The rule, the two footer lines (settings), "</body>" and "</htm>".
void AddReportPageFooter(sys::TStringList& page);

}  // namespace tallyscope
