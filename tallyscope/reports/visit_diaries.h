// What the three diaries of the doctor's visits share (the documentation
// completeness, the work with patients and the work planning): the visit
// row and its table, the district profile, the texts of the visit kinds,
// and the page of the two diaries that count their rows by age band.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

// Patient's age in whole years at End; kUnknownAge, noted, when his birth
// date does not read (only the figures by age leave him out).
int AgeAtPeriodEnd(TPatient& patient, sys::TDateTime end);

// The visits of Kinds (bit k for visit kind k) dated in Period, kind by kind
// in index order, each with its record of at least MinLines lines (those it
// cannot read are skipped and noted, a shorter one as ShortRecord says).
void ForEachVisitInPeriod(TPatient& patient, const TWalkPeriod& period, unsigned kinds, int minLines,
                          const std::function<void(int kind, const TIndexEntry& entry, const TRecordLines& record)>& visit,
                          TShortRecord shortRecord = TShortRecord::noted);

// One visit as the visit tables show it, its fields as stored.
struct TVisitRow {
    std::string folder;         // the card folder's own name
    std::string name;           // fields 22, 23 and 24 joined by blanks
    std::string diagnosis;      // line 13, a blank, line 12
    std::string prescriptions;  // line 17; the tables show only whether it is empty
    std::string visitDate;      // the entry's date
    std::string nextVisit;      // line 28
    std::string start, end;     // lines 24 and 27
};

// The row of the visit Record of the patient, dated VisitDate.
TVisitRow ReadVisitRow(TPatient& patient, const TRecordLines& record, const std::string& visitDate);

// A visit record that lacks what the reports need: the next visit, the
// diagnosis code, either time or the medicines, unless the next visit is
// set to the visit's own day. A record of fewer than 29 lines is never one.
bool IsIncompleteVisit(const TRecordLines& record, const std::string& visitDate);

// The cells of a visit row after its number, the page lines as one block
// (the diaries list a row in two or three tables, and make it once).
std::string VisitRowCells(const TVisitRow& row);
// The table of visit rows: Opening (the line that opens it), the header row
// and one row per visit (its cells' block) numbered from First. The caller
// closes it.
void VisitTable(sys::TStringList& page, const std::vector<const std::string*>& rows, int first,
                const std::string& opening);
inline constexpr const char* kVisitTableLine =
    "<br><table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";

// The registry of a period: the cards, those holding benefits and their
// three levels, the disabled, the children and the adults, their ages at
// today.
struct TDistrictProfile {
    int patients = 0, privileged = 0, federal = 0, regional = 0, municipal = 0;
    int disabled = 0, children = 0, adults = 0;
    // Patient into the counts of the period that ends at End; Today is the
    // reference date of the ages. A folder without a card is no patient, nor
    // is one born after End; a card whose birth date cannot be read counts
    // neither among the children nor the adults (noted).
    void Count(TPatient& patient, sys::TDateTime today, sys::TDateTime end);
};

// The profile's rows: the label and number rows of the counts, from
// "Пациентов" to "Взрослых".
void AddProfileRows(sys::TStringList& page, const TDistrictProfile& profile);
void AddProfileRow(sys::TStringList& page, const std::string& label, int number);

// The line that tells how to move about the page, and the line under
// "Содержание".
extern const char* const kNavigationNote;
extern const char* const kContentsNote;

// The caption of visit kind K (0 ambulatory, 1 home, 2 dispensary, 3
// preventive) in the counts of the diaries and the diagnostics.
enum TVisitCaption { vcAmbulatory, vcHome, vcDispensary, vcPreventive };
TVisitCaption VisitCaption(int kind);

// The age and sex bands of the visit counts (0 to 7), and the privileged (8).
inline constexpr int kVisitBands = 9;
inline constexpr int kPrivilegedBand = 8;
// The band of Age and Sex, 0 to 7; -1 for a negative age.
int VisitBand(int age, int sex);

// The rows of a period by kind and band: each row kept once, the bands
// pointing at it.
struct TVisitBandRows {
    std::array<std::vector<TVisitRow>, 4> kinds;
    std::array<std::array<std::vector<int>, kVisitBands>, 4> bands;
    // Row into kind K, into the band of Age and Sex and, for a privileged
    // patient, into band 8.
    void Add(int kind, int age, int sex, bool privileged, TVisitRow row);
};

// The texts in which the work-with-patients and work-planning pages differ.
struct TVisitDiaryTexts {
    std::string code;   // "pa", "pl"
    std::string title;  // before TodayText
    // Table title and count label of each caption (TVisitCaption order).
    std::array<std::string, 4> tableTitles, countLabels;
    // Headings spelled otherwise: the table title, the text between it and
    // the band label (" ") and the count label of Kind and Band (band -1:
    // the table of all the kind's rows) pass through it.
    void (*adjust)(int kind, int band, std::string& title, std::string& separator, std::string& label) = nullptr;
};

// The page of period row N: the head, the district profile, the count table
// of the kinds and bands, and the forty tables of their rows.
void BuildVisitDiaryPage(sys::TStringList& page, const TVisitDiaryTexts& texts, int n, const TVisitBandRows& rows,
                         const TDistrictProfile& profile);

// The count of a diary that bands its rows: per period the profile and the
// rows Gather finds, banded by the age at the period's end (a patient not
// yet born then gives none). Today is the reference date of the profile's
// ages.
class TVisitDiaryCounter : public TPatientCounter {
public:
    explicit TVisitDiaryCounter(sys::TDateTime today) : today_(today) {}
    void Prepare(int periods) {
        periods_.assign(static_cast<size_t>(periods), {});
        profiles_.assign(static_cast<size_t>(periods), {});
    }
    void Count(TPatient& patient, const TWalkPeriod& period) final;
    const TVisitBandRows& Period(int index) const { return periods_.at(static_cast<size_t>(index)); }
    const TDistrictProfile& Profile(int index) const { return profiles_.at(static_cast<size_t>(index)); }

protected:
    // The rows of Patient in Period with their visit kinds, in order.
    virtual void Gather(TPatient& patient, const TWalkPeriod& period, std::vector<std::pair<int, TVisitRow>>& rows) = 0;

private:
    sys::TDateTime today_;
    std::vector<TDistrictProfile> profiles_;
    std::vector<TVisitBandRows> periods_;
    std::vector<std::pair<int, TVisitRow>> found_;
};

// "Создать документы" of such a diary: the run over the ticked periods,
// one page each.
void RunVisitDiary(const TVisitDiaryTexts& texts, TVisitDiaryCounter& counter);

}  // namespace tallyscope
