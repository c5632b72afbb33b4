// Parallel row lists of the card's section editors.
#include "wardbook/editors/row_lists.h"

#include "platform/text/text.h"

namespace wardbook {

TRowLists::TRowLists(ui::TCheckListBox& labels, std::vector<ui::TListBox*> columns)
    : labels_(labels), columns_(std::move(columns)) {}

std::vector<ui::TCustomListControl*> TRowLists::All() const {
    std::vector<ui::TCustomListControl*> all{&labels_};
    for (ui::TListBox* c : columns_) all.push_back(c);
    return all;
}

void TRowLists::Clear() {
    for (ui::TCustomListControl* list : All()) list->Items().Clear();
}

void TRowLists::Add(const std::string& label, const std::vector<std::string>& values) {
    labels_.Items().Add(label);
    for (size_t i = 0; i < columns_.size(); ++i)
        columns_[i]->Items().Add(i < values.size() ? values[i] : std::string());
}

void TRowLists::Set(int row, const std::string& label, const std::vector<std::string>& values) {
    if (row < 0 || row >= Count()) return;
    // Replacing an item keeps its tick and the selection of the other lists.
    labels_.Items().SetString(row, label);
    for (size_t i = 0; i < columns_.size(); ++i)
        if (row < columns_[i]->Count())
            columns_[i]->Items().SetString(row, i < values.size() ? values[i] : std::string());
}

std::vector<std::string> TRowLists::Values(int row) const {
    std::vector<std::string> values;
    for (ui::TListBox* c : columns_)
        values.push_back(row >= 0 && row < c->Count() ? c->Items()[row] : std::string());
    return values;
}

void TRowLists::Select(int row) {
    for (ui::TCustomListControl* list : All()) list->SetItemIndex(row);
}

void TRowLists::DeleteTicked() {
    for (int row = Count() - 1; row >= 0; --row) {
        if (!labels_.Checked(row)) continue;
        for (ui::TCustomListControl* list : All())
            if (row < list->Count()) list->Items().Delete(row);
    }
}

void TRowLists::TickAll() {
    for (int row = 0; row < Count(); ++row) labels_.SetChecked(row, true);
}

void TRowLists::InvertTicks() {
    for (int row = 0; row < Count(); ++row) labels_.SetChecked(row, !labels_.Checked(row));
}

void TRowLists::Relabel(int first) {
    for (int row = 0; row < Count(); ++row) labels_.Items().SetString(row, sys::IntToStr(row + first));
}

void TRowLists::OnRowClick(std::function<void(int row)> handler) {
    for (ui::TCustomListControl* list : All()) {
        auto* box = static_cast<ui::TListBox*>(list);
        box->OnClick = [box, handler] { handler(box->ItemIndex()); };
    }
}

bool NoDateShown(const ui::TMaskEdit& edit) {
    return sys::Trim(edit.Text()).empty() || edit.Text() == ui::FormatMaskText(edit.EditMask(), "");
}

void TStoredMaskText::Load(ui::TMaskEdit& edit, const std::string& stored) {
    edit.SetText(stored);
    stored_ = stored;
    shown_ = edit.Text();
    loaded_ = true;
}

std::string TStoredMaskText::Value(const ui::TMaskEdit& edit) const {
    return loaded_ && edit.Text() == shown_ ? stored_ : edit.Text();
}

}  // namespace wardbook
