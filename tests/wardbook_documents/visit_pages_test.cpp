// The visit view and edit pages: their frame line by line, their command
// links as the browser model lists them, and the edit page that has no
// document to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/web/page_reader.h"
#include "tests/wardbook_documents/visit_fixture.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/pages/visit_pages.h"

namespace {

using visittest::FilledVisit;
using visittest::Lines;
using visittest::VisitFixture;

const std::string kRule = "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>";

Lines ReadPage(const std::string& path) { return sys::SplitLines(sys::ReadFileBytes(path)); }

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

Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

::testing::AssertionResult StartsWith(const Lines& page, const Lines& prefix) {
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (i >= page.size()) return ::testing::AssertionFailure() << "page ends at line " << i;
        if (page[i] != prefix[i])
            return ::testing::AssertionFailure()
                   << "line " << i << ": \"" << page[i] << "\", expected \"" << prefix[i] << "\"";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EndsWith(const Lines& page, const Lines& suffix) {
    if (suffix.size() > page.size()) return ::testing::AssertionFailure() << "page too short";
    return StartsWith(Lines(page.end() - suffix.size(), page.end()), suffix);
}

::testing::AssertionResult Contains(const Lines& page, const Lines& block) {
    if (std::search(page.begin(), page.end(), block.begin(), block.end()) != page.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no block starting \"" << block.front() << "\"";
}

bool HasLine(const Lines& page, const std::string& line) {
    return std::find(page.begin(), page.end(), line) != page.end();
}

// A browser to read the edit page as the workspace shows it.
class BrowserForm : public ui::TForm {
public:
    BrowserForm() : ui::TForm("TPageProbe") {}
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};
};

class VisitPagesTest : public VisitFixture {
protected:
    BrowserForm browser;

    void Select(int type, int entry) {
        wardbook::SelectedYearText = visittest::kYear;
        wardbook::SelectedEntryIndex = entry;
        F().ComboBox2.SetItemIndex(type);
    }
    std::vector<web::Link> EditLinks() {
        browser.WebBrowser1.Navigate(wardbook::EditPagePath());
        return web::PageReader(browser.WebBrowser1).Links();
    }
    static std::vector<std::string> Hrefs(const std::vector<web::Link>& links) {
        std::vector<std::string> out;
        for (const web::Link& l : links) out.push_back(l.href);
        return out;
    }
    Lines View(int type, int n) {
        return ReadPage(root.PathOf("Basehtm\\2024\\" + std::to_string(type) + "\\dnevnic_" +
                                    std::to_string(n) + "_.htm"));
    }
};

TEST_F(VisitPagesTest, ViewPageOfAFilledVisit) {
    PutEntry(0, 0, "14.03.24", FilledVisit());
    PutEntry(0, 1, "15.03.24", FilledVisit());
    Select(0, 0);

    wardbook::WriteVisitViews();

    EXPECT_EQ(root.ReadFile("Basehtm\\2024\\0\\main.css"), root.ReadFile("Base\\main.css"));
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\0\\dnevnic_0_.htm"));
    const Lines page = View(0, 1);
    EXPECT_TRUE(StartsWith(page, Concat({Head(), {
        "<div align=\"center\"><b>", "<a href=\"dnevnic_1_.htm\" target=\"_blank\">",
        "Поликлиника №1", "</a></b></div>", kRule,
        "<h1><div align=\"center\">", "Запись от  15.03.24", "<br>(Заключительный диагноз)",
        "</div></h1>",
        "<table width=\"100%\">",
        "<tr>", "<td width=\"30%\">", "<b>Время начала осмотра</b> ", "</td>",
        "<td width=\"70%\">", "09:30", "</td>", "</tr>",
        "<tr>", "<td width=\"30%\">", "<b>Время окончания осмотра</b> ", "</td>",
        "<td width=\"70%\">", "09:50", "</td>", "</tr>",
        "</table>",
        "<br><div align=\"center\">", "<a name=\"cont1\">", "<b>Медицинские показатели больного</b>",
        "</div>",
        "<table width=\"100%\">",
        "<tr>", "<td width=\"30%\">", "Температура", "</td>", "<td width=\"40%\">",
        "Артериальное давление", "</td>", "<td width=\"30%\">", "Пульс", "</td>", "</tr>",
        "<tr>", "<td width=\"30%\">", "36,6", "</td>", "<td width=\"40%\">", "120/80", "</td>",
        "<td width=\"30%\">", "72", "</td>", "</tr>",
        "</table>",
        kRule, "<div align=\"center\"><b>", "<b>Статусы</b>", "</b></div>", "<table width=\"100%\">",
        "<tr>", "<td width=\"30%\" valign=\"top\">", "<b>", "Анамнез", "</b>", "</td>",
        "<td>", "Анамнез текст ", "</td>", "</tr>"}})));
    // A stored value reaches the page as markup.
    EXPECT_TRUE(Contains(page, {"<b>", "Жалобы", "</b>", "</td>", "<td>", "Жалобы <b>сильные</b> "}));
    EXPECT_TRUE(Contains(page, {"<b>", "Другое", "</b>", "</td>", "<td>", "Прочее "}));
    EXPECT_TRUE(Contains(page, {kRule, "<div align=\"center\"><b>", "Диагноз", "</b></div>",
                                "<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">",
                                "<b>", "Диагноз", "</b>", "</td>", "<td>", "ОРВИ ", "</td>", "</tr>",
                                "</table>", "<table width=\"100%\">", "<tr>",
                                "<td width=\"30%\" valign=\"top\">", "<b>", "Шифр диагноза", "</b>",
                                "</td>", "<td>", "J06.9", "</td>", "</tr>", "</table>",
                                "<b>", "Сопутствующие диагнозы", "</b>"}));
    EXPECT_TRUE(Contains(page, {"<tr>", "<td width=\"3%\" valign=\"top\">", "<b>2</b>", "</td>",
                                "<td width=\"17%\" valign=\"top\">", "<b>E11</b>", "</td>",
                                "<td width=\"80%\" valign=\"top\">", "<b>Диабет</b>", "</td>", "</tr>"}));
    EXPECT_TRUE(Contains(page, {"<b>Назначения</b>", "</b></div>", "<table width=\"100%\">", "<tr>",
                                "<td width=\"30%\" valign=\"top\">", "<b>Диета</b>", "</td>", "<td>",
                                kRule}));
    EXPECT_TRUE(HasLine(page, "Низкокалорийная диета. Стол 9"));
    EXPECT_TRUE(Contains(page, {"<td width=\"50%\" valign=\"top\">", "<b>Эналаприл</b>"}));
    EXPECT_TRUE(Contains(page, {"<b>Назначение на осмотр врачей специалистов</b>", kRule,
                                "<table width=\"100%\">", "<tr>", "<td width=\"40%\" valign=\"top\"><b>",
                                "Врачи специалисты", "</b></td>", "<td valign=\"top\">",
                                "Кардиолог<br>", "Окулист<br>", "</td>"}));
    EXPECT_TRUE(Contains(page, {"<b>Рекомендации</b>", "</td>", "<td valign=\"top\">",
                                "Постельный режим ", "</td>"}));
    EXPECT_TRUE(Contains(page, {"<b>Дата явки</b> ", "</td>", "<td width=\"70%\">", "22.03.24"}));
    EXPECT_TRUE(Contains(page, {"<b>Мероприятия и типы осмотров</b>", "<br><table width=\"100%\">",
                                "<tr>", "<td width=\"30%\" valign=\"top\">", "<b>Манипуляции</b> ",
                                "</td>", "<td width=\"70%\" valign=\"top\">", "Инъекция<br> ",
                                "</td>", "</tr>"}));
    EXPECT_FALSE(HasLine(page, "<b>Скорая помощь</b> "));  // line 35 is empty
    EXPECT_TRUE(EndsWith(page, {kRule, "<table width=\"100%\">", "<tr>", "<td width=\"20%\">",
                                "<b>Лечащий врач</b>", "</td>", "<td width=\"20%\">",
                                "______________________", "</td>", "<td>", "/Петров П.П./",
                                "</td>", "</tr>", "</table>", "</body>", "</htm>"}));
    EXPECT_FALSE(HasLine(page, "я^0^"));
    EXPECT_TRUE(web::ParseLinks(sys::JoinLines(page)).size() == 1);  // the page's link to itself
}

TEST_F(VisitPagesTest, EditPageCarriesEveryCommandLinkOfTheVisit) {
    PutEntry(1, 0, "14.03.24", FilledVisit());
    PutEntry(1, 1, "15.03.24", FilledVisit());
    Select(1, 1);

    wardbook::WriteVisitEditPage();

    const std::vector<web::Link> links = EditLinks();
    const std::vector<std::string> expected = {
        "я^0^",  "я^1^",   "я^200^", "я^300^", "я^2^",   "я^3^",   "я^4^",   "я^6^",
        "я^7^",  "я^9^",   "я^10^",  "я^12^",  "я^13^",  "я^15^",  "я^16^",  "я^19^",
        "я^390^", "я^391^", "я^23^", "я^25^",  "я^27^",  "я^29^",  "я^500^", "я^31^",
        "я^302^", "я^301^", "я^202^", "я^401^", "я^400^", "я^30^"};
    EXPECT_EQ(Hrefs(links), expected);
    for (const web::Link& l : links) EXPECT_EQ(l.target, "_parent") << l.href;

    const Lines page = ReadPage(wardbook::EditPagePath());
    EXPECT_TRUE(StartsWith(page, Concat({Head(), {
        kRule, "<a href=\"я^0^\" target=\"_parent\">",
        "<b>Щелкнув здесь, Вы можете открыть редактор общих шаблонов</b>", "</a><br><br>",
        "<a name=\"cont1\">", "<a href=\"я^1^\" target=\"_parent\">",
        "<b>Щелкнув здесь, Вы можете вставить данные за предыдущую дату</b>", "</a><br><br>",
        "<h1><div align=\"center\">", "Запись от  15.03.24", "</div></h1>",
        "<table width=\"100%\">", "<tr>", "<td width=\"30%\">", "<a href=\"я^200^\" target=\"_parent\">",
        "<b>Время начала осмотра</b></a> ", "</td>", "<td width=\"70%\">", "09:30", "</td>", "</tr>"}})));
    EXPECT_TRUE(Contains(page, {"<td width=\"20%\">", "<a href=\"я^30^\" target=\"_parent\"><b>",
                                "<b>Лечащий врач</b>", "</b></a>", "</td>"}));
    EXPECT_TRUE(EndsWith(page, Concat({{"/Петров П.П./", "</td>", "</tr>", "</table>"}, Footer()})));

    // Each anchor stands right before the link of its field.
    struct Anchored {
        int k;
        std::string link;
    };
    const std::vector<Anchored> anchored = {
        {1, "<a href=\"я^2^\" target=\"_parent\">"},
        {2, "<a href=\"я^3^\" target=\"_parent\""},
        {3, "<a href=\"я^6^\" target=\"_parent\""},
        {4, "<a href=\"я^9^\" target=\"_parent\""},
        {5, "<a href=\"я^12^\" target=\"_parent\""},
        {6, "<a href=\"я^15^\" target=\"_parent\""},
        {8, "<a href=\"я^23^\" target=\"_parent\"><b>"},
        {9, "<a href=\"я^25^\" target=\"_parent\"><b>"},
        {10, "<a href=\"я^27^\" target=\"_parent\"><b>"},
        {11, "<a href=\"я^29^\" target=\"_parent\"><b>"},
        {16, "<a href=\"я^31^\" target=\"_parent\"><b>"},
        {17, "<a href=\"я^202^\" target=\"_parent\">"},
    };
    for (const Anchored& a : anchored)
        EXPECT_TRUE(Contains(page, {"<a name=\"cont" + std::to_string(a.k) + "\">", a.link})) << a.k;
    // The icon pairs of the statuses and of the recommendations.
    EXPECT_TRUE(Contains(page, {"<td width=\"24\" valign=\"top\">", "<a name=\"cont2\">",
                                "<a href=\"я^3^\" target=\"_parent\"",
                                "onMouseOver=\"document.img8_8_90.src='../../Chart/image/detail5.gif'\"",
                                "onMouseOut=\"document.img8_8_90.src='../../Chart/image/detail.gif'\">",
                                "<img name=\"img8_8_90\" hspace=\"0\" border=\"0\"",
                                "src=\"../../Chart/image/detail.gif\" align=\"middle\" >", "</a>",
                                "<a href=\"я^4^\" target=\"_parent\"",
                                "onMouseOver=\"document.img8_9_90.src='../../Chart/image/choose.gif'\"",
                                "onMouseOut=\"document.img8_9_90.src='../../Chart/image/detail_0.gif'\">",
                                "<img name=\"img8_9_90\" hspace=\"0\" border=\"0\"",
                                "src=\"../../Chart/image/detail_0.gif\" align=\"middle\" >", "</a>",
                                "</td>", "<td width=\"30%\" valign=\"top\">", "<b>", "Анамнез", "</b>",
                                "</td>", "<td>", "Анамнез текст ", "</td>", "</tr>"}));
    EXPECT_TRUE(HasLine(page, "<img name=\"img8_8_94\" hspace=\"0\" border=\"0\""));
    EXPECT_TRUE(HasLine(page, "<img name=\"img8_8_90_1\" hspace=\"0\" border=\"0\""));
    EXPECT_TRUE(HasLine(page, "<img name=\"img8_9_990_1\" hspace=\"0\" border=\"0\""));
    EXPECT_TRUE(Contains(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">",
                                "<a href=\"я^390^\" target=\"_parent\">", "<b>", "Тип диагноза", "</b>",
                                "</a>", "</td>", "<td>", "Заключительный диагноз", "</td>"}));
    EXPECT_FALSE(HasLine(page, "<br>(Заключительный диагноз)"));
}

TEST_F(VisitPagesTest, FirstEntryHasNoCopyOfAPreviousVisit) {
    PutEntry(2, 0, "14.03.24", FilledVisit());
    Select(2, 0);
    wardbook::WriteVisitEditPage();

    const std::vector<std::string> hrefs = Hrefs(EditLinks());
    EXPECT_EQ(std::count(hrefs.begin(), hrefs.end(), "я^1^"), 0);
    EXPECT_EQ(hrefs.size(), 29u);
    const Lines page = ReadPage(wardbook::EditPagePath());
    EXPECT_EQ(std::count(page.begin(), page.end(), "<a name=\"cont1\">"), 1);
}

TEST_F(VisitPagesTest, SwitchedOffPartsLeaveTheirRowsEmptyOrOut) {
    Lines r = FilledVisit();
    for (int i : {17, 19, 29, 31}) r[i] = "";
    r[22] = "0";
    r[30] = "0";
    r[40] = "0";
    PutEntry(0, 0, "14.03.24", r);
    Select(0, 0);

    wardbook::WriteVisitViews();
    wardbook::WriteVisitEditPage();

    const Lines view = View(0, 0);
    EXPECT_TRUE(Contains(view, {"<b>Рекомендации</b>", "</td>", "<td valign=\"top\">", "</td>"}));
    EXPECT_TRUE(Contains(view, {"<b>Медикаменты</b>", "</td>", "<td>", "</td>"}));
    EXPECT_TRUE(Contains(view, {"<b>Назначение на осмотр врачей специалистов</b>",
                                "<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">",
                                "<b>Рекомендации</b>"}));
    for (const char* absent : {"<b>Дата явки</b> ", "<b>Мероприятия и типы осмотров</b>",
                               "<b>Льготные рецепты</b>", "Сопутствующие диагнозы"})
        EXPECT_FALSE(HasLine(view, absent)) << absent;

    const Lines edit = ReadPage(wardbook::EditPagePath());
    const std::vector<std::string> hrefs = Hrefs(EditLinks());
    EXPECT_EQ(std::count(hrefs.begin(), hrefs.end(), "я^302^"), 0);
    EXPECT_EQ(std::count(hrefs.begin(), hrefs.end(), "я^301^"), 0);
    EXPECT_TRUE(Contains(edit, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">",
                                "<a name=\"cont17\">"}));
    EXPECT_TRUE(Contains(edit, {"<b>Дата явки</b></a> ", "</td>", "<td width=\"70%\">", "</td>"}));
    EXPECT_TRUE(Contains(edit, {"<b>Данные, необходимые для заполнения дневника (Форма 39/у-Воп)</b></a> ",
                                "<table width=\"100%\">", "<tr>", "<td width=\"30%\">",
                                "<a href=\"я^400^\" target=\"_parent\">"}));
    EXPECT_TRUE(Contains(edit, {"<td width=\"30%\">", "Назначение медикаментов", "</td>", "<td>",
                                "-----------------"}));
    EXPECT_TRUE(Contains(edit, {"<b>Назначение на осмотр врачей специалистов</b>", "</b></a>",
                                "<table width=\"100%\">", "<tr>"}));
}

TEST_F(VisitPagesTest, ViewRunBringsAnOlderRecordUpToDate) {
    const Lines filled = FilledVisit();
    PutEntry(3, 0, "14.03.24", Lines(filled.begin(), filled.begin() + 21));
    Select(3, 0);
    wardbook::WriteVisitViews();

    const Lines record = Record(3, 0);
    ASSERT_EQ(record.size(), 41u);
    const Lines tail(record.begin() + 21, record.end());
    EXPECT_EQ(tail, (Lines{"0", "0", "", "00.00", "", "", "", "", "", "0",
                           "", "", "", "", "", "", "", "", "", "0"}));
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\3\\dnevnic_0_.htm"));

    Select(2, 0);  // a kind without entries writes nothing, not even the stylesheet
    wardbook::WriteVisitViews();
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\2"));
}

struct MissingCase {
    const char* name;
    int entry;
    const char* removed;  // relative to the data root, "" for none
};

class NoDocumentTest : public VisitPagesTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(NoDocumentTest, EditPageSaysThereIsNoDocumentInsteadOfShowingTheLastOne) {
    PutEntry(0, 0, "14.03.24", FilledVisit());
    Select(0, 0);
    wardbook::WriteVisitEditPage();
    ASSERT_FALSE(EditLinks().empty());

    const MissingCase c = GetParam();
    if (*c.removed) sys::DeleteFile(root.PathOf(c.removed));
    Select(0, c.entry);
    wardbook::WriteVisitEditPage();

    EXPECT_TRUE(EditLinks().empty());
    const Lines page = ReadPage(wardbook::EditPagePath());
    EXPECT_TRUE(HasLine(page, wardbook::kNoDocumentText));
    EXPECT_FALSE(HasLine(page, "ОРВИ "));
    EXPECT_TRUE(host.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NoDocumentTest,
    ::testing::Values(MissingCase{"EntryBeyondTheLast", 1, ""},
                      MissingCase{"NoCardFile", 0, "Basehtm\\ambcart.txt"},
                      MissingCase{"NoRecord", 0, "Basehtm\\2024\\0\\0\\d.txt"},
                      MissingCase{"NoDate", 0, "Basehtm\\2024\\0\\0\\date.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisitPagesTest, SaveTriggerRewritesTheViewsAndThenTheEditPage) {
    PutEntry(0, 0, "14.03.24", FilledVisit());
    ChooseVisit(0, 0);
    F().Edit5.SetText("J20.9");

    F().ToolButton159.Click();

    EXPECT_TRUE(host.Errors().empty());
    EXPECT_TRUE(Contains(View(0, 0), {"<td>", "J20.9", "</td>"}));
    EXPECT_TRUE(Contains(ReadPage(wardbook::EditPagePath()), {"<td>", "J20.9", "</td>"}));
}

}  // namespace
