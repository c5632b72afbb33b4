// A small generated district, every report kind run over two past periods,
// and the records a doctor keeps writing after them: what the tests of "a
// past period's page shows that period" are made of, on the district
// harness.
//
//   districtrun::DistrictReports d(laterrecords::DistrictOptions(), laterrecords::Clock());
//   laterrecords::WatchEverything();                   // studies and vaccines ticked
//   const districtrun::RunPages first = d.RunEveryKind(laterrecords::Periods(), districtrun::EveryKind());
//   laterrecords::AddLaterRecords(d.Root());
//   districtrun::ExpectSamePages(first, d.RunEveryKind(laterrecords::Periods(), districtrun::EveryKind()));
//
// The periods are the year 2024 (row 0) and the first quarter of 2025 (row
// 1); the district's last day is the quarter's last, 31.03.25, and the clock
// is some weeks later, when the doctor makes the quarter's pages.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/district.h"
#include "district_fixture.h"
#include "district_reports.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/study_settings.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/reports/record_lines.h"
#include "tests/support/data_root.h"

namespace laterrecords {

namespace fs = std::filesystem;
using fixture::Lines;

inline const char* const kBegins[] = {"01.01.24", "01.01.25"};
inline const char* const kEnds[] = {"31.12.24", "31.03.25"};
// The day after the second period, and a later one.
inline const char* const kDayAfter = "01.04.25";
inline const char* const kLater = "15.05.25";
inline sys::TDateTime Clock() { return sys::EncodeDate(2025, 5, 20) + sys::EncodeTime(10, 30, 0, 0); }

inline fs::path OnDisk(const testsupport::DataRoot& root, const std::string& relative) {
    return sys::NativePath(root.PathOf(relative));
}

// The district's cards, up to the second period's last day.
inline bench::DistrictOptions DistrictOptions() {
    bench::DistrictOptions o;
    o.cards = 60;
    o.firstYear = 2023;
    o.endYear = 2025;
    o.endMonth = 3;
    o.endDay = 31;
    o.clear = true;
    o.threads = 2;
    return o;
}

inline std::vector<districtrun::PeriodRow> Periods() { return {{kBegins[0], kEnds[0]}, {kBegins[1], kEnds[1]}}; }

// Every study type and every vaccine of the settings dialogs watched, with
// intervals that make some patients due in each period; the nosologies the
// nosology and visit-kind reports count by.
inline void WatchEverything() {
    tallyscope::TForm6& studies = *tallyscope::Form6;
    for (int t = 0; t < studies.CheckListBox1.Count(); ++t) {
        studies.CheckListBox1.SetChecked(t, true);
        studies.ListBox1.Items().SetString(t, t % 2 ? "365" : "180");
    }
    tallyscope::TForm7& vaccines = *tallyscope::Form7;
    for (int v = 0; v < vaccines.CheckListBox1.Count(); ++v) {
        vaccines.CheckListBox1.SetChecked(v, true);
        vaccines.ListBox1.Items().SetString(v, "365");
        vaccines.ListBox2.Items().SetString(v, v == 2 ? "365" : "3650");
    }
    sys::TStringList{"Болезни, характеризующиеся повышенным кровяным давлением", "Сахарный диабет",
                     "Хронические болезни нижних дыхательных путей"}
        .SaveToFile(tallyscope::NosologySelectionPath());
}

// ---------------------------------------------------------------- the pages

// Every page of Later as First has it but for what the pages count at
// today's date on purpose, made on the day Today then on the day After: the
// date in the heading and the date lines, and the children and adults of
// the district's profile (cd, pa, pl), whose ages are at today. The
// tables, whose headers carry the day they were written, and the period
// pages of the doctor's diary (ik), whose adults and children are by their
// ages at today, are not compared.
inline void ExpectSameButToday(const districtrun::RunPages& first, const districtrun::RunPages& later,
                               const std::string& today, const std::string& after) {
    auto same = [&](const std::string& name, const std::string& was, const std::string& now) {
        const std::vector<std::string> a = sys::SplitLines(was), b = sys::SplitLines(now);
        if (a.size() != b.size()) {
            ADD_FAILURE() << name << ": " << a.size() << " lines, now " << b.size();
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i] || sys::ReplaceAll(a[i], today, after) == b[i]) continue;
            const bool profileAge = i >= 3 && (a[i - 3] == "<b>Детей</b>" || a[i - 3] == "<b>Взрослых</b>");
            if (profileAge) continue;
            ADD_FAILURE() << name << " differs at line " << i + 1 << ":\n  was: " << sys::Cp1251ToUtf8(a[i])
                          << "\n  now: " << sys::Cp1251ToUtf8(b[i]);
            return;
        }
    };
    for (const std::string& code : first.kinds) {
        const auto it = later.pages.find(code);
        if (it == later.pages.end()) {
            ADD_FAILURE() << code << " was not run again";
            continue;
        }
        const districtrun::KindPages& was = first.at(code);
        const districtrun::KindPages& now = it->second;
        same(code + " index", was.index, now.index);
        EXPECT_EQ(now.notes, was.notes) << code;
        if (code == "ik") continue;
        if (now.periods.size() != was.periods.size() || now.more.size() != was.more.size()) {
            ADD_FAILURE() << code << ": other pages written";
            continue;
        }
        for (size_t n = 0; n < was.periods.size(); ++n)
            same(code + " page " + std::to_string(n), was.periods[n], now.periods[n]);
        for (const auto& [name, bytes] : was.more) same(name, bytes, now.more.count(name) ? now.more.at(name) : "");
    }
}

// ---------------------------------------------------------------- the records

// Text cut at each Sep; the text after the last one is an item too.
inline std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> items(1);
    for (char c : text)
        if (c == sep)
            items.emplace_back();
        else
            items.back() += c;
    return items;
}

inline std::string CardPath(const std::string& card, const std::string& file = {}) {
    return fixture::PatientPath(card, file);
}

// The card folders of Client\Patient (those with ambcart.txt), by number.
inline std::vector<std::string> Cards(const testsupport::DataRoot& root) {
    return districtrun::CardFolders(root, "ambcart.txt");
}

inline Lines LinesOf(const testsupport::DataRoot& root, const std::string& relative) {
    return root.FileExists(relative) ? root.ReadLines(relative) : Lines{};
}
inline void Append(const testsupport::DataRoot& root, const std::string& relative, const Lines& more) {
    Lines lines = LinesOf(root, relative);
    lines.insert(lines.end(), more.begin(), more.end());
    root.WriteLines(relative, lines);
}

// A new entry of document Type in Card, dated Date (dd.mm.yy of 2025), as
// the workspace adds it: its folder numbered after the year's others, its
// date.txt and d.txt, its line in db_<t>_.txt and d_b_<t>_.txt. Returns its
// path "<year>\<t>\<n>".
inline std::string AddEntry(const testsupport::DataRoot& root, const std::string& card, int type,
                            const std::string& date, const Lines& record) {
    const std::string folder = "2025\\" + std::to_string(type);
    int n = 0;
    const fs::path onDisk = OnDisk(root, CardPath(card, folder));
    if (fs::exists(onDisk))
        for (const auto& e : fs::directory_iterator(onDisk)) n += e.is_directory();
    const std::string path = folder + "\\" + std::to_string(n);
    root.WriteLines(CardPath(card, path + "\\date.txt"), {date});
    root.WriteLines(CardPath(card, path + "\\d.txt"), record);
    Append(root, CardPath(card, "db_" + std::to_string(type) + "_.txt"), {date});
    Append(root, CardPath(card, "d_b_" + std::to_string(type) + "_.txt"), {path});
    return path;
}

// The record of the first visit of Kind the district holds, to be written
// again on a later day.
inline Lines VisitTemplate(const testsupport::DataRoot& root, int kind) {
    for (const std::string& card : Cards(root)) {
        const Lines paths = LinesOf(root, CardPath(card, "d_b_" + std::to_string(kind) + "_.txt"));
        for (const std::string& path : paths)
            if (root.FileExists(CardPath(card, path + "\\d.txt"))) return root.ReadLines(CardPath(card, path + "\\d.txt"));
    }
    ADD_FAILURE() << "the district has no visit of kind " << kind;
    return Lines(41);
}

// A visit of Kind on Date: the template with its diagnosis code taken out
// (so that the completeness report would list it) and its next visit on
// Next, filed in the next-visit index too.
inline void AddVisit(const testsupport::DataRoot& root, const std::string& card, int kind, const std::string& date,
                     Lines record, const std::string& next) {
    namespace vl = tallyscope::visitline;
    record.resize(std::max<size_t>(record.size(), 41));
    record[vl::kDiagnosisCode] = "";
    record[vl::kNextVisit] = next;
    const std::string path = AddEntry(root, card, kind, date, record);
    Append(root, CardPath(card, "bd_" + std::to_string(kind) + "_.txt"), {next});
    Append(root, CardPath(card, "b_d_" + std::to_string(kind) + "_.txt"), {path});
}

// A vaccination against Disease on Date, in the three parallel files.
inline void AddVaccination(const testsupport::DataRoot& root, const std::string& card, const std::string& date,
                           const std::string& disease) {
    Append(root, CardPath(card, "im_1.txt"), {date});
    Append(root, CardPath(card, "im_2.txt"), {"Ревакцинация"});
    Append(root, CardPath(card, "im_3.txt"), {disease});
}

inline void AddStudy(const testsupport::DataRoot& root, const std::string& card, int type, const std::string& date) {
    Append(root, CardPath(card, "ii_" + std::to_string(type) + "_.txt"), {date});
}

// Tuberculosis, diabetes and a neoplasm taken under dispensary observation
// on Date, in the card's list of observed diseases.
inline void AddObservedDiseases(const testsupport::DataRoot& root, const std::string& card, const std::string& date) {
    static const char* const diseases[][2] = {
        {"Туберкулез легких", "A15.0"}, {"Сахарный диабет 2 типа", "E11.9"}, {"Рак молочной железы", "C50.9"}};
    for (const auto& d : diseases)
        Append(root, CardPath(card, "ambcart1.txt"),
               {date + "&" + d[0] + "&" + d[1] + "&Врач общей практики&Врачев Врач Врачевич &  .  .  &&   "});
}

// A dispensary control card taken on at Date, with a visit control and an
// activity after it.
inline void AddControlCard(const testsupport::DataRoot& root, const std::string& card, const std::string& date) {
    Lines r(20);
    r[0] = date;
    r[1] = r[3] = "0";
    r[2] = "5.1 при обращении за лечением";
    r[4] = date;
    r[5] = "  .  .  ";
    r[6] = "Гипертоническая болезнь";
    r[7] = "I10";
    r[12] = "20.04.25&21.04.25&@";
    r[13] = "05.04.25&25.04.25&Диета&@";
    r[17] = "Врач общей практики";
    r[18] = "1";
    r[19] = date;
    AddEntry(root, card, tallyscope::dtControlCard, date, r);
}

// The last control card of Card copied as a new entry dated Date, as the
// workspace copies an earlier document: taken on when the first was.
inline void CopyControlCard(const testsupport::DataRoot& root, const std::string& card, const std::string& date) {
    const Lines paths = LinesOf(root, CardPath(card, "d_b_8_.txt"));
    if (paths.empty() || !root.FileExists(CardPath(card, paths.back() + "\\d.txt"))) return;
    AddEntry(root, card, tallyscope::dtControlCard, date, root.ReadLines(CardPath(card, paths.back() + "\\d.txt")));
}

// The last control card of Card given, after the period, a visit control
// attended, the attendance of its controls appointed after the period, and
// an activity; with TakeOff, its patient also taken off the register then.
// False when the card has none.
inline bool ContinueControlCard(const testsupport::DataRoot& root, const std::string& card, bool takeOff = false) {
    const Lines paths = LinesOf(root, CardPath(card, "d_b_8_.txt"));
    if (paths.empty()) return false;
    const std::string file = CardPath(card, paths.back() + "\\d.txt");
    Lines r = root.ReadLines(file);
    if (r.size() < 20) return false;
    std::string visits;
    for (const std::string& item : Split(r[12], '@')) {
        if (item.empty()) continue;
        const std::vector<std::string> f = Split(item, '&');
        sys::TDateTime day = 0;
        const bool ahead = !f.empty() && sys::TryStrToDate(f[0], day) && day > sys::StrToDate(kEnds[1]);
        visits += f[0] + "&" + (ahead && (f.size() < 2 || f[1].empty()) ? f[0] : (f.size() > 1 ? f[1] : "")) + "&@";
    }
    r[12] = visits + "20.04.25&21.04.25&@";
    r[13] += "10.04.25&25.04.25&Санаторно-курортное лечение&@";
    if (takeOff) {
        r[5] = kLater;
        r[11] = "Выздоровление ";
    }
    root.WriteLines(file, r);
    return true;
}

// An operation on Date with its surgeons, its epicrisis and its two
// complication records, as the workstation appends them.
inline void AddOperation(const testsupport::DataRoot& root, const std::string& card, const std::string& date) {
    auto join = [](const Lines& fields) {
        std::string line;
        for (size_t i = 0; i < fields.size(); ++i) line += (i ? "^" : "") + fields[i];
        return line;
    };
    Append(root, CardPath(card, "operation.txt"),
           {join({date, "Аппендэктомия", "", "K35.8", "Острый аппендицит", "K35.8", "Острый аппендицит",
                  "Эндотрахеальный наркоз ", "Стандартный ", "Доступ по Волковичу ", "", "", "", "A(II)", "Rh+",
                  "Хирургов Х.Х.%", "Ассистентов А.А.%", "Наркозов Н.Н.%", "Сестрина С.С.%", "10:00", "11:00", "1",
                  "Экстренная", "0", ""})});
    Lines epicrisis = {"Острый аппендицит", "K35.8", "", "", "", "Клинически ", "УЗИ "};
    for (int k = 0; k < 15; ++k) epicrisis.push_back("");
    for (const char* f : {"проведенна", "полученно", "Показано ", "Аппендэктомия ", "Нет ", "Общая ", "", "A(II)", "Rh+",
                          "31.03.25", "Заведующий", "Отделения", "Хирургович", "Хирургов", "Хирург", "Хирургович"})
        epicrisis.push_back(f);
    Append(root, CardPath(card, "epi_operation.txt"), {join(epicrisis)});
    Append(root, CardPath(card, "oslog_all.txt"),
           {join({"0", "  .  .  ", "0", "ожидаемые", "0", "", "0", "", "1", "гнойное", "", "", "0", "0", "", "Хирургов",
                  "Хирург", "Хирургович", "09.04.25", "", "0", ""})});
    Append(root, CardPath(card, "oslog_epi_all_hy.txt"),
           {join({"0", "0", "0", "", "0", "", "0", "гнойное", "", "", "0", "0", "", "", "0", ""})});
}

// A card of a girl born on Birth (after the period), made from card From's
// files: taken on to the district at her birth, with a visit of each kind,
// a vaccination and a study soon after.
inline std::string AddNewbornCard(const testsupport::DataRoot& root, const std::string& from, const std::string& birth) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    const std::vector<std::string> cards = Cards(root);
    const std::string card = std::to_string(std::stoi(cards.back()) + 1);
    std::vector<std::string> fields = Split(root.ReadLines(CardPath(from, "ambcart.txt"))[0], '^');
    fields[mc::kFirstName] = "Новорожденная";
    fields[mc::kSex] = "Женский";
    fields[mc::kBirthDate] = birth;
    fields[mc::kDisabled] = "0";
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "^" : "") + fields[i];  // as the card was
    root.WriteLines(CardPath(card, "ambcart.txt"), {line});
    Lines stat = root.ReadLines(CardPath(from, "ambcart2.txt"));
    stat[se::kAttached] = birth;
    root.WriteLines(CardPath(card, "ambcart2.txt"), stat);
    root.WriteLines(CardPath(card, "ambcart1.txt"), {});
    root.WriteFile(CardPath(card, "database.txt"), root.ReadFile(CardPath(from, "database.txt")));
    for (int t = 0; t < 18; ++t) {
        root.WriteLines(CardPath(card, "db_" + std::to_string(t) + "_.txt"), {});
        root.WriteLines(CardPath(card, "d_b_" + std::to_string(t) + "_.txt"), {});
    }
    for (int k = 0; k < 4; ++k) {
        root.WriteLines(CardPath(card, "bd_" + std::to_string(k) + "_.txt"), {});
        root.WriteLines(CardPath(card, "b_d_" + std::to_string(k) + "_.txt"), {});
        AddVisit(root, card, k, "10.04.25", VisitTemplate(root, k), "10.05.25");
    }
    AddVaccination(root, card, "12.04.25", "туберкулез");
    AddStudy(root, card, 5, "12.04.25");
    // The registry's index line, dated by her card.
    const std::string date = sys::IntToStr(sys::DecodeDate(sys::StrToDate(birth)).day) + "." +
                             sys::IntToStr(sys::DecodeDate(sys::StrToDate(birth)).month) + ".25";
    const Lines index = LinesOf(root, "Client\\Patient\\bpa.txt");
    Append(root, "Client\\Patient\\bpa.txt",
           {std::to_string(index.size()) + "|" + card + "|" + date + "|" + card + "|" + fields[mc::kSurname] + " " +
            fields[mc::kFirstName] + " " + fields[mc::kPatronymic] + "|" + date + "|0"});
    return card;
}

// The cards the inpatient kinds take for a case of one of the periods: by
// the date of the registry's index line (bpa.txt). Such a case is counted
// whole, whatever the dates of its records.
inline std::vector<std::string> InpatientCases(const testsupport::DataRoot& root) {
    std::vector<std::string> cases;
    for (const std::string& line : LinesOf(root, "Client\\Patient\\bpa.txt")) {
        const std::vector<std::string> f = Split(line, '|');
        sys::TDateTime day = 0;
        if (f.size() > 5 && sys::TryStrToDate(f[5], day) && day >= sys::StrToDate(kBegins[0]) &&
            day <= sys::StrToDate(kEnds[1]))
            cases.push_back(f[1]);
    }
    return cases;
}

// What the doctor writes after the second period, in every card of the
// district: a visit of each kind on its first day after and the next visit
// planned later still, a vaccination on that day and another later, a study
// of every type, tuberculosis, diabetes and a neoplasm taken under
// observation, an operation (in the cards that are no inpatient case of
// the periods), the last control card continued (the first one's patient
// taken off the register) and copied as a later entry, a control card taken
// on then; in the first card also a later visit whose next visit was set
// back into the period, as a slip of the date may; and a card born after
// the period.
inline void AddLaterRecords(const testsupport::DataRoot& root) {
    std::vector<Lines> visits;
    for (int k = 0; k < 4; ++k) visits.push_back(VisitTemplate(root, k));
    const std::vector<std::string> cards = Cards(root);
    const std::vector<std::string> cases = InpatientCases(root);
    bool takenOff = false;
    for (const std::string& card : cards) {
        if (root.FileExists(CardPath(card, "db_0_.txt")))
            for (int k = 0; k < 4; ++k) AddVisit(root, card, k, kDayAfter, visits[static_cast<size_t>(k)], "01.06.25");
        AddVaccination(root, card, kDayAfter, "грипп");
        AddVaccination(root, card, kLater, "столбняк");
        for (int t = 0; t < 13; ++t) AddStudy(root, card, t, t % 2 ? kDayAfter : kLater);
        AddObservedDiseases(root, card, kDayAfter);
        if (std::find(cases.begin(), cases.end(), card) == cases.end()) AddOperation(root, card, "02.04.25");
        if (root.FileExists(CardPath(card, "db_8_.txt"))) {
            // The first such card's patient is taken off the register too.
            const bool takeOff = !takenOff;
            takenOff = ContinueControlCard(root, card, takeOff) || takenOff;
            CopyControlCard(root, card, kLater);
            AddControlCard(root, card, kDayAfter);
        }
    }
    for (int k = 0; k < 4; ++k) AddVisit(root, cards.front(), k, kLater, visits[static_cast<size_t>(k)], "20.03.25");
    AddNewbornCard(root, cards.front(), "05.04.25");
}

}  // namespace laterrecords
