// A district written so that every count of the period reports (the
// diagnostics summary, the documentation completeness, the work with
// patients, the work planning, the privileged medicines and the nosologies)
// is known by hand for two periods, P0 01.01.07 - 31.01.07 and P1
// 01.02.07 - 28.02.07, with the clock at 5 March 2007.
//
//   card  who                          benefit               visits (kind: date, what)
//   1     man, 15.06.70 (36)           -                     0: 20.12.06 incomplete (before both periods);
//                                                               10.01.07 I10 complete, 1 drug, next 15.02.07;
//                                                               25.01.07 I10 without times; 15.02.07 no code
//                                                            1: 20.01.07 no code, next visit its own day
//                                                            2: 05.02.07 E11.9 without end time, next 05.03.07
//   2     woman, 01.01.40 (67),        1, federal, "ИОВ"     0: 31.01.07 J45.0 complete, 2 drugs, next 10.02.07
//         disabled                                           3: 01.02.07 Z00.0 without medicines
//   3     boy, 10.06.06 (0)            1, regional           1: 15.01.07 J06.9 without end time, next 25.01.07
//                                                            0: 12.02.07 J06.9 complete, next 19.02.07
//                                                            2: 20.02.07 J06.9 complete, next 27.02.07
//   4     girl, born 10.02.07          -                     0: 20.01.07 J45.0 (before her birth), next 25.01.07;
//                                                               20.02.07 J45.0, a drug and a short item
//   5     no birth date                -                     0: 12.01.07 I10 with a drug, next 20.01.07:
//                                                               counted in no age band, named where one is read
//   6     man, 01.01.80 (27)           -                     0: "00.00.00", 05.01.07 a record of 20 lines
//   7     woman, 05.05.52 (54)         1, municipal,         0: 25.01.07 e11.9 complete, a drug, next 25.02.07;
//                                      "ветеран труда"          no db_3_.txt: in no list of the period filter
//   image, старые: folders that are no card (nine folders, seven cards)
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "district_fixture.h"
#include "platform/files/files.h"
#include "tallyscope/reports/record_lines.h"

namespace fixture {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A visit record of 41 lines: code, text, start, end, medicines, next visit
// and privileged drugs.
inline std::map<int, std::string> Record(const char* code, const char* text, const char* start, const char* end,
                                         const char* medicines, const char* next, const char* drugs = "") {
    namespace vl = tallyscope::visitline;
    return {{vl::kDiagnosisCode, code}, {vl::kDiagnosisText, text},   {vl::kStart, start},
            {vl::kEnd, end},            {vl::kPrescribed, medicines}, {vl::kNextVisit, next},
            {vl::kPrivilegedDrugs, drugs}};
}

// bd_<k>_.txt and b_d_<k>_.txt: one next-visit date per entry path.
inline void WriteNextVisits(const testsupport::DataRoot& root, const std::string& name, int kind,
                            const Entries& entries) {
    Lines dates, paths;
    for (const auto& [date, path] : entries) {
        dates.push_back(date);
        paths.push_back(path);
    }
    root.WriteLines(PatientPath(name, "bd_" + std::to_string(kind) + "_.txt"), dates);
    root.WriteLines(PatientPath(name, "b_d_" + std::to_string(kind) + "_.txt"), paths);
}

inline const char* const kNoDate = "  .  .  ";
inline const char* const kNoTime = "  :  ";

// The nosologies chosen for the district: hypertension, diabetes, asthma.
inline const Lines kNosologies = {"Болезни, характеризующиеся повышенным кровяным давлением", "Сахарный диабет",
                                  "Хронические болезни нижних дыхательных путей"};

inline void WritePeriodReportsDistrict(const testsupport::DataRoot& root) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    std::filesystem::remove_all(sys::NativePath(root.PathOf(PatientPath("0"))));  // the installed sample card
    auto card = [&](const std::string& name, const char* sex, const char* birth, std::map<int, std::string> more,
                    std::map<int, std::string> stat) {
        more[mc::kFirstName] = "Имя" + name;
        more[mc::kPatronymic] = "Отчество" + name;
        more[mc::kSnils] = "000-000-00" + name;
        more[mc::kInsurer] = "СК Здоровье";
        more[mc::kPolicyNumber] = "77" + name;
        more[mc::kBenefitCode] = stat.count(se::kBenefitFlag) ? "0" + name : "";
        WriteCard(root, name, sex, birth, more);
        stat[se::kPolicySeries] = "ЖА";
        WriteStatExtra(root, name, stat);
    };

    card("1", "Мужской", "15.06.70", {}, {});
    WriteVisitIndexes(root, "1",
                      {{0,
                        {{"20.12.06", "2006\\0\\0"},
                         {"10.01.07", "2007\\0\\0"},
                         {"25.01.07", "2007\\0\\1"},
                         {"15.02.07", "2007\\0\\2"}}},
                       {1, {{"20.01.07", "2007\\1\\0"}}},
                       {2, {{"05.02.07", "2007\\2\\0"}}}});
    WriteVisit(root, "1", "2006\\0\\0", Record("", "", kNoTime, kNoTime, "", kNoDate));
    WriteVisit(root, "1", "2007\\0\\0",
               Record("I10", "Гипертензия", "09:00", "09:20", "Эналаприл 10 мг", "15.02.07", "АА&001&Эналаприл&2&@"));
    WriteVisit(root, "1", "2007\\0\\1", Record("I10", "Гипертензия", kNoTime, kNoTime, "Эналаприл 10 мг", kNoDate));
    WriteVisit(root, "1", "2007\\0\\2", Record("", "Осмотр", "10:00", "10:15", "", kNoDate));
    WriteVisit(root, "1", "2007\\1\\0", Record("", "", "12:00", "12:30", "", "20.01.07"));
    WriteVisit(root, "1", "2007\\2\\0",
               Record("E11.9", "Сахарный диабет 2 типа", "11:00", kNoTime, "Метформин", "05.03.07"));
    WriteNextVisits(root, "1", 0,
                    {{kNoDate, "2006\\0\\0"}, {"15.02.07", "2007\\0\\0"}, {kNoDate, "2007\\0\\1"}, {"", "2007\\0\\2"}});
    WriteNextVisits(root, "1", 1, {{"20.01.07", "2007\\1\\0"}});
    WriteNextVisits(root, "1", 2, {{"05.03.07", "2007\\2\\0"}});

    card("2", "Женский", "01.01.40", {{mc::kDisabled, "1"}},
         {{se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Федеральный"}, {se::kBenefitCategory, "ИОВ"}});
    WriteVisitIndexes(root, "2", {{0, {{"31.01.07", "2007\\0\\0"}}}, {3, {{"01.02.07", "2007\\3\\0"}}}});
    WriteVisit(root, "2", "2007\\0\\0",
               Record("J45.0", "Астма", "09:00", "09:30", "Сальбутамол", "10.02.07",
                      "ББ&002&Сальбутамол&1&@ВВ&003&Будесонид&2&@"));
    WriteVisit(root, "2", "2007\\3\\0", Record("Z00.0", "Профилактический осмотр", "12:00", "12:20", "", kNoDate));
    WriteNextVisits(root, "2", 0, {{"10.02.07", "2007\\0\\0"}});
    WriteNextVisits(root, "2", 3, {{kNoDate, "2007\\3\\0"}});

    card("3", "Мужской", "10.06.06", {}, {{se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Региональный"}});
    WriteVisitIndexes(root, "3",
                      {{0, {{"12.02.07", "2007\\0\\0"}}}, {1, {{"15.01.07", "2007\\1\\0"}}}, {2, {{"20.02.07", "2007\\2\\0"}}}});
    WriteVisit(root, "3", "2007\\1\\0", Record("J06.9", "ОРВИ", "14:00", kNoTime, "Парацетамол", "25.01.07"));
    WriteVisit(root, "3", "2007\\0\\0", Record("J06.9", "ОРВИ", "10:00", "10:10", "Парацетамол", "19.02.07"));
    WriteNextVisits(root, "3", 1, {{"25.01.07", "2007\\1\\0"}});
    WriteVisit(root, "3", "2007\\2\\0", Record("J06.9", "ОРВИ", "11:00", "11:10", "Парацетамол", "27.02.07"));
    WriteNextVisits(root, "3", 0, {{"19.02.07", "2007\\0\\0"}});
    WriteNextVisits(root, "3", 2, {{"27.02.07", "2007\\2\\0"}});

    card("4", "Женский", "10.02.07", {}, {});
    WriteVisitIndexes(root, "4", {{0, {{"20.01.07", "2007\\0\\0"}, {"20.02.07", "2007\\0\\1"}}}});
    WriteVisit(root, "4", "2007\\0\\0", Record("J45.0", "Астма", "09:00", "09:10", "", "25.01.07"));
    WriteVisit(root, "4", "2007\\0\\1",
               Record("J45.0", "Астма", "10:00", "10:10", "Будесонид", kNoDate, "ДД&005&Будесонид&1&@ЖЖ&@"));
    WriteNextVisits(root, "4", 0, {{"25.01.07", "2007\\0\\0"}, {kNoDate, "2007\\0\\1"}});

    card("5", "Мужской", "", {}, {});
    WriteVisitIndexes(root, "5", {{0, {{"12.01.07", "2007\\0\\0"}}}});
    WriteVisit(root, "5", "2007\\0\\0", Record("I10", "Гипертензия", "", "", "", "20.01.07", "ЕЕ&006&Лозартан&1&@"));
    WriteNextVisits(root, "5", 0, {{"20.01.07", "2007\\0\\0"}});

    card("6", "Мужской", "01.01.80", {}, {});
    WriteVisitIndexes(root, "6", {{0, {{"00.00.00", "2006\\0\\0"}, {"05.01.07", "2007\\0\\0"}}}});
    WriteVisit(root, "6", "2007\\0\\0",
               {{tallyscope::visitline::kDiagnosisText, "Гипертензия"}, {tallyscope::visitline::kDiagnosisCode, "I10"}},
               20);
    WriteNextVisits(root, "6", 0, {{"00.00.00", "2007\\0\\0"}});
    root.WriteLines(PatientPath("6", "ii_old.txt"), {"01.01.06"});

    card("7", "Женский", "05.05.52", {},
         {{se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Муниципальный"}, {se::kBenefitCategory, "ветеран труда"}});
    for (int t = 0; t < 3; ++t) WriteIndex(root, "7", t, t == 0 ? Entries{{"25.01.07", "2007\\0\\0"}} : Entries{});
    WriteVisit(root, "7", "2007\\0\\0",
               Record("e11.9", "Диабет", "08:00", "08:15", "Метформин", "25.02.07", "ГГ&004&Метформин&3&@"));
    WriteNextVisits(root, "7", 0, {{"25.02.07", "2007\\0\\0"}});
    root.WriteLines(PatientPath("7", "b_d_1_.txt"), {"2007\\1\\0"});  // without bd_1_.txt: no plan

    root.WriteFile(PatientPath("image", "photo.jpg"), "JPEG");
    root.WriteFile(PatientPath("старые", "readme.txt"), "");
}

}  // namespace fixture
