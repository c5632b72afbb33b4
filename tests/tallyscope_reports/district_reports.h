// Every outpatient report kind over a generated district, as "Создать
// документы" runs it: the district laid out once in a fresh data root,
// copies of its registry to change one thing at a time, every kind run over
// the given periods with its pages collected, and two runs compared.
//
//   DistrictReports d(SmallDistrictOptions());
//   const RunPages made = d.RunEveryKind(periods);
//   d.FreshCopy();                                   // the registry as made
//   d.ReplaceLines("7", "ambcart2.txt", shorter);    // one change on the copy
//   const RunPages changed = d.RunEveryKind(periods);
//   EXPECT_EQ(DifferingKinds(made, changed), (std::vector<std::string>{"po"}));
//
// The copy's files are hard links to the district as made: a change must
// replace a file (ReplaceLines, ReplaceBytes, Remove do), never write into it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/district.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"
#include "tests/support/data_root.h"

namespace districtrun {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The report kinds of the outpatient cards, in the tree's order.
inline const Lines& OutpatientKinds() {
    static const Lines kinds = {"cd", "pa", "pl", "ik", "po", "vp", "nl", "ll", "nz", "ii",
                                "im", "dp", "pf", "ao", "do", "in", "lg", "de", "gr"};
    return kinds;
}

// A small district: 45 cards in the patient registry, two years of documents
// up to 15 March 2024. Small enough to run every kind a dozen times in the
// sanitized build within seconds.
inline bench::DistrictOptions SmallDistrictOptions() {
    bench::DistrictOptions o;
    o.cards = 45;
    o.seed = 47;
    o.archivedPercent = 0;
    o.recycledPercent = 0;
    o.firstYear = 2022;
    o.endYear = 2024;
    o.endMonth = 3;
    o.endDay = 15;
    o.threads = 1;
    o.clear = true;
    return o;
}

// A period row of the selection editor, as typed.
struct PeriodRow {
    std::string begin, end;
};

// What one kind's run wrote: its index page without the list of what the
// run could not read, that list's items, and the page of every period row.
struct KindPages {
    std::string index;
    Lines notes;
    std::vector<std::string> periods;  // bytes, by row
};
using RunPages = std::map<std::string, KindPages>;

// The index page's lines told apart: the page as its writer made it, and
// the items of the note a run puts under the period table.
inline void SplitIndexPage(const std::string& bytes, std::string& page, Lines& notes) {
    page.clear();
    notes.clear();
    bool inNote = false;
    for (const std::string& line : sys::SplitLines(bytes)) {
        if (line.rfind("<br><b>При последнем расчете не прочитаны", 0) == 0) inNote = true;
        if (!inNote) {
            page += line + "\r\n";
            continue;
        }
        if (line.rfind("<li>", 0) == 0) notes.push_back(line.substr(4, line.size() - 9));  // without <li> and </li>
        if (line == "</ul>") inNote = false;
    }
}

// The kinds whose pages of the two runs differ in a byte (the index pages'
// notes aside), in OutpatientKinds order.
inline Lines DifferingKinds(const RunPages& a, const RunPages& b) {
    Lines differ;
    for (const std::string& code : OutpatientKinds()) {
        const auto x = a.find(code), y = b.find(code);
        if (x == a.end() || y == b.end() || x->second.index != y->second.index ||
            x->second.periods != y->second.periods)
            differ.push_back(code);
    }
    return differ;
}

// The lines of one page that differ between two runs, as "row n: - old / +
// new" texts (the page's line counts first when they differ): for the
// message of a failed comparison, and for the tests that look at which
// lines a change may touch.
struct LineChange {
    std::string before, after;
};
inline std::vector<LineChange> ChangedLines(const std::string& a, const std::string& b) {
    const Lines x = sys::SplitLines(a), y = sys::SplitLines(b);
    std::vector<LineChange> changes;
    const size_t n = std::max(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string& before = i < x.size() ? x[i] : std::string("<no line>");
        const std::string& after = i < y.size() ? y[i] : std::string("<no line>");
        if (before != after) changes.push_back({before, after});
    }
    return changes;
}

// The first few differences of a kind's pages, in UTF-8, for a message.
inline std::string DescribeDifference(const RunPages& a, const RunPages& b, const std::string& code, int most = 6) {
    std::string text;
    const KindPages& x = a.at(code);
    const KindPages& y = b.at(code);
    int told = 0;
    auto tell = [&](const std::string& where, const std::string& p, const std::string& q) {
        for (const LineChange& c : ChangedLines(p, q)) {
            if (told++ >= most) return;
            text += where + ": - " + sys::Cp1251ToUtf8(c.before.substr(0, 160)) + "\n" + std::string(where.size(), ' ') +
                    "  + " + sys::Cp1251ToUtf8(c.after.substr(0, 160)) + "\n";
        }
    };
    tell(code + " index", x.index, y.index);
    for (size_t n = 0; n < std::max(x.periods.size(), y.periods.size()); ++n)
        tell(code + " page " + std::to_string(n), n < x.periods.size() ? x.periods[n] : "",
             n < y.periods.size() ? y.periods[n] : "");
    return text;
}

class DistrictReports {
public:
    explicit DistrictReports(const bench::DistrictOptions& options) : options_(options) {
        sys::SetTestClock(sys::EncodeDate(options.endYear, options.endMonth, options.endDay) +
                          sys::EncodeTime(10, 30, 0, 0));
        sys::SetExecutableFolderForTests(root_.PathOf("stat_all\\tallyscope"));
        summary_ = bench::MakeDistrict(Native(""), options);
        // Five blocks the generated visits name often, so that the nosology
        // sections count.
        sys::TStringList{"Болезни, характеризующиеся повышенным кровяным давлением",
                         "Хронические болезни нижних дыхательных путей", "Сахарный диабет",
                         "Острые респираторные инфекции верхних дыхательных путей",
                         "Болезни пищевода, желудка и двенадцатиперстной кишки"}
            .SaveToFile(tallyscope::NosologySelectionPath());
        fs::rename(Native("Client\\Patient"), Native("Client\\Patient.made"));
        FreshCopy();
        tallyscope::CreateForms();
    }
    ~DistrictReports() {
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }
    DistrictReports(const DistrictReports&) = delete;
    DistrictReports& operator=(const DistrictReports&) = delete;

    const testsupport::DataRoot& Root() const { return root_; }
    const bench::DistrictSummary& Summary() const { return summary_; }

    // Client\Patient made again from the district as generated: every file
    // a hard link to the one made, so that the copy costs no disk.
    void FreshCopy() {
        fs::remove_all(Native("Client\\Patient"));
        fs::copy(Native("Client\\Patient.made"), Native("Client\\Patient"),
                 fs::copy_options::recursive | fs::copy_options::create_hard_links);
    }

    // The card folders of the registry, in number order.
    Lines Cards() const {
        std::vector<int> numbers;
        for (const auto& e : fs::directory_iterator(Native("Client\\Patient"))) {
            const std::string name = e.path().filename().string();
            if (e.is_directory() && !name.empty() && std::all_of(name.begin(), name.end(), ::isdigit))
                numbers.push_back(std::stoi(name));
        }
        std::sort(numbers.begin(), numbers.end());
        Lines cards;
        for (int n : numbers) cards.push_back(std::to_string(n));
        return cards;
    }

    // A file of a card folder (a path relative to it, "\" separated).
    std::string CardFile(const std::string& card, const std::string& file) const {
        return "Client\\Patient\\" + card + "\\" + file;
    }
    bool Exists(const std::string& card, const std::string& file) const { return root_.FileExists(CardFile(card, file)); }
    Lines ReadLines(const std::string& card, const std::string& file) const {
        return root_.ReadLines(CardFile(card, file));
    }
    // Changes of the copy: the file unlinked first, so the district as made keeps its own.
    void ReplaceLines(const std::string& card, const std::string& file, const Lines& lines) const {
        Remove(card, file);
        root_.WriteLines(CardFile(card, file), lines);
    }
    void ReplaceBytes(const std::string& card, const std::string& file, const std::string& bytes) const {
        Remove(card, file);
        root_.WriteFile(CardFile(card, file), bytes);
    }
    void Remove(const std::string& card, const std::string& file) const {
        fs::remove(Native(CardFile(card, file)));
    }

    // Every outpatient kind run over Periods, every row ticked, as the
    // selection editor's "Создать документы" runs it; the pages it wrote.
    RunPages RunEveryKind(const std::vector<PeriodRow>& periods) {
        RunPages pages;
        for (const std::string& code : OutpatientKinds()) pages[code] = RunKind(code, periods);
        return pages;
    }

    KindPages RunKind(const std::string& code, const std::vector<PeriodRow>& periods) {
        for (size_t n = 0; n < periods.size(); ++n) sys::DeleteFile(tallyscope::PeriodReportPagePath(code, static_cast<int>(n)));
        tallyscope::TForm2& editor = *tallyscope::Form2;
        tallyscope::ReportCode = code;
        editor.CheckListBox1.Items().Clear();
        editor.ListBox1.Items().Clear();
        editor.ListBox2.Items().Clear();
        for (const PeriodRow& p : periods) {
            editor.CheckListBox1.Items().Add(std::to_string(editor.CheckListBox1.Count() + 1));
            editor.CheckListBox1.SetChecked(editor.CheckListBox1.Count() - 1, true);
            editor.ListBox1.Items().Add(p.begin);
            editor.ListBox2.Items().Add(p.end);
        }
        const tallyscope::TReportKind* kind = tallyscope::FindKindByCode(code);
        EXPECT_NE(kind, nullptr) << code;
        if (!kind) return {};
        kind->generator();
        KindPages made;
        SplitIndexPage(sys::ReadFileBytes(tallyscope::ReportIndexPagePath(code)), made.index, made.notes);
        for (size_t n = 0; n < periods.size(); ++n) {
            const std::string path = tallyscope::PeriodReportPagePath(code, static_cast<int>(n));
            EXPECT_TRUE(sys::FileExists(path)) << code << " " << n;
            made.periods.push_back(sys::FileExists(path) ? sys::ReadFileBytes(path) : std::string());
        }
        return made;
    }

private:
    std::string Native(const std::string& relative) const {
        return sys::NativePath(relative.empty() ? root_.Path() : root_.PathOf(relative));
    }

    bench::DistrictOptions options_;
    testsupport::DataRoot root_;
    ui::HeadlessHost host_;
    bench::DistrictSummary summary_;
};

}  // namespace districtrun
