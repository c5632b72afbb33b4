// The synthetic district's inpatient case histories: cases in both
// registries, each file with the layout the inpatient reports read, and the
// three reports over the whole district read them without a skip (but the
// installation's own gaps: no attending doctor line, no surgery groups).
// Copies of the district with one case file damaged change only the pages of
// the reports that read the damaged part.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <functional>
#include <map>
#include <optional>

#include "bench/district.h"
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
#include "ward_fixture.h"

using namespace tallyscope;
namespace fs = std::filesystem;

namespace {

class InpatientDistrictTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        bench::DistrictOptions o;
        o.cards = 80;
        o.seed = 7;
        o.archivedPercent = 25;
        o.recycledPercent = 5;
        o.endYear = 2024;
        o.endMonth = 3;
        o.endDay = 15;
        o.clear = true;
        o.threads = 2;
        bench::MakeDistrict(sys::NativePath(root.Path()), o);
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
    PeriodBegin = "01.01.05";
    PeriodEnd = "15.03.24";
    TWalkTally tally;
    TSkipNotes notes(tally);
    RunRegistryFilter(notes);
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
    // Every case read; what the installation lacks is told: no attending
    // doctor line, and none of the surgery groups in the class list.
    EXPECT_EQ(root.ReadFile("Base\\anal_report_st_.htm").find("При последнем расчете"), std::string::npos);
    EXPECT_EQ(root.ReadFile("Base\\anal_report_hp_.htm").find("При последнем расчете"), std::string::npos);
    const std::string os = root.ReadFile("Base\\anal_report_os_.htm");
    EXPECT_NE(os.find("записей - 1.</b>"), std::string::npos);
    EXPECT_NE(os.find("Client\\ld.txt: нет строки лечащего врача"), std::string::npos);
    const std::string hp = root.ReadFile("Base\\report_hp_0_.htm");
    int gaps = 0;
    for (size_t at = 0; (at = hp.find("не найдена в списке", at)) != std::string::npos; ++at) ++gaps;
    EXPECT_EQ(gaps, 5);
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
    // All three count the case: one operation in the complications, one
    // admission in the surgical parameters.
    ASSERT_NE(pages::Text(clean.at("report_os_0_.htm"), std::string("(Архив).</b>"), "</table>")
                  .find("Операции без осложнений 1 1 0 1 0"),
              std::string::npos);
    ASSERT_NE(pages::Text(clean.at("report_hp_0_.htm"), "<a name=\"cont7\">", "</table>")
                  .find("1 Поступило 1 "),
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
