// A past period's page shows that period: what the doctor writes after its
// end changes nothing on it, whenever he makes the page again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "later_records_district.h"
#include "page_tables.h"
#include "report_run_test.h"

namespace {

namespace fs = std::filesystem;
using fixture::Lines;
using pagetables::B;
using pagetables::Card;
using pagetables::Linked;
using pagetables::Row;
using pagetables::Table;
using pagetables::TableAt;

// The table after the first line of Page that begins with Prefix.
Table TableAfter(const Lines& page, const std::string& prefix) {
    for (size_t i = 0; i < page.size(); ++i)
        if (page[i].rfind(prefix, 0) == 0) return TableAt(page, i);
    ADD_FAILURE() << "no line " << sys::Cp1251ToUtf8(prefix);
    return {};
}

// ---------------------------------------------------------------- a generated district

// Both periods' pages of every kind, made again on the district to which
// the doctor has added, after the second period, visits of each kind,
// vaccinations, studies, observed diseases, operations, control cards and a
// card born then: byte for byte as they were on the same day (even what is
// counted at today's date), and so they stay later but for that.
TEST(LaterRecords, EveryKindsPagesOfTwoPastPeriodsStayAsTheyWere) {
    districtrun::DistrictReports d(laterrecords::DistrictOptions(), laterrecords::Clock());
    laterrecords::WatchEverything();
    const Lines kinds = districtrun::EveryKind();
    EXPECT_EQ(kinds.size(), 22u) << "every kind with a generator, the inpatient ones too";
    const districtrun::RunPages first = d.RunEveryKind(laterrecords::Periods(), kinds);

    const testsupport::DataRoot& root = d.Root();
    int cards = 0;  // those with visits, each given four more
    for (const std::string& card : laterrecords::Cards(root))
        cards += root.FileExists(laterrecords::CardPath(card, "db_0_.txt"));
    laterrecords::AddLaterRecords(root);
    districtrun::ExpectSamePages(first, d.RunEveryKind(laterrecords::Periods(), kinds));

    // Ten months on, for the annual review, the same pages but for what is
    // counted at today: a child of the district's profile has come of age.
    sys::SetTestClock(laterrecords::Clock() + 300);
    laterrecords::ExpectSameButToday(first, d.RunEveryKind(laterrecords::Periods(), kinds), "20.5.2025", "16.3.2026");

    // The records added are read: a period that holds them shows them.
    for (const char* code : {"cd", "im", "ii", "dp"}) d.RunKind(code, {{"01.04.25", "20.05.25"}});
    const Lines cd = root.ReadLines("Base\\report_cd_0_.htm");
    const Table profile = TableAfter(cd, "<h1>Количество обрабатываемых карточек</h1>");
    ASSERT_FALSE(profile.empty());
    EXPECT_EQ(profile.back()[1], B(std::to_string(4 * cards + 8)))
        << "each card's four visits, the first's four more and the newborn's";
    const std::string im = root.ReadFile("Base\\report_im_0_.htm");
    EXPECT_NE(im.find("01.04.25<br>"), std::string::npos);
    const std::string ii = root.ReadFile("Base\\report_ii_0_.htm");
    EXPECT_NE(ii.find("<b>01.04.25</b>"), std::string::npos);
    EXPECT_NE(ii.find("<b>15.05.25</b>"), std::string::npos);
    const std::string dp = root.ReadFile("Base\\report_dp_0_.htm");
    EXPECT_NE(dp.find("<b>05.04.25 - 25.04.25:Диета</b><br>"), std::string::npos);
    EXPECT_NE(dp.find("<b>10.04.25 - 25.04.25:Санаторно-курортное лечение</b><br>"), std::string::npos);
    EXPECT_NE(dp.find("<b>20.04.25 - 21.04.25</b><br>"), std::string::npos);
}

// ---------------------------------------------------------------- at the period's edges

// Three men of 36 with a preventive visit in each of the quarters
// 01.01.06 - 31.03.06 (P1) and 01.04.06 - 30.06.06 (P2); "грипп" is watched
// at 365 days, so is "Гистология" (type 0):
//
//   card  грипп                       Гистология
//   1     01.01.05, 31.03.06 (P1's last day)    01.06.04, 31.03.06
//   2     01.01.05, 01.04.06 (the day after)    01.06.04, 01.04.06
//   3     01.04.06                              01.04.06
class PeriodEdgesTest : public ReportRunTest {
protected:
    void SetUp() override {
        SetUpDistrict(
            [](const testsupport::DataRoot& r) {
                namespace mc = common::medcart;
                fs::remove_all(sys::NativePath(r.PathOf(fixture::PatientPath("0"))));  // the installed sample card
                const std::map<std::string, std::pair<Lines, Lines>> cards = {
                    {"1", {{"01.01.05", "31.03.06"}, {"01.06.04", "31.03.06"}}},
                    {"2", {{"01.01.05", "01.04.06"}, {"01.06.04", "01.04.06"}}},
                    {"3", {{"01.04.06"}, {"01.04.06"}}}};
                for (const auto& [card, records] : cards) {
                    fixture::WriteCard(r, card, "Мужской", "01.01.70",
                                       {{mc::kFirstName, "Имя"}, {mc::kPatronymic, "Отчество"}});
                    fixture::WriteStatExtra(r, card);
                    fixture::WriteVisitIndexes(r, card, {{3, {{"15.02.06", "2006\\3\\0"}, {"15.05.06", "2006\\3\\1"}}}});
                    for (const char* entry : {"2006\\3\\0", "2006\\3\\1"}) fixture::WriteVisit(r, card, entry, {});
                    Lines kinds(records.first.size(), "Ревакцинация"), diseases(records.first.size(), "грипп");
                    r.WriteLines(fixture::PatientPath(card, "im_1.txt"), records.first);
                    r.WriteLines(fixture::PatientPath(card, "im_2.txt"), kinds);
                    r.WriteLines(fixture::PatientPath(card, "im_3.txt"), diseases);
                    r.WriteLines(fixture::PatientPath(card, "ii_0_.txt"), records.second);
                }
            },
            {"im", "ii", "pf"});
    }
    static std::string Name() { return " Имя Отчество "; }
    static std::string Who(const std::string& card) { return Card(card, "Пациент" + card + Name()); }
    static Row Dated(int n, const std::string& card, const std::string& date) { return {B(std::to_string(n)), Who(card), B(date)}; }
    static Row Due(int n, const std::string& card, const std::string& date) {
        return {B(std::to_string(n)), Who(card), B("36"), B(date)};
    }
    static Row Ever(int n, const std::string& card, const Lines& dates) {
        std::string cell = "<b>";
        for (const std::string& d : dates) cell += d + "<br>";
        return {Linked("sont2", n), Who(card), B("36"), cell + "</b>"};
    }
};

TEST_F(PeriodEdgesTest, AVaccinationCountsFromItsDayOnNeverBefore) {
    Run("Иммунизация");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const std::string cutOff = "01.01.05(01.01.05)";
    const struct {
        Table due, noData, ever;
    } periods[] = {
        // Card 1's flu of the last day answers his old one; card 2's of the
        // day after does not yet, and card 3 has no vaccination yet.
        {{Due(1, "2", "01.01.05")},
         {{Linked("tont2", 1), Who("3")}},
         {Ever(1, "1", {"01.01.05", "31.03.06"}), Ever(2, "2", {"01.01.05"})}},
        {{}, {}, {Ever(1, "1", {"01.01.05", "31.03.06"}), Ever(2, "2", {"01.01.05", "01.04.06"}), Ever(3, "3", {"01.04.06"})}},
    };
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const Lines page = Page("im", n);
        const std::string cut = n == 0 ? cutOff : "01.04.05(01.04.05)";
        const std::string earlier = " - Все взрослые(дети) пациенты прошедшие последнию иммунизацию ранее " + cut + "<br>";
        EXPECT_EQ(TableAfter(page, "<a name=\"pont2\"><br><a href=\"#cont0\"><b>грипп</b></a>" + earlier), periods[n].due);
        EXPECT_EQ(TableAfter(page, "<a name=\"tont2\"><a href=\"#cont0\"><b>грипп</b></a>" + earlier), periods[n].noData);
        EXPECT_EQ(TableAfter(page, "<a name=\"sont2\">"), periods[n].ever);
    }
}

TEST_F(PeriodEdgesTest, AStudyCountsFromItsDayOnNeverBefore) {
    Run("Инструментальные исследования");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const struct {
        Table needs, noData, done;
    } periods[] = {
        // Card 1's study of the last day is recent enough; card 2's of the
        // day after is not there yet, nor is card 3's only one.
        {{Dated(1, "2", "01.06.04")}, {{B("1"), Who("3")}}, {Dated(1, "1", "31.03.06")}},
        {{}, {}, {Dated(1, "1", "31.03.06"), Dated(2, "2", "01.04.06"), Dated(3, "3", "01.04.06")}},
    };
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const Lines page = Page("ii", n);
        EXPECT_EQ(TableAfter(page, "<a name=\"pont0\">"), periods[n].needs);
        EXPECT_EQ(TableAfter(page, "<a name=\"tont0\">"), periods[n].noData);
        EXPECT_EQ(TableAfter(page, "<a name=\"sont0\">"), periods[n].done);
    }
}

// The visit-kind report's needs sections judge its patients alike.
TEST_F(PeriodEdgesTest, TheVisitKindNeedsSectionsCountFromTheRecordsDayOn) {
    Run("Профилактика");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const Lines first = Page("pf", 0);
    EXPECT_EQ(TableAfter(first, "<a name=\"lont0\">"), (Table{Dated(1, "2", "01.06.04")}));
    EXPECT_EQ(TableAfter(first, "<a name=\"jont2\">"), (Table{Due(1, "2", "01.01.05")}));
    const Lines second = Page("pf", 1);
    EXPECT_EQ(TableAfter(second, "<a name=\"lont0\">"), Table{});
    EXPECT_EQ(TableAfter(second, "<a name=\"jont2\">"), Table{});
}

}  // namespace
