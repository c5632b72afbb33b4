// The prescription blocks of the visit pages from stored record lines, the
// diet and regime texts, and the fixed regime lists.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/visit_blocks.h"
#include "platform/text/text.h"

namespace {

using Lines = std::vector<std::string>;

// One table row with the caption in the left cell and the content in the right. Content of {""}
// still puts one empty line into the cell, whereas {} would put none, and the comparison tells
// them apart.
Lines Block(const std::string& caption, const Lines& content) {
    Lines lines{"<table width=\"100%\">", "<tr>", "<td width=\"30%\">", caption, "</td>", "<td>"};
    lines.insert(lines.end(), content.begin(), content.end());
    lines.insert(lines.end(), {"</td>", "</tr>", "</table>"});
    return lines;
}

// The heading row is there even without medicines. Twelve heading lines, eleven for each medicine
// and the closing tag make 35 lines for two.
Lines MedicineTable(const std::vector<std::array<std::string, 3>>& rows) {
    Lines lines{"<table width=\"100%\">", "<tr>", "<td>", "<b>Препарат</b>", "</td>",
                "<td width=\"30%\">", "<b>Дозировка</b>", "</td>", "<td width=\"30%\">",
                "<b>Кратность</b>", "</td>", "</tr>"};
    // An empty field keeps its cell: "Но-шпа@2@@" has no times, so r[2] is an empty line between
    // the td tags.
    for (const auto& r : rows) {
        lines.insert(lines.end(), {"<tr>", "<td>", r[0], "</td>", "<td width=\"30%\">", r[1], "</td>",
                                   "<td width=\"30%\">", r[2], "</td>", "</tr>"});
    }
    lines.push_back("</table>");
    return lines;
}

using BlockFn = std::function<void(const std::string&, sys::TStringList&)>;

// The line is the record text as stored, and the expected lines leave out the earlier "до" that
// the test puts in front.
struct BlockCase {
    const char* name;
    BlockFn add;
    std::string line;
    Lines expected;
};

const char* const kMedicines = "Назначение медикаментов";
const char* const kAnalyses = "Назначение на анализы";
const char* const kStudies = "Назначение на инструментальные исследования";
const char* const kDiet = "Назначение на диету";

// An empty line and a single blank are different input. Empty means nothing was prescribed and
// gives the dashes; a blank is a stored list without entries and gives the bare medicine table or,
// for analyses, one "<br>".
TEST(VisitBlocks, BlocksFromStoredLines) {
    // Medicines end with '^' and their fields with '@'. In a diet line the first number picks the
    // variant and the second a table within it: "0@6" gives table 12, "2@1" table 9. The later
    // fields do not show in the block. A number that fits no variant or table, -1 included, gives
    // an empty text and no error.
    const BlockCase cases[] = {
        {"two medicines, the second without times", common::AddMedicinesBlock,
         "Аспирин@1@3@^Но-шпа@2@@^",
         Block(kMedicines, MedicineTable({{"Аспирин", "1", "3"}, {"Но-шпа", "2", ""}}))},
        {"medicine of two fields gives no row", common::AddMedicinesBlock, "Аспирин@1@^",
         Block(kMedicines, MedicineTable({}))},
        {"no medicines", common::AddMedicinesBlock, "", Block(kMedicines, {"-----------------"})},
        {"stored empty medicines list", common::AddMedicinesBlock, " ", Block(kMedicines, MedicineTable({}))},
        {"no analyses", common::AddAnalysesBlock, "", Block(kAnalyses, {"-----------------"})},
        {"two analyses", common::AddAnalysesBlock, "ОАК@ОАМ@", Block(kAnalyses, {"ОАК<br>", "ОАМ<br>"})},
        {"stored analyses with the trailing blank", common::AddAnalysesBlock, "ОАК@ОАМ@ ",
         Block(kAnalyses, {"ОАК<br>", "ОАМ<br>", "<br>"})},
        {"stored empty analyses list", common::AddAnalysesBlock, " ", Block(kAnalyses, {"<br>"})},
        {"studies", common::AddStudiesBlock, "ЭКГ@", Block(kStudies, {"ЭКГ<br>"})},
        {"no studies", common::AddStudiesBlock, "", Block(kStudies, {"-----------------"})},
        {"basic diet, table 12", common::AddDietBlock, "0@6@36,6@120@80@72@",
         Block(kDiet, {"Основной вариант. Стол 12"})},
        {"stored diet line", common::AddDietBlock, "2@1@@@@@ ", Block(kDiet, {"Низкокалорийная диета. Стол 9"})},
        {"high-protein diet", common::AddDietBlock, "4@0@@@@@", Block(kDiet, {"Высокобелковая диета. Стол 5п(Iвар)"})},
        {"table the variant lacks", common::AddDietBlock, "1@2@36,6@120@80@72@", Block(kDiet, {""})},
        {"no table chosen", common::AddDietBlock, "3@-1@@@@@", Block(kDiet, {""})},
        {"variant outside the list", common::AddDietBlock, "5@0@@@@@", Block(kDiet, {""})},
        {"no variant chosen", common::AddDietBlock, "-1@0@@@@@", Block(kDiet, {""})},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier line must survive, as the blocks are added to a page already begun.
        sys::TStringList list{"до"};
        c.add(c.line, list);
        Lines expected{"до"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(list.Items(), expected);
    }
}

// Like Block but without the table tags, because the rows of a regime share one table.
Lines Row(const std::string& caption, const Lines& content) {
    Lines lines{"<tr>", "<td width=\"30%\">", caption, "</td>", "<td>"};
    lines.insert(lines.end(), content.begin(), content.end());
    lines.insert(lines.end(), {"</td>", "</tr>"});
    return lines;
}

// Rows are given only for what the line holds; a part without a value has no row at all, not an
// empty one.
Lines RegimeTable(const std::vector<Lines>& rows) {
    Lines lines{"<table width=\"100%\">"};
    for (const Lines& r : rows) lines.insert(lines.end(), r.begin(), r.end());
    lines.push_back("</table>");
    return lines;
}

// Fields in order: regime, refinement, flags for pressure, pulse and temperature, the hours from
// and to, then six watch flags. In "0@2@..." regime 0 is strict supervision and 2 picks the third
// of its reasons. Regime 1 takes its refinement from the other list, and -1 means none, so that
// row is left out.
TEST(VisitBlocks, RegimeRows) {
    // The hours are printed only when both are given: "10:00@12:00@" adds a line under the
    // measurements, while "08:00@ @" adds nothing. The watches can fill two rows with the same
    // caption.
    const struct {
        const char* name;
        std::string line;
        Lines expected;
    } cases[] = {
        {"strict supervision with a reason and feeding", "0@2@0@0@0@ @ @0@0@1@0@0@0@",
         RegimeTable({Row("Режим наблюдения", {"Строгий надзор"}),
                      Row("Режим наблюдения (уточнение)", {"Нясное сознание"}),
                      Row("Наблюдения за", {"Кормление<br>"})})},
        {"bed rest with measuring hours", "6@-1@1@0@0@10:00@12:00@0@0@0@0@0@0@",
         RegimeTable({Row("Режим наблюдения", {"Постельный режим"}),
                      Row("Измерения", {"Артериального давления<br>", "с 10:00по 12:00"})})},
        {"stored line: every watch, no hours", "1@5@0@1@1@ @ @1@1@0@0@1@1@ ",
         RegimeTable({Row("Режим наблюдения", {"Усиленное наблюдение"}),
                      Row("Режим наблюдения (уточнение)", {"Находящимся на принудительном лечении"}),
                      Row("Измерения", {"Пульса<br>", "Температуры<br>"}),
                      Row("Наблюдения за", {"Индивидуальный уход<br>", "Постоянное наблюдение<br>"}),
                      Row("Наблюдения за", {"Стулом<br>", "Диурезом<br>"})})},
        {"only one measuring hour given", "2@-1@0@0@1@08:00@ @0@0@0@1@0@0@",
         RegimeTable({Row("Режим наблюдения", {"Свободный режим внутри отделения"}),
                      Row("Измерения", {"Температуры<br>"}),
                      Row("Наблюдения за", {"Питанием<br>"})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys::TStringList list;
        common::AddRegimeBlock(c.line, list);
        EXPECT_EQ(list.Items(), c.expected);
    }
}

// A malformed stored line is reported, never rendered past its end.
TEST(VisitBlocks, MalformedLinesRaise) {
    // Text where a number is needed fails in conversion, and a missing field or a number past a
    // list fails on the index. So "" is a conversion error but "0@" an index error, its second
    // field being absent. Regime 7 is one past the seven names. Unlike a diet number out of range,
    // it raises.
    const struct {
        const char* name;
        BlockFn add;
        std::string line;
        bool conversion;  // else the list's index error
    } cases[] = {
        {"diet variant not a number", common::AddDietBlock, "x@0@@@@@", true},
        {"diet table not a number", common::AddDietBlock, "0@ @@@@@", true},
        {"empty diet line", common::AddDietBlock, "", true},
        {"diet line of one field", common::AddDietBlock, "0@", false},
        {"regime not a number", common::AddRegimeBlock, "a@-1@0@0@0@ @ @0@0@0@0@0@0@", true},
        {"regime outside the list", common::AddRegimeBlock, "7@-1@0@0@0@ @ @0@0@0@0@0@0@", false},
        {"reason outside the list", common::AddRegimeBlock, "0@7@0@0@0@ @ @0@0@0@0@0@0@", false},
        {"refinement of a regime without any", common::AddRegimeBlock, "3@0@0@0@0@ @ @0@0@0@0@0@0@", false},
        {"regime line cut short", common::AddRegimeBlock, "0@-1@0@0@0@ @ @0@0@", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys::TStringList list;
        // EXPECT_THROW needs its exception type at compile time, so the flag chooses between two
        // checks.
        if (c.conversion) {
            EXPECT_THROW(c.add(c.line, list), sys::EConvertError);
        } else {
            EXPECT_THROW(c.add(c.line, list), sys::EListError);
        }
    }
}

TEST(VisitBlocks, SplitIndicatorsKeepsTheFourValuesAndEarlierItems) {
    sys::TStringList list{"до"};
    // The first two fields, the diet choice, are skipped and the four after them are added as
    // text, with the decimal comma kept.
    common::SplitIndicators("0@6@36,6@120@80@72@", list);
    EXPECT_EQ(list.Items(), (Lines{"до", "36,6", "120", "80", "72"}));

    sys::TStringList stored;
    // A blank after the last '@' counts as one more field and arrives as an empty fifth item, so
    // callers cannot count on exactly four.
    common::SplitIndicators("0@6@36,6@120@80@72@ ", stored);
    EXPECT_EQ(stored.Items(), (Lines{"36,6", "120", "80", "72", ""}));

    sys::TStringList shortLine{"до"};
    EXPECT_THROW(common::SplitIndicators("0@", shortLine), sys::EListError);
    // The error must come before anything is added, leaving the caller's list as it was.
    EXPECT_EQ(shortLine.Items(), (Lines{"до"}));
}

// The order is part of the stored format, since records keep the position and not the text. Moving
// "Нясное сознание" from place 2 would change what a stored "0@2@" says, so new entries can go
// only at the end.
TEST(VisitBlocks, FixedRegimeLists) {
    const struct {
        std::function<void(sys::TStringList&)> add;
        Lines expected;
    } cases[] = {
        {common::AddRegimeNames,
         {"Строгий надзор", "Усиленное наблюдение", "Свободный режим внутри отделения",
          "Свободный выход за пределы отделения", "Трудовое участие внутри отделения",
          "Трудовое участие за пределами отделения", "Постельный режим"}},
        {common::AddStrictRegimeReasons,
         {"Агресивность", "Импульсивность", "Нясное сознание", "Тенденция к побегу", "Депрессивное состояние",
          "Суицид", "Самоистезание"}},
        {common::AddEnhancedRegimeGroups,
         {"В активной терапии", "При наличии припадков", "Соматически ослабленным",
          "Со сниженным фоном настроения", "С неустойчивым состоянием", "Находящимся на принудительном лечении"}},
    };
    for (const auto& c : cases) {
        sys::TStringList list{"до"};
        c.add(list);
        Lines expected{"до"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(list.Items(), expected);
    }
}

}  // namespace
