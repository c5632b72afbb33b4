// The synthetic district's inpatient case histories: cases in both
// registries, each file with the layout the inpatient reports read, and the
// three reports over the whole district read them without a skip or a gap
// of the installation. On a district of 200 cards the operations, their
// surgeons and complications fill the complications report, and the surgery
// groups installed with the program count in every table of the surgical
// parameters. Copies of the district with one case file damaged change only
// the pages of the reports that read the damaged part.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "common/records.h"
#include "platform/text/text.h"
#include "report_pages.h"
#include "tallyscope/inpatient/complications_report.h"
#include "tallyscope/inpatient/diagnostics_report.h"
#include "tallyscope/inpatient/registry_filter.h"
#include "tallyscope/inpatient/surgery_report.h"
#include "tallyscope/inpatient/ward_analysis.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/inpatient/inpatient_run.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "district_fixture.h"
#include "ward_fixture.h"

using namespace tallyscope;
using pages::Text;
namespace fs = std::filesystem;

namespace {

class InpatientDistrictTest : public TallyscopeTest {
protected:
    void SetUp() override { Make(80); }
    void Make(int cards) {
        TallyscopeTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        ward::MakeDistrict(root, cards);
    }
    // The patients of both registries over the whole span, as the reports
    // take them.
    void FilterWholeSpan(TSkipNotes& notes) {
        PeriodBegin = "01.01.05";
        PeriodEnd = "15.03.24";
        RunRegistryFilter(notes);
    }
    fs::path Native(const std::string& relative) { return fs::path(sys::NativePath(root.PathOf(relative))); }
    // "Создать документы" of the three kinds, each over its two periods.
    void RunThree() {
        for (const char* node : {"Диагностика в стационаре", "Послеоперационные осложнения", "Хирургические параметры"})
            InEditor(node, [] {
                Form2->ToolButton6.UserClick();
                Form2->ToolButton1.UserClick();
            });
    }
    // The case folders of a registry: those with a medcart.txt.
    std::vector<std::string> Cases(const std::string& registry) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Native("Client\\" + registry)))
            if (fs::exists(e.path() / "medcart.txt")) names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(InpatientDistrictTest, CasesInBothRegistriesHoldTheReportsLayout) {
    for (const char* registry : {"Patient", "Archives"}) {
        const std::vector<std::string> cases = Cases(registry);
        EXPECT_FALSE(cases.empty()) << registry;
        for (const std::string& name : cases) {
            SCOPED_TRACE(std::string(registry) + "\\" + name);
            const std::string folder = "Client\\" + std::string(registry) + "\\" + name + "\\";
            EXPECT_EQ(root.ReadLines(folder + "medcart.txt").size(), 40u);
            EXPECT_EQ(root.ReadLines(folder + "medcart1.txt").size(), 10u);
            for (const char* file : {"kekd.txt", "kekv.txt"}) EXPECT_EQ(root.ReadLines(folder + file).size(), 10u);
            sys::TStringList fields;
            common::SplitString("^", root.ReadLines(folder + "specialist.txt").at(0), fields);
            EXPECT_EQ(fields.Count(), 110);
            fields.Clear();
            common::SplitString("^", root.ReadLines(folder + "ik_hy.txt").at(0), fields);
            EXPECT_TRUE(fields.Count() == 20 || fields.Count() == 24) << fields.Count();
            int entries = 0;
            for (const auto& e : fs::directory_iterator(Native(folder + "0"))) {
                EXPECT_EQ(root.ReadLines(folder + "0\\" + e.path().filename().string() + "\\d.txt").size(), 22u);
                ++entries;
            }
            EXPECT_GE(entries, 2);
        }
    }
}

TEST_F(InpatientDistrictTest, TheWardAnalysisCountsEveryCaseOfThePeriod) {
    TWalkTally tally;
    TSkipNotes notes(tally);
    FilterWholeSpan(notes);
    TCaseLibrary archive(InpatientArchiveFolder(), ~0u, notes);
    const TCaseList cases = archive.Cases(ArchivePatientIds);
    sys::TStringList rows, totals;
    BuildWardAnalysis(cases, TWardReference::Load(notes), rows, totals, notes);
    // Every generated case is an admission of one kind, each with its result.
    int withCard = 0, outcomes = 0;
    for (const TInpatientCase* c : cases) withCard += c->card.has_value();
    for (int k = 0; k < kOutcomes; ++k) outcomes += std::stoi(rows[ward_row::kOutcome0 + k]);
    EXPECT_EQ(static_cast<int>(Cases("Archives").size()), withCard);
    EXPECT_EQ(std::stoi(rows[ward_row::kEmergency]) + std::stoi(rows[ward_row::kPlanned]), withCard);
    EXPECT_EQ(outcomes, withCard);
    EXPECT_TRUE(tally.Clean()) << (tally.notes.empty() ? "" : tally.notes[0]);
}

TEST_F(InpatientDistrictTest, TheThreeReportsRunOverTheWholeDistrict) {
    for (const char* code : {"st", "os", "hp"}) WritePeriods(code, {"01.01.05", "01.01.23"}, {"15.03.24", "15.03.24"});
    RunThree();
    EXPECT_TRUE(host.Errors().empty());
    for (const char* code : {"st", "os", "hp"})
        for (int n = 0; n < 2; ++n)
            EXPECT_TRUE(root.FileExists("Base\\report_" + std::string(code) + "_" + std::to_string(n) + "_.htm")) << code;
    // Every case read, and nothing the installation lacks: the attending
    // doctor is the program's doctor line, the surgery groups are installed.
    for (const char* code : {"st", "os", "hp"})
        EXPECT_EQ(root.ReadFile("Base\\anal_report_" + std::string(code) + "_.htm").find("При последнем расчете"),
                  std::string::npos)
            << code;
    const std::string hp = root.ReadFile("Base\\report_hp_0_.htm");
    EXPECT_EQ(hp.find("не найдена в списке"), std::string::npos);
    EXPECT_EQ(hp.find("Нет файла"), std::string::npos);
}

// The groups as installed: the items the page's headings promise (7
// emergency, 14 urgent), each with its operations or code prefixes.
TEST(InstalledSurgeryGroups, EveryGroupHasItsItemsAndTheirLists) {
    testsupport::DataRoot root;
    sys::SetExecutableFolderForTests(root.PathOf("stat_all\\tallyscope"));
    const TSurgeryGroups groups = TSurgeryGroups::Load();
    sys::SetExecutableFolderForTests("");
    for (const auto& [group, items] : {std::pair{&groups.planned, 8u}, std::pair{&groups.emergency, 7u},
                                       std::pair{&groups.urgent, 14u}, std::pair{&groups.purulent, 10u},
                                       std::pair{&groups.vascular, 8u}}) {
        SCOPED_TRACE(group->name);
        EXPECT_TRUE(group->gaps.empty()) << group->gaps.front();
        EXPECT_EQ(group->items.size(), items);
        ASSERT_EQ(group->lines.size(), group->items.size());
        for (size_t m = 0; m < group->items.size(); ++m) {
            EXPECT_FALSE(group->items[m].empty()) << m;
            EXPECT_FALSE(group->lines[m].empty()) << group->items[m];
            for (const std::string& line : group->lines[m]) EXPECT_FALSE(line.empty()) << group->items[m];
        }
    }
}

class SurgicalDistrictTest : public InpatientDistrictTest {
protected:
    void SetUp() override { Make(200); }
    // Both reports over one period of the whole district, from the editor.
    void RunBoth() {
        for (const char* code : {"os", "hp"}) WritePeriods(code, {"01.01.05"}, {"15.03.24"});
        for (const char* node : {"Послеоперационные осложнения", "Хирургические параметры"})
            InEditor(node, [] { Form2->ToolButton1.UserClick(); });
        EXPECT_TRUE(host.Errors().empty()) << host.Errors().front();
    }
    // The items' counts of a group row of SurgeryParamsRows, summed.
    static long long Sum(const sys::TStringList& rows, int row) {
        sys::TStringList fields;
        common::SplitString("^", rows[row], fields);
        long long sum = 0;
        for (const std::string& f : fields) sum += std::stoll(f);
        return sum;
    }
};

TEST_F(SurgicalDistrictTest, BothReportsCountInEveryTableAndNameTheAttendingDoctor) {
    // Operations on a share of the cards, by several surgeons, some with
    // complications; every operation with its lines of complications.
    int cards = 0, operated = 0;
    std::set<std::string> surgeons;
    int complicated = 0;
    for (const char* registry : {"Client\\Patient", "Client\\Archives", "recicl"})
        for (const auto& e : fs::directory_iterator(Native(registry))) {
            const std::string card = std::string(registry) + "\\" + e.path().filename().string() + "\\";
            if (!root.FileExists(card + "ambcart.txt")) continue;
            ++cards;
            if (!root.FileExists(card + "operation.txt")) continue;
            const std::vector<std::string> ops = root.ReadLines(card + "operation.txt");
            const std::vector<std::string> real = root.ReadLines(card + "oslog_all.txt");
            ASSERT_EQ(real.size(), ops.size()) << card;
            ASSERT_EQ(root.ReadLines(card + "oslog_epi_all_hy.txt").size(), ops.size()) << card;
            operated += !ops.empty();
            for (size_t i = 0; i < ops.size(); ++i) {
                sys::TStringList z, x;
                common::SplitString("^", ops[i], z);
                common::SplitString("^", real[i], x);
                ASSERT_EQ(z.Count(), 25) << card;
                ASSERT_EQ(x.Count(), 22) << card;
                surgeons.insert(z[15].substr(0, z[15].find('%')));
                // The complications report reads the two registries, not the recycle bin.
                complicated += x[0] == "1" && std::string(registry) != "recicl";
            }
        }
    EXPECT_EQ(cards, 200);
    EXPECT_GE(operated, cards * 10 / 100);
    EXPECT_LE(operated, cards * 20 / 100);
    EXPECT_GE(surgeons.size(), 3u);
    EXPECT_GE(complicated, 2);

    RunBoth();
    for (const char* code : {"os", "hp"})
        EXPECT_EQ(root.ReadFile("Base\\anal_report_" + std::string(code) + "_.htm").find("При последнем расчете"),
                  std::string::npos)
            << code;

    // The surgical parameters: the installed groups over the archive, each
    // table with its patients or operations.
    TWalkTally tally;
    TSkipNotes notes(tally);
    FilterWholeSpan(notes);
    TCaseLibrary archive(InpatientArchiveFolder(), ~0u, notes);
    sys::TStringList rows;
    BuildSurgeryParamsTable(archive.Cases(ArchivePatientIds), TSurgeryGroups::Load(), sys::EncodeDate(2024, 3, 15),
                            rows, notes);
    EXPECT_TRUE(tally.Clean()) << (tally.notes.empty() ? "" : tally.notes[0]);
    EXPECT_GT(Sum(rows, 1), 0);   // planned operations
    EXPECT_GT(Sum(rows, 10), 0);  // emergency deliveries
    EXPECT_GT(Sum(rows, 31), 0);  // urgent deliveries
    EXPECT_GT(Sum(rows, 52), 0);  // purulent patients
    EXPECT_GT(Sum(rows, 59), 0);  // vascular patients
    EXPECT_GT(std::stoi(rows[77]), 0);  // children among the admitted

    const std::string hp = root.ReadFile("Base\\report_hp_0_.htm");
    EXPECT_EQ(hp.find("не найдена в списке"), std::string::npos);
    // Each table shows the counts of the rows above; the totals of cont1,
    // cont4 and cont5 close with the sums.
    auto total = [&](const char* anchor, int row, int items) {
        const std::string table = Text(hp, std::string("<a name=\"") + anchor + "\">", "</table>");
        const std::string want = std::to_string(items + 1) + " Итого " + std::to_string(Sum(rows, row));
        EXPECT_NE(table.find(want), std::string::npos) << anchor << ": " << table;
    };
    total("cont1", 1, 8);
    total("cont4", 52, 10);
    total("cont5", 59, 8);
    for (const char* anchor : {"cont2", "cont3"})
        EXPECT_NE(Text(hp, std::string("<a name=\"") + anchor + "\">", "</table>").find("1 Острый аппендицит Всего"),
                  std::string::npos)
            << anchor;

    // The complications: operations with and without complications in both
    // registries, every record's attending doctor the program's doctor line.
    TCaseLibrary registry(InpatientRegistryFolder(), ~0u, notes);
    int with = 0;
    for (const auto& [library, ids] : {std::pair{&registry, &RegistryPatientIds}, std::pair{&archive, &ArchivePatientIds}}) {
        sys::TStringList counts, links;
        BuildComplicationsTable(library->Cases(*ids), ward::kDoctor, counts, links, notes);
        EXPECT_GT(std::stoi(counts[complication_row::kWithout]), 0);
        with += std::stoi(counts[complication_row::kWith]);
    }
    EXPECT_EQ(with, complicated);
    EXPECT_TRUE(tally.Clean()) << (tally.notes.empty() ? "" : tally.notes[0]);
    const std::string os = root.ReadFile("Base\\report_os_0_.htm");
    int doctors = 0, records = 0;
    for (const char* section : {"<a name=\"cont2\">", "<a name=\"cont3\">"}) {
        const size_t from = os.find(section);
        ASSERT_NE(from, std::string::npos);
        const std::string part = os.substr(from, os.find("<a name=\"cont", from + 10) - from);
        for (size_t at = 0; (at = part.find("/operation.htm\"", at)) != std::string::npos; ++at) ++records;
        for (size_t at = 0; (at = part.find(std::string(ward::kDoctor) + "</b>", at)) != std::string::npos; ++at)
            ++doctors;
        for (size_t at = 0; (at = part.find("#EEEEEE\">\r\n" + std::string(ward::kDoctor) + "\r\n", at)) !=
                            std::string::npos;
             ++at)
            ++doctors;
    }
    EXPECT_GT(records, 5);
    EXPECT_EQ(doctors, records);
}

// The pages of the three kinds in the root's Base folder, by name: each
// kind's index page, its period pages and the diagnostics' full tables.
std::map<std::string, std::string> InpatientPages(const fs::path& base) {
    std::map<std::string, std::string> pages;
    for (const auto& e : fs::directory_iterator(base)) {
        const std::string name = e.path().filename().string();
        for (const char* code : {"st", "os", "hp"})
            for (const std::string& prefix : {"report_" + std::string(code) + "_", "anal_report_" + std::string(code) + "_"})
                if (name.rfind(prefix, 0) == 0) {
                    std::ifstream file(e.path(), std::ios::binary);
                    pages[name] = std::string(std::istreambuf_iterator<char>(file), {});
                }
    }
    return pages;
}

std::string Code(const std::string& page) { return page.substr(page.rfind("report_", 0) == 0 ? 7 : 12, 2); }

// A page's markup from From up to To (to its end without To).
std::string Slice(const std::string& page, const std::string& from, const std::string& to = {}) {
    const size_t at = page.find(from);
    if (at == std::string::npos) return "(no " + from + ")";
    return page.substr(at, to.empty() ? std::string::npos : page.find(to, at) - at);
}

TEST_F(InpatientDistrictTest, ADamagedCopyChangesOnlyThePagesThatReadTheDamage) {
    // The archive's first case made a surgical one that ended in a death on
    // the ward after a consilium, so that all three kinds count it.
    std::vector<std::string> archived = Cases("Archives");
    ASSERT_FALSE(archived.empty());
    std::sort(archived.begin(), archived.end());
    const std::string at = "Client\\Archives\\" + archived.front() + "\\";
    const std::string admitted = root.ReadLines(at + "medcart.txt").at(13);
    root.WriteLines(at + "operation.txt", {ward::Record(ward::Operation(admitted, "Аппендэктомия", "Аппендэктомия", "K35.8",
                                                                        "Острый аппендицит", "Хирургов Х.Х.%", "Экстренная"),
                                                        25)});
    root.WriteLines(at + "oslog_all.txt", {ward::Record({{0, "1"}, {1, admitted}, {4, "1"}}, 22)});
    root.WriteLines(at + "oslog_epi_all_hy.txt", {ward::Record({{0, "0"}}, 16)});
    root.WriteLines(at + "epi_hy.txt", {"Предоперационный эпикриз"});
    root.WriteLines(at + "consillium.txt", {ward::Record({{0, "1"}, {1, admitted}, {22, "Летальный исход"}}, 24)});
    std::vector<std::string> supplement = root.ReadLines(at + "medcart1.txt");
    supplement.at(6) = "Умер на отделении";
    root.WriteLines(at + "medcart1.txt", supplement);

    for (const char* code : {"st", "os", "hp"}) WritePeriods(code, {"01.01.05", "01.01.23"}, {"15.03.24", "15.03.24"});
    RunThree();
    ASSERT_TRUE(host.Errors().empty());
    const std::map<std::string, std::string> clean = InpatientPages(Native("Base"));
    ASSERT_EQ(clean.size(), 3u * 3 + 2 * 7);
    // All three count the case: its emergency operation, the archive's one
    // with a complication, beside the district's own operation without one;
    // its admission beside that one's in the surgical parameters.
    ASSERT_NE(pages::Text(clean.at("report_os_0_.htm"), std::string("(Архив).</b>"), "</table>")
                  .find("Операции без осложнений 2 1 0 1 1"),
              std::string::npos);
    ASSERT_NE(pages::Text(clean.at("report_hp_0_.htm"), "<a name=\"cont7\">", "</table>")
                  .find("1 Поступило 2 "),
              std::string::npos);

    struct Damage {
        const char* name;
        std::vector<std::string> files;  // what it writes
        std::function<void(const testsupport::DataRoot&)> apply;
        std::set<std::string> reading;  // the kinds whose Parts read the damaged part
        // What the pages of those kinds keep and show, against the clean ones.
        std::function<void(const std::map<std::string, std::string>&)> check;
    };
    auto note = [](const std::map<std::string, std::string>& pages, const std::string& code, const std::string& text) {
        EXPECT_NE(pages.at("anal_report_" + code + "_.htm").find(sys::ReplaceAll(text, "\"", "&quot;")), std::string::npos)
            << code << ": " << text;
    };
    const Damage damages[] = {
        {"a kekd.txt of six lines",
         {at + "kekd.txt"},
         [&](const testsupport::DataRoot& r) {
             std::vector<std::string> lines = r.ReadLines(at + "kekd.txt");
             lines.resize(6);
             r.WriteLines(at + "kekd.txt", lines);
         },
         {"st"},
         [&](const std::map<std::string, std::string>& pages) {
             note(pages, "st", at + "kekd.txt: строк 6 вместо 8");
             // The clinical diagnosis is read in the diagnostics section alone.
             for (int n = 0; n < 2; ++n) {
                 const std::string page = "report_st_" + std::to_string(n) + "_.htm";
                 EXPECT_EQ(Slice(pages.at(page), "<a name=\"cont0\">", "<a name=\"cont2\">"),
                           Slice(clean.at(page), "<a name=\"cont0\">", "<a name=\"cont2\">"));
                 EXPECT_EQ(Slice(pages.at(page), "<a name=\"cont3\">"), Slice(clean.at(page), "<a name=\"cont3\">"));
             }
         }},
        {"a consillium.txt of five fields",
         {at + "consillium.txt"},
         [&](const testsupport::DataRoot& r) {
             // Its first five fields as they were.
             std::string line = r.ReadLines(at + "consillium.txt").at(0);
             size_t end = 0;
             for (int i = 0; i < 5; ++i) end = line.find('^', end) + 1;
             r.WriteLines(at + "consillium.txt", {line.substr(0, end)});
         },
         {"st"},
         [&](const std::map<std::string, std::string>& pages) {
             note(pages, "st", at + "consillium.txt: полей 5 вместо 23");
             const std::string page = "report_st_0_.htm";
             // One expected death fewer; the consilium tables as they were.
             EXPECT_NE(Slice(pages.at(page), "Всего летальных", "</table>"), Slice(clean.at(page), "Всего летальных", "</table>"));
             EXPECT_EQ(Slice(pages.at(page), "<a name=\"cont2\">"), Slice(clean.at(page), "<a name=\"cont2\">"));
         }},
        {"a bed-day line that is no number",
         {at + "medcart.txt"},
         [&](const testsupport::DataRoot& r) {
             std::vector<std::string> lines = r.ReadLines(at + "medcart.txt");
             lines.at(12) = "двенадцать";
             r.WriteLines(at + "medcart.txt", lines);
         },
         {"st", "hp"},
         [&](const std::map<std::string, std::string>& pages) {
             for (const char* code : {"st", "hp"})
                 note(pages, code, at + "medcart.txt, строка 13: койко-дни \"двенадцать\" не число");
             // No page of the diagnostics prints the filled bed-day lines.
             for (const auto& [name, page] : pages)
                 if (Code(name) == "st" && name.rfind("anal_", 0) != 0) {
                     EXPECT_EQ(page, clean.at(name)) << name;
                 }
             // The case is still admitted, discharged and operated.
             for (int n = 0; n < 2; ++n) {
                 const std::string page = "report_hp_" + std::to_string(n) + "_.htm";
                 EXPECT_EQ(Slice(pages.at(page), "<a name=\"cont6\">", "<a name=\"cont7\">"),
                           Slice(clean.at(page), "<a name=\"cont6\">", "<a name=\"cont7\">"));
             }
             EXPECT_NE(pages.at("report_hp_0_.htm"), clean.at("report_hp_0_.htm"));
         }},
        {"a medicine summed past 2^31",
         {at + "0\\901\\d.txt", at + "0\\902\\d.txt"},
         [&](const testsupport::DataRoot& r) {
             for (const char* entry : {"0\\901\\d.txt", "0\\902\\d.txt"})
                 r.WriteLines(at + entry, {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                           "Морфин@1500000000 мг@1@^", "", "", "", ""});
         },
         {"st"},
         [&](const std::map<std::string, std::string>& pages) {
             const std::string page = pages.at("report_st_0_.htm");
             const std::string discharged = pages::Text(page, std::string("<b>Из них в выписанных"), "</tr>");
             const long long n = std::stoll(discharged.substr(discharged.rfind(' ') + 1));
             EXPECT_NE(pages::Text(page, std::string("Общий расход медикаментов на пациентов выписанных"), "</table>")
                           .find("Морфин 3000000000 " + GeneralNumber(3e9 / static_cast<double>(n))),
                       std::string::npos);
             // Only the diary's figures change: operations and outcomes stand.
             EXPECT_EQ(Slice(page, "<a name=\"cont0\">", "<a name=\"cont2\">"),
                       Slice(clean.at("report_st_0_.htm"), "<a name=\"cont0\">", "<a name=\"cont2\">"));
             EXPECT_EQ(Slice(page, "<a name=\"cont3\">", "<a name=\"cont4\">"),
                       Slice(clean.at("report_st_0_.htm"), "<a name=\"cont3\">", "<a name=\"cont4\">"));
             EXPECT_EQ(pages.at("anal_report_st_.htm"), clean.at("anal_report_st_.htm"));
         }},
    };
    // One copy of the district; each damage alone on it, the files it wrote
    // put back as they were before the next.
    testsupport::DataRoot copy{testsupport::kBare};
    const fs::path to(sys::NativePath(copy.Path()));
    fs::copy(fs::path(sys::NativePath(root.Path())), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    sys::SetExecutableFolderForTests(copy.PathOf("stat_all\\tallyscope"));
    ui::Application->FreeForms();
    tallyscope::CreateForms();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::map<std::string, std::optional<std::string>> saved;
        for (const std::string& file : damage.files)
            saved[file] = copy.FileExists(file) ? std::optional(copy.ReadFile(file)) : std::nullopt;
        for (const auto& [name, page] : clean) fs::remove(to / "Base" / name);
        damage.apply(copy);
        RunThree();
        EXPECT_TRUE(host.Errors().empty()) << (host.Errors().empty() ? "" : host.Errors()[0]);
        const std::map<std::string, std::string> pages = InpatientPages(to / "Base");
        ASSERT_EQ(pages.size(), clean.size());
        for (const auto& [name, page] : pages)
            if (damage.reading.count(Code(name)) == 0) {
                EXPECT_EQ(page, clean.at(name)) << name;
            }
        damage.check(pages);
        for (const auto& [file, bytes] : saved) {
            if (bytes) {
                copy.WriteFile(file, *bytes);
            } else {
                const fs::path native(sys::NativePath(copy.PathOf(file)));
                fs::remove(native);
                fs::remove(native.parent_path());  // the folder it was written into, when it is empty
            }
        }
    }
}

}  // namespace
