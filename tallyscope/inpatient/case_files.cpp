#include "tallyscope/inpatient/case_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

constexpr int kDiaryLines = 20;       // line 19 the last one read
constexpr int kDiagnosisLines = 8;     // kekd.txt / kekv.txt, line 7 the code
constexpr int kAdmissionFields = 108;  // field 107 the last one read
constexpr int kOldOutcomeFields = 20;

std::string Count(int n) { return sys::IntToStr(n); }

// A folder opened once: its entries from one listing, its files read
// through it. The case files' names are plain ASCII and are found whatever
// their letter case, as the Windows file system finds them; of the rest
// only what is asked for is kept.
class TOpenFolder {
public:
    // Files: the names looked for (nullptr: none); Folders: keep the
    // sub-folders' names (else only whether there are any, and "0").
    TOpenFolder(const std::string& native, const std::vector<const char*>* files, bool folders) : files_(files) {
        fd_ = native.empty() ? -1 : ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        DIR* dir = ::fdopendir(::dup(fd_));
        if (!dir) return;
        if (files_) found_.resize(files_->size());
        while (const dirent* e = ::readdir(dir)) {
            const char* name = e->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
            unsigned char type = e->d_type;
            if (type == DT_UNKNOWN || type == DT_LNK) {
                struct stat st;
                if (::fstatat(fd_, name, &st, 0) != 0) continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            if (type == DT_DIR) {
                anyFolder_ = true;
                diaryFolder_ = diaryFolder_ || (name[0] == '0' && name[1] == 0);
                if (folders) folders_.push_back(sys::Utf8ToCp1251(name));
            } else if (type == DT_REG && files_) {
                const size_t length = std::strlen(name);
                for (size_t i = 0; i < files_->size(); ++i) {
                    const char* wanted = (*files_)[i];
                    // Of two names that differ in case only, the first in byte order.
                    if (std::strlen(wanted) == length && ::strcasecmp(name, wanted) == 0 &&
                        (found_[i].empty() || found_[i] > name))
                        found_[i] = name;
                }
            }
        }
        ::closedir(dir);
        std::sort(folders_.begin(), folders_.end(), [](const std::string& a, const std::string& b) {
            const int c = sys::AnsiCompareText(a, b);
            return c != 0 ? c < 0 : a < b;
        });
    }
    ~TOpenFolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    TOpenFolder(const TOpenFolder&) = delete;
    TOpenFolder& operator=(const TOpenFolder&) = delete;

    bool Opened() const { return fd_ >= 0; }
    bool AnyFolder() const { return anyFolder_; }
    bool DiaryFolder() const { return diaryFolder_; }
    // Sub-folders (Windows-1251 names) in the fixed order, when kept.
    const std::vector<std::string>& Folders() const { return folders_; }
    // The name on disk of a file looked for; nullptr when there is none.
    const std::string* File(const char* name) const {
        for (size_t i = 0; files_ && i < files_->size(); ++i)
            if (std::strcmp((*files_)[i], name) == 0) return found_[i].empty() ? nullptr : &found_[i];
        return nullptr;
    }
    // The whole file Relative (native, "/" separated); false when it cannot be read.
    bool Read(const std::string& relative, std::string& out) const {
        int error = 0;
        return ReadFileAt(fd_, relative.c_str(), out, error);
    }
    int Fd() const { return fd_; }

private:
    int fd_ = -1;
    const std::vector<const char*>* files_;
    std::vector<std::string> found_;  // native names, parallel to Files
    bool anyFolder_ = false, diaryFolder_ = false;
    std::vector<std::string> folders_;
};

// The case files by their bits.
const std::vector<std::pair<unsigned, const char*>>& CaseFileNames() {
    static const std::vector<std::pair<unsigned, const char*>> names = {
        {cfCard, "medcart.txt"},           {cfSupplement, "medcart1.txt"},     {cfClinical, "kekd.txt"},
        {cfFinal, "kekv.txt"},             {cfAdmission, "specialist.txt"},   {cfConsilium, "consillium.txt"},
        {cfOutcome, "ik_hy.txt"},          {cfEpicrisis, "epi_hy.txt"},       {cfOperations, "operation.txt"},
        {cfComplications, "oslog_all.txt"}, {cfExpected, "oslog_epi_all_hy.txt"}};
    return names;
}

void SplitLine(const std::string& line, sys::TStringList& fields) {
    fields.Clear();
    common::SplitString("^", line, fields);
}

}  // namespace

bool Performed(const sys::TStringList& operation) {
    return operation.Count() > operationline::kSurgeons && !operation[operationline::kSurgeons].empty();
}

std::string ShownCaseFile(const TInpatientCase& c, const std::string& file) {
    return DataRootPath(c.folder + "\\" + file);
}

const std::string* FieldAt(const sys::TStringList& fields, int i) {
    return i >= 0 && i < fields.Count() ? &fields[i] : nullptr;
}

namespace {

const std::string* LineOfFile(const TInpatientCase& c, const std::optional<sys::TStringList>& file, const char* name,
                              int lines, int line, TSkipNotes& notes) {
    if (!file) return nullptr;
    if (line < file->Count()) return &(*file)[line];
    notes.Record(ShownCaseFile(c, name) + ": строк " + Count(file->Count()) + " вместо " + Count(lines));
    return nullptr;
}

}  // namespace

const std::string* CardLine(const TInpatientCase& c, int line, TSkipNotes& notes) {
    return LineOfFile(c, c.card, "medcart.txt", inpatient_card::kLines, line, notes);
}

const std::string* SupplementLine(const TInpatientCase& c, int line, TSkipNotes& notes) {
    return LineOfFile(c, c.supplement, "medcart1.txt", kSupplementLines, line, notes);
}

const std::string* ConsiliumField(const TInpatientCase& c, int field, TSkipNotes& notes) {
    if (!c.consilium) return nullptr;
    if (const std::string* value = FieldAt(*c.consilium, field)) return value;
    notes.Record(ShownCaseFile(c, "consillium.txt") + ": полей " + Count(c.consilium->Count()) + " вместо " +
                 Count(kConsiliumFields));
    return nullptr;
}

void TSkipNotes::Record(const std::string& what) {
    if (!noted_.insert(what).second) return;
    ++tally_.skippedRecords;
    if (static_cast<int>(tally_.notes.size()) < TWalkTally::kMaxNotes) tally_.notes.push_back(what);
}

void TSkipNotes::Patient(const std::string& what) {
    if (!noted_.insert(what).second) return;
    ++tally_.skippedPatients;
    if (static_cast<int>(tally_.notes.size()) < TWalkTally::kMaxNotes) tally_.notes.push_back(what);
}

std::string PatientFolderLink(const std::string& registry, const std::string& name) {
    return "../Client/" + sys::ExtractFileName(registry) + "/" + name;
}

std::string InpatientRegistryFolder() { return DataRoot() + "\\Client\\Patient"; }
std::string InpatientArchiveFolder() { return DataRoot() + "\\Client\\Archives"; }

TCaseLibrary::TCaseLibrary(const std::string& registry, unsigned files, TSkipNotes& notes)
    : registry_(registry), registryNative_(sys::NativePath(registry)), files_(files), notes_(notes) {
    // Every case file is looked for, to know which ones the folder holds;
    // only those asked for are read.
    for (const auto& [bit, name] : CaseFileNames()) wanted_.push_back(name);
}

const TInpatientCase& TCaseLibrary::Case(const std::string& name) {
    std::unique_ptr<TInpatientCase>& slot = cases_[name];
    if (!slot) {
        slot = std::make_unique<TInpatientCase>();
        slot->name = name;
        slot->folder = registry_ + "\\" + name;
        slot->link = PatientFolderLink(registry_, name);
        Load(*slot);
    }
    return *slot;
}

std::vector<const TInpatientCase*> TCaseLibrary::Cases(const sys::TStringList& names) {
    std::vector<const TInpatientCase*> cases;
    cases.reserve(static_cast<size_t>(names.Count()));
    for (const std::string& name : names) cases.push_back(&Case(name));
    return cases;
}

void TCaseLibrary::Load(TInpatientCase& c) {
    const std::string& folder = c.folder;
    // The folder by the name the registry's index gives; looked up only
    // when that name does not open it (letter case).
    std::string native = registryNative_ + "/" + sys::Cp1251ToUtf8(c.name);
    std::unique_ptr<TOpenFolder> open = std::make_unique<TOpenFolder>(native, &wanted_, false);
    if (!open->Opened()) {
        native = sys::NativePath(folder);
        open = std::make_unique<TOpenFolder>(native, &wanted_, false);
    }
    if (!open->Opened()) {
        notes_.Patient(DataRootPath(folder) + ": папки истории болезни нет");
        return;
    }
    c.exists = true;
    const TOpenFolder& listing = *open;
    c.subfolders = listing.AnyFolder();
    for (const auto& [bit, name] : CaseFileNames())
        if (listing.File(name)) c.present |= bit;

    // The whole text of a case file, when the folder holds it.
    auto read = [&](const char* file, std::string& text) -> bool {
        const std::string* onDisk = listing.File(file);
        if (!onDisk) return false;
        const std::string path = folder + "\\" + sys::Utf8ToCp1251(*onDisk);
        if (readLog) readLog->push_back(path);
        if (listing.Read(*onDisk, text)) return true;
        notes_.Record(DataRootPath(path) + ": файл не читается");
        return false;
    };
    auto shown = [&](const char* file) { return DataRootPath(folder + "\\" + file); };
    // A line file as far as it goes; with MinLines, one that holds fewer is
    // noted and left unset (its lines are read together).
    auto lines = [&](unsigned bit, const char* file, int minLines, std::optional<sys::TStringList>& out) {
        std::string text;
        if (!(files_ & bit) || !read(file, text)) return;
        sys::TStringList list;
        list.SetText(text);
        if (list.Count() < minLines) {
            notes_.Record(shown(file) + ": строк " + Count(list.Count()) + " вместо " + Count(minLines));
            return;
        }
        out = std::move(list);
    };
    lines(cfCard, "medcart.txt", 0, c.card);
    lines(cfSupplement, "medcart1.txt", 0, c.supplement);
    lines(cfClinical, "kekd.txt", kDiagnosisLines, c.clinical);
    lines(cfFinal, "kekv.txt", kDiagnosisLines, c.final);

    std::string text;
    if ((files_ & cfAdmission) && read("specialist.txt", text)) {
        const std::vector<std::string> all = sys::SplitLines(text);
        sys::TStringList fields;
        if (!all.empty()) SplitLine(all[0], fields);
        if (fields.Count() < kAdmissionFields)
            notes_.Record(shown("specialist.txt") + ": полей " + Count(fields.Count()) + " вместо " +
                          Count(kAdmissionFields));
        else
            c.admission.emplace(fields[106], fields[107]);
    }
    // The consilium's fields are read one by one: the report that reads a
    // missing one notes it.
    if ((files_ & cfConsilium) && read("consillium.txt", text)) {
        const std::vector<std::string> all = sys::SplitLines(text);
        sys::TStringList fields;
        if (!all.empty()) SplitLine(all[0], fields);
        c.consilium = std::move(fields);
    }
    if ((files_ & cfOutcome) && read("ik_hy.txt", text)) {
        const std::vector<std::string> all = sys::SplitLines(text);
        if (all.empty() || all[0].empty()) {
            notes_.Record(shown("ik_hy.txt") + ": файл пуст");
        } else {
            // A last field written without its "^" is read whole.
            std::string line = all[0];
            if (line.back() != '^') line += '^';
            sys::TStringList fields;
            SplitLine(line, fields);
            // Records of the older layout get the four later fields with
            // their defaults; the case history's file stays as it came.
            if (fields.Count() == kOldOutcomeFields)
                for (const char* value : {"Живой", "01.01.00", "Не проводилось", "0"}) fields.Add(value);
            c.outcome = std::move(fields);
        }
    }

    // Split lines of a parallel operation file, each as many fields as it
    // holds; Usable tells whether a line holds every field read of it.
    auto table = [&](unsigned bit, const char* file, std::optional<std::vector<sys::TStringList>>& out,
                     const auto& usable) {
        if (!(files_ & bit) || !read(file, text)) return;
        std::vector<sys::TStringList> rows;
        const std::vector<std::string> all = sys::SplitLines(text);
        rows.reserve(all.size());
        for (size_t i = 0; i < all.size(); ++i) {
            sys::TStringList fields;
            if (!all[i].empty()) SplitLine(all[i], fields);
            if (!all[i].empty() && !usable(fields))
                notes_.Record(shown(file) + ", строка " + Count(static_cast<int>(i) + 1) + ": полей " +
                              Count(fields.Count()));
            rows.push_back(std::move(fields));
        }
        out = std::move(rows);
    };
    // Every report reads the surgeons (field 15) and, of a performed
    // operation, its kind (field 22).
    table(cfOperations, "operation.txt", c.operations, [](const sys::TStringList& f) {
        return f.Count() > operationline::kSurgeons &&
               (f[operationline::kSurgeons].empty() || f.Count() > operationline::kKind);
    });
    const auto any = [](const sys::TStringList&) { return true; };
    table(cfComplications, "oslog_all.txt", c.complications, any);
    table(cfExpected, "oslog_epi_all_hy.txt", c.expected, any);

    if (!(files_ & cfDiary)) return;
    // The diary's entries, each d.txt read once.
    if (!listing.DiaryFolder()) return;
    const TOpenFolder diary(native + "/0", nullptr, true);
    for (const std::string& entry : diary.Folders()) {
        const std::string path = folder + "\\0\\" + entry + "\\d.txt";
        if (readLog) readLog->push_back(path);
        std::string record;
        if (!diary.Read(sys::Cp1251ToUtf8(entry) + "/d.txt", record)) {
            // An entry without its record is passed over; one that is there
            // but cannot be read is told.
            struct stat st;
            if (::fstatat(diary.Fd(), (sys::Cp1251ToUtf8(entry) + "/d.txt").c_str(), &st, 0) == 0)
                notes_.Record(DataRootPath(path) + ": файл не читается");
            continue;
        }
        const TRecordLines l(std::move(record));
        // A short record gives what it holds; the lines it lacks add nothing.
        if (l.Count() < kDiaryLines)
            notes_.Record(DataRootPath(path) + ": строк " + Count(l.Count()) + " вместо " + Count(kDiaryLines));
        auto line = [&](int i) { return i < l.Count() ? std::string(l[i]) : std::string(); };
        c.diary.push_back({line(11), line(16), line(17), line(18), line(19)});
    }
}

}  // namespace tallyscope
