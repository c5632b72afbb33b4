// The synthetic district's inpatient case histories: cases in both
// registries, each file with the layout the inpatient reports read, and the
// three reports over the whole district read them without a skip (but the
// installation's own gaps: no attending doctor line, no surgery groups).
#include <filesystem>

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
#include "tests/tallyscope_shell/shell_fixture.h"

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
    for (const char* node : {"Диагностика в стационаре", "Послеоперационные осложнения", "Хирургические параметры"})
        InEditor(node, [] {
            Form2->ToolButton6.UserClick();
            Form2->ToolButton1.UserClick();
        });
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

}  // namespace
