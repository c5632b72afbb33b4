// HTML blocks of the prescription lines of a visit record (medicines,
// analyses, studies, diet, observation regime) and the fixed lists that name
// the regimes and their refinements. Each routine appends lines to the list
// it is given.
//
// The lines are the visit record's own: medicines "drug@dose@times@" items,
// each followed by "^"; analyses and studies "@"-lists; the diet line
// "variant@table@temperature@upper@lower@pulse@"; the regime line of 13
// "@"-fields. A stored line may carry one blank after the list.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace common {

void AddMedicinesBlock(const std::string& medicinesLine, sys::TStringList& list);
void AddAnalysesBlock(const std::string& analysesLine, sys::TStringList& list);
void AddStudiesBlock(const std::string& studiesLine, sys::TStringList& list);
// Raises sys::EConvertError when the variant or table is not an integer and
// sys::EListError when the line has fewer than two fields; the lines
// appended before the fault stay in the list.
void AddDietBlock(const std::string& dietLine, sys::TStringList& list);
// Raises sys::EConvertError when the regime or refinement is not an integer
// and sys::EListError on a short line or an index outside its list; the
// lines appended before the fault stay in the list.
void AddRegimeBlock(const std::string& regimeLine, sys::TStringList& list);
// Appends fields 2 to 5 of the diet line (temperature, the two pressure
// values, pulse) and whatever follows them; raises sys::EListError, leaving
// the list unchanged, when the line has fewer than two fields.
void SplitIndicators(const std::string& dietLine, sys::TStringList& list);

void AddRegimeNames(sys::TStringList& list);           // 7 regimes
void AddStrictRegimeReasons(sys::TStringList& list);   // 7 refinements of regime 0
void AddEnhancedRegimeGroups(sys::TStringList& list);  // 6 refinements of regime 1

}  // namespace common
