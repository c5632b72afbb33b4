// The lists of a row group (ui::TListBox::RowGroup): the columns of one
// table, scrolled together with rows of one height.
#pragma once

#include "platform/qt/qt_host_impl.h"

class QListWidget;

namespace qthost {

// Joins the list's widget to the other lists of its group on its form;
// nothing for a list of no group.
void JoinRowGroup(Binding& binding, QListWidget* widget);

}  // namespace qthost
