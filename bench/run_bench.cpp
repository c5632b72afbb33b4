// run-bench: the walks that grow with the district, timed over synthetic
// districts of 2,000 and 10,000 cards, each beside the floor of the same
// machine in the same run: reading every file of the district once.
//
//   run-bench [--cards=2000,10000] [--districts=/tmp/wardbook-bench]
//             [--installed=DIR] [--fresh] [--seed=N] [benchmark flags]
//   run-bench --rebuild-only=ROOT     the registry rebuilds once (for /usr/bin/time -v)
//   run-bench --site-only=ROOT        the doctor's site built once (for /usr/bin/time -v)
//
// A district is generated on first use under --districts (a copy of the
// installed folder with the cards written into it) and kept for later runs;
// --fresh writes it again.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
#include <string>
#include <vector>

#include "bench/district.h"
#include "common/folders.h"
#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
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
    bench::DistrictOptions stamped;
    bench::DistrictSummary summary;
    if (!s.fresh && bench::ReadDistrictStamp(d.root, stamped, summary) && stamped.cards == cards &&
        stamped.seed == s.seed) {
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

// ---- the floor: every file read once ---------------------------------------

struct ReadTotals {
    long long files = 0, bytes = 0;
};

void ReadTree(const std::string& folder, std::vector<char>& buffer, ReadTotals& totals) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0))) continue;
        const std::string path = folder + "/" + e->d_name;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::lstat(path.c_str(), &st) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            ReadTree(path, buffer, totals);
        } else if (type == DT_REG) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat st;
            if (::fstat(fd, &st) == 0) {
                const std::size_t size = static_cast<std::size_t>(st.st_size);
                if (size > buffer.size()) buffer.resize(size);
                std::size_t done = 0;
                ssize_t n;
                while (done < size && (n = ::read(fd, buffer.data() + done, size - done)) > 0)
                    done += static_cast<std::size_t>(n);
                totals.bytes += static_cast<long long>(done);
            }
            ::close(fd);
            ++totals.files;
        }
    }
    ::closedir(dir);
}

// The district is the four registries and the working copy.
ReadTotals ReadDistrict(const std::string& root) {
    std::vector<char> buffer(1 << 16);
    ReadTotals totals;
    for (const char* part : {"Client/Patient", "Client/Archives", "recicl", "Box", "Basehtm"})
        ReadTree(root + "/" + part, buffer, totals);
    return totals;
}

// MemAvailable of /proc/meminfo in bytes; 0 when unknown.
long long AvailableMemory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kb = 0;
    while (meminfo >> key >> kb) {
        if (key == "MemAvailable:") return kb * 1024;
        meminfo.ignore(1 << 10, '\n');
    }
    return 0;
}

void BM_ReadEverything(benchmark::State& state, const District* d) {
    ReadTotals totals;
    // Warm the file cache first when the district fits in it (a small file
    // takes a page of it), so that the floor and the walks after it read
    // from memory alike; a larger district is read as cold as it is.
    if (d->summary.files * 4096 < AvailableMemory() / 2) ReadDistrict(d->root);
    for (auto _ : state) {
        totals = ReadDistrict(d->root);
        benchmark::DoNotOptimize(totals.bytes);
    }
    state.counters["files"] = static_cast<double>(totals.files);
    state.SetBytesProcessed(state.iterations() * totals.bytes);
}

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
void BM_Checkout(benchmark::State& state, const District* d) {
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
    for (auto _ : state) {
        const int chosen = active == d->summary.activeLine ? d->summary.secondLine : d->summary.activeLine;
        if (!Guard(state, [&] { wardbook::SwitchWorkingCopy(root, root + "\\Basehtm", active, chosen); })) {
            whole = false;
            break;
        }
        active = chosen;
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

// ---- the workspace's close ---------------------------------------------------

// The floor of the close: every file of the working copy (the busiest card)
// read once.
void BM_ReadBusiestCard(benchmark::State& state, const District* d) {
    std::vector<char> buffer(1 << 16);
    ReadTotals totals;
    ReadTree(d->root + "/Basehtm", buffer, totals);  // warm
    for (auto _ : state) {
        totals = {};
        ReadTree(d->root + "/Basehtm", buffer, totals);
        benchmark::DoNotOptimize(totals.bytes);
    }
    state.counters["files"] = static_cast<double>(totals.files);
}

// What the workspace's "Закрыть" writes: the summary pages, the index files
// and the day list (the operation pages have no writer yet).
void CloseSequence() {
    const std::string card = wardbook::WorkingFolder();
    wardbook::WriteVisitsSummaryPage(card);
    wardbook::WriteCardsSummaryPage(card);
    wardbook::WriteDirectionsSummaryPage(card);
    wardbook::WriteEpicrisesSummaryPage(card);
    wardbook::WriteDischargesSummaryPage(card);
    wardbook::WriteAnalyticsSummaryPage(card);
    wardbook::WriteDocumentIndexFiles(card);
    wardbook::RecordWorkedCard(wardbook::ActiveCardFolderName());
}

void BM_CloseSequence(benchmark::State& state, const District* d) {
    UseRoot(*d);
    // The day list as the start leaves it; put back as it was afterwards.
    const fs::path dayList = fs::path(d->root) / "Base" / "aujour.txt";
    const fs::path dayPage = fs::path(d->root) / "Base" / "aujour.htm";
    std::error_code ec;
    const bool hadList = fs::exists(dayList, ec), hadPage = fs::exists(dayPage, ec);
    auto bytesOf = [](const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    const std::string list = hadList ? bytesOf(dayList) : std::string();
    const std::string page = hadPage ? bytesOf(dayPage) : std::string();
    std::ofstream(dayList, std::ios::binary) << sys::DateToStr(sys::Date()) << "\r\n";
    if (Guard(state, CloseSequence)) {  // warm-up: the pages and indexes as a close leaves them
        for (auto _ : state)
            if (!Guard(state, CloseSequence)) break;
    }
    if (hadList) std::ofstream(dayList, std::ios::binary) << list;
    else fs::remove(dayList, ec);
    if (hadPage) std::ofstream(dayPage, std::ios::binary) << page;
    else fs::remove(dayPage, ec);
}

// ---- the doctor's site ------------------------------------------------------

// The floor of the site: the files it reads, once: the two registry files,
// every card summary of the patients and the archive, and the two doctor
// lines.
void ReadSiteInputs(const std::string& root, std::vector<char>& buffer, ReadTotals& totals) {
    const auto readFile = [&](const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        ssize_t n;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0) totals.bytes += n;
        ::close(fd);
        ++totals.files;
    };
    for (const char* registry : {"Client/Patient", "Client/Archives"}) {
        const std::string folder = root + "/" + registry;
        readFile(folder + "/bpa.txt");
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) continue;
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_name[0] == '.') continue;
            readFile(folder + "/" + e->d_name + "/database.txt");
        }
        ::closedir(dir);
    }
    for (const char* file : {"Base/ld.txt", "Base/controld.txt"}) readFile(root + "/" + file);
}

void BM_ReadSiteInputs(benchmark::State& state, const District* d) {
    std::vector<char> buffer(1 << 16);
    ReadTotals totals;
    ReadSiteInputs(d->root, buffer, totals);  // warm
    for (auto _ : state) {
        totals = {};
        ReadSiteInputs(d->root, buffer, totals);
        benchmark::DoNotOptimize(totals.bytes);
    }
    state.counters["files"] = static_cast<double>(totals.files);
}

// "Создать Web узел": every page of the site written once per run.
void BM_DoctorSite(benchmark::State& state, const District* d) {
    UseRoot(*d);
    const auto build = [] { wardbook::WriteDoctorSite([] {}); };
    if (!Guard(state, build)) return;  // warm-up: the summaries in the cache
    for (auto _ : state)
        if (!Guard(state, build)) break;
}

// Rows measured against another floor than reading the whole district.
std::map<std::string, std::string>& FloorOfRow() {
    static std::map<std::string, std::string> floors;
    return floors;
}

// ---- the report: each figure beside the floor --------------------------------

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(1) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string& name = run.run_name.function_name;
            Figure& f = figures_[name];
            f.seconds += run.GetAdjustedRealTime() / Multiplier(run.time_unit);
            ++f.runs;
            if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
        }
    }
    // One table per district: time per run and its ratio to the floor.
    void PrintRatios(const District& d, const std::string& floorName) {
        std::printf("\nDistrict of %d cards (%d patients, %d archived, %d recycled; %lld entries, %lld files):\n",
                    d.cards, d.summary.patients, d.summary.archived, d.summary.recycled, d.summary.entries,
                    d.summary.files);
        const auto perRun = [this](const std::string& name) {
            const auto floor = figures_.find(name);
            return floor == figures_.end() ? 0 : floor->second.seconds / floor->second.runs;
        };
        std::printf("  %-48s %14s %12s\n", "walk", "time per run", "to the floor");
        for (const std::string& name : order_) {
            const Figure& f = figures_[name];
            const double t = f.seconds / f.runs;
            const auto own = FloorOfRow().find(name);
            const double base = perRun(own == FloorOfRow().end() ? floorName : own->second);
            std::string shown = name.substr(name.find('/') + 1);
            if (own != FloorOfRow().end()) shown += " (*)";
            if (base > 0)
                std::printf("  %-48s %11.3f ms %12.3g\n", shown.c_str(), t * 1e3, t / base);
            else
                std::printf("  %-48s %11.3f ms %12s\n", shown.c_str(), t * 1e3, "-");
        }
        for (const auto& [row, floor] : FloorOfRow())
            if (std::find(order_.begin(), order_.end(), row) != order_.end())
                std::printf("  (*) %s beside %s\n", row.substr(row.find('/') + 1).c_str(),
                            floor.substr(floor.find('/') + 1).c_str());
        std::fflush(stdout);
        figures_.clear();
        order_.clear();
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
    struct Figure {
        double seconds = 0;
        int runs = 0;
    };
    std::map<std::string, Figure> figures_;
    std::vector<std::string> order_;
};

void Register(const District& d, std::string& floorName) {
    const std::string prefix = std::to_string(d.cards) + "_cards/";
    floorName = prefix + "read_every_file_once";
    auto slow = [](benchmark::internal::Benchmark* b) {
        return b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    slow(benchmark::RegisterBenchmark(floorName.c_str(), BM_ReadEverything, &d));
    slow(benchmark::RegisterBenchmark((prefix + "registry_rebuild/patients_and_archive").c_str(),
                                      BM_RegistryRebuild, &d, 0));
    slow(benchmark::RegisterBenchmark((prefix + "registry_rebuild/recycle_bin").c_str(), BM_RegistryRebuild, &d, 1));
    slow(benchmark::RegisterBenchmark((prefix + "registry_rebuild/new_card_box").c_str(), BM_RegistryRebuild, &d, 2));
    slow(benchmark::RegisterBenchmark((prefix + "checkout_between_two_largest_cards").c_str(), BM_Checkout, &d));
    slow(benchmark::RegisterBenchmark((prefix + "visit_view_pages_of_busiest_year").c_str(), BM_VisitViews, &d));
    slow(benchmark::RegisterBenchmark((prefix + "visit_edit_page").c_str(), BM_VisitEditPage, &d));
    const std::string cardFloor = prefix + "read_busiest_card_once";
    slow(benchmark::RegisterBenchmark(cardFloor.c_str(), BM_ReadBusiestCard, &d));
    slow(benchmark::RegisterBenchmark((prefix + "close_sequence_of_busiest_card").c_str(), BM_CloseSequence, &d));
    FloorOfRow()[prefix + "close_sequence_of_busiest_card"] = cardFloor;
    const std::string siteFloor = prefix + "read_site_inputs_once";
    slow(benchmark::RegisterBenchmark(siteFloor.c_str(), BM_ReadSiteInputs, &d));
    slow(benchmark::RegisterBenchmark((prefix + "doctor_site").c_str(), BM_DoctorSite, &d));
    FloorOfRow()[prefix + "doctor_site"] = siteFloor;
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
            std::string floorName;
            Register(d, floorName);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            benchmark::ClearRegisteredBenchmarks();
            reporter.PrintRatios(d, floorName);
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
