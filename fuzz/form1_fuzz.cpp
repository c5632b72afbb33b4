// Form No. 1 of the analytics program over one patient's files and its
// period list. The input's parts, in order: ambcart.txt, ambcart2.txt, the
// index pairs of the ambulatory visits (db_0_.txt, d_b_0_.txt), the
// preventive visits (db_3_.txt, d_b_3_.txt) and the control cards
// (db_8_.txt, d_b_8_.txt), the d.txt of entries 2024\0\0 and 2024\8\0,
// operation.txt, then the period list Base\vp\0.txt and 1.txt. Every period
// is ticked and the form made: its walk, pages and five tables with their
// archives (put back for each input).
#include "fuzz/fuzz_support.h"
#include "tallyscope/reports/form1_report.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"

namespace {

const std::vector<std::string> kFiles = {
    "Client\\Patient\\7\\ambcart.txt",
    "Client\\Patient\\7\\ambcart2.txt",
    "Client\\Patient\\7\\db_0_.txt",
    "Client\\Patient\\7\\d_b_0_.txt",
    "Client\\Patient\\7\\db_3_.txt",
    "Client\\Patient\\7\\d_b_3_.txt",
    "Client\\Patient\\7\\db_8_.txt",
    "Client\\Patient\\7\\d_b_8_.txt",
    "Client\\Patient\\7\\2024\\0\\0\\d.txt",
    "Client\\Patient\\7\\2024\\8\\0\\d.txt",
    "Client\\Patient\\7\\operation.txt",
    "stat_all\\tallyscope\\Base\\vp\\0.txt",
    "stat_all\\tallyscope\\Base\\vp\\1.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Analytics();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Restore({"stat_all\\tallyscope\\db", "stat_all\\tallyscope\\Base"});
    s.Clear("Client\\Patient\\7");
    fuzzing::PutParts(s, input, kFiles);

    tallyscope::TForm2& f = *tallyscope::Form2;
    tallyscope::ReportCode = "vp";
    s.Run([&] { f.PrepareFor("Форма №1 - ВОП"); });
    for (int r = 0; r < f.CheckListBox1.Count(); ++r) f.CheckListBox1.SetChecked(r, true);
    tallyscope::TWalkTally tally;
    s.Run([&] { tally = tallyscope::RunForm1Report(); });
    // Every note names what it skipped by its path from the data root.
    for (const std::string& note : tally.notes) {
        s.Check(note);
        if (note.rfind("Client\\Patient\\", 0) != 0) fuzzing::Fault("a note names no file: " + note);
    }
    return 0;
}
