// The pages of the dispensary control card 030/у-04 (type 8, holder TForm15):
// a view page per entry of the holder's year and the edit page of its
// selected entry (page code "аг").
#pragma once

#include <string>

namespace wardbook {

// Year: TForm15.ComboBox1's text; entries 0 to ListBox1's count - 1.
void WriteControlCardViews();
// The entry selected in TForm15.ListBox1.
void WriteControlCardEditPage();

// The same with the selection given.
void WriteControlCardViewsOf(const std::string& year, int count);
void WriteControlCardEditPageOf(const std::string& year, int position);

}  // namespace wardbook
