// The period archives of the forms' tables: their names from the period's
// two dates, period texts that could lead a copy out of its folder, and the
// copy after a period.
#include "platform/files/files.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/table_archives.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;

TEST_F(TallyscopeTest, ArchiveNamesFollowTheTwoDates) {
    struct Case {
        const char* table;
        const char* begin;
        const char* end;
        std::string path;  // under the program folder; "" for no name (raises)
    };
    const Case cases[] = {
        {"30", "01.01.05", "31.03.05", "db\\30\\30_01_01_05_31_03_05_.dbf"},
        {"39", "01.01.05", "31.03.05", "db\\39\\39\\39_01_01_05_31_03_05_.dbf"},
        {"1_1", "01.01.05", "31.03.05", "db\\1_1\\1_1\\11_01_01_05_31_03_05_.dbf"},
        {"1_3.dbf", "01.01.05", "31.03.05", "db\\1_3\\1_3\\13_01_01_05_31_03_05_.dbf"},
        {"1_5", "1.1.2005", "31.3.2005", "db\\1_5\\1_5\\15_1_1_2005_31_3_2005_.dbf"},  // as typed
        {"30", "01.01.05", "", ""},
        {"30", "01.01", "31.03.05", ""},
        {"30", "..\\..\\x.01.05", "31.03.05", ""},
        {"30", "01./1.05", "31.03.05", ""},
        {"99", "01.01.05", "31.03.05", ""},
    };
    for (const Case& c : cases) {
        if (c.path.empty()) {
            EXPECT_THROW(PeriodArchivePath(c.table, c.begin, c.end), sys::Exception)
                << c.table << " " << c.begin << " " << c.end;
            continue;
        }
        EXPECT_EQ(PeriodArchivePath(c.table, c.begin, c.end), root.PathOf(Own(c.path)))
            << c.table << " " << c.begin << " " << c.end;
    }
}

TEST_F(TallyscopeTest, ArchivesAreWholeCopiesOfTheLiveTable) {
    const std::string live = LiveTablePath("39");
    ASSERT_EQ(live, root.PathOf(Own("db\\39\\39.dbf")));
    EXPECT_EQ(LiveTablePath("99"), "");
    const std::string installed = sys::ReadFileBytes(live);

    // Period A archived; the live file then holds B and is archived too.
    ArchiveFormTable("39", "01.01.05", "31.03.05");
    sys::WriteFileBytes(live, installed + "B");
    ArchiveFormTable("39", "01.04.05", "30.06.05");
    const std::string a = PeriodArchivePath("39", "01.01.05", "31.03.05");
    EXPECT_EQ(sys::ReadFileBytes(a), installed);
    EXPECT_EQ(sys::ReadFileBytes(PeriodArchivePath("39", "01.04.05", "30.06.05")), installed + "B");
    // The same dates again replace their archive.
    sys::WriteFileBytes(live, installed + "C");
    ArchiveFormTable("39", "01.01.05", "31.03.05");
    EXPECT_EQ(sys::ReadFileBytes(a), installed + "C");
    EXPECT_EQ(sys::ListDir(root.PathOf(Own("db\\39\\39"))).size(), 2u);
}
