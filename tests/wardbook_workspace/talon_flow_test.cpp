// The outpatient coupon 025-12/у from the navigator to the files: added,
// every field filled through its link and popup, the record checked line by
// line, reloaded with the same choices, and deleted again.
#include "coupon_fixture.h"

#include "platform/files/files.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/coupon_popups.h"
#include "wardbook/editors/coupon_table_editors.h"
#include "wardbook/editors/identity_document_popup.h"
#include "wardbook/editors/one_line_popup.h"

namespace wstest {
namespace {

using namespace wardbook;

class TalonFlowTest : public CouponTest {
protected:
    // A choice link through the one-choice popup: its caption and items are
    // the holder's, the item at index is picked.
    void Choose(const std::string& href, const std::string& caption, int index) {
        host.OnModal("TForm36", [=](ui::TForm& f) {
            EXPECT_EQ(f.Caption(), caption) << href;
            Form36->ComboBox1.UserSelect(index);
            Form36->ToolButton1.UserClick();
        });
        EXPECT_FALSE(Link(href)) << href;
    }
    Lines Items(const ui::TCustomListControl& l) { return l.Items().List().Items(); }
};

TEST_F(TalonFlowTest, AddFillEveryFieldReloadAndDelete) {
    AddCoupon(1, 12);
    EXPECT_EQ(root.ReadLines(EntryDir(9, 0) + "\\date.txt"), Lines{"12.03.24"});
    // A new coupon: the cleared fields and the choices the holder starts with.
    Lines fresh(49);
    fresh[1] = "Паспорт";
    fresh[4] = "работающий";
    fresh[6] = "I гр";
    for (int i : {11, 25, 27, 48}) fresh[i] = "0";
    fresh[16] = "ОМС";
    fresh[17] = "поликлиника";
    fresh[18] = "заболевание";
    fresh[19] = "выздоровление";
    fresh[23] = fresh[31] = "острое";
    fresh[24] = fresh[32] = "состоит";
    fresh[26] = "промышленная";
    fresh[34] = "открыт";
    fresh[35] = "заболевание";
    fresh[36] = "Мужской";
    fresh[39] = "Города";
    fresh[40] = "  .  .  ";
    EXPECT_EQ(Record(9, 0), fresh);

    ShowCoupon(9, 0);
    EXPECT_TRUE(Has(web::PageReader(W().WebBrowser1).Text(), "ТАЛОН АМБУЛАТОРНОГО ПАЦИЕНТА"));

    // 1: the date, through the calendar; 2: the patient code.
    host.OnModal("TForm29", [](ui::TForm&) {
        Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 14));
        Form29->ToolButton2.UserClick();
    });
    EXPECT_FALSE(Link("аж^1^"));
    EXPECT_EQ(Location(), EditUrl(-1));
    host.OnModal("TForm33", [](ui::TForm&) {
        Form33->Edit1.UserSetText("П-000123");
        Form33->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^2^"));

    // 3: the identity document, shown from the record as saved.
    Talon().Edit102.SetText("не сохранено");
    host.OnModal("TForm34", [](ui::TForm&) {
        EXPECT_EQ(Form34->Edit102.Text(), "");
        EXPECT_EQ(Form34->ComboBox100.Text(), "Паспорт");
        Form34->ComboBox100.UserSelect(2);
        Form34->Edit102.UserSetText("II-АК");
        Form34->Edit103.UserSetText("654321");
        Form34->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^3^"));
    EXPECT_EQ(Location(), EditUrl(-1));

    Choose("аж^4^", "Житель", 1);
    // 5: the social status and its code.
    host.OnModal("TForm37", [this](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Социальный статус");
        EXPECT_EQ(Items(Form37->ComboBox1), Items(Talon().ComboBox2));
        EXPECT_EQ(Form37->ComboBox1.ItemIndex(), 4);
        EXPECT_EQ(Form37->Label1.Caption(), "Код");
        Form37->ComboBox1.UserSelect(6);
        Form37->Edit1.UserSetText("7");
        Form37->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^5^"));
    Choose("аж^6^", "Инвалидность", 1);

    // 7 and 8: the specialist, then the nurse with her check.
    host.OnModal("TForm38", [](ui::TForm&) {
        EXPECT_FALSE(Form38->CheckBox1.Visible());
        Form38->Edit59.UserSetText("Петров");
        Form38->Edit60.UserSetText("Петр");
        Form38->Edit61.UserSetText("Петрович");
        Form38->Edit3.UserSetText("1234");
        Form38->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^7^"));
    host.OnModal("TForm38", [](ui::TForm&) {
        EXPECT_TRUE(Form38->CheckBox1.Visible());
        EXPECT_FALSE(Form38->CheckBox1.Checked());
        EXPECT_EQ(Form38->Edit59.Text(), "");
        Form38->CheckBox1.UserClick();
        Form38->Edit59.UserSetText("Сидорова");
        Form38->Edit60.UserSetText("Анна");
        Form38->Edit61.UserSetText("Ивановна");
        Form38->Edit3.UserSetText("5678");
        Form38->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^8^"));

    // 9 to 12: payment, place, purpose and result; the payment shows its
    // five items with the stored one chosen.
    host.OnModal("TForm36", [](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Вид оплаты");
        EXPECT_EQ(Form36->ComboBox1.Items().List().Items(),
                  (Lines{"ОМС", "бюджет", "платные услуги", "ДМС", "другое"}));
        EXPECT_EQ(Form36->ComboBox1.ItemIndex(), 0);
        Form36->ComboBox1.UserSelect(3);
        Form36->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^9^"));
    EXPECT_EQ(Location(), EditUrl(7));
    Choose("аж^10^", "Место обслуживания", 1);
    Choose("аж^11^", "Цель посещения", 2);
    Choose("аж^12^", "Результат посещения", 2);

    // 13: the main diagnosis with its injury; 14: the concomitant one.
    host.OnModal("TForm39", [](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Диагноз основного заболевания");
        EXPECT_FALSE(Form39->CheckBox4.Visible());
        EXPECT_TRUE(Form39->GroupBox13.Visible());
        EXPECT_EQ(Form39->ComboBox10.Count(), 12);
        Form39->Edit118.UserSetText("Гипертоническая болезнь");
        Form39->Edit119.UserSetText("I10");
        Form39->Edit7.UserSetText("B01.047.01");
        Form39->ComboBox8.UserSelect(2);
        Form39->ComboBox9.UserSelect(1);
        Form39->CheckBox5.UserClick();
        Form39->ComboBox10.UserSelect(6);  // "транспортная" outside work
        Form39->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^13^"));
    EXPECT_EQ(Location(), EditUrl(7));
    host.OnModal("TForm39", [](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Диагноз сопутствующего заболевания");
        EXPECT_TRUE(Form39->CheckBox4.Visible());
        EXPECT_FALSE(Form39->GroupBox13.Visible());
        EXPECT_EQ(Form39->Edit118.Text(), "");
        Form39->CheckBox4.UserClick();
        Form39->CheckBox5.SetChecked(false);  // hidden: never written by this slot
        Form39->Edit118.UserSetText("Сахарный диабет");
        Form39->Edit119.UserSetText("E11");
        Form39->Edit7.UserSetText("B01.047.02");
        Form39->ComboBox8.UserSelect(3);
        Form39->ComboBox9.UserSelect(3);
        Form39->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^14^"));

    // 15: two changes of diagnosis.
    host.OnModal("TForm40", [](ui::TForm&) {
        auto* t = Form40;
        t->MaskEdit1.UserSetText("01.03.24");
        t->Edit12.UserSetText("I11");
        t->Edit11.UserSetText("Гипертензия с поражением сердца");
        t->ToolButtonAdd.UserClick();
        t->MaskEdit1.UserSetText("10.03.24");
        t->Edit12.UserSetText("I20");
        t->Edit11.UserSetText("Стенокардия");
        t->ToolButtonAdd.UserClick();
        t->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Link("аж^15^"));
    EXPECT_EQ(Location(), EditUrl(10));

    // 16 to 18: the document of incapacity, issued for care of a girl.
    Choose("аж^16^", "Документ времменой нетруд", 1);
    Choose("аж^17^", "Причина выдачи", 1);
    host.OnModal("TForm37", [](ui::TForm& f) {
        EXPECT_EQ(f.Caption(), "Пол и возраст");
        EXPECT_EQ(Form37->Label1.Caption(), "Возраст");
        Form37->ComboBox1.UserSelect(1);
        Form37->Edit1.UserSetText("7 лет");
        Form37->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Link("аж^18^"));
    EXPECT_EQ(Location(), EditUrl(10));

    // 19: a prescription form, its columns in the holder's order.
    host.OnModal("TForm41", [](ui::TForm&) {
        auto* t = Form41;
        t->MaskEdit1.UserSetText("05.03.24");
        t->Edit12.UserSetText("000123");
        t->Edit11.UserSetText("78-ЛП");
        t->ToolButtonAdd.UserClick();
        t->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Link("аж^19^"));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    const Lines filled = {
        "П-000123", "Свидетельство о рождении", "II-АК", "654321", "пенсионер", "7", "II гр",
        "Петров", "Петр", "Петрович", "1234", "1", "Сидорова", "Анна", "Ивановна", "5678",
        "ДМС", "на дому", "патронаж", "динамическое наблюдение",
        "Гипертоническая болезнь", "I10", "B01.047.01", "хроническое", "взят", "1", "транспортная ",
        "1", "Сахарный диабет", "E11", "B01.047.02", "диагноз установлен в предыдущем году или ранее",
        "снят по выздоровлению",
        "01.03.24&I11&Гипертензия с поражением сердца&@10.03.24&I20&Стенокардия&@",
        "закрыт", "по уходу", "Женский", "7 лет", "78-ЛП&000123&05.03.24&@", "Села", "14.03.24",
        "", "", "", "", "", "", "", "0"};
    const Lines record = Record(9, 0);
    ASSERT_EQ(record.size(), filled.size());
    for (size_t i = 0; i < filled.size(); ++i) EXPECT_EQ(record[i], filled[i]) << "line " << i;

    // Both pages carry what was filled.
    const std::string edit = EditPageText();
    for (const char* shown : {"Сидорова Анна Ивановна. Код 5678", "E11 Сахарный диабет", "Стенокардия",
                              "22. Травма транспортная", "Женский", "7 лет", "78-ЛП"})
        EXPECT_TRUE(Has(edit, shown)) << shown;
    const std::string view = web::PlainText(ViewPage(9, 0));
    EXPECT_TRUE(Has(view, "13. Специалист Сидорова Анна Ивановна")) << view;
    EXPECT_TRUE(Has(view, "29.1 По уходу Женский"));

    // Reloaded from the tree, every choice is the one picked, the injury
    // outside work included.
    ShowCoupon(9, 0);
    EXPECT_EQ(Talon().ComboBox10.ItemIndex(), 6);
    const std::vector<std::pair<ui::TComboBox*, int>> choices = {
        {&Talon().ComboBox100, 2}, {&Talon().ComboBox2, 6}, {&Talon().ComboBox3, 1},
        {&Talon().ComboBox4, 3},   {&Talon().ComboBox5, 1}, {&Talon().ComboBox6, 2},
        {&Talon().ComboBox7, 2},   {&Talon().ComboBox8, 2}, {&Talon().ComboBox9, 1},
        {&Talon().ComboBox11, 3},  {&Talon().ComboBox12, 3}, {&Talon().ComboBox13, 1},
        {&Talon().ComboBox14, 1},  {&Talon().ComboBox15, 1}, {&Talon().ComboBox16, 1}};
    for (const auto& [combo, index] : choices) EXPECT_EQ(combo->ItemIndex(), index) << combo->Name;
    EXPECT_EQ(Items(Talon().CheckListBox2), (Lines{"0", "1"}));
    EXPECT_EQ(Items(Talon().ListBox7), (Lines{"Гипертензия с поражением сердца", "Стенокардия"}));
    EXPECT_EQ(Items(Talon().ListBox5), Lines{"78-ЛП"});
    // An unchanged save writes the same record.
    Talon().ToolButton2.Click();
    EXPECT_EQ(Record(9, 0), filled);

    // A second coupon: the choices carry over, the rest starts empty.
    AddCoupon(1, 15);
    const Lines second = Record(9, 1);
    ASSERT_EQ(second.size(), 49u);
    for (int i : {1, 4, 6, 16, 17, 18, 19, 23, 24, 26, 31, 32, 34, 35, 36, 39})
        EXPECT_EQ(second[i], filled[i]) << "line " << i;
    for (int i : {0, 2, 3, 5, 7, 12, 20, 28, 33, 37, 38}) EXPECT_EQ(second[i], "") << "line " << i;
    for (int i : {11, 25, 27}) EXPECT_EQ(second[i], "0") << "line " << i;
    EXPECT_EQ(second[40], "  .  .  ");

    // In the navigator the coupon kind lists both; the first is deleted and
    // the second takes its number.
    host.OnModal("TForm17", [](ui::TForm&) {
        auto* n = Form17;
        n->ComboBox2.UserSelect(1);
        EXPECT_EQ(n->ListBox1.Items().List().Items(), (Lines{"12.03.24", "15.03.24"}));
        n->ListBox1.UserClickItem(0);
        EXPECT_EQ(Form24->ListBox1.ItemIndex(), 0);
        n->ToolButton4.UserClick();  // "Удалить"
        EXPECT_EQ(n->ListBox1.Items().List().Items(), Lines{"15.03.24"});
        n->ToolButton1.UserClick();
    });
    W().ToolButton9.UserClick();
    EXPECT_EQ(root.ReadLines(EntryDir(9, 0) + "\\date.txt"), Lines{"15.03.24"});
    EXPECT_EQ(Record(9, 0), second);
    EXPECT_FALSE(root.DirectoryExists(EntryDir(9, 1)));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(TalonFlowTest, ViewPageShowsTheNurseAndTheCareOnlyWhenGiven) {
    AddCoupon(1, 12);
    ShowCoupon(9, 0);
    const std::string edit = EditPageText();
    EXPECT_TRUE(Has(edit, "13. Специалист(медсестра)")) << "the edit page always offers the nurse";
    EXPECT_FALSE(Has(edit, "22. Травма"));
    EXPECT_FALSE(Has(edit, "29.1"));
    W().ToolButton507.UserClick();  // "Документ"
    ASSERT_FALSE(host.OpenedFiles().empty());
    EXPECT_EQ(host.OpenedFiles().back(), root.PathOf("Basehtm\\2024\\9\\dnevnic_0_.htm"));
    const std::string view = web::PlainText(ViewPage(9, 0));
    EXPECT_FALSE(Has(view, "13. Специалист"));
    EXPECT_TRUE(Has(view, "12. Специалист"));
}

TEST_F(TalonFlowTest, ARecordWithoutItsReservedTailLoadsWholeAndSavesIn49Lines) {
    Lines shortRecord(41);
    shortRecord[0] = "П-7";
    shortRecord[26] = "ДТП ";
    shortRecord[40] = "11.03.24";
    PutEntry(9, 0, "11.03.24", shortRecord);
    ShowCoupon(9, 0);
    EXPECT_EQ(Talon().Edit100.Text(), "П-7");
    EXPECT_EQ(Talon().ComboBox10.ItemIndex(), 2) << "the work traffic accident, not the other one";
    Talon().ToolButton2.Click();
    const Lines saved = Record(9, 0);
    ASSERT_EQ(saved.size(), 49u);
    EXPECT_EQ(saved[26], "ДТП ");
    EXPECT_EQ(saved[40], "11.03.24");
    EXPECT_EQ(saved[48], "0");
}

TEST_F(TalonFlowTest, WithoutAnOpenCardTheSaveMakesTheFoldersAndWritesNothing) {
    AddCoupon(1, 12);
    const Lines before = Record(9, 0);
    ASSERT_TRUE(sys::DeleteFile(root.PathOf("Basehtm\\ambcart.txt")));
    Talon().Edit100.SetText("новый");
    Talon().ToolButton2.Click();
    EXPECT_EQ(Record(9, 0), before);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
