// A temporary folder with a Cyrillic name for table files, and helpers to
// look at the files from outside the table layer.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/db/aliases.h"
#include "platform/db/table.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"

namespace dbtest {

class TableFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/wb-db-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        top_ = tmpl;
        // The folder name is Windows-1251 inside the program and UTF-8 on disk.
        root_ = sys::ProgramPathOf(top_) + "\\База";
        ASSERT_TRUE(sys::ForceDirectories(root_));
        sys::SetTestClock(sys::EncodeDate(2007, 5, 14));
        db::Aliases().Clear();
    }
    void TearDown() override {
        db::Aliases().Clear();
        sys::ClearTestClock();
        std::error_code ec;
        std::filesystem::remove_all(top_, ec);
    }

    std::string Path(const std::string& name) const { return root_ + "\\" + name; }
    std::string Native(const std::string& name) const { return sys::NativePath(Path(name)); }
    std::string Bytes(const std::string& name) const { return sys::ReadFileBytes(Path(name)); }
    // Entries of the folder on disk, to see that no temporary file is left.
    std::vector<std::string> Listing() const {
        std::vector<std::string> out;
        for (const auto& e : sys::ListDir(root_)) out.push_back(e.name);
        return out;
    }

    // Runs the independent dBase reader over a table file.
    std::string ReadWithDbfread(const std::string& name) const {
        std::string cmd = std::string("'") + WB_DBF_PYTHON + "' '" + WB_DBF_READER + "' '" + Native(name) + "' 2>&1";
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return "popen failed";
        std::string out;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        int rc = ::pclose(p);
        if (rc != 0) out += "\n[exit " + std::to_string(rc) + "]";
        return out;
    }

    std::string top_;   // native
    std::string root_;  // program path
};

inline unsigned Le32(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
           static_cast<unsigned char>(b[at + 2]) << 16 | static_cast<unsigned>(static_cast<unsigned char>(b[at + 3])) << 24;
}

}  // namespace dbtest
