// The surgical parameters report (code hp) over the fixture ward's archive:
// SurgeryParamsRows of two periods counted by hand, the mean stays as
// bed-days per patient (the totals of the groups too), a group missing from
// the class list told and passed over, every row processed, the outcome
// records never written.
#include "platform/text/dates.h"
#include "report_pages.h"
#include "tallyscope/inpatient/surgery_report.h"
#include "tallyscope/shell/run_state.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "ward_fixture.h"

using namespace tallyscope;
using pages::Text;

namespace {

TEST(CodePrefixMatch, TheShorterIsTheBeginningOfTheLonger) {
    struct Case {
        const char* code;
        const char* line;
        bool match;
    };
    for (const Case& c : {Case{"K35.8", "K35", true}, Case{"K3", "K35", true}, Case{"K35.8", "K35.8", true},
                          Case{"K35.8", "", false}, Case{"k35.8", "K35", false}, Case{"K36.0", "K35", false},
                          Case{"", "K35", true}})
        EXPECT_EQ(CodePrefixMatch(c.code, c.line), c.match) << c.code << " " << c.line;
}

class SurgeryReportTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        ward::WriteWard(root);
        ward::WriteSurgeryGroups(root);
        WritePeriods("hp", {"01.01.07", "01.04.07"}, {"31.03.07", "30.06.07"});
    }
    sys::TStringList Rows(std::initializer_list<std::string> names, sys::TDateTime end) {
        TCaseLibrary archive(InpatientArchiveFolder(), ~0u, notes);
        sys::TStringList rows;
        BuildSurgeryParamsTable(archive.Cases(sys::TStringList(names)), TSurgeryGroups::Load(), end, rows, notes);
        EXPECT_EQ(rows.Count(), 100);
        return rows;
    }
    void Run() {
        InEditor("Хирургические параметры", [] { Form2->ToolButton1.UserClick(); });
    }
    std::string Page(const std::string& name) { return root.ReadFile("Base\\" + name); }
    TWalkTally tally;
    TSkipNotes notes{tally};
};

// Rows by number; the others empty, 65 to 95 and 97 "0".
std::vector<std::string> Expected(std::initializer_list<std::pair<int, std::string>> rows) {
    std::vector<std::string> all(100);
    for (int r = 65; r <= 97; ++r) all[static_cast<size_t>(r)] = "0";
    all[96] = "";
    for (const auto& [r, v] : rows) all[static_cast<size_t>(r)] = v;
    return all;
}

TEST_F(SurgeryReportTest, FirstPeriodCountedByHand) {
    // 10: emergency after 25 hours, operated on the day after admission,
    // discharged alive, complications; 11: planned, died, not operated; 12
    // has no operation file and does not count at all.
    const sys::TStringList rows = Rows({"10", "11", "12"}, sys::EncodeDate(2007, 3, 31));
    std::initializer_list<std::pair<int, std::string>> expected = {
        {0, "Аппендицит^Грыжа^"}, {1, "1^0^"}, {2, "0^0^"}, {3, "0^0^"}, {4, "0^0^"},
        {9, "Аппендицит^Холецистит^"}, {10, "1^0^"}, {11, "1^0^"}, {12, "1^0^"}, {13, "1^0^"},
        {30, "Аппендицит острый^"}, {31, "1^"}, {32, "1^"}, {33, "1^"}, {34, "1^"},
        {51, "Абсцесс^Аппендицит гнойный^Инфаркт^"}, {52, "0^1^1^"}, {53, "0^1^0^"}, {54, "0^12^20^"},
        {65, "2"}, {66, "1"}, {67, "1"}, {68, "1"}, {70, "1"}, {71, "1"}, {72, "1"}, {74, "1"}, {76, "1"},
        {89, "32"}, {95, "1"}, {96, "1^"}};
    std::vector<std::string> want = Expected(expected);
    for (int r : {5, 6, 7, 8}) want[static_cast<size_t>(r)] = "^^";
    for (int r = 14; r <= 19; ++r) want[static_cast<size_t>(r)] = "0^0^";
    for (int r = 20; r <= 29; ++r) want[static_cast<size_t>(r)] = "^^";
    for (int r = 35; r <= 40; ++r) want[static_cast<size_t>(r)] = "0^";
    for (int r = 41; r <= 50; ++r) want[static_cast<size_t>(r)] = "^";
    for (int r = 55; r <= 57; ++r) want[static_cast<size_t>(r)] = "^^^";
    EXPECT_EQ(rows.Items(), want);
    // The vascular group is not in the class list: its rows stay empty.
    EXPECT_TRUE(tally.Clean());
}

TEST_F(SurgeryReportTest, SecondPeriodCountsAChildAndNotThoseBornAfterThePeriod) {
    // 14 and 15: planned abscesses, alive; 15 is seven years old.
    sys::TStringList rows = Rows({"13", "99", "14", "15"}, sys::EncodeDate(2007, 6, 30));
    EXPECT_EQ(rows[52], "2^0^0^");
    EXPECT_EQ(rows[54], "8^0^0^");
    for (int r : {65, 66, 68, 69}) EXPECT_EQ(rows[r], "2") << r;
    for (int r : {77, 78, 80, 81}) EXPECT_EQ(rows[r], "1") << r;
    EXPECT_EQ(rows[89], "8");
    EXPECT_EQ(rows[96], "");
    // Born in 2000: in a period ending in 1999 the child is not yet born.
    rows = Rows({"15"}, sys::EncodeDate(1999, 12, 31));
    EXPECT_EQ(rows[65], "0");
    EXPECT_EQ(rows[52], "0^0^0^");
}

TEST_F(SurgeryReportTest, PagesOfEveryRowWithMeansPerPatient) {
    const std::string oldRecord = root.ReadFile("Client\\Archives\\10\\ik_hy.txt");
    Run();  // no row ticked: every row gets its page
    EXPECT_TRUE(host.Errors().empty());
    EXPECT_EQ(root.ReadFile("Client\\Archives\\10\\ik_hy.txt"), oldRecord);

    const std::string first = Page("report_hp_0_.htm");
    // 32 bed-days of 2 patients: 16 days each, not 1600.
    EXPECT_EQ(Text(first, "<a name=\"cont7\">", "</table>"),
              "Основные показатели работы врача Основные показатели работы врача. Таблица составляется только на базе "
              "архива. Данные в таблице берутся из документов \"Медицинская карта\", \"Описание операций\", "
              "\"Индикаторы качества\", входящего в каждую историю болезни. В данной таблице отражаются только "
              "количественные характеристики № Наименование Значение 1 Поступило 2 2 Выписанно 1 3 Проведено "
              "койко-дней 32 4 Средний койко-день 16 5 Общая летальность 1 6 Оперативная активность 50 7 После "
              "оперативная летальность 0 8 Послеоперационные осложнения 1 9 Койко-день до операции 1 10 Общая "
              "летальность 1");
    EXPECT_NE(Text(first, "<a name=\"cont6\">", "</table>")
                  .find("1 Поступило 2 0 2 Поступило в плановом порядке 1 0 3 Поступило в экстренном порядке 1 0"),
              std::string::npos);
    EXPECT_NE(Text(first, "<a name=\"cont1\">", "</table>")
                  .find("1 Аппендицит 1 0 0 0 2 Грыжа 0 0 0 0 3 Итого 1 0 0 0"),
              std::string::npos);
    EXPECT_NE(Text(first, "<a name=\"cont2\">", "</table>").find("1 Аппендицит Всего доставленно Позже 24 часов 1 1 0 0 "
                                                                 "0 0 1 1 0 0"),
              std::string::npos);
    // The total's mean stay is the items' bed-days over their patients (32 / 2),
    // not the sum of the items' means (12 + 20).
    EXPECT_NE(Text(first, "<a name=\"cont4\">", "</table>")
                  .find("1 Абсцесс 0 0 0 2 Аппендицит гнойный 1 1 12 3 Инфаркт 1 0 20 4 Итого 2 1 16"),
              std::string::npos);
    EXPECT_NE(Text(first, "<a name=\"cont5\">", "</table>").find("Средние сроки лечения 1 Итого 0 0 0"),
              std::string::npos);

    const std::string second = Page("report_hp_1_.htm");
    EXPECT_NE(Text(second, "<a name=\"cont7\">", "</table>")
                  .find("4 Средний койко-день 4 5 Общая летальность 0 6 Оперативная активность 0"),
              std::string::npos);
    EXPECT_NE(Text(second, "<a name=\"cont7\">", "</table>").find("9 Койко-день до операции нет данных"),
              std::string::npos);

    const std::string index = Page("anal_report_hp_.htm");
    EXPECT_NE(index.find("<b>Дата обновления отчетов:</b>"), std::string::npos);
    EXPECT_NE(index.find("<a href=\"report_hp_1_.htm\" ><b>01.04.07 - 30.06.07 </b></a>"), std::string::npos);
    // The group missing from the class list is told in its section; the run read every case.
    EXPECT_NE(first.find("<br><b>Группа &quot;Патология сосудов&quot; не найдена в списке "
                         "stat_all\\tallyscope\\Base\\0.txt: таблица группы пуста</b>"),
              std::string::npos);
    EXPECT_EQ(index.find("Патология сосудов"), std::string::npos);
}

TEST_F(SurgeryReportTest, ThePageOfTheFirstPeriodIsItsGoldenCopy) {
    Run();
    pages::ExpectGolden(Page("report_hp_0_.htm"), "report_hp_0_.htm");
}

TEST_F(SurgeryReportTest, WithoutRowsTheIndexPageSaysThereAreNone) {
    WritePeriods("hp", {}, {});
    Run();
    EXPECT_NE(Page("anal_report_hp_.htm").find("Отчетов нет"), std::string::npos);
    EXPECT_FALSE(root.FileExists("Base\\report_hp_0_.htm"));
}

}  // namespace
