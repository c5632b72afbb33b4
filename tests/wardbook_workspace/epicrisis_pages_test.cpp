// The pages of the two epicrises, whole, line by line: views, edit pages
// with their two banners, and the rows their flags leave out.
#include "official_fixture.h"

#include "wardbook/pages/epicrisis_pages.h"

namespace wstest {
namespace {

// A view row of these pages: top-aligned cells of the given widths.
Lines Row(const std::string& label, const Lines& value, const char* w1 = "30%", const char* w2 = "70%",
          bool bold = true) {
    // The value comes in as a list of lines, so a cell may span several: the medicines row passes
    // "Эналаприл<br>" and "Аспирин<br>" between one pair of td tags. Only the label is affected by
    // bold; the two fixed sentences of the plan pass false.
    return Concat({{"<tr>", std::string("<td width=\"") + w1 + "\" valign=\"top\">", bold ? "<b>" + label + "</b>" : label,
                    "</td>", std::string("<td width=\"") + w2 + "\" valign=\"top\">"},
                   value,
                   {"</td>", "</tr>"}});
}
Lines Half(const std::string& label, const std::string& value) { return Row(label, {value}, "50%", "50%"); }

// Head, institution line (linking the page on a view), banners on the edit
// page, the institution cell and the title.
Lines Top(bool edit, const std::string& code, const std::string& title) {
    // The two forms differ only here: a view links the institution line to dnevnic_0_.htm and has
    // no banners, an edit page has the plain line and banners 0 and 1 under the same code. The
    // last table is left open after the birth date, so whatever follows must begin with rows and
    // close it.
    return Concat({HeadLines(),
                   {edit ? std::string("<div align=\"center\"><b>") + kInstitution + "</b></div>"
                         : std::string("<div align=\"center\"><a href=\"dnevnic_0_.htm\" target=\"_blank\"><b>") +
                               kInstitution + "</b></a></div>",
                    kRule},
                   edit ? Concat({markup::Banner(code, 0, "Щелкнув на кнопке слева, Вы можете вызвать редактор заполнения "
                                                  "всех полей эпикриза."),
                                  markup::Banner(code, 1, "Щелкнув на кнопке слева, Вы можете вызвать для просмотра и "
                                                  "последующей вставки все эпикризы этого пациента.")})
                        : Lines{},
                   {"<table width=\"100%\">", "<tr>", "<td width=\"50%\" valign=\"top\">",
                    std::string(kInstitution) + "<br>", std::string(kInstitutionAddress) + "<br>",
                    "<b>Код ОГРН 1027700132195</b>", "</td>", "</tr>", "</table>", "<div align=\"center\">",
                    "<h1>" + title + "</h1>", "</div>", "<table width=\"100%\">"},
                   Row("Фамилия, имя, отчество", {"Иванов Пётр Сидорович "}),
                   Row("Дата рождения", {"12.04.56"})});
}

// The middle cell stays empty, and names are compared as one line including the trailing blank.
// The page footer is appended here, so this must be the last part of an expected page.
Lines Doctor(const std::string& names) {
    return Concat({{"<br><table width=\"100%\" >", "<tr>", "<td width=\"20%\" valign=\"top\">", "<b>Врач</b>",
                    "</td>", "<td width=\"20%\" valign=\"top\">", "</td>", "<td width=\"60%\" valign=\"top\">", names,
                    "</td>", "</tr>", "</table>"},
                   FooterLines()});
}

Lines DispensaryRecord() {
    Lines r(39);
    r[0] = "I10";
    r[1] = "Гипертоническая болезнь";
    r[2] = "E11";
    r[3] = "Сахарный диабет";
    const char* texts[] = {"анамнез ", "жалобы ", "объективно ", "системы ", "другое ", "обследован ", "наблюдение "};
    // Only an exact "1" prints a section. Complaints ("0"), systems ("1 ") and the other text ("")
    // all have text stored, yet none of the three is among the expected rows.
    const char* flags[] = {"1", "0", "1", "1 ", "", "1", "1"};  // "1 " and "" turn nothing on
    for (int i = 0; i < 7; ++i) {
        r[4 + 2 * i] = flags[i];
        r[5 + 2 * i] = texts[i];
    }
    r[18] = "1";
    r[19] = "0";
    r[20] = "1";
    // Each name ends with "@", the last one too, so this line holds two medicines and no empty
    // third one. The page prints them as two lines, each with its own break.
    r[21] = "Эналаприл@Аспирин@";
    r[22] = "0";
    r[23] = "обследования ";
    r[24] = "1";
    r[25] = "прочее ";
    r[26] = "10.03.24";
    r[27] = "Петров";
    r[28] = "Петр";
    r[29] = "Петрович";
    r[38] = "0";
    return r;
}

class EpicrisisPagesTest : public OfficialFormTest {
protected:
    // The holder on the year, entry n chosen.
    void Choose(wardbook::TEpicrisisHolder& holder, int n) {
        // The year goes first and its click handler is called by hand; only then is the entry
        // chosen, counted from 0. The writers below work from this state of the holder.
        holder.ComboBox1.SetItemIndex(holder.ComboBox1.Items().IndexOf(kYear));
        holder.ComboBox1Click();
        holder.ListBox1.SetItemIndex(n);
    }
};

TEST_F(EpicrisisPagesTest, DispensaryEpicrisisViewAndEditPagesWhole) {
    PutEntry(14, 0, "10.03.24", DispensaryRecord());
    Choose(Dispensary(), 0);
    wardbook::WriteDispensaryEpicrisisViews();
    wardbook::WriteDispensaryEpicrisisEditPage();

    const Lines rows = Concat({
        Half("Основной диагноз", "I10 Гипертоническая болезнь"),
        Half("Сопутствующие заболевание", "E11 Сахарный диабет"),
        Half("Анамнез", "анамнез "),
        Half("Объективные данные", "объективно "),
        Half("Обследован", "обследован "),
        {"</table>", "<div align=\"center\">", "<h1>ПЛАН ВЕДЕНИЯ</h1>", "</div>", "<table width=\"100%\">"},
        Row("Диспансерное наблюдение", {"наблюдение "}),
        Row("Режим", {"Соблюдение режима труда и отдыха, диеты (ограничение соли, жиров)."}, "30%", "70%", false),
        Row("Постояный прием препаратов", {"Эналаприл<br>", "Аспирин<br>"}),
        Row("Лечение", {"Санитарно-курортное лечение"}, "30%", "70%", false),
        Row("Другое", {"прочее "}),
        Row("Дата", {"10.03.24"}),
        {"</table>"},
        Doctor("Петров Петр Петрович "),
    });
    const std::string title = "ЭПИКРИЗ ВЗЯТИЯ НА ДИСПАНСЕРНЫЙ УЧЕТ";
    EXPECT_TRUE(SamePage(View(14, 0), Concat({Top(false, "ад", title), rows})));
    EXPECT_TRUE(SamePage(EditPageLines(), Concat({Top(true, "ад", title), rows})));
    // Writing the views also puts the style sheet into the folder of the entries, with the same
    // content as the one in Base.
    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\14\\main.css"), root.ReadFile("Base\\main.css"));
}

TEST_F(EpicrisisPagesTest, DispensaryEpicrisisWithoutFlagsOrMedicinesKeepsOnlyItsFixedRows) {
    Lines r(39);
    for (int line : {4, 6, 8, 10, 12, 14, 16, 18, 19, 20, 22, 24}) r[line] = "0";
    r[26] = "  .  .  ";
    r[38] = "0";
    PutEntry(14, 0, "10.03.24", r);
    Choose(Dispensary(), 0);
    wardbook::WriteDispensaryEpicrisisViews();
    // The blanks come from joining empty values: code, blank and name give " " for a diagnosis,
    // and three names each followed by a blank give "   " for the doctor. The diagnosis, date and
    // doctor rows stay even when empty.
    EXPECT_TRUE(SamePage(View(14, 0), Concat({Top(false, "ад", "ЭПИКРИЗ ВЗЯТИЯ НА ДИСПАНСЕРНЫЙ УЧЕТ"),
                                              Half("Основной диагноз", " "), Half("Сопутствующие заболевание", " "),
                                              {"</table>", "<div align=\"center\">", "<h1>ПЛАН ВЕДЕНИЯ</h1>", "</div>",
                                               "<table width=\"100%\">"},
                                              Row("Дата", {""}), {"</table>"}, Doctor("   ")})));  // no date: blank
}

Lines YearRecord() {
    Lines r(35);
    r[0] = "I10";
    r[1] = "Гипертоническая болезнь";
    const char* texts[] = {"исследования ", "санация ", "лечение ", "стационар ", "курорт ", "диета ",
                           "трудоустроен ", "эффективно "};
    for (int i = 0; i < 8; ++i) {
        r[4 + 2 * i] = i == 3 ? "0" : "1";
        r[5 + 2 * i] = texts[i];
    }
    // Each field ends with "&" and each consultation with "@". The first one reads as 12.01.24,
    // Кардиолог, Поликлиника №2; the row numbers are not stored, the page counts them from 1.
    r[20] = "12.01.24&Кардиолог&Поликлиника №2&@03.02.24&Окулист&Больница&@";
    r[21] = "20.12.24";
    r[22] = "Петров";
    r[23] = "Петр";
    r[24] = "Петрович";
    r[25] = "01.02.20";
    r[34] = "0";
    return r;
}

TEST_F(EpicrisisPagesTest, YearEpicrisisViewAndEditPagesWhole) {
    PutEntry(15, 0, "20.12.24", YearRecord());
    Choose(Yearly(), 0);
    wardbook::WriteYearEpicrisisViews();
    wardbook::WriteYearEpicrisisEditPage();

    const auto cell = [](const char* width, const std::string& text) {
        return Lines{std::string("<td width=\"") + width + "\" valign=\"top\">", text, "</td>"};
    };
    // The consultations stand in a bordered table of their own, so the table of rows is closed
    // before them and a new one is opened after them.
    const Lines rows = Concat({
        Row("Находится на диспансерном учете с", {"01.02.20"}),
        Half("Основной диагноз", "I10 Гипертоническая болезнь"),
        Half("Сопутствующие заболевание", " "),
        Half("Проводились исследования", "исследования "),
        Half("Санация полости рта", "санация "),
        {"</table>", "<b>Консультации специалистов</b>", kBordered, "<tr>"},
        cell("3%", "<b>№</b>"), cell("17%", "<b>Дата</b>"), cell("40%", "<b>Специалист</b>"),
        cell("40%", "<b>Лечебное учреждение</b>"),
        {"</tr>", "<tr>"},
        cell("3%", "1"), cell("17%", "12.01.24"), cell("40%", "Кардиолог"), cell("40%", "Поликлиника №2"),
        {"</tr>", "<tr>"},
        cell("3%", "2"), cell("17%", "03.02.24"), cell("40%", "Окулист"), cell("40%", "Больница"),
        {"</tr>", "</table>", "<table width=\"100%\">"},
        Half("Характер лечения", "лечение "),
        Half("Санитарно-курортное лечение", "курорт "),
        Half("Диетпитание", "диета "),
        {"</table>", "<table width=\"100%\">"},
        Row("Трудоустройство", {"трудоустроен "}),
        Row("Эффективность диспансеризации", {"эффективно "}),
        Row("Дата", {"20.12.24"}),
        {"</table>"},
        Doctor("Петров Петр Петрович "),
    });
    EXPECT_TRUE(SamePage(View(15, 0), Concat({Top(false, "ае", "ЭПИКРИЗ ЗА 2024 ГОД"), rows})));
    EXPECT_TRUE(SamePage(EditPageLines(), Concat({Top(true, "ае", "ЭПИКРИЗ ЗА 2024 ГОД"), rows})));
}

TEST_F(EpicrisisPagesTest, YearEpicrisisWithoutConsultationsHasNoBlockAndItsTitleTakesTheFolderYear) {
    Lines r = YearRecord();
    r[20] = "";
    root.WriteLines("Basehtm\\2023\\15\\0\\date.txt", {"20.12.23"});
    root.WriteLines("Basehtm\\2023\\15\\0\\d.txt", r);
    Yearly().ComboBox1.SetItemIndex(Yearly().ComboBox1.Items().IndexOf("2023"));
    // No entry is chosen in the list this time; the views are written for the year in the box, and
    // page 0 must still appear.
    Yearly().ComboBox1Click();
    wardbook::WriteYearEpicrisisViews();
    const Lines page = PageLines("Basehtm\\2023\\15\\dnevnic_0_.htm");
    EXPECT_EQ(std::count(page.begin(), page.end(), "<h1>ЭПИКРИЗ ЗА 2023 ГОД</h1>"), 1);
    EXPECT_EQ(std::count(page.begin(), page.end(), "<b>Консультации специалистов</b>"), 0);
    // The institution cell and the two tables of rows: no extra break.
    EXPECT_EQ(std::count(page.begin(), page.end(), "<table width=\"100%\">"), 3);
}

}  // namespace
}  // namespace wstest
