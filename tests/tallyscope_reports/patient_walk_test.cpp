// The shared patient walk: reports and periods each get every patient, each
// file is read once whatever their number, what cannot be read is skipped
// and counted, and a walked run's index page says so.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/card_files.h"
#include "district_fixture.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/walked_run.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

// What a report does with the walk: patients by band at the period's end,
// ambulatory visits in the period, study files.
class BandCounter : public TPatientCounter {
public:
    explicit BandCounter(int periods) : cells(static_cast<size_t>(periods)), visits(static_cast<size_t>(periods)) {
        for (TCountCellList& c : cells) c.AddCells(kBandCount);
    }
    void Count(TPatient& patient, const TWalkPeriod& period) override {
        if (!patient.Medcart()) return;
        sys::TDateTime birth;
        if (!patient.BirthDate(birth)) return;
        CountByAgeGroup(cells[static_cast<size_t>(period.index)], 0, CountingAge(birth, period.end), patient.Sex());
        if (const std::vector<TIndexEntry>* index = patient.Index(dtAmbulatory))
            for (const TIndexEntry& e : *index)
                if (e.date >= period.begin && e.date <= period.end && patient.EntryRecord(e.path, 38))
                    ++visits[static_cast<size_t>(period.index)];
        studyFiles = std::max(studyFiles, static_cast<int>(patient.StudyDates().size()));
    }
    std::vector<TCountCellList> cells;
    std::vector<int> visits;
    int studyFiles = 0;
};

TWalkPeriod Period(int index, int row, int y1, int m1, int d1, int y2, int m2, int d2) {
    TWalkPeriod p;
    p.index = index;
    p.row = row;
    p.begin = sys::EncodeDate(y1, m1, d1);
    p.end = sys::EncodeDate(y2, m2, d2);
    p.beginText = sys::DateToStr(p.begin);
    p.endText = sys::DateToStr(p.end);
    return p;
}

class PatientWalkTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        using namespace fixture;
        // The installed sample card goes: these tests count every card.
        std::filesystem::remove_all(sys::NativePath(root.PathOf(PatientPath("0"))));
        WriteCard(root, "1", "Мужской", "15.03.50");  // 56 in 2007
        WriteIndex(root, "1", 0, {{"10.01.07", "2007\\0\\0"}, {"10.04.07", "2007\\0\\1"}});
        WriteVisit(root, "1", "2007\\0\\0", {});
        WriteVisit(root, "1", "2007\\0\\1", {});
        root.WriteLines(PatientPath("1", "ii_8_.txt"), {"12.01.07"});
        WriteCard(root, "2", "Женский", "01.02.07");  // under one all 2007
    }
    void AddBadInput() {
        using namespace fixture;
        WriteCard(root, "6", "Мужской", "");
        WriteCard(root, "7", "Женский", "31.02.80");
        WriteCard(root, "8", "Женский", "01.01.60");
        WriteIndex(root, "8", 0, {{"00.00.00", "2006\\0\\0"}, {"15.01.07", "2006\\0\\1"}, {"16.01.07", "2007\\0\\0"}});
        WriteVisit(root, "8", "2006\\0\\1", {}, 19);  // an older layout
        WriteVisit(root, "8", "2007\\0\\0", {});
        root.WriteLines(PatientPath("8", "ii_old.txt"), {"01.01.01"});
        root.WriteLines(PatientPath("8", "ii_3_.txt"), {"01.01.07"});
    }
};

}  // namespace

TEST_F(PatientWalkTest, EveryReportAndPeriodGetsEachPatientFromOneReadOfItsFiles) {
    std::vector<std::string> reads;
    TPatientWalk walk;
    walk.readLog = &reads;
    BandCounter first(4), second(1);
    const std::vector<TWalkPeriod> quarters = {Period(0, 0, 2007, 1, 1, 2007, 3, 31), Period(1, 1, 2007, 4, 1, 2007, 6, 30),
                                               Period(2, 2, 2007, 7, 1, 2007, 9, 30),
                                               Period(3, 4, 2007, 10, 1, 2007, 12, 31)};
    walk.Ask(first, quarters);
    walk.Ask(second, {Period(0, 0, 2007, 1, 1, 2007, 12, 31)});
    int steps = 0;
    const TWalkTally tally = walk.Run(PatientRegistryFolder(), [&] { ++steps; });

    EXPECT_EQ(steps, 3);  // 1, 2 and image
    EXPECT_EQ(tally.folders, 3);
    EXPECT_EQ(tally.patients, 2);
    EXPECT_TRUE(tally.Clean());
    for (const TCountCellList& c : first.cells) {
        EXPECT_EQ(c.Value(bandTotal), 2);
        EXPECT_EQ(c.Value(bandUnderOne), 1);
        EXPECT_EQ(c.Value(bandMen18To59), 1);
    }
    EXPECT_EQ(first.visits, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(second.visits, (std::vector<int>{2}));
    EXPECT_EQ(first.studyFiles, 1);

    std::vector<std::string> sorted = reads;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a file read twice";
    // ambcart, db_0, d_b_0, two records and a study file of 1; ambcart of 2.
    EXPECT_EQ(reads.size(), 7u);
}

TEST_F(PatientWalkTest, WhatCannotBeReadIsSkippedCountedAndTheRestCounts) {
    AddBadInput();
    BandCounter counter(2);
    TPatientWalk walk;
    walk.Ask(counter, {Period(0, 0, 2007, 1, 1, 2007, 3, 31), Period(1, 1, 2007, 1, 1, 2007, 12, 31)});
    const TWalkTally tally = walk.Run(PatientRegistryFolder());
    EXPECT_EQ(counter.cells[0].Value(bandTotal), 3);  // 1, 2 and 8; not 6 and 7, who have no age
    EXPECT_EQ(counter.visits, (std::vector<int>{2, 3}));  // 8's old record does not count
    EXPECT_EQ(tally.patients, 5);
    // A birth date that does not read leaves out what needs the age, not the
    // patient; 8's entry without a date ("00.00.00") is nothing to mend.
    EXPECT_EQ(tally.skippedPatients, 0);
    EXPECT_EQ(tally.skippedRecords, 4);  // told once, not once per period
    EXPECT_EQ(tally.notes, (Lines{"Client\\Patient\\6\\ambcart.txt: в карте не указана дата рождения",
                                  "Client\\Patient\\7\\ambcart.txt: дата рождения \"31.02.80\" не читается",
                                  "Client\\Patient\\8\\2006\\0\\1\\d.txt: строк 19 (старый формат)",
                                  "Client\\Patient\\8\\ii_old.txt: посторонний файл"}));
}

// A line longer than any the workstation writes (a field of 2 MB) makes the
// file damaged: skipped and named with its line, the rest counted.
TEST_F(PatientWalkTest, AFileWithALineLongerThanAnyWrittenIsSkippedNamedAndTheRestCounts) {
    fixture::WriteVisit(root, "1", "2007\\0\\1", {{8, std::string(2 * 1024 * 1024, '@')}});
    BandCounter counter(1);
    TPatientWalk walk;
    walk.Ask(counter, {Period(0, 0, 2007, 1, 1, 2007, 12, 31)});
    const TWalkTally tally = walk.Run(PatientRegistryFolder());
    EXPECT_EQ(counter.cells[0].Value(bandTotal), 2);
    EXPECT_EQ(counter.visits, (std::vector<int>{1}));
    EXPECT_EQ(tally.skippedRecords, 1);
    EXPECT_EQ(tally.notes, (Lines{"Client\\Patient\\1\\2007\\0\\1\\d.txt, строка 9: длиннее 1 МБ, файл повреждён"}));
}

// A card file is read as far as it goes: a statistics file of an older
// version reads its missing lines as not set and is refused, named once,
// only to a report that reads past its end; an entry not saved yet and an
// older record a report passes over are nothing to name; a birth date
// that does not read says nothing of whether the patient was born.
TEST_F(PatientWalkTest, CardFilesAreReadAsFarAsTheyGo) {
    AddBadInput();
    root.WriteLines(fixture::PatientPath("1", "ambcart2.txt"), {"1", "Федеральный", "", "ИОВ", "", "ЖА"});
    TWalkTally tally;
    TPatient one(PatientRegistryFolder(), "1", &tally);
    const sys::TStringList* stat = one.StatExtra();
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->Count(), common::statextra::kLineCount);
    EXPECT_EQ((*stat)[common::statextra::kPolicySeries], "ЖА");
    EXPECT_EQ((*stat)[common::statextra::kRiskGroups], "");
    EXPECT_EQ(one.StatExtra(6), stat);
    EXPECT_EQ(one.StatExtra(27), nullptr);
    EXPECT_EQ(one.StatExtra(27), nullptr);
    EXPECT_EQ(one.EntryLines("2007\\0\\5"), nullptr);                          // no d.txt: not saved yet
    EXPECT_EQ(one.EntryLines("2007\\0\\0", 50, TShortRecord::silent), nullptr);  // passed over
    EXPECT_NE(one.EntryLines("2007\\0\\0", 41, TShortRecord::silent), nullptr);
    EXPECT_EQ(one.EntryLines("2007\\0\\1", 50), nullptr);                       // too short for this reader
    EXPECT_TRUE(one.NotBornBy(sys::EncodeDate(1950, 3, 14)));
    EXPECT_FALSE(one.NotBornBy(sys::EncodeDate(1950, 3, 15)));
    TPatient six(PatientRegistryFolder(), "6", &tally);
    sys::TDateTime birth = 0;
    EXPECT_FALSE(six.NotBornBy(sys::EncodeDate(1900, 1, 1)));  // counted wherever no age is needed
    EXPECT_FALSE(six.BirthDate(birth));
    EXPECT_FALSE(six.BirthDate(birth));
    EXPECT_EQ(tally.skippedPatients, 0);
    EXPECT_EQ(tally.notes, (Lines{"Client\\Patient\\1\\ambcart2.txt: строк 6 вместо 27 (старый формат)",
                                  "Client\\Patient\\1\\2007\\0\\1\\d.txt: строк 41 (старый формат)",
                                  "Client\\Patient\\6\\ambcart.txt: в карте не указана дата рождения"}));
}

TEST_F(PatientWalkTest, APathFromAnIndexNeverLeadsOutOfThePatientFolder) {
    fixture::WriteIndex(root, "1", 3, {{"10.01.07", "..\\2\\2007"}, {"11.01.07", "\\etc"}, {"12.01.07", "2007\\3\\0"}});
    TWalkTally tally;
    TPatient patient(PatientRegistryFolder(), "1", &tally);
    const std::vector<TIndexEntry>* index = patient.Index(3);
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(index->size(), 1u);
    EXPECT_EQ((*index)[0].path, "2007\\3\\0");
    // Both lines of one file: one note, which counts the other.
    EXPECT_EQ(tally.skippedRecords, 1);
    EXPECT_EQ(tally.notes, Lines{"Client\\Patient\\1\\d_b_3_.txt, строка 1: нет пути записи (и ещё в этом файле: 1)"});
    EXPECT_EQ(patient.IndexDates(3)->size(), 3u);  // the dates alone are good
}

TEST_F(PatientWalkTest, AWalkedRunWritesItsPagesAndSaysOnTheIndexPageWhatItSkipped) {
    AddBadInput();
    WritePeriods("pf", {"01.01.07", "01.04.07", "01.01.07"}, {"31.03.07", "30.06.07", "31.12.07"});
    BandCounter counter(2);
    std::vector<std::string> prepared, finished;
    TWalkTally tally;
    InEditor("Профилактика", [&] {
        Form2->CheckListBox1.UserToggle(0);
        Form2->CheckListBox1.UserToggle(2);
        TWalkedReport report;
        report.frame.code = "pf";
        report.prepare = [&](const std::vector<TWalkPeriod>& periods) {
            for (const TWalkPeriod& p : periods) prepared.push_back(p.beginText + " - " + p.endText);
        };
        report.counter = &counter;
        report.finish = [&](const TWalkPeriod& p) {
            EXPECT_TRUE(Form3->Visible());
            finished.push_back(PeriodBegin + " - " + PeriodEnd);
            sys::TStringList page;
            page.Add(sys::IntToStr(counter.cells[static_cast<size_t>(p.index)].Value(bandTotal)));
            page.SaveToFile(PeriodReportPagePath("pf", p.row));
        };
        ui::Dispatch([&] { tally = RunWalkedReport(report); });
    });
    EXPECT_EQ(prepared, (Lines{"01.01.07 - 31.03.07", "01.01.07 - 31.12.07"}));
    EXPECT_EQ(finished, prepared);
    EXPECT_EQ(PeriodBegin, "01.01.07");
    EXPECT_EQ(PeriodEnd, "31.12.07");
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(root.ReadLines("Base\\report_pf_0_.htm"), Lines{"3"});
    EXPECT_EQ(root.ReadLines("Base\\report_pf_2_.htm"), Lines{"3"});
    EXPECT_FALSE(root.FileExists("Base\\report_pf_1_.htm"));

    const Lines page = root.ReadLines("Base\\anal_report_pf_.htm");
    const auto table = std::find(page.begin(), page.end(), "</table>");
    ASSERT_NE(table, page.end());
    ASSERT_NE(table + 1, page.end());
    EXPECT_EQ(*(table + 1),
              "<br><b>При последнем расчете не прочитаны и не учтены: карточек пациентов - 0, записей - 4.</b> "
              "Исправьте их в рабочем месте врача и создайте документы заново.");
    EXPECT_NE(std::find(page.begin(), page.end(),
                        "<li>Client\\Patient\\7\\ambcart.txt: дата рождения &quot;31.02.80&quot; не читается</li>"),
              page.end());
    EXPECT_EQ(page.back(), "</htm>");
    EXPECT_EQ(tally.skippedPatients, 0);
}

TEST_F(PatientWalkTest, ACleanRunLeavesTheIndexPageAsItsWriterMadeIt) {
    WritePeriods("pf", {"01.01.07"}, {"31.03.07"});
    BandCounter counter(1);
    InEditor("Профилактика", [&] {
        Form2->CheckListBox1.UserToggle(0);
        TWalkedReport report;
        report.frame.code = "pf";
        report.counter = &counter;
        ui::Dispatch([&] { RunWalkedReport(report); });
    });
    sys::TStringList expected;
    sys::TStringList begins{"01.01.07"}, ends{"31.03.07"};
    BuildReportIndexPage(*FindIndexPageLayout("pf"), begins, ends, expected);
    EXPECT_EQ(root.ReadLines("Base\\anal_report_pf_.htm"), expected.Items());
    EXPECT_EQ(counter.cells[0].Value(bandTotal), 2);
}

TEST(RecordLines, SplitAsLineFilesAreAndReadBeyondTheLastLineAsEmpty) {
    std::vector<std::string> texts = {"", "one", "one\r\n", "one\r\ntwo", "a\n\rb", "a\r\r\nb", "\r\n",
                                      "a\r\n\r\nb\r\n ", "Иванов\rПетров\n"};
    // Long lines too, with every kind of line end at every position.
    unsigned seed = 7;
    for (int t = 0; t < 300; ++t) {
        std::string text;
        for (int i = 0, n = static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % 90; i < n; ++i)
            text += "ab\r\nxyz"[((seed = seed * 1103515245u + 12345u) >> 16) % 7];
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const TRecordLines lines{text};
        const std::vector<std::string> expected = sys::SplitLines(text);
        ASSERT_EQ(lines.Count(), static_cast<int>(expected.size())) << text;
        for (int i = 0; i < lines.Count(); ++i) EXPECT_EQ(lines[i], expected[static_cast<size_t>(i)]) << text;
        EXPECT_EQ(lines[lines.Count()], "");
        EXPECT_EQ(lines[-1], "");
    }
}

// A folder's files are found whatever their letter case, the first name in
// byte order of two that differ in case only; stray study files are told in
// the order of their names, not the listing's.
TEST_F(PatientWalkTest, FilesAreFoundWhateverTheirCaseAndStrayFilesToldInNameOrder) {
    for (const char* card : {"30", "31", "32"}) fixture::WriteCard(root, card, "Мужской", "01.01.80");
    const std::string folder = sys::NativePath(root.PathOf(fixture::PatientPath("30")));
    std::filesystem::remove(folder + "/ambcart.txt");
    // Three spellings of one name; only the first in byte order holds the card of 32.
    for (const auto& [name, card] : {std::pair{"ambcart.TXT", "31"}, {"AMBCART.txt", "32"}, {"Ambcart.txt", "31"}})
        std::filesystem::copy_file(sys::NativePath(root.PathOf(fixture::PatientPath(card, "ambcart.txt"))),
                                   folder + "/" + name);  // as spelt: a program path finds any case
    for (const char* stray : {"ii_zz.txt", "II_B.TXT", "ii_a.txt"}) std::ofstream(folder + "/" + stray);
    TWalkTally tally;
    TPatient patient(PatientRegistryFolder(), "30", &tally);
    EXPECT_TRUE(patient.HasFile("aMbCaRt.TxT"));
    EXPECT_FALSE(patient.HasFile("ambcart"));
    ASSERT_NE(patient.Medcart(), nullptr);
    EXPECT_EQ((*patient.Medcart())[common::medcart::kSurname], "Пациент32");
    patient.StudyDates();
    EXPECT_EQ(tally.notes, (Lines{"Client\\Patient\\30\\ii_a.txt: посторонний файл",
                                  "Client\\Patient\\30\\II_B.TXT: посторонний файл",
                                  "Client\\Patient\\30\\ii_zz.txt: посторонний файл"}));
}
