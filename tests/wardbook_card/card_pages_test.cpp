// The outpatient card pages against their markup, whole pages line by line:
// the view page, the edit page with its links and anchors, the new card's
// view page and the diseases page, and what each writes when a file is
// missing or a record is short.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tests/support/data_root.h"
#include "tests/wardbook_card/card_fixture.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/pages/page_frame.h"

namespace {

using cardtest::Lines;
using wardbook::TCardPage;

const std::string kRule = "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>";
const std::string kTable =
    "<table width=\"100%\"  border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">";
const std::string kDiseasesHeading = "17. Заболевания, подлежащие диспансерному наблюдению";

// ---------------------------------------------------------------- the markup, as written down

void Add(Lines& page, std::initializer_list<std::string> lines) { page.insert(page.end(), lines); }

void Row(Lines& page, const std::string& label, const std::string& value) {
    Add(page, {"<tr>", "<td width=\"30%\" valign=\"top\">", "<b>" + label + "</b>", "</td>",
               "<td width=\"70%\" valign=\"top\">", value, "</td>", "</tr>"});
}

void Group(Lines& page, const std::string& label, const std::vector<std::pair<std::string, std::string>>& parts) {
    Add(page, {"<tr>", "<td width=\"30%\" valign=\"top\">", "<b>" + label + "</b>", "</td>",
               "<td width=\"70%\" valign=\"top\">", "<table width=\"100%\">"});
    for (const auto& [part, value] : parts) Row(page, part, value);
    Add(page, {"</table>", "</td>", "</tr>"});
}

void Cell(Lines& page, const std::string& width, const std::string& text) {
    Add(page, {"<td width=\"" + width + "\" valign=\"top\">", text, "</td>"});
}

Lines Head() {
    sys::TStringList head;
    common::AddHtmlHead(head);
    return Lines(head.begin(), head.end());
}

Lines Footer() {
    sys::TStringList footer;
    common::AddPageFooter(footer);
    return Lines(footer.begin(), footer.end());
}

// The fixture's texts as a page shows them: an empty date blank, markup as text.
std::string Shown(const std::string& value) { return wardbook::PageText(value); }

void DiseasesTable(Lines& page, const Lines& diseases) {
    const char* w[] = {"3%", "20%", "3%", "8%", "20%", "8%", "8%", "20%", "8%"};
    page.push_back(kTable);
    page.push_back("<tr>");
    const char* h[] = {"№", "Наименование заболевания", "Код МКБ-10",
                       "Дата постановки на диспансерное наблюдение", "Врач должность", "подпись",
                       "Дата снятия с диспансерного наблюдения", "Врач должность", "подпись"};
    for (int i = 0; i < 9; ++i) Cell(page, w[i], std::string("<b>") + h[i] + "</b>");
    page.push_back("</tr>");
    int n = 0;
    for (const std::string& line : diseases) {
        // The fields of a line, split at "&" by hand.
        Lines f;
        std::string part;
        for (char c : line) {
            if (c == '&') {
                f.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        f.resize(8);
        for (std::string& field : f) field = Shown(field);
        const std::string cells[] = {std::to_string(++n), f[1], f[2], f[0], f[3] + "<br>" + f[4],
                                     "___________", f[5], f[6] + "<br>" + f[7], "<b>___________</b>"};
        page.push_back("<tr>");
        for (int i = 0; i < 9; ++i) Cell(page, w[i], cells[i]);
        page.push_back("</tr>");
    }
    page.push_back("</table>");
}

// The page of Part "Outpatient card pages" for the fixture's fields.
Lines ExpectedPage(TCardPage kind, const Lines& stored, const Lines& diseases) {
    const bool edit = kind == TCardPage::Edit;
    Lines f = stored;
    for (size_t i = 0; i < f.size(); ++i)
        if (i != 40 && i != 41) f[i] = Shown(f[i]);
    Lines page = Head();
    if (edit) {
        Add(page, {"<div align=\"center\"><a href=\"../../Basehtm/main.htm\" target=\"_blank\"><b>"
                   "Лечебно-профилактическое учреждение</b></a></div>",
                   kRule, "<table width=\"100%\">", "<tr>", "<td width=\"24\" valign=\"top\">",
                   "<a href=\"аа^0^\" target=\"_parent\"",
                   "onMouseOver=\"document.imgx8_8_90.src='../../Chart/image/detail5.gif'\"",
                   "onMouseOut=\"document.imgx8_8_90.src='../../Chart/image/detail.gif'\">",
                   "<img name=\"imgx8_8_90\" hspace=\"0\" border=\"0\" alt=\"\"",
                   "src=\"../../Chart/image/detail.gif\" align=\"middle\" >", "</a>", "</td>",
                   "<td valign=\"top\" width=\"98%\">", "<b>Внимание!", "</b><br>",
                   "Щелкнув на кнопке слева, Вы можете вызвать редактор заполнения полей амбулаторной карты, до "
                   "данных о перемене места работы и далее. Для заполнения других полей, переместитесь ниже по "
                   "тексту и найдите соответствующую кнопку или подчеркнутый текст",
                   "</td>", "</tr>", "</table>", kRule});
    }
    Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"70%\" valign=\"top\">",
               "<b>" + f[0] + "<br>" + f[1] + "</b>", "</td>", "<td width=\"30%\" valign=\"top\">",
               "Форма 025/у-04<br> приказ Минздравсоцразвития России от 22.11.04 №255", "</td>", "</tr>",
               "</table>", "<table width=\"100%\">"});
    Row(page, "Код ОГРН", f[3]);
    Add(page, {"</table>", kRule, "<h1><div align=\"center\">", "Медицинская карта амбулаторного больного", "<br>",
               "№" + f[2], "</div></h1>", "<table width=\"100%\">"});
    Row(page, "1. Страховая медицинская организация", f[5]);
    Row(page, "2. Номер страхового полиса ОМС", f[6]);
    Row(page, "3. Код льготы", f[7]);
    Row(page, "4. СНИЛС", f[4]);
    Row(page, "5. Фамилия", f[22]);
    Row(page, "6. Имя", f[23]);
    Row(page, "7. Отчество", f[24]);
    Row(page, "8. Пол", f[25]);
    Row(page, "9. Дата рождения", f[26]);
    const char* parts[] = {"область", "район", "населенный пункт", "улица", "дом", "корпус", "квартира"};
    for (const auto& [label, first] : std::vector<std::pair<std::string, int>>{
             {"10. Адрес постоянного места жительства", 8}, {"11. Адрес регистрации по месту пребывания", 15}}) {
        std::vector<std::pair<std::string, std::string>> address;
        for (int i = 0; i < 7; ++i) address.push_back({parts[i], f[first + i]});
        Group(page, label, address);
    }
    Group(page, "12. Телефон", {{"домашний", f[34]}, {"рабочий", f[35]}});
    Group(page, "13. Документ удостоверяющий право на льготное обеспечение",
          {{"наименование", f[27]}, {"номер", f[28]}, {"серия", f[29]}, {"дата выдачи", f[30]}, {"кем выдан", f[31]}});
    Row(page, "14. Инвалидность", f[44] == "1" ? f[36] + " группа" : "нет");
    Group(page, "15. Место работы",
          {{"наименование", f[32]}, {"характер производства", f[33]}, {"профессия", f[37]}, {"должность", f[38]},
           {"иждивенец", f[39]}});
    page.push_back("</table>");

    if (edit) page.push_back("<a name=\"cont2\"><a href=\"аа^1^\" target=\"_parent\">");
    page.push_back("<b>16. Перемена адреса и места работы</b><br>");
    if (edit) page.push_back("</a>");
    if (!f[40].empty()) {
        Add(page, {kTable, "<tr>"});
        Cell(page, "10%", "<b>дата</b>");
        Cell(page, "45%", "<b>Новый адрес</b>");
        Cell(page, "45%", "<b>Новое место работы</b>");
        page.push_back("</tr>");
        // The fixture's changes: one entry.
        page.push_back("<tr>");
        Cell(page, "10%", "01.02.07");
        Cell(page, "45%", "ул. Мира 1");
        Cell(page, "45%", "Школа");
        Add(page, {"</tr>", "</table>"});
    }

    const std::string heading = "<br><b>" + kDiseasesHeading + "</b>";
    const bool any = !diseases.empty();
    if (edit) Add(page, {"<a name=\"cont3\"><a href=\"аа^2^\" target=\"_parent\">", any ? heading + "<br>" : heading, "</a>"});
    else if (!any) page.push_back(heading);
    else if (kind == TCardPage::View) Add(page, {"<a href=\"main_1.htm\" target=\"_blank\">", heading, "</a><br>"});
    else page.push_back(heading + "<br>");
    if (any) DiseasesTable(page, diseases);

    Add(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">"});
    if (edit) page.push_back("<a name=\"cont4\"><a href=\"аа^4^\" target=\"_parent\">");
    page.push_back("<b>18. Группа крови, Rh</b>");
    if (edit) page.push_back("</a>");
    Add(page, {"</td>", "<td width=\"70%\" valign=\"top\">", "<table width=\"100%\">"});
    Row(page, "Группа крови", f[42]);
    Row(page, "Rh", f[43]);
    Add(page, {"</table>", "</td>", "</tr>", "</table>"});
    if (edit) page.push_back("<a href=\"аа^3^\" target=\"_parent\">");
    page.push_back("<b>19. Лекарственная непереносимость</b>");
    if (edit) {
        Add(page, {"</a>", kRule, "<a href=\"аа^55^\" target=\"_parent\">",
                   "<b>Данные статистического характера не входящие в амбулаторную карту, но необходимые для "
                   "обработки</b>",
                   "</a>"});
    }
    const Lines footer = Footer();
    page.insert(page.end(), footer.begin(), footer.end());
    return page;
}

Lines ExpectedDiseasesPage(const Lines& diseases) {
    Lines page = Head();
    page.push_back("<b>" + kDiseasesHeading + "</b>");
    DiseasesTable(page, diseases);
    const Lines footer = Footer();
    page.insert(page.end(), footer.begin(), footer.end());
    return page;
}

::testing::AssertionResult SamePage(const Lines& page, const Lines& expected) {
    for (size_t i = 0; i < std::max(page.size(), expected.size()); ++i) {
        const std::string got = i < page.size() ? page[i] : "<end of page>";
        const std::string want = i < expected.size() ? expected[i] : "<end of page>";
        if (got != want)
            return ::testing::AssertionFailure() << "line " << i << ": \"" << got << "\", expected \"" << want << "\"";
    }
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- the writers

class CardPagesTest : public ::testing::Test {
protected:
    testsupport::DataRoot root;
    void PutCard(const std::string& folder, const Lines& fields, const Lines& diseases) {
        root.WriteLines(folder + "\\ambcart.txt", {cardtest::Join(fields, "^")});
        root.WriteLines(folder + "\\ambcart1.txt", diseases);
    }
    Lines Page(const std::string& relative) { return root.ReadLines(relative); }
};

TEST_F(CardPagesTest, ViewEditAndNewCardPagesAreTheCardFormLineByLine) {
    const Lines f = cardtest::CardFields();
    const Lines diseases = cardtest::Diseases();
    PutCard("Basehtm", f, diseases);
    root.WriteFile("Basehtm\\main.css", "");

    wardbook::WriteCardView();
    EXPECT_TRUE(SamePage(Page("Basehtm\\main.htm"), ExpectedPage(TCardPage::View, f, diseases)));
    EXPECT_TRUE(SamePage(Page("Basehtm\\main_1.htm"), ExpectedDiseasesPage(diseases)));
    EXPECT_EQ(root.ReadFile("Basehtm\\main.css"), root.ReadFile("Base\\main.css"));

    wardbook::WriteCardEditPage();
    EXPECT_TRUE(SamePage(Page("Base\\sh_all\\tmp_1.htm"), ExpectedPage(TCardPage::Edit, f, diseases)));

    // The new card: its own folder, the open card's diseases page untouched.
    Lines other = f;
    other[22] = "Новикова";
    PutCard("Box\\0", other, {diseases[0]});
    root.WriteFile("Basehtm\\main_1.htm", "прежняя");
    wardbook::WriteNewCardView();
    EXPECT_TRUE(SamePage(Page("Box\\0\\main.htm"), ExpectedPage(TCardPage::NewView, other, {diseases[0]})));
    EXPECT_TRUE(SamePage(Page("Box\\0\\main_1.htm"), ExpectedDiseasesPage({diseases[0]})));
    EXPECT_EQ(root.ReadFile("Basehtm\\main_1.htm"), "прежняя");
}

TEST_F(CardPagesTest, EmptyListsDisabilityAndTheDiseasesPage) {
    Lines f = cardtest::CardFields();
    f[40] = "";
    f[44] = "0";
    PutCard("Basehtm", f, {});
    root.WriteFile("Basehtm\\main_1.htm", "прежняя");
    wardbook::WriteCardView();
    const Lines view = Page("Basehtm\\main.htm");
    EXPECT_TRUE(SamePage(view, ExpectedPage(TCardPage::View, f, {})));
    // No table after the headings, "нет" whatever the group, no link to the diseases page.
    EXPECT_EQ(std::count(view.begin(), view.end(), kTable), 0);
    EXPECT_NE(std::find(view.begin(), view.end(), "нет"), view.end());
    EXPECT_EQ(root.ReadFile("Basehtm\\main_1.htm"), "прежняя") << "an empty list writes no diseases page";

    f[44] = "1";
    PutCard("Basehtm", f, {});
    wardbook::WriteCardEditPage();
    const Lines edit = Page("Base\\sh_all\\tmp_1.htm");
    EXPECT_TRUE(SamePage(edit, ExpectedPage(TCardPage::Edit, f, {})));
    EXPECT_NE(std::find(edit.begin(), edit.end(), "II группа"), edit.end());
}

TEST_F(CardPagesTest, AMissingFileWritesNothingAndShortRecordsReadAsEmpty) {
    for (const char* missing : {"ambcart.txt", "ambcart1.txt"}) {
        PutCard("Basehtm", cardtest::CardFields(), cardtest::Diseases());
        sys::DeleteFile(root.PathOf(std::string("Basehtm\\") + missing));
        root.WriteFile("Basehtm\\main.htm", "прежняя");
        root.WriteFile("Base\\sh_all\\tmp_1.htm", "прежняя");
        wardbook::WriteCardView();
        wardbook::WriteCardEditPage();
        EXPECT_EQ(root.ReadFile("Basehtm\\main.htm"), "прежняя") << missing;
        EXPECT_EQ(root.ReadFile("Base\\sh_all\\tmp_1.htm"), "прежняя") << missing;
    }

    // A record of three fields and a disease line of two: the rest is empty.
    root.WriteLines("Basehtm\\ambcart.txt", {"Поликлиника^ул. Ленина^7^"});
    root.WriteLines("Basehtm\\ambcart1.txt", {"01.02.07&Астма&"});
    wardbook::WriteCardView();
    Lines f(45);
    f[0] = "Поликлиника";
    f[1] = "ул. Ленина";
    f[2] = "7";
    EXPECT_TRUE(SamePage(Page("Basehtm\\main.htm"), ExpectedPage(TCardPage::View, f, {"01.02.07&Астма&"})));

    // The stylesheet is copied first: without it no page is written.
    sys::DeleteFile(root.PathOf("Base\\main.css"));
    root.WriteFile("Basehtm\\main.htm", "прежняя");
    EXPECT_THROW(wardbook::WriteCardView(), sys::EFOpenError);
    EXPECT_EQ(root.ReadFile("Basehtm\\main.htm"), "прежняя");
}

TEST_F(CardPagesTest, AStoredValueWithMarkupReachesThePageAsText) {
    Lines f = cardtest::CardFields();
    f[22] = "<script>Петрова</script>";
    f[40] = "01.02.07&<i>ул. Мира</i>&\"Школа\"&@";
    PutCard("Basehtm", f, {"01.02.07&<b>Астма</b>&"});
    wardbook::WriteCardView();
    wardbook::WriteCardEditPage();
    for (const char* page : {"Basehtm\\main.htm", "Basehtm\\main_1.htm", "Base\\sh_all\\tmp_1.htm"}) {
        SCOPED_TRACE(page);
        const std::string text = root.ReadFile(page);
        for (const char* markup : {"<script>", "<i>", "<b>Астма"}) EXPECT_EQ(text.find(markup), std::string::npos);
    }
    const Lines view = Page("Basehtm\\main.htm");
    for (const char* shown : {"&lt;script&gt;Петрова&lt;/script&gt;", "&lt;i&gt;ул. Мира&lt;/i&gt;", "&quot;Школа&quot;",
                              "&lt;b&gt;Астма&lt;/b&gt;"})
        EXPECT_NE(std::find(view.begin(), view.end(), shown), view.end()) << shown;
}

TEST(PageText, EmptyDatesAndTimesShowBlankAndMarkupAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"  .  .  ", ""}, {"__.__.__", ""}, {"00.00.00", ""}, {"  :  ", ""}, {"00.00", ""},
        {"01.02.07", "01.02.07"}, {"09:30", "09:30"}, {"00:00", "00:00"}, {"...", "..."}, {"", ""},
        {"a<b>&\"c\"", "a&lt;b&gt;&amp;&quot;c&quot;"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(wardbook::PageText(in), out) << in;
}

}  // namespace
