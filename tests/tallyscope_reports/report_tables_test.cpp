// The tables that several period reports print: the privileged-drug
// prescriptions of the visits and the nosology counts and lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/card_files.h"
#include "platform/files/string_list.h"
#include "platform/text/text.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/nosology_tables.h"
#include "tallyscope/reports/prescription_table.h"
#include "tests/support/data_root.h"

using namespace tallyscope;
using Lines = std::vector<std::string>;

namespace {

// The cells of the body rows: per row the content lines (the middle line of
// each three-line cell), opening tags apart.
struct TableShape {
    std::vector<Lines> openings, contents;
};

TableShape Shape(const sys::TStringList& page) {
    TableShape shape;
    for (int i = 0; i < page.Count(); ++i) {
        if (page[i] == "<tr >" || page[i] == "<tr bgcolor=\"#EEEEEE\">") {
            shape.openings.emplace_back();
            shape.contents.emplace_back();
        } else if (page[i].rfind("<td ", 0) == 0 && i + 2 < page.Count() && page[i + 2] == "</td>") {
            shape.openings.back().push_back(page[i]);
            shape.contents.back().push_back(page[i + 1]);
            i += 2;
        }
    }
    return shape;
}

sys::TStringList Medcart() {
    namespace mc = common::medcart;
    sys::TStringList fields;
    for (int i = 0; i < mc::kFieldCount; ++i) fields.Add("");
    fields[mc::kSnils] = "123-456-789 01";
    fields[mc::kInsurer] = "СК \"Здоровье\"";
    fields[mc::kPolicyNumber] = "7700";
    fields[mc::kBenefitCode] = "081";
    fields[mc::kSurname] = "Иванова";
    fields[mc::kFirstName] = "Анна";
    fields[mc::kPatronymic] = "Петровна";
    fields[mc::kBirthDate] = "03.04.40";
    return fields;
}

}  // namespace

TEST(PrescriptionTable, ItemsOfTheLineInOrderShortOnesCounted) {
    int shortItems = -1;
    EXPECT_TRUE(PrivilegedDrugItems("", &shortItems).empty());
    EXPECT_EQ(shortItems, 0);
    const std::vector<TPrivilegedDrugItem> items =
        PrivilegedDrugItems("АБ&0012&Эналаприл 10 мг&2&@ВГ&0013&&1&@ДЕ&14&@", &shortItems);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].series, "АБ");
    EXPECT_EQ(items[0].number, "0012");
    EXPECT_EQ(items[0].drug, "Эналаприл 10 мг");
    EXPECT_EQ(items[0].packages, "2");
    EXPECT_EQ(items[1].drug, "");
    EXPECT_EQ(items[1].packages, "1");
    EXPECT_EQ(shortItems, 1);  // "ДЕ&14&@" has two fields
}

TEST(PrescriptionTable, RowsOfAVisitCarryThePatientAndTheVisit) {
    sys::TStringList stat;
    for (int i = 0; i < common::statextra::kLineCount; ++i) stat.Add("0");
    stat[common::statextra::kPolicySeries] = "ЖА";
    const TPrescriptionPatient who = PrescriptionPatient(Medcart(), &stat, "17");
    EXPECT_EQ(who.name, "Иванова Анна Петровна ");

    TRecordLines visit(std::string(12, '\n') + "Гипертензия\nI10\n" + std::string(14, '\n') + "12.02.07\n" +
                       "С1&1&Лозартан&3&@С2&2&Бисопролол&1&@\n");
    std::vector<TPrescriptionRowLine> rows;
    EXPECT_EQ(AddVisitPrescriptions(who, visit, rows), 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Line(),
              "I10 Гипертензия^03.04.40^081^123-456-789 01^С2^2^ЖА^7700^СК \"Здоровье\"^Бисопролол^1^12.02.07^"
              "Иванова Анна Петровна ^17^");
    // The same from the record as a list, and no rows for an empty line 29.
    sys::TStringList asList;
    asList.SetText(std::string(12, '\n') + "Гипертензия\nI10\n" + std::string(14, '\n') + "12.02.07\n\n");
    EXPECT_EQ(AddVisitPrescriptions(PrescriptionPatient(Medcart(), nullptr, "17"), asList, rows), 0);
    EXPECT_EQ(rows.size(), 2u);
}

TEST(PrescriptionTable, ColumnsWidthsShadingAndEscapedValues) {
    TPrescriptionPatient who = PrescriptionPatient(Medcart(), nullptr, "5");
    who.name = "<script>x</script> ";
    std::vector<TPrescriptionRowLine> rows = {
        PrescriptionRowLine(who, "I10 Гипертензия", "01.02.07", {"S1", "N1", "Drug<1>", "2"}),
        PrescriptionRowLine(who, "J45 Астма", "02.02.07", {"S2", "N2", "Drug2", "1"})};
    sys::TStringList page;
    PrescriptionTable(page, rows);
    EXPECT_EQ(page[0],
              "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">");
    EXPECT_EQ(page[1], "<tr bgcolor=\"#EEEEEE\">");
    EXPECT_EQ(page[page.Count() - 1], "</table>");
    const TableShape shape = Shape(page);
    ASSERT_EQ(shape.contents.size(), 3u);
    EXPECT_EQ(shape.contents[0],
              (Lines{"<b>№</b>", "<b>ФИО</b>", "<b>дата рождения</b>", "<b>Диагноз</b>", "<b>Дата выписки рецепта</b>",
                     "<b>Номер рецепта</b>", "<b>Серия рецепта</b>", "<b>Препарат</b>", "<b>Кол-во упаковок</b>",
                     "<b>Код льготы</b>", "<b>СНИЛС</b>", "<b>Страховая компания</b>", "<b>Номер полиса</b>",
                     "<b>Серия полиса</b>"}));
    const int widths[] = {3, 10, 5, 15, 5, 5, 5, 10, 5, 5, 10, 10, 7, 5};
    for (int c = 0; c < 14; ++c) {
        const std::string w = "<td width=\"" + std::to_string(widths[c]) + "%\" valign=\"top\"";
        EXPECT_EQ(shape.openings[0][c], w + ">");
        const bool shaded = c < 3 || c >= 9;
        EXPECT_EQ(shape.openings[1][c], c == 7 ? w + " >" : w + (shaded ? " bgcolor=\"#EEEEEE\">" : ">")) << c;
    }
    EXPECT_EQ(shape.contents[1],
              (Lines{"<b>1</b>",
                     "<a href=\"../Client/Patient/5/index_main.htm\" target=\"_blank\"><b>&lt;script&gt;x&lt;/script&gt; "
                     "</b></a>",
                     "<b>03.04.40</b>", "<b>I10 Гипертензия</b>", "<b>01.02.07</b>", "<b>N1</b>", "<b>S1</b>",
                     "<b>Drug&lt;1&gt;</b>", "<b>2</b>", "<b>081</b>", "<b>123-456-789 01</b>",
                     "<b>СК &quot;Здоровье&quot;</b>", "<b>7700</b>", "<b></b>"}));
    EXPECT_EQ(shape.contents[2][0], "<b>2</b>");

    // The census report's form: numbers linked to its section, "<br>" after.
    sys::TStringList linked;
    PrescriptionTable(linked, rows, {"#cont4", "</table><br>"});
    EXPECT_EQ(Shape(linked).contents[2][0], "<a href=\"#cont4\"><b>2</b></a>");
    EXPECT_EQ(linked[linked.Count() - 1], "</table><br>");
    // No rows: the header row alone.
    sys::TStringList empty;
    PrescriptionTable(empty, {});
    EXPECT_EQ(Shape(empty).contents.size(), 1u);
}

TEST(NosologyTables, BandsByAgeAndSex) {
    struct Case {
        int age, sex, band;
    } cases[] = {{-1, kMan, 0},   {0, kWoman, 1}, {1, kMan, 2},     {6, kWoman, 2},  {7, kMan, 3},
                 {14, kMan, 3},   {15, kWoman, 4}, {17, kMan, 4},   {18, kMan, 5},   {59, kMan, 5},
                 {60, kMan, 6},   {54, kWoman, 5}, {55, kWoman, 6}, {99, kWoman, 6}};
    for (const Case& c : cases) EXPECT_EQ(NosologyBand(c.age, c.sex), c.band) << c.age << " " << c.sex;
}

TEST(NosologyTables, SelectionLookupsIgnoreLetterCaseAndTheFirstLineWins) {
    testsupport::DataRoot root{testsupport::kBare};
    root.WriteLines("КОД.txt", {"I10", "J45.0", "E11.9"});
    root.WriteLines("Наименование БЛОКА.txt",
                    {"Гипертензивные болезни", "Хронические болезни нижних дыхательных путей", "Сахарный диабет"});
    TIcdCodeTable icd;
    icd.Load(root.Path(), TIcdCodeTable::ptBlocks);
    const TNosologyBandLists lists(sys::TStringList{"САХАРНЫЙ ДИАБЕТ", "Гипертензивные болезни", "сахарный диабет"});
    EXPECT_EQ(lists.Count(), 3);
    EXPECT_EQ(lists.NosologyOf(icd, "e11.9"), 0);
    EXPECT_EQ(lists.NosologyOf(icd, "I10"), 1);
    EXPECT_EQ(lists.NosologyOf(icd, "J45.0"), -1);  // block not chosen
    EXPECT_EQ(lists.NosologyOf(icd, "Z99"), -1);    // code not in the table
    EXPECT_EQ(lists.Find(""), -1);
}

TEST(NosologyTables, CountTableRowsSumTheirBandsAndTheFirstRowTheColumns) {
    TNosologyBandLists lists(sys::TStringList{"Сахарный диабет", "Гипертензивные болезни", "Астма"});
    TNosologyEntry e{"Петров Петр Петрович ", "01.01.50", "E11.9 Диабет", "10.02.07", "Амбулаторный осмотр", "3", false, "", ""};
    lists.Add(0, 59, kMan, e);
    lists.Add(0, 60, kMan, e);
    lists.Add(0, 54, kWoman, e);
    lists.Add(1, 55, kWoman, e);
    lists.Add(1, 0, kWoman, e);
    sys::TStringList page;
    NosologyCountTable(page, lists);
    EXPECT_EQ(page[page.Count() - 1], "</table><br>");
    const TableShape shape = Shape(page);
    ASSERT_EQ(shape.contents.size(), 5u);
    EXPECT_EQ(shape.contents[0],
              (Lines{"<b>№</b>", "<b>Классы болезней (по МКБ-10)</b>", "<b>до 1 года</b>", "<b>2-6 лет</b>",
                     "<b>7-14 лет</b>", "<b>15-17 лет</b>", "<b>Трудоспособного возраста.</b>",
                     "<b>Нетрудоспособного возраста. Всего</b>", "<b>Итого</b>"}));
    auto b = [](std::initializer_list<const char*> v) {
        Lines out;
        for (const char* s : v) out.push_back(std::string("<b>") + s + "</b>");
        return out;
    };
    EXPECT_EQ(shape.contents[1], b({"1", "Итого", "1", "0", "0", "0", "2", "2", "5"}));
    EXPECT_EQ(shape.contents[2], b({"2", "Сахарный диабет", "0", "0", "0", "0", "2", "1", "3"}));
    EXPECT_EQ(shape.contents[3], b({"3", "Гипертензивные болезни", "1", "0", "0", "0", "0", "1", "2"}));
    EXPECT_EQ(shape.contents[4], b({"4", "Астма", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(shape.openings[1][0], "<td width=\"3%\" valign=\"top\" bgcolor=\"#EEEEEE\">");
    EXPECT_EQ(shape.openings[1][2], "<td width=\"5%\" valign=\"top\">");
    EXPECT_EQ(shape.openings[1][8], "<td width=\"5%\" valign=\"top\" bgcolor=\"#EEEEEE\">");
}

TEST(NosologyTables, PatientTableInSelectionOrderWithTheBenefitColumnsForThePrivileged) {
    TNosologyBandLists lists(sys::TStringList{"Сахарный диабет", "Гипертензивные болезни"});
    const TNosologyEntry a{"Б <b> ", "01.01.50", "I10 Гипертензия", "11.02.07", "Амбулаторный осмотр", "2", false, "", ""};
    const TNosologyEntry c{"В ", "01.01.60", "E11.9 Диабет", "12.02.07", "Амбулаторный осмотр", "3", false, "", ""};
    lists.Add(1, 57, kMan, a.PrivilegedCopy("Федеральный", "ИОВ"));
    lists.Add(0, 47, kMan, c.PrivilegedCopy("Региональный", "нет"));
    EXPECT_EQ(a.Line(), "Б <b> ^01.01.50^I10 Гипертензия^11.02.07^Амбулаторный осмотр^2^");
    EXPECT_EQ(a.PrivilegedCopy("Федеральный", "ИОВ").Line(),
              "Б <b> ^01.01.50^I10 Гипертензия^11.02.07^Амбулаторный осмотр^2^^Федеральный^ИОВ^");

    sys::TStringList plain, privileged;
    NosologyPatientTable(plain, lists);
    NosologyPatientTable(privileged, lists, true);
    const TableShape p = Shape(plain), q = Shape(privileged);
    ASSERT_EQ(p.contents.size(), 3u);
    EXPECT_EQ(p.contents[0].size(), 7u);
    EXPECT_EQ(q.contents[0].size(), 9u);
    EXPECT_EQ(p.contents[1],
              (Lines{"<b>1</b>", "<b>Сахарный диабет</b>",
                     "<a href=\"../Client/Patient/3/index_main.htm\" target=\"_blank\"><b>В </b></a>", "<b>01.01.60</b>",
                     "<b>E11.9 Диабет</b>", "<b>12.02.07</b>", "<b>Амбулаторный осмотр</b>"}));
    EXPECT_EQ(p.contents[2][2], "<a href=\"../Client/Patient/2/index_main.htm\" target=\"_blank\"><b>Б &lt;b&gt; </b></a>");
    EXPECT_EQ(q.contents[2][7], "<b>Федеральный</b>");
    EXPECT_EQ(q.contents[2][8], "<b>ИОВ</b>");
    auto widths = [](const Lines& openings) {
        std::vector<int> w;
        for (const std::string& o : openings) w.push_back(std::stoi(o.substr(11)));
        return w;
    };
    EXPECT_EQ(widths(p.openings[0]), (std::vector<int>{3, 20, 20, 10, 20, 10, 17}));
    EXPECT_EQ(widths(p.openings[1]), (std::vector<int>{3, 20, 20, 10, 20, 10, 17}));
    EXPECT_EQ(widths(q.openings[0]), (std::vector<int>{3, 20, 20, 5, 20, 5, 7, 10, 10}));
    EXPECT_EQ(widths(q.openings[1]), (std::vector<int>{3, 20, 20, 10, 20, 10, 7, 10, 10}));
    const Lines shaded = {"1", "1", "0", "0", "0", "0", "1", "1", "1"};
    for (size_t c = 0; c < 9; ++c)
        EXPECT_EQ(q.openings[1][c].find("bgcolor") != std::string::npos, shaded[c] == "1") << c;
}
