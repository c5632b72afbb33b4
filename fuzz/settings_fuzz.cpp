// Base\settings.txt, the institution's settings: the header and footers of
// the card's and a visit's pages, the maker's site.
#include "fuzz/workstation.h"
#include "wardbook/shell/main_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    s.Begin(fuzzing::Bytes(data, size));
    s.Put("Base\\settings.txt", fuzzing::Bytes(data, size));
    fuzzing::BrowseCard(s, 0, 0);
    fuzzing::PutEntries(s, 0, {std::string()});
    fuzzing::BrowseEntries(s, 0, 0, 0);
    s.Run([] { wardbook::Form1->ToolButton23.Click(); });
    return 0;
}
