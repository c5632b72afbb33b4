// The card editor TForm2: the open card loaded into its controls and the
// section windows' lists and saved back whole, short and missing files, the
// stored text of its dates, a new card in Box\0 and the bulk import.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "common/card_files.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "tests/wardbook_card/card_fixture.h"
#include "tests/wardbook_workspace/workspace_fixture.h"

namespace {

using namespace wardbook;
using cardtest::Lines;
using wstest::WorkspaceTest;
namespace mc = common::medcart;

// Drives the card editor through its controls and compares the files it leaves behind.
// CardEditorTest writes a full card and its diseases list into Basehtm, and tests replace those
// files before loading. NewCardTest adds a snapshot of the patient registry, so cards that appear
// later can be told apart and read back. BulkImportTest builds on that with column files under
// dbf. The forms are globals shared by the editor and its section windows, so a value loaded
// through Form2 may have to be checked in Form3, Form5, Form6 or Form7.
class CardEditorTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        Start();
        root.WriteLines("Basehtm\\ambcart.txt", {cardtest::CardLine()});
        root.WriteLines("Basehtm\\ambcart1.txt", cardtest::Diseases());
    }
    TForm2& E() { return *Form2; }
    // Splits just the first line of the file, since a card record is one line with "^" between its
    // fields. With at(0), an empty file throws instead of being read out of range.
    Lines CardFields(const std::string& file = "Basehtm\\ambcart.txt") {
        sys::TStringList f;
        common::SplitString("^", root.ReadLines(file).at(0), f);
        return Lines(f.begin(), f.end());
    }
    static Lines Items(const ui::TCustomListControl& list) {
        return Lines(list.Items().begin(), list.Items().end());
    }
};

// The comparison after saving covers the whole line, so a field that loading or building drops,
// trims or reformats shows up even if no control check names it.
TEST_F(CardEditorTest, TheOpenCardLoadsIntoEveryWindowAndSavesBackUnchanged) {
    E().ActLoadMedcart.Execute();
    EXPECT_EQ(E().Edit21.Text(), "Поликлиника №1");
    EXPECT_EQ(E().Edit19.Text(), "57");
    EXPECT_EQ(E().Edit16.Text(), "17");
    EXPECT_EQ(E().Edit7.Text(), "Петрова");
    EXPECT_EQ(E().ComboBox1.Text(), "Женский");
    EXPECT_EQ(E().ComboBox52.Text(), "II");
    EXPECT_EQ(E().MaskEdit1.Text(), "15.03.50");
    EXPECT_EQ(E().MaskEdit2.Text(), "01.02.07");
    EXPECT_TRUE(E().CheckBox1.Checked());
    EXPECT_EQ(Items(Form3->CheckListBox4), (Lines{"1"}));
    EXPECT_EQ(Items(Form3->ListBox6), (Lines{"ул. Мира 1"}));
    EXPECT_EQ(Items(Form6->CheckListBox9), (Lines{"пенициллин"}));
    EXPECT_EQ(Items(Form6->ListBox6), (Lines{"крапивница"}));
    EXPECT_EQ(Form7->ComboBox5.Text(), "A(II)");
    EXPECT_EQ(Form7->ComboBox6.Text(), "Rh(-)");
    EXPECT_EQ(Items(Form5->CheckListBox4), (Lines{"1", "2"}));
    // The first disease row has a doctor's name of blanks and the second ends in a space. Both
    // must stay as they are for the diseases file to come back identical.
    EXPECT_EQ(Items(Form5->ListBox9), (Lines{"   ", "Петров Петр Петрович "}));

    E().ActSaveMedcart.Execute();
    EXPECT_EQ(root.ReadLines("Basehtm\\ambcart.txt"), Lines{cardtest::CardLine()});
    EXPECT_EQ(root.ReadLines("Basehtm\\ambcart1.txt"), cardtest::Diseases());
}

TEST_F(CardEditorTest, ChangeRowsChoicesAndStoredDatesAsTheRecordIsBuilt) {
    Lines f = cardtest::CardFields();
    f[mc::kSex] = "мужской";         // not an item: no choice, saved empty
    // Like the sex above, a value outside the combo box's items leaves ItemIndex at -1, and the
    // record is then built with an empty field instead of the old text.
    f[mc::kDisabilityGroup] = "V";
    f[mc::kBirthDate] = "1.1.80";    // the mask would rewrite this text
    // Each entry ends in "@" and its parts in "&", so this text makes two rows, numbered 1 and 2
    // in CheckListBox4.
    f[mc::kChanges] = "01.02.07&ул. Мира 1&Школа&@03.04.08&ул. Лесная 2&Завод&@";
    root.WriteLines("Basehtm\\ambcart.txt", {cardtest::Join(f, "^")});
    E().ActLoadMedcart.Execute();
    EXPECT_EQ(E().ComboBox1.ItemIndex(), -1);
    EXPECT_EQ(E().ComboBox52.ItemIndex(), -1);
    EXPECT_EQ(Items(Form3->CheckListBox4), (Lines{"1", "2"}));

    // BuildRecord returns the record from the controls as they stand, so both states can be
    // checked without saving to disk.
    sys::TStringList built = E().BuildRecord();
    EXPECT_EQ(built[mc::kSex], "");
    EXPECT_EQ(built[mc::kDisabilityGroup], "");
    EXPECT_EQ(built[mc::kBirthDate], "1.1.80") << "a birth date left as shown keeps its stored text";
    EXPECT_EQ(built[mc::kChanges], f[mc::kChanges]) << "two entries in row order";

    // The date now differs from what loading put in the mask, so the typed text replaces the
    // stored 1.1.80.
    E().MaskEdit1.SetText("02.02.81");
    // Ticking both rows before the button handler runs removes them both, which leaves the changes
    // field empty while the record keeps its full field count.
    Form3->CheckListBox4.SetChecked(0, true);
    Form3->CheckListBox4.SetChecked(1, true);
    Form3->ToolButton153Click();
    built = E().BuildRecord();
    EXPECT_EQ(built[mc::kBirthDate], "02.02.81");
    EXPECT_EQ(built[mc::kChanges], "") << "no rows, whatever the dependant field holds";
    EXPECT_EQ(built.Count(), mc::kFieldCount);
}

TEST_F(CardEditorTest, ShortFilesOpenWithWhatCanBeReadAndSaveWholeRecords) {
    // Three fields are given, so index 2 still reaches Edit19 as "7", while later ones such as the
    // surname and birth date open empty.
    root.WriteLines("Basehtm\\ambcart.txt", {"Поликлиника^ул. Ленина^7^"});
    root.WriteLines("Basehtm\\ambcart1.txt", {"01.02.07&Астма&J45&"});
    // The script has to be registered before Follow, because the editor is shown modally inside
    // that call. Its last click saves, which the file checks below rely on.
    host.OnModal("TForm2", [](ui::TForm&) {
        EXPECT_EQ(Form2->Edit19.Text(), "7");
        EXPECT_EQ(Form2->Edit7.Text(), "");
        EXPECT_EQ(Form2->MaskEdit1.Text(), "  .  .  ");
        EXPECT_EQ(Form5->ListBox6.Items()[0], "Астма");
        EXPECT_EQ(Form5->ListBox3.Items()[0], "");
        Form2->ToolButton4.UserClick();
    });
    W().ActLoadTW();
    Click({"Медицинская карта"});
    EXPECT_FALSE(Follow("аа^0^"));
    EXPECT_EQ(CardFields().size(), 45u);
    EXPECT_EQ(CardFields()[2], "7");
    // The saved row is padded with empty parts: three "&" came in and eight go out.
    EXPECT_EQ(root.ReadLines("Basehtm\\ambcart1.txt"), (Lines{"01.02.07&Астма&J45&&&&&&"}));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    // Without the diseases file the editor opens with an empty list.
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart1.txt"));
    host.OnModal("TForm2", [](ui::TForm&) { EXPECT_EQ(Form5->CheckListBox4.Count(), 0); });
    EXPECT_FALSE(Follow("аа^0^"));

    // Without the card record it does not open at all, and says why.
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart.txt"));
    // Follow returns false whether or not the editor opens, so the count of modal forms is what
    // proves that it stayed closed.
    const size_t modals = host.ModalForms().size();
    EXPECT_FALSE(Follow("аа^0^"));
    EXPECT_EQ(host.ModalForms().size(), modals);
    ASSERT_EQ(host.Errors().size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // message is the path.
    EXPECT_EQ(host.Errors()[0].rfind("Не найден файл ", 0), 0u) << host.Errors()[0];
    EXPECT_EQ(host.Errors()[0].find('/'), std::string::npos) << "paths with \\";
}

TEST_F(CardEditorTest, TheInstitutionButtonTakesTheSettings) {
    // The settings are written after Start() has run, so the button must pick them up later than
    // start-up for the fields to match.
    root.WriteLines("Base\\settings.txt", {"institution_name=Поликлиника №7", "institution_address=ул. Садовая, 3"});
    E().ToolButton6.UserClick();
    EXPECT_EQ(E().Edit21.Text(), "Поликлиника №7");
    EXPECT_EQ(E().Edit1.Text(), "ул. Садовая, 3");
}

// ---------------------------------------------------------------- new cards

// The cards a new card's entry put into the patients registry, each in a
// folder of its own that the registry did not have before.
class NewCardTest : public CardEditorTest {
protected:
    void SetUp() override {
        CardEditorTest::SetUp();
        // Taken after the base set-up, so folders the fixture itself created count as old and
        // ReadMoved skips them.
        for (const auto& e : std::filesystem::directory_iterator(sys::NativePath(root.PathOf("Client\\Patient"))))
            before.insert(e.path().filename().string());
    }
    // Moved and MovedPages: each new card's record line and page, in the
    // order they came (each takes the next free folder number).
    void ReadMoved() {
        // Clearing makes repeated calls possible. The snapshot is not refreshed, so each call
        // returns every card added since SetUp, not since the previous call.
        moved.clear();
        movedPages.clear();
        std::vector<int> numbers;
        for (const auto& e : std::filesystem::directory_iterator(sys::NativePath(root.PathOf("Client\\Patient"))))
            if (e.is_directory() && before.count(e.path().filename().string()) == 0)
                numbers.push_back(std::stoi(e.path().filename().string()));
        // Directory iteration has no promised order, and sorting names as text would put "10"
        // before "9", so the folders are ordered as numbers.
        std::sort(numbers.begin(), numbers.end());
        for (int n : numbers) {
            const std::string folder = "Client\\Patient\\" + std::to_string(n);
            moved.push_back(root.ReadLines(folder + "\\ambcart.txt").at(0));
            movedPages.push_back(root.ReadFile(folder + "\\main.htm"));
        }
    }
    std::set<std::string> before;
    // What "Новая АК" does before the editor opens.
    void PrepareBox() {
        // The old box goes first, otherwise files missing from the template would survive the copy
        // and mix with the new card.
        common::DeleteFolderTree(root.PathOf("Box\\0"));
        sys::ForceDirectories(root.PathOf("Box\\0"));
        common::CopyFolderTree(root.PathOf("new_ak\\0"), root.PathOf("Box\\0"));
    }
    Lines Field(const std::string& record) {
        sys::TStringList f;
        common::SplitString("^", record, f);
        return Lines(f.begin(), f.end());
    }
    Lines moved, movedPages;
};

TEST_F(NewCardTest, ANewCardIsWrittenIntoTheBoxWithItsPagesAndMoved) {
    PrepareBox();
    // With Tag at 1 the save below ends in Box\0 and the registry; the tests that leave Tag alone
    // save into Basehtm.
    E().Tag = 1;
    E().ActLoadMedcart_New.Execute();
    host.OnModal("TForm2", [](ui::TForm&) {
        Form2->Edit7.UserSetText("Новиков");
        Form2->Edit8.UserSetText("Олег");
        Form2->Edit9.UserSetText("Петрович");
        Form2->Edit19.UserSetText("58");
        Form2->MaskEdit1.UserSetText("03.07.24");
        Form2->ToolButton4.UserClick();
    });
    E().ShowModal();

    const Lines card = Field(root.ReadLines("Box\\0\\ambcart.txt").at(0));
    ASSERT_EQ(card.size(), 45u);
    EXPECT_EQ(card[mc::kSurname], "Новиков");
    EXPECT_EQ(card[mc::kBirthDate], "03.07.24");
    // Every name part is followed by a space, hence the trailing one. The address line holds two
    // blocks of seven empty parts, each part ended by "&" and each block by "^". The birth date
    // keeps its leading zeros, unlike 15.3.24.
    EXPECT_EQ(root.ReadLines("Box\\0\\database.txt"),
              (Lines{"Новиков Олег Петрович ", "  ", "  ", "15.3.24", "03.07.24", "&&&&&&&^&&&&&&&^", "", "58",
                     "15.3.24"}));
    EXPECT_EQ(root.ReadLines("Box\\bpa.txt"), (Lines{"0|0|15.3.24|58|Новиков Олег Петрович |15.3.24|0|"}));
    for (const char* page : {"Box\\0\\main.htm", "Box\\0\\menu.htm", "Box\\0\\index_main.htm"})
        EXPECT_TRUE(root.FileExists(page)) << page;
    EXPECT_NE(web::PlainText(root.ReadFile("Box\\0\\main.htm")).find("Новиков"), std::string::npos);
    // The card now exists twice: its files were just read from Box\0, and the registry has gained
    // one folder with a copy.
    ReadMoved();
    EXPECT_EQ(moved.size(), 1u);
    EXPECT_EQ(root.ReadLines("Basehtm\\ambcart.txt"), Lines{cardtest::CardLine()}) << "the open card stays";
    EXPECT_FALSE(E().Visible());
}

class BulkImportTest : public NewCardTest {
protected:
    // One file is one column, and line n of every file belongs to patient n, so the files must
    // have equal numbers of lines for a full import.
    void PutColumn(const std::string& name, const Lines& lines) { root.WriteLines("dbf\\" + name, lines); }
    void PutTwoPatients() {
        PutColumn("build.txt", {"1", "2"});
        PutColumn("d_r.txt", {"15.03.50", "1.2.1961"});
        PutColumn("fam.txt", {"Иванов", "Петрова"});
        PutColumn("flat.txt", {"10", "20"});
        PutColumn("housee.txt", {"3", "4"});
        PutColumn("name.txt", {"Иван", "Анна"});
        PutColumn("name2.txt", {"Иванович", "Сергеевна"});
        PutColumn("pol.txt", {"М", "Ж"});
        PutColumn("pol_num.txt", {"111", "222"});
        PutColumn("pol_ser.txt", {"01", "02"});
        PutColumn("street.txt", {"Садовая", "Лесная"});
        PutColumn("tel.txt", {"123", "456"});
    }
};

TEST_F(BulkImportTest, EachLineBecomesACardFromTheTemplateWithTheSettingsDistrict) {
    root.WriteLines("Base\\settings.txt",
                    {"institution_name=Поликлиника №7", "district=Всеволожский р-н", "locality=Токсово"});
    PutTwoPatients();
    PrepareBox();
    // A marker that is not in the template: its absence at the end shows that the box was emptied
    // during the import, not merely overwritten.
    root.WriteFile("Box\\0\\left_by_last_card.txt", "x");
    E().ActLoadMedcart.Execute();  // the open card, with its lists, was loaded last
    E().ToolButton5.Click();

    ReadMoved();
    // ASSERT rather than EXPECT, because the lines below index both cards and would read past the
    // end if one were missing.
    ASSERT_EQ(moved.size(), 2u) << host.LastMessage();
    const Lines first = Field(moved[0]), second = Field(moved[1]);
    EXPECT_EQ(first[mc::kCardNumber], "1");
    EXPECT_EQ(second[mc::kCardNumber], "2");
    EXPECT_EQ(first[mc::kSex], "Мужской");
    EXPECT_EQ(second[mc::kSex], "Женский");
    EXPECT_EQ(second[mc::kBirthDate], "1.2.1961") << "the stored text as given";
    EXPECT_EQ(first[mc::kSurname], "Иванов");
    EXPECT_EQ(first[mc::kPolicyNumber], "111");
    EXPECT_EQ(first[mc::kBenefitCode], "01");
    EXPECT_EQ(first[mc::kHomePhone], "123");
    // One set of columns fills both address blocks. In each, housee.txt gives part 4, build.txt
    // part 5 and flat.txt part 6, so the first patient gets 3, 1 and 10.
    for (int part : {0, 7}) {
        const int a = part == 0 ? mc::kPermanentAddress : mc::kTemporaryAddress;
        EXPECT_EQ(first[a + 0], "") << "the region is the template's";
        EXPECT_EQ(first[a + 1], "Всеволожский р-н");
        EXPECT_EQ(first[a + 2], "Токсово");
        EXPECT_EQ(first[a + 3], "Садовая");
        EXPECT_EQ(first[a + 4], "3");
        EXPECT_EQ(first[a + 5], "1");
        EXPECT_EQ(first[a + 6], "10");
    }
    EXPECT_EQ(first[mc::kInstitutionName], "Поликлиника №7");
    // Nothing of the card loaded before the import.
    for (const Lines& card : {first, second}) {
        EXPECT_EQ(card[mc::kChanges], "");
        EXPECT_EQ(card[mc::kIntolerance], "");
        EXPECT_EQ(card[mc::kBloodGroup], "");
        EXPECT_EQ(card[mc::kRhesus], "");
        // The disabled flag is stored as "0" when unset, unlike the text fields around it, which
        // stay empty.
        EXPECT_EQ(card[mc::kDisabled], "0");
        EXPECT_EQ(card[mc::kWorkplace], "");
    }
    EXPECT_NE(movedPages[0].find("Иванов"), std::string::npos) << "each card has its own page";
    EXPECT_EQ(movedPages[1].find("Иванов"), std::string::npos);
    EXPECT_FALSE(root.FileExists("Box\\0\\left_by_last_card.txt"));
    EXPECT_EQ(E().Edit7.Text(), "Петрова") << "the editor holds the last imported patient";
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
}

TEST_F(BulkImportTest, AFileThatCannotBeReadIsNamedAndTheCardsBeforeItStay) {
    PutTwoPatients();
    PutColumn("pol.txt", {"М"});
    E().ToolButton5.Click();
    ReadMoved();
    EXPECT_EQ(moved.size(), 1u);
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    const std::string message = host.MessageTexts()[0];
    EXPECT_NE(message.find("dbf\\pol.txt нет строки 2"), std::string::npos) << message;
    EXPECT_NE(message.find("загружено карт: 1"), std::string::npos) << message;

    // Cleared so that the single message expected next can come only from the second run.
    host.ClearMessages();
    sys::DeleteFile(root.PathOf("dbf\\tel.txt"));
    E().ToolButton5.Click();
    ReadMoved();
    // Still the one card from the first run. pol.txt is still short here, yet the message names
    // tel.txt, so a missing file is reported before any row is imported.
    EXPECT_EQ(moved.size(), 1u);
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_NE(host.MessageTexts()[0].find("Нет файла "), std::string::npos);
    EXPECT_NE(host.MessageTexts()[0].find("dbf\\tel.txt"), std::string::npos);

    // Without the template no card is started and the box stays.
    PutTwoPatients();
    // Restores the columns first, then fills the box while the template is still whole, since
    // PrepareBox copies from new_ak\0. Only then is the template's record deleted.
    PrepareBox();
    host.ClearMessages();
    sys::DeleteFile(root.PathOf("new_ak\\0\\ambcart.txt"));
    E().ToolButton5.Click();
    ReadMoved();
    EXPECT_EQ(moved.size(), 1u);
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_NE(host.MessageTexts()[0].find("new_ak\\0\\ambcart.txt"), std::string::npos);
    // The box keeps its record, so the template is checked before the box is emptied.
    EXPECT_TRUE(root.FileExists("Box\\0\\ambcart.txt"));
}

}  // namespace
