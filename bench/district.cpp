/*
 * Generates a data root full of invented patient cards from a seed and leaves a stamp that tells
 * what was made. MakeDistrict prepares the root, reads the installation's word lists and shares
 * one job per card among threads; for each job MakePerson draws the person and WriteCard writes
 * the card's files, its planned documents and its hospital case. Random numbers come from separate
 * streams keyed by Seed, so a card depends on the options, its id and those lists, not on the
 * thread that wrote it. Once the threads are joined, the largest patient card is written again as
 * the working copy, then come the registry indexes and, last, the stamp that ReadDistrictStamp
 * checks.
 */
#include "bench/district.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>
#include <tuple>

#include "bench/district_vocabulary.h"
#include "common/card_files.h"
#include "bench/icd10_codes.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"

namespace bench {

namespace {

namespace fs = std::filesystem;
using namespace words;

// Document types run from 0 to 17. The number is the index of the per-type arrays, the folder name
// under a year and part of the index files' names, so a new type has to fit all of these.
constexpr int kTypes = 18;
// Eight characters, as wide as a date from ShortDate, stand for "no date". WriteCard compares a
// visit's next appointment with this text, so both sides must keep using the one constant.
constexpr const char* kNoDate = "  .  .  ";

// Folds the numbers in one after another through a generator, so their order counts. The third
// number keeps the uses of one card apart: 1 person, 2 plan, 3 registers, 4 hospital stay, 5
// surgical case, while documents pass year * 32 + type. A draw added to one stream therefore
// leaves the numbers of the other streams as they were.
std::uint64_t Seed(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0, std::uint64_t d = 0) {
    std::uint64_t h = a;
    for (std::uint64_t x : {b, c, d}) h = Random(h ^ (x + 0x632BE59BD9B4E019ull)).Next();
    return h;
}

// ---- days ---------------------------------------------------------------

struct Day {
    // Nothing checks a Day when it is made; all zeros can mean "none yet", as WriteInpatientCase
    // uses it.
    int y = 0, m = 0, d = 0;
};

long Serial(Day day) {  // days since 1.1.1970
    // Years are counted from March, so the leap day is the last of its year and month starts
    // follow one formula. For 1.1.1970: y = 1969, era = 4, yoe = 369, mp = 10, doy = 306, doe =
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    int y = day.y - (day.m <= 2);
    // C++ division truncates towards zero; taking off 399 first makes it round down for negative
    // years, which keeps yoe within 0 to 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned mp = static_cast<unsigned>(day.m + (day.m > 2 ? -3 : 9));
    // The day is merely added, so one past the month's end runs on into the next month: 29.2.2023
    // gets the number of 1.3.2023. MakePerson relies on this.
    const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(day.d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

Day FromSerial(long z) {
    // The exact inverse of Serial, with era and March-based year again. For 0: doe = 135080, yoe =
    // 369, doy = 306, mp = 10, which gives day 1, month 1, year 1970.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take the leap days passed so far out of the era's day count; a plain
    // division by 365 would put days near the end of a year into the next one.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    Day day;
    day.d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    day.m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    day.y = static_cast<int>(yoe) + static_cast<int>(era * 400) + (day.m <= 2);
    return day;
}

// Going through the serial number also turns an overlong date into a real one, even with n = 0.
Day AddDays(Day day, long n) { return FromSerial(Serial(day) + n); }
Day Later(Day a, Day b) { return Serial(a) >= Serial(b) ? a : b; }
Day Earlier(Day a, Day b) { return Serial(a) <= Serial(b) ? a : b; }
Day RandomDay(Random& r, Day from, Day to) {
    // An empty or reversed span returns "from", which may then lie after "to", and draws nothing
    // from the stream. Callers for whom that matters cap the result themselves.
    const long span = Serial(to) - Serial(from);
    return span <= 0 ? from : AddDays(from, r.Range(0, static_cast<int>(span)));
}

std::string Two(int v) {
    // Keeps the last two digits and pads with a zero: 7 gives "07", 2024 gives "24". The value
    // must not be negative, or the characters would not be digits.
    const char s[3] = {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10), 0};
    return s;
}
// The century is dropped, so a reader has to infer it; MakePerson limits ages to suit this.
std::string ShortDate(Day d) { return Two(d.d) + "." + Two(d.m) + "." + Two(d.y % 100); }
// The form of the dates in the registry index: 5.3.21, where ShortDate gives 05.03.21.
std::string NoZerosDate(Day d) { return std::to_string(d.d) + "." + std::to_string(d.m) + "." + Two(d.y % 100); }
// Takes minutes since midnight: 545 gives "09:05".
std::string Time(int minutes) { return Two(minutes / 60) + ":" + Two(minutes % 60); }
std::string Digits(Random& r, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + r.Range(0, 9));
    return s;
}

// Completed years: one is taken off until the birthday is reached. Someone born on 29 February
// turns a year older on 1 March in a common year.
int AgeOn(Day birth, Day day) { return day.y - birth.y - ((day.m < birth.m || (day.m == birth.m && day.d < birth.d)) ? 1 : 0); }

// ---- output --------------------------------------------------------------

// The lines of one record, every line followed by CR LF.
class Rec {
public:
    // An empty string still makes a line. The records are read by line position, so a field
    // without a value has to be written as an empty line rather than left out.
    Rec& operator<<(std::string_view line) {
        text_.append(line);
        text_.append("\r\n");
        return *this;
    }
    // Fills positions that stay empty, so that a line written after them keeps its number.
    Rec& Repeat(std::string_view line, int n) {
        for (int i = 0; i < n; ++i) *this << line;
        return *this;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Plain system calls: a district is millions of small files, and every
// file here is new, so nothing needs the temporary-file dance.
class Writer {
public:
    // An existing folder counts as success, but parents are not created, so callers make folders
    // from the outside in. Any other error throws.
    void Dir(const std::string& path) {
        if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) Fail("Не удалось создать папку", path);
    }
    void File(const std::string& path, const std::string& bytes) {
        // The file is created or emptied even when there are no bytes to write; some index files
        // and operation files are empty on purpose.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) Fail("Не удалось создать файл", path);
        std::size_t done = 0;
        // write may take only part of the data, so the loop goes on from what is done. An
        // interrupted call is repeated, and a result of zero counts as failure, since the loop
        // might otherwise never end.
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // close may change errno, and Fail builds its message from it, so the write's
                // error is kept and put back.
                const int saved = errno;
                ::close(fd);
                errno = saved;
                Fail("Не удалось записать файл", path);
            }
            done += static_cast<std::size_t>(n);
        }
        // Some file systems report a failed write only when the file is closed, so this result
        // counts too.
        if (::close(fd) != 0) Fail("Не удалось записать файл", path);
        // The counters move only for a file that was fully written. They have no lock: each thread
        // has a Writer of its own, and MakeDistrict adds them up after the join.
        ++files;
        bytes_ += static_cast<long long>(bytes.size());
    }
    long long files = 0;
    long long Bytes() const { return bytes_; }

private:
    // Reads errno, so it has to be called straight after the system call that failed.
    [[noreturn]] static void Fail(const char* what, const std::string& path) {
        throw DistrictError(std::string(what) + " " + path + ": " + std::strerror(errno));
    }
    long long bytes_ = 0;
};

// The separator follows every item, the last one too: {"a", "b"} with "^" gives "a^b^", and no
// items give an empty string. The record formats here count on that closing separator.
std::string Join(const std::vector<std::string>& items, std::string_view sep) {
    std::string s;
    for (const std::string& item : items) {
        s += item;
        s += sep;
    }
    return s;
}

// ---- what the installation gives ----------------------------------------

struct Installed {
    // None of these lists may be empty, because the visits pick from them by index; ListOr sees to
    // that.
    std::vector<std::string> specialists, manipulations, observations, vaccinations, procedures;
    // The values here and below hold until ReadInstalled finds the matching file, so a bare root
    // still gives complete records.
    std::string controlDoctor = "Врач общей практики Фамилия Имя Отчество";
    std::string control1 = "Заведующий отделением", control2 = "Фамилия Имя Отчество";
    std::string doctorLine = "Фамилия Имя Отчество";
    // The words of doctorLine, for the records that keep the three parts of the name on separate
    // lines.
    std::array<std::string, 3> doctor{"Фамилия", "Имя", "Отчество"};
    // The import of discharge papers copies it beside their pages.
    std::string mainCss = "body { font-family: Arial; color: #336699; }\r\n";
};

std::vector<std::string> ReadLines(const fs::path& path) {
    // A missing file and an empty one look much the same to the callers, who then keep their
    // defaults. Binary mode passes the line ends unchanged to SplitLines.
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return sys::SplitLines(bytes.str());
}

std::vector<std::string> ListOr(const fs::path& path, std::initializer_list<const char*> fallback) {
    std::vector<std::string> lines = ReadLines(path);
    // An empty file falls back as well as a missing one, so the result has at least as many lines
    // as the fallback.
    if (lines.empty()) lines.assign(fallback.begin(), fallback.end());
    return lines;
}

Installed ReadInstalled(const fs::path& root) {
    const fs::path base = root / "Base";
    Installed in;
    // The order of the lines matters: visits and diary entries name a specialist by the index in
    // this list.
    in.specialists = ListOr(base / "spec_1.txt", {"Хирург", "Невролог", "Офтальмолог", "Оториноларинголог",
                                                  "Кардиолог", "Эндокринолог"});
    in.manipulations = ListOr(base / "manipul.txt", {"Внутримышечная инъекция", "Перевязка"});
    in.observations = ListOr(base / "nabl.txt", {"Измерение артериального давления"});
    // Without their files the holder keeps the ambulance items in these lists.
    in.vaccinations = ListOr(base / "priv.txt", {kAmbulanceCalls[0], kAmbulanceCalls[1], kAmbulanceCalls[2],
                                                 kAmbulanceCalls[3]});
    in.procedures = ListOr(base / "proc.txt", {kAmbulanceCalls[0], kAmbulanceCalls[1], kAmbulanceCalls[2],
                                               kAmbulanceCalls[3]});
    if (auto l = ReadLines(base / "controld.txt"); !l.empty()) in.controlDoctor = l[0];
    // The two names are the second and third lines, so a shorter file is ignored as a whole rather
    // than used in part.
    if (auto l = ReadLines(base / "control.txt"); l.size() >= 3) {
        in.control1 = l[1];
        in.control2 = l[2];
    }
    if (auto l = ReadLines(base / "ld.txt"); !l.empty()) in.doctorLine = l[0];
    if (std::ifstream css(base / "main.css", std::ios::binary); css) {
        std::ostringstream bytes;
        bytes << css.rdbuf();
        in.mainCss = bytes.str();
    }
    std::vector<std::string> parts;
    std::string word;
    // The added space ends the last word, so that it is stored like the others; runs of spaces
    // make no empty words.
    for (char c : in.doctorLine + " ") {
        if (c == ' ') {
            if (!word.empty()) parts.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // With fewer than three words the remaining parts keep their defaults, and words after the
    // third are left out.
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) in.doctor[i] = parts[i];
    return in;
}

// ---- diagnoses of the ICD-10 list --------------------------------------------

// Each code of the list as a disease with plain texts, made once; Observed
// ones read as a dispensary disease.
const Disease& CodeDisease(const IcdCode& c, bool observed) {
    // Built at the first call, which C++ makes safe among threads, and kept to the end of the
    // program. Persons hold pointers to these entries, and the entries point into the strings of
    // IcdCodes, so neither list may change or move afterwards.
    static const std::pair<std::vector<Disease>, std::vector<Disease>> diseases = [] {
        std::pair<std::vector<Disease>, std::vector<Disease>> made;
        for (const IcdCode& code : IcdCodes()) {
            made.first.push_back({code.code.c_str(), code.name.c_str(), kAnyComplaints, kAnyAnamnesis,
                                  kAnyObjective, kAnyRecommendations, false});
            made.second.push_back({code.code.c_str(), code.name.c_str(), kAnyComplaints, kObservedAnamnesis,
                                   kAnyObjective, kObservedRecommendations, true});
        }
        return made;
    }();
    // The index is found from the address, so c must be a reference to an element of IcdCodes()
    // itself; a copy would give a meaningless index.
    const size_t i = static_cast<size_t>(&c - IcdCodes().data());
    return observed ? diseases.second[i] : diseases.first[i];
}

// The dispensary diseases of pool 0 tuberculosis, 1 diabetes, 2 neoplasms.
const std::vector<const Disease*>& ObservedPool(int pool) {
    // Pointers to the observed variants, gathered once. The block titles and the class title are
    // compared as whole texts, so a changed title in the code list would leave a pool empty, and
    // MakePerson picks from it without a check.
    static const std::array<std::vector<const Disease*>, 3> pools = [] {
        std::array<std::vector<const Disease*>, 3> made;
        for (const IcdCode& c : IcdCodes()) {
            if (c.blockTitle == kTuberculosisBlock) made[0].push_back(&CodeDisease(c, true));
            if (c.blockTitle == kDiabetesBlock) made[1].push_back(&CodeDisease(c, true));
            if (c.classTitle == kNeoplasmClass) made[2].push_back(&CodeDisease(c, true));
        }
        return made;
    }();
    return pools[static_cast<size_t>(pool)];
}

// ---- the person of a card -----------------------------------------------

enum Registry { rgPatient, rgArchive, rgRecycle, rgBox };

// A person is fixed once MakePerson returns; every writer takes it as const and draws further
// details from streams of its own.
struct Person {
    int id = 0;
    Registry registry = rgPatient;
    bool male = true;
    std::string surname, name, patronymic;
    // start is the day the card was taken on, end the last day it covers: today for a live card,
    // an earlier or equal day for an archived or recycled one. Planned documents are kept between
    // the two.
    Day birth, start, end;
    std::string cardNumber, snils, insurer, policy, policySeries, patientCode;
    std::string passportSeries, passportNumber;
    // Has to hold at least mc::kAddressParts parts, since MedcartFields copies that many.
    std::array<std::string, 7> address;
    std::string workplace, production, profession, position, phoneHome, phoneWork;
    bool privileged = false;
    std::string benefitCode, benefitLevel = "Федеральный", benefitCategory = "нет";
    std::string benefitDocNumber, benefitDocSeries;
    Day benefitDocDate;
    bool disabled = false;
    std::string disabilityGroup;
    Day disabilityDate;
    std::string blood, rhesus, intolerance, changes;
    bool smoker = false, drinker = false, pensioner = false, rural = false;
    bool died = false, diedAtHome = false;
    // Runs in step with chronicSince: entry i of one belongs to entry i of the other. The diseases
    // are not owned, and they are told apart by address.
    std::vector<const Disease*> chronic;
    std::vector<Day> chronicSince;

    // The closing space is part of the line that the registry index and the discharge pages take
    // over.
    std::string NameLine() const { return surname + " " + name + " " + patronymic + " "; }
    int AgeOn(Day day) const { return bench::AgeOn(birth, day); }
};

// Goes by the ending: -ий becomes -ая, the four endings in -в and -н get an added -а, and the rest
// stay as they are.
std::string FemaleSurname(const std::string& male) {
    auto ends = [&](std::string_view tail) {
        return male.size() >= tail.size() && male.compare(male.size() - tail.size(), tail.size(), tail) == 0;
    };
    // The length of the ending is measured rather than written as a number, because a Cyrillic
    // letter may take more than one byte.
    if (ends("ий")) return male.substr(0, male.size() - std::strlen("ий")) + "ая";
    if (ends("ов") || ends("ев") || ends("ин") || ends("ын")) return male + "а";
    return male;  // -ко, -ых
}

// Draws everything from one stream in a fixed order, so the same arguments give the same person
// again; MakeDistrict counts on this for the working copy. A draw added or moved changes whatever
// is drawn after it for every person.
Person MakePerson(std::uint64_t seed, int id, Registry registry, int folder, Day today, int firstYear) {
    Random r(Seed(seed, static_cast<std::uint64_t>(id), 1));
    Person p;
    p.id = id;
    p.registry = registry;
    p.male = r.Chance(46);
    p.surname = r.Pick(kSurnames);
    if (!p.male) p.surname = FemaleSurname(p.surname);
    p.name = p.male ? r.Pick(kMaleNames) : r.Pick(kFemaleNames);
    // Each entry holds the male form first and the female form second.
    p.patronymic = kPatronymics[r.Next() % std::size(kPatronymics)][p.male ? 0 : 1];

    // Of a hundred cards about 18 are children, 50 are of 18 to 64 and 32 are older.
    const int band = r.Range(0, 99);
    // Births within the last 99 years: a birth date's two-digit year reads as
    // the latest such year not after today, so every age reads back true.
    const int age = band < 18 ? r.Range(0, 17) : band < 68 ? r.Range(18, 64) : r.Range(65, 98);
    // The span of birth dates that give exactly this age: with today 15.6.2024 and age 30 it runs
    // from 16.6.1993 to 15.6.1994.
    const Day bornFrom = AddDays(Day{today.y - age - 1, today.m, today.d}, 1);
    // Adding no days turns 29 February of a common year into 1 March.
    p.birth = RandomDay(r, bornFrom, AddDays(Day{today.y - age, today.m, today.d}, 0));

    const Day first{firstYear, 1, 10};
    if (registry == rgBox) {
        p.start = today;
    } else if (r.Chance(70)) {
        // Most cards begin within the first four years of the district, so that they have a long
        // run of documents; the others may begin at any time up to today.
        p.start = RandomDay(r, first, Earlier(today, Day{firstYear + 3, 12, 28}));
    } else {
        p.start = RandomDay(r, first, today);
    }
    // No card starts before the third day after birth. The outer cap is applied last because for a
    // newborn that day may still lie ahead of today.
    p.start = Earlier(Later(p.start, AddDays(p.birth, 3)), today);
    p.end = today;
    if (registry == rgArchive || registry == rgRecycle) {
        // The card is meant to last at least 200 days. If fewer are left, RandomDay returns the
        // day 200 days on, and the next line brings it back to today.
        p.end = RandomDay(r, AddDays(p.start, 200), today);
        p.end = Earlier(p.end, today);
        // Only archived cards end in death, and only from the age of 50. The draw is made only
        // when the other conditions hold.
        p.died = registry == rgArchive && p.AgeOn(p.end) >= 50 && r.Chance(40);
        p.diedAtHome = p.died && r.Chance(60);
    }

    // Each registry has a range of its own: folder 0 gives 1 among the patients, 20001 in the
    // archive, 40001 in the recycle folder and 90001 in the box. The ranges stay apart while a
    // registry has no more than 20000 cards.
    p.cardNumber = std::to_string((registry == rgBox ? 90000 : registry * 20000) + folder + 1);
    p.snils = Digits(r, 3) + "-" + Digits(r, 3) + "-" + Digits(r, 3) + " " + Digits(r, 2);
    p.insurer = r.Pick(kInsurers);
    p.policy = Digits(r, 16);
    p.policySeries = "ЛО" + Digits(r, 2);
    p.patientCode = Digits(r, 8);
    p.passportSeries = Digits(r, 2) + " " + Digits(r, 2);
    p.passportNumber = Digits(r, 6);
    p.rural = r.Chance(30);
    // A braced list is evaluated from left to right, so these draws come in the written order.
    p.address = {"Ленинградская обл.", "Всеволожский р-н", r.Pick(kLocalities), r.Pick(kStreets),
                 std::to_string(r.Range(1, 120)), r.Chance(20) ? std::to_string(r.Range(1, 3)) : "",
                 r.Chance(25) ? "" : std::to_string(r.Range(1, 240))};

    // Age at the card's end, not today: what follows describes the person as the card last knew
    // them.
    const int ageNow = p.AgeOn(p.end);
    p.pensioner = ageNow >= (p.male ? 60 : 55);
    // Pensioners have no job here, and one in five others of working age has none either.
    // Schoolchildren get a school as their workplace, and smaller children nothing.
    if (ageNow >= 18 && !p.pensioner && r.Chance(80)) {
        const auto& job = kProfessions[r.Next() % std::size(kProfessions)];
        p.workplace = r.Pick(kWorkplaces);
        p.production = "производство";
        p.profession = job[0];
        p.position = job[1];
        p.phoneWork = "8-813-70-" + Digits(r, 5);
    } else if (ageNow >= 7 && ageNow < 18) {
        p.workplace = "Школа №" + std::to_string(r.Range(1, 6));
    }
    if (r.Chance(60)) p.phoneHome = "8-813-70-" + Digits(r, 5);

    p.disabled = ageNow >= 18 && r.Chance(ageNow >= 60 ? 18 : 5);
    if (p.disabled) {
        // Index 0 is left out: a disabled person needs one of the entries 1 to 3.
        p.disabilityGroup = kDisabilityGroups[r.Range(1, 3)];
        p.disabilityDate = RandomDay(r, p.start, p.end);
    }
    // Disability brings the benefit without a draw; otherwise it comes with age or, rarely, by
    // chance.
    p.privileged = p.disabled || (ageNow >= 70 && r.Chance(40)) || r.Chance(3);
    if (p.privileged) {
        p.benefitCode = std::to_string(r.Range(10, 140));
        p.benefitLevel = r.Chance(70) ? kBenefitLevels[0] : r.Pick(kBenefitLevels);
        p.benefitCategory = p.disabled ? "инвалиды" : kBenefitCategories[r.Range(0, 13)];
        p.benefitDocNumber = Digits(r, 6);
        p.benefitDocSeries = "АБ";
        p.benefitDocDate = RandomDay(r, p.start, p.end);
    }
    p.blood = r.Pick(kBloodGroups);
    p.rhesus = r.Pick(kRhesus);
    if (r.Chance(8)) {
        const auto& drug = kIntolerances[r.Next() % std::size(kIntolerances)];
        // One entry of a list field: "&" ends each part and "@" ends the entry. The changes below
        // are built the same way.
        p.intolerance = std::string(drug[0]) + "&" + drug[1] + "&@";
    }
    if (r.Chance(6)) {
        const Day moved = RandomDay(r, p.start, p.end);
        p.changes = ShortDate(moved) + "&" + std::string(r.Pick(kStreets)) + " " + std::to_string(r.Range(1, 90)) +
                    "&" + (p.workplace.empty() ? std::string() : std::string(r.Pick(kWorkplaces))) + "&@";
    }
    p.smoker = ageNow >= 16 && r.Chance(p.male ? 35 : 12);
    p.drinker = ageNow >= 18 && r.Chance(p.male ? 10 : 3);

    const int chronicChance = ageNow >= 40 ? 45 : ageNow >= 18 ? 10 : 3;
    if (registry != rgBox && r.Chance(chronicChance)) {
        const int count = ageNow >= 40 ? r.Range(1, 3) : 1;
        std::vector<int> picked;
        while (static_cast<int>(picked.size()) < count) {
            // Children get the one disease at index 4. The search for distinct indices ends only
            // if kChronic has at least as many entries as count, which is 1 for them and at most 3
            // for the others.
            const int k = ageNow < 18 ? 4 : r.Range(0, static_cast<int>(std::size(kChronic)) - 1);
            if (std::find(picked.begin(), picked.end(), k) == picked.end()) picked.push_back(k);
        }
        for (int k : picked) {
            p.chronic.push_back(&kChronic[k]);
            // Each disease is taken on within the card's first three years, or by its end if that
            // comes sooner, which leaves later years to observe it.
            p.chronicSince.push_back(RandomDay(r, p.start, Earlier(p.end, AddDays(p.start, 3 * 365))));
        }
    }
    // A few cards are observed for tuberculosis, diabetes or a neoplasm, so
    // that the passport's rows of them have patients, children included.
    if (registry != rgBox && r.Chance(ageNow >= 40 ? 9 : ageNow >= 18 ? 4 : 3)) {
        // Of ten such cards about two get tuberculosis, three diabetes and five a neoplasm.
        const int kind = r.Range(0, 9);
        const std::vector<const Disease*>& pool = ObservedPool(kind < 2 ? 0 : kind < 5 ? 1 : 2);
        const Disease* d = r.Pick(pool);
        if (std::find(p.chronic.begin(), p.chronic.end(), d) == p.chronic.end()) {
            p.chronic.push_back(d);
            p.chronicSince.push_back(RandomDay(r, p.start, Earlier(p.end, AddDays(p.start, 3 * 365))));
        }
    }
    return p;
}

// ---- the card files -------------------------------------------------------

namespace mc = common::medcart;
namespace dd = common::dispensary;
namespace sx = common::statextra;

std::vector<std::string> MedcartFields(const Person& p) {
    // All fields start empty and are set by index, so one without a value still keeps its place
    // when the list is joined.
    std::vector<std::string> f(mc::kFieldCount);
    f[mc::kInstitutionName] = "Городская поликлиника №1";
    f[mc::kInstitutionAddress] = "Ленинградская обл., г. Всеволожск, ул. Центральная, д. 1";
    f[mc::kCardNumber] = p.cardNumber;
    f[mc::kOgrn] = "1024701234567";
    f[mc::kSnils] = p.snils;
    f[mc::kInsurer] = p.insurer;
    f[mc::kPolicyNumber] = p.policy;
    f[mc::kBenefitCode] = p.benefitCode;
    for (int i = 0; i < mc::kAddressParts; ++i) f[mc::kPermanentAddress + i] = p.address[i];
    // No temporary registration.
    f[mc::kSurname] = p.surname;
    f[mc::kFirstName] = p.name;
    f[mc::kPatronymic] = p.patronymic;
    f[mc::kSex] = p.male ? "Мужской" : "Женский";
    f[mc::kBirthDate] = ShortDate(p.birth);
    f[mc::kBenefitDocName] = p.privileged ? "Удостоверение" : "";
    f[mc::kBenefitDocNumber] = p.benefitDocNumber;
    f[mc::kBenefitDocSeries] = p.benefitDocSeries;
    f[mc::kBenefitDocDate] = p.privileged ? ShortDate(p.benefitDocDate) : kNoDate;
    f[mc::kBenefitDocIssuer] = p.privileged ? "УСЗН района" : "";
    f[mc::kWorkplace] = p.workplace;
    f[mc::kProduction] = p.production;
    f[mc::kHomePhone] = p.phoneHome;
    f[mc::kWorkPhone] = p.phoneWork;
    f[mc::kDisabilityGroup] = p.disabilityGroup;
    f[mc::kProfession] = p.profession;
    f[mc::kPosition] = p.position;
    f[mc::kChanges] = p.changes;
    f[mc::kIntolerance] = p.intolerance;
    f[mc::kBloodGroup] = p.blood;
    f[mc::kRhesus] = p.rhesus;
    f[mc::kDisabled] = p.disabled ? "1" : "0";
    return f;
}

std::string Medcart(const Person& p) { return Join(MedcartFields(p), "^") + "\r\n"; }

// Built from the same fields as Medcart, so the summary in database.txt cannot disagree with
// ambcart.txt.
std::string Summary(const Person& p) {
    sys::TStringList fields, lines;
    for (const std::string& f : MedcartFields(p)) fields.Add(f);
    common::BuildPatientSummary(fields, common::CardCreationDate(sys::EncodeDate(p.start.y, p.start.m, p.start.d)),
                                lines);
    Rec r;
    for (const std::string& line : lines) r << line;
    return r.Text();
}

std::string DispensaryDiseases(const Person& p, const Installed& in) {
    std::string text;
    // With the closing space an empty name would be three spaces, which is what the record gets
    // below when nobody has taken the patient off.
    const std::string doctor = in.doctor[0] + " " + in.doctor[1] + " " + in.doctor[2] + " ";
    for (std::size_t i = 0; i < p.chronic.size(); ++i) {
        // At death the first disease gets the date and doctor of its removal; the others keep the
        // blank date.
        const bool off = p.died && i == 0;
        std::vector<std::string> f(dd::kFieldCount);
        f[dd::kTakenOn] = ShortDate(p.chronicSince[i]);
        f[dd::kDisease] = p.chronic[i]->name;
        f[dd::kCode] = p.chronic[i]->code;
        f[dd::kOnPosition] = "Врач общей практики";
        f[dd::kOnDoctor] = doctor;
        f[dd::kTakenOff] = off ? ShortDate(p.end) : kNoDate;
        f[dd::kOffPosition] = off ? "Врач общей практики" : "";
        f[dd::kOffDoctor] = off ? doctor : "   ";
        text += Join(f, "&") + "\r\n";
    }
    return text;
}

std::string StatExtra(const Person& p) {
    std::string risks;
    if (p.smoker) risks += "Курение&";
    if (p.drinker) risks += "Алкоголь&";
    // No stream is at hand here, so the id decides: among those of 40 or more who neither smoke
    // nor drink, ids such as 7, 14 and 21 get this risk.
    if (!p.smoker && !p.drinker && p.AgeOn(p.end) >= 40 && p.id % 7 == 0) risks += "Гиподинамия&";
    // The diagnosis of the disability is the first chronic disease, so without one both of its
    // lines stay empty.
    const bool disabilityDiagnosis = p.disabled && !p.chronic.empty();
    // The line count is fixed, and lines not set below are written empty, so that each value stays
    // on the line its constant names.
    std::vector<std::string> l(sx::kLineCount);
    l[sx::kBenefitFlag] = p.privileged ? "1" : "0";
    l[sx::kBenefitLevel] = p.benefitLevel;
    l[sx::kInhabitant] = p.rural ? "Села" : "Города";
    l[sx::kBenefitCategory] = p.benefitCategory;
    l[sx::kPatientCode] = p.patientCode;
    l[sx::kPolicySeries] = p.policySeries;
    l[sx::kPolicyStart] = ShortDate(p.start);
    l[sx::kPolicyEnd] = kNoDate;
    l[sx::kIdentityKind] = p.AgeOn(p.end) < 14 ? "Свидетельство о рождении" : "Паспорт";
    l[sx::kIdentitySeries] = p.passportSeries;
    l[sx::kIdentityNumber] = p.passportNumber;
    l[sx::kAttached] = ShortDate(p.start);
    // Only the archive counts as detached; a recycled card keeps the blank date although its end
    // is known.
    l[sx::kDetached] = p.registry == rgArchive ? ShortDate(p.end) : kNoDate;
    l[sx::kDeath] = p.died ? ShortDate(p.end) : kNoDate;
    l[sx::kDisablement] = p.disabled ? ShortDate(p.disabilityDate) : kNoDate;
    l[sx::kAlcohol] = p.drinker ? "1" : "0";
    l[sx::kAlcoholGroup] = "группа риска";
    l[sx::kSmoking] = p.smoker ? "1" : "0";
    l[sx::kSmokingGroup] = "группа риска";
    l[sx::kDrugs] = "0";
    l[sx::kDrugsGroup] = "группа риска";
    l[sx::kDiedAtHome] = p.diedAtHome ? "1" : "0";
    l[sx::kPensioner] = p.pensioner ? "1" : "0";
    l[sx::kDisabilityCode] = disabilityDiagnosis ? p.chronic[0]->code : "";
    l[sx::kDisabilityName] = disabilityDiagnosis ? p.chronic[0]->name : "";
    l[sx::kHazard] = "0";
    l[sx::kRiskGroups] = risks;
    Rec r;
    for (const std::string& line : l) r << line;
    return r.Text();
}

// ---- the documents ----------------------------------------------------------

// Any code of the list that suits the patient: pregnancy only for women of
// 16 to 45, the perinatal period only in the first year.
const Disease& AnyDisease(const Person& p, Day day, Random& e) {
    // Draws until a code suits, so the number of draws varies. The loop ends because other classes
    // than the two tested are in the list.
    const std::vector<IcdCode>& codes = IcdCodes();
    // The age on the day of the document, not now, since the card may reach back many years.
    const int age = bench::AgeOn(p.birth, day);
    for (;;) {
        const IcdCode& c = codes[e.Next() % codes.size()];
        if (c.code[0] == 'O' && (p.male || age < 16 || age > 45)) continue;
        if (c.code[0] == 'P' && age > 0) continue;
        return CodeDisease(c, false);
    }
}

const Disease& VisitDisease(const Person& p, int type, Day day, Random& e) {
    // A check-up has a fixed text and uses no draw.
    if (type == 3) return kCheckUp;
    // Only diseases already taken on by that day count, so an early visit does not name a later
    // diagnosis.
    std::vector<const Disease*> current;
    for (std::size_t i = 0; i < p.chronic.size(); ++i)
        if (Serial(p.chronicSince[i]) <= Serial(day)) current.push_back(p.chronic[i]);
    // A dispensary visit takes a current disease whenever there is one. For other types with a
    // current disease, about 55 in 100 take it, 13 or 14 get any code of the list and the rest an
    // acute disease.
    if (!current.empty() && (type == 2 || e.Chance(55))) return *e.Pick(current);
    // Now and then any code of the list, so that every class has its cases.
    if (e.Chance(30)) return AnyDisease(p, day, e);
    return e.Pick(kAcute);
}

bool IsChronic(const Disease& d) {
    // The entries of kChronic are known by their address, the observed ones of the code list by
    // their flag. A Disease therefore has to be passed on by reference or pointer; a copy of a
    // kChronic entry might not be recognised.
    return d.chronic || (&d >= std::begin(kChronic) && &d < std::end(kChronic));
}

struct VisitText {
    // The whole record, 41 lines counted from 0.
    std::string text;
    std::string nextVisit;  // line 28
};

// Builds the record of types 0 to 3. The diagnosis is drawn first, and whether it is chronic
// steers most of what follows: pressure, temperature, next visit, prescriptions and observation.
VisitText Visit(const Person& p, int type, Day day, Random& e, const Installed& in) {
    const Disease& d = VisitDisease(p, type, day, e);
    const bool chronic = IsChronic(d);

    // Line 14: regime, refinement, measures, from/to, care, observation.
    const int regime = e.Chance(70) ? 2 : e.Range(0, 6);
    // Only regimes 0 and 1 have refinements, seven and six of them; -1 means none.
    const int refinement = regime == 0 ? e.Range(0, 6) : regime == 1 ? e.Range(0, 5) : -1;
    // Measuring the pressure is ordered for chronic patients only; the one flag sets both measures
    // and their times, morning to evening.
    const bool bp = chronic && e.Chance(60);
    std::string regimeLine = std::to_string(regime) + "@" + std::to_string(refinement) + "@" + (bp ? "1" : "0") +
                             "@" + (bp ? "1" : "0") + "@" + (chronic ? "0" : "1") + "@" + (bp ? "утро" : " ") + "@" +
                             (bp ? "вечер" : " ") + "@0@0@0@0@0@0@ ";
    // Line 15: diet variant and table, temperature, pressure, pulse.
    static const int kTables[] = {10, 2, 3, 1, 1};
    // Variant 0 has ten tables and the others 2, 3, 1 and 1, so the table is drawn below the count
    // of its variant, or is -1 for none.
    const int variant = e.Chance(75) ? 0 : e.Range(1, 4);
    const int table = e.Chance(80) ? e.Range(0, kTables[variant] - 1) : -1;
    // The lower pressure is taken from this one, 35 to 50 less, so 120 goes with 70 to 85 and the
    // pair stays plausible.
    const int upper = chronic ? e.Range(120, 170) : e.Range(110, 135);
    std::string dietLine = std::to_string(variant) + "@" + std::to_string(table) + "@" +
                           (chronic ? "36,6" : "37," + std::to_string(e.Range(0, 9))) + "@" + std::to_string(upper) +
                           "@" + std::to_string(upper - e.Range(35, 50)) + "@" + std::to_string(e.Range(60, 96)) + "@ ";

    std::string analyses, medicines, studies, specialists;
    // The count is drawn once in the loop's head. The offset by i with the remainder keeps the
    // index within the seven analyses; the same one may come twice.
    for (int i = 0, n = e.Chance(45) ? e.Range(1, 2) : 0; i < n; ++i) analyses += std::string(kAnalyses[(i + e.Range(0, 6)) % 7]) + "@";
    analyses += " ";
    for (int i = 0, n = e.Range(0, 3); i < n; ++i) {
        const Medicine& m = e.Pick(kMedicines);
        medicines += std::string(m.name) + "@" + m.dose + "@" + m.times + "@^";
    }
    medicines += " ";
    if (e.Chance(20)) studies += std::string(e.Pick(kStudies)) + "@";
    studies += " ";
    if (e.Chance(15)) {
        const int a = e.Range(0, static_cast<int>(in.specialists.size()) - 1);
        const int b = e.Range(0, static_cast<int>(in.specialists.size()) - 1);
        // Indices into the installation's list, the smaller first; when both draws agree it is
        // named once.
        specialists = std::to_string(std::min(a, b)) + "^";
        if (a != b) specialists += std::to_string(std::max(a, b)) + "^";
    }

    // In steps of five minutes: 96 to 216 give a start from 8:00 to 18:00, and the visit lasts 10
    // to 30 minutes.
    const int startTime = e.Range(8 * 12, 18 * 12) * 5;
    const int endTime = startTime + e.Range(2, 6) * 5;
    const bool next = e.Chance(chronic ? 75 : 50);
    // The appointment may lie after the card's last day, as a real one would.
    const std::string nextVisit = next ? ShortDate(AddDays(day, e.Range(5, 30))) : kNoDate;

    std::string prescriptions, concomitant;
    // Subsidised prescriptions need both the benefit and a chronic disease.
    if (p.privileged && chronic && e.Chance(60))
        prescriptions = "78-" + Two(day.y % 100) + "&" + Digits(e, 6) + "&" + e.Pick(kMedicines).name + "&" +
                        std::to_string(e.Range(1, 3)) + "&@";
    // The other diseases are told from the visit's own by address, so the main diagnosis is not
    // repeated as a concomitant one.
    for (const Disease* other : p.chronic)
        if (other != &d && e.Chance(50)) concomitant += std::string(other->code) + "&" + other->name + "&@";

    // The chance is drawn first, and the pick only when it succeeds. The result is one entry with
    // its closing "&", or nothing.
    auto tick = [&](const std::vector<std::string>& items, int percent) {
        return e.Chance(percent) ? e.Pick(items) + "&" : std::string();
    };
    std::string homeReason = type == 1 ? std::string(e.Chance(90) ? kHomeVisitReasons[0] : kHomeVisitReasons[1]) + "&" : "";
    std::string kind = type == 3 ? "" : std::string(chronic ? kDiseaseKinds[1] : kDiseaseKinds[0]) + "&";

    Rec r;
    r << in.controlDoctor << in.control1 << in.control2 << "" << "" << "" << "";
    r << (std::string(d.anamnesis) + " ") << (std::string(d.complaints) + " ") << (std::string(d.objective) + " ")
      << "Органы дыхания без особенностей. Живот мягкий, безболезненный. " << "" << (std::string(d.name) + " ")
      << d.code << regimeLine << dietLine << analyses << medicines << studies << specialists << in.doctorLine
      << (e.Chance(2) ? "1" : "0") << (e.Chance(70) ? "1" : "0") << in.control2 << Time(startTime)
      << (std::string(d.recommendations) + " ") << kVisitKindsOfDiagnosis[e.Chance(80) ? 1 : e.Range(0, 2)]
      << Time(endTime) << nextVisit << prescriptions << (next ? "1" : "0") << concomitant
      << tick(in.manipulations, 15) << (chronic ? tick(in.observations, 40) : std::string())
      << (e.Chance(20) ? std::string(kActivities[e.Range(0, 1)]) + "&" : std::string())
      << (e.Chance(2) ? std::string(e.Pick(kAmbulanceCalls)) + "&" : std::string()) << homeReason << kind
      << tick(in.vaccinations, 3) << tick(in.procedures, 5) << (e.Chance(70) ? "1" : "0");
    return {r.Text(), nextVisit};
}

std::string ControlCard(const Person& p, Day day, Random& e, const Installed& in) {
    // PlanDocuments plans this card only for persons with a chronic disease; the fallback to the
    // first kChronic entry and the card's start keeps the function usable without one.
    const std::size_t k = p.chronic.empty() ? 0 : e.Next() % p.chronic.size();
    const Disease& d = p.chronic.empty() ? kChronic[0] : *p.chronic[k];
    const Day since = p.chronic.empty() ? p.start : p.chronicSince[k];
    std::string visits, activities;
    // Appointments may lie ahead; attendances and activities only up to the
    // district's last day.
    for (int i = 0, n = e.Range(1, 4); i < n; ++i) {
        // Appointments are about a quarter apart. The fourth lies 270 to 290 days after 15
        // January, so even that one stays within the year.
        const Day appointed = AddDays(Day{day.y, 1, 15}, i * 90 + e.Range(0, 20));
        // Attendance comes up to three days late, and it stays empty when it would fall after the
        // card's end.
        const Day attended = AddDays(appointed, e.Range(0, 3));
        visits += ShortDate(appointed) + "&" + (Serial(attended) <= Serial(p.end) ? ShortDate(attended) : "") + "&@";
    }
    const Day firstStart{day.y, 1, 10};
    // An activity lasts up to 21 days, so its start stops 21 days before the card's end. If that
    // leaves no room after 10 January, none is written and no count is drawn.
    const Day lastStart = Earlier(Day{day.y, 11, 30}, AddDays(p.end, -21));
    for (int i = 0, n = Serial(lastStart) >= Serial(firstStart) ? e.Range(0, 2) : 0; i < n; ++i) {
        const Day from = RandomDay(e, firstStart, lastStart);
        activities += ShortDate(from) + "&" + ShortDate(AddDays(from, e.Range(7, 21))) + "&" +
                      kControlActivities[e.Chance(70) ? 0 : e.Range(1, 6)] + "&@";
    }
    std::string concomitant, concomitantCode;
    if (p.chronic.size() > 1) {
        // The next disease in the list, going round to the first after the last, so it is never
        // the main one.
        const Disease& c = *p.chronic[(k + 1) % p.chronic.size()];
        concomitant = c.name;
        concomitantCode = c.code;
    }
    Rec r;
    r << ShortDate(since) << "0" << (e.Chance(70) ? "5.1 при обращении за лечением" : "5.2 при профосмотре") << "0"
      << ShortDate(since) << (p.died ? ShortDate(p.end) : kNoDate) << d.name << d.code << concomitant
      << concomitantCode << "" << (p.died ? "Смерть " : "") << visits << activities << in.doctor[0] << in.doctor[1]
      << in.doctor[2] << "Врач общей практики" << "1" << ShortDate(day);
    return r.Text();
}

std::string Talon(const Person& p, Day day, Random& e, const Installed& in) {
    // Type 0 makes it an ordinary visit's diagnosis. It comes from this document's own stream, so
    // it need not match a visit of the same day.
    const Disease& d = VisitDisease(p, 0, day, e);
    const int age = p.AgeOn(day);
    // Age decides first, then the pension, and the workplace only for those left.
    const char* status = age < 7 ? "дошкольник" : age < 18 ? "учащийся" : p.pensioner ? "пенсионер"
                         : p.workplace.empty() ? "неработающий" : "работающий";
    Rec r;
    r << p.patientCode << (age < 14 ? "Свидетельство о рождении" : "Паспорт") << p.passportSeries << p.passportNumber
      << status << "" << (p.disabled ? (p.disabilityGroup == "III" ? "III гр" : "II гр") : "I гр") << in.doctor[0]
      << in.doctor[1] << in.doctor[2] << "1001" << "0" << "" << "" << "" << "" << "ОМС"
      << (e.Chance(85) ? "поликлиника" : "на дому") << (e.Chance(85) ? "заболевание" : "профосмотр")
      << e.Pick(kTalonResults) << d.name << d.code << ("B01.047." + Two(e.Range(1, 9)))
      << (IsChronic(d) ? "хроническое" : "острое") << (IsChronic(d) ? "состоит" : "снят по выздоровлению") << "0"
      << "промышленная" << "0" << "" << "" << "" << "острое" << "состоит" << "" << (e.Chance(80) ? "закрыт" : "открыт")
      << "заболевание" << "Мужской" << "" << "" << (p.rural ? "Села" : "Города") << ShortDate(day);
    // Seven empty lines after the date, and then the closing flag on its fixed line.
    r.Repeat("", 7) << "0";
    return r.Text();
}

std::string RegionalTalon(const Person& p, Day day, Random& e, const Installed& in) {
    const Disease& d = VisitDisease(p, 0, day, e);
    const bool chronic = IsChronic(d);
    // The disease is a single line whose parts end in "&"; the empty parts are kept, because the
    // parts are counted too.
    const std::string disease = std::string(d.code) + "&" + d.name + "&1001&" + (chronic ? "хроническое" : "острое") +
                                "&" + (chronic ? "состоит" : "") + "&&нет&нет&" + (chronic ? "нет" : "да") + "&" +
                                (chronic ? "" : "заболевание") + "&@";
    const std::string service = ShortDate(day) + "&Прием врача общей практики&1001&" + Digits(e, 4) + "&@";
    Rec r;
    r << std::to_string(e.Range(1, 9999)) << ShortDate(day) << (p.rural ? "Села" : "Города") << "Ленинградская область"
      << "нет" << p.policySeries << ShortDate(p.start) << kNoDate
      << (p.AgeOn(day) < 14 ? "Свидетельство о рождении" : "Паспорт") << p.passportSeries << p.passportNumber
      << p.benefitCategory << (p.disabled ? "подтверждена" : "снята") << std::to_string(chronic ? 3 : e.Range(1, 2))
      << disease << "0" << "промышленная" << (p.drinker ? "1" : "0") << "группа риска" << (p.smoker ? "1" : "0")
      << "группа риска" << "0" << "группа риска" << e.Pick(kRegionalReasons) << service << "ОМС" << "1" << "0" << "0"
      << (e.Chance(10) ? std::string(kVaccinationKinds[2]) + "&" + ShortDate(day) + "&грипп&@" : std::string())
      << ShortDate(Day{day.y, 2, 10}) << kNoDate << (e.Chance(80) ? "законченный" : "не законченный")
      << (chronic ? "улучшение" : "излечение") << "" << ShortDate(day) << in.doctor[0] << in.doctor[1]
      << in.doctor[2] << "да";
    r.Repeat("", 6) << "0";
    return r.Text();
}

std::string Direction(const Person& p, int type, Day day, Random& e, const Installed& in) {
    const Disease& d = VisitDisease(p, 0, day, e);
    // Types 11 to 13 use the entries 0 to 2 of the two direction tables; any other type would read
    // outside them.
    const auto& target = kTargetInstitutions[type - 11];
    Rec r;
    r << kDirectionKinds[type - 11] << std::to_string(day.d) << kMonthsGenitive[day.m - 1] << std::to_string(day.y)
      << "Городская поликлиника №1" << "г. Всеволожск, ул. Центральная, д. 1" << target[0] << target[1] << d.name
      << d.code << ("Для уточнения диагноза и решения вопроса о лечении. " + std::string(d.complaints) + " ")
      << in.doctor[0] << in.doctor[1] << in.doctor[2] << (e.Chance(50) ? "1" : "0") << "Фамилия" << "Имя"
      << "Отчество";
    return r.Text();
}

std::string MseReferral(const Person& p, Day day, Random& e, const Installed&) {
    // A disabled person may have no chronic disease, so the fallback is really used here; the date
    // then is the card's start.
    const Disease& d = p.chronic.empty() ? kChronic[0] : *p.chronic[0];
    const Day since = p.chronic.empty() ? p.start : p.chronicSince[0];
    // The start of the illness lies no later than 1 October, so with at most 40 days it ends by 10
    // November, in the same year.
    const Day ill = RandomDay(e, Day{day.y, 1, 10}, Earlier(day, Day{day.y, 10, 1}));
    Rec r;
    // The day, the month's name in the genitive and the year take a line each; the month table
    // counts from 0.
    r << std::to_string(day.d) << kMonthsGenitive[day.m - 1] << Two(day.y % 100)
      << (p.disabilityGroup == "III" ? "3" : p.disabilityGroup == "I" ? "1" : "2") << p.workplace << p.profession
      << p.position << std::to_string(since.d) << kMonthsGenitive[since.m - 1] << Two(since.y % 100)
      << (std::string(d.anamnesis) + " ") << "Без существенного эффекта. "
      << (ShortDate(ill) + "@" + ShortDate(AddDays(ill, e.Range(10, 40))) + "@" + d.name + "@^")
      << "Работа в обычных условиях. " << (std::string(d.objective) + " ") << "Без патологии. "
      << "Показатели в пределах возрастной нормы. " << "ЭКГ, УЗИ. " << (std::string(d.name) + " ") << "" << ""
      << "Умеренные нарушения функций. " << "Ограничение способности к трудовой деятельности I степени. "
      << e.Pick(kMseGrounds) << "Председатель К.К." << "Заместитель З.З." << "Заведующий О.О." << "Лечащий Л.Л."
      << d.code << "" << "";
    return r.Text();
}

std::string MseNotice(const Person& p, Day day, Random& e, const Installed&) {
    // The same choice as in MseReferral, so that the notice and the referral before it name one
    // disease.
    const Disease& d = p.chronic.empty() ? kChronic[0] : *p.chronic[0];
    Rec r;
    r << ShortDate(day) << std::to_string(e.Range(100, 999)) << "Руководителев" << "Руслан" << "Русланович"
      << std::to_string(day.d) << kMonthsGenitive[day.m - 1] << std::to_string(day.y) << (std::string(d.name) + " ")
      << d.code << "Умеренные нарушения функций. " << "I степень. "
      << ("Установлена " + (p.disabilityGroup.empty() ? std::string("III") : p.disabilityGroup) + " группа инвалидности. ")
      << "Трудоустройство с облегченными условиями. " << "Диспансерное наблюдение, санаторное лечение. ";
    return r.Text();
}

std::string DispensaryEpicrisis(const Person& p, Day day, Random& e, const Installed& in) {
    const Disease& d = p.chronic.empty() ? kChronic[0] : *p.chronic[0];
    std::string medicines;
    for (int i = 0, n = e.Range(1, 3); i < n; ++i) medicines += std::string(e.Pick(kMedicines).name) + "@";
    Rec r;
    // The first two chronic diseases are the main and the concomitant one. In the lines after them
    // a "1" or "0" tells whether the text below it is filled.
    r << d.code << d.name << (p.chronic.size() > 1 ? p.chronic[1]->code : "")
      << (p.chronic.size() > 1 ? p.chronic[1]->name : "") << "1" << (std::string(d.anamnesis) + " ") << "1"
      << (std::string(d.complaints) + " ") << "1" << (std::string(d.objective) + " ") << "0" << "" << "0" << ""
      << "1" << "Общий анализ крови, ЭКГ. " << "1" << "Осмотр 4 раза в год. " << "1" << "0"
      << (e.Chance(30) ? "1" : "0") << medicines << "1" << "Биохимический анализ крови раз в полгода. " << "0" << ""
      << ShortDate(day) << in.doctor[0] << in.doctor[1] << in.doctor[2];
    r.Repeat("", 8) << "0";
    return r.Text();
}

std::string YearEpicrisis(const Person& p, Day day, Random& e, const Installed& in) {
    // Planned for December only, so the consultation below has a valid span from 10 January to
    // that day.
    const Disease& d = p.chronic.empty() ? kChronic[0] : *p.chronic[0];
    std::string consultations;
    if (e.Chance(60))
        consultations = ShortDate(RandomDay(e, Day{day.y, 1, 10}, day)) + "&" + e.Pick(in.specialists) +
                        "&Районная больница&@";
    Rec r;
    r << d.code << d.name << (p.chronic.size() > 1 ? p.chronic[1]->code : "")
      << (p.chronic.size() > 1 ? p.chronic[1]->name : "") << "1" << "ЭКГ, общий анализ крови. " << "0" << "" << "1"
      << "Амбулаторное, поддерживающая терапия. " << "0" << "" << (e.Chance(20) ? "1" : "0") << ""
      << "0" << "" << "0" << "" << "1" << "Состояние стабильное, обострений не было. " << consultations
      << ShortDate(day) << in.doctor[0] << in.doctor[1] << in.doctor[2]
      << ShortDate(p.chronic.empty() ? p.start : p.chronicSince[0]);
    r.Repeat("", 8) << "0";
    return r.Text();
}

std::string DischargePage(const Person& p, int type, Day day) {
    Rec r;
    // The style sheet is named without a folder: WriteCard puts main.css and the pages side by
    // side in the type's folder.
    r << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;charset=windows-1251\">"
      << "<link rel=\"stylesheet\" href=\"main.css\" type=\"text/css\"></head><body>"
      << (type == 16 ? "<h1>Выписка из истории болезни</h1>" : "<h1>Выписной эпикриз</h1>")
      << ("<p>" + p.NameLine() + ShortDate(p.birth) + "</p>")
      << ("<p>Находился на лечении в Районной больнице до " + ShortDate(day) + ".</p>") << "</body></html>";
    return r.Text();
}

// ---- one card's plan ---------------------------------------------------------

struct YearDocs {
    int year = 0;
    // One list of days per type, sorted before use; the position of a day in its list becomes the
    // number of the document's folder.
    std::array<std::vector<Day>, kTypes> days;
};

void Add(YearDocs& y, int type, Day day) { y.days[type].push_back(day); }

std::vector<YearDocs> PlanDocuments(const Person& p, std::uint64_t seed, int firstYear) {
    std::vector<YearDocs> years;
    // A card in the box has no documents. WriteCard takes the empty plan as a sign to write no
    // index files.
    if (p.registry == rgBox) return years;
    Random r(Seed(seed, static_cast<std::uint64_t>(p.id), 2));
    const bool dispensary = !p.chronic.empty();
    for (int year = std::max(p.start.y, firstYear); year <= p.end.y; ++year) {
        // A year is cut to the part the card covers, so the first and last years get fewer visits
        // and no document falls outside the card.
        const Day from = Later(p.start, Day{year, 1, 1});
        const Day to = Earlier(p.end, Day{year, 12, 31});
        const long span = Serial(to) - Serial(from) + 1;
        if (span <= 0) continue;
        YearDocs y;
        y.year = year;
        // The yearly number is scaled to the days covered, and 182 rounds to the nearest: 10
        // visits a year over 73 days give (730 + 182) / 365 = 2. The loop makes at least one.
        const int visits = static_cast<int>((r.Range(5, 15) * span + 182) / 365);
        const int age = p.AgeOn(to);
        for (int i = 0; i < std::max(visits, 1); ++i) {
            const Day day = RandomDay(r, from, to);
            bool observed = false;
            // A dispensary visit is possible only once some disease has been taken on by that very
            // day.
            for (const Day& since : p.chronicSince) observed = observed || Serial(since) <= Serial(day);
            const int roll = r.Range(0, 99);
            int type = 0;
            // Of 100 rolls, 0 to 21 give a dispensary visit if observed and otherwise an ordinary
            // one; 22 to 31 a home visit, from the age of 75 up to 51; 90 to 99 a check-up; the
            // rest are ordinary.
            if (observed && roll < 22) type = 2;
            else if (roll >= 22 && roll < 22 + (age >= 75 ? 30 : 10)) type = 1;
            else if (roll >= 90) type = 3;
            Add(y, type, day);
        }
        // The chance is drawn at each call and the day only on success, so the order of the calls
        // below is part of what the seed produces.
        auto some = [&](int type, int percent) {
            if (r.Chance(percent)) Add(y, type, RandomDay(r, from, to));
        };
        some(9, 25);
        // A separate draw, which lets a few years have two documents of this type.
        some(9, 5);
        some(10, 20);
        some(11, 4);
        some(12, 6);
        some(13, 10);
        some(4, 3);
        some(5, 1);
        some(16, 3);
        some(17, 2);
        if (p.disabled && Serial(p.disabilityDate) >= Serial(from) && Serial(p.disabilityDate) <= Serial(to)) {
            // The referral comes 20 to 40 days before the disability. If that falls before the
            // covered part of the year, both papers are left out, so a notice does not appear
            // without its referral.
            const Day referral = AddDays(p.disabilityDate, -r.Range(20, 40));
            if (Serial(referral) >= Serial(from)) {
                Add(y, 6, referral);
                Add(y, 7, p.disabilityDate);
            }
        } else if (p.disabled && Serial(p.disabilityDate) < Serial(from) && r.Chance(30)) {
            // In later years a disabled person is sometimes examined again; the notice follows
            // after 14 to 40 days, but not after the covered days.
            const Day referral = RandomDay(r, from, to);
            Add(y, 6, referral);
            Add(y, 7, Earlier(AddDays(referral, r.Range(14, 40)), to));
        }
        if (dispensary) {
            // One epicrisis for each disease, on the day it was taken on.
            for (const Day& since : p.chronicSince)
                if (since.y == year) Add(y, 14, since);
            // The list is not in order of time, so the earliest day has to be searched for.
            Day observedFrom = p.chronicSince[0];
            for (const Day& since : p.chronicSince) observedFrom = Earlier(observedFrom, since);
            if (Serial(observedFrom) <= Serial(to)) {
                // One control card a year, from the start of observation or of the covered days,
                // whichever is later.
                Add(y, 8, Later(observedFrom, from));
                // The yearly epicrisis needs a year covered to its last day; a card that ends
                // earlier has none for it.
                if (r.Chance(70) && to.m == 12 && to.d == 31) Add(y, 15, Day{year, 12, r.Range(1, 28)});
            }
        }
        // After sorting, the folder numbers follow the dates, and so do the lines of the index
        // files.
        for (auto& days : y.days)
            std::sort(days.begin(), days.end(), [](Day a, Day b) { return Serial(a) < Serial(b); });
        years.push_back(std::move(y));
    }
    return years;
}

// The operations WriteRegisters wrote, for the inpatient case around the first.
struct Operations {
    // planned runs in step with days. They stay in the order drawn, so "first" means the first one
    // written, not the earliest.
    std::vector<Day> days;
    std::vector<bool> planned;
};

// Studies and vaccinations of the card, and operations for a few.
Operations WriteRegisters(const std::string& folder, const Person& p, std::uint64_t seed, Writer& w) {
    Operations written;
    if (p.registry == rgBox) return written;
    // Its own stream keeps these files independent of the plan of documents.
    Random r(Seed(seed, static_cast<std::uint64_t>(p.id), 3));
    // The index is the number in the file name, ii_8_.txt for studies[8]; each gets one date per
    // line, year after year.
    std::array<std::string, 13> studies;
    // Three files in step: line n of them holds the date, the kind and the disease of the same
    // vaccination, so each vaccination has to add a line to all three.
    Rec im1, im2, im3;
    bool vaccinated = false;
    // Drawn once for the card: a person has the flu vaccination every year that allows it, or not
    // at all.
    const bool flu = r.Chance(30);
    for (int year = p.start.y; year <= p.end.y; ++year) {
        const Day from = Later(p.start, Day{year, 1, 1});
        const Day to = Earlier(p.end, Day{year, 12, 31});
        if (Serial(to) < Serial(from)) continue;
        if (p.AgeOn(to) >= 15 && r.Chance(60)) studies[8] += ShortDate(RandomDay(r, from, to)) + "\r\n";
        if (!p.chronic.empty() && r.Chance(70)) studies[7] += ShortDate(RandomDay(r, from, to)) + "\r\n";
        if (r.Chance(12)) studies[5] += ShortDate(RandomDay(r, from, to)) + "\r\n";
        if (r.Chance(4)) studies[4] += ShortDate(RandomDay(r, from, to)) + "\r\n";
        // October has to lie within the covered part of the year, and the day is kept from passing
        // the card's end in that month.
        if (flu && to.m >= 10 && from.m <= 10) {
            im1 << ShortDate(Day{year, 10, r.Range(1, std::min(31, to.m == 10 ? to.d : 31))});
            im2 << kVaccinationKinds[0];
            im3 << "грипп";
            vaccinated = true;
        }
        // Every tenth year of life: someone born in 1984 comes in 2004, 2014 and 2024, if an adult
        // by then.
        if (year % 10 == p.birth.y % 10 && p.AgeOn(to) >= 18) {
            const Day day = RandomDay(r, from, to);
            for (const char* disease : {"дифтирия", "столбняк"}) {
                im1 << ShortDate(day);
                im2 << kVaccinationKinds[2];
                im3 << disease;
            }
            vaccinated = true;
        }
    }
    // Only studies that took place have a file, while the three vaccination files come together or
    // not at all.
    for (int k = 0; k < 13; ++k)
        if (!studies[k].empty()) w.File(folder + "/ii_" + std::to_string(k) + "_.txt", studies[k]);
    if (vaccinated) {
        w.File(folder + "/im_1.txt", im1.Text());
        w.File(folder + "/im_2.txt", im2.Text());
        w.File(folder + "/im_3.txt", im3.Text());
    }
    // About three cards in a hundred go on, and nobody under 16. All others leave the four
    // operation files unwritten, which WriteSurgicalCase depends on.
    if (!r.Chance(3) || p.AgeOn(p.end) < 16) return written;
    std::string op, epi, real, expected;
    for (int i = 0, n = r.Range(1, 2); i < n; ++i) {
        const Day day = RandomDay(r, p.start, p.end);
        const auto& what = kOperations[r.Next() % std::size(kOperations)];
        const std::string surgeon = "Хирургов Х.Х.%" + std::string(r.Chance(30) ? "Резников Р.Р.%" : "");
        // The start is from 9:00 to 15:00 and the finish from 15:05 to 18:20, so any pair is in
        // order. Within the surgeon field "%" ends each name.
        const std::string start = Time(r.Range(108, 180) * 5), finish = Time(r.Range(181, 220) * 5);
        const std::string category = std::to_string(r.Range(0, 3));
        const bool planned = r.Chance(70);
        // Each turn of the loop adds one line to each of the four texts, so line n in all of them
        // is the same operation.
        op += Join({ShortDate(day), what[0], "", "K35.8", "Острый аппендицит", "K35.8", "Острый аппендицит",
                    "Эндотрахеальный наркоз ", "Стандартный ", std::string(what[1]) + " ", "", "Препарат направлен на гистологию ",
                    "", p.blood, p.rhesus, surgeon, "Ассистентов А.А.%", "Наркозов Н.Н.%", "Сестрина С.С.%", start,
                    finish, category, planned ? "Плановая" : "Экстренная", "0", ""},
                   "^") +
              "\r\n";
        // Kept with its urgency so that the hospital stay can be laid around it.
        written.days.push_back(day);
        written.planned.push_back(planned);
        std::vector<std::string> e = {"Острый аппендицит", "K35.8", "", "", "", "Клинически ", "УЗИ "};
        // Fifteen fields of which only the third has text; the empty ones hold the places of those
        // after them.
        for (int k = 0; k < 15; ++k) e.push_back(k == 2 ? "Признаки воспаления " : "");
        e.insert(e.end(), {"проведенна", "полученно", "Показано ", "Аппендэктомия ", "Нет ", "Общая ", "",
                           p.blood, p.rhesus, ShortDate(AddDays(day, -1)), "Заведующий", "Отделения", "Хирургович",
                           "Хирургов", "Хирург", "Хирургович"});
        epi += Join(e, "^") + "\r\n";
        real += Join({"0", kNoDate, "0", "ожидаемые", "0", "", "0", "", "0", "гнойное", "", "", "0", "0", "",
                      "Хирургов", "Хирург", "Хирургович", ShortDate(AddDays(day, 7)), "", "0", ""},
                     "^") +
                "\r\n";
        expected += Join({"0", "0", "0", "", "0", "", "0", "гнойное", "", "", "0", "0", "", "", "0", ""}, "^") + "\r\n";
    }
    w.File(folder + "/operation.txt", op);
    w.File(folder + "/epi_operation.txt", epi);
    w.File(folder + "/oslog_all.txt", real);
    w.File(folder + "/oslog_epi_all_hy.txt", expected);
    return written;
}

// ---- the inpatient case history ---------------------------------------------

// A stay in hospital and its final diagnosis; the case history's files are
// written from it.
struct Stay {
    // Filled and taken apart by position, in two callers and in WriteCaseHistory, so a changed
    // order here has to be followed in all three.
    Day admission, discharge;
    int bedDays;
    bool emergency, died, operated;
    std::string finalCode, finalText;
};

// Declared ahead because WriteInpatientCase calls both before they are defined.
void WriteCaseHistory(const std::string& folder, const Person& p, Random& r, const Stay& stay, const Installed& in,
                      Writer& w);
void WriteSurgicalCase(const std::string& folder, const Person& p, std::uint64_t seed, const Installed& in, Writer& w);

// The last stay in hospital that the card knows of: around its first
// operation, or the one its latest discharge paper ends. The case files
// arrive with the case history (no part of the system writes them); they
// come from a stream of their own, so the card's other files stay as they are.
// A card with neither may have a stay in the surgical ward instead.
void WriteInpatientCase(const std::string& folder, const Person& p, std::uint64_t seed, const Operations& ops,
                        const std::vector<YearDocs>& years, const Installed& in, Writer& w) {
    if (p.registry == rgBox) return;
    Random r(Seed(seed, static_cast<std::uint64_t>(p.id), 4));
    // Year 0 means no paper has been found; the loops then keep the latest day of types 16 and 17.
    Day paper{0, 0, 0};
    for (const YearDocs& y : years)
        for (int t : {16, 17})
            for (const Day& d : y.days[static_cast<size_t>(t)])
                if (paper.y == 0 || Serial(d) > Serial(paper)) paper = d;
    const bool operated = !ops.days.empty();
    // A card with an operation stays here without a draw; one with only a paper stays in 40 of 100
    // cases. The rest go to the surgical case, which is open to them because WriteRegisters wrote
    // them no operation files.
    if (!operated && (paper.y == 0 || !r.Chance(40))) {
        WriteSurgicalCase(folder, p, seed, in, w);
        return;
    }

    const int bedDays = r.Range(3, 21);
    Day admission, discharge;
    if (operated) {
        // Admission is at most three days before the operation and the stay at least three days,
        // so the operation falls within it.
        admission = AddDays(ops.days[0], -r.Range(0, 3));
        discharge = AddDays(admission, bedDays);
    } else {
        discharge = paper;
        // Here the paper's day is the fixed point, and the admission is counted back from it.
        admission = AddDays(discharge, -bedDays);
    }
    // The urgency follows the operation already on file, so the two records agree.
    const bool emergency = operated ? !ops.planned[0] : r.Chance(35);
    const bool died = p.died && p.registry == rgArchive && r.Chance(30);
    // The operations WriteRegisters writes are all for appendicitis.
    std::string finalCode = "K35.8", finalText = "Острый аппендицит";
    if (!operated) {
        // A chronic disease in 60 of 100 cases if there is one, otherwise any code that suits the
        // patient's age on admission.
        const Disease& d = !p.chronic.empty() && r.Chance(60) ? *r.Pick(p.chronic) : AnyDisease(p, admission, r);
        finalCode = d.code;
        finalText = d.name;
    }
    WriteCaseHistory(folder, p, r, {admission, discharge, bedDays, emergency, died, operated, finalCode, finalText}, in,
                     w);
}

void WriteCaseHistory(const std::string& folder, const Person& p, Random& r, const Stay& stay, const Installed& in,
                      Writer& w) {
    // Names the members of Stay by position. They refer into the caller's object, which lives
    // until this call returns.
    const auto& [admission, discharge, bedDays, emergency, died, operated, finalCode, finalText] = stay;
    // The diagnoses are made backwards from the final one. The clinical one differs in about 15 of
    // 100 cases and the admission one departs from the clinical in 20, so in roughly two thirds
    // all three agree.
    std::string clinicalCode = finalCode, clinicalText = finalText;
    if (r.Chance(15)) {
        const Disease& other = AnyDisease(p, admission, r);
        clinicalCode = other.code;
        clinicalText = other.name;
    }
    std::string admissionCode = clinicalCode, admissionText = clinicalText;
    if (r.Chance(20)) {
        const Disease& other = r.Pick(kAcute);
        admissionCode = other.code;
        admissionText = other.name;
    }

    static const char* const kResults[] = {"Выписан с выздоровлением", "Выписан с улучшением", "Выписан без перемен",
                                           "Выписан с ухудшением", "Переведен в другое учреждение"};
    // Of 100 rolls 45 mean recovery, 40 improvement, 8 no change, 4 worsening and 3 a transfer.
    // The roll is drawn for the dead as well, so the draws after it stay the same.
    const int roll = r.Range(0, 99);
    const std::string result = died ? "Умер на отделении" : kResults[roll < 45 ? 0 : roll < 85 ? 1 : roll < 93 ? 2 : roll < 97 ? 3 : 4];

    // Lines are set by number and the others stay empty. The number of the case is the id plus
    // 1000 with the year of admission: id 27 in 2023 gives "1027/23".
    std::vector<std::string> card(40);
    card[11] = std::to_string(1000 + p.id) + "/" + Two(admission.y % 100);
    card[12] = std::to_string(bedDays);
    card[13] = ShortDate(admission);
    card[25] = p.surname;
    card[26] = p.name;
    card[27] = p.patronymic;
    card[29] = ShortDate(p.birth);
    card[34] = emergency ? std::to_string(r.Range(1, 72)) : "";
    card[36] = emergency ? "Доставлен в стационар по экстренным показаниям" : "Госпитализирован в плановом порядке";
    Rec medcart;
    for (const std::string& line : card) medcart << line;
    w.File(folder + "/medcart.txt", medcart.Text());
    std::vector<std::string> supplement(10);
    supplement[6] = result;
    Rec medcart1;
    for (const std::string& line : supplement) medcart1 << line;
    w.File(folder + "/medcart1.txt", medcart1.Text());
    // Two files of one form: the clinical diagnosis is dated the day after admission, the final
    // one the day of discharge.
    for (const auto& [file, day, code, text] : {std::tuple{"/kekd.txt", AddDays(admission, 1), clinicalCode, clinicalText},
                                                std::tuple{"/kekv.txt", discharge, finalCode, finalText}}) {
        std::vector<std::string> lines(10);
        lines[0] = ShortDate(day);
        lines[6] = text;
        lines[7] = code;
        Rec rec;
        for (const std::string& line : lines) rec << line;
        w.File(folder + file, rec.Text());
    }
    std::vector<std::string> specialist(110);
    specialist[0] = ShortDate(admission);
    specialist[106] = admissionText;
    specialist[107] = admissionCode;
    w.File(folder + "/specialist.txt", Join(specialist, "^") + "\r\n");
    if (died || r.Chance(10)) {
        std::vector<std::string> consilium(24);
        consilium[0] = "1";
        consilium[1] = ShortDate(AddDays(admission, r.Range(0, bedDays)));
        consilium[22] = died || r.Chance(30) ? "Летальный исход" : "нет";
        w.File(folder + "/consillium.txt", Join(consilium, "^") + "\r\n");
    }
    // Older case histories keep the outcome record of 20 fields.
    std::vector<std::string> outcome(r.Chance(50) ? 20 : 24);
    // Half the cases get each length. Fields 20 to 23 exist only in the longer record, so they are
    // set behind the size test.
    outcome[0] = ShortDate(discharge);
    // Applies to persons who died, but not in this stay.
    outcome[3] = p.died && !died && r.Chance(20) ? "после выписки" : "нет";
    if (outcome.size() == 24) {
        outcome[20] = died ? "Умер" : "Живой";
        outcome[21] = ShortDate(discharge);
        outcome[22] = "Не проводилось";
        outcome[23] = "0";
    }
    w.File(folder + "/ik_hy.txt", Join(outcome, "^") + "\r\nИндикаторы качества\r\n");
    if (operated || r.Chance(50)) w.File(folder + "/epi_hy.txt", "Предоперационный эпикриз\r\n");

    // The diary: an entry every day or two of the stay.
    w.Dir(folder + "/0");
    // At least two entries, even for a stay of three days.
    const int entries = std::max(2, bedDays / 2);
    for (int k = 0; k < entries; ++k) {
        std::vector<std::string> d(22);
        // Spreads the entries evenly: seven days give three entries, on days 0, 2 and 4. The last
        // one stays before the discharge, because k is below entries.
        d[0] = ShortDate(AddDays(admission, k * bedDays / entries));
        d[11] = r.Chance(died ? 60 : 5) ? "Состояние тяжелое, " + std::string(r.Chance(50) ? "динамика отрицательная" : "без динамики") : "";
        for (int i = 0, n = r.Range(0, 2); i < n; ++i) d[16] += std::string(r.Pick(kAnalyses)) + "@";
        for (int i = 0, n = r.Range(0, 3); i < n; ++i) {
            const Medicine& m = r.Pick(kMedicines);
            d[17] += std::string(m.name) + "@" + m.dose + "@" + m.times + "@^";
        }
        if (r.Chance(30)) d[18] = std::string(r.Pick(kStudies)) + "@";
        if (r.Chance(15)) d[19] = std::to_string(r.Range(0, static_cast<int>(in.specialists.size()) - 1)) + "^";
        Rec rec;
        for (const std::string& line : d) rec << line;
        // Three digits, counted from 1: 001, 010, 100, so that the names sort in the order of
        // time.
        const std::string entry = folder + "/0/" + (k < 9 ? "00" : k < 99 ? "0" : "") + std::to_string(k + 1);
        w.Dir(entry);
        w.File(entry + "/d.txt", rec.Text());
    }
}

// The real complications of an operation (oslog_all.txt) and those expected
// before it (oslog_epi_all_hy.txt), one type of each at most.
struct Complications {
    // One finished line each, with its line end, to be appended to the two files.
    std::string real, expected;
    bool happened = false, suppuration = false;
    // Has a meaning only when happened is true.
    Day on;
};

Complications OperationComplications(const Person& p, Day day, bool emergency, Random& r) {
    Complications c;
    const int age = p.AgeOn(day);
    // Expected: a thromboembolism in the elderly, a suppuration after an
    // emergency, a pneumonia now and then.
    int expectedType = -1;
    // From the age of 60 a complication is expected in 45 of 100 cases, otherwise in 20; -1 stays
    // for none.
    if (r.Chance(age >= 60 ? 45 : 20)) expectedType = age >= 60 ? (r.Chance(60) ? 3 : 2) : emergency ? 0 : 2;
    int realType = -1;
    if (r.Chance(emergency ? 20 : 8)) {
        // Half of the real complications are the expected one, if any was expected. The others are
        // a suppuration in 40 of 100 cases, else one of the types 1 to 5.
        realType = expectedType >= 0 && r.Chance(50) ? expectedType : r.Range(0, 99) < 40 ? 0 : r.Range(1, 5);
        c.happened = true;
        c.suppuration = realType == 0;
        c.on = AddDays(day, r.Range(1, 7));
    }
    // Fields by type: 0 suppuration, 1 urinary tract, 2 broncho-pulmonary,
    // 3 thromboembolism, 4 cardiovascular, 5 other.
    std::vector<std::string> x = {c.happened ? "1" : "0", c.happened ? ShortDate(c.on) : kNoDate,
                                  realType == 0 ? "1" : "0", realType >= 0 && realType == expectedType ? "ожидаемые"
                                                                                                        : "не ожидаемые",
                                  "0", "", "0", "", "0", "", "", "", "0", "0", "", "Хирургов", "Хирург", "Хирургович",
                                  ShortDate(AddDays(day, 7)), "", "0", ""};
    // The expected line has 16 fields against 22 in the real one: it lacks the date, the
    // expectation, the surgeon's name in three parts and the later date.
    std::vector<std::string> y = {expectedType >= 0 ? "1" : "0", expectedType == 0 ? "1" : "0", "0", "", "0", "", "0", "",
                                  "", "", "0", "0", "", "", "0", ""};
    auto put = [&](std::vector<std::string>& line, int type, bool real) {
        // Up to field 13 the places differ by two, so the suppuration mark is field 4 in one and 2
        // in the other. Behind the four surgeon and date fields they differ by six, 19 against 13,
        // and types 4 and 5 name both places outright.
        const int shift = real ? 0 : 2;  // the expected line lacks the date and the expectation
        switch (type) {
            case 0:
                line[static_cast<size_t>(4 - shift)] = "1";
                // Two further marks of a suppuration may come on top of the first, and the nature
                // of the discharge is named only with the second.
                if (r.Chance(60)) line[static_cast<size_t>(6 - shift)] = "1";
                if (r.Chance(50)) {
                    line[static_cast<size_t>(8 - shift)] = "1";
                    line[static_cast<size_t>(9 - shift)] = r.Chance(70) ? "гнойное" : "серозное";
                }
                break;
            case 1: line[static_cast<size_t>(10 - shift)] = "задержка мочи@"; break;
            case 2: line[static_cast<size_t>(11 - shift)] = r.Chance(80) ? "пневмония@" : "бронхит@"; break;
            // One of two places, so that only one form is marked.
            case 3: line[static_cast<size_t>(r.Chance(70) ? 13 - shift : 12 - shift)] = "1"; break;
            case 4: line[static_cast<size_t>(real ? 19 : 13)] = "острый инфаркт миокарда@"; break;
            default:
                line[static_cast<size_t>(real ? 20 : 14)] = "1";
                line[static_cast<size_t>(real ? 21 : 15)] = "Парез кишечника";
        }
    };
    // A type of -1 must not reach put, where the default branch would enter it as type 5.
    if (realType >= 0) put(x, realType, true);
    if (expectedType >= 0) put(y, expectedType, false);
    c.real = Join(x, "^") + "\r\n";
    c.expected = Join(y, "^") + "\r\n";
    return c;
}

// A stay in the surgical ward for a card that has no case history else:
// an operation with its four files (empty when the patient was treated
// without one) and the case history around it. It draws from a stream of
// its own and writes only files the card had not, so a district written
// before keeps every file it had.
void WriteSurgicalCase(const std::string& folder, const Person& p, std::uint64_t seed, const Installed& in, Writer& w) {
    Random r(Seed(seed, static_cast<std::uint64_t>(p.id), 5));
    // The first draw decides, so most cards stop here and no file is written for them.
    if (!r.Chance(19)) return;
    // No one younger than three, and the discharge not after the card's end.
    const Day from = Later(p.start, Day{p.birth.y + 3, p.birth.m, std::min(p.birth.d, 28)});
    // A stay ends at most 21 days after the operation day, so 25 days before the card's end leave
    // room for the discharge.
    const Day to = AddDays(p.end, -25);
    if (Serial(to) < Serial(from)) return;
    const Day day = RandomDay(r, from, to);
    const bool child = p.AgeOn(day) < 18;
    // Half of the children are dropped, which leaves mostly adults in the ward.
    if (child && r.Chance(50)) return;
    // A child may get only the diseases marked for children, so the table needs at least one of
    // them for the pick below.
    std::vector<const SurgicalDisease*> suitable;
    for (const SurgicalDisease& d : kSurgicalDiseases)
        if (d.child || !child) suitable.push_back(&d);
    const SurgicalDisease& disease = *r.Pick(suitable);
    const bool emergency = disease.emergency;
    // Planned patients come for the operation and always have it; of the emergencies about 15 in
    // 100 are treated without.
    const bool operated = !emergency || r.Chance(85);
    // The shortest stays, four and three days, still reach the operation day, which comes at most
    // one or three days after admission.
    const int bedDays = emergency ? r.Range(4, 21) : r.Range(3, 14);
    const Day admission = AddDays(day, emergency ? -r.Range(0, 1) : -r.Range(1, 3));
    const Day discharge = AddDays(admission, bedDays);
    const bool died = p.died && p.registry == rgArchive && r.Chance(emergency ? 25 : 5);

    std::string op, epi, real, expected;
    // Adds one operation, a line to each of the four texts, and returns its complications so that
    // the caller can decide on a second one. The shared stream means an operation more shifts the
    // later draws of this case only.
    auto add = [&](Day on, const char* name, const char* description, bool planned) {
        std::string surgeons = std::string(r.Pick(kSurgeons)) + "%";
        if (r.Chance(30)) surgeons += std::string(r.Pick(kSurgeons)) + "%";
        // Kept in a variable because the finish, 30 to 150 minutes later, is counted from it.
        const int start = r.Range(108, 180) * 5;
        op += Join({ShortDate(on), name, description, disease.name, disease.code, disease.name, disease.code,
                    r.Pick(kAnaesthesias), "Стандартный ",
                    "Операция выполнена по стандартной методике. Гемостаз. Рана ушита послойно. ", "",
                    r.Chance(60) ? "Препарат направлен на гистологию " : "", "", p.blood, p.rhesus, surgeons,
                    "Ассистентов А.А.%", "Наркозов Н.Н.%", "Сестрина С.С.%", Time(start), Time(start + r.Range(6, 30) * 5),
                    std::to_string(Serial(on) - Serial(admission)), planned ? "Плановая" : "Экстренная", "0", ""},
                   "^") +
              "\r\n";
        std::vector<std::string> e = {disease.name, disease.code, "", "", "", "Клинически ", "УЗИ "};
        for (int k = 0; k < 15; ++k) e.push_back(k == 2 ? "Признаки воспаления " : "");
        e.insert(e.end(), {"проведенна", "полученно", "Показано ", std::string(name) + " ", "Нет ", "Общая ", "",
                           p.blood, p.rhesus, ShortDate(AddDays(on, -1)), "Заведующий", "Отделения", "Хирургович",
                           "Хирургов", "Хирург", "Хирургович"});
        epi += Join(e, "^") + "\r\n";
        // An operation that was not planned counts as an emergency, with its higher risk.
        const Complications c = OperationComplications(p, on, !planned, r);
        real += c.real;
        expected += c.expected;
        return c;
    };
    if (operated) {
        // The complications of this first operation decide whether there is a second; those of the
        // second are written but lead to no third.
        const Complications first = add(day, disease.operation, disease.description, !emergency);
        // A suppurated wound is opened again, now and then.
        if (first.suppuration && r.Chance(40)) add(first.on, kWoundOperation, kWoundOperation, false);
    }
    // Written even when empty. That overwrites nothing, since this function is reached only for
    // cards without operations on file.
    w.File(folder + "/operation.txt", op);
    w.File(folder + "/epi_operation.txt", epi);
    w.File(folder + "/oslog_all.txt", real);
    w.File(folder + "/oslog_epi_all_hy.txt", expected);
    // Passes the same stream on, so the case history continues where the operations stopped
    // drawing.
    WriteCaseHistory(folder, p, r, {admission, discharge, bedDays, emergency, died, operated, disease.code, disease.name},
                     in, w);
}

struct CardResult {
    std::string line0, line3, line7, line8;  // of database.txt, for bpa.txt
    // entries counts documents of every type and finds the largest cards; visits counts types 0 to
    // 3 only.
    long long entries = 0, visits = 0;
};

// Writes one card folder (made anew; its parent must exist).
CardResult WriteCard(const std::string& folder, const Person& p, std::uint64_t seed, int firstYear,
                     const Installed& in, Writer& w) {
    // The folder comes first, since the Writer makes no parents.
    w.Dir(folder);
    w.File(folder + "/ambcart.txt", Medcart(p));
    w.File(folder + "/database.txt", Summary(p));
    w.File(folder + "/ambcart1.txt", DispensaryDiseases(p, in));
    w.File(folder + "/ambcart2.txt", StatExtra(p));
    // Has to run before the hospital case, which needs to know whether operations were written.
    const Operations operations = WriteRegisters(folder, p, seed, w);

    CardResult result;
    result.line0 = p.NameLine();
    result.line3 = result.line8 = NoZerosDate(p.start);
    result.line7 = p.cardNumber;

    const std::vector<YearDocs> years = PlanDocuments(p, seed, firstYear);
    // Line n of dates and line n of paths belong to one document. Years and days are visited in
    // order, so both lists run in order of time.
    std::array<std::string, kTypes> dates, paths;
    // The same pairing for the next appointments, which only types 0 to 3 have; visits without one
    // add no line.
    std::array<std::string, 4> nextDates, nextPaths;
    for (const YearDocs& y : years) {
        const std::string yearText = std::to_string(y.year);
        const std::string yearFolder = folder + "/" + yearText;
        w.Dir(yearFolder);
        for (int t = 0; t < kTypes; ++t) {
            const std::vector<Day>& days = y.days[t];
            if (days.empty()) continue;
            const std::string typeFolder = yearFolder + "/" + std::to_string(t);
            w.Dir(typeFolder);
            // Once per folder, for the pages of types 16 and 17 that are written into it.
            if (t >= 16) w.File(typeFolder + "/main.css", in.mainCss);
            for (std::size_t n = 0; n < days.size(); ++n) {
                const std::string entry = typeFolder + "/" + std::to_string(n);
                // The index files name a document with backslashes, as in 2021\3\0, while the
                // folders are made with slashes.
                const std::string relative = yearText + "\\" + std::to_string(t) + "\\" + std::to_string(n);
                const std::string date = ShortDate(days[n]);
                w.Dir(entry);
                w.File(entry + "/date.txt", date + "\r\n");
                dates[t] += date + "\r\n";
                paths[t] += relative + "\r\n";
                // Each document has a stream of its own. Types stay below 32, so year * 32 + type
                // is different for each pair: 2021 and 3 give 64675, far from the small numbers of
                // the card's other streams. A change in one record leaves the others as they were.
                Random e(Seed(seed, static_cast<std::uint64_t>(p.id), static_cast<std::uint64_t>(y.year * 32 + t), n));
                std::string record;
                // Types 4 and 5 have no branch, so they get a folder with date.txt and nothing
                // else.
                if (t <= 3) {
                    VisitText v = Visit(p, t, days[n], e, in);
                    record = std::move(v.text);
                    if (v.nextVisit != kNoDate) {
                        nextDates[t] += v.nextVisit + "\r\n";
                        nextPaths[t] += relative + "\r\n";
                    }
                    ++result.visits;
                } else if (t == 6) {
                    record = MseReferral(p, days[n], e, in);
                } else if (t == 7) {
                    record = MseNotice(p, days[n], e, in);
                } else if (t == 8) {
                    record = ControlCard(p, days[n], e, in);
                } else if (t == 9) {
                    record = Talon(p, days[n], e, in);
                } else if (t == 10) {
                    record = RegionalTalon(p, days[n], e, in);
                } else if (t >= 11 && t <= 13) {
                    record = Direction(p, t, days[n], e, in);
                } else if (t == 14) {
                    record = DispensaryEpicrisis(p, days[n], e, in);
                } else if (t == 15) {
                    record = YearEpicrisis(p, days[n], e, in);
                } else if (t >= 16) {
                    // The page goes into the type's folder, not the document's, and record stays
                    // empty.
                    w.File(typeFolder + "/dnevnic_" + std::to_string(n) + "_.htm", DischargePage(p, t, days[n]));
                }
                if (!record.empty()) w.File(entry + "/d.txt", record);
                ++result.entries;
            }
        }
    }
    // Comes after the plan and the registers because it looks for the latest discharge paper and
    // the first operation.
    WriteInpatientCase(folder, p, seed, operations, years, in, w);
    // The index files as the workspace's close leaves them; a card without
    // year folders has none.
    if (!years.empty()) {
        // Every type gets its pair of files, an empty one where the card has no such documents.
        for (int t = 0; t < kTypes; ++t) {
            w.File(folder + "/db_" + std::to_string(t) + "_.txt", dates[t]);
            w.File(folder + "/d_b_" + std::to_string(t) + "_.txt", paths[t]);
        }
        for (int t = 0; t < 4; ++t) {
            w.File(folder + "/bd_" + std::to_string(t) + "_.txt", nextDates[t]);
            w.File(folder + "/b_d_" + std::to_string(t) + "_.txt", nextPaths[t]);
        }
    }
    return result;
}

// ---- the data root -----------------------------------------------------------

bool IsNumber(const std::string& name) {
    // Card folders have names of digits only; this keeps others, such as image, from being taken
    // for cards and removed.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Indexed by Registry, so the order has to follow that enumeration.
const char* const kRegistryFolders[] = {"Client/Patient", "Client/Archives", "recicl", "Box"};

void RemoveTrees(std::vector<fs::path> trees, int threads) {
    // Threads take the next index from this counter until it passes the end, so each tree is
    // removed by one thread only.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&] {
            for (std::size_t k; (k = next++) < trees.size();) {
                std::error_code ec;
                // Errors are dropped, because an exception leaving a thread would end the program.
                fs::remove_all(trees[k], ec);
            }
        });
    for (std::thread& t : pool) t.join();
}

void PrepareRoot(const fs::path& root, const DistrictOptions& options, int threads) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (!fs::is_directory(root, ec)) throw DistrictError("Не удалось создать папку " + root.string());
    // The stamp goes before anything is written and comes back as the last file, so an interrupted
    // run is not taken for a finished district.
    fs::remove(root / "district.txt", ec);
    std::vector<fs::path> cards;
    // is_empty returns false for a missing folder too and reports it through ec, so ec has to be
    // looked at after the call.
    if (!fs::is_empty(root / "Basehtm", ec) && !ec) cards.push_back(root / "Basehtm");
    for (const char* registry : kRegistryFolders) {
        const fs::path folder = root / registry;
        if (!fs::is_directory(folder, ec)) continue;
        // Only folders with a number for a name are collected; anything else in a registry stays
        // untouched.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
            if (entry.is_directory(ec) && IsNumber(entry.path().filename().string())) cards.push_back(entry.path());
    }
    // Without the option existing cards are kept: the run stops and names the first one found.
    if (!cards.empty() && !options.clear)
        throw DistrictError("В папке " + root.string() + " уже есть карточки или рабочая копия (" +
                            cards.front().string() + "); укажите --clear, чтобы заменить их");
    if (options.clear) {
        RemoveTrees(cards, threads);
        // The old indexes would list cards that no longer exist.
        for (const char* registry : kRegistryFolders) fs::remove(root / registry / "bpa.txt", ec);
    }
    for (const char* registry : kRegistryFolders) {
        fs::create_directories(root / registry, ec);
        // The result is checked by looking for the folder, so one that was there already counts as
        // success.
        if (!fs::is_directory(root / registry, ec))
            throw DistrictError("Не удалось создать папку " + (root / registry).string());
        // A registry lists an image folder that is never a card.
        if (std::string(registry) != "Box") fs::create_directories(root / registry / "image", ec);
    }
}

// bpa.txt of a registry whose cards are the folders 0 .. count-1: lines in
// the order of the folder listing (case-insensitive name order, so "10"
// before "2"), the position counted over that listing.
std::string RegistryIndex(const std::vector<CardResult>& cards, int activeFolder, std::vector<int>* lineOfFolder) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < cards.size(); ++i) names.push_back(std::to_string(i));
    // Compares as text, so twelve cards come as 0, 1, 10, 11, 2, 3: folder 10 has position 2 and
    // folder 2 has position 4.
    std::sort(names.begin(), names.end());
    if (lineOfFolder) lineOfFolder->assign(cards.size(), -1);
    std::string text;
    for (std::size_t pos = 0; pos < names.size(); ++pos) {
        const int folder = std::stoi(names[pos]);
        const CardResult& c = cards[static_cast<std::size_t>(folder)];
        // Ends with a flag for the active card; registries without one pass -1, which no folder
        // matches.
        text += Join({std::to_string(pos), names[pos], c.line8, c.line7, c.line0, c.line3,
                      folder == activeFolder ? "1" : "0"},
                     "|") +
                "\r\n";
        // The way back from folder to position, which MakeDistrict needs for the two chosen cards.
        if (lineOfFolder) (*lineOfFolder)[static_cast<std::size_t>(folder)] = static_cast<int>(pos);
    }
    return text;
}

Day Today(const DistrictOptions& o) {
    // A fixed end date makes a district repeatable on another day. The parts are taken as given;
    // MakeDistrict checks them.
    if (o.endYear > 0) return Day{o.endYear, o.endMonth, o.endDay};
    const sys::DateParts d = sys::DecodeDate(sys::Date());
    return Day{d.year, d.month, d.day};
}

}  // namespace

DistrictSummary MakeDistrict(const std::string& rootText, const DistrictOptions& options) {
    const auto began = std::chrono::steady_clock::now();
    if (options.cards < 2) throw DistrictError("Нужно не меньше двух карточек");
    const Day today = Today(options);
    if (today.y < options.firstYear || !sys::IsValidDate(today.y, today.m, today.d))
        throw DistrictError("Неверная дата конца района");
    // hardware_concurrency may return 0 when it does not know, so at least one thread is used. The
    // limit of 8 applies only when no number was given.
    const int threads = options.threads > 0 ? options.threads
                                            : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    const fs::path root(rootText);
    // Before the lists are read, so that an unusable root fails early; the Base folder itself is
    // left alone.
    PrepareRoot(root, options, threads);
    const Installed in = ReadInstalled(root);

    DistrictSummary s;
    // Both shares are rounded down and the patients take the remainder: 250 cards at 15 percent
    // put 37 in the archive.
    s.archived = options.cards * options.archivedPercent / 100;
    s.recycled = options.cards * options.recycledPercent / 100;
    s.patients = options.cards - s.archived - s.recycled;
    // The active and the second card are two different patients, so fewer than two would leave one
    // without a card.
    if (s.patients < 2) throw DistrictError("В списке пациентов должно остаться не меньше двух карточек");

    struct Job {
        int id;
        Registry registry;
        int folder;
    };
    // Ids run on through the registries while folders start at 0 in each. With 10 cards, 2
    // archived and 1 recycled, patients have ids 0 to 6, the archive 7 and 8, the recycle folder 9
    // and the box 10. The slices below rely on this order.
    std::vector<Job> jobs;
    for (int i = 0; i < s.patients; ++i) jobs.push_back({i, rgPatient, i});
    for (int i = 0; i < s.archived; ++i) jobs.push_back({s.patients + i, rgArchive, i});
    for (int i = 0; i < s.recycled; ++i) jobs.push_back({s.patients + s.archived + i, rgRecycle, i});
    jobs.push_back({options.cards, rgBox, 0});

    // Sized before the threads start: each job writes only its own element, so no lock is needed
    // and nothing moves.
    std::vector<CardResult> results(jobs.size());
    std::vector<Writer> writers(static_cast<std::size_t>(threads));
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto work = [&](Writer& w) {
        // After a failure no thread takes another job, though those under way are finished.
        for (std::size_t k; !failed && (k = next++) < jobs.size();) {
            const Job& job = jobs[k];
            try {
                const Person p = MakePerson(options.seed, job.id, job.registry, job.folder, today, options.firstYear);
                const std::string folder = (root / kRegistryFolders[job.registry]).string() + "/" + std::to_string(job.folder);
                results[k] = WriteCard(folder, p, options.seed, options.firstYear, in, w);
            } catch (...) {
                // Nothing may escape from a thread, so the exception is kept for the main thread.
                // Only the first is stored.
                std::lock_guard<std::mutex> lock(errorMutex);
                if (!error) error = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) pool.emplace_back(work, std::ref(writers[static_cast<std::size_t>(i)]));
    for (std::thread& t : pool) t.join();
    // Thrown only after every thread has been joined, and before any index or stamp is written.
    if (error) std::rethrow_exception(error);

    // The two largest patient cards: the first is the active one.
    int a = 0, b = 1;
    // Puts the first two in order; the loop then keeps a as the largest and b as the next. Only a
    // larger count displaces a card, so of equals the lower folder wins: counts 5, 9, 9 give a = 1
    // and b = 2.
    if (results[1].entries > results[0].entries) std::swap(a, b);
    for (int i = 2; i < s.patients; ++i) {
        if (results[i].entries > results[a].entries) {
            b = a;
            a = i;
        } else if (results[i].entries > results[b].entries) {
            b = i;
        }
    }
    // Free to use again, since the threads have ended; what it writes here is added to its
    // counters.
    Writer& w = writers[0];
    // The same arguments as in the job of this card, whose id and folder are equal among patients,
    // so the working copy has the same contents. Its documents are not added to the entries and
    // visits of the district.
    const Person active = MakePerson(options.seed, a, rgPatient, a, today, options.firstYear);
    WriteCard((root / "Basehtm").string(), active, options.seed, options.firstYear, in, w);

    auto slice = [&](int from, int count) {
        return std::vector<CardResult>(results.begin() + from, results.begin() + from + count);
    };
    std::vector<int> lineOf;
    // Only this index marks an active card and records the positions.
    w.File((root / "Client/Patient/bpa.txt").string(), RegistryIndex(slice(0, s.patients), a, &lineOf));
    w.File((root / "Client/Archives/bpa.txt").string(), RegistryIndex(slice(s.patients, s.archived), -1, nullptr));
    w.File((root / "recicl/bpa.txt").string(),
           RegistryIndex(slice(s.patients + s.archived, s.recycled), -1, nullptr));
    // The box is the last job, a registry of a single card.
    w.File((root / "Box/bpa.txt").string(), RegistryIndex(slice(static_cast<int>(jobs.size()) - 1, 1), -1, nullptr));

    for (const CardResult& r : results) {
        s.entries += r.entries;
        s.visits += r.visits;
    }
    // Summed before the stamp is written, so the stamp's own file and bytes are not included.
    for (const Writer& each : writers) {
        s.files += each.files;
        s.bytes += each.Bytes();
    }
    s.activeLine = lineOf[static_cast<std::size_t>(a)];
    s.secondLine = lineOf[static_cast<std::size_t>(b)];
    s.activeFolder = std::to_string(a);
    s.secondFolder = std::to_string(b);
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    Rec stamp;
    // One key=value per line, under the keys that ReadDistrictStamp knows; a new value has to be
    // added on both sides. The end date is written even if it came from the clock, so the district
    // can be made again.
    stamp << ("cards=" + std::to_string(options.cards)) << ("seed=" + std::to_string(options.seed))
          << ("archived_percent=" + std::to_string(options.archivedPercent))
          << ("recycled_percent=" + std::to_string(options.recycledPercent))
          << ("first_year=" + std::to_string(options.firstYear))
          << ("end=" + std::to_string(today.y) + "-" + Two(today.m) + "-" + Two(today.d))
          << ("patients=" + std::to_string(s.patients)) << ("archived=" + std::to_string(s.archived))
          << ("recycled=" + std::to_string(s.recycled)) << ("entries=" + std::to_string(s.entries))
          << ("visits=" + std::to_string(s.visits)) << ("files=" + std::to_string(s.files))
          << ("bytes=" + std::to_string(s.bytes)) << ("active_line=" + std::to_string(s.activeLine))
          << ("second_line=" + std::to_string(s.secondLine)) << ("active_folder=" + s.activeFolder)
          << ("second_folder=" + s.secondFolder) << "complete=1";
    w.File((root / "district.txt").string(), stamp.Text());
    return s;
}

// Returns true only for a finished district. The two structures are filled while reading, so after
// false they may hold part of the stamp, and fields the stamp does not carry keep the caller's
// values.
bool ReadDistrictStamp(const std::string& rootText, DistrictOptions& o, DistrictSummary& s) {
    // A missing stamp gives no lines, and so false at the end.
    const std::vector<std::string> lines = ReadLines(fs::path(rootText) / "district.txt");
    bool complete = false;
    for (const std::string& line : lines) {
        const std::size_t eq = line.find('=');
        // Lines without "=" and unknown keys are passed over.
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // The number conversions throw on text that is no number or is too large, which makes the
        // whole stamp invalid.
        try {
            if (key == "cards") o.cards = std::stoi(value);
            else if (key == "seed") o.seed = std::stoull(value);
            else if (key == "archived_percent") o.archivedPercent = std::stoi(value);
            else if (key == "recycled_percent") o.recycledPercent = std::stoi(value);
            else if (key == "first_year") o.firstYear = std::stoi(value);
            else if (key == "end" && value.size() == 10) {
                // Cuts by position, as in 2024-06-15: four digits, then two from place 5 and two
                // from place 8. The length was tested first, so the cuts are in range.
                o.endYear = std::stoi(value.substr(0, 4));
                o.endMonth = std::stoi(value.substr(5, 2));
                o.endDay = std::stoi(value.substr(8, 2));
            }
            else if (key == "patients") s.patients = std::stoi(value);
            else if (key == "archived") s.archived = std::stoi(value);
            else if (key == "recycled") s.recycled = std::stoi(value);
            else if (key == "entries") s.entries = std::stoll(value);
            else if (key == "visits") s.visits = std::stoll(value);
            else if (key == "files") s.files = std::stoll(value);
            else if (key == "bytes") s.bytes = std::stoll(value);
            else if (key == "active_line") s.activeLine = std::stoi(value);
            else if (key == "second_line") s.secondLine = std::stoi(value);
            else if (key == "active_folder") s.activeFolder = value;
            else if (key == "second_folder") s.secondFolder = value;
            else if (key == "complete") complete = value == "1";
        } catch (const std::exception&) {
            return false;
        }
    }
    // Besides the mark of completion, both chosen cards need a line in the index; a negative
    // number means there is none.
    return complete && s.activeLine >= 0 && s.secondLine >= 0;
}

}  // namespace bench
