#include <gtest/gtest.h>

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
