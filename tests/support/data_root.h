// A fresh data root for one test: a temporary folder holding a copy of the
// installed data folder (Windows-1251 files, as make-dist lays them out),
// set as the program folder for the test's run and removed afterwards. The
// settings data root is reset to the program folder as well. The file
// layer's syncs are skipped from then on (announced, not made): a test kills
// programs but never cuts the power.
//
//   testsupport::DataRoot root;                  // copy of WB_DIST_DIR
//   testsupport::DataRoot bare{testsupport::kBare};  // an empty folder
//   root.WriteFile("Base\\glob.txt", "1\r\n0\r\n");
//
// Relative paths may use "\" or "/" and are Windows-1251, like every path of
// the system; the file layer turns them into UTF-8 names on disk.
#pragma once

#include <string>
#include <vector>

#ifdef WB_DIST_DIR
#define WB_TESTSUPPORT_DIST_DIR WB_DIST_DIR
#else
#define WB_TESTSUPPORT_DIST_DIR ""
#endif

namespace testsupport {

struct BareTag {};
inline constexpr BareTag kBare{};

class DataRoot {
public:
    // Copies distDir (a native path) into a new temporary folder. Throws
    // std::runtime_error, naming the command that lays it out, when distDir
    // is not an installed data folder.
    explicit DataRoot(const std::string& distDir = WB_TESTSUPPORT_DIST_DIR);
    explicit DataRoot(BareTag);
    ~DataRoot();
    DataRoot(const DataRoot&) = delete;
    DataRoot& operator=(const DataRoot&) = delete;

    // The root as a program path, without a trailing separator.
    const std::string& Path() const { return path_; }
    // Path() + "\" + relative.
    std::string PathOf(const std::string& relative) const;

    bool FileExists(const std::string& relative) const;
    bool DirectoryExists(const std::string& relative) const;
    // Raw bytes, nothing converted; missing folders are made.
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    std::string ReadFile(const std::string& relative) const;
    // Every line followed by CR LF / the lines of a file (CR LF, LF or CR).
    void WriteLines(const std::string& relative, const std::vector<std::string>& lines) const;
    std::vector<std::string> ReadLines(const std::string& relative) const;

private:
    void MakeTemporaryFolder();
    std::string path_;
};

}  // namespace testsupport
