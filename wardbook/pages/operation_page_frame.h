// wardbook/pages/operation_page_frame.h: what the operation pages share
// (the list page, and the description, preoperative epicrisis and
// complication pages of every operation): their inputs, read afresh at
// every run, the frame of a view page beside the line files in Basehtm,
// their row forms, icon rows and the patient rows.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "wardbook/documents/operation_files.h"

namespace wardbook {

// The field of the preoperative epicrisis that lists the concomitant
// diagnoses, each followed by "&".
inline constexpr int kConcomitantDiagnosesField = 4;

struct TOperationPageInput {
    sys::TStringList card;  // ambcart.txt line 0 split, padded; texts made safe for a page
    TOperationLines lines;  // the operation files; one that is missing has no lines
    // Line i of a file split at "^", padded to its record; a missing line
    // reads as empty fields. The texts stand as a page shows them
    // (common::HtmlText), but for the concomitant diagnoses, whose items are
    // made safe where they are shown.
    sys::TStringList Fields(TOperationFile file, int i) const;
};

// Reads the card and the four files; false (nothing to write) when
// ambcart.txt (with card) or any of the required files is missing.
bool ReadOperationPageInput(bool card, std::initializer_list<TOperationFile> required, TOperationPageInput& in);

// Builds the page of operation i; edit tells the edit page from the view.
using TOperationPageBuilder =
    std::function<void(const TOperationPageInput& in, int i, bool edit, sys::TStringList& page)>;
// The view Basehtm\<stem><i>.htm of every line i of the main file, in
// ascending order; nothing when the card or a required file is missing.
void WriteOperationViewPages(TOperationFile main, std::initializer_list<TOperationFile> required,
                             const std::string& stem, const TOperationPageBuilder& build);
// The edit page of operation SelectedOperationIndex; the page that says
// there is no document when the card, a required file or that line of the
// main file is missing.
void WriteOperationEditPageOf(TOperationFile main, std::initializer_list<TOperationFile> required,
                              const TOperationPageBuilder& build);

// A flag of the operation pages counts as set unless it is "0".
bool OperationFlag(const std::string& value);
// The items of a sub-list split at its separator, each followed by "<br>";
// with escape each item made safe for the page first (common::HtmlText).
std::vector<std::string> ItemLines(const std::string& value, const std::string& sep, bool escape = false);
// Surname, name and patronymic of the card joined by single blanks.
std::string PatientName(const sys::TStringList& card);

// Head, the institution line linking the page itself, the rule.
void AddOperationViewStart(sys::TStringList& page, const std::string& ownPage);
// "<div align="center"><h1>", the title, "</h1></div>".
void AddOperationHeading(sys::TStringList& page, const std::string& title);

// A row of a label cell 30% wide aligned to the top and a value cell 70%
// wide; the cells' lines as given.
void AddOperationRow(sys::TStringList& page, const std::vector<std::string>& label,
                     const std::vector<std::string>& value);
// The same with the label in bold.
void AddOperationViewRow(sys::TStringList& page, const std::string& label, const std::vector<std::string>& value);
// The label wrapped in the command link {code}^{n}^, the anchor cont{anchor}
// before it (none for anchor < 0); the label is put in bold unless it is
// already markup.
std::vector<std::string> LinkedLabel(const std::string& code, int n, int anchor, const std::string& label,
                                     bool bold = true);
// A row of an icon cell (the anchor cont{anchor} when >= 0, the icon pair
// {code}^{edit}^ and {code}^{pick}^ numbered m, the pick half alone for
// edit < 0, nothing for pick < 0) before the two cells above.
void AddOperationIconRow(sys::TStringList& page, const std::string& code, int anchor, int edit, int pick,
                         const std::string& m, const std::vector<std::string>& label,
                         const std::vector<std::string>& value);

// "Ф.И.О. оперируемого", "Номер медицинской карты", "Дата рождения".
void AddPatientNameRow(sys::TStringList& page, const sys::TStringList& card);
void AddCardNumberRow(sys::TStringList& page, const sys::TStringList& card);
void AddBirthDateRow(sys::TStringList& page, const sys::TStringList& card);

}  // namespace wardbook
