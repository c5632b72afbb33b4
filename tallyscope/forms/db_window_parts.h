// tallyscope/forms/db_window_parts.h: what the three database windows of the
// official forms share: their period lists kept on one row with the
// selection editor's, the restore of a period's archives, the period a print
// may title its figures with, and the print folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/db/table.h"
#include "platform/files/string_list.h"
#include "platform/ui/ui.h"
#include "tallyscope/reports/table_archives.h"

namespace tallyscope {

// A window's own copy of the period table: numbers, begin and end texts
// (and the form No. 1 window's choice of a period, item i being row i).
struct TPeriodLists {
    ui::TCheckListBox& numbers;
    ui::TListBox& begins;
    ui::TListBox& ends;
    ui::TComboBox* choice = nullptr;
    // Row I selected in all of them (-1: none).
    void Select(int i) const;
    // The first row of Period, the selected one when it is of Period; -1.
    int RowOf(const TLivePeriod& period) const;
};

// Opens Table, the form table Name through its alias, unless it is open:
// exclusively, so that no run rewrites it while a window shows it. A
// correction posted into it is kept in the archive of its period too. A
// damaged table is told (named, with what to do) and stays closed, so that
// its window still opens and a period can be restored over it: false.
bool OpenFormTable(db::TTable& table, const std::string& name);
// Closes a window's tables as it closes; a typed value that a field refuses
// is told, and they close all the same.
void CloseFormTables(std::initializer_list<db::TTable*> tables);

// The selection editor's current period follows the window's row.
void FollowInEditor(int row);

// The restore of period row Row of Lists for the window's Tables (the form
// tables, in order), whose table objects Close closes. When every archive of
// the period is there they are copied over the live files and Row is
// returned. Otherwise nothing is copied, the doctor is told so, and the row
// of the period the tables still hold is returned (-1 when that is none of
// the list's), so that the window never shows figures under another
// period's dates. No row chosen: nothing happens, -1.
int RestorePeriodRow(const std::vector<std::string>& tables, const TPeriodLists& lists, int row,
                     const std::function<void()>& close);

// After the tables are opened: the lists and the editor show the row of the
// period they hold (none when it is unknown or not in the list).
void ShowHeldPeriod(const std::vector<std::string>& tables, const TPeriodLists& lists);

// The row and dates a print titles its figures with: those of the period the
// tables hold, which the window shows. Nothing when there is no period in
// the list (silently) or the tables' period is unknown or not in the list
// (the doctor told why).
struct TPrintPeriod {
    int row;
    std::string begin, end;
};
std::optional<TPrintPeriod> PrintPeriod(const std::vector<std::string>& tables, const TPeriodLists& lists);

// A field of the current record read as a whole number for a print: its
// text as the bound edit shows it. Text that is no whole number (an empty
// field, a figure too large to add up) raises a Russian message naming the
// table, the record and the field; below 0 reads as 0.
int PrintedNumber(const db::TTable& table, const std::string& field, int record);

// What the three windows do alike: their period lists, the restore of
// their tables and the grid and help panels.
struct TFormWindowParts {
    std::vector<std::string> tables;    // the form tables, in order
    std::vector<db::TTable*> objects;   // their table objects
    TPeriodLists lists;
    std::vector<ui::TPanel*> grids, helps;
    ui::TAction& open;     // Action1: opens the tables, sets the grids' columns
    ui::TAction& restore;  // the restore action
    // A click on row Index of one of the lists.
    void ListClick(int index) const;
    // The restore action: the archives of the chosen row (the choice's, else
    // the lists') over the live tables.
    void Restore() const;
    // "Таблица базы" (true) and "Справка" (false).
    void ShowGrid(bool on) const;
};

// ProgramFolder\tmp_htm made, with a copy of Base\main.css beside the page
// it will hold; returns the folder. A missing style sheet raises, named.
std::string PreparePrintFolder();

// The head of a print page as the report page's, but the institution line
// without its link to the report page.
void AddUnlinkedHeader(sys::TStringList& page, int headerLine);

}  // namespace tallyscope
