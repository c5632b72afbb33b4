// Client\Patient\bpa.txt, the patients registry's index, through every
// command of the main window that reads it: "Открыть", the rows' pages,
// "АК", "Редактировать" (the check-out), "Обновить" and the rebuild.
#include "fuzz/fuzz_support.h"
#include "wardbook/shell/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    // A check-out moves cards between the registry and the working copy.
    s.Restore({"Client\\Patient", "Basehtm", "Tmp"});
    s.Put("Client\\Patient\\bpa.txt", input);
    wardbook::TForm1& f = *wardbook::Form1;
    s.Run([&] { f.PageControl1.SetActivePageIndex(0); });
    s.Run([&] { f.ToolButton12.Click(); });
    const int rows = f.CheckListBox1.Count();
    for (int r = 0; r < rows && r < 4; ++r) s.Run([&] { f.CheckListBox1.UserClickItem(r); });
    s.Run([&] { f.ActCheckPatient(); });
    if (rows > 0) {
        const int chosen = static_cast<int>(fuzzing::Hash(input) % static_cast<uint64_t>(rows));
        s.Run([&] { f.CheckListBox1.UserClickItem(chosen); });
        s.Run([&] { f.ToolButton6.Click(); });
        s.Run([&] { f.ToolButton2.Click(); });
    }
    s.Run([&] { f.ToolButton13.Click(); });
    s.Run([&] { f.ActSaveFilePatiennt(); });
    s.Run([&] { f.ToolButton12.Click(); });
    return 0;
}
