// Basehtm\ambcart1.txt, the diseases under dispensary observation: the
// card's pages, the windows opened from them and the workspace's close.
#include "fuzz/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Put("Basehtm\\ambcart1.txt", input);
    fuzzing::BrowseCard(s, fuzzing::Hash(input), 8);
    fuzzing::CloseWorkspace(s);
    return 0;
}
