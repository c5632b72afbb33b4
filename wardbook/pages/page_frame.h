// What every document page shares: where view and edit pages are written,
// the rule line, command links and section anchors, the row forms, icon
// pairs, banner rows, the official form headers and the page shown when an
// edit writer has no document. Lines are appended to a list. The row forms
// take their values as page text: a text from a record reaches them made
// safe by common::HtmlText (the readers below, or the writer itself), so a
// name holding markup shows as the name.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace wardbook {

inline constexpr const char* kRuleLine = "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>";
inline constexpr const char* kBorderedTable =
    "<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

// dnevnic_<n>_.htm, and its place Basehtm\<year>\<t>\dnevnic_<n>_.htm.
std::string ViewPageName(int entry);
std::string ViewPagePath(const std::string& year, int type, int entry);
// <ProgramFolder>\Base\sh_all\tmp_1.htm, the one edit page the workspace shows.
std::string EditPagePath();
// Copies <ProgramFolder>\Base\main.css into the type folder; raises
// sys::EFOpenError when the stylesheet is missing.
void CopyStyleSheet(const std::string& year, int type);
// Writes a page whole (CR LF after every line), making its folder when missing.
void WritePage(const std::string& path, const sys::TStringList& lines);
// Replaces the edit page by one that says there is no document to show, so
// the browser never goes on showing another entry's or card's document.
void WriteNoDocumentEditPage();
extern const char* const kNoDocumentText;

// A text from a record as a page shows it: an empty date or time ("  .  .  ",
// "00.00.00", "  :  ", the "00.00" of an upgraded record) as nothing, any
// other text through common::HtmlText, so that markup in it stands as text.
std::string PageText(const std::string& text);
// A record's lines as a page shows them (PageText), but for the
// lines that keep a table of "&"-ended cells (an escaped "&" would split
// its cell): a writer makes those cells safe where it shows them.
void EscapeRecordLines(sys::TStringList& lines, const std::vector<int>& tableLines = {});
// The fields of a card record (ambcart.txt) the same way, but for its two
// list fields (changes and intolerances), whose parts are made safe where
// they are shown.
void EscapeCardFields(sys::TStringList& fields);

// The file part "{code}^{n}^" the link dispatcher reads, the link
// "<a href="{code}^{n}^" target="_parent">" and the anchor "<a name="cont{K}">".
std::string CommandHref(const std::string& code, int n);
std::string CommandLink(const std::string& code, int n);
std::string SectionAnchor(int k);
// The text of a command link that is a record's value (page text): the value,
// or whenEmpty where the value shows nothing, so the link can still be seen
// and clicked.
std::string LinkText(const std::string& pageText, const std::string& whenEmpty);

// The institution lines of the installation's settings.
std::string InstitutionNameLine();
std::string InstitutionAddressLine();

// A view row: bold label in a 30% cell, the value in a 70% cell.
void AddViewRow(sys::TStringList& list, const std::string& label, const std::string& value);
// An edit row whose label is the field's command link; anchor < 0 writes none.
void AddEditRow(sys::TStringList& list, const std::string& code, int n, int anchor,
                const std::string& label, const std::string& value);
// The same rows with a value of several page lines (none: an empty cell).
void AddViewRowLines(sys::TStringList& list, const std::string& label,
                     const std::vector<std::string>& values);
void AddEditRowLines(sys::TStringList& list, const std::string& code, int n, int anchor,
                     const std::string& label, const std::vector<std::string>& values);

// Lines 4 to 15 of an icon pair: the edit icon linked to {code}^{n}^ and the
// pick icon linked to {code}^{p}^, with their image names.
void AddIconPairLinks(sys::TStringList& list, const std::string& code, int n, int p,
                      const std::string& editImage, const std::string& pickImage);
// One half of a pair: the edit icon (detail.gif, detail5.gif under the
// mouse) or the pick icon (detail_0.gif, choose.gif) linked to {code}^{n}^;
// with emptyAlt its image carries alt="".
void AddIconLink(sys::TStringList& list, const std::string& code, int n, const std::string& image,
                 bool pick, bool emptyAlt = false);
// How an icon-pair row writes its cells.
struct IconRowForm {
    bool iconCellTop = false;   // "<td width="24" valign="top">" instead of "<td width="24">"
    bool labelInThreeLines = false;  // "<b>", label, "</b>" instead of one line
    bool plainValueCell = false;     // "<td>" instead of the 70% cell
};
// A free-text row: icon cell with anchor cont{anchor} and the pair of images
// img8_8_{m} and img8_9_{m}, then the label and the value.
void AddIconPairRow(sys::TStringList& list, const IconRowForm& form, int anchor,
                    const std::string& code, int n, int p, const std::string& m,
                    const std::string& label, const std::string& value);

// A banner row linking {code}^{n}^ with the hint, ended by the rule line.
void AddBannerRow(sys::TStringList& list, const std::string& code, int n, const std::string& hint);

// The official form headers.
enum TOfficialForm { ofTalon025, ofControlCard030, ofDirection057 };
void AddOfficialFormHeader(sys::TStringList& list, TOfficialForm form,
                           const std::string& institutionName,
                           const std::string& institutionAddress, const std::string& ogrnCode);
void AddInstitutionCell(sys::TStringList& list, const std::string& institutionName,
                        const std::string& institutionAddress, const std::string& ogrnCode);
// "<div align="center">", "<h1>" + title + "</h1>", "</div>".
void AddOfficialTitle(sys::TStringList& list, const std::string& title);

}  // namespace wardbook
