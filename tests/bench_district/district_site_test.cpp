// The doctor's site built over a generated district: one row per card of
// each registry linking that card's folder, every patient on the page of
// the first letter of the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "bench/district.h"
#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/web/page_reader.h"
#include "tests/support/data_root.h"
#include "wardbook/shell/doctor_site.h"
#include "wardbook/shell/registry.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

TEST(DistrictSiteTest, EveryCardIsListedAndLinkedAndOnItsLetterPage) {
    sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
    testsupport::DataRoot root;
    const fs::path native(sys::NativePath(root.Path()));
    bench::DistrictOptions o;
    o.cards = 30;
    o.seed = 3;
    o.archivedPercent = 20;
    o.endYear = 2024;
    o.endMonth = 3;
    o.endDay = 15;
    o.clear = true;
    const bench::DistrictSummary summary = bench::MakeDistrict(native.string(), o);

    int steps = 0;
    wardbook::WriteDoctorSite([&steps] { ++steps; });
    EXPECT_EQ(steps, 4 + 2 * 33);

    struct Case {
        const char* page;
        const char* letterPrefix;
        const char* registry;
        int cards;
    };
    for (const Case& c : {Case{"main.htm", "a_", "Client/Patient", summary.patients},
                          Case{"archives.htm", "b_", "Client/Archives", summary.archived}}) {
        SCOPED_TRACE(c.page);
        const std::vector<web::Link> rows = web::ParseLinks(Bytes(native / "Base" / c.page));
        ASSERT_EQ(static_cast<int>(rows.size()), c.cards);
        std::set<std::string> linked;
        for (const web::Link& row : rows) {
            // ../Client/Patient/<folder>/index_main.htm, from Base.
            const fs::path card = (native / "Base" / sys::Trim(row.href)).lexically_normal().parent_path();
            ASSERT_TRUE(fs::exists(card / "database.txt")) << row.href;
            const std::string name = sys::SplitLines(Bytes(card / "database.txt")).at(0);
            EXPECT_NE(row.text.find(sys::Trim(name)), std::string::npos) << row.text;
            linked.insert(card.filename().string());
        }
        EXPECT_EQ(static_cast<int>(linked.size()), c.cards);

        // The letter pages together list every card whose name starts with
        // one of the 32 capitals, each on its own letter's page.
        sys::TStringList letters;
        common::AddCyrillicCapitals(letters);
        int listed = 0;
        for (int k = 0; k < 32; ++k) {
            for (const web::Link& l : web::ParseLinks(Bytes(native / "Base" / (c.letterPrefix + std::to_string(k) + ".htm")))) {
                EXPECT_EQ(l.text.compare(0, 1, letters[k]), 0) << l.text;
                ++listed;
            }
        }
        int expected = 0;
        for (const std::string& line : sys::SplitLines(Bytes(native / c.registry / "bpa.txt"))) {
            const std::string name = wardbook::IndexFields(line)[wardbook::pifName];
            if (!name.empty() && letters.IndexOf(name.substr(0, 1)) >= 0) ++expected;
        }
        EXPECT_EQ(listed, expected);
        EXPECT_GT(listed, 0);
    }
    sys::ClearTestClock();
}

}  // namespace
