// The inpatient record collectors: grouping by diagnosis code, the
// diagnosis mismatches, the diary's items per diagnosis and per case.
#include "tallyscope/inpatient/case_collectors.h"
#include "tests/tallyscope_shell/shell_fixture.h"
#include "ward_fixture.h"

using namespace tallyscope;

namespace {

sys::TStringList List(std::initializer_list<std::string> items) { return sys::TStringList(items); }

TEST(GroupAndCount, GroupsByKeyInKeyOrderWithTheFirstRecordsNameAndForm) {
    EXPECT_EQ(GroupAndCount(List({"b1", "a1", "b2"}), List({"B", "A", "B"}), List({"x", "y", "z"})),
              "A^a1^1^y@^%B^b1^2^x@z@^%");
    // Keys differing only in letter case are one group, written as first met.
    EXPECT_EQ(GroupAndCount(List({"n1", "n2"}), List({"k35.8", "K35.8"}), List({"x", "y"})), "k35.8^n1^2^x@y@^%");
    EXPECT_EQ(GroupAndCount(List({}), List({}), List({})), "");
    // Empty notes add nothing; the others run together.
    EXPECT_EQ(GroupAndCountWithNotes(List({"n", "n", "n"}), List({"K", "K", "K"}), List({"1", "2", "3"}),
                                     List({"a&", "", "b&"})),
              "K^n^3^1@2@3@^a&b&^%");
    // A separator inside a text never shifts the fields of a row.
    EXPECT_EQ(GroupAndCount(List({"Ожог 15%"}), List({"T31.1"}), List({"l"})), "T31.1^Ожог 15 ^1^l@^%");
}

class CollectorsTest : public TallyscopeTest {
protected:
    void SetUp() override {
        TallyscopeTest::SetUp();
        ward::WriteWard(root);
        patientCases = std::make_unique<TCaseLibrary>(InpatientRegistryFolder(), ~0u, notes);
        archiveCases = std::make_unique<TCaseLibrary>(InpatientArchiveFolder(), ~0u, notes);
    }
    TCaseList Cases(const std::string& registry, std::initializer_list<std::string> names) {
        TCaseLibrary& library = registry == "Patient" ? *patientCases : *archiveCases;
        sys::TStringList ids(names);
        return library.Cases(ids);
    }
    TWalkTally tally;
    TSkipNotes notes{tally};
    std::unique_ptr<TCaseLibrary> patientCases, archiveCases;
};

TEST_F(CollectorsTest, MismatchesCompareCodesExactly) {
    const TCaseList cases = Cases("Archives", {"10", "11", "12"});
    TDiagnosisPairs clinicalFinal;
    CollectClinicalFinalMismatches(cases, clinicalFinal);
    // Only 11 differs, and only in the letter case of its code.
    EXPECT_EQ(clinicalFinal.codes1.Items(), std::vector<std::string>{"i21.0"});
    EXPECT_EQ(clinicalFinal.codes2.Items(), std::vector<std::string>{"I21.0"});
    EXPECT_EQ(clinicalFinal.links1.Items(), std::vector<std::string>{"../Client/Archives/11"});

    TDiagnosisPairs admission;
    CollectAdmissionClinicalMismatches(Cases("Patient", {"1", "2"}), admission);
    // 2 has no specialist.txt: not taken.
    EXPECT_EQ(admission.texts2.Items(), std::vector<std::string>{"Острый живот"});
    EXPECT_EQ(admission.codes1.Items(), std::vector<std::string>{"K35.8"});
}

TEST_F(CollectorsTest, OperationCollectorsTakeOnlyPerformedOperations) {
    TDiagnosisItems final;
    CollectFinalDiagnosisOperations(Cases("Archives", {"10", "11", "12"}), final);
    // 11's only operation has no surgeon; 12 has no operation file.
    EXPECT_EQ(final.links.Items(), std::vector<std::string>{"../Client/Archives/10"});
    EXPECT_EQ(final.items.Items(), std::vector<std::string>{"Аппендэктомия лапароскопическая&"});
}

TEST_F(CollectorsTest, DiaryCollectorsGiveEveryFinalDiagnosisItsSortedItems) {
    const TCaseList cases = Cases("Archives", {"10", "11", "12"});
    TDiagnosisItems medicines, studies, analyses;
    CollectDiagnosisMedicines(cases, medicines);
    CollectDiagnosisStudies(cases, studies);
    CollectDiagnosisAnalyses(cases, analyses);
    // "Гепарин" and "гепарин" are one medicine, as first written; 12 has none.
    EXPECT_EQ(medicines.items.Items(), (std::vector<std::string>{"Амоксициллин&", "Гепарин&", ""}));
    // The empty study item of "УЗИ брюшной полости@@" stays and sorts first.
    EXPECT_EQ(studies.items.Items(), (std::vector<std::string>{"&УЗИ брюшной полости&", "", ""}));
    EXPECT_EQ(analyses.items.Items(), (std::vector<std::string>{"Общий анализ крови&", "", ""}));
    EXPECT_EQ(analyses.codes.Items(), (std::vector<std::string>{"K35.8", "I21.0", "K65.0"}));
}

TEST_F(CollectorsTest, PerCaseCountsMergeLetterCaseButCountTheKeptForm) {
    sys::TStringList names, counts;
    CountCaseAnalyses(patientCases->Case("1"), names, counts);
    EXPECT_EQ(names.Items(), (std::vector<std::string>{"ОАМ", "Общий анализ крови"}));
    EXPECT_EQ(counts.Items(), (std::vector<std::string>{"1", "1"}));

    names.Clear();
    counts.Clear();
    SumCaseMedicines(patientCases->Case("1"), names, counts, &notes);
    // 500 mg three times, twice; 10 mg twice.
    EXPECT_EQ(names.Items(), (std::vector<std::string>{"Амоксициллин", "Кеторол"}));
    EXPECT_EQ(counts.Items(), (std::vector<std::string>{"3000", "20"}));

    // An item without its dose and number is noted and left out.
    names.Clear();
    counts.Clear();
    SumCaseMedicines(archiveCases->Case("13"), names, counts, &notes, "Client\\Archives\\13");
    EXPECT_EQ(names.Items(), std::vector<std::string>{"Анальгин"});
    EXPECT_EQ(counts.Items(), std::vector<std::string>{"1000"});
    ASSERT_EQ(tally.notes.size(), 1u);
    EXPECT_EQ(tally.notes[0], "Client\\Archives\\13: назначение \"Кеторол@@\" без дозы или числа приемов");
}

TEST_F(CollectorsTest, DigitsOfTheDoseAndTheNumberMultiply) {
    root.WriteLines(ward::Folder("Archives", "20", "0\\1\\d.txt"),
                    ward::Make({{17, "Цефтриаксон@доза 2 г@по 3 раза@^Йод@капля@раз@^"}}, 22));
    TCaseLibrary library(InpatientArchiveFolder(), cfDiary, notes);
    sys::TStringList names, amounts;
    SumCaseMedicines(library.Case("20"), names, amounts);
    EXPECT_EQ(names.Items(), (std::vector<std::string>{"Йод", "Цефтриаксон"}));
    EXPECT_EQ(amounts.Items(), (std::vector<std::string>{"1", "6"}));
}

TEST_F(CollectorsTest, MedicineDiagnosesKeepTheFirstCaseOfEachPair) {
    // A second case of 10's diagnosis and medicine adds neither a diagnosis nor a link.
    ward::Case copy = ward::WardCases()[4];
    copy.name = "16";
    ward::Write(root, copy);
    sys::TStringList diagnoses, links, medicines;
    CollectMedicineDiagnoses(Cases("Archives", {"10", "16", "11", "13"}), diagnoses, links, medicines);
    EXPECT_EQ(medicines.Items(), (std::vector<std::string>{"Амоксициллин", "Анальгин", "Гепарин", "Кеторол"}));
    EXPECT_EQ(diagnoses.Items(), (std::vector<std::string>{"K35.8 Острый аппендицит&", "L02.2 Абсцесс кожи&",
                                                           "I21.0 Инфаркт миокарда&", "L02.2 Абсцесс кожи&"}));
    EXPECT_EQ(links[0], "../Client/Archives/10&");
}

TEST_F(CollectorsTest, AShortCaseFileGivesWhatItHoldsAndIsNoted) {
    // A kekv.txt without its code line gives no final diagnosis; a d.txt of
    // 18 lines still gives its medicines (line 17), one of a single line nothing.
    root.WriteLines(ward::Folder("Archives", "21", "kekv.txt"), {"", "", "", "", ""});
    root.WriteLines(ward::Folder("Archives", "21", "0\\1\\d.txt"), {"короткий"});
    root.WriteLines(ward::Folder("Archives", "21", "0\\2\\d.txt"), ward::Make({{17, "Кеторол@10 мг@2@^"}}, 18));
    const TCaseList cases = Cases("Archives", {"21"});
    TDiagnosisItems items;
    CollectDiagnosisMedicines(cases, items);
    EXPECT_EQ(items.texts.Count(), 0);
    sys::TStringList names, amounts;
    SumCaseMedicines(*cases[0], names, amounts);
    EXPECT_EQ(names.Items(), std::vector<std::string>{"Кеторол"});
    EXPECT_EQ(amounts.Items(), std::vector<std::string>{"20"});
    EXPECT_EQ(tally.notes, (std::vector<std::string>{"Client\\Archives\\21\\kekv.txt: строк 5 вместо 8",
                                                     "Client\\Archives\\21\\0\\1\\d.txt: строк 1 вместо 20",
                                                     "Client\\Archives\\21\\0\\2\\d.txt: строк 18 вместо 20"}));
}

TEST_F(CollectorsTest, SumsRunInSixtyFourBitsAndWhatPassesThemIsNamed) {
    // 1,500,000,000 twice passes 2^31; a dose of twenty digits passes 2^63,
    // and so does the sum of two doses of 5 * 10^18.
    root.WriteLines(ward::Folder("Archives", "22", "0\\1\\d.txt"),
                    ward::Make({{17, "Морфин@1500000000 мг@1@^Морфин@1500000000 мг@1@^Йод@99999999999999999999@1@^"
                                     "Бром@5000000000000000000@1@^Бром@5000000000000000000@1@^"}},
                               22));
    TCaseLibrary library(InpatientArchiveFolder(), cfDiary, notes);
    sys::TStringList names, amounts;
    SumCaseMedicines(library.Case("22"), names, amounts, &notes, "Client\\Archives\\22");
    EXPECT_EQ(names.Items(), std::vector<std::string>{"Морфин"});
    EXPECT_EQ(amounts.Items(), std::vector<std::string>{"3000000000"});
    EXPECT_EQ(tally.notes, (std::vector<std::string>{
                               "Client\\Archives\\22: назначение \"Йод@99999999999999999999@1@\": доза больше, чем можно учесть",
                               "Client\\Archives\\22: сумма препарата \"Бром\" больше, чем можно учесть"}));
}

}  // namespace
