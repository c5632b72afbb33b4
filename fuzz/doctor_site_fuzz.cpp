// The doctor's site built from the stored registries: the input's parts, in
// order, are Client\Patient\bpa.txt and the card summary 0\database.txt,
// Client\Archives\bpa.txt and 0\database.txt, then Base\controld.txt and
// Base\ld.txt; "Создать Web узел" builds the lists, the letter pages and the
// alphabet.
#include "fuzz/fuzz_support.h"
#include "wardbook/shell/main_window.h"

namespace {

const std::vector<std::string> kFiles = {"Client\\Patient\\bpa.txt",  "Client\\Patient\\0\\database.txt",
                              "Client\\Archives\\bpa.txt", "Client\\Archives\\0\\database.txt",
                              "Base\\controld.txt",        "Base\\ld.txt"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    fuzzing::PutParts(s, input, kFiles);
    s.Run([] { wardbook::Form1->ToolButton4.Click(); });
    return 0;
}
