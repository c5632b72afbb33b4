// TForm10: the hidden holder of the expert-commission documents.
#include "wardbook/documents/expert_commission_form.h"

#include <algorithm>

#include "common/records.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/pages/expert_commission_pages.h"

namespace wardbook {

TForm10* Form10 = nullptr;

namespace {

enum Kind { kKek = 0, kCentralKek = 1, kReferral = 2, kNotice = 3 };

// The calendar slot that fills MaskEdit1, the date of a new entry.
constexpr int kNewEntryDateSlot = 6;

void SetItems(ui::TComboBox& combo, const sys::TStringList& items, int index) {
    combo.SetStyle(ui::csDropDownList);
    combo.Items().Assign(items);
    combo.SetItemIndex(index);
}

}  // namespace

void AddGenitiveMonthNames(sys::TStringList& list) {
    for (const char* month : {"января", "февраля", "марта", "апреля", "мая", "июня", "июля",
                              "августа", "сентября", "октября", "ноября", "декабря"})
        list.Add(month);
}

TForm10::TForm10() : TDocumentHolder("TForm10", "КЭК, МСЭ", 900, 700) {
    TabSheet1.SetTabVisible(false);  // the selection is driven from outside
    PageControl1.SetActivePage(&TabSheet2);

    ActIniForm.OnExecute = [this] { IniForm(); };
    ActSaveNMSE.OnExecute = [this] { SaveReferral(); };
    ActLoadNMSE.OnExecute = [this] { LoadReferral(); };
    ActSaveMSN.OnExecute = [this] { SaveNotice(); };
    ActLoadMDN.OnExecute = [this] { LoadNotice(); };
    Act_Add.OnExecute = [this] { AddEntryDated(MaskEdit1.Text()); };
    Act_delete_record.OnExecute = [this] { DeleteSelectedEntry(); };
    ActClearNMSE.OnExecute = [this] { ClearReferral(); };
    ActClearMSE.OnExecute = [this] { ClearNotice(); };

    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ComboBox2.OnClick = [this] { ComboBox2Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ToolButton159.OnClick = [this] { ToolButton159Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Act_Add.Execute(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm10::FormCreate() { ActIniForm.Execute(); }

void TForm10::IniForm() {
    FillYearList();
    SetItems(ComboBox2, {"справка КЭК", "ЦКЭК", "Направление на МСЭ", "МСЭ"}, kKek);
    sys::TStringList months;
    AddGenitiveMonthNames(months);
    for (ui::TComboBox* c : {&ComboBox42, &ComboBox45, &ComboBox41}) SetItems(*c, months, 0);
    SetItems(ComboBox44, {"1", "2", "3", "_____"}, 3);
    SetItems(ComboBox46,
             {"наличие признаков инвалидности", "окончание сроков инвалидности",
              "досрочное переосвидетельствование", "необходимость продления больничного листка"},
             3);
}

int TForm10::DocumentType() const { return std::max(0, Kind()) + dtKekCertificate; }

void TForm10::ComboBox1Click() {
    if (ListEntriesSelectingLast()) ListBox1Click();
}

void TForm10::ComboBox2Click() { ComboBox1Click(); }

void TForm10::ListBox1Click() {
    if (!HasSelectedEntry()) return;
    MaskEdit1.SetText(ListBox1.Items()[SelectedEntry()]);
    if (Kind() == kReferral) ActLoadNMSE.Execute();
    if (Kind() == kNotice) ActLoadMDN.Execute();
}

void TForm10::Button1Click() {
    if (Form29) Form29->Open(kNewEntryDateSlot);
}

void TForm10::ToolButton159Click() { SaveTriggerClick(); }

bool TForm10::SaveRecord() {
    if (Kind() == kReferral) return SaveReferral();
    if (Kind() == kNotice) return SaveNotice();
    return false;  // the certificates carry a date only
}

void TForm10::WriteViews() {
    if (Kind() == kReferral) WriteMseReferralViews();
    if (Kind() == kNotice) WriteMseNoticeViews();
}

void TForm10::WriteEditPage() {
    if (Kind() == kReferral) WriteMseReferralEditPage();
    if (Kind() == kNotice) WriteMseNoticeEditPage();
}

void TForm10::ClearFields() {
    if (Kind() == kReferral) ActClearNMSE.Execute();
    if (Kind() == kNotice) ActClearMSE.Execute();
}

// ---------------------------------------------------------------- choices

std::string TForm10::ChoiceLine(const ui::TComboBox& combo) const {
    const int i = combo.ItemIndex();
    if (i >= 0) return combo.Items()[i];
    // Nothing chosen: the record's own text, so a save never loses it.
    const auto held = heldLines_.find(&combo);
    return held == heldLines_.end() ? std::string() : held->second;
}

void TForm10::LoadChoice(ui::TComboBox& combo, const std::string& line) {
    combo.SetItemIndex(ChoiceIndex(combo.Items(), line));
    heldLines_[&combo] = line;
}

// ---------------------------------------------------------------- the referral

bool TForm10::SaveReferral() {
    if (!HasSelectedEntry()) return false;
    sys::TStringList r;
    r.Add(TypedText(Edit74));
    r.Add(ChoiceLine(ComboBox42));
    r.Add(TypedText(Edit75));
    r.Add(ChoiceLine(ComboBox44));
    for (ui::TEdit* e : {&Edit81, &Edit82, &Edit83, &Edit84}) r.Add(TypedText(*e));
    r.Add(ChoiceLine(ComboBox45));
    r.Add(TypedText(Edit85));
    r.Add(SqueezedMemoLine(Memo45));
    r.Add(SqueezedMemoLine(Memo46));
    std::string periods;
    for (int i = 0; i < CheckListBox13.Count(); ++i)
        for (const ui::TListBox* column : std::initializer_list<const ui::TListBox*>{&CheckListBox13, &ListBox21, &ListBox24})
            periods += common::CleanFieldText(CellOf(*column, i)) + (column == &ListBox24 ? "@^" : "@");
    r.Add(periods);  // 12
    for (ui::TMemo* m : {&Memo47, &Memo48, &Memo49, &Memo50, &Memo51, &Memo52, &Memo53, &Memo54,
                         &Memo55, &Memo56})
        r.Add(SqueezedMemoLine(*m));
    r.Add(ChoiceLine(ComboBox46));  // 23
    for (ui::TEdit* e : {&Edit90, &Edit91, &Edit92, &Edit93, &Edit87, &Edit88, &Edit89}) r.Add(TypedText(*e));
    return WriteRecord(r);
}

void TForm10::LoadReferral() {
    sys::TStringList r;
    if (!ReadRecord(kMseReferralLines, r)) return;
    Edit74.SetText(r[0]);
    LoadChoice(ComboBox42, r[1]);
    Edit75.SetText(r[2]);
    LoadChoice(ComboBox44, r[3]);
    Edit81.SetText(r[4]);
    Edit82.SetText(r[5]);
    Edit83.SetText(r[6]);
    Edit84.SetText(r[7]);
    LoadChoice(ComboBox45, r[8]);
    Edit85.SetText(r[9]);
    SetMemoLine(Memo45, r[10]);
    SetMemoLine(Memo46, r[11]);
    ClearLists({&CheckListBox13, &ListBox21, &ListBox24});
    for (const sys::TStringList& row : common::SplitRows(r[12], "^", "@")) {
        CheckListBox13.Items().Add(FieldOf(row, 0));
        ListBox21.Items().Add(FieldOf(row, 1));
        ListBox24.Items().Add(FieldOf(row, 2));
    }
    ui::TMemo* memos[] = {&Memo47, &Memo48, &Memo49, &Memo50, &Memo51,
                          &Memo52, &Memo53, &Memo54, &Memo55, &Memo56};
    for (int i = 0; i < 10; ++i) SetMemoLine(*memos[i], r[13 + i]);
    LoadChoice(ComboBox46, r[23]);
    ui::TEdit* edits[] = {&Edit90, &Edit91, &Edit92, &Edit93, &Edit87, &Edit88, &Edit89};
    for (int i = 0; i < 7; ++i) edits[i]->SetText(r[24 + i]);
}

void TForm10::ClearReferral() {
    // The combos keep what they show: a new referral starts with the same
    // months, group and grounds. A stored text no item showed is the loaded
    // document's own: the new one must not save it unseen.
    for (const ui::TComboBox* c : {&ComboBox42, &ComboBox44, &ComboBox45, &ComboBox46}) heldLines_.erase(c);
    for (ui::TEdit* e : {&Edit74, &Edit75, &Edit81, &Edit82, &Edit83, &Edit84, &Edit85, &Edit90,
                         &Edit91, &Edit92, &Edit93, &Edit87, &Edit88, &Edit89})
        e->SetText("");
    for (ui::TMemo* m : {&Memo45, &Memo46, &Memo47, &Memo48, &Memo49, &Memo50, &Memo51, &Memo52,
                         &Memo53, &Memo54, &Memo55, &Memo56})
        m->Lines().Clear();
    ClearLists({&CheckListBox13, &ListBox21, &ListBox24});
}

// ---------------------------------------------------------------- the notice

bool TForm10::SaveNotice() {
    if (!HasSelectedEntry()) return false;
    sys::TStringList r;
    r.Add(MaskEdit21.Text());
    for (ui::TEdit* e : {&Edit63, &Edit65, &Edit70, &Edit71, &Edit72}) r.Add(TypedText(*e));
    r.Add(ChoiceLine(ComboBox41));
    r.Add(TypedText(Edit73));
    r.Add(SqueezedMemoLine(Memo39));
    r.Add(TypedText(Edit64));
    for (ui::TMemo* m : {&Memo40, &Memo41, &Memo42, &Memo43, &Memo44}) r.Add(SqueezedMemoLine(*m));
    return WriteRecord(r);
}

void TForm10::LoadNotice() {
    sys::TStringList r;
    if (!ReadRecord(kMseNoticeLines, r)) return;
    MaskEdit21.SetText(r[0]);
    ui::TEdit* edits[] = {&Edit63, &Edit65, &Edit70, &Edit71, &Edit72};
    for (int i = 0; i < 5; ++i) edits[i]->SetText(r[1 + i]);
    LoadChoice(ComboBox41, r[6]);
    Edit73.SetText(r[7]);
    SetMemoLine(Memo39, r[8]);
    Edit64.SetText(r[9]);
    ui::TMemo* memos[] = {&Memo40, &Memo41, &Memo42, &Memo43, &Memo44};
    for (int i = 0; i < 5; ++i) SetMemoLine(*memos[i], r[10 + i]);
}

void TForm10::ClearNotice() {
    heldLines_.erase(&ComboBox41);
    MaskEdit21.SetText(kNoDateText);
    for (ui::TEdit* e : {&Edit63, &Edit65, &Edit70, &Edit71, &Edit72, &Edit73, &Edit64}) e->SetText("");
    for (ui::TMemo* m : {&Memo39, &Memo40, &Memo41, &Memo42, &Memo43, &Memo44}) m->Lines().Clear();
}

}  // namespace wardbook
