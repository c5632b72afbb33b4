// The fixture ward's first period with one thing damaged at a time: every
// figure of the three inpatient tables (the ward analysis of both
// registries, the consilium and severe-case lists, the complications of
// both registries, the surgical parameters) counted before and after, and
// exactly the figures that read the damaged line or field change, as
// counted by hand; the case counts everywhere else, and the damage is noted
// once.
#include <functional>
#include <map>

#include "tallyscope/inpatient/complications_report.h"
#include "tallyscope/inpatient/diagnostics_report.h"
#include "tallyscope/inpatient/surgery_report.h"
#include "tallyscope/inpatient/ward_analysis.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "ward_fixture.h"

using namespace tallyscope;

namespace {

using Figures = std::map<std::string, std::string>;

struct Damage {
    const char* name;
    std::function<void(const testsupport::DataRoot&)> apply;
    Figures changed;  // figure -> its value after the damage
    std::vector<std::string> notes;
};

void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

// The first N lines of a fixture file.
void Cut(const testsupport::DataRoot& root, const std::string& file, size_t n) {
    ward::Lines lines = root.ReadLines(file);
    lines.resize(n);
    root.WriteLines(file, lines);
}

void SetLine(const testsupport::DataRoot& root, const std::string& file, size_t line, const std::string& text) {
    ward::Lines lines = root.ReadLines(file);
    lines.at(line) = text;
    root.WriteLines(file, lines);
}

const std::string kCard10 = ward::Folder("Archives", "10", "medcart.txt");

const Damage kDamages[] = {
    // kekd.txt without its code line: the clinical diagnosis figures lose 10;
    // the complications and the surgical parameters, which only test that
    // the file is there, keep it.
    {"ClinicalDiagnosisWithoutItsCode",
     [](const testsupport::DataRoot& root) { Cut(root, ward::Folder("Archives", "10", "kekd.txt"), 7); },
     {{"wardA 37", "i21.0^Инфаркт миокарда^1^../Client/Archives/11@^%K65.0^Перитонит^1^../Client/Archives/12@^%"},
      {"wardA 46", ""},
      {"wardA 47", ""}},
     {"Client\\Archives\\10\\kekd.txt: строк 7 вместо 8"}},
    // kekv.txt of six lines: every final diagnosis figure loses 10, and so do
    // the surgical groups matched by its code; 10 is still admitted,
    // operated and complicated, and its medicine still listed.
    {"FinalDiagnosisWithoutItsLines",
     [](const testsupport::DataRoot& root) { Cut(root, ward::Folder("Archives", "10", "kekv.txt"), 6); },
     {{"wardA 38", "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^%K65.0^Перитонит^1^../Client/Archives/12@^%"},
      {"wardA 42",
       "../Client/Archives/11@I21.0 Инфаркт миокарда@Гепарин&@^../Client/Archives/12@K65.0 Перитонит@@^"},
      {"wardA 43", "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^Гепарин&^%K65.0^Перитонит^1^../Client/Archives/12@^^%"},
      {"wardA 44", ""},
      {"wardA 45", ""},
      {"wardA 48", "../Client/Archives/11@I21.0 Инфаркт миокарда@@^../Client/Archives/12@K65.0 Перитонит@@^"},
      {"wardA 49", "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^^%K65.0^Перитонит^1^../Client/Archives/12@^^%"},
      {"wardA 50", "../Client/Archives/11@I21.0 Инфаркт миокарда@@^../Client/Archives/12@K65.0 Перитонит@@^"},
      {"wardA 51", "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^^%K65.0^Перитонит^1^../Client/Archives/12@^^%"},
      {"wardA 52", "../Client/Archives/11@I21.0 Инфаркт миокарда@4&@^../Client/Archives/12@K65.0 Перитонит@@^"},
      {"wardA 53", "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^4&^%K65.0^Перитонит^1^../Client/Archives/12@^^%"},
      {"wardA 54", "@@Амоксициллин@^../Client/Archives/11&@I21.0 Инфаркт миокарда&@Гепарин@^"},
      {"hp 10", "0^0^"},
      {"hp 11", "0^0^"},
      {"hp 12", "0^0^"},
      {"hp 13", "0^0^"},
      {"hp 31", "0^"},
      {"hp 32", "0^"},
      {"hp 33", "0^"},
      {"hp 34", "0^"},
      {"hp 52", "0^0^1^"},
      {"hp 53", "0^0^0^"},
      {"hp 54", "0^0^20^"}},
     {"Client\\Archives\\10\\kekv.txt: строк 6 вместо 8"}},
    // A consilium of five fields: the expected death of 11 (field 22) is
    // unknown; its dated consilium (field 1) is still listed.
    {"ConsiliumOfFiveFields",
     [](const testsupport::DataRoot& root) {
         root.WriteLines(ward::Folder("Archives", "11", "consillium.txt"), {"1^05.03.07^^^^"});
     },
     {{"wardA 16", "0"}},
     {"Client\\Archives\\11\\consillium.txt: полей 5 вместо 23"}},
    // Bed-days that are no number: 10 leaves the filled bed-day lines, the
    // summed bed-days and the purulent group (whose mean stay needs them).
    {"BedDaysThatAreNoNumber",
     [](const testsupport::DataRoot& root) { SetLine(root, kCard10, 12, "двенадцать"); },
     {{"wardA 4", "1"}, {"hp 89", "20"}, {"hp 52", "0^0^1^"}, {"hp 53", "0^0^0^"}, {"hp 54", "0^0^20^"}},
     {"Client\\Archives\\10\\medcart.txt, строка 13: койко-дни \"двенадцать\" не число"}},
    // Onset hours that are no number: 10 is still an emergency admission,
    // neither within nor after 24 hours; in the surgical groups it is still
    // delivered and operated, but not later than 24 hours.
    {"OnsetHoursThatAreNoNumber",
     [](const testsupport::DataRoot& root) { SetLine(root, kCard10, 34, "сутки"); },
     {{"wardA 3", "0"}, {"hp 11", "0^0^"}, {"hp 13", "0^0^"}, {"hp 32", "0^"}, {"hp 34", "0^"}},
     {"Client\\Archives\\10\\medcart.txt, строка 35: часы от начала заболевания \"сутки\" не число"}},
    // A card that ends at line 29: 11's way of admission is unknown, so it is
    // neither a planned nor an emergency admission; it still died on the
    // ward, expected, and its consilium is listed.
    {"CardOfThirtyLines",
     [](const testsupport::DataRoot& root) { Cut(root, ward::Folder("Archives", "11", "medcart.txt"), 30); },
     {{"wardA 1", "1"}, {"hp 66", "0"}, {"hp 72", "0"}},
     {"Client\\Archives\\11\\medcart.txt: строк 30 вместо 37"}},
    // Two doses of 1,500,000,000 in 10's diary: a sum past 2^31, counted in
    // 64 bits, and the new medicine in the diagnosis tables.
    {"MedicineSumPastThirtyTwoBits",
     [](const testsupport::DataRoot& root) {
         for (const char* entry : {"0\\2\\d.txt", "0\\3\\d.txt"})
             root.WriteLines(ward::Folder("Archives", "10", entry), ward::Make({{17, "Морфин@1500000000 мг@1@^"}}, 22));
     },
     {{"wardA 33", "Амоксициллин^Морфин^Гепарин^"},
      {"wardA totals 33", "1000^3000000000^20000^"},
      {"wardA 42", "../Client/Archives/10@K35.8 Острый аппендицит@Амоксициллин&Морфин&@^"
                   "../Client/Archives/11@I21.0 Инфаркт миокарда@Гепарин&@^../Client/Archives/12@K65.0 Перитонит@@^"},
      {"wardA 43", "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^Гепарин&^%"
                   "K35.8^Острый аппендицит^1^../Client/Archives/10@^Амоксициллин&Морфин&^%"
                   "K65.0^Перитонит^1^../Client/Archives/12@^^%"},
      {"wardA 54", "../Client/Archives/10&@K35.8 Острый аппендицит&@Амоксициллин@^"
                   "../Client/Archives/11&@I21.0 Инфаркт миокарда&@Гепарин@^"
                   "../Client/Archives/10&@K35.8 Острый аппендицит&@Морфин@^"}},
     {}},
    // A complication line of five fields, marked "1": the operation still
    // counts as complicated (and the patient in the surgical parameters);
    // of its complications only the infiltration it holds is shown.
    {"ComplicationLineOfFiveFields",
     [](const testsupport::DataRoot& root) {
         root.WriteLines(ward::Folder("Archives", "10", "oslog_all.txt"), {"1^05.02.07^^^1^"});
     },
     {{"osA 6", "02.02.07@Аппендэктомия лапароскопическая@Плановая@Острый аппендицит K35.8@0@Фамилия Имя Отчество@"
                "Лечащий Л.Л.@05.02.07@10.10.50@<b>Нагноение послеоперационных ран</b> &@^"},
      {"osA 7", "Осложнений не ожидалось&@Аппендэктомия лапароскопическая@<b>Нагноение послеоперационных ран</b> "
                "&инфильтрация&@^"},
      {"osA 12", ""}},
     {"Client\\Archives\\10\\oslog_all.txt, строка 1: полей 5 вместо 21"}},
    // A diary record of 18 lines: 1's remark, analyses and medicines of that
    // entry count; only its consultations (line 19) are missing.
    {"DiaryRecordOfEighteenLines",
     [](const testsupport::DataRoot& root) {
         const std::string file = ward::Folder("Patient", "1", "0\\2\\d.txt");
         Cut(root, file, 18);
     },
     {{"wardP 36", "Оториноларинголог^"}, {"wardP totals 36", "1^"}},
     {"Client\\Patient\\1\\0\\2\\d.txt: строк 18 вместо 20"}},
};

class DamagedCasesTest : public TallyscopeTest, public ::testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        ward::WriteWard(root);
        ward::WriteSurgeryGroups(root);
    }
    // Every figure of the first period's tables, read anew.
    Figures Count(TSkipNotes& notes) {
        Figures f;
        TCaseLibrary patients(InpatientRegistryFolder(), ~0u, notes), archive(InpatientArchiveFolder(), ~0u, notes);
        const TCaseList p = patients.Cases(sys::TStringList{"1", "2"});
        const TCaseList a = archive.Cases(sys::TStringList{"10", "11", "12"});
        const TWardReference reference = TWardReference::Load(notes);
        for (const auto& [key, cases] : {std::pair{"P", &p}, std::pair{"A", &a}}) {
            sys::TStringList rows, totals, links;
            BuildWardAnalysis(*cases, reference, rows, totals, notes);
            for (int r = 0; r < rows.Count(); ++r) {
                f["ward" + std::string(key) + " " + std::to_string(r)] = rows[r];
                f["ward" + std::string(key) + " totals " + std::to_string(r)] = totals[r];
            }
            rows.Clear();
            BuildComplicationsTable(*cases, "Лечащий Л.Л.", rows, links, notes);
            for (int r = 0; r < rows.Count(); ++r) {
                f["os" + std::string(key) + " " + std::to_string(r)] = rows[r];
                f["os" + std::string(key) + " links " + std::to_string(r)] = links[r];
            }
            for (bool severe : {false, true}) {
                TPatientRows listed;
                (severe ? CollectSevereCases : CollectConsiliumPatients)(*cases, listed, notes);
                for (int i = 0; i < listed.names.Count(); ++i)
                    f[(severe ? "severe" : "consilium") + std::string(key) + " " + std::to_string(i)] =
                        listed.dates[i] + " " + listed.cardNumbers[i] + " " + listed.names[i] + " " + listed.links[i];
            }
        }
        sys::TStringList rows;
        BuildSurgeryParamsTable(a, TSurgeryGroups::Load(), sys::EncodeDate(2007, 3, 31), rows, notes);
        for (int r = 0; r < rows.Count(); ++r) f["hp " + std::to_string(r)] = rows[r];
        return f;
    }
};

TEST_P(DamagedCasesTest, OnlyTheFiguresThatReadTheDamageChange) {
    const Damage& damage = GetParam();
    TWalkTally clean;
    TSkipNotes cleanNotes(clean);
    const Figures before = Count(cleanNotes);
    ASSERT_TRUE(clean.Clean()) << clean.notes.at(0);
    damage.apply(root);
    TWalkTally tally;
    TSkipNotes notes(tally);
    const Figures after = Count(notes);
    Figures changed;
    for (const auto& [key, value] : after)
        if (before.count(key) == 0 || before.at(key) != value) changed[key] = value;
    for (const auto& [key, value] : before)
        if (after.count(key) == 0) changed[key] = "(gone)";
    EXPECT_EQ(changed, damage.changed);
    EXPECT_EQ(tally.notes, damage.notes);
    EXPECT_EQ(tally.skippedPatients, 0);
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedCasesTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
