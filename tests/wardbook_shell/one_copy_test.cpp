// One workstation per data folder: a second copy started on the folder
// while the first runs is told so and ends before it reads or writes
// anything; once the first is killed, the folder opens again at once.
#include "platform/ui/ui.h"
#include "shell_fixture.h"
#include "tests/support/program_copy.h"
#include "tests/support/tree_snapshot.h"

namespace shelltest {
namespace {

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

    first.Kill();
    testsupport::ProgramCopy next(StartWorkstation);
    EXPECT_TRUE(next.Running()) << "a killed copy left its lock";
}

}  // namespace
}  // namespace shelltest
