// The inpatient case files of a patient folder (either registry) as the
// inpatient reports read them: each file read once per run, checked for the
// lines and fields the reports take from it, and held for every period of
// the run. A file too short for what is read of it counts as missing and is
// noted; the run goes on.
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
// that is missing or cannot be used is nullopt.
struct TInpatientCase {
    std::string name;    // the patient folder's name
    std::string folder;  // Registry\Name
    std::string link;    // PatientFolderLink: ../Client/<registry>/<name>
    bool exists = false;
    std::optional<sys::TStringList> card;        // medcart.txt, at least 37 lines
    std::optional<sys::TStringList> supplement;  // medcart1.txt, at least 7 lines
    std::optional<sys::TStringList> clinical;    // kekd.txt, at least 8 lines
    std::optional<sys::TStringList> final;       // kekv.txt, at least 8 lines
    // specialist.txt line 0, fields 106 (text) and 107 (code).
    std::optional<std::pair<std::string, std::string>> admission;
    std::optional<sys::TStringList> consilium;   // consillium.txt line 0, at least 23 fields
    // ik_hy.txt line 0 split, a record of 20 fields brought to 24 here (the
    // file itself is never written).
    std::optional<sys::TStringList> outcome;
    bool epicrisis = false;  // epi_hy.txt is there
    // operation.txt, oslog_all.txt, oslog_epi_all_hy.txt: one split line per
    // operation, line i of each for operation i. A line that lacks a field
    // the reports read is held empty (no field at all), noted.
    std::optional<std::vector<sys::TStringList>> operations, complications, expected;
    // Whether the folder has sub-folders, and the diary folder "0" among
    // them. The diary folder, when there is one, comes first in the fixed
    // order: the other sub-folders of a patient folder are the outpatient
    // card's years, whose sub-folders hold documents, never diary entries.
    bool subfolders = false;
    std::vector<TDiaryEntry> diary;  // the entries of the folder "0"
};

// True for an operation line with a surgeon (a performed operation).
bool Performed(const sys::TStringList& operation);
// A file of the case as the doctor is shown it: Client\Archives\12\medcart.txt.
std::string ShownCaseFile(const TInpatientCase& c, const std::string& file);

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
