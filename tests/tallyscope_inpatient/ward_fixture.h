// A ward of case histories written by hand into both registries of a test
// data root, for the inpatient reports. Two periods: the first quarter and
// the second quarter of 2007 (the tests' clock stands at 5 March 2007).
//
// Client\Patient (in treatment)           Client\Archives (discharged)
//   1  10.01.07 emergency, 30 h, operated   10 01.02.07 emergency, 25 h, operated
//      by the doctor, consilium, remark        by "another" surgeon, complications,
//   2  15.02.07 planned                        outcome record of 20 fields
//   3  20.02.07 the placeholder card         11 31.03.07 planned, died on the ward,
//   4  05.04.07 emergency, 24 h, operated       expected (consilium), remark
//      by another surgeon, no sub-folder     12 01.01.07 planned, died in admission,
//   5  no card date                             death after discharge
//                                            13 10.05.07 emergency, hours "abc"
//                                            14 20.05.07 planned, abscess
//                                            15 01.06.07 planned, abscess, a child
//                                            99 12.05.07 no folder
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/data_root.h"

namespace ward {

using Lines = std::vector<std::string>;
using Values = std::map<int, std::string>;

inline const char* const kEmergency = "Доставлен в стационар по экстренным показаниям";
inline const char* const kPlanned = "Госпитализирован в плановом порядке";
inline const char* const kDoctor = "Фамилия Имя Отчество";  // Base\ld.txt as installed

inline std::string Folder(const std::string& registry, const std::string& name, const std::string& file = {}) {
    return "Client\\" + registry + "\\" + name + (file.empty() ? std::string() : "\\" + file);
}

// Count lines, empty but for Values.
inline Lines Make(const Values& values, int count) {
    Lines lines(static_cast<size_t>(count));
    for (const auto& [k, v] : values) lines.at(static_cast<size_t>(k)) = v;
    return lines;
}

// One "^"-terminated record of Count fields.
inline std::string Record(const Values& values, int count) {
    std::string line;
    for (const std::string& f : Make(values, count)) line += f + "^";
    return line;
}

inline void WriteIndex(const testsupport::DataRoot& root, const std::string& registry,
                       const std::vector<std::pair<std::string, std::string>>& folderAndDate) {
    Lines lines;
    int position = 0;
    for (const auto& [folder, date] : folderAndDate)
        lines.push_back(std::to_string(position++) + "|" + folder + "|" + date + "|" + folder + "|" +
                        (folder == "3" ? std::string("XXX YYY ZZZ") : "Пациент " + folder + " ") + "|" + date + "|0|");
    root.WriteLines("Client\\" + registry + "\\bpa.txt", lines);
}

struct Case {
    std::string registry, name;
    Values card, supplement;  // medcart.txt (40 lines), medcart1.txt (10)
    std::string clinicalCode, clinicalText, finalCode, finalText;  // kekd.txt, kekv.txt when the code is set
    std::string admissionCode, admissionText;                     // specialist.txt when set
    Values consilium;                                              // consillium.txt (24 fields) when set
    Values outcome;                                                // ik_hy.txt when set
    int outcomeFields = 24;
    bool epicrisis = false;
    std::vector<Values> operations, complications, expected;  // 25, 21 and 15 fields
    bool writeComplications = false, writeExpected = false;
    std::vector<std::pair<std::string, Values>> diary;  // entry name, lines of its d.txt (22)
};

inline Case At(const std::string& registry, const std::string& name) {
    Case c;
    c.registry = registry;
    c.name = name;
    return c;
}

inline void Write(const testsupport::DataRoot& root, const Case& c) {
    auto path = [&](const std::string& file) { return Folder(c.registry, c.name, file); };
    root.WriteLines(path("medcart.txt"), Make(c.card, 40));
    root.WriteLines(path("medcart1.txt"), Make(c.supplement, 10));
    if (!c.clinicalCode.empty()) root.WriteLines(path("kekd.txt"), Make({{6, c.clinicalText}, {7, c.clinicalCode}}, 10));
    if (!c.finalCode.empty()) root.WriteLines(path("kekv.txt"), Make({{6, c.finalText}, {7, c.finalCode}}, 10));
    if (!c.admissionCode.empty())
        root.WriteLines(path("specialist.txt"), {Record({{106, c.admissionText}, {107, c.admissionCode}}, 110)});
    if (!c.consilium.empty()) root.WriteLines(path("consillium.txt"), {Record(c.consilium, 24)});
    if (!c.outcome.empty()) root.WriteLines(path("ik_hy.txt"), {Record(c.outcome, c.outcomeFields), "Индикаторы"});
    if (c.epicrisis) root.WriteLines(path("epi_hy.txt"), {"Эпикриз"});
    auto table = [&](const char* file, const std::vector<Values>& rows, int fields) {
        Lines lines;
        for (const Values& r : rows) lines.push_back(Record(r, fields));
        root.WriteLines(path(file), lines);
    };
    if (!c.operations.empty()) table("operation.txt", c.operations, 25);
    if (c.writeComplications) table("oslog_all.txt", c.complications, 21);
    if (c.writeExpected) table("oslog_epi_all_hy.txt", c.expected, 15);
    for (const auto& [entry, lines] : c.diary) root.WriteLines(path("0\\" + entry + "\\d.txt"), Make(lines, 22));
}

inline Values Card(const std::string& number, const std::string& bedDays, const std::string& admission,
                   const std::string& surname, const std::string& birth, const std::string& hours,
                   const std::string& arrival) {
    return {{11, number}, {12, bedDays}, {13, admission}, {25, surname}, {26, "Имя"}, {27, "Отчество"},
            {29, birth}, {34, hours}, {36, arrival}};
}

// An operation line: date, name, refinement, diagnosis code and text, surgeons, kind.
inline Values Operation(const std::string& date, const std::string& name, const std::string& refinement,
                        const std::string& code, const std::string& text, const std::string& surgeons,
                        const std::string& kind) {
    return {{0, date}, {1, name}, {2, refinement}, {3, code}, {4, text}, {15, surgeons}, {22, kind}};
}

inline std::vector<Case> WardCases() {
    std::vector<Case> cases;
    {
        Case c = At("Patient", "1");
        c.card = Card("ИБ-101", "10", "10.01.07", "Иванов", "01.02.60", "30", kEmergency);
        c.clinicalCode = "K35.8";
        c.clinicalText = "Острый аппендицит";
        c.admissionCode = "R10.0";
        c.admissionText = "Острый живот";
        c.consilium = {{0, "1"}, {1, "12.01.07"}, {22, "нет"}};
        c.operations = {Operation("11.01.07", "Аппендэктомия", "Аппендэктомия типичная", "K35.8", "Острый аппендицит",
                                  std::string(kDoctor) + " %", "Экстренная")};
        c.diary = {{"1", {{16, "Общий анализ крови@"}, {17, "Амоксициллин@500 мг@3@^"}, {18, "УЗИ брюшной полости@"}}},
                   {"2",
                    {{11, "Состояние тяжелое"},
                     {16, "общий анализ крови@ОАМ@"},
                     {17, "Амоксициллин@500 мг@3@^Кеторол@10 мг@2@^"},
                     {19, "0^3^"}}}};
        cases.push_back(c);
    }
    {
        Case c = At("Patient", "2");
        c.card = Card("ИБ-102", "5", "15.02.07", "Петров", "03.03.75", "", kPlanned);
        c.clinicalCode = "J18.0";
        c.clinicalText = "Бронхопневмония";
        c.diary = {{"1", {{16, "ОАМ@"}, {17, "Кеторол@10 мг@1@^"}, {19, "3^"}}}};
        cases.push_back(c);
    }
    {
        Case c = At("Patient", "3");  // the placeholder card: never selected
        c.card = Card("ИБ-103", "9", "20.02.07", "XXX", "01.01.70", "", kPlanned);
        c.clinicalCode = "A00.0";
        c.clinicalText = "Холера";
        cases.push_back(c);
    }
    {
        Case c = At("Patient", "4");
        c.card = Card("ИБ-104", "7", "05.04.07", "Сидоров", "05.05.05", "24", kEmergency);
        c.clinicalCode = c.finalCode = "K80.0";
        c.clinicalText = c.finalText = "Желчнокаменная болезнь";
        c.operations = {Operation("06.04.07", "Холецистэктомия", "", "K80.0", "Желчнокаменная болезнь",
                                  "Хирургов Х.Х.%", "Плановая")};
        c.outcome = {{3, "нет"}, {20, "Живой"}, {21, "01.01.00"}, {22, "Не проводилось"}, {23, "0"}};
        c.epicrisis = true;
        c.writeComplications = c.writeExpected = true;
        c.complications = {{{0, "0"}}};
        c.expected = {{{0, "1"}, {10, "1"}}};
        cases.push_back(c);
    }
    {
        Case c = At("Archives", "10");
        c.card = Card("ИБ-110", "12", "01.02.07", "Архипов", "10.10.50", "25", kEmergency);
        c.supplement = {{6, "Выписан с выздоровлением"}};
        c.clinicalCode = c.finalCode = c.admissionCode = "K35.8";
        c.clinicalText = c.finalText = c.admissionText = "Острый аппендицит";
        c.operations = {Operation("02.02.07", "Аппендэктомия лапароскопическая", "Аппендэктомия", "K35.8",
                                  "Острый аппендицит", std::string(kDoctor) + "%", "Плановая")};
        c.outcome = {{3, "нет"}};
        c.outcomeFields = 20;
        c.epicrisis = true;
        c.writeComplications = c.writeExpected = true;
        c.complications = {{{0, "1"}, {1, "05.02.07"}, {4, "1"}, {8, "1"}, {9, "серозное"}, {11, "Пневмония@"}}};
        c.expected = {{{0, "0"}}};
        c.diary = {{"1",
                    {{16, "Общий анализ крови@"},
                     {17, "Амоксициллин@500 мг@2@^"},
                     {18, "УЗИ брюшной полости@@"},
                     {19, "0^"}}}};
        cases.push_back(c);
    }
    {
        Case c = At("Archives", "11");
        c.card = Card("ИБ-111", "20", "01.03.07", "Борисов", "01.01.40", "", kPlanned);
        c.supplement = {{6, "Умер на отделении"}};
        c.consilium = {{0, "1"}, {1, "05.03.07"}, {22, "Летальный исход"}};
        c.clinicalCode = "i21.0";
        c.finalCode = "I21.0";
        c.clinicalText = c.finalText = "Инфаркт миокарда";
        c.outcome = {{3, "нет"}, {20, "Умер"}};
        c.epicrisis = true;
        c.operations = {Operation("03.03.07", "Коронарография", "", "I21.0", "Инфаркт миокарда", "", "Плановая")};
        c.writeComplications = c.writeExpected = true;
        c.complications = {{{0, "0"}}};
        c.expected = {{{0, "0"}}};
        c.diary = {{"1", {{11, "Тяжелое состояние"}, {17, "Гепарин@5000 ЕД@4@^"}, {19, "4^"}}},
                   {"2", {{17, "гепарин@5000 ЕД@4@^"}}}};
        cases.push_back(c);
    }
    {
        Case c = At("Archives", "12");
        c.card = Card("ИБ-112", "", "01.01.07", "Васильев", "02.02.02", "", kPlanned);
        c.supplement = {{6, "Умер в приемном отделении"}};
        c.consilium = {{0, "1"}, {1, "01.01.00"}, {22, "Летальный исход"}};
        c.clinicalCode = c.finalCode = c.admissionCode = "K65.0";
        c.clinicalText = c.finalText = c.admissionText = "Перитонит";
        c.outcome = {{3, "после выписки"}, {20, "Умер"}};
        c.diary = {{"1", {{11, "Тяжелый"}}}};
        cases.push_back(c);
    }
    {
        Case c = At("Archives", "13");
        c.card = Card("ИБ-113", "4", "10.05.07", "Григорьев", "01.01.80", "abc", kEmergency);
        c.clinicalCode = c.finalCode = "L02.2";
        c.clinicalText = c.finalText = "Абсцесс кожи";
        c.diary = {{"1", {{17, "Кеторол@@^Анальгин@500 мг@2@^"}}}};
        cases.push_back(c);
    }
    for (const auto& [name, admission, birth, bed, code] :
         {std::tuple{"14", "20.05.07", "01.01.70", "6", "L02.2"}, std::tuple{"15", "10.06.07", "01.01.00", "2", "L02.1"}}) {
        Case c = At("Archives", name);
        c.card = Card(std::string("ИБ-1") + name, bed, admission, "Дмитриев", birth, "", kPlanned);
        c.supplement = {{6, "Выписан с улучшением"}};
        c.clinicalCode = c.finalCode = code;
        c.clinicalText = c.finalText = "Абсцесс";
        c.outcome = {{3, "нет"}, {20, "Живой"}};
        c.operations = {Operation(admission, "Вскрытие абсцесса", "", code, "Абсцесс", "", "Плановая")};
        c.writeComplications = true;
        c.complications = {{{0, "0"}}};
        cases.push_back(c);
    }
    return cases;
}

// The whole ward, both registries' indexes and the attending doctor line.
inline void WriteWard(const testsupport::DataRoot& root) {
    WriteIndex(root, "Patient",
               {{"1", "10.01.07"}, {"2", "15.02.07"}, {"3", "20.02.07"}, {"4", "05.04.07"}, {"5", "00.00.00"}});
    WriteIndex(root, "Archives",
               {{"10", "01.02.07"}, {"11", "31.03.07"}, {"12", "01.01.07"}, {"13", "10.05.07"}, {"99", "12.05.07"},
                {"14", "20.05.07"}, {"15", "01.06.07"}});
    for (const Case& c : WardCases()) Write(root, c);
    root.WriteLines("Client\\ld.txt", {"Лечащий Л.Л."});
}

inline const char* const kSurgeryGroups[] = {"Плановая хирургическая помощь", "Зкстренная хирургическая помощь",
                                             "Уренгентная хиругия", "Гнойная хирургия", "Патология сосудов"};

// The five surgery groups of the fixture in place of the installed ones, all
// but the vascular one listed in the class list.
inline void WriteSurgeryGroups(const testsupport::DataRoot& root) {
    const std::string base = "stat_all\\tallyscope\\Base\\";
    Lines classes;
    for (const std::string& line : root.ReadLines(base + "0.txt"))
        if (std::find(std::begin(kSurgeryGroups), std::end(kSurgeryGroups), line) == std::end(kSurgeryGroups))
            classes.push_back(line);
    for (const char* name : kSurgeryGroups)
        if (std::string(name) != "Патология сосудов") classes.push_back(name);
    root.WriteLines(base + "0.txt", classes);
    auto group = [&](const std::string& name, const Lines& items, const std::vector<Lines>& lists, bool operations) {
        root.WriteLines(base + name + "\\0.txt", items);
        for (size_t m = 0; m < lists.size(); ++m)
            root.WriteLines(base + name + "\\" + (operations ? "1_" : "3_") + std::to_string(m) + ".txt", lists[m]);
    };
    group("Плановая хирургическая помощь", {"Аппендицит", "Грыжа"}, {{"аппендэктомия"}, {"Пластика"}}, true);
    group("Зкстренная хирургическая помощь", {"Аппендицит", "Холецистит"}, {{"K35"}, {"K80", "K81"}}, false);
    group("Уренгентная хиругия", {"Аппендицит острый"}, {{"K35.8"}}, false);
    group("Гнойная хирургия", {"Абсцесс", "Аппендицит гнойный", "Инфаркт"}, {{"L02"}, {"K35"}, {"I21"}}, false);
    group("Патология сосудов", {"Варикоз"}, {{"I83"}}, false);  // not in the class list
}

}  // namespace ward
