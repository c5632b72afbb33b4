// Case rules, the encoding table and integer conversions of Windows-1251 text.
#include "platform/text/text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The C library's converter, as an independent check of our own table.
std::string IconvToUtf8(const std::string& cp1251) {
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = cp1251, out(in.size() * 4 + 4, '\0');
    char* ip = in.data();
    char* op = out.data();
    size_t il = in.size(), ol = out.size();
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    EXPECT_NE(r, static_cast<size_t>(-1));
    out.resize(out.size() - ol);
    return out;
}

TEST(Encoding, EveryDefinedByteMatchesTheSystemConverterAndComesBack) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) continue;
        std::string one(1, static_cast<char>(b));
        std::string utf8 = sys::Cp1251ToUtf8(one);
        EXPECT_EQ(utf8, IconvToUtf8(one)) << "byte " << b;
        EXPECT_EQ(sys::Utf8ToCp1251(utf8), one) << "byte " << b;
    }
}

TEST(Encoding, RussianTextAndCharactersWithoutCounterpart) {
    EXPECT_EQ(sys::Cp1251ToUtf8("Ёлка, ёж № 5"), Utf8(u8"Ёлка, ёж № 5"));
    EXPECT_EQ(sys::Utf8ToCp1251(Utf8(u8"Пациенты «Иванов»")), "Пациенты «Иванов»");
    EXPECT_EQ(sys::Cp1251ToUtf8(std::string("a\x98z")), "a?z");
    // A character the code page lacks, and broken UTF-8, each become one '?'.
    EXPECT_EQ(sys::Utf8ToCp1251(std::string("a\xE4\xB8\xAD" "b\xF0\x9F\x98\x80" "c")), "a?b?c");
    EXPECT_EQ(sys::Utf8ToCp1251(std::string("x\xD0") + "y"), "x?y");
    EXPECT_EQ(sys::Utf8ToCp1251(std::string("\x80\xFF")), "??");
    EXPECT_EQ(sys::Utf8ToCp1251(std::string("end\xE2\x80")), "end?");
    EXPECT_EQ(sys::Utf8ToCp1251(std::string("\xE0\x80\xAF|\xED\xA0\x80")), "?|?");  // overlong, surrogate
}

TEST(CaseRules, UpperAndLowerFollowTheCodePage) {
    struct Case { const char* lower; const char* upper; };
    const Case cases[] = {
        {"абвгдежзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"ёжик", "ЁЖИК"},
        {"abc xyz", "ABC XYZ"},
        {"ђѓљњќћџўјґєїіѕ", "ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"},
        {"123 -_.,№«»", "123 -_.,№«»"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sys::AnsiUpperCase(c.lower), c.upper) << c.upper;
        EXPECT_EQ(sys::AnsiLowerCase(c.upper), c.lower) << c.upper;
    }
    EXPECT_EQ(sys::AnsiUpperChar('\xB8'), '\xA8');  // ё -> Ё
    EXPECT_EQ(sys::AnsiLowerChar('\xDF'), '\xFF');  // Я -> я
    // The ASCII-only forms leave Cyrillic alone.
    EXPECT_EQ(sys::UpperCase("abc ёж"), "ABC ёж");
    EXPECT_EQ(sys::LowerCase("ABC ЁЖ"), "abc ЁЖ");
}

TEST(CaseRules, CompareTextIgnoresCaseAndOrdersUpperCasedBytesUnsigned) {
    EXPECT_EQ(sys::AnsiCompareText("Ёлка", "ёЛКА"), 0);
    EXPECT_TRUE(sys::AnsiSameText("Help", "hELP"));
    EXPECT_TRUE(sys::AnsiSameText("Иванов", "ИВАНОВ"));
    EXPECT_FALSE(sys::AnsiSameText("Иванов", "Иванова"));
    EXPECT_FALSE(sys::AnsiSameText("е", "ё"));
    EXPECT_LT(sys::AnsiCompareText("zebra", "абрикос"), 0);  // Cyrillic after Latin
    EXPECT_LT(sys::AnsiCompareText("абрикос", "Яблоко"), 0);
    EXPECT_LT(sys::AnsiCompareText("Ёж", "абрикос"), 0);     // Ё sorts as its byte 0xA8
    EXPECT_LT(sys::AnsiCompareText("Иван", "иванов"), 0);    // a prefix first
    EXPECT_GT(sys::AnsiCompareText("b", "A"), 0);
    EXPECT_GT(sys::AnsiCompareText("_", "Z"), 0);            // '_' after the upper-cased letters
}

TEST(Trim, DropsControlAndBlankCharsOnlyAtTheEnds) {
    EXPECT_EQ(sys::Trim("\t  Иванов И.И. \r\n"), "Иванов И.И.");
    EXPECT_EQ(sys::TrimLeft("  a b  "), "a b  ");
    EXPECT_EQ(sys::TrimRight("  a b  "), "  a b");
    EXPECT_EQ(sys::Trim("   "), "");
    EXPECT_EQ(sys::Trim(std::string("\xA0x\xA0")), std::string("\xA0x\xA0"));  // no-break space stays
}

TEST(StrToInt, AcceptsWhatTheClassLibraryAccepts) {
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"0", 0}, {"42", 42}, {"   42", 42}, {"-17", -17}, {"+5", 5}, {"007", 7},
        {"$1F", 31}, {"$ff", 255}, {"0x1f", 31}, {"0X10", 16}, {"-$10", -16},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647}, {"$FFFFFFFF", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sys::StrToInt(c.text), c.value) << c.text;
        int v = 0;
        EXPECT_TRUE(sys::TryStrToInt(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(StrToInt64, ReadsWhatPassesThirtyTwoBitsAndRejectsWhatPassesSixtyFour) {
    struct Case { const char* text; long long value; };
    const Case cases[] = {{"3000000000", 3000000000LL}, {"  -3000000000", -3000000000LL}, {"42", 42},
                          {"9223372036854775807", 9223372036854775807LL},
                          {"-9223372036854775808", -9223372036854775807LL - 1},
                          {"$FFFFFFFF", 4294967295LL}, {"$FFFFFFFFFFFFFFFF", -1}};
    for (const auto& c : cases) {
        long long v = 0;
        EXPECT_TRUE(sys::TryStrToInt64(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    for (const char* text : {"", "12 ", "1.5", "abc", "9223372036854775808", "-9223372036854775809",
                             "99999999999999999999", "$10000000000000000"}) {
        long long v = 77;
        EXPECT_FALSE(sys::TryStrToInt64(text, v)) << text;
        EXPECT_EQ(v, 77) << text;
    }
}

TEST(StrToInt, RejectsTheRestWithAMessageNamingTheText) {
    const char* bad[] = {"", " ", "12 ", "1 2", "\t5", "1.5", "1,5", "abc", "12a", "$", "0x", "$G",
                         "--1", "+-1", "- 1", "2147483648", "-2147483649", "99999999999",
                         "$100000000", "двадцать"};
    for (const char* text : bad) {
        int v = 77;
        EXPECT_FALSE(sys::TryStrToInt(text, v)) << text;
        EXPECT_EQ(v, 77) << "untouched on failure: " << text;
        EXPECT_EQ(sys::StrToIntDef(text, -3), -3) << text;
        try {
            sys::StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const sys::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

// A message quoting a file's bytes is whole, a NUL byte shown as a blank.
TEST(Exception, AMessageWithANulByteIsWhole) {
    const sys::EConvertError e("'" + std::string("a\0b", 3) + "' - недопустимое число");
    EXPECT_EQ(std::string(e.what()), "'a b' - недопустимое число");
}

TEST(IntToStr, PlainDecimal) {
    EXPECT_EQ(sys::IntToStr(0), "0");
    EXPECT_EQ(sys::IntToStr(-15), "-15");
    EXPECT_EQ(sys::IntToStr(9000000000LL), "9000000000");
}

TEST(Positions, PosCopyAndReplaceCountFromOne) {
    EXPECT_EQ(sys::Pos("ов", "Иванов"), 5);
    EXPECT_EQ(sys::Pos("x", "Иванов"), 0);
    EXPECT_EQ(sys::Pos("", "abc"), 0);
    EXPECT_EQ(sys::Copy("Иванов", 1, 3), "Ива");
    EXPECT_EQ(sys::Copy("Иванов", 4, 100), "нов");
    EXPECT_EQ(sys::Copy("abc", 0, 2), "ab");
    EXPECT_EQ(sys::Copy("abc", 4, 1), "");
    EXPECT_EQ(sys::Copy("abc", 2, -1), "");
    EXPECT_EQ(sys::ReplaceAll("a^b^^c", "^", "%5E"), "a%5Eb%5E%5Ec");
    EXPECT_EQ(sys::ReplaceAll("aaa", "aa", "a"), "aa");  // no rescan of the replacement
    EXPECT_EQ(sys::ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
