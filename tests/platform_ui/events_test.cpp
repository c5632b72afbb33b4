// What setting a property from code fires, what Click and Execute run, and
// what the user's actions fire.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

class TFormEvents : public ui::TForm {
public:
    TFormEvents() : TForm("TFormEvents") {
        for (const char* s : {"a", "b", "c"}) {
            ComboBox1.Items().Add(s);
            ListBox1.Items().Add(s);
            CheckListBox1.Items().Add(s);
            RadioGroup1.Items().Add(s);
        }
        Node = TreeView1.Items().Add(nullptr, "root");
        auto count = [this](const std::string& what) { return [this, what] { log.push_back(what); }; };
        Edit1.OnChange = count("Edit1.OnChange");
        Edit1.OnKeyUp = [this](int key) { log.push_back("Edit1.OnKeyUp " + std::string(1, char(key))); };
        MaskEdit1.OnChange = count("MaskEdit1.OnChange");
        Memo1.OnChange = count("Memo1.OnChange");
        ComboBox1.OnChange = count("ComboBox1.OnChange");
        ComboBox1.OnClick = count("ComboBox1.OnClick");
        ListBox1.OnClick = count("ListBox1.OnClick");
        CheckListBox1.OnClick = count("CheckListBox1.OnClick");
        CheckListBox1.OnClickCheck = count("CheckListBox1.OnClickCheck");
        CheckBox1.OnClick = count("CheckBox1.OnClick");
        RadioButton1.OnClick = count("RadioButton1.OnClick");
        RadioGroup1.OnClick = count("RadioGroup1.OnClick");
        TreeView1.OnClick = count("TreeView1.OnClick");
        PageControl1.OnChange = count("PageControl1.OnChange");
        MonthCalendar1.OnClick = count("MonthCalendar1.OnClick");
    }
    std::vector<std::string> log;
    ui::TTreeNode* Node;
    ui::TEdit Edit1{this, "Edit1"};
    ui::TMaskEdit MaskEdit1{this, "MaskEdit1", "!99/99/00;1;_"};
    ui::TMemo Memo1{this, "Memo1"};
    ui::TComboBox ComboBox1{this, "ComboBox1"};
    ui::TListBox ListBox1{this, "ListBox1"};
    ui::TCheckListBox CheckListBox1{this, "CheckListBox1"};
    ui::TCheckBox CheckBox1{this, "CheckBox1", "c"};
    ui::TRadioButton RadioButton1{this, "RadioButton1", "r"};
    ui::TRadioGroup RadioGroup1{this, "RadioGroup1", "g"};
    ui::TTreeView TreeView1{this, "TreeView1"};
    ui::TPageControl PageControl1{this, "PageControl1"};
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "1"};
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "2"};
    ui::TMonthCalendar MonthCalendar1{this, "MonthCalendar1"};
};

using Log = std::vector<std::string>;

TEST(UiPropertySets, OnlyTextOfEditsAndMemosFiresTheirChange) {
    ui::HeadlessHost host;
    struct Case {
        const char* what;
        std::function<void(TFormEvents&)> set;
        Log fired;
    };
    const std::vector<Case> cases = {
        {"edit text", [](TFormEvents& f) { f.Edit1.SetText("x"); }, {"Edit1.OnChange"}},
        {"mask edit text", [](TFormEvents& f) { f.MaskEdit1.SetText("01.02.07"); }, {"MaskEdit1.OnChange"}},
        {"memo text", [](TFormEvents& f) { f.Memo1.SetText("a\r\nb"); }, {"Memo1.OnChange"}},
        {"memo line added", [](TFormEvents& f) { f.Memo1.Lines().Add("a"); }, {"Memo1.OnChange"}},
        // The class library set a text only when it differed from the one shown.
        {"edit text set twice", [](TFormEvents& f) { f.Edit1.SetText("x"); f.Edit1.SetText("x"); },
         {"Edit1.OnChange"}},
        {"empty mask edit emptied", [](TFormEvents& f) { f.MaskEdit1.SetText(""); }, {}},
        {"mask edit given its own date", [](TFormEvents& f) { f.MaskEdit1.SetText("01.02.07"); f.MaskEdit1.SetText("01.02.07"); },
         {"MaskEdit1.OnChange"}},
        {"memo text set twice", [](TFormEvents& f) { f.Memo1.SetText("a\r\nb"); f.Memo1.SetText("a\nb"); },
         {"Memo1.OnChange"}},
        {"combo item index", [](TFormEvents& f) { f.ComboBox1.SetItemIndex(1); }, {}},
        {"combo text", [](TFormEvents& f) { f.ComboBox1.SetText("c"); }, {}},
        {"list item index", [](TFormEvents& f) { f.ListBox1.SetItemIndex(2); }, {}},
        {"check mark", [](TFormEvents& f) { f.CheckListBox1.SetChecked(0, true); }, {}},
        {"check box", [](TFormEvents& f) { f.CheckBox1.SetChecked(true); }, {}},
        {"radio button", [](TFormEvents& f) { f.RadioButton1.SetChecked(true); }, {}},
        {"radio group", [](TFormEvents& f) { f.RadioGroup1.SetItemIndex(1); }, {}},
        {"tree selection", [](TFormEvents& f) { f.TreeView1.SetSelected(f.Node); }, {}},
        {"active page", [](TFormEvents& f) { f.PageControl1.SetActivePageIndex(1); }, {}},
        {"calendar date", [](TFormEvents& f) { f.MonthCalendar1.SetDate(39000); }, {}},
    };
    for (const Case& c : cases) {
        TFormEvents f;
        c.set(f);
        EXPECT_EQ(f.log, c.fired) << c.what;
    }
}

TEST(UiPropertySets, UserActionsFireWhatTheRealControlFired) {
    ui::HeadlessHost host;
    struct Case {
        const char* what;
        std::function<void(TFormEvents&)> act;
        Log fired;
    };
    const std::vector<Case> cases = {
        {"check box click", [](TFormEvents& f) { f.CheckBox1.UserClick(); }, {"CheckBox1.OnClick"}},
        {"combo pick", [](TFormEvents& f) { f.ComboBox1.UserSelect(2); },
         {"ComboBox1.OnClick", "ComboBox1.OnChange"}},
        {"combo typing", [](TFormEvents& f) { f.ComboBox1.UserSetText("b"); }, {"ComboBox1.OnChange"}},
        {"check mark toggle", [](TFormEvents& f) { f.CheckListBox1.UserToggle(1); },
         {"CheckListBox1.OnClickCheck"}},
        {"check list row click", [](TFormEvents& f) { f.CheckListBox1.UserClickItem(1); },
         {"CheckListBox1.OnClick"}},
        {"radio group pick", [](TFormEvents& f) { f.RadioGroup1.UserSelect(2); }, {"RadioGroup1.OnClick"}},
        {"tab change", [](TFormEvents& f) { f.PageControl1.UserSelectPage(1); }, {"PageControl1.OnChange"}},
        {"click on the tab shown", [](TFormEvents& f) { f.PageControl1.UserSelectPage(0); }, {}},
        {"day click", [](TFormEvents& f) { f.MonthCalendar1.UserSelectDate(39001); },
         {"MonthCalendar1.OnClick"}},
        {"typing two letters", [](TFormEvents& f) { f.Edit1.UserType("ab"); },
         {"Edit1.OnChange", "Edit1.OnKeyUp A", "Edit1.OnChange", "Edit1.OnKeyUp B"}},
    };
    for (const Case& c : cases) {
        TFormEvents f;
        c.act(f);
        EXPECT_EQ(f.log, c.fired) << c.what;
    }
    TFormEvents f;
    f.CheckBox1.UserClick();
    EXPECT_TRUE(f.CheckBox1.Checked());
    f.ComboBox1.UserSetText("B");
    EXPECT_EQ(f.ComboBox1.ItemIndex(), 1);  // the typed text matches an item
    f.Edit1.UserType("ab");
    EXPECT_EQ(f.Edit1.Text(), "ab");
}

TEST(UiPropertySets, UserCannotReachDisabledOrHiddenControls) {
    ui::HeadlessHost host;
    TFormEvents f;
    f.CheckBox1.SetEnabled(false);
    EXPECT_FALSE(f.CheckBox1.UserClick());
    f.TabSheet2.Hide();
    ui::TButton inner{f.TabSheet2, "Inner", "x"};
    int clicks = 0;
    inner.OnClick = [&] { ++clicks; };
    EXPECT_FALSE(inner.UserClick());
    f.TabSheet2.Show();
    EXPECT_TRUE(inner.UserClick());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(f.log.empty());
    EXPECT_FALSE(f.CheckBox1.Checked());
}

class TFormButtons : public ui::TForm {
public:
    TFormButtons() : TForm("TFormButtons") {
        Act1.OnExecute = [this] { log.push_back("Act1"); };
        ToolButton2.OnClick = [this] { log.push_back("ToolButton2.OnClick"); };
        Button1.OnClick = [this] { log.push_back("Button1"); };
    }
    std::vector<std::string> log;
    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction Act1{ActionList1, "Act1", "Записать"};
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", Act1};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", Act1};
    ui::TButton Button1{this, "Button1", "OK"};
};

TEST(UiClicks, ButtonsRunTheirHandlerAndToolButtonsTheirAction) {
    TFormButtons f;
    f.ToolButton1.Click();  // no handler of its own: the action
    f.ToolButton2.Click();  // its own handler wins over the action
    f.Act1.Execute();
    f.Button1.Click();
    EXPECT_EQ(f.log, (Log{"Act1", "ToolButton2.OnClick", "Act1", "Button1"}));
    EXPECT_EQ(f.ToolButton1.Caption(), "Записать");

    f.log.clear();
    f.Act1.SetEnabled(false);
    EXPECT_FALSE(f.ToolButton1.Enabled());
    EXPECT_FALSE(f.Act1.Execute());
    f.ToolButton1.Click();
    EXPECT_TRUE(f.log.empty());

    f.Button1.ModalResult = ui::mrOk;
    f.Button1.Click();
    EXPECT_EQ(f.ModalResult, ui::mrOk);
}

// Two grouped check buttons of a tool bar ("one of them or none down"), a
// group that always keeps one down, and grouped speed buttons.
class TFormCheckButtons : public ui::TForm {
public:
    TFormCheckButtons() : TForm("TFormCheckButtons") {
        for (ui::TToolButton* b : {&ToolButton4, &ToolButton5, &ToolButton7, &ToolButton8}) {
            b->SetStyle(ui::tbsCheck);
            b->Grouped = true;
            b->OnClick = [this, b] { log.push_back(b->Name + (b->Down() ? " down" : " up")); };
        }
        ToolButton4.AllowAllUp = ToolButton5.AllowAllUp = true;
        ToolButton9.SetStyle(ui::tbsCheck);
        for (ui::TSpeedButton* b : {&SpeedButton1, &SpeedButton2}) b->GroupIndex = 1;
    }
    std::vector<std::string> log;
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Диагностика"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Назначение"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", ui::tbsSeparator};
    ui::TToolButton ToolButton7{ToolBar1, "ToolButton7", "А"};
    ui::TToolButton ToolButton8{ToolBar1, "ToolButton8", "Б"};
    ui::TToolButton ToolButton9{ToolBar1, "ToolButton9", "Сам по себе"};
    ui::TSpeedButton SpeedButton1{this, "SpeedButton1", "1"};
    ui::TSpeedButton SpeedButton2{this, "SpeedButton2", "2"};
    ui::TSpeedButton SpeedButton3{this, "SpeedButton3", "3"};
};

TEST(UiClicks, CheckButtonsGoDownBeforeTheirClickAndKeepTheirGroupExclusive) {
    ui::HeadlessHost host;
    TFormCheckButtons f;
    auto downs = [&f] {
        std::string s;
        for (ui::TToolButton* b : {&f.ToolButton4, &f.ToolButton5, &f.ToolButton7, &f.ToolButton8, &f.ToolButton9})
            s += b->Down() ? '1' : '0';
        return s;
    };
    f.ToolButton4.UserClick();
    EXPECT_EQ(downs(), "10000");
    f.ToolButton5.UserClick();
    EXPECT_EQ(downs(), "01000");
    f.ToolButton5.UserClick();  // this group may have none down
    EXPECT_EQ(downs(), "00000");
    EXPECT_EQ(f.log, (Log{"ToolButton4 down", "ToolButton5 down", "ToolButton5 up"}));

    f.ToolButton7.UserClick();  // the separator ends the first group
    f.ToolButton4.UserClick();
    EXPECT_EQ(downs(), "10100");
    f.ToolButton7.UserClick();  // without AllowAllUp the one down stays down
    EXPECT_EQ(downs(), "10100");
    f.ToolButton8.SetDown(true);  // from code too, the group stays exclusive
    EXPECT_EQ(downs(), "10010");
    f.ToolButton9.UserClick();
    f.ToolButton9.UserClick();
    f.ToolButton9.UserClick();
    EXPECT_EQ(downs(), "10011");
    f.ToolButton4.Click();  // a click from code changes no state
    EXPECT_EQ(downs(), "10011");

    f.SpeedButton1.UserClick();
    f.SpeedButton2.UserClick();
    f.SpeedButton2.UserClick();
    f.SpeedButton3.UserClick();  // not grouped: never stays down
    EXPECT_FALSE(f.SpeedButton1.Down());
    EXPECT_TRUE(f.SpeedButton2.Down());
    EXPECT_FALSE(f.SpeedButton3.Down());
}

}  // namespace
