// wardbook/documents/record_fields.h: how the expert-commission and epicrisis
// holders turn their controls into record lines and back: memos as one
// squeezed line, flags, and the cells of parallel lists.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

// The memo stored as one line: every line followed by a blank, runs of
// blanks squeezed; an empty or blank memo gives "".
std::string SqueezedMemoLine(const ui::TMemo& memo);
// The memo cleared and given the line as its only line.
void SetMemoLine(ui::TMemo& memo, const std::string& line);
// Item row of a list, "" past its end (parallel lists of unequal length).
std::string CellOf(const ui::TCustomListControl& list, int row);
// The text without any of the separator characters of the record it goes
// into: a typed "&" or "@" would otherwise split its row on the next load.
std::string WithoutSeparators(const std::string& text, const std::string& separators);
// Field i of a split record, "" past its end.
std::string FieldOf(const sys::TStringList& fields, int i);
// The fields of every non-empty sep-ended item of the line, each item split
// at fieldSep; an empty line gives none.
std::vector<sys::TStringList> SplitRows(const std::string& line, const std::string& sep,
                                        const std::string& fieldSep);
void ClearLists(std::initializer_list<ui::TCustomListControl*> lists);

}  // namespace wardbook
