/*
 * Gives a test its own program folder on disk and points the file and settings layers at it while
 * the object lives. One constructor checks the installed folder and copies it into a new temporary
 * one, the other leaves the new one empty. The paths they set are shared by the whole process and
 * reset by the destructor, so only one root should be alive at a time. Reading and writing go
 * through PathOf, which keeps the names in a test relative to the root.
 */
#include "tests/support/data_root.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// The two programs' executables stand in the installed folder as empty files
// with the same mode: tests see where they lie without copying megabytes.
bool IsProgramExecutable(const fs::path& relative) {
    // The whole relative path must match; a file called tallyscope in another folder is copied in
    // full.
    return relative == fs::path("wardbook") || relative == fs::path("stat_all/tallyscope/tallyscope");
}

void CopyInstalledTree(const fs::path& from, const fs::path& to) {
    // The iterator gives a folder before what lies in it, so the target folder exists when its
    // files are copied.
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), from);
        const fs::path target = to / relative;
        if (it->is_directory()) {
            fs::create_directories(target);
        } else if (IsProgramExecutable(relative)) {
            fs::create_directories(target.parent_path());
            { std::ofstream touch(target); }
            // The mode is set once the stream is closed; one without write permission would have
            // kept it from opening.
            fs::permissions(target, fs::status(it->path()).permissions());
        } else {
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

DataRoot::DataRoot(const std::string& distDir) {
    std::error_code ec;
    // The empty name is caught first: joined with "Base" it would look in the current folder and
    // might find one there.
    if (distDir.empty() || !fs::is_directory(fs::path(distDir) / "Base", ec)) {
        throw std::runtime_error(
            "No installed data folder at \"" + distDir +
            "\"; lay it out with: scripts/make-dist install build/testdata <build dir> --fresh");
    }
    MakeTemporaryFolder();
    try {
        CopyInstalledTree(distDir, path_);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the half-made copy is removed
        // here. The error code keeps a failed removal from replacing the first exception.
        fs::remove_all(path_, ec);
        throw;
    }
    sys::SetExecutableFolderForTests(path_);
    common::SetInstallationDataRoot("");
}

DataRoot::DataRoot(BareTag) {
    MakeTemporaryFolder();
    sys::SetExecutableFolderForTests(path_);
    common::SetInstallationDataRoot("");
}

DataRoot::~DataRoot() {
    // Removals still under way are waited for before the paths are reset and the folder is
    // deleted.
    sys::WaitForRemovals();
    sys::SetExecutableFolderForTests("");
    common::SetInstallationDataRoot("");
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void DataRoot::MakeTemporaryFolder() {
    // A test kills programs but never cuts the power: the syncs would only
    // make it wait for the disk.
    sys::testing::SetSyncsSkipped(true);
    std::string pattern = (fs::temp_directory_path() / "wb-root-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in this buffer, so pattern is the real folder
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make a temporary folder from " + pattern);
    }
    // The temporary folder's name is ASCII, so the native path is also the
    // program path.
    path_ = pattern;
}

std::string DataRoot::PathOf(const std::string& relative) const {
    return path_ + "\\" + relative;
}

bool DataRoot::FileExists(const std::string& relative) const {
    return sys::FileExists(PathOf(relative));
}

bool DataRoot::DirectoryExists(const std::string& relative) const {
    return sys::DirectoryExists(PathOf(relative));
}

void DataRoot::WriteFile(const std::string& relative, const std::string& bytes) const {
    const std::string path = PathOf(relative);
    // The folders come first, so a test can write "Base\new\a.txt" into a bare root.
    sys::ForceDirectories(sys::ExtractFileDir(path));
    sys::WriteFileBytes(path, bytes);
}

std::string DataRoot::ReadFile(const std::string& relative) const {
    return sys::ReadFileBytes(PathOf(relative));
}

void DataRoot::WriteLines(const std::string& relative, const std::vector<std::string>& lines) const {
    WriteFile(relative, sys::JoinLines(lines));
}

std::vector<std::string> DataRoot::ReadLines(const std::string& relative) const {
    return sys::SplitLines(ReadFile(relative));
}

}  // namespace testsupport
