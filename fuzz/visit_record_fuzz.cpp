// d.txt of the visit record (ambulatory, home, dispensary and preventive visits share it), as the workspace opens, shows and closes it.
#include "fuzz/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzing::RecordTarget(0, data, size);
}
