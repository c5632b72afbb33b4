// The pages of the regional outpatient coupon (type 10): a view page per
// entry of the year chosen in TForm25 and the edit page of its selected
// entry (page code "аз").
#pragma once

#include "platform/files/string_list.h"
#include "wardbook/pages/official_form_entry.h"

namespace wardbook {

// Writes main.css and dnevnic_<n>_.htm of every entry of TForm25's year.
void WriteRegionalTalonViews();
// Writes the edit page of TForm25's selected entry.
void WriteRegionalTalonEditPage();

// One page of an entry.
void BuildRegionalTalonPage(const TOfficialFormInput& in, bool edit, sys::TStringList& page);

}  // namespace wardbook
