// TForm25: the hidden holder of the regional outpatient coupon.
#include "wardbook/documents/regional_talon_form.h"

#include "wardbook/documents/coupon_records.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/pages/regional_talon_pages.h"

namespace wardbook {

TForm25* Form25 = nullptr;

namespace {

// The calendar slot that fills MaskEdit7, the date of a new entry.
constexpr int kNewEntryDateSlot = 17;

const sys::TStringList kDegrees{"группа риска", "злоупотребление"};

}  // namespace

TForm25::TForm25()
    : TCouponHolder("TForm25", kNewEntryDateSlot, kRegionalTalonValueLines, kRegionalTalonRecordLines) {
    SetChoices(ComboBox16, {"Города", "Села"}, 0);
    SetChoices(ComboBox1000, {"Ленинградская область", "Санкт-Петербург", "Россия", "зарубежье"}, 0);
    SetChoices(ComboBox2, {"есть", "нет"}, 1);
    SetChoices(ComboBox100, {"Паспорт", "Военный билет", "Свидетельство о рождении"}, 0);
    SetChoices(ComboBox4,
               {"ИОВ", "УВОВ", "интернац", "военнослужащий во время ВОВ", "ЖБЛ", "работ ВОВ",
                "члены семьи погибщ", "инвалиды", "инвалиды с детства", "дети инвалиды", "Чернобыль",
                "труженю тыла", "реабилит.", "ветеран труда", "нет"},
               14);
    SetChoices(ComboBox5, {"устанновленна впервые", "подтверждена", "снята"}, 0);
    SetChoices(ComboBox18, {"1", "2", "3", "4", "5"}, 0);
    SetChoices(ComboBox10, InjuryKinds(), 0);
    SetChoices(ComboBox7, kDegrees, 0);
    SetChoices(ComboBox8, kDegrees, 0);
    SetChoices(ComboBox9, kDegrees, 0);
    SetChoices(ComboBox11,
               {"лечебная диагностика", "консультация", "диспансерное наблюдение", "профилактическая",
                "профессиональный осмотр", "лечебная диагностика на дому", "актив. на дому",
                "направление на МСЭК", "прием на выезде", "дополн. диспасеризация"},
               0);
    SetChoices(ComboBox6, {"ОМС", "бюджет", "платные услуги", "ДМС", "другое"}, 0);
    SetChoices(ComboBox14, {"законченный", "не законченный", "длительный"}, 0);
    SetChoices(ComboBox15, {"излечение", "улучшение", "без изменений", "ухудшение", "смерть"}, 0);
    // No reason until one is chosen: a coupon saved before stores none
    // rather than a text none of the reasons would reload as.
    SetChoices(ComboBox17, {"неявка пациента", "переезд", "направлен в стационар", "прочие причины"},
               -1);
    SetChoices(ComboBox3, {"да", "нет"}, 0);
}

std::vector<ui::TListBox*> TForm25::DiagnosisColumns() {
    return {&ListBox8,  &ListBox9,  &ListBox10, &ListBox11, &ListBox12,
            &ListBox13, &ListBox14, &ListBox15, &ListBox16, &ListBox17};
}

std::vector<ui::TListBox*> TForm25::ServiceColumns() {
    return {&ListBox3, &ListBox5, &ListBox6, &ListBox7};
}

std::vector<ui::TListBox*> TForm25::ImmunizationColumns() {
    return {&ListBox4, &ListBox1000, &ListBox2};
}

void TForm25::WriteViews() { WriteRegionalTalonViews(); }

void TForm25::WriteEditPage() { WriteRegionalTalonEditPage(); }

sys::TStringList TForm25::ValueLines() {
    sys::TStringList r;
    for (const std::string& line :
         {TypedText(Edit100), MaskEdit2.Text(), TypedText(ComboBox16), TypedText(ComboBox1000), TypedText(ComboBox2),
          TypedText(Edit1), MaskEdit1.Text(), MaskEdit3.Text(), TypedText(ComboBox100), TypedText(Edit102),
          TypedText(Edit103), TypedText(ComboBox4), TypedText(ComboBox5), TypedText(ComboBox18),
          JoinTableLine(CheckListBox3, DiagnosisColumns()), FlagLine(CheckBox5.Checked()),
          TypedText(ComboBox10), FlagLine(CheckBox1.Checked()), TypedText(ComboBox7),
          FlagLine(CheckBox2.Checked()), TypedText(ComboBox8), FlagLine(CheckBox3.Checked()),
          TypedText(ComboBox9), TypedText(ComboBox11), JoinTableLine(CheckListBox1, ServiceColumns()),
          TypedText(ComboBox6), TypedText(Edit2), TypedText(Edit3), TypedText(Edit4),
          JoinTableLine(CheckListBox2, ImmunizationColumns()), MaskEdit6.Text(), MaskEdit8.Text(),
          TypedText(ComboBox14), TypedText(ComboBox15), TypedText(ComboBox17), MaskEdit5.Text(), TypedText(Edit59),
          TypedText(Edit60), TypedText(Edit61), TypedText(ComboBox3)})
        r.Add(line);
    return r;
}

void TForm25::LoadLines(const sys::TStringList& rec) {
    Edit100.SetText(rec[0]);
    MaskEdit2.SetText(rec[1]);
    LoadChoice(ComboBox16, rec[2]);
    LoadChoice(ComboBox1000, rec[3]);
    LoadChoice(ComboBox2, rec[4]);
    Edit1.SetText(rec[5]);
    MaskEdit1.SetText(rec[6]);
    MaskEdit3.SetText(rec[7]);
    LoadChoice(ComboBox100, rec[8]);
    Edit102.SetText(rec[9]);
    Edit103.SetText(rec[10]);
    LoadChoice(ComboBox4, rec[11]);
    LoadChoice(ComboBox5, rec[12]);
    LoadChoice(ComboBox18, rec[13]);
    SplitTableLine(rec[14], 1, CheckListBox3, DiagnosisColumns());
    CheckBox5.SetChecked(FlagOn(rec[15]));
    LoadChoice(ComboBox10, rec[16]);
    CheckBox1.SetChecked(FlagOn(rec[17]));
    LoadChoice(ComboBox7, rec[18]);
    CheckBox2.SetChecked(FlagOn(rec[19]));
    LoadChoice(ComboBox8, rec[20]);
    CheckBox3.SetChecked(FlagOn(rec[21]));
    LoadChoice(ComboBox9, rec[22]);
    LoadChoice(ComboBox11, rec[23]);
    SplitTableLine(rec[24], 1, CheckListBox1, ServiceColumns());
    LoadChoice(ComboBox6, rec[25]);
    Edit2.SetText(rec[26]);
    Edit3.SetText(rec[27]);
    Edit4.SetText(rec[28]);
    SplitTableLine(rec[29], 1, CheckListBox2, ImmunizationColumns());
    MaskEdit6.SetText(rec[30]);
    MaskEdit8.SetText(rec[31]);
    LoadChoice(ComboBox14, rec[32]);
    LoadChoice(ComboBox15, rec[33]);
    LoadChoice(ComboBox17, rec[34]);
    MaskEdit5.SetText(rec[35]);
    Edit59.SetText(rec[36]);
    Edit60.SetText(rec[37]);
    Edit61.SetText(rec[38]);
    LoadChoice(ComboBox3, rec[39]);
}

void TForm25::Clear() {
    // The doctor and every choice stay: a new coupon carries those of the
    // one shown before.
    for (ui::TMaskEdit* m : {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit5, &MaskEdit6, &MaskEdit8,
                             &MaskEdit4})
        m->SetText(kNoDateText);
    for (ui::TEdit* e : {&Edit100, &Edit102, &Edit103, &Edit1, &Edit2, &Edit3, &Edit4}) e->SetText("");
    for (ui::TCheckListBox* n : {&CheckListBox3, &CheckListBox1, &CheckListBox2}) n->Items().Clear();
    for (const auto& columns : {DiagnosisColumns(), ServiceColumns(), ImmunizationColumns()})
        for (ui::TListBox* l : columns) l->Items().Clear();
    for (ui::TCheckBox* c : {&CheckBox5, &CheckBox1, &CheckBox2, &CheckBox3}) c->SetChecked(false);
}

}  // namespace wardbook
