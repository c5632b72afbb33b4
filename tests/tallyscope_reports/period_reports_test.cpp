// The period reports of the doctor's work (diagnostics summary nl,
// documentation completeness cd, work with patients pa, work planning pl,
// privileged medicines ll, nosologies nz) over the fixture district of two
// periods, run from the selection editor: every counted cell on the pages,
// the faults the reports mend, and one page of each kind as a whole.
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "period_reports_fixture.h"
#include "platform/text/text.h"
#include "tallyscope/reports/completeness_report.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

using Table = std::vector<Lines>;  // rows of cell texts, tags taken out

std::string Untagged(const std::string& html) {
    std::string text;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    return text;
}

// Every table of the page in order: its rows and their cells' texts (a
// cell's lines up to "</td>" joined).
std::vector<Table> Tables(const Lines& page) {
    std::vector<Table> tables;
    bool open = false;
    for (size_t i = 0; i < page.size(); ++i) {
        const std::string& line = page[i];
        if (line.find("<table") != std::string::npos) {
            tables.emplace_back();
            open = true;
        } else if (open && line.rfind("<tr", 0) == 0) {
            tables.back().emplace_back();
        } else if (open && line.rfind("<td", 0) == 0 && !tables.back().empty()) {
            // A cell on one line ("<td ...>text</td>") or over several.
            std::string content = line.substr(line.find('>') + 1);
            while (content.find("</td>") == std::string::npos && i + 1 < page.size()) content += page[++i];
            tables.back().back().push_back(Untagged(content.substr(0, content.find("</td>"))));
        }
        if (line.find("</table>") != std::string::npos) open = false;
    }
    return tables;
}

Lines Column(const Table& table, size_t column, size_t from = 1) {
    Lines values;
    for (size_t r = from; r < table.size(); ++r) values.push_back(r < table.size() && column < table[r].size() ? table[r][column] : "?");
    return values;
}

// The lines that begin with Prefix.
Lines Starting(const Lines& page, const std::string& prefix) {
    Lines found;
    for (const std::string& line : page)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// The golden page in tests/tallyscope_reports/golden (UTF-8) as the program
// writes it; a page that differs is left beside the test for a look.
std::string Golden(const std::string& name) {
    std::ifstream file(std::string(WB_SOURCE_DIR) + "/tests/tallyscope_reports/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << "no golden page " << name;
    return sys::JoinLines(sys::SplitLines(sys::Utf8ToCp1251(text.str())));
}

class PeriodReportsTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        fixture::WritePeriodReportsDistrict(root);
        for (const char* code : {"nl", "cd", "pa", "pl", "ll", "nz"})
            WritePeriods(code, {"01.01.07", "01.02.07", "01.03.07"}, {"31.01.07", "28.02.07", "31.03.07"});
        root.WriteLines(Own("Base\\nz\\3.txt"), fixture::kNosologies);
    }
    // "Создать документы" of the node's kind over the ticked rows.
    void Run(const std::string& node, std::initializer_list<int> ticked) {
        InEditor(node, [&] {
            for (int row : ticked) Form2->CheckListBox1.UserToggle(row);
            Form2->ToolButton1.UserClick();
        });
        EXPECT_TRUE(host.Errors().empty()) << (host.Errors().empty() ? "" : host.Errors()[0]);
        EXPECT_FALSE(Form3->Visible());
    }
    Lines Page(const std::string& code, int n) const {
        return root.ReadLines("Base\\report_" + code + "_" + std::to_string(n) + "_.htm");
    }
    // The items the index page of Code names as not read.
    Lines Notes(const std::string& code) const {
        Lines notes;
        for (const std::string& line : root.ReadLines("Base\\anal_report_" + code + "_.htm"))
            if (line.rfind("<li>", 0) == 0) notes.push_back(line.substr(4, line.size() - 9));
        return notes;
    }
    void ExpectGolden(const std::string& code, int n) {
        const std::string name = "report_" + code + "_" + std::to_string(n) + "_.htm";
        const std::string page = root.ReadFile("Base\\" + name);
        if (page != Golden(name)) {
            std::ofstream(name, std::ios::binary) << sys::Cp1251ToUtf8(page);
            ADD_FAILURE() << name << " differs from its golden page; written beside the test";
        }
    }
};

// ------------------------------------------------------------------ nl

TEST_F(PeriodReportsTest, DiagnosticsCountsThePatientsOfEachKindInBothPeriods) {
    Run("Диагностика", {0, 1});
    const Lines captions = {"Общее количество принятых пациентов за период", "Из них амбулаторных приемов",
                            "Из них домашних осмотров", "Из них диспансерных осмотров",
                            "Из них профилактических осмотров"};
    for (const auto& [n, counts] : {std::pair{0, Lines{"6", "4", "2", "0", "0"}}, std::pair{1, Lines{"6", "3", "0", "2", "1"}}}) {
        SCOPED_TRACE(n);
        const std::vector<Table> tables = Tables(Page("nl", n));
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(Column(tables[0], 0, 0), captions);
        EXPECT_EQ(Column(tables[0], 1, 0), counts);
        EXPECT_EQ(tables[1].size(), 1u);  // the diagnoses' header alone
    }
    EXPECT_FALSE(root.FileExists("Base\\report_nl_2_.htm"));
}

// ------------------------------------------------------------------ cd

TEST_F(PeriodReportsTest, CompletenessListsTheIncompleteVisitsOfThePeriodByKind) {
    Run("Дневники заполнения документации", {0, 1});
    struct Want {
        int n;
        Lines profile;  // card 4, born 10.02.07, is not in the first period's
        std::string total;
        std::vector<Lines> kinds;  // folder and visit date of each row
    };
    const Want wants[] = {{0,
                           {"6", "3", "1", "1", "1", "1", "1", "4"},
                           "3",
                           {{"Пациент1 Имя1 Отчество1|25.01.07", "Пациент5 Имя5 Отчество5|12.01.07"},
                            {"Пациент3 Имя3 Отчество3|15.01.07"},
                            {},
                            {}}},
                          {1,
                           {"7", "3", "1", "1", "1", "1", "2", "4"},
                           "4",
                           {{"Пациент1 Имя1 Отчество1|15.02.07", "Пациент4 Имя4 Отчество4|20.02.07"},
                            {},
                            {"Пациент1 Имя1 Отчество1|05.02.07"},
                            {"Пациент2 Имя2 Отчество2|01.02.07"}}}};
    for (const Want& want : wants) {
        SCOPED_TRACE(want.n);
        const Lines page = Page("cd", want.n);
        const std::vector<Table> tables = Tables(page);
        ASSERT_EQ(tables.size(), 5u);
        Lines counts = Column(tables[0], 1, 0);
        EXPECT_EQ(Lines(counts.begin(), counts.end() - 1), want.profile);
        EXPECT_EQ(counts.back(), want.total);
        const Lines headings = Starting(page, "<a name=\"pont");
        ASSERT_EQ(headings.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const Table& t = tables[static_cast<size_t>(k + 1)];
            Lines rows;
            for (size_t r = 1; r < t.size(); ++r) rows.push_back(t[r][1] + "|" + t[r][4]);
            EXPECT_EQ(rows, want.kinds[static_cast<size_t>(k)]);
            EXPECT_EQ(headings[static_cast<size_t>(k)].substr(headings[static_cast<size_t>(k)].rfind(' ') + 1),
                      std::to_string(rows.size()));
            // The ambulatory table numbers its rows from 0, the others from 1.
            if (t.size() > 1) {
                EXPECT_EQ(t[1][0], k == 0 ? "0" : "1");
            }
        }
    }
}

// The trace names every folder of the registry once per period processed.
TEST_F(PeriodReportsTest, CompletenessTraceHoldsEveryFolderOncePerPeriod) {
    Run("Дневники заполнения документации", {0, 2});
    const Lines trace = root.ReadLines(Own("0.txt"));
    EXPECT_EQ(trace.size(), 18u);  // nine folders, two periods
    EXPECT_EQ(std::count(trace.begin(), trace.end(), PatientRegistryFolder() + "\\7"), 2);
}

// ------------------------------------------------------------------ pa, pl

// The count table of a diary page: per kind (and the totals row) "Всего"
// then the nine bands.
std::vector<Lines> DiaryCounts(const Lines& page) {
    const std::vector<Table> tables = Tables(page);
    std::vector<Lines> counts;
    if (tables.size() != 42u) {
        ADD_FAILURE() << "tables: " << tables.size();
        return counts;
    }
    for (size_t r = 1; r < tables[1].size(); ++r) counts.emplace_back(tables[1][r].begin() + 2, tables[1][r].end());
    // Every heading ends in the rows of its own table.
    const Lines headings = Starting(page, "<a name=\"pont");
    EXPECT_EQ(headings.size(), 40u);
    for (size_t t = 0; t < headings.size() && t + 2 < tables.size(); ++t)
        EXPECT_EQ(headings[t].substr(headings[t].rfind(' ') + 1), std::to_string(tables[t + 2].size() - 1)) << headings[t];
    return counts;
}

TEST_F(PeriodReportsTest, WorkWithPatientsCountsTheVisitsOfThePeriodByKindAndBand) {
    Run("Дневники работы с пациентами", {0, 1});
    // Card 5's visit, without a birth date, in "Всего" and in no band.
    const std::vector<Lines> first = {{"4", "0", "0", "0", "0", "2", "0", "0", "1", "1"},
                                      {"2", "1", "0", "0", "0", "1", "0", "0", "0", "1"},
                                      {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                      {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                      {"6", "1", "0", "0", "0", "3", "0", "0", "1", "2"}};
    const std::vector<Lines> second = {{"3", "2", "0", "0", "0", "1", "0", "0", "0", "1"},
                                       {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                       {"2", "1", "0", "0", "0", "1", "0", "0", "0", "1"},
                                       {"1", "0", "0", "0", "0", "0", "0", "0", "1", "1"},
                                       {"6", "3", "0", "0", "0", "2", "0", "0", "1", "3"}};
    EXPECT_EQ(DiaryCounts(Page("pa", 0)), first);
    EXPECT_EQ(DiaryCounts(Page("pa", 1)), second);
    // The profile block is the registry's by each period's end: card 4, born
    // on 10.02.07, is not yet among the first one's children.
    EXPECT_EQ(Column(Tables(Page("pa", 0))[0], 1, 0), (Lines{"6", "3", "1", "1", "1", "1", "1", "4"}));
    EXPECT_EQ(Column(Tables(Page("pa", 1))[0], 1, 0), (Lines{"7", "3", "1", "1", "1", "1", "2", "4"}));
}

TEST_F(PeriodReportsTest, WorkPlanningCountsTheAppointmentsDueInThePeriod) {
    Run("Дневники планирования работы", {0, 1});
    const Lines zero(10, "0");
    // Card 5's appointment of 20.01.07, without a birth date: in no band.
    EXPECT_EQ(DiaryCounts(Page("pl", 0)), (std::vector<Lines>{{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                                              {"2", "1", "0", "0", "0", "1", "0", "0", "0", "1"},
                                                              zero,
                                                              zero,
                                                              {"3", "1", "0", "0", "0", "1", "0", "0", "0", "1"}}));
    EXPECT_EQ(DiaryCounts(Page("pl", 1)), (std::vector<Lines>{{"4", "1", "0", "0", "0", "1", "1", "0", "1", "3"},
                                                              zero,
                                                              {"1", "1", "0", "0", "0", "0", "0", "0", "0", "1"},
                                                              zero,
                                                              {"5", "2", "0", "0", "0", "1", "1", "0", "1", "4"}}));
    // A row is the visit that made the appointment: its own day under
    // "Дата приема", the appointment under "Дата явки".
    const Table all = Tables(Page("pl", 1))[2];
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(Column(all, 4), (Lines{"10.01.07", "31.01.07", "12.02.07", "25.01.07"}));
    EXPECT_EQ(Column(all, 5), (Lines{"15.02.07", "10.02.07", "19.02.07", "25.02.07"}));
}

// ------------------------------------------------------------------ ll

TEST_F(PeriodReportsTest, PrivilegedMedicinesListEveryPrescriptionOfThePeriod) {
    Run("Льготные лекарства", {0, 1});
    // Card 5's prescription needs no age: listed with his birth date as typed.
    const Table first = Tables(Page("ll", 0)).at(0);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(Column(first, 0), (Lines{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(first, 1), (Lines{"Пациент1 Имя1 Отчество1 ", "Пациент2 Имя2 Отчество2 ", "Пациент2 Имя2 Отчество2 ",
                                       "Пациент5 Имя5 Отчество5 ", "Пациент7 Имя7 Отчество7 "}));
    EXPECT_EQ(Column(first, 7), (Lines{"Эналаприл", "Сальбутамол", "Будесонид", "Лозартан", "Метформин"}));
    EXPECT_EQ(Column(first, 2)[3], "");
    EXPECT_EQ(first[3], (Lines{"3", "Пациент2 Имя2 Отчество2 ", "01.01.40", "J45.0 Астма", "10.02.07", "003", "ВВ",
                               "Будесонид", "2", "02", "000-000-002", "СК Здоровье", "772", "ЖА"}));
    const Table second = Tables(Page("ll", 1)).at(0);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1][1], "Пациент4 Имя4 Отчество4 ");
    EXPECT_EQ(second[1][7], "Будесонид");
}

// ------------------------------------------------------------------ nz

TEST_F(PeriodReportsTest, NosologiesCountAndListTheAmbulatoryVisitsOfThePeriod) {
    Run("Нозологии", {0, 1});
    const std::vector<Table> first = Tables(Page("nz", 0));
    ASSERT_EQ(first.size(), 4u);
    auto counts = [](const Table& t) {
        std::vector<Lines> rows;
        for (size_t r = 1; r < t.size(); ++r) rows.emplace_back(t[r].begin() + 2, t[r].end());
        return rows;
    };
    // Card 5's hypertension, without a birth date: in the totals, in no band.
    EXPECT_EQ(counts(first[0]), (std::vector<Lines>{{"0", "0", "0", "0", "3", "1", "5"},
                                                    {"0", "0", "0", "0", "2", "0", "3"},
                                                    {"0", "0", "0", "0", "1", "0", "1"},
                                                    {"0", "0", "0", "0", "0", "1", "1"}}));
    EXPECT_EQ(Column(first[0], 1), (Lines{"Итого", fixture::kNosologies[0], fixture::kNosologies[1], fixture::kNosologies[2]}));
    EXPECT_EQ(Column(first[1], 2), (Lines{"Пациент1 Имя1 Отчество1 ", "Пациент1 Имя1 Отчество1 ", "Пациент5 Имя5 Отчество5 ",
                                          "Пациент7 Имя7 Отчество7 ", "Пациент2 Имя2 Отчество2 "}));
    EXPECT_EQ(Column(first[1], 4),
              (Lines{"I10 Гипертензия", "I10 Гипертензия", "I10 Гипертензия", "e11.9 Диабет", "J45.0 Астма"}));
    EXPECT_EQ(Column(first[1], 5), (Lines{"15.02.07", "  .  .  ", "20.01.07", "25.02.07", "10.02.07"}));
    EXPECT_EQ(counts(first[2]), (std::vector<Lines>{{"0", "0", "0", "0", "1", "1", "2"},
                                                    {"0", "0", "0", "0", "0", "0", "0"},
                                                    {"0", "0", "0", "0", "1", "0", "1"},
                                                    {"0", "0", "0", "0", "0", "1", "1"}}));
    EXPECT_EQ(first[3].size(), 3u);
    EXPECT_EQ(first[3][1], (Lines{"1", fixture::kNosologies[1], "Пациент7 Имя7 Отчество7 ", "05.05.52", "e11.9 Диабет",
                                  "25.02.07", "Амбулаторный осмотр", "Муниципальный", "ветеран труда"}));

    const std::vector<Table> second = Tables(Page("nz", 1));
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(counts(second[0]), (std::vector<Lines>{{"1", "0", "0", "0", "0", "0", "1"},
                                                     {"0", "0", "0", "0", "0", "0", "0"},
                                                     {"0", "0", "0", "0", "0", "0", "0"},
                                                     {"1", "0", "0", "0", "0", "0", "1"}}));
    EXPECT_EQ(Column(second[1], 2), (Lines{"Пациент4 Имя4 Отчество4 "}));
    EXPECT_EQ(counts(second[2])[0], (Lines{"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(second[3].size(), 1u);
}

TEST_F(PeriodReportsTest, NosologiesWithoutAChoiceOpenThePickerAndWriteNothing) {
    sys::DeleteFile(root.PathOf(Own("Base\\nz\\3.txt")));
    bool picked = false;
    host.OnModal("TForm5", [&](ui::TForm&) { picked = true; });
    Run("Нозологии", {0});
    EXPECT_TRUE(picked);
    EXPECT_FALSE(root.FileExists("Base\\anal_report_nz_.htm"));
    EXPECT_FALSE(root.FileExists("Base\\report_nz_0_.htm"));
    EXPECT_TRUE(host.Messages().empty());
}

// ------------------------------------------------------------------ the mends

// What cannot be read is skipped and the run goes on; the index page names
// each file of it once. What a kind's reading does not take is not named:
// card 5's birth date by the kinds that need no age, card 6's entry
// without a date ("00.00.00" in db_0_.txt) by any.
TEST_F(PeriodReportsTest, WhatCannotBeReadIsSkippedAndNamedOnTheIndexPage) {
    const std::string birth = "Client\\Patient\\5\\ambcart.txt: в карте не указана дата рождения";
    const std::string shortRecord = "Client\\Patient\\6\\2007\\0\\0\\d.txt: строк 20 (старый формат)";
    struct Kind {
        const char* node;
        const char* code;
        Lines notes;
    } kinds[] = {{"Диагностика", "nl", {}},
                 {"Дневники заполнения документации", "cd", {birth}},
                 {"Дневники работы с пациентами", "pa", {birth}},
                 {"Дневники планирования работы", "pl", {birth, "Client\\Patient\\6\\bd_0_.txt, строка 1: &quot;00.00.00&quot; не дата"}},
                 {"Льготные лекарства", "ll",
                  {"Client\\Patient\\4\\2007\\0\\1\\d.txt: рецепт без серии, номера, препарата или количества упаковок",
                   shortRecord}},
                 {"Нозологии", "nz", {birth, shortRecord}}};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.code);
        Run(kind.node, {0, 1});
        EXPECT_TRUE(root.FileExists("Base\\report_" + std::string(kind.code) + "_1_.htm"));
        std::string heading;
        for (const std::string& line : root.ReadLines("Base\\anal_report_" + std::string(kind.code) + "_.htm"))
            if (line.rfind("<br><b>При последнем расчете", 0) == 0) heading = line;
        EXPECT_EQ(Notes(kind.code), kind.notes);
        if (kind.notes.empty()) {
            EXPECT_EQ(heading, "");
            continue;
        }
        EXPECT_NE(heading.find("не прочитаны и не учтены: карточек пациентов - 0, записей - " +
                               std::to_string(kind.notes.size()) + "."),
                  std::string::npos)
            << sys::Cp1251ToUtf8(heading);
    }
}

// Card 2's statistics file of an older version, shorter than a report
// reads, leaves out only what needs its missing lines: of 6 lines nothing
// (the policy series is line 5); of 3 her prescriptions (line 5) and her
// nosology entries (the category, line 3), each named; the profile, which
// reads lines 0 and 1, counts her benefits all the same.
TEST_F(PeriodReportsTest, AShortStatisticsFileLeavesOutOnlyWhatNeedsItsMissingLines) {
    const std::string file = fixture::PatientPath("2", "ambcart2.txt");
    const Lines whole = root.ReadLines(file);
    auto runAll = [&] {
        std::map<std::string, Lines> pages;
        for (const auto& [node, code] : {std::pair{"Льготные лекарства", "ll"}, std::pair{"Нозологии", "nz"},
                                         std::pair{"Дневники заполнения документации", "cd"}}) {
            Run(node, {0});
            pages[code] = Page(code, 0);
            pages[std::string(code) + " notes"] = Notes(code);
        }
        return pages;
    };
    const std::map<std::string, Lines> made = runAll();
    root.WriteLines(file, Lines(whole.begin(), whole.begin() + 6));
    EXPECT_EQ(runAll(), made);  // pages and notes

    root.WriteLines(file, Lines(whole.begin(), whole.begin() + 3));
    const std::map<std::string, Lines> three = runAll();
    EXPECT_EQ(three.at("cd"), made.at("cd"));
    EXPECT_EQ(Column(Tables(three.at("cd"))[0], 1, 0)[1], "3");  // her benefit, line 0
    const Table ll = Tables(three.at("ll")).at(0);
    EXPECT_EQ(Column(ll, 1), (Lines{"Пациент1 Имя1 Отчество1 ", "Пациент5 Имя5 Отчество5 ", "Пациент7 Имя7 Отчество7 "}));
    EXPECT_EQ(Notes("ll"), (Lines{"Client\\Patient\\2\\ambcart2.txt: строк 3 вместо 6 (старый формат)",
                                  "Client\\Patient\\6\\2007\\0\\0\\d.txt: строк 20 (старый формат)"}));
    const std::vector<Table> nz = Tables(three.at("nz"));
    EXPECT_EQ(Column(nz[1], 2), (Lines{"Пациент1 Имя1 Отчество1 ", "Пациент1 Имя1 Отчество1 ", "Пациент5 Имя5 Отчество5 ",
                                       "Пациент7 Имя7 Отчество7 "}));
    EXPECT_EQ(nz[0][1].back(), "4");  // five entries less her asthma
    EXPECT_EQ(Column(nz[3], 2), (Lines{"Пациент7 Имя7 Отчество7 "}));
    EXPECT_EQ(Notes("nz"), (Lines{"Client\\Patient\\2\\ambcart2.txt: строк 3 вместо 4 (старый формат)",
                                  "Client\\Patient\\5\\ambcart.txt: в карте не указана дата рождения",
                                  "Client\\Patient\\6\\2007\\0\\0\\d.txt: строк 20 (старый формат)"}));
}

// A visit added and never saved has no d.txt: the reports that read its
// record pass it over and the patient counts with his other visits; a
// report of the dates alone counts him as before; no index page names it.
TEST_F(PeriodReportsTest, AVisitWithoutItsRecordIsPassedOverAndNotNamed) {
    sys::DeleteFile(root.PathOf(fixture::PatientPath("1", "2007\\0\\1\\d.txt")));  // 25.01.07, incomplete
    Run("Дневники заполнения документации", {0});
    Run("Дневники работы с пациентами", {0});
    Run("Диагностика", {0});
    const std::vector<Table> cd = Tables(Page("cd", 0));
    EXPECT_EQ(Column(cd[0], 1, 0).back(), "2");
    EXPECT_EQ(Column(cd[1], 1), (Lines{"Пациент5 Имя5 Отчество5"}));
    // Card 1's visit of 10.01.07 still in "Всего" and his band (men 18 to 59).
    EXPECT_EQ(DiaryCounts(Page("pa", 0))[0], (Lines{"3", "0", "0", "0", "0", "1", "0", "0", "1", "1"}));
    EXPECT_EQ(Column(Tables(Page("pa", 0))[2], 4), (Lines{"10.01.07", "31.01.07", "12.01.07"}));
    EXPECT_EQ(Column(Tables(Page("nl", 0))[0], 1, 0), (Lines{"6", "4", "2", "0", "0"}));
    for (const char* code : {"cd", "pa", "nl"})
        for (const std::string& note : Notes(code)) EXPECT_EQ(note.find("2007\\0\\1"), std::string::npos) << code;
}

// Kind 2 is the dispensary visits and kind 3 the preventive ones, on every
// page that names them.
TEST_F(PeriodReportsTest, KindsTwoAndThreeAreCaptionedAsTheVisitKindsAre) {
    Run("Дневники заполнения документации", {1});
    const Lines cd = Page("cd", 1);
    EXPECT_EQ(Starting(cd, "<a name=\"pont2\">")[0],
              "<a name=\"pont2\"><a href=\"#cont1\"><b>Таблица незаполненных диспансерных осмотров.</b></a><br> Всего "
              "неправильно оформленных диспансерных осмтров 1");
    EXPECT_EQ(Starting(cd, "<a name=\"pont3\">")[0],
              "<a name=\"pont3\"><a href=\"#cont1\"><b>Таблица незаполненных профилактических осмотров.</b></a><br> Всего "
              "неправильно оформленных профилактических осмтров 1");
    EXPECT_EQ(Starting(cd, "<a href=\"#pont2\">")[0], "<a href=\"#pont2\"><b>Таблица незаполненных диспансерных осмотров.</b></a>");
    // The dispensary visit of card 1 stands under the dispensary caption.
    EXPECT_EQ(Tables(cd)[3][1][4], "05.02.07");

    Run("Дневники работы с пациентами", {1});
    const Table counts = Tables(Page("pa", 1))[1];
    EXPECT_EQ(counts[3][1], "Диспансерные осмотры");
    EXPECT_EQ(counts[3][2], "2");
    EXPECT_EQ(counts[4][1], "Профилактические осмотры");
    EXPECT_EQ(counts[4][2], "1");
    EXPECT_EQ(Starting(Page("pa", 1), "<a name=\"pont2\">")[0],
              "<a name=\"pont2\"><a href=\"#cont1\"><b>Таблица проведенных диспансерных осмотров.</b></a><br> Всего "
              "проведенных диспансерных осмтров 2");
    Run("Дневники планирования работы", {1});
    EXPECT_EQ(Starting(Page("pl", 1), "<a name=\"pont2_8\">")[0],
              "<a name=\"pont2_8\"><a href=\"#cont1\"><b>Таблица планиремых диспансерных осмотров. Льготники</b></a><br> "
              "Всего планиремых диспансерных осмтров 1");
}

// A patient's visits of other periods are not the period's, in cd and pa.
TEST_F(PeriodReportsTest, CompletenessAndWorkWithPatientsTakeTheVisitsOfThePeriodOnly) {
    Run("Дневники заполнения документации", {0});
    Run("Дневники работы с пациентами", {0});
    for (const auto& [code, table] : {std::pair{"cd", 1}, std::pair{"pa", 2}}) {
        SCOPED_TRACE(code);
        const Lines dates = Column(Tables(Page(code, 0))[static_cast<size_t>(table)], 4);
        for (const std::string& date : dates) {
            EXPECT_NE(date, "20.12.06");
            EXPECT_NE(date, "15.02.07");
        }
    }
    EXPECT_EQ(Column(Tables(Page("pa", 0))[2], 4), (Lines{"10.01.07", "25.01.07", "31.01.07", "12.01.07"}));
}

// Nine folders, seven of them cards: seven patients, not nine less one.
TEST_F(PeriodReportsTest, ThePatientsOfTheProfileAreTheCards) {
    root.WriteFile(fixture::PatientPath("копии", "1.jpg"), "JPEG");
    Run("Дневники заполнения документации", {1});
    EXPECT_EQ(Tables(Page("cd", 1))[0][0], (Lines{"Пациентов", "7"}));
}

// Card 4 is born on 10.02.07: not in the first period anywhere, in the
// second as a child of 0.
TEST_F(PeriodReportsTest, APatientNotYetBornAtThePeriodsEndIsNotCountedInIt) {
    Run("Дневники работы с пациентами", {0, 1});
    Run("Дневники планирования работы", {0});
    Run("Нозологии", {0, 1});
    Run("Дневники заполнения документации", {0});
    Run("Диагностика", {0});
    auto mentions = [](const Lines& page) {
        return std::any_of(page.begin(), page.end(),
                           [](const std::string& l) { return l.find("Client/Patient/4/") != std::string::npos; });
    };
    for (const char* code : {"pa", "pl", "nz", "cd"}) EXPECT_FALSE(mentions(Page(code, 0))) << code;
    EXPECT_TRUE(mentions(Page("pa", 1)));
    EXPECT_TRUE(mentions(Page("nz", 1)));
    // Her visit of 20.01.07 is not among the first period's ambulatory
    // patients (1, 2, 5, whose birth date does not read, and 6 are).
    EXPECT_EQ(Tables(Page("nl", 0))[0][1][1], "4");
}

// ------------------------------------------------------------------ the run

TEST_F(PeriodReportsTest, TheRunsOrderAndItsEmptyTable) {
    // Without rows: the message, nothing written; nz rewrites its index first.
    for (const char* code : {"nl", "cd", "pa", "pl", "ll", "nz"}) WritePeriods(code, {}, {});
    Run("Льготные лекарства", {});
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Вставьте даты в список");
    EXPECT_FALSE(root.FileExists("Base\\anal_report_ll_.htm"));
    Run("Нозологии", {});
    EXPECT_TRUE(root.FileExists("Base\\anal_report_nz_.htm"));
    EXPECT_NE(root.ReadFile("Base\\anal_report_nz_.htm").find("Отчетов нет"), std::string::npos);
}

TEST_F(PeriodReportsTest, UntickedRowsKeepTheirPagesAndTheIndexLinksEveryRow) {
    root.WriteLines("Base\\report_pa_0_.htm", {"old"});
    Run("Дневники работы с пациентами", {2});
    EXPECT_EQ(Page("pa", 0), (Lines{"old"}));
    const std::string index = root.ReadFile("Base\\anal_report_pa_.htm");
    for (const char* link : {"report_pa_0_.htm\" ><b>01.01.07 - 31.01.07 </b>", "report_pa_1_.htm", "report_pa_2_.htm"})
        EXPECT_NE(index.find(link), std::string::npos) << link;
    // The third period holds nothing: every count is 0, every table its header.
    const std::vector<Lines> counts = DiaryCounts(Page("pa", 2));
    for (const Lines& row : counts) EXPECT_EQ(row, Lines(10, "0"));
}

// ------------------------------------------------------------------ whole pages

TEST_F(PeriodReportsTest, OnePageOfEachKindAsAWhole) {
    const std::pair<const char*, const char*> kinds[] = {
        {"Диагностика", "nl"},        {"Дневники заполнения документации", "cd"}, {"Дневники работы с пациентами", "pa"},
        {"Дневники планирования работы", "pl"}, {"Льготные лекарства", "ll"},       {"Нозологии", "nz"}};
    for (const auto& [node, code] : kinds) {
        SCOPED_TRACE(code);
        Run(node, {1});
        ExpectGolden(code, 1);
    }
}

}  // namespace
