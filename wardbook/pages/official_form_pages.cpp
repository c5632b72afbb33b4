#include "wardbook/pages/official_form_pages.h"

#include "common/card_files.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/holder_form.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

namespace {

// The entry at position of the holder's year; false when an input is missing.
bool ReadEntry(const std::string& year, int type, int position, int recordLines,
               TOfficialEntry& in) {
    const std::string card = WorkingFolder() + "\\ambcart.txt";
    in.entry = EntryAt(year, type, position);
    const std::string record = EntryRecordPath(year, type, in.entry);
    if (!sys::FileExists(card) || !sys::FileExists(WorkingFolder() + "\\ambcart1.txt") ||
        !sys::FileExists(record))
        return false;
    sys::TStringList lines;
    lines.LoadFromFile(card);
    common::SplitMedcart(lines, in.card);
    in.rec = ReadRecordPadded(record, recordLines);
    return true;
}

}  // namespace

void WriteOfficialViews(const TDocumentHolder& holder, int recordLines,
                        const TOfficialPageBuilder& build) {
    const std::string year = holder.YearText();
    const int type = holder.DocumentType();
    CopyStyleSheet(year, type);
    for (int i = 0; i < holder.ListBox1.Count(); ++i) {
        TOfficialEntry in;
        if (!ReadEntry(year, type, i, recordLines, in)) continue;
        WritePage(ViewPagePath(year, type, in.entry), build(in));
    }
}

void WriteOfficialEditPage(const TDocumentHolder& holder, int recordLines,
                           const TOfficialPageBuilder& build) {
    if (!holder.HasSelectedEntry()) return;
    TOfficialEntry in;
    if (!ReadEntry(holder.YearText(), holder.DocumentType(), holder.SelectedEntry(), recordLines, in))
        return;
    WritePage(EditPagePath(), build(in));
}

void AddInstitutionLine(sys::TStringList& page, const TOfficialEntry& in, bool edit) {
    const std::string name = InstitutionNameLine();
    if (edit)
        page.Add("<div align=\"center\"><b>" + name + "</b></div>");
    else
        page.Add("<div align=\"center\"><a href=\"" + ViewPageName(in.entry) +
                 "\" target=\"_blank\"><b>" + name + "</b></a></div>");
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
            cell(columns[c + 1].first, f < row.Count() ? row[f] : std::string());
        }
        page.Add("</tr>");
    }
    page.Add("</table>");
}

}  // namespace wardbook
