// What the pages of the official forms (control card, directions) share: the
// three files an entry's page is built from, the view run over the entries
// of a holder's list and the edit page of its selected entry, the
// institution lines of their frame and the card's permanent address.
#pragma once

#include <functional>
#include <string>

#include "platform/files/string_list.h"

namespace wardbook {

// One entry's inputs: the card record (ambcart.txt line 0 split into its
// fields) and the entry's record, both padded so that a short file reads
// its missing places as empty.
struct TOfficialFormInput {
    int entry = 0;  // the entry folder's number
    sys::TStringList card;
    sys::TStringList record;
};

// Reads them; false (nothing read) when ambcart.txt, ambcart1.txt or the
// entry's d.txt is missing.
bool ReadOfficialFormInput(const std::string& year, int type, int entry, int recordLines,
                           TOfficialFormInput& in);

// Builds one page; edit tells the edit page from the view page.
using TOfficialPageBuilder =
    std::function<void(const TOfficialFormInput& in, bool edit, sys::TStringList& page)>;

// main.css into the type folder, then the view page of each of the first
// count entries whose inputs exist (the holder's list positions).
void WriteOfficialFormViews(const std::string& year, int type, int count, int recordLines,
                            const TOfficialPageBuilder& build);
// The edit page of the entry at list position `position`. Without that
// entry or its inputs the edit page says there is no document, so the
// browser never goes on showing another document with live links.
void WriteOfficialFormEditPage(const std::string& year, int type, int position, int recordLines,
                               const TOfficialPageBuilder& build);

// The institution name line centred and bold, a link to href opened in a
// new window (view pages print themselves that way), or plain.
std::string LinkedInstitutionLine(const std::string& href);
std::string PlainInstitutionLine();

// The permanent address of the card as the official forms print it.
std::string PermanentAddressText(const sys::TStringList& card);

}  // namespace wardbook
