// A period list of the analytics program (Base\<code>\0.txt and 1.txt, in
// this order in the input): the selection editor's table, its rows, the
// kind's index page, the run over the ticked periods and the moves of rows.
#include "fuzz/fuzz_support.h"
#include "tallyscope/shell/run_frame.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Analytics();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    static const char* const kCodes[] = {"cd", "po", "nl", "vp"};
    const std::string code = kCodes[fuzzing::Hash(input) % 4];
    s.Restore({"stat_all\\tallyscope\\Base\\" + code, "Base"});
    const auto parts = fuzzing::Parts(input, 2);
    s.Put("stat_all\\tallyscope\\Base\\" + code + "\\0.txt", parts[0]);
    s.Put("stat_all\\tallyscope\\Base\\" + code + "\\1.txt", parts[1]);
    tallyscope::TForm2& f = *tallyscope::Form2;
    tallyscope::ReportCode = code;
    s.Run([&] { f.PrepareFor("Выборка"); });
    const int rows = f.CheckListBox1.Count();
    for (int r = 0; r < rows && r < 4; ++r) s.Run([&] { f.CheckListBox1.UserClickItem(r); });
    for (int r = 0; r < rows; ++r) f.CheckListBox1.SetChecked(r, true);
    s.Run([&] { f.WriteIndexPage(code); });
    s.Run([&] { tallyscope::RunReportFrame({code}, {}); });
    s.Run([&] { tallyscope::RunReportFrame({code, tallyscope::TIndexTiming::BeforeEmptyCheck}, {}); });
    if (rows > 0) {
        s.Run([&] { f.CheckListBox1.UserClickItem(rows - 1); });
        s.Run([&] { f.ToolButton12.Click(); });
        s.Run([&] { f.ToolButton13.Click(); });
        for (int r = 0; r < f.CheckListBox1.Count(); ++r) f.CheckListBox1.SetChecked(r, r == 0);
        s.Run([&] { f.ToolButton16.Click(); });
    }
    return 0;
}
