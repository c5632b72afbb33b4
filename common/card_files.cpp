// Reading the card files by position.
#include "common/card_files.h"

#include "common/records.h"

namespace common {

void SplitPadded(const std::string& sep, const std::string& text, int minFields,
                 sys::TStringList& fields) {
    fields.Clear();
    SplitString(sep, text, fields);
    while (fields.Count() < minFields) fields.Add("");
}

void SplitMedcart(const sys::TStringList& fileLines, sys::TStringList& fields) {
    SplitPadded("^", fileLines.Count() ? fileLines[0] : std::string(), medcart::kFieldCount, fields);
}

}  // namespace common
