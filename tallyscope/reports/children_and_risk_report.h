// The children (de) and risk-group (gr) reports: each counts its group of
// the district in a census of its own, then runs the visit-kind engine over
// the group's visits of all four kinds into one set of tables. One
// procedure makes either from its profile.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tallyscope/reports/children_and_risk_census.h"
#include "tallyscope/reports/page_text.h"
#include "tallyscope/reports/visit_kind_engine.h"

namespace tallyscope {

struct TPopulationReportProfile {
    std::string code;
    // The patients of the report: those with a risk-factor line (gr), or the
    // children, 17 or younger at a period's end (de).
    bool riskGroups = false;
    std::string title;            // before the period in the page's title line
    std::string districtHeading;  // the line above the contents
    std::string contentsI;        // the contents' first entry
    std::string headingXI;        // of the prescriptions
    // Section II: the bands it shows (the children's five, or all nine) and
    // their labels.
    std::vector<std::string> serviceLabels;
    bool breakBeforeTables = false;  // a "<br>" between the last section and the personified tables
    TCensusLayout census;
};

const TPopulationReportProfile& ChildrenReportProfile();
const TPopulationReportProfile& RiskGroupReportProfile();
// The profile of a report code; nullptr for another code.
const TPopulationReportProfile* FindPopulationReportProfile(const std::string& code);

// The labels of the visit kinds 0 to 3 on the pages of the two reports.
extern const std::array<std::string, 4> kVisitKindLabels;

// The disability group of a card's group text (ambcart.txt field 36): 1 for
// "I", 2 for "II" and "IIa", 3 for "III" and "IV", compared exactly; 0 for
// any other text.
int DisabilityGroupOf(const std::string& text);
// The census columns (1 to 5) of the risk factors on a risk-factor line
// (ambcart2.txt line 26), in the order the factors are tested, and their
// words as the card names them; letter case ignored.
struct TRiskFactors {
    std::vector<int> columns;
    std::string words;  // "; " between them
};
TRiskFactors RiskFactorsOf(const std::string& line);

// The count of one run: every patient of the walk read once, for all its
// periods; the census of those of the report, and their visits through the
// engine.
class TPopulationCounter : public TPatientCounter {
public:
    // Refs must stay loaded while the walk runs.
    TPopulationCounter(const TPopulationReportProfile& profile, const TVisitKindReferences& refs);
    void Prepare(const std::vector<TWalkPeriod>& periods);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TVisitKindTables& Tables(int period) const { return tables_.at(static_cast<size_t>(period)); }
    const TMemberCensus& Census(int period) const { return census_.at(static_cast<size_t>(period)); }

private:
    const TPopulationReportProfile& profile_;
    const TVisitKindReferences& refs_;
    std::vector<TWalkPeriod> periods_;
    std::vector<TVisitKindTables> tables_;
    std::vector<TMemberCensus> census_;
    std::unique_ptr<TVisitKindGatherer> gatherer_;
    std::deque<TListedMember> members_;  // listed by the census of the periods
    unsigned long long current_ = 0;     // the serial of the patient counted last
};

// The page report_<code>_<n>_.htm of one period of the run, PeriodBegin and
// PeriodEnd set to its texts and Begin its first day.
void BuildPopulationPage(const TPopulationReportProfile& profile, const TVisitKindReferences& refs,
                         const TPopulationCounter& counter, int period, int n, sys::TDateTime begin,
                         TPageText& page);

// "Создать документы" of the profile's kind over the ticked periods: the
// index page, one walk, a page per period. Returns what the walk skipped.
TWalkTally RunPopulationReport(const TPopulationReportProfile& profile);

void Act_vyborka_deExecute();
void Act_Vyborka_grExecute();

}  // namespace tallyscope
