// A synthetic district: patient cards with years of documents of every type,
// written into a data root the way the workstation keeps them, so that the
// walks over all patients can be measured and tested on realistic data.
// The output depends only on the options (seed, card count, end date, shares):
// every card draws from its own generator, so the thread count changes nothing.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

struct DistrictOptions {
    int cards = 2000;            // cards of all registries together
    std::uint64_t seed = 1;
    int archivedPercent = 8;     // share of the cards in Client\Archives
    int recycledPercent = 2;     // share in the recycle bin
    int firstYear = 2005;        // first year of documents
    // The day the district ends on ("today"); 0 takes the clock's date.
    int endYear = 0, endMonth = 0, endDay = 0;
    int threads = 0;             // 0: one per core
    // Remove the card folders, bpa.txt files and Basehtm that the root holds
    // already; without it a root that holds cards is refused.
    bool clear = false;
};

// What was written, for the summary line and the benchmarks.
struct DistrictSummary {
    int patients = 0, archived = 0, recycled = 0;
    long long entries = 0;       // entries of the per-year stores
    long long visits = 0;        // of them visits (types 0 to 3)
    long long files = 0;         // files written
    long long bytes = 0;         // bytes written
    // bpa.txt line indexes (listing order) of the two largest patient cards;
    // the first one carries the active flag and its copy is in Basehtm.
    int activeLine = -1, secondLine = -1;
    std::string activeFolder, secondFolder;
    double seconds = 0;
};

// Raised with a message for the user (bad root, card folders present, a
// write that failed).
struct DistrictError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes the district into the data root (a native path; missing registry
// folders are made). The root's Base folder, when there is one, gives the
// check-list items, specialists and doctor lines that visits use, as the
// workstation's holders take them from there.
DistrictSummary MakeDistrict(const std::string& root, const DistrictOptions& options);

// Reads the summary stamp MakeDistrict leaves as <root>\district.txt; false
// when there is none or it is incomplete.
bool ReadDistrictStamp(const std::string& root, DistrictOptions& options, DistrictSummary& summary);

// splitmix64: small, fast and the same on every library version.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi].
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Chance(int percent) { return Range(0, 99) < percent; }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) { return items[Next() % N]; }
    template <class T>
    const T& Pick(const std::vector<T>& items) { return items[Next() % items.size()]; }

private:
    std::uint64_t state_;
};

}  // namespace bench
