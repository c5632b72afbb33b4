// Form No. 1 over a small district counted by hand: every figure of the page
// and of the five tables for the first quarter of 2007, the tables read back
// through the table layer and by an independent dBase reader, their period
// archives, and what a run does with missing or damaged input.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "common/folders.h"
#include "common/records.h"
#include "form1_district.h"
#include "platform/db/table.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/web/page_reader.h"
#include "tallyscope/reports/form1_counting.h"
#include "tallyscope/reports/form1_tables.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/table_archives.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;
using fixture::kNoDate;
using fixture::PatientPath;

namespace {

using Grid = std::vector<std::vector<std::string>>;

// The tables of a page: per table, its rows, each the texts of its cells
// without the "<b>" around them.
std::vector<Grid> PageTables(const Lines& page) {
    std::vector<Grid> tables;
    bool inTable = false;
    for (size_t i = 0; i < page.size(); ++i) {
        const std::string& line = page[i];
        if (line.rfind("<table width=\"100%\"  border", 0) == 0) {
            inTable = true;
            tables.emplace_back();
        } else if (line == "</table><br>") {
            inTable = false;
        } else if (inTable && line.rfind("<tr", 0) == 0) {
            tables.back().emplace_back();
        } else if (inTable && line.rfind("<td", 0) == 0 && i + 1 < page.size()) {
            std::string text = page[i + 1];
            if (text.rfind("<b>", 0) == 0 && text.size() >= 7) text = text.substr(3, text.size() - 7);
            tables.back().back().push_back(text);
        }
    }
    return tables;
}

// Row R of Table as numbers, leaving out its first Skip cells.
std::vector<int> Numbers(const Grid& table, size_t row, size_t skip) {
    std::vector<int> out;
    for (size_t i = skip; i < table.at(row).size(); ++i) out.push_back(sys::StrToInt(table[row][i]));
    return out;
}

// Every value field of every record (from field 2 on), through the table layer.
std::vector<std::vector<int>> TableValues(const std::string& path) {
    db::TTable t;
    t.DatabaseName = sys::ExtractFileDir(path);
    t.TableName = sys::ExtractFileName(path);
    t.ReadOnly = true;
    t.Open();
    std::vector<std::vector<int>> rows;
    for (t.First(); !t.Eof(); t.Next()) {
        rows.emplace_back();
        for (int f = 2; f < t.FieldCount(); ++f) rows.back().push_back(static_cast<int>(t.Fields(f).AsFloat()));
    }
    return rows;
}

// The same records as the independent reader sees them: the value fields
// from field 2 on, as whole numbers.
std::vector<std::vector<int>> DbfreadValues(const std::string& path) {
    const std::string command =
        std::string("'") + WB_DBF_PYTHON + "' '" + WB_DBF_READER + "' '" + sys::NativePath(path) + "' 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(p), 0) << out;
    std::vector<std::vector<int>> rows;
    const std::vector<std::string> lines = sys::SplitLines(out);
    for (size_t i = 2; i < lines.size(); ++i) {  // after the language driver and the fields
        sys::TStringList values;
        common::SplitString("|", lines[i] + "|", values);
        rows.emplace_back();
        for (int f = 2; f < values.Count(); ++f) rows.back().push_back(static_cast<int>(std::stod(values[f])));
    }
    return rows;
}

class Form1ReportTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        std::filesystem::remove_all(sys::NativePath(root.PathOf(PatientPath("0"))));
        fixture::WriteForm1District(root);
    }
    // Ticks Rows of the vp period table and presses "Создать документы".
    void Run(const std::vector<int>& rows) {
        InEditor("Форма №1 - ВОП", [&] {
            for (int r : rows) Form2->CheckListBox1.UserToggle(r);
            Form2->ToolButton1.UserClick();
        });
    }
    std::string Live(const std::string& table) const { return root.PathOf(Own("db\\" + table + "\\" + table + ".dbf")); }
};

// ------------------------------------------------------------------ expectations

// Section II: bands 1 to 8, then their sum; rows all, working, non-working.
// The boy of one (3) is in no band.
const std::vector<std::vector<int>> kContingent = {
    {1, 0, 0, 1, 1, 1, 1, 1, 6},
    {0, 0, 0, 0, 1, 1, 1, 0, 3},
    {1, 0, 0, 1, 0, 0, 0, 1, 3},
};

// Section III part I, columns 3 to 14, rows band 0 to 8.
const std::vector<std::vector<int>> kDispensary = {
    //3  4  5  6  7  8  9 10 11 12 13 14
    {3, 2, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0},  // total
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // under one
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0},  // 1: man of 57
    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 8: woman of 30, a card without its index date
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0},  // 4: woman of 55, card closed
};

// Section III part II, columns 15 to 25.
const std::vector<std::vector<int>> kCareEvents = {
    //15 16 17 18 19 20 21 22 23 24 25
    {2, 3, 2, 3, 3, 3, 1, 3, 1, 1, 1},  // total
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 2 has no preventive index
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},  // 3: one specialist
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 0, 0, 2, 0, 1, 0, 0, 0},  // 7
    {1, 2, 0, 2, 2, 1, 1, 1, 1, 0, 0},  // 1
    {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},  // 8
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 5 died before the period
    {1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1},  // 4
};

// Section IV: per class line 0 to 16, the eight columns; the totals row
// first, without the dental line, which is a part of the digestive one.
using ClassRows = std::vector<std::vector<int>>;
ClassRows WithTotals(const std::map<int, std::vector<int>>& rows) {
    ClassRows out(18, std::vector<int>(8, 0));
    for (const auto& [item, values] : rows) {
        out[static_cast<size_t>(item) + 1] = values;
        if (item == kForm1DentalItem) continue;
        for (size_t j = 0; j < 8; ++j) out[0][j] += values[j];
    }
    return out;
}
const ClassRows kDiseases = WithTotals({
    {0, {1, 0, 0, 0, 0, 0, 0, 0}},   // 2: A09
    {2, {0, 0, 0, 1, 0, 0, 0, 0}},   // 7: E10
    {8, {0, 0, 0, 0, 2, 0, 0, 1}},   // 1: I10; 8: i10; 4 at home: I21
    {9, {0, 0, 0, 0, 0, 1, 0, 0}},   // 1 at home: J06.9
    {10, {0, 1, 0, 0, 0, 0, 0, 0}},  // 3: K02, a dental code, digestive
    {11, {0, 1, 0, 0, 0, 0, 0, 0}},  // and in the dental line under it
});
const ClassRows kPrevention = WithTotals({
    {8, {0, 0, 0, 0, 1, 0, 0, 0}},   // 1: I11
    {10, {0, 1, 0, 0, 0, 0, 0, 0}},  // 3: K29
});
const ClassRows kOperations = WithTotals({
    {10, {0, 0, 0, 0, 1, 0, 0, 0}},  // 1: K35
    {16, {0, 0, 0, 0, 0, 0, 1, 0}},  // 5: S72
});

std::vector<std::vector<int>> Values(const Grid& table, size_t firstRow, size_t skip) {
    std::vector<std::vector<int>> rows;
    for (size_t r = firstRow; r < table.size(); ++r) rows.push_back(Numbers(table, r, skip));
    return rows;
}

}  // namespace

TEST_F(Form1ReportTest, EveryFigureOfThePageAndTheFiveTablesIsAsCountedByHand) {
    WritePeriods("vp", {"01.01.07", "01.05.07", "01.04.07"}, {"31.03.07", "31.05.07", "30.06.07"});
    Run({0, 2});
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    EXPECT_FALSE(root.FileExists("Base\\report_vp_1_.htm"));

    const Lines page = root.ReadLines("Base\\report_vp_0_.htm");
    const std::vector<Grid> tables = PageTables(page);
    ASSERT_EQ(tables.size(), 6u);

    // Section II.
    const Grid& contingent = tables[0];
    ASSERT_EQ(contingent.size(), 4u);
    EXPECT_EQ(contingent[0], (std::vector<std::string>{"№", "Категория контингента", "до 1 года", "2-6 лет",
                                                       "7-14 лет", "15-17 лет", "мужчины 18-59 лет",
                                                       "женщины 18-54 лет", "мужчины 60 лет и выше",
                                                       "женщины 55 лет и выше", "Итого"}));
    EXPECT_EQ(Values(contingent, 1, 2), kContingent);
    EXPECT_EQ(contingent[2][1], "Работающие");

    // Section III, part I: heading, number row, nine bands.
    const Grid& dispensary = tables[1];
    ASSERT_EQ(dispensary.size(), 11u);
    EXPECT_EQ(Numbers(dispensary, 1, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(Values(dispensary, 2, 2), kDispensary);
    EXPECT_EQ(dispensary[9][0], "08");
    EXPECT_EQ(dispensary[7][1], "Взрослые трудоспосбный возраст. Мужчины");

    // Section III, part II.
    const Grid& care = tables[2];
    ASSERT_EQ(care.size(), 11u);
    EXPECT_EQ(Numbers(care, 1, 2), (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(Values(care, 2, 2), kCareEvents);
    EXPECT_EQ(care[10][1], "Взрослое нетрудоспособное население. Женщины");

    // Section IV: the totals row "1", then the 17 class lines numbered 2 to 18.
    for (size_t k = 0; k < 3; ++k) {
        const Grid& classes = tables[3 + k];
        ASSERT_EQ(classes.size(), 19u);
        EXPECT_EQ(classes[1][0], "1");
        EXPECT_EQ(classes[1][1], "Итого");
        for (int i = 0; i < kForm1Classes; ++i) {
            EXPECT_EQ(classes[static_cast<size_t>(i) + 2][0], sys::IntToStr(i + 2));
            EXPECT_EQ(classes[static_cast<size_t>(i) + 2][1], Form1ClassTitles()[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(Values(classes, 1, 2), (k == 0 ? kDiseases : k == 1 ? kPrevention : kOperations)) << "part " << k;
    }

    // The tables of the same period, through the table layer and by dbfread,
    // live (the last period written) in the archive of the first quarter.
    const std::string archived[] = {"1_1", "1_2", "1_3", "1_4", "1_5"};
    for (const auto& read : {TableValues, DbfreadValues}) {
        std::vector<std::vector<int>> t[5];
        for (int k = 0; k < 5; ++k) {
            const std::string path = PeriodArchivePath(archived[k] == "1_3" ? "1_3.dbf" : archived[k], "01.01.07", "31.03.07");
            ASSERT_TRUE(sys::FileExists(path)) << path;
            t[k] = read(path);
        }
        EXPECT_EQ(t[0], kContingent);
        std::vector<std::vector<int>> health;
        for (size_t r = 0; r < 9; ++r) {
            health.push_back(kDispensary[r]);
            health.back().insert(health.back().end(), kCareEvents[r].begin(), kCareEvents[r].end());
        }
        EXPECT_EQ(t[1], health);
        EXPECT_EQ(t[2], kDiseases);
        EXPECT_EQ(t[3], kPrevention);
        EXPECT_EQ(t[4], kOperations);
    }
    // The names of the archives, and each one a copy of the live file it was.
    EXPECT_TRUE(root.FileExists(Own("db\\1_1\\1_1\\11_01_01_07_31_03_07_.dbf")));
    EXPECT_TRUE(root.FileExists(Own("db\\1_3\\1_3\\13_01_04_07_30_06_07_.dbf")));
    for (const std::string& table : archived)
        EXPECT_EQ(sys::ReadFileBytes(Live(table)),
                  sys::ReadFileBytes(PeriodArchivePath(table == "1_3" ? "1_3.dbf" : table, "01.04.07", "30.06.07")));

    // The second quarter, counted apart: 1's ambulatory visit of 05.04.07,
    // 5's of 01.04.07; nobody died in it.
    const std::vector<std::vector<int>> diseases = TableValues(Live("1_3"));
    EXPECT_EQ(diseases[0], (std::vector<int>{0, 0, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(diseases[9][6], 1);   // I10, class line 8
    EXPECT_EQ(diseases[10][4], 1);  // J06, class line 9
    const std::vector<std::vector<int>> health = TableValues(Live("1_2"));
    EXPECT_EQ(health[0][24 - 3], 0);               // deaths
    EXPECT_EQ(health[0][22 - 3], 3);               // disabled, whatever the period
    EXPECT_EQ(health[0][16 - 3], 1);               // 1's analysis
    EXPECT_EQ(TableValues(Live("1_1"))[0], (std::vector<int>{1, 0, 0, 1, 1, 1, 1, 1, 6}));  // 3, of one, in none

    // The kind's node shows the index page, whose links open the pages; a
    // clean run adds no note of skipped records.
    ClickNode("Форма №1 - ВОП");
    web::PageReader reader(Form1->WebBrowser1);
    EXPECT_EQ(reader.Text().find("При последнем расчете"), std::string::npos);
    ASSERT_TRUE(reader.ClickHref("report_vp_0_.htm"));
    EXPECT_TRUE(web::SameUrl(Form1->WebBrowser1.LocationURL(), PeriodReportPagePath("vp", 0)));
    EXPECT_NE(reader.Text().find("СВЕДЕНИЯ О ДЕЯТЕЛЬНОСТИ ВРАЧА ОБЩЕЙ (СЕМЕЙНОЙ) ПРАКТИКИ"), std::string::npos);
}

TEST_F(Form1ReportTest, ThePageFollowsTheFormsMarkup) {
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    Run({0});
    const Lines page = root.ReadLines("Base\\report_vp_0_.htm");
    ASSERT_GT(page.size(), 40u);
    EXPECT_EQ(page[0], "<htm>");
    EXPECT_EQ(page[9], "<div align=\"center\"><a href=\"report_vp_0_.htm\" target=\"_blank\"><b>" +
                           InstitutionNameLine() + "</b></a></div>");
    EXPECT_EQ(page[12],
              "Отчет по \"Сведения о деятельности врача общей практики(форма №1-ВОП)\" 01.01.07 - 31.03.07 <br>");
    EXPECT_EQ(page[14], "Дата состовления отчета: 5.3.2007");
    EXPECT_EQ(page[17], "<b>Список таблиц</b><br>");
    EXPECT_EQ(page[18], "<a href=\"#cont1\">II. Прикрепившейся контингент</b></a><br>");
    EXPECT_EQ(page.back(), "</htm>");
    auto after = [&](const std::string& line) {
        const auto it = std::find(page.begin(), page.end(), line);
        EXPECT_NE(it, page.end()) << line;
        return it == page.end() ? page.end() : it + 1;
    };
    EXPECT_EQ(*after("и социального развития РФ<br>"), "</div>");
    EXPECT_EQ(*after("от 17.01.2005 № 84<br>"), "</div>");
    EXPECT_EQ(*after("СВЕДЕНИЯ О ДЕЯТЕЛЬНОСТИ ВРАЧА ОБЩЕЙ (СЕМЕЙНОЙ) ПРАКТИКИ"), "</h1></div>");
    // The number row of section III part I with its odd cell tags.
    auto numberRow = after("Из числа нуждавшихся получили лечение - столбцы 10, 11, 12, 13, 14.<br>");
    ASSERT_NE(numberRow, page.end());
    const auto row = std::find(numberRow, page.end(), "<tr>");
    const Lines tags = {"<td width=\"3%\" valign=\"top\" bgcolor=\"#EEEEEE\">",
                        "<td width=\"10%\" valign=\"top\"  bgcolor=\"#EEEEEE\">",
                        "<td width=\"5%\" valign=\"top\">",
                        "<td width=\"5%\" valign=\"top\"  >",
                        "<td width=\"5%\" valign=\"top\"  bgcolor=\"#EEEEEE\">",
                        "<td width=\"5%\" valign=\"top\" bgcolor=\"#EEEEEE\">",
                        "<td width=\"5%\" valign=\"top\" bgcolor=\"#EEEEEE\">",
                        "<td width=\"5%\" valign=\"top\" bgcolor=\"#EEEEEE\">",
                        "<td width=\"5%\" valign=\"top\"  bgcolor=\"#EEEEEE\">",
                        "<td width=\"5%\" valign=\"top\" >",
                        "<td width=\"5%\" valign=\"top\"  >",
                        "<td width=\"5%\" valign=\"top\"  >",
                        "<td width=\"5%\" valign=\"top\"  >",
                        "<td width=\"5%\" valign=\"top\" >"};
    for (size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(*(row + 1 + 3 * static_cast<long>(i)), tags[i]) << "column " << i + 1;
        EXPECT_EQ(*(row + 2 + 3 * static_cast<long>(i)), "<b>" + sys::IntToStr(static_cast<int>(i) + 1) + "</b>");
        EXPECT_EQ(*(row + 3 + 3 * static_cast<long>(i)), "</td>");
    }
    EXPECT_EQ(*(row + 1 + 3 * static_cast<long>(tags.size())), "</tr>");
    EXPECT_NE(std::find(page.begin(), page.end(),
                        "<a name=\"cont4\"><b>IV. Медицинская помощь, оказанная врачами общей практики (семейными "
                        "врачами)</b><br>"),
              page.end());
    EXPECT_EQ(*after("<br><a name=\"cont6\"><a href=\"#cont0\"><b>Оперативное вмешательство</b></a><br><br>"),
              "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">");
}

TEST_F(Form1ReportTest, APeriodWithNothingInItStillCountsTheContingentTheOpenCardsAndTheDisabled) {
    WritePeriods("vp", {"01.01.90", "01.01.08"}, {"31.12.90", "31.12.08"});
    Run({0, 1});
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const std::vector<Grid> tables = PageTables(root.ReadLines("Base\\report_vp_" + std::to_string(n) + "_.htm"));
        ASSERT_EQ(tables.size(), 6u);
        // Those born by its end: in 1990 1, 4, 5 and 8, nobody born later
        // (2, 3 and the disabled girl 7), not even in a total; in 2008 all
        // but 2, then of one (in no column).
        EXPECT_EQ(tables[0][1].back(), n == 0 ? "4" : "6");
        // The open cards of 1 and 8 (two) once taken on: none yet in 1990.
        EXPECT_EQ(tables[1][2][2], n == 0 ? "0" : "3");
        // Of the care events only the disabled (column 22): 1 and 4, and 7
        // once born.
        for (size_t c = 2; c < tables[2][2].size(); ++c)
            EXPECT_EQ(tables[2][2][c], c == 9 ? (n == 0 ? "2" : "3") : "0") << c;
        for (size_t k = 3; k < 6; ++k)
            for (size_t r = 1; r < tables[k].size(); ++r)
                for (size_t c = 2; c < tables[k][r].size(); ++c) EXPECT_EQ(tables[k][r][c], "0");
    }
    EXPECT_EQ(TableValues(Live("1_5"))[0], std::vector<int>(8, 0));
}

// Statistics files of an older version: the form reads lines 13 (death), 14
// (disablement) and 21 (died at home) of them, and a file that lacks a line
// leaves out only the figures of that line. Card 1's of 6 lines loses his
// disablement in the period (column 23), card 4's of 13 her death at home
// (columns 24 and 25); both stay disabled (column 22) and everything else.
TEST_F(Form1ReportTest, AShortStatisticsFileLeavesOutOnlyTheFiguresOfItsMissingLines) {
    for (const auto& [card, lines] : {std::pair{"1", 6}, std::pair{"4", 13}}) {
        const Lines whole = root.ReadLines(PatientPath(card, "ambcart2.txt"));
        root.WriteLines(PatientPath(card, "ambcart2.txt"), Lines(whole.begin(), whole.begin() + lines));
    }
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    Run({0});
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const std::vector<Grid> tables = PageTables(root.ReadLines("Base\\report_vp_0_.htm"));
    ASSERT_EQ(tables.size(), 6u);
    EXPECT_EQ(Values(tables[0], 1, 2), kContingent);
    EXPECT_EQ(Values(tables[1], 2, 2), kDispensary);
    std::vector<std::vector<int>> care = kCareEvents;
    care[0][8] = care[5][8] = 0;                      // 1's disablement
    care[0][9] = care[0][10] = care[8][9] = care[8][10] = 0;  // 4's death at home
    EXPECT_EQ(Values(tables[2], 2, 2), care);
    EXPECT_EQ(root.ReadFile("Base\\anal_report_vp_.htm").find("ambcart2.txt"), std::string::npos);
}

TEST_F(Form1ReportTest, WithOneLiveTableMissingThePageIsWrittenAndNoTableNorArchive) {
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    const std::string before = sys::ReadFileBytes(Live("1_1"));
    ASSERT_TRUE(sys::DeleteFile(Live("1_4")));
    Run({0});
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    EXPECT_TRUE(root.FileExists("Base\\report_vp_0_.htm"));
    EXPECT_EQ(sys::ReadFileBytes(Live("1_1")), before);
    EXPECT_FALSE(root.DirectoryExists(Own("db\\1_1\\1_1")));
}

TEST_F(Form1ReportTest, ALiveTableShorterThanTheFormIsRefusedBeforeAnyTableIsWritten) {
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    {
        db::TTable t;
        t.DatabaseName = sys::ExtractFileDir(Live("1_5"));
        t.TableName = "1_5.dbf";
        t.Open();
        t.Last();
        t.Delete();
        t.Close();
    }
    const std::string before = sys::ReadFileBytes(Live("1_1"));
    Run({0});
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0], "В таблице " + common::ShownPath(Live("1_5")) +
                                    " строк 17 вместо 18: таблицы формы №1 не записаны. Восстановите таблицу из "
                                    "установки программы.");
    EXPECT_EQ(sys::ReadFileBytes(Live("1_1")), before);
    EXPECT_TRUE(root.FileExists("Base\\report_vp_0_.htm"));
    EXPECT_FALSE(Form3->Visible());
}

namespace {

std::vector<std::pair<std::string, std::string>>* g_steps = nullptr;
void NoteStep(const char* step, const std::string& native) { g_steps->emplace_back(step, native); }

}  // namespace

// Each live table is written whole beside itself, synced, renamed into
// place and its folder synced after, as every durable file is: never in
// place, so a stop or a power cut leaves it as it was or as written. One
// damaged beforehand (emptied, here) is written afresh from the installed
// rows with the period's figures.
TEST_F(Form1ReportTest, TheLiveTablesAreReplacedWholeAndSyncedAndADamagedOneWrittenAfresh) {
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    Run({0});
    ASSERT_TRUE(host.Errors().empty()) << host.LastMessage();
    std::map<std::string, std::vector<std::vector<int>>> made;
    for (const char* t : kForm1Tables) made[t] = DbfreadValues(LiveTablePath(t));
    sys::WriteFileBytes(Live("1_2"), "");

    std::vector<std::pair<std::string, std::string>> steps;
    g_steps = &steps;
    sys::testing::SetFileStepTrace(NoteStep);
    Run({0});
    sys::testing::SetFileStepTrace(nullptr);
    ASSERT_TRUE(host.Errors().empty()) << host.LastMessage();
    for (const char* t : kForm1Tables) {
        SCOPED_TRACE(t);
        const std::string live = sys::NativePath(LiveTablePath(t));
        const std::string folder = live.substr(0, live.rfind('/'));
        const std::string temporary = folder + "/." + live.substr(folder.size() + 1) + ".";
        auto step = [&](const std::string& what, auto is, size_t from) {
            for (size_t i = from; i < steps.size(); ++i)
                if (steps[i].first == what && is(steps[i].second)) return i;
            return steps.size();
        };
        auto ofLive = [&](const std::string& path) { return path.rfind(temporary, 0) == 0; };
        const size_t synced = step("sync", ofLive, 0);
        const size_t renamed = step("rename", ofLive, synced);
        ASSERT_LT(renamed, steps.size());
        EXPECT_LT(step("sync", [&](const std::string& path) { return path == folder; }, renamed), steps.size());
        EXPECT_EQ(DbfreadValues(LiveTablePath(t)), made[t]);
        EXPECT_EQ(sys::ReadFileBytes(LiveTablePath(t)), sys::ReadFileBytes(PeriodArchivePath(t, "01.01.07", "31.03.07")));
    }
}

TEST_F(Form1ReportTest, APeriodWithoutItsEndDateIsNamedByItsListLineAndNoTableIsWritten) {
    WritePeriods("vp", {"01.01.07", "01.04.07"}, {"31.03.07"});
    const std::string before = sys::ReadFileBytes(Live("1_1"));
    Run({0, 1});
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0],
              "Период 2: дата конца \"\" не является датой (stat_all\\tallyscope\\Base\\vp\\1.txt, строка 2)");
    EXPECT_EQ(sys::ReadFileBytes(Live("1_1")), before);
    EXPECT_FALSE(root.FileExists("Base\\report_vp_0_.htm"));
    EXPECT_FALSE(Form3->Visible());
}

TEST_F(Form1ReportTest, AnEmptyPeriodTableRewritesTheIndexPageAndAsksForDates) {
    Run({});
    EXPECT_EQ(host.LastMessage(), "Вставьте даты в список");
    const Lines index = root.ReadLines("Base\\anal_report_vp_.htm");
    EXPECT_NE(std::find(index.begin(), index.end(), "Отчетов нет"), index.end());
}

TEST_F(Form1ReportTest, DamagedRecordsAreSkippedAndNamedAndTheRestCounts) {
    using namespace fixture;
    WriteCard(root, "9", "Мужской", "31.02.80");  // no such day
    WriteStatExtra(root, "9");
    WriteVisitIndexes(root, "9", {});
    WriteIndex(root, "8", 8, {{"01.06.06", "2006\\8\\0"}, {"02.06.06", "2006\\8\\1"}});
    fixture::WriteControlCard(root, "8", "2006\\8\\1", "02.06.06", kNoDate, "1x.01.07&20.01.07&лечебно-профилактические&@");
    WriteStatExtra(root, "5", {{common::statextra::kDeath, "10.13.06"}});
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    Run({0});
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const std::vector<Grid> tables = PageTables(root.ReadLines("Base\\report_vp_0_.htm"));
    ASSERT_EQ(tables.size(), 6u);
    EXPECT_EQ(tables[0][1].back(), "6");  // 9, without an age, in no band of them
    EXPECT_EQ(tables[1][2][2], "3");      // 8's second open card counts; its activity not
    EXPECT_EQ(tables[1][2][4], "1");
    const Lines index = root.ReadLines("Base\\anal_report_vp_.htm");
    for (const char* note :
         {"<li>Client\\Patient\\9\\ambcart.txt: дата рождения &quot;31.02.80&quot; не читается</li>",
          "<li>Client\\Patient\\8\\2006\\8\\1\\d.txt: дата &quot;1x.01.07&quot; не читается</li>",
          "<li>Client\\Patient\\5\\ambcart2.txt: дата &quot;10.13.06&quot; не читается</li>"})
        EXPECT_NE(std::find(index.begin(), index.end(), note), index.end()) << note;
}

// ------------------------------------------------------------------ units

TEST(Form1Counting, SectionTwoHasNoBandForAOneYearOld) {
    EXPECT_EQ(ContingentBand(0, kMan), bandUnderOne);
    EXPECT_EQ(ContingentBand(1, kMan), -1);
    EXPECT_EQ(ContingentBand(1, kWoman), -1);
    EXPECT_EQ(ContingentBand(2, kWoman), bandOneToSix);
    EXPECT_EQ(ContingentBand(6, kMan), bandOneToSix);
    EXPECT_EQ(ContingentBand(60, kMan), bandMen60Up);
    EXPECT_EQ(ContingentBand(-1, kMan), -1);
    // Sections III and IV keep the one-year-old among ages 1 to 6.
    EXPECT_EQ(AgeSexBand(1, kMan), bandOneToSix);
    EXPECT_EQ(Form1Column(1, kMan), colOneToSix);
}

TEST(Form1Counting, ListItemsAreCountedAsTheRecordsAreSplitLeavingOutBlankOnes) {
    const struct {
        const char* line;
        char sep;
        int count;
    } cases[] = {
        {"", '@', 0},
        {" ", '@', 0},  // an order line with nothing ordered
        {"Общий анализ крови@ ", '@', 1},
        {"Общий анализ крови@Глюкоза@ ", '@', 2},
        {"Общий анализ крови@@ ", '@', 1},
        {"0^", '^', 1},
        {"0^2^11^", '^', 3},
        {"0^2", '^', 1},  // a last item without its separator loses a character
        {"0^22", '^', 2},
        {"Массаж&Ингаляция&", '&', 2},
        {"Массаж&", '@', 1},  // no separator at all: one item, shortened
    };
    for (const auto& c : cases) EXPECT_EQ(CountListItems(c.line, c.sep), c.count) << c.line;
}

TEST(Form1Counting, CodesFindTheirClassLineByTheTablesAndDentalCodesTheDentalLineToo) {
    testsupport::DataRoot root;
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    TIcdCodeTable codes;
    codes.Load(IcdTableFolder());
    TForm1ClassLookup lookup;
    lookup.Build(codes);
    EXPECT_EQ(lookup.ItemOf("A09"), 0);
    EXPECT_EQ(lookup.ItemOf("i10"), 8);
    EXPECT_EQ(lookup.ItemOf("K29"), 10);
    EXPECT_FALSE(lookup.Dental("K29"));
    // Dental codes: the digestive line, and the dental line under it.
    for (const char* code : {"K02", "k12"}) {
        EXPECT_EQ(lookup.ItemOf(code), kForm1DigestiveItem) << code;
        EXPECT_TRUE(lookup.Dental(code)) << code;
    }
    EXPECT_FALSE(lookup.Dental("XYZ"));
    EXPECT_EQ(lookup.ItemOf("M54"), 12);
    EXPECT_EQ(lookup.ItemOf("S72"), 16);
    EXPECT_EQ(lookup.ItemOf("O80"), -1);  // a class the form has no line for
    EXPECT_EQ(lookup.ItemOf("Z00"), -1);
    EXPECT_EQ(lookup.ItemOf("XYZ"), -1);
    EXPECT_EQ(lookup.ItemOf(""), -1);
    // Every class line of the form but the dental one is an installed class title.
    sys::TStringList classes;
    classes.LoadFromFile(IcdClassListPath());
    for (int i = 0; i < kForm1Classes; ++i)
        EXPECT_EQ(classes.IndexOf(Form1ClassTitles()[static_cast<size_t>(i)]) >= 0, i != kForm1DentalItem) << i;
    sys::SetExecutableFolderForTests("");
}
