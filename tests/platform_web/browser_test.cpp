// The browser offers every navigation to its handler first; a cancelled one
// leaves the page as it was.
#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

// Every address is noted before it is judged, so offered also holds the cancelled ones, in the
// order they came.
class TFormBrowser : public ui::TForm {
public:
    TFormBrowser() : TForm("TFormBrowser") {
        WebBrowser1.OnBeforeNavigate2 = [this](const std::string& url, bool& cancel) {
            offered.push_back(url);
            if (url.find('^') != std::string::npos) {
                // Set before the nested Navigate, which enters this same handler again. The inner
                // address has no "^", so it passes and the nesting ends there.
                cancel = true;
                // Commands open an editor, which sends the browser back to the page.
                WebBrowser1.Navigate("/data\\Base\\sh_all\\tmp_1.htm#cont2");
            }
            if (url.find("bad") != std::string::npos) {
                cancel = true;
                // The cancel was written through the reference, so it outlives the exception.
                sys::StrToInt("bad");  // fails after the cancel was set
            }
        };
    }
    std::vector<std::string> offered;
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};
};

TEST(WebBrowser, EveryNavigationIsOfferedAndCancelKeepsThePage) {
    ui::HeadlessHost host;
    TFormBrowser f;
    EXPECT_TRUE(f.WebBrowser1.Navigate("/data\\help\\help_2.htm"));
    EXPECT_EQ(f.WebBrowser1.LocationURL(), "/data\\help\\help_2.htm");

    // False speaks of the command alone; the page has still changed, through the navigation made
    // inside the handler.
    EXPECT_FALSE(f.WebBrowser1.Navigate("/data\\Base\\sh_all\\я^5^"));
    // The editor's own return passed; the command itself never became the page.
    EXPECT_EQ(f.WebBrowser1.LocationURL(), "/data\\Base\\sh_all\\tmp_1.htm#cont2");
    EXPECT_EQ(f.offered, (std::vector<std::string>{"/data\\help\\help_2.htm", "/data\\Base\\sh_all\\я^5^",
                                                   "/data\\Base\\sh_all\\tmp_1.htm#cont2"}));
    // Three addresses were offered but only two count as navigations, since the cancelled command
    // is left out.
    ASSERT_EQ(host.Navigations().size(), 2u);
    EXPECT_EQ(host.Navigations()[1].browser, "FormBrowser.WebBrowser1");

    // The handler's exception does not reach the caller: it is recorded as an error, and Navigate
    // returns false.
    EXPECT_FALSE(f.WebBrowser1.Navigate("/data\\bad.htm"));  // shown, and still cancelled
    EXPECT_EQ(host.Errors(), std::vector<std::string>{"'bad' is not a valid integer value"});
    EXPECT_EQ(f.WebBrowser1.LocationURL(), "/data\\Base\\sh_all\\tmp_1.htm#cont2");

    // Cancelled addresses leave no entry in the history, so one step back reaches the first page
    // and nothing lies before it.
    EXPECT_TRUE(f.WebBrowser1.GoBack());
    EXPECT_EQ(f.WebBrowser1.LocationURL(), "/data\\help\\help_2.htm");
    EXPECT_FALSE(f.WebBrowser1.CanGoBack());
}

TEST(WebBrowser, UserNavigationsArriveInProgramForm) {
    ui::HeadlessHost host;
    TFormBrowser f;
    // Replaces the form's handler with one that only records, so the "^" in the first row starts
    // no second navigation.
    f.WebBrowser1.OnBeforeNavigate2 = [&](const std::string& url, bool&) { f.offered.push_back(url); };
    const std::pair<const char*, const char*> cases[] = {
        {"file:///data/Base/sh_all/%FF%5E5%5E", "/data\\Base\\sh_all\\я^5^"},
        {"/data/Base/sh_all/tmp_1.htm#cont3", "/data\\Base\\sh_all\\tmp_1.htm#cont3"},
        {"file:///C:/Vop/Base/index.htm", "C:\\Vop\\Base\\index.htm"},
        {"http://example.org/a%20b", "http://example.org/a%20b"},
    };
    for (const auto& [given, offered] : cases) {
        f.offered.clear();
        // File addresses arrive decoded, %FF as the Windows-1251 letter "я" and %5E as "^", with
        // backslashes after the root. The http address keeps its %20.
        f.WebBrowser1.UserNavigate(given);
        ASSERT_EQ(f.offered.size(), 1u);
        EXPECT_EQ(f.offered[0], offered) << given;
    }
}

}  // namespace
