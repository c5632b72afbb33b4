// What the pages of the official forms (control card, coupons, directions,
// the commission's papers, epicrises) share: the three files an entry's page
// is built from, read with their texts made safe for a page, the view run
// over the entries of a holder's list and the edit page of its selected
// entry, the institution lines, field rows, linked headings and item tables
// of their frame, and the card's permanent address.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/string_list.h"

namespace wardbook {

// One entry's inputs: the card record (ambcart.txt line 0 split into its
// fields) and the entry's record, both padded so that a short file reads
// its missing places as empty. Every text stands as a page shows it
// (common::HtmlText), but for the card's two list fields and the record's
// table lines, whose cells are made safe where they are shown.
struct TOfficialFormInput {
    int entry = 0;  // the entry folder's number
    sys::TStringList card;
    sys::TStringList record;
};

// Reads them; false (nothing read) when ambcart.txt, ambcart1.txt or the
// entry's d.txt is missing. tableLines: the record's lines that keep a
// table of "&"-ended cells.
bool ReadOfficialFormInput(const std::string& year, int type, int entry, int recordLines,
                           const std::vector<int>& tableLines, TOfficialFormInput& in);

// Builds one page; edit tells the edit page from the view page.
using TOfficialPageBuilder =
    std::function<void(const TOfficialFormInput& in, bool edit, sys::TStringList& page)>;

// main.css into the type folder, then the view page of each of the first
// count entries whose inputs exist (the holder's list positions).
void WriteOfficialFormViews(const std::string& year, int type, int count, int recordLines,
                            const TOfficialPageBuilder& build, const std::vector<int>& tableLines = {});
// The edit page of the entry at list position `position`. Without that
// entry or its inputs the edit page says there is no document, so the
// browser never goes on showing another document with live links.
void WriteOfficialFormEditPage(const std::string& year, int type, int position, int recordLines,
                               const TOfficialPageBuilder& build, const std::vector<int>& tableLines = {});

// The institution name line centred and bold, a link to href opened in a
// new window (view pages print themselves that way), or plain.
std::string LinkedInstitutionLine(const std::string& href);
std::string PlainInstitutionLine();
// The institution line of an entry's page: on the view page linked to the
// page itself, on the edit page plain.
void AddInstitutionLine(sys::TStringList& page, const TOfficialFormInput& in, bool edit);

// A field row: on the edit page an edit row with the anchor and the link
// {code}^{n}^, on the view page a plain row.
void AddFieldRow(sys::TStringList& page, bool edit, const std::string& code, int n, int anchor,
                 const std::string& label, const std::vector<std::string>& values);
// A heading line; on the edit page the link {code}^{n}^ after the anchor.
void AddLinkedLine(sys::TStringList& page, bool edit, const std::string& code, int n, int anchor,
                   const std::string& line);

// A bordered table of a table line: the heading row of (width, heading)
// cells, then per row its number counted from 1 and the cells at the
// positions given (a cell a row lacks is shown empty), each made safe for
// the page; closed in any case.
void AddItemTable(sys::TStringList& page, const std::string& line,
                  const std::vector<std::pair<const char*, const char*>>& columns,
                  const std::vector<int>& fields);

// The permanent address of the card as the official forms print it.
std::string PermanentAddressText(const sys::TStringList& card);

}  // namespace wardbook
