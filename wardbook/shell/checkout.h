// The switch of the working copy from the active card to a chosen one: the
// flags in Client\Patient\bpa.txt, then Basehtm -> Tmp, the chosen card ->
// Basehtm and the edited copy -> the card that was active. A switch that
// fails on the way, or is cut off, puts the flags and every folder back as
// they were.
#pragma once

#include <string>

#include "platform/files/string_list.h"
#include "platform/text/text.h"

namespace wardbook {

// Raised by SwitchWorkingCopy after a failure; the message is for the doctor.
class ECheckoutError : public sys::Exception {
public:
    ECheckoutError(const std::string& reason, const std::string& outcome)
        : sys::Exception(reason + "\n" + outcome), reason(reason) {}
    std::string reason;    // what failed, on which file
    bool restored = true;  // false when something could not be put back
};

// Why row Chosen of the patients registry (its lines given, Active the
// flagged line or -1) cannot be checked out into WorkingCopy; "" when it
// can. A line must name a card folder that is there; with no flagged line
// only an empty or missing working copy may be refilled, since nothing says
// whose card a full one holds.
std::string CheckOutRefusal(const std::string& root, const std::string& workingCopy,
                            const sys::TStringList& lines, int active, int chosen);

// Moves the active flag from line Active to line Chosen of the patients
// registry file and swaps the working copies. Root is the data root,
// WorkingCopy its Basehtm. With Active -1 (no card flagged, an empty working
// copy) the chosen card is only copied in and flagged. The switch is one
// journalled step (platform/files/journal.h): what it replaces is set aside
// and removed only when every copy is whole and synced; a fault puts it all
// back at once, a killed program at its next start.
void SwitchWorkingCopy(const std::string& root, const std::string& workingCopy, int active, int chosen);

// "Обновить": the switch from line Active to line Neighbour and back as one
// journalled step, so that the active card's folder gets the working copy
// and the working copy is filled again from it; a fault, or a kill, leaves
// everything as it was before the first switch.
void RefreshWorkingCopy(const std::string& root, const std::string& workingCopy, int active, int neighbour);

// Deletes Folder with everything in it at every depth (a link is removed,
// never followed). True when nothing is left.
bool DeleteWholeTree(const std::string& folder);

}  // namespace wardbook
