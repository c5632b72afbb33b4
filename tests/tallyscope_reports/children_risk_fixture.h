// The visit-kind district (visit_kind_fixture.h) with children and risk
// factors, so that the children (de) and risk-group (gr) reports are known
// by hand for its two periods, P1 01.01.06 - 31.03.06 and P2 01.04.06 -
// 30.06.06. The registry lists 1, 10, 2, 3, 4, 5, 6, 7, 8, 9.
//
//   card  age P1/P2      in de         in gr                 what it adds
//   1     man 36         -             smoking, alcohol      visits of all four kinds in P1 (five),
//                                                            one in P2; a study due in both periods,
//                                                            a flu shot due in P2
//   10    boy 14 (new)   column "Все"  smoking               group "I" but not disabled, privileged;
//                                                            no visit in P1; in P2 an ambulatory visit
//                                                            with a prescription and a preventive one
//                                                            with a consultation; a study and measles
//                                                            (children's 100 days) due in P2
//   2     girl, born     P2            P2, "Стресс" (no      not born in P1
//         10.04.06                     factor word)
//   3     woman 56       -             obesity, inactivity   factors in small letters, privileged,
//                                                            diabetes E11 (an endocrine class); a next
//                                                            visit in P1, a preventive visit in P2
//   4     boy 5/6        group II      -                     "IIa", privileged, asthma J45.0; in P1 an
//                                                            ambulatory and a preventive visit, measles
//                                                            due; a next visit in P2
//   5     woman 25       -             -                     a risk line of one blank
//   8     man 46         -             alcohol               his one visit cannot be read
//   9     girl 17/18     P1, column    -                     no sex given, "II " (no group), Down's
//         (new)          "Все"                               syndrome Q90; in P1 a home visit on its
//                                                            first day and a dispensary one (J45.9)
//                                                            on its last; a study due
#pragma once

#include "visit_kind_fixture.h"

namespace fixture {

inline const char* const kKovaleva = "Ковалева Дарья Андреевна ";
inline const char* const kMorozov = "Морозов Илья Сергеевич ";

inline void WriteChildrenRiskDistrict(const testsupport::DataRoot& root) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    constexpr int kDx = 12, kCode = 13, kAnalyses = 16, kSpecialists = 19, kToHospital = 21, kNext = 28,
                  kPrescriptions = 29, kAmbulance = 35, kProcedures = 39;
    WriteVisitKindDistrict(root);
    // ambcart2.txt with no disability diagnosis unless given.
    auto statExtra = [&](const std::string& name, std::map<int, std::string> lines) {
        lines.emplace(se::kDisabilityCode, "");
        lines.emplace(se::kDisabilityName, "");
        WriteStatExtra(root, name, lines);
    };
    statExtra("1", {{se::kPolicySeries, "АБ"}, {se::kRiskGroups, "Курение&Алкоголь&"}});
    statExtra("2", {{se::kRiskGroups, "Стресс&"}});
    statExtra("3", {{se::kPolicySeries, "ВГ"},
                    {se::kRiskGroups, "ожирение&Гиподинамия&"},
                    {se::kBenefitFlag, "1"},
                    {se::kBenefitLevel, "Региональный"},
                    {se::kBenefitCategory, "Ветераны труда"},
                    {se::kDisablement, "01.02.03"},
                    {se::kDisabilityCode, "E11"},
                    {se::kDisabilityName, "Сахарный диабет 2 типа"}});
    statExtra("5", {{se::kRiskGroups, " "}});
    statExtra("8", {{se::kRiskGroups, "Алкоголь&"}});

    // 4: disabled, group IIa; an ambulatory visit besides the preventive one.
    WriteCard(root, "4", "Мужской", "01.06.00",
              {{mc::kSurname, "Смирнов"}, {mc::kFirstName, "Петр"}, {mc::kPatronymic, "Олегович"},
               {mc::kDisabilityGroup, "IIa"}, {mc::kDisabled, "1"}});
    statExtra("4", {{se::kBenefitFlag, "1"},
                    {se::kBenefitLevel, "Федеральный"},
                    {se::kBenefitCategory, "Дети-инвалиды"},
                    {se::kDisablement, "01.09.05"},
                    {se::kDisabilityCode, "J45.0"},
                    {se::kDisabilityName, "Астма"}});
    WriteIndex(root, "4", 0, {{"16.02.06", "2006\\0\\1"}});
    WriteVisit(root, "4", "2006\\0\\1", {{kDx, "Бронхит"}, {kCode, "J20.9"}, {kNext, "01.05.06"}, {kAnalyses, "ОАК@"}});
    WriteNextVisitIndex(root, "4", 0, {{"01.05.06", "2006\\0\\1"}});

    // 9: a girl of 17 who is 18 at the end of P2.
    WriteCard(root, "9", "", "01.05.88",
              {{mc::kSurname, "Ковалева"}, {mc::kFirstName, "Дарья"}, {mc::kPatronymic, "Андреевна"},
               {mc::kDisabilityGroup, "II "}, {mc::kDisabled, "1"}});
    statExtra("9", {{se::kDisablement, "01.05.89"}, {se::kDisabilityCode, "Q90"}, {se::kDisabilityName, "Синдром Дауна"}});
    WriteIndex(root, "9", 1, {{"01.01.06", "2006\\1\\1"}});
    WriteVisit(root, "9", "2006\\1\\1",
               {{kDx, "Грипп"}, {kCode, "J11"}, {kNext, "  .  .  "}, {kAmbulance, "x&y&"}, {kToHospital, "1"}});
    WriteIndex(root, "9", 2, {{"31.03.06", "2006\\2\\1"}});
    WriteVisit(root, "9", "2006\\2\\1",
               {{kDx, "Астма неуточненная"}, {kCode, "J45.9"}, {kNext, "15.05.06"}, {kProcedures, "ЛФК&"}});
    WriteNextVisitIndex(root, "9", 2, {{"15.05.06", "2006\\2\\1"}});
    root.WriteLines(PatientPath("9", "ii_0_.txt"), {"01.01.04"});

    // 10: a boy of 14 who smokes.
    WriteCard(root, "10", "Мужской", "10.10.91",
              {{mc::kSurname, "Морозов"}, {mc::kFirstName, "Илья"}, {mc::kPatronymic, "Сергеевич"},
               {mc::kDisabilityGroup, "I"}, {mc::kDisabled, "0"}});
    statExtra("10", {{se::kBenefitFlag, "1"},
                     {se::kBenefitLevel, "Муниципальный"},
                     {se::kBenefitCategory, "Многодетные"},
                     {se::kRiskGroups, "Курение&"}});
    WriteIndex(root, "10", 0, {{"10.04.06", "2006\\0\\1"}});
    WriteVisit(root, "10", "2006\\0\\1",
               {{kDx, "Бронхит"}, {kCode, "J20.9"}, {kNext, "  .  .  "}, {kPrescriptions, "ГГ&0004&Будесонид&1&@"}});
    WriteIndex(root, "10", 3, {{"20.06.06", "2006\\3\\1"}});
    WriteVisit(root, "10", "2006\\3\\1", {{kDx, "Осмотр"}, {kCode, "Z00.1"}, {kNext, "20.09.06"}, {kSpecialists, "2^"}});
    root.WriteLines(PatientPath("10", "ii_8_.txt"), {"01.06.05"});
    root.WriteLines(PatientPath("10", "im_1.txt"), {"01.01.05"});
    root.WriteLines(PatientPath("10", "im_2.txt"), {"V1"});
    root.WriteLines(PatientPath("10", "im_3.txt"), {"корь"});
}

}  // namespace fixture
