// Base\aujour.txt, the day's list of patients: the start's check of the
// day and the record of the card at the workspace's close.
#include "fuzz/workstation.h"
#include "wardbook/shell/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    s.Begin(fuzzing::Bytes(data, size));
    s.Put("Base\\aujour.txt", fuzzing::Bytes(data, size));
    s.Run([] { wardbook::Form1->Actcount(); });
    s.Put("Base\\aujour.txt", fuzzing::Bytes(data, size));
    fuzzing::CloseWorkspace(s);
    return 0;
}
