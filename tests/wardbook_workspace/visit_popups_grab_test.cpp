// The visit field popups as real windows: each opened from the visit edit
// page by a click on its link in the browser engine, grabbed, and played
// to its insert; the two links the page leaves out are planted into it.
#include <functional>

#include "platform/qt/qt_host.h"
#include "wardbook/editors/direction_pickers.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/visit_popups.h"
#include "wardbook/editors/visit_tables.h"
#include "workspace_window.h"

namespace {

using qthost::ToQt;
using namespace wardbook;

class VisitPopupWindows : public wstest::WorkspaceWindowTest {
protected:
    // Filled fields, so every popup opens on values.
    Lines VisitLines() const override {
        Lines record = wstest::VisitRecord("боль в горле");
        record[14] = "0@2@1@1@0@8@20@0@1@0@1@0@0@ ";
        record[16] = "Общий анализ крови@ ";
        record[17] = "Парацетамол@500@3@^ ";
        record[19] = "1^3^";
        record[29] = "АБ&123456&Метформин&2&@";
        record[31] = "J06.9&Острая инфекция верхних дыхательных путей&@";
        record[32] = "Внутримышечная инъекция&";
        return record;
    }

    bool PageHas(const std::string& href) {
        const QString js = ToQt("!!document.querySelector('a[href=\"" + href + "\"]')");
        return RunJs(view->page(), js).toBool();
    }
    // A click on the link in the engine; a link the page does not carry is
    // first planted into it: the page leaves the regime and the second flag out.
    void ClickLink(const std::string& href, bool planted) {
        if (planted) {
            RunJs(view->page(), ToQt("var a = document.createElement('a'); a.href = '" + href +
                                     "'; a.target = '_parent'; a.textContent = 'x'; document.body.appendChild(a);"));
        }
        ASSERT_TRUE(WaitFor([&] { return PageHas(href); })) << href;
        RunJs(view->page(), ToQt("document.querySelector('a[href=\"" + href + "\"]').click()"));
    }
};

struct Popup {
    int number;
    const char* form;
    std::function<void()> insert;
    bool planted = false;
};

TEST_F(VisitPopupWindows, EachPopupOpensFromItsLinkOnScreenAndInserts) {
    ShowVisitPage();
    ASSERT_NE(view, nullptr);

    const std::vector<Popup> popups = {
        {2, "TForm61", [] { Form61->ToolButton1.UserClick(); }},
        {20, "TForm54", [] { Form54->ToolButton1.UserClick(); }, true},
        {23, "TForm55", [] { Form55->ToolButton1.UserClick(); }},
        {25, "TForm56",
         [] {
             Form56->ListBox22.UserClickItem(1);
             Form56->ToolButtonInsert.UserClick();
         }},
        {27, "TForm57",
         [] {
             Form57->ListBox5.UserClickItem(1);
             Form57->ToolButtonInsert.UserClick();
         }},
        {29, "TForm58",
         [] {
             Form58->TreeView1.UserClickNode(Form58->TreeView1.Items().GetFirstNode());
             Form58->ToolButton1.UserClick();
         }},
        {31, "TForm62", [] { Form62->ToolButton1.UserClick(); }},
        {200, "TForm35",
         [] {
             Form35->MaskEdit2.UserSetText("10:15");
             Form35->UserCloseBox();
         }},
        {300, "TForm35",
         [] {
             Form35->MaskEdit2.UserSetText("10:40");
             Form35->UserCloseBox();
         }},
        {202, "TForm71",
         [] {
             Form71->CheckBox1.UserClick();
             Form71->ToolButton1.UserClick();
         }},
        {204, "TForm71", [] { Form71->ToolButton1.UserClick(); }, true},
        {391, "TForm64", [] { Form64->ToolButtonInsert.UserClick(); }},
        {401, "TForm70",
         [] {
             Form70->CheckBox2.UserClick();
             Form70->ToolButton1.UserClick();
         }},
        {500, "TForm52", [] { Form52->ToolButtonInsert.UserClick(); }},
    };
    for (const Popup& p : popups) {
        const std::string href = "я^" + std::to_string(p.number) + "^";
        SCOPED_TRACE(href);
        ui::TForm& form = *ui::Application->FindForm(p.form);
        bool done = false;
        WhenModal([&](QWidget* shown) {
            Settle(300);
            EXPECT_EQ(shown->windowTitle(), ToQt(form.Caption()));
            EXPECT_TRUE(qthost::Grab(form, "visit_popup_" + std::to_string(p.number) + ".png"));
            p.insert();
            done = true;
        });
        ClickLink(href, p.planted);
        ASSERT_TRUE(WaitFor([&] { return done; }));
        ASSERT_TRUE(WaitFor([&] { return !form.InModal(); }));
        // The page is written again and shown before the next link.
        ASSERT_TRUE(WaitFor([&] {
            return RunJs(view->page(), QStringLiteral("document.readyState")).toString() == "complete";
        }));
        Settle(200);
    }
    const std::vector<std::string> record = root.ReadLines("Basehtm\\2024\\0\\0\\d.txt");
    EXPECT_EQ(record[24], "10:15");
    EXPECT_EQ(record[27], "10:40");
    EXPECT_EQ(record[22], "1");
    EXPECT_EQ(record[40], "1");
    EXPECT_EQ(record[16], "Общий анализ крови@ ") << "a clicked group adds nothing by itself";
    Form4->Hide();
}

}  // namespace
