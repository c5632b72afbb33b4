// The regional outpatient coupon from the navigator to the files: added,
// every field filled through its link and popup, the record checked line by
// line, reloaded with the same choices; its injury kinds and its reason of
// an unfinished case keep what was saved.
#include "coupon_fixture.h"

#include "wardbook/documents/coupon_records.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/coupon_popups.h"
#include "wardbook/editors/coupon_table_editors.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/editors/identity_document_popup.h"
#include "wardbook/editors/one_line_popup.h"

namespace wstest {
namespace {

using namespace wardbook;

// Drives the regional coupon as a doctor would: a click on a link of the edit page opens a modal
// popup, a handler registered beforehand fills it, and the test then looks at the record, the page
// and the form. The helpers Choose, PickDate and Flagged cover the popups that several links
// share, while the others are scripted in place. The first test fills one coupon and compares its
// 47 stored lines by position, so the order of the expected lists is the record's own order. The
// second repeats a single field over its whole list of kinds.
class RegionalTalonFlowTest : public CouponTest {
protected:
    // TForm36 serves many fields, so its caption is what proves that the link opened the right
    // one. The handler has to be registered before Link, because the popup opens and closes inside
    // that call. The index counts from 0, and anchor is the place on the edit page expected
    // afterwards.
    void Choose(const std::string& href, const std::string& caption, int index, int anchor) {
        host.OnModal("TForm36", [=](ui::TForm& f) {
            EXPECT_EQ(f.Caption(), caption) << href;
            Form36->ComboBox1.UserSelect(index);
            Form36->ToolButton1.UserClick();
        });
        EXPECT_FALSE(Link(href)) << href;
        EXPECT_EQ(Location(), EditUrl(anchor)) << href;
    }
    // The month is fixed at March 2024 and only the day varies, so day 13 is stored as "13.03.24".
    void PickDate(const std::string& href, int day, int anchor) {
        host.OnModal("TForm29", [day](ui::TForm&) {
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, day));
            Form29->ToolButton2.UserClick();
        });
        EXPECT_FALSE(Link(href)) << href;
        EXPECT_EQ(Location(), EditUrl(anchor)) << href;
    }
    // A click toggles the box, so it is clicked only when its state differs from the wanted one;
    // an unconditional click would clear a flag already set. The kind is selected even with the
    // flag off, since the record keeps both values separately.
    void Flagged(const std::string& href, bool on, int index, int anchor) {
        host.OnModal("TForm44", [=](ui::TForm&) {
            if (Form44->CheckBox1.Checked() != on) Form44->CheckBox1.UserClick();
            Form44->ComboBox1.UserSelect(index);
            Form44->ToolButton1.UserClick();
        });
        EXPECT_FALSE(Link(href)) << href;
        EXPECT_EQ(Location(), EditUrl(anchor)) << href;
    }
    // Returns a copy of the rows, so a whole list can be compared with a literal in one check.
    Lines Items(const ui::TCustomListControl& l) { return l.Items().List().Items(); }
};

TEST_F(RegionalTalonFlowTest, AddFillEveryFieldReloadAndAddAnother) {
    AddCoupon(2, 12);
    Lines fresh(47);
    fresh[1] = "  .  .  ";
    fresh[2] = "Города";
    fresh[3] = "Ленинградская область";
    fresh[4] = "нет";
    fresh[6] = fresh[7] = fresh[30] = fresh[31] = fresh[35] = "  .  .  ";
    fresh[8] = "Паспорт";
    fresh[11] = "нет";
    fresh[12] = "устанновленна впервые";
    fresh[13] = "1";
    for (int i : {15, 17, 19, 21, 46}) fresh[i] = "0";
    fresh[16] = "промышленная";
    fresh[18] = fresh[20] = fresh[22] = "группа риска";
    fresh[23] = "лечебная диагностика";
    fresh[25] = "ОМС";
    fresh[32] = "законченный";
    fresh[33] = "излечение";
    fresh[39] = "да";
    EXPECT_EQ(Record(10, 0), fresh) << "no reason of an unfinished case is stored before one is chosen";
    ShowCoupon(10, 0);
    EXPECT_EQ(Regional().ComboBox17.ItemIndex(), -1);

    host.OnModal("TForm33", [](ui::TForm&) {
        Form33->Edit1.UserSetText("000457");
        Form33->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аз^1^"));
    PickDate("аз^2^", 13, -1);
    Choose("аз^3^", "Житель", 1, -1);
    // The anchor number stays below the link number: link 4 returns to 3, link 12 to 8, and links
    // from 16 on to 14. Links 2 and 3 expect -1.
    Choose("аз^4^", "Прикреплен к МУЗ", 1, 3);
    Choose("аз^5^", "Место работы", 1, 3);
    Choose("аз^6^", "Профессиональная вредность", 0, 3);

    // 7: the policy, its dates through the popup's own calendar buttons.
    host.OnModal("TForm42", [this](ui::TForm&) {
        Form42->Edit1.UserSetText("ЛО-12");
        // This calendar opens from within the policy popup, so its handler is registered inside
        // the outer one, just before the button that needs it. The second date gets its own
        // handler in the same way.
        host.OnModal("TForm29", [](ui::TForm&) {
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 1, 1));
            Form29->ToolButton2.UserClick();
        });
        Form42->ToolButton3.UserClick();
        host.OnModal("TForm29", [](ui::TForm&) {
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 12, 31));
            Form29->ToolButton2.UserClick();
        });
        Form42->ToolButton4.UserClick();
        // Checked before the popup is accepted, to show that the second calendar filled its own
        // field and left the first date alone.
        EXPECT_EQ(Form42->MaskEdit1.Text(), "01.01.24");
        Form42->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аз^7^"));
    EXPECT_EQ(Location(), EditUrl(5));

    host.OnModal("TForm34", [](ui::TForm&) {
        Form34->Edit102.UserSetText("4005");
        Form34->Edit103.UserSetText("123456");
        Form34->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аз^8^"));
    EXPECT_EQ(Location(), EditUrl(6));
    Choose("аз^9^", "Категория льготы", 13, 8);
    Choose("аз^10^", "Группа инвалидности", 1, 8);
    Choose("аз^11^", "Группа здоровья по допол. дисп.", 2, 8);

    // 12: one disease, its codes from the popup's code lists.
    host.OnModal("TForm43", [](ui::TForm&) {
        auto* t = Form43;
        t->Edit12.UserSetText("I10");
        t->Edit1.UserSetText("Гипертоническая болезнь");
        t->ComboBox1.UserSelect(1);
        t->ComboBox2.UserSelect(0);
        t->ComboBox3.UserSelect(2);
        t->ComboBox4.UserSelect(0);
        t->ComboBox5.UserSelect(3);
        t->ComboBox6.UserSelect(1);
        EXPECT_EQ(t->Edit6.Text(), "4");
        t->Edit8.UserSetText("открыт");
        t->Edit9.UserSetText("заболевание");
        // The row has to be added to the popup's table before the table is inserted into the
        // coupon.
        t->ToolButtonAdd.UserClick();
        t->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Link("аз^12^"));
    EXPECT_EQ(Location(), EditUrl(8));

    Flagged("аз^13^", true, 6, 12);  // the traffic injury outside work
    Flagged("аз^14^", true, 1, 13);
    Flagged("аз^15^", false, 1, 13);
    Flagged("аз^16^", true, 0, 14);
    Choose("аз^17^", "Повод обращения", 2, 14);

    host.OnModal("TForm45", [](ui::TForm&) {
        auto* t = Form45;
        // Both rows go through the same entry fields, so each is added before the next is typed.
        // They end up in one record line, fields parted by "&" and each row closed by "&@".
        for (const Lines& row : {Lines{"11.03.24", "Прием терапевта", "27", "1043"},
                                 Lines{"12.03.24", "ЭКГ", "31", "2001"}}) {
            t->MaskEdit1.UserSetText(row[0]);
            t->Edit12.UserSetText(row[1]);
            t->Edit11.UserSetText(row[2]);
            t->Edit1.UserSetText(row[3]);
            t->ToolButtonAdd.UserClick();
        }
        t->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Link("аз^18^"));
    EXPECT_EQ(Location(), EditUrl(14));
    Choose("аз^19^", "Вид оплаты", 1, 14);
    host.OnModal("TForm46", [](ui::TForm&) {
        Form46->Edit2.UserSetText("3");
        Form46->Edit3.UserSetText("2");
        Form46->Edit4.UserSetText("1");
        Form46->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аз^20^"));
    EXPECT_EQ(Location(), EditUrl(14));
    host.OnModal("TForm47", [](ui::TForm&) {
        auto* t = Form47;
        t->ComboBox12.UserSelect(2);
        t->MaskEdit4.UserSetText("10.03.24");
        t->ComboBox13.UserSelect(2);
        t->ToolButtonAdd.UserClick();
        t->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Link("аз^21^"));
    PickDate("аз^22^", 1, 14);
    PickDate("аз^23^", 4, 14);
    Choose("аз^24^", "Законченность случая", 1, 14);
    Choose("аз^25^", "Результат законченного случая", 1, 14);
    Choose("аз^26^", "Причина не законченности", 1, 14);
    PickDate("аз^27^", 14, 14);

    // 28: the doctor picker; the doctor is first added to the list through its editor.
    host.OnModal("TForm200", [](ui::TForm&) {
        Form200->Edit1.UserSetText("Смирнов");
        Form200->Edit2.UserSetText("Олег");
        Form200->Edit3.UserSetText("Ильич");
        Form200->ToolButton2.UserClick();
        Form200->ToolButton1.UserClick();
    });
    // Two popups are nested here: ToolButton4 of the picker opens the doctor editor, whose handler
    // is already waiting. The new doctor is expected at the end of the list, hence the double
    // click on Count() - 1.
    host.OnModal("TForm12", [](ui::TForm&) {
        EXPECT_EQ(Form12->ComboBox1.ItemIndex(), 7);
        Form12->ToolButton4.UserClick();
        Form12->ListBox1.UserDblClickItem(Form12->ListBox1.Count() - 1);
    });
    EXPECT_FALSE(Link("аз^28^"));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    const Lines filled = {
        "000457", "13.03.24", "Села", "Санкт-Петербург", "есть", "ЛО-12", "01.01.24", "31.12.24",
        "Паспорт", "4005", "123456", "ветеран труда", "подтверждена", "3",
        "I10&Гипертоническая болезнь&2&1&3&1&4&2&открыт&заболевание&@",
        "1", "транспортная ", "1", "злоупотребление", "0", "злоупотребление", "1", "группа риска",
        "диспансерное наблюдение",
        "11.03.24&Прием терапевта&27&1043&@12.03.24&ЭКГ&31&2001&@", "бюджет", "3", "2", "1",
        "ревакцинация&10.03.24&грипп&@", "01.03.24", "04.03.24", "не законченный", "улучшение",
        "переезд", "14.03.24", "Смирнов", "Олег", "Ильич", "нет",
        "", "", "", "", "", "", "0"};
    const Lines record = Record(10, 0);
    // An assertion, because the loop indexes both lists by the size of the expected one; a shorter
    // record would be read past its end.
    ASSERT_EQ(record.size(), filled.size());
    for (size_t i = 0; i < filled.size(); ++i) EXPECT_EQ(record[i], filled[i]) << "line " << i;

    const std::string edit = EditPageText();
    // The page numbers these fields one higher than their links: link 13 is printed as "14. Вид
    // травмы" and link 15 as "16. Курение".
    for (const char* shown : {"ТАЛОН АМБУЛАТОРНОГО ПАЦИЕНТА № 000457", "от 13.03.24",
                              "14. Вид травмы транспортная не связанная с производством",
                              "16. Курение нет", "Группа II подтверждена", "ЭКГ", "ревакцинация",
                              "Врач Смирнов Олег Ильич"})
        EXPECT_TRUE(Has(edit, shown)) << shown << "\n" << edit;

    // Reloaded from the tree: the same choices.
    ShowCoupon(10, 0);
    // The record stores most choices as text, so loading has to find the item again; comparing
    // indexes catches a text that no longer matches its item.
    const std::vector<std::pair<ui::TComboBox*, int>> choices = {
        {&Regional().ComboBox16, 1}, {&Regional().ComboBox1000, 1}, {&Regional().ComboBox2, 0},
        {&Regional().ComboBox100, 0}, {&Regional().ComboBox4, 13}, {&Regional().ComboBox5, 1},
        {&Regional().ComboBox18, 2}, {&Regional().ComboBox10, 6}, {&Regional().ComboBox7, 1},
        {&Regional().ComboBox8, 1}, {&Regional().ComboBox9, 0}, {&Regional().ComboBox11, 2},
        {&Regional().ComboBox6, 1}, {&Regional().ComboBox14, 1}, {&Regional().ComboBox15, 1},
        {&Regional().ComboBox17, 1}, {&Regional().ComboBox3, 1}};
    for (const auto& [combo, index] : choices) EXPECT_EQ(combo->ItemIndex(), index) << combo->Name;
    EXPECT_EQ(Items(Regional().CheckListBox1), (Lines{"1", "2"})) << "the regional rows count from 1";
    EXPECT_EQ(Items(Regional().ListBox6), (Lines{"27", "31"}));
    // Saving the reloaded form untouched must give the same 47 lines, which shows that loading
    // loses nothing the save needs.
    Regional().ToolButton2.Click();
    EXPECT_EQ(Record(10, 0), filled);

    // Another coupon carries the doctor and the choices, the rest empty.
    AddCoupon(2, 15);
    const Lines second = Record(10, 1);
    ASSERT_EQ(second.size(), 47u);
    for (int i : {2, 3, 4, 8, 11, 12, 13, 16, 18, 20, 22, 23, 25, 32, 33, 34, 36, 37, 38, 39})
        EXPECT_EQ(second[i], filled[i]) << "line " << i;
    for (int i : {0, 5, 9, 10, 14, 24, 26, 27, 28, 29}) EXPECT_EQ(second[i], "") << "line " << i;
    for (int i : {1, 6, 7, 30, 31, 35}) EXPECT_EQ(second[i], "  .  .  ") << "line " << i;
    for (int i : {15, 17, 19, 21}) EXPECT_EQ(second[i], "0") << "line " << i;
}

TEST_F(RegionalTalonFlowTest, EveryInjuryKindReloadsAsTheItemItWasSavedFrom) {
    AddCoupon(2, 12);
    ShowCoupon(10, 0);
    const Lines& kinds = InjuryKinds().Items();
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        SCOPED_TRACE("kind " + std::to_string(i));
        Flagged("аз^13^", true, i, 12);
        EXPECT_EQ(Record(10, 0)[16], kinds[static_cast<size_t>(i)]);
        // Clears the selection first, so that a load which fails to find the saved text shows -1
        // and does not pass on the index left by the previous step.
        Regional().ComboBox10.SetItemIndex(-1);
        ShowCoupon(10, 0);
        EXPECT_EQ(Regional().ComboBox10.ItemIndex(), i);
        // The first four items are injuries at work and the rest are not; index 3 is still
        // "производственная", index 4 already "не связанная с производством".
        const std::string kind = i < 4 ? "производственная" : "не связанная с производством";
        const std::string page = root.ReadFile("Base\\sh_all\\tmp_1.htm");
        EXPECT_TRUE(Has(page, kinds[static_cast<size_t>(i)] + "\r\n<br>" + kind + "\r\n")) << page;
    }
    // Without the flag the page says "нет" and no kind.
    Flagged("аз^13^", false, 4, 12);
    // The page is read again because the last change rewrote it. A kind is still selected in the
    // popup, so its absence here must come from the flag.
    const std::string page = root.ReadFile("Base\\sh_all\\tmp_1.htm");
    EXPECT_FALSE(Has(page, "бытовая"));
    EXPECT_TRUE(Has(EditPageText(), "14. Вид травмы нет"));
}

}  // namespace
}  // namespace wstest
