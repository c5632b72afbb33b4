// The census reports of the disabled and the privileged patients and the
// needs reports of studies and immunization over the fixture district
// (population_fixture.h): every table of both periods as counted by hand, a
// golden page of each kind, what the walk skipped told on the index page,
// each file read once for all the periods, and the rules of the census rows.
#include <array>
#include <map>
#include <set>

#include "platform/text/text.h"
#include "tallyscope/reports/census_report.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/needs_reports.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "page_tables.h"
#include "report_run_test.h"
#include "population_fixture.h"

using namespace tallyscope;
using namespace pagetables;

namespace {

// The trailing spaces belong to the expected cell text: each full name ends in one space, and the
// card that has only a surname ends in three. Trimming them here would break the comparison with
// the pages.
const char* const kIvanov = "Иванов Иван Иванович ";
const char* const kSidorova = "Сидорова Мария Петровна ";
const char* const kPetrova = "Петрова Анна Сергеевна ";
const char* const kSmirnov = "Смирнов Петр Олегович ";
const char* const kKuznetsova = "Кузнецова Ольга Ивановна ";
const char* const kOrlov = "Орлов Олег Олегович ";
const char* const kBelova = "Белова Ирина Павловна ";
const char* const kNameless = "Безымянный   ";

// Looks up the name expected beside a folder number. Folder 7 is left out on purpose of the tables
// below, which never list it; a folder missing from the map makes at() throw, so a mistyped number
// fails the test instead of comparing against an empty name.
std::string NameOf(const std::string& folder) {
    static const std::map<std::string, std::string> names = {{"1", kIvanov},    {"2", kSidorova}, {"3", kPetrova},
                                                             {"4", kSmirnov},   {"5", kKuznetsova}, {"6", kOrlov},
                                                             {"8", kNameless},  {"9", kBelova}};
    return names.at(folder);
}

class PopulationReportTest : public ReportRunTest {
protected:
    // The base fixture is set up first, then the district's files are written under root and the
    // settings put in place, so each test starts with the same patients and may spoil files or
    // settings without touching the next test.
    void SetUp() override {
        ReportRunTest::SetUp();
        fixture::WritePopulationDistrict(root);
        fixture::SetPopulationSettings();
        // The four report codes get the same three quarters, begins and ends paired by position.
        // The position is the number in the page name: report_in_1_.htm is the second quarter,
        // 01.04.06 to 30.06.06.
        for (const char* code : {"in", "lg", "ii", "im"})
            WritePeriods(code, {"01.01.06", "01.04.06", "01.07.06"}, {"31.03.06", "30.06.06", "30.09.06"});
    }
};

// ---------------------------------------------------------------- the census reports

// A census: per row r (1 to 21) the counts of its four columns, zero where
// not given.
using Counts = std::map<int, std::array<int, 4>>;

// Compares the whole census table, so a row left out of the counts is checked to be zero in all
// four columns and not merely ignored. Column 0 counts everybody in the row, columns 1 to 3 the
// disability groups or the benefit levels. Row 1 reads "Итого" in this table, while the heading of
// its personified table takes the text from kCensusRowTexts.
void ExpectCensus(const Lines& page, const std::string& heading, const Counts& counts) {
    const Table census = Section(page, heading);
    // Guards the indexing below. In a helper an ASSERT leaves only the helper, so the test that
    // called it goes on with its other checks.
    ASSERT_EQ(census.size(), 21u);
    for (int r = 1; r <= 21; ++r) {
        const auto it = counts.find(r);
        // The empty braces zero all four numbers; a plain uninitialized array would compare
        // garbage for the rows not given.
        const std::array<int, 4> n = it == counts.end() ? std::array<int, 4>{} : it->second;
        Row want{B(std::to_string(r)), B(r == 1 ? "Итого" : kCensusRowTexts[r - 1])};
        for (int c = 0; c < 4; ++c)
            want.push_back(Linked("pont" + std::to_string(r) + "_" + std::to_string(c), n[static_cast<size_t>(c)]));
        EXPECT_EQ(census[static_cast<size_t>(r - 1)], want) << "row " << r;
    }
}

// Builds the heading line that a census cell's link leads to: row 2, column 1 of the table is the
// anchor pont2_1. The row text alone would not tell the tables apart, since the four tables of a
// row share it.
std::string PersonifiedHeading(int r, int c) {
    return "<a name=\"pont" + std::to_string(r) + "_" + std::to_string(c) +
           "\"><a href=\"#cont0\"><b>Персонифицированная таблица: " + kCensusRowTexts[r - 1] + "</b></a><br><br>";
}

// Every personified table has exactly the rows its count says, each
// numbered from 1 and linking back to the table.
void ExpectPersonifiedTablesMatchTheCounts(const Lines& page, const std::string& heading) {
    const Table census = Section(page, heading);
    ASSERT_EQ(census.size(), 21u);
    for (int r = 1; r <= 21; ++r) {
        for (int c = 0; c < 4; ++c) {
            const std::string anchor = "pont" + std::to_string(r) + "_" + std::to_string(c);
            const Table rows = Section(page, PersonifiedHeading(r, c));
            // The first two cells of a census row are its number and its text, so count column c
            // stands at c + 2. The expected count is taken from the length of the personified
            // table, which ties both parts of the page together without hand-counted numbers.
            EXPECT_EQ(census[static_cast<size_t>(r - 1)][static_cast<size_t>(c + 2)],
                      Linked(anchor, static_cast<int>(rows.size())));
            // An empty table passes this loop without a check; its count was already compared with
            // zero above.
            for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0], Linked(anchor, static_cast<int>(i) + 1));
        }
    }
}

// A member's row of a personified table.
struct Member {
    std::string folder, age, diagnosis, since, column6, column7;
};
Row Personified(int r, int c, int i, const Member& m) {
    return {Linked("pont" + std::to_string(r) + "_" + std::to_string(c), i), Card(m.folder, NameOf(m.folder)),
            B(m.age),  B(m.diagnosis), B(m.since), B(m.column6), B(m.column7)};
}
// Numbers the members by their place in the list, starting from 1 in each table. The caller has to
// give them in the page's order, which in the expected tables below is that of the folder numbers:
// card 8 comes before card 9.
Table Personified(int r, int c, const std::vector<Member>& members) {
    Table t;
    for (const Member& m : members) t.push_back(Personified(r, c, static_cast<int>(t.size()) + 1, m));
    return t;
}

// The path is relative to the report page and is made of folder, year, visit kind and entry: the
// first visit of card 1 gives ../Client/Patient/1/2006/0/dnevnic_1_.htm.
std::string ViewLink(const std::string& folder, const std::string& year, int kind, const std::string& entry) {
    return "../Client/Patient/" + folder + "/" + year + "/" + std::to_string(kind) + "/dnevnic_" + entry + "_.htm";
}
const char* const kKindTexts[] = {"Амбулаторный осмотр", "Домашний осмотр", "Диспансерный осмотр",
                                  "Профилактический осмотр"};
// One row of the visits table. The year folder of the link is made from the last two digits of the
// date, "31.03.06" giving "2006", so the helper serves dates from 2000 on. kind is both a part of
// the path and the index into kKindTexts, hence 0 to 3.
Row Visit(int n, const std::string& folder, const std::string& dx, const std::string& date, const std::string& next,
          int kind, const std::string& entry = "1") {
    return {Linked("cont2", n), Card(folder, NameOf(folder)), B(dx), B(date), B(next),
            "<a href=\"" + ViewLink(folder, "20" + date.substr(6), kind, entry) + "\" target=\"_blank\"><b>" +
                kKindTexts[kind] + "</b></a>"};
}
// The card's values are split around the visit's: card[0], the birth date, stands right after the
// name, then come the diagnosis, the date and the medicine, and the rest of the card closes the
// row. card must therefore hold at least one value.
Row Prescription(int n, const std::string& folder, const std::string& dx, const std::string& date,
                 const std::vector<std::string>& item, const std::vector<std::string>& card) {
    Row row{Linked("cont4", n), Card(folder, NameOf(folder)), B(card[0]), B(dx), B(date)};
    for (const std::string& v : item) row.push_back(B(v));
    for (size_t k = 1; k < card.size(); ++k) row.push_back(B(card[k]));
    return row;
}

// The headings are compared with their markup, and they differ in it: here the first line break
// lies inside the link, in the other two after it. Making them uniform would stop them from
// matching the page.
const char* const kVisitsHeading =
    "<a name=\"cont2\"><a href=\"#cont0\"><b>Осмотры проведенные за отчетный период</b><br></a><br>";
const char* const kPlannedHeading = "<a name=\"cont3\"><a href=\"#cont0\"><b>Планируемые осмотры</b></a><br><br>";
const char* const kClassesHeading = "<a name=\"cont5\"><a href=\"#cont0\"><b>Распределение по нозологиям</b></a><br><br>";
const std::string kEndocrine = "Болезни эндокринной системы, расстройства питания и нарушения обмена веществ";
const std::string kCirculatory = "Болезни системы кровообращения";
const std::string kRespiratory = "Болезни органов дыхания";

// The classes section: the summary of the classes with members, then each
// class's members under "tont" + its number.
void ExpectClasses(const Lines& page, const std::vector<std::pair<std::string, Table>>& classes) {
    // The numbers j run over the classes that have members, not over the whole class list, and the
    // same j names the anchor of the members' table. Comparing the full summary at the end also
    // proves that no further class is listed.
    Table summary;
    for (const auto& [title, members] : classes) {
        const int j = static_cast<int>(summary.size()) + 1;
        summary.push_back({B(std::to_string(j)), B(title),
                           "<div align=\"center\">" + Linked("tont" + std::to_string(j), static_cast<int>(members.size())) +
                               "</div>"});
        EXPECT_EQ(Section(page, "<a name=\"tont" + std::to_string(j) + "\"><a href=\"#cont5\"><b>" + title +
                                    "</b></a><br><br>"),
                  members)
            << title;
    }
    // The summary is read by position below its heading; the check of the column title seven lines
    // down pins the header, which the table comparison does not cover.
    const size_t at = LineOf(page, kClassesHeading);
    EXPECT_EQ(page[at + 7], B("Нозология"));
    EXPECT_EQ(TableAt(page, at), summary);
}

// The first value is the birth date and explains the ages used below. Born on 01.05.46, card 1 is
// 59 on 31.03.06 and 60 on 30.06.06; at the beginning of the second period he would still be 59,
// so the age follows the period's end. Card 2, born on 01.05.51, goes from 54 to 55 in the same
// way.
const std::vector<std::string> kIvanovCard = {"01.05.46", "081", "111-222-333 44", "СК Надежда", "123456", "АБ"};
const std::vector<std::string> kSidorovaCard = {"01.05.51", "010", "555-666-777 88", "СК Заря", "654321", "ВГ"};

TEST_F(PopulationReportTest, DisabledPatientsCensusListsAndSectionsForTwoPeriods) {
    Run("Инвалиды");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    EXPECT_FALSE(root.FileExists("Base\\report_in_2_.htm"));  // not ticked
    const std::string heading =
        "<a name=\"cont1\"><a href=\"#cont0\"><b>Количество инвалидов по возрастам и группам инвалидности</b></a><br><br>";
    const Member ivanov{"1", "59", "I10 Гипертензия", "01.02.00", "Региональный", "инвалиды"};
    const Member sidorova{"2", "54", "e11 Диабет", "15.06.03", "Нет льгот", "нет"};
    // This boy is counted in the column of everybody and in no other, in both censuses: his group
    // "III " has a trailing space and his level "федеральный" a small first letter, and both
    // columns are chosen by exact text.
    const Member smirnov{"4", "5", "ZZZ Неведомое", "01.09.04", "федеральный", "дети инвалиды"};
    const Member belova{"9", "17", "J45.0 Астма", "01.09.99", "Муниципальный", "дети инвалиды"};
    // Without a birth date: in "Всего" and among the men, in no age row.
    const Member nameless{"8", "", "0 0", "  .  .  ", "0", "0"};
    {
        SCOPED_TRACE("P1");
        const Lines page = Page("in", 0);
        EXPECT_EQ(page[12], "Отчет по \"Инвалидам\" 01.01.06 - 31.03.06 <br>");
        EXPECT_EQ(page[9], "<div align=\"center\"><a href=\"report_in_0_.htm\" target=\"_blank\"><b>" +
                               InstitutionNameLine() + "</b></a></div>");
        // Card 3 is not yet born; 5's flag is "0", 6's "1 "; "III " of card 4 is no group.
        ExpectCensus(page, heading,
                     {{1, {5, 1, 1, 1}}, {2, {3, 0, 1, 0}}, {3, {2, 1, 0, 1}}, {7, {1, 0, 0, 0}}, {8, {1, 0, 0, 0}},
                      {13, {1, 1, 0, 0}}, {15, {1, 1, 0, 0}}, {16, {2, 0, 1, 1}}, {17, {1, 0, 1, 0}},
                      {18, {1, 0, 0, 1}}});
        // The counts above were compared with numbers written by hand; this compares them with the
        // lengths of the lists, so that a patient counted but not listed, or listed twice, is
        // found in any of the 84 tables.
        ExpectPersonifiedTablesMatchTheCounts(page, heading);
        EXPECT_EQ(Section(page, PersonifiedHeading(1, 0)),
                  Personified(1, 0, {ivanov, sidorova, smirnov, nameless, belova}));
        EXPECT_EQ(Section(page, PersonifiedHeading(2, 0)), Personified(2, 0, {ivanov, smirnov, nameless}));
        // The man of 59 with group IIa: rows 1, 2, 16 and 17 of "Все" and "II группа".
        for (int r : {1, 2, 16, 17})
            EXPECT_EQ(Section(page, PersonifiedHeading(r, 2)), Personified(r, 2, {ivanov})) << r;
        EXPECT_EQ(Section(page, PersonifiedHeading(16, 0)), Personified(16, 0, {ivanov, sidorova}));
        EXPECT_EQ(Section(page, PersonifiedHeading(18, 3)), Personified(18, 3, {sidorova}));
        EXPECT_EQ(Section(page, PersonifiedHeading(15, 1)), Personified(15, 1, {belova}));
        EXPECT_EQ(Section(page, PersonifiedHeading(8, 0)), Personified(8, 0, {smirnov}));
        EXPECT_TRUE(Section(page, PersonifiedHeading(19, 0)).empty());

        // Kind 0 before kind 3; the visit of 31.12.05 is outside, card 6's is no member's.
        EXPECT_EQ(Section(page, kVisitsHeading),
                  (Table{Visit(1, "1", "I10 Гипертензия", "31.03.06", "15.05.06", 0),
                         Visit(2, "1", "Z00.0 Осмотр", "01.01.06", "  .  .  ", 3),
                         Visit(3, "2", "E11 Диабет", "15.02.06", "  .  .  ", 1),
                         Visit(4, "8", "Z00.0 Осмотр", "10.03.06", "", 0)}));
        // A plan belongs to the period of its own date, not to that of the visit that set it. The
        // visit of 31.03.06 names 15.05.06 as the next date: it is a visit of this period and a
        // plan of the second.
        EXPECT_TRUE(Section(page, kPlannedHeading).empty());
        EXPECT_EQ(Section(page, "<a name=\"cont4\"><a href=\"#cont0\"><b>Льготные лекарства выписанные "
                                "инвалидам</b></a><br><br>"),
                  (Table{Prescription(1, "1", "I10 Гипертензия", "15.05.06", {"0001", "АА", "Эналаприл", "2"}, kIvanovCard),
                         Prescription(2, "1", "I10 Гипертензия", "15.05.06", {"0002", "ББ", "Индапамид", "1"}, kIvanovCard),
                         Prescription(3, "2", "E11 Диабет", "  .  .  ", {"0003", "ВВ", "Метформин", "3"}, kSidorovaCard)}));
        // In the order of the class list; the lower-case e11 is E11's; ZZZ has none.
        ExpectClasses(page, {{kEndocrine, {{B("1"), Card("2", kSidorova), B("e11 Диабет")}}},
                             {kCirculatory, {{B("1"), Card("1", kIvanov), B("I10 Гипертензия")}}},
                             {kRespiratory, {{B("1"), Card("9", kBelova), B("J45.0 Астма")}}}});
        // Contents without counts.
        const size_t contents = LineOf(page, "<h1>Характеристика участка</h1>");
        EXPECT_EQ(page[contents + 1], "<table width=\"100%\" >");
        EXPECT_EQ(page[contents + 3], "<td width=\"50%\" valign=\"top\">");
        EXPECT_EQ(page[contents + 4],
                  "<a href=\"#cont1\"><b>Количество инвалидов по возрастам и группам инвалидности</b></a>");
        EXPECT_EQ(page[contents + 5], "</td>");
        EXPECT_EQ(page[contents + 6], "</tr>");
        // Each contents row takes five lines, the opening row tag, the opening cell tag, the link
        // and the two closing tags. The first link is at contents + 4, so the fifth is at 4 + 4 *
        // 5 = 24, and the table closes three lines later.
        EXPECT_EQ(page[contents + 24], "<a href=\"#cont5\"><b>Распределение инвалидов по нозологиям</b></a>");
        EXPECT_EQ(page[contents + 27], "</table>");
    }
    {
        SCOPED_TRACE("P2");
        // The same patients one quarter later. What changes comes from the period alone: the two
        // who had a birthday move from rows 16 to 18 into rows 19 to 21, and the newborn adds one
        // to rows 1, 3, 4 and 6.
        const Lines page = Page("in", 1);
        // The newborn in "Все" only; the man now 60, the woman 55.
        ExpectCensus(page, heading,
                     {{1, {6, 1, 1, 1}}, {2, {3, 0, 1, 0}}, {3, {3, 1, 0, 1}}, {4, {1, 0, 0, 0}}, {6, {1, 0, 0, 0}},
                      {7, {1, 0, 0, 0}}, {8, {1, 0, 0, 0}}, {13, {1, 1, 0, 0}}, {15, {1, 1, 0, 0}},
                      {19, {2, 0, 1, 1}}, {20, {1, 0, 1, 0}}, {21, {1, 0, 0, 1}}});
        ExpectPersonifiedTablesMatchTheCounts(page, heading);
        EXPECT_EQ(Section(page, PersonifiedHeading(4, 0)),
                  Personified(4, 0, {{"3", "0", "0 0", "  .  .  ", "Нет льгот", "нет"}}));
        // Only the age is recomputed per period; the other columns come from the card and stay as
        // they were, so a copy with a new age is the whole expected change.
        Member older = ivanov;
        older.age = "60";
        EXPECT_EQ(Section(page, PersonifiedHeading(20, 2)), Personified(20, 2, {older}));
        // Both ends of a period belong to it: the visit of 01.04.06 is on this period's first day,
        // and that of 31.03.06 was counted on the last day of the one before.
        EXPECT_EQ(Section(page, kVisitsHeading),
                  (Table{Visit(1, "1", "I10 Гипертензия", "01.04.06", "30.06.06", 2),
                         Visit(2, "3", "Z00.1 Осмотр новорожденного", "20.05.06", "  .  .  ", 3, "2")}));
        // Planned by line 28, kinds 0 to 3, numbered from 0; the index date under "Дата осмотра".
        auto plan = [](int n, const std::string& date) {
            return Row{Linked("cont3", n), Card("1", kIvanov), B("I10 Гипертензия"), B(date), B(date)};
        };
        EXPECT_EQ(Section(page, kPlannedHeading), (Table{plan(0, "15.05.06"), plan(1, "15.04.06"), plan(2, "30.06.06")}));
        // The two prescriptions shown with 15.05.06 were listed in the first period and are not
        // repeated here, though that date lies in this one. The date in the column therefore does
        // not decide the period of a prescription.
        EXPECT_TRUE(Section(page, "<a name=\"cont4\"><a href=\"#cont0\"><b>Льготные лекарства выписанные "
                                  "инвалидам</b></a><br><br>")
                        .empty());
    }
}

TEST_F(PopulationReportTest, PrivilegedPatientsCensusByBenefitLevelWithContentsCounts) {
    Run("Льготники");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const std::string heading =
        "<a name=\"cont1\"><a href=\"#cont0\"><b>Количество льготников по возрастам и типам льгот</b></a><br><br>";
    // Disabled or not, the group under "Группа инвалидности" only for the disabled.
    const Member ivanov{"1", "59", "I10 Гипертензия", "01.02.00", "IIa", "инвалиды"};
    const Member smirnov{"4", "5", "ZZZ Неведомое", "01.09.04", "III ", "дети инвалиды"};
    const Member kuznetsova{"5", "25", "0 0", "  .  .  ", "Нет", "ветеран труда"};
    const Member belova{"9", "17", "J45.0 Астма", "01.09.99", "I", "дети инвалиды"};
    // A benefit of no level; disabled without a group; no birth date.
    const Member nameless{"8", "", "0 0", "  .  .  ", "", "0"};
    {
        SCOPED_TRACE("P1");
        const Lines page = Page("lg", 0);
        EXPECT_EQ(page[12], "Отчет по \"Льготникам\" 01.01.06 - 31.03.06 <br>");
        ExpectCensus(page, heading,
                     {{1, {5, 1, 1, 1}}, {2, {3, 0, 1, 0}}, {3, {2, 1, 0, 1}}, {7, {1, 0, 0, 0}}, {8, {1, 0, 0, 0}},
                      {13, {1, 0, 0, 1}}, {15, {1, 0, 0, 1}}, {16, {2, 1, 1, 0}}, {17, {1, 0, 1, 0}},
                      {18, {1, 1, 0, 0}}});
        ExpectPersonifiedTablesMatchTheCounts(page, heading);
        EXPECT_EQ(Section(page, PersonifiedHeading(1, 0)),
                  Personified(1, 0, {ivanov, smirnov, kuznetsova, nameless, belova}));
        EXPECT_EQ(Section(page, PersonifiedHeading(18, 1)), Personified(18, 1, {kuznetsova}));
        EXPECT_EQ(Section(page, PersonifiedHeading(17, 2)), Personified(17, 2, {ivanov}));
        // The header cells of the three level columns are three lines apart. They are read by line
        // because the table reader takes the header row away.
        const size_t at = LineOf(page, heading);
        EXPECT_EQ(page[at + 13], B("Федеральные"));
        EXPECT_EQ(page[at + 16], B("Региональные"));
        EXPECT_EQ(page[at + 19], B("Муниципальные"));
        // The benefit holder's visit is in, the disabled patient without benefits' is not.
        EXPECT_EQ(Section(page, kVisitsHeading),
                  (Table{Visit(1, "1", "I10 Гипертензия", "31.03.06", "15.05.06", 0),
                         Visit(2, "1", "Z00.0 Осмотр", "01.01.06", "  .  .  ", 3),
                         Visit(3, "5", "J20.9 Бронхит", "10.03.06", "  .  .  ", 0),
                         Visit(4, "8", "Z00.0 Осмотр", "10.03.06", "", 0)}));
        // Only the number is checked: both prescriptions are those of card 1 that the other census
        // compares in full. The third one there is of card 2, who is no member here.
        EXPECT_EQ(Section(page, "<a name=\"cont4\"><a href=\"#cont0\"><b>Льготные лекарства выписанные "
                                "льготникам</b></a><br><br>")
                      .size(),
                  2u);
        ExpectClasses(page, {{kCirculatory, {{B("1"), Card("1", kIvanov), B("I10 Гипертензия")}}},
                             {kRespiratory, {{B("1"), Card("9", kBelova), B("J45.0 Астма")}}}});
        // Contents: members, visits, planned visits, prescriptions; none for row 5.
        const Table contents = TableAt(page, LineOf(page, "<h1>Характеристика участка</h1>"));
        ASSERT_EQ(contents.size(), 4u);  // the first row is taken for a header by the reader
        EXPECT_EQ(contents[0], (Row{"<a href=\"#cont2\"><b>Пользованных за отчетный период</b></a>", B("4")}));
        EXPECT_EQ(contents[1][1], B("0"));
        EXPECT_EQ(contents[2][1], B("2"));
        EXPECT_EQ(contents[3], (Row{"<a href=\"#cont5\"><b>Распределение льготников по нозологиям</b></a>", "<b></b>"}));
        // The first contents row, which the table reader dropped as a header, is checked by line:
        // its link cell is 70 percent wide and the count of 5 members stands three lines below the
        // link. The row of the classes has no count, and its link cell is 50 percent wide.
        const size_t first = LineOf(page, "<a href=\"#cont1\"><b>Количество льготников по возрастам и типам льгот</b></a>");
        EXPECT_EQ(page[first - 1], "<td width=\"70%\" valign=\"top\">");
        EXPECT_EQ(page[first + 3], B("5"));
        EXPECT_EQ(page[LineOf(page, "<a href=\"#cont5\"><b>Распределение льготников по нозологиям</b></a>") - 1],
                  "<td width=\"50%\" valign=\"top\">");
    }
    {
        SCOPED_TRACE("P2");
        const Lines page = Page("lg", 1);
        ExpectCensus(page, heading,
                     {{1, {5, 1, 1, 1}}, {2, {3, 0, 1, 0}}, {3, {2, 1, 0, 1}}, {7, {1, 0, 0, 0}}, {8, {1, 0, 0, 0}},
                      {13, {1, 0, 0, 1}}, {15, {1, 0, 0, 1}}, {16, {1, 1, 0, 0}}, {18, {1, 1, 0, 0}},
                      {19, {1, 0, 1, 0}}, {20, {1, 0, 1, 0}}});
        // The counts follow the lists of the second period: one visit, since the newborn's belongs
        // to no benefit holder, three plans and no prescriptions.
        const Table contents = TableAt(page, LineOf(page, "<h1>Характеристика участка</h1>"));
        ASSERT_EQ(contents.size(), 4u);
        EXPECT_EQ(contents[0][1], B("1"));
        EXPECT_EQ(contents[1][1], B("3"));
        EXPECT_EQ(contents[2][1], B("0"));
    }
}

// ---------------------------------------------------------------- the needs reports

// The summary rows: number, name, three counts linking to their tables.
Row SummaryRow(int n, const std::string& name, size_t item, std::array<int, 3> counts) {
    const std::string t = std::to_string(item);
    return {B(std::to_string(n)), B(name), Linked("pont" + t, counts[0]), Linked("tont" + t, counts[1]),
            Linked("sont" + t, counts[2])};
}
// Without an anchor the number is plain text, as in the study report; with one it links back to
// the summary, as in the immunization report.
Table Patients(const std::vector<std::string>& folders, const std::string& anchor = {}) {
    Table t;
    for (const std::string& f : folders) {
        const int n = static_cast<int>(t.size()) + 1;
        t.push_back({anchor.empty() ? B(std::to_string(n)) : Linked(anchor, n), Card(f, NameOf(f))});
    }
    return t;
}
Table Dated(const std::vector<std::pair<std::string, std::string>>& rows) {
    Table t;
    for (const auto& [f, date] : rows) t.push_back({B(std::to_string(t.size() + 1)), Card(f, NameOf(f)), B(date)});
    return t;
}

// Here all patients of the district count, disabled or not. For a study each patient it applies to
// is in exactly one of three tables: fluorography in the first period has one due, one done and
// five without data, which makes the seven patients already born. Цитология is asked of the women
// only.
TEST_F(PopulationReportTest, StudyNeedsNoDataAndDoneForTwoPeriods) {
    Run("Инструментальные исследования");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    struct Type {
        size_t t;
        const char* name;
    };
    const Type histology{0, "Гистология"}, cytology{1, "Цитология"}, fluoro{8, "Флюорография"};
    // The three tables of a study differ by prefix: pont for those due, tont for those without
    // data, sont for those done. Only the pont heading has a line break after its anchor.
    auto heading = [](const char* prefix, const Type& type, const std::string& phrase) {
        return std::string("<a name=\"") + prefix + std::to_string(type.t) + (prefix[0] == 'p' ? "\"><br>" : "\">") +
               "<a href=\"#cont0\"><b>" + type.name + "</b></a> - " + phrase + "<br>";
    };
    // The maps are keyed by the index of the study, the same number that is in the anchors. A
    // cut-off is the period's begin less the study's interval in days: 01.01.06 less 365, 100 and
    // 180 gives 01.01.05, 23.09.05 and 05.07.05. A last study on the cut-off day still counts as
    // done, an earlier one as due, and a line that holds no date is due with its text shown.
    struct Expected {
        const char* begin;
        std::map<size_t, std::string> cutOff;
        std::map<size_t, Table> needs, done;
        std::map<size_t, std::vector<std::string>> noData;
    };
    const Expected periods[] = {
        {"01.01.06",
         {{0, "01.01.05"}, {1, "23.09.05"}, {8, "05.07.05"}},
         // The man's old Цитология puts him nowhere; the day of 01.01.05 + 365 is the begin.
         {{0, {}}, {1, Dated({{"5", "31.12.04"}})}, {8, Dated({{"2", "нет исследований"}})}},
         {{0, Dated({{"1", "01.02.05"}, {"5", "01.01.05"}})}, {1, {}}, {8, Dated({{"5", "15.10.05"}})}},
         // Card 8 needs no age here: he lacks every study but the women's.
         {{0, {"2", "4", "6", "8", "9"}}, {1, {"2", "9"}}, {8, {"1", "4", "6", "8", "9"}}}},
        {"01.04.06",
         {{0, "01.04.05"}, {1, "22.12.05"}, {8, "03.10.05"}},
         // The last line is shown; the newborn lacks every study, her brother of 5 not Цитология.
         {{0, Dated({{"1", "01.02.05"}, {"5", "01.01.05"}})}, {1, Dated({{"5", "31.12.04"}})},
          {8, Dated({{"2", "нет исследований"}})}},
         {{0, {}}, {1, {}}, {8, Dated({{"5", "15.10.05"}})}},
         {{0, {"2", "3", "4", "6", "8", "9"}}, {1, {"2", "3", "9"}}, {8, {"1", "3", "4", "6", "8", "9"}}}},
    };
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const Expected& e = periods[n];
        const Lines page = Page("ii", n);
        EXPECT_EQ(page[12], "Отчет по \"Инструментальным исследованиям\" " + std::string(n == 0 ? "01.01.06 - 31.03.06" : "01.04.06 - 30.06.06") + " <br>");
        Table summary;
        // The summary's counts are taken from the sizes of the expected tables, so the
        // hand-written lists are the only place to change when the fixture changes.
        for (const Type& type : {histology, cytology, fluoro})
            summary.push_back(SummaryRow(static_cast<int>(summary.size()) + 1, type.name, type.t,
                                         {static_cast<int>(e.needs.at(type.t).size()),
                                          static_cast<int>(e.noData.at(type.t).size()),
                                          static_cast<int>(e.done.at(type.t).size())}));
        EXPECT_EQ(TableAt(page, LineOf(page, "<hr align=\"left\" width=\"100%\" size=\"1\" noshade>")), summary);
        for (const Type& type : {histology, cytology, fluoro}) {
            SCOPED_TRACE(type.name);
            const std::string earlier = "Все пациенты прошедшие последнее исследование ранее " + e.cutOff.at(type.t);
            EXPECT_EQ(Section(page, heading("pont", type, earlier)), e.needs.at(type.t));
            EXPECT_EQ(Section(page, heading("tont", type, earlier)), Patients(e.noData.at(type.t)));
            EXPECT_EQ(Section(page, heading("sont", type, "Все пациенты прошедшие исследование не ранее " + e.cutOff.at(type.t))),
                      e.done.at(type.t));
        }
        // Unwatched types have no row and no table.
        EXPECT_EQ(root.ReadFile("Base\\report_ii_" + std::to_string(n) + "_.htm").find("УЗИ"), std::string::npos);
    }
}

// Each vaccine has two intervals, for adults and for children, so its heading shows two cut-offs.
// For measles, 01.01.06 less 1825 days is 02.01.01 and less 100 days is 23.09.05. That is why the
// vaccination of 01.03.05 is due for the boy of 5, while one of 01.02.05 is not for the man of 59.
TEST_F(PopulationReportTest, ImmunizationNeedsNoDataAndEverVaccinatedForTwoPeriods) {
    Run("Иммунизация");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    struct Expected {
        std::string cutFlu, cutMeasles;  // adults(children)
        Table fluNeeds, measlesNeeds;
        Table fluEver, measlesEver;
    };
    auto due = [](int n, const std::string& f, const std::string& age, const std::string& date) {
        return Row{B(std::to_string(n)), Card(f, NameOf(f)), B(age), B(date)};
    };
    // All dates of a patient go into one cell, each followed by a line break, so two vaccinations
    // make one row and count once in the summary.
    auto ever = [](const std::string& anchor, int n, const std::string& f, const std::string& age,
                   const std::vector<std::string>& dates) {
        std::string cell = "<b>";
        for (const std::string& d : dates) cell += d + "<br>";
        return Row{Linked(anchor, n), Card(f, NameOf(f)), B(age), cell + "</b>"};
    };
    // The edge differs from that of the studies: a vaccination on the cut-off day itself is due.
    // The girl's 01.01.05 plus 365 days is 01.01.06, the begin, and she is listed; the woman's
    // 01.03.05 runs out on 01.03.06, inside the first period, and she is due from the second on.
    const Expected periods[] = {
        {"01.01.05(01.01.05)", "02.01.01(23.09.05)",
         // The girl of 17 by the children's days, due on the day; the woman's "Грипп" not yet.
         {due(1, "9", "17", "01.01.05")},
         {due(1, "4", "5", "01.03.05")},
         // The woman's "Грипп" is written otherwise than the vaccine, its date listed all the same.
         {ever("sont2", 1, "2", "54", {"01.03.05"}), ever("sont2", 2, "9", "17", {"01.01.05"})},
         // The man's later measles answers his first: never due, both dates listed.
         {ever("sont5", 1, "1", "59", {"01.02.00", "01.02.05"}), ever("sont5", 2, "4", "5", {"01.03.05"})}},
        {"01.04.05(01.04.05)", "02.04.01(22.12.05)",
         {due(1, "2", "55", "01.03.05"), due(2, "9", "17", "01.01.05")},
         {due(1, "4", "5", "01.03.05")},
         {ever("sont2", 1, "2", "55", {"01.03.05"}), ever("sont2", 2, "9", "17", {"01.01.05"})},
         {ever("sont5", 1, "1", "60", {"01.02.00", "01.02.05"}), ever("sont5", 2, "4", "5", {"01.03.05"})}},
    };
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const Expected& e = periods[n];
        const Lines page = Page("im", n);
        // The tables overlap here, since a patient who is due is also among those ever vaccinated.
        // Only the count of those due changes with the period; the other two stay at 3 and 2.
        EXPECT_EQ(TableAt(page, LineOf(page, "<hr align=\"left\" width=\"100%\" size=\"1\" noshade>")),
                  (Table{SummaryRow(1, "грипп", 2, {static_cast<int>(e.fluNeeds.size()), 3, 2}),
                         SummaryRow(2, "корь", 5, {static_cast<int>(e.measlesNeeds.size()), 3, 2})}));
        const std::string earlier = " - Все взрослые(дети) пациенты прошедшие последнию иммунизацию ранее ";
        EXPECT_EQ(Section(page, "<a name=\"pont2\"><br><a href=\"#cont0\"><b>грипп</b></a>" + earlier + e.cutFlu + "<br>"),
                  e.fluNeeds);
        EXPECT_EQ(Section(page, "<a name=\"pont5\"><br><a href=\"#cont0\"><b>корь</b></a>" + earlier + e.cutMeasles + "<br>"),
                  e.measlesNeeds);
        // Without im_2.txt, without any of the files (card 8 too, who has no
        // age); the newborn's tuberculosis is not watched.
        EXPECT_EQ(Section(page, "<a name=\"tont2\"><a href=\"#cont0\"><b>грипп</b></a>" + earlier + e.cutFlu + "<br>"),
                  Patients({"5", "6", "8"}, "tont2"));
        // The same three patients as for influenza. Card 2 has an influenza date but none for
        // measles and is not listed here, so the three tables of a vaccine do not add up to the
        // whole district as those of a study do.
        EXPECT_EQ(Section(page, "<a name=\"tont5\"><a href=\"#cont0\"><b>корь</b></a>" + earlier + e.cutMeasles + "<br>"),
                  Patients({"5", "6", "8"}, "tont5"));
        const std::string any = " - Все пациенты прошедшие иммунизацию когда-либо<br>";
        EXPECT_EQ(Section(page, "<a name=\"sont2\"><a href=\"#cont0\"><b>грипп</b></a>" + any), e.fluEver);
        EXPECT_EQ(Section(page, "<a name=\"sont5\"><a href=\"#cont0\"><b>корь</b></a>" + any), e.measlesEver);
    }
}

// ---------------------------------------------------------------- skipped, told

TEST_F(PopulationReportTest, WhatCannotBeReadIsSkippedAndToldOnTheIndexPage) {
    Run("Инвалиды");
    Run("Инструментальные исследования");
    // Skipped files and incomplete cards are no errors of the run: the host shows nothing, and the
    // notes are looked for on each report's own index page.
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const std::string in = root.ReadFile("Base\\anal_report_in_.htm");
    EXPECT_NE(in.find("не прочитаны и не учтены: карточек пациентов - 0, записей - 1."), std::string::npos) << in;
    EXPECT_NE(in.find("<li>Client\\Patient\\8\\ambcart.txt: в карте не указана дата рождения</li>"), std::string::npos);
    // The study needs take no age: card 8's birth date is nothing to them.
    const std::string ii = root.ReadFile("Base\\anal_report_ii_.htm");
    for (const char* note : {"<li>Client\\Patient\\1\\ii_x_.txt: посторонний файл</li>",
                             "<li>Client\\Patient\\1\\ii_20_.txt: такого исследования нет в списке исследований</li>"})
        EXPECT_NE(ii.find(note), std::string::npos) << note;
    EXPECT_EQ(ii.find("дата рождения"), std::string::npos);
    // Card 7 has no ambcart2.txt: no patient; card 8 is in both.
    for (const char* code : {"in", "ii"}) {
        const std::string page = root.ReadFile("Base\\report_" + std::string(code) + "_0_.htm");
        EXPECT_EQ(page.find("Неполный"), std::string::npos) << code;
        EXPECT_NE(page.find("Безымянный"), std::string::npos) << code;
    }
}

TEST_F(PopulationReportTest, TheCensusNeedsNoStudySettingsAndStopsWithoutItsTables) {
    // A bad interval of a watched study stops the study report, not the census.
    Form6->ListBox1.Items().SetString(8, "полгода");
    Run("Инвалиды", {0});
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    Run("Инструментальные исследования", {0});
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0], "В настройках \"Инструментальные исследования\" у исследования \"Флюорография\" число "
                                "дней \"полгода\" не является целым числом. Исправьте его и создайте документы заново.");
    EXPECT_FALSE(root.FileExists("Base\\report_ii_0_.htm"));

    sys::DeleteFile(root.PathOf(Own("Base\\Наименование КЛАССА.txt")));
    // Clears the error of the study report, so that the single error expected next can only come
    // from the run that follows.
    host.ClearMessages();
    Run("Льготники", {0});
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0], "Не найдена таблица кодов МКБ-10 " + root.PathOf(Own("Base\\Наименование КЛАССА.txt")) +
                                    ". Она устанавливается вместе с программой.");
    // The run that stopped leaves the index page in place but no page of the period.
    EXPECT_TRUE(root.FileExists("Base\\anal_report_lg_.htm"));
    EXPECT_FALSE(root.FileExists("Base\\report_lg_0_.htm"));
    // Form3 must not stay on the screen after a run that ended with an error.
    EXPECT_FALSE(Form3->Visible());
}

// ---------------------------------------------------------------- one pass per patient

TEST_F(PopulationReportTest, EachFileOfAPatientIsReadOnceForAllThePeriods) {
    // Drives the counters and the walk directly, without a report run, because only the walk can
    // log what it reads. The third period covers both others, so a file needed by all three would
    // show up several times if it were read per period.
    std::vector<TWalkPeriod> periods;
    const char* const ranges[][2] = {{"01.01.06", "31.03.06"}, {"01.04.06", "30.06.06"}, {"01.01.05", "31.12.06"}};
    for (const auto& r : ranges) {
        TWalkPeriod p;
        // Taken before the push, the size is the place the period is about to get: 0, 1 and 2. The
        // counters are asked for their results by this number below.
        p.index = p.row = static_cast<int>(periods.size());
        p.beginText = r[0];
        p.endText = r[1];
        p.begin = sys::StrToDate(r[0]);
        p.end = sys::StrToDate(r[1]);
        periods.push_back(p);
    }
    // The references are loaded before the counters are built on them, and being declared first
    // they are destroyed after them.
    TVisitKindReferences refs;
    refs.LoadClasses();
    TCensusCounter disabled(DisabledCensusProfile(), refs), privileged(PrivilegedCensusProfile(), refs);
    TStudyNeedsCounter studies;
    TImmunizationCounter vaccinations;
    disabled.Prepare(periods);
    privileged.Prepare(periods);
    studies.Prepare(StudySettingsNow(), periods);
    vaccinations.Prepare(VaccineSettingsNow(), periods);
    // Each counter gets a walk and a log of its own, so a file that two reports need is not
    // mistaken for one read twice. All of them have been prepared with the periods before their
    // walk starts.
    for (TPatientCounter* counter : std::initializer_list<TPatientCounter*>{&disabled, &privileged, &studies, &vaccinations}) {
        std::vector<std::string> reads;
        TPatientWalk walk;
        walk.readLog = &reads;
        walk.Ask(*counter, periods);
        walk.Run(PatientRegistryFolder());
        // A multiset keeps repeated paths, so a count above 1 means a second read of that file
        // within one walk, and the message names it.
        std::multiset<std::string> counts(reads.begin(), reads.end());
        for (const std::string& path : counts) EXPECT_EQ(counts.count(path), 1u) << path;
        // Without this an empty log would pass the loop above without having checked anything.
        EXPECT_FALSE(reads.empty());
    }
    // The two years' period holds every visit and plan of the disabled
    // members, card 8 (no birth date) among them.
    EXPECT_EQ(disabled.Tables(2).visits.size(), 8u);
    EXPECT_EQ(disabled.Tables(2).planned.size(), 3u);
    // Rows and columns count from 0 here, so this is the list behind pont1_0 on the page: the six
    // disabled patients of the second period, the newborn included.
    EXPECT_EQ(disabled.Census(2)[0][0].size(), 6u);
}

// A statistics file of an older version: the census reports read it to its
// line 24 (the disability diagnosis), the needs reports not at all. Of 25
// lines every page is as before; of 24 card 1 leaves the censuses, named
// there, and the needs reports count him as before.
TEST_F(PopulationReportTest, AShortStatisticsFileLeavesOnlyTheReportsThatReadPastItsEnd) {
    const std::pair<const char*, const char*> kinds[] = {
        {"Инвалиды", "in"}, {"Льготники", "lg"}, {"Инструментальные исследования", "ii"}, {"Иммунизация", "im"}};
    // Makes all four reports and returns their two period pages and the index page under keys such
    // as "in0", "in1" and "in index". The files are overwritten by each call, so the texts are
    // kept in memory, where two whole runs can be compared at once.
    auto runAll = [&] {
        std::map<std::string, std::string> pages;
        for (const auto& [node, code] : kinds) {
            Run(node);
            for (int n : {0, 1}) pages[code + std::to_string(n)] = root.ReadFile("Base\\report_" + std::string(code) + "_" + std::to_string(n) + "_.htm");
            pages[std::string(code) + " index"] = root.ReadFile("Base\\anal_report_" + std::string(code) + "_.htm");
        }
        return pages;
    };
    const std::map<std::string, std::string> made = runAll();
    const std::string file = fixture::PatientPath("1", "ambcart2.txt");
    const Lines whole = root.ReadLines(file);
    root.WriteLines(file, Lines(whole.begin(), whole.begin() + 25));
    EXPECT_EQ(runAll(), made);

    // Cut from the lines read at the start, not from the file already shortened.
    root.WriteLines(file, Lines(whole.begin(), whole.begin() + 24));
    const std::map<std::string, std::string> cut = runAll();
    for (const char* code : {"ii", "im"})
        for (const char* page : {"0", "1", " index"})
            EXPECT_EQ(cut.at(code + std::string(page)), made.at(code + std::string(page))) << code << page;
    for (const char* code : {"in", "lg"}) {
        SCOPED_TRACE(code);
        // The slash after the 1 keeps other folders that begin with 1 from matching. No link to
        // his card or visits may be left on the page.
        EXPECT_EQ(cut.at(code + std::string("0")).find("Client/Patient/1/"), std::string::npos);
        EXPECT_NE(cut.at(code + std::string(" index"))
                      .find("<li>Client\\Patient\\1\\ambcart2.txt: строк 24 вместо 25 (старый формат)</li>"),
                  std::string::npos);
    }
    // The census of the disabled in P1 less the man of 59, group IIa.
    ExpectCensus(sys::SplitLines(cut.at("in0")),
                 "<a name=\"cont1\"><a href=\"#cont0\"><b>Количество инвалидов по возрастам и группам инвалидности</b></a><br><br>",
                 {{1, {4, 1, 0, 1}}, {2, {2, 0, 0, 0}}, {3, {2, 1, 0, 1}}, {7, {1, 0, 0, 0}}, {8, {1, 0, 0, 0}},
                  {13, {1, 1, 0, 0}}, {15, {1, 1, 0, 0}}, {16, {1, 0, 0, 1}}, {18, {1, 0, 0, 1}}});
}

// ---------------------------------------------------------------- golden pages

TEST_F(PopulationReportTest, OnePageOfEachKindAsItStands) {
    const std::pair<const char*, const char*> kinds[] = {{"Инвалиды", "in"},
                                                          {"Льготники", "lg"},
                                                          {"Инструментальные исследования", "ii"},
                                                          {"Иммунизация", "im"}};
    for (const auto& [node, code] : kinds) {
        SCOPED_TRACE(code);
        // Only the second period is made, the one in which the newborn appears and the plans and
        // the birthdays show. The whole text is compared, so a change of markup that the table
        // checks pass over is still noticed.
        Run(node, {1});
        ExpectGolden(root.ReadFile("Base\\report_" + std::string(code) + "_1_.htm"),
                     "report_" + std::string(code) + "_1_.htm");
    }
}

// ---------------------------------------------------------------- the rules

TEST(CensusRules, RowsOfAnAgeAndSexAndTheColumnsOfTheirTexts) {
    // The rows count from 0, one less than on the page: everybody, the sex, the age group, and the
    // sex within that group. The groups start at 3, 6, 9, 12, 15 and 18, with the man's row one
    // further and the woman's two: a woman of 14 gives 0, 2, 9 and 9 + 2 = 11. The last group
    // begins at 60 for men and 55 for women. An age of -1, no birth date, leaves the two age rows
    // at -1, meaning none.
    const struct {
        int age, sex;
        std::array<int, 4> rows;
    } cases[] = {
        {0, kMan, {0, 1, 3, 4}},      {0, kWoman, {0, 2, 3, 5}},    {1, kWoman, {0, 2, 6, 8}},
        {6, kMan, {0, 1, 6, 7}},      {7, kMan, {0, 1, 9, 10}},     {14, kWoman, {0, 2, 9, 11}},
        {15, kMan, {0, 1, 12, 13}},   {17, kWoman, {0, 2, 12, 14}}, {18, kMan, {0, 1, 15, 16}},
        {59, kMan, {0, 1, 15, 16}},   {60, kMan, {0, 1, 18, 19}},   {54, kWoman, {0, 2, 15, 17}},
        {55, kWoman, {0, 2, 18, 20}}, {-1, kMan, {0, 1, -1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(CensusRows(c.age, c.sex), c.rows) << c.age << " " << c.sex;
    // Column 0 means that no group column is chosen and the patient is counted among everybody
    // only. The text has to match exactly, small letters and a trailing space included; IIa goes
    // with II, and IV with III.
    const std::pair<const char*, int> groups[] = {{"I", 1},  {"II", 2}, {"IIa", 2},  {"III", 3},
                                                  {"IV", 3}, {"ii", 0}, {"III ", 0}, {"", 0}};
    for (const auto& [text, column] : groups) EXPECT_EQ(DisabilityGroupColumn(text), column) << text;
    // The levels are matched just as strictly: a small first letter or a trailing space gives
    // column 0, as an empty text does.
    const std::pair<const char*, int> levels[] = {{"Федеральный", 1}, {"Региональный", 2}, {"Муниципальный", 3},
                                                  {"федеральный", 0}, {"Региональный ", 0}, {"", 0}};
    for (const auto& [text, column] : levels) EXPECT_EQ(BenefitLevelColumn(text), column) << text;
}

}  // namespace
