// Terminated records (every field followed by its separator), the cleaners
// that prepare a typed value before it becomes a field, memo joining and the
// font line codec. Stateless; no file is touched.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace common {

// Every item followed by Sep; an empty list gives "".
std::string JoinStrings(const std::string& sep, const sys::TStringList& list);
// Appends the fields of Text to List (List is not cleared). The text's last
// character always ends the last field, whether or not it is Sep; an empty
// text yields one empty field.
void SplitString(const std::string& sep, const std::string& text, sys::TStringList& list);
// The rows of a line that keeps a small table: each rowSep-ended item split
// at fieldSep and padded with empty fields to minFields. An empty item (a
// doubled rowSep) is no row; an empty line has none. The one reader of such
// lines ("<a>&<b>&@<c>&<d>&@" and their kin).
std::vector<sys::TStringList> SplitRows(const std::string& line, const std::string& rowSep,
                                        const std::string& fieldSep, int minFields = 0);
// The text before the first Sep; without one, the text less its last character.
std::string SplitFirst(const std::string& sep, const std::string& text);
// The text after the first field's separator.
std::string SplitRest(const std::string& sep, const std::string& text);

// Text without any occurrence of the one-character text Ch.
std::string RemoveChar(const std::string& text, const std::string& ch);
// Text without "^", "|" and "%".
std::string RemoveSeparators(const std::string& text);
// A typed text as it becomes a field of a record: every separator a record
// keeps its fields apart with ("^", "&", "@", "|") and every line break (CR
// LF counts as one) becomes a blank, as does every character of Extra (the
// record's own further separators, such as "%" of a name list), so the text
// never splits its record and keeps its words. Every writer of a record
// passes the texts typed or picked into its fields through it.
std::string CleanFieldText(const std::string& text, const std::string& extra = {});
// The digits of Text in order; "1" when it holds none.
std::string DigitsOnly(const std::string& text);
// Runs of blanks become one blank; a result of exactly one blank becomes "".
std::string SqueezeDoubleBlanks(const std::string& text);
// Text without any blank (character 32).
std::string RemoveBlanks(const std::string& text);

// Target's lines become one line: every source line followed by a blank,
// blanks squeezed.
void MemoToOneLine(const sys::TStringList& source, sys::TStringList& target);
// Appends the memo as one "^"-field to Record: lines followed by a blank,
// blanks squeezed, the text cleaned (CleanFieldText).
void AppendMemoField(std::string& record, const sys::TStringList& memo);

// Font line "b0$b1$b2$b3$@name@colour@" (bold, italic, underline, strike-out).
std::string EncodeFontLine(int styleCode, const std::string& fontName, int colour);
// Raises sys::EConvertError on a non-integer flag or colour and sys::EListError
// on a line with too few fields; the outputs are untouched then.
void DecodeFontLine(const std::string& line, int& styleCode, std::string& fontName, int& colour);
void StyleCodeToFlags(int styleCode, bool& b0, bool& b1, bool& b2, bool& b3);
int FlagsToStyleCode(bool b0, bool b1, bool b2, bool b3);
bool IntToFlag(int value);
int FlagToInt(bool flag);

}  // namespace common
