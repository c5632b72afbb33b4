// The fuzz targets linked into the sanitized tree's one replay program.
#pragma once

#include <cstddef>
#include <cstdint>

struct WbReplayTarget {
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};
// Ends with a row of nulls.
extern const WbReplayTarget kWbReplayTargets[];
