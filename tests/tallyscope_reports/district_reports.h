// Every report kind over a generated district, as the doctor runs it: the
// district laid out once in a fresh data root, copies of its registry to
// change one thing at a time, every kind run over the given periods from
// its node of the tree ("Выборка", every period ticked, "Создать
// документы") with its pages collected, and two runs compared.
//
//   DistrictReports d(SmallDistrictOptions());
//   const RunPages made = d.RunEveryKind(periods);   // the outpatient kinds
//   d.FreshCopy();                                   // the registry as made
//   d.ReplaceLines("7", "ambcart2.txt", shorter);    // one change on the copy
//   const RunPages changed = d.RunEveryKind(periods);
//   EXPECT_EQ(DifferingKinds(made, changed), (std::vector<std::string>{"po"}));
//   ExpectSamePages(made, d.RunEveryKind(periods));  // every page and table
//
// The copy's files are hard links to the district as made: a change must
// replace a file (ReplaceLines, ReplaceBytes, Remove and the data root's
// writes do), never write into it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "tallyscope/shell/main_window.h"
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

// Every kind that has a generator, the inpatient ones too, in the tree's order.
inline Lines EveryKind() {
    Lines kinds;
    for (const tallyscope::TReportKind& kind : tallyscope::ReportKindTable())
        if (kind.generator != nullptr) kinds.push_back(kind.code);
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
// run could not read, that list's items, the page of every period row, and
// its further pages (the inpatient diagnostics' full tables) by name.
struct KindPages {
    std::string index;
    Lines notes;
    std::vector<std::string> periods;  // bytes, by row
    std::map<std::string, std::string> more;
};
// What a run of several kinds wrote: each kind's pages, and the official
// forms' tables and period archives under the program's db folder, by path
// there, as the last kind left them.
struct RunPages {
    Lines kinds;  // in the order run
    std::map<std::string, KindPages> pages;
    std::map<std::string, std::string> tables;
    const KindPages& at(const std::string& code) const { return pages.at(code); }
};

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

// The kinds of either run, in the order A ran them, then those of B alone.
inline Lines KindsOfBoth(const RunPages& a, const RunPages& b) {
    Lines kinds = a.kinds;
    for (const std::string& code : b.kinds)
        if (std::find(kinds.begin(), kinds.end(), code) == kinds.end()) kinds.push_back(code);
    return kinds;
}

// The kinds whose pages of the two runs differ in a byte (the index pages'
// notes aside), or that only one run ran, in the order of KindsOfBoth.
inline Lines DifferingKinds(const RunPages& a, const RunPages& b) {
    Lines differ;
    for (const std::string& code : KindsOfBoth(a, b)) {
        const auto x = a.pages.find(code), y = b.pages.find(code);
        if (x == a.pages.end() || y == b.pages.end() || x->second.index != y->second.index ||
            x->second.periods != y->second.periods || x->second.more != y->second.more)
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

// The first few differences of a kind's pages (its index page's notes
// too), in UTF-8, for a message.
inline std::string DescribeDifference(const RunPages& a, const RunPages& b, const std::string& code, int most = 6) {
    std::string text;
    const auto xi = a.pages.find(code), yi = b.pages.find(code);
    if (xi == a.pages.end() || yi == b.pages.end()) return code + " was run once only\n";
    const KindPages& x = xi->second;
    const KindPages& y = yi->second;
    int told = 0;
    auto tell = [&](const std::string& where, const std::string& p, const std::string& q) {
        for (const LineChange& c : ChangedLines(p, q)) {
            if (told++ >= most) return;
            text += where + ": - " + sys::Cp1251ToUtf8(c.before.substr(0, 160)) + "\n" + std::string(where.size(), ' ') +
                    "  + " + sys::Cp1251ToUtf8(c.after.substr(0, 160)) + "\n";
        }
    };
    tell(code + " index", x.index, y.index);
    tell(code + " notes", sys::JoinLines(x.notes), sys::JoinLines(y.notes));
    for (size_t n = 0; n < std::max(x.periods.size(), y.periods.size()); ++n)
        tell(code + " page " + std::to_string(n), n < x.periods.size() ? x.periods[n] : "",
             n < y.periods.size() ? y.periods[n] : "");
    std::map<std::string, std::string> more = x.more;
    more.insert(y.more.begin(), y.more.end());
    for (const auto& [name, bytes] : more) {
        const auto p = x.more.find(name), q = y.more.find(name);
        tell(code + " " + name, p == x.more.end() ? "" : p->second, q == y.more.end() ? "" : q->second);
    }
    return text;
}

// Every page of Second as First has it, byte for byte, the index pages'
// notes too, and every table: what differs is named.
inline void ExpectSamePages(const RunPages& first, const RunPages& second) {
    const Lines differing = DifferingKinds(first, second);
    for (const std::string& code : KindsOfBoth(first, second)) {
        const bool differs = std::find(differing.begin(), differing.end(), code) != differing.end();
        if (differs || first.at(code).notes != second.at(code).notes)
            ADD_FAILURE() << code << " differs:\n" << DescribeDifference(first, second, code);
    }
    for (const auto& [name, bytes] : first.tables) {
        const auto it = second.tables.find(name);
        if (it == second.tables.end()) {
            ADD_FAILURE() << name << " was not written again";
        } else if (it->second != bytes) {
            const auto at = std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end());
            ADD_FAILURE() << name << " differs from byte " << (at.first - bytes.begin());
        }
    }
    for (const auto& [name, bytes] : second.tables)
        if (!first.tables.count(name)) ADD_FAILURE() << name << " is new";
}

// The card folders of the registry Client\Patient, in number order; only
// those that hold File when one is named.
inline Lines CardFolders(const testsupport::DataRoot& root, const std::string& file = {}) {
    std::vector<int> numbers;
    for (const auto& e : fs::directory_iterator(sys::NativePath(root.PathOf("Client\\Patient")))) {
        const std::string name = e.path().filename().string();
        if (e.is_directory() && !name.empty() && std::all_of(name.begin(), name.end(), ::isdigit) &&
            (file.empty() || fs::exists(e.path() / file)))
            numbers.push_back(std::stoi(name));
    }
    std::sort(numbers.begin(), numbers.end());
    Lines cards;
    for (int n : numbers) cards.push_back(std::to_string(n));
    return cards;
}

class DistrictReports {
public:
    // The district of Options, made on the day Clock shows (its last day at
    // half past ten when none is given).
    explicit DistrictReports(const bench::DistrictOptions& options, sys::TDateTime clock = 0) : options_(options) {
        sys::SetTestClock(clock != 0 ? clock
                                     : sys::EncodeDate(options.endYear, options.endMonth, options.endDay) +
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
    ui::HeadlessHost& Host() { return host_; }

    // Client\Patient made again from the district as generated: every file
    // a hard link to the one made, so that the copy costs no disk.
    void FreshCopy() {
        fs::remove_all(Native("Client\\Patient"));
        fs::copy(Native("Client\\Patient.made"), Native("Client\\Patient"),
                 fs::copy_options::recursive | fs::copy_options::create_hard_links);
    }

    // The card folders of the registry, in number order.
    Lines Cards() const { return CardFolders(root_); }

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

    // Kinds (the outpatient ones unless told) run over Periods, one after
    // the other; the pages they wrote, and the tables. The period archives
    // are removed first, so that one a run does not write is missed (the
    // live tables stay: a run writes the tables only into tables that are
    // there).
    RunPages RunEveryKind(const std::vector<PeriodRow>& periods, const Lines& kinds = OutpatientKinds()) {
        const fs::path db = Native("stat_all\\tallyscope\\db");
        if (fs::exists(db)) {
            std::vector<fs::path> archives;
            for (const auto& f : fs::recursive_directory_iterator(db)) {
                const std::string name = f.path().filename().string();
                if (f.is_regular_file() && name.size() > 5 && name.compare(name.size() - 5, 5, "_.dbf") == 0)
                    archives.push_back(f.path());
            }
            for (const fs::path& f : archives) fs::remove(f);
        }
        RunPages run;
        for (const std::string& code : kinds) {
            run.kinds.push_back(code);
            run.pages[code] = RunKind(code, periods);
        }
        if (fs::exists(db))
            for (const auto& f : fs::recursive_directory_iterator(db))
                if (f.is_regular_file()) run.tables[fs::relative(f.path(), db).generic_string()] = Bytes(f.path());
        return run;
    }

    // "Выборка" of Code from its node of the tree, every period of Periods
    // ticked, and "Создать документы"; every modal window but the selection
    // editor closes at once. The pages the run wrote: those of the kind are
    // removed first, so that one it does not write is missed.
    KindPages RunKind(const std::string& code, const std::vector<PeriodRow>& periods) {
        SCOPED_TRACE(code);
        const tallyscope::TReportKind* kind = tallyscope::FindKindByCode(code);
        EXPECT_NE(kind, nullptr);
        if (!kind) return {};
        const fs::path base = Native("Base");
        const std::string prefix = "report_" + code + "_", index = "anal_report_" + code + "_.htm";
        std::vector<fs::path> old;
        for (const auto& f : fs::directory_iterator(base)) {
            const std::string name = f.path().filename().string();
            if (name.rfind(prefix, 0) == 0 || name == index) old.push_back(f.path());
        }
        for (const fs::path& f : old) fs::remove(f);

        const std::string lists = tallyscope::ProgramFolder() + "\\Base\\" + code;
        sys::TStringList begins, ends;
        for (const PeriodRow& p : periods) {
            begins.Add(p.begin);
            ends.Add(p.end);
        }
        begins.SaveToFile(lists + "\\0.txt");
        ends.SaveToFile(lists + "\\1.txt");
        for (ui::TForm* form : ui::Application->Forms()) host_.OnEveryModal(form->ClassName(), [](ui::TForm&) {});
        host_.ClearMessages();
        host_.OnModal("TForm2", [&](ui::TForm&) {
            for (size_t row = 0; row < periods.size(); ++row)
                tallyscope::Form2->CheckListBox1.UserToggle(static_cast<int>(row));
            tallyscope::Form2->ToolButton1.UserClick();   // "Создать документы"
            tallyscope::Form2->ToolButton46.UserClick();  // "Закрыть"
        });
        const ui::TTreeNodes& items = tallyscope::Form1->TreeView1.Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items[i]->Text() == kind->treeText) tallyscope::Form1->TreeView1.UserClickNode(items[i]);
        tallyscope::Form1->ToolButton2.UserClick();  // "Выборка"
        EXPECT_EQ(host_.UnusedScripts(), std::vector<std::string>{}) << "the selection editor did not open";
        EXPECT_TRUE(host_.Errors().empty()) << sys::Cp1251ToUtf8(host_.LastMessage());

        KindPages made;
        SplitIndexPage(sys::ReadFileBytes(tallyscope::ReportIndexPagePath(code)), made.index, made.notes);
        Lines rows;
        for (size_t n = 0; n < periods.size(); ++n) {
            const std::string path = tallyscope::PeriodReportPagePath(code, static_cast<int>(n));
            EXPECT_TRUE(sys::FileExists(path)) << n;
            made.periods.push_back(sys::FileExists(path) ? sys::ReadFileBytes(path) : std::string());
            rows.push_back(prefix + std::to_string(n) + "_.htm");
        }
        for (const auto& f : fs::directory_iterator(base)) {
            const std::string name = f.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && std::find(rows.begin(), rows.end(), name) == rows.end())
                made.more[name] = Bytes(f.path());
        }
        return made;
    }

private:
    std::string Native(const std::string& relative) const {
        return sys::NativePath(relative.empty() ? root_.Path() : root_.PathOf(relative));
    }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bench::DistrictOptions options_;
    testsupport::DataRoot root_;
    ui::HeadlessHost host_;
    bench::DistrictSummary summary_;
};

}  // namespace districtrun
