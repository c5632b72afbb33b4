// The inpatient case files of a patient folder (either registry) as the
// inpatient reports read them: each file read once per run and held for
// every period of the run, each as far as it goes. A file or line shorter
// than a report reads leaves out only the figures that need what is
// missing, and is noted once; the run goes on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/reports/record_lines.h"

namespace tallyscope {

// The case files a report reads; a loader reads only those asked for.
enum TCaseFile : unsigned {
    cfCard = 1u << 0,           // medcart.txt
    cfSupplement = 1u << 1,     // medcart1.txt
    cfClinical = 1u << 2,       // kekd.txt
    cfFinal = 1u << 3,          // kekv.txt
    cfAdmission = 1u << 4,      // specialist.txt
    cfConsilium = 1u << 5,      // consillium.txt
    cfOutcome = 1u << 6,        // ik_hy.txt
    cfOperations = 1u << 7,     // operation.txt
    cfComplications = 1u << 8,  // oslog_all.txt
    cfExpected = 1u << 9,       // oslog_epi_all_hy.txt
    cfDiary = 1u << 10,         // the diary entries, the sub-folders of the folder "0"
    cfEpicrisis = 1u << 11,     // epi_hy.txt, never read: only whether it is there
};

// Lines of medcart.txt (TInpatientCard).
namespace inpatient_card {
inline constexpr int kCardNumber = 11;
inline constexpr int kBedDays = 12;
inline constexpr int kAdmission = 13;
inline constexpr int kSurname = 25;
inline constexpr int kFirstName = 26;
inline constexpr int kPatronymic = 27;
inline constexpr int kBirthDate = 29;
inline constexpr int kOnsetHours = 34;
inline constexpr int kArrival = 36;
inline constexpr int kLines = 37;
}  // namespace inpatient_card
inline constexpr int kSupplementLines = 7;  // medcart1.txt, line 6 the result of treatment
inline constexpr int kConsiliumFields = 23;  // consillium.txt line 0, field 22 the expected outcome

inline const char* const kEmergencyArrival = "Доставлен в стационар по экстренным показаниям";
inline const char* const kPlannedOperation = "Плановая";

// One diary entry, the lines of its d.txt that the reports read.
struct TDiaryEntry {
    std::string remarks;        // 11, additional remarks
    std::string analyses;       // 16, "@"-terminated names
    std::string medicines;      // 17, "^"-terminated "@"-records name, dose, doses
    std::string studies;        // 18, "@"-terminated names
    std::string consultations;  // 19, "^"-terminated specialty numbers
};

// A case folder of one registry, as far as a report asked for it. A file
// that is missing or cannot be used at all is nullopt.
struct TInpatientCase {
    std::string name;    // the patient folder's name
    std::string folder;  // Registry\Name
    std::string link;    // PatientFolderLink: ../Client/<registry>/<name>
    bool exists = false;
    // The TCaseFile bits of the case files the folder holds, read or not
    // (the reports that only test a file's presence never read it).
    unsigned present = 0;
    bool Has(unsigned files) const { return (present & files) == files; }
    // medcart.txt and medcart1.txt as far as they go: CardLine and
    // SupplementLine read them.
    std::optional<sys::TStringList> card, supplement;
    std::optional<sys::TStringList> clinical;    // kekd.txt, when it holds lines 6 and 7
    std::optional<sys::TStringList> final;       // kekv.txt, the same
    // specialist.txt line 0, fields 106 (text) and 107 (code).
    std::optional<std::pair<std::string, std::string>> admission;
    // consillium.txt line 0 split, as many fields as it holds.
    std::optional<sys::TStringList> consilium;
    // ik_hy.txt line 0 split, a record of 20 fields brought to 24 here (the
    // file itself is never written).
    std::optional<sys::TStringList> outcome;
    // operation.txt, oslog_all.txt, oslog_epi_all_hy.txt: one split line per
    // operation, line i of each for operation i, as many fields as it holds
    // (FieldAt reads them). A performed operation's line without its kind
    // (field 22) is noted here; what the complication lines lack, the
    // report that reads those fields notes.
    std::optional<std::vector<sys::TStringList>> operations, complications, expected;
    // Whether the folder has sub-folders, and the diary folder "0" among
    // them. The diary folder, when there is one, comes first in the fixed
    // order: the other sub-folders of a patient folder are the outpatient
    // card's years, whose sub-folders hold documents, never diary entries.
    bool subfolders = false;
    // The entries of the folder "0"; a line a short d.txt lacks stands empty
    // here, as it adds nothing to any figure (the file is noted).
    std::vector<TDiaryEntry> diary;
};

// True for an operation line with a surgeon (a performed operation).
bool Performed(const sys::TStringList& operation);
// Field I of a split line; nullptr when the line ends before it.
const std::string* FieldAt(const sys::TStringList& fields, int i);
// A file of the case as the doctor is shown it: Client\Archives\12\medcart.txt.
std::string ShownCaseFile(const TInpatientCase& c, const std::string& file);

class TSkipNotes;
// Line I of the case's medcart.txt / medcart1.txt; nullptr when the file is
// missing or ends before that line, and a file that ends early is then
// noted once ("строк N вместо 37" / "вместо 7").
const std::string* CardLine(const TInpatientCase& c, int line, TSkipNotes& notes);
const std::string* SupplementLine(const TInpatientCase& c, int line, TSkipNotes& notes);
// Field I of the case's consilium record; nullptr when there is none or it
// ends before that field, and a short record is then noted once ("полей N
// вместо 23").
const std::string* ConsiliumField(const TInpatientCase& c, int field, TSkipNotes& notes);

// What a run could not read, each text noted once.
class TSkipNotes {
public:
    explicit TSkipNotes(TWalkTally& tally) : tally_(tally) {}
    void Record(const std::string& what);
    void Patient(const std::string& what);
    TWalkTally& Tally() { return tally_; }

private:
    TWalkTally& tally_;
    std::set<std::string> noted_;
};

// The case folders of one registry read for one run: each folder's files
// read at its first use, once, whatever the number of periods and patient
// lists that name it.
class TCaseLibrary {
public:
    // Registry is the registry folder (DataRoot\Client\Patient or
    // DataRoot\Client\Archives); Files the TCaseFile bits to read.
    TCaseLibrary(const std::string& registry, unsigned files, TSkipNotes& notes);
    const TInpatientCase& Case(const std::string& name);
    const std::string& Registry() const { return registry_; }
    // The cases of the names in order (a name listed twice gives its case twice).
    std::vector<const TInpatientCase*> Cases(const sys::TStringList& names);
    // Every path read, when set (the benchmark's floor reads the same files).
    std::vector<std::string>* readLog = nullptr;

private:
    void Load(TInpatientCase& c);
    std::string registry_, registryNative_;
    unsigned files_;
    std::vector<const char*> wanted_;  // the names of the files asked for
    TSkipNotes& notes_;
    std::map<std::string, std::unique_ptr<TInpatientCase>> cases_;
};

// ../Client/<last component of Registry>/<Name>.
std::string PatientFolderLink(const std::string& registry, const std::string& name);

// DataRoot\Client\Patient and DataRoot\Client\Archives.
std::string InpatientRegistryFolder();
std::string InpatientArchiveFolder();

}  // namespace tallyscope
