// d.txt of the regional outpatient coupon, as the workspace opens, shows and closes it.
#include "fuzz/workstation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzing::RecordTarget(10, data, size);
}
