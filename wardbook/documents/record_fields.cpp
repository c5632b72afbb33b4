#include "wardbook/documents/record_fields.h"

#include "common/records.h"
#include "wardbook/documents/document_store.h"

namespace wardbook {

std::string SqueezedMemoLine(const ui::TMemo& memo) {
    return common::SqueezeDoubleBlanks(MemoLine(memo.Lines()));
}

void SetMemoLine(ui::TMemo& memo, const std::string& line) {
    memo.Lines().Clear();
    memo.Lines().Add(line);
}

std::string CellOf(const ui::TCustomListControl& list, int row) {
    return row >= 0 && row < list.Count() ? list.Items()[row] : std::string();
}

std::string WithoutSeparators(const std::string& text, const std::string& separators) {
    std::string out;
    for (char c : text)
        if (separators.find(c) == std::string::npos) out += c;
    return out;
}

std::string FieldOf(const sys::TStringList& fields, int i) {
    return i >= 0 && i < fields.Count() ? fields[i] : std::string();
}

std::vector<sys::TStringList> SplitRows(const std::string& line, const std::string& sep,
                                        const std::string& fieldSep) {
    std::vector<sys::TStringList> rows;
    if (line.empty()) return rows;
    sys::TStringList items;
    common::SplitString(sep, line, items);
    for (const std::string& item : items) {
        if (item.empty()) continue;
        sys::TStringList fields;
        common::SplitString(fieldSep, item, fields);
        rows.push_back(fields);
    }
    return rows;
}

void ClearLists(std::initializer_list<ui::TCustomListControl*> lists) {
    for (ui::TCustomListControl* l : lists) l->Items().Clear();
}

}  // namespace wardbook
