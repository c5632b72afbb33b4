// The card files by position: whole records, the lists in fields 40 and 41,
// the card summary and the registry line of a new card.
#include "common/card_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace mc = common::medcart;
namespace sm = common::summary;
using Lines = std::vector<std::string>;

Lines Of(const sys::TStringList& list) { return Lines(list.begin(), list.end()); }

sys::TStringList EmptyRecord() {
    sys::TStringList f;
    for (int i = 0; i < mc::kFieldCount; ++i) f.Add("");
    return f;
}

TEST(CardFiles, AWholeRecordHas45FieldsAndEndsWithTheBloodGroupAndFlags) {
    sys::TStringList f = EmptyRecord();
    f[mc::kBloodGroup] = "0";
    f[mc::kRhesus] = "Rh(+)";
    f[mc::kDisabled] = "0";
    const std::string line = common::JoinMedcart(f);
    EXPECT_EQ(line, std::string(42, '^') + "0^Rh(+)^0^");
    EXPECT_EQ(line.substr(line.size() - 12), "^^0^Rh(+)^0^");

    // A short record is written whole, the missing fields empty.
    EXPECT_EQ(common::JoinMedcart(sys::TStringList{"Поликлиника"}), "Поликлиника" + std::string(45, '^'));
    sys::TStringList read;
    common::SplitMedcart(sys::TStringList{"a^b^"}, read);
    EXPECT_EQ(read.Count(), mc::kFieldCount);
    EXPECT_EQ(read[1], "b");
    common::SplitMedcart(sys::TStringList{}, read);
    EXPECT_EQ(read.Count(), mc::kFieldCount) << "a card file without a line";
}

TEST(CardFiles, ListFieldsSplitAndJoinByEntryAndPart) {
    EXPECT_TRUE(common::SplitEntries("", mc::kChangeParts).empty());
    const std::string field = "01.02.07&ул. Мира 1&Школа&@";
    const auto one = common::SplitEntries(field, mc::kChangeParts);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(Of(one[0]), (Lines{"01.02.07", "ул. Мира 1", "Школа"}));
    EXPECT_EQ(common::JoinEntries(one), field);

    // An entry with too few parts reads them as empty.
    const auto shortEntry = common::SplitEntries("01.02.07&@02.03.08&Садовая&Завод&@", mc::kChangeParts);
    ASSERT_EQ(shortEntry.size(), 2u);
    EXPECT_EQ(Of(shortEntry[0]), (Lines{"01.02.07", "", ""}));
    EXPECT_EQ(Of(shortEntry[1]), (Lines{"02.03.08", "Садовая", "Завод"}));
    EXPECT_EQ(common::JoinEntries({}), "");

    sys::TStringList disease;
    common::SplitDispensaryLine("01.02.07&Гипертония&I10&", disease);
    EXPECT_EQ(Of(disease), (Lines{"01.02.07", "Гипертония", "I10", "", "", "", "", ""}));
}

TEST(CardFiles, SummaryOfANewCardAndItsRegistryLine) {
    sys::TStringList f = EmptyRecord();
    f[mc::kSurname] = "Иванов";
    f[mc::kFirstName] = "Иван";
    f[mc::kPatronymic] = "Иванович";
    f[mc::kBenefitDocNumber] = "123";
    f[mc::kBenefitDocSeries] = "АБ";
    f[mc::kPolicyNumber] = "777";
    f[mc::kBenefitCode] = "12";
    f[mc::kBirthDate] = "03.07.24";
    for (int i = 0; i < mc::kAddressParts; ++i) f[mc::kPermanentAddress + i] = std::string(1, char('a' + i));
    f[mc::kWorkplace] = "Школа";
    f[mc::kCardNumber] = "42";
    const std::string created = common::CardCreationDate(sys::EncodeDate(2007, 3, 5));
    EXPECT_EQ(created, "5.3.07");

    sys::TStringList summary;
    common::BuildPatientSummary(f, created, summary);
    EXPECT_EQ(Of(summary), (Lines{"Иванов Иван Иванович ", "123 АБ ", "777 12 ", "5.3.07", "03.07.24",
                                  "a&b&c&d&e&f&g&^&&&&&&&^", "Школа", "42", "5.3.07"}));
    EXPECT_EQ(summary[sm::kName].back(), ' ');
    EXPECT_EQ(common::NewCardIndexLine(summary), "0|0|5.3.07|42|Иванов Иван Иванович |5.3.07|0|");
    EXPECT_EQ(common::CardCreationDate(sys::EncodeDate(2024, 12, 31)), "31.12.24");
}

}  // namespace
