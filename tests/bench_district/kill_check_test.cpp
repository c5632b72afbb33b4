// The kill trials' check fed states made by hand: a state wholly as before
// or as after passes; one whose files are each whole but of both states (a
// discharge paper lost in a renumbering, an index pair of two closes, the
// visits of a delete half renumbered) fails, as does a file of neither.
#include "bench/kill_check.h"

#include <gtest/gtest.h>

namespace {

using killtrials::Tree;

// A registry of one card, the active one, whose working copy holds Card.
Tree State(const Tree& card) {
    Tree tree = {{"Client/Patient/bpa.txt", "0|0|5.3.07|101|Иванов Иван |5.3.07|1|\r\n"},
                 {"Client/Patient/0/database.txt", "Иванов Иван \r\n"}};
    for (const auto& [path, bytes] : card) tree["Basehtm/" + path] = bytes;
    return tree;
}

// The state Base with the files of Changes put in (an empty text with a
// "-" removes the file).
Tree With(Tree base, const Tree& changes) {
    for (const auto& [path, bytes] : changes) {
        if (bytes == "-") base.erase(path);
        else base[path] = bytes;
    }
    return base;
}

TEST(KillCheck, AStateOfBothBeforeAndAfterFails) {
    // Three discharge papers, the second deleted: the third takes its place.
    const Tree papersBefore = State({{"2024/16/0/date.txt", "01.06.24\r\n"},
                                     {"2024/16/1/date.txt", "02.06.24\r\n"},
                                     {"2024/16/2/date.txt", "03.06.24\r\n"},
                                     {"2024/16/dnevnic_0_.htm", "paper A"},
                                     {"2024/16/dnevnic_1_.htm", "paper B"},
                                     {"2024/16/dnevnic_2_.htm", "paper C"}});
    const Tree papersAfter = With(papersBefore, {{"Basehtm/2024/16/1/date.txt", "03.06.24\r\n"},
                                                 {"Basehtm/2024/16/2/date.txt", "-"},
                                                 {"Basehtm/2024/16/dnevnic_1_.htm", "paper C"},
                                                 {"Basehtm/2024/16/dnevnic_2_.htm", "-"}});
    // An index pair of the visits rewritten by a close, as long as before.
    const Tree indexBefore = State({{"db_0_.txt", "01.03.24\r\n02.03.24\r\n"},
                                    {"d_b_0_.txt", "2024\\0\\0\r\n2024\\0\\1\r\n"},
                                    {"2024/0/0/date.txt", "01.03.24\r\n"}});
    const Tree indexAfter = With(indexBefore, {{"Basehtm/db_0_.txt", "02.03.24\r\n03.03.24\r\n"},
                                               {"Basehtm/d_b_0_.txt", "2024\\0\\1\r\n2024\\0\\2\r\n"}});
    // Three visits, the first deleted and the others renumbered.
    const Tree visitsBefore = State({{"2024/0/0/date.txt", "01.03.24\r\n"},
                                     {"2024/0/0/d.txt", "visit A"},
                                     {"2024/0/1/date.txt", "02.03.24\r\n"},
                                     {"2024/0/1/d.txt", "visit B"},
                                     {"2024/0/2/date.txt", "03.03.24\r\n"},
                                     {"2024/0/2/d.txt", "visit C"}});
    const Tree visitsAfter = With(visitsBefore, {{"Basehtm/2024/0/0/date.txt", "02.03.24\r\n"},
                                                 {"Basehtm/2024/0/0/d.txt", "visit B"},
                                                 {"Basehtm/2024/0/1/date.txt", "03.03.24\r\n"},
                                                 {"Basehtm/2024/0/1/d.txt", "visit C"},
                                                 {"Basehtm/2024/0/2/date.txt", "-"},
                                                 {"Basehtm/2024/0/2/d.txt", "-"}});
    const struct {
        const char* what;
        const Tree &before, &after;
        Tree now;
        bool sound;
    } cases[] = {
        {"papers as before", papersBefore, papersAfter, papersBefore, true},
        {"papers as after", papersBefore, papersAfter, papersAfter, true},
        {"a paper lost: the entries renumbered, the pages not", papersBefore, papersAfter,
         With(papersAfter, {{"Basehtm/2024/16/dnevnic_1_.htm", "paper B"}}), false},
        {"a paper lost: the pages renumbered, the entries not", papersBefore, papersAfter,
         With(papersBefore, {{"Basehtm/2024/16/dnevnic_1_.htm", "paper C"}}), false},
        {"a paper half written", papersBefore, papersAfter,
         With(papersAfter, {{"Basehtm/2024/16/dnevnic_1_.htm", "pap"}}), false},
        {"an index pair as after", indexBefore, indexAfter, indexAfter, true},
        {"an index pair of both closes", indexBefore, indexAfter,
         With(indexAfter, {{"Basehtm/d_b_0_.txt", "2024\\0\\0\r\n2024\\0\\1\r\n"}}), false},
        {"visits as before", visitsBefore, visitsAfter, visitsBefore, true},
        {"visits half renumbered", visitsBefore, visitsAfter,
         With(visitsAfter, {{"Basehtm/2024/0/2/date.txt", "03.03.24\r\n"}, {"Basehtm/2024/0/2/d.txt", "visit C"}}),
         false},
        {"a visit of both deletes", visitsBefore, visitsAfter,
         With(visitsAfter, {{"Basehtm/2024/0/1/d.txt", "visit B"}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const killtrials::Findings f = killtrials::Check(c.now, c.before, c.after);
        const int faults = f.recordsLost + f.halfWritten + f.strays + f.registryFaults;
        if (c.sound) {
            EXPECT_EQ(faults, 0) << (f.notes.empty() ? "" : f.notes[0]);
        } else {
            EXPECT_GT(f.recordsLost, 0) << "a mixed state passed";
        }
    }
}

}  // namespace
