// The preoperative epicrisis pages (page code "z"): the view
// Basehtm\epi_oper_<i>.htm of every operation and the edit page of the
// operation SelectedOperationIndex names, from epi_operation.txt and the
// complications expected in oslog_epi_all_hy.txt.
#pragma once

namespace wardbook {

// Nothing when ambcart.txt, epi_operation.txt or operation.txt is missing.
void WritePreopEpicrisisViews();
// Nothing, too, when SelectedOperationIndex is no line of epi_operation.txt.
void WritePreopEpicrisisEditPage();

}  // namespace wardbook
