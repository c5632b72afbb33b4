// The needs of the whole attached population at the start of each period:
// for every instrumental study type the doctor watches (ii), who is due for
// it, who has no record of it and who had it recently enough; for every
// vaccine he watches (im), who is due for revaccination, who has no
// vaccination records and who was ever vaccinated. The rules are those of
// the visit-kind reports' needs sections (visit_needs.h), applied here to
// every patient born by a period's end, each patient's files read once for
// all the periods of a run.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "tallyscope/reports/page_text.h"
#include "tallyscope/reports/visit_kind_engine.h"

namespace tallyscope {

// A patient of the needs lists: his name linked to his card page, escaped
// once for every list and period that shows him.
struct TNeedPatient {
    std::string nameLink;
};
// A patient listed with a date (the last study or vaccination read, or
// kNoStudies) and his age at the period's end.
struct TDatedNeed {
    std::string date;
    const TNeedPatient* who;
    int age = 0;
};

// ---------------------------------------------------------------- studies

// The study type whose male patients are never due for it nor lacking it.
inline constexpr const char* kWomenOnlyStudy = "Цитология";

// One period, one list per study type of the settings.
struct TStudyNeedsTables {
    std::vector<std::vector<TDatedNeed>> needs;             // the last date read, or kNoStudies
    std::vector<std::vector<const TNeedPatient*>> noData;   // no file of the type
    std::vector<std::vector<TDatedNeed>> done;              // the date that made it done
};

class TStudyNeedsCounter : public TPatientCounter {
public:
    // Studies: the settings as the run took them.
    void Prepare(const std::vector<TStudySetting>& studies, const std::vector<TWalkPeriod>& periods);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TStudyNeedsTables& Tables(int period) const { return tables_.at(static_cast<size_t>(period)); }

private:
    std::vector<TStudySetting> studies_;
    std::vector<TWalkPeriod> periods_;
    std::vector<TStudyNeedsTables> tables_;
    std::deque<TNeedPatient> patients_;  // each once, whatever the number of periods
    unsigned long long current_ = 0;
};

// The page report_ii_<n>_.htm of one period, Begin its first day.
void BuildStudyNeedsPage(const std::vector<TStudySetting>& studies, const TStudyNeedsTables& tables, int n,
                         sys::TDateTime begin, TPageText& page);

// ---------------------------------------------------------------- vaccinations

// A patient ever vaccinated against a vaccine: every date of it in his
// records, in their order.
struct TVaccinatedPatient {
    const TNeedPatient* who;
    std::vector<std::string> dates;
};
struct TVaccinatedEntry {
    const TVaccinatedPatient* patient;
    int age;  // at the period's end
};

// One period, one list per vaccine of the settings.
struct TImmunizationTables {
    std::vector<std::vector<TDatedNeed>> needs;  // the vaccination that makes him due
    std::vector<std::vector<const TNeedPatient*>> noData;  // without the three vaccination files
    std::vector<std::vector<TVaccinatedEntry>> ever;
};

class TImmunizationCounter : public TPatientCounter {
public:
    void Prepare(const std::vector<TVaccineSetting>& vaccines, const std::vector<TWalkPeriod>& periods);
    void Count(TPatient& patient, const TWalkPeriod& period) override;
    const TImmunizationTables& Tables(int period) const { return tables_.at(static_cast<size_t>(period)); }

private:
    std::vector<TVaccineSetting> vaccines_;
    std::vector<TWalkPeriod> periods_;
    std::vector<TImmunizationTables> tables_;
    std::deque<TNeedPatient> patients_;
    std::deque<TVaccinatedPatient> vaccinated_;
    unsigned long long current_ = 0;
};

void BuildImmunizationPage(const std::vector<TVaccineSetting>& vaccines, const TImmunizationTables& tables, int n,
                           sys::TDateTime begin, TPageText& page);

// ---------------------------------------------------------------- the runs

// "Создать документы" over the ticked periods: the index page, the
// settings as the dialogs hold them, one walk, a page per period. Return
// what the walk skipped.
TWalkTally RunStudyNeedsReport();
TWalkTally RunImmunizationReport();

void Act_Vyborka_iiExecute();
void Act_vyborka_imExecute();

}  // namespace tallyscope
