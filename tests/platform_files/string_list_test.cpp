// The string list: sorted insertion, duplicates, search and whole-file load/save.
#include "platform/files/string_list.h"

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tests/platform_files/temp_dir.h"

namespace {

// Checks the string list in memory and then through files in a temporary folder. Short lists are
// built, and the tests compare returned positions, whole contents and thrown errors; sorted order
// and the duplicates rule follow the list's flags, so most tests set those before adding items.
// The helper below hands out the items for comparison as one vector. The file tests go through
// loading and saving, and end with a refused write that has to leave the folder as it was.
std::vector<std::string> Items(const sys::TStringList& l) { return l.Items(); }

TEST(StringList, SortedAddInsertsInPlaceAndIgnoresDuplicatesByDefault) {
    sys::TStringList l;
    l.SetSorted(true);
    EXPECT_EQ(l.Add("Петров"), 0);
    EXPECT_EQ(l.Add("аксенов"), 0);
    EXPECT_EQ(l.Add("Яковлев"), 2);
    // Going in at the front shifts the rest, so positions returned earlier no longer hold:
    // "Петров" was added at 0, moved to 1 behind "аксенов" and is now at 2.
    EXPECT_EQ(l.Add("Ёлкин"), 0);     // Ё is 0xA8, before А
    EXPECT_EQ(l.Add("ПЕТРОВ"), 2);    // same as "Петров": its position, not added
    EXPECT_EQ(Items(l), (std::vector<std::string>{"Ёлкин", "аксенов", "Петров", "Яковлев"}));
    EXPECT_EQ(l.IndexOf("ПЕТРОВ"), 2);
    EXPECT_EQ(l.IndexOf("Сидоров"), -1);
    // Both searches below give 3, once as the place for a missing item and once as the place of a
    // found one, so only the returned flag tells them apart.
    int at = -1;
    EXPECT_FALSE(l.Find("Сидоров", at));
    EXPECT_EQ(at, 3);  // where it would go
    EXPECT_TRUE(l.Find("яковлев", at));
    EXPECT_EQ(at, 3);
}

TEST(StringList, DuplicatesAcceptAndError) {
    sys::TStringList accept;
    accept.SetSorted(true);
    accept.SetDuplicates(sys::dupAccept);
    for (const char* s : {"b", "A", "a", "B", "a"}) accept.Add(s);
    EXPECT_EQ(accept.Count(), 5);
    int at = -1;
    EXPECT_TRUE(accept.Find("A", at));
    EXPECT_EQ(at, 0);  // the first of equal items
    // The three spellings of "a" fill 0 to 2 and the two of "b" fill 3 and 4. Case is folded here
    // because the test does not fix the order among equal items.
    EXPECT_EQ(sys::AnsiUpperCase(accept[2]), "A");
    EXPECT_EQ(sys::AnsiUpperCase(accept[3]), "B");

    sys::TStringList strict;
    strict.SetSorted(true);
    strict.SetDuplicates(sys::dupError);
    strict.Add("Иванов");
    EXPECT_THROW(strict.Add("иванов"), sys::EListError);
    EXPECT_EQ(strict.Count(), 1);

    // Case-sensitive lists tell the two apart.
    sys::TStringList cs;
    // The duplicates rule is still the default one that ignores repeats, so both spellings staying
    // shows that case now counts in the comparison. The capital comes first although it was added
    // second.
    cs.SetCaseSensitive(true);
    cs.SetSorted(true);
    cs.Add("иванов");
    cs.Add("Иванов");
    EXPECT_EQ(Items(cs), (std::vector<std::string>{"Иванов", "иванов"}));
}

TEST(StringList, UnsortedIndexOfFindsTheFirstMatchIgnoringCase) {
    sys::TStringList l{"x", "Иванов", "ИВАНОВ", "иванов"};
    EXPECT_EQ(l.Count(), 4);  // no duplicates rule on an unsorted list
    EXPECT_EQ(l.IndexOf("иванов"), 1);
    EXPECT_EQ(l.IndexOf("X"), 0);
    // A whole item has to match: "Иван" is only the beginning of three of them.
    EXPECT_EQ(l.IndexOf("Иван"), -1);
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOf("иванов"), 3);
    EXPECT_EQ(l.IndexOf("X"), -1);
}

TEST(StringList, SetSortedSortsAndSortedListsRefuseOrderChanges) {
    sys::TStringList l{"в", "Б", "а", "Г"};
    l.SetSorted(true);
    EXPECT_EQ(Items(l), (std::vector<std::string>{"а", "Б", "в", "Г"}));
    // Each of these calls names a position itself, which could break the sorted order, so it
    // throws and changes nothing.
    EXPECT_THROW(l.Insert(0, "я"), sys::EListError);
    EXPECT_THROW(l.SetString(0, "я"), sys::EListError);
    EXPECT_THROW(l.Move(0, 3), sys::EListError);
    EXPECT_EQ(Items(l), (std::vector<std::string>{"а", "Б", "в", "Г"}));  // nothing lost
    // Dropping the flag keeps the present order. From а Б в Г, the insert gives я а Б в Г, the
    // move а Б в Г я, and the exchange Б а в Г я.
    l.SetSorted(false);
    l.Insert(0, "я");
    l.Move(0, 4);
    l.Exchange(0, 1);
    EXPECT_EQ(Items(l), (std::vector<std::string>{"Б", "а", "в", "Г", "я"}));
}

TEST(StringList, IndexErrorsNameTheIndex) {
    sys::TStringList l{"a", "b"};
    // Every operation captures the same two-item list by reference, so the expected messages hold
    // only while each refused call leaves the count at 2.
    struct Case { std::function<void()> op; const char* message; };
    const Case cases[] = {
        {[&] { (void)l[2]; }, "List index out of bounds (2)"},
        {[&] { (void)l[-1]; }, "List index out of bounds (-1)"},
        {[&] { l.Delete(5); }, "List index out of bounds (5)"},
        {[&] { l.Insert(3, "c"); }, "List index out of bounds (3)"},
        {[&] { l.Exchange(0, 2); }, "List index out of bounds (2)"},
        {[&] { l.Object(2); }, "List index out of bounds (2)"},
    };
    for (const auto& c : cases) {
        try {
            c.op();
            ADD_FAILURE() << c.message;
        } catch (const sys::EListError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    l.Insert(2, "c");  // at the end is allowed
    // Three items here also show that the refused delete, insert and exchange above left no trace.
    EXPECT_EQ(l.CommaText(), "a,b,c");
}

TEST(StringList, ObjectsTravelWithTheirItemsAndCopiesAreDeep) {
    sys::TStringList l;
    auto inner = std::make_unique<sys::TStringList>(std::initializer_list<std::string>{"1", "2"});
    // The list takes ownership of the inner list; from here it is reached only through Object.
    l.AddObject("я", std::move(inner));
    l.Add("а");
    // Sorting moves "я" from 0 to 1 and its object has to go with it, while "а", added without
    // one, has null.
    l.Sort();
    EXPECT_EQ(l.Object(0), nullptr);
    ASSERT_NE(l.Object(1), nullptr);
    EXPECT_EQ(l.Object(1)->Count(), 2);
    sys::TStringList copy = l;
    copy.Object(1)->Add("3");
    EXPECT_EQ(l.Object(1)->Count(), 2);
    sys::TStringList assigned;
    assigned.SetSorted(true);
    // The target stays sorted, and the count of 3 below shows that the inner list came from the
    // copy, not from the original.
    assigned.Assign(copy);
    EXPECT_TRUE(assigned.Sorted());
    EXPECT_EQ(assigned.Object(1)->Count(), 3);
    assigned.AddStrings(assigned);  // into itself: all duplicates, ignored
    EXPECT_EQ(assigned.Count(), 2);
}

TEST(StringList, TextSplitsAnyLineEndAndJoinsWithCrLf) {
    sys::TStringList l;
    // The \r\n pair counts as one line end, otherwise there would be five lines. The last line has
    // no end of its own but gets one when joined.
    l.SetText("one\ntwo\r\nthree\rfour");
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
    l.SetText("");
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Text(), "");
    // The objects go with the old lines; a sorted list sorts the new ones.
    l.AddObject("x", std::make_unique<sys::TStringList>());
    // The closing line end does not start a third, empty line.
    l.SetText("b\na\n");
    EXPECT_EQ(l.Object(0), nullptr);
    EXPECT_EQ(l.Text(), "b\r\na\r\n");
    sys::TStringList sorted;
    sorted.SetSorted(true);
    sorted.SetText("b\na\nb\n");
    EXPECT_EQ(sorted.Text(), "a\r\nb\r\n");
}

using StringListFiles = TempDirTest;

TEST_F(StringListFiles, LoadAndSaveWholeFiles) {
    MakeFile("d.txt", "Иванов\nПетров\r\n\r\nСидоров");
    sys::TStringList l;
    // The name differs from the one on disk in case and uses a backslash, yet the file is found.
    l.LoadFromFile(root_ + "\\D.TXT");
    EXPECT_EQ(Items(l), (std::vector<std::string>{"Иванов", "Петров", "", "Сидоров"}));
    l.SaveToFile(root_ + "/out.txt");
    EXPECT_EQ(ReadNative("out.txt"), "Иванов\r\nПетров\r\n\r\nСидоров\r\n");

    sys::TStringList sorted;
    sorted.SetSorted(true);
    sorted.LoadFromFile(root_ + "/out.txt");
    EXPECT_EQ(Items(sorted), (std::vector<std::string>{"", "Иванов", "Петров", "Сидоров"}));

    sys::TStringList empty;
    empty.SaveToFile(root_ + "/out.txt");  // overwrites with a zero-byte file
    EXPECT_EQ(std::filesystem::file_size(root_ + "/out.txt"), 0u);
    // The exact list of names also shows that saving left no temporary behind.
    EXPECT_EQ(NativeNames(), (std::vector<std::string>{"d.txt", "out.txt"}));

    // A failed load leaves the list as it was.
    EXPECT_THROW(l.LoadFromFile(root_ + "/missing.txt"), sys::EFOpenError);
    EXPECT_EQ(l.Count(), 4);
}

// No file is written with a line longer than any the readers take: the
// writes of a list and of files replaced together are refused, nothing of
// them on disk, and the message names the longest field of that line (the
// one between the records' separators) by its first words.
TEST_F(StringListFiles, ALineOverTheLimitIsNeverWritten) {
    // The x's alone fill the limit, so the words before them take the field over it. The quotes
    // and the tab are there to be dropped from the name shown in the message, which keeps 40
    // characters: "Жалобы на " is 10, and 30 x's follow.
    const std::string field = "Жалобы \xAB на \xBB\t" + std::string(sys::kLongestStoredLine, 'x');
    const std::string record = "01.03.24^" + field + "^конец";
    const std::string told = "Текст поля «Жалобы на " + std::string(30, 'x') + "...» длиннее 1 МБ (" +
                             std::to_string(field.size()) + " знаков): такое поле не записывается. Сократите его; файл " +
                             sys::ReplaceAll(root_, "/", "\\") + "\\d.txt остался как был.";
    MakeFile("d.txt", "old\r\n");
    sys::TStringList lines{"first", record};
    try {
        lines.SaveToFile(root_ + "/d.txt");
        ADD_FAILURE() << "the list was written";
    } catch (const sys::ELongField& e) {
        EXPECT_EQ(e.Message(), told);
        // The reason is the same finding without the advice and the file name, and begins with a
        // small letter.
        EXPECT_EQ(e.reason, "текст поля «Жалобы на " + std::string(30, 'x') + "...» длиннее 1 МБ (" +
                                std::to_string(field.size()) + " знаков), такое поле не записывается");
    }
    sys::SetExecutableFolderForTests(root_);
    // The sound a.txt comes first, yet it must not appear either: one overlong line refuses the
    // whole set. That line has no line end, so an unfinished last line is checked too.
    EXPECT_THROW(sys::ReplaceFilesTogether({{root_ + "/a.txt", "a\r\n"}, {root_ + "/d.txt", "first\n" + record}}),
                 sys::ELongField);
    sys::SetExecutableFolderForTests("");
    EXPECT_EQ(NativeNames(), std::vector<std::string>{"d.txt"}) << "a temporary or a journal was left";
    EXPECT_EQ(ReadNative("d.txt"), "old\r\n");
    // Right at the limit the line is written.
    sys::TStringList longest{std::string(sys::kLongestStoredLine, 'y')};
    longest.SaveToFile(root_ + "/d.txt");
    // The two extra bytes are the line end, which does not count towards the limit.
    EXPECT_EQ(ReadNative("d.txt").size(), sys::kLongestStoredLine + 2);
}

}  // namespace
