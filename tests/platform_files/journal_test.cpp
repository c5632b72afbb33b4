// Durable writes, sync groups, tree copies into new folders, and journalled
// steps: undone by a fault, finished or undone by the next start after a
// kill at any of their stages.
#include "platform/files/journal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tests/platform_files/temp_dir.h"
#include "tests/support/kill_child.h"
#include "tests/support/tree_snapshot.h"

namespace {

using testsupport::Tree;

std::vector<std::string> g_steps;
void LogStep(const char* step) { g_steps.push_back(step); }

class Journal : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        sys::SetExecutableFolderForTests(root_);
        sys::testing::SetSyncsSkipped(true);  // kills, never a power cut
    }
    void TearDown() override {
        sys::WaitForRemovals();
        sys::testing::ClearWriteFaults();
        sys::testing::SetFileStepHook(nullptr);
        sys::testing::SetSyncsSkipped(false);
        sys::SetExecutableFolderForTests("");
        TempDirTest::TearDown();
    }

    Tree Snapshot() const { return testsupport::ReadTree(root_); }

    // A card folder at every depth, a registry file and a source card.
    void LayOut() {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        MakeDir("card/2024/0/0");
        MakeFile("card/ambcart.txt", "old card");
        MakeFile("card/2024/0/0/d.txt", "old record");
        MakeDir(U8(u8"source/2024/0/0/Снимки"));
        MakeFile("source/ambcart.txt", "new card");
        MakeFile("source/2024/0/0/d.txt", "new record");
        MakeFile(U8(u8"source/2024/0/0/Снимки/лист.txt"), "scan");
        MakeFile("index.txt", "old index");
        MakeFile("other.txt", "old other");
    }

    // The step: the index rewritten in place, the card replaced by a copy
    // of the source, a new folder made and the old card moved beside it,
    // the source gone once the step is done.
    void Step() {
        sys::TJournalledStep step("Прервано при замене карточки.", "Всё как было.", "Замена закончена.", "swap");
        step.KeepCopy(P("index.txt"));
        sys::WriteFileBytes(P("index.txt"), "new index");
        const std::string old = step.SetAside(P("card"));
        sys::CopyTreeToNewFolder(P("source"), P("card"));
        step.WillMake(P("made"));
        sys::ForceDirectories(P("made"));
        step.Move(old, P("made\\card"));
        step.RemoveWhenDone(P("source"));
        step.Done();
    }

    std::string P(const std::string& relative) const { return root_ + "\\" + relative; }
    // The root as the doctor is shown it.
    std::string Shown() const { return sys::ReplaceAll(root_, "/", "\\"); }
};

TEST_F(Journal, AStepThatFailsIsUndoneAndOneThatEndsLeavesNothingAside) {
    LayOut();
    const Tree before = Snapshot();
    for (int n = 0;; ++n) {
        SCOPED_TRACE(n);
        sys::testing::FailWritesAfter(n);
        bool failed = false;
        try {
            Step();
        } catch (const sys::Exception&) {
            failed = true;
        }
        sys::testing::ClearWriteFaults();
        if (!failed) break;
        ASSERT_EQ(Snapshot(), before);
        ASSERT_LT(n, 50);
    }
    sys::WaitForRemovals();
    const Tree after = Snapshot();
    EXPECT_EQ(after.count("Tmp_keep/"), 0u);
    EXPECT_EQ(after.at("index.txt"), "new index");
    EXPECT_EQ(after.at("card/ambcart.txt"), "new card");
    EXPECT_EQ(after.at(U8(u8"card/2024/0/0/Снимки/лист.txt")), "scan");
    EXPECT_EQ(after.at("made/card/2024/0/0/d.txt"), "old record");
    EXPECT_EQ(after.count("source/"), 0u);
    EXPECT_TRUE(sys::RecoverUnfinishedSteps().empty());
}

// Killed before any of its changes on disk, the step is undone at the next
// start, or finished when it had recorded itself done; either way the
// doctor hears which, and nothing is left aside.
TEST_F(Journal, KilledAtEveryStageTheNextStartUndoesOrFinishesIt) {
    LayOut();
    const Tree before = Snapshot();
    Step();
    sys::WaitForRemovals();
    const Tree after = Snapshot();
    std::set<std::string> told;
    int n = 1;
    for (; n < 500; ++n) {
        SCOPED_TRACE(n);
        LayOut();
        const bool killed = testsupport::RunKilledAt(n, [this] { Step(); });
        const std::vector<sys::TRecoveredStep> steps = sys::RecoverSteps();
        sys::RemoveStrayTemporaries(root_, 0);  // of the whole-file write cut off, as the start does
        const Tree now = Snapshot();
        ASSERT_TRUE(now == before || now == after) << "neither before nor after";
        ASSERT_LE(steps.size(), 1u);
        for (const sys::TRecoveredStep& step : steps) {
            told.insert(step.text);
            EXPECT_EQ(step.text, now == before ? "Прервано при замене карточки. Всё как было."
                                               : "Прервано при замене карточки. Замена закончена.");
            EXPECT_EQ(step.finished, now == after);
            EXPECT_EQ(step.kind, "swap");
        }
        if (!killed) break;
    }
    EXPECT_GT(n, 30) << "the step has more stages than that";
    EXPECT_EQ(told.size(), 2u) << "both undone and finished steps were met";
}

TEST_F(Journal, FilesReplacedTogetherKilledAtEveryStageAreAllOldOrAllNew) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {P("a.txt"), "new a"}, {P("b.txt"), "new b"}, {P("c.txt"), "new c"}};
    auto layOut = [this] {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        MakeFile("a.txt", "old a");
        MakeFile("b.txt", "old b");
    };
    layOut();
    const Tree before = Snapshot();
    sys::ReplaceFilesTogether(files);
    sys::WaitForRemovals();
    const Tree after = Snapshot();
    bool finished = false;
    for (int n = 1; n < 200; ++n) {
        SCOPED_TRACE(n);
        layOut();
        const bool killed = testsupport::RunKilledAt(n, [&] { sys::ReplaceFilesTogether(files); });
        const std::vector<std::string> texts = sys::RecoverUnfinishedSteps();
        const Tree now = Snapshot();
        ASSERT_TRUE(now == before || now == after);
        if (!texts.empty() && now == after) {
            finished = true;
            EXPECT_EQ(texts[0], "Работа программы была прервана, когда записывались файлы " + Shown() + "\\a.txt, " +
                                    Shown() + "\\b.txt, " + Shown() + "\\c.txt. Запись файлов закончена.");
        }
        if (!killed) break;
    }
    EXPECT_TRUE(finished) << "a kill between the renames was met and finished";
}

// The data folder moved, or copied, between a kill and the next start: the
// start in the folder where it now lies puts the step back or finishes it
// there, and the start of a copy leaves the folder it was copied from alone.
TEST_F(Journal, AFolderMovedOrCopiedAfterAKillIsRecoveredWhereItNowLies) {
    namespace fs = std::filesystem;
    LayOut();
    const Tree before = Snapshot();
    Step();
    sys::WaitForRemovals();
    const Tree after = Snapshot();
    const std::string elsewhere = root_ + "-elsewhere";
    for (const bool copied : {false, true}) {
        std::set<bool> finished;
        int n = 1;
        for (; n < 500; ++n) {
            SCOPED_TRACE(std::string(copied ? "copied" : "moved") + ", kill " + std::to_string(n));
            LayOut();
            const bool killed = testsupport::RunKilledAt(n, [this] { Step(); });
            const Tree left = Snapshot();
            fs::remove_all(elsewhere);
            if (copied) fs::copy(root_, elsewhere, fs::copy_options::recursive);
            else fs::rename(root_, elsewhere);
            sys::SetExecutableFolderForTests(elsewhere);
            const std::vector<sys::TRecoveredStep> steps = sys::RecoverSteps();
            sys::RemoveStrayTemporaries(elsewhere, 0);
            const Tree now = testsupport::ReadTree(elsewhere);
            sys::SetExecutableFolderForTests(root_);
            if (!copied) fs::rename(elsewhere, root_);
            ASSERT_TRUE(now == before || now == after) << "neither before nor after";
            if (copied) ASSERT_EQ(Snapshot(), left) << "the start of the copy changed the original";
            ASSERT_LE(steps.size(), 1u);
            for (const sys::TRecoveredStep& step : steps) {
                EXPECT_EQ(step.finished, now == after);
                finished.insert(step.finished);
            }
            if (!killed) break;
        }
        EXPECT_GT(n, 30);
        EXPECT_EQ(finished.size(), 2u) << "both undone and finished steps were met";
    }
    fs::remove_all(elsewhere);
}

// A journal whose whole lines are not all ones the journal writes, or that
// names a path not inside the data folder (absolute, climbing out with "..",
// the folder itself, through a link), is not acted on at all: the files
// inside and out stay as they are, the step's folder is kept, and the doctor
// is told. A line cut off at the end was never acted on and is left out.
TEST_F(Journal, AForgedOrDamagedJournalIsNotActedOnAndItsFolderKept) {
    namespace fs = std::filesystem;
    const std::string outside = root_ + "-outside";
    const std::string out = fs::path(outside).filename().string();
    const std::string kept = "В папке " + Shown() + "\\Tmp_keep\\1 остался журнал незаконченного изменения файлов "
                             "с записями, которые не удалось прочитать или которые указывают не на файлы папки данных. "
                             "По нему ничего не изменено: папка оставлена как есть, покажите её специалисту.";
    const struct {
        const char* what;
        std::string records;
        bool acted;  // a sound journal, acted on as ever
    } cases[] = {
        {"a sound step", "M|made|\n", true},
        {"a sound step and a line cut off", "M|made|\nM|" + outside, true},
        {"an absolute path", "M|" + outside + "|\n", false},
        {"a path climbing out", "M|../" + out + "|\n", false},
        {"a path climbing out from inside", "M|made/../../" + out + "|\n", false},
        {"a path through a link", "M|link/file.txt|\n", false},
        {"the data folder itself", "M||\n", false},
        {"a dot", "M|.|\n", false},
        {"a path ending in a separator", "M|made/|\n", false},
        {"a set-aside kept outside", "A|made|" + outside + "|\n", false},
        {"a sound record before a forged one", "M|made|\nM|" + outside + "|\n", false},
        {"a kind the journal does not write", "Q|made|\n", false},
        {"a field too many", "M|made|made|\n", false},
        {"a field too few", "A|made|\n", false},
        {"an unterminated field", "M|made\n", false},
        {"an escape at the end", "M|made\\\n", false},
        {"a done line with a field", "M|made|\nD|x|\n", false},
        {"an empty line", "\nM|made|\n", false},
    };
    // A program that took the records' paths as they stand would act from
    // its working folder: let that be the data root, not the test's own.
    const fs::path was = fs::current_path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::current_path("/");
        fs::remove_all(root_);
        fs::remove_all(outside);
        MakeDir("made");
        MakeFile("made/file.txt", "inside");
        fs::create_directories(outside);
        std::ofstream(outside + "/file.txt") << "outside";
        fs::create_directory_symlink(outside, root_ + "/link");
        MakeDir("Tmp_keep/1");
        MakeFile("Tmp_keep/1/journal.txt", "T|Прервано.|Всё как было.|Закончено.||\n" + c.records);
        fs::current_path(root_);
        const Tree before = Snapshot();
        const std::vector<std::string> texts = sys::RecoverUnfinishedSteps();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(fs::exists(outside + "/file.txt"));
        if (c.acted) {
            EXPECT_EQ(texts[0], "Прервано. Всё как было.");
            EXPECT_FALSE(fs::exists(root_ + "/made"));
            EXPECT_FALSE(fs::exists(root_ + "/Tmp_keep"));
        } else {
            EXPECT_EQ(texts[0], kept);
            EXPECT_EQ(Snapshot(), before);
        }
    }
    fs::current_path(was);
    fs::remove_all(outside);
}

// A step never records a path outside the data folder: it could neither be
// put back in a moved folder nor be told from a forged one.
TEST_F(Journal, AStepRefusesAPathOutsideTheDataFolderBeforeChangingIt) {
    const std::string outside = root_ + "-outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside + "/file.txt") << "outside";
    {
        sys::TJournalledStep step("Прервано.", "Всё как было.", "Закончено.");
        EXPECT_THROW(step.SetAside(outside), sys::EInOutError);
        EXPECT_THROW(step.WillMake(root_ + "\\..\\x"), sys::EInOutError);
        EXPECT_THROW(step.KeepCopy(outside + "/file.txt"), sys::EInOutError);
    }
    EXPECT_EQ(ReadNative("../" + std::filesystem::path(outside).filename().string() + "/file.txt"), "outside");
    EXPECT_FALSE(std::filesystem::exists(root_ + "/Tmp_keep"));
    std::filesystem::remove_all(outside);
}

// Nothing in Tmp_keep is followed through a link, whether Tmp_keep itself,
// a step folder, something a step set aside or the journal is one, or a
// path a record names ends in one: the folder outside the data root that the
// link leads to keeps every file, the link stays, and the doctor is told.
TEST_F(Journal, ALinkInTmpKeepIsLeftAloneAndTheDoctorTold) {
    namespace fs = std::filesystem;
    const std::string outside = root_ + "-outside";
    const std::string steps = Shown() + "\\Tmp_keep";
    const std::string linkText = " в папке данных лежит ссылка на другое место диска. По ней ничего не изменено: "
                                 "ссылка оставлена как есть, покажите её специалисту.";
    const std::string kept = "В папке " + steps + "\\1 остался журнал незаконченного изменения файлов с записями, "
                             "которые не удалось прочитать или которые указывают не на файлы папки данных. По нему "
                             "ничего не изменено: папка оставлена как есть, покажите её специалисту.";
    const std::string heading = "T|Прервано.|Всё как было.|Закончено.||\n";
    const struct {
        const char* what;
        std::function<void()> layOut;
        std::string told;
    } cases[] = {
        {"Tmp_keep a link",
         [&] { fs::create_directory_symlink(outside, root_ + "/Tmp_keep"); },
         "Вместо папки " + steps + linkText},
        {"a step folder a link",
         [&] {
             MakeDir("Tmp_keep");
             fs::create_directory_symlink(outside, root_ + "/Tmp_keep/1");
         },
         "Вместо папки " + steps + "\\1" + linkText},
        {"a link among what a step set aside",
         [&] {
             MakeDir("Tmp_keep/1");
             MakeFile("Tmp_keep/1/journal.txt", heading + "A|made|Tmp_keep/1/1|\n");
             fs::create_directory_symlink(outside, root_ + "/Tmp_keep/1/1");
         },
         "В папке " + steps + "\\1 лежит ссылка " + steps + "\\1\\1 на другое место диска. По журналу этой папки "
                              "ничего не изменено: папка оставлена как есть, покажите её специалисту."},
        {"the journal a link",
         [&] {
             MakeDir("Tmp_keep/1");
             fs::create_symlink(outside + "/journal.txt", root_ + "/Tmp_keep/1/journal.txt");
         },
         "В папке " + steps + "\\1 лежит ссылка " + steps + "\\1\\journal.txt на другое место диска. По журналу "
                              "этой папки ничего не изменено: папка оставлена как есть, покажите её специалисту."},
        {"a record's path a link",
         [&] {
             fs::create_directory_symlink(outside, root_ + "/made/link");
             MakeDir("Tmp_keep/1/1");
             MakeFile("Tmp_keep/1/journal.txt", heading + "A|made/link|Tmp_keep/1/1|\n");
         },
         kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_);
        fs::remove_all(outside);
        MakeDir("made");
        MakeFile("made/file.txt", "inside");
        fs::create_directories(outside + "/2");
        std::ofstream(outside + "/file.txt") << "outside";
        std::ofstream(outside + "/2/file.txt") << "outside too";
        // What a step folder holds, so that a start that took the link for one would act.
        std::ofstream(outside + "/journal.txt") << heading << "M|made|\nD|\n";
        c.layOut();
        const Tree outsideBefore = testsupport::ReadTree(outside);
        const Tree before = Snapshot();
        const std::vector<std::string> texts = sys::RecoverUnfinishedSteps();
        EXPECT_EQ(texts, std::vector<std::string>{c.told});
        EXPECT_EQ(testsupport::ReadTree(outside), outsideBefore) << "the folder outside changed";
        EXPECT_EQ(Snapshot(), before);
        // A step begun now keeps away from the link too.
        if (fs::is_symlink(root_ + "/Tmp_keep")) {
            EXPECT_THROW(sys::TJournalledStep("Прервано.", "Всё как было.", "Закончено."), sys::EFCreateError);
            EXPECT_EQ(testsupport::ReadTree(outside), outsideBefore);
        }
    }
    fs::remove_all(outside);
}

// A line longer than any the journal writes is not read further, and the
// reading of a long one (a path of a great many parts) is linear in it: a 4
// MB line, a 1 MB one of half a million parts and a heading of 4 MB take
// well under a second, and nothing is acted on.
TEST_F(Journal, AnOverlongJournalLineIsRefusedAtOnce) {
    std::string parts;
    while (parts.size() < 1000 * 1000) parts += "made/";
    const struct {
        const char* what;
        std::string journal;
        bool heading;  // the heading itself cannot be read
    } cases[] = {
        {"a 4 MB path", "T|Прервано.|Всё как было.|Закончено.||\nM|" + std::string(4 << 20, 'a') + "|\n", false},
        {"half a million parts", "T|Прервано.|Всё как было.|Закончено.||\nM|" + parts + "file.txt|\n", false},
        {"a 4 MB heading", "T|" + std::string(4 << 20, 'x') + "|Всё как было.|Закончено.||\nM|made|\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root_ + "/Tmp_keep");
        MakeDir("made");
        MakeFile("made/file.txt", "inside");
        MakeDir("Tmp_keep/1");
        MakeFile("Tmp_keep/1/journal.txt", c.journal);
        const auto began = std::chrono::steady_clock::now();
        const std::vector<std::string> texts = sys::RecoverUnfinishedSteps();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        EXPECT_LT(seconds, 0.5);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(c.heading ? "который не удалось прочитать" : "которые не удалось прочитать"),
                  std::string::npos)
            << sys::Cp1251ToUtf8(texts[0]);
        EXPECT_EQ(ReadNative("made/file.txt"), "inside");
        EXPECT_TRUE(std::filesystem::exists(root_ + "/Tmp_keep/1/journal.txt"));
    }
}

TEST_F(Journal, AJournalThatCannotBeReadIsReportedAndItsFolderKept) {
    MakeDir("Tmp_keep/3");
    MakeFile("Tmp_keep/3/journal.txt", "garbage\n");
    MakeDir("Tmp_keep/4/1");  // a step that never wrote its journal
    MakeDir("Tmp_keep/Basehtm");  // not a step: left alone
    const std::vector<std::string> texts = sys::RecoverUnfinishedSteps();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "В папке " + Shown() + "\\Tmp_keep\\3 остался журнал незаконченного изменения файлов, который "
                                             "не удалось прочитать. Папка оставлена как есть.");
    EXPECT_TRUE(std::filesystem::exists(root_ + "/Tmp_keep/3/journal.txt"));
    EXPECT_FALSE(std::filesystem::exists(root_ + "/Tmp_keep/4"));
    EXPECT_TRUE(std::filesystem::exists(root_ + "/Tmp_keep/Basehtm"));
}

// A single write syncs its file and then its folder; in a group each file
// is synced before its rename and their folder once, at the group's end; a
// scratch file is not synced.
TEST_F(Journal, WritesAreSyncedBeforeTheirRenameAndTheFolderOnceForAGroup) {
    sys::testing::SetFileStepHook(LogStep);
    g_steps.clear();
    sys::WriteFileBytes(P("a.txt"), "a");
    EXPECT_EQ(g_steps, (std::vector<std::string>{"write", "sync", "rename", "sync"}));
    g_steps.clear();
    {
        sys::TSyncGroup group;
        sys::WriteFileBytes(P("b.txt"), "b");
        sys::WriteFileBytes(P("c.txt"), "c");
        EXPECT_EQ(ReadNative("b.txt") + ReadNative("c.txt"), "bc") << "in place at once";
    }
    EXPECT_EQ(g_steps, (std::vector<std::string>{"write", "sync", "rename", "write", "sync", "rename", "sync"}));
    // A scratch file, made again whenever it is shown, is never synced.
    g_steps.clear();
    sys::WriteFileBytes(P("edit.htm"), "e", sys::wkScratch);
    EXPECT_EQ(g_steps, (std::vector<std::string>{"write", "rename"}));
}

// Each step the trace hook was told of, with the path it names, from
// whichever thread told it (the removals run on one of their own).
std::mutex g_traceMutex;
std::vector<std::pair<std::string, std::string>> g_trace;
void TraceStep(const char* step, const std::string& native) {
    std::lock_guard<std::mutex> lock(g_traceMutex);
    g_trace.emplace_back(step, native);
}

// A file takes its place only once the disk holds it: every rename of a
// temporary, written alone, in a group or replaced together with others,
// comes after the sync of that temporary. A journalled step syncs the files
// it copied in place, then their folders, before it is recorded done. And
// no sync is of anything but what was written, or of the whole disk.
TEST_F(Journal, EveryRenameOfAFileComesAfterTheSyncOfItsTemporary) {
    LayOut();
    sys::testing::SetSyncsSkipped(false);  // the syncs made, on their helper threads too
    g_trace.clear();
    sys::testing::SetFileStepTrace(TraceStep);
    sys::WriteFileBytes(P("single.txt"), "single");
    {
        sys::TSyncGroup group;
        sys::WriteFileBytes(P("card/one.txt"), "one");
        sys::WriteFileBytes(P("card/two.txt"), "two");
    }
    sys::ReplaceFilesTogether({{P("a.txt"), "a"}, {P("b.txt"), "b"}});
    {
        sys::TSyncGroup group;  // as the check-out: the copies are synced by the step
        Step();
    }
    sys::WaitForRemovals();
    sys::testing::SetFileStepTrace(nullptr);

    std::map<std::string, size_t> synced;  // path: where its first sync was
    size_t temporaries = 0;
    for (size_t i = 0; i < g_trace.size(); ++i) {
        const auto& [step, path] = g_trace[i];
        EXPECT_NE(step, "syncfs");
        if (path.empty()) continue;  // the journal's own lines, synced as they are written
        EXPECT_EQ(path.compare(0, root_.size(), root_), 0) << step << " " << path;
        if (step == "sync") synced.emplace(path, i);
        if (step == "rename" && path.ends_with(".tmp")) {
            ++temporaries;
            EXPECT_TRUE(synced.count(path)) << path << " renamed before it was synced";
        }
    }
    EXPECT_EQ(temporaries, 6u) << "one alone, two in the group, two together, one in the step";

    const auto place = [](const std::string& step, const std::string& path) {
        for (size_t i = 0; i < g_trace.size(); ++i)
            if (g_trace[i].first == step && g_trace[i].second == path) return i;
        ADD_FAILURE() << step << " " << path << " not seen";
        return g_trace.size();
    };
    const size_t done = place("rename", root_ + "/source");  // what goes once the step is recorded done
    const size_t folder = place("sync", root_ + "/card/2024/0/0");
    for (const std::string& file : {std::string("card/ambcart.txt"), std::string("card/2024/0/0/d.txt"),
                                   U8(u8"card/2024/0/0/Снимки/лист.txt")})
        EXPECT_LT(place("sync", root_ + "/" + file), folder) << file;
    EXPECT_LT(folder, done);
}

TEST_F(Journal, TreeCopyIntoANewFolderCarriesEverythingButTemporaries) {
    MakeDir(U8(u8"src/A/B/C/D/Фото"));
    MakeFile("src/top.txt", "top");
    MakeFile("src/A/one.txt", "one");
    MakeFile(U8(u8"src/A/B/C/D/Фото/снимок.txt"), "deep");
    MakeFile("src/A/.d.txt.0123456789ab.tmp", "cut off");
    std::filesystem::create_symlink(root_ + "/src/A", root_ + "/src/link-to-folder");
    std::filesystem::create_symlink(root_ + "/src/top.txt", root_ + "/src/link-to-file");
    sys::CopyTreeToNewFolder(P("src"), P("dst"));
    EXPECT_EQ(ReadNative("dst/top.txt"), "top");
    EXPECT_EQ(ReadNative("dst/A/one.txt"), "one");
    EXPECT_EQ(ReadNative(U8(u8"dst/A/B/C/D/Фото/снимок.txt")), "deep");
    EXPECT_EQ(ReadNative("dst/link-to-file"), "top");
    EXPECT_FALSE(std::filesystem::exists(root_ + "/dst/link-to-folder"));
    EXPECT_FALSE(std::filesystem::exists(root_ + "/dst/A/.d.txt.0123456789ab.tmp"));
    // The target must be new; a missing source makes it empty.
    EXPECT_THROW(sys::CopyTreeToNewFolder(P("src"), P("dst")), sys::EFCreateError);
    sys::CopyTreeToNewFolder(P("none"), P("empty"));
    EXPECT_TRUE(NativeNames("empty").empty());
    // A full disk names the file that could not be written.
    sys::testing::FailWritesAfter(1);
    try {
        sys::CopyTreeToNewFolder(P("src"), P("full"));
        ADD_FAILURE() << "the copy did not fail";
    } catch (const sys::EFCreateError& e) {
        EXPECT_NE(e.Message().find(root_ + "\\full\\"), std::string::npos) << e.Message();
    }
    // Removing a tree removes links, never what they point to.
    EXPECT_TRUE(sys::RemoveTree(P("dst")));
    EXPECT_TRUE(sys::RemoveTree(P("src\\link-to-folder")));
    EXPECT_EQ(ReadNative("src/A/one.txt"), "one");
    EXPECT_FALSE(std::filesystem::exists(root_ + "/dst"));
}

}  // namespace
