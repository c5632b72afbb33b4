// The five dBase tables of form No. 1 ("1_1" to "1_5"), filled from one
// period's counts and archived for the period.
#pragma once

#include <string>

#include "tallyscope/reports/form1_counting.h"

namespace tallyscope {

// The tables in the order they are written.
inline constexpr const char* kForm1Tables[] = {"1_1", "1_2", "1_3.dbf", "1_4", "1_5"};

// Writes Counts into the five live tables, one after the other, each
// archived for the period Begin to End when written. Nothing is written
// when any live file is missing (false). A live table with fewer rows than
// the form has raises before any table is written.
bool WriteForm1Tables(const TForm1Counts& counts, const std::string& begin, const std::string& end);

}  // namespace tallyscope
