// The registries of cards: folder paths, the index file bpa.txt (one
// "|"-terminated line per card) and its rebuild from the folder listing.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace wardbook {

// Fields of one bpa.txt line.
enum TPatientIndexField {
    pifPosition = 0,
    pifFolder = 1,
    pifStartDate = 2,
    pifCardNumber = 3,
    pifName = 4,
    pifStartDate2 = 5,
    pifActive = 6,
};

std::string PatientRegistry();   // <root>\Client\Patient
std::string ArchiveRegistry();   // <root>\Client\Archives
std::string RecycleRegistry();   // <root>\recicl
std::string BoxRegistry();       // <root>\Box
std::string RegistryFile(const std::string& registry);  // <registry>\bpa.txt

// A folder name read from a file is used as a path only when it is one plain
// name: not empty, no "\" or "/", not "." or "..".
bool IsPlainFolderName(const std::string& name);

// The fields of one line, split at "|".
sys::TStringList IndexFields(const std::string& line);

// Index of the first line whose field 6 is "1", or -1; a line too short to
// have field 6 carries no flag.
int FindActiveLine(const sys::TStringList& lines);

// Field 1 of line Index when it names a card folder (a plain name), else ""
// (also for a missing or too short line).
std::string CardFolderOfLine(const sys::TStringList& lines, int index);

// "<name>(карта № <number>)" of line Index, as the status bar and the
// messages of a step name a card; "" for a missing line.
std::string CardNameOfLine(const sys::TStringList& lines, int index);

// Rewrites <registry>\bpa.txt from the registry's subfolders (except "image"),
// keeping the active flag on the folder that carried it. FirstOnly looks at
// the first subfolder of the listing alone (the box of the new card).
// Leaving names folders that are on their way out (a move deletes them
// next): they are listed as if already gone. A card whose database.txt is
// damaged (too short, unreadable) gets no line and keeps its folder; the
// result names each such file and line, for the doctor, and the other cards
// are listed.
std::vector<std::string> RebuildRegistry(const std::string& registry, bool firstOnly,
                                         const std::vector<std::string>& leaving = {});

// A registry file that could not be read (Fault) made again from the card
// folders as a rebuild makes it, the active flag kept where a line of the
// old file still shows it: the cards are there whatever became of their
// list. Text gets the new file's text (also when it could not be written,
// so that the lists still show the cards; "" when it could not be made);
// the result is what the doctor is told.
std::string RebuildUnreadableRegistry(const std::string& registry, const std::exception& fault, std::string& text);

// What the steps of the workstation may change in the data folder (see
// sys::SetStepAreas): the working copy, Tmp and the delete's Tmp_1, and what
// the four registries hold.
void DeclareStepAreas();

// The notes of a message, one per line, the first 20 of them.
std::string NoteLines(const std::vector<std::string>& notes);
// A rebuild that left out damaged cards says which, in a warning.
void TellSkippedCards(const std::string& registry, const std::vector<std::string>& skipped);

}  // namespace wardbook
