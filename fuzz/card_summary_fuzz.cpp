// database.txt, the card summary, of two cards of the patients registry:
// the registry rebuilt from it, then opened and its rows chosen.
#include "fuzz/fuzz_support.h"
#include "wardbook/shell/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    s.Begin(fuzzing::Bytes(data, size));
    s.Restore({"Client\\Patient"});
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 2);
    s.Put("Client\\Patient\\0\\database.txt", parts[0]);
    s.Put("Client\\Patient\\1\\database.txt", parts[1]);
    wardbook::TForm1& f = *wardbook::Form1;
    s.Run([&] { f.PageControl1.SetActivePageIndex(0); });
    s.Run([&] { f.ActSaveFilePatiennt(); });
    s.Run([&] { f.ToolButton12.Click(); });
    for (int r = 0; r < f.CheckListBox1.Count() && r < 3; ++r) s.Run([&] { f.CheckListBox1.UserClickItem(r); });
    return 0;
}
