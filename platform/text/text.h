// Windows-1251 strings with the class library's rules: case, integer
// conversions, trimming, exceptions and the encoding borders.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace sys {

// The class library's exception root; every fault shown to the doctor is one.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(Whole(message)) {}
    std::string Message() const { return what(); }

private:
    // A message quoting a damaged file's bytes would end at its first NUL
    // byte (what() is a C string): a NUL is shown as a blank.
    static std::string Whole(std::string message) {
        for (char& c : message)
            if (c == '\0') c = ' ';
        return message;
    }
};
class EConvertError : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };     // "List index out of bounds (%d)"
class EInOutError : public Exception { using Exception::Exception; };
class EFOpenError : public Exception { using Exception::Exception; };    // "Cannot open file \"%s\"..."
class EFCreateError : public Exception { using Exception::Exception; };  // "Cannot create file \"%s\"..."

// Encoding borders (file names on disk, the screen). Bytes that have no
// counterpart become '?'.
std::string Cp1251ToUtf8(const std::string& s);
std::string Utf8ToCp1251(const std::string& s);
// One character by its Unicode code point; '?' when the code page has none.
char CodePointToCp1251(char32_t cp);

// Windows-1251 case rules: Latin, Cyrillic А-Я/а-я and Ё/ё.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
// Negative, zero or positive, comparing case-insensitively byte by byte after
// upper-casing (Ё sorts as its Windows-1251 byte).
int AnsiCompareText(const std::string& a, const std::string& b);
bool AnsiSameText(const std::string& a, const std::string& b);
// ASCII-only variants of the class library.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);

std::string Trim(const std::string& s);       // drops chars <= ' ' at both ends
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);

// StrToInt: leading blanks, sign, decimal or "$"/"0x" hex; anything else (a
// trailing blank included) raises EConvertError "'<text>' is not a valid integer value".
int StrToInt(const std::string& s);
int StrToIntDef(const std::string& s, int def);
bool TryStrToInt(const std::string& s, int& out);
// The same in 64 bits, for sums and counts that may pass 2^31.
bool TryStrToInt64(const std::string& s, long long& out);
std::string IntToStr(long long v);

// 1-based helpers as the class library had them, for code that follows
// positions literally.
int Pos(const std::string& sub, const std::string& s);           // 0 when absent
std::string Copy(const std::string& s, int index, int count);    // index from 1

// Replace every occurrence (the class library's StringReplace with rfReplaceAll).
std::string ReplaceAll(const std::string& s, const std::string& from, const std::string& to);

}  // namespace sys
