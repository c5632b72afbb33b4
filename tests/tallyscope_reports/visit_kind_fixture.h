// A district written so that every section of the visit-kind reports is
// known by hand for two periods, 01.01.06 - 31.03.06 (P1) and 01.04.06 -
// 30.06.06 (P2); ages in whole 365-day years at each period's end.
//
//   card  who                 kind 3 (preventive) visits and what else
//   1     man of 36           10.01.06 J45.0: 2 vaccinations, 2 analyses (a memo line's closing
//                               blank), 1 study, 1 procedure, 2 specialists (one consultation),
//                               2 ambulance calls sent to hospital, 2 prescriptions, next 15.04.06;
//                             an index line "  .  .  "; 31.03.06 i10 (lower case); 01.04.06 Z00.0
//                               with "А&&Б&" (3 vaccinations), next 30.06.06; 02.07.06 outside.
//                             Studies: Гистология 01.06.04, 01.02.05 (done in P1, due in P2),
//                               Флюорография an empty file, УЗИ (not watched), type 20 (no such
//                               type) and a stray ii_x_.txt. Flu 01.01.04 and 01.03.05: due in
//                               P2 only (the later one answers the earlier).
//                             Kind 0 visit 20.02.06, kind 1 visit 21.02.06, kind 2 visit 22.02.06;
//                               control cards 2004\8\1 (j45.0, two visit controls, an activity)
//                               and 2005\8\1 (a code of no class, nothing recorded).
//   2     girl born 10.04.06  not born in P1: her visit 15.03.06, next 25.03.06, and her control
//                             card count nowhere there; in P2 age 0: 20.05.06 Z00.1, 1 vaccination.
//   3     woman of 56         15.06.06 E11 (diabetes: a chosen nosology), 1 analysis, 1
//                             prescription; 2005 visits whose next visits are 10.02.06 (indexed as
//                             01.01.06: in IX of P1) and 05.07.06 (indexed 20.05.06: nowhere).
//                             Control card 2006\8\1 E11, its one visit control short of a field.
//   4     boy of 5            15.02.06 ZZZ (no such code): 1 vaccination, 1 ambulance call not sent
//                             to hospital; an index line "00.00.00"; measles 01.03.05 due by the
//                             children's 100 days.
//   5     woman of 25         no visit index: only her next visit 10.05.06 (J45.9), in IX of P2.
//   6     man, no birth date  a visit in P1 (Z00.0, nothing else): in the totals and lists, in
//                             no age band; told.
//   7     no ambcart2.txt     a visit in P1: no patient.
//   8     man of 46           his one visit has a record of 10 lines: skipped, told.
//   image                     the registry's pictures: no patient.
//
// Settings: studies Гистология (365 days) and Флюорография (180) watched;
// vaccines грипп (365/365) and корь (children 100, adults 3650) watched;
// nosologies: the chronic lower respiratory, diabetes and hypertensive blocks.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "district_fixture.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/study_settings.h"

namespace fixture {

inline const char* const kRespiratoryBlock = "Хронические болезни нижних дыхательных путей";
inline const char* const kDiabetesBlock = "Сахарный диабет";
inline const char* const kHypertensionBlock = "Болезни, характеризующиеся повышенным кровяным давлением";

// bd_<t>_.txt and b_d_<t>_.txt: the indexed next-visit dates and their entries.
inline void WriteNextVisitIndex(const testsupport::DataRoot& root, const std::string& name, int type,
                                const std::vector<std::pair<std::string, std::string>>& entries) {
    WriteIndexPair(root, name, "bd_", "b_d_", type, entries);
}

// A control card (d.txt of type 8) of 20 lines.
inline void WriteControlCard(const testsupport::DataRoot& root, const std::string& name, const std::string& path,
                             const std::string& takenOn, const std::string& diagnosis, const std::string& code,
                             const std::string& visits, const std::string& activities) {
    Lines all(20);
    all[0] = takenOn;
    all[6] = diagnosis;
    all[7] = code;
    all[12] = visits;
    all[13] = activities;
    root.WriteLines(PatientPath(name, path + "\\d.txt"), all);
}

inline void WriteVisitKindDistrict(const testsupport::DataRoot& root) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    std::filesystem::remove_all(sys::NativePath(root.PathOf(PatientPath("0"))));  // the installed sample card
    constexpr int kDx = 12, kCode = 13, kAnalyses = 16, kStudies = 18, kSpecialists = 19, kToHospital = 21,
                  kNext = 28, kPrescriptions = 29, kAmbulance = 35, kVaccinations = 38, kProcedures = 39;

    // 1: a man of 36.
    WriteCard(root, "1", "Мужской", "15.03.70",
              {{mc::kSurname, "Иванов"}, {mc::kFirstName, "Иван"}, {mc::kPatronymic, "Иванович"},
               {mc::kSnils, "111-222-333 44"}, {mc::kInsurer, "СК Надежда"}, {mc::kPolicyNumber, "123456"},
               {mc::kBenefitCode, "081"}});
    WriteStatExtra(root, "1", {{se::kPolicySeries, "АБ"}});
    WriteIndex(root, "1", 3,
               {{"10.01.06", "2006\\3\\1"}, {"  .  .  ", "2006\\3\\9"}, {"31.03.06", "2006\\3\\2"},
                {"01.04.06", "2006\\3\\3"}, {"02.07.06", "2006\\3\\4"}});
    WriteVisit(root, "1", "2006\\3\\1",
               {{kDx, "Астма"}, {kCode, "J45.0"}, {kAnalyses, "ОАК@ОАМ@ "}, {kStudies, "ЭКГ@"},
                {kSpecialists, "3^5^"}, {kToHospital, "1"}, {kNext, "15.04.06"},
                {kPrescriptions, "АА&0001&Сальбутамол&2&@ББ&0002&Беродуал&1&@"}, {kAmbulance, "Вызов&Выезд&"},
                {kVaccinations, "Грипп&Корь&"}, {kProcedures, "Массаж&"}});
    WriteVisit(root, "1", "2006\\3\\2", {{kDx, "Гипертензия"}, {kCode, "i10"}, {kNext, "  .  .  "}, {kToHospital, "0"}});
    WriteVisit(root, "1", "2006\\3\\3", {{kDx, "Осмотр"}, {kCode, "Z00.0"}, {kNext, "30.06.06"}, {kVaccinations, "А&&Б&"}});
    WriteVisit(root, "1", "2006\\3\\4", {{kDx, "Астма"}, {kCode, "J45.0"}, {kNext, "  .  .  "}});
    WriteNextVisitIndex(root, "1", 3, {{"15.04.06", "2006\\3\\1"}, {"30.06.06", "2006\\3\\3"}});
    root.WriteLines(PatientPath("1", "ii_0_.txt"), {"01.06.04", "01.02.05"});
    root.WriteFile(PatientPath("1", "ii_8_.txt"), "");
    root.WriteLines(PatientPath("1", "ii_5_.txt"), {"01.01.00"});
    root.WriteLines(PatientPath("1", "ii_20_.txt"), {"01.01.00"});
    root.WriteLines(PatientPath("1", "ii_x_.txt"), {"01.01.00"});
    root.WriteLines(PatientPath("1", "im_1.txt"), {"01.01.04", "01.03.05"});
    root.WriteLines(PatientPath("1", "im_2.txt"), {"V1", "R1"});
    root.WriteLines(PatientPath("1", "im_3.txt"), {"грипп", "ГРИПП"});
    // The other kinds: one visit each in P1, and the control cards.
    WriteIndex(root, "1", 0, {{"20.02.06", "2006\\0\\1"}});
    WriteVisit(root, "1", "2006\\0\\1", {{kDx, "Бронхит"}, {kCode, "J20.9"}, {kNext, "01.03.06"}, {kVaccinations, "Грипп&"}});
    WriteNextVisitIndex(root, "1", 0, {{"01.03.06", "2006\\0\\1"}});
    WriteIndex(root, "1", 1, {{"21.02.06", "2006\\1\\1"}});
    WriteVisit(root, "1", "2006\\1\\1", {{kDx, "Грипп"}, {kCode, "J11"}, {kNext, "  .  .  "}, {kAmbulance, "Вызов&"}});
    WriteIndex(root, "1", 2, {{"22.02.06", "2006\\2\\1"}});
    WriteVisit(root, "1", "2006\\2\\1", {{kDx, "Астма"}, {kCode, "J45.0"}, {kNext, "22.05.06"}, {kAnalyses, "ОАК@"}});
    WriteNextVisitIndex(root, "1", 2, {{"22.05.06", "2006\\2\\1"}});
    WriteIndex(root, "1", 8, {{"01.01.05", "2004\\8\\1"}, {"01.01.05", "2005\\8\\1"}});
    WriteControlCard(root, "1", "2004\\8\\1", "01.01.04", "Астма", "j45.0", "01.02.05&03.02.05&@10.03.05&&@",
                     "01.01.05&31.12.05&Диета&@");
    WriteControlCard(root, "1", "2005\\8\\1", "01.01.05", "Неведомое", "ZZZ", "", "");

    // 2: a girl born after the first period.
    WriteCard(root, "2", "Женский", "10.04.06",
              {{mc::kSurname, "Петрова"}, {mc::kFirstName, "Анна"}, {mc::kPatronymic, "Сергеевна"}});
    WriteStatExtra(root, "2");
    WriteIndex(root, "2", 3, {{"15.03.06", "2006\\3\\1"}, {"20.05.06", "2006\\3\\2"}});
    WriteVisit(root, "2", "2006\\3\\1", {{kDx, "Осмотр"}, {kCode, "Z00.1"}, {kNext, "25.03.06"}});
    WriteVisit(root, "2", "2006\\3\\2",
               {{kDx, "Осмотр новорожденного"}, {kCode, "Z00.1"}, {kNext, "  .  .  "}, {kVaccinations, "БЦЖ&"}});
    WriteNextVisitIndex(root, "2", 3, {{"25.03.06", "2006\\3\\1"}});
    root.WriteLines(PatientPath("2", "im_1.txt"), {"10.04.06"});
    root.WriteLines(PatientPath("2", "im_2.txt"), {"V"});
    root.WriteLines(PatientPath("2", "im_3.txt"), {"туберкулез"});
    WriteIndex(root, "2", 8, {{"15.03.06", "2006\\8\\1"}});
    WriteControlCard(root, "2", "2006\\8\\1", "15.03.06", "Осмотр", "Z00.1", "", "");

    // 3: a woman of 56.
    WriteCard(root, "3", "Женский", "01.02.50",
              {{mc::kSurname, "Сидорова"}, {mc::kFirstName, "Мария"}, {mc::kPatronymic, "Петровна"},
               {mc::kSnils, "555-666-777 88"}, {mc::kInsurer, "СК Заря"}, {mc::kPolicyNumber, "654321"},
               {mc::kBenefitCode, "010"}});
    WriteStatExtra(root, "3", {{se::kPolicySeries, "ВГ"}});
    WriteIndex(root, "3", 3, {{"10.10.05", "2005\\3\\1"}, {"11.11.05", "2005\\3\\2"}, {"15.06.06", "2006\\3\\1"}});
    WriteVisit(root, "3", "2005\\3\\1", {{kDx, "Диабет"}, {kCode, "E11"}, {kNext, "10.02.06"}});
    WriteVisit(root, "3", "2005\\3\\2", {{kDx, "Диабет"}, {kCode, "E11"}, {kNext, "05.07.06"}});
    WriteVisit(root, "3", "2006\\3\\1",
               {{kDx, "Диабет"}, {kCode, "E11"}, {kNext, "  .  .  "}, {kAnalyses, "Глюкоза@ "},
                {kPrescriptions, "ВВ&0003&Метформин&3&@"}});
    WriteNextVisitIndex(root, "3", 3, {{"01.01.06", "2005\\3\\1"}, {"20.05.06", "2005\\3\\2"}});
    WriteIndex(root, "3", 8, {{"01.01.06", "2006\\8\\1"}});
    WriteControlCard(root, "3", "2006\\8\\1", "01.01.06", "Диабет", "E11", "01.02.06&@",
                     "01.01.06&01.06.06&Школа диабета&@");

    // 4: a boy of 5.
    WriteCard(root, "4", "Мужской", "01.06.00",
              {{mc::kSurname, "Смирнов"}, {mc::kFirstName, "Петр"}, {mc::kPatronymic, "Олегович"}});
    WriteStatExtra(root, "4");
    WriteIndex(root, "4", 3, {{"15.02.06", "2006\\3\\1"}, {"00.00.00", "2006\\3\\2"}});
    WriteVisit(root, "4", "2006\\3\\1",
               {{kDx, "Бронхит"}, {kCode, "ZZZ"}, {kNext, "  .  .  "}, {kVaccinations, "Корь&"},
                {kAmbulance, "Вызов&"}, {kToHospital, "0"}});
    root.WriteLines(PatientPath("4", "im_1.txt"), {"01.03.05"});
    root.WriteLines(PatientPath("4", "im_2.txt"), {"V1"});
    root.WriteLines(PatientPath("4", "im_3.txt"), {"корь"});

    // 5: a woman of 25 with a next visit only.
    WriteCard(root, "5", "Женский", "20.08.80",
              {{mc::kSurname, "Кузнецова"}, {mc::kFirstName, "Ольга"}, {mc::kPatronymic, "Ивановна"}});
    WriteStatExtra(root, "5");
    WriteVisit(root, "5", "2006\\3\\1", {{kDx, "Астма неуточненная"}, {kCode, "J45.9"}, {kNext, "10.05.06"}});
    WriteNextVisitIndex(root, "5", 3, {{"10.05.06", "2006\\3\\1"}});
    root.WriteLines(PatientPath("5", "ii_0_.txt"), {"01.01.90"});

    // 6: no birth date.
    WriteCard(root, "6", "Мужской", "", {{mc::kSurname, "Безымянный"}});
    WriteStatExtra(root, "6");
    WriteIndex(root, "6", 3, {{"12.01.06", "2006\\3\\1"}});
    WriteVisit(root, "6", "2006\\3\\1", {{kDx, "Осмотр"}, {kCode, "Z00.0"}});

    // 7: no ambcart2.txt.
    WriteCard(root, "7", "Мужской", "01.01.70", {{mc::kSurname, "Неполный"}});
    WriteIndex(root, "7", 3, {{"12.01.06", "2006\\3\\1"}});
    WriteVisit(root, "7", "2006\\3\\1", {{kDx, "Осмотр"}, {kCode, "Z00.0"}});

    // 8: a visit record of an old short layout.
    WriteCard(root, "8", "Мужской", "01.01.60", {{mc::kSurname, "Орлов"}});
    WriteStatExtra(root, "8");
    WriteIndex(root, "8", 3, {{"20.02.06", "2006\\3\\1"}});
    WriteVisit(root, "8", "2006\\3\\1", {{0, "Осмотр"}}, 10);
}

// The settings of the fixture, in the dialogs' controls as the reports read them.
inline void SetVisitKindSettings(const testsupport::DataRoot& root) {
    tallyscope::TForm6& studies = *tallyscope::Form6;
    for (int t = 0; t < studies.CheckListBox1.Count(); ++t) {
        studies.CheckListBox1.SetChecked(t, t == 0 || t == 8);
        studies.ListBox1.Items().SetString(t, t == 0 ? "365" : t == 8 ? "180" : "x");
    }
    tallyscope::TForm7& vaccines = *tallyscope::Form7;
    for (int v = 0; v < vaccines.CheckListBox1.Count(); ++v) {
        vaccines.CheckListBox1.SetChecked(v, v == 2 || v == 5);
        vaccines.ListBox1.Items().SetString(v, v == 5 ? "100" : "365");
        vaccines.ListBox2.Items().SetString(v, v == 5 ? "3650" : "365");
    }
    root.WriteLines("stat_all\\tallyscope\\Base\\nz\\3.txt", {kRespiratoryBlock, kDiabetesBlock, kHypertensionBlock});
}

// The periods of the tests of one pass per patient: the two quarters, their
// half year and two whole years, each a ticked row in this order.
inline std::vector<tallyscope::TWalkPeriod> OnePassPeriods() {
    std::vector<tallyscope::TWalkPeriod> periods;
    const char* const ranges[][2] = {{"01.01.06", "31.03.06"}, {"01.04.06", "30.06.06"}, {"01.01.06", "30.06.06"},
                                     {"01.01.05", "31.12.06"}};
    for (const auto& r : ranges) {
        tallyscope::TWalkPeriod p;
        p.index = p.row = static_cast<int>(periods.size());
        p.beginText = r[0];
        p.endText = r[1];
        p.begin = sys::StrToDate(r[0]);
        p.end = sys::StrToDate(r[1]);
        periods.push_back(p);
    }
    return periods;
}

// Every path one walk of Counter over Periods reads, as often as it reads it.
inline std::multiset<std::string> ReadsOfOneWalk(tallyscope::TPatientCounter& counter,
                                                 const std::vector<tallyscope::TWalkPeriod>& periods) {
    std::vector<std::string> reads;
    tallyscope::TPatientWalk walk;
    walk.readLog = &reads;
    walk.Ask(counter, periods);
    walk.Run(tallyscope::PatientRegistryFolder());
    return std::multiset<std::string>(reads.begin(), reads.end());
}

}  // namespace fixture
