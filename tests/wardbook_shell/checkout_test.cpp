// The check-out: switching the working copy between cards, the active-card
// line, the active row kept unchecked, "Обновить", and failures on the way.
#include <set>

#include "common/folders.h"
#include "platform/files/journal.h"
#include "shell_fixture.h"
#include "tests/support/kill_child.h"

namespace shelltest {
namespace {

using wardbook::Form1;

class CheckoutTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LayOut();
        Start();
        OpenPatients();
    }

    void LayOut() {
        LayOutPatients(kThreeCards, 0);
        // The working copy of card 0 holds files at every depth, in folders
        // with and without an extension.
        const std::vector<std::pair<std::string, std::string>> files = {
            {"Basehtm\\main.htm", "top"},
            {"Basehtm\\2008\\note.txt", "level 1"},
            {"Basehtm\\2008\\0\\main_0.htm", "level 2"},
            {"Basehtm\\2008\\0\\3\\d.txt", "level 3"},
            {"Basehtm\\2008\\0\\3\\date.txt", "01.03.08\r\n"},
            {"Basehtm\\2008\\0\\3\\scan\\page.txt", "level 4"},
            {"Basehtm\\2008\\0\\3\\scan\\more\\page.txt", "level 5"},
            {"Basehtm\\2008\\pics.old\\a.gif", "dotted folder"},
            {"Basehtm\\Фото\\снимок.txt", "Cyrillic"},
        };
        for (const auto& [path, text] : files) root.WriteFile(path, text);
        std::filesystem::create_directories(Native("Basehtm\\2009\\empty"));
        root.WriteFile("Client\\Patient\\0\\stale.txt", "stored before");
        root.WriteFile("Client\\Patient\\1\\2007\\loose.txt", "card 1 level 1");
        root.WriteFile("Client\\Patient\\1\\2007\\0\\0\\x\\y\\deep.txt", "card 1 level 5");
    }

    // Every file the switch may touch: the registry, the working copy, Tmp.
    Tree State() const {
        Tree all;
        for (const char* part : {"Client", "Basehtm", "Tmp"})
            for (const auto& [path, bytes] : Snapshot(part)) all[std::string(part) + "/" + path] = bytes;
        return all;
    }

    // The doctor double-clicks the card number of a row: the check-out alone.
    void CheckOut(int row) { ASSERT_TRUE(Form1->ListBox1.UserDblClickItem(row)); }

    std::vector<std::string> Flags() const {
        std::vector<std::string> flags;
        for (const std::string& line : IndexLines()) flags.push_back(line.substr(line.size() - 2, 1));
        return flags;
    }

    std::string PanelFor(const Card& card) const {
        return "В работе следующая карточка:  " + card.begun + " " + card.name + " " + card.begun + " " +
               card.number;
    }
};

TEST_F(CheckoutTest, SwitchCarriesEveryFileAtEveryDepth) {
    const Tree working = Snapshot("Basehtm");
    const Tree stored1 = Snapshot("Client\\Patient\\1");
    const Tree stored2 = Snapshot("Client\\Patient\\2");
    ASSERT_EQ(PanelFor(kThreeCards[0]), ActivePanel());

    CheckOut(1);

    EXPECT_EQ(Snapshot("Client\\Patient\\0"), working);  // stale.txt went with the old tree
    EXPECT_EQ(Snapshot("Tmp"), working);
    EXPECT_EQ(Snapshot("Basehtm"), stored1);
    EXPECT_EQ(Snapshot("Client\\Patient\\1"), stored1);
    EXPECT_EQ(Snapshot("Client\\Patient\\2"), stored2);
    EXPECT_EQ(Flags(), (std::vector<std::string>{"0", "1", "0"}));
    EXPECT_EQ(IndexLines()[1], IndexLine(1, kThreeCards[1], true));
    EXPECT_EQ(ActivePanel(), PanelFor(kThreeCards[1]));
    EXPECT_FALSE(StepsLeft());
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    EXPECT_TRUE(host.ModalForms().empty());

    // And back: card 0 gets its working copy again, card 1 keeps its deep files.
    CheckOut(0);
    EXPECT_EQ(Snapshot("Basehtm"), working);
    EXPECT_EQ(Snapshot("Client\\Patient\\1"), stored1);
    EXPECT_EQ(Flags(), (std::vector<std::string>{"1", "0", "0"}));
}

// Without a working copy the active card's stored folder is all there is of
// it: the switch must not overwrite it with nothing.
TEST_F(CheckoutTest, AMissingWorkingCopyLeavesTheActiveCardAsStored) {
    const Tree stored0 = Snapshot("Client\\Patient\\0");
    const Tree stored1 = Snapshot("Client\\Patient\\1");
    RemoveTree("Basehtm");

    CheckOut(1);

    EXPECT_EQ(Snapshot("Client\\Patient\\0"), stored0);
    EXPECT_EQ(Snapshot("Basehtm"), stored1);
    EXPECT_EQ(Flags(), (std::vector<std::string>{"0", "1", "0"}));
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
}

TEST_F(CheckoutTest, NothingMovesOnTheActiveRowWithoutARowOrOnTheArchiveTabs) {
    const Tree working = Snapshot("Basehtm");
    const std::string index = root.ReadFile("Client\\Patient\\bpa.txt");

    Form1->CheckListBox1.UserClickItem(0);  // the active row
    host.OnModal("TForm4", [](ui::TForm&) {});
    Form1->ToolButton2.UserClick();  // "Редактировать" opens the workspace on the working copy
    EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"TForm4"});

    Form1->CheckListBox1.SetItemIndex(-1);
    Form1->ActLoadFile();
    for (int tab : {2, 3}) {
        Form1->CheckListBox1.SetItemIndex(1);
        Form1->PageControl1.UserSelectPage(tab);
        Form1->ActLoadFile();
    }
    EXPECT_EQ(Snapshot("Basehtm"), working);
    EXPECT_EQ(root.ReadFile("Client\\Patient\\bpa.txt"), index);
    EXPECT_FALSE(root.DirectoryExists("Tmp")) << "nothing was staged";
    EXPECT_EQ(ActivePanel(), PanelFor(kThreeCards[0]));
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
}

TEST_F(CheckoutTest, SelectionsTabChecksOutToo) {
    Form1->CheckListBox1.SetItemIndex(2);
    Form1->PageControl1.UserSelectPage(1);
    EXPECT_TRUE(Form1->ActLoadFile());
    EXPECT_EQ(Flags(), (std::vector<std::string>{"0", "0", "1"}));
}

TEST_F(CheckoutTest, EditOpensTheWorkspaceOnTheChosenCard) {
    const Tree stored2 = Snapshot("Client\\Patient\\2");
    host.OnModal("TForm4", [](ui::TForm&) {});
    Form1->ListBox2.UserDblClickItem(2);  // a double click on the name
    EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"TForm4"});
    EXPECT_EQ(Snapshot("Basehtm"), stored2);
    EXPECT_EQ(wardbook::Form4->WebBrowser1.LocationURL(), root.Path() + "\\help\\help_2.htm");
}

// A double click on a selection row edits that row's card. A row whose card
// has left the patients list edits none: the patients list still points at
// the card chosen before, and the workspace would open on the wrong patient.
TEST_F(CheckoutTest, SelectionRowDoubleClickEditsOnlyItsOwnCard) {
    auto addRow = [](const Card& c) {
        Form1->CheckListBox3.Items().Add(c.begun);
        Form1->ListBox9.Items().Add(c.name);
        Form1->ListBox8.Items().Add(c.begun);
        Form1->ListBox7.Items().Add(c.number);
        Form1->ListBox11.Items().Add(c.folder);
    };
    addRow(kThreeCards[2]);
    addRow({"7", "Архипов Олег Олегович ", "107", "1.1.08"});
    const Tree working = Snapshot("Basehtm");
    const Tree stored2 = Snapshot("Client\\Patient\\2");
    const std::string index = root.ReadFile("Client\\Patient\\bpa.txt");
    ASSERT_TRUE(Form1->CheckListBox1.UserClickItem(1));
    Form1->PageControl1.UserSelectPage(1);
    host.OnModal("TForm4", [](ui::TForm&) {});

    ASSERT_TRUE(Form1->ListBox9.UserDblClickItem(1));
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Этой карточки нет в списке пациентов"});
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_EQ(Snapshot("Basehtm"), working);
    EXPECT_EQ(root.ReadFile("Client\\Patient\\bpa.txt"), index);

    ASSERT_TRUE(Form1->ListBox9.UserDblClickItem(0));
    EXPECT_EQ(Form1->CheckListBox1.ItemIndex(), 2);
    EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"TForm4"});
    EXPECT_EQ(Snapshot("Basehtm"), stored2);
    EXPECT_EQ(Flags(), (std::vector<std::string>{"0", "0", "1"}));
    EXPECT_EQ(host.Messages().size(), 1u);
}

TEST_F(CheckoutTest, ActiveRowNeverKeepsACheckMark) {
    Form1->CheckListBox1.UserToggle(0);
    Form1->CheckListBox1.UserToggle(2);
    EXPECT_FALSE(Form1->CheckListBox1.Checked(0));
    EXPECT_TRUE(Form1->CheckListBox1.Checked(2));
}

// "Обновить" switches to a neighbour and back: the working copy reaches the
// active card's folder and comes back whole; the neighbour is rewritten with
// its own content, which is what Tmp holds at the end.
TEST_F(CheckoutTest, RefreshSwitchesToTheNeighbourAndBack) {
    struct Case {
        int active, neighbour;
    } cases[] = {{0, 1}, {1, 2}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        Form1->CheckListBox1.UserClickItem(c.active);
        Form1->ActLoadFile();
        root.WriteFile("Basehtm\\2008\\0\\3\\scan\\edited.txt", "edit " + std::to_string(c.active));
        const Tree working = Snapshot("Basehtm");
        const Tree neighbour = Snapshot("Client\\Patient\\" + kThreeCards[c.neighbour].folder);

        Form1->ToolButton13.UserClick();

        EXPECT_EQ(Snapshot("Client\\Patient\\" + kThreeCards[c.active].folder), working);
        EXPECT_EQ(Snapshot("Basehtm"), working);
        EXPECT_EQ(Snapshot("Client\\Patient\\" + kThreeCards[c.neighbour].folder), neighbour);
        EXPECT_EQ(Snapshot("Tmp"), neighbour);
        EXPECT_EQ(Flags()[c.active], "1");
        EXPECT_EQ(Form1->CheckListBox1.ItemIndex(), c.active);
    }
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
}

// "Обновить" is one step, its way out and its way back: failing at any
// write, on the way out or on the way back, it leaves the card in work, its
// working copy and every card folder as they were, and says so.
TEST_F(CheckoutTest, RefreshThatFailsAnywhereLeavesEverythingAsItWas) {
    LayOutPatients(kThreeCards, 0);
    root.WriteFile("Basehtm\\2008\\0\\3\\d.txt", "edited today");
    RemoveTree("Tmp");
    const Tree before = State();
    int failures = 0;
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE(n);
        OpenPatients();
        host.ClearMessages();
        sys::testing::FailWritesAfter(n);
        Form1->ToolButton13.UserClick();
        sys::testing::ClearWriteFaults();
        if (host.Messages().empty()) break;
        ++failures;
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string& text = host.Messages()[0].text;
        EXPECT_EQ(text.rfind("Не удалось открыть карточку: ", 0), 0u) << text;
        EXPECT_NE(text.find("\nКарточки и рабочая копия остались как были."), std::string::npos) << text;
        ASSERT_EQ(State(), before);
        EXPECT_EQ(ActivePanel(), PanelFor(kThreeCards[0]));
        EXPECT_FALSE(StepsLeft());
    }
    EXPECT_GT(failures, 10) << "the writes of both ways failed in turn";
}

// Killed at any change on disk of "Обновить", the next start puts it all
// back or finishes it: never the neighbour left in work.
TEST_F(CheckoutTest, RefreshKilledAtAnyStageIsUndoneOrFinished) {
    const auto ready = [this] {
        LayOut();
        RemoveTree("Tmp");
        Start();
        OpenPatients();
    };
    ui::Application->FreeForms();
    ready();
    const Tree before = State();
    Form1->ToolButton13.UserClick();
    ASSERT_TRUE(host.Messages().empty()) << host.LastMessage();
    const Tree after = State();
    const std::string what =
        "Работа программы была прервана, когда обновлялась карточка в работе Иванов Иван Иванович (карта № 101). ";
    const int n = KillAtEveryStage(ready, [this] { Form1->ToolButton13.UserClick(); }, [this] { return State(); },
                                   before, after,
                                   what + "Всё возвращено как было: в работе карточка Иванов Иван Иванович "
                                          "(карта № 101), её рабочая копия цела.",
                                   what + "Обновление закончено: в работе карточка Иванов Иван Иванович (карта № 101).");
    EXPECT_GT(n, 100) << "every stage of both ways had its turn";
}

TEST_F(CheckoutTest, RefreshOnAOneRowListDoesNothing) {
    LayOutPatients({kThreeCards[0]}, 0);
    root.WriteFile("Basehtm\\main.htm", "working");
    OpenPatients();
    const Tree working = Snapshot("Basehtm");
    const Tree stored = Snapshot("Client\\Patient\\0");
    Form1->ToolButton13.UserClick();
    EXPECT_EQ(Snapshot("Basehtm"), working);
    EXPECT_EQ(Snapshot("Client\\Patient\\0"), stored);
    EXPECT_FALSE(root.DirectoryExists("Tmp"));
}

// With no card flagged and nothing in the working copy (a first start), the
// chosen card is copied in and becomes the card in work; nothing goes back.
TEST_F(CheckoutTest, WithoutAnActiveCardAnEmptyWorkingCopyTakesTheChosenCard) {
    for (bool folderLeft : {false, true}) {
        SCOPED_TRACE(folderLeft);
        LayOutPatients(kThreeCards, -1);
        if (folderLeft) std::filesystem::create_directories(Native("Basehtm"));
        OpenPatients();
        const Tree stored0 = Snapshot("Client\\Patient\\0");
        const Tree stored2 = Snapshot("Client\\Patient\\2");
        host.OnModal("TForm4", [](ui::TForm&) {});
        ASSERT_TRUE(Form1->CheckListBox1.UserClickItem(2));
        Form1->ToolButton2.UserClick();  // "Редактировать"
        EXPECT_EQ(host.ModalForms().back(), "TForm4");
        EXPECT_EQ(Snapshot("Basehtm"), stored2);
        EXPECT_EQ(Snapshot("Client\\Patient\\2"), stored2);
        EXPECT_EQ(Snapshot("Client\\Patient\\0"), stored0);
        EXPECT_EQ(Flags(), (std::vector<std::string>{"0", "0", "1"}));
        EXPECT_EQ(ActivePanel(), PanelFor(kThreeCards[2]));
        EXPECT_FALSE(StepsLeft());
        EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    }
}

// The check-out refuses, says why in Russian, and opens nothing, when a line
// names no card folder that is there, or when no line is flagged while the
// working copy holds a card: the workspace would show one patient while the
// status bar names another, and its edits would reach no card.
TEST_F(CheckoutTest, ALineWithoutItsCardOrAnUnclaimedWorkingCopyIsRefused) {
    struct Case {
        const char* what;
        int active;        // the flagged line, -1 for none
        int badLine;       // the line whose folder is spoiled, -1 for none
        const char* folder;  // what that line names
        int chosen;
        const char* said;  // part of the message
    } cases[] = {
        {"no card in work, a full working copy", -1, -1, "", 1, "ни одна карточка списка пациентов не отмечена"},
        {"active line names a parent folder", 0, 0, "..", 1, "в строке 1 списка пациентов (карточка в работе)"},
        {"active line names a path", 0, 0, "..\\..\\Base", 1, "не указана папка карточки"},
        {"active card's folder is gone", 0, 0, "9", 1, "(карточка в работе) нет"},
        {"chosen line names a path", 0, 1, "1/2", 1, "в строке 2 списка пациентов (выбранная карточка)"},
        {"chosen card's folder is gone", 0, 1, "8", 1, "(выбранная карточка) нет"},
        {"the active row itself has no folder", 0, 0, "7", 0, "(выбранная карточка) нет"},
        {"the lists are older than the file", 0, -1, "", 2, "нет строки 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayOutPatients(kThreeCards, c.active);
        root.WriteFile("Basehtm\\main.htm", "a card's page");
        OpenPatients();
        std::vector<std::string> lines = IndexLines();
        if (c.badLine >= 0) {
            const size_t at = static_cast<size_t>(c.badLine);
            lines[at] = std::to_string(c.badLine) + "|" + c.folder + "|d|n|name |d|" +
                        (c.badLine == c.active ? "1" : "0") + "|";
        }
        if (std::string(c.what) == "the lists are older than the file") lines.pop_back();
        root.WriteLines("Client\\Patient\\bpa.txt", lines);
        const std::string index = root.ReadFile("Client\\Patient\\bpa.txt");
        const Tree working = Snapshot("Basehtm");
        const Tree client = Snapshot("Client");
        const std::string panel = ActivePanel();
        host.ClearMessages();
        const size_t opened = host.ModalForms().size();

        ASSERT_TRUE(Form1->CheckListBox1.UserClickItem(c.chosen));
        Form1->ToolButton2.UserClick();  // "Редактировать"

        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string& text = host.Messages()[0].text;
        EXPECT_EQ(host.Messages()[0].type, ui::mtError);
        EXPECT_EQ(text.rfind("Не удалось открыть карточку: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        EXPECT_NE(text.find("\nРабочая копия и список пациентов остались как были."), std::string::npos) << text;
        EXPECT_EQ(text.find('/'), std::string::npos) << text;
        EXPECT_EQ(host.ModalForms().size(), opened) << "the workspace stays closed";
        EXPECT_EQ(Snapshot("Basehtm"), working);
        EXPECT_EQ(Snapshot("Client"), client);
        EXPECT_EQ(root.ReadFile("Client\\Patient\\bpa.txt"), index);
        EXPECT_FALSE(root.DirectoryExists("Tmp"));
        EXPECT_EQ(ActivePanel(), panel);
    }
}

// Every write of the switch fails in turn, as on a full disk: each time the
// doctor is told in Russian what failed and on which file, and the cards, the
// working copy, Tmp and the flags are as they were. Once no write fails, the
// switch goes through.
TEST_F(CheckoutTest, FailureAtAnyWriteLeavesEverythingAsItWas) {
    root.WriteFile("Tmp\\earlier.txt", "staged by an earlier switch");
    auto state = [this] { return State(); };
    const Tree before = state();
    const Tree stored1 = Snapshot("Client\\Patient\\1");
    const std::string head = "Не удалось открыть карточку: ";
    const std::string tail = "\nКарточки и рабочая копия остались как были.";
    std::set<std::string> steps;
    int failures = 0;
    for (int n = 0; n < 200; ++n) {
        host.ClearMessages();
        sys::testing::FailWritesAfter(n);
        CheckOut(1);
        sys::testing::ClearWriteFaults();
        if (host.Messages().empty()) break;
        ++failures;
        SCOPED_TRACE(n);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].type, ui::mtError);
        // "<head><step> (<file>)<tail>", the file being one under the data
        // root, shown with "\" throughout.
        const std::string& text = host.Messages()[0].text;
        const size_t open = text.find(" (" + common::ShownPath(root.Path()) + "\\");
        EXPECT_EQ(text.find('/'), std::string::npos) << text;
        ASSERT_EQ(text.rfind(head, 0), 0u) << text;
        ASSERT_NE(open, std::string::npos) << text;
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
        EXPECT_EQ(text[text.size() - tail.size() - 1], ')') << text;
        steps.insert(text.substr(head.size(), open - head.size()));
        ASSERT_EQ(state(), before);
        EXPECT_FALSE(StepsLeft());
        EXPECT_EQ(ActivePanel(), PanelFor(kThreeCards[0]));
    }
    // Both flag writes, every file of the two copies (the working copy's nine
    // files into Tmp, card 1's four into the working copy; the edited copy
    // goes home by a rename) and the journal's records (its start, the
    // registry's copy, the four folders set aside or moved, the end) had
    // their turn to fail.
    EXPECT_GE(failures, 2 + 9 + 4 + 8);
    EXPECT_EQ(steps, (std::set<std::string>{"нельзя начать журнал переключения",
                                            "нельзя обновить список пациентов",
                                            "нельзя скопировать рабочую копию в папку Tmp",
                                            "нельзя скопировать карточку 1 в рабочую копию",
                                            "нельзя вернуть рабочую копию в карточку 0",
                                            "нельзя закончить переключение"}));
    EXPECT_EQ(Snapshot("Basehtm"), stored1);
    EXPECT_EQ(Flags(), (std::vector<std::string>{"0", "1", "0"}));
}

// Killed at any change on disk of the switch, the next start puts the cards,
// the working copy, Tmp and the flags back as they were, or finishes the
// switch when it had recorded itself done, and tells the doctor which card
// is in work. The edits of the working copy are never lost, also when the
// data folder was moved elsewhere before the next start.
TEST_F(CheckoutTest, KilledAtAnyStageTheNextStartPutsTheCardsBackOrFinishes) {
    const Tree before = State();
    CheckOut(1);
    const Tree after = State();
    const std::string what =
        "Работа программы была прервана, когда в работу бралась карточка Петров Петр Петрович (карта № 102) "
        "вместо карточки Иванов Иван Иванович (карта № 101). ";
    const std::string undone = what + "Всё возвращено как было: в работе карточка Иванов Иван Иванович "
                                      "(карта № 101), её рабочая копия цела.";
    const std::string finished = what + "Переключение закончено: в работе карточка Петров Петр Петрович (карта № 102).";
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "the folder moved" : "in place");
        const int n = KillAtEveryStage(
            [this] {
                LayOut();
                RemoveTree("Tmp");
                Start();
                OpenPatients();
            },
            [this] { Form1->ListBox1.UserDblClickItem(1); }, [this] { return State(); }, before, after, undone,
            finished, moved);
        EXPECT_GT(n, 60) << "every stage of the switch had its turn";
    }
}

TEST_F(CheckoutTest, FailedSwitchKeepsTheWorkspaceClosed) {
    sys::testing::FailWritesAfter(5);
    Form1->CheckListBox1.UserClickItem(2);
    Form1->ToolButton2.UserClick();
    sys::testing::ClearWriteFaults();
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(Flags(), (std::vector<std::string>{"1", "0", "0"}));
}

}  // namespace
}  // namespace shelltest
