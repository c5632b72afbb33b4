// The record codec every reader splits its lines with: the fields of a text
// at each separator in use, against the rule's own steps (SplitFirst and
// SplitRest, one field at a time), and the card's records padded by
// position.
#include "common/card_files.h"
#include "common/records.h"
#include "fuzz/fuzz_support.h"
#include "platform/text/text.h"

namespace {

// The split as the rule states it, step by step; short texts only, since
// each step copies the rest of the text.
sys::TStringList RuleSplit(const std::string& sep, const std::string& text) {
    sys::TStringList fields;
    std::string rest = text;
    do {
        fields.Add(common::SplitFirst(sep, rest));
        rest = common::SplitRest(sep, rest);
    } while (!rest.empty());
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzzing::Bytes(data, size);
    for (const char* sep : {"^", "|", "&", "@", "%", "$", "*", " ", "\\", "^^"}) {
        sys::TStringList fields;
        common::SplitString(sep, text, fields);
        if (text.size() <= 4096 && fields.Items() != RuleSplit(sep, text).Items())
            fuzzing::Fault(std::string("SplitString at \"") + sep + "\" differs from its rule");
        if (std::string(sep).size() == 1 && !text.empty() && text.back() == sep[0] &&
            common::JoinStrings(sep, fields) != text)
            fuzzing::Fault(std::string("join does not give back a record ended by \"") + sep + "\"");
    }
    sys::TStringList fields;
    common::SplitMedcart(sys::TStringList{text}, fields);
    if (fields.Count() < common::medcart::kFieldCount) fuzzing::Fault("a card record of fewer than 45 fields");
    common::SplitDispensaryLine(text, fields);
    if (fields.Count() < common::dispensary::kFieldCount) fuzzing::Fault("a disease line of fewer than 8 fields");
    for (const sys::TStringList& entry : common::SplitEntries(text, common::medcart::kChangeParts))
        if (entry.Count() < common::medcart::kChangeParts) fuzzing::Fault("a change entry of fewer than 3 parts");
    int style = 0, colour = 0;
    std::string font;
    try {
        common::DecodeFontLine(text, style, font, colour);
    } catch (const sys::Exception&) {
    }
    return 0;
}
