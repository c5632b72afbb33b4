// Moves of card folders between the registries (patients, archive, recycle
// bin, the new card's box) and the delete from the recycle bin. A move is
// one step in three stages, each over all its cards before the next begins:
// the cards are copied whole into their new folders, then the registry
// files are written as after the move, then the old folders are deleted.
// The step is journalled (platform/files/journal.h): a program killed before
// the registry files are written has the copies removed at its next start,
// one killed after has the old folders removed, so that no card is in two
// registries or in none.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace sys {
class TJournalledStep;
}

namespace wardbook {

// One card of a move: its folder name in the source and the number it
// takes in the target.
struct TCardMove {
    std::string folder;
    std::string target;
    std::string name;  // "<name>(карта № <number>)", for the messages
};

struct TRegistryMove {
    std::string from;  // source registry folder
    std::string to;    // target registry folder
    std::vector<TCardMove> cards;
    // What the doctor is told at the end: cards skipped or not moved.
    std::vector<std::string> problems;
    // Per registry file written: the damaged cards it left out.
    std::vector<std::pair<std::string, std::vector<std::string>>> damaged;
};

// The plan of a move of the given rows of From's bpa.txt (Lines) into To:
// each row's card folder (field 1) with the next free number of To, each
// card taking the number after the one before. A row whose folder field is
// not one plain name, whose folder is missing, or that carries the active
// flag is left out (said in Problems). Raises sys::Exception with a Russian
// message when To is missing or holds a folder that is not a number.
TRegistryMove PlanRegistryMove(const std::string& from, const std::string& to, const sys::TStringList& lines,
                               const std::vector<int>& rows);
// Stage 1: copies every card of the plan whole (every file at every depth)
// into its target folder, each journalled in Step first when given. A card
// whose copy fails loses its partial copy and leaves the plan, its source
// untouched.
void CopyMovedCards(TRegistryMove& move, sys::TJournalledStep* step = nullptr);
// The folder names the plan takes out of the source, for its registry file.
std::vector<std::string> LeavingFolders(const TRegistryMove& move);
// Stage 3: deletes the source folder of every card of the plan, whole.
void DeleteMovedSources(TRegistryMove& move);

// The kind of the journalled steps that change registries: when the next
// start finishes one, it rebuilds the registry files.
inline constexpr const char* kRegistryStepKind = "registries";

// The three stages as one journalled step: the copies, the registry files
// of Registries written as after the move (From's without the cards that
// leave), then, unless KeepSources, the sources, which go once the step is
// recorded done. Raises sys::Exception with a Russian message, every card
// left where it was, when a registry file or the journal cannot be written.
void MoveCards(TRegistryMove& move, const std::vector<std::string>& registries, bool keepSources);

// Deletes the cards of the given rows of the recycle bin's bpa.txt (Lines)
// as one journalled step: the bin's registry file written without them,
// then their folders removed. Returns what the doctor is told of the rows
// that could not be deleted; raises as MoveCards does.
std::vector<std::string> DeleteRecycledCards(const sys::TStringList& lines, const std::vector<int>& rows);

}  // namespace wardbook
