// The generator of form No. 1 (report kind vp): one walk over the registry
// for every ticked period, then per period its page and its five tables.
#pragma once

#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

// "Создать документы" for vp. Returns what the walk could not read.
TWalkTally RunForm1Report();
// The same as the report kind table's generator.
void Act_vyborka_vpExecute();

}  // namespace tallyscope
