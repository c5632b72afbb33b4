#include "wardbook/pages/official_form_entry.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

bool ReadOfficialFormInput(const std::string& year, int type, int entry, int recordLines,
                           const std::vector<int>& tableLines, TOfficialFormInput& in) {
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
    EscapeCardFields(in.card);
    in.record = ReadRecordPadded(record, recordLines);
    EscapeRecordLines(in.record, tableLines);
    return true;
}

void WriteOfficialFormViews(const std::string& year, int type, int count, int recordLines,
                            const TOfficialPageBuilder& build, const std::vector<int>& tableLines) {
    if (year.empty()) return;
    CopyStyleSheet(year, type);
    for (int i = 0; i < count; ++i) {
        TOfficialFormInput in;
        if (!ReadOfficialFormInput(year, type, EntryAt(year, type, i), recordLines, tableLines, in)) continue;
        sys::TStringList page;
        build(in, false, page);
        WritePage(ViewPagePath(year, type, in.entry), page);
    }
}

void WriteOfficialFormEditPage(const std::string& year, int type, int position, int recordLines,
                               const TOfficialPageBuilder& build, const std::vector<int>& tableLines) {
    TOfficialFormInput in;
    if (year.empty() || position < 0 || position >= EntryCount(year, type) ||
        !ReadOfficialFormInput(year, type, EntryAt(year, type, position), recordLines, tableLines, in)) {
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

void AddInstitutionLine(sys::TStringList& page, const TOfficialFormInput& in, bool edit) {
    page.Add(edit ? PlainInstitutionLine() : LinkedInstitutionLine(ViewPageName(in.entry)));
}

void AddFieldRow(sys::TStringList& page, bool edit, const std::string& code, int n, int anchor,
                 const std::string& label, const std::vector<std::string>& values) {
    if (edit)
        AddEditRowLines(page, code, n, anchor, label, values);
    else
        AddViewRowLines(page, label, values);
}

void AddLinkedLine(sys::TStringList& page, bool edit, const std::string& code, int n, int anchor,
                   const std::string& line) {
    if (!edit) {
        page.Add(line);
        return;
    }
    page.Add(SectionAnchor(anchor));
    page.Add(CommandLink(code, n));
    page.Add(line);
    page.Add("</a>");
}

void AddItemTable(sys::TStringList& page, const std::string& line,
                  const std::vector<std::pair<const char*, const char*>>& columns,
                  const std::vector<int>& fields) {
    const auto cell = [&page](const char* width, const std::string& text) {
        page.Add(std::string("<td width=\"") + width + "\" valign=\"top\">");
        page.Add(text);
        page.Add("</td>");
    };
    page.Add(kBorderedTable);
    page.Add("<tr>");
    for (const auto& [width, heading] : columns) cell(width, std::string("<b>") + heading + "</b>");
    page.Add("</tr>");
    int number = 0;
    for (const sys::TStringList& row : TableLineRows(line)) {
        page.Add("<tr>");
        cell(columns[0].first, sys::IntToStr(++number));
        for (size_t c = 0; c < fields.size() && c + 1 < columns.size(); ++c) {
            const int f = fields[c];
            cell(columns[c + 1].first, f < row.Count() ? PageText(row[f]) : std::string());
        }
        page.Add("</tr>");
    }
    page.Add("</table>");
}

std::string PermanentAddressText(const sys::TStringList& card) {
    namespace m = common::medcart;
    const int a = m::kPermanentAddress;
    return card[a] + "; район " + card[a + 1] + "; населенный пункт " + card[a + 2] + "; улица " +
           card[a + 3] + "; дом " + card[a + 4] + "; кор. " + card[a + 5] + "; кв. " + card[a + 6];
}

}  // namespace wardbook
