// The caption set Base\status\0 (Text_Insert_1.txt, Text_Insert_2.txt and
// Text_Insert_3.txt, in this order in the input): the pages of a visit and
// of a referral to the expert commission, the pickers that read them.
#include "fuzz/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Restore({"Base\\status"});
        const auto parts = fuzzing::Parts(input, 3);
    for (int i = 0; i < 3; ++i)
        s.Put("Base\\status\\0\\Text_Insert_" + std::to_string(i + 1) + ".txt", parts[static_cast<size_t>(i)]);
    fuzzing::PutEntries(s, 0, {std::string()});
    fuzzing::PutEntries(s, 6, {std::string()});
    fuzzing::BrowseEntries(s, 0, fuzzing::Hash(input), 2);
    fuzzing::BrowseEntries(s, 6, fuzzing::Hash(input), 2);
    return 0;
}
