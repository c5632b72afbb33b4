// Basehtm\ambcart.txt, the outpatient card of the card in work: its pages,
// the card's editors opened from them, a visit's page (its header reads the
// card) and the workspace's close.
#include "fuzz/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Put("Basehtm\\ambcart.txt", input);
    fuzzing::BrowseCard(s, fuzzing::Hash(input), 8);
    fuzzing::PutEntries(s, 0, {std::string("\r\n")});
    fuzzing::BrowseEntries(s, 0, fuzzing::Hash(input), 1);
    fuzzing::CloseWorkspace(s);
    return 0;
}
