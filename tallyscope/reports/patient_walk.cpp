#include "tallyscope/reports/patient_walk.h"

#include "common/card_files.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

// A relative path read from an index file is used only when every part of
// it is a plain name, so that no line leads out of the patient folder.
bool IsPlainRelativePath(const std::string& path) {
    if (path.empty()) return false;
    sys::TStringList parts;
    common::SplitString("\\", sys::ReplaceAll(path, "/", "\\") + "\\", parts);
    for (const std::string& part : parts)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// "ii_<digits>_.txt": the study type number, or -1.
int StudyFileNumber(const std::string& upperName) {
    const std::string head = "II_", tail = "_.TXT";
    if (upperName.size() <= head.size() + tail.size()) return -1;
    if (upperName.compare(0, head.size(), head) != 0) return -1;
    if (upperName.compare(upperName.size() - tail.size(), tail.size(), tail) != 0) return -1;
    const std::string digits = upperName.substr(head.size(), upperName.size() - head.size() - tail.size());
    if (digits.empty() || digits.size() > 4) return -1;
    for (char c : digits)
        if (c < '0' || c > '9') return -1;
    return sys::StrToInt(digits);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

void TWalkTally::Add(const TWalkTally& other) {
    folders += other.folders;
    patients += other.patients;
    skippedPatients += other.skippedPatients;
    skippedRecords += other.skippedRecords;
    for (const std::string& note : other.notes)
        if (static_cast<int>(notes.size()) < kMaxNotes) notes.push_back(note);
}

// ---------------------------------------------------------------- the patient

TPatient::TPatient(const std::string& registry, const std::string& name, TWalkTally* tally)
    : registry_(registry), name_(name), folder_(registry + "\\" + name), tally_(tally) {}

std::string TPatient::Shown(const std::string& relative) const {
    std::string where = folder_;
    const std::string root = DataRoot() + "\\";
    if (where.size() > root.size() && sys::AnsiSameText(where.substr(0, root.size()), root))
        where = where.substr(root.size());
    where = sys::ReplaceAll(where, "/", "\\");
    return relative.empty() ? where : where + "\\" + relative;
}

void TPatient::ListFolder() {
    if (listed_) return;
    listed_ = true;
    for (const sys::DirEntry& entry : sys::ListDir(folder_)) {
        if (entry.isDir) continue;
        files_.insert(sys::AnsiUpperCase(entry.name));
        fileNames_.push_back(entry.name);
    }
}

bool TPatient::HasFile(const std::string& fileName) {
    ListFolder();
    return files_.count(sys::AnsiUpperCase(fileName)) != 0;
}

std::optional<std::string> TPatient::ReadText(const std::string& relative, bool noteMissing) {
    const std::string path = folder_ + "\\" + relative;
    if (readLog) readLog->push_back(path);
    try {
        return sys::ReadFileBytes(path);
    } catch (const std::exception&) {
        if (noteMissing) SkipRecord(Shown(relative) + ": файл не читается");
        return std::nullopt;
    }
}

void TPatient::SkipRecord(const std::string& what) {
    if (!noted_.insert(what).second) return;
    if (!tally_) return;
    ++tally_->skippedRecords;
    if (static_cast<int>(tally_->notes.size()) < TWalkTally::kMaxNotes) tally_->notes.push_back(what);
}

void TPatient::SkipPatient(const std::string& why) {
    if (skipped_) return;
    skipped_ = true;
    if (!tally_) return;
    ++tally_->skippedPatients;
    const std::string note = Shown("") + ": " + why;
    if (static_cast<int>(tally_->notes.size()) < TWalkTally::kMaxNotes) tally_->notes.push_back(note);
}

const sys::TStringList* TPatient::Medcart() {
    if (!medcartRead_) {
        medcartRead_ = true;
        if (HasFile("ambcart.txt")) {
            if (std::optional<std::string> text = ReadText("ambcart.txt", true)) {
                sys::TStringList lines;
                lines.SetText(*text);
                if (lines.Count() == 0 || lines[0].empty()) {
                    SkipRecord(Shown("ambcart.txt") + ": файл пуст");
                } else {
                    medcart_ = std::make_unique<sys::TStringList>();
                    common::SplitMedcart(lines, *medcart_);
                }
            }
        }
    }
    return medcart_.get();
}

bool TPatient::BirthDate(sys::TDateTime& out) {
    if (!birthRead_) {
        birthRead_ = true;
        const sys::TStringList* card = Medcart();
        if (!card) {
            SkipPatient("нет карты ambcart.txt");
        } else {
            const std::string text = (*card)[common::medcart::kBirthDate];
            if (sys::Trim(text).empty() || text == "  .  .  ")
                SkipPatient("в карте не указана дата рождения");
            else if (!sys::TryStrToBirthDate(text, birth_))
                SkipPatient("дата рождения " + Quoted(text) + " не читается");
            else
                birthOk_ = true;
        }
    }
    out = birth_;
    return birthOk_;
}

int TPatient::Sex() {
    const sys::TStringList* card = Medcart();
    return CardSex(card ? (*card)[common::medcart::kSex] : std::string());
}

const sys::TStringList* TPatient::StatExtra() {
    if (!statRead_) {
        statRead_ = true;
        if (HasFile("ambcart2.txt")) {
            if (std::optional<std::string> text = ReadText("ambcart2.txt", true)) {
                auto lines = std::make_unique<sys::TStringList>();
                lines->SetText(*text);
                if (lines->Count() < common::statextra::kLoadedLines)
                    SkipRecord(Shown("ambcart2.txt") + ": строк " + sys::IntToStr(lines->Count()) + " вместо " +
                               sys::IntToStr(common::statextra::kLoadedLines) + " (старый формат)");
                else
                    stat_ = std::move(lines);
            }
        }
    }
    return stat_.get();
}

const std::vector<sys::TStringList>& TPatient::DispensaryDiseases() {
    if (!dispensaryRead_) {
        dispensaryRead_ = true;
        if (HasFile("ambcart1.txt")) {
            if (std::optional<std::string> text = ReadText("ambcart1.txt", true)) {
                const std::vector<std::string> lines = sys::SplitLines(*text);
                for (size_t i = 0; i < lines.size(); ++i) {
                    if (lines[i].empty()) continue;
                    sys::TStringList fields;
                    common::SplitString("&", lines[i], fields);
                    if (fields.Count() <= common::dispensary::kCode) {
                        SkipRecord(Shown("ambcart1.txt") + ", строка " + sys::IntToStr(static_cast<long long>(i) + 1) +
                                   ": нет кода диагноза");
                        continue;
                    }
                    while (fields.Count() < common::dispensary::kFieldCount) fields.Add("");
                    dispensary_.push_back(std::move(fields));
                }
            }
        }
    }
    return dispensary_;
}

const std::vector<TIndexEntry>* TPatient::IndexDates(int type) {
    auto found = dates_.find(type);
    if (found != dates_.end()) return found->second ? &*found->second : nullptr;
    std::optional<std::vector<TIndexEntry>>& slot = dates_[type];
    const std::string name = "db_" + sys::IntToStr(type) + "_.txt";
    if (!HasFile(name)) return nullptr;
    std::optional<std::string> text = ReadText(name, true);
    if (!text) return nullptr;
    const std::vector<std::string> lines = sys::SplitLines(*text);
    std::vector<TIndexEntry> entries;
    entries.reserve(lines.size());
    for (size_t j = 0; j < lines.size(); ++j) {
        const std::string& line = lines[j];
        TIndexEntry e;
        e.line = static_cast<int>(j);
        e.dateText = line;
        if (line == "00.00.00" || line == "  .  .  " || sys::Trim(line).empty()) {
            SkipRecord(Shown(name) + ", строка " + sys::IntToStr(e.line + 1) + ": запись без даты " + Quoted(line));
            continue;
        }
        if (!sys::TryStrToDate(line, e.date)) {
            SkipRecord(Shown(name) + ", строка " + sys::IntToStr(e.line + 1) + ": " + Quoted(line) + " не дата");
            continue;
        }
        entries.push_back(std::move(e));
    }
    slot = std::move(entries);
    return &*slot;
}

const std::vector<TIndexEntry>* TPatient::Index(int type) {
    auto found = indexes_.find(type);
    if (found != indexes_.end()) return found->second ? &*found->second : nullptr;
    std::optional<std::vector<TIndexEntry>>& slot = indexes_[type];
    const std::string name = "d_b_" + sys::IntToStr(type) + "_.txt";
    if (!HasFile(name)) return nullptr;
    const std::vector<TIndexEntry>* dated = IndexDates(type);
    if (!dated) return nullptr;
    std::optional<std::string> text = ReadText(name, true);
    if (!text) return nullptr;
    const std::vector<std::string> paths = sys::SplitLines(*text);
    std::vector<TIndexEntry> entries;
    entries.reserve(dated->size());
    for (const TIndexEntry& d : *dated) {
        const size_t j = static_cast<size_t>(d.line);
        if (j >= paths.size() || !IsPlainRelativePath(paths[j])) {
            SkipRecord(Shown(name) + ", строка " + sys::IntToStr(d.line + 1) + ": нет пути записи");
            continue;
        }
        TIndexEntry e = d;
        e.path = paths[j];
        entries.push_back(std::move(e));
    }
    slot = std::move(entries);
    return &*slot;
}

const sys::TStringList* TPatient::EntryRecord(const std::string& path, int minLines) {
    auto found = records_.find(path);
    if (found == records_.end()) {
        std::unique_ptr<sys::TStringList> lines;
        // A missing d.txt of an indexed entry is as unreadable as a damaged one.
        if (std::optional<std::string> text = ReadText(path + "\\d.txt", true)) {
            lines = std::make_unique<sys::TStringList>();
            lines->SetText(*text);
        }
        found = records_.emplace(path, std::move(lines)).first;
    }
    const sys::TStringList* lines = found->second.get();
    if (lines && lines->Count() < minLines) {
        SkipRecord(Shown(path + "\\d.txt") + ": строк " + sys::IntToStr(lines->Count()) + " (старый формат)");
        return nullptr;
    }
    return lines;
}

const std::vector<sys::TStringList>& TPatient::Operations(int minFields) {
    if (operationsMinFields_ && *operationsMinFields_ == minFields) return operations_;
    operationsMinFields_ = minFields;
    operations_.clear();
    if (!HasFile("operation.txt")) return operations_;
    // Read once; a second minimum re-splits the same text.
    static const std::string kName = "operation.txt";
    auto cached = records_.find("\x01" + kName);
    if (cached == records_.end()) {
        std::unique_ptr<sys::TStringList> lines;
        if (std::optional<std::string> text = ReadText(kName, true)) {
            lines = std::make_unique<sys::TStringList>();
            lines->SetText(*text);
        }
        cached = records_.emplace("\x01" + kName, std::move(lines)).first;
    }
    if (!cached->second) return operations_;
    const sys::TStringList& lines = *cached->second;
    for (int i = 0; i < lines.Count(); ++i) {
        if (lines[i].empty()) continue;
        sys::TStringList fields;
        common::SplitString("^", lines[i], fields);
        if (fields.Count() < minFields) {
            SkipRecord(Shown(kName) + ", строка " + sys::IntToStr(i + 1) + ": полей " + sys::IntToStr(fields.Count()) + " вместо " +
                       sys::IntToStr(minFields));
            continue;
        }
        operations_.push_back(std::move(fields));
    }
    return operations_;
}

const std::map<int, sys::TStringList>& TPatient::StudyDates() {
    if (studiesRead_) return studies_;
    studiesRead_ = true;
    ListFolder();
    for (const std::string& name : fileNames_) {
        const std::string upper = sys::AnsiUpperCase(name);
        if (upper.compare(0, 3, "II_") != 0 || sys::ExtractFileExt(upper) != ".TXT") continue;
        const int k = StudyFileNumber(upper);
        if (k < 0) {
            SkipRecord(Shown(name) + ": посторонний файл");
            continue;
        }
        if (std::optional<std::string> text = ReadText(name, true)) {
            sys::TStringList lines;
            lines.SetText(*text);
            studies_[k] = std::move(lines);
        }
    }
    return studies_;
}

// ---------------------------------------------------------------- the walk

void TPatientWalk::Ask(TPatientCounter& counter, const std::vector<TWalkPeriod>& periods) {
    asks_.push_back({&counter, periods});
}

TWalkTally TPatientWalk::Run(const std::string& registry, const std::function<void()>& step) {
    TWalkTally tally;
    for (const sys::DirEntry& entry : sys::ListDir(registry)) {
        if (!entry.isDir) continue;
        if (step) step();
        ++tally.folders;
        TPatient patient(registry, entry.name, &tally);
        patient.readLog = readLog;
        // Every folder goes to the reports, which test for the files they
        // need; one without the card (the registry's images) is no patient.
        if (patient.HasFile("ambcart.txt")) ++tally.patients;
        for (const TAsk& ask : asks_)
            for (const TWalkPeriod& period : ask.periods) ask.counter->Count(patient, period);
    }
    return tally;
}

std::string PatientRegistryFolder() { return DataRoot() + "\\Client\\Patient"; }

}  // namespace tallyscope
