// Reading the card files by position.
#include "common/card_files.h"

#include "common/records.h"

namespace common {

// Padding only ever adds: a record with more than minFields fields keeps its extra ones, so
// callers may count on at least that many, not exactly that many.
void SplitPadded(const std::string& sep, const std::string& text, int minFields,
                 sys::TStringList& fields) {
    // The list is emptied before text is split, so text must not refer to a string held in fields.
    fields.Clear();
    SplitString(sep, text, fields);
    while (fields.Count() < minFields) fields.Add("");
}

void SplitMedcart(const sys::TStringList& fileLines, sys::TStringList& fields) {
    SplitPadded("^", fileLines.Count() ? fileLines[0] : std::string(), medcart::kFieldCount, fields);
}

std::string JoinMedcart(const sys::TStringList& fields) {
    // Padding and cleaning work on a copy, so the caller's list stays as it was.
    sys::TStringList whole(fields);
    while (whole.Count() < medcart::kFieldCount) whole.Add("");
    // The two list fields are built of cleaned parts; every other field is
    // one text, which no separator may split.
    for (int i = 0; i < whole.Count(); ++i)
        if (i != medcart::kChanges && i != medcart::kIntolerance) whole.SetString(i, CleanFieldText(whole[i]));
    return JoinStrings("^", whole);
}

std::vector<sys::TStringList> SplitEntries(const std::string& field, int parts) {
    return SplitRows(field, "@", "&", parts);
}

std::string JoinEntries(const std::vector<sys::TStringList>& entries) {
    std::string field;
    for (const sys::TStringList& entry : entries) {
        // Cleaning comes before the separators are added, so they survive; JoinMedcart leaves the
        // two list fields alone for the same reason. The parts "aspirin" and "rash" give
        // "aspirin&rash&@".
        for (const std::string& part : entry) field += CleanFieldText(part) + "&";
        field += "@";
    }
    return field;
}

void SplitDispensaryLine(const std::string& line, sys::TStringList& fields) {
    SplitPadded("&", line, dispensary::kFieldCount, fields);
}

std::string JoinDispensaryLine(const sys::TStringList& fields) {
    std::string line;
    // Unlike JoinMedcart this does not pad: a short list gives a short line, which
    // SplitDispensaryLine fills up on reading.
    for (const std::string& field : fields) line += CleanFieldText(field) + "&";
    return line;
}

std::string CardCreationDate(sys::TDateTime day) { return sys::FormatDateTime("d.m.yy", day); }

void BuildPatientSummary(const sys::TStringList& medcart, const std::string& created,
                         sys::TStringList& lines) {
    sys::TStringList f(medcart);
    while (f.Count() < medcart::kFieldCount) f.Add("");
    // For first = 8 this joins fields 8 to 14; seven empty parts still give "&&&&&&&^", so the
    // positions hold.
    const auto address = [&f](int first) {
        std::string text;
        for (int i = 0; i < medcart::kAddressParts; ++i) text += f[first + i] + "&";
        return text + "^";
    };
    lines.Clear();
    // All nine lines must exist before the assignments by position below.
    for (int i = 0; i < summary::kLineCount; ++i) lines.Add("");
    lines[summary::kName] = f[medcart::kSurname] + " " + f[medcart::kFirstName] + " " + f[medcart::kPatronymic] + " ";
    lines[summary::kBenefitDoc] = f[medcart::kBenefitDocNumber] + " " + f[medcart::kBenefitDocSeries] + " ";
    lines[summary::kPolicy] = f[medcart::kPolicyNumber] + " " + f[medcart::kBenefitCode] + " ";
    lines[summary::kCreated] = created;
    lines[summary::kBirthDate] = f[medcart::kBirthDate];
    lines[summary::kAddresses] = address(medcart::kPermanentAddress) + address(medcart::kTemporaryAddress);
    lines[summary::kWorkplace] = f[medcart::kWorkplace];
    lines[summary::kCardNumber] = f[medcart::kCardNumber];
    lines[summary::kCreatedAgain] = created;
}

std::string NewCardIndexLine(const sys::TStringList& summary) {
    // A line absent from a short summary reads as empty, which keeps the registry line at seven
    // fields.
    const auto line = [&summary](int i) { return i < summary.Count() ? summary[i] : std::string(); };
    sys::TStringList fields{"0", "0", line(summary::kCreatedAgain), line(summary::kCardNumber),
                            line(summary::kName), line(summary::kCreated), "0"};
    return JoinStrings("|", fields);
}

}  // namespace common
