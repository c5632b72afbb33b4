// A district written so that the census reports (disabled, privileged) and
// the needs reports (studies, immunization) are known by hand for two
// periods, 01.01.06 - 31.03.06 (P1) and 01.04.06 - 30.06.06 (P2); ages in
// whole 365-day years at each period's end.
//
//   card who                  disability (flag, group, code)  benefits (flag, level, category)
//   1    man 59 / 60          1, IIa, I10 Гипертензия          1, Региональный, инвалиды
//   2    woman 54 / 55        1, IV, e11 Диабет (lower case)   0
//   3    girl born 10.04.06   1, "", no code                   0
//   4    boy 5                1, "III " (a blank), ZZZ         1, федеральный (lower case), дети инвалиды
//   5    woman 25             0 though group I                 1, Федеральный, ветеран труда
//   6    man 46               "1 " (a blank)                   0
//   7    no ambcart2.txt      1
//   8    man, no birth date   1, "", no code                   1, "0", "0" (counted in no age row)
//   9    girl 17              1, I, J45.0 Астма                1, Муниципальный, дети инвалиды
//   image                     the registry's pictures
//
// Visits: card 1 kind 0 31.03.06 (two prescriptions, next 15.05.06) and
// 31.12.05 (next 15.04.06), kind 3 01.01.06, kind 2 01.04.06 (next 30.06.06);
// card 2 kind 1 15.02.06 (one prescription); card 3 kind 3 20.05.06 and a
// visit of 15.03.06, before her birth; card 5 kind 0 10.03.06; card 6 kind 0
// 10.03.06; card 8 kind 0 10.03.06.
//
// Studies watched: Гистология (type 0, 365 days), Цитология (type 1, 100),
// Флюорография (type 8, 180). Card 1: Гистология 01.06.04 and 01.02.05
// (done in P1, due in P2), Цитология 01.01.00 (a man: never listed due),
// УЗИ (not watched), ii_20_.txt (no such type) and a stray ii_x_.txt; card 2:
// an empty Флюорография; card 5: Гистология 01.01.05 (done in P1 by the
// day), Цитология 31.12.04, Флюорография "  .  .  " and 15.10.05 (done in
// both); the others none.
//
// Vaccines watched: грипп (children 365, adults 365) and корь (children
// 100, adults 1825). Card 1: корь 01.02.00 and 01.02.05 (the later one
// answers the earlier: never due); card 2: "Грипп" 01.03.05 (due in P2 only,
// its letter case not the vaccine's); card 3:
// туберкулез (not watched); card 4: корь 01.03.05 (due by the children's
// days); card 5: no im_2.txt; card 9: грипп 01.01.05 (due in P1 by the day)
// and корь without a date.
#pragma once

#include <filesystem>
#include <string>

#include "district_fixture.h"
#include "platform/files/files.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/study_settings.h"

namespace fixture {

inline void WritePopulationDistrict(const testsupport::DataRoot& root) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    std::filesystem::remove_all(sys::NativePath(root.PathOf(PatientPath("0"))));  // the installed sample card
    constexpr int kDx = 12, kCode = 13, kNext = 28, kPrescriptions = 29;
    auto disability = [](const std::string& code, const std::string& name, const std::string& since) {
        return std::map<int, std::string>{{se::kDisabilityCode, code}, {se::kDisabilityName, name}, {se::kDisablement, since}};
    };
    auto with = [](std::map<int, std::string> lines, const std::map<int, std::string>& more) {
        for (const auto& [k, v] : more) lines[k] = v;
        return lines;
    };

    // 1: a man of 59, 60 in P2.
    WriteCard(root, "1", "Мужской", "01.05.46",
              {{mc::kSurname, "Иванов"}, {mc::kFirstName, "Иван"}, {mc::kPatronymic, "Иванович"},
               {mc::kSnils, "111-222-333 44"}, {mc::kInsurer, "СК Надежда"}, {mc::kPolicyNumber, "123456"},
               {mc::kBenefitCode, "081"}, {mc::kDisabilityGroup, "IIa"}, {mc::kDisabled, "1"}});
    WriteStatExtra(root, "1",
                   with(disability("I10", "Гипертензия", "01.02.00"),
                        {{se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Региональный"},
                         {se::kBenefitCategory, "инвалиды"}, {se::kPolicySeries, "АБ"}}));
    WriteIndex(root, "1", 0, {{"31.03.06", "2006\\0\\1"}, {"31.12.05", "2005\\0\\1"}});
    WriteVisit(root, "1", "2006\\0\\1",
               {{kDx, "Гипертензия"}, {kCode, "I10"}, {kNext, "15.05.06"},
                {kPrescriptions, "АА&0001&Эналаприл&2&@ББ&0002&Индапамид&1&@"}});
    WriteVisit(root, "1", "2005\\0\\1", {{kDx, "Гипертензия"}, {kCode, "I10"}, {kNext, "15.04.06"}});
    WriteIndexPair(root, "1", "bd_", "b_d_", 0, {{"15.05.06", "2006\\0\\1"}, {"15.04.06", "2005\\0\\1"}});
    WriteIndex(root, "1", 3, {{"01.01.06", "2006\\3\\1"}});
    WriteVisit(root, "1", "2006\\3\\1", {{kDx, "Осмотр"}, {kCode, "Z00.0"}, {kNext, "  .  .  "}});
    WriteIndex(root, "1", 2, {{"01.04.06", "2006\\2\\1"}});
    WriteVisit(root, "1", "2006\\2\\1", {{kDx, "Гипертензия"}, {kCode, "I10"}, {kNext, "30.06.06"}});
    WriteIndexPair(root, "1", "bd_", "b_d_", 2, {{"30.06.06", "2006\\2\\1"}});
    root.WriteLines(PatientPath("1", "ii_0_.txt"), {"01.06.04", "01.02.05"});
    root.WriteLines(PatientPath("1", "ii_1_.txt"), {"01.01.00"});
    root.WriteLines(PatientPath("1", "ii_5_.txt"), {"01.01.00"});
    root.WriteLines(PatientPath("1", "ii_20_.txt"), {"01.01.00"});
    root.WriteLines(PatientPath("1", "ii_x_.txt"), {"01.01.00"});
    root.WriteLines(PatientPath("1", "im_1.txt"), {"01.02.00", "01.02.05"});
    root.WriteLines(PatientPath("1", "im_2.txt"), {"V", "R"});
    root.WriteLines(PatientPath("1", "im_3.txt"), {"корь", "корь"});

    // 2: a woman of 54, 55 in P2.
    WriteCard(root, "2", "Женский", "01.05.51",
              {{mc::kSurname, "Сидорова"}, {mc::kFirstName, "Мария"}, {mc::kPatronymic, "Петровна"},
               {mc::kSnils, "555-666-777 88"}, {mc::kInsurer, "СК Заря"}, {mc::kPolicyNumber, "654321"},
               {mc::kBenefitCode, "010"}, {mc::kDisabilityGroup, "IV"}, {mc::kDisabled, "1"}});
    WriteStatExtra(root, "2", with(disability("e11", "Диабет", "15.06.03"), {{se::kPolicySeries, "ВГ"}}));
    WriteIndex(root, "2", 1, {{"15.02.06", "2006\\1\\1"}});
    WriteVisit(root, "2", "2006\\1\\1",
               {{kDx, "Диабет"}, {kCode, "E11"}, {kNext, "  .  .  "}, {kPrescriptions, "ВВ&0003&Метформин&3&@"}});
    root.WriteFile(PatientPath("2", "ii_8_.txt"), "");
    root.WriteLines(PatientPath("2", "im_1.txt"), {"01.03.05"});
    root.WriteLines(PatientPath("2", "im_2.txt"), {"V"});
    root.WriteLines(PatientPath("2", "im_3.txt"), {"Грипп"});

    // 3: a girl born after the first period.
    WriteCard(root, "3", "Женский", "10.04.06",
              {{mc::kSurname, "Петрова"}, {mc::kFirstName, "Анна"}, {mc::kPatronymic, "Сергеевна"},
               {mc::kDisabled, "1"}});
    WriteStatExtra(root, "3");
    WriteIndex(root, "3", 3, {{"15.03.06", "2006\\3\\1"}, {"20.05.06", "2006\\3\\2"}});
    WriteVisit(root, "3", "2006\\3\\1", {{kDx, "Осмотр"}, {kCode, "Z00.1"}, {kNext, "  .  .  "}});
    WriteVisit(root, "3", "2006\\3\\2", {{kDx, "Осмотр новорожденного"}, {kCode, "Z00.1"}, {kNext, "  .  .  "}});
    root.WriteLines(PatientPath("3", "im_1.txt"), {"10.04.06"});
    root.WriteLines(PatientPath("3", "im_2.txt"), {"V"});
    root.WriteLines(PatientPath("3", "im_3.txt"), {"туберкулез"});

    // 4: a boy of 5.
    WriteCard(root, "4", "Мужской", "01.01.01",
              {{mc::kSurname, "Смирнов"}, {mc::kFirstName, "Петр"}, {mc::kPatronymic, "Олегович"},
               {mc::kDisabilityGroup, "III "}, {mc::kDisabled, "1"}});
    WriteStatExtra(root, "4",
                   with(disability("ZZZ", "Неведомое", "01.09.04"),
                        {{se::kBenefitFlag, "1"}, {se::kBenefitLevel, "федеральный"},
                         {se::kBenefitCategory, "дети инвалиды"}}));
    root.WriteLines(PatientPath("4", "im_1.txt"), {"01.03.05"});
    root.WriteLines(PatientPath("4", "im_2.txt"), {"V1"});
    root.WriteLines(PatientPath("4", "im_3.txt"), {"корь"});

    // 5: a woman of 25 with benefits and no disability.
    WriteCard(root, "5", "Женский", "20.08.80",
              {{mc::kSurname, "Кузнецова"}, {mc::kFirstName, "Ольга"}, {mc::kPatronymic, "Ивановна"},
               {mc::kDisabilityGroup, "I"}, {mc::kDisabled, "0"}});
    WriteStatExtra(root, "5",
                   {{se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Федеральный"}, {se::kBenefitCategory, "ветеран труда"}});
    WriteIndex(root, "5", 0, {{"10.03.06", "2006\\0\\1"}});
    WriteVisit(root, "5", "2006\\0\\1", {{kDx, "Бронхит"}, {kCode, "J20.9"}, {kNext, "  .  .  "}});
    root.WriteLines(PatientPath("5", "ii_0_.txt"), {"01.01.05"});
    root.WriteLines(PatientPath("5", "ii_1_.txt"), {"31.12.04"});
    root.WriteLines(PatientPath("5", "ii_8_.txt"), {"  .  .  ", "15.10.05"});
    root.WriteLines(PatientPath("5", "im_1.txt"), {"01.01.05"});
    root.WriteLines(PatientPath("5", "im_3.txt"), {"грипп"});

    // 6: a man of 46 whose flag has a blank after it.
    WriteCard(root, "6", "Мужской", "01.01.60",
              {{mc::kSurname, "Орлов"}, {mc::kFirstName, "Олег"}, {mc::kPatronymic, "Олегович"},
               {mc::kDisabilityGroup, "II"}, {mc::kDisabled, "1 "}});
    WriteStatExtra(root, "6", disability("J45.0", "Астма", "01.01.01"));
    WriteIndex(root, "6", 0, {{"10.03.06", "2006\\0\\1"}});
    WriteVisit(root, "6", "2006\\0\\1", {{kDx, "Астма"}, {kCode, "J45.0"}, {kNext, "  .  .  "}});

    // 7: no ambcart2.txt.
    WriteCard(root, "7", "Мужской", "01.01.70", {{mc::kSurname, "Неполный"}, {mc::kDisabled, "1"}});

    // 8: no birth date: counted wherever no age is needed.
    WriteCard(root, "8", "Мужской", "", {{mc::kSurname, "Безымянный"}, {mc::kDisabled, "1"}});
    WriteStatExtra(root, "8", {{se::kBenefitFlag, "1"}});
    WriteIndex(root, "8", 0, {{"10.03.06", "2006\\0\\1"}});
    WriteVisit(root, "8", "2006\\0\\1", {{kDx, "Осмотр"}, {kCode, "Z00.0"}});

    // 9: a girl of 17.
    WriteCard(root, "9", "Женский", "01.01.89",
              {{mc::kSurname, "Белова"}, {mc::kFirstName, "Ирина"}, {mc::kPatronymic, "Павловна"},
               {mc::kDisabilityGroup, "I"}, {mc::kDisabled, "1"}});
    WriteStatExtra(root, "9",
                   with(disability("J45.0", "Астма", "01.09.99"),
                        {{se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Муниципальный"},
                         {se::kBenefitCategory, "дети инвалиды"}}));
    root.WriteLines(PatientPath("9", "im_1.txt"), {"01.01.05", "  .  .  "});
    root.WriteLines(PatientPath("9", "im_2.txt"), {"V", "V"});
    root.WriteLines(PatientPath("9", "im_3.txt"), {"грипп", "корь"});

    root.WriteLines(PatientPath("image", "1.bmp"), {"BM"});
}

// The settings of the fixture, in the dialogs' controls as the reports read them.
inline void SetPopulationSettings() {
    tallyscope::TForm6& studies = *tallyscope::Form6;
    for (int t = 0; t < studies.CheckListBox1.Count(); ++t) {
        studies.CheckListBox1.SetChecked(t, t == 0 || t == 1 || t == 8);
        studies.ListBox1.Items().SetString(t, t == 0 ? "365" : t == 1 ? "100" : t == 8 ? "180" : "x");
    }
    tallyscope::TForm7& vaccines = *tallyscope::Form7;
    for (int v = 0; v < vaccines.CheckListBox1.Count(); ++v) {
        vaccines.CheckListBox1.SetChecked(v, v == 2 || v == 5);
        vaccines.ListBox1.Items().SetString(v, v == 5 ? "100" : v == 2 ? "365" : "x");
        vaccines.ListBox2.Items().SetString(v, v == 5 ? "1825" : v == 2 ? "365" : "x");
    }
}

}  // namespace fixture
