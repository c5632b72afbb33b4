// run-bench: the walks that grow with the district, timed over synthetic
// districts of 2,000 and 10,000 cards, each beside its own floor measured on
// the same machine in the same run: the files that walk reads (or copies),
// read (or copied) once with plain system calls.
//
//   run-bench [--cards=2000,10000] [--districts=/tmp/wardbook-bench]
//             [--installed=DIR] [--fresh] [--seed=N] [--first-year=YYYY] [benchmark flags]
//   run-bench --rebuild-only=ROOT     the registry rebuilds once (for /usr/bin/time -v)
//   run-bench --site-only=ROOT        the doctor's site built once (for /usr/bin/time -v)
//
// A district is generated on first use under --districts (a copy of the
// installed folder with the cards written into it) and kept for later runs;
// --fresh writes it again.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/district.h"
#include "common/folders.h"
#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/files/string_list.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tallyscope/inpatient/complications_report.h"
#include "tallyscope/inpatient/diagnostics_report.h"
#include "tallyscope/inpatient/surgery_report.h"
#include "tallyscope/reports/children_and_risk_report.h"
#include "tallyscope/reports/completeness_report.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/diary_report.h"
#include "tallyscope/reports/form1_counting.h"
#include "tallyscope/reports/form1_page.h"
#include "tallyscope/reports/form1_tables.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/icd_codes.h"
#include "tallyscope/reports/passport_count.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/reports/table_archives.h"
#include "tallyscope/reports/visit_kind_report.h"
#include "tallyscope/shell/create_forms.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"
#include "tallyscope/shell/walked_run.h"
#include "wardbook/documents/appointment_plan.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/patient_search.h"
#include "wardbook/editors/icd_picker.h"
#include "wardbook/pages/complication_pages.h"
#include "wardbook/pages/operation_pages.h"
#include "wardbook/pages/preop_epicrisis_pages.h"
#include "wardbook/pages/visit_pages.h"
#include "wardbook/shell/checkout.h"
#include "wardbook/shell/doctor_site.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/registry.h"
#include "wardbook/shell/summary_pages.h"

#ifndef WB_DIST_DIR
#define WB_DIST_DIR ""
#endif

namespace {

namespace fs = std::filesystem;

struct Settings {
    std::vector<int> cards{2000, 10000};
    std::string districts = "/tmp/wardbook-bench";
    std::string installed = WB_DIST_DIR;
    std::uint64_t seed = 1;
    bool fresh = false;
    int firstYear = 0;  // 0: the generator's first year of documents
    std::string rebuildOnly;
    std::string siteOnly;
};

struct District {
    int cards = 0;
    std::string root;  // native path
    bench::DistrictOptions options;
    bench::DistrictSummary summary;
};

// ---- the district ------------------------------------------------------------

// The installed folder without the two programs' executables.
void CopyInstalled(const fs::path& from, const fs::path& to) {
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path target = to / fs::relative(it->path(), from);
        if (it->is_directory()) {
            fs::create_directories(target);
        } else if (it->is_regular_file() &&
                   (fs::status(it->path()).permissions() & fs::perms::owner_exec) == fs::perms::none) {
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

District Prepare(const Settings& s, int cards) {
    District d;
    d.cards = cards;
    d.root = s.districts + "/district-" + std::to_string(cards) + "-seed" + std::to_string(s.seed);
    // Fewer years of documents take less disk; such a district is kept apart.
    if (s.firstYear) d.root += "-from" + std::to_string(s.firstYear);
    bench::DistrictOptions stamped;
    bench::DistrictSummary summary;
    if (!s.fresh && bench::ReadDistrictStamp(d.root, stamped, summary) && stamped.cards == cards &&
        stamped.seed == s.seed && (!s.firstYear || stamped.firstYear == s.firstYear)) {
        d.options = stamped;
        d.summary = summary;
        std::printf("Using the district of %d cards in %s (made earlier; --fresh writes it again)\n", cards,
                    d.root.c_str());
        return d;
    }
    std::error_code ec;
    if (s.installed.empty() || !fs::is_directory(fs::path(s.installed) / "Base", ec))
        throw std::runtime_error("no installed data folder at \"" + s.installed +
                                 "\"; lay it out with scripts/make-dist and pass --installed=DIR");
    if (fs::exists(d.root, ec)) {
        std::printf("Removing the old district in %s ...\n", d.root.c_str());
        std::fflush(stdout);
        fs::remove_all(d.root, ec);
    }
    CopyInstalled(s.installed, d.root);
    d.options.cards = cards;
    d.options.seed = s.seed;
    if (s.firstYear) d.options.firstYear = s.firstYear;
    d.options.clear = true;  // the installed folder's sample card goes
    std::printf("Writing a district of %d cards into %s ...\n", cards, d.root.c_str());
    std::fflush(stdout);
    d.summary = bench::MakeDistrict(d.root, d.options);
    bench::ReadDistrictStamp(d.root, d.options, d.summary);
    std::printf("  %lld entries (%lld visits), %lld files, %.0f MB in %.1f s\n", d.summary.entries,
                d.summary.visits, d.summary.files, static_cast<double>(d.summary.bytes) / 1e6, d.summary.seconds);
    return d;
}

std::string ProgramPath(const std::string& native) { return sys::ProgramPathOf(native); }

void UseRoot(const District& d) {
    sys::SetExecutableFolderForTests(ProgramPath(d.root));
    common::SetInstallationDataRoot("");
}

// ---- floors: the same files, read or copied once --------------------------

// Reads a native file whole; its size, 0 when it cannot be opened.
long long ReadWhole(const std::string& native, std::vector<char>& buffer) {
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    long long total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n <= 0) break;
        total += n;
    }
    ::close(fd);
    return total;
}

// The names of a native folder's entries, folders or files.
std::vector<std::string> ListNative(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0))) continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::lstat((folder + "/" + e->d_name).c_str(), &st) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if ((type == DT_DIR) == folders) names.push_back(e->d_name);
    }
    ::closedir(dir);
    return names;
}

// The registry rebuild's floor: the registry listed and each card's
// database.txt read once (only the first card for the box of the new card).
long long ReadRegistrySummaries(const std::string& registry, bool firstOnly, std::vector<char>& buffer) {
    std::vector<std::string> cards = ListNative(registry, true);
    cards.erase(std::remove(cards.begin(), cards.end(), "image"), cards.end());
    if (firstOnly && !cards.empty()) cards = {*std::min_element(cards.begin(), cards.end())};
    long long bytes = 0;
    for (const std::string& card : cards) bytes += ReadWhole(registry + "/" + card + "/database.txt", buffer);
    return bytes;
}

// Copies a native tree with plain reads and writes: the check-out's floor.
void CopyTreeOnce(const std::string& from, const std::string& to, std::vector<char>& buffer) {
    ::mkdir(to.c_str(), 0777);
    for (const std::string& dir : ListNative(from, true)) CopyTreeOnce(from + "/" + dir, to + "/" + dir, buffer);
    for (const std::string& file : ListNative(from, false)) {
        const int in = ::open((from + "/" + file).c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) continue;
        const int out = ::open((to + "/" + file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        for (ssize_t n; out >= 0 && (n = ::read(in, buffer.data(), buffer.size())) > 0;)
            if (::write(out, buffer.data(), static_cast<size_t>(n)) != n) break;
        if (out >= 0) ::close(out);
        ::close(in);
    }
}

// ---- floors that write what a walk writes, once -------------------------------

// A file a walk wrote whole, as the file layer's trace saw it: its native
// path, its bytes after the walk and whether the walk synced it.
struct WrittenFile {
    std::string native, bytes;
    bool durable = false;
};

std::mutex g_traceMutex;
std::vector<std::pair<std::string, std::string>>* g_traced = nullptr;

void TraceStep(const char* step, const std::string& native) {
    std::lock_guard<std::mutex> lock(g_traceMutex);
    if (g_traced) g_traced->emplace_back(step, native);
}

// The target a temporary of the file layer stands for: it is written as
// ".<name>.<12 hex digits>.tmp" beside it. "" for any other name.
std::string TargetOfTemporary(const std::string& temp) {
    const size_t slash = temp.rfind('/');
    const std::string name = temp.substr(slash + 1);
    if (name.size() < 19 || name[0] != '.' || name.compare(name.size() - 4, 4, ".tmp") != 0) return {};
    return temp.substr(0, slash + 1) + name.substr(1, name.size() - 18);
}

// The files a walk writes whole, each once, found by running it once with
// the file layer's trace on.
template <class Walk>
std::vector<WrittenFile> FilesWrittenBy(Walk walk) {
    std::vector<std::pair<std::string, std::string>> steps;
    {
        std::lock_guard<std::mutex> lock(g_traceMutex);
        g_traced = &steps;
    }
    sys::testing::SetFileStepTrace(TraceStep);
    struct Off {
        ~Off() {
            sys::testing::SetFileStepTrace(nullptr);
            std::lock_guard<std::mutex> lock(g_traceMutex);
            g_traced = nullptr;
        }
    } off;
    walk();
    std::set<std::string> synced;
    std::map<std::string, size_t> at;
    std::vector<WrittenFile> files;
    for (const auto& [step, path] : steps) {
        if (step == "sync") synced.insert(path);
        if (step != "rename") continue;
        const std::string target = TargetOfTemporary(path);
        if (target.empty()) continue;
        const bool durable = synced.count(path) > 0;
        const auto [it, added] = at.emplace(target, files.size());
        if (added) files.push_back({target, {}, durable});
        else files[it->second].durable = files[it->second].durable || durable;
    }
    for (WrittenFile& f : files) {
        std::ifstream in(f.native, std::ios::binary);
        f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Each file written once as a durable write must be at the least: beside
// its target, synced when the walk synced it (and syncs are made), renamed
// into place; then the folders of the synced ones synced, once each. The
// same bytes go into the same files, so the district does not change.
long long WriteOnce(const std::vector<WrittenFile>& files, bool syncs) {
    long long bytes = 0;
    std::set<std::string> folders;
    for (const WrittenFile& f : files) {
        const std::string temp = f.native + ".floor";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) continue;
        const ssize_t n = ::write(fd, f.bytes.data(), f.bytes.size());
        if (n > 0) bytes += n;
        if (syncs && f.durable) ::fdatasync(fd);
        ::close(fd);
        if (::rename(temp.c_str(), f.native.c_str()) != 0) ::unlink(temp.c_str());
        if (syncs && f.durable) folders.insert(f.native.substr(0, f.native.rfind('/')));
    }
    for (const std::string& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        ::fsync(fd);
        ::close(fd);
    }
    return bytes;
}

// Another program writing 1 GB to the district's disk, again and again,
// while this lives, as a program copying a file does: its writes wait in
// the file cache for the kernel to write them back. Those unwritten changes
// of somebody else's are what a save must not wait for. It starts once the
// writer is under way.
class BusyDisk {
public:
    explicit BusyDisk(const std::string& folder) : path_(folder + "/busy-disk.bin") {
        std::vector<char> block(1 << 20, 'x');
        pid_ = ::fork();
        if (pid_ == 0) {
            // The child only writes: nothing of the parent's threads is used.
            for (;;) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
                if (fd < 0) ::_exit(1);
                for (int i = 0; i < 1024; ++i)
                    if (::write(fd, block.data(), block.size()) < 0) ::_exit(1);
                ::close(fd);
            }
        }
        for (struct stat st; pid_ > 0;) {
            if (::stat(path_.c_str(), &st) == 0 && st.st_size >= (256 << 20)) break;
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~BusyDisk() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::unlink(path_.c_str());
    }
    bool Running() const { return pid_ > 0; }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

private:
    std::string path_;
    pid_t pid_ = -1;
};

// ---- the walks ---------------------------------------------------------------

// Runs one walk; a fault ends the benchmark with its message instead of the run.
template <class Walk>
bool Guard(benchmark::State& state, Walk walk) {
    try {
        walk();
        return true;
    } catch (const std::exception& e) {
        state.SkipWithError(sys::Cp1251ToUtf8(e.what()).c_str());
        return false;
    }
}

// Each registry tab's rebuild, as the main window runs it.
void RebuildTab(int tab) {
    if (tab == 0) {
        wardbook::RebuildRegistry(wardbook::PatientRegistry(), false);
        wardbook::RebuildRegistry(wardbook::ArchiveRegistry(), false);
    } else if (tab == 1) {
        wardbook::RebuildRegistry(wardbook::RecycleRegistry(), false);
    } else {
        wardbook::RebuildRegistry(wardbook::BoxRegistry(), true);
    }
}

void BM_RegistryRebuild(benchmark::State& state, const District* d, int tab) {
    UseRoot(*d);
    if (!Guard(state, [&] { RebuildTab(tab); })) return;  // warm-up: the cards' summaries in the cache
    for (auto _ : state) {
        if (!Guard(state, [&] { RebuildTab(tab); })) break;
    }
}

int ActiveLine() {
    sys::TStringList lines;
    lines.LoadFromFile(wardbook::RegistryFile(wardbook::PatientRegistry()));
    return wardbook::FindActiveLine(lines);
}

// One switch of the working copy per iteration, back and forth between the
// two largest cards of the district.
// The file layer's syncs skipped for one row: the step as it was before its
// writes were made durable, to see what the syncs cost.
struct SyncsSkipped {
    explicit SyncsSkipped(bool skipped) : on(skipped) {
        if (on) sys::testing::SetSyncsSkipped(true);
    }
    ~SyncsSkipped() {
        if (on) sys::testing::SetSyncsSkipped(false);
    }
    bool on;
};

void BM_Checkout(benchmark::State& state, const District* d, bool durable, bool busy = false) {
    const SyncsSkipped skipped(!durable);
    UseRoot(*d);
    const std::string root = ProgramPath(d->root);
    int active = ActiveLine();
    // A run stopped halfway through a switch must not leave a district that
    // the next run takes for whole: the stamp is away while switches run.
    const fs::path stampPath = fs::path(d->root) / "district.txt";
    std::ifstream stampFile(stampPath, std::ios::binary);
    const std::string stamp((std::istreambuf_iterator<char>(stampFile)), std::istreambuf_iterator<char>());
    stampFile.close();
    std::error_code ec;
    fs::remove(stampPath, ec);
    // A switch that failed may have left the two cards half copied: the
    // stamp stays away and the next run writes the district again.
    bool whole = true;
    struct PutBack {
        const fs::path& path;
        const std::string& bytes;
        const bool& whole;
        ~PutBack() {
            if (whole) std::ofstream(path, std::ios::binary) << bytes;
        }
    } putBack{stampPath, stamp, whole};
    std::optional<BusyDisk> writer;
    if (busy && !writer.emplace(d->root).Running()) {
        state.SkipWithError("the program writing to the disk did not start");
        return;
    }
    for (auto _ : state) {
        const int chosen = active == d->summary.activeLine ? d->summary.secondLine : d->summary.activeLine;
        if (!Guard(state, [&] { wardbook::SwitchWorkingCopy(root, root + "\\Basehtm", active, chosen); })) {
            whole = false;
            break;
        }
        active = chosen;
        // What the switch set aside is removed on a thread of its own while
        // the doctor works; as the floor's clean-up, it is not timed.
        state.PauseTiming();
        sys::WaitForRemovals();
        state.ResumeTiming();
    }
}

// The year of the working copy with the most ambulatory visits.
std::string BusiestYear(int& entries) {
    sys::TStringList years;
    wardbook::AddYearTexts(years);
    std::string best;
    entries = 0;
    for (const std::string& year : years) {
        const int n = wardbook::EntryCount(year, wardbook::dtAmbulatoryVisit);
        if (n > entries) {
            entries = n;
            best = year;
        }
    }
    return best;
}

sys::TStringList Specialists() {
    sys::TStringList list;
    const std::string path = common::ProgramFolder() + "\\Base\\spec_1.txt";
    if (sys::FileExists(path)) list.LoadFromFile(path);
    return list;
}

void BM_VisitViews(benchmark::State& state, const District* d) {
    UseRoot(*d);
    int entries = 0;
    const std::string year = BusiestYear(entries);
    const sys::TStringList specialists = Specialists();
    if (!Guard(state, [&] { wardbook::WriteVisitViewsOf(year, wardbook::dtAmbulatoryVisit, specialists, 0); }))
        return;  // warm-up
    for (auto _ : state) {
        if (!Guard(state, [&] { wardbook::WriteVisitViewsOf(year, wardbook::dtAmbulatoryVisit, specialists, 0); }))
            break;
    }
    state.counters["pages"] = entries;
}

void BM_VisitEditPage(benchmark::State& state, const District* d) {
    UseRoot(*d);
    int entries = 0;
    const std::string year = BusiestYear(entries);
    const sys::TStringList specialists = Specialists();
    for (auto _ : state) {
        if (!Guard(state, [&] {
                wardbook::WriteVisitEditPageOf(year, wardbook::dtAmbulatoryVisit, entries - 1, specialists, 0);
            }))
            break;
    }
}

// What the visit holder's save button writes for the last visit of the
// busiest year: its record, the view pages of that year and its edit page.
void SaveVisit(const std::string& year, int entry, const sys::TStringList& specialists) {
    sys::TSyncGroup once;  // as the holder's save syncs its files: once, at the end
    const std::string record = wardbook::EntryRecordPath(year, wardbook::dtAmbulatoryVisit, entry);
    sys::TStringList lines;
    lines.LoadFromFile(record);
    lines.SaveToFile(record);
    wardbook::WriteVisitViewsOf(year, wardbook::dtAmbulatoryVisit, specialists, 0);
    wardbook::WriteVisitEditPageOf(year, wardbook::dtAmbulatoryVisit, entry, specialists, 0);
}

void BM_VisitSave(benchmark::State& state, const District* d, bool durable, bool busy = false) {
    const SyncsSkipped skipped(!durable);
    UseRoot(*d);
    int entries = 0;
    const std::string year = BusiestYear(entries);
    const sys::TStringList specialists = Specialists();
    if (!Guard(state, [&] { SaveVisit(year, entries - 1, specialists); })) return;  // warm-up
    std::optional<BusyDisk> writer;
    if (busy && !writer.emplace(d->root).Running()) {
        state.SkipWithError("the program writing to the disk did not start");
        return;
    }
    for (auto _ : state) {
        if (!Guard(state, [&] { SaveVisit(year, entries - 1, specialists); })) break;
    }
    state.counters["pages"] = entries;
}

// ---- the workspace's close ---------------------------------------------------

// The floor of the close: every file of the working copy (the busiest card)
// read once.
// Every file of a native tree read once; the number of files.
long long ReadTreeOnce(const std::string& folder, std::vector<char>& buffer) {
    long long files = 0;
    for (const std::string& dir : ListNative(folder, true)) files += ReadTreeOnce(folder + "/" + dir, buffer);
    for (const std::string& file : ListNative(folder, false)) {
        ReadWhole(folder + "/" + file, buffer);
        ++files;
    }
    return files;
}


// What the workspace's "Закрыть" writes: the summary pages, the operation
// pages, the index files and the day list.
void CloseSequence() {
    sys::TSyncGroup once;  // as the close syncs its files: their folders together at the end
    wardbook::TCardStoreReads card(wardbook::WorkingFolder());  // the store read once for every page
    wardbook::WriteVisitsSummaryPage(card);
    wardbook::WriteCardsSummaryPage(card);
    wardbook::WriteDirectionsSummaryPage(card);
    wardbook::WriteEpicrisesSummaryPage(card);
    wardbook::WriteDischargesSummaryPage(card);
    wardbook::WriteAnalyticsSummaryPage(card);
    wardbook::WriteOperationListPage();
    wardbook::WriteComplicationViews();
    wardbook::WriteOperationViews();
    wardbook::WritePreopEpicrisisViews();
    wardbook::WriteDocumentIndexFiles(card);
    wardbook::RecordWorkedCard(wardbook::ActiveCardFolderName());
}

// The day list as the start leaves it while a close row runs, put back as
// it was afterwards.
class DayListOfTheStart {
public:
    explicit DayListOfTheStart(const District& d)
        : list_(fs::path(d.root) / "Base" / "aujour.txt"), page_(fs::path(d.root) / "Base" / "aujour.htm") {
        std::error_code ec;
        hadList_ = fs::exists(list_, ec);
        hadPage_ = fs::exists(page_, ec);
        if (hadList_) listBytes_ = BytesOf(list_);
        if (hadPage_) pageBytes_ = BytesOf(page_);
        std::ofstream(list_, std::ios::binary) << sys::DateToStr(sys::Date()) << "\r\n";
    }
    ~DayListOfTheStart() {
        std::error_code ec;
        if (hadList_) std::ofstream(list_, std::ios::binary) << listBytes_;
        else fs::remove(list_, ec);
        if (hadPage_) std::ofstream(page_, std::ios::binary) << pageBytes_;
        else fs::remove(page_, ec);
    }
    DayListOfTheStart(const DayListOfTheStart&) = delete;
    DayListOfTheStart& operator=(const DayListOfTheStart&) = delete;

private:
    static std::string BytesOf(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    fs::path list_, page_;
    bool hadList_ = false, hadPage_ = false;
    std::string listBytes_, pageBytes_;
};

void BM_CloseSequence(benchmark::State& state, const District* d) {
    UseRoot(*d);
    const DayListOfTheStart dayList(*d);
    if (!Guard(state, CloseSequence)) return;  // warm-up: the pages and indexes as a close leaves them
    for (auto _ : state)
        if (!Guard(state, CloseSequence)) break;
}

// The close's floor: every file of the working copy read once, and what a
// close writes (after one has left the pages and indexes as they stay)
// written once, synced as the close syncs it.
void BM_CloseFloor(benchmark::State& state, const District* d) {
    UseRoot(*d);
    std::vector<WrittenFile> written;
    {
        const DayListOfTheStart dayList(*d);
        if (!Guard(state, [&] {
                CloseSequence();
                written = FilesWrittenBy(CloseSequence);
            }))
            return;
    }
    std::vector<char> buffer(1 << 16);
    long long files = 0;
    auto floor = [&] {
        files = ReadTreeOnce(d->root + "/Basehtm", buffer);
        return WriteOnce(written, true);
    };
    {
        const DayListOfTheStart dayList(*d);
        floor();  // warm
        for (auto _ : state) benchmark::DoNotOptimize(floor());
    }
    state.counters["files"] = static_cast<double>(files);
    state.counters["written"] = static_cast<double>(written.size());
}

// Counted reads of whole files, for floors that read many.
struct ReadTotals {
    long long files = 0, bytes = 0;
};

// One file read whole; false when it cannot be opened.
bool ReadWhole(const std::string& path, std::vector<char>& buffer, ReadTotals& totals) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    totals.bytes += ReadWhole(path, buffer);
    ++totals.files;
    return true;
}

// ---- the walks over all patients: the search and the day's plan --------------

// The patient folders of the district (native paths), in any order.
std::vector<std::string> PatientFolders(const District& d) {
    std::vector<std::string> folders;
    for (const auto& e : fs::directory_iterator(fs::path(d.root) / "Client" / "Patient"))
        if (e.is_directory()) folders.push_back(e.path().string());
    return folders;
}

// The district's last day less a week: a day of documents and of planned visits.
sys::TDateTime DayOfDistrict(const District& d) {
    return sys::EncodeDate(d.options.endYear, d.options.endMonth, d.options.endDay) - 7;
}

// The search a doctor makes for one day: every document kind. Few patients
// have a document on it, so nearly every index file is read to its end.
wardbook::TPatientSearch DocumentSearchOfOneDay(const District& d) {
    wardbook::TPatientSearch search;
    for (const wardbook::TSearchKindRow& row : wardbook::DocumentSearchRows()) search.types.push_back(row.type);
    search.begin = search.end = DayOfDistrict(d);
    return search;
}

// The progress the walks report, counted so that the run shows the bar moved.
struct CountedSteps : wardbook::TProgress {
    long long steps = 0;
    void Step() override { ++steps; }
};

// A floor over the patient folders: what readFolder reads of each folder,
// once per run, after one untimed pass so that it reads from the file cache
// as the walk beside it does.
template <class ReadFolder>
void TimeFolderFloor(benchmark::State& state, const District& d, ReadFolder readFolder) {
    const std::vector<std::string> folders = PatientFolders(d);
    std::vector<char> buffer(1 << 16);
    ReadTotals totals;
    const auto readAll = [&] {
        totals = {};
        for (const std::string& folder : folders) readFolder(folder, buffer, totals);
    };
    readAll();
    for (auto _ : state) {
        readAll();
        benchmark::DoNotOptimize(totals.bytes);
    }
    state.counters["files"] = static_cast<double>(totals.files);
}

// Floor of the search: the index files it reads, every one whole, once.
void BM_SearchFloor(benchmark::State& state, const District* d) {
    const wardbook::TPatientSearch search = DocumentSearchOfOneDay(*d);
    TimeFolderFloor(state, *d, [&](const std::string& folder, std::vector<char>& buffer, ReadTotals& totals) {
        for (int t : search.types) ReadWhole(folder + "/db_" + std::to_string(t) + "_.txt", buffer, totals);
    });
}

void BM_Search(benchmark::State& state, const District* d) {
    UseRoot(*d);
    const wardbook::TPatientSearch search = DocumentSearchOfOneDay(*d);
    std::size_t found = 0;
    CountedSteps progress;
    wardbook::TSkippedLines warm;
    if (!Guard(state, [&] { wardbook::SearchPatients(search, warm, progress); })) return;
    for (auto _ : state) {
        if (!Guard(state, [&] {
                wardbook::TSkippedLines skipped;
                progress.steps = 0;
                found = wardbook::SearchPatients(search, skipped, progress).size();
            }))
            break;
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["bar_steps"] = static_cast<double>(progress.steps);
}

// Floor of the plan: the next-visit index files it reads, whole, once.
void BM_PlanIndexFloor(benchmark::State& state, const District* d) {
    TimeFolderFloor(state, *d, [](const std::string& folder, std::vector<char>& buffer, ReadTotals& totals) {
        for (int t = 0; t < 4; ++t) {
            ReadWhole(folder + "/bd_" + std::to_string(t) + "_.txt", buffer, totals);
            ReadWhole(folder + "/b_d_" + std::to_string(t) + "_.txt", buffer, totals);
        }
    });
}

// The plan also opens the record of every visit those files list: the
// index files, the cards and those records read once.
void BM_PlanFilesFloor(benchmark::State& state, const District* d) {
    TimeFolderFloor(state, *d, [](const std::string& folder, std::vector<char>& buffer, ReadTotals& totals) {
        ReadWhole(folder + "/ambcart.txt", buffer, totals);
        for (int t = 0; t < 4; ++t) {
            ReadWhole(folder + "/bd_" + std::to_string(t) + "_.txt", buffer, totals);
            std::ifstream file(folder + "/b_d_" + std::to_string(t) + "_.txt", std::ios::binary);
            ++totals.files;
            std::string line;
            while (std::getline(file, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                std::replace(line.begin(), line.end(), '\\', '/');
                ReadWhole(folder + "/" + line + "/d.txt", buffer, totals);
            }
        }
    });
}

// The plan's page, as it is written.
std::string PlanPage(sys::TDateTime day, const wardbook::TAppointmentPlan& plan) {
    sys::TStringList page;
    wardbook::AddAppointmentPlanPage(page, day, plan);
    return page.Text();
}

void BM_Plan(benchmark::State& state, const District* d) {
    UseRoot(*d);
    const sys::TDateTime day = DayOfDistrict(*d);
    std::size_t planned = 0;
    CountedSteps progress;
    // The plan by the index's dates must be the plan of every record the
    // index lists, page for page: the district's indexes are its records'.
    wardbook::TSkippedLines warm, everyRecord;
    std::string byIndex, byRecords;
    if (!Guard(state, [&] {
            byIndex = PlanPage(day, wardbook::CollectAppointmentPlan(day, warm, progress));
            byRecords = PlanPage(day, wardbook::CollectAppointmentPlan(day, everyRecord, progress,
                                                                        wardbook::TPlanRead::everyRecord));
        }))
        return;
    if (byIndex != byRecords || warm.Count() != everyRecord.Count()) {
        state.SkipWithError("the plan by the index's dates is not the plan of every record");
        return;
    }
    for (auto _ : state) {
        if (!Guard(state, [&] {
                wardbook::TSkippedLines skipped;
                progress.steps = 0;
                const wardbook::TAppointmentPlan plan = wardbook::CollectAppointmentPlan(day, skipped, progress);
                wardbook::WriteAppointmentPlanPage(day, plan);
                planned = plan[0].size() + plan[1].size() + plan[2].size() + plan[3].size();
            }))
            break;
    }
    state.counters["planned"] = static_cast<double>(planned);
    state.counters["bar_steps"] = static_cast<double>(progress.steps);
}

// ---- the ICD-10 picker's search ----------------------------------------------

// The letter of the installed code tree with the most entries.
std::string LargestIcdLetter() {
    std::string best;
    int most = -1;
    for (char c = 'A'; c <= 'Z'; ++c) {
        wardbook::TIcdLetter data;
        if (wardbook::ReadIcdLetter(std::string(1, c), data) && data.texts.Count() > most) {
            most = data.texts.Count();
            best = std::string(1, c);
        }
    }
    if (best.empty()) throw std::runtime_error("no ICD-10 tree in Base\\mkb");
    return best;
}

// The picker as the search row uses it: the installed letter with the
// most entries chosen and every level of its tree opened, the last code
// typed into the search box.
void PrepareIcdPicker(wardbook::TForm16& picker) {
    const std::string letter = LargestIcdLetter();
    picker.ListBox1.SetItemIndex(picker.ListBox1.Items().IndexOf(letter));
    picker.ListBox1Click();
    for (int level = 0; level < 2; ++level) {
        std::vector<ui::TTreeNode*> nodes;
        for (ui::TTreeNode* n = picker.TreeView1.Items().GetFirstNode(); n; n = n->GetNext())
            if (n->Level() == level) nodes.push_back(n);
        for (ui::TTreeNode* n : nodes) {
            picker.TreeView1.SetSelected(n);
            picker.TreeView1Click();
        }
    }
    ui::TTreeNode* last = picker.TreeView1.Items().GetFirstNode();
    for (ui::TTreeNode* n = last; n; n = n->GetNext()) last = n;
    std::string code, name;
    wardbook::SplitDiagnosis(last->Text(), code, name);
    picker.Edit1.SetText(code);
}

// The floor of the search: the letter's three files read once and the page
// the search writes written once.
void BM_IcdFloor(benchmark::State& state, const District* d) {
    UseRoot(*d);
    const std::string letter = LargestIcdLetter();
    std::vector<WrittenFile> written;
    {
        ui::HeadlessHost host;
        wardbook::TForm16 picker;
        if (!Guard(state, [&] {
                PrepareIcdPicker(picker);
                written = FilesWrittenBy([&] { picker.Edit1KeyUp(); });
            }))
            return;
    }
    for (auto _ : state) {
        wardbook::TIcdLetter data;
        if (!Guard(state, [&] { wardbook::ReadIcdLetter(letter, data); })) break;
        benchmark::DoNotOptimize(data.texts.Count() + WriteOnce(written, true));
    }
    state.counters["written"] = static_cast<double>(written.size());
}

// The search box's key release over the letter's whole tree, every level
// opened: the last code found, shown and its page written.
void BM_IcdSearch(benchmark::State& state, const District* d) {
    UseRoot(*d);
    ui::HeadlessHost host;
    wardbook::TForm16 picker;
    if (!Guard(state, [&] { PrepareIcdPicker(picker); })) return;
    for (auto _ : state) {
        if (!Guard(state, [&] { picker.Edit1KeyUp(); })) break;
    }
    state.counters["nodes"] = picker.TreeView1.Items().Count();
}

// The rebuild's floor: each registry's file (which holds the active flag
// the rebuild keeps), its listing and its cards' summaries read once.
void BM_RegistryFloor(benchmark::State& state, const District* d, int tab) {
    std::vector<char> buffer(1 << 16);
    const auto registry = [&](const char* folder, bool firstOnly) {
        return ReadWhole(d->root + folder + "/bpa.txt", buffer) +
               ReadRegistrySummaries(d->root + folder, firstOnly, buffer);
    };
    auto floor = [&] {
        if (tab == 0) return registry("/Client/Patient", false) + registry("/Client/Archives", false);
        if (tab == 1) return registry("/recicl", false);
        return registry("/Box", true);
    };
    floor();  // warm-up, as the rebuild has
    for (auto _ : state) benchmark::DoNotOptimize(floor());
}

// The trees a switch copies: the working copy into Tmp, the chosen card into
// the working copy and Tmp into the card that was active.
void BM_CheckoutFloor(benchmark::State& state, const District* d) {
    std::vector<char> buffer(1 << 16);
    const std::string scratch = d->root + "/Tmp_floor";
    std::error_code ec;
    fs::remove_all(scratch, ec);
    ::mkdir(scratch.c_str(), 0777);
    int n = 0;
    for (auto _ : state) {
        const std::string& chosen = n++ % 2 == 0 ? d->summary.secondFolder : d->summary.activeFolder;
        CopyTreeOnce(d->root + "/Basehtm", scratch + "/tmp", buffer);
        CopyTreeOnce(d->root + "/Client/Patient/" + chosen, scratch + "/working", buffer);
        CopyTreeOnce(scratch + "/tmp", scratch + "/card", buffer);
        state.PauseTiming();
        for (const char* made : {"/tmp", "/working", "/card"}) fs::remove_all(scratch + made, ec);
        state.ResumeTiming();
    }
    fs::remove_all(scratch, ec);
}

// What a visit row writes: the view pages of the busiest year, what the
// save writes, or the edit page.
enum class VisitWrites { views, save, editPage };

// The records the visit pages of the busiest year are made from, read
// once, and what the row writes, written once (synced where the row syncs).
void BM_VisitFloor(benchmark::State& state, const District* d, VisitWrites what, bool durable = true) {
    UseRoot(*d);
    int entries = 0;
    const std::string year = BusiestYear(entries);
    const bool oneEntry = what == VisitWrites::editPage;
    std::vector<std::string> files;
    for (int n = oneEntry ? entries - 1 : 0; n < entries; ++n) {
        files.push_back(sys::NativePath(wardbook::EntryDatePath(year, wardbook::dtAmbulatoryVisit, n)));
        files.push_back(sys::NativePath(wardbook::EntryRecordPath(year, wardbook::dtAmbulatoryVisit, n)));
    }
    const sys::TStringList specialists = Specialists();
    std::vector<WrittenFile> written;
    if (!Guard(state, [&] {
            written = FilesWrittenBy([&] {
                if (what == VisitWrites::views)
                    wardbook::WriteVisitViewsOf(year, wardbook::dtAmbulatoryVisit, specialists, 0);
                else if (what == VisitWrites::save)
                    SaveVisit(year, entries - 1, specialists);
                else
                    wardbook::WriteVisitEditPageOf(year, wardbook::dtAmbulatoryVisit, entries - 1, specialists, 0);
            });
        }))
        return;
    std::vector<char> buffer(1 << 16);
    auto floor = [&] {
        long long bytes = 0;
        for (const std::string& f : files) bytes += ReadWhole(f, buffer);
        return bytes + WriteOnce(written, durable);
    };
    floor();
    for (auto _ : state) benchmark::DoNotOptimize(floor());
    state.counters["written"] = static_cast<double>(written.size());
}

// ---- the analytics walk --------------------------------------------------------

// The periods of a run: the four quarters of the year before the district's
// end, or the last of them alone.
std::vector<tallyscope::TWalkPeriod> Quarters(const District& d, int count) {
    const int year = d.options.endYear - 1;
    std::vector<tallyscope::TWalkPeriod> periods;
    for (int q = 4 - count; q < 4; ++q) {
        tallyscope::TWalkPeriod p;
        p.index = static_cast<int>(periods.size());
        p.row = q;
        p.begin = sys::EncodeDate(year, q * 3 + 1, 1);
        p.end = sys::EncodeDate(year, q * 3 + 3, q == 0 || q == 3 ? 31 : 30);
        p.beginText = sys::DateToStr(p.begin);
        p.endText = sys::DateToStr(p.end);
        periods.push_back(p);
    }
    return periods;
}

// What the reports read of every patient, without their own visit records:
// the card and its statistics, the dispensary diseases, the date indexes of
// the visit kinds and control cards; the period filter and the age and sex
// bands counted for each period.
class WalkCounter : public tallyscope::TPatientCounter {
public:
    explicit WalkCounter(int periods) : cells_(static_cast<size_t>(periods)) {
        for (tallyscope::TCountCellList& c : cells_) c.AddCells(tallyscope::kBandCount + tallyscope::kVisitKinds);
    }
    void Count(tallyscope::TPatient& p, const tallyscope::TWalkPeriod& period) override {
        tallyscope::TCountCellList& cells = cells_[static_cast<size_t>(period.index)];
        const unsigned kinds = tallyscope::VisitKindsInPeriod(p, period.begin, period.end);
        for (int k = 0; k < tallyscope::kVisitKinds; ++k)
            if (kinds & (1u << k)) cells.Add(tallyscope::kBandCount + k);
        sys::TDateTime birth;
        if (!p.Medcart() || !p.BirthDate(birth)) return;
        tallyscope::CountByAgeGroup(cells, 0, tallyscope::CountingAge(birth, period.end), p.Sex());
        p.StatExtra();
        p.DispensaryDiseases();
        for (int t : {0, 1, 2, 3, 8}) p.Index(t);
    }
    int Total() const { return cells_.empty() ? 0 : cells_[0].Value(0); }

private:
    std::vector<tallyscope::TCountCellList> cells_;
};

void UseAnalytics(const District& d) {
    sys::SetExecutableFolderForTests(ProgramPath(d.root) + "\\stat_all\\tallyscope");
    common::SetInstallationDataRoot("");
}

tallyscope::TWalkTally Walk(const District& d, int periods, std::vector<std::string>* reads, int* counted) {
    WalkCounter counter(periods);
    tallyscope::TPatientWalk walk;
    walk.readLog = reads;
    walk.Ask(counter, Quarters(d, periods));
    const tallyscope::TWalkTally tally = walk.Run(tallyscope::PatientRegistryFolder());
    if (counted) *counted = counter.Total();
    return tally;
}

void BM_AnalyticsWalk(benchmark::State& state, const District* d, int periods) {
    UseAnalytics(*d);
    int counted = 0;
    tallyscope::TWalkTally tally;
    if (!Guard(state, [&] { tally = Walk(*d, periods, nullptr, &counted); })) return;  // warm-up
    for (auto _ : state) {
        if (!Guard(state, [&] { Walk(*d, periods, nullptr, nullptr); })) break;
    }
    state.counters["patients"] = counted;
    state.counters["skipped"] = tally.skippedPatients + tally.skippedRecords;
}

// The walk's floor: the registry and each patient folder listed, and every
// file the walk reads read once.
void BM_AnalyticsWalkFloor(benchmark::State& state, const District* d, int periods) {
    UseAnalytics(*d);
    std::vector<std::string> reads;
    if (!Guard(state, [&] { Walk(*d, periods, &reads, nullptr); })) return;
    for (std::string& path : reads) path = sys::NativePath(path);
    const std::string registry = d->root + "/Client/Patient";
    std::vector<char> buffer(1 << 16);
    auto floor = [&] {
        long long n = 0;
        for (const std::string& card : ListNative(registry, true)) n += static_cast<long long>(ListNative(registry + "/" + card, false).size());
        for (const std::string& f : reads) n += ReadWhole(f, buffer);
        return n;
    };
    floor();
    for (auto _ : state) benchmark::DoNotOptimize(floor());
    state.counters["files"] = static_cast<double>(reads.size());
}

// ---- the official forms ---------------------------------------------------------

// The analytics program's forms under the headless host while a row runs,
// so that a form is made as "Создать документы" makes it: the index page,
// one walk over the ticked periods, each period's page, table and archive.
class AnalyticsForms {
public:
    AnalyticsForms() { tallyscope::CreateForms(); }
    ~AnalyticsForms() { ui::Application->FreeForms(); }
    AnalyticsForms(const AnalyticsForms&) = delete;
    AnalyticsForms& operator=(const AnalyticsForms&) = delete;

private:
    ui::HeadlessHost host_;
};

// The editor's table as "Создать документы" finds it: the periods, all ticked.
void FillPeriodTable(const std::string& code, const std::vector<tallyscope::TWalkPeriod>& periods) {
    tallyscope::TForm2& editor = *tallyscope::Form2;
    tallyscope::ReportCode = code;
    editor.CheckListBox1.Items().Clear();
    editor.ListBox1.Items().Clear();
    editor.ListBox2.Items().Clear();
    for (const tallyscope::TWalkPeriod& p : periods) {
        editor.CheckListBox1.Items().Add(std::to_string(editor.CheckListBox1.Count() + 1));
        editor.CheckListBox1.SetChecked(editor.CheckListBox1.Count() - 1, true);
        editor.ListBox1.Items().Add(p.beginText);
        editor.ListBox2.Items().Add(p.endText);
    }
}

// Code's generator over the periods, each a ticked row of the editor.
void RunForm(const std::string& code, const std::vector<tallyscope::TWalkPeriod>& periods) {
    FillPeriodTable(code, periods);
    tallyscope::FindKindByCode(code)->generator();
}

// Every file Code's run reads, in the order it reads them: what its count
// reads of the patients in one walk over the periods, then the code tables,
// the district data and the physician line. Reread: paths read more than once.
std::vector<std::string> FormReads(const District& d, const std::string& code, int periods, int& reread) {
    const std::vector<tallyscope::TWalkPeriod> ps = Quarters(d, periods);
    std::vector<std::string> reads;
    tallyscope::TPatientWalk walk;
    walk.readLog = &reads;
    tallyscope::TIcdCodeTable icd;
    tallyscope::TPassportCounter passport(icd);
    tallyscope::TDiaryCounter diary(sys::Date());
    if (code == "po") {
        icd.Load(tallyscope::IcdTableFolder(), tallyscope::TIcdCodeTable::ptBlocks);
        passport.Prepare(periods);
        walk.Ask(passport, ps);
    } else {
        diary.Prepare(ps);
        walk.Ask(diary, ps);
    }
    walk.Run(tallyscope::PatientRegistryFolder());
    std::vector<std::string> sorted = reads;
    std::sort(sorted.begin(), sorted.end());
    reread = static_cast<int>(sorted.size() - static_cast<size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin()));
    if (code == "po") {
        for (const char* table : {tallyscope::kIcdCodesFile, tallyscope::kIcdBlocksFile})
            reads.push_back(tallyscope::IcdTableFolder() + "\\" + table);
        if (sys::FileExists(tallyscope::DistrictDataPath())) reads.push_back(tallyscope::DistrictDataPath());
    }
    reads.push_back(tallyscope::DataRoot() + "\\Base\\ld.txt");
    return reads;
}

void BM_OfficialForm(benchmark::State& state, const District* d, const std::string& code, int periods) {
    UseAnalytics(*d);
    AnalyticsForms forms;
    const std::vector<tallyscope::TWalkPeriod> ps = Quarters(*d, periods);
    if (!Guard(state, [&] { RunForm(code, ps); })) return;  // warm-up
    for (auto _ : state) {
        if (!Guard(state, [&] { RunForm(code, ps); })) break;
    }
}

// What Code's run writes over the periods, each with its bytes after a run:
// the index page, the period pages, the live table, the period archives and
// (the passport) the trace file.
std::vector<std::pair<std::string, std::string>> FormWrites(const std::string& code,
                                                            const std::vector<tallyscope::TWalkPeriod>& periods) {
    const std::string live = tallyscope::LiveTablePath(code == "po" ? "30" : "39");
    std::vector<std::string> paths{tallyscope::ReportIndexPagePath(code)};
    for (size_t n = 0; n < periods.size(); ++n) paths.push_back(tallyscope::PeriodReportPagePath(code, static_cast<int>(n)));
    paths.push_back(live);
    for (const tallyscope::TWalkPeriod& p : periods)
        paths.push_back(tallyscope::PeriodArchivePath(code == "po" ? "30" : "39", p.beginText, p.endText));
    if (code == "po") paths.push_back(tallyscope::PassportTracePath());
    std::vector<std::pair<std::string, std::string>> writes;
    for (const std::string& path : paths) writes.emplace_back(path, sys::ReadFileBytes(path));
    return writes;
}

// The floor of a report's run: the registry listed, each patient folder
// listed and the files the run reads of it read once, the other files it
// reads read once, and every file it writes written once, whole and synced.
void TimeRunFloor(benchmark::State& state, const District& d, const std::vector<std::string>& reads,
                  const std::vector<std::pair<std::string, std::string>>& writes) {
    // The reads by patient folder, in the order the run reads them: each
    // folder is listed and then its files read, as any one walk must.
    const std::string registry = d.root + "/Client/Patient";
    std::vector<std::string> others;
    std::map<std::string, std::vector<std::string>> byCard;
    for (const std::string& path : reads) {
        const std::string native = sys::NativePath(path);
        const std::string rest = native.compare(0, registry.size() + 1, registry + "/") == 0
                                     ? native.substr(registry.size() + 1)
                                     : std::string();
        if (rest.empty() || rest.find('/') == std::string::npos)
            others.push_back(native);
        else
            byCard[rest.substr(0, rest.find('/'))].push_back(native);
    }
    const std::string scratch = d.root + "/Tmp_floor_forms";
    ::mkdir(scratch.c_str(), 0777);
    const std::string scratchPath = ProgramPath(scratch);
    std::vector<char> buffer(1 << 16);
    auto floor = [&] {
        long long n = 0;
        for (const std::string& f : others) n += ReadWhole(f, buffer);
        for (const std::string& card : ListNative(registry, true)) {
            n += static_cast<long long>(ListNative(registry + "/" + card, false).size());
            const auto files = byCard.find(card);
            if (files == byCard.end()) continue;
            for (const std::string& f : files->second) n += ReadWhole(f, buffer);
        }
        for (size_t i = 0; i < writes.size(); ++i) {
            const std::string target = scratchPath + "\\" + std::to_string(i) + ".out";
            sys::WriteFileBytes(target, writes[i].second);
            n += static_cast<long long>(writes[i].second.size());
        }
        return n;
    };
    if (!Guard(state, [&] { floor(); })) return;
    for (auto _ : state) benchmark::DoNotOptimize(floor());
}

// The form's floor: the registry listed, each patient folder listed and the
// files the run reads of it read once, the other files it reads read once,
// and every file it writes written once as the run writes it: pages,
// archives and the live table whole and synced.
// Counters: the files read, and those a run reads more than once (none:
// four periods read each patient's files once).
void BM_OfficialFormFloor(benchmark::State& state, const District* d, const std::string& code, int periods) {
    UseAnalytics(*d);
    int reread = 0;
    std::vector<std::string> reads;
    std::vector<std::pair<std::string, std::string>> writes;
    const std::vector<tallyscope::TWalkPeriod> ps = Quarters(*d, periods);
    if (!Guard(state, [&] {
            reads = FormReads(*d, code, periods, reread);
            AnalyticsForms forms;
            RunForm(code, ps);
            writes = FormWrites(code, ps);
        }))
        return;
    if (reread > 0) {
        state.SkipWithError("a patient's file was read twice in one run");
        return;
    }
    TimeRunFloor(state, *d, reads, writes);
    state.counters["files"] = static_cast<double>(reads.size());
    state.counters["reread"] = reread;
    state.counters["written"] = static_cast<double>(writes.size());
}

// ---- the visit-kind reports --------------------------------------------------------

// The doctor's choice of nosologies while a row runs, when the district has
// none: five blocks its visits often name, so that the nosology sections
// count. Taken away again afterwards.
class NosologyChoice {
public:
    NosologyChoice() : path_(tallyscope::NosologySelectionPath()), made_(!sys::FileExists(path_)) {
        if (made_)
            sys::TStringList{"Болезни, характеризующиеся повышенным кровяным давлением",
                             "Хронические болезни нижних дыхательных путей", "Сахарный диабет",
                             "Острые респираторные инфекции верхних дыхательных путей",
                             "Болезни пищевода, желудка и двенадцатиперстной кишки"}
                .SaveToFile(path_);
    }
    ~NosologyChoice() {
        if (made_) sys::DeleteFile(path_);
    }
    NosologyChoice(const NosologyChoice&) = delete;
    NosologyChoice& operator=(const NosologyChoice&) = delete;

private:
    std::string path_;
    bool made_;
};

// The count of Code's run on the visit-kind engine, prepared for Periods:
// a visit-kind report's, or the children's or risk groups'.
std::unique_ptr<tallyscope::TPatientCounter> EngineCounter(const std::string& code,
                                                           const tallyscope::TVisitKindReferences& refs,
                                                           const std::vector<tallyscope::TWalkPeriod>& periods) {
    if (const tallyscope::TPopulationReportProfile* profile = tallyscope::FindPopulationReportProfile(code)) {
        auto counter = std::make_unique<tallyscope::TPopulationCounter>(*profile, refs);
        counter->Prepare(periods);
        return counter;
    }
    auto counter = std::make_unique<tallyscope::TVisitKindCounter>(*tallyscope::FindVisitReportProfile(code), refs);
    counter->Prepare(periods);
    return counter;
}

// Every file Code's run reads: what its count reads of the patients in one
// walk over the periods, then the code tables, the class list, the
// nosology choice and the physician line. Reread: paths read more than once.
std::vector<std::string> VisitKindReads(const District& d, const std::string& code, int periods, int& reread) {
    const std::vector<tallyscope::TWalkPeriod> ps = Quarters(d, periods);
    tallyscope::TVisitKindReferences refs;
    refs.Load();
    const std::unique_ptr<tallyscope::TPatientCounter> counter = EngineCounter(code, refs, ps);
    std::vector<std::string> reads;
    tallyscope::TPatientWalk walk;
    walk.readLog = &reads;
    walk.Ask(*counter, ps);
    walk.Run(tallyscope::PatientRegistryFolder());
    std::vector<std::string> sorted = reads;
    std::sort(sorted.begin(), sorted.end());
    reread = static_cast<int>(sorted.size() - static_cast<size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin()));
    for (const char* table : {tallyscope::kIcdCodesFile, tallyscope::kIcdClassesFile, tallyscope::kIcdBlocksFile})
        reads.push_back(tallyscope::IcdTableFolder() + "\\" + table);
    reads.push_back(tallyscope::IcdClassListPath());
    reads.push_back(tallyscope::NosologySelectionPath());
    reads.push_back(tallyscope::DataRoot() + "\\Base\\ld.txt");
    return reads;
}

// "Создать документы" of Code over the periods, each a ticked row: the
// index page, one walk, each period's page.
void BM_VisitKindReport(benchmark::State& state, const District* d, const std::string& code, int periods) {
    UseAnalytics(*d);
    AnalyticsForms forms;
    NosologyChoice nosologies;
    const std::vector<tallyscope::TWalkPeriod> ps = Quarters(*d, periods);
    if (!Guard(state, [&] { RunForm(code, ps); })) return;  // warm-up
    for (auto _ : state) {
        if (!Guard(state, [&] { RunForm(code, ps); })) break;
    }
}

// Its floor: the registry listed, each patient folder listed and the files
// the run reads of it read once, the other files it reads read once, and the
// index page and the period pages written once. The row fails when a run
// reads a patient's file twice.
void BM_VisitKindFloor(benchmark::State& state, const District* d, const std::string& code, int periods) {
    UseAnalytics(*d);
    int reread = 0;
    std::vector<std::string> reads;
    std::vector<std::pair<std::string, std::string>> writes;
    const std::vector<tallyscope::TWalkPeriod> ps = Quarters(*d, periods);
    if (!Guard(state, [&] {
            AnalyticsForms forms;
            NosologyChoice nosologies;
            reads = VisitKindReads(*d, code, periods, reread);
            RunForm(code, ps);
            std::vector<std::string> paths{tallyscope::ReportIndexPagePath(code)};
            for (size_t n = 0; n < ps.size(); ++n)
                paths.push_back(tallyscope::PeriodReportPagePath(code, static_cast<int>(n)));
            for (const std::string& path : paths) writes.emplace_back(path, sys::ReadFileBytes(path));
        }))
        return;
    if (reread > 0) {
        state.SkipWithError("a patient's file was read twice in one run");
        return;
    }
    TimeRunFloor(state, *d, reads, writes);
    state.counters["files"] = static_cast<double>(reads.size());
    state.counters["reread"] = reread;
    state.counters["written"] = static_cast<double>(writes.size());
}

// ---- the period reports of the doctor's work -------------------------------------

void BM_PeriodReport(benchmark::State& state, const District* d, const std::string& code, int periods) {
    UseAnalytics(*d);
    AnalyticsForms forms;
    NosologyChoice choice;
    const std::vector<tallyscope::TWalkPeriod> ps = Quarters(*d, periods);
    if (!Guard(state, [&] { RunForm(code, ps); })) return;  // warm-up
    for (auto _ : state) {
        if (!Guard(state, [&] { RunForm(code, ps); })) break;
    }
}

// The report's floor: the registry and each patient folder listed, the files
// the run reads of the patients read once in the same order, the other files
// it reads (the physician line, the code tables and the nosologies of nz)
// read once, and the pages it writes (and the trace of cd) written once,
// whole and synced. The row fails when a run reads a file twice.
void BM_PeriodReportFloor(benchmark::State& state, const District* d, const std::string& code, int periods) {
    UseAnalytics(*d);
    NosologyChoice choice;
    const std::vector<tallyscope::TWalkPeriod> ps = Quarters(*d, periods);
    std::vector<std::string> reads;
    std::vector<std::string> written;
    if (!Guard(state, [&] {
            AnalyticsForms forms;
            tallyscope::WalkedRunReadLog = &reads;
            try {
                RunForm(code, ps);
            } catch (...) {
                tallyscope::WalkedRunReadLog = nullptr;
                throw;
            }
            tallyscope::WalkedRunReadLog = nullptr;
        }))
        return;
    std::vector<std::string> sorted = reads;
    std::sort(sorted.begin(), sorted.end());
    const int reread = static_cast<int>(std::distance(std::unique(sorted.begin(), sorted.end()), sorted.end()));
    if (reread > 0) {
        state.SkipWithError("a patient's file was read twice in one run");
        return;
    }
    std::vector<std::string> others{tallyscope::DataRoot() + "\\Base\\ld.txt"};
    if (code == "nz")
        for (const std::string& file : {std::string(tallyscope::kIcdCodesFile), std::string(tallyscope::kIcdBlocksFile),
                                        std::string("nz\\3.txt")})
            others.push_back(tallyscope::IcdTableFolder() + "\\" + file);
    if (code == "in" || code == "lg") {
        for (const char* file : {tallyscope::kIcdCodesFile, tallyscope::kIcdClassesFile})
            others.push_back(tallyscope::IcdTableFolder() + "\\" + file);
        others.push_back(tallyscope::IcdClassListPath());
    }
    written.push_back(tallyscope::ReportIndexPagePath(code));
    for (size_t n = 0; n < ps.size(); ++n) written.push_back(tallyscope::PeriodReportPagePath(code, static_cast<int>(n)));
    if (code == "cd") written.push_back(tallyscope::CompletenessTracePath());
    std::vector<std::pair<std::string, std::string>> writes;
    for (const std::string& path : written) writes.emplace_back(path, sys::ReadFileBytes(path));

    const size_t patientReads = reads.size();
    reads.insert(reads.end(), others.begin(), others.end());
    TimeRunFloor(state, *d, reads, writes);
    state.counters["files"] = static_cast<double>(patientReads + others.size());
    state.counters["reread"] = reread;
    state.counters["written"] = static_cast<double>(writes.size());
}

// ---- form No. 1 ------------------------------------------------------------------

// The counting of the form No. 1 run as "Создать документы" makes it: the
// code tables loaded, one walk counting every period, each period's page
// built. Then, apart, the files it writes: per period the page and the five
// tables with their archives.
struct Form1Counting {
    tallyscope::TIcdCodeTable codes;
    tallyscope::TForm1ClassLookup lookup;
    tallyscope::TForm1Counter counter{lookup};
    std::vector<tallyscope::TWalkPeriod> quarters;
};

void CountForm1(const District& d, int periods, Form1Counting& run, std::vector<std::string>* reads) {
    run.codes.Load(tallyscope::IcdTableFolder());
    run.lookup.Build(run.codes);
    run.quarters = Quarters(d, periods);
    run.counter.Prepare(run.quarters);
    tallyscope::TPatientWalk walk;
    walk.readLog = reads;
    walk.Ask(run.counter, run.quarters);
    walk.Run(tallyscope::PatientRegistryFolder());
    for (const tallyscope::TWalkPeriod& p : run.quarters) {
        tallyscope::PeriodBegin = p.beginText;
        tallyscope::PeriodEnd = p.endText;
        sys::TStringList page;
        tallyscope::BuildForm1ReportPage(p.row, run.counter.Counts(p.index), page);
        benchmark::DoNotOptimize(page.Count());
    }
}

// The files of the run, in the order it writes them.
std::vector<std::string> WriteForm1Files(const Form1Counting& run) {
    std::vector<std::string> written;
    for (const tallyscope::TWalkPeriod& p : run.quarters) {
        tallyscope::PeriodBegin = p.beginText;
        tallyscope::PeriodEnd = p.endText;
        tallyscope::WriteForm1ReportPage(p.row, run.counter.Counts(p.index));
        written.push_back(tallyscope::PeriodReportPagePath("vp", p.row));
        if (!tallyscope::WriteForm1Tables(run.counter.Counts(p.index), p.beginText, p.endText))
            throw std::runtime_error("the district has no tables of form No. 1");
        for (const char* table : tallyscope::kForm1Tables) {
            written.push_back(tallyscope::ProgramFolder() + tallyscope::FindFormTable(table)->liveFile);
            written.push_back(tallyscope::PeriodArchivePath(table, p.beginText, p.endText));
        }
    }
    return written;
}

void BM_Form1Counting(benchmark::State& state, const District* d, int periods) {
    UseAnalytics(*d);
    int men = 0;
    if (!Guard(state, [&] {  // warm-up
            Form1Counting run;
            CountForm1(*d, periods, run, nullptr);
            men = run.counter.Counts(0).Contingent.Value(tallyscope::ContingentCell(tallyscope::bandMen18To59, 0));
        }))
        return;
    for (auto _ : state) {
        Form1Counting run;
        if (!Guard(state, [&] { CountForm1(*d, periods, run, nullptr); })) break;
    }
    state.counters["men_18_59"] = men;
}

// Its floor: the registry and each patient folder listed, and every file
// the walk reads read once. Four periods read each file once, as one does.
void BM_Form1CountingFloor(benchmark::State& state, const District* d, int periods) {
    UseAnalytics(*d);
    std::vector<std::string> reads;
    Form1Counting run;
    if (!Guard(state, [&] { CountForm1(*d, periods, run, &reads); })) return;
    for (std::string& path : reads) path = sys::NativePath(path);
    std::vector<std::string> sorted = reads;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        state.SkipWithError("a file of the form No. 1 run was read twice");
        return;
    }
    const std::string registry = d->root + "/Client/Patient";
    std::vector<char> buffer(1 << 16);
    auto floor = [&] {
        long long n = 0;
        for (const std::string& card : ListNative(registry, true))
            n += static_cast<long long>(ListNative(registry + "/" + card, false).size());
        for (const std::string& f : reads) n += ReadWhole(f, buffer);
        return n;
    };
    floor();
    for (auto _ : state) benchmark::DoNotOptimize(floor());
    state.counters["files"] = static_cast<double>(reads.size());
}

void BM_Form1Files(benchmark::State& state, const District* d, int periods) {
    UseAnalytics(*d);
    Form1Counting run;
    if (!Guard(state, [&] { CountForm1(*d, periods, run, nullptr); })) return;
    if (!Guard(state, [&] { WriteForm1Files(run); })) return;  // warm-up
    for (auto _ : state) {
        if (!Guard(state, [&] { WriteForm1Files(run); })) break;
    }
}

// Its floor: what the run writes, written once: the pages, live tables,
// archives and period records beside their targets, synced and renamed
// into place, then their folders synced once each.
void BM_Form1FilesFloor(benchmark::State& state, const District* d, int periods) {
    UseAnalytics(*d);
    Form1Counting run;
    std::vector<std::string> files;
    if (!Guard(state, [&] {
            CountForm1(*d, periods, run, nullptr);
            files = WriteForm1Files(run);
        }))
        return;
    std::vector<WrittenFile> renamed;
    std::set<std::string> liveTables;
    for (const char* table : tallyscope::kForm1Tables)
        liveTables.insert(sys::NativePath(tallyscope::ProgramFolder() + tallyscope::FindFormTable(table)->liveFile));
    // Each period writes the live tables again, as the run does.
    for (const std::string& f : files) {
        const std::string native = sys::NativePath(f);
        renamed.push_back({native, sys::ReadFileBytes(f), true});
        if (liveTables.count(native) > 0) {
            const std::string record = native.substr(0, native.size() - 4) + "_period.txt";
            renamed.push_back({record, sys::ReadFileBytes(record), true});
        }
    }
    auto floor = [&] { return WriteOnce(renamed, true); };
    floor();
    for (auto _ : state) benchmark::DoNotOptimize(floor());
    state.counters["files"] = static_cast<double>(renamed.size());
}

// ---- the inpatient reports -------------------------------------------------------

// One period holding every card of the district: from the first year of its
// documents to its end.
std::vector<tallyscope::TWalkPeriod> WholeSpan(const District& d) {
    tallyscope::TWalkPeriod p;
    p.begin = sys::EncodeDate(d.options.firstYear, 1, 1);
    p.end = sys::EncodeDate(d.options.endYear, d.options.endMonth, d.options.endDay);
    p.beginText = sys::DateToStr(p.begin);
    p.endText = sys::DateToStr(p.end);
    return {p};
}

// Code's run, as its generator makes it; Reads, when given, gets every case
// file it reads.
tallyscope::TWalkTally RunInpatient(const std::string& code, std::vector<std::string>* reads) {
    if (code == tallyscope::kInpatientDiagnosticsCode) return tallyscope::RunInpatientDiagnostics(reads);
    if (code == tallyscope::kComplicationsCode) return tallyscope::RunComplications(reads);
    return tallyscope::RunSurgeryParams(reads);
}

void BM_Inpatient(benchmark::State& state, const District* d, const std::string& code) {
    UseAnalytics(*d);
    AnalyticsForms forms;
    FillPeriodTable(code, WholeSpan(*d));
    if (!Guard(state, [&] { RunInpatient(code, nullptr); })) return;  // warm-up
    for (auto _ : state) {
        if (!Guard(state, [&] { RunInpatient(code, nullptr); })) break;
    }
}

// The report's floor: both registries' indexes read, every folder the
// period selects listed (and its diary folder), every case file the run
// reads read once, the reference files read once, and every page it writes
// written once, whole and synced, as the run writes it.
void BM_InpatientFloor(benchmark::State& state, const District* d, const std::string& code) {
    UseAnalytics(*d);
    std::vector<std::string> reads;
    std::vector<std::string> written;
    std::vector<std::pair<std::string, std::string>> writes;
    tallyscope::TWalkTally tally;
    if (!Guard(state, [&] {
            AnalyticsForms forms;
            FillPeriodTable(code, WholeSpan(*d));
            tally = RunInpatient(code, &reads);
            written.push_back(tallyscope::ReportIndexPagePath(code));
            written.push_back(tallyscope::PeriodReportPagePath(code, 0));
            if (code == tallyscope::kInpatientDiagnosticsCode)
                for (int k = 0; k < 7; ++k)
                    written.push_back(tallyscope::ReportFolder() + "\\report_st_0_" + std::to_string(k) + "_.htm");
            for (const std::string& path : written) writes.emplace_back(path, sys::ReadFileBytes(path));
        }))
        return;
    if (reads.empty()) {
        state.SkipWithError("the district holds no inpatient case: it was written before them (--fresh)");
        return;
    }
    std::vector<std::string> sorted = reads;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        state.SkipWithError("a case file was read twice in one run");
        return;
    }
    std::vector<std::string> files;
    for (const std::string& path : reads) files.push_back(sys::NativePath(path));
    for (const char* registry : {"/Client/Patient/bpa.txt", "/Client/Archives/bpa.txt"}) files.push_back(d->root + registry);
    const std::string program = d->root + "/stat_all/tallyscope/Base";
    if (code == tallyscope::kInpatientDiagnosticsCode) {
        files.push_back(program + "/operation/0.txt");
        files.push_back(program + "/operation/1.txt");
        files.push_back(d->root + "/Base/spec_1.txt");
    } else if (code == tallyscope::kSurgeryCode) {
        files.push_back(program + "/0.txt");
        // Each group's item list and the item lists the report compares with.
        const tallyscope::TSurgeryGroups groups = tallyscope::TSurgeryGroups::Load();
        for (const auto* group : {&groups.planned, &groups.emergency, &groups.urgent, &groups.purulent, &groups.vascular}) {
            const std::string folder = program + "/" + sys::Cp1251ToUtf8(group->name);
            files.push_back(folder + "/0.txt");
            for (size_t m = 0; m < group->items.size(); ++m)
                files.push_back(folder + (group == &groups.planned ? "/1_" : "/3_") + std::to_string(m) + ".txt");
        }
    }
    files.push_back(d->root + "/Base/ld.txt");
    // The surgical parameters read the archive's cases alone, and only the
    // diagnostics read the diaries.
    std::vector<std::string> registries = {"/Client/Archives"};
    if (code != tallyscope::kSurgeryCode) registries.insert(registries.begin(), "/Client/Patient");
    std::vector<std::string> folders;
    for (const std::string& registry : registries) {
        const std::string at = d->root + registry;
        for (const std::string& card : ListNative(at, true)) {
            if (card == "image") continue;
            folders.push_back(at + "/" + card);
            if (code == tallyscope::kInpatientDiagnosticsCode && fs::is_directory(at + "/" + card + "/0"))
                folders.push_back(at + "/" + card + "/0");
        }
    }
    const std::string scratch = d->root + "/Tmp_floor_inpatient";
    ::mkdir(scratch.c_str(), 0777);
    const std::string scratchPath = ProgramPath(scratch);
    std::vector<char> buffer(1 << 16);
    auto floor = [&] {
        long long n = 0;
        for (const std::string& folder : folders) n += static_cast<long long>(ListNative(folder, false).size());
        for (const std::string& f : files) n += ReadWhole(f, buffer);
        for (size_t i = 0; i < writes.size(); ++i) {
            sys::WriteFileBytes(scratchPath + "\\" + std::to_string(i) + ".out", writes[i].second);
            n += static_cast<long long>(writes[i].second.size());
        }
        return n;
    };
    if (!Guard(state, [&] { floor(); })) return;
    for (auto _ : state) benchmark::DoNotOptimize(floor());
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["folders"] = static_cast<double>(folders.size());
    state.counters["skipped"] = tally.skippedPatients + tally.skippedRecords;
}

// ---- the doctor's site ------------------------------------------------------

// The site's floor: the files it reads, once: both registry files and their
// cards' summaries (the folders listed), and the two doctor lines.
long long ReadSiteInputs(const std::string& root, std::vector<char>& buffer) {
    long long bytes = 0;
    for (const char* registry : {"/Client/Patient", "/Client/Archives"}) {
        bytes += ReadRegistrySummaries(root + registry, false, buffer);
        bytes += ReadWhole(root + registry + "/bpa.txt", buffer);
    }
    for (const char* file : {"/Base/ld.txt", "/Base/controld.txt"}) bytes += ReadWhole(root + file, buffer);
    return bytes;
}

// The site's floor: its inputs read once and its pages written once.
void BM_SiteFloor(benchmark::State& state, const District* d) {
    UseRoot(*d);
    std::vector<WrittenFile> written;
    if (!Guard(state, [&] { written = FilesWrittenBy([] { wardbook::WriteDoctorSite([] {}); }); })) return;
    std::vector<char> buffer(1 << 16);
    ReadSiteInputs(d->root, buffer);  // warm-up, as the site has
    for (auto _ : state) benchmark::DoNotOptimize(ReadSiteInputs(d->root, buffer) + WriteOnce(written, true));
    state.counters["written"] = static_cast<double>(written.size());
}

// "Создать Web узел": every page of the site written once per run.
void BM_DoctorSite(benchmark::State& state, const District* d) {
    UseRoot(*d);
    const auto build = [] { wardbook::WriteDoctorSite([] {}); };
    if (!Guard(state, build)) return;  // warm-up: the summaries in the cache
    for (auto _ : state)
        if (!Guard(state, build)) break;
}

// ---- the report: each figure beside its floor --------------------------------

// A row and the floor it is measured against.
struct Row {
    std::string name, floor;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(1) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            Figure& f = figures_[run.run_name.function_name];
            f.seconds += run.GetAdjustedRealTime() / Multiplier(run.time_unit);
            ++f.runs;
        }
    }
    // One table per district: each row's time per run, its floor's and the
    // ratio; then the four-period walk against the one-period walk.
    void PrintRatios(const District& d, const std::vector<Row>& rows, const Row& periods) {
        std::printf("\nDistrict of %d cards (%d patients, %d archived, %d recycled; %lld entries, %lld files):\n",
                    d.cards, d.summary.patients, d.summary.archived, d.summary.recycled, d.summary.entries,
                    d.summary.files);
        std::printf("  %-44s %14s %14s %9s\n", "walk", "time per run", "its floor", "ratio");
        for (const Row& row : rows) {
            const double t = Seconds(row.name), base = Seconds(row.floor);
            std::printf("  %-44s %11.3f ms %11.3f ms %9s\n", Shown(row.name).c_str(), t * 1e3, base * 1e3,
                        Ratio(t, base).c_str());
        }
        std::printf("  %-44s %14s %14s %9s\n", (Shown(periods.name) + " / " + Shown(periods.floor)).c_str(), "", "",
                    Ratio(Seconds(periods.name), Seconds(periods.floor)).c_str());
        std::fflush(stdout);
        figures_.clear();
    }

private:
    static double Multiplier(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e9;
            case benchmark::kMicrosecond: return 1e6;
            case benchmark::kMillisecond: return 1e3;
            default: return 1;
        }
    }
    static std::string Shown(const std::string& name) { return name.substr(name.find('/') + 1); }
    static std::string Ratio(double t, double base) {
        if (t <= 0 || base <= 0) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.3g", t / base);
        return text;
    }
    // 0 for a row that did not run (filtered out, or it failed).
    double Seconds(const std::string& name) const {
        const auto it = figures_.find(name);
        return it == figures_.end() || it->second.runs == 0 ? 0 : it->second.seconds / it->second.runs;
    }
    struct Figure {
        double seconds = 0;
        int runs = 0;
    };
    std::map<std::string, Figure> figures_;
};

// Each row runs after its floor, both warmed up first, so that they read
// alike from the file cache.
void Register(const District& d, std::vector<Row>& rows, Row& periods) {
    const std::string prefix = std::to_string(d.cards) + "_cards/";
    rows.clear();
    auto slow = [](benchmark::internal::Benchmark* b) {
        return b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    auto pair = [&](const std::string& name, const std::string& floor, auto row, auto floorRow) {
        // Several runs of each, so that a ratio is not one run's noise.
        slow(benchmark::RegisterBenchmark((prefix + floor).c_str(), floorRow))->MinTime(1.0);
        slow(benchmark::RegisterBenchmark((prefix + name).c_str(), row))->MinTime(1.0);
        rows.push_back({prefix + name, prefix + floor});
    };
    const District* p = &d;
    const char* const tabs[] = {"patients_and_archive", "recycle_bin", "new_card_box"};
    for (int tab = 0; tab < 3; ++tab)
        pair(std::string("registry_rebuild/") + tabs[tab], std::string("floor/registry_file_listing_and_summaries_of_") + tabs[tab],
             [p, tab](benchmark::State& s) { BM_RegistryRebuild(s, p, tab); },
             [p, tab](benchmark::State& s) { BM_RegistryFloor(s, p, tab); });
    pair("checkout_between_two_largest_cards", "floor/copying_the_same_trees",
         [p](benchmark::State& s) { BM_Checkout(s, p, true); }, [p](benchmark::State& s) { BM_CheckoutFloor(s, p); });
    pair("checkout_between_two_largest_cards/syncs_skipped", "floor/copying_the_same_trees_again",
         [p](benchmark::State& s) { BM_Checkout(s, p, false); }, [p](benchmark::State& s) { BM_CheckoutFloor(s, p); });
    // The same while another program writes to the disk, against the quiet row.
    slow(benchmark::RegisterBenchmark((prefix + "checkout_between_two_largest_cards/busy_disk").c_str(),
                                      [p](benchmark::State& s) { BM_Checkout(s, p, true, true); }))->MinTime(1.0);
    rows.push_back({prefix + "checkout_between_two_largest_cards/busy_disk", prefix + "checkout_between_two_largest_cards"});
    pair("visit_view_pages_of_busiest_year", "floor/the_year_records_read_and_the_pages_written",
         [p](benchmark::State& s) { BM_VisitViews(s, p); },
         [p](benchmark::State& s) { BM_VisitFloor(s, p, VisitWrites::views); });
    pair("visit_save_of_busiest_year", "floor/the_year_records_read_and_the_save_written",
         [p](benchmark::State& s) { BM_VisitSave(s, p, true); },
         [p](benchmark::State& s) { BM_VisitFloor(s, p, VisitWrites::save); });
    pair("visit_save_of_busiest_year/syncs_skipped", "floor/the_same_written_without_syncs",
         [p](benchmark::State& s) { BM_VisitSave(s, p, false); },
         [p](benchmark::State& s) { BM_VisitFloor(s, p, VisitWrites::save, false); });
    slow(benchmark::RegisterBenchmark((prefix + "visit_save_of_busiest_year/busy_disk").c_str(),
                                      [p](benchmark::State& s) { BM_VisitSave(s, p, true, true); }))->MinTime(1.0);
    rows.push_back({prefix + "visit_save_of_busiest_year/busy_disk", prefix + "visit_save_of_busiest_year"});
    pair("visit_edit_page", "floor/the_record_read_and_the_page_written",
         [p](benchmark::State& s) { BM_VisitEditPage(s, p); },
         [p](benchmark::State& s) { BM_VisitFloor(s, p, VisitWrites::editPage); });
    pair("analytics_walk/one_period", "floor/files_of_the_walk_one_period",
         [p](benchmark::State& s) { BM_AnalyticsWalk(s, p, 1); },
         [p](benchmark::State& s) { BM_AnalyticsWalkFloor(s, p, 1); });
    pair("analytics_walk/four_periods", "floor/files_of_the_walk_four_periods",
         [p](benchmark::State& s) { BM_AnalyticsWalk(s, p, 4); },
         [p](benchmark::State& s) { BM_AnalyticsWalkFloor(s, p, 4); });
    for (const char* code : {"po", "ik"}) {
        const std::string form = std::string(code) == "po" ? "passport_030/" : "diary_039/";
        for (int n : {1, 4}) {
            const std::string span = n == 1 ? "one_period" : "four_periods";
            pair(form + span, "floor/files_of_the_" + form.substr(0, form.size() - 1) + "_" + span,
                 [p, code, n](benchmark::State& s) { BM_OfficialForm(s, p, code, n); },
                 [p, code, n](benchmark::State& s) { BM_OfficialFormFloor(s, p, code, n); });
        }
    }
    for (const char* code : {"pf", "dp", "ao", "do", "de", "gr"}) {
        const std::string report = std::string("visit_kind_") + code + "/";
        for (int n : {1, 4}) {
            const std::string span = n == 1 ? "one_period" : "four_periods";
            pair(report + span, "floor/files_of_visit_kind_" + std::string(code) + "_" + span,
                 [p, code, n](benchmark::State& s) { BM_VisitKindReport(s, p, code, n); },
                 [p, code, n](benchmark::State& s) { BM_VisitKindFloor(s, p, code, n); });
        }
    }
    pair("form1_counting/four_periods", "floor/files_of_form1_four_periods",
         [p](benchmark::State& s) { BM_Form1Counting(s, p, 4); },
         [p](benchmark::State& s) { BM_Form1CountingFloor(s, p, 4); });
    pair("form1_files/four_periods", "floor/writing_the_form1_files_once",
         [p](benchmark::State& s) { BM_Form1Files(s, p, 4); }, [p](benchmark::State& s) { BM_Form1FilesFloor(s, p, 4); });
    pair("close_sequence_of_busiest_card", "floor/the_busiest_card_read_and_the_close_written",
         [p](benchmark::State& s) { BM_CloseSequence(s, p); }, [p](benchmark::State& s) { BM_CloseFloor(s, p); });
    pair("icd_search_whole_tree", "floor/the_icd_letter_read_and_the_page_written",
         [p](benchmark::State& s) { BM_IcdSearch(s, p); }, [p](benchmark::State& s) { BM_IcdFloor(s, p); });
    pair("search_over_all_patients/documents_of_one_day", "floor/search_index_files_read_once",
         [p](benchmark::State& s) { BM_Search(s, p); }, [p](benchmark::State& s) { BM_SearchFloor(s, p); });
    pair("plan_of_one_day", "floor/plan_index_files_and_records_read_once",
         [p](benchmark::State& s) { BM_Plan(s, p); }, [p](benchmark::State& s) { BM_PlanFilesFloor(s, p); });
    // The plan beside the next-visit index files alone, as well.
    slow(benchmark::RegisterBenchmark((prefix + "floor/plan_index_files_read_once").c_str(),
                                      [p](benchmark::State& s) { BM_PlanIndexFloor(s, p); }))->MinTime(1.0);
    rows.push_back({prefix + "plan_of_one_day", prefix + "floor/plan_index_files_read_once"});
    pair("doctor_site", "floor/the_site_inputs_read_and_the_pages_written",
         [p](benchmark::State& s) { BM_DoctorSite(s, p); }, [p](benchmark::State& s) { BM_SiteFloor(s, p); });
    for (const char* code : {"nl", "cd", "pa", "pl", "ll", "nz"}) {
        for (int n : {1, 4}) {
            const std::string span = n == 1 ? "one_period" : "four_periods";
            pair(std::string("period_report_") + code + "/" + span,
                 std::string("floor/files_of_the_period_report_") + code + "_" + span,
                 [p, code, n](benchmark::State& s) { BM_PeriodReport(s, p, code, n); },
                 [p, code, n](benchmark::State& s) { BM_PeriodReportFloor(s, p, code, n); });
        }
    }
    for (const auto& [code, name] : {std::pair{"st", "inpatient_diagnostics"}, std::pair{"os", "postoperative_complications"},
                                     std::pair{"hp", "surgical_parameters"}})
        pair(std::string(name) + "/whole_span", std::string("floor/files_of_the_") + name + "_whole_span",
             [p, code = std::string(code)](benchmark::State& s) { BM_Inpatient(s, p, code); },
             [p, code = std::string(code)](benchmark::State& s) { BM_InpatientFloor(s, p, code); });
    for (const char* code : {"in", "lg", "ii", "im"}) {
        for (int n : {1, 4}) {
            const std::string span = n == 1 ? "one_period" : "four_periods";
            pair(std::string("population_report_") + code + "/" + span,
                 std::string("floor/files_of_the_population_report_") + code + "_" + span,
                 [p, code, n](benchmark::State& s) { BM_PeriodReport(s, p, code, n); },
                 [p, code, n](benchmark::State& s) { BM_PeriodReportFloor(s, p, code, n); });
        }
    }
    periods = {prefix + "analytics_walk/four_periods", prefix + "analytics_walk/one_period"};
}

bool ParseCards(const std::string& text, std::vector<int>& out) {
    out.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int n = 0;
        if (!sys::TryStrToInt(part, n) || n < 2) return false;
        out.push_back(n);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return !out.empty();
}

// Registry rebuilds of every tab once, nothing else, so that an outside
// measurement (peak memory) sees only them.
// The doctor's site built once, nothing else (peak memory from outside).
int SiteOnly(const std::string& root) {
    District d;
    d.root = root;
    UseRoot(d);
    const auto began = std::chrono::steady_clock::now();
    wardbook::WriteDoctorSite([] {});
    std::printf("doctor's site of %s: %.3f s\n", root.c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    return 0;
}

int RebuildOnly(const std::string& root) {
    District d;
    d.root = root;
    UseRoot(d);
    const auto began = std::chrono::steady_clock::now();
    for (int tab = 0; tab < 3; ++tab) RebuildTab(tab);
    std::printf("registry rebuilds of %s: %.3f s\n", root.c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* key) -> const char* {
            const std::size_t n = std::strlen(key);
            return arg.compare(0, n, key) == 0 ? argv[i] + n : nullptr;
        };
        if (const char* v = value("--cards=")) {
            if (!ParseCards(v, s.cards)) {
                std::fprintf(stderr, "run-bench: --cards takes card counts separated by commas\n");
                return 2;
            }
        } else if (const char* v = value("--districts=")) {
            s.districts = v;
        } else if (const char* v = value("--installed=")) {
            s.installed = v;
        } else if (const char* v = value("--seed=")) {
            s.seed = std::strtoull(v, nullptr, 10);
        } else if (const char* v = value("--rebuild-only=")) {
            s.rebuildOnly = v;
        } else if (const char* v = value("--first-year=")) {
            if (!sys::TryStrToInt(v, s.firstYear) || s.firstYear < 1990) {
                std::fprintf(stderr, "run-bench: --first-year takes a year such as 2021\n");
                return 2;
            }
        } else if (const char* v = value("--site-only=")) {
            s.siteOnly = v;
        } else if (arg == "--fresh") {
            s.fresh = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    try {
        if (!s.rebuildOnly.empty()) return RebuildOnly(s.rebuildOnly);
        if (!s.siteOnly.empty()) return SiteOnly(s.siteOnly);
        int restCount = static_cast<int>(rest.size());
        benchmark::Initialize(&restCount, rest.data());
        if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;
        RatioReporter reporter;
        std::vector<District> done;
        for (int cards : s.cards) {
            const District d = Prepare(s, cards);
            std::vector<Row> rows;
            Row periods;
            Register(d, rows, periods);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            benchmark::ClearRegisteredBenchmarks();
            reporter.PrintRatios(d, rows, periods);
            done.push_back(d);
        }
        std::printf("\nThe districts stay in %s for later runs; remove the folder when done.\n", s.districts.c_str());
        benchmark::Shutdown();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "run-bench: %s\n", sys::Cp1251ToUtf8(e.what()).c_str());
        return 1;
    }
}
