/*
 * Turns record text into page text, assembles HTML as lines appended to a caller's list, and
 * writes finished lists to disk. Text from a record is meant to pass through PageText first,
 * directly or by EscapeRecordLines or EscapeCardFields, because the row, banner and header
 * functions copy labels and values into the markup unchanged. The row functions write one table
 * row inside a table the caller has opened and must close, while the banner and the form headers
 * are whole tables. Commands travel as link targets built by CommandHref. Nothing is kept between
 * calls, so the order of the lines is simply the order of the calls.
 */
#include "wardbook/pages/page_frame.h"

#include <algorithm>

#include "common/card_files.h"
#include "common/folders.h"
#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"

namespace wardbook {

const char* const kNoDocumentText = "Нет документа для показа";

std::string ViewPageName(int entry) { return "dnevnic_" + sys::IntToStr(entry) + "_.htm"; }

std::string ViewPagePath(const std::string& year, int type, int entry) {
    return TypeFolder(year, type) + "\\" + ViewPageName(entry);
}

std::string EditPagePath() { return common::ProgramFolder() + "\\Base\\sh_all\\tmp_1.htm"; }

void CopyStyleSheet(const std::string& year, int type) {
    sys::CopyFileWhole(common::ProgramFolder() + "\\Base\\main.css",
                       TypeFolder(year, type) + "\\main.css");
}

// The write mode hangs on an exact text comparison with EditPagePath(). The same file spelled in
// another way, for example in other letter case, would be written as durable, so callers should
// pass the string EditPagePath() returns.
void WritePage(const std::string& path, const sys::TStringList& lines) {
    sys::ForceDirectories(sys::ExtractFileDir(path));
    // The edit page is made again whenever a document is shown: nothing in
    // it can be lost, and it is not synced.
    sys::WriteFileBytes(path, lines.Text(), path == EditPagePath() ? sys::wkScratch : sys::wkDurable);
}

// Goes through WritePage with the edit page's own path, so the previous content is replaced as a
// whole and the scratch mode applies here too.
void WriteNoDocumentEditPage() {
    sys::TStringList page;
    common::AddHtmlHead(page);
    page.Add(kRuleLine);
    page.Add("<h1><div align=\"center\">");
    page.Add(kNoDocumentText);
    page.Add("</div></h1>");
    common::AddPageFooter(page);
    WritePage(EditPagePath(), page);
}

std::string PageText(const std::string& text) {
    // A mask with its blanks only (two dots of a date or the colon of a
    // time), or the zeros that stand for no date.
    int dots = 0, colons = 0;
    // Stays true for an empty text as well, but both counts are then 0, so that text takes the
    // ordinary way through HtmlText.
    bool maskOnly = true;
    for (char c : text) {
        dots += c == '.';
        colons += c == ':';
        maskOnly = maskOnly && (c == ' ' || c == '_' || c == '.' || c == ':');
    }
    // The counts keep other punctuation from vanishing. "__.__.__" has two dots and no colon and
    // gives nothing, as does "__:__" with one colon; a single "." or "____" matches neither pair
    // and is kept. "12.05.04" fails earlier, since a digit clears maskOnly.
    const bool emptyMask = maskOnly && ((dots == 2 && colons == 0) || (dots == 0 && colons == 1));
    if (emptyMask || text == "00.00.00" || text == "00.00") return {};
    return common::HtmlText(text);
}

// Works in place and must run once per list: a second pass would escape the ampersands that the
// first one wrote. The numbers in tableLines count from 0, and those lines keep their raw text.
void EscapeRecordLines(sys::TStringList& lines, const std::vector<int>& tableLines) {
    for (int i = 0; i < lines.Count(); ++i)
        if (std::find(tableLines.begin(), tableLines.end(), i) == tableLines.end())
            lines.SetString(i, PageText(lines[i]));
}

// Also in place and for one pass only. The fields are told apart by position, so the list must be
// a whole card record split in its stored order.
void EscapeCardFields(sys::TStringList& fields) {
    namespace mc = common::medcart;
    for (int i = 0; i < fields.Count(); ++i)
        if (i != mc::kChanges && i != mc::kIntolerance) fields.SetString(i, PageText(fields[i]));
}

std::string CommandHref(const std::string& code, int n) {
    return code + "^" + sys::IntToStr(n) + "^";
}

// Leaves the link element open. The caller adds the visible text and then the closing tag, as
// AddEditRowLines does.
std::string CommandLink(const std::string& code, int n) {
    return "<a href=\"" + CommandHref(code, n) + "\" target=\"_parent\">";
}

// An empty text and one of blanks and tabs both count as showing nothing. Apply PageText first:
// the mask "  .  .  " still contains dots and would pass here as visible text, whereas PageText
// has already made it empty.
std::string LinkText(const std::string& pageText, const std::string& whenEmpty) {
    return pageText.find_first_not_of(" \t") == std::string::npos ? whenEmpty : pageText;
}

std::string SectionAnchor(int k) { return "<a name=\"cont" + sys::IntToStr(k) + "\">"; }

std::string InstitutionNameLine() {
    // The header is built into a temporary list just to take its first line; the address function
    // takes the second. Both depend on AddInstitutionHeader keeping that order, and a shorter
    // header gives an empty string instead of an index error.
    sys::TStringList header;
    common::AddInstitutionHeader(header);
    return header.Count() > 0 ? header[0] : std::string();
}

std::string InstitutionAddressLine() {
    sys::TStringList header;
    common::AddInstitutionHeader(header);
    return header.Count() > 1 ? header[1] : std::string();
}

// An empty value still puts one empty line into the cell, whereas an empty list given to
// AddViewRowLines puts none.
void AddViewRow(sys::TStringList& list, const std::string& label, const std::string& value) {
    AddViewRowLines(list, label, {value});
}

void AddViewRowLines(sys::TStringList& list, const std::string& label,
                     const std::vector<std::string>& values) {
    list.Add("<tr>");
    list.Add("<td width=\"30%\" valign=\"top\">");
    list.Add("<b>" + label + "</b>");
    list.Add("</td>");
    list.Add("<td width=\"70%\" valign=\"top\">");
    for (const std::string& value : values) list.Add(value);
    list.Add("</td>");
    list.Add("</tr>");
}

void AddEditRow(sys::TStringList& list, const std::string& code, int n, int anchor,
                const std::string& label, const std::string& value) {
    AddEditRowLines(list, code, n, anchor, label, {value});
}

void AddEditRowLines(sys::TStringList& list, const std::string& code, int n, int anchor,
                     const std::string& label, const std::vector<std::string>& values) {
    list.Add("<tr>");
    list.Add("<td width=\"30%\" valign=\"top\">");
    // Zero is a usable anchor number and gives cont0, hence the test for a negative number and not
    // for zero.
    if (anchor >= 0) list.Add(SectionAnchor(anchor));
    list.Add(CommandLink(code, n));
    list.Add("<b>" + label + "</b>");
    list.Add("</a>");
    list.Add("</td>");
    list.Add("<td width=\"70%\" valign=\"top\">");
    for (const std::string& value : values) list.Add(value);
    list.Add("</td>");
    list.Add("</tr>");
}

// The two image names must differ, because each icon's mouse script finds its image by name.
void AddIconPairLinks(sys::TStringList& list, const std::string& code, int n, int p,
                      const std::string& editImage, const std::string& pickImage) {
    AddIconLink(list, code, n, editImage, false);
    AddIconLink(list, code, p, pickImage, true);
}

// The scripts address the image as document.{image}, so the name must be a plain script identifier
// and occur once on the page. The icon path climbs two folders: from the edit page in Base\sh_all
// it reaches Chart\image in the program folder, and a page at another depth would look elsewhere.
void AddIconLink(sys::TStringList& list, const std::string& code, int n, const std::string& image,
                 bool pick, bool emptyAlt) {
    const std::string rest = pick ? "detail_0.gif" : "detail.gif";
    const std::string hover = pick ? "choose.gif" : "detail5.gif";
    // The opening tag spreads over three list lines and is closed at the end of the onMouseOut
    // line, so nothing may be added between them.
    list.Add("<a href=\"" + CommandHref(code, n) + "\" target=\"_parent\"");
    list.Add("onMouseOver=\"document." + image + ".src='../../Chart/image/" + hover + "'\"");
    list.Add("onMouseOut=\"document." + image + ".src='../../Chart/image/" + rest + "'\">");
    list.Add("<img name=\"" + image + "\" hspace=\"0\" border=\"0\"" + (emptyAlt ? " alt=\"\"" : ""));
    list.Add("src=\"../../Chart/image/" + rest + "\" align=\"middle\" >");
    list.Add("</a>");
}

void AddIconPairRow(sys::TStringList& list, const IconRowForm& form, int anchor,
                    const std::string& code, int n, int p, const std::string& m,
                    const std::string& label, const std::string& value) {
    list.Add("<tr>");
    list.Add(form.iconCellTop ? "<td width=\"24\" valign=\"top\">" : "<td width=\"24\">");
    // Written without a test, so this row has no "no anchor" value as AddEditRowLines has. With m
    // = "90" the images below become img8_8_90 and img8_9_90, and m must therefore differ from row
    // to row.
    list.Add(SectionAnchor(anchor));
    AddIconPairLinks(list, code, n, p, "img8_8_" + m, "img8_9_" + m);
    list.Add("</td>");
    list.Add("<td width=\"30%\" valign=\"top\">");
    if (form.labelInThreeLines) {
        list.Add("<b>");
        list.Add(label);
        list.Add("</b>");
    } else {
        list.Add("<b>" + label + "</b>");
    }
    list.Add("</td>");
    list.Add(form.plainValueCell ? "<td>" : "<td width=\"70%\" valign=\"top\">");
    list.Add(value);
    list.Add("</td>");
    list.Add("</tr>");
}

// The image name is fixed, so a page can hold one such banner before names repeat. The "x" in it
// keeps it apart from the img8_8_90 of an icon row. Being a whole table, it belongs between
// tables, not among the rows of one.
void AddBannerRow(sys::TStringList& list, const std::string& code, int n, const std::string& hint) {
    list.Add("<table width=\"100%\">");
    list.Add("<tr>");
    list.Add("<td width=\"24\" valign=\"top\">");
    list.Add("<a href=\"" + CommandHref(code, n) + "\" target=\"_parent\"");
    list.Add("onMouseOver=\"document.imgx8_8_90.src='../../Chart/image/detail5.gif'\"");
    list.Add("onMouseOut=\"document.imgx8_8_90.src='../../Chart/image/detail.gif'\">");
    list.Add("<img name=\"imgx8_8_90\" hspace=\"0\" border=\"0\" alt=\"\"");
    list.Add("src=\"../../Chart/image/detail.gif\" align=\"middle\" >");
    list.Add("</a>");
    list.Add("</td>");
    list.Add("<td valign=\"top\" width=\"98%\">");
    list.Add("<b>Внимание!");
    list.Add("</b><br>");
    list.Add(hint);
    list.Add("</td>");
    list.Add("</tr>");
    list.Add("</table>");
    list.Add(kRuleLine);
}

void AddOfficialFormHeader(sys::TStringList& list, TOfficialForm form,
                           const std::string& institutionName,
                           const std::string& institutionAddress, const std::string& ogrnCode) {
    // The three choices are independent, and the last branch of the appendix and form lines serves
    // ofDirection057. For ofControlCard030 they give the ministry line with "РФ", "Приложение 4"
    // and form 030/у-04. A new form needs a branch in each, or it would be printed with the
    // numbers of 057.
    const char* ministry = form == ofDirection057 ? "и социального развития<br>"
                                                  : "и социального развития РФ<br>";
    const char* appendix = form == ofTalon025          ? "Приложение 3<br>"
                           : form == ofControlCard030 ? "Приложение 4<br>"
                                                       : "Приложение 5<br>";
    const char* formLine = form == ofTalon025          ? "Форма № 025-12/у<br>"
                           : form == ofControlCard030 ? "Форма № 030/у-04<br>"
                                                       : "Форма № 057/у-04<br>";
    // Each element is made a std::string because the loop deduces its list type from the elements;
    // plain literals mixed with joined strings would not compile.
    for (const std::string& line : {
             std::string("<table width=\"100%\">"), std::string("<tr>"),
             std::string("<td width=\"50%\" valign=\"top\">"), std::string("<div align=\"center\">"),
             std::string("Министерство здравоохранения <br>"), std::string(ministry),
             std::string("</div>"), institutionName + "<br>", institutionAddress + "<br>",
             "<b>Код ОГРН " + ogrnCode + "</b>", std::string("</td>"),
             std::string("<td width=\"50%\" valign=\"top\">"), std::string("<div align=\"center\">"),
             std::string(appendix), std::string("к приказу Министерства<br>"),
             std::string("здравоохранения и социального развития<br>"),
             std::string("Российской Федерации<br>"), std::string("от 22.11.04 № 255<br>"),
             std::string("Медицинская документация<br>"), std::string(formLine),
             std::string("утверждена<br>"), std::string("приказом Минздравсоцразвития России<br>"),
             std::string("от 22.11.04 № 255<br>"), std::string("</div>"), std::string("</td>"),
             std::string("</tr>"), std::string("</table>")})
        list.Add(line);
}

void AddInstitutionCell(sys::TStringList& list, const std::string& institutionName,
                        const std::string& institutionAddress, const std::string& ogrnCode) {
    for (const std::string& line :
         {std::string("<table width=\"100%\">"), std::string("<tr>"),
          std::string("<td width=\"50%\" valign=\"top\">"), institutionName + "<br>",
          institutionAddress + "<br>", "<b>Код ОГРН " + ogrnCode + "</b>", std::string("</td>"),
          std::string("</tr>"), std::string("</table>")})
        list.Add(line);
}

void AddOfficialTitle(sys::TStringList& list, const std::string& title) {
    list.Add("<div align=\"center\">");
    list.Add("<h1>" + title + "</h1>");
    list.Add("</div>");
}

}  // namespace wardbook
