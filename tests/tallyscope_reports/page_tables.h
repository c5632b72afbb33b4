// Reading the tables of a written report page back in the tests, the texts
// their cells are expected to hold, and the comparison of a page with its
// golden copy beside the tests.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "district_fixture.h"
#include "platform/text/text.h"

namespace pagetables {

using fixture::Lines;
using Row = std::vector<std::string>;
using Table = std::vector<Row>;

// The body rows of the bordered table that follows line At: each row the
// contents of its cells (the lines between a cell's opening and "</td>",
// joined).
inline Table TableAt(const Lines& page, size_t at, size_t* end = nullptr) {
    Table rows;
    size_t i = at;
    while (i < page.size() && page[i].find("<table") == std::string::npos) ++i;
    bool head = true;
    for (++i; i < page.size() && page[i].rfind("</table>", 0) != 0; ++i) {
        if (page[i].rfind("<tr", 0) != 0) continue;
        Row row;
        for (++i; i < page.size() && page[i] != "</tr>"; ++i) {
            if (page[i].rfind("<td", 0) != 0) continue;
            std::string content;
            for (++i; i < page.size() && page[i] != "</td>"; ++i) content += page[i];
            row.push_back(content);
        }
        if (!head) rows.push_back(row);
        head = false;
    }
    if (end) *end = i;
    return rows;
}

inline size_t LineOf(const Lines& page, const std::string& line) {
    const auto it = std::find(page.begin(), page.end(), line);
    EXPECT_NE(it, page.end()) << line;
    return static_cast<size_t>(it - page.begin());
}

// The table right after the heading line.
inline Table Section(const Lines& page, const std::string& heading) { return TableAt(page, LineOf(page, heading)); }

inline std::string B(const std::string& s) { return "<b>" + s + "</b>"; }
inline std::string Card(const std::string& folder, const std::string& name) {
    return "<a href=\"../Client/Patient/" + folder + "/index_main.htm\" target=\"_blank\"><b>" + name + "</b></a>";
}
inline std::string Linked(const std::string& anchor, int n) {
    return "<a href=\"#" + anchor + "\"><b>" + std::to_string(n) + "</b></a>";
}

// A row of the nosology count table: number, title, the six bands, their sum.
inline Row NosologyRow(int n, const std::string& title, std::array<int, 6> bands) {
    Row row{B(std::to_string(n)), B(title)};
    int sum = 0;
    for (int b : bands) {
        row.push_back(B(std::to_string(b)));
        sum += b;
    }
    row.push_back(B(std::to_string(sum)));
    return row;
}

// A row of the census of visits and services, per band: visits,
// vaccinations, analyses, studies, procedures, consultations, ambulance
// calls, of these sent to hospital.
inline Row CensusRow(int band, const std::string& label, const std::array<int, 8>& v) {
    Row row{B("0" + std::to_string(band + 1)), B(label)};
    for (int x : v) row.push_back(B(std::to_string(x)));
    return row;
}

// Page (Windows-1251) line by line as golden/<Name> holds it (UTF-8);
// WB_WRITE_GOLDEN set writes the golden copy instead.
inline void ExpectGolden(const std::string& page, const std::string& name) {
    const std::string text = sys::Cp1251ToUtf8(page);
    const std::string golden = std::string(WB_GOLDEN_DIR) + "/" + name;
    if (std::getenv("WB_WRITE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << text;
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> got = sys::SplitLines(text), want = sys::SplitLines(expected);
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
    EXPECT_NE(text.find("\r\n"), std::string::npos);  // lines end in CR LF
}

}  // namespace pagetables
