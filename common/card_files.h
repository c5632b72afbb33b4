// The card files of a patient folder by position: the outpatient card
// ambcart.txt (one "^"-record of 45 fields), the card summary database.txt
// (nine lines), the diseases under dispensary observation ambcart1.txt (one
// "&"-record of eight fields per line) and the additional statistical data
// ambcart2.txt (31 lines). Both programs read and write these files; the
// positions here are the only ones in the code.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/dates.h"

namespace common {

// ---------------------------------------------------------------- ambcart.txt
namespace medcart {
inline constexpr int kFieldCount = 45;
inline constexpr int kInstitutionName = 0;
inline constexpr int kInstitutionAddress = 1;
inline constexpr int kCardNumber = 2;
inline constexpr int kOgrn = 3;
inline constexpr int kSnils = 4;
inline constexpr int kInsurer = 5;
inline constexpr int kPolicyNumber = 6;
inline constexpr int kBenefitCode = 7;
// Seven address parts each: region, district, locality, street, house,
// building, flat.
inline constexpr int kAddressParts = 7;
inline constexpr int kPermanentAddress = 8;   // 8..14
inline constexpr int kTemporaryAddress = 15;  // 15..21
inline constexpr int kSurname = 22;
inline constexpr int kFirstName = 23;
inline constexpr int kPatronymic = 24;
inline constexpr int kSex = 25;        // "Мужской" / "Женский"
inline constexpr int kBirthDate = 26;  // short date, read by the birth-date rule
inline constexpr int kBenefitDocName = 27;
inline constexpr int kBenefitDocNumber = 28;
inline constexpr int kBenefitDocSeries = 29;
inline constexpr int kBenefitDocDate = 30;
inline constexpr int kBenefitDocIssuer = 31;
inline constexpr int kWorkplace = 32;
inline constexpr int kProduction = 33;
inline constexpr int kHomePhone = 34;
inline constexpr int kWorkPhone = 35;
inline constexpr int kDisabilityGroup = 36;  // "I", "II", "IIa", "III", "IV"
inline constexpr int kProfession = 37;
inline constexpr int kPosition = 38;
inline constexpr int kDependant = 39;
inline constexpr int kChanges = 40;      // date&address&workplace&@ ...
inline constexpr int kIntolerance = 41;  // drug&reaction&@ ...
inline constexpr int kBloodGroup = 42;   // "0", "A", "A(II)", "B", "AB"
inline constexpr int kRhesus = 43;       // "Rh(+)", "Rh(-)"
inline constexpr int kDisabled = 44;     // "1" / "0"
// Parts of one entry of the lists in fields 40 and 41.
inline constexpr int kChangeParts = 3;       // date, new address, new workplace
inline constexpr int kIntoleranceParts = 2;  // drug, kind of reaction
}  // namespace medcart

// The text of a short date field that holds no date.
inline constexpr const char* kNoShortDate = "  .  .  ";

// ---------------------------------------------------------------- database.txt
namespace summary {
inline constexpr int kLineCount = 9;
inline constexpr int kName = 0;        // three name parts, each followed by a blank
inline constexpr int kBenefitDoc = 1;  // number and series, each followed by a blank
inline constexpr int kPolicy = 2;      // policy number and benefit code
inline constexpr int kCreated = 3;     // d.m.yy without leading zeros
inline constexpr int kBirthDate = 4;   // as ambcart.txt field 26
inline constexpr int kAddresses = 5;   // permanent&..&^temporary&..&^
inline constexpr int kWorkplace = 6;
inline constexpr int kCardNumber = 7;
inline constexpr int kCreatedAgain = 8;
}  // namespace summary

// ---------------------------------------------------------------- ambcart1.txt
namespace dispensary {
inline constexpr int kFieldCount = 8;
inline constexpr int kTakenOn = 0;
inline constexpr int kDisease = 1;
inline constexpr int kCode = 2;
inline constexpr int kOnPosition = 3;
inline constexpr int kOnDoctor = 4;  // three name parts, each followed by a blank
inline constexpr int kTakenOff = 5;  // "  .  .  " while observed
inline constexpr int kOffPosition = 6;
inline constexpr int kOffDoctor = 7;
}  // namespace dispensary

// ---------------------------------------------------------------- ambcart2.txt
namespace statextra {
inline constexpr int kLineCount = 31;
inline constexpr int kBenefitFlag = 0;
inline constexpr int kBenefitLevel = 1;  // "Федеральный", "Региональный", "Муниципальный"
inline constexpr int kInhabitant = 2;    // "Города", "Села"
inline constexpr int kBenefitCategory = 3;
inline constexpr int kPatientCode = 4;
inline constexpr int kPolicySeries = 5;
inline constexpr int kPolicyStart = 6;
inline constexpr int kPolicyEnd = 7;
inline constexpr int kIdentityKind = 8;
inline constexpr int kIdentitySeries = 9;
inline constexpr int kIdentityNumber = 10;
inline constexpr int kAttached = 11;
inline constexpr int kDetached = 12;
inline constexpr int kDeath = 13;
inline constexpr int kDisablement = 14;
inline constexpr int kAlcohol = 15;
inline constexpr int kAlcoholGroup = 16;
inline constexpr int kSmoking = 17;
inline constexpr int kSmokingGroup = 18;
inline constexpr int kDrugs = 19;
inline constexpr int kDrugsGroup = 20;
inline constexpr int kDiedAtHome = 21;
inline constexpr int kPensioner = 22;
inline constexpr int kDisabilityCode = 23;
inline constexpr int kDisabilityName = 24;
inline constexpr int kHazard = 25;
inline constexpr int kRiskGroups = 26;  // ticked names, each followed by "&"
inline constexpr int kLoadedLines = 27;  // lines 0 to 26, the last one read; 27..30 are reserved
}  // namespace statextra

// The fields of a terminated record, padded with empty fields to at least
// minFields so that a short record from an older or damaged file reads its
// missing positions as empty.
void SplitPadded(const std::string& sep, const std::string& text, int minFields,
                 sys::TStringList& fields);

// Line 0 of an ambcart.txt's lines split at "^", padded to 45 fields.
void SplitMedcart(const sys::TStringList& fileLines, sys::TStringList& fields);
// The record line of the fields: every field followed by "^", at least 45
// of them (missing ones empty), so a writer always writes a whole record;
// a field other than the two lists is cleaned (CleanFieldText) first.
std::string JoinMedcart(const sys::TStringList& fields);

// The entries of a list field (40 or 41): none for an empty field, else
// one per non-empty "@"-item, each split at "&" and padded to parts.
std::vector<sys::TStringList> SplitEntries(const std::string& field, int parts);
// The list field of the entries: each part cleaned (CleanFieldText) and
// followed by "&", each entry by "@"; "" without entries.
std::string JoinEntries(const std::vector<sys::TStringList>& entries);

// One line of ambcart1.txt split at "&", padded to eight fields.
void SplitDispensaryLine(const std::string& line, sys::TStringList& fields);
// The line of the fields: each cleaned (CleanFieldText) and followed by "&".
std::string JoinDispensaryLine(const sys::TStringList& fields);

// The creation date of a card: day and month without leading zeros and the
// year's last two digits ("5.3.07").
std::string CardCreationDate(sys::TDateTime day);
// database.txt of a card from its record fields and its creation date.
void BuildPatientSummary(const sys::TStringList& medcart, const std::string& created,
                         sys::TStringList& lines);
// The one registry line of a new card in Box\bpa.txt: "0", "0", lines 8,
// 7, 0 and 3 of its database.txt and "0", each followed by "|".
std::string NewCardIndexLine(const sys::TStringList& summary);

}  // namespace common
