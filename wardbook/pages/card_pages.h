// The pages of the outpatient card 025/у-04: its view page main.htm with the
// page of the diseases under dispensary observation main_1.htm, its edit
// page (page code "аа"), and the view page of a new card in Box\0.
#pragma once

#include <string>

#include "common/folders.h"
#include "platform/files/string_list.h"

namespace wardbook {

// Basehtm\main.htm and, when ambcart1.txt has lines, Basehtm\main_1.htm;
// main.css copied beside them first (sys::EFOpenError without it). Nothing
// when Basehtm\ambcart.txt or ambcart1.txt is missing.
void WriteCardView();
// The edit page of the open card and Basehtm\main_1.htm, on the same
// condition; without it the edit page keeps what it held.
void WriteCardEditPage();
// Box\0\main.htm and Box\0\main_1.htm of the card being made, from the
// files of Box\0; the open card's pages are not touched.
void WriteNewCardView();

// A program path as the doctor reads it, with "\" between its parts.
using common::ShownPath;

// The three kinds of card page over the same field map.
enum class TCardPage { View, Edit, NewView };
// The whole page of a card: its record line and the lines of its
// ambcart1.txt. Short records and disease lines read their missing fields
// as empty.
sys::TStringList BuildCardPage(TCardPage kind, const std::string& record,
                               const sys::TStringList& diseases);
// main_1.htm: the diseases table alone.
sys::TStringList BuildDiseasesPage(const sys::TStringList& diseases);

}  // namespace wardbook
