// The operation list page and the description pages (page code "y"): the
// list Basehtm\operation.htm with one block per operation, the view
// Basehtm\operation_<i>.htm of every operation and the edit page of the
// operation SelectedOperationIndex names. They read Basehtm\operation.txt
// and ambcart.txt afresh at every run.
#pragma once

namespace wardbook {

// Nothing when operation.txt is missing.
void WriteOperationListPage();
// Nothing when ambcart.txt or operation.txt is missing.
void WriteOperationViews();
// Nothing, too, when SelectedOperationIndex is no line of operation.txt:
// the edit page shown before stays.
void WriteOperationEditPage();

}  // namespace wardbook
