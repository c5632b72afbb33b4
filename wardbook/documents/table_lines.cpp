#include "wardbook/documents/table_lines.h"

#include "common/records.h"
#include "platform/text/text.h"

namespace wardbook {

namespace {

std::string Cell(const ui::TListBox& list, int row) {
    return row < list.Count() ? list.Items()[row] : std::string();
}

}  // namespace

std::string JoinTableLine(const ui::TCheckListBox& numbers,
                          const std::vector<ui::TListBox*>& columns) {
    std::string line;
    for (int row = 0; row < numbers.Count(); ++row) {
        for (const ui::TListBox* column : columns) line += common::CleanFieldText(Cell(*column, row)) + "&";
        line += "@";
    }
    return line;
}

std::vector<sys::TStringList> TableLineRows(const std::string& line, int fields) {
    return common::SplitRows(line, "@", "&", fields);
}

void SplitTableLine(const std::string& line, int firstNumber, ui::TCheckListBox& numbers,
                    const std::vector<ui::TListBox*>& columns) {
    numbers.Items().Clear();
    for (ui::TListBox* column : columns) column->Items().Clear();
    int number = firstNumber;
    for (const sys::TStringList& row : TableLineRows(line)) {
        numbers.Items().Add(sys::IntToStr(number++));
        for (int i = 0; i < static_cast<int>(columns.size()); ++i)
            columns[static_cast<size_t>(i)]->Items().Add(i < row.Count() ? row[i] : std::string());
    }
}

}  // namespace wardbook
