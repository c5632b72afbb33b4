// A scratch folder under /tmp, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/wb-files-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root_, ec);
    }
    // Native (UTF-8) helpers that do not go through the code under test.
    static std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
    void MakeDir(const std::string& rel) { std::filesystem::create_directories(root_ + "/" + rel); }
    void MakeFile(const std::string& rel, const std::string& bytes) {
        std::ofstream(root_ + "/" + rel, std::ios::binary) << bytes;
    }
    std::string ReadNative(const std::string& rel) {
        std::ifstream in(root_ + "/" + rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every entry name of a native folder, hidden ones included.
    std::vector<std::string> NativeNames(const std::string& rel = "") {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root_ + "/" + rel))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string root_;  // ASCII, so it is the same in both encodings
};
