#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "db_fixture.h"
#include "platform/db/aliases.h"
#include "platform/db/table.h"

namespace {

using db::TTable;
using dbtest::TableFolder;

class DbTable : public TableFolder {
protected:
    // Six fields, one of each kind the forms use.
    void CreateMixed(TTable& t, const std::string& name) {
        t.DatabaseName = root_;
        t.TableName = name;
        t.FieldDefs.Clear();
        t.FieldDefs.Add("NAME", db::ftString, 20);
        t.FieldDefs.Add("ALL", db::ftNumeric, 10);
        t.FieldDefs.Add("RATE", db::ftNumeric, 8, 2);
        t.FieldDefs.Add("WEIGHT", db::ftFloat, 12, 3);
        t.FieldDefs.Add("DAY", db::ftDate);
        t.FieldDefs.Add("OK", db::ftBoolean);
        t.CreateTable();
    }
    // A one-field numeric table holding the given values in order.
    void CreateNumbers(TTable& t, const std::string& name, std::initializer_list<int> values) {
        t.DatabaseName = root_;
        t.TableName = name;
        t.FieldDefs.Clear();
        t.FieldDefs.Add("N", db::ftNumeric, 5);
        t.CreateTable();
        t.Open();
        for (int v : values) {
            t.Append();
            t.FieldByName("N").SetAsInteger(v);
            t.Post();
        }
    }
    static std::vector<int> Walk(TTable& t) {
        std::vector<int> seen;
        for (t.First(); !t.Eof(); t.Next()) seen.push_back(t.FieldByName("N").AsInteger());
        return seen;
    }
};

TEST_F(DbTable, WrittenTableIsReadBackHereAndByAnotherDbaseReader) {
    {
        TTable t;
        CreateMixed(t, "mixed");
        t.Open();
        t.Append();
        t.FieldByName("NAME").SetAsString("Иванов Пётр");
        t.FieldByName("ALL").SetAsInteger(5);
        t.FieldByName("RATE").SetAsFloat(7.25);
        t.FieldByName("WEIGHT").SetAsString("-1,5");
        t.FieldByName("DAY").SetAsString("31.03.05");
        t.FieldByName("OK").SetAsBoolean(true);
        t.Post();
        t.Append();
        t.FieldByName("NAME").SetAsString("Ёжик");
        t.FieldByName("ALL").SetAsInteger(0);
        t.FieldByName("WEIGHT").SetAsFloat(123.456);
        t.FieldByName("OK").SetAsBoolean(false);
        t.Post();
        t.Append();
        t.FieldByName("NAME").SetAsString("тест");
        t.Post();
        t.Close();
    }

    const std::string bytes = Bytes("mixed.dbf");
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);  // Windows-1251 language driver
    EXPECT_EQ(dbtest::Le32(bytes, 4), 3u);
    // Numbers right-aligned in their widths, the date as YYYYMMDD, text as raw bytes.
    EXPECT_NE(bytes.find(" Иванов Пётр         " "         5" "    7.25" "      -1.500" "20050331" "T"),
              std::string::npos);

    EXPECT_EQ(ReadWithDbfread("mixed.dbf"),
              "ldid 201\n"
              "NAME:C:20:0 ALL:N:10:0 RATE:N:8:2 WEIGHT:F:12:3 DAY:D:8:0 OK:L:1:0\n"
              "Иванов Пётр|5|7.25|-1.5|20050331|T\n"
              "Ёжик|0|-|123.456|-|F\n"
              "тест|-|-|-|-|-\n");

    TTable t;
    t.DatabaseName = root_;
    t.TableName = "MIXED";  // names ignore letter case, as on Windows
    t.Open();
    ASSERT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.FieldByName("name").AsString(), "Иванов Пётр");
    EXPECT_EQ(t.FieldByName("ALL").AsInteger(), 5);
    EXPECT_DOUBLE_EQ(t.FieldByName("RATE").AsFloat(), 7.25);
    EXPECT_EQ(t.FieldByName("RATE").DisplayText(), "7,25");
    EXPECT_EQ(t.FieldByName("WEIGHT").AsString(), "-1,5");
    EXPECT_EQ(t.FieldByName("DAY").AsDateTime(), sys::EncodeDate(2005, 3, 31));
    EXPECT_EQ(t.FieldByName("DAY").AsString(), "31.03.05");
    EXPECT_TRUE(t.FieldByName("OK").AsBoolean());
    t.Next();
    EXPECT_EQ(t.FieldByName("NAME").AsString(), "Ёжик");
    EXPECT_TRUE(t.FieldByName("RATE").IsNull());
    EXPECT_FALSE(t.FieldByName("ALL").IsNull());
    EXPECT_FALSE(t.FieldByName("OK").AsBoolean());
    t.Next();
    for (const char* empty : {"ALL", "RATE", "WEIGHT", "DAY", "OK"}) {
        EXPECT_TRUE(t.FieldByName(empty).IsNull()) << empty;
        EXPECT_EQ(t.FieldByName(empty).AsString(), "") << empty;
    }
    EXPECT_EQ(t.FieldByName("ALL").AsInteger(), 0);
}

TEST_F(DbTable, CursorWalksRecordsAndSkipsDeletedOnes) {
    TTable t;
    CreateNumbers(t, "n", {1, 2, 3, 4});
    t.First();
    EXPECT_TRUE(t.Bof());
    t.Next();
    EXPECT_FALSE(t.Bof());
    t.Delete();  // 2
    EXPECT_EQ(t.FieldByName("N").AsInteger(), 3);  // the cursor moves on to the next record
    EXPECT_EQ(Walk(t), (std::vector<int>{1, 3, 4}));
    t.Last();
    EXPECT_TRUE(t.Eof());
    t.Delete();  // 4, the last: the cursor stays on the new last record
    EXPECT_EQ(t.FieldByName("N").AsInteger(), 3);
    t.Close();

    EXPECT_EQ(dbtest::Le32(Bytes("n.dbf"), 4), 4u);  // deleted records stay in the file, marked
    t.Open();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(Walk(t), (std::vector<int>{1, 3}));
    EXPECT_EQ(ReadWithDbfread("n.dbf"), "ldid 201\nN:N:5:0\n1\n3\n");

    t.Prior();
    t.Prior();
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 1);

    // Deleting from the first record until Eof empties the table.
    t.First();
    while (!t.Eof()) t.Delete();
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), -1);
    EXPECT_THROW(t.Delete(), db::EDatabaseError);
}

// A header that claims more records than the file holds (a damaged or
// cut-off table): the records that are there are read, and a new one goes
// right after them.
TEST_F(DbTable, AHeaderClaimingMoreRecordsThanTheFileHoldsIsNotBelieved) {
    {
        TTable t;
        CreateNumbers(t, "big", {7, 8});
    }
    const std::string path = sys::NativePath(Path("big.dbf"));
    const auto size = std::filesystem::file_size(path);
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);
        const char count[4] = {'\x4c', '\x00', '\x01', '\x23'};  // 587 268 172 records
        f.write(count, 4);
    }
    TTable t;
    t.DatabaseName = root_;
    t.TableName = "big";
    t.Open();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(Walk(t), (std::vector<int>{7, 8}));
    t.Append();
    t.FieldByName("N").SetAsInteger(9);
    t.Post();
    t.Close();
    EXPECT_LE(std::filesystem::file_size(path), size + 6);
    t.Open();
    EXPECT_EQ(Walk(t), (std::vector<int>{7, 8, 9}));
}

TEST_F(DbTable, EditCancelPostAndLeavingARecordPostsIt) {
    TTable t;
    CreateNumbers(t, "n", {1, 2});
    t.First();

    EXPECT_THROW(t.FieldByName("N").SetAsInteger(9), db::EDatabaseError);  // not in edit mode
    t.Edit();
    t.FieldByName("N").SetAsInteger(9);
    t.Cancel();
    EXPECT_EQ(t.FieldByName("N").AsInteger(), 1);

    t.Edit();
    t.FieldByName("N").SetAsInteger(10);
    t.Next();  // leaving the record posts it
    EXPECT_EQ(t.State(), db::dsBrowse);

    t.Append();
    t.Last();  // an untouched new record is dropped, not added
    EXPECT_EQ(t.RecordCount(), 2);

    t.Edit();
    t.FieldByName("N").SetAsInteger(20);
    t.Close();  // a pending change is kept on close

    t.Open();
    EXPECT_EQ(Walk(t), (std::vector<int>{10, 20}));

    t.FieldByName("N").SetReadOnly(true);
    t.Edit();
    EXPECT_THROW(t.FieldByName("N").SetAsInteger(1), db::EDatabaseError);
    t.Cancel();

    // Edit on an empty table appends.
    TTable e;
    CreateNumbers(e, "e", {});
    e.Edit();
    EXPECT_EQ(e.State(), db::dsInsert);
    e.FieldByName("N").SetAsInteger(7);
    e.Post();
    EXPECT_EQ(e.RecordCount(), 1);
}

TEST_F(DbTable, ValuesAreConvertedAndCheckedAsTheyAreSet) {
    TTable t;
    t.DatabaseName = root_;
    t.TableName = "v";
    t.FieldDefs.Add("S", db::ftString, 5);
    t.FieldDefs.Add("N", db::ftNumeric, 3);
    t.FieldDefs.Add("R", db::ftNumeric, 6, 1);
    t.FieldDefs.Add("D", db::ftDate);
    t.FieldDefs.Add("L", db::ftBoolean);
    t.CreateTable();
    t.Open();
    t.Append();

    struct Case {
        const char* field;
        const char* text;
        const char* shown;  // nullptr: refused
    };
    const Case cases[] = {
        {"S", "абвгдеж", "абвгд"},  // cut to the width
        {"S", "  а", "  а"},         // leading blanks are kept
        {"N", "999", "999"},
        {"N", "-99", "-99"},
        {"N", "1000", nullptr},      // does not fit in 3 characters
        {"N", "-100", nullptr},
        {"N", "2,5", "2"},           // rounded to the field's decimals, half to even
        {"N", "abc", nullptr},
        {"N", "", ""},
        {"R", "7,5", "7,5"},
        {"R", "7.25", "7,2"},
        {"R", " 12 ", "12"},
        {"R", "-0,04", "0"},
        {"R", "99999,9", nullptr},
        {"D", "31.03.05", "31.03.05"},
        {"D", "1.2.2005", "01.02.05"},
        {"D", "32.01.05", nullptr},
        {"D", "", ""},
        {"L", "t", "True"},
        {"L", "false", "False"},
        {"L", "да", nullptr},
    };
    for (const Case& c : cases) {
        db::TField& f = t.FieldByName(c.field);
        const std::string before = f.AsString();
        if (c.shown) {
            f.SetAsString(c.text);
            EXPECT_EQ(f.AsString(), c.shown) << c.field << " <- " << c.text;
        } else {
            EXPECT_THROW(f.SetAsString(c.text), sys::Exception) << c.field << " <- " << c.text;
            EXPECT_EQ(f.AsString(), before) << "a refused value leaves the field";
        }
    }
    // Whole numbers of float fields round half to even, as the class library reads them.
    t.FieldByName("R").SetAsFloat(2.5);
    EXPECT_EQ(t.FieldByName("R").AsInteger(), 2);
    t.FieldByName("R").SetAsFloat(3.5);
    EXPECT_EQ(t.FieldByName("R").AsInteger(), 4);
    EXPECT_THROW(t.FieldByName("D").AsInteger(), db::EDatabaseError);

    // Text read as a number or a date that it is not: the doctor reads why.
    t.FieldByName("S").SetAsString("Всего");
    const auto message = [&](auto read) {
        try {
            read();
        } catch (const sys::EConvertError& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { t.FieldByName("S").AsInteger(); }), "'Всего' - недопустимое целое число");
    EXPECT_EQ(message([&] { t.FieldByName("S").AsDateTime(); }), "'Всего' - недопустимая дата");
    EXPECT_EQ(message([&] { t.FieldByName("D").SetAsString("Всего"); }), "'Всего' - недопустимая дата для поля D");
}

TEST_F(DbTable, EmptyTableRewritesTheFileWithTheSameFields) {
    TTable t;
    CreateMixed(t, "m");
    const std::string emptyHeader = Bytes("m.dbf");
    t.Open();
    for (int i = 0; i < 3; ++i) {
        t.Append();
        t.FieldByName("NAME").SetAsString("запись");
        t.Post();
    }
    t.Last();
    t.EmptyTable();  // while open
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Eof() && t.Bof());
    EXPECT_EQ(t.FieldCount(), 6);

    const std::string bytes = Bytes("m.dbf");
    const size_t headerLength = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
    EXPECT_EQ(dbtest::Le32(bytes, 4), 0u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);
    EXPECT_EQ(bytes.substr(32, headerLength - 32), emptyHeader.substr(32, headerLength - 32));
    EXPECT_EQ(Listing(), std::vector<std::string>{"m.dbf"});  // no temporary file left

    t.Append();
    t.FieldByName("ALL").SetAsInteger(4);
    t.Post();
    t.Close();
    t.EmptyTable();  // while closed
    EXPECT_EQ(ReadWithDbfread("m.dbf"),
              "ldid 201\nNAME:C:20:0 ALL:N:10:0 RATE:N:8:2 WEIGHT:F:12:3 DAY:D:8:0 OK:L:1:0\n");
}

TEST_F(DbTable, FailedCreateTableLeavesTheOldFile) {
    TTable t;
    CreateNumbers(t, "n", {1, 2});
    t.Close();
    const std::string before = Bytes("n.dbf");

    struct Bad {
        const char* name;
        db::TFieldType type;
        int size, precision;
    };
    const Bad cases[] = {
        {"TOOLONGNAME", db::ftString, 5, 0},
        {"", db::ftString, 5, 0},
        {"ИМЯ", db::ftString, 5, 0},
        {"S", db::ftString, 0, 0},
        {"S", db::ftString, 255, 0},
        {"N", db::ftNumeric, 4, 3},  // no room for the point and a digit
        {"N", db::ftNumeric, 21, 0},
    };
    for (const Bad& b : cases) {
        t.FieldDefs.Clear();
        t.FieldDefs.Add("OK", db::ftString, 3);
        t.FieldDefs.Add(b.name, b.type, b.size, b.precision);
        EXPECT_THROW(t.CreateTable(), db::EDatabaseError) << b.name << " " << b.size;
    }
    t.FieldDefs.Clear();
    t.FieldDefs.Add("A", db::ftString, 3);
    t.FieldDefs.Add("a", db::ftString, 3);  // the same name in other letters
    EXPECT_THROW(t.CreateTable(), db::EDatabaseError);
    t.FieldDefs.Clear();
    EXPECT_THROW(t.CreateTable(), db::EDatabaseError);

    EXPECT_EQ(Bytes("n.dbf"), before);
    EXPECT_EQ(Listing(), std::vector<std::string>{"n.dbf"});

    t.Open();
    EXPECT_THROW(t.CreateTable(), db::EDatabaseError);  // not while open

    TTable missing;
    missing.DatabaseName = root_ + "\\нет такой папки";
    missing.TableName = "x";
    missing.FieldDefs.Add("A", db::ftString, 3);
    EXPECT_THROW(missing.CreateTable(), db::EDatabaseError);
}

TEST_F(DbTable, RefreshSeesWhatAnotherTableObjectWrote) {
    TTable a;
    CreateNumbers(a, "n", {1, 2, 3});
    a.SetRecNo(2);

    TTable b;
    b.DatabaseName = root_;
    b.TableName = "n";
    b.Open();
    b.Append();
    b.FieldByName("N").SetAsInteger(4);
    b.Post();
    b.First();
    b.Delete();  // 1

    a.Refresh();
    EXPECT_EQ(a.RecordCount(), 3);
    EXPECT_EQ(a.FieldByName("N").AsInteger(), 2);  // still on the same record
    EXPECT_EQ(Walk(a), (std::vector<int>{2, 3, 4}));
}

TEST_F(DbTable, AliasesNameFoldersFromTheSettingsFile) {
    // Folders on disk in other letter case than the settings name them.
    ASSERT_TRUE(sys::ForceDirectories(root_ + "\\DB\\39"));
    std::filesystem::create_directories(top_ + "/abs");
    const std::string absolute = sys::ProgramPathOf(top_) + "\\abs";
    sys::WriteFileBytes(Path("aliases.txt"),
                        "; tables of the forms\r\n"
                        "STANDARD6 = db\r\n"
                        "standard39=db\\39\r\n"
                        "\r\n"
                        "not an alias line\r\n"
                        "ELSEWHERE=" + absolute + "\r\n");
    db::Aliases().LoadFromFile(Path("aliases.txt"));
    EXPECT_EQ(db::Aliases().Count(), 3);

    const std::string nativeRoot = sys::NativePath(root_);
    struct Case {
        const char* alias;
        const char* table;
        std::string diskFile;  // where the table must land
    };
    const Case cases[] = {
        {"Standard39", "39", nativeRoot + "/DB/39/39.dbf"},
        {"STANDARD6", "1_3.dbf", nativeRoot + "/DB/1_3.dbf"},
        {"elsewhere", "30", top_ + "/abs/30.dbf"},
    };
    for (const Case& c : cases) {
        TTable t;
        t.DatabaseName = c.alias;
        t.TableName = c.table;
        t.FieldDefs.Add("A", db::ftString, 3);
        t.CreateTable();
        EXPECT_TRUE(std::filesystem::exists(c.diskFile)) << c.alias;
        t.Open();
        EXPECT_EQ(t.FieldCount(), 1);
    }

    // A file named in capitals on disk opens by its plain name.
    std::filesystem::rename(top_ + "/abs/30.dbf", top_ + "/abs/30.DBF");
    TTable upper;
    upper.DatabaseName = "ELSEWHERE";
    upper.TableName = "30";
    EXPECT_NO_THROW(upper.Open());

    TTable unknown;
    unknown.DatabaseName = "STANDARD1_1";
    unknown.TableName = "1_1";
    try {
        unknown.Open();
        FAIL() << "an unknown alias must not open";
    } catch (const db::EDatabaseError& e) {
        EXPECT_NE(e.Message().find("STANDARD1_1"), std::string::npos) << e.Message();
    }
    TTable missing;
    missing.DatabaseName = "STANDARD6";
    missing.TableName = "нет";
    EXPECT_THROW(missing.Open(), db::EDatabaseError);
}

}  // namespace

// A post replaces the file whole, synced: nothing half written, no temporary
// file left, and another reader sees the record at once. A writer of many
// records writes them in place (its step syncs them with its other files).
TEST_F(DbTable, PostsReplaceTheFileWholeAndBulkWritesGoInPlace) {
    TTable t;
    CreateNumbers(t, "n", {1, 2, 3});
    t.SetRecNo(2);
    t.Edit();
    t.FieldByName("N").SetAsInteger(20);
    t.Post();
    t.Append();
    t.FieldByName("N").SetAsInteger(4);
    t.Post();
    t.First();
    t.Delete();  // 1
    EXPECT_EQ(Listing(), std::vector<std::string>{"n.dbf"});
    EXPECT_EQ(dbtest::Le32(Bytes("n.dbf"), 4), 4u);  // the deleted record stays, marked
    EXPECT_EQ(ReadWithDbfread("n.dbf"), "ldid 201\nN:N:5:0\n20\n3\n4\n");
    EXPECT_EQ(Walk(t), (std::vector<int>{20, 3, 4}));  // the table still on its file

    TTable bulk;
    bulk.DatabaseName = root_;
    bulk.TableName = "n";
    bulk.Durable = false;
    bulk.Open();
    bulk.Last();
    bulk.Edit();
    bulk.FieldByName("N").SetAsInteger(40);
    bulk.Append();
    bulk.FieldByName("N").SetAsInteger(5);
    bulk.Close();
    EXPECT_EQ(ReadWithDbfread("n.dbf"), "ldid 201\nN:N:5:0\n20\n3\n40\n5\n");
    t.Refresh();
    EXPECT_EQ(Walk(t), (std::vector<int>{20, 3, 40, 5}));
}

// An exclusive table keeps every other writer out, here or in another
// program, for as long as it is open; readers still read it.
TEST_F(DbTable, AnExclusiveTableKeepsOtherWritersOut) {
    TTable window;
    CreateNumbers(window, "x", {1, 2});
    window.Close();
    window.Exclusive = true;
    window.Open();
    window.Edit();
    window.FieldByName("N").SetAsInteger(10);
    window.Post();  // the file replaced: the lock goes with it

    TTable run;
    run.DatabaseName = root_;
    run.TableName = "x";
    try {
        run.Open();
        ADD_FAILURE() << "a second writer opened the table";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "Таблица " + sys::ReplaceAll(Path("x.dbf"), "/", "\\") +
                                             " открыта в другом окне или в другой программе: закройте ее там и повторите");
    }
    EXPECT_FALSE(run.Active());
    EXPECT_THROW(run.EmptyTable(), db::EDatabaseError);
    const std::string held = Bytes("x.dbf");

    // Another program can neither write nor empty it.
    const std::string other = "exec 9<'" + Native("x.dbf") + "'; flock -n -s 9";
    EXPECT_NE(std::system(other.c_str()), 0);

    TTable reader;
    reader.DatabaseName = root_;
    reader.TableName = "x";
    reader.ReadOnly = true;
    reader.Open();
    EXPECT_EQ(Walk(reader), (std::vector<int>{10, 2}));
    reader.Close();
    EXPECT_EQ(Bytes("x.dbf"), held);

    window.Close();
    run.Open();
    EXPECT_EQ(Walk(run), (std::vector<int>{10, 2}));
    // Now the writer holds it: the exclusive open is refused in turn.
    EXPECT_THROW(window.Open(), db::EDatabaseError);
    run.Close();
    window.Open();
    EXPECT_TRUE(window.Active());
    EXPECT_NE(std::system(other.c_str()), 0);
    window.Close();
    EXPECT_EQ(std::system(other.c_str()), 0);
}

// A table with a .cpg file beside it: emptying it leaves the folder as it
// was, the .cpg and the header's language driver kept.
TEST_F(DbTable, EmptyingATableWithACodePageFileLeavesNoTemporaryFile) {
    TTable t;
    CreateNumbers(t, "c", {1, 2});
    t.Close();
    {
        std::ofstream cpg(Native("c.cpg"), std::ios::binary);
        cpg << "CP1251";
    }
    t.EmptyTable();  // closed
    t.Open();
    t.Append();
    t.FieldByName("N").SetAsInteger(3);
    t.Post();
    t.EmptyTable();  // open
    t.Close();
    std::vector<std::string> listing = Listing();
    std::sort(listing.begin(), listing.end());
    EXPECT_EQ(listing, (std::vector<std::string>{"c.cpg", "c.dbf"}));
    EXPECT_EQ(static_cast<unsigned char>(Bytes("c.dbf")[29]), 0xC9);
    EXPECT_EQ(sys::ReadFileBytes(Path("c.cpg")), "CP1251");

    // A file with no language driver and only the .cpg gets no stray one either.
    std::string bytes = Bytes("c.dbf");
    bytes[29] = 0;
    sys::WriteFileBytes(Path("c.dbf"), bytes);
    t.EmptyTable();
    listing = Listing();
    std::sort(listing.begin(), listing.end());
    EXPECT_EQ(listing, (std::vector<std::string>{"c.cpg", "c.dbf"}));
}
