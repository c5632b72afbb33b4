/*
 * Runs an inpatient report by giving RunWalkedReport two callbacks. The walk opens both registry
 * indexes and case libraries and reads the cases of the periods; finish then refills the two
 * global id lists for one period and hands the libraries to the report's own writer. Both share
 * the objects held below, so the walk has to come before any finish.
 */
#include "tallyscope/inpatient/inpatient_run.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <tuple>

#include "platform/text/text.h"
#include "tallyscope/inpatient/registry_filter.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

TWalkTally RunInpatientReport(const TInpatientRun& run) {
    std::unique_ptr<TSkipNotes> notes;
    std::unique_ptr<TRegistryIndex> patients, archive;
    std::unique_ptr<TCaseLibrary> patientCases, archiveCases;
    TWalkedReport report;
    report.frame = run.frame;
    report.walk = [&](const std::vector<TWalkPeriod>& periods, TWalkTally& tally) {
        // Made here because the notes need the tally, which the walk is the first to receive; the
        // pointers live outside so that finish can still use them.
        notes = std::make_unique<TSkipNotes>(tally);
        patients = std::make_unique<TRegistryIndex>(InpatientRegistryFolder(), false, *notes);
        archive = std::make_unique<TRegistryIndex>(InpatientArchiveFolder(), true, *notes);
        patientCases = std::make_unique<TCaseLibrary>(InpatientRegistryFolder(), run.registryFiles, *notes);
        archiveCases = std::make_unique<TCaseLibrary>(InpatientArchiveFolder(), run.archiveFiles, *notes);
        patientCases->readLog = archiveCases->readLog = run.readLog;
        // Every case of every period read now, once, so that what cannot be
        // read is known before the pages are written.
        for (const TWalkPeriod& period : periods) {
            for (auto [index, cases, files] :
                 {std::tuple{patients.get(), patientCases.get(), run.registryFiles},
                  std::tuple{archive.get(), archiveCases.get(), run.archiveFiles}}) {
                // No files asked for means no case is read, though finish still selects this
                // registry's ids.
                if (!files) continue;
                sys::TStringList ids;
                index->Select(period.begin, period.end, ids);
                for (const std::string& id : ids) {
                    cases->Case(id);
                    BusyStep();
                }
            }
        }
    };
    report.finish = [&](const TWalkPeriod& period) {
        RegistryPatientIds.Clear();
        ArchivePatientIds.Clear();
        patients->Select(period.begin, period.end, RegistryPatientIds);
        archive->Select(period.begin, period.end, ArchivePatientIds);
        if (run.write) run.write({period, *patientCases, *archiveCases, *notes});
    };
    return RunWalkedReport(report);
}

std::string GeneralNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string out = text;
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

// Base must not be 0. Multiplying first keeps whole shares whole: 7 of 100 is 700 / 100 = 7, while
// 7 / 100 * 100 comes out slightly above 7 and would round up to 8.
std::string CeilingPercent(long long value, long long base) {
    return sys::IntToStr(static_cast<long long>(std::ceil(static_cast<double>(value) * 100.0 / static_cast<double>(base))));
}

}  // namespace tallyscope
