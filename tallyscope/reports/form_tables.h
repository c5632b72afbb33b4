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
};

// "30", "39", "1_1", "1_2", "1_3.dbf", "1_4", "1_5", in this order.
const std::vector<TFormTable>& FormTables();
const TFormTable* FindFormTable(const std::string& name);
// ProgramFolder + the table's live file ("\db\30.dbf"); "" for a table the
// program does not know.
std::string LiveTablePath(const std::string& name);

// Writes every table's live file under ProgramFolder with its installed
// rows. A live file that exists is kept unless Replace (it holds the last
// period the doctor made). Returns the files written.
std::vector<std::string> CreateInstalledFormTables(const std::string& programFolder, bool replace);

}  // namespace tallyscope
