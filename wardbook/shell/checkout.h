// The switch of the working copy from the active card to a chosen one: the
// flags in Client\Patient\bpa.txt, then Basehtm -> Tmp, the chosen card ->
// Basehtm and Tmp -> the card that was active. A switch that fails on the way
// puts the flags and every folder back as they were.
#pragma once

#include <string>

#include "platform/text/text.h"

namespace wardbook {

// Raised by SwitchWorkingCopy after a failure; the message is for the doctor.
class ECheckoutError : public sys::Exception {
public:
    using sys::Exception::Exception;
    bool restored = true;  // false when something could not be put back
};

// Moves the active flag from line Active to line Chosen of the patients
// registry file and swaps the working copies. Root is the data root,
// WorkingCopy its Basehtm. The folders a switch replaces are first set aside
// under <root>\Tmp_keep and removed only when every copy has succeeded.
void SwitchWorkingCopy(const std::string& root, const std::string& workingCopy, int active, int chosen);

// Deletes Folder with everything in it at every depth (a link is removed,
// never followed). True when nothing is left.
bool DeleteWholeTree(const std::string& folder);

}  // namespace wardbook
