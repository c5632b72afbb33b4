/*
 * Turns one period's counts into an HTML page and saves it. The build only appends lines to one
 * string list, so the order of the calls is the order on the page: head and links, the official
 * heading, then sections II to IV. TPageTables wraps that same list, and the section functions
 * write their tables through it, while the outer function adds its own lines directly. Section III
 * is driven by column descriptions that name a base cell per column, section IV by one table
 * function run over three sets of class counts. A wrong base or label order here misplaces figures
 * without raising an error.
 */
#include "tallyscope/reports/form1_page.h"

#include <array>

#include "common/page_fragments.h"
#include "platform/text/text.h"
#include "tallyscope/reports/form_heading.h"
#include "tallyscope/shell/report_pages.h"

namespace tallyscope {

namespace {

// The opening cell tags of the form's tables.
const char* const P3 = "<td width=\"3%\" valign=\"top\">";
const char* const P5 = "<td width=\"5%\" valign=\"top\">";
const char* const P7 = "<td width=\"7%\" valign=\"top\">";
const char* const P10 = "<td width=\"10%\" valign=\"top\">";
// Same cell as P5 for a browser: the a and b forms differ only in the blanks inside the tag, which
// changes the text of the page but not its look.
const char* const P5a = "<td width=\"5%\" valign=\"top\" >";
const char* const P5b = "<td width=\"5%\" valign=\"top\"  >";
// The S tags are the P tags with the grey background of the heading row.
const char* const S3 = "<td width=\"3%\" valign=\"top\" bgcolor=\"#EEEEEE\">";
const char* const S5 = "<td width=\"5%\" valign=\"top\" bgcolor=\"#EEEEEE\">";
const char* const S7 = "<td width=\"7%\" valign=\"top\" bgcolor=\"#EEEEEE\">";
const char* const S10 = "<td width=\"10%\" valign=\"top\" bgcolor=\"#EEEEEE\">";
const char* const S5b = "<td width=\"5%\" valign=\"top\"  bgcolor=\"#EEEEEE\">";
const char* const S10b = "<td width=\"10%\" valign=\"top\"  bgcolor=\"#EEEEEE\">";

const char* const kTableOpen =
    "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
const char* const kTableClose = "</table><br>";
const char* const kHeadingRow = "<tr bgcolor=\"#EEEEEE\">";

// Keeps only a reference to the page, so the list must outlive it; lines added to the list
// directly and through this class may be mixed.
class TPageTables {
public:
    explicit TPageTables(sys::TStringList& page) : page_(page) {}
    // Adds three lines per cell. The text goes in as HTML without escaping, so a label may carry
    // markup, and a literal "<" or "&" would have to be passed already escaped.
    void Cell(const char* tag, const std::string& text) {
        page_.Add(tag);
        page_.Add("<b>" + text + "</b>");
        page_.Add("</td>");
    }
    void Cell(const char* tag, int value) { Cell(tag, sys::IntToStr(value)); }
    void Line(const std::string& line) { page_.Add(line); }

private:
    sys::TStringList& page_;
};

// One row per line R of ContingentCell, one column per band. Band 3 of the working line is cell 1
// + 3 * 2 + 1 = 8; the last cell read is 1 + 3 * 7 + 2 = 24.
void SectionII(TPageTables& t, const TForm1Counts& c) {
    t.Line("<a name=\"cont1\"><a href=\"#cont0\"><b>II. Прикрепившейся контингент</b></a><br>");
    t.Line(kTableOpen);
    t.Line(kHeadingRow);
    t.Cell(P3, "№");
    t.Cell(P10, "Категория контингента");
    t.Cell(P5, "до 1 года");
    for (const char* h : {"2-6 лет", "7-14 лет", "15-17 лет", "мужчины 18-59 лет", "женщины 18-54 лет",
                          "мужчины 60 лет и выше", "женщины 55 лет и выше"})
        t.Cell(P10, h);
    t.Cell(P7, "Итого");
    t.Line("</tr>");
    const char* const labels[] = {"Итого", "Работающие", "Неработающие"};
    for (int r = 0; r < 3; ++r) {
        t.Line("<tr >");
        t.Cell(S3, sys::IntToStr(r + 1));
        t.Cell(S10, labels[r]);
        int sum = 0;
        // Bands start at 1 because band 0 has no cells in this list: ContingentCell(0, 0) would be
        // -2.
        for (int band = 1; band <= 8; ++band) {
            const int value = c.Contingent.Value(ContingentCell(band, r));
            sum += value;
            t.Cell(band == 1 ? P5 : P10, value);
        }
        t.Cell(S7, sum);
        t.Line("</tr>");
    }
    t.Line(kTableClose);
}

// Indexed by band, so band 0, the total, prints as 01 and band 8 as 09.
const char* const kRowNumbers[kBandCount] = {"01", "02", "03", "04", "05", "06", "07", "08", "09"};

// One count column of section III. The heading's tag is fixed, while the tags of the number row
// and the value rows are chosen per column to shade groups of columns.
struct TColumn {
    const char* heading;    // tagged P5
    const char* numberTag;  // in the row of column numbers
    const char* valueTag;
    // The column's cell for band 0; the cells of the other bands follow it directly.
    int base;
};

// The two tables of section III: a heading row, a row of column numbers,
// then one row per band; column i of band b holds cell base(i) + b.
struct TBandTable {
    const char* caption;    // of the labels' column
    const char* numberTag;  // of the labels' column in the number row
    const char* rowOpen;    // of the number row and the value rows
    int firstColumn;        // the number of the first count column
};

// N is deduced from the column array, so a column is added by adding an entry. Labels are taken by
// reference to an array of exactly kBandCount, so a list of another declared length does not
// compile.
template <size_t N>
void BandTable(TPageTables& t, const TBandTable& form, const TColumn (&columns)[N],
               const char* const (&labels)[kBandCount], const TCountCellList& cells) {
    t.Line(kTableOpen);
    t.Line(kHeadingRow);
    t.Cell(P3, "№");
    t.Cell(P10, form.caption);
    for (const TColumn& col : columns) t.Cell(P5, col.heading);
    t.Line("</tr>");
    t.Line(form.rowOpen);
    t.Cell(S3, "1");
    t.Cell(form.numberTag, "2");
    // With 12 columns from 3 the numbers run to 14; with 11 from 15 they run to 25.
    for (size_t i = 0; i < N; ++i) t.Cell(columns[i].numberTag, static_cast<int>(i) + form.firstColumn);
    t.Line("</tr>");
    // Band 0 is the total row and is read like the others, not summed here. A column of base 60
    // takes cell 65 for band 5.
    for (int band = 0; band < kBandCount; ++band) {
        t.Line(form.rowOpen);
        t.Cell(S3, kRowNumbers[band]);
        t.Cell(S10, labels[band]);
        for (const TColumn& col : columns) t.Cell(col.valueTag, cells.Value(col.base + band));
        t.Line("</tr>");
    }
    t.Line(kTableClose);
}

// Columns 3 to 14 of section III. The explanatory lines name the column numbers, so they must
// change together with the columns.
void SectionIIIPartI(TPageTables& t, const TForm1Counts& c) {
    t.Line("<a name=\"cont2\"><a href=\"#cont0\"><b>III. Состояние здоровья и результаты лечения "
           "прикрепившегося контингента</b></a><br>");
    t.Line("Состоит под диспансерным наблюдением - столбцы 3, 4. <br>");
    t.Line("Нуждались в лечении на начало отчетного периода - столбцы 5, 6, 7, 8, 9.<br>");
    t.Line("Из числа нуждавшихся получили лечение - столбцы 10, 11, 12, 13, 14.<br>");
    // The bases repeat those of dispensarybase and must match them. They stand in the form's
    // column order, not in activity kind order: kind 1 starts at 60 and lands in column 7, kind 3
    // starts at 50 and lands in column 6. Nothing is read for bases 20 and 40.
    static const TColumn columns[] = {
        {"Всего", P5, P5, 0},
        {"В том числе взяты в отчет- ный период", P5b, P5, 10},
        {"ам- бул", S5b, S5, 30},
        {"ста- цион.", S5, S5, 50},
        {"спе- циал.", S5, S5, 60},
        {"дн. стац.", S5, S5, 70},
        {"сан- кур.", S5b, S5, 80},
        {"ам- бул", P5a, P5, 90},
        {"ста- цион.", P5b, P5, 100},
        {"спе- циал.", P5b, P5, 110},
        {"дн. стац.", P5b, P5, 120},
        {"сан- кур.", P5a, P5, 130},
    };
    // Indexed by band, men before women in both adult groups; reordering the labels would put a
    // row's figures under the wrong name.
    static const char* const labels[kBandCount] = {
        "Итого",
        "Дети до 1 года",
        "2-6 лет",
        "7-14 лет",
        "15-17 лет",
        "Взрослые трудоспосбный возраст. Мужчины",
        "Взрослые трудоспосбный возраст. Женщины",
        "Взрослые нетрудоспосбный возраст. Мужчины",
        "Взрослые нетрудоспосбный возраст. Женщины",
    };
    BandTable(t, {"Прикрепленное население по возрастному составу", S10b, "<tr>", 3}, columns, labels,
              c.Dispensary);
}

void SectionIIIPartII(TPageTables& t, const TForm1Counts& c) {
    t.Line("<a name=\"cont3\"><a href=\"#cont0\"><b>Продолжение таблицы пункта III</b></a><br>");
    t.Line("Число проведенных мероприятий - столбцы 15, 16, 17, 18, 19. <br>");
    t.Line("Скорая помощь - столбцы 20, 21.<br>");
    t.Line("Выход на инвалидность - столбцы 22, 23.<br>");
    t.Line("Число умерших - столбцы 24, 25.<br>");
    // The bases repeat those of carebase, in the same order, and must be changed together with
    // them.
    static const TColumn columns[] = {
        {"Приви- вок", P5, P5, 0},
        {"Анали- зов", P5, P5, 10},
        {"Исследо- ваний", P5, P5, 20},
        {"Проце- дур", P5, P5, 30},
        {"Консуль- таций", P5, P5, 40},
        {"Число лиц, которым оказанна скорая медици- нская помощь", S5, S5, 50},
        {"В том числе направ- ленно в стацио- нар", S5, S5, 60},
        {"Выход на инвали- дность", P5, P5, 70},
        {"в. т. ч. в отчетный период", P5, P5, 80},
        {"Умерло всего", S5, S5, 90},
        {"Умерло на дому", S5, S5, 100},
    };
    BandTable(t, {"Прикре- пленное население по возраст- ному составу", S10, "<tr >", 15}, columns, kAgeSexBandLabels,
              c.CareEvents);
}

// Prints one set of class counts. The headings stand in the order of TForm1Column, since column j
// of the set is printed under heading j.
void ClassTable(TPageTables& t, const TClassColumns& set) {
    t.Line(kTableOpen);
    t.Line(kHeadingRow);
    t.Cell(P3, "№");
    t.Cell(P10, "Классы болезней (по МКБ-10)");
    for (const char* h : {"до 1 года", "2-6 лет", "7-14 лет", "15-17 лет", "Трудоспособного возраста. Всего",
                          "трудоспособного возраста. На дому", "Нетрудоспособного возраста. Всего",
                          "Нетрудоспособного возраста. На дому"})
        t.Cell(P5, h);
    t.Line("</tr>");
    t.Line("<tr >");
    t.Cell(S3, "1");
    t.Cell(S10, "Итого");
    // Total leaves the dental line out, as it is already inside the digestive one: 10 digestive
    // cases of which 4 are dental add 10 to this row, not 14.
    for (int j = 0; j < kForm1Columns; ++j) t.Cell(P5, set.Total(j));
    t.Line("</tr>");
    const auto& titles = Form1ClassTitles();
    for (int i = 0; i < kForm1Classes; ++i) {
        t.Line("<tr >");
        // The totals row has taken number 1, so class 0 prints as 2 and class 16 as 18.
        t.Cell(S3, i + 2);
        t.Cell(S10, titles[static_cast<size_t>(i)]);
        for (int j = 0; j < kForm1Columns; ++j) t.Cell(P5, set.Value(j, i));
        t.Line("</tr>");
    }
    t.Line(kTableClose);
}

// The same table three times, told apart only by its title and anchor.
void SectionIV(TPageTables& t, const TForm1Counts& c) {
    t.Line("<a name=\"cont4\"><b>IV. Медицинская помощь, оказанная врачами общей практики (семейными "
           "врачами)</b><br>");
    t.Line("<br><a href=\"#cont0\"><b>По поводу заболеваний</b></a><br><br>");
    ClassTable(t, c.Diseases);
    t.Line("<br><a name=\"cont5\"><a href=\"#cont0\"><b>По поводу профилактики</b></a><br><br>");
    ClassTable(t, c.Prevention);
    t.Line("<br><a name=\"cont6\"><a href=\"#cont0\"><b>Оперативное вмешательство</b></a><br><br>");
    ClassTable(t, c.Operations);
}

}  // namespace

void BuildForm1ReportPage(int n, const TForm1Counts& counts, sys::TStringList& page,
                          const std::function<void()>& step) {
    common::AddHtmlHead(page);
    AddReportPageHeader(page, "vp", n,
                        "Отчет по \"Сведения о деятельности врача общей практики(форма №1-ВОП)\" ",
                        "Дата состовления отчета: ");
    // The links point to the anchors cont1 to cont6 that the section functions write; a renamed
    // anchor needs the same change here.
    page.Add("<hr align=\"left\" width=\"40%\" size=\"1\" noshade>");
    page.Add("<b>Список таблиц</b><br>");
    page.Add("<a href=\"#cont1\">II. Прикрепившейся контингент</b></a><br>");
    page.Add("<a href=\"#cont2\">III. Состояние здоровья и результаты лечения прикрепившегося контингента. I "
             "часть</a><br>");
    page.Add("<a href=\"#cont3\">III. Состояние здоровья и результаты лечения прикрепившегося контингента. II "
             "часть</a><br>");
    page.Add("<a href=\"#cont4\">IV. Медицинская помощь, оказанная врачами общей практики (семейными врачами). I "
             "часть по заболеваниям</a><br>");
    page.Add("<a href=\"#cont5\">IV. Медицинская помощь, оказанная врачами общей практики (семейными врачами). II "
             "часть по профилактике</a><br>");
    page.Add("<a href=\"#cont6\">IV. Медицинская помощь, оказанная врачами общей практики (семейными врачами). III "
             "часть по операциям</a><br>");
    page.Add("<hr align=\"center\" width=\"100%\" size=\"1\" noshade>");

    AddOfficialFormHeading(page, "Форма №1 - ВОП<br>");
    // Step may be empty, and calling an empty std::function throws.
    if (step) step();

    page.Add("<div align=\"center\"><h1>");
    page.Add("СВЕДЕНИЯ О ДЕЯТЕЛЬНОСТИ ВРАЧА ОБЩЕЙ (СЕМЕЙНОЙ) ПРАКТИКИ");
    page.Add("</h1></div>");

    // Writes on into the same list, after the lines above; the footer has to wait until the last
    // section is in.
    TPageTables tables(page);
    SectionII(tables, counts);
    SectionIIIPartI(tables, counts);
    SectionIIIPartII(tables, counts);
    SectionIV(tables, counts);
    AddReportPageFooter(page);
}

void WriteForm1ReportPage(int n, const TForm1Counts& counts, const std::function<void()>& step) {
    sys::TStringList page;
    BuildForm1ReportPage(n, counts, page, step);
    // The page is complete in memory before the file is touched, so an exception during the build
    // leaves an earlier page as it was. The kind and the row number must be those given to the
    // page header.
    page.SaveToFile(PeriodReportPagePath("vp", n));
}

}  // namespace tallyscope
