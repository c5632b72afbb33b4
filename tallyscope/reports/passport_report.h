// The district passport 030/у-ВОП of a period: its report page (part I the
// district, part II the attached population by the count of the cells), the
// update of table "30" and the period's archive copy, and the generator of
// report code po that runs them over the ticked periods.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/count_cells.h"

namespace tallyscope {

// The labels of the 76 rows of part II, in row order.
const std::vector<std::string>& PassportRowLabels();

// The district data for part I: the lines of Base\vop_part.txt of the data
// root, at least eight (a shorter file gets empty lines); eleven lines of the
// prompt when the file is missing.
sys::TStringList PassportDistrictData();

// What the page prints in row Row (0..75), value column Column: the cell's
// count, but row 24 ("60 лет и старше. всего") prints rows 25 plus 26.
int PassportPageValue(const TCountCellList& cells, int row, int column);

// The form itself, from the rule under the page header to the end of part
// II: the ministry header, the title, part I and part II. The print of the
// database window titles it "...ПРАКТИКЕ", the report page "...ПРАКТИКИ".
void AddPassportForm(sys::TStringList& page, const TCountCellList& cells, const sys::TStringList& district,
                     bool print = false);
// The whole page report_po_<n>_.htm of the period PeriodBegin - PeriodEnd.
void BuildPassportPage(sys::TStringList& page, const TCountCellList& cells, const sys::TStringList& district, int n);

// Sets the eight value fields of the 76 records of the live table "30" to
// the counts; a table short of records gets the missing ones with their
// installed number and name. False, with nothing touched, without the file.
bool WritePassportTable(const TCountCellList& cells);

// "Создать документы" for code po: the index page, then for every ticked
// period the count, the page, table "30" and its archive; rep.txt in the
// program's folder names the last patient read, or the one the run stopped at.
void Act_vyborka_po_1Execute();

}  // namespace tallyscope
