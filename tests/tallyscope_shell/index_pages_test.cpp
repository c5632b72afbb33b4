// The index pages of the report kinds and the header and footer of a period
// page, line by line.
#include <vector>

#include "platform/text/text.h"
#include "shell_fixture.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

using namespace tallyscope;

namespace {

using Lines = std::vector<std::string>;

// Nine lines that open an index page. Page copies them whole, and the diary test counts its
// offsets from kHead.size(), so a line added here shifts those offsets along with it. The last two
// literals join into one body line.
const Lines kHead = {
    "<htm>",
    "<head>",
    "<title>Quendra</title>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=windows-1251\">",
    "<meta name=\"keywords\" content=\"\">",
    "<meta name=\"description\" content=\"\">",
    "<link rel=\"stylesheet\" href=\"main.css\" type=\"text/css\">",
    "</head>",
    "<body bgcolor=\"#FFFFFF\" text=\"#336699\" link=\"#003399\" vlink=\"#666666\" alink=\"#FF0000\" "
    "leftmargin=\"15\" topmargin=\"15\" marginwidth=\"15\" marginheight=\"15\">"};

// Five lines that close both an index page and a period page. The rule comes first, so neither
// caller adds one before the footer. The two centred names are the footer_1 and footer_2 values
// that SetUp writes, so a change there must be repeated here.
const Lines kFooter = {"<hr align=\"center\" width=\"100%\" size=\"1\" noshade>",
                       "<div align=\"center\">Quendra</div>", "<div align=\"center\">г. Северск</div>",
                       "</body>", "</htm>"};

// The same text as the first line of kFooter. It is used alone for the rule under the institution
// name, so a change to the rule's markup has to be made in both places.
const char* const kRule = "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>";

// Builds the opening words shared by the kinds. The caller gives the subject with its own quotes,
// as in по "Детям", while the quotes around the node are added here, so the node is passed bare,
// as in Дети. The result ends with a space, so the next sentence can be appended directly. The
// double space after "программу" is part of the compared text.
std::string Intro(const std::string& subject, const std::string& node) {
    return "На данной странице предоставлен доступ ко всем отчетам " + subject +
           ", которые Вы сформировали. Для формирования новых отчетов или обновления "
           "старых(информация меняется каждый день) откройте программу  \"Tallyscope Аналитическая "
           "и статистическая обработка информации\", выберите в списке слева пункт \"" +
           node + "\" и нажмите кнопку \"Выборки\" на верхней панели. ";
}

// Follows the Intro text directly. EveryKindsIndexPageHasItsOwnLiterals cuts its first tail out of
// this string at the first break tag, so the words before that tag must stay the double-click and
// date-range sentences which that test writes out itself.
const std::string kDiaryTail =
    "То же самое дает двойной щелчок мыши, на списке слева. В открывшемся окне выберите диапазон "
    "дат и создайте документы. <br><b>Внимание! Для того, чтобы проверить является отчет "
    "объективным или нет, необходимо просмотреть \"Дневники заполнения документации\" за тот же "
    "период, предварительно его создав. При этом программа проверит все Ваши записи за отчетный "
    "период и составит список некорректно заполненных документов. Исправив ошибки Вы получите "
    "объективную информацию, если она Вам нужна</b>  <br>Учтите, что по мере лечения(поступления "
    "новых больных, выписка старых), ситуация в отчете \"Дневники заполнения документации\" будет "
    "меняться каждый день. Не забывайте его обновлять. ";

// One table row as eight separate lines, since pages are compared line by line. The widths are
// percentages and need not add up to 100: Row(30, a, 50, b) leaves 20 unassigned.
Lines Row(int w1, const std::string& a, int w2, const std::string& b) {
    return {"<tr>", "<td width=\"" + sys::IntToStr(w1) + "%\" valign=\"top\">", a, "</td>",
            "<td width=\"" + sys::IntToStr(w2) + "%\" valign=\"top\">", b, "</td>", "</tr>"};
}

// Puts a whole expected page together: nine head lines, four lines from the institution name to
// the opening of the table, eight for each row, one that closes the table and five of footer. With
// two rows that is 9 + 4 + 16 + 1 + 5 = 35 lines. The intro is a single line at index 11, and the
// first row starts at index 13.
Lines Page(const std::string& intro, const std::vector<Lines>& rows) {
    Lines page = kHead;
    page.push_back("<div align=\"center\"><b>ГБУЗ Поликлиника №3</b></div>");
    page.push_back(kRule);
    page.push_back(intro);
    page.push_back("<br><table width=\"100%\">");
    for (const Lines& row : rows) page.insert(page.end(), row.begin(), row.end());
    page.push_back("</table>");
    page.insert(page.end(), kFooter.begin(), kFooter.end());
    return page;
}

// Gives each index page test a known institution name and footer, and a way to fill the two lists
// from which the period rows are made.
class IndexPageTest : public TallyscopeTest {
protected:
    // The base SetUp runs first, as root is used right after it. The three values must match the
    // literals in Page and kFooter, otherwise the whole-page comparisons fail on lines that have
    // nothing to do with the kind under test.
    void SetUp() override {
        TallyscopeTest::SetUp();
        root.WriteFile("Base\\settings.txt",
                       "institution_name=ГБУЗ Поликлиника №3\r\nfooter_1=Quendra\r\nfooter_2=г. Северск\r\n");
    }
    // Begin dates go to ListBox1 and end dates to ListBox2, paired by position. Both lists are
    // cleared first, so a test can call this again for another table. The lengths are not checked
    // here, and ShortEndListFailsWithoutWritingThePage depends on that.
    void SetTable(const Lines& begins, const Lines& ends) {
        Form2->ListBox1.Items().Clear();
        Form2->ListBox2.Items().Clear();
        for (const std::string& b : begins) Form2->ListBox1.Items().Add(b);
        for (const std::string& e : ends) Form2->ListBox2.Items().Add(e);
    }
};

}  // namespace

// The later quarter is put first on purpose. Row 0 (01.04.07) must link to report_de_0_ and row 1
// (01.01.07) to report_de_1_, which shows that the number in the link is the row's position and
// that the rows are not sorted by date.
TEST_F(IndexPageTest, ChildrenIndexListsEveryRowInTableOrder) {
    SetTable({"01.04.07", "01.01.07"}, {"30.06.07", "31.03.07"});
    Form2->Act_report_de.Execute();
    const std::string caption = "<b>Отчет по \"Детям\" за период:</b>";
    EXPECT_EQ(root.ReadLines("Base\\anal_report_de_.htm"),
              Page(Intro("по \"Детям\"", "Дети") + kDiaryTail,
                   {Row(50, "<b>Дата последнего обновления:</b>", 50, "<b>5.3.2007</b>"),
                    Row(30, caption, 50, "<a href=\"report_de_0_.htm\" ><b>01.04.07 - 30.06.07 </b></a>"),
                    Row(30, caption, 50, "<a href=\"report_de_1_.htm\" ><b>01.01.07 - 31.03.07 </b></a>")}));
}

// The nl intro goes from the shared words straight to the date-range sentence, with no
// double-click sentence and no warning after it. Its rows are 30 and 70 wide, where the children's
// page has 50 and 50 for the date and 30 and 50 for a period.
TEST_F(IndexPageTest, DiagnosticsIndexHasNoTailAndWideCells) {
    SetTable({"01.01.07"}, {"31.03.07"});
    Form2->Act_report_nl.Execute();
    EXPECT_EQ(root.ReadLines("Base\\anal_report_nl_.htm"),
              Page(Intro("по \"Диагностике\"", "Диагностика") +
                       "В открывшемся окне выберите диапазон дат и создайте документы.",
                   {Row(30, "<b>Дата составления отчетов</b>", 70, "<b>5.3.2007</b>"),
                    Row(30, "<b>Отчет по \"Диагностике\" за период:</b>", 70,
                        "<a href=\"report_nl_0_.htm\" ><b>01.01.07 - 31.03.07 </b></a>")}));
    // ShownForms still names a form after it has closed, so two checks are needed: this one proves
    // that the busy window was opened once, the next that it did not stay open.
    EXPECT_EQ(host.ShownForms(), Lines{"TForm3"});
    EXPECT_FALSE(Form3->Visible());
}

// With no periods, the page still has its date row, and one further row says that there are no
// reports. That row is 50 and 50 wide, not 30 and 50 as a period row of the same kind.
TEST_F(IndexPageTest, EmptyTablePagesSayThereAreNoReports) {
    SetTable({}, {});
    Form2->Actreport_po.Execute();
    EXPECT_EQ(root.ReadLines("Base\\anal_report_po_.htm"),
              Page(Intro("по паспорту участка (форма 030/у-ВОП)", "Паспорт участка (форма 030/у-ВОП)") +
                       kDiaryTail,
                   {Row(50, "<b>Дата последнего обновления:</b>", 50, "<b>5.3.2007</b>"),
                    Row(50, "<b>Отчет по \"Паспорт участка (форма 030/у-ВОП)\" за период:</b>", 50,
                        "Отчетов нет")}));
    // The documentation diary has its own empty caption, widths and tail.
    Form2->Act_report_courrant.Execute();
    // The lists are still empty from the SetTable call above. This page is checked in parts: its
    // length, its intro and its two rows.
    const Lines cd = root.ReadLines("Base\\anal_report_cd_.htm");
    const Lines dateAndEmpty[] = {
        Row(30, "<b>Дата обновления отчетов:</b>", 50, "<b>5.3.2007</b>"),
        Row(50, "<b>Отчет по по \"Заполнению документации\":</b>", 50, "Отчетов нет")};
    // ASSERT rather than EXPECT, because the lines below index into cd and build iterators from
    // fixed offsets, which would run past the end of a shorter page. The 16 stands for two rows of
    // eight lines.
    ASSERT_EQ(cd.size(), kHead.size() + 4 + 16 + 1 + kFooter.size());
    EXPECT_EQ(cd[kHead.size() + 2],
              Intro("по заполнению документации", "Дневники заполнения документации") +
                  "То же самое дает двойной щелчок мыши, на списке слева. В открывшемся окне выберите "
                  "диапазон дат и создайте документы. <br>Учтите, что по мере лечения(поступления "
                  "новых больных, выписка старых), ситуация в текущем отчете будет меняться каждый "
                  "день. Не забывайте его обновлять. ");
    // Skips the head and the four lines before the rows, so the date row takes indexes 13 to 20
    // and the empty row 21 to 28.
    EXPECT_EQ(Lines(cd.begin() + kHead.size() + 4, cd.begin() + kHead.size() + 12), dateAndEmpty[0]);
    EXPECT_EQ(Lines(cd.begin() + kHead.size() + 12, cd.begin() + kHead.size() + 20), dateAndEmpty[1]);
}

// Checks fragments of the ik intro as IndexPageIntro returns it, without writing a page. The
// missing point after "слева" is expected text; the other kinds that have this sentence end it
// with a point.
TEST_F(IndexPageTest, DiaryIntroEndsItsDoubleClickSentenceWithoutAPoint) {
    const std::string intro = IndexPageIntro(*FindIndexPageLayout("ik"));
    EXPECT_NE(intro.find("\"Дневник работы 0/39у-ВОП\" и нажмите кнопку"), std::string::npos);
    EXPECT_NE(intro.find("на списке слева В открывшемся окне"), std::string::npos);
    EXPECT_NE(intro.find("нажмите кнопку \"Текущий отчет\" на верхней панели, а затем кнопку "
                         "\"Текущий отчет документы\"."),
              std::string::npos);
}

// Two begin dates and one end date: row 0 is complete, but row 1 has no end to read, and the error
// must reach the caller of Execute.
TEST_F(IndexPageTest, ShortEndListFailsWithoutWritingThePage) {
    // Known content put in place beforehand. Finding it unchanged afterwards shows that the page
    // file is not touched until all the rows have been built.
    root.WriteFile("Base\\anal_report_de_.htm", "old");
    SetTable({"01.01.07", "01.04.07"}, {"31.03.07"});
    EXPECT_THROW(Form2->Act_report_de.Execute(), sys::EListError);
    EXPECT_EQ(root.ReadFile("Base\\anal_report_de_.htm"), "old");
}

// The header takes the period from the globals PeriodBegin and PeriodEnd and the doctor's line
// from ld.txt, so all three are set before the call. Only the kind, the page number and the two
// labels are passed in.
TEST_F(IndexPageTest, PeriodPageHeaderAndFooter) {
    root.WriteLines("Base\\ld.txt", {"Иванова Мария Петровна"});
    PeriodBegin = "01.01.07";
    PeriodEnd = "31.03.07";
    sys::TStringList page;
    // Both labels end with a space, because the dates are added straight after them. The 2 is the
    // page number, and it appears in the link of the first header line.
    AddReportPageHeader(page, "po", 2, "Паспорт участка за период: ", "Дата состовления отчета: ");
    AddReportPageFooter(page);
    Lines expected = {
        "<div align=\"center\"><a href=\"report_po_2_.htm\" target=\"_blank\"><b>ГБУЗ Поликлиника №3</b></a></div>",
        kRule,
        "<a name=\"cont0\"><div align=\"center\"><h1>",
        "Паспорт участка за период: 01.01.07 - 31.03.07 <br>",
        "Иванова Мария Петровна<br>",
        "Дата состовления отчета: 5.3.2007",
        "</h1></div>"};
    expected.insert(expected.end(), kFooter.begin(), kFooter.end());
    EXPECT_EQ(Lines(page.begin(), page.end()), expected);
    // The path must name the same file as the link in the header, report_po_2_, so that the page's
    // link leads to itself.
    EXPECT_EQ(PeriodReportPagePath("po", 2), root.Path() + "\\Base\\report_po_2_.htm");

    // An empty doctor line file is named in Russian, not an index error.
    root.WriteFile("Base\\ld.txt", "");
    // The page still holds the lines from above, which does no harm here: it was compared before
    // this call, and only the type of the exception is checked now.
    EXPECT_THROW(AddReportPageHeader(page, "po", 2, "", ""), sys::EFOpenError);
}

// Every kind's page from its own literals, written out here: its writer
// action, widths, labels, captions, intro words and tail. ik has no writer
// action; its generator writes the same layout.
TEST_F(IndexPageTest, EveryKindsIndexPageHasItsOwnLiterals) {
    // From the first break tag to the end of kDiaryTail, with the leading space kept. The
    // sentences before the tag are added in the loop, because they differ between kinds.
    const std::string tail1 = kDiaryTail.substr(kDiaryTail.find(" <br>"));
    // The tail of cd: the reminder to refresh the report, without the warning about checking the
    // records first.
    const std::string tail2 =
        " <br>Учтите, что по мере лечения(поступления новых больных, выписка старых), ситуация в "
        "текущем отчете будет меняться каждый день. Не забывайте его обновлять. ";
    // The tail of ik. It carries the warning like tail1, but sends the reader to the current
    // report instead of the documentation diaries.
    const std::string tail3 =
        " <br><b>Внимание! Для того, чтобы проверить является отчет объективным или нет, необходимо "
        "просмотреть текущий отчет, предварительно его создав. Для этого откройте окно \"Выборки\" "
        "нажмите кнопку \"Текущий отчет\" на верхней панели, а затем кнопку \"Текущий отчет "
        "документы\". При этом программа проверит все Ваши записи и составит список некорректно "
        "заполненных документов. Исправив ошибки Вы получите объективную информацию, если она Вам "
        "нужна</b>  <br>Учтите, что по мере лечения(поступления новых больных, выписка старых), "
        "ситуация в текущем отчете будет меняться каждый день. Не забывайте его обновлять. ";
    // Indexed by Case::tail. Entry 0 is empty for nl, whose intro stops after the date-range
    // sentence, so a new tail has to be added at the end to keep the numbers in the table valid.
    const std::string tails[] = {"", tail1, tail2, tail3};
    const std::string updated = "<b>Дата последнего обновления:</b>";
    struct Case {
        const char* code;
        // Null when the kind has no writer action; the write lambda then calls WriteIndexPage
        // instead.
        ui::TAction* writer;
        // Cell widths in pairs, first and second column: a and b for the date row, c and d for the
        // row of an empty table, e and f for a period row. For cd they are 30 and 50, 50 and 50,
        // 30 and 50.
        int a, b, c, d, e, f;
        // The period row and the empty row have separate captions because they can differ: for im,
        // the words "за период" stand in the first and not in the second.
        std::string dateLabel, rowCaption, emptyCaption, subject, nodeName;
        int tail;
    };
    const Case cases[] = {
        {"nl", &Form2->Act_report_nl, 30, 70, 30, 70, 30, 70, "<b>Дата составления отчетов</b>",
         "<b>Отчет по \"Диагностике\" за период:</b>", "<b>Отчет по \"Диагностике\" за период:</b>",
         "по \"Диагностике\"", "Диагностика", 0},
        {"cd", &Form2->Act_report_courrant, 30, 50, 50, 50, 30, 50, "<b>Дата обновления отчетов:</b>",
         "<b>Отчет по \"Заполнению документации\":</b>",
         "<b>Отчет по по \"Заполнению документации\":</b>", "по заполнению документации",
         "Дневники заполнения документации", 2},
        {"pa", &Form2->Act_report_pa, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Дневникам работы с пациентами\" за период:</b>",
         "<b>Отчет по \"Дневникам работы с пациентами:</b>", "по \"Дневникам работы с пациентами\"",
         "Дневники работы с пациентами", 1},
        {"pl", &Form2->Act_report_plan, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Дневникам планирования работы с пациентами\" за период:</b>",
         "<b>Отчет по \"Дневникам планирования работы с пациентами:</b>",
         "по \"Дневникам планирования работы с пациентами\"",
         "Дневники планирования работы с пациентами", 1},
        {"po", &Form2->Actreport_po, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Паспорт участка (форма 030/у-ВОП)\" за период:</b>",
         "<b>Отчет по \"Паспорт участка (форма 030/у-ВОП)\" за период:</b>",
         "по паспорту участка (форма 030/у-ВОП)", "Паспорт участка (форма 030/у-ВОП)", 1},
        {"vp", &Form2->Act_report_vp, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Сведения о деятельности врача общей практике(форма №1-ВОП)\" за период:</b>",
         "<b>Отчет по \"Сведения о деятельности врача общей практике(форма №1-ВОП)\" за период:</b>",
         "\"Сведения о деятельности врача общей практике\" (форма №1-ВОП)", "форма №1-ВОП)", 1},
        {"ik", nullptr, 50, 50, 50, 50, 30, 50, updated,
         "<b>Дневник работы врача общей практики за период:</b>",
         "<b>Дневник работы врача общей практики за период:</b>",
         "связанными с дневником врача общей практики (форма 0/39у-ВОП)", "Дневник работы 0/39у-ВОП",
         3},
        {"ll", &Form2->Act_report_ll, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Льготным лекарствам\" за период:</b>",
         "<b>Отчет по \"Льготным лекарствам\" за период:</b>", "по \"Льготным лекарствам\"",
         "Льготные лекарства", 1},
        {"nz", &Form2->Act_report_nz, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Нозологиям\" за период:</b>", "<b>Отчет по \"Нозологиям\" за период:</b>",
         "по различным нозологиям", "Нозология", 1},
        {"ii", &Form2->Act_report_ii, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Инструментальным исследованиям\" за период:</b>",
         "<b>Отчет по \"Инструментальным исследованиям:</b>", "по \"Инструментальным исследованиям\"",
         "Инструментальные исследования", 1},
        {"im", &Form2->Act_report_im, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Иммунизации\" за период:</b>", "<b>Отчет по \"Иммунизации\":</b>",
         "по \"Иммунизации\"", "Иммунизация", 1},
        {"dp", &Form2->Act_report_dp, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Диспансеризации\" за период:</b>",
         "<b>Отчет по \"Диспансеризации\" за период:</b>", "по \"Диспансеризации\"", "Диспансеризация", 1},
        {"pf", &Form2->Act_report_pf, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Профилактике\" за период:</b>", "<b>Отчет по \"Профилактике\":</b>",
         "по \"Профилактике\"", "Профилактика", 1},
        {"ao", &Form2->Act_report_ao, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Амбулаторным осмотрам\" за период:</b>",
         "<b>Отчет по \"Амбулаторным осмотрам\":</b>", "по \"Амбулаторным осмотрам\"",
         "Амбулаторные осмотры", 1},
        {"do", &Form2->Act_report_do, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Домашним осмотрам\" за период:</b>", "<b>Отчет по \"Домашним осмотрам\":</b>",
         "по \"Домашним осмотрам\"", "Домашние осмотры", 1},
        {"in", &Form2->Act_report_in, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Инвалидам\" за период:</b>", "<b>Отчет по \"Инвалидам:</b>", "по \"Инвалидам\"",
         "Инвалиды", 1},
        {"lg", &Form2->Act_report_lg, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Льготникам\" за период:</b>", "<b>Отчет по \"Льготникам\":</b>",
         "по \"Льготникам\"", "Льготники", 1},
        {"de", &Form2->Act_report_de, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Детям\" за период:</b>", "<b>Отчет по \"Детям\":</b>", "по \"Детям\"", "Дети", 1},
        {"gr", &Form2->Act_report_gr, 50, 50, 50, 50, 30, 50, updated,
         "<b>Отчет по \"Группам риска\" за период:</b>", "<b>Отчет по \"Группам риска\":</b>",
         "по \"Группам риска\"", "Группы риска", 1},
    };
    // All kinds run in one test on the same forms and host, so the list of shown forms grows
    // across the whole loop and is checked once after it.
    for (const Case& k : cases) {
        const std::string code = k.code;
        // The intro is built from three choices: the double-click sentence without a point for ik,
        // with a point for the rest, and left out for nl. The date-range sentence and the kind's
        // tail follow.
        std::string intro = Intro(k.subject, k.nodeName);
        if (code == "ik")
            intro += "То же самое дает двойной щелчок мыши, на списке слева ";
        else if (code != "nl")
            intro += "То же самое дает двойной щелчок мыши, на списке слева. ";
        intro += "В открывшемся окне выберите диапазон дат и создайте документы." + tails[k.tail];
        // Used in both comparisons below, since the date row does not depend on whether the table
        // has periods.
        const Lines dateRow = Row(k.a, k.dateLabel, k.b, "<b>5.3.2007</b>");
        // Captures k by reference, so it is called only within the same pass of the loop.
        auto write = [&] {
            if (k.writer)
                k.writer->Execute();
            else
                Form2->WriteIndexPage("ik");
        };
        const std::string file = "Base\\anal_report_" + code + "_.htm";

        // Two rows, so that the numbering is tested too: the links must end in 0 and then 1. The
        // streamed code names the kind when a comparison fails.
        SetTable({"01.01.07", "01.04.07"}, {"31.03.07", "30.06.07"});
        write();
        EXPECT_EQ(root.ReadLines(file),
                  Page(intro, {dateRow,
                               Row(k.e, k.rowCaption, k.f,
                                   "<a href=\"report_" + code + "_0_.htm\" ><b>01.01.07 - 31.03.07 </b></a>"),
                               Row(k.e, k.rowCaption, k.f,
                                   "<a href=\"report_" + code + "_1_.htm\" ><b>01.04.07 - 30.06.07 </b></a>")}))
            << code;

        // Writes the same file a second time, now with empty lists. The whole-page comparison
        // would fail if a period row from the first run were left in it.
        SetTable({}, {});
        write();
        EXPECT_EQ(root.ReadLines(file), Page(intro, {dateRow, Row(k.c, k.emptyCaption, k.d, "Отчетов нет")}))
            << code;
    }
    // Only the nl writer shows the busy window, and closes it again.
    EXPECT_EQ(host.ShownForms(), (Lines{"TForm3", "TForm3"}));
    // The two entries expected above are the two runs of nl, one with periods and one without. An
    // entry from another kind would make that list longer.
    EXPECT_FALSE(Form3->Visible());
}
