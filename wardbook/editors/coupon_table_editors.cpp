// The table editors of the two outpatient coupons.
#include "wardbook/editors/coupon_table_editors.h"

#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_openers.h"

namespace wardbook {

TForm40* Form40 = nullptr;
TForm41* Form41 = nullptr;
TForm43* Form43 = nullptr;
TForm45* Form45 = nullptr;
TForm47* Form47 = nullptr;

namespace {

TInsertTarget Holder(const char* form, int anchor) {
    return {form, nullptr, "ToolButton2", TEditWriter::None, anchor};
}

void CalendarButton(ui::TToolButton& button, int slot) {
    button.OnClick = [slot] {
        if (Form29) Form29->Open(slot);
    };
}

void SetChoices(ui::TComboBox& combo, const sys::TStringList& items) {
    combo.SetStyle(ui::csDropDownList);
    combo.Items().Assign(items);
    combo.SetItemIndex(0);
}

}  // namespace

TForm40::TForm40() : TTableEditor("TForm40", "Изменение диагноза") {
    SetWidth(560);
    SetHeight(420);
    DefineTable(&CheckListBox2, "CheckListBox2",
                {{&ListBox4, &MaskEdit1, "ListBox4"}, {&ListBox6, &Edit12, "ListBox6"},
                 {&ListBox7, &Edit11, "ListBox7"}},
                Holder("TForm24", 10));
    CalendarButton(ToolButton21, 26);
    ToolButton6.OnClick = [] { OpenDiagnosisPicker(11); };
}

TForm41::TForm41() : TTableEditor("TForm41", "Рецептурный бланк") {
    SetWidth(560);
    SetHeight(420);
    // The holder keeps the columns as series, number, date.
    DefineTable(&CheckListBox2, "CheckListBox1",
                {{&ListBox4, &MaskEdit1, "ListBox3"}, {&ListBox6, &Edit12, "ListBox2"},
                 {&ListBox7, &Edit11, "ListBox5"}},
                Holder("TForm24", 10));
    CalendarButton(ToolButton21, 27);
}

TForm43::TForm43() : TTableEditor("TForm43", "Диагнозы") {
    SetWidth(860);
    SetHeight(620);
    DefineTable(&CheckListBox3, "CheckListBox3",
                {{&ListBox8, &Edit12, "ListBox8"},
                 {&ListBox9, &Edit1, "ListBox9"},
                 {&ListBox10, &Edit2, "ListBox10"},
                 {&ListBox11, &Edit3, "ListBox11"},
                 {&ListBox12, &Edit4, "ListBox12"},
                 {&ListBox13, &Edit5, "ListBox13"},
                 {&ListBox14, &Edit6, "ListBox14"},
                 {&ListBox15, &Edit7, "ListBox15"},
                 {&ListBox16, &Edit8, "ListBox16"},
                 {&ListBox17, &Edit9, "ListBox17"}},
                Holder("TForm25", 8));
    ToolButton4.OnClick = [] { OpenDiagnosisPicker(12); };
    // Each code list puts its chosen code into the input of its column.
    const sys::TStringList three{"1", "2", "3"};
    const std::pair<ui::TComboBox*, ui::TEdit*> codes[] = {
        {&ComboBox1, &Edit2}, {&ComboBox2, &Edit3}, {&ComboBox3, &Edit4},
        {&ComboBox4, &Edit5}, {&ComboBox5, &Edit6}, {&ComboBox6, &Edit7}};
    for (const auto& [combo, edit] : codes) {
        SetChoices(*combo, three);
        combo->OnClick = [combo = combo, edit = edit] { edit->SetText(combo->Text()); };
    }
    SetChoices(ComboBox5, {"1", "2", "3", "4"});
    SetChoices(ComboBox6, {"1", "2"});
}

TForm45::TForm45() : TTableEditor("TForm45", "Медицинские услуги") {
    SetWidth(640);
    SetHeight(440);
    DefineTable(&CheckListBox2, "CheckListBox1",
                {{&ListBox4, &MaskEdit1, "ListBox3"}, {&ListBox6, &Edit12, "ListBox5"},
                 {&ListBox7, &Edit11, "ListBox6"}, {&ListBox1, &Edit1, "ListBox7"}},
                Holder("TForm25", 14));
    CalendarButton(ToolButton21, 31);
}

TForm47::TForm47() : TTableEditor("TForm47", "Иммунизация") {
    SetWidth(560);
    SetHeight(400);
    SetChoices(ComboBox12, {"I вакцинация", "II вакцинация", "ревакцинация"});
    SetChoices(ComboBox13, {"дифтирия", "столбняк", "грипп", "краснуха", "гепатит B", "корь", "бешенство"});
    DefineTable(&CheckListBox2, "CheckListBox2",
                {{&ListBox4, &ComboBox12, "ListBox4"}, {&ListBox1000, &MaskEdit4, "ListBox1000"},
                 {&ListBox2, &ComboBox13, "ListBox2"}},
                Holder("TForm25", 14));
    // The two choices always hold a value: only the date is asked for, and
    // only the date is cleared when the table empties.
    RequiredInputs = {1};
    ClearedInputs = {1};
    CalendarButton(ToolButton21, 32);
}

}  // namespace wardbook
