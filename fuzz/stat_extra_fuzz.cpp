// Basehtm\ambcart2.txt, the card's additional statistical data, as its
// window loads it from the card's edit page.
#include "fuzz/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Put("Basehtm\\ambcart2.txt", input);
    fuzzing::BrowseCard(s, fuzzing::Hash(input), 8);
    return 0;
}
