// Every outpatient report kind over a small generated district, and over
// copies of it changed in one thing each, as a doctor's folder is: a card's
// statistics file of an older version, a birth date never typed or mistyped,
// index lines without a date, a visit added and never saved, a control card
// whose date line is no date. A kind whose reading does not take the
// changed part writes the very pages of the district as made, and the index
// pages name only what truly could not be read, once per file.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "district_reports.h"

using namespace districtrun;

namespace {

const std::vector<PeriodRow> kPeriods = {{"01.01.23", "30.06.23"}, {"01.07.23", "31.12.23"}};

// The cards a change is made on: every other one, among them privileged,
// disabled, children and patients with privileged prescriptions.
Lines Chosen(const DistrictReports& d) {
    Lines chosen;
    for (const std::string& card : d.Cards())
        if (std::stoi(card) % 2 == 0) chosen.push_back(card);
    return chosen;
}

// The privileged-medicines report prints a birth date and needs no age: of
// its pages only the birth date cells of the changed cards change, to the
// text as typed.
void ExpectOnlyBirthDateCells(const KindPages& made, const KindPages& changed, const std::string& birth) {
    ASSERT_EQ(changed.periods.size(), made.periods.size());
    EXPECT_EQ(changed.index, made.index);
    int cells = 0;
    for (size_t n = 0; n < made.periods.size(); ++n) {
        const std::vector<LineChange> lines = ChangedLines(made.periods[n], changed.periods[n]);
        for (const LineChange& c : lines) {
            EXPECT_EQ(c.after, "<b>" + birth + "</b>");
            sys::TDateTime day;
            EXPECT_TRUE(c.before.size() == 15 && sys::TryStrToBirthDate(c.before.substr(3, 8), day)) << c.before;
        }
        cells += static_cast<int>(lines.size());
        EXPECT_EQ(sys::SplitLines(changed.periods[n]).size(), sys::SplitLines(made.periods[n]).size());
    }
    EXPECT_GT(cells, 0) << "no prescription of a changed card: the test shows nothing";
}

// Line 0 of ambcart.txt with its field 26 (the birth date) set to Birth.
void SetBirthDate(const DistrictReports& d, const std::string& card, const std::string& birth) {
    Lines lines = d.ReadLines(card, "ambcart.txt");
    std::string& record = lines.at(0);
    size_t at = 0;
    for (int field = 0; field < 26; ++field) at = record.find('^', at) + 1;
    const size_t end = record.find('^', at);
    record.replace(at, end - at, birth);
    d.ReplaceLines(card, "ambcart.txt", lines);
}

void CutStatExtra(const DistrictReports& d, const std::string& card, size_t lines) {
    Lines all = d.ReadLines(card, "ambcart2.txt");
    ASSERT_GT(all.size(), lines);
    all.resize(lines);
    d.ReplaceLines(card, "ambcart2.txt", all);
}

// In the middle of each visit kind's date index a line Text, and on the
// same line of the path index a saved entry of that date (a copy of the
// record there): the workstation of older versions wrote such lines.
void AddUndatedEntries(const DistrictReports& d, const std::string& card, const std::string& text) {
    for (int k = 0; k < 4; ++k) {
        const std::string dates = "db_" + std::to_string(k) + "_.txt", paths = "d_b_" + std::to_string(k) + "_.txt";
        if (!d.Exists(card, dates)) continue;
        Lines db = d.ReadLines(card, dates), dpaths = d.ReadLines(card, paths);
        if (db.empty()) continue;
        const size_t middle = db.size() / 2;
        const std::string entry = dpaths.at(middle).substr(0, dpaths[middle].rfind('\\')) + "\\90";
        d.ReplaceLines(card, entry + "\\date.txt", {text});
        if (d.Exists(card, dpaths[middle] + "\\d.txt"))
            d.ReplaceBytes(card, entry + "\\d.txt", d.Root().ReadFile(d.CardFile(card, dpaths[middle] + "\\d.txt")));
        db.insert(db.begin() + static_cast<long>(middle), text);
        dpaths.insert(dpaths.begin() + static_cast<long>(middle), entry);
        d.ReplaceLines(card, dates, db);
        d.ReplaceLines(card, paths, dpaths);
    }
}

// Of each visit kind, the first visit of 2023 added and never saved, and
// the first one of 2023 with privileged prescriptions: their d.txt gone.
void UnsaveVisits(const DistrictReports& d, const std::string& card) {
    for (int k = 0; k < 4; ++k) {
        const std::string dates = "db_" + std::to_string(k) + "_.txt";
        if (!d.Exists(card, dates)) continue;
        const Lines db = d.ReadLines(card, dates), paths = d.ReadLines(card, "d_b_" + std::to_string(k) + "_.txt");
        bool first = true, prescribed = true;
        for (size_t i = 0; i < db.size() && (first || prescribed); ++i) {
            if (db[i].size() != 8 || db[i].substr(6) != "23" || !d.Exists(card, paths.at(i) + "\\d.txt")) continue;
            const Lines record = d.ReadLines(card, paths[i] + "\\d.txt");
            const bool drugs = record.size() > 29 && !record[29].empty();
            if (first || (prescribed && drugs)) {
                d.Remove(card, paths[i] + "\\d.txt");
                prescribed = prescribed && !drugs;
                first = false;
            }
        }
    }
}

// A control card's date line that is no date, or no date line at all for
// the last card: every card of db_8_.txt, in turn. With Early, the same
// lines hold that date, before the periods, instead.
void SpoilControlCardDates(const DistrictReports& d, const std::string& card, bool drop, const char* early = nullptr) {
    if (!d.Exists(card, "db_8_.txt")) return;
    Lines db = d.ReadLines(card, "db_8_.txt");
    if (db.empty()) return;
    if (early)
        (drop ? db.back() : db[0]) = early;
    else if (drop)
        db.pop_back();
    else
        db[0] = "31.02.23";
    d.ReplaceLines(card, "db_8_.txt", db);
}

void SpoilEveryControlCardDate(const DistrictReports& d, const char* early = nullptr) {
    bool drop = false;
    for (const std::string& c : d.Cards()) {
        SpoilControlCardDates(d, c, drop, early);
        drop = !drop;
    }
}

struct Change {
    const char* name;
    std::function<void(const DistrictReports&, const Lines& chosen)> make;
    Lines differing;  // the kinds whose pages change: their Parts read what was changed
    Lines noted;      // the kinds that name a file of the changed cards on their index pages
    const char* file;  // the file they name
    const char* birth = nullptr;  // the birth date typed, for the privileged medicines' check
    // Another change whose pages are the very pages of this one, when given.
    std::function<void(const DistrictReports&, const Lines& chosen)> sameAs = nullptr;
};

}  // namespace

TEST(DistrictDamage, EachKindNotReadingTheChangedPartWritesThePagesOfTheDistrictAsMade) {
    DistrictReports d(SmallDistrictOptions());
    const Lines chosen = Chosen(d);
    const std::set<std::string> chosenSet(chosen.begin(), chosen.end());
    const RunPages made = d.RunEveryKind(kPeriods);
    for (const auto& [code, pages] : made.pages)
        EXPECT_EQ(pages.notes, Lines{}) << code << ": the district as made is whole";

    // Which kinds take which part (their Parts): the statistics file to its
    // line 26 (po, gr; vp reads lines 13, 14 and 21), to its line 24 (in, lg,
    // de), to its line 5 (ll, nz, pf, dp, ao, do) or its lines 0 and 1 (cd,
    // pa, pl); the age (all but nl, ll and ii, which print a birth date at
    // most); the visit records (all but nl, ii, im and po).
    const Lines everyKind = OutpatientKinds();
    const Change changes[] = {
        {"ambcart2.txt cut to 26 lines", [](const DistrictReports& r, const Lines& cards) {
             for (const std::string& c : cards) CutStatExtra(r, c, 26);
         }, {"po", "gr"}, {"po", "gr"}, "ambcart2.txt"},
        {"ambcart2.txt cut to 6 lines", [](const DistrictReports& r, const Lines& cards) {
             for (const std::string& c : cards) CutStatExtra(r, c, 6);
         }, {"po", "vp", "in", "lg", "de", "gr"}, {"po", "in", "lg", "de", "gr"}, "ambcart2.txt"},
        {"an empty birth date", [](const DistrictReports& r, const Lines& cards) {
             for (const std::string& c : cards) SetBirthDate(r, c, "");
         }, {"cd", "pa", "pl", "ik", "po", "vp", "ll", "nz", "im", "dp", "pf", "ao", "do", "in", "lg", "de", "gr"},
         {"cd", "pa", "pl", "ik", "po", "vp", "nz", "im", "dp", "pf", "ao", "do", "in", "lg", "de", "gr"}, "ambcart.txt",
         ""},
        {"a birth date that is no date", [](const DistrictReports& r, const Lines& cards) {
             for (const std::string& c : cards) SetBirthDate(r, c, "31.02.80");
         }, {"cd", "pa", "pl", "ik", "po", "vp", "ll", "nz", "im", "dp", "pf", "ao", "do", "in", "lg", "de", "gr"},
         {"cd", "pa", "pl", "ik", "po", "vp", "nz", "im", "dp", "pf", "ao", "do", "in", "lg", "de", "gr"}, "ambcart.txt",
         "31.02.80"},
        {"an empty index line", [](const DistrictReports& r, const Lines& cards) {
             for (const std::string& c : cards) AddUndatedEntries(r, c, "");
         }, {}, {}, ""},
        {"an index line \"  .  .  \"", [](const DistrictReports& r, const Lines& cards) {
             for (const std::string& c : cards) AddUndatedEntries(r, c, "  .  .  ");
         }, {}, {}, ""},
        {"an index line \"00.00.00\"", [](const DistrictReports& r, const Lines& cards) {
             for (const std::string& c : cards) AddUndatedEntries(r, c, "00.00.00");
         }, {}, {}, ""},
        {"a visit entry without d.txt", [](const DistrictReports& r, const Lines& cards) {
             for (const std::string& c : cards) UnsaveVisits(r, c);
         }, {"cd", "pa", "pl", "ik", "vp", "ll", "nz", "dp", "pf", "ao", "do", "in", "lg", "de", "gr"}, {}, ""},
        // A card whose entry date does not read is of every period, as one
        // entered before them: the dispensary report and form No. 1, which
        // leave a card out of a period that ends before its entry, gain the
        // cards entered later, and lose none.
        {"a control card's date line that is no date, or none",
         [](const DistrictReports& r, const Lines&) { SpoilEveryControlCardDate(r); }, {"vp", "dp"}, {}, "", nullptr,
         [](const DistrictReports& r, const Lines&) { SpoilEveryControlCardDate(r, "01.01.22"); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        d.FreshCopy();
        change.make(d, chosen);
        const RunPages changed = d.RunEveryKind(kPeriods);
        const Lines differing = DifferingKinds(made, changed);
        EXPECT_EQ(differing, change.differing);
        for (const std::string& code : differing)
            if (std::find(change.differing.begin(), change.differing.end(), code) == change.differing.end())
                ADD_FAILURE() << code << " changed:\n" << DescribeDifference(made, changed, code);
        if (change.birth) ExpectOnlyBirthDateCells(made.at("ll"), changed.at("ll"), change.birth);
        if (change.sameAs) {
            d.FreshCopy();
            change.sameAs(d, chosen);
            const RunPages same = d.RunEveryKind(kPeriods);
            for (const std::string& code : DifferingKinds(same, changed))
                ADD_FAILURE() << code << " differs from the other change's:\n" << DescribeDifference(same, changed, code);
        }
        for (const std::string& code : everyKind) {
            const Lines& notes = changed.at(code).notes;
            const bool noted = std::find(change.noted.begin(), change.noted.end(), code) != change.noted.end();
            if (!noted) {
                EXPECT_EQ(notes, Lines{}) << code;
                continue;
            }
            // Once per file, each a changed card's file.
            EXPECT_FALSE(notes.empty()) << code;
            std::set<std::string> files;
            for (const std::string& note : notes) {
                const std::string prefix = "Client\\Patient\\";
                const std::string card = note.substr(prefix.size(), note.find('\\', prefix.size()) - prefix.size());
                EXPECT_TRUE(chosenSet.count(card)) << code << " " << sys::Cp1251ToUtf8(note);
                const std::string file = prefix + card + "\\" + change.file;
                EXPECT_EQ(note.substr(0, file.size()), file) << code << " " << sys::Cp1251ToUtf8(note);
                EXPECT_TRUE(files.insert(note.substr(0, note.find(':'))).second) << code << " twice: " << note;
            }
        }
    }
}

