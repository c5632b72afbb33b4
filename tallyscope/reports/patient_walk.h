// The one walk over the patient registry that every report counts from. It
// lists Client\Patient once, reads each file kind of a patient through one
// reader (each file at most once, whatever the number of reports and periods
// that ask for it), and hands each patient to every report, once per period
// the report asked for. What cannot be read is skipped and tallied, so that
// the run can say how many patients and records did not count.
//
// A report is a TPatientCounter:
//
//   class TPassportCounter : public TPatientCounter {
//       void Count(TPatient& p, const TWalkPeriod& period) override {
//           const sys::TStringList* card = p.Medcart();      // nullptr: no card
//           sys::TDateTime birth;
//           if (!card || !p.BirthDate(birth)) return;        // skipped, tallied
//           const int age = CountingAge(birth, period.end);
//           for (const TIndexEntry& e : *p.Index(dtAmbulatory)) ...
//       }
//   };
//   TPatientWalk walk;
//   walk.Ask(passport, periods);   // any number of reports, each its periods
//   TWalkTally tally = walk.Run(PatientRegistryFolder(), BusyStep);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/dates.h"

namespace tallyscope {

// Document types whose files the reports read.
inline constexpr int dtAmbulatory = 0;
inline constexpr int dtHomeVisit = 1;
inline constexpr int dtDispensaryVisit = 2;
inline constexpr int dtPreventive = 3;
inline constexpr int dtControlCard = 8;
inline constexpr int kDocumentTypes = 18;

// One line of a date index (db_<t>_.txt) with its path (d_b_<t>_.txt).
struct TIndexEntry {
    int line = 0;           // line number in db_<t>_.txt
    std::string dateText;   // as stored
    sys::TDateTime date = 0;
    std::string path;       // "<year>\<t>\<entry>", relative to the patient folder
};

// One line of a next-visit index (b_d_<t>_.txt) with the date the parallel
// bd_<t>_.txt holds for it.
struct TNextVisitEntry {
    int line = 0;
    std::string dateText;  // as stored
    std::string path;      // "<year>\<t>\<entry>"
};

// The lines of a record file held in its one buffer, for readers that only
// look at them: split as line files are (CR LF, LF or CR end a line).
class TRecordLines {
public:
    explicit TRecordLines(std::string text);
    int Count() const { return static_cast<int>(lines_.size()); }
    // Line I; "" for a line the record does not have.
    std::string_view operator[](int i) const {
        if (i < 0 || i >= Count()) return {};
        const auto& [at, length] = lines_[static_cast<size_t>(i)];
        return std::string_view(text_).substr(at, length);
    }

private:
    std::string text_;
    std::vector<std::pair<size_t, size_t>> lines_;  // start, length
};

// How a reader takes a record shorter than the lines it reads: the reports
// that pass over an older, shorter record say nothing of it.
enum class TShortRecord { noted, silent };

// What a run could not read.
struct TWalkTally {
    int folders = 0;          // registry folders looked at
    int patients = 0;         // card folders handed to the reports
    int skippedPatients = 0;  // cards a report could not count at all
    int skippedRecords = 0;   // files of which something was left out
    // What was skipped, by path ("\" separated) and reason, the first
    // kMaxNotes of them: one note per file, the first reason, and how many
    // more things the file had that could not be read.
    std::vector<std::string> notes;
    static constexpr int kMaxNotes = 50;
    bool Clean() const { return skippedPatients == 0 && skippedRecords == 0; }
    void Add(const TWalkTally& other);
};

// One patient folder. Every reader reads its file on first use and keeps
// what it read until the walk moves on to the next folder; a file that is
// missing gives nullptr, one that cannot be read gives nullptr and a note.
class TPatient {
public:
    // Folder is Registry + "\" + Name. Tally receives the notes (may be null).
    TPatient(const std::string& registry, const std::string& name, TWalkTally* tally);
    ~TPatient();
    TPatient(const TPatient&) = delete;
    TPatient& operator=(const TPatient&) = delete;

    const std::string& Name() const { return name_; }
    // Different for every patient object made in the run, so that a report
    // can keep what it worked out of one patient for all its periods.
    unsigned long long Serial() const { return serial_; }
    const std::string& Folder() const { return folder_; }
    // A path of the folder as the doctor is shown it: from the data root,
    // with "\" ("Client\Patient\17\db_0_.txt").
    std::string Shown(const std::string& relative) const;
    // The folder's files, from one listing, letter case ignored.
    bool HasFile(const std::string& fileName);

    // ambcart.txt: line 0 split at "^", padded to its 45 fields.
    const sys::TStringList* Medcart();
    // The birth date of field 26 by the birth-date rule; false, with a note,
    // when the card or the date is missing or unreadable: what needs his
    // age leaves him out, everything else counts him.
    bool BirthDate(sys::TDateTime& out);
    // True when the birth date reads and lies after Day: not yet born then.
    // Says nothing of a date that does not read (that patient is counted
    // wherever no age is needed).
    bool NotBornBy(sys::TDateTime day);
    // 0 man, 1 woman (field 25); a woman without a card.
    int Sex();
    // ambcart2.txt as far as it goes, padded with empty lines to its 31, so
    // that a line an older, shorter file lacks reads as not set. nullptr
    // when the file is missing or unreadable, and, with a note, when it has
    // fewer than MinLines lines (the lines a report cannot count without).
    const sys::TStringList* StatExtra(int minLines = 0);
    // ambcart1.txt, each line split at "&" and padded to its eight fields;
    // a line too short to hold a code is skipped. Empty without the file.
    const std::vector<sys::TStringList>& DispensaryDiseases();
    // The dated lines of db_<t>_.txt, in file order, without their paths:
    // lines without a date (empty, "  .  .  ", "00.00.00") are passed over,
    // other text that is no date is skipped and noted. nullptr when the
    // file is missing.
    const std::vector<TIndexEntry>* IndexDates(int type);
    // The same entries with their paths from d_b_<t>_.txt; an entry without
    // a usable path is skipped. nullptr when either file is missing.
    const std::vector<TIndexEntry>* Index(int type);
    // The path of line Line of d_b_<t>_.txt, the entry of the same line of
    // db_<t>_.txt; empty when the file is missing or the line empty, and,
    // with the line noted, when there is no such line or it holds no usable
    // path. The file is read once for both, and the text stays the patient's.
    std::string_view IndexPath(int type, int line);
    // The appointments among those lines (below), k 0 to 3, with their dates
    // read, in file order. A line without an appointment
    // (empty or "  .  .  ") is passed over; one that is no date, or whose
    // path is missing or unusable, is skipped and noted. nullptr when either
    // file is missing.
    const std::vector<TIndexEntry>* NextVisits(int kind);
    // The number of lines of d_b_<t>_.txt, 0 when it is missing: for a
    // reader that takes every entry path whatever db_<t>_.txt says.
    int IndexPathCount(int type);
    // The date of line Line of db_<t>_.txt, the entry of the same line of
    // d_b_<t>_.txt; 0, said nothing of, when there is no such line or it
    // holds no date that reads: for a reader of every entry path, whose
    // entry is then of every period.
    sys::TDateTime IndexLineDate(int type, int line);
    // The lines of an entry's d.txt; nullptr when it is missing (an entry
    // not yet saved), unreadable (noted) or has fewer than MinLines lines (an
    // older layout; noted unless Short says otherwise).
    const sys::TStringList* EntryRecord(const std::string& path, int minLines = 0,
                                        TShortRecord shortRecord = TShortRecord::noted);
    // The same record as lines in its one buffer, from the same one read.
    const TRecordLines* EntryLines(const std::string& path, int minLines = 0,
                                   TShortRecord shortRecord = TShortRecord::noted);
    // operation.txt, each line split at "^"; lines of fewer than MinFields
    // fields are skipped. Empty without the file.
    const std::vector<sys::TStringList>& Operations(int minFields);
    // A file of the folder as lines, read once; nullptr when it is missing,
    // or unreadable (noted).
    const TRecordLines* FileLines(const std::string& fileName);
    // The lines of b_d_<t>_.txt in file order with the same lines of
    // bd_<t>_.txt; a line without a usable path, or without its date line, is
    // skipped and noted. nullptr when either file is missing.
    const std::vector<TNextVisitEntry>* NextVisitLines(int type);
    // Study dates ii_<k>_.txt, k from 0: the line files by study type. A file
    // of that family whose name is not ii_<number>_.txt is a stray file.
    const std::map<int, sys::TStringList>& StudyDates();

    // A record the reports cannot read, "<file>: <reason>" or "<file>,
    // строка <n>: <reason>": noted once per file, later ones of the same
    // file counted on its note.
    void SkipRecord(const std::string& what);
    // The patient cannot be counted: noted once.
    void SkipPatient(const std::string& why);
    bool Skipped() const { return skipped_; }

    // Every path this patient's readers opened, when a recorder is set (the
    // benchmark's floor reads the same files).
    std::vector<std::string>* readLog = nullptr;

private:
    friend class TPatientWalk;  // names the folder on disk from the registry's listing
    // The file's bytes; nullopt when it cannot be read, noted when NoteFault
    // (a file that is not there is noted only with NoteMissing as well).
    std::optional<std::string> ReadText(const std::string& relative, bool noteFault, bool noteMissing = true);
    void ListFolder();

    std::string registry_, name_, folder_;
    unsigned long long serial_;
    TWalkTally* tally_;
    bool listed_ = false;
    std::string native_;                                   // the folder on disk
    int dirFd_ = -1;                                       // open while the patient is, for the reads
    // Upper-cased name and name on disk, as listed (of two names that differ
    // in letter case only, the one first in byte order is found).
    std::vector<std::pair<std::string, std::string>> files_;
    const std::string* OnDisk(const std::string& fileName) const;
    const TRecordLines* PathLines(int type);  // d_b_<t>_.txt, read once
    bool skipped_ = false;
    std::set<std::string> noted_;  // texts noted
    struct TFileNote {
        std::string text;  // the first note of the file
        int index = -1;    // in the tally's notes, -1 past its cap
        int more = 0;      // later notes of the file
    };
    std::map<std::string, TFileNote> filesNoted_;

    bool medcartRead_ = false;
    std::unique_ptr<sys::TStringList> medcart_;
    bool birthRead_ = false, birthOk_ = false, birthNoted_ = false;
    std::string birthFault_;  // why the date does not read
    sys::TDateTime birth_ = 0;
    void ReadBirth();
    bool statRead_ = false;
    std::unique_ptr<sys::TStringList> stat_;
    int statLines_ = 0;  // lines the file has
    bool dispensaryRead_ = false;
    std::vector<sys::TStringList> dispensary_;
    std::map<int, std::optional<std::vector<TIndexEntry>>> dates_, indexes_, nextVisits_;
    std::map<int, std::unique_ptr<TRecordLines>> paths_;  // d_b_<t>_.txt; nullptr: none
    std::map<std::string, std::unique_ptr<sys::TStringList>> records_;  // nullptr: unreadable
    std::map<std::string, std::unique_ptr<TRecordLines>> texts_;        // the d.txt read, by entry path
    std::optional<int> operationsMinFields_;
    std::vector<sys::TStringList> operations_;
    bool studiesRead_ = false;
    std::map<int, sys::TStringList> studies_;
    std::map<std::string, std::unique_ptr<TRecordLines>> fileLines_;  // by upper-cased name; nullptr: none
    std::map<int, std::optional<std::vector<TNextVisitEntry>>> nextVisitLines_;
};

// One period a report asked for.
struct TWalkPeriod {
    int index = 0;  // position among the periods the report asked for
    int row = 0;    // the period table's row
    std::string beginText, endText;
    sys::TDateTime begin = 0, end = 0;
};

// A report's counting: called once per patient folder and period.
class TPatientCounter {
public:
    virtual ~TPatientCounter() = default;
    virtual void Count(TPatient& patient, const TWalkPeriod& period) = 0;
};

class TPatientWalk {
public:
    // Counter is handed every patient once per period of Periods, in order.
    void Ask(TPatientCounter& counter, const std::vector<TWalkPeriod>& periods);
    // Lists the registry once, in the fixed listing order, and hands each
    // folder to every report and period that asked; Step runs once per
    // folder. A registry that does not exist gives no patient.
    TWalkTally Run(const std::string& registry, const std::function<void()>& step = {});

    // Set to record every file the walk reads (the benchmark's floor).
    std::vector<std::string>* readLog = nullptr;

private:
    struct TAsk {
        TPatientCounter* counter;
        std::vector<TWalkPeriod> periods;
    };
    std::vector<TAsk> asks_;
};

// DataRoot\Client\Patient.
std::string PatientRegistryFolder();

// The whole file at Path, relative to the folder Dir is open on (or a whole
// native path with AT_FDCWD); false, with errno's value in Error, when it
// cannot be opened or read.
bool ReadFileAt(int dir, const char* path, std::string& out, int& error);

// A date of a record read as the index dates are: "dd.mm.yy" by the
// two-digit rule through a table, other forms by the general conversion.
// False for a text that is no date.
bool ParseRecordDate(const std::string& text, sys::TDateTime& out);

}  // namespace tallyscope
