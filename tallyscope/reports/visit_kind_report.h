// The reports on the visits of one kind: preventive (pf), dispensary (dp,
// which adds the control cards), ambulatory (ao) and home (do) visits. One
// procedure, RunVisitKindReport, makes any of them from its profile: every
// text in which they differ is there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tallyscope/reports/page_text.h"
#include "tallyscope/reports/visit_kind_engine.h"

namespace tallyscope {

struct TVisitReportProfile {
    std::string code;   // the report code: page names and the index page
    int kind = 0;       // TDocumentType of the visits
    bool dispensary = false;  // the control cards: section XVI, and section XI counts them
    std::string title;            // before the period in the page's title line
    std::string districtHeading;  // the line above the contents
    // Contents entries of the rows in which the reports differ.
    std::string contentsI, contentsXI, contentsXII, contentsXIV, contentsXV;
    int spacedContentsCells = 1;  // the first rows whose cell opens with a blank before the bracket
    // Heading lines of the sections in which they differ.
    std::string headingI, headingII, headingIX, headingX, headingXI, headingXII;
    std::string visitType;     // "Тип осмотра" of the nosology rows
    std::string classCaption;  // second column of the class summary
    // Section II numbered from 0 without links (dp), or from 1 linking to the section.
    bool visitsFromZero = false;
};

const TVisitReportProfile& PreventiveReportProfile();
const TVisitReportProfile& DispensaryReportProfile();
const TVisitReportProfile& AmbulatoryReportProfile();
const TVisitReportProfile& HomeVisitReportProfile();
// The profile of a report code; nullptr for another code.
const TVisitReportProfile* FindVisitReportProfile(const std::string& code);

// The count of one run: every patient of the walk gathered once, for all
// its periods.
class TVisitKindCounter : public TPatientCounter {
public:
    // Refs must stay loaded while the walk runs.
    TVisitKindCounter(const TVisitReportProfile& profile, const TVisitKindReferences& refs);
    void Prepare(const std::vector<TWalkPeriod>& periods);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TVisitKindTables& Tables(int period) const { return tables_.at(static_cast<size_t>(period)); }

private:
    const TVisitReportProfile& profile_;
    const TVisitKindReferences& refs_;
    std::vector<TWalkPeriod> periods_;
    std::vector<TVisitKindTables> tables_;
    std::unique_ptr<TVisitKindGatherer> gatherer_;
    unsigned long long current_ = 0;  // the serial of the patient gathered last
};

// The page report_<code>_<n>_.htm of one period, PeriodBegin and PeriodEnd
// set to its texts and Begin its first day.
void BuildVisitKindPage(const TVisitReportProfile& profile, const TVisitKindReferences& refs,
                        const TVisitKindTables& tables, int n, sys::TDateTime begin, TPageText& page);

// "Создать документы" of a profile's kind over the ticked periods: the index
// page, one walk, a page per period. Returns what the walk skipped.
TWalkTally RunVisitKindReport(const TVisitReportProfile& profile);

// The same run for any report on the engine: Refs loaded and Prepare given
// the ticked periods before the walk, Counter handed every patient, then
// each period's page made by Build and saved as report_<code>_<row>_.htm.
TWalkTally RunEngineReport(const std::string& code, TVisitKindReferences& refs, TPatientCounter& counter,
                           const std::function<void(const std::vector<TWalkPeriod>&)>& prepare,
                           const std::function<void(const TWalkPeriod&, TPageText&)>& build);

void Act_vyborka_pfExecute();
void Act_vyborka_dpExecute();
void Act_vyborka_aoExecute();
void Act_vyborka_doExecute();

}  // namespace tallyscope
