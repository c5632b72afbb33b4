// The pages of the medical-social expert commission: the referral (type 6,
// page code "аб") and the commission's notice (type 7, page code "ав"). The
// year is the text of TForm10.ComboBox1, the entries those of its ListBox1;
// every field of the edit pages is its own link, there is no banner.
#pragma once

namespace wardbook {

// The view pages of every listed entry of type 6 (and main.css beside them).
void WriteMseReferralViews();
// The edit page of the entry selected in TForm10.ListBox1; nothing when its
// record or the card files are missing.
void WriteMseReferralEditPage();
void WriteMseNoticeViews();
void WriteMseNoticeEditPage();

}  // namespace wardbook
