/*
 * Holds the workspace's shared selection state, initially with nothing chosen.
 */
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

int FirstDocumentYear = 2005;
std::string SelectedYearText;
int SelectedEntryIndex = -1;
int SelectedOperationIndex = -1;
// Calling this while empty throws std::bad_function_call.
std::function<void()> ReloadDocumentTree;

}  // namespace wardbook
