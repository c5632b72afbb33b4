// The pages of the two epicrises: taking on dispensary registration (type
// 14, holder TForm27, page code "ад") and the epicrisis for the year (type
// 15, holder TForm30, page code "ае"). The year is the text of the holder's
// ComboBox1, the entries those of its ListBox1. The edit pages are the view
// pages with two banners: the holder itself and the earlier epicrises.
#pragma once

namespace wardbook {

void WriteDispensaryEpicrisisViews();
void WriteDispensaryEpicrisisEditPage();
void WriteYearEpicrisisViews();
void WriteYearEpicrisisEditPage();

}  // namespace wardbook
