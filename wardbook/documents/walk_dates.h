// What the walks over stored dates share: the texts that hold no date, the
// reading of a short date, and the lines a walk passed by, told to the doctor
// when the run is over instead of stopping it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/dates.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

// "", "  .  .  " and "00.00.00": a date field that was never filled.
bool IsNoDate(std::string_view text);

// Reads short dates as the platform does (two-digit years by the two-digit
// rule of the day it was made), fast on the "dd.mm.yy" the mask edits write:
// a walk reads every line of many index files.
class TShortDateReader {
public:
    TShortDateReader();
    // False when the text is no date.
    bool Read(std::string_view text, sys::TDateTime& date) const;

private:
    int years_[100];
};

// What the message after a run calls the lines it passed by.
inline constexpr const char* kSkippedDatesText = "Пропущены строки с неверной датой или непрочитанные файлы";

// The lines a run passed by, each with where it stands.
class TSkippedLines {
public:
    // A line of the file at path (a program path): line is its index from 0,
    // or -1 when the whole file was passed by.
    void Add(const std::string& path, int line = -1);
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // "<what>: <count> (<places>)." with the first places by their path under
    // the program folder and their line; "" when nothing was passed by.
    std::string Message(const std::string& what) const;

private:
    int count_ = 0;
    std::vector<std::string> places_;
};

// The folders of the registry Client\Patient for a walk over every patient:
// a step before and after the listing, and the steps of the walk set to one
// per folder more.
sys::TStringList ListPatientFolders(TProgress& progress);

}  // namespace wardbook
