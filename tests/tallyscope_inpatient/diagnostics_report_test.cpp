// The inpatient diagnostics report (code st) over the fixture ward: run from
// the selection editor for two periods, its pages' figures counted by hand,
// one page against its golden copy, the pages of the diagnostics summary
// untouched, and every case file read once whatever the number of periods.
#include <algorithm>
#include <set>

#include "report_pages.h"
#include "tallyscope/inpatient/diagnostics_report.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "ward_fixture.h"

using namespace tallyscope;
using pages::Text;

namespace {

// The tests drive the selection editor, then read the pages back from Base; one calls the run
// directly to get its log of files read. SetUp writes the ward and two periods first, and a test
// that needs other dates or damaged files changes them before the run, because the run reads them
// from disk.
class DiagnosticsReportTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        ward::WriteWard(root);
        // Starts and ends are parallel lists; the row number becomes the first number in the page
        // names.
        WritePeriods("st", {"01.01.07", "01.04.07"}, {"31.03.07", "30.06.07"});
    }
    // The order of the clicks matters: this report makes pages for ticked rows, so the rows have
    // to be ticked before the documents are created.
    void RunBoth() {
        InEditor("Диагностика в стационаре", [] {
            Form2->ToolButton6.UserClick();  // "Выделить": both rows
            Form2->ToolButton1.UserClick();  // "Создать документы"
        });
    }
    // A written page, Windows-1251 as on disk.
    std::string Page(const std::string& name) { return root.ReadFile("Base\\" + name); }
};

TEST_F(DiagnosticsReportTest, TwoPeriodsCountedByHand) {
    // Pages of the diagnostics summary and the passport already there.
    for (const char* name : {"report_nl_0_.htm", "anal_report_nl_.htm", "report_nl_0_0_.htm", "report_po_0_.htm"})
        root.WriteFile(std::string("Base\\") + name, "чужая страница");
    RunBoth();
    EXPECT_TRUE(host.Errors().empty());
    for (const char* name : {"report_nl_0_.htm", "anal_report_nl_.htm", "report_nl_0_0_.htm", "report_po_0_.htm"})
        EXPECT_EQ(Page(name), "чужая страница") << name;

    const std::string first = Page("report_st_0_.htm");
    // In treatment 1 and 2 (3 is the placeholder card); discharged 10, 11 and 12.
    EXPECT_EQ(Text(first, std::string("<b>Общее количество"), "</table>"),
              std::string("Общее количество больных за период 5 Из них в выписанных 3 Из них находятся на лечение 2"));
    // 10 recovered; 12 died in the admission department, 11 on the ward.
    EXPECT_EQ(Text(first, std::string("<b>Переведен в другое учреждение</b>"), "</table>"),
              std::string("Переведен в другое учреждение 3 1 0 0 0 0 Процент 34% 0% 0% 0% 0%"));
    // One of the three discharged is 33.3 percent and is printed as 34%, so shares are rounded up
    // and not to the nearest whole number.
    EXPECT_EQ(Text(first, std::string("<b>Умер на отделении</b>"), "</table>"),
              std::string("Умер на отделении 1 0 0 0 0 1 34% 0% 0% 0% 0% 34%"));
    // One death on the ward, expected; 12 died within 30 days after discharge.
    EXPECT_EQ(Text(first, std::string("<b>В течении 30 суток после выписки</b>"), "</table>"),
              std::string("В течении 30 суток после выписки 1 1 0 1 Процент 100% 0% 100%"));
    // The doctor's emergency operation on 1, another surgeon's planned one on 10.
    EXPECT_EQ(Text(first, std::string("<b>Экстренных</b>"), "</table>"),
              std::string("Экстренных 5 2 1 1 1 1 Процент 40% 50% 50% 50% 50%"));
    // The doctor's operation stands under category 2. The other surgeon's operation has 0 in the
    // list below, which fits none of the four columns, so that row stays 0 0 0 0 although the
    // operation was counted above.
    EXPECT_EQ(Text(first, std::string("<b>4 категория</b>"), "</table>"),
              std::string("4 категория Врачом 0 1 0 0 Другими хирургами 0 0 0 0"));
    EXPECT_EQ(Text(first, std::string("<b>Показать</b>"), "</table>"),
              std::string("Показать 1 11.01.07 Аппендэктомия 2 Фамилия Имя Отчество Описание "
                "2 02.02.07 Аппендэктомия лапароскопическая 0 Фамилия Имя Отчество Описание"));
    // Amounts over the patients: 3000 / 2, 1000 / 3.
    EXPECT_EQ(Text(first, std::string("Общий расход медикаментов на пациентов находящихся"), "</table>"),
              std::string("Общий расход медикаментов на пациентов находящихся на лечении. Данные взяты из дневниковых записей "
                "Название препарата Суммарная доза Среднее кол-во на пациента Амоксициллин 3000 1500 Кеторол 30 15"));
    // The mean is taken over all three discharged, including those who did not get the medicine:
    // 20000 / 3. It is printed with fifteen significant digits and a decimal comma, not rounded to
    // a whole dose.
    EXPECT_EQ(Text(first, std::string("Общий расход медикаментов на пациентов выписанных"), "</table>"),
              std::string("Общий расход медикаментов на пациентов выписанных с отделения. Данные взяты из дневниковых записей "
                "Название препарата Суммарная доза Среднее кол-во на пациента Амоксициллин 1000 333,333333333333 "
                "Гепарин 20000 6666,66666666667"));
    // Consilium: 1 (dated) and 11; 12's is dated "01.01.00". Severe: the same two, by their remarks.
    EXPECT_EQ(Text(first, "<a name=\"cont8\">", "<a name=\"cont9\">"),
              std::string("Консилиумы Таблица пациентов прощедщих консилиум. Данные взяты из документа \"Консилиум\" Номер Дата "
                "Медкарта ФИО 1 10.01.07 ИБ-101 Иванов Имя Отчество Таблица пациентов прощедщих консилиум. Архив. "
                "Данные взяты из документа \"Консилиум\" Номер Дата Медкарта ФИО 1 01.03.07 ИБ-111 Борисов Имя Отчество"));
    // The link leads into the archive folder of 11 and has to be sought in the raw page, as Text
    // drops it.
    EXPECT_NE(first.find("../Client/Archives/11/index_main.htm\" target=\"_blank\"><b>01.03.07</b></a>"),
              std::string::npos);

    const std::string second = Page("report_st_1_.htm");
    // In treatment 4; discharged 13, 99 (no folder), 14 and 15.
    EXPECT_EQ(Text(second, std::string("<b>Общее количество"), "</table>"),
              std::string("Общее количество больных за период 5 Из них в выписанных 4 Из них находятся на лечение 1"));
    // Two of four is 50%. Case 99, whose folder is missing, still belongs to the base of four.
    EXPECT_EQ(Text(second, std::string("<b>Переведен в другое учреждение</b>"), "</table>"),
              std::string("Переведен в другое учреждение 4 0 2 0 0 0 Процент 0% 50% 0% 0% 0%"));
    // No death: a base of 0 shows the value itself.
    EXPECT_EQ(Text(second, std::string("<b>В течении 30 суток после выписки</b>"), "</table>"),
              std::string("В течении 30 суток после выписки 0 0 0 0 Процент 0% 0% 0%"));
    // The bases differ within one row: 1 operation for 5 patients is 20%, while the planned or
    // emergency share and the surgeon's share are taken of that 1 operation, giving 100% or 0%.
    EXPECT_EQ(Text(second, std::string("<b>Экстренных</b>"), "</table>"),
              std::string("Экстренных 5 1 0 1 1 0 Процент 20% 0% 100% 100% 0%"));
    EXPECT_EQ(Text(second, std::string("<b>4 категория</b>"), "</table>"),
              std::string("4 категория Врачом 0 0 0 0 Другими хирургами 0 0 1 0"));
    EXPECT_EQ(Text(second, std::string("Поставленные клинические диагнозы пациентам. Количество"), "</table>"),
              std::string("Поставленные клинические диагнозы пациентам. Количество пациентов=1 Данные взяты из медицинской карты "
                "Номер Диагноз Количество Процент Просмотр ИБ 1 K80.0Желчнокаменная болезнь 1 100% 1 ;"));

    // Seven full table pages per period, each linked from its page.
    for (int n = 0; n < 2; ++n)
        for (int k = 0; k < 7; ++k) {
            // The first number is the period and the second the table, so the table pages run from
            // report_st_0_0_.htm to report_st_1_6_.htm.
            const std::string name = "report_st_" + std::to_string(n) + "_" + std::to_string(k) + "_.htm";
            EXPECT_TRUE(root.FileExists("Base\\" + name)) << name;
            // The opening quote is part of the search, so the name must be a whole link target and
            // not the tail of another one.
            EXPECT_NE(Page("report_st_" + std::to_string(n) + "_.htm").find("<a href=\"" + name + "\""),
                      std::string::npos);
        }
    // A case without medicines keeps its row and says so; it is not dropped from the table. The
    // consultations table below follows the same rule.
    EXPECT_EQ(Text(Page("report_st_0_0_.htm"), "<table", "</table>"),
              std::string("Номер Диагноз заключительный Медикаменты 1 K35.8 Острый аппендицит Амоксициллин "
                "2 I21.0 Инфаркт миокарда Гепарин 3 K65.0 Перитонит Медикаменты не применялись"));
    EXPECT_EQ(Text(Page("report_st_0_6_.htm"), "<table", "</table>"),
              std::string("Номер Диагноз заключительный Консультации 1 K35.8 Острый аппендицит Хирург "
                "2 I21.0 Инфаркт миокарда Кардиолог 3 K65.0 Перитонит Консультации не проводились"));

    // The index page links both periods and tells what the run left out.
    const std::string index = Page("anal_report_st_.htm");
    EXPECT_NE(index.find("<a href=\"report_st_1_.htm\" ><b>01.04.07 - 30.06.07 </b></a>"), std::string::npos);
    // The six lines make up the two counts: the missing folder of 99 is the one card, the other
    // five are the records. Case 13 gives two of them, so records are counted by finding and not
    // by patient. Quotes stay as &quot; because Text removes tags but leaves entities.
    EXPECT_EQ(Text(index, std::string("<b>При последнем"), "</ul>"),
              std::string("При последнем расчете не прочитаны и не учтены: карточек пациентов - 1, записей - 5. Исправьте их "
                "в рабочем месте врача и создайте документы заново. Client\\Archives\\99: папки истории болезни нет "
                "Client\\Patient\\4: в папке истории болезни нет папки дневника; назначения не учтены "
                "Client\\Archives\\13\\medcart.txt, строка 35: часы от начала заболевания &quot;abc&quot; не число "
                "Client\\Archives\\13: назначение &quot;Кеторол@@&quot; без дозы или числа "
                "приемов Client\\Archives\\14: в папке истории болезни нет папки дневника; назначения не учтены "
                "Client\\Archives\\15: в папке истории болезни нет папки дневника; назначения не учтены"));
    // The last period's lists stay.
    EXPECT_EQ(RegistryPatientIds.Items(), std::vector<std::string>{"4"});
}

TEST_F(DiagnosticsReportTest, ATotalPastThirtyTwoBitsIsPrintedWithItsMean) {
    // Two doses of 1,500,000,000 in 10's diary: 3,000,000,000 over the three discharged.
    for (const char* entry : {"0\\2\\d.txt", "0\\3\\d.txt"})
        root.WriteLines(ward::Folder("Archives", "10", entry), ward::Make({{17, "Морфин@1500000000 мг@1@^"}}, 22));
    RunBoth();
    EXPECT_TRUE(host.Errors().empty());
    const std::string first = Page("report_st_0_.htm");
    // 3000000000 / 3 is 1000000000. The medicine stands between the two others because the list
    // follows the cases, 10 before 11, and not the alphabet.
    EXPECT_EQ(Text(first, std::string("Общий расход медикаментов на пациентов выписанных"), "</table>"),
              std::string("Общий расход медикаментов на пациентов выписанных с отделения. Данные взяты из дневниковых записей "
                "Название препарата Суммарная доза Среднее кол-во на пациента Амоксициллин 1000 333,333333333333 "
                "Морфин 3000000000 1000000000 Гепарин 20000 6666,66666666667"));
    // The large dose must count as a normal entry and not turn up among those left out.
    EXPECT_EQ(Text(Page("anal_report_st_.htm"), std::string("<b>При последнем"), "</ul>").find("Морфин"), std::string::npos);
}

TEST_F(DiagnosticsReportTest, ThePageOfTheFirstPeriodIsItsGoldenCopy) {
    InEditor("Диагностика в стационаре", [] {
        // Row 0 alone is ticked, which also lets the test show that row 1 gets no page.
        Form2->CheckListBox1.SetChecked(0, true);
        Form2->ToolButton1.UserClick();
    });
    pages::ExpectGolden(Page("report_st_0_.htm"), "report_st_0_.htm");
    EXPECT_FALSE(root.FileExists("Base\\report_st_1_.htm"));  // the unticked row gets no page
}

TEST_F(DiagnosticsReportTest, EachCaseFileIsReadOncePerRunWhateverThePeriods) {
    // A third period holding both others: every case stands in two periods.
    WritePeriods("st", {"01.01.07", "01.04.07", "01.01.07"}, {"31.03.07", "30.06.07", "30.06.07"});
    // The editor is prepared by hand here, because the run is called directly to hand it the log;
    // the button offers no way to pass one.
    ReportCode = "st";
    Form2->PrepareFor("Диагностика в стационаре");
    Form2->ToolButton6.UserClick();
    std::vector<std::string> log;
    RunInpatientDiagnostics(&log);
    EXPECT_TRUE(host.Errors().empty());
    std::set<std::string> once;
    // insert reports false in second when the path is already in the set, so a repeated read fails
    // with its file name.
    for (const std::string& path : log) EXPECT_TRUE(once.insert(path).second) << path << " read twice";
    // These two guard the loop above, which would also pass on an empty log. One path comes from
    // each registry.
    EXPECT_TRUE(once.count(root.Path() + "\\Client\\Archives\\10\\medcart.txt"));
    EXPECT_TRUE(once.count(root.Path() + "\\Client\\Patient\\1\\0\\2\\d.txt"));
    // A placeholder card is left out before its file is opened, not after reading it.
    EXPECT_EQ(once.count(root.Path() + "\\Client\\Patient\\3\\medcart.txt"), 0u);  // the placeholder card
    // The first two periods do not overlap, so the third must show their sums: 5 + 5 = 10
    // patients, 3 + 4 = 7 discharged, 2 + 1 = 3 in treatment.
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(root.FileExists("Base\\report_st_" + std::to_string(n) + "_.htm"));
    // The third page counts both periods' patients.
    EXPECT_EQ(Text(Page("report_st_2_.htm"), std::string("<b>Общее количество"), "</table>"),
              std::string("Общее количество больных за период 10 Из них в выписанных 7 Из них находятся на лечение 3"));
}

TEST_F(DiagnosticsReportTest, AMovedPeriodTakesItsFullTablePagesWithIt) {
    RunBoth();
    // Kept before the deletion, since the files of row 1 are gone afterwards.
    const std::string secondPage = Page("report_st_1_.htm"), secondTable = Page("report_st_1_0_.htm");
    // The first period ticked and deleted: the second takes row 0, with its tables.
    InEditor("Диагностика в стационаре", [] {
        Form2->CheckListBox1.SetChecked(0, true);
        // Deletes the ticked row; the row below moves up, and its pages have to be renamed with
        // it.
        Form2->ToolButton16.UserClick();
    });
    EXPECT_TRUE(host.Errors().empty());
    // Links inside the moved page name its own tables, so they must change along with the file
    // names. The leading quote limits the replacement to quoted names.
    EXPECT_EQ(Page("report_st_0_.htm"), sys::ReplaceAll(secondPage, "\"report_st_1_", "\"report_st_0_"));
    EXPECT_EQ(Page("report_st_0_0_.htm"), sys::ReplaceAll(secondTable, "\"report_st_1_", "\"report_st_0_"));
    // Shows that the table now under row 0 holds the second period's data: this diagnosis must be
    // in it.
    EXPECT_NE(Page("report_st_0_0_.htm").find("L02.2 Абсцесс кожи"), std::string::npos);
    // The value -1 stands for the period's own page, report_st_1_.htm, and 0 to 6 for its tables,
    // so eight names are checked and no leftover of the old row may remain.
    for (int k = -1; k < 7; ++k)
        EXPECT_FALSE(root.FileExists("Base\\report_st_1_" + (k < 0 ? std::string() : std::to_string(k) + "_") + ".htm"))
            << k;
}

TEST_F(DiagnosticsReportTest, WithoutTheOperationCategoriesTheRunStopsWithTheFileNamed) {
    // Removed after SetUp and before the run, so the run itself meets the missing file.
    sys::DeleteFile(root.PathOf("stat_all\\tallyscope\\Base\\operation\\0.txt"));
    RunBoth();
    // Asserted because the next line takes the first error. Exactly one is wanted for two ticked
    // periods: the run stops as a whole and does not fail once per period.
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_NE(host.Errors()[0].find("operation\\0.txt"), std::string::npos) << host.Errors()[0];
    // The stop comes before the first page is written, so no half-made report is left behind.
    EXPECT_FALSE(root.FileExists("Base\\report_st_0_.htm"));
    EXPECT_FALSE(Form3->Visible());  // the busy window does not stay
}

TEST_F(DiagnosticsReportTest, AnEmptyTableAsksForDates) {
    // Replaces the two periods from SetUp with an empty list. The click must then end in a message
    // and not in an error or an empty page.
    WritePeriods("st", {}, {});
    InEditor("Диагностика в стационаре", [] { Form2->ToolButton1.UserClick(); });
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Вставьте даты в список");
    EXPECT_FALSE(root.FileExists("Base\\report_st_0_.htm"));
}

}  // namespace
