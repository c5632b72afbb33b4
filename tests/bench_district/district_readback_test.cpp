// The synthetic district as the workstation's own readers see it: the
// registry rebuild finds every generated card, generated visits load into the
// visit holder, every record has its type's layout, and a seed gives one
// district whatever the thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/district.h"
#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tests/support/data_root.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/registry.h"
#include "wardbook/shell/workspace_selection.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

std::vector<std::string> Lines(const fs::path& path) { return sys::SplitLines(Bytes(path)); }

// Every file under a folder with its bytes, by relative path.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = Bytes(e.path());
    return files;
}

bench::DistrictOptions SmallDistrict() {
    bench::DistrictOptions o;
    o.cards = 20;
    o.seed = 7;
    o.archivedPercent = 20;
    o.recycledPercent = 10;
    o.endYear = 2024;
    o.endMonth = 3;
    o.endDay = 15;
    o.clear = true;
    return o;
}

class DistrictTest : public ::testing::Test {
protected:
    testsupport::DataRoot root;  // the installed folder, with its sample card
    fs::path native = fs::path(sys::NativePath(root.Path()));
    bench::DistrictSummary summary = bench::MakeDistrict(native.string(), SmallDistrict());
};

TEST_F(DistrictTest, RegistryRebuildFindsEveryCardAsGenerated) {
    EXPECT_EQ(summary.patients, 14);
    EXPECT_EQ(summary.archived, 4);
    EXPECT_EQ(summary.recycled, 2);

    struct Case {
        const char* folder;
        std::string (*registry)();
        bool firstOnly;
        int cards;
    };
    const Case cases[] = {{"Client/Patient", wardbook::PatientRegistry, false, summary.patients},
                          {"Client/Archives", wardbook::ArchiveRegistry, false, summary.archived},
                          {"recicl", wardbook::RecycleRegistry, false, summary.recycled},
                          {"Box", wardbook::BoxRegistry, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string generated = Bytes(native / c.folder / "bpa.txt");
        wardbook::RebuildRegistry(c.registry(), c.firstOnly);
        EXPECT_EQ(Bytes(native / c.folder / "bpa.txt"), generated);

        // Every card folder is listed once, in the listing's name order.
        const std::vector<std::string> lines = Lines(native / c.folder / "bpa.txt");
        ASSERT_EQ(static_cast<int>(lines.size()), c.cards);
        std::vector<std::string> folders;
        for (const std::string& line : lines) folders.push_back(wardbook::IndexFields(line)[wardbook::pifFolder]);
        EXPECT_TRUE(std::is_sorted(folders.begin(), folders.end()));
        for (int i = 0; i < c.cards; ++i)
            EXPECT_EQ(std::count(folders.begin(), folders.end(), std::to_string(i)), 1) << i;
    }

    // One active card, the largest, and Basehtm is its working copy.
    const std::vector<std::string> patients = Lines(native / "Client/Patient/bpa.txt");
    sys::TStringList list;
    for (const std::string& line : patients) list.Add(line);
    EXPECT_EQ(wardbook::FindActiveLine(list), summary.activeLine);
    EXPECT_EQ(std::count_if(patients.begin(), patients.end(),
                            [](const std::string& l) { return wardbook::IndexFields(l)[wardbook::pifActive] == "1"; }),
              1);
    EXPECT_EQ(wardbook::CardFolderOfLine(list, summary.activeLine), summary.activeFolder);
    EXPECT_EQ(Tree(native / "Basehtm"), Tree(native / "Client/Patient" / summary.activeFolder));
}

// Lines of d.txt per document type; types 4, 5, 16 and 17 carry a date only.
const std::map<int, std::size_t> kLayout = {{0, 41}, {1, 41}, {2, 41}, {3, 41}, {6, 31}, {7, 15}, {8, 20},
                                            {9, 49}, {10, 47}, {11, 18}, {12, 18}, {13, 18}, {14, 39}, {15, 35}};

TEST_F(DistrictTest, EveryEntryHasItsTypesLayoutAndTheIndexPointsAtIt) {
    std::map<int, int> seen;
    for (const auto& card : fs::directory_iterator(native / "Client/Patient")) {
        if (!card.is_directory() || card.path().filename() == "image") continue;
        sys::TStringList fields;
        common::SplitString("^", Lines(card.path() / "ambcart.txt").at(0), fields);
        EXPECT_EQ(fields.Count(), common::medcart::kFieldCount) << card.path();
        EXPECT_EQ(Lines(card.path() / "database.txt").size(), static_cast<size_t>(common::summary::kLineCount));
        EXPECT_EQ(Lines(card.path() / "ambcart2.txt").size(), static_cast<size_t>(common::statextra::kLineCount));
        for (const std::string& disease : Lines(card.path() / "ambcart1.txt")) {
            sys::TStringList parts;
            common::SplitString("&", disease, parts);
            EXPECT_EQ(parts.Count(), common::dispensary::kFieldCount) << disease;
        }
        for (int t = 0; t < 18; ++t) {
            const std::vector<std::string> dates = Lines(card.path() / ("db_" + std::to_string(t) + "_.txt"));
            const std::vector<std::string> paths = Lines(card.path() / ("d_b_" + std::to_string(t) + "_.txt"));
            ASSERT_EQ(dates.size(), paths.size());
            for (std::size_t i = 0; i < paths.size(); ++i) {
                std::string relative = paths[i];
                std::replace(relative.begin(), relative.end(), '\\', '/');
                const fs::path entry = card.path() / relative;
                EXPECT_EQ(Lines(entry / "date.txt"), std::vector<std::string>{dates[i]}) << entry;
                const auto layout = kLayout.find(t);
                if (layout == kLayout.end()) {
                    EXPECT_FALSE(fs::exists(entry / "d.txt")) << entry;
                } else {
                    EXPECT_EQ(Lines(entry / "d.txt").size(), layout->second) << entry;
                }
                if (t >= 16) {
                    EXPECT_TRUE(fs::exists(entry.parent_path() / ("dnevnic_" + entry.filename().string() + "_.htm")));
                    // The import puts a copy of the installation's style sheet beside the pages.
                    EXPECT_EQ(Bytes(entry.parent_path() / "main.css"), Bytes(native / "Base" / "main.css"));
                }
                ++seen[t];
            }
        }
        for (int t = 0; t < 4; ++t) {
            const std::vector<std::string> next = Lines(card.path() / ("bd_" + std::to_string(t) + "_.txt"));
            const std::vector<std::string> paths = Lines(card.path() / ("b_d_" + std::to_string(t) + "_.txt"));
            ASSERT_EQ(next.size(), paths.size());
            for (std::size_t i = 0; i < paths.size(); ++i) {
                std::string relative = paths[i];
                std::replace(relative.begin(), relative.end(), '\\', '/');
                const std::vector<std::string> record = Lines(card.path() / relative / "d.txt");
                ASSERT_EQ(record.size(), 41u);
                EXPECT_EQ(record[28], next[i]);
                EXPECT_NE(next[i], "  .  .  ");
            }
        }
    }
    // A district of this size holds every kind of document that visits and
    // chronic patients bring; the rare ones may be missing.
    for (int t : {0, 1, 2, 3, 8, 9, 10, 13, 14})
        EXPECT_GT(seen[t], 0) << "no entries of type " << t;
}

// The card folders of the four registries, and the working copy.
std::vector<fs::path> CardFolders(const fs::path& root, bool withWorkingCopy = false) {
    std::vector<fs::path> cards;
    for (const char* registry : {"Client/Patient", "Client/Archives", "recicl", "Box"})
        for (const auto& e : fs::directory_iterator(root / registry))
            if (fs::exists(e.path() / "ambcart.txt")) cards.push_back(e.path());
    if (withWorkingCopy) cards.push_back(root / "Basehtm");
    return cards;
}

// The index files a card folder holds, by name.
std::map<std::string, std::string> IndexFilesOf(const fs::path& card) {
    std::map<std::string, std::string> files;
    for (int t = 0; t < wardbook::kIndexedTypes; ++t)
        for (const std::string& name : {wardbook::DateIndexName(t), wardbook::DatePathIndexName(t)})
            if (fs::exists(card / name)) files[name] = Bytes(card / name);
    for (int t = 0; t < wardbook::kNextVisitTypes; ++t)
        for (const std::string& name : {wardbook::NextVisitIndexName(t), wardbook::NextVisitPathIndexName(t)})
            if (fs::exists(card / name)) files[name] = Bytes(card / name);
    return files;
}

// The generator's index files of every card are the ones the workspace's
// close writes over the same store.
TEST_F(DistrictTest, IndexFilesAreWhatTheWorkstationWritesForTheSameCards) {
    int indexed = 0;
    for (const fs::path& card : CardFolders(native, true)) {
        SCOPED_TRACE(card.string());
        const std::map<std::string, std::string> generated = IndexFilesOf(card);
        wardbook::WriteDocumentIndexFiles(sys::ProgramPathOf(card.string()));
        EXPECT_EQ(IndexFilesOf(card), generated);
        if (generated.empty()) continue;
        EXPECT_EQ(generated.size(), static_cast<size_t>(wardbook::kIndexFileCount));
        ++indexed;
    }
    EXPECT_EQ(indexed, summary.patients + summary.archived + summary.recycled + 1);
}

// "dd.mm.yy" as yyyymmdd, the century putting the year between 1925 and the
// district's end (a year 2000 or later); 0 when it is no real day.
int DayKey(const std::string& text, int endYear) {
    if (text.size() != 8 || text[2] != '.' || text[5] != '.') return 0;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(text[static_cast<std::size_t>(i)]))) return 0;
    const int d = std::stoi(text.substr(0, 2)), m = std::stoi(text.substr(3, 2)), yy = std::stoi(text.substr(6, 2));
    const int y = yy <= endYear % 100 ? 2000 + yy : 1900 + yy;
    return sys::IsValidDate(y, m, d) ? y * 10000 + m * 100 + d : 0;
}

// Birth dates are real days of the last 99 years before the district's end,
// the same in the card and its summary, so that the birth-date rule reads
// each back as the day it was drawn (the age of every patient is true). The
// second district ends in January, its oldest patients born in the January
// of 99 years before.
TEST(DistrictDates, BirthDatesAreRealDaysOfTheLast99Years) {
    struct Case {
        std::uint64_t seed;
        int cards, y, m, d;
    };
    for (const Case& c : {Case{7, 20, 2024, 3, 15}, Case{26768, 40, 2024, 1, 15}}) {
        SCOPED_TRACE(c.seed);
        testsupport::DataRoot root{testsupport::kBare};
        const fs::path native = sys::NativePath(root.Path());
        bench::DistrictOptions o = SmallDistrict();
        o.seed = c.seed;
        o.cards = c.cards;
        o.endYear = c.y;
        o.endMonth = c.m;
        o.endDay = c.d;
        bench::MakeDistrict(native.string(), o);
        const std::vector<fs::path> cards = CardFolders(native);
        ASSERT_EQ(static_cast<int>(cards.size()), c.cards + 1);
        const sys::TDateTime end = sys::EncodeDate(c.y, c.m, c.d);
        sys::SetTestClock(end + 0.5);
        int old = 0;
        for (const fs::path& card : cards) {
            sys::TStringList fields;
            common::SplitString("^", Lines(card / "ambcart.txt").at(0), fields);
            const std::string birth = fields[common::medcart::kBirthDate];
            EXPECT_EQ(Lines(card / "database.txt").at(common::summary::kBirthDate), birth) << card;
            sys::TDateTime born = 0;
            ASSERT_TRUE(sys::TryStrToBirthDate(birth, born)) << card << " " << birth;
            EXPECT_LE(born, end) << card << " " << birth;
            EXPECT_GT(born, sys::EncodeDate(c.y - 99, c.m, c.d)) << card << " " << birth;
            old += sys::AgeOn(born, end) >= 80;
        }
        sys::ClearTestClock();
        EXPECT_GT(old, 0);
    }
}

// Diagnoses are codes of the installation's list: every code the district's
// records name is in the analytics program's tables, the visits reach nearly
// every class, and some cards are observed for tuberculosis, diabetes and
// neoplasms, so that every report has cases to count.
TEST(DistrictDiagnoses, AreCodesOfTheAnalyticsTables) {
    testsupport::DataRoot installed;
    const std::vector<std::string> codes = installed.ReadLines("stat_all\\tallyscope\\Base\\КОД.txt");
    const std::vector<std::string> classes = installed.ReadLines("stat_all\\tallyscope\\Base\\Наименование КЛАССА.txt");
    const std::vector<std::string> blocks = installed.ReadLines("stat_all\\tallyscope\\Base\\Наименование БЛОКА.txt");
    std::map<std::string, size_t> line;
    for (size_t i = 0; i < codes.size(); ++i) line.emplace(codes[i], i);

    testsupport::DataRoot root{testsupport::kBare};
    const fs::path native = sys::NativePath(root.Path());
    bench::DistrictOptions o = SmallDistrict();
    o.cards = 60;
    bench::MakeDistrict(native.string(), o);
    std::set<std::string> visitClasses, observedBlocks, observedClasses;
    int visits = 0;
    for (const fs::path& card : CardFolders(native)) {
        for (const std::string& disease : Lines(card / "ambcart1.txt")) {
            sys::TStringList fields;
            common::SplitString("&", disease, fields);
            ASSERT_TRUE(line.count(fields[common::dispensary::kCode])) << card << " " << fields[common::dispensary::kCode];
            observedBlocks.insert(blocks[line[fields[common::dispensary::kCode]]]);
            observedClasses.insert(classes[line[fields[common::dispensary::kCode]]]);
        }
        for (const auto& year : fs::directory_iterator(card)) {
            for (int type = 0; type < 4; ++type) {
                const fs::path folder = year.path() / std::to_string(type);
                if (!year.is_directory() || !fs::exists(folder)) continue;
                for (const auto& entry : fs::directory_iterator(folder)) {
                    const std::string code = Lines(entry.path() / "d.txt").at(13);
                    ASSERT_TRUE(line.count(code)) << entry.path() << " " << code;
                    visitClasses.insert(classes[line[code]]);
                    ++visits;
                }
            }
        }
    }
    EXPECT_GT(visits, 1000);
    EXPECT_GE(visitClasses.size(), 19u);
    EXPECT_TRUE(observedBlocks.count("Туберкулез"));
    EXPECT_TRUE(observedBlocks.count("Сахарный диабет"));
    EXPECT_TRUE(observedClasses.count("Новообразования"));
}

// Control cards name only the activities of the card's own list, which the
// analytics program counts by text, and record no attendance and no activity
// after the district's last day (15.03.2024).
TEST(DistrictControlCards, HoldTheListsActivitiesAndNothingAfterTheEnd) {
    testsupport::DataRoot root{testsupport::kBare};
    const fs::path native = sys::NativePath(root.Path());
    bench::DistrictOptions o = SmallDistrict();
    o.cards = 10;
    o.seed = 9;
    bench::MakeDistrict(native.string(), o);
    const std::vector<std::string> kinds = {"лечебно-профилактические", "направление на консультацию",
                                            "направление в дневной стационар", "направление на госпитализацию",
                                            "санитарно-курортное лечение", "трудоустройство",
                                            "перевод на инвалидность"};
    const int end = 20240315;
    auto rows = [](const std::string& line) {
        std::vector<sys::TStringList> out;
        if (line.empty()) return out;
        sys::TStringList items;
        common::SplitString("@", line, items);
        for (const std::string& item : items) {
            out.emplace_back();
            common::SplitString("&", item, out.back());
        }
        return out;
    };
    int cards = 0, activities = 0;
    for (const fs::path& card : CardFolders(native)) {
        for (const auto& year : fs::directory_iterator(card)) {
            const fs::path typeFolder = year.path() / "8";
            if (!year.is_directory() || !fs::is_directory(typeFolder)) continue;
            for (const auto& entry : fs::directory_iterator(typeFolder)) {
                SCOPED_TRACE(entry.path().string());
                const std::vector<std::string> record = Lines(entry.path() / "d.txt");
                ASSERT_EQ(record.size(), 20u);
                ++cards;
                for (const sys::TStringList& visit : rows(record[12])) {
                    ASSERT_EQ(visit.Count(), 2);
                    EXPECT_GT(DayKey(visit[0], 2024), 0) << visit[0];
                    if (!visit[1].empty()) {
                        EXPECT_LE(DayKey(visit[1], 2024), end) << visit[1];
                    }
                }
                for (const sys::TStringList& activity : rows(record[13])) {
                    ASSERT_EQ(activity.Count(), 3);
                    EXPECT_GT(DayKey(activity[0], 2024), 0) << activity[0];
                    EXPECT_LE(DayKey(activity[0], 2024), end) << activity[0];
                    EXPECT_LE(DayKey(activity[1], 2024), end) << activity[1];
                    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), activity[2]), 1) << activity[2];
                    ++activities;
                }
            }
        }
    }
    EXPECT_GT(cards, 0);
    EXPECT_GT(activities, 0);
}

class GeneratedVisitTest : public DistrictTest {
protected:
    ui::HeadlessHost host;

    void SetUp() override {
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15));
        wardbook::SelectedYearText.clear();
        wardbook::SelectedEntryIndex = -1;
        ui::Application->CreateForm(wardbook::Form110);
    }
    void TearDown() override {
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }
};

// Every visit of the working copy's busiest year loads into the holder as
// the workspace's tree click loads it, without being rewritten.
TEST_F(GeneratedVisitTest, GeneratedVisitsLoadIntoTheVisitHolder) {
    wardbook::TForm110& f = *wardbook::Form110;
    int loaded = 0;
    for (const std::string year : {"2010", "2023"}) {
        for (int type = 0; type < 4; ++type) {
            const fs::path typeFolder = native / "Basehtm" / year / std::to_string(type);
            if (!fs::exists(typeFolder)) continue;
            f.ComboBox2.SetItemIndex(type);
            f.ComboBox1.SetItemIndex(f.ComboBox1.Items().IndexOf(year));
            f.ComboBox1Click();
            for (int n = 0; fs::exists(typeFolder / std::to_string(n)); ++n) {
                SCOPED_TRACE(year + "/" + std::to_string(type) + "/" + std::to_string(n));
                const fs::path record = typeFolder / std::to_string(n) / "d.txt";
                const std::string before = Bytes(record);
                const std::vector<std::string> rec = Lines(record);
                ASSERT_EQ(f.ListBox1.Count(), static_cast<int>(std::distance(
                                                  fs::directory_iterator(typeFolder), fs::directory_iterator())));
                wardbook::SelectedYearText = year;
                wardbook::SelectedEntryIndex = n;
                f.ListBox1.SetItemIndex(n);
                f.ListBox1Click();
                ++loaded;

                EXPECT_EQ(Bytes(record), before) << "a current record is not brought up to date";
                EXPECT_EQ(f.MaskEdit1.Text(), Lines(typeFolder / std::to_string(n) / "date.txt").at(0));
                EXPECT_EQ(f.Memo9.Text(), rec[8]);
                EXPECT_EQ(f.Memo1.Text(), rec[12]);
                EXPECT_EQ(f.Edit5.Text(), rec[13]);
                EXPECT_EQ(f.Edit113.Text(), rec[20]);
                EXPECT_EQ(f.MaskEdit30.Text(), rec[24]);
                EXPECT_EQ(f.ComboBox3.Text(), rec[26]);
                EXPECT_EQ(f.MaskEdit3.Text(), rec[28]);
                EXPECT_EQ(f.CheckBox1.Checked(), rec[30] == "1");
                EXPECT_EQ(f.CheckBox34.Checked(), rec[21] == "1");

                // Specialists by index, medicines by row, concomitant
                // diagnoses by row, the eight check lists by item text.
                std::string specialists;
                for (int i = 0; i < f.CheckListBox15.Count(); ++i)
                    if (f.CheckListBox15.Checked(i)) specialists += std::to_string(i) + "^";
                EXPECT_EQ(specialists, rec[19]);
                EXPECT_EQ(f.CheckListBox12.Count(), static_cast<int>(std::count(rec[17].begin(), rec[17].end(), '^')));
                EXPECT_EQ(f.ListBox3.Count(), static_cast<int>(std::count(rec[31].begin(), rec[31].end(), '@')));
                for (int k = 0; k < 8; ++k) {
                    ui::TCheckListBox& list = *f.DiaryDataList(k);
                    std::string ticked;
                    for (int i = 0; i < list.Count(); ++i)
                        if (list.Checked(i)) ticked += list.Items()[i] + "&";
                    EXPECT_EQ(ticked, rec[32 + k]) << "line " << 32 + k;
                }
            }
        }
    }
    EXPECT_GT(loaded, 10);
}

TEST(DistrictDeterminism, OneSeedGivesOneDistrictWhateverTheThreads) {
    testsupport::DataRoot a{testsupport::kBare}, b{testsupport::kBare};
    bench::DistrictOptions o = SmallDistrict();
    o.cards = 8;
    o.threads = 1;
    const fs::path rootA = sys::NativePath(a.Path()), rootB = sys::NativePath(b.Path());
    bench::MakeDistrict(rootA.string(), o);
    o.threads = 4;
    bench::MakeDistrict(rootB.string(), o);
    EXPECT_EQ(Tree(rootA), Tree(rootB));

    // A root that holds cards is refused unless it is to be cleared.
    o.clear = false;
    EXPECT_THROW(bench::MakeDistrict(rootB.string(), o), bench::DistrictError);
    EXPECT_TRUE(fs::exists(rootB / "Client/Patient/0/ambcart.txt"));
}

}  // namespace
