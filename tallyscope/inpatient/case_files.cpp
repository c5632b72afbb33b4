#include "tallyscope/inpatient/case_files.h"

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

constexpr int kDiaryLines = 20;       // line 19 the last one read
constexpr int kAdmissionFields = 108;  // field 107 the last one read
constexpr int kConsiliumFields = 23;   // field 22
constexpr int kOldOutcomeFields = 20;
constexpr int kComplicationFields = 21;  // field 20, read when field 0 is "1"
constexpr int kExpectedFields = 15;      // field 14, read when field 0 is "1"

std::string Count(int n) { return sys::IntToStr(n); }

// The folder's files by their upper-cased names, and its sub-folders.
struct TListing {
    std::map<std::string, std::string> files;
    std::vector<std::string> folders;
};

TListing List(const std::string& folder) {
    TListing listing;
    for (const sys::DirEntry& e : sys::ListDir(folder)) {
        if (e.dangling) continue;
        if (e.isDir)
            listing.folders.push_back(e.name);
        else
            listing.files.emplace(sys::AnsiUpperCase(e.name), e.name);  // the first in the fixed order
    }
    return listing;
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
    : registry_(registry), files_(files), notes_(notes) {}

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
    if (!sys::DirectoryExists(folder)) {
        notes_.Patient(DataRootPath(folder) + ": папки истории болезни нет");
        return;
    }
    c.exists = true;
    const TListing listing = List(folder);
    c.subfolders = listing.folders;

    // The whole text of a case file, when the folder holds it.
    auto read = [&](const char* file, std::string& text) -> bool {
        const auto found = listing.files.find(sys::AnsiUpperCase(file));
        if (found == listing.files.end()) return false;
        const std::string path = folder + "\\" + found->second;
        if (readLog) readLog->push_back(path);
        try {
            if (sys::TryReadFileBytes(path, text)) return true;
        } catch (const std::exception&) {
        }
        notes_.Record(DataRootPath(path) + ": файл не читается");
        return false;
    };
    auto shown = [&](const char* file) { return DataRootPath(folder + "\\" + file); };
    // A line file of at least Lines lines.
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
    lines(cfCard, "medcart.txt", inpatient_card::kLines, c.card);
    lines(cfSupplement, "medcart1.txt", 7, c.supplement);
    lines(cfClinical, "kekd.txt", 8, c.clinical);
    lines(cfFinal, "kekv.txt", 8, c.final);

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
    if ((files_ & cfConsilium) && read("consillium.txt", text)) {
        const std::vector<std::string> all = sys::SplitLines(text);
        sys::TStringList fields;
        if (!all.empty()) SplitLine(all[0], fields);
        if (fields.Count() < kConsiliumFields)
            notes_.Record(shown("consillium.txt") + ": полей " + Count(fields.Count()) + " вместо " +
                          Count(kConsiliumFields));
        else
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
    if (files_ & cfOutcome) c.epicrisis = listing.files.count(sys::AnsiUpperCase("epi_hy.txt")) > 0;

    // Split lines of a parallel operation file; Usable tells whether a line
    // holds the fields read of it.
    auto table = [&](unsigned bit, const char* file, std::optional<std::vector<sys::TStringList>>& out,
                     const auto& usable) {
        if (!(files_ & bit) || !read(file, text)) return;
        std::vector<sys::TStringList> rows;
        const std::vector<std::string> all = sys::SplitLines(text);
        rows.reserve(all.size());
        for (size_t i = 0; i < all.size(); ++i) {
            sys::TStringList fields;
            if (!all[i].empty()) SplitLine(all[i], fields);
            if (!all[i].empty() && !usable(fields)) {
                notes_.Record(shown(file) + ", строка " + Count(static_cast<int>(i) + 1) + ": полей " +
                              Count(fields.Count()));
                fields.Clear();
            }
            rows.push_back(std::move(fields));
        }
        out = std::move(rows);
    };
    table(cfOperations, "operation.txt", c.operations, [](const sys::TStringList& f) {
        return f.Count() > operationline::kSurgeons &&
               (f[operationline::kSurgeons].empty() || f.Count() >= operationline::kKind + 1);
    });
    table(cfComplications, "oslog_all.txt", c.complications,
          [](const sys::TStringList& f) { return f[0] != "1" || f.Count() >= kComplicationFields; });
    table(cfExpected, "oslog_epi_all_hy.txt", c.expected,
          [](const sys::TStringList& f) { return f[0] != "1" || f.Count() >= kExpectedFields; });

    if (!(files_ & cfDiary)) return;
    // The entries of one sub-folder, each d.txt read once.
    auto entries = [&](const std::string& sub, std::vector<TDiaryEntry>& out) {
        const std::string at = folder + "\\" + sub;
        for (const sys::DirEntry& e : sys::ListDir(at)) {
            if (!e.isDir) continue;
            const std::string path = at + "\\" + e.name + "\\d.txt";
            std::string record;
            if (readLog) readLog->push_back(path);
            try {
                if (!sys::TryReadFileBytes(path, record)) continue;  // an entry without its record
            } catch (const std::exception&) {
                notes_.Record(DataRootPath(path) + ": файл не читается");
                continue;
            }
            const std::vector<std::string> l = sys::SplitLines(record);
            if (static_cast<int>(l.size()) < kDiaryLines) {
                notes_.Record(DataRootPath(path) + ": строк " + Count(static_cast<int>(l.size())) + " вместо " +
                              Count(kDiaryLines));
                continue;
            }
            out.push_back({l[11], l[16], l[17], l[18], l[19]});
        }
    };
    for (const std::string& sub : c.subfolders)
        if (sub == "0") entries(sub, c.diary);
    if (!c.subfolders.empty() && c.subfolders[0] != "0") entries(c.subfolders[0], c.firstSubfolder);
}

}  // namespace tallyscope
