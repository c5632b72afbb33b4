// Table lines of the document records: a small table kept in one record
// line, each row's values followed by "&" and each row by "@"
// ("<a>&<b>&@<c>&<d>&@"). The holders keep such a table in parallel lists, a
// check-list box of row numbers and one list box per column; the pages read
// the rows back.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

// The line of the table: one row per row number, its values taken from the
// columns in order (a column shorter than the table gives empty values),
// each cleaned of the separators (CleanFieldText); empty when there are no
// rows.
std::string JoinTableLine(const ui::TCheckListBox& numbers,
                          const std::vector<ui::TListBox*>& columns);

// The rows of a line, each as its "&"-ended fields padded with empty ones
// to `fields`; an empty line has none, an empty item is no row.
std::vector<sys::TStringList> TableLineRows(const std::string& line, int fields = 0);

// Loads a line into the lists, which are emptied first: row k gets the
// number firstNumber + k and field i goes to column i (missing fields empty).
void SplitTableLine(const std::string& line, int firstNumber, ui::TCheckListBox& numbers,
                    const std::vector<ui::TListBox*>& columns);

}  // namespace wardbook
