// The pages of the outpatient coupon 025-12/у (type 9): a view page per entry
// of the year chosen in TForm24 and the edit page of its selected entry
// (page code "аж").
#pragma once

#include "platform/files/string_list.h"
#include "wardbook/pages/official_form_entry.h"

namespace wardbook {

// Writes main.css and dnevnic_<n>_.htm of every entry of TForm24's year.
void WriteTalonViews();
// Writes the edit page of TForm24's selected entry.
void WriteTalonEditPage();

// One page of an entry.
void BuildTalonPage(const TOfficialFormInput& in, bool edit, sys::TStringList& page);

}  // namespace wardbook
