// The run every generator shares: empty table, ticked rows only, the busy
// window, and a fault that ends the run without leaving the window up.
#include <vector>

#include "platform/text/text.h"
#include "shell_fixture.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_frame.h"
#include "tallyscope/shell/run_state.h"

using namespace tallyscope;

namespace {

using Lines = std::vector<std::string>;

// A generator's period work: one small page per period, as a real one writes.
void WritePeriodPage(const std::string& code, const TReportPeriod& period) {
    // The text comes from the shared PeriodBegin and PeriodEnd, not from the argument, so a right
    // page also proves that the frame set both before calling the work. The file name comes from
    // the row: code de, row 0 gives report_de_0_.htm.
    sys::TStringList page;
    page.Add(PeriodBegin + " - " + PeriodEnd);
    page.SaveToFile(PeriodReportPagePath(code, period.row));
}

}  // namespace

TEST_F(TallyscopeTest, EmptyTableAnswersAndOnlyTheEarlyIndexWritersWrite) {
    InEditor("Дети", [] {
        // One flag serves both runs, since neither may reach its work on an empty table.
        bool worked = false;
        ui::Dispatch([&] { RunReportFrame({"de"}, [&](const TReportPeriod&) { worked = true; }); });
        ui::Dispatch([&] {
            RunReportFrame({"po", TIndexTiming::BeforeEmptyCheck},
                           [&](const TReportPeriod&) { worked = true; });
        });
        EXPECT_FALSE(worked);
    });
    EXPECT_EQ(host.MessageTexts(), (Lines{"Вставьте даты в список", "Вставьте даты в список"}));
    // With the default timing the empty check comes before the index, so de leaves no page; po
    // asks for the index first and gets one saying there are no reports.
    EXPECT_FALSE(root.FileExists("Base\\anal_report_de_.htm"));
    const std::string po = root.ReadFile("Base\\anal_report_po_.htm");
    EXPECT_NE(po.find("Отчетов нет"), std::string::npos);
    EXPECT_TRUE(host.ShownForms().empty());  // the busy window never opened
}

TEST_F(TallyscopeTest, RunCoversTickedRowsAndListsEveryRow) {
    // The last row is chosen for its years: 57 reads as 1957 and 56 as 2056, the two ends of a
    // hundred-year span around 2007. Its end therefore lies after its begin, although the text
    // suggests otherwise.
    WritePeriods("de", {"01.01.07", "01.04.07", "01.07.57"}, {"31.03.07", "30.06.07", "30.09.56"});
    // A known text for the row that stays unticked, to show that the run does not touch its page.
    root.WriteFile("Base\\report_de_1_.htm", "old");
    std::vector<TReportPeriod> periods;
    bool busyDuringWork = false;
    InEditor("Дети", [&] {
        Form2->CheckListBox1.UserToggle(0);
        Form2->CheckListBox1.UserToggle(2);
        ui::Dispatch([&] {
            RunReportFrame({"de"}, [&](const TReportPeriod& p) {
                // Sampled inside the work, because by the time the run returns the window is
                // hidden again.
                busyDuringWork = Form3->Visible();
                periods.push_back(p);
                WritePeriodPage("de", p);
            });
        });
    });
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].row, 0);
    // The row is the place in the table, not the count of periods run: the second period worked on
    // is row 2, and its page gets number 2.
    EXPECT_EQ(periods[1].row, 2);
    EXPECT_EQ(periods[0].begin, sys::EncodeDate(2007, 1, 1));
    EXPECT_EQ(periods[1].begin, sys::EncodeDate(1957, 7, 1));  // two-digit years around 2007
    EXPECT_EQ(periods[1].end, sys::EncodeDate(2056, 9, 30));
    EXPECT_TRUE(busyDuringWork);
    EXPECT_FALSE(Form3->Visible());
    // After the run the shared dates still hold the last period worked on.
    EXPECT_EQ(PeriodBegin, "01.07.57");
    EXPECT_EQ(PeriodEnd, "30.09.56");
    EXPECT_EQ(root.ReadLines("Base\\report_de_0_.htm"), Lines{"01.01.07 - 31.03.07"});
    EXPECT_EQ(root.ReadFile("Base\\report_de_1_.htm"), "old");
    const std::string index = root.ReadFile("Base\\anal_report_de_.htm");
    // Row 1 was not ticked and is linked all the same, as the index covers the table and not the
    // run.
    for (const char* link : {"report_de_0_.htm", "report_de_1_.htm", "report_de_2_.htm"})
        EXPECT_NE(index.find(link), std::string::npos) << link;
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(TallyscopeTest, RowsWithoutTicksWriteOnlyTheIndex) {
    WritePeriods("de", {"01.01.07"}, {"31.03.07"});
    int work = 0;
    InEditor("Дети", [&] {
        ui::Dispatch([&] { RunReportFrame({"de"}, [&](const TReportPeriod&) { ++work; }); });
    });
    EXPECT_EQ(work, 0);
    EXPECT_TRUE(root.FileExists("Base\\anal_report_de_.htm"));
    // Unlike an empty table, a table with no ticks gets past the check, so the busy window does
    // open before it is hidden.
    EXPECT_EQ(host.ShownForms(), Lines{"TForm3"});
    EXPECT_FALSE(Form3->Visible());
}

// A fault in the middle of a run: the doctor sees its message, the busy
// window goes away and the pages of earlier rows stay.
TEST_F(TallyscopeTest, FailingGeneratorClosesTheBusyWindow) {
    // The same outcome is wanted from two sources of failure: the generator's own exception and a
    // date the frame cannot read.
    struct Case {
        const char* name;
        Lines begins;
        bool throwOnSecond;
    };
    const Case cases[] = {
        {"generator fault", {"01.01.07", "01.04.07"}, true},
        {"half-typed date", {"01.01.07", "12.  .07"}, false},
    };
    for (const Case& c : cases) {
        WritePeriods("de", c.begins, {"31.03.07", "30.06.07"});
        host.ClearMessages();
        // Both cases share one data folder; emptying the page keeps the first case's text from
        // satisfying the check of the second.
        root.WriteFile("Base\\report_de_0_.htm", "");
        InEditor("Дети", [&] {
            Form2->ToolButton6.UserClick();
            ui::Dispatch([&] {
                RunReportFrame({"de"}, [&](const TReportPeriod& p) {
                    // Row 0 has already written its page when row 1 throws.
                    if (p.row == 1 && c.throwOnSecond) throw sys::EFOpenError("Нет файла ambcart.txt");
                    WritePeriodPage("de", p);
                });
            });
            EXPECT_FALSE(Form3->Visible()) << c.name;
        });
        EXPECT_EQ(host.Errors().size(), 1u) << c.name;
        if (c.throwOnSecond) {
            EXPECT_EQ(host.Errors(), Lines{"Нет файла ambcart.txt"});
        } else {
            EXPECT_EQ(host.Errors(), Lines{"Период 2: дата начала \"12.  .07\" не является датой "
                                           "(stat_all\\tallyscope\\Base\\de\\0.txt, строка 2)"});
        }
        // This holds for the bad date too, so the dates are read row by row as the run reaches
        // them, not all beforehand.
        EXPECT_EQ(root.ReadLines("Base\\report_de_0_.htm"), Lines{"01.01.07 - 31.03.07"}) << c.name;
        EXPECT_FALSE(root.FileExists("Base\\report_de_1_.htm")) << c.name;
    }
}

TEST_F(TallyscopeTest, NlIndexWriterFlashesTheBusyWindowItself) {
    WritePeriods("nl", {"01.01.07"}, {"31.03.07"});
    // Starts as true so that the check after the run fails if the work was never called.
    bool busyDuringWork = true;
    InEditor("Диагностика", [&] {
        Form2->ToolButton6.UserClick();
        ui::Dispatch([&] {
            RunReportFrame({"nl", TIndexTiming::AfterEmptyCheck, TBusyTiming::BeforeIndex, false},
                           [&](const TReportPeriod& p) {
                               busyDuringWork = Form3->Visible();
                               // Under these options the work gets a begin of 0 although the table
                               // holds 01.01.07, so such a generator cannot rely on the dates in
                               // its argument.
                               EXPECT_EQ(p.begin, 0);
                           });
        });
    });
    EXPECT_FALSE(busyDuringWork);
    EXPECT_TRUE(root.FileExists("Base\\anal_report_nl_.htm"));
    EXPECT_TRUE(host.Errors().empty());
}
