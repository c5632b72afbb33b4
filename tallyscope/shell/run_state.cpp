#include "tallyscope/shell/run_state.h"

namespace tallyscope {

std::string ReportCode;
std::string PeriodBegin;
std::string PeriodEnd;

sys::TStringList RegistryPatientIds;
sys::TStringList ArchivePatientIds;
sys::TStringList AmbulatoryPatientIds;
sys::TStringList HomeVisitPatientIds;
sys::TStringList DispensaryPatientIds;
sys::TStringList PreventivePatientIds;

}  // namespace tallyscope
