// The operation files of the open card.
#include "wardbook/documents/operation_files.h"

#include <utility>
#include <vector>

#include "common/card_files.h"
#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"

namespace wardbook {

namespace {

// Looks up the name and field count of each operation file, builds its paths, splits its records
// and writes the four files in one go. The enumerator indexes kFiles and TOperationLines alike, so
// one number finds a file's name, width and lines. WriteOperationFiles pairs each path with its
// joined lines and hands the pairs over in a single call.
struct FileRow {
    const char* name;
    int fields;
};
// Rows stand in TOperationFile order, because the functions below index by enumerator. A width has
// to cover the positions read: opline ends at 24, so operation.txt has 25.
constexpr FileRow kFiles[kOperationFileCount] = {
    {"operation.txt", 25},
    {"epi_operation.txt", 38},
    {"oslog_all.txt", 22},
    {"oslog_epi_all_hy.txt", 16},
};

}  // namespace

const char* OperationFileName(TOperationFile file) { return kFiles[file].name; }

std::string OperationFilePath(TOperationFile file) {
    return WorkingFolder() + "\\" + OperationFileName(file);
}

std::string OperationTemplatePath(TOperationFile file) {
    return common::ProgramFolder() + "\\Base\\" + OperationFileName(file);
}

int OperationFieldCount(TOperationFile file) { return kFiles[file].fields; }

void WriteOperationFiles(const TOperationLines& lines) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int f = 0; f < kOperationFileCount; ++f)
        files.emplace_back(OperationFilePath(static_cast<TOperationFile>(f)),
                           sys::JoinLines(lines[static_cast<size_t>(f)].Items()));
    try {
        sys::ReplaceFilesTogether(files, "Работа программы была прервана, когда записывались файлы операций в папке " +
                                             common::ShownPath(WorkingFolder()) + OfWorkingCard() + ".");
    } catch (const sys::ELongField&) {
        throw;  // it names the field to shorten
    } catch (const sys::Exception&) {
        // Replaces the caught exception, so callers get one Russian message naming the folder.
        throw sys::EFCreateError("Операции не записаны: файлы операций в папке " +
                                 common::ShownPath(WorkingFolder()) +
                                 " не удалось записать. Они остались такими, как были.");
    }
}

sys::TStringList OperationFields(const std::string& line, int fields) {
    sys::TStringList list;
    common::SplitPadded("^", line, fields, list);
    return list;
}

}  // namespace wardbook
