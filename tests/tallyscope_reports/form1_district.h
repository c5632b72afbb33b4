// The district of the form No. 1 tests, counted by hand (the expected
// figures are in form1_report_test.cpp): eight patient folders whose every
// visit, control card, operation and date is chosen for one cell or edge.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "district_fixture.h"

namespace fixture {

inline const std::string kNoDate = "  .  .  ";

// operation.txt: one "^"-record of 16 fields per line.
inline void WriteOperations(const testsupport::DataRoot& root, const std::string& name,
                            const std::vector<std::map<int, std::string>>& operations) {
    Lines lines;
    for (const auto& op : operations) {
        std::string line;
        for (int f = 0; f < 16; ++f) line += (op.count(f) ? op.at(f) : std::string()) + "^";
        lines.push_back(line);
    }
    root.WriteLines(PatientPath(name, "operation.txt"), lines);
}

// A control card: taken on, taken off, activities.
inline void WriteControlCard(const testsupport::DataRoot& root, const std::string& name, const std::string& path,
                             const std::string& on, const std::string& off, const std::string& activities) {
    fixture::WriteVisit(root, name, path, {{0, on}, {5, off}, {13, activities}}, 20);
}

// The district. Ages are at 31.03.07, the end of the first quarter.
inline void WriteForm1District(const testsupport::DataRoot& root) {
    using common::medcart::kDisabled;
    using common::medcart::kWorkplace;
    using namespace common::statextra;
    // 1: a working man of 57, disabled in the period, busy all quarter.
    WriteCard(root, "1", "Мужской", "15.03.50", {{kWorkplace, "Завод"}, {kDisabled, "1"}});
    WriteStatExtra(root, "1", {{kDisablement, "10.02.07"}});
    WriteVisitIndexes(root, "1", {{0, {{"10.01.07", "2007\\0\\0"}, {"05.04.07", "2007\\0\\1"}}},
                                  {1, {{"31.03.07", "2007\\1\\0"}}},
                                  {2, {{"01.01.07", "2007\\2\\0"}}},
                                  {3, {{"20.02.07", "2007\\3\\0"}}}});
    WriteVisit(root, "1", "2007\\0\\0",
               {{13, "I10"}, {16, "Общий анализ крови@Глюкоза крови@ "}, {18, " "}, {19, "0^2^"},
                {21, "1"}, {35, "Внезапное заболевание&"}, {38, "АДС-М&"}});
    WriteVisit(root, "1", "2007\\0\\1", {{13, "J06"}, {16, "Общий анализ крови@ "}});
    WriteVisit(root, "1", "2007\\1\\0", {{13, "J06.9"}, {16, " "}, {18, " "}});
    WriteVisit(root, "1", "2007\\2\\0", {{13, "I11"}, {16, " "}, {18, " "}});
    WriteVisit(root, "1", "2007\\3\\0", {{13, "Z00"}, {39, "Массаж&Ингаляция&"}});
    WriteIndex(root, "1", 8, {{"15.01.07", "2007\\8\\0"}});
    WriteControlCard(root, "1", "2007\\8\\0", "15.01.07", kNoDate,
                     "10.01.07&20.02.07&лечебно-профилактические&@"
                     "15.12.06&10.01.07&направление на госпитализацию&@"
                     "01.03.07&10.04.07&санитарно-курортное лечение&@"
                     "05.02.07&06.02.07&трудоустройство&@");
    WriteOperations(root, "1", {{{0, "12.02.07"}, {3, "K35"}, {15, "Иванов И.И.%"}},
                                {{0, "13.02.07"}, {3, "K35"}},                            // no surgeon
                                {{0, "14.02.07"}, {3, "Z00"}, {15, "Иванов И.И.%"}}});  // no class of the form

    // 2: a girl under one, without the preventive index: no care events.
    WriteCard(root, "2", "Женский", "01.03.07");
    WriteStatExtra(root, "2");
    for (int t = 0; t < 3; ++t) WriteIndex(root, "2", t, {});
    WriteIndex(root, "2", 0, {{"15.03.07", "2007\\0\\0"}});
    WriteIndex(root, "2", 1, {{"20.03.07", "2007\\1\\0"}});
    WriteVisit(root, "2", "2007\\0\\0", {{13, "A09"}, {16, " "}, {18, " "}, {38, "БЦЖ&"}});
    WriteVisit(root, "2", "2007\\1\\0", {{13, "J06"}});

    // 3: a boy of one (in no column of section II), with a dental visit.
    WriteCard(root, "3", "Мужской", "01.02.06");
    WriteStatExtra(root, "3");
    WriteVisitIndexes(root, "3", {{0, {{"01.02.07", "2006\\0\\0"}}}, {2, {{"10.02.07", "2006\\2\\0"}}}});
    WriteVisit(root, "3", "2006\\0\\0", {{13, "K02"}, {19, "3^"}});
    WriteVisit(root, "3", "2006\\2\\0", {{13, "K29"}});

    // 4: a woman of 55, disabled before, died at home in the period.
    WriteCard(root, "4", "Женский", "01.01.52", {{kDisabled, "1"}});
    WriteStatExtra(root, "4", {{kDisablement, "10.10.06"}, {kDeath, "20.03.07"}, {kDiedAtHome, "1"}});
    WriteVisitIndexes(root, "4", {{1, {{"18.03.07", "2007\\1\\0"}}}});
    WriteVisit(root, "4", "2007\\1\\0", {{13, "I21"}, {38, "Грипп&"}});
    WriteIndex(root, "4", 8, {{"10.05.05", "2005\\8\\0"}});
    WriteControlCard(root, "4", "2005\\8\\0", "10.05.05", "01.03.07",
                     "05.03.07&15.03.07&НАПРАВЛЕНИЕ на консультацию&@");

    // 5: a working man of 60 who died before the period, operated on its last day.
    WriteCard(root, "5", "Мужской", "01.01.47", {{kWorkplace, "Сторож"}});
    WriteStatExtra(root, "5", {{kDeath, "10.12.06"}});
    WriteVisitIndexes(root, "5", {{0, {{"01.04.07", "2007\\0\\0"}}}});
    WriteVisit(root, "5", "2007\\0\\0", {{13, "I10"}, {38, "Грипп&"}});
    WriteOperations(root, "5", {{{0, "31.03.07"}, {3, "S72"}, {15, "Петров%"}}});

    // 6: no index of the dispensary visits: not counted at all.
    WriteCard(root, "6", "Женский", "01.01.77");
    WriteStatExtra(root, "6");
    WriteIndex(root, "6", 0, {{"10.01.07", "2007\\0\\0"}});
    WriteIndex(root, "6", 1, {});
    WriteVisit(root, "6", "2007\\0\\0", {{13, "I10"}});

    // 7: a disabled girl of 15: her home visit counts nowhere in section IV.
    WriteCard(root, "7", "Женский", "01.01.92", {{kDisabled, "1"}});
    WriteStatExtra(root, "7");
    WriteVisitIndexes(root, "7", {{0, {{"11.03.07", "2007\\0\\0"}}},
                                  {1, {{"10.03.07", "2007\\1\\0"}}},
                                  {3, {{"12.03.07", "2007\\3\\0"}}}});
    WriteVisit(root, "7", "2007\\0\\0", {{13, "E10"}});
    WriteVisit(root, "7", "2007\\1\\0", {{13, "J06"}});
    WriteVisit(root, "7", "2007\\3\\0",
               {{16, "Общий анализ мочи@ "}, {18, "ЭКГ@ФЛГ@ "}, {21, "0"},
                {35, "Несчастный случай, травма, отравление&прочие&"}});

    // 8: a working woman of 30 with an old open card, an unknown code and
    // a code in small letters.
    WriteCard(root, "8", "Женский", "15.06.76", {{kWorkplace, "Школа"}});
    WriteStatExtra(root, "8");
    WriteVisitIndexes(root, "8", {{0, {{"20.01.07", "2007\\0\\0"}, {"25.02.07", "2007\\0\\1"}}}});
    WriteVisit(root, "8", "2007\\0\\0", {{13, "XYZ"}, {39, "Укол&"}});
    WriteVisit(root, "8", "2007\\0\\1", {{13, "i10"}});
    // Her second card, taken in the period, has no date in db_8_.txt.
    WriteIndex(root, "8", 8, {{"01.06.06", "2006\\8\\0"}, {"", "2007\\8\\0"}});
    WriteControlCard(root, "8", "2006\\8\\0", "01.06.06", kNoDate, "");
    WriteControlCard(root, "8", "2007\\8\\0", "05.01.07", kNoDate, "");

}

}  // namespace fixture
