#include "wardbook/pages/official_form_entry.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

bool ReadOfficialFormInput(const std::string& year, int type, int entry, int recordLines,
                           TOfficialFormInput& in) {
    const std::string card = WorkingFolder() + "\\ambcart.txt";
    const std::string record = EntryRecordPath(year, type, entry);
    if (!sys::FileExists(card) || !sys::FileExists(WorkingFolder() + "\\ambcart1.txt") ||
        !sys::FileExists(record))
        return false;
    sys::TStringList cardLines;
    cardLines.LoadFromFile(card);
    in.entry = entry;
    in.card.Clear();
    common::SplitMedcart(cardLines, in.card);
    in.record = ReadRecordPadded(record, recordLines);
    return true;
}

void WriteOfficialFormViews(const std::string& year, int type, int count, int recordLines,
                            const TOfficialPageBuilder& build) {
    if (year.empty()) return;
    CopyStyleSheet(year, type);
    for (int i = 0; i < count; ++i) {
        TOfficialFormInput in;
        if (!ReadOfficialFormInput(year, type, EntryAt(year, type, i), recordLines, in)) continue;
        sys::TStringList page;
        build(in, false, page);
        WritePage(ViewPagePath(year, type, in.entry), page);
    }
}

void WriteOfficialFormEditPage(const std::string& year, int type, int position, int recordLines,
                               const TOfficialPageBuilder& build) {
    TOfficialFormInput in;
    if (year.empty() || position < 0 || position >= EntryCount(year, type) ||
        !ReadOfficialFormInput(year, type, EntryAt(year, type, position), recordLines, in)) {
        WriteNoDocumentEditPage();
        return;
    }
    try {
        sys::TStringList page;
        build(in, true, page);
        WritePage(EditPagePath(), page);
    } catch (...) {
        WriteNoDocumentEditPage();
        throw;
    }
}

std::string LinkedInstitutionLine(const std::string& href) {
    return "<div align=\"center\"><a href=\"" + href + "\" target=\"_blank\"><b>" +
           InstitutionNameLine() + "</b></a></div>";
}

std::string PlainInstitutionLine() {
    return "<div align=\"center\"><b>" + InstitutionNameLine() + "</b></div>";
}

std::string PermanentAddressText(const sys::TStringList& card) {
    namespace m = common::medcart;
    const int a = m::kPermanentAddress;
    return card[a] + "; район " + card[a + 1] + "; населенный пункт " + card[a + 2] + "; улица " +
           card[a + 3] + "; дом " + card[a + 4] + "; кор. " + card[a + 5] + "; кв. " + card[a + 6];
}

}  // namespace wardbook
