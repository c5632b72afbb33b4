#include "tallyscope/inpatient/registry_filter.h"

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

}  // namespace

TRegistryIndex::TRegistryIndex(const std::string& registry, bool archive, TSkipNotes& notes,
                               const std::function<void()>& step) {
    const std::string path = registry + "\\bpa.txt";
    std::string text;
    try {
        exists_ = sys::TryReadFileBytes(path, text);
    } catch (const std::exception&) {
        notes.Record(DataRootPath(path) + ": файл не читается");
        return;
    }
    if (!exists_) return;
    const std::vector<std::string> lines = sys::SplitLines(text);
    lines_.reserve(lines.size());
    sys::TStringList fields;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (step) step();
        fields.Clear();
        common::SplitString("|", lines[i], fields);
        const std::string where = DataRootPath(path) + ", строка " + sys::IntToStr(static_cast<long long>(i) + 1);
        if (fields.Count() <= kDateField) {
            notes.Record(where + ": полей " + sys::IntToStr(fields.Count()) + ", а нужно не меньше 6");
            continue;
        }
        const std::string& date = fields[kDateField];
        if (date == "00.00.00") continue;
        TLine line;
        if (!ParseRecordDate(date, line.date)) {
            notes.Record(where + ": дата карточки \"" + date + "\" не читается");
            continue;
        }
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
    const sys::TDateTime begin = sys::StrToDate(PeriodBegin);
    const sys::TDateTime end = sys::StrToDate(PeriodEnd);
    RegistryPatientIds.Clear();
    ArchivePatientIds.Clear();
    TRegistryIndex(InpatientRegistryFolder(), false, notes, step).Select(begin, end, RegistryPatientIds);
    TRegistryIndex(InpatientArchiveFolder(), true, notes, step).Select(begin, end, ArchivePatientIds);
}

}  // namespace tallyscope
