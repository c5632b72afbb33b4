// The layout facts of the two outpatient coupons (d.txt of types 9 and 10)
// that their holder forms and their pages share.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace wardbook {

// The coupon 025-12/у: lines 0 to 40 carry it, 41 to 47 are empty, 48 is "0".
inline constexpr int kTalonValueLines = 41;
inline constexpr int kTalonRecordLines = 49;
// The regional coupon: lines 0 to 39, then 40 to 45 empty and 46 "0".
inline constexpr int kRegionalTalonValueLines = 40;
inline constexpr int kRegionalTalonRecordLines = 47;

// The twelve injury kinds of both coupons in their fixed order: the first
// four are injuries at work, the other eight are not. A kind is stored as its
// text, so every text is told apart: the traffic injury outside work carries
// a trailing blank, as the work injuries "ДТП " and "прочие " do, while a
// stored "транспортная" keeps reading as the work injury it always read as.
const sys::TStringList& InjuryKinds();
// The classification line printed under a stored kind: "производственная"
// for the first four kinds, "не связанная с производством" for the others
// and for a text that is none of them.
std::string InjuryClass(const std::string& storedKind);

}  // namespace wardbook
