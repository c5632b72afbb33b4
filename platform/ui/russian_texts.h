// What reaches the doctor is Russian: the one border where the texts of the
// file layer's, the class library's and the standard library's exceptions
// get their Russian form, and the test that a text holds no English words.
#pragma once

#include <string>

namespace ui {

// The Russian form of an exception's text (Windows-1251): every known
// English phrase in it is put in Russian, the file names and values it
// quotes kept. A text that still holds English words after that (a fault
// nobody foresaw) becomes kUnforeseenFault, and *unforeseen is set.
std::string RussianFaultText(const std::string& raised, bool* unforeseen = nullptr);
extern const char* const kUnforeseenFault;

// The first English word of a text, "" when it has none. Not words: what is
// quoted ("...", «...»), paths and addresses (anything with "\", "/", "@"
// or a file's extension), codes (a word with a digit or "_": ICD-10 codes,
// form names), names in capitals (table fields), names with a capital inside
// (controls), Roman numerals, single letters, and the program's own Latin
// names ("Web", "Tallyscope", the folder names of the data folder ...).
std::string EnglishWordIn(const std::string& text);

}  // namespace ui
