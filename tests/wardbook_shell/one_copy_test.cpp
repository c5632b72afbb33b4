// One workstation per data folder: a second copy started on the folder
// while the first runs is told so and ends before it reads or writes
// anything, whoever starts it and whatever became of a lock file; once the
// first is killed, the folder opens again at once. A folder that cannot be
// written in starts with the doctor told that nothing can be saved.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/ui/ui.h"
#include "shell_fixture.h"
#include "tests/support/program_copy.h"
#include "tests/support/tree_snapshot.h"

namespace shelltest {
namespace {

const char* const kSecondUserFolder = "WB_SECOND_USER_FOLDER";
const char* const kSecondUser = "65534";  // nobody

// The copy a second user starts: this test program run again under that
// user by OnTheFolderAsASecondUser, the folder given in the environment.
// It reports on its output whether it runs and what it told the doctor.
TEST(SecondUserCopy, StartsOnTheFolderItIsGiven) {
    const char* folder = std::getenv(kSecondUserFolder);
    if (folder == nullptr) GTEST_SKIP() << "run as a second user by the test of two users on one folder";
    sys::SetExecutableFolderForTests(folder);
    ui::HeadlessHost host;
    const bool running = wardbook::LockDataFolder();
    std::printf("second user: %s\n", running ? "running" : "refused");
    for (const std::string& text : host.MessageTexts()) std::printf("second user told: %s\n", text.c_str());
    std::fflush(stdout);
}

struct SecondCopy {
    bool running = false;
    std::vector<std::string> told;
};

// The workstation started on Folder by another user (with setpriv, as root).
SecondCopy OnTheFolderAsASecondUser(const std::string& folder) {
    std::string self(4096, '\0');
    self.resize(static_cast<size_t>(std::max<ssize_t>(0, ::readlink("/proc/self/exe", self.data(), self.size()))));
    const std::string command = std::string("env ") + kSecondUserFolder + "='" + folder + "' setpriv --reuid=" +
                                kSecondUser + " --regid=" + kSecondUser + " --clear-groups '" + self +
                                "' --gtest_filter=SecondUserCopy.StartsOnTheFolderItIsGiven 2>&1";
    SecondCopy copy;
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return copy;
    char line[8192];
    bool answered = false;
    while (std::fgets(line, sizeof line, out)) {
        std::string text = line;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (text == "second user: running" || text == "second user: refused") {
            copy.running = text == "second user: running";
            answered = true;
        }
        const std::string told = "second user told: ";
        if (text.rfind(told, 0) == 0) copy.told.push_back(text.substr(told.size()));
    }
    ::pclose(out);
    EXPECT_TRUE(answered) << "the second user's copy did not run";
    return copy;
}

bool StartWorkstation() {
    if (!wardbook::LockDataFolder()) return false;
    wardbook::CreateForms();
    return true;
}

TEST_F(ShellTest, ASecondCopyOnTheSameFolderIsToldAndEndsAndAKilledOneLeavesNoLock) {
    testsupport::ProgramCopy first(StartWorkstation);
    ASSERT_TRUE(first.Running());
    EXPECT_EQ(first.Told(), std::vector<std::string>{});

    // The first copy is halfway through a step: its journal and what it set
    // aside lie in Tmp_keep, which a second start would take for a step cut off.
    root.WriteFile("Tmp_keep\\1\\journal.txt", "T|Прервано.|Всё как было.|Закончено.||\nM|Basehtm/2024|\n");
    root.WriteFile("Basehtm\\2024\\0\\0\\d.txt", "запись");
    const testsupport::Tree before = testsupport::ReadTree(sys::NativePath(root.Path()));

    testsupport::ProgramCopy second(StartWorkstation);
    EXPECT_FALSE(second.Running());
    EXPECT_EQ(second.Told(),
              std::vector<std::string>{"Рабочее место врача уже запущено на папке данных " +
                                       sys::ReplaceAll(root.Path(), "/", "\\") +
                                       ". Вторая копия программы на той же папке не запускается."});
    EXPECT_EQ(testsupport::ReadTree(sys::NativePath(root.Path())), before) << "the second copy changed the folder";

    // Another folder is another workstation's.
    {
        testsupport::DataRoot other;
        testsupport::ProgramCopy elsewhere(StartWorkstation);
        EXPECT_TRUE(elsewhere.Running());
    }
    sys::SetExecutableFolderForTests(root.Path());

    // Nothing the second copy could delete lets it in.
    std::filesystem::remove(Native("wardbook.lock"));
    testsupport::ProgramCopy afterTheLockFile(StartWorkstation);
    EXPECT_FALSE(afterTheLockFile.Running()) << "a deleted lock file let a second copy in";

    first.Kill();
    testsupport::ProgramCopy next(StartWorkstation);
    EXPECT_TRUE(next.Running()) << "a killed copy left its lock";
}

// A second user of a shared data folder is kept out as the first user's
// second copy would be; on the folder alone, which that user may read but
// not write in, the workstation starts and says that nothing can be saved.
TEST_F(ShellTest, ASecondUserOnTheFolderIsRefusedAndAloneToldItIsReadOnly) {
    if (::geteuid() != 0) GTEST_SKIP() << "a second user is taken on with setpriv, which needs root";
    const std::string folder = sys::NativePath(root.Path());
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    const std::string shown = sys::ReplaceAll(root.Path(), "/", "\\");

    const SecondCopy alone = OnTheFolderAsASecondUser(folder);
    EXPECT_TRUE(alone.running);
    EXPECT_EQ(alone.told, std::vector<std::string>{"Папка данных " + shown +
                                                   " доступна только для чтения: сохранить в ней ничего нельзя. "
                                                   "Карточки можно смотреть, но всё, что будет изменено, не запишется."});

    testsupport::ProgramCopy first(StartWorkstation);
    ASSERT_TRUE(first.Running());
    const testsupport::Tree before = testsupport::ReadTree(folder);
    const SecondCopy second = OnTheFolderAsASecondUser(folder);
    EXPECT_FALSE(second.running);
    EXPECT_EQ(second.told, std::vector<std::string>{"Рабочее место врача уже запущено на папке данных " + shown +
                                                    ". Вторая копия программы на той же папке не запускается."});
    EXPECT_EQ(testsupport::ReadTree(folder), before);
}

}  // namespace
}  // namespace shelltest
