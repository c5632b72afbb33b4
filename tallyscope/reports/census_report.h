// The census reports of a group of the attached population: the disabled
// (in) and the privileged (lg) patients. Each period's page counts the
// group's members in 21 age and sex rows by four columns (all members and
// the disability groups, or the benefit levels), lists the members behind
// every count, and shows their visits of the four kinds in the period,
// their planned visits, the prescriptions of those visits and their
// classes of the ICD-10 by the diagnosis of their disability. One
// procedure makes both from a profile of the texts and rules they differ in;
// the visits, plans, prescriptions and classes are gathered by the
// visit-kind engine, each patient once for all the periods of a run.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tallyscope/reports/page_text.h"
#include "tallyscope/reports/visit_kind_engine.h"

namespace tallyscope {

struct TCensusProfile {
    std::string code;   // the report code: page names and the index page
    std::string title;  // before the period in the page's title line
    // The privileged patients: members by the benefit flag, columns by the
    // benefit level; else the disabled, by the disability flag and group.
    bool privileged = false;
    std::array<std::string, 3> columnHeads;  // columns 1 to 3 of the census
    std::string column6Head;                 // of the personified tables
    std::string censusText;                  // contents row 1 and section 1
    std::string classesText;                 // contents row 5
    bool contentsCounts = false;             // a count beside contents rows 1 to 4
    std::string prescriptionsHeading;        // section 4
};

const TCensusProfile& DisabledCensusProfile();
const TCensusProfile& PrivilegedCensusProfile();

inline constexpr int kCensusRows = 21;
inline constexpr int kCensusColumns = 4;
// The row texts as the personified tables' titles print them.
extern const char* const kCensusRowTexts[kCensusRows];

// The rows an age and sex are counted in: row 0, the sex row, the band row
// and its sex row.
std::array<int, 4> CensusRows(int age, int sex);
// Column 1 to 3 of a member's disability group (in) or benefit level (lg);
// 0 for another text.
int DisabilityGroupColumn(const std::string& group);
int BenefitLevelColumn(const std::string& level);

// A member as the personified tables show him; the same for every period.
struct TCensusMember {
    std::string name, link;
    std::string code, diagnosis;  // of the disability (ambcart2.txt lines 23 and 24)
    std::string since;            // date of disability (line 14), as stored
    std::string column6, column7;
    // His row's cells after the age, made at the first row and taken again.
    mutable std::string tail = {};
};
struct TCensusEntry {
    const TCensusMember* member;
    int age;  // at the period's end
};
// The census of one period: column, row, the members in walk order.
using TCensusCells = std::array<std::array<std::vector<TCensusEntry>, kCensusRows>, kCensusColumns>;

class TCensusCounter : public TPatientCounter {
public:
    // Refs (the classes) must stay loaded while the walk runs.
    TCensusCounter(const TCensusProfile& profile, const TVisitKindReferences& refs);
    void Prepare(const std::vector<TWalkPeriod>& periods);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TCensusCells& Census(int period) const { return census_.at(static_cast<size_t>(period)); }
    // The members' visits, planned visits, prescriptions and classes.
    const TVisitKindTables& Tables(int period) const { return tables_.at(static_cast<size_t>(period)); }

private:
    const TCensusProfile& profile_;
    const TVisitKindReferences& refs_;
    std::vector<TWalkPeriod> periods_;
    std::vector<TCensusCells> census_;
    std::vector<TVisitKindTables> tables_;
    std::unique_ptr<TVisitKindGatherer> gatherer_;
    std::deque<TCensusMember> members_;  // each once, whatever the number of periods
    unsigned long long current_ = 0;     // the serial of the patient gathered last
};

// The page report_<code>_<n>_.htm of one period, PeriodBegin and PeriodEnd
// set to its texts.
void BuildCensusPage(const TCensusProfile& profile, const TVisitKindReferences& refs, const TCensusCells& census,
                     const TVisitKindTables& tables, int n, TPageText& page);

// "Создать документы" of a profile over the ticked periods: the index page,
// one walk, a page per period. Returns what the walk skipped.
TWalkTally RunCensusReport(const TCensusProfile& profile);

void Act_vyborka_inExecute();
void Act_vyborka_lgExecute();

}  // namespace tallyscope
