// The visit-kind reports over the fixture district (visit_kind_fixture.h):
// every section of the preventive report for two periods as counted by
// hand, the dispensary report's control cards, the ambulatory and home
// reports kept to their kinds, a golden page of each kind, what the walk
// skipped told on the index page, each file read once, and the need rules.
#include <algorithm>
#include <set>

#include "platform/text/text.h"
#include "tallyscope/reports/visit_kind_engine.h"
#include "tallyscope/reports/visit_kind_report.h"
#include "tallyscope/reports/visit_needs.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "page_tables.h"
#include "report_run_test.h"
#include "visit_kind_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

using namespace pagetables;

// Every part of a name carries its own closing blank, so the constants end in one. The nameless
// card 6 further down shows the same rule: a surname and two empty parts leave three blanks. The
// cells are compared as whole strings, so trimming a constant makes its rows unequal.
const char* const kIvanov = "Иванов Иван Иванович ";
const char* const kPetrova = "Петрова Анна Сергеевна ";
const char* const kSidorova = "Сидорова Мария Петровна ";
const char* const kSmirnov = "Смирнов Петр Олегович ";
const char* const kKuznetsova = "Кузнецова Ольга Ивановна ";

// Google Test builds a new object of this class for each TEST_F, and SetUp runs on it before the
// test body. Several tests below rewrite or delete district files and change settings, and they
// count on starting from the district as written here.
class VisitKindReportTest : public ReportRunTest {
protected:
    // The four codes are the ones that appear in the names of the pages: report_pf_0_.htm for the
    // preventive report, dp for the dispensary, ao for the ambulatory and do for the home one.
    void SetUp() override { SetUpDistrict(fixture::WriteVisitKindDistrict, {"pf", "dp", "ao", "do"}); }
};

// ---------------------------------------------------------------- the preventive report

const char* const kHeadingI =
    "<a name=\"cont300\"><a href=\"#cont0\"><b>I. Количественная таблица состояния здоровья и результаты лечения по "
    "профилактике прикрепившегося контингента</b></a><br><br>";
// Headings are compared as whole lines of the page, markup included. This one closes the bold
// before its first break and the link after it, unlike its neighbours, so it can't be built from a
// common pattern without care.
const char* const kHeadingII = "<a name=\"cont2\"><a href=\"#cont0\"><b>II. Осмотры по профилактике</b><br></a><br>";
// Rows under this heading are numbered from 0 in a plain cell, while the rows of section II of
// this report count from 1 and link back to the section. The expected tables therefore use B("0")
// here and Linked("cont2", 1) there.
const char* const kHeadingIX =
    "<a name=\"cont3\"><a href=\"#cont0\"><b>IX. Планируемые осмотры по профилактике</b></a><br><br>";
// This heading belongs to the preventive report. The home report words its section X differently
// under the same anchor cont4, so the ambulatory and home test spells out its own line.
const char* const kHeadingX =
    "<a name=\"cont4\"><a href=\"#cont0\"><b>X. Льготные лекарства выписанные по профилактике</b></a><br><br>";
// The dispensary report has nearly the same line with one more blank before the closing bold tag.
// Its test keeps a separate constant for that reason, and the two can't be merged.
const char* const kHeadingXI =
    "<a name=\"cont5\"><a href=\"#cont0\"><b>XI. Распределение профилактических больных по классам заболеваний(МКБ "
    "10)</b></a><br><br>";
const char* const kHeadingXII =
    "<a name=\"cont10\"><a href=\"#cont0\"><b>XII. Количественная таблица по выбранным нозологиям, для пациентов "
    "прошедщих профилактику</b></a><br><br>";
// The ambulatory and home pages are looked up with this constant too, so a change of wording for
// one kind has to be split from the others here.
const char* const kHeadingXIII =
    "<a name=\"cont20\"><a href=\"#cont0\"><b>XIII. Таблица пациентов по выбранным нозологиям</b></a><br><br>";
// This heading and the next one have no table of their own. The tables stand under sub-headings
// with the anchors lont and jont plus a number, and the tests look those up one by one.
const char* const kHeadingXIV =
    "<a name=\"cont201\"><a href=\"#cont0\"><b>XIV. Таблицы пациентов нуждающихся в инструментальных "
    "исследований</b></a>";
const char* const kHeadingXV =
    "<a name=\"cont202\"><a href=\"#cont0\"><b>XV. Таблицы пациентов нуждающихся в иммунизации</b></a>";
// The order matters: the index of a heading here is the index of its expected table in the P1
// checks, and the anchors run from cont301 to cont306 in the same order. Columns two to seven of
// the census count the same six services.
const std::vector<std::string> kServiceHeadings = {
    "<a name=\"cont301\"><a href=\"#cont0\"><b>III. Прививки</b></a><br>",
    "<a name=\"cont302\"><a href=\"#cont0\"><b>IV. Анализы</b></a><br>",
    "<a name=\"cont303\"><a href=\"#cont0\"><b>V. Исследования</b></a><br>",
    "<a name=\"cont304\"><a href=\"#cont0\"><b>VI. Процедуры</b></a><br>",
    "<a name=\"cont305\"><a href=\"#cont0\"><b>VII. Консультации</b></a><br>",
    "<a name=\"cont306\"><a href=\"#cont0\"><b>VIII. Скорая помощь</b></a><br>"};

// Compares the whole census, the total row first and then eight age bands. Callers must pass nine
// entries in bands, which is indexed without a check. In each entry the first number counts visits
// and the next six count the services of sections III to VIII.
void ExpectCensus(const Lines& page, const std::string& heading, const std::vector<std::array<int, 8>>& bands) {
    const Table census = Section(page, heading);
    // Guards the indexing in the loop below. A fatal assertion in a helper returns from the helper
    // alone, so the calling test goes on with its other sections.
    ASSERT_EQ(census.size(), 9u);
    // The position of a label is its band number, which is also passed to CensusRow. Reordering
    // the labels without the numbers in the callers would compare counts with the wrong band.
    const std::vector<std::string> labels = {"Итого", "До 1 года", "2-6 лет", "7-14 лет", "15-17 лет",
                                             "Взрослое трудоспособное население. Мужчины",
                                             "Взрослое трудоспособное население. Женщины",
                                             "Взрослое нетрудоспособное население. Мужчины",
                                             "Взрослое нетрудоспособное население. Женщины"};
    for (int band = 0; band < 9; ++band)
        EXPECT_EQ(census[static_cast<size_t>(band)], CensusRow(band, labels[static_cast<size_t>(band)],
                                                               bands[static_cast<size_t>(band)]))
            << "band " << band;
}

TEST_F(VisitKindReportTest, EverySectionOfThePreventiveReportForTwoPeriods) {
    // Without a list of periods the run makes pages 0 and 1, the two examined below. Tests that
    // need just the first page pass {0}.
    Run("Профилактика");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    EXPECT_FALSE(root.FileExists("Base\\report_pf_2_.htm"));  // not ticked
    // These put the code before the name, as sections II, IX, X and XI show a diagnosis. The
    // service and nosology tables turn it round, "Астма J45.0". The small i of i10 is deliberate:
    // the visit must still land in the class of circulation.
    const std::string astma = "J45.0 Астма", hyper = "i10 Гипертензия", z00 = "Z00.0 Осмотр";

    // ---- P1, 01.01.06 - 31.03.06: cards 1 (two visits), 4 and 6, whose birth
    // date does not read (in the totals, in no band); card 2 is not yet born.
    const std::string sixth = "Безымянный   ";
    {
        SCOPED_TRACE("P1");
        const Lines page = Page("pf", 0);
        // The bands don't add up to the total, because card 6 has no band: the boy's 1 visit and
        // the man's 2 make 3, and card 6's makes the 4 of the first row. The other columns do add
        // up, for example vaccinations 1 + 2 = 3.
        ExpectCensus(page, kHeadingI,
                     {{4, 3, 2, 1, 1, 1, 3, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 1, 0},
                      {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 1, 1, 1, 2, 2},
                      {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}});
        // The visit of 31.03.06 falls on the last day of the period and is counted. In the last
        // column a blank date mask and an empty cell are different texts, so card 6's B("") can't
        // be written like the rows above it.
        EXPECT_EQ(Section(page, kHeadingII),
                  (Table{{Linked("cont2", 1), Card("1", kIvanov), B(astma), B("10.01.06"), B("15.04.06")},
                         {Linked("cont2", 2), Card("1", kIvanov), B(hyper), B("31.03.06"), B("  .  .  ")},
                         {Linked("cont2", 3), Card("4", kSmirnov), B("ZZZ Бронхит"), B("15.02.06"), B("  .  .  ")},
                         {Linked("cont2", 4), Card("6", sixth), B(z00), B("12.01.06"), B("")}}));
        // One row of a service table. Unlike in the visits table, the birth date has a column of
        // its own and the diagnosis is given name first.
        auto service = [](int n, const std::string& anchor, const std::string& folder, const std::string& name,
                          const std::string& birth, const std::string& dx) {
            return Row{Linked(anchor, n), Card(folder, name), B(birth), B(dx)};
        };
        // Numbers the rows from 1 by the size of the table so far. Any folder but "1" is given the
        // name and birth date of card 4, so a third patient would need this helper extended.
        auto rows = [&](const std::string& anchor, std::vector<std::pair<std::string, std::string>> who) {
            Table t;
            for (const auto& [folder, dx] : who)
                t.push_back(service(static_cast<int>(t.size()) + 1, anchor, folder,
                                    folder == "1" ? kIvanov : kSmirnov, folder == "1" ? "15.03.70" : "01.06.00", dx));
            return t;
        };
        const std::pair<std::string, std::string> iv{"1", "Астма J45.0"}, sm{"4", "Бронхит ZZZ"};
        // The tables hold a row for each service given and not for each patient, which is why the
        // same pair is repeated. Their sizes, 3, 2, 1, 1, 1 and 3, are the service counts of the
        // census total row.
        const std::vector<Table> services = {rows("cont301", {iv, iv, sm}), rows("cont302", {iv, iv}),
                                             rows("cont303", {iv}),         rows("cont304", {iv}),
                                             rows("cont305", {iv}),         rows("cont306", {iv, iv, sm})};
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(Section(page, kServiceHeadings[static_cast<size_t>(s)]), services[static_cast<size_t>(s)]) << s;
        // Card 3's visit of 2005 comes next on 10.02.06 by its record (the index says 01.01.06).
        EXPECT_EQ(Section(page, kHeadingIX),
                  (Table{{B("0"), Card("3", kSidorova), B("E11 Диабет"), B("01.01.06"), B("10.02.06")}}));
        // Both prescriptions come from the asthma visit of card 1, so its diagnosis and next date
        // 15.04.06 are fixed here, as are the policy and doctor cells. Only the number, series,
        // drug and packs tell the two rows apart.
        auto prescription = [&](int n, const char* number, const char* series, const char* drug, const char* packs) {
            return Row{B(std::to_string(n)), Card("1", kIvanov), B("15.03.70"), B(astma), B("15.04.06"), B(number),
                       B(series), B(drug), B(packs), B("081"), B("111-222-333 44"), B("СК Надежда"), B("123456"),
                       B("АБ")};
        };
        EXPECT_EQ(Section(page, kHeadingX),
                  (Table{prescription(1, "0001", "АА", "Сальбутамол", "2"), prescription(2, "0002", "ББ", "Беродуал", "1")}));
        // Classes in the order of the class list: circulation before respiration; ZZZ has none.
        const size_t xi = LineOf(page, kHeadingXI);
        // Receives the line on which the table ends. The line after it must be the heading of the
        // first class, which proves that nothing is written between the class table and the
        // patients' tables.
        size_t end = 0;
        EXPECT_EQ(TableAt(page, xi, &end),
                  (Table{{B("1"), B("Болезни системы кровообращения"), "<div align=\"center\">" + Linked("tont1", 1) + "</div>"},
                         {B("2"), B("Болезни органов дыхания"), "<div align=\"center\">" + Linked("tont2", 1) + "</div>"},
                         {B("3"),
                          B("Факторы, влияющие на состояние здоровья населения и обращения в учреждения "
                            "здравоохранения"),
                          "<div align=\"center\">" + Linked("tont3", 1) + "</div>"}}));
        // The anchors tont1, tont2 and so on number the classes found on this page, not places in
        // the whole class list. The number shown in the class table is the count of rows to expect
        // under the anchor, here 1.
        EXPECT_EQ(page[end + 1], "<a name=\"tont1\"><a href=\"#cont5\"><b>Болезни системы кровообращения</b></a><br><br>");
        EXPECT_EQ(TableAt(page, end + 1), (Table{{B("1"), Card("1", kIvanov), B(hyper)}}));
        EXPECT_EQ(Section(page, "<a name=\"tont2\"><a href=\"#cont5\"><b>Болезни органов дыхания</b></a><br><br>"),
                  (Table{{B("1"), Card("1", kIvanov), B(astma)}}));
        EXPECT_EQ(Section(page, "<a name=\"tont3\"><a href=\"#cont5\"><b>Факторы, влияющие на состояние здоровья "
                                "населения и обращения в учреждения здравоохранения</b></a><br><br>"),
                  (Table{{B("1"), Card("6", sixth), B(z00)}}));
        // Three headings for four visits: the one coded ZZZ gets neither a row nor an empty table.
        // Comparing rfind with position 0 makes it a test of how the line starts, so the links to
        // these anchors are not counted.
        EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const std::string& l) { return l.rfind("<a name=\"tont", 0) == 0; }), 3);
        // The chosen nosologies: the man's two visits of working age; none of diabetes.
        EXPECT_EQ(Section(page, kHeadingXII),
                  (Table{NosologyRow(1, "Итого", {0, 0, 0, 0, 2, 0}),
                         NosologyRow(2, fixture::kRespiratoryBlock, {0, 0, 0, 0, 1, 0}),
                         NosologyRow(3, fixture::kDiabetesBlock, {0, 0, 0, 0, 0, 0}),
                         NosologyRow(4, fixture::kHypertensionBlock, {0, 0, 0, 0, 1, 0})}));
        // Only visits whose diagnosis falls in a chosen block appear, so cards 4 and 6 are missing
        // although both are in section II. The rows follow the order of the blocks, asthma before
        // hypertension, and are numbered through.
        EXPECT_EQ(Section(page, kHeadingXIII),
                  (Table{{B("1"), B(fixture::kRespiratoryBlock), Card("1", kIvanov), B("15.03.70"), B("Астма J45.0"),
                          B("15.04.06"), B("Профилактический осмотр")},
                         {B("2"), B(fixture::kHypertensionBlock), Card("1", kIvanov), B("15.03.70"),
                          B("Гипертензия i10"), B("  .  .  "), B("Профилактический осмотр")}}));
        // Study needs: Флюорография's empty file; Гистология is recent enough.
        const size_t xiv = LineOf(page, kHeadingXIV);
        // The date in the heading is the begin of the period less the days of the study: 01.01.06
        // less 365 is 01.01.05. The heading is written even when nobody is due, and the empty
        // table after it is checked next.
        EXPECT_EQ(page[xiv + 1], "<a name=\"lont0\"><br><a href=\"#cont201\"><b>Гистология</b></a> - Все пациенты "
                                 "прошедшие последнее исследование ранее 01.01.05<br>");
        EXPECT_TRUE(TableAt(page, xiv + 1).empty());
        // The number in lont8 is the place of the study in the settings list, where the failure
        // test below changes item 8. With its 180 days the limit is 01.01.06 - 180 = 05.07.05.
        EXPECT_EQ(Section(page, "<a name=\"lont8\"><br><a href=\"#cont201\"><b>Флюорография</b></a> - Все пациенты "
                                "прошедшие последнее исследование ранее 05.07.05<br>"),
                  (Table{{B("1"), Card("1", kIvanov), B("нет исследований")}}));
        // Vaccinations: the boy's measles by the children's 100 days; card 1's flu of 01.03.05 answers
        // the one of 01.01.04, so he is not due before 01.03.06.
        const size_t xv = LineOf(page, kHeadingXV);
        // The first date is the limit for adults and the one in brackets for children. They
        // coincide here because the flu interval is 365 days for both, and 01.01.06 - 365 =
        // 01.01.05.
        EXPECT_EQ(page[xv + 1], "<a name=\"jont2\"><br><a href=\"#cont202\"><b>грипп</b></a> - Все взрослые(дети) "
                                "пациенты прошедшие последнию иммунизацию ранее 01.01.05(01.01.05)<br>");
        EXPECT_TRUE(TableAt(page, xv + 1).empty());
        // The two limits differ here: 3650 days back for adults gives 04.01.96, 100 days back for
        // children gives 23.09.05. The boy, aged 5, was last vaccinated on 01.03.05, which is
        // before the second date but long after the first, so only the children's interval makes
        // him due.
        EXPECT_EQ(Section(page, "<a name=\"jont5\"><br><a href=\"#cont202\"><b>корь</b></a> - Все взрослые(дети) "
                                "пациенты прошедшие последнию иммунизацию ранее 04.01.96(23.09.05)<br>"),
                  (Table{{B("1"), Card("4", kSmirnov), B("5"), B("01.03.05")}}));
        // Contents counts: II to X, then XIV and XV.
        const Table contents = TableAt(page, LineOf(page, "<h1>Характеристика участка по профилактике</h1>"));
        // Fourteen rows remain of the fifteen sections, since the first is lost to the header. The
        // size is asserted before the counts are compared, so a shifted table shows up as such and
        // not as wrong numbers.
        ASSERT_EQ(contents.size(), 14u);  // the first row is taken for a header by the reader
        std::vector<std::string> counts;
        // The second cell holds the count. Sections XI to XIII have an empty bold cell there,
        // which is expected as plain markup in the list below.
        for (const Row& r : contents) counts.push_back(r[1]);
        EXPECT_EQ(counts, (std::vector<std::string>{B("4"), B("3"), B("2"), B("1"), B("1"), B("1"), B("3"), B("1"),
                                                    B("2"), "<b></b>", "<b></b>", "<b></b>", B("1"), B("1")}));
    }

    // ---- P2, 01.04.06 - 30.06.06: cards 1, 2 (newborn) and 3.
    {
        SCOPED_TRACE("P2");
        const Lines page = Page("pf", 1);
        // The newborn of 10.04.06 fills the band under one year with 1 visit and 1 vaccination.
        // The man adds 1 visit and 3 vaccinations, and the woman born in 1950 adds 1 visit and 1
        // analysis in the last band, giving the total of 3, 4 and 1.
        ExpectCensus(page, kHeadingI,
                     {{3, 4, 1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0, 0, 0}});
        // Card 1's visit falls on 01.04.06, the first day of the period, so both ends are covered:
        // P1 has a visit on its last day and P2 one on its first.
        EXPECT_EQ(Section(page, kHeadingII),
                  (Table{{Linked("cont2", 1), Card("1", kIvanov), B(z00), B("01.04.06"), B("30.06.06")},
                         {Linked("cont2", 2), Card("2", kPetrova), B("Z00.1 Осмотр новорожденного"), B("20.05.06"),
                          B("  .  .  ")},
                         {Linked("cont2", 3), Card("3", kSidorova), B("E11 Диабет"), B("15.06.06"), B("  .  .  ")}}));
        // Three rows for one visit of card 1, then one for the newborn. The numbering runs on
        // across patients, so her row is the fourth.
        Table vaccinations;
        for (int n = 1; n <= 3; ++n) vaccinations.push_back({Linked("cont301", n), Card("1", kIvanov), B("15.03.70"), B("Осмотр Z00.0")});
        vaccinations.push_back({Linked("cont301", 4), Card("2", kPetrova), B("10.04.06"), B("Осмотр новорожденного Z00.1")});
        EXPECT_EQ(Section(page, kServiceHeadings[0]), vaccinations);
        EXPECT_EQ(Section(page, kServiceHeadings[1]),
                  (Table{{Linked("cont302", 1), Card("3", kSidorova), B("01.02.50"), B("Диабет E11")}}));
        // Indexes 2 to 5 are the studies, procedures, consultations and calls. No visit of P2 has
        // any, in line with the zeros in the census and in the contents.
        for (int s = 2; s < 6; ++s) EXPECT_TRUE(Section(page, kServiceHeadings[static_cast<size_t>(s)]).empty()) << s;
        // Next visits on the period's first and last days and card 5's, without a visit index.
        EXPECT_EQ(Section(page, kHeadingIX),
                  (Table{{B("0"), Card("1", kIvanov), B(astma), B("15.04.06"), B("15.04.06")},
                         {B("1"), Card("1", kIvanov), B(z00), B("30.06.06"), B("30.06.06")},
                         {B("2"), Card("5", kKuznetsova), B("J45.9 Астма неуточненная"), B("10.05.06"), B("10.05.06")}}));
        // The cells that were fixed for card 1 in P1 vary here with the patient: the birth date,
        // the policy and the doctor all belong to card 3, so the helper used there doesn't fit.
        EXPECT_EQ(Section(page, kHeadingX),
                  (Table{{B("1"), Card("3", kSidorova), B("01.02.50"), B("E11 Диабет"), B("  .  .  "), B("0003"),
                          B("ВВ"), B("Метформин"), B("3"), B("010"), B("555-666-777 88"), B("СК Заря"), B("654321"),
                          B("ВГ")}}));
        // The woman born 01.02.50 is 56 at her visit of 15.06.06 and is counted in the sixth
        // column, while the man of working age was in the fifth. This agrees with her place in the
        // last band of the census.
        EXPECT_EQ(Section(page, kHeadingXII),
                  (Table{NosologyRow(1, "Итого", {0, 0, 0, 0, 0, 1}),
                         NosologyRow(2, fixture::kRespiratoryBlock, {0, 0, 0, 0, 0, 0}),
                         NosologyRow(3, fixture::kDiabetesBlock, {0, 0, 0, 0, 0, 1}),
                         NosologyRow(4, fixture::kHypertensionBlock, {0, 0, 0, 0, 0, 0})}));
        EXPECT_EQ(Section(page, kHeadingXIII),
                  (Table{{B("1"), B(fixture::kDiabetesBlock), Card("3", kSidorova), B("01.02.50"), B("Диабет E11"),
                          B("  .  .  "), B("Профилактический осмотр")}}));
        const size_t xi = LineOf(page, kHeadingXI);
        // Anchors are numbered anew on each page: the class of factors was tont3 in P1 and is
        // tont2 here. Its count of 2 is borne out by the two rows checked under the anchor below.
        EXPECT_EQ(TableAt(page, xi),
                  (Table{{B("1"), B("Болезни эндокринной системы, расстройства питания и нарушения обмена веществ"),
                          "<div align=\"center\">" + Linked("tont1", 1) + "</div>"},
                         {B("2"),
                          B("Факторы, влияющие на состояние здоровья населения и обращения в учреждения "
                            "здравоохранения"),
                          "<div align=\"center\">" + Linked("tont2", 2) + "</div>"}}));
        EXPECT_EQ(Section(page, "<a name=\"tont2\"><a href=\"#cont5\"><b>Факторы, влияющие на состояние здоровья "
                                "населения и обращения в учреждения здравоохранения</b></a><br><br>"),
                  (Table{{B("1"), Card("1", kIvanov), B(z00)}, {B("2"), Card("2", kPetrova), B("Z00.1 Осмотр новорожденного")}}));
        // Гистология 01.02.05 + 365 days is before 01.04.06 now.
        EXPECT_EQ(Section(page, "<a name=\"lont0\"><br><a href=\"#cont201\"><b>Гистология</b></a> - Все пациенты "
                                "прошедшие последнее исследование ранее 01.04.05<br>"),
                  (Table{{B("1"), Card("1", kIvanov), B("01.02.05")}}));
        // With the begin at 01.04.06 the limit moves to 01.04.05, and card 1's flu of 01.03.05 is
        // now older than that. He was 35 at the begin of P1 and turned 36 on 15.03.06, which is
        // the age shown.
        EXPECT_EQ(Section(page, "<a name=\"jont2\"><br><a href=\"#cont202\"><b>грипп</b></a> - Все взрослые(дети) "
                                "пациенты прошедшие последнию иммунизацию ранее 01.04.05(01.04.05)<br>"),
                  (Table{{B("1"), Card("1", kIvanov), B("36"), B("01.03.05")}}));
        const Table contents = TableAt(page, LineOf(page, "<h1>Характеристика участка по профилактике</h1>"));
        std::vector<std::string> counts;
        for (const Row& r : contents) counts.push_back(r[1]);
        // The study needs rise from 1 to 2 because Гистология has come due. The vaccinations stay
        // at 1, which is the flu row above: the boy's measles is older still, but card 4 has no
        // visit in P2.
        EXPECT_EQ(counts, (std::vector<std::string>{B("3"), B("4"), B("1"), B("0"), B("0"), B("0"), B("0"), B("3"),
                                                    B("1"), "<b></b>", "<b></b>", "<b></b>", B("2"), B("1")}));
    }
    // The run works through the periods in turn and leaves the begin of the last one behind in
    // this variable, here that of P2.
    EXPECT_EQ(PeriodBegin, "01.04.06");
    EXPECT_FALSE(Form3->Visible());
}

// ---------------------------------------------------------------- skipped, told

TEST_F(VisitKindReportTest, WhatCannotBeReadIsSkippedAndToldOnTheIndexPage) {
    Run("Профилактика");
    const std::string index = root.ReadFile("Base\\anal_report_pf_.htm");
    // The index lines without a date of cards 1 and 4 ("  .  .  ",
    // "00.00.00") are nothing to mend and not named.
    EXPECT_NE(index.find("не прочитаны и не учтены: карточек пациентов - 0, записей - 4."), std::string::npos) << index;
    // Each search starts from the previous hit, so the notes must stand on the page in the order
    // listed and not merely be present. A note that isn't found leaves the position alone, and the
    // ones after it are still checked.
    size_t at = 0;
    for (const char* note : {"Client\\Patient\\1\\ii_x_.txt: посторонний файл",
                             "Client\\Patient\\1\\ii_20_.txt: такого исследования нет в списке исследований",
                             "Client\\Patient\\6\\ambcart.txt: в карте не указана дата рождения",
                             "Client\\Patient\\8\\2006\\3\\1\\d.txt: строк 10 (старый формат)"}) {
        // The tags on both sides make the match cover a whole list item. A note with more text
        // before or after it would not pass.
        const size_t found = index.find(std::string("<li>") + note + "</li>", at);
        EXPECT_NE(found, std::string::npos) << note;
        if (found != std::string::npos) at = found;
    }
    // These words would show that the undated index lines of cards 1 and 4 had been reported after
    // all. The count of 4 above leaves no room for them either, as it equals the four notes in the
    // list.
    EXPECT_EQ(index.find("без даты"), std::string::npos);
    // Card 7's visit (no ambcart2.txt) and card 8's old record are in no
    // list; card 6's, without a birth date, is.
    const std::string page = root.ReadFile("Base\\report_pf_0_.htm");
    for (const char* name : {"Неполный", "Орлов"}) EXPECT_EQ(page.find(name), std::string::npos) << name;
    EXPECT_NE(page.find("Безымянный"), std::string::npos);
}

// ---------------------------------------------------------------- one pass per patient

TEST_F(VisitKindReportTest, EachFileOfAPatientIsReadOnceForAllThePeriods) {
    const std::vector<TWalkPeriod> periods = fixture::OnePassPeriods();
    for (const TVisitReportProfile* profile : {&PreventiveReportProfile(), &DispensaryReportProfile(),
                                               &AmbulatoryReportProfile(), &HomeVisitReportProfile()}) {
        SCOPED_TRACE(profile->code);
        // The references are loaded before the counter is made from them, and being declared first
        // they also outlive it. Then Prepare must come before the walk, and the tables are read
        // after it.
        TVisitKindReferences refs;
        refs.Load();
        TVisitKindCounter counter(*profile, refs);
        counter.Prepare(periods);
        // A multiset keeps repeated paths, so a file read twice has a count of 2. A plain set
        // would hide just the repetition this test looks for.
        const std::multiset<std::string> counts = fixture::ReadsOfOneWalk(counter, periods);
        for (const std::string& path : counts) EXPECT_EQ(counts.count(path), 1u) << path;
        // A preventive visit of card 1 that is both a visit of three periods
        // and a planned one of the second.
        if (profile->code == "pf") {
            // The loop above would also pass if nothing had been read. This line proves that the
            // walk did reach the visit's file.
            EXPECT_EQ(counts.count(root.PathOf("Client\\Patient\\1\\2006\\3\\1\\d.txt")), 1u);
            EXPECT_EQ(counter.Tables(0).visits.size(), 4u);   // card 6's, without a birth date, among them
            EXPECT_EQ(counter.Tables(3).visits.size(), 11u);  // every visit of 2005 and 2006
            // The same numbers as on the pages of the preventive report: four visits for the first
            // period, as in section II of P1, and three planned ones for the second, as in section
            // IX of P2.
            EXPECT_EQ(counter.Tables(1).planned.size(), 3u);
        }
    }
}

// ---------------------------------------------------------------- the dispensary report

const char* const kDispensaryHeadingXVI =
    "<a name=\"cont1\"><a href=\"#cont0\"><b>XVI. Таблица по картам диспансерного учета</b></a><br><br>";

// Follows the control cards through section XVI, the classes of section XI and the contents, for
// the same two periods as the preventive report.
TEST_F(VisitKindReportTest, DispensaryReportListsEveryControlCardAndCountsTheirClasses) {
    Run("Диспансеризация");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    // An empty list is told in words within its cell and not left blank. Card 1's first card has
    // both lists filled and its second has neither, so both forms are checked.
    const std::string noVisits = "<b>Посещений не было</b>", noActivities = "<b>мероприятий не было</b>";
    // The second stay has no closing date and still keeps its dash and blank. The diagnosis starts
    // with a small j where the visit below has a capital J, which lets the class table show which
    // of the two it was made from.
    const Row card1{B("0"), Card("1", kIvanov), B("j45.0 Астма"), B("01.01.04"),
                    "<b>01.02.05 - 03.02.05</b><br><b>10.03.05 - </b><br>", "<b>01.01.05 - 31.12.05:Диета</b><br>"};
    const Row card2{B("1"), Card("1", kIvanov), B("ZZZ Неведомое"), B("01.01.05"), noVisits, noActivities};
    // The number is a parameter because it depends on who comes before: card 3's row is number 2
    // in P1 and number 3 in P2, once the girl's card is listed.
    auto card3 = [&](int n) {
        return Row{B(std::to_string(n)), Card("3", kSidorova), B("E11 Диабет"), B("01.01.06"), noVisits,
                   "<b>01.01.06 - 01.06.06:Школа диабета</b><br>"};
    };
    const char* const headingXI =
        "<a name=\"cont5\"><a href=\"#cont0\"><b>XI. Распределение профилактических больных по классам "
        "заболеваний(МКБ 10) </b></a><br><br>";
    const std::string endocrine = "Болезни эндокринной системы, расстройства питания и нарушения обмена веществ";
    {
        SCOPED_TRACE("P1");
        const Lines page = Page("dp", 0);
        // Every card whatever its date; the girl's only once she is born.
        EXPECT_EQ(Section(page, kDispensaryHeadingXVI), (Table{card1, card2, card3(2)}));
        // The dispensary visit numbered from 0 without a link.
        EXPECT_EQ(Section(page, "<a name=\"cont2\"><a href=\"#cont0\"><b>II. Осмотры по диспансеризации</b><br></a><br>"),
                  (Table{{B("0"), Card("1", kIvanov), B("J45.0 Астма"), B("22.02.06"), B("22.05.06")}}));
        // Classes of the cards (the visit's J45.0 is not counted), captioned "Нозология".
        const size_t xi = LineOf(page, headingXI);
        EXPECT_EQ(page[xi + 7], "<b>Нозология</b>");
        // Three cards give two classes. Card 3's E11 goes to the endocrine class and j45.0 to
        // respiration, while ZZZ belongs to none. It is still one of the 3 cards counted in the
        // contents.
        EXPECT_EQ(TableAt(page, xi), (Table{{B("1"), B(endocrine), "<div align=\"center\">" + Linked("tont1", 1) + "</div>"},
                                            {B("2"), B("Болезни органов дыхания"),
                                             "<div align=\"center\">" + Linked("tont2", 1) + "</div>"}}));
        EXPECT_EQ(Section(page, "<a name=\"tont2\"><a href=\"#cont5\"><b>Болезни органов дыхания</b></a><br><br>"),
                  (Table{{B("1"), Card("1", kIvanov), B("j45.0 Астма")}}));
        // The contents' sixteenth row, and the rule under the contents twice.
        const size_t xvi = LineOf(page, "<a href=\"#cont1\"><b>XVI. Общее количество состоящих на диспансерном учете</b></a>");
        EXPECT_EQ(page[xvi + 3], B("3"));
        // The offsets count lines from the sixteenth contents row, so any line added to that row
        // or to the rule below it shifts all of these checks together.
        EXPECT_EQ(page[xvi + 6], "</table>");
        EXPECT_EQ(page[xvi + 7], "<hr align=\"left\" width=\"100%\" size=\"1\" noshade>");
        EXPECT_EQ(page[xvi + 8], "<hr align=\"left\" width=\"100%\" size=\"1\" noshade>");
        EXPECT_EQ(page[xvi + 9], kHeadingI);
        EXPECT_EQ(page[page.size() - 6], "</table><br>");  // the cards' table, then the footer
        // Card 3's visit control short of a field is left out, and told.
        EXPECT_NE(root.ReadFile("Base\\anal_report_dp_.htm")
                      .find("<li>Client\\Patient\\3\\2006\\8\\1\\d.txt, строка 13: неполных пунктов 1</li>"),
                  std::string::npos);
    }
    {
        SCOPED_TRACE("P2");
        // The girl's card is dated 15.03.06, which lies within P1, yet it appears only here. What
        // counts is her birth on 10.04.06, after P1 ends on 31.03.06.
        const Lines page = Page("dp", 1);
        EXPECT_EQ(Section(page, kDispensaryHeadingXVI),
                  (Table{card1, card2,
                         {B("2"), Card("2", kPetrova), B("Z00.1 Осмотр"), B("15.03.06"), noVisits, noActivities},
                         card3(3)}));
        EXPECT_TRUE(Section(page, "<a name=\"cont2\"><a href=\"#cont0\"><b>II. Осмотры по диспансеризации</b><br></a><br>").empty());
        // Card 1's dispensary visit comes next on 22.05.06.
        EXPECT_EQ(Section(page, "<a name=\"cont3\"><a href=\"#cont0\"><b>IX. Планируемых на прием в отчетном периоде</b></a><br><br>"),
                  (Table{{B("0"), Card("1", kIvanov), B("J45.0 Астма"), B("22.05.06"), B("22.05.06")}}));
    }
}

// The cards are taken from the path index: a date line that is no date, or
// none at all for the last path, loses no card and is no fault to name (the
// card is of every period); a card whose entry date reads is not yet on the
// register of a period that ends before it.
TEST_F(VisitKindReportTest, DispensaryCardsAreTakenFromThePathIndexWhateverTheirDateLines) {
    Run("Диспансеризация");
    // Both pages are kept as whole texts. The later runs write the same file names again, so they
    // must be read before the date files are changed.
    const std::string made0 = root.ReadFile("Base\\report_dp_0_.htm"), made1 = root.ReadFile("Base\\report_dp_1_.htm");
    // Card 1's first card dated "31.02.05", its second without a date line.
    root.WriteLines(fixture::PatientPath("1", "db_8_.txt"), {"31.02.05"});
    // A single empty line, so card 3's only card has a line that holds no date, the third form of
    // a bad date next to the two given to card 1.
    root.WriteLines(fixture::PatientPath("3", "db_8_.txt"), {""});
    Run("Диспансеризация");
    EXPECT_EQ(root.ReadFile("Base\\report_dp_0_.htm"), made0);
    EXPECT_EQ(root.ReadFile("Base\\report_dp_1_.htm"), made1);
    // Being equal to the earlier pages isn't enough: a skipped date line could still be reported
    // on the index page, and it must not be.
    EXPECT_EQ(root.ReadFile("Base\\anal_report_dp_.htm").find("db_8_.txt"), std::string::npos);

    // Card 3's card entered on the day after P1: on P2's register alone.
    root.WriteLines(fixture::PatientPath("3", "db_8_.txt"), {"01.04.06"});
    Run("Диспансеризация");
    const Table first = Section(Page("dp", 0), kDispensaryHeadingXVI);
    // The two rows left are card 1's, whose date file still holds the "31.02.05" written above.
    // Cards without a readable date stay on the register even in the earlier period.
    EXPECT_EQ(first.size(), 2u);
    for (const Row& row : first) EXPECT_NE(row.at(1), Card("3", kSidorova));
    // The date 01.04.06 is the first day of P2, so the page must equal the one made when card 3
    // had its original date.
    EXPECT_EQ(root.ReadFile("Base\\report_dp_1_.htm"), made1);
}

// A statistics file of an older version: the visit-kind reports read it to
// its line 5 (the policy series of the prescriptions). Of 6 lines the pages
// are as before; of 5 the patient is left out of them, and named.
TEST_F(VisitKindReportTest, AShortStatisticsFileCountsAsFarAsTheReportReadsIt) {
    Run("Профилактика");
    const std::string made0 = root.ReadFile("Base\\report_pf_0_.htm"), made1 = root.ReadFile("Base\\report_pf_1_.htm");
    const std::string file = fixture::PatientPath("1", "ambcart2.txt");
    // Both shortened files are cut from this copy and not from what is on the disk, so the second
    // cut doesn't depend on the first. The original must have at least 6 lines for the iterators
    // to be valid.
    const fixture::Lines whole = root.ReadLines(file);
    root.WriteLines(file, fixture::Lines(whole.begin(), whole.begin() + 6));
    Run("Профилактика");
    EXPECT_EQ(root.ReadFile("Base\\report_pf_0_.htm"), made0);
    EXPECT_EQ(root.ReadFile("Base\\report_pf_1_.htm"), made1);
    EXPECT_EQ(root.ReadFile("Base\\anal_report_pf_.htm").find("ambcart2.txt"), std::string::npos);

    root.WriteLines(file, fixture::Lines(whole.begin(), whole.begin() + 5));
    Run("Профилактика");
    // The links on the pages use forward slashes and the notes on the index page backslashes, so
    // the two searches spell the same folder differently.
    EXPECT_EQ(root.ReadFile("Base\\report_pf_0_.htm").find("Client/Patient/1/"), std::string::npos);
    EXPECT_NE(root.ReadFile("Base\\anal_report_pf_.htm")
                  .find("<li>Client\\Patient\\1\\ambcart2.txt: строк 5 вместо 6 (старый формат)</li>"),
              std::string::npos);
}

// ---------------------------------------------------------------- the ambulatory and home reports

TEST_F(VisitKindReportTest, AmbulatoryAndHomeReportsKeepToTheirKinds) {
    const char* const flu = "Грипп и пневмония";
    const char* const bronchitis = "Другие острые респираторные инфекции нижних дыхательных путей";
    // The choice of nosologies is replaced before either run. Both reports read the same list of
    // two blocks, and each must show only the one that its own visit falls in.
    root.WriteLines(Own("Base\\nz\\3.txt"), {flu, bronchitis});
    Run("Амбулаторные осмотры", {0});
    Run("Домашние осмотры", {0});
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const Lines ao = Page("ao", 0), home = Page("do", 0);
    EXPECT_EQ(ao[12], "Отчет по \"Амбулаторным приемам\" 01.01.06 - 31.03.06 <br>");
    EXPECT_EQ(home[12], "Отчет по \"Домашним осмотрам\" 01.01.06 - 31.03.06 <br>");
    EXPECT_EQ(ao[9], "<div align=\"center\"><a href=\"report_ao_0_.htm\" target=\"_blank\"><b>" + InstitutionNameLine() +
                         "</b></a></div>");
    // Card 1 has an ambulatory visit on 20.02.06 and a home visit on 21.02.06, both within the
    // period. Each must be in its own report and missing from the other.
    EXPECT_EQ(Section(ao, "<a name=\"cont2\"><a href=\"#cont0\"><b>II. Амбулаторные осмотры </b><br></a><br>"),
              (Table{{Linked("cont2", 1), Card("1", kIvanov), B("J20.9 Бронхит"), B("20.02.06"), B("01.03.06")}}));
    EXPECT_EQ(Section(home, "<a name=\"cont2\"><a href=\"#cont0\"><b>II. Домашние осмотры </b><br></a><br>"),
              (Table{{Linked("cont2", 1), Card("1", kIvanov), B("J11 Грипп"), B("21.02.06"), B("  .  .  ")}}));
    // The next visit of 01.03.06 falls in the same period as the visit that names it, so one
    // record gives a row in section II and another here. The home visit has a blank next date and
    // plans nothing.
    EXPECT_EQ(Section(ao, "<a name=\"cont3\"><a href=\"#cont0\"><b>IX. Планируемые осмотры по амбулаторным приемам</b></a><br><br>"),
              (Table{{B("0"), Card("1", kIvanov), B("J20.9 Бронхит"), B("01.03.06"), B("01.03.06")}}));
    EXPECT_TRUE(Section(home, "<a name=\"cont3\"><a href=\"#cont0\"><b>IX. Планируемые посещения по домашним осмотрам</b></a><br><br>").empty());
    // The flu shot of the ambulatory visit, the call of the home visit.
    const Table aoCensus = Section(ao, "<a name=\"cont300\"><a href=\"#cont0\"><b>I. Количественная таблица состояния "
                                       "здоровья и результаты лечения прикрепившегося контингента</b></a><br><br>");
    const Table doCensus = Section(home, "<a name=\"cont300\"><a href=\"#cont0\"><b>I. Количественная таблица состояния "
                                         "здоровья и результаты лечения прикрепившегося контингента</b></a><br><br>");
    // Row 5 is indexed below, so the sizes are asserted first. Both visits are the same man's and
    // fall in the same band, and only the service column tells the reports apart.
    ASSERT_EQ(aoCensus.size(), 9u);
    ASSERT_EQ(doCensus.size(), 9u);
    EXPECT_EQ(aoCensus[5], CensusRow(5, "Взрослое трудоспособное население. Мужчины", {1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(doCensus[5], CensusRow(5, "Взрослое трудоспособное население. Мужчины", {1, 0, 0, 0, 0, 0, 1, 0}));
    // Each kind's nosology rows named by its kind.
    EXPECT_EQ(Section(ao, kHeadingXIII), (Table{{B("1"), B(bronchitis), Card("1", kIvanov), B("15.03.70"),
                                                 B("Бронхит J20.9"), B("01.03.06"), B("Амбулаторный осмотр")}}));
    // The row number is 1 in both reports although the bronchitis block is second in the chosen
    // list: the rows are numbered, not the blocks.
    EXPECT_EQ(Section(home, kHeadingXIII), (Table{{B("1"), B(flu), Card("1", kIvanov), B("15.03.70"), B("Грипп J11"),
                                                   B("  .  .  "), B("Домашний осмотр")}}));
    // Their own words, the home report's two blanks included.
    EXPECT_NE(std::find(home.begin(), home.end(),
                        "<a href=\"#cont5\"><b>XI. Распределение  больных по классам заболеваний(МКБ 10)</b></a>"),
              home.end());
    EXPECT_NE(std::find(ao.begin(), ao.end(), "<h1>Характеристика участка амбулаторным осмотрам</h1>"), ao.end());
    EXPECT_NE(std::find(home.begin(), home.end(),
                        "<a name=\"cont4\"><a href=\"#cont0\"><b>X. Льготные лекарства выписанные на домашних "
                        "осмотрах</b></a><br><br>"),
              home.end());
}

// ---------------------------------------------------------------- golden pages

TEST_F(VisitKindReportTest, OnePageOfEachKindAsItStands) {
    const std::pair<const char*, const char*> kinds[] = {{"Профилактика", "pf"}, {"Диспансеризация", "dp"},
                                                          {"Амбулаторные осмотры", "ao"}, {"Домашние осмотры", "do"}};
    // The runs share one district and can follow each other because the code is part of every file
    // name. The code is a plain character pointer, hence the std::string that starts each joined
    // name.
    for (const auto& [node, code] : kinds) {
        SCOPED_TRACE(code);
        Run(node, {0});
        // The whole text is compared with a stored page of the same name, so a change of a single
        // blank fails here even where the section checks above would not notice.
        ExpectGolden(root.ReadFile("Base\\report_" + std::string(code) + "_0_.htm"),
                     "report_" + std::string(code) + "_0_.htm");
    }
}

// ---------------------------------------------------------------- the run's failures

TEST_F(VisitKindReportTest, WithoutPeriodsNothingIsWritten) {
    // Clears the list of periods that the set-up wrote for this report. The run must then end with
    // the message and leave no file at all, not even the index page.
    WritePeriods("pf", {}, {});
    Run("Профилактика", {});
    EXPECT_EQ(host.LastMessage(), "Вставьте даты в список");
    EXPECT_FALSE(root.FileExists("Base\\anal_report_pf_.htm"));
    EXPECT_FALSE(root.FileExists("Base\\report_pf_0_.htm"));
}

TEST_F(VisitKindReportTest, ABadSettingOrAMissingTableStopsTheRunInRussian) {
    // Item 8 is the study that the message names. A number in words can't be converted, and the
    // error has to say which study and which text were meant.
    Form6->ListBox1.Items().SetString(8, "полгода");
    Run("Профилактика");
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0], "В настройках \"Инструментальные исследования\" у исследования \"Флюорография\" число "
                                "дней \"полгода\" не является целым числом. Исправьте его и создайте документы заново.");
    // The setting is rejected before the first page is written, and the run also hides Form3 on
    // this way out.
    EXPECT_FALSE(root.FileExists("Base\\report_pf_0_.htm"));
    EXPECT_FALSE(Form3->Visible());

    // The setting is put back first, so that the missing table is the only reason left for the
    // second run to fail.
    Form6->ListBox1.Items().SetString(8, "180");
    sys::DeleteFile(root.PathOf(Own("Base\\Наименование БЛОКА.txt")));
    // The errors pile up in the host. Without this the first run's message would still be there,
    // and neither the size of 1 nor the first element would belong to the second run.
    host.ClearMessages();
    Run("Профилактика");
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0], "Не найдена таблица кодов МКБ-10 " + root.PathOf(Own("Base\\Наименование БЛОКА.txt")) +
                                    ". Она устанавливается вместе с программой.");
}

TEST_F(VisitKindReportTest, NosologiesNeverChosenLeaveTheirSectionsEmpty) {
    // A missing file of chosen nosologies is an ordinary state and no error, unlike the missing
    // code table in the test above. The total row is still written, with zeros, and section XIII
    // has no rows.
    sys::DeleteFile(root.PathOf(Own("Base\\nz\\3.txt")));
    Run("Амбулаторные осмотры", {0});
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const Lines page = Page("ao", 0);
    EXPECT_EQ(Section(page, "<a name=\"cont10\"><a href=\"#cont0\"><b>XII. Количественная таблица по выбранным "
                            "нозологиям</b></a><br><br>"),
              (Table{NosologyRow(1, "Итого", {0, 0, 0, 0, 0, 0})}));
    EXPECT_TRUE(Section(page, kHeadingXIII).empty());
}

// ---------------------------------------------------------------- the rules

TEST(VisitKindRules, ServiceItemsAsTheWorkstationSplitsThem) {
    // In these cases the last character is taken for the closing separator and never reaches an
    // item. So "3^5^" gives "3^5", and "А&Бв" loses its last letter. An empty item between two
    // separators is kept, but nothing is added after the last one.
    const struct {
        const char* line;
        char sep;
        std::vector<std::string> items;
    } cases[] = {
        {"", '@', {}},
        {" ", '@', {}},
        {"ОАК@ОАМ@ ", '@', {"ОАК", "ОАМ"}},  // a memo line's closing blank
        {"ОАК@ОАМ@", '@', {"ОАК", "ОАМ"}},
        {"А&&Б&", '&', {"А", "", "Б"}},      // the empty item counts
        {"А&Бв", '&', {"А", "Б"}},           // without its last separator the last item loses a letter
        {"3^5^", '@', {"3^5"}},              // the specialists are one item
    };
    for (const auto& c : cases) EXPECT_EQ(ServiceItems(c.line, c.sep), c.items) << c.line;
}

// Calls the rule directly, with a patient from a bare data folder and the dates given by hand, so
// no district is needed.
TEST(VisitKindRules, AStudyIsDoneWhenItsLastDatePlusTheDaysReachesTheBegin) {
    testsupport::DataRoot root{testsupport::kBare};
    TWalkTally tally;
    TPatient patient(root.Path(), "1", &tally);
    const sys::TDateTime begin = sys::EncodeDate(2006, 1, 1);
    const struct {
        sys::TStringList dates;
        int days;
        bool done;
        std::string shown;
    } cases[] = {
        {{"01.01.05"}, 365, true, "01.01.05"},               // exactly on the begin
        {{"01.01.05"}, 364, false, "01.01.05"},              // a day short
        {{"01.01.05", "  .  .  "}, 10, false, "  .  .  "},   // the last line read is shown
        {{}, 10, false, kNoStudies},
        {{"01.01.05", "20.12.05", "01.01.00"}, 30, true, "20.12.05"},  // the first recent line stops
    };
    for (const auto& c : cases) {
        // The begin is 01.01.06. 01.01.05 + 365 reaches it exactly and counts as done, while + 364
        // ends on 31.12.05. In the last case 20.12.05 + 30 = 19.01.06 is enough, so the older date
        // after it is not reached and 20.12.05 is shown.
        const TStudyCheck check = CheckStudy(patient, 0, c.dates, c.days, begin, begin + 90);
        EXPECT_EQ(check.done, c.done) << c.dates.Count() << " " << c.days;
        EXPECT_EQ(check.shown, c.shown);
    }
}

TEST(VisitKindRules, ALaterVaccinationOfTheSameKindAnswersAnEarlierOne) {
    // Each entry holds the name, whether the vaccine is watched, then the days for children and
    // for adults. The place in this list is the number by which a vaccination row refers to its
    // vaccine.
    std::vector<TVaccineSetting> vaccines(3);
    vaccines[0] = {"грипп", true, 100, 365};
    vaccines[1] = {"корь", false, 1, 1};
    vaccines[2] = {"столбняк", true, -1, -1};
    // The text and the date come from the same string, so they can't disagree. The vaccine is an
    // index into the settings above and must stay below 3.
    auto row = [](int i, const char* date, int vaccine) {
        TVaccinationRow r;
        r.row = i;
        r.dateText = date;
        r.date = sys::StrToDate(date);
        r.vaccine = vaccine;
        return r;
    };
    // The measles row stands first and its interval of one day ran out long ago. If unwatched
    // vaccines were not passed over, it would be the answer instead of the flu.
    const std::vector<TVaccinationRow> rows = {row(0, "01.02.00", 1), row(1, "01.02.04", 0), row(2, "01.02.05", 0),
                                               row(3, "01.01.90", 2)};
    const sys::TDateTime begin = sys::StrToDate("01.02.06");
    const sys::TDateTime end = begin + 90;
    // The 2005 flu answers the 2004 one: 01.02.05 + 365 is the begin itself.
    std::optional<TVaccinationDue> due = FirstDueVaccination(rows, vaccines, 30, begin, end);
    // Asserted, since the optional is dereferenced right after. Note the opposite edge to the
    // studies: a date plus its days that falls exactly on the begin means a vaccination is due,
    // but a study is done.
    ASSERT_TRUE(due);
    EXPECT_EQ(due->vaccine, 0);
    EXPECT_EQ(due->dateText, "01.02.05");
    // A begin one day earlier is 31.01.06, and 01.02.05 + 365 is then still ahead. It lies well
    // before the end, so the interval is measured against the begin of the period and not against
    // its end.
    EXPECT_FALSE(FirstDueVaccination(rows, vaccines, 30, begin - 1, end));
    // At 17 the children's 100 days; the unwatched measles and a negative interval never.
    const sys::TDateTime may = sys::StrToDate("12.05.05");
    // 01.02.05 + 100 days is 12.05.05, the begin itself, so at 17 he is due. At 18 the 365 days
    // apply and run to 01.02.06. The flu of 2004 would be overdue on its own, but the one of 2005
    // answers it.
    EXPECT_TRUE(FirstDueVaccination(rows, vaccines, 17, may, may + 90));
    EXPECT_FALSE(FirstDueVaccination(rows, vaccines, 18, may, may + 90));
    EXPECT_FALSE(FirstDueVaccination({row(0, "01.02.00", 1), row(1, "01.01.90", 2)}, vaccines, 30, begin, end));
}

}  // namespace
