// TForm65: the operations of the open card.
#include "wardbook/documents/operation_form.h"

#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/pages/complication_pages.h"
#include "wardbook/pages/operation_pages.h"
#include "wardbook/pages/preop_epicrisis_pages.h"

namespace wardbook {

// Edits the operations of the open card, one "^"-record per operation in each of four files. The
// constructor binds every record position to a control in fields_, and RecordLine and Load walk
// those same tables, so writing and reading stay in step. ListBox36 (dates) and CheckListBox14
// (numbers and deletion ticks) share one index, which is also the line index in the files. Rebuild
// fills both lists and Select loads the four records of an index. Add and Delete write the files
// first and change the lists afterwards.
TForm65* Form65 = nullptr;

namespace {

const char* const kNoSelection = "Введите дату в список или укажите дату в списке";
// An unfilled time, as Clear puts it back into the time boxes: blanks around the colon, not an
// empty text.
const char* const kNoTime = "  :  ";
constexpr int kNewOperationDateSlot = 41;

// For messages only; the files are opened through OperationFilePath.
std::string Shown(TOperationFile file) { return std::string("Basehtm\\") + OperationFileName(file); }

const sys::TStringList kBloodGroups{"0", "A", "A2", "B", "AB"};
const sys::TStringList kRhesus{"Rh(+)", "Rh(-)"};
const sys::TStringList kDischargeKinds{"гемаррогическое", "серозное", "гнойное"};
// In this list and the two below the texts are data as well as captions. A ticked item is saved by
// its text and found again by it, so rewording one, even its spelling, loses that tick in records
// already saved.
const sys::TStringList kUrinary{"задержка мочи", "остаточная моча", "острый цестит"};
const sys::TStringList kPulmonary{"бронхит", "пневмония"};
const sys::TStringList kCardiovascular{"острый инфаркт миокарда", "острое нарушение мозгового кровообращения"};

// A field's text as the record keeps it.
void AppendField(std::string& line, const TOperationField& f, const ui::TListBox& dates) {
    using K = TOperationField;
    // Each case has to add exactly one field with its "^", even when there is nothing to store: a
    // field left out would shift the later ones. Text a, an unticked study and text b give
    // "a^^b^".
    switch (f.kind) {
        case K::ListedDate: {
            // The date comes from the selected list entry, not from MaskEdit40, so typing there
            // does not alter a stored operation. No selection gives an empty field.
            const int i = dates.ItemIndex();
            line += common::CleanFieldText(i >= 0 ? dates.Items()[i] : std::string()) + "^";
            return;
        }
        case K::Text:
            line += common::CleanFieldText(TextOf(*f.control)) + "^";
            return;
        case K::Memo:
            common::AppendMemoField(line, static_cast<ui::TMemo*>(f.control)->Lines());
            return;
        case K::Flag:
            line += FlagLine(static_cast<ui::TCheckBox*>(f.control)->Checked()) + "^";
            return;
        case K::Team:
            // Every name is closed by "%", the last one too: A and B give "A%B%^", an empty list
            // just "^".
            for (const std::string& name : static_cast<ui::TListBox*>(f.control)->Items())
                line += common::CleanFieldText(name, "%") + "%";
            line += "^";
            return;
        case K::Diagnoses:
            // Same pattern with "&". The numbers in the second control are not saved, because
            // LoadField counts them anew.
            for (const std::string& diagnosis : static_cast<ui::TListBox*>(f.control)->Items())
                line += common::CleanFieldText(diagnosis) + "&";
            line += "^";
            return;
        case K::Ticked: {
            const auto* list = static_cast<ui::TCheckListBox*>(f.control);
            // Only ticked items are kept: the first and third of kUrinary give "задержка
            // мочи@острый цестит@^".
            for (int i = 0; i < list->Count(); ++i)
                if (list->Checked(i)) line += list->Items()[i] + "@";
            line += "^";
            return;
        }
        case K::Study:
            // The box has no flag of its own in the record. Unticked, it writes an empty field
            // even if the memo still holds text; LoadField takes the tick from the field being
            // non-empty.
            if (static_cast<ui::TCheckBox*>(f.control)->Checked())
                common::AppendMemoField(line, static_cast<ui::TMemo*>(f.second)->Lines());
            else
                line += "^";
            return;
    }
}

void LoadField(const TOperationField& f, const std::string& value) {
    using K = TOperationField;
    switch (f.kind) {
        // The date is already on screen as the selected entry, which is what chose this record.
        case K::ListedDate: return;
        case K::Text: SetTextOf(*f.control, value); return;
        case K::Memo: {
            auto* memo = static_cast<ui::TMemo*>(f.control);
            memo->Lines().Clear();
            memo->Lines().Add(value);
            return;
        }
        case K::Flag: static_cast<ui::TCheckBox*>(f.control)->SetChecked(FlagOn(value)); return;
        case K::Team:
        case K::Diagnoses: {
            auto* list = static_cast<ui::TListBox*>(f.control);
            // Of the lists bound here only the diagnoses bring a second control, the numbers
            // beside them.
            auto* numbers = static_cast<ui::TCheckListBox*>(f.second);
            list->Items().Clear();
            if (numbers) numbers->Items().Clear();
            if (value.empty()) return;
            sys::TStringList items;
            common::SplitString(f.kind == K::Team ? "%" : "&", value, items);
            for (const std::string& item : items) {
                list->Items().Add(item);
                // The item is added first, so Count is its number counted from 1.
                if (numbers) numbers->Items().Add(sys::IntToStr(list->Count()));
            }
            return;
        }
        case K::Ticked: {
            auto* list = static_cast<ui::TCheckListBox*>(f.control);
            // The record names only ticked items, so without this the others would keep the
            // previous operation's ticks.
            for (int i = 0; i < list->Count(); ++i) list->SetChecked(i, false);
            if (value.empty()) return;
            sys::TStringList items;
            common::SplitString("@", value, items);
            for (const std::string& item : items) {
                // A text the list does not have gives a negative index and is passed over.
                const int i = list->Items().IndexOf(item);
                if (i >= 0) list->SetChecked(i, true);
            }
            return;
        }
        case K::Study: {
            auto* memo = static_cast<ui::TMemo*>(f.second);
            static_cast<ui::TCheckBox*>(f.control)->SetChecked(!value.empty());
            memo->Lines().Clear();
            if (!value.empty()) memo->Lines().Add(value);
            return;
        }
    }
}

// The working file's lines; without the file, none.
sys::TStringList WorkingLines(TOperationFile file) {
    // A missing file looks like an empty one here; callers that must tell the two apart test
    // FileExists themselves.
    sys::TStringList lines;
    if (sys::FileExists(OperationFilePath(file))) lines.LoadFromFile(OperationFilePath(file));
    return lines;
}

// All four working files, which must be there.
TOperationLines ExistingLines(const std::string& refusal) {
    // Stops at the first missing file, before Delete has changed anything on disk or in the lists.
    TOperationLines lines;
    for (int f = 0; f < kOperationFileCount; ++f) {
        const auto file = static_cast<TOperationFile>(f);
        if (!sys::FileExists(OperationFilePath(file)))
            throw sys::EFOpenError(refusal + ": нет файла " + Shown(file) + ".");
        lines[static_cast<size_t>(f)].LoadFromFile(OperationFilePath(file));
    }
    return lines;
}

}  // namespace

// Fills the choice lists, lays down the record tables and ties actions and clicks to methods. The
// order inside the tables is the file format: moving a control changes what the saved records
// mean.
TForm65::TForm65() : TForm("TForm65", "Послеоперационные осложнения", 900, 560) {
    Position = ui::poScreenCenter;
    // Chosen by the tree and the navigator, never here.
    Panel1.Hide();
    for (ui::TComboBox* c : {&ComboBox70, &ComboBox74}) c->Items().Assign(kBloodGroups);
    for (ui::TComboBox* c : {&ComboBox69, &ComboBox73}) c->Items().Assign(kRhesus);
    ComboBox101.Items().Assign(
        sys::TStringList{"Плановая", "Экстренная", "Незапланированный возврат", "Запланированный возврат"});
    ComboBox104.Items().Assign(sys::TStringList{"хирургия", "анестозиология"});
    ComboBox71.Items().Assign(sys::TStringList{"проведенна", "не проведена"});
    ComboBox72.Items().Assign(sys::TStringList{"полученно", "не получено"});
    ComboBox109.Items().Assign(sys::TStringList{"ожидаемые", "не ожидаемые"});
    for (ui::TComboBox* c : {&ComboBox108, &ComboBox110}) c->Items().Assign(kDischargeKinds);
    for (ui::TCheckListBox* c : {&CheckListBox30, &CheckListBox33}) c->Items().Assign(kUrinary);
    for (ui::TCheckListBox* c : {&CheckListBox31, &CheckListBox34}) c->Items().Assign(kPulmonary);
    for (ui::TCheckListBox* c : {&CheckListBox32, &CheckListBox35}) c->Items().Assign(kCardiovascular);
    for (ui::TMemo* m : {&Memo165, &Memo166}) m->WordWrap = true;

    using K = TOperationField;
    // The place in the table is the opline position: ListBox36 is 0 (kDate), ListBox25 is 15
    // (kSurgeons), ComboBox104 is 24 (kDeathService).
    fields_[ofDescription] = {
        {K::ListedDate, &ListBox36}, {K::Text, &Edit89},     {K::Memo, &Memo73},      {K::Text, &Edit90},
        {K::Text, &Edit133},         {K::Text, &Edit91},     {K::Text, &Edit134},     {K::Memo, &Memo74},
        {K::Memo, &Memo75},          {K::Memo, &Memo76},     {K::Memo, &Memo77},      {K::Memo, &Memo78},
        {K::Text, &Edit92},          {K::Text, &ComboBox70}, {K::Text, &ComboBox69},  {K::Team, &ListBox25},
        {K::Team, &ListBox26},       {K::Team, &ListBox27},  {K::Team, &ListBox28},   {K::Text, &MaskEdit62},
        {K::Text, &MaskEdit63},      {K::Text, &Edit86},     {K::Text, &ComboBox101}, {K::Flag, &CheckBox77},
        {K::Text, &ComboBox104}};
    std::vector<TOperationField>& e = fields_[ofPreopEpicrisis];
    // Seven fields come first, so the fifteen studies added next take positions 7 to 21 and the
    // last sixteen 22 to 37, 38 in all.
    e = {{K::Text, &Edit105}, {K::Text, &Edit106}, {K::Text, &Edit107}, {K::Text, &Edit108},
         {K::Diagnoses, &ListBox29, &CheckListBox24}, {K::Memo, &Memo79}, {K::Memo, &Memo80}};
    const std::pair<ui::TCheckBox*, ui::TMemo*> studies[] = {
        {&CheckBox1, &Memo81},   {&CheckBox20, &Memo102}, {&CheckBox31, &Memo103}, {&CheckBox33, &Memo104},
        {&CheckBox34, &Memo105}, {&CheckBox35, &Memo106}, {&CheckBox36, &Memo107}, {&CheckBox37, &Memo108},
        {&CheckBox38, &Memo109}, {&CheckBox39, &Memo110}, {&CheckBox40, &Memo111}, {&CheckBox41, &Memo112},
        {&CheckBox42, &Memo113}, {&CheckBox43, &Memo114}, {&CheckBox44, &Memo115}};
    for (const auto& [box, memo] : studies) e.push_back({K::Study, box, memo});
    e.insert(e.end(), {{K::Text, &ComboBox71}, {K::Text, &ComboBox72}, {K::Memo, &Memo82},     {K::Memo, &Memo83},
                       {K::Memo, &Memo116},    {K::Memo, &Memo117},    {K::Memo, &Memo118},    {K::Text, &ComboBox74},
                       {K::Text, &ComboBox73}, {K::Text, &MaskEdit36}, {K::Text, &Edit111},    {K::Text, &Edit112},
                       {K::Text, &Edit113},    {K::Text, &Edit110},    {K::Text, &Edit114},    {K::Text, &Edit115}});
    // Load pads a line to the length of its table, not to OperationFieldCount, so a field added
    // here needs the width in operation_files.cpp changed too (22 for this file).
    fields_[ofComplications] = {
        {K::Flag, &CheckBox79},      {K::Text, &MaskEdit74},      {K::Flag, &CheckBox84}, {K::Text, &ComboBox109},
        {K::Flag, &CheckBox81},      {K::Memo, &Memo165},         {K::Flag, &CheckBox82}, {K::Memo, &Memo166},
        {K::Flag, &CheckBox83},      {K::Text, &ComboBox108},     {K::Ticked, &CheckListBox30},
        {K::Ticked, &CheckListBox31}, {K::Flag, &CheckBox85},     {K::Flag, &CheckBox86}, {K::Memo, &Memo164},
        {K::Text, &Edit306},         {K::Text, &Edit307},         {K::Text, &Edit308},    {K::Text, &MaskEdit75},
        {K::Ticked, &CheckListBox32}, {K::Flag, &CheckBox94},     {K::Memo, &Memo170}};
    fields_[ofExpectedComplications] = {
        {K::Flag, &CheckBox87},      {K::Flag, &CheckBox91},  {K::Flag, &CheckBox88}, {K::Memo, &Memo167},
        {K::Flag, &CheckBox89},      {K::Memo, &Memo168},     {K::Flag, &CheckBox90}, {K::Text, &ComboBox110},
        {K::Ticked, &CheckListBox33}, {K::Ticked, &CheckListBox34}, {K::Flag, &CheckBox92},
        {K::Flag, &CheckBox93},      {K::Memo, &Memo169},     {K::Ticked, &CheckListBox35},
        {K::Flag, &CheckBox95},      {K::Memo, &Memo171}};

    ActLoadBoxOperation.OnExecute = [this] { Rebuild(); };
    ActLoad.OnExecute = [this] { Load(ofDescription); };
    ActLoad_epi_operation.OnExecute = [this] { Load(ofPreopEpicrisis); };
    ActLoad_oslog_all.OnExecute = [this] { Load(ofComplications); };
    ActLoad_oslog_epi_hy.OnExecute = [this] { Load(ofExpectedComplications); };
    // Each of these replaces the selected operation's line in one file; ToolButton1 saves the four
    // together.
    ActSave.OnExecute = [this] { Save(ofDescription); };
    ActSave_epi_operation.OnExecute = [this] { Save(ofPreopEpicrisis); };
    ActSave_oslog_all.OnExecute = [this] { Save(ofComplications); };
    ActSave_oslog_epi_hy.OnExecute = [this] { Save(ofExpectedComplications); };
    Act_Add.OnExecute = [this] { Add(); };
    Act_delete.OnExecute = [this] { Delete(); };
    ActClear.OnExecute = [this] { Clear(); };
    ListBox36.OnClick = [this] { ListBox36Click(); };
    CheckListBox14.OnClick = [this] { CheckListBox14Click(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { Close(); };
    // The date of a new operation, with this form on screen: the box alone.
    ToolButton361.OnClick = [] {
        if (Form29) Form29->Open(kNewOperationDateSlot);
    };
    OnCreate = [this] { FormCreate(); };
}

void TForm65::FormCreate() {
    // This is the text Add refuses, so a fresh form adds nothing until a date is given or an
    // operation is selected.
    MaskEdit40.SetText(kNoDateText);
    PageControl1.SetActivePage(&TabSheet20);
}

// The mirror of Load: field k written here is values[k] there. ListBox36 needs its selection, or
// the description record gets no date.
std::string TForm65::RecordLine(TOperationFile file) const {
    std::string line;
    for (const TOperationField& f : fields_[file]) AppendField(line, f, ListBox36);
    return line;
}

// ---------------------------------------------------------------- selection and loads

void TForm65::ListBox36Click() { Select(ListBox36.ItemIndex()); }

// Both lists lead to Select, so whichever is clicked, the other follows.
void TForm65::CheckListBox14Click() { Select(CheckListBox14.ItemIndex()); }

// Puts both lists on one item, shows its date and loads its four records from the files, replacing
// whatever was typed and not saved. A negative index changes nothing. A record that fails to load
// does not stop the others; each reports for itself.
void TForm65::Select(int index) {
    if (index < 0) return;
    ListBox36.SetItemIndex(index);
    CheckListBox14.SetItemIndex(index);
    // Add takes its date from this same box, so adding right after a selection reuses the selected
    // date unless it is changed.
    if (index < ListBox36.Count()) MaskEdit40.SetText(ListBox36.Items()[index]);
    for (TOperationFile file : {ofDescription, ofPreopEpicrisis, ofComplications, ofExpectedComplications})
        Load(file);
}

// True means the line was read. False covers two cases: without a selection the controls are left
// alone, while for a missing file or line they are emptied and a message is shown. Index 0 is
// reported as operation № 1.
bool TForm65::Load(TOperationFile file) {
    const int i = ListBox36.ItemIndex();
    if (i < 0) return false;
    const std::vector<TOperationField>& fields = fields_[file];
    const std::string shown = "Запись операции № " + sys::IntToStr(i + 1) + " ";
    std::string problem;
    sys::TStringList lines;
    if (!sys::FileExists(OperationFilePath(file)))
        problem = "не загружена: нет файла " + Shown(file);
    else if (lines = WorkingLines(file); i >= lines.Count())
        problem = "не загружена: в файле " + Shown(file) + " нет её строки";
    // A line that cannot be read shows empty fields, as its pages do: the
    // previous operation's values left standing would be saved into this one.
    const sys::TStringList values = OperationFields(problem.empty() ? lines[i] : std::string(),
                                                    static_cast<int>(fields.size()));
    // Padding gives values at least one entry per table row, so the index stays in range; surplus
    // fields of a longer line are left unread.
    for (size_t k = 0; k < fields.size(); ++k) LoadField(fields[k], values[static_cast<int>(k)]);
    if (problem.empty()) return true;
    ui::ShowMessage(shown + problem + "; её поля показаны пустыми.");
    return false;
}

// ---------------------------------------------------------------- save

bool TForm65::Save(int which) {
    // A negative which stands for all four files, otherwise it names one. True is returned only
    // after writing; a failed write leaves by exception.
    const int i = ListBox36.ItemIndex();
    if (ListBox36.Count() == 0 || i < 0) {
        ui::ShowMessage(kNoSelection);
        return false;
    }
    TOperationLines lines;
    for (int f = 0; f < kOperationFileCount; ++f) {
        // A file not asked for keeps an empty list in lines, and the single-file branch below does
        // not write it.
        if (which >= 0 && f != which) continue;
        const auto file = static_cast<TOperationFile>(f);
        // Line i is replaced in place, whatever the number of operations:
        // the other operations' lines stay.
        if (!sys::FileExists(OperationFilePath(file)) && ListBox36.Count() > 1)
            throw sys::EFOpenError("Операция не записана: нет файла " + Shown(file) + ".");
        // A missing file gets this far only with a single operation, when no other operation's
        // line could be blanked by creating it. A short file is filled up first: with i = 2 and
        // one line present, two empty lines are added and the second becomes the record.
        sys::TStringList& l = lines[static_cast<size_t>(f)];
        l = WorkingLines(file);
        while (l.Count() <= i) l.Add("");
        l.SetString(i, RecordLine(file));
    }
    // The four records of one operation have to change together, hence the joint write; a single
    // file is saved directly.
    if (which < 0) {
        WriteOperationFiles(lines);
    } else {
        lines[static_cast<size_t>(which)].SaveToFile(OperationFilePath(static_cast<TOperationFile>(which)));
    }
    return true;
}

// Saves first and goes on only if that succeeded, so a refused save renews no page. Outside a
// modal showing it stops after the views and the form stays open. In one it marks the edit as
// inserted, writes the edit page, returns to the stored anchor and closes.
void TForm65::ToolButton1Click() {
    if (!Save()) return;
    WriteComplicationViews();
    WriteOperationViews();
    WritePreopEpicrisisViews();
    if (!InModal()) return;
    // On screen as the editor of the complications page.
    inserted_ = true;
    WriteComplicationEditPage();
    ReturnToEditPage(returnAnchor_);
    Close();
}

// Shows the form modally with the complications tab alone. The anchor is kept for
// ToolButton1Click. inserted_ is cleared before ShowModal, since a true left from an earlier
// showing would suppress the reload below.
void TForm65::ShowComplicationsEditor(int anchor) {
    returnAnchor_ = anchor;
    inserted_ = false;
    for (ui::TTabSheet* sheet : {&TabSheet18, &TabSheet19, &TabSheet21}) sheet->SetTabVisible(false);
    TabSheet20.SetTabVisible(true);
    PageControl1.SetActivePage(&TabSheet20);
    ShowModal();
    // Closed without ToolButton1Click finishing: the selected operation is read from the files
    // again, so abandoned edits do not slip into a later save.
    if (!inserted_ && ListBox36.ItemIndex() >= 0) ListBox36Click();
}

// ---------------------------------------------------------------- add, delete, lists

void TForm65::Add() {
    // Adds an operation dated from MaskEdit40. The lists change last, after the files are written,
    // so an exception from an earlier step leaves lists and files matching.
    const std::string date = MaskEdit40.Text();
    if (date.empty() || date == kNoDateText) {
        ui::ShowMessage("Заполните поле с датой");
        return;
    }
    // Every template and working file is read before anything is written,
    // and the four are written together: a missing template adds nothing.
    TOperationLines lines;
    std::string first[kOperationFileCount];
    for (int f = 0; f < kOperationFileCount; ++f) {
        const auto file = static_cast<TOperationFile>(f);
        const std::string shown = std::string("Base\\") + OperationFileName(file);
        if (!sys::FileExists(OperationTemplatePath(file)))
            throw sys::EFOpenError("Операция не добавлена: нет файла шаблона " + shown + ".");
        sys::TStringList model;
        model.LoadFromFile(OperationTemplatePath(file));
        if (model.Count() == 0) throw sys::EListError("Операция не добавлена: файл шаблона " + shown + " пуст.");
        // Only the template's first line is used, as the starting record.
        first[f] = model[0];
        // A missing working file counts as empty, so a card's first operation can be added without
        // one.
        lines[static_cast<size_t>(f)] = WorkingLines(file);
    }
    sys::TStringList fields;
    // The template's first field gives way to the date: with date D, "x^y^z" becomes "D^y^z". The
    // Count test covers a split that yields no fields.
    common::SplitString("^", first[ofDescription], fields);
    if (fields.Count() > 0) fields.Delete(0);
    fields.Insert(0, date);
    first[ofDescription] = common::JoinStrings("^", fields);
    // The new operation takes the same line in every file, the one after the
    // description file's last: a file left shorter gets template lines up to
    // it, and lines of a longer one (no operation's) stay after it.
    const int count = lines[ofDescription].Count();
    // With two lines in the description file, count is 2. A file with one line gets one template
    // line and then the new one at index 2; in a file with four lines, those at 2 and 3 move to 3
    // and 4.
    for (int f = 0; f < kOperationFileCount; ++f) {
        sys::TStringList& l = lines[static_cast<size_t>(f)];
        while (l.Count() < count) l.Add(first[f]);
        l.Insert(count, first[f]);
    }
    WriteOperationFiles(lines);

    // Count is read before the item is added, so the label equals the index, as in FillLists: the
    // third operation is labelled 2.
    CheckListBox14.Items().Add(sys::IntToStr(CheckListBox14.Count()));
    ListBox36.Items().Add(date);
    CheckListBox14.SetItemIndex(CheckListBox14.Count() - 1);
    // Reads the new records back from the files, so the controls show the template's starting
    // values.
    CheckListBox14Click();
}

void TForm65::Delete() {
    // All four files are required even when nothing is ticked. The ticks, not the selection,
    // decide what is deleted.
    TOperationLines lines = ExistingLines("Операция не удалена");
    std::vector<int> ticked;
    // Collected from the last index down, so a removal does not move the lines still to be
    // removed: with 1 and 3 ticked, 3 goes first and 1 still names the same line.
    for (int i = CheckListBox14.Count() - 1; i >= 0; --i)
        if (CheckListBox14.Checked(i)) ticked.push_back(i);
    if (!ticked.empty()) {
        for (int i : ticked)
            for (sys::TStringList& l : lines)
                if (i < l.Count()) l.Delete(i);
        // If this raises, both lists still show the operations that remain in the files.
        WriteOperationFiles(lines);
        for (int i : ticked) {
            CheckListBox14.Items().Delete(i);
            if (i < ListBox36.Count()) ListBox36.Items().Delete(i);
        }
    }
    if (ListBox36.Count() == 0) {
        CheckListBox14.Items().Clear();
        MaskEdit40.SetText(kNoDateText);
        return;
    }
    // A copy, because FillLists assigns into the very list the dates come from. This part also
    // runs when nothing was ticked, and then just moves the selection to the last operation.
    sys::TStringList dates;
    dates.Assign(ListBox36.Items());
    FillLists(dates, dates.Count() - 1);
    CheckListBox14Click();
}

// Gives both lists one entry per date, which keeps their indexes equal, with labels counted from
// 0. Refilling CheckListBox14 also discards its ticks. It selects but loads nothing itself;
// callers follow it with CheckListBox14Click.
void TForm65::FillLists(const sys::TStringList& dates, int selected) {
    ListBox36.Items().Assign(dates);
    CheckListBox14.Items().Clear();
    for (int i = 0; i < dates.Count(); ++i) CheckListBox14.Items().Add(sys::IntToStr(i));
    CheckListBox14.SetItemIndex(selected);
    ListBox36.SetItemIndex(selected);
}

// The lists are emptied before the file is looked for, so with no file or no lines they end up
// empty and no record is loaded.
void TForm65::Rebuild() {
    ListBox36.Items().Clear();
    CheckListBox14.Items().Clear();
    if (!sys::FileExists(OperationFilePath(ofDescription))) return;
    sys::TStringList dates;
    // Even an empty line gives an entry: OperationFields pads it to one field, so the date is
    // blank but list index and file line still agree.
    for (const std::string& line : WorkingLines(ofDescription))
        dates.Add(OperationFields(line, 1)[opline::kDate]);
    if (dates.Count() == 0) return;
    // Every operation listed; the last one selected and loaded.
    FillLists(dates, dates.Count() - 1);
    CheckListBox14Click();
}

// Empties the controls on screen only; the files stay as they are until a save. Time and date
// boxes get their blank patterns instead of an empty text.
void TForm65::Clear() {
    MaskEdit62.SetText(kNoTime);
    MaskEdit63.SetText(kNoTime);
    for (ui::TEdit* e : {&Edit89, &Edit90, &Edit91, &Edit133, &Edit134, &Edit86, &Edit92, &Edit105, &Edit106,
                         &Edit107, &Edit108, &Edit110, &Edit111, &Edit112, &Edit113, &Edit114, &Edit115,
                         &Edit306, &Edit307, &Edit308})
        e->Clear();
    for (ui::TListBox* l : {&ListBox25, &ListBox26, &ListBox27, &ListBox28, &ListBox29}) l->Items().Clear();
    // These numbers belong to the diagnoses in ListBox29 and go with them.
    CheckListBox24.Items().Clear();
    for (ui::TMaskEdit* d : {&MaskEdit36, &MaskEdit74, &MaskEdit75}) d->SetText(kNoDateText);
    // Every memo, check box and check-list item of the form; the combo boxes
    // and the new operation's date stay.
    for (ui::TComponent* c : Components()) {
        // A cast to a type the component does not have gives null, so one pass serves all three
        // kinds. Check lists keep their items here and lose only the ticks.
        if (auto* memo = dynamic_cast<ui::TMemo*>(c)) memo->Clear();
        if (auto* box = dynamic_cast<ui::TCheckBox*>(c)) box->SetChecked(false);
        if (auto* list = dynamic_cast<ui::TCheckListBox*>(c))
            for (int i = 0; i < list->Count(); ++i) list->SetChecked(i, false);
    }
}

}  // namespace wardbook
