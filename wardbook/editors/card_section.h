// What the card's section editors share: the open card's files in the
// working folder, the rewrite of some fields of its record in place, the
// doctor told when a section cannot be written, and the card pages written
// again with the workspace browser back at the section.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace wardbook {

// Basehtm\ambcart.txt, Basehtm\ambcart1.txt.
std::string WorkingCardFile();
std::string WorkingDiseasesFile();
// The first of the two card files that is missing; "" when both exist.
std::string MissingWorkingCardFile();

// The record of the open card: the file's lines and line 0 split at "^",
// padded to 45 fields.
void ReadWorkingCard(sys::TStringList& lines, sys::TStringList& fields);
// Line 0 := the fields joined (a whole record); the other lines stay.
void WriteWorkingCard(sys::TStringList& lines, const sys::TStringList& fields);

// "Изменения не записаны: нет файла <path>", the path with "\".
void SayNotSaved(const std::string& missingFile);

// WriteCardView, WriteCardEditPage, the workspace browser to the edit page
// at cont<anchor> (its top for -1).
void RefreshCardPages(int anchor);

// Shows the picker (TForm16, TForm12) with its slot in the form's Tag; a
// picker whose unit is not built yet opens nothing.
void OpenPicker(const char* form, int slot);

}  // namespace wardbook
