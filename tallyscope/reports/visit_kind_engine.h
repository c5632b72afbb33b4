// The visit-kind report engine: what the reports on the visits of one kind
// (pf, dp, ao, do) and the population reports that run it over all four
// kinds (de, gr) gather of a patient for each ticked period, from one pass
// over his files for all the periods of a run.
//
// A report built on it loads a TVisitKindReferences once per run, keeps one
// TVisitKindTables per period and, for each patient of the shared walk,
// reads him once (ReadVisitPatient) and runs the gathering steps of
// TVisitKindGatherer it needs, each over all the periods at once:
//
//   TVisitPatient p;
//   if (!ReadVisitPatient(patient, periods, p, {6})) return;  // no card, skipped
//   // a population report clears p.counted[i] where he is not of it
//   std::vector<char> seen;                               // per period
//   gatherer.SelectVisits(patient, p, dtAmbulatory, steps, seen);
//   for (size_t i = 0; i < periods.size(); ++i)
//       if (seen[i]) { gatherer.StudyNeeds(patient, p, i); gatherer.VaccinationNeeds(patient, p, i); }
//   gatherer.PlannedVisits(patient, p, dtAmbulatory);
//
// Every file is read through the patient's readers, so once per run
// whatever the number of periods; what cannot be read is skipped and noted
// there. The sections of the page are written by visit_kind_sections.h.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tallyscope/reports/icd_codes.h"
#include "tallyscope/reports/nosology_tables.h"
#include "tallyscope/reports/patient_walk.h"
#include "tallyscope/reports/prescription_table.h"
#include "tallyscope/reports/record_items.h"
#include "tallyscope/reports/visit_needs.h"

namespace tallyscope {

// ---------------------------------------------------------------- reference data

// What a run reads once, before the walk: the ICD-10 code tables, the class
// list (Base\0.txt), the nosology selection (Base\nz\3.txt) and the two
// settings dialogs.
struct TVisitKindReferences {
    TIcdCodeTable codes;
    std::vector<std::string> classTitles;  // line i: class i
    TNosologyBandLists nosologies;         // the selection, every cell empty
    std::vector<TStudySetting> studies;
    std::vector<TVaccineSetting> vaccines;

    // A missing installed table raises sys::EFOpenError in Russian, naming
    // it. A selection never saved is an empty one.
    void Load();
    // Only the code table's classes and the class list, for the reports that
    // class their patients and nothing else (the other members stay empty).
    void LoadClasses();
    // The class (line of the class list) and the nosology of a diagnosis
    // code, letter case ignored and the first equal line taken; -1 for none.
    int ClassOf(const std::string& code) const;
    int NosologyOf(const std::string& code) const { return nosologies.NosologyOf(codes, code); }
    // The class of a class title, as ClassOf does it.
    int ClassOfTitle(const std::string& title) const;

private:
    std::unordered_map<std::string, int> classIndex_;  // upper-cased title -> first line
};

// ---------------------------------------------------------------- the patient

// What the pages show of a patient, from ambcart.txt and ambcart2.txt.
struct TVisitPatient {
    std::string folder;     // the folder's name, the card's number
    std::string name;       // surname, first name, patronymic, each followed by a blank
    std::string link;       // ../Client/Patient/<folder>/index_main.htm
    std::string birthText;  // as stored
    sys::TDateTime birth = 0;
    int sex = 1;            // 0 man, 1 woman
    TPrescriptionPatient prescriptions;  // what his prescription rows show of him
    // Per period of the run: counted (born by its end; a report may take
    // him out of a period further) and his age in whole years at its end
    // (kUnknownAge when his birth date does not read).
    std::vector<char> counted;
    std::vector<int> ages;
};

// What a report reads of a patient's cards besides his name: ambcart2.txt
// as far as StatLines (the lines its counting cannot do without; a shorter
// file leaves him out of it, noted), and his ages at the periods' ends,
// unless Ages is false (kUnknownAge then, and his birth date is not asked).
struct TVisitPatientNeeds {
    int statLines = 0;
    bool ages = true;
};

// False when the folder is no patient (either card file missing) or his
// cards cannot be read as far as Needs, which the readers note. A birth
// date that does not read leaves his ages kUnknownAge: he counts wherever
// no age is needed.
bool ReadVisitPatient(TPatient& patient, const std::vector<TWalkPeriod>& periods, TVisitPatient& out,
                      const TVisitPatientNeeds& needs);

// The card page of a patient folder, seen from the report pages.
std::string PatientCardLink(const std::string& folder);

// ---------------------------------------------------------------- what a period gathers

// A visit of the period, or a visit whose next visit falls into it.
struct TVisitRowLine {
    std::string diagnosis;  // code, a blank, text
    std::string birthText;
    std::string nextVisit;  // record line 28
    std::string date;       // the index date (db_<k>_ or bd_<k>_.txt)
    std::string name, folder;
    std::string path;       // "<year>\<k>\<entry>"
    int kind = 0;
};

// The patient and diagnosis (text, a blank, code) a service row shows.
struct TServiceRow {
    std::string name, birthText, diagnosis, folder;
    // Its rows' cells after the number, made once for all its items.
    mutable std::string cells = {};
};

// A patient listed under a diagnosis class: a visit's patient and diagnosis,
// or a control card's, or a population report's patient.
struct TClassItem {
    std::string name, link, diagnosis;
    // Its row's cells after the number as the page writes them, made at the
    // first page and taken again by the pages of the other periods.
    mutable std::string cells = {};
};

// A dispensary control card (d.txt of type 8) of a patient.
struct TControlCardRow {
    std::string name, link;
    std::string takenOn;    // date of taking on the register (line 0)
    std::string diagnosis;  // line 6
    std::string code;       // line 7
    std::string visits;      // line 12: items of assigned and attended dates (ForEachListItem<2>)
    std::string activities;  // line 13: items of start, end and activity (ForEachListItem<3>)
    mutable std::string cells = {};  // as TClassItem's
};

// Card as a period ending at End saw it: without the visit controls
// appointed after End and the activities begun after it, and a visit
// attended after End not yet attended. The card's lists as they are when
// nothing of them is dated after End.
TControlCardRow CardByEnd(const TControlCardRow& card, sys::TDateTime end);

struct TStudyNeedRow {
    std::string shown;  // the last study date read, or kNoStudies
    std::string name, link;
};
struct TVaccinationNeedRow {
    std::string date;   // the last vaccination of the vaccine
    std::string name, link;
    int age = 0;
};

// The census of services: cell base + band of TAgeSexBand.
enum TServiceBase {
    sbVaccinations = 0,
    sbAnalyses = 10,
    sbStudies = 20,
    sbProcedures = 30,
    sbConsultations = 40,
    sbAmbulance = 50,
    sbAmbulanceToHospital = 60,
    sbVisits = 70,
};
inline constexpr int kCensusCells = 111;
inline constexpr int kListedServices = 6;  // the bases 0 to 50, each listed

// Everything one period gathers, in the order it was met: patient folders
// in the walk's order, within a patient the order of his index lines.
struct TVisitKindTables {
    std::vector<TVisitRowLine> visits, planned;
    std::array<int, kCensusCells> census{};
    // One row per visit of the census; a listed service is an index into it.
    std::vector<TServiceRow> serviceRows;
    std::array<std::vector<int>, kListedServices> services;
    std::vector<TPrescriptionRowLine> prescriptions;
    std::vector<std::vector<const TClassItem*>> classes;  // per class of the class list, kept by the gatherer
    TNosologyBandLists nosologies;                 // a cell per line of the selection
    std::vector<std::vector<TStudyNeedRow>> studyNeeds;              // per study type
    std::vector<std::vector<TVaccinationNeedRow>> vaccinationNeeds;  // per vaccine
    std::vector<const TControlCardRow*> controlCards;  // the dispensary report's, kept by its gatherer

    // Empty tables with a cell per class, nosology, study type and vaccine.
    explicit TVisitKindTables(const TVisitKindReferences& refs);
    int Census(int base, int band = 0) const { return census[static_cast<size_t>(base + band)]; }
    int StudyNeedCount() const;
    int VaccinationNeedCount() const;
};

// ---------------------------------------------------------------- gathering

// Lines a visit record must have to be read: up to its prescriptions (line
// 29). The lines after them that a record of the older 31-line layout lacks
// read as empty, as the workstation fills them when it brings the record up
// to date; a shorter record is skipped, noted.
inline constexpr int kVisitRecordLines = 30;

// The items of a service or list line as the workstation's split gives them
// (an empty item between two separators counts); the blank that closes a
// line written from a memo is no item. None for a blank line.
template <class Fn>
void ForEachServiceItem(std::string_view line, char sep, Fn fn) {
    if (BlankText(line)) return;
    const size_t last = line.rfind(sep);
    if (last != std::string_view::npos && last + 1 < line.size() && BlankText(line.substr(last + 1)))
        line = line.substr(0, last + 1);
    ForEachItem(line, sep, fn);
}
int CountServiceItems(std::string_view line, char sep);
// The "@"-items of a list line split at "&", each with at least N fields:
// Fn gets the first N of every such item; returns the number of shorter
// items, left out.
template <size_t N, class Fn>
int ForEachListItem(std::string_view line, Fn fn) {
    int shortItems = 0;
    ForEachServiceItem(line, '@', [&](std::string_view item) {
        std::array<std::string_view, N> fields;
        size_t n = 0;
        ForEachItem(item, '&', [&](std::string_view field) {
            if (n < N) fields[n] = field;
            ++n;
        });
        if (n < N)
            ++shortItems;
        else
            fn(fields);
    });
    return shortItems;
}
std::vector<std::string> ServiceItems(std::string_view line, char sep);

class TVisitKindGatherer {
public:
    // Tables: one per period of the run, in the run's order.
    TVisitKindGatherer(const TVisitKindReferences& refs, std::vector<TVisitKindTables>& tables,
                       const std::vector<TWalkPeriod>& periods);

    // What the visits of a kind add besides their rows, services and
    // prescriptions.
    struct TSteps {
        bool classes = true;     // each visit under its diagnosis's class
        bool nosologies = true;  // each visit of a chosen nosology
        std::string visitType;   // the label of its nosology rows
    };
    // The visits of Kind dated in each period the patient is counted in:
    // their rows, their services counted by age band, their prescriptions
    // and the steps asked. Seen[i] is set for a period where he had one (it
    // is sized to the periods and never cleared here).
    void SelectVisits(TPatient& patient, const TVisitPatient& p, int kind, const TSteps& steps,
                      std::vector<char>& seen);
    // The study types and the vaccine a patient is due for at the start of
    // Period (index of the run's periods).
    void StudyNeeds(TPatient& patient, const TVisitPatient& p, int period);
    void VaccinationNeeds(TPatient& patient, const TVisitPatient& p, int period);
    // Every control card of the patient's path index entered by a period's
    // end (one whose entry date does not read, in every period), in each
    // period he is counted in, as it stood then (CardByEnd); each under the
    // class of its diagnosis code.
    void ControlCards(TPatient& patient, const TVisitPatient& p);
    // An item for the class cells of the periods, kept as long as the
    // gatherer (one copy whatever the number of periods that list it).
    const TClassItem* Keep(TClassItem item);
    // The visits of Kind whose next visit (the record's line 28, not the
    // index's date) falls into each period the patient is counted in.
    void PlannedVisits(TPatient& patient, const TVisitPatient& p, int kind);

private:
    const TVisitKindReferences& refs_;
    std::vector<TVisitKindTables>& tables_;
    const std::vector<TWalkPeriod>& periods_;
    std::deque<TControlCardRow> cards_;  // each card once, whatever the number of periods
    std::deque<TClassItem> classItems_;
};

}  // namespace tallyscope
