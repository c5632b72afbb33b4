// "Выделить" and "Инвертировать" of the settings dialogs' check lists.
#pragma once

#include "platform/ui/ui.h"

namespace tallyscope {

inline void TickAll(ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, true);
}

inline void InvertTicks(ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, !list.Checked(i));
}

}  // namespace tallyscope
