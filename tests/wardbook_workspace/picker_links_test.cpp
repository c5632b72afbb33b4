// The links of the edit pages that open the ICD-10 picker, the doctor picker
// and the template libraries, end to end in the whole program: the link
// clicked on the page, the picker played, the record saved and the page
// written again; the holders still to come stood in for behind the same
// links; and the common templates over a visit's whole record.
#include "coupon_fixture.h"

#include <algorithm>

#include "platform/files/files.h"
#include "wardbook/documents/control_card_form.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/coupon_popups.h"
#include "wardbook/editors/coupon_table_editors.h"
#include "wardbook/editors/common_templates.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/icd_picker.h"
#include "wardbook/editors/personal_templates.h"
#include "wardbook/editors/template_preview.h"
#include "wardbook/editors/template_store.h"
#include "wardbook/shell/command_links.h"

namespace wstest {
namespace {

using namespace wardbook;

// The pickers played as the doctor does.
// The letter chosen, a group opened where given, the code typed.
void PickCode(const std::string& letter, const std::string& code, const std::string& group = {}) {
    TForm16& p = *Form16;
    p.PageControl1.UserSelectPage(0);
    p.ListBox1.UserClickItem(p.ListBox1.Items().IndexOf(letter));
    if (!group.empty()) p.TreeView1.UserClickNode(p.TreeView1.FindPath({group}));
    p.Edit1.UserSetText("");
    p.Edit1.UserType(code);
    p.ToolButton2.UserClick();
}
void PickDoctor(int line) { Form12->ListBox1.UserDblClickItem(line); }
// A template written in the library's first subgroup and inserted.
void TypeTemplate(const std::string& text) {
    TForm19& t = *Form19;
    t.TreeView1.UserClickNode(t.TreeView1.Items().Item(1));
    t.Memo1.UserSetText(text);
    t.ToolButton3.UserClick();
}

class PickerLinksTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        root.WriteLines("Base\\doc.txt", {"Петрова Анна Сергеевна", "Сидоров Олег Иванович"});
    }
    // A link of the edit page, clicked; the picker played by `play`.
    void ClickLink(const std::string& href, const char* picker, std::function<void()> play) {
        host.OnModal(picker, [play](ui::TForm&) { play(); });
        const size_t shown = host.ModalForms().size();
        EXPECT_FALSE(web::PageReader(W().WebBrowser1).ClickHref(href)) << href;
        ASSERT_EQ(host.ModalForms().size(), shown + 1) << href;
        EXPECT_EQ(host.ModalForms().back(), picker) << href;
    }
    std::string ViewPage(int type, int n) {
        return root.ReadFile("Basehtm\\" + std::string(kYear) + "\\" + std::to_string(type) + "\\dnevnic_" +
                             std::to_string(n) + "_.htm");
    }
};

TEST_F(PickerLinksTest, AVisitGetsItsDiagnosisDoctorAndTextsFromThePickers) {
    StartOnTheSecondOfTwoVisits();
    W().Show();  // the doctor's choice is saved while the workspace is on screen

    ClickLink("я^19^", "TForm16", [] {
        EXPECT_EQ(Form16->Tag, 2);
        EXPECT_EQ(Form16->Caption(), "Диагноз (МКБ10) - Диагноз");
        PickCode("J", "J06");
    });
    const char* const name = "Острые инфекции верхних дыхательных путей множественной и неуточненной локализации";
    // The visit's save puts a blank after every line of its memos.
    EXPECT_EQ(Record(0, 1)[12], name + std::string(" "));
    EXPECT_EQ(Record(0, 1)[13], "J06");
    EXPECT_EQ(Location(), EditUrl(7));
    EXPECT_NE(EditPageText().find(name), std::string::npos);
    EXPECT_NE(EditPageText().find("J06"), std::string::npos);
    EXPECT_NE(ViewPage(0, 1).find(name), std::string::npos);

    ClickLink("я^30^", "TForm12", [] {
        EXPECT_EQ(Form12->ComboBox1.ItemIndex(), 0);
        PickDoctor(1);
    });
    EXPECT_EQ(Record(0, 1)[20], "Сидоров Олег Иванович");
    EXPECT_EQ(Location(), EditUrl(17));
    EXPECT_NE(EditPageText().find("/Сидоров Олег Иванович/"), std::string::npos);

    // The complaints from the personal library, group 1.
    ClickLink("я^7^", "TForm19", [] {
        EXPECT_EQ(Form19->ComboBox1.ItemIndex(), 1);
        EXPECT_TRUE(Form19->CoolBar4.Visible());
        TypeTemplate("Кашель  сухой\r\nпо ночам");
    });
    EXPECT_EQ(Record(0, 1)[8], "Кашель сухой по ночам  ");
    EXPECT_EQ(Location(), EditUrl(3));
    EXPECT_NE(EditPageText().find("Кашель сухой по ночам"), std::string::npos);
    EXPECT_EQ(Record(0, 0)[8], "первая") << "the other visit is untouched";
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(PickerLinksTest, AVisitSavedAsACommonTemplateIsPutOverAnotherVisit) {
    StartOnTheSecondOfTwoVisits();
    Visits().ToolButton159.Click();  // the view pages of both visits
    const Lines second = Record(0, 1);
    const std::string firstView = ViewPage(0, 0);
    const std::string file = "Base\\sh_all\\0\\1\\Типичная ОРВИ.txt";
    ClickLink("я^0^", "TForm72", [] {
        TForm72& c = *Form72;
        EXPECT_EQ(c.WebBrowser1.LocationURL(), CommonTemplateRoot() + "\\help.htm");
        c.TreeView1.UserClickNode(c.TreeView1.Items().Item(1));
        c.ToolButton12.UserClick();  // "Редактировать"
        c.Edit1.UserSetText("Типичная ОРВИ");
        c.ToolButton14.UserClick();  // "Добавить"
        EXPECT_EQ(c.CheckListBox1.Items()[0], "Типичная ОРВИ");
        EXPECT_EQ(c.WebBrowser1.LocationURL(), TemplatePreviewPath());
        c.ToolButton11.UserClick();  // the visit's own view page
        EXPECT_TRUE(web::SameUrl(c.WebBrowser1.LocationURL(), WorkingFolder() + "\\2024\\0\\dnevnic_1_.htm"));
        c.ToolButton1.UserClick();
    });
    EXPECT_EQ(root.ReadLines(file), second);
    EXPECT_EQ(root.ReadLines("Base\\sh_all\\0\\1\\base_name.txt"), Lines{"Типичная ОРВИ"});
    const std::string preview = root.ReadFile("Base\\sh_all\\tmp.htm");
    EXPECT_NE(preview.find("<b>Время осмотра</b>"), std::string::npos);
    EXPECT_NE(preview.find("вторая"), std::string::npos);
    EXPECT_EQ(Record(0, 1), second) << "saving a template changes no visit";

    ShowVisit(0);
    ClickLink("я^0^", "TForm72", [] {
        TForm72& c = *Form72;
        EXPECT_EQ(c.CheckListBox1.Count(), 0) << "the list waits for a subgroup";
        c.TreeView1.UserClickNode(c.TreeView1.Items().Item(1));
        c.CheckListBox1.UserClickItem(0);
        c.ToolButton3.UserClick();
    });
    EXPECT_EQ(Record(0, 0), second);
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_NE(EditPageText().find("вторая"), std::string::npos);
    EXPECT_EQ(ViewPage(0, 0), firstView) << "the view follows at the next save";

    // Without a template picked the insert does nothing and the window stays.
    ClickLink("я^0^", "TForm72", [] {
        TForm72& c = *Form72;
        c.TreeView1.UserClickNode(c.TreeView1.Items().Item(2));
        c.ToolButton3.UserClick();
        EXPECT_TRUE(c.InModal());
        c.ToolButton1.UserClick();
    });
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(PickerLinksTest, TheControlCardGetsItsDiagnosesDoctorAndReasonFromThePickers) {
    Start();
    W().Show();
    host.OnModal("TForm17", [](ui::TForm&) {
        Form17->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 12));
        Form17->ToolButton2.UserClick();
        Form17->ToolButton1.UserClick();
    });
    W().ToolButton9.UserClick();
    W().ActLoadTW();
    Click({"Карты и талоны", "Диспансерного наблюдения", kYear});
    Click({"Карты и талоны", "Диспансерного наблюдения", kYear, "Запись от 12.03.24"});

    // A subcategory whose group is not open: typing it finds its category.
    ClickLink("аг^7^", "TForm16", [] { PickCode("E", "E11.9"); });
    ClickLink("аг^9^", "TForm16", [] { PickCode("I", "I10"); });
    Lines card = Record(8, 0);
    ASSERT_GE(card.size(), 17u);
    EXPECT_EQ(card[7], "E11");
    EXPECT_EQ(card[6], "Инсулиннезависимый сахарный диабет");
    EXPECT_EQ(card[9], "I10");
    EXPECT_EQ(card[8], "Эссенциальная [первичная] гипертензия");
    EXPECT_EQ(Location(), EditUrl(1));

    ClickLink("аг^7^", "TForm16", [] { PickCode("E", "E11.9", "E10-E14|Сахарный диабет"); });
    ClickLink("аг^13^", "TForm12", [] { PickDoctor(0); });
    EXPECT_EQ(Location(), EditPagePath());
    ClickLink("аг^6^", "TForm19", [] { TypeTemplate("Переезд"); });
    card = Record(8, 0);
    EXPECT_EQ(card[7], "E11.9");
    EXPECT_EQ((Lines(card.begin() + 14, card.begin() + 17)), (Lines{"Петрова", "Анна", "Сергеевна"}));
    EXPECT_EQ(card[11], "Переезд ");
    EXPECT_EQ(Location(), EditUrl(1));
    EXPECT_NE(EditPageText().find(card[6]), std::string::npos);
    EXPECT_NE(EditPageText().find("Переезд"), std::string::npos);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// The links of the pages whose holders are still to come, stood in for by
// forms of their class names: each opens its picker on its slot, and the
// picker fills the holder's fields, fires its save and returns the browser.
struct StoodInLink {
    const char* code;
    int number;
    const char* picker;
    const char* holder;
    std::vector<const char*> fields;
    std::vector<std::string> values;
    const char* trigger;
    int anchor;
    const char* writer = nullptr;
};

class StoodInLinksTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        root.WriteLines("Base\\doc.txt", {"Петрова Анна Сергеевна"});
        auto& app = *ui::Application;
        app.CreateForm(Form4);
        app.CreateForm(Form16);
        app.CreateForm(Form19);
        app.CreateForm(Form12);
        W().Show();
    }
};

TEST_F(StoodInLinksTest, EachLinkOpensItsPickerOnItsSlotAndFillsTheHolder) {
    const std::string name = "Эссенциальная [первичная] гипертензия";
    const std::vector<StoodInLink> links = {
        {"аб", 20, "TForm16", "TForm10", {"Edit87", "Memo52"}, {"I10", name}, "ToolButton159", 10},
        {"аб", 22, "TForm16", "TForm10", {"Edit89", "Memo54"}, {"I10", name}, "ToolButton159", 10},
        {"ав", 4, "TForm16", "TForm10", {"Edit64", "Memo39"}, {"I10", name}, "ToolButton159", 1},
        {"y", 7, "TForm16", "TForm65", {"Edit133", "Edit90"}, {"I10", name}, "ToolButton1", 1},
        {"y", 9, "TForm16", "TForm65", {"Edit134", "Edit91"}, {"I10", name}, "ToolButton1", 1},
        {"аб", 28, "TForm12", "TForm10", {"Edit90"}, {"Петрова Анна Сергеевна"}, "ToolButton159", 10},
        {"аб", 31, "TForm12", "TForm10", {"Edit93"}, {"Петрова Анна Сергеевна"}, "ToolButton159", 10},
        {"ав", 15, "TForm12", "TForm10", {"Edit65", "Edit70", "Edit71"}, {"Петрова", "Анна", "Сергеевна"},
         "ToolButton159", 5},
        {"аб", 6, "TForm19", "TForm10", {"Memo45"}, {"Анамнез заболевания "}, "ToolButton159", 1},
        {"аб", 26, "TForm19", "TForm10", {"Memo56"}, {"Анамнез заболевания "}, "ToolButton159", 10},
        {"ав", 14, "TForm19", "TForm10", {"Memo44"}, {"Анамнез заболевания "}, "ToolButton159", 1},
        {"y", 5, "TForm19", "TForm65", {"Memo73"}, {"Анамнез заболевания "}, "ToolButton1", 1},
        {"y", 19, "TForm19", "TForm65", {"Memo78"}, {"Анамнез заболевания "}, "ToolButton1", 2},
    };
    const std::string away = root.PathOf("help\\help_2.htm");
    for (const StoodInLink& l : links) {
        SCOPED_TRACE(std::string(l.code) + "^" + std::to_string(l.number) + "^");
        StandIn& holder = StandIn::Of(l.holder);
        std::vector<ui::TComponent*> fields;
        for (const char* f : l.fields)
            fields.push_back(std::string(f).rfind("Memo", 0) == 0 ? static_cast<ui::TComponent*>(&holder.Control<ui::TMemo>(f))
                                                                   : &holder.Control<ui::TEdit>(f));
        holder.Button(l.trigger);
        W().WebBrowser1.Navigate(away);
        StandIn::Log().clear();
        const std::string picker = l.picker;
        host.OnModal(l.picker, [picker](ui::TForm&) {
            if (picker == "TForm16") PickCode("I", "I10");
            if (picker == "TForm12") PickDoctor(0);
            if (picker == "TForm19") TypeTemplate("Анамнез   заболевания");
        });
        PerformCommand(l.code, l.number);
        for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(TextOf(*fields[i]), l.values[i]) << l.fields[i];
        Lines log = {std::string(l.holder) + "." + l.trigger};
        if (l.writer) log.push_back(l.writer);
        EXPECT_EQ(StandIn::Log(), log);
        EXPECT_EQ(Location(), EditUrl(l.anchor));
    }
    // The operation page opens the templates without their band.
    Form19->CoolBar4.Hide();
    host.OnModal("TForm19", [](ui::TForm&) { EXPECT_FALSE(Form19->CoolBar4.Visible()); });
    PerformCommand("y", 11);
    EXPECT_EQ(Form19->ComboBox1.Tag, 41);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// The coupon's popups are on screen when they open the picker: it fills
// them alone, and their own insert saves the coupon.
TEST_F(CouponTest, TheCouponsPopupsTakeTheirDiagnosesFromThePicker) {
    AddCoupon(1, 12);
    ShowCoupon(9, 0);
    const std::string name = "Эссенциальная [первичная] гипертензия";
    host.OnModal("TForm16", [](ui::TForm& f) {
        EXPECT_EQ(f.Tag, 10);
        PickCode("I", "I10");
    });
    host.OnModal("TForm39", [&name](ui::TForm&) {
        Form39->ToolButton4.UserClick();
        EXPECT_EQ(Form39->Edit119.Text(), "I10");
        EXPECT_EQ(Form39->Edit118.Text(), name);
        Form39->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^13^"));
    Lines record = Record(9, 0);
    EXPECT_NE(std::find(record.begin(), record.end(), name), record.end());
    EXPECT_NE(std::find(record.begin(), record.end(), "I10"), record.end());

    host.OnModal("TForm16", [](ui::TForm& f) {
        EXPECT_EQ(f.Tag, 11);
        PickCode("I", "I10");
    });
    host.OnModal("TForm40", [&name](ui::TForm&) {
        Form40->MaskEdit1.UserSetText("01.03.24");
        Form40->ToolButton6.UserClick();
        EXPECT_EQ(Form40->Edit12.Text() + " " + Form40->Edit11.Text(), "I10 " + name);
        Form40->ToolButtonAdd.UserClick();
        Form40->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Link("аж^15^"));
    record = Record(9, 0);
    EXPECT_NE(std::find_if(record.begin(), record.end(),
                           [&name](const std::string& l) { return l.find("I10&" + name + "&") != std::string::npos; }),
              record.end());
    EXPECT_NE(EditPageText().find(name), std::string::npos);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
