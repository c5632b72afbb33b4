// TForm24: the hidden holder of the outpatient coupon 025-12/у.
#include "wardbook/documents/talon_form.h"

#include "wardbook/documents/coupon_records.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/pages/talon_pages.h"

namespace wardbook {

TForm24* Form24 = nullptr;

namespace {

// The calendar slot that fills MaskEdit7, the date of a new entry.
constexpr int kNewEntryDateSlot = 16;

const sys::TStringList kCharacters{"острое", "впервые в жизни установленное", "хроническое",
                                   "диагноз установлен в предыдущем году или ранее"};
const sys::TStringList kRegistrations{"состоит", "взят", "снят", "снят по выздоровлению"};

}  // namespace

TForm24::TForm24() : TCouponHolder("TForm24", kNewEntryDateSlot, kTalonValueLines, kTalonRecordLines) {
    SetChoices(ComboBox100, {"Паспорт", "Военный билет", "Свидетельство о рождении"}, 0);
    SetChoices(ComboBox2,
               {"дошкольник", "дошкольник организованный", "дошкольник неорганизованный", "учащийся",
                "работающий", "неработающий", "пенсионер", "военнослужащий",
                "член семьи военнослужащего", "БОМЖ"},
               4);
    SetChoices(ComboBox3,
               {"I гр", "II гр", "III гр", "ребенок-инвалид", "инвалид с детства",
                "установленна впервые в жизни", "снята"},
               0);
    SetChoices(ComboBox4, {"ОМС", "бюджет", "платные услуги", "ДМС", "другое"}, 0);
    SetChoices(ComboBox5, {"поликлиника", "на дому", "актив"}, 0);
    SetChoices(ComboBox6, {"заболевание", "профосмотр", "патронаж", "другое"}, 0);
    SetChoices(ComboBox7,
               {"выздоровление", "улучшение", "динамическое наблюдение", "направлен на госпитализацию",
                "направлен в дневной стационар", "направлен в стационар на дому",
                "направлен на консультацию", "направлен на консультацию в другое ЛПУ",
                "справка на получение путевки", "санаторно-курортная карта"},
               0);
    SetChoices(ComboBox8, kCharacters, 0);
    SetChoices(ComboBox9, kRegistrations, 0);
    SetChoices(ComboBox10, InjuryKinds(), 0);
    SetChoices(ComboBox11, kCharacters, 0);
    SetChoices(ComboBox12, kRegistrations, 0);
    SetChoices(ComboBox13, {"открыт", "закрыт"}, 0);
    SetChoices(ComboBox14,
               {"заболевание", "по уходу", "карантин", "прерывание беременности",
                "отпуск по беременности", "санаторно-курортное лечение"},
               0);
    SetChoices(ComboBox15, {"Мужской", "Женский"}, 0);
    SetChoices(ComboBox16, {"Города", "Села"}, 0);
}

void TForm24::WriteViews() { WriteTalonViews(); }

void TForm24::WriteEditPage() { WriteTalonEditPage(); }

sys::TStringList TForm24::ValueLines() {
    sys::TStringList r;
    for (const std::string& line :
         {TypedText(Edit100), TypedText(ComboBox100), TypedText(Edit102), TypedText(Edit103), TypedText(ComboBox2),
          TypedText(Edit1), TypedText(ComboBox3), TypedText(Edit59), TypedText(Edit60), TypedText(Edit61), TypedText(Edit3),
          FlagLine(CheckBox1.Checked()), TypedText(Edit2), TypedText(Edit4), TypedText(Edit5), TypedText(Edit6),
          TypedText(ComboBox4), TypedText(ComboBox5), TypedText(ComboBox6), TypedText(ComboBox7), TypedText(Edit118),
          TypedText(Edit119), TypedText(Edit7), TypedText(ComboBox8), TypedText(ComboBox9),
          FlagLine(CheckBox5.Checked()), TypedText(ComboBox10), FlagLine(CheckBox4.Checked()),
          TypedText(Edit8), TypedText(Edit9), TypedText(Edit10), TypedText(ComboBox11), TypedText(ComboBox12),
          JoinTableLine(CheckListBox2, {&ListBox4, &ListBox6, &ListBox7}), TypedText(ComboBox13),
          TypedText(ComboBox14), TypedText(ComboBox15), TypedText(Edit13),
          JoinTableLine(CheckListBox1, {&ListBox5, &ListBox2, &ListBox3}), TypedText(ComboBox16),
          MaskEdit2.Text()})
        r.Add(line);
    return r;
}

void TForm24::LoadLines(const sys::TStringList& rec) {
    Edit100.SetText(rec[0]);
    LoadChoice(ComboBox100, rec[1]);
    Edit102.SetText(rec[2]);
    Edit103.SetText(rec[3]);
    LoadChoice(ComboBox2, rec[4]);
    Edit1.SetText(rec[5]);
    LoadChoice(ComboBox3, rec[6]);
    Edit59.SetText(rec[7]);
    Edit60.SetText(rec[8]);
    Edit61.SetText(rec[9]);
    Edit3.SetText(rec[10]);
    CheckBox1.SetChecked(FlagOn(rec[11]));
    Edit2.SetText(rec[12]);
    Edit4.SetText(rec[13]);
    Edit5.SetText(rec[14]);
    Edit6.SetText(rec[15]);
    LoadChoice(ComboBox4, rec[16]);
    LoadChoice(ComboBox5, rec[17]);
    LoadChoice(ComboBox6, rec[18]);
    LoadChoice(ComboBox7, rec[19]);
    Edit118.SetText(rec[20]);
    Edit119.SetText(rec[21]);
    Edit7.SetText(rec[22]);
    LoadChoice(ComboBox8, rec[23]);
    LoadChoice(ComboBox9, rec[24]);
    CheckBox5.SetChecked(FlagOn(rec[25]));
    LoadChoice(ComboBox10, rec[26]);
    CheckBox4.SetChecked(FlagOn(rec[27]));
    Edit8.SetText(rec[28]);
    Edit9.SetText(rec[29]);
    Edit10.SetText(rec[30]);
    LoadChoice(ComboBox11, rec[31]);
    LoadChoice(ComboBox12, rec[32]);
    SplitTableLine(rec[33], 0, CheckListBox2, {&ListBox4, &ListBox6, &ListBox7});
    LoadChoice(ComboBox13, rec[34]);
    LoadChoice(ComboBox14, rec[35]);
    LoadChoice(ComboBox15, rec[36]);
    Edit13.SetText(rec[37]);
    SplitTableLine(rec[38], 0, CheckListBox1, {&ListBox5, &ListBox2, &ListBox3});
    LoadChoice(ComboBox16, rec[39]);
    MaskEdit2.SetText(rec[40]);
}

void TForm24::Clear() {
    // The choices stay: a new coupon repeats those of the one shown before.
    MaskEdit2.SetText(kNoDateText);
    for (ui::TEdit* e : {&Edit100, &Edit102, &Edit103, &Edit1, &Edit59, &Edit60, &Edit61, &Edit2,
                         &Edit3, &Edit4, &Edit5, &Edit6, &Edit118, &Edit119, &Edit7, &Edit8, &Edit9,
                         &Edit10, &Edit13})
        e->SetText("");
    for (ui::TCheckBox* c : {&CheckBox1, &CheckBox4, &CheckBox5}) c->SetChecked(false);
    for (ui::TListBox* l : {static_cast<ui::TListBox*>(&CheckListBox2), &ListBox4, &ListBox6, &ListBox7,
                            static_cast<ui::TListBox*>(&CheckListBox1), &ListBox5, &ListBox2, &ListBox3})
        l->Items().Clear();
}

}  // namespace wardbook
