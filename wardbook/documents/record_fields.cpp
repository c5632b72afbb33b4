#include "wardbook/documents/record_fields.h"

#include "common/records.h"
#include "wardbook/documents/document_store.h"

namespace wardbook {

std::string SqueezedMemoLine(const ui::TMemo& memo) {
    return common::SqueezeDoubleBlanks(common::CleanFieldText(MemoLine(memo.Lines())));
}

std::string TypedText(const ui::TEdit& edit) { return common::CleanFieldText(edit.Text()); }

std::string TypedText(const ui::TComboBox& combo) { return common::CleanFieldText(combo.Text()); }

void SetMemoLine(ui::TMemo& memo, const std::string& line) {
    memo.Lines().Clear();
    memo.Lines().Add(line);
}

std::string CellOf(const ui::TCustomListControl& list, int row) {
    return row >= 0 && row < list.Count() ? list.Items()[row] : std::string();
}

std::string FieldOf(const sys::TStringList& fields, int i) {
    return i >= 0 && i < fields.Count() ? fields[i] : std::string();
}

void ClearLists(std::initializer_list<ui::TCustomListControl*> lists) {
    for (ui::TCustomListControl* l : lists) l->Items().Clear();
}

}  // namespace wardbook
