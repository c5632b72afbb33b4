// The ICD-10 data: the one list of codes in the repository (every code in its
// block and class, with the titles the reports match), the tables laid out
// from it in the installed folder, their lookup, and the official forms'
// installed dBase tables.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/db/table.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/icd_codes.h"
#include "tests/support/data_root.h"

using namespace tallyscope;

namespace {

using Lines = std::vector<std::string>;

// Codes stay in the order of the list, which the tests rely on: a category such as A15 has to come
// before its subcategories, and the installed code files are compared line by line in this order.
struct Block {
    std::string range, title;
    std::vector<std::pair<std::string, std::string>> codes;  // code, name
};
// The position of a class in the list matters as well as its content, because the installed block
// file of each class is named by that zero-based position.
struct Class {
    std::string range, title;
    std::vector<Block> blocks;
};

// The list of codes, Windows-1251 like the program's strings.
std::vector<Class> ReadMaster() {
    // The list is read from the source tree, not from the installed folder, so the installed
    // tables can be checked against it. If the file can't be opened, the text stays empty and the
    // result is an empty vector, which the class count in the first test catches.
    std::ifstream file(std::string(WB_SOURCE_DIR) + "/install/icd10/mkb10.txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::vector<Class> classes;
    for (const std::string& utf8 : sys::SplitLines(bytes.str())) {
        // Skipping empty lines here also means the first field can be read below without a check.
        if (utf8.empty() || utf8[0] == '#') continue;
        const std::string line = sys::Utf8ToCp1251(utf8);
        std::vector<std::string> f;
        std::string part;
        std::istringstream in(line);
        while (std::getline(in, part, '|')) f.push_back(part);
        if (f[0] == "class") {
            // The checked at() makes a class line without a title throw instead of reading past
            // the fields. The new class starts with no blocks, and the lines after it fill them.
            classes.push_back({f.at(1), f.at(2), {}});
        } else if (f[0] == "block") {
            // A block belongs to the latest class read and a code to the latest block. The list
            // must therefore open with a class line and give a block line before the first code of
            // each class, since back() on an empty vector is undefined.
            classes.back().blocks.push_back({f.at(1), f.at(2), {}});
        } else {
            EXPECT_EQ(f.size(), 2u) << utf8;
            // A line such as "A00|" splits into one field, because getline yields nothing after a
            // final separator. The size check then reports the line, and the code is still kept
            // with an empty name.
            classes.back().blocks.back().codes.push_back({f.at(0), f.size() > 1 ? f[1] : ""});
        }
    }
    return classes;
}

// "A15-A19" -> ("A15", "A19"); "C50" -> ("C50", "C50").
std::pair<std::string, std::string> Range(const std::string& range) {
    const size_t dash = range.find('-');
    return dash == std::string::npos ? std::pair{range, range} : std::pair{range.substr(0, dash), range.substr(dash + 1)};
}

// Plain string comparison is enough here because the bounds are a letter and two digits: "A15" <=
// "A16" and "A16" <= "A19" hold character by character. Both ends are inclusive.
bool Within(const std::string& from, const std::string& to, const std::string& first, const std::string& last) {
    return from <= first && last <= to;
}

// These are compared byte for byte with titles converted to Windows-1251, so the literals have to
// be compiled in that code page too. A changed space or comma makes the lookup fail.
const char* const kForm1ClassTitles[] = {
    "Некоторые инфекционные и паразитарные болезни", "Новообразования",
    "Болезни эндокринной системы, расстройства питания и нарушения обмена веществ",
    "Болезни крови, кроветворных органов и отдельные нарушения, вовлекающие иммунный механизм",
    "Психические расстройства и расстройства поведения", "Болезни нервной системы",
    "Болезни глаза и его придаточного аппарата", "Болезни уха и сосцевидного отростка",
    "Болезни системы кровообращения", "Болезни органов дыхания", "Болезни органов пищеварения",
    "Болезни костно-мышечной системы и соединительной ткани", "Болезни мочеполовой системы",
    "Болезни кожи и подкожной клетчатки", "Врожденные аномалии [пороки крови], деформации и хромосомные нарушения",
    "Травмы, отравления и некоторые другие последствия воздействия внешних причин"};

// Matched against block titles, not class titles. The spacing and brackets are part of the key and
// must equal the list exactly.
const char* const kOncologyTitles[] = {
    "Доброкачественные новообразования", "Злокачественное новообразование молочной железы)",
    "Злокачественное новообразование щитовидной железы и др.эндокринных желез",
    "Злокачественные новообразования глаза, головного мозга и других отделов ЦНС",
    "Злокачественные новообразования губы, полости рта и глотки",
    "Злокачественные новообразования женских половых органов",
    "Злокачественные новообразования костей и суставных хрящей",
    "Злокачественные новообразования лимфоидной,кроветворной и родственных им тканей",
    "Злокачественные новообразования мезотелиальных и мягких тканей",
    "Злокачественные новообразования мочевых путей", "Злокачественные новообразования мужских половых органов",
    "Злокачественные новообразования неточно обозначенных,вторичных и неуточненных локализаций",
    "Злокачественные новообразования органов дыхания и грудной клетки",
    "Злокачественные новообразования органов пищеварения",
    "Злокачественные новообразования самостоятельных(первичных)множественных локализаций",
    "Меланома и другие злокачественные новообразования кожи", "Новообразования in situ",
    "Новообразования неопределенного или неизвестного характера"};

}  // namespace

TEST(IcdCodes, TheListPutsEveryCodeInItsBlockAndClass) {
    const std::vector<Class> classes = ReadMaster();
    // A fatal check, so an unreadable or cut-off list stops the test here and the loops don't pass
    // over nothing.
    ASSERT_EQ(classes.size(), 22u);
    // Shared by all classes, so a code repeated in a different block or class is also caught.
    std::set<std::string> codes;
    int count = 0;
    for (const Class& c : classes) {
        const auto [cFrom, cTo] = Range(c.range);
        EXPECT_FALSE(c.blocks.empty()) << c.range;
        for (const Block& b : c.blocks) {
            const auto [bFrom, bTo] = Range(b.range);
            EXPECT_TRUE(Within(cFrom, cTo, bFrom, bTo)) << b.range << " in " << c.range;
            // Started afresh for each block, so a subcategory needs its category earlier in the
            // same block.
            std::set<std::string> categories;
            for (const auto& [code, name] : b.codes) {
                ++count;
                EXPECT_TRUE(codes.insert(code).second) << "twice: " << code;
                EXPECT_FALSE(name.empty()) << code;
                const std::string category = code.substr(0, 3);
                // Only the first three characters are compared with the range. The full code
                // "A19.9" sorts after "A19" and would fall outside A15-A19, though its category is
                // inside.
                EXPECT_TRUE(Within(bFrom, bTo, category, category)) << code << " in " << b.range;
                if (code.size() == 3) {
                    categories.insert(code);
                } else {
                    // A subcategory follows its three-character category.
                    EXPECT_EQ(code.size(), 5u) << code;
                    EXPECT_EQ(code[3], '.') << code;
                    EXPECT_TRUE(categories.count(category)) << code << " before " << category;
                }
            }
        }
    }
    // A lower bound, so codes can be added to the list without changing the test.
    EXPECT_GE(count, 300);
}

TEST(IcdCodes, TheReportsFixedTitlesAreClassAndBlockTitles) {
    // Codes are summed by title, so blocks that share a title count together.
    std::map<std::string, int> classCodes, blockCodes;
    for (const Class& c : ReadMaster()) {
        for (const Block& b : c.blocks) {
            classCodes[c.title] += static_cast<int>(b.codes.size());
            blockCodes[b.title] += static_cast<int>(b.codes.size());
        }
    }
    for (const char* title : kForm1ClassTitles) {
        // count() comes first because operator[] would insert a missing title with zero, and the
        // failure would then look like a class without codes.
        ASSERT_TRUE(classCodes.count(title)) << sys::Cp1251ToUtf8(title);
        EXPECT_GT(classCodes[title], 0) << sys::Cp1251ToUtf8(title);
    }
    for (const char* title : kOncologyTitles) {
        ASSERT_TRUE(blockCodes.count(title)) << sys::Cp1251ToUtf8(title);
        EXPECT_GT(blockCodes[title], 0) << sys::Cp1251ToUtf8(title);
    }
    // Here operator[] is enough: a missing title is inserted as zero and fails the comparison.
    EXPECT_GT(blockCodes["Туберкулез"], 0);
    EXPECT_GT(blockCodes["Сахарный диабет"], 0);
}

TEST(IcdCodes, TheInstalledTablesAreTheList) {
    testsupport::DataRoot root;
    const std::vector<Class> classes = ReadMaster();
    // The first three grow together, one entry per code, so the same line number in the three
    // installed files describes the same code. Class and block titles are therefore repeated for
    // each of their codes.
    Lines codes, classTitles, blockTitles, classList;
    for (size_t i = 0; i < classes.size(); ++i) {
        classList.push_back(classes[i].title);
        Lines blockList;
        for (const Block& b : classes[i].blocks) {
            blockList.push_back(b.title);
            for (const auto& [code, name] : b.codes) {
                codes.push_back(code);
                classTitles.push_back(classes[i].title);
                blockTitles.push_back(b.title);
            }
        }
        // The first class has its block titles in 0_0_.txt, the second in 0_1_.txt. The order of
        // the blocks is compared too.
        EXPECT_EQ(root.ReadLines("stat_all\\tallyscope\\Base\\0_" + std::to_string(i) + "_.txt"), blockList) << i;
    }
    // After the classes, the surgery groups of the surgical parameters.
    std::ifstream groups(std::string(WB_SOURCE_DIR) + "/install/icd10/surgery-groups.txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << groups.rdbuf();
    for (const std::string& utf8 : sys::SplitLines(bytes.str()))
        if (!utf8.empty() && utf8[0] != '#') classList.push_back(sys::Utf8ToCp1251(utf8));
    // Five groups follow the classes, so with the 22 classes of the list 0.txt has 27 lines. Class
    // positions are unchanged because the groups come last.
    EXPECT_EQ(classList.size(), classes.size() + 5);
    EXPECT_EQ(root.ReadLines("stat_all\\tallyscope\\Base\\0.txt"), classList);
    EXPECT_EQ(root.ReadLines("stat_all\\tallyscope\\Base\\КОД.txt"), codes);
    EXPECT_EQ(root.ReadLines("stat_all\\tallyscope\\Base\\Наименование КЛАССА.txt"), classTitles);
    EXPECT_EQ(root.ReadLines("stat_all\\tallyscope\\Base\\Наименование БЛОКА.txt"), blockTitles);
}

TEST(IcdCodes, LookupIgnoresLetterCaseAndTakesTheFirstLine) {
    testsupport::DataRoot root;
    TIcdCodeTable table;
    table.Load(root.PathOf("stat_all\\tallyscope\\Base"));
    EXPECT_GE(table.Count(), 300);
    EXPECT_EQ(table.ClassOf("i10"), "Болезни системы кровообращения");
    EXPECT_EQ(table.BlockOf("I10"), "Болезни, характеризующиеся повышенным кровяным давлением");
    EXPECT_EQ(table.BlockOf("a15.0"), "Туберкулез");
    EXPECT_EQ(table.BlockOf("E11.9"), "Сахарный диабет");
    EXPECT_EQ(table.BlockOf("C50.9"), "Злокачественное новообразование молочной железы)");
    // An unknown code gives -1 from Find and an empty title, not an exception.
    EXPECT_EQ(table.Find("Z99.9"), -1);
    EXPECT_EQ(table.ClassOf("Z99.9"), "");
    EXPECT_EQ(table.BlockOf(""), "");

    // Parallel files as the Part lays them out: the first equal code wins,
    // and a title file shorter than the codes gives no title.
    testsupport::DataRoot bare{testsupport::kBare};
    // The first two codes differ only in letter case, so both match "J06.9" and index 0 must win
    // over index 1. K30 is at index 2, past the end of both title files.
    bare.WriteLines("КОД.txt", {"J06.9", "j06.9", "K30"});
    bare.WriteLines("Наименование КЛАССА.txt", {"первый", "второй"});
    bare.WriteLines("Наименование БЛОКА.txt", {"блок"});
    TIcdCodeTable own;
    own.Load(bare.Path());
    EXPECT_EQ(own.Find("J06.9"), 0);
    EXPECT_EQ(own.ClassOf("J06.9"), "первый");
    EXPECT_EQ(own.BlockOf("K30"), "");

    // Only the files asked for are read; a missing one leaves the table as it was.
    TIcdCodeTable blocksOnly;
    bare.WriteLines("other\\КОД.txt", {"A09"});
    bare.WriteLines("other\\Наименование БЛОКА.txt", {"Кишечные инфекции"});
    // This folder has no class title file, so loading succeeds only if that file isn't opened when
    // blocks alone are asked for.
    blocksOnly.Load(bare.PathOf("other"), TIcdCodeTable::ptBlocks);
    EXPECT_EQ(blocksOnly.BlockOf("A09"), "Кишечные инфекции");
    EXPECT_THROW(blocksOnly.Load(bare.PathOf("other"), TIcdCodeTable::ptClasses), sys::EFOpenError);
    // The failed load must not have cleared the earlier rows, so new contents may replace the old
    // only once the files have been read.
    EXPECT_EQ(blocksOnly.BlockOf("A09"), "Кишечные инфекции");
}

TEST(FormTables, AreInstalledWithTheirFieldsAndRows) {
    testsupport::DataRoot root;
    // Expected row counts by table name. Together with the equal sizes, rows.at() throws for a
    // table that isn't named here.
    const std::map<std::string, int> rows = {{"30", 76}, {"39", 0},      {"1_1", 3}, {"1_2", 9},
                                             {"1_3.dbf", 18}, {"1_4", 18}, {"1_5", 18}};
    ASSERT_EQ(FormTables().size(), rows.size());
    for (const TFormTable& t : FormTables()) {
        SCOPED_TRACE(t.name);
        db::TTable table;
        const std::string path = root.PathOf("stat_all\\tallyscope" + t.liveFile);
        table.DatabaseName = sys::ExtractFileDir(path);
        table.TableName = sys::ExtractFileName(path);
        ASSERT_NO_THROW(table.Open());
        // Fatal, because the loop below uses the table's field number as an index into the
        // declared fields.
        ASSERT_EQ(table.FieldCount(), static_cast<int>(t.fields.size()));
        for (int i = 0; i < table.FieldCount(); ++i) {
            EXPECT_EQ(table.Fields(i).FieldName(), t.fields[static_cast<size_t>(i)].Name);
            EXPECT_EQ(table.Fields(i).DataType(), t.fields[static_cast<size_t>(i)].DataType);
        }
        EXPECT_EQ(table.RecordCount(), rows.at(t.name));
        int r = 0;
        // The counter moves with the table cursor, so record r is compared with declared row r and
        // the order of records matters. Table 39 has no rows and skips the loop.
        for (table.First(); !table.Eof(); table.Next(), ++r) {
            EXPECT_EQ(table.Fields(0).AsInteger(), t.rows[static_cast<size_t>(r)].number);
            EXPECT_EQ(table.Fields(1).AsString(), t.rows[static_cast<size_t>(r)].name);
            EXPECT_LE(t.rows[static_cast<size_t>(r)].name.size(), 9u);
            // An installed row carries just its number and name; the remaining fields must be
            // null, which is not the same as zero.
            for (int i = 2; i < table.FieldCount(); ++i) EXPECT_TRUE(table.Fields(i).IsNull()) << i;
        }
        table.Close();
    }
    EXPECT_EQ(FindFormTable("1_3.dbf")->liveFile, "\\db\\1_3\\1_3.dbf");
    // The name is matched whole, extension included, so the shorter form finds nothing and gives a
    // null pointer.
    EXPECT_EQ(FindFormTable("1_3"), nullptr);
}

TEST(FormTables, ALayoutKeepsTheLiveTablesItFinds) {
    testsupport::DataRoot bare{testsupport::kBare};
    // The result lists the tables created, and in an empty folder that is all seven.
    EXPECT_EQ(CreateInstalledFormTables(bare.Path(), false).size(), 7u);
    bare.WriteFile("db\\30.dbf", "the doctor's last period");
    // The file just written isn't a dBase table, yet it is kept: with false, a file's presence
    // decides, not its content. The other six exist from the first call, so nothing is created.
    EXPECT_EQ(CreateInstalledFormTables(bare.Path(), false).size(), 0u);
    EXPECT_EQ(bare.ReadFile("db\\30.dbf"), "the doctor's last period");
    // With true, existing files are replaced as well, so all seven are reported again and the text
    // written above is gone.
    EXPECT_EQ(CreateInstalledFormTables(bare.Path(), true).size(), 7u);
    EXPECT_NE(bare.ReadFile("db\\30.dbf"), "the doctor's last period");
}
