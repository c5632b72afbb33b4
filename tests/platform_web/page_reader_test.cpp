// Reading a written Windows-1251 page, listing its links and clicking them
// through the browser, as a test of a command link does.
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "platform/web/page_reader.h"
#include "temp_folder.h"

namespace {

// Each link is written in another way: double quotes, capitals, single quotes, no quotes. The link
// in the comment and the anchor that has only a name must not be listed.
const char* kPage =
    "<htm><head><meta charset=windows-1251></head><body>\r\n"
    "<!-- <a href=\"hidden.htm\">скрыто</a> -->\r\n"
    "<a name=\"cont2\"><a href=\"#cont0\"><b>Жалобы</b></a>\r\n"
    "<A HREF=\"я^6^\" target=\"_parent\"><IMG src=\"../../Chart/image/edit.gif\"> Жалобы на&nbsp;боль</A>\r\n"
    "<a class=x href='../help/help_2.htm'>Справка &amp; помощь</a>\r\n"
    "<a href=dnevnic_0_.htm target=_blank>Запись от 01.02.07</a>\r\n"
    "</body></htm>\r\n";

// The order of the members matters: the browser is built on the form, and destruction runs
// backwards, so the folder is removed last.
struct WebPageFixture : ::testing::Test {
    TempFolder root;
    ui::HeadlessHost host;
    ui::TForm form{"TFormPage"};
    ui::TWebBrowser browser{&form, "WebBrowser1", ui::alClient};
    std::vector<std::string> offered;
    std::string page;

    void SetUp() override {
        sys::ForceDirectories(root.Path() + "\\Base\\sh_all");
        page = root.Path() + "\\Base\\sh_all\\tmp_1.htm";
        sys::WriteFileBytes(page, kPage);
        browser.OnBeforeNavigate2 = [this](const std::string& url, bool& cancel) {
            offered.push_back(url);
            // The dispatcher's rule: the file part after the last "\" or ":".
            std::string file = url.substr(url.find_last_of("\\:") + 1);
            // Only the file part is judged, so a "^" in a folder's name would not cancel. An
            // address without a separator is taken whole, because npos + 1 wraps round to 0.
            cancel = file.find('^') != std::string::npos;
        };
        // Opening the page is itself offered to the handler; the list is cleared so that a test
        // sees only its own clicks.
        browser.Navigate(page + "#cont2");
        offered.clear();
    }
};

TEST_F(WebPageFixture, ListsTheLinksOfThePageShown) {
    web::PageReader reader(browser);
    EXPECT_TRUE(web::SameUrl(reader.Path(), page));
    auto links = reader.Links();
    // Six anchors are written: one is commented out and one has no href, which leaves four.
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(links[0].href, "#cont0");
    EXPECT_EQ(links[0].text, "Жалобы");
    EXPECT_EQ(links[1].href, "я^6^");
    EXPECT_EQ(links[1].target, "_parent");
    // The image leaves no text behind, and the blank after it is dropped.
    EXPECT_EQ(links[1].text, "Жалобы на боль");
    EXPECT_EQ(links[2].href, "../help/help_2.htm");
    EXPECT_EQ(links[2].text, "Справка & помощь");
    EXPECT_EQ(links[3].target, "_blank");
    EXPECT_NE(reader.Text().find("Запись от 01.02.07"), std::string::npos);
    EXPECT_EQ(reader.Text().find("скрыто"), std::string::npos);
}

TEST_F(WebPageFixture, ClicksGoThroughTheBrowserResolvedAgainstThePage) {
    web::PageReader reader(browser);
    // False means the handler cancelled the click, not that the link was missing.
    EXPECT_FALSE(reader.ClickHref("я^6^"));  // a command: cancelled
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].substr(offered[0].find_last_of("\\:") + 1), "я^6^");
    // SameUrl takes both kinds of slash as equal; the expected address is written with "/" on
    // purpose.
    EXPECT_TRUE(web::SameUrl(offered[0], root.Path() + "/Base/sh_all/я^6^"));
    EXPECT_EQ(browser.LocationURL(), page + "#cont2");

    // "../help" climbs from sh_all to Base. The fixture never writes help_2.htm, so the navigation
    // does not depend on the file being there.
    EXPECT_TRUE(reader.ClickText("Справка & помощь"));
    EXPECT_TRUE(web::SameUrl(browser.LocationURL(), root.Path() + "\\Base\\help\\help_2.htm"));

    // Back to the page, so that the next click starts from it and not from help_2.htm.
    browser.Navigate(page);
    EXPECT_TRUE(reader.ClickHref("#cont0"));
    EXPECT_TRUE(web::SameUrl(browser.LocationURL(), page + "#cont0"));
    EXPECT_EQ(web::UrlAnchor(browser.LocationURL()), "cont0");

    // A link the page does not have is an error of the test and throws, unlike a cancelled click.
    EXPECT_THROW(reader.ClickHref("я^99^"), ui::ETestScriptError);
}

TEST(WebHrefs, ResolveAsABrowserDoes) {
    // Links are resolved from the folder /r\Base\sh_all, and the base's own "#cont1" is dropped.
    // Two steps up reach /r; four would pass the root and stop there, giving "/up.htm".
    const char* base = "/r\\Base\\sh_all\\tmp_1.htm#cont1";
    const std::pair<const char*, const char*> cases[] = {
        {"я^5^", "/r\\Base\\sh_all\\я^5^"},
        {"./x.htm", "/r\\Base\\sh_all\\x.htm"},
        {"../../Chart/index_1.htm", "/r\\Chart\\index_1.htm"},
        {"../../../../up.htm", "/up.htm"},
        {"#cont4", "/r\\Base\\sh_all\\tmp_1.htm#cont4"},
        {"sub/p.htm#a", "/r\\Base\\sh_all\\sub\\p.htm#a"},
        {"file:///other/p%5E.htm", "/other\\p^.htm"},
        {"mailto:doc@example.org", "mailto:doc@example.org"},
    };
    for (const auto& [href, resolved] : cases) EXPECT_EQ(web::ResolveHref(base, href), resolved) << href;
    // The path loses both the scheme and the anchor.
    EXPECT_EQ(web::UrlToPath("file:///r/Base/a.htm#x"), "/r\\Base\\a.htm");
}

TEST(WebHrefs, NumericEntitiesGiveTheirWindows1251Letters) {
    // Decimal and hexadecimal forms both work: 1025 is "Ё", x44F is "я". The expected text is
    // split after \xA0 because the 5 would otherwise be read as another hexadecimal digit.
    EXPECT_EQ(web::PlainText("&#1025;лка, &#x451;ж &#8470;&#160;5 &#x44F;"), "Ёлка, ёж №\xA0" "5 я");
    // Numbers without a Windows-1251 letter, or no number at all, stay as written.
    EXPECT_EQ(web::PlainText("&#x4E2D; &#; &#12a;"), "&#x4E2D; &#; &#12a;");
    // Entities are decoded in the address as well as in the text, so a command link may be written
    // with them.
    auto links = web::ParseLinks("<a href=\"&#1103;^3^\">&#1025;</a>");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].href, "я^3^");
    EXPECT_EQ(links[0].text, "Ё");
    // An address that is no file has no path, hence the empty string.
    EXPECT_EQ(web::UrlToPath("http://example.org/"), "");
}

}  // namespace
