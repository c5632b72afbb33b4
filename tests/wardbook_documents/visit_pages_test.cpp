// The visit view and edit pages: their frame line by line, their command
// links as the browser model lists them, and the edit page that has no
// document to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/folders.h"
#include "common/page_fragments.h"
#include "common/visit_blocks.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/web/page_reader.h"
#include "tests/wardbook_documents/visit_fixture.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/pages/visit_pages.h"

namespace {

using visittest::FilledVisit;
using visittest::Lines;
using visittest::VisitFixture;

const std::string kRule = "<hr align=\"center\" width=\"100%\" size=\"1\" noshade>";

// The bytes are split without any conversion, so the literals in the expectations have to be in
// the same encoding as the written pages.
Lines ReadPage(const std::string& path) { return sys::SplitLines(sys::ReadFileBytes(path)); }

// Taken from the shared function and not spelled out, so a change to the common head does not
// break these expectations. What the head contains is therefore not checked here.
Lines Head() {
    sys::TStringList head;
    common::AddHtmlHead(head);
    return Lines(head.begin(), head.end());
}

// Closes the edit page. The expectations for the view page spell out their closing tags instead.
Lines Footer() {
    sys::TStringList footer;
    common::AddPageFooter(footer);
    return Lines(footer.begin(), footer.end());
}

// Joins the parts in order with nothing between them, which lets an expected page mix literal
// lines with the output of the helpers below.
Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

::testing::AssertionResult StartsWith(const Lines& page, const Lines& prefix) {
    // Stops at the first difference and reports its index, which is easier to follow than a dump
    // of two whole vectors. Extra lines after the prefix are accepted, so the whole-page tests
    // compare the sizes as well.
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Has to come before the element access. A page of 5 lines checked against 7 fails at
        // index 5 without reading past its end.
        if (i >= page.size()) return ::testing::AssertionFailure() << "page ends at line " << i;
        if (page[i] != prefix[i])
            return ::testing::AssertionFailure()
                   << "line " << i << ": \"" << page[i] << "\", expected \"" << prefix[i] << "\"";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EndsWith(const Lines& page, const Lines& suffix) {
    // Without this check the subtraction below would give an iterator before the start of the
    // page. Indices in a later failure text count from the start of the tail, not from the start
    // of the page.
    if (suffix.size() > page.size()) return ::testing::AssertionFailure() << "page too short";
    return StartsWith(Lines(page.end() - suffix.size(), page.end()), suffix);
}

::testing::AssertionResult Contains(const Lines& page, const Lines& block) {
    // The block has to appear as one unbroken run of equal lines. This makes the helper a check of
    // adjacency too: a stray line between two expected ones fails it.
    if (std::search(page.begin(), page.end(), block.begin(), block.end()) != page.end())
        return ::testing::AssertionSuccess();
    // Quotes the first line, so callers pass a block of at least one line.
    return ::testing::AssertionFailure() << "no block starting \"" << block.front() << "\"";
}

// Compares the whole line, trailing spaces included: "ОРВИ " is found where "ОРВИ" would not be.
// An absence check through this helper therefore needs the exact text the page would have carried.
bool HasLine(const Lines& page, const std::string& line) {
    return std::find(page.begin(), page.end(), line) != page.end();
}

// A browser to read the edit page as the workspace shows it.
class BrowserForm : public ui::TForm {
public:
    BrowserForm() : ui::TForm("TPageProbe") {}
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};
};

// Adds a browser to the visit fixture. Members of the base class are constructed first, so the
// host exists before this form is made and outlives it.
class VisitPagesTest : public VisitFixture {
protected:
    BrowserForm browser;

    // Sets just what the page writers need to find an entry and runs no click handler. ChooseVisit
    // is the counterpart that goes through the form, for tests that also edit or save.
    void Select(int type, int entry) {
        wardbook::SelectedYearText = visittest::kYear;
        wardbook::SelectedEntryIndex = entry;
        F().ComboBox2.SetItemIndex(type);
    }
    std::vector<web::Link> EditLinks() {
        // Navigates again at every call, so the links come from the file as it is now and not from
        // a page loaded before the last write.
        browser.WebBrowser1.Navigate(wardbook::EditPagePath());
        return web::PageReader(browser.WebBrowser1).Links();
    }
    // Keeps the page's order and any duplicates, so comparing the result also checks the sequence
    // and the number of links.
    static std::vector<std::string> Hrefs(const std::vector<web::Link>& links) {
        std::vector<std::string> out;
        for (const web::Link& l : links) out.push_back(l.href);
        return out;
    }
    Lines View(int type, int n) {
        // View(0, 1) reads "Basehtm\2024\0\dnevnic_1_.htm": the pages of a kind lie beside its
        // entry folders, not inside them.
        return ReadPage(root.PathOf("Basehtm\\2024\\" + std::to_string(type) + "\\dnevnic_" +
                                    std::to_string(n) + "_.htm"));
    }
};

TEST_F(VisitPagesTest, ViewPageOfAFilledVisit) {
    PutEntry(0, 0, "14.03.24", FilledVisit());
    PutEntry(0, 1, "15.03.24", FilledVisit());
    // Entry 0 is selected while the page examined below belongs to entry 1, which shows that a run
    // writes the pages of the whole kind and not just the selected one.
    Select(0, 0);

    wardbook::WriteVisitViews();

    // The stylesheet is copied into the folder of the kind, next to the pages.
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
    // A stored value with markup reaches the page as text.
    EXPECT_TRUE(Contains(page, {"<b>", "Жалобы", "</b>", "</td>", "<td>", "Жалобы &lt;b&gt;сильные&lt;/b&gt; "}));
    EXPECT_TRUE(Contains(page, {"<b>", "Другое", "</b>", "</td>", "<td>", "Прочее "}));
    // Runs from the section heading to the caption of the concomitant diagnoses without a gap. A
    // row for the diagnosis type in between would fail it: on the view page the type stands under
    // the date instead.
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
    // In "АБ&123&Эналаприл&2&@" the medicine is the third field, after the series and the number,
    // and it goes into the widest column.
    EXPECT_TRUE(Contains(page, {"<td width=\"50%\" valign=\"top\">", "<b>Эналаприл</b>"}));
    // The stored "0^2^" names the first and third lines of spec_1.txt. Невролог, at position 1,
    // has to be missing between the two names, and the unbroken run proves it.
    EXPECT_TRUE(Contains(page, {"<b>Назначение на осмотр врачей специалистов</b>", kRule,
                                "<table width=\"100%\">", "<tr>", "<td width=\"40%\" valign=\"top\"><b>",
                                "Врачи специалисты", "</b></td>", "<td valign=\"top\">",
                                "Кардиолог<br>", "Окулист<br>", "</td>"}));
    EXPECT_TRUE(Contains(page, {"<b>Рекомендации</b>", "</td>", "<td valign=\"top\">",
                                "Постельный режим ", "</td>"}));
    EXPECT_TRUE(Contains(page, {"<b>Дата явки</b> ", "</td>", "<td width=\"70%\">", "22.03.24"}));
    // The stored "Инъекция&" loses its separator and gets "<br> " instead, with the space after
    // the tag.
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
    // Entry 1 has an entry before it, so the page must also offer я^1^, which copies the data of
    // the previous date.
    Select(1, 1);

    wardbook::WriteVisitEditPage();

    const std::vector<web::Link> links = EditLinks();
    // Compared as a whole, so a missing, repeated or moved command fails. The numbers do not rise
    // along the page: 200 and 300 stand by the times near the top, 30 by the doctor's name at the
    // end. There are 30 links in all.
    const std::vector<std::string> expected = {
        "я^0^",  "я^1^",   "я^200^", "я^300^", "я^2^",   "я^3^",   "я^4^",   "я^6^",
        "я^7^",  "я^9^",   "я^10^",  "я^12^",  "я^13^",  "я^15^",  "я^16^",  "я^19^",
        "я^390^", "я^391^", "я^23^", "я^25^",  "я^27^",  "я^29^",  "я^500^", "я^31^",
        "я^302^", "я^301^", "я^202^", "я^401^", "я^400^", "я^30^"};
    EXPECT_EQ(Hrefs(links), expected);
    // With _parent a browser opens the link in the frame around the page, so the page itself is
    // not what gets replaced.
    for (const web::Link& l : links) EXPECT_EQ(l.target, "_parent") << l.href;

    const Lines page = ReadPage(wardbook::EditPagePath());
    // Unlike the view page, this one starts with the two helper links and has no institution
    // heading. The date heading closes directly after the date, because the diagnosis type has a
    // row of its own further down.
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
        // The number after "cont" in the anchor's name.
        int k;
        std::string link;
    };
    // Statuses take anchors 2 to 6 and links 3, 6, 9, 12 and 15, that is, three command numbers
    // per status. Their entries stop before the closing bracket because the icon links continue
    // with mouse handlers on the next line, and whole lines are compared.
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
    // Contains accepts the pair only when the link line follows its anchor directly.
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
    // The fifth status: image numbers start at 90, so its number is 94.
    EXPECT_TRUE(HasLine(page, "<img name=\"img8_8_94\" hspace=\"0\" border=\"0\""));
    // The recommendations' icon has the name of the first status's icon plus "_1". The mouse
    // handlers find a picture by its name, so the names have to stay distinct within the page.
    EXPECT_TRUE(HasLine(page, "<img name=\"img8_8_90_1\" hspace=\"0\" border=\"0\""));
    EXPECT_TRUE(HasLine(page, "<img name=\"img8_9_990_1\" hspace=\"0\" border=\"0\""));
    EXPECT_TRUE(Contains(page, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">",
                                "<a href=\"я^390^\" target=\"_parent\">", "<b>", "Тип диагноза", "</b>",
                                "</a>", "</td>", "<td>", "Заключительный диагноз", "</td>"}));
    // The view page prints this line under its date. Here it would repeat the row checked above.
    EXPECT_FALSE(HasLine(page, "<br>(Заключительный диагноз)"));
}

TEST_F(VisitPagesTest, FirstEntryHasNoCopyOfAPreviousVisit) {
    PutEntry(2, 0, "14.03.24", FilledVisit());
    // Entry 0 is the first of its kind, so there is no earlier visit whose data could be inserted.
    Select(2, 0);
    wardbook::WriteVisitEditPage();

    const std::vector<std::string> hrefs = Hrefs(EditLinks());
    EXPECT_EQ(std::count(hrefs.begin(), hrefs.end(), "я^1^"), 0);
    // One fewer than the 30 links of a visit that has a predecessor, so nothing but the copy link
    // went away.
    EXPECT_EQ(hrefs.size(), 29u);
    const Lines page = ReadPage(wardbook::EditPagePath());
    // The copy link carries an anchor cont1 of its own, ahead of the one at the indicators.
    // Without the link just the second is left.
    EXPECT_EQ(std::count(page.begin(), page.end(), "<a name=\"cont1\">"), 1);
}

TEST_F(VisitPagesTest, SwitchedOffPartsLeaveTheirRowsEmptyOrOut) {
    Lines r = FilledVisit();
    // Empties the medicines (17), the specialists (19), the subsidised prescriptions (29) and the
    // concomitant diagnoses (31). The rest of the record stays filled, so the sections around them
    // must still appear.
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
    // With no specialists chosen, the heading is followed at once by the table of the
    // recommendations. The specialists' rule and table are both left out.
    EXPECT_TRUE(Contains(view, {"<b>Назначение на осмотр врачей специалистов</b>",
                                "<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">",
                                "<b>Рекомендации</b>"}));
    // These sections vanish from the view page with their headings. The edit page below keeps the
    // headings, since they carry the links for filling the sections in.
    for (const char* absent : {"<b>Дата явки</b> ", "<b>Мероприятия и типы осмотров</b>",
                               "<b>Льготные рецепты</b>", "Сопутствующие диагнозы"})
        EXPECT_FALSE(HasLine(view, absent)) << absent;

    const Lines edit = ReadPage(wardbook::EditPagePath());
    const std::vector<std::string> hrefs = Hrefs(EditLinks());
    // Links 302 and 301 are the icon pair beside the recommendations and go with them.
    EXPECT_EQ(std::count(hrefs.begin(), hrefs.end(), "я^302^"), 0);
    EXPECT_EQ(std::count(hrefs.begin(), hrefs.end(), "я^301^"), 0);
    // The narrow icon cell is gone and the row starts with the caption cell, where anchor cont17
    // still marks the place.
    EXPECT_TRUE(Contains(edit, {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">",
                                "<a name=\"cont17\">"}));
    EXPECT_TRUE(Contains(edit, {"<b>Рекомендации</b>", "</a>", "</td>", "<td valign=\"top\">", "</td>"}));
    // The heading keeps its link, and the rule that opens the prescriptions section follows
    // directly where the table of diagnoses would stand.
    EXPECT_TRUE(Contains(edit, {"<b>", "Сопутствующие диагнозы", "</b>", "</a>", kRule}));
    EXPECT_TRUE(Contains(edit, {"<b>Льготные рецепты</b>", "</b></a>", kRule}));
    EXPECT_TRUE(Contains(edit, {"<b>Дата явки</b></a> ", "</td>", "<td width=\"70%\">", "</td>"}));
    // The heading of the form 39 data stays. The table after it is already that of the return
    // date, so none of the activity rows was written.
    EXPECT_TRUE(Contains(edit, {"<b>Данные, необходимые для заполнения дневника (Форма 39/у-Воп)</b></a> ",
                                "<table width=\"100%\">", "<tr>", "<td width=\"30%\">",
                                "<a href=\"я^400^\" target=\"_parent\">"}));
    // An empty medicines line prints a row of dashes on the edit page, where the view page leaves
    // the cell empty.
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
    // Read back from the store after the run: writing the views also saves the extended record.
    ASSERT_EQ(record.size(), 41u);
    const Lines tail(record.begin() + 21, record.end());
    EXPECT_EQ(tail, (Lines{"0", "0", "", "00.00", "", "", "", "", "", "0",
                           "", "", "", "", "", "", "", "", "", "0"}));
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\3\\dnevnic_0_.htm"));

    Select(2, 0);  // a kind without entries writes nothing, not even the stylesheet
    wardbook::WriteVisitViews();
    // The folder itself must not appear either, so a run over an empty kind leaves no trace in the
    // store.
    EXPECT_FALSE(root.DirectoryExists("Basehtm\\2024\\2"));
}

// One way for the edit page to have nothing to show: either a file is removed or an entry that
// does not exist is selected.
struct MissingCase {
    const char* name;
    int entry;
    const char* removed;  // relative to the data root, "" for none
};

class NoDocumentTest : public VisitPagesTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(NoDocumentTest, EditPageSaysThereIsNoDocumentInsteadOfShowingTheLastOne) {
    PutEntry(0, 0, "14.03.24", FilledVisit());
    Select(0, 0);
    // Writes a real page first, so that a writer which merely returned early would leave this
    // visit in the file and fail the checks below.
    wardbook::WriteVisitEditPage();
    // Guards the later check for no links, which would mean nothing if the page had none to begin
    // with.
    ASSERT_FALSE(EditLinks().empty());

    const MissingCase c = GetParam();
    // The case of an entry past the end removes nothing: it selects entry 1 while entry 0 is the
    // last one stored.
    if (*c.removed) sys::DeleteFile(root.PathOf(c.removed));
    Select(0, c.entry);
    wardbook::WriteVisitEditPage();

    EXPECT_TRUE(EditLinks().empty());
    const Lines page = ReadPage(wardbook::EditPagePath());
    EXPECT_TRUE(HasLine(page, wardbook::kNoDocumentText));
    // The diagnosis of the page written first. It would still be here if that page had not been
    // replaced.
    EXPECT_FALSE(HasLine(page, "ОРВИ "));
    // Missing input is an ordinary state for the edit page: it is told on the page and not through
    // an error box.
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
    // Goes through the form's handlers and not through Select, because the save below stores what
    // the form has loaded.
    ChooseVisit(0, 0);
    // Edit5 feeds the diagnosis code: the new value has to take the place of J06.9 on both pages.
    F().Edit5.SetText("J20.9");

    F().ToolButton159.Click();

    EXPECT_TRUE(host.Errors().empty());
    EXPECT_TRUE(Contains(View(0, 0), {"<td>", "J20.9", "</td>"}));
    EXPECT_TRUE(Contains(ReadPage(wardbook::EditPagePath()), {"<td>", "J20.9", "</td>"}));
}

// Row forms and blocks as the visit pages are described, to spell out whole
// pages below. The four prescription blocks are the shared visit blocks.
Lines Block(void (*add)(const std::string&, sys::TStringList&), const std::string& line) {
    // Runs a shared block function on one raw record line with an empty list, which gives just the
    // lines that block adds.
    sys::TStringList list;
    add(line, list);
    return Lines(list.begin(), list.end());
}

// The link is a complete command such as "я^19^". Left empty, the row has its view form. Otherwise
// the caption alone is wrapped in the link and the value stays plain.
Lines SimpleRow(const std::string& label, const std::string& value, const std::string& link = "") {
    Lines row = {"<tr>", "<td width=\"30%\" valign=\"top\">"};
    if (!link.empty()) row.push_back("<a href=\"" + link + "\" target=\"_parent\">");
    row.insert(row.end(), {"<b>", label, "</b>"});
    if (!link.empty()) row.push_back("</a>");
    row.insert(row.end(), {"</td>", "<td>", value, "</td>", "</tr>"});
    return row;
}

Lines OneRowTable(const Lines& row) { return Concat({{"<table width=\"100%\">"}, row, {"</table>"}}); }

// Takes the commands of the left and right icons, then their image names. Each name appears three
// times, in both handlers and in the picture's own tag, and the three have to agree for the icon
// to change under the mouse.
Lines PairLinks(const std::string& n, const std::string& p, const std::string& edit,
                const std::string& pick) {
    return {"<a href=\"" + n + "\" target=\"_parent\"",
            "onMouseOver=\"document." + edit + ".src='../../Chart/image/detail5.gif'\"",
            "onMouseOut=\"document." + edit + ".src='../../Chart/image/detail.gif'\">",
            "<img name=\"" + edit + "\" hspace=\"0\" border=\"0\"",
            "src=\"../../Chart/image/detail.gif\" align=\"middle\" >", "</a>",
            "<a href=\"" + p + "\" target=\"_parent\"",
            "onMouseOver=\"document." + pick + ".src='../../Chart/image/choose.gif'\"",
            "onMouseOut=\"document." + pick + ".src='../../Chart/image/detail_0.gif'\">",
            "<img name=\"" + pick + "\" hspace=\"0\" border=\"0\"",
            "src=\"../../Chart/image/detail_0.gif\" align=\"middle\" >", "</a>"};
}

// Heading rows are ordinary rows here, with the same bold cells as the data, so callers pass the
// captions as the first row.
Lines BorderedTable(const std::vector<std::string>& widths, const std::vector<Lines>& rows) {
    Lines out = {"<table width=\"100%\" border=\"1\" cellspacing=\"1\" cellpadding=\"1\" bordercolor=\"#3399CC\">"};
    for (const Lines& cells : rows) {
        out.push_back("<tr>");
        // Widths are taken by column position, so no row may have more cells than there are
        // widths.
        for (std::size_t c = 0; c < cells.size(); ++c)
            out.insert(out.end(), {"<td width=\"" + widths[c] + "\" valign=\"top\">",
                                   "<b>" + cells[c] + "</b>", "</td>"});
        out.push_back("</tr>");
    }
    out.push_back("</table>");
    return out;
}

Lines TickedRows() {
    Lines out;
    const std::pair<const char*, const char*> rows[] = {
        {"<b>Манипуляции</b> ", "Инъекция<br> "},
        {"<b>Наблюдения</b> ", "Наблюдение 2<br> "},
        {"<b>Мероприятия</b> ", "Реабилитация<br> "},
        {"<b>Домашние осмотры</b> ", "По поводу заболевания<br> "},
        {"<b>Профилактические осмотры</b> ", "По поводу острых заболеваний<br> "}};
    for (const auto& [label, item] : rows)
        out.insert(out.end(), {"<tr>", "<td width=\"30%\" valign=\"top\">", label, "</td>",
                               "<td width=\"70%\" valign=\"top\">", item, "</td>", "</tr>"});
    return out;
}

// The parts both pages of the filled visit share.
struct FilledParts {
    Lines indicatorsTable = {
        "<table width=\"100%\">", "<tr>", "<td width=\"30%\">", "Температура", "</td>",
        "<td width=\"40%\">", "Артериальное давление", "</td>", "<td width=\"30%\">", "Пульс",
        "</td>", "</tr>", "<tr>", "<td width=\"30%\">", "36,6", "</td>", "<td width=\"40%\">",
        "120/80", "</td>", "<td width=\"30%\">", "72", "</td>", "</tr>", "</table>"};
    Lines statusesHeading = {kRule, "<div align=\"center\"><b>", "<b>Статусы</b>", "</b></div>",
                             "<table width=\"100%\">"};
    // The order matters: the edit page test derives anchors, commands and image numbers from the
    // position in this list.
    std::vector<std::pair<std::string, std::string>> statuses = {
        {"Анамнез", "Анамнез текст "},
        {"Жалобы", "Жалобы &lt;b&gt;сильные&lt;/b&gt; "},  // markup in the record shows as text
        {"Объективные данные", "Объективно норма "},
        {"Органы и системы", "Системы без патологии "},
        {"Другое", "Прочее "}};
    Lines concomitant = BorderedTable({"3%", "17%", "80%"}, {{"№", "Код МКБ", "Диагноз"},
                                                             {"1", "I10", "Гипертензия"},
                                                             {"2", "E11", "Диабет"}});
    Lines prescriptions = BorderedTable(
        {"3%", "17%", "15%", "50%", "15%"},
        {{"№", "Серия", "Номер", "Препарат", "Количество упаковок"}, {"1", "АБ", "123", "Эналаприл", "2"}});
    // The rule belongs to the section's content and stands between heading and table. With no
    // specialists it is left out as well.
    Lines specialists = {kRule, "<table width=\"100%\">", "<tr>", "<td width=\"40%\" valign=\"top\"><b>",
                         "Врачи специалисты", "</b></td>", "<td valign=\"top\">", "Кардиолог<br>",
                         "Окулист<br>", "</td>", "</tr>", "</table>"};
    Lines diet = Concat({{kRule}, Block(common::AddDietBlock, "2@1@36,6@120@80@72@ "), {kRule}});
    Lines analyses = Concat({Block(common::AddAnalysesBlock, "ОАК@ОАМ@ "), {kRule}});
    Lines studies = Concat({Block(common::AddStudiesBlock, "ЭКГ@ "), {kRule}});
    // The last of the four blocks, and the one without a rule after it.
    Lines medicines =
        Block(common::AddMedicinesBlock, "Парацетамол@500 мг@3@^Ибупрофен@200 мг@2@^ ");
};

TEST_F(VisitPagesTest, WholeViewPageOfAFilledVisitLineByLine) {
    PutEntry(0, 0, "14.03.24", FilledVisit());
    PutEntry(0, 1, "15.03.24", FilledVisit());
    Select(0, 0);
    wardbook::WriteVisitViews();

    const FilledParts f;
    Lines statusRows;
    // Plain status rows of the view page. The edit page puts an icon cell with an anchor and two
    // links in front of the same caption and value.
    for (const auto& [label, value] : f.statuses)
        statusRows.insert(statusRows.end(), {"<tr>", "<td width=\"30%\" valign=\"top\">", "<b>", label,
                                             "</b>", "</td>", "<td>", value, "</td>", "</tr>"});
    // The rules between the prescriptions are part of the content passed in, not of the row.
    auto prescriptionRow = [](const std::string& caption, const Lines& content) {
        return Concat({{"<tr>", "<td width=\"30%\" valign=\"top\">", "<b>" + caption + "</b>", "</td>",
                        "<td>"},
                       content, {"</td>", "</tr>"}});
    };
    // Follows the page from top to bottom, so a section that moved, doubled or gained a line shows
    // up even when the block checks of the other tests still find their pieces.
    const Lines expected = Concat({
        Head(),
        {"<div align=\"center\"><b>", "<a href=\"dnevnic_1_.htm\" target=\"_blank\">", "Поликлиника №1",
         "</a></b></div>", kRule},
        {"<h1><div align=\"center\">", "Запись от  15.03.24", "<br>(Заключительный диагноз)", "</div></h1>"},
        {"<table width=\"100%\">",
         "<tr>", "<td width=\"30%\">", "<b>Время начала осмотра</b> ", "</td>", "<td width=\"70%\">", "09:30",
         "</td>", "</tr>",
         "<tr>", "<td width=\"30%\">", "<b>Время окончания осмотра</b> ", "</td>", "<td width=\"70%\">",
         "09:50", "</td>", "</tr>", "</table>"},
        {"<br><div align=\"center\">", "<a name=\"cont1\">", "<b>Медицинские показатели больного</b>", "</div>"},
        f.indicatorsTable,
        f.statusesHeading, statusRows, {"</table>"},
        {kRule, "<div align=\"center\"><b>", "Диагноз", "</b></div>"},
        OneRowTable(SimpleRow("Диагноз", "ОРВИ ")), OneRowTable(SimpleRow("Шифр диагноза", "J06.9")),
        {"<b>", "Сопутствующие диагнозы", "</b>"}, f.concomitant,
        {kRule, "<div align=\"center\"><b>", "<b>Назначения</b>", "</b></div>", "<table width=\"100%\">"},
        prescriptionRow("Диета", f.diet), prescriptionRow("Анализы", f.analyses),
        prescriptionRow("Исследования", f.studies), prescriptionRow("Медикаменты", f.medicines),
        {"</table>"},
        {"<b>Льготные рецепты</b>"}, f.prescriptions,
        {"<b>Назначение на осмотр врачей специалистов</b>"}, f.specialists,
        {"<table width=\"100%\">", "<tr>", "<td width=\"30%\" valign=\"top\">", "<b>Рекомендации</b>", "</td>",
         "<td valign=\"top\">", "Постельный режим ", "</td>", "</tr>", "</table>"},
        {"<table width=\"100%\">", "<tr>", "<td width=\"30%\">", "<b>Дата явки</b> ", "</td>",
         "<td width=\"70%\">", "22.03.24", "</td>", "</tr>", "</table>"},
        {"<b>Мероприятия и типы осмотров</b>", "<br><table width=\"100%\">"}, TickedRows(), {"</table>"},
        {kRule, "<table width=\"100%\">", "<tr>", "<td width=\"20%\">", "<b>Лечащий врач</b>", "</td>",
         "<td width=\"20%\">", "______________________", "</td>", "<td>", "/Петров П.П./", "</td>", "</tr>",
         "</table>"},
        {"</body>", "</htm>"},
    });
    const Lines page = View(0, 1);
    EXPECT_TRUE(StartsWith(page, expected));
    // StartsWith accepts a longer page. With equal sizes the two checks together mean that the
    // pages are equal, while the first still names the line that differs.
    EXPECT_EQ(page.size(), expected.size());
}

TEST_F(VisitPagesTest, WholeEditPageOfAFilledVisitLineByLine) {
    PutEntry(0, 0, "14.03.24", FilledVisit());
    PutEntry(0, 1, "15.03.24", FilledVisit());
    // Entry 1 is chosen so that the link copying the previous visit is on the page as well.
    Select(0, 1);
    wardbook::WriteVisitEditPage();

    const FilledParts f;
    Lines statusRows;
    for (int s = 0; s < 5; ++s) {
        // For the third status s is 2: the image number is 92, the anchor cont4, and the commands
        // are 3 + 6 = 9 and 4 + 6 = 10.
        const std::string m = std::to_string(90 + s);
        statusRows = Concat({statusRows,
                             {"<tr>", "<td width=\"24\" valign=\"top\">", "<a name=\"cont" + std::to_string(2 + s) + "\">"},
                             PairLinks("я^" + std::to_string(3 + 3 * s) + "^", "я^" + std::to_string(4 + 3 * s) + "^",
                                       "img8_8_" + m, "img8_9_" + m),
                             {"</td>", "<td width=\"30%\" valign=\"top\">", "<b>", f.statuses[s].first, "</b>",
                              "</td>", "<td>", f.statuses[s].second, "</td>", "</tr>"}});
    }
    // Anchors 8 to 11 go with links 23, 25, 27 and 29. Both numbers are passed in so that the
    // calls below show the pairs as they stand on the page.
    auto prescriptionRow = [](int anchor, int link, const std::string& caption, const Lines& content) {
        return Concat({{"<tr>", "<td width=\"30%\" valign=\"top\">", "<a name=\"cont" + std::to_string(anchor) + "\">",
                        "<a href=\"я^" + std::to_string(link) + "^\" target=\"_parent\"><b>",
                        "<b>" + caption + "</b>", "</b></a>", "</td>", "<td>"},
                       content, {"</td>", "</tr>"}});
    };
    // The anchor cont1 is expected twice, before the copy link and before the indicators. The form
    // 39 section comes before the return date here, while the view page has them the other way
    // round.
    const Lines expected = Concat({
        Head(), {kRule},
        {"<a href=\"я^0^\" target=\"_parent\">", "<b>Щелкнув здесь, Вы можете открыть редактор общих шаблонов</b>",
         "</a><br><br>"},
        {"<a name=\"cont1\">", "<a href=\"я^1^\" target=\"_parent\">",
         "<b>Щелкнув здесь, Вы можете вставить данные за предыдущую дату</b>", "</a><br><br>"},
        {"<h1><div align=\"center\">", "Запись от  15.03.24", "</div></h1>"},
        {"<table width=\"100%\">",
         "<tr>", "<td width=\"30%\">", "<a href=\"я^200^\" target=\"_parent\">", "<b>Время начала осмотра</b></a> ",
         "</td>", "<td width=\"70%\">", "09:30", "</td>", "</tr>",
         "<tr>", "<td width=\"30%\">", "<a href=\"я^300^\" target=\"_parent\">",
         "<b>Время окончания осмотра</b></a> ", "</td>", "<td width=\"70%\">", "09:50", "</td>", "</tr>",
         "</table>"},
        {"<br><div align=\"center\">", "<a name=\"cont1\">", "<a href=\"я^2^\" target=\"_parent\">",
         "<b>Медицинские показатели больного</b>", "</a>", "</div>"},
        f.indicatorsTable,
        f.statusesHeading, statusRows, {"</table>"},
        {kRule, "<div align=\"center\"><b>", "Диагноз", "</b></div>"},
        OneRowTable(SimpleRow("Диагноз", "ОРВИ ", "я^19^")), OneRowTable(SimpleRow("Шифр диагноза", "J06.9")),
        OneRowTable(SimpleRow("Тип диагноза", "Заключительный диагноз", "я^390^")),
        {"<a href=\"я^391^\" target=\"_parent\">", "<b>", "Сопутствующие диагнозы", "</b>", "</a>"}, f.concomitant,
        {kRule, "<div align=\"center\"><b>", "<b>Назначения</b>", "</b></div>", "<table width=\"100%\">"},
        prescriptionRow(8, 23, "Диета", f.diet), prescriptionRow(9, 25, "Анализы", f.analyses),
        prescriptionRow(10, 27, "Исследования", f.studies), prescriptionRow(11, 29, "Медикаменты", f.medicines),
        {"</table>"},
        {"<a href=\"я^500^\" target=\"_parent\"><b>", "<b>Льготные рецепты</b>", "</b></a>"}, f.prescriptions,
        {kRule, "<a name=\"cont16\">", "<a href=\"я^31^\" target=\"_parent\"><b>",
         "<b>Назначение на осмотр врачей специалистов</b>", "</b></a>"},
        f.specialists,
        {"<table width=\"100%\">", "<tr>", "<td width=\"24\" valign=\"top\">"},
        PairLinks("я^302^", "я^301^", "img8_8_90_1", "img8_9_990_1"),
        {"</td>", "<td width=\"30%\" valign=\"top\">", "<a name=\"cont17\">", "<a href=\"я^202^\" target=\"_parent\">",
         "<b>Рекомендации</b>", "</a>", "</td>", "<td valign=\"top\">", "Постельный режим ", "</td>", "</tr>",
         "</table>"},
        {"<a href=\"я^401^\" target=\"_parent\">",
         "<b>Данные, необходимые для заполнения дневника (Форма 39/у-Воп)</b></a> ", "<table width=\"100%\">"},
        TickedRows(), {"</table>"},
        {"<table width=\"100%\">", "<tr>", "<td width=\"30%\">", "<a href=\"я^400^\" target=\"_parent\">",
         "<b>Дата явки</b></a> ", "</td>", "<td width=\"70%\">", "22.03.24", "</td>", "</tr>", "</table>"},
        {kRule, "<table width=\"100%\">", "<tr>", "<td width=\"20%\">", "<a href=\"я^30^\" target=\"_parent\"><b>",
         "<b>Лечащий врач</b>", "</b></a>", "</td>", "<td width=\"20%\">", "______________________", "</td>",
         "<td>", "/Петров П.П./", "</td>", "</tr>", "</table>"},
        Footer(),
    });
    const Lines page = ReadPage(wardbook::EditPagePath());
    EXPECT_TRUE(StartsWith(page, expected));
    EXPECT_EQ(page.size(), expected.size());
}

struct UpgradeCase {
    const char* name;
    int length;        // lines of the stored record
    bool byEditPage;   // run the edit writer instead of the view writer
    // When it equals the stored length, the record is one that cannot be brought up to date, and
    // the test expects a refusal instead of a page.
    std::size_t after; // lines stored afterwards
};

class RecordUpgradeTest : public VisitPagesTest, public ::testing::WithParamInterface<UpgradeCase> {};

// The pages bring 19-, 21- and 31-line records up to 41 lines and write them
// back, as the visit form's load does. A record of a length no layout had
// cannot be shown: the edit writer says so in Russian, naming the entry, and
// the view writer leaves that record without a page.
TEST_P(RecordUpgradeTest, PagesBringShortRecordsUpTo41Lines) {
    const UpgradeCase c = GetParam();
    const Lines filled = FilledVisit();
    PutEntry(0, 0, "14.03.24", filled);
    Select(0, 0);
    wardbook::WriteVisitEditPage();  // a page of another record is on screen
    // Cuts the filled record to its first lines, so whatever is kept can be compared with the
    // original afterwards.
    PutEntry(3, 0, "14.03.24", Lines(filled.begin(), filled.begin() + c.length));
    Select(3, 0);

    // Only the 25-line cases take this branch: no layout ends there, so the file has to stay as it
    // was.
    if (c.after == static_cast<std::size_t>(c.length)) {
        if (c.byEditPage) {
            // Caught by hand because the text of the message is checked as well as the throw.
            try {
                wardbook::WriteVisitEditPage();
                // Reached only when the writer returns normally, so the test cannot pass without
                // an exception.
                ADD_FAILURE() << "a damaged record was shown";
            } catch (const sys::Exception& e) {
                EXPECT_EQ(e.Message(), "Запись от 14.03.24 (Basehtm\\2024\\3\\0\\d.txt) не показана: запись повреждена или "
                                       "записана в неизвестном виде (Basehtm\\2024\\3\\0\\d.txt, строка " +
                                           std::to_string(c.length + 1) + ": запись обрывается (строк " +
                                           std::to_string(c.length) + " вместо 41))");
            }
            // The page of the other visit, written above, must be replaced even though the writer
            // throws. Otherwise the doctor would go on seeing the wrong visit.
            EXPECT_TRUE(HasLine(ReadPage(wardbook::EditPagePath()), wardbook::kNoDocumentText));
        } else {
            // The view run covers a whole kind, so it skips the bad record with a warning where
            // the edit writer throws.
            EXPECT_NO_THROW(wardbook::WriteVisitViews());
            EXPECT_FALSE(root.FileExists("Basehtm\\2024\\3\\dnevnic_0_.htm"));
            ASSERT_EQ(host.Messages().size(), 1u);
            EXPECT_EQ(host.Messages()[0].type, ui::mtWarning);
        }
    } else if (c.byEditPage) {
        wardbook::WriteVisitEditPage();
        // A link from the lower part of the page, which shows that the extended record was laid
        // out that far.
        EXPECT_TRUE(HasLine(ReadPage(wardbook::EditPagePath()), "<a href=\"я^401^\" target=\"_parent\">"));
    } else {
        wardbook::WriteVisitViews();
        EXPECT_TRUE(root.FileExists("Basehtm\\2024\\3\\dnevnic_0_.htm"));
    }

    const Lines record = Record(3, 0);
    ASSERT_EQ(record.size(), c.after);
    // Lines up to 20 must survive unchanged whatever the outcome. A record of 19 lines is compared
    // over its own length, min(19, 21) = 19.
    EXPECT_EQ(Lines(record.begin(), record.begin() + std::min<int>(c.length, 21)),
              Lines(filled.begin(), filled.begin() + std::min<int>(c.length, 21)));
    if (c.after == 41u) {
        const Lines added21 = {"0", "0", "", "00.00", "", "", "", "", "", "0"};
        const Lines added31 = {"", "", "", "", "", "", "", "", "", "0"};
        const Lines kept31(filled.begin() + 21, filled.begin() + 31);
        if (c.length == 19) EXPECT_EQ(Lines(record.begin() + 19, record.begin() + 21), (Lines{"", ""}));
        // A 31-line record already has this stretch, and its values must be kept, not overwritten
        // with the defaults.
        EXPECT_EQ(Lines(record.begin() + 21, record.begin() + 31), c.length <= 21 ? added21 : kept31);
        EXPECT_EQ(Lines(record.begin() + 31, record.end()), added31);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, RecordUpgradeTest,
    ::testing::Values(UpgradeCase{"TwentyOneByEditPage", 21, true, 41},
                      UpgradeCase{"ThirtyOneByEditPage", 31, true, 41},
                      UpgradeCase{"ThirtyOneByViews", 31, false, 41},
                      UpgradeCase{"NineteenByEditPage", 19, true, 41},
                      UpgradeCase{"NineteenByViews", 19, false, 41},
                      UpgradeCase{"TwentyFiveByEditPage", 25, true, 25},
                      UpgradeCase{"TwentyFiveByViews", 25, false, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisitPagesTest, ViewPagesAreNamedByEntryNumberPastNine) {
    // Dates run from 01.03.24 to 11.03.24. The zero is added while n is below 9: n = 8 gives "09"
    // and n = 9 gives "10".
    for (int n = 0; n <= 10; ++n)
        PutEntry(1, n, (n < 9 ? "0" : "") + std::to_string(n + 1) + ".03.24", FilledVisit());
    Select(1, 10);

    wardbook::WriteVisitViews();
    wardbook::WriteVisitEditPage();

    // Takes the last one-digit number, the first two-digit one, and entry 1, whose number is also
    // the first digit of 10. A name cut to one digit would mix up the last two.
    for (int n : {1, 9, 10}) {
        const std::string date = (n < 9 ? "0" : "") + std::to_string(n + 1) + ".03.24";
        const Lines page = View(1, n);
        EXPECT_TRUE(HasLine(page, "<a href=\"dnevnic_" + std::to_string(n) + "_.htm\" target=\"_blank\">")) << n;
        EXPECT_TRUE(HasLine(page, "Запись от  " + date)) << n;
    }
    // Entry 10 is the one selected, and its date is the eleventh.
    EXPECT_TRUE(HasLine(ReadPage(wardbook::EditPagePath()), "Запись от  11.03.24"));
}

// One damaged or unreadable record of a year never stops the pages of the
// others: the run writes every page it can and tells the doctor once which
// record it skipped. A specialist past the list prints no name.
TEST_F(VisitPagesTest, AViewRunSkipsADamagedRecordWritesTheRestAndSaysSoOnce) {
    Lines withSpecialists = FilledVisit();
    // Position 7 lies past the end of the list and "x" is not a number. Both are passed over, and
    // the valid 0 and 2 around them still print.
    withSpecialists[19] = "0^7^x^2^";  // spec_1.txt has three lines
    PutEntry(0, 0, "14.03.24", withSpecialists);
    PutEntry(0, 1, "15.03.24", FilledVisit());
    const Lines filled = FilledVisit();
    PutEntry(0, 2, "16.03.24", Lines(filled.begin(), filled.begin() + 25));
    PutEntry(0, 3, "17.03.24", FilledVisit());
    // Leaves date.txt of entry 1 in place, which is how the warning can still name that visit by
    // its date.
    sys::DeleteFile(root.PathOf("Basehtm\\2024\\0\\1\\d.txt"));
    Select(0, 3);

    EXPECT_NO_THROW(wardbook::WriteVisitViews());
    // Entry 3 comes after both bad records, so its page shows that the run went on past them.
    for (int n : {0, 3}) EXPECT_TRUE(root.FileExists("Basehtm\\2024\\0\\dnevnic_" + std::to_string(n) + "_.htm")) << n;
    for (int n : {1, 2}) EXPECT_FALSE(root.FileExists("Basehtm\\2024\\0\\dnevnic_" + std::to_string(n) + "_.htm")) << n;
    EXPECT_TRUE(Contains(View(0, 0), {"<td valign=\"top\">", "Кардиолог<br>", "Окулист<br>", "</td>"}));
    // Two records were skipped, and both have to be named in a single message.
    ASSERT_EQ(host.Messages().size(), 1u);
    const std::string& told = host.Messages()[0].text;
    EXPECT_EQ(host.Messages()[0].type, ui::mtWarning);
    for (const char* entry : {"Запись от 15.03.24 (", "Запись от 16.03.24 ("})
        EXPECT_NE(told.find(entry), std::string::npos) << told;
    // The cut record has 25 lines, so the first missing one is number 26, counted from 1.
    EXPECT_NE(told.find("(Basehtm\\2024\\0\\2\\d.txt, строка 26: запись обрывается (строк 25 вместо 41))"),
              std::string::npos)
        << told;
    // A record that was written properly must not be named, even though one of its specialists
    // could not be resolved.
    EXPECT_EQ(told.find("14.03.24"), std::string::npos) << told;

    // Saving another visit of that year rewrites the pages again without
    // telling the doctor the same thing at every save.
    ChooseVisit(0, 3);
    // Saving runs the view writer over the same two bad records again. The count stays at 1
    // because they have already been reported.
    F().ToolButton159.Click();
    EXPECT_EQ(host.Messages().size(), 1u) << host.LastMessage();
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\0\\dnevnic_3_.htm"));

    // Without the stylesheet the run stops before any page.
    sys::DeleteFile(root.PathOf("Base\\main.css"));
    PutEntry(2, 0, "14.03.24", FilledVisit());
    Select(2, 0);
    // Unlike a bad record, a missing stylesheet concerns every page of the run, so the exception
    // reaches the caller.
    EXPECT_THROW(wardbook::WriteVisitViews(), sys::EFOpenError);
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\2\\main.css"));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\2\\dnevnic_0_.htm"));
}

// The frame pieces the other document pages are built from.
Lines ListOf(const std::function<void(sys::TStringList&)>& add) {
    // Like Block, but for any callable, so a lambda can bind the extra arguments of the frame
    // functions.
    sys::TStringList list;
    add(list);
    return Lines(list.begin(), list.end());
}

TEST(PageFrame, RowsBannerAndAnchors) {
    // The prefix is a parameter because it differs between kinds of document: the visit pages use
    // "я", the calls below "аг", "аж" and "ад".
    EXPECT_EQ(wardbook::CommandLink("аж", 12), "<a href=\"аж^12^\" target=\"_parent\">");
    EXPECT_EQ(wardbook::SectionAnchor(3), "<a name=\"cont3\">");
    // The value goes in as markup, not escaped. Callers have to escape stored text themselves
    // before they pass it.
    EXPECT_EQ(ListOf([](sys::TStringList& l) { wardbook::AddViewRow(l, "Метка", "<i>v</i>"); }),
              (Lines{"<tr>", "<td width=\"30%\" valign=\"top\">", "<b>Метка</b>", "</td>",
                     "<td width=\"70%\" valign=\"top\">", "<i>v</i>", "</td>", "</tr>"}));
    // The command number comes before the anchor number: 5 ends up in the link and 4 in "cont4".
    EXPECT_EQ(ListOf([](sys::TStringList& l) { wardbook::AddEditRow(l, "аг", 5, 4, "Метка", "v"); }),
              (Lines{"<tr>", "<td width=\"30%\" valign=\"top\">", "<a name=\"cont4\">",
                     "<a href=\"аг^5^\" target=\"_parent\">", "<b>Метка</b>", "</a>", "</td>",
                     "<td width=\"70%\" valign=\"top\">", "v", "</td>", "</tr>"}));
    // An anchor of -1 leaves the anchor line out and changes nothing else in the row.
    EXPECT_EQ(ListOf([](sys::TStringList& l) { wardbook::AddEditRow(l, "аг", 5, -1, "Метка", "v"); }),
              (Lines{"<tr>", "<td width=\"30%\" valign=\"top\">", "<a href=\"аг^5^\" target=\"_parent\">",
                     "<b>Метка</b>", "</a>", "</td>", "<td width=\"70%\" valign=\"top\">", "v", "</td>",
                     "</tr>"}));
    EXPECT_EQ(ListOf([](sys::TStringList& l) {
                  // Here 7 is the anchor, 8 and 9 are the commands of the two icons, and "92" ends
                  // both image names. The default form gives the icon cell no vertical alignment,
                  // unlike the rows of the visit page.
                  wardbook::AddIconPairRow(l, wardbook::IconRowForm{}, 7, "аж", 8, 9, "92", "Метка", "v");
              }),
              Concat({{"<tr>", "<td width=\"24\">", "<a name=\"cont7\">"},
                      PairLinks("аж^8^", "аж^9^", "img8_8_92", "img8_9_92"),
                      {"</td>", "<td width=\"30%\" valign=\"top\">", "<b>Метка</b>", "</td>",
                       "<td width=\"70%\" valign=\"top\">", "v", "</td>", "</tr>"}}));
    // The banner is a table of its own with the rule after it. Its image name starts with "imgx",
    // so it does not collide with the "img8_8_90" of an icon row on the same page.
    EXPECT_EQ(ListOf([](sys::TStringList& l) { wardbook::AddBannerRow(l, "ад", 1, "Подсказка"); }),
              (Lines{"<table width=\"100%\">", "<tr>", "<td width=\"24\" valign=\"top\">",
                     "<a href=\"ад^1^\" target=\"_parent\"",
                     "onMouseOver=\"document.imgx8_8_90.src='../../Chart/image/detail5.gif'\"",
                     "onMouseOut=\"document.imgx8_8_90.src='../../Chart/image/detail.gif'\">",
                     "<img name=\"imgx8_8_90\" hspace=\"0\" border=\"0\" alt=\"\"",
                     "src=\"../../Chart/image/detail.gif\" align=\"middle\" >", "</a>", "</td>",
                     "<td valign=\"top\" width=\"98%\">", "<b>Внимание!", "</b><br>", "Подсказка", "</td>",
                     "</tr>", "</table>", kRule}));
}

// Holds the three lines in which the official headers differ. The rest of the header is the same
// for every form and is spelled out once in the test.
struct FormHeaderCase {
    wardbook::TOfficialForm form;
    const char* ministry;
    const char* appendix;
    const char* formLine;
};

TEST(PageFrame, OfficialFormHeadersAndInstitutionCell) {
    // The ministry line is not the same for all three: the direction form has it without "РФ".
    const FormHeaderCase cases[] = {
        {wardbook::ofTalon025, "и социального развития РФ<br>", "Приложение 3<br>", "Форма № 025-12/у<br>"},
        {wardbook::ofControlCard030, "и социального развития РФ<br>", "Приложение 4<br>", "Форма № 030/у-04<br>"},
        {wardbook::ofDirection057, "и социального развития<br>", "Приложение 5<br>", "Форма № 057/у-04<br>"}};
    for (const FormHeaderCase& c : cases) {
        EXPECT_EQ(ListOf([&](sys::TStringList& l) {
                      wardbook::AddOfficialFormHeader(l, c.form, "ЛПУ", "Адрес", "123");
                  }),
                  (Lines{"<table width=\"100%\">", "<tr>", "<td width=\"50%\" valign=\"top\">",
                         "<div align=\"center\">", "Министерство здравоохранения <br>", c.ministry, "</div>",
                         "ЛПУ<br>", "Адрес<br>", "<b>Код ОГРН 123</b>", "</td>",
                         "<td width=\"50%\" valign=\"top\">", "<div align=\"center\">", c.appendix,
                         "к приказу Министерства<br>", "здравоохранения и социального развития<br>",
                         "Российской Федерации<br>", "от 22.11.04 № 255<br>", "Медицинская документация<br>",
                         c.formLine, "утверждена<br>", "приказом Минздравсоцразвития России<br>",
                         "от 22.11.04 № 255<br>", "</div>", "</td>", "</tr>", "</table>"}))
            << c.formLine;
    }
    // The same institution lines as in the left half of the official header, but without the
    // ministry's lines and in a table that is closed right after the cell.
    EXPECT_EQ(ListOf([](sys::TStringList& l) { wardbook::AddInstitutionCell(l, "ЛПУ", "Адрес", "123"); }),
              (Lines{"<table width=\"100%\">", "<tr>", "<td width=\"50%\" valign=\"top\">", "ЛПУ<br>",
                     "Адрес<br>", "<b>Код ОГРН 123</b>", "</td>", "</tr>", "</table>"}));
    EXPECT_EQ(ListOf([](sys::TStringList& l) { wardbook::AddOfficialTitle(l, "НАПРАВЛЕНИЕ 5"); }),
              (Lines{"<div align=\"center\">", "<h1>НАПРАВЛЕНИЕ 5</h1>", "</div>"}));
}

}  // namespace
