// The run of an inpatient report: the shared run frame (index page, busy
// window, the empty table's message), both registries' indexes read once,
// every case folder of every processed period read once, and per period the
// registry period filter's two lists set before its page is written.
#pragma once

#include <functional>
#include <string>

#include "tallyscope/inpatient/case_files.h"
#include "tallyscope/shell/run_frame.h"

namespace tallyscope {

// What one period's page is written from.
struct TInpatientPeriod {
    const TWalkPeriod& period;
    TCaseLibrary& registry;  // cases of Client\Patient (RegistryPatientIds)
    TCaseLibrary& archive;   // cases of Client\Archives (ArchivePatientIds)
    TSkipNotes& notes;
};

struct TInpatientRun {
    TRunFrame frame;
    // The case files each registry's cases are read for; 0: its cases are
    // never read (the registry's index still fills its list).
    unsigned registryFiles = 0;
    unsigned archiveFiles = 0;
    // Per processed period, in table order, PeriodBegin, PeriodEnd,
    // RegistryPatientIds and ArchivePatientIds set: write its pages.
    std::function<void(const TInpatientPeriod&)> write;
    // Every path read, when set (the benchmark's floor).
    std::vector<std::string>* readLog = nullptr;
};

// Returns what the run skipped; the kind's index page says it.
TWalkTally RunInpatientReport(const TInpatientRun& run);

// A value of a page in the locale's general number format: up to 15
// significant digits, a comma before the fraction, none when whole.
std::string GeneralNumber(double value);
// ceiling(100 * Value / Base) as an integer text.
std::string CeilingPercent(long long value, long long base);

}  // namespace tallyscope
