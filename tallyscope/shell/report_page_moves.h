// The written period pages of a report kind follow their rows of the period
// table: a moved period takes its page (and the full table pages its page
// links, report_<code>_<n>_<k>_.htm) with it, a removed one its pages, so
// that every link of the index page opens the page of the period it names.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace tallyscope {

// Order[m] is the row number, before the change, of the period now in row m
// (-1 for a new row, which has no page yet); OldCount the rows before it.
// The pages of Code are renamed to their new rows (their links to themselves
// and to each other rewritten), those of rows that are gone are removed, and a page left at a
// row's number that is not its own period's is removed too. Raises
// sys::EInOutError, in Russian and naming the file, when a page cannot be
// moved; the pages not reached yet stay as they were.
void MovePeriodPages(const std::string& code, const std::vector<int>& order, int oldCount);

// The kind's index page rewritten from the table when it is there already
// (a kind that never ran has none, and gets none).
void RefreshReportIndexPage(const std::string& code, const sys::TStringList& begins,
                            const sys::TStringList& ends);

}  // namespace tallyscope
