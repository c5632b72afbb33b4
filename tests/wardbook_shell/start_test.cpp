// Program start: the forms and their order, the caption-set configuration,
// the day list check, and the start of the analytics program.
#include <sys/stat.h>

#include "shell_fixture.h"
#include "wardbook/shell/busy_window.h"

namespace shelltest {
namespace {

using wardbook::Form1;

TEST_F(ShellTest, CreatesEveryFormInOrderWithTheMainWindowFirst) {
    Start();
    const std::vector<std::string> expected = {
        "TForm1", "TForm2", "TForm3", "TForm4", "TForm5", "TForm6", "TForm7", "TForm29", "TForm20",
        "TForm16", "TForm110", "TForm72", "TForm73", "TForm19", "TForm61", "TForm54", "TForm55",
        "TForm56", "TForm600", "TForm57", "TForm58", "TForm62", "TForm35", "TForm71", "TForm21",
        "TForm700", "TForm800", "TForm12", "TForm200", "TForm36", "TForm8", "TForm9", "TForm10",
        "TForm11", "TForm13", "TForm14", "TForm15", "TForm17", "TForm18", "TForm22", "TForm23",
        "TForm24", "TForm25", "TForm26", "TForm27", "TForm28", "TForm30", "TForm31", "TForm32",
        "TForm33", "TForm34", "TForm37", "TForm38", "TForm39", "TForm40", "TForm41", "TForm42",
        "TForm43", "TForm44", "TForm45", "TForm46", "TForm47", "TForm48", "TForm49", "TForm50",
        "TForm51", "TForm52", "TForm53", "TForm59", "TForm60", "TForm63", "TForm64", "TForm65",
        "TForm66", "TForm67", "TForm68", "TForm69", "TForm70", "TForm74", "TForm75", "TForm76",
        "TForm77", "TForm78"};
    std::vector<std::string> created;
    for (ui::TForm* form : ui::Application->Forms()) created.push_back(form->ClassName());
    EXPECT_EQ(created, expected);
    EXPECT_EQ(ui::Application->MainForm(), Form1);
    EXPECT_EQ(wardbook::ClientRoot, root.Path() + "\\Client");
    EXPECT_EQ(wardbook::WorkingCopyRoot, root.Path() + "\\Basehtm");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    // The start shows the help page; lists and panels are empty until the
    // doctor opens a tab.
    ASSERT_FALSE(host.Navigations().empty());
    EXPECT_EQ(host.Navigations().front().url, root.Path() + "\\help\\help_0.htm");
    EXPECT_EQ(Form1->CheckListBox1.Count(), 0);
    EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), "");
    EXPECT_EQ(Form1->StatusBar1.Panels(1).Text(), "");
    EXPECT_FALSE(Form1->ToolButton18.Enabled());
    OpenPatients();
    EXPECT_TRUE(Form1->ToolButton18.Enabled());

    EXPECT_EQ(wardbook::Form9->Caption(), "Не мешать, я думаю");
    EXPECT_EQ(wardbook::Form9->ProgressBar1.Max(), 100);
}

TEST_F(ShellTest, CaptionSetsComeFromGlobTxtOrAreZero) {
    root.WriteFile("Base\\glob.txt", "2\r\n1\r\n");
    Start();
    EXPECT_EQ(wardbook::CaptionSetIndex, 2);
    EXPECT_EQ(wardbook::StaffCaptionSetIndex, 1);
    ui::Application->FreeForms();

    std::filesystem::remove(Native("Base\\glob.txt"));
    Start();
    EXPECT_EQ(wardbook::CaptionSetIndex, 0);
    EXPECT_EQ(wardbook::StaffCaptionSetIndex, 0);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// A damaged glob.txt is reported in Russian; the indexes keep what was read
// before the fault, and the rest of the start (help page, day list) still runs.
TEST_F(ShellTest, DamagedGlobTxtIsReportedAndTheStartGoesOn) {
    struct Case {
        const char* file;
        int caption, staff;
        const char* line;
    } cases[] = {{"x\r\n1\r\n", 0, 0, "1"}, {"3\r\n", 3, 0, "2"}, {"4\r\n1 \r\n", 4, 0, "2"}, {"", 0, 0, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        root.WriteFile("Base\\glob.txt", c.file);
        root.WriteLines("Base\\aujour.txt", {"04.03.24", "7"});
        host.ClearMessages();
        Start();
        EXPECT_EQ(wardbook::CaptionSetIndex, c.caption);
        EXPECT_EQ(wardbook::StaffCaptionSetIndex, c.staff);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].type, ui::mtError);
        EXPECT_EQ(host.Messages()[0].text,
                  std::string("Файл настроек \\Base\\glob.txt не прочитан (строка ") + c.line +
                      "): в нём должны быть две строки с целыми числами.");
        EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\help\\help_0.htm");
        // Yesterday's list is gone (a later form may start today's afresh).
        const bool yesterday = root.FileExists("Base\\aujour.txt") &&
                               root.ReadLines("Base\\aujour.txt") == std::vector<std::string>{"04.03.24", "7"};
        EXPECT_FALSE(yesterday);
        ui::Application->FreeForms();
    }
}

TEST_F(ShellTest, DayListIsEmptiedOnlyOnTheFirstStartOfANewDay) {
    root.WriteLines("Base\\aujour.txt", {"05.03.24", "7", "2"});
    Start();
    ASSERT_TRUE(root.FileExists("Base\\aujour.txt"));
    EXPECT_EQ(root.ReadLines("Base\\aujour.txt"), (std::vector<std::string>{"05.03.24", "7", "2"}));
    ui::Application->FreeForms();

    sys::SetTestClock(sys::EncodeDate(2024, 3, 6) + 0.3);
    Start();
    const bool kept = root.FileExists("Base\\aujour.txt") && root.ReadLines("Base\\aujour.txt").size() > 1;
    EXPECT_FALSE(kept);
}

TEST_F(ShellTest, StartsTheFirstProgramOfTheFirstAnalyticsFolder) {
    const std::string missing = "В Вашем пакете программа обработки данных не установленна";
    auto makeProgram = [this](const std::string& relative) {
        root.WriteFile(relative, "#!/bin/sh\n");
        ::chmod(Native(relative).c_str(), 0755);
    };
    RemoveTree("stat_all");
    std::filesystem::create_directories(Native("stat_all"));
    Start();

    Form1->ToolButton9.UserClick();  // no subfolder
    std::filesystem::create_directories(Native("stat_all\\a"));
    root.WriteFile("stat_all\\a\\readme.txt", "x");
    Form1->ToolButton9.UserClick();  // a subfolder without a program
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{missing, missing}));
    EXPECT_TRUE(host.ShellCalls().empty());

    makeProgram("stat_all\\a\\zeta");
    makeProgram("stat_all\\a\\beta");
    makeProgram("stat_all\\b\\alpha");
    Form1->ToolButton9.UserClick();
    ASSERT_EQ(host.ShellCalls().size(), 1u);
    EXPECT_EQ(host.ShellCalls()[0].target, root.Path() + "\\stat_all\\a\\beta");
    EXPECT_TRUE(host.ShellCalls()[0].args.empty());
    EXPECT_EQ(host.Messages().size(), 2u);
}

// The installed folder carries the analytics program as the first program of
// the first folder under stat_all, so the button starts it.
TEST_F(ShellTest, StartsTheInstalledAnalyticsProgram) {
    Start();
    Form1->ToolButton9.UserClick();
    ASSERT_EQ(host.ShellCalls().size(), 1u) << host.LastMessage();
    EXPECT_EQ(host.ShellCalls()[0].target, root.Path() + "\\stat_all\\tallyscope\\tallyscope");
    EXPECT_TRUE(host.Messages().empty());
}

// A forged journal can reach only what a step of the workstation changes:
// a registry folder itself, the data folder's own folders or the folder
// itself are refused whole, with the doctor told, while a card folder is
// put back as any step's.
TEST_F(ShellTest, AForgedJournalCannotReachTheProgramsOwnFolders) {
    const std::string kept = "В папке " + sys::ReplaceAll(root.Path(), "/", "\\") +
                             "\\Tmp_keep\\1 остался журнал незаконченного изменения файлов с записями, которые не "
                             "удалось прочитать или которые указывают не на файлы папки данных. По нему ничего не "
                             "изменено: папка оставлена как есть, покажите её специалисту.";
    const struct {
        const char* records;
        bool acted;
    } cases[] = {
        {"M|Client|\n", false},
        {"M|.|\n", false},
        {"M|Client/Patient|\n", false},
        {"M|recicl|\n", false},
        {"X|Base|\nD|\n", false},
        {"A|Box|Tmp_keep/1/1|\n", false},
        {"C|Client/Patient/bpa.txt|Client/Patient/0/database.txt|\n", false},
        {"M|Tmp_keep|\n", false},
        {"M|Client/Patient/9|\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        ui::Application->FreeForms();
        host.ClearMessages();
        LayOutPatients(kThreeCards, 0);
        root.WriteFile("Client\\Patient\\9\\made.txt", "made by the step");
        root.WriteFile("Box\\0\\database.txt", "new card");
        std::filesystem::create_directories(Native("Tmp_keep\\1\\1"));
        root.WriteFile("Tmp_keep\\1\\journal.txt", std::string("T|Прервано.|Всё как было.|Закончено.||\n") + c.records);
        Tree before;
        for (const char* part : {"Client", "Base", "Box", "recicl", "Basehtm"})
            for (const auto& [path, bytes] : Snapshot(part)) before[std::string(part) + "/" + path] = bytes;
        Start();
        Tree now;
        for (const char* part : {"Client", "Base", "Box", "recicl", "Basehtm"})
            for (const auto& [path, bytes] : Snapshot(part)) now[std::string(part) + "/" + path] = bytes;
        // The start's own day files aside.
        for (Tree* tree : {&before, &now})
            for (const char* file : {"Base/date.txt", "Base/aujour.txt", "Base/i_i_.txt"}) tree->erase(file);
        if (c.acted) {
            EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Прервано. Всё как было."});
            EXPECT_FALSE(root.DirectoryExists("Client\\Patient\\9"));
            EXPECT_FALSE(StepsLeft());
        } else {
            EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kept});
            EXPECT_EQ(now, before);
            EXPECT_TRUE(root.FileExists("Tmp_keep\\1\\journal.txt"));
        }
        RemoveTree("Tmp_keep");
    }
}

// On a full disk the start writes neither the day's stamp, the day list nor
// the study types: the doctor is told, in Russian, which files, and the
// start goes on.
TEST_F(ShellTest, AFullDiskAtStartIsTold) {
    root.WriteLines("Base\\aujour.txt", {"05.03.24", "1"});
    sys::testing::FailWritesAfter(0);
    Start();
    sys::testing::ClearWriteFaults();
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"Не удалось записать файлы Base\\date.txt, Base\\aujour.txt, Base\\i_i_.txt: на "
                                       "диске нет места или в папку данных нельзя писать. Освободите место на диске; "
                                       "пока его нет, сделанное в программе может не сохраниться."});
    EXPECT_EQ(root.ReadLines("Base\\aujour.txt"), (std::vector<std::string>{"05.03.24", "1"}));
    EXPECT_NE(Form1, nullptr);
    OpenPatients();  // the start went on
}

TEST_F(ShellTest, CommandsOnAnEmptyPatientListAskToOpenIt) {
    Start();
    Form1->ToolButton2.UserClick();   // "Редактировать"
    Form1->ToolButton6.UserClick();   // "АК"
    Form1->ToolButton13.UserClick();  // "Обновить"
    Form1->Edit39.UserType("Ив");
    EXPECT_EQ(host.MessageTexts(),
              (std::vector<std::string>{"Откройте список пациентов", "Откройте список", "Откройте список"}));
    EXPECT_TRUE(host.ModalForms().empty());
}

}  // namespace
}  // namespace shelltest
