// TForm27: the epicrisis of taking on dispensary registration.
#include "wardbook/documents/dispensary_epicrisis_form.h"

#include "common/records.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/pages/epicrisis_pages.h"

namespace wardbook {

TForm27* Form27 = nullptr;

TForm27::TForm27()
    : TEpicrisisHolder("TForm27", "Эпикризы взятия на диспансерный учет",
                       {/*mainDiagnosis*/ 6, /*secondDiagnosis*/ 7, /*doctor*/ 4,
                        /*compositionDate*/ 21, /*newEntryDate*/ 19}) {
    DefineSections({{&CheckBox1, &Memo2, &ToolButton4, &ToolButton5, 10, 9},
                    {&CheckBox2, &Memo1, &ToolButton6, &ToolButton7, 11, 10},
                    {&CheckBox3, &Memo3, &ToolButton9, &ToolButton10, 12, 11},
                    {&CheckBox4, &Memo4, &ToolButton11, &ToolButton12, 13, 12},
                    {&CheckBox5, &Memo5, &ToolButton13, &ToolButton14, 14, 13},
                    {&CheckBox6, &Memo6, &ToolButton15, &ToolButton16, 15, 14},
                    {&CheckBox7, &Memo7, &ToolButton17, &ToolButton18, 16, 15},
                    {&CheckBox8, &Memo8, &ToolButton19, &ToolButton20, 17, 16},
                    {&CheckBox13, &Memo9, &ToolButton24, &ToolButton25, 18, 17}},
                   {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7,
                    &CheckBox8, &CheckBox9, &CheckBox10, &CheckBox11, &CheckBox13});
    ToolButton21.OnClick = [this] { CheckAllFlags(); };
    ToolButton28.OnClick = [this] { InvertFlags(); };
    ToolButton23.OnClick = [this] { ToolButton23Click(); };
}

int TForm27::DocumentType() const { return dtDispensaryEpicrisis; }

void TForm27::ToolButton23Click() {
    if (Form58) Form58->OpenForDispensaryEpicrisis();
}

void TForm27::BuildRecord(sys::TStringList& r) const {
    for (const ui::TEdit* e : {&Edit5, &Edit4, &Edit2, &Edit1}) r.Add(TypedText(*e));
    // Lines 4 to 17: the first seven sections, flag then memo.
    for (int i = 0; i < 7; ++i) {
        r.Add(FlagLine(Sections()[static_cast<size_t>(i)].flag->Checked()));
        r.Add(SqueezedMemoLine(*Sections()[static_cast<size_t>(i)].memo));
    }
    r.Add(FlagLine(CheckBox9.Checked()));
    r.Add(FlagLine(CheckBox10.Checked()));
    r.Add(FlagLine(CheckBox11.Checked()));
    std::string medicines;
    for (const std::string& name : ListBox2.Items()) medicines += common::CleanFieldText(name) + "@";
    r.Add(medicines);  // 21
    r.Add(FlagLine(CheckBox8.Checked()));
    r.Add(SqueezedMemoLine(Memo8));
    r.Add(FlagLine(CheckBox13.Checked()));
    r.Add(SqueezedMemoLine(Memo9));
    r.Add(MaskEdit1.Text());  // 26
    for (const ui::TEdit* e : {&Edit59, &Edit60, &Edit61}) r.Add(TypedText(*e));
    while (r.Count() < kDispensaryEpicrisisLines - 1) r.Add("");
    r.Add("0");
}

void TForm27::LoadRecord(const sys::TStringList& r) {
    ui::TEdit* edits[] = {&Edit5, &Edit4, &Edit2, &Edit1};
    for (int i = 0; i < 4; ++i) edits[i]->SetText(r[i]);
    for (int i = 0; i < 7; ++i) {
        Sections()[static_cast<size_t>(i)].flag->SetChecked(FlagOn(r[4 + 2 * i]));
        SetMemoLine(*Sections()[static_cast<size_t>(i)].memo, r[5 + 2 * i]);
    }
    CheckBox9.SetChecked(FlagOn(r[18]));
    CheckBox10.SetChecked(FlagOn(r[19]));
    CheckBox11.SetChecked(FlagOn(r[20]));
    ListBox2.Items().Clear();
    if (!r[21].empty()) {
        sys::TStringList medicines;
        common::SplitString("@", r[21], medicines);
        ListBox2.Items().Assign(medicines);
    }
    CheckBox8.SetChecked(FlagOn(r[22]));
    SetMemoLine(Memo8, r[23]);
    CheckBox13.SetChecked(FlagOn(r[24]));
    SetMemoLine(Memo9, r[25]);
    MaskEdit1.SetText(r[26]);
    Edit59.SetText(r[27]);
    Edit60.SetText(r[28]);
    Edit61.SetText(r[29]);
}

void TForm27::WriteViews() { WriteDispensaryEpicrisisViews(); }

void TForm27::WriteEditPage() { WriteDispensaryEpicrisisEditPage(); }

}  // namespace wardbook
