/*
 * Builds the nz report from the chosen nosologies, the code tables and a walk over the patients.
 * The run's entry point reads the selection, and its prepare step loads the code tables and
 * creates two empty band lists per period. The walk then hands patients to the counter, which
 * files a matching ambulatory visit among all patients and, with a benefit flag, among the
 * privileged too. The finish step turns a period's two lists into a page and saves it. Preparing
 * must come before counting, because the counter looks periods up by index and visit codes in the
 * loaded tables.
 */
#include "tallyscope/reports/nosology_report.h"

#include "common/card_files.h"
#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/record_lines.h"
#include "tallyscope/reports/visit_diaries.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/selection_editor.h"
#include "tallyscope/shell/walked_run.h"

namespace tallyscope {

namespace {

// The files a folder must hold to be counted.
const char* const kNeeded[] = {"ambcart2.txt", "ambcart.txt", "db_0_.txt", "d_b_0_.txt",
                               "db_1_.txt",    "d_b_1_.txt",  "db_2_.txt", "d_b_2_.txt"};

// The order matters: BuildNosologyPage chooses the list and the kind of table from the position
// here, so a title moved alone would stand over another section's table.
const char* const kSections[4] = {"I. Количественная таблица по выбранным нозологиям",
                                  "II. Таблица пациентов по выбранным нозологиям",
                                  "III. Количественная таблица по выбранным нозологиям. Льготники",
                                  "IV. Таблица пациентов по выбранным нозологиям. Льготники"};

// The selection, or nothing when the file is missing.
sys::TStringList NosologySelection() {
    sys::TStringList lines;
    if (sys::FileExists(NosologySelectionPath())) lines.LoadFromFile(NosologySelectionPath());
    return lines;
}

}  // namespace

// Both lists of a period are built from the same selection, so a nosology index found in one is
// valid in the other. Clearing first drops the counts of an earlier run.
void TNosologyCounter::Prepare(int periods, const sys::TStringList& selection) {
    periods_.clear();
    for (int i = 0; i < periods; ++i) periods_.push_back({TNosologyBandLists(selection), TNosologyBandLists(selection)});
}

void TNosologyCounter::Count(TPatient& patient, const TWalkPeriod& period) {
    namespace mc = common::medcart;
    namespace se = common::statextra;
    // One absent file drops the patient from the period before a card is read.
    for (const char* file : kNeeded)
        if (!patient.HasFile(file)) return;
    const sys::TStringList* card = patient.Medcart();
    if (!card) return;
    TNosologyPeriod& p = periods_.at(static_cast<size_t>(period.index));
    // Read at the first visit that counts: the card's other file as far as
    // the benefit category (line 3), and the age at the period's end. A
    // patient not yet born then counts in no nosology; one whose birth date
    // does not read counts in the totals, in no age band.
    bool read = false, counted = true;
    // Filled only at the first visit with a chosen nosology, so a patient without one costs no
    // read of this file; later visits in the same call reuse the pointer and the age.
    const sys::TStringList* stat = nullptr;
    int age = kUnknownAge;
    // The mask has the single bit of the ambulatory type. The last number is one more than the
    // index of the visit date line, the same form as the line count asked of StatExtra below.
    ForEachVisitInPeriod(patient, period, 1u << dtAmbulatory, visitline::kNextVisit + 1,
                         [&](int, const TIndexEntry&, const TRecordLines& record) {
                             // The index comes from the list of all patients but also serves the
                             // privileged list below. A code outside the selection gives -1 and
                             // ends the visit here.
                             const int j = p.all.NosologyOf(icd_, std::string(record[visitline::kDiagnosisCode]));
                             if (j < 0 || !counted) return;
                             if (!read) {
                                 read = true;
                                 stat = patient.StatExtra(se::kBenefitCategory + 1);
                                 // Once false this stays false, and the test above turns away the
                                 // patient's remaining visits without reading the file again.
                                 counted = stat && !patient.NotBornBy(period.end);
                                 if (!counted) return;
                                 age = AgeAtPeriodEnd(patient, period.end);
                             }
                             TNosologyEntry entry;
                             entry.name =
                                 (*card)[mc::kSurname] + " " + (*card)[mc::kFirstName] + " " + (*card)[mc::kPatronymic] + " ";
                             entry.birthDate = (*card)[mc::kBirthDate];
                             entry.diagnosis = std::string(record[visitline::kDiagnosisCode]) + " " +
                                               std::string(record[visitline::kDiagnosisText]);
                             entry.date = record[visitline::kNextVisit];
                             entry.visitType = "Амбулаторный осмотр";
                             entry.folder = patient.Name();
                             // The privileged copy has to be made before the next statement moves
                             // the entry away, which leaves its strings unspecified. A privileged
                             // visit is thus counted in both lists, another only in the list of
                             // all.
                             if ((*stat)[se::kBenefitFlag] == "1")
                                 p.privileged.Add(j, age, patient.Sex(),
                                                  entry.PrivilegedCopy((*stat)[se::kBenefitLevel], (*stat)[se::kBenefitCategory]));
                             p.all.Add(j, age, patient.Sex(), std::move(entry));
                         });
}

// Lines are appended to the page in reading order. The links of the contents and the anchors below
// are both numbered s + 1, so cont1 to cont4 must be made by the same rule in both loops.
void BuildNosologyPage(sys::TStringList& page, const TNosologyPeriod& period, int n) {
    common::AddHtmlHead(page);
    AddReportPageHeader(page, "nz", n, "Отчет по \"Нозологиям\" ", "Дата состовления отчета: ");
    page.Add("<b>Содержание</b><br>");
    for (int s = 0; s < 4; ++s)
        page.Add("<a href=\"#cont" + sys::IntToStr(s + 1) + "\"><b>" + kSections[s] + "</b></a>" + (s < 3 ? "<br>" : ""));
    page.Add("<hr align=\"center\" width=\"100%\" size=\"1\" noshade>");
    for (int s = 0; s < 4; ++s) {
        page.Add("<a name=\"cont" + sys::IntToStr(s + 1) + "\"><a href=\"#cont0\"><b>" + kSections[s] +
                 "</b></a><br><br>");
        // Sections 0 and 1 show all patients, 2 and 3 the privileged. Even ones are count tables
        // and odd ones patient lists, so s = 3 is the privileged list and alone gets the benefit
        // columns.
        const TNosologyBandLists& lists = s < 2 ? period.all : period.privileged;
        if (s % 2 == 0)
            NosologyCountTable(page, lists);
        else
            NosologyPatientTable(page, lists, s == 3);
    }
    AddReportPageFooter(page);
}

void Act_vyborka_nz_1Execute() {
    const sys::TStringList selection = NosologySelection();
    // With an empty selection there would be no rows to fill, so the picker is opened and no walk
    // starts; the user has to start the report again after choosing.
    if (selection.Count() == 0) {
        Form2->ToolButton8Click();
        return;
    }
    TIcdCodeTable icd;
    // The counter keeps a reference to the table, which is still empty here and is loaded in the
    // prepare step. Declared after the table, the counter is also destroyed before it.
    TNosologyCounter counter(icd);
    TWalkedReport report;
    report.frame.code = "nz";
    report.frame.index = TIndexTiming::BeforeEmptyCheck;
    report.prepare = [&](const std::vector<TWalkPeriod>& periods) {
        // The code tables are a must: without them the run ends here.
        icd.Load(IcdTableFolder(), TIcdCodeTable::ptBlocks);
        counter.Prepare(static_cast<int>(periods.size()), selection);
    };
    report.counter = &counter;
    // The two numbers of a period differ in use: index finds its counts in the counter, row
    // numbers the page and its file name.
    report.finish = [&](const TWalkPeriod& period) {
        sys::TStringList page;
        BuildNosologyPage(page, counter.Period(period.index), period.row);
        page.SaveToFile(PeriodReportPagePath("nz", period.row));
    };
    RunWalkedReport(report);
}

}  // namespace tallyscope
