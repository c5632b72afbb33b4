// The pages of the visit record: a view page per entry of the selected year
// and visit kind, and the edit page of the selected entry (page code "я").
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace wardbook {

// Year SelectedYearText, kind the index of TForm110.ComboBox2, specialists the
// items of TForm110.CheckListBox15. Writes dnevnic_<n>_.htm of every listed
// entry (each record brought up to 41 lines first, from 19, 21 or 31) and
// main.css beside them; nothing when the year and kind have no entry. A
// record that still cannot be read gets no page; the doctor is told once
// which one, and the others are written. Returns the entries skipped.
std::vector<int> WriteVisitViews();
// Writes the edit page of entry SelectedEntryIndex. When that entry, its
// files or the card file are missing, the edit page says there is no
// document instead; a damaged record raises in Russian, naming the entry.
void WriteVisitEditPage();

// The same with the selection given; the writers above call these.
std::vector<int> WriteVisitViewsOf(const std::string& year, int type, const sys::TStringList& specialists,
                                   int captionSet);
void WriteVisitEditPageOf(const std::string& year, int type, int entry,
                          const sys::TStringList& specialists, int captionSet);

}  // namespace wardbook
