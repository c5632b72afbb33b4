// Moves between the registries, the recycle-bin delete through its
// confirmation and the new card, played through the main window's buttons.
#include "common/folders.h"
#include "platform/files/files.h"
#include "shell_fixture.h"
#include "wardbook/editors/delete_confirmation.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/shell/card_editor.h"
#include "wardbook/shell/registry.h"
#include "wardbook/shell/registry_moves.h"

namespace shelltest {
namespace {

using wardbook::Form1;
using Lines = std::vector<std::string>;

// The archive's folder numbers have a gap at 2 on purpose of the expected results: the first card
// moved in gets 2, the second gets 4. Closing the gap or adding a card here changes the target
// numbers in the tests below.
const Card kArchived0{"0", "Архипов Аркадий Львович ", "201", "1.1.06"};
const Card kArchived1{"1", "Белов Борис Ильич ", "202", "2.1.06"};
const Card kArchived3{"3", "Гусев Глеб Олегович ", "203", "3.1.06"};

// Starts each test with patients 0, 1 and 2, of which 1 is active, an archive of 0, 1 and 3, and
// an empty bin. CheckListBox1 marks patients, CheckListBox2 the archive and CheckListBox8 the bin.
// ToolButton16 moves patients to the archive and 17 to the bin; 31 moves archived cards to the
// patients and 34 to the bin; 41 brings cards from the bin back to the patients.
class MoveTest : public ShellTest {
protected:
    // The card folders are laid out before Start(), and the save actions and list buttons follow
    // it. The tests toggle rows of the patients and archive lists at once, so both lists have to
    // be filled by the time this returns.
    void SetUp() override {
        ShellTest::SetUp();
        LayOutPatients(kThreeCards, 1);
        // A file deep in the first card, and one directly in a year folder:
        // a move carries both.
        root.WriteFile("Client\\Patient\\0\\2007\\0\\0\\a\\b\\c\\deep.txt", "deep");
        root.WriteFile("Client\\Patient\\0\\2007\\note.txt", "note");
        // Both trees go first, so that the archive holds just the three cards written next and the
        // bin holds none. A leftover card would take a number the tests expect to be free.
        for (const char* r : {"Client\\Archives", "recicl"}) RemoveTree(r);
        for (const Card& c : {kArchived0, kArchived1, kArchived3}) WriteSummary("Client\\Archives\\" + c.folder, c);
        // A folder whose name is no card number stands among the archive's cards; the expected
        // archive lists never contain it.
        std::filesystem::create_directories(Native("Client\\Archives\\image"));
        std::filesystem::create_directories(Native("recicl"));
        Start();
        Form1->ActSaveFilePatiennt();
        Form1->ActSaveFilerecicled();
        OpenPatients();
        ASSERT_TRUE(Form1->ToolButton30.UserClick());
    }

    // The folder and name of every line of a registry file.
    Lines Registry(const std::string& registry) const {
        Lines out;
        for (const std::string& line : root.ReadLines(registry + "\\bpa.txt")) {
            const sys::TStringList f = wardbook::IndexFields(line);
            // The stored name ends in a space, which is what parts it from the flag: folder "1",
            // name "Петров Петр Петрович " and flag "1" give "1 Петров Петр Петрович 1".
            out.push_back(f[wardbook::pifFolder] + " " + f[wardbook::pifName] + f[wardbook::pifActive]);
        }
        return out;
    }
    // Flips the mark as a user's click does, so a second call on the same row clears it again. A
    // failed ASSERT_TRUE ends only this helper; the test that called it goes on.
    void Toggle(ui::TCheckListBox& list, int row) { ASSERT_TRUE(list.UserToggle(row)); }
};

// Follows the same cards through several moves, each starting from the state the last one left.
// The toggles take list rows, not folder numbers, and the two drift apart as cards come and go.
TEST_F(MoveTest, CardsMoveInEveryDirectionTakingTheFirstFreeNumbers) {
    // Patients 0 and 2 into an archive holding 0, 1 and 3: numbers 2 and 4.
    Toggle(Form1->CheckListBox1, 0);
    Toggle(Form1->CheckListBox1, 2);
    ASSERT_TRUE(Form1->ToolButton16.UserClick());
    EXPECT_EQ(Registry("Client\\Patient"), (Lines{"1 Петров Петр Петрович 1"}));
    // The lines stand in order of folder number, not of arrival: the new card 2 comes before the
    // old card 3.
    EXPECT_EQ(Registry("Client\\Archives"),
              (Lines{"0 Архипов Аркадий Львович 0", "1 Белов Борис Ильич 0", "2 Иванов Иван Иванович 0",
                     "3 Гусев Глеб Олегович 0", "4 Сидоров Сидор Сидорович 0"}));
    EXPECT_FALSE(root.DirectoryExists("Client\\Patient\\0"));
    EXPECT_FALSE(root.DirectoryExists("Client\\Patient\\2"));
    EXPECT_EQ(root.ReadFile("Client\\Archives\\2\\2007\\0\\0\\a\\b\\c\\deep.txt"), "deep");
    EXPECT_EQ(root.ReadFile("Client\\Archives\\2\\2007\\note.txt"), "note");
    EXPECT_EQ(Form1->ListBox4.Count(), 5);
    EXPECT_EQ(Form1->ListBox2.Count(), 1);
    EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), "Пациенты");

    // Archive row 2 (Иванов) into the empty bin: folder 0.
    Toggle(Form1->CheckListBox2, 2);
    ASSERT_TRUE(Form1->ToolButton34.UserClick());
    EXPECT_EQ(Registry("recicl"), (Lines{"0 Иванов Иван Иванович 0"}));
    // The text written into the card when it was patient 0 shows which card this is, although its
    // folder has since been 2 in the archive and is now 0 in the bin.
    EXPECT_EQ(root.ReadFile("recicl\\0\\2007\\0\\0\\d.txt"), "stored 0\r\n");

    // Back from the bin into the patients: the smallest free number, 0,
    // which the card had before it left.
    Toggle(Form1->CheckListBox8, 0);
    ASSERT_TRUE(Form1->ToolButton41.UserClick());
    EXPECT_EQ(Registry("Client\\Patient"), (Lines{"0 Иванов Иван Иванович 0", "1 Петров Петр Петрович 1"}));
    EXPECT_EQ(Registry("recicl"), Lines{});
    EXPECT_EQ(root.ReadFile("Client\\Patient\\0\\2007\\0\\0\\a\\b\\c\\deep.txt"), "deep");

    // Archive folder 3 back to the patients (2), then patient 2 into the bin.
    Toggle(Form1->CheckListBox2, 2);
    // With Иванов gone the archive holds folders 0, 1, 3 and 4, so row 2 is folder 3, Гусев. The
    // patients hold 0 and 1, which makes 2 his number there.
    ASSERT_TRUE(Form1->ToolButton31.UserClick());
    EXPECT_EQ(Registry("Client\\Patient").back(), "2 Гусев Глеб Олегович 0");
    Toggle(Form1->CheckListBox1, 2);
    ASSERT_TRUE(Form1->ToolButton17.UserClick());
    // The bin was emptied when Иванов went back, so numbering starts at 0 again.
    EXPECT_EQ(Registry("recicl"), (Lines{"0 Гусев Глеб Олегович 0"}));
    // Five cards less Иванов and Гусев leave folders 0, 1 and 4.
    EXPECT_EQ(Form1->ListBox4.Count(), 3) << "the archive list is loaded again";
    // The active card stayed active in its own folder all along.
    EXPECT_NE(ActivePanel().find("Петров"), std::string::npos);
}

// The active card is kept back twice: the select and invert buttons pass over its row, and the
// move itself refuses it even when its row is checked.
TEST_F(MoveTest, SelectAllAndInvertNeverMoveTheActiveCard) {
    ASSERT_TRUE(Form1->ToolButton14.UserClick());  // "Выделить"
    EXPECT_TRUE(Form1->CheckListBox1.Checked(0));
    EXPECT_FALSE(Form1->CheckListBox1.Checked(1)) << "the active row";
    ASSERT_TRUE(Form1->ToolButton15.UserClick());  // "Инвертировать"
    EXPECT_FALSE(Form1->CheckListBox1.Checked(0));
    EXPECT_FALSE(Form1->CheckListBox1.Checked(1));
    // The second invert marks rows 0 and 2 again, so the move that follows has cards to take
    // beside the active one. Both leave, and only Петров stays in the list.
    ASSERT_TRUE(Form1->ToolButton15.UserClick());
    // Even a mark set behind the list's back leaves the active card in place.
    Form1->CheckListBox1.SetChecked(1, true);
    ASSERT_TRUE(Form1->ToolButton16.UserClick());
    EXPECT_EQ(Registry("Client\\Patient"), (Lines{"1 Петров Петр Петрович 1"}));
    EXPECT_TRUE(root.DirectoryExists("Client\\Patient\\1"));
    EXPECT_NE(host.LastMessage().find("карточка в работе"), std::string::npos);

    for (ui::TToolButton* b : {&Form1->ToolButton32, &Form1->ToolButton42}) ASSERT_TRUE(b->UserClick());
    EXPECT_TRUE(Form1->CheckListBox2.Checked(0));
    // The archive's own invert button clears the mark that its select button has just set; no
    // archived card is active, so row 0 is not passed over.
    ASSERT_TRUE(Form1->ToolButton33.UserClick());
    EXPECT_FALSE(Form1->CheckListBox2.Checked(0));
}

// Joined to the registry's path, an empty folder field or "." names the registry folder itself,
// ".." its parent and "..\\Archives" the target. Moving or deleting such a "card" would take whole
// registries along, so these lines must be left alone.
TEST_F(MoveTest, ALineWithoutAPlainFolderNeverTouchesTheRegistryFolder) {
    for (const std::string& folder : {std::string(), std::string(".."), std::string("."), std::string("..\\Archives")}) {
        root.WriteLines("Client\\Patient\\bpa.txt", {"0|" + folder + "|5.3.07|101|Иванов |5.3.07|0|",
                                                     IndexLine(1, kThreeCards[1], true)});
        // The index was changed behind the program's back; loading it puts the bad line in row 0,
        // where the toggle finds it.
        Form1->ActLoadPatient();
        Toggle(Form1->CheckListBox1, 0);
        ASSERT_TRUE(Form1->ToolButton16.UserClick());
        EXPECT_TRUE(root.DirectoryExists("Client\\Patient\\1")) << folder;
        EXPECT_TRUE(root.FileExists("Client\\Archives\\3\\database.txt")) << folder;
        // Still the archive's own three cards: nothing was copied in under a new number.
        EXPECT_EQ(Registry("Client\\Archives").size(), 3u) << folder;
    }
    // The recycle bin's delete as well.
    root.WriteLines("recicl\\bpa.txt", {"0||5.3.07|101|Иванов |5.3.07|0|"});
    // A file directly in the bin's folder is the witness: a delete that took the empty folder
    // field for a card would remove the bin itself and this file with it.
    root.WriteFile("recicl\\keep.txt", "bin");
    Form1->ActLoadrecicled();
    Toggle(Form1->CheckListBox8, 0);
    // The action is run directly, not through ToolButton48, so no confirmation form comes up that
    // would need a script.
    Form1->Actdeleterecicled.Execute();
    EXPECT_EQ(root.ReadFile("recicl\\keep.txt"), "bin");
}

TEST_F(MoveTest, ALineTooShortForTheActiveFlagIsNamedAndItsCardStays) {
    // The first line splits at its separators into 0, 0, 5.3.07, 101 and the name: five fields,
    // ending before the active flag. Whether that card is active can't be told, so it has to stay.
    root.WriteLines("Client\\Patient\\bpa.txt",
                    {"0|0|5.3.07|101|Иванов ", IndexLine(1, kThreeCards[1], true), IndexLine(2, kThreeCards[2], false)});
    Form1->ActLoadPatient();
    Toggle(Form1->CheckListBox1, 0);
    Toggle(Form1->CheckListBox1, 2);
    ASSERT_TRUE(Form1->ToolButton16.UserClick());
    EXPECT_TRUE(root.DirectoryExists("Client\\Patient\\0"));
    EXPECT_FALSE(root.DirectoryExists("Client\\Patient\\2")) << "the sound line's card moves";
    EXPECT_EQ(Registry("Client\\Archives").size(), 4u);
    bool told = false;
    // Looks through all the messages, since the warning need not be the last one shown. The
    // message counts lines from 1, so row 0 is "строка 1".
    for (const std::string& m : host.MessageTexts())
        told = told || m.find("строка 1 списка Client\\Patient\\bpa.txt повреждена (полей 5 вместо 7): "
                              "карточка 0 не перемещается") != std::string::npos;
    EXPECT_TRUE(told);
}

// Calls the steps of a move one by one, without the window: plan, copy, then delete the sources.
// The copy step drops a card it could not copy from move.cards, and that is what keeps the delete
// step away from the card's source.
TEST_F(MoveTest, ACardWhoseCopyFailsLeavesTheMoveWholeAndItsSourceUntouched) {
    sys::TStringList lines;
    lines.LoadFromFile(root.PathOf("Client\\Patient\\bpa.txt"));
    // The numbers in the last argument are rows of the loaded index. Row 1 is the active card and
    // falls out; rows 0 and 2 get the archive's free numbers 2 and 4.
    wardbook::TRegistryMove move = wardbook::PlanRegistryMove(root.PathOf("Client\\Patient"),
                                                              root.PathOf("Client\\Archives"), lines, {0, 1, 2});
    ASSERT_EQ(move.cards.size(), 2u) << "the active card is not planned";
    EXPECT_EQ(move.cards[0].target, "2");
    EXPECT_EQ(move.cards[1].target, "4");
    // Card 0 has four files, card 2 two: the sixth write fails.
    sys::testing::FailWritesAfter(5);
    wardbook::CopyMovedCards(move);
    sys::testing::ClearWriteFaults();
    ASSERT_EQ(move.cards.size(), 1u);
    EXPECT_EQ(move.cards[0].folder, "0");
    EXPECT_TRUE(root.FileExists("Client\\Archives\\2\\2007\\0\\0\\a\\b\\c\\deep.txt"));
    // Card 2 had one file copied before the failure. The started folder is removed, so its number
    // is free again and no later load can take it for a card.
    EXPECT_FALSE(root.DirectoryExists("Client\\Archives\\4")) << "no half card is left";
    EXPECT_EQ(wardbook::LeavingFolders(move), Lines{"0"});
    ASSERT_EQ(move.problems.size(), 2u);
    EXPECT_NE(move.problems[1].find("карточка осталась на месте"), std::string::npos);

    // Works from what is left in move.cards, so only folder 0 goes. Run before the copy, it would
    // delete cards that exist nowhere else.
    wardbook::DeleteMovedSources(move);
    EXPECT_FALSE(root.DirectoryExists("Client\\Patient\\0"));
    EXPECT_EQ(root.ReadFile("Client\\Patient\\2\\2007\\0\\0\\d.txt"), "stored 2\r\n");
}

TEST_F(MoveTest, ADamagedCardInTheTargetIsNamedAndLeftOutWhileTheMoveGoesThrough) {
    root.WriteLines("Client\\Archives\\1\\database.txt", {"Белов "});
    Toggle(Form1->CheckListBox1, 0);
    ASSERT_TRUE(Form1->ToolButton16.UserClick());
    EXPECT_TRUE(host.Errors().empty());
    // The damaged card is out of the list, but its folder still holds number 1. The moved card
    // therefore gets 2 and does not land on top of it.
    EXPECT_EQ(Registry("Client\\Archives"),
              (Lines{"0 Архипов Аркадий Львович 0", "2 Иванов Иван Иванович 0", "3 Гусев Глеб Олегович 0"}));
    EXPECT_TRUE(root.FileExists("Client\\Archives\\1\\database.txt")) << "the damaged card keeps its folder";
    EXPECT_FALSE(root.DirectoryExists("Client\\Patient\\0"));
    bool told = false;
    for (const std::string& m : host.MessageTexts())
        told = told || m.find("Client\\Archives\\1\\database.txt, строка 2") != std::string::npos;
    EXPECT_TRUE(told) << "the doctor is told which card is left out of the list";
}

// Finds the failing write by trial: with n = 0 the first write fails, with n = 1 the second, and
// so on until the error names the archive's file. Each failed attempt has to leave the cards in
// place, because the next one starts from what it left.
TEST_F(MoveTest, ARegistryFileThatCannotBeWrittenLeavesEveryCardWhereItWas) {
    // The disk fills up as the archive's bpa.txt is written, after the
    // patients' file was: the first n whose failing write reaches it.
    const std::string expected = "Карточки не перемещены: нельзя записать список карточек " +
                                 common::ShownPath(root.PathOf("Client\\Archives\\bpa.txt")) +
                                 ". Все карточки остались на своих местах.";
    bool reached = false;
    for (int n = 0; n < 300 && !reached; ++n) {
        // A failed attempt may or may not leave the row marked. Toggling it without looking would
        // clear a mark that is still there, and the move would have nothing to take.
        if (!Form1->CheckListBox1.Checked(0)) Toggle(Form1->CheckListBox1, 0);
        const size_t told = host.Errors().size();
        sys::testing::FailWritesAfter(n);
        const bool clicked = Form1->ToolButton16.UserClick();
        // The faults are cleared before anything is asserted, which is why the click's result is
        // kept in a variable: a failing ASSERT returns at once and would leave writes failing for
        // the code that runs afterwards.
        sys::testing::ClearWriteFaults();
        ASSERT_TRUE(clicked);
        ASSERT_GT(host.Errors().size(), told) << "the move went through before the archive's file failed";
        // The whole text is compared, so an error from an earlier write, such as one of the card's
        // own files, does not end the loop.
        reached = host.Errors().back() == expected;
    }
    EXPECT_TRUE(reached) << host.Errors().back();
    EXPECT_TRUE(root.FileExists("Client\\Patient\\0\\2007\\0\\0\\a\\b\\c\\deep.txt"));
    // The copy already made in the archive is taken back, and the patients' file, written before
    // the failure, lists all three cards again.
    EXPECT_FALSE(root.DirectoryExists("Client\\Archives\\2"));
    EXPECT_EQ(Registry("Client\\Patient").size(), 3u);
}

TEST_F(MoveTest, EmptyListsAskForTheListAndAMissingTargetMovesNothing) {
    // Only the list on screen is emptied; the archived cards stay on disk. The button answers from
    // the list and asks for it to be opened.
    Form1->CheckListBox2.Items().Clear();
    ASSERT_TRUE(Form1->ToolButton31.UserClick());
    EXPECT_EQ(host.MessageTexts().back(), "Откройте список больных");

    // Here the list is full but the target folder is gone. The move stops with a message instead
    // of making the folder, and the source card stays.
    RemoveTree("Client\\Archives");
    Toggle(Form1->CheckListBox1, 0);
    ASSERT_TRUE(Form1->ToolButton16.UserClick());
    EXPECT_TRUE(root.DirectoryExists("Client\\Patient\\0"));
    EXPECT_NE(host.LastMessage().find("Нет папки"), std::string::npos);
}

TEST_F(MoveTest, TheBinDeletesOnlyAfterTheConfirmation) {
    Toggle(Form1->CheckListBox1, 0);
    ASSERT_TRUE(Form1->ToolButton17.UserClick());
    ASSERT_TRUE(root.DirectoryExists("recicl\\0"));

    // Closed without confirming: nothing goes.
    Toggle(Form1->CheckListBox8, 0);
    // The script must be set before the click, because the click opens the form modally and does
    // not return until the script has closed it.
    host.OnModal("TForm20", [](ui::TForm&) { wardbook::Form20->SpeedButton2.UserClick(); });
    ASSERT_TRUE(Form1->ToolButton48.UserClick());
    EXPECT_TRUE(root.DirectoryExists("recicl\\0"));
    EXPECT_EQ(wardbook::Form20->Caption(), "Удаление");

    host.OnModal("TForm20", [](ui::TForm& f) {
        // The tag says whose delete the shared confirmation runs: 11 is the bin's, while the
        // doctors' list at the end uses 4.
        EXPECT_EQ(wardbook::Form20->Actdel.Tag, 11);
        EXPECT_TRUE(f.Visible()) << "the delete runs while the confirmation is up";
        wardbook::Form20->SpeedButton1.UserClick();
    });
    // The row is not toggled again, so the mark set before the first attempt must have outlived
    // the cancelled confirmation.
    ASSERT_TRUE(Form1->ToolButton48.UserClick());
    EXPECT_FALSE(root.DirectoryExists("recicl\\0"));
    EXPECT_EQ(root.ReadLines("recicl\\bpa.txt"), Lines{});
    EXPECT_EQ(host.MessageTexts().back(), "В корзине историй болезни нет");

    // An empty bin opens no confirmation (an unscripted one would fail here).
    ASSERT_TRUE(Form1->ToolButton48.UserClick());
}

TEST_F(MoveTest, ANewCardIsMadeFromTheTemplateAndListedUncheckedAndNotActive) {
    // What the last new card left in the box goes before the next one.
    root.WriteFile("Box\\0\\2019\\0\\0\\old\\stray.txt", "old");
    // Fills in the editor and files the card with ToolButton4. The three name parts are joined
    // with a space after each, giving "Новиков Олег Петрович " with the trailing space the other
    // names have.
    host.OnModal("TForm2", [](ui::TForm&) {
        EXPECT_EQ(wardbook::Form2->Tag, 1);
        wardbook::Form2->Edit7.UserSetText("Новиков");
        wardbook::Form2->Edit8.UserSetText("Олег");
        wardbook::Form2->Edit9.UserSetText("Петрович");
        wardbook::Form2->Edit19.UserSetText("58");
        wardbook::Form2->ToolButton4.UserClick();
    });
    ASSERT_TRUE(Form1->ToolButton3.UserClick());
    EXPECT_FALSE(root.FileExists("Box\\0\\2019\\0\\0\\old\\stray.txt"));
    // Folders 0 to 2 are taken, so the new card gets 3; its flag is 0, and Петров remains the
    // active card.
    EXPECT_EQ(Registry("Client\\Patient"), (Lines{"0 Иванов Иван Иванович 0", "1 Петров Петр Петрович 1",
                                                 "2 Сидоров Сидор Сидорович 0", "3 Новиков Олег Петрович 0"}));
    EXPECT_TRUE(root.FileExists("Client\\Patient\\3\\ambcart1.txt")) << "the template's files come along";
    EXPECT_TRUE(root.FileExists("Client\\Patient\\3\\index_main.htm"));
    EXPECT_TRUE(root.FileExists("Box\\0\\ambcart.txt")) << "the box keeps the last new card";
    ASSERT_EQ(Form1->ListBox2.Count(), 4);
    EXPECT_EQ(Form1->ListBox2.Items()[3], "Новиков Олег Петрович ");
    EXPECT_FALSE(Form1->CheckListBox1.Checked(3));
    EXPECT_NE(ActivePanel().find("Петров"), std::string::npos);
}

// A "|" kept in the name would split the index line into one field too many and shift the active
// flag. Separators are turned into spaces instead: "Новиков|Шульц" is filed as "Новиков Шульц" and
// "58^59" as "58 59".
TEST_F(MoveTest, ANewCardGetsEveryFileACardHasAndASeparatorInItsNameFilesItAll) {
    host.OnModal("TForm2", [](ui::TForm&) {
        wardbook::Form2->Edit7.UserSetText("Новиков|Шульц");
        wardbook::Form2->Edit8.UserSetText("Олег");
        wardbook::Form2->Edit9.UserSetText("Петрович");
        wardbook::Form2->Edit19.UserSetText("58^59");
        wardbook::Form2->ToolButton4.UserClick();
    });
    ASSERT_TRUE(Form1->ToolButton3.UserClick());
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    EXPECT_EQ(Registry("Client\\Patient").back(), "3 Новиков Шульц Олег Петрович 0");
    EXPECT_EQ(root.ReadLines("Client\\Patient\\3\\database.txt").at(7), "58 59");
    // The statistics lines, empty, and the index files the walks over all
    // patients look for.
    EXPECT_EQ(root.ReadLines("Client\\Patient\\3\\ambcart2.txt"), Lines(31, ""));
    for (const char* index : {"db_0_.txt", "d_b_0_.txt", "db_17_.txt", "d_b_17_.txt", "bd_3_.txt", "b_d_3_.txt"})
        EXPECT_TRUE(root.FileExists(std::string("Client\\Patient\\3\\") + index)) << index;

    // Filed: the next "Новая АК" empties the box without a question.
    host.OnModal("TForm2", [](ui::TForm&) { wardbook::Form2->ToolButton1.UserClick(); });
    ASSERT_TRUE(Form1->ToolButton3.UserClick());
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    EXPECT_FALSE(root.FileExists("Box\\0\\database.txt"));
}

// The counterpart of the filed card above: the box holds a card that no registry lists, so
// emptying it would destroy the only copy. The button has to ask first, and a "no" must leave the
// box alone and open no editor.
TEST_F(MoveTest, NewCardAsksBeforeItDeletesACardEnteredButNeverFiled) {
    // A card entered whose move was cut off: in the box, in no registry.
    WriteSummary("Box\\0", {"0", "Беглов Павел Ильич ", "77", "14.3.24"});
    root.WriteFile("Box\\0\\ambcart.txt", "карта\r\n");
    // The answer is set before the click, since the question is put and answered while the click
    // is being handled.
    host.Answer(ui::mrNo);
    ASSERT_TRUE(Form1->ToolButton3.UserClick());
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].buttons, ui::mbYesNo);
    EXPECT_EQ(host.LastMessage(), "Новая карточка Беглов Павел Ильич (карта № 77) не внесена в список пациентов, "
                                  "она есть только в папке " +
                                      common::ShownPath(root.PathOf("Box\\0")) +
                                      ". Удалить её и начать новую карточку?");
    EXPECT_TRUE(root.FileExists("Box\\0\\ambcart.txt")) << "kept";
    EXPECT_TRUE(host.ModalForms().empty()) << "no editor opened";

    host.Answer(ui::mrYes);
    host.OnModal("TForm2", [](ui::TForm&) { wardbook::Form2->ToolButton1.UserClick(); });
    ASSERT_TRUE(Form1->ToolButton3.UserClick());
    EXPECT_FALSE(root.FileExists("Box\\0\\database.txt"));
    // One form in the whole test: the refused attempt opened none, the accepted one opened the
    // editor.
    EXPECT_EQ(host.ModalForms(), Lines{"TForm2"});
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// The one confirmation serves the other delete buttons as well: its slot
// runs the delete of the form that opened it.
TEST_F(ShellTest, TheConfirmationRunsTheDeleteOfItsSlot) {
    // Two names, so that the result shows the delete takes the checked line and leaves the other.
    root.WriteLines("Base\\doc.txt", {"Иванов Иван Иванович", "Петров Петр Петрович"});
    Start();
    wardbook::Form200->CheckListBox1.SetChecked(0, true);
    host.OnModal("TForm20", [](ui::TForm&) { wardbook::Form20->SpeedButton2.UserClick(); });
    ASSERT_TRUE(wardbook::Form200->ToolButton3.UserClick());
    EXPECT_EQ(root.ReadLines("Base\\doc.txt").size(), 2u);
    host.OnModal("TForm20", [](ui::TForm&) {
        EXPECT_EQ(wardbook::Form20->Actdel.Tag, 4);
        wardbook::Form20->SpeedButton1.UserClick();
    });
    ASSERT_TRUE(wardbook::Form200->ToolButton3.UserClick());
    EXPECT_EQ(root.ReadLines("Base\\doc.txt"), std::vector<std::string>{"Петров Петр Петрович"});
}

}  // namespace
}  // namespace shelltest
