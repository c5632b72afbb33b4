// The record navigators of the document workspace.
#include "wardbook/documents/navigators.h"

#include "platform/text/dates.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

TForm8* Form8 = nullptr;
TForm11* Form11 = nullptr;
TForm26* Form26 = nullptr;
TForm17* Form17 = nullptr;
TForm28* Form28 = nullptr;
TForm66* Form66 = nullptr;

namespace {

const TNavigatedHolder kVisits{"TForm110", "ComboBox2", "MaskEdit1", "ActAdd_dn",
                               "Act_delete_record_dn"};
const TNavigatedHolder kExpertPapers{"TForm10", "ComboBox2", "MaskEdit1", "Act_Add",
                                     "Act_delete_record"};
const TNavigatedHolder kDirections{"TForm13", "ComboBox3", "MaskEdit7", "Act_Add",
                                   "Actdelete_record"};

TNavigatedHolder SingleKind(const char* form) {
    return {form, nullptr, "MaskEdit7", "Act_Add", "Actdelete_record"};
}

void SetIndex(const std::string& form, const std::string& control, int index) {
    if (auto* list = Named<ui::TCustomListControl>(form, control)) list->SetItemIndex(index);
}

// FirstDocumentYear to now, the current year chosen.
void FillYears(ui::TComboBox& years) {
    sys::TStringList texts;
    const int current = AddYearTexts(texts);
    years.Items().Assign(texts);
    years.SetItemIndex(current);
}

// A navigator's creation with its year list filled after its own steps.
void FillYearsOnCreate(ui::TForm& form, ui::TComboBox& years) {
    const auto own = form.OnCreate;
    form.OnCreate = [own, &years] {
        if (own) own();
        FillYears(years);
    };
}

}  // namespace

// ---------------------------------------------------------------- TRecordNavigator

TRecordNavigator::TRecordNavigator(const std::string& className, const std::string& caption)
    : TForm(className, caption, 520, 360) {
    Position = ui::poScreenCenter;
    ToolButton3.Hide();
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    MonthCalendar1.OnClick = [this] { MonthCalendar1Click(); };
    OnCreate = [this] { FormCreate(); };
}

void TRecordNavigator::FormCreate() { MonthCalendar1.SetDate(sys::Date()); }

void TRecordNavigator::ComboBox1Click() {
    const TNavigatedHolder& holder = Driving();
    SetIndex(holder.form, "ComboBox1", Years().ItemIndex());
    RunClick(holder.form, "ComboBox1");
    CopyEntries();
}

void TRecordNavigator::HolderKindChoice(int kind) {
    const TNavigatedHolder& holder = Driving();
    SetIndex(holder.form, holder.kindCombo, kind);
    RunClick(holder.form, holder.kindCombo);
    CopyEntries();
}

void TRecordNavigator::CopyEntries() {
    auto* entries = Named<ui::TListBox>(Driving().form, "ListBox1");
    if (entries)
        ListBox1.Items().Assign(entries->Items());
    else
        ListBox1.Items().Clear();
    if (ListBox1.Count() == 0) return;
    ListBox1.SetItemIndex(ListBox1.Count() - 1);
    ListBox1Click();
}

void TRecordNavigator::ListBox1Click() {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    MaskEdit1.SetText(ListBox1.Items()[i]);
    SetIndex(Driving().form, "ListBox1", i);
}

void TRecordNavigator::MonthCalendar1Click() {
    const std::string text = sys::DateToStr(MonthCalendar1.Date());
    MaskEdit1.SetText(text);
    for (const TNavigatedHolder* holder : Dated())
        if (auto* field = Named<ui::TMaskEdit>(holder->form, holder->dateField)) field->SetText(text);
}

void TRecordNavigator::ToolButton2Click() {
    RunAction(Driving().form, Driving().add);
    ComboBox1Click();
}

void TRecordNavigator::ToolButton4Click() {
    RunAction(Driving().form, Driving().remove);
    // Relisted here for every navigator, so the list never shows an entry
    // the delete has renumbered away.
    ComboBox1Click();
}

// ---------------------------------------------------------------- single-holder navigators

TForm8::TForm8() : TRecordNavigator("TForm8", "Дневниковые записи") {
    ComboBox2.SetStyle(ui::csDropDownList);
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox2.OnClick = [this] { ComboBox2Click(); };
    ComboBox1.OnClick = [this] { ComboBox1Click(); };
}

const TNavigatedHolder& TForm8::Driving() const { return kVisits; }
void TForm8::ComboBox2Click() { HolderKindChoice(ComboBox2.ItemIndex()); }

TForm11::TForm11() : TRecordNavigator("TForm11", "КЭК, МСЭ") {
    ComboBox2.SetStyle(ui::csDropDownList);
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox2.OnClick = [this] { ComboBox2Click(); };
    ComboBox1.OnClick = [this] { ComboBox1Click(); };
}

const TNavigatedHolder& TForm11::Driving() const { return kExpertPapers; }
void TForm11::ComboBox2Click() { HolderKindChoice(ComboBox2.ItemIndex()); }

TForm26::TForm26() : TRecordNavigator("TForm26", "Направления") {
    ComboBox3.SetStyle(ui::csDropDownList);
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox3.Items().Assign(
        sys::TStringList{"НА ГОСПИТАЛИЗАЦИЮ", "НА ОБСЛЕДОВАНИЕ", "НА КОНСУЛЬТАЦИЮ"});
    ComboBox3.OnClick = [this] { ComboBox3Click(); };
    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    // The years are those of the directions holder, which opening copies
    // again; filled here as well, the list is never empty.
    FillYearsOnCreate(*this, ComboBox1);
}

const TNavigatedHolder& TForm26::Driving() const { return kDirections; }
void TForm26::ComboBox3Click() { HolderKindChoice(ComboBox3.ItemIndex()); }

// ---------------------------------------------------------------- navigators over several holders

TMultiHolderNavigator::TMultiHolderNavigator(const std::string& className,
                                             const std::string& caption,
                                             const sys::TStringList& kinds,
                                             std::vector<TNavigatedHolder> holders)
    : TRecordNavigator(className, caption), holders_(std::move(holders)) {
    ComboBox2.SetStyle(ui::csDropDownList);
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox2.Items().Assign(kinds);
    ComboBox2.SetItemIndex(0);
    ComboBox2.OnClick = [this] { ComboBox2Click(); };
    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    // The years are the navigator's own, FirstDocumentYear to now.
    FillYearsOnCreate(*this, ComboBox1);
}

const TNavigatedHolder& TMultiHolderNavigator::Driving() const {
    const int kind = ComboBox2.ItemIndex();
    return holders_[kind >= 0 && kind < static_cast<int>(holders_.size()) ? kind : 0];
}

std::vector<const TNavigatedHolder*> TMultiHolderNavigator::Dated() const {
    std::vector<const TNavigatedHolder*> all;
    for (const TNavigatedHolder& h : holders_) all.push_back(&h);
    return all;
}

TForm17::TForm17()
    : TMultiHolderNavigator("TForm17", "Карта диспасерного наблюдения, стат талоны",
                            {"Карта диспансерного учета", "Талон амбулаторного больного (минздрав)",
                             "Талон амбулаторного больного"},
                            {SingleKind("TForm15"), SingleKind("TForm24"), SingleKind("TForm25")}) {}

TForm28::TForm28()
    : TMultiHolderNavigator("TForm28", "Эпикризы",
                            {"Эпикриз взятия на диспансерный учет", "Эпикриз за"},
                            {SingleKind("TForm27"), SingleKind("TForm30")}) {}

// ---------------------------------------------------------------- TForm66

TForm66::TForm66() : TForm("TForm66", "Операции", 520, 360) {
    Position = ui::poScreenCenter;
    ToolButton3.Hide();
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    MonthCalendar1.OnClick = [this] { MonthCalendar1Click(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm66::FormCreate() { MonthCalendar1.SetDate(sys::Date()); }

void TForm66::ListBox1Click() {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    MaskEdit1.SetText(ListBox1.Items()[i]);
    SetIndex("TForm65", "ListBox36", i);
}

void TForm66::MonthCalendar1Click() { MaskEdit1.SetText(sys::DateToStr(MonthCalendar1.Date())); }

void TForm66::CopyOperations() {
    if (auto* dates = Named<ui::TListBox>("TForm65", "ListBox36"))
        ListBox1.Items().Assign(dates->Items());
    else
        ListBox1.Items().Clear();
    if (ListBox1.Count() == 0) return;
    ListBox1.SetItemIndex(ListBox1.Count() - 1);
    ListBox1Click();
}

void TForm66::ToolButton2Click() {
    RunAction("TForm65", "ActClear");
    if (auto* date = Named<ui::TMaskEdit>("TForm65", "MaskEdit40")) date->SetText(MaskEdit1.Text());
    RunAction("TForm65", "Act_Add");
    CopyOperations();
    if (ReloadDocumentTree) ReloadDocumentTree();
}

void TForm66::ToolButton4Click() {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    if (auto* marks = Named<ui::TCheckListBox>("TForm65", "CheckListBox14")) {
        // The operations form deletes every ticked row: only the chosen one
        // may carry a tick, or a tick left by an earlier refused delete
        // would take another operation with it.
        for (int k = 0; k < marks->Count(); ++k) marks->SetChecked(k, false);
        marks->SetItemIndex(i);
        if (i < marks->Count()) marks->SetChecked(i, true);
    }
    RunAction("TForm65", "Act_delete");
    CopyOperations();
    if (ReloadDocumentTree) ReloadDocumentTree();
}

}  // namespace wardbook
