// The fixed page fragments line by line, the charset rule, and the settings
// that reach the pages.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/page_fragments.h"
#include "common/settings.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tests/support/data_root.h"

namespace {

using Lines = std::vector<std::string>;

// Gives the tests a whole vector to compare, so a wrong order, a missing line or an extra one
// fails just as a wrong text does.
Lines Items(const sys::TStringList& list) { return list.Items(); }

// The values come back in the expected lines below: the institution pair in AddInstitutionHeader,
// the two footers in AddPageFooter and the web address in AddSiteTopPage. A value changed here has
// to be changed there too.
const char* const kSettings =
    "institution_name=Поликлиника № 3\r\n"
    "institution_address=г. Тосно, ул. Мира, 1\r\n"
    "footer_1=Первая строка\r\n"
    "footer_2=Вторая строка\r\n"
    "maker_web_address=http://maker.example\r\n";

// Eleven list items. The body tag takes two of them, and the blank after the second td counts,
// since items are compared exactly. The table is left open here and closed by MenuTail.
Lines MenuHead() {
    return {
        "<htm>",
        "<head>",
        "<title>Quendra</title>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">",
        "<link rel=\"stylesheet\" href=\"menu.css\" type=\"text/css\">",
        "</head>",
        "<body bgcolor=\"#336699\" text=\"#FFFFFF\" background=\"../image/menubg.jpg\"",
        "link=\"#FFFFFF\" vlink=\"#6699CC\" alink=\"#FF9900\" leftmargin=\"5\" topmargin=\"5\" marginwidth=\"5\" marginheight=\"5\">",
        "<td>",
        "<td> ",
        "  <table width=\"100\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" height=\"400\">",
    };
}

// Fourteen items, starting with the mail link row that follows the last menu entry. The line count
// test further down relies on this number and on the eleven of MenuHead.
Lines MenuTail() {
    return {
        "<tr>",
        "<td><a href=\"\"><img src=\"../image/mailto.gif\" width=\"14\" height=\"11\" hspace=\"0\" border=\"0\" alt=\"mailto autors\" usemap=\"#mailbox\"></a></td>",
        "</tr>",
        "<tr>",
        "<td>&nbsp;</td>",
        "</tr>",
        "</table>",
        "<p><br>",
        "<br>",
        "<br>",
        "<br>",
        "</p>",
        "</body>",
        "</htm>",
    };
}

// A row is link, target frame and caption, in that order, and becomes three items between head and
// tail. Two rows give 11 + 6 + 14 = 31 items; no rows give head and tail directly after each
// other, 25 items.
Lines Menu(const std::vector<std::array<std::string, 3>>& rows) {
    Lines lines = MenuHead();
    for (const auto& row : rows) {
        lines.push_back("<tr>");
        // The whole anchor with its cell is one list item, so a fragment that splits it over two
        // items fails although a browser would show the same.
        lines.push_back("<td><a href=\"" + row[0] + "\" target=\"" + row[1] + "\">" + row[2] + "</a></td>");
        lines.push_back("</tr>");
    }
    for (const std::string& line : MenuTail()) lines.push_back(line);
    return lines;
}

// The two top pages share these lines except for the body and image lines, where one takes its
// pictures from ../image/ and the other from its own folder. The result ends inside an open table
// cell, which the caller's remaining lines close.
Lines TopHead(const std::string& bodyLine, const std::string& imageLine) {
    return {
        "<htm>",
        "<head>",
        "<title>Quendra</title>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">",
        "<meta name=\"keywords\" content=\"\">",
        "<meta name=\"description\" content=\"\">",
        "<link rel=\"stylesheet\" href=\"top.css\">",
        "</head>",
        bodyLine,
        "<NOBR> ",
        "<div align=\"left\"><a href=\"index_about.htm\" target=\"mainFrame\"> </a>",
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">",
        "    <tr>",
        "      <td> ",
        imageLine,
    };
}

// The first list is taken by value, so the caller's list stays as it was and passing the same list
// twice is harmless.
Lines Concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected lines are only those the fragment adds; the test itself puts the earlier lines in
// front of them.
struct FragmentCase {
    const char* name;
    // Functions that take just the list are stored directly. Those with more parameters are
    // wrapped in a lambda that fixes the other arguments.
    std::function<void(sys::TStringList&)> add;
    Lines expected;
};

// The cases run after this function has returned, so the lambdas capture the two local lists by
// value; references would dangle by then.
std::vector<FragmentCase> FragmentCases() {
    // Two captions stand against three targets, so the surplus "three" must leave no row. The
    // targets have no extension: the expected links one.htm and two.htm show that AddMenuPage adds
    // it.
    sys::TStringList captions{"Один", "Два"};
    sys::TStringList targets{"one", "two", "three"};
    // Near-identical heads differ on purpose and must not be unified: AddHtmlHead has no blank
    // before charset, the menu and top pages have one, and AddFramesetPage breaks the line after
    // "charset=" into a second item.
    return {
        {"AddHtmlHead", common::AddHtmlHead,
         {"<htm>", "<head>", "<title>Quendra</title>",
          "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=windows-1251\">",
          "<meta name=\"keywords\" content=\"\">", "<meta name=\"description\" content=\"\">",
          "<link rel=\"stylesheet\" href=\"main.css\" type=\"text/css\">", "</head>",
          "<body bgcolor=\"#FFFFFF\" text=\"#336699\" link=\"#003399\" vlink=\"#666666\" alink=\"#FF0000\" leftmargin=\"15\" topmargin=\"15\" marginwidth=\"15\" marginheight=\"15\">"}},
        {"AddPageFooter", common::AddPageFooter,
         {"<hr align=\"center\" width=\"100%\" size=\"1\" noshade>",
          "<div align=\"center\">Первая строка</div>", "<div align=\"center\">Вторая строка</div>",
          "</body>", "</htm>"}},
        {"AddFramesetPage",
         [](sys::TStringList& l) { common::AddFramesetPage("menu_x.htm", "main_x.htm", l); },
         {"<htm>", "<head>", "<title>Quendra</title>",
          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=", "windows-1251\">",
          "<meta name=\"keywords\" content=\"\">", "</head>",
          "<frameset rows=\"30,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\"> ",
          "<frame name=\"topFrame\" scrolling=\"NO\" noresize src=\"top.htm\" >",
          "<frameset cols=\"100,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\"> ",
          "<frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"menu_x.htm\">",
          "<frame name=\"mainFrame\" src=\"main_x.htm\">", "</frameset>", "</frameset>", "<noframes>",
          "<body bgcolor=\"#FFFFFF\" text=\"#000000\"", "</body>", "</noframes> ", "</htm>"}},
        {"AddSiteMenuPage", common::AddSiteMenuPage,
         Menu({{"main.htm", "mainFrame", "Пациенты"},
               {"archives.htm", "mainFrame", "Архив"},
               {"ab_table.htm", "mainFrame", "По алфавиту"},
               {"analitic.htm", "mainFrame", "Аналитика"},
               {"../wardbook_st/Base/index.htm", "_blank", "Дневной стационар"},
               {"aujour.htm", "mainFrame", "Сегодня"}})},
        {"AddPatientMenuPage", common::AddPatientMenuPage,
         Menu({{"main.htm", "mainFrame", "Медицинская карта"},
               {"Dnevnic.htm", "mainFrame", "Осмотры врача"},
               {"operation.htm", "mainFrame", "Операции"},
               {"epi_all.htm", "mainFrame", "Эпикризы"},
               {"napr_all.htm", "mainFrame", "Направления"},
               {"ii.htm", "mainFrame", "Исследования"},
               {"im.htm", "mainFrame", "Иммунизация"},
               {"talon.htm", "mainFrame", "Карты и талоны"},
               {"stacionar.htm", "mainFrame", "Стационар"},
               {"analitic.htm", "mainFrame", "Аналитика"}})},
        {"AddMenuPage",
         [captions, targets](sys::TStringList& l) { common::AddMenuPage(captions, targets, l); },
         Menu({{"one.htm", "mainFrame", "Один"}, {"two.htm", "mainFrame", "Два"}})},
        {"AddMenuPage without captions",
         [targets](sys::TStringList& l) { common::AddMenuPage(sys::TStringList(), targets, l); },
         Menu({})},
        {"AddSiteTopPage", common::AddSiteTopPage,
         Concat(TopHead("<body bgcolor=\"#FFFFFF\" background=\"../image/topbg.gif\" leftmargin=\"0\"  topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\">",
                        "        <div align=\"left\"><img src=\"../image/top.gif\" hspace=\"0\" vspace=\"0\"  border=\"0\" alt=\"QuendraAbout\" align=\"absmiddle\"  > "),
                {"          <a href=\"../index_main.htm\" target=\"_parent\">QUENDRA ",
                 "          |</a> <a href=\"../links/index.htm\" target=\"_parent\"> КОЛЛЕКЦИЯ ",
                 "          |</a> </div>", "      </td>", "      <td width=\"220\"> ",
                 "        <div align=\"center\"><a href=\"../index.htm\" target=\"_parent\"> ",
                 "          | http://maker.example |</a> </div>", "      </td>", "    </tr>",
                 "  </table>", "</div>", "</body>", "</htm>"})},
        {"AddTopPage", common::AddTopPage,
         Concat(TopHead("<body bgcolor=\"#FFFFFF\" background=\"topbg.gif\" leftmargin=\"0\"  topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\">",
                        "        <div align=\"left\"><img src=\"top.gif\" hspace=\"0\" vspace=\"0\"  border=\"0\" alt=\"QuendraAbout\" align=\"absmiddle\"  > "),
                {"          QUENDRA ", "          </div>", "      </td>", "    </tr>", "  </table>",
                 "</div>", "</body>", "</htm>"})},
        {"AddInstitutionHeader", common::AddInstitutionHeader,
         {"Поликлиника № 3", "г. Тосно, ул. Мира, 1"}},
    };
}

class PageFragments : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the file that one test edits or deletes is back in
    // place for the next.
    void SetUp() override { root_.WriteFile("Base\\settings.txt", kSettings); }
    testsupport::DataRoot root_{testsupport::kBare};
};

// Each fragment, appended after lines already in the list, gives exactly the
// lines of the page and leaves the earlier lines alone.
TEST_F(PageFragments, AppendExactLinesAfterExistingOnes) {
    // Every case starts with a new list, so a fragment cannot lean on what another one left
    // behind.
    for (const FragmentCase& c : FragmentCases()) {
        SCOPED_TRACE(c.name);
        // The second earlier line is empty, which also catches a fragment that drops blank items
        // or writes into the last one instead of adding its own.
        sys::TStringList list{"до", ""};
        c.add(list);
        Lines expected = Concat({"до", ""}, c.expected);
        EXPECT_EQ(Items(list), expected);
    }
}

// Nine lines of head and five of footer. Nothing is put between them, so together they must
// already open and close the page.
TEST_F(PageFragments, HeadAndFooterMakeAFourteenLinePage) {
    sys::TStringList page;
    common::AddHtmlHead(page);
    common::AddPageFooter(page);
    // Stops the test on a wrong count, because page[13] below needs fourteen items to exist.
    ASSERT_EQ(page.Count(), 14);
    EXPECT_EQ(page[0], "<htm>");
    EXPECT_EQ(page[13], "</htm>");
}

TEST_F(PageFragments, MenuPageIgnoresExtraTargetsAndRefusesTooFew) {
    sys::TStringList page;
    // The captions set the number of rows: one caption with two targets gives one row, and "b"
    // goes unused.
    common::AddMenuPage(sys::TStringList{"Один"}, sys::TStringList{"a", "b"}, page);
    // Head, one row of three items and tail, 28 in all.
    EXPECT_EQ(page.Count(), 11 + 3 + 14);
    // Items 0 to 10 are the head and item 11 is the opening tr, so the first link stands at 12.
    EXPECT_EQ(page[12], "<td><a href=\"a.htm\" target=\"mainFrame\">Один</a></td>");

    sys::TStringList shortPage;
    // The second caption has no target to pair with. That must raise an error and not give a row
    // with an empty link. What the list holds afterwards is not checked.
    EXPECT_THROW(common::AddMenuPage(sys::TStringList{"Один", "Два"}, sys::TStringList{"a"}, shortPage),
                 sys::EListError);
}

// An edit of the settings file reaches the next page written; without the
// file the pages carry the defaults, never an empty footer by accident.
TEST_F(PageFragments, SettingsAreReadAfreshAndDefaultWhenMissing) {
    // The new file names only footer_1. The second footer therefore has to come from the defaults,
    // not from the value that SetUp wrote and an earlier read could have kept.
    root_.WriteFile("Base\\settings.txt", "footer_1=Новая строка\r\n");
    sys::TStringList edited;
    common::AddPageFooter(edited);
    // Item 0 is the rule above the footer, so the two texts stand at 1 and 2.
    EXPECT_EQ(edited[1], "<div align=\"center\">Новая строка</div>");
    EXPECT_EQ(edited[2], "<div align=\"center\">Рабочее место врача общей практики</div>");

    sys::DeleteFile(root_.PathOf("Base\\settings.txt"));
    sys::TStringList header;
    common::AddInstitutionHeader(header);
    // The address has an empty default but still takes its line, so the header keeps two items.
    // The outer parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(Items(header), (Lines{"Лечебно-профилактическое учреждение", ""}));
}

// The analytics program, two levels below the data root, prints the same
// settings once it has named its data root.
TEST_F(PageFragments, AnalyticsProgramReadsTheDataRootSettings) {
    // The settings lie in Base under the root, not under this folder, so they can be found only
    // through the root named in the next call.
    sys::SetExecutableFolderForTests(root_.PathOf("stat_all\\tallyscope"));
    common::SetInstallationDataRoot(root_.Path());
    sys::TStringList header;
    common::AddInstitutionHeader(header);
    // This name differs from the default one, so a match proves that the file was read and not
    // merely replaced by defaults.
    EXPECT_EQ(header[0], "Поликлиника № 3");
}

TEST(PageFragmentsCharset, WindowsForCodesZeroAndNineteenOnly) {
    // Codes 1, 18 and 20 are the direct neighbours of the two accepted ones and would expose a
    // range test such as 0 to 19. The leading blank belongs to the result.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, " charset=windows-1251"},  {19, " charset=windows-1251"}, {1, " charset=iso-8859-1"},
        {18, " charset=iso-8859-1"},   {20, " charset=iso-8859-1"},   {-1, " charset=iso-8859-1"},
        {204, " charset=iso-8859-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(common::GetCharsetText(c.code), c.text) << c.code;
}

}  // namespace

// Each special character is replaced exactly once. If & were replaced after <, "&lt;" would turn
// into "&amp;lt;" and the page would show the code instead of the sign.
TEST(HtmlText, MarkupOfARecordStandsAsText) {
    EXPECT_EQ(common::HtmlText("<script>alert(\"x\")</script> & Co"),
              "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Co");
    EXPECT_EQ(common::HtmlText("Иванов И.И."), "Иванов И.И.");
    EXPECT_EQ(common::HtmlText(""), "");
    // Only the added text is converted: the <b> already in the page stays markup, while the <B> of
    // the text becomes &lt;B&gt;.
    std::string page = "<b>";
    common::AppendHtmlText(page, "\"A\" & <B>");
    EXPECT_EQ(page, "<b>&quot;A&quot; &amp; &lt;B&gt;");
}
