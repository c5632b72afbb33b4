// Base\doc.txt, the doctors the doctor fields are filled from: the picker
// reloads it as an opener does and its rows are chosen, and its editor
// loads it and shows its rows.
#include "fuzz/fuzz_support.h"
#include "wardbook/editors/doctor_picker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Put("Base\\doc.txt", input);
    wardbook::TForm12& picker = *wardbook::Form12;
    s.Run([&] { picker.ActIniCaption.Execute(); });
    fuzzing::ClickItems(s, picker.ListBox1, 3);
    wardbook::TForm200& editor = *wardbook::Form200;
    s.Run([&] { editor.OnCreate(); });
    fuzzing::ClickItems(s, editor.CheckListBox1, 3);
    return 0;
}
