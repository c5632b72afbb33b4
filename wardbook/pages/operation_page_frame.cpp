// What the operation pages share.
#include "wardbook/pages/operation_page_frame.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/pages/official_form_entry.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

namespace mc = common::medcart;

sys::TStringList TOperationPageInput::Fields(TOperationFile file, int i) const {
    const sys::TStringList& l = lines[file];
    sys::TStringList fields =
        OperationFields(i >= 0 && i < l.Count() ? l[i] : std::string(), OperationFieldCount(file));
    // Texts stand as text on the page; the one list of "&"-ended items (the
    // concomitant diagnoses) is made safe item by item where it is shown.
    if (file == ofPreopEpicrisis)
        EscapeRecordLines(fields, {kConcomitantDiagnosesField});
    else
        EscapeRecordLines(fields);
    return fields;
}

bool ReadOperationPageInput(bool card, std::initializer_list<TOperationFile> required, TOperationPageInput& in) {
    const std::string cardPath = WorkingFolder() + "\\ambcart.txt";
    if (card && !sys::FileExists(cardPath)) return false;
    for (TOperationFile file : required)
        if (!sys::FileExists(OperationFilePath(file))) return false;
    if (card) {
        sys::TStringList cardLines;
        cardLines.LoadFromFile(cardPath);
        in.card.Clear();
        common::SplitMedcart(cardLines, in.card);
        EscapeCardFields(in.card);
    }
    for (int f = 0; f < kOperationFileCount; ++f) {
        const std::string path = OperationFilePath(static_cast<TOperationFile>(f));
        in.lines[static_cast<size_t>(f)].Clear();
        if (sys::FileExists(path)) in.lines[static_cast<size_t>(f)].LoadFromFile(path);
    }
    return true;
}

void WriteOperationViewPages(TOperationFile main, std::initializer_list<TOperationFile> required,
                             const std::string& stem, const TOperationPageBuilder& build) {
    TOperationPageInput in;
    if (!ReadOperationPageInput(true, required, in)) return;
    for (int i = 0; i < in.lines[main].Count(); ++i) {
        sys::TStringList page;
        build(in, i, false, page);
        WritePage(WorkingFolder() + "\\" + stem + sys::IntToStr(i) + ".htm", page);
    }
}

void WriteOperationEditPageOf(TOperationFile main, std::initializer_list<TOperationFile> required,
                              const TOperationPageBuilder& build) {
    TOperationPageInput in;
    const int i = SelectedOperationIndex;
    // Without the operation the edit page says there is no document, so the
    // browser never goes on showing another document with live links.
    if (!ReadOperationPageInput(true, required, in) || i < 0 || i >= in.lines[main].Count()) {
        WriteNoDocumentEditPage();
        return;
    }
    sys::TStringList page;
    build(in, i, true, page);
    WritePage(EditPagePath(), page);
}

bool OperationFlag(const std::string& value) { return value != "0"; }

std::vector<std::string> ItemLines(const std::string& value, const std::string& sep, bool escape) {
    std::vector<std::string> out;
    if (value.empty()) return out;
    sys::TStringList items;
    common::SplitString(sep, value, items);
    for (const std::string& item : items) out.push_back((escape ? PageText(item) : item) + "<br>");
    return out;
}

std::string PatientName(const sys::TStringList& card) {
    return card[mc::kSurname] + " " + card[mc::kFirstName] + " " + card[mc::kPatronymic];
}

void AddOperationViewStart(sys::TStringList& page, const std::string& ownPage) {
    common::AddHtmlHead(page);
    page.Add(LinkedInstitutionLine(ownPage));
    page.Add(kRuleLine);
}

void AddOperationHeading(sys::TStringList& page, const std::string& title) {
    page.Add("<div align=\"center\"><h1>");
    page.Add(title);
    page.Add("</h1></div>");
}

namespace {

void AddLabelAndValueCells(sys::TStringList& page, const std::vector<std::string>& label,
                           const std::vector<std::string>& value) {
    page.Add("<td width=\"30%\" valign=\"top\">");
    for (const std::string& line : label) page.Add(line);
    page.Add("</td>");
    page.Add("<td width=\"70%\">");
    for (const std::string& line : value) page.Add(line);
    page.Add("</td>");
}

}  // namespace

void AddOperationRow(sys::TStringList& page, const std::vector<std::string>& label,
                     const std::vector<std::string>& value) {
    page.Add("<tr>");
    AddLabelAndValueCells(page, label, value);
    page.Add("</tr>");
}

void AddOperationViewRow(sys::TStringList& page, const std::string& label, const std::vector<std::string>& value) {
    AddOperationRow(page, {"<b>" + label + "</b>"}, value);
}

std::vector<std::string> LinkedLabel(const std::string& code, int n, int anchor, const std::string& label,
                                     bool bold) {
    std::vector<std::string> lines;
    if (anchor >= 0) lines.push_back(SectionAnchor(anchor));
    lines.push_back(CommandLink(code, n));
    lines.push_back(bold ? "<b>" + label + "</b>" : label);
    lines.push_back("</a>");
    return lines;
}

void AddOperationIconRow(sys::TStringList& page, const std::string& code, int anchor, int edit, int pick,
                         const std::string& m, const std::vector<std::string>& label,
                         const std::vector<std::string>& value) {
    page.Add("<tr>");
    page.Add("<td width=\"24\" valign=\"top\">");
    if (anchor >= 0) page.Add(SectionAnchor(anchor));
    if (edit >= 0) AddIconLink(page, code, edit, "img8_8_" + m, false, true);
    if (pick >= 0) AddIconLink(page, code, pick, "img8_9_" + m, true, true);
    page.Add("</td>");
    AddLabelAndValueCells(page, label, value);
    page.Add("</tr>");
}

void AddPatientNameRow(sys::TStringList& page, const sys::TStringList& card) {
    AddOperationViewRow(page, "Ф.И.О. оперируемого", {PatientName(card)});
}

void AddCardNumberRow(sys::TStringList& page, const sys::TStringList& card) {
    AddOperationViewRow(page, "Номер медицинской карты", {card[mc::kCardNumber]});
}

void AddBirthDateRow(sys::TStringList& page, const sys::TStringList& card) {
    AddOperationViewRow(page, "Дата рождения", {card[mc::kBirthDate]});
}

}  // namespace wardbook
