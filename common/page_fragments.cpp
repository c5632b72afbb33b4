/*
 * Writes the fixed parts of HTML pages line by line into a caller's string list: heads, footers,
 * menus, the frameset and the top bars. Pages are put together from halves, where a head leaves
 * tags open and a later call closes them, so the order of calls matters. Menu links name the
 * frames that AddFramesetPage defines. Institution, footer and web address texts come from the
 * installation settings. HtmlText and AppendHtmlText escape text for use inside such pages.
 */
#include "common/page_fragments.h"

#include <initializer_list>

#include "common/settings.h"

namespace common {

namespace {

void AddLines(sys::TStringList& list, std::initializer_list<const char*> lines) {
    // Each element becomes one list item. Neighbouring literals without a comma between them join
    // into a single element, so a comma added or dropped in the tables below changes the lines of
    // the page.
    for (const char* line : lines) list.Add(line);
}

// Leaves the body and the table open: only AddMenuRow calls may follow, and then AddMenuTail.
void AddMenuHead(sys::TStringList& list) {
    AddLines(list, {
        "<htm>",
        "<head>",
        "<title>Quendra</title>",
    });
    // The blank after "text/html;" comes from GetCharsetText, whose result begins with one.
    list.Add("<meta http-equiv=\"Content-Type\" content=\"text/html;" + GetCharsetText(0) + "\">");
    AddLines(list, {
        "<link rel=\"stylesheet\" href=\"menu.css\" type=\"text/css\">",
        "</head>",
        "<body bgcolor=\"#336699\" text=\"#FFFFFF\" background=\"../image/menubg.jpg\"",
        "link=\"#FFFFFF\" vlink=\"#6699CC\" alink=\"#FF9900\" leftmargin=\"5\" topmargin=\"5\" "
        "marginwidth=\"5\" marginheight=\"5\">",
        "<td>",
        "<td> ",
        "  <table width=\"100\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" height=\"400\">",
    });
}

// The strings go in as they are, without escaping, so they must already be valid inside markup. A
// frame of "mainFrame" loads the page beside the menu, and "_blank" opens a new window.
void AddMenuRow(sys::TStringList& list, const std::string& target, const std::string& frame,
                const std::string& caption) {
    list.Add("<tr>");
    list.Add("<td><a href=\"" + target + "\" target=\"" + frame + "\">" + caption + "</a></td>");
    list.Add("</tr>");
}

// Adds two closing rows, then ends the table, body and page that AddMenuHead opened; nothing
// should be added after it.
void AddMenuTail(sys::TStringList& list) {
    AddLines(list, {
        "<tr>",
        "<td><a href=\"\"><img src=\"../image/mailto.gif\" width=\"14\" height=\"11\" hspace=\"0\" "
        "border=\"0\" alt=\"mailto autors\" usemap=\"#mailbox\"></a></td>",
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
    });
}

// Lines 1 to 15 of both top bars; they differ only in where the images lie.
void AddTopHead(sys::TStringList& list, const std::string& imageFolder) {
    AddLines(list, {
        "<htm>",
        "<head>",
        "<title>Quendra</title>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">",
        "<meta name=\"keywords\" content=\"\">",
        "<meta name=\"description\" content=\"\">",
        "<link rel=\"stylesheet\" href=\"top.css\">",
        "</head>",
    });
    // The folder is put directly before the file name, so it must end in "/" or be empty:
    // "../image/" gives "../image/topbg.gif", and "" gives "topbg.gif".
    list.Add("<body bgcolor=\"#FFFFFF\" background=\"" + imageFolder +
             "topbg.gif\" leftmargin=\"0\"  topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\">");
    AddLines(list, {
        "<NOBR> ",
        "<div align=\"left\"><a href=\"index_about.htm\" target=\"mainFrame\"> </a>",
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">",
        "    <tr>",
        "      <td> ",
    });
    // The outer div, the table, its row and cell and this inner div are all still open here.
    // AddSiteTopPage and AddTopPage each write their own text and then close them.
    list.Add("        <div align=\"left\"><img src=\"" + imageFolder +
             "top.gif\" hspace=\"0\" vspace=\"0\"  border=\"0\" alt=\"QuendraAbout\" align=\"absmiddle\"  > ");
}

}  // namespace

// The leading blank is part of the result, so callers join it straight after a semicolon. A code
// other than these two gives iso-8859-1.
std::string GetCharsetText(int code) {
    return (code == 0 || code == 19) ? " charset=windows-1251" : " charset=iso-8859-1";
}

// Opens the page and its body; the caller adds the content and then AddPageFooter, which closes
// both.
void AddHtmlHead(sys::TStringList& list) {
    AddLines(list, {
        "<htm>",
        "<head>",
        "<title>Quendra</title>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=windows-1251\">",
        "<meta name=\"keywords\" content=\"\">",
        "<meta name=\"description\" content=\"\">",
        "<link rel=\"stylesheet\" href=\"main.css\" type=\"text/css\">",
        "</head>",
        "<body bgcolor=\"#FFFFFF\" text=\"#336699\" link=\"#003399\" vlink=\"#666666\" alink=\"#FF0000\" "
        "leftmargin=\"15\" topmargin=\"15\" marginwidth=\"15\" marginheight=\"15\">",
    });
}

// Ends a page begun with AddHtmlHead. Both footer texts go in without escaping, so markup in the
// settings takes effect.
void AddPageFooter(sys::TStringList& list) {
    const TInstallationSettings settings = InstallationSettings();
    list.Add("<hr align=\"center\" width=\"100%\" size=\"1\" noshade>");
    list.Add("<div align=\"center\">" + settings.FooterText1 + "</div>");
    list.Add("<div align=\"center\">" + settings.FooterText2 + "</div>");
    list.Add("</body>");
    list.Add("</htm>");
}

void AddFramesetPage(const std::string& menu, const std::string& main, sys::TStringList& list) {
    AddLines(list, {
        "<htm>",
        "<head>",
        "<title>Quendra</title>",
        // One attribute value broken after "charset=", as the pages always had it.
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=",
        "windows-1251\">",
        "<meta name=\"keywords\" content=\"\">",
        "</head>",
        "<frameset rows=\"30,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\"> ",
        "<frame name=\"topFrame\" scrolling=\"NO\" noresize src=\"top.htm\" >",
        "<frameset cols=\"100,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\"> ",
    });
    // The frame names here are what links aim at: menu rows with the target "mainFrame" fill the
    // right-hand frame while the menu stays. Renaming a frame means changing those rows too.
    list.Add("<frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"" + menu + "\">");
    list.Add("<frame name=\"mainFrame\" src=\"" + main + "\">");
    AddLines(list, {
        "</frameset>",
        "</frameset>",
        "<noframes>",
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\"",
        "</body>",
        "</noframes> ",
        "</htm>",
    });
}

void AddSiteMenuPage(sys::TStringList& list) {
    AddMenuHead(list);
    AddMenuRow(list, "main.htm", "mainFrame", "Пациенты");
    AddMenuRow(list, "archives.htm", "mainFrame", "Архив");
    AddMenuRow(list, "ab_table.htm", "mainFrame", "По алфавиту");
    AddMenuRow(list, "analitic.htm", "mainFrame", "Аналитика");
    // The one row here that leaves the frameset: it opens its page in a new window, so the site
    // stays open behind it.
    AddMenuRow(list, "../wardbook_st/Base/index.htm", "_blank", "Дневной стационар");
    AddMenuRow(list, "aujour.htm", "mainFrame", "Сегодня");
    AddMenuTail(list);
}

// Each pair is a file name and its caption, and the order of the pairs is the order on the page.
// All rows open in "mainFrame", so a new page needs only a new pair.
void AddPatientMenuPage(sys::TStringList& list) {
    static const char* const rows[][2] = {
        {"main.htm", "Медицинская карта"},
        {"Dnevnic.htm", "Осмотры врача"},
        {"operation.htm", "Операции"},
        {"epi_all.htm", "Эпикризы"},
        {"napr_all.htm", "Направления"},
        {"ii.htm", "Исследования"},
        {"im.htm", "Иммунизация"},
        {"talon.htm", "Карты и талоны"},
        {"stacionar.htm", "Стационар"},
        {"analitic.htm", "Аналитика"},
    };
    AddMenuHead(list);
    for (const auto& row : rows) AddMenuRow(list, row[0], "mainFrame", row[1]);
    AddMenuTail(list);
}

void AddMenuPage(const sys::TStringList& captions, const sys::TStringList& targets,
                 sys::TStringList& list) {
    AddMenuHead(list);
    // Captions set the number of rows, so targets must hold at least as many items, paired by
    // index. Targets come without an extension: "p3" links to "p3.htm", while the fixed menus pass
    // whole file names.
    for (int i = 0; i < captions.Count(); ++i) {
        AddMenuRow(list, targets[i] + ".htm", "mainFrame", captions[i]);
    }
    AddMenuTail(list);
}

void AddSiteTopPage(sys::TStringList& list) {
    const TInstallationSettings settings = InstallationSettings();
    // The images are taken from a folder beside the page's own one, unlike in AddTopPage.
    AddTopHead(list, "../image/");
    AddLines(list, {
        "          <a href=\"../index_main.htm\" target=\"_parent\">QUENDRA ",
        "          |</a> <a href=\"../links/index.htm\" target=\"_parent\"> КОЛЛЕКЦИЯ ",
        "          |</a> </div>",
        "      </td>",
        "      <td width=\"220\"> ",
        "        <div align=\"center\"><a href=\"../index.htm\" target=\"_parent\"> ",
    });
    // Closes the link and the div opened by the last line above; the cell, row, table and outer
    // div follow below.
    list.Add(std::string(10, ' ') + "| " + settings.MakerWebAddress + " |</a> </div>");
    AddLines(list, {
        "      </td>",
        "    </tr>",
        "  </table>",
        "</div>",
        "</body>",
        "</htm>",
    });
}

void AddTopPage(sys::TStringList& list) {
    // With an empty folder the images are looked for next to the page itself. The rest is plain
    // text and closing tags, in the reverse order of AddTopHead's opening ones.
    AddTopHead(list, "");
    AddLines(list, {
        "          QUENDRA ",
        "          </div>",
        "      </td>",
        "    </tr>",
        "  </table>",
        "</div>",
        "</body>",
        "</htm>",
    });
}

// Adds two lines, the name and then the address, with no tags around them; any layout is up to the
// caller.
void AddInstitutionHeader(sys::TStringList& list) {
    const TInstallationSettings settings = InstallationSettings();
    list.Add(settings.InstitutionName);
    list.Add(settings.InstitutionAddress);
}

// Returns the escaped text as a new string. When a longer string is being built, AppendHtmlText
// saves this temporary.
std::string HtmlText(const std::string& text) {
    std::string out;
    AppendHtmlText(out, text);
    return out;
}

// Adds to what out already holds. The text must not be a view into out itself, because growing out
// may move its characters. Text that is escaped already is escaped again: "&amp;" becomes
// "&amp;amp;".
void AppendHtmlText(std::string& out, std::string_view text) {
    // Runs without a character to escape go in whole.
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* entity;
        switch (text[i]) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '"': entity = "&quot;"; break;
            // Continues the loop, not the switch, so an ordinary character just lengthens the
            // current run.
            default: continue;
        }
        // For "a<b" the run "a" goes in at i = 1, then "&lt;", and from becomes 2; the "b" is
        // added after the loop.
        out.append(text.substr(from, i - from));
        out.append(entity);
        from = i + 1;
    }
    // When the last character was escaped, from equals the size, and substr gives an empty view
    // there instead of throwing.
    out.append(text.substr(from));
}

}  // namespace common
