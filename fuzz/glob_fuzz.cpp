// Base\glob.txt, the caption set numbers: read by the main window's
// creation, then used by the pages of a visit and of a referral to the
// expert commission.
#include "fuzz/workstation.h"
#include "wardbook/shell/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    s.Begin(fuzzing::Bytes(data, size));
    s.Put("Base\\glob.txt", fuzzing::Bytes(data, size));
    s.Run([] { wardbook::Form1->OnCreate(); });
    fuzzing::PutEntries(s, 0, {std::string()});
    fuzzing::PutEntries(s, 6, {std::string()});
    fuzzing::BrowseEntries(s, 0, 0, 0);
    fuzzing::BrowseEntries(s, 6, 0, 0);
    return 0;
}
