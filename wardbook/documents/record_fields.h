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

// The memo stored as one line: every line followed by a blank, the text
// cleaned of separators (CleanFieldText), runs of blanks squeezed; an empty
// or blank memo gives "".
std::string SqueezedMemoLine(const ui::TMemo& memo);
// The text of an edit or a combo box as a record keeps it: cleaned of the
// records' separators (CleanFieldText), so that it stays one field.
std::string TypedText(const ui::TEdit& edit);
std::string TypedText(const ui::TComboBox& combo);
// The memo cleared and given the line as its only line.
void SetMemoLine(ui::TMemo& memo, const std::string& line);
// Item row of a list, "" past its end (parallel lists of unequal length).
std::string CellOf(const ui::TCustomListControl& list, int row);
// Field i of a split record, "" past its end.
std::string FieldOf(const sys::TStringList& fields, int i);
void ClearLists(std::initializer_list<ui::TCustomListControl*> lists);

}  // namespace wardbook
