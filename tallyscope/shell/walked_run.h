// A report generator over the shared patient walk: the run frame's checks,
// index page and busy window, one walk over every ticked period, a page per
// period, and on the index page what the walk could not read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/shell/run_frame.h"

namespace tallyscope {

struct TWalkedReport {
    TRunFrame frame;  // code, when the index page is written and the busy window shown
    // Before the walk, with the ticked periods in table order: make the cells.
    std::function<void(const std::vector<TWalkPeriod>&)> prepare;
    // Handed every patient once per period.
    TPatientCounter* counter = nullptr;
    // A walk of the report's own in place of the one over Client\Patient
    // (the inpatient reports take their patients from both registries'
    // indexes); what it cannot read goes into Tally, which the finishing
    // steps may still add to before the index page tells it.
    std::function<void(const std::vector<TWalkPeriod>&, TWalkTally& tally)> walk;
    // After the walk, per period in order, PeriodBegin and PeriodEnd set to
    // its texts: write its page (and tables).
    std::function<void(const TWalkPeriod&)> finish;
    // When the run has ended or stopped on a fault (a trace file); a fault
    // of its own while another goes on is dropped.
    std::function<void()> done;
};

// Set to record every file a walked run reads (the benchmark's floor).
extern std::vector<std::string>* WalkedRunReadLog;

// Runs Report over the selection editor's period table. An empty table gets
// "Вставьте даты в список"; a period text that is no date raises before the
// walk. Returns what the walk skipped, which the kind's index page then says.
TWalkTally RunWalkedReport(const TWalkedReport& report);

// The index page lines that tell the doctor what a run left out; none for a
// clean run.
std::vector<std::string> SkippedNoteLines(const TWalkTally& tally);
// Puts those lines under the period table of Code's index page, as written.
void AddSkippedNote(const std::string& code, const TWalkTally& tally);

}  // namespace tallyscope
