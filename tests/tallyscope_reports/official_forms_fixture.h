// A district written so that every cell of the district passport and the
// doctor's diary is known by hand, for two periods each, and the helpers
// that read the forms' tables back (through the table layer and through an
// independent dBase reader).
//
// Passport, periods 01.01.06 - 31.03.06 and 01.04.06 - 30.06.06 (ages in
// whole 365-day years at each period's end):
//
//   card  sex age   attached  columns          what else
//   1     m   35/36 01.01.00  all, federal     worker, smoker, E11.9 (diabetes)
//   2     f   66    01.01.99  all, dis., II    pensioner, C50.9 (oncology)
//   3     m   0/1   20.05.05  all, regional    risk factor "Гиподинамия"
//   4     f   17/18 01.01.06  all, municipal   worker, alcohol; group I, not disabled
//   5     m   60    02.01.06  all, dis., III   hazard, A15.0 and A16.2 (tuberculosis)
//   6     f   54/55 01.03.05  all              drugs; benefit flag 0, level federal
//   7     m   27    none      -                never counted
//   8     f   26    15.04.06  -                attached after both periods began
//   9     -   -     -         -                no ambcart2.txt: no patient
//   10    f   ?     01.01.00  all              birth date 31.02.80: in lines 1 and 3 only, told
//   11    m   10    01.01.00  all, disabled    smoker, E10 and E10.9, a code not in the tables
//   12    f   -/0   01.01.06  all              born 10.05.06: not yet born at the first end
//
// Diary, periods 01.02.07 - 03.02.07 and 01.03.07 - 02.03.07 (the clock at
// 5 March 2007, ages of today):
//
//   card  who              visits (kind: date time what)
//   101   man of 27        0: 01.02 09:00-09:20 acute, 2 manipulations, hygiene, rehabilitation,
//                             sudden illness, other; 01.02 10:00-10:30 (second that day);
//                             02.02 09:00 without end; 03.02 11:00-11:45 acute and chronic,
//                             1 observation; 01.03 08:00-09:05
//                          1: 02.02 12:00-12:40 chronic
//                          2: 01.02 13:00-13:15; 02.03 13:00-14:50 childbirth
//                          3: 03.02 14:00-14:30; 02.03 15:00-15:40
//                          operations: two on 02.02 with surgeons, one on 01.03 without
//   102   girl of 6        0: 01.02 09:30-10:00 acute, accident
//                          1: 01.02 11:00-11:50 for illness, acute; 02.03 10:00-10:20, no purpose
//                          operation on 01.03 (no ambulatory visit in that period)
//   103   woman of 37      0: 02.02 10:00-10:30, but no db_3_.txt: in no list
//   104   no ambcart.txt   0: 03.02 10:00-10:10 (counted among the children)
//   105   born 04.03.07    0: 01.02 09:00-09:30 and 01.03 09:00-09:30: not yet born at
//                             either period's end, never counted
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "district_fixture.h"
#include "platform/db/table.h"
#include "platform/files/files.h"
#include "tallyscope/reports/record_lines.h"

namespace fixture {

inline void WritePassportDistrict(const testsupport::DataRoot& root) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    std::filesystem::remove_all(sys::NativePath(root.PathOf(PatientPath("0"))));  // the installed sample card
    struct Card {
        const char* name;
        const char* sex;
        const char* birth;
        std::map<int, std::string> card;
        std::map<int, std::string> stat;
        Lines dispensary;  // codes
    };
    const Card cards[] = {
        {"1", "Мужской", "15.06.70", {{mc::kWorkplace, "Завод"}},
         {{se::kAttached, "01.01.00"}, {se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Федеральный"}, {se::kSmoking, "1"}},
         {"E11.9"}},
        {"2", "Женский", "01.01.40", {{mc::kDisabled, "1"}, {mc::kDisabilityGroup, "II"}},
         {{se::kAttached, "01.01.99"}, {se::kPensioner, "1"}}, {"C50.9"}},
        {"3", "Мужской", "20.05.05", {},
         {{se::kAttached, "20.05.05"}, {se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Региональный"},
          {se::kRiskGroups, "Гиподинамия&"}},
         {}},
        {"4", "Женский", "10.05.88", {{mc::kWorkplace, "Магазин"}, {mc::kDisabled, "0"}, {mc::kDisabilityGroup, "I"}},
         {{se::kAttached, "01.01.06"}, {se::kBenefitFlag, "1"}, {se::kBenefitLevel, "Муниципальный"}, {se::kAlcohol, "1"}},
         {}},
        {"5", "Мужской", "01.01.46", {{mc::kDisabled, "1"}, {mc::kDisabilityGroup, "IV"}},
         {{se::kAttached, "02.01.06"}, {se::kHazard, "1"}}, {"A15.0", "A16.2"}},
        {"6", "Женский", "01.06.51", {},
         {{se::kAttached, "01.03.05"}, {se::kBenefitFlag, "0"}, {se::kBenefitLevel, "Федеральный"}, {se::kDrugs, "1"}},
         {}},
        {"7", "Мужской", "01.01.80", {}, {}, {}},
        {"8", "Женский", "01.01.80", {}, {{se::kAttached, "15.04.06"}}, {}},
        {"10", "Женский", "31.02.80", {}, {{se::kAttached, "01.01.00"}}, {}},
        {"11", "Мужской", "01.03.96", {{mc::kDisabled, "1"}},
         {{se::kAttached, "01.01.00"}, {se::kSmoking, "1"}}, {"E10", "E10.9", "ZZZ.9"}},
        {"12", "Женский", "10.05.06", {}, {{se::kAttached, "01.01.06"}}, {}},
    };
    for (const Card& c : cards) {
        WriteCard(root, c.name, c.sex, c.birth, c.card);
        WriteStatExtra(root, c.name, c.stat);
        if (c.dispensary.empty()) continue;
        Lines lines;
        for (const std::string& code : c.dispensary)
            lines.push_back("01.01.05&Болезнь&" + code + "&Врач&Врачев В.В. &  .  .  &&&");
        root.WriteLines(PatientPath(c.name, "ambcart1.txt"), lines);
    }
    WriteCard(root, "9", "Мужской", "01.01.70");  // no ambcart2.txt
    root.WriteFile(PatientPath("image", "photo.jpg"), "JPEG");
    // A card of the archive registry is never counted.
    std::string archived;
    for (int f = 0; f < mc::kFieldCount; ++f) archived += f == mc::kBirthDate ? "01.01.70^" : "^";
    root.WriteLines("Client\\Archives\\1\\ambcart.txt", {archived});
    Lines stat(se::kLineCount, "0");
    stat[se::kAttached] = "01.01.00";
    root.WriteLines("Client\\Archives\\1\\ambcart2.txt", stat);
}

inline std::map<int, std::string> Visit(const char* start, const char* end, std::map<int, std::string> more = {}) {
    more[tallyscope::visitline::kStart] = start;
    more[tallyscope::visitline::kEnd] = end;
    return more;
}

inline void WriteDiaryDistrict(const testsupport::DataRoot& root) {
    namespace vl = tallyscope::visitline;
    std::filesystem::remove_all(sys::NativePath(root.PathOf(PatientPath("0"))));
    WriteCard(root, "101", "Мужской", "01.01.80");
    WriteVisitIndexes(root, "101",
                      {{0,
                        {{"01.02.07", "2007\\0\\0"},
                         {"01.02.07", "2007\\0\\1"},
                         {"02.02.07", "2007\\0\\2"},
                         {"03.02.07", "2007\\0\\3"},
                         {"01.03.07", "2007\\0\\4"}}},
                       {1, {{"02.02.07", "2007\\1\\0"}}},
                       {2, {{"01.02.07", "2007\\2\\0"}, {"02.03.07", "2007\\2\\1"}}},
                       {3, {{"03.02.07", "2007\\3\\0"}, {"02.03.07", "2007\\3\\1"}}}});
    WriteVisit(root, "101", "2007\\0\\0",
               Visit("09:00", "09:20",
                     {{vl::kDiseaseKind, "По поводу острых заболеваний&"},
                      {vl::kManipulations, "Инъекция&Перевязка&"},
                      {vl::kMeasures, "Гигиеническое воспитание&Реабилитация&"},
                      {vl::kEmergency, "Внезапное заболевание&прочие&"}}));
    WriteVisit(root, "101", "2007\\0\\1", Visit("10:00", "10:30", {{vl::kManipulations, "Инъекция&"}}));
    WriteVisit(root, "101", "2007\\0\\2", Visit("09:00", "  :  ", {{vl::kManipulations, "Инъекция&"}}));
    WriteVisit(root, "101", "2007\\0\\3",
               Visit("11:00", "11:45",
                     {{vl::kDiseaseKind, "По поводу острых заболеваний&По поводу обострений хронических&"},
                      {vl::kObservations, "Давление&"}}));
    WriteVisit(root, "101", "2007\\0\\4", Visit("08:00", "09:05"));
    WriteVisit(root, "101", "2007\\1\\0", Visit("12:00", "12:40", {{vl::kDiseaseKind, "По поводу обострений хронических&"}}));
    WriteVisit(root, "101", "2007\\2\\0", Visit("13:00", "13:15"));
    WriteVisit(root, "101", "2007\\2\\1", Visit("13:00", "14:50", {{vl::kEmergency, "Роды и патология береммености&"}}));
    WriteVisit(root, "101", "2007\\3\\0", Visit("14:00", "14:30"));
    WriteVisit(root, "101", "2007\\3\\1", Visit("15:00", "15:40"));
    root.WriteLines(PatientPath("101", "operation.txt"),
                    {"02.02.07^Аппендэктомия^^K35.8^^^^^^^^^^^^Хирургов Х.Х.%^^",
                     "02.02.07^Грыжесечение^^K40.9^^^^^^^^^^^^Хирургов Х.Х.%^^",
                     "01.03.07^Перевязка^^T81.4^^^^^^^^^^^^^^"});

    WriteCard(root, "102", "Женский", "01.06.00");
    WriteVisitIndexes(root, "102",
                      {{0, {{"01.02.07", "2007\\0\\0"}}}, {1, {{"01.02.07", "2007\\1\\0"}, {"02.03.07", "2007\\1\\1"}}}});
    WriteVisit(root, "102", "2007\\0\\0",
               Visit("09:30", "10:00",
                     {{vl::kDiseaseKind, "По поводу острых заболеваний&"},
                      {vl::kEmergency, "Несчастный случай, травма, отравление&"}}));
    WriteVisit(root, "102", "2007\\1\\0",
               Visit("11:00", "11:50",
                     {{vl::kHomeVisitPurpose, "По поводу заболевания&"}, {vl::kDiseaseKind, "По поводу острых заболеваний&"}}));
    WriteVisit(root, "102", "2007\\1\\1", Visit("10:00", "10:20"));
    root.WriteLines(PatientPath("102", "operation.txt"), {"01.03.07^Вскрытие^^L02.4^^^^^^^^^^^^Хирургов Х.Х.%^^"});

    WriteCard(root, "103", "Женский", "01.01.70");
    for (int t = 0; t < 3; ++t)
        WriteIndex(root, "103", t, t == 0 ? std::vector<std::pair<std::string, std::string>>{{"02.02.07", "2007\\0\\0"}}
                                          : std::vector<std::pair<std::string, std::string>>{});
    WriteVisit(root, "103", "2007\\0\\0", Visit("10:00", "10:30"));

    WriteVisitIndexes(root, "104", {{0, {{"03.02.07", "2007\\0\\0"}}}});
    WriteVisit(root, "104", "2007\\0\\0", Visit("10:00", "10:10"));

    WriteCard(root, "105", "Мужской", "04.03.07");
    WriteVisitIndexes(root, "105", {{0, {{"01.02.07", "2007\\0\\0"}, {"01.03.07", "2007\\0\\1"}}}});
    WriteVisit(root, "105", "2007\\0\\0", Visit("09:00", "09:30", {{vl::kManipulations, "Инъекция&"}}));
    WriteVisit(root, "105", "2007\\0\\1", Visit("09:00", "09:30"));
}

inline const char* const kCentred = "<div align=\"center\"><b>";

// The two tables of a page as rows of centred values: part 1 gives columns
// 1 to 13, part 2 columns 14 to 25; the number row is checked and dropped.
inline std::vector<Lines> DiaryPageRows(const Lines& page) {
    std::vector<std::vector<Lines>> parts;
    for (const std::string& line : page) {
        if (line.rfind("<table", 0) == 0) parts.emplace_back();
        if (line == "<tr >" || line == "<tr bgcolor=\"#EEEEEE\">") {
            if (!parts.empty()) parts.back().emplace_back();
        } else if (line.rfind(kCentred, 0) == 0 && !parts.empty() && !parts.back().empty()) {
            const size_t open = std::string(kCentred).size();
            parts.back().back().push_back(line.substr(open, line.size() - open - std::string("</b></div>").size()));
        }
    }
    std::vector<Lines> rows;
    if (parts.size() != 2) {
        ADD_FAILURE() << "tables: " << parts.size();
        return rows;
    }
    // Part rows: caption (no centred cell), numbers, days, totals.
    for (int p = 0; p < 2; ++p) {
        std::vector<Lines>& part = parts[static_cast<size_t>(p)];
        EXPECT_TRUE(part.at(0).empty());
        Lines numbers;
        for (int c = p == 0 ? 1 : 14; c <= (p == 0 ? 13 : 25); ++c) numbers.push_back(std::to_string(c));
        EXPECT_EQ(part.at(1), numbers);
        part.erase(part.begin(), part.begin() + 2);
    }
    EXPECT_EQ(parts[0].size(), parts[1].size());
    for (size_t i = 0; i < parts[0].size() && i < parts[1].size(); ++i) {
        Lines row = parts[0][i];
        row.insert(row.end(), parts[1][i].begin(), parts[1][i].end());
        rows.push_back(row);
    }
    return rows;
}

// One record per line, the fields' texts joined by "|", as the table layer reads them.
inline std::vector<std::string> TableRecords(const std::string& path) {
    db::TTable table;
    table.DatabaseName = sys::ExtractFileDir(path);
    table.TableName = sys::ExtractFileName(path);
    table.ReadOnly = true;
    table.Open();
    std::vector<std::string> records;
    for (table.First(); !table.Eof(); table.Next()) {
        std::string line;
        for (int f = 0; f < table.FieldCount(); ++f) line += (f ? "|" : "") + table.Fields(f).AsString();
        records.push_back(line);
    }
    return records;
}

// The independent dBase reader's lines: the language driver, the fields,
// then one line per record.
inline std::vector<std::string> DbfreadLines(const std::string& path) {
    const std::string cmd = std::string("'") + WB_DBF_PYTHON + "' '" + WB_DBF_READER + "' '" + sys::NativePath(path) + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return {"popen failed"};
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    if (::pclose(p) != 0) out += "\n[reader failed]";
    return sys::SplitLines(out);
}

}  // namespace fixture
