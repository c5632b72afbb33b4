// One case history of the archive as the inpatient reports read it, with
// the archive's index: every case file through the case library, then the
// ward analysis, the complications table and the surgical parameters built
// from it. The input's parts, in order: Client\Archives\bpa.txt, then of the
// case folder 7 medcart.txt, medcart1.txt, kekd.txt, kekv.txt,
// specialist.txt, consillium.txt, ik_hy.txt, epi_hy.txt, operation.txt,
// oslog_all.txt, oslog_epi_all_hy.txt and the diary entry 0\1\d.txt. No
// case file is ever written.
#include "fuzz/fuzz_support.h"
#include "tallyscope/inpatient/complications_report.h"
#include "tallyscope/inpatient/registry_filter.h"
#include "tallyscope/inpatient/surgery_report.h"
#include "tallyscope/inpatient/ward_analysis.h"
#include "tallyscope/shell/run_state.h"

namespace {

using namespace tallyscope;

const std::vector<std::string> kFiles = {
    "Client\\Archives\\bpa.txt",         "Client\\Archives\\7\\medcart.txt",   "Client\\Archives\\7\\medcart1.txt",
    "Client\\Archives\\7\\kekd.txt",     "Client\\Archives\\7\\kekv.txt",      "Client\\Archives\\7\\specialist.txt",
    "Client\\Archives\\7\\consillium.txt", "Client\\Archives\\7\\ik_hy.txt",   "Client\\Archives\\7\\epi_hy.txt",
    "Client\\Archives\\7\\operation.txt", "Client\\Archives\\7\\oslog_all.txt", "Client\\Archives\\7\\oslog_epi_all_hy.txt",
    "Client\\Archives\\7\\0\\1\\d.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Analytics();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Clear("Client\\Archives\\7");
    fuzzing::PutParts(s, input, kFiles);
    const std::string outcome = s.root.FileExists(kFiles[7]) ? s.root.ReadFile(kFiles[7]) : std::string();

    TWalkTally tally;
    TSkipNotes notes(tally);
    PeriodBegin = "01.01.00";
    PeriodEnd = "31.12.30";
    s.Run([&] {
        RunRegistryFilter(notes);
        // The case whatever the index said of it, so that its files are read.
        ArchivePatientIds.Add("7");
        TCaseLibrary archive(InpatientArchiveFolder(), ~0u, notes);
        const TCaseList cases = archive.Cases(ArchivePatientIds);
        sys::TStringList rows, totals, complications, links, surgery;
        BuildWardAnalysis(cases, TWardReference::Load(notes), rows, totals, notes);
        BuildComplicationsTable(cases, "Лечащий", complications, links, notes);
        BuildSurgeryParamsTable(cases, TSurgeryGroups::Load(), sys::EncodeDate(2030, 12, 31), surgery, notes);
        if (rows.Count() != ward_row::kRows || complications.Count() != complication_row::kRows ||
            surgery.Count() != 100)
            fuzzing::Fault("a table of the wrong length");
    });
    for (const std::string& note : tally.notes) {
        s.Check(note);
        if (note.rfind("Client\\Archives\\", 0) != 0 && note.rfind("Base\\", 0) != 0)
            fuzzing::Fault("a note names no file: " + note);
    }
    if (s.root.FileExists(kFiles[7]) && s.root.ReadFile(kFiles[7]) != outcome)
        fuzzing::Fault("the outcome record of a case history was written");
    return 0;
}
