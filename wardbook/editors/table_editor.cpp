// The shared operations of the table editors.
#include "wardbook/editors/table_editor.h"

#include <algorithm>

#include "platform/text/dates.h"

namespace wardbook {

TTableEditor::TTableEditor(const std::string& className, const std::string& caption)
    : TForm(className, caption) {
    BorderStyle = ui::bsDialog;
    ToolButtonInsert.OnClick = [this] { InsertIntoHolder(); };
    ToolButtonClose.OnClick = [this] { Close(); };
    ToolButtonAdd.OnClick = [this] { AddRow(); };
    ToolButtonUpdate.OnClick = [this] { UpdateRow(); };
    ToolButtonDelete.OnClick = [this] { DeleteCheckedRows(); };
    ToolButtonCheckAll.OnClick = [this] { CheckAll(); };
    ToolButtonInvert.OnClick = [this] { InvertChecks(); };
}

void TTableEditor::DefineTable(ui::TCheckListBox* numbers, const char* holderNumbers,
                               std::vector<TTableColumn> columns, TInsertTarget target) {
    DefineRows(numbers, std::move(columns));
    holderNumbers_ = holderNumbers;
    target_ = target;
}

void TRowTable::DefineRows(ui::TCheckListBox* numbers, std::vector<TTableColumn> columns) {
    numbers_ = numbers;
    columns_ = std::move(columns);
    const auto wire = [this](ui::TListBox* list) {
        list->OnClick = [this, list] { RowClick(list->ItemIndex()); };
    };
    if (numbers_ != nullptr) wire(numbers_);
    for (const TTableColumn& c : columns_) wire(c.list);
}

ui::TCheckListBox* TRowTable::Marks() const {
    if (numbers_ != nullptr) return numbers_;
    return columns_.empty() ? nullptr : dynamic_cast<ui::TCheckListBox*>(columns_.front().list);
}

int TRowTable::RowCount() const {
    if (numbers_ != nullptr) return numbers_->Count();
    return columns_.empty() ? 0 : columns_.front().list->Count();
}

int TRowTable::SelectedRow() const {
    if (numbers_ != nullptr && numbers_->ItemIndex() >= 0) return numbers_->ItemIndex();
    for (const TTableColumn& c : columns_)
        if (c.list->ItemIndex() >= 0) return c.list->ItemIndex();
    return -1;
}

std::string TRowTable::InputText(ui::TWinControl* input) {
    return input == nullptr ? std::string() : TextOf(*input);
}

void TRowTable::SetInputText(ui::TWinControl* input, const std::string& text) {
    if (input == nullptr) return;
    if (auto* combo = dynamic_cast<ui::TComboBox*>(input)) {
        // The item whose text equals the value; none when no item does.
        int found = -1;
        for (int i = 0; i < combo->Count() && found < 0; ++i)
            if (combo->Items()[i] == text) found = i;
        combo->SetItemIndex(found);
        return;
    }
    SetTextOf(*input, text);
}

bool TRowTable::Empty(ui::TWinControl* input) const {
    const std::string text = InputText(input);
    if (text.empty()) return true;
    sys::TDateTime date = 0;
    return BlankDateIsEmpty && dynamic_cast<ui::TMaskEdit*>(input) != nullptr && !sys::TryStrToDate(text, date);
}

bool TRowTable::Listed(const std::vector<int>& positions, int i) {
    return positions.empty() || std::find(positions.begin(), positions.end(), i) != positions.end();
}

void TRowTable::SelectRow(int index) {
    if (numbers_ != nullptr) numbers_->SetItemIndex(index);
    for (const TTableColumn& c : columns_) c.list->SetItemIndex(index);
}

void TRowTable::RowClick(int index) {
    if (index < 0 || index >= RowCount()) return;
    SelectRow(index);
    for (const TTableColumn& c : columns_)
        if (index < c.list->Count()) SetInputText(c.input, c.list->Items()[index]);
}

void TRowTable::AddRow() {
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
        if (!Listed(RequiredInputs, i) || columns_[static_cast<size_t>(i)].input == nullptr) continue;
        if (Empty(columns_[static_cast<size_t>(i)].input)) {
            ui::ShowMessage("Заполните поля");
            return;
        }
    }
    const int count = RowCount();
    if (numbers_ != nullptr) numbers_->Items().Add(sys::IntToStr(count));
    for (const TTableColumn& c : columns_) c.list->Items().Add(InputText(c.input));
    SelectRow(RowCount() - 1);
}

void TRowTable::UpdateRow() {
    if (RowCount() == 0) {
        ui::ShowMessage("В списке ничего нет, нечего обновлять");
        return;
    }
    const int i = SelectedRow();
    if (i < 0) {
        ui::ShowMessage("В списке ничего не выделено, непонятно что обновлять");
        return;
    }
    if (numbers_ != nullptr) numbers_->Items().SetString(i, sys::IntToStr(i + FirstRowNumber));
    for (const TTableColumn& c : columns_)
        if (i < c.list->Count()) c.list->Items().SetString(i, InputText(c.input));
    if (ui::TCheckListBox* marks = Marks(); marks != nullptr && i < marks->Count())
        marks->SetChecked(i, false);
    RowClick(i);
}

void TRowTable::Renumber() {
    if (numbers_ == nullptr) return;
    const int n = numbers_->Count();
    numbers_->Items().Clear();
    for (int i = 0; i < n; ++i) numbers_->Items().Add(sys::IntToStr(i + FirstRowNumber));
}

void TRowTable::DeleteCheckedRows() {
    ui::TCheckListBox* marks = Marks();
    if (marks == nullptr) return;
    for (int i = marks->Count() - 1; i >= 0; --i) {
        if (!marks->Checked(i)) continue;
        if (numbers_ != nullptr && i < numbers_->Count()) numbers_->Items().Delete(i);
        for (const TTableColumn& c : columns_)
            if (i < c.list->Count()) c.list->Items().Delete(i);
    }
    if (RowCount() == 0) {
        for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
            if (Listed(ClearedInputs, i)) SetInputText(columns_[static_cast<size_t>(i)].input, "");
        return;
    }
    Renumber();
    RowClick(RowCount() - 1);
}

void TRowTable::CheckAll() {
    if (ui::TCheckListBox* marks = Marks())
        for (int i = 0; i < marks->Count(); ++i) marks->SetChecked(i, true);
}

void TRowTable::InvertChecks() {
    if (ui::TCheckListBox* marks = Marks())
        for (int i = 0; i < marks->Count(); ++i) marks->SetChecked(i, !marks->Checked(i));
}

void TTableEditor::InsertIntoHolder() {
    if (target_.form != nullptr) {
        const std::string self = ClassName();
        if (Numbers() != nullptr && holderNumbers_ != nullptr)
            CopyItems(target_.form, holderNumbers_, self, Numbers()->Name, false, false);
        for (const TTableColumn& c : Columns())
            CopyItems(target_.form, c.holderList, self, c.list->Name, false, false);
        FinishInsert(target_);
    }
    Close();
}

}  // namespace wardbook
