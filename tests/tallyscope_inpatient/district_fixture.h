// The generated district the inpatient tests read: seed 7, ending on
// 15 March 2024, a quarter of the cards in the archive (the surgical
// parameters count the archive alone).
#pragma once

#include "bench/district.h"
#include "platform/files/files.h"
#include "tests/support/data_root.h"

namespace ward {

inline void MakeDistrict(const testsupport::DataRoot& root, int cards) {
    bench::DistrictOptions o;
    o.cards = cards;
    o.seed = 7;
    o.archivedPercent = 25;
    o.recycledPercent = 5;
    o.endYear = 2024;
    o.endMonth = 3;
    o.endDay = 15;
    o.clear = true;
    o.threads = 2;
    bench::MakeDistrict(sys::NativePath(root.Path()), o);
}

}  // namespace ward
