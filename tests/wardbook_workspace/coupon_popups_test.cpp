// The coupons' popups on their own: the pickers their buttons open reach the
// picker forms with their slots, a slot a popup does not know writes
// nothing, and the table editors' own rules (code lists, the immunization's
// one required input).
#include "workspace_fixture.h"

#include "wardbook/documents/regional_talon_form.h"
#include "wardbook/documents/talon_form.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/coupon_popups.h"
#include "wardbook/editors/coupon_table_editors.h"

namespace wstest {
namespace {

using namespace wardbook;

class CouponPopupsTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        auto& app = *ui::Application;
        app.CreateForm(Form4);
        app.CreateForm(Form29);
        app.CreateForm(Form24);
        app.CreateForm(Form25);
        app.CreateForm(Form37);
        app.CreateForm(Form38);
        app.CreateForm(Form39);
        app.CreateForm(Form40);
        app.CreateForm(Form43);
        app.CreateForm(Form44);
        app.CreateForm(Form47);
    }
    // A picker stood in for: its slot carriers, and its showing logged with them.
    void StandInPickers() {
        StandIn& diagnoses = StandIn::Of("TForm16");
        ui::TComboBox& groups = diagnoses.Control<ui::TComboBox>("ComboBox1");
        for (int i = 0; i < 21; ++i) groups.Items().Add("поле " + std::to_string(i));
        diagnoses.Action("ActCaptionForm");
        ui::TComboBox& roles = StandIn::Of("TForm12").Control<ui::TComboBox>("ComboBox1");
        for (int i = 0; i < 14; ++i) roles.Items().Add("роль " + std::to_string(i));
        host.OnEveryModal("TForm16", [&diagnoses, &groups](ui::TForm&) {
            StandIn::Log().push_back("TForm16 tag " + std::to_string(diagnoses.Tag) + " group " +
                                     std::to_string(groups.ItemIndex()));
        });
        host.OnEveryModal("TForm12", [&roles](ui::TForm&) {
            StandIn::Log().push_back("TForm12 role " + std::to_string(roles.ItemIndex()));
        });
    }
};

TEST_F(CouponPopupsTest, PickerButtonsOpenTheirPickersOnTheirSlots) {
    // Before the pickers exist their buttons open nothing.
    Form38->ToolButton254.UserClick();
    Form39->ToolButton4.UserClick();
    EXPECT_TRUE(host.ModalForms().empty());

    StandInPickers();
    Form38->ToolButton254.UserClick();
    Form39->ToolButton4.UserClick();
    Form40->ToolButton6.UserClick();
    Form43->ToolButton4.UserClick();
    EXPECT_EQ(StandIn::Log(), (Lines{"TForm12 role 6", "TForm16.ActCaptionForm", "TForm16 tag 10 group 10",
                                     "TForm16.ActCaptionForm", "TForm16 tag 11 group 11",
                                     "TForm16.ActCaptionForm", "TForm16 tag 12 group 12"}));

    // The calendar buttons fill their own editor's date and save nothing.
    host.OnEveryModal("TForm29", [](ui::TForm&) {
        Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 2, 5));
        Form29->ToolButton2.UserClick();
    });
    Form40->ToolButton21.UserClick();
    Form47->ToolButton21.UserClick();
    EXPECT_EQ(Form40->MaskEdit1.Text(), "05.02.24");
    EXPECT_EQ(Form47->MaskEdit4.Text(), "05.02.24");
    EXPECT_EQ(W().WebBrowser1.LocationURL(), "");
}

TEST_F(CouponPopupsTest, SlotsOutsideTheTablesWriteNothingAndTheSpecialistSlotNoCheck) {
    Form24->Edit1.SetText("прежний");
    Form37->ComboBox1.Tag = 2;
    Form37->Edit1.SetText("новый");
    host.OnModal("TForm37", [](ui::TForm&) { Form37->ToolButton1.UserClick(); });
    Form37->ShowModal();
    EXPECT_EQ(Form24->Edit1.Text(), "прежний");
    EXPECT_FALSE(Form37->Visible());

    Form44->Tag = 4;
    Form44->CheckBox1.SetChecked(true);
    host.OnModal("TForm44", [](ui::TForm&) { Form44->ToolButton1.UserClick(); });
    Form44->ShowModal();
    for (ui::TCheckBox* c : {&Form25->CheckBox5, &Form25->CheckBox1, &Form25->CheckBox2, &Form25->CheckBox3})
        EXPECT_FALSE(c->Checked()) << c->Name;

    // The specialist's slot leaves the nurse's check alone, even ticked here.
    Form38->Tag = 0;
    Form38->CheckBox1.SetChecked(true);
    Form38->Edit59.SetText("Петров");
    host.OnModal("TForm38", [](ui::TForm&) { Form38->ToolButton1.UserClick(); });
    Form38->ShowModal();
    EXPECT_EQ(Form24->Edit59.Text(), "Петров");
    EXPECT_FALSE(Form24->CheckBox1.Checked());
    EXPECT_EQ(Form24->Edit2.Text(), "");

    // The concomitant slot writes its check whatever the injury's.
    Form24->CheckBox5.SetChecked(true);
    Form39->Tag = 1;
    Form39->CheckBox4.SetChecked(true);
    Form39->CheckBox5.SetChecked(false);
    host.OnModal("TForm39", [](ui::TForm&) { Form39->ToolButton1.UserClick(); });
    Form39->ShowModal();
    EXPECT_TRUE(Form24->CheckBox4.Checked());
    EXPECT_TRUE(Form24->CheckBox5.Checked());
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(CouponPopupsTest, DiseaseCodesComeFromTheirListsAndUpdateKeepsTheColumns) {
    auto* t = Form43;
    EXPECT_EQ(t->ComboBox5.Items().List().Items(), (Lines{"1", "2", "3", "4"}));
    EXPECT_EQ(t->ComboBox6.Items().List().Items(), (Lines{"1", "2"}));
    EXPECT_EQ(t->ComboBox1.Text(), "1");
    t->ComboBox3.UserSelect(2);
    EXPECT_EQ(t->Edit4.Text(), "3");

    t->Edit12.UserSetText("I10");
    t->ToolButtonAdd.UserClick();
    EXPECT_EQ(host.LastMessage(), "Заполните поля");
    EXPECT_EQ(t->RowCount(), 0);
    for (ui::TEdit* e : {&t->Edit1, &t->Edit2, &t->Edit3, &t->Edit5, &t->Edit6, &t->Edit7, &t->Edit8, &t->Edit9})
        e->SetText("x");
    t->ToolButtonAdd.UserClick();
    t->Edit12.UserSetText("I11");
    t->Edit1.UserSetText("Гипертензия");
    t->ToolButtonUpdate.UserClick();
    EXPECT_EQ(t->ListBox8.Items().List().Items(), Lines{"I11"});
    EXPECT_EQ(t->ListBox9.Items().List().Items(), Lines{"Гипертензия"});
}

TEST_F(CouponPopupsTest, ImmunizationAsksOnlyForTheDateAndClearsOnlyIt) {
    auto* t = Form47;
    EXPECT_EQ(t->ComboBox13.Count(), 7);
    t->ComboBox12.UserSelect(1);
    t->ToolButtonAdd.UserClick();  // the untouched date is a value too
    EXPECT_EQ(t->ListBox1000.Items().List().Items(), Lines{"  .  .  "});
    EXPECT_EQ(t->ListBox4.Items().List().Items(), Lines{"II вакцинация"});
    EXPECT_TRUE(host.Messages().empty());
    t->MaskEdit4.UserSetText("10.03.24");
    t->ToolButtonCheckAll.UserClick();
    t->ToolButtonDelete.UserClick();
    EXPECT_EQ(t->RowCount(), 0);
    EXPECT_EQ(t->MaskEdit4.Text(), "  .  .  ");
    EXPECT_EQ(t->ComboBox12.Text(), "II вакцинация");
}

}  // namespace
}  // namespace wstest
