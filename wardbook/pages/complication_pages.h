// The postoperative complication pages (page code "п"): the view
// Basehtm\oslog_all_<i>.htm of every operation and the edit page of the
// operation SelectedOperationIndex names, from oslog_all.txt and the
// operation's date, name and diagnosis in operation.txt.
#pragma once

namespace wardbook {

// Nothing when ambcart.txt, oslog_all.txt or operation.txt is missing.
void WriteComplicationViews();
// Nothing, too, when SelectedOperationIndex is no line of oslog_all.txt.
void WriteComplicationEditPage();

// The section anchor of each link of the edit page (links 1 to 11), where
// the browser returns after the link's editor saved; -1 for no such link.
int ComplicationLinkAnchor(int link);

}  // namespace wardbook
