// What the pages of the official-form kinds share: the run over the entries
// of the holder's year (view pages) or its selected entry (the edit page),
// each built from the card file and the entry's record, and the rows,
// headings and item tables those pages are made of.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/string_list.h"

namespace wardbook {

class TDocumentHolder;

// One entry as its pages are built from it.
struct TOfficialEntry {
    int entry = 0;           // the entry folder's number
    sys::TStringList card;   // ambcart.txt line 0 split at "^", at least 45 fields
    sys::TStringList rec;    // d.txt, padded with empty lines to the layout
};

using TOfficialPageBuilder = std::function<sys::TStringList(const TOfficialEntry&)>;

// Copies main.css into the type folder of the holder's year, then writes
// the view page of every entry of its list whose ambcart.txt, ambcart1.txt
// and d.txt exist; the others are left out.
void WriteOfficialViews(const TDocumentHolder& holder, int recordLines,
                        const TOfficialPageBuilder& build);
// Writes the edit page of the holder's selected entry when its three inputs
// exist; otherwise nothing.
void WriteOfficialEditPage(const TDocumentHolder& holder, int recordLines,
                           const TOfficialPageBuilder& build);

// The institution line: on the view page a link to the page itself (opened
// in a new window for printing), on the edit page the plain line.
void AddInstitutionLine(sys::TStringList& page, const TOfficialEntry& in, bool edit);

// A field row: on the edit page an edit row with the anchor and the link
// {code}^{n}^, on the view page a plain row.
void AddFieldRow(sys::TStringList& page, bool edit, const std::string& code, int n, int anchor,
                 const std::string& label, const std::vector<std::string>& values);
// A heading line; on the edit page the link {code}^{n}^ after the anchor.
void AddLinkedLine(sys::TStringList& page, bool edit, const std::string& code, int n, int anchor,
                   const std::string& line);

// A bordered table of an "@"-list: the heading row of (width, heading)
// cells, then per item its number counted from 1 and the sub-fields at the
// positions given (a sub-field an item lacks is shown empty), closed in
// any case.
void AddItemTable(sys::TStringList& page, const std::string& line,
                  const std::vector<std::pair<const char*, const char*>>& columns,
                  const std::vector<int>& fields);

}  // namespace wardbook
