// The dBase tables of the official forms: their fields, their live files
// under the program's db folder and the rows they are installed with (the
// program writes the counts, never the rows' numbers and names).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace tallyscope {

struct TFormTableRow {
    int number;        // the row's number field
    std::string name;  // its name field, nine characters at most
};

struct TFormTable {
    std::string name;          // as the program opens it: "30", "1_3.dbf" ...
    std::string liveFile;      // relative to ProgramFolder: "\db\30.dbf"
    std::vector<db::TFieldDef> fields;
    std::vector<TFormTableRow> rows;  // installed rows; none for "39"
    std::string alias;         // the database alias it is opened through: "STANDARD6"
};

// "30", "39", "1_1", "1_2", "1_3.dbf", "1_4", "1_5", in this order.
const std::vector<TFormTable>& FormTables();
const TFormTable* FindFormTable(const std::string& name);
// ProgramFolder + the table's live file ("\db\30.dbf"); "" for a table the
// program does not know.
std::string LiveTablePath(const std::string& name);

// Sets Table to open the form table Name through its alias, the alias
// naming the folder of the live file under ProgramFolder (the aliases are
// the program's own, so that an alias can never name another file than the
// one the runs write and the archives copy).
void BindFormTable(db::TTable& table, const std::string& name);

// A live table that is there but cannot be read as its form's table: cut
// short, written over, not a dBase table at all, or without the form's
// fields. The message names it and what the doctor can do.
class EFormTableDamaged : public db::EDatabaseError {
    using db::EDatabaseError::EDatabaseError;
};

// Opens Table on the live file of the form table Name through its alias,
// as Table's Exclusive and ReadOnly ask. A file held elsewhere raises
// db::ETableLocked; one that cannot be read as the form's table (or is not
// there), EFormTableDamaged.
void OpenFormTableFile(db::TTable& table, const std::string& name);

// Before a run writes the tables Names (or a window copies archives over
// them): each live file that exists must be open nowhere else (a database
// window, another copy of the program); raises a Russian message naming it
// otherwise, ending with What is then not done, so that nothing is written.
// A damaged live file is no hindrance: the step replaces it whole.
void RequireFormTablesFree(const std::vector<std::string>& names,
                           const std::string& what = "отчет не составлен. Закройте окно и создайте документы снова");

// Writes the live table Name anew as one durable whole file: Fill writes
// the rows into a scratch copy of it beside it (records in place), which
// then replaces the live file through a synced temporary file and a
// rename, its folder synced with the open sync group (or at once). A
// damaged live file is started afresh from the installed rows. While it
// runs the live file is held as a writer holds it; a failure leaves it as
// it was. The live file must exist.
void RewriteFormTable(const std::string& name, const std::function<void(db::TTable&)>& fill);

// Writes every table's live file under ProgramFolder with its installed
// rows. A live file that exists is kept unless Replace (it holds the last
// period the doctor made). Returns the files written.
std::vector<std::string> CreateInstalledFormTables(const std::string& programFolder, bool replace);

}  // namespace tallyscope
