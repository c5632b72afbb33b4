// d.txt of the directions (hospital, examination and consultation share it), as the workspace opens, shows and closes it.
#include "fuzz/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzing::RecordTarget(11, data, size);
}
