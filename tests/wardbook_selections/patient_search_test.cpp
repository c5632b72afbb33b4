// The search over all patients: by document kinds or planned visits read
// from the index files of the patient folders, by categories of the cards,
// what it puts into the main window's tab "Выборки", and what it tells.
#include "selections_fixture.h"

#include "wardbook/documents/patient_search.h"
#include "wardbook/shell/index_files.h"

namespace seltest {
namespace {

using namespace wardbook;

// The progress a walk reports.
struct CountingProgress : TProgress {
    int steps = 0, total = 0;
    void SetSteps(int n) override { total = n; }
    void Step() override { ++steps; }
};

class PatientSearchTest : public SelectionsTest {
protected:
    void SetUp() override {
        SelectionsTest::SetUp();
        Card a;
        a.surname = "Антонов";
        PutCard("1", a);
        Card b;
        b.surname = "Борисова";
        b.sex = "Женский";
        PutCard("2", b);
        Card c;
        c.surname = "Васильев";
        PutCard("3", c);
        // 1: an ambulatory visit and an MSE notice; 2: a home visit planning
        // the next one; 3: nothing in March.
        PutIndex("1", DateIndexName(0), DatePathIndexName(0), {"02.03.24"}, {"2024\\0\\0"});
        PutIndex("1", DateIndexName(7), DatePathIndexName(7), {"15.03.24"}, {"2024\\7\\0"});
        PutIndex("2", DateIndexName(1), DatePathIndexName(1), {"01.02.24", "10.03.24"},
                 {"2024\\1\\0", "2024\\1\\1"});
        PutIndex("2", NextVisitIndexName(1), NextVisitPathIndexName(1), {"20.04.24"}, {"2024\\1\\1"});
        PutIndex("3", DateIndexName(0), DatePathIndexName(0), {"10.01.24"}, {"2024\\0\\0"});
        Start();
        OpenPatients();
    }
    TForm63& S() { return *Form63; }
    void OpenSearch() { Form1->ToolButton18.UserClick(); }  // "Выборки по ..."
    void Period(const std::string& begin, const std::string& end) {
        S().MonthCalendar1.UserSelectDate(sys::StrToDate(begin));
        S().ToolButton59.UserClick();
        S().MonthCalendar1.UserSelectDate(sys::StrToDate(end));
        S().ToolButton2.UserClick();
    }
    void Kind(int row) { S().ComboBox1.UserSelect(row); }
    void Tick(int row) { S().CheckListBox1.UserToggle(row); }
    void Find() { S().ToolButton1.UserClick(); }
};

TEST_F(PatientSearchTest, DocumentsOfTheTickedKindsInThePeriodFillTheSelectionsTab) {
    OpenSearch();
    EXPECT_TRUE(S().Visible());
    EXPECT_EQ(S().CheckListBox1.Count(), 4);  // "Назначения" at start
    Kind(1);  // "Документы"
    ASSERT_EQ(S().CheckListBox1.Count(), 14);
    EXPECT_EQ(S().CheckListBox1.Items()[5], "МСЭ");
    Period("01.03.24", "31.03.24");
    Tick(0);
    Tick(1);
    Find();
    EXPECT_EQ(FoundNames(), (Lines{"Антонов Иван Иванович ", "Борисова Иван Иванович "}));
    EXPECT_EQ(FoundFolders(), (Lines{"1", "2"}));
    EXPECT_EQ(Form1->ListBox7.Items().List().Items(), (Lines{"1", "2"}));  // card numbers
    EXPECT_EQ(Form1->CheckListBox3.Count(), 2);
    EXPECT_EQ(Form1->ListBox8.Count(), 2);
    EXPECT_FALSE(S().Visible());  // found: the window closes
    EXPECT_FALSE(Form9->Visible());
    EXPECT_NE(std::find(host.ShownForms().begin(), host.ShownForms().end(), "TForm9"), host.ShownForms().end());

    // Only "МСЭ", a single day: the notice of patient 1.
    OpenSearch();
    Kind(1);
    Period("15.03.24", "15.03.24");
    S().ToolButton12.UserClick();  // both fields from the calendar
    EXPECT_EQ(S().MaskEdit29.Text(), "15.03.24");
    Tick(5);
    Find();
    EXPECT_EQ(FoundFolders(), Lines{"1"});

    // Planned visits: patient 2's next home visit, whatever its visit's date.
    OpenSearch();
    Kind(0);
    Period("20.04.24", "30.04.24");
    Tick(1);
    Find();
    EXPECT_EQ(FoundFolders(), Lines{"2"});
}

TEST_F(PatientSearchTest, TheDoctorIsToldWhatIsMissingAndWhenNothingIsFound) {
    OpenSearch();
    Find();
    EXPECT_EQ(host.LastMessage(), "Вставьте даты");
    Period("31.03.24", "01.03.24");
    Find();
    EXPECT_EQ(host.LastMessage(), "Дата начала должна быть меньше даты конца");
    Period("01.03.24", "31.03.24");
    Find();
    EXPECT_EQ(host.LastMessage(), "Выберите документы");
    // Choosing a kind clears every tick.
    Tick(2);
    Kind(0);
    EXPECT_FALSE(S().CheckListBox1.Checked(2));

    // A found patient stays in the tab until a search finds something.
    Kind(1);
    Tick(5);
    Find();
    ASSERT_EQ(FoundFolders(), Lines{"1"});
    OpenSearch();
    Kind(1);
    Period("01.06.24", "30.06.24");
    Tick(0);
    Find();
    EXPECT_EQ(host.LastMessage(), "За указанный период, по данным параметрам найти ничего не удалось");
    EXPECT_TRUE(S().Visible());
    EXPECT_TRUE(FoundFolders().empty());

    // Found in the folders, but the patients list is older: said so, the
    // window stays open.
    Card d;
    d.surname = "Григорьев";
    PutCard("4", d);
    PutIndex("4", DateIndexName(0), DatePathIndexName(0), {"05.06.24"}, {"2024\\0\\0"});
    Find();
    EXPECT_EQ(host.LastMessage(),
              "Найденных пациентов нет в списке пациентов: откройте список пациентов заново и повторите поиск.");
    EXPECT_TRUE(S().Visible());
    EXPECT_TRUE(FoundFolders().empty());
}

TEST_F(PatientSearchTest, LinesThatAreNoDatesArePassedByAndTheSearchGoesOn) {
    PutIndex("1", DateIndexName(0), DatePathIndexName(0), {"  .  .  ", "00.00.00", "", "3l.02.24", "02.03.24"},
             {"2024\\0\\0", "2024\\0\\1", "2024\\0\\2", "2024\\0\\3", "2024\\0\\4"});
    PutIndex("3", DateIndexName(0), DatePathIndexName(0), {"99.99.99", "10.03.24"}, {"2024\\0\\0", "2024\\0\\1"});
    OpenSearch();
    Kind(1);
    Period("01.03.24", "31.03.24");
    Tick(0);
    Find();
    EXPECT_EQ(FoundFolders(), (Lines{"1", "3"}));
    EXPECT_FALSE(Form9->Visible());
    EXPECT_EQ(host.MessageTexts().back(),
              "Пропущены строки с неверной датой или непрочитанные файлы: 2 (Client\\Patient\\1\\db_0_.txt строка 4, "
              "Client\\Patient\\3\\db_0_.txt строка 1).");
}

TEST_F(PatientSearchTest, TheWalkReadsOnlyTheTypesAskedForAndStepsOncePerFolder) {
    // A broken line in a file of another type is never read.
    PutIndex("2", DateIndexName(6), DatePathIndexName(6), {"xx"}, {"2024\\6\\0"});
    TPatientSearch search;
    search.types = {7};
    search.begin = sys::EncodeDate(2024, 3, 1);
    search.end = sys::EncodeDate(2024, 3, 31);
    TSkippedLines skipped;
    CountingProgress progress;
    EXPECT_EQ(SearchPatients(search, skipped, progress), Lines{"1"});
    EXPECT_TRUE(skipped.Empty());
    // Folders 0 (the installed sample card), 1, 2, 3 and image.
    EXPECT_EQ(progress.total, 5 + 2);
    EXPECT_EQ(progress.steps, progress.total);
}

// "Найти" on the tab "По категориям" searches with that tab's own period,
// visit kinds and categories.
TEST_F(PatientSearchTest, TheCategoryTabSearchesWithItsOwnSettings) {
    Card child;
    child.surname = "Дмитриев";
    child.birth = "01.06.18";  // 5 at the period's end
    child.sex = "Мужской";
    PutCard("5", child);
    PutIndex("5", DateIndexName(0), DatePathIndexName(0), {"04.03.24"}, {"2024\\0\\0"});
    Card girl = child;
    girl.surname = "Егорова";
    girl.sex = "Женский";
    PutCard("6", girl);
    PutIndex("6", DateIndexName(1), DatePathIndexName(1), {"05.03.24"}, {"2024\\1\\0"});
    OpenPatients();
    OpenSearch();
    // The documents tab holds other settings, which must play no part.
    Kind(1);
    Period("01.01.24", "31.01.24");
    Tick(0);

    S().PageControl1.UserSelectPage(1);
    S().ToolButton1.UserClick();
    EXPECT_EQ(host.LastMessage(), "Вставьте даты");
    S().MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 1));
    S().ToolButton8.UserClick();
    S().MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 31));
    S().ToolButton9.UserClick();
    S().ToolButton1.UserClick();
    EXPECT_EQ(host.LastMessage(), "Выберите виды осмотров");
    S().CheckListBox3.UserToggle(0);
    S().CheckListBox3.UserToggle(1);
    S().ToolButton1.UserClick();
    EXPECT_EQ(host.LastMessage(), "Выберите категории");
    S().ComboBox2.UserSelect(3);  // "Дети"
    ASSERT_EQ(S().CheckListBox2.Count(), 12);
    S().CheckListBox2.UserToggle(4);  // "Дети 2-6 лет. Мужчины"
    S().ToolButton1.UserClick();
    EXPECT_EQ(FoundFolders(), Lines{"5"});

    OpenSearch();
    S().PageControl1.UserSelectPage(1);
    S().ComboBox2.UserSelect(8);  // "По полу"
    S().ToolButton11.UserClick();  // "Выделить": both sexes
    S().ToolButton1.UserClick();
    // March visits of the ticked kinds: 1 (ambulatory), 2 (home), 5, 6.
    EXPECT_EQ(FoundFolders(), (Lines{"1", "2", "5", "6"}));
    OpenSearch();
    S().PageControl1.UserSelectPage(1);
    S().ToolButton13.UserClick();  // "Инвертировать": none
    S().CheckListBox2.UserToggle(1);  // "Женский"
    S().ToolButton1.UserClick();
    EXPECT_EQ(FoundFolders(), (Lines{"2", "6"}));
    // The benefit categories are the card statistics editor's.
    S().ComboBox2.UserSelect(2);
    EXPECT_EQ(S().CheckListBox2.Count(), 15);
    EXPECT_EQ(S().CheckListBox2.Items()[14], "нет");
}

TEST(PatientCategories, EachSubcategoryReadsItsCardFields) {
    namespace mc = common::medcart;
    namespace sx = common::statextra;
    struct Case {
        int category;
        const char* sub;
        const char* sex;
        int age;
        std::vector<std::pair<int, std::string>> card, extra;
        bool in;
    };
    const Case cases[] = {
        {0, "II группа", "Мужской", 50, {{mc::kDisabled, "1"}, {mc::kDisabilityGroup, "IIa"}}, {}, true},
        {0, "II группа", "Мужской", 50, {{mc::kDisabled, "0"}, {mc::kDisabilityGroup, "II"}}, {}, false},
        {0, "III группа", "Мужской", 50, {{mc::kDisabled, "1"}, {mc::kDisabilityGroup, "IV"}}, {}, true},
        {1, "Региональный", "Мужской", 50, {}, {{sx::kBenefitFlag, "1"}, {sx::kBenefitLevel, "Региональный"}}, true},
        {1, "Региональный", "Мужской", 50, {}, {{sx::kBenefitFlag, "0"}, {sx::kBenefitLevel, "Региональный"}}, false},
        {2, "ЖБЛ", "Мужской", 50, {}, {{sx::kBenefitCategory, "ЖБЛ"}}, true},
        {3, "Дети до 1 года", "Женский", 0, {}, {}, true},
        {3, "Дети 2-6 лет", "Женский", 1, {}, {}, true},  // the band starts at 1
        {3, "Дети 7-14 лет. Женщины", "Мужской", 10, {}, {}, false},
        {3, "Дети 15-17 лет. Мужчины", "Мужской", 17, {}, {}, true},
        {3, "Дети до 1 года", "Мужской", -1, {}, {}, false},  // no birth date
        {4, "Взрослые трудоспособные. Мужчины", "Мужской", 59, {}, {}, true},
        {4, "Взрослые трудоспособные", "Женский", 55, {}, {}, false},
        {5, "Взрослые не трудоспособные. Женщины", "Женский", 55, {}, {}, true},
        {5, "Взрослые не трудоспособные", "Мужской", 59, {}, {}, false},
        {6, "Алкоголь", "Мужской", 40, {}, {{sx::kAlcohol, "1"}}, true},
        {6, "Курение", "Мужской", 40, {}, {{sx::kAlcohol, "1"}}, false},
        {7, "Злоупотребления", "Мужской", 40, {}, {{sx::kRiskGroups, "Ожирение&Наркозависимость&"}}, true},
        {7, "Гиподинамия", "Мужской", 40, {}, {{sx::kRiskGroups, "Ожирение&"}}, false},
        {8, "Женский", "", 40, {}, {}, true},  // anyone not "Мужской", as the analytics program counts
    };
    for (const Case& c : cases) {
        sys::TStringList card, extra;
        for (int i = 0; i < mc::kFieldCount; ++i) card.Add("");
        for (int i = 0; i < sx::kLineCount; ++i) extra.Add("0");
        card[mc::kSex] = c.sex;
        for (const auto& [k, v] : c.card) card[k] = v;
        for (const auto& [k, v] : c.extra) extra[k] = v;
        EXPECT_EQ(InSubcategory(c.category, c.sub, card, extra, c.age), c.in) << c.sub << " " << c.age;
    }
}

}  // namespace
}  // namespace seltest
