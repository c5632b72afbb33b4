#include "tallyscope/reports/form1_report.h"

#include "tallyscope/reports/form1_counting.h"
#include "tallyscope/reports/form1_page.h"
#include "tallyscope/reports/form1_tables.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/icd_codes.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

TWalkTally RunForm1Report() {
    TIcdCodeTable codes;
    TForm1ClassLookup lookup;
    TForm1Counter counter(lookup);
    TWalkedReport report;
    report.frame.code = "vp";
    report.frame.index = TIndexTiming::BeforeEmptyCheck;
    // The doctor line is checked and the code tables are loaded once per
    // run, before the walk: without them no page or table is written.
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) {
        PhysicianLine();
        codes.Load(IcdTableFolder(), TIcdCodeTable::ptBoth);
        RequireFormTablesFree({std::begin(kForm1Tables), std::end(kForm1Tables)});
        lookup.Build(codes);
        counter.Prepare(periods);
    };
    report.counter = &counter;
    report.finish = [&](const TWalkPeriod& period) {
        const TForm1Counts& counts = counter.Counts(period.index);
        WriteForm1ReportPage(period.row, counts, BusyStep);
        WriteForm1Tables(counts, period.beginText, period.endText);
    };
    return RunWalkedReport(report);
}

void Act_vyborka_vpExecute() { RunForm1Report(); }

}  // namespace tallyscope
