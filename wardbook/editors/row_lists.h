// The parallel lists of the card's section editors: row i of every list is
// one row, the first list a check list whose ticks mark rows for deletion.
// A click on any of them selects that row in all of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace wardbook {

class TRowLists {
public:
    TRowLists(ui::TCheckListBox& labels, std::vector<ui::TListBox*> columns);

    int Count() const { return labels_.Count(); }
    void Clear();
    // The label and one value per column (missing values empty).
    void Add(const std::string& label, const std::vector<std::string>& values);
    void Set(int row, const std::string& label, const std::vector<std::string>& values);
    // The values of row i, one per column.
    std::vector<std::string> Values(int row) const;
    // Row i selected in every list; -1 clears the selection.
    void Select(int row);
    int Selected() const { return labels_.ItemIndex(); }
    // Removes every ticked row, from the last to the first.
    void DeleteTicked();
    void TickAll();
    void InvertTicks();
    // Labels every row with its position plus first.
    void Relabel(int first);
    // Runs onRowClick with the row whenever one of the lists is clicked.
    void OnRowClick(std::function<void(int row)> handler);

private:
    std::vector<ui::TCustomListControl*> All() const;
    ui::TCheckListBox& labels_;
    std::vector<ui::TListBox*> columns_;
};

// The date box of an entry shows no date: empty or only the mask's blanks.
bool NoDateShown(const ui::TMaskEdit& edit);

// A mask edit loaded from a stored field gives the stored text back while
// the doctor leaves it as shown, so a stored date the mask would rewrite
// (another form, blanks) keeps its text.
class TStoredMaskText {
public:
    void Load(ui::TMaskEdit& edit, const std::string& stored);
    std::string Value(const ui::TMaskEdit& edit) const;

private:
    std::string stored_, shown_;
    bool loaded_ = false;
};

}  // namespace wardbook
