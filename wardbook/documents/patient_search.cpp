// The searches over all patients of the registry.
#include "wardbook/documents/patient_search.h"

#include <functional>
#include <string_view>

#include "common/card_files.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/registry.h"

namespace wardbook {

namespace {

enum Category {
    kDisabled = 0, kBenefitLevel, kBenefitCategory, kChildren, kWorkingAge, kNonWorkingAge, kAbuses, kRiskGroups,
    kSex
};

const sys::TStringList kCategoryTexts{"Инвалиды", "Тип льгот", "Категории льгот", "Дети",
                                      "Трудоспособное население", "Не трудоспособное население",
                                      "Злоупотребления", "Группы риска", "По полу"};

const std::vector<sys::TStringList>& FixedSubcategories() {
    static const std::vector<sys::TStringList> subs = {
        {"I группа", "II группа", "III группа"},
        {"Федеральный", "Региональный", "Муниципальный"},
        {},
        {"Дети до 1 года", "Дети до 1 года. Мужчины", "Дети до 1 года. Женщины", "Дети 2-6 лет",
         "Дети 2-6 лет. Мужчины", "Дети 2-6 лет. Женщины", "Дети 7-14 лет", "Дети 7-14 лет. Мужчины",
         "Дети 7-14 лет. Женщины", "Дети 15-17 лет", "Дети 15-17 лет. Мужчины", "Дети 15-17 лет. Женщины"},
        {"Взрослые трудоспособные", "Взрослые трудоспособные. Мужчины", "Взрослые трудоспособные. Женщины"},
        {"Взрослые не трудоспособные", "Взрослые не трудоспособные. Мужчины",
         "Взрослые не трудоспособные. Женщины"},
        {"Курение", "Алкоголь", "Наркозависимость"},
        {"Злоупотребления", "Ожирение", "Гиподинамия"},
        {"Мужской", "Женский"},
    };
    return subs;
}

// The lines of a text, each handed over in turn; false from it stops.
template <class F>
void ForEachLine(std::string_view text, F each) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (!each(text.substr(start, end - start))) return;
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

bool FlagSet(const sys::TStringList& lines, int line) { return line < lines.Count() && lines[line] == "1"; }
std::string LineOr(const sys::TStringList& lines, int line) { return line < lines.Count() ? lines[line] : ""; }

// Whether one of the index files of a patient folder has a line dated in the
// period; the first such line ends the reading.
bool HasLineInPeriod(const std::string& folder, const TPatientSearch& search, const TShortDateReader& dates,
                     std::string& bytes, TSkippedLines& skipped) {
    for (int t : search.types) {
        const std::string path =
            folder + "\\" + (search.nextVisits ? NextVisitIndexName(t) : DateIndexName(t));
        try {
            if (!ReadFileIfPresent(path, bytes)) continue;
        } catch (const sys::Exception&) {
            skipped.Add(path);
            continue;
        }
        bool found = false;
        int index = -1;
        ForEachLine(bytes, [&](std::string_view line) {
            ++index;
            if (IsNoDate(line)) return true;
            sys::TDateTime d = 0;
            if (!dates.Read(line, d)) {
                skipped.Add(path, index);
                return true;
            }
            found = search.begin <= d && d <= search.end;
            return !found;
        });
        if (found) return true;
    }
    return false;
}

std::vector<std::string> Walk(const TPatientSearch& search, TSkippedLines& skipped, TProgress& progress,
                              const std::function<bool(const std::string& folder)>& keep) {
    const sys::TStringList folders = ListPatientFolders(progress);
    const TShortDateReader dates;
    std::vector<std::string> found;
    std::string bytes;
    for (const std::string& folder : folders) {
        progress.Step();
        if (HasLineInPeriod(folder, search, dates, bytes, skipped) && (!keep || keep(folder)))
            found.push_back(sys::ExtractFileName(folder));
    }
    return found;
}

// The lines of a card file; none when it is missing, and none (with the file
// added to skipped) when it cannot be read.
sys::TStringList CardFileLines(const std::string& path, TSkippedLines& skipped) {
    sys::TStringList lines;
    std::string bytes;
    try {
        if (!ReadFileIfPresent(path, bytes)) return lines;
    } catch (const sys::Exception&) {
        skipped.Add(path);
        return lines;
    }
    for (std::string& line : sys::SplitLines(bytes)) lines.Add(line);
    return lines;
}

}  // namespace

const std::vector<TSearchKindRow>& NextVisitSearchRows() {
    static const std::vector<TSearchKindRow> rows = {
        {"Амбулаторный осмотр", 0}, {"Домашний осмотр", 1}, {"Диспансерный осмотр", 2},
        {"Профилактический осмотр", 3}};
    return rows;
}

const std::vector<TSearchKindRow>& DocumentSearchRows() {
    static const std::vector<TSearchKindRow> rows = {
        {"Амбулаторный осмотр", 0},
        {"Домашний осмотр", 1},
        {"Диспансерный осмотр", 2},
        {"Профилактический осмотр", 3},
        {"Направление на МСЭ", 6},
        {"МСЭ", 7},
        {"Направление на госпитализацию", 11},
        {"Направление на обследование", 12},
        {"Направление на консультацию", 13},
        {"Эпикриз на диспансеризацию", 14},
        {"Эпикриз за год", 15},
        {"Карта диспансерного учета", 8},
        {"Стат талон (минздрав)", 9},
        {"Стат талон (Лен область)", 10}};
    return rows;
}

std::vector<std::string> SearchPatients(const TPatientSearch& search, TSkippedLines& skipped, TProgress& progress) {
    return Walk(search, skipped, progress, {});
}

const sys::TStringList& PatientCategories() { return kCategoryTexts; }

sys::TStringList CategorySubcategories(int category, const sys::TStringList& benefitCategories) {
    if (category == kBenefitCategory) return benefitCategories;
    if (category < 0 || category >= static_cast<int>(FixedSubcategories().size())) return {};
    return FixedSubcategories()[static_cast<size_t>(category)];
}

bool InSubcategory(int category, const std::string& subcategory, const sys::TStringList& medcart,
                   const sys::TStringList& extra, int age) {
    namespace mc = common::medcart;
    namespace sx = common::statextra;
    if (category == kBenefitCategory) return LineOr(extra, sx::kBenefitCategory) == subcategory;
    const sys::TStringList& subs = CategorySubcategories(category, {});
    const int i = subs.IndexOf(subcategory);
    if (i < 0) return false;
    // As the analytics program counts them: a man is "Мужской", anyone else a woman.
    const bool man = medcart[mc::kSex] == "Мужской";
    const bool sexMatches = i % 3 == 0 || (i % 3 == 1) == man;
    switch (category) {
        case kDisabled: {
            if (medcart[mc::kDisabled] != "1") return false;
            const std::string& group = medcart[mc::kDisabilityGroup];
            if (i == 0) return group == "I";
            if (i == 1) return group == "II" || group == "IIa";
            return group == "III" || group == "IV";
        }
        case kBenefitLevel:
            return FlagSet(extra, sx::kBenefitFlag) && LineOr(extra, sx::kBenefitLevel) == subcategory;
        case kChildren: {
            static const int kBands[4][2] = {{0, 0}, {1, 6}, {7, 14}, {15, 17}};
            const int* band = kBands[i / 3];
            return age >= band[0] && age <= band[1] && sexMatches;
        }
        case kWorkingAge:
            return age >= 18 && age <= (man ? 59 : 54) && sexMatches;
        case kNonWorkingAge:
            return age >= (man ? 60 : 55) && sexMatches;
        case kAbuses: {
            static const int kFlags[3] = {sx::kSmoking, sx::kAlcohol, sx::kDrugs};
            return FlagSet(extra, kFlags[i]);
        }
        case kRiskGroups: {
            sys::TStringList ticked;
            const std::string line = LineOr(extra, sx::kRiskGroups);
            if (!line.empty()) common::SplitString("&", line, ticked);
            const auto has = [&ticked](const char* name) { return ticked.IndexOf(name) >= 0; };
            if (i == 0) return has("Курение") || has("Алкоголь") || has("Наркозависимость");
            return has(i == 1 ? "Ожирение" : "Гиподинамия");
        }
        case kSex:
            return i == 0 ? man : !man;
        default:
            return false;
    }
}

std::vector<std::string> SearchPatientsByCategory(const TCategorySearch& search, TSkippedLines& skipped,
                                                  TProgress& progress) {
    const bool byAge = search.category == kChildren || search.category == kWorkingAge ||
                       search.category == kNonWorkingAge;
    return Walk(search.visits, skipped, progress, [&](const std::string& folder) {
        const std::string cardPath = folder + "\\ambcart.txt";
        const sys::TStringList cardLines = CardFileLines(cardPath, skipped);
        if (cardLines.Count() == 0) return false;  // no card
        sys::TStringList medcart;
        common::SplitMedcart(cardLines, medcart);
        const sys::TStringList extra = CardFileLines(folder + "\\ambcart2.txt", skipped);
        int age = -1;
        if (byAge) {
            sys::TDateTime birth = 0;
            if (sys::TryStrToBirthDate(medcart[common::medcart::kBirthDate], birth))
                age = sys::AgeOn(birth, search.visits.end);
            else
                skipped.Add(cardPath);
        }
        for (const std::string& sub : search.subcategories)
            if (InSubcategory(search.category, sub, medcart, extra, age)) return true;
        return false;
    });
}

}  // namespace wardbook
