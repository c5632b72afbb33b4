// Registries: the rebuild of bpa.txt from the folders, the loads into the
// tabs' lists, the card pages and the name search.
#include "shell_fixture.h"
#include "wardbook/shell/registry.h"

namespace shelltest {
namespace {

using wardbook::Form1;

class RegistryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RemoveTree("Client\\Patient");
        std::filesystem::create_directories(Native("Client\\Patient\\image"));
    }
};

TEST_F(RegistryTest, RebuildListsCardFoldersInListingOrderAndKeepsTheFlag) {
    const Card c0{"0", "Аверин Антон Андреевич ", "11", "1.2.07"};
    const Card c10{"10", "Борисов Борис Борисович ", "12", "2.2.07"};
    const Card c2{"2", "Васильев Василий Васильевич ", "13", "3.2.07"};
    WriteSummary("Client\\Patient\\0", c0);
    std::filesystem::create_directories(Native("Client\\Patient\\1"));  // no database.txt
    WriteSummary("Client\\Patient\\10", c10);
    WriteSummary("Client\\Patient\\2", c2);
    WriteSummary("Client\\Patient\\Image", c2);  // pictures, never a card
    root.WriteLines("Client\\Patient\\bpa.txt", {"0|0|x|x|x|x|0|", "1|10|x|x|x|x|1|", "2|2|x|x|x|x|1|"});
    Start();
    Form1->ActSaveFilePatiennt();

    // Positions count every listed folder but image, so 1 leaves a gap; 10
    // lists before 2; only the first flagged folder keeps its flag.
    EXPECT_EQ(IndexLines(), (std::vector<std::string>{
                                "0|0|1.2.07|11|Аверин Антон Андреевич |1.2.07|0|",
                                "2|10|2.2.07|12|Борисов Борис Борисович |2.2.07|1|",
                                "3|2|3.2.07|13|Васильев Василий Васильевич |3.2.07|0|",
                            }));
    // The archive is rebuilt in the same run.
    EXPECT_TRUE(root.FileExists("Client\\Archives\\bpa.txt"));

    // A flagged folder that has left the registry leaves no flag.
    RemoveTree("Client\\Patient\\10");
    Form1->ActSaveFilePatiennt();
    EXPECT_EQ(IndexLines(), (std::vector<std::string>{
                                "0|0|1.2.07|11|Аверин Антон Андреевич |1.2.07|0|",
                                "2|2|3.2.07|13|Васильев Василий Васильевич |3.2.07|0|",
                            }));
}

// A card whose summary is damaged stays out of the list, and on disk; the
// doctor is told which file and line, and the other cards are listed.
TEST_F(RegistryTest, ADamagedSummaryLeavesItsCardOutAndTheOthersIn) {
    WriteSummary("Client\\Patient\\0", kThreeCards[0]);
    root.WriteLines("Client\\Patient\\1\\database.txt", {"Петров Петр ", "", "", "6.3.07", "01.01.80"});
    WriteSummary("Client\\Patient\\2", kThreeCards[2]);
    root.WriteFile("Client\\Patient\\3\\database.txt", "");
    root.WriteLines("Client\\Patient\\bpa.txt", {"old|"});
    Start();
    Form1->ActSaveFilePatiennt();
    EXPECT_EQ(IndexLines(), (std::vector<std::string>{
                                "0|0|5.3.07|101|Иванов Иван Иванович |5.3.07|0|",
                                "2|2|7.3.07|103|Сидоров Сидор Сидорович |7.3.07|0|",
                            }));
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"В список Client\\Patient\\bpa.txt не вошли карточки с повреждёнными файлами:\n"
                                       "Client\\Patient\\1\\database.txt, строка 6: файл обрывается (строк 5 вместо 9)\n"
                                       "Client\\Patient\\3\\database.txt, строка 1: файл пуст\n"
                                       "Остальные карточки в списке."});
    EXPECT_TRUE(root.FileExists("Client\\Patient\\1\\database.txt"));
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(RegistryTest, BoxRebuildTakesTheFirstFolderOnly) {
    RemoveTree("Box");
    WriteSummary("Box\\0", kThreeCards[1]);
    WriteSummary("Box\\1", kThreeCards[2]);
    Start();
    Form1->ActSaveFileBox();
    EXPECT_EQ(root.ReadLines("Box\\bpa.txt"),
              std::vector<std::string>{"0|0|6.3.07|102|Петров Петр Петрович |6.3.07|0|"});
}

TEST_F(RegistryTest, TabsLoadTheirListsFromTheRegistryFiles) {
    LayOutPatients(kThreeCards, 1);
    RemoveTree("recicl");
    std::filesystem::create_directories(Native("recicl"));
    Start();
    OpenPatients();
    EXPECT_EQ(Form1->ListBox2.Items().List().Items(),
              (std::vector<std::string>{kThreeCards[0].name, kThreeCards[1].name, kThreeCards[2].name}));
    EXPECT_EQ(Form1->ListBox1.Items()[2], "103");
    EXPECT_EQ(Form1->CheckListBox1.Items()[0], "5.3.07");
    EXPECT_EQ(Form1->ListBox10.Items()[2], "2");
    EXPECT_EQ(ActivePanel(), "В работе следующая карточка:  6.3.07 Петров Петр Петрович  6.3.07 102");

    // An empty bin says so, with and without its file.
    Form1->PageControl1.UserSelectPage(3);
    Form1->ToolButton40.UserClick();
    root.WriteFile("recicl\\bpa.txt", "");
    Form1->ToolButton40.UserClick();
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"В корзине историй болезни нет",
                                                             "В корзине историй болезни нет"}));
}

// The archive and the recycle bin fill each of their four lists from its
// own field of bpa.txt; the fields differ line by line so that a list taking
// another's field shows. A row of the bin shows that card's page.
TEST_F(RegistryTest, ArchiveAndBinListsTakeTheirOwnFields) {
    const std::vector<std::string> index = {
        "0|4|1.1.01|201|Архипов Олег Олегович |2.2.02|0|",
        "1|7|3.3.03|202|Борисова Вера Ивановна |4.4.04|0|",
        "2|9|5.5.05|203|Гусев Егор Ильич |6.6.06|0|",
    };
    struct Tab {
        const char* registry;
        int page;
        ui::TToolButton* open;
        std::vector<ui::TCustomListControl*> lists;  // fields 2, 3, 4, 5
    };
    Start();
    const Tab tabs[] = {
        {"Client\\Archives", 2, &Form1->ToolButton30,
         {&Form1->CheckListBox2, &Form1->ListBox5, &Form1->ListBox4, &Form1->ListBox6}},
        {"recicl", 3, &Form1->ToolButton40,
         {&Form1->CheckListBox8, &Form1->ListBox21, &Form1->ListBox23, &Form1->ListBox22}},
    };
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.registry);
        root.WriteLines(std::string(tab.registry) + "\\bpa.txt", index);
        Form1->PageControl1.UserSelectPage(tab.page);
        ASSERT_TRUE(tab.open->UserClick());
        for (int field = 2; field <= 5; ++field) {
            std::vector<std::string> column;
            for (const std::string& line : index) column.push_back(wardbook::IndexFields(line)[field]);
            EXPECT_EQ(tab.lists[static_cast<size_t>(field - 2)]->Items().List().Items(), column)
                << tab.lists[static_cast<size_t>(field - 2)]->Name;
        }
    }
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();

    ASSERT_TRUE(Form1->ListBox23.UserClickItem(1));
    for (const ui::TCustomListControl* list : tabs[1].lists) EXPECT_EQ(list->ItemIndex(), 1) << list->Name;
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\recicl\\7\\index_main.htm");
    EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), "Корзина. История болезни: Борисова Вера Ивановна ");
    // Without a chosen row the bin shows its own page.
    Form1->CheckListBox8.SetItemIndex(-1);
    Form1->ActLoadhtmrecicled();
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\Chart\\index_5.htm");
    EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), "");
}

// A short or blank line of bpa.txt keeps its row (row i is line i, which
// every command reloads) with the fields it has; the good lines after it are
// listed and their cards open, and the doctor is told which lines.
TEST_F(RegistryTest, DamagedIndexLinesAreNamedAndTheGoodLinesListed) {
    LayOutPatients(kThreeCards, 0);
    std::vector<std::string> lines = IndexLines();
    lines.insert(lines.begin() + 1, "");
    lines[2] = "1|1|6.3.07|";
    root.WriteLines("Client\\Patient\\bpa.txt", lines);
    Start();
    OpenPatients();
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Список Client\\Patient\\bpa.txt повреждён:\n"
                                                            "строка 2: пустая строка\n"
                                                            "строка 3: полей 3 вместо 7\n"
                                                            "Остальные карточки показаны."});
    EXPECT_EQ(Form1->ListBox2.Items().List().Items(),
              (std::vector<std::string>{kThreeCards[0].name, "", "", kThreeCards[2].name}));
    EXPECT_EQ(Form1->CheckListBox1.Items()[2], "6.3.07");
    EXPECT_EQ(ActivePanel(), "В работе следующая карточка:  5.3.07 Иванов Иван Иванович  5.3.07 101");

    ASSERT_TRUE(Form1->ListBox2.UserClickItem(3));
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\Client\\Patient\\2\\index_main.htm");
    // The blank row names no card: it opens none.
    host.ClearMessages();
    ASSERT_TRUE(Form1->ListBox2.UserClickItem(1));
    EXPECT_FALSE(Form1->ActLoadFile());
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_NE(host.LastMessage().find("в строке 2 списка пациентов (выбранная карточка) не указана папка карточки"),
              std::string::npos)
        << host.LastMessage();
    EXPECT_EQ(wardbook::FindActiveLine([&] {
                  sys::TStringList l;
                  l.LoadFromFile(root.PathOf("Client\\Patient\\bpa.txt"));
                  return l;
              }()),
              0);
}

// A list that cannot be read (a line over 1 MB, which the program never
// writes) is made again from the card folders: every card is listed, the
// card in work keeps its flag, and the doctor is told once.
TEST_F(RegistryTest, AnUnreadableListIsMadeAgainFromTheCardFolders) {
    LayOutPatients(kThreeCards, 1);
    std::vector<std::string> lines = IndexLines();
    lines[2] = std::string(1100 * 1000, 'x');
    root.WriteLines("Client\\Patient\\bpa.txt", lines);
    Start();
    OpenPatients();
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"Список Client\\Patient\\bpa.txt повреждён: строка 3 длиннее 1 МБ (программа "
                                       "таких строк не пишет). Он составлен заново по папкам карточек."});
    EXPECT_EQ(Form1->ListBox2.Items().List().Items(),
              (std::vector<std::string>{kThreeCards[0].name, kThreeCards[1].name, kThreeCards[2].name}));
    EXPECT_EQ(IndexLines(), (std::vector<std::string>{IndexLine(0, kThreeCards[0], false),
                                                      IndexLine(1, kThreeCards[1], true),
                                                      IndexLine(2, kThreeCards[2], false)}));
    EXPECT_EQ(ActivePanel(), "В работе следующая карточка:  6.3.07 Петров Петр Петрович  6.3.07 102");
    host.ClearMessages();
    OpenPatients();
    EXPECT_TRUE(host.MessageTexts().empty());
}

// A card whose registry line would come out longer than 1 MB (its summary's
// lines together) is left out of the rebuilt list as damaged; the others
// are listed.
TEST_F(RegistryTest, ACardWhoseLineWouldBeOverlongIsLeftOutOfTheRebuild) {
    LayOutPatients(kThreeCards, 0);
    Card huge = kThreeCards[2];
    huge.name = std::string(600 * 1000, 'a') + " ";
    huge.number = std::string(600 * 1000, '9');
    WriteSummary("Client\\Patient\\2", huge);
    const std::vector<std::string> skipped = wardbook::RebuildRegistry(wardbook::PatientRegistry(), false);
    EXPECT_EQ(skipped, std::vector<std::string>{"Client\\Patient\\2\\database.txt: строки карточки вместе длиннее 1 МБ"});
    EXPECT_EQ(IndexLines(), (std::vector<std::string>{IndexLine(0, kThreeCards[0], true),
                                                      IndexLine(1, kThreeCards[1], false)}));
}

TEST_F(RegistryTest, RowClickKeepsListsInStepAndShowsTheCardPage) {
    LayOutPatients(kThreeCards, 0);
    Start();
    OpenPatients();
    ASSERT_TRUE(Form1->ListBox1.UserClickItem(2));
    for (const ui::TCustomListControl* list : std::initializer_list<const ui::TCustomListControl*>{
             &Form1->CheckListBox1, &Form1->ListBox2, &Form1->ListBox3, &Form1->ListBox10})
        EXPECT_EQ(list->ItemIndex(), 2) << list->Name;
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\Client\\Patient\\2\\index_main.htm");
    EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), "Пациенты. История болезни: Сидоров Сидор Сидорович ");
}

// A folder name read from bpa.txt becomes a path only when it is one plain
// name; any other line names no card.
TEST_F(RegistryTest, FolderNamesThatAreNotPlainNameNoCard) {
    EXPECT_TRUE(wardbook::IsPlainFolderName("12"));
    EXPECT_TRUE(wardbook::IsPlainFolderName("a.b"));
    for (const char* bad : {"", ".", "..", "..\\..\\Base", "../x", "1\\2", "1/2", "\\etc"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(wardbook::IsPlainFolderName(bad));
    }

    LayOutPatients(kThreeCards, 0);
    std::vector<std::string> lines = IndexLines();
    lines[1] = "1|..\\..\\Base|6.3.07|102|Петров Петр Петрович |6.3.07|0|";
    root.WriteLines("Client\\Patient\\bpa.txt", lines);
    Start();
    OpenPatients();
    Form1->CheckListBox1.UserClickItem(1);
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\Chart\\index_1.htm");
    EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), "");
    Form1->ToolButton6.UserClick();  // "АК" opens nothing
    EXPECT_TRUE(host.ShellCalls().empty());
}

struct SearchCase {
    const char* typed;
    int row;  // -1: the selection stays
};
// The typed text is Windows-1251; the printout shows the expected row.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << "row " << c.row; }

class NameSearchTest : public RegistryTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(NameSearchTest, ChoosesTheTopmostRowThatAgreesOverTheShorterLength) {
    const std::vector<Card> cards = {
        {"0", "Иванов Иван Иванович ", "1", "1.1.07"}, {"1", "Ёлкина Анна Петровна ", "2", "1.1.07"},
        {"2", "Петров Петр ", "3", "1.1.07"},          {"3", "Ив", "4", "1.1.07"},
        {"4", "Ивашов Олег ", "5", "1.1.07"},
    };
    LayOutPatients(cards, 0);
    Start();
    OpenPatients();
    Form1->ListBox2.UserClickItem(2);
    Form1->Edit39.UserType(GetParam().typed);
    const int expected = GetParam().row < 0 ? 2 : GetParam().row;
    EXPECT_EQ(Form1->ListBox2.ItemIndex(), expected);
    EXPECT_EQ(Form1->CheckListBox1.ItemIndex(), expected);
    EXPECT_EQ(Form1->ListBox10.ItemIndex(), expected);
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(),
              root.Path() + "\\Client\\Patient\\" + cards[static_cast<size_t>(expected)].folder + "\\index_main.htm");
}

INSTANTIATE_TEST_SUITE_P(Cases, NameSearchTest,
                         ::testing::Values(SearchCase{"иВАНОВ", 0}, SearchCase{"ёлк", 1}, SearchCase{"ЁЛКИНА АННА", 1},
                                           SearchCase{"ПЕТ", 2}, SearchCase{"Ивхх", 3}, SearchCase{"Ивашов", 3},
                                           SearchCase{"Сидоров", -1}, SearchCase{"Ib", -1}));

TEST_F(RegistryTest, EmptyNameAgreesWithEverySearch) {
    LayOutPatients({{"0", "Петров ", "1", "1.1.07"}, {"1", "", "2", "1.1.07"}, {"2", "Яковлев ", "3", "1.1.07"}}, 0);
    Start();
    OpenPatients();
    Form1->Edit39.UserType("Як");
    EXPECT_EQ(Form1->ListBox2.ItemIndex(), 1);
}

}  // namespace
}  // namespace shelltest
