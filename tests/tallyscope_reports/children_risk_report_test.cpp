// The children (de) and risk-group (gr) reports over the fixture district
// (children_risk_fixture.h): the census and its personified tables, the
// analysis over the four visit kinds and the page, for two periods as
// counted by hand; a golden page of each; the two mends (a patient listed
// once in a table of needs, the not yet born left out); what the walk
// skipped told; each file read once; the rules of the census.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "platform/text/text.h"
#include "tallyscope/reports/children_and_risk_census.h"
#include "tallyscope/reports/children_and_risk_report.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "children_risk_fixture.h"
#include "page_tables.h"
#include "report_run_test.h"

using namespace tallyscope;
using namespace pagetables;

namespace {

// The pages print surname, first name and patronymic each followed by a blank, so these names end
// in one. Card 8 has a surname alone and therefore ends in three blanks.
const char* const kIvanov = "Иванов Иван Иванович ";
const char* const kPetrova = "Петрова Анна Сергеевна ";
const char* const kSidorova = "Сидорова Мария Петровна ";
const char* const kSmirnov = "Смирнов Петр Олегович ";
const char* const kOrlov = "Орлов   ";
using fixture::kKovaleva;
using fixture::kMorozov;

// Titles of disease classes as section XII prints them, both in its summary and in the heading of
// each class's own table.
const char* const kRespiratory = "Болезни органов дыхания";
const char* const kCongenital = "Врожденные аномалии [пороки крови], деформации и хромосомные нарушения";
const char* const kEndocrine = "Болезни эндокринной системы, расстройства питания и нарушения обмена веществ";

// Section and LineOf find a part of the page by these texts, so the anchor, the link back and the
// title must match the page to the character. A changed title shows up here as a section not found
// rather than as a wrong row.
const char* const kCensusDe =
    "<a name=\"cont1\"><a href=\"#cont0\"><b>Количество льготников по возрастам и типам льгот</b></a><br><br>";
const char* const kCensusGr =
    "<a name=\"cont1\"><a href=\"#cont0\"><b>Количество пациентов из групп риска по возрастам и типам</b></a><br><br>";
// The contents rows carry the link to cont1, the section headings the anchor itself. The two
// reports differ in these titles and share the anchors.
const char* const kContentsDe =
    "<a href=\"#cont1\"><b>I. Количество детей по возрастам, инвалидности и типам льгот</b></a>";
const char* const kContentsGr =
    "<a href=\"#cont1\"><b>I. Количество пациентов из групп риска по возрастам, инвалидности и типам льгот</b></a>";
const char* const kHeadingII =
    "<a name=\"cont300\"><a href=\"#cont0\"><b>I. Количественная таблица состояния здоровья и результаты лечения "
    "прикрепившегося контингента</b></a><br><br>";
const char* const kHeadingIII =
    "<a name=\"cont2\"><a href=\"#cont0\"><b>III. Осмотры проведенные за отчетный период</b><br></a><br>";
// Ordered by service list: index s carries the anchor cont30 followed by s + 1, so index 5 is
// cont306. Services numbers its links by the same rule, and the tests walk both by one index.
const std::vector<std::string> kServiceHeadings = {
    "<a name=\"cont301\"><a href=\"#cont0\"><b>IV. Прививки</b></a><br>",
    "<a name=\"cont302\"><a href=\"#cont0\"><b>V. Анализы</b></a><br>",
    "<a name=\"cont303\"><a href=\"#cont0\"><b>VI. Исследования</b></a><br>",
    "<a name=\"cont304\"><a href=\"#cont0\"><b>VII. Процедуры</b></a><br>",
    "<a name=\"cont305\"><a href=\"#cont0\"><b>VIII. Консультации</b></a><br>",
    "<a name=\"cont306\"><a href=\"#cont0\"><b>IX. Скорая помощь</b></a><br>"};
const char* const kHeadingX = "<a name=\"cont3\"><a href=\"#cont0\"><b>X. Планируемые осмотры</b></a><br><br>";
const char* const kHeadingXIDe =
    "<a name=\"cont4\"><a href=\"#cont0\"><b>XI. Льготные лекарства выписанные детям</b></a><br><br>";
const char* const kHeadingXIGr =
    "<a name=\"cont4\"><a href=\"#cont0\"><b>XI. Льготные лекарства выписанные пациентам группы риска</b></a><br><br>";
const char* const kHeadingXII =
    "<a name=\"cont5\"><a href=\"#cont0\"><b>XII. Распределение по заболеваниям</b></a><br><br>";
const char* const kHeadingXIII =
    "<a name=\"cont10\"><a href=\"#cont0\"><b>XIII. Количественная таблица по выбранным нозологиям</b></a><br><br>";
const char* const kHeadingXIV =
    "<a name=\"cont20\"><a href=\"#cont0\"><b>XIV. Таблица пациентов по выбранным нозологиям</b></a><br><br>";
const char* const kHeadingXV =
    "<a name=\"cont201\"><a href=\"#cont0\"><b>XV. Таблицы пациентов нуждающихся в инструментальных "
    "исследований</b></a>";
const char* const kHeadingXVI =
    "<a name=\"cont202\"><a href=\"#cont0\"><b>XVI. Таблицы пациентов нуждающихся в иммунизации</b></a>";

// The cut-off is the period's first day less the study's interval. For type 8 that is 180 days:
// 01.01.06 gives 05.07.05, and 01.04.06 gives 03.10.05. For type 0 it is 365 days, which gives
// 01.01.05 and 01.04.05.
std::string StudyLine(int type, const char* name, const char* cutOff) {
    return "<a name=\"lont" + std::to_string(type) + "\"><br><a href=\"#cont201\"><b>" + name +
           "</b></a> - Все пациенты прошедшие последнее исследование ранее " + cutOff + "<br>";
}
// Two cut-offs in one text, the adults' first and the children's in parentheses. For vaccine 5 in
// the first quarter they are 3650 and 100 days before 01.01.06, so 04.01.96(23.09.05).
std::string VaccineLine(int vaccine, const char* name, const char* cutOffs) {
    return "<a name=\"jont" + std::to_string(vaccine) + "\"><br><a href=\"#cont202\"><b>" + name +
           "</b></a> - Все взрослые(дети) пациенты прошедшие последнию иммунизацию ранее " + cutOffs + "<br>";
}

// A row of section III: the visit with its kind linked to its view page.
Row Visit(int n, const std::string& folder, const std::string& name, const std::string& dx, const std::string& date,
          const std::string& next, int kind, const std::string& yearAndEntry) {
    // The year is the first four characters and the entry starts after the separator at index 4:
    // "2006\1" gives 2006 and 1. A year of another length would split wrongly.
    const std::string year = yearAndEntry.substr(0, 4), entry = yearAndEntry.substr(5);
    // The link is built from folder, year, kind and entry. Entry "2006\1" of kind 3 in card 4
    // leads to ../Client/Patient/4/2006/3/dnevnic_1_.htm. The kind also picks the label, so it
    // must be a valid index of kVisitKindLabels.
    return {Linked("cont2", n),
            Card(folder, name),
            B(dx),
            B(date),
            B(next),
            "<a href=\"../Client/Patient/" + folder + "/" + year + "/" + std::to_string(kind) + "/dnevnic_" + entry +
                "_.htm\" target=\"_blank\"><b>" + kVisitKindLabels[static_cast<size_t>(kind)] + "</b></a>"};
}
// Index and next are two date columns. They agree in the expected rows except for card 3 in the
// first quarter, with 01.01.06 and 10.02.06, and that row is the one that would expose swapped
// columns. The callers number these rows from 0, unlike the other sections.
Row Planned(int n, const std::string& folder, const std::string& name, const std::string& dx, const std::string& index,
            const std::string& next) {
    return {Linked("cont3", n), Card(folder, name), B(dx), B(index), B(next)};
}
// The service rows of one list, numbered.
Table Services(int list, const std::vector<std::array<std::string, 4>>& rows) {
    Table t;
    // The row's number is taken from the table's size before the row is added, so the first row is
    // 1 and the numbering has no gaps.
    for (const auto& [folder, name, birth, dx] : rows)
        t.push_back({Linked("cont30" + std::to_string(list + 1), static_cast<int>(t.size()) + 1), Card(folder, name),
                     B(birth), B(dx)});
    return t;
}
// The classes must be given in the page's order, because the position makes the number and the
// link: the second class is numbered 2 and links to tont2, the anchor ClassHeading(2, ...) looks
// for.
Table ClassSummary(const std::vector<std::pair<std::string, int>>& classes) {
    Table t;
    for (const auto& [title, count] : classes) {
        const int n = static_cast<int>(t.size()) + 1;
        t.push_back({B(std::to_string(n)), B(title),
                     "<div align=\"center\">" + Linked("tont" + std::to_string(n), count) + "</div>"});
    }
    return t;
}
std::string ClassHeading(int n, const std::string& title) {
    return "<a name=\"tont" + std::to_string(n) + "\"><a href=\"#cont5\"><b>" + title + "</b></a><br><br>";
}

// The census table of section I: per row, the count of each column.
void ExpectCensusTable(const Lines& page, const std::string& heading, bool totalLabel,
                       const std::vector<std::vector<int>>& counts) {
    const Table census = Section(page, heading);
    // The assertion leaves this helper alone, not the calling test, and keeps the loop below from
    // indexing past a census that is too short.
    ASSERT_EQ(census.size(), counts.size());
    // Rows count from 1 because the anchors do: row r and column c of the table link to pont r_c,
    // the anchor of the personified table behind that number.
    for (size_t r = 1; r <= counts.size(); ++r) {
        // The children's census calls its first row "Итого" while the shared row texts begin with
        // "Всего". The personified tables of row 1 keep the shared text in both reports, so this
        // flag concerns the census table only.
        Row want{B(std::to_string(r)), B(r == 1 && totalLabel ? "Итого" : kMemberCensusRowTexts[r - 1])};
        for (size_t c = 0; c < counts[r - 1].size(); ++c)
            want.push_back(Linked("pont" + std::to_string(r) + "_" + std::to_string(c), counts[r - 1][c]));
        EXPECT_EQ(census[r - 1], want) << "row " << r;
    }
}
// The counts of Column by census row, from the rows that hold any.
std::vector<int> ColumnCounts(int rows, const std::map<int, int>& nonZero) {
    // The map's keys are the 1-based row numbers of the table and become 0-based here: {{1, 3},
    // {2, 2}} with 15 rows gives 3, 2 and thirteen zeros. A key of 0 or above rows would write
    // outside the vector.
    std::vector<int> counts(static_cast<size_t>(rows), 0);
    for (const auto& [row, n] : nonZero) counts[static_cast<size_t>(row - 1)] = n;
    return counts;
}
// Turns the columns, which are easier to count by hand, into the rows ExpectCensusTable compares.
// At least one column is needed and none may be longer than the first, since the first sets the
// number of rows. Four columns of 15 become 15 rows of 4.
std::vector<std::vector<int>> ByRow(const std::vector<std::vector<int>>& columns) {
    std::vector<std::vector<int>> rows(columns[0].size());
    for (const auto& column : columns)
        for (size_t r = 0; r < column.size(); ++r) rows[r].push_back(column[r]);
    return rows;
}

// Personified table (Row, Column).
Table Personified(const Lines& page, int row, int column) {
    // The row text is the same for each column of a row, so it is the row_column anchor that tells
    // these tables apart.
    return Section(page, "<a name=\"pont" + std::to_string(row) + "_" + std::to_string(column) +
                             "\"><a href=\"#cont0\"><b>Персонифицированная таблица: " +
                             kMemberCensusRowTexts[static_cast<size_t>(row - 1)] + "</b></a><br><br>");
}
// A row of a personified table of column 0, and of the other columns.
Row AllRow(int row, int k, const std::string& folder, const std::string& name, int age) {
    // Three cells, since column 0 counts the members without regard to group or factor. The fixed
    // _0 in the link makes this row fit column 0 only.
    return {Linked("pont" + std::to_string(row) + "_0", k), Card(folder, name), B(std::to_string(age))};
}
// Seven cells. The fourth holds the disability diagnosis, or in the alcohol column the factors
// found. Since, level and category describe the patient's benefit, and a card without one shows a
// blank date and the words for none.
Row GroupRow(int row, int column, int k, const std::string& folder, const std::string& name, int age,
             const std::string& fourth, const std::string& since, const std::string& level, const std::string& category) {
    return {Linked("pont" + std::to_string(row) + "_" + std::to_string(column), k),
            Card(folder, name),
            B(std::to_string(age)),
            B(fourth),
            B(since),
            B(level),
            B(category)};
}

// The counts of the contents: row I's, then rows II to XVI as the reader
// gives them (row I taken for the header).
void ExpectContents(const Lines& page, const std::string& rowI, int members, const std::vector<int>& counts) {
    EXPECT_EQ(page[LineOf(page, rowI) + 3], B(std::to_string(members)));
    const Table contents = TableAt(page, LineOf(page, rowI) - 3);
    ASSERT_EQ(contents.size(), 15u);
    // Indexes into the rows from II on, so the section number is the index plus 2: index 10 is
    // XII. These four rows have an empty count cell, which leaves 11 counts for the other rows of
    // the 15.
    const std::set<size_t> uncounted = {0, 10, 11, 12};  // II, XII, XIII, XIV
    // Walks the expected counts separately from the rows, since the uncounted rows use none up.
    // The order is III, the six lists IV to IX, X, XI, XV and XVI.
    size_t next = 0;
    for (size_t i = 0; i < contents.size(); ++i) {
        if (uncounted.count(i)) {
            EXPECT_EQ(contents[i][1], "<b></b>") << "row " << i + 2;
        } else {
            // Stops before reading past the end if the caller gave too few counts; the check after
            // the loop catches too many.
            ASSERT_LT(next, counts.size());
            EXPECT_EQ(contents[i][1], B(std::to_string(counts[next++]))) << "row " << i + 2;
        }
    }
    EXPECT_EQ(next, counts.size());
}

Row Prescription(int n, const std::string& folder, const std::string& name, const std::string& birth,
                 const std::string& dx, const std::string& date, const std::string& number, const std::string& series,
                 const std::string& drug, const std::string& packs, const std::array<std::string, 5>& insurance) {
    // Nine cells of the prescription and then the five insurance fields, fourteen in all. The
    // order of the array is the order of the page's columns.
    Row row{Linked("cont4", n), Card(folder, name), B(birth), B(dx), B(date), B(number), B(series), B(drug), B(packs)};
    for (const std::string& field : insurance) row.push_back(B(field));
    return row;
}

// Both reports run over one district, so a card can be checked as a member of one report and a
// stranger to the other.
class ChildrenRiskReportTest : public ReportRunTest {
protected:
    // Called before every test, so the district is set up anew each time. That lets single tests
    // shorten a statistics file or remove cards without changing what the others count.
    void SetUp() override { SetUpDistrict(fixture::WriteChildrenRiskDistrict, {"de", "gr"}); }
};

// ---------------------------------------------------------------- the children report

TEST_F(ChildrenRiskReportTest, TheChildrenReportForTwoPeriods) {
    // Without a list of periods the run makes the pages of the first two quarters, numbered 0 and
    // 1; a test that needs the first alone passes {0}.
    Run("Дети");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    // The third quarter has the number 2 and was not run, so it must leave no page behind.
    EXPECT_FALSE(root.FileExists("Base\\report_de_2_.htm"));
    const std::vector<std::string> childBands = {"Итого", "До 1 года", "2-6 лет", "7-14 лет", "15-17 лет"};
    // Eight numbers per band. The first is the visits and the next six are the service lists IV to
    // IX, the same counts the contents show. The band "Итого" is the sum of the others: in the
    // first quarter 2 visits of the boy and 2 of the girl make 4.
    auto services = [&](const Lines& page, const std::vector<std::array<int, 8>>& bands) {
        const Table t = Section(page, kHeadingII);
        ASSERT_EQ(t.size(), 5u);
        for (size_t b = 0; b < 5; ++b) EXPECT_EQ(t[b], CensusRow(static_cast<int>(b), childBands[b], bands[b])) << b;
    };
    const std::string asthma = "J45.0 Астма";

    // ---- P1: the boys 10 and 4 and the girl 9 (17); card 2 is not yet born.
    {
        SCOPED_TRACE("P1");
        const Lines page = Page("de", 0);
        // The head of the page is checked by line position, so a line added or dropped above moves
        // all these checks.
        EXPECT_EQ(page[9], "<div align=\"center\"><a href=\"report_de_0_.htm\" target=\"_blank\"><b>" +
                               InstitutionNameLine() + "</b></a></div>");
        EXPECT_EQ(page[12], "Отчет по \"Детям\" 01.01.06 - 31.03.06 <br>");
        EXPECT_EQ(page[16], "<hr align=\"left\" width=\"40%\" size=\"1\" noshade>");
        EXPECT_EQ(page[17], "<h1>Характеристика участка по детям</h1>");
        // Four visits, then 1, 1, 0, 1, 0 and 3 service rows, nothing planned, no prescriptions,
        // one study due and one vaccination due. The same numbers must come out as the lengths of
        // the sections checked below.
        ExpectContents(page, kContentsDe, 3, {4, 1, 1, 0, 1, 0, 3, 0, 0, 1, 1});
        // A child counts in four rows: everybody, the sex, the age band, and the band with the
        // sex. The boy of 5 adds one to rows 1, 2, 7 and 8, and again to the same rows of column 2
        // for his disability group.
        ExpectCensusTable(page, kCensusDe, true,
                          ByRow({ColumnCounts(15, {{1, 3}, {2, 2}, {3, 1}, {7, 1}, {8, 1}, {10, 1}, {11, 1}, {13, 1}, {15, 1}}),
                                 ColumnCounts(15, {}), ColumnCounts(15, {{1, 1}, {2, 1}, {7, 1}, {8, 1}}),
                                 ColumnCounts(15, {})}));
        // The group II boy; the girl's "II " is no group.
        EXPECT_EQ(Personified(page, 1, 0), (Table{AllRow(1, 1, "10", kMorozov, 14), AllRow(1, 2, "4", kSmirnov, 5),
                                                  AllRow(1, 3, "9", kKovaleva, 17)}));
        // Ages are those at the period's end: born on 01.05.88, she is still 17 on 31.03.06.
        EXPECT_EQ(Personified(page, 15, 0), (Table{AllRow(15, 1, "9", kKovaleva, 17)}));
        EXPECT_EQ(Personified(page, 8, 2), (Table{GroupRow(8, 2, 1, "4", kSmirnov, 5, asthma, "01.09.05", "Федеральный",
                                                           "Дети-инвалиды")}));
        // She stands in row 15 of column 0 but in no group column, because her group text has a
        // trailing blank.
        EXPECT_TRUE(Personified(page, 15, 3).empty());

        services(page, {{4, 1, 1, 0, 1, 0, 3, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, {2, 1, 1, 0, 0, 0, 1, 0},
                        {0, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 1, 0, 2, 2}});
        // Visits are ordered by card and then by kind, not by date: the boy's ambulatory visit of
        // 16.02.06 comes before his preventive one of 15.02.06. The girl's visits fall on the
        // first and last day of the quarter, so both ends belong to the period.
        EXPECT_EQ(Section(page, kHeadingIII),
                  (Table{Visit(1, "4", kSmirnov, "J20.9 Бронхит", "16.02.06", "01.05.06", 0, "2006\\1"),
                         Visit(2, "4", kSmirnov, "ZZZ Бронхит", "15.02.06", "  .  .  ", 3, "2006\\1"),
                         Visit(3, "9", kKovaleva, "J11 Грипп", "01.01.06", "  .  .  ", 1, "2006\\1"),
                         Visit(4, "9", kKovaleva, "J45.9 Астма неуточненная", "31.03.06", "15.05.06", 2, "2006\\1")}));
        // A visit gives one row for each of its services, so the girl's home visit stands twice in
        // the last list. The two empty tables must still be found under their headings. A code
        // such as ZZZ is printed as it is written.
        const std::vector<Table> lists = {
            Services(0, {{"4", kSmirnov, "01.06.00", "Бронхит ZZZ"}}),
            Services(1, {{"4", kSmirnov, "01.06.00", "Бронхит J20.9"}}),
            {},
            Services(3, {{"9", kKovaleva, "01.05.88", "Астма неуточненная J45.9"}}),
            {},
            Services(5, {{"4", kSmirnov, "01.06.00", "Бронхит ZZZ"},
                         {"9", kKovaleva, "01.05.88", "Грипп J11"},
                         {"9", kKovaleva, "01.05.88", "Грипп J11"}})};
        // The lists' lengths 1, 1, 0, 1, 0 and 3 are those of the contents rows IV to IX.
        for (size_t s = 0; s < 6; ++s) EXPECT_EQ(Section(page, kServiceHeadings[s]), lists[s]) << s;
        // The boy's next visit falls into P2, the girl's as well.
        EXPECT_TRUE(Section(page, kHeadingX).empty());
        EXPECT_TRUE(Section(page, kHeadingXIDe).empty());
        // The classes of the disability diagnoses, of children with or without visits.
        EXPECT_EQ(Section(page, kHeadingXII), ClassSummary({{kRespiratory, 1}, {kCongenital, 1}}));
        // The number in the heading is the class's place in the summary above; both must move
        // together if a class is added before it.
        EXPECT_EQ(Section(page, ClassHeading(1, kRespiratory)), (Table{{B("1"), Card("4", kSmirnov), B(asthma)}}));
        EXPECT_EQ(Section(page, ClassHeading(2, kCongenital)),
                  (Table{{B("1"), Card("9", kKovaleva), B("Q90 Синдром Дауна")}}));
        // The girl's dispensary visit of a chosen nosology, named by its kind.
        EXPECT_EQ(Section(page, kHeadingXIII),
                  (Table{NosologyRow(1, "Итого", {0, 0, 0, 1, 0, 0}), NosologyRow(2, fixture::kRespiratoryBlock, {0, 0, 0, 1, 0, 0}),
                         NosologyRow(3, fixture::kDiabetesBlock, {0, 0, 0, 0, 0, 0}),
                         NosologyRow(4, fixture::kHypertensionBlock, {0, 0, 0, 0, 0, 0})}));
        // The next visit is shown as 15.05.06 although it lies in the following quarter: the row
        // belongs to the period of the visit itself.
        EXPECT_EQ(Section(page, kHeadingXIV),
                  (Table{{B("1"), B(fixture::kRespiratoryBlock), Card("9", kKovaleva), B("01.05.88"),
                          B("Астма неуточненная J45.9"), B("15.05.06"), B("Диспансерный осмотр")}}));
        // The girl seen in two kinds and the boy in two: each listed once.
        EXPECT_EQ(page[LineOf(page, kHeadingXV) + 1], StudyLine(0, "Гистология", "01.01.05"));
        EXPECT_EQ(Section(page, StudyLine(0, "Гистология", "01.01.05")), (Table{{B("1"), Card("9", kKovaleva), B("01.01.04")}}));
        // Card 10's last such study, of 01.06.05, is older than this cut-off too. He has no visit
        // in this quarter, though, and the need tables take up patients seen in the period.
        EXPECT_TRUE(Section(page, StudyLine(8, "Флюорография", "05.07.05")).empty());
        EXPECT_TRUE(Section(page, VaccineLine(2, "грипп", "01.01.05(01.01.05)")).empty());
        // His last measles vaccination of 01.03.05 is before the children's cut-off of 23.09.05
        // but long after the adults' of 04.01.96, so the row appears only if the children's
        // interval is used.
        EXPECT_EQ(Section(page, VaccineLine(5, "корь", "04.01.96(23.09.05)")),
                  (Table{{B("1"), Card("4", kSmirnov), B("5"), B("01.03.05")}}));
        // The 60 personified tables follow the last section, then the footer.
        EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const std::string& l) { return l.rfind("<a name=\"pont", 0) == 0; }),
                  60);
        // The closing line of the last personified table, found by counting back over the five
        // footer lines below it.
        EXPECT_EQ(page[page.size() - 6], "</table></br>");
    }

    // ---- P2: the boys 10 and 4 and the newborn 2; card 9 is 18.
    {
        SCOPED_TRACE("P2");
        const Lines page = Page("de", 1);
        ExpectContents(page, kContentsDe, 3, {3, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1});
        // The girl turned 18 on 01.05.06 and is out for the whole period, since the age at its end
        // decides. The newborn takes her place and fills rows 4 and 6, which were zero before.
        ExpectCensusTable(page, kCensusDe, true,
                          ByRow({ColumnCounts(15, {{1, 3}, {2, 2}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {8, 1}, {10, 1}, {11, 1}}),
                                 ColumnCounts(15, {}), ColumnCounts(15, {{1, 1}, {2, 1}, {7, 1}, {8, 1}}),
                                 ColumnCounts(15, {})}));
        // Cards are ordered by folder name as text, which puts 10 before 2 and 2 before 4. The boy
        // of card 4 turned 6 on 01.06.06 and stays in the same band.
        EXPECT_EQ(Personified(page, 1, 0), (Table{AllRow(1, 1, "10", kMorozov, 14), AllRow(1, 2, "2", kPetrova, 0),
                                                  AllRow(1, 3, "4", kSmirnov, 6)}));
        EXPECT_EQ(Personified(page, 6, 0), (Table{AllRow(6, 1, "2", kPetrova, 0)}));
        EXPECT_EQ(Personified(page, 1, 2), (Table{GroupRow(1, 2, 1, "4", kSmirnov, 6, asthma, "01.09.05", "Федеральный",
                                                           "Дети-инвалиды")}));
        // Here too the first row adds up the bands: one visit of the newborn and two of the boy of
        // 14 make 3. The boy of 6 is a member without a visit in this quarter.
        services(page, {{3, 1, 0, 0, 0, 1, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
                        {2, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}});
        EXPECT_EQ(Section(page, kHeadingIII),
                  (Table{Visit(1, "10", kMorozov, "J20.9 Бронхит", "10.04.06", "  .  .  ", 0, "2006\\1"),
                         Visit(2, "10", kMorozov, "Z00.1 Осмотр", "20.06.06", "20.09.06", 3, "2006\\1"),
                         Visit(3, "2", kPetrova, "Z00.1 Осмотр новорожденного", "20.05.06", "  .  .  ", 3, "2006\\2")}));
        EXPECT_EQ(Section(page, kServiceHeadings[0]), Services(0, {{"2", kPetrova, "10.04.06", "Осмотр новорожденного Z00.1"}}));
        EXPECT_EQ(Section(page, kServiceHeadings[4]), Services(4, {{"10", kMorozov, "10.10.91", "Осмотр Z00.1"}}));
        // The boy's ambulatory next visit; the girl of 18's dispensary one is not of the report.
        EXPECT_EQ(Section(page, kHeadingX), (Table{Planned(0, "4", kSmirnov, "J20.9 Бронхит", "01.05.06", "01.05.06")}));
        // The card has no insurance data: four fields are empty and the last is "0". The
        // prescription's date is blank too, and the row is still listed.
        EXPECT_EQ(Section(page, kHeadingXIDe),
                  (Table{Prescription(1, "10", kMorozov, "10.10.91", "J20.9 Бронхит", "  .  .  ", "0004", "ГГ", "Будесонид",
                                      "1", {"", "", "", "", "0"})}));
        // The second class of the first quarter is gone with the girl, so the remaining one keeps
        // number 1.
        EXPECT_EQ(Section(page, kHeadingXII), ClassSummary({{kRespiratory, 1}}));
        EXPECT_TRUE(Section(page, kHeadingXIV).empty());
        // The same study of 01.06.05 that was not listed in the first quarter: now the boy has
        // visits in the period and is examined for his needs.
        EXPECT_EQ(Section(page, StudyLine(8, "Флюорография", "03.10.05")), (Table{{B("1"), Card("10", kMorozov), B("01.06.05")}}));
        // Measured by the children's 100 days; the adults' 3650 would not make it due.
        EXPECT_EQ(Section(page, VaccineLine(5, "корь", "03.04.96(22.12.05)")),
                  (Table{{B("1"), Card("10", kMorozov), B("14"), B("01.01.05")}}));
    }
    // The run leaves the shared period at the last one made, here the second quarter, and the busy
    // window must be hidden again when it ends.
    EXPECT_EQ(PeriodBegin, "01.04.06");
    EXPECT_FALSE(Form3->Visible());
}

// ---------------------------------------------------------------- the risk-group report

TEST_F(ChildrenRiskReportTest, TheRiskGroupReportForTwoPeriods) {
    Run("Группы риска");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const std::vector<std::string> bands = {"Итого", "До 1 года", "2-6 лет", "7-14 лет", "15-17 лет",
                                            "Взрослые трудоспособные. Мужчины", "Взрослые трудоспособные. Женщины",
                                            "Пенсионного возраста. Мужчины", "Пенсионного возраста. Женщины"};
    // The map is taken by value because operator[] inserts an array of eight zeros for a band that
    // is not named. Callers therefore list only the bands with visits, and the rest are still
    // compared with zeros.
    auto services = [&](const Lines& page, std::map<int, std::array<int, 8>> nonZero) {
        const Table t = Section(page, kHeadingII);
        ASSERT_EQ(t.size(), 9u);
        for (size_t b = 0; b < 9; ++b)
            EXPECT_EQ(t[b], CensusRow(static_cast<int>(b), bands[b], nonZero[static_cast<int>(b)])) << b;
    };
    // Alcohol, smoking, drugs, inactivity, obesity: the same in both periods.
    const std::vector<int> alcohol = ColumnCounts(21, {{1, 2}, {2, 2}, {16, 2}, {17, 2}}),
                           smoking = ColumnCounts(21, {{1, 2}, {2, 2}, {10, 1}, {11, 1}, {16, 1}, {17, 1}}),
                           none = ColumnCounts(21, {}), woman = ColumnCounts(21, {{1, 1}, {3, 1}, {19, 1}, {21, 1}});
    const std::string diabetes = "E11 Сахарный диабет 2 типа";

    // ---- P1: cards 1, 10, 3 and 8; the newborn 2 is not yet born.
    {
        SCOPED_TRACE("P1");
        const Lines page = Page("gr", 0);
        EXPECT_EQ(page[12], "Отчет по \"Группам риска\" 01.01.06 - 31.03.06 <br>");
        EXPECT_EQ(page[17], "<h1>Характеристика участка по группам риска</h1>");
        // Five visits, service lists of 3, 3, 1, 1, 1 and 3 rows, two planned visits, two
        // prescriptions, one study due and no vaccination due.
        ExpectContents(page, kContentsGr, 4, {5, 3, 3, 1, 1, 1, 3, 2, 2, 1, 0});
        // Column 0 counts each member once, the factor columns once per factor. Card 1 both smokes
        // and drinks and so stands in two of them, which is why the factor columns add up to 6 for
        // 4 members.
        ExpectCensusTable(
            page, kCensusGr, false,
            ByRow({ColumnCounts(21, {{1, 4}, {2, 3}, {3, 1}, {10, 1}, {11, 1}, {16, 2}, {17, 2}, {19, 1}, {21, 1}}),
                   alcohol, smoking, none, woman, woman}));
        // Ordered by folder name as text, so 10 comes before 3. Card 1 was born on 15.03.70 and is
        // 36 at the period's end, though 35 at its beginning.
        EXPECT_EQ(Personified(page, 1, 0), (Table{AllRow(1, 1, "1", kIvanov, 36), AllRow(1, 2, "10", kMorozov, 14),
                                                  AllRow(1, 3, "3", kSidorova, 56), AllRow(1, 4, "8", kOrlov, 46)}));
        // The alcohol column shows the factors found; the others the disability diagnosis.
        EXPECT_EQ(Personified(page, 1, 1),
                  (Table{GroupRow(1, 1, 1, "1", kIvanov, 36, "Курение; Алкоголь", "  .  .  ", "Нет льгот", "нет"),
                         GroupRow(1, 1, 2, "8", kOrlov, 46, "Алкоголь", "  .  .  ", "Нет льгот", "нет")}));
        // The boy has a factor but no disability diagnosis, so the fourth cell is a single blank
        // and not an empty text.
        EXPECT_EQ(Personified(page, 10, 2),
                  (Table{GroupRow(10, 2, 1, "10", kMorozov, 14, " ", "  .  .  ", "Муниципальный", "Многодетные")}));
        // A woman of 56 is past working age, which starts row 19 for both sexes and row 21 for
        // women. She has the same entry in the inactivity and obesity columns.
        EXPECT_EQ(Personified(page, 21, 5), (Table{GroupRow(21, 5, 1, "3", kSidorova, 56, diabetes, "01.02.03",
                                                            "Региональный", "Ветераны труда")}));
        EXPECT_TRUE(Personified(page, 1, 3).empty());

        // Card 1 is the only member seen in this quarter, so his band repeats the total.
        services(page, {{0, {5, 3, 3, 1, 1, 1, 3, 2}}, {5, {5, 3, 3, 1, 1, 1, 3, 2}}});
        // Ordered by kind and, for the two preventive visits, by entry. The second of these is
        // dated 31.03.06, the last day of the quarter, and counts.
        EXPECT_EQ(Section(page, kHeadingIII),
                  (Table{Visit(1, "1", kIvanov, "J20.9 Бронхит", "20.02.06", "01.03.06", 0, "2006\\1"),
                         Visit(2, "1", kIvanov, "J11 Грипп", "21.02.06", "  .  .  ", 1, "2006\\1"),
                         Visit(3, "1", kIvanov, "J45.0 Астма", "22.02.06", "22.05.06", 2, "2006\\1"),
                         Visit(4, "1", kIvanov, "J45.0 Астма", "10.01.06", "15.04.06", 3, "2006\\1"),
                         Visit(5, "1", kIvanov, "i10 Гипертензия", "31.03.06", "  .  .  ", 3, "2006\\2")}));
        const std::array<std::string, 4> asthma{"1", kIvanov, "15.03.70", "Астма J45.0"};
        // The asthma visits give several rows to a list, one per service, and the same row may
        // repeat. The visit for hypertension has no services and appears in none of the six.
        const std::vector<Table> lists = {
            Services(0, {{"1", kIvanov, "15.03.70", "Бронхит J20.9"}, asthma, asthma}),
            Services(1, {asthma, asthma, asthma}),
            Services(2, {asthma}),
            Services(3, {asthma}),
            Services(4, {asthma}),
            Services(5, {{"1", kIvanov, "15.03.70", "Грипп J11"}, asthma, asthma})};
        for (size_t s = 0; s < 6; ++s) EXPECT_EQ(Section(page, kServiceHeadings[s]), lists[s]) << s;
        // Card 3 has no visit in P1, only a next one.
        EXPECT_EQ(Section(page, kHeadingX), (Table{Planned(0, "1", kIvanov, "J20.9 Бронхит", "01.03.06", "01.03.06"),
                                                   Planned(1, "3", kSidorova, "E11 Диабет", "01.01.06", "10.02.06")}));
        const std::array<std::string, 5> insurance{"081", "111-222-333 44", "СК Надежда", "123456", "АБ"};
        // The date 15.04.06 lies after the quarter's end and the prescriptions still belong to it,
        // so this column does not decide the period. Two prescriptions of one visit make two rows
        // with the same insurance data.
        EXPECT_EQ(Section(page, kHeadingXIGr),
                  (Table{Prescription(1, "1", kIvanov, "15.03.70", "J45.0 Астма", "15.04.06", "0001", "АА", "Сальбутамол",
                                      "2", insurance),
                         Prescription(2, "1", kIvanov, "15.03.70", "J45.0 Астма", "15.04.06", "0002", "ББ", "Беродуал", "1",
                                      insurance)}));
        // The summary counts the disability diagnoses of the members, not the diagnoses of visits:
        // card 3 has no visit in this quarter and is the one counted, while card 1's five visits
        // add nothing.
        EXPECT_EQ(Section(page, kHeadingXII), ClassSummary({{kEndocrine, 1}}));
        EXPECT_EQ(Section(page, ClassHeading(1, kEndocrine)), (Table{{B("1"), Card("3", kSidorova), B(diabetes)}}));
        // The three visits are of two kinds and all stand in the fifth column, while the girl of
        // 17 in the children's report had hers in the fourth. The code i10 in small letters still
        // falls into its block.
        EXPECT_EQ(Section(page, kHeadingXIII),
                  (Table{NosologyRow(1, "Итого", {0, 0, 0, 0, 3, 0}), NosologyRow(2, fixture::kRespiratoryBlock, {0, 0, 0, 0, 2, 0}),
                         NosologyRow(3, fixture::kDiabetesBlock, {0, 0, 0, 0, 0, 0}),
                         NosologyRow(4, fixture::kHypertensionBlock, {0, 0, 0, 0, 1, 0})}));
        // The rows are grouped by nosology in the order of section XIII and numbered through, so
        // the hypertension row is 3. A visit without a next date shows the blank one.
        EXPECT_EQ(Section(page, kHeadingXIV),
                  (Table{{B("1"), B(fixture::kRespiratoryBlock), Card("1", kIvanov), B("15.03.70"), B("Астма J45.0"),
                          B("22.05.06"), B("Диспансерный осмотр")},
                         {B("2"), B(fixture::kRespiratoryBlock), Card("1", kIvanov), B("15.03.70"), B("Астма J45.0"),
                          B("15.04.06"), B("Профилактический осмотр")},
                         {B("3"), B(fixture::kHypertensionBlock), Card("1", kIvanov), B("15.03.70"), B("Гипертензия i10"),
                          B("  .  .  "), B("Профилактический осмотр")}}));
        // Seen in four kinds, listed once.
        EXPECT_EQ(Section(page, StudyLine(8, "Флюорография", "05.07.05")),
                  (Table{{B("1"), Card("1", kIvanov), B("нет исследований")}}));
        // Card 1's last histology is of 01.02.05, a month after this cut-off. In the next quarter
        // the cut-off moves to 01.04.05 and he becomes due.
        EXPECT_TRUE(Section(page, StudyLine(0, "Гистология", "01.01.05")).empty());
        // A "<br>" between the last section and the 126 personified tables.
        EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const std::string& l) { return l.rfind("<a name=\"pont", 0) == 0; }),
                  126);
        // The first of the 126 tables: 21 rows by 6 columns, beginning with row 1 and column 0.
        const size_t first = LineOf(page, "<a name=\"pont1_0\"><a href=\"#cont0\"><b>Персонифицированная таблица: "
                                          "Всего</b></a><br><br>");
        EXPECT_EQ(page[first - 1], "<br>");
        EXPECT_EQ(page[first - 2], "</table>");
    }

    // ---- P2: the newborn 2 joins with no factor word.
    {
        SCOPED_TRACE("P2");
        const Lines page = Page("gr", 1);
        ExpectContents(page, kContentsGr, 5, {5, 4, 1, 0, 0, 1, 0, 3, 2, 3, 2});
        // The newborn adds one to rows 1, 3, 4 and 6 of column 0 and to no factor column, so those
        // columns are the same as in the first quarter.
        ExpectCensusTable(page, kCensusGr, false,
                          ByRow({ColumnCounts(21, {{1, 5}, {2, 3}, {3, 2}, {4, 1}, {6, 1}, {10, 1}, {11, 1}, {16, 2},
                                                   {17, 2}, {19, 1}, {21, 1}}),
                                 alcohol, smoking, none, woman, woman}));
        EXPECT_EQ(Personified(page, 6, 0), (Table{AllRow(6, 1, "2", kPetrova, 0)}));
        // Bands left out are expected to be zero. The total is again their sum: 1, 2, 1 and 1
        // visits make 5, and 1 and 3 services of the first list make 4.
        services(page, {{0, {5, 4, 1, 0, 0, 1, 0, 0}},
                        {1, {1, 1, 0, 0, 0, 0, 0, 0}},
                        {3, {2, 0, 0, 0, 0, 1, 0, 0}},
                        {5, {1, 3, 0, 0, 0, 0, 0, 0}},
                        {8, {1, 0, 1, 0, 0, 0, 0, 0}}});
        // Card 1's visit of 01.04.06 is on the first day of the quarter, the counterpart of his
        // visit on the last day of the one before.
        EXPECT_EQ(Section(page, kHeadingIII),
                  (Table{Visit(1, "1", kIvanov, "Z00.0 Осмотр", "01.04.06", "30.06.06", 3, "2006\\3"),
                         Visit(2, "10", kMorozov, "J20.9 Бронхит", "10.04.06", "  .  .  ", 0, "2006\\1"),
                         Visit(3, "10", kMorozov, "Z00.1 Осмотр", "20.06.06", "20.09.06", 3, "2006\\1"),
                         Visit(4, "2", kPetrova, "Z00.1 Осмотр новорожденного", "20.05.06", "  .  .  ", 3, "2006\\2"),
                         Visit(5, "3", kSidorova, "E11 Диабет", "15.06.06", "  .  .  ", 3, "2006\\1")}));
        const std::array<std::string, 4> checkUp{"1", kIvanov, "15.03.70", "Осмотр Z00.0"};
        EXPECT_EQ(Section(page, kServiceHeadings[0]),
                  Services(0, {checkUp, checkUp, checkUp, {"2", kPetrova, "10.04.06", "Осмотр новорожденного Z00.1"}}));
        EXPECT_EQ(Section(page, kServiceHeadings[1]), Services(1, {{"3", kSidorova, "01.02.50", "Диабет E11"}}));
        EXPECT_EQ(Section(page, kServiceHeadings[4]), Services(4, {{"10", kMorozov, "10.10.91", "Осмотр Z00.1"}}));
        // A dispensary next visit among the planned; card 5 (one blank) is not of the report.
        EXPECT_EQ(Section(page, kHeadingX), (Table{Planned(0, "1", kIvanov, "J45.0 Астма", "22.05.06", "22.05.06"),
                                                   Planned(1, "1", kIvanov, "J45.0 Астма", "15.04.06", "15.04.06"),
                                                   Planned(2, "1", kIvanov, "Z00.0 Осмотр", "30.06.06", "30.06.06")}));
        EXPECT_EQ(Section(page, kHeadingXIGr),
                  (Table{Prescription(1, "10", kMorozov, "10.10.91", "J20.9 Бронхит", "  .  .  ", "0004", "ГГ", "Будесонид",
                                      "1", {"", "", "", "", "0"}),
                         Prescription(2, "3", kSidorova, "01.02.50", "E11 Диабет", "  .  .  ", "0003", "ВВ", "Метформин",
                                      "3", {"010", "555-666-777 88", "СК Заря", "654321", "ВГ"})}));
        EXPECT_EQ(Section(page, kHeadingXIV),
                  (Table{{B("1"), B(fixture::kDiabetesBlock), Card("3", kSidorova), B("01.02.50"), B("Диабет E11"),
                          B("  .  .  "), B("Профилактический осмотр")}}));
        // The study of 01.02.05 now lies before the cut-off, which it did not in the first
        // quarter.
        EXPECT_EQ(Section(page, StudyLine(0, "Гистология", "01.04.05")), (Table{{B("1"), Card("1", kIvanov), B("01.02.05")}}));
        // The last column tells why a patient is due: no such study at all, or the date of the
        // last one.
        EXPECT_EQ(Section(page, StudyLine(8, "Флюорография", "03.10.05")),
                  (Table{{B("1"), Card("1", kIvanov), B("нет исследований")}, {B("2"), Card("10", kMorozov), B("01.06.05")}}));
        // The man by the adults' interval, the boy by the children's.
        EXPECT_EQ(Section(page, VaccineLine(2, "грипп", "01.04.05(01.04.05)")),
                  (Table{{B("1"), Card("1", kIvanov), B("36"), B("01.03.05")}}));
        EXPECT_EQ(Section(page, VaccineLine(5, "корь", "03.04.96(22.12.05)")),
                  (Table{{B("1"), Card("10", kMorozov), B("14"), B("01.01.05")}}));
    }
}

// ---------------------------------------------------------------- the mends

// A patient seen in several kinds of visits in a period is examined once for
// it: the need rules ran once per kind, listing him once per kind.
TEST_F(ChildrenRiskReportTest, APatientSeenInSeveralKindsIsListedOnceInATableOfNeeds) {
    // Both pages are read after both runs, which also shows that the second report leaves the
    // first one's page in place. The first period alone is enough, because the visits of several
    // kinds lie in it.
    Run("Группы риска", {0});
    Run("Дети", {0});
    const Lines risk = Page("gr", 0), children = Page("de", 0);
    // Card 1: visits of all four kinds, no Флюорография.
    EXPECT_EQ(Section(risk, kHeadingIII).size(), 5u);
    // Five visits of four kinds, one row.
    EXPECT_EQ(Section(risk, StudyLine(8, "Флюорография", "05.07.05")),
              (Table{{B("1"), Card("1", kIvanov), B("нет исследований")}}));
    // Card 4: an ambulatory and a preventive visit, measles due; card 9: a
    // home and a dispensary visit, a study due.
    EXPECT_EQ(Section(children, VaccineLine(5, "корь", "04.01.96(23.09.05)")),
              (Table{{B("1"), Card("4", kSmirnov), B("5"), B("01.03.05")}}));
    // Her study of 01.01.04 is older than the cut-off and must be listed once for her two visits.
    EXPECT_EQ(Section(children, StudyLine(0, "Гистология", "01.01.05")),
              (Table{{B("1"), Card("9", kKovaleva), B("01.01.04")}}));
}

// A patient born after a period's end is in none of its counts: the newborn
// of 10.04.06, whose visit of 15.03.06 and next visit of 25.03.06 stand in
// her record, is in neither report's first period.
TEST_F(ChildrenRiskReportTest, APatientBornAfterAPeriodsEndIsNotCountedInIt) {
    for (const char* node : {"Дети", "Группы риска"}) {
        SCOPED_TRACE(node);
        Run(node);
        const std::string code = std::string(node) == "Дети" ? "de" : "gr";
        // The whole page is searched, so her name may stand in no section at all, neither among
        // the visits nor among the planned ones.
        EXPECT_EQ(root.ReadFile("Base\\report_" + code + "_0_.htm").find(kPetrova), std::string::npos);
        // The same search must succeed in the next period. Without this check a name written
        // differently on the page would make the one above pass for nothing.
        EXPECT_NE(root.ReadFile("Base\\report_" + code + "_1_.htm").find(kPetrova), std::string::npos);
        // Her row "До 1 года" counts nobody in P1.
        const Lines page = Page(code, 0);
        const size_t census = LineOf(page, code == "de" ? kCensusDe : kCensusGr);
        // The fourth row is "До 1 года", and cell 2 is the first count after the number and the
        // label.
        EXPECT_EQ(TableAt(page, census)[3][2], Linked("pont4_0", 0));
    }
}

// ---------------------------------------------------------------- golden pages

TEST_F(ChildrenRiskReportTest, OnePageOfEachKindAsItStands) {
    for (const auto& [node, code] : {std::pair{"Дети", "de"}, std::pair{"Группы риска", "gr"}}) {
        SCOPED_TRACE(code);
        Run(node, {0});
        // Compares the full page with the stored one and so covers the markup between the sections
        // that the counting tests do not look at. An intended change of the page needs a new
        // golden file.
        ExpectGolden(root.ReadFile("Base\\report_" + std::string(code) + "_0_.htm"), "report_" + std::string(code) + "_0_.htm");
    }
}

// ---------------------------------------------------------------- skipped, told

TEST_F(ChildrenRiskReportTest, WhatCannotBeReadIsSkippedAndToldOnTheIndexPage) {
    Run("Группы риска");
    // Files that cannot be read are not errors of the run: nothing goes to the error messages, and
    // the notes stand on the index page instead.
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const std::string index = root.ReadFile("Base\\anal_report_gr_.htm");
    EXPECT_NE(index.find("<b>Отчет по \"Группам риска\" за период:</b>"), std::string::npos);
    // The index page offers a link for the third quarter as well, although only two periods are
    // run by default.
    EXPECT_NE(index.find("<a href=\"report_gr_2_.htm\" ><b>01.07.06 - 30.09.06 </b></a>"), std::string::npos);
    // Each note is searched from where the last one was found, so the list also fixes their order:
    // by card, then by file.
    size_t at = 0;
    // Card 1's index line "  .  .  " is nothing to mend: not named.
    EXPECT_EQ(index.find("без даты"), std::string::npos);
    for (const char* note : {"Client\\Patient\\1\\ii_x_.txt: посторонний файл",
                             "Client\\Patient\\1\\ii_20_.txt: такого исследования нет в списке исследований",
                             "Client\\Patient\\6\\ambcart.txt: в карте не указана дата рождения",
                             "Client\\Patient\\8\\2006\\3\\1\\d.txt: строк 10 (старый формат)"}) {
        const size_t found = index.find(std::string("<li>") + note + "</li>", at);
        EXPECT_NE(found, std::string::npos) << note;
        // Moves on only after a hit. A note that is missing then fails alone; starting the next
        // search from npos would make the following ones fail too.
        if (found != std::string::npos) at = found;
    }
    // The man whose visit could not be read is still counted.
    EXPECT_EQ(Personified(Page("gr", 0), 17, 1).size(), 2u);
}

// Statistics files of an older version: the risk groups read them to line
// 26 (the factors), the children's report to line 24 (the disability
// diagnosis). A file just long enough changes no page; one line less leaves
// the card out of that report only, named on its index page.
TEST_F(ChildrenRiskReportTest, AShortStatisticsFileLeavesTheCardOutOfTheReportsThatReadPastItsEnd) {
    struct Case {
        const char* node;
        const char* code;
        const char* card;  // a member of the report
        int lines;         // the lines the report reads
    } cases[] = {{"Группы риска", "gr", "1", 27}, {"Дети", "de", "4", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Run(c.node);
        auto page = [&](int n) { return root.ReadFile("Base\\report_" + std::string(c.code) + "_" + std::to_string(n) + "_.htm"); };
        // The pages made from the whole file, kept in memory because the next runs overwrite them.
        const std::string made0 = page(0), made1 = page(1);
        const std::string file = fixture::PatientPath(c.card, "ambcart2.txt");
        const Lines whole = root.ReadLines(file);
        // Cut to the last line the report reads. Both pages must stay as they were, which shows
        // that nothing beyond that line is used. The whole file must have at least this many
        // lines, or the range would run past its end.
        root.WriteLines(file, Lines(whole.begin(), whole.begin() + c.lines));
        Run(c.node);
        EXPECT_EQ(page(0), made0);
        EXPECT_EQ(page(1), made1);
        // One line less, so the last value the report needs is missing and the card has to be left
        // out.
        root.WriteLines(file, Lines(whole.begin(), whole.begin() + c.lines - 1));
        Run(c.node);
        const std::string link = "Client/Patient/" + std::string(c.card) + "/index_main.htm";
        // The link must have been on the page before, so that its absence in the next check means
        // the card was dropped.
        EXPECT_NE(made0.find(link), std::string::npos);
        EXPECT_EQ(page(0).find(link), std::string::npos);
        // The note gives both lengths, for card 1 "строк 26 вместо 27".
        EXPECT_NE(root.ReadFile("Base\\anal_report_" + std::string(c.code) + "_.htm")
                      .find("<li>Client\\Patient\\" + std::string(c.card) + "\\ambcart2.txt: строк " +
                            std::to_string(c.lines - 1) + " вместо " + std::to_string(c.lines) + " (старый формат)</li>"),
                  std::string::npos);
        // Restored because the next case runs over the same district and expects it whole.
        root.WriteLines(file, whole);
    }
}

// ---------------------------------------------------------------- one pass per patient

TEST_F(ChildrenRiskReportTest, EachFileOfAPatientIsReadOnceForAllThePeriods) {
    // Four overlapping periods in one walk: the first two quarters, the half year at index 2 and
    // the whole year at index 3. The half year has 11 visits: five of each quarter and the
    // newborn's of 15.03.06, which the first quarter leaves out.
    const std::vector<TWalkPeriod> periods = fixture::OnePassPeriods();
    for (const TPopulationReportProfile* profile : {&ChildrenReportProfile(), &RiskGroupReportProfile()}) {
        SCOPED_TRACE(profile->code);
        // A fresh set of references and a fresh counter for each profile, so no counts pass from
        // one report to the other. The references are loaded before the counter receives them, and
        // Prepare gets the periods before the walk.
        TVisitKindReferences refs;
        refs.Load();
        TPopulationCounter counter(*profile, refs);
        counter.Prepare(periods);
        // A multiset keeps repeated paths, so a file read twice has a count of 2. A plain set
        // would hide it.
        const std::multiset<std::string> counts = fixture::ReadsOfOneWalk(counter, periods);
        for (const std::string& path : counts) EXPECT_EQ(counts.count(path), 1u) << path;
        // Card 1's preventive visit of 10.01.06 is in three periods and planned in a fourth.
        if (profile->riskGroups) {
            // Named on its own because the loop above speaks only of files that were read and
            // would not notice this one missing.
            EXPECT_EQ(counts.count(root.PathOf("Client\\Patient\\1\\2006\\3\\1\\d.txt")), 1u);
            EXPECT_EQ(counter.Census(3).Count(0, 0), 5);
            // The half year: both quarters' visits, and the newborn's of 15.03.06,
            // since she is born by its end.
            EXPECT_EQ(counter.Tables(2).visits.size(), 11u);
        } else {
            // The girl of 17 in the first period is 18 at the end of the whole year.
            EXPECT_EQ(counter.Census(2).Count(0, 0), 3);
            EXPECT_EQ(counter.Census(3).Count(0, 0), 3);
        }
        // An adult of the children report and a patient without risk factors
        // in the other: their visits are never read.
        const std::string unread = root.PathOf(profile->riskGroups ? "Client\\Patient\\4\\2006\\3\\1\\d.txt"
                                                                   : "Client\\Patient\\1\\2006\\3\\1\\d.txt");
        // The loop above would accept a single read of this file, so the absence is checked
        // separately.
        EXPECT_EQ(counts.count(unread), 0u);
    }
}

// ---------------------------------------------------------------- an empty registry

TEST_F(ChildrenRiskReportTest, AnEmptyRegistryCountsNothingAndListsTheTablesEmpty) {
    // The ten cards of the district. A card added to the fixture has to be added here too, or the
    // registry is not empty and the zeros below fail.
    for (const char* name : {"1", "10", "2", "3", "4", "5", "6", "7", "8", "9"})
        std::filesystem::remove_all(sys::NativePath(root.PathOf(fixture::PatientPath(name))));
    // The table counts are rows times columns of the census: 15 by 4 for the children and 21 by 6
    // for the risk groups.
    for (const auto& [node, code, tables] : {std::tuple{"Дети", "de", 60}, std::tuple{"Группы риска", "gr", 126}}) {
        SCOPED_TRACE(code);
        Run(node, {0});
        EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
        const Lines page = Page(code, 0);
        int anchors = 0;
        for (size_t i = 0; i < page.size(); ++i) {
            // The search is tied to position 0, so only lines that begin with the anchor count;
            // the census cells, which link to the same names, do not.
            if (page[i].rfind("<a name=\"pont", 0) != 0) continue;
            ++anchors;
            // Each table is still printed with its heading and must have no rows.
            EXPECT_TRUE(TableAt(page, i).empty()) << page[i];
        }
        EXPECT_EQ(anchors, tables);
        // The first two cells are the number and the label; from the third on there are counts,
        // each a link around a zero.
        for (const Row& row : Section(page, std::string(code) == "de" ? kCensusDe : kCensusGr))
            for (size_t c = 2; c < row.size(); ++c) EXPECT_NE(row[c].find("><b>0</b></a>"), std::string::npos) << row[c];
    }
}

// ---------------------------------------------------------------- the rules

TEST(ChildrenRiskRules, TheCensusRowsOfAnAgeAndSex) {
    // An age falls into four rows: all, the sex, the band and the band with the sex. The cases
    // stand on the band limits: 0, 1 to 6, 7 to 14, 15 to 17, working age and pension age, which
    // begins at 60 for men and 55 for women. Age -1, not yet born, has a sex but no band.
    const struct {
        int age, sex;
        std::vector<int> rows;  // 1-based, as the table numbers them
    } cases[] = {
        {0, kMan, {1, 2, 4, 5}},      {0, kWoman, {1, 3, 4, 6}},    {1, kWoman, {1, 3, 7, 9}},
        {6, kMan, {1, 2, 7, 8}},      {7, kMan, {1, 2, 10, 11}},    {14, kWoman, {1, 3, 10, 12}},
        {15, kMan, {1, 2, 13, 14}},   {17, kWoman, {1, 3, 13, 15}}, {18, kMan, {1, 2, 16, 17}},
        {59, kMan, {1, 2, 16, 17}},   {60, kMan, {1, 2, 19, 20}},   {54, kWoman, {1, 3, 16, 18}},
        {55, kWoman, {1, 3, 19, 21}}, {-1, kMan, {1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<int> rows;
        // CensusRowsOf counts rows from 0; one is added to compare with the numbers of the table.
        for (int r : CensusRowsOf(c.age, c.sex)) rows.push_back(r + 1);
        EXPECT_EQ(rows, c.rows) << c.age << " " << c.sex;
    }
}

// The group text is matched exactly: "IIa" is group II, while "iia" and "II " with a trailing
// blank are none. "IV" counts with group III, and "V" or an empty text gives 0. Factor names, in
// contrast, are found whatever their case.
TEST(ChildrenRiskRules, DisabilityGroupsAndRiskFactorsAsTheCardHoldsThem) {
    const std::pair<const char*, int> groups[] = {{"I", 1},  {"II", 2},  {"IIa", 2}, {"III", 3}, {"IV", 3},
                                                  {"II ", 0}, {"iia", 0}, {"", 0},    {"V", 0}};
    for (const auto& [text, group] : groups) EXPECT_EQ(DisabilityGroupOf(text), group) << text;

    // Columns and words follow one fixed order, not that of the line: inactivity, smoking and
    // alcohol come out as columns 2, 1 and 4, because smoking stands before alcohol. Unknown names
    // are passed over, and a line without a known factor gives no columns and an empty text.
    const struct {
        const char* line;
        std::vector<int> columns;
        const char* words;
    } factors[] = {
        {"Курение&", {2}, "Курение"},
        {"Гиподинамия&Курение&алкоголь&", {2, 1, 4}, "Курение; Алкоголь; Гиподинамия"},
        {"ОЖИРЕНИЕ&Наркозависимость&", {3, 5}, "Наркозависимость; Ожирение"},
        {"Курение&Курение&", {2}, "Курение"},  // each factor once
        {"Стресс&", {}, ""},
        {"Курение", {}, ""},  // without its "&" the last name loses a letter
        {"&", {}, ""},
    };
    for (const auto& f : factors) {
        // Column 0 never appears among the expected results, since it counts all members and not a
        // factor.
        const TRiskFactors found = RiskFactorsOf(f.line);
        EXPECT_EQ(found.columns, f.columns) << f.line;
        EXPECT_EQ(found.words, f.words) << f.line;
    }
}

}  // namespace
