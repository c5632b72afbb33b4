// A fixture card of the outpatient card tests: its record and its diseases
// under dispensary observation, as lines of ambcart.txt and ambcart1.txt.
#pragma once

#include <string>
#include <vector>

namespace cardtest {

using Lines = std::vector<std::string>;

// The 45 fields of the fixture card.
inline Lines CardFields() {
    Lines f(45);
    const Lines head = {"Поликлиника №1", "ул. Ленина, 1", "57", "1024701234567", "123-456-789 00", "СОГАЗ",
                        "4701", "12", "Ленинградская обл.", "Всеволожский р-н", "Всеволожск", "Садовая", "5",
                        "2", "17"};
    for (size_t i = 0; i < head.size(); ++i) f[i] = head[i];
    const Lines rest = {"Петрова", "Анна", "Сергеевна", "Женский", "15.03.50", "Удостоверение", "123456", "АБ",
                        "01.02.07", "УСЗН", "Школа №3", "образование", "123-45-67", "765-43-21", "II",
                        "учитель", "завуч", "", "01.02.07&ул. Мира 1&Школа&@", "пенициллин&крапивница&@",
                        "A(II)", "Rh(-)", "1"};
    for (size_t i = 0; i < rest.size(); ++i) f[22 + i] = rest[i];
    return f;
}

inline std::string Join(const Lines& fields, const std::string& sep) {
    std::string s;
    for (const std::string& f : fields) s += f + sep;
    return s;
}

inline std::string CardLine() { return Join(CardFields(), "^"); }

inline Lines Diseases() {
    return {"01.02.07&Гипертоническая болезнь&I10&Врач общей практики&Иванов Иван Иванович &  .  .  &&   &",
            "05.05.10&Сахарный диабет&E11&Врач общей практики&Иванов Иван Иванович &01.06.20&Врач общей "
            "практики&Петров Петр Петрович &"};
}

}  // namespace cardtest
