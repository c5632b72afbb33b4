/*
 * Picks the patients whose registry index line is dated inside a period. The constructor of
 * TRegistryIndex reads and checks the file once and keeps folder and date per usable line, so
 * Select is a plain pass over memory that can be repeated for other periods. RunRegistryFilter
 * does both steps for the two registries and leaves the result in the global id lists.
 */
#include "tallyscope/inpatient/registry_filter.h"

#include <string_view>

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

namespace {

constexpr int kFolderField = 1;
constexpr int kNameField = 4;
constexpr int kDateField = 5;
const char* const kPlaceholderName = "XXX YYY ZZZ";

// The first fields of an index line as SplitString gives them at "|" (a
// last field without its "|" loses its last character); returns how many
// there are, up to Count.
int LeadingFields(std::string_view line, std::string_view* fields, int count) {
    const size_t n = line.size();
    size_t start = 0;
    int k = 0;
    while (k < count) {
        const size_t p = line.find('|', start);
        // No further "|": for "a|b|cd" the third field comes out as "c", while "a|b|" ends after
        // two fields. An empty line gives one empty field. The views point into the line, so its
        // text must outlive them.
        if (p == std::string_view::npos) {
            fields[k++] = line.substr(start, n > start ? n - start - 1 : 0);
            break;
        }
        fields[k++] = line.substr(start, p - start);
        start = p + 1;
        if (start >= n) break;
    }
    return k;
}

}  // namespace

TRegistryIndex::TRegistryIndex(const std::string& registry, bool archive, TSkipNotes& notes,
                               const std::function<void()>& step) {
    const std::string path = registry + "\\bpa.txt";
    std::string text;
    try {
        // A file that is absent leaves the index empty without a note; one that fails to be read
        // is noted, and Exists stays false for both.
        exists_ = sys::TryReadFileBytes(path, text);
    } catch (const std::exception&) {
        notes.Record(DataRootPath(path) + ": файл не читается");
        return;
    }
    if (!exists_) return;
    const TRecordLines lines(std::move(text));
    lines_.reserve(static_cast<size_t>(lines.Count()));
    std::string_view fields[kDateField + 1];
    for (int i = 0; i < lines.Count(); ++i) {
        if (step) step();
        const int count = LeadingFields(lines[i], fields, kDateField + 1);
        auto where = [&] { return DataRootPath(path) + ", строка " + sys::IntToStr(i + 1); };
        if (count <= kDateField) {
            notes.Record(where() + ": полей " + sys::IntToStr(count) + ", а нужно не меньше 6");
            continue;
        }
        const std::string date(fields[kDateField]);
        // Tested before parsing, so an undated card is passed over without a note.
        if (date == "00.00.00") continue;
        TLine line;
        if (!ParseRecordDate(date, line.date)) {
            notes.Record(where() + ": дата карточки \"" + date + "\" не читается");
            continue;
        }
        // This comes after the date check, so a placeholder line with an unreadable date is still
        // noted.
        if (!archive && fields[kNameField] == kPlaceholderName) continue;
        line.folder = fields[kFolderField];
        lines_.push_back(std::move(line));
    }
}

void TRegistryIndex::Select(sys::TDateTime begin, sys::TDateTime end, sys::TStringList& ids) const {
    for (const TLine& line : lines_)
        if (line.date >= begin && line.date <= end) ids.Add(line.folder);
}

void RunRegistryFilter(TSkipNotes& notes, const std::function<void()>& step) {
    // Both dates are converted before the lists are cleared, so a conversion error leaves the
    // earlier selection whole.
    const sys::TDateTime begin = sys::StrToDate(PeriodBegin);
    const sys::TDateTime end = sys::StrToDate(PeriodEnd);
    RegistryPatientIds.Clear();
    ArchivePatientIds.Clear();
    TRegistryIndex(InpatientRegistryFolder(), false, notes, step).Select(begin, end, RegistryPatientIds);
    TRegistryIndex(InpatientArchiveFolder(), true, notes, step).Select(begin, end, ArchivePatientIds);
}

}  // namespace tallyscope
