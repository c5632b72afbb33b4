// The dBase tables of the official forms: their fields, their live files
// under the program's db folder and the rows they are installed with (the
// program writes the counts, never the rows' numbers and names).
#pragma once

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

// Before a run writes the tables Names (or a window copies archives over
// them): each live file that exists must be open nowhere else (a database
// window, another copy of the program); raises a Russian message naming it
// otherwise, ending with What is then not done, so that nothing is written.
void RequireFormTablesFree(const std::vector<std::string>& names,
                           const std::string& what = "отчет не составлен. Закройте окно и создайте документы снова");

// Writes every table's live file under ProgramFolder with its installed
// rows. A live file that exists is kept unless Replace (it holds the last
// period the doctor made). Returns the files written.
std::vector<std::string> CreateInstalledFormTables(const std::string& programFolder, bool replace);

}  // namespace tallyscope
