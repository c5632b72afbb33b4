// The dates of the walks and the lines they pass by.
#include "wardbook/documents/walk_dates.h"

#include <algorithm>

#include "common/folders.h"
#include "platform/text/text.h"
#include "wardbook/shell/registry.h"

namespace wardbook {

namespace {

constexpr size_t kPlacesShown = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsNoDate(std::string_view text) { return text.empty() || text == "  .  .  " || text == "00.00.00"; }

TShortDateReader::TShortDateReader() {
    for (int yy = 0; yy < 100; ++yy) years_[yy] = sys::ExpandTwoDigitYear(yy);
}

bool TShortDateReader::Read(std::string_view text, sys::TDateTime& date) const {
    if (text.size() == 8 && text[2] == '.' && text[5] == '.' && IsDigit(text[0]) && IsDigit(text[1]) &&
        IsDigit(text[3]) && IsDigit(text[4]) && IsDigit(text[6]) && IsDigit(text[7])) {
        const int day = (text[0] - '0') * 10 + (text[1] - '0');
        const int month = (text[3] - '0') * 10 + (text[4] - '0');
        const int year = years_[(text[6] - '0') * 10 + (text[7] - '0')];
        if (!sys::IsValidDate(year, month, day)) return false;
        date = sys::EncodeDate(year, month, day);
        return true;
    }
    return sys::TryStrToDate(std::string(text), date);
}

void TSkippedLines::Add(const std::string& path, int line) {
    ++count_;
    const std::string place = line < 0 ? path : path + " строка " + sys::IntToStr(line + 1);
    if (places_.size() < kPlacesShown && std::find(places_.begin(), places_.end(), place) == places_.end())
        places_.push_back(place);
}

std::string TSkippedLines::Message(const std::string& what) const {
    if (count_ == 0) return {};
    const std::string root = common::ProgramFolder() + "\\";
    std::string places;
    for (const std::string& path : places_) {
        std::string shown = path;
        if (shown.size() > root.size() && sys::AnsiSameText(shown.substr(0, root.size()), root))
            shown = shown.substr(root.size());
        places += (places.empty() ? "" : ", ") + shown;
    }
    if (count_ > static_cast<int>(places_.size()) && places_.size() == kPlacesShown) places += " и др.";
    return what + ": " + sys::IntToStr(count_) + " (" + places + ").";
}

sys::TStringList ListPatientFolders(TProgress& progress) {
    progress.Step();
    sys::TStringList folders;
    common::ListSubfolders(PatientRegistry(), folders);
    progress.SetSteps(folders.Count() + 2);
    progress.Step();
    return folders;
}

}  // namespace wardbook
