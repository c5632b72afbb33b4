// One analytics program per folder: a second copy started while the first
// runs is told so and ends before it writes a table or a period list; the
// workstation on the same data folder is not kept out by it.
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/create_forms.h"
#include "tests/support/data_root.h"
#include "tests/support/program_copy.h"
#include "tests/support/tree_snapshot.h"
#include "wardbook/forms.h"

namespace {

bool StartAnalytics() {
    if (!tallyscope::LockOwnFolder()) return false;
    tallyscope::CreateForms();
    return true;
}

TEST(AnalyticsCopies, ASecondCopyIsToldAndEndsAndAKilledOneLeavesNoLock) {
    testsupport::DataRoot root;
    const std::string own = root.PathOf("stat_all\\tallyscope");
    sys::SetExecutableFolderForTests(own);
    testsupport::ProgramCopy first(StartAnalytics);
    ASSERT_TRUE(first.Running());

    const testsupport::Tree before = testsupport::ReadTree(sys::NativePath(root.Path()));
    testsupport::ProgramCopy second(StartAnalytics);
    EXPECT_FALSE(second.Running());
    EXPECT_EQ(second.Told(), std::vector<std::string>{"Программа обработки данных уже запущена на папке " +
                                                      sys::ReplaceAll(own, "/", "\\") +
                                                      ". Вторая копия программы на той же папке не запускается."});
    EXPECT_EQ(testsupport::ReadTree(sys::NativePath(root.Path())), before);

    // The workstation starts the analytics program while it runs: each has a lock of its own.
    sys::SetExecutableFolderForTests(root.Path());
    testsupport::ProgramCopy workstation([] { return wardbook::LockDataFolder(); });
    EXPECT_TRUE(workstation.Running());

    sys::SetExecutableFolderForTests(own);
    first.Kill();
    testsupport::ProgramCopy next(StartAnalytics);
    EXPECT_TRUE(next.Running()) << "a killed copy left its lock";
}

}  // namespace
