/*
 * Puts one period's counts into the five live dBase tables and archives each as soon as it is
 * written. All five files are checked for presence and length first, so neither of these refusals
 * leaves a half-written set. RewriteFormTable then hands each table, already open, to one of three
 * fillers, which walk the rows from the first and overwrite the value fields by position. The
 * row's number and name are left as installed.
 */
#include "tallyscope/reports/form1_tables.h"

#include <array>

#include "common/folders.h"
#include "platform/db/table.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/table_archives.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

constexpr int kCareRows = kForm1Classes + 1;  // the totals, then the classes
constexpr int kFirstValueField = 2;           // after the number and the name

// The lookup result is used without a null test, so Table must be a name that FormTables knows.
std::string LiveFile(const char* table) { return ProgramFolder() + FindFormTable(table)->liveFile; }

// Names other than the first two fall through to the care tables' 18 rows.
int RowsOf(const char* table) {
    const std::string name = table;
    return name == "1_1" ? kForm1Table1Rows : name == "1_2" ? kForm1Table2Rows : kCareRows;
}

// The form's rows are reached by position: a table installed short would
// have its last row written again and again, so it is refused. A damaged
// one is written afresh from the installed rows.
void CheckRows(const char* table) {
    db::TTable t;
    t.ReadOnly = true;
    try {
        OpenFormTableFile(t, table);
    } catch (const EFormTableDamaged&) {
        return;
    }
    const int have = t.RecordCount();
    t.Close();
    // A longer table passes; the fillers do not reach its extra rows, which keep their values.
    if (have < RowsOf(table))
        throw sys::Exception("В таблице " + common::ShownPath(LiveFile(table)) + " строк " + sys::IntToStr(have) +
                             " вместо " + sys::IntToStr(RowsOf(table)) +
                             ": таблицы формы №1 не записаны. Восстановите таблицу из установки программы.");
}

// Fills N neighbouring fields of the current row, starting after the name, and does not move on:
// the caller steps to the next row.
template <size_t N>
void PutRow(db::TTable& t, const std::array<int, N>& values) {
    t.Edit();
    for (size_t i = 0; i < N; ++i) t.Fields(kFirstValueField + static_cast<int>(i)).SetAsInteger(values[i]);
    t.Post();
}

// The values have one slot more than the mapped cells; it collects their sum for the field after
// them.
void WriteContingent(db::TTable& t, const TForm1Counts& c) {
    t.First();
    for (int r = 0; r < kForm1Table1Rows; ++r) {
        std::array<int, kForm1Table1Fields> cells{};
        bool found = false;
        MapForm1Table1Row(r, cells, found);
        std::array<int, kForm1Table1Fields + 1> values{};
        for (int i = 0; i < kForm1Table1Fields; ++i) {
            // A row without a mapping is written as zeros rather than skipped, so no figures of an
            // earlier period stay in it.
            values[static_cast<size_t>(i)] = found ? c.Contingent.Value(cells[static_cast<size_t>(i)]) : 0;
            values[kForm1Table1Fields] += values[static_cast<size_t>(i)];
        }
        PutRow(t, values);
        t.Next();
    }
}

void WriteHealth(db::TTable& t, const TForm1Counts& c) {
    t.First();
    for (int r = 0; r < kForm1Table2Rows; ++r) {
        std::array<int, kForm1Table2Fields> cells{};
        bool found = false;
        MapForm1Table2Row(r, cells, found);
        std::array<int, kForm1Table2Fields> values{};
        for (int i = 0; i < kForm1Table2Fields; ++i) {
            // The two lists number their cells independently, so the field's position decides
            // which list a cell number belongs to.
            const TCountCellList& list = i < kForm1Table2DispensaryFields ? c.Dispensary : c.CareEvents;
            values[static_cast<size_t>(i)] = found ? list.Value(cells[static_cast<size_t>(i)]) : 0;
        }
        PutRow(t, values);
        t.Next();
    }
}

// Row 0 the column totals, rows 1 to 17 the classes in form order.
void WriteCare(db::TTable& t, const TClassColumns& set) {
    t.First();
    // Stepping before writing skips row 0, so class 0 goes to row 1 and class 16 to row 17. The
    // totals follow after a return to the first row.
    for (int i = 0; i < kForm1Classes; ++i) {
        t.Next();
        std::array<int, kForm1Columns> values{};
        for (int j = 0; j < kForm1Columns; ++j) values[static_cast<size_t>(j)] = set.Value(j, i);
        PutRow(t, values);
    }
    std::array<int, kForm1Columns> totals{};
    for (int j = 0; j < kForm1Columns; ++j) totals[static_cast<size_t>(j)] = set.Total(j);
    t.First();
    PutRow(t, totals);
}

}  // namespace

bool WriteForm1Tables(const TForm1Counts& counts, const std::string& begin, const std::string& end) {
    for (const char* table : kForm1Tables)
        if (!sys::FileExists(LiveFile(table))) return false;
    for (const char* table : kForm1Tables) CheckRows(table);
    // In the order of the last three names of kForm1Tables: table index 2 takes the diseases, 4
    // the operations.
    const TClassColumns* care[] = {&counts.Diseases, &counts.Prevention, &counts.Operations};
    sys::TSyncGroup once;  // the tables', archives' and periods' folders synced together
    for (int k = 0; k < 5; ++k) {
        RewriteFormTable(kForm1Tables[k], [&](db::TTable& t) {
            if (k == 0)
                WriteContingent(t, counts);
            else if (k == 1)
                WriteHealth(t, counts);
            else
                WriteCare(t, *care[k - 2]);
            // Runs inside the fill, before the new file takes the live file's place, so a stop in
            // between does not leave the old period named for new figures.
            ForgetLivePeriod(kForm1Tables[k]);  // unknown from here until it is archived
        });
        // Must follow the rewrite: the archive copies the live file, which is in place and closed
        // only once RewriteFormTable has returned.
        ArchiveFormTable(kForm1Tables[k], begin, end);
    }
    once.Sync();
    return true;
}

}  // namespace tallyscope
