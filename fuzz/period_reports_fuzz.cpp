// The period reports of the doctor's work (nl, cd, pa, pl, ll, nz) over one
// patient's files and the chosen nosologies. The input's parts, in order:
// ambcart.txt, ambcart2.txt, the date index of the ambulatory visits
// (db_0_.txt, d_b_0_.txt), their next-visit index (bd_0_.txt, b_d_0_.txt),
// the d.txt of entry 2024\0\0 and the nosologies Base\nz\3.txt. Two periods
// are ticked and every report made from the selection editor.
#include "fuzz/fuzz_support.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"

namespace {

const std::vector<std::string> kFiles = {"Client\\Patient\\7\\ambcart.txt",  "Client\\Patient\\7\\ambcart2.txt",
                                         "Client\\Patient\\7\\db_0_.txt",    "Client\\Patient\\7\\d_b_0_.txt",
                                         "Client\\Patient\\7\\bd_0_.txt",    "Client\\Patient\\7\\b_d_0_.txt",
                                         "Client\\Patient\\7\\2024\\0\\0\\d.txt", "stat_all\\tallyscope\\Base\\nz\\3.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Analytics();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Clear("Client\\Patient\\7");
    fuzzing::PutParts(s, input, kFiles);
    // The other visit kinds' indexes, empty, so that the patient is in the
    // period filter's lists and counted by the nosologies.
    for (const char* file : {"db_1_.txt", "d_b_1_.txt", "db_2_.txt", "d_b_2_.txt", "db_3_.txt", "d_b_3_.txt"})
        s.Put(std::string("Client\\Patient\\7\\") + file, std::string());

    tallyscope::TForm2& f = *tallyscope::Form2;
    for (const char* code : {"nl", "cd", "pa", "pl", "ll", "nz"}) {
        const std::string folder = std::string("stat_all\\tallyscope\\Base\\") + code;
        s.Put(folder + "\\0.txt", std::string("01.01.24\r\n01.04.24\r\n"));
        s.Put(folder + "\\1.txt", std::string("31.03.24\r\n30.06.24\r\n"));
        const tallyscope::TReportKind* kind = tallyscope::FindKindByCode(code);
        tallyscope::ReportCode = code;
        s.Run([&] { f.PrepareFor(kind->treeText); });
        for (int r = 0; r < f.CheckListBox1.Count(); ++r) f.CheckListBox1.SetChecked(r, true);
        s.Run([&] { kind->generator(); });
    }
    return 0;
}
