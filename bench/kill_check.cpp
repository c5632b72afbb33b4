#include "bench/kill_check.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"

namespace killtrials {

namespace fs = std::filesystem;

Tree Subtree(const Tree& tree, const std::string& prefix) {
    Tree sub;
    for (auto it = tree.lower_bound(prefix); it != tree.end() && it->first.compare(0, prefix.size(), prefix) == 0;
         ++it)
        if (it->first.size() > prefix.size()) sub[it->first.substr(prefix.size())] = it->second;
    return sub;
}

namespace {

std::vector<std::string> Lines(const std::string& bytes) { return sys::SplitLines(bytes); }

bool IsLayerTemporary(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.size() > 18 && name[0] == '.' && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

// ---- the cards of a state ------------------------------------------------------

const char* const kRegistries[] = {"Client/Patient/", "Client/Archives/", "recicl/", "Box/"};

// A card, known by its number and name wherever it lies -> where its files
// are: the active card's in the working copy, the others in their folders.
// The box's card is a card of its own (the box keeps the last new card).
struct Cards {
    std::map<std::string, std::string> where;
    std::map<std::string, std::string> stored;  // every card's registry folder, the active card's too
    std::set<std::string> locations;  // every card's folder and the working copy
    int active = 0;           // lines of Client\Patient\bpa.txt flagged "1"
    std::string registryFault;  // "" when every bpa.txt lists its cards and no card is listed twice
};

Cards CardsOf(const Tree& tree) {
    Cards cards;
    for (const char* registry : kRegistries) {
        std::set<std::string> listed, folders;
        const auto index = tree.find(std::string(registry) + "bpa.txt");
        if (index != tree.end()) {
            for (const std::string& line : Lines(index->second)) {
                sys::TStringList fields;
                common::SplitString("|", line, fields);
                if (fields.Count() < 7) {
                    cards.registryFault += std::string(registry) + "bpa.txt has a short line; ";
                    continue;
                }
                listed.insert(fields[1]);
                const std::string folder = registry + fields[1] + "/";
                const std::string card = (std::string(registry) == "Box/" ? "box " : "") + fields[3] + " " + fields[4];
                const bool active = std::string(registry) == "Client/Patient/" && fields[6] == "1";
                cards.active += active ? 1 : 0;
                if (!cards.where.emplace(card, active ? "Basehtm/" : folder).second)
                    cards.registryFault += "card " + card + " is listed twice; ";
                cards.stored.emplace(card, folder);
                cards.locations.insert(active ? "Basehtm/" : folder);
            }
        }
        const Tree reg = Subtree(tree, registry);
        for (const auto& [path, bytes] : reg) {
            const size_t slash = path.find('/');
            if (slash != std::string::npos && path.substr(slash + 1) == "database.txt")
                folders.insert(path.substr(0, slash));
        }
        if (std::string(registry) == "Box/" && !folders.empty()) folders = {*folders.begin()};
        if (listed != folders) cards.registryFault += std::string(registry) + "bpa.txt does not list its cards; ";
    }
    return cards;
}

// The entries of a card: "<year>/<type>/<n>/" -> its date.txt and d.txt.
std::map<std::string, std::string> Entries(const Tree& card) {
    std::map<std::string, std::string> entries;
    for (const auto& [path, bytes] : card) {
        const size_t a = path.find('/'), b = path.find('/', a + 1), c = path.find('/', b + 1);
        if (a == std::string::npos || b == std::string::npos || c == std::string::npos) continue;
        const std::string name = path.substr(c + 1);
        if (name == "date.txt" || name == "d.txt") entries[path.substr(0, c + 1)] += name + "=" + bytes + "\n";
    }
    return entries;
}

bool IsRecord(const std::string& path) {
    // A discharge paper's page is the paper itself.
    if (path.find("/16/dnevnic_") != std::string::npos || path.find("/17/dnevnic_") != std::string::npos) return true;
    const std::string ext = fs::path(path).extension().string();
    return ext != ".htm" && ext != ".css" && ext != ".gif" && path.back() != '/';
}

// ---- the check -----------------------------------------------------------------

// Every file of Now as in Before or After, none of both missing.
void CheckFiles(const std::string& where, const Tree& now, const Tree& before, const Tree& after, Findings& f) {
    for (const auto& [path, bytes] : now) {
        const auto b = before.find(path), a = after.find(path);
        if ((b != before.end() && b->second == bytes) || (a != after.end() && a->second == bytes)) continue;
        if (IsLayerTemporary(path)) {
            ++f.strays;
            f.Note(where + path + ": a temporary left behind");
        } else if (IsRecord(path)) {
            ++f.recordsLost;
            f.Note(where + path + ": a record neither as before nor as after");
        } else {
            ++f.halfWritten;
            f.Note(where + path + ": neither as before nor as after");
        }
    }
    for (const auto& [path, bytes] : before) {
        if (after.count(path) == 0 || now.count(path) != 0) continue;
        if (IsRecord(path)) ++f.recordsLost;
        else ++f.halfWritten;
        f.Note(where + path + ": lost");
    }
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The journalled step a record of a card is changed by, as a key: a type
// folder's (its entries and discharge papers: an add, a delete with
// renumbering, a paper filed or deleted), the card's index files (the
// close), its operation files (an operation saved), the card's record and
// its diseases (the card editor's save); "" for a file written alone (the
// visit record a save writes, the last doctor's name).
std::string StepOf(const std::string& path) {
    const size_t a = path.find('/'), b = a == std::string::npos ? a : path.find('/', a + 1);
    if (b != std::string::npos && IsNumber(path.substr(0, a)) && IsNumber(path.substr(a + 1, b - a - 1)))
        return path.substr(0, b + 1);
    if (a != std::string::npos) return {};
    for (const char* index : {"db_", "d_b_", "bd_", "b_d_"})
        if (path.rfind(index, 0) == 0) return "index files";
    for (const char* operations : {"operation.txt", "epi_operation.txt", "oslog_all.txt", "oslog_epi_all_hy.txt"})
        if (path == operations) return "operation files";
    if (path == "ambcart.txt" || path == "ambcart1.txt") return "card files";
    return {};
}

// A card's registry folder is replaced whole (by a check-out, "Обновить", a
// move or the new card's entry): every record of it as before or as after.
std::string WholeFolder(const std::string&) { return "stored folder"; }

// The records of a card that one journalled step changes (a discharge
// paper's page among them) all as before or all as after, as the step
// leaves them: one as before beside another as after is a record of one
// state lost or scrambled, though each file alone is whole. Files neither as
// before nor as after are CheckFiles' to count.
void CheckAllOrNone(const std::string& where, const Tree& now, const Tree& before, const Tree& after, Findings& f,
                    std::string (*stepOf)(const std::string&) = StepOf) {
    const auto at = [](const Tree& tree, const std::string& path) -> const std::string* {
        const auto it = tree.find(path);
        return it == tree.end() ? nullptr : &it->second;
    };
    const auto same = [](const std::string* x, const std::string* y) { return x == y || (x && y && *x == *y); };
    struct Mix {
        int asBefore = 0, asAfter = 0;
        std::string oneAsBefore, oneAsAfter;
    };
    std::map<std::string, Mix> steps;
    std::set<std::string> paths;
    for (const Tree* tree : {&before, &after})
        for (const auto& entry : *tree) paths.insert(entry.first);
    for (const std::string& path : paths) {
        const std::string *b = at(before, path), *a = at(after, path), *n = at(now, path);
        const std::string step = stepOf(path);
        if (step.empty() || !IsRecord(path) || same(b, a)) continue;
        Mix& m = steps[step];
        if (same(n, b)) {
            ++m.asBefore;
            m.oneAsBefore = path;
        } else if (same(n, a)) {
            ++m.asAfter;
            m.oneAsAfter = path;
        }
    }
    for (const auto& [step, m] : steps) {
        if (m.asBefore == 0 || m.asAfter == 0) continue;
        f.recordsLost += std::min(m.asBefore, m.asAfter);
        f.Note(where + step + ": records of both states, " + std::to_string(m.asBefore) + " as before (" +
               m.oneAsBefore + "), " + std::to_string(m.asAfter) + " as after (" + m.oneAsAfter + ")");
    }
}

// Each index pair has one path line per value line.
void CheckIndexPairs(const std::string& where, const Tree& card, Findings& f) {
    for (const auto& [values, paths] : {std::pair<const char*, const char*>{"db_", "d_b_"}, {"bd_", "b_d_"}}) {
        for (int t = 0; t < 18; ++t) {
            const auto v = card.find(values + std::to_string(t) + "_.txt");
            const auto p = card.find(paths + std::to_string(t) + "_.txt");
            const size_t nv = v == card.end() ? 0 : Lines(v->second).size();
            const size_t np = p == card.end() ? 0 : Lines(p->second).size();
            if (nv != np) {
                ++f.recordsLost;
                f.Note(where + values + std::to_string(t) + "_.txt: its pair is not parallel");
            }
        }
    }
}

}  // namespace

Findings Check(const Tree& now, const Tree& before, const Tree& after) {
    Findings f;
    const Cards cardsNow = CardsOf(now), cardsBefore = CardsOf(before), cardsAfter = CardsOf(after);
    if (cardsNow.active != 1) {
        ++f.registryFaults;
        f.Note(std::to_string(cardsNow.active) + " active cards");
    }
    if (!cardsNow.registryFault.empty()) {
        ++f.registryFaults;
        f.Note(cardsNow.registryFault);
    }
    for (const auto& [card, whereNow] : cardsNow.where) {
        if (cardsBefore.where.count(card) == 0 && cardsAfter.where.count(card) == 0) {
            ++f.registryFaults;
            f.Note(card + ": a card neither before nor after the step, in " + whereNow);
        }
    }
    for (const auto& [card, whereBefore] : cardsBefore.where) {
        const auto a = cardsAfter.where.find(card);
        const auto n = cardsNow.where.find(card);
        if (a == cardsAfter.where.end() && n == cardsNow.where.end()) continue;  // deleted by the step, as asked
        if (n == cardsNow.where.end()) {
            ++f.recordsLost;
            f.Note(card + ": the card is gone from every registry");
            continue;
        }
        // A card the step deletes is whole as before while it is still there.
        const std::string whereAfter = a == cardsAfter.where.end() ? whereBefore : a->second;
        const Tree& afterTree = a == cardsAfter.where.end() ? before : after;
        const Tree b = Subtree(before, whereBefore), af = Subtree(afterTree, whereAfter), nw = Subtree(now, n->second);
        const auto entries = Entries(nw);
        const auto entriesBefore = Entries(b), entriesAfter = Entries(af);
        if (entries != entriesBefore && entries != entriesAfter) {
            int differ = 0;
            for (const auto& [entry, files] : entriesBefore)
                if (entries.count(entry) == 0 || entries.at(entry) != files) ++differ;
            for (const auto& [entry, files] : entries)
                if (entriesBefore.count(entry) == 0) ++differ;
            f.recordsLost += differ > 0 ? differ : 1;
            f.Note(card + ": entries neither as before nor as after");
        }
        CheckFiles(card + " ", nw, b, af, f);
        CheckAllOrNone(card + " ", nw, b, af, f);
        CheckIndexPairs(card + " ", nw, f);
        // The stored copy of the card in work lags behind its working copy
        // and is replaced whole when the card is switched away from.
        const std::string storedBefore = cardsBefore.stored.at(card);
        const std::string storedAfter =
            a == cardsAfter.where.end() ? storedBefore : cardsAfter.stored.at(card);
        CheckAllOrNone(card + " (" + cardsNow.stored.at(card) + ") ", Subtree(now, cardsNow.stored.at(card)),
                       Subtree(before, storedBefore), Subtree(afterTree, storedAfter), f, WholeFolder);
    }
    // The stored copy of the active card, Tmp and the rest of the root
    // (each tree without its own cards): whole files.
    Tree restNow, restBefore, restAfter;
    auto rest = [&](const Tree& tree, const Cards& cards, Tree& out) {
        for (const auto& [path, bytes] : tree) {
            bool inCard = false;
            for (const std::string& p : cards.locations)
                if (path.compare(0, p.size(), p) == 0) inCard = true;
            if (!inCard) out[path] = bytes;
        }
    };
    rest(now, cardsNow, restNow);
    rest(before, cardsBefore, restBefore);
    rest(after, cardsAfter, restAfter);
    CheckFiles("", restNow, restBefore, restAfter, f);
    const Tree tmpNow = Subtree(now, "Tmp/");
    if (tmpNow != Subtree(before, "Tmp/") && tmpNow != Subtree(after, "Tmp/")) {
        ++f.halfWritten;
        f.Note("Tmp: neither as before nor as after");
    }
    if (now.count("Tmp_keep/")) {
        ++f.strays;
        f.Note("Tmp_keep is left");
    }
    return f;
}
}  // namespace killtrials
