// The command links of the edit pages: "<page code>^<number>^" names a field
// of the document the page shows, and the dispatcher opens that field's
// editor with its slot. The workspace's before-navigate handler decides when
// a navigation is a command; this unit recognises and performs them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wardbook {

struct TCommandLink {
    bool valid = false;  // the file part is exactly "<code>^<decimal number>^"
    std::string code;    // Windows-1251, "я" is the byte 0xFF
    int number = 0;
};

// The file part of a URL (the text after its last "\", "/" or ":") read as a
// command link. A number part that is not a plain decimal number, or any
// other count of fields, is no command.
TCommandLink ParseCommandLink(const std::string& url);

// Whether the pair is a row of the dispatcher's tables.
bool IsListedCommand(const std::string& code, int number);
// Every listed pair, ordered by page code and number.
std::vector<std::pair<std::string, int>> ListedCommands();

// Carries out the row of a listed pair (the navigation is already
// cancelled); an unlisted pair does nothing.
void PerformCommand(const std::string& code, int number);

// The copy of the previous visit (я 1): entry e of the selected year and
// visit kind takes the record of entry e - 1 and is saved and shown again.
// Nothing happens for the first entry of its year and kind.
void CopyPreviousVisit();

}  // namespace wardbook
