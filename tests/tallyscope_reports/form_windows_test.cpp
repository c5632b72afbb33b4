// The three database windows of the official forms, opened from the
// selection editor as the doctor opens them over periods made by the runs:
// each period's archive restored and its figures shown, a correction typed
// into the grid or an edit and posted and kept for its period (read back
// through the table layer and by an independent dBase reader), the prints
// written and shown, a period that was never made, or a table a window
// holds, told and left as it was, and a damaged table named and repaired.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "form1_district.h"
#include "official_forms_fixture.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/forms/diary_db_window.h"
#include "tallyscope/forms/form1_db_window.h"
#include "tallyscope/forms/passport_db_window.h"
#include "tallyscope/reports/form1_tables.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/table_archives.h"
#include "tallyscope/shell/report_pages.h"
#include "tests/tallyscope_shell/shell_fixture.h"

using namespace tallyscope;
using fixture::Lines;

namespace {

class FormWindowsTest : public TallyscopeTest {
protected:
    // "Создать документы" of Node over Rows.
    void Generate(const std::string& node, std::initializer_list<int> rows) {
        InEditor(node, [&] {
            for (int r : rows) Form2->CheckListBox1.UserToggle(r);
            Form2->ToolButton1.UserClick();
        });
        ASSERT_TRUE(host.Errors().empty()) << host.LastMessage();
    }
    // Opens the database window of Node on the editor's row Row and plays
    // Script in it; the window is then closed by its close box.
    void InWindow(const std::string& node, const std::string& window, int row, std::function<void()> script) {
        bool ran = false;
        host.OnModal(window, [&](ui::TForm&) {
            ran = true;
            script();
        });
        InEditor(node, [row] {
            Form2->ListBox1.UserClickItem(row);
            Form2->ToolButton18.UserClick();
        });
        EXPECT_TRUE(ran) << window;
    }
    std::string Bytes(const std::string& path) const { return sys::ReadFileBytes(path); }
    std::string Print(const char* name) const { return root.PathOf(Own("tmp_htm\\" + std::string(name))); }
    // The lines where two pages differ.
    static std::vector<size_t> Differences(const Lines& a, const Lines& b) {
        std::vector<size_t> at;
        for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
            if (i >= a.size() || i >= b.size() || a[i] != b[i]) at.push_back(i);
        return at;
    }
    std::string Unlinked() const { return "<div align=\"center\"><b>" + InstitutionNameLine() + "</b></div>"; }
};

const char* const kPassport = "Паспорт участка 0/30у - ВОП";
const char* const kDiary = "Дневник работы 0/39у-ВОП";
const char* const kForm1 = "Форма №1 - ВОП";

}  // namespace

TEST_F(FormWindowsTest, PassportWindowRestoresEachPeriodTakesACorrectionAndPrintsIt) {
    fixture::WritePassportDistrict(root);
    WritePeriods("po", {"01.01.06", "01.04.06", "01.07.06"}, {"31.03.06", "30.06.06", "30.09.06"});
    Generate(kPassport, {0, 1});
    const std::string live = LiveTablePath("30");
    const std::string first = PeriodArchivePath("30", "01.01.06", "31.03.06");
    const std::string second = PeriodArchivePath("30", "01.04.06", "30.06.06");
    sys::RemoveTree(root.PathOf(Own("tmp_htm")));

    InWindow(kPassport, "TForm8", 0, [&] {
        // Opened on the first period: its archive is the live table now.
        EXPECT_EQ(Bytes(live), Bytes(first));
        EXPECT_EQ(Form8->ListBox1.ItemIndex(), 0);
        EXPECT_EQ(Form8->DBEdit3.Text(), "7");  // line 1, "Всего"
        EXPECT_EQ(Form8->DBEdit1.Text(), "1");
        EXPECT_TRUE(Form8->DBEdit1.ReadOnly);
        const db::TColumn& number = Form8->DBGrid1.Column(0);
        EXPECT_TRUE(number.ReadOnly && number.Visible);
        EXPECT_EQ(number.Width, 50);
        EXPECT_EQ(number.Color, db::clBtnFace);
        EXPECT_FALSE(Form8->DBGrid1.Column(10).Visible);
        EXPECT_FALSE(Form8->DBGrid1.Column(11).Visible);
        EXPECT_FALSE(Form8->Panel3.Visible());
        Form8->ToolButton2.UserClick();
        EXPECT_TRUE(Form8->Panel3.Visible());
        EXPECT_FALSE(Form8->Panel4.Visible());

        // The second period, picked in the list of end dates: every list and
        // the editor follow, and the figures are the archive's.
        ASSERT_TRUE(Form8->ListBox2.UserClickItem(1));
        EXPECT_EQ(Bytes(live), Bytes(second));
        for (int index : {Form8->CheckListBox1.ItemIndex(), Form8->ListBox1.ItemIndex(), Form2->ListBox1.ItemIndex(),
                          Form2->ListBox2.ItemIndex(), Form2->CheckListBox1.ItemIndex()})
            EXPECT_EQ(index, 1);
        EXPECT_EQ(Form8->DBGrid1.Cells(2, 0), "9");
        EXPECT_EQ(Form8->DBGrid1.RowCount(), 76);

        // A correction in the grid, posted when the row is left, into the
        // live table and the period's archive alike.
        ASSERT_TRUE(Form8->DBGrid1.UserSetCellText(2, 0, "123"));
        ASSERT_TRUE(Form8->DBGrid1.UserSelectRow(1));
        EXPECT_EQ(fixture::TableRecords(live)[0].substr(0, 12), "1|Всего|123|");
        EXPECT_EQ(fixture::DbfreadLines(live).at(2).substr(0, 16), "1.0|Всего|123.0|");
        EXPECT_EQ(Bytes(second), Bytes(live));
        // And one typed into a bound edit, posted by the navigator.
        ASSERT_TRUE(Form8->DBEdit4.UserSetText("4"));  // line 2, federal
        ASSERT_TRUE(Form8->DBNavigator1.UserClickButton(db::nbNext));
        EXPECT_EQ(fixture::DbfreadLines(live).at(3).substr(0, 22), "2.0|Мужчины|4.0|4.0|1.");
        // Not a number: refused in Russian, the field keeps its figure.
        EXPECT_FALSE(Form8->DBGrid1.UserSetCellText(2, 0, "сто"));
        EXPECT_EQ(host.Errors().back(), "'сто' - недопустимое число для поля ALL");
        EXPECT_EQ(Form8->DBGrid1.Cells(2, 0), "123");
        Form8->DBNavigator1.UserClickButton(db::nbFirst);

        // The print: the report page of the period with the corrections, the
        // institution line without its link and the title of the print.
        ASSERT_TRUE(Form8->ToolButton1.UserClick());
        ASSERT_TRUE(sys::FileExists(Print("tmp_1.htm")));
        EXPECT_EQ(Bytes(Print("main.css")), Bytes(root.PathOf(Own("Base\\main.css"))));
        EXPECT_EQ(host.OpenedFiles().back(), PassportDiaryPrintPath());
        const Lines printed = sys::SplitLines(Bytes(Print("tmp_1.htm")));
        const Lines report = root.ReadLines("Base\\report_po_1_.htm");
        const std::vector<size_t> diff = Differences(printed, report);
        ASSERT_EQ(diff.size(), 4u);
        EXPECT_EQ(printed[diff[0]], Unlinked());
        EXPECT_EQ(printed[diff[1]], "ПАСПОРТ ВРАЧЕБНОГО УЧАСТКА ОБЩЕЙ (СЕМЕЙНОЙ) ВРАЧЕБНОЙ ПРАКТИКЕ");
        EXPECT_EQ(printed[diff[2]], "<b>123</b>");
        EXPECT_EQ(printed[diff[3]], "<b>4</b>");
        EXPECT_EQ(printed[12], "Отчет по \"Паспорт участка (форма 0/30у - ВОП)\" 01.04.06 - 30.06.06 <br>");
        EXPECT_EQ(Form8->Table1.RecNo(), 1);  // the print leaves it on the first record

        // A period never made: the doctor is told, the table and the window
        // keep the period they show.
        host.ClearMessages();
        const std::string held = Bytes(live);
        ASSERT_TRUE(Form8->ListBox1.UserClickItem(2));
        EXPECT_EQ(host.MessageTexts(),
                  Lines{"Таблицы за период 01.07.06 - 30.09.06 не сохранялись: создайте документы за этот период. "
                        "В окне остаются данные за период 01.04.06 - 30.06.06."});
        EXPECT_EQ(Bytes(live), held);
        EXPECT_EQ(Form8->ListBox1.ItemIndex(), 1);
        EXPECT_EQ(Form2->ListBox1.ItemIndex(), 1);
        ASSERT_TRUE(Form8->ToolButton1.UserClick());
        EXPECT_EQ(sys::SplitLines(Bytes(Print("tmp_1.htm")))[12],
                  "Отчет по \"Паспорт участка (форма 0/30у - ВОП)\" 01.04.06 - 30.06.06 <br>");

        // The other period and this one again: the corrected figures are back.
        ASSERT_TRUE(Form8->ListBox1.UserClickItem(0));
        EXPECT_EQ(Form8->DBGrid1.Cells(2, 0), "7");
        ASSERT_TRUE(Form8->ListBox1.UserClickItem(1));
        EXPECT_EQ(Form8->DBGrid1.Cells(2, 0), "123");
        EXPECT_EQ(Bytes(live), Bytes(second));
    });
    EXPECT_FALSE(Form8->Table1.Active());  // closed with the window
}

// While a window shows a table, a run that would rewrite it says so and
// writes nothing; closed, the run goes through.
TEST_F(FormWindowsTest, ARunWhileAWindowHoldsItsTableIsToldAndWritesNothing) {
    fixture::WritePassportDistrict(root);
    WritePeriods("po", {"01.01.06", "01.04.06"}, {"31.03.06", "30.06.06"});
    Generate(kPassport, {0});
    const std::string page = root.PathOf("Base\\report_po_0_.htm");
    std::filesystem::remove(sys::NativePath(page));
    const std::string live = Bytes(LiveTablePath("30"));
    InWindow(kPassport, "TForm8", 0, [&] {
        Form2->CheckListBox1.SetChecked(1, true);
        ui::Dispatch([] { Form2->ToolButton1Click(); });
        ASSERT_EQ(host.Errors().size(), 1u);
        EXPECT_EQ(host.Errors()[0], "Таблица stat_all\\tallyscope\\db\\30.dbf открыта в окне базы данных или в другой "
                                    "копии программы: отчет не составлен. Закройте окно и создайте документы снова.");
        EXPECT_FALSE(sys::FileExists(root.PathOf("Base\\report_po_1_.htm")));
        EXPECT_FALSE(PeriodArchiveExists("30", "01.04.06", "30.06.06"));
        EXPECT_TRUE(Form8->Table1.Active());
    });
    EXPECT_EQ(Bytes(LiveTablePath("30")), live);
    host.ClearMessages();
    Generate(kPassport, {1});
    EXPECT_TRUE(PeriodArchiveExists("30", "01.04.06", "30.06.06"));
}

TEST_F(FormWindowsTest, DiaryWindowRestoresEachPeriodTakesACorrectionAndPrintsIt) {
    fixture::WriteDiaryDistrict(root);
    WritePeriods("ik", {"01.02.07", "01.03.07", "05.02.07"}, {"03.02.07", "02.03.07", "01.02.07"});
    Generate(kDiary, {0, 1});
    const std::string live = LiveTablePath("39");
    InWindow(kDiary, "TForm9", 1, [&] {
        EXPECT_EQ(Bytes(live), Bytes(PeriodArchivePath("39", "01.03.07", "02.03.07")));
        EXPECT_EQ(Form9->Table1.RecordCount(), 2);
        EXPECT_EQ(Form9->DBEdit2.Text(), "1:05");
        EXPECT_EQ(Form9->Label5.Caption(), "N5 В том числе по поводу заболев. Дети");
        EXPECT_EQ(Form9->Label23.Caption(), "N23 Прора- ботано часов на прочих работах");
        EXPECT_EQ(Form9->DBGrid1.Column(0).Width, 40);
        EXPECT_TRUE(Form9->DBGrid1.Column(0).ReadOnly);
        EXPECT_EQ(Form9->DBGrid1.Column(5).Width, 30);
        EXPECT_TRUE(Form9->DBEdit1.ReadOnly);

        ASSERT_TRUE(Form9->CheckListBox1.UserClickItem(0));
        EXPECT_EQ(Bytes(live), Bytes(PeriodArchivePath("39", "01.02.07", "03.02.07")));
        EXPECT_EQ(Form9->Table1.RecordCount(), 3);
        EXPECT_EQ(Form9->DBGrid1.Cells(0, 2), "03.02.07");
        EXPECT_EQ(Form2->CheckListBox1.ItemIndex(), 0);

        // Five ambulatory visits on the first day, typed and posted.
        ASSERT_TRUE(Form9->DBEdit3.UserSetText("5"));
        ASSERT_TRUE(Form9->DBNavigator1.UserClickButton(db::nbLast));
        EXPECT_EQ(fixture::TableRecords(live)[0].substr(0, 16), "01.02.07|0:50|5|");
        EXPECT_EQ(fixture::DbfreadLines(live).at(2).substr(0, 18), "01.02.07|0:50|5.0|");

        ASSERT_TRUE(Form9->ToolButton1.UserClick());
        EXPECT_EQ(host.OpenedFiles().back(), PassportDiaryPrintPath());
        EXPECT_TRUE(sys::FileExists(Print("main.css")));
        const std::vector<Lines> printed = fixture::DiaryPageRows(sys::SplitLines(Bytes(Print("tmp_1.htm"))));
        std::vector<Lines> expected = fixture::DiaryPageRows(root.ReadLines("Base\\report_ik_0_.htm"));
        ASSERT_EQ(printed.size(), 4u);
        // Column 3 of the first day 5 (was 2), column 5 its children 5 - 1.
        expected[0][2] = "5";
        expected[0][4] = "4";
        expected[3][2] = "7";
        expected[3][4] = "5";
        EXPECT_EQ(printed, expected);
        const Lines page = sys::SplitLines(Bytes(Print("tmp_1.htm")));
        EXPECT_EQ(page[9], root.ReadLines("Base\\report_ik_0_.htm")[9]);  // its link names the period's page
        EXPECT_EQ(page[12], "Отчет по работе врача общей практики за период 01.02.07 - 03.02.07 <br>");
    });
    EXPECT_FALSE(Form9->Table1.Active());
}

TEST_F(FormWindowsTest, FormOneWindowRestoresAllFiveTablesAndPrintsTheReportPage) {
    std::filesystem::remove_all(sys::NativePath(root.PathOf(fixture::PatientPath("0"))));
    fixture::WriteForm1District(root);
    WritePeriods("vp", {"01.01.07", "01.04.07", "01.07.07"}, {"31.03.07", "30.06.07", "30.09.07"});
    Generate(kForm1, {0, 1});
    sys::RemoveTree(root.PathOf(Own("tmp_htm")));
    const std::vector<std::string> tables(std::begin(kForm1Tables), std::end(kForm1Tables));
    InWindow(kForm1, "TForm10", 0, [&] {
        // Opening restores nothing: the choice shows the period the tables hold, the last one made.
        EXPECT_EQ(Form10->ComboBox1.ItemIndex(), 1);
        EXPECT_EQ(Form10->ComboBox1.Text(), "База формы 1-ВОП за период: 01.04.07 - 30.06.07");
        ASSERT_TRUE(Form10->Table3.Active());
        EXPECT_EQ(Form10->Labels(2)[2]->Caption(), "N3 Всего");
        EXPECT_EQ(Form10->Labels(3)[2]->Caption(), "N3 Дети до 1 года");
        EXPECT_EQ(Form10->Labels(3)[0]->Caption(), "N1");
        EXPECT_EQ(Form10->Labels(1)[2]->Caption(), "1_YEAR_ до 1 года");
        EXPECT_EQ(Form10->DBGrid3.ColumnTitle(1), "Нозология");
        EXPECT_EQ(Form10->DBGrid1.Column(3).Width, 40);
        EXPECT_EQ(Form10->DBGrid2.Column(0).Width, 50);
        EXPECT_FALSE(Form10->TabSheet6.TabVisible());

        ASSERT_TRUE(Form10->ComboBox1.UserSelect(0));
        for (const std::string& t : tables)
            EXPECT_EQ(Bytes(LiveTablePath(t)), Bytes(PeriodArchivePath(t, "01.01.07", "31.03.07"))) << t;
        EXPECT_EQ(Form10->ListBox1.ItemIndex(), 0);
        EXPECT_EQ(Form2->ListBox1.ItemIndex(), 0);

        // The print is the period's report page but for its first line.
        ASSERT_TRUE(Form10->ToolButton1.UserClick());
        ASSERT_TRUE(sys::FileExists(Print("tmp_2.htm")));
        EXPECT_TRUE(sys::FileExists(Print("main.css")));
        EXPECT_EQ(host.OpenedFiles().back(), Form1PrintPath());
        const Lines report = root.ReadLines("Base\\report_vp_0_.htm");
        Lines printed = sys::SplitLines(Bytes(Print("tmp_2.htm")));
        EXPECT_EQ(Differences(printed, report), std::vector<size_t>{9});
        EXPECT_EQ(printed[9], Unlinked());

        // Column 24 of the second part of section III (N24, "Умерло всего")
        // corrected for all patients: the print shows it.
        ASSERT_TRUE(Form10->ToolButton2.UserClick());  // the grids in place of the help pages
        EXPECT_TRUE(Form10->Panel64.Visible());
        EXPECT_FALSE(Form10->Panel65.Visible());
        ASSERT_TRUE(Form10->DBGrid2.UserSetCellText(23, 0, "9"));
        ASSERT_TRUE(Form10->DBGrid2.UserSelectRow(1));
        sys::TStringList fields;
        common::SplitString("|", fixture::DbfreadLines(LiveTablePath("1_2")).at(2) + "|", fields);
        ASSERT_GT(fields.Count(), 23);
        EXPECT_EQ(fields[23], "9.0");
        ASSERT_TRUE(Form10->ToolButton1.UserClick());
        printed = sys::SplitLines(Bytes(Print("tmp_2.htm")));
        const std::vector<size_t> diff = Differences(printed, report);
        ASSERT_EQ(diff.size(), 2u);
        EXPECT_EQ(printed[diff[1]], "<b>9</b>");

        // A period without its archives, and one with an archive missing:
        // told, and nothing changes.
        const std::string held = Bytes(LiveTablePath("1_2"));
        sys::DeleteFile(PeriodArchivePath("1_4", "01.04.07", "30.06.07"));
        for (int row : {2, 1}) {
            host.ClearMessages();
            ASSERT_TRUE(Form10->ComboBox1.UserSelect(row));
            ASSERT_EQ(host.MessageTexts().size(), 1u);
            EXPECT_EQ(host.MessageTexts()[0].rfind("Таблицы за период " + Form10->ListBox1.Items()[row] + " - " +
                                                       Form10->ListBox2.Items()[row] + " не сохранялись",
                                                   0),
                      0u);
            EXPECT_EQ(Bytes(LiveTablePath("1_2")), held);
            EXPECT_EQ(Form10->ComboBox1.ItemIndex(), 0);
        }
        // Picked again: the corrected figure is back, kept in the period's archive.
        ASSERT_TRUE(Form10->ComboBox1.UserSelect(0));
        EXPECT_EQ(Bytes(LiveTablePath("1_2")), Bytes(PeriodArchivePath("1_2", "01.01.07", "31.03.07")));
        EXPECT_EQ(Form10->DBGrid2.Cells(23, 0), "9");
    });
    for (db::TTable* t : {&Form10->Table1, &Form10->Table5}) EXPECT_FALSE(t->Active());
}

// Tables as installed hold no period: the windows show them, but a print
// would title them with a period they are not of, so it says so.
TEST_F(FormWindowsTest, TablesOfNoKnownPeriodAreNotPrinted) {
    WritePeriods("po", {"01.01.06"}, {"31.03.06"});
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    InWindow(kPassport, "TForm8", 0, [&] {
        host.ClearMessages();
        ASSERT_TRUE(Form8->ToolButton1.UserClick());
        EXPECT_EQ(host.MessageTexts(),
                  Lines{"Неизвестно, за какой период данные в таблице: выберите период на вкладке \"Все формы\" или "
                        "создайте документы заново. Печать не выполнена."});
        EXPECT_EQ(Form8->ListBox1.ItemIndex(), -1);
    });
    InWindow(kForm1, "TForm10", 0, [&] {
        EXPECT_EQ(Form10->ComboBox1.ItemIndex(), -1);
        EXPECT_TRUE(Form10->Table1.Active());
        ASSERT_TRUE(Form10->ToolButton1.UserClick());
    });
    EXPECT_FALSE(sys::FileExists(Print("tmp_1.htm")));
    EXPECT_FALSE(sys::FileExists(Print("tmp_2.htm")));
    EXPECT_TRUE(host.Errors().empty());
}

// Texts of records never stand as markup on the forms' pages: a surname
// holding a script, and damaged texts that the index pages name, go through
// the one escaper on the report pages, the index pages and the prints.
TEST_F(FormWindowsTest, RecordTextsStandAsTextOnEveryPageOfTheForms) {
    namespace mc = common::medcart;
    const std::string script = "<script>alert(\"Иванов\")</script>";
    fixture::WritePassportDistrict(root);
    fixture::WriteDiaryDistrict(root);
    // A card of the district whose surname holds a script, with visits.
    fixture::WriteCard(root, "50", "Мужской", "01.01.70", {{mc::kSurname, script}, {mc::kWorkplace, script}});
    fixture::WriteStatExtra(root, "50", {{common::statextra::kAttached, "01.01.00"}});
    fixture::WriteVisitIndexes(root, "50", {{0, {{"01.02.07", "2007\\0\\0"}, {"02.02.07", "2007\\0\\1"}}}});
    fixture::WriteVisit(root, "50", "2007\\0\\0", {{13, script}, {24, "09:00"}, {27, "09:30"}});
    fixture::WriteVisit(root, "50", "2007\\0\\1", {{13, "J06"}, {24, "<b>"}, {27, script}});
    fixture::WriteIndex(root, "50", 8, {{"01.02.07", "2007\\8\\0"}});
    fixture::WriteControlCard(root, "50", "2007\\8\\0", "01.01.07", fixture::kNoDate,
                              "<i>01.02.07&10.02.07&лечебно-профилактические&@");
    // And one whose birth date is markup: named on the index pages.
    fixture::WriteCard(root, "51", "Женский", "<b>01.01.70", {{mc::kSurname, script}});
    fixture::WriteStatExtra(root, "51", {{common::statextra::kAttached, "01.01.00"}});
    fixture::WriteVisitIndexes(root, "51", {});
    WritePeriods("po", {"01.01.06"}, {"31.03.06"});
    WritePeriods("ik", {"01.02.07"}, {"03.02.07"});
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    for (const char* node : {kPassport, kDiary, kForm1}) Generate(node, {0});
    for (const auto& [node, window] : {std::pair{kPassport, "TForm8"}, std::pair{kDiary, "TForm9"},
                                       std::pair{kForm1, "TForm10"}})
        InWindow(node, window, 0, [w = std::string(window)] {
            if (w == "TForm8") Form8->ToolButton1.UserClick();
            if (w == "TForm9") Form9->ToolButton1.UserClick();
            if (w == "TForm10") Form10->ToolButton1.UserClick();
        });
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    const std::vector<std::string> pages = {
        "Base\\report_po_0_.htm", "Base\\report_ik_0_.htm", "Base\\report_vp_0_.htm",
        "Base\\anal_report_po_.htm", "Base\\anal_report_ik_.htm", "Base\\anal_report_vp_.htm",
        Own("tmp_htm\\tmp_1.htm"), Own("tmp_htm\\tmp_2.htm")};
    std::string notes;
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(root.FileExists(page));
        const std::string text = root.ReadFile(page);
        EXPECT_EQ(text.find("<script"), std::string::npos);
        EXPECT_EQ(text.find("<b>01.01.70"), std::string::npos);
        EXPECT_EQ(text.find("<i>01.02.07"), std::string::npos);
        if (page.find("anal_report") != std::string::npos) notes += text;
    }
    // What the index pages name stands there as text.
    EXPECT_NE(notes.find("дата рождения &quot;&lt;b&gt;01.01.70&quot; не читается"), std::string::npos);
    EXPECT_NE(notes.find("&lt;script&gt;alert(&quot;Иванов&quot;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(notes.find("&lt;i&gt;01.02.07"), std::string::npos);
}

// Another copy of the program has the passport's table open for writing:
// the window cannot take it and says so, a restore copies nothing over it,
// and a run writes nothing; once it is given up, all of them work.
TEST_F(FormWindowsTest, ATableAnotherProgramHoldsIsNeitherShownRestoredNorRewritten) {
    fixture::WritePassportDistrict(root);
    WritePeriods("po", {"01.01.06", "01.04.06"}, {"31.03.06", "30.06.06"});
    Generate(kPassport, {0, 1});
    const std::string live = LiveTablePath("30");
    const std::string held = Bytes(live);

    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {  // the other copy: holds the table as a writer does
        ::close(locked[0]);
        ::close(release[1]);
        const int fd = ::open(sys::NativePath(live).c_str(), O_RDWR);
        if (fd < 0 || ::flock(fd, LOCK_SH) != 0) ::_exit(1);
        char c = 'x';
        if (::write(locked[1], &c, 1) != 1) ::_exit(1);
        while (::read(release[0], &c, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    char c = 0;
    ASSERT_EQ(::read(locked[0], &c, 1), 1);

    // The window does not open on it, and a run from the editor writes nothing.
    host.ClearMessages();
    InEditor(kPassport, [] {
        Form2->ListBox1.UserClickItem(1);
        Form2->ToolButton18.UserClick();
        Form2->CheckListBox1.UserToggle(0);
        Form2->ToolButton1.UserClick();
    });
    EXPECT_EQ(host.Errors(),
              (Lines{"Таблица stat_all\\tallyscope\\db\\30.dbf открыта в окне базы данных или в другой копии "
                     "программы: архив периода не восстановлен. Закройте ее там и выберите период снова.",
                     "Таблица stat_all\\tallyscope\\db\\30.dbf открыта в окне базы данных или в другой копии "
                     "программы: отчет не составлен. Закройте окно и создайте документы снова."}));
    EXPECT_FALSE(Form8->Table1.Active());
    EXPECT_EQ(std::count(host.ModalForms().begin(), host.ModalForms().end(), "TForm8"), 0);
    EXPECT_EQ(Bytes(live), held);

    ::close(release[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(locked[0]);
    host.ClearMessages();
    InWindow(kPassport, "TForm8", 0, [&] {
        EXPECT_TRUE(Form8->Table1.Active());
        EXPECT_EQ(Bytes(live), Bytes(PeriodArchivePath("30", "01.01.06", "31.03.06")));
    });
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// A figure corrected in a window and posted is the period's figure from
// then on: in the live table and in the period's archive, as the
// independent reader reads them, and shown again when the window is closed
// and opened anew on that period, which restores the archive.
TEST_F(FormWindowsTest, ACorrectionPostedInAWindowIsShownAgainAtTheNextOpening) {
    fixture::WritePassportDistrict(root);
    fixture::WriteDiaryDistrict(root);
    WritePeriods("po", {"01.01.06", "01.04.06"}, {"31.03.06", "30.06.06"});
    WritePeriods("ik", {"01.02.07"}, {"03.02.07"});
    Generate(kPassport, {0, 1});
    Generate(kDiary, {0});
    const std::string live = LiveTablePath("30");
    const std::string archive = PeriodArchivePath("30", "01.01.06", "31.03.06");
    InWindow(kPassport, "TForm8", 0, [&] {
        EXPECT_EQ(Form8->DBGrid1.Cells(2, 0), "7");
        ASSERT_TRUE(Form8->ToolButton2.UserClick());  // the grid in place of the help page
        ASSERT_TRUE(Form8->DBGrid1.UserSetCellText(2, 0, "555"));
        ASSERT_TRUE(Form8->DBGrid1.UserSelectRow(1));
    });
    for (const std::string& path : {live, archive})
        EXPECT_EQ(fixture::DbfreadLines(path).at(2).substr(0, 16), "1.0|Всего|555.0|") << path;
    // The other period in between, then this one: 555 again.
    InWindow(kPassport, "TForm8", 1, [&] { EXPECT_EQ(Form8->DBGrid1.Cells(2, 0), "9"); });
    InWindow(kPassport, "TForm8", 0, [&] {
        EXPECT_EQ(Form8->DBGrid1.Cells(2, 0), "555");
        EXPECT_EQ(Form8->DBEdit3.Text(), "555");
    });
    EXPECT_EQ(fixture::DbfreadLines(archive).at(2).substr(0, 16), "1.0|Всего|555.0|");

    // The diary's, typed into a bound edit and posted when the window closes.
    InWindow(kDiary, "TForm9", 0, [&] { ASSERT_TRUE(Form9->DBEdit3.UserSetText("17")); });
    EXPECT_EQ(fixture::DbfreadLines(PeriodArchivePath("39", "01.02.07", "03.02.07")).at(2).substr(0, 19),
              "01.02.07|0:50|17.0|");
    InWindow(kDiary, "TForm9", 0, [&] { EXPECT_EQ(Form9->DBEdit3.Text(), "17"); });
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

namespace {

// A live table damaged as a disk or a copy damages one.
enum class Damage { Emptied, WrittenOver, HeaderCut };

void DamageFile(const std::string& path, Damage how) {
    std::string bytes;
    if (how == Damage::WrittenOver) {
        unsigned seed = 20070305;
        for (int i = 0; i < 1500; ++i) bytes += static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    } else if (how == Damage::HeaderCut) {
        bytes = sys::ReadFileBytes(path).substr(0, 45);  // the header and part of the first field's
    }
    sys::WriteFileBytes(path, bytes);
}

const char* const kDamages[] = {"emptied", "written over", "header cut"};

std::string DamagedText(const std::string& table) {
    return "Таблица " + DataRootPath(LiveTablePath(table)) +
           " повреждена: восстановите архив периода или создайте документы снова.";
}

}  // namespace

// A damaged live table of each form, damaged each way: the window opens
// and names it as damaged with what to do, shows and prints nothing of it
// and writes nothing over the good archives and pages; the period's archive
// restored over it repairs it. Opened on a period that has its archive, the
// opening's own restore repairs it at once.
TEST_F(FormWindowsTest, ADamagedTableIsNamedAsDamagedAndARestoreRepairsIt) {
    fixture::WritePassportDistrict(root);
    fixture::WriteDiaryDistrict(root);
    WritePeriods("po", {"01.01.06", "01.04.06"}, {"31.03.06", "30.06.06"});
    WritePeriods("ik", {"01.02.07", "01.03.07"}, {"03.02.07", "02.03.07"});
    Generate(kPassport, {0});
    Generate(kDiary, {0});
    const struct {
        const char* node;
        const char* window;
        const char* table;
        const char* begin;
        const char* end;
        const char* page;
        std::function<db::TTable&()> object;
        std::function<bool()> print, pickFirst;
        std::function<std::string()> shown;
        const char* figure;
    } cases[] = {
        {kPassport, "TForm8", "30", "01.01.06", "31.03.06", "Base\\report_po_0_.htm", []() -> db::TTable& { return Form8->Table1; },
         [] { return Form8->ToolButton1.UserClick(); }, [] { return Form8->ListBox1.UserClickItem(0); },
         [] { return Form8->DBEdit3.Text(); }, "7"},
        {kDiary, "TForm9", "39", "01.02.07", "03.02.07", "Base\\report_ik_0_.htm", []() -> db::TTable& { return Form9->Table1; },
         [] { return Form9->ToolButton1.UserClick(); }, [] { return Form9->CheckListBox1.UserClickItem(0); },
         [] { return Form9->DBEdit2.Text(); }, "0:50"},
    };
    for (const auto& c : cases) {
        const std::string live = LiveTablePath(c.table);
        const std::string archive = PeriodArchivePath(c.table, c.begin, c.end);
        const std::string good = Bytes(archive), page = root.ReadFile(c.page);
        for (Damage how : {Damage::Emptied, Damage::WrittenOver, Damage::HeaderCut}) {
            SCOPED_TRACE(std::string(c.table) + ", " + kDamages[static_cast<int>(how)]);
            DamageFile(live, how);
            sys::RemoveTree(root.PathOf(Own("tmp_htm")));
            host.ClearMessages();
            // Opened on the period never made: nothing to restore, so the table is shown damaged.
            InWindow(c.node, c.window, 1, [&] {
                EXPECT_EQ(host.Errors(), Lines{DamagedText(c.table)});
                EXPECT_FALSE(c.object().Active());
                ASSERT_TRUE(c.print());
                EXPECT_FALSE(sys::FileExists(Print("tmp_1.htm")));
                EXPECT_EQ(host.Errors(), (Lines{DamagedText(c.table), DamagedText(c.table)}));
                EXPECT_EQ(Bytes(archive), good);
                EXPECT_EQ(root.ReadFile(c.page), page);
                // The period that was made, picked: its archive takes the damaged file's place.
                host.ClearMessages();
                ASSERT_TRUE(c.pickFirst());
                EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
                EXPECT_EQ(Bytes(live), good);
                EXPECT_TRUE(c.object().Active());
                EXPECT_EQ(c.shown(), c.figure);
            });
            // Damaged again and opened on the period that was made: repaired on opening.
            DamageFile(live, how);
            host.ClearMessages();
            InWindow(c.node, c.window, 0, [&] {
                EXPECT_TRUE(c.object().Active());
                EXPECT_EQ(c.shown(), c.figure);
            });
            EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
            EXPECT_EQ(Bytes(live), good);
        }
    }
}

// Form No. 1's window restores nothing on opening: a damaged table of the
// five is named, the other four are shown, and picking the period repairs it.
TEST_F(FormWindowsTest, ADamagedFormOneTableIsNamedAndItsPeriodRestoredOverIt) {
    std::filesystem::remove_all(sys::NativePath(root.PathOf(fixture::PatientPath("0"))));
    fixture::WriteForm1District(root);
    WritePeriods("vp", {"01.01.07"}, {"31.03.07"});
    Generate(kForm1, {0});
    const std::string live = LiveTablePath("1_2");
    const std::string good = Bytes(PeriodArchivePath("1_2", "01.01.07", "31.03.07"));
    const std::string page = root.ReadFile("Base\\report_vp_0_.htm");
    for (Damage how : {Damage::Emptied, Damage::WrittenOver, Damage::HeaderCut}) {
        SCOPED_TRACE(kDamages[static_cast<int>(how)]);
        DamageFile(live, how);
        sys::RemoveTree(root.PathOf(Own("tmp_htm")));
        host.ClearMessages();
        InWindow(kForm1, "TForm10", 0, [&] {
            EXPECT_EQ(host.Errors(), Lines{DamagedText("1_2")});
            EXPECT_FALSE(Form10->Table2.Active());
            for (db::TTable* t : {&Form10->Table1, &Form10->Table3, &Form10->Table4, &Form10->Table5})
                EXPECT_TRUE(t->Active());
            ASSERT_TRUE(Form10->ToolButton1.UserClick());
            EXPECT_FALSE(sys::FileExists(Print("tmp_2.htm")));
            EXPECT_EQ(host.Errors().size(), 2u);
            EXPECT_EQ(Bytes(PeriodArchivePath("1_2", "01.01.07", "31.03.07")), good);
            EXPECT_EQ(root.ReadFile("Base\\report_vp_0_.htm"), page);
            host.ClearMessages();
            ASSERT_TRUE(Form10->ComboBox1.UserSelect(0));
            EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
            EXPECT_EQ(Bytes(live), good);
            EXPECT_TRUE(Form10->Table2.Active());
            EXPECT_EQ(Form10->DBGrid2.RowCount(), 9);
        });
    }
}

// "Создать документы" over a damaged live table, the message's other
// remedy: the run writes the table afresh from its installed rows, as
// another dBase tool reads it, with the period's figures and its archive.
TEST_F(FormWindowsTest, ARunOverADamagedTableWritesItAfresh) {
    fixture::WritePassportDistrict(root);
    fixture::WriteDiaryDistrict(root);
    WritePeriods("po", {"01.01.06"}, {"31.03.06"});
    WritePeriods("ik", {"01.02.07"}, {"03.02.07"});
    Generate(kPassport, {0});
    Generate(kDiary, {0});
    const struct {
        const char* node;
        const char* table;
        const char* begin;
        const char* end;
    } cases[] = {{kPassport, "30", "01.01.06", "31.03.06"}, {kDiary, "39", "01.02.07", "03.02.07"}};
    for (const auto& c : cases) {
        const std::string live = LiveTablePath(c.table);
        const std::vector<std::string> made = fixture::DbfreadLines(live);
        for (Damage how : {Damage::Emptied, Damage::WrittenOver, Damage::HeaderCut}) {
            SCOPED_TRACE(std::string(c.table) + ", " + kDamages[static_cast<int>(how)]);
            DamageFile(live, how);
            Generate(c.node, {0});
            EXPECT_EQ(fixture::DbfreadLines(live), made);
            EXPECT_EQ(Bytes(PeriodArchivePath(c.table, c.begin, c.end)), Bytes(live));
            EXPECT_FALSE(sys::FileExists(sys::ExtractFilePath(live) + "." + c.table + ".new.dbf"));
        }
    }
}
