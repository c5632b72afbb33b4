// The doctor's site in <ProgramFolder>\Base: the frameset index.htm, the top
// bar and menu, the patients and archive lists, the analytics links, the
// letter pages a_<k>.htm and b_<k>.htm and the alphabet ab_table.htm, built
// from the stored registries (never the working copy).
#pragma once

#include <functional>
#include <string>

#include "platform/files/string_list.h"

namespace wardbook {

// Steps the busy window (or nothing) as the pages are written.
using TSiteStep = std::function<void()>;

// index.htm.
void WriteSiteFrameset();
// top.htm, menu.htm, main.htm, archives.htm and analitic.htm, in this order.
// A card whose database.txt is short is left out of its list and named in
// Skipped; a missing Base\controld.txt or Base\ld.txt stops the build with a
// Russian message naming it.
void WriteSiteLists(const TSiteStep& step, sys::TStringList* skipped = nullptr);
// The letter pages of both registries; nothing when either bpa.txt is
// missing or both are empty.
void WriteLetterPages(const TSiteStep& step);
// ab_table.htm.
void WriteAlphabetPage();
// The whole site as "Создать Web узел" builds it.
void WriteDoctorSite(const TSiteStep& step, sys::TStringList* skipped = nullptr);

}  // namespace wardbook
