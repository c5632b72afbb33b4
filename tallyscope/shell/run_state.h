// The run-wide state that the main window, the selection editor and every
// generator share: the chosen kind, the period in hand and the patient lists
// of the last period filter.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace tallyscope {

extern std::string ReportCode;   // two-letter code or empty
extern std::string PeriodBegin;  // date texts of the period being processed
extern std::string PeriodEnd;

// Patient folder names.
extern sys::TStringList RegistryPatientIds;
extern sys::TStringList ArchivePatientIds;
extern sys::TStringList AmbulatoryPatientIds;
extern sys::TStringList HomeVisitPatientIds;
extern sys::TStringList DispensaryPatientIds;
extern sys::TStringList PreventivePatientIds;

}  // namespace tallyscope
