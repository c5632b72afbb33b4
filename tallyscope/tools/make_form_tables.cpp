// make-form-tables: writes the official forms' dBase tables, with the rows
// they are installed with, into an installed analytics program's folder.
//   make-form-tables PROGRAM_FOLDER [--fresh]
// Without --fresh a table that exists is kept: it holds the last period made.
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/form_tables.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--fresh") != 0)) {
        std::fprintf(stderr, "usage: make-form-tables PROGRAM_FOLDER [--fresh]\n");
        return 2;
    }
    try {
        tallyscope::CreateInstalledFormTables(sys::ProgramPathOf(argv[1]), argc == 3);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-form-tables: %s\n", sys::Cp1251ToUtf8(e.what()).c_str());
        return 1;
    }
}
