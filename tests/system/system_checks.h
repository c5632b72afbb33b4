// What the whole-system test and the walk over the controls check of what
// the programs show and write: a message fit for the doctor, and dBase
// tables that another dBase reader reads.
#pragma once

#include <string>
#include <vector>

namespace systemtest {

// A message box text in Russian: it holds a Cyrillic letter and no English
// word (paths, addresses, codes with digits and the programs' own Latin
// names aside).
bool IsForTheDoctor(const std::string& cp1251);

// Reads every table (native paths) through python3-dbfread, every record of
// every field; "" when all read, else what could not be read.
std::string ReadWithDbfread(const std::vector<std::string>& tables);

// Lays out the installation data of the sources into a data folder (native
// path) that may hold a doctor's files already, as scripts/make-dist does
// without --fresh; "" when it did, else what it said.
std::string LayOutInstallationInto(const std::string& folder);

}  // namespace systemtest
