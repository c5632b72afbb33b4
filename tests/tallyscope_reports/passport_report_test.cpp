// The district passport 030 over the fixture district of two periods: every
// cell of part II on the page and in table "30" (read back through the table
// layer and by an independent reader), part I from the district data, the
// period archives, the trace file, and the rules of rows and columns.
#include <array>
#include <map>

#include "official_forms_fixture.h"
#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/reports/cell_maps.h"
#include "tallyscope/reports/passport_count.h"
#include "tallyscope/reports/passport_report.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

using Values = std::array<int, kForm30Columns>;
using Expected = std::map<int, Values>;  // form line (1..76) -> the eight columns; other lines 0

// Columns: all, federal, regional, municipal, disabled, group I, II, III.
// Period 1 (01.01.06 - 31.03.06) counts cards 1, 2, 3, 4, 6 and 11, and card
// 10, whose birth date does not read, in the lines of no age (1 and 3); card
// 12 is not yet born at its end.
const Expected kFirst = {
    {1, {7, 1, 1, 1, 2, 0, 1, 0}},  {2, {3, 1, 1, 0, 1, 0, 0, 0}},  {3, {4, 0, 0, 1, 1, 0, 1, 0}},
    {4, {1, 0, 1, 0, 0, 0, 0, 0}},  {5, {1, 0, 1, 0, 0, 0, 0, 0}},  {13, {1, 0, 0, 0, 1, 0, 0, 0}},
    {14, {1, 0, 0, 0, 1, 0, 0, 0}}, {16, {1, 0, 0, 1, 0, 0, 0, 0}}, {18, {1, 0, 0, 1, 0, 0, 0, 0}},
    {19, {3, 1, 0, 0, 1, 0, 1, 0}}, {20, {1, 1, 0, 0, 0, 0, 0, 0}}, {21, {2, 0, 0, 0, 1, 0, 1, 0}},
    {22, {2, 1, 0, 0, 0, 0, 0, 0}}, {23, {1, 1, 0, 0, 0, 0, 0, 0}}, {24, {1, 0, 0, 0, 0, 0, 0, 0}},
    {25, {1, 0, 0, 0, 1, 0, 1, 0}}, {27, {1, 0, 0, 0, 1, 0, 1, 0}}, {28, {1, 1, 0, 0, 0, 0, 0, 0}},
    {29, {1, 1, 0, 0, 0, 0, 0, 0}}, {31, {2, 0, 0, 0, 1, 0, 1, 0}}, {33, {2, 0, 0, 0, 1, 0, 1, 0}},
    {34, {1, 0, 0, 0, 1, 0, 1, 0}}, {36, {1, 0, 0, 0, 1, 0, 1, 0}}, {40, {1, 0, 1, 0, 0, 0, 0, 0}},
    {41, {1, 0, 0, 1, 0, 0, 0, 0}}, {43, {1, 0, 0, 1, 0, 0, 0, 0}}, {44, {1, 0, 0, 1, 0, 0, 0, 0}},
    {46, {1, 0, 0, 1, 0, 0, 0, 0}}, {47, {2, 1, 0, 0, 1, 0, 0, 0}}, {48, {2, 1, 0, 0, 1, 0, 0, 0}},
    {50, {1, 0, 0, 0, 1, 0, 0, 0}}, {51, {1, 0, 0, 0, 1, 0, 0, 0}}, {53, {1, 0, 0, 0, 0, 0, 0, 0}},
    {55, {1, 0, 0, 0, 0, 0, 0, 0}}, {65, {1, 0, 0, 0, 1, 0, 1, 0}}, {67, {1, 0, 0, 0, 1, 0, 1, 0}},
    {71, {2, 1, 0, 0, 1, 0, 0, 0}}, {72, {2, 1, 0, 0, 1, 0, 0, 0}}, {74, {1, 0, 0, 0, 1, 0, 0, 0}},
    {75, {1, 0, 0, 0, 1, 0, 0, 0}},
};
// Period 2 (01.04.06 - 30.06.06) adds card 5 and card 12, born in it; card 3
// is 1, card 4 18 and card 6 55.
const Expected kSecond = {
    {1, {9, 1, 1, 1, 3, 0, 1, 1}},  {2, {4, 1, 1, 0, 2, 0, 0, 1}},  {3, {5, 0, 0, 1, 1, 0, 1, 0}},
    {4, {1, 0, 0, 0, 0, 0, 0, 0}},  {6, {1, 0, 0, 0, 0, 0, 0, 0}},  {7, {1, 0, 1, 0, 0, 0, 0, 0}},  {8, {1, 0, 1, 0, 0, 0, 0, 0}},  {13, {1, 0, 0, 0, 1, 0, 0, 0}},
    {14, {1, 0, 0, 0, 1, 0, 0, 0}}, {19, {5, 1, 0, 1, 2, 0, 1, 1}}, {20, {2, 1, 0, 0, 1, 0, 0, 1}},
    {21, {3, 0, 0, 1, 1, 0, 1, 0}}, {22, {2, 1, 0, 1, 0, 0, 0, 0}}, {23, {1, 1, 0, 0, 0, 0, 0, 0}},
    {24, {1, 0, 0, 1, 0, 0, 0, 0}}, {25, {3, 0, 0, 0, 2, 0, 1, 1}}, {26, {1, 0, 0, 0, 1, 0, 0, 1}},
    {27, {2, 0, 0, 0, 1, 0, 1, 0}}, {28, {2, 1, 0, 1, 0, 0, 0, 0}}, {29, {1, 1, 0, 0, 0, 0, 0, 0}},
    {30, {1, 0, 0, 1, 0, 0, 0, 0}}, {31, {3, 0, 0, 0, 2, 0, 1, 1}}, {32, {1, 0, 0, 0, 1, 0, 0, 1}},
    {33, {2, 0, 0, 0, 1, 0, 1, 0}}, {34, {1, 0, 0, 0, 1, 0, 1, 0}}, {36, {1, 0, 0, 0, 1, 0, 1, 0}},
    {37, {1, 0, 0, 0, 1, 0, 0, 1}}, {38, {1, 0, 0, 0, 1, 0, 0, 1}}, {40, {1, 0, 1, 0, 0, 0, 0, 0}},
    {41, {1, 0, 0, 1, 0, 0, 0, 0}}, {43, {1, 0, 0, 1, 0, 0, 0, 0}}, {47, {2, 1, 0, 0, 1, 0, 0, 0}},
    {48, {2, 1, 0, 0, 1, 0, 0, 0}}, {50, {1, 0, 0, 0, 1, 0, 0, 0}}, {51, {1, 0, 0, 0, 1, 0, 0, 0}},
    {53, {1, 0, 0, 0, 0, 0, 0, 0}}, {55, {1, 0, 0, 0, 0, 0, 0, 0}}, {59, {1, 0, 0, 0, 1, 0, 0, 1}},
    {60, {1, 0, 0, 0, 1, 0, 0, 1}}, {65, {1, 0, 0, 0, 1, 0, 1, 0}}, {67, {1, 0, 0, 0, 1, 0, 1, 0}},
    {71, {2, 1, 0, 0, 1, 0, 0, 0}}, {72, {2, 1, 0, 0, 1, 0, 0, 0}}, {74, {1, 0, 0, 0, 1, 0, 0, 0}},
    {75, {1, 0, 0, 0, 1, 0, 0, 0}},
};

Values ExpectedLine(const Expected& expected, int line) {
    const auto it = expected.find(line);
    return it == expected.end() ? Values{} : it->second;
}

const char* const kNumberCell = "<td width=\"3%\" valign=\"top\" bgcolor=\"#EEEEEE\">";

// The 76 rows of part II as the page prints them: number, label, eight values.
struct PageRow {
    std::string number, label;
    Values values{};
};
std::vector<PageRow> PartTwo(const Lines& page) {
    std::vector<PageRow> rows;
    auto bold = [](const std::string& s) {
        EXPECT_EQ(s.substr(0, 3), "<b>");
        return s.size() >= 7 ? s.substr(3, s.size() - 7) : s;
    };
    for (size_t i = 0; i < page.size(); ++i) {
        if (page[i] != kNumberCell) continue;
        PageRow row;
        row.number = bold(page[i + 1]);
        row.label = bold(page[i + 4]);
        for (int k = 0; k < kForm30Columns; ++k) row.values[static_cast<size_t>(k)] = sys::StrToInt(bold(page[i + 7 + 3 * k]));
        rows.push_back(row);
    }
    return rows;
}

// The table's records as numbers: line -> the eight value fields.
std::vector<Values> TableValues(const std::vector<std::string>& records) {
    std::vector<Values> out;
    for (const std::string& record : records) {
        sys::TStringList fields;
        common::SplitString("|", record + "|", fields);
        Values v{};
        for (int k = 0; k < kForm30Columns; ++k)
            v[static_cast<size_t>(k)] = sys::StrToInt(fields[k + 2]);
        out.push_back(v);
    }
    return out;
}

class PassportTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        fixture::WritePassportDistrict(root);
        WritePeriods("po", {"01.01.06", "01.04.06", "01.07.06"}, {"31.03.06", "30.06.06", "30.09.06"});
    }
    void Run(std::initializer_list<int> ticked = {0, 1}) {
        InEditor("Паспорт участка 0/30у - ВОП", [&] {
            for (int row : ticked) Form2->CheckListBox1.UserToggle(row);
            Form2->ToolButton1.UserClick();
        });
    }
    std::string Live() const { return root.PathOf(Own("db\\30.dbf")); }
};

}  // namespace

TEST_F(PassportTest, EveryCellOfTwoPeriodsOnThePagesInTheTableAndItsArchives) {
    Run();
    EXPECT_TRUE(host.Errors().empty());
    EXPECT_TRUE(host.Messages().empty());
    const std::vector<std::string>& labels = PassportRowLabels();
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        const Expected& expected = n == 0 ? kFirst : kSecond;
        const std::vector<PageRow> rows = PartTwo(root.ReadLines("Base\\report_po_" + std::to_string(n) + "_.htm"));
        ASSERT_EQ(rows.size(), 76u);
        for (int line = 1; line <= 76; ++line) {
            const PageRow& row = rows[static_cast<size_t>(line - 1)];
            EXPECT_EQ(row.number, std::to_string(line));
            EXPECT_EQ(row.label, labels[static_cast<size_t>(line - 1)]);
            EXPECT_EQ(row.values, ExpectedLine(expected, line)) << "line " << line;
        }
    }
    EXPECT_FALSE(root.FileExists("Base\\report_po_2_.htm"));  // not ticked

    // The live table holds the last period; each period's archive its own.
    const std::string first = root.PathOf(Own("db\\30\\30_01_01_06_31_03_06_.dbf"));
    const std::string second = root.PathOf(Own("db\\30\\30_01_04_06_30_06_06_.dbf"));
    EXPECT_EQ(sys::ReadFileBytes(second), sys::ReadFileBytes(Live()));
    for (const auto& [path, expected] : {std::pair{Live(), &kSecond}, std::pair{first, &kFirst}}) {
        SCOPED_TRACE(path);
        const std::vector<std::string> records = fixture::TableRecords(path);
        ASSERT_EQ(records.size(), 76u);
        const std::vector<Values> values = TableValues(records);
        for (int line = 1; line <= 76; ++line)
            EXPECT_EQ(values[static_cast<size_t>(line - 1)], ExpectedLine(*expected, line)) << "line " << line;
        // Number and name stay as installed.
        EXPECT_EQ(records[0].substr(0, records[0].find('|', 2)), "1|Всего");
        EXPECT_EQ(records[75].substr(0, 3), "76|");

        // The same figures through an independent dBase reader.
        const Lines read = fixture::DbfreadLines(path);
        ASSERT_EQ(read.size(), 78u) << (read.empty() ? "" : read.back());
        EXPECT_EQ(read[0], "ldid 201");
        for (int line = 1; line <= 76; ++line) {
            sys::TStringList fields;
            common::SplitString("|", read[static_cast<size_t>(line + 1)] + "|", fields);
            EXPECT_EQ(fields[0], std::to_string(line) + ".0");
            const Values v = ExpectedLine(*expected, line);
            for (int k = 0; k < kForm30Columns; ++k)
                EXPECT_EQ(fields[k + 2], std::to_string(v[static_cast<size_t>(k)]) + ".0") << "line " << line;
        }
    }

    // The trace names the last card read; card 10's age could not be
    // counted, and the index page says so.
    EXPECT_EQ(root.ReadLines(Own("rep.txt")),
              Lines{root.PathOf("Client\\Patient\\8") + "   Пациент8"});
    const std::string index = root.ReadFile("Base\\anal_report_po_.htm");
    EXPECT_NE(index.find("Client\\Patient\\10\\ambcart.txt: дата рождения &quot;31.02.80&quot; не читается"), std::string::npos);
    for (const char* link : {"report_po_0_.htm", "report_po_1_.htm", "report_po_2_.htm"})
        EXPECT_NE(index.find(link), std::string::npos) << link;
    EXPECT_EQ(PeriodBegin, "01.04.06");
    EXPECT_FALSE(Form3->Visible());
}

TEST_F(PassportTest, PageHeadDistrictDataAndTheSixtyAndOverRow) {
    root.WriteLines("Base\\vop_part.txt", {"городская местность", "ул. Ленина, 5", "да", "12", "процедурная",
                                           "ЭКГ тонометр", "1", "6"});
    Run({1});
    const Lines page = root.ReadLines("Base\\report_po_1_.htm");
    ASSERT_GT(page.size(), 40u);
    EXPECT_EQ(page[0], "<htm>");
    EXPECT_EQ(page[9], "<div align=\"center\"><a href=\"report_po_1_.htm\" target=\"_blank\"><b>" + InstitutionNameLine() +
                           "</b></a></div>");
    EXPECT_EQ(page[12], "Отчет по \"Паспорт участка (форма 0/30у - ВОП)\" 01.04.06 - 30.06.06 <br>");
    EXPECT_EQ(page[14], "Дата состовления отчета: 5.3.2007");
    EXPECT_EQ(page.back(), "</htm>");
    auto from = [&](const std::string& line) {
        const auto it = std::find(page.begin(), page.end(), line);
        EXPECT_NE(it, page.end()) << line;
        return Lines(it, it + std::min<std::ptrdiff_t>(40, page.end() - it));
    };
    const Lines ministry = from("Министерство здравоохранения <br>");
    EXPECT_EQ(ministry[1], "и социального развития РФ<br>");
    EXPECT_EQ(ministry[9], "Форма № 030/у - ВОП<br>");
    const Lines partOne = from("<b>I. Характеристика врачебного участка</b>");
    const Lines expected = {"<b>I. Характеристика врачебного участка</b>", "<table width=\"100%\">",
                            "<tr>", "<td width=\"30%\" valign=\"top\">", "<b>Местонахождение</b>", "</td>",
                            "<td width=\"70%\" valign=\"top\">", "городская местность ул. Ленина, 5", "</td>", "</tr>",
                            "<tr>", "<td width=\"30%\" valign=\"top\">", "<b>Наличие транспорта</b>", "</td>",
                            "<td width=\"70%\" valign=\"top\">", "да", "</td>", "</tr>",
                            "<tr>", "<td width=\"30%\" valign=\"top\">", "<b>Рабочие площади</b>", "</td>",
                            "<td width=\"70%\" valign=\"top\">", "кабинет: 12", "<br>другие помещения: процедурная",
                            "</td>", "</tr>",
                            "<tr>", "<td width=\"30%\" valign=\"top\">", "<b>Оснащенность</b>", "</td>",
                            "<td width=\"70%\" valign=\"top\">", "ЭКГ тонометр", "</td>", "</tr>",
                            "<tr>", "<td width=\"30%\" valign=\"top\">", "<b>Дневной стационар</b>", "</td>",
                            "<td width=\"70%\" valign=\"top\">"};
    EXPECT_EQ(partOne, expected);
    EXPECT_EQ(from("<b>Дневной стационар</b>")[3], "6");

    // Row 25 prints rows 26 and 27 added; the table keeps the cells of its own row.
    const std::vector<PageRow> rows = PartTwo(page);
    for (int k = 0; k < kForm30Columns; ++k)
        EXPECT_EQ(rows[24].values[k], rows[25].values[k] + rows[26].values[k]);

    // A district without a day hospital has no such row; without the file
    // every value is the prompt, and no day hospital is known.
    for (const char* flag : {"0", "", "да"}) {
        root.WriteLines("Base\\vop_part.txt", {"сельская местность", "", "нет", "", "", "", flag, "6"});
        Run({1});
        EXPECT_EQ(root.ReadFile("Base\\report_po_1_.htm").find("Дневной стационар"), std::string::npos) << flag;
    }
    sys::DeleteFile(root.PathOf("Base\\vop_part.txt"));
    Run({1});
    const std::string prompt = "Нажмите кнопку \"Данные об участке\" и введите данные";
    const Lines bare = root.ReadLines("Base\\report_po_1_.htm");
    for (const std::string& line : {prompt + " " + prompt, "кабинет: " + prompt, "<br>другие помещения: " + prompt})
        EXPECT_NE(std::find(bare.begin(), bare.end(), line), bare.end()) << line;
    EXPECT_EQ(root.ReadFile("Base\\report_po_1_.htm").find("Дневной стационар"), std::string::npos);
}

TEST_F(PassportTest, WithoutTheTableFileThePagesAreWrittenAndNothingUnderDbChanges) {
    sys::DeleteFile(Live());
    Run();
    EXPECT_TRUE(host.Errors().empty());
    EXPECT_EQ(PartTwo(root.ReadLines("Base\\report_po_1_.htm"))[0].values, ExpectedLine(kSecond, 1));
    EXPECT_FALSE(root.FileExists(Own("db\\30.dbf")));
    EXPECT_FALSE(root.DirectoryExists(Own("db\\30")));
}

TEST_F(PassportTest, ATableShortOfRowsGetsThemBackAndRunsAgainReplaceTheArchive) {
    // The installed table cut to its first ten rows.
    {
        db::TTable table;
        table.DatabaseName = sys::ExtractFileDir(Live());
        table.TableName = "30.dbf";
        table.Open();
        table.Last();
        while (table.RecordCount() > 10) table.Delete();
    }
    Run({1});
    const std::vector<std::string> records = fixture::TableRecords(Live());
    ASSERT_EQ(records.size(), 76u);
    EXPECT_EQ(records[75].substr(0, records[75].find('|', 3)), "76|Диаб.д. ж");
    EXPECT_EQ(TableValues(records)[74], ExpectedLine(kSecond, 75));

    // The same dates again: the archive is replaced, not doubled.
    const std::string archive = root.PathOf(Own("db\\30\\30_01_04_06_30_06_06_.dbf"));
    fixture::WriteCard(root, "13", "Мужской", "01.01.70");
    fixture::WriteStatExtra(root, "13", {{common::statextra::kAttached, "01.01.00"}});
    Run({1});
    EXPECT_EQ(TableValues(fixture::TableRecords(archive))[0][0], 10);
    EXPECT_EQ(sys::ListDir(root.PathOf(Own("db\\30"))).size(), 1u);
}

// The passport reads the statistics file to its line 26 (the risk factors):
// of 27 lines the page is as before; of 26 card 1 (a man of 35, federal
// benefits, a smoker, diabetes) is left out of it, and named.
TEST_F(PassportTest, AStatisticsFileShorterThanTheFormReadsLeavesTheCardOut) {
    Run({0});
    const Lines made = root.ReadLines("Base\\report_po_0_.htm");
    const std::string file = fixture::PatientPath("1", "ambcart2.txt");
    const Lines whole = root.ReadLines(file);
    root.WriteLines(file, Lines(whole.begin(), whole.begin() + 27));
    Run({0});
    EXPECT_EQ(root.ReadLines("Base\\report_po_0_.htm"), made);

    root.WriteLines(file, Lines(whole.begin(), whole.begin() + 26));
    Run({0});
    const std::vector<PageRow> rows = PartTwo(root.ReadLines("Base\\report_po_0_.htm"));
    ASSERT_EQ(rows.size(), 76u);
    auto less = [](Values v, std::initializer_list<int> columns) {
        for (int k : columns) --v[static_cast<size_t>(k)];
        return v;
    };
    for (int line = 1; line <= 76; ++line) {
        Values want = ExpectedLine(kFirst, line);
        if (line == 1 || line == 2 || (line >= 19 && line <= 20) || (line >= 22 && line <= 23) ||
            (line >= 28 && line <= 29) || (line >= 47 && line <= 48) || (line >= 71 && line <= 72))
            want = less(want, {0, 1});
        EXPECT_EQ(rows[static_cast<size_t>(line - 1)].values, want) << "line " << line;
    }
    EXPECT_NE(root.ReadFile("Base\\anal_report_po_.htm")
                  .find("<li>Client\\Patient\\1\\ambcart2.txt: строк 26 вместо 27 (старый формат)</li>"),
              std::string::npos);
}

TEST_F(PassportTest, AnEmptyTableAnswersAndTheIndexPageIsStillWritten) {
    WritePeriods("po", {}, {});
    Run({});
    EXPECT_EQ(host.MessageTexts(), Lines{"Вставьте даты в список"});
    EXPECT_NE(root.ReadFile("Base\\anal_report_po_.htm").find("Отчетов нет"), std::string::npos);
    EXPECT_FALSE(root.FileExists(Own("rep.txt")));
}

// The rules one by one: ages at the bounds, sex, benefits and disability
// groups, children's lines, the diseases' blocks.
TEST(PassportRules, RowsAndColumnsOfAPatient) {
    auto lines = [](const TPassportPerson& p) {
        std::vector<int> out;
        for (int r : PassportRows(p)) out.push_back(r + 1);
        return out;
    };
    auto person = [](int age, int sex) {
        TPassportPerson p;
        p.age = age;
        p.sex = sex;
        return p;
    };
    using V = std::vector<int>;
    EXPECT_EQ(lines(person(59, kMan)), (V{1, 2, 19, 20, 22, 23, 31, 32}));
    EXPECT_EQ(lines(person(60, kMan)), (V{1, 2, 19, 20, 25, 26, 31, 32}));
    EXPECT_EQ(lines(person(54, kWoman)), (V{1, 3, 19, 21, 22, 24, 31, 33}));
    EXPECT_EQ(lines(person(55, kWoman)), (V{1, 3, 19, 21, 25, 27, 31, 33}));
    EXPECT_EQ(lines(person(0, kWoman)), (V{1, 3, 4, 6}));
    EXPECT_EQ(lines(person(2, kMan)), (V{1, 2, 7, 8}));
    EXPECT_EQ(lines(person(3, kMan)), (V{1, 2, 10, 11}));
    TPassportPerson worker = person(17, kMan);
    worker.worker = worker.smoking = true;
    EXPECT_EQ(lines(worker), (V{1, 2, 16, 17, 47, 48, 50, 51}));
    worker.age = 18;
    EXPECT_EQ(lines(worker), (V{1, 2, 19, 20, 22, 23, 28, 29, 47, 48}));
    TPassportPerson pensioner = person(40, kWoman);
    pensioner.pensioner = pensioner.hazard = pensioner.risk = true;
    EXPECT_EQ(lines(pensioner), (V{1, 3, 19, 21, 22, 24, 31, 33, 34, 36, 37, 39, 40}));
    TPassportPerson ill = person(10, kWoman);
    ill.tuberculosis = ill.oncology = ill.diabetes = ill.drugs = ill.alcohol = true;
    EXPECT_EQ(lines(ill), (V{1, 3, 13, 15, 41, 43, 44, 46, 53, 55, 56, 58, 59, 61, 62, 64, 65, 67, 68, 70, 71, 73, 74, 76}));

    EXPECT_EQ(PassportColumns("1", "Федеральный", "0", ""), (V{0, 1}));
    EXPECT_EQ(PassportColumns("0", "Федеральный", "0", ""), (V{0}));
    EXPECT_EQ(PassportColumns("1", "", "0", ""), (V{0}));
    EXPECT_EQ(PassportColumns("1", "Муниципальный", "1", "IIa"), (V{0, 3, 4, 6}));
    EXPECT_EQ(PassportColumns("0", "", "1", "IV"), (V{0, 4, 7}));
    EXPECT_EQ(PassportColumns("0", "", "1", ""), (V{0, 4}));
    EXPECT_EQ(PassportColumns("0", "", "0", "I"), (V{0}));
    EXPECT_EQ(PassportColumns("0", "Региональный", "1", "I"), (V{0, 4, 5}));
}

TEST_F(PassportTest, AttachmentOnTheBeginCountsAndACodeIsFoundWhateverItsCase) {
    // Three cards beside the district: attached on the period's begin, the
    // day after it, and a woman whose only code is an oncology block.
    namespace se = common::statextra;
    fixture::WriteCard(root, "20", "Женский", "01.01.70");
    fixture::WriteStatExtra(root, "20", {{se::kAttached, "01.04.06"}});
    fixture::WriteCard(root, "21", "Мужской", "01.01.70");
    fixture::WriteStatExtra(root, "21", {{se::kAttached, "02.04.06"}});
    TIcdCodeTable icd;
    icd.Load(IcdTableFolder(), TIcdCodeTable::ptBlocks);
    ASSERT_EQ(icd.BlockOf("d12"), "Доброкачественные новообразования");
    TPassportCounter counter(icd);
    counter.Prepare(1);
    TWalkPeriod period;
    period.begin = sys::EncodeDate(2006, 4, 1);
    period.end = sys::EncodeDate(2006, 6, 30);
    TWalkTally tally;
    for (const char* name : {"21", "20"}) {
        TPatient patient(PatientRegistryFolder(), name, &tally);
        counter.Count(patient, period);
    }
    EXPECT_EQ(counter.Cells(0).Value(0), 1);  // line 1, column all
    EXPECT_EQ(counter.Cells(0).Value(9), 1);  // line 3: the woman of card 20
    // The same card read again, now with a disease: counted from what it holds now.
    root.WriteLines(fixture::PatientPath("20", "ambcart1.txt"), {"01.01.05&Полип&d12&&&  .  .  &&&"});
    TPatient patient(PatientRegistryFolder(), "20", &tally);
    counter.Count(patient, period);
    bool found = false;
    std::array<int, kForm30Columns> cells{};
    MapForm30Row(64, cells, found);  // line 65
    EXPECT_EQ(counter.Cells(0).Value(cells[0]), 1);
    EXPECT_TRUE(tally.Clean());

    // An attachment date that is no date: the card is left out and told.
    fixture::WriteCard(root, "22", "Мужской", "01.01.70");
    fixture::WriteStatExtra(root, "22", {{se::kAttached, "31.13.05"}});
    TPatient damaged(PatientRegistryFolder(), "22", &tally);
    counter.Count(damaged, period);
    EXPECT_EQ(counter.Cells(0).Value(0), 2);  // card 20 twice, not 22
    EXPECT_EQ(tally.skippedPatients, 1);
    EXPECT_EQ(tally.notes, Lines{"Client\\Patient\\22: дата прикрепления к участку \"31.13.05\" не читается"});
}

// A period list brought over with a date that is none stops the run before
// any page, the doctor told in Russian which period it is.
TEST_F(PassportTest, APeriodDateThatIsNoneIsNamedAndNothingIsCounted) {
    WritePeriods("po", {"01.01.06", "31.02.06"}, {"31.03.06", "30.06.06"});
    Run();
    EXPECT_EQ(host.Errors(), Lines{"Период 2: дата начала \"31.02.06\" не является датой "
                                   "(stat_all\\tallyscope\\Base\\po\\0.txt, строка 2)"});
    EXPECT_FALSE(root.FileExists("Base\\report_po_0_.htm"));
    EXPECT_FALSE(Form3->Visible());
}
