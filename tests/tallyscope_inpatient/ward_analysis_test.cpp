// The ward analysis of the fixture ward, counted by hand for both registries
// in both periods: the counter rows, the operation records, the totals of
// the diary's orders and the diagnosis tables.
#include "tallyscope/inpatient/ward_analysis.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "ward_fixture.h"

using namespace tallyscope;
using namespace tallyscope::ward_row;

namespace {

class WardAnalysisTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        ward::WriteWard(root);
    }
    // Rows and totals of the named cases of one registry.
    void Build(const std::string& registry, std::initializer_list<std::string> names) {
        TCaseLibrary library(registry == "Patient" ? InpatientRegistryFolder() : InpatientArchiveFolder(), ~0u, notes);
        sys::TStringList ids(names);
        rows.Clear();
        totals.Clear();
        BuildWardAnalysis(library.Cases(ids), TWardReference::Load(notes), rows, totals, notes);
        ASSERT_EQ(rows.Count(), kRows);
        ASSERT_EQ(totals.Count(), kRows);
    }
    std::vector<int> Counters() {
        std::vector<int> values;
        for (int r = 0; r < kDoctorRecords; ++r) values.push_back(std::stoi(rows[r]));
        return values;
    }
    TWalkTally tally;
    TSkipNotes notes{tally};
    sys::TStringList rows, totals;
};

// Rows 0 to 30 with the counts given, the others 0.
std::vector<int> With(std::initializer_list<std::pair<int, int>> counts) {
    std::vector<int> values(kDoctorRecords, 0);
    for (const auto& [row, n] : counts) values[static_cast<size_t>(row)] = n;
    return values;
}

TEST_F(WardAnalysisTest, FirstPeriodInTreatment) {
    Build("Patient", {"1", "2"});
    // 1: emergency after 30 hours, the doctor's emergency appendectomy (category 2); 2: planned.
    EXPECT_EQ(Counters(), With({{kEmergency, 1}, {kPlanned, 1}, {kEmergencyLate, 1}, {kBedDaysFilled, 2},
                                {kOperations, 1}, {kByDoctor, 1}, {kEmergencyOperations, 1}, {kDoctorCategory1 + 1, 1}}));
    EXPECT_EQ(rows[kDoctorRecords],
              "11.01.07@Аппендэктомия@2@Фамилия Имя Отчество @../Client/Patient/1/operation.htm@^");
    EXPECT_EQ(rows[kOthersRecords], "");
    // Names in the order first met, with their sums over both cases.
    EXPECT_EQ(rows[kMedicines], "Амоксициллин^Кеторол^");
    EXPECT_EQ(totals[kMedicines], "3000^30^");
    EXPECT_EQ(rows[kAnalyses], "ОАМ^Общий анализ крови^");
    EXPECT_EQ(totals[kAnalyses], "2^1^");
    EXPECT_EQ(rows[kStudies], "УЗИ брюшной полости^");
    EXPECT_EQ(totals[kStudies], "1^");
    EXPECT_EQ(rows[kSpecialties], "Хирург^Оториноларинголог^");
    EXPECT_EQ(totals[kSpecialties], "1^2^");
    EXPECT_EQ(rows[kClinicalGroups],
              "J18.0^Бронхопневмония^1^../Client/Patient/2@^%K35.8^Острый аппендицит^1^../Client/Patient/1@^%");
    EXPECT_EQ(rows[kFinalGroups], "");
    EXPECT_EQ(rows[kAdmissionClinical], "K35.8 Острый аппендицит@R10.0 Острый живот@../Client/Patient/1@^");
    EXPECT_EQ(rows[kClinicalOperations], "../Client/Patient/1@K35.8 Острый аппендицит@Аппендэктомия&@^");
    EXPECT_EQ(rows[kClinicalOperations + 1], "K35.8^Острый аппендицит^1^../Client/Patient/1@^Аппендэктомия&^%");
    EXPECT_EQ(rows[kFinalMedicines], "");
    // Without a final diagnosis the medicines stand with none.
    EXPECT_EQ(rows[kMedicineDiagnoses], "@@Амоксициллин@^@@Кеторол@^");
    for (int r = 0; r < kDoctorRecords; ++r) EXPECT_EQ(totals[r], "0") << r;
    EXPECT_TRUE(tally.Clean());
}

TEST_F(WardAnalysisTest, FirstPeriodDischarged) {
    Build("Archives", {"10", "11", "12"});
    // 10: emergency after 25 hours, recovered, operated by a surgeon written
    // as the doctor without the trailing blank (another surgeon), category 0;
    // 11: died on the ward, expected; 12: died in the admission department
    // (not the ward's death, not expected), died within 30 days after discharge.
    EXPECT_EQ(Counters(), With({{kEmergency, 1}, {kPlanned, 2}, {kEmergencyLate, 1}, {kBedDaysFilled, 2},
                                {kOutcome0, 1}, {kOutcome0 + 5, 1}, {kOutcome0 + 10, 1}, {kExpectedDeaths, 1},
                                {kDeathsAfterDischarge, 1}, {kOperations, 1}, {kByOthers, 1}, {kPlannedOperations, 1}}));
    EXPECT_EQ(rows[kOthersRecords],
              "02.02.07@Аппендэктомия лапароскопическая@0@Фамилия Имя Отчество@../Client/Archives/10/operation.htm@^");
    // 11's "гепарин" is not summed with its "Гепарин": the kept form counts.
    EXPECT_EQ(rows[kMedicines], "Амоксициллин^Гепарин^");
    EXPECT_EQ(totals[kMedicines], "1000^20000^");
    EXPECT_EQ(rows[kSpecialties], "Хирург^Кардиолог^");
    EXPECT_EQ(rows[kFinalGroups], "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^%"
                                  "K35.8^Острый аппендицит^1^../Client/Archives/10@^%"
                                  "K65.0^Перитонит^1^../Client/Archives/12@^%");
    EXPECT_EQ(rows[kClinicalFinal], "i21.0 Инфаркт миокарда@I21.0 Инфаркт миокарда@../Client/Archives/11@^");
    EXPECT_EQ(rows[kAdmissionClinical], "");
    EXPECT_EQ(rows[kAdmissionFinal], "");
    EXPECT_EQ(rows[kFinalMedicines], "../Client/Archives/10@K35.8 Острый аппендицит@Амоксициллин&@^"
                                     "../Client/Archives/11@I21.0 Инфаркт миокарда@Гепарин&@^"
                                     "../Client/Archives/12@K65.0 Перитонит@@^");
    EXPECT_EQ(rows[kFinalMedicines + 1], "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^Гепарин&^%"
                                         "K35.8^Острый аппендицит^1^../Client/Archives/10@^Амоксициллин&^%"
                                         "K65.0^Перитонит^1^../Client/Archives/12@^^%");
    EXPECT_EQ(rows[kFinalOperations],
              "../Client/Archives/10@K35.8 Острый аппендицит@Аппендэктомия лапароскопическая&@^");
    EXPECT_EQ(rows[kFinalStudies], "../Client/Archives/10@K35.8 Острый аппендицит@&УЗИ брюшной полости&@^"
                                   "../Client/Archives/11@I21.0 Инфаркт миокарда@@^"
                                   "../Client/Archives/12@K65.0 Перитонит@@^");
    EXPECT_EQ(rows[kFinalConsultations + 1], "I21.0^Инфаркт миокарда^1^../Client/Archives/11@^4&^%"
                                             "K35.8^Острый аппендицит^1^../Client/Archives/10@^0&^%"
                                             "K65.0^Перитонит^1^../Client/Archives/12@^^%");
    EXPECT_EQ(rows[kMedicineDiagnoses], "../Client/Archives/10&@K35.8 Острый аппендицит&@Амоксициллин@^"
                                        "../Client/Archives/11&@I21.0 Инфаркт миокарда&@Гепарин@^");
    EXPECT_EQ(rows[55], "");
    EXPECT_EQ(rows[56], "");
    EXPECT_TRUE(tally.Clean());
}

TEST_F(WardAnalysisTest, SecondPeriodSkipsWhatCannotBeReadAndGoesOn) {
    Build("Patient", {"4"});
    // Emergency at exactly 24 hours: within the first day. Another surgeon's
    // planned cholecystectomy, category 3.
    EXPECT_EQ(Counters(), With({{kEmergency, 1}, {kEmergencyEarly, 1}, {kBedDaysFilled, 1}, {kOperations, 1},
                                {kByOthers, 1}, {kPlannedOperations, 1}, {kOthersCategory1 + 2, 1}}));
    EXPECT_EQ(rows[kMedicines], "");
    EXPECT_EQ(totals[kMedicines], "");

    Build("Archives", {"13", "99", "14", "15"});
    // 13's hours are no number: it is an emergency admission neither within
    // nor after 24 hours, and counts everywhere else; 99 has no folder; 14
    // and 15 were discharged improved.
    EXPECT_EQ(Counters(), With({{kEmergency, 1}, {kPlanned, 2}, {kBedDaysFilled, 3}, {kOutcome0 + 1, 2}}));
    EXPECT_EQ(rows[kMedicines], "Анальгин^");
    EXPECT_EQ(totals[kMedicines], "1000^");
    EXPECT_EQ(tally.skippedPatients, 1);
    EXPECT_EQ(tally.notes, (std::vector<std::string>{
                               "Client\\Patient\\4: в папке истории болезни нет папки дневника; назначения не учтены",
                               "Client\\Archives\\99: папки истории болезни нет",
                               "Client\\Archives\\13\\medcart.txt, строка 35: часы от начала заболевания \"abc\" не "
                               "число",
                               "Client\\Archives\\13: назначение \"Кеторол@@\" без дозы или числа приемов",
                               "Client\\Archives\\14: в папке истории болезни нет папки дневника; назначения не учтены",
                               "Client\\Archives\\15: в папке истории болезни нет папки дневника; назначения не учтены"}));
}

TEST_F(WardAnalysisTest, NoPatientsLeaveTheRowsAtTheirStart) {
    Build("Archives", {});
    EXPECT_EQ(Counters(), With({}));
    for (int r = kDoctorRecords; r < kRows; ++r) EXPECT_EQ(rows[r], "") << r;
    for (int r = kMedicines; r <= kSpecialties; ++r) EXPECT_EQ(totals[r], "") << r;
}

TEST(DischargeOutcomes, AreTheElevenResultsInOrder) {
    sys::TStringList outcomes;
    AddDischargeOutcomes(outcomes);
    ASSERT_EQ(outcomes.Count(), kOutcomes);
    EXPECT_EQ(outcomes[0], "Выписан с выздоровлением");
    EXPECT_EQ(outcomes[5], "Умер в приемном отделении");
    EXPECT_EQ(outcomes[10], "Умер на отделении");
}

}  // namespace
