// The demonstration form carries every kind of control and works through
// the headless host like a program's form.
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/headless_host.h"
#include "tests/demo_form/demo_form.h"

namespace {

void CollectKinds(const ui::TWinControl& c, std::set<ui::ControlKind>& kinds) {
    for (const ui::TControl* child : c.Controls()) {
        kinds.insert(child->Kind());
        if (auto* w = dynamic_cast<const ui::TWinControl*>(child)) CollectKinds(*w, kinds);
    }
}

TEST(UiDemoForm, HasEveryKindOfControlAndItsHandlersWork) {
    ui::HeadlessHost host;
    ui::Application->CreateForm(demo::FormDemo);
    demo::TFormDemo& f = *demo::FormDemo;

    std::set<ui::ControlKind> kinds{ui::ControlKind::Form};
    CollectKinds(f, kinds);
    for (int k = 0; k <= static_cast<int>(ui::ControlKind::WebBrowser); ++k)
        EXPECT_TRUE(kinds.count(static_cast<ui::ControlKind>(k))) << ui::KindName(static_cast<ui::ControlKind>(k));

    f.Button1.UserClick();
    EXPECT_EQ(host.LastMessage(), "Введите фамилию");
    f.Edit1.UserSetText("Иванов");
    f.Button1.UserClick();  // the date box is empty: the conversion error is shown
    EXPECT_EQ(host.Errors(), std::vector<std::string>{"'  .  .  ' is not a valid date"});
    f.MaskEdit1.UserSetText("01.02.07");
    f.Button1.UserClick();
    EXPECT_EQ(f.StatusBar1.Panels(0).Text(), "Иванов 01.02.07");

    f.CheckListBox1.UserToggle(0);
    f.CheckListBox1.UserToggle(2);
    EXPECT_EQ(f.StatusBar1.Panels(1).Text(), "Отмечено: 2");
    f.ToolButton1.UserClick();
    EXPECT_EQ(f.ProgressBar1.Position(), 10);
    f.TreeView1.UserClickNode(f.TreeView1.FindPath({"Справка"}));
    EXPECT_EQ(f.StatusBar1.Panels(0).Text(), "Справка");
    ui::Application->FreeForms();
    EXPECT_EQ(demo::FormDemo, nullptr);
}

}  // namespace
