// The two programs end to end over a generated district, as a doctor's
// period goes: cards taken into work and the workspace closed on each (its
// pages, the 44 index files and the day's list written), then every report
// kind the analytics program has a generator for, over two periods, from
// the tree, "Выборка" and "Создать документы"; at the end the doctor's site
// links the reports. Every page is written and linked from its kind's index
// page, every link of the pages leads to a file that is there, every dBase
// table reads back through python3-dbfread, nothing is raised and every
// message is Russian.
//
// By hand on a bigger district (written under /tmp inside the test's data
// root and removed with it), from the release tree:
//   WB_SYSTEM_CARDS=2000 build/rel/tests/system/test_system --gtest_filter='WholeSystem.*'
// WB_SYSTEM_FIRST_YEAR (default 2024) is the first year of documents and
// WB_SYSTEM_SAMPLE the number of cards closed (default: one in a hundred,
// at least four). Each phase's time is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bench/district.h"
#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "platform/web/page_reader.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/support/data_root.h"
#include "tests/system/system_checks.h"
#include "wardbook/forms.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/workspace_form.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::string Bytes(const fs::path& file) {
    std::string bytes;
    sys::TryReadFileBytes(sys::ProgramPathOf(file.string()), bytes);
    return bytes;
}

int LineCount(const fs::path& file) { return static_cast<int>(sys::SplitLines(Bytes(file)).size()); }

// The names a page's anchors carry.
std::set<std::string> Anchors(const std::string& html) {
    static const std::regex name("<a[^>]*\\bname=\"?([^\" >]+)", std::regex::icase);
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), name); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// The files (and anchors) the links of a page lead to that stay on this
// machine; with Check, each must be there unless Excused says it may not be
// yet.
using Excuse = std::function<bool(const fs::path& target)>;
std::set<fs::path> Linked(const fs::path& page, bool check, const Excuse& excused = {},
                          const std::set<std::string>& openAnchors = {}) {
    std::set<fs::path> linked;
    std::map<fs::path, std::set<std::string>> anchors;  // of each page linked
    const std::string html = Bytes(page);
    for (const web::Link& link : web::ParseLinks(html)) {
        const std::string href = sys::Trim(link.href);
        if (href.empty() || href.find(':') != std::string::npos) continue;  // mailto:, http: and the like
        const size_t hash = href.find('#');
        const std::string file = href.substr(0, hash);
        const fs::path target =
            file.empty() ? page : (page.parent_path() / sys::Cp1251ToUtf8(sys::ReplaceAll(file, "\\", "/"))).lexically_normal();
        linked.insert(target);
        if (!check || (excused && !fs::exists(target) && excused(target))) continue;
        EXPECT_TRUE(fs::is_regular_file(target)) << page << " links " << sys::Cp1251ToUtf8(href) << ", which is not there";
        if (hash != std::string::npos && hash + 1 < href.size() && fs::is_regular_file(target) &&
            !(file.empty() && openAnchors.count(href.substr(hash + 1)))) {
            auto names = anchors.find(target);
            if (names == anchors.end()) names = anchors.emplace(target, Anchors(target == page ? html : Bytes(target))).first;
            EXPECT_EQ(names->second.count(href.substr(hash + 1)), 1u)
                << page << " links the anchor " << sys::Cp1251ToUtf8(href) << ", which its page lacks";
        }
    }
    return linked;
}
std::set<fs::path> CheckLinks(const fs::path& page, const Excuse& excused = {},
                              const std::set<std::string>& openAnchors = {}) {
    return Linked(page, true, excused, openAnchors);
}

// Sections a kind's period page links but does not hold, as the program is
// specified: the diagnostics summary's list names seven analyses whose
// contents are still open.
const std::map<std::string, std::set<std::string>> kOpenSections = {
    {"nl", {"pont3", "pont8", "pont9", "pont10", "pont11", "pont12", "pont13"}},
};

// An entry's view page within its card: <year>/<type>/dnevnic_<entry>_.htm.
const std::regex& EntryViewPage() {
    static const std::regex view("^(\\d+)/(\\d+)/dnevnic_(\\d+)_\\.htm$");
    return view;
}

// The entries of each document type a card folder holds (those with a date).
std::map<int, int> EntriesByType(const fs::path& card) {
    std::map<int, int> count;
    std::error_code ec;
    for (const auto& year : fs::directory_iterator(card, ec)) {
        if (!year.is_directory()) continue;
        for (int t = 0; t < wardbook::kIndexedTypes; ++t)
            for (const auto& entry : fs::directory_iterator(year.path() / std::to_string(t), ec))
                if (fs::exists(entry.path() / "date.txt")) ++count[t];
    }
    return count;
}

class WholeSystem : public ::testing::Test {
protected:
    void SetUp() override { sys::SetTestClock(sys::EncodeDate(2025, 4, 10) + sys::EncodeTime(10, 30, 0, 0)); }
    void TearDown() override {
        ui::Application->FreeForms();
        sys::ClearTestClock();
        std::printf("[ times    ] %s\n", times_.c_str());
        for (const std::string& text : std::set<std::string>(told_.begin(), told_.end()))
            std::printf("[ told     ] %s\n", sys::Cp1251ToUtf8(text).c_str());
    }

    // Runs a user's action; its messages are checked and kept.
    void Act(const std::string& what, const std::function<void()>& action) {
        host_->ClearMessages();
        try {
            action();
        } catch (const ui::ETestScriptError& e) {
            ADD_FAILURE() << what << ": " << e.what();
        }
        for (const ui::HeadlessHost::Message& m : host_->Messages()) {
            EXPECT_FALSE(m.fromException) << what << " raised: " << sys::Cp1251ToUtf8(m.exceptionMessage);
            EXPECT_TRUE(systemtest::IsForTheDoctor(m.text)) << what << " showed: " << sys::Cp1251ToUtf8(m.text);
            told_.push_back(m.text);
        }
    }
    // A fresh host on which every modal form of the program closes at once
    // unless the test scripts it: a run that needs one then misses its
    // pages, which the checks name.
    void NewHost() {
        host_.reset();
        host_.emplace();
        for (ui::TForm* form : ui::Application->Forms()) host_->OnEveryModal(form->ClassName(), [](ui::TForm&) {});
    }
    void Time(const std::string& phase, Clock::time_point since) {
        char line[160];
        std::snprintf(line, sizeof line, "%s%s %.2f s", times_.empty() ? "" : ", ", phase.c_str(), Seconds(since));
        times_ += line;
    }

    std::optional<ui::HeadlessHost> host_{std::in_place};
    testsupport::DataRoot root;
    std::vector<std::string> told_;
    std::string times_;
};

TEST_F(WholeSystem, ADistrictsCardsClosedThenEveryReportOverTwoPeriods) {
    const auto start = Clock::now();
    const fs::path native = sys::NativePath(root.Path());
    bench::DistrictOptions o;
    o.cards = Setting("WB_SYSTEM_CARDS", 36);
    o.firstYear = Setting("WB_SYSTEM_FIRST_YEAR", 2024);
    o.endYear = 2025;
    o.endMonth = 4;
    o.endDay = 10;
    o.clear = true;
    auto phase = Clock::now();
    const bench::DistrictSummary district = bench::MakeDistrict(native.string(), o);
    Time(std::to_string(o.cards) + " cards (" + std::to_string(district.files) + " files) written", phase);
    ASSERT_GT(district.patients, 3);

    // ---- the workstation: a sample of cards taken into work and closed
    phase = Clock::now();
    wardbook::CreateForms();
    NewHost();
    using wardbook::Form1;
    using wardbook::Form4;
    Act("Открыть", [] { Form1->ToolButton12.UserClick(); });
    const int rows = Form1->CheckListBox1.Count();
    ASSERT_EQ(rows, district.patients);
    const int sample = std::min(rows, Setting("WB_SYSTEM_SAMPLE", std::max(4, rows / 100)));
    std::vector<std::string> closed;
    for (int k = 0; k < sample; ++k) {
        const int row = k * rows / sample;
        SCOPED_TRACE("row " + std::to_string(row));
        bool shown = false;
        host_->OnModal("TForm4", [&](ui::TForm&) {
            shown = true;
            Form4->ToolButton1.UserClick();  // "Закрыть": the close sequence
        });
        Act("Редактировать", [&] {
            Form1->CheckListBox1.UserClickItem(row);
            Form1->ToolButton2.UserClick();
        });
        ASSERT_TRUE(shown) << "the workspace did not open";
        const std::string folder = Form1->ListBox10.Items()[row];
        closed.push_back(folder);

        // What the close wrote into the working copy of that card.
        const fs::path copy = native / "Basehtm";
        for (const char* page : {"index_main.htm", "menu.htm", "top.htm", "Dnevnic.htm", "talon.htm", "napr_all.htm",
                                 "epi_all.htm", "stacionar.htm", "analitic.htm"})
            EXPECT_TRUE(fs::is_regular_file(copy / page)) << page;
        // Each entry of the summary pages is linked to its view page, which
        // the entry's save writes (the generated entries were never saved):
        // its entry must be there.
        for (const char* page : {"Dnevnic.htm", "talon.htm", "napr_all.htm", "epi_all.htm", "stacionar.htm"})
            for (const fs::path& target : Linked(copy / page, false)) {
                const std::string relative = fs::relative(target, copy).generic_string();
                std::smatch m;
                if (std::regex_match(relative, m, EntryViewPage()))
                    EXPECT_TRUE(fs::exists(copy / m[1].str() / m[2].str() / m[3].str() / "date.txt")) << page << ": " << relative;
                else
                    EXPECT_TRUE(fs::is_regular_file(target)) << page << " links " << relative << ", which is not there";
            }
        const std::map<int, int> entries = EntriesByType(copy);
        for (int t = 0; t < wardbook::kIndexedTypes; ++t) {
            const auto n = entries.count(t) ? entries.at(t) : 0;
            EXPECT_EQ(LineCount(copy / wardbook::DateIndexName(t)), n) << wardbook::DateIndexName(t);
            EXPECT_EQ(LineCount(copy / wardbook::DatePathIndexName(t)), n) << wardbook::DatePathIndexName(t);
        }
        for (int t = 0; t < wardbook::kNextVisitTypes; ++t)
            EXPECT_EQ(LineCount(copy / wardbook::NextVisitIndexName(t)), LineCount(copy / wardbook::NextVisitPathIndexName(t)))
                << wardbook::NextVisitIndexName(t);
        EXPECT_NE(Bytes(native / "Base" / "aujour.txt").find(folder), std::string::npos)
            << "the day's list lacks card " << folder;
    }
    // "Обновить" takes the last card's pages into its registry folder too.
    Act("Обновить", [] { Form1->ToolButton13.UserClick(); });
    for (const std::string& folder : closed) {
        const fs::path card = native / "Client" / "Patient" / folder;
        EXPECT_TRUE(fs::is_regular_file(card / "index_main.htm")) << folder;
        EXPECT_TRUE(fs::is_regular_file(card / wardbook::DateIndexName(0))) << folder;
    }
    ui::Application->FreeForms();
    Time(std::to_string(sample) + " cards closed", phase);
    // A card's own pages are written by its first close: a report may link
    // those of a generated card never closed, whose folder must be there.
    // An entry's view page is written by the entry's save, which the
    // generated entries never had: a link to one needs its entry there.
    const Excuse notYetClosed = [&](const fs::path& target) {
        const fs::path relative = fs::relative(target, native);
        auto part = relative.begin();
        if (part == relative.end() || *part != "Client" || ++part == relative.end()) return false;
        const fs::path registry = *part;
        if (++part == relative.end()) return false;
        const std::string folder = part->string();
        const fs::path card = native / "Client" / registry / folder;
        std::smatch m;
        const std::string inCard = fs::relative(target, card).generic_string();
        if (std::regex_match(inCard, m, EntryViewPage())) return fs::exists(card / m[1].str() / m[2].str() / m[3].str() / "date.txt");
        const bool wasClosed = registry == "Patient" && std::find(closed.begin(), closed.end(), folder) != closed.end();
        return !wasClosed && fs::is_regular_file(card / "database.txt");
    };

    // ---- the analytics program: every kind with a generator, two periods
    phase = Clock::now();
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    tallyscope::CreateForms();
    NewHost();
    // The doctor's choice of nosologies, which the nosology and visit-kind
    // reports count by.
    sys::TStringList{"Болезни, характеризующиеся повышенным кровяным давлением", "Сахарный диабет",
                     "Хронические болезни нижних дыхательных путей"}
        .SaveToFile(tallyscope::NosologySelectionPath());
    std::vector<std::string> run;
    std::map<std::string, fs::path> indexes;
    for (const tallyscope::TReportKind& kind : tallyscope::ReportKindTable()) {
        if (kind.generator == nullptr) continue;
        const std::string code = kind.code;
        SCOPED_TRACE(code);
        const auto each = Clock::now();
        const std::string lists = tallyscope::ProgramFolder() + "\\Base\\" + code;
        sys::TStringList{"01.01.24", "01.01.25"}.SaveToFile(lists + "\\0.txt");
        sys::TStringList{"31.12.24", "31.03.25"}.SaveToFile(lists + "\\1.txt");
        host_->OnModal("TForm2", [](ui::TForm&) {
            tallyscope::Form2->CheckListBox1.UserToggle(0);
            tallyscope::Form2->CheckListBox1.UserToggle(1);
            tallyscope::Form2->ToolButton1.UserClick();   // "Создать документы"
            tallyscope::Form2->ToolButton46.UserClick();  // "Закрыть"
        });
        Act(std::string("Выборка: ") + kind.treeText, [&] {
            const ui::TTreeNodes& items = tallyscope::Form1->TreeView1.Items();
            for (int i = 0; i < items.Count(); ++i)
                if (items[i]->Text() == kind.treeText) tallyscope::Form1->TreeView1.UserClickNode(items[i]);
            tallyscope::Form1->ToolButton2.UserClick();
        });
        EXPECT_EQ(host_->UnusedScripts(), std::vector<std::string>{}) << "the selection editor did not open";

        // The index page links both periods' pages; every link of the
        // pages leads somewhere.
        const fs::path index = sys::NativePath(tallyscope::ReportIndexPagePath(code));
        ASSERT_TRUE(fs::is_regular_file(index));
        const std::set<fs::path> linked = CheckLinks(index, notYetClosed);
        for (int n = 0; n < 2; ++n) {
            const fs::path page = sys::NativePath(tallyscope::PeriodReportPagePath(code, n));
            EXPECT_TRUE(fs::is_regular_file(page)) << page;
            EXPECT_EQ(linked.count(page), 1u) << index << " does not link " << page;
            const auto open = kOpenSections.find(code);
            if (fs::is_regular_file(page))
                CheckLinks(page, notYetClosed, open == kOpenSections.end() ? std::set<std::string>{} : open->second);
        }
        run.push_back(code);
        indexes[code] = index;
        Time(code, each);
    }
    EXPECT_GE(run.size(), 16u);

    // Every table of the official forms and every period archive reads back
    // in another dBase reader.
    std::vector<std::string> tables;
    for (const auto& f : fs::recursive_directory_iterator(sys::NativePath(tallyscope::ProgramFolder() + "\\db")))
        if (f.is_regular_file() && sys::UpperCase(f.path().extension().string()) == ".DBF") tables.push_back(f.path());
    EXPECT_GE(tables.size(), 7u + 2 * 7u) << "the live tables and both periods' archives";
    EXPECT_EQ(systemtest::ReadWithDbfread(tables), "") << "python3-dbfread could not read every table";
    ui::Application->FreeForms();
    sys::SetExecutableFolderForTests(root.Path());
    Time("reports", phase);

    // ---- the doctor's site: its analytics page's links to the kinds run
    // lead to the index pages written (kinds not run yet are linked too:
    // their pages come with their first run).
    phase = Clock::now();
    wardbook::CreateForms();
    NewHost();
    Act("Создать Web узел", [] { Form1->ToolButton4.UserClick(); });
    int reached = 0;
    for (const fs::path& target : Linked(native / "Base" / "analitic.htm", false))
        for (const auto& [code, index] : indexes)
            if (target == index) {
                EXPECT_TRUE(fs::is_regular_file(target)) << target;
                ++reached;
            }
    EXPECT_GT(reached, 0) << "the site's analytics page links no report run";
    Time("site", phase);
    Time("whole run", start);
}

}  // namespace
