/*
 * Exercises the helpers that store text as separator-terminated records: splitting and joining
 * fields, cleaning typed text, folding memo lines into one field, and coding a font as a line.
 * Much of it is table-driven, with a loop running the rows and SCOPED_TRACE naming the row that
 * failed. Split and ListOf convert between the library's string list and a plain vector, so a
 * whole result can be compared at once. One rule runs through the cases: a separator ends a field
 * rather than standing between two, so a complete record finishes with one.
 */
#include "common/records.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text/text.h"

namespace {

using Fields = std::vector<std::string>;

// Starts from an empty list because SplitString appends, so the result holds the fields of this
// text alone.
Fields Split(const std::string& sep, const std::string& text) {
    sys::TStringList list;
    common::SplitString(sep, text, list);
    return Fields(list.begin(), list.end());
}

sys::TStringList ListOf(const Fields& items) {
    sys::TStringList list;
    for (const auto& s : items) list.Add(s);
    return list;
}

// Whatever the last character is, it is taken as the end of the last field. In "a^b" the caret
// ends "a", then "b" is consumed as the terminator and an empty field remains. Empty text still
// gives one empty field.
TEST(SplitString, FieldsOfTable) {
    const struct {
        const char* text;
        Fields fields;
    } cases[] = {
        {"", {""}},
        {"^", {""}},
        {"^^", {"", ""}},
        {"a^b^", {"a", "b"}},
        {"a^^b^", {"a", "", "b"}},
        {"^a^", {"", "a"}},
        {"ab^cd", {"ab", "c"}},  // the last character ends the last field
        {"a^b", {"a", ""}},
        {"abc", {"ab"}},
        {"a", {""}},
        {"Иванов^Иван^", {"Иванов", "Иван"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Split("^", c.text), c.fields);
    }
}

TEST(SplitString, AppendsAndTreatsLongSeparatorAsNone) {
    sys::TStringList list;
    list.Add("a");
    common::SplitString("^", "x^", list);
    EXPECT_EQ(Fields(list.begin(), list.end()), (Fields{"a", "x"}));

    // A separator of two characters never matches a single one.
    EXPECT_EQ(Split("^^", "a^^b^"), (Fields{"a^^b"}));
    // SplitRest returns what follows the first separator: the leading caret of "^a^" goes and "a^"
    // stays, while "ab^" has nothing left.
    EXPECT_EQ(common::SplitRest("^", "^a^"), "a^");
    EXPECT_EQ(common::SplitRest("^", "ab^"), "");
}

// A damaged file's line of a million separators splits in one pass (field
// by field copying of the rest would take hours).
TEST(SplitString, ALongLineOfSeparatorsSplitsInOnePass) {
    // Each caret ends one empty field, and the last caret is also the end of the text, so the
    // count equals the length with no extra field.
    const std::string line(1000000, '^');
    sys::TStringList fields;
    common::SplitString("^", line, fields);
    EXPECT_EQ(fields.Count(), 1000000);
    EXPECT_EQ(fields[999999], "");
    fields.Clear();
    common::SplitString("^", std::string(1000000, 'x'), fields);
    ASSERT_EQ(fields.Count(), 1);
    EXPECT_EQ(fields[0].size(), 999999u);
}

// JoinStrings writes the separator after the last item too, which is the character SplitString
// consumes, so no text is lost. The empty list is the exception: it joins to "", and that splits
// back into one empty field.
TEST(JoinStrings, JoinThenSplitIsIdentity) {
    const Fields lists[] = {{"", ""}, {"a"}, {""}, {"a", "", "b"}, {"Петров", "Пётр", "Петрович"}};
    for (const auto& items : lists) {
        const std::string joined = common::JoinStrings("^", ListOf(items));
        EXPECT_EQ(Split("^", joined), items) << joined;
    }
    EXPECT_EQ(common::JoinStrings("^", ListOf({"a", "b"})), "a^b^");
    EXPECT_EQ(common::JoinStrings("|", sys::TStringList()), "");
    EXPECT_EQ(Split("|", ""), (Fields{""}));
}

// DigitsOnly falls back to "1" when the text has no digit. SqueezeDoubleBlanks reduces a run of
// blanks to one, but text that comes down to a lone blank becomes empty, while " a " keeps its
// outer blanks.
TEST(Cleaners, Table) {
    const struct {
        std::string (*fn)(const std::string&);
        const char* in;
        const char* out;
    } cases[] = {
        {common::DigitsOnly, "", "1"},
        {common::DigitsOnly, "abc", "1"},
        {common::DigitsOnly, "x5", "5"},
        {common::DigitsOnly, "2 раза", "2"},
        {common::DigitsOnly, "1-2", "12"},
        {common::SqueezeDoubleBlanks, "a   b", "a b"},
        {common::SqueezeDoubleBlanks, "  ", ""},
        {common::SqueezeDoubleBlanks, " ", ""},
        {common::SqueezeDoubleBlanks, " a ", " a "},
        {common::SqueezeDoubleBlanks, "", ""},
        {common::SqueezeDoubleBlanks, "a \t  b\t\tc", "a \t b\t\tc"},  // only blanks count
        {common::RemoveSeparators, "a^b|c%d", "abcd"},
        {common::RemoveSeparators, "a&b@c", "a&b@c"},
        {common::RemoveBlanks, " a b\tc ", "ab\tc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.fn(c.in), c.out);
    }
    EXPECT_EQ(common::RemoveChar("a^b^", "^"), "ab");
    // Typed texts: each separator and line break a blank, the words kept.
    EXPECT_EQ(common::CleanFieldText("a^b&c@d|e\r\nf\ng\rh"), "a b c d e f g h");
    // Percent, semicolon and slash survive the default call; a percent sign becomes a blank when
    // it is passed as the second argument.
    EXPECT_EQ(common::CleanFieldText("5% раствор; 1/2 таб"), "5% раствор; 1/2 таб");
    EXPECT_EQ(common::CleanFieldText("Иванов%Пётр", "%"), "Иванов Пётр");
    EXPECT_EQ(common::CleanFieldText(""), "");
    // The character to remove must be exactly one long; a longer or empty argument leaves the text
    // as it was.
    EXPECT_EQ(common::RemoveChar("a^b^", "^b"), "a^b^");
    EXPECT_EQ(common::RemoveChar("a^b^", ""), "a^b^");
}

TEST(MemoFields, JoinLinesWithBlanks) {
    std::string record = "x^";
    // Each memo line is followed by a blank and the caret inside "a^b" becomes a blank, so the
    // memo stays one field: "a b c " and then the closing caret.
    common::AppendMemoField(record, ListOf({"a^b", "c"}));
    EXPECT_EQ(record, "x^a b c ^");

    record = "x^";
    common::AppendMemoField(record, ListOf({""}));  // a lone blank squeezes away
    EXPECT_EQ(record, "x^^");

    sys::TStringList target = ListOf({"old", "lines"});
    // The old lines of the target are replaced. The empty source line adds a second blank after
    // "на", which is squeezed together with the doubled one before it.
    common::MemoToOneLine(ListOf({"жалобы  на", "", "боль"}), target);
    EXPECT_EQ(Fields(target.begin(), target.end()), (Fields{"жалобы на боль "}));

    sys::TStringList self = ListOf({"a", "b^"});
    // Source and target may be the same list, so the source has to be read before the target is
    // cleared. Unlike AppendMemoField, the caret is kept.
    common::MemoToOneLine(self, self);
    EXPECT_EQ(Fields(self.begin(), self.end()), (Fields{"a b^ "}));
}

TEST(FontLine, EncodesAndRoundTrips) {
    // The style code is written lowest bit first: 5 is 1 + 4, so the first and third flags are
    // set. The name and colour follow, each ended by "@".
    EXPECT_EQ(common::EncodeFontLine(5, "Arial", 0), "1$0$1$0$@Arial@0@");
    EXPECT_EQ(common::EncodeFontLine(0, "Arial", 0).substr(0, 9), "0$0$0$0$@");
    // Codes 0 to 15 cover all combinations of the four flags; the name holds blanks and Cyrillic,
    // and the colour is negative.
    for (int code = 0; code < 16; ++code) {
        const std::string line = common::EncodeFontLine(code, "Times New Roman Кир", -16777208);
        int decodedCode = -1, colour = 0;
        std::string name;
        common::DecodeFontLine(line, decodedCode, name, colour);
        EXPECT_EQ(decodedCode, code) << line;
        EXPECT_EQ(name, "Times New Roman Кир");
        EXPECT_EQ(colour, -16777208);
    }
    bool b0, b1, b2, b3;
    // 10 is 2 + 8, which sets the second and fourth flags.
    common::StyleCodeToFlags(10, b0, b1, b2, b3);
    EXPECT_EQ((Fields{b0 ? "1" : "0", b1 ? "1" : "0", b2 ? "1" : "0", b3 ? "1" : "0"}),
              (Fields{"0", "1", "0", "1"}));
    EXPECT_EQ(common::FlagsToStyleCode(true, true, true, true), 15);
    // Any non-zero flag counts as set.
    int code = 0, colour = 0;
    std::string name;
    // The flags 2 and -1 stand in the first and fourth places, giving 1 + 8 = 9.
    common::DecodeFontLine("2$0$0$-1$@A@5@", code, name, colour);
    EXPECT_EQ(code, 9);
}

TEST(FontLine, BadLinesRaiseAndChangeNothing) {
    const struct {
        const char* line;
        bool conversion;  // else the list index error
    } cases[] = {
        {"1$0$1$0$@Arial@", false},
        {"1$0$1$@Arial@0@", false},
        {"", false},
        {"1$x$1$0$@Arial@0@", true},
        {"1$0$1$0$@Arial@red@", true},
        {"1$0$1$0$@Arial@0", true},  // no final "@": the colour field is empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // These starting values differ from what the lines encode (5, "Arial", 0), so a decoder
        // that stored some results before failing would be noticed.
        int code = 7, colour = 99;
        std::string name = "keep";
        if (c.conversion)
            EXPECT_THROW(common::DecodeFontLine(c.line, code, name, colour), sys::EConvertError);
        else
            EXPECT_THROW(common::DecodeFontLine(c.line, code, name, colour), sys::EListError);
        EXPECT_EQ(code, 7);
        EXPECT_EQ(name, "keep");
        EXPECT_EQ(colour, 99);
    }
}

}  // namespace
