// The pages of the referral to the expert commission and of its notice,
// whole, line by line: view and edit page, and what the writers skip.
#include "official_fixture.h"

#include "wardbook/pages/expert_commission_pages.h"
#include "wardbook/pages/page_frame.h"

namespace wstest {
namespace {

using wardbook::Form10;

Lines Referral() {
    return {"05", "марта", "07", "2", "ул. Заводская, 1", "слесарь-ремонтник", "бригадир", "01", "января",
            "05", "История ", "Реабилитация ", "01.02.07@10.02.07@ОРВИ@^01.03.07@15.03.07@Бронхит@^",
            "Условия ", "Состояние ", "Рентген ", "Анализы ", "Доп ", "ИБС ", "", "Осложнение ",
            "Функции ", "Признаки ", "окончание сроков инвалидности", "Председатель П.П.", "Заместитель З.З.",
            "Заведующий Ю.Ю.", "Лечащий Л.Л.", "I25.1", "", "J44"};
}

Lines Notice() {
    return {"  .  .  ", "17", "Петров", "Петр", "Петрович", "12", "апреля", "07", "Гипертоническая болезнь ",
            "I11", "Нарушения ", "Ограничения ", "Заключение ", "Социальные ", "Медицинские "};
}

// A row of these pages: label and value cells without top alignment.
Lines Row(const std::string& labelLine, const std::string& value) {
    // The label line is used as it stands, because some rows mix bold and plain text in one label.
    // Callers with a simple label add the bold themselves.
    return {"<tr>", "<td width=\"30%\">", labelLine, "</td>", "<td width=\"70%\">", value, "</td>", "</tr>"};
}

// Puts the label inside a numbered link. The text in rest follows the closing tag on the same
// output line, so it stands beside the label without belonging to the link: in row 4 the word is
// linked and the group, 2, is not.
Lines LinkRow(int anchor, const std::string& code, int n, const std::string& label, const std::string& value,
              const std::string& rest = {}) {
    return {"<tr>",       "<td width=\"30%\">", AnchoredLink(anchor, code, n), label, "</a>" + rest,
            "</td>",      "<td width=\"70%\">", value,                         "</td>", "</tr>"};
}

// Has three cells where Row and LinkRow have two: the icons, the label and the value. The label
// carries no link here, and its bold is added inside, so callers pass it without markup.
Lines IconRow(int anchor, const std::string& code, int n, int p, int m, int pm, const std::string& label,
              const std::string& value) {
    return Concat({{"<tr>", "<td width=\"24\">", "<a name=\"cont" + std::to_string(anchor) + "\">"},
                   IconPair(code, n, p, m, pm),
                   {"</td>", "<td width=\"30%\">", "<b>" + label + "</b>", "</td>", "<td width=\"70%\">", value,
                    "</td>", "</tr>"}});
}

// Both documents open with these lines, on the view and on the edit page alike, so a change here
// shifts all four expected pages.
Lines Header() {
    // One cell makes three output lines, with the opening tags joined on the first and the closing
    // tags on the last. Pages are compared line by line, so this split has to follow the writer's
    // line breaks.
    const auto cell = [](const char* width, const std::string& text) {
        return Lines{std::string("<td width=\"") + width + "\"><div align=\"center\">", text, "</div></td>"};
    };
    return Concat({{kBordered, "<tr>"},
                   cell("40%", "Министерство здравоохранения Российской Федерации"),
                   cell("20%", "__________"),
                   cell("40%", "Медицинская документация<br>Форма № 088/y-97<br>Утверждена приказом Минздрава "
                               "России<br>от 14.05.97, №141"),
                   {"</tr>", "<tr>"},
                   cell("40%", std::string(kInstitution) + "<br>" + kInstitutionAddress),
                   cell("20%", "__________"),
                   cell("40%", "__________"),
                   {"</tr>", "</table>"}});
}

// The view and the edit page share these labels. They stay free of markup because the row helpers
// add the bold. The wording is compared letter by letter, so its spelling can change only together
// with the page writer's.
const char* const kHistory =
    "10. История настоящего заболевания (начало,развитие, течение, дата обострений, проведенные "
    "лечебно-профилактические мероприятия, меры по восстановлению трудоспосбности";
const char* const kState =
    "14. Состояние больного при направлении на МСЭ (данные объективного обследования терапевта, хирурга, "
    "неврапатолога, и других врачей";
// Stands between two tables and not in a row, so no helper adds its bold and it brings its own
// tags. The edit page wraps the whole line in link 9.
const char* const kPeriods = "<b>12. Частота и длительность временной нетрудоспособности (сведения за последние 12 месяцев)</b>";

Lines PeriodTable() {
    return {kBordered,
            "<tr>", "<td width=\"20%\">", "<b>Числа месяца с</b>", "</td>", "<td width=\"20%\">",
            "<b>Числа месяца по</b>", "</td>", "<td width=\"60%\">", "<b>Название болезни</b>", "</td>", "</tr>",
            "<tr>", "<td width=\"20%\">", "01.02.07", "</td>", "<td width=\"20%\">", "10.02.07", "</td>",
            "<td width=\"60%\">", "ОРВИ", "</td>", "</tr>",
            "<tr>", "<td width=\"20%\">", "01.03.07", "</td>", "<td width=\"20%\">", "15.03.07", "</td>",
            "<td width=\"60%\">", "Бронхит", "</td>", "</tr>",
            "</table><br>"};
}

const std::string kAddress = markup::Address(CardFields());

Lines Signatures(bool edit) {
    const auto cell = [](const std::string& text) { return Lines{"<tr>", "<td>", text, "</td>", "</tr>"}; };
    // The link code is fixed to the referral's, so this helper does not fit the notice. Anchors 20
    // to 23 go with links 28 to 31.
    const auto title = [&](int anchor, int n, const std::string& text) {
        return edit ? Lines{"<tr>", "<td>", AnchoredLink(anchor, "аб", n), text, "</a>", "</td>", "</tr>"}
                    : cell(text);
    };
    return Concat({{"<table width=\"100%\">", "<tr>", "<td width=\"50%\">", "<table width=\"100%\">"},
                   title(20, 28, "<b>Председатель КСК</b>"),
                   cell("______________/Председатель П.П./"),
                   {"</table>", "</td>", "<td width=\"50%\">", "<table width=\"100%\">"},
                   cell("<b>Члены</b>"),
                   title(21, 29, "Заместитель главного врача по лечебной работе"),
                   cell("______________/Заместитель З.З./"),
                   title(22, 30, "Заведующий отделением"),
                   cell("______________/Заведующий Ю.Ю./"),
                   title(23, 31, "Лечащий врач"),
                   cell("______________/Лечащий Л.Л./"),
                   {"</table>", "</td>", "</tr>", "</table><br>"}});
}

// The tests of this class set the holder form by code and call the page writers themselves; no
// navigator, link or popup takes part.
class CommissionPagesTest : public OfficialFormTest {
protected:
    // The holder on the year and the kind, its entries listed, entry n chosen.
    void Choose(int kind, int n) {
        // Kinds count from 0 in the box, while the entry folders of these documents start at 4:
        // kind 2 is folder 6, the referral, and kind 3 is folder 7, the notice. The entry index
        // comes last because it points into the list that ComboBox1Click brings up.
        Commission().ComboBox2.SetItemIndex(kind);
        Commission().ComboBox1.SetItemIndex(Commission().ComboBox1.Items().IndexOf(kYear));
        Commission().ComboBox1Click();
        Commission().ListBox1.SetItemIndex(n);
    }
};

// Renders one record twice and compares both pages as wholes, so an added, lost or moved line
// fails just as a wrong value does.
TEST_F(CommissionPagesTest, ReferralViewAndEditPagesWhole) {
    PutEntry(6, 0, "05.03.24", Referral());
    Choose(2, 0);
    wardbook::WriteMseReferralViews();
    wardbook::WriteMseReferralEditPage();

    const auto row = [](const std::string& label, const std::string& value) { return Row("<b>" + label + "</b>", value); };
    const Lines view = Concat({
        HeadLines(),
        {std::string("<div align=\"center\"><a href=\"dnevnic_0_.htm\" target=\"_blank\"><b>") + kInstitution +
             "</b></a></div>",
         kRule},
        Header(),
        {"<div align=\"center\"><h1>", "НАПРАВЛЕНИЕ НА МЕДИКО-СОЦИАЛЬНУЮ ЭКСПЕРТИЗУ</h1>", "</div>",
         "Дата выдачи \"05\" марта 2007 г.", kRule, "<table width=\"100%\">"},
        row("1. Фамилия, имя, отчество", "Иванов Пётр Сидорович "),
        row("2. Дата рождения", "12.04.56"),
        row("Пол", "Мужской"),
        row("3. Адрес больного", kAddress),
        Row("<b>4. Инвалид </b> 2<b> группы </b> ", ""),
        row("5. Место работы", "Завод"),
        row("6. Адрес места работы", "ул. Заводская, 1"),
        row("7. Профессия", "слесарь"),
        row("8. Должность", "мастер"),
        row("9. Под наблюдением лечебно-профилактического учреждения с", "\"01\" января 2005 г."),
        row(kHistory, "История "),
        row("11. Результаты проведенных реабилитационных мероприятий", "Реабилитация "),
        {"</table><br>", kPeriods},
        PeriodTable(),
        {"<table width=\"100%\">"},
        row("13. Наименование профессии и условие работы за последний год", "Условия "),
        row(kState, "Состояние "),
        row("15. Рентгенологические исследования:", "Рентген "),
        row("16. Лабороторные исследования:", "Анализы "),
        row("17. Дополнительные методы исследования:", "Доп "),
        Row("<b>18. Диагноз направление на МСЭ:</b><br>1) основное заболевание(клиническая характеристика по "
            "принятой МКБ)",
            "<b>I25.1</b><br>ИБС "),
        Row("<b>Диагноз направление на МСЭ:</b><br>2) сопутствующее заболевание", "------------------"),
        Row("<b>Диагноз направление на МСЭ:</b><br>2) осложнения:", "<b>J44</b><br>Осложнение "),
        row("18.1 Нарушение основных функций организма:", "Функции "),
        row("18.2 Признаки нарушения жизнедеятельности:", "Признаки "),
        row("19. Основание для направления на МСЭ:", "окончание сроков инвалидности"),
        {"</table><br>"},
        Signatures(false),
        FooterLines(),
    });
    EXPECT_TRUE(SamePage(View(6, 0), view));
    // The views' folder must hold its own copy of the style sheet, equal to the one in Base.
    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\6\\main.css"), root.ReadFile("Base\\main.css"));

    // A link reads as code^number^. The code keeps the forms apart: number 1 is the workplace
    // address under аб and the act number under ав.
    const std::string C = "аб";
    // Anchors and links are numbered separately, because an icon row takes two link numbers but
    // one anchor: the history is anchor 6 with links 5 and 6, the next row anchor 7 with links 7
    // and 8. Profession and post are plain rows, and anchors 3 and 4 and links 2 and 3 do not
    // occur. A new table starts wherever two-cell and three-cell rows meet. Years stay in two
    // digits, as stored.
    const Lines edit = Concat({
        HeadLines(),
        {std::string("<a name=\"cont0\"><div align=\"center\"><b>") + kInstitution + "</b></div>", kRule},
        Header(),
        {"<div align=\"center\"><h1>", "НАПРАВЛЕНИЕ НА МЕДИКО-СОЦИАЛЬНУЮ ЭКСПЕРТИЗУ</h1>", "</div>",
         AnchoredLink(32, C, 32), "Дата выдачи \"05\" марта 07 г.", "</a>", kRule, "<table width=\"100%\">"},
        row("1. Фамилия, имя, отчество", "Иванов Пётр Сидорович "),
        row("2. Дата рождения", "12.04.56"),
        row("Пол", "Мужской"),
        row("3. Адрес больного", kAddress),
        LinkRow(1, C, 0, "<b>4. Инвалид </b>", "", " 2<b> группы </b> "),
        row("5. Место работы", "Завод"),
        LinkRow(2, C, 1, "<b>6. Адрес места работы</b>", "ул. Заводская, 1"),
        row("7. Профессия", "слесарь"),
        row("8. Должность", "мастер"),
        LinkRow(5, C, 4, "<b>9. Под наблюдением лечебно-профилактического учреждения с</b>", "\"01\" января 05 г."),
        {"</table>", "<table width=\"100%\">"},
        IconRow(6, C, 5, 6, 90, 90, kHistory, "История "),
        IconRow(7, C, 7, 8, 91, 91, "11. Результаты проведенных реабилитационных мероприятий", "Реабилитация "),
        {"</table><br>", AnchoredLink(8, C, 9), kPeriods, "</a>"},
        PeriodTable(),
        {"<table width=\"100%\">"},
        IconRow(9, C, 10, 11, 92, 92, "13. Наименование профессии и условие работы за последний год", "Условия "),
        IconRow(10, C, 12, 13, 93, 93, kState, "Состояние "),
        IconRow(11, C, 14, 15, 94, 94, "15. Рентгенологические исследования:", "Рентген "),
        IconRow(12, C, 16, 17, 95, 95, "16. Лабороторные исследования:", "Анализы "),
        IconRow(13, C, 18, 19, 96, 96, "17. Дополнительные методы исследования:", "Доп "),
        {"</table>", "<table width=\"100%\">"},
        LinkRow(14, C, 20, "<b>18. Диагноз направление на МСЭ:</b>", "<b>I25.1</b><br>ИБС ",
                "<br>1) основное заболевание(клиническая характеристика по принятой МКБ)"),
        LinkRow(15, C, 21, "<b>Диагноз направление на МСЭ:</b>", "------------------",
                "<br>2) сопутствующее заболевание"),
        LinkRow(16, C, 22, "<b>Диагноз направление на МСЭ:</b>", "<b>J44</b><br>Осложнение ", "<br>2) осложнения:"),
        {"</table>", "<table width=\"100%\">"},
        IconRow(17, C, 23, 24, 97, 97, "18.1 Нарушение основных функций организма:", "Функции "),
        IconRow(18, C, 25, 26, 98, 99, "18.2 Признаки нарушения жизнедеятельности:", "Признаки "),
        {"</table>", "<table width=\"100%\">"},
        LinkRow(19, C, 27, "<b>19. Основание для направления на МСЭ:</b>", "окончание сроков инвалидности"),
        {"</table><br>"},
        Signatures(true),
        FooterLines(),
    });
    EXPECT_TRUE(SamePage(EditPageLines(), edit));
}

TEST_F(CommissionPagesTest, NoticeViewAndEditPagesWhole) {
    PutEntry(7, 0, "06.03.24", Notice());
    Choose(3, 0);
    wardbook::WriteMseNoticeViews();
    wardbook::WriteMseNoticeEditPage();

    // Ends in an unfinished section number, which the 4 or 5 appended below completes to 1.4 or
    // 1.5.
    const std::string basis =
        " (согласно принятой Классификации, утвержденной постановлением-приказом Минтрудасоцразвития и "
        "Минздравом России от 29.01.97 №1/30,раздел 1.";
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"5. Степень нарушения функций организма" + basis + "4", "Нарушения "},
        {"6. Степень ограниченной жизнедеятельности" + basis + "5", "Ограничения "},
        {"7. Заключение учреждения государственной службы МСЭ", "Заключение "},
        {"8. Рекомендации по социальной и профессиональной реабилитации", "Социальные "},
        {"9. Рекомендации по медицинской реабилитации", "Медицинские "}};
    const auto row = [](const std::string& label, const std::string& value) { return Row("<b>" + label + "</b>", value); };
    // Leaves the table open after the first row; each page adds its own rows and closes it.
    const Lines top = Concat({Header(), {"<div align=\"center\"><h1>",
                                         "ИЗВЕЩЕНИЕ ЛЕЧЕБНО-ПРОФИЛАКТИЧЕСКОГО УЧРЕЖДЕНИЯ О ЗАКЛЮЧЕНИИ УЧРЕЖДЕНИЯ "
                                         "ГОСУДАРСТВЕННОЙ СЛУЖБЫ МЕДИКО-СОЦИАЛЬНОЙ ЭКСПЕРТИЗЫ</h1></div>",
                                         "<table width=\"100%\">"},
                              row("1. Фамилия, имя, отчество больного", "Иванов Пётр Сидорович ")});
    // Ends by opening a centred block that the caller has to close after the signing date. The
    // title is a list because the edit page passes a link of three lines where the view passes one
    // line.
    const auto signature = [](const Lines& title) {
        return Concat({{"<table width=\"100%\">", "<tr>", "<td width=\"50%\">"}, title,
                       {"</td>", "<td width=\"50%\">", "_____________________/Петров Петр Петрович/", "</td>", "</tr>",
                        "</table>", "<div align=\"center\">"}});
    };

    Lines view = Concat({HeadLines(),
                         {std::string("<div align=\"center\"><a href=\"dnevnic_0_.htm\" target=\"_blank\"><b>") +
                              kInstitution + "</b></a></div>",
                          kRule},
                         top, row("2. Дата", ""), row("3. Номер акта освидетельствования", "17"),  // no date: blank
                         row("4. Диагноз учреждения государственной службы МСЭ", "Гипертоническая болезнь <br>I11")});
    for (const auto& [label, value] : texts) view = Concat({view, row(label, value)});
    view = Concat({view, {"</table><br>"}, signature({"<b>Руководитель учреждения Государственной службы МСЭ</b>"}),
                   {"\"12\" апреля 2007 г.", "</div>"}, FooterLines()});
    EXPECT_TRUE(SamePage(View(7, 0), view));

    const std::string C = "ав";
    // The diagnosis row is written out by hand because it has a single icon, link 4, where IconRow
    // puts a pair.
    Lines edit = Concat({HeadLines(),
                         {std::string("<a name=\"cont0\"><div align=\"center\"><b>") + kInstitution + "</b></div>",
                          kRule},
                         top, LinkRow(1, C, 0, "<b>2. Дата</b>", ""),
                         LinkRow(2, C, 1, "<b>3. Номер акта освидетельствования</b>", "17"),
                         {"</table>", "<table width=\"100%\">", "<tr>", "<td width=\"24\">", "<a name=\"cont3\">",
                          "<a href=\"ав^4^\" target=\"_parent\"",
                          "onMouseOver=\"document.img8_9_90.src='../../Chart/image/choose.gif'\"",
                          "onMouseOut=\"document.img8_9_90.src='../../Chart/image/detail_0.gif'\">",
                          "<img name=\"img8_9_90\" hspace=\"0\" border=\"0\"",
                          "src=\"../../Chart/image/detail_0.gif\" align=\"middle\" >", "</a>", "</td>",
                          "<td width=\"30%\">", "<b>4. Диагноз учреждения государственной службы МСЭ</b>", "</td>",
                          "<td width=\"70%\">", "Гипертоническая болезнь <br>I11", "</td>", "</tr>"}});
    // Each step moves the anchor by one and the links by two: i = 0 gives anchor 4 with links 5
    // and 6, i = 4 gives anchor 8 with links 13 and 14. The signature and the date then go on with
    // links 15 and 16.
    for (int i = 0; i < 5; ++i)
        edit = Concat({edit, IconRow(4 + i, C, 5 + 2 * i, 6 + 2 * i, 91 + i, 91 + i, texts[i].first, texts[i].second)});
    edit = Concat({edit, {"</table><br>"},
                   signature({AnchoredLink(9, C, 15), "<b>Руководитель учреждения Государственной службы МСЭ</b>", "</a>"}),
                   {AnchoredLink(10, C, 16), "<b>Дата</b>", "</a>", "\"12\" апреля 07 г.", "</div>"}, FooterLines()});
    EXPECT_TRUE(SamePage(EditPageLines(), edit));
    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\7\\main.css"), root.ReadFile("Base\\main.css"));
}

// Puts a dated entry without a record between two full ones. Page names follow the entry's index,
// so the gap stays: pages 0 and 2 are written and 1 is not.
TEST_F(CommissionPagesTest, ViewsSkipEntriesWithoutRecordsAndEditPageNeedsTheCardFiles) {
    PutEntry(6, 0, "01.03.24", Referral());
    PutEntry(6, 1, "02.03.24");  // no d.txt
    Lines emptyPeriods = Referral();
    emptyPeriods[12] = "";
    emptyPeriods[30] = "";
    PutEntry(6, 2, "03.03.24", emptyPeriods);
    Choose(2, 2);
    wardbook::WriteMseReferralViews();
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\6\\dnevnic_0_.htm"));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\6\\dnevnic_1_.htm"));
    const Lines third = View(6, 2);
    // No periods: the heading row alone; no complications code: the dashes.
    const auto heading = std::find(third.begin(), third.end(), "<b>Название болезни</b>");
    // The assertion stops the test before an end iterator is read. Two closing tags, of the cell
    // and of the row, follow the heading, so the third line after it must already close the table.
    ASSERT_NE(heading, third.end());
    EXPECT_EQ(*(heading + 3), "</table><br>");
    // One row of dashes is for the concomitant disease, empty in the sample itself, the other for
    // the complications cleared above.
    EXPECT_EQ(std::count(third.begin(), third.end(), "------------------"), 2);

    // A record of an older, shorter layout reads its missing lines as empty.
    const Lines full = Referral();
    PutEntry(6, 1, "02.03.24", Lines(full.begin(), full.begin() + 10));
    wardbook::WriteMseReferralViews();
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\6\\dnevnic_1_.htm"));

    // Puts a known text on the edit page first. After the patient's card file is deleted, the
    // referral's edit writer must return without an exception and that text must still be found.
    wardbook::WriteNoDocumentEditPage();
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart1.txt"));
    wardbook::WriteMseReferralEditPage();
    EXPECT_NE(EditPageText().find(wardbook::kNoDocumentText), std::string::npos);
    wardbook::WriteMseReferralViews();
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\6\\main.css"));
}

// A missing caption file is treated differently from a missing card file: both writers raise the
// open error, and neither may leave a page behind.
TEST_F(CommissionPagesTest, AMissingCaptionFileWritesNoPage) {
    PutEntry(7, 0, "06.03.24", Notice());
    Choose(3, 0);
    // Marks the edit page, so that the check after the exception shows the old content was not
    // overwritten.
    wardbook::WriteNoDocumentEditPage();
    sys::DeleteFile(root.PathOf("Base\\status\\0\\Text_Insert_1.txt"));
    EXPECT_THROW(wardbook::WriteMseNoticeEditPage(), sys::EFOpenError);
    EXPECT_NE(EditPageText().find(wardbook::kNoDocumentText), std::string::npos);
    EXPECT_THROW(wardbook::WriteMseNoticeViews(), sys::EFOpenError);
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\7\\dnevnic_0_.htm"));
}

}  // namespace
}  // namespace wstest
