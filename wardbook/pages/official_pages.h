// wardbook/pages/official_pages.h: the view and edit runs of the official-form
// pages (the expert-commission documents and the epicrises): which entries
// get a page and what every page reads, the card line, ambcart1.txt and the
// entry's record.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace wardbook {

class TDocumentHolder;

struct TOfficialInputs {
    std::string year;         // the year folder
    sys::TStringList card;    // the TMedcartRecord fields, padded to 45
    sys::TStringList record;  // d.txt, padded to its layout
    int entry = -1;           // the entry folder number, which names the view page
};
// Builds one whole page, the view or the edit page, from its inputs; a fault
// leaves that page unwritten.
using TOfficialPageBuilder = void (*)(const TOfficialInputs&, sys::TStringList& page, bool edit);

// The holder's year and entry list. Copies Base\main.css into the type folder
// (a missing stylesheet raises before any page), then writes the view page
// of every listed entry whose d.txt exists beside Basehtm\ambcart.txt and
// Basehtm\ambcart1.txt. A builder's fault stops the run at that entry.
// Nothing for a holder not created or without a year.
void WriteOfficialViews(const TDocumentHolder* holder, int type, int recordLines, TOfficialPageBuilder build);
// The edit page of the holder's selected entry when its three inputs exist;
// false, and the edit page untouched, otherwise.
bool WriteOfficialEditPage(const TDocumentHolder* holder, int type, int recordLines, TOfficialPageBuilder build);

// The institution line of a view page, linking the page itself for printing,
// and of an edit page.
std::string ViewInstitutionLine(int entry);
std::string EditInstitutionLine();

}  // namespace wardbook
