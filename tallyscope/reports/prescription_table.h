// The privileged-drug prescriptions of the visit records (line 29: items of
// four "&"-fields, each item closed by "@") as rows of one table: the
// privileged-medicines report, and the prescription sections of the
// visit-kind and census reports, build and print their rows here.
//
//   const TPrescriptionPatient who = PrescriptionPatient(*p.Medcart(), p.StatExtra(), p.Name());
//   if (AddVisitPrescriptions(who, *visit, rows) > 0) p.SkipRecord(...);   // short items left out
//   PrescriptionTable(page, rows);                       // or with its style
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/patient_walk.h"

namespace tallyscope {

// One prescription of line 29, its fields as typed.
struct TPrivilegedDrugItem {
    std::string series, number, drug, packages;
};

// The items of line 29 in their order; an empty line has none. An item short
// of its four fields is left out and counted in ShortItems.
std::vector<TPrivilegedDrugItem> PrivilegedDrugItems(const std::string& line, int* shortItems = nullptr);

// What a row takes of the patient's card files.
struct TPrescriptionPatient {
    std::string name;  // fields 22, 23 and 24, each followed by a blank
    std::string birthDate, benefitCode, snils, insurer, policyNumber;
    std::string policySeries;  // ambcart2.txt line 5; empty without the file
    std::string folder;        // the card folder's own name
};
// Medcart: ambcart.txt line 0 split at "^"; StatExtra: ambcart2.txt (may be null).
TPrescriptionPatient PrescriptionPatient(const sys::TStringList& medcart, const sys::TStringList* statExtra,
                                         const std::string& folder);

// The row of one prescription, its fourteen fields in their order.
struct TPrescriptionRowLine {
    std::string diagnosis;  // visit line 13, a blank, line 12
    std::string birthDate, benefitCode, snils;
    std::string series, number;  // of the prescription
    std::string policySeries, policyNumber, insurer;
    std::string drug, packages;
    std::string date;  // visit line 28
    std::string name, folder;
    // The fields, each followed by "^".
    std::string Line() const;
};

TPrescriptionRowLine PrescriptionRowLine(const TPrescriptionPatient& patient, const std::string& diagnosis,
                                         const std::string& date, const TPrivilegedDrugItem& item);

// One row per item of the visit's line 29, appended in item order; the
// diagnosis is line 13, a blank and line 12, the date line 28. Returns the
// number of items left out as short.
int AddVisitPrescriptions(const TPrescriptionPatient& patient, const TRecordLines& visit,
                          std::vector<TPrescriptionRowLine>& rows);
int AddVisitPrescriptions(const TPrescriptionPatient& patient, const sys::TStringList& visit,
                          std::vector<TPrescriptionRowLine>& rows);

// How a report shows the table: the number cell plain ("<b>1</b>") or a link
// to an anchor of the page ("#cont4"), and the line that closes it.
struct TPrescriptionTableStyle {
    std::string numberLink;
    std::string closing = "</table>";
};

// The table of fourteen columns: its opening line, the header row, one row
// per line numbered from 1, the closing line. Record texts are escaped.
void PrescriptionTable(sys::TStringList& page, const std::vector<TPrescriptionRowLine>& rows,
                       const TPrescriptionTableStyle& style = {});

}  // namespace tallyscope
