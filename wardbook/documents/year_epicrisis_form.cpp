// TForm30: the epicrisis for the year.
#include "wardbook/documents/year_epicrisis_form.h"

#include "common/records.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_openers.h"
#include "wardbook/editors/visit_popups.h"
#include "wardbook/pages/epicrisis_pages.h"

namespace wardbook {

TForm30* Form30 = nullptr;

namespace {

// The slots of the consultation row's helpers.
constexpr int kRegistrationDateSlot = 23;
constexpr int kConsultationDateSlot = 24;
constexpr int kInstitutionSlot = 1;

void OpenCalendar(int slot) {
    if (Form29) Form29->Open(slot);
}

}  // namespace

TForm30::TForm30()
    : TEpicrisisHolder("TForm30", "Эпикриз за год",
                       {/*mainDiagnosis*/ 8, /*secondDiagnosis*/ 9, /*doctor*/ 5,
                        /*compositionDate*/ 22, /*newEntryDate*/ 20}) {
    DefineSections({{&CheckBox1, &Memo2, &ToolButton4, &ToolButton5, 19, 18},
                    {&CheckBox2, &Memo1, &ToolButton6, &ToolButton7, 20, 19},
                    {&CheckBox3, &Memo3, &ToolButton9, &ToolButton10, 21, 20},
                    {&CheckBox4, &Memo4, &ToolButton11, &ToolButton12, 22, 21},
                    {&CheckBox5, &Memo5, &ToolButton13, &ToolButton14, 23, 22},
                    {&CheckBox6, &Memo6, &ToolButton15, &ToolButton16, 24, 23},
                    {&CheckBox7, &Memo7, &ToolButton19, &ToolButton20, 25, 24},
                    {&CheckBox8, &Memo8, &ToolButton21, &ToolButton23, 26, 25}},
                   {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7,
                    &CheckBox8});
    // The check marks of the first column select rows to delete; numbers and
    // marks are not stored. A row needs a real date.
    DefineRows(&CheckListBox4,
               {{&ListBox4, &MaskEdit37, nullptr}, {&ListBox6, &Edit34, nullptr}, {&ListBox31, &Edit120, nullptr}});
    BlankDateIsEmpty = true;

    ToolButton25.OnClick = [this] { CheckAllFlags(); };
    ToolButton28.OnClick = [this] { InvertFlags(); };
    ToolButton24.OnClick = [] { OpenCalendar(kRegistrationDateSlot); };
    ToolButton156.OnClick = [] { OpenCalendar(kConsultationDateSlot); };
    ToolButton17.OnClick = [this] { ToolButton17Click(); };
    ToolButton18.OnClick = [] { OpenInstitutionsBook(kInstitutionSlot); };
    ToolButton151.OnClick = [this] { AddRow(); };
    ToolButton152.OnClick = [this] { UpdateRow(); };
    ToolButton153.OnClick = [this] { DeleteCheckedRows(); };
    ToolButton154.OnClick = [this] { CheckAll(); };
    ToolButton155.OnClick = [this] { InvertChecks(); };
}

int TForm30::DocumentType() const { return dtYearEpicrisis; }

void TForm30::ToolButton17Click() {
    if (Form62) Form62->OpenForYearEpicrisis();
}

void TForm30::BuildRecord(sys::TStringList& r) const {
    for (const ui::TEdit* e : {&Edit5, &Edit4, &Edit2, &Edit1}) r.Add(TypedText(*e));
    for (const TEpicrisisSection& s : Sections()) {
        r.Add(FlagLine(s.flag->Checked()));
        r.Add(SqueezedMemoLine(*s.memo));
    }
    std::string consultations;
    for (int i = 0; i < ListBox4.Count(); ++i)
        for (const ui::TListBox* column : {&ListBox4, &ListBox6, &ListBox31})
            consultations += common::CleanFieldText(CellOf(*column, i)) + (column == &ListBox31 ? "&@" : "&");
    r.Add(consultations);  // 20
    r.Add(MaskEdit1.Text());
    for (const ui::TEdit* e : {&Edit59, &Edit60, &Edit61}) r.Add(TypedText(*e));
    r.Add(MaskEdit2.Text());  // 25
    while (r.Count() < kYearEpicrisisLines - 1) r.Add("");
    r.Add("0");
}

void TForm30::LoadRecord(const sys::TStringList& r) {
    ui::TEdit* edits[] = {&Edit5, &Edit4, &Edit2, &Edit1};
    for (int i = 0; i < 4; ++i) edits[i]->SetText(r[i]);
    int line = 4;
    for (const TEpicrisisSection& s : Sections()) {
        s.flag->SetChecked(FlagOn(r[line++]));
        SetMemoLine(*s.memo, r[line++]);
    }
    ClearLists({&CheckListBox4, &ListBox4, &ListBox6, &ListBox31});
    int number = 0;
    for (const sys::TStringList& row : TableLineRows(r[20])) {
        CheckListBox4.Items().Add(sys::IntToStr(++number));
        ListBox4.Items().Add(FieldOf(row, 0));
        ListBox6.Items().Add(FieldOf(row, 1));
        ListBox31.Items().Add(FieldOf(row, 2));
    }
    MaskEdit1.SetText(r[21]);
    Edit59.SetText(r[22]);
    Edit60.SetText(r[23]);
    Edit61.SetText(r[24]);
    MaskEdit2.SetText(r[25]);
}

void TForm30::ClearOwnFields() {
    // The entry row keeps its text.
    MaskEdit2.SetText(kNoDateText);
    ClearLists({&CheckListBox4, &ListBox4, &ListBox6, &ListBox31});
}

void TForm30::WriteViews() { WriteYearEpicrisisViews(); }

void TForm30::WriteEditPage() { WriteYearEpicrisisEditPage(); }

}  // namespace wardbook
