// TForm13: the holder and editor of the directions.
#include "wardbook/documents/direction_form.h"

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_openers.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/pages/direction_pages.h"
#include "wardbook/pages/page_frame.h"

namespace wardbook {

TForm13* Form13 = nullptr;

namespace {

constexpr int kRecordLines = 18;
constexpr int kNewEntryDateSlot = 18;  // calendar: MaskEdit7
constexpr int kJustificationSlot = 6;  // text editor and templates: Memo1
constexpr int kDiagnosisSlot = 3;      // ICD-10 picker: Edit118, Edit119
constexpr int kDoctorSlot = 1;         // doctor picker: Edit59 to Edit61
constexpr int kHeadSlot = 2;           // doctor picker: Edit1 to Edit3
constexpr int kInstitutionsSlot = 0;   // reference book: Edit41, Edit190

const char* const kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                               "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

}  // namespace

TForm13::TForm13() : TDocumentHolder("TForm13", "Направление на госпитализацию", 980, 600) {
    Position = ui::poScreenCenter;
    for (ui::TComboBox* c : {&ComboBox2, &ComboBox42, &ComboBox3}) c->SetStyle(ui::csDropDownList);
    // The year of issue is kept as stored, also a year outside the list.
    ComboBox100.SetStyle(ui::csDropDown);
    ComboBox2.SetWidth(60);
    ComboBox42.SetWidth(120);
    ComboBox100.SetWidth(80);
    Edit119.SetWidth(100);
    Memo1.SetHeight(150);
    // The selection lives on the hidden second page.
    ComboBox1.Hide();
    ListBox1.Hide();
    TabSheet2.SetTabVisible(false);
    PageControl1.SetActivePageIndex(0);

    ActIniForm.OnExecute = [this] { IniForm(); };
    ActLoad.OnExecute = [this] { Load(); };
    ActSave.OnExecute = [this] { Save(); };
    Act_Add.OnExecute = [this] {
        IssueDateFromEntryDate();
        AddEntryDated(MaskEdit7.Text());
    };
    Actdelete_record.OnExecute = [this] { DeleteSelectedEntry(); };
    ActClear.OnExecute = [this] { Clear(); };

    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ComboBox3.OnClick = [this] { ComboBox3Click(); };
    ComboBox100.OnClick = [this] { ComboBox100Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton211.OnClick = [this] { ToolButton211Click(); };
    ToolButton430.OnClick = [this] { ToolButton430Click(); };
    ToolButton148.OnClick = [this] { ToolButton148Click(); };
    ToolButton9.OnClick = [this] { ToolButton9Click(); };
    ToolButton10.OnClick = [this] { ToolButton10Click(); };
    ToolButton254.OnClick = [this] { ToolButton254Click(); };
    ToolButton5.OnClick = [this] { ToolButton5Click(); };
    ToolButton22.OnClick = [this] { ToolButton22Click(); };
    Button1.OnClick = [this] { Act_Add.Execute(); };
    OnCreate = [this] { FormCreate(); };
}

int TForm13::DocumentType() const { return dtHospitalDirection + std::max(0, ComboBox3.ItemIndex()); }

void TForm13::FormCreate() { ActIniForm.Execute(); }

void TForm13::IniForm() {
    FillYearList();
    ComboBox100.Items().Assign(ComboBox1.Items());
    ComboBox100.SetItemIndex(ComboBox1.ItemIndex());
    sys::TStringList days;
    for (int d = 1; d <= 31; ++d) days.Add(sys::IntToStr(d));
    ComboBox2.Items().Assign(days);
    ComboBox2.SetItemIndex(0);
    sys::TStringList months;
    for (const char* month : kMonths) months.Add(month);
    ComboBox42.Items().Assign(months);
    ComboBox3.Items().Assign(sys::TStringList{"НА ГОСПИТАЛИЗАЦИЮ", "НА ОБСЛЕДОВАНИЕ", "НА КОНСУЛЬТАЦИЮ"});
    ComboBox3.SetItemIndex(0);
}

void TForm13::IssueYearFromDocumentYear() { ComboBox100.SetItemIndex(ComboBox1.ItemIndex()); }

void TForm13::IssueDateFromEntryDate() {
    sys::TDateTime day = 0;
    if (!sys::TryStrToDate(MaskEdit7.Text(), day)) return;
    const sys::DateParts d = sys::DecodeDate(day);
    ComboBox2.SetItemIndex(d.day - 1);
    ComboBox42.SetItemIndex(d.month - 1);
    ComboBox100.SetText(sys::IntToStr(d.year));
}

void TForm13::ComboBox1Click() {
    if (ListEntriesSelectingLast()) ListBox1Click();
    // A loaded direction keeps the year it was issued in, even one of
    // another year than its folder's; with none loaded the year of issue
    // follows the document year.
    if (ListBox1.Count() == 0) IssueYearFromDocumentYear();
}

void TForm13::ComboBox3Click() { ComboBox1Click(); }

// The year of issue is a field of the direction: choosing it reloads
// nothing, so the edits not yet saved stay.
void TForm13::ComboBox100Click() {}

void TForm13::ListBox1Click() {
    if (!HasSelectedEntry()) return;
    MaskEdit7.SetText(ListBox1.Items()[SelectedEntry()]);
    ActLoad.Execute();
}

void TForm13::ToolButton2Click() {
    SaveTriggerClick();
    ReturnToEditPage(-1);
    Close();
}

void TForm13::ToolButton211Click() {
    Edit128.SetText(InstitutionNameLine());
    Edit129.SetText(InstitutionAddressLine());
}

void TForm13::ToolButton430Click() { OpenInstitutionsBook(kInstitutionsSlot); }

void TForm13::ToolButton148Click() { OpenDiagnosisPicker(kDiagnosisSlot); }

void TForm13::ToolButton9Click() {
    if (Form21) Form21->Open(kJustificationSlot, common::SqueezeDoubleBlanks(MemoLine(Memo1.Lines())));
}

void TForm13::ToolButton10Click() { OpenTemplates(kJustificationSlot); }

void TForm13::ToolButton254Click() { OpenDoctorPicker(kDoctorSlot); }

void TForm13::ToolButton5Click() { OpenDoctorPicker(kHeadSlot); }

void TForm13::ToolButton22Click() {
    if (Form29) Form29->Open(kNewEntryDateSlot);
}

bool TForm13::SaveRecord() { return Save(); }

void TForm13::WriteViews() { WriteDirectionViews(); }

void TForm13::WriteEditPage() { WriteDirectionEditPage(); }

void TForm13::ClearFields() { ActClear.Execute(); }

bool TForm13::Save() {
    if (!HasSelectedEntry()) return false;
    sys::TStringList r;
    for (ui::TComboBox* c : {&ComboBox3, &ComboBox2, &ComboBox42, &ComboBox100}) r.Add(TypedText(*c));  // 0-3
    for (ui::TEdit* e : {&Edit128, &Edit129, &Edit41, &Edit190, &Edit118, &Edit119}) r.Add(TypedText(*e));  // 4-9
    r.Add(SqueezedMemoLine(Memo1));  // 10
    for (ui::TEdit* e : {&Edit59, &Edit60, &Edit61}) r.Add(TypedText(*e));  // 11-13
    r.Add(FlagLine(CheckBox1.Checked()));  // 14
    for (ui::TEdit* e : {&Edit1, &Edit2, &Edit3}) r.Add(TypedText(*e));  // 15-17
    sys::ForceDirectories(sys::ExtractFileDir(RecordPath()));
    return WriteRecord(r);
}

void TForm13::Load() {
    sys::TStringList r;
    if (!ReadRecord(kRecordLines, r)) return;
    // Line 0 is not put into the kind choice: the kind is the folder the
    // entry was chosen in, and a record naming another kind (or none) must
    // not move the next save into another type's folder.
    ComboBox2.SetItemIndex(ChoiceIndex(ComboBox2.Items(), r[1]));
    ComboBox42.SetItemIndex(ChoiceIndex(ComboBox42.Items(), r[2]));
    // A direction without a year of issue takes the year it is filed under.
    if (r[3].empty())
        IssueYearFromDocumentYear();
    else
        ComboBox100.SetText(r[3]);
    Edit128.SetText(r[4]);
    Edit129.SetText(r[5]);
    Edit41.SetText(r[6]);
    Edit190.SetText(r[7]);
    Edit118.SetText(r[8]);
    Edit119.SetText(r[9]);
    Memo1.Lines().Clear();
    if (!r[10].empty()) Memo1.Lines().Add(r[10]);
    Edit59.SetText(r[11]);
    Edit60.SetText(r[12]);
    Edit61.SetText(r[13]);
    CheckBox1.SetChecked(FlagOn(r[14]));
    Edit1.SetText(r[15]);
    Edit2.SetText(r[16]);
    Edit3.SetText(r[17]);
}

void TForm13::Clear() {
    for (ui::TEdit* e : {&Edit128, &Edit129, &Edit41, &Edit190, &Edit118, &Edit119, &Edit59, &Edit60,
                         &Edit61, &Edit1, &Edit2, &Edit3})
        e->SetText("");
    Memo1.Lines().Clear();
    CheckBox1.SetChecked(false);
}

}  // namespace wardbook
