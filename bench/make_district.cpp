// make-district: writes a synthetic district into a data root.
//
//   make-district --root /tmp/district [--cards 2000] [--seed 1] [--clear]
//                 [--archived 8] [--recycled 2] [--end 2026-12-21] [--threads N]
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/district.h"
#include "platform/text/text.h"

namespace {

// Turns the command line into a bench::DistrictOptions and a root folder, passes both to
// bench::MakeDistrict and prints the summary that comes back. Arguments are taken left to right,
// so a repeated option keeps its last value, and generation starts only after the whole line has
// been accepted. A refused argument leaves through Usage, whose result main returns: status 2 for
// the command line (--help included), 1 when generation throws, 0 on success.
int Usage(const char* message) {
    if (message) std::fprintf(stderr, "make-district: %s\n", message);
    std::fprintf(stderr,
                 "usage: make-district --root DIR [--cards N] [--seed S] [--clear]\n"
                 "                     [--archived PERCENT] [--recycled PERCENT] [--end YYYY-MM-DD]\n"
                 "                     [--threads N]\n"
                 "Writes N patient cards (default 2000) with their documents from 2005 to the end\n"
                 "date (default today) into the data root DIR. The same options give the same files.\n");
    return 2;
}

// The whole text must be one decimal number within lo..hi, both ends included; otherwise out keeps
// its old value. "12x" fails because end stops at the x, an empty text because end never leaves
// the start.
bool ParseInt(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so a stale error would make a good
    // number look bad.
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bench::DistrictOptions o;
    std::string root;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the option's value, so the loop's own step then passes it; null when the
        // option is the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        long long n = 0;
        if (arg == "--clear") {
            o.clear = true;
        } else if (arg == "--root") {
            const char* v = value();
            if (!v || !*v) return Usage("--root needs a folder");
            root = v;
        } else if (arg == "--cards" || arg == "--seed" || arg == "--archived" || arg == "--recycled" ||
                   arg == "--threads") {
            const char* v = value();
            // The final 40 is the ceiling for both percentages. These limits also keep the casts
            // to int below from losing digits.
            const long long hi = arg == "--cards" ? 200000 : arg == "--threads" ? 256 : arg == "--seed" ? (1ll << 62) : 40;
            if (!v || !ParseInt(v, arg == "--cards" ? 2 : 0, hi, n)) return Usage(("bad value for " + arg).c_str());
            if (arg == "--cards") o.cards = static_cast<int>(n);
            else if (arg == "--seed") o.seed = static_cast<std::uint64_t>(n);
            else if (arg == "--archived") o.archivedPercent = static_cast<int>(n);
            else if (arg == "--recycled") o.recycledPercent = static_cast<int>(n);
            else o.threads = static_cast<int>(n);
        } else if (arg == "--end") {
            const char* v = value();
            int y = 0, m = 0, d = 0;
            char tail = 0;
            // The trailing %c catches leftovers: "2026-12-21x" converts four items and "2026-12"
            // two, so only exactly three pass.
            if (!v || std::sscanf(v, "%d-%d-%d%c", &y, &m, &d, &tail) != 3) return Usage("--end needs YYYY-MM-DD");
            o.endYear = y;
            o.endMonth = m;
            o.endDay = d;
        } else if (arg == "--help" || arg == "-h") {
            return Usage(nullptr);
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }
    if (root.empty()) return Usage("--root is required");
    try {
        const bench::DistrictSummary s = bench::MakeDistrict(root, o);
        std::printf("%s: %d cards (%d patients, %d archived, %d recycled), %lld entries (%lld visits), "
                    "%lld files, %.1f MB in %.1f s; active card %s, next largest %s\n",
                    root.c_str(), o.cards, s.patients, s.archived, s.recycled, s.entries, s.visits, s.files,
                    static_cast<double>(s.bytes) / 1e6, s.seconds, s.activeFolder.c_str(), s.secondFolder.c_str());
        return 0;
    } catch (const std::exception& e) {
        // Messages are Windows-1251 inside; the terminal reads UTF-8.
        std::fprintf(stderr, "make-district: %s\n", sys::Cp1251ToUtf8(e.what()).c_str());
        return 1;
    }
}
