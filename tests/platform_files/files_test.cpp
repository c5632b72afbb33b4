// Paths with Windows semantics, listings, line files and safe whole-file writes.
#include "platform/files/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "platform/files/journal.h"
#include "platform/text/text.h"
#include "tests/platform_files/temp_dir.h"

namespace {

using Files = TempDirTest;

// Path lookup walks the name part by part and takes each part's spelling from the disk, so one
// file is reached through different letter cases and separators. The disk under these tests must
// tell letter case apart, since Help and help are later made side by side.
TEST_F(Files, ComponentsResolveCaseInsensitivelyWithEitherSeparator) {
    MakeDir("Help/Pages");
    MakeFile("Help/Pages/Index.htm", "page");
    const std::string want = root_ + "/Help/Pages/Index.htm";
    EXPECT_EQ(sys::NativePath(root_ + "\\help\\PAGES\\index.HTM"), want);
    EXPECT_EQ(sys::NativePath(root_ + "/HELP/pages/Index.htm"), want);
    // Doubled separators of either kind count as one.
    EXPECT_EQ(sys::NativePath(root_ + "\\Help//Pages\\\\Index.htm"), want);
    // A trailing separator survives the lookup, turned into a slash.
    EXPECT_EQ(sys::NativePath(root_ + "\\help\\"), root_ + "/Help/");
    EXPECT_TRUE(sys::FileExists(root_ + "\\HELP\\pages\\INDEX.htm"));
    // FileExists is true for files only. A folder of that name gives false, and DirectoryExists is
    // the one to ask.
    EXPECT_FALSE(sys::FileExists(root_ + "\\help\\pages"));
    EXPECT_TRUE(sys::DirectoryExists(root_ + "\\help\\pages\\"));
    EXPECT_EQ(sys::ReadFileBytes(root_ + "\\help\\pages\\index.htm"), "page");
    // An exact match wins over a case-insensitive one.
    MakeDir("help");
    EXPECT_EQ(sys::NativePath(root_ + "/help"), root_ + "/help");
    // With two candidates the choice is fixed: the first in listing order.
    EXPECT_EQ(sys::NativePath(root_ + "/HELP"), root_ + "/Help");
}

// Two encodings meet here: plain literals hold Windows-1251 bytes, as the program passes them, and
// u8 literals hold the UTF-8 names found on disk. Case folding has to cover Cyrillic too, Ё
// included.
TEST_F(Files, CyrillicNamesOnDiskAreUtf8AndFoundThroughAnyCase) {
    MakeDir(U8(u8"Пациенты/Иванов Ёжик"));
    MakeFile(U8(u8"Пациенты/Иванов Ёжик/d.txt"), "x");
    const std::string path = root_ + "\\пациенты\\ИВАНОВ ёжик\\D.TXT";  // Windows-1251 here
    EXPECT_EQ(sys::NativePath(path), root_ + U8(u8"/Пациенты/Иванов Ёжик/d.txt"));
    EXPECT_TRUE(sys::FileExists(path));
    EXPECT_EQ(sys::ReadFileBytes(path), "x");
    std::vector<sys::DirEntry> list = sys::ListDir(root_ + "/ПАЦИЕНТЫ");
    ASSERT_EQ(list.size(), 1u);
    // Listed names come back in Windows-1251, ready to be joined to a program path, which is why
    // this compares with a plain literal.
    EXPECT_EQ(list[0].name, "Иванов Ёжик");
    EXPECT_TRUE(list[0].isDir);
}

// Read from one folder's descriptor, a file is what a read of its whole
// path gives: found in any letter case, none when missing or a folder.
TEST_F(Files, FilesReadBelowAFolderAreThoseOfTheirWholePaths) {
    MakeDir(U8(u8"Пациенты/12"));
    // The last part is a folder in spite of its name, so the read below finds an entry that is not
    // a file.
    MakeDir(U8(u8"Пациенты/13/database.txt"));
    MakeFile(U8(u8"Пациенты/12/database.txt"), "card");
    sys::TFolderFiles cards(root_ + "\\пациенты");
    std::string bytes;
    EXPECT_TRUE(cards.TryRead("12\\database.txt", bytes));
    EXPECT_EQ(bytes, "card");
    EXPECT_TRUE(cards.TryRead("12/DATABASE.TXT", bytes));
    EXPECT_EQ(bytes, "card");
    EXPECT_FALSE(cards.TryRead("13\\database.txt", bytes));
    EXPECT_FALSE(cards.TryRead("14\\database.txt", bytes));
    // A missing folder does not raise on construction; reads through the object just return false.
    sys::TFolderFiles none(root_ + "\\нет");
    EXPECT_FALSE(none.TryRead("12\\database.txt", bytes));
}

TEST_F(Files, MissingComponentsAreKeptAsWrittenSoNewFilesCanBeMade) {
    MakeDir(U8(u8"Пациенты"));
    // Only the first part below the root exists, so it takes its disk spelling Пациенты. The two
    // missing parts keep the caller's letters and are only converted to UTF-8.
    EXPECT_EQ(sys::NativePath(root_ + "\\пациенты\\Новая\\Карта.txt"),
              root_ + U8(u8"/Пациенты/Новая/Карта.txt"));
    // Creates both missing levels in one call, below the folder that is already there rather than
    // beside it in capitals.
    ASSERT_TRUE(sys::ForceDirectories(root_ + "\\ПАЦИЕНТЫ\\Новая\\Глубже"));
    EXPECT_TRUE(std::filesystem::is_directory(root_ + U8(u8"/Пациенты/Новая/Глубже")));
    sys::WriteFileBytes(root_ + "\\пациенты\\новая\\Карта.txt", "card");
    EXPECT_EQ(ReadNative(U8(u8"Пациенты/Новая/Карта.txt")), "card");
    // The way back from NativePath: UTF-8 from the disk becomes Windows-1251, and the slashes stay
    // as they are.
    EXPECT_EQ(sys::ProgramPathOf(root_ + U8(u8"/Пациенты")), root_ + "/Пациенты");
}

TEST_F(Files, ListingIsInCaseInsensitiveOrderOfTheWindows1251Names) {
    for (const char8_t* d : {u8"Яков", u8"beta"}) MakeDir(U8(d));
    for (const char8_t* f : {u8"альфа", u8"Ёж", u8"_u", u8"10", u8"Alpha", u8"alpha", u8"Б.txt"})
        MakeFile(U8(f), "");
    std::vector<sys::DirEntry> list = sys::ListDir(root_ + "\\");
    std::vector<std::string> names;
    for (const auto& e : list) names.push_back(e.name + (e.isDir ? "/" : ""));
    // The order follows the upper-cased Windows-1251 bytes. "_" is 0x5F, above B (0x42) but below
    // b (0x62), so "_u" comes after beta only when letters are raised to capitals. Ё is 0xA8 and А
    // is 0xC0, so Ёж precedes альфа. Folders are mixed in with files, not grouped.
    const std::vector<std::string> want = {"10",    "Alpha", "alpha",  "beta/", "_u",
                                           "Ёж",    "альфа", "Б.txt", "Яков/"};
    EXPECT_EQ(names, want);
    EXPECT_TRUE(sys::ListDir(root_ + "/nowhere").empty());
}

// CR LF in that order is one ending, while any other pairing is two. In "a\n\rb" the LF ends "a"
// and the CR ends an empty line; in "a\r\r\nb" the first CR stands alone and the second joins the
// LF. An ending at the very end of the text adds no empty line after it.
TEST_F(Files, LinesEndWithCrLfLfOrCr) {
    using V = std::vector<std::string>;
    struct Case { std::string text; V lines; };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"Иванов\r\nПетров", {"Иванов", "Петров"}},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::SplitLines(c.text), c.lines) << c.text;
    EXPECT_EQ(sys::JoinLines({}), "");
    // JoinLines puts CR LF after each line, the last one too.
    EXPECT_EQ(sys::JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    const std::string crlf = "x\r\n\r\nИванов\r\n";
    // The round trip is exact only for text whose lines all end in CR LF. "one" without an ending
    // would come back as "one\r\n".
    EXPECT_EQ(sys::JoinLines(sys::SplitLines(crlf)), crlf);
}

TEST_F(Files, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    MakeFile("d.txt", "old contents, longer than the new ones");
    // The capitals must lead to the existing d.txt; a second file named D.TXT would show in the
    // listing below. The old text is longer, so any tail left from it would show as well.
    sys::WriteFileBytes(root_ + "\\D.TXT", "new");
    EXPECT_EQ(ReadNative("d.txt"), "new");
    EXPECT_EQ(NativeNames(), std::vector<std::string>{"d.txt"});
    sys::WriteFileBytes(root_ + "/empty.txt", "");
    EXPECT_EQ(std::filesystem::file_size(root_ + "/empty.txt"), 0u);
    // A rewritten program keeps its execute bit.
    MakeFile("run", "#!/bin/sh\n");
    ::chmod((root_ + "/run").c_str(), 0755);
    sys::WriteFileBytes(root_ + "/run", "#!/bin/sh\nexit 0\n");
    EXPECT_TRUE(sys::IsExecutableFile(root_ + "/RUN"));
    EXPECT_FALSE(sys::IsExecutableFile(root_ + "/d.txt"));
    // Folders normally carry execute bits too, so the check has to look at the kind of entry and
    // not just its mode.
    EXPECT_FALSE(sys::IsExecutableFile(root_));
}

TEST_F(Files, NamesUpToTheLimitAreWrittenWhole) {
    // The temporary name is longer than the target's; a name at the limit
    // must still be written and rewritten (127 Cyrillic letters are 254 bytes on disk).
    for (const std::string& name : {std::string(127, '\xC6'), std::string(255, 'a')}) {
        const std::string path = root_ + "\\" + name;
        sys::WriteFileBytes(path, "first");
        // The second write goes over an existing file, so both creating and replacing are tried at
        // the longest name.
        sys::WriteFileBytes(path, "second");
        EXPECT_EQ(sys::ReadFileBytes(path), "second");
        EXPECT_EQ(NativeNames(), std::vector<std::string>{sys::Cp1251ToUtf8(name)});
        // Removed so that the next round's listing holds only its own name.
        ASSERT_TRUE(sys::DeleteFile(path));
    }
}

class WriteFaults : public TempDirTest {
protected:
    void TearDown() override {
        // The fault setting outlives a single test. It is cleared here, even after a failed
        // assertion, so that later tests and the folder's own cleanup do not inherit it.
        sys::testing::ClearWriteFaults();
        TempDirTest::TearDown();
    }
};

TEST_F(WriteFaults, AFailedWriteKeepsTheOldFileAndRemovesItsTemporary) {
    MakeFile("a.txt", "old a");
    MakeFile("b.txt", "old b");
    // One write passes, and those after it fail until ClearWriteFaults. So a.txt is replaced,
    // while the writes to b.txt and c.txt and the copy all raise.
    sys::testing::FailWritesAfter(1);
    sys::WriteFileBytes(root_ + "/a.txt", "new a");
    try {
        sys::WriteFileBytes(root_ + "\\B.txt", std::string(100000, 'x'));
        ADD_FAILURE() << "the write did not fail";
    } catch (const sys::EFCreateError& e) {
        // The message names the path as the caller wrote it, B.txt with its backslash, not the
        // disk spelling b.txt and not the temporary file.
        EXPECT_EQ(e.Message(), "Cannot create file \"" + root_ + "\\B.txt\"");
    }
    EXPECT_THROW(sys::CopyFileWhole(root_ + "/a.txt", root_ + "/b.txt"), sys::EFCreateError);
    EXPECT_THROW(sys::WriteFileBytes(root_ + "/c.txt", "new c"), sys::EFCreateError);
    EXPECT_EQ(ReadNative("a.txt"), "new a");
    EXPECT_EQ(ReadNative("b.txt"), "old b");
    // c.txt must not appear: a failed first write leaves no empty file under the new name.
    EXPECT_EQ(NativeNames(), (std::vector<std::string>{"a.txt", "b.txt"}));
    sys::testing::ClearWriteFaults();
    sys::CopyFileWhole(root_ + "/a.txt", root_ + "/b.txt");
    EXPECT_EQ(ReadNative("b.txt"), "new a");
}

// Files replaced together: a fault at any of the writes leaves every file as
// it was and no temporary behind; without one, all take their new texts.
TEST_F(WriteFaults, FilesReplacedTogetherChangeAllOrNone) {
    // The journal of the step lies in the data root, which holds the files.
    struct DataRootHere {
        explicit DataRootHere(const std::string& root) { sys::SetExecutableFolderForTests(root); }
        ~DataRootHere() {
            // The wait comes first, while the executable folder is still the test's root. Only
            // then does the empty string bring back the real folder.
            sys::WaitForRemovals();
            sys::SetExecutableFolderForTests("");
        }
    };
    // Held in an optional so that the test can end it early with reset(). If the test stops
    // sooner, the destructor still restores the folder.
    std::optional<DataRootHere> here(root_);
    // c.txt does not exist beforehand, so the set mixes replaced files with a new one.
    const std::vector<std::pair<std::string, std::string>> files = {
        {root_ + "\\a.txt", "new a"}, {root_ + "\\b.txt", "new b"}, {root_ + "\\c.txt", "new c"}};
    // n is the number of writes let through before the fault. With n = 2 two writes have already
    // succeeded when the next one fails, and still no target may show its new text, nor may c.txt
    // appear.
    for (int n = 0; n < 3; ++n) {
        MakeFile("a.txt", "old a");
        MakeFile("b.txt", "old b");
        sys::testing::FailWritesAfter(n);
        EXPECT_THROW(sys::ReplaceFilesTogether(files), sys::EFCreateError) << n;
        sys::testing::ClearWriteFaults();
        EXPECT_EQ(ReadNative("a.txt"), "old a") << n;
        EXPECT_EQ(ReadNative("b.txt"), "old b") << n;
        EXPECT_EQ(NativeNames(), (std::vector<std::string>{"a.txt", "b.txt"})) << n;
    }
    sys::ReplaceFilesTogether(files);
    EXPECT_EQ(ReadNative("a.txt") + ReadNative("b.txt") + ReadNative("c.txt"), "new anew bnew c");
    // The data root goes back to the real program folder, which leaves the three files outside it.
    here.reset();
    // Files outside it cannot be replaced together.
    EXPECT_THROW(sys::ReplaceFilesTogether(files), sys::EFCreateError);
}

// Runs the write as an unprivileged user in a child process when the tests
// run as root, who may write anywhere. 0: the write raised EFCreateError,
// 1: it succeeded, 2: another fault, 3: the user could not be changed.
int WriteAsUnprivilegedUser(const std::string& path, const std::string& bytes) {
    // The user is changed in a child because a process that gives up root this way cannot take it
    // back, and the remaining tests need their own rights.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first: after setuid the process would no longer be allowed to change it.
        // The child leaves through _exit, so it neither runs the test program's exit handlers nor
        // flushes output buffers copied by fork.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        int code = 2;
        try {
            sys::WriteFileBytes(path, bytes);
            code = 1;
        } catch (const sys::EFCreateError&) {
            code = 0;
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    // A failed fork or wait, or a child killed by a signal, counts as another fault, so it cannot
    // pass for the expected 0.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 2;
    return WEXITSTATUS(status);
}

TEST_F(WriteFaults, AReadOnlyFolderFailsTheWriteAndKeepsTheFile) {
    MakeDir("ro");
    MakeFile("ro/d.txt", "old");
    ::chmod(root_.c_str(), 0755);
    ::chmod((root_ + "/ro/d.txt").c_str(), 0666);  // only the folder forbids the write
    ::chmod((root_ + "/ro").c_str(), 0555);
    // The file's own mode would allow writing in place. The expected failure therefore shows that
    // a write needs to make or rename entries in the folder. Root ignores these modes, hence the
    // child process.
    if (::geteuid() == 0) {
        const int result = WriteAsUnprivilegedUser(root_ + "\\RO\\D.txt", "new");
        if (result == 3) {
            ::chmod((root_ + "/ro").c_str(), 0755);
            GTEST_SKIP() << "no unprivileged user to write as";
        }
        // Only 0 will do: 1 would mean that the write got through, 2 that it failed in some other
        // way.
        EXPECT_EQ(result, 0);
    } else {
        EXPECT_THROW(sys::WriteFileBytes(root_ + "\\RO\\D.txt", "new"), sys::EFCreateError);
    }
    ::chmod((root_ + "/ro").c_str(), 0755);
    EXPECT_EQ(ReadNative("ro/d.txt"), "old");
    EXPECT_EQ(NativeNames("ro"), std::vector<std::string>{"d.txt"});
}

TEST_F(Files, WritesThatCannotHappenRaiseAndLeaveNothing) {
    MakeDir("folder");
    // Three targets that cannot be files: an existing folder, a name below missing folders, and a
    // path that ends in a separator. The listing afterwards shows that the missing parents were
    // not made either.
    EXPECT_THROW(sys::WriteFileBytes(root_ + "/folder", "x"), sys::EFCreateError);
    EXPECT_THROW(sys::WriteFileBytes(root_ + "/no/such/d.txt", "x"), sys::EFCreateError);
    EXPECT_THROW(sys::WriteFileBytes(root_ + "/folder/", "x"), sys::EFCreateError);
    EXPECT_EQ(NativeNames(), std::vector<std::string>{"folder"});
    EXPECT_TRUE(NativeNames("folder").empty());
}

TEST_F(Files, ReadingAMissingFileOrAFolderRaisesOpenError) {
    MakeDir("folder");
    for (const std::string& path : {root_ + "\\нет.txt", root_ + "/folder", std::string()}) {
        try {
            sys::ReadFileBytes(path);
            ADD_FAILURE() << path;
        } catch (const sys::EFOpenError& e) {
            EXPECT_EQ(e.Message(), "Cannot open file \"" + path + "\"");
        }
    }
    // The length is given because the text holds a zero byte, at which a plain literal would stop.
    // The CR LF and 0xFF must come back untouched, as reading converts nothing.
    MakeFile("bin", std::string("a\0b\r\n\xFF", 6));
    EXPECT_EQ(sys::ReadFileBytes(root_ + "/bin"), std::string("a\0b\r\n\xFF", 6));
}

TEST_F(Files, FolderAndFileOperations) {
    EXPECT_TRUE(sys::CreateDir(root_ + "\\Base"));
    EXPECT_TRUE(sys::CreateDir(root_ + "\\base"));   // already there
    // CreateDir makes one level only, unlike ForceDirectories.
    EXPECT_FALSE(sys::CreateDir(root_ + "\\x\\y"));  // parent missing
    MakeFile("Base/f.txt", "1");
    // A file in the way gives false, whereas an existing folder counts as success.
    EXPECT_FALSE(sys::CreateDir(root_ + "/Base/F.TXT"));
    EXPECT_FALSE(sys::RemoveDir(root_ + "\\BASE"));  // not empty
    EXPECT_FALSE(sys::DeleteFile(root_ + "\\BASE"));
    // Renaming never overwrites, but may change only the case.
    MakeFile("Base/g.txt", "2");
    // G.TXT would be a separate name on this disk, but it matches g.txt when case is ignored, so
    // it counts as taken.
    EXPECT_FALSE(sys::RenameFile(root_ + "/base/f.txt", root_ + "/base/G.TXT"));
    // Here the only match for the new name is the source itself, so the rename goes ahead.
    EXPECT_TRUE(sys::RenameFile(root_ + "/base/f.txt", root_ + "/base/F.Txt"));
    EXPECT_EQ(NativeNames("Base"), (std::vector<std::string>{"F.Txt", "g.txt"}));
    EXPECT_TRUE(sys::RenameFile(root_ + "/base/F.TXT", root_ + "/base/Ф.txt"));
    EXPECT_EQ(ReadNative(U8(u8"Base/Ф.txt")), "1");
    EXPECT_FALSE(sys::RenameFile(root_ + "/base/none", root_ + "/base/n2"));
    EXPECT_TRUE(sys::DeleteFile(root_ + "\\base\\Ф.TXT"));
    EXPECT_TRUE(sys::DeleteFile(root_ + "\\base\\G.txt"));
    EXPECT_FALSE(sys::DeleteFile(root_ + "\\base\\G.txt"));
    // Succeeds now because both files are gone; the trailing separator does no harm.
    EXPECT_TRUE(sys::RemoveDir(root_ + "\\BASE\\"));
    EXPECT_FALSE(sys::DirectoryExists(root_ + "/Base"));
}

TEST(FileNames, PartsWithEitherSeparator) {
    struct Case { const char* path; const char* name; const char* dirWithSep; const char* dir; const char* ext; };
    const Case cases[] = {
        {"C:\\Base\\d.txt", "d.txt", "C:\\Base\\", "C:\\Base", ".txt"},
        {"/data/Base/Иванов.2007.htm", "Иванов.2007.htm", "/data/Base/", "/data/Base", ".htm"},
        {"/data\\mixed/file", "file", "/data\\mixed/", "/data\\mixed", ""},
        {"dir.v2\\file", "file", "dir.v2\\", "dir.v2", ""},
        {"name", "name", "", "", ""},
        {"/top", "top", "/", "/", ""},
        {"folder\\", "", "folder\\", "folder", ""},
        {"", "", "", "", ""},
    };
    // The last separator of either kind splits a path, so name and dirWithSep together give the
    // whole path back. The extension starts at the last dot of the name alone: "Иванов.2007.htm"
    // has ".htm", and the dot in "dir.v2\file" does not count. For "/top" the folder stays "/",
    // since dropping its separator would lose the root.
    for (const auto& c : cases) {
        EXPECT_EQ(sys::ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(sys::ExtractFilePath(c.path), c.dirWithSep) << c.path;
        EXPECT_EQ(sys::ExtractFileDir(c.path), c.dir) << c.path;
        EXPECT_EQ(sys::ExtractFileExt(c.path), c.ext) << c.path;
    }
    EXPECT_EQ(sys::ChangeFileExt("a\\b.txt", ".htm"), "a\\b.htm");
    // A name without an extension gets one added, and the dot in the folder part is left alone.
    EXPECT_EQ(sys::ChangeFileExt("a.d\\b", ".htm"), "a.d\\b.htm");
    EXPECT_EQ(sys::ChangeFileExt("b.txt", ""), "b");
    EXPECT_EQ(sys::IncludeTrailingBackslash("C:\\Base"), "C:\\Base\\");
    // The added separator suits the path: a slash here, a backslash for "C:\Base" above. A path
    // that already ends in either kind is unchanged.
    EXPECT_EQ(sys::IncludeTrailingBackslash("/data/Base"), "/data/Base/");
    EXPECT_EQ(sys::IncludeTrailingBackslash("/data/Base\\"), "/data/Base\\");
    EXPECT_EQ(sys::ExcludeTrailingBackslash("/data/Base/"), "/data/Base");
    EXPECT_EQ(sys::ExcludeTrailingBackslash("C:\\Base\\"), "C:\\Base");
    EXPECT_EQ(sys::ExcludeTrailingBackslash("/"), "/");
}

TEST(ExecutableFolder, ComesFromTheRunningProgramUnlessATestSetsIt) {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    ASSERT_GT(n, 0);
    // readlink writes no closing zero byte, so the string is built from the returned length.
    std::string exe(buf, static_cast<size_t>(n));
    const std::string real = sys::ProgramPathOf(exe.substr(0, exe.rfind('/')));
    EXPECT_EQ(sys::ExecutableFolder(), real);
    sys::SetExecutableFolderForTests("/tmp/root/");
    // The trailing slash of the folder that was set is dropped, so callers add their own
    // separator.
    EXPECT_EQ(sys::ExecutableFolder(), "/tmp/root");
    sys::SetExecutableFolderForTests("");
    EXPECT_EQ(sys::ExecutableFolder(), real);
}

}  // namespace
