// The shell through the host, and a real detached start of a program with an
// argument vector.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/headless_host.h"
#include "temp_folder.h"

namespace {

// The host records the calls and starts nothing itself, so the test can tell by the verb what was
// decided for each file.
TEST(WebShell, OpensThroughTheHostAndRunsExecutables) {
    TempFolder dir;
    ui::HeadlessHost host;
    std::string page = dir.Path() + "\\index.htm";
    std::string program = dir.Path() + "\\tallyscope";
    sys::WriteFileBytes(page, "<htm></htm>");
    sys::WriteFileBytes(program, "#!/bin/sh\n");
    // The program needs its execute permission here to be run and not opened.
    std::filesystem::permissions(sys::NativePath(program), std::filesystem::perms::owner_all);

    EXPECT_TRUE(shell::ShellOpen(page));
    EXPECT_TRUE(shell::ShellOpen(program));  // an executable is started, not opened
    EXPECT_TRUE(shell::ShellPrint(page));
    // The host now reports failure; the call is recorded all the same, which makes four.
    host.ShellResult = false;
    EXPECT_FALSE(shell::ShellOpen("http://example.org/"));
    ASSERT_EQ(host.ShellCalls().size(), 4u);
    EXPECT_EQ(host.ShellCalls()[1].verb, "run");
    EXPECT_EQ(host.ShellCalls()[1].target, program);
    EXPECT_EQ(host.ShellCalls()[2].verb, "print");
    // Only openings are listed, the failed one included; the run and the print are not.
    EXPECT_EQ(host.OpenedFiles(), (std::vector<std::string>{page, "http://example.org/"}));
}

TEST(WebShell, DocumentsWithAnExecuteBitAreOpenedNotRun) {
    // Files brought over on a Windows disk all carry the execute bit.
    TempFolder dir;
    ui::HeadlessHost host;
    const std::string page = dir.Path() + "\\index_main.htm";
    const std::string manual = dir.Path() + "\\Руководство ВОП.doc";
    const std::string program = dir.Path() + "\\prog";
    sys::WriteFileBytes(page, "<htm></htm>");
    sys::WriteFileBytes(manual, "\xD0\xCF\x11\xE0");
    // The length 6 counts 7F, E, L, F, 02 and 01. The literal is split because the E would
    // otherwise be read as part of \x7F.
    sys::WriteFileBytes(program, std::string("\x7F" "ELF\x02\x01", 6));
    // All three files get the same permissions, so the execute bit alone cannot tell the program
    // from the documents.
    for (const std::string& f : {page, manual, program})
        std::filesystem::permissions(sys::NativePath(f), std::filesystem::perms::owner_all);
    EXPECT_FALSE(shell::IsProgramFile(page));
    EXPECT_TRUE(shell::IsProgramFile(program));
    // A folder made by mkdtemp has the owner's execute bit too, and still is no program.
    EXPECT_FALSE(shell::IsProgramFile(dir.Path()));
    shell::ShellOpen(page);
    shell::ShellOpen(manual);
    shell::ShellOpen(program);
    ASSERT_EQ(host.ShellCalls().size(), 3u);
    EXPECT_EQ(host.OpenedFiles(), (std::vector<std::string>{page, manual}));
    EXPECT_EQ(host.ShellCalls()[2].verb, "run");
}

TEST(WebShell, SpawnPassesArgumentsWithoutAShell) {
    TempFolder dir;
    // Blanks and a ";" stay inside one argument: no shell ever sees them.
    std::string odd = dir.Path() + "/a b; touch injected $(touch injected)";
    ASSERT_TRUE(shell::SpawnDetached("/usr/bin/touch", {odd}));
    // The start is detached, so the file may appear after the call returns: up to 200 waits of 10
    // ms, about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(odd); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(odd));
    EXPECT_FALSE(std::filesystem::exists("injected"));
    // Exactly one entry shows that the odd name stayed whole.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    // A program that cannot be started is reported by the call itself.
    EXPECT_FALSE(shell::SpawnDetached(dir.Path() + "/missing-program", {}));
}

}  // namespace
