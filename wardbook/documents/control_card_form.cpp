// TForm15: the hidden holder of the dispensary control card.
#include "wardbook/documents/control_card_form.h"

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/pages/control_card_pages.h"

namespace wardbook {

// Holds the fields of the control card and moves them to and from records of 20 lines, one record
// per dated entry. Choosing a year lists its entries and loads the one selected; clicking an entry
// loads that one. Save and Load agree on nothing but the line number of each field, so they must
// be changed together. The choice lists are filled when the form is created, before a record can
// be matched against them. The short overrides at the middle of the file only pass the document
// holder's steps on to this card's own methods and page writers.
TForm15* Form15 = nullptr;

namespace {

// Save adds exactly this many lines, numbered 0 to 19, and Load reads up to r[19]. A field added
// at the end needs a new line in both methods and this count raised.
constexpr int kRecordLines = 20;
// The calendar slot that fills MaskEdit7, the date of a new entry.
constexpr int kNewEntryDateSlot = 7;

}  // namespace

TForm15::TForm15() : TDocumentHolder("TForm15", "Контрольная карта диспансерного наблюдения", 760, 640) {
    ComboBox10.SetStyle(ui::csDropDownList);
    ComboBox3.SetStyle(ui::csDropDownList);
    TabSheet2.SetTabVisible(false);
    PageControl1.SetActivePageIndex(0);

    ActIniForm.OnExecute = [this] { IniForm(); };
    ActLoad.OnExecute = [this] { Load(); };
    ActSave.OnExecute = [this] { Save(); };
    // The new entry takes its date from MaskEdit7, which is filled by typing, by the calendar, or
    // by a click on an existing entry.
    Act_Add.OnExecute = [this] { AddEntryDated(MaskEdit7.Text()); };
    Actdelete_record.OnExecute = [this] { DeleteSelectedEntry(); };
    ActClear.OnExecute = [this] { Clear(); };

    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton22.OnClick = [this] { ToolButton22Click(); };
    Button1.OnClick = [this] { Act_Add.Execute(); };
    Button2.OnClick = [this] { Actdelete_record.Execute(); };
    OnCreate = [this] { FormCreate(); };
}

int TForm15::DocumentType() const { return dtControlCard; }

void TForm15::FormCreate() { ActIniForm.Execute(); }

// The texts put into the boxes here are what Load searches to turn a saved choice back into an
// item index. Rewording an item affects how records saved with the old wording are matched.
void TForm15::IniForm() {
    FillYearList();
    ComboBox10.Items().Assign(sys::TStringList{"5.1 при обращении за лечением", "5.2 при профосмотре"});
    ComboBox3.Items().Assign(sys::TStringList{"Врач общей практики"});
    ComboBox3.SetItemIndex(0);
}

void TForm15::ComboBox1Click() {
    // When the listing has selected an entry, the click handler is called directly so that its
    // fields are loaded as well.
    if (ListEntriesSelectingLast()) ListBox1Click();
}

void TForm15::ListBox1Click() {
    // Without a selection there is no row to read the date from, so this check must stay ahead of
    // the line below.
    if (!HasSelectedEntry()) return;
    MaskEdit7.SetText(ListBox1.Items()[SelectedEntry()]);
    ActLoad.Execute();
}

void TForm15::ToolButton2Click() { SaveTriggerClick(); }

void TForm15::ToolButton22Click() {
    // The calendar form may not exist yet, and then the button does nothing.
    if (Form29) Form29->Open(kNewEntryDateSlot);
}

bool TForm15::SaveRecord() { return Save(); }

void TForm15::WriteViews() { WriteControlCardViews(); }

void TForm15::WriteEditPage() { WriteControlCardEditPage(); }

void TForm15::ClearFields() { ActClear.Execute(); }

bool TForm15::Save() {
    // A record belongs to an entry, so with none selected there is nowhere to write and the save
    // reports false.
    if (!HasSelectedEntry()) return false;
    // Without an open card nothing is written, pages included.
    if (!sys::FileExists(WorkingFolder() + "\\ambcart.txt")) return false;
    // The order of the Add calls is the record's format. A field put in the middle would shift the
    // ones after it, and records already on disk would load into the wrong fields.
    sys::TStringList r;
    r.Add(MaskEdit1.Text());                    // 0
    r.Add(FlagLine(CheckBox2.Checked()));       // 1
    r.Add(TypedText(ComboBox10));                   // 2
    r.Add(FlagLine(CheckBox1.Checked()));       // 3
    r.Add(MaskEdit3.Text());                    // 4
    r.Add(MaskEdit2.Text());                    // 5
    for (ui::TEdit* e : {&Edit118, &Edit119, &Edit1, &Edit2}) r.Add(TypedText(*e));  // 6-9
    // A memo can hold several lines, but the record gives it just one. Written unsqueezed, it
    // would push every later field off its number.
    r.Add(SqueezedMemoLine(Memo1));                    // 10
    r.Add(SqueezedMemoLine(Memo2));                    // 11
    r.Add(JoinTableLine(CheckListBox4, {&ListBox4, &ListBox35}));          // 12
    r.Add(JoinTableLine(CheckListBox1, {&ListBox5, &ListBox2, &ListBox3}));  // 13
    for (ui::TEdit* e : {&Edit59, &Edit60, &Edit61}) r.Add(TypedText(*e));  // 14-16
    r.Add(TypedText(ComboBox3));                    // 17
    r.Add(FlagLine(CheckBox3.Checked()));       // 18
    r.Add(MaskEdit6.Text());                    // 19
    // The folder is made first because the entry may be the first one to be written there.
    sys::ForceDirectories(sys::ExtractFileDir(RecordPath()));
    return WriteRecord(r);
}

void TForm15::Load() {
    sys::TStringList r;
    // Without a chosen entry the fields keep what they hold.
    if (!ReadRecord(kRecordLines, r)) return;
    MaskEdit1.SetText(r[0]);
    CheckBox2.SetChecked(FlagOn(r[1]));
    ComboBox10.SetItemIndex(ChoiceIndex(ComboBox10.Items(), r[2]));
    CheckBox1.SetChecked(FlagOn(r[3]));
    MaskEdit3.SetText(r[4]);
    MaskEdit2.SetText(r[5]);
    Edit118.SetText(r[6]);
    Edit119.SetText(r[7]);
    Edit1.SetText(r[8]);
    Edit2.SetText(r[9]);
    SetMemoLine(Memo1, r[10]);
    SetMemoLine(Memo2, r[11]);
    SplitTableLine(r[12], 0, CheckListBox4, {&ListBox4, &ListBox35});
    SplitTableLine(r[13], 0, CheckListBox1, {&ListBox5, &ListBox2, &ListBox3});
    Edit59.SetText(r[14]);
    Edit60.SetText(r[15]);
    Edit61.SetText(r[16]);
    ComboBox3.SetItemIndex(ChoiceIndex(ComboBox3.Items(), r[17]));
    CheckBox3.SetChecked(FlagOn(r[18]));
    MaskEdit6.SetText(r[19]);
}

// Empties the dates, texts, flags and both tables. The entry list and MaskEdit7 are not part of
// the record and stay untouched, so the selected entry remains selected.
void TForm15::Clear() {
    for (ui::TMaskEdit* m : {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit6}) m->SetText(kNoDateText);
    for (ui::TEdit* e : {&Edit118, &Edit119, &Edit1, &Edit2, &Edit59, &Edit60, &Edit61}) e->SetText("");
    Memo1.Lines().Clear();
    Memo2.Lines().Clear();
    for (ui::TCheckBox* c : {&CheckBox1, &CheckBox2, &CheckBox3}) c->SetChecked(false);
    // The casts give the braced list a single element type, without which the loop would not
    // compile: two of the boxes are check lists and the others plain list boxes.
    for (ui::TListBox* l : {static_cast<ui::TListBox*>(&CheckListBox4), &ListBox4, &ListBox35,
                            static_cast<ui::TListBox*>(&CheckListBox1), &ListBox5, &ListBox2, &ListBox3})
        l->Items().Clear();
}

}  // namespace wardbook
