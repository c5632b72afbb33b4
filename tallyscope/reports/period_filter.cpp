#include "tallyscope/reports/period_filter.h"

#include "tallyscope/shell/run_state.h"

namespace tallyscope {

TWalkTally PeriodFilterTally;

unsigned VisitKindsInPeriod(TPatient& patient, sys::TDateTime begin, sys::TDateTime end) {
    for (int k = 0; k < kVisitKinds; ++k)
        if (!patient.HasFile("db_" + std::to_string(k) + "_.txt")) return 0;
    unsigned kinds = 0;
    for (int k = 0; k < kVisitKinds; ++k) {
        const std::vector<TIndexEntry>* dates = patient.IndexDates(k);
        if (!dates) continue;
        for (const TIndexEntry& e : *dates) {
            if (e.date >= begin && e.date <= end) {
                kinds |= 1u << k;
                break;
            }
        }
    }
    return kinds;
}

void TVisitKindFilter::Count(TPatient& patient, const TWalkPeriod& period) {
    const unsigned kinds = VisitKindsInPeriod(patient, period.begin, period.end);
    for (int k = 0; k < kVisitKinds; ++k)
        if (kinds & (1u << k)) lists_.at(static_cast<size_t>(period.index))[static_cast<size_t>(k)].Add(patient.Name());
}

TWalkTally RunPeriodFilter(const std::function<void()>& step) {
    TWalkPeriod period;
    period.beginText = PeriodBegin;
    period.endText = PeriodEnd;
    period.begin = sys::StrToDate(PeriodBegin);
    period.end = sys::StrToDate(PeriodEnd);

    RegistryPatientIds.Clear();
    ArchivePatientIds.Clear();
    AmbulatoryPatientIds.Clear();
    HomeVisitPatientIds.Clear();
    DispensaryPatientIds.Clear();
    PreventivePatientIds.Clear();
    // Steps before and after the listing, then one per folder.
    if (step) {
        step();
        step();
    }
    TVisitKindFilter filter(1);
    TPatientWalk walk;
    walk.Ask(filter, {period});
    PeriodFilterTally = walk.Run(PatientRegistryFolder(), step);
    AmbulatoryPatientIds.Assign(filter.Patients(0, dtAmbulatory));
    HomeVisitPatientIds.Assign(filter.Patients(0, dtHomeVisit));
    DispensaryPatientIds.Assign(filter.Patients(0, dtDispensaryVisit));
    PreventivePatientIds.Assign(filter.Patients(0, dtPreventive));
    return PeriodFilterTally;
}

}  // namespace tallyscope
