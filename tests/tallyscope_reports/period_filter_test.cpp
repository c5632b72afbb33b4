// The period filter by visit kind over a small district: patients with and
// without visits of each kind in the period, both ends of the period, the
// files a patient must have, no-date and damaged index lines.
#include <algorithm>

#include "district_fixture.h"
#include "platform/text/text.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

Lines Names(const sys::TStringList& list) { return list.Items(); }

class PeriodFilterTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        // 1: a visit of every kind but the preventive one in February 2007,
        //    the home visit on the first day, the dispensary on the last.
        fixture::WriteVisitIndexes(root, "1",
                                   {{0, {{"10.01.07", "2007\\0\\0"}, {"15.02.07", "2007\\0\\1"}}},
                                    {1, {{"01.02.07", "2007\\1\\0"}}},
                                    {2, {{"28.02.07", "2007\\2\\0"}}},
                                    {3, {{"01.03.07", "2007\\3\\0"}}}});
        // 2: visits in the period, but no db_2_.txt: in no list at all.
        fixture::WriteVisitIndexes(root, "2", {{0, {{"12.02.07", "2007\\0\\0"}}}, {1, {{"12.02.07", "2007\\1\\0"}}}});
        sys::DeleteFile(root.PathOf(fixture::PatientPath("2", "db_2_.txt")));
        // 3: only no-date lines for kind 0, a damaged line before a good one
        //    for kind 1, a preventive visit the day before the period.
        fixture::WriteVisitIndexes(root, "3",
                                   {{0, {{"00.00.00", "2007\\0\\0"}, {"  .  .  ", "2007\\0\\1"}}},
                                    {1, {{"xx.yy.zz", "2007\\1\\0"}, {"20.02.07", "2007\\1\\1"}}},
                                    {3, {{"31.01.07", "2007\\3\\0"}}}});
        // 10: all four files, all empty. The installed sample card 0 has
        // none; image holds the registry's pictures.
        fixture::WriteVisitIndexes(root, "10", {});
        root.WriteFile("Client\\Patient\\image\\photo.jpg", "jpg");
    }
    void Filter(const std::string& begin, const std::string& end) {
        PeriodBegin = begin;
        PeriodEnd = end;
        Form2->Act_Vyborka_date_1.Execute();
    }
};

}  // namespace

TEST_F(PeriodFilterTest, EachKindListsThePatientsWithAVisitInThePeriod) {
    RegistryPatientIds.Add("stale");
    AmbulatoryPatientIds.Add("stale");
    Filter("01.02.07", "28.02.07");
    EXPECT_EQ(Names(AmbulatoryPatientIds), (Lines{"1"}));
    EXPECT_EQ(Names(HomeVisitPatientIds), (Lines{"1", "3"}));
    EXPECT_EQ(Names(DispensaryPatientIds), (Lines{"1"}));
    EXPECT_EQ(Names(PreventivePatientIds), Lines{});
    EXPECT_EQ(RegistryPatientIds.Count(), 0);
    EXPECT_EQ(ArchivePatientIds.Count(), 0);

    // Of patient 3's lines only the one that is damaged is told: the entries
    // without a date ("00.00.00", "  .  .  ") are passed over.
    EXPECT_EQ(PeriodFilterTally.skippedRecords, 1);
    EXPECT_EQ(PeriodFilterTally.skippedPatients, 0);
    EXPECT_EQ(PeriodFilterTally.folders, 6);
    EXPECT_EQ(PeriodFilterTally.notes, Lines{"Client\\Patient\\3\\db_1_.txt, строка 1: \"xx.yy.zz\" не дата"});
}

TEST_F(PeriodFilterTest, PeriodsOfOtherDays) {
    struct Case {
        const char *begin, *end;
        Lines ambulatory, home, dispensary, preventive;
    };
    const Case cases[] = {
        {"10.01.07", "10.01.07", {"1"}, {}, {}, {}},             // one day, the visit on it
        {"31.01.07", "31.01.07", {}, {}, {}, {"3"}},
        {"01.03.07", "31.12.07", {}, {}, {}, {"1"}},
        {"28.02.07", "01.02.07", {}, {}, {}, {}},                // begin after end: nobody
        {"01.01.2007", "31.12.2007", {"1"}, {"1", "3"}, {"1"}, {"1", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.begin) + " - " + c.end);
        Filter(c.begin, c.end);
        EXPECT_EQ(Names(AmbulatoryPatientIds), c.ambulatory);
        EXPECT_EQ(Names(HomeVisitPatientIds), c.home);
        EXPECT_EQ(Names(DispensaryPatientIds), c.dispensary);
        EXPECT_EQ(Names(PreventivePatientIds), c.preventive);
    }
}

TEST_F(PeriodFilterTest, ABadPeriodChangesNoListAndAMissingRegistryGivesNone) {
    Filter("01.02.07", "28.02.07");
    PeriodBegin = "  .02.07";
    EXPECT_THROW(Form2->Act_Vyborka_date_1.Execute(), sys::EConvertError);
    EXPECT_EQ(Names(HomeVisitPatientIds), (Lines{"1", "3"}));

    testsupport::DataRoot bare{testsupport::kBare};
    bare.WriteFile("stat_all\\tallyscope\\Base\\x.txt", "");
    sys::SetExecutableFolderForTests(bare.PathOf("stat_all\\tallyscope"));
    Filter("01.02.07", "28.02.07");
    EXPECT_EQ(AmbulatoryPatientIds.Count() + HomeVisitPatientIds.Count(), 0);
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
}

TEST_F(PeriodFilterTest, OneWalkFiltersSeveralPeriodsReadingEachFileOnce) {
    std::vector<std::string> reads;
    TVisitKindFilter filter(2);
    TPatientWalk walk;
    walk.readLog = &reads;
    TWalkPeriod feb{0, 0, "01.02.07", "28.02.07", sys::EncodeDate(2007, 2, 1), sys::EncodeDate(2007, 2, 28)};
    TWalkPeriod jan{1, 3, "01.01.07", "31.01.07", sys::EncodeDate(2007, 1, 1), sys::EncodeDate(2007, 1, 31)};
    walk.Ask(filter, {feb, jan});
    const TWalkTally tally = walk.Run(PatientRegistryFolder());
    EXPECT_EQ(Names(filter.Patients(0, dtHomeVisit)), (Lines{"1", "3"}));
    EXPECT_EQ(Names(filter.Patients(1, dtAmbulatory)), (Lines{"1"}));
    EXPECT_EQ(Names(filter.Patients(1, dtPreventive)), (Lines{"3"}));
    EXPECT_EQ(tally.skippedRecords, 1);  // the damaged line told once, not once a period
    std::vector<std::string> sorted = reads;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a file read twice";
    EXPECT_EQ(reads.size(), 4u + 4u + 4u);  // the db files of 1, 3 and 10; none of 2
}
