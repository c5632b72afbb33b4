// What the inpatient report tests read of a written page: its text between
// two markers without the markup, and the golden copies of the pages.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/text/text.h"

namespace pages {

// The text from From up to To, tags dropped, line ends and runs of blanks
// made one blank; "(not found)" when a marker is missing.
inline std::string Text(const std::string& page, const std::string& from, const std::string& to) {
    const size_t a = page.find(from);
    const size_t b = a == std::string::npos ? a : page.find(to, a + from.size());
    if (a == std::string::npos || b == std::string::npos) return "(not found)";
    std::string out;
    bool tag = false;
    for (char c : page.substr(a, b - a)) {
        if (c == '<') {
            tag = true;
        } else if (c == '>') {
            tag = false;
            out += ' ';
        } else if (!tag) {
            out += c == '\r' || c == '\n' ? ' ' : c;
        }
    }
    std::string squeezed;
    for (char c : out)
        if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    return squeezed;
}

// The golden page tests/tallyscope_inpatient/golden/<name> (UTF-8, one line
// a line) as the program writes it: Windows-1251, CR LF after every line.
inline std::string Golden(const std::string& name) {
    std::ifstream file(std::string(WB_SOURCE_DIR) + "/tests/tallyscope_inpatient/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << "no golden page " << name;
    return sys::JoinLines(sys::SplitLines(sys::Utf8ToCp1251(text.str())));
}

// Compares a written page with its golden copy; with WB_WRITE_GOLDEN set in
// the environment the copy is written from the page instead (to review it
// by eye before it is committed).
inline void ExpectGolden(const std::string& page, const std::string& name) {
    if (std::getenv("WB_WRITE_GOLDEN")) {
        std::ofstream(std::string(WB_SOURCE_DIR) + "/tests/tallyscope_inpatient/golden/" + name, std::ios::binary)
            << sys::Cp1251ToUtf8(sys::ReplaceAll(page, "\r\n", "\n"));
        return;
    }
    EXPECT_EQ(page, Golden(name)) << name;
}

}  // namespace pages
