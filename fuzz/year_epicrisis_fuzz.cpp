// d.txt of the year epicrisis, as the workspace opens, shows and closes it.
#include "fuzz/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzing::RecordTarget(15, data, size);
}
