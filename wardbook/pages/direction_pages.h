// The pages of the directions 057/у-04 (types 11 to 13, holder TForm13): a
// view page per entry of the holder's year and kind and the edit page of
// its selected entry, whose one link "ва^0^" opens the holder itself.
#pragma once

#include <string>

namespace wardbook {

// Year: TForm13.ComboBox1's text; type 11 + the index of its ComboBox3;
// entries 0 to ListBox1's count - 1.
void WriteDirectionViews();
// The entry selected in TForm13.ListBox1.
void WriteDirectionEditPage();

// The same with the selection given; recipientLabel is the label of the
// first row (the caption of TForm13.GroupBox150).
void WriteDirectionViewsOf(const std::string& year, int type, int count,
                           const std::string& recipientLabel);
void WriteDirectionEditPageOf(const std::string& year, int type, int position,
                              const std::string& recipientLabel);

}  // namespace wardbook
