// The document workspace's selection: what the tree chose last, read by the
// page writers, the link dispatcher and the holder forms.
#pragma once

#include <functional>
#include <string>

namespace wardbook {

// First year of the document tree and of every holder's year list.
extern int FirstDocumentYear;
// Year text of the entry node chosen last ("2007"); "" before any choice.
extern std::string SelectedYearText;
// Position of that entry under its year node, which is its entry number;
// -1 before any choice.
extern int SelectedEntryIndex;
// 0-based number of the operation chosen last; -1 when none.
extern int SelectedOperationIndex;

// The workspace's tree reload, run by the holders after every add and
// delete. The workspace form sets it when it is created; empty before.
extern std::function<void()> ReloadDocumentTree;

}  // namespace wardbook
