// The registry period filter of the inpatient reports: the patients of the
// active registry and of the archive whose registry index line (bpa.txt)
// carries a card date inside the period.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/dates.h"
#include "tallyscope/inpatient/case_files.h"

namespace tallyscope {

// One registry's bpa.txt, read once and kept for every period of a run.
// Lines that cannot be read (fewer than six fields, a date that is no date)
// are noted and left out; "00.00.00" is no date and never selected.
class TRegistryIndex {
public:
    // Registry: DataRoot\Client\Patient or DataRoot\Client\Archives. In the
    // active registry a line named exactly "XXX YYY ZZZ" (the placeholder
    // card) is never selected. Step runs once per line read.
    TRegistryIndex(const std::string& registry, bool archive, TSkipNotes& notes,
                   const std::function<void()>& step = {});
    bool Exists() const { return exists_; }
    // Appends the folder names (field 1) of the lines dated from Begin to End,
    // both days included, in file order; a folder listed twice comes twice.
    void Select(sys::TDateTime begin, sys::TDateTime end, sys::TStringList& ids) const;

private:
    struct TLine {
        std::string folder;
        sys::TDateTime date;
    };
    bool exists_ = false;
    std::vector<TLine> lines_;
};

// Act_vyborka_date: PeriodBegin to PeriodEnd into RegistryPatientIds and
// ArchivePatientIds. A period text that is no date raises the conversion
// error before either list changes. What it skipped goes to Notes.
void RunRegistryFilter(TSkipNotes& notes, const std::function<void()>& step = {});

}  // namespace tallyscope
