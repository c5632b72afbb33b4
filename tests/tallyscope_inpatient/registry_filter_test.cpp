// The registry period filter: which lines of the two registries' indexes a
// period selects, and what a line that cannot be read does to the run.
#include "platform/text/text.h"
#include "tallyscope/inpatient/registry_filter.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "ward_fixture.h"

using namespace tallyscope;

namespace {

class RegistryFilterTest : public TallyscopeTest {
protected:
    std::vector<std::string> Ids(const sys::TStringList& list) { return list.Items(); }
    TWalkTally tally;
    TSkipNotes notes{tally};
};

TEST_F(RegistryFilterTest, SelectsTheLinesDatedInThePeriodBothDaysIncluded) {
    ward::WriteWard(root);
    struct Case {
        const char* begin;
        const char* end;
        std::vector<std::string> patients, archive;
    };
    const Case cases[] = {
        // The placeholder card (3) and the line without a date (5) never count;
        // 12 and 11 stand on the period's first and last day.
        {"01.01.07", "31.03.07", {"1", "2"}, {"10", "11", "12"}},
        {"01.04.07", "30.06.07", {"4"}, {"13", "99", "14", "15"}},
        {"10.01.07", "10.01.07", {"1"}, {}},
        {"31.03.07", "01.01.07", {}, {}},  // begin after end selects nobody
    };
    for (const Case& c : cases) {
        PeriodBegin = c.begin;
        PeriodEnd = c.end;
        RunRegistryFilter(notes);
        EXPECT_EQ(Ids(RegistryPatientIds), c.patients) << c.begin;
        EXPECT_EQ(Ids(ArchivePatientIds), c.archive) << c.begin;
    }
    EXPECT_TRUE(tally.Clean());
}

TEST_F(RegistryFilterTest, PlaceholderOnlyInTheActiveRegistryAndRepeatsKept) {
    ward::WriteIndex(root, "Archives", {{"3", "10.01.07"}, {"8", "01.01.00"}});
    // A name differing in a trailing blank is no placeholder.
    root.WriteLines("Client\\Patient\\bpa.txt", {"0|3|x|1|XXX YYY ZZZ|10.01.07|0|", "1|6|x|1|XXX YYY ZZZ |10.01.07|0|",
                                                 "2|7|x|1|Пациент|10.01.07|0|", "3|7|x|1|Пациент|11.01.07|0|"});
    PeriodBegin = "01.01.07";
    PeriodEnd = "31.12.07";
    RunRegistryFilter(notes);
    EXPECT_EQ(Ids(RegistryPatientIds), (std::vector<std::string>{"6", "7", "7"}));
    // "01.01.00" is an ordinary date (2000), outside the period.
    EXPECT_EQ(Ids(ArchivePatientIds), (std::vector<std::string>{"3"}));
}

TEST_F(RegistryFilterTest, AnUnreadableLineIsNotedAndTheRestSelected) {
    root.WriteLines("Client\\Patient\\bpa.txt",
                    {"0|1|x|1|Первый|10.01.07|0|", "", "2|2|x|1|Второй|32.01.07|0|", "3|3|x|1|Третий|12.01.07|0|"});
    // Without the archive's index the archive gives nobody.
    sys::DeleteFile(root.PathOf("Client\\Archives\\bpa.txt"));
    PeriodBegin = "01.01.07";
    PeriodEnd = "31.01.07";
    RunRegistryFilter(notes);
    EXPECT_EQ(Ids(RegistryPatientIds), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(ArchivePatientIds.Count(), 0);
    EXPECT_EQ(tally.skippedRecords, 2);
    ASSERT_EQ(tally.notes.size(), 2u);
    EXPECT_EQ(tally.notes[0], "Client\\Patient\\bpa.txt, строка 2: полей 1, а нужно не меньше 6");
    EXPECT_EQ(tally.notes[1], "Client\\Patient\\bpa.txt, строка 3: дата карточки \"32.01.07\" не читается");
}

TEST_F(RegistryFilterTest, APeriodThatIsNoDateChangesNeitherList) {
    ward::WriteWard(root);
    PeriodBegin = "01.01.07";
    PeriodEnd = "31.03.07";
    RunRegistryFilter(notes);
    PeriodEnd = "31.13.07";
    EXPECT_THROW(RunRegistryFilter(notes), sys::EConvertError);
    EXPECT_EQ(Ids(RegistryPatientIds), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ArchivePatientIds.Count(), 3);
}

}  // namespace
