// TForm110: the hidden holder of the visit record.
#include "wardbook/documents/visit_record_form.h"

#include "common/folders.h"
#include "common/records.h"
#include "common/visit_blocks.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/record_fields.h"
#include "wardbook/documents/table_lines.h"
#include "wardbook/documents/visit_record.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/pages/visit_pages.h"

namespace wardbook {

TForm110* Form110 = nullptr;

namespace {

const char* const kChooseDate = "Выберите дату в списке";
// The calendar slot that fills MaskEdit1, the date of a new entry.
constexpr int kNewEntryDateSlot = 5;

const char* const kDietNames[] = {"Основной вариант", "Щадящая диета", "Низкокалорийная диета",
                                  "Низкобелковая диета", "Высокобелковая диета"};
const std::vector<std::vector<const char*>> kDietTables = {
    {"2", "3", "4", "5", "6", "7", "12", "13", "14", "15"},
    {"1", "4"},
    {"8", "9", "10"},
    {"7"},
    {"5п(Iвар)"},
};

const char* const kEmergencyItems[] = {"Несчастный случай, травма, отравление",
                                       "Внезапное заболевание", "Роды и патология береммености",
                                       "прочие"};

std::string At(const sys::TStringList& fields, int i) {
    return i < fields.Count() ? fields[i] : std::string();
}

// A stored choice index; -1 (nothing chosen) for a field that is no number
// or names no item, so a damaged line shows no other choice and the next
// save writes none instead of the choice of the visit loaded before.
int StoredIndex(const std::string& field, int count) {
    int v = -1;
    if (!sys::TryStrToInt(field, v) || v < 0 || v >= count) return -1;
    return v;
}

std::string BaseFile(const std::string& name) {
    return common::ProgramFolder() + "\\Base\\" + name;
}

// The lines of a Base file into a list when the file is there; true when it was.
bool LoadItems(ui::TCheckListBox& list, const std::string& name) {
    const std::string path = BaseFile(name);
    if (!sys::FileExists(path)) return false;
    list.Items().LoadFromFile(path);
    return true;
}

void SetItems(ui::TCustomListControl& list, std::initializer_list<const char*> items) {
    sys::TStringList l;
    for (const char* item : items) l.Add(item);
    list.Items().Assign(l);
}

std::string FirstLine(const ui::TMemo& memo) {
    return memo.Lines().Count() > 0 ? memo.Lines()[0] : std::string();
}

void UncheckAll(ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, false);
}

// The texts of the ticked items, each followed by "&", in list order.
std::string TickedTexts(const ui::TCheckListBox& list) {
    std::string out;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Checked(i)) out += list.Items()[i] + "&";
    return out;
}

// Every "&"-field ticks the item of that text; unknown texts are dropped.
void TickTexts(ui::TCheckListBox& list, const std::string& line) {
    UncheckAll(list);
    if (line.empty()) return;
    sys::TStringList fields;
    common::SplitString("&", line, fields);
    for (const std::string& f : fields) {
        const int at = ChoiceIndex(list.Items(), f);
        if (at >= 0) list.SetChecked(at, true);
    }
}

// The items of a list, each cleaned and followed by "@".
std::string CleanItemsLine(const ui::TCheckListBox& list) {
    std::string line;
    for (const std::string& item : list.Items()) line += common::CleanFieldText(item) + "@";
    return line;
}

}  // namespace

TForm110::TForm110() : TDocumentHolder("TForm110", "Дневниковые записи") {
    ComboBox2.SetStyle(ui::csDropDownList);
    ComboBox3.SetStyle(ui::csDropDownList);

    ActIniForm.OnExecute = [this] { IniForm(); };
    ActLoad.OnExecute = [this] { Load(); };
    ActLoadContol.OnExecute = [this] { LoadControl(); };
    ActSave_dn.OnExecute = [this] { Save(); };
    ActAdd_dn.OnExecute = [this] { AddEntryDated(MaskEdit1.Text()); };
    ActClear.OnExecute = [this] { Clear(); };
    Act_delete_record_dn.OnExecute = [this] { DeleteSelectedEntry(); };
    ActDieta_Memo14.OnExecute = [this] { BuildDietLine(); };
    ActIi_Memo17.OnExecute = [this] { BuildStudiesLine(); };
    ActAnal_Memo15.OnExecute = [this] { BuildAnalysesLine(); };
    ActMedicament_Memo16.OnExecute = [this] { BuildMedicinesLine(); };
    ActNadzor_Memo13.OnExecute = [this] { BuildRegimeLine(); };

    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ComboBox2.OnClick = [this] { ComboBox2Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    RadioGroup5.OnClick = [this] { RadioGroup5Click(); };
    RadioGroup8.OnClick = [this] { RadioGroup8Click(); };
    CheckListBox25.OnClick = [this] { CheckListBox25Click(); };
    ToolButton159.OnClick = [this] { ToolButton159Click(); };
    SpeedButton207.OnClick = [this] { SpeedButton207Click(); };
    SpeedButton276.OnClick = [this] { SpeedButton276Click(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm110::FormCreate() { ActIniForm.Execute(); }

void TForm110::IniForm() {
    FillYearList();
    SetItems(ComboBox2, {"Амбулаторный осмотр", "Домашний осмотр", "Диспансерный осмотр",
                         "Профилактический осмотр"});
    ComboBox2.SetItemIndex(0);
    SetItems(ComboBox3, {"Первичный диагноз", "Клинический диагноз", "Заключительный диагноз"});

    sys::TStringList regimes;
    common::AddRegimeNames(regimes);
    RadioGroup5.Items().Assign(regimes);
    RadioGroup5.SetItemIndex(2);  // a free regime, which has no refinement list
    RadioGroup5Click();
    sys::TStringList diets;
    AddDietGroupNames(diets);
    RadioGroup8.Items().Assign(diets);
    SetItems(CheckListBox4, {"Артериального давления", "Пульса", "Температуры"});
    SetItems(CheckListBox6, {"Индивидуальный уход", "Постоянное наблюдение", "Кормление"});
    SetItems(CheckListBox5, {"Питанием", "Стулом", "Диурезом"});

    LoadItems(CheckListBox15, "spec_1.txt");
    LoadItems(CheckListBox8, "manipul.txt");
    LoadItems(CheckListBox9, "nabl.txt");
    SetItems(CheckListBox10, {kEmergencyItems[0], kEmergencyItems[1], kEmergencyItems[2],
                              kEmergencyItems[3]});
    SetItems(CheckListBox13, {"Гигиеническое воспитание", "Реабилитация"});
    SetItems(CheckListBox16, {"По поводу заболевания", "По профилактике"});
    SetItems(CheckListBox17, {"По поводу острых заболеваний", "По поводу обострений хронических"});
    if (!LoadItems(CheckListBox18, "priv.txt")) CheckListBox18.Items().Assign(CheckListBox10.Items());
    if (!LoadItems(CheckListBox19, "proc.txt")) CheckListBox19.Items().Assign(CheckListBox10.Items());
}

ui::TCheckListBox* TForm110::DiaryDataList(int k) {
    ui::TCheckListBox* lists[] = {&CheckListBox8,  &CheckListBox9,  &CheckListBox13,
                                  &CheckListBox10, &CheckListBox16, &CheckListBox17,
                                  &CheckListBox18, &CheckListBox19};
    return k >= 0 && k < 8 ? lists[k] : nullptr;
}

void TForm110::ComboBox1Click() { ListEntries(); }

void TForm110::ComboBox2Click() { ComboBox1Click(); }

void TForm110::ListBox1Click() {
    ActLoad.Execute();
    if (HasSelectedEntry()) MaskEdit1.SetText(ListBox1.Items()[SelectedEntry()]);
}

void TForm110::SpeedButton207Click() { ActAdd_dn.Execute(); }

void TForm110::SpeedButton276Click() {
    if (Form29) Form29->Open(kNewEntryDateSlot);
}

void FillRegimeRefinements(int regime, ui::TRadioGroup& refinements) {
    refinements.Items().Clear();
    sys::TStringList items;
    if (regime == 0) common::AddStrictRegimeReasons(items);
    if (regime == 1) common::AddEnhancedRegimeGroups(items);
    if (items.Count() == 0) return;
    refinements.Items().Assign(items);
    refinements.SetItemIndex(0);
}

void AddDietGroupNames(sys::TStringList& list) {
    for (const char* name : kDietNames) list.Add(name);
}

void FillDietTables(const ui::TRadioGroup& groups, ui::TRadioGroup& tables) {
    tables.Items().Clear();
    const int v = groups.ItemIndex();
    if (v < 0 || v >= static_cast<int>(kDietTables.size())) return;
    sys::TStringList items;
    for (const char* t : kDietTables[v]) items.Add(groups.Items()[v] + ". Стол " + t);
    tables.Items().Assign(items);
    tables.SetItemIndex(0);
}

void TForm110::RadioGroup5Click() { FillRegimeRefinements(RadioGroup5.ItemIndex(), RadioGroup6); }

void TForm110::RadioGroup8Click() { FillDietTables(RadioGroup8, RadioGroup3); }

void TForm110::CheckListBox25Click() {
    const int i = CheckListBox25.ItemIndex();
    if (i >= 0) Edit101.SetText(CheckListBox25.Items()[i]);
}

void TForm110::ToolButton159Click() { SaveTriggerClick(); }

bool TForm110::SaveRecord() {
    // Without a chosen entry nothing is written, pages included.
    if (!HasSelectedEntry()) {
        ui::ShowMessage(kChooseDate);
        return false;
    }
    ActDieta_Memo14.Execute();
    ActIi_Memo17.Execute();
    ActAnal_Memo15.Execute();
    ActMedicament_Memo16.Execute();
    ActNadzor_Memo13.Execute();
    return Save();
}

void TForm110::WriteViews() { WriteVisitViews(); }

void TForm110::WriteEditPage() { WriteVisitEditPage(); }

// ---------------------------------------------------------------- composite lines

void TForm110::BuildDietLine() {
    sys::TStringList f;
    f.Add(sys::IntToStr(RadioGroup8.ItemIndex()));
    f.Add(sys::IntToStr(RadioGroup3.ItemIndex()));
    for (ui::TEdit* e : {&Edit103, &Edit104, &Edit105, &Edit106}) f.Add(TypedText(*e));
    SetMemoLine(Memo14, common::JoinStrings("@", f));
}

void TForm110::BuildStudiesLine() { SetMemoLine(Memo17, CleanItemsLine(CheckListBox14)); }

void TForm110::BuildAnalysesLine() { SetMemoLine(Memo15, CleanItemsLine(CheckListBox25)); }

void TForm110::BuildMedicinesLine() {
    std::string line;
    for (int i = 0; i < CheckListBox12.Count(); ++i) {
        for (const std::string& cell : {CheckListBox12.Items()[i], CellOf(ListBox19, i), CellOf(ListBox20, i)})
            line += common::CleanFieldText(cell) + "@";
        line += "^";
    }
    SetMemoLine(Memo16, line);
}

void TForm110::BuildRegimeLine() {
    sys::TStringList f;
    f.Add(sys::IntToStr(RadioGroup5.ItemIndex()));
    f.Add(RadioGroup6.Count() == 0 ? "-1" : sys::IntToStr(RadioGroup6.ItemIndex()));
    for (int i = 0; i < 3; ++i) f.Add(FlagLine(i < CheckListBox4.Count() && CheckListBox4.Checked(i)));
    f.Add(Edit24.Text().empty() ? " " : TypedText(Edit24));
    f.Add(Edit25.Text().empty() ? " " : TypedText(Edit25));
    for (int i = 0; i < 3; ++i) f.Add(FlagLine(i < CheckListBox6.Count() && CheckListBox6.Checked(i)));
    for (int i = 0; i < 3; ++i) f.Add(FlagLine(i < CheckListBox5.Count() && CheckListBox5.Checked(i)));
    SetMemoLine(Memo13, common::JoinStrings("@", f));
}

// ---------------------------------------------------------------- save

bool TForm110::Save() {
    if (!HasSelectedEntry()) {
        ui::ShowMessage(kChooseDate);
        return false;
    }
    sys::TStringList r;
    for (ui::TEdit* e : {&Edit1, &Edit2, &Edit3, &Edit50, &Edit51, &Edit52}) r.Add(TypedText(*e));
    for (ui::TMemo* m : {&Memo5, &Memo8, &Memo9, &Memo10, &Memo11, &Memo12, &Memo1})
        r.Add(common::CleanFieldText(MemoLine(m->Lines())));
    r.Add(TypedText(Edit5));
    for (ui::TMemo* m : {&Memo13, &Memo14, &Memo15, &Memo16, &Memo17}) r.Add(MemoLine(m->Lines()));

    std::string specialists;
    for (int i = 0; i < CheckListBox15.Count(); ++i)
        if (CheckListBox15.Checked(i)) specialists += sys::IntToStr(i) + "^";
    r.Add(specialists);                                   // 19
    r.Add(TypedText(Edit113));                            // 20
    r.Add(FlagLine(CheckBox34.Checked()));                // 21
    r.Add(FlagLine(CheckBox37.Checked()));                // 22
    r.Add(TypedText(Edit144));                            // 23
    r.Add(MaskLine(MaskEdit30));                          // 24
    r.Add(common::CleanFieldText(MemoLine(Memo80.Lines())));  // 25
    r.Add(TypedText(ComboBox3));                          // 26
    r.Add(MaskLine(MaskEdit2));                           // 27
    r.Add(MaskLine(MaskEdit3));                           // 28

    r.Add(JoinTableLine(CheckListBox1, {&ListBox4, &ListBox6, &ListBox7, &ListBox2}));  // 29
    r.Add(FlagLine(CheckBox1.Checked()));                 // 30

    r.Add(JoinTableLine(CheckListBox7, {&ListBox3, &ListBox5}));  // 31
    for (int k = 0; k < 8; ++k) r.Add(TickedTexts(*DiaryDataList(k)));  // 32-39
    r.Add(FlagLine(CheckBox2.Checked()));                 // 40

    WriteRecord(r);
    sys::TStringList doctor;
    doctor.Add(TypedText(Edit1));
    doctor.SaveToFile(WorkingFolder() + "\\ld.txt");
    return true;
}

// ---------------------------------------------------------------- load

void TForm110::LoadControl() {
    const std::string path = BaseFile("control.txt");
    if (!sys::FileExists(path)) return;
    sys::TStringList c;
    c.LoadFromFile(path);
    if (c.Count() > 0) Edit9.SetText(c[0]);
    if (c.Count() > 1) Edit2.SetText(c[1]);
    if (c.Count() > 2) Edit3.SetText(c[2]);
}

void TForm110::ParseRegime(const std::string& line) {
    sys::TStringList f;
    common::SplitString("@", line, f);
    RadioGroup5.SetItemIndex(StoredIndex(At(f, 0), RadioGroup5.Count()));
    RadioGroup5Click();
    if (At(f, 1) != "-1") RadioGroup6.SetItemIndex(StoredIndex(At(f, 1), RadioGroup6.Count()));
    for (int i = 0; i < 3; ++i) {
        if (i < CheckListBox4.Count()) CheckListBox4.SetChecked(i, FlagOn(At(f, 2 + i)));
        if (i < CheckListBox6.Count()) CheckListBox6.SetChecked(i, FlagOn(At(f, 7 + i)));
        if (i < CheckListBox5.Count()) CheckListBox5.SetChecked(i, FlagOn(At(f, 10 + i)));
    }
    Edit24.SetText(At(f, 5));
    Edit25.SetText(At(f, 6));
}

void TForm110::ParseDiet(const std::string& line) {
    sys::TStringList f;
    common::SplitString("@", line, f);
    RadioGroup8.SetItemIndex(StoredIndex(At(f, 0), RadioGroup8.Count()));
    RadioGroup8Click();
    RadioGroup3.SetItemIndex(StoredIndex(At(f, 1), RadioGroup3.Count()));
    Edit103.SetText(At(f, 2));
    Edit104.SetText(At(f, 3));
    Edit105.SetText(At(f, 4));
    Edit106.SetText(At(f, 5));
}

void TForm110::ParseItems(const std::string& line, ui::TCheckListBox& list, bool analyses) {
    list.Items().Clear();
    sys::TStringList f;
    common::SplitString("@", line, f);
    for (const std::string& item : f)
        if (!item.empty()) list.Items().Add(item);
    if (list.Count() == 0) return;
    list.SetItemIndex(list.Count() - 1);
    if (analyses) Edit101.SetText(list.Items()[list.Count() - 1]);
}

void TForm110::ParseMedicines(const std::string& line) {
    ClearLists({&CheckListBox12, &ListBox19, &ListBox20});
    sys::TStringList items;
    common::SplitString("^", line, items);
    for (const std::string& item : items) {
        if (item.empty()) continue;
        sys::TStringList f;
        common::SplitString("@", item, f);
        CheckListBox12.Items().Add(At(f, 0));
        ListBox19.Items().Add(At(f, 1));
        ListBox20.Items().Add(At(f, 2));
    }
    const int last = CheckListBox12.Count() - 1;
    for (ui::TListBox* l : {static_cast<ui::TListBox*>(&CheckListBox12), &ListBox19, &ListBox20})
        l->SetItemIndex(last);
}

void TForm110::Load() {
    if (!HasSelectedEntry()) {
        ui::ShowMessage(kChooseDate);
        LoadControl();
        return;
    }
    // An entry without its record shows empty fields, never those of the
    // visit shown before, which a save would write into this one.
    const std::string path = RecordPath();
    sys::TStringList rec;
    if (sys::FileExists(path)) {
        rec.LoadFromFile(path);
        // Older layouts are written back at once in 41 lines.
        UpgradeVisitRecord(rec, true, [&](const sys::TStringList& l) { l.SaveToFile(path); });
    }
    // A record shorter than its layout reads its missing lines as empty.
    while (rec.Count() < kVisitRecordLines) rec.Add("");

    const std::string controlDoctor = BaseFile("controld.txt");
    if (sys::FileExists(controlDoctor)) {
        sys::TStringList d;
        d.LoadFromFile(controlDoctor);
        if (d.Count() > 0) Edit1.SetText(d[0]);
    }
    const std::string control = BaseFile("control.txt");
    if (sys::FileExists(control)) {
        sys::TStringList c;
        c.LoadFromFile(control);
        if (c.Count() > 1) Edit2.SetText(c[1]);
        if (c.Count() > 2) Edit3.SetText(c[2]);
    }
    Edit50.SetText(rec[3]);
    Edit51.SetText(rec[4]);
    Edit52.SetText(rec[5]);

    ui::TMemo* texts[] = {&Memo8, &Memo9, &Memo10, &Memo11, &Memo12, &Memo1};
    for (int i = 0; i < 6; ++i) SetMemoLine(*texts[i], common::SqueezeDoubleBlanks(rec[7 + i]));
    Edit5.SetText(rec[13]);

    SetMemoLine(Memo13, common::SqueezeDoubleBlanks(rec[14]));
    ParseRegime(FirstLine(Memo13));
    SetMemoLine(Memo14, common::SqueezeDoubleBlanks(rec[15]));
    ParseDiet(FirstLine(Memo14));
    SetMemoLine(Memo15, common::SqueezeDoubleBlanks(rec[16]));
    ParseItems(FirstLine(Memo15), CheckListBox25, true);
    SetMemoLine(Memo16, common::SqueezeDoubleBlanks(rec[17]));
    ParseMedicines(FirstLine(Memo16));
    SetMemoLine(Memo17, common::SqueezeDoubleBlanks(rec[18]));
    ParseItems(FirstLine(Memo17), CheckListBox14, false);

    UncheckAll(CheckListBox15);
    if (!rec[19].empty()) {
        sys::TStringList idx;
        common::SplitString("^", rec[19], idx);
        for (const std::string& s : idx) {
            int i = 0;
            if (sys::TryStrToInt(s, i) && i >= 0 && i < CheckListBox15.Count())
                CheckListBox15.SetChecked(i, true);
        }
    }
    Edit113.SetText(rec[20]);

    CheckBox34.SetChecked(FlagOn(rec[21]));
    CheckBox37.SetChecked(FlagOn(rec[22]));
    Edit144.SetText(rec[23]);
    MaskEdit30.SetText(rec[24]);
    MaskEdit2.SetText(rec[27]);
    MaskEdit3.SetText(rec[28]);
    for (TStoredMaskText& m : maskTexts_) m = {m.edit, m.line, rec[m.line], m.edit->Text(), true};
    // Squeezed like the other texts: taken unchanged, every load and save
    // would add one more trailing blank.
    SetMemoLine(Memo80, common::SqueezeDoubleBlanks(rec[25]));
    ComboBox3.SetItemIndex(ChoiceIndex(ComboBox3.Items(), rec[26]));

    ClearLists({&CheckListBox1, &ListBox4, &ListBox6, &ListBox7, &ListBox2});
    int number = 0;
    for (const sys::TStringList& row : TableLineRows(rec[29])) {
        CheckListBox1.Items().Add(sys::IntToStr(++number));
        ListBox4.Items().Add(At(row, 0));
        ListBox6.Items().Add(At(row, 1));
        ListBox7.Items().Add(At(row, 2));
        ListBox2.Items().Add(At(row, 3));
    }
    CheckBox1.SetChecked(rec[30] != "0");

    ClearLists({&CheckListBox7, &ListBox3, &ListBox5});
    number = 0;
    for (const sys::TStringList& row : TableLineRows(rec[31])) {
        CheckListBox7.Items().Add(sys::IntToStr(++number));
        ListBox3.Items().Add(At(row, 0));
        ListBox5.Items().Add(At(row, 1));
    }
    for (int k = 0; k < 8; ++k) TickTexts(*DiaryDataList(k), rec[32 + k]);
    // The print flag belongs to the record: leaving the previous visit's
    // state would write that visit's flag into this one on the next save.
    CheckBox2.SetChecked(FlagOn(rec[40]));

    LoadControl();
}

// ---------------------------------------------------------------- clear

void TForm110::Clear() {
    for (ui::TMemo* m : {&Memo8, &Memo9, &Memo10, &Memo11, &Memo12}) m->Lines().Clear();
    for (ui::TEdit* e : {&Edit24, &Edit25, &Edit103, &Edit104, &Edit105, &Edit106}) e->SetText("");
    for (ui::TCheckListBox* l : {&CheckListBox4, &CheckListBox5, &CheckListBox6}) UncheckAll(*l);
    ClearLists({&CheckListBox25, &CheckListBox14, &CheckListBox12, &ListBox19, &ListBox20,
              &CheckListBox1, &ListBox4, &ListBox6, &ListBox7, &ListBox2, &CheckListBox7, &ListBox3,
              &ListBox5});
    for (ui::TCheckListBox* l : {&CheckListBox8, &CheckListBox9, &CheckListBox13, &CheckListBox10,
                                 &CheckListBox16, &CheckListBox17})
        UncheckAll(*l);
}

void TForm110::ClearFields() { ActClear.Execute(); }

std::string TForm110::MaskLine(ui::TMaskEdit& edit) const {
    for (const TStoredMaskText& m : maskTexts_)
        if (m.edit == &edit && m.loaded && edit.Text() == m.shown) return m.stored;
    return edit.Text();
}

}  // namespace wardbook
