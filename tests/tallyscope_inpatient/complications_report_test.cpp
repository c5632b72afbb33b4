// The postoperative complications report (code os) over the fixture ward:
// every row processed, ticked or not; the counts and records of both
// registries for two periods counted by hand; the outcome records read as
// upgraded but never written; the passport's pages untouched; without the
// data root's attending doctor line the program's doctor line.
#include "report_pages.h"
#include "tallyscope/inpatient/complications_report.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "ward_fixture.h"

using namespace tallyscope;
using namespace tallyscope::complication_row;
using pages::Text;

namespace {

// Two ways into the report are used here. The first test calls BuildComplicationsTable itself and
// sees the raw rows; the others go through Run and read the written pages back with Page. SetUp
// writes the ward and the periods anew for each test, so a test may change files under root freely
// before it runs the report.
class ComplicationsReportTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        ward::WriteWard(root);
        // Starts and ends are parallel lists: row 0 is 01.01.07 to 31.03.07, row 1 is 01.04.07 to
        // 30.06.07. The row number returns in the page names, report_os_0_.htm and
        // report_os_1_.htm.
        WritePeriods("os", {"01.01.07", "01.04.07"}, {"31.03.07", "30.06.07"});
    }
    // "Создать документы" with no row ticked: the report makes every row.
    void Run() {
        InEditor("Послеоперационные осложнения", [] { Form2->ToolButton1.UserClick(); });
    }
    // Gives the page with its tags and line ends, so a direct search in it must spell out \r\n and
    // the attributes, while Text reduces a cut to its words.
    std::string Page(const std::string& name) { return root.ReadFile("Base\\" + name); }
};

TEST_F(ComplicationsReportTest, BuildsTheCountsAndRecordsOfOneRegistry) {
    // The notes write into the tally, so the tally is declared first and outlives them; the last
    // check of this test reads it.
    TWalkTally tally;
    TSkipNotes notes(tally);
    TCaseLibrary archive(InpatientArchiveFolder(), ~0u, notes);
    sys::TStringList rows, links;
    // 11's operation has no surgeon; 12 has no operation file.
    BuildComplicationsTable(archive.Cases(sys::TStringList{"10", "11", "12"}), "Лечащий Л.Л.", rows, links, notes);
    // Asserted, not expected, because the checks below index both lists by row constants and a
    // short list would be read past its end. The two lists run in parallel.
    ASSERT_EQ(rows.Count(), kRows);
    ASSERT_EQ(links.Count(), kRows);
    // Three cases go in but one operation counts. The figures must add up: all 1 = with 1 +
    // without 0, and with 1 = planned 1 + emergency 0.
    EXPECT_EQ(rows[kWithout], "0");
    EXPECT_EQ(rows[kAll], "1");
    EXPECT_EQ(rows[kWith], "1");
    EXPECT_EQ(rows[kWithPlanned], "1");
    EXPECT_EQ(rows[kWithEmergency], "0");
    // Fields end with @, a record with ^, and items inside a field with &. The fifth field, 0,
    // appears on the page as "Осложнений не ожидалось", and the page moves the two later dates up
    // behind the first.
    EXPECT_EQ(rows[kComplicated],
              "02.02.07@Аппендэктомия лапароскопическая@Плановая@Острый аппендицит K35.8@0@Фамилия Имя Отчество@"
              "Лечащий Л.Л.@05.02.07@10.10.50@<b>Нагноение послеоперационных ран</b> &<b>Бронхо-легочные "
              "осложнения</b> &@^");
    // Here the details follow their bold headings (infiltration, serous discharge, pneumonia),
    // whereas the record above keeps the headings alone. With no complication expected, the row
    // that starts from the expected ones stays empty.
    EXPECT_EQ(rows[kRealFirst],
              "Осложнений не ожидалось&@Аппендэктомия лапароскопическая@<b>Нагноение послеоперационных ран</b> "
              "&инфильтрация&Отделяемое серозное&<b>Бронхо-легочные осложнения</b> &Пневмония&@^");
    EXPECT_EQ(rows[kExpectedFirst], "");
    // A link is the case folder alone, relative to Base where the pages lie; the page adds the
    // document, as in 10/operation.htm.
    EXPECT_EQ(links[kComplicated], "../Client/Archives/10^");
    EXPECT_EQ(links[kRealFirst], "../Client/Archives/10^");
    const std::string record = "02.02.07@05.02.07@10.10.50@Аппендэктомия лапароскопическая@../Client/Archives/10@^";
    // One operation with two kinds of complication stands in two type rows, so these rows can add
    // up to more than the one complicated operation counted above.
    EXPECT_EQ(rows[kType1], record);
    EXPECT_EQ(rows[kType1 + 1], "");
    EXPECT_EQ(rows[kType1 + 2], record);
    for (int t : {3, 4, 5}) EXPECT_EQ(rows[kType1 + t], "") << t;
    // A missing surgeon and a missing operation file leave a case out of the counts without being
    // noted as damage.
    EXPECT_TRUE(tally.Clean());
}

TEST_F(ComplicationsReportTest, EveryRowGetsItsPageCountedByHand) {
    // Same number and same name pattern as the report's own pages; just the code differs, so a run
    // that mixed up the codes would overwrite them.
    for (const char* name : {"report_po_0_.htm", "anal_report_po_.htm"})
        root.WriteFile(std::string("Base\\") + name, "паспорт");
    // Read before the run, to be compared afterwards with what the run left on disk.
    const std::string oldRecord = root.ReadFile("Client\\Archives\\10\\ik_hy.txt");
    Run();
    EXPECT_TRUE(host.Errors().empty());
    for (const char* name : {"report_po_0_.htm", "anal_report_po_.htm"}) EXPECT_EQ(Page(name), "паспорт") << name;
    // The record of 20 fields was read as upgraded; the case history's file is as it came.
    EXPECT_EQ(root.ReadFile("Client\\Archives\\10\\ik_hy.txt"), oldRecord);

    const std::string first = Page("report_os_0_.htm");
    // Both registries together, then the patients in treatment (1 and 2 lack
    // their case files), then the archive.
    const std::string header =
        "Всего операций Случаи послеоперационных осложнений Случаи послеоперационных осложнений (плановые операции) "
        "Случаи послеоперационных осложнений (экстренные операции) Операции без осложнений ";
    // Shares are taken of all operations: 1 of 1 gives 100 %, 0 of 1 gives 0 %.
    EXPECT_EQ(Text(first, "<table", "</table>"), header + "1 1 1 0 0 Процент 100 % 100 % 0 % 0 %");
    EXPECT_EQ(Text(first, "Пвциенты</b>", "</table>"), "Пвциенты Таблица составляется как на базе пациентов. "
                                                       "Данные в таблице берутся из документов \"Послеоперационные "
                                                       "осложнения\", \"Описание операции\", входящих в каждую историю "
                                                       "болезни. В данной таблице отражаются только количественные "
                                                       "характеристики " + header + "0 0 0 0 0");
    // The marker reaches from the last heading cell into the first data row, which tells this
    // table from others with the same heading. Text keeps the marker's own words, hence the
    // leading "Лечащий врач".
    EXPECT_EQ(Text(first, "<b>Лечащий врач</b>\r\n</td>\r\n</tr>\r\n<tr>", "</table>"),
              "Лечащий врач 02.02.07 05.02.07 10.10.50 Аппендэктомия лапароскопическая Плановая Острый аппендицит K35.8 "
              "Осложнений не ожидалось Фамилия Имя Отчество Лечащий Л.Л.");
    // Searched in the raw page, since Text drops the tags and with them the link target.
    EXPECT_NE(first.find("<td width=\"4%\" valign=\"top\" bgcolor=\"#CCCCCC\" class=\"tableh1\">\r\n"
                         "<a href=\"../Client/Archives/10/operation.htm\" target=\"_blank\"><b>02.02.07</b></a>"),
              std::string::npos);
    EXPECT_EQ(Text(first, "<a name=\"cont4\">", "</table>"),
              "Сравнение реальных и ожидаемых осложнений - качественные параметры Таблица связи реальных и ожидаемых "
              "осложнений (Архив). Таблица составляется только на базе архива. Выборка делается по реальным "
              "осложнениям, им сопостовляются операция и ожидаемые осложнения. Данные в таблице берутся из документов "
              "\"Послеоперационные осложнения\", \"Описание операции\", \"Предоперационный эпикриз\", входящих в "
              "каждую историю болезни. В данной таблице дается раскладка операций с случаями послеоперационных "
              "осложнений и связи с ожидаемыми осложнениями. Как обычно, подчеркнутый текст внутри таблицы - доступ к "
              "истории болезни Ожидаемые осложнения Операции Реальные осложнения Осложнений не ожидалось Аппендэктомия "
              "лапароскопическая Нагноение послеоперационных ран инфильтрация Отделяемое серозное Бронхо-легочные "
              "осложнения Пневмония");

    const std::string second = Page("report_os_1_.htm");
    // 4 in treatment: an operation without complications, a thromboembolism expected.
    EXPECT_EQ(Text(second, "<table", "</table>"), header + "1 0 0 0 1 Процент 0 % 0 % 0 % 100 %");
    // Patient 4 shows the other reading of the expectation field: "Осложнения ожидались", though
    // the operation went without complications.
    EXPECT_EQ(Text(second, "(Пациенты).</b>", "</table>"),
              "(Пациенты). Таблица составляется только на базе пациентов. Данные в таблице берутся из документов "
              "\"Послеоперационные осложнения\", \"Описание операции\", входящих в каждую историю болезни. В данной "
              "таблице дается раскладка операций без осложнений. Как обычно, подчеркнутый текст внутри таблицы - "
              "доступ к истории болезни Дата Операции Тип Диагноз до операции Ожидаемые осложнения Оперирующий врач "
              "Лечащий врач 06.04.07 Холецистэктомия Плановая Желчнокаменная болезнь K80.0 Осложнения ожидались "
              "Хирургов Х.Х. Лечащий Л.Л.");
    const size_t fifth = second.find("<a name=\"cont5\">");
    // The marker used next also occurs earlier in the page, so the search starts at this anchor.
    // Without the assert a missing anchor would make substr throw.
    ASSERT_NE(fifth, std::string::npos);
    EXPECT_EQ(Text(second.substr(fifth), "(Пациенты).</b>", "</table>"),
              "(Пациенты). Таблица составляется только на базе пациентов. Выборка делается по ожидаемым осложнениям, "
              "им сопостовляются операция и реальные осложнения. Данные в таблице берутся из документов "
              "\"Послеоперационные осложнения\", \"Описание операции\", \"Предоперационный эпикриз\", входящих в каждую "
              "историю болезни. В данной таблице дается раскладка операций с случаями послеоперационных осложнений и "
              "связи с ожидаемыми осложнениями. Как обычно, подчеркнутый текст внутри таблицы - доступ к истории "
              "болезни Ожидаемые осложнения Операции Реальные осложнения Тромбоэмболические осложнения Тэла "
              "Холецистэктомия Осложнений не случилось");
    EXPECT_NE(second.find("<td width=\"35%\" valign=\"top\" bgcolor=\"#CCCCCC\">"), std::string::npos);
    EXPECT_TRUE(Page("anal_report_os_.htm").find("<a href=\"report_os_1_.htm\" >") != std::string::npos);
}

// Covers the markup and text between the cuts that the hand count looks at.
TEST_F(ComplicationsReportTest, ThePageOfTheFirstPeriodIsItsGoldenCopy) {
    Run();
    pages::ExpectGolden(Page("report_os_0_.htm"), "report_os_0_.htm");
}

TEST_F(ComplicationsReportTest, WithoutClientDoctorLineTheProgramsDoctorIsTheAttendingOne) {
    // No Client\ld.txt, and one whose line 0 is empty: the doctor line of
    // Base\ld.txt fills the column, and nothing is told.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        if (empty)
            root.WriteLines("Client\\ld.txt", {"", "Лечащий Л.Л."});
        else
            sys::DeleteFile(root.PathOf("Client\\ld.txt"));
        Run();
        EXPECT_TRUE(host.Errors().empty());
        const std::string first = Page("report_os_0_.htm");
        EXPECT_EQ(Text(first, "<b>Лечащий врач</b>\r\n</td>\r\n</tr>\r\n<tr>", "</table>"),
                  "Лечащий врач 02.02.07 05.02.07 10.10.50 Аппендэктомия лапароскопическая Плановая Острый аппендицит "
                  "K35.8 Осложнений не ожидалось Фамилия Имя Отчество " + std::string(ward::kDoctor));
        EXPECT_EQ(first.find("Лечащий Л.Л."), std::string::npos);
        // Falling back to the other doctor line is ordinary, so the index page must not list the
        // file among the things left out.
        EXPECT_EQ(Page("anal_report_os_.htm").find("ld.txt"), std::string::npos);
    }
}

}  // namespace
