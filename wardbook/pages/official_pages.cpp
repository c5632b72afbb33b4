#include "wardbook/pages/official_pages.h"

#include <vector>

#include "common/card_files.h"
#include "platform/files/files.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/holder_form.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

// The inputs of an entry, false when one of the three files is missing.
bool ReadInputs(const std::string& year, int type, int entry, int recordLines, TOfficialInputs& in) {
    const std::string card = WorkingFolder() + "\\ambcart.txt";
    const std::string record = EntryRecordPath(year, type, entry);
    if (!sys::FileExists(card) || !sys::FileExists(WorkingFolder() + "\\ambcart1.txt") ||
        !sys::FileExists(record))
        return false;
    sys::TStringList cardLines;
    cardLines.LoadFromFile(card);
    in.card.Clear();
    common::SplitMedcart(cardLines, in.card);
    // A record of an older or damaged layout reads its missing lines as empty.
    in.record = ReadRecordPadded(record, recordLines);
    in.year = year;
    in.entry = entry;
    return true;
}

int EntryOfPosition(const std::vector<int>& numbers, int position) {
    return position < static_cast<int>(numbers.size()) ? numbers[static_cast<size_t>(position)] : position;
}

}  // namespace

void WriteOfficialViews(const TDocumentHolder* holder, int type, int recordLines, TOfficialPageBuilder build) {
    if (holder == nullptr || holder->YearText().empty()) return;
    const std::string year = holder->YearText();
    // A year without entries still gets its stylesheet, as the save of its
    // first entry would give it.
    sys::ForceDirectories(TypeFolder(year, type));
    CopyStyleSheet(year, type);
    const std::vector<int> numbers = EntryNumbers(year, type);
    for (int i = 0; i < holder->ListBox1.Count(); ++i) {
        TOfficialInputs in;
        if (!ReadInputs(year, type, EntryOfPosition(numbers, i), recordLines, in)) continue;
        sys::TStringList page;
        build(in, page, false);
        WritePage(ViewPagePath(year, type, in.entry), page);
    }
}

bool WriteOfficialEditPage(const TDocumentHolder* holder, int type, int recordLines, TOfficialPageBuilder build) {
    if (holder == nullptr || holder->YearText().empty() || !holder->HasSelectedEntry()) return false;
    const std::string year = holder->YearText();
    TOfficialInputs in;
    if (!ReadInputs(year, type, EntryOfPosition(EntryNumbers(year, type), holder->SelectedEntry()), recordLines, in))
        return false;
    sys::TStringList page;
    build(in, page, true);
    WritePage(EditPagePath(), page);
    return true;
}

std::string ViewInstitutionLine(int entry) {
    return "<div align=\"center\"><a href=\"" + ViewPageName(entry) + "\" target=\"_blank\"><b>" +
           InstitutionNameLine() + "</b></a></div>";
}

std::string EditInstitutionLine() {
    return "<div align=\"center\"><b>" + InstitutionNameLine() + "</b></div>";
}

}  // namespace wardbook
